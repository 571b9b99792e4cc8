// Failures that the program says to the user in words of their own: what kind of failure it is and
// the values its message names (file names, codecs, sizes, rates), beside the English message,
// which the log and the plain exception text carry. The interface makes its own text from the kind
// and the values, in its language; the English patterns here have places %1, %2, ... for the
// values in order.
//
//     throw FailureError({FailureKind::JoinResolutionDiffers, {"b.mp4", "1280x720", "1920x1080"}});
//     // what(): "Cannot join b.mp4: resolution 1280x720 differs from 1920x1080"
//
// Plain values; any thread.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace splicora {

enum class FailureKind {
    None,
    // A file of a join whose streams the first file's output cannot continue (%1: its name).
    JoinVideoCodecDiffers,          // %2 its codec, %3 the first file's
    JoinResolutionDiffers,          // %2 its size, %3 the first file's
    JoinPixelFormatDiffers,         // %2, %3 the pixel formats
    JoinVideoConfigurationDiffers,  // the codec's configuration (parameter sets)
    JoinTimeBaseTooCoarse,          // %2 its time base, %3 its frame rate
    JoinAudioCodecDiffers,          // %2 the track's number, %3 its codec, %4 the first file's
    JoinAudioRateDiffers,           // %2 the track, %3 and %4 the sample rates in Hz
    JoinAudioChannelsDiffer,        // %2 the track, %3 and %4 the channel counts
    JoinSubtitleCodecDiffers,       // %2 the track, %3 its codec, %4 the first file's
    // What keeps an export from running that the user can mend (%1: the path).
    SourceFileGone,
    SourceFileChanged,
    FolderPermissionDenied,
    FolderReadOnly,
    // A file the engine could not make (%1: the path, %2: the system's reason).
    CannotWriteFile,
};

struct Failure {
    FailureKind kind = FailureKind::None;
    std::vector<std::string> values;
    // The system's error number behind the failure (0: none), for a reason said in other words.
    int system_error = 0;

    explicit operator bool() const { return kind != FailureKind::None; }
    // The English message: the kind's pattern with its places filled in one pass (a value holding
    // "%2" stays as it is); "" for None.
    std::string message() const;
    bool operator==(const Failure&) const = default;
};

// The English pattern of a kind ("" for None).
const char* failure_pattern(FailureKind kind);

// A failure thrown: what() is its English message.
class FailureError : public std::runtime_error {
public:
    explicit FailureError(Failure failure);
    const Failure& failure() const noexcept { return failure_; }

private:
    Failure failure_;
};

}  // namespace splicora
