/*
 * Passes transport commands on to the playback model and the audio settings, and answers property
 * reads from those same objects, so the controller holds no copy of the state. The command methods
 * emit nothing themselves: a change comes back as a signal of the model or the settings, which the
 * constructor's connections relay to the scene. Volume and mute take one further step, from the
 * settings into the audio engine when there is one. Milestones go to the settings model once the
 * playback calls they belong to have been made.
 */
#include "vlr/controllers/transport_controller.h"

#include <cmath>

#include "splicora/splicora.h"
#include "vlr/controllers/settings_controller.h"
#include "vlr/models/cuts/playback_mode.h"
#include "vlr/models/playback/audio_preview_engine.h"
#include "vlr/models/playback/playback_model.h"
#include "vlr/models/settings/settings_model.h"

namespace vlr::controllers {

namespace {

const splicora::logging::Logger log("vlr.controllers.transport_controller");

// A value of the seek settings that is set (a modifier variant is null until the user sets it).
bool is_set(const QVariant& value) { return value.isValid() && !value.isNull(); }

}  // namespace

// With "medium" and the modifier "shift", the keys tried first are "medium_shift_amount" and
// "medium_shift_unit". If just the amount is set there, say 10, the result is 10 in the unit of
// "medium_unit".
std::pair<double, QString> seek_step(const QVariantMap& settings, const QString& amount_type, const QString& modifier) {
    double amount = 0.0;
    QString unit = QString::fromLatin1(models::SEEK_UNIT_SECONDS);
    if (amount_type == QLatin1String("small") || amount_type == QLatin1String("medium") ||
        amount_type == QLatin1String("large")) {
        // Without a modifier the suffix is empty, so the variant keys are the base keys themselves
        // and both branches below read the same entry.
        const QString suffix = modifier.isEmpty() ? QString() : QStringLiteral("_") + modifier;
        const QVariant variant_amount = settings.value(amount_type + suffix + QStringLiteral("_amount"));
        const QVariant variant_unit = settings.value(amount_type + suffix + QStringLiteral("_unit"));
        amount = (is_set(variant_amount) ? variant_amount : settings.value(amount_type + QStringLiteral("_amount")))
                     .toDouble();
        unit = (is_set(variant_unit) ? variant_unit : settings.value(amount_type + QStringLiteral("_unit"))).toString();
    }
    return {amount, unit};
}

bool audio_disabled_by_platform(const QString& qt_qpa_platform) {
    return qt_qpa_platform == QLatin1String("headless") || qt_qpa_platform == QLatin1String("minimal") ||
           qt_qpa_platform == QLatin1String("offscreen");
}

bool audio_disabled_by_flag(const QString& vlr_audio_disable) {
    // " Yes " becomes "yes" and turns audio off; "0", an empty value or other text leaves it on.
    const QString value = vlr_audio_disable.trimmed().toLower();
    return value == QLatin1String("1") || value == QLatin1String("true") || value == QLatin1String("yes") ||
           value == QLatin1String("on");
}

bool audio_enabled_from_environment() {
    // The defaults stand in only for unset variables; one that is set but empty is read as empty.
    // Either variable is enough to turn audio off.
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM", QString());
    const QString flag = qEnvironmentVariable("VLR_AUDIO_DISABLE", QStringLiteral("0"));
    return !audio_disabled_by_platform(platform) && !audio_disabled_by_flag(flag);
}

TransportController::TransportController(Parts parts, QObject* parent) : QObject(parent), parts_(parts) {
    models::PlaybackModel* playback = parts_.playback_model;
    connect(playback, &models::PlaybackModel::playback_state_changed, this, &TransportController::playbackStateChanged);
    connect(playback, &models::PlaybackModel::playback_position_changed, this,
            &TransportController::playbackPositionChanged);
    connect(playback, &models::PlaybackModel::playback_speed_changed, this, &TransportController::playbackSpeedChanged);
    // The lambdas take no arguments, so whatever these model signals carry is dropped; the scene
    // reads the new value through the property.
    connect(playback, &models::PlaybackModel::playback_mode_changed, this, [this] { emit skipCutsEnabledChanged(); });
    connect(playback, &models::PlaybackModel::loop_enabled_changed, this, [this] { emit loopEnabledChanged(); });
    connect(playback, &models::PlaybackModel::loop_range_changed, this, [this] { emit loopRangeChanged(); });
    connect(parts_.audio_settings, &SettingsController::audio_settings_changed, this,
            &TransportController::audioSettingsChanged);
    // The engine gets the stored values here because later it is told of them only by
    // setMasterVolume and setMuted.
    if (parts_.audio_engine) {
        parts_.audio_engine->set_master_volume(parts_.audio_settings->get_master_volume());
        parts_.audio_engine->set_muted(parts_.audio_settings->get_muted());
    }
}

bool TransportController::_get_playing() const { return parts_.playback_model->is_playing(); }
double TransportController::_get_playbackSpeed() const { return parts_.playback_model->playback_speed(); }
double TransportController::_get_playbackPosition() const { return parts_.playback_model->get_playback_position(); }
bool TransportController::_get_loopEnabled() const { return parts_.playback_model->is_loop_enabled(); }

QVariantList TransportController::_get_loopRange() const {
    const auto range = parts_.playback_model->get_loop_range();
    // No range gives an empty list, which the scene can tell apart from a loop that starts at 0.
    if (!range) return {};
    return {range->first, range->second};
}

bool TransportController::_get_skipCutsEnabled() const {
    return parts_.playback_model->get_playback_mode() == models::PlaybackMode::SKIP_CUTS;
}

double TransportController::_get_masterVolume() const { return parts_.audio_settings->get_master_volume(); }
bool TransportController::_get_muted() const { return parts_.audio_settings->get_muted(); }

// Playback that started while cuts are skipped counts as that milestone.
void TransportController::record_skip_cuts_play() {
    // Looks at the mode at the moment of the call, so callers come here after playback has
    // started.
    if (_get_skipCutsEnabled())
        parts_.settings_model->record_milestone(QString::fromLatin1(MILESTONE_PLAY_WITH_SKIP_CUTS));
}

bool TransportController::play() {
    const bool started = parts_.playback_model->play();
    if (started) record_skip_cuts_play();
    return started;
}

bool TransportController::pause() { return parts_.playback_model->pause(); }

void TransportController::togglePlayback() {
    // The state is sampled on both sides of the toggle: only a change from stopped to playing
    // counts, not a pause or a start that did not happen.
    const bool was_playing = _get_playing();
    parts_.playback_model->toggle_playback();
    if (!was_playing && _get_playing()) record_skip_cuts_play();
}

void TransportController::restart() {
    // Playback is left paused at 0, since nothing here starts it again.
    pause();
    parts_.playback_model->seek_to_time(0.0);
}

void TransportController::seekToTime(double time_value) {
    // NaN and the infinities stop here; negative times and times past the end go on to the model
    // unchanged.
    if (!std::isfinite(time_value)) {
        log.warning("seekToTime ignored a time that is not finite");
        return;
    }
    parts_.playback_model->seek_to_time(time_value);
}

void TransportController::seekRelative(const QString& amount_type, int direction, const QString& modifier) {
    // The settings are read at every step, so an edited step size applies from the next seek.
    const auto [amount, unit] = seek_step(parts_.settings_model->seek_settings(), amount_type, modifier);
    parts_.playback_model->seek_relative(amount, unit.toStdString(), direction);
}

void TransportController::setPlaybackSpeed(double speed) { parts_.playback_model->set_playback_speed(speed); }

void TransportController::loopSelectionRange(double start, double end) {
    // This has to come before the swap: a comparison with NaN is false, so such a range would pass
    // through it unnoticed.
    if (!std::isfinite(start) || !std::isfinite(end)) {
        log.warning("loopSelectionRange ignored a range that is not finite");
        return;
    }
    // A selection dragged backwards, such as 9.5 to 6.0, becomes the loop 6.0 to 9.5 and plays
    // from 6.0. Equal ends are passed on as they are.
    if (start > end) std::swap(start, end);
    // The range is set before looping is turned on, so an earlier range is not briefly active, and
    // the seek comes before play so that playback begins at the loop's start.
    parts_.playback_model->set_loop_range(start, end);
    parts_.playback_model->set_loop_enabled(true);
    parts_.playback_model->seek_to_time(start);
    play();
    // Recorded whether or not play() reported a start; play() may add the skip-cuts milestone as
    // well.
    parts_.settings_model->record_milestone(QString::fromLatin1(MILESTONE_LOOP_PLAYBACK));
}

void TransportController::clearLoop() { parts_.playback_model->clear_loop(); }
void TransportController::setLoopEnabled(bool enabled) { parts_.playback_model->set_loop_enabled(enabled); }

void TransportController::setSkipCutsEnabled(bool enabled) {
    parts_.playback_model->set_playback_mode(enabled ? models::PlaybackMode::SKIP_CUTS
                                                     : models::PlaybackMode::PLAY_ALL);
}

void TransportController::toggleSkipCuts() { setSkipCutsEnabled(!_get_skipCutsEnabled()); }

void TransportController::setMasterVolume(double volume) {
    // The settings are written first and read back for the engine, so it gets the value they
    // really hold. With no engine the volume is still stored.
    parts_.audio_settings->set_master_volume(volume);
    if (parts_.audio_engine) parts_.audio_engine->set_master_volume(parts_.audio_settings->get_master_volume());
}

void TransportController::setMuted(bool muted) {
    parts_.audio_settings->set_muted(muted);
    if (parts_.audio_engine) parts_.audio_engine->set_muted(parts_.audio_settings->get_muted());
}

// Inverts the stored setting, not the engine's state, so it works without audio output too.
void TransportController::toggleMuted() { setMuted(!_get_muted()); }

}  // namespace vlr::controllers
