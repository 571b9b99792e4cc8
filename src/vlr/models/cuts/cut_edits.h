// The edits of the cut list that the commands make, each one undo step: a range cut or restored,
// words cut or restored, pauses cut, a detection's cuts, a sentence's decision, the cuts inverted,
// and the transcript a new run replaced. Every edit that takes words out or puts them back spans them
// by one rule (`words_span`), so that restoring words puts back exactly what cutting them took;
// a pause is cut by the other rule (`pause_span`), which never takes a frame of a word.
//
//     cut_edits::cut_words(cuts, &undo, 34.187, 34.787);      // cuts 34.16-34.80 at 25 fps
//     cut_edits::restore_words(cuts, &undo, 34.187, 34.787);  // puts back 34.16-34.80
//     cut_edits::cut_pauses(cuts, &undo, pauses, "long");     // "Cut long pauses (3 cuts)"
//
// Each edit builds its label and pushes at most one step (none without an undo manager): the cut
// list's edits through the cuts model's undo scope (none when the list did not change), a sentence's
// decision as one step holding both the cuts and the decision, a replaced transcript as a step of
// the transcript. GUI thread only.
#pragma once

#include "splicora/splicora.h"
#include "vlr/core/json_io.h"
#include "vlr/models/cuts/undo_manager.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vlr::models {

class CutsModel;
class JoinModel;

namespace cut_edits {

using Span = std::pair<double, double>;
// A selection's exact bounds, as the project holds them.
using ExactSpan = std::pair<splicora::Fraction, splicora::Fraction>;

// The span that cutting or restoring the words heard between start and end takes: out to whole
// frames, from the start of the frame holding `start` to the end of the frame holding `end`, so that
// every frame in which they are heard goes (or comes back). Unchanged without media.
Span words_span(const JoinModel* join, double start, double end);
// The span that cutting a pause between start and end takes: in to whole frames, so that no frame
// in which a word is heard goes. The media's start and end are no word's edge: a pause there is
// cut to them. None when no whole frame is left.
std::optional<Span> pause_span(const JoinModel* join, double start, double end);

// "Add cut a-b": [start, end] as it is (the cuts model aligns its edges to frames). True when the
// cut list changed.
bool cut_range(CutsModel& cuts, UndoManager* undo, double start, double end);
// "Remove cut a-b": [start, end] taken out of the cuts as it is.
bool restore_range(CutsModel& cuts, UndoManager* undo, double start, double end);
// The selection's edits, labelled with its bounds in the timeline time form; nothing (and false)
// without a selection. "Cut a-b": the selection cut. "Keep only a-b": what lies before and after it
// cut (two separate cuts). "Uncut a-b": the selection taken out of the cuts.
bool cut_selection(CutsModel& cuts, UndoManager* undo, std::optional<ExactSpan> selection);
bool keep_only_selection(CutsModel& cuts, UndoManager* undo, std::optional<ExactSpan> selection);
bool restore_selection(CutsModel& cuts, UndoManager* undo, std::optional<ExactSpan> selection);
// "Clear n cuts": every cut taken back.
bool clear(CutsModel& cuts, UndoManager* undo);
// The words between start and end (either order) cut or restored over their `words_span`.
bool cut_words(CutsModel& cuts, UndoManager* undo, double start, double end);
bool restore_words(CutsModel& cuts, UndoManager* undo, double start, double end);
// Several runs of words in one step, each over its `words_span`, labelled with the first start and
// the last end.
bool cut_words(CutsModel& cuts, UndoManager* undo, const std::vector<Span>& runs);
bool restore_words(CutsModel& cuts, UndoManager* undo, const std::vector<Span>& runs);
// A stretch that holds pauses and no word, cut or restored over its `pause_span`.
bool cut_pause_stretch(CutsModel& cuts, UndoManager* undo, double start, double end);
bool restore_pause_stretch(CutsModel& cuts, UndoManager* undo, double start, double end);
// A detection's cuts in one step "<detection> (n cuts)" (see undo_labels::detection): the ranges as
// they are, after every cut when `clear_existing`. True when the cut list changed; the export
// duration follows either way.
bool cut_detection(CutsModel& cuts, UndoManager* undo, DetectionKind detection, const std::vector<Span>& ranges,
                   bool clear_existing);
// "Invert cuts": what was cut is kept and what was kept is cut, per file.
bool invert(CutsModel& cuts, UndoManager* undo);
// The pauses, each over its `pause_span`, in one step "Cut <kind> pauses (n cuts)" (`kind` one of
// "all", "long", "short"; another gives "Cut  pauses ..."). The number of pauses with a span to cut.
std::size_t cut_pauses(CutsModel& cuts, UndoManager* undo, const std::vector<Span>& pauses, const std::string& kind);

// A transcript sentence's decision and what it does to the cuts over the sentence's `words_span`:
// Cut cuts it; Keep takes that cut back and marks the sentence kept; Clear takes the cut back only
// while the sentence was accepted (cut) and makes it undecided again.
enum class SentenceDecision { Cut, Keep, Clear };
// The sentence's decision as the transcript holds it: `read` gives its saved form now (null when the
// sentence is gone), `write` sets the new decision (Keep, Clear) after the cuts changed, `applier`
// puts a saved form back.
struct SentenceState {
    std::function<Json()> read;
    std::function<void()> write;
    UndoApplier applier;
};
// One step holding the cuts and the decision, labelled "Add cut a-b" with the span's times for a
// cut, else "Keep sentence a-b" / "Clear decision a-b" with the sentence's. True when either changed.
bool decide_sentence(CutsModel& cuts, UndoManager* undo, SentenceDecision decision, double start, double end,
                     bool was_accepted, const SentenceState& state);

// "Transcribe again": the transcript before and after a run replaced it, one step of the
// transcript's history (the cuts stay as they are). False without an undo manager.
bool transcribe_again(UndoManager* undo, const UndoApplier& applier, Json before, Json after);

}  // namespace cut_edits
}  // namespace vlr::models
