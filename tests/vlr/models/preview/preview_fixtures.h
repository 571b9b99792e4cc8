// Small generated clips for the preview tests (160x90), the frames the ffmpeg tool decodes from
// them, and helpers to wait for the frame cache.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "splicora/splicora.h"
#include "support/fixtures.h"
#include "support/qt_support.h"
#include "vlr/models/preview/frame_image_cache.h"

namespace vlr::test::preview {

inline constexpr int WIDTH = 160;
inline constexpr int HEIGHT = 90;

// testsrc2 at 160x90, `seconds` long at 25 fps, encoded with the given codec arguments.
inline std::filesystem::path clip(const std::string& name, int seconds, const std::vector<std::string>& codec_args,
                                  const std::vector<std::string>& filter = {}) {
    std::vector<std::string> args = {"-f", "lavfi", "-i",
                                     "testsrc2=size=160x90:rate=25:duration=" + std::to_string(seconds)};
    args.insert(args.end(), filter.begin(), filter.end());
    args.insert(args.end(), codec_args.begin(), codec_args.end());
    args.insert(args.end(), {"-pix_fmt", "yuv420p", "-an"});
    return ffmpeg_fixture(name, args);
}

inline std::vector<std::string> h264_bframes() {
    return {"-c:v", "libx264", "-preset",     "veryfast", "-bf",           "3",
            "-g",   "30",      "-keyint_min", "30",       "-sc_threshold", "0"};
}

inline std::vector<std::string> h265_open_gop() {
    return {"-c:v",     "libx265",      "-preset",
            "veryfast", "-x265-params", "keyint=30:min-keyint=30:open-gop=1:bframes=4:scenecut=0:log-level=error"};
}

// Every frame of the clip as the ffmpeg tool decodes it, packed RGB, in presentation order.
inline std::vector<std::string> reference_frames(const std::filesystem::path& clip_path) {
    const auto raw = ffmpeg_fixture(clip_path.filename().string() + ".rgb",
                                    {"-i", clip_path.string(), "-fps_mode", "passthrough", "-sws_flags", "bicubic",
                                     "-f", "rawvideo", "-pix_fmt", "rgb24"});
    const std::string bytes = read_text(raw);
    const std::size_t frame_size = static_cast<std::size_t>(WIDTH) * HEIGHT * 3;
    std::vector<std::string> frames;
    for (std::size_t at = 0; at + frame_size <= bytes.size(); at += frame_size)
        frames.push_back(bytes.substr(at, frame_size));
    return frames;
}

inline std::string image_bytes(const vlr::models::FrameImage& image) {
    return std::string(reinterpret_cast<const char*>(image.data()), image.byte_count());
}

inline std::shared_ptr<splicora::MediaContainer> open_container(const std::filesystem::path& path) {
    return std::make_shared<splicora::MediaContainer>(path.string());
}

// Waits (running the event loop) until the cache holds an image for the index.
inline vlr::models::FrameImagePtr wait_for_frame(vlr::models::FrameImageCache& cache, std::int64_t index,
                                                 int timeout_ms = 5000) {
    vlr::models::FrameImagePtr image;
    spin_until([&] { return (image = cache.imageForIndex(index)) != nullptr; }, timeout_ms);
    return image;
}

}  // namespace vlr::test::preview
