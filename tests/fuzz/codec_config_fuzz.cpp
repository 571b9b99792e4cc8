// The codec configuration parsers of the MP4 repair (avcC, hvcC, esds, dOps, AudioSpecificConfig, the
// sequence parameter set and slice headers) on arbitrary records: each returns, absent when the
// record is malformed, or raises Mp4RecoveryError.
#include <cstring>

#include "fuzz_target.h"
#include "vlr/media/mp4_recovery/mp4_recovery_codecs.h"

namespace vlr::fuzz {

std::vector<std::string> seeds() {
    std::vector<std::string> out;
    for (const char* audio : {"aac", "libopus"}) {
        const std::string file = file_bytes(seed_recording(audio, "mp4"));
        // The payloads of the configuration boxes, found by their type (the size before it).
        for (const char* type : {"avcC", "esds", "dOps"}) {
            const std::size_t at = file.find(type);
            if (at == std::string::npos || at < 4) continue;
            const auto* p = reinterpret_cast<const std::uint8_t*>(file.data()) + at - 4;
            const std::size_t box =
                (std::size_t{p[0]} << 24) | (std::size_t{p[1]} << 16) | (std::size_t{p[2]} << 8) | p[3];
            if (box < 8 || at - 4 + box > file.size()) continue;
            out.push_back(file.substr(at + 4, box - 8));
        }
    }
    return out;
}

}  // namespace vlr::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vlr::media;
    const ByteView view(data, size);
    try {
        if (const auto avcc = parse_avcc(view)) {
            for (const ByteString& sps : avcc->sps_list) {
                if (const auto poc = parse_sps_for_poc(sps)) {
                    // The bytes after the record, read as a slice of that sequence.
                    (void)parse_slice_poc(view.subspan(size / 2), *poc);
                }
            }
        }
    } catch (const Mp4RecoveryError&) {}
    try {
        (void)parse_hvcc(view);
    } catch (const Mp4RecoveryError&) {}
    try {
        if (const auto aac = parse_esds(view)) (void)parse_audio_specific_config(aac->raw_asc);
        (void)parse_audio_specific_config(view);
        (void)parse_esds_descriptor_length(view, 0);
    } catch (const Mp4RecoveryError&) {}
    try {
        (void)parse_dops(view);
        if (size > 0) (void)parse_opus_toc(data[0]);
    } catch (const Mp4RecoveryError&) {}
    try {
        if (const auto poc = parse_sps_for_poc(view)) (void)parse_slice_poc(view, *poc);
    } catch (const Mp4RecoveryError&) {}
    return 0;
}
