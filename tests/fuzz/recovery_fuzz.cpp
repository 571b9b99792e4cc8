// The MP4 repair of a damaged recording (its index lost) with a reference recording of AAC or Opus
// sound, either of which may be damaged or hostile: the input is the reference's length (4 bytes,
// big-endian), the reference, then the damaged file. The repair succeeds or reports a failure; it
// never reads outside its bytes.
#include <algorithm>
#include <exception>

#include "fuzz_target.h"
#include "support/fixtures.h"
#include "vlr/media/mp4_recovery/mp4_recovery.h"

namespace vlr::fuzz {

namespace {

const char* const AUDIO[] = {"aac", "libopus"};

std::string framed(const std::string& reference, const std::string& damaged) {
    const auto n = static_cast<std::uint32_t>(reference.size());
    std::string out;
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((n >> shift) & 0xFF));
    return out + reference + damaged;
}

}  // namespace

std::vector<std::string> seeds() {
    std::vector<std::string> references;
    std::vector<std::string> damaged;
    for (const char* audio : AUDIO) {
        references.push_back(file_bytes(seed_recording(audio, "mp4")));
        damaged.push_back(file_bytes(vlr::test::cut_before_moov(seed_recording(audio, "mp4"))));
    }
    // Each damaged file with its own reference, and with the other sound's.
    std::vector<std::string> out;
    for (std::size_t r = 0; r < references.size(); ++r) {
        for (std::size_t d = 0; d < damaged.size(); ++d) {
            if (!references[r].empty() && !damaged[d].empty()) out.push_back(framed(references[r], damaged[d]));
        }
    }
    return out;
}

}  // namespace vlr::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return 0;
    const std::size_t declared = (std::size_t{data[0]} << 24) | (std::size_t{data[1]} << 16) |
                                 (std::size_t{data[2]} << 8) | std::size_t{data[3]};
    const std::size_t reference_size = std::min(declared, size - 4);
    const auto reference = vlr::fuzz::input_file("reference.mp4", data + 4, reference_size);
    const auto damaged = vlr::fuzz::input_file("damaged.mp4", data + 4 + reference_size, size - 4 - reference_size);
    const auto output = damaged.parent_path() / "repaired.mp4";
    try {
        (void)vlr::media::recover_media(damaged, reference, output);
    } catch (const std::exception&) {
        // reported to the user as the repair's failure
    }
    std::error_code ignored;
    std::filesystem::remove(output, ignored);
    return 0;
}
