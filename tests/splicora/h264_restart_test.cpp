#include "splicora/h264_restart.h"
#include "splicora/nal_tools.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>

namespace splicora {
namespace {

using Unit = std::vector<std::uint8_t>;

// The access units of a raw H.264 stream with one open group after the first: AUD-delimited.
std::vector<Unit> open_gop_access_units() {
    const auto file = vlr::test::ffmpeg_fixture(
        "restart_open.h264",
        {"-f", "lavfi", "-i", "testsrc2=size=64x48:rate=30:duration=1", "-c:v", "libx264", "-bf", "3", "-x264-params",
         "keyint=15:min-keyint=15:scenecut=0:open-gop=1:aud=1", "-f", "h264"});
    std::ifstream in(file, std::ios::binary);
    const Unit data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<Unit> units;
    std::size_t begin = 0;
    // Starting at 4 skips the delimiter at the very beginning, which would yield an empty unit.
    // Each later four-byte start code followed by a NAL header of type 9 closes the unit before
    // it.
    for (std::size_t i = 4; i + 4 < data.size(); ++i) {
        if (data[i] == 0 && data[i + 1] == 0 && data[i + 2] == 0 && data[i + 3] == 1 && (data[i + 4] & 0x1F) == 9) {
            units.emplace_back(data.begin() + static_cast<std::ptrdiff_t>(begin),
                               data.begin() + static_cast<std::ptrdiff_t>(i));
            begin = i;
        }
    }
    // No delimiter follows the last unit, so it is added here.
    units.emplace_back(data.begin() + static_cast<std::ptrdiff_t>(begin), data.end());
    return units;
}

// The second group: from its non-IDR I picture on.
std::vector<Unit> second_group(const std::vector<Unit>& units) {
    for (std::size_t i = 1; i < units.size(); ++i)
        if (get_h264_keyframe_info(units[i]).nal_type == 1 && get_h264_keyframe_info(units[i]).has_inband_params)
            return {units.begin() + static_cast<std::ptrdiff_t>(i), units.end()};
    return {};
}

TEST(H264GroupRestart, OpensTheGroupWithAnIdrPicture) {
    const auto group = second_group(open_gop_access_units());
    ASSERT_GT(group.size(), 2u);
    H264GroupRestart restart({});
    Unit first = group[0];
    ASSERT_TRUE(restart.rewrite(first));
    EXPECT_EQ(get_h264_keyframe_info(first).nal_type, 5);
    Unit next = group[1];
    EXPECT_TRUE(restart.rewrite(next));
    EXPECT_EQ(get_h264_keyframe_info(next).nal_type, 1);
}

TEST(H264GroupRestart, LeavesAGroupWithoutAnIPictureAlone) {
    const auto group = second_group(open_gop_access_units());
    ASSERT_GT(group.size(), 2u);
    H264GroupRestart restart({});
    Unit p = group[1];  // no parameter sets known, not an I picture
    EXPECT_FALSE(restart.rewrite(p));
    EXPECT_EQ(p, group[1]);
    Unit first = group[0];
    EXPECT_FALSE(restart.rewrite(first));  // the group was given up
    EXPECT_EQ(first, group[0]);
}

TEST(H264GroupRestart, SurvivesTruncatedAndMutatedUnits) {
    const auto group = second_group(open_gop_access_units());
    ASSERT_GT(group.size(), 2u);
    std::mt19937 rng(7);
    for (int round = 0; round < 300; ++round) {
        // A new object each round keeps damage from one round out of the next, while the three
        // units within a round share its state.
        H264GroupRestart restart({});
        for (std::size_t i = 0; i < 3; ++i) {
            Unit u = group[i];
            if (round % 2 == 0) {
                u.resize(std::uniform_int_distribution<std::size_t>(0, u.size())(rng));
            } else {
                // Odd rounds flip up to four single bits. The emptiness check matters because
                // size() - 1 would wrap around on an empty unit.
                for (int k = 0; k < 4 && !u.empty(); ++k)
                    u[std::uniform_int_distribution<std::size_t>(0, u.size() - 1)(rng)] ^=
                        static_cast<std::uint8_t>(1u << (rng() % 8));
            }
            restart.rewrite(u);
        }
    }
}

}  // namespace
}  // namespace splicora
