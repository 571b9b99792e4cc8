// The label of an undo step: what kind of edit the step made and its values (the stretch, the
// number of cuts, the detection or pause kind), with the English text that the history's own
// interface (undo_label, the project file) carries. The interface shows a step from its kind and
// values in its own language (see undo_label_text.h); the English text is built here, once, when
// the step is made.
//
//     undo_labels::cut_pauses(PauseKind::Long, 3).text;  // "Cut long pauses (3 cuts)"
//     undo_labels::add_cut_range(1.5, 3.25);             // kind AddCut, from "1.50", to "3.25"
//
// A label made from a bare text (the labels of stored steps before they are read back, of
// placeholders, of tests) is of kind Text and is shown as it is. Plain values, any thread.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

namespace vlr::models {

enum class UndoLabelKind {
    Text,          // of no known kind: shown as written
    Cut,           // "Cut a-b": the selection cut
    KeepOnly,      // "Keep only a-b": what lies before and after the selection cut
    Uncut,         // "Uncut a-b": the selection taken out of the cuts
    CutSelection,  // "Cut selection", "Cut unselected", "Uncut selection": the same without bounds
    CutUnselected,
    UncutSelection,
    AddCut,           // "Add cut a-b", two decimals each
    RemoveCut,        // "Remove cut a-b"
    KeepSentence,     // "Keep sentence a-b": a transcript sentence kept
    ClearDecision,    // "Clear decision a-b": its decision cleared
    ClearCuts,        // "Clear n cut(s)"
    InvertCuts,       // "Invert cuts"
    TranscribeAgain,  // "Transcribe again"
    Detection,        // "<detection> (n cut(s))"
    CutPauses,        // "Cut <kind> pauses (n cut(s))"
};

// The detections whose cuts are one step each.
enum class DetectionKind { Analysis, Silence, BlackFrames, Speechless };
// The pauses a pause cut takes; Unnamed for a kind the program does not know.
enum class PauseKind { All, Long, Short, Unnamed };

struct UndoLabel {
    UndoLabelKind kind = UndoLabelKind::Text;
    // The English label, as the history and the project file carry it.
    std::string text;
    // A stretch's start and end as the text writes them (empty for a label without one).
    std::string from;
    std::string to;
    // The number of cuts the label names.
    std::optional<std::size_t> cuts;
    DetectionKind detection = DetectionKind::Analysis;
    PauseKind pauses = PauseKind::All;

    UndoLabel() = default;
    // A label of no known kind.
    UndoLabel(std::string english) : text(std::move(english)) {}  // NOLINT(google-explicit-constructor)
    UndoLabel(const char* english) : text(english) {}             // NOLINT(google-explicit-constructor)

    bool operator==(const UndoLabel&) const = default;
};

// The English names of the detections ("Analysis cuts", "Cut silence", "Cut black frames", "Cut
// speechless sections") and of the pause kinds ("all", "long", "short"; "" for Unnamed).
const char* detection_name(DetectionKind detection);
const char* pause_kind_name(PauseKind pauses);

// The kind and values of a label that a project file stored as English text, read back from that
// text: the only place that reads a label's English, for steps saved before the program that reads
// them made them (the file keeps no more than the text). A text of no form the program writes stays
// of kind Text.
UndoLabel stored_undo_label(const std::string& text);

// Undo labels of the cut edits, in the forms the history shows.
namespace undo_labels {

// "Cut " + start + "-" + end in the timeline time form; "Cut selection" without a selection.
UndoLabel cut_selection(std::optional<std::pair<double, double>> selection);
// "Keep only " + start + "-" + end; "Cut unselected" without a selection.
UndoLabel cut_unselected(std::optional<std::pair<double, double>> selection);
// "Uncut " + start + "-" + end; "Uncut selection" without a selection.
UndoLabel uncut_selection(std::optional<std::pair<double, double>> selection);
// "Keep sentence " / "Clear decision " + start + "-" + end in the timeline time form (a transcript
// sentence's decision).
UndoLabel keep_sentence(double start, double end);
UndoLabel clear_decision(double start, double end);
// "Clear " + count + " cut" ("s" unless the count is 1).
UndoLabel clear_cuts(std::size_t count);
// "Add cut " + start + "-" + end, two decimals each.
UndoLabel add_cut_range(double start, double end);
// "Remove cut " + start + "-" + end, two decimals each.
UndoLabel remove_cut_range(double start, double end);
// The detection's name + " (" + count + " cut" ("s" unless 1) + ")".
UndoLabel detection(DetectionKind detection, std::size_t count);
// "Invert cuts".
UndoLabel invert_cuts();
// "Transcribe again": a run that replaced the transcript.
UndoLabel transcribe_again();
// "Cut " + kind ("all", "long", "short") + " pauses (" + count + " cuts)".
UndoLabel cut_pauses(PauseKind pauses, std::size_t count);

}  // namespace undo_labels

}  // namespace vlr::models
