// The reading of the cloud services' answers: the bounded JSON reader and the check that tells an
// answer from a failure the service reports in it.
#include <exception>

#include "fuzz_target.h"
#include "vlr/core/json_io.h"
#include "vlr/models/transcription/cloud_utils.h"

namespace vlr::fuzz {

std::vector<std::string> seeds() {
    return {
        R"({"text": "Hello there", "segments": [{"start": 0.0, "end": 1.25, "text": "Hello there", "words": [{"word": "Hello", "start": 0.0, "end": 0.5, "probability": 0.98}]}], "language": "en"})",
        R"({"translations": ["Hallo", "Welt"], "usage": {"characters": 10}})",
        R"({"error": {"message": "quota exceeded", "code": 429}})",
        R"({"detail": "Not authenticated"})",
        R"({"status": "failed", "error": "audio too short"})",
    };
}

}  // namespace vlr::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto answer = vlr::try_json_loads(text);
    if (answer) {
        try {
            (void)vlr::models::cloud_answer_failure(*answer);
            (void)vlr::json_dumps(*answer);
        } catch (const std::exception&) {
            // a value the writer refuses (a number beyond its range) is reported as such
        }
    }
    return 0;
}
