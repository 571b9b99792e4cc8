// The missing-index test on files laid out box by box.
#include "vlr/media/mp4_recovery/mp4_recovery.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/fixtures.h"

namespace vlr::media {
namespace {

namespace fs = std::filesystem;

// Keeps only the low 32 bits of the 64-bit argument, which box64 relies on to write a size as two
// halves.
std::string be32(std::uint64_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

// A box of `type` with `payload_size` payload bytes (zeros unless `payload` is given).
std::string box(const std::string& type, std::uint64_t payload_size, const std::string& payload = {}) {
    std::string p = payload;
    // Cuts a payload longer than `payload_size` as well as padding a short one, so the size
    // written below, which counts the 8 header bytes, stays true.
    p.resize(payload_size, '\0');
    return be32(8 + payload_size) + type + p;
}

// The same box with a 64-bit size field.
std::string box64(const std::string& type, std::uint64_t payload_size) {
    // A size field of 1 says that the real size follows the type as 64 bits, making the header 16
    // bytes: 1000 payload bytes give a size of 1016.
    return be32(1) + type + be32((16 + payload_size) >> 32) + be32(16 + payload_size) + std::string(payload_size, '\0');
}

constexpr std::uint64_t MiB = 1024 * 1024;

struct MissingCase {
    std::string name;
    std::vector<std::string> parts;  // written one after the other
    std::int64_t cut = 0;            // bytes removed from the end
    bool expected = false;
};

class MissingMoov : public ::testing::TestWithParam<MissingCase> {};

TEST_P(MissingMoov, TellsAMissingOrCutIndex) {
    const MissingCase& c = GetParam();
    const fs::path file = vlr::test::scratch_dir("missing_moov_" + c.name) / "clip.mp4";
    {
        // The inner scope closes the stream, so the bytes are written out before the size is read
        // and the file is cut.
        std::ofstream out(file, std::ios::binary);
        for (const auto& p : c.parts) out << p;
    }
    if (c.cut > 0) fs::resize_file(file, fs::file_size(file) - static_cast<std::uintmax_t>(c.cut));
    EXPECT_EQ(is_mp4_missing_moov(file), c.expected);
}

// 24 bytes long, which moov_bytes_at_rest_2 builds on: 24 + 8 + 10 MiB - 34 puts its moov size
// field at 10 MiB - 2, so two of the four size bytes lie before the 10 MiB mark and "moov" starts
// 2 bytes after it.
const std::string FTYP = box("ftyp", 16, "isom");

// Size 0 lets a box run to the end of the file. Size 3 is smaller than the 8-byte header, so the
// walk cannot step past it, and an intact moov behind it still counts as missing. moov_cut_by_100
// declares 408 bytes and keeps 308.
INSTANTIATE_TEST_SUITE_P(
    Table, MissingMoov,
    ::testing::Values(
        MissingCase{"complete_small", {FTYP, box("moov", 200), box("mdat", 1000)}, 0, false},
        MissingCase{"moov_cut_by_100", {FTYP, box("mdat", 1000), box("moov", 400)}, 100, true},
        MissingCase{"no_moov_small", {FTYP, box("mdat", 1000)}, 0, true},
        MissingCase{"mdat_to_end_50mib", {FTYP, be32(0) + "mdat", std::string(50 * MiB, '\0')}, 0, true},
        MissingCase{"moov_past_head_intact", {FTYP, box("mdat", 50 * MiB), box("moov", 400)}, 0, false},
        MissingCase{"moov_past_head_cut", {FTYP, box("mdat", 50 * MiB), box("moov", 400)}, 100, true},
        // The walk stops at the damaged size; "moov" lies 2 bytes into the rest, its size partly in the head.
        MissingCase{
            "moov_bytes_at_rest_2",
            {FTYP, be32(3) + "free", std::string(10 * MiB - 34, '\0'), be32(400) + "moov", std::string(10 * MiB, '\0')},
            0,
            true},
        MissingCase{
            "moov_size_1_in_rest", {FTYP, box("mdat", 50 * MiB), be32(1) + "moov" + std::string(400, '\0')}, 0, false},
        MissingCase{"moov_hidden_by_bad_size", {FTYP, be32(3) + "free", box("moov", 100), box("mdat", 1000)}, 0, true},
        MissingCase{"mdat_64bit_then_moov", {FTYP, box64("mdat", 1000), box("moov", 100)}, 0, false}),
    [](const auto& info) { return info.param.name; });

TEST(MissingMoov, AbsentEmptyAndUnreadableFilesAreNotMissingAnIndex) {
    const fs::path dir = vlr::test::scratch_dir("missing_moov_files");
    EXPECT_FALSE(is_mp4_missing_moov(dir / "absent.mp4"));
    vlr::test::write_text(dir / "empty.mp4", "");
    EXPECT_FALSE(is_mp4_missing_moov(dir / "empty.mp4"));
    vlr::test::write_text(dir / "locked.mp4", FTYP + box("mdat", 100));
    fs::permissions(dir / "locked.mp4", fs::perms::none);
    // Root can read the file despite its permissions, so the check runs only where access is
    // denied. When readable, the same layout counts as missing its index, like no_moov_small.
    if (::access((dir / "locked.mp4").c_str(), R_OK) != 0) EXPECT_FALSE(is_mp4_missing_moov(dir / "locked.mp4"));
    EXPECT_FALSE(is_mp4_missing_moov(dir));
}

}  // namespace
}  // namespace vlr::media

namespace vlr::media {
namespace {

struct RecordingCase {
    std::string name;
    std::string content;
    bool expected;
};

TEST(Mp4Recording, OnlyAFileTypeBoxWithMediaDataMakesARecording) {
    const std::string ftyp = box("ftyp", 16, "isom");
    // An mdat header with no payload byte after it is not enough, and neither is an ftyp with only
    // 4 payload bytes. An mdat running to the end of the file or using a 64-bit size does count.
    const std::vector<RecordingCase> cases = {
        {"text", "Shopping list\nmilk\nbread\nand some more lines of text to pass sixteen bytes\n", false},
        {"ftyp_then_mdat", ftyp + box("mdat", 1000), true},
        {"ftyp_free_then_mdat_to_end", ftyp + box("free", 40) + be32(0) + "mdat" + std::string(500, '\1'), true},
        {"ftyp_then_64bit_mdat", ftyp + box64("mdat", 300), true},
        {"mdat_cut_off_after_its_header", ftyp + box("mdat", 1000).substr(0, 8), false},
        {"ftyp_only", ftyp, false},
        {"mdat_without_ftyp", box("mdat", 1000), false},
        {"ftyp_too_short", box("ftyp", 4, "isom") + box("mdat", 100), false},
        {"broken_size_before_mdat", ftyp + be32(3) + "free" + box("mdat", 100), false},
    };
    const fs::path dir = vlr::test::scratch_dir("mp4_recording_kinds");
    for (const RecordingCase& c : cases) {
        // Adds the case name to any failure message of this pass.
        SCOPED_TRACE(c.name);
        const fs::path file = dir / (c.name + ".mp4");
        vlr::test::write_text(file, c.content);
        EXPECT_EQ(has_mp4_file_type_and_media_data(file), c.expected);
    }
    EXPECT_FALSE(has_mp4_file_type_and_media_data(dir / "absent.mp4"));
    vlr::test::write_text(dir / "empty.mp4", "");
    EXPECT_FALSE(has_mp4_file_type_and_media_data(dir / "empty.mp4"));
}

}  // namespace
}  // namespace vlr::media
