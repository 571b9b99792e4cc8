/*
 * Hands the transcription, language and subtitle settings of a shared SettingsModel on to the
 * page's users. A setter passes its value down through store_ and returns; if the model then emits
 * a change, the connections made in the constructor repeat it from this object. A getter asks the
 * model afresh on each call, so no copy here can fall out of date. store_ is dereferenced without
 * a check and has to be valid from construction on.
 */
#include "vlr/models/settings/transcription_settings.h"

#include "vlr/models/settings/settings_model.h"

namespace vlr::models {

TranscriptionSettings::TranscriptionSettings(SettingsModel* store, QObject* parent) : QObject(parent), store_(store) {
    using S = SettingsModel;
    using T = TranscriptionSettings;
    // Each line pairs a model signal with the page's signal of the same name. A new setting needs
    // its own line here: without it the getter and setter still work and everything compiles, but
    // listeners of the page hear nothing. The pointer-to-member form lets the compiler check that
    // the arguments fit. This signal carries no value, so a listener reads the primary and the
    // fallback source again.
    connect(store_, &S::model_source_changed, this, &T::model_source_changed);
    connect(store_, &S::transcription_model_size_changed, this, &T::transcription_model_size_changed);
    connect(store_, &S::transcription_use_gpu_changed, this, &T::transcription_use_gpu_changed);
    connect(store_, &S::transcription_gpu_device_changed, this, &T::transcription_gpu_device_changed);
    connect(store_, &S::transcription_use_tinydiarize_changed, this, &T::transcription_use_tinydiarize_changed);
    connect(store_, &S::transcription_backend_changed, this, &T::transcription_backend_changed);
    connect(store_, &S::transcription_cloud_provider_changed, this, &T::transcription_cloud_provider_changed);
    connect(store_, &S::default_transcription_language_changed, this, &T::default_transcription_language_changed);
    connect(store_, &S::recent_transcription_languages_changed, this, &T::recent_transcription_languages_changed);
    connect(store_, &S::translation_target_language_changed, this, &T::translation_target_language_changed);
    // One signal without arguments stands for the subtitle settings as a group; a listener reads
    // the three values again to learn which one moved.
    connect(store_, &S::subtitle_settings_changed, this, &T::subtitle_settings_changed);
}

QString TranscriptionSettings::model_source_primary() const { return store_->model_source_primary(); }
QString TranscriptionSettings::model_source_fallback() const { return store_->model_source_fallback(); }
// Nothing is emitted or checked here. Whether a value is accepted as given shows in the getter
// afterwards, not in a return value.
void TranscriptionSettings::set_model_source_primary(const QString& source) {
    store_->set_model_source_primary(source);
}
void TranscriptionSettings::set_model_source_fallback(const QString& source) {
    store_->set_model_source_fallback(source);
}
QString TranscriptionSettings::transcription_model_size() const { return store_->transcription_model_size(); }
void TranscriptionSettings::set_transcription_model_size(const QString& value) {
    store_->set_transcription_model_size(value);
}
bool TranscriptionSettings::transcription_use_gpu() const { return store_->transcription_use_gpu(); }
void TranscriptionSettings::set_transcription_use_gpu(bool enabled) { store_->set_transcription_use_gpu(enabled); }
int TranscriptionSettings::transcription_gpu_device() const { return store_->transcription_gpu_device(); }
// The device number goes down as it is, with no range check on this side.
void TranscriptionSettings::set_transcription_gpu_device(int device) { store_->set_transcription_gpu_device(device); }
bool TranscriptionSettings::transcription_use_tinydiarize() const { return store_->transcription_use_tinydiarize(); }
void TranscriptionSettings::set_transcription_use_tinydiarize(bool enabled) {
    store_->set_transcription_use_tinydiarize(enabled);
}
QString TranscriptionSettings::transcription_backend() const { return store_->transcription_backend(); }
void TranscriptionSettings::set_transcription_backend(const QString& value) {
    store_->set_transcription_backend(value);
}
QString TranscriptionSettings::transcription_cloud_provider() const { return store_->transcription_cloud_provider(); }
void TranscriptionSettings::set_transcription_cloud_provider(const QString& value) {
    store_->set_transcription_cloud_provider(value);
}

QString TranscriptionSettings::default_transcription_language() const {
    return store_->default_transcription_language();
}
void TranscriptionSettings::set_default_transcription_language(const QString& lang_code) {
    store_->set_default_transcription_language(lang_code);
}
// The list is fetched from the model on each call; adding to it or clearing it goes through the
// two methods below, since changing the returned list does not touch the model.
QVariantList TranscriptionSettings::recent_transcription_languages() const {
    return store_->recent_transcription_languages();
}
void TranscriptionSettings::add_recent_transcription_language(const QString& lang_code) {
    store_->add_recent_transcription_language(lang_code);
}
void TranscriptionSettings::clear_recent_transcription_languages() { store_->clear_recent_transcription_languages(); }
QString TranscriptionSettings::translation_target_language() const { return store_->translation_target_language(); }
void TranscriptionSettings::set_translation_target_language(const QString& lang_code) {
    store_->set_translation_target_language(lang_code);
}

int TranscriptionSettings::subtitle_max_chars_per_line() const { return store_->subtitle_max_chars_per_line(); }
int TranscriptionSettings::subtitle_max_lines() const { return store_->subtitle_max_lines(); }
double TranscriptionSettings::subtitle_max_duration() const { return store_->subtitle_max_duration(); }
// The three subtitle setters are independent calls, so setting all three passes through
// intermediate combinations that a listener of subtitle_settings_changed may see.
void TranscriptionSettings::set_subtitle_max_chars_per_line(int value) {
    store_->set_subtitle_max_chars_per_line(value);
}
void TranscriptionSettings::set_subtitle_max_lines(int value) { store_->set_subtitle_max_lines(value); }
void TranscriptionSettings::set_subtitle_max_duration(double value) { store_->set_subtitle_max_duration(value); }

}  // namespace vlr::models
