/*
 * Keeps the playhead and moves it one timer tick at a time, comparing where it stands with where
 * the clock anchor (a clock reading paired with a project time) says it should be. Each playing
 * tick picks a target frame or time, passes it through the cut, loop and end-of-media checks in
 * that order, stores it, informs the preview and the project, and arms the timer again. Jumps
 * re-anchor the clock, because drift is measured from the anchor. Changes to the clock fields must
 * be followed by publish_clock, since the audio thread sees only the published copies.
 */
#include "vlr/models/playback/playback_model.h"

#include <algorithm>
#include <cmath>

#include "splicora/splicora.h"
#include "vlr/models/cuts/cuts_model.h"
#include "vlr/models/cuts/join_model.h"
#include "vlr/models/cuts/video_timeline_mapper.h"
#include "vlr/models/project/loop_rules.h"
#include "vlr/models/project/project_model.h"

namespace vlr::models {

namespace {

// Lateness of exactly two frames is still played frame by frame; only more than two starts
// skipping.
constexpr double CATCH_UP_THRESHOLD_FRAMES = 2.0;
// This counts the frames left out, so one tick advances by at most six.
constexpr double MAX_FRAMES_TO_SKIP = 5.0;
// Frames ahead of a cut or a file boundary at which the frame behind it is prefetched.
constexpr std::int64_t PREFETCH_WINDOW_FRAMES = 30;
// Half a millisecond truncates to 0 ms in to_milliseconds, so a late tick runs as soon as the
// event loop is free.
constexpr double MIN_INTERVAL = 0.0005;
// These bounds keep the frame duration 1 / target_fps_ between 1/300 s and 10 s.
constexpr double MIN_FPS = 0.1;
constexpr double MAX_FPS = 300.0;
// A stretch longer than this many frame durations without a frame is a gap in the video.
constexpr double VIDEO_GAP_FRAMES = 1.5;

bool has_video(const splicora::MediaContainer* container) {
    return container != nullptr && container->video_stream != nullptr;
}

// Interval in whole milliseconds, truncated toward zero.
int to_milliseconds(double seconds) {
    // The lost fraction, such as 33.3 ms becoming 33, does not add up, because the next interval
    // is computed from the measured drift.
    const double ms = std::trunc(seconds * 1000.0);
    // Written as a negated comparison so that NaN also ends up as 0.
    if (!(ms >= 0.0)) return 0;
    return ms > 2147483647.0 ? 2147483647 : static_cast<int>(ms);
}

// Index of `current` moved `n` steps over the ascending positions `marks` (group or keyframe
// starts): back from inside a group lands on that group's start first.
std::int64_t step_over_marks(const std::vector<std::int64_t>& marks, std::int64_t current, std::int64_t n,
                             int direction) {
    // The entry before the upper bound is the last mark at or before `current`; a position ahead
    // of the first mark counts as group 0. `marks` must not be empty, which mark_step checks.
    const auto upper = std::upper_bound(marks.begin(), marks.end(), current);
    std::int64_t pos = std::max<std::int64_t>(0, (upper - marks.begin()) - 1);
    std::int64_t target = 0;
    if (direction == -1) {
        // With marks 0, 30, 60 and one step back, 45 goes to 30, as returning to the group's own
        // start uses up the first step, while 30 goes to 0.
        const bool on_mark = marks[static_cast<std::size_t>(pos)] == current;
        target = on_mark ? pos - n : pos - (n - 1);
    } else {
        target = pos + n;
    }
    // Steps beyond either end stop at the first or last mark.
    target = std::clamp<std::int64_t>(target, 0, static_cast<std::int64_t>(marks.size()) - 1);
    return marks[static_cast<std::size_t>(target)];
}

std::int64_t truncate_amount(double amount) {
    const double t = std::trunc(amount);
    // The cap keeps the cast defined for huge or infinite amounts and leaves room below the 64-bit
    // limit for a frame index to be added.
    if (!(t < 9.0e18)) return static_cast<std::int64_t>(9.0e18);
    return static_cast<std::int64_t>(t);
}

}  // namespace

PlaybackModel::PlaybackModel(ProjectModel* project_model, PreviewDriver* preview, AudioPreviewDriver* audio,
                             QObject* parent, MonotonicClock clock)
    : PlaybackSource(parent),
      project_model_(project_model),
      preview_(preview),
      audio_(audio),
      clock_(clock ? std::move(clock) : default_monotonic_clock()),
      play_timer_(new QTimer(this)) {
    // Qt's default coarse timer may be off by about 5 percent, too much for frame pacing.
    play_timer_->setTimerType(Qt::PreciseTimer);
    // Each tick arms the next one itself, because the interval changes with the drift.
    play_timer_->setSingleShot(true);
    connect(play_timer_, &QTimer::timeout, this, &PlaybackModel::tick_playback);
    publish_clock();
    register_with_project();
}

PlaybackModel::~PlaybackModel() = default;

// --- clock ---

void PlaybackModel::publish_clock() {
    // A relaxed load is enough here, since the GUI thread is the counter's only writer.
    const std::uint64_t seq = clock_seq_.load(std::memory_order_relaxed);
    clock_seq_.store(seq + 1, std::memory_order_relaxed);
    // The fence ties the odd counter to the field stores after it: a reader that picks up a new
    // field value will also find the counter changed and try again.
    std::atomic_thread_fence(std::memory_order_release);
    clock_playing_.store(playing_, std::memory_order_relaxed);
    clock_start_time_.store(start_time_, std::memory_order_relaxed);
    clock_start_position_.store(start_position_, std::memory_order_relaxed);
    clock_position_.store(position_, std::memory_order_relaxed);
    clock_speed_.store(speed_, std::memory_order_relaxed);
    // Back to an even value; the release makes the fields visible to a reader that loads this
    // value.
    clock_seq_.store(seq + 2, std::memory_order_release);
}

// Lock-free read that repeats until no write overlapped it. The writer never waits for readers,
// and a reader spins only for the few stores of publish_clock.
PlaybackModel::ClockSnapshot PlaybackModel::read_clock() const {
    for (;;) {
        const std::uint64_t before = clock_seq_.load(std::memory_order_acquire);
        if (before & 1u) continue;
        ClockSnapshot s{clock_playing_.load(std::memory_order_relaxed),
                        clock_start_time_.load(std::memory_order_relaxed),
                        clock_start_position_.load(std::memory_order_relaxed),
                        clock_position_.load(std::memory_order_relaxed), clock_speed_.load(std::memory_order_relaxed)};
        // Keeps the field loads ahead of the second counter load; otherwise a snapshot mixing old
        // and new fields could pass the check.
        std::atomic_thread_fence(std::memory_order_acquire);
        if (clock_seq_.load(std::memory_order_relaxed) == before) return s;
    }
}

void PlaybackModel::set_anchor(double start_time, double start_position) {
    start_time_ = start_time;
    start_position_ = start_position;
    publish_clock();
}

void PlaybackModel::set_position(double position) {
    position_ = position;
    publish_clock();
}

double PlaybackModel::get_playhead_at(double wallclock_time) const {
    const ClockSnapshot s = read_clock();
    // Anchored at clock 100 with position 10 and speed 2, instant 103 gives 16. The line is not
    // bounded by cuts, loop or end of media; those take effect when the tick re-anchors or pauses.
    if (s.playing) return s.start_position + (wallclock_time - s.start_time) * s.speed;
    // While paused the position belongs to the present moment, so an instant 0.2 s ahead at speed
    // 1 gives the position plus 0.2.
    return s.position + (wallclock_time - now()) * s.speed;
}

void PlaybackModel::set_playback_speed(double speed) {
    if (std::isnan(speed)) return;
    speed = std::clamp(speed, MIN_PLAYBACK_SPEED, MAX_PLAYBACK_SPEED);
    if (speed == speed_) return;
    speed_ = speed;
    if (playing_) {
        // The anchor moves along with the speed. Otherwise the new speed would apply to all the
        // time since the old anchor: after 10 s at speed 1, switching to 2 would put the expected
        // position 10 s ahead.
        start_time_ = now();
        start_position_ = position_;
    }
    publish_clock();
    if (audio_) audio_->on_playback_speed_changed(speed, position_);
    emit playback_speed_changed();
}

void PlaybackModel::set_playback_position(double position) { set_position(position); }

void PlaybackModel::register_with_project() {
    // Only the signal carries the position into the project; set_position alone does not reach it.
    connect(this, &PlaybackSource::playback_position_changed, project_model_, &ProjectModel::set_playback_position);
    connect(this, &PlaybackSource::loop_range_changed, project_model_, [this](const LoopRange& range) {
        if (range) {
            project_model_->set_loop_range(range->first, range->second);
        } else {
            project_model_->set_loop_range(std::nullopt, std::nullopt);
        }
    });
    connect(this, &PlaybackSource::loop_enabled_changed, project_model_,
            [this](bool enabled) { project_model_->set_loop_enabled(enabled); });
    // The global cut list changes with the cuts and with the files' offsets.
    connect(project_model_->cuts_model(), &CutsModel::cuts_changed, this, [this] { cuts_cache_.reset(); });
    connect(project_model_->join_model(), &JoinModel::files_changed, this, [this] { cuts_cache_.reset(); });
}

// --- transport ---

bool PlaybackModel::play() {
    if (playing_) return false;
    if (!project_model_->media_container()) return false;
    set_playing(true);
    return true;
}

bool PlaybackModel::pause() {
    if (!playing_) return false;
    set_playing(false);
    return true;
}

void PlaybackModel::toggle_playback() {
    if (playing_) {
        pause();
    } else {
        play();
    }
}

void PlaybackModel::set_playing(bool value) {
    if (value == playing_) return;
    playing_ = value;
    if (value) {
        // The anchor is renewed before publishing, because the playing flag switches readers to
        // the anchor formula and an old anchor would count the paused time as played.
        start_time_ = now();
        start_position_ = position_;
        publish_clock();
        target_fps_ = calculate_fps();
        if (has_video_frames()) update_preview(index_at_time(start_position_), true);
        schedule_next_frame();
    } else {
        publish_clock();
        // Restarting the timer replaces the pending playing tick with the slow poll.
        schedule_next_frame_paused();
    }
    // Comes after publishing, so a call back into get_playhead_at already sees the new state.
    if (audio_) audio_->on_play_state_changed(value);
    emit playback_state_changed();
}

bool PlaybackModel::has_video_frames() const {
    return has_video(project_model_->media_container().get()) && frame_count() > 0;
}

void PlaybackModel::update_preview(std::int64_t center, bool playing) {
    if (preview_) preview_->update_playback(center, playing);
}

void PlaybackModel::hint_preview(std::int64_t frame) {
    if (preview_) preview_->hint_prefetch(frame);
}

void PlaybackModel::tick_playback() {
    // The paused poll leaves the playhead alone; it only emits frame_tick and arms itself again.
    if (!playing_) {
        emit frame_tick();
        schedule_next_frame_paused();
        return;
    }
    const auto container = project_model_->media_container();
    if (!container) {
        pause();
        return;
    }
    const double elapsed = now() - start_time_;
    const double frame_duration = 1.0 / target_fps_;
    const double expected_position = start_position_ + elapsed * speed_;
    const double current = position_;
    double target = 0.0;

    // Time without video frames (a joined file without video, audio behind the last frame) is
    // stepped by time as far as the next frame, so it is played instead of jumped over.
    const auto next_frame = std::upper_bound(frame_times_.begin(), frame_times_.end(), current);
    // At 25 fps the limit is 0.06 s: the normal spacing of 0.04 s is no gap, while one missing
    // frame (0.08 s) is.
    const double gap_limit = VIDEO_GAP_FRAMES * frame_duration;
    const bool in_video_gap =
        frame_count() > 0 &&
        (next_frame == frame_times_.end() ? total_duration() - current > gap_limit : *next_frame - current > gap_limit);
    if (frame_count() > 0 && !in_video_gap) {
        const std::int64_t expected_index = index_at_time(expected_position);
        const std::int64_t current_index = index_at_time(current);
        const double frames_behind = static_cast<double>(expected_index - current_index);
        // On the last frame with no gap ahead there is nothing more to step to, so playback stops
        // on the current position and not at total_duration().
        if (current_index >= frame_count() - 1) {
            set_position(current);
            pause();
            emit playback_position_changed(current);
            return;
        }
        // Four frames behind at index 10: three are skipped and 14, the expected frame, comes
        // next. Twenty behind: the skip is capped at five, 16 comes next, and later ticks make up
        // the rest.
        if (frames_behind > CATCH_UP_THRESHOLD_FRAMES) {
            const double frames_to_skip = std::min(std::trunc(frames_behind) - 1.0, MAX_FRAMES_TO_SKIP);
            const std::int64_t next_index =
                std::min(current_index + static_cast<std::int64_t>(frames_to_skip) + 1, expected_index);
            target = time_for_index(static_cast<double>(next_index));
        } else {
            // Also taken when the tick came early; a tick moves at least one frame, and the timer
            // interval does the pacing.
            target = time_for_index(static_cast<double>(current_index + 1));
        }
        // Coming out of a gap between its frames: the frame ahead is the next one shown.
        if (frame_times_[static_cast<std::size_t>(current_index)] > current) target = std::min(target, *next_frame);
    } else {
        // The same catch-up rule in time units: at 0.04 s per frame, 0.22 s behind is 5.5 frames,
        // so four are skipped and the playhead moves 0.20 s.
        const double frames_behind = (expected_position - current) / frame_duration;
        if (frames_behind > CATCH_UP_THRESHOLD_FRAMES) {
            const double frames_to_skip = std::min(std::trunc(frames_behind) - 1.0, MAX_FRAMES_TO_SKIP);
            target = current + (frames_to_skip + 1.0) * frame_duration;
        } else {
            target = current + frame_duration;
        }
        // A time step must not run past the first frame after the gap, or that frame would not be
        // shown.
        if (next_frame != frame_times_.end()) target = std::min(target, *next_frame);
    }

    if (mode_ == PlaybackMode::SKIP_CUTS) {
        if (const auto upcoming = find_next_cut(target)) {
            const std::int64_t frames_until_cut = index_at_time(upcoming->first) - index_at_time(target);
            // Between 1 and 29 frames before the cut, the frame where playback resumes behind it
            // is requested on each tick.
            if (frames_until_cut > 0 && frames_until_cut < PREFETCH_WINDOW_FRAMES)
                hint_preview(index_at_time(upcoming->second));
        }
        if (const auto cut_end = find_cut_end(target)) {
            target = *cut_end;
            // Without the new anchor the jump would look like being far ahead of the clock, and
            // the drift correction would slow the following ticks.
            set_anchor(now(), target);
            if (audio_) audio_->seek(target);
        }
    }

    check_file_boundary_prefetch(target);

    if (loop_enabled_ && loop_range_) {
        const auto [loop_start, loop_end] = *loop_range_;
        // Tested after the cut jump, so a cut reaching over the loop's end still wraps: with a
        // loop 5 to 12 and a cut 9 to 15, target 9 becomes 15 and then 5.
        if (target >= loop_end) {
            target = loop_start;
            set_anchor(now(), loop_start);
            if (audio_) audio_->seek(loop_start);
        }
    }

    const double end = total_duration();
    // A duration of 0.0 means the length is unknown, and playback is not stopped here. The
    // position is set before pausing so that the paused state is published with the end position.
    if (end > 0.0 && target >= end) {
        set_position(end);
        pause();
        emit playback_position_changed(end);
        if (audio_) audio_->seek(end);
        return;
    }

    set_position(target);
    check_file_boundary(target);
    if (has_video(container.get()) && frame_count() > 0) update_preview(index_at_time(target), true);
    emit playback_position_changed(target);
    emit frame_tick();
    // Must follow set_position, because the interval is computed from the new position.
    schedule_next_frame();
}

void PlaybackModel::schedule_next_frame() {
    // A slot run by the tick's signals may have paused playback; the paused poll started then
    // stays in place.
    if (!playing_) return;
    const double frame_duration = 1.0 / target_fps_;
    const double elapsed = now() - start_time_;
    // Clock seconds the playhead's way from the anchor should have taken. The speed is clamped to
    // at least 0.25, so the division is sound.
    const double expected_elapsed = (position_ - start_position_) / speed_;
    const double drift = elapsed - expected_elapsed;
    // Speed enters only through the drift. At 25 fps and speed 2, a tick at 0.04 s moves the
    // playhead to 0.04, which was due at 0.02; the drift of 0.02 shortens the next interval to
    // 0.02 s.
    const double target_interval = frame_duration - drift;
    const double actual_interval = std::max(MIN_INTERVAL, std::min(target_interval, 2.0 * frame_duration));
    play_timer_->start(to_milliseconds(actual_interval));
}

void PlaybackModel::schedule_next_frame_paused() { play_timer_->start(PAUSED_POLL_INTERVAL_MS); }

// --- frame index ---

void PlaybackModel::set_join_model(JoinModel* join_model) {
    // Dropped first so that changes of the previous join list no longer rebuild the index.
    if (join_connection_) disconnect(join_connection_);
    join_connection_ = {};
    join_model_ = join_model;
    current_file_index_ = 0;
    cuts_cache_.reset();
    if (join_model_)
        join_connection_ = connect(join_model_, &JoinModel::files_changed, this, &PlaybackModel::on_join_files_changed);
}

void PlaybackModel::on_join_files_changed() {
    // Done ahead of the early returns, because moved file offsets shift the global cuts even when
    // the frame index is left alone.
    cuts_cache_.reset();
    if (frame_index_handed_in_) return;
    const auto container = project_model_->media_container();
    if (!has_video(container.get())) return;
    rebuild_frame_index(*container);
}

void PlaybackModel::rebuild_frame_index(const splicora::MediaContainer& fallback) {
    adopt_frame_index(frame_index_of(join_model_ ? join_model_->entries() : JoinEntryList{}, fallback));
}

JoinedFrames PlaybackModel::frame_index_of(const std::vector<std::shared_ptr<const JoinFileEntry>>& entries,
                                           const splicora::MediaContainer& fallback) {
    JoinedFrames frames;
    if (!entries.empty()) frames = joined_frames(entries);
    // Times, group starts and keyframes fall back separately, so joined files with times but no
    // group starts still take the fallback's groups. The function touches no member, which lets it
    // run on another thread.
    if (!frames.any_video) frames.times = fallback.video_frame_seconds;
    if (frames.gop_starts.empty())
        frames.gop_starts.assign(fallback.video_gop_indices.begin(), fallback.video_gop_indices.end());
    if (frames.keyframes.empty())
        frames.keyframes.assign(fallback.video_keyframe_indices.begin(), fallback.video_keyframe_indices.end());
    return frames;
}

void PlaybackModel::adopt_frame_index(JoinedFrames frames) {
    frame_times_ = std::move(frames.times);
    gop_indices_ = std::move(frames.gop_starts);
    keyframe_indices_ = std::move(frames.keyframes);
    // Derived from the new frame times, so it has to come after they are stored.
    target_fps_ = calculate_fps();
}

double PlaybackModel::calculate_fps() const {
    if (frame_times_.size() > 1) {
        const double start = frame_times_.front();
        const double end = frame_times_.back();
        if (end > start) {
            // Average over the intervals, one fewer than the frames: 101 frames spanning 4 s give
            // 25 fps. Gaps in the video lower it.
            const double fps = static_cast<double>(frame_times_.size() - 1) / (end - start);
            return std::min(std::max(fps, MIN_FPS), MAX_FPS);
        }
    }
    return DEFAULT_TARGET_FPS;
}

std::int64_t PlaybackModel::index_at_time(double t) const {
    if (frame_times_.empty()) return 0;
    // Finds the first frame at or after `t`, then compares it with the one before: for frames 0,
    // 0.04, 0.08 and t = 0.05 the candidates are 1 and 2, and 1 is nearer. The frame times must be
    // ascending.
    const auto it = std::lower_bound(frame_times_.begin(), frame_times_.end(), t);
    const std::int64_t idx = it - frame_times_.begin();
    if (idx <= 0) return 0;
    if (idx >= frame_count()) return frame_count() - 1;
    const double before = frame_times_[static_cast<std::size_t>(idx - 1)];
    const double after = frame_times_[static_cast<std::size_t>(idx)];
    return (t - before) <= (after - t) ? idx - 1 : idx;
}

double PlaybackModel::time_for_index(double index) const {
    if (frame_times_.empty()) return 0.0;
    const double last = static_cast<double>(frame_count() - 1);
    // NaN is replaced before clamping, since std::clamp would let it through and casting it to an
    // index is undefined.
    const double clamped = std::isnan(index) ? 0.0 : std::clamp(std::trunc(index), 0.0, last);
    return frame_times_[static_cast<std::size_t>(clamped)];
}

double PlaybackModel::total_duration() const {
    if (join_model_ && join_model_->file_count() > 1) return join_model_->total_duration().to_double();
    const auto container = project_model_->media_container();
    if (container && container->duration != 0) return container->duration.to_double();
    return 0.0;
}

void PlaybackModel::set_media_container(const std::shared_ptr<splicora::MediaContainer>& container) {
    bind_media(container, std::nullopt);
}

void PlaybackModel::set_media_container(const std::shared_ptr<splicora::MediaContainer>& container,
                                        JoinedFrames frame_index) {
    bind_media(container, std::move(frame_index));
}

void PlaybackModel::bind_media(const std::shared_ptr<splicora::MediaContainer>& container,
                               std::optional<JoinedFrames> frames) {
    // Media without video leaves no old frame index behind, so ticks then step by time alone.
    if (!has_video(container.get())) {
        frame_times_.clear();
        gop_indices_.clear();
        keyframe_indices_.clear();
        target_fps_ = DEFAULT_TARGET_FPS;
        play_timer_->stop();
        // Audio-only media still takes over the project's saved playhead and loop.
        if (!container) return;
    } else if (frames) {
        adopt_frame_index(std::move(*frames));
    } else {
        rebuild_frame_index(*container);
    }
    // Stored without a signal, so the restored value is not sent back to the project that supplied
    // it.
    set_playback_position(project_model_->get_playback_position());
    // Both saved values are read before either is applied, because applying the range can emit
    // signals whose handlers write to the project.
    const OptionalTimeRange saved_range = project_model_->get_loop_range();
    const bool saved_enabled = project_model_->is_loop_enabled();
    // The range is limited by total_duration(), which asks the join list and the project, not
    // `container`; those must already describe the new media.
    if (saved_range) set_loop_range(saved_range->first, saved_range->second);
    if (saved_enabled) set_loop_enabled(true);
    // For audio-only media the timer stays stopped until playback starts.
    if (has_video(container.get())) schedule_next_frame_paused();
}

// --- file boundaries ---

void PlaybackModel::check_file_boundary_prefetch(double target_time) {
    if (!join_model_ || join_model_->file_count() <= 1) return;
    if (frame_count() == 0) return;
    const int file = join_model_->global_to_local_time(target_time).first;
    if (file >= join_model_->file_count() - 1) return;
    const std::int64_t current_frame = index_at_time(target_time);
    // The number of frames in the files before `file + 1` serves as the global index of that
    // file's first frame.
    const std::int64_t next_start = join_model_->get_cumulative_frame_count(file + 1);
    // Counted to this file's last frame: with the next file starting at 100, frame 70 has 29 left
    // and hints, while 69 (30 left) and 99 (none left) do not.
    const std::int64_t frames_until_boundary = next_start - 1 - current_frame;
    if (frames_until_boundary <= 0 || frames_until_boundary >= PREFETCH_WINDOW_FRAMES) return;
    std::int64_t prefetch_target = next_start;
    // If the next file opens inside a cut, playback will land at the cut's end, so that frame is
    // the one worth loading.
    if (mode_ == PlaybackMode::SKIP_CUTS) {
        if (const JoinEntryPtr next = join_model_->get_file(file + 1)) {
            if (const auto cut_end = find_cut_end(next->cumulative_offset.to_double()))
                prefetch_target = index_at_time(*cut_end);
        }
    }
    hint_preview(prefetch_target);
}

void PlaybackModel::check_file_boundary(double position) {
    if (!join_model_ || join_model_->file_count() <= 1) return;
    const int file = join_model_->global_to_local_time(position).first;
    // The audio is moved only when the file changes, not on each tick.
    if (file == current_file_index_) return;
    current_file_index_ = file;
    if (audio_) audio_->seek(position);
}

// --- seeking and playback mode ---

void PlaybackModel::seek_to_time(double time_value) {
    if (std::isnan(time_value)) return;
    double target = std::max(0.0, time_value);
    if (mode_ == PlaybackMode::SKIP_CUTS) {
        // Applied before the loop test, so the loop is judged by where the playhead really lands.
        if (const auto cut_end = find_cut_end(target)) target = *cut_end;
    }
    if (loop_enabled_ && loop_range_) {
        const auto [loop_start, loop_end] = *loop_range_;
        // A target exactly on the loop's end keeps the loop; the next playing tick then wraps to
        // the start.
        if (target < loop_start || target > loop_end) clear_loop();
    }
    // Recorded here so that the next tick does not take the seek for a file crossing and seek the
    // audio again.
    if (join_model_ && join_model_->file_count() > 0)
        current_file_index_ = join_model_->global_to_local_time(target).first;
    // Position and anchor change together and are published once, so the audio thread cannot pair
    // the new position with the old anchor.
    position_ = target;
    if (playing_) {
        start_time_ = now();
        start_position_ = target;
    }
    publish_clock();
    if (audio_) audio_->seek(target);
    if (has_video_frames()) update_preview(index_at_time(target), playing_);
    emit playback_position_changed(target);
}

void PlaybackModel::seek_relative(double amount, const std::string& unit, int direction) {
    // The negated test rejects NaN as well as zero and negative amounts.
    if (!(amount > 0.0)) return;
    const auto container = project_model_->media_container();
    if (!container) return;
    const double current_time = position_;
    // Frames, groups and keyframes move in whole steps, so 2.7 counts as 2; seconds keep their
    // fraction.
    const std::int64_t n = truncate_amount(amount);
    const bool video = has_video(container.get());

    const auto frame_step = [&] {
        if (video && frame_count() > 0) {
            const std::int64_t target_index =
                std::clamp<std::int64_t>(index_at_time(current_time) + n * direction, 0, frame_count() - 1);
            return time_for_index(static_cast<double>(target_index));
        }
        return current_time + amount * FRAME_STEP_WITHOUT_VIDEO * direction;
    };
    const auto mark_step = [&](const std::vector<std::int64_t>& marks) {
        // Without group or keyframe marks the request turns into a step of as many frames.
        if (!video || marks.empty()) return frame_step();
        const std::int64_t target_index = step_over_marks(marks, index_at_time(current_time), n, direction);
        return time_for_index(static_cast<double>(target_index));
    };

    double target_time = 0.0;
    if (unit == SEEK_UNIT_FRAMES) {
        target_time = frame_step();
    } else if (unit == SEEK_UNIT_GOPS) {
        target_time = mark_step(gop_indices_);
    } else if (unit == SEEK_UNIT_KEYFRAMES) {
        target_time = mark_step(keyframe_indices_);
    } else {
        target_time = current_time + amount * direction;
    }
    target_time = std::max(0.0, std::min(target_time, total_duration()));
    seek_to_time(target_time);
}

void PlaybackModel::set_playback_mode(PlaybackMode mode) {
    if (mode == mode_) return;
    mode_ = mode;
    // Emitted before the seek below, so listeners know the mode by the time the position change
    // arrives.
    emit playback_mode_changed(mode);
    if (mode == PlaybackMode::SKIP_CUTS) {
        // A playhead already inside a cut leaves it at once, whether playing or paused.
        if (const auto cut_end = find_cut_end(position_)) seek_to_time(*cut_end);
    }
}

// --- loop and cuts ---

void PlaybackModel::set_loop_enabled(bool enabled) {
    apply_loop_enabled(loop_range_, loop_enabled_, enabled, [this](bool on) { emit loop_enabled_changed(on); });
}

void PlaybackModel::set_loop_range(std::optional<double> start, std::optional<double> end) {
    // The loop rules work directly on the two members and report changes through the callbacks,
    // which become this model's signals.
    apply_loop_range(
        loop_range_, loop_enabled_, start, end, total_duration(),
        [this](const LoopRange& range) { emit loop_range_changed(range); },
        [this](bool on) { emit loop_enabled_changed(on); });
}

void PlaybackModel::clear_loop() { set_loop_range(std::nullopt, std::nullopt); }

const std::vector<std::pair<double, double>>& PlaybackModel::cuts() const {
    // Fetched on first use after a reset. The returned reference lasts only until the cache is
    // next reset, so callers should not keep it.
    if (!cuts_cache_) cuts_cache_ = project_model_->cuts_model()->get_cuts();
    return *cuts_cache_;
}

std::optional<double> PlaybackModel::find_cut_end(double position) const {
    for (const auto& [start, end] : cuts()) {
        // The end is exclusive: for a cut 5 to 8, position 5 gives 8, but 8 itself is outside, so
        // a jump to a cut's end does not find the same cut again.
        if (start <= position && position < end) return end;
    }
    return std::nullopt;
}

std::optional<std::pair<double, double>> PlaybackModel::find_next_cut(double position) const {
    for (const auto& cut : cuts()) {
        // Takes the first match in list order, which is the nearest cut only while the list is
        // sorted by start.
        if (cut.first > position) return cut;
    }
    return std::nullopt;
}

}  // namespace vlr::models
