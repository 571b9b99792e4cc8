/*
 * Cuts a list of timed words into segments at sentence ends and long pauses, and flags segments
 * where the speaker changes. chunk_words walks the words once, collects them in a current run and
 * closes it through create_segment_from_words, so each word lands in exactly one segment, in
 * order. Speaker changes come either as times, matched to the finished segments afterwards, or as
 * one id per word, where chunk_words_with_speaker_splits cuts the list first and chunks each
 * stretch alone. Both need the words in time order.
 */
#include "vlr/models/transcription/linguistic_chunker.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>

namespace vlr::models {

namespace {

constexpr char32_t SENTENCE_END_PUNCTUATION[] = {U'!',      U'.',      U'?',      U'\u2047', U'\u2048',
                                                 U'\u2049', U'\u3002', U'\uFF01', U'\uFF1F'};
constexpr char32_t CLAUSE_PUNCTUATION[] = {U',', U':', U';', U'\u060C', U'\u3001', U'\uFF1A', U'\uFF1B'};
constexpr char32_t TRAILING_CLOSERS[] = {U'"',      U'\'',     U')',      U']',      U'}',      U'\u00BB', U'\u2019',
                                         U'\u201D', U'\u203A', U'\u300B', U'\u300D', U'\u300F', U'\u3011', U'\uFF09'};

// Entries must be lower case and have no final dot, because is_abbreviation compares them with a
// lower-cased word whose end marks are already gone.
constexpr std::string_view ABBREVIATIONS[] = {
    "adm", "approx", "apr", "aug",  "avg", "ba",   "bs",  "capt", "ch",   "cm",  "cmdr", "co",  "col", "corp",
    "dec", "dept",   "dr",  "ed",   "est", "etc",  "feb", "fig",  "figs", "fri", "ft",   "gal", "gen", "gov",
    "hr",  "hrs",    "in",  "inc",  "jan", "jr",   "jul", "jun",  "km",   "lb",  "lt",   "ltd", "ma",  "mar",
    "max", "mi",     "min", "mm",   "mo",  "mon",  "mos", "mr",   "mrs",  "ms",  "no",   "nos", "nov", "oct",
    "oz",  "pg",     "ph",  "phd",  "pp",  "prof", "pt",  "qt",   "rev",  "sat", "sec",  "sep", "sgt", "sr",
    "sun", "thu",    "tue", "univ", "vol", "vols", "vs",  "wed",  "wk",   "wks", "yr",   "yrs"};
// Has to be changed together with the table, or the build stops.
static_assert(std::size(ABBREVIATIONS) == 82);

const char* const EMPTY_WORD_LIST_ERROR = "Cannot create segment from empty word list";

template <std::size_t N>
bool in_table(const char32_t (&table)[N], char32_t c) {
    return std::find(std::begin(table), std::end(table), c) != std::end(table);
}

bool is_sentence_end_char(char32_t c) { return in_table(SENTENCE_END_PUNCTUATION, c); }

bool is_punctuation_token_char(char32_t c) {
    return in_table(SENTENCE_END_PUNCTUATION, c) || in_table(CLAUSE_PUNCTUATION, c) || in_table(TRAILING_CLOSERS, c);
}

// The character tests look at the last element of a word. In UTF-8 that could be one byte of a
// longer character, so marks such as U+3002 would not match.
std::u32string code_points(const std::string& utf8) { return QString::fromStdString(utf8).toStdU32String(); }

// Uncovers the mark in front of closing quotes and brackets: a word ending in a period, a quote
// and a bracket is left ending in the period.
std::u32string strip_trailing_closers(std::u32string s) {
    while (!s.empty() && in_table(TRAILING_CLOSERS, s.back())) s.pop_back();
    return s;
}

bool is_abbreviation(const std::u32string& base) {
    const std::string lower = QString::fromStdU32String(base).toLower().toStdString();
    return std::find(std::begin(ABBREVIATIONS), std::end(ABBREVIATIONS), lower) != std::end(ABBREVIATIONS);
}

// Every turn flags the segment whose start is nearest (the earlier one on a tie) when within the
// snap threshold, else the first segment starting after it, else the last segment.
void assign_speaker_turns(std::vector<LinguisticSegment>& segments, const std::vector<double>& speaker_turns,
                          double snap_threshold) {
    if (segments.empty() || speaker_turns.empty()) return;
    for (double t : speaker_turns) {
        std::size_t best = 0;
        double best_distance = std::abs(t - segments[0].start);
        for (std::size_t i = 1; i < segments.size(); ++i) {
            const double d = std::abs(t - segments[i].start);
            if (d < best_distance) {
                best = i;
                best_distance = d;
            }
        }
        // With starts 0, 4 and 9 and a threshold of 0.5, a turn at 4.3 flags the second segment. A
        // turn at 6 is 2 away from the nearest start, so it flags the third, the next to begin. A
        // turn at 12 has no later segment and flags the last.
        if (best_distance <= snap_threshold) {
            segments[best].has_speaker_turn_before = true;
            continue;
        }
        auto after = std::find_if(segments.begin(), segments.end(), [t](const auto& s) { return s.start > t; });
        (after != segments.end() ? *after : segments.back()).has_speaker_turn_before = true;
    }
}

}  // namespace

namespace chunker_detail {

bool is_sentence_end(const std::string& word) {
    if (word.empty()) return false;
    std::u32string s = strip_trailing_closers(code_points(word));
    if (s.empty() || !is_sentence_end_char(s.back())) return false;
    while (!s.empty() && is_sentence_end_char(s.back())) s.pop_back();
    // "Dr." leaves "dr", which is in the table, so it ends no sentence, while "done." does. A bare
    // "..." leaves nothing, which is no abbreviation, so it counts as an end.
    return !is_abbreviation(s);
}

bool is_punctuation_token(const std::string& word) {
    // all_of is true for an empty range, so an empty word would otherwise pass as punctuation.
    if (word.empty()) return false;
    const std::u32string s = code_points(word);
    return std::all_of(s.begin(), s.end(), is_punctuation_token_char);
}

LinguisticSegment create_segment_from_words(const std::vector<WordTiming>& words) {
    // front() and back() below are undefined on an empty list.
    if (words.empty()) throw std::invalid_argument(EMPTY_WORD_LIST_ERROR);
    LinguisticSegment segment;
    // The span comes from the first and last word as given, not from a minimum and maximum.
    segment.start = words.front().start;
    segment.end = words.back().end;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) segment.text += ' ';
        segment.text += words[i].word;
    }
    segment.words = words;
    return segment;
}

}  // namespace chunker_detail

std::vector<LinguisticSegment> chunk_words(const std::vector<WordTiming>& words,
                                           const std::optional<std::vector<double>>& speaker_turns,
                                           const std::optional<ChunkerConfig>& config) {
    using namespace chunker_detail;
    std::vector<LinguisticSegment> segments;
    if (words.empty()) return segments;
    const ChunkerConfig cfg = config.value_or(ChunkerConfig{});
    const std::size_t n = words.size();

    std::vector<WordTiming> current;
    // Counts the words in the current run that are more than punctuation; it must be reset
    // together with current.
    std::size_t ordinary_in_current = 0;
    std::size_t i = 0;
    while (i < n) {
        current.push_back(words[i]);
        const bool punct = is_punctuation_token(words[i].word);
        if (!punct) ++ordinary_in_current;
        bool has_sentence_end = is_sentence_end(words[i].word);
        std::size_t cluster_end = i;
        // After a sentence end or a lone mark, the punctuation tokens that follow are taken in as
        // well. Otherwise "Yes." followed by a separate closing quote would close the segment
        // early and leave the quote to open the next one.
        if (has_sentence_end || punct) {
            for (std::size_t j = i + 1; j < n && is_punctuation_token(words[j].word); ++j) {
                current.push_back(words[j]);
                // The end mark may come later in the cluster, as in a closing bracket followed by
                // a period.
                if (is_sentence_end(words[j].word)) has_sentence_end = true;
                cluster_end = j;
            }
        }
        // A sentence end closes the run only if it holds an ordinary word. A leading "..."
        // therefore normally stays and joins the words after it.
        bool ends = has_sentence_end && ordinary_in_current > 0;
        if (!ends && cluster_end + 1 < n) {
            // The pause is measured from the last token taken in, not from words[i], so the time
            // of trailing marks does not count as silence.
            const double gap = words[cluster_end + 1].start - words[cluster_end].end;
            // With a threshold of 0.8 and a minimum of 3, a gap of 0.8 closes a run of three
            // tokens but not of two. Punctuation tokens count towards the minimum. The signed
            // comparison lets a negative minimum be met by any size instead of turning into a huge
            // number.
            ends = gap >= cfg.pause_threshold &&
                   static_cast<long long>(current.size()) >= static_cast<long long>(cfg.min_words_for_segment);
        }
        if (ends) {
            segments.push_back(create_segment_from_words(current));
            current.clear();
            ordinary_in_current = 0;
        }
        // Jumps over the whole cluster, whose tokens are already in the run; a plain increment
        // would add them twice.
        i = cluster_end + 1;
    }
    // Keeps the words after the last cut, for instance when the transcript stops in mid-sentence.
    if (!current.empty()) segments.push_back(create_segment_from_words(current));
    if (speaker_turns && !speaker_turns->empty()) {
        std::vector<double> turns = *speaker_turns;
        std::sort(turns.begin(), turns.end());
        assign_speaker_turns(segments, turns, cfg.speaker_turn_snap_threshold);
    }
    return segments;
}

std::vector<LinguisticSegment> chunk_words_with_speaker_splits(
    const std::vector<WordTiming>& words, const std::optional<std::vector<std::optional<std::string>>>& speaker_ids,
    const std::optional<ChunkerConfig>& config) {
    if (words.empty()) return {};
    const ChunkerConfig cfg = config.value_or(ChunkerConfig{});
    // Ids belong to words by position, so a list of another length cannot be used. The words are
    // then chunked without speaker cuts, and no segment is flagged.
    if (!speaker_ids || speaker_ids->size() != words.size()) return chunk_words(words, std::nullopt, cfg);

    std::vector<LinguisticSegment> result;
    std::size_t run_start = 0;
    // Runs one step past the last word so that the same body closes the final run. For ids A, A, B
    // it closes words 0 and 1 at i = 2 and word 2 at i = 3.
    for (std::size_t i = 1; i <= words.size(); ++i) {
        // The bounds test must come first, as i may equal the size. Two absent ids compare equal,
        // so neighbouring words without a speaker form one run.
        if (i < words.size() && (*speaker_ids)[i] == (*speaker_ids)[i - 1]) continue;
        const std::vector<WordTiming> run(words.begin() + static_cast<std::ptrdiff_t>(run_start),
                                          words.begin() + static_cast<std::ptrdiff_t>(i));
        // Each run is chunked alone, so no segment spans two speakers, and the minimum word count
        // starts afresh at every change.
        auto segments = chunk_words(run, std::nullopt, cfg);
        // Only the first segment of a run follows a speaker change, and the run at index 0 has no
        // speaker before it.
        if (run_start > 0 && !segments.empty()) segments.front().has_speaker_turn_before = true;
        result.insert(result.end(), std::make_move_iterator(segments.begin()), std::make_move_iterator(segments.end()));
        run_start = i;
    }
    return result;
}

}  // namespace vlr::models
