#include "vlr/media/mp4_recovery/mp4_recovery_atoms.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "vlr/media/mp4_recovery/mp4_bytes.h"

namespace vlr::media {
namespace {

using test::box;
using test::box64;
using test::Bytes;
using test::join;

TEST(Mp4FieldReaders, ReadBigEndianInsideTheImageAndRefuseFieldsPastItsEnd) {
    const Bytes data{0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09};
    EXPECT_EQ(read_u8(data, 8), 0x09);
    EXPECT_EQ(read_u16(data, 1), 0x0203);
    EXPECT_EQ(read_u32(data, 5), 0x06070809u);
    EXPECT_EQ(read_u64(data, 1), 0x0203040506070809ull);
    EXPECT_THROW(read_u32(data, 6), Mp4RangeError);  // 3 bytes left
    EXPECT_THROW(read_u8(data, 9), Mp4RangeError);
    EXPECT_THROW(read_u64(data, 2), Mp4RangeError);
    EXPECT_THROW(read_u16(data, std::numeric_limits<std::uint64_t>::max()), Mp4RangeError);
    // The error is one the repair catches as a recovery error.
    EXPECT_THROW(read_u16(data, 8), Mp4RecoveryError);
}

TEST(Mp4IterAtoms, ShortImagesAndRangesGiveNoEntries) {
    EXPECT_TRUE(iter_atoms(Bytes{0, 0, 0, 8, 'f', 'r', 'e'}).empty());
    const Bytes free_box = box("free", Bytes().zeros(8));
    EXPECT_TRUE(iter_atoms(free_box, 9).empty());   // fewer than 8 bytes before the end
    EXPECT_TRUE(iter_atoms(free_box, 40).empty());  // start past the end
    EXPECT_TRUE(iter_atoms(free_box, 0, 7).empty());
}

TEST(Mp4IterAtoms, SizeZeroRunsToTheEndOfTheRange) {
    const Bytes data = join({box("ftyp", Bytes().zeros(16)), Bytes().u32(0).text("mdat").zeros(568)});
    ASSERT_EQ(data.size(), 600u);
    const auto entries = iter_atoms(data);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0], (AtomEntry{0, "ftyp", 8, 16}));
    EXPECT_EQ(entries[1], (AtomEntry{24, "mdat", 8, 568}));
}

TEST(Mp4IterAtoms, A64BitSizeIsReportedAsDeclaredAndEndsTheWalk) {
    const std::uint64_t declared = (std::uint64_t{1} << 32) + 16;
    const Bytes data = join({Bytes().u32(1).text("mdat").u64(declared).zeros(200), box("free", {})});
    const auto entries = iter_atoms(data);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0], (AtomEntry{0, "mdat", 16, std::uint64_t{1} << 32}));

    // A 64-bit size close to 2^64 yields its entry without wrapping the position.
    const Bytes huge = Bytes().u32(1).text("mdat").u64(std::numeric_limits<std::uint64_t>::max()).zeros(8);
    const auto one = iter_atoms(huge);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].data_size, std::numeric_limits<std::uint64_t>::max() - 16);
}

TEST(Mp4IterAtoms, UnusableHeadersEndTheWalkAfterTheGoodBoxes) {
    // Size 1 with only 12 bytes left in the range: no entry for it.
    const Bytes cut64 = join({box("free", {}), Bytes().u32(1).text("mdat").u32(0)});
    EXPECT_EQ(iter_atoms(cut64).size(), 1u);
    // A size of 5 after two good boxes.
    const Bytes small = join({box("ftyp", Bytes().zeros(4)), box("free", {}), Bytes().u32(5).text("junk").zeros(8)});
    const auto entries = iter_atoms(small);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].type, "free");
    // A 64-bit size below 16.
    EXPECT_TRUE(iter_atoms(Bytes().u32(1).text("mdat").u64(15).zeros(8)).empty());
}

TEST(Mp4IterAtoms, AnEndBeyondTheImageReadsOnlyInsideIt) {
    // The second box's size field is cut off by the end of the image.
    const Bytes data = join({box("free", {}), Bytes{0, 0}});
    EXPECT_THROW(iter_atoms(data, 0, 100), Mp4RangeError);
    // Type bytes cut off by the end of the image are the shorter string, which matches nothing.
    const Bytes cut_type = join({box("free", {}), Bytes().u32(92).text("mo")});
    const auto entries = iter_atoms(cut_type, 0, 100);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].type, "mo");
    EXPECT_FALSE(find_atom(cut_type, "moov", 0, 100).has_value());
    // A 64-bit size field outside the image fails the walk.
    EXPECT_THROW(iter_atoms(Bytes().u32(1).text("mdat").u32(0), 0, 64), Mp4RangeError);
}

TEST(Mp4FindAtom, ReportsTheDeclaredSizeOfACutOffIndex) {
    // 300 bytes: boxes up to offset 100, then a "moov" declared 500 bytes long.
    const Bytes data = join(
        {box("ftyp", Bytes().zeros(12)), box("mdat", Bytes().zeros(72)), Bytes().u32(500).text("moov").zeros(192)});
    ASSERT_EQ(data.size(), 300u);
    const auto moov = find_atom(data, "moov");
    ASSERT_TRUE(moov);
    EXPECT_EQ(*moov, (AtomLocation{108, 492}));
    EXPECT_GT(moov->data_offset + moov->data_size, data.size());
}

TEST(Mp4FindAtom, FindsTheFirstBoxOfItsLevelOnly) {
    const Bytes moov1 = box("moov", box("trak", Bytes().zeros(4)));
    const Bytes data = join({box("free", {}), moov1, box("moov", Bytes().zeros(2))});
    EXPECT_EQ(find_atom(data, "moov"), (AtomLocation{16, 12}));
    EXPECT_FALSE(find_atom(data, "trak"));
    EXPECT_EQ(find_atom(data, "trak", 16, 28), (AtomLocation{24, 4}));
}

TEST(Mp4FindAtom, AnOutOfRangeFieldAnywhereInTheLevelFailsTheSearch) {
    const Bytes data = join({box("moov", {}), Bytes{0, 0}});
    EXPECT_THROW(find_atom(data, "moov", 0, 64), Mp4RangeError);
}

TEST(Mp4FindAtomInContainer, FollowsThePathInsideDeclaredPayloads) {
    const Bytes mdia = box("mdia", box("mdhd", Bytes().zeros(24)));
    const Bytes data =
        join({box("ftyp", Bytes().zeros(8)),
              box("moov", join({box("mvhd", Bytes().zeros(4)), box("trak", join({box("tkhd", {}), mdia}))}))});
    const auto found = find_atom_in_container(data, {"moov", "trak", "mdia"});
    ASSERT_TRUE(found);
    EXPECT_EQ(found->data_size, 32u);
    EXPECT_EQ(read_u32(data, found->data_offset + 4), 0x6D646864u);  // "mdhd"
    EXPECT_EQ(find_atom_in_container(data, {}), (AtomLocation{0, data.size()}));
    EXPECT_FALSE(find_atom_in_container(data, {"moov", "udta"}));
    EXPECT_FALSE(find_atom_in_container(data, std::vector<std::string>{"moov", "trak", "minf"}));
    // A container whose declared size runs past the data: the next level is walked to the declared
    // end, so a size field past the image fails.
    const Bytes cut = join({Bytes().u32(4000).text("moov"), box("trak", {}), Bytes{0, 0}});
    EXPECT_THROW(find_atom_in_container(cut, {"moov", "mdia"}), Mp4RangeError);
    // A 64-bit size close to 2^64: the range of the next level ends at 2^64 - 1 instead of wrapping.
    const std::uint64_t max = std::numeric_limits<std::uint64_t>::max();
    const Bytes huge = join({box("free", {}), Bytes().u32(1).text("moov").u64(max), Bytes().u32(0).text("trak")});
    EXPECT_EQ(find_atom_in_container(huge, {"moov", "trak"}), (AtomLocation{32, max - 32}));
}

// ---- Sample tables ---------------------------------------------------------------------------------

std::vector<std::uint32_t> sizes_of(const SampleSizes& s) { return {s.begin(), s.end()}; }

TEST(Mp4SampleTables, StszListsPerSampleSizesAsFarAsTheBytesReach) {
    EXPECT_TRUE(parse_stsz(Bytes().zeros(11)).empty());
    const Bytes three = Bytes().u32(0).u32(0).u32(3).u32(100).u32(200).u32(300);
    EXPECT_EQ(sizes_of(parse_stsz(three)), (std::vector<std::uint32_t>{100, 200, 300}));
    const Bytes short_two = Bytes().u32(0).u32(0).u32(3).u32(100).u32(200).u16(7);
    EXPECT_EQ(sizes_of(parse_stsz(short_two)), (std::vector<std::uint32_t>{100, 200}));
    // A count beyond its box reads the missing entries from the bytes after it.
    const Bytes data = join({box("stsz", Bytes().u32(0).u32(0).u32(3).u32(9)), box("stco", Bytes().u32(0))});
    EXPECT_EQ(sizes_of(parse_stsz(data, 8)), (std::vector<std::uint32_t>{9, 12, 0x7374636F}));
    // The offset is relative to the image.
    EXPECT_EQ(sizes_of(parse_stsz(join({Bytes().zeros(5), three}), 5)), (std::vector<std::uint32_t>{100, 200, 300}));
    EXPECT_TRUE(parse_stsz(three, 100).empty());
}

TEST(Mp4SampleTables, AConstantStszStaysCompactWhateverItsCount) {
    const SampleSizes three = parse_stsz(Bytes().u32(0).u32(512).u32(3));
    EXPECT_EQ(sizes_of(three), (std::vector<std::uint32_t>{512, 512, 512}));
    EXPECT_EQ(three.constant_size(), 512u);
    const SampleSizes huge = parse_stsz(Bytes().u32(0).u32(1).u32(0xFFFFFFFF));
    EXPECT_EQ(huge.size(), 0xFFFFFFFFu);
    EXPECT_EQ(huge[0xFFFFFFFEu], 1u);
    EXPECT_EQ(three, SampleSizes({512, 512, 512}));
    EXPECT_NE(three, SampleSizes({512, 512}));
}

TEST(Mp4SampleTables, ChunkOffsetsRunsAndDurations) {
    EXPECT_TRUE(parse_stco(Bytes().u32(0).u32(0)).empty());
    EXPECT_TRUE(parse_stco(Bytes().zeros(7)).empty());
    EXPECT_EQ(parse_stco(Bytes().u32(0).u32(2).u32(48).u32(0xFFFFFFFF)), (std::vector<std::uint64_t>{48, 0xFFFFFFFF}));
    EXPECT_EQ(parse_co64(Bytes().u32(0).u32(2).u64(0x123456789ull).u64(7).u32(1)),
              (std::vector<std::uint64_t>{0x123456789ull, 7}));
    EXPECT_EQ(parse_co64(Bytes().u32(0).u32(2).u64(5).u32(1)), (std::vector<std::uint64_t>{5}));
    EXPECT_EQ(parse_stsc(Bytes().u32(0).u32(2).u32(1).u32(4).u32(1).u32(3).u32(2).u32(1).u32(5)),
              (std::vector<SampleToChunkEntry>{{1, 4, 1}, {3, 2, 1}}));
    EXPECT_EQ(parse_stts(Bytes().u32(0).u32(0xFFFFFFFF).u32(10).u32(1024).u32(1).u32(512)),
              (std::vector<TimeToSampleEntry>{{10, 1024}, {1, 512}}));
}

TEST(Mp4SampleTables, MdhdVersionsAndTheirLengths) {
    const Bytes v0 = Bytes().u8(0).u24(0).u32(1).u32(2).u32(90000).u32(0xFFFFFFFF);
    ASSERT_EQ(v0.size(), 20u);
    EXPECT_EQ(parse_mdhd(v0), (MediaHeader{90000, 0xFFFFFFFF}));
    EXPECT_FALSE(parse_mdhd(ByteView(v0).first(19)));
    const Bytes v1 = Bytes().u8(1).u24(0).u64(1).u64(2).u32(48000).u64(0x100000000ull);
    ASSERT_EQ(v1.size(), 32u);
    EXPECT_EQ(parse_mdhd(v1), (MediaHeader{48000, 0x100000000ull}));
    EXPECT_FALSE(parse_mdhd(ByteView(v1).first(31)));
    Bytes v2 = Bytes().u8(2).u24(0).u64(1).u64(2).u32(600).u64(77);
    EXPECT_EQ(parse_mdhd(v2), (MediaHeader{600, 77}));
    EXPECT_FALSE(parse_mdhd(Bytes{0, 0, 0}));
}

}  // namespace
}  // namespace vlr::media
