// Reading a 2-hour recording's index for repair: parse_moov and chunk expansion of every track,
// timed beside `ffprobe -show_packets` of the same file (which reads the same index to list every
// packet's position and size). The file image is read into memory first, as the repair does.
#include "vlr/media/mp4_recovery/mp4_recovery_atoms.h"

#include "bench_support.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// 25 frames per second and AAC at 32 kHz: about 405,000 samples in two hours.
fs::path bench_media() {
    const fs::path clip = vlr::bench::cached_media(
        "mp4r_clip_60s_64x64_h264_aac.mp4", {"-f",       "lavfi",     "-i",   "testsrc2=size=64x64:rate=25",
                                             "-f",       "lavfi",     "-i",   "sine=frequency=440:sample_rate=32000",
                                             "-t",       "60",        "-c:v", "libx264",
                                             "-preset",  "ultrafast", "-g",   "50",
                                             "-pix_fmt", "yuv420p",   "-c:a", "aac",
                                             "-b:a",     "32k"});
    return vlr::bench::cached_media("mp4r_2h_64x64_h264_aac.mp4",
                                    {"-stream_loop", "119", "-i", clip.string(), "-c", "copy"});
}

}  // namespace

int main() {
    const fs::path media = bench_media();
    std::ifstream in(media, std::ios::binary);
    const vlr::media::ByteString file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

    std::size_t samples = 0;
    double ours = 1e300;
    for (int run = 0; run < 5; ++run) {
        std::size_t count = 0;
        const double t = vlr::bench::seconds([&] {
            for (const vlr::media::TrackInfo& track : vlr::media::parse_moov(file))
                count += vlr::media::expand_chunk_samples(track).size();
        });
        if (t < ours) ours = t;
        samples = count;
    }
    std::fprintf(stderr, "%zu samples in %s\n", samples, media.filename().c_str());
    const double theirs = vlr::bench::best_run_seconds({"ffprobe", "-v", "error", "-show_packets", media.string()}, 2);
    vlr::bench::print_ratio("mp4_moov", ours, "ffprobe -show_packets", theirs);
    return 0;
}
