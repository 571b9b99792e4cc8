/*
 * Checks how timed words are grouped into segments by sentence ends, pauses and speakers. Most
 * inputs are built by timed, which lays words on a time line, and the results are reduced to texts
 * and flags for comparison. Tables cover the splitting and the placing of speaker turns, while
 * smaller tests call the helper rules directly and vary the configuration. Throughout, a segment's
 * text is its words joined by single spaces.
 */
#include "vlr/models/transcription/linguistic_chunker.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace vlr::models {
namespace {

// Words of 0.3 s, 0.1 s apart unless a row gives an explicit gap before a word.
struct Tok {
    std::string word;
    // Has no effect on the first word, which starts at 0.
    double gap_before = 0.1;
};

// Builds start and end times by adding up: "a", "b" give 0.0 to 0.3 and 0.4 to 0.7. A negative gap
// moves the next start back, so the two words overlap.
std::vector<WordTiming> timed(const std::vector<Tok>& toks) {
    std::vector<WordTiming> words;
    double t = 0.0;
    for (const auto& tok : toks) {
        if (!words.empty()) t += tok.gap_before;
        words.push_back({tok.word, t, t + 0.3});
        t += 0.3;
    }
    return words;
}

std::vector<std::string> texts(const std::vector<LinguisticSegment>& segments) {
    std::vector<std::string> out;
    for (const auto& s : segments) out.push_back(s.text);
    return out;
}

std::vector<bool> flags(const std::vector<LinguisticSegment>& segments) {
    std::vector<bool> out;
    for (const auto& s : segments) out.push_back(s.has_speaker_turn_before);
    return out;
}

struct ChunkCase {
    const char* name;
    std::vector<Tok> words;
    // Segment texts in order; an empty word still gets its separators, so "a", "", "b." reads with
    // two spaces.
    std::vector<std::string> expected;
};

// Works with the default configuration and no speaker turns, so each split comes from the text or
// the pauses alone.
TEST(LinguisticChunker, SplitsAtSentenceEndsPausesAndPunctuationClusters) {
    // The pause rows bracket two limits: a gap of 0.7 splits after three tokens but not after two,
    // and 0.69 does not split. Punctuation tokens count, so "a b ," is long enough. After a
    // sentence end, punctuation-only tokens join the finished segment, even across a gap of 2.0 as
    // in "a b. )". Abbreviations are not treated alike: "Dr." runs on, while "U.S." and "e.g." end
    // a segment.
    const std::vector<ChunkCase> cases = {
        {"abbreviation", {{"Dr."}, {"Smith"}, {"arrived."}}, {"Dr. Smith arrived."}},
        {"upper-case abbreviation", {{"DR."}, {"Smith"}, {"left."}}, {"DR. Smith left."}},
        {"closer stripped before abbreviation", {{"(see"}, {"Dr.)"}, {"Smith."}}, {"(see Dr.) Smith."}},
        {"U.S. ends", {{"the"}, {"U.S."}, {"then"}}, {"the U.S.", "then"}},
        {"e.g. ends", {{"e.g."}, {"this"}}, {"e.g.", "this"}},
        {"no. in. min. sun. run on", {{"no."}, {"in."}, {"min."}, {"sun."}, {"end."}}, {"no. in. min. sun. end."}},
        {"dots end", {{"well..."}, {"ok"}}, {"well...", "ok"}},
        {"ellipsis character does not end", {{"well\u2026"}, {"ok"}}, {"well\u2026 ok"}},
        {"decimal does not end", {{"3.5"}, {"more"}}, {"3.5 more"}},
        {"number with stop ends", {{"5."}, {"more"}}, {"5.", "more"}},
        {"initial ends", {{"A."}, {"more"}}, {"A.", "more"}},
        {"mixed marks end", {{"Really?!"}, {"yes"}}, {"Really?!", "yes"}},
        {"fullwidth question mark", {{"\u672c\u5f53\uff1f"}, {"\u306f\u3044"}}, {"\u672c\u5f53\uff1f", "\u306f\u3044"}},
        {"ideographic full stop behind closer",
         {{"\u300c\u306f\u3044\u3002\u300d"}, {"x"}},
         {"\u300c\u306f\u3044\u3002\u300d", "x"}},
        {"punctuation cluster after sentence end", {{"Stop."}, {")"}, {"!"}, {"next"}}, {"Stop. ) !", "next"}},
        {"comma token stays", {{"Hello"}, {","}, {"world"}}, {"Hello , world"}},
        {"pause after third token splits", {{"a"}, {"b"}, {"c"}, {"d", 0.7}, {"e"}}, {"a b c", "d e"}},
        {"pause after second token does not", {{"a"}, {"b"}, {"c", 0.7}, {"d"}}, {"a b c d"}},
        {"pause just below threshold", {{"a"}, {"b"}, {"c"}, {"d", 0.69}}, {"a b c d"}},
        {"punctuation counts toward minimum", {{"a"}, {"b"}, {","}, {"d", 0.8}}, {"a b ,", "d"}},
        {"gap measured after cluster", {{"a"}, {"b."}, {")", 2.0}, {"c", 0.1}}, {"a b. )", "c"}},
        {"negative gap never splits", {{"a"}, {"b"}, {"c"}, {"d", -0.2}}, {"a b c d"}},
        {"leading full stop leads next segment", {{"."}, {"Hi"}, {"there."}, {"Bye"}}, {". Hi there.", "Bye"}},
        {"only punctuation", {{"..."}, {"!"}}, {"... !"}},
        {"single sentence word", {{"Yes."}, {"no"}, {"way"}}, {"Yes.", "no way"}},
        {"single word", {{"alone"}}, {"alone"}},
        {"empty word is ordinary", {{"a"}, {""}, {"b."}}, {"a  b."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto words = timed(c.words);
        const auto segments = chunk_words(words);
        EXPECT_EQ(texts(segments), c.expected);
        // Every input word lands in exactly one segment, in order; times come from the end words.
        std::vector<WordTiming> joined;
        for (const auto& s : segments) {
            // Must be an ASSERT: front() and back() on an empty list are undefined.
            ASSERT_FALSE(s.words.empty());
            EXPECT_EQ(s.start, s.words.front().start);
            EXPECT_EQ(s.end, s.words.back().end);
            EXPECT_FALSE(s.has_speaker_turn_before);
            joined.insert(joined.end(), s.words.begin(), s.words.end());
        }
        // Comparing the joined words with the input catches lost, repeated, reordered and altered
        // words in one step.
        EXPECT_EQ(joined, words);
    }
}

TEST(LinguisticChunker, SentenceEndRule) {
    using chunker_detail::is_sentence_end;
    // Closing quotes and brackets are stripped before the last mark is judged, so a token made
    // only of them has nothing left and ends no sentence, while a stop behind a closing quote
    // still counts. "Etc." is a known abbreviation despite its capital letter.
    EXPECT_FALSE(is_sentence_end(""));
    EXPECT_FALSE(is_sentence_end("\")"));
    EXPECT_TRUE(is_sentence_end("..."));
    EXPECT_TRUE(is_sentence_end("done.\u201d"));
    EXPECT_FALSE(is_sentence_end("Etc."));
    EXPECT_TRUE(is_sentence_end("\u00c9T\u00c9."));
    EXPECT_FALSE(chunker_detail::is_punctuation_token(""));
    EXPECT_TRUE(chunker_detail::is_punctuation_token("\u060c"));
    EXPECT_FALSE(chunker_detail::is_punctuation_token("-"));
    EXPECT_THROW(chunker_detail::create_segment_from_words({}), std::invalid_argument);
    // The line above has already proved that the call throws, so this second call only checks the
    // wording and needs no failure branch.
    try {
        chunker_detail::create_segment_from_words({});
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Cannot create segment from empty word list");
    }
}

TEST(LinguisticChunker, EmptyInputAndConfig) {
    EXPECT_TRUE(chunk_words({}).empty());
    EXPECT_TRUE(chunk_words_with_speaker_splits({}).empty());
    ChunkerConfig strict;
    // Below the 0.1 gap that timed puts between words. With a minimum of one word, each gap now
    // splits; under the defaults the three words would stay one segment.
    strict.pause_threshold = 0.05;
    strict.min_words_for_segment = 1;
    EXPECT_EQ(texts(chunk_words(timed({{"a"}, {"b"}, {"c"}}), std::nullopt, strict)),
              (std::vector<std::string>{"a", "b", "c"}));
}

struct TurnCase {
    const char* name;
    std::vector<double> turns;
    // One flag per segment, in segment order.
    std::vector<bool> expected;
};

TEST(LinguisticChunker, SpeakerTurnsSnapToSegmentStarts) {
    // Segments start at 0.0, 2.0 and 6.0.
    const std::vector<WordTiming> words = {{"One.", 0.0, 0.5}, {"Two.", 2.0, 2.5}, {"Three.", 6.0, 6.5}};
    // A turn goes to the nearest start if that is at most 1.0 away: 3.0 snaps back to 2.0, and 1.0
    // lies equally far from 0.0 and 2.0 and takes the earlier. Otherwise it flags the next start:
    // 4.1 is 2.1 and 1.9 away from its neighbours, so 6.0 is flagged. With no later start the last
    // segment takes it, so a turn is not lost.
    const std::vector<TurnCase> cases = {
        {"exactly at the snap distance", {3.0}, {false, true, false}},
        {"halfway between two starts ties to the earlier", {1.0}, {true, false, false}},
        {"far from every start flags the next start", {4.1}, {false, false, true}},
        {"after every start flags the last", {9.0}, {false, false, true}},
        {"before the first start", {-0.5}, {true, false, false}},
        {"order does not matter", {6.2, 2.1}, {false, true, true}},
        {"none", {}, {false, false, false}},
    };
    // Each word ends a sentence, so the three segments are the same in all rows and only the flags
    // change.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(flags(chunk_words(words, c.turns)), c.expected);
    }
}

TEST(LinguisticChunker, SpeakerRunsAreChunkedOnTheirOwn) {
    const auto words = timed({{"a"}, {"b"}, {"c"}, {"d."}, {"e"}});
    using Ids = std::vector<std::optional<std::string>>;
    // A change of speaker splits even without a pause or sentence end. The first segment is not
    // flagged, as nobody spoke before it.
    const auto split = chunk_words_with_speaker_splits(words, Ids{"A", "A", "B", "B", "A"});
    EXPECT_EQ(texts(split), (std::vector<std::string>{"a b", "c d.", "e"}));
    EXPECT_EQ(flags(split), (std::vector<bool>{false, true, true}));

    // Words without a speaker form a run of their own. The last run, "d." and "e", is split again
    // by the sentence end, and only its first segment carries the flag, as the speaker stays the
    // same.
    const auto with_absent = chunk_words_with_speaker_splits(words, Ids{"A", std::nullopt, std::nullopt, "A", "A"});
    EXPECT_EQ(texts(with_absent), (std::vector<std::string>{"a", "b c", "d.", "e"}));
    EXPECT_EQ(flags(with_absent), (std::vector<bool>{false, true, true, false}));

    // Four ids for five words cannot be matched up, so the ids are ignored: the result is that of
    // plain chunking, "a b c d." and "e", with no flags.
    const auto short_ids = chunk_words_with_speaker_splits(words, Ids{"A", "A", "B", "B"});
    EXPECT_EQ(texts(short_ids), texts(chunk_words(words)));
    EXPECT_EQ(flags(short_ids), (std::vector<bool>{false, false}));
}

}  // namespace
}  // namespace vlr::models
