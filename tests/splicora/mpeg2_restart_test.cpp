/*
 * Runs restart_mpeg2_group on a real MPEG-2 stream encoded by ffmpeg and cut into one unit per
 * picture. The helpers bring those units into the state they have after a cut-in, and spans gives
 * the function mutable views, so it edits the test's own vectors in place. Each test keeps an
 * untouched copy to compare with: a success may change only temporal references and group flags, a
 * refusal must change nothing.
 */
#include "splicora/mpeg2_restart.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

namespace splicora {
namespace {

using Unit = std::vector<std::uint8_t>;

// The two fields of a picture header that matter for renumbering: the display position within the
// group and the coding type.
struct Picture {
    int temporal_reference;
    int type;  // 1 I, 2 P, 3 B
};

// The picture headers of a unit, and whether a group header comes first.
std::vector<Picture> pictures_of(const Unit& u) {
    std::vector<Picture> out;
    // After the start code come 10 bits of temporal reference and 3 bits of type. Bytes 00 88 give
    // (0 << 2) | (0x88 >> 6) = 2 and (0x88 >> 3) & 7 = 1, an I-picture shown third. The bound is
    // written as i + 5 < size so that a very short unit cannot make it wrap around.
    for (std::size_t i = 0; i + 5 < u.size(); ++i)
        if (u[i] == 0 && u[i + 1] == 0 && u[i + 2] == 1 && u[i + 3] == 0)
            out.push_back({(u[i + 4] << 2) | (u[i + 5] >> 6), (u[i + 5] >> 3) & 7});
    return out;
}
// The flags byte of the unit's group header (closed_gop 0x40, broken_link 0x20), or -1.
int group_flags(const Unit& u) {
    // A 25-bit time code follows the four start code bytes, so it ends in the top bit of byte 7
    // and the two flags are the next bits of that byte.
    for (std::size_t i = 0; i + 7 < u.size(); ++i)
        if (u[i] == 0 && u[i + 1] == 0 && u[i + 2] == 1 && u[i + 3] == 0xB8) return u[i + 7] & 0x60;
    // An open group with no flags set returns 0, so callers test for a missing header with < 0.
    return -1;
}

// The access units of a raw MPEG-2 stream in open groups of 15 pictures with two B-pictures
// between references: each unit from its sequence or group header (if any) to the next picture's.
std::vector<Unit> access_units() {
    const auto file = vlr::test::ffmpeg_fixture(
        "restart_open.m2v", {"-f", "lavfi", "-i", "testsrc2=size=64x48:rate=30:duration=1.5", "-c:v", "mpeg2video",
                             "-g", "15", "-bf", "2", "-f", "mpeg2video"});
    const std::string text = vlr::test::read_text(file);
    const Unit data(text.begin(), text.end());
    std::vector<Unit> units;
    std::size_t begin = 0;
    // Sequence, group and picture headers can each open a unit, but only once the current unit has
    // its picture. This keeps a sequence header, group header and picture that follow each other
    // in one unit.
    bool picture_seen = false;
    for (std::size_t i = 0; i + 3 < data.size(); ++i) {
        if (data[i] != 0 || data[i + 1] != 0 || data[i + 2] != 1) continue;
        const std::uint8_t code = data[i + 3];
        const bool starts_unit = code == 0xB3 || code == 0xB8 || code == 0x00;
        if (starts_unit && picture_seen) {
            units.emplace_back(data.begin() + static_cast<std::ptrdiff_t>(begin),
                               data.begin() + static_cast<std::ptrdiff_t>(i));
            begin = i;
            picture_seen = false;
        }
        if (code == 0x00) picture_seen = true;
    }
    // No later header closes the last unit, so it takes everything up to the end of the stream.
    units.emplace_back(data.begin() + static_cast<std::ptrdiff_t>(begin), data.end());
    return units;
}

// The second group and what follows, without its leading B-pictures (as copied after a cut-in).
std::vector<Unit> second_group_without_leading(const std::vector<Unit>& units) {
    // Starting at 1 skips the stream's first group; the loop then stops at the next unit with a
    // group header.
    std::size_t start = 1;
    while (start < units.size() && group_flags(units[start]) < 0) ++start;
    std::vector<Unit> out;
    if (start >= units.size()) return out;
    const int key_tr = pictures_of(units[start]).at(0).temporal_reference;
    for (std::size_t i = start; i < units.size(); ++i) {
        const auto pics = pictures_of(units[i]);
        // While out holds only the I-picture, B-pictures with a lower temporal reference are
        // dropped: with the I-picture at 2, those at 0 and 1 go. Once another picture is kept the
        // condition is off, so leading B-pictures of later groups stay.
        const bool leading =
            i > start && out.size() == 1 && pics.at(0).type == 3 && pics.at(0).temporal_reference < key_tr;
        if (!leading) out.push_back(units[i]);
    }
    return out;
}

// The spans own nothing: they point into units, which must outlive them and not be resized while
// they are used.
std::vector<std::span<std::uint8_t>> spans(std::vector<Unit>& units) {
    std::vector<std::span<std::uint8_t>> out;
    for (auto& u : units) out.emplace_back(u);
    return out;
}

// Every byte outside the 10 bits of each temporal reference and the group header's flags.
Unit without_rewritten_fields(Unit u) {
    for (std::size_t i = 0; i + 7 < u.size(); ++i) {
        if (u[i] != 0 || u[i + 1] != 0 || u[i + 2] != 1) continue;
        if (u[i + 3] == 0) {
            u[i + 4] = 0;
            // The mask clears the two low bits of the temporal reference and keeps the picture
            // type and what follows it in the same byte.
            u[i + 5] &= 0x3F;
        } else if (u[i + 3] == 0xB8) {
            u[i + 7] &= static_cast<std::uint8_t>(~0x60);
        }
    }
    return u;
}

TEST(Mpeg2GroupRestart, NumbersTheGroupFromItsIPictureAndClosesIt) {
    const auto source = second_group_without_leading(access_units());
    ASSERT_GT(source.size(), 16u);
    // The flags must start at 0, or the 0x40 expected after the restart would prove nothing.
    ASSERT_EQ(group_flags(source[0]), 0) << "the fixture's groups are open";
    ASSERT_EQ(pictures_of(source[0]).at(0).temporal_reference, 2);
    auto units = source;
    ASSERT_TRUE(restart_mpeg2_group(spans(units)));

    EXPECT_EQ(group_flags(units[0]), 0x40);
    // The first group's 13 pictures are shown as 0..12, the I-picture first; the next group is untouched.
    std::size_t next_group = 1;
    while (next_group < units.size() && group_flags(units[next_group]) < 0) ++next_group;
    // A group of 15 pictures without its two leading B-pictures leaves 13.
    ASSERT_EQ(next_group, 13u);
    std::vector<int> shown;
    for (std::size_t i = 0; i < next_group; ++i) shown.push_back(pictures_of(units[i]).at(0).temporal_reference);
    EXPECT_EQ(shown.front(), 0);
    // The units are in coding order, so the new numbers run 0, 3, 1, 2 and so on. Sorting them
    // shows that 0 to 12 each occur once, without gaps or duplicates.
    std::sort(shown.begin(), shown.end());
    for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i], static_cast<int>(i));
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (i >= next_group) EXPECT_EQ(units[i], source[i]) << "unit " << i;
        EXPECT_EQ(without_rewritten_fields(units[i]), without_rewritten_fields(source[i])) << "unit " << i;
    }
}

TEST(Mpeg2GroupRestart, LeavesGroupsItCannotRenumberAsTheyAre) {
    const auto all = access_units();
    const auto group = second_group_without_leading(all);
    ASSERT_GT(group.size(), 3u);
    std::size_t with_leading = 1;
    while (group_flags(all[with_leading]) < 0) ++with_leading;
    // group[0] was chosen because it has a group header, so the search ends inside it. One case
    // below cuts the unit 7 bytes after this offset, just before the flags byte.
    std::size_t group_header = 0;
    while (group[0][group_header + 3] != 0xB8) ++group_header;
    const struct {
        const char* what;
        std::vector<Unit> units;
    } cases[] = {
        {"nothing", {}},
        {"leading B-pictures still there", {all.begin() + static_cast<std::ptrdiff_t>(with_leading), all.end()}},
        {"no group header first", {group.begin() + 1, group.end()}},
        {"the stream's first group, closed, numbered from its I-picture", all},
        {"group header cut short",
         {Unit(group[0].begin(), group[0].begin() + static_cast<std::ptrdiff_t>(group_header + 7)), group[1]}},
    };
    for (const auto& c : cases) {
        auto units = c.units;
        EXPECT_FALSE(restart_mpeg2_group(spans(units))) << c.what;
        EXPECT_EQ(units, c.units) << c.what;
    }
}

TEST(Mpeg2GroupRestart, SurvivesTruncatedAndMutatedHeaders) {
    const auto group = second_group_without_leading(access_units());
    ASSERT_GT(group.size(), 3u);
    // The fixed seed makes a failing round repeatable by its number.
    std::mt19937 rng(11);
    for (int round = 0; round < 2000; ++round) {
        std::vector<Unit> units(group.begin(), group.begin() + 4);
        for (auto& u : units) {
            // Headers sit at the start of each unit: damage those bytes most.
            const std::size_t reach = std::min<std::size_t>(u.size(), 40);
            // Even rounds cut each unit to between 0 and 40 bytes; odd rounds flip up to three
            // single bits near its start. The reach > 0 test keeps reach - 1 from wrapping for an
            // empty unit.
            if (round % 2 == 0) {
                u.resize(std::uniform_int_distribution<std::size_t>(0, reach)(rng));
            } else {
                for (int k = 0; k < 3 && reach > 0; ++k)
                    u[std::uniform_int_distribution<std::size_t>(0, reach - 1)(rng)] ^=
                        static_cast<std::uint8_t>(1u << (rng() % 8));
            }
        }
        const auto before = units;
        // Damaged input may be accepted or refused, but a refusal must not leave a half-rewritten
        // group behind.
        if (!restart_mpeg2_group(spans(units))) EXPECT_EQ(units, before) << "round " << round;
    }
}

}  // namespace
}  // namespace splicora
