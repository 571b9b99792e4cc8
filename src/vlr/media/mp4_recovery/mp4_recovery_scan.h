// The single pass over a damaged recording's sample data (the payload of its mdat box). It explains
// the bytes in the order the device wrote them: at every position first as an H.264 NAL unit (found
// beforehand by the NAL prefilter), then as an AAC frame of one of the reference's tracks (sized by
// trial decoding, read from the frame's syntax where that gives the decoder's answer, the tracks
// the gap tracker predicts first) or as an Opus gap reaching to the next video access unit. The
// first position it cannot explain ends the pass (or, with readable data after it, is skipped to
// the next keyframe: a run of zeros anywhere, other data once enough video was read, and an Opus
// gap whose packets cannot fill it and that swallowed pictures); what was recognised is returned.
// Zeros that end the data are no samples. Opus gaps are split into packets after the pass, least
// ambiguous first; after skipped data the Opus rhythm is relearned from the gaps' sizes.
//
//   ScanResult found = scan_interleaved(mdat, reference, pattern_info, {.progress_callback = report});
//   found.video_nals;    // video units: non-slice NAL units, then one slice
//   found.audio_frames;  // per track of the model, frames in file order
//
// The results are views into `mdat_data`: the caller keeps those bytes alive (and unchanged) while
// it uses them; nothing of the sample data is copied. Packets of silence in place of Opus audio that
// could not be read are views into the result's own `silence_packets` (a moved result keeps them
// valid; a copy's views still point into the original's). Runs on the calling thread, with helper
// threads that size the AAC frames ahead of it (joined before it goes on) and that make the Opus
// trial decodes while it goes on and while it resolves the gaps (joined once they are resolved), and
// keeps nothing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "vlr/media/mp4_recovery/mp4_recovery_codecs.h"
#include "vlr/media/mp4_recovery/mp4_recovery_patterns.h"
#include "vlr/media/mp4_recovery/mp4_recovery_records.h"
#include "vlr/media/mp4_recovery/mp4_recovery_reference.h"
#include "vlr/media/mp4_recovery/mp4_recovery_validation.h"

namespace vlr::media {

// One recovered video unit: the non-slice NAL units met since the previous slice, then one slice
// NAL unit (type 1 or 5). Each NAL unit is a view of its bytes without their length field.
struct RecoveredVideoUnit {
    std::int64_t position = 0;   // where the first NAL unit's length field lies in the sample data
    std::vector<ByteView> nals;  // never empty; the last one is the slice

    ByteView slice() const { return nals.back(); }
    // Bytes of the unit with a `length_size`-byte big-endian length before each NAL unit.
    std::int64_t size_with_lengths(int length_size = 4) const;
    // The unit so framed; throws Mp4BuildError when a NAL unit's length does not fit the width.
    ByteString to_bytes(int length_size = 4) const;
    // The same bytes written into `out`, which holds exactly size_with_lengths(length_size) bytes
    // (Mp4BuildError otherwise, and as to_bytes).
    void copy_to(std::span<std::uint8_t> out, int length_size = 4) const;
    // A coded slice of an IDR picture with nal_ref_idc 3 or 1 (header 0x65 or 0x25) is among its NAL units.
    bool is_keyframe() const;
};

// The recovered frames of one audio track, in file order.
struct RecoveredAudioTrack {
    TrackId track_id = 0;
    std::vector<ByteView> frames;
};

// A stretch of Opus audio between readable data that could not be read (bytes of no Opus packet
// among its packets): its packets are left out.
struct UnreadAudio {
    std::int64_t start = 0;  // of the stretch in the sample data
    std::int64_t end = 0;
    std::int64_t samples = 0;  // at 48 kHz, of the packets it held (on the track that lost most)
    bool silenced = false;     // packets of silence take their place, so the audio after it keeps its time
};

// Data the pass could not explain between readable data (a stretch an SD card lost, overwritten
// with zeros or garbage): the pass went on at the next keyframe after it, which the units and frames
// in it are lost up to.
struct SkippedData {
    std::int64_t start = 0;  // in the sample data
    std::int64_t end = 0;    // where the next keyframe's unit starts
    bool operator==(const SkippedData&) const = default;
};

struct ScanResult {
    std::vector<RecoveredVideoUnit> video_nals;
    std::vector<RecoveredAudioTrack> audio_frames;  // one per track of the model, in its order
    // Where the pass met data it could not explain and stopped, when that was not the quiet end of
    // the data.
    std::optional<std::int64_t> unexplained_at;
    // Where the pass stopped at data it could not explain with more of it left than the cut-off
    // tail of a recording (unexplained_at, or the quieter end a recording with Opus audio allows):
    // what lies beyond is lost.
    std::optional<std::int64_t> stopped_at;
    std::int64_t data_size = 0;  // of the sample data scanned
    // Where the recording's own samples begin: after the samples of other tracks (a timecode) that
    // open the data, 0 when none do.
    std::int64_t samples_start = 0;
    std::vector<SkippedData> skipped;       // in file order
    std::vector<UnreadAudio> unread_audio;  // in file order
    // The data was cut off inside an audio packet (ScanOptions::cut_off): where that packet starts.
    // It is left out.
    std::optional<std::int64_t> audio_cut_off_at;
    // The packets of silence that audio_frames may hold views of (their bytes are not in the data).
    std::vector<ByteString> silence_packets;

    // The frames of a track, or null when the model has no such track.
    const std::vector<ByteView>* frames_of(TrackId track_id) const;
    std::int64_t audio_frame_count() const;
};

// One per core, at most 8.
int default_sizing_threads();
// One per core, at most 32.
int default_decode_threads();

struct ScanOptions {
    ProgressCallback progress_callback;                   // "Scanning..." reports, then "Scanning complete"
    std::optional<std::filesystem::path> reference_path;  // NAL statistics and the Opus trial decoder
    std::optional<std::filesystem::path> cheating_path;   // intact original, for verification only
    CancelCheck is_cancelled;                             // polled; a cancel throws RecoveryCancelled
    // The data ends before its box says it does (the file was cut off): an Opus packet that would
    // end where the data ends was never written whole.
    bool cut_off = false;
    // Threads that size the AAC frames of the stretches between video access units ahead of the
    // scan (the scan then decodes only what they could not size); below 2, the scan sizes alone.
    int sizing_threads = default_sizing_threads();
    // Threads that make the Opus trial decodes of the gaps' candidates: all but one decode while the
    // pass goes on, and the scan's thread joins them when its pass is done (each decode stands
    // alone, so the features do not depend on their number); below 2, the scan's thread alone.
    int decode_threads = default_decode_threads();
};

// Fallback NAL statistics, for a scan without a usable reference path.
VideoNALInfo fallback_nal_info();

// Throws GroundTruthDivergence at the first disagreement when verifying, RecoveryCancelled when
// cancelled, and lets the errors of an AAC decoder or the Opus reference that cannot be opened out.
ScanResult scan_interleaved(ByteView mdat_data, const ReferenceInfo& reference,
                            std::shared_ptr<const AudioPatternInfo> pattern_info, const ScanOptions& options = {});

}  // namespace vlr::media
