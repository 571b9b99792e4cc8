// What the editing layer computes for one audio track of the open media: its 16 kHz mono analysis
// audio, the waveform maximum tree of that audio, the error text of a failed preparation, the link to
// the track's TrackState, a synchronisation offset and the token of the preparation under way.
//
// A passive, shared record (std::shared_ptr) written on the GUI thread and read by background work
// (silence detection, voice activity detection). Every field is replaced as a whole under the
// record's own mutex, and the sample buffers are immutable shared buffers, so a reader that took a
// buffer keeps it intact whatever happens to the record afterwards. The analysis audio and its
// maximum tree are one pair: set together and read together, so no reader sees new audio with an
// old tree.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "splicora/splicora.h"
#include "vlr/models/media/analysis_samples.h"
#include "vlr/models/media/track_state.h"

namespace vlr::models {

// The identity of one background preparation request; compared by pointer.
using AsyncToken = std::shared_ptr<const void>;
AsyncToken make_async_token();

// A track that keeps its media container alive (an aliasing pointer into the container).
using AudioTrackRef = std::shared_ptr<const splicora::AudioTrack>;
// The track at `position` in the container's audio_tracks, sharing ownership of the container.
AudioTrackRef audio_track_ref(const std::shared_ptr<splicora::MediaContainer>& container, std::size_t position);

// The analysis audio of a track and the waveform maximum tree built from that very audio (both
// none, or both set from one preparation).
struct AnalysisAudio {
    SampleBuffer audio_16k;
    MaxTreeBuffer max_tree;
};

// Optional constructor values; designated initialisers name them.
struct AnalyzedAudioTrackInit {
    SampleBuffer audio_16k;
    MaxTreeBuffer max_tree;
    std::optional<std::string> error_msg;
    std::shared_ptr<TrackState> timeline_state;
    double shift = 0.0;
    AsyncToken async_token;
};

class AnalyzedAudioTrack {
public:
    explicit AnalyzedAudioTrack(AudioTrackRef track, AnalyzedAudioTrackInit init = {});
    AnalyzedAudioTrack(const AnalyzedAudioTrack&) = delete;
    AnalyzedAudioTrack& operator=(const AnalyzedAudioTrack&) = delete;

    AudioTrackRef track() const;
    void set_track(AudioTrackRef track);

    // The whole track mixed to one channel at 16000 samples per second (file-local 0 to duration).
    SampleBuffer audio_16k() const;
    // The audio and its waveform maximum tree, read in one step.
    AnalysisAudio analysis_audio() const;
    // Replaces the audio and its tree in one step (pass none for both to clear them).
    void set_analysis_audio(SampleBuffer audio_16k, MaxTreeBuffer max_tree);
    // The message of a failed preparation.
    std::optional<std::string> error_msg() const;
    void set_error_msg(std::optional<std::string> message);

    std::shared_ptr<TrackState> timeline_state() const;
    void set_timeline_state(std::shared_ptr<TrackState> state);

    // Seconds; nothing changes it after construction.
    double shift() const { return shift_; }

    AsyncToken async_token() const;
    void set_async_token(AsyncToken token);

    // audio_16k present (even empty) and no error text (even an empty one counts as an error).
    bool is_loaded() const;
    // The duration of the track's media container, looked up on every call (exact).
    splicora::Fraction duration() const;

private:
    mutable std::mutex mutex_;
    AudioTrackRef track_;
    SampleBuffer audio_16k_;
    MaxTreeBuffer max_tree_;
    std::optional<std::string> error_msg_;
    std::shared_ptr<TrackState> timeline_state_;
    const double shift_;
    AsyncToken async_token_;
};

}  // namespace vlr::models
