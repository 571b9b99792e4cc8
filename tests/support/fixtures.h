// Test helpers shared by every test binary: media fixtures made by the ffmpeg tool, the shared
// read-only test data (models, speech), scratch folders and running child processes.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vlr::test {

// Makes a media file with `ffmpeg -y -hide_banner -loglevel error <args...> <output>` and returns its
// path. The result is cached in the build tree under a key made from the arguments and the name, so
// each fixture is made once per build directory; concurrent test processes may ask for the same one.
// `file_name` gives the output's name and extension (the container is chosen from it).
// Fails the calling test (ADD_FAILURE) and returns an empty path when ffmpeg fails.
std::filesystem::path ffmpeg_fixture(const std::string& file_name, const std::vector<std::string>& args);

// A recording of `pieces` copies of one 10-second file (a 64x48 picture at 30 frames per second
// with B-frames, and 48 kHz AAC: 4 s of silence, a 1 kHz tone from 4 s to 6 s, 4 s of silence) in
// `piece_name`'s container, joined by the ffmpeg tool's concat demuxer without re-encoding into
// `name`, as recorders that split files and users who join them make. Each piece brings its own
// AAC priming frame, whose time stamp lies over the end of the piece before it. (No noise bands:
// their samples follow the decoder's generator, which differs between reads from different
// starting points.) `video_codec` gives the picture encoder and its settings instead of libx264
// with 2-second groups and B-frames.
std::filesystem::path joined_recording(const std::string& name, const std::string& piece_name, int pieces,
                                       const std::vector<std::string>& video_codec = {});

// One sentence spoken by espeak-ng as 16 kHz mono samples, `gain_db` applied (speech at a normal
// recording level lies some 6 dB under espeak-ng's full scale), with the leading and trailing
// samples quieter than 1/1000 trimmed, so a pause put between two sentences has exactly the length
// given. Cached in the build tree like the ffmpeg fixtures. Fails the calling test and returns no
// samples when espeak-ng or ffmpeg fails.
std::vector<float> spoken_sentence(const std::string& text, double gain_db = -6.0);

// Sentences spoken one after the other with the given pauses of digital silence between them
// (pauses[i] follows sentence i; a last pause after the last sentence is allowed). `speech` receives
// the (start, end) of each sentence in seconds when not null.
std::vector<float> spoken_sentences(const std::vector<std::string>& sentences, const std::vector<double>& pauses,
                                    std::vector<std::pair<double, double>>* speech = nullptr);

// A copy of the MP4/MOV file at `mp4` cut off where its top-level moov box starts, as a recorder that
// stopped before writing its index leaves it (ffmpeg's mp4 muxer writes the index last). Cached
// beside the source as "<stem>.cut<ext>". Fails the calling test and returns an empty path when the
// file has no top-level moov after its mdat.
std::filesystem::path cut_before_moov(const std::filesystem::path& mp4);

// The folder with the read-only shared test data (models/, media/): $VLR_SHARED_DIR when it is set,
// else the nearest "shared" folder beside the source tree or beside one of the folders it lies in.
// Empty when there is none.
std::filesystem::path shared_dir();

// A shared data file (e.g. "models/ggml-silero-v6.2.0.bin"); empty when it is not available.
std::filesystem::path shared_file(const std::string& relative);

// A new, empty folder for one test, below the build tree (build/.../scratch/<test>.<name>-<pid>);
// removed and recreated on every call. The folders a test program made are removed when it ends with
// no test failed (under ctest: when the one test it ran passed); they stay after a failure, to be
// looked at, and always when VLR_KEEP_SCRATCH is set. The fixture cache is never touched.
std::filesystem::path scratch_dir(const std::string& name);

// The names of the entries of a folder, sorted.
std::vector<std::string> names_in(const std::filesystem::path& dir);

// Writes `text` to the file as it is (binary), replacing what was there.
void write_text(const std::filesystem::path& path, const std::string& text);
// Copies a file to `to` (its folders made as needed, an existing file replaced); returns `to`.
std::filesystem::path copy_file_to(const std::filesystem::path& from, const std::filesystem::path& to);
// The bytes of the file; empty when it cannot be read.
std::string read_text(const std::filesystem::path& path);

// The built program and the source tree.
std::filesystem::path source_dir();
std::filesystem::path binary_dir();

struct ProcessResult {
    int exit_code = -1;  // the exit status, or 128 + signal number
    std::string out;
    std::string err;
};

// Runs argv[0] with the arguments, waits for it and collects standard output and error.
// `env` entries are added to (or replace those of) the current environment; a value of nullopt
// removes the variable. `cwd` is the working directory when not empty.
ProcessResult run_process(const std::vector<std::string>& argv,
                          const std::map<std::string, std::optional<std::string>>& env = {},
                          const std::filesystem::path& cwd = {});

}  // namespace vlr::test
