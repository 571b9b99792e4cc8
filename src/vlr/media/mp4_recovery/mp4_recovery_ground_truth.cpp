/*
 * Turns the sample tables of an intact recording into a map from mdat-relative offset to sample,
 * and compares a scan's detections with it. Loading flattens the samples of the tracks, sorts them
 * by offset and indexes them; the checks afterwards only read that map. An empty map turns the
 * checks off, so a file that cannot be read leaves the scan running unverified. Positions given to
 * the checks must count from the start of the mdat payload, as the keys do.
 */
#include "vlr/media/mp4_recovery/mp4_recovery_ground_truth.h"

#include <algorithm>
#include <cstdlib>
#include <exception>

#include "splicora/splicora.h"
#include "vlr/media/mp4_recovery/mapped_file.h"

namespace vlr::media {

namespace {

std::string sample_text(const GroundTruthSample& s) { return s.track_type + " size=" + std::to_string(s.size); }

}  // namespace

std::optional<std::vector<GroundTruthSample>> extract_ground_truth(const std::filesystem::path& cheating_path) {
    // The optional lets the mapping be built inside the try block yet live to the end of the
    // function, which `bytes` needs because a view owns no memory.
    std::optional<MappedFile> file;
    try {
        file.emplace(cheating_path);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    const ByteView bytes = file->view();
    const auto mdat = find_atom(bytes, "mdat");
    if (!mdat) return std::nullopt;
    const std::vector<TrackInfo> tracks = parse_moov(bytes);
    if (tracks.empty()) return std::nullopt;
    const auto base = static_cast<std::int64_t>(mdat->data_offset);
    std::vector<GroundTruthSample> samples;
    for (const auto& t : tracks) {
        for (const auto& s : expand_chunk_samples(t)) {
            // Rebases the table's offset on the payload: with the payload at 48, a sample at 1048
            // gets offset 1000. A negative result lies before this mdat and has no position in it.
            const std::int64_t offset = static_cast<std::int64_t>(s.sample_offset) - base;
            if (offset < 0) continue;
            samples.push_back({offset, s.sample_size, t.track_type, t.track_id});
        }
    }
    // Stability matters for samples sharing an offset: they keep track order, which decides the
    // one the index retains.
    std::stable_sort(samples.begin(), samples.end(),
                     [](const auto& a, const auto& b) { return a.mdat_offset < b.mdat_offset; });
    return samples;
}

std::map<std::int64_t, GroundTruthSample> build_ground_truth_index(const std::vector<GroundTruthSample>& samples) {
    std::map<std::int64_t, GroundTruthSample> index;
    // A later sample replaces an earlier one at the same offset, so the index can hold fewer
    // entries than the list.
    for (const auto& s : samples) index.insert_or_assign(s.mdat_offset, s);
    return index;
}

std::string format_pattern(const Pattern& pattern) {
    std::string out = "(";
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (i > 0) out += ", ";
        out += std::to_string(pattern[i]);
    }
    // A single number gets a trailing comma, so {-1} prints as "(-1,)".
    if (pattern.size() == 1) out += ",";
    return out + ")";
}

std::string format_pattern_state(const PatternState& state) {
    std::string out = "(";
    for (std::size_t i = 0; i < state.size(); ++i) {
        if (i > 0) out += ", ";
        out += format_pattern(state[i]);
    }
    // The same rule applies one level up: a state holding one empty pattern prints as "((),)".
    if (state.size() == 1) out += ",";
    return out + ")";
}

GroundTruthVerifier GroundTruthVerifier::load(const std::optional<std::filesystem::path>& cheating_path) {
    if (!cheating_path || cheating_path->empty()) return {};
    const auto samples = extract_ground_truth(*cheating_path);
    // A file that parses but yields no samples gets the warning too, since its empty index would
    // check nothing.
    if (!samples || samples->empty()) {
        splicora::logging::print_diagnostic("[CHEAT] WARNING: Failed to extract ground truth from " +
                                            cheating_path->string());
        return {};
    }
    GroundTruthVerifier verifier(build_ground_truth_index(*samples));
    splicora::logging::print_diagnostic("[CHEAT] Loaded " + std::to_string(verifier.index_.size()) +
                                        " ground truth samples");
    return verifier;
}

std::optional<std::string> GroundTruthVerifier::get_ground_truth_error(
    const std::string& detected_type, std::int64_t detected_size, std::int64_t check_pos,
    std::optional<std::int64_t> detected_track_id) const {
    // Besides turning the check off, this keeps std::prev below valid: in a non-empty map, a
    // lower_bound at the end still has an entry before it.
    if (index_.empty()) return std::nullopt;
    const std::string at = "[CHEAT] DIVERGENCE at pos " + std::to_string(check_pos) + ": detected " + detected_type +
                           " size=" + std::to_string(detected_size);
    const auto found = index_.find(check_pos);
    if (found == index_.end()) {
        // The nearest key; of two at the same distance the one before the position.
        auto after = index_.lower_bound(check_pos);
        auto nearest = after;
        if (after == index_.end()) {
            nearest = std::prev(after);
        } else if (after != index_.begin()) {
            const auto before = std::prev(after);
            // With keys 100 and 200, position 150 is 50 from both and reports 100; position 151
            // reports 200.
            if (check_pos - before->first <= after->first - check_pos) nearest = before;
        }
        const GroundTruthSample& s = nearest->second;
        return at + ", but no sample expected here. Nearest sample at " + std::to_string(nearest->first) +
               " (delta=" + std::to_string(nearest->first - check_pos) + "): " + s.track_type +
               " track=" + std::to_string(s.track_id) + " size=" + std::to_string(s.size);
    }
    const GroundTruthSample& expected = found->second;
    // Type and size are compared before the track, so a track mismatch is reported only when both
    // agree.
    if (expected.track_type != detected_type || expected.size != detected_size) {
        return at + ", but expected " + sample_text(expected);
    }
    // A caller that passes no track id skips this comparison.
    if (detected_track_id && *detected_track_id != expected.track_id) {
        return "[CHEAT] TRACK MISMATCH at pos " + std::to_string(check_pos) +
               ": detected track=" + std::to_string(*detected_track_id) +
               ", but expected track=" + std::to_string(expected.track_id);
    }
    return std::nullopt;
}

void GroundTruthVerifier::check_ground_truth(const std::string& detected_type, std::int64_t detected_size,
                                             std::int64_t check_pos,
                                             std::optional<std::int64_t> detected_track_id) const {
    if (auto message = get_ground_truth_error(detected_type, detected_size, check_pos, detected_track_id)) {
        throw GroundTruthDivergence(*message);
    }
}

void GroundTruthVerifier::check_opus_gap(std::int64_t start_pos, std::int64_t end_pos, int expected_packets,
                                         const Pattern& pattern, const PatternState& matcher_state) const {
    if (index_.empty()) return;
    std::int64_t count = 0;
    // The range is half-open: a sample starting exactly at end_pos is left out. Video samples
    // inside the range are passed over without being counted.
    for (auto it = index_.lower_bound(start_pos); it != index_.end() && it->first < end_pos; ++it) {
        if (it->second.track_type == "audio") ++count;
    }
    if (count == expected_packets) return;
    throw GroundTruthDivergence("[CHEAT] PATTERN MISMATCH at gap pos " + std::to_string(start_pos) + "-" +
                                std::to_string(end_pos) + ": pattern predicts " + std::to_string(expected_packets) +
                                " packets, but ground truth shows " + std::to_string(count) + ". Pattern: " +
                                format_pattern(pattern) + ", State: " + format_pattern_state(matcher_state));
}

void GroundTruthVerifier::on_nothing_recognised(std::int64_t pos, std::int64_t mdat_len) const {
    const auto found = index_.find(pos);
    if (found != index_.end()) {
        const GroundTruthSample& expected = found->second;
        // A sample ending exactly at mdat_len is whole, so missing it throws: position 900 with
        // size 100 throws for length 1000 but returns for 999.
        if (pos + expected.size > mdat_len) return;
        throw GroundTruthDivergence("[CHEAT] LOST at pos " + std::to_string(pos) + ": expected " +
                                    sample_text(expected) + " but detection failed");
    }
    const auto next = index_.upper_bound(pos);
    // No sample starts after this position, so there was nothing left to recognise and the scan
    // may end.
    if (next == index_.end()) return;
    const GroundTruthSample& s = next->second;
    // Only the next sample is tested for being cut off; if it fits, the scan stopped while
    // recoverable data remained.
    if (next->first + s.size > mdat_len) return;
    throw GroundTruthDivergence("[CHEAT] LOST at pos " + std::to_string(pos) +
                                ": no sample expected here, next sample at " + std::to_string(next->first) +
                                " (gap=" + std::to_string(next->first - pos) + "): " + sample_text(s));
}

}  // namespace vlr::media
