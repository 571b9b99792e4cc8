// The rhythm in which a recording's audio tracks follow its video frames, learned from a healthy
// reference and followed through damaged sample data.
//
// Between two video samples (in file order) lies a gap of audio samples; its pattern is the track id
// of each audio sample followed by END_OF_GAP. A chain of the last `chain_length` patterns is the
// state from which the next gap's pattern is predicted:
//
//   auto model = std::make_shared<const AudioPatternInfo>(
//       build_audio_pattern_info(tracks, samples_in_file_order, 3));
//   GapPatternTracker tracker(model);            // AAC: which track comes next in this gap
//   tracker.on_video_frame(); tracker.get_expected_tracks(); tracker.on_audio_frame(2);
//   OpusPatternMatcher matcher(model, 3);        // Opus: which pattern the next gap follows
//
// The model is built once per repair and only read afterwards; trackers and matchers are used on
// the repair's worker thread only. Every list ordered by probability is sorted stably, and the
// model lists the patterns of every transition in the order of `patterns`, so equal probabilities
// always resolve alike.
#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vlr/media/mp4_recovery/mp4_recovery_atoms.h"
#include "vlr/media/mp4_recovery/mp4_recovery_codecs.h"
#include "vlr/media/mp4_recovery/mp4_recovery_validation.h"

namespace vlr::media {

// An MP4 track id, signed so that END_OF_GAP cannot collide with one.
using TrackId = std::int64_t;
// A gap's track ids in file order, closed by END_OF_GAP.
using Pattern = std::vector<TrackId>;
// The patterns of the last chain_length non-empty gaps, oldest first.
using PatternState = std::vector<Pattern>;

inline constexpr TrackId END_OF_GAP = -1;
// The pattern of the gaps before the first one; never a recorded pattern.
inline const Pattern START_PATTERN{};

// chain_length copies of START_PATTERN.
PatternState initial_pattern_state(int chain_length);
// Drops the oldest pattern of `state` and appends `pattern` as the newest.
void advance_pattern_state(PatternState& state, const Pattern& pattern);

std::size_t pattern_hash(const Pattern& pattern);

// One distinct pattern of the reference; identified by its sequence alone.
struct GapPattern {
    Pattern sequence;
    SampleSizeStats size_stats;  // total audio bytes of each occurrence
    std::int64_t count = 0;      // occurrences in the reference

    bool operator==(const GapPattern& other) const { return sequence == other.sequence; }
};

struct GapPatternHash {
    std::size_t operator()(const GapPattern& p) const { return pattern_hash(p.sequence); }
};

// One AAC, Opus or uncompressed audio track of the reference.
struct AudioTrackInfo {
    TrackId track_id = 0;
    AudioCodec codec = AudioCodec::UNKNOWN;
    std::string codec_id;  // the sample entry's four-character type
    std::int64_t timescale = 0;
    std::optional<AACConfig> aac_config;
    std::optional<OpusConfig> opus_config;
    std::optional<PcmConfig> pcm_config;
    std::vector<std::int64_t> sample_sizes;  // in sample order; of uncompressed sound, its chunks
    std::vector<std::uint64_t> chunk_offsets;
    std::vector<SampleToChunkEntry> samples_per_chunk;
    std::optional<std::uint8_t> reference_toc;  // TOC byte of an Opus track's first packet
    // Every TOC byte that begins one of an Opus track's packets, ascending: an encoder changes its
    // bandwidth or mode after the first packets (a constant-bitrate encoder narrows the band), so
    // the first packet's byte alone does not find the later ones.
    std::vector<std::uint8_t> packet_tocs;

    bool operator==(const AudioTrackInfo&) const = default;
};

struct PatternProbability {
    Pattern pattern;
    double probability = 0.0;
    bool operator==(const PatternProbability&) const = default;
};

// The whole model.
struct AudioPatternInfo {
    std::vector<AudioTrackInfo> audio_tracks;              // in the reference's track order, ids unique
    std::vector<GapPattern> patterns;                      // by count, highest first; ties by first occurrence
    std::map<TrackId, SampleSizeStats> track_frame_stats;  // per track of audio_tracks
    // From each state the reference left: every pattern of `patterns`, in that order, with its
    // smoothed probability (c + 0.1) / (C + 0.1 N).
    std::map<PatternState, std::vector<PatternProbability>> transitions;
    int chain_length = 3;

    // The track with this id; throws std::out_of_range when the model has none.
    const AudioTrackInfo& audio_track(TrackId track_id) const;
    // The transition list of `state`, or null when the reference never left that state.
    const std::vector<PatternProbability>* transitions_from(const PatternState& state) const;
};

// One sample of the reference in file order: a video sample, or an audio sample of a track.
struct InterleavedSample {
    bool is_video = false;
    TrackId track_id = 0;   // audio only
    std::int64_t size = 0;  // audio only: bytes
};

// The model of a reference whose samples, in file order, are `samples` (video samples of its first
// video track, audio samples of any track; audio of tracks not in `audio_tracks` is left out). With
// no video sample there are no gaps: `patterns` and `transitions` stay empty. `chain_length` below 1
// counts as 1.
AudioPatternInfo build_audio_pattern_info(std::vector<AudioTrackInfo> audio_tracks,
                                          const std::vector<InterleavedSample>& samples, int chain_length);

// ---- Gap pattern tracker -------------------------------------------------------------------------

struct ExpectedTrack {
    TrackId track_id = 0;
    double probability = 0.0;
    bool operator==(const ExpectedTrack&) const = default;
};

// Follows the scan of damaged data through the reference's pattern chain: inside each gap between
// two video frames it lists the audio tracks that may supply the next frame, most probable first.
class GapPatternTracker {
public:
    explicit GapPatternTracker(std::shared_ptr<const AudioPatternInfo> pattern_info);

    // Closes the current gap (its hypothesis joins the state when it had audio) and opens the next.
    void on_video_frame();
    // Each track at most once, with the probability of the most probable candidate pattern that
    // puts it at the current gap position.
    std::vector<ExpectedTrack> get_expected_tracks() const;
    // Records one accepted audio frame of the track.
    void on_audio_frame(TrackId track_id);

    const PatternState& state() const { return state_; }
    std::int64_t gap_position() const { return gap_position_; }
    const std::optional<Pattern>& current_pattern() const { return current_pattern_; }
    int chain_length() const { return chain_length_; }

private:
    void update_pattern_hypothesis(TrackId observed_track);
    void refresh_candidates();

    std::shared_ptr<const AudioPatternInfo> pattern_info_;
    int chain_length_;
    PatternState state_;
    std::int64_t gap_position_ = 0;
    std::optional<Pattern> current_pattern_;
    // The candidate patterns of `state_`, most probable first (recomputed when the state moves).
    std::vector<std::pair<const Pattern*, double>> candidates_;
};

// ---- Opus pattern matcher ------------------------------------------------------------------------

struct ExpectedPattern {
    Pattern pattern;
    double probability = 0.0;
    const SampleSizeStats* size_stats = nullptr;  // the model's statistics of the pattern, or null
};

// The TOC bytes an Opus track's packets begin with; one byte converts to the set holding it.
class OpusTocSet {
public:
    OpusTocSet() = default;
    OpusTocSet(std::uint8_t toc) { bits_.set(toc); }  // NOLINT(google-explicit-constructor)

    void insert(std::uint8_t toc) { bits_.set(toc); }
    bool contains(std::uint8_t byte) const { return bits_.test(byte); }
    bool empty() const { return bits_.none(); }
    std::size_t size() const { return bits_.count(); }

private:
    std::bitset<256> bits_;
};

// Predicts, for one Opus track, the pattern of the next gap identified through it.
class OpusPatternMatcher {
public:
    // Throws std::out_of_range when `track_id` is no track of the model.
    OpusPatternMatcher(std::shared_ptr<const AudioPatternInfo> pattern_info, TrackId track_id);

    // Most probable first; the uniform fallback over `patterns` from a state the reference never
    // showed.
    std::vector<ExpectedPattern> get_expected_patterns() const;
    // Moves the state by the pattern of the gap just identified (unchecked).
    void advance_state(const Pattern& matched_pattern);
    // After data the scan skipped, the state no longer follows the recording: until chain_length
    // gaps have moved it again, each gap's pattern is the one whose sizes fit its bytes best.
    void lose_state();
    bool state_lost() const { return gaps_to_relearn_ > 0; }
    // The pattern of the model whose gaps' sizes fit `gap_bytes` best (one they allow first, then
    // the nearest average); absent when the model has none.
    std::optional<Pattern> pattern_fitting(std::int64_t gap_bytes) const;

    TrackId track_id() const { return track_id_; }
    int chain_length() const { return chain_length_; }
    const PatternState& state() const { return state_; }
    std::optional<std::uint8_t> ref_toc() const { return ref_toc_; }
    // The reference TOC byte and every other TOC byte of the track's packets in the reference;
    // empty when the track has no reference TOC byte.
    const OpusTocSet& toc_set() const { return toc_set_; }
    const std::map<Pattern, const SampleSizeStats*>& pattern_stats() const { return pattern_stats_; }

private:
    std::shared_ptr<const AudioPatternInfo> pattern_info_;
    TrackId track_id_;
    int chain_length_;
    PatternState state_;
    std::optional<std::uint8_t> ref_toc_;
    OpusTocSet toc_set_;
    std::map<Pattern, const SampleSizeStats*> pattern_stats_;
    int gaps_to_relearn_ = 0;
};

}  // namespace vlr::media
