/*
 * Fills the frame cache around hinted positions from a decoder of its own. A hint is left under
 * the lock, the task's loop takes it out, and decoding then runs without the lock. For each hint
 * the loop makes sure the right file is open, seeks to the window's start and stores the frames
 * still absent from the cache. The active flag decides who owns the open input: the task while it
 * is set, otherwise whoever calls stop.
 */
#include "vlr/models/preview/prefetch_scout.h"

#include <algorithm>

#include "splicora/splicora.h"
#include "vlr/models/preview/decoded_frames.h"
#include "vlr/models/preview/hw_accel.h"
#include "vlr/models/preview/video_input.h"

namespace vlr::models {

namespace {

// FFmpeg marks a missing timestamp with a special integer; index_for_pts would take it for a real
// time, so it becomes an empty optional.
std::optional<std::int64_t> timestamp_or_none(std::int64_t ts) {
    return ts != AV_NOPTS_VALUE ? std::optional<std::int64_t>(ts) : std::nullopt;
}

}  // namespace

PrefetchScout::PrefetchScout(std::shared_ptr<FrameImageCache> cache, std::string hwaccel_setting,
                             std::function<void(const std::string&)> on_decode_error)
    : cache_(std::move(cache)),
      on_decode_error_(std::move(on_decode_error)),
      hwaccel_setting_(std::move(hwaccel_setting)) {}

PrefetchScout::~PrefetchScout() = default;

bool PrefetchScout::hint(PrefetchHint hint) {
    std::lock_guard lock(lock_);
    // The running task will collect the hint itself, so no new one is needed. With 120 waiting, a
    // hint for 90 is dropped and one for 150 takes its place.
    if (active_) {
        if (!pending_hint_ || hint.global_frame_index > pending_hint_->global_frame_index)
            pending_hint_ = std::move(hint);
        return false;
    }
    pending_hint_ = std::move(hint);
    return true;
}

bool PrefetchScout::has_pending_hint() const {
    std::lock_guard lock(lock_);
    return pending_hint_.has_value();
}

std::optional<std::int64_t> PrefetchScout::pending_hint() const {
    std::lock_guard lock(lock_);
    if (!pending_hint_) return std::nullopt;
    return pending_hint_->global_frame_index;
}

bool PrefetchScout::active() const {
    std::lock_guard lock(lock_);
    return active_;
}

std::unique_ptr<VideoInput> PrefetchScout::stop() {
    // Set before taking the lock, so a running task sees it at its next frame. Nothing sets it
    // back to true: a stopped scout serves no further hints.
    running_ = false;
    std::lock_guard lock(lock_);
    if (active_) return nullptr;
    return release_input();
}

void PrefetchScout::set_hwaccel_setting(const std::string& setting) {
    std::lock_guard lock(lock_);
    hwaccel_setting_ = setting;
}

void PrefetchScout::mark_idle() {
    std::lock_guard lock(lock_);
    active_ = false;
}

std::pair<std::int64_t, std::int64_t> PrefetchScout::window(std::int64_t local, std::int64_t frame_count) {
    // Clamps to the file: local 100 of 1000 frames gives [92, 130], local 3 of 20 frames gives [0,
    // 19].
    return {std::max<std::int64_t>(0, local - PREFETCH_BEHIND), std::min(frame_count - 1, local + PREFETCH_AHEAD)};
}

void PrefetchScout::report(const std::string& message) const {
    if (on_decode_error_) on_decode_error_(message);
}

void PrefetchScout::run(const CancelChecker& is_cancelled) {
    while (running_) {
        PrefetchHint target;
        {
            std::lock_guard lock(lock_);
            if (!pending_hint_) {
                // Cleared under the same lock that found no hint, so a hint arriving later sees an
                // idle scout and asks for a new task. The input stays open for that task.
                active_ = false;
                return;
            }
            target = std::move(*pending_hint_);
            pending_hint_.reset();
            active_ = true;
        }
        if (is_cancelled && is_cancelled()) break;
        prefetch_around(target, is_cancelled);
    }
    close_input();
}

void PrefetchScout::prefetch_around(const PrefetchHint& hint, const CancelChecker& is_cancelled) {
    if (!ensure_input_for(hint)) return;
    // The reference stays valid for the whole call, as the record is only released when the input
    // is closed.
    const SessionParams& p = *current_params_;
    if (p.frame_times.empty()) return;
    const auto [start, end] = window(hint.local_frame, p.frame_count());
    std::int64_t cached = 0;
    for (std::int64_t i = start; i <= end; ++i) {
        if (cache_->imageForIndex(i + p.frame_index_offset)) ++cached;
    }
    const std::int64_t total = end - start + 1;
    // Fixed before decoding starts, so that emptying the cache midway makes the later stores fail.
    const std::uint64_t generation = hint.cache_generation.value_or(cache_->generation());
    // A full window has 39 frames and its threshold is 31.2: with 32 cached the hint is skipped,
    // with 31 it is decoded.
    if (static_cast<double>(cached) >= static_cast<double>(total) * 0.8) return;
    if (!input_) return;
    if (!seek_to_frame(*input_, p, start, false)) return;
    try {
        std::int64_t decoded = 0;
        const DecodeErrorSink skipped = [this](const std::string& text) { report(VIDEO_DECODE_ERROR + text); };
        while (const AVFrame* frame = input_->next_frame(skipped)) {
            if ((is_cancelled && is_cancelled()) || !running_) break;
            // Another file put in its place: none of its pictures go in beside this one's.
            if (p.container->source_status_changed()) break;
            const std::int64_t i = index_for_pts(timestamp_or_none(frame->pts), timestamp_or_none(frame->pkt_dts),
                                                 p.frame_times, p.start_offset, p.time_base);
            // Drops frames without a usable timestamp and those decoded on the way from the seek
            // point to the window.
            if (i < 0 || i < start) continue;
            if (i > end) break;
            // The cache is keyed by the global index, while times and key frames use the local
            // one: local 12 in a file with offset 300 is stored as 312.
            const std::int64_t g = i + p.frame_index_offset;
            if (!cache_->imageForIndex(g)) {
                // A failure to store one frame is reported and skipped without being counted; an
                // error from decoding reaches the outer handler and ends this hint only.
                try {
                    if (!input_->store(*cache_, generation, frame, g, key_indices_set_.count(i) > 0))
                        break;  // the cache was emptied: the hint is stale
                } catch (const std::exception& e) {
                    report(VIDEO_FRAME_ERROR + std::string(e.what()));
                    continue;
                }
                ++decoded;
            }
            if (decoded >= MAX_STORED) break;
        }
    } catch (const std::exception& e) {
        report(VIDEO_DECODE_ERROR + std::string(e.what()));
    }
}

bool PrefetchScout::ensure_input_for(const PrefetchHint& hint) {
    // Compares the record by pointer, not by content, so a new record for the same file forces a
    // reopen. A hint without a record never matches an open input.
    if (input_ && current_file_idx_ == hint.file_index && current_params_ == hint.params) return true;
    close_input();
    if (!hint.params || !hint.params->container) return false;
    std::string setting;
    {
        // Copies the setting and lets go of the lock before the file is opened, so the GUI thread
        // does not wait for that.
        std::lock_guard lock(lock_);
        setting = hwaccel_setting_;
    }
    try {
        const splicora::MediaContainer& container = *hint.params->container;
        if (container.source_changed()) return false;
        const auto choice = create_hwaccel(setting, video_decoder_name(container));
        input_ = std::make_unique<VideoInput>(container.path, choice.first);
    } catch (...) {
        input_.reset();
        return false;
    }
    // Recorded only after the open succeeded; after a failure the index stays -1 and the next hint
    // tries again.
    current_file_idx_ = hint.file_index;
    current_params_ = hint.params;
    key_indices_set_ = {hint.params->key_indices.begin(), hint.params->key_indices.end()};
    return true;
}

void PrefetchScout::close_input() { release_input().reset(); }

// Only moves the pointer, so stop can call it under the lock without waiting for the decoder to
// shut down.
std::unique_ptr<VideoInput> PrefetchScout::release_input() {
    if (!input_) return nullptr;
    std::unique_ptr<VideoInput> input = std::move(input_);
    current_file_idx_ = -1;
    current_params_.reset();
    return input;
}

}  // namespace vlr::models
