// The MP4 repair of a damaged recording (its index lost) with a healthy reference of AAC or Opus
// sound: the first byte of the input picks the reference, the rest is the damaged file. The repair
// succeeds or reports a failure; it never reads outside its bytes.
#include <exception>

#include "fuzz_target.h"
#include "support/fixtures.h"
#include "vlr/media/mp4_recovery/mp4_recovery.h"

namespace vlr::fuzz {

namespace {
const char* const AUDIO[] = {"aac", "libopus"};
}

std::vector<std::string> seeds() {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < std::size(AUDIO); ++i) {
        const std::string damaged = file_bytes(vlr::test::cut_before_moov(seed_recording(AUDIO[i], "mp4")));
        if (!damaged.empty()) out.push_back(std::string(1, static_cast<char>(i)) + damaged);
    }
    return out;
}

}  // namespace vlr::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    static const std::filesystem::path references[] = {vlr::fuzz::seed_recording("aac", "mp4"),
                                                       vlr::fuzz::seed_recording("libopus", "mp4")};
    const auto damaged = vlr::fuzz::input_file("damaged.mp4", data + 1, size - 1);
    const auto output = damaged.parent_path() / "repaired.mp4";
    try {
        (void)vlr::media::recover_media(damaged, references[data[0] & 1], output);
    } catch (const std::exception&) {
        // reported to the user as the repair's failure
    }
    std::error_code ignored;
    std::filesystem::remove(output, ignored);
    return 0;
}
