/*
 * Cuts padded speech out of 16 kHz audio, joins it into packages and maps results in package time
 * back to media time. Both directions depend on the same pair kept with each packaged segment: its
 * offset in the package and the media time of its first sample. Splitting is a separate step, to
 * be run on the segments before packaging, because the packer closes packages only between
 * segments. The mapping functions need the very package whose audio was recognised, and they key
 * their results by vad_index.
 */
#include "vlr/models/transcription/audio_packaging.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vlr::models {

namespace {

// The padded audio of one segment and the media time of its first sample. The time is anchored
// to the segment's start in seconds; padding cut short at either end of the audio changes nothing else.
// `track_audio` is a float span or the kept analysis audio.
template <class Audio>
std::pair<std::vector<float>, double> extract_audio_with_padding(const Audio& track_audio, std::int64_t chunk_start,
                                                                 std::int64_t chunk_end, double speech_start) {
    const auto n = static_cast<std::int64_t>(track_audio.size());
    const std::int64_t padded_start = std::max<std::int64_t>(0, chunk_start - PADDING_SAMPLES);
    const std::int64_t padded_end = std::min<std::int64_t>(n, chunk_end + PADDING_SAMPLES);
    // Less than PADDING_SAMPLES when the audio begins too close before the segment. A segment
    // starting at 0.1 s (sample 1600) gets 1600 samples of padding, so its audio starts at media
    // time 0.0 rather than -0.1.
    const std::int64_t padding_before = chunk_start - padded_start;
    std::vector<float> audio;
    // A segment wholly past the end of the audio gives an empty vector instead of a negative size.
    if (padded_start < padded_end) {
        audio.resize(static_cast<std::size_t>(padded_end - padded_start));
        for (std::size_t i = 0; i < audio.size(); ++i)
            audio[i] = track_audio[static_cast<std::size_t>(padded_start) + i];
    }
    return {std::move(audio), speech_start - static_cast<double>(padding_before) / SAMPLE_RATE};
}

// Seconds x 16000 truncated toward zero, held inside the 64-bit range.
std::int64_t sample_index(double seconds) {
    // Converting a NaN or out-of-range double to an integer is undefined, so those cases are
    // settled first. The limit of 9.2e18 lies far enough below the 64-bit maximum that adding or
    // subtracting the padding afterwards can't overflow.
    const double v = std::trunc(seconds * SAMPLE_RATE);
    if (std::isnan(v)) return 0;
    if (v >= 9.2e18) return std::int64_t{9'200'000'000'000'000'000};
    if (v <= -9.2e18) return -std::int64_t{9'200'000'000'000'000'000};
    return static_cast<std::int64_t>(v);
}

// The package being filled; its running offset always equals its running duration.
struct OpenPackage {
    std::vector<PackagedSegment> segments;
    double duration = 0.0;

    // Needs at least one segment, or the size() - 1 below would wrap around. Leaves the object
    // empty and ready for the next package.
    SegmentPackage close() {
        SegmentPackage package;
        std::size_t total = (segments.size() - 1) * static_cast<std::size_t>(SILENCE_GAP_SAMPLES);
        for (const PackagedSegment& s : segments) total += s.audio.size();
        package.audio.reserve(total);
        for (std::size_t i = 0; i < segments.size(); ++i) {
            if (i > 0) package.audio.insert(package.audio.end(), SILENCE_GAP_SAMPLES, 0.0f);
            package.audio.insert(package.audio.end(), segments[i].audio.begin(), segments[i].audio.end());
        }
        package.segments = std::move(segments);
        package.total_duration = duration;
        // A moved-from vector has no guaranteed content, so it is cleared before reuse.
        segments.clear();
        duration = 0.0;
        return package;
    }
};

}  // namespace

// For segments of 2 s and 3 s: 2.4 + 3.4 with padding, plus one gap of 1 s, gives 6.8 s.
double estimate_packaged_duration(std::span<const SpeechSegment> segments) {
    if (segments.empty()) return 0.0;
    double total = 0.0;
    for (const SpeechSegment& s : segments) total += s.end - s.start + 2 * PADDING_DURATION;
    if (segments.size() > 1) total += SILENCE_GAP_DURATION * static_cast<double>(segments.size() - 1);
    return total;
}

std::vector<SpeechSegment> split_long_speech_segments(std::span<const SpeechSegment> segments,
                                                      std::span<const float> audio_16k, double max_duration) {
    std::vector<SpeechSegment> out;
    out.reserve(segments.size());
    const auto probe = static_cast<std::int64_t>(SPLIT_PROBE * SAMPLE_RATE);
    const auto n = static_cast<std::int64_t>(audio_16k.size());
    for (const SpeechSegment& segment : segments) {
        SpeechSegment rest = segment;
        // Requiring max_duration above two probes keeps the search range from being empty and
        // makes every split move forward by more than half of max_duration, so the loop ends.
        while (rest.chunk_start && rest.chunk_end && max_duration > 2 * SPLIT_PROBE &&
               rest.end - rest.start > max_duration) {
            // Candidate places: probe-long stretches from half the longest piece to all of it.
            const std::int64_t first = sample_index(rest.start + max_duration / 2);
            const std::int64_t last = sample_index(rest.start + max_duration) - probe;
            std::int64_t best = last;
            double best_energy = std::numeric_limits<double>::infinity();
            // Steps by half a probe, so neighbouring stretches overlap and a pause lying across
            // two of them is still found.
            for (std::int64_t at = first; at <= last; at += probe / 2) {
                double energy = 0.0;
                for (std::int64_t i = std::max<std::int64_t>(at, 0); i < std::min(at + probe, n); ++i)
                    energy += static_cast<double>(audio_16k[static_cast<std::size_t>(i)]) *
                              audio_16k[static_cast<std::size_t>(i)];
                // Strictly less, so the earliest of equally quiet stretches wins.
                if (energy < best_energy) {
                    best_energy = energy;
                    best = at;
                }
            }
            // Splits in the middle of the quiet stretch, leaving 50 ms of it on each side.
            const std::int64_t split = best + probe / 2;
            const double split_time = static_cast<double>(split) / SAMPLE_RATE;
            SpeechSegment piece = rest;
            piece.end = split_time;
            // The sample index is held inside the audio while the time is not. The inner max keeps
            // the upper bound from falling below the lower one, which std::clamp requires.
            piece.chunk_end =
                std::clamp<std::int64_t>(split, *rest.chunk_start, std::max<std::int64_t>(*rest.chunk_start, n));
            out.push_back(piece);
            rest.start = split_time;
            rest.chunk_start = piece.chunk_end;
        }
        out.push_back(rest);
    }
    return out;
}

namespace {

// Shared by both public overloads; Audio needs only size() and indexing.
template <class Audio>
std::vector<SegmentPackage> package_segments(std::span<const SpeechSegment> vad_segments, const Audio& audio_16k,
                                             double target_duration) {
    std::vector<SegmentPackage> packages;
    OpenPackage open;
    int vad_index = -1;
    for (const SpeechSegment& segment : vad_segments) {
        ++vad_index;
        // The chunk indices serve only as a condition here; the cut positions come from the times
        // in seconds.
        if (!segment.chunk_start || !segment.chunk_end) continue;
        auto [audio, audio_start] = extract_audio_with_padding(audio_16k, sample_index(segment.start),
                                                               sample_index(segment.end), segment.start);
        const double duration = static_cast<double>(audio.size()) / SAMPLE_RATE;
        // The gap is added before package_offset is taken, matching where close() inserts the
        // zeros. Pieces of 2.4 s and 3.4 s get offsets 0 and 3.4, and the total is 6.8 s.
        if (!open.segments.empty()) open.duration += SILENCE_GAP_DURATION;
        PackagedSegment packaged;
        packaged.vad_index = vad_index;
        packaged.audio = std::move(audio);
        packaged.audio_start = audio_start;
        packaged.package_offset = open.duration;
        packaged.speech_start = segment.start;
        packaged.speech_end = segment.end;
        open.segments.push_back(std::move(packaged));
        open.duration += duration;
        // Tested after the segment is in, so a package can exceed the target by its last segment:
        // with a target of 5 s, the two pieces above end up together in one package of 6.8 s.
        if (open.duration > target_duration) packages.push_back(open.close());
    }
    if (!open.segments.empty()) packages.push_back(open.close());
    return packages;
}

}  // namespace

std::vector<SegmentPackage> package_vad_segments(std::span<const SpeechSegment> vad_segments,
                                                 std::span<const float> audio_16k, double target_duration) {
    return package_segments(vad_segments, audio_16k, target_duration);
}

std::vector<SegmentPackage> package_vad_segments(std::span<const SpeechSegment> vad_segments,
                                                 const AnalysisSamples& audio_16k, double target_duration) {
    return package_segments(vad_segments, audio_16k, target_duration);
}

std::map<int, std::vector<WordTiming>> map_words_to_vad_segments(std::span<const WordTiming> words,
                                                                 const SegmentPackage& package) {
    std::map<int, std::vector<WordTiming>> result;
    // Indexing creates an empty list, so segments without words still appear in the result.
    for (const PackagedSegment& s : package.segments) result[s.vad_index];

    for (const WordTiming& word : words) {
        double best_overlap = 0.0;
        const PackagedSegment* best = nullptr;
        for (const PackagedSegment& s : package.segments) {
            const double span_start = s.package_offset;
            const double span_end = s.package_offset + s.duration();
            const double overlap = std::max(0.0, std::min(word.end, span_end) - std::max(word.start, span_start));
            // Starting from 0 with a strict comparison drops words lying wholly in a gap, and
            // words of zero length.
            if (overlap > best_overlap) {
                best_overlap = overlap;
                best = &s;
            }
        }
        if (!best) continue;
        const double lo = best->audio_start;
        const double hi = best->audio_start + best->duration();
        // Shifts from package to media time and holds the result inside the segment's padded
        // audio, so a word running into the gap ends with the audio. With package offset 3.4 and
        // audio start 9.8, a word at 3.9 maps to 10.3.
        auto map_time = [&](double t) { return std::max(lo, std::min(lo + (t - best->package_offset), hi)); };
        result[best->vad_index].push_back(WordTiming{word.word, map_time(word.start), map_time(word.end)});
    }

    // Front and back are taken as the first and last word, which relies on the words arriving in
    // time order.
    for (const PackagedSegment& s : package.segments) {
        auto& list = result[s.vad_index];
        if (list.empty()) continue;
        const double onset = s.speech_start + VAD_PADDING;
        // For a segment starting at 10.0 the onset is 10.15; a first word at 10.5 leaves a gap of
        // 0.35 and is moved back to 10.15. A word already before the onset gives a negative gap
        // and stays.
        const double first_gap = list.front().start - onset;
        if (first_gap > 0 && first_gap < WORD_EXTENSION_THRESHOLD)
            list.front() = WordTiming{list.front().word, onset, list.front().end};
        const double speech_end = s.speech_end - VAD_PADDING;
        const double last_gap = speech_end - list.back().end;
        if (last_gap > 0 && last_gap < WORD_EXTENSION_THRESHOLD)
            list.back() = WordTiming{list.back().word, list.back().start, speech_end};
    }
    return result;
}

std::map<int, std::vector<double>> map_speaker_turns_to_vad_segments(std::span<const double> turn_times,
                                                                     const SegmentPackage& package) {
    std::map<int, std::vector<double>> result;
    for (const PackagedSegment& s : package.segments) result[s.vad_index];
    // Past this point the package has a segment, so the search below always finds one to
    // dereference.
    if (turn_times.empty() || package.segments.empty()) return result;

    for (const double t : turn_times) {
        const PackagedSegment* chosen = nullptr;
        for (const PackagedSegment& s : package.segments) {
            if (s.package_offset <= t && t <= s.package_offset + s.duration()) {
                chosen = &s;
                break;
            }
        }
        if (!chosen) {
            double best_distance = 0.0;
            for (const PackagedSegment& s : package.segments) {
                const double span_end = s.package_offset + s.duration();
                const double distance = std::min(std::abs(t - s.package_offset), std::abs(t - span_end));
                // The first segment is taken unconditionally, so the initial distance of 0 is
                // never compared.
                if (!chosen || distance < best_distance) {
                    chosen = &s;
                    best_distance = distance;
                }
            }
        }
        // A turn in a gap lands on the nearer edge. With spans 0 to 2.4 and 3.4 to 6.8, a turn at
        // 2.7 is 0.3 from the first and 0.7 from the second, so it becomes the first one's audio
        // start + 2.4.
        const double offset = std::min(std::max(0.0, t - chosen->package_offset), chosen->duration());
        result[chosen->vad_index].push_back(chosen->audio_start + offset);
    }
    // Turn times may come in any order, so each list is sorted at the end.
    for (auto& [index, list] : result) std::sort(list.begin(), list.end());
    return result;
}

}  // namespace vlr::models
