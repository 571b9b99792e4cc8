/*
 * Draws transcript segments into a QTextDocument and keeps cut marks and search highlights on them
 * up to date. Each segment is first built as HTML pieces together with a count of the document
 * positions they will take; the pieces go in at the end of the document, and the counted offsets,
 * shifted by the insertion point, become the entries of _word_ranges that tie characters to times.
 * Styling requests wait in pending fields until one timed pass applies them, with _styled_ranges
 * recording which entries are current. The marks depend on counted and inserted lengths being
 * equal, and the binary searches on the entries staying in order.
 */
#include "vlr/models/transcription/transcript_document_manager.h"

#include "splicora/splicora.h"

#include <QBrush>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextFragment>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <tuple>

namespace vlr::models {

namespace {

// Used by the length check in insert_at_end, which is compiled out when NDEBUG is defined; without
// the attribute such a build could warn about an unused variable.
[[maybe_unused]] const splicora::logging::Logger logger("vlr.models.transcript_document_manager");

// NBSP and BR are HTML source, yet each takes a single position in the document, which is why
// HtmlBuilder counts them as 1 whatever their length.
const QString NBSP = QStringLiteral("&nbsp;");
const QString BR = QStringLiteral("<br/>");
// The glyph and the dash are held to what follows them by a no-break space: a pause's length and a
// speaker's first word never start a line of their own.
const QString PAUSE_GLYPH = QStringLiteral("\u23F8\u00A0");
const QString DASH = QStringLiteral("-\u00A0");
const QString PAUSES_ALL = QStringLiteral("all");
const QString PAUSES_LONG = QStringLiteral("long");
const QString PAUSES_SHORT = QStringLiteral("short");

// std::to_chars ignores the locale, so the decimal separator is a point everywhere. A number too
// long for the buffer comes out as "0.0".
QString one_decimal(double value) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 1);
    return ec == std::errc{} ? QString::fromLatin1(buf, static_cast<int>(end - buf)) : QStringLiteral("0.0");
}

// A missing key and a value that is not a number, null included, both give the fallback, so a
// partly filled record can still be drawn.
double number_or(const Json& object, const char* key, double fallback) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_number()) return fallback;
    return it->get<double>();
}

// A value that is neither null nor a string is shown as its JSON text: the number 42 becomes "42".
QString text_of(const Json& value) {
    if (value.is_null()) return {};
    if (value.is_string()) return QString::fromStdString(value.get<std::string>());
    return QString::fromStdString(value.dump());
}

// Without a numeric id a segment cannot be tracked in _rendered_segments, so both render methods
// skip it when this returns nothing.
std::optional<int> segment_id_of(const Json& segment) {
    if (!segment.is_object()) return std::nullopt;
    auto it = segment.find(segment_keys::ID);
    if (it == segment.end() || !it->is_number()) return std::nullopt;
    return it->get<int>();
}

// The fragment list, ranges and counter of one piece of HTML being built.
struct HtmlBuilder {
    // The invariant of the builder: `offset` is the number of document positions that `parts` will
    // take once inserted. Text and separators therefore have to go through the two append methods,
    // and `ranges` holds offsets relative to the start of this piece.
    QStringList parts;
    std::vector<WordRange> ranges;
    int offset = 0;

    void append_separator(const QString& fragment) {
        parts << fragment;
        offset += 1;
    }
    void append_text(const QString& normalized) {
        // The text is escaped for the import but counted unescaped: "&" is written as the five
        // characters "&amp;" and takes one position. QString::size() counts UTF-16 units, the same
        // unit QTextDocument uses for positions.
        parts << escape_html(normalized);
        offset += static_cast<int>(normalized.size());
    }

    // A pause marker by tier; returns whether the pause carries a time stamp.
    bool render_pause(double gap, double gap_start, double gap_end, bool has_prior_content) {
        // The stamp includes a gap of exactly PAUSE_THRESHOLD_LONG, while the line break needs a
        // longer one. A gap right on the threshold is therefore stamped but stays on the line of
        // the preceding text.
        const bool show_timestamp = gap >= PAUSE_THRESHOLD_LONG;
        const int breaks = gap > PAUSE_THRESHOLD_VERY_LONG ? 2 : gap > PAUSE_THRESHOLD_LONG ? 1 : 0;
        if (has_prior_content) {
            if (breaks == 0) append_separator(NBSP);
            for (int i = 0; i < breaks; ++i) append_separator(BR);
        }
        const int pause_start = offset;
        append_text(PAUSE_GLYPH + format_pause_short(gap));
        // The marker gets an entry of its own, with the silent span as its times and no segment
        // id, so that a pause can be found, cut and styled just like a word. The breaks around it
        // are left out of the range.
        ranges.push_back({pause_start, offset, gap_start, gap_end, std::nullopt, true});
        // At least one break follows even a short pause, so the next word begins a new line.
        for (int i = 0; i < std::max(breaks, 1); ++i) append_separator(BR);
        return show_timestamp;
    }

    // The speaker-turn dash, on a new line unless it is the first thing written; returns its start.
    int render_speaker_turn(bool has_prior_content) {
        // The offset is tested as well because a pause drawn earlier in the same piece also counts
        // as something written.
        if (has_prior_content || offset > 0) append_separator(BR);
        const int dash_start = offset;
        append_text(DASH);
        return dash_start;
    }
};

// Blocks a document's signals for one styling pass and announces the pass with one
// contentsChanged afterwards, also when the pass ends with an error.
class StylingPassGuard {
public:
    // A null document makes the whole guard a no-op, so the caller need not branch.
    explicit StylingPassGuard(QTextDocument* doc) : _doc(doc) {
        if (!_doc) return;
        _doc->blockSignals(true);
        // One edit block, so the layout takes in all format changes of the pass at once.
        _edit = QTextCursor(_doc.data());
        _edit.beginEditBlock();
    }
    ~StylingPassGuard() {
        // The QPointer turns null if the document was destroyed during the pass, in which case
        // there is nothing left to close or announce.
        if (!_doc) return;
        // The edit block is closed while the signals are still blocked; otherwise closing it would
        // emit contentsChanged in addition to the one below.
        _edit.endEditBlock();
        _doc->blockSignals(false);
        emit _doc->contentsChanged();
    }
    StylingPassGuard(const StylingPassGuard&) = delete;
    StylingPassGuard& operator=(const StylingPassGuard&) = delete;

private:
    QPointer<QTextDocument> _doc;
    QTextCursor _edit;
};

// First index in [lo, n) for which `before(i)` is false.
template <typename Pred>
int first_not(int lo, int n, Pred before) {
    // `before` must be true for a leading stretch and false from there on. Everything below lo is
    // known to be true and everything from hi on false, so the result is n when no index fails the
    // test.
    int hi = n;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (before(mid))
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

}  // namespace

// A pause has no segment id and passes a nullptr variant, which QML sees as null; an invalid
// QVariant would arrive there as undefined.
QVariantMap WordRange::to_variant() const {
    return {{"start", start},
            {"end", end},
            {"t0", t0},
            {"t1", t1},
            {"segId", seg_id ? QVariant(*seg_id) : QVariant::fromValue(nullptr)},
            {"isPause", is_pause}};
}

QString escape_html(const QString& value) {
    QString out = value;
    // The ampersand has to be replaced first: done later, it would also change the entities
    // written by the other replacements, turning "&lt;" into "&amp;lt;".
    out.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    out.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    out.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    out.replace(QLatin1Char('"'), QStringLiteral("&quot;"));
    return out;
}

// A negative length is shown as zero. 2.5 gives "2.5s" and 75.5 gives "1m 15.5s", as 75.5 / 60
// rounds down to 1 and leaves 15.5.
QString format_pause_short(double seconds) {
    const double s = std::max(0.0, seconds);
    QString body;
    if (s >= 60.0) {
        const auto minutes = static_cast<long long>(std::floor(s / 60.0));
        body = QString::number(minutes) + QStringLiteral("m ") + one_decimal(std::fmod(s, 60.0)) + QLatin1Char('s');
    } else {
        body = one_decimal(s) + QLatin1Char('s');
    }
    // The pair of characters is a left-to-right isolate, which keeps digits and unit in order
    // inside right-to-left text. Both count as positions: with the glyph and its no-break space, a
    // 2.5 s marker takes 2 + 1 + 4 + 1 = 8.
    return QStringLiteral("\u2066") + body + QStringLiteral("\u2069");
}

// HTML import collapses runs of white space, so they are collapsed here first to keep the counted
// length equal to the inserted one. "a", newline, tab, "b" becomes "a b". A run at either end is
// reduced to one space, not removed.
QString normalize_whitespace(const QString& text) {
    QString out;
    out.reserve(text.size());
    bool in_space = false;
    for (QChar c : text) {
        // The no-break space is kept: the HTML import keeps it as a character of its own.
        if (c.isSpace() && c != QChar::Nbsp) {
            if (!in_space) out += QLatin1Char(' ');
            in_space = true;
        } else {
            out += c;
            in_space = false;
        }
    }
    return out;
}

// Returns the spans whose cut state differs between the two lists, found by sweeping over all
// starts and ends in time order. Old (1, 3) against new (1, 5) gives (3, 5): both depths rise at
// 1, the old one falls at 3 and the new one at 5. If one list is empty, the other is the
// difference as it stands.
CutList compute_cut_diff(const CutList& old_cuts, const CutList& new_cuts) {
    if (old_cuts.empty() && new_cuts.empty()) return {};
    if (old_cuts.empty()) return new_cuts;
    if (new_cuts.empty()) return old_cuts;

    struct Event {
        double time;
        bool is_old;
        int delta;
    };
    std::vector<Event> events;
    events.reserve(2 * (old_cuts.size() + new_cuts.size()));
    for (const auto& [s, e] : old_cuts) {
        events.push_back({s, true, 1});
        events.push_back({e, true, -1});
    }
    for (const auto& [s, e] : new_cuts) {
        events.push_back({s, false, 1});
        events.push_back({e, false, -1});
    }
    // At equal times starts sort before ends, so that touching cuts keep the depth above zero: (0,
    // 2) and (2, 4) compared with (0, 4) show no difference at 2.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return std::make_tuple(a.time, -a.delta) < std::make_tuple(b.time, -b.delta);
    });

    CutList diff;
    // Depths rather than flags, so overlapping cuts within one list count as covered until the
    // last of them has ended.
    int old_depth = 0;
    int new_depth = 0;
    std::optional<double> diff_start;
    for (const auto& ev : events) {
        const bool was_different = (old_depth > 0) != (new_depth > 0);
        (ev.is_old ? old_depth : new_depth) += ev.delta;
        const bool is_different = (old_depth > 0) != (new_depth > 0);
        if (is_different && !was_different) {
            diff_start = ev.time;
        } else if (was_different && !is_different && diff_start) {
            // Two events at the same time can open and close a difference at once, as when both
            // lists have a cut starting at 1. Such an empty span is dropped.
            if (ev.time > *diff_start) diff.emplace_back(*diff_start, ev.time);
            diff_start.reset();
        }
    }
    return diff;
}

namespace {

// Cut status of one span against the cut at `pointer`, which is the first cut ending after t0.
bool covered_by(double t0, double t1, const CutList& cuts, std::size_t pointer, double threshold) {
    // Given the cut the pointer stands for, a start at or after t1 means the span lies in a gap
    // between cuts.
    if (pointer >= cuts.size() || cuts[pointer].first >= t1) return false;
    // The overlap with this one cut is what decides. For the span 1.0 to 2.0 and a cut from 1.4 to
    // 3.0 it is 0.6, which covers the span at a threshold of 0.5 but not at 0.7.
    const double overlap = std::min(t1, cuts[pointer].second) - std::max(t0, cuts[pointer].first);
    return overlap >= (t1 - t0) * threshold;
}

}  // namespace

// The binary search needs the cuts ordered by their end. A span without length counts as uncut,
// since no share of it can be measured.
bool is_range_mostly_cut(double t0, double t1, const CutList& cuts, double threshold) {
    if (t1 - t0 <= 0 || cuts.empty()) return false;
    const auto lo = first_not(0, static_cast<int>(cuts.size()), [&](int i) { return cuts[i].second <= t0; });
    return covered_by(t0, t1, cuts, static_cast<std::size_t>(lo), threshold);
}

// Entries that are not a pair of values convertible to numbers are left out without an error. The
// pairs keep the order they came in and are neither sorted nor merged here.
CutList normalize_cut_list(const QVariantList& cuts) {
    CutList out;
    for (const QVariant& entry : cuts) {
        const auto type = entry.metaType().id();
        if (type != QMetaType::QVariantList && type != QMetaType::QStringList) continue;
        const QVariantList pair = entry.toList();
        if (pair.size() != 2) continue;
        bool ok_start = false;
        bool ok_end = false;
        const double start = pair[0].toDouble(&ok_start);
        const double end = pair[1].toDouble(&ok_end);
        if (ok_start && ok_end) out.emplace_back(start, end);
    }
    return out;
}

TranscriptDocumentManager::TranscriptDocumentManager(QObject* parent) : QObject(parent) {
    _styling_timer = new QTimer(this);
    _styling_timer->setInterval(STYLING_INTERVAL_MS);
    // Single-shot, and started by schedule_styling when a request comes in, so the timer does not
    // run while there is nothing to style.
    _styling_timer->setSingleShot(true);
    connect(_styling_timer, &QTimer::timeout, this, &TranscriptDocumentManager::apply_pending_styling);
}

void TranscriptDocumentManager::set_document(QQuickTextDocument* quick_doc) {
    _quick_doc = quick_doc;
    if (!quick_doc) return;
    QTextDocument* doc = quick_doc->textDocument();
    // Ranges and rendered ids describe the document they were written into: a different document
    // starts from nothing and is rendered whole (the cut list stays, it belongs to the project).
    const bool switched = _attached_once && doc != _doc.data();
    _doc = doc;
    _cursor = doc ? QTextCursor(doc) : QTextCursor();
    _attached_once = true;
    if (switched) {
        // reset_bookkeeping empties the cut list along with everything else, so the list is copied
        // out first and put back afterwards.
        const CutList cuts = _current_cuts;
        reset_bookkeeping();
        _current_cuts = cuts;
        emit content_cleared();
    }
    emit document_ready();
}

// Returns everything that describes the drawn text to its initial state. Positions, entry indices
// and pending requests all refer to text that is gone, so they have to go together; a leftover
// index in _styled_ranges would make a new entry pass for styled. The timer is stopped so that no
// pass runs for the dropped requests.
void TranscriptDocumentManager::reset_bookkeeping() {
    _rendered_segments.clear();
    _prev_word_end_time.reset();
    _last_segment_start.reset();
    _trailing_pause_drawn = false;
    _word_ranges.clear();
    _current_cuts.clear();
    _visible_start_char = 0;
    _visible_end_char = 0;
    _visible_start_idx = -1;
    _visible_end_idx = -1;
    _styled_ranges.clear();
    _search_matches.clear();
    _current_match_index = -1;
    _highlighted_match_indices.clear();
    _styling_timer->stop();
    _pending_visible_range.reset();
    _pending_cuts.reset();
    _pending_search.reset();
}

// Empties the document and also lets go of it, so a new set_document call is needed before
// anything can be drawn. clear_content differs in that it stays attached, with a fresh cursor.
void TranscriptDocumentManager::clear() {
    if (_doc) _doc->clear();
    _quick_doc = nullptr;
    _doc = nullptr;
    _cursor = QTextCursor();
    reset_bookkeeping();
    emit document_cleared();
}

void TranscriptDocumentManager::clear_content() {
    if (_doc) {
        _doc->clear();
        _cursor = QTextCursor(_doc.data());
    }
    reset_bookkeeping();
    emit content_cleared();
}

// Turns one segment into HTML and ranges without touching the document or the members. Offsets in
// the result start at 0 for this segment, and the callers shift them. The end time of the last
// speech goes in by value and comes back updated in the result, which lets a batch chain several
// segments before anything is inserted.
TranscriptDocumentManager::SegmentBuild TranscriptDocumentManager::build_segment_html(
    const SegmentRecord& segment, int segment_id, bool has_prior_content,
    std::optional<double> prev_word_end_time) const {
    SegmentBuild result;
    HtmlBuilder b;
    const double seg_start = number_or(segment, segment_keys::START, 0.0);
    const double seg_end = number_or(segment, segment_keys::END, seg_start);
    const auto words_it = segment.find(segment_keys::WORDS);
    // The text of the segment is a fallback, drawn as a single entry when the word list is missing
    // or empty.
    const bool has_words = words_it != segment.end() && words_it->is_array() && !words_it->empty();
    const auto text_it = segment.find(segment_keys::TEXT);
    const QString text = text_it != segment.end() ? normalize_whitespace(text_of(*text_it)) : QString();
    const auto turn_it = segment.find(segment_keys::HAS_SPEAKER_TURN_BEFORE);
    const bool turn_before = turn_it != segment.end() && turn_it->is_boolean() && turn_it->get<bool>();
    const bool should_render_speaker_turn = _show_speaker_turns && turn_before;
    bool speaker_turn_rendered = false;
    std::optional<int> dash_start;

    // A later call replaces the earlier one, so a segment yields at most one time stamp.
    auto stamp = [&](double time, int offset) {
        result.pending_timestamp_time = time;
        result.pending_timestamp_offset = offset;
    };
    // After earlier speech: a pause marker for a gap of 0.5 s or more (stamped from 4.0 s), else a
    // no-break space when something precedes.
    auto pause_or_separator = [&](double start, bool prior) {
        // Dereferences prev_word_end_time without a check; both callers test it first.
        const double gap = start - *prev_word_end_time;
        if (gap >= PAUSE_THRESHOLD_MIN) {
            if (b.render_pause(gap, *prev_word_end_time, start, prior)) stamp(start, b.offset);
        } else if (prior) {
            b.append_separator(NBSP);
        }
    };
    // Called before every word but draws at most once, so the dash stands before the first word
    // that has text, after any pause marker.
    auto speaker_turn = [&] {
        if (!should_render_speaker_turn || speaker_turn_rendered) return;
        dash_start = b.render_speaker_turn(has_prior_content || b.offset > 0);
        speaker_turn_rendered = true;
    };
    auto append_range = [&](const QString& piece, double t0, double t1) {
        // The first entry after a dash begins at the dash, so cutting that word strikes the dash
        // out too. With the dash at offset 10 and the word "Yes", the range is 10 to 15: two
        // positions for the dash and its no-break space, three for the word.
        const int start = dash_start.value_or(b.offset);
        dash_start.reset();
        b.append_text(piece);
        b.ranges.push_back({start, b.offset, t0, t1, segment_id, false});
    };

    if (has_words) {
        for (const Json& word : *words_it) {
            if (!word.is_object()) continue;
            const auto w_it = word.find(word_keys::WORD);
            const QString raw_word = w_it != word.end() ? normalize_whitespace(text_of(*w_it)) : QString();
            if (raw_word.isEmpty()) continue;
            // A word without times of its own takes those of the segment, which keeps it clickable
            // by time and open to cuts.
            const double w_start = number_or(word, word_keys::START, seg_start);
            const double w_end = number_or(word, word_keys::END, seg_end);
            const bool current_has_prior = has_prior_content || b.offset > 0;
            if (prev_word_end_time) {
                pause_or_separator(w_start, current_has_prior);
            } else if (!has_prior_content && b.offset == 0) {
                // The first word of the transcript is measured from time 0: a start at 0.8 s draws
                // a 0.8 s pause before it. The word is stamped whether or not a pause was drawn.
                if (w_start >= PAUSE_THRESHOLD_MIN) b.render_pause(w_start, 0.0, w_start, false);
                stamp(w_start, b.offset);
            } else if (current_has_prior) {
                b.append_separator(NBSP);
            }
            speaker_turn();
            append_range(raw_word, w_start, w_end);
            // The latest end heard so far: a word that ends before an earlier one (records that
            // overlap in time) opens no pause.
            prev_word_end_time = prev_word_end_time ? std::max(*prev_word_end_time, w_end) : w_end;
        }
    } else if (!text.isEmpty()) {
        if (prev_word_end_time) {
            pause_or_separator(seg_start, has_prior_content);
        } else if (!has_prior_content && seg_start >= PAUSE_THRESHOLD_MIN) {
            const bool show = b.render_pause(seg_start, 0.0, seg_start, false);
            stamp(show ? seg_start : 0.0, b.offset);
        } else if (!has_prior_content) {
            stamp(seg_start, b.offset);
        } else {
            b.append_separator(NBSP);
        }
        speaker_turn();
        append_range(text, seg_start, seg_end);
        prev_word_end_time = prev_word_end_time ? std::max(*prev_word_end_time, seg_end) : seg_end;
    }

    result.html_parts = std::move(b.parts);
    result.word_ranges = std::move(b.ranges);
    result.prev_word_end_time = prev_word_end_time;
    result.length = b.offset;
    return result;
}

// Appends the HTML and returns through doc_start_pos where it begins, which is what callers add to
// their offsets. Splitting at the break tag cannot hit spoken text, because escape_html has turned
// any "<" in it into "&lt;". For "a<br/>b" the loop inserts "a", a paragraph break and "b", three
// positions in all.
void TranscriptDocumentManager::insert_at_end(const QString& html, int expected_length, int& doc_start_pos) {
    // Styling moves the same cursor around, so its position has to be set to the end before every
    // insertion.
    _cursor.movePosition(QTextCursor::End);
    doc_start_pos = _cursor.position();
#ifndef NDEBUG
    const int before = _doc->characterCount();
#endif
    // Each line break of the HTML becomes a paragraph break with the current paragraph's format,
    // which draws the same and takes the same one position; the view then lays out and repaints
    // only the paragraphs whose formats a styling pass changes, where one paragraph holding the
    // whole transcript would be laid out again in full for every cut edit.
    // One edit block: the view takes in the whole insertion as one change.
    const QTextBlockFormat paragraph = _cursor.blockFormat();
    _cursor.beginEditBlock();
    qsizetype from = 0;
    while (true) {
        const qsizetype at = html.indexOf(BR, from);
        const QStringView line = QStringView(html).mid(from, (at < 0 ? html.size() : at) - from);
        if (!line.isEmpty()) _cursor.insertHtml(line.toString());
        if (at < 0) break;
        // The empty character format keeps a strike-out or highlight at the end of the old text
        // from carrying over into the new paragraph.
        _cursor.insertBlock(paragraph, QTextCharFormat());
        from = at + BR.size();
    }
    _cursor.endEditBlock();
#ifndef NDEBUG
    const int inserted = _doc->characterCount() - before;
    if (inserted != expected_length)
        logger.warning("Inserted %d document positions where %d were counted", inserted, expected_length);
#else
    (void)expected_length;
#endif
}

// Draws many segments with a single insertion. Offsets are shifted twice: from segment to batch by
// running_offset, then from batch to document by doc_start_pos, which is known only after the
// insertion. If the first segment takes 20 positions, a word at 3 in the second is at 23 in the
// batch, and at 123 when the document ended at 100.
void TranscriptDocumentManager::render_segments_batch(std::span<const SegmentRecord> segments) {
    if (!has_document() || _cursor.isNull() || segments.empty()) return;
    std::optional<double> prev_end_time = _prev_word_end_time;
    bool has_prior = !_rendered_segments.empty();
    int running_offset = 0;
    QStringList all_html;
    std::vector<WordRange> all_ranges;
    struct SegmentData {
        int id;
        int char_start;
        std::size_t first_range;
        std::size_t range_count;
    };
    std::vector<SegmentData> segment_data;
    std::vector<std::pair<double, int>> timestamps;

    for (const SegmentRecord& segment : segments) {
        const auto segment_id = segment_id_of(segment);
        // Since ids are added to the set inside the loop, this also catches an id that occurs
        // twice in one batch.
        if (!segment_id || _rendered_segments.count(*segment_id)) continue;
        const int seg_char_start = running_offset;
        SegmentBuild built = build_segment_html(segment, *segment_id, has_prior, prev_end_time);
        prev_end_time = built.prev_word_end_time;
        if (built.pending_timestamp_time)
            timestamps.emplace_back(*built.pending_timestamp_time, running_offset + built.pending_timestamp_offset);
        const std::size_t first_range = all_ranges.size();
        for (WordRange r : built.word_ranges) {
            r.start += running_offset;
            r.end += running_offset;
            all_ranges.push_back(r);
        }
        all_html += built.html_parts;
        running_offset += built.length;
        segment_data.push_back({*segment_id, seg_char_start, first_range, built.word_ranges.size()});
        _rendered_segments.insert(*segment_id);
        note_segment_start(segment);
        has_prior = true;
    }
    if (all_html.isEmpty()) return;

    int doc_start_pos = 0;
    insert_at_end(all_html.join(QString()), running_offset, doc_start_pos);
    for (WordRange& r : all_ranges) {
        r.start += doc_start_pos;
        r.end += doc_start_pos;
    }
    // New entries are appended at the end, so the indices already held in _styled_ranges stay
    // valid. This and the time below are stored before the signals go out, so that a receiver that
    // asks back finds the new words.
    _word_ranges.insert(_word_ranges.end(), all_ranges.begin(), all_ranges.end());
    _prev_word_end_time = prev_end_time;
    for (const auto& data : segment_data) {
        QVariantList ranges;
        for (std::size_t i = 0; i < data.range_count; ++i) ranges << all_ranges[data.first_range + i].to_variant();
        emit segment_rendered(data.id, doc_start_pos + data.char_start, ranges);
    }
    for (const auto& [time, position] : timestamps) emit timestamp_added(time, doc_start_pos + position);
}

// The same steps as the batch for one segment, with one insertion and one shift. The entries are
// again complete before the signals are emitted.
void TranscriptDocumentManager::render_segment(const SegmentRecord& segment) {
    if (!has_document() || _cursor.isNull()) return;
    const auto segment_id = segment_id_of(segment);
    if (!segment_id || _rendered_segments.count(*segment_id)) return;
    SegmentBuild built = build_segment_html(segment, *segment_id, !_rendered_segments.empty(), _prev_word_end_time);
    _prev_word_end_time = built.prev_word_end_time;
    int doc_start_pos = 0;
    insert_at_end(built.html_parts.join(QString()), built.length, doc_start_pos);
    QVariantList ranges;
    for (WordRange r : built.word_ranges) {
        r.start += doc_start_pos;
        r.end += doc_start_pos;
        _word_ranges.push_back(r);
        ranges << r.to_variant();
    }
    _rendered_segments.insert(*segment_id);
    note_segment_start(segment);
    emit segment_rendered(*segment_id, doc_start_pos, ranges);
    if (built.pending_timestamp_time)
        emit timestamp_added(*built.pending_timestamp_time, doc_start_pos + built.pending_timestamp_offset);
}

void TranscriptDocumentManager::render_trailing_pause(double media_duration) {
    if (!has_document() || _cursor.isNull() || !_prev_word_end_time) return;
    const double gap = media_duration - *_prev_word_end_time;
    if (gap < PAUSE_THRESHOLD_MIN) return;
    HtmlBuilder b;
    if (gap > PAUSE_THRESHOLD_VERY_LONG) {
        b.append_separator(BR);
        b.append_separator(BR);
    } else if (gap > PAUSE_THRESHOLD_LONG) {
        b.append_separator(BR);
    } else {
        b.append_separator(NBSP);
    }
    const int start = b.offset;
    b.append_text(PAUSE_GLYPH + format_pause_short(gap));
    int doc_start_pos = 0;
    insert_at_end(b.parts.join(QString()), b.offset, doc_start_pos);
    const WordRange range{
        start + doc_start_pos, b.offset + doc_start_pos, *_prev_word_end_time, media_duration, std::nullopt, true};
    _word_ranges.push_back(range);
    // The pause now counts as the last thing heard, so a second call with the same duration finds
    // a gap of 0 and draws nothing.
    _prev_word_end_time = media_duration;
    _trailing_pause_drawn = true;
    // The pause belongs to no segment, so it is reported under id 0, and its range carries a null
    // segment id.
    emit segment_rendered(0, doc_start_pos, QVariantList{range.to_variant()});
}

void TranscriptDocumentManager::note_segment_start(const SegmentRecord& segment) {
    const double start = number_or(segment, segment_keys::START, 0.0);
    // The maximum is kept, not the latest value: after starts of 2, 7 and 5 it is still 7.
    _last_segment_start = _last_segment_start ? std::max(*_last_segment_start, start) : start;
}

// Tells whether a segment can be added at the end without breaking the time order that the
// searches over _word_ranges need. An equal start is accepted. Once the trailing pause is drawn
// the answer is false, since that marker has to remain the last entry.
bool TranscriptDocumentManager::appends_in_time_order(const SegmentRecord& segment) const {
    if (_trailing_pause_drawn) return false;
    return !_last_segment_start || number_or(segment, segment_keys::START, 0.0) >= *_last_segment_start;
}

// Reads the pauses from the drawn entries, so the result covers what has been rendered so far. A
// pause of exactly PAUSE_THRESHOLD_LONG counts as long, and an unknown type gives an empty list.
CutList TranscriptDocumentManager::get_pauses(const QString& pause_type) const {
    CutList pauses;
    for (const WordRange& r : _word_ranges) {
        if (!r.is_pause) continue;
        const double duration = r.t1 - r.t0;
        if (pause_type == PAUSES_ALL || (pause_type == PAUSES_LONG && duration >= PAUSE_THRESHOLD_LONG) ||
            (pause_type == PAUSES_SHORT && duration < PAUSE_THRESHOLD_LONG))
            pauses.emplace_back(r.t0, r.t1);
    }
    return pauses;
}

namespace {

// The entries with end(e) > from and start(e) < to, by two binary searches over entries ordered by
// both keys; (-1, -1) when there is none.
template <typename T, typename Start, typename End>
IndexPair find_overlapping(const std::vector<WordRange>& ranges, T from, T to, Start start, End end) {
    // Both ends are exclusive. For the character ranges 0-5, 6-10 and 11-15, a query from 5 to 11
    // skips the first (its end 5 is not above 5) and stops before the third (its start 11 is not
    // below 11), giving (1, 1).
    const int n = static_cast<int>(ranges.size());
    if (n == 0) return {-1, -1};
    const int lo = first_not(0, n, [&](int i) { return end(ranges[i]) <= from; });
    if (lo == n || start(ranges[lo]) >= to) return {-1, -1};
    const int hi = first_not(lo, n, [&](int i) { return start(ranges[i]) < to; });
    return {lo, hi - 1};
}

}  // namespace

IndexPair TranscriptDocumentManager::find_words_in_char_range(int start_char, int end_char) const {
    return find_overlapping(
        _word_ranges, start_char, end_char, [](const WordRange& r) { return r.start; },
        [](const WordRange& r) { return r.end; });
}

IndexPair TranscriptDocumentManager::find_words_in_time_range(double t0, double t1) const {
    return find_overlapping(
        _word_ranges, t0, t1, [](const WordRange& r) { return r.t0; }, [](const WordRange& r) { return r.t1; });
}

// One status per entry, in order. The pointer into the cuts moves forward and does not return, so
// one walk serves the whole range; this relies on cuts ordered by end and on entry times that do
// not go back.
std::vector<bool> TranscriptDocumentManager::compute_cut_status_for_range(int start_idx, int end_idx,
                                                                          const CutList& cuts, double threshold) const {
    std::vector<bool> statuses;
    if (start_idx < 0 || end_idx < start_idx) return statuses;
    statuses.reserve(static_cast<std::size_t>(end_idx - start_idx + 1));
    std::size_t pointer = 0;
    for (int i = start_idx; i <= end_idx; ++i) {
        const double t0 = _word_ranges[i].t0;
        const double t1 = _word_ranges[i].t1;
        if (t1 - t0 <= 0) {
            // An entry without length still needs a status, because callers match the results to
            // entries by position.
            statuses.push_back(false);
            continue;
        }
        while (pointer < cuts.size() && cuts[pointer].second <= t0) ++pointer;
        statuses.push_back(covered_by(t0, t1, cuts, pointer, threshold));
    }
    return statuses;
}

// Styles the entries in view that are not yet marked as current, grouped into unbroken runs. With
// 3 to 8 in view and 5 already styled, the runs are 3-4 and 6-8.
void TranscriptDocumentManager::style_newly_visible_words() {
    if (_visible_start_idx < 0 || !can_style()) return;
    int i = _visible_start_idx;
    while (i <= _visible_end_idx) {
        if (_styled_ranges.count(i)) {
            ++i;
            continue;
        }
        const int run_start = i;
        while (i + 1 <= _visible_end_idx && !_styled_ranges.count(i + 1)) ++i;
        style_word_range_batched(run_start, i);
        for (int k = run_start; k <= i; ++k) _styled_ranges.insert(k);
        ++i;
    }
}

// Splits the entries into stretches of equal cut status and formats each with one call. A stretch
// reaches from the start of its first entry to the end of its last, so the separators inside it
// are styled too and a strike-out runs through between words.
void TranscriptDocumentManager::style_word_range_batched(int start_idx, int end_idx) {
    if (start_idx < 0 || end_idx < start_idx || !can_style()) return;
    const auto statuses = compute_cut_status_for_range(start_idx, end_idx, _current_cuts);
    if (statuses.empty()) return;
    _restyled_entry_count += end_idx - start_idx + 1;
    std::size_t run_start = 0;
    // k goes one past the last status so that the final run is closed as well. For uncut, uncut,
    // cut the runs end at k = 2 and k = 3.
    for (std::size_t k = 1; k <= statuses.size(); ++k) {
        if (k < statuses.size() && statuses[k] == statuses[run_start]) continue;
        style_run(_word_ranges[start_idx + static_cast<int>(run_start)].start,
                  _word_ranges[start_idx + static_cast<int>(k) - 1].end, statuses[run_start]);
        run_start = k;
    }
}

void TranscriptDocumentManager::style_run(int start_pos, int end_pos, bool cut) {
    if (cut) {
        // Only strike-out and colour are merged in, so a search background under the run stays.
        QTextCharFormat format;
        format.setFontStrikeOut(true);
        format.setForeground(_cut_text_color);
        _cursor.setPosition(start_pos);
        _cursor.setPosition(end_pos, QTextCursor::KeepAnchor);
        _cursor.mergeCharFormat(format);
        return;
    }
    // Uncut: take strike-out and colour off every piece of uniform format in the run, keeping the
    // rest of its format (a search background among it), so the view's own text colour shows.
    struct Piece {
        int start;
        int end;
        QTextCharFormat format;
    };
    // The pieces are collected before any is changed, because setting a format can split or join
    // the fragments the loop is walking over.
    std::vector<Piece> pieces;
    for (QTextBlock block = _doc->findBlock(start_pos); block.isValid() && block.position() < end_pos;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // The fragment is clipped to the run, since it may extend beyond it on either side.
            const int a = std::max(start_pos, fragment.position());
            const int e = std::min(end_pos, fragment.position() + fragment.length());
            if (a >= e) continue;
            QTextCharFormat format = fragment.charFormat();
            // A piece with neither property already looks uncut, and leaving it alone spares the
            // layout a change.
            if (!format.hasProperty(QTextFormat::FontStrikeOut) && !format.hasProperty(QTextFormat::ForegroundBrush))
                continue;
            format.clearProperty(QTextFormat::FontStrikeOut);
            format.clearForeground();
            pieces.push_back({a, e, format});
        }
    }
    for (const Piece& piece : pieces) {
        _cursor.setPosition(piece.start);
        _cursor.setPosition(piece.end, QTextCursor::KeepAnchor);
        // Sets the format instead of merging it, because a merge can add or change properties but
        // cannot remove them.
        _cursor.setCharFormat(piece.format);
    }
}

// Takes effect with the next styling pass. Until then a newer list replaces this one, so quick
// successive edits cost one pass.
void TranscriptDocumentManager::update_cut_styling(const CutList& cuts) {
    _pending_cuts = cuts;
    schedule_styling();
}

// Restyles just the entries that overlap a changed span. With entries in view, those outside it
// merely lose their styled mark and are redone when they scroll in; with none in view, all
// affected entries are styled right here.
void TranscriptDocumentManager::apply_cut_styling(const CutList& cuts) {
    if (!can_style()) return;
    const CutList affected = compute_cut_diff(_current_cuts, cuts);
    // Stored before any styling, because style_word_range_batched reads the cuts from this member.
    _current_cuts = cuts;
    if (affected.empty()) return;
    std::vector<IndexPair> affected_runs;
    for (const auto& [t0, t1] : affected) {
        const auto [start, end] = find_words_in_time_range(t0, t1);
        if (start < 0) continue;
        for (int i = start; i <= end; ++i) _styled_ranges.erase(i);
        affected_runs.emplace_back(start, end);
    }
    if (_visible_start_idx >= 0) {
        style_newly_visible_words();
        return;
    }
    for (const auto& [start, end] : affected_runs) {
        style_word_range_batched(start, end);
        for (int i = start; i <= end; ++i) _styled_ranges.insert(i);
    }
}

void TranscriptDocumentManager::set_search_highlights(const QVariantList& matches, int current_index) {
    std::vector<SearchMatch> parsed;
    parsed.reserve(static_cast<std::size_t>(matches.size()));
    for (const QVariant& entry : matches) {
        const QVariantMap map = entry.toMap();
        SearchMatch m;
        // A missing key leaves the field unset, and highlight_visible_matches then reads it as 0.
        if (auto it = map.find(QStringLiteral("charStart")); it != map.end()) m.char_start = it->toInt();
        if (auto it = map.find(QStringLiteral("charEnd")); it != map.end()) m.char_end = it->toInt();
        parsed.push_back(m);
    }
    set_search_highlights(std::move(parsed), current_index);
}

void TranscriptDocumentManager::set_search_highlights(std::vector<SearchMatch> matches, int current_index) {
    _pending_search.emplace(std::move(matches), current_index);
    schedule_styling();
}

// A new match list clears the background of the whole document and starts over. If just the
// current index moved, the background stays and two matches are drawn again.
void TranscriptDocumentManager::apply_search_highlights(const std::vector<SearchMatch>& matches, int current_index) {
    if (!can_style()) return;
    if (matches != _search_matches) {
        QTextCharFormat clearing;
        // An explicit empty brush is merged in because merging cannot remove a property.
        // Strike-out and text colour are not set here and so remain.
        clearing.setBackground(QBrush(Qt::NoBrush));
        _cursor.movePosition(QTextCursor::Start);
        _cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        _cursor.mergeCharFormat(clearing);
        _highlighted_match_indices.clear();
    } else if (current_index != _current_match_index) {
        // The match that stops being the current one and the new current one change colour.
        _highlighted_match_indices.erase(_current_match_index);
        _highlighted_match_indices.erase(current_index);
    }
    _search_matches = matches;
    // Has to be set before the call below, which picks the colour of each match by this index.
    _current_match_index = current_index;
    if (!_search_matches.empty()) highlight_visible_matches();
}

// Draws the matches in view that have no highlight yet; the others stay unmarked in
// _highlighted_match_indices and get their turn when the visible range reaches them.
void TranscriptDocumentManager::highlight_visible_matches() {
    if (_search_matches.empty() || !can_style()) return;
    QTextCharFormat highlight;
    highlight.setBackground(SEARCH_HIGHLIGHT_COLOR);
    QTextCharFormat current;
    current.setBackground(SEARCH_CURRENT_COLOR);
    for (int i = 0; i < static_cast<int>(_search_matches.size()); ++i) {
        if (_highlighted_match_indices.count(i)) continue;
        const int char_start = _search_matches[i].char_start.value_or(0);
        const int char_end = _search_matches[i].char_end.value_or(0);
        if (char_end < _visible_start_char || char_start > _visible_end_char) continue;
        _cursor.setPosition(char_start);
        _cursor.setPosition(char_end, QTextCursor::KeepAnchor);
        _cursor.mergeCharFormat(i == _current_match_index ? current : highlight);
        _highlighted_match_indices.insert(i);
    }
}

void TranscriptDocumentManager::set_cut_text_color(const QColor& color) {
    if (!color.isValid() || color == _cut_text_color) return;
    _cut_text_color = color;
    // Every entry is styled again as it comes into view (the part in view at once).
    _styled_ranges.clear();
    // A pass is needed even if the view has not moved, so the present range is queued again. A
    // range already waiting is newer and is kept.
    if (!_pending_visible_range) _pending_visible_range.emplace(_visible_start_char, _visible_end_char);
    schedule_styling();
}

void TranscriptDocumentManager::set_visible_range(int start_char, int end_char) {
    _pending_visible_range.emplace(start_char, end_char);
    schedule_styling();
}

void TranscriptDocumentManager::schedule_styling() {
    // A running timer is not restarted: later requests join the pass already due, so a steady
    // stream of them, as while scrolling, cannot keep postponing it.
    if (!_styling_timer->isActive()) _styling_timer->start();
}

void TranscriptDocumentManager::apply_visible_range(int start_char, int end_char) {
    _visible_start_char = start_char;
    _visible_end_char = end_char;
    // The indices are (-1, -1) when no entry lies in the range; style_newly_visible_words then
    // does nothing, and apply_cut_styling takes its path for an empty view.
    std::tie(_visible_start_idx, _visible_end_idx) = find_words_in_char_range(start_char, end_char);
    style_newly_visible_words();
    highlight_visible_matches();
}

void TranscriptDocumentManager::apply_pending_styling() {
    // Tested before the guard is created, since its destructor emits contentsChanged even if
    // nothing was styled.
    if (!_pending_visible_range && !_pending_cuts && !_pending_search) return;
    StylingPassGuard guard(has_document() ? _doc.data() : nullptr);
    // The visible range goes first because the cut and search steps below use it to decide what to
    // draw now and what to leave for later.
    if (_pending_visible_range) {
        apply_visible_range(_pending_visible_range->first, _pending_visible_range->second);
        _pending_visible_range.reset();
    }
    if (_pending_cuts) {
        apply_cut_styling(*_pending_cuts);
        _pending_cuts.reset();
    }
    if (_pending_search) {
        apply_search_highlights(_pending_search->first, _pending_search->second);
        _pending_search.reset();
    }
}

// Applies waiting requests at once, for callers that cannot wait for the timer. Stopping it first
// avoids a second, empty wake-up.
void TranscriptDocumentManager::flush_pending_styling() {
    _styling_timer->stop();
    apply_pending_styling();
}

}  // namespace vlr::models
