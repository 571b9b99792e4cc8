/*
 * Drives the transcript document manager against a real text document and checks what ends up in
 * it: the text, the character range counted for words and pauses, the signals sent, and the cut
 * and search formatting. The styling tests render first, because cuts are given in seconds and can
 * only be drawn through the ranges that rendering leaves. Styling requests just mark work as
 * pending; flush_pending_styling or the throttle timer applies them in one pass, so the tests
 * flush before they look at formats. Expected positions are counted by hand and depend on the
 * exact separators and pause labels.
 */
#include "vlr/models/transcription/transcript_document_manager.h"

#include <gtest/gtest.h>

#include "transcript_view.h"

#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTextBlock>
#include <QTextCharFormat>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vlr::models {
namespace {

// U+2066 and U+2069 open and close a left-to-right isolate, which keeps a label such as 0.9s in
// order inside right-to-left text. They are invisible but take a position each, so they shift the
// ranges behind them.
const QString ISO = QStringLiteral("\u2066");
const QString PDI = QStringLiteral("\u2069");
// A line break of the transcript is a paragraph break of the document.
const QString BREAK = QStringLiteral("\u2029");
const QString NB = QStringLiteral("\u00A0");
// Four characters surround the seconds: the pause sign, a no-break space and the two isolate
// marks. The label for 0.9s is therefore 4 + 4 = 8 positions long and the one for 25.0s is 9.
QString label(const char* seconds) { return QStringLiteral("\u23F8") + NB + ISO + seconds + PDI; }

Json word(const std::string& w, double s, double e) { return Json{{"word", w}, {"start", s}, {"end", e}}; }

// The text is drawn only when the words array is empty. An array holding one empty word still
// takes precedence, as the segment with the text "ignored" shows further down.
Json seg(int id, double start, double end, Json words, const std::string& text = "", bool turn = false) {
    Json r = Json::object();
    r["id"] = id;
    r["start"] = start;
    r["end"] = end;
    r["text"] = text;
    r["words"] = std::move(words);
    r["hasSpeakerTurnBefore"] = turn;
    return r;
}

using vlr::test::TranscriptView;

struct Recorded {
    struct Rendered {
        int id;
        int position;
        QVariantList ranges;
    };
    std::vector<Rendered> rendered;
    std::vector<std::pair<double, int>> stamps;
    std::vector<std::string> order;
    int contents_changed = 0;

    // The handlers capture this and have no context object that would disconnect them, so a
    // Recorded must neither move nor be destroyed while the manager can still emit. Attach it
    // before rendering, as earlier signals are not replayed.
    void attach(TranscriptDocumentManager& m) {
        QObject::connect(&m, &TranscriptDocumentManager::segment_rendered,
                         [this](int id, int pos, const QVariantList& r) {
                             rendered.push_back({id, pos, r});
                             order.push_back("segment");
                         });
        QObject::connect(&m, &TranscriptDocumentManager::timestamp_added, [this](double t, int pos) {
            stamps.emplace_back(t, pos);
            order.push_back("stamp");
        });
    }
};

// Ends are exclusive. Hello is 0 to 5, a no-break space takes 5, world is 6 to 11, another space
// takes 11 and the 8-position label is 12 to 20. Two breaks take 20 and 21, so the dash opens the
// range of Yes at 22. Pauses carry no segment id.
std::vector<WordRange> worked_example_ranges() {
    return {{0, 5, 0.2, 0.6, 1, false},
            {6, 11, 0.7, 1.1, 1, false},
            {12, 20, 1.1, 2.0, std::nullopt, true},
            {22, 27, 2.0, 2.3, 2, false},
            {28, 36, 2.3, 8.0, std::nullopt, true},
            {37, 45, 8.0, 9.0, 3, false}};
}

std::vector<SegmentRecord> worked_example() {
    return {seg(1, 0.2, 1.1, Json::array({word("Hello", 0.2, 0.6), word("world", 0.7, 1.1)})),
            seg(2, 2.0, 2.3, Json::array({word("Yes", 2.0, 2.3)}), "", true),
            seg(3, 8.0, 9.0, Json::array(), "Go & see")};
}

TEST(TranscriptDocumentManager, BatchRendersMarkersDashesAndPositions) {
    TranscriptView view;
    TranscriptDocumentManager m;
    Recorded rec;
    rec.attach(m);
    int ready = 0;
    QObject::connect(&m, &TranscriptDocumentManager::document_ready, [&] { ++ready; });
    EXPECT_FALSE(m.has_document());
    m.set_document(view.quick_doc);
    EXPECT_EQ(ready, 1);
    const auto segments = worked_example();
    m.render_segments_batch(segments);

    EXPECT_EQ(view.raw(), QStringLiteral("Hello") + NB + "world" + NB + label("0.9s") + BREAK + BREAK + "-" + NB +
                              "Yes" + BREAK + label("5.7s") + BREAK + "Go & see");
    EXPECT_EQ(m.word_ranges(), worked_example_ranges());
    ASSERT_EQ(rec.rendered.size(), 3u);
    EXPECT_EQ(rec.rendered[0].id, 1);
    EXPECT_EQ(rec.rendered[0].position, 0);
    // A segment's position is where its insertion begins, separator and pause label included: 11
    // is the end of world, while the pause range starts at 12 and the word's at 22.
    EXPECT_EQ(rec.rendered[1].position, 11);
    EXPECT_EQ(rec.rendered[2].position, 27);
    EXPECT_EQ(rec.rendered[1].ranges.size(), 2);
    const QVariantMap pause = rec.rendered[1].ranges[0].toMap();
    EXPECT_EQ(pause["start"].toInt(), 12);
    EXPECT_TRUE(pause["segId"].isNull());
    EXPECT_TRUE(pause["isPause"].toBool());
    EXPECT_EQ(rec.rendered[1].ranges[1].toMap()["segId"].toInt(), 2);
    // The 0.9 s pause earns Yes no stamp. The first word and the text after the 5.7 s pause get
    // one, placed at the text itself and not at the label before it.
    EXPECT_EQ(rec.stamps, (std::vector<std::pair<double, int>>{{0.2, 0}, {8.0, 37}}));
    EXPECT_EQ(rec.order, (std::vector<std::string>{"segment", "segment", "segment", "stamp", "stamp"}));
    // Segment 3 has no words, so its own end time takes the place of a last word's end.
    EXPECT_EQ(m.prev_word_end_time(), 9.0);

    // Already rendered ids are skipped; pauses by kind.
    m.render_segments_batch(segments);
    EXPECT_EQ(rec.rendered.size(), 3u);
    // 0.9 s counts as short and 5.7 s as long. Without a kind both come back in time order, and an
    // unknown kind gives an empty list, not an error.
    EXPECT_EQ(m.get_pauses(), (CutList{{1.1, 2.0}, {2.3, 8.0}}));
    EXPECT_EQ(m.get_pauses("long"), (CutList{{2.3, 8.0}}));
    EXPECT_EQ(m.get_pauses("short"), (CutList{{1.1, 2.0}}));
    EXPECT_TRUE(m.get_pauses("medium").empty());
}

TEST(TranscriptDocumentManager, LineBreaksArePaintedAsTheHtmlLineBreaksWouldBe) {
    // Each line of the transcript is a paragraph of its own (so a restyle lays out only the lines
    // it touches); drawn at a width that wraps the long line, the page is pixel for pixel the one
    // the same HTML inserted as it is, with its line breaks inside one paragraph, gives.
    std::vector<SegmentRecord> segments = worked_example();
    Json many = Json::array();
    // Words of 0.2 s with gaps of 0.1 s stay below the 0.5 s that draws a pause label, so the
    // forty form one long line that has to wrap at the painted width.
    for (int i = 0; i < 40; ++i) many.push_back(word("word" + std::to_string(i), 9.2 + 0.3 * i, 9.4 + 0.3 * i));
    segments.push_back(seg(4, 9.2, 21.4, many));
    segments.push_back(seg(5, 45.0, 46.0, Json::array({word("after", 45.0, 46.0)}), "", true));

    TranscriptView view;
    TranscriptDocumentManager m;
    m.set_document(view.quick_doc);
    m.render_segments_batch(segments);

    QString html;
    std::optional<double> prev;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        // Each segment needs the end time the one before it left, because the pause in front of it
        // is measured from there.
        const auto built = m.build_segment_html(segments[i], static_cast<int>(i) + 1, i > 0, prev);
        html += built.html_parts.join(QString());
        prev = built.prev_word_end_time;
    }
    TranscriptView reference_view;
    QTextDocument& reference = *reference_view.doc();
    QTextCursor(&reference).insertHtml(html);
    // The reference must hold its line breaks as U+2028 inside a single paragraph. If it were
    // split into paragraphs too, the comparison below would prove nothing.
    ASSERT_EQ(reference.blockCount(), 1);
    EXPECT_EQ(view.doc()->blockCount(), 1 + static_cast<int>(reference.toRawText().count(QChar(0x2028))));
    EXPECT_EQ(view.raw(), reference.toRawText().replace(QChar(0x2028), QChar(0x2029)));

    auto blank = [] {
        QImage image(280, 600, QImage::Format_ARGB32);
        image.fill(Qt::white);
        return image;
    };
    auto paint = [&](const QTextDocument& doc) {
        // A copy is drawn, so the view's own document keeps the layout the view gave it.
        std::unique_ptr<QTextDocument> copy(doc.clone());
        QTextOption option = doc.defaultTextOption();
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        copy->setDefaultTextOption(option);
        copy->setTextWidth(260);
        QImage image = blank();
        QPainter painter(&image);
        copy->drawContents(&painter);
        return image;
    };
    const QImage ours = paint(*view.doc());
    EXPECT_TRUE(ours == paint(reference));
    // Without this, two empty pages would also compare equal.
    EXPECT_FALSE(ours == blank());
}

TEST(TranscriptDocumentManager, IncrementalRenderingMatchesTheBatch) {
    std::vector<SegmentRecord> segments = worked_example();
    // The gaps are 14.4 - 9.4 and 19.6 - 14.6, 5.0 s each. Both are long enough for a stamp, so
    // this segment has two candidates for the one it sends.
    segments.push_back(
        seg(4, 9.2, 20.0, Json::array({word("a", 9.2, 9.4), word("b", 14.4, 14.6), word("c", 19.6, 20.0)})));
    segments.push_back(seg(5, 50.0, 51.0, Json::array({word("", 50.0, 51.0)}), "ignored"));
    segments.push_back(seg(6, 50.1, 51.0, Json::array({word("z", 50.1, 51.0)}), "", true));

    TranscriptView batch_view, inc_view;
    TranscriptDocumentManager batch, inc;
    Recorded batch_rec, inc_rec;
    batch_rec.attach(batch);
    inc_rec.attach(inc);
    batch.set_document(batch_view.quick_doc);
    inc.set_document(inc_view.quick_doc);
    batch.render_segments_batch(segments);
    for (const auto& s : segments) inc.render_segment(s);
    // The last word ends at 51.0, so this pause lasts 24 s and falls in the longest tier, with two
    // breaks before its label.
    batch.render_trailing_pause(75.0);
    inc.render_trailing_pause(75.0);

    EXPECT_EQ(batch_view.raw(), inc_view.raw());
    EXPECT_EQ(batch.word_ranges(), inc.word_ranges());
    EXPECT_EQ(batch_rec.stamps, inc_rec.stamps);
    // Two 5 s pauses in segment 4 give one stamp, for the word after the second.
    EXPECT_EQ(inc_rec.stamps.size(), 4u);
    EXPECT_EQ(inc_rec.stamps[2].first, 19.6);
    ASSERT_EQ(batch_rec.rendered.size(), inc_rec.rendered.size());
    for (std::size_t i = 0; i < inc_rec.rendered.size(); ++i) {
        EXPECT_EQ(batch_rec.rendered[i].id, inc_rec.rendered[i].id);
        EXPECT_EQ(batch_rec.rendered[i].position, inc_rec.rendered[i].position);
        EXPECT_EQ(batch_rec.rendered[i].ranges, inc_rec.rendered[i].ranges);
    }
    // The empty-word segment is recorded and announced with no ranges; the trailing pause has id 0.
    EXPECT_TRUE(inc_rec.rendered[4].ranges.isEmpty());
    EXPECT_EQ(inc_rec.rendered.back().id, 0);
}

// Every range's text in the document is the counted text: a word's own (white space collapsed),
// with the speaker-turn dash in front where one was drawn.
void expect_ranges_hold(const TranscriptView& view, const TranscriptDocumentManager& m,
                        const std::vector<QString>& texts) {
    const QString raw = view.raw();
    // The sizes are asserted first so that the loop never reads past either list. A failed
    // assertion only leaves this helper; the test that called it goes on.
    ASSERT_EQ(m.word_ranges().size(), texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const WordRange& r = m.word_ranges()[i];
        EXPECT_EQ(raw.mid(r.start, r.end - r.start), texts[i]) << "range " << i;
    }
}

// The words hold the cases where counting could drift from the document: white space that
// collapses, CJK text, emoji that take two UTF-16 units, and characters whose HTML escapes are
// longer than what is shown. One wrong length would shift the ranges after it.
TEST(TranscriptDocumentManager, CountedPositionsEqualDocumentPositions) {
    TranscriptView view;
    TranscriptDocumentManager m;
    m.set_document(view.quick_doc);
    const std::vector<SegmentRecord> segments = {
        seg(1, 0.0, 3.0,
            Json::array({word("tab\there", 0.0, 0.4), word("two  spaces", 0.5, 0.9), word("line\nbreak", 1.0, 1.4),
                         word("\u4f60\u597d\u4e16\u754c", 1.5, 1.9), word("\xF0\x9F\x98\x80ok", 2.0, 2.4),
                         word("a&<b>\"", 2.5, 2.7), word(" lead", 2.7, 2.8), word("trail ", 2.8, 3.0)})),
        seg(2, 3.1, 4.0, Json::array(), "text\t \n only  here"),
        seg(3, 4.1, 4.5, Json::array({word("\xF0\x9F\x8E\x89", 4.1, 4.5)}), "", true),
    };
    // One segment goes through the batch and two are rendered singly, so the running position must
    // carry over from one path to the other.
    m.render_segments_batch(std::span(segments).first(1));
    m.render_segment(segments[1]);
    m.render_segment(segments[2]);
    expect_ranges_hold(view, m,
                       {"tab here", "two spaces", "line break", QStringLiteral("\u4f60\u597d\u4e16\u754c"),
                        QStringLiteral("\U0001F600ok"), "a&<b>\"", " lead", "trail ", "text only here",
                        QStringLiteral("-\u00A0\U0001F389")});
    // characterCount includes the document's closing paragraph separator, hence the - 1. The last
    // range ending there means that no uncounted character trails the text.
    EXPECT_EQ(view.doc()->characterCount() - 1, m.word_ranges().back().end);
}

TEST(TranscriptDocumentManager, FirstSegmentMarkersAndStamps) {
    struct Case {
        const char* name;
        double start;
        bool with_words;
        double stamp_time;
        int stamp_pos;
        QString raw_prefix;
    };
    // A leading pause is measured from 0. At 2.0 s the label takes 8 positions and its break one,
    // so x lands on 9; at 25.0 s it is 9 + 2 = 11. The short pause is where the two kinds of
    // segment differ: plain text is stamped 0.0, a word with its own start, 2.0.
    const std::vector<Case> cases = {
        {"text near the start", 0.3, false, 0.3, 0, "x"},
        {"text after a short leading pause", 2.0, false, 0.0, 9, label("2.0s") + BREAK + "x"},
        {"text after a long leading pause", 6.0, false, 6.0, 9, label("6.0s") + BREAK + "x"},
        {"text after a very long leading pause", 25.0, false, 25.0, 11, label("25.0s") + BREAK + BREAK + "x"},
        {"words after a short leading pause", 2.0, true, 2.0, 9, label("2.0s") + BREAK + "x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TranscriptView view;
        TranscriptDocumentManager m;
        Recorded rec;
        rec.attach(m);
        m.set_document(view.quick_doc);
        m.render_segment(c.with_words ? seg(1, c.start, c.start + 1, Json::array({word("x", c.start, c.start + 1)}))
                                      : seg(1, c.start, c.start + 1, Json::array(), "x"));
        EXPECT_EQ(view.raw(), c.raw_prefix);
        EXPECT_EQ(rec.stamps, (std::vector<std::pair<double, int>>{{c.stamp_time, c.stamp_pos}}));
    }
}

TEST(TranscriptDocumentManager, PauseTiersBetweenWordsAndAtTheEnd) {
    struct Case {
        double gap;
        QString between;  // what stands between "a" and "b"
        bool stamped;     // the pause's stamp replaces the first word's
    };
    // The limits are tried at their edges. 0.5 s is labelled and 0.49 s is not, 4.0 s still keeps
    // the label on the word's line, and 20.0 s still has single breaks. The stamp follows a rule
    // of its own: it already comes at 4.0 s, where the layout is still that of a short pause.
    const std::vector<Case> cases = {
        {0.49, NB, false},
        {0.5, NB + label("0.5s") + BREAK, false},
        {4.0, NB + label("4.0s") + BREAK, true},
        {4.01, BREAK + label("4.0s") + BREAK, true},
        {20.0, BREAK + label("20.0s") + BREAK, true},
        {20.01, BREAK + BREAK + label("20.0s") + BREAK + BREAK, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gap);
        TranscriptView view;
        TranscriptDocumentManager m;
        Recorded rec;
        rec.attach(m);
        m.set_document(view.quick_doc);
        m.render_segment(
            seg(1, 0.0, 2.0 + c.gap, Json::array({word("a", 0.0, 1.0), word("b", 1.0 + c.gap, 2.0 + c.gap)})));
        EXPECT_EQ(view.raw(), "a" + c.between + "b");
        const int b_pos = static_cast<int>(view.raw().size()) - 1;
        EXPECT_EQ(rec.stamps,
                  (std::vector<std::pair<double, int>>{c.stamped ? std::pair{1.0 + c.gap, b_pos} : std::pair{0.0, 0}}));
    }
    // The same tiers hold at the end, but no break follows the label because no text comes after
    // it.
    const std::vector<std::pair<double, QString>> trailing = {{0.4, ""},
                                                              {0.5, NB + label("0.5s")},
                                                              {4.0, NB + label("4.0s")},
                                                              {20.0, BREAK + label("20.0s")},
                                                              {20.5, BREAK + BREAK + label("20.5s")}};
    for (const auto& [gap, tail] : trailing) {
        SCOPED_TRACE(gap);
        TranscriptView view;
        TranscriptDocumentManager m;
        m.set_document(view.quick_doc);
        m.render_trailing_pause(10.0);  // nothing rendered yet: nothing happens
        EXPECT_TRUE(view.raw().isEmpty());
        m.render_segment(seg(1, 0.0, 1.0, Json::array({word("a", 0.0, 1.0)})));
        m.render_trailing_pause(1.0 + gap);
        m.render_trailing_pause(1.0 + gap);  // gap 0 the second time
        EXPECT_EQ(view.raw(), "a" + tail);
    }
}

TEST(TranscriptDocumentManager, MarkerTextsAndEscaping) {
    // The minute form is chosen from the unrounded value: 59.96 is under 60 and prints as 60.0s,
    // while 60.0 gives 1m 0.0s. The exact tie 0.25 goes to the even digit, hours are not split
    // off, and a negative length shows as zero.
    const std::vector<std::pair<double, QString>> labels = {
        {0.5, "0.5s"},     {0.25, "0.2s"},      {4.04, "4.0s"},       {59.96, "60.0s"},
        {60.0, "1m 0.0s"}, {125.04, "2m 5.0s"}, {3600.0, "60m 0.0s"}, {-1.0, "0.0s"}};
    for (const auto& [seconds, text] : labels) EXPECT_EQ(format_pause_short(seconds), ISO + text + PDI) << seconds;
    EXPECT_EQ(escape_html("A&B"), "A&amp;B");
    // Text that already looks like an entity is escaped once more, so it is displayed literally.
    // Apostrophes are left alone.
    EXPECT_EQ(escape_html("&lt;b&gt; \"it's\""), "&amp;lt;b&amp;gt; &quot;it's&quot;");
    EXPECT_EQ(normalize_whitespace(QStringLiteral("a \t\n b") + NB + NB), QStringLiteral("a b") + NB + NB);
}

TEST(TranscriptDocumentManager, DocumentLifecycle) {
    auto view = std::make_unique<TranscriptView>();
    TranscriptDocumentManager m;
    int ready = 0, content = 0, cleared = 0;
    QObject::connect(&m, &TranscriptDocumentManager::document_ready, [&] { ++ready; });
    QObject::connect(&m, &TranscriptDocumentManager::content_cleared, [&] { ++content; });
    QObject::connect(&m, &TranscriptDocumentManager::document_cleared, [&] { ++cleared; });
    m.render_segment(seg(1, 0.0, 1.0, Json::array({word("a", 0.0, 1.0)})));
    // A segment that came without a document is not recorded as rendered, so the same id can still
    // be drawn once a document is there.
    EXPECT_FALSE(m.is_segment_rendered(1));
    m.set_cuts({{5.0, 6.0}});
    m.set_document(view->quick_doc);
    m.render_segment(seg(1, 0.0, 1.0, Json::array({word("a", 0.0, 1.0)})));
    m.set_document(view->quick_doc);  // the same document again keeps everything
    m.set_document(nullptr);          // no document handed over: the attached one stays
    EXPECT_TRUE(m.has_document());
    EXPECT_EQ(ready, 2);
    EXPECT_TRUE(m.is_segment_rendered(1));
    EXPECT_EQ(content, 0);

    // A different document starts from nothing and is rendered whole; the cuts stay.
    TranscriptView other;
    m.set_document(other.quick_doc);
    EXPECT_EQ(content, 1);
    // The ids must be forgotten along with the old document. Otherwise the segment would be
    // skipped as already rendered and the new document would stay empty.
    EXPECT_FALSE(m.is_segment_rendered(1));
    EXPECT_TRUE(m.word_ranges().empty());
    EXPECT_EQ(m.current_cuts(), (CutList{{5.0, 6.0}}));
    m.render_segment(seg(1, 0.0, 1.0, Json::array({word("a", 0.0, 1.0)})));
    EXPECT_EQ(other.raw(), "a");
    EXPECT_EQ(m.word_ranges().front().start, 0);

    // Leaves a styling request pending, so that clear_content has one to drop.
    m.set_visible_range(0, 1);
    m.clear_content();
    EXPECT_TRUE(other.raw().isEmpty());
    EXPECT_TRUE(m.has_document());
    EXPECT_FALSE(m.styling_pending());
    EXPECT_EQ(content, 2);
    m.render_segment(seg(2, 0.0, 1.0, Json::array({word("b", 0.0, 1.0)})));
    EXPECT_EQ(other.raw(), "b");

    // The scene destroys the document: the manager behaves as detached.
    TranscriptDocumentManager n;
    n.set_document(view->quick_doc);
    // By now m has moved to the other document, so this destruction concerns n alone.
    view.reset();
    EXPECT_FALSE(n.has_document());
    n.render_segment(seg(1, 0.0, 1.0, Json::array({word("a", 0.0, 1.0)})));
    EXPECT_FALSE(n.is_segment_rendered(1));
    n.clear();
    m.clear();
    EXPECT_FALSE(m.has_document());
    EXPECT_EQ(cleared, 1);
}

// Ten words of one second each, "w0" ... "w9", at 0-1, 1-2, ... 9-10 s.
std::vector<SegmentRecord> ten_words() {
    Json words = Json::array();
    // Each word ends where the next begins, so no pause label or line break comes between them and
    // a word's position is simply 3 times its index.
    for (int i = 0; i < 10; ++i) words.push_back(word("w" + std::to_string(i), i, i + 1.0));
    return {seg(1, 0.0, 10.0, words)};
}

bool struck(const TranscriptView& v, int pos) { return v.format_at(pos).fontStrikeOut(); }
// The property is tested first because foreground() returns a brush even when none was set.
bool grey(const TranscriptView& v, int pos) {
    const auto f = v.format_at(pos);
    return f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().color() == CUT_TEXT_COLOR;
}
// A search match's background, the current match's stronger one included.
bool highlighted(const TranscriptView& v, int pos) {
    const auto f = v.format_at(pos);
    // An unset background still reports a colour, so the brush style has to be tested as well.
    return f.background().style() != Qt::NoBrush &&
           (f.background().color() == SEARCH_HIGHLIGHT_COLOR || f.background().color() == SEARCH_CURRENT_COLOR);
}
bool current_match(const TranscriptView& v, int pos) {
    return v.format_at(pos).background().color() == SEARCH_CURRENT_COLOR;
}

TEST(TranscriptDocumentManager, CutStylingFollowsCutEditsAndKeepsHighlights) {
    TranscriptView view;
    TranscriptDocumentManager m;
    m.set_document(view.quick_doc);
    m.render_segments_batch(ten_words());
    // "w0 w1 ... w9": word i occupies 3i .. 3i+2, separators at 3i+2.
    const auto pos = [](int i) { return 3 * i; };
    int changed = 0;
    QObject::connect(view.doc(), &QTextDocument::contentsChanged, [&] { ++changed; });

    m.set_visible_range(0, pos(10));
    m.update_cut_styling(QVariantList{QVariantList{2.0, 5.0}});
    m.set_search_highlights(QVariantList{QVariantMap{{"charStart", pos(3)}, {"charEnd", pos(3) + 2}}}, 0);
    m.flush_pending_styling();
    EXPECT_EQ(changed, 1);
    for (int i = 0; i < 10; ++i) {
        const bool cut = i >= 2 && i <= 4;
        EXPECT_EQ(struck(view, pos(i)), cut) << i;
        EXPECT_EQ(grey(view, pos(i) + 1), cut) << i;
    }
    // A separator is struck only between two cut words: position 8 lies between w2 and w3,
    // position 14 between w4, which is cut, and w5, which is not.
    EXPECT_TRUE(struck(view, pos(2) + 2));   // the separator inside a cut run
    EXPECT_FALSE(struck(view, pos(4) + 2));  // the separator after the run
    EXPECT_TRUE(highlighted(view, pos(3)) && highlighted(view, pos(3) + 1));
    EXPECT_TRUE(current_match(view, pos(3)));
    EXPECT_FALSE(highlighted(view, pos(4)));

    // Moving the cut restyles only the entries the difference [2, 3) + [5, 7) touches.
    const long long before = m.restyled_entry_count();
    m.update_cut_styling(CutList{{3.0, 7.0}});
    m.flush_pending_styling();
    // w2 loses its strike and w5 and w6 gain one, which makes three entries. w3 and w4 are cut
    // before and after and are left alone.
    EXPECT_EQ(m.restyled_entry_count() - before, 3);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(struck(view, pos(i)), i >= 3 && i <= 6) << i;
    EXPECT_TRUE(highlighted(view, pos(3)) && highlighted(view, pos(3) + 1));
    EXPECT_FALSE(highlighted(view, pos(3) + 2));

    // Removing it restores the plain text, highlight kept, colour property gone.
    m.update_cut_styling(CutList{});
    m.flush_pending_styling();
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(struck(view, pos(i))) << i;
        // The property itself must be gone; a colour written back to look like plain text would
        // not be enough.
        EXPECT_FALSE(view.format_at(pos(i)).hasProperty(QTextFormat::ForegroundBrush)) << i;
    }
    EXPECT_TRUE(highlighted(view, pos(3)));
    EXPECT_EQ(changed, 3);

    // A new match list clears the old highlight and paints the new one.
    m.set_search_highlights(std::vector<SearchMatch>{{pos(5), pos(5) + 2}}, 0);
    m.flush_pending_styling();
    EXPECT_FALSE(highlighted(view, pos(3)));
    EXPECT_TRUE(highlighted(view, pos(5)));
    // Index 3 lies outside the list of one match. It is stored as given and no match is current,
    // yet the flush still changes the document.
    m.set_search_highlights(std::vector<SearchMatch>{{pos(5), pos(5) + 2}}, 3);
    m.flush_pending_styling();
    EXPECT_EQ(m.current_match_index(), 3);
    m.flush_pending_styling();  // nothing pending: no signal
    EXPECT_EQ(changed, 5);
}

TEST(TranscriptDocumentManager, SearchHighlightsOnlyTheVisibleMatches) {
    TranscriptView view;
    TranscriptDocumentManager m;
    m.set_document(view.quick_doc);
    m.render_segments_batch(ten_words());
    const std::vector<SearchMatch> matches = {{0, 2}, {3, 5}, {6, 8}, {13, 14}, {16, 17}, {std::nullopt, 1}};
    // Before any visible range (0 to 0) only what starts at 0 is painted; a missing start counts as 0.
    m.set_search_highlights(matches, -1);
    m.flush_pending_styling();
    EXPECT_EQ(m.highlighted_match_indices(), (std::set<int>{0, 5}));
    // A match ending exactly at the visible start is painted; one starting after the visible end is not.
    m.set_visible_range(8, 15);
    m.flush_pending_styling();
    // Painted matches add up as the view moves: 0 and 5 remain from the earlier pass, 2 ends at 8
    // and 3 starts at 13. Match 1 ends at 5, before the visible start, and 4 starts at 16, after
    // the end, so neither is painted.
    EXPECT_EQ(m.highlighted_match_indices(), (std::set<int>{0, 2, 3, 5}));
    EXPECT_TRUE(highlighted(view, 13));
    EXPECT_FALSE(highlighted(view, 16));
    // The current match has its own colour; stepping to another moves it there.
    EXPECT_FALSE(current_match(view, 3));
    m.set_search_highlights(matches, 2);
    m.flush_pending_styling();
    EXPECT_TRUE(current_match(view, 6));
    EXPECT_FALSE(current_match(view, 3));
    m.set_search_highlights(matches, 3);
    m.flush_pending_styling();
    EXPECT_TRUE(current_match(view, 13));
    EXPECT_FALSE(current_match(view, 6));
    EXPECT_TRUE(highlighted(view, 6));
    // An empty list clears every highlight.
    m.set_search_highlights(std::vector<SearchMatch>{}, -1);
    m.flush_pending_styling();
    EXPECT_TRUE(m.highlighted_match_indices().empty());
    // Ten words of 2 characters and nine separators make 29 positions, so the loop covers the
    // whole text.
    for (int p = 0; p < 30; ++p) EXPECT_FALSE(highlighted(view, p)) << p;
}

TEST(TranscriptDocumentManager, OnlyVisibleEntriesAreStyled) {
    TranscriptView view;
    TranscriptDocumentManager m;
    m.set_document(view.quick_doc);
    m.render_segments_batch(ten_words());
    m.set_cuts({{0.0, 10.0}});
    m.set_visible_range(6, 11);  // w2 and w3
    m.flush_pending_styling();
    // Both indices are inclusive. w2 is 6 to 8 and w3 is 9 to 11, while w4 starts at 12, outside
    // the range.
    EXPECT_EQ(m.visible_indices(), (IndexPair{2, 3}));
    EXPECT_EQ(m.styled_ranges(), (std::set<int>{2, 3}));
    // w1 is cut as well but lies outside the visible range, so it is not drawn as cut yet.
    EXPECT_FALSE(struck(view, 3));
    EXPECT_TRUE(struck(view, 6));
    const long long before = m.restyled_entry_count();
    m.set_visible_range(6, 11);  // scrolling back over styled entries restyles nothing
    m.flush_pending_styling();
    EXPECT_EQ(m.restyled_entry_count(), before);

    // A cut edit with a known visible range restyles only the visible affected entries.
    m.update_cut_styling(CutList{{0.0, 2.5}});
    m.flush_pending_styling();
    EXPECT_FALSE(struck(view, 6));
    // Membership means that an entry's format is up to date, not that it is struck: both stay in
    // the set.
    EXPECT_EQ(m.styled_ranges(), (std::set<int>{2, 3}));
    m.set_visible_range(100, 200);
    m.flush_pending_styling();
    EXPECT_EQ(m.visible_indices(), (IndexPair{-1, -1}));
}

TEST(TranscriptDocumentManager, ThrottleRunsOnePassPerBurst) {
    TranscriptView view;
    TranscriptDocumentManager m;
    m.set_document(view.quick_doc);
    m.render_segments_batch(ten_words());
    int changed = 0;
    QObject::connect(view.doc(), &QTextDocument::contentsChanged, [&] { ++changed; });
    m.set_visible_range(0, 2);
    m.set_visible_range(0, 5);
    // The last range wins: 9 to 11 is w3 alone, since w2 ends at 8.
    m.set_visible_range(9, 11);
    EXPECT_TRUE(m.styling_pending());
    EXPECT_EQ(changed, 0);
    QEventLoop loop;
    // The throttle timer needs a running event loop. Three intervals leave room for the one pass,
    // and a second pass that signalled would show up in changed.
    QTimer::singleShot(3 * STYLING_INTERVAL_MS, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(m.visible_indices(), (IndexPair{3, 3}));
    EXPECT_FALSE(m.styling_pending());

    // Without a document a request is consumed without effect and without a signal.
    TranscriptDocumentManager detached;
    detached.set_visible_range(0, 5);
    // Unlike set_cuts, this call does not keep its list when no document is attached.
    detached.update_cut_styling(CutList{{1.0, 2.0}});
    detached.flush_pending_styling();
    EXPECT_TRUE(detached.current_cuts().empty());
}

TEST(TranscriptCutRules, CoverageDiffAndFinders) {
    struct Cover {
        double t0, t1;
        CutList cuts;
        bool cut;
    };
    // A cut from 1 covers 9/10 of 0 to 10 and is enough; from 1.5 it covers 8.5/10 and is not.
    // Cuts are not added up: 0 to 1.5 and 1.5 to 3 together span 1 to 2, but each holds only half
    // of it. A range of no length is not cut, even inside a cut.
    const std::vector<Cover> covers = {
        {0, 10, {{1, 20}}, true}, {0, 10, {{1.5, 20}}, false},    {1, 2, {{0, 1.5}, {1.5, 3}}, false},
        {1, 2, {{2, 3}}, false},  {1, 2, {{0, 1}, {1, 2}}, true}, {1, 1, {{0, 5}}, false},
        {1, 2, {}, false},
    };
    for (const auto& c : covers) EXPECT_EQ(is_range_mostly_cut(c.t0, c.t1, c.cuts), c.cut) << c.t0 << " " << c.t1;

    struct Diff {
        CutList old_cuts, new_cuts, diff;
    };
    // The result is the time that lies in exactly one of the lists: going from 2-4 to 3-5 frees
    // 2-3 and newly cuts 4-5. Touching cuts count as one stretch, so 0-5 with 5-10 equals 0-10 and
    // gives nothing. When the old list is empty the new one comes back in its given order,
    // unsorted.
    const std::vector<Diff> diffs = {
        {{}, {}, {}},
        {{}, {{3, 5}, {1, 2}}, {{3, 5}, {1, 2}}},
        {{{1, 2}}, {}, {{1, 2}}},
        {{{1, 2}}, {{1, 2}}, {}},
        {{{2, 4}}, {{2, 6}}, {{4, 6}}},
        {{{2, 4}}, {{3, 5}}, {{2, 3}, {4, 5}}},
        {{{0, 5}}, {{5, 10}}, {{0, 5}, {5, 10}}},
        {{{0, 5}, {5, 10}}, {{0, 10}}, {}},
        {{{0, 10}}, {{0, 4}, {6, 10}}, {{4, 6}}},
    };
    for (const auto& d : diffs) EXPECT_EQ(compute_cut_diff(d.old_cuts, d.new_cuts), d.diff);

    // Entries that are not pairs of numbers are dropped singly without failing the list: a word
    // that is no number, a bare 5, a triple. The string "10" converts and its pair is kept.
    const QVariantList raw = {QVariantList{1, 2}, QVariantList{3, "x"}, 5, QVariantList{6, 7, 8},
                              QVariantList{9, "10"}};
    EXPECT_EQ(normalize_cut_list(raw), (CutList{{1.0, 2.0}, {9.0, 10.0}}));

    TranscriptView view;
    TranscriptDocumentManager m;
    EXPECT_EQ(m.find_words_in_char_range(0, 10), (IndexPair{-1, -1}));
    m.set_document(view.quick_doc);
    m.render_segments_batch(ten_words());
    EXPECT_EQ(m.find_words_in_char_range(2, 3), (IndexPair{-1, -1}));  // touches w0's end and w1's start
    EXPECT_EQ(m.find_words_in_char_range(1, 4), (IndexPair{0, 1}));
    // An empty selection finds a word only strictly inside it: 4 lies within w1 (3 to 5), while 3
    // is merely its edge. A reversed selection finds nothing.
    EXPECT_EQ(m.find_words_in_char_range(4, 4), (IndexPair{1, 1}));
    EXPECT_EQ(m.find_words_in_char_range(3, 3), (IndexPair{-1, -1}));
    EXPECT_EQ(m.find_words_in_char_range(5, 3), (IndexPair{-1, -1}));
    // Touching does not count in time either: w1 ends at 2.0 and w4 starts at 4.0, so both stay
    // out.
    EXPECT_EQ(m.find_words_in_time_range(2.0, 4.0), (IndexPair{2, 3}));
    // The end index is inclusive, hence four answers: w0 is covered to 0.95, w1 to a half, w2
    // fully and w3 not at all.
    EXPECT_EQ(m.compute_cut_status_for_range(0, 3, {{0.0, 0.95}, {1.0, 1.5}, {2.0, 3.0}}),
              (std::vector<bool>{true, false, true, false}));
    // The finders return -1 for no word, so passing it on must give an empty list.
    EXPECT_TRUE(m.compute_cut_status_for_range(-1, 3, {}).empty());
}

}  // namespace
}  // namespace vlr::models
