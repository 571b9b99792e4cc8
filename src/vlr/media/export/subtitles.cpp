/*
 * Converts transcript records in JSON into subtitle entries on the output timeline and prints them
 * as side-car text. Each record is first turned into lines, either by splitting its kept words
 * recursively or by sharing its span out over the plain text; consecutive lines are then grouped
 * into entries, whose times are rounded and trimmed. Cut tests work on source times, and only what
 * survives them is mapped to output time by summing the kept ranges. That mapping and the cut test
 * walk the kept ranges once from the front, so these must be sorted and must not overlap. Times
 * stay rational until they are compared with the gap and duration limits or printed.
 */
#include "vlr/media/export/subtitles.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <span>
#include <stdexcept>

namespace vlr::models {

using splicora::Fraction;

namespace {

// Denominator limit of every subtitle time built from floating-point seconds or summed up here.
constexpr std::int64_t TIME_DENOMINATOR = 1000;
// Lines one word-less segment is cut into at most; the rest of a longer text is not shown.
constexpr int MAX_TEXT_LINES = 10;

const char SPEAKER_DASH[] = "- ";
const char CUE_SEPARATOR[] = " --> ";
const char WEBVTT_HEADER[] = "WEBVTT";

// The white space that stripping removes (the Unicode white space of str.strip()).
bool is_space(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || (c >= 0x1C && c <= 0x20) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Text is handled as UTF-32 so that size() and the cut positions count code points; a cut can then
// not fall inside a multi-byte character.
std::u32string to_u32(const std::string& text) {
    const QList<uint> units = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toUcs4();
    return std::u32string(units.begin(), units.end());
}

std::string to_utf8(const std::u32string& text) {
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size())).toStdString();
}

std::u32string strip(std::u32string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && is_space(text[begin])) ++begin;
    while (end > begin && is_space(text[end - 1])) --end;
    return std::u32string(text.substr(begin, end - begin));
}

// The stripped text of a string-valued key; absent keys and non-text values give "".
std::u32string stripped_text(const Json& object, const char* key) {
    // Giving "" here for a malformed word lets the word loops skip it before they read its times,
    // which would throw.
    if (!object.is_object()) return {};
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return {};
    return strip(to_u32(it->get<std::string>()));
}

// A time in seconds as given: the exact value of a number or of the rational form. Absent (or
// null) gives `fallback`; anything else is not a time.
Fraction exact_time(const Json& object, const char* key, const Fraction& fallback) {
    if (!object.is_object()) throw std::invalid_argument("subtitle input is not an object");
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return fallback;
    const Json& value = *it;
    if (value.is_number_integer() || is_big_integer(value)) {
        // Integers go through their decimal digits, so one too large for 64 bits keeps its value.
        return Fraction::from_strings(*json_integer_digits(value), "1");
    }
    if (value.is_number_float()) {
        const double seconds = value.get<double>();
        if (!std::isfinite(seconds)) throw std::invalid_argument("subtitle time is not a finite number");
        return Fraction::from_double(seconds);
    }
    if (auto fraction = fraction_from_json(value)) return *fraction;
    throw std::invalid_argument(std::string("subtitle time \"") + key + "\" is not a number");
}

// A chunk time: a floating-point value becomes the nearest rational with a small denominator, an
// exact one passes through.
Fraction chunk_time(const Json& object, const char* key) {
    const Fraction exact = exact_time(object, key, Fraction(0));
    const auto it = object.find(key);
    // A double such as 0.1 is exactly a fraction with a huge power-of-two denominator; the limit
    // brings it back to 1/10. The lookup needs no object test because exact_time has already
    // thrown for anything else.
    if (it != object.end() && it->is_number_float()) return exact.limit_denominator(TIME_DENOMINATOR);
    return exact;
}

// The times are source seconds when built by split_words_into_chunks and output seconds when built
// by filter_and_adjust_words.
struct Word {
    std::u32string text;  // stripped, never empty
    Fraction start;
    Fraction end;
};

// Must agree with the text words_to_chunk builds, one space between words: "Hello" and "world"
// count 5 + 1 + 5 = 11.
std::size_t words_length(std::span<const Word> words) {
    std::size_t total = 0;
    for (std::size_t i = 0; i < words.size(); ++i) total += words[i].text.size() + (i > 0 ? 1 : 0);
    return total;
}

// Only the last character counts, so a word whose full stop is followed by a closing quote does
// not match.
bool ends_with_any(const std::u32string& text, std::u32string_view marks) {
    return !text.empty() && marks.find(text.back()) != std::u32string_view::npos;
}

// The number of words that go to the left part: after the first sentence end among the words near
// the centre, else the first clause end there, else the middle of that window.
std::size_t find_split_point(std::span<const Word> words, std::size_t total_chars) {
    // For "One two. Three four five" the total is 24, the target 12 and the tolerance 5, so the
    // window spans counts 7 to 17. The counts before the words are 0, 3, 8, 14 and 19, which gives
    // words 1 to 3 as candidates; "two." ends a sentence, so 2 words go left.
    const auto target = static_cast<std::int64_t>(total_chars / 2);
    const auto tolerance = std::max<std::int64_t>(static_cast<std::int64_t>(total_chars / 10), 5);
    std::size_t center_start = 0;
    std::size_t center_end = words.size();
    std::int64_t char_count = 0;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // The window opens at the last word that begins before the lower bound, so it holds the
        // word that runs across that bound.
        if (char_count < target - tolerance) center_start = i;
        if (char_count <= target + tolerance) center_end = i + 1;
        char_count += static_cast<std::int64_t>(words[i].text.size()) + (i > 0 ? 1 : 0);
    }
    // The whole window is searched for sentence ends before any clause end is considered, so a
    // full stop wins over a comma closer to the centre.
    for (const std::u32string_view marks : {std::u32string_view(U".!?"), std::u32string_view(U",;:")}) {
        for (std::size_t i = center_start; i < center_end; ++i) {
            if (ends_with_any(words[i].text, marks)) return i + 1;
        }
    }
    return std::max<std::size_t>(1, (center_start + center_end) / 2);
}

// `words` must not be empty, as front() and back() are read; recursive_split returns early for an
// empty span.
SubtitleChunk words_to_chunk(std::span<const Word> words) {
    std::u32string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) text += U' ';
        text += words[i].text;
    }
    return SubtitleChunk{words.front().start, words.back().end, to_utf8(text)};
}

// The left part is handled before the right, so chunks are appended in word order.
void recursive_split(std::span<const Word> words, std::size_t max_chars, std::vector<SubtitleChunk>& out) {
    if (words.empty()) return;
    const std::size_t total = words_length(words);
    // A single word cannot be split at a word boundary: it stays whole, however long.
    if (total <= max_chars || words.size() == 1) {
        out.push_back(words_to_chunk(words));
        return;
    }
    std::size_t split = find_split_point(words, total);
    if (split == 0) split = 1;
    // The split can equal the word count when the last word ends a sentence: "Hi there." gives 2,
    // which becomes 1. Keeping it between 1 and size - 1 makes both parts non-empty and smaller,
    // so the recursion ends.
    if (split >= words.size()) split = words.size() - 1;
    recursive_split(words.first(split), max_chars, out);
    recursive_split(words.subspan(split), max_chars, out);
}

std::vector<SubtitleChunk> chunk_words(const std::vector<Word>& words, int max_chars_per_line, int max_lines) {
    std::vector<SubtitleChunk> chunks;
    if (words.empty()) return chunks;
    // The product is taken in 64 bits to avoid int overflow, and a negative one becomes 0. With a
    // limit of 0 each word ends up as its own chunk.
    const std::int64_t limit = std::max<std::int64_t>(0, std::int64_t{max_chars_per_line} * max_lines);
    recursive_split(words, static_cast<std::size_t>(limit), chunks);
    return chunks;
}

bool is_time_in_positive_segments(const Fraction& time, const std::vector<SubtitleKeptSegment>& positive_segments) {
    return std::any_of(positive_segments.begin(), positive_segments.end(),
                       [&](const SubtitleKeptSegment& kept) { return kept.first <= time && time < kept.second; });
}

// A line waiting to be grouped, timed on the output timeline. has_speaker_turn is set on the first
// line of a record at most, so a long turn gets a single dash.
struct PendingLine {
    std::string text;
    Fraction start;
    Fraction end;
    bool has_speaker_turn = false;
};

std::u32string segment_text(const Json& seg, const std::optional<std::string>& translation_lang) {
    if (translation_lang && !translation_lang->empty() && seg.is_object()) {
        const auto translations = seg.find("translations");
        if (translations != seg.end() && translations->is_object()) {
            const auto entry = translations->find(*translation_lang);
            // A missing or empty translation falls back to the original text. The test comes
            // before stripping, so a translation of white space alone yields "" and the record
            // gives no lines.
            if (entry != translations->end() && entry->is_string() && !entry->get<std::string>().empty()) {
                return strip(to_u32(entry->get<std::string>()));
            }
        }
    }
    return stripped_text(seg, "text");
}

std::vector<Word> filter_and_adjust_words(const Json& words,
                                          const std::vector<SubtitleKeptSegment>& positive_segments) {
    std::vector<Word> out;
    if (!words.is_array()) return out;
    for (const Json& word : words) {
        std::u32string text = stripped_text(word, "word");
        if (text.empty()) continue;
        const Fraction start = exact_time(word, "start", Fraction(0));
        // A word without an end becomes an empty span, which is kept when its start lies in a kept
        // segment.
        const Fraction end = exact_time(word, "end", start);
        // The test uses source times and must precede the mapping, because the removed ranges no
        // longer exist on the output timeline.
        if (is_span_cut(start, end, positive_segments)) continue;
        // A word whose start is cut begins where its kept part does: the cut point.
        out.push_back(Word{std::move(text), adjust_time_for_output(start, positive_segments),
                           adjust_time_for_output(end, positive_segments)});
    }
    return out;
}

// Lines of a segment without usable word timings: the text cut at spaces into lines that share the
// segment's kept span by their length.
std::vector<PendingLine> text_to_lines(const std::u32string& text, const Fraction& out_start, const Fraction& out_end,
                                       bool speaker_turn, int max_chars_per_line) {
    // With a limit of 10, "hello brave new world" (21 characters) over 0 to 2.1 s gives "hello"
    // for 5/21 of the span, 0-0.5, then "brave new" for 9/21, 0.5-1.4, and "world" for the rest,
    // 1.4-2.1.
    const auto max_chars = static_cast<std::size_t>(std::max(max_chars_per_line, 0));
    if (text.size() <= max_chars) return {PendingLine{to_utf8(text), out_start, out_end, speaker_turn}};
    std::vector<PendingLine> lines;
    const Fraction span = out_end - out_start;
    const auto total = static_cast<std::int64_t>(text.size());
    std::u32string remaining = text;
    Fraction line_start = out_start;
    while (!remaining.empty() && static_cast<int>(lines.size()) < MAX_TEXT_LINES) {
        if (remaining.size() <= max_chars) {
            // The last line runs to out_end instead of taking its share, which absorbs the time of
            // the spaces dropped at the cuts. If the line cap ends the loop first, the remaining
            // time stays without a line.
            lines.push_back(PendingLine{to_utf8(remaining), line_start, out_end, false});
            break;
        }
        // The search starts at index max_chars - 1, so a line cut at a space is shorter than the
        // limit; only a cut inside a word fills it completely.
        std::size_t cut = remaining.find_last_of(U' ', max_chars > 0 ? max_chars - 1 : 0);
        if (max_chars == 0 || cut == std::u32string::npos || cut == 0) cut = max_chars;  // inside a word
        const std::u32string line = strip(std::u32string_view(remaining).substr(0, cut));
        remaining = strip(std::u32string_view(remaining).substr(cut));
        const Fraction line_end = line_start + span * Fraction(static_cast<std::int64_t>(line.size()), total);
        lines.push_back(PendingLine{to_utf8(line), line_start, line_end, speaker_turn && lines.empty()});
        line_start = line_end;
    }
    return lines;
}

std::vector<PendingLine> segment_to_lines(const Json& seg, const std::vector<SubtitleKeptSegment>& positive_segments,
                                          int max_chars_per_line, const std::optional<std::string>& translation_lang) {
    // Reading the times first rejects a record that is not an object, which the find() calls below
    // rely on. A bad time therefore throws even when the text is blank.
    const Fraction start = exact_time(seg, "start", Fraction(0));
    const Fraction end = exact_time(seg, "end", start);
    const std::u32string text = segment_text(seg, translation_lang);
    if (text.empty()) return {};
    const auto speaker = seg.find("hasSpeakerTurnBefore");
    const bool speaker_turn = speaker != seg.end() && json_truth(*speaker);
    const bool translated = translation_lang && !translation_lang->empty();
    const auto words = seg.find("words");
    const bool timed_words = words != seg.end() && words->is_array() && !words->empty();
    // A sentence stays while one of its words does (by its span when it has no word times).
    std::vector<Word> adjusted;
    if (timed_words) adjusted = filter_and_adjust_words(*words, positive_segments);
    // A non-empty words array decides alone: if its words are all blank or cut, the record is
    // dropped even though it has text and its span may be kept.
    if (timed_words ? adjusted.empty() : is_span_cut(start, end, positive_segments)) return {};
    // Word times belong to the original wording, so a translation cannot use them; it still needed
    // a kept word to get this far, and is then spread over the record's span.
    if (!translated && timed_words) {
        std::vector<PendingLine> lines;
        // One line per chunk is asked for here, since lines are only stacked into entries later,
        // possibly across records.
        for (SubtitleChunk& chunk : chunk_words(adjusted, max_chars_per_line, 1)) {
            lines.push_back(PendingLine{std::move(chunk.text), chunk.start, chunk.end, speaker_turn && lines.empty()});
        }
        return lines;
    }
    const Fraction out_start = adjust_time_for_output(start, positive_segments);
    const Fraction out_end = adjust_time_for_output(end, positive_segments);
    return text_to_lines(text, out_start, out_end, speaker_turn, max_chars_per_line);
}

// The nearest whole millisecond.
Fraction to_milliseconds(const Fraction& seconds) { return Fraction((seconds * Fraction(1000)).round(), 1000); }

// "HH:MM:SS,mmm" (or "." before the milliseconds) of a time in whole milliseconds; negative
// times show as 0.
std::string format_milliseconds(const Fraction& seconds, bool vtt) {
    // Rounding to whole milliseconds before splitting lets carries through: 59.9996 s becomes
    // 60000 and prints as 00:01:00,000, and 3661.5 s prints as 01:01:01,500. Hours are not wrapped
    // and may take more than two digits.
    const std::int64_t total = std::max<std::int64_t>(0, (seconds * Fraction(1000)).round());
    char text[64];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld%c%03lld", static_cast<long long>(total / 3600000),
                  static_cast<long long>(total / 60000 % 60), static_cast<long long>(total / 1000 % 60),
                  vtt ? '.' : ',', static_cast<long long>(total % 1000));
    return text;
}

// Needs at least one line. "Hi" followed by "Hello" from a new speaker gives "Hi", a line feed and
// "- Hello"; a turn on the first line shows no dash.
SubtitleSegment emit_group(const std::vector<PendingLine>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            text += '\n';
            if (lines[i].has_speaker_turn) text += SPEAKER_DASH;
        }
        text += lines[i].text;
    }
    return SubtitleSegment{lines.front().start, lines.back().end, std::move(text)};
}

}  // namespace

bool is_span_cut(const Fraction& start, const Fraction& end,
                 const std::vector<SubtitleKeptSegment>& positive_segments) {
    if (end <= start) return !is_time_in_positive_segments(start, positive_segments);
    // The removed stretches are the gaps around and between the kept segments; the one that
    // overlaps the span most decides.
    Fraction longest(0);
    // gap_start is the earliest point of the span not yet covered by a kept segment, so a segment
    // starting later reveals a gap between the two.
    Fraction gap_start = start;
    for (const auto& [kept_start, kept_end] : positive_segments) {
        if (kept_start >= end) break;
        if (kept_start > gap_start) longest = splicora::max(longest, kept_start - gap_start);
        gap_start = splicora::max(gap_start, kept_end);
        if (gap_start >= end) break;
    }
    // What remains after the last kept segment is a gap too.
    if (end > gap_start) longest = splicora::max(longest, end - gap_start);
    return longest >= (end - start) * Fraction(9, 10);
}

// The chunks keep source times, as no kept segments are involved. A word's missing end becomes 0
// here, not its start as in filter_and_adjust_words.
std::vector<SubtitleChunk> split_words_into_chunks(const Json& words, int max_chars_per_line, int max_lines) {
    std::vector<Word> filtered;
    if (!words.is_array()) return {};
    for (const Json& word : words) {
        std::u32string text = stripped_text(word, "word");
        if (text.empty()) continue;
        filtered.push_back(Word{std::move(text), chunk_time(word, "start"), chunk_time(word, "end")});
    }
    return chunk_words(filtered, max_chars_per_line, max_lines);
}

// With 0-10 and 20-30 kept, 25 maps to 10 + 5 = 15, the removed 15 maps to 10, and 35 maps to 20.
// A time before the first kept segment gives 0.
Fraction adjust_time_for_output(const Fraction& time, const std::vector<SubtitleKeptSegment>& positive_segments) {
    Fraction out(0);
    for (const auto& [start, end] : positive_segments) {
        if (time < start) break;
        if (time < end) {
            out += (time - start).limit_denominator(TIME_DENOMINATOR);
            break;
        }
        // Rounding each piece and not the sum gives a passed segment the same length for every
        // later time, so a removed time and the start of the next kept segment land on the same
        // value.
        out += (end - start).limit_denominator(TIME_DENOMINATOR);
    }
    return out;
}

// Lines of all records are collected first, so one entry can hold lines from neighbouring records.
// Nothing is sorted here: the records must come in time order.
std::vector<SubtitleSegment> group_segments_into_subtitles(const std::vector<Json>& segments,
                                                           const std::vector<SubtitleKeptSegment>& positive_segments,
                                                           int max_chars_per_line, int max_lines, double max_gap,
                                                           double max_duration,
                                                           const std::optional<std::string>& translation_lang) {
    std::vector<PendingLine> lines;
    for (const Json& seg : segments) {
        for (PendingLine& line : segment_to_lines(seg, positive_segments, max_chars_per_line, translation_lang)) {
            lines.push_back(std::move(line));
        }
    }
    std::vector<SubtitleSegment> entries;
    std::vector<PendingLine> group;
    for (PendingLine& line : lines) {
        // With the default limits, lines at 0-2, 2.2-4 and 4.1-6 give an entry 0-4 from the first
        // two, and the third opens a new one because two lines are the maximum. The duration runs
        // from the group's first start to the new line's end. A line that opens a group is not
        // checked, so a single long line may exceed max_duration.
        const bool joins = !group.empty() && static_cast<int>(group.size()) < max_lines &&
                           (line.start - group.back().end).to_double() <= max_gap &&
                           (line.end - group.front().start).to_double() <= max_duration;
        if (!group.empty() && !joins) {
            entries.push_back(emit_group(group));
            group.clear();
        }
        group.push_back(std::move(line));
    }
    // The loop emits a group only when a later line fails to join, so the last one is emitted
    // here.
    if (!group.empty()) entries.push_back(emit_group(group));
    // Whole milliseconds, the unit of every subtitle format written here, and no entry running
    // into the next one.
    for (SubtitleSegment& entry : entries) {
        entry.start = to_milliseconds(entry.start);
        // Rounding comes before the trimming below, so that trimming compares the final values and
        // no overlap can reappear from rounding.
        entry.end = splicora::max(entry.start, to_milliseconds(entry.end));
    }
    for (std::size_t i = 0; i + 1 < entries.size(); ++i) {
        const Fraction& next = entries[i + 1].start;
        // An entry 1-3.2 followed by one at 3 is shortened to 1-3. If the next one starts even
        // before this one, the end stops at this entry's own start, leaving a zero length and not
        // a negative one.
        if (entries[i].end > next) entries[i].end = splicora::max(entries[i].start, next);
    }
    return entries;
}

std::vector<SubtitleSegment> split_long_segments(const std::vector<Json>& segments,
                                                 const std::vector<SubtitleKeptSegment>& positive_segments,
                                                 int max_chars_per_line, int max_lines, double max_duration,
                                                 const std::optional<std::string>& translation_lang) {
    return group_segments_into_subtitles(segments, positive_segments, max_chars_per_line, max_lines, SUBTITLE_MAX_GAP,
                                         max_duration, translation_lang);
}

std::string format_subtitles_to_string(const std::vector<SubtitleSegment>& segments, bool vtt) {
    // Returning early keeps both line feeds after the WebVTT header and spares the pop_back below
    // from an empty string.
    if (segments.empty()) return vtt ? std::string(WEBVTT_HEADER) + "\n\n" : std::string();
    std::string text;
    if (vtt) text += std::string(WEBVTT_HEADER) + "\n\n";
    int counter = 1;
    for (const SubtitleSegment& entry : segments) {
        text += std::to_string(counter++) + "\n";
        // The `vtt` flag changes the file header and the decimal mark only; WebVTT cues get the
        // same numbers as SubRip ones.
        text += format_milliseconds(entry.start, vtt) + CUE_SEPARATOR + format_milliseconds(entry.end, vtt) + "\n";
        text += entry.text + "\n\n";
    }
    text.pop_back();  // the lines are joined by LF: the last entry's empty line ends the text
    return text;
}

}  // namespace vlr::models
