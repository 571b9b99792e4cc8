// Sentence chunking of timed words: splits the words recognised for one speech segment into
// sentence-level segments at sentence-ending punctuation (abbreviations excepted) and at long pauses,
// and places speaker turns at the segment starts.
//
//   auto segments = chunk_words(words, turn_times);          // default ChunkerConfig
//   for (const auto& s : segments) state.add_segment(s.start, s.end, s.text, ...);
//
// Stateless; every function may run on any thread.
#pragma once

#include "vlr/models/transcription/audio_packaging.h"

#include <optional>
#include <string>
#include <vector>

namespace vlr::models {

struct ChunkerConfig {
    double pause_threshold = 0.7;              // a gap at least this long may end a segment
    double speaker_turn_snap_threshold = 1.0;  // largest distance at which a turn snaps to a segment start
    int min_words_for_segment = 3;             // fewest tokens before a pause may end a segment
};

struct LinguisticSegment {
    double start = 0.0;
    double end = 0.0;
    std::string text;
    std::vector<WordTiming> words;
    bool has_speaker_turn_before = false;
};

std::vector<LinguisticSegment> chunk_words(const std::vector<WordTiming>& words,
                                           const std::optional<std::vector<double>>& speaker_turns = std::nullopt,
                                           const std::optional<ChunkerConfig>& config = std::nullopt);

// Chunks every run of consecutive words with equal speaker ids on its own (an absent id is an id
// of its own) and flags the first segment of every run after the first. Without ids, or with one id
// per word missing or too many, plain chunking without turns.
std::vector<LinguisticSegment> chunk_words_with_speaker_splits(
    const std::vector<WordTiming>& words,
    const std::optional<std::vector<std::optional<std::string>>>& speaker_ids = std::nullopt,
    const std::optional<ChunkerConfig>& config = std::nullopt);

namespace chunker_detail {
bool is_sentence_end(const std::string& word);
bool is_punctuation_token(const std::string& word);
// Refuses an empty list with std::invalid_argument.
LinguisticSegment create_segment_from_words(const std::vector<WordTiming>& words);
}  // namespace chunker_detail

}  // namespace vlr::models
