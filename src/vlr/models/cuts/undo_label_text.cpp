/*
 * Turns an undo label into the text shown in the interface's language. shown_undo_label writes a
 * clear step around its count; for other kinds name_of picks a translatable name, and the label's
 * times and count are appended where it has them. Where name_of gives none, the label's English
 * text is shown as it is.
 */
#include "vlr/models/cuts/undo_label_text.h"

#include <QCoreApplication>

namespace vlr::models {

namespace {

// A text of the interface and the context it is translated in (the commands' own names where the
// label is one of them).
struct Text {
    const char* context;
    const char* source;
    // Looks the text up at the time of the call, so the result follows the translators installed
    // then; with no translation, Qt returns the source text.
    QString shown() const { return QCoreApplication::translate(context, source); }
};

// The name of the edit a kind of label names; none for the kinds shown as their English text.
std::optional<Text> name_of(const UndoLabel& label) {
    // The literal "UndoLabels" in the QT_TRANSLATE_NOOP marks must equal UNDO_LABEL_CONTEXT: the
    // macro marks texts for extraction under the literal, while the lookup uses the constant.
    switch (label.kind) {
        case UndoLabelKind::Cut: return Text{"CutToolbar", "Cut"};
        case UndoLabelKind::KeepOnly: return Text{"CutToolbar", "Keep only"};
        case UndoLabelKind::Uncut: return Text{"CutToolbar", "Uncut"};
        case UndoLabelKind::CutSelection: return Text{"ShortcutActions", "Cut selection"};
        case UndoLabelKind::AddCut: return Text{UNDO_LABEL_CONTEXT, QT_TRANSLATE_NOOP("UndoLabels", "Add cut")};
        case UndoLabelKind::RemoveCut: return Text{UNDO_LABEL_CONTEXT, QT_TRANSLATE_NOOP("UndoLabels", "Remove cut")};
        case UndoLabelKind::KeepSentence: return Text{"TranscribeWorkspace", "Keep sentence"};
        case UndoLabelKind::ClearDecision: return Text{"TranscribeWorkspace", "Clear decision"};
        case UndoLabelKind::InvertCuts: return Text{"CutToolbar", "Invert cuts"};
        case UndoLabelKind::TranscribeAgain: return Text{"TranscribeWorkspace", "Transcribe again"};
        case UndoLabelKind::Detection:
            switch (label.detection) {
                case DetectionKind::Analysis:
                    return Text{UNDO_LABEL_CONTEXT, QT_TRANSLATE_NOOP("UndoLabels", "Analysis cuts")};
                case DetectionKind::Silence:
                    return Text{UNDO_LABEL_CONTEXT, QT_TRANSLATE_NOOP("UndoLabels", "Cut silence")};
                case DetectionKind::BlackFrames:
                    return Text{UNDO_LABEL_CONTEXT, QT_TRANSLATE_NOOP("UndoLabels", "Cut black frames")};
                case DetectionKind::Speechless:
                    return Text{UNDO_LABEL_CONTEXT, QT_TRANSLATE_NOOP("UndoLabels", "Cut speechless sections")};
            }
            return std::nullopt;
        case UndoLabelKind::CutPauses:
            switch (label.pauses) {
                case PauseKind::All: return Text{UNDO_LABEL_CONTEXT, QT_TRANSLATE_NOOP("UndoLabels", "Cut all pauses")};
                case PauseKind::Long:
                    return Text{UNDO_LABEL_CONTEXT, QT_TRANSLATE_NOOP("UndoLabels", "Cut long pauses")};
                case PauseKind::Short:
                    return Text{UNDO_LABEL_CONTEXT, QT_TRANSLATE_NOOP("UndoLabels", "Cut short pauses")};
                case PauseKind::Unnamed: return std::nullopt;
            }
            return std::nullopt;
        case UndoLabelKind::CutUnselected:
            return Text{UNDO_LABEL_CONTEXT, QT_TRANSLATE_NOOP("UndoLabels", "Cut unselected")};
        case UndoLabelKind::UncutSelection:
            return Text{UNDO_LABEL_CONTEXT, QT_TRANSLATE_NOOP("UndoLabels", "Uncut selection")};
        // A ClearCuts label gets here only without a count; shown_undo_label handles the counted
        // one before asking for a name.
        case UndoLabelKind::ClearCuts:
        case UndoLabelKind::Text: return std::nullopt;
    }
    return std::nullopt;
}

// "1 cut" / "n cuts" in the interface's language.
QString count_of_cuts(std::size_t count) {
    // The constants hold the untranslated literals; being static does not fix a language, since
    // shown() translates on each use.
    static constexpr Text ONE{UNDO_LABEL_CONTEXT, QT_TRANSLATE_NOOP("UndoLabels", "1 cut")};
    static constexpr Text MORE{UNDO_LABEL_CONTEXT, QT_TRANSLATE_NOOP("UndoLabels", "%1 cuts")};
    return count == 1 ? ONE.shown() : MORE.shown().arg(count);
}

}  // namespace

QString shown_undo_label(const UndoLabel& label) {
    if (label.kind == UndoLabelKind::ClearCuts && label.cuts) {
        // The whole count goes in for %1, so a translation can place it: 3 gives "3 cuts" and
        // then, untranslated, "Clear 3 cuts".
        static constexpr Text CLEAR{UNDO_LABEL_CONTEXT, QT_TRANSLATE_NOOP("UndoLabels", "Clear %1")};
        return CLEAR.shown().arg(count_of_cuts(*label.cuts));
    }
    const std::optional<Text> name = name_of(label);
    // The English text already contains its times and count, so it is returned before they would
    // be added a second time.
    if (!name) return QString::fromStdString(label.text);
    QString shown = name->shown();
    if (!label.from.empty() || !label.to.empty())
        shown +=
            QLatin1Char(' ') + QString::fromStdString(label.from) + QLatin1Char('-') + QString::fromStdString(label.to);
    if (label.cuts) shown += QStringLiteral(" (") + count_of_cuts(*label.cuts) + QLatin1Char(')');
    return shown;
}

}  // namespace vlr::models
