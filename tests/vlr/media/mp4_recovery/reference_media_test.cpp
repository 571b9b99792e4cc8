// The detectors on recordings made by libx264 and FFmpeg's AAC encoder.
#include "vlr/media/mp4_recovery/mp4_recovery_validation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "splicora/splicora.h"
#include "support/fixtures.h"
#include "vlr/media/mp4_recovery/mapped_file.h"
#include "vlr/media/mp4_recovery/mp4_recovery_atoms.h"

namespace vlr::media {
namespace {

namespace fs = std::filesystem;

// Builds the encoder options around endless synthetic sources. The list carries no output path.
// Order matters, because ffmpeg applies options to the next input or output named after them.
std::vector<std::string> video_args(int b_frames, bool with_audio, bool faststart = false) {
    std::vector<std::string> args = {"-f", "lavfi", "-i", "testsrc2=size=160x120:rate=25"};
    // The second input has to be added before the output options; placed after "-t", it would turn
    // that limit into an input option of the sine source.
    if (with_audio) {
        args.insert(args.end(),
                    {"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000", "-c:a", "aac", "-b:a", "64k"});
    }
    // Two seconds at 25 frames per second give 50 frames, and a keyframe distance of at most 12
    // puts several IDR pictures among them. The tests below rely on both.
    args.insert(args.end(), {"-t", "2", "-c:v", "libx264", "-preset", "veryfast", "-bf", std::to_string(b_frames), "-g",
                             "12", "-pix_fmt", "yuv420p"});
    // Moves the index in front of the sample data, so that a copy cut off at the end keeps it.
    if (faststart) args.insert(args.end(), {"-movflags", "+faststart"});
    return args;
}

// The file name spells out every parameter, so recording(3, true) becomes "nal_scan_bf3_av.mp4". A
// new option in video_args needs its own part here, or two different recordings would share one
// name.
fs::path recording(int b_frames, bool with_audio, bool faststart = false) {
    const std::string name = "nal_scan_bf" + std::to_string(b_frames) + (with_audio ? "_av" : "_v") +
                             (faststart ? "_faststart" : "") + ".mp4";
    return vlr::test::ffmpeg_fixture(name, video_args(b_frames, with_audio, faststart));
}

// Every NAL unit of the first video stream as the demuxer hands it out: its file position and
// length, and the number of units per type.
struct DemuxedNals {
    // The length leaves out the 4-byte prefix, so a unit occupies length + 4 bytes.
    std::vector<std::pair<std::uint64_t, std::int64_t>> units;  // file position of the prefix, length
    std::map<int, std::int64_t> type_counts;
    std::set<int> b_slice_types;
};

// Gives the expected values the detectors are measured against, by following the length prefixes
// inside each packet instead of searching for units. If the file can't be opened, the running test
// is marked failed and the result is empty.
DemuxedNals demux_nals(const fs::path& path) {
    DemuxedNals out;
    // avformat_open_input frees the context itself on failure, so the owning pointer takes over
    // only after success.
    AVFormatContext* raw = nullptr;
    if (avformat_open_input(&raw, path.c_str(), nullptr, nullptr) < 0) {
        ADD_FAILURE() << "cannot open " << path;
        return out;
    }
    const splicora::FormatContextPtr fmt(raw);
    const int video = av_find_best_stream(fmt.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    const splicora::PacketPtr pkt = splicora::make_packet();
    while (av_read_frame(fmt.get(), pkt.get()) >= 0) {
        if (pkt->stream_index == video) {
            const ByteView data(pkt->data, static_cast<std::size_t>(pkt->size));
            std::uint64_t pos = 0;
            // Demands a whole prefix and at least one byte behind it, which keeps the header read
            // at pos + 4 inside the packet.
            while (pos + 4 < data.size()) {
                const std::uint32_t len = read_u32(data, pos);
                // The packet's own file position plus the offset inside it gives the position in
                // the file. With a length of 100 at offset 0, the next prefix is at 104.
                out.units.emplace_back(static_cast<std::uint64_t>(pkt->pos) + pos, len);
                // The low five bits of the header byte are the unit type: 0x65 & 0x1F is 5, an IDR
                // slice.
                out.type_counts[data[pos + 4] & 0x1F] += 1;
                pos += 4 + len;
            }
        }
        // Runs for packets of other streams too, since the one packet object is reused for each
        // read.
        av_packet_unref(pkt.get());
    }
    return out;
}

// The first video track decides; without one the result is empty.
std::optional<AVCCConfig> avcc_of(const MappedFile& file) {
    for (const auto& t : parse_moov(file.view())) {
        if (t.track_type == TRACK_TYPE_VIDEO) return t.avcc_config;
    }
    return std::nullopt;
}

// A recording mapped into memory with its sample data and the demuxer's units in it.
struct Recording {
    fs::path path;
    std::optional<VideoNALInfo> info;
    MappedFile file;
    // A view into the mapping held by file, so it must not be used after that mapping is gone.
    ByteView mdat;
    std::vector<NalPosition> demuxed;  // positions relative to the sample data
};

Recording open_recording(int b_frames, bool with_audio) {
    const fs::path path = recording(b_frames, with_audio);
    // Follows the declaration order of the members; the last two stay empty until the atom has
    // been found.
    Recording r{path, analyze_reference_nals(path), MappedFile(path), {}, {}};
    const auto mdat = find_atom(r.file.view(), "mdat");
    if (!mdat) {
        ADD_FAILURE() << "no mdat in " << path;
        return r;
    }
    // Clamped to what the file really holds after the atom header, in case the atom declares more.
    r.mdat = r.file.view().subspan(mdat->data_offset,
                                   std::min<std::uint64_t>(mdat->data_size, r.file.size() - mdat->data_offset));
    // The scanner counts from the start of the view it is given, so file positions are shifted:
    // with sample data at 48, a unit at 148 becomes 100.
    for (const auto& [pos, len] : demux_nals(path).units) r.demuxed.push_back({pos - mdat->data_offset, len});
    return r;
}

// The parameter is the number of consecutive B frames the encoder may use.
class X264Recording : public ::testing::TestWithParam<int> {};

TEST_P(X264Recording, ReferenceStatisticsMatchTheStream) {
    const fs::path path = recording(GetParam(), false);
    const auto info = analyze_reference_nals(path);
    ASSERT_TRUE(info);
    const DemuxedNals demuxed = demux_nals(path);
    // libx264 in MP4: slices, IDR slices and its one SEI; the parameter sets live in avcC.
    EXPECT_EQ(info->valid_nal_types, (std::set<int>{1, 5, 6}));
    for (const auto& [type, count] : demuxed.type_counts) EXPECT_EQ(info->nal_type_stats.at(type).n, count) << type;
    EXPECT_EQ(info->valid_slice_types.at(5), (std::set<std::int64_t>{7}));
    EXPECT_TRUE(info->valid_slice_types.at(1).count(5));
    EXPECT_EQ(info->valid_slice_types.at(1).count(6), GetParam() > 0 ? 1u : 0u) << "B slices";
    EXPECT_EQ(info->ref_idcs_per_type.at(5), (std::set<int>{3}));
    EXPECT_EQ(info->ref_idcs_per_type.at(6), (std::set<int>{0}));
    EXPECT_TRUE(info->valid_ref_idcs.count(3));
    EXPECT_EQ(info->max_pps_id, 0);

    const MappedFile file(path);
    const auto avcc = avcc_of(file);
    ASSERT_TRUE(avcc);
    ASSERT_FALSE(avcc->sps_list.empty());
    EXPECT_EQ(info->ref_sps_bytes, avcc->sps_list.front());
    EXPECT_EQ(info->ref_pps_list, avcc->pps_list);
    EXPECT_EQ(info->sps_info, parse_sps_for_poc(avcc->sps_list.front()));
    // Two empty results would also have compared equal above, so the value itself is required
    // here.
    ASSERT_TRUE(info->sps_info);
}

TEST_P(X264Recording, ScanFindsExactlyTheDemuxedUnits) {
    const Recording r = open_recording(GetParam(), false);
    ASSERT_TRUE(r.info);
    // Keeps the comparison from passing on almost nothing: 50 frames give at least 50 slices, and
    // the SEI lifts the count above that.
    ASSERT_GT(r.demuxed.size(), 50u);
    // Compares order, positions and lengths at once, using the prefix width from the recording's
    // own configuration.
    EXPECT_EQ(scan_for_likely_nal_positions(r.mdat, *r.info, avcc_of(r.file)->nal_length_size), r.demuxed);
}

// Audio bytes between the video units can look like units by chance. No real unit may be missed,
// but extra finds up to a tenth are tolerated: 55 real units allow 60 finds.
TEST_P(X264Recording, ScanOfInterleavedAudioFindsEveryVideoUnit) {
    const Recording r = open_recording(GetParam(), true);
    ASSERT_TRUE(r.info);
    const auto found = scan_for_likely_nal_positions(r.mdat, *r.info);
    std::set<std::uint64_t> found_positions;
    for (const auto& u : found) found_positions.insert(u.pos);
    std::size_t missing = 0;
    for (const auto& u : r.demuxed) missing += found_positions.count(u.pos) ? 0 : 1;
    EXPECT_EQ(missing, 0u) << "of " << r.demuxed.size();
    EXPECT_LE(found.size(), r.demuxed.size() + r.demuxed.size() / 10) << "false positives in the audio";
}

// The generator gives the two runs readable names instead of an index; such names may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(BFrames, X264Recording, ::testing::Values(0, 3), [](const auto& info) {
    return info.param == 0 ? std::string("NoBFrames") : std::string("BFrames");
});

TEST(ReferenceNalStatistics, NothingToAnalyse) {
    EXPECT_FALSE(analyze_reference_nals(vlr::test::scratch_dir("nal_missing") / "missing.mp4"));
    const auto audio_only = vlr::test::ffmpeg_fixture(
        "nal_audio_only.m4a", {"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000", "-t", "1", "-c:a", "aac"});
    EXPECT_FALSE(analyze_reference_nals(audio_only));
    const fs::path text = vlr::test::scratch_dir("nal_text") / "notes.mp4";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // analysis opens the file.
    std::ofstream(text) << "not a recording";
    EXPECT_FALSE(analyze_reference_nals(text));
}

TEST(ReferenceNalStatistics, TruncatedRecording) {
    // The index comes first, so a cut-off copy still opens; what is read of it is counted.
    const fs::path path = recording(3, false, true);
    const fs::path cut = vlr::test::scratch_dir("nal_truncated") / "cut.mp4";
    const auto size = fs::file_size(path);
    for (const double fraction : {0.9, 0.5, 0.1}) {
        // A fresh copy each round makes every cut start from the complete recording.
        fs::copy_file(path, cut, fs::copy_options::overwrite_existing);
        fs::resize_file(cut, static_cast<std::uintmax_t>(static_cast<double>(size) * fraction));
        const auto info = analyze_reference_nals(cut);
        // Only the 0.9 cut must give a result. The shorter ones may give none, but whatever they
        // report has to be a type the full recording contains.
        if (fraction > 0.5) {
            ASSERT_TRUE(info);
            EXPECT_EQ(info->valid_nal_types, (std::set<int>{1, 5, 6}));
        }
        if (info) {
            for (const int type : info->valid_nal_types) EXPECT_TRUE(type == 1 || type == 5 || type == 6) << type;
        }
    }
}

TEST(NalScan, MutatedRecordingStaysInBounds) {
    const fs::path path = recording(3, true);
    const auto info = analyze_reference_nals(path);
    ASSERT_TRUE(info);
    const MappedFile file(path);
    // The damage goes into a copy, while the statistics come from the intact recording.
    ByteString bytes(file.view().begin(), file.view().end());
    // A fixed seed repeats the same damage on every run.
    std::mt19937 rng(11);
    for (int k = 0; k < 400; ++k) bytes[rng() % bytes.size()] = static_cast<std::uint8_t>(rng());
    for (const int prefix : {1, 2, 4}) {
        const auto found = scan_for_likely_nal_positions(bytes, *info, prefix);
        // End of the previous unit. Each find must start there or later and end within the buffer:
        // with prefix 4, a unit at 100 of length 50 moves it to 154.
        std::uint64_t next = 0;
        for (const auto& u : found) {
            ASSERT_GE(u.pos, next);
            next = u.pos + static_cast<std::uint64_t>(prefix) + static_cast<std::uint64_t>(u.nal_len);
            ASSERT_LE(next, bytes.size());
        }
    }
}

TEST(MappedFile, ViewsTheWholeFile) {
    const fs::path dir = vlr::test::scratch_dir("mapped_file");
    std::ofstream(dir / "a.bin", std::ios::binary) << "abcdef";
    MappedFile a(dir / "a.bin");
    ASSERT_EQ(a.size(), 6u);
    EXPECT_EQ(a.view()[5], 'f');
    MappedFile moved(std::move(a));
    EXPECT_EQ(moved.view()[0], 'a');
    EXPECT_TRUE(a.view().empty());
    // Opening without writing leaves a file of zero bytes, which maps to an empty view instead of
    // throwing.
    std::ofstream(dir / "empty.bin", std::ios::binary);
    EXPECT_TRUE(MappedFile(dir / "empty.bin").view().empty());
    EXPECT_THROW(MappedFile(dir / "missing.bin"), std::runtime_error);
    // Braces are needed: MappedFile(dir) as a statement would declare a variable called dir
    // instead of opening the directory.
    EXPECT_THROW(MappedFile{dir}, std::runtime_error);
}

// Pages made present ahead of a reader leave what it reads as it is, from any start (past the end
// too), and a file shortened under them ends their work without a fault: the reader then finds
// zeros where the file lost its bytes, and the file reports itself no longer intact.
TEST(MappedFile, PagesMadePresentAheadLeaveTheBytesAsTheyAre) {
    const fs::path dir = vlr::test::scratch_dir("mapped_file_ahead");
    // 20 MiB of random bytes, so a page that came out wrong or zeroed would show in the
    // comparison.
    ByteString bytes(std::size_t{20} << 20, 0);
    std::mt19937 rng(5);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(rng());
    const fs::path path = dir / "data.bin";
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    {
        const MappedFile file(path);
        // The start, an offset just off a 4096 boundary, and one beyond the end.
        for (const std::uint64_t from : {std::uint64_t{0}, std::uint64_t{4097}, std::uint64_t{bytes.size()} + 1}) {
            // Lives until the end of the round, so the comparison runs while it exists.
            const PagesAhead ahead(file, from);
            EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), file.view().begin(), file.view().end())) << from;
        }
        EXPECT_TRUE(file.intact());
    }
    // Mapped before the file shrinks, so the view keeps its full length.
    const MappedFile file(path);
    fs::resize_file(path, 4096);
    { const PagesAhead ahead(file, 0); }
    // The last byte of this view now lies far behind the 4096 bytes left in the file.
    const auto view = file.view();
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.begin() + 4096, view.begin()));
    EXPECT_EQ(view[view.size() - 1], 0);
    EXPECT_FALSE(file.intact());
}

}  // namespace
}  // namespace vlr::media
