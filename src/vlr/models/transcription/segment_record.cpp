/*
 * Builds the JSON segment records and their word lists by assigning the keys one after another,
 * since the order of these assignments becomes the key order of the record, and converts a
 * finished record for QML.
 */
#include "vlr/models/transcription/segment_record.h"

#include "vlr/models/settings/settings_state.h"

namespace vlr::models {

SegmentRecord make_segment_record(int id, double start, double end, std::optional<int> track_id,
                                  const std::string& status, const std::string& text, Json words,
                                  bool has_speaker_turn_before, const std::string& decision) {
    SegmentRecord record = Json::object();
    record[segment_keys::ID] = id;
    record[segment_keys::START] = start;
    record[segment_keys::END] = end;
    // Both branches are wrapped in Json to give the conditional one common type. A segment without
    // a track keeps the key, with null as its value.
    record[segment_keys::TRACK_ID] = track_id ? Json(*track_id) : Json(nullptr);
    record[segment_keys::STATUS] = status;
    record[segment_keys::TEXT] = text;
    if (words.is_null() || (words.is_array() && words.empty())) words = Json::array();
    record[segment_keys::WORDS] = std::move(words);
    record[segment_keys::HAS_SPEAKER_TURN_BEFORE] = has_speaker_turn_before;
    record[segment_keys::DECISION] = decision;
    record[segment_keys::TRANSLATIONS] = Json::object();
    return record;
}

Json word_entries(std::span<const WordTiming> words) {
    Json list = Json::array();
    for (const WordTiming& w : words) {
        // Made afresh for every word, because the push below moves it into the list.
        Json entry = Json::object();
        entry[word_keys::WORD] = w.word;
        entry[word_keys::START] = w.start;
        entry[word_keys::END] = w.end;
        list.push_back(std::move(entry));
    }
    return list;
}

QVariantMap segment_record_to_variant(const SegmentRecord& record) { return json_to_variant_map(record); }

}  // namespace vlr::models
