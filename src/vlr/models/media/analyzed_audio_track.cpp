/*
 * Guards the changing fields of a track record with one mutex: getters copy a field out under the
 * lock, setters move a new value in. A copied shared pointer shares ownership, so it stays valid
 * after the field is replaced. Two getter calls in a row may see a write between them, so values
 * that belong together have to be read under one lock.
 */
#include "vlr/models/media/analyzed_audio_track.h"

#include <stdexcept>

namespace vlr::models {

// Each call allocates a new object, so its address differs from that of any other token still
// held; the 0 is never read.
AsyncToken make_async_token() { return std::make_shared<const int>(0); }

AudioTrackRef audio_track_ref(const std::shared_ptr<splicora::MediaContainer>& container, std::size_t position) {
    if (!container || position >= container->audio_tracks.size()) return nullptr;
    // The aliasing constructor shares the container's ownership but points at one element, so the
    // pointer goes stale if audio_tracks reallocates.
    return AudioTrackRef(container, &container->audio_tracks[position]);
}

AnalyzedAudioTrack::AnalyzedAudioTrack(AudioTrackRef track, AnalyzedAudioTrackInit init)
    : track_(std::move(track)),
      audio_16k_(std::move(init.audio_16k)),
      max_tree_(std::move(init.max_tree)),
      error_msg_(std::move(init.error_msg)),
      timeline_state_(std::move(init.timeline_state)),
      shift_(init.shift),
      async_token_(std::move(init.async_token)) {}

AudioTrackRef AnalyzedAudioTrack::track() const {
    std::lock_guard lock(mutex_);
    return track_;
}
void AnalyzedAudioTrack::set_track(AudioTrackRef track) {
    std::lock_guard lock(mutex_);
    track_ = std::move(track);
}

SampleBuffer AnalyzedAudioTrack::audio_16k() const {
    std::lock_guard lock(mutex_);
    return audio_16k_;
}
AnalysisAudio AnalyzedAudioTrack::analysis_audio() const {
    std::lock_guard lock(mutex_);
    return {audio_16k_, max_tree_};
}
void AnalyzedAudioTrack::set_analysis_audio(SampleBuffer audio_16k, MaxTreeBuffer max_tree) {
    std::lock_guard lock(mutex_);
    // If the record was the last owner, the old buffer is freed here, with the lock still held.
    audio_16k_ = std::move(audio_16k);
    max_tree_ = std::move(max_tree);
}

std::optional<std::string> AnalyzedAudioTrack::error_msg() const {
    std::lock_guard lock(mutex_);
    return error_msg_;
}
void AnalyzedAudioTrack::set_error_msg(std::optional<std::string> message) {
    std::lock_guard lock(mutex_);
    error_msg_ = std::move(message);
}

std::shared_ptr<TrackState> AnalyzedAudioTrack::timeline_state() const {
    std::lock_guard lock(mutex_);
    return timeline_state_;
}
void AnalyzedAudioTrack::set_timeline_state(std::shared_ptr<TrackState> state) {
    std::lock_guard lock(mutex_);
    timeline_state_ = std::move(state);
}

AsyncToken AnalyzedAudioTrack::async_token() const {
    std::lock_guard lock(mutex_);
    return async_token_;
}
void AnalyzedAudioTrack::set_async_token(AsyncToken token) {
    std::lock_guard lock(mutex_);
    async_token_ = std::move(token);
}

bool AnalyzedAudioTrack::is_loaded() const {
    std::lock_guard lock(mutex_);
    // Reads the fields directly: calling audio_16k() or error_msg() here would lock the
    // non-recursive mutex twice.
    return audio_16k_ != nullptr && !error_msg_.has_value();
}

splicora::Fraction AnalyzedAudioTrack::duration() const {
    // track() has released the lock on return; the local copy keeps the track alive while its
    // container is read.
    const AudioTrackRef track = this->track();
    if (!track || !track->media_container) throw std::logic_error("AnalyzedAudioTrack has no media container");
    return track->media_container->duration;
}

}  // namespace vlr::models
