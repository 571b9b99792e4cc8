// State of the workspace's media loading, project restore, transport and export beyond the fields
// of the controller's header, and the helpers those four areas share. Private to the controller's
// sources.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "splicora/misc_data.h"
#include "vlr/controllers/app_workspace_controller.h"
#include "vlr/models/media/audio_tracks_model.h"
#include "vlr/models/tasks/app_model.h"

namespace splicora {
class MediaContainer;
}

namespace vlr::controllers {

inline constexpr char UNABLE_TO_LOCATE_MEDIA[] = "Unable to locate media file";
inline constexpr char FAILED_TO_OPEN_MEDIA[] = "Failed to open media";
inline constexpr char MEDIA_NOT_FOUND[] = "Media file not found: ";
// Milestones the transport records.
inline constexpr char MILESTONE_PLAY_WITH_SKIP_CUTS[] = "play_with_skip_cuts";
inline constexpr char MILESTONE_LOOP_PLAYBACK[] = "loop_playback";

struct AppWorkspaceController::FlowsState {
    // Bumped by every start and every cancel of a media or project open: a callback that carries
    // an older number belongs to an open that was given up and is dropped.
    std::uint64_t media_load_generation = 0;
    // The same for join-list additions.
    std::uint64_t join_add_generation = 0;
    // The index check of a failed MP4-family open, while it runs.
    std::shared_ptr<models::TaskHandle> repair_check_handle;
};

// One opened file as a task hands it back: the container and the path text it was opened from.
struct OpenedMedia {
    std::shared_ptr<splicora::MediaContainer> container;
    QString path;
};

// The files of a task's result: create_media_container's pair, or a list of such pairs; none for
// anything else.
std::vector<OpenedMedia> opened_media_from(const QVariant& result);
// Closes the container of each (a result nobody takes any more).
void close_opened(const std::vector<OpenedMedia>& opened);
// Whether a file or folder exists at the path.
bool path_exists(const QString& path);
// The error text of a failed open, "Failed to open media" when it is empty.
QString error_text_or_default(const QVariant& error);

// The amount and unit of one relative seek step ("small", "medium" or "large") from the seek
// settings: the modifier's variant where it is set, else the base step, the amount and the unit
// each on its own; 0 "seconds" for any other step name.
std::pair<double, QString> seek_step(const QVariantMap& seek_settings, const QString& amount_type,
                                     const QString& modifier);

// The mixed track's encoding chosen per output format from the channel counts of the source's
// audio tracks (a count of 0 is unknown): codec and bit rate only.
splicora::AudioExportSettings auto_mix_export_settings(const std::string& output_format,
                                                       const std::vector<int>& channel_counts);
// The user's choice; a value that is none, zero or empty takes the format's default.
splicora::AudioExportSettings manual_mix_export_settings(const models::AudioMixUISettings& ui,
                                                         const std::string& output_format);

// Submitting background opens; the handlers run only while the open is the current one.
struct AppWorkspaceController::LoadingOps {
    using Handler = void (AppWorkspaceController::*)(const QVariant&);
    // Submits `task` on "default"; bumps the counter, and a result or error that arrives once the
    // counter has moved on is dropped (the files of a dropped result are closed).
    static std::shared_ptr<models::TaskHandle> submit(AppWorkspaceController* workspace, models::Task task,
                                                      QVariantMap named_args, models::TaskPriority priority,
                                                      std::uint64_t FlowsState::*counter, Handler on_result,
                                                      Handler on_error);
    // The same for create_media_container of one path.
    static std::shared_ptr<models::TaskHandle> submit_open(AppWorkspaceController* workspace, const QString& path,
                                                           models::TaskPriority priority,
                                                           std::uint64_t FlowsState::*counter, Handler on_result,
                                                           Handler on_error);
};

struct AppWorkspaceController::ProjectOps {
    // The saved "black_detection" section with every value converted as saved (a number, or text
    // that spells one); a value that does not convert takes its default and a segment that does
    // not is left out, each with a warning, and `skipped` is set.
    static Json normalized_black_detection(const Json& section, bool& skipped);
};

}  // namespace vlr::controllers
