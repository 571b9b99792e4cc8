// Small generated media files for the join-list, cut-list and mapper tests, opened as containers.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "splicora/splicora.h"
#include "support/fixtures.h"

namespace vlr::models::test_media {

using splicora::Fraction;

inline std::shared_ptr<splicora::MediaContainer> open(const std::string& name, const std::vector<std::string>& args) {
    const auto path = vlr::test::ffmpeg_fixture(name, args);
    if (path.empty()) {
        return nullptr;
    }
    return std::make_shared<splicora::MediaContainer>(path.string());
}

// H.264 in MP4, no B-frames, one keyframe per second; `rate` as ffmpeg writes it ("25",
// "30000/1001"), `seconds` as text.
inline std::shared_ptr<splicora::MediaContainer> video(const std::string& rate, const std::string& seconds,
                                                       const std::string& size = "64x48") {
    std::string tag = rate + "_" + seconds + "_" + size;
    for (char& c : tag) {
        if (c == '/' || c == '.') {
            c = '-';
        }
    }
    return open("video_" + tag + ".mp4",
                {"-f", "lavfi", "-i", "testsrc2=size=" + size + ":rate=" + rate + ":duration=" + seconds, "-c:v",
                 "libx264", "-preset", "ultrafast", "-bf", "0", "-g", "25", "-pix_fmt", "yuv420p"});
}

// Video with one AAC track (48 kHz stereo unless told otherwise).
inline std::shared_ptr<splicora::MediaContainer> video_with_audio(const std::string& size, int sample_rate) {
    const std::string rate = std::to_string(sample_rate);
    return open("video_audio_" + size + "_" + rate + ".mp4",
                {"-f",       "lavfi",     "-i",   "testsrc2=size=" + size + ":rate=25:duration=1",
                 "-f",       "lavfi",     "-i",   "sine=frequency=440:sample_rate=" + rate + ":duration=1",
                 "-ac",      "2",         "-c:v", "libx264",
                 "-preset",  "ultrafast", "-bf",  "0",
                 "-pix_fmt", "yuv420p",   "-c:a", "aac",
                 "-shortest"});
}

// Audio only: 16-bit PCM WAV, 16 kHz mono.
inline std::shared_ptr<splicora::MediaContainer> audio(const std::string& seconds) {
    std::string tag = seconds;
    for (char& c : tag) {
        if (c == '.') {
            c = '-';
        }
    }
    return open("audio_" + tag + ".wav",
                {"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=16000:duration=" + seconds, "-c:a", "pcm_s16le"});
}

}  // namespace vlr::models::test_media
