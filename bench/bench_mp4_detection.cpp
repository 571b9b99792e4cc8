// MP4 sample detection over a 1 GB sample-data image: the NAL prefilter alone and the whole NAL
// candidate scan (in GB/s, one core, through a memory-mapped file), and AAC frame sizing of 60
// minutes of frames at their true offsets. The image is the sample data of a generated H.264 + AAC
// recording repeated; the recording itself is the reference.
#include "vlr/media/mp4_recovery/mapped_file.h"
#include "vlr/media/mp4_recovery/mp4_recovery_atoms.h"
#include "vlr/media/mp4_recovery/mp4_recovery_validation.h"

#include "bench_support.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace vlr::media;

constexpr std::uint64_t IMAGE_BYTES = std::uint64_t{1} << 30;

fs::path recording() {
    return vlr::bench::cached_media("detection_60s_640x360_h264_aac.mp4",
                                    {"-f",      "lavfi",    "-i",       "testsrc2=size=640x360:rate=30",
                                     "-f",      "lavfi",    "-i",       "sine=frequency=440:sample_rate=48000",
                                     "-t",      "60",       "-c:v",     "libx264",
                                     "-preset", "veryfast", "-bf",      "2",
                                     "-g",      "60",       "-pix_fmt", "yuv420p",
                                     "-c:a",    "aac",      "-b:a",     "128k"});
}

ByteView mdat_payload(const MappedFile& file) {
    const auto mdat = find_atom(file.view(), "mdat");
    if (!mdat) {
        std::fprintf(stderr, "no mdat in the recording\n");
        std::exit(1);
    }
    return file.view().subspan(mdat->data_offset,
                               std::min<std::uint64_t>(mdat->data_size, file.size() - mdat->data_offset));
}

// The sample data repeated to 1 GB, written once beside the other benchmark media.
fs::path image(ByteView mdat) {
    const fs::path target = vlr::bench::cache_dir() / "detection_mdat_1g.bin";
    if (fs::exists(target) && fs::file_size(target) >= IMAGE_BYTES) return target;
    const fs::path tmp = vlr::bench::cache_dir() / (".tmp-" + std::to_string(getpid()) + "-mdat.bin");
    std::fprintf(stderr, "making %s (once) ...\n", target.c_str());
    {
        std::ofstream out(tmp, std::ios::binary);
        std::uint64_t written = 0;
        while (written < IMAGE_BYTES) {
            out.write(reinterpret_cast<const char*>(mdat.data()), static_cast<std::streamsize>(mdat.size()));
            written += mdat.size();
        }
    }
    fs::rename(tmp, target);
    return target;
}

double best_of(int runs, const auto& f) {
    double best = 1e300;
    for (int i = 0; i < runs; ++i) best = std::min(best, vlr::bench::seconds(f));
    return best;
}

}  // namespace

int main() {
    const fs::path reference = recording();
    const auto nal_info = analyze_reference_nals(reference);
    if (!nal_info) {
        std::fprintf(stderr, "the reference could not be analysed\n");
        return 1;
    }
    const MappedFile ref_file(reference);
    const MappedFile damaged(image(mdat_payload(ref_file)));
    const ByteView data = damaged.view();
    const double gb = static_cast<double>(data.size()) / 1e9;

    // Warm the page cache, so that both figures measure the scan and not the disk.
    volatile std::uint64_t sum = 0;
    for (std::uint64_t i = 0; i < data.size(); i += 4096) sum = sum + data[i];

    const NalHeaderMask mask = build_nal_header_mask(*nal_info);
    std::uint64_t candidates = 0;
    const double prefilter_s = best_of(3, [&] {
        candidates = 0;
        std::uint64_t p = 0;
        while ((p = next_nal_candidate(data, p, mask, 4)) != NO_NAL_CANDIDATE) {
            ++candidates;
            ++p;
        }
    });
    std::size_t units = 0;
    const double scan_s = best_of(3, [&] { units = scan_for_likely_nal_positions(data, *nal_info, 4).size(); });

    // AAC: every frame of the reference's track, repeated up to 60 minutes.
    TrackInfo aac_track;
    for (const auto& t : parse_moov(ref_file.view())) {
        if (t.aac_config) aac_track = t;
    }
    const std::vector<SampleLocation> frames = expand_chunk_samples(aac_track);
    std::vector<std::int64_t> sizes;
    for (const auto& f : frames) sizes.push_back(f.sample_size);
    const SampleSizeStats stats = SampleSizeStats::from_sizes(sizes);
    const auto decoder = make_aac_raw_decoder(*aac_track.aac_config);
    const std::size_t hour_frames = static_cast<std::size_t>(3600.0 * 48000.0 / 1024.0);
    std::size_t sized = 0;
    const double aac_s = vlr::bench::seconds([&] {
        for (std::size_t i = 0; i < hour_frames; ++i) {
            const SampleLocation& f = frames[i % frames.size()];
            if (decode_aac_frame_size(ref_file.view(), f.sample_offset, *decoder, stats) == f.sample_size) ++sized;
        }
    });

    std::printf("image: %.3f GB, %zu NAL units found, %llu prefilter candidates\n", gb, units,
                static_cast<unsigned long long>(candidates));
    std::printf("prefilter: %.3f s = %.2f GB/s\n", prefilter_s, gb / prefilter_s);
    std::printf("scan: %.3f s = %.2f GB/s\n", scan_s, gb / scan_s);
    std::printf("aac sizing: %zu of %zu frames (60 min) in %.3f s = %.0f frames/s\n", sized, hour_frames, aac_s,
                static_cast<double>(hour_frames) / aac_s);
    std::printf("mp4_detection: %.2f GB/s\n", gb / scan_s);
    return sized == hour_frames ? 0 : 1;
}
