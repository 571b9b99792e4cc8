// Planning of the cutting engine, in exact rationals and without media.
#include "splicora/splicora_cut.h"

#include <gtest/gtest.h>

namespace splicora {
namespace {

// Exact values, so the tests can compare times for equality without a tolerance.
Fraction F(std::int64_t n, std::int64_t d = 1) { return Fraction(n, d); }

// What a test expects of one CutSegment. A gop of -1 stands for an audio-only piece, which belongs
// to no group of pictures.
struct Piece {
    bool recode;
    Fraction start;
    Fraction end;
    int gop;
};

void expect_pieces(const std::vector<CutSegment>& got, const std::vector<Piece>& want) {
    // Stops the helper on a wrong count, before the loop could index past the end of `got`.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE("piece " + std::to_string(i));
        EXPECT_EQ(got[i].require_recode, want[i].recode);
        EXPECT_EQ(got[i].start_time, want[i].start);
        EXPECT_EQ(got[i].end_time, want[i].end);
        EXPECT_EQ(got[i].gop_index, want[i].gop);
        if (want[i].gop >= 0) {
            // The same formula as in video_input, so GOP 3 must carry 3000 and 3900. A piece that
            // covers only part of a GOP still carries the bounds of the whole GOP.
            EXPECT_EQ(got[i].gop_start_dts, 1000 * want[i].gop);
            EXPECT_EQ(got[i].gop_end_dts, 1000 * want[i].gop + 900);
        } else {
            EXPECT_EQ(got[i].gop_start_dts, -1);
            EXPECT_EQ(got[i].gop_end_dts, -1);
        }
    }
}

// Eight GOPs of one second each from 0 s, a file of 8 s.
PlanningInput video_input() {
    PlanningInput in;
    in.has_video = true;
    in.start_time = F(0);
    in.duration = F(8);
    for (int k = 0; k < 8; ++k) {
        in.gop_start_times.push_back(F(k));
        // The end (900) differs from the next GOP's start (1000), so a plan that confused the two
        // would fail the comparison.
        in.gop_dts.emplace_back(1000 * k, 1000 * k + 900);
    }
    return in;
}

TEST(AdjustedSegmentTimes, OpensEndsAndAddsStartOffset) {
    struct Case {
        Fraction start_time, duration, s, e, want_s, want_e;
    };
    // A start within 1 microsecond of 0 moves to -10 s, and an end within 1 microsecond of the
    // duration moves 10 s past it; at 2 microseconds both stay as given. The file's start time is
    // added afterwards. With a start time of 10 s and a duration of 6 s, the range 1-6 s becomes
    // 1-16 s and then 11-26 s.
    const std::vector<Case> cases = {
        {F(0), F(60), F(0), F(5), F(-10), F(5)},
        {F(0), F(60), F(1, 1000000), F(5), F(-10), F(5)},
        {F(0), F(60), F(2, 1000000), F(5), F(2, 1000000), F(5)},
        {F(0), F(60), F(3), F(60), F(3), F(70)},
        {F(0), F(60), F(3), F(60) - F(1, 1000000), F(3), F(70)},
        {F(0), F(60), F(3), F(60) - F(2, 1000000), F(3), F(60) - F(2, 1000000)},
        {F(14, 10), F(60), F(0), F(5), F(-86, 10), F(64, 10)},
        {F(10), F(6), F(1), F(6), F(11), F(26)},
    };
    for (const auto& c : cases) {
        const auto got = make_adjusted_segment_times({{c.s, c.e}}, c.start_time, c.duration);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].first, c.want_s) << c.s;
        EXPECT_EQ(got[0].second, c.want_e) << c.e;
    }
}

TEST(CutSegments, VideoRangesAlongGops) {
    const PlanningInput in = video_input();
    // No GOP follows the last one to mark its end, so it runs to the file's end plus 0.1 ms.
    const Fraction end_point = F(8) + F(1, 10000);
    struct Case {
        const char* name;
        std::vector<TimeRange> ranges;
        bool keyframe_mode;
        std::vector<Piece> want;
    };
    // A GOP is copied only if the range covers all of it; otherwise the covered part is
    // re-encoded. So 3.5-5.5 s gives 3.5-4 re-encoded, 4-5 copied and 5-5.5 re-encoded. Keyframe
    // mode copies each GOP the range overlaps, in full: the same range becomes 3-6 s. Touching is
    // not overlapping, so an end at exactly 4 s does not bring in GOP 4. Two ranges that share a
    // GOP each get a piece of their own.
    const std::vector<Case> cases = {
        {"range equal to one GOP", {{F(2), F(3)}}, false, {{false, F(2), F(3), 2}}},
        {"range ending at a GOP start and one starting at a GOP end",
         {{F(1, 2), F(2)}, {F(3), F(7, 2)}},
         false,
         {{true, F(1, 2), F(1), 0}, {false, F(1), F(2), 1}, {true, F(3), F(7, 2), 3}}},
        {"two short ranges inside one GOP",
         {{F(21, 10), F(22, 10)}, {F(25, 10), F(27, 10)}},
         false,
         {{true, F(21, 10), F(22, 10), 2}, {true, F(25, 10), F(27, 10), 2}}},
        {"from inside GOP 3 to inside GOP 5",
         {{F(35, 10), F(55, 10)}},
         false,
         {{true, F(35, 10), F(4), 3}, {false, F(4), F(5), 4}, {true, F(5), F(55, 10), 5}}},
        {"the same range in keyframe mode",
         {{F(35, 10), F(55, 10)}},
         true,
         {{false, F(3), F(4), 3}, {false, F(4), F(5), 4}, {false, F(5), F(6), 5}}},
        {"keyframe mode: a fraction of a frame takes a GOP, an end at a GOP start does not",
         {{F(2) - F(1, 1000), F(4)}},
         true,
         {{false, F(1), F(2), 1}, {false, F(2), F(3), 2}, {false, F(3), F(4), 3}}},
        {"a range ends inside a GOP where the next one starts",
         {{F(1, 2), F(13, 10)}, {F(16, 10), F(25, 10)}},
         false,
         {{true, F(1, 2), F(1), 0},
          {true, F(1), F(13, 10), 1},
          {true, F(16, 10), F(2), 1},
          {true, F(2), F(25, 10), 2}}},
        {"open ends cover the whole file",
         {{F(-10), F(18)}},
         false,
         {{false, F(0), F(1), 0},
          {false, F(1), F(2), 1},
          {false, F(2), F(3), 2},
          {false, F(3), F(4), 3},
          {false, F(4), F(5), 4},
          {false, F(5), F(6), 5},
          {false, F(6), F(7), 6},
          {false, F(7), end_point, 7}}},
        {"no ranges", {}, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expect_pieces(make_cut_segments(in, c.ranges, c.keyframe_mode), c.want);
    }
}

TEST(CutSegments, AudioOnlyChunks) {
    PlanningInput in;
    in.has_video = false;
    // Long enough that none of the ranges in the table is clipped.
    in.first_audio_span = std::make_pair(F(0), F(1000));
    struct Case {
        TimeRange range;
        std::vector<Piece> want;
    };
    // Audio is split every 19 s, but a short rest stays with the last piece. 0-40 s leaves 2 s
    // after the second split, which become a piece; 0-39 s would leave 1 s, so the second piece
    // grows to 20 s. For the same reason 0-20 s is not split at all.
    const std::vector<Case> cases = {
        {{F(0), F(40)}, {{false, F(0), F(19), -1}, {false, F(19), F(38), -1}, {false, F(38), F(40), -1}}},
        {{F(0), F(39)}, {{false, F(0), F(19), -1}, {false, F(19), F(39), -1}}},
        {{F(0), F(20)}, {{false, F(0), F(20), -1}}},
    };
    for (const auto& c : cases) expect_pieces(make_cut_segments(in, {c.range}), c.want);

    // Open ends are clipped to the first track's span.

    in.first_audio_span = std::make_pair(F(1, 2), F(30));
    const auto open = make_cut_segments(in, {{F(-10), F(100)}});
    // Pieces are counted from the clipped start: 0.5 + 19 = 19.5 s. The 10.5 s left are one piece,
    // and the end gets the same 0.1 ms as with video.
    expect_pieces(open, {{false, F(1, 2), F(39, 2), -1}, {false, F(39, 2), F(30) + F(1, 10000), -1}});

    // A range after the last audio frame gives a piece whose start is above its end.
    const auto late = make_cut_segments(in, {{F(40), F(45)}});
    ASSERT_EQ(late.size(), 1u);
    // The range is not dropped: its end is pulled back to the span's end near 30 s while the start
    // stays at 40 s. Code that uses the plan has to expect such an inverted piece.
    EXPECT_GT(late[0].start_time, late[0].end_time);
}

TEST(CutSegments, SourceWithoutVideoOrAudioCannotBePlanned) {
    PlanningInput in;
    // The planner needs either GOPs or an audio span to place its pieces. With neither it throws,
    // and does not return an empty plan as it does for an empty list of ranges.
    EXPECT_THROW(make_cut_segments(in, {{F(0), F(1)}}), std::runtime_error);
}

TEST(SegmentOutputPath, NameRules) {
    struct Case {
        std::string out;
        // `index` counts from 0, while the number in the file name counts from 1.
        std::size_t index, count;
        std::string want;
    };
    // The number is padded to the digits of `count`: index 1 gives 2 for 9 files but 02 for 10,
    // and index 4 of 100 gives 005. It replaces the last # of the file name, so a#b#.mkv keeps its
    // first one. Without a # it goes before the last extension, or at the end if there is none. A
    // dot or # in a folder name must not be taken for either.
    const std::vector<Case> cases = {
        {"/out/part_#.mp4", 0, 12, "/out/part_01.mp4"},
        {"/out/part_#.mp4", 11, 12, "/out/part_12.mp4"},
        {"/out/clip.mp4", 0, 3, "/out/clip1.mp4"},
        {"/out/clip.mp4", 2, 3, "/out/clip3.mp4"},
        {"/out/a#b#.mkv", 0, 3, "/out/a#b1.mkv"},
        {"/out/noext", 1, 9, "/out/noext2"},
        {"/out/noext", 1, 10, "/out/noext02"},
        // Folder names never take the index.
        {"/media/my.videos/clip", 0, 2, "/media/my.videos/clip1"},
        {"/media/take#2/clip.mp4", 0, 2, "/media/take#2/clip1.mp4"},
        {"clip.final.mov", 4, 100, "clip.final005.mov"},
    };
    for (const auto& c : cases) EXPECT_EQ(segment_output_path(c.out, c.index, c.count), c.want) << c.out;
}

}  // namespace
}  // namespace splicora
