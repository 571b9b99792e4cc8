// The local speech recogniser and the result records shared by every recogniser.
#pragma once

#include "vlr/models/transcription/audio_packaging.h"

#include <QMetaType>

#include <optional>
#include <string>
#include <vector>

namespace vlr::models {

// The result for one recognised stretch of speech. All times share one time base: chunk time as
// the local recogniser's recognition of one chunk returns it, media time per speech segment in
// what the recognisers emit.
struct TranscriptionSegment {
    double start = 0.0;
    double end = 0.0;
    std::string text;
    std::vector<WordTiming> words;
    std::optional<int> track_id;
    // Ascending times at which a new speaker begins; empty or absent when there is none.
    std::optional<std::vector<double>> speaker_turns;

    friend bool operator==(const TranscriptionSegment&, const TranscriptionSegment&) = default;
};

// A recogniser error as emitted through model_error.
struct TranscriptionError {
    std::string message;  // complete text, shown and logged unchanged
    std::optional<double> start_time;
    std::optional<double> end_time;
    // True: only the stretch start_time..end_time failed and recognition goes on; false: the run ends.
    bool is_segment_error = false;

    friend bool operator==(const TranscriptionError&, const TranscriptionError&) = default;
};

}  // namespace vlr::models

Q_DECLARE_METATYPE(vlr::models::TranscriptionSegment)
Q_DECLARE_METATYPE(vlr::models::TranscriptionError)
