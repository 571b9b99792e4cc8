// Speech audio packaging: cuts the speech segments that voice activity detection found out of
// 16 kHz mono audio (0.2 s of context on each side), joins them into packages for a recogniser with
// exactly 1 s of zero samples between two pieces, and maps the words and speaker turns a recogniser
// returns in package time back to media time and to their speech segment.
//
//   auto packages = package_vad_segments(segments, audio_16k, 0.0);   // one package per segment
//   ... recognise package.audio, giving words and turns in package time ...
//   auto words = map_words_to_vad_segments(result.words, package);     // vad_index -> media-time words
//   auto turns = map_speaker_turns_to_vad_segments(result.turns, package);
//
// Everything here is pure and may run on any thread. A returned package is never modified
// afterwards; it belongs to the caller.
#pragma once

#include "vlr/models/analysis/vad_model.h"
#include "vlr/models/media/analysis_samples.h"

#include <cstdint>
#include <limits>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace vlr::models {

inline constexpr std::int64_t PADDING_SAMPLES = 3200;
inline constexpr int SAMPLE_RATE = 16000;
inline constexpr double PADDING_DURATION = static_cast<double>(PADDING_SAMPLES) / SAMPLE_RATE;
inline constexpr std::int64_t SILENCE_GAP_SAMPLES = SAMPLE_RATE;
inline constexpr double SILENCE_GAP_DURATION = static_cast<double>(SILENCE_GAP_SAMPLES) / SAMPLE_RATE;
// Largest gap closed between a segment's speech boundary and its first or last word.
inline constexpr double WORD_EXTENSION_THRESHOLD = 0.6;
// Padding each speech segment is taken to carry on each side (the detector's default 150 ms).
inline constexpr double VAD_PADDING = 0.15;

// Represents timing information for a single word. Times are in package time as a recogniser
// produces them, and in media time once mapped back.
struct WordTiming {
    std::string word;
    double start = 0.0;
    double end = 0.0;

    friend bool operator==(const WordTiming&, const WordTiming&) = default;
};

// A segment within a transcription package.
struct PackagedSegment {
    int vad_index = 0;            // position in the list given to package_vad_segments, skipped ones counted
    std::vector<float> audio;     // the padded audio (a copy of the input samples)
    double audio_start = 0.0;     // media time of the first sample of `audio`
    double package_offset = 0.0;  // where `audio` begins in the package audio
    double speech_start = 0.0;    // the speech segment's start, unchanged
    double speech_end = 0.0;      // the speech segment's end, unchanged

    double duration() const { return static_cast<double>(audio.size()) / SAMPLE_RATE; }
};

// A group of segments concatenated for transcription.
struct SegmentPackage {
    std::vector<float> audio;               // the segments' padded audio, 1 s of zeros between two of them
    std::vector<PackagedSegment> segments;  // in package order
    double total_duration = 0.0;            // padded durations and gaps, summed step by step
};

// The recogniser hears 30 s at a time; a longer package is cut there, through whatever is said.
inline constexpr double RECOGNISER_WINDOW = 30.0;
// The longest speech segment whose padded audio fits one window, with a margin.
inline constexpr double MAX_SPEECH_PIECE = RECOGNISER_WINDOW - 2 * PADDING_DURATION - 0.4;
// Length of the stretches whose level is compared when a place to split is looked for.
inline constexpr double SPLIT_PROBE = 0.1;

// The segments with each one longer than `max_duration` split where its audio is quietest: the
// 100 ms stretch of lowest energy in the second half of the first `max_duration` seconds, again for
// the rest, until every piece fits. The pieces of one segment touch (one's end is the next one's
// start), so no gap without speech appears between them; chunk indices follow the new times.
// Segments that fit, and ones without chunk indices, are kept as they are.
std::vector<SpeechSegment> split_long_speech_segments(std::span<const SpeechSegment> segments,
                                                      std::span<const float> audio_16k,
                                                      double max_duration = MAX_SPEECH_PIECE);

// Seconds of audio packaging would produce, taking every segment as padded in full and all in one
// package. Exceeds the packer's total for skipped segments, clipped padding and extra packages.
double estimate_packaged_duration(std::span<const SpeechSegment> segments);

// Packages the segments in the order given. A segment without chunk_start or chunk_end is skipped
// (its vad_index is used up); sample indices come from start and end x 16000, truncated. A package
// closes right after the segment that makes it longer than `target_duration` (default: never).
std::vector<SegmentPackage> package_vad_segments(std::span<const SpeechSegment> vad_segments,
                                                 std::span<const float> audio_16k,
                                                 double target_duration = std::numeric_limits<double>::infinity());
// The same from the kept analysis audio, only the segments' padded stretches turned into floats.
std::vector<SegmentPackage> package_vad_segments(std::span<const SpeechSegment> vad_segments,
                                                 const AnalysisSamples& audio_16k,
                                                 double target_duration = std::numeric_limits<double>::infinity());

// Words in package time -> vad_index -> new words in media time, in input order; every segment of
// the package has an entry. A word goes to the segment it overlaps most (ties: the earlier one) and
// is dropped when it overlaps none; first and last words are stretched to the speech boundaries
// when those lie less than WORD_EXTENSION_THRESHOLD away.
std::map<int, std::vector<WordTiming>> map_words_to_vad_segments(std::span<const WordTiming> words,
                                                                 const SegmentPackage& package);

// Turn times in package time -> vad_index -> ascending media times. Every turn lands in the segment
// whose padded span holds it, else the nearest one (ties: the earlier one).
std::map<int, std::vector<double>> map_speaker_turns_to_vad_segments(std::span<const double> turn_times,
                                                                     const SegmentPackage& package);

}  // namespace vlr::models
