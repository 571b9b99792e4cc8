/*
 * Turns a global playhead frame into one local target per source file and keeps a decode session
 * running for each usable record. Configuration calls set the records first and then start
 * sessions, which needs a task manager; after that update_playback aims the sessions, and
 * hint_prefetch passes a jump to another file's session or to the scout. Sessions and scout run as
 * pool tasks that share the frame cache and report through Link. Task-end callbacks compare object
 * identity before they touch engine state, because a stopped worker may end after its successor
 * has started.
 */
#include "vlr/models/preview/preview_decode_engine.h"

#include <algorithm>
#include <chrono>

#include "splicora/splicora.h"
#include "vlr/models/cuts/join_model.h"
#include "vlr/models/preview/video_input.h"
#include "vlr/models/tasks/task_manager.h"

namespace vlr::models {

namespace {

const splicora::logging::Logger& logger() {
    static const splicora::logging::Logger instance("vlr.models.preview_decode_engine");
    return instance;
}

// How long the GUI thread waits for one stopped session to leave its loop (one decoding step and
// at most one 25 ms idle round in practice).
constexpr int SESSION_JOIN_TIMEOUT_MS = 2000;

// Reads the steady clock, so a change of the system time neither blocks warnings nor lets them
// through early.
double monotonic_seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

Task cancellable_task(std::function<void(const CancelChecker&)> body) {
    return Task([body = std::move(body)](const TaskContext& context) { body(context.is_cancelled); },
                TaskSignature{{IS_CANCELLED_ARG}, false});
}

}  // namespace

// An empty clock is replaced by monotonic_seconds, so admit() can call clock_ without a check.
DecodeWarningLimiter::DecodeWarningLimiter(double interval_seconds, Clock clock)
    : interval_(interval_seconds), clock_(clock ? std::move(clock) : Clock(monotonic_seconds)) {}

bool DecodeWarningLimiter::admit() {
    const double now = clock_();
    std::lock_guard lock(mutex_);
    // With an interval of 5 and messages at 10, 12 and 15 seconds, the first passes because last_
    // is empty, the second is refused (2 < 5) and leaves last_ at 10, and the third passes (5 is
    // not below 5). The clock is read before the lock, so a time slightly older than last_ gives a
    // negative difference and is refused as well.
    if (last_ && now - *last_ < interval_) return false;
    last_ = now;
    return true;
}

// What the workers call back into: cleared when the engine goes, so a late worker finds nobody.
struct PreviewDecodeEngine::Link {
    std::mutex mutex;
    PreviewDecodeEngine* engine = nullptr;

    template <typename F>
    void with_engine(F&& f) {
        // The lock covers both the check and the call, so the destructor cannot clear the pointer
        // while f is using the engine. The mutex is not recursive: f must not enter with_engine
        // again on the same thread.
        std::lock_guard lock(mutex);
        if (engine) f(*engine);
    }
};

PreviewDecodeEngine::PreviewDecodeEngine(std::shared_ptr<FrameImageCache> cache, QObject* parent,
                                         DecodeWarningLimiter::Clock clock)
    : QObject(parent),
      cache_(std::move(cache)),
      link_(std::make_shared<Link>()),
      warning_limiter_(DECODE_WARNING_INTERVAL, std::move(clock)) {
    // No lock is needed yet, since no callback holding the link has been handed out.
    link_->engine = this;
}

// The sessions are stopped and waited for before the link mutex is taken. With the mutex held, a
// session reporting something on its way out would block on it while this thread waited for that
// session. A worker that outlasts the wait finds a null engine afterwards.
PreviewDecodeEngine::~PreviewDecodeEngine() {
    stop_all_sessions(true);
    std::lock_guard lock(link_->mutex);
    link_->engine = nullptr;
}

// The callbacks run on decoding threads and hold the link weakly, so they extend the life of
// neither link nor engine. If the link is gone or its engine cleared, a report is dropped.
DecoderCallbacks PreviewDecodeEngine::callbacks(const std::string& path) const {
    std::weak_ptr<Link> link = link_;
    DecoderCallbacks callbacks;
    callbacks.on_hwaccel_probed = [link] {
        if (auto l = link.lock()) l->with_engine([](PreviewDecodeEngine& e) { emit e.hwaccel_status_changed(); });
    };
    callbacks.on_decode_error = [link](const std::string& message) {
        if (auto l = link.lock()) l->with_engine([&](PreviewDecodeEngine& e) { e.emit_decode_warning(message); });
    };
    callbacks.on_source_changed = [link, path = QString::fromStdString(path)] {
        if (auto l = link.lock()) l->with_engine([&](PreviewDecodeEngine& e) { emit e.source_changed(path); });
    };
    return callbacks;
}

// One limiter serves all sessions and the scout, so a warning about one file can hold back one
// about another. Refused messages are dropped, not sent later.
void PreviewDecodeEngine::emit_decode_warning(const std::string& message) {
    if (!warning_limiter_.admit()) return;
    emit decode_warning(QString::fromStdString(message));
}

// --- configuration -------------------------------------------------------------------------------

void PreviewDecodeEngine::set_task_manager(TaskManager* task_manager) {
    // Exchanging one manager for another leaves running sessions on the tasks they have, because
    // start_session_for_file skips an index that already has a session.
    task_manager_ = task_manager;
    if (!task_manager)
        stop_all_sessions(false);
    else
        start_all_sessions();
}

void PreviewDecodeEngine::set_join_model(JoinModel* join_model) {
    // The old connection goes first, so a previous model can no longer trigger a rebuild and
    // setting the same model twice does not run the slot twice per change.
    if (join_connection_) QObject::disconnect(join_connection_);
    join_connection_ = {};
    join_model_ = join_model;
    if (!join_model) return;
    join_connection_ =
        connect(join_model, &JoinModel::files_changed, this, &PreviewDecodeEngine::on_join_files_changed);
    rebuild_session_params();
    start_all_sessions();
}

void PreviewDecodeEngine::on_join_files_changed() {
    // Stopping comes before the records change, because the sessions are keyed by the file
    // positions of the old list.
    stop_all_sessions(false);
    // The owner supplies the matching records through set_media, which also starts the sessions,
    // so nothing is rebuilt from the join list here.
    if (records_handed_in_) {
        records_.clear();
        return;
    }
    rebuild_session_params();
    start_all_sessions();
    // Global frame numbers of the old list need not fit the new one, so the playhead target
    // restarts at frame 0, paused.
    if (!records_.empty()) update_playback(0, false);
}

// Keys are positions in the join list, and files without video or without usable parameters get no
// record, so the keys can have gaps.
void PreviewDecodeEngine::rebuild_session_params() {
    records_.clear();
    if (!join_model_) return;
    const int count = join_model_->file_count();
    for (int i = 0; i < count; ++i) {
        const JoinEntryPtr entry = join_model_->get_file(i);
        if (!entry || !entry->media_container || !entry->media_container->video_stream) continue;
        if (auto params = extract_session_params(entry->media_container, join_model_->get_cumulative_frame_count(i)))
            records_[i] = std::move(params);
    }
}

std::map<int, SessionParamsPtr> PreviewDecodeEngine::session_params_of(const JoinEntryList& entries) {
    std::map<int, SessionParamsPtr> records;
    std::int64_t offset = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const JoinEntryPtr& entry = entries[i];
        if (!entry || !entry->media_container || !entry->media_container->video_stream) continue;
        if (auto params = extract_session_params(entry->media_container, offset))
            records[static_cast<int>(i)] = std::move(params);
        // Advances even when no parameters could be extracted, so later files keep their global
        // place. Entries with 100 frames, no video, 50 frames and 30 frames give the offsets 0,
        // none, 100 and 150.
        offset += static_cast<std::int64_t>(entry->media_container->video_frame_times().size());
    }
    return records;
}

void PreviewDecodeEngine::set_media(std::shared_ptr<splicora::MediaContainer> container,
                                    std::map<int, SessionParamsPtr> records) {
    stop_all_sessions(false);
    container_ = container;
    cache_->set_media_container(std::move(container));
    records_ = std::move(records);
    // Comes after the cache reset, so the reset does not discard frames of the new sessions.
    start_all_sessions();
}

void PreviewDecodeEngine::set_media_container(std::shared_ptr<splicora::MediaContainer> container) {
    stop_all_sessions(false);
    container_ = container;
    records_.clear();
    cache_->set_media_container(container);
    // Without a video stream the engine stays stopped with no records, but the cache has already
    // been given the new container.
    if (!container || !container->video_stream) return;
    // Index 0 with offset 0 matches map_global and update_playback, which treat the global frame
    // as a frame of file 0 when there are no joined files.
    if (auto params = extract_session_params(container, 0)) records_[0] = std::move(params);
    start_all_sessions();
    if (!records_.empty()) update_playback(0, false);
}

void PreviewDecodeEngine::set_hardware_decoding(const std::string& setting) {
    if (setting == hwaccel_setting_) return;
    hwaccel_setting_ = setting;
    // Matters when no session runs. Otherwise stop_all_sessions below discards this scout, and the
    // next hint that needs one creates it with the new setting.
    if (scout_) scout_->set_hwaccel_setting(setting);
    if (!sessions_.empty()) {
        stop_all_sessions(false);
        start_all_sessions();
        // The new sessions have no target yet, so the last playhead state is applied again.
        update_playback(last_center_index_, last_playing_);
    }
    emit hwaccel_status_changed();
}

std::pair<bool, std::string> PreviewDecodeEngine::get_hwaccel_status() const {
    const auto session = this->session(focus_file_idx_);
    if (!session || !session->hwaccel_active()) return {false, ""};
    return {true, session->hwaccel_device()};
}

// --- sessions ------------------------------------------------------------------------------------

std::shared_ptr<DecodeSession> PreviewDecodeEngine::session(int file_idx) const {
    auto it = sessions_.find(file_idx);
    return it == sessions_.end() ? nullptr : it->second.session;
}

// Returns a copy of the keys, which lets stop_all_sessions erase entries while it walks through
// them.
std::vector<int> PreviewDecodeEngine::session_indices() const {
    std::vector<int> indices;
    for (const auto& [idx, entry] : sessions_) indices.push_back(idx);
    return indices;
}

void PreviewDecodeEngine::start_all_sessions() {
    if (!task_manager_) return;
    for (const auto& [idx, params] : records_) start_session_for_file(idx);
}

// Does nothing if the file already has a session, no task manager is set, or the record is missing
// or has no frame times. Callers can therefore run it over all records repeatedly.
void PreviewDecodeEngine::start_session_for_file(int file_idx) {
    if (sessions_.count(file_idx) || !task_manager_) return;
    auto record = records_.find(file_idx);
    if (record == records_.end() || record->second->frame_times.empty()) return;
    auto session = std::make_shared<DecodeSession>(record->second, cache_, hwaccel_setting_,
                                                   callbacks(record->second->container->path));
    // Set before the task is submitted, so the session's loop starts with the current window size.
    session->set_paused_look_ahead(paused_look_ahead_);
    sessions_[file_idx].session = session;
    // One thread per record for the sessions, one more so the scout never waits behind them.
    task_manager_->set_pool_size(VIDEO_POOL, std::max<int>(1, static_cast<int>(records_.size())) + 1);
    SubmitOptions options;
    options.pool_name = VIDEO_POOL;
    options.priority = TaskPriority::NORMAL;
    // The task callbacks can fire after the engine is destroyed; the QPointer is null by then and
    // they do nothing. The session they capture serves as the identity on_session_ended compares.
    QPointer<PreviewDecodeEngine> self(this);
    options.result_callback = [self, file_idx, session](const QVariant&) {
        if (self) self->on_session_ended(file_idx, session, {});
    };
    options.error_callback = [self, file_idx, session](const QVariant& error) {
        if (self) self->on_session_ended(file_idx, session, error);
    };
    // The task body owns a reference to the session, so the session outlives its removal from
    // sessions_ until run() has returned.
    sessions_[file_idx].task = task_manager_->submit(
        cancellable_task([session](const CancelChecker& is_cancelled) { session->run(is_cancelled); }),
        std::move(options));
}

// Every session is told to stop before the first wait begins, so they wind down side by side. The
// pointers are collected first because stop_session_for_file erases the entries. Each wait has its
// own timeout, so three stuck sessions can hold the caller for about 6 seconds. The scout is not
// waited for.
void PreviewDecodeEngine::stop_all_sessions(bool wait_for_running) {
    std::vector<std::shared_ptr<DecodeSession>> stopped;
    for (int idx : session_indices()) {
        if (auto s = session(idx)) stopped.push_back(s);
        stop_session_for_file(idx);
    }
    stop_scout();
    if (!wait_for_running) return;
    for (const auto& s : stopped) {
        if (!s->wait_finished(SESSION_JOIN_TIMEOUT_MS))
            logger().warning("Decode session of %s did not stop in time", s->params().container->path.c_str());
    }
}

void PreviewDecodeEngine::stop_session_for_file(int file_idx) {
    auto it = sessions_.find(file_idx);
    if (it == sessions_.end()) return;
    // The entry leaves the map before the session is stopped, so the end callback of this session
    // finds no match and changes nothing.
    SessionEntry entry = std::move(it->second);
    sessions_.erase(it);
    if (entry.session) entry.session->stop();
    if (entry.task) {
        // An exception from cancel() is swallowed so that the remaining sessions are still
        // stopped, also when the destructor is the caller.
        try {
            entry.task->cancel();
        } catch (...) {}
    }
}

void PreviewDecodeEngine::on_session_ended(int file_idx, const std::shared_ptr<DecodeSession>& session,
                                           const QVariant& error) {
    auto it = sessions_.find(file_idx);
    // After a restart, file 0 may already have session B when the callback of the stopped session
    // A arrives. Comparing the pointers keeps A from erasing B's entry.
    if (it == sessions_.end() || it->second.session != session) return;
    // An ended session is not restarted here; its file stays without one until the next
    // start_all_sessions.
    sessions_.erase(it);
    // The result callback passes an invalid QVariant, so a normal end logs nothing.
    if (error.isValid())
        logger().warning("Video preview of %s stopped: %s", session->params().container->path.c_str(),
                         error.toString().toUtf8().constData());
}

// --- playback ------------------------------------------------------------------------------------

bool PreviewDecodeEngine::has_join_files() const { return join_model_ && join_model_->file_count() > 0; }

std::pair<int, std::int64_t> PreviewDecodeEngine::map_global(std::int64_t global_frame) const {
    if (has_join_files()) return join_model_->global_frame_to_local(global_frame);
    return {0, global_frame};
}

// With focus file 1 and a file 0 of 100 frames, file 0 gets target 99, file 2 gets 0, and file 1
// gets the local frame of the playhead. A file without a record gets 0.
std::int64_t PreviewDecodeEngine::compute_local_target(int file_idx, std::int64_t global_frame, int focus_idx) const {
    if (file_idx == focus_idx)
        return join_model_ ? join_model_->global_frame_to_local(global_frame).second : global_frame;
    auto it = records_.find(file_idx);
    if (it == records_.end()) return 0;
    if (file_idx < focus_idx) return std::max<std::int64_t>(0, it->second->frame_count() - 1);
    return 0;
}

void PreviewDecodeEngine::set_paused_look_ahead(std::int64_t frames) {
    frames = std::clamp<std::int64_t>(frames, 0, DecodeSession::LOOK_AHEAD);
    if (frames == paused_look_ahead_) return;
    const bool grows = frames > paused_look_ahead_;
    paused_look_ahead_ = frames;
    for (const auto& [idx, entry] : sessions_) entry.session->set_paused_look_ahead(frames);
    // Only a larger window while paused leaves frames to decode, so only then is the last target
    // sent again. During playback the paused size is not in use.
    if (grows && !last_playing_ && !sessions_.empty()) update_playback(last_center_index_, false);
}

void PreviewDecodeEngine::update_playback(std::int64_t center_index, bool playing) {
    const std::int64_t global_frame = center_index;
    last_center_index_ = global_frame;
    last_playing_ = playing;
    const int focus = has_join_files() ? join_model_->global_frame_to_local(global_frame).first : 0;
    focus_file_idx_ = focus;
    // Must run before the loop below, which moves the session's centre: the jump is measured
    // against the centre of the previous update. It also needs focus_file_idx_ set already,
    // because hint_prefetch uses it to keep the focus session out of prefetching.
    maybe_backfill_on_seek(focus, global_frame);
    // The files beside the focus file keep their whole windows decoded (the frames across each of
    // its boundaries); the files further away only their target frame.
    for (const auto& [idx, entry] : sessions_)
        entry.session->update_playback(compute_local_target(idx, global_frame, focus), playing,
                                       idx >= focus - 1 && idx <= focus + 1);
}

// --- prefetch ------------------------------------------------------------------------------------

void PreviewDecodeEngine::hint_prefetch(std::int64_t global_frame_index) {
    if (!task_manager_) return;
    const auto [file_idx, local] = map_global(global_frame_index);
    // An idle session of another file decodes again what its window lost, even when the hinted
    // frame itself is still held.
    if (try_use_idle_decoder_for_prefetch(file_idx, local)) return;
    // A frame that is already cached needs no scout.
    if (cache_->imageForIndex(global_frame_index)) return;
    if (!scout_) {
        std::weak_ptr<Link> link = link_;
        scout_ = std::make_shared<PrefetchScout>(cache_, hwaccel_setting_, [link](const std::string& message) {
            if (auto l = link.lock()) l->with_engine([&](PreviewDecodeEngine& e) { e.emit_decode_warning(message); });
        });
    }
    auto record = records_.find(file_idx);
    // The record may be missing, in which case the hint carries null parameters. The generation
    // ties the hint to the cache contents of this moment.
    PrefetchHint hint{global_frame_index, file_idx, local, record == records_.end() ? nullptr : record->second,
                      cache_->generation()};
    if (scout_->hint(std::move(hint))) start_scout_task();
}

bool PreviewDecodeEngine::try_use_idle_decoder_for_prefetch(int target_file_idx, std::int64_t local_frame) {
    // The focus session follows the playhead and must not be pulled away by a hint.
    if (target_file_idx == focus_file_idx_) return false;
    const auto session = this->session(target_file_idx);
    if (!session) return false;
    const auto center = session->center_index();
    // A target further behind the centre than the threshold is left to the scout. A forward target
    // is accepted at any distance, and so is any target when the session has no centre yet.
    if (center && local_frame < *center - DecodeSession::BACKWARDS_SEEK_THRESHOLD) return false;
    // Passing true as playing gives the session its full look-ahead even while the preview is
    // paused. The engine's next update_playback returns it to its boundary frame.
    session->update_playback(local_frame, true);
    return true;
}

void PreviewDecodeEngine::maybe_backfill_on_seek(int focus_file_idx, std::int64_t global_frame) {
    const auto session = this->session(focus_file_idx);
    if (!session) return;
    if (const auto center = session->center_index()) {
        const std::int64_t local =
            has_join_files() ? join_model_->global_frame_to_local(global_frame).second : global_frame;
        // Both limits are inclusive, so a move of exactly the threshold still counts as normal
        // playback. A session without a centre always goes on to the hint.
        if (local >= *center - DecodeSession::BACKWARDS_SEEK_THRESHOLD &&
            local <= *center + DecodeSession::FORWARD_SEEK_THRESHOLD)
            return;
    }
    // Aims half the look-behind window before the playhead, so frames preceding the jump target
    // get decoded too. Near the start of a joined file this position can fall into the file before
    // it; at the very start it is held at 0.
    hint_prefetch(std::max<std::int64_t>(0, global_frame - DecodeSession::LOOK_BEHIND / 2));
}

void PreviewDecodeEngine::start_scout_task() {
    // One scout task at a time: while a handle is set, a new hint waits in the scout until
    // on_scout_ended looks for it.
    if (!task_manager_ || !scout_ || scout_task_) return;
    auto scout = scout_;
    SubmitOptions options;
    options.pool_name = VIDEO_POOL;
    options.priority = TaskPriority::LOW;
    QPointer<PreviewDecodeEngine> self(this);
    // A callback from an earlier scout must not clear the task handle of the current one, hence
    // the comparison with the captured pointer.
    options.result_callback = [self, scout](const QVariant&) {
        if (self && self->scout_ == scout) self->on_scout_ended(false);
    };
    options.error_callback = [self, scout](const QVariant&) {
        if (self && self->scout_ == scout) self->on_scout_ended(true);
    };
    scout_task_ = task_manager_->submit(
        cancellable_task([scout](const CancelChecker& is_cancelled) { scout->run(is_cancelled); }), std::move(options));
}

void PreviewDecodeEngine::on_scout_ended(bool failed) {
    // Cleared first, because start_scout_task refuses to start while a handle is set.
    scout_task_.reset();
    // A task that failed left its hint unfinished: the scout goes back to idle and serves the next.
    if (failed && scout_) scout_->mark_idle();
    // Picks up a hint that arrived after the task had finished its work but before this callback
    // ran.
    if (scout_ && scout_->has_pending_hint()) start_scout_task();
}

void PreviewDecodeEngine::stop_scout() {
    if (scout_) {
        // An idle scout's decoder is closed on the video pool: ending its frame threads takes a
        // while, which the window must not wait for.
        // (The task closes the one input whichever copy of it runs.)
        auto input = std::make_shared<std::unique_ptr<VideoInput>>(scout_->stop());
        // Without a task manager there is no pool to close the input on, so it is destroyed on
        // this thread when the pointer goes out of scope.
        if (*input && task_manager_) {
            SubmitOptions options;
            options.pool_name = VIDEO_POOL;
            options.priority = TaskPriority::LOW;
            task_manager_->submit(Task([input] { input->reset(); }), std::move(options));
        }
    }
    if (scout_task_) {
        // A throwing cancel() must not keep the handle and the scout from being cleared below.
        try {
            scout_task_->cancel();
        } catch (...) {}
        scout_task_.reset();
    }
    // With scout_ null, the end callbacks of the cancelled task no longer match and are ignored.
    // The next hint that needs a scout creates a new one.
    scout_.reset();
}

}  // namespace vlr::models
