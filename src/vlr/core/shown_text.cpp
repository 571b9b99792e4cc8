#include "vlr/core/shown_text.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace vlr {

namespace {

struct Pattern {
    const char* context;
    const char* text;
};

// The known texts: %1, %2 stand for what a message puts in (a path, a name, another known text).
constexpr Pattern PATTERNS[] = {
    // Export.
    {"Messages", QT_TRANSLATE_NOOP("Messages", "Cannot write to %1: permission denied")},
    {"Messages", QT_TRANSLATE_NOOP("Messages", "If the problem persists, send a bug report to %1")},
    // Joins: the engine's refusals, translated where the join list says them.
    {"JoinFiles", "Cannot join %1: video codec %2 differs from %3"},
    {"JoinFiles", "Cannot join %1: resolution %2 differs from %3"},
    {"JoinFiles", "Cannot join %1: pixel format %2 differs from %3"},
    {"JoinFiles", "Cannot join %1: video codec configuration differs from the first file's"},
    {"JoinFiles", "Cannot join %1: time base %2 cannot hold its frame rate %3"},
    {"JoinFiles", "Cannot join %1: audio track %2 codec %3 differs from %4"},
    {"JoinFiles", "Cannot join %1: audio track %2 sample rate %3 Hz differs from %4 Hz"},
    {"JoinFiles", "Cannot join %1: audio track %2 channel count %3 differs from %4"},
    // Projects.
    {"Messages", QT_TRANSLATE_NOOP("Messages", "Failed to save project: %1")},
    // The network.
    {"Messages", QT_TRANSLATE_NOOP("Messages", "Network error: %1")},
    {"Messages", QT_TRANSLATE_NOOP("Messages", "Could not resolve host: %1")},
    // Speech detection (the detector's own prefix).
    {"Messages", QT_TRANSLATE_NOOP("Messages", "VAD error: %1")},
    // The operating system's reason, after a path.
    {"Messages", QT_TRANSLATE_NOOP("Messages", "%1: Permission denied")},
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

QString shown_text(const QString& english) {
    QStringList lines = english.split(QLatin1Char('\n'));
    for (QString& line : lines) line = shown_line(line, 0);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace vlr
