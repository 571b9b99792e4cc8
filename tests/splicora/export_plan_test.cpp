/*
 * Checks the plain records of an export plan: which values the fields take when an initialiser
 * leaves them out, that equality covers the fields, and that two records hold separate lists.
 */
#include "splicora/export_plan.h"

#include <gtest/gtest.h>

namespace splicora {
namespace {

TEST(MiscData, CutSegmentDefaultsToNoGroup) {
    const CutSegment s{false, Fraction(1, 2), Fraction(3)};
    EXPECT_EQ(s.gop_start_dts, -1);
    EXPECT_EQ(s.gop_end_dts, -1);
    EXPECT_EQ(s.gop_index, -1);
    CutSegment full{true, Fraction(0), Fraction(1), 100, 200, 3};
    EXPECT_NE(full, s);
    // With the flag cleared, the positional order shows: flag, two fractions, two DTS bounds,
    // index. The plain 0 and 1 convert to Fraction.
    full.require_recode = false;
    EXPECT_EQ(full, (CutSegment{false, 0, 1, 100, 200, 3}));
}

TEST(MiscData, AudioExportSettings) {
    const AudioExportSettings passthru{"passthru"};
    EXPECT_EQ(passthru.channels, std::nullopt);
    EXPECT_EQ(passthru.bitrate, std::nullopt);
    EXPECT_EQ(passthru.sample_rate, std::nullopt);
    EXPECT_EQ(passthru.denoise, -1);
    const AudioExportSettings a{.codec = "aac", .channels = "stereo", .bitrate = 192000, .sample_rate = 48000};
    const AudioExportSettings b{"aac", "stereo", 192000, 48000, -1};
    EXPECT_EQ(a, b);
    EXPECT_NE(a, (AudioExportSettings{.codec = "aac", .bitrate = 192000}));
}

TEST(MiscData, RecordsDoNotShareDefaultLists) {
    AudioExportInfo first;
    AudioExportInfo second;
    first.output_tracks.push_back(AudioExportSettings{"passthru"});
    // An empty optional is an entry of its own, so the size is 2.
    first.output_tracks.push_back(std::nullopt);
    EXPECT_TRUE(second.output_tracks.empty());
    EXPECT_EQ(first.output_tracks.size(), 2u);
}

}  // namespace
}  // namespace splicora
