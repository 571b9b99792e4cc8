// Generated media and a signal log for the timeline backend tests.
#pragma once

#include <gtest/gtest.h>

#include <QObject>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "support/fixtures.h"
#include "vlr/models/timeline/timeline_backend.h"

namespace vlr::models::test_timeline {

// Two FLAC audio tracks in Matroska: track 0 titled "Voice" (440 Hz at amplitude 0.5), track 1
// untitled (880 Hz at amplitude 0.25), `seconds` long, 44.1 kHz.
inline std::string two_track_file(int seconds) {
    const std::string d = std::to_string(seconds);
    return vlr::test::ffmpeg_fixture("two_tracks_" + d + "s.mka",
                                     {"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100:duration=" + d, "-f",
                                      "lavfi", "-i", "sine=frequency=880:sample_rate=44100:duration=" + d,
                                      "-filter_complex", "[0:a]volume=4[a0];[1:a]volume=2[a1]", "-map", "[a0]", "-map",
                                      "[a1]", "-c:a", "flac", "-metadata:s:a:0", "title=Voice"})
        .string();
}

// One mono 16 kHz WAV tone (amplitude 1/8) of `seconds`.
inline std::string tone_file(const std::string& seconds) {
    return vlr::test::ffmpeg_fixture(
               "tone_" + seconds + "s.wav",
               {"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=16000:duration=" + seconds, "-c:a", "pcm_s16le"})
        .string();
}

// One AAC track in MP4 without a title whose handler has the name given.
inline std::string handler_named_file(const std::string& handler) {
    std::string file = "handler_" + handler + "_1s.m4a";
    for (char& c : file)
        if (c == ' ') c = '_';
    return vlr::test::ffmpeg_fixture(file, {"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=16000:duration=1",
                                            "-c:a", "aac", "-metadata:s:a:0", "handler_name=" + handler})
        .string();
}

// A short video without audio.
inline std::string silent_video_file() {
    return vlr::test::ffmpeg_fixture("silent_video_2s.mp4",
                                     {"-f", "lavfi", "-i", "testsrc2=size=64x48:rate=25:duration=2", "-c:v", "libx264",
                                      "-preset", "ultrafast", "-pix_fmt", "yuv420p"})
        .string();
}

// The backend's argument-free change signals, by name, in emission order.
class BackendSignals {
public:
    std::vector<std::string> events;

    explicit BackendSignals(TimelineBackend* b) {
        auto add = [this](const char* name) { return [this, name] { events.push_back(name); }; };
        QObject::connect(b, &TimelineBackend::trackDataChanged, add("trackDataChanged"));
        QObject::connect(b, &TimelineBackend::statusChanged, add("statusChanged"));
        QObject::connect(b, &TimelineBackend::durationChanged, add("durationChanged"));
        QObject::connect(b, &TimelineBackend::selectionChanged, add("selectionChanged"));
        QObject::connect(b, &TimelineBackend::loopRangeChanged, add("loopRangeChanged"));
        QObject::connect(b, &TimelineBackend::playheadChanged, add("playheadChanged"));
        QObject::connect(b, &TimelineBackend::viewChanged, add("viewChanged"));
        QObject::connect(b, &TimelineBackend::mediaReady, add("mediaReady"));
        QObject::connect(b, &TimelineBackend::cutsChanged, add("cutsChanged"));
        QObject::connect(b, &TimelineBackend::fileBoundariesChanged, add("fileBoundariesChanged"));
        QObject::connect(b, &TimelineBackend::loadingProgressChanged, add("loadingProgressChanged"));
        QObject::connect(b, &TimelineBackend::mixSettingsChanged, add("mixSettingsChanged"));
        QObject::connect(b, &TimelineBackend::errorOccurred, add("errorOccurred"));
    }

    int count(const std::string& name) const {
        return static_cast<int>(std::count(events.begin(), events.end(), name));
    }
    void clear() { events.clear(); }
};

// A playback model stand-in whose values the test sets and announces.
class FakePlayback : public PlaybackSource {
public:
    double position = 0.0;
    bool loop_enabled = false;
    LoopRange loop;

    double get_playback_position() const override { return position; }
    bool is_loop_enabled() const override { return loop_enabled; }
    LoopRange get_loop_range() const override { return loop; }

    void move_to(double p) {
        position = p;
        emit playback_position_changed(p);
    }
    void set_loop(LoopRange r) {
        loop = r;
        emit loop_range_changed(r);
    }
    void enable_loop(bool on) {
        loop_enabled = on;
        emit loop_enabled_changed(on);
    }
};

// A playback model that offers only the position.
class PositionOnlyPlayback : public PlaybackSource {
public:
    double get_playback_position() const override { return 3.0; }
};

}  // namespace vlr::models::test_timeline

namespace vlr::models::test_timeline {

// Ten seconds of 25 fps video with one mono tone track: whole seconds are frame boundaries.
inline std::string video_with_tone_file() {
    return vlr::test::ffmpeg_fixture(
               "video_tone_10s.mkv",
               {"-f", "lavfi", "-i", "testsrc2=size=64x48:rate=25:duration=10", "-f", "lavfi", "-i",
                "sine=frequency=440:sample_rate=16000:duration=10", "-c:v", "libx264", "-preset", "ultrafast", "-bf",
                "0", "-pix_fmt", "yuv420p", "-c:a", "flac", "-shortest"})
        .string();
}

}  // namespace vlr::models::test_timeline
