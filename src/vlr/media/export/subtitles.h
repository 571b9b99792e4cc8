// Transcript subtitles for exports: timed words cut into subtitle-sized chunks, transcript segment
// records turned into entries timed on the output timeline (the exported file's own timeline, on
// which the removed ranges are gone and the kept segments follow one another from 0), and the
// text of SubRip and WebVTT side-car files.
//
//   auto entries = split_long_segments(records, kept_segments);     // grouped, timed on the output
//   std::string srt = format_subtitles_to_string(entries);          // or (entries, true) for WebVTT
//
// Every text length here counts characters (Unicode code points) of text stripped of surrounding
// white space, never bytes. All functions are pure and may be called from any thread.
#pragma once

#include "splicora/splicora.h"
#include "vlr/core/json_io.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vlr::models {

// A run of timed words: `start` of its first word, `end` of its last, `text` the stripped words
// joined by single spaces.
struct SubtitleChunk {
    splicora::Fraction start;
    splicora::Fraction end;
    std::string text;
};

// One subtitle entry on the output timeline; `text` is one or more lines joined by single line
// feeds, without a line feed at the end.
struct SubtitleSegment {
    splicora::Fraction start;
    splicora::Fraction end;
    std::string text;
};

// A kept range (start, end) in global seconds; it contains t when start <= t < end. The same type
// as the cuts model's KeptSegment.
using SubtitleKeptSegment = std::pair<splicora::Fraction, splicora::Fraction>;

inline constexpr int SUBTITLE_MAX_CHARS_PER_LINE = 50;
inline constexpr int SUBTITLE_MAX_LINES = 2;
inline constexpr double SUBTITLE_MAX_GAP = 0.5;
inline constexpr double SUBTITLE_MAX_DURATION = 7.0;

// Cuts `words` (a JSON array of {"word", "start", "end"} maps; times in seconds as numbers or in
// the {"_type": "Fraction"} form, absent meaning 0) into chunks of at most max_chars_per_line ×
// max_lines characters, splitting each longer run near its middle: after a sentence end, else a
// clause end, else at the middle word boundary. Blank words are dropped; a single word longer than
// the limit is a chunk of its own. Floating-point times become the nearest rational with a
// denominator of at most 1000. Throws std::invalid_argument for a time that is not a number.
std::vector<SubtitleChunk> split_words_into_chunks(const Json& words,
                                                   int max_chars_per_line = SUBTITLE_MAX_CHARS_PER_LINE,
                                                   int max_lines = SUBTITLE_MAX_LINES);

// The output-timeline time of a global time: the lengths of the kept segments before it, plus its
// distance into the kept segment holding it, each piece rounded to a denominator of at most 1000.
// A time in a removed range maps to the cut point before it.
splicora::Fraction adjust_time_for_output(const splicora::Fraction& time,
                                          const std::vector<SubtitleKeptSegment>& positive_segments);

// Whether [start, end] counts as cut: one removed range (a gap around or between the kept
// segments) covers at least 90 % of it; the rule the transcript's strike-through follows too. An
// empty span counts as cut when its instant is not kept.
bool is_span_cut(const splicora::Fraction& start, const splicora::Fraction& end,
                 const std::vector<SubtitleKeptSegment>& positive_segments);

// Transcript segment records (JSON objects with "start", "end", "text", "words",
// "hasSpeakerTurnBefore", "translations") to subtitle entries on the output timeline. A word is
// left out when it counts as cut (is_span_cut); a kept word whose start is cut starts at the cut
// point, one that runs into a cut ends there. A record stays while one of its words does (a record
// without word times: while its span does not count as cut); each gives lines of at most
// max_chars_per_line characters (timed by its kept words, or, without words or with a translation,
// by character share of its kept span); consecutive lines form entries of at most max_lines lines
// unless the gap exceeds max_gap or the entry would last longer than max_duration. Lines after the
// first that open a speaker's turn get "- " before them. Entry times are rounded to the nearest
// millisecond and an entry ends no later than the next one starts. Throws std::invalid_argument
// for times that are not numbers.
std::vector<SubtitleSegment> group_segments_into_subtitles(
    const std::vector<Json>& segments, const std::vector<SubtitleKeptSegment>& positive_segments,
    int max_chars_per_line = SUBTITLE_MAX_CHARS_PER_LINE, int max_lines = SUBTITLE_MAX_LINES,
    double max_gap = SUBTITLE_MAX_GAP, double max_duration = SUBTITLE_MAX_DURATION,
    const std::optional<std::string>& translation_lang = std::nullopt);

// group_segments_into_subtitles with the default gap: the entry point of every caller.
std::vector<SubtitleSegment> split_long_segments(const std::vector<Json>& segments,
                                                 const std::vector<SubtitleKeptSegment>& positive_segments,
                                                 int max_chars_per_line = SUBTITLE_MAX_CHARS_PER_LINE,
                                                 int max_lines = SUBTITLE_MAX_LINES,
                                                 double max_duration = SUBTITLE_MAX_DURATION,
                                                 const std::optional<std::string>& translation_lang = std::nullopt);

// The whole text of a side-car file: SubRip, or WebVTT with `vtt` (a "WEBVTT" line and an empty
// line first, "." before the milliseconds). Entries are numbered from 1 in list order and written
// unchanged, their times to the nearest millisecond; lines are separated by LF alone. No entries: "" for SubRip, "WEBVTT\n\n" for WebVTT.
std::string format_subtitles_to_string(const std::vector<SubtitleSegment>& segments, bool vtt = false);

}  // namespace vlr::models
