// The media index on arbitrary bytes: opening a file indexes its streams and their packets; a file
// that is no media, or damaged media, is refused with an exception or indexed as far as it reads.
#include <exception>

#include "fuzz_target.h"
#include "splicora/media_container.h"

namespace vlr::fuzz {

std::vector<std::string> seeds() {
    std::vector<std::string> out;
    for (const char* container : {"mp4", "mkv", "ts"}) out.push_back(file_bytes(seed_recording("aac", container)));
    out.push_back(file_bytes(seed_recording("libopus", "mkv")));
    return out;
}

}  // namespace vlr::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto path = vlr::fuzz::input_file("media_index_input", data, size);
    try {
        splicora::MediaContainer container(path.string());
        (void)container;
    } catch (const std::exception&) {
        // refused: what the program reports
    }
    return 0;
}
