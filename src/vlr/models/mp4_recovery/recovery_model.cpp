/*
 * Stores the fields of the repair workflow and signals a change once the value is in place. A new
 * path or status is followed by a fresh can_recover_changed, since those four fields alone decide
 * it. Choosing a damaged file can also fill the output path, and reset announces the defaults
 * without comparing.
 */
#include "vlr/models/mp4_recovery/recovery_model.h"

#include <filesystem>

namespace vlr::models {

namespace {

constexpr char FIXED_SUFFIX[] = "_fixed";

// Stores `value` in `field` when it differs; returns whether it did.
template <typename T>
bool store(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    return true;
}

}  // namespace

RecoveryModel::RecoveryModel(QObject* parent) : QObject(parent) {}

bool RecoveryModel::_get_can_recover() const {
    return !state_.corrupt_path.isEmpty() && !state_.reference_path.isEmpty() && !state_.output_path.isEmpty() &&
           (state_.status == RECOVERY_IDLE || state_.status == RECOVERY_ERROR);
}

// Emits even when the answer is the same as last time, so receivers can get one value twice in a
// row.
void RecoveryModel::_update_can_recover() { emit can_recover_changed(_get_can_recover()); }

void RecoveryModel::set_corrupt_path(const QString& path) {
    if (!store(state_.corrupt_path, path)) return;
    emit corrupt_path_changed(path);
    _update_can_recover();
    // The announcement above went out with an empty output path and so said false; once the
    // proposal is stored, the second one can say true.
    if (!path.isEmpty() && state_.output_path.isEmpty()) {
        state_.output_path = _generate_output_path(path);
        emit output_path_changed(state_.output_path);
        _update_can_recover();
    }
}

void RecoveryModel::set_reference_path(const QString& path) {
    if (!store(state_.reference_path, path)) return;
    emit reference_path_changed(path);
    _update_can_recover();
}

void RecoveryModel::set_output_path(const QString& path) {
    if (!store(state_.output_path, path)) return;
    emit output_path_changed(path);
    _update_can_recover();
}

void RecoveryModel::set_status(const QString& status) {
    if (!store(state_.status, status)) return;
    emit status_changed(status);
    _update_can_recover();
}

void RecoveryModel::set_error_message(const QString& message) {
    if (store(state_.error_message, message)) emit error_message_changed(message);
}

void RecoveryModel::set_progress_percent(int percent) {
    if (store(state_.progress_percent, percent)) emit progress_percent_changed(percent);
}

void RecoveryModel::set_progress_message(const QString& message) {
    if (store(state_.progress_message, message)) emit progress_message_changed(message);
}

void RecoveryModel::set_reference_audio_track_count(int count) {
    if (store(state_.reference_audio_track_count, count)) emit reference_audio_track_count_changed(count);
}

void RecoveryModel::reset() {
    // Replaced as a whole before the first signal, so a slot that reads another field already
    // finds its default.
    state_ = RecoveryState{};
    emit corrupt_path_changed(state_.corrupt_path);
    emit reference_path_changed(state_.reference_path);
    emit output_path_changed(state_.output_path);
    emit status_changed(state_.status);
    emit error_message_changed(state_.error_message);
    emit can_recover_changed(false);
    emit progress_percent_changed(state_.progress_percent);
    emit progress_message_changed(state_.progress_message);
    emit reference_audio_track_count_changed(state_.reference_audio_track_count);
}

QString RecoveryModel::_generate_output_path(const QString& corrupt_path) {
    namespace fs = std::filesystem;
    // A relative path is resolved against the working directory; . and .. are removed by text
    // alone, without following symbolic links.
    const fs::path absolute = fs::absolute(fs::path(corrupt_path.toStdString())).lexically_normal();
    const std::string name = absolute.filename().string();
    // The extension starts at the last dot that does not lead the name.
    const auto first_other = name.find_first_not_of('.');
    const auto dot = name.rfind('.');
    std::string stem = name;
    std::string extension;
    // In clip.mp4 the last dot is at 4, after the first other character at 0, which gives
    // clip_fixed.mp4. In .hidden the only dot comes before that character, so the result is
    // .hidden_fixed.
    if (dot != std::string::npos && first_other != std::string::npos && dot > first_other) {
        stem = name.substr(0, dot);
        extension = name.substr(dot);
    }
    return QString::fromStdString((absolute.parent_path() / (stem + FIXED_SUFFIX + extension)).string());
}

}  // namespace vlr::models
