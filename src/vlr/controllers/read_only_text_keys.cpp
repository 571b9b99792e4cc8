/*
 * Decides, for a key pressed while a read-only text has the focus, whether the text or a window
 * shortcut gets it. Other events, and other focused items, pass through the filter untouched.
 */
#include "vlr/controllers/read_only_text_keys.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QQuickItem>
#include <QQuickWindow>

namespace vlr::controllers {

namespace {

// The item a shortcut question is put to: the item itself, or the window's focus item.
QQuickItem* asked_item(QObject* watched) {
    if (auto* window = qobject_cast<QQuickWindow*>(watched)) return window->activeFocusItem();
    return qobject_cast<QQuickItem*>(watched);
}

bool is_read_only_text(const QQuickItem* item) {
    // Compared by class name through the meta-object, so types built on the text edit count too; a
    // null item gives false.
    return item && item->inherits("QQuickTextEdit") && item->property("readOnly").toBool();
}

}  // namespace

bool ReadOnlyTextKeys::kept_by_text(const QKeyEvent& key) {
    // key() leaves modifiers out: Ctrl+Left stays with the text just as Left does.
    switch (key.key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Delete:
        case Qt::Key_Backspace: return true;
        default:
            return key.matches(QKeySequence::Copy) || key.matches(QKeySequence::SelectAll) ||
                   key.matches(QKeySequence::Find);
    }
}

bool ReadOnlyTextKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride) return false;
    if (!is_read_only_text(asked_item(watched))) return false;
    if (kept_by_text(*static_cast<QKeyEvent*>(event))) return false;
    // Not the text's: the window's shortcut runs.
    event->ignore();
    // Consuming the ignored event keeps the text from accepting it.
    return true;
}

}  // namespace vlr::controllers
