// Opus packets in damaged sample data. Opus packets carry no length, so the audio between two
// video NAL units is recovered gap by gap: every packet is taken to start with one of the TOC
// bytes the track's packets begin with in the reference; gap identification enumerates, for each expected packet (slot), every byte
// range that could be it and decodes it on trial; multipass resolution then picks one candidate per
// slot for all gaps of a scan, the gaps that need no choice first, learning per-track feature
// histograms as it goes and scoring candidates by their log posterior of being true packets.
// Everything runs on the repair worker thread; nothing here is shared.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "vlr/media/mp4_recovery/mp4_recovery_patterns.h"

namespace vlr::media {

class OpusDecoder;

// A candidate Opus packet boundary.
struct OpusCandidate {
    std::int64_t start_pos = 0;  // its TOC byte
    std::int64_t end_pos = 0;    // one past its last byte
    int byte1 = 0;               // the byte after the TOC byte; 0 at the end of the data
    double score = 0.0;          // natural-log posterior of being a true packet
    std::int32_t zero_crossings = 0;
    double energy_ratio = 0.0;
    double peak = 0.0;
    bool decode_failed = false;  // the trial decode rejected the bytes; false when none was made

    std::int64_t size() const { return end_pos - start_pos; }
};

// One partition of a gap: one candidate per slot, referring to the gap's own candidates.
using OpusPartition = std::vector<const OpusCandidate*>;

// An audio gap between video NALs.
// Moves keep chosen_packets and all_partitions valid; copies would not, so there are none.
struct OpusGap {
    OpusGap() = default;
    OpusGap(OpusGap&&) = default;
    OpusGap& operator=(OpusGap&&) = default;
    OpusGap(const OpusGap&) = delete;
    OpusGap& operator=(const OpusGap&) = delete;

    std::int64_t start_pos = 0;
    std::int64_t end_pos = 0;
    int expected_packets = 0;  // entries of `pattern` other than END_OF_GAP
    int toc_count = 0;         // positions in the gap holding a reference TOC byte
    // The gap runs to the end of the data, after the last video frame: the muxer flushes there
    // whatever audio it still holds, so the count comes from the data, not from the pattern.
    // Candidates then cover every count up to the slots listed; resolution fixes the count.
    bool open_count = false;
    // The gap ends the data where the recording was cut off (the data ends before its box says):
    // the bytes at its end are the start of a packet that was never written whole.
    bool cut_off = false;
    Pattern pattern;
    TrackId track_id = 0;
    const OpusPatternMatcher* matcher = nullptr;         // not owned
    std::vector<std::vector<OpusCandidate>> candidates;  // one list per slot
    bool resolved = false;
    std::optional<OpusPartition> chosen_packets;
    std::vector<std::pair<double, OpusPartition>> all_partitions;  // best first

    // T - N: lower = easier. 0 = unambiguous.
    int excess_tocs() const { return toc_count - expected_packets; }
    // The track of packet slot `slot`: the pattern's track ids in order, then the gap's track.
    TrackId slot_track(std::size_t slot) const;
};

// ---- Scoring histograms ---------------------------------------------------------------------------

enum class Category : int { TRUE_PACKET = 0, WRONG_START, WRONG_END_SHORT, WRONG_END_LONG, WRONG_BOTH };
inline constexpr std::array<std::string_view, 5> HISTOGRAM_CATEGORIES = {"TRUE", "WRONG_START", "WRONG_END_SHORT",
                                                                         "WRONG_END_LONG", "WRONG_BOTH"};
std::string_view to_string(Category category);

// Where a candidate's slot lies in its gap.
enum class SlotPosition { FIRST, MIDDLE, LAST };

// Histogram-based distribution for a single feature, with one virtual observation per bucket and
// category.
class BinnedHistogram {
public:
    BinnedHistogram(double min_val, double max_val, int num_buckets);

    int _bucket_idx(double value) const;
    void add(double value, Category category);
    // P(value|category), in (0, 1].
    double probability(double value, Category category) const;

    double min_val() const { return min_val_; }
    double max_val() const { return max_val_; }
    int num_buckets() const { return num_buckets_; }
    double bucket_width() const { return bucket_width_; }
    std::int64_t total(Category category) const { return totals_[static_cast<std::size_t>(category)]; }

private:
    double min_val_;
    double max_val_;
    int num_buckets_;
    double bucket_width_;
    std::array<std::vector<std::int64_t>, 5> counts_;
    std::array<std::int64_t, 5> totals_{};
};

// All histograms used for Opus packet scoring.
struct HistogramSet {
    BinnedHistogram byte1_bits;
    BinnedHistogram zero_crossings;
    BinnedHistogram energy_ratio;
    BinnedHistogram peak;
    BinnedHistogram size;

    static HistogramSet create();
    void add_candidate(const OpusCandidate& c, Category category);
    // log P(features|category).
    double _log_prob_for_category(const OpusCandidate& c, Category category) const;
    // log P(TRUE|features) over the categories the slot position allows; at most 0.
    double score_candidate(const OpusCandidate& c, SlotPosition position = SlotPosition::MIDDLE) const;
};

Category _categorize_rejected(const OpusCandidate& rejected, const OpusCandidate& chosen);
double _logsumexp(std::span<const double> log_values);
// Bits 3, 5 and 7 of byte1 as a 0-7 code.
int _extract_byte1_bits(int byte1);

// ---- Gap identification ---------------------------------------------------------------------------

inline constexpr std::int64_t MAX_OPUS_PACKET_SIZE = 1500;

// Ascending positions p, start <= p < end (both clipped to the data), whose byte is one of the
// reference TOC bytes.
std::vector<std::int64_t> precompute_toc_positions(ByteView data, std::int64_t start, std::int64_t end,
                                                   const OpusTocSet& reference_tocs);

// The pattern matcher broke its contract (a first expected pattern without its size statistics).
class OpusMatcherContractError : public Mp4RecoveryError {
public:
    using Mp4RecoveryError::Mp4RecoveryError;
};

// The gap that starts at `gap_start` (a reference TOC byte of the matcher's set) and ends at the first NAL position after
// it, with every candidate of every slot; and that end. Absent when no gap starts there.
// `nal_positions` are (position, length) pairs ascending by position. Throws
// OpusMatcherContractError when the matcher's first expected pattern lacks its size statistics.
std::optional<std::pair<OpusGap, std::int64_t>> identify_opus_gap(
    ByteView data, std::int64_t gap_start, const OpusPatternMatcher& matcher,
    const std::vector<std::pair<std::int64_t, std::int64_t>>& nal_positions, TrackId track_id,
    OpusDecoder* opus_decoder = nullptr);

// The candidate enumeration of one gap (used by identify_opus_gap).
std::optional<OpusGap> _analyze_gap(ByteView mdat_data, std::int64_t gap_start, std::int64_t gap_end,
                                    const OpusPatternMatcher& matcher, const OpusTocSet& reference_tocs,
                                    std::int64_t max_size, OpusDecoder* opus_decoder = nullptr);

// The candidate enumeration of a gap that ends the data (open_count), for at most `max_packets`
// packets: every slot also lists the candidates that close the gap.
std::optional<OpusGap> _analyze_open_gap(ByteView mdat_data, std::int64_t gap_start, std::int64_t gap_end,
                                         const OpusPatternMatcher& matcher, const OpusTocSet& reference_tocs,
                                         std::int64_t max_size, int max_packets, OpusDecoder* opus_decoder = nullptr);

// Trial-decodes the candidates of a gap found without a decoder (each distinct byte range once) and
// stores their features, as identify_opus_gap with a decoder would have.
void decode_gap_candidates(ByteView data, OpusGap& gap, OpusDecoder& decoder);

// Packets an open-count gap may hold: twice the most packets of any gap of the reference (its own
// last gap is such a flush), and at least 8.
int max_open_gap_packets(const OpusPatternMatcher& matcher);

// ---- Multipass resolution -------------------------------------------------------------------------

// Partial chains kept per slot by the partition search; a gap with more is cut to the best ones
// (by summed candidate score) and a warning is logged.
inline constexpr std::size_t PARTITION_BEAM_WIDTH = 2048;
inline constexpr double VARIANCE_WEIGHT = 50.0;
// The score above which a candidate counts as a true packet: a posterior above one half.
inline constexpr double TRUE_PACKET_MIN_SCORE = -0.69314718055994530942;

// The candidate spanning a single-packet gap exactly, or absent.
std::optional<OpusPartition> _resolve_trivial_gap(const OpusGap& gap);
// The best partition of the gap by summed candidate score minus the size-consistency term; writes
// the candidates' scores and the gap's all_partitions. An open-count gap is closed where its
// chains of true packets reach furthest; the data after that is one more packet when it decodes as
// one and is dropped otherwise (the gap's end_pos then ends with its packets). The chosen count
// becomes its expected_packets and pattern.
std::optional<OpusPartition> _find_best_partition(OpusGap& gap,
                                                  const std::function<HistogramSet&(TrackId)>& get_track_hists);
// Resolves the gaps in place, in list order (trivial gaps first, then the partition search with
// learning after each gap, open-count gaps last, once the histograms have learned), writing
// "[resolve_gaps] " progress lines to standard output.
std::vector<OpusGap>& resolve_gaps_multipass(std::vector<OpusGap>& gaps);
// What the caller of the resolution does around each gap.
struct GapResolutionHooks {
    // Called with a gap before the resolution first reads its candidates' features; it may wait
    // for the gap's trial decodes, so that gaps are resolved while later ones are decoded.
    std::function<void(const OpusGap&)> before_use;
    // Called with a gap once it is resolved and learned from: the resolution reads nothing of it
    // again, and the caller may take what it needs and let go of the rest.
    std::function<void(OpusGap&)> resolved;
};
// The same over gaps that stay where they are, in the order given.
void resolve_gaps_multipass(std::span<OpusGap* const> gaps, const GapResolutionHooks& hooks);

}  // namespace vlr::media
