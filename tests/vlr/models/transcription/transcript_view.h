// A real TextEdit of the scene and its rich-text document, for tests of transcript rendering.
#pragma once

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickTextDocument>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <memory>

namespace vlr::test {

// Creates the element once and keeps a pointer to its document, which the accessors read live, so
// they need a successful creation.
class TranscriptView {
public:
    TranscriptView() {
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nTextEdit { textFormat: TextEdit.RichText }", QUrl());
        edit.reset(component.create());
        if (!edit) ADD_FAILURE() << component.errorString().toStdString();
        quick_doc = edit ? edit->property("textDocument").value<QQuickTextDocument*>() : nullptr;
    }
    QTextDocument* doc() const { return quick_doc->textDocument(); }
    // Keeps Qt's special characters, such as U+2029 between paragraphs, which text() turns into
    // newlines.
    QString raw() const { return doc()->toRawText(); }
    QString text() const { return doc()->toPlainText(); }
    QTextCharFormat format_at(int pos) const {
        QTextCursor c(doc());
        // charFormat() describes the character before the cursor, so format_at(0) moves to 1 to
        // read character 0.
        c.setPosition(pos + 1);
        return c.charFormat();
    }

    // Declared before edit, so it is destroyed after the object it created.
    QQmlEngine engine;
    std::unique_ptr<QObject> edit;
    QQuickTextDocument* quick_doc = nullptr;
};

}  // namespace vlr::test
