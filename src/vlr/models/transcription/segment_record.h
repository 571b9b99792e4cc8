// The transcript's segment record: one map per sentence-sized segment, with its keys in a fixed
// order (visible wherever a record is written out unchanged, as in the project file). A record is
// an insertion-ordered JSON object, shared between the session state that owns it and its readers;
// it becomes a QVariantMap only at the QML boundary.
#pragma once

#include "vlr/core/json_io.h"
#include "vlr/models/transcription/audio_packaging.h"

#include <QVariantMap>

#include <memory>
#include <optional>
#include <span>
#include <string>

namespace vlr::models {

using SegmentRecord = Json;
using SegmentRecordPtr = std::shared_ptr<SegmentRecord>;

// Keys, in the order a new record holds them.
namespace segment_keys {
inline constexpr char ID[] = "id";
inline constexpr char START[] = "start";
inline constexpr char END[] = "end";
inline constexpr char TRACK_ID[] = "trackId";
inline constexpr char STATUS[] = "status";
inline constexpr char TEXT[] = "text";
inline constexpr char WORDS[] = "words";
inline constexpr char HAS_SPEAKER_TURN_BEFORE[] = "hasSpeakerTurnBefore";
inline constexpr char DECISION[] = "decision";
inline constexpr char TRANSLATIONS[] = "translations";
}  // namespace segment_keys

// Keys of one entry of "words".
namespace word_keys {
inline constexpr char WORD[] = "word";
inline constexpr char START[] = "start";
inline constexpr char END[] = "end";
}  // namespace word_keys

inline constexpr char STATUS_QUEUED[] = "queued";
inline constexpr char STATUS_PROCESSING[] = "processing";
inline constexpr char STATUS_DONE[] = "done";

inline constexpr char DECISION_PENDING[] = "pending";
inline constexpr char DECISION_ACCEPTED[] = "accepted";
inline constexpr char DECISION_REJECTED[] = "rejected";

// A new record with the ten keys in order. `words` is stored as given (a null or an empty list
// becomes a new empty list); "translations" starts as an empty map.
SegmentRecord make_segment_record(int id, double start, double end, std::optional<int> track_id,
                                  const std::string& status = STATUS_QUEUED, const std::string& text = "",
                                  Json words = nullptr, bool has_speaker_turn_before = false,
                                  const std::string& decision = DECISION_PENDING);

// The "words" list of a record: one {"word", "start", "end"} map per word, in order.
Json word_entries(std::span<const WordTiming> words);

// The record as QML sees it (null values as QML null, nested lists and maps converted).
QVariantMap segment_record_to_variant(const SegmentRecord& record);

}  // namespace vlr::models
