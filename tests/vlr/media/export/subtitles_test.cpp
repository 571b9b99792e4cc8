/*
 * Builds small transcript records as JSON, runs them through the subtitle functions and compares
 * texts and exact fractional times. Words or plain text are first split into chunks within a
 * character limit, times are mapped onto the output left after the cuts, and chunks are then
 * grouped as lines into timed entries, which the formatter prints as SubRip or WebVTT. The helpers
 * words_of and record supply the input, while chunk_texts and entry_texts reduce results to their
 * strings. KEPT, the list of kept ranges that several tests share, is constant, so the tests can
 * run in any order.
 */
#include "vlr/media/export/subtitles.h"

#include <gtest/gtest.h>

#include <sstream>

namespace vlr::models {
namespace {

using splicora::Fraction;

// Words from a sentence, one second each.
Json words_of(const std::string& sentence, double start = 0.0) {
    Json words = Json::array();
    std::istringstream in(sentence);
    std::string word;
    double t = start;
    while (in >> word) {
        // A word begins exactly where the previous one ends, so the timings have no gaps: "a b c"
        // from 8.0 gives 8-9, 9-10 and 10-11.
        words.push_back({{"word", word}, {"start", t}, {"end", t + 1.0}});
        t += 1.0;
    }
    return words;
}

std::vector<std::string> chunk_texts(const std::vector<SubtitleChunk>& chunks) {
    std::vector<std::string> texts;
    for (const auto& chunk : chunks) texts.push_back(chunk.text);
    return texts;
}

std::vector<std::string> entry_texts(const std::vector<SubtitleSegment>& entries) {
    std::vector<std::string> texts;
    for (const auto& entry : entries) texts.push_back(entry.text);
    return texts;
}

// One sentence, the character limit to split it at, and the chunk texts expected in order.
struct SplitCase {
    std::string sentence;
    int limit;
    std::vector<std::string> chunks;
};

class SubtitleChunking : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SubtitleChunking, SplitsAtTheNaturalBreakNearTheMiddle) {
    const SplitCase& c = GetParam();
    EXPECT_EQ(chunk_texts(split_words_into_chunks(words_of(c.sentence), c.limit, 1)), c.chunks);
}

// Lengths count the spaces between words. The first sentence has 71 characters and splits into 33
// and 37. "We tried, but failed." has 21, one over its limit of 20. In the budget sentence the
// part up to "hiring," still has 54 characters, over 50, which is why it is split a second time.
INSTANTIATE_TEST_SUITE_P(
    Breaks, SubtitleChunking,
    ::testing::Values(
        // No punctuation among the candidates: the middle of the window.
        SplitCase{"one two three four five six seven eight nine ten eleven twelve thirteen",
                  50,
                  {"one two three four five six seven", "eight nine ten eleven twelve thirteen"}},
        // The leftmost sentence end wins over one nearer the centre.
        SplitCase{"I know what I did wrong. Sorry. It will not happen ever again",
                  50,
                  {"I know what I did wrong.", "Sorry. It will not happen ever again"}},
        // A sentence end on the last word beats the comma and is pulled back.
        SplitCase{"We tried, but failed.", 20, {"We tried, but", "failed."}},
        // A clause end, then the left part splits again at its sentence end.
        SplitCase{"We will start with the budget. Then we look at hiring, and after that the plan",
                  50,
                  {"We will start with the budget.", "Then we look at hiring,", "and after that the plan"}},
        // Exactly the limit still fits; one more character splits.
        SplitCase{"abcd efghi", 10, {"abcd efghi"}}, SplitCase{"abcde efghi", 10, {"abcde", "efghi"}},
        // A full stop inside a closing quotation mark is no break.
        SplitCase{"aaaa bbbb \"cc.\" dddd eeee", 20, {"aaaa bbbb", "\"cc.\" dddd eeee"}},
        // One word longer than the limit is a chunk of its own (and the call ends).
        SplitCase{"supercalifragilistic", 5, {"supercalifragilistic"}},
        SplitCase{"a supercalifragilistic b", 5, {"a", "supercalifragilistic", "b"}},
        // Characters, not bytes: ten two-byte letters and a space fit a limit of 11.
        SplitCase{"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9 \xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9",
                  11,
                  {"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9 \xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"}}));

TEST(SubtitleChunks, BlankWordsAndSurroundingSpaceNeverCount) {
    EXPECT_TRUE(split_words_into_chunks(Json::array()).empty());
    // A word without a "word" key is treated like a blank one: it yields no chunk and raises no
    // error.
    EXPECT_TRUE(split_words_into_chunks(Json::array({{{"word", "  "}}, {{"word", ""}}, Json::object()})).empty());
    const Json words = Json::array({{{"word", " Hello"}, {"start", 1.0}, {"end", 1.5}},
                                    {{"word", "   "}, {"start", 1.5}, {"end", 1.6}},
                                    {{"word", " world"}, {"start", 1.6}, {"end", 2.0}}});
    // The leading spaces and the blank middle word add nothing to the length, so the text is 5 + 1
    // + 5 = 11 characters and just fits. With a limit of 10 the same words give two chunks.
    const auto chunks = split_words_into_chunks(words, 11, 1);
    ASSERT_EQ(chunks.size(), 1u);
    EXPECT_EQ(chunks[0].text, "Hello world");
    EXPECT_EQ(chunks[0].start, Fraction(1));
    EXPECT_EQ(chunks[0].end, Fraction(2));
    EXPECT_EQ(split_words_into_chunks(words, 10, 1).size(), 2u);
}

TEST(SubtitleChunks, TimesBecomeSmallRationalsFromTheOuterWords) {
    // Makes one chunk from three words and varies just the first word's start and the last word's
    // end. The other times (9.0, 5.0, 99.0 and 0.0) are decoys that would show up in the result if
    // the wrong word or key were read. A null argument leaves its key out altogether.
    auto first_chunk = [](const Json& start, const Json& end) {
        Json first = {{"word", "a"}, {"end", 9.0}};
        if (!start.is_null()) first["start"] = start;
        Json last = {{"word", "b"}, {"start", 0.0}};
        if (!end.is_null()) last["end"] = end;
        return split_words_into_chunks(Json::array({first, {{"word", "x"}, {"start", 5.0}, {"end", 99.0}}, last}))
            .at(0);
    };
    // A floating-point time becomes a nearby fraction with a small denominator: 0.3333 is
    // 3333/10000 but reads as 1/3. A time stored as a fraction keeps its exact value, even with a
    // denominator of 7919. A missing start or end counts as 0, whereas text in place of a number
    // throws.
    EXPECT_EQ(first_chunk(0.3333, 2.0).start, Fraction(1, 3));
    EXPECT_EQ(first_chunk(1.2345, 2.0).start, Fraction(458, 371));
    EXPECT_EQ(first_chunk(nullptr, 2.0).start, Fraction(0));
    EXPECT_EQ(first_chunk(fraction_to_json(Fraction(1, 7919)), 2.0).start, Fraction(1, 7919));
    EXPECT_EQ(first_chunk(1.0, 2.5).end, Fraction(5, 2));
    EXPECT_EQ(first_chunk(1.0, nullptr).end, Fraction(0));
    EXPECT_THROW(first_chunk("soon", 2.0), std::invalid_argument);
}

// Keeps 0-5 and 10-15 of the source, so the output lasts ten seconds and the second range lands on
// 5-10. Source time 12 therefore becomes 5 + (12 - 10) = 7.
const std::vector<SubtitleKeptSegment> KEPT = {{Fraction(0), Fraction(5)}, {Fraction(10), Fraction(15)}};

TEST(SubtitleOutputTime, RemovedRangesCollapseToTheCutPoint) {
    // Times inside a cut land on the cut point (7 gives 5), times past the last range on the total
    // length (20 gives 10), and times before the first range on 0. The end of one range and the
    // start of the next both map to 5.
    const std::vector<std::pair<Fraction, Fraction>> cases = {{Fraction(12), Fraction(7)},
                                                              {Fraction(7), Fraction(5)},
                                                              {Fraction(10), Fraction(5)},
                                                              {Fraction(15), Fraction(10)},
                                                              {Fraction(20), Fraction(10)},
                                                              {Fraction(-1), Fraction(0)},
                                                              {Fraction::from_double(0.1), Fraction(1, 10)}};
    for (const auto& [in, out] : cases) EXPECT_EQ(adjust_time_for_output(in, KEPT), out) << in;
    // With nothing kept the output has no length, so a time maps to 0.
    EXPECT_EQ(adjust_time_for_output(Fraction(3), {}), Fraction(0));
}

Json record(double start, double end, const std::string& text, Json words = Json::array(), bool speaker = false) {
    return {
        {"start", start}, {"end", end}, {"text", text}, {"words", std::move(words)}, {"hasSpeakerTurnBefore", speaker}};
}

TEST(SubtitleEntries, RecordsStayWhileOneOfTheirWordsDoes) {
    // The first record has no words and lies in the cut from 5 to 10, so it goes. The second loses
    // "a" and "b" (8-10) and keeps "c d e", source 10-13, output 5-8. The fourth has words, but
    // they lie past 15. The last has a kept word and still goes, because its own text is blank.
    const std::vector<Json> records = {
        record(5.0, 6.0, "at the cut"), record(8.0, 13.0, "starts removed", words_of("a b c d e", 8.0)),
        record(13.0, 14.0, "at a kept start"), record(15.0, 17.0, "all removed", words_of("x y", 15.0)),
        record(12.0, 13.0, "   ", words_of("spoken", 12.0))};
    const auto entries = split_long_segments(records, KEPT, 50, 1);
    ASSERT_EQ(entries.size(), 2u);
    // The sentence begun inside the cut shows its kept words, from the cut point on.
    EXPECT_EQ(entries[0].text, "c d e");
    EXPECT_EQ(entries[0].start, Fraction(5));
    EXPECT_EQ(entries[0].end, Fraction(8));
    EXPECT_EQ(entries[1].text, "at a kept start");
    EXPECT_EQ(entries[1].start, Fraction(8));
    EXPECT_EQ(entries[1].end, Fraction(9));
    EXPECT_TRUE(split_long_segments(records, {}).empty());
    EXPECT_TRUE(split_long_segments({}, KEPT).empty());
}

// A word counts as cut when one cut covers at least 90 % of it, as the transcript strikes it.
TEST(SubtitleEntries, WordsFollowTheNinetyPercentRule) {
    const std::vector<std::pair<std::vector<SubtitleKeptSegment>, bool>> cases = {
        {{{Fraction(0), Fraction(1)}, {Fraction(37, 20), Fraction(10)}}, false},  // 85 % of 1-2 cut
        {{{Fraction(0), Fraction(1)}, {Fraction(19, 10), Fraction(10)}}, true},   // 90 %
        {{{Fraction(0), Fraction(11, 10)}, {Fraction(2), Fraction(10)}}, true},   // 90 % at its end
        {{{Fraction(0), Fraction(1)}, {Fraction(3, 2), Fraction(31, 20)}, {Fraction(2), Fraction(10)}},
         false},  // two cuts of 50 % and 45 %: no single one covers 90 %
    };
    for (const auto& [kept, cut] : cases) {
        // Checks the rule directly and then through the whole conversion, where a record whose
        // single word is cut must leave no entry.
        EXPECT_EQ(is_span_cut(Fraction(1), Fraction(2), kept), cut) << kept[1].first;
        const auto entries = split_long_segments({record(1.0, 2.0, "word", words_of("word", 1.0))}, kept);
        EXPECT_EQ(entries.empty(), cut) << kept[1].first;
    }
    // A span of no length has no share to measure, so its position decides: 1 lies before the
    // first kept range and counts as cut, while 2 is the very start of that range and stays.
    EXPECT_TRUE(is_span_cut(Fraction(1), Fraction(1), {{Fraction(2), Fraction(3)}}));
    EXPECT_FALSE(is_span_cut(Fraction(2), Fraction(2), {{Fraction(2), Fraction(3)}}));
}

// Times to the nearest millisecond, and no entry into the next one.
TEST(SubtitleEntries, MillisecondTimesThatNeverOverlap) {
    const std::vector<SubtitleKeptSegment> all = {{Fraction(0), Fraction(100)}};
    // The first word ends 0.2 ms after the second begins. Rounded separately, they would give
    // 33.001 and 33.000 and overlap by a millisecond, so the earlier entry's end is pulled back to
    // 33. The limit of one character forces "a" and "b" into separate entries.
    const Json words = Json::array(
        {{{"word", "a"}, {"start", 32.3494}, {"end", 33.0006}}, {{"word", "b"}, {"start", 33.0004}, {"end", 34.2}}});
    const auto entries = split_long_segments({record(32.3494, 34.2, "a b", words)}, all, 1, 1);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].start, Fraction(32349, 1000));
    EXPECT_EQ(entries[0].end, Fraction(33));
    EXPECT_EQ(entries[1].start, Fraction(33));
    EXPECT_EQ(format_subtitles_to_string(entries),
              "1\n00:00:32,349 --> 00:00:33,000\na\n\n2\n00:00:33,000 --> 00:00:34,200\nb\n");
}

TEST(SubtitleEntries, WordsAreKeptByTheirStartAndEndAtTheCutPoint) {
    // The cut runs from 5 to 10. It covers 0.3 of the 0.5 seconds of "before" (60 %), which stays,
    // and 4.5 of the 5 seconds of "inside" (90 %), which goes. "before after" has 12 characters,
    // one over the limit, hence two lines. They share an entry because the gap is measured in
    // output time: 5 to 5.5, not 5.3 to 10.5.
    const Json words = Json::array({{{"word", "before"}, {"start", 4.8}, {"end", 5.3}},
                                    {{"word", "inside"}, {"start", 5.5}, {"end", 10.5}},
                                    {{"word", "after"}, {"start", 10.5}, {"end", 11.0}}});
    const auto entries = split_long_segments({record(4.8, 11.0, "before inside after", words)}, KEPT, 11);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].text, "before\nafter");
    EXPECT_EQ(entries[0].start, Fraction(24, 5));
    EXPECT_EQ(entries[0].end, Fraction(6));
}

TEST(SubtitleEntries, WordlessTextIsCutAtSpacesAndTimedByCharacterShare) {
    // The text has 105 characters over 10.5 seconds, or 0.1 seconds per character. Spaces count in
    // that total but not in a chunk's share: 49 characters end at 1 + 4.9 = 5.9, and 44 more at
    // 10.3. The last chunk takes the record's own end, 11.5, rather than 11.3.
    const std::string text = std::string(49, 'a') + " " + std::string(44, 'b') + " " + std::string(10, 'c');
    const auto entries = split_long_segments({record(1.0, 11.5, text)}, {{Fraction(0), Fraction(100)}}, 50, 1);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].start, Fraction(1));
    EXPECT_EQ(entries[0].end, Fraction(59, 10));
    EXPECT_EQ(entries[1].end, Fraction(103, 10));
    EXPECT_EQ(entries[2].end, Fraction(23, 2));
    EXPECT_EQ(entries[2].text, std::string(10, 'c'));

    auto lines = [](const std::string& t) {
        return entry_texts(split_long_segments({record(0.0, 1.0, t)}, {{Fraction(0), Fraction(9)}}, 50, 1));
    };
    EXPECT_EQ(lines(std::string(50, 'x')), std::vector<std::string>{std::string(50, 'x')});
    // With no space to cut at, the text is cut hard at the limit.
    EXPECT_EQ(lines(std::string(51, 'x')), (std::vector<std::string>{std::string(50, 'x'), "x"}));
    std::string long_text;
    // Twelve pieces of 49 characters go in and ten come out: a wordless text gives at most ten
    // chunks, and what follows the "j" piece is dropped.
    for (int i = 0; i < 12; ++i) long_text += std::string(49, char('a' + i)) + " ";
    const auto ten = lines(long_text);
    ASSERT_EQ(ten.size(), 10u);
    EXPECT_EQ(ten.back(), std::string(49, 'j'));
}

TEST(SubtitleEntries, TranslationReplacesTextAndIgnoresWordTimings) {
    Json rec = record(0.0, 3.0, "Hallo Welt", words_of("Hallo Welt"));
    // The words end at 2 and the record at 3, so the end time shows which timing was used. Naming
    // a language switches to the record's times even when the translation is missing or empty and
    // the original text is shown. A translation of spaces does count as present, and being blank
    // it leaves no entry.
    rec["translations"] = {{"en", "Hello world"}, {"fr", ""}, {"es", "  "}};
    auto text_for = [&](const std::string& lang) {
        const auto entries = split_long_segments({rec}, {{Fraction(0), Fraction(9)}}, 50, 2, 7.0, lang);
        return entries.empty() ? std::string("<none>") : entries[0].text + "@" + entries[0].end.to_string();
    };
    EXPECT_EQ(text_for(""), "Hallo Welt@2");
    EXPECT_EQ(text_for("en"), "Hello world@3");
    EXPECT_EQ(text_for("fr"), "Hallo Welt@3");
    EXPECT_EQ(text_for("de"), "Hallo Welt@3");
    EXPECT_EQ(text_for("es"), "<none>");
}

TEST(SubtitleEntries, GroupingByLinesGapAndDuration) {
    const std::vector<SubtitleKeptSegment> all = {{Fraction(0), Fraction(100)}};
    auto grouped = [&](std::vector<Json> records) { return entry_texts(split_long_segments(records, all)); };
    // The defaults allow two lines per entry, a gap of up to 0.5 seconds between lines and a
    // duration of up to 7 seconds. Each limit is inclusive: a gap of 0.5 joins and 0.51 does not,
    // an entry from 0 to 7 holds and one to 7.01 does not.
    EXPECT_EQ(grouped({record(0, 1, "a"), record(1.5, 2, "b"), record(2, 3, "c")}),
              (std::vector<std::string>{"a\nb", "c"}));
    EXPECT_EQ(grouped({record(0, 1, "a"), record(1.51, 2, "b")}), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(grouped({record(0, 1, "a"), record(1, 7, "b")}), (std::vector<std::string>{"a\nb"}));
    EXPECT_EQ(grouped({record(0, 1, "a"), record(1, 7.01, "b")}), (std::vector<std::string>{"a", "b"}));
    // A line alone longer than the duration limit is an entry of its own, unshortened.
    const auto long_line = split_long_segments({record(0, 30, "long")}, all);
    ASSERT_EQ(long_line.size(), 1u);
    EXPECT_EQ(long_line[0].end, Fraction(30));
    // Speaker turns put a dash before a later line only.
    EXPECT_EQ(grouped({record(0, 1, "a", Json::array(), true), record(1, 2, "b", Json::array(), true)}),
              (std::vector<std::string>{"a\n- b"}));
}

TEST(SubtitleEntries, UnusableValuesFailTheWholeCall) {
    Json bad = record(0, 1, "a");
    // A value of the wrong type throws instead of being read as 0 like a missing one, and this
    // holds for a record's times as well as for those of its words.
    bad["start"] = "zero";
    EXPECT_THROW(split_long_segments({bad}, KEPT), std::invalid_argument);
    Json bad_word = record(0, 1, "a", Json::array({{{"word", "a"}, {"start", Json::array()}}}));
    EXPECT_THROW(split_long_segments({bad_word}, KEPT), std::invalid_argument);
}

TEST(SubtitleText, SubRipAndWebVtt) {
    EXPECT_EQ(format_subtitles_to_string({}), "");
    EXPECT_EQ(format_subtitles_to_string({}, true), "WEBVTT\n\n");
    const std::vector<SubtitleSegment> one = {{Fraction(1), Fraction(7, 2), "Hello"}};
    EXPECT_EQ(format_subtitles_to_string(one), "1\n00:00:01,000 --> 00:00:03,500\nHello\n");
    // Entries are numbered in the order given, not sorted by time, and their text is written
    // without escaping. 7447/2 seconds is 3723.5, or 01:02:03,500. Hours are not capped at two
    // digits, so 360000 seconds prints as 100:00:00,000.
    const std::vector<SubtitleSegment> entries = {{Fraction(17, 4), Fraction(6), "second <b> & --> kept"},
                                                  {Fraction(1), Fraction(7, 2), "two\nlines"},
                                                  {Fraction(7447, 2), Fraction(360000), ""}};
    EXPECT_EQ(format_subtitles_to_string(entries),
              "1\n00:00:04,250 --> 00:00:06,000\nsecond <b> & --> kept\n\n"
              "2\n00:00:01,000 --> 00:00:03,500\ntwo\nlines\n\n"
              "3\n01:02:03,500 --> 100:00:00,000\n\n");
    // Rounding to the millisecond must carry into the seconds: 1.9996 becomes 2.000, not 1.1000.
    // WebVTT also takes a dot where SubRip has a comma.
    EXPECT_EQ(format_subtitles_to_string({{Fraction::from_double(1.9994), Fraction::from_double(1.9996), "t"}}, true),
              "WEBVTT\n\n1\n00:00:01.999 --> 00:00:02.000\nt\n");
}

}  // namespace
}  // namespace vlr::models
