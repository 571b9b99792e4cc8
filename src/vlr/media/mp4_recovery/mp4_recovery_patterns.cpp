/*
 * Learns which sequences of audio track ids fill the gaps between video samples and how likely
 * each is after the last few gaps, then predicts from that model. build_audio_pattern_info makes
 * the model in one pass; GapPatternTracker and OpusPatternMatcher share it read-only and each keep
 * a state of their own, the last chain_length patterns. The tracker follows a gap packet by packet
 * and moves its state on at a video frame, while the matcher is told whole patterns by its caller.
 * Both hold pointers into the model, which their shared_ptr keeps alive.
 */
#include "vlr/media/mp4_recovery/mp4_recovery_patterns.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

namespace vlr::media {

namespace {

// Pseudo-count added to every pattern in every seen state, so a transition that was never counted
// keeps a small non-zero probability. With two patterns counted 3 times and once, they get 3.1 /
// 4.2 = 0.74 and 1.1 / 4.2 = 0.26.
constexpr double SMOOTHING = 0.1;

// The candidates of `state`: its transitions sorted by probability (stable), or, from a state the
// reference never showed, every pattern in model order with a uniform probability.
std::vector<std::pair<const Pattern*, double>> candidate_patterns(const AudioPatternInfo& info,
                                                                  const PatternState& state) {
    std::vector<std::pair<const Pattern*, double>> out;
    if (const auto* entries = info.transitions_from(state)) {
        out.reserve(entries->size());
        for (const auto& e : *entries) out.emplace_back(&e.pattern, e.probability);
        // Entries arrive in model order, most frequent pattern first, so the stable sort leaves
        // equally probable patterns ranked by overall count.
        std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
        return out;
    }
    // The lower limit of 1 avoids a division by zero for a model without patterns, which then
    // yields no candidates.
    const double uniform = 1.0 / static_cast<double>(std::max<std::size_t>(1, info.patterns.size()));
    out.reserve(info.patterns.size());
    for (const auto& p : info.patterns) out.emplace_back(&p.sequence, uniform);
    return out;
}

}  // namespace

// States are looked up whole as map keys, so they have the full chain length from the start,
// padded with START_PATTERN. A length below 1 is raised to 1, as in the model.
PatternState initial_pattern_state(int chain_length) {
    return PatternState(static_cast<std::size_t>(std::max(chain_length, 1)), START_PATTERN);
}

// Drops the oldest pattern and appends the new one, keeping the length: {A, B} followed by C
// becomes {B, C}. The pattern must not be an element of the state itself, since the rotation moves
// elements before it is copied.
void advance_pattern_state(PatternState& state, const Pattern& pattern) {
    if (state.empty()) return;
    std::rotate(state.begin(), state.begin() + 1, state.end());
    state.back() = pattern;
}

// Depends on the order of the ids as well as their values, and wraps in unsigned arithmetic.
// std::hash may differ between library implementations, so the result is not suited to being
// stored.
std::size_t pattern_hash(const Pattern& pattern) {
    std::size_t h = 0x9E3779B97F4A7C15ull ^ pattern.size();
    for (const TrackId id : pattern) {
        h ^= std::hash<TrackId>{}(id) + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    }
    return h;
}

// Throws for an unknown id, which also makes constructing an OpusPatternMatcher for such a track
// fail.
const AudioTrackInfo& AudioPatternInfo::audio_track(TrackId track_id) const {
    for (const auto& t : audio_tracks) {
        if (t.track_id == track_id) return t;
    }
    throw std::out_of_range("No audio track " + std::to_string(track_id));
}

const std::vector<PatternProbability>* AudioPatternInfo::transitions_from(const PatternState& state) const {
    const auto it = transitions.find(state);
    return it == transitions.end() ? nullptr : &it->second;
}

AudioPatternInfo build_audio_pattern_info(std::vector<AudioTrackInfo> audio_tracks,
                                          const std::vector<InterleavedSample>& samples, int chain_length) {
    AudioPatternInfo info;
    info.chain_length = std::max(chain_length, 1);
    // Must run before the tracks are moved into the model on the next statement.
    for (const auto& t : audio_tracks) info.track_frame_stats[t.track_id] = SampleSizeStats::from_sizes(t.sample_sizes);
    info.audio_tracks = std::move(audio_tracks);

    const bool has_video = std::any_of(samples.begin(), samples.end(), [](const auto& s) { return s.is_video; });
    // Without video there are no gaps to delimit, so the model keeps its track statistics but has
    // no patterns or transitions.
    if (!has_video) return info;

    // Distinct patterns in order of first occurrence, their occurrence sizes, and the transitions
    // counted per state as indexes into that list.
    std::vector<Pattern> distinct;
    std::map<Pattern, std::size_t> index_of;
    std::vector<std::vector<std::int64_t>> occurrence_sizes;
    std::map<PatternState, std::map<std::size_t, std::int64_t>> counts;
    PatternState state = initial_pattern_state(info.chain_length);

    Pattern gap;
    std::int64_t gap_bytes = 0;
    const auto close_gap = [&](bool advance) {
        // Adjacent video samples form no pattern and leave the state as it is; the tracker treats
        // a gap without audio the same way.
        if (gap.empty()) return;
        gap.push_back(END_OF_GAP);
        // A new pattern gets the index it is about to take in the list; for a known one emplace
        // changes nothing and returns the existing index.
        auto [it, inserted] = index_of.emplace(gap, distinct.size());
        if (inserted) {
            distinct.push_back(gap);
            occurrence_sizes.emplace_back();
        }
        occurrence_sizes[it->second].push_back(gap_bytes);
        // Counted under the state before this gap, so the advance has to come after. With chain
        // length 1, two gaps of pattern A count A once from START_PATTERN and once from A.
        counts[state][it->second] += 1;
        if (advance) advance_pattern_state(state, gap);
        gap.clear();
        gap_bytes = 0;
    };
    for (const auto& s : samples) {
        if (s.is_video) {
            // Audio ahead of the first video sample is closed here too, and counts as a gap from
            // the initial state.
            close_gap(true);
        } else if (std::any_of(info.audio_tracks.begin(), info.audio_tracks.end(),
                               [&](const auto& t) { return t.track_id == s.track_id; })) {
            // Samples of other tracks are skipped: they neither end the gap nor add to its bytes.
            gap.push_back(s.track_id);
            gap_bytes += s.size;
        }
    }
    close_gap(false);  // audio after the last video sample: counted, but no state follows it

    // Patterns by count, highest first; a stable sort keeps first occurrences first among equals.
    std::vector<std::size_t> order(distinct.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return occurrence_sizes[a].size() > occurrence_sizes[b].size();
    });
    info.patterns.reserve(order.size());
    for (const std::size_t i : order) {
        info.patterns.push_back(GapPattern{distinct[i], SampleSizeStats::from_sizes(occurrence_sizes[i]),
                                           static_cast<std::int64_t>(occurrence_sizes[i].size())});
    }

    const double n_patterns = static_cast<double>(info.patterns.size());
    for (const auto& [from, per_pattern] : counts) {
        std::int64_t total = 0;
        for (const auto& [idx, c] : per_pattern) total += c;
        // Adds the pseudo-count once per pattern, so each state's probabilities sum to 1. A state
        // is present only if something was counted from it, so the total is at least 1.
        const double denominator = static_cast<double>(total) + SMOOTHING * n_patterns;
        std::vector<PatternProbability>& entries = info.transitions[from];
        entries.reserve(order.size());
        for (const std::size_t i : order) {
            const auto it = per_pattern.find(i);
            const double c = it == per_pattern.end() ? 0.0 : static_cast<double>(it->second);
            entries.push_back({distinct[i], (c + SMOOTHING) / denominator});
        }
    }
    return info;
}

// ---- GapPatternTracker ---------------------------------------------------------------------------

GapPatternTracker::GapPatternTracker(std::shared_ptr<const AudioPatternInfo> pattern_info)
    : pattern_info_(std::move(pattern_info)),
      chain_length_(pattern_info_->chain_length),
      state_(initial_pattern_state(chain_length_)) {
    refresh_candidates();
}

void GapPatternTracker::refresh_candidates() { candidates_ = candidate_patterns(*pattern_info_, state_); }

// The state advances by the current hypothesis, not by a record of the packets seen. Candidates
// depend only on the state, so they are refreshed only when it changes.
void GapPatternTracker::on_video_frame() {
    if (current_pattern_) {
        advance_pattern_state(state_, *current_pattern_);
        refresh_candidates();
    }
    gap_position_ = 0;
    current_pattern_.reset();
}

std::vector<ExpectedTrack> GapPatternTracker::get_expected_tracks() const {
    std::vector<ExpectedTrack> result;
    for (const auto& [pattern, probability] : candidates_) {
        if (static_cast<std::int64_t>(pattern->size()) <= gap_position_) continue;
        const TrackId t = (*pattern)[static_cast<std::size_t>(gap_position_)];
        if (t == END_OF_GAP) continue;
        if (std::any_of(result.begin(), result.end(), [&](const ExpectedTrack& e) { return e.track_id == t; }))
            continue;
        result.push_back({t, probability});
    }
    return result;
}

void GapPatternTracker::on_audio_frame(TrackId track_id) {
    if (!current_pattern_) {
        const auto& patterns = pattern_info_->patterns;
        const auto it = std::find_if(patterns.begin(), patterns.end(), [&](const GapPattern& p) {
            return !p.sequence.empty() && p.sequence.front() == track_id;
        });
        // The search meets the most frequent pattern first; a track that starts no known pattern
        // gets a one-packet pattern made up for it.
        current_pattern_ = it != patterns.end() ? it->sequence : Pattern{track_id, END_OF_GAP};
    }
    // Incremented first, because the update takes the packet just seen to be at gap_position_ - 1.
    gap_position_ += 1;
    update_pattern_hypothesis(track_id);
}

void GapPatternTracker::update_pattern_hypothesis(TrackId observed_track) {
    if (!current_pattern_) return;
    const std::int64_t pos = gap_position_ - 1;
    if (pos < 0 || pos >= static_cast<std::int64_t>(current_pattern_->size())) return;
    const auto index = static_cast<std::size_t>(pos);
    const TrackId expected = (*current_pattern_)[index];
    // A hypothesis that has already reached its end is kept when more audio follows.
    if (expected == observed_track || expected == END_OF_GAP) return;
    const auto& patterns = pattern_info_->patterns;
    // Switches to the most frequent pattern with the observed track at this index; earlier
    // positions are not compared. If none has it, the hypothesis stays.
    const auto it = std::find_if(patterns.begin(), patterns.end(), [&](const GapPattern& p) {
        return p.sequence.size() > index && p.sequence[index] == observed_track;
    });
    if (it != patterns.end()) current_pattern_ = it->sequence;
}

// ---- OpusPatternMatcher --------------------------------------------------------------------------

OpusPatternMatcher::OpusPatternMatcher(std::shared_ptr<const AudioPatternInfo> pattern_info, TrackId track_id)
    : pattern_info_(std::move(pattern_info)),
      track_id_(track_id),
      chain_length_(pattern_info_->chain_length),
      state_(initial_pattern_state(chain_length_)),
      ref_toc_(pattern_info_->audio_track(track_id).reference_toc) {
    // The stored pointers refer to statistics inside the shared model.
    for (const auto& p : pattern_info_->patterns) pattern_stats_.emplace(p.sequence, &p.size_stats);
    // Without a reference TOC the set stays empty, even if the track lists packet TOCs.
    if (ref_toc_) {
        toc_set_.insert(*ref_toc_);
        for (const std::uint8_t toc : pattern_info_->audio_track(track_id).packet_tocs) toc_set_.insert(toc);
    }
}

std::vector<ExpectedPattern> OpusPatternMatcher::get_expected_patterns() const {
    std::vector<ExpectedPattern> result;
    for (const auto& [pattern, probability] : candidate_patterns(*pattern_info_, state_)) {
        const auto it = pattern_stats_.find(*pattern);
        result.push_back({*pattern, probability, it == pattern_stats_.end() ? nullptr : it->second});
    }
    return result;
}

void OpusPatternMatcher::advance_state(const Pattern& matched_pattern) {
    advance_pattern_state(state_, matched_pattern);
    if (gaps_to_relearn_ > 0) --gaps_to_relearn_;
}

// Leaves the state's contents alone and only sets the countdown: after chain_length_ further
// advances every old entry has been pushed out.
void OpusPatternMatcher::lose_state() { gaps_to_relearn_ = std::max(chain_length_, 1); }

std::optional<Pattern> OpusPatternMatcher::pattern_fitting(std::int64_t gap_bytes) const {
    const Pattern* best = nullptr;
    bool best_valid = false;
    double best_distance = 0.0;
    for (const auto& [pattern, stats] : pattern_stats_) {
        if (!stats || std::find(pattern.begin(), pattern.end(), track_id_) == pattern.end()) continue;
        const bool valid = stats->is_valid_size(gap_bytes);
        const double distance = std::abs(static_cast<double>(gap_bytes) - stats->avg);
        // A pattern whose size range admits the gap beats one that does not, whatever the
        // distance; only between equals does the closer average win. For 500 bytes, a valid
        // pattern averaging 700 is preferred to an invalid one averaging 490.
        if (!best || (valid && !best_valid) || (valid == best_valid && distance < best_distance)) {
            best = &pattern;
            best_valid = valid;
            best_distance = distance;
        }
    }
    if (!best) return std::nullopt;
    return *best;
}

}  // namespace vlr::media
