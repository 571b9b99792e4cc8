#include "vlr/models/cuts/undo_label_text.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <array>

namespace vlr::models {

namespace {

// A text of the interface and the context it is translated in (the commands' own names where the
// label is one of them).
struct Text {
    const char* context;
    const char* source;
    QString shown() const { return QCoreApplication::translate(context, source); }
};

// The labels without anything of their own in them.
constexpr std::array FIXED_LABELS = {
    Text{"CutToolbar", "Invert cuts"},
    Text{"TranscribeWorkspace", "Transcribe again"},
    Text{"ShortcutActions", "Cut selection"},
    Text{"TranscribeWorkspace", "Keep sentence"},
    Text{"TranscribeWorkspace", "Clear decision"},
    Text{UNDO_LABEL_CONTEXT, QT_TRANSLATE_NOOP("UndoLabels", "Analysis cuts")},
    Text{UNDO_LABEL_CONTEXT, QT_TRANSLATE_NOOP("UndoLabels", "Cut silence")},
    Text{UNDO_LABEL_CONTEXT, QT_TRANSLATE_NOOP("UndoLabels", "Cut black frames")},
    Text{UNDO_LABEL_CONTEXT, QT_TRANSLATE_NOOP("UndoLabels", "Cut speechless sections")},
    Text{UNDO_LABEL_CONTEXT, QT_TRANSLATE_NOOP("UndoLabels", "Cut all pauses")},
    Text{UNDO_LABEL_CONTEXT, QT_TRANSLATE_NOOP("UndoLabels", "Cut long pauses")},
    Text{UNDO_LABEL_CONTEXT, QT_TRANSLATE_NOOP("UndoLabels", "Cut short pauses")},
};

// The labels of a stretch of time: the English start of the label (the name of what was done, then
// a space), followed by the stretch "a-b". Longer starts before the shorter ones they begin with.
constexpr std::array STRETCH_LABELS = {
    Text{UNDO_LABEL_CONTEXT, QT_TRANSLATE_NOOP("UndoLabels", "Add cut")},
    Text{UNDO_LABEL_CONTEXT, QT_TRANSLATE_NOOP("UndoLabels", "Remove cut")},
    Text{"CutToolbar", "Keep only"},
    Text{"TranscribeWorkspace", "Keep sentence"},
    Text{"TranscribeWorkspace", "Clear decision"},
    Text{"CutToolbar", "Uncut"},
    Text{"CutToolbar", "Cut"},
};

// "1 cut" / "n cuts" in the interface's language.
QString count_of_cuts(const QString& count) {
    static constexpr Text ONE{UNDO_LABEL_CONTEXT, QT_TRANSLATE_NOOP("UndoLabels", "1 cut")};
    static constexpr Text MORE{UNDO_LABEL_CONTEXT, QT_TRANSLATE_NOOP("UndoLabels", "%1 cuts")};
    return count == QLatin1String("1") ? ONE.shown() : MORE.shown().arg(count);
}

QString shown_plain(const QString& stored) {
    for (const Text& text : FIXED_LABELS) {
        if (stored == QLatin1String(text.source)) return text.shown();
    }
    // "Clear n cut(s)".
    static const QRegularExpression clear(QStringLiteral("^Clear (\\d+) cuts?$"));
    if (const auto match = clear.match(stored); match.hasMatch()) {
        static constexpr Text CLEAR{UNDO_LABEL_CONTEXT, QT_TRANSLATE_NOOP("UndoLabels", "Clear %1")};
        return CLEAR.shown().arg(count_of_cuts(match.captured(1)));
    }
    // A stretch "a-b": the times hold no "-" of their own.
    static const QRegularExpression stretch(QStringLiteral("^[^-\\s]+-[^-\\s]+$"));
    for (const Text& text : STRETCH_LABELS) {
        const QString start = QLatin1String(text.source) + QLatin1Char(' ');
        if (!stored.startsWith(start)) continue;
        const QString times = stored.mid(start.size());
        if (!stretch.match(times).hasMatch()) continue;
        return text.shown() + QLatin1Char(' ') + times;
    }
    return stored;
}

}  // namespace

QString shown_undo_label(const QString& stored) {
    // A label with the count of its cuts: "<label> (n cut(s))".
    static const QRegularExpression counted(QStringLiteral("^(.+) \\((\\d+) cuts?\\)$"));
    if (const auto match = counted.match(stored); match.hasMatch()) {
        return shown_plain(match.captured(1)) + QStringLiteral(" (") + count_of_cuts(match.captured(2)) +
               QStringLiteral(")");
    }
    return shown_plain(stored);
}

QString shown_undo_label(const std::string& stored) { return shown_undo_label(QString::fromStdString(stored)); }

}  // namespace vlr::models
