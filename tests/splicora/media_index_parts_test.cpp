// A long Matroska file indexed in parts side by side gives the index of one read: every field, every
// kept packet, on intact files and on damaged ones (where it fails as one read fails).
#include "splicora/media_container.h"

#include "support/fixtures.h"
#include "support/index_parts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace splicora {
namespace {

namespace fs = std::filesystem;
using vlr::test::eight_parts;
using vlr::test::expect_same_index;
using vlr::test::ffmpeg_fixture;
using vlr::test::parts_of;

fs::path subtitles_srt() {
    const fs::path dir = vlr::test::binary_dir() / "fixtures";
    fs::create_directories(dir);
    const fs::path p = dir / "parts_subtitles.srt";
    std::ofstream out(p, std::ios::binary);
    for (int i = 0; i < 20; ++i)
        out << i + 1 << "\n00:00:" << (i < 10 ? "0" : "") << i << ",100 --> 00:00:" << (i < 10 ? "0" : "") << i
            << ",900\nLine " << i << "\n\n";
    return p;
}

struct PartsCase {
    const char* name;
    std::vector<std::string> args;
};

// 20 s files with B-frames, short clusters (each part starts at a cluster the cues name) and sound.
std::vector<PartsCase> parts_cases() {
    const std::vector<std::string> picture = {"-f", "lavfi", "-i", "testsrc2=size=192x108:rate=30:duration=20"};
    const std::vector<std::string> tone = {"-f", "lavfi", "-i", "sine=frequency=300:duration=20:sample_rate=48000"};
    auto join = [](std::initializer_list<std::vector<std::string>> pieces) {
        std::vector<std::string> all;
        for (const auto& p : pieces) all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    return {
        {"parts_h264_open_gop_aac_subtitles.mkv",
         join({picture,
               tone,
               {"-i", subtitles_srt().string(), "-map", "0:v", "-map", "1:a", "-map", "2:s", "-c:s", "srt"},
               vlr::test::parted_index_clip_options()})},
        {"parts_h265_open_gop_opus.mkv",
         join({picture,
               tone,
               {"-c:v", "libx265", "-x265-params",
                "keyint=30:min-keyint=30:scenecut=0:open-gop=1:bframes=3:log-level=error", "-pix_fmt", "yuv420p",
                "-c:a", "libopus", "-cluster_time_limit", "900"}})},
        // Clusters cut by size as well, so that groups of pictures run on over cluster borders.
        {"parts_h264_closed_gop_small_clusters.mkv",
         join({picture,
               tone,
               {"-c:v", "libx264", "-bf", "2", "-g", "45", "-pix_fmt", "yuv420p", "-c:a", "aac", "-cluster_size_limit",
                "30000", "-cluster_time_limit", "700"}})},
    };
}

TEST(MediaIndexParts, PartsReadSideBySideGiveTheIndexOfOneRead) {
    for (const PartsCase& c : parts_cases()) {
        SCOPED_TRACE(c.name);
        const fs::path file = ffmpeg_fixture(c.name, c.args);
        const MediaContainer one(file.string());
        EXPECT_EQ(one.index_parts(), 1u);
        EXPECT_EQ(one.video_frame_times_pts.size(), 600u);
        // As many parts as a machine's cores, up to the most there are, or fewer than asked.
        for (const auto& [asked, least] : {std::pair<std::size_t, std::size_t>{8, 4}, {15, 8}, {16, 8}, {40, 8}}) {
            SCOPED_TRACE(asked);
            const MediaContainer parted(file.string(), parts_of(file, asked));
            EXPECT_GE(parted.index_parts(), least);
            EXPECT_LE(parted.index_parts(), std::min<std::size_t>(asked, 16));
            expect_same_index(one, parted);
        }
    }
}

TEST(MediaIndexParts, OtherContainersAreReadInOneGo) {
    const fs::path picture_and_tone = ffmpeg_fixture(
        "parts_h264_b_frames.mp4", {"-f", "lavfi", "-i", "testsrc2=size=192x108:rate=30:duration=10", "-f", "lavfi",
                                    "-i", "sine=duration=10", "-c:v", "libx264", "-bf", "3", "-c:a", "aac"});
    const fs::path transport = ffmpeg_fixture(
        "parts_h264_b_frames.ts", {"-i", picture_and_tone.string(), "-c", "copy", "-bsf:v", "h264_mp4toannexb"});
    for (const fs::path& file : {picture_and_tone, transport}) {
        SCOPED_TRACE(file.filename().string());
        const MediaContainer one(file.string());
        const MediaContainer parted(file.string(), eight_parts(file));
        EXPECT_EQ(parted.index_parts(), 1u);
        expect_same_index(one, parted);
    }
}

// The outcome of indexing a file: its index, or the message it failed with.
struct Outcome {
    std::optional<MediaContainer> index;
    std::string error;
};

void index_into(Outcome& out, const fs::path& file, const IndexHelpers& helpers) {
    try {
        out.index.emplace(file.string(), helpers);
    } catch (const std::exception& e) {
        out.error = e.what();
    }
}

TEST(MediaIndexParts, ADamagedFileGivesWhatOneReadGives) {
    const PartsCase c = parts_cases().front();
    const fs::path file = ffmpeg_fixture(c.name, c.args);
    std::string bytes;
    {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const fs::path dir = vlr::test::binary_dir() / "fixtures" / "parts_damaged";
    fs::create_directories(dir);
    // Cut short at several places, and runs of bytes overwritten inside and between the parts.
    std::vector<std::pair<std::string, std::string>> damaged;
    for (int percent : {30, 62, 88, 99}) {
        damaged.emplace_back("cut_" + std::to_string(percent), bytes.substr(0, bytes.size() * percent / 100));
    }
    std::uint32_t seed = 12345;
    for (int round = 0; round < 12; ++round) {
        std::string copy = bytes;
        for (int hit = 0; hit < 1 + round % 4; ++hit) {
            seed = seed * 1664525u + 1013904223u;
            const std::size_t at = 4096 + seed % (copy.size() - 8192);
            for (std::size_t k = 0; k < 1 + static_cast<std::size_t>(round * 7 % 40); ++k)
                copy[at + k] = static_cast<char>((seed >> (k % 24)) & 0xFF);
        }
        damaged.emplace_back("mutated_" + std::to_string(round), copy);
    }
    std::size_t read_in_parts = 0;  // damage the parts read past (in payloads)
    for (const auto& [name, content] : damaged) {
        SCOPED_TRACE(name);
        const fs::path path = dir / (name + ".mkv");
        std::ofstream(path, std::ios::binary) << content;
        Outcome one, parted;
        index_into(one, path, {});
        index_into(parted, path, eight_parts(path));
        EXPECT_EQ(one.error, parted.error);
        ASSERT_EQ(one.index.has_value(), parted.index.has_value());
        if (one.index) expect_same_index(*one.index, *parted.index);
        if (parted.index && parted.index->index_parts() > 1) ++read_in_parts;
    }
    EXPECT_GT(read_in_parts, 0u);
}

}  // namespace
}  // namespace splicora
