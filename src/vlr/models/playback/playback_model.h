// The preview's transport and master clock: the playhead on the global timeline of the joined
// files, play/pause and speed, and a precise single-shot timer whose ticks step the playhead frame
// by frame in step with a monotonic clock, catching up when late, jumping over cuts in skip-cuts
// mode, wrapping at the end of the A/B loop and stopping at the end of the media. It tells the
// video preview (PreviewDriver) and the audio preview (AudioPreviewDriver) where the playhead is,
// and answers the audio preview's question which project time is to be heard at an instant.
//
//     PlaybackModel playback(&project, &preview, &audio);   // mirrors position and loop into project
//     playback.set_join_model(project.join_model());
//     playback.set_media_container(project.media_container());  // frame index, paused polling
//     playback.play();                                            // ticks until paused or at the end
//
// The playhead, the loop and the playback mode live here; the position and the loop are mirrored
// into the project model, which saves them. The model keeps no media container: whenever it needs
// the current media it reads ProjectModel::media_container (the first joined file).
//
// Threads: everything runs on the GUI thread except get_playhead_at, which the audio producer calls.
// The fields it reads (playing flag, clock anchor, position, speed) are published as one consistent
// snapshot without a lock.
#pragma once

#include <QObject>
#include <QTimer>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "vlr/models/cuts/playback_mode.h"
#include "vlr/models/cuts/video_timeline_mapper.h"
#include "vlr/models/playback/audio_preview_driver.h"
#include "vlr/models/playback/playback_clock.h"
#include "vlr/models/playback/preview_driver.h"
#include "vlr/models/timeline/playback_source.h"

namespace splicora {
class MediaContainer;
}

namespace vlr::models {

class JoinModel;
class ProjectModel;

// The range of playback speeds the program offers; requested speeds are clamped into it.
inline constexpr double MIN_PLAYBACK_SPEED = 0.25;
inline constexpr double MAX_PLAYBACK_SPEED = 8.0;
inline constexpr double DEFAULT_TARGET_FPS = 30.0;
inline constexpr int PAUSED_POLL_INTERVAL_MS = 100;
// A step of one frame in media without indexed video frames, seconds.
inline constexpr double FRAME_STEP_WITHOUT_VIDEO = 0.03333333333333333;

// Units of a relative seek; any other text moves by seconds.
inline constexpr char SEEK_UNIT_FRAMES[] = "frames";
inline constexpr char SEEK_UNIT_SECONDS[] = "seconds";
inline constexpr char SEEK_UNIT_GOPS[] = "gops";
inline constexpr char SEEK_UNIT_KEYFRAMES[] = "keyframes";

class PlaybackModel : public PlaybackSource, public PlaybackClock {
    Q_OBJECT

public:
    // `project_model` must outlive the model. `preview` and `audio` may be null: every call into an
    // absent one is skipped. `clock` is the monotonic clock shared with the audio preview (the
    // process's steady clock when empty).
    PlaybackModel(ProjectModel* project_model, PreviewDriver* preview, AudioPreviewDriver* audio,
                  QObject* parent = nullptr, MonotonicClock clock = {});
    ~PlaybackModel() override;

    // --- state, speed and clock ---

    // Clamped to MIN_PLAYBACK_SPEED .. MAX_PLAYBACK_SPEED; a value that is not a number is ignored.
    // A real change re-anchors the clock while playing, tells the audio preview and emits
    // playback_speed_changed.
    void set_playback_speed(double speed);
    bool is_playing() const { return playing_; }
    double playback_speed() const { return speed_; }
    double get_playback_position() const override { return position_; }
    // Stores the position: no signal, no seek, the clock anchor unchanged (restore only).
    void set_playback_position(double position);
    double target_fps() const { return target_fps_; }
    int dropped_frame_count() const { return 0; }
    double get_playhead_at(double wallclock_time) const override;

    // --- transport ---

    // True only when playback started (it was paused and the project has media).
    bool play();
    // True only when it was playing.
    bool pause();
    void toggle_playback();

    // --- frame index, join list and media binding ---

    // Follows the join list's file changes; the current file becomes 0. The frame index is rebuilt
    // by the next media binding or file change.
    void set_join_model(JoinModel* join_model);
    // Rebuilds the frame index from the join list (this container standing in when no joined file
    // has video), takes over the project's saved playhead and loop, and starts the 100 ms paused
    // poll. Without a container, or for one without video, the frame index is emptied and the timer
    // stopped; an audio-only container still takes over the saved playhead and loop.
    void set_media_container(const std::shared_ptr<splicora::MediaContainer>& container);
    // The same with the frame index made beforehand by frame_index_of (on another thread): it is
    // taken as it is.
    void set_media_container(const std::shared_ptr<splicora::MediaContainer>& container, JoinedFrames frame_index);
    // The frame index of the joined files `entries` (`fallback` standing in when none of them has
    // video): what set_media_container makes; callable from any thread.
    static JoinedFrames frame_index_of(const std::vector<std::shared_ptr<const JoinFileEntry>>& entries,
                                       const splicora::MediaContainer& fallback);
    // With the index handed in by the owner (set_media_container with an index, after every media
    // change), a change of the join list's files no longer rebuilds it here.
    void set_frame_index_handed_in(bool handed_in) { frame_index_handed_in_ = handed_in; }

    // --- seeking and playback mode ---

    // Absolute seek (negative times become 0): leaves a cut in skip-cuts mode, clears a loop the
    // target lies outside of, tells both previews, always emits playback_position_changed.
    void seek_to_time(double time_value);
    // Moves by `amount` units ("frames", "seconds", "gops", "keyframes"; anything else is seconds)
    // back (direction -1) or forward (1), within 0 .. total duration. Nothing when amount <= 0 or
    // the project has no media.
    void seek_relative(double amount, const std::string& unit, int direction);
    void set_playback_mode(PlaybackMode mode);
    PlaybackMode get_playback_mode() const { return mode_; }

    // --- loop ---

    void set_loop_enabled(bool enabled);
    // An absent bound removes the range (and switches the loop off). Otherwise the bounds are
    // ordered and, when the media has a length, clamped into it.
    void set_loop_range(std::optional<double> start, std::optional<double> end);
    LoopRange get_loop_range() const override { return loop_range_; }
    bool is_loop_enabled() const override { return loop_enabled_; }
    void clear_loop();

    // --- the timer ---

    // The handler of the single-shot timer: a paused poll or one playing tick. Public so that a host
    // (or a test with its own clock) can drive the ticks itself.
    void tick_playback();
    // The timer that drives tick_playback (its interval is the one last scheduled).
    const QTimer& play_timer() const { return *play_timer_; }

    // --- frame index lookups (global frame indices) ---

    std::int64_t frame_count() const { return static_cast<std::int64_t>(frame_times_.size()); }
    // The nearest frame (ties to the earlier one), clamped to the frames; 0 without frames.
    std::int64_t index_at_time(double t) const;
    // The time of a frame, the index clamped to the frames; 0.0 without frames.
    double time_for_index(double index) const;
    const std::vector<double>& frame_times() const { return frame_times_; }
    const std::vector<std::int64_t>& gop_indices() const { return gop_indices_; }
    const std::vector<std::int64_t>& keyframe_indices() const { return keyframe_indices_; }
    // The joined total with two files or more, else the first file's duration; 0.0 without media.
    double total_duration() const;
    int current_file_index() const { return current_file_index_; }

    // The end of the cut holding `position` (start <= position < end), or none.
    std::optional<double> find_cut_end(double position) const;
    // The first cut starting strictly after `position`, or none.
    std::optional<std::pair<double, double>> find_next_cut(double position) const;

signals:
    void playback_state_changed();
    void playback_speed_changed();
    void frame_tick();
    void playback_mode_changed(vlr::models::PlaybackMode mode);

private:
    struct ClockSnapshot {
        bool playing;
        double start_time;
        double start_position;
        double position;
        double speed;
    };

    double now() const { return clock_(); }
    void publish_clock();
    ClockSnapshot read_clock() const;
    void set_anchor(double start_time, double start_position);
    void set_position(double position);

    void register_with_project();
    void set_playing(bool value);
    void schedule_next_frame();
    void schedule_next_frame_paused();
    bool has_video_frames() const;
    void update_preview(std::int64_t center, bool playing);
    void hint_preview(std::int64_t frame);

    void on_join_files_changed();
    void rebuild_frame_index(const splicora::MediaContainer& fallback);
    void adopt_frame_index(JoinedFrames frames);
    void bind_media(const std::shared_ptr<splicora::MediaContainer>& container, std::optional<JoinedFrames> frames);
    double calculate_fps() const;
    void check_file_boundary_prefetch(double target_time);
    void check_file_boundary(double position);
    // The project's global cut list, fetched again after every change of the cuts or the files.
    const std::vector<std::pair<double, double>>& cuts() const;

    ProjectModel* project_model_;
    PreviewDriver* preview_;
    AudioPreviewDriver* audio_;
    MonotonicClock clock_;

    JoinModel* join_model_ = nullptr;
    bool frame_index_handed_in_ = false;
    QMetaObject::Connection join_connection_;
    int current_file_index_ = 0;
    bool playing_ = false;
    double speed_ = 1.0;
    double position_ = 0.0;
    bool loop_enabled_ = false;
    LoopRange loop_range_;
    PlaybackMode mode_ = PlaybackMode::PLAY_ALL;
    QTimer* play_timer_;
    double start_time_ = 0.0;
    double start_position_ = 0.0;
    double target_fps_ = DEFAULT_TARGET_FPS;
    std::vector<double> frame_times_;
    std::vector<std::int64_t> gop_indices_;
    std::vector<std::int64_t> keyframe_indices_;
    mutable std::optional<std::vector<std::pair<double, double>>> cuts_cache_;

    // The clock fields as the audio producer reads them: a sequence counter (odd while the GUI
    // thread writes) around relaxed atomic copies.
    std::atomic<std::uint64_t> clock_seq_{0};
    std::atomic<bool> clock_playing_{false};
    std::atomic<double> clock_start_time_{0.0};
    std::atomic<double> clock_start_position_{0.0};
    std::atomic<double> clock_position_{0.0};
    std::atomic<double> clock_speed_{1.0};
};

}  // namespace vlr::models
