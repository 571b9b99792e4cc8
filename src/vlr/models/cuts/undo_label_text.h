// The labels of undo steps as the interface shows them: made from the step's kind and values in
// the interface's language (the times as they are), while the step keeps its English text for the
// project file.
//
//     shown_undo_label(undo_labels::cut_pauses(PauseKind::All, 8));  // "Alle Pausen schneiden (8 Schnitte)"
//     shown_undo_label(undo_labels::add_cut_range(1.5, 3.25));       // "Schnitt hinzufügen 1.50-3.25"
//
// A label of kind Text, and a kind whose text has no translation, is shown as its English text. GUI
// thread or any thread holding no lock the translators need.
#pragma once

#include <QString>

#include "vlr/models/cuts/undo_label.h"

namespace vlr::models {

// The translation context of the labels' texts.
inline constexpr char UNDO_LABEL_CONTEXT[] = "UndoLabels";

QString shown_undo_label(const UndoLabel& label);

}  // namespace vlr::models
