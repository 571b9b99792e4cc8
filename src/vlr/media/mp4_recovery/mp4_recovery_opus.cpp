/*
 * Splits the audio bytes between video units into Opus packets. A gap is first given, slot by
 * slot, the byte ranges that begin at a known TOC byte and end at another or at the gap's end; the
 * multipass resolver then scores these candidates and picks one chain per gap. The picks train
 * per-track histograms which score later gaps, so the order of resolution affects results. Trial
 * decodes supply the scored features and must come before scoring, either during identification or
 * through decode_gap_candidates. Chosen packets are pointers into the gap's own candidate lists,
 * which must therefore stay in place and unchanged in size.
 */
#include "vlr/media/mp4_recovery/mp4_recovery_opus.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <numeric>
#include <unordered_map>

#include "splicora/splicora.h"
#include "vlr/media/mp4_recovery/mp4_recovery_opus_decode.h"

namespace vlr::media {

namespace {

// A function-local static is built on first use, so the logger does not depend on the
// initialization order of globals in other translation units.
const splicora::logging::Logger& logger() {
    static const splicora::logging::Logger log("vlr.media.mp4_recovery_opus");
    return log;
}

// A Category's numeric value indexes the name table, the histogram counts and the totals alike, so
// the enum and HISTOGRAM_CATEGORIES must keep the same order and length.
constexpr std::size_t kCategoryCount = HISTOGRAM_CATEGORIES.size();

// END_OF_GAP markers take a place in a pattern but hold no packet: two tracks followed by the
// marker count as 2.
int packet_count(const Pattern& pattern) {
    return static_cast<int>(std::count_if(pattern.begin(), pattern.end(), [](TrackId t) { return t != END_OF_GAP; }));
}

}  // namespace

std::string_view to_string(Category category) { return HISTOGRAM_CATEGORIES[static_cast<std::size_t>(category)]; }

// Slots count packets, not pattern entries, so markers are skipped. In an open-count gap the
// pattern repeats: with tracks A, B and slot 5, two packets are seen, 5 % 2 = 1 and the answer is
// B. The recursion goes one level deep, because the remainder is below the number of packets seen.
// A slot past a pattern that does not repeat, or one without packets, falls back to the gap's own
// track.
TrackId OpusGap::slot_track(std::size_t slot) const {
    std::size_t seen = 0;
    for (TrackId t : pattern) {
        if (t == END_OF_GAP) continue;
        if (seen++ == slot) return t;
    }
    // The audio after the last video frame goes on in the tracks' order of a gap (each track's
    // packet in turn) for as many packets as it holds.
    if (open_count && seen > 0) return slot_track(slot % seen);
    return track_id;
}

// ---- Histograms -----------------------------------------------------------------------------------

BinnedHistogram::BinnedHistogram(double min_val, double max_val, int num_buckets)
    : min_val_(min_val),
      max_val_(max_val),
      num_buckets_(std::max(1, num_buckets)),
      bucket_width_((max_val - min_val) / std::max(1, num_buckets)) {
    for (std::size_t k = 0; k < kCategoryCount; ++k) {
        // Each bucket starts at one, and the total at the number of buckets to match, so no
        // probability is ever zero and the logarithms taken of them stay finite, even before the
        // first sample.
        counts_[k].assign(static_cast<std::size_t>(num_buckets_), 1);
        totals_[k] = num_buckets_;
    }
}

// Values outside the range are counted in the edge buckets instead of being dropped. With a range
// of 0 to 1500 in 75 buckets, each is 20 wide: 130 gives 6.5 and lands in bucket 6, while 1500 and
// 9000 both land in bucket 74.
int BinnedHistogram::_bucket_idx(double value) const {
    if (!(value > min_val_)) return 0;  // NaN lands in the first bucket too
    if (value >= max_val_) return num_buckets_ - 1;
    const double idx = (value - min_val_) / bucket_width_;
    // Checked while still a double: rounding in the division must not yield an index past the last
    // bucket, and the negated comparison also catches NaN before the conversion to int.
    if (!(idx < static_cast<double>(num_buckets_ - 1))) return num_buckets_ - 1;
    return static_cast<int>(idx);
}

void BinnedHistogram::add(double value, Category category) {
    const auto k = static_cast<std::size_t>(category);
    ++counts_[k][static_cast<std::size_t>(_bucket_idx(value))];
    ++totals_[k];
}

// The share of the category's samples in the value's bucket, the starting ones included. After a
// single sample in a 75-bucket histogram, its bucket gives 2/76 and each other one 1/76.
double BinnedHistogram::probability(double value, Category category) const {
    const auto k = static_cast<std::size_t>(category);
    return static_cast<double>(counts_[k][static_cast<std::size_t>(_bucket_idx(value))]) /
           static_cast<double>(totals_[k]);
}

HistogramSet HistogramSet::create() {
    // The first range gives every three-bit value a bucket of its own: buckets are 7/8 wide, so 6
    // falls at 6.86 in bucket 6, and 7, being the upper limit, goes to the last. Changing a range
    // or bucket count changes every score that follows.
    return HistogramSet{BinnedHistogram(0, 7, 8), BinnedHistogram(0, 1000, 50), BinnedHistogram(0, 300, 50),
                        BinnedHistogram(0, 33000, 50), BinnedHistogram(0, 1500, 75)};
}

void HistogramSet::add_candidate(const OpusCandidate& c, Category category) {
    byte1_bits.add(_extract_byte1_bits(c.byte1), category);
    zero_crossings.add(static_cast<double>(c.zero_crossings), category);
    energy_ratio.add(c.energy_ratio, category);
    peak.add(c.peak, category);
    size.add(static_cast<double>(c.size()), category);
}

// Adds the logs of the five feature probabilities, which treats the features as independent within
// a category. Summing logs also avoids the underflow a long product of small numbers could bring.
double HistogramSet::_log_prob_for_category(const OpusCandidate& c, Category category) const {
    double sum = 0.0;
    sum += std::log(byte1_bits.probability(_extract_byte1_bits(c.byte1), category));
    sum += std::log(zero_crossings.probability(static_cast<double>(c.zero_crossings), category));
    sum += std::log(energy_ratio.probability(c.energy_ratio, category));
    sum += std::log(peak.probability(c.peak, category));
    sum += std::log(size.probability(static_cast<double>(c.size()), category));
    return sum;
}

// The log of the share TRUE_PACKET has among the categories possible at this position, all
// weighted equally beforehand; it is zero at most, up to rounding. A first packet's start is given
// by the gap and a last packet's end likewise, so errors in those bounds are not weighed. With
// untrained histograms all categories tie: the result is log(1/3), about -1.10, in first position,
// log(1/2) in last and log(1/5) in the middle.
double HistogramSet::score_candidate(const OpusCandidate& c, SlotPosition position) const {
    using C = Category;
    // The categories the position allows, TRUE first; only theirs are computed.
    static constexpr std::array<C, 3> FIRST = {C::TRUE_PACKET, C::WRONG_END_SHORT, C::WRONG_END_LONG};
    static constexpr std::array<C, 2> LAST = {C::TRUE_PACKET, C::WRONG_START};
    static constexpr std::array<C, 5> MIDDLE = {C::TRUE_PACKET, C::WRONG_START, C::WRONG_END_SHORT, C::WRONG_END_LONG,
                                                C::WRONG_BOTH};
    const std::span<const C> allowed = position == SlotPosition::FIRST  ? std::span<const C>(FIRST)
                                       : position == SlotPosition::LAST ? std::span<const C>(LAST)
                                                                        : std::span<const C>(MIDDLE);
    std::array<double, kCategoryCount> logs{};
    for (std::size_t i = 0; i < allowed.size(); ++i) logs[i] = _log_prob_for_category(c, allowed[i]);
    // Only the filled part of the array may enter the sum. The unused entries hold 0.0, which as a
    // log means a likelihood of one and would swamp the real terms. Index 0 is TRUE_PACKET because
    // each list above begins with it.
    return logs[0] - _logsumexp(std::span<const double>(logs.data(), allowed.size()));
}

// Names the way a rejected range is wrong relative to the chosen one. Against a chosen 100-200,
// the range 100-150 is WRONG_END_SHORT, 100-260 WRONG_END_LONG, 120-200 WRONG_START and 120-260
// WRONG_BOTH. Equal bounds give TRUE_PACKET, so a caller has to skip the chosen candidate itself
// or it is counted twice.
Category _categorize_rejected(const OpusCandidate& rejected, const OpusCandidate& chosen) {
    const bool start_differs = rejected.start_pos != chosen.start_pos;
    const bool end_differs = rejected.end_pos != chosen.end_pos;
    if (start_differs && end_differs) return Category::WRONG_BOTH;
    if (start_differs) return Category::WRONG_START;
    if (end_differs) return rejected.size() < chosen.size() ? Category::WRONG_END_SHORT : Category::WRONG_END_LONG;
    return Category::TRUE_PACKET;
}

// Computes the log of a sum of exponentials with the largest value factored out. The largest term
// becomes exp(0) = 1, so very negative inputs do not all underflow to zero: two values of -1000
// give -1000 + log 2, about -999.31. An empty input is the log of zero, negative infinity.
double _logsumexp(std::span<const double> log_values) {
    if (log_values.empty()) return -std::numeric_limits<double>::infinity();
    const double m = *std::max_element(log_values.begin(), log_values.end());
    double sum = 0.0;
    for (double v : log_values) sum += std::exp(v - m);
    return m + std::log(sum);
}

// Packs bits 3, 5 and 7 into bits 0, 1 and 2, giving 0 to 7. For example 0x88 has bits 3 and 7 set
// and yields 1 + 4 = 5.
int _extract_byte1_bits(int byte1) {
    return ((byte1 >> 3) & 1) | (((byte1 >> 5) & 1) << 1) | (((byte1 >> 7) & 1) << 2);
}

// ---- Gap identification ---------------------------------------------------------------------------

std::vector<std::int64_t> precompute_toc_positions(ByteView data, std::int64_t start, std::int64_t end,
                                                   const OpusTocSet& reference_tocs) {
    // Out-of-range bounds are pulled into the data, and an inverted range yields nothing. The
    // result is ascending, which the binary search and the early exit in enumerate_slot_pairs rely
    // on.
    const auto size = static_cast<std::int64_t>(data.size());
    start = std::clamp<std::int64_t>(start, 0, size);
    end = std::clamp<std::int64_t>(end, 0, size);
    std::vector<std::int64_t> out;
    for (std::int64_t p = start; p < end; ++p) {
        if (reference_tocs.contains(data[static_cast<std::size_t>(p)])) out.push_back(p);
    }
    return out;
}

namespace {

using SlotPairs = std::vector<std::vector<std::pair<std::int64_t, std::int64_t>>>;

// Candidates one slot of an open-count gap may list: data dense with TOC bytes after the last video
// frame would otherwise give a number of candidates that grows with every slot.
constexpr std::size_t MAX_OPEN_SLOT_CANDIDATES = 4096;

// The (start, end) pairs of each slot of a gap holding `n` packets; with `open_count` a slot also
// lists its pairs that close the gap, and the chains stop at n slots or when no pair goes on.
SlotPairs enumerate_slot_pairs(ByteView mdat_data, std::int64_t gap_start, std::int64_t gap_end,
                               const std::vector<std::int64_t>& tocs, int n, bool open_count,
                               const OpusTocSet& reference_tocs, std::int64_t max_size) {
    // Works forward: the ends found for one slot become the starts of the next. For a gap 0-100
    // with TOC bytes at 0, 40 and 70 and two packets, slot 0 lists 0-40 and 0-70, slot 1 lists
    // 40-100 and 70-100. With three packets slot 0 keeps 0-40 only, since ending at 70 would leave
    // one TOC byte for two more packets.
    const auto t_count = static_cast<std::int64_t>(tocs.size());
    SlotPairs slots;
    std::vector<std::int64_t> starts = {gap_start};
    for (int k = 0; k < n; ++k) {
        // Stopping early leaves fewer than n slots. For a gap of known count this later makes
        // _find_best_partition give up; for an open count the slots so far still stand.
        if (k > 0 && (slots.back().empty() || starts.empty())) break;
        // The number of packets that must still follow this slot. Zero in an open-count gap lets
        // any slot close the gap and switches off the check for enough TOC bytes.
        const std::int64_t remaining = open_count ? 0 : n - k - 1;
        std::vector<std::pair<std::int64_t, std::int64_t>> pairs;
        for (std::int64_t s : starts) {
            if (open_count && pairs.size() > MAX_OPEN_SLOT_CANDIDATES) break;
            // The bounds test comes before the read. The index is valid because the callers limit
            // gap_end to the size of the data.
            if (s < 0 || s >= gap_end || !reference_tocs.contains(mdat_data[static_cast<std::size_t>(s)])) continue;
            if (remaining == 0 && gap_end - s <= max_size) pairs.emplace_back(s, gap_end);
            // The last slot of a known count must end with the gap, so no shorter end is listed
            // for it. An open count goes on and lists both kinds.
            if (remaining == 0 && !open_count) continue;
            auto it = std::upper_bound(tocs.begin(), tocs.end(), s);
            for (; it != tocs.end(); ++it) {
                const std::int64_t e = *it;
                // TOC positions ascend, so once one end makes the packet too long, every later end
                // does too.
                if (e - s > max_size) break;
                // Counts the TOC bytes from this end onwards, itself included, because the next
                // packet starts exactly here and each further packet needs a TOC byte of its own.
                const std::int64_t at_or_after = t_count - (it - tocs.begin());
                if (at_or_after < remaining) continue;
                pairs.emplace_back(s, e);
            }
        }
        // A set of distinct pairs, in ascending start then end.
        std::sort(pairs.begin(), pairs.end());
        pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
        // A slot over the cap is left out whole, and with it all later ones, so an open gap is
        // then searched only as far as the slots already stored.
        if (open_count && pairs.size() > MAX_OPEN_SLOT_CANDIDATES) break;
        starts.clear();
        for (const auto& p : pairs) {
            // A pair that reaches the gap's end has nothing after it, so only the inner ends start
            // a packet in the next slot.
            if (p.second < gap_end) starts.push_back(p.second);
        }
        std::sort(starts.begin(), starts.end());
        starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
        slots.push_back(std::move(pairs));
    }
    // An open chain may simply run out, leaving an empty last slot. It is removed because
    // resolve_gaps_multipass passes over any gap that has an empty slot.
    if (open_count && !slots.empty() && slots.back().empty()) slots.pop_back();
    return slots;
}

// The features of a candidate's trial decode, and whether the decoder rejected its bytes.
void take_trial_result(OpusCandidate& c, const DecodeResult& r) {
    c.zero_crossings = r.zero_crossings;
    c.energy_ratio = r.energy_ratio_low_high;
    c.peak = r.peak;
    c.decode_failed = !r.error.empty();
}

// The gap with its candidates, each trial-decoded once even when it is listed in several slots.
OpusGap make_gap(ByteView mdat_data, std::int64_t gap_start, std::int64_t gap_end, const Pattern& pattern,
                 int toc_count, const SlotPairs& slots, OpusDecoder* opus_decoder) {
    const auto data_size = static_cast<std::int64_t>(mdat_data.size());
    OpusGap gap;
    gap.start_pos = gap_start;
    gap.end_pos = gap_end;
    gap.expected_packets = packet_count(pattern);
    gap.toc_count = toc_count;
    gap.pattern = pattern;
    // Keyed by start and end, since the same range can turn up in several slots of a gap and a
    // decode costs far more than a lookup.
    std::map<std::pair<std::int64_t, std::int64_t>, OpusCandidate> decoded;
    for (const auto& pairs : slots) {
        std::vector<OpusCandidate> list;
        list.reserve(pairs.size());
        for (const auto& [s, e] : pairs) {
            auto [it, inserted] = decoded.try_emplace({s, e});
            OpusCandidate& c = it->second;
            if (inserted) {
                c.start_pos = s;
                c.end_pos = e;
                // The second byte of the range's data, taken as 0 when the data ends right after
                // the TOC byte.
                c.byte1 = s + 1 < data_size ? mdat_data[static_cast<std::size_t>(s + 1)] : 0;
                // Without a decoder the decode features keep their defaults; decode_gap_candidates
                // can fill them in later, before the gap is scored.
                if (opus_decoder != nullptr) {
                    take_trial_result(c, opus_decoder->decode(mdat_data.subspan(static_cast<std::size_t>(s),
                                                                                static_cast<std::size_t>(e - s))));
                }
            }
            // Each slot gets its own copy, because the score set later depends on the slot's
            // position and track.
            list.push_back(c);
        }
        gap.candidates.push_back(std::move(list));
    }
    return gap;
}

// The candidate enumeration of a gap that follows `pattern`.
std::optional<OpusGap> analyze_gap_as(ByteView mdat_data, std::int64_t gap_start, std::int64_t gap_end,
                                      const Pattern& pattern, const OpusTocSet& reference_tocs, std::int64_t max_size,
                                      OpusDecoder* opus_decoder) {
    const int n = packet_count(pattern);
    // Only a pattern without packets gives no gap here. A gap whose bytes offer no usable ranges
    // is still returned, with missing or empty slots, and stays unresolved later.
    if (n == 0) return std::nullopt;
    // Limited before the TOC search and the enumeration, so that no candidate reaches past the
    // data.
    gap_end = std::min(gap_end, static_cast<std::int64_t>(mdat_data.size()));
    const std::vector<std::int64_t> tocs = precompute_toc_positions(mdat_data, gap_start, gap_end, reference_tocs);
    const SlotPairs slots =
        enumerate_slot_pairs(mdat_data, gap_start, gap_end, tocs, n, false, reference_tocs, max_size);
    return make_gap(mdat_data, gap_start, gap_end, pattern, static_cast<int>(tocs.size()), slots, opus_decoder);
}

}  // namespace

std::optional<OpusGap> _analyze_gap(ByteView mdat_data, std::int64_t gap_start, std::int64_t gap_end,
                                    const OpusPatternMatcher& matcher, const OpusTocSet& reference_tocs,
                                    std::int64_t max_size, OpusDecoder* opus_decoder) {
    const auto patterns = matcher.get_expected_patterns();
    if (patterns.empty()) return std::nullopt;
    // Refers into the local list of patterns, which has to outlive the call below. The first
    // expected pattern alone decides the number of packets and their tracks.
    const Pattern& pattern = patterns.front().pattern;
    return analyze_gap_as(mdat_data, gap_start, gap_end, pattern, reference_tocs, max_size, opus_decoder);
}

std::optional<OpusGap> _analyze_open_gap(ByteView mdat_data, std::int64_t gap_start, std::int64_t gap_end,
                                         const OpusPatternMatcher& matcher, const OpusTocSet& reference_tocs,
                                         std::int64_t max_size, int max_packets, OpusDecoder* opus_decoder) {
    const auto patterns = matcher.get_expected_patterns();
    if (patterns.empty() || max_packets < 1) return std::nullopt;
    gap_end = std::min(gap_end, static_cast<std::int64_t>(mdat_data.size()));
    const std::vector<std::int64_t> tocs = precompute_toc_positions(mdat_data, gap_start, gap_end, reference_tocs);
    // Every packet starts at a TOC byte, so the gap cannot hold more packets than it has such
    // bytes. With 3 of them and a limit of 10, three slots are tried.
    const int n = std::min(max_packets, static_cast<int>(tocs.size()));
    const SlotPairs slots =
        enumerate_slot_pairs(mdat_data, gap_start, gap_end, tocs, n, true, reference_tocs, max_size);
    OpusGap gap = make_gap(mdat_data, gap_start, gap_end, patterns.front().pattern, static_cast<int>(tocs.size()),
                           slots, opus_decoder);
    // From here on the pattern is only a cycle of tracks and expected_packets a placeholder;
    // close_open_gap replaces both with what it finds.
    gap.open_count = true;
    return gap;
}

// Gives an already listed gap its trial decodes, one per distinct range, and copies the result to
// every slot that lists the range. The data must be the same view the gap's positions refer to.
void decode_gap_candidates(ByteView data, OpusGap& gap, OpusDecoder& decoder) {
    std::map<std::pair<std::int64_t, std::int64_t>, DecodeResult> decoded;
    for (auto& list : gap.candidates) {
        for (OpusCandidate& c : list) {
            auto [it, inserted] = decoded.try_emplace({c.start_pos, c.end_pos});
            if (inserted) {
                it->second = decoder.decode(
                    data.subspan(static_cast<std::size_t>(c.start_pos), static_cast<std::size_t>(c.size())));
            }
            take_trial_result(c, it->second);
        }
    }
}

int max_open_gap_packets(const OpusPatternMatcher& matcher) {
    int most = 0;
    for (const auto& [pattern, stats] : matcher.pattern_stats()) most = std::max(most, packet_count(pattern));
    // Allows twice the largest packet count of any known pattern, and at least 8: a largest
    // pattern of 5 packets gives 10, one of 3 gives 8.
    return std::max(8, 2 * most);
}

std::optional<std::pair<OpusGap, std::int64_t>> identify_opus_gap(
    ByteView data, std::int64_t gap_start, const OpusPatternMatcher& matcher,
    const std::vector<std::pair<std::int64_t, std::int64_t>>& nal_positions, TrackId track_id,
    OpusDecoder* opus_decoder) {
    // An audio gap must begin on a TOC byte the matcher knows. The range checks come first so that
    // the byte is read only within the data.
    const OpusTocSet& tocs = matcher.toc_set();
    if (tocs.empty() || gap_start < 0 || gap_start >= static_cast<std::int64_t>(data.size()) ||
        !tocs.contains(data[static_cast<std::size_t>(gap_start)])) {
        return std::nullopt;
    }
    const auto patterns = matcher.get_expected_patterns();
    if (patterns.empty()) return std::nullopt;
    // A pattern without statistics breaks the matcher's contract and is thrown as an error,
    // whereas the ordinary cases of no audio here return an empty result.
    if (patterns.front().size_stats == nullptr) {
        throw OpusMatcherContractError("Opus pattern matcher gave a pattern without size statistics");
    }
    if (packet_count(patterns.front().pattern) == 0) return std::nullopt;
    // Finds the first position strictly after the gap's start, which needs nal_positions sorted by
    // start. An entry at the start itself is skipped: with entries at 100 and 500 and a gap from
    // 100, the gap ends at 500.
    const auto next = std::upper_bound(nal_positions.begin(), nal_positions.end(), gap_start,
                                       [](std::int64_t pos, const auto& entry) { return pos < entry.first; });
    if (next == nal_positions.end()) return std::nullopt;
    const std::int64_t gap_end = next->first;
    // No video frame follows the gap: it holds what the muxer flushed at the end. A matcher that
    // lost its state takes the pattern that fits the gap's bytes.
    std::optional<OpusGap> gap;
    // An entry at or past the end of the data acts as the end marker, so no real unit bounds the
    // gap and its packet count is not known beforehand.
    if (gap_end >= static_cast<std::int64_t>(data.size())) {
        gap = _analyze_open_gap(data, gap_start, gap_end, matcher, tocs, MAX_OPUS_PACKET_SIZE,
                                max_open_gap_packets(matcher), opus_decoder);
    } else if (const auto fitting =
                   matcher.state_lost() ? matcher.pattern_fitting(gap_end - gap_start) : std::nullopt) {
        gap = analyze_gap_as(data, gap_start, gap_end, *fitting, tocs, MAX_OPUS_PACKET_SIZE, opus_decoder);
    } else {
        gap = _analyze_gap(data, gap_start, gap_end, matcher, tocs, MAX_OPUS_PACKET_SIZE, opus_decoder);
    }
    if (!gap) return std::nullopt;
    gap->track_id = track_id;
    // The gap only borrows the matcher, which must outlive any use of this pointer.
    gap->matcher = &matcher;
    // Read before the gap is moved into the result. It is the end the analysis settled on, already
    // limited to the data.
    const std::int64_t end = gap->end_pos;
    return std::make_pair(std::move(*gap), end);
}

// ---- Multipass resolution -------------------------------------------------------------------------

std::optional<OpusPartition> _resolve_trivial_gap(const OpusGap& gap) {
    if (gap.expected_packets != 1) return std::nullopt;
    if (gap.candidates.empty() || gap.candidates.front().empty()) return std::nullopt;
    for (const OpusCandidate& c : gap.candidates.front()) {
        if (c.start_pos == gap.start_pos && c.end_pos == gap.end_pos) return OpusPartition{&c};
    }
    return std::nullopt;
}

namespace {

// The tracks of the gap's first `count` packet slots.
std::vector<TrackId> slot_tracks(const OpusGap& gap, std::size_t count) {
    std::vector<TrackId> tracks;
    tracks.reserve(count);
    for (std::size_t i = 0; i < count; ++i) tracks.push_back(gap.slot_track(i));
    return tracks;
}

// The sizes grouped by track in ascending track order, each group in slot order.
double size_consistency_penalty(const std::vector<TrackId>& tracks, const OpusPartition& packets) {
    std::vector<std::pair<TrackId, double>> sizes(packets.size());
    for (std::size_t i = 0; i < packets.size(); ++i) sizes[i] = {tracks[i], static_cast<double>(packets[i]->size())};
    std::stable_sort(sizes.begin(), sizes.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    double sum_cv2 = 0.0;
    for (auto begin = sizes.begin(); begin != sizes.end();) {
        const auto end = std::find_if(begin, sizes.end(), [&](const auto& e) { return e.first != begin->first; });
        const auto n = static_cast<double>(end - begin);
        if (end - begin >= 2) {
            double total = 0.0;
            for (auto it = begin; it != end; ++it) total += it->second;
            const double mean = total / n;
            if (mean > 0.0) {
                double var = 0.0;
                for (auto it = begin; it != end; ++it) var += (it->second - mean) * (it->second - mean);
                var /= n;
                const double cv = std::sqrt(var) / mean;
                sum_cv2 += cv * cv;
            }
        }
        begin = end;
    }
    return VARIANCE_WEIGHT * sum_cv2;
}

// A partial chain: the candidate of its last slot and the chain it extends (an index into the
// previous slot's chains).
struct ChainNode {
    // Indexes the slot's candidate list, while parent indexes the kept chains of the previous
    // slot; -1 marks a chain's first packet.
    std::int32_t candidate = 0;
    std::int32_t parent = -1;
    double score = 0.0;
};

// A candidate that truly scores as an Opus packet: its trial decode gave audio and the histograms
// find it more likely a true packet than any wrong cut.
bool is_true_packet(const OpusCandidate& c) { return !c.decode_failed && c.score > TRUE_PACKET_MIN_SCORE; }

// The packets of the chain that ends in `leaf` of slot `level`.
OpusPartition chain_packets(const OpusGap& gap, const std::vector<std::vector<ChainNode>>& levels, std::size_t level,
                            const ChainNode& leaf) {
    OpusPartition packets(level + 1);
    const ChainNode* node = &leaf;
    // Fills the packets from last to first by following parents. Testing before decrementing lets
    // the unsigned index run down to 0 without wrapping. The parent indexes hold because a slot's
    // chains are cut down before they are stored and not changed afterwards.
    for (std::size_t k = level + 1; k-- > 0;) {
        packets[k] = &gap.candidates[k][static_cast<std::size_t>(node->candidate)];
        if (k > 0) node = &levels[k - 1][static_cast<std::size_t>(node->parent)];
    }
    return packets;
}

// An open-count gap (the audio after the last video frame) is closed at the end of its best chain
// of true packets. A chain is valued by how much each of its packets beats an even chance of being
// true (its score less the log of one half, which every true packet makes positive), less the
// size-consistency term: a run of packets outweighs one candidate that merges them, and the best
// chain reaches as far as true packets go. The rest of the data after it is kept as one more
// packet only when it decodes as a packet of its own (the encoder's last packet, whose audio ends
// the stream, rarely scores like the others); otherwise it is no audio (the bytes of a video frame
// cut off by the end of the data) and is dropped.
std::optional<OpusPartition> close_open_gap(OpusGap& gap, const std::vector<std::vector<ChainNode>>& levels) {
    const std::vector<TrackId> tracks = slot_tracks(gap, levels.size());
    std::vector<std::pair<double, OpusPartition>> partitions;
    // Every stored chain of every slot competes, not just the longest, since the number of packets
    // is itself being decided.
    for (std::size_t level = 0; level < levels.size(); ++level) {
        for (const ChainNode& leaf : levels[level]) {
            OpusPartition packets = chain_packets(gap, levels, level, leaf);
            partitions.emplace_back(leaf.score - size_consistency_penalty(tracks, packets), std::move(packets));
        }
    }
    // Data cut off inside a packet: no packet ends where the data does.
    if (gap.cut_off) {
        for (auto& [value, packets] : partitions) {
            if (!packets.empty() && packets.back()->end_pos == gap.end_pos) packets.pop_back();
        }
    }
    // With no chain of true packets, an empty one stands in, so the whole gap can still be tried
    // as trailing data.
    if (partitions.empty()) partitions.emplace_back(0.0, OpusPartition{});
    // Ranked before the trailing data is added. What is appended below neither changes a chain's
    // value nor its place, so a packet that merely decodes cannot decide which chain wins.
    std::stable_sort(partitions.begin(), partitions.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    // The rest of the data as the packet after each chain.
    for (auto& [value, packets] : partitions) {
        const std::int64_t reach = packets.empty() ? gap.start_pos : packets.back()->end_pos;
        // Nothing to add when the data stops inside a packet, when the chain already fills the gap
        // or when no slot is left to take a packet from.
        if (gap.cut_off || reach == gap.end_pos || packets.size() >= gap.candidates.size()) continue;
        const std::size_t slot = packets.size();
        const auto& list = gap.candidates[slot];
        // With several tracks taking turns, the rest holds the last packet of each track still to
        // come: two packets that each decode, for two slots of different tracks, split where their
        // scores and their tracks' sizes agree best.
        if (slot + 1 < gap.candidates.size() && gap.slot_track(slot) != gap.slot_track(slot + 1)) {
            // For instance, a chain reaching 1000 in a gap ending at 1300, with different tracks
            // due next, may take 1000-1140 and 1140-1300 as two packets. Both must have decoded,
            // and the pair must fill the rest exactly.
            const auto& next = gap.candidates[slot + 1];
            const std::vector<TrackId> split_tracks = slot_tracks(gap, slot + 2);
            std::optional<std::pair<double, OpusPartition>> best_split;
            for (const OpusCandidate& a : list) {
                if (a.start_pos != reach || a.end_pos >= gap.end_pos || a.decode_failed) continue;
                for (const OpusCandidate& b : next) {
                    if (b.start_pos != a.end_pos || b.end_pos != gap.end_pos || b.decode_failed) continue;
                    OpusPartition split = packets;
                    split.push_back(&a);
                    split.push_back(&b);
                    // The size term covers the whole chain including the two new packets, so a
                    // split fitting each track's earlier sizes is preferred. On a tie the first
                    // one found stays.
                    const double split_value = a.score + b.score - size_consistency_penalty(split_tracks, split);
                    if (!best_split || split_value > best_split->first)
                        best_split.emplace(split_value, std::move(split));
                }
            }
            // A split takes precedence over a single trailing packet, which is tried only when no
            // split fits.
            if (best_split) {
                packets = std::move(best_split->second);
                continue;
            }
        }
        const auto rest = std::find_if(list.begin(), list.end(), [&](const OpusCandidate& c) {
            return c.start_pos == reach && c.end_pos == gap.end_pos;
        });
        if (rest != list.end() && !rest->decode_failed) packets.push_back(&*rest);
    }
    const OpusPartition& best = partitions.front().second;
    const std::int64_t end = best.empty() ? gap.start_pos : best.back()->end_pos;
    // The gap is shortened to its last packet, so its end again matches its content. Without any
    // packet it shrinks to its start and the gap stays unresolved.
    if (end < gap.end_pos) {
        splicora::logging::print_diagnostic("[resolve_gaps] The last " + std::to_string(gap.end_pos - end) +
                                            (gap.cut_off ? " bytes of the data are a packet cut off by its end"
                                                         : " bytes of the data are no Opus packet") +
                                            ": dropped");
        gap.end_pos = end;
    }
    if (best.empty()) return std::nullopt;
    Pattern pattern;
    // Built in full before the assignment below, because slot_track reads the old pattern. Five
    // packets over tracks A and B become A B A B A plus the marker, and slot lookups give the same
    // tracks afterwards.
    for (std::size_t i = 0; i < best.size(); ++i) pattern.push_back(gap.slot_track(i));
    pattern.push_back(END_OF_GAP);
    gap.pattern = std::move(pattern);
    gap.expected_packets = static_cast<int>(best.size());
    // Moving the vector keeps the packet pointers valid, as they point into the gap's candidates
    // and not into this list.
    gap.all_partitions = std::move(partitions);
    return gap.all_partitions.front().second;
}

}  // namespace

// Scores every candidate in its slot with its track's histograms, builds chains whose packets
// touch end to start, and ranks the complete ones by score less the size penalty. Candidate scores
// are overwritten on each call, and on success all ranked chains are kept in the gap.
std::optional<OpusPartition> _find_best_partition(OpusGap& gap,
                                                  const std::function<HistogramSet&(TrackId)>& get_track_hists) {
    const int n = gap.open_count ? static_cast<int>(gap.candidates.size()) : gap.expected_packets;
    if (n <= 0) return std::nullopt;
    for (std::size_t i = 0; i < gap.candidates.size(); ++i) {
        const HistogramSet& hists = get_track_hists(gap.slot_track(i));
        for (OpusCandidate& c : gap.candidates[i]) {
            // In an open-count gap any slot can hold the closing packet, so the candidate's end
            // decides instead of the slot number. The first slot counts as FIRST even when its
            // candidate also closes the gap.
            const bool last = gap.open_count ? c.end_pos == gap.end_pos : i == static_cast<std::size_t>(n - 1);
            const SlotPosition position = i == 0 ? SlotPosition::FIRST
                                          : last ? SlotPosition::LAST
                                                 : SlotPosition::MIDDLE;
            c.score = hists.score_candidate(c, position);
        }
    }
    // The enumeration stopped before the known count was reached, so no chain can be complete.
    // This also keeps the slot indexing below within bounds.
    if (gap.candidates.size() < static_cast<std::size_t>(n)) return std::nullopt;

    // Breadth-first over the slots, in the order the depth-first search meets the chains (parent
    // order, then candidate order), keeping at most PARTITION_BEAM_WIDTH chains per slot. A chain
    // that reaches the end of the gap is complete: in the last slot, or in any slot of an
    // open-count gap.
    std::vector<std::vector<ChainNode>> levels;
    levels.reserve(static_cast<std::size_t>(n));
    bool capped = false;
    std::int64_t widest = 0;
    for (int k = 0; k < n; ++k) {
        const auto& list = gap.candidates[static_cast<std::size_t>(k)];
        // The slot's candidates by start, each start's in list order.
        std::vector<std::pair<std::int64_t, std::int32_t>> by_start(list.size());
        for (std::size_t j = 0; j < list.size(); ++j) by_start[j] = {list[j].start_pos, static_cast<std::int32_t>(j)};
        std::stable_sort(by_start.begin(), by_start.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<ChainNode> next;
        // Adds a chain for each candidate starting exactly at the given position, found by binary
        // search in the sorted list. Each new node stores its parent and the running score, not a
        // copy of the chain.
        auto extend = [&](std::int64_t from, std::int32_t parent, double base) {
            const auto first = std::lower_bound(by_start.begin(), by_start.end(), from,
                                                [](const auto& e, std::int64_t v) { return e.first < v; });
            for (auto it = first; it != by_start.end() && it->first == from; ++it) {
                const std::int32_t j = it->second;
                const OpusCandidate& c = list[static_cast<std::size_t>(j)];
                // The chains of an open-count gap are made of true packets only, each counted by
                // how much it beats an even chance of being one.
                if (gap.open_count && !is_true_packet(c)) continue;
                // Chains of a known count all have the same length, so plain sums compare fairly.
                // Open chains differ in length, and raw scores, being zero at most, would favour
                // the shortest; less the threshold, each true packet adds to the value.
                next.push_back({j, parent, base + (gap.open_count ? c.score - TRUE_PACKET_MIN_SCORE : c.score)});
            }
        };
        if (k == 0) {
            extend(gap.start_pos, -1, 0.0);
        } else {
            const auto& prev = levels.back();
            const auto& prev_list = gap.candidates[static_cast<std::size_t>(k - 1)];
            for (std::size_t p = 0; p < prev.size(); ++p) {
                const std::int64_t end = prev_list[static_cast<std::size_t>(prev[p].candidate)].end_pos;
                // A chain that already reaches the end is not extended, but stays stored in its
                // slot as a finished one.
                if (end < gap.end_pos) extend(end, static_cast<std::int32_t>(p), prev[p].score);
            }
        }
        if (k == n - 1 && !gap.open_count) {
            // Done before the cap, so that chains unable to close the gap take no room among those
            // kept.
            std::erase_if(next, [&](const ChainNode& c) {
                return list[static_cast<std::size_t>(c.candidate)].end_pos != gap.end_pos;
            });
        }
        if (next.size() > PARTITION_BEAM_WIDTH) {
            capped = true;
            widest = std::max<std::int64_t>(widest, static_cast<std::int64_t>(next.size()));
            std::vector<std::size_t> order(next.size());
            std::iota(order.begin(), order.end(), 0);
            std::stable_sort(order.begin(), order.end(),
                             [&](std::size_t a, std::size_t b) { return next[a].score > next[b].score; });
            order.resize(PARTITION_BEAM_WIDTH);
            // The best scores are chosen first, then put back in search order, so that later ties
            // fall as they would without the cap. With room for two and scores -5, -1, -3, the
            // second and third are kept, in that order.
            std::sort(order.begin(), order.end());
            std::vector<ChainNode> kept;
            kept.reserve(order.size());
            for (std::size_t i : order) kept.push_back(next[i]);
            next = std::move(kept);
        }
        // A known count cannot be met once a slot has no chain, while an open count ends here with
        // the shorter chains found so far.
        if (next.empty()) {
            if (!gap.open_count) return std::nullopt;
            break;
        }
        levels.push_back(std::move(next));
    }
    if (capped) {
        logger().warning("Partition search of the gap at %lld capped at %zu chains per slot (%lld found in one slot)",
                         static_cast<long long>(gap.start_pos), PARTITION_BEAM_WIDTH, static_cast<long long>(widest));
    }
    if (gap.open_count) return close_open_gap(gap, levels);

    const std::vector<TrackId> tracks = slot_tracks(gap, levels.size());
    std::vector<std::pair<double, OpusPartition>> partitions;
    for (std::size_t level = 0; level < levels.size(); ++level) {
        const auto& list = gap.candidates[level];
        for (const ChainNode& leaf : levels[level]) {
            if (list[static_cast<std::size_t>(leaf.candidate)].end_pos != gap.end_pos) continue;
            OpusPartition packets = chain_packets(gap, levels, level, leaf);
            // The base score summed in slot order from 0.0, as the chain was built.
            double base = 0.0;
            for (const OpusCandidate* c : packets) base += c->score;
            // The penalty is computed before the packets leave the local variable: std::move only
            // casts, and the pair takes them over when it is constructed.
            partitions.emplace_back(base - size_consistency_penalty(tracks, packets), std::move(packets));
        }
    }
    if (partitions.empty()) return std::nullopt;
    std::stable_sort(partitions.begin(), partitions.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    gap.all_partitions = std::move(partitions);
    return gap.all_partitions.front().second;
}

// Runs on pointers to the vector's elements, so the vector must not grow or shrink meanwhile.
std::vector<OpusGap>& resolve_gaps_multipass(std::vector<OpusGap>& gaps) {
    std::vector<OpusGap*> order;
    order.reserve(gaps.size());
    for (OpusGap& gap : gaps) order.push_back(&gap);
    resolve_gaps_multipass(order, GapResolutionHooks{});
    return gaps;
}

// Resolves the gaps in place, from the most certain kind to the least, each success adding samples
// for those after it. Gaps already resolved are skipped and add no samples, as the histograms
// start fresh on every call.
void resolve_gaps_multipass(std::span<OpusGap* const> gaps, const GapResolutionHooks& hooks) {
    auto ready = [&](const OpusGap& gap) {
        if (hooks.before_use) hooks.before_use(gap);
    };
    auto done = [&](OpusGap& gap) {
        if (hooks.resolved) hooks.resolved(gap);
    };
    std::map<TrackId, HistogramSet> hists_by_track;
    auto get_track_hists = [&](TrackId track) -> HistogramSet& {
        auto it = hists_by_track.find(track);
        // A track gets its histograms when first asked for. References handed out stay valid as
        // other tracks are added, since std::map does not move its elements.
        if (it == hists_by_track.end()) it = hists_by_track.emplace(track, HistogramSet::create()).first;
        return it->second;
    };
    // Teaches the histograms both what the chosen packets look like and how the rejected ranges of
    // the same slots differ. The chosen candidate is recognised by its address, so the pointers
    // must come from this very gap and not from a copy.
    auto collect_samples = [&](const OpusGap& gap, const OpusPartition& chosen) {
        for (std::size_t i = 0; i < chosen.size() && i < gap.candidates.size(); ++i) {
            HistogramSet& hists = get_track_hists(gap.slot_track(i));
            hists.add_candidate(*chosen[i], Category::TRUE_PACKET);
            for (const OpusCandidate& c : gap.candidates[i]) {
                if (&c == chosen[i]) continue;
                hists.add_candidate(c, _categorize_rejected(c, *chosen[i]));
            }
        }
    };

    long long trivial = 0;
    long long total_candidates = 0;
    for (const OpusGap* gap : gaps) {
        if (gap->expected_packets == 1) ++trivial;
        for (const auto& list : gap->candidates) total_candidates += static_cast<long long>(list.size());
    }
    const auto gap_count = static_cast<long long>(gaps.size());
    std::printf("[resolve_gaps] %lld gaps: %lld trivial (N=1), %lld multi-packet\n", gap_count, trivial,
                gap_count - trivial);
    std::printf("[resolve_gaps] %lld total candidates\n", total_candidates);

    long long pass1 = 0;
    for (OpusGap* const at : gaps) {
        OpusGap& gap = *at;
        if (gap.resolved || gap.open_count || gap.expected_packets != 1) continue;
        // The hook runs before the candidates are read. A gap that fails here is offered again in
        // the next pass if its slots hold candidates, so the hook can be called twice for it.
        ready(gap);
        if (auto chosen = _resolve_trivial_gap(gap)) {
            gap.chosen_packets = std::move(chosen);
            gap.resolved = true;
            ++pass1;
            collect_samples(gap, *gap.chosen_packets);
            // Called after the samples are taken; this function does not read the gap's candidates
            // again. The chosen packets still point into them, though.
            done(gap);
        }
    }
    if (pass1 > 0) std::printf("[resolve_gaps] Resolved %lld trivial (N=1) gaps\n", pass1);

    long long pass2 = 0;
    long long pass3 = 0;
    // Open-count gaps go last because their chains admit only candidates above the true-packet
    // threshold, which takes trained histograms: an untrained first slot scores log(1/3), below an
    // even chance.
    for (const bool open : {false, true}) {
        for (OpusGap* const at : gaps) {
            OpusGap& gap = *at;
            if (gap.resolved || gap.open_count != open) continue;
            // One empty slot breaks every chain, so the gap is passed over before the hook or any
            // scoring is spent on it.
            if (std::any_of(gap.candidates.begin(), gap.candidates.end(), [](const auto& l) { return l.empty(); }))
                continue;
            ready(gap);
            if (auto chosen = _find_best_partition(gap, get_track_hists)) {
                gap.chosen_packets = std::move(chosen);
                gap.resolved = true;
                ++(open ? pass3 : pass2);
                collect_samples(gap, *gap.chosen_packets);
                done(gap);
            }
        }
    }
    if (pass2 > 0) std::printf("[resolve_gaps] Resolved %lld gaps via Bayesian scoring\n", pass2);
    if (pass3 > 0) std::printf("[resolve_gaps] Resolved %lld end-of-data gaps, counting their packets\n", pass3);

    // Gaps without a result are only reported; they stay in place with resolved unset, and it is
    // for the caller to check that flag.
    const auto open = std::count_if(gaps.begin(), gaps.end(), [](const OpusGap* g) { return !g->resolved; });
    if (open > 0) std::printf("[resolve_gaps] WARNING: %lld gaps remain unresolved\n", static_cast<long long>(open));
    // Output to a pipe or file is normally buffered, so the flush makes the progress lines visible
    // at once.
    std::fflush(stdout);
}

}  // namespace vlr::media
