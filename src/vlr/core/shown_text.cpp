#include "vlr/core/shown_text.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>
#include <vector>

namespace vlr {

namespace {

struct Pattern {
    const char* context;
    const char* text;
};

constexpr char PERMISSION_DENIED_AFTER[] = QT_TRANSLATE_NOOP("Messages", "%1: Permission denied");

QString translated(const char* context, const char* text) { return QCoreApplication::translate(context, text); }

// The translated text of a failure's kind and its context; none for a kind shown in English.
std::optional<Pattern> failure_text(splicora::FailureKind kind) {
    using splicora::FailureKind;
    switch (kind) {
        case FailureKind::JoinVideoCodecDiffers:
            return Pattern{"JoinFiles",
                           QT_TRANSLATE_NOOP("JoinFiles", "Cannot join %1: video codec %2 differs from %3")};
        case FailureKind::JoinResolutionDiffers:
            return Pattern{"JoinFiles",
                           QT_TRANSLATE_NOOP("JoinFiles", "Cannot join %1: resolution %2 differs from %3")};
        case FailureKind::JoinPixelFormatDiffers:
            return Pattern{"JoinFiles",
                           QT_TRANSLATE_NOOP("JoinFiles", "Cannot join %1: pixel format %2 differs from %3")};
        case FailureKind::JoinVideoConfigurationDiffers:
            return Pattern{"JoinFiles",
                           QT_TRANSLATE_NOOP(
                               "JoinFiles", "Cannot join %1: video codec configuration differs from the first file's")};
        case FailureKind::JoinTimeBaseTooCoarse:
            return Pattern{"JoinFiles", QT_TRANSLATE_NOOP(
                                            "JoinFiles", "Cannot join %1: time base %2 cannot hold its frame rate %3")};
        case FailureKind::JoinAudioCodecDiffers:
            return Pattern{"JoinFiles",
                           QT_TRANSLATE_NOOP("JoinFiles", "Cannot join %1: audio track %2 codec %3 differs from %4")};
        case FailureKind::JoinAudioRateDiffers:
            return Pattern{
                "JoinFiles",
                QT_TRANSLATE_NOOP("JoinFiles", "Cannot join %1: audio track %2 sample rate %3 Hz differs from %4 Hz")};
        case FailureKind::JoinAudioChannelsDiffer:
            return Pattern{
                "JoinFiles",
                QT_TRANSLATE_NOOP("JoinFiles", "Cannot join %1: audio track %2 channel count %3 differs from %4")};
        case FailureKind::FolderPermissionDenied:
            return Pattern{"Messages", QT_TRANSLATE_NOOP("Messages", "Cannot write to %1: permission denied")};
        case FailureKind::None:
        case FailureKind::JoinSubtitleCodecDiffers:
        case FailureKind::SourceFileGone:
        case FailureKind::SourceFileChanged:
        case FailureKind::FolderReadOnly:
        case FailureKind::CannotWriteFile: break;
    }
    return std::nullopt;
}

// `text` with its places filled by `values` in one pass (a value holding "%2" stays as it is).
QString filled(const QString& text, const std::vector<std::string>& values) {
    // As many values as the text has places.
    qsizetype places = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i)
        if (text[i] == QLatin1Char('%') && text[i + 1] >= QLatin1Char('1') && text[i + 1] <= QLatin1Char('9'))
            places = std::max<qsizetype>(places, text[i + 1].unicode() - '0');
    QStringList args;
    for (const std::string& value : values)
        if (args.size() < places) args << QString::fromStdString(value);
    switch (args.size()) {
        case 0: return text;
        case 1: return text.arg(args[0]);
        case 2: return text.arg(args[0], args[1]);
        case 3: return text.arg(args[0], args[1], args[2]);
        case 4: return text.arg(args[0], args[1], args[2], args[3]);
        default: return text.arg(args[0], args[1], args[2], args[3], args[4]);
    }
}

// The texts that arrive as English text only: %1, %2 stand for what a message puts in (a path, a
// name, another known text).
constexpr Pattern PATTERNS[] = {
    // Projects.
    {"Messages", QT_TRANSLATE_NOOP("Messages", "Failed to save project: %1")},
    // The network.
    {"Messages", QT_TRANSLATE_NOOP("Messages", "Network error: %1")},
    {"Messages", QT_TRANSLATE_NOOP("Messages", "Could not resolve host: %1")},
    // Speech detection (the detector's own prefix).
    {"Messages", QT_TRANSLATE_NOOP("Messages", "VAD error: %1")},
    // The operating system's reason, after a path.
    {"Messages", PERMISSION_DENIED_AFTER},
};

struct Known {
    Pattern pattern;
    QRegularExpression expression;
    int literal_length;
};

// The patterns as expressions, those with the most text of their own first (so that the most
// particular form of a message wins).
const std::vector<Known>& known_texts() {
    static const std::vector<Known> known = [] {
        std::vector<Known> out;
        static const QRegularExpression place(QStringLiteral("%[1-9]"));
        for (const Pattern& pattern : PATTERNS) {
            const QString text = QString::fromUtf8(pattern.text);
            QString expression = QStringLiteral("^");
            int literal = 0;
            qsizetype from = 0;
            for (auto it = place.globalMatch(text); it.hasNext();) {
                const auto match = it.next();
                const QString part = text.mid(from, match.capturedStart() - from);
                expression += QRegularExpression::escape(part) + QStringLiteral("(.+?)");
                literal += static_cast<int>(part.size());
                from = match.capturedEnd();
            }
            const QString rest = text.mid(from);
            expression += QRegularExpression::escape(rest) + QStringLiteral("$");
            literal += static_cast<int>(rest.size());
            out.push_back({pattern, QRegularExpression(expression), literal});
        }
        std::stable_sort(out.begin(), out.end(),
                         [](const Known& a, const Known& b) { return a.literal_length > b.literal_length; });
        return out;
    }();
    return known;
}

QString shown_line(const QString& line, int depth) {
    if (line.isEmpty() || depth > 4) return line;
    for (const Known& known : known_texts()) {
        const auto match = known.expression.match(line);
        if (!match.hasMatch()) continue;
        QString out = QCoreApplication::translate(known.pattern.context, known.pattern.text);
        // Each place gets what the message put there, itself read back as far as it is known.
        for (int i = 1; i <= match.lastCapturedIndex(); ++i) {
            out = out.arg(shown_line(match.captured(i), depth + 1));
        }
        return out;
    }
    return line;
}

}  // namespace

QString shown_failure(const splicora::Failure& failure) {
    using splicora::FailureKind;
    if (const auto text = failure_text(failure.kind))
        return filled(translated(text->context, text->text), failure.values);
    // A file the system refused: the reason in the language, what failed as the engine says it.
    if (failure.kind == FailureKind::CannotWriteFile && failure.system_error == EACCES && !failure.values.empty())
        return translated("Messages", PERMISSION_DENIED_AFTER)
            .arg(QStringLiteral("Cannot write '%1'").arg(QString::fromStdString(failure.values.front())));
    return QString::fromStdString(failure.message());
}

QString shown_bug_report_request(const QString& address) {
    return translated("Messages", QT_TRANSLATE_NOOP("Messages", "If the problem persists, send a bug report to %1"))
        .arg(address);
}

QString shown_text(const QString& english) {
    QStringList lines = english.split(QLatin1Char('\n'));
    for (QString& line : lines) line = shown_line(line, 0);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace vlr
