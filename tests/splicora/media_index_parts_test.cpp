// A long Matroska file indexed in parts side by side gives the index of one read: every field, every
// kept packet, on intact files and on damaged ones (where it fails as one read fails).
#include "splicora/media_container.h"
#include "splicora/splicora_cut.h"

#include "support/fixtures.h"
#include "support/index_parts.h"

#include <gtest/gtest.h>

#include <unistd.h>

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
    // Written under a name of this process's own and renamed into place: tests running side by side
    // make their fixtures from it while another writes it.
    const fs::path written = dir / ("parts_subtitles.srt." + std::to_string(::getpid()));
    {
        std::ofstream out(written, std::ios::binary);
        for (int i = 0; i < 20; ++i)
            out << i + 1 << "\n00:00:" << (i < 10 ? "0" : "") << i << ",100 --> 00:00:" << (i < 10 ? "0" : "") << i
                << ",900\nLine " << i << "\n\n";
    }
    fs::rename(written, p);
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
        Outcome one, parted, spilled;
        index_into(one, path, {});
        index_into(parted, path, eight_parts(path));
        // The same with the sound's payloads in a scratch file.
        IndexHelpers spilling = eight_parts(path);
        spilling.keep_payload_bytes = 0;
        index_into(spilled, path, spilling);
        for (const Outcome* other : {&parted, &spilled}) {
            EXPECT_EQ(one.error, other->error);
            ASSERT_EQ(one.index.has_value(), other->index.has_value());
            if (one.index) expect_same_index(*one.index, *other->index);
        }
        if (parted.index && parted.index->index_parts() > 1) ++read_in_parts;
    }
    EXPECT_GT(read_in_parts, 0u);
}

// Every packet of a file as stream, times, flags and bytes, in file order (the muxer's own
// identifiers and dates left out).
std::vector<std::string> written_packets(const fs::path& file) {
    const FormatContextPtr in = open_input(file.string().c_str(), {});
    std::vector<std::string> packets;
    const PacketPtr pkt = make_packet();
    while (av_read_frame(in.get(), pkt.get()) >= 0) {
        packets.push_back(std::to_string(pkt->stream_index) + " " + std::to_string(pkt->pts) + " " +
                          std::to_string(pkt->dts) + " " + std::to_string(pkt->duration) + " " +
                          std::to_string(pkt->flags) + " " +
                          std::string(reinterpret_cast<const char*>(pkt->data), static_cast<std::size_t>(pkt->size)));
        av_packet_unref(pkt.get());
    }
    return packets;
}

// A long file's sound whose payloads went to a scratch file reads as one kept in memory: every
// packet of every track, read in one go and in parts, and an export cut from it is the same file.
TEST(MediaIndexParts, SoundPayloadsInAScratchFileReadAsThoseKeptInMemory) {
    std::vector<fs::path> files;
    for (const PartsCase& c : parts_cases()) files.push_back(ffmpeg_fixture(c.name, c.args));
    const fs::path mp4 = ffmpeg_fixture(
        "spill_h264_b_frames_aac.mp4", {"-f", "lavfi", "-i", "testsrc2=size=192x108:rate=30:duration=10", "-f", "lavfi",
                                        "-i", "sine=duration=10", "-c:v", "libx264", "-bf", "3", "-c:a", "aac"});
    files.push_back(mp4);
    files.push_back(ffmpeg_fixture("spill_h264_b_frames_mp2.ts",
                                   {"-i", mp4.string(), "-c:v", "copy", "-bsf:v", "h264_mp4toannexb", "-c:a", "mp2"}));
    auto spilled = [](IndexHelpers helpers) {
        helpers.keep_payload_bytes = 0;
        return helpers;
    };
    auto audio_bytes = [](const MediaContainer& mc, bool spilled_ones) {
        std::size_t n = 0;
        for (const AudioTrack& t : mc.audio_tracks)
            n += spilled_ones ? t.packets.spilled_bytes() : t.packets.memory_bytes();
        return n;
    };
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        const MediaContainer kept(file.string());
        ASSERT_FALSE(kept.audio_tracks.empty());
        EXPECT_EQ(audio_bytes(kept, true), 0u);
        const MediaContainer one(file.string(), spilled({}));
        const MediaContainer parted(file.string(), spilled(eight_parts(file)));
        for (const MediaContainer* mc : {&one, &parted}) {
            expect_same_index(kept, *mc);
            EXPECT_GT(audio_bytes(*mc, true), 0u);
            EXPECT_LT(audio_bytes(*mc, false), audio_bytes(kept, false));
        }
        // Cut inside groups of pictures, sound copied: the same bytes from either index.
        const fs::path dir = vlr::test::scratch_dir("spill_cut_" + file.stem().string());
        AudioExportInfo audio;
        audio.output_tracks.push_back(AudioExportSettings{"passthru"});
        const std::vector<TimeRange> ranges = {{Fraction(37, 30), Fraction(121, 30)}, {Fraction(6), Fraction(9)}};
        std::vector<std::vector<std::string>> outputs;
        for (const MediaContainer* mc : {&kept, &parted}) {
            const fs::path out = dir / ("out" + std::to_string(outputs.size()) + ".mkv");
            ASSERT_EQ(splicora_cut(*mc, ranges, out.string(), {.audio_export_info = &audio, .log_level = "error"}),
                      CutOutcome::COMPLETED);
            outputs.push_back(written_packets(out));
        }
        EXPECT_GT(outputs[0].size(), 100u);
        EXPECT_TRUE(outputs[0] == outputs[1]);
    }
}

}  // namespace
}  // namespace splicora
