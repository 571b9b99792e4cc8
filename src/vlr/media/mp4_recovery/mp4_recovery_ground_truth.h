// Verification of a repair against the intact recording the damaged one was made from: a
// development aid for measuring the scan on recordings whose content is known. The intact file's
// sample tables say what lies at every position of its mdat payload, which the damaged file carries
// unchanged; the scan asks the verifier at each detection, and the first disagreement throws
// GroundTruthDivergence with a message naming the position and both sides.
//
//   GroundTruthVerifier verifier = GroundTruthVerifier::load(cheating_path, mdat_len);  // "[CHEAT] Loaded ..."
//   verifier.check("video", unit_size, unit_pos);
//
// One verifier belongs to one scan on one thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "vlr/media/mp4_recovery/mp4_recovery_patterns.h"

namespace vlr::media {

// A sample from the cheating file for debugging recovery.
struct GroundTruthSample {
    std::int64_t mdat_offset = 0;  // from the first byte of the intact file's mdat payload
    std::int64_t size = 0;
    std::string track_type;  // "video" or "audio"
    std::int64_t track_id = 0;
    bool operator==(const GroundTruthSample&) const = default;
};

// The first disagreement between the scan and the intact file.
class GroundTruthDivergence : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Every sample of the intact file placed at or after its first mdat payload, by offset (stable:
// equal offsets in track order, then sample order); absent when the file cannot be read or has no
// mdat or no track.
std::optional<std::vector<GroundTruthSample>> extract_ground_truth(const std::filesystem::path& cheating_path);

// The samples by offset; of samples sharing an offset the later one stays.
std::map<std::int64_t, GroundTruthSample> build_ground_truth_index(const std::vector<GroundTruthSample>& samples);

// "(2, -1)", "(-1,)", "()": a pattern as its numbers in parentheses.
std::string format_pattern(const Pattern& pattern);
// "((), (2, -1))": a state as its patterns in parentheses.
std::string format_pattern_state(const PatternState& state);

class GroundTruthVerifier {
public:
    // A verifier that checks nothing.
    GroundTruthVerifier() = default;
    explicit GroundTruthVerifier(std::map<std::int64_t, GroundTruthSample> index) : index_(std::move(index)) {}

    // Loads the intact file, writing "[CHEAT] Loaded N ground truth samples" or the warning that it
    // could not; an empty path gives a verifier that checks nothing and writes nothing.
    static GroundTruthVerifier load(const std::optional<std::filesystem::path>& cheating_path);

    bool active() const { return !index_.empty(); }
    const std::map<std::int64_t, GroundTruthSample>& index() const { return index_; }

    // The divergence message for a detection of `detected_type` and `detected_size` at `check_pos`,
    // or absent when it agrees (or nothing is checked).
    std::optional<std::string> get_ground_truth_error(const std::string& detected_type, std::int64_t detected_size,
                                                      std::int64_t check_pos,
                                                      std::optional<std::int64_t> detected_track_id = {}) const;
    // Throws GroundTruthDivergence with that message.
    void check_ground_truth(const std::string& detected_type, std::int64_t detected_size, std::int64_t check_pos,
                            std::optional<std::int64_t> detected_track_id = {}) const;

    // An Opus gap identified from start_pos up to end_pos: throws unless the intact file holds as many
    // audio samples there as the gap's pattern predicts.
    void check_opus_gap(std::int64_t start_pos, std::int64_t end_pos, int expected_packets, const Pattern& pattern,
                        const PatternState& matcher_state) const;

    // Nothing was recognised at `pos`: returns quietly when the intact file's sample there (or the
    // next one) was cut off by the end of the damaged data, so the scan ends; throws otherwise.
    void on_nothing_recognised(std::int64_t pos, std::int64_t mdat_len) const;

private:
    std::map<std::int64_t, GroundTruthSample> index_;
};

}  // namespace vlr::media
