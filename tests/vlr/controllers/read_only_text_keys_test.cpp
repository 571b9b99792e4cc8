#include "vlr/controllers/read_only_text_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>

namespace {

using vlr::controllers::ReadOnlyTextKeys;

// Asked whether a key combination is its own, as the window asks before it runs a shortcut (the
// question arrives answered yes), a read-only text keeps only the keys it moves, selects, copies,
// cuts words and searches with; a text one can type into, and every other item, answer as before.
TEST(ReadOnlyTextKeys, AReadOnlyTextLeavesTheWindowsCommandsToTheWindow) {
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(
        "import QtQuick\nItem { TextEdit { objectName: \"transcript\"; readOnly: true; text: \"Ask not\" }"
        " TextEdit { objectName: \"notes\"; text: \"Ask\" } }",
        QUrl());
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    auto* transcript = root->findChild<QQuickItem*>("transcript");
    auto* notes = root->findChild<QQuickItem*>("notes");
    ASSERT_TRUE(transcript && notes);
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        bool kept;
    };
    const Case cases[] = {
        {Qt::Key_S, Qt::ControlModifier, false},
        {Qt::Key_Z, Qt::ControlModifier, false},
        {Qt::Key_Y, Qt::ControlModifier, false},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, false},
        {Qt::Key_Space, Qt::NoModifier, false},
        {Qt::Key_X, Qt::NoModifier, false},
        {Qt::Key_Left, Qt::NoModifier, true},
        {Qt::Key_Right, Qt::ShiftModifier, true},
        {Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier, true},
        {Qt::Key_Delete, Qt::NoModifier, true},
        {Qt::Key_Backspace, Qt::NoModifier, true},
        {Qt::Key_C, Qt::ControlModifier, true},
        {Qt::Key_A, Qt::ControlModifier, true},
        {Qt::Key_F, Qt::ControlModifier, true},
    };
    ReadOnlyTextKeys filter;
    for (const Case& c : cases) {
        // The answer to the question, with the filter in place or without it.
        const auto asked = [&](QQuickItem* item, bool filtered) {
            if (filtered) QCoreApplication::instance()->installEventFilter(&filter);
            QKeyEvent question(QEvent::ShortcutOverride, c.key, c.modifiers);
            question.setAccepted(true);
            QCoreApplication::sendEvent(item, &question);
            QCoreApplication::instance()->removeEventFilter(&filter);
            return question.isAccepted();
        };
        const std::string name = QKeySequence(c.key | c.modifiers).toString().toStdString();
        EXPECT_EQ(asked(transcript, true), c.kept) << name;
        for (QQuickItem* other : {notes, qobject_cast<QQuickItem*>(root.get())})
            EXPECT_EQ(asked(other, true), asked(other, false)) << name << ": " << other->objectName().toStdString();
    }
}

}  // namespace
