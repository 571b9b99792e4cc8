// The background decoding of the video preview. One long-lived decode session per source file with
// video (or for the single media file) runs as a task on the "video" pool and fills the shared
// frame cache; a prefetch scout decodes ahead of jumps. The engine itself decodes nothing:
//   set_task_manager / set_join_model / set_media_container  -> records (SessionParams) and sessions
//   update_playback(global frame, playing)                   -> one local target per session
//   hint_prefetch(global frame)                              -> an idle session or the scout
// The file under the playhead (the focus file) gets the playhead's own frame; every file before it
// its last frame, every file after it its first frame, so both sides of each boundary stay decoded.
//
// Threads: every member runs on the GUI thread except emit_decode_warning, which any thread may
// call. Sessions and the scout report through a link that outlives the engine, so a worker that is
// still ending never calls into a destroyed engine. When the file list changes or the media is
// replaced the engine stops its sessions without waiting for them: a stopped decoder leaves its loop
// at its next check, and a frame it still finishes after the cache was emptied is not stored (the
// cache's generation). Only the engine's destruction waits for the running ones.
// The "video" pool gets one thread per record plus one, so the scout can always run.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "vlr/models/playback/preview_driver.h"
#include "vlr/models/preview/decode_session.h"
#include "vlr/models/preview/frame_image_cache.h"
#include "vlr/models/preview/prefetch_scout.h"
#include "vlr/models/preview/session_params.h"

namespace splicora {
class MediaContainer;
}

namespace vlr::models {

class JoinModel;
struct JoinFileEntry;
class TaskHandle;
class TaskManager;

// Lets at most one message through per interval; thread-safe. The clock gives seconds.
class DecodeWarningLimiter {
public:
    using Clock = std::function<double()>;
    explicit DecodeWarningLimiter(double interval_seconds, Clock clock = {});
    // True when the message may go out now (and starts a new interval).
    bool admit();

private:
    const double interval_;
    const Clock clock_;
    std::mutex mutex_;
    std::optional<double> last_;
};

class PreviewDecodeEngine : public QObject, public PreviewDriver {
    Q_OBJECT
public:
    static constexpr double DECODE_WARNING_INTERVAL = 5.0;

    explicit PreviewDecodeEngine(std::shared_ptr<FrameImageCache> cache, QObject* parent = nullptr,
                                 DecodeWarningLimiter::Clock clock = {});
    ~PreviewDecodeEngine() override;

    // None stops every session; a task manager starts them (targets follow at the next update).
    void set_task_manager(TaskManager* task_manager);
    // Follows the join list's files_changed; rebuilds the records and starts the missing sessions.
    void set_join_model(JoinModel* join_model);
    // Single-file mode: stops everything, resets the cache, decodes only this container as file 0.
    void set_media_container(std::shared_ptr<splicora::MediaContainer> container);
    // The records of the joined files `entries` that have video, by file index, as the join list
    // gives them; callable from any thread (the entries are immutable).
    static std::map<int, SessionParamsPtr> session_params_of(
        const std::vector<std::shared_ptr<const JoinFileEntry>>& entries);
    // Stops everything, resets the cache for `container` (the first file) and starts the sessions of
    // the files of `records` (made by session_params_of for the join list as it is now); their
    // targets follow at the next update_playback (a picture put into the cache before then is not
    // decoded again).
    void set_media(std::shared_ptr<splicora::MediaContainer> container, std::map<int, SessionParamsPtr> records);
    // With the records handed in by the owner (set_media, after every media change), a change of the
    // join list's files only stops the sessions of the files before it.
    void set_records_handed_in(bool handed_in) { records_handed_in_ = handed_in; }
    // "off", "auto" or a device type name; a change restarts the running sessions with it.
    void set_hardware_decoding(const std::string& setting);
    void set_hardware_decoding(const QString& setting) { set_hardware_decoding(setting.toStdString()); }
    // Whether the focus file's session decodes on a hardware device, and the device type name.
    std::pair<bool, std::string> get_hwaccel_status() const;

    // The frames each session decodes ahead of a paused playhead (DecodeSession::LOOK_AHEAD until
    // set; LOOK_AHEAD always while playing). A larger window is filled at once.
    void set_paused_look_ahead(std::int64_t frames);
    std::int64_t paused_look_ahead() const { return paused_look_ahead_; }

    void update_playback(std::int64_t center_index, bool playing) override;
    void hint_prefetch(std::int64_t global_frame_index) override;

    // Rate-limited decode_warning; any thread.
    void emit_decode_warning(const std::string& message);

    // --- state, for the status model and tests ---
    const std::map<int, SessionParamsPtr>& records() const { return records_; }
    std::shared_ptr<DecodeSession> session(int file_idx) const;
    std::vector<int> session_indices() const;
    std::shared_ptr<PrefetchScout> scout() const { return scout_; }
    bool scout_task_running() const { return scout_task_ != nullptr; }
    int focus_file_index() const { return focus_file_idx_; }
    std::int64_t last_center_index() const { return last_center_index_; }
    bool last_playing() const { return last_playing_; }
    const std::string& hardware_decoding() const { return hwaccel_setting_; }
    // Local target of a file for a global playhead frame and focus file.
    std::int64_t compute_local_target(int file_idx, std::int64_t global_frame, int focus_idx) const;

signals:
    void hwaccel_status_changed();
    void decode_warning(const QString& message);
    // A session found its file replaced since it was opened and ended (any thread emits it).
    void source_changed(const QString& path);

private:
    struct Link;
    struct SessionEntry {
        std::shared_ptr<DecodeSession> session;
        std::shared_ptr<TaskHandle> task;
    };

    void on_join_files_changed();
    void rebuild_session_params();
    void start_all_sessions();
    void stop_all_sessions(bool wait_for_running);
    void start_session_for_file(int file_idx);
    void stop_session_for_file(int file_idx);
    void on_session_ended(int file_idx, const std::shared_ptr<DecodeSession>& session, const QVariant& error);
    std::pair<int, std::int64_t> map_global(std::int64_t global_frame) const;
    bool has_join_files() const;
    void maybe_backfill_on_seek(int focus_file_idx, std::int64_t global_frame);
    bool try_use_idle_decoder_for_prefetch(int target_file_idx, std::int64_t local_frame);
    void start_scout_task();
    void on_scout_ended(bool failed);
    void stop_scout();
    // What the sessions of the file at `path` tell the engine.
    DecoderCallbacks callbacks(const std::string& path) const;

    std::shared_ptr<FrameImageCache> cache_;
    std::shared_ptr<Link> link_;
    QPointer<TaskManager> task_manager_;
    QPointer<JoinModel> join_model_;
    std::shared_ptr<splicora::MediaContainer> container_;
    std::map<int, SessionParamsPtr> records_;
    bool records_handed_in_ = false;
    std::map<int, SessionEntry> sessions_;
    std::shared_ptr<PrefetchScout> scout_;
    std::shared_ptr<TaskHandle> scout_task_;
    int focus_file_idx_ = 0;
    std::string hwaccel_setting_ = "off";
    std::int64_t last_center_index_ = 0;
    bool last_playing_ = false;
    std::int64_t paused_look_ahead_ = DecodeSession::LOOK_AHEAD;
    DecodeWarningLimiter warning_limiter_;
    QMetaObject::Connection join_connection_;
};

}  // namespace vlr::models
