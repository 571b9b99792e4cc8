// The reading of the cloud services' answers as the clients read them: the JSON reader of the
// answer's body, the check that tells an answer from a failure the service reports in it, then a
// transcription answer's words mapped back onto the speech segments of a package, and a
// translation answer's texts. The first byte of the input is the number of texts the translation
// asked for (0 to 15); the rest is the answer's body.
#include <exception>
#include <span>

#include "fuzz_target.h"
#include "vlr/core/json_io.h"
#include "vlr/models/transcription/audio_packaging.h"
#include "vlr/models/transcription/cloud_transcription_model.h"
#include "vlr/models/transcription/cloud_translation_model.h"
#include "vlr/models/transcription/cloud_utils.h"

namespace vlr::fuzz {

namespace {

std::string with_count(char count, const std::string& body) { return std::string(1, count) + body; }

// Two speech segments of a package, a second of silence between them, as the packer lays them.
const models::SegmentPackage& package() {
    static const models::SegmentPackage made = [] {
        models::SegmentPackage p;
        for (int i = 0; i < 2; ++i) {
            models::PackagedSegment s;
            s.vad_index = i;
            s.audio_start = 4.0 + 6.0 * i;
            s.package_offset = 3.4 * i;
            s.speech_start = s.audio_start + models::PADDING_DURATION;
            s.speech_end = s.speech_start + 2.0;
            s.audio.assign(static_cast<std::size_t>(2.4 * models::SAMPLE_RATE), 0.0f);
            p.segments.push_back(std::move(s));
        }
        p.total_duration = 5.8;
        return p;
    }();
    return made;
}

}  // namespace

std::vector<std::string> seeds() {
    return {
        with_count(
            0,
            R"j({"success": true, "words": [{"type": "word", "text": "Hello", "start": 0.12, "end": 0.5, "speaker_id": "speaker_0"}, {"type": "spacing", "text": " ", "start": 0.5, "end": 0.55}, {"type": "word", "text": "there", "start": 0.55, "end": 0.9, "speaker_id": "speaker_0"}, {"type": "word", "text": "again", "start": 3.6, "end": 4.1, "speaker_id": "speaker_1"}]})j"),
        with_count(
            0,
            R"j({"success": true, "words": [{"type": "word", "text": 42, "start": "1.5", "end": null}, {"type": "audio_event", "text": "(laughs)"}]})j"),
        with_count(0, R"j({"success": true, "words": []})j"),
        with_count(2, R"j({"success": true, "translations": ["Hallo", "Welt"], "usage": {"characters": 10}})j"),
        with_count(3, R"j({"success": true, "translations": ["uno", null, {"text": "tres"}]})j"),
        with_count(1, R"j({"success": false, "error": {"message": "quota exceeded", "code": 429}})j"),
        with_count(0, R"j({"detail": "Not authenticated"})j"),
        with_count(0, R"j({"status": "failed", "error": "audio too short"})j"),
    };
}

}  // namespace vlr::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::size_t texts = data[0] & 15u;
    const std::string_view body(reinterpret_cast<const char*>(data + 1), size - 1);
    // The clients take only an object (post_cloud_request refuses any other answer).
    const auto answer = vlr::try_json_loads(body);
    if (!answer || !answer->is_object()) return 0;
    try {
        (void)vlr::json_dumps(*answer);
    } catch (const std::exception&) {
        // a value the writer refuses (a number beyond its range) is reported as such
    }
    try {
        if (vlr::models::cloud_answer_failure(*answer)) return 0;
    } catch (const std::exception&) {
        return 0;  // a failure text the writer refuses
    }
    try {
        const auto segment = vlr::models::transcription_of_answer(*answer, 0.0, vlr::fuzz::package().total_duration);
        if (segment) {
            (void)vlr::models::map_words_to_vad_segments(segment->words, vlr::fuzz::package());
            const std::vector<double> no_turns;
            (void)vlr::models::map_speaker_turns_to_vad_segments(segment->speaker_turns
                                                                     ? std::span<const double>(*segment->speaker_turns)
                                                                     : std::span<const double>(no_turns),
                                                                 vlr::fuzz::package());
        }
    } catch (const std::exception&) {
        // reported as an answer that is not a transcription
    }
    try {
        (void)vlr::models::translations_of_answer(*answer, texts);
    } catch (const std::exception&) {
        // reported as an answer that is not a translation
    }
    return 0;
}
