/*
 * Fills a shared image cache with decoded video frames around a moving centre. One thread stays in
 * run(), while update_playback() and stop() steer it from outside through state guarded by lock_
 * and a wake-up signal. Each turn of the loop takes a pending seek first, rests when the
 * look-ahead is filled, and otherwise decodes one frame. Indices are local to the source here, and
 * frame_index_offset is added for cache lookups. state_mutex_ guards only what outsiders ask about
 * the run: started, finished and the device name.
 */
#include "vlr/models/preview/decode_session.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "splicora/splicora.h"
#include "vlr/models/preview/decoded_frames.h"
#include "vlr/models/preview/hw_accel.h"
#include "vlr/models/preview/video_input.h"

namespace vlr::models {

namespace {

// Marks the end of run() on every way out.
template <typename F>
struct ScopeExit {
    F fn;
    ~ScopeExit() { fn(); }
};
// Lets the type of the lambda be deduced from the braces; an aggregate has no implicit deduction
// guide in C++17.
template <typename F>
ScopeExit(F) -> ScopeExit<F>;

}  // namespace

// The set of key indices and the cache generation are read from the members, since the parameters
// have been moved from by then. This relies on params_ and cache_ being declared before them.
DecodeSession::DecodeSession(SessionParamsPtr params, std::shared_ptr<FrameImageCache> cache,
                             std::string hwaccel_setting, DecoderCallbacks callbacks)
    : params_(std::move(params)),
      cache_(std::move(cache)),
      hwaccel_setting_(std::move(hwaccel_setting)),
      callbacks_(std::move(callbacks)),
      key_indices_set_(params_->key_indices.begin(), params_->key_indices.end()),
      cache_generation_(cache_->generation()) {}

DecodeSession::~DecodeSession() = default;

// Takes effect at the next update_playback() with playing false; a value of -3 becomes 0.
void DecodeSession::set_paused_look_ahead(std::int64_t frames) {
    paused_look_ahead_ = std::clamp<std::int64_t>(frames, 0, LOOK_AHEAD);
}

// Looks for a missing frame before taking lock_, then decides between a seek, a plain move of the
// centre and no change. A short step back whose frame is cached leaves center_index_ where it was.
void DecodeSession::update_playback(std::int64_t center_index, bool playing, bool whole_window) {
    const std::int64_t total = params_->frame_count();
    if (total == 0) return;
    look_ahead_ = playing ? LOOK_AHEAD : paused_look_ahead_.load();
    const std::int64_t center = std::clamp<std::int64_t>(center_index, 0, total - 1);
    // With a cache smaller than three windows only the centre's own frame is checked.
    const bool check_window = whole_window && cache_->capacity() >= 3 * (LOOK_AHEAD + 1);
    window_checks_ = check_window;
    std::optional<std::int64_t> missing;
    if (check_window) {
        missing = first_missing_in_window(center);
    } else if (!cache_->imageForIndex(center + params_->frame_index_offset)) {
        missing = center;
    }
    std::lock_guard lock(lock_);
    // A seek not yet taken up just gets the new centre, so a quick run of updates costs one seek
    // to the last position.
    if (pending_seek_ || !center_index_) {
        center_index_ = center;
        pending_seek_ = true;
        wake_locked();
        return;
    }
    const std::int64_t current = *center_index_;
    // A hole is sought once per centre; moving the centre allows another try.
    if (center != current) refilled_hole_.reset();
    // A frame the decoder has already gone past and the cache no longer holds (evicted, or skipped
    // outside the window) would never come back from sequential decoding: seek for it.
    const bool passed = missing && *missing <= std::max(current, last_decoded_local_.load());
    // With the centre staying at 100, decoding done up to 110 and frame 105 missing, the first
    // update seeks and remembers 105, and the next one leaves it alone. A missing centre frame is
    // sought on every update.
    const bool passed_and_missing = passed && (*missing == center || missing != refilled_hole_);
    if (center < current - BACKWARDS_SEEK_THRESHOLD || center > current + FORWARD_SEEK_THRESHOLD ||
        passed_and_missing) {
        center_index_ = center;
        pending_seek_ = true;
        refilled_hole_ = passed_and_missing ? missing : std::nullopt;
        wake_locked();
    } else if (center > current) {
        center_index_ = center;
        wake_locked();
    } else if (missing && check_window && !passed) {
        // A hole ahead of the decoder: sequential decoding reaches it.
        wake_locked();
    }
}

// True tells the loop to go round again at once, false that it may rest.
bool DecodeSession::request_refill(std::int64_t center) {
    if (!window_checks_) return false;
    const std::optional<std::int64_t> missing = first_missing_in_window(center);
    if (!missing) return false;
    std::lock_guard lock(lock_);
    // The window was searched without the lock. If the centre has moved meanwhile, the result
    // belongs to an old window and the loop must look again.
    if (pending_seek_ || center_index_ != center) return true;
    // A frame that did not come back from the last refill (damaged) is not sought again.
    if (missing == refilled_hole_) return false;
    refilled_hole_ = missing;
    pending_seek_ = true;
    return true;
}

// Both ends are included and the end is cut to the last frame: centre 98 with a look-ahead of 5 in
// 100 frames checks 98 and 99.
std::optional<std::int64_t> DecodeSession::first_missing_in_window(std::int64_t center) const {
    const std::int64_t total = params_->frame_count();
    const std::int64_t last = std::min(total - 1, center + look_ahead_.load());
    for (std::int64_t local = std::max<std::int64_t>(0, center); local <= last; ++local)
        if (!cache_->contains(local + params_->frame_index_offset)) return local;
    return std::nullopt;
}

// run() does not set running_ again, so a stop that comes before it still ends the loop on its
// first test.
void DecodeSession::stop() {
    running_ = false;
    std::lock_guard lock(lock_);
    wake_locked();
}

// The caller must hold lock_. The flag keeps a wake-up that arrives while the loop is busy, so the
// next idle() returns at once.
void DecodeSession::wake_locked() {
    woken_ = true;
    wake_.notify_one();
}

// The wait is bounded because nothing signals wake_ when is_cancelled turns true; the loop has to
// come back and ask.
void DecodeSession::idle() {
    ++rests_;
    std::unique_lock lock(lock_);
    wake_.wait_for(lock, IDLE_WAIT, [this] { return woken_; });
    woken_ = false;
}

// Also true when run() has not started; false means the time ran out.
bool DecodeSession::wait_finished(int timeout_ms) const {
    std::unique_lock lock(state_mutex_);
    return state_changed_.wait_for(lock, std::chrono::milliseconds(timeout_ms), [&] { return !started_ || finished_; });
}

std::optional<std::int64_t> DecodeSession::center_index() const {
    std::lock_guard lock(lock_);
    return center_index_;
}

bool DecodeSession::pending_seek() const {
    std::lock_guard lock(lock_);
    return pending_seek_;
}

std::string DecodeSession::hwaccel_device() const {
    std::lock_guard lock(state_mutex_);
    return hwaccel_device_;
}

void DecodeSession::report(const std::string& message) const {
    if (callbacks_.on_decode_error) callbacks_.on_decode_error(message);
}

// Once true the answer stays true, so the callback runs a single time. It must be called on the
// decoding thread, because deferred_ has no lock.
bool DecodeSession::source_replaced(bool thorough) {
    if (source_changed_) return true;
    const splicora::MediaContainer& container = *params_->container;
    if (!(thorough ? container.source_changed() : container.source_status_changed())) return false;
    source_changed_ = true;
    // What was kept behind the centre may already come from the other file.
    deferred_.clear();
    if (callbacks_.on_source_changed) callbacks_.on_source_changed();
    return true;
}

void DecodeSession::run(const CancelChecker& is_cancelled) {
    {
        std::lock_guard lock(state_mutex_);
        started_ = true;
    }
    // Set up before anything can throw, so waiters are released on failure too. The input is
    // closed before finished_ is set, so whoever sees the run finish finds the decoder gone.
    ScopeExit done{[this] {
        deferred_.clear();
        input_.reset();
        std::lock_guard lock(state_mutex_);
        finished_ = true;
        state_changed_.notify_all();
    }};

    const splicora::MediaContainer& container = *params_->container;
    // Another file in its place would be decoded against this file's frame times.
    const std::string changed = container.path + splicora::FILE_CHANGED_SUFFIX;
    if (source_replaced(true)) throw std::runtime_error(changed);
    const auto [accel, device] = create_hwaccel(hwaccel_setting_, video_decoder_name(container));
    try {
        input_ = std::make_unique<VideoInput>(container.path, accel);
    } catch (...) {
        // Without acceleration the second attempt would be the same as the first, so the error
        // goes to the caller.
        if (!accel) throw;
        input_ = std::make_unique<VideoInput>(container.path, std::nullopt);
    }
    const bool active = input_->hwaccel_active();
    {
        std::lock_guard lock(state_mutex_);
        hwaccel_device_ = active ? device : std::string();
    }
    hwaccel_active_ = active;
    if (active) splicora::logging::print_diagnostic(std::string(HWACCEL_ANNOUNCEMENT) + device);
    if (callbacks_.on_hwaccel_probed) callbacks_.on_hwaccel_probed();
    decode_loop(is_cancelled);
    // The loop ends quietly on a replaced file; the caller gets the same error as for one replaced
    // before opening.
    if (source_changed_) throw std::runtime_error(changed);
}

void DecodeSession::decode_loop(const CancelChecker& is_cancelled) {
    while (running_ && !source_changed_) {
        if (is_cancelled && is_cancelled()) return;
        const std::optional<std::int64_t> center = center_index();
        if (!center) {
            idle();
            continue;
        }
        if (const auto target = pull_pending_seek()) {
            perform_seek(*target);
            continue;
        }
        // With centre 100 and a look-ahead of 5, the loop stops decoding once frame 105 or a later
        // one has been stored.
        if (last_cached_index_ && *last_cached_index_ >= *center + look_ahead_.load()) {
            // The window was decoded; what the cache threw out of it since is decoded again.
            if (!request_refill(*center)) idle();
            continue;
        }
        if (!decode_next_frame(*center, is_cancelled)) {
            // The sequence has ended: what was kept behind the centre is all there is.
            store_deferred();
            idle();
        }
    }
}

// Flag and centre are taken under one lock, so a centre set during the seek raises the flag again
// and is not lost. Forgetting last_cached_index_ keeps the old window's end from passing as the
// new one's.
std::optional<std::int64_t> DecodeSession::pull_pending_seek() {
    std::optional<std::int64_t> center;
    {
        std::lock_guard lock(lock_);
        if (!pending_seek_) return std::nullopt;
        pending_seek_ = false;
        center = center_index_;
    }
    if (!center) return std::nullopt;
    last_cached_index_.reset();
    return std::max<std::int64_t>(0, *center - SEEK_MARGIN);
}

void DecodeSession::perform_seek(std::int64_t target_index) {
    if (!input_) return;
    // After a failed seek the request is already used up, and decoding goes on from where it
    // stands.
    if (!seek_to_frame(*input_, *params_, target_index, true)) return;
    // Frames kept for the window that is left are not converted any more.
    deferred_.clear();
    last_cached_index_.reset();
    last_decoded_local_ = -1;
}

// False means the end of the sequence, a stop or a cancel. A frame that was dropped or failed to
// decode returns true, so the loop carries on with the next.
bool DecodeSession::decode_next_frame(std::int64_t center, const CancelChecker& is_cancelled) {
    if (!running_ || !input_ || (is_cancelled && is_cancelled())) return false;
    const AVFrame* frame = nullptr;
    try {
        // Errors from a replaced file are announced as the replacement, not as decode errors.
        frame = input_->next_frame([this](const std::string& text) {
            if (!source_replaced(true)) report(VIDEO_DECODE_ERROR + text);
        });
    } catch (const std::exception& e) {
        if (!source_replaced(true)) report(VIDEO_DECODE_ERROR + std::string(e.what()));
        return true;
    }
    // A file rewritten in place since it was opened gives pictures of the other file (or of both).
    if (source_replaced(false)) return true;
    if (!frame) return false;
    const SessionParams& p = *params_;
    // The decode timestamp stands in when a frame has no presentation timestamp. A negative index
    // is skipped.
    const std::int64_t local =
        index_for_pts(frame->pts != AV_NOPTS_VALUE ? std::optional<std::int64_t>(frame->pts) : std::nullopt,
                      frame->pkt_dts != AV_NOPTS_VALUE ? std::optional<std::int64_t>(frame->pkt_dts) : std::nullopt,
                      p.frame_times, p.start_offset, p.time_base);
    if (local < 0) return true;
    if (local < center) last_decoded_local_ = local;
    if (local < std::max<std::int64_t>(0, center - LOOK_BEHIND)) return true;
    if (local < center) {
        // Behind the centre: kept for after the centre's frame, unless cached already.
        if (!cache_->imageForIndex(local + p.frame_index_offset)) {
            try {
                deferred_.emplace_back(local, input_->keep(frame));
            } catch (const std::exception& e) {
                report(VIDEO_FRAME_ERROR + std::string(e.what()));
            }
        }
        return true;
    }
    if (!cache_->imageForIndex(local + p.frame_index_offset) && store(frame, local)) last_cached_index_ = local;
    // Passed only once it is stored: a frame still being converted is missing from the cache for that
    // while, and an update that looked at the window then would seek back for it.
    last_decoded_local_ = local;
    // The centre's frame, or the first one after it, has had its turn, so the frames behind it can
    // be converted now.
    store_deferred();
    return true;
}

bool DecodeSession::store(const AVFrame* frame, std::int64_t local) {
    try {
        return input_->store(*cache_, cache_generation_, frame, local + params_->frame_index_offset,
                             key_indices_set_.count(local) > 0);
    } catch (const std::exception& e) {
        report(VIDEO_FRAME_ERROR + std::string(e.what()));
        return false;
    }
}

void DecodeSession::store_deferred() {
    if (deferred_.empty()) return;
    for (const auto& [local, frame] : deferred_) {
        // Tested before each conversion so that a stop need not wait for the whole list; the rest
        // is dropped below.
        if (!running_) break;
        if (cache_->imageForIndex(local + params_->frame_index_offset)) continue;
        // The mark only moves up: with 40 stored, deferred frames 37 to 39 leave it at 40.
        if (store(frame.get(), local) && (!last_cached_index_ || local > *last_cached_index_))
            last_cached_index_ = local;
    }
    deferred_.clear();
}

}  // namespace vlr::models
