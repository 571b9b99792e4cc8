/*
 * Checks three lookups around preview decoding: naming a picture type, choosing the decode
 * timestamp to seek to for a target frame, and turning a decoded timestamp back into a frame
 * index. The inputs are literal tables, so no media file is opened. The last two run in opposite
 * directions over the same kind of data: frame times, a start offset and a time base.
 */
#include <gtest/gtest.h>

#include "vlr/models/preview/decoded_frames.h"

namespace vlr::models {
namespace {

TEST(PictTypeToString, CodesAndNames) {
    for (auto [code, letters] : std::vector<std::pair<int, std::string>>{
             {0, "?"}, {1, "I"}, {2, "P"}, {3, "B"}, {4, "S"}, {5, "SI"}, {6, "SP"}, {7, "BI"}, {8, "?"}, {-1, "?"}}) {
        EXPECT_EQ(pict_type_to_string(code), letters) << code;
    }
    EXPECT_EQ(pict_type_to_string(std::string_view("NONE")), "?");
    EXPECT_EQ(pict_type_to_string(std::string_view("B")), "B");
}

TEST(ComputeSeekDts, GopStartsPrimingAndTimeFallback) {
    const std::vector<std::int64_t> keys = {0, 50, 100};
    const std::vector<std::int64_t> dts = {-2, 48, 98};
    struct Row {
        std::int64_t target;
        std::vector<bool> priming;
        std::int64_t expected;
    };
    // Groups start at frames 0, 50 and 100, so target 49 seeks to -2 and 5000 to the last group's
    // 98. For target 120 the group at 100 is priming, so the seek moves back to 48. For target 10
    // no earlier group is left, and the result is 0, not -2.
    for (const auto& row : std::vector<Row>{{49, {}, -2},
                                            {50, {}, 48},
                                            {5000, {}, 98},
                                            {-5, {}, -2},
                                            {120, {false, false, true}, 48},
                                            {10, {true, false, false}, 0}}) {
        EXPECT_EQ(compute_seek_dts_for_gop(row.target, keys, dts, row.priming, {}, 0.0, 1.0), row.expected)
            << row.target;
    }
    const std::vector<double> times = {0.0, 0.5, 1.25};
    EXPECT_EQ(compute_seek_dts_for_gop(2, {0, 2}, {}, {}, times, 0.0, 0.5), 2);  // 2.5 rounds to even
    EXPECT_EQ(compute_seek_dts_for_gop(2, {0, 2}, {}, {}, times, 0.5, 0.5), 4);  // 3.5 rounds to 4
    // A zero time base gives 0 instead of being divided by.
    EXPECT_EQ(compute_seek_dts_for_gop(2, {0, 2}, {}, {}, times, 0.0, 0.0), 0);
    EXPECT_EQ(compute_seek_dts_for_gop(2, {}, {}, {}, times, 0.0, 0.5), 0);
}

TEST(IndexForPts, NearestFrameTiesToEarlier) {
    const std::vector<double> times = {0.0, 0.5};
    // time base 0.05 s per tick
    EXPECT_EQ(index_for_pts(5, std::nullopt, times, 0.0, 0.05), 0);  // 0.25 s: tie
    EXPECT_EQ(index_for_pts(6, std::nullopt, times, 0.0, 0.05), 1);  // 0.3 s
    EXPECT_EQ(index_for_pts(-4, std::nullopt, times, 0.0, 0.05), 0);
    EXPECT_EQ(index_for_pts(400, std::nullopt, times, 0.0, 0.05), 1);
    EXPECT_EQ(index_for_pts(std::nullopt, 6, times, 0.0, 0.05), 1);  // the decode timestamp stands in
    // Without a timestamp, or without frame times, no frame can be nearest: -1.
    EXPECT_EQ(index_for_pts(std::nullopt, std::nullopt, times, 0.0, 0.05), -1);
    EXPECT_EQ(index_for_pts(6, std::nullopt, {}, 0.0, 0.05), -1);
    EXPECT_EQ(index_for_pts(16, std::nullopt, times, 0.5, 0.05), 1);  // the start offset is taken off
}

}  // namespace
}  // namespace vlr::models
