// The analysis workflow for the scene: silence, speechless (voice activity) and black-frame
// detection run in the background on the "analysis" pool, and what they find becomes cuts of the
// project as one undo step ("Cut silence (3 cuts)"). It also holds the black-detection area, serves
// the black-detection cache as black and white timeline sections, lists the audio tracks to choose
// from and draws the silence-threshold picker's waveform.
//
//     AnalysisController analysis(&project, tasks, &vad, &undo, workspace);
//     analysis.runSilenceDetection(-22.0, 0.1, 0.1, 1.0, 1.0, 0, false);   // busy, progress, ...
//     // ... cuts_applied, analysis_completed(ranges); one undo entry "Cut silence (n cuts)"
//     analysis.cancel_analysis();   // on every media change and at shutdown
//
// Runs: at most one is in flight; a request made while one runs is refused silently, before any
// message or change. Every run carries a generation: its outcome is applied only while it is the
// current run and the media it was started for is still attached, so a cancelled run or a run for
// media that was replaced changes nothing. A run's existing cuts are cleared (when asked) in its
// result step, right before its own cuts are applied, so the before-state of its undo entry is the
// state right before the change and a run that fails, is cancelled or finds nothing leaves the cuts
// untouched.
//
// Threads: every member runs on the GUI thread. A run's worker holds shared ownership of the join
// entries (and so of the containers), analysis tracks and audio it reads, captured at request time,
// and detects through a detection engine of its own, so that cancelling one run never stops or
// un-cancels another.
#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vlr/core/json_io.h"
#include "vlr/models/analysis/analysis_model.h"
#include "vlr/models/cuts/cuts_model.h"
#include "vlr/models/cuts/join_model.h"  // before cuts_model.h, which needs it complete

namespace splicora {
class MediaContainer;
}

namespace vlr::models {
class ProjectModel;
class TaskManager;
class TaskHandle;
class UndoManager;
class VADModel;
}  // namespace vlr::models

namespace vlr::controllers {

namespace analysis_texts {
inline constexpr const char* NO_MEDIA = "No media loaded";
inline constexpr const char* NO_BLACK_RESULTS = "No black detection results to apply";
inline constexpr const char* BLACK_FAILED = "Black frame detection failed";
inline constexpr const char* NO_AUDIO_TRACKS = "No audio tracks available";
inline constexpr const char* JOIN_AUDIO_NOT_LOADED = "Audio not fully loaded for all joined files";
inline constexpr const char* JOIN_AUDIO_MISSING = "Failed to get concatenated audio for joined files";
inline constexpr const char* TRACK_NOT_AVAILABLE = "Audio track not available";
inline constexpr const char* TRACK_NOT_LOADED = "Audio data not loaded yet";
inline constexpr const char* VAD_NOT_AVAILABLE = "VAD model not available";
inline constexpr const char* DURATION_UNAVAILABLE = "Media duration unavailable";
inline constexpr const char* NO_AUDIO_IN_MEDIA = "No audio tracks in media";
inline constexpr const char* TRACKS_NOT_LOADED_PREFIX = "Audio not loaded for track(s): ";
inline constexpr const char* TRACKS_NOT_LOADED_SUFFIX = ". Please wait for audio processing to complete.";
inline constexpr const char* NO_SPEECH = "No speech segments detected for media";
}  // namespace analysis_texts

// The non-black stretches of [0, duration] between black sections given in any order.
QVariantList white_sections(models::TimeRanges black, double duration);

// The picker's `width` values for a stretch of levels (first-level maxima): linear interpolation
// when there are no more levels than columns, else the maximum of each column's levels.
QVariantList threshold_picker_columns(const std::vector<float>& levels, int width);

// The "black_detection" section of a saved project as a cache (area and thresholds defaulted where
// missing); none for a missing, null or empty section.
std::optional<models::BlackDetectionCache> black_detection_from_json(const Json& section);

class AnalysisController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(int progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(QVariantList tracks READ tracks NOTIFY tracksChanged)
    Q_PROPERTY(double detectionAreaTop READ detectionAreaTop WRITE setDetectionAreaTop NOTIFY detectionAreaChanged)
    Q_PROPERTY(double detectionAreaLeft READ detectionAreaLeft WRITE setDetectionAreaLeft NOTIFY detectionAreaChanged)
    Q_PROPERTY(
        double detectionAreaRight READ detectionAreaRight WRITE setDetectionAreaRight NOTIFY detectionAreaChanged)
    Q_PROPERTY(
        double detectionAreaBottom READ detectionAreaBottom WRITE setDetectionAreaBottom NOTIFY detectionAreaChanged)
    Q_PROPERTY(QVariantList blackSegments READ blackSegments NOTIFY blackDetectionCacheChanged)
    Q_PROPERTY(QVariantList whiteSegments READ whiteSegments NOTIFY blackDetectionCacheChanged)
    Q_PROPERTY(bool hasBlackDetectionCache READ hasBlackDetectionCache NOTIFY blackDetectionCacheChanged)
    Q_PROPERTY(bool blackVisualizationVisible READ blackVisualizationVisible WRITE set_black_visualization_visible
                   NOTIFY blackVisualizationVisibleChanged)
    Q_PROPERTY(bool showDetectionOverlay READ showDetectionOverlay WRITE set_show_detection_overlay NOTIFY
                   showDetectionOverlayChanged)

public:
    AnalysisController(models::ProjectModel* project_model, models::TaskManager* task_manager,
                       models::VADModel* vad_model = nullptr, models::UndoManager* undo_manager = nullptr,
                       QObject* parent = nullptr);
    ~AnalysisController() override;

    // The controller's detection model: it keeps the last parameters of each kind and reports the
    // request-level errors and the speechless result step.
    models::AnalysisModel* model() const { return model_.get(); }
    models::VADModel* vad_model() const { return vad_model_; }

    bool busy() const { return is_busy_; }
    int progress() const { return progress_; }
    QVariantList tracks() const;
    double detectionAreaTop() const { return detection_area_.top; }
    double detectionAreaLeft() const { return detection_area_.left; }
    double detectionAreaRight() const { return detection_area_.right; }
    double detectionAreaBottom() const { return detection_area_.bottom; }
    void setDetectionAreaTop(double value) { set_area_edge(&models::BlackDetectionArea::top, value); }
    void setDetectionAreaLeft(double value) { set_area_edge(&models::BlackDetectionArea::left, value); }
    void setDetectionAreaRight(double value) { set_area_edge(&models::BlackDetectionArea::right, value); }
    void setDetectionAreaBottom(double value) { set_area_edge(&models::BlackDetectionArea::bottom, value); }
    const models::BlackDetectionArea& detection_area() const { return detection_area_; }
    QVariantList blackSegments() const;
    QVariantList whiteSegments() const;
    bool hasBlackDetectionCache() const;
    bool blackVisualizationVisible() const { return black_visualization_visible_; }
    bool showDetectionOverlay() const { return show_detection_overlay_; }
    void set_black_visualization_visible(bool value);
    void set_show_detection_overlay(bool value);

    // True while a run's handle is present and has not delivered its end.
    bool run_in_flight() const;
    // The detection whose cuts the run in flight (or the last one) makes.
    models::DetectionKind current_operation() const { return current_operation_; }

    // Stops the run in flight: its handle is cancelled, its worker stops at its next check and its
    // outcome is dropped; busy becomes false at once. The scene's Cancel button calls it too.
    Q_INVOKABLE void cancel_analysis();
    // The reaction to a change of the project's media: the track list is read again
    // (tracksChanged). Called by the media session's attach(), which cancels the run separately.
    void on_project_media_changed() { emit tracksChanged(); }
    // Puts back a saved project's detection area (after a project load).
    void restore_detection_area(const models::BlackDetectionArea& area);
    // The workspace's restore of a saved "black_detection" section: the area, then the cache.
    void restore_black_detection(const Json& section);

    void detect_silence(std::optional<models::SilenceDetectionParams> params = std::nullopt,
                        bool clear_existing = false);
    void detect_black_frames(std::optional<models::BlackDetectionParams> params = std::nullopt,
                             bool clear_existing = false);
    void detect_speechless_segments(std::optional<models::SpeechlessDetectionParams> params = std::nullopt,
                                    bool clear_existing = false,
                                    std::optional<std::vector<int>> track_indices = std::nullopt);

    Q_INVOKABLE void runSpeechlessDetection(double threshold, double min_speech_duration, double min_silence_duration,
                                            double padding_before_speech, double padding_after_speech,
                                            bool clear_existing, const QVariantList& track_indices);
    void runSpeechlessDetection(double threshold, double min_speech_duration, double min_silence_duration,
                                double padding_before_speech, double padding_after_speech,
                                bool clear_existing = false) {
        runSpeechlessDetection(threshold, min_speech_duration, min_silence_duration, padding_before_speech,
                               padding_after_speech, clear_existing, QVariantList());
    }
    Q_INVOKABLE void runSilenceDetection(double threshold_db, double padding_before_audio, double padding_after_audio,
                                         double min_cut_duration, double min_included_duration, int selected_track,
                                         bool clear_existing);
    void runSilenceDetection(double threshold_db, double padding_before_audio, double padding_after_audio,
                             double min_cut_duration, double min_included_duration, int selected_track) {
        runSilenceDetection(threshold_db, padding_before_audio, padding_after_audio, min_cut_duration,
                            min_included_duration, selected_track, false);
    }
    Q_INVOKABLE QVariantList getThresholdPickerWaveform(const QVariantList& selected_track_indices, int width);
    Q_INVOKABLE QVariantList getThresholdPickerWaveform(const QVariantList& selected_track_indices, int width,
                                                        double start_time, double end_time);
    Q_INVOKABLE void runBlackDetection(int min_black_frames, int black_pixel_threshold, double black_pixel_ratio,
                                       bool clear_existing);
    void runBlackDetection(int min_black_frames, int black_pixel_threshold, double black_pixel_ratio) {
        runBlackDetection(min_black_frames, black_pixel_threshold, black_pixel_ratio, false);
    }
    Q_INVOKABLE void showBlackWhiteSections(int avg_brightness, int max_brightness, int min_frames);
    Q_INVOKABLE void showBlackWhiteSections(int avg_brightness, int max_brightness, int min_frames, double range_start,
                                            double range_end);
    Q_INVOKABLE void applyBlackDetectionCuts(bool clear_existing);
    void applyBlackDetectionCuts() { applyBlackDetectionCuts(false); }
    Q_INVOKABLE void runBlackDetectionAndCut(int avg_brightness, int max_brightness, int min_frames,
                                             bool clear_existing);
    Q_INVOKABLE void runBlackDetectionAndCut(int avg_brightness, int max_brightness, int min_frames,
                                             bool clear_existing, double range_start, double range_end);
    void runBlackDetectionAndCut(int avg_brightness, int max_brightness, int min_frames) {
        runBlackDetectionAndCut(avg_brightness, max_brightness, min_frames, false);
    }
    Q_INVOKABLE void setBlackVisualizationVisible(bool visible);
    Q_INVOKABLE void setDetectionArea(double top, double left, double right, double bottom);
    Q_INVOKABLE void clearBlackDetection();
    Q_INVOKABLE void setShowDetectionOverlay(bool show);
    Q_INVOKABLE void resetDetectionArea();

signals:
    void analysis_completed(const QVariantList& segments);
    // The black sections found are shown on the timeline without cutting (their number).
    void blackSectionsShown(int count);
    void cuts_applied();
    void errorOccurred(const QString& message);
    void busyChanged();
    void progressChanged();
    void tracksChanged();
    void _progressUpdate(int percent);
    void blackDetectionCacheChanged();
    void blackVisualizationVisibleChanged();
    void detectionAreaChanged();
    void showDetectionOverlayChanged();

public:
    struct Run;
    struct SpeechMemo;

private:
    enum class BlackResult { CUT, SHOW };

    void set_busy(bool value);
    void on_analysis_completed(const models::TimeRanges& segments);
    void on_analysis_error(const QString& error);
    void on_analysis_progress(int progress);
    void apply_cuts(const models::TimeRanges& segments);
    // Records the label and the pending clear right before a detection's cuts go in.
    void prepare_cut_application(models::DetectionKind detection, bool clear_existing);
    void report(const QString& message);

    std::shared_ptr<Run> new_run(models::DetectionKind detection, bool clear_existing);
    // Submits `work` for the run; `on_result` runs on the GUI thread when the run is still current.
    void submit_task(const std::shared_ptr<Run>& run, std::function<void(Run&)> work,
                     std::function<void(Run&)> on_result);
    bool is_current(const Run& run) const;
    void finish_run(const Run& run);

    void start_black_run(const models::BlackDetectionParams& params,
                         const std::optional<models::BlackDetectionArea>& area,
                         const std::optional<models::TimeRange>& time_range, BlackResult kind, bool clear_existing);
    void black_result(Run& run, const models::BlackDetectionParams& params, bool full_frame, BlackResult kind);
    void store_black_cache(models::TimeRanges segments, const models::BlackDetectionParams& params,
                           const models::BlackDetectionArea& area);
    void set_area_edge(double models::BlackDetectionArea::*edge, double value);

    std::shared_ptr<splicora::MediaContainer> media_container() const;

    std::unique_ptr<models::AnalysisModel> model_;
    models::ProjectModel* project_model_;
    models::VADModel* vad_model_;
    models::TaskManager* task_manager_;
    models::UndoManager* undo_manager_;
    std::shared_ptr<models::TaskHandle> task_handle_;
    std::shared_ptr<Run> run_;
    std::uint64_t generation_ = 0;
    bool is_busy_ = false;
    int progress_ = 0;
    models::BlackDetectionArea detection_area_;
    bool black_visualization_visible_ = false;
    bool show_detection_overlay_ = false;
    models::DetectionKind current_operation_ = models::DetectionKind::Analysis;
    // The clear of existing cuts that the detection being applied asked for; consumed by apply_cuts.
    bool pending_clear_ = false;
    // The project's cache was made for the controller's own area and follows its edge changes.
    bool cache_uses_area_ = false;
    std::shared_ptr<SpeechMemo> speech_memo_;
};

// The QML element "AnalysisController" of "VLR.Controllers" 1 (created by the workspace only).
class QmlAnalysisController : public AnalysisController {
    Q_OBJECT
public:
    using AnalysisController::AnalysisController;
};
void register_analysis_controller_qml_type();

}  // namespace vlr::controllers
