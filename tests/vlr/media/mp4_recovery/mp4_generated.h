// MP4 files made by the ffmpeg tool for the recovery reader tests, their bytes, and what
// libavformat reports about them.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "support/fixtures.h"
#include "vlr/media/mp4_recovery/mp4_recovery_atoms.h"

namespace vlr::test {

using media::ByteString;
using media::SampleLocation;
using media::TrackInfo;

struct GeneratedMp4 {
    const char* name;
    std::vector<std::string> args;
};

// ffmpeg arguments for two seconds of a test picture and a sine tone, encoded as given.
inline std::vector<std::string> clip_args(const std::string& size_and_rate, int sample_rate,
                                          const std::vector<std::string>& codecs) {
    std::vector<std::string> args = {
        "-f", "lavfi", "-i",       "testsrc2=size=" + size_and_rate,
        "-f", "lavfi", "-i",       "sine=frequency=440:sample_rate=" + std::to_string(sample_rate),
        "-t", "2",     "-pix_fmt", "yuv420p"};
    args.insert(args.end(), codecs.begin(), codecs.end());
    return args;
}

inline const std::vector<GeneratedMp4>& generated_mp4s() {
    static const std::vector<GeneratedMp4> files = {
        {"mp4r_h264_bframes_aac.mp4",
         clip_args("160x120:rate=25", 44100,
                   {"-c:v", "libx264", "-preset", "veryfast", "-bf", "2", "-c:a", "aac", "-b:a", "64k", "-ac", "2"})},
        {"mp4r_h264_baseline_aac.mp4", clip_args("160x120:rate=30", 48000,
                                                 {"-c:v", "libx264", "-preset", "veryfast", "-profile:v", "baseline",
                                                  "-c:a", "aac", "-b:a", "48k", "-ac", "1"})},
        {"mp4r_h264_opus.mp4",
         clip_args("160x120:rate=25", 48000,
                   {"-c:v", "libx264", "-preset", "veryfast", "-c:a", "libopus", "-b:a", "64k", "-ac", "2"})},
        {"mp4r_h265_aac.mp4", clip_args("160x128:rate=25", 48000,
                                        {"-c:v", "libx265", "-preset", "ultrafast", "-x265-params", "log-level=error",
                                         "-tag:v", "hvc1", "-c:a", "aac", "-b:a", "48k", "-ac", "2"})},
    };
    return files;
}

// A test name from the file name ("mp4r_h264_opus.mp4" -> "h264_opus").
inline std::string generated_test_name(const GeneratedMp4& file) {
    const std::string n = file.name;
    return n.substr(5, n.size() - 9);
}

inline void PrintTo(const GeneratedMp4& file, std::ostream* os) { *os << file.name; }

inline std::filesystem::path generated_path(const GeneratedMp4& file) { return ffmpeg_fixture(file.name, file.args); }

ByteString read_file(const std::filesystem::path& path);

// One stream as libavformat demuxes it.
struct DemuxedStream {
    int id = 0;  // the track id
    bool video = false;
    int codec_id = 0;  // AVCodecID
    int time_base_num = 0, time_base_den = 0;
    long long nb_frames = 0;
    ByteString extradata;
    int profile = 0, level = 0, sample_rate = 0, channels = 0;
    std::vector<SampleLocation> packets;  // position and size of every packet, in demux order
};

std::vector<DemuxedStream> demux(const std::filesystem::path& path);

// The bytes of every sample of a track, cut out of the file image at its expanded locations.
std::vector<ByteString> track_samples(const ByteString& file, const TrackInfo& track);

}  // namespace vlr::test
