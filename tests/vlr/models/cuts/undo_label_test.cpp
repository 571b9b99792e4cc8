#include "vlr/models/cuts/undo_label.h"

#include <gtest/gtest.h>

#include <vector>

namespace vlr::models {
namespace {

// A project file keeps only a step's English text: every label the edits make reads back from it
// with its kind and values, and a text of no form the program writes stays a bare text.
TEST(UndoLabel, EveryLabelTheEditsMakeReadsBackFromItsStoredText) {
    using namespace undo_labels;
    const std::vector<UndoLabel> made = {
        cut_selection(std::make_pair(1.5, 62.25)),
        cut_selection(std::nullopt),
        cut_unselected(std::make_pair(0.0, 3661.0)),
        cut_unselected(std::nullopt),
        uncut_selection(std::make_pair(2.0, 3.0)),
        uncut_selection(std::nullopt),
        keep_sentence(1.2, 2.0),
        clear_decision(0.0, 61.5),
        clear_cuts(1),
        clear_cuts(12),
        add_cut_range(1.5, 3.25),
        remove_cut_range(0.125, 10),
        detection(DetectionKind::Analysis, 2),
        detection(DetectionKind::Silence, 1),
        detection(DetectionKind::BlackFrames, 4),
        detection(DetectionKind::Speechless, 3),
        invert_cuts(),
        transcribe_again(),
        cut_pauses(PauseKind::All, 8),
        cut_pauses(PauseKind::Long, 1),
        cut_pauses(PauseKind::Short, 2),
    };
    for (const UndoLabel& label : made) {
        SCOPED_TRACE(label.text);
        EXPECT_NE(label.kind, UndoLabelKind::Text);
        EXPECT_EQ(stored_undo_label(label.text), label);
    }
    const UndoLabel add = add_cut_range(1.5, 3.25);
    EXPECT_EQ(add.kind, UndoLabelKind::AddCut);
    EXPECT_EQ(add.from, "1.50");
    EXPECT_EQ(add.to, "3.25");
    EXPECT_EQ(cut_pauses(PauseKind::Long, 3).cuts, 3u);

    for (const char* text : {"", "Cut", "Cut 1-2-3", "Cut 1.0 -2.0", "Clear 1 cuts", "Clear cuts",
                             "Cut silence (x cuts)", "Cut loud pauses (2 cuts)", "Cut  pauses (2 cuts)",
                             "Add cut 1.00-2.00 (3 cuts)", "A label of no known form"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(stored_undo_label(text), UndoLabel(text));
    }
}

}  // namespace
}  // namespace vlr::models
