// What the repair of a damaged recording learns from a healthy reference recording made by the same
// device with the same settings: its video codec configuration, frame timing and picture size, its
// audio tracks, and the rhythm in which the device interleaves audio frames with video frames.
//
//   std::optional<ReferenceInfo> ref = analyze_reference_file(reference_path);   // absent: unusable
//   std::optional<AudioPatternInfo> model = extract_audio_patterns(reference_path);
//   int tracks = get_reference_audio_track_count(reference_path);               // for the scene
//
// Every function reads the reference afresh on each call (mapped in place, never copied whole),
// keeps no state and may run on any thread, also several at once on the same file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "vlr/media/mp4_recovery/mp4_recovery_atoms.h"
#include "vlr/media/mp4_recovery/mp4_recovery_codecs.h"
#include "vlr/media/mp4_recovery/mp4_recovery_patterns.h"

namespace vlr::media {

// The frame rate when a track's timing gives none.
inline constexpr double DEFAULT_FRAME_RATE = 30.0;

// What the repair knows of the reference recording; built once per repair and only read after.
struct ReferenceInfo {
    VideoCodec video_codec = VideoCodec::UNKNOWN;  // H264 (avcC) or H265 (hvcC only); never UNKNOWN
    std::optional<AVCCConfig> avcc_config;
    std::optional<HVCCConfig> hvcc_config;
    int nal_length_size = 4;  // width of the length field before each NAL unit of a sample (1-4)
    double frame_rate = DEFAULT_FRAME_RATE;
    std::int64_t video_timescale = 0;  // ticks per second of the first video track (mdhd)
    // Ticks of one frame: the track's total duration over its sample count, rounded to the nearest
    // tick; 0 when the timing gives none.
    std::int64_t video_frame_duration = 0;
    int video_width = 0;  // of the first video stream FFmpeg lists
    int video_height = 0;
    SampleSizes video_sample_sizes;
    std::vector<std::uint64_t> video_chunk_offsets;
    std::vector<SampleToChunkEntry> video_samples_per_chunk;
    std::vector<AudioTrackInfo> audio_tracks;  // every audio track, whatever its codec, in trak order
    std::uint64_t mdat_offset = 0;             // first byte after the header of the first top-level mdat
    // Bytes of that mdat before its first video or audio sample: samples of other tracks (a QuickTime
    // timecode track's one sample) that the device writes first.
    std::uint64_t leading_bytes = 0;
    // The largest sample of its text tracks (subtitles, a camera's GPS text), which the device
    // interleaves with the video and audio; 0 when it has none.
    std::int64_t text_sample_max = 0;
    // The sizes the samples of its timed-data tracks take (a camera's sensor records), ascending and
    // each once; empty when it has none.
    std::vector<std::int64_t> data_sample_sizes;

    // The configuration of the first audio track that has one; null when none has.
    const AACConfig* aac_config() const;
    const OpusConfig* opus_config() const;
};

// The reference's record, or absent when it cannot serve: unreadable, no moov track, a track whose
// sample-size table claims more samples than the file holds, no top-level mdat, no video track, a first video track without avcC or hvcC, or a file FFmpeg cannot open or
// that it lists without a video stream. A malformed box of the index throws Mp4RecoveryError.
std::optional<ReferenceInfo> analyze_reference_file(const std::filesystem::path& path);

// Frames per second from the track's time-to-sample entries: timescale / (total duration / samples);
// DEFAULT_FRAME_RATE without entries, timescale, samples or duration.
double calculate_frame_rate(const TrackInfo& track);

// Ticks of one frame by the same entries, rounded to the nearest tick (halves away from zero); 0
// when the timing gives none.
std::int64_t calculate_frame_duration(const TrackInfo& track);

// Number of audio tracks of the reference, whatever their codec; 0 when it cannot be analysed or
// anything fails.
int get_reference_audio_track_count(const std::filesystem::path& path);

// The reference's audio interleave model: its AAC, Opus and uncompressed audio tracks, the distinct audio patterns
// between its video samples and the smoothed chain transitions between them. Absent when the file
// cannot be read, holds no track or no AAC, Opus or uncompressed audio track. Without video samples the model has
// its tracks and their frame statistics but no patterns.
// `is_cancelled`, when set, is polled while the samples are laid out; once it answers true the
// model is absent.
std::optional<AudioPatternInfo> extract_audio_patterns(const std::filesystem::path& path, int chain_length = 3,
                                                       const std::function<bool()>& is_cancelled = {});

}  // namespace vlr::media
