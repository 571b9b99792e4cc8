/*
 * Turns a failure's kind and its ordered values into one English sentence. The pattern comes from
 * a switch over the kinds, the values are put into its numbered places, and the exception class
 * uses the finished sentence as its what() text while keeping the structured failure beside it.
 */
#include "splicora/failure.h"

namespace splicora {

const char* failure_pattern(FailureKind kind) {
    switch (kind) {
        // No default label, so a compiler that warns about unhandled enumerators can point out a
        // new kind without a pattern.
        case FailureKind::None: break;
        case FailureKind::JoinVideoCodecDiffers: return "Cannot join %1: video codec %2 differs from %3";
        case FailureKind::JoinResolutionDiffers: return "Cannot join %1: resolution %2 differs from %3";
        case FailureKind::JoinPixelFormatDiffers: return "Cannot join %1: pixel format %2 differs from %3";
        case FailureKind::JoinVideoConfigurationDiffers:
            return "Cannot join %1: video codec configuration differs from the first file's";
        case FailureKind::JoinTimeBaseTooCoarse: return "Cannot join %1: time base %2 cannot hold its frame rate %3";
        case FailureKind::JoinAudioCodecDiffers: return "Cannot join %1: audio track %2 codec %3 differs from %4";
        case FailureKind::JoinAudioRateDiffers:
            return "Cannot join %1: audio track %2 sample rate %3 Hz differs from %4 Hz";
        case FailureKind::JoinAudioChannelsDiffer:
            return "Cannot join %1: audio track %2 channel count %3 differs from %4";
        case FailureKind::JoinSubtitleCodecDiffers: return "Cannot join %1: subtitle track %2 codec %3 differs from %4";
        case FailureKind::SourceFileGone: return "The source file %1 is no longer there";
        case FailureKind::SourceFileChanged:
            return "The source file %1 has changed since it was opened: open it again to export it.";
        case FailureKind::FolderPermissionDenied: return "Cannot write to %1: permission denied";
        case FailureKind::FolderReadOnly: return "Cannot write to %1: the file system is read-only";
        case FailureKind::CannotWriteFile: return "Cannot write '%1': %2";
    }
    return "";
}

std::string Failure::message() const {
    std::string out;
    for (const char* c = failure_pattern(kind); *c; ++c) {
        // '%2' has index 1, so it needs at least two values; a place without a value is copied as
        // written. Reading c[1] is in bounds because c[0] is not the terminator. Only one digit is
        // read.
        if (c[0] == '%' && c[1] >= '1' && c[1] <= '9' && static_cast<std::size_t>(c[1] - '1') < values.size()) {
            out += values[static_cast<std::size_t>(c[1] - '1')];
            ++c;
        } else {
            out += *c;
        }
    }
    return out;
}

// The base class is built before failure_, so the message is composed before the move empties the
// values.
FailureError::FailureError(Failure failure) : std::runtime_error(failure.message()), failure_(std::move(failure)) {}

}  // namespace splicora
