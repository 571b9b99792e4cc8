// One long-lived decode session of one file: its own FFmpeg input, decoding in a sliding window
// around a centre frame into the shared frame cache.
//
// The GUI thread moves the centre (update_playback); the session decides whether that needs a seek
// (more than BACKWARDS_SEEK_THRESHOLD frames back, more than FORWARD_SEEK_THRESHOLD ahead, or a frame
// from the centre to centre + LOOK_AHEAD that the decoder has gone past and the cache no longer
// holds) or whether sequential decoding goes on. The frames after the centre are looked at where the
// cache can hold them for the file under the playhead and for its two neighbours at once (else the
// centre only, as the windows would push each other out), and only when the caller asks for it. After a seek it stores frames from centre - LOOK_BEHIND on
// and pauses once it has stored a frame at the window's end or beyond; frames already cached are
// skipped. The window ends LOOK_AHEAD frames after the centre while playing, and fewer while paused
// when the owner says so (set_paused_look_ahead): a paused view shows one picture and steps from it,
// and each picture of a large view is megabytes. Local indexes are positions in this file; the cache
// is keyed by global indexes.
//
// On the way to a centre after a seek, the window's frames behind the centre are kept as decoded
// and converted only once the centre's own frame is in the cache, so the frame the playhead shows
// comes first; the cache ends up holding the same frames.
//
// Threads: run() on one "video" pool thread for the session's whole life; update_playback, stop and
// the status readers on the GUI thread. One lock guards the centre and the pending seek, held only
// for those two fields (and the wake-up flag). Idle rounds wait at most IDLE_WAIT, and a new centre,
// a seek or stop ends the wait at once. Callbacks run on the worker thread.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "splicora/splicora.h"
#include "vlr/core/workers.h"
#include "vlr/models/preview/frame_image_cache.h"
#include "vlr/models/preview/session_params.h"

namespace vlr::models {

class VideoInput;

// What a decoder tells its engine, on the decoder's thread.
struct DecoderCallbacks {
    // The hardware-decoding status is known (called once per session, active or not).
    std::function<void()> on_hwaccel_probed;
    // A one-line decode or conversion problem ("Video decode error: ..." / "Video frame error: ...").
    std::function<void(const std::string& message)> on_decode_error;
    // The file is no longer the one its record was made from (another file was put in its place):
    // the session ends without storing another picture of it. Called once per session.
    std::function<void()> on_source_changed;
};

inline constexpr char VIDEO_DECODE_ERROR[] = "Video decode error: ";
inline constexpr char VIDEO_FRAME_ERROR[] = "Video frame error: ";
inline constexpr char HWACCEL_ANNOUNCEMENT[] = "[Preview] Hardware decoding: ";

class DecodeSession {
public:
    static constexpr std::int64_t LOOK_BEHIND = 16;
    static constexpr std::int64_t LOOK_AHEAD = 24;
    // The window ahead of a paused centre that keeps the next steps forward, the frame strip's
    // pictures after the playhead at its usual width and the start of play decoded (0.13 s at 30
    // frames a second), for owners that trim it.
    static constexpr std::int64_t PAUSED_LOOK_AHEAD = 4;
    static constexpr std::int64_t BACKWARDS_SEEK_THRESHOLD = 10;
    static constexpr std::int64_t FORWARD_SEEK_THRESHOLD = 100;
    static constexpr std::int64_t SEEK_MARGIN = 4;
    static constexpr std::chrono::milliseconds IDLE_WAIT{25};

    DecodeSession(SessionParamsPtr params, std::shared_ptr<FrameImageCache> cache, std::string hwaccel_setting = "off",
                  DecoderCallbacks callbacks = {});
    ~DecodeSession();
    DecodeSession(const DecodeSession&) = delete;
    DecodeSession& operator=(const DecodeSession&) = delete;

    // --- GUI thread ---

    // Moves the centre to a local frame (clamped to the file) and asks for a seek when needed.
    // `whole_window`: the frames of the window ahead that the cache no longer holds are decoded
    // again (not only the centre's).
    void update_playback(std::int64_t center_index, bool playing, bool whole_window = true);
    // The first frame from the centre to the window's end that the cache does not hold (no effect
    // on the cache's recency); absent when it holds them all.
    std::optional<std::int64_t> first_missing_in_window(std::int64_t center) const;
    // The frames decoded ahead of the centre while paused, at most LOOK_AHEAD (LOOK_AHEAD until
    // set); takes effect at the next update_playback.
    void set_paused_look_ahead(std::int64_t frames);
    // The frames the window reaches ahead of the centre, as the last update set it.
    std::int64_t look_ahead() const { return look_ahead_.load(); }
    // Leaves the loop at its next check; returns at once.
    void stop();
    // Waits until run() has returned, when it has started; false when `timeout_ms` passed first.
    bool wait_finished(int timeout_ms) const;

    std::optional<std::int64_t> center_index() const;
    bool pending_seek() const;
    bool hwaccel_active() const { return hwaccel_active_.load(); }
    // How many times the loop has rested because it had nothing to decode (no centre, its window
    // complete, or the file ended); counted as it begins to rest.
    std::uint64_t rests() const { return rests_.load(); }
    std::string hwaccel_device() const;
    const SessionParams& params() const { return *params_; }
    // Whether the session ended because its file was replaced (on_source_changed).
    bool source_changed() const { return source_changed_.load(); }

    // --- worker thread ---

    // Opens the file, announces the hardware status and decodes until stopped or cancelled, or until
    // the file is found replaced (before it is opened, when reading it fails, and before each
    // picture is kept). Throws when the file cannot be opened (in software as well), has no video
    // stream, or was replaced ("<path> has changed since it was opened", after on_source_changed).
    void run(const CancelChecker& is_cancelled = {});
    // The local seek target of a pending seek (centre - SEEK_MARGIN, at least 0), clearing it.
    std::optional<std::int64_t> pull_pending_seek();
    // The last local index stored since the last seek.
    std::optional<std::int64_t> last_cached_index() const { return last_cached_index_; }

private:
    void decode_loop(const CancelChecker& is_cancelled);
    // Asks for a seek when the window around `center`, decoded already, lost a frame from the
    // cache (where the last update looked at the window); true when a seek is pending then.
    bool request_refill(std::int64_t center);
    void perform_seek(std::int64_t target_index);
    bool decode_next_frame(std::int64_t center, const CancelChecker& is_cancelled);
    // Converts and stores one frame; false when it could not be converted (reported) or the cache was
    // emptied since the session was made.
    bool store(const AVFrame* frame, std::int64_t local);
    // Stores the frames kept behind the centre, oldest first.
    void store_deferred();
    // Waits up to IDLE_WAIT, less when woken.
    void idle();
    void wake_locked();
    void report(const std::string& message) const;
    // Whether the file was replaced since its record was made, from its status alone or (`thorough`)
    // its fingerprint; the first time, ends the loop and tells on_source_changed.
    bool source_replaced(bool thorough);

    const SessionParamsPtr params_;
    const std::shared_ptr<FrameImageCache> cache_;
    const std::string hwaccel_setting_;
    const DecoderCallbacks callbacks_;
    const std::unordered_set<std::int64_t> key_indices_set_;
    // The cache's generation when the session was made: what the session decodes after the cache
    // is next emptied is not stored.
    const std::uint64_t cache_generation_;

    mutable std::mutex lock_;
    std::optional<std::int64_t> center_index_;
    bool pending_seek_ = false;
    // The missing frame that made the last seek for a hole in the window: a frame that does not come
    // back from decoding (damaged) must not make a seek at every update.
    std::optional<std::int64_t> refilled_hole_;
    bool woken_ = false;
    std::condition_variable wake_;

    std::atomic<bool> running_{true};
    // The local index of the last frame the decoder gave (-1 after a seek), once it is stored when it
    // is not behind the centre; read by update_playback.
    std::atomic<std::int64_t> last_decoded_local_{-1};
    std::atomic<bool> hwaccel_active_{false};
    std::atomic<std::uint64_t> rests_{0};
    std::atomic<bool> source_changed_{false};
    // Whether the last update looked at the whole window ahead (not only the centre).
    std::atomic<bool> window_checks_{false};
    std::atomic<std::int64_t> paused_look_ahead_{LOOK_AHEAD};
    // The window ahead of the centre: LOOK_AHEAD while playing, paused_look_ahead_ while paused.
    std::atomic<std::int64_t> look_ahead_{LOOK_AHEAD};
    std::string hwaccel_device_;  // written before on_hwaccel_probed, under state_mutex_

    // Worker-only state.
    std::unique_ptr<VideoInput> input_;
    bool sequence_open_ = false;
    std::optional<std::int64_t> last_cached_index_;
    // Frames of the window behind the centre, decoded but not yet converted (local index, frame).
    std::vector<std::pair<std::int64_t, splicora::FramePtr>> deferred_;

    // Whether run() has started and returned, for wait_finished.
    mutable std::mutex state_mutex_;
    mutable std::condition_variable state_changed_;
    bool started_ = false;
    bool finished_ = false;
};

}  // namespace vlr::models
