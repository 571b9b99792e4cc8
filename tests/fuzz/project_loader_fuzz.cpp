// The project loader on arbitrary text: a file loads as a project or fails with a reason.
#include "fuzz_target.h"
#include "vlr/models/project/project_serializer.h"

namespace vlr::fuzz {

std::vector<std::string> seeds() {
    return {
        R"({"version": "1.0", "media_file": "/clips/talk.mp4", "cuts": [{"start": {"_type": "Fraction", "num": 1, "den": 2}, "end": {"_type": "Fraction", "num": 3, "den": 1}}], "transcription": {"segments": [{"start": 0.0, "end": 1.5, "text": "hello", "words": [{"word": "hello", "start": 0.0, "end": 0.5}]}]}})",
        R"({"version": "1.0", "media_files": ["/a.mp4", "/b.mkv"], "tracks": [{"index": 0, "muted": false, "volume": 1.0}], "markers": []})",
        R"({"version": "2.0"})",
        "[1, 2, 3]",
    };
}

}  // namespace vlr::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto path = vlr::fuzz::input_file("input.vlrproj", data, size);
    vlr::models::ProjectSerializer serializer;
    (void)serializer.load_project(path.string());
    return 0;
}
