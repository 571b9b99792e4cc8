// Repair of an MP4 or MOV recording whose index (the moov box) is missing or cut off, with the help
// of a healthy reference recording made by the same device with the same settings.
//
//   if (is_mp4_missing_moov(path)) {                             // offered after a failed open
//       RecoveryResult r = recover_media(path, reference, output, {.progress_callback = report});
//       if (!r.success) show(*r.error);                          // one of the fixed texts below
//   }
//
// The driver analyses the reference, maps the damaged file (its sample data is read in place, never
// copied), learns the reference's audio interleaving, scans the sample data once and writes the
// repaired file. Progress phases: "Analyzing reference file..." 0, "Scanning..." 5 and rising,
// "Scanning complete" 85, "Muxing output file..." 85, "Recovery complete" 100. Expected failures
// come back as a result; a malformed reference index, a verification divergence or a cancel throws.
// A damaged file that shrinks or fails to read while it is repaired ends the repair with
// DAMAGED_FILE_CHANGED and no file written. An mdat whose declared size cannot be its real size (0,
// or less than its header and one video sample, as recorders killed before they closed the file
// leave it) is taken to run to the end of the file. A repair whose scan stopped at data it could
// not read succeeds with what it found before it and a `warning` (PARTIAL_RECOVERY) saying so; one
// that met audio it could not read between readable data says so too (UNREAD_AUDIO_SILENCED), as
// does one of a file cut off inside an audio packet (AUDIO_CUT_OFF) or of a clip without the
// reference's sound (NO_SOUND_FOUND). An output whose container cannot hold the reference's streams
// is refused before the damaged file is read (OUTPUT_NOT_WRITABLE).
// Runs on the calling thread (a worker thread in the program) and keeps no state between calls.
#pragma once

#include <filesystem>
#include <optional>

#include "vlr/media/mp4_recovery/mp4_recovery_ground_truth.h"
#include "vlr/media/mp4_recovery/mp4_recovery_mux.h"
#include "vlr/media/mp4_recovery/mp4_recovery_records.h"
#include "vlr/media/mp4_recovery/mp4_recovery_reference.h"
#include "vlr/media/mp4_recovery/mp4_recovery_scan.h"

namespace vlr::media {

inline constexpr const char* FAILED_TO_PARSE_REFERENCE = "Failed to parse reference file";
inline constexpr const char* REFERENCE_INDEX_DAMAGED =
    "The reference's index does not match its pictures (its sample tables are damaged): choose another recording "
    "made by the same camera with the same settings as the reference";
inline constexpr const char* REFERENCE_WITHOUT_VIDEO =
    "The reference holds sound but no video: choose a video recording made by the same camera with the same "
    "settings";
inline constexpr const char* FAILED_TO_READ_REFERENCE = "Failed to read reference file: ";
inline constexpr const char* FAILED_TO_READ_CORRUPT = "Failed to read corrupt file: ";
inline constexpr const char* NO_MDAT_IN_CORRUPT = "No mdat atom found in corrupt file";
inline constexpr const char* NO_VIDEO_RECOVERED = "No video frames recovered";
// Followed by what differs, the damaged file's value first ("48000 Hz in the damaged file, 44100 Hz
// in the reference", "2 channels in the damaged file, 1 in the reference").
inline constexpr const char* AUDIO_MISMATCH = "The audio does not match the reference: ";
// Followed by the frame rates, the damaged file's first ("25 frames per second in the damaged file,
// 30 in the reference"): its audio runs at the reference's rate, but against fewer or more pictures.
inline constexpr const char* FRAME_RATE_MISMATCH = "The frame rate does not match the reference: ";
// After a mismatch of the sound or the frame rate, before the damaged file's value ("48000 Hz",
// "2 channels", "30 frames per second") and REMEDY_END: the reference that would do.
inline constexpr const char* REMEDY_AT = ": choose a reference recorded at ";
inline constexpr const char* REMEDY_WITH = ": choose a reference recorded with ";
inline constexpr const char* REMEDY_END = " by the same camera";
// Around the reference's picture size and profile (the recording's own are not in its sample data,
// which holds no parameter sets).
inline constexpr const char* VIDEO_MISMATCH_PREFIX = "The video does not match the reference (";
inline constexpr const char* VIDEO_MISMATCH_SUFFIX =
    "): the recording's pictures are not made with its settings; choose a reference recorded by the same camera "
    "with the same picture size and quality settings";
inline constexpr const char* MUXING_FAILED = "Muxing failed: ";
// Followed by why: checked before the reference and the damaged file are read.
inline constexpr const char* OUTPUT_NOT_WRITABLE = "The repaired file cannot be written: ";
inline constexpr const char* OUTPUT_WOULD_REPLACE_INPUT =
    "The output file must not be the damaged file or the reference";

// The warning of a repair that stopped at data it could not read: "%1" the video frames written,
// "%2" the audio frames written, "%3" how much of the sample data was read ("2 %", or "less than
// 1 %").
inline constexpr const char* PARTIAL_RECOVERY =
    "Only part of the recording could be repaired: the repaired file holds the %1 video frames and %2 audio "
    "frames found in the first %3 of its data; the rest could not be read.";

// The warning of a repair whose scan met data it could not read between readable data and went on
// at the next keyframe after it: "%1" how much data that is ("1.0 MiB"), "%2" how long it played
// ("about 3 s", judged by the rest's data rate), "%3" where it lay ("at 50 % of its data", or "in 2
// places from 12 % of its data on"), "%4" and "%5" the video and audio frames written.
inline constexpr const char* SKIPPED_DATA =
    "Part of the recording could not be read: %1 of its data (%2 of the recording, %3) is left out; the repaired "
    "file holds the %4 video frames and %5 audio frames found before and after it.";

// Added to the warning of a repair that stopped at a picture larger than any of the reference's
// (its size bounds learned from too few pictures): "%1" the reference's length ("1.5 s"), "%2" its
// largest picture in bytes, "%3" the size of the recording's picture the repair stopped at, "%4"
// the length a reference needs.
inline constexpr const char* SHORT_REFERENCE =
    "The reference is too short to show the sizes of the recording's pictures: its %1 of video hold pictures "
    "of up to %2 bytes, and the recording goes on with one of %3 bytes. Repair again with a reference of at "
    "least %4 from the same camera, filmed with as much light and motion as the recording.";
// The same from a reference at least that long: "%2" and "%3" as above.
inline constexpr const char* SMALL_REFERENCE_PICTURES =
    "The reference's pictures are smaller than the recording's: its largest holds %2 bytes, and the recording "
    "goes on with one of %3 bytes. Repair again with a reference from the same camera, filmed with as much light "
    "and motion as the recording.";
// The length of reference that SHORT_REFERENCE asks for, in seconds.
inline constexpr int LONG_ENOUGH_REFERENCE_SECONDS = 10;

// The warning of a fragmented recording whose last fragment was never finished: "%1" and "%2" the
// video and audio frames written, "%3" the samples of the cut-off fragment beyond the end.
inline constexpr const char* FRAGMENT_CUT_OFF =
    "The recording ends inside a fragment that was never finished: the repaired file holds the %1 video frames "
    "and %2 audio frames of its complete samples; %3 samples beyond its end are lost.";

// The warning of a repair that met audio it could not read between readable data, "%1" its length
// ("40 ms"). Packets of silence take its place, so the audio after it keeps its time; when no such
// packet can be made, the audio after it is left early (the second text).
inline constexpr const char* UNREAD_AUDIO_SILENCED =
    "Part of the recording's audio could not be read: %1 of it is silent in the repaired file.";
inline constexpr const char* UNREAD_AUDIO_LEFT_OUT =
    "Part of the recording's audio could not be read: %1 of it is left out of the repaired file, and the audio "
    "after it plays that much early.";

// The warning of a recording cut off inside an audio packet (its file ends before its data box
// says): the packet was never written whole and is left out.
inline constexpr const char* AUDIO_CUT_OFF =
    "The recording ends inside an audio packet that was never written whole: that packet is left out of the "
    "repaired file.";

// The warning of a recording without the reference's sound (a clip recorded without it): its
// video is repaired alone.
inline constexpr const char* NO_SOUND_FOUND =
    "The reference's sound track was not found in the recording: the repaired file holds its video alone.";

// Added to the warning of a repair whose file was renamed into place but whose folder could not be
// written to the disk after it: "%1" why. The file is there; a power cut before the system writes
// the folder could still lose it.
inline constexpr const char* OUTPUT_FOLDER_NOT_SYNCED =
    "The repaired file is saved, but its folder could not be written to the disk (%1): a power cut before the "
    "system writes it could still lose the file.";

inline constexpr const char* PHASE_ANALYZING_REFERENCE = "Analyzing reference file...";
inline constexpr const char* PHASE_MUXING = "Muxing output file...";
inline constexpr const char* PHASE_RECOVERY_COMPLETE = "Recovery complete";

struct RecoveryOptions {
    // Frames per second of the damaged recording's video (its audio is judged against it too);
    // absent: the reference's.
    std::optional<double> fps;
    ProgressCallback progress_callback;                  // absent: no reports
    std::optional<std::filesystem::path> cheating_path;  // intact original, verifies the scan (development aid)
    CancelCheck is_cancelled;                            // polled by the scan and the muxer
};

RecoveryResult recover_media(const std::filesystem::path& corrupt_path, const std::filesystem::path& reference_path,
                             const std::filesystem::path& output_path, const RecoveryOptions& options = {});

// Whether `output_path` names the same file as `input` (through links too); false when either is missing.
bool is_same_file(const std::filesystem::path& output_path, const std::filesystem::path& input);

// Whether the file is an MP4 or MOV whose moov box is missing or runs past the end of the file. The
// first 10 MiB are walked box by box; a larger file without a moov there is searched for the first
// "moov" bytes beyond them, in bounded blocks. A missing, empty or unreadable file gives false.
bool is_mp4_missing_moov(const std::filesystem::path& path);

// Whether the file is an MP4-family recording at all: it starts with a file-type box ("ftyp") and
// its top level holds a media data box ("mdat") with at least one byte of samples in the file. A
// file of any other kind that carries an MP4 name (text, another container) gives false, as does a
// missing, empty or unreadable file.
bool has_mp4_file_type_and_media_data(const std::filesystem::path& path);

}  // namespace vlr::media
