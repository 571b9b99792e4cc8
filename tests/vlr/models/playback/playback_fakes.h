// Fakes for the playback tests: a monotonic clock the test moves, and recording stand-ins for the
// video and audio previews that log every call, in order, into one shared list.
#pragma once

#include <atomic>
#include <cstdio>
#include <string>
#include <vector>

#include "support/fixtures.h"
#include "vlr/models/playback/audio_preview_driver.h"
#include "vlr/models/playback/playback_clock.h"
#include "vlr/models/playback/preview_driver.h"

namespace vlr::models::playback_test {

struct FakeClock {
    std::atomic<double> now{100.0};
    MonotonicClock clock() {
        return [this] { return now.load(); };
    }
    void advance(double seconds) { now.store(now.load() + seconds); }
};

inline std::string fmt(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", v);
    return text;
}

using CallLog = std::vector<std::string>;

class RecordingPreview : public PreviewDriver {
public:
    explicit RecordingPreview(CallLog& log) : log_(log) {}
    void update_playback(int64_t center_index, bool playing) override {
        log_.push_back("update " + std::to_string(center_index) + (playing ? " playing" : " paused"));
    }
    void hint_prefetch(int64_t global_frame_index) override {
        log_.push_back("hint " + std::to_string(global_frame_index));
    }

private:
    CallLog& log_;
};

class RecordingAudio : public AudioPreviewDriver {
public:
    explicit RecordingAudio(CallLog& log) : log_(log) {}
    void on_play_state_changed(bool playing) override { log_.push_back(playing ? "audio play" : "audio pause"); }
    void seek(double time_value) override { log_.push_back("audio seek " + fmt(time_value)); }
    void on_playback_speed_changed(double speed, double position) override {
        log_.push_back("audio speed " + fmt(speed) + " at " + fmt(position));
    }

private:
    CallLog& log_;
};

// 25 frames per second, no B-frames, a keyframe every 10 frames, `seconds` long, with or without a
// 48 kHz stereo tone.
inline std::string video_clip(const std::string& seconds, bool with_audio = false) {
    std::vector<std::string> args = {"-f", "lavfi", "-i", "testsrc2=size=64x48:rate=25:duration=" + seconds};
    if (with_audio)
        args.insert(args.end(), {"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000:duration=" + seconds, "-ac",
                                 "2", "-c:a", "aac"});
    args.insert(args.end(), {"-c:v", "libx264", "-preset", "ultrafast", "-bf", "0", "-g", "10", "-sc_threshold", "0",
                             "-pix_fmt", "yuv420p"});
    return vlr::test::ffmpeg_fixture("playback_video_" + seconds + (with_audio ? "_audio" : "") + ".mp4", args)
        .string();
}

// Audio only: a 48 kHz stereo tone in 16-bit PCM.
inline std::string audio_clip(const std::string& seconds, int frequency = 440) {
    return vlr::test::ffmpeg_fixture(
               "playback_tone_" + seconds + "_" + std::to_string(frequency) + ".wav",
               {"-f", "lavfi", "-i",
                "sine=frequency=" + std::to_string(frequency) + ":sample_rate=48000:duration=" + seconds, "-ac", "2",
                "-c:a", "pcm_s16le"})
        .string();
}

}  // namespace vlr::models::playback_test
