/*
 * Runs scripted token sequences through the word and speaker-turn extraction and checks the
 * resulting text, times, probabilities and diagnostics. A one-segment context stands in for the
 * model, so a token's bytes, time fields and probability are chosen directly by the test. Token
 * times are integers in hundredths of a second, while results are doubles in seconds. The last two
 * tests need no context: they call the text helpers and the overlap repair directly.
 */
#include "vlr/models/transcription/whisper_words.h"

#include "scripted_whisper.h"

#include <gtest/gtest.h>

namespace vlr::models {
namespace {

using test::ScriptedContext;
using test::ScriptSegment;
using test::ScriptToken;
using test::special;
using test::tok;

// Puts the tokens in a single segment and extracts segment 0. The two flags come in the opposite
// order from extract_whisper_words, and since both are bool, a swapped pair would still compile.
std::vector<WhisperWord> words_of(std::vector<ScriptToken> tokens, bool skip_marker = false, bool use_dtw = true) {
    ScriptedContext ctx(std::vector<ScriptSegment>{{"", 0, 0, std::move(tokens)}});
    return extract_whisper_words(ctx, 0, use_dtw, skip_marker);
}

std::vector<std::string> texts(const std::vector<WhisperWord>& words) {
    std::vector<std::string> out;
    for (const auto& w : words) out.push_back(w.word);
    return out;
}

TEST(WhisperWords, Assembly) {
    struct Case {
        const char* name;
        std::vector<ScriptToken> tokens;
        bool skip_marker;
        std::vector<std::string> want;
    };
    // A leading blank starts a new word, and a token without one extends the word under way. Two
    // things override this. A lone punctuation character joins despite its blank, so " !" lands on
    // "..." while " ..." stands alone. A CJK token neither joins nor is joined, so "ok" and "b"
    // become words of their own even without a blank.
    const Case cases[] = {
        {"punctuation joins",
         {tok(" Hello", 0, 50), tok(" world", 50, 100), tok(" .", 100, 110)},
         false,
         {"Hello", "world."}},
        {"a word in two tokens", {tok(" New", 0, 30), tok("York", 30, 60)}, false, {"NewYork"}},
        {"only one-character punctuation joins",
         {tok(" Wait", 0, 30), tok(" ...", 30, 40), tok(" !", 40, 50)},
         false,
         {"Wait", "...!"}},
        {"the word-start mark counts as a blank",
         {tok("\xE2\x96\x81"
              "Hi",
              0, 30),
          tok("\xE2\x96\x81"
              "you",
              30, 60)},
         false,
         {"Hi", "you"}},
        {"one word per CJK token",
         {tok("\xE4\xBD\xA0", 0, 30), tok("\xE5\xA5\xBD", 30, 60), tok("ok", 60, 90)},
         false,
         {"\xE4\xBD\xA0", "\xE5\xA5\xBD", "ok"}},
        {"fullwidth comma is CJK",
         {tok(" a", 0, 30), tok("\xEF\xBC\x8C", 30, 40), tok("b", 40, 50)},
         false,
         {"a", "\xEF\xBC\x8C", "b"}},
        {"speaker marker skipped",
         {tok(" good", 0, 30), tok(" [SPEAKER_TURN]", 30, 30), tok(" morning", 40, 90)},
         true,
         {"good", "morning"}},
        {"speaker marker kept",
         {tok(" good", 0, 30), tok(" [SPEAKER_TURN]", 30, 35), tok(" morning", 40, 90)},
         false,
         {"good", "[SPEAKER_TURN]", "morning"}},
        {"special tokens only", {special(), special(10)}, false, {}},
        {"no tokens", {}, false, {}},
        {"blank tokens", {tok(" ", 0, 10), tok("", 10, 20), tok(" x", 20, 30)}, false, {"x"}},
    };
    for (const Case& c : cases) EXPECT_EQ(texts(words_of(c.tokens, c.skip_marker)), c.want) << c.name;
}

TEST(WhisperWords, TimesAndProbabilities) {
    // DTW: t0 120, t1 150, t_dtw 140 -> 1.25 .. 1.55.
    auto w = words_of({ScriptToken{" a", 120, 150, 140, 0.9f}, ScriptToken{"b", 150, 160, 155, 0.5f}});
    ASSERT_EQ(w.size(), 1u);
    // With DTW on, the token's length is centred on its DTW time: 150 - 120 = 30, so the span is
    // 140 - 15 to 140 + 15. The word's end comes from its last token, 155 + 5 = 160, and its
    // probability is the mean of 0.9 and 0.5.
    EXPECT_DOUBLE_EQ(w[0].start, 1.25);
    EXPECT_DOUBLE_EQ(w[0].end, 1.60);
    EXPECT_NEAR(w[0].probability, 0.7, 1e-6);

    // Without DTW the token's own t0 and t1.
    w = words_of({ScriptToken{" a", 120, 150, 140, 1.0f}}, false, false);
    EXPECT_DOUBLE_EQ(w[0].start, 1.2);
    EXPECT_DOUBLE_EQ(w[0].end, 1.5);

    // A first token at 0 with DTW 0 starts at 0.0, not -0.01.
    w = words_of({ScriptToken{" a", 0, 2, 0, 1.0f}});
    // Centring gives 0 - 1 = -1, which is clamped to zero. The end is unaffected at 0 + 1 = 1, or
    // 0.01 s.
    EXPECT_EQ(w[0].start, 0.0);
    EXPECT_DOUBLE_EQ(w[0].end, 0.01);

    // A zero-length token after finished words sits at the last finished word's end.
    w = words_of({ScriptToken{" a", 100, 120, 110}, ScriptToken{" b", 300, 300, 300}});
    ASSERT_EQ(w.size(), 2u);
    EXPECT_DOUBLE_EQ(w[1].start, 1.2);
    EXPECT_DOUBLE_EQ(w[1].end, 1.2);
    // ... and as the first token of a segment it keeps its own times.
    w = words_of({ScriptToken{" b", 300, 300, 300}});
    // Token times are equal here, yet the word spans 0.01 s: half a hundredth on either side of
    // 300.
    EXPECT_DOUBLE_EQ(w[0].start, 2.995);
    EXPECT_DOUBLE_EQ(w[0].end, 3.005);
    // Continuing a word under way (no finished word yet) it moves the end back to the current end.
    w = words_of({ScriptToken{" a", 100, 120, 110}, ScriptToken{"b", 300, 300, 300}});
    EXPECT_DOUBLE_EQ(w[0].end, 1.2);
    // With a finished word before, the end moves back to that word's end; the word ends at its start.
    w = words_of({ScriptToken{" a", 100, 120, 110}, ScriptToken{" b", 200, 220, 210}, ScriptToken{"c", 300, 300, 300}});
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(w[1].word, "bc");
    // The zero-length "c" pulls the end back to 1.2, where "a" finished. That lies before the
    // start of "bc" at 2.0, so the end is raised to the start and the word never has a negative
    // length.
    EXPECT_DOUBLE_EQ(w[1].start, 2.0);
    EXPECT_DOUBLE_EQ(w[1].end, 2.0);
}

// A token may end in the middle of a UTF-8 character. Its bytes are held until a later token
// completes them, and a special token in between must not flush or discard them.
TEST(WhisperWords, SplitCharacters) {
    // "é" (C3 A9) in two tokens, with a special token between the pieces.
    auto w = words_of({ScriptToken{" caf", 0, 20, 10}, ScriptToken{"\xC3", 20, 30, 25}, special(30),
                       ScriptToken{"\xA9", 30, 40, 35}});
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].word, "caf\xC3\xA9");
    // The end follows the token that completes the character: 35 + 5 = 40.
    EXPECT_DOUBLE_EQ(w[0].end, 0.40);
    // A character that starts a word: it starts at the first piece's DTW time.
    w = words_of({ScriptToken{"\xE4\xBD", 100, 110, 104}, ScriptToken{"\xA0", 110, 130, 120}});
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].word, "\xE4\xBD\xA0");
    // The start is the raw DTW time 104, not the centred 104 - 5 = 99 that an unsplit token would
    // give. The end is still centred on the last piece: 120 + 10 = 130.
    EXPECT_DOUBLE_EQ(w[0].start, 1.04);
    EXPECT_DOUBLE_EQ(w[0].end, 1.30);

    // Bytes still held at the end: U+FFFD appended to the word under way, or a word of its own.
    w = words_of({tok(" ab", 0, 10), ScriptToken{"\xE4\xBD", 10, 20, 15}});
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].word, "ab\xEF\xBF\xBD");
    w = words_of({ScriptToken{"\xE4\xBD", 10, 20, 15}});
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].word, "\xEF\xBF\xBD");
    // With no completing token there is no span to centre, so start and end both sit at the DTW
    // time, 15.
    EXPECT_DOUBLE_EQ(w[0].start, 0.15);
    EXPECT_DOUBLE_EQ(w[0].end, 0.15);
    EXPECT_DOUBLE_EQ(w[0].probability, 0.5);
}

TEST(WhisperWords, InvalidUtf8IsDroppedWithDiagnostics) {
    struct Case {
        const char* name;
        std::vector<ScriptToken> tokens;
        std::vector<std::string> want;
        // Hex dump expected in the output. It covers the held bytes plus the whole token that
        // failed to complete them, which is why " bc" is missing from the words in the first case:
        // valid text in the same run of bytes is lost too.
        std::string bytes_line;
    };
    const Case cases[] = {
        {"held bytes, then no continuation",
         {tok(" a", 0, 10), tok("\xE4\xBD", 10, 20), tok(" bc", 20, 30), tok(" d", 30, 40)},
         {"a", "d"},
         "  Bytes: e4bd206263\n"},
        {"bad start byte",
         {tok("\xFF"
              "x",
              0, 10),
          tok(" y", 10, 20)},
         {"y"},
         "  Bytes: ff78\n"},
        {"overlong", {tok("\xC0\xAF", 0, 10), tok(" y", 10, 20)}, {"y"}, "  Bytes: c0af\n"},
        {"surrogate", {tok("\xED\xA0\x80", 0, 10), tok(" y", 10, 20)}, {"y"}, "  Bytes: eda080\n"},
    };
    for (const Case& c : cases) {
        ::testing::internal::CaptureStdout();
        const auto w = words_of(c.tokens);
        // Capture has to end before the expectations run, because gtest prints failures to stdout
        // and they would otherwise be swallowed or mixed into the text under test.
        const std::string out = ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(texts(w), c.want) << c.name;
        // rfind with position 0 can only match at the very beginning, so this is a starts-with
        // check. The token index is left out because it differs between cases.
        EXPECT_EQ(out.rfind("[Whisper] Invalid UTF-8 at segment 0, token ", 0), 0u) << c.name << ": " << out;
        EXPECT_NE(out.find(c.bytes_line), std::string::npos) << c.name << ": " << out;
    }
    // Turn extraction drops them silently.
    ScriptedContext ctx(std::vector<ScriptSegment>{{"", 0, 0, {tok("\xFF", 0, 10), tok(" [SPEAKER_TURN]", 10, 20)}}});
    ::testing::internal::CaptureStdout();
    // The bad byte ahead of the marker must neither hide the marker nor shift its time.
    EXPECT_EQ(extract_speaker_turn_times(ctx, 0), (std::vector<double>{0.15}));
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
}

TEST(WhisperWords, SpeakerTurnTimes) {
    ScriptedContext ctx(
        std::vector<ScriptSegment>{{"",
                                    0,
                                    0,
                                    {tok(" a", 0, 10), ScriptToken{" [SPEAKER_TURN]", 300, 330, 320},
                                     ScriptToken{"[SPEAKER_TURN] ", 330, 340, 321}, special(), tok(" b", 400, 410)}}});
    // The marker is recognised with a blank on either side, and two in a row are both reported
    // rather than merged. With DTW the time is t_dtw, uncentred; without it, as the next check
    // shows, it is the token's end t1 (330 and 340), not its start.
    EXPECT_EQ(extract_speaker_turn_times(ctx, 0), (std::vector<double>{3.20, 3.21}));
    EXPECT_EQ(extract_speaker_turn_times(ctx, 0, false), (std::vector<double>{3.30, 3.40}));
}

TEST(WhisperText, StripSpeakerMarkerAndCjk) {
    // Removing the marker also collapses the blanks left around it and trims the ends. Text
    // without a marker comes back untouched, double and trailing blanks included.
    EXPECT_EQ(strip_speaker_marker("Hi [SPEAKER_TURN]  there "), "Hi there");
    EXPECT_EQ(strip_speaker_marker("Hi  there "), "Hi  there ");
    EXPECT_EQ(strip_speaker_marker("[SPEAKER_TURN]"), "");

    struct Case {
        const char* text;
        bool cjk;
    };
    // One matching character anywhere in the text is enough. Fullwidth forms count but the
    // ideographic comma and full stop do not, so a fullwidth comma becomes a separate word during
    // assembly.
    const Case cases[] = {
        {"\xE3\x82\xAB", true},    // U+30AB katakana
        {"\xED\x95\x9C", true},    // U+D55C Hangul syllable
        {"\xEF\xBC\xA1", true},    // U+FF21 fullwidth A
        {"\xE4\xB8\x80", true},    // U+4E00
        {"\xE3\x90\x80", true},    // U+3400
        {"ab\xE3\x81\x82", true},  // hiragana after Latin
        {"\xE3\x80\x82", false},   // U+3002 ideographic full stop
        {"\xE3\x80\x81", false},   // U+3001
        {"", false},
        {"hello", false},
    };
    for (const Case& c : cases) EXPECT_EQ(is_cjk_text(c.text), c.cjk) << c.text;

    // The literal is split because a hex escape takes in as many hex digits as follow, and "b" is
    // one. The truncated pair E4 BD is a valid prefix and yields a single U+FFFD, whereas FF and
    // FE can never start a character and yield one each.
    EXPECT_EQ(decode_utf8_lossy("a\xE4\xBD"
                                "b"),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(decode_utf8_lossy("\xFF\xFE"), "\xEF\xBF\xBD\xEF\xBF\xBD");
    // The ideographic space U+3000 is stripped like ASCII blanks, and the inner blank stays.
    EXPECT_EQ(strip_space("\xE3\x80\x80 x y\t\n"), "x y");
}

TEST(WordOverlapRepair, WorkedExamples) {
    struct Case {
        std::vector<WordTiming> in, want;
    };
    // Normally the later word's start moves to the earlier word's end. If that would leave it
    // under 0.01 s, its start becomes its end minus 0.01 and the earlier word is cut to match:
    // 1.505 - 0.01 = 1.495. The earlier word keeps at least 0.01 s itself, so in the fourth case
    // it ends at 1.01 and pushes the second word to zero length there. Words that merely touch, as
    // at 1.4, are unchanged.
    const Case cases[] = {
        {{{"a", 1.00, 1.50}, {"b", 1.45, 1.80}}, {{"a", 1.00, 1.50}, {"b", 1.50, 1.80}}},
        {{{"a", 1.00, 1.50}, {"b", 1.40, 1.505}}, {{"a", 1.00, 1.495}, {"b", 1.495, 1.505}}},
        {{{"a", 1.00, 1.50}, {"b", 1.20, 1.30}}, {{"a", 1.00, 1.29}, {"b", 1.29, 1.30}}},
        {{{"a", 1.00, 1.005}, {"b", 1.00, 1.004}}, {{"a", 1.00, 1.01}, {"b", 1.01, 1.01}}},
        {{{"a", 1.0, 1.2}, {"b", 1.3, 1.4}, {"c", 1.4, 1.5}}, {{"a", 1.0, 1.2}, {"b", 1.3, 1.4}, {"c", 1.4, 1.5}}},
    };
    for (const Case& c : cases) {
        // The repair works in place, so it gets a copy and the input stays available for the
        // failure message.
        auto words = c.in;
        repair_word_overlaps(words);
        ASSERT_EQ(words.size(), c.want.size());
        for (std::size_t i = 0; i < words.size(); ++i) {
            EXPECT_EQ(words[i].word, c.want[i].word);
            // The cases have no names; the second word's input start is different in each and
            // identifies the failing one. The tolerance absorbs rounding from subtractions such as
            // 1.505 - 0.01.
            EXPECT_NEAR(words[i].start, c.want[i].start, 1e-12) << c.in[1].start << " word " << i;
            EXPECT_NEAR(words[i].end, c.want[i].end, 1e-12) << c.in[1].start << " word " << i;
        }
    }
}

}  // namespace
}  // namespace vlr::models
