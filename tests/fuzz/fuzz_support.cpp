/*
 * Supplies what the fuzz targets share: reading a file whole, giving raw input bytes a path on
 * disk, and making small recordings to start from. Targets build their seeds from the recordings'
 * bytes, and those whose code opens files by path pass each input through a folder that belongs to
 * the process. When built for libFuzzer, a start-up hook can also write the target's seeds out as
 * files.
 */
#include "fuzz_target.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "support/fixtures.h"

namespace vlr::fuzz {

namespace fs = std::filesystem;

std::string file_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

fs::path input_file(const std::string& name, const std::uint8_t* data, std::size_t size) {
    // The folder of this process's inputs, removed when the process ends.
    static const struct Folder {
        // The process id in the name keeps targets running side by side out of each other's
        // inputs.
        fs::path path = fs::temp_directory_path() / ("vlr-fuzz-" + std::to_string(::getpid()));
        Folder() { fs::create_directories(path); }
        // The error code overload is used so that a failed removal cannot throw while the process
        // is ending.
        ~Folder() {
            std::error_code ignored;
            fs::remove_all(path, ignored);
        }
    } folder;
    const fs::path path = folder.path / name;
    // The same name means the same path, so a later call overwrites the earlier input. The stream
    // closes on return, which flushes the bytes before the caller opens the path.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

fs::path seed_recording(const std::string& audio_codec, const std::string& container) {
    // Codec and container both go into the name, so each pairing has its own file: aac in mp4
    // becomes fuzz_seed_aac.mp4.
    const std::string name = "fuzz_seed_" + audio_codec + "." + container;
    return vlr::test::ffmpeg_fixture(name, {"-f",      "lavfi",     "-i",       "testsrc2=size=96x64:rate=10",
                                            "-f",      "lavfi",     "-i",       "sine=frequency=440:sample_rate=48000",
                                            "-t",      "1",         "-c:v",     "libx264",
                                            "-preset", "ultrafast", "-g",       "5",
                                            "-bf",     "2",         "-pix_fmt", "yuv420p",
                                            "-c:a",    audio_codec, "-b:a",     "32k"});
}

}  // namespace vlr::fuzz

#ifdef VLR_LIBFUZZER
// Under libFuzzer: with VLR_FUZZ_WRITE_SEEDS naming a folder, the seeds are written there first
// (scripts/fuzz makes the corpus so).
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* folder = std::getenv("VLR_FUZZ_WRITE_SEEDS");
    // An unset or empty variable leaves the run as it is.
    if (!folder || !*folder) return 0;
    std::filesystem::create_directories(folder);
    const std::vector<std::string> seeds = vlr::fuzz::seeds();
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        std::ofstream out(std::filesystem::path(folder) / ("seed-" + std::to_string(i)), std::ios::binary);
        out.write(seeds[i].data(), static_cast<std::streamsize>(seeds[i].size()));
    }
    return 0;
}
#endif
