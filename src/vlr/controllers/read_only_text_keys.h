// The window's commands while a read-only text (the transcript) has the keyboard focus. When the
// window asks the focused item whether a key combination is its own before running a shortcut, Qt
// Quick's TextEdit can answer yes for every combination, also when it is read-only and the
// combination does nothing in it: the window's save, undo and redo then do nothing. This filter
// answers for a read-only text instead: the keys such a text uses (moving the cursor and
// selecting, copying, selecting all, Delete and Backspace, which the program's texts give a
// meaning, and the search key) stay the text's; every other combination runs the window's command.
//
//     app->installEventFilter(new ReadOnlyTextKeys(owner));
//
// GUI thread only.
#pragma once

#include <QObject>

class QKeyEvent;

namespace vlr::controllers {

class ReadOnlyTextKeys : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Whether a read-only text keeps the key combination for itself.
    static bool kept_by_text(const QKeyEvent& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace vlr::controllers
