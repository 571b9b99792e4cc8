// The records the repair engine and the repair workflow exchange: one progress report, the outcome
// of one repair, and the callables through which a running repair reports progress and learns that
// it was cancelled. Plain values, built on the repair's worker thread and handed over whole.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "vlr/media/mp4_recovery/mp4_recovery_codecs.h"

namespace vlr::media {

// Progress update during recovery.
struct RecoveryProgress {
    std::string phase;  // shown to the user unchanged
    int percent = 0;    // of the whole repair, 0 to 100
    bool operator==(const RecoveryProgress&) const = default;
};

// Result of a recovery attempt.
struct RecoveryResult {
    bool success = false;                    // the repaired file was written
    std::optional<std::string> output_path;  // the given output path on success; absent on failure
    std::int64_t video_frames = 0;           // written on success; found by the scan on a later failure
    std::int64_t audio_frames = 0;           // written on success, over all tracks; 0 on failure
    VideoCodec video_codec = VideoCodec::UNKNOWN;
    bool audio_recovered = false;      // audio_frames > 0 on success
    std::optional<std::string> error;  // the failure message; absent on success
    // On a success that could not read all of the damaged file's data: how much was recovered and
    // that the rest could not be read. Absent otherwise.
    std::optional<std::string> warning;
    bool operator==(const RecoveryResult&) const = default;
};

// Receives each progress report, synchronously on the repair's thread.
using ProgressCallback = std::function<void(const RecoveryProgress&)>;
// Answers true once the repair should stop; polled on the repair's thread.
using CancelCheck = std::function<bool()>;

inline constexpr const char* RECOVERY_CANCELLED = "Recovery cancelled";

// Thrown out of a repair that its CancelCheck stopped; it leaves no output file behind.
class RecoveryCancelled : public std::runtime_error {
public:
    RecoveryCancelled() : std::runtime_error(RECOVERY_CANCELLED) {}
};

// Throws RecoveryCancelled when `is_cancelled` is set and answers true.
inline void throw_if_cancelled(const CancelCheck& is_cancelled) {
    if (is_cancelled && is_cancelled()) throw RecoveryCancelled();
}

}  // namespace vlr::media
