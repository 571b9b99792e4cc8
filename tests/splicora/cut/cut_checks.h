// Checks on written media files, through the ffmpeg tools and libavformat.
#pragma once

#include "splicora/export_formats.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace splicora::cut_test {

// The shared source of most engine tests: six seconds of 320x240 H.264 at 30 fps with two
// B-frames and one-second groups of pictures, and 48 kHz AAC, in MP4 (made once per build tree).
std::filesystem::path h264_aac_mp4();
const std::vector<std::string>& h264_aac_mp4_args();

// The mode's name for test names ("SPLICORA", "KEYFRAMES", "RECODE").
std::string mode_name(VideoExportMode mode);

// What `ffmpeg -v error -i FILE -f null -` prints (empty when the file decodes cleanly).
std::string decode_errors(const std::filesystem::path& file);

// What the ffmpeg tool's decoders report on the file, the pictures passed on at the file's own
// times (empty when every stream decodes cleanly). Unlike decode_errors, pictures closer together
// than one frame of the declared rate are not reported.
std::string decoder_errors(const std::filesystem::path& file);

// Number of decoded frames of the first stream of a type ("v" or "a").
long long decoded_frame_count(const std::filesystem::path& file, const std::string& type);

// Span of a stream's packets in seconds: last pts + duration - first pts, less an Opus stream's
// pre-skip, which does not play (absent without packets).
std::optional<double> stream_span(const std::filesystem::path& file, const std::string& type);

// Number of streams of a type ("v", "a", "s").
int stream_count(const std::filesystem::path& file, const std::string& type);

// What ffprobe shows of the first video stream for one entry ("stream=field_order",
// "stream_side_data=rotation"), trimmed; "" when the stream has none.
std::string video_stream_entry(const std::filesystem::path& file, const std::string& entry);

// The container-level metadata entry, or "".
std::string format_tag(const std::filesystem::path& file, const std::string& key);

struct VideoPacket {
    bool key = false;
    double time = 0;           // pts in seconds
    std::string picture_hash;  // hash of the picture data (VCL NAL units, or the whole packet)
};
// The video packets in decoding order. For H.264/H.265 only picture NAL units count, so that
// parameter sets and start-code versus length-prefix framing do not matter.
std::vector<VideoPacket> video_packets(const std::filesystem::path& file);

// Splits packets into groups starting at key packets.
std::vector<std::vector<VideoPacket>> gops_of(const std::vector<VideoPacket>& packets);

// True when the hashes of `gop` appear in `packets` as one contiguous run.
bool contains_run(const std::vector<VideoPacket>& packets, const std::vector<VideoPacket>& gop);

// Lowest per-frame PSNR between the output and the source's kept ranges (file-local seconds,
// frame-aligned), or absent when it cannot be measured.
std::optional<double> min_psnr(const std::filesystem::path& output, const std::filesystem::path& source,
                               const std::vector<std::pair<double, double>>& ranges);

// The first video stream's yuv420p pictures in display order, each with its time (seconds from
// the file's start time).
struct DecodedPicture {
    double time = 0;
    std::vector<std::uint8_t> planes;  // Y, U, V
};
std::vector<DecodedPicture> decoded_pictures(const std::filesystem::path& file);
// PSNR between two pictures of one size (infinite when identical, 0 when the sizes differ).
double picture_psnr(const DecodedPicture& a, const DecodedPicture& b);

// The output's decoded pictures beside the source's pictures of the kept ranges (file-local
// seconds), in order: the source picture's time and the PSNR between the two (infinite when
// identical). Absent when the picture counts differ or a picture cannot be compared.
struct FrameMatch {
    double source_time = 0;
    double psnr = 0;
};
std::optional<std::vector<FrameMatch>> compare_frames(const std::filesystem::path& output,
                                                      const std::filesystem::path& source,
                                                      const std::vector<std::pair<double, double>>& ranges);

// Empty when the video packets' decoding timestamps rise strictly and every packet has one (and
// a presentation timestamp, where the container stores them, and a duration in Matroska); else
// what is wrong.
std::string video_timestamp_faults(const std::filesystem::path& file);

// The frame rate the first video stream declares in its own bitstream (H.264 or H.265 timing in
// the sequence parameters), as ffprobe reports it for the raw stream ("30/1"); "" for other
// codecs or when it cannot be read.
std::string raw_stream_frame_rate(const std::filesystem::path& file);

// ffprobe's r_frame_rate of the first video stream ("30/1").
std::string container_frame_rate(const std::filesystem::path& file);

// The first audio stream's packets in file order: times in the stream's ticks, and the samples
// each decodes to (its frame's sample count).
struct AudioPacket {
    std::int64_t pts = 0;
    std::int64_t duration = 0;
    long long samples = 0;
};
struct AudioPackets {
    double time_base = 0;  // seconds per tick
    int sample_rate = 0;
    std::vector<AudioPacket> packets;
};
AudioPackets audio_packets(const std::filesystem::path& file);

// The first audio stream decoded to mono at 48 kHz, the samples one after another as a player
// plays them, where the first of them plays (seconds: the stream's start time, and for Opus
// outside MP4 its pre-skip, which the decoder drops) and the first video stream's start time.
struct DecodedAudio {
    std::vector<float> samples;
    double audio_start = 0;
    double video_start = 0;
};
DecodedAudio decoded_audio(const std::filesystem::path& file);

// The lag in samples (output minus source) that best lines up `window` samples of the output from
// `out_at` with the source around `src_at`, searched over +-`reach` samples; absent out of range
// or where nothing lines up.
std::optional<long> best_lag(const std::vector<float>& out, long out_at, const std::vector<float>& src, long src_at,
                             long window, long reach);

// Empty when no packet of an audio stream plays into the next one (by their times and
// durations); else where the first such overlap is.
std::string audio_packet_overlaps(const std::filesystem::path& file);

// Checks that the first audio stream's packets follow one another, each as long as its sound (the
// first holds the encoder's priming only, the last may end early); gives the longest packet's
// samples, 0 when there are too few packets to judge.
long long check_packets_follow_on(const std::filesystem::path& out);

}  // namespace splicora::cut_test
