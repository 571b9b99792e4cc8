// The prefetch scout: a persistent decoder beside the decode sessions that decodes the frames
// around a hinted position (PREFETCH_BEHIND before to PREFETCH_AHEAD after) into the frame cache
// before the playhead jumps there. At most one hint waits; a hint is skipped when 80 % of its window
// is cached already. The scout keeps its input open across hints and reopens only for another file
// (or another record of the same file index). It opens no file found replaced since its record was
// made, and stores no picture once its file's status says so.
//
// Threads: hint, has_pending_hint, stop and set_hwaccel_setting on the GUI thread; run on the
// scout's task ("video" pool, low priority). The lock guards the waiting hint, the active flag and
// the setting, never decoding. A hint carries the immutable record of its file, taken on the GUI
// thread, so the task never reads the engine's state.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_set>

#include "vlr/core/workers.h"
#include "vlr/models/preview/decode_session.h"
#include "vlr/models/preview/frame_image_cache.h"
#include "vlr/models/preview/session_params.h"
#include "vlr/models/preview/video_input.h"

namespace vlr::models {

// One hinted global frame with its place in the join list.
struct PrefetchHint {
    std::int64_t global_frame_index = 0;
    int file_index = 0;
    std::int64_t local_frame = 0;
    // The file's record when it has one (none: the hint is dropped and the input closed).
    SessionParamsPtr params;
    // The frame cache's generation when the hint was given: frames for it are not stored once the
    // cache has been emptied since (none: the generation when the prefetch starts).
    std::optional<std::uint64_t> cache_generation;
};

class PrefetchScout {
public:
    static constexpr std::int64_t PREFETCH_BEHIND = 8;
    static constexpr std::int64_t PREFETCH_AHEAD = 30;
    // The most frames one hint stores.
    static constexpr std::int64_t MAX_STORED = PREFETCH_BEHIND + PREFETCH_AHEAD + 10;

    PrefetchScout(std::shared_ptr<FrameImageCache> cache, std::string hwaccel_setting = "off",
                  std::function<void(const std::string&)> on_decode_error = {});
    ~PrefetchScout();
    PrefetchScout(const PrefetchScout&) = delete;
    PrefetchScout& operator=(const PrefetchScout&) = delete;

    // --- GUI thread ---

    // Takes a hint; true when a task has to be started for it. While a prefetch runs, the waiting
    // hint is the greatest one since; otherwise the latest replaces any waiting one.
    bool hint(PrefetchHint hint);
    bool has_pending_hint() const;
    std::optional<std::int64_t> pending_hint() const;
    bool active() const;
    // Stops the scout. The input an idle scout holds open comes back to the caller (none while a
    // task runs, which closes it itself): closing it waits for its decoder's threads, so the caller
    // may close it on another thread.
    std::unique_ptr<VideoInput> stop();
    // Applies at the next open of a file.
    void set_hwaccel_setting(const std::string& setting);
    // After the task ended with an error: nothing prefetches any more.
    void mark_idle();

    // --- scout task ---

    // Serves every waiting hint, then returns; closes the input when stopped or cancelled.
    void run(const CancelChecker& is_cancelled = {});
    // Decodes one hint's window (public for tests of the window rules).
    void prefetch_around(const PrefetchHint& hint, const CancelChecker& is_cancelled = {});
    // The file index of the open input, -1 when none.
    int current_file_index() const { return current_file_idx_.load(); }
    // The local window [first, last] of a hint at `local` in a file of `frame_count` frames.
    static std::pair<std::int64_t, std::int64_t> window(std::int64_t local, std::int64_t frame_count);

private:
    bool ensure_input_for(const PrefetchHint& hint);
    void close_input();
    // The open input, taken out of the scout (which then has none).
    std::unique_ptr<VideoInput> release_input();
    void report(const std::string& message) const;

    const std::shared_ptr<FrameImageCache> cache_;
    const std::function<void(const std::string&)> on_decode_error_;

    mutable std::mutex lock_;
    std::optional<PrefetchHint> pending_hint_;
    bool active_ = false;
    std::string hwaccel_setting_;

    std::atomic<bool> running_{true};
    std::atomic<int> current_file_idx_{-1};
    std::unique_ptr<VideoInput> input_;
    SessionParamsPtr current_params_;
    std::unordered_set<std::int64_t> key_indices_set_;
};

}  // namespace vlr::models
