/*
 * Checks the JSON form of a segment record as one whole string, so key order, defaults and number
 * format all count. The record is then turned into a QVariantMap to see what survives the
 * conversion, and the plain transcription structs are checked for their unset optionals.
 */
#include "vlr/models/transcription/segment_record.h"
#include "vlr/models/transcription/transcription_model.h"

#include <gtest/gtest.h>

namespace vlr::models {
namespace {

TEST(SegmentRecord, KeysInOrderWithDefaults) {
    const SegmentRecord r = make_segment_record(3, 1.5, 2.0, std::nullopt);
    std::vector<std::string> keys;
    for (auto it = r.begin(); it != r.end(); ++it) keys.push_back(it.key());
    // Comparing vectors makes the order count as well as the set, so a new key must be added here
    // at the place where the record holds it.
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "start", "end", "trackId", "status", "text", "words",
                                              "hasSpeakerTurnBefore", "decision", "translations"}));
    EXPECT_EQ(json_dumps(r), R"({"id": 3, "start": 1.5, "end": 2.0, "trackId": null, "status": "queued", )"
                             R"("text": "", "words": [], "hasSpeakerTurnBefore": false, "decision": "pending", )"
                             R"("translations": {}})");
}

TEST(SegmentRecord, GivenValuesAndWordEntries) {
    const std::vector<WordTiming> words{{"Hello", 1.0, 1.25}, {"world.", 1.25, 1.5}};
    const SegmentRecord r =
        make_segment_record(1, 1, 2, 4, STATUS_DONE, "Hello world.", word_entries(words), true, DECISION_REJECTED);
    // The integer arguments 1 and 2 come out as 1.0 and 2.0 in start and end, while id and trackId
    // stay integers.
    EXPECT_EQ(json_dumps(r), R"({"id": 1, "start": 1.0, "end": 2.0, "trackId": 4, "status": "done", )"
                             R"("text": "Hello world.", "words": [{"word": "Hello", "start": 1.0, "end": 1.25}, )"
                             R"({"word": "world.", "start": 1.25, "end": 1.5}], "hasSpeakerTurnBefore": true, )"
                             R"("decision": "rejected", "translations": {}})");
    const QVariantMap v = segment_record_to_variant(r);
    EXPECT_EQ(v.value("trackId").toInt(), 4);
    EXPECT_EQ(v.value("words").toList().size(), 2);
    EXPECT_EQ(v.value("words").toList()[1].toMap().value("word").toString(), "world.");
    // An absent track must arrive as a null variant, not as track 0.
    EXPECT_TRUE(segment_record_to_variant(make_segment_record(1, 0, 1, std::nullopt)).value("trackId").isNull());
}

TEST(TranscriptionRecords, Defaults) {
    const TranscriptionSegment s;
    EXPECT_FALSE(s.track_id.has_value());
    EXPECT_FALSE(s.speaker_turns.has_value());
    const TranscriptionError e{"boom"};
    EXPECT_FALSE(e.start_time.has_value());
    EXPECT_FALSE(e.end_time.has_value());
    EXPECT_FALSE(e.is_segment_error);
}

}  // namespace
}  // namespace vlr::models
