/*
 * Drives the cut editing functions against a real cut list and checks three things after each
 * edit: the resulting spans, the label of the undo step and the number of steps. Media times snap
 * to the 0.04 s frame grid of the test video, which the cut list reaches through the join model,
 * so most expected values are whole frames worked out from off-grid input. Edits that change
 * nothing must return false, or zero for the counting one, and leave the history as it was.
 */
#include "vlr/models/cuts/cut_edits.h"

#include <gtest/gtest.h>

#include <functional>

#include "media_fixtures.h"
#include "vlr/models/cuts/cuts_model.h"
#include "vlr/models/cuts/join_model.h"
#include "vlr/models/cuts/undo_manager.h"

namespace vlr::models {
namespace {

namespace media = test_media;

// A cut list over one 4 s video at 25 fps (a frame every 0.04 s) with its own history.
struct Edits {
    // The cut list gets the address of this object's own join model, and the container has to be
    // in the join before it can be handed on as the media. EXPECT is used because GoogleTest's
    // ASSERT macros return from the function and cannot be used in a constructor.
    Edits() {
        cuts.set_join_model(&join);
        EXPECT_TRUE(join.add_container(media::video("25", "4")));
        cuts.set_media_container(join.primary_container());
    }
    std::vector<std::pair<double, double>> list() const { return cuts.get_cuts(); }
    // Declared before the cut list that points to it, so it is destroyed after it.
    JoinModel join;
    CutsModel cuts;
    UndoManager undo;
};

TEST(CutEdits, TheSelectionsEditsAreOneStepEachNamedByTheSelection) {
    using Fraction = splicora::Fraction;
    // Exact fractions keep the bounds on the grid: 38/25 is 1.52 s, frame 38 at 25 fps, so no
    // rounding enters the expected lists.
    const cut_edits::ExactSpan selection{Fraction(1), Fraction(38, 25)};  // on frames
    struct Case {
        const char* name;
        std::function<bool(Edits&)> edit;
        const char* step;
        // The whole list after the edit, including what is left of the 3.0-3.52 cut that each case
        // starts with. Keep only, for example, absorbs it into 1.52-4.0, and restoring 3.0-3.2
        // leaves 3.2-3.52.
        std::vector<std::pair<double, double>> after;
    };
    const std::vector<Case> cases = {
        {"cut",
         [&](Edits& e) { return cut_edits::cut_selection(e.cuts, &e.undo, selection); },
         "Cut 00:01.000-00:01.520",
         {{1.0, 1.52}, {3.0, 3.52}}},
        {"keep only",
         [&](Edits& e) { return cut_edits::keep_only_selection(e.cuts, &e.undo, selection); },
         "Keep only 00:01.000-00:01.520",
         {{0.0, 1.0}, {1.52, 4.0}}},
        {"restore",
         [&](Edits& e) {
             return cut_edits::restore_selection(e.cuts, &e.undo, cut_edits::ExactSpan{Fraction(3), Fraction(16, 5)});
         },
         "Uncut 00:03.000-00:03.200",
         {{3.2, 3.52}}},
        {"clear", [&](Edits& e) { return cut_edits::clear(e.cuts, &e.undo); }, "Clear 1 cut", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Edits e;
        // This first cut gives restore and clear something to work on. It is a step of its own, so
        // the count after the edit is 2.
        ASSERT_TRUE(cut_edits::cut_range(e.cuts, &e.undo, 3.0, 3.52));
        ASSERT_TRUE(c.edit(e));
        EXPECT_EQ(e.undo.count(), 2) << "one step";
        EXPECT_EQ(e.undo.undo_label(), c.step);
        const auto got = e.list();
        // Stops here on a size mismatch, since the loop below indexes both lists with one counter.
        ASSERT_EQ(got.size(), c.after.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].first, c.after[i].first, 1e-9);
            EXPECT_NEAR(got[i].second, c.after[i].second, 1e-9);
        }
        ASSERT_TRUE(e.undo.undo());
        EXPECT_EQ(e.list().size(), 1u) << "undo puts the cuts back";
    }
    // Without a selection nothing happens.
    Edits e;
    // An empty selection is refused by returning false, and so is clearing a list that has no
    // cuts. Neither may push a step.
    EXPECT_FALSE(cut_edits::cut_selection(e.cuts, &e.undo, std::nullopt));
    EXPECT_FALSE(cut_edits::keep_only_selection(e.cuts, &e.undo, std::nullopt));
    EXPECT_FALSE(cut_edits::restore_selection(e.cuts, &e.undo, std::nullopt));
    EXPECT_FALSE(cut_edits::clear(e.cuts, &e.undo));
    EXPECT_EQ(e.undo.count(), 0);
}

TEST(CutEdits, WordsGoOutToWholeFramesAndPausesInToWholeFrames) {
    Edits e;
    struct Case {
        double start, end;
        std::pair<double, double> words;
        std::optional<std::pair<double, double>> pause;
    };
    // Words round outwards and pauses inwards. 1.187-1.787 lies at frames 29.675-44.675, so the
    // words take frames 29-45 (1.16-1.80) and the pause 30-44 (1.20-1.76). For 1.201-1.239
    // rounding inwards would put the start at frame 31 and the end at 30, so there is no pause
    // span.
    const std::vector<Case> cases = {
        {1.187, 1.787, {1.16, 1.80}, std::pair{1.20, 1.76}},
        {1.20, 1.76, {1.20, 1.76}, std::pair{1.20, 1.76}},  // on frames: as it is
        {1.201, 1.239, {1.20, 1.24}, std::nullopt},         // no whole frame inside
        {0.0, 0.431, {0.0, 0.44}, std::pair{0.0, 0.40}},    // from the media's start
        {3.587, 4.0, {3.56, 4.0}, std::pair{3.60, 4.0}},    // to its end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + "-" + std::to_string(c.end));
        const auto words = cut_edits::words_span(&e.join, c.start, c.end);
        EXPECT_NEAR(words.first, c.words.first, 1e-9);
        EXPECT_NEAR(words.second, c.words.second, 1e-9);
        const auto pause = cut_edits::pause_span(&e.join, c.start, c.end);
        // Both must agree on having a value, so the one check below covers reading either of them.
        ASSERT_EQ(pause.has_value(), c.pause.has_value());
        if (!pause) continue;
        EXPECT_NEAR(pause->first, c.pause->first, 1e-9);
        EXPECT_NEAR(pause->second, c.pause->second, 1e-9);
    }
    // Without media the span is the one given.
    JoinModel none;
    // Compared exactly, because with no frame grid the numbers must come back unrounded.
    EXPECT_EQ(cut_edits::words_span(&none, 1.187, 1.787), (std::pair{1.187, 1.787}));
}

TEST(CutEdits, RestoringWordsPutsBackExactlyWhatCuttingThemTook) {
    // One list and history serve all the selections, so each round has to end with no cuts left,
    // and steps are counted from where the round began.
    Edits e;
    const std::vector<std::vector<std::pair<double, double>>> selections = {
        {{1.187, 1.787}},                  // one word between frames
        {{0.013, 0.531}, {2.207, 3.999}},  // runs of words
        {{3.501, 3.502}},                  // within one frame
    };
    for (const auto& runs : selections) {
        SCOPED_TRACE(runs.front().first);
        const int steps = e.undo.count();
        // A single run goes through the two-bound overload with its end first, which shows that
        // the order of the bounds does not matter. Several runs go through the list overload and
        // must still make one step.
        ASSERT_TRUE(runs.size() == 1 ? cut_edits::cut_words(e.cuts, &e.undo, runs[0].second, runs[0].first)
                                     : cut_edits::cut_words(e.cuts, &e.undo, runs));
        const auto cut = e.list();
        EXPECT_EQ(cut.size(), runs.size());
        for (const auto& [start, end] : runs) {
            // The cut may be wider than the words but never narrower: 3.501-3.502 becomes the
            // whole frame 3.48-3.52.
            const bool covered =
                std::any_of(cut.begin(), cut.end(), [&](const auto& c) { return c.first <= start && c.second >= end; });
            EXPECT_TRUE(covered) << start << "-" << end;
        }
        ASSERT_TRUE(runs.size() == 1 ? cut_edits::restore_words(e.cuts, &e.undo, runs[0].first, runs[0].second)
                                     : cut_edits::restore_words(e.cuts, &e.undo, runs));
        // The message reads the first cut, which is valid because GoogleTest evaluates it only
        // when the check fails, that is when the list has one.
        EXPECT_TRUE(e.list().empty()) << e.list()[0].first << "-" << e.list()[0].second;
        EXPECT_EQ(e.undo.count(), steps + 2) << "one step each";
        // rfind with position 0 matches only at the start of the label, so this tests the prefix.
        EXPECT_EQ(e.undo.undo_label().rfind("Remove cut ", 0), 0u) << e.undo.undo_label();
    }
    // Nothing to put back: no step.
    const int steps = e.undo.count();
    EXPECT_FALSE(cut_edits::restore_words(e.cuts, &e.undo, 1.187, 1.787));
    // An empty range on a frame boundary does not grow to a frame, so nothing is cut.
    EXPECT_FALSE(cut_edits::cut_words(e.cuts, &e.undo, 2.0, 2.0));
    EXPECT_EQ(e.undo.count(), steps);
}

TEST(CutEdits, PausesAreCutInOneStepAndAStretchOfPausesAloneAsTheyAre) {
    Edits e;
    // Rounded inwards, the pauses become 0.0-0.40, 1.44-2.20 and nothing: 2.301-2.339 holds no
    // whole frame. The return value and the label count the two that remain.
    EXPECT_EQ(cut_edits::cut_pauses(e.cuts, &e.undo, {{0.0, 0.402}, {1.422, 2.222}, {2.301, 2.339}}, "all"), 2u);
    EXPECT_EQ(e.undo.count(), 1);
    EXPECT_EQ(e.undo.undo_label(), "Cut all pauses (2 cuts)");
    ASSERT_EQ(e.list().size(), 2u);
    EXPECT_NEAR(e.list()[0].second, 0.40, 1e-9);
    EXPECT_NEAR(e.list()[1].first, 1.44, 1e-9);
    EXPECT_NEAR(e.list()[1].second, 2.20, 1e-9);
    ASSERT_TRUE(e.undo.undo());

    // The bounds are given backwards on purpose. Undoing the step above emptied the list, so this
    // stretch is the only cut.
    ASSERT_TRUE(cut_edits::cut_pause_stretch(e.cuts, &e.undo, 2.222, 1.422));
    ASSERT_EQ(e.list().size(), 1u);
    EXPECT_NEAR(e.list()[0].first, 1.44, 1e-9);
    EXPECT_NEAR(e.list()[0].second, 2.20, 1e-9);
    // Restoring takes the same unrounded bounds and rounds them inwards as cutting did, so it
    // removes exactly 1.44-2.20.
    ASSERT_TRUE(cut_edits::restore_pause_stretch(e.cuts, &e.undo, 1.422, 2.222));
    EXPECT_TRUE(e.list().empty());
    EXPECT_FALSE(cut_edits::cut_pause_stretch(e.cuts, &e.undo, 2.301, 2.339)) << "no whole frame";
    EXPECT_EQ(cut_edits::cut_pauses(e.cuts, &e.undo, {}, "long"), 0u);
}

TEST(CutEdits, ADetectionsCutsAreOneStepNamedByTheDetectionAndItsCount) {
    struct Case {
        DetectionKind detection;
        std::vector<std::pair<double, double>> ranges;
        // When true, the detection replaces the existing cuts: 3.0-3.52 is gone from the
        // speechless result. When false it is merged with them, so 3.2-3.8 and 3.0-3.52 become
        // 3.0-3.8.
        bool clear;
        // The count is of the detection's ranges, not of the resulting list: silence says 1 cut
        // although the list then holds two.
        const char* step;
        std::vector<std::pair<double, double>> after;
    };
    const std::vector<Case> cases = {
        {DetectionKind::Silence, {{0.0, 0.48}}, false, "Cut silence (1 cut)", {{0.0, 0.48}, {3.0, 3.52}}},
        {DetectionKind::Speechless,
         {{0.0, 0.48}, {1.0, 1.52}},
         true,
         "Cut speechless sections (2 cuts)",
         {{0.0, 0.48}, {1.0, 1.52}}},
        {DetectionKind::Analysis,
         {{1.0, 1.52}, {2.0, 2.52}, {3.2, 3.8}},
         false,
         "Analysis cuts (3 cuts)",
         {{1.0, 1.52}, {2.0, 2.52}, {3.0, 3.8}}},
    };
    // An ASSERT in here leaves only the lambda, which is enough to keep the loop from indexing
    // past a shorter list.
    const auto expect_list = [](const std::vector<std::pair<double, double>>& got,
                                const std::vector<std::pair<double, double>>& want) {
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < want.size(); ++i) {
            EXPECT_NEAR(got[i].first, want[i].first, 1e-9) << i;
            EXPECT_NEAR(got[i].second, want[i].second, 1e-9) << i;
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        Edits e;
        ASSERT_TRUE(cut_edits::cut_range(e.cuts, &e.undo, 3.0, 3.52));
        ASSERT_TRUE(cut_edits::cut_detection(e.cuts, &e.undo, c.detection, c.ranges, c.clear));
        EXPECT_EQ(e.undo.count(), 2) << "one step";
        EXPECT_EQ(e.undo.undo_label(), c.step);
        expect_list(e.list(), c.after);
        // The 4 s of media less each cut. For the analysis case that is 4 - 0.52 - 0.52 - 0.8 =
        // 2.16, with the overlapping part counted once.
        double kept = 4.0;
        for (const auto& [start, end] : c.after) kept -= end - start;
        EXPECT_NEAR(e.cuts.get_export_duration().to_double(), kept, 1e-9) << "the export duration follows";
        ASSERT_TRUE(e.undo.undo());
        // One undo also brings back a cut that the detection had cleared.
        expect_list(e.list(), {{3.0, 3.52}});
    }
    // Nothing found, or only what is cut already: no step.
    Edits e;
    EXPECT_FALSE(cut_edits::cut_detection(e.cuts, &e.undo, DetectionKind::BlackFrames, {}, true));
    ASSERT_TRUE(cut_edits::cut_range(e.cuts, &e.undo, 1.0, 2.0));
    // 1.2-1.6 lies inside the 1.0-2.0 cut, so the list would not change and the only step remains
    // that of the cut before.
    EXPECT_FALSE(cut_edits::cut_detection(e.cuts, &e.undo, DetectionKind::BlackFrames, {{1.2, 1.6}}, false));
    EXPECT_EQ(e.undo.count(), 1);
}

TEST(CutEdits, InvertingIsOneStepThatUndoPutsBack) {
    Edits e;
    ASSERT_TRUE(cut_edits::cut_range(e.cuts, &e.undo, 1.0, 2.0));
    ASSERT_TRUE(cut_edits::invert(e.cuts, &e.undo));
    EXPECT_EQ(e.undo.undo_label(), "Invert cuts");
    // The inverse is taken over the media's full 0-4 s. Whole seconds are exact as doubles, so the
    // lists can be compared with ==.
    EXPECT_EQ(e.list(), (std::vector<std::pair<double, double>>{{0.0, 1.0}, {2.0, 4.0}}));
    EXPECT_EQ(e.cuts.get_export_duration(), splicora::Fraction(1));
    ASSERT_TRUE(e.undo.undo());
    EXPECT_EQ(e.list(), (std::vector<std::pair<double, double>>{{1.0, 2.0}}));
}

}  // namespace
}  // namespace vlr::models
