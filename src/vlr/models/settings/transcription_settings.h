// vlr/models/settings: the settings dialog's "Transcription" page.
//
// TranscriptionSettings is the scene's face of recognition: where speech models are downloaded
// from, how subtitles are broken into lines and cues, and the choices the transcription workspace
// keeps between sessions (model, GPU, speaker turns, language and the recently used languages, the
// translation's language, local or cloud recognition). It keeps nothing itself: the getters read
// the settings store, the setters hand the values to it (it normalises, stores, signals and saves),
// and the page's signals follow the store's.
#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

namespace vlr::models {

class SettingsModel;

class TranscriptionSettings : public QObject {
    Q_OBJECT

public:
    // `store` outlives the page.
    explicit TranscriptionSettings(SettingsModel* store, QObject* parent = nullptr);

public slots:
    // ---- speech models ------------------------------------------------------------------------
    QString model_source_primary() const;
    QString model_source_fallback() const;
    void set_model_source_primary(const QString& source);
    void set_model_source_fallback(const QString& source);
    QString transcription_model_size() const;
    void set_transcription_model_size(const QString& value);
    bool transcription_use_gpu() const;
    void set_transcription_use_gpu(bool enabled);
    int transcription_gpu_device() const;
    void set_transcription_gpu_device(int device);
    bool transcription_use_tinydiarize() const;
    void set_transcription_use_tinydiarize(bool enabled);
    QString transcription_backend() const;
    void set_transcription_backend(const QString& value);
    QString transcription_cloud_provider() const;
    void set_transcription_cloud_provider(const QString& value);

    // ---- languages ----------------------------------------------------------------------------
    QString default_transcription_language() const;
    void set_default_transcription_language(const QString& lang_code);
    QVariantList recent_transcription_languages() const;
    void add_recent_transcription_language(const QString& lang_code);
    void clear_recent_transcription_languages();
    QString translation_target_language() const;
    void set_translation_target_language(const QString& lang_code);

    // ---- subtitles ----------------------------------------------------------------------------
    int subtitle_max_chars_per_line() const;
    int subtitle_max_lines() const;
    double subtitle_max_duration() const;
    void set_subtitle_max_chars_per_line(int value);
    void set_subtitle_max_lines(int value);
    void set_subtitle_max_duration(double value);

signals:
    void model_source_changed();
    void transcription_model_size_changed(const QString& value);
    void transcription_use_gpu_changed(bool enabled);
    void transcription_gpu_device_changed(int device);
    void transcription_use_tinydiarize_changed(bool enabled);
    void transcription_backend_changed(const QString& value);
    void transcription_cloud_provider_changed(const QString& value);
    void default_transcription_language_changed(const QString& lang_code);
    void recent_transcription_languages_changed(const QVariantList& languages);
    void translation_target_language_changed(const QString& lang_code);
    void subtitle_settings_changed();

private:
    SettingsModel* store_;
};

}  // namespace vlr::models
