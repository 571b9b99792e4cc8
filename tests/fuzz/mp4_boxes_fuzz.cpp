// The movie box readers of the MP4 repair on the ftyp and moov boxes of a recording: every reader
// returns or raises Mp4RecoveryError.
#include "fuzz_target.h"
#include "vlr/media/mp4_recovery/mp4_recovery_atoms.h"

namespace vlr::fuzz {

// Only the two boxes the readers work on are kept, which leaves out the bulky sample data and lets
// mutations land on box structure.
std::vector<std::string> seeds() {
    std::vector<std::string> out;
    for (const char* audio : {"aac", "libopus"}) {
        const std::string file = file_bytes(seed_recording(audio, "mp4"));
        const media::ByteView view(reinterpret_cast<const std::uint8_t*>(file.data()), file.size());
        std::string image;
        try {
            for (const media::AtomEntry& e : media::iter_atoms(view)) {
                if (e.type != "ftyp" && e.type != "moov") continue;
                // The box is copied with its header, so the image is itself a readable run of
                // boxes.
                image.append(file, e.offset, e.header_size + e.data_size);
            }
        } catch (const media::Mp4RecoveryError&) {}
        // If the walk raised midway, the boxes gathered before that still make a seed; a recording
        // without either box adds none.
        if (!image.empty()) out.push_back(image);
    }
    return out;
}

}  // namespace vlr::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vlr::media;
    const ByteView view(data, size);
    // Each block catches for itself, so a reader that raises does not keep the later blocks from
    // running on the same input.
    try {
        for (const AtomEntry& e : iter_atoms(view)) (void)e;
    } catch (const Mp4RecoveryError&) {}
    try {
        (void)find_atom_in_container(view, {"moov", "trak", "mdia", "minf", "stbl", "stsd"});
    } catch (const Mp4RecoveryError&) {}
    try {
        (void)parse_moov(view);
    } catch (const Mp4RecoveryError&) {}
    try {
        (void)parse_moov_text_tracks(view);
    } catch (const Mp4RecoveryError&) {}
    // These two share a block: the audio reader runs only when the video reader returns.
    try {
        (void)parse_stsd_video(view);
        (void)parse_stsd_audio(view);
    } catch (const Mp4RecoveryError&) {}
    return 0;
}
