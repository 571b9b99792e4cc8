// Subtitles and translation of the transcript: whether an export embeds the transcript as
// subtitles, writing it as a SubRip or WebVTT file of the kept parts, and translating it with the
// cloud translation service (after which the transcript shows the translation).
//
//     SubtitlesController subtitles(&project, tasks, &transcript, options);
//     subtitles.export_subtitles_to_path("/clips/talk.srt");  // true once written
//     subtitles.start_translation("de");  // translationStatus "translating" -> "ready" (or "error")
//
// GUI thread only; the translation runs on the "transcription" pool and its results arrive through
// the task manager.
#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "splicora/splicora.h"
#include "vlr/controllers/transcription_tasks.h"

namespace vlr::models {
class CloudTranslationModel;
class ProjectModel;
class TranscriptionStateModel;
}  // namespace vlr::models

namespace vlr::controllers {

class TranscriptController;

// The kept ranges between the cuts over [0, duration]: cuts sorted by start, each bound the nearest
// rational with a denominator of at most 1000; touching or overlapping cuts leave no range between.
std::vector<std::pair<splicora::Fraction, splicora::Fraction>> calculate_positive_segments(
    std::vector<std::pair<double, double>> cuts, const splicora::Fraction& duration);

class SubtitlesController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool embedSubtitles READ embedSubtitles NOTIFY embedSubtitlesChanged)
    Q_PROPERTY(QString translationStatus READ translationStatus NOTIFY translationStatusChanged)
    Q_PROPERTY(int translationProgress READ translationProgress NOTIFY translationProgressChanged)
    // Why the last translation failed; empty unless translationStatus is "error".
    Q_PROPERTY(QString translationError READ translationError NOTIFY translationStatusChanged)
    Q_PROPERTY(QVariantList availableTranslations READ availableTranslations NOTIFY availableTranslationsChanged)

public:
    // `options` are complete (complete_transcription_options); their settings give the subtitle
    // limits, their factory the translation client (made on first use).
    SubtitlesController(models::ProjectModel* project_model, models::TaskManager* task_manager,
                        TranscriptController* transcript, TranscriptionControllerOptions options,
                        QObject* parent = nullptr);
    ~SubtitlesController() override;

    bool embedSubtitles() const;
    QString translationStatus() const { return QString::fromStdString(translation_status_); }
    int translationProgress() const { return translation_progress_; }
    QString translationError() const { return QString::fromStdString(translation_error_); }
    QVariantList availableTranslations() const;

    const std::shared_ptr<models::CloudTranslationModel>& cloud_translation_model() const {
        return cloud_translation_model_;
    }
    // Cancels the tasks under way (a stop or a reset of the run does).
    void cancel_tasks() { tasks_.cancel_all(); }
    // After a transcript was put in place: its translations are offered, "ready" when it has any;
    // an earlier transcript's failed translation is no longer shown.
    void on_transcript_loaded();
    // Another media file or project: a failed translation of the earlier one is no longer shown.
    void forget_translation_error();

public slots:
    void set_embed_subtitles(bool enabled);
    void start_translation(const QString& target_language);
    // Proposes the media file's name with ".srt" (or "subtitles.srt") in exportSubtitlesRequested;
    // nothing without a transcript.
    void export_subtitles();
    // True once the file is written; false for an empty path, no transcript or a failure (the
    // failure also in subtitle_export_failed), so the scene never reports a file that was not saved.
    bool export_subtitles_to_path(const QString& file_path);

signals:
    void embedSubtitlesChanged(bool enabled);
    void translationStatusChanged(const QString& status);
    void translationProgressChanged(int progress);
    void availableTranslationsChanged();
    void exportSubtitlesRequested(const QString& suggested_path);
    // Why subtitles were not written: the message line's text ("Error: ...").
    void subtitle_export_failed(const QString& message);
    // The subtitles were written to that file.
    void subtitles_saved(const QString& file_path);

private:
    void on_translation_progress(int current, int total);
    void on_translation_complete(const std::vector<std::string>& translations, const std::string& target_language);
    void on_translation_error(const std::string& error);
    void diag(const std::string& message) const { write_diagnostic(options_, message); }

    models::ProjectModel* project_model_;
    TranscriptController* transcript_;
    models::TranscriptionStateModel* state_model_;
    TranscriptionControllerOptions options_;
    TranscriptionTasks tasks_;
    std::shared_ptr<models::CloudTranslationModel> cloud_translation_model_;
    std::string translation_status_ = transcription_texts::STATUS_IDLE;
    int translation_progress_ = 0;
    std::string translation_error_;
};

}  // namespace vlr::controllers
