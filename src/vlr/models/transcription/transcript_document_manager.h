// The transcript document: writes finished transcript segments into the transcript view's text
// document as HTML (words separated by no-break spaces, pause markers, speaker-turn dashes) and keeps,
// for every word and pause marker, its span of document positions and of media time. Words inside
// cuts are struck out and greyed and the view's search matches get a background (a stronger one for
// the current match), both only in the part of the document the view shows, through one 30 ms
// styling throttle.
//
//   manager.set_document(textEdit.textDocument);   // emits document_ready
//   manager.render_segments_batch(stored_records);  // one edit for all of them
//   manager.render_segment(record);                 // each newly finished segment
//   manager.render_trailing_pause(duration);
//   manager.set_visible_range(a, b); manager.update_cut_styling(cuts); manager.set_search_highlights(m, i);
//
// Positions are counted while the HTML is built, never read back: one per UTF-16 code unit, one for
// "<br/>" and one for "&nbsp;". Every "<br/>" is written as a paragraph break (which draws as the
// line break would), so a styling pass only lays out again the few paragraphs it touches. White space in texts is collapsed beforehand the
// way the HTML import collapses it, so the counts always match the document. GUI thread only.
#pragma once

#include "vlr/models/transcription/segment_record.h"
#include "vlr/models/transcription/transcription_state_model.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQuickTextDocument>
#include <QString>
#include <QStringList>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QVariantList>

#include <optional>
#include <set>
#include <span>
#include <utility>
#include <vector>

namespace vlr::models {

inline constexpr double PAUSE_THRESHOLD_MIN = 0.5;
inline constexpr double PAUSE_THRESHOLD_LONG = 4.0;
inline constexpr double PAUSE_THRESHOLD_VERY_LONG = 20.0;
inline const QColor CUT_TEXT_COLOR{128, 128, 128};
inline const QColor SEARCH_HIGHLIGHT_COLOR{255, 235, 59, 120};
// The background of the current search match.
inline const QColor SEARCH_CURRENT_COLOR{255, 152, 0, 220};
inline constexpr int STYLING_INTERVAL_MS = 30;

// One word or pause marker of the document. `end` is exclusive.
struct WordRange {
    int start = 0;
    int end = 0;
    double t0 = 0.0;
    double t1 = 0.0;
    std::optional<int> seg_id;  // absent for a pause
    bool is_pause = false;

    QVariantMap to_variant() const;  // "start", "end", "t0", "t1", "segId" (null for a pause), "isPause"
    friend bool operator==(const WordRange&, const WordRange&) = default;
};

// One search match of the view, in document positions; `char_end` is exclusive.
struct SearchMatch {
    std::optional<int> char_start;
    std::optional<int> char_end;
    friend bool operator==(const SearchMatch&, const SearchMatch&) = default;
};

// Two inclusive indices into the word ranges, (-1, -1) when none qualifies.
using IndexPair = std::pair<int, int>;

// HTML escaping of "&", "<", ">" and the double quote, in that order.
QString escape_html(const QString& value);
// "⁦1.5s⁩" or "⁦2m 5.0s⁩" (between left-to-right isolates); negative durations show as zero.
QString format_pause_short(double seconds);
// Runs of white space become one space, as the HTML import reads them.
QString normalize_whitespace(const QString& text);

// Difference of two cut lists as ascending, non-overlapping time ranges covered by exactly one list.
CutList compute_cut_diff(const CutList& old_cuts, const CutList& new_cuts);
// Whether one single cut covers at least `threshold` of [t0, t1]; cuts sorted by time.
bool is_range_mostly_cut(double t0, double t1, const CutList& cuts, double threshold = 0.9);
// The (start, end) pairs of a QML cut list; entries that are not two numbers are skipped.
CutList normalize_cut_list(const QVariantList& cuts);

class TranscriptDocumentManager : public QObject {
    Q_OBJECT

public:
    explicit TranscriptDocumentManager(QObject* parent = nullptr);

    bool has_document() const { return !_doc.isNull(); }
    bool is_segment_rendered(int segment_id) const { return _rendered_segments.count(segment_id) > 0; }
    void clear_content();

    void render_segments_batch(std::span<const SegmentRecord> segments);
    void render_segment(const SegmentRecord& segment);
    void render_trailing_pause(double media_duration);
    // Whether drawing the segment at the end keeps the document in time order: it starts at or
    // after every segment drawn, and the silence after the last sentence is not drawn yet.
    bool appends_in_time_order(const SegmentRecord& segment) const;
    // "all", "long" (4.0 s and longer) or "short"; any other type gives nothing.
    CutList get_pauses(const QString& pause_type = QStringLiteral("all")) const;

    void set_cuts(const CutList& cuts) { _current_cuts = cuts; }
    void update_cut_styling(const CutList& cuts);
    void set_search_highlights(std::vector<SearchMatch> matches, int current_index);
    // Applies pending styling at once (for hosts without a running event loop).
    void flush_pending_styling();

    // Read access for the view's host and for tests.
    const std::vector<WordRange>& word_ranges() const { return _word_ranges; }
    const CutList& current_cuts() const { return _current_cuts; }
    IndexPair visible_indices() const { return {_visible_start_idx, _visible_end_idx}; }
    const std::set<int>& styled_ranges() const { return _styled_ranges; }
    const std::set<int>& highlighted_match_indices() const { return _highlighted_match_indices; }
    int current_match_index() const { return _current_match_index; }
    std::optional<double> prev_word_end_time() const { return _prev_word_end_time; }
    bool styling_pending() const { return _styling_timer->isActive(); }
    // Number of entries restyled by cut styling since construction (each run counts its entries).
    long long restyled_entry_count() const { return _restyled_entry_count; }

    IndexPair find_words_in_char_range(int start_char, int end_char) const;
    IndexPair find_words_in_time_range(double t0, double t1) const;
    std::vector<bool> compute_cut_status_for_range(int start_idx, int end_idx, const CutList& cuts,
                                                   double threshold = 0.9) const;

    // What one segment builds, positions local to its HTML.
    struct SegmentBuild {
        QStringList html_parts;
        std::vector<WordRange> word_ranges;
        std::optional<double> pending_timestamp_time;
        int pending_timestamp_offset = 0;
        std::optional<double> prev_word_end_time;
        int length = 0;  // document positions the HTML occupies
    };
    SegmentBuild build_segment_html(const SegmentRecord& segment, int segment_id, bool has_prior_content,
                                    std::optional<double> prev_word_end_time) const;

public slots:
    void set_document(QQuickTextDocument* quick_doc);
    void clear();
    void set_show_speaker_turns(bool enabled) { _show_speaker_turns = enabled; }
    // The colour of cut words and pauses (CUT_TEXT_COLOR until set): the view gives the theme's
    // muted text colour, which reads on its background. What is drawn cut is drawn again in it.
    void set_cut_text_color(const QColor& color);
    void set_visible_range(int start_char, int end_char);
    void update_cut_styling(const QVariantList& cuts) { update_cut_styling(normalize_cut_list(cuts)); }
    void set_search_highlights(const QVariantList& matches, int current_index);

signals:
    void segment_rendered(int segment_id, int position, const QVariantList& ranges);
    void timestamp_added(double time, int position);
    void document_cleared();
    void content_cleared();
    void document_ready();

private:
    void reset_bookkeeping();
    void note_segment_start(const SegmentRecord& segment);
    void insert_at_end(const QString& html, int expected_length, int& doc_start_pos);
    bool can_style() const { return has_document() && !_cursor.isNull(); }
    void schedule_styling();
    void apply_pending_styling();
    void apply_visible_range(int start_char, int end_char);
    void style_newly_visible_words();
    void style_word_range_batched(int start_idx, int end_idx);
    void style_run(int start_pos, int end_pos, bool cut);
    void apply_cut_styling(const CutList& cuts);
    void apply_search_highlights(const std::vector<SearchMatch>& matches, int current_index);
    void highlight_visible_matches();

    QPointer<QQuickTextDocument> _quick_doc;
    QPointer<QTextDocument> _doc;
    QTextCursor _cursor;
    std::set<int> _rendered_segments;
    std::optional<double> _prev_word_end_time;
    std::optional<double> _last_segment_start;
    bool _trailing_pause_drawn = false;
    std::vector<WordRange> _word_ranges;
    CutList _current_cuts;
    bool _show_speaker_turns = true;
    QColor _cut_text_color = CUT_TEXT_COLOR;
    int _visible_start_char = 0;
    int _visible_end_char = 0;
    int _visible_start_idx = -1;
    int _visible_end_idx = -1;
    std::set<int> _styled_ranges;
    std::vector<SearchMatch> _search_matches;
    int _current_match_index = -1;
    std::set<int> _highlighted_match_indices;
    QTimer* _styling_timer = nullptr;
    std::optional<std::pair<int, int>> _pending_visible_range;
    std::optional<CutList> _pending_cuts;
    std::optional<std::pair<std::vector<SearchMatch>, int>> _pending_search;
    long long _restyled_entry_count = 0;
    bool _attached_once = false;
};

}  // namespace vlr::models
