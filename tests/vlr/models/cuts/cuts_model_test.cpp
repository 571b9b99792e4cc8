/*
 * Drives a cut list with edits given in timeline seconds and checks where they land: clipped to
 * the media, snapped to video frames, split at file boundaries and stored as exact fractions in
 * file-local time. Reads go the other way, since the global queries shift each file's cuts by the
 * file's start and merge what touches. Most tests build a timeline first and attach the recorder
 * afterwards, so that setup signals stay out of the compared event lists. The later tests wrap
 * edits in undo scopes, pass snapshots through JSON and change the file list under existing cuts,
 * which must stay with their files.
 */
#include "vlr/models/cuts/cuts_model.h"

#include <gtest/gtest.h>

#include <cmath>

#include "media_fixtures.h"
#include "support/signal_recorder.h"
#include "vlr/models/cuts/join_model.h"

namespace vlr::models {
namespace {

using splicora::Fraction;
namespace media = test_media;
using Cuts = std::vector<CutRange>;
using Events = std::vector<std::string>;

// Hundredths of a second.
Fraction h(std::int64_t hundredths) { return Fraction(hundredths, 100); }

// Each handler returns the name of its signal, and those names are what the tests compare through
// events and take(). The payloads are kept as well, so a test can check both that a signal fired
// and what it carried.
struct CutsRecorder : test::SignalRecorder {
    explicit CutsRecorder(CutsModel& c) {
        on(&c, &CutsModel::cuts_changed, [this](const GlobalCutList& l) {
            // The list arrives by reference, so its ranges are copied out here and can still be
            // compared after the signal has returned.
            last = l.ranges();
            return std::string("cuts_changed");
        });
        on(&c, &CutsModel::export_duration_changed, [this](const Fraction& d) {
            duration = d;
            return std::string("export_duration_changed");
        });
    }
    Cuts last;
    Fraction duration;
};

// The order counts, because event lists are compared element by element: a normal edit announces
// the duration before the cuts. The reset() check in FileListReactions expects the opposite order.
const Events BOTH{"export_duration_changed", "cuts_changed"};

// A cut list over a join of the given containers.
struct Timeline {
    // The join list is attached while still empty, so the cut list is already connected as the
    // files come in. The primary container is set last, once there is a first file; without a
    // container the export duration would stay 0.
    explicit Timeline(const std::vector<std::shared_ptr<splicora::MediaContainer>>& files) {
        cuts.set_join_model(&join);
        for (const auto& f : files) {
            EXPECT_TRUE(join.add_container(f));
        }
        cuts.set_media_container(join.primary_container());
    }
    // Declared before the cut list, which holds a pointer to it: members are destroyed in reverse
    // order, so the join list outlives its user.
    JoinModel join;
    CutsModel cuts;
};

TEST(CutsModel, NoMediaChangesNothing) {
    CutsModel cuts;
    CutsRecorder rec(cuts);
    cuts.add_cut(1, 2);
    cuts.remove_cut(1, 2);
    cuts.add_cuts_batch({{1, 2}});
    EXPECT_TRUE(rec.events.empty());
    EXPECT_TRUE(cuts.get_cuts().empty());
    // Unlike the three edits above, replacing the whole list announces cuts_changed even without
    // media. The requested range is still dropped, and no duration signal goes out.
    cuts.set_cuts({{1, 2}});
    EXPECT_EQ(rec.take(), (Events{"cuts_changed"}));
    EXPECT_TRUE(rec.last.empty());
    EXPECT_FALSE(cuts.current_or_next_cut(0).has_value());
    EXPECT_FALSE(cuts.is_time_in_cut(0));
    EXPECT_FALSE(cuts.is_frame_index_cut(0));
    EXPECT_TRUE(cuts.get_cuts_in_range(0, 10).empty());
}

TEST(CutsModel, AudioOnlyClampingAndExactValues) {
    Timeline t({media::audio("10")});
    CutsRecorder rec(t.cuts);
    rec.take();
    // A reversed range, an empty range and one starting past the 10 s end are all ignored without
    // a signal. A range that is partly inside, like [-2, 1] below, is clipped to [0, 1] instead.
    t.cuts.add_cut(5, 3);
    t.cuts.add_cut(4, 4);
    t.cuts.add_cut(12, 15);
    EXPECT_TRUE(rec.events.empty());
    t.cuts.add_cut(-2, 1);
    EXPECT_EQ(rec.take(), BOTH);
    EXPECT_EQ(t.cuts.file_cuts(0), (Cuts{{0, 1}}));
    t.cuts.clear_cuts();
    // Audio has no frame grid, so the stored edges show the plain conversion: a double becomes the
    // exact fraction it holds, not the decimal it was written as. 0.1 is therefore stored over a
    // denominator of 2^55 and differs from 1/10.
    t.cuts.add_cut(0.1, 0.2);
    const Cuts stored = t.cuts.file_cuts(0);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].start, Fraction::from_strings("3602879701896397", "36028797018963968"));
    EXPECT_NE(stored[0].start, Fraction(1, 10));
    EXPECT_EQ(stored[0].end, Fraction::from_double(0.2));

    rec.take();
    // Turning off the duration update suppresses just that signal; the cut is stored and
    // cuts_changed still goes out.
    t.cuts.add_cut(5, 6, /*update_duration=*/false);
    EXPECT_EQ(rec.take(), (Events{"cuts_changed"}));
    // NaN and infinity have no fraction, so they throw before anything is stored or announced. The
    // count of two below is [0.1, 0.2] and [5, 6].
    EXPECT_THROW(t.cuts.add_cut(std::nan(""), 8), std::invalid_argument);
    EXPECT_THROW(t.cuts.remove_cut(1, INFINITY), std::invalid_argument);
    EXPECT_TRUE(rec.events.empty());
    EXPECT_EQ(t.cuts.file_cuts(0).size(), 2u);
}

TEST(CutsModel, MergingWithinOneFile) {
    struct Case {
        Cuts before;
        CutRange added;
        Cuts after;
    };
    // Touching counts as overlapping: [2, 4] and [4, 6] become [2, 6]. A new range takes the
    // outermost edges of everything it meets, so [1, 5.5] over [0, 2], [3, 4], [5, 6] gives [0,
    // 6], while [2, 5.5] leaves the separate [0, 1] alone.
    const std::vector<Case> cases{
        {{{2, 4}}, {4, 6}, {{2, 6}}},
        {{{2, 6}}, {3, 5}, {{2, 6}}},
        {{{2, 3}, {4, 5}, {6, 7}}, {1, 8}, {{1, 8}}},
        {{{0, 2}, {3, 4}, {5, 6}}, {1, h(550)}, {{0, 6}}},
        {{{0, 1}, {3, 4}, {5, 6}}, {2, h(550)}, {{0, 1}, {2, 6}}},
        {{{1, 2}, {5, 6}}, {3, 4}, {{1, 2}, {3, 4}, {5, 6}}},
        {{{3, 4}}, {1, 3}, {{1, 4}}},
    };
    // Audio keeps edges such as 5.5 s exactly where they are put, so merging is tested without
    // frame snapping. The container is shared, but each case gets a fresh timeline.
    auto audio = media::audio("10");
    for (const auto& c : cases) {
        Timeline t({audio});
        for (const auto& cut : c.before) t.cuts.add_cut(cut.start, cut.end);
        CutsRecorder rec(t.cuts);
        t.cuts.add_cut(c.added.start, c.added.end);
        EXPECT_EQ(t.cuts.file_cuts(0), c.after) << c.added.start << " " << c.added.end;
        EXPECT_EQ(rec.events, BOTH);  // also when nothing changed
    }
}

TEST(CutsModel, RemovingWithinOneFile) {
    struct Case {
        Cuts before;
        CutRange removed;
        Cuts after;
    };
    // Removing trims the cuts at the edges of the range and drops those inside it: taking [2, 7]
    // out of [1, 3], [4, 5], [6, 9] leaves [1, 2] and [7, 9]. A range that merely touches its
    // neighbours, like [3, 4] there, changes nothing.
    const std::vector<Case> cases{
        {{{2, 8}}, {4, 6}, {{2, 4}, {6, 8}}},
        {{{2, 8}}, {2, 5}, {{5, 8}}},
        {{{2, 8}}, {5, 8}, {{2, 5}}},
        {{{2, 8}}, {2, 8}, {}},
        {{{2, 8}}, {1, 9}, {}},
        {{{1, 3}, {4, 5}, {6, 9}}, {2, 7}, {{1, 2}, {7, 9}}},
        {{{1, 3}, {4, 5}, {6, 9}}, {3, 4}, {{1, 3}, {4, 5}, {6, 9}}},
        {{}, {3, 4}, {}},
    };
    auto audio = media::audio("10");
    for (const auto& c : cases) {
        Timeline t({audio});
        for (const auto& cut : c.before) t.cuts.add_cut(cut.start, cut.end);
        t.cuts.remove_cut(c.removed.start, c.removed.end);
        EXPECT_EQ(t.cuts.file_cuts(0), c.after) << c.removed.start << " " << c.removed.end;
        if (c.after.empty()) {
            EXPECT_TRUE(t.cuts.build_snapshot()->files().empty());  // the file's entry is gone
        }
    }
}

TEST(CutsModel, FrameSnappingAtTwentyFive) {
    auto video = media::video("25", "10");
    ASSERT_EQ(video->duration, Fraction(10));
    ASSERT_EQ(video->video_frame_times().size(), 250u);
    struct Case {
        Fraction end;
        Fraction snapped;
    };
    // Frames are 0.04 s apart, so 7.31 s (182.75 frames) goes to frame 183 at 7.32 s, and 5.02 s,
    // halfway between frames 125 and 126, goes to the earlier one at 5 s. Past the start of the
    // last frame (9.96 s) the end of the file wins: 9.97 s becomes 10 although 9.96 is nearer.
    for (const auto& c :
         std::vector<Case>{{100, 10}, {h(997), 10}, {h(995), h(996)}, {h(731), h(732)}, {Fraction(251, 50), 5}}) {
        Timeline t({video});
        t.cuts.add_cut(0, c.end);
        EXPECT_EQ(t.cuts.file_cuts(0), (Cuts{{0, c.snapped}})) << c.end;
    }
    // Without a join list the fallback container aligns file 0 the same way.
    CutsModel bare;
    bare.set_media_container(video);
    bare.add_cut(h(731), h(995));
    EXPECT_EQ(bare.file_cuts(0), (Cuts{{h(732), h(996)}}));
    // The duration follows the snapped edges, not the requested ones: 10 - 2.64 = 7.36 s.
    EXPECT_EQ(bare.get_export_duration(), 10 - (h(996) - h(732)));
}

TEST(CutsModel, AcrossFileBoundariesAtTwentyFive) {
    auto a = media::video("25", "10");
    auto b = media::video("25", "10");
    {
        Timeline t({a, b});
        CutsRecorder rec(t.cuts);
        // One request is split at 10 s. The first file stores [7.32, 10], and the second stores
        // [0, 2.52] in its own time, where 2.52 s is exactly frame 63. The global view joins the
        // two parts again, because the end of one file is the start of the next.
        t.cuts.add_cut(h(731), h(1252));
        EXPECT_EQ(t.cuts.file_cuts(0), (Cuts{{h(732), 10}}));
        EXPECT_EQ(t.cuts.file_cuts(1), (Cuts{{0, h(252)}}));
        EXPECT_EQ(rec.events, BOTH);
        EXPECT_EQ(rec.last, (Cuts{{h(732), h(1252)}}));
        EXPECT_EQ(t.cuts.get_cuts(), (std::vector<std::pair<double, double>>{{7.32, 12.52}}));
    }
    {
        Timeline t({a, b});
        // A start exactly on the boundary belongs to the second file, so the first one gets no
        // zero-length cut at its end. The later [3, 10] then stops on the same boundary, and the
        // two read back as one cut [3, 12.52].
        t.cuts.add_cut(10, h(1252));
        EXPECT_EQ(t.cuts.file_cuts(0), Cuts{});
        EXPECT_EQ(t.cuts.file_cuts(1), (Cuts{{0, h(252)}}));
        t.cuts.add_cut(3, 10);
        EXPECT_EQ(t.cuts.file_cuts(0), (Cuts{{3, 10}}));
        EXPECT_EQ(t.cuts.get_cuts_fractions(), (Cuts{{3, h(1252)}}));
    }
    {
        Timeline t({a, b});
        t.cuts.add_cut(5, 20);
        EXPECT_EQ(t.cuts.file_cuts(0), (Cuts{{5, 10}}));
        EXPECT_EQ(t.cuts.file_cuts(1), (Cuts{{0, 10}}));
        // Global 8 to 12 is [8, 10] in the first file and [0, 2] in the second. What stays cut is
        // 3 s plus 8 s, which leaves 9 of the 20 s for export.
        t.cuts.remove_cut(8, 12);
        EXPECT_EQ(t.cuts.file_cuts(0), (Cuts{{5, 8}}));
        EXPECT_EQ(t.cuts.file_cuts(1), (Cuts{{2, 10}}));
        EXPECT_EQ(t.cuts.get_export_duration(), Fraction(9));
    }
}

TEST(CutsModel, AcrossFileBoundariesAtNtscRate) {
    auto a = media::video("30000/1001", "2");
    auto b = media::video("30000/1001", "2");
    ASSERT_EQ(a->duration, Fraction(2002, 1000));  // 60 frames of 1001/30000 s
    const Fraction d0 = a->duration;
    Timeline t({a, b});
    // 1.0 s lies nearest to frame 30 (1.001 s), 0.5 s after the boundary to frame 15 (0.5005 s).
    t.cuts.add_cut(1.0, d0 + Fraction(1, 2));
    EXPECT_EQ(t.cuts.file_cuts(0), (Cuts{{Fraction(1001, 1000), d0}}));
    EXPECT_EQ(t.cuts.file_cuts(1), (Cuts{{0, Fraction(1001, 2000)}}));
    EXPECT_EQ(t.cuts.get_cuts_fractions(), (Cuts{{Fraction(1001, 1000), d0 + Fraction(1001, 2000)}}));
    // Removing across the boundary snaps the inner edges: 1.502 s to frame 45, 0.25 s to frame 7.
    t.cuts.remove_cut(d0 - Fraction(1, 2), d0 + Fraction(1, 4));
    EXPECT_EQ(t.cuts.file_cuts(0), (Cuts{{Fraction(1001, 1000), Fraction(45045, 30000)}}));
    EXPECT_EQ(t.cuts.file_cuts(1), (Cuts{{Fraction(7007, 30000), Fraction(1001, 2000)}}));
    // The expected value is built from the snapped edges as fractions, because at this rate a
    // frame lasts 1001/30000 s and rounded decimals would not compare equal.
    EXPECT_EQ(t.cuts.get_export_duration(), 2 * d0 - (Fraction(45045, 30000) - Fraction(1001, 1000)) -
                                                (Fraction(1001, 2000) - Fraction(7007, 30000)));
}

TEST(CutsModel, EndsPastTheTimelineStopAtItsEnd) {
    auto a = media::audio("10");
    auto b = media::audio("5");
    Timeline t({a, b});
    CutsRecorder rec(t.cuts);
    // The input is neither sorted nor inside the 15 s timeline. [5, 100] is clipped to [5, 15] and
    // split into [5, 10] and [0, 5]; [-3, 1] becomes [0, 1] and sorts in front of it.
    t.cuts.assign_cuts({{5, 100}, {-3, 1}});
    EXPECT_EQ(t.cuts.file_cuts(0), (Cuts{{0, 1}, {5, 10}}));
    EXPECT_EQ(t.cuts.file_cuts(1), (Cuts{{0, 5}}));
    EXPECT_TRUE(rec.events.empty());  // writing the property announces nothing
    EXPECT_EQ(t.cuts.cuts().ranges(), (Cuts{{0, 1}, {5, 15}}));
}

TEST(CutsModel, GlobalViewQueries) {
    Timeline t({media::audio("10"), media::audio("10")});
    // Snapshots hold file-local seconds under the file index. [8, 10] in file 0 ends where file 1
    // begins, and [0, 2] there is global [10, 12], so the view shows a single cut [8, 12].
    t.cuts.restore_snapshot(json_loads(R"({"0": [[8, 10]], "1": [[0, 2]]})"));
    EXPECT_EQ(t.cuts.get_cuts(), (std::vector<std::pair<double, double>>{{8.0, 12.0}}));
    // The half second left at the start of file 1 keeps the cuts apart, and the result is in time
    // order although file 1 comes first in the JSON.
    t.cuts.restore_snapshot(json_loads(R"({"1": [[0.5, 2]], "0": [[8, 10]]})"));
    EXPECT_EQ(t.cuts.get_cuts_fractions(), (Cuts{{8, 10}, {h(1050), 12}}));
    // A restored list may overlap itself; the global view still merges it: [1, 5], [2, 3] and [4,
    // 6] read as [1, 6].
    t.cuts.restore_snapshot(json_loads(R"({"0": [[1, 5], [2, 3], [4, 6]]})"));
    EXPECT_EQ(t.cuts.get_cuts_fractions(), (Cuts{{1, 6}}));
    // Exact values whose parts need more than 64 bits (the double nearest to 0.0004) come back.
    t.cuts.restore_snapshot(json_loads(
        R"({"0": [[{"_type": "Fraction", "num": 7378697629483821, "den": 18446744073709551616}, 9223372036854775808]]})"));
    // Restoring does not clip to the media: the end at 2^63 s comes back unchanged although the
    // file lasts 10 s.
    EXPECT_EQ(t.cuts.get_cuts_fractions(),
              (Cuts{{Fraction::from_double(0.0004), Fraction::from_strings("9223372036854775808", "1")}}));

    t.cuts.restore_snapshot(json_loads(R"({"0": [[2, 4], [6, 8]]})"));
    using P = std::optional<std::pair<double, double>>;
    struct Next {
        double at;
        P cut;
    };
    // Both edges count as inside a cut here. At 4 s the answer is still [2, 4], just after it the
    // next cut [6, 8], and past 8 s there is none.
    for (const auto& c : std::vector<Next>{
             {1, P{{2, 4}}}, {3, P{{2, 4}}}, {4, P{{2, 4}}}, {4.5, P{{6, 8}}}, {8, P{{6, 8}}}, {8.5, P{}}}) {
        EXPECT_EQ(t.cuts.current_or_next_cut(c.at), c.cut) << c.at;
    }
    EXPECT_TRUE(t.cuts.is_time_in_cut(2));
    EXPECT_TRUE(t.cuts.is_time_in_cut(4));
    EXPECT_FALSE(t.cuts.is_time_in_cut(4.5));
    // Unlike the point queries, a range query ignores cuts that merely touch it: 4 to 6 ends on
    // the edges of both cuts and finds neither. A cut that does overlap is returned whole, so
    // asking for 3.5 to 3.6 yields [2, 4].
    EXPECT_TRUE(t.cuts.get_cuts_in_range(4, 6).empty());
    EXPECT_EQ(t.cuts.get_cuts_in_range(3, 7).size(), 2u);
    EXPECT_EQ(t.cuts.get_cuts_in_range(3.5, 3.6), (std::vector<std::pair<double, double>>{{2.0, 4.0}}));
}

TEST(CutsModel, WithoutJoinListLocalTimeIsGlobal) {
    CutsModel cuts;
    // File 3 would need the lengths of the files before it to get an offset. With no join list
    // there are none, so its [4, 5] appears at 4 to 5 s globally.
    cuts.restore_snapshot(json_loads(R"({"3": [[4, 5]], "0": [[1, 2]]})"));
    EXPECT_EQ(cuts.get_cuts_fractions(), (Cuts{{1, 2}, {4, 5}}));
}

TEST(CutsModel, FrameIsCutOverTheFallbackContainer) {
    // Three frames of 25 per second, the file starting at 1 s.
    auto video = media::open("video_25_three_frames_offset_1.mkv",
                             {"-f", "lavfi", "-i", "testsrc2=size=64x48:rate=25", "-frames:v", "3", "-c:v", "ffv1",
                              "-g", "1", "-output_ts_offset", "1"});
    ASSERT_TRUE(video);
    ASSERT_EQ(video->start_time, Fraction(1));
    ASSERT_EQ(video->video_frame_times(), (std::vector<Fraction>{Fraction(1), Fraction(26, 25), Fraction(27, 25)}));
    CutsModel cuts;
    cuts.set_media_container(video);
    cuts.restore_snapshot(json_loads(R"({"0": [[{"_type": "Fraction", "num": 1, "den": 25},
                                               {"_type": "Fraction", "num": 2, "den": 25}]]})"));
    // Cuts count from the start of the file, frame times from the container's clock, so the 1 s
    // offset has to be taken off: frame 1 at 1.04 s is 0.04 s into the file and falls in the cut
    // [0.04, 0.08]. The end is exclusive for frames, which keeps frame 2 at 0.08 s. Indices
    // outside 0 to 2 are answered with false.
    EXPECT_FALSE(cuts.is_frame_index_cut(0));
    EXPECT_TRUE(cuts.is_frame_index_cut(1));
    EXPECT_FALSE(cuts.is_frame_index_cut(2));
    EXPECT_FALSE(cuts.is_frame_index_cut(3));
    EXPECT_FALSE(cuts.is_frame_index_cut(-1));
    CutsModel audio_only;
    audio_only.set_media_container(media::audio("1"));
    // The whole second is cut, yet a file without video has no frame 0 to report as cut.
    audio_only.restore_snapshot(json_loads(R"({"0": [[0, 1]]})"));
    EXPECT_FALSE(audio_only.is_frame_index_cut(0));
}

TEST(CutsModel, FrameIsCutInEveryFileOfAJoin) {
    Timeline t({media::video("25", "2"), media::audio("1"), media::video("25", "2")});
    // Global 3.4 .. 3.6 lies in the third file at 0.4 .. 0.6: its frames 10 to 14, global 60 to 64.
    t.cuts.add_cut(h(340), h(360));
    EXPECT_EQ(t.cuts.file_cuts(2), (Cuts{{h(40), h(60)}}));
    struct Case {
        std::int64_t frame;
        bool cut;
    };
    // The audio file takes up time but no frame numbers, so the third file's frames start at 50.
    // Frame 10 is false although the third file's own frame 10 is cut, which shows the index is
    // global. Frame 65 begins exactly at the cut's end and stays, and 100 is one past the last
    // frame.
    for (const auto& c :
         std::vector<Case>{{10, false}, {59, false}, {60, true}, {64, true}, {65, false}, {100, false}, {-1, false}}) {
        EXPECT_EQ(t.cuts.is_frame_index_cut(c.frame), c.cut) << c.frame;
    }
}

TEST(CutsModel, BatchSetClear) {
    Timeline t({media::audio("10")});
    CutsRecorder rec(t.cuts);
    // An empty batch is silent, but a batch with entries announces once even if every entry is
    // dropped, as the next one shows: its ranges are reversed, before the start and past the end.
    t.cuts.add_cuts_batch({});
    EXPECT_TRUE(rec.events.empty());
    t.cuts.add_cuts_batch({{5, 2}, {-3, -1}, {11, 12}});
    EXPECT_EQ(rec.take(), BOTH);
    EXPECT_TRUE(t.cuts.get_cuts().empty());
    // The whole batch causes one pair of signals, not one per range. [-1, 2] is clipped to [0, 2]
    // and swallows [0.1, 0.5]; [3, 5] and [4, 6] merge to [3, 6]. That cuts 5 of the 10 s.
    t.cuts.add_cuts_batch({{-1, 2}, {3, 5}, {4, 6}, {0.1, 0.5}});
    EXPECT_EQ(rec.take(), BOTH);
    EXPECT_EQ(t.cuts.file_cuts(0), (Cuts{{0, 2}, {3, 6}}));
    EXPECT_EQ(rec.duration, Fraction(5));
    // Replaces the earlier cuts instead of adding to them, and sorts the input.
    t.cuts.set_cuts({{8, 9}, {0.1, 1}});
    EXPECT_EQ(rec.take(), BOTH);
    EXPECT_EQ(t.cuts.file_cuts(0), (Cuts{{Fraction::from_double(0.1), 1}, {8, 9}}));
    t.cuts.clear_cuts();
    EXPECT_EQ(rec.take(), BOTH);
    EXPECT_TRUE(rec.last.empty());
    // Clearing an already empty list still announces both signals.
    t.cuts.clear_cuts();
    EXPECT_EQ(rec.take(), BOTH);
    EXPECT_EQ(rec.duration, Fraction(10));
}

TEST(CutsModel, InvertRoundTrip) {
    auto ten = media::audio("10");
    {
        Timeline t({ten});
        t.cuts.add_cuts_batch({{0, 2}, {5, 7}});
        CutsRecorder rec(t.cuts);
        // Inverting swaps cut and kept parts, so doing it twice gives back the first list. A cut
        // that starts at 0 or ends at 10 leaves no zero-length piece behind.
        t.cuts.invert_cuts();
        EXPECT_EQ(rec.take(), BOTH);
        EXPECT_EQ(t.cuts.file_cuts(0), (Cuts{{2, 5}, {7, 10}}));
        t.cuts.invert_cuts();
        EXPECT_EQ(t.cuts.file_cuts(0), (Cuts{{0, 2}, {5, 7}}));
        // Covers the whole file, so its inverse is an empty list.
        t.cuts.add_cut(0, 10);
        t.cuts.invert_cuts();
        EXPECT_TRUE(t.cuts.get_cuts().empty());
    }
    {
        Timeline t({ten, media::audio("5")});
        // With nothing cut, inverting cuts every file from end to end, each in its own local time;
        // nothing is kept and the export duration is 0.
        t.cuts.invert_cuts();
        EXPECT_EQ(t.cuts.file_cuts(0), (Cuts{{0, 10}}));
        EXPECT_EQ(t.cuts.file_cuts(1), (Cuts{{0, 5}}));
        EXPECT_TRUE(t.cuts.get_positive_segments().empty());
        EXPECT_EQ(t.cuts.get_export_duration(), Fraction(0));
    }
    {
        CutsModel bare;
        // Without a join list, the length of the fallback container supplies the closing edge at
        // 10 s.
        bare.set_media_container(ten);
        bare.add_cut(1, 2);
        bare.invert_cuts();
        EXPECT_EQ(bare.file_cuts(0), (Cuts{{0, 1}, {2, 10}}));
    }
    {
        CutsModel empty;
        CutsRecorder rec(empty);
        // Without media there is no length to invert against, so nothing changes and nothing is
        // announced.
        empty.invert_cuts();
        EXPECT_TRUE(rec.events.empty());
    }
}

TEST(CutsModel, ExportDurationAndKeptSegments) {
    Timeline t({media::audio("10")});
    CutsRecorder rec(t.cuts);
    t.cuts.add_cut(1, 2);
    t.cuts.add_cut(5, 7.5);
    EXPECT_EQ(t.cuts.get_export_duration(), Fraction(13, 2));
    rec.take();
    t.cuts.update_export_duration();
    EXPECT_EQ(rec.take(), (Events{"export_duration_changed"}));  // also when unchanged
    // Kept segments are the gaps between the cuts plus what lies before the first and after the
    // last: here 1 + 3 + 2.5 = 6.5 s, equal to the export duration. A cut that reaches either end
    // of the timeline yields no empty segment there.
    EXPECT_EQ(t.cuts.get_positive_segments(), (std::vector<KeptSegment>{{0, 1}, {2, 5}, {Fraction(15, 2), 10}}));
    t.cuts.set_cuts({{0, 2}, {5, 7}});
    EXPECT_EQ(t.cuts.get_positive_segments(), (std::vector<KeptSegment>{{2, 5}, {7, 10}}));
    t.cuts.set_cuts({{8, 10}});
    EXPECT_EQ(t.cuts.get_positive_segments(), (std::vector<KeptSegment>{{0, 8}}));
    t.cuts.clear_cuts();
    EXPECT_EQ(t.cuts.get_positive_segments(), (std::vector<KeptSegment>{{0, 10}}));

    CutsModel none;
    // A snapshot can be restored without media, so cuts may exist with no length to subtract them
    // from; the duration is then 0 and not -1.
    none.restore_snapshot(json_loads(R"({"0": [[1, 2]]})"));
    none.update_export_duration();
    EXPECT_EQ(none.get_export_duration(), Fraction(0));
    EXPECT_TRUE(none.get_positive_segments().empty());

    // Without a container the export duration is 0 even with files in the join list.
    t.cuts.set_media_container(nullptr);
    EXPECT_EQ(t.cuts.get_export_duration(), Fraction(0));
}

TEST(CutsModel, SnapshotsAndRestore) {
    auto video = media::video("25", "10");
    // The same container may stand in the list twice, because cuts are stored by file index and
    // not by container.
    Timeline t({video, video});
    t.cuts.add_cut(h(731), h(1252));
    const auto before = t.cuts.build_snapshot();
    t.cuts.add_cut(1, h(201));
    EXPECT_FALSE(*before == *t.cuts.build_snapshot());
    // The snapshot did not follow the edit.
    EXPECT_EQ(before->cuts_of(0), (Cuts{{h(732), 10}}));

    CutsRecorder rec(t.cuts);
    t.cuts.restore_snapshot(*before);
    EXPECT_EQ(rec.take(), BOTH);
    EXPECT_EQ(t.cuts.file_cuts(0), (Cuts{{h(732), 10}}));

    // The project-file form reads back to the same storage, string keys included.
    const Json text_form = json_loads(json_dumps(before->to_json()));
    // Every edge is written as a reduced fraction, whole seconds included: 7.32 s is 183/25 and
    // 2.52 s is 63/25. Plain decimals would lose the exact frame positions on the way back.
    EXPECT_EQ(text_form.dump(),
              R"({"0":[[{"_type":"Fraction","num":183,"den":25},{"_type":"Fraction","num":10,"den":1}]],)"
              R"("1":[[{"_type":"Fraction","num":0,"den":1},{"_type":"Fraction","num":63,"den":25}]]})");
    t.cuts.clear_cuts();
    t.cuts.restore_snapshot(text_form);
    EXPECT_TRUE(*t.cuts.build_snapshot() == *before);

    // Key order does not matter for equality.
    CutsModel other;
    other.restore_snapshot(json_loads(R"({"1": [[0, 1]], "0": [[2, 3]]})"));
    CutsModel same;
    same.restore_snapshot(json_loads(R"({"0": [[2, 3]], "1": [[0, 1]]})"));
    EXPECT_TRUE(*other.build_snapshot() == *same.build_snapshot());

    // Bad snapshots fail before anything changes.
    rec.take();
    // The last entry has a valid file 0 before a broken file 1. The whole snapshot has to be read
    // before any of it is stored, or the check against the earlier state below would find file 0
    // replaced.
    for (const char* bad : {R"(null)", R"([1])", R"({"x": [[1, 2]]})", R"({"0": [[1, 2, 3]]})", R"({"0": [["a", 2]]})",
                            R"({"0": [[1, 2]], "1": 5})"}) {
        EXPECT_THROW(t.cuts.restore_snapshot(json_loads(bad)), std::invalid_argument) << bad;
    }
    EXPECT_THROW(t.cuts.restore_state(nullptr), std::invalid_argument);
    EXPECT_TRUE(rec.events.empty());
    EXPECT_TRUE(*t.cuts.build_snapshot() == *before);

    // An empty object is a valid snapshot, unlike null, and clears the list.
    t.cuts.restore_snapshot(Json::object());
    EXPECT_EQ(rec.take(), BOTH);
    EXPECT_TRUE(t.cuts.get_cuts().empty());
}

TEST(CutsModel, UndoScope) {
    auto video = media::video("25", "10");
    Timeline t({video});
    UndoManager undo;

    bool ran = false;
    // A null manager means the block still runs, just without leaving a history entry. The cut
    // made here is thus the state that the undo further down returns to.
    t.cuts.undoable("none", nullptr, [&] {
        ran = true;
        t.cuts.add_cut(1, 2);
    });
    EXPECT_TRUE(ran);
    EXPECT_EQ(undo.count(), 0);

    // An entry is recorded when the state differs after the block. Adding a cut that already
    // exists changes nothing, so the count stays 0.
    t.cuts.undoable("Add cut 1.00-2.00", &undo, [&] { t.cuts.add_cut(1, 2); });  // already cut
    EXPECT_EQ(undo.count(), 0);

    // Two edits in one block form one undo step. The label uses the times it was given, while the
    // stored edges snap: 3.01 to 3.00, 3.99 to 4.00, 7.31 to 7.32 and 9.95 to 9.96.
    t.cuts.undoable(undo_labels::cut_selection(std::make_pair(3.0, 4.0)), &undo, [&] {
        t.cuts.add_cut(h(301), h(399));
        t.cuts.add_cut(h(731), h(995));
    });
    ASSERT_EQ(undo.count(), 1);
    EXPECT_EQ(undo.undo_label(), "Cut 00:03.000-00:04.000");
    ASSERT_TRUE(undo.state_record(0).has_value());
    EXPECT_EQ(undo.state_record(0)->target, "cuts");
    const Cuts after{{1, 2}, {h(300), h(400)}, {h(732), h(996)}};
    EXPECT_EQ(t.cuts.file_cuts(0), after);

    // The exception passes through to the caller, and neither a history entry nor a rollback
    // follows.
    EXPECT_THROW(t.cuts.undoable("fails", &undo,
                                 [&] {
                                     t.cuts.add_cut(6, 7);
                                     throw std::runtime_error("block failed");
                                 }),
                 std::runtime_error);
    EXPECT_EQ(undo.count(), 1);
    EXPECT_EQ(t.cuts.file_cuts(0).size(), 4u);  // the change before the failure stays
    // The failed block left a change the history knows nothing about. Taking it out again brings
    // the cut list back to the state of the last recorded entry before undo and redo are tried.
    t.cuts.remove_cut(6, 7);

    CutsRecorder rec(t.cuts);
    ASSERT_TRUE(undo.undo());
    EXPECT_EQ(rec.take(), BOTH);
    EXPECT_EQ(t.cuts.file_cuts(0), (Cuts{{1, 2}}));
    ASSERT_TRUE(undo.redo());
    EXPECT_EQ(t.cuts.file_cuts(0), after);  // the aligned edges come back as they were
}

TEST(CutsModel, ProjectRoundTripOfTheUndoHistory) {
    auto audio = media::audio("20");
    struct Case {
        int position;
        std::size_t window;
        int index;
    };
    // The export keeps 10 of the 15 entries, and the index is counted from the first one kept. At
    // position 12 the window holds the last ten, so the first 5 are gone and the index is 12 - 5 =
    // 7. At position 2 the window begins at the current position and the index is 0.
    for (const auto& c : std::vector<Case>{{12, 10, 7}, {2, 10, 0}, {15, 10, 10}, {0, 10, 0}}) {
        // Fifteen edits, each one entry.
        std::string saved_undo;
        std::vector<std::pair<double, double>> saved_cuts;
        {
            Timeline t({audio});
            UndoManager undo;
            for (int i = 0; i < 15; ++i) {
                // The half-second gaps stop the cuts from merging, so the number of cuts equals
                // the history position. The edges are halves, which doubles hold exactly, so
                // saving the cuts as doubles loses nothing.
                t.cuts.undoable(undo_labels::add_cut_range(i, i + 0.5), &undo, [&] { t.cuts.add_cut(i, i + 0.5); });
            }
            ASSERT_EQ(undo.count(), 15);
            undo.jump_to_index(c.position);
            saved_undo = json_dumps(undo.export_state(10));
            saved_cuts = t.cuts.get_cuts();
            ASSERT_EQ(saved_cuts.size(), static_cast<std::size_t>(c.position));
        }
        // Reopen: the saved cuts first, then the history.
        Timeline t({audio});
        UndoManager undo;
        std::vector<CutTimeRange> ranges;
        for (const auto& [s, e] : saved_cuts) ranges.emplace_back(s, e);
        t.cuts.set_cuts(ranges);
        const Json section = json_loads(saved_undo);
        EXPECT_EQ(section["index"], c.index) << c.position;
        // The applier ties the entries of this target to the new cut list. The import restores the
        // history and its position but leaves the cuts as they were set above.
        undo.import_state(section, {{UNDO_TARGET_CUTS, t.cuts.snapshot_applier()}});
        EXPECT_EQ(undo.count(), static_cast<int>(c.window));
        EXPECT_EQ(undo.current_index(), c.index);
        EXPECT_EQ(t.cuts.get_cuts(), saved_cuts) << c.position;
        // The history still works on the reopened cuts.
        undo.jump_to_index(undo.count());
        // Going to the end of the window redoes window - index entries, each adding one cut. From
        // position 2 that is 2 + 10 - 0 = 12 cuts, from position 12 it is 12 + 10 - 7 = 15.
        EXPECT_EQ(t.cuts.get_cuts().size(),
                  std::min<std::size_t>(15, static_cast<std::size_t>(c.position) + c.window - c.index));
    }
}

TEST(CutsModel, UndoAfterAFileMovesOrLeavesPutsEveryFilesCutsBackOnThatFile) {
    // Three 10 s files; one undoable cut [1, 2] (file-local) in each, in the given order; then a file
    // moves or leaves; then undo and redo, on the live history or on the one saved and read back.
    // Each file must end with the cuts the user had for it before the undone steps.
    using PerFile = std::map<std::string, Cuts>;  // file path -> its cuts
    struct FileOp {
        const char* name;
        std::function<void(JoinModel&)> apply;
    };
    const FileOp ops[] = {
        {"move 0>2", [](JoinModel& j) { j.move_file(0, 2); }},
        {"move 2>0", [](JoinModel& j) { j.move_file(2, 0); }},
        {"remove 0", [](JoinModel& j) { j.remove_file(0); }},
        {"remove 1", [](JoinModel& j) { j.remove_file(1); }},
    };
    // The had value picks the expected state from the list built below: undoing twice after three
    // cuts leaves the state after the first one, undo followed by redo the state after all three.
    struct Steps {
        const char* name;
        std::function<void(UndoManager&)> run;
        int had;  // how many of the three cuts the user had afterwards
    };
    const Steps step_kinds[] = {
        {"undo", [](UndoManager& u) { u.undo(); }, 2},
        {"undo twice",
         [](UndoManager& u) {
             u.undo();
             u.undo();
         },
         1},
        {"undo, redo",
         [](UndoManager& u) {
             u.undo();
             u.redo();
         },
         3},
    };
    // Cutting in file order and in reverse changes which file's cut is undone first, and so
    // whether it belongs to the file that moved or left.
    const std::vector<int> orders[] = {{0, 1, 2}, {2, 1, 0}};
    for (const auto& order : orders) {
        for (const auto& op : ops) {
            for (const auto& steps : step_kinds) {
                for (const bool reopened : {false, true}) {
                    std::vector<std::shared_ptr<splicora::MediaContainer>> files;
                    for (const int f : {0, 1, 2}) {
                        // Expected cuts are looked up by path, so the three files must have
                        // different names; the tone frequencies 300, 400 and 500 make their
                        // content differ too.
                        files.push_back(media::open(
                            "undo_file_" + std::to_string(f) + ".wav",
                            {"-f", "lavfi", "-i",
                             "sine=frequency=" + std::to_string(300 + 100 * f) + ":sample_rate=16000:duration=10",
                             "-c:a", "pcm_s16le"}));
                        ASSERT_NE(files.back(), nullptr);
                    }
                    Timeline t(files);
                    UndoManager undo;
                    t.cuts.set_undo_manager(&undo);
                    const std::vector<std::string> paths = t.join.get_file_paths();
                    // Entry k holds every file's cuts after k edits, beginning with no cuts at
                    // all. It is keyed by path because the index of a file changes when the list
                    // does.
                    std::vector<PerFile> had{{}};
                    for (const int f : order) {
                        t.cuts.undoable("cut in " + std::to_string(f), &undo,
                                        [&] { t.cuts.add_cut(10 * f + 1, 10 * f + 2); });
                        had.push_back(had.back());
                        had.back()[paths[static_cast<std::size_t>(f)]] = Cuts{{1, 2}};
                    }
                    op.apply(t.join);
                    t.cuts.set_media_container(t.join.primary_container());
                    UndoManager saved;
                    if (reopened) {
                        // The export happens after the file has moved or left, so the saved
                        // records must already fit the new list; the receiving manager saw none of
                        // the change.
                        saved.import_state(json_loads(json_dumps(undo.export_state())),
                                           {{UNDO_TARGET_CUTS, t.cuts.snapshot_applier()}});
                    }
                    steps.run(reopened ? saved : undo);

                    const std::string what = std::string("order ") + std::to_string(order[0]) + ", " + op.name + ", " +
                                             steps.name + (reopened ? ", reopened" : "");
                    // Example: order 0, 1, 2, then "remove 0" and one undo picks the state with
                    // cuts in files 0 and 1. File 1 is now at index 0 and must have [1, 2], file 2
                    // must have none, which makes one cut and 9 + 10 = 19 s kept.
                    const PerFile& expected = had[static_cast<std::size_t>(steps.had)];
                    const std::vector<std::string> now = t.join.get_file_paths();
                    Fraction kept(0);
                    std::size_t cut_count = 0;
                    for (std::size_t i = 0; i < now.size(); ++i) {
                        const auto it = expected.find(now[i]);
                        const Cuts want = it == expected.end() ? Cuts{} : it->second;
                        EXPECT_EQ(t.cuts.file_cuts(static_cast<int>(i)), want) << what << ", file " << now[i];
                        // Each expected cut is one second long, so the number of cuts is also the
                        // length to subtract. None touches a file boundary, so the global view
                        // cannot merge any and the total count holds as well.
                        kept += Fraction(10) - Fraction(static_cast<std::int64_t>(want.size()));
                        cut_count += want.size();
                    }
                    EXPECT_EQ(t.cuts.get_cuts().size(), cut_count) << what;
                    EXPECT_EQ(t.cuts.get_export_duration(), kept) << what;
                }
            }
        }
    }
}

TEST(CutsModel, FileListReactions) {
    auto a = media::audio("10");
    auto b = media::audio("5");
    auto c = media::audio("3");
    {
        Timeline t({a, b, c});
        // In file-local time these are [1, 2] in the 10 s file, [1, 2] in the 5 s file and [0.5,
        // 1] in the 3 s file.
        t.cuts.add_cuts_batch({{1, 2}, {11, 12}, {Fraction(31, 2), 16}});
        CutsRecorder rec(t.cuts);
        t.join.move_file(0, 2);  // the 10 s file goes last: its cuts follow it
        // A single move announces the pair of signals twice, so a listener must cope with repeated
        // updates.
        EXPECT_EQ(rec.take(),
                  (Events{"export_duration_changed", "cuts_changed", "export_duration_changed", "cuts_changed"}));
        EXPECT_EQ(t.cuts.file_cuts(2), (Cuts{{1, 2}}));
        EXPECT_EQ(t.cuts.file_cuts(0), (Cuts{{1, 2}}));
        EXPECT_EQ(t.cuts.file_cuts(1), (Cuts{{Fraction(1, 2), 1}}));
        // The order is now 5 s, 3 s, 10 s, so the files start at 0, 5 and 8. The local cuts are
        // unchanged, but [0.5, 1] shows at 5.5 and the moved file's [1, 2] at 9.
        EXPECT_EQ(t.cuts.get_cuts_fractions(), (Cuts{{1, 2}, {Fraction(11, 2), 6}, {9, 10}}));
        t.join.remove_file(2);  // the last file
        EXPECT_EQ(t.cuts.file_cuts(2), Cuts{});
        EXPECT_EQ(t.cuts.file_cuts(0), (Cuts{{1, 2}}));
    }
    {
        // Removing file 0 of three keeps the other files' cuts with their files.
        Timeline t({a, b, c});
        t.cuts.add_cuts_batch({{1, 2}, {11, 12}, {Fraction(31, 2), 16}});
        t.join.remove_file(0);
        // The old primary container belonged to the removed file, so the new first file's
        // container is passed in. The duration is then 5 + 3 - 1.5 = 6.5 s.
        t.cuts.set_media_container(t.join.primary_container());
        EXPECT_EQ(t.cuts.file_cuts(0), (Cuts{{1, 2}}));               // was file 1
        EXPECT_EQ(t.cuts.file_cuts(1), (Cuts{{Fraction(1, 2), 1}}));  // was file 2
        EXPECT_EQ(t.cuts.get_cuts_fractions(), (Cuts{{1, 2}, {Fraction(11, 2), 6}}));
        EXPECT_EQ(t.cuts.get_export_duration(), Fraction(8) - Fraction(3, 2));
    }
    {
        // Removing a middle file.
        Timeline t({a, b, c});
        t.cuts.add_cuts_batch({{1, 2}, {11, 12}, {Fraction(31, 2), 16}});
        t.join.remove_file(1);
        EXPECT_EQ(t.cuts.file_cuts(0), (Cuts{{1, 2}}));
        EXPECT_EQ(t.cuts.file_cuts(1), (Cuts{{Fraction(1, 2), 1}}));
    }
    {
        Timeline t({a, b, c});
        t.cuts.add_cuts_batch({{1, 2}, {11, 12}});
        // Each pair reads old index, new index. Old index 1 is missing from the map and one entry
        // remains, under index 1. Both files held [1, 2] locally, so the entry count is what shows
        // that a list was dropped.
        t.cuts.on_files_reordered({{0, 1}});
        EXPECT_EQ(t.cuts.build_snapshot()->files().size(), 1u);
        EXPECT_EQ(t.cuts.file_cuts(1), (Cuts{{1, 2}}));
        // Two old indices sent to one new index leave one list there, the later one.
        t.cuts.restore_snapshot(json_loads(R"({"0": [[1, 2]], "1": [[3, 4]]})"));
        t.cuts.on_files_reordered({{0, 0}, {1, 0}});
        EXPECT_EQ(t.cuts.build_snapshot()->files().size(), 1u);
        EXPECT_EQ(t.cuts.file_cuts(0), (Cuts{{3, 4}}));
        t.cuts.reset();
        t.join.remove_file(0);  // still attached after reset
        EXPECT_EQ(t.join.file_count(), 2);
        CutsRecorder rec(t.cuts);
        // Reset clears the cuts but not the connection to the join list: a change of the hero
        // index still makes the cut list announce both signals.
        t.join.set_hero_index(1);
        EXPECT_EQ(rec.take(), BOTH);
    }
    {
        CutsModel alone;
        CutsRecorder rec(alone);
        alone.on_files_changed();
        EXPECT_TRUE(rec.events.empty());
        alone.reset();
        EXPECT_EQ(rec.take(), (Events{"cuts_changed", "export_duration_changed"}));
    }
    {
        // Detaching: later changes of the old list no longer reach the cut list.
        Timeline t({a, b});
        // From here on the cut list must ignore its former join list, even though that list is
        // still alive and changing.
        t.cuts.set_join_model(nullptr);
        CutsRecorder rec(t.cuts);
        t.join.remove_file(1);
        EXPECT_TRUE(rec.events.empty());
    }
}

// Random edits against a plain model of the timeline in whole seconds: cell k is cut when [k, k+1]
// lies in a cut. Undo must bring back every earlier state exactly.
TEST(CutsModel, RandomEditsMatchAPlainModel) {
    constexpr int seconds = 60;
    Timeline t({media::audio("60")});
    ASSERT_EQ(t.join.total_duration(), Fraction(seconds));
    UndoManager undo;
    std::vector<bool> cells(seconds, false);
    std::vector<std::vector<bool>> history{cells};
    // Turns runs of cut cells into ranges, joining neighbours as the cut list does: cells 3 and 4
    // give one range [3, 5]. Without that the two lists could not be compared directly.
    auto expected = [&cells] {
        Cuts out;
        for (int k = 0; k < seconds; ++k) {
            if (!cells[k]) continue;
            if (!out.empty() && out.back().end == Fraction(k)) {
                out.back().end = Fraction(k + 1);
            } else {
                out.push_back({k, k + 1});
            }
        }
        return out;
    };
    std::uint64_t seed = 7;
    // A fixed seed makes each run repeat the same edits. The result comes from the upper bits,
    // because the low bits of a generator that wraps at 2^64 repeat after short periods.
    auto next = [&seed](int bound) {
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<int>((seed >> 33) % static_cast<std::uint64_t>(bound));
    };
    for (int step = 0; step < 400; ++step) {
        const int a = next(seconds + 1);
        // The range is 1 to 8 s long but stops at the end of the timeline. A start of 60 gives the
        // empty range [60, 60], which must change neither the cells nor the history.
        const int b = std::min(seconds, a + 1 + next(8));
        const bool add = next(3) != 0;
        t.cuts.undoable("edit", &undo, [&] {
            if (add) {
                t.cuts.add_cut(a, b);
            } else {
                t.cuts.remove_cut(a, b);
            }
        });
        for (int k = a; k < b; ++k) cells[k] = add;
        // The plain history grows just when the manager recorded an entry. With 8 states stored,
        // an effective edit moves the index from 7 to 8 and the new state is appended; an edit
        // without effect leaves both as they are.
        if (history.size() <= static_cast<std::size_t>(undo.current_index())) {
            history.push_back(cells);
        }
        ASSERT_EQ(t.cuts.file_cuts(0), expected()) << "step " << step;
        ASSERT_EQ(static_cast<std::size_t>(undo.current_index()) + 1, history.size());
        if (next(10) == 0 && undo.can_undo()) {
            // can_undo() is checked first, so the current index is at least 1 and next() is not
            // asked for a remainder by zero. The jump goes back 1 to 5 steps and never below the
            // start.
            const int back = 1 + next(std::min(5, undo.current_index()));
            undo.jump_to_index(undo.current_index() - back);
            // The states after the jump target are dropped here at once. The manager's redo
            // entries must give way when the next effective edit is recorded, or the index and the
            // size would no longer agree.
            history.resize(static_cast<std::size_t>(undo.current_index()) + 1);
            cells = history.back();
            ASSERT_EQ(t.cuts.file_cuts(0), expected()) << "undo at step " << step;
        }
    }
    const Fraction cut_length = [&] {
        Fraction total;
        for (const auto& c : expected()) total += c.end - c.start;
        return total;
    }();
    EXPECT_EQ(t.cuts.get_export_duration(), Fraction(seconds) - cut_length);
}

// The labels the history shows for each kind of edit ("Invert cuts" is the step inverting makes,
// see cut_edits_test).
TEST(CutsModel, UndoLabels) {
    using namespace undo_labels;
    // Times are minutes and seconds with milliseconds; hours appear, without padding, once they
    // are needed, so 3661 s reads 1:01:01.000. Without a range the label falls back to fixed
    // words.
    EXPECT_EQ(cut_selection(std::make_pair(1.5, 62.25)).text, "Cut 00:01.500-01:02.250");
    EXPECT_EQ(cut_selection(std::nullopt).text, "Cut selection");
    EXPECT_EQ(cut_unselected(std::make_pair(0.0, 3661.0)).text, "Keep only 00:00.000-1:01:01.000");
    EXPECT_EQ(cut_unselected(std::nullopt).text, "Cut unselected");
    EXPECT_EQ(uncut_selection(std::make_pair(2.0, 3.0)).text, "Uncut 00:02.000-00:03.000");
    EXPECT_EQ(uncut_selection(std::nullopt).text, "Uncut selection");
    // Just the count 1 takes the singular; 0 is plural like 7.
    EXPECT_EQ(clear_cuts(1).text, "Clear 1 cut");
    EXPECT_EQ(clear_cuts(0).text, "Clear 0 cuts");
    EXPECT_EQ(clear_cuts(7).text, "Clear 7 cuts");
    EXPECT_EQ(add_cut_range(1.005, 2.5).text, "Add cut 1.00-2.50");  // 1.005 is just below 1.005
    // 0.125 is held exactly by a double, so this is a true tie, and it rounds to the even digit:
    // 0.12, not 0.13.
    EXPECT_EQ(remove_cut_range(0.125, 10).text, "Remove cut 0.12-10.00");
    EXPECT_EQ(detection(DetectionKind::Speechless, 3).text, "Cut speechless sections (3 cuts)");
    EXPECT_EQ(detection(DetectionKind::BlackFrames, 1).text, "Cut black frames (1 cut)");
    EXPECT_EQ(detection(DetectionKind::Analysis, 2).text, "Analysis cuts (2 cuts)");
    EXPECT_EQ(cut_pauses(PauseKind::Long, 1).text, "Cut long pauses (1 cut)");
    EXPECT_EQ(cut_pauses(PauseKind::All, 3).text, "Cut all pauses (3 cuts)");
}

}  // namespace
}  // namespace vlr::models
