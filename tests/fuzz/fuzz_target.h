// The shape of a fuzz target: the entry libFuzzer calls with each input, and the seed inputs it starts
// from. A target defines both. Built with clang's libFuzzer (scripts/fuzz) the target runs for as
// long as asked; otherwise replay_main.cpp drives it over its seeds and a fixed number of inputs
// made from them, the same ones on every run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace vlr::fuzz {

// The seed inputs (small media made with the ffmpeg tool, texts), made when first asked.
std::vector<std::string> seeds();

// The bytes of a file; empty when it cannot be read.
std::string file_bytes(const std::filesystem::path& path);

// A file of this process holding `bytes`, rewritten on every call (a target whose code reads files).
std::filesystem::path input_file(const std::string& name, const std::uint8_t* data, std::size_t size);

// A tiny recording made once with the ffmpeg tool: H.264 pictures with sound of `audio_codec`
// ("aac", "libopus"), in `container` ("mp4", "mkv", "ts").
std::filesystem::path seed_recording(const std::string& audio_codec, const std::string& container);

}  // namespace vlr::fuzz
