// Transport, loop and selection commands: forwarded to the playback model, with the relative seek
// steps taken from the seek settings and the usage milestones of playback recorded.
#include "vlr/controllers/app_workspace_controller.h"

#include <QVariantMap>

#include <cmath>
#include <stdexcept>
#include <utility>

#include "splicora/logging.h"
#include "vlr/controllers/app_workspace_flows.h"
#include "vlr/models/cuts/playback_mode.h"
#include "vlr/models/playback/playback_model.h"
#include "vlr/models/project/project_model.h"
#include "vlr/models/settings/settings_model.h"

namespace vlr::controllers {

namespace {

const splicora::logging::Logger log("vlr.controllers.app_workspace_controller");

// A value of the seek settings that is set (a modifier variant is null until the user sets it).
bool is_set(const QVariant& value) { return value.isValid() && !value.isNull(); }

// Playback that started while cuts are skipped counts as that milestone.
void record_skip_cuts_play(const models::PlaybackModel& playback, models::SettingsModel& settings) {
    if (playback.get_playback_mode() == models::PlaybackMode::SKIP_CUTS)
        settings.record_milestone(QString::fromLatin1(MILESTONE_PLAY_WITH_SKIP_CUTS));
}

}  // namespace

// The amount and unit of one relative seek step: the variant of the modifier where it is set,
// else the base step, for the amount and the unit independently; 0 seconds for another step name.
std::pair<double, QString> seek_step(const QVariantMap& settings, const QString& amount_type, const QString& modifier) {
    double amount = 0.0;
    QString unit = QString::fromLatin1(models::SEEK_UNIT_SECONDS);
    if (amount_type == QLatin1String("small") || amount_type == QLatin1String("medium") ||
        amount_type == QLatin1String("large")) {
        const QString suffix = modifier.isEmpty() ? QString() : QStringLiteral("_") + modifier;
        const QVariant variant_amount = settings.value(amount_type + suffix + QStringLiteral("_amount"));
        const QVariant variant_unit = settings.value(amount_type + suffix + QStringLiteral("_unit"));
        amount = (is_set(variant_amount) ? variant_amount : settings.value(amount_type + QStringLiteral("_amount")))
                     .toDouble();
        unit = (is_set(variant_unit) ? variant_unit : settings.value(amount_type + QStringLiteral("_unit"))).toString();
    }
    return {amount, unit};
}

bool AppWorkspaceController::play() {
    const bool started = playback_model_->play();
    if (started) record_skip_cuts_play(*playback_model_, *settings_model_);
    return started;
}

bool AppWorkspaceController::pause() { return playback_model_->pause(); }

void AppWorkspaceController::togglePlayback() {
    const bool was_playing = playback_model_->is_playing();
    playback_model_->toggle_playback();
    if (!was_playing && playback_model_->is_playing()) record_skip_cuts_play(*playback_model_, *settings_model_);
}

void AppWorkspaceController::restart() {
    pause();
    playback_model_->seek_to_time(0.0);
}

void AppWorkspaceController::seekToTime(double time_value) {
    if (!std::isfinite(time_value)) {
        log.warning("seekToTime ignored a time that is not finite");
        return;
    }
    playback_model_->seek_to_time(time_value);
}

void AppWorkspaceController::seekRelative(const QString& amount_type, int direction) {
    seekRelative(amount_type, direction, QString());
}

void AppWorkspaceController::seekRelative(const QString& amount_type, int direction, const QString& modifier) {
    const auto [amount, unit] = seek_step(settings_model_->seek_settings(), amount_type, modifier);
    playback_model_->seek_relative(amount, unit.toStdString(), direction);
}

void AppWorkspaceController::setPlaybackSpeed(double speed) { playback_model_->set_playback_speed(speed); }

void AppWorkspaceController::loopSelectionRange(double start, double end) {
    if (!std::isfinite(start) || !std::isfinite(end)) {
        log.warning("loopSelectionRange ignored a range that is not finite");
        return;
    }
    if (start > end) std::swap(start, end);
    playback_model_->set_loop_range(start, end);
    playback_model_->set_loop_enabled(true);
    playback_model_->seek_to_time(start);
    play();
    settings_model_->record_milestone(QString::fromLatin1(MILESTONE_LOOP_PLAYBACK));
}

void AppWorkspaceController::clearLoop() { playback_model_->clear_loop(); }

void AppWorkspaceController::setLoopEnabled(bool enabled) { playback_model_->set_loop_enabled(enabled); }

void AppWorkspaceController::setSkipCutsEnabled(bool enabled) {
    playback_model_->set_playback_mode(enabled ? models::PlaybackMode::SKIP_CUTS : models::PlaybackMode::PLAY_ALL);
}

void AppWorkspaceController::toggleSkipCuts() {
    setSkipCutsEnabled(playback_model_->get_playback_mode() != models::PlaybackMode::SKIP_CUTS);
}

void AppWorkspaceController::setSelectionRange(double start, double end) {
    try {
        project_model_->set_selection(start, end);
    } catch (const std::invalid_argument& e) {
        log.warning("setSelectionRange ignored (%f, %f): %s", start, end, e.what());
    }
}

}  // namespace vlr::controllers
