// Sine-tone fixtures for the audio reader tests and what the ffmpeg tool itself decodes from them.
#pragma once

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "support/fixtures.h"

namespace vlr::test {

// A sine tone of `seconds` at `rate` with `channels` channels, encoded with `codec` into `name`.
// Every channel carries the same tone at a different frequency (440 Hz, 660 Hz, ...).
inline std::filesystem::path sine_fixture(const std::string& name, const std::string& codec, int rate, int channels,
                                          double seconds, const std::vector<std::string>& extra = {}) {
    std::vector<std::string> args;
    std::string graph;
    for (int c = 0; c < channels; ++c) {
        args.insert(args.end(), {"-f", "lavfi", "-i",
                                 "sine=frequency=" + std::to_string(440 + 220 * c) +
                                     ":sample_rate=" + std::to_string(rate) + ":duration=" + std::to_string(seconds)});
        graph += "[" + std::to_string(c) + ":a]";
    }
    if (channels > 1) {
        const char* layout = channels == 2 ? "stereo" : channels == 6 ? "5.1" : "";
        graph += "amerge=inputs=" + std::to_string(channels) + ",aformat=channel_layouts=" + layout + "[a]";
        args.insert(args.end(), {"-filter_complex", graph, "-map", "[a]"});
    }
    args.insert(args.end(), {"-c:a", codec});
    args.insert(args.end(), extra.begin(), extra.end());
    return ffmpeg_fixture(name, args);
}

// The file decoded by the ffmpeg tool: interleaved float32 at the stream's own rate and layout.
inline std::vector<float> ffmpeg_decode(const std::filesystem::path& file) {
    const ProcessResult r = run_process(
        {"ffmpeg", "-hide_banner", "-loglevel", "error", "-nostdin", "-i", file.string(), "-f", "f32le", "-"});
    std::vector<float> out(r.out.size() / sizeof(float));
    std::memcpy(out.data(), r.out.data(), out.size() * sizeof(float));
    return out;
}

}  // namespace vlr::test
