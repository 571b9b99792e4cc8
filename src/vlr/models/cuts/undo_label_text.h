// The labels of undo steps as the interface shows them. A step keeps its label in English (the
// project file stores it so, whatever the language it was made in); it is put into the
// interface's language only when shown, by reading its parts back out of the English label.
//
//     shown_undo_label("Cut all pauses (8 cuts)");  // "Alle Pausen schneiden (8 Schnitte)" in German
//     shown_undo_label("Add cut 1.50-3.25");        // the times stay as they are
//
// A label of no known form is shown as stored. GUI thread or any thread holding no lock the
// translators need.
#pragma once

#include <QString>

#include <string>

namespace vlr::models {

// The translation context of the labels' texts.
inline constexpr char UNDO_LABEL_CONTEXT[] = "UndoLabels";

QString shown_undo_label(const std::string& stored);
QString shown_undo_label(const QString& stored);

}  // namespace vlr::models
