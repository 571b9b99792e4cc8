// Timed words and speaker turns from the tokens of one whisper.cpp segment, and the text helpers
// they share. Times are seconds from the start of the decoded audio. These functions only read the
// context's last decode; the caller holds the recogniser's model lock while they run.
#pragma once

#include "vlr/models/transcription/audio_packaging.h"
#include "vlr/models/transcription/whisper_adapter.h"

#include <string>
#include <string_view>
#include <vector>

namespace vlr::models {

inline constexpr char SPEAKER_TURN_MARKER[] = "[SPEAKER_TURN]";
// The shortest duration the overlap repair leaves a word.
inline constexpr double MIN_WORD_DURATION = 0.01;

// One word as whisper.cpp's tokens give it.
struct WhisperWord {
    std::string word;
    double start = 0.0;
    double end = 0.0;
    double probability = 0.0;  // mean probability of the word's tokens

    friend bool operator==(const WhisperWord&, const WhisperWord&) = default;
};

// One output segment of whisper.cpp for a chunk.
struct WhisperSegmentResult {
    double start = 0.0;
    double end = 0.0;
    std::string text;  // speaker-turn markers removed
    std::vector<WhisperWord> words;
    bool speaker_turn_next = false;
};

// True when a character lies in the CJK ideograph, kana, Hangul-syllable or halfwidth/fullwidth
// ranges. Invalid UTF-8 is read with U+FFFD in place of the bad parts.
bool is_cjk_text(std::string_view text);

// Every "[SPEAKER_TURN]" removed and the rest's white space runs collapsed to single blanks; a text
// without the marker is returned unchanged.
std::string strip_speaker_marker(std::string_view text);

// UTF-8 decoded with every malformed part replaced by U+FFFD (one per maximal ill-formed subpart).
std::string decode_utf8_lossy(std::string_view bytes);
// White space (Unicode's, as text splitting sees it) removed from both ends.
std::string strip_space(std::string_view text);

// The words of a segment, in token order. With `use_dtw` the times come from the DTW token times;
// with `skip_speaker_marker` a marker token ends the current word and never becomes one. Tokens
// with malformed UTF-8 are dropped with two diagnostic lines on standard output.
std::vector<WhisperWord> extract_whisper_words(WhisperContext& ctx, int segment_index, bool use_dtw = true,
                                               bool skip_speaker_marker = false);

// The times of the segment's speaker-turn marker tokens, in token order, duplicates included.
std::vector<double> extract_speaker_turn_times(WhisperContext& ctx, int segment_index, bool use_dtw = true);

// A word that begins before its predecessor ends is moved to begin at that end; when that leaves it
// shorter than MIN_WORD_DURATION its predecessor gives up the difference (down to MIN_WORD_DURATION
// of its own). Words are neither dropped nor reordered.
void repair_word_overlaps(std::vector<WordTiming>& words);

}  // namespace vlr::models
