// Recordings for the repair tests, made by the ffmpeg tool: a short healthy reference and a longer
// intact recording made with the same encoder settings, and the damaged copy of the latter cut off
// before its index. Small pictures, ultrafast encoding and a short GOP keep them quick to make.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "support/fixtures.h"

namespace vlr::media::test {

struct RecoveryCase {
    std::string name;
    std::string video_codec = "libx264";  // or "libx265"
    int b_frames = 0;
    std::string audio_codec = "aac";  // "aac", "libopus" or "" for none
    std::string channel_layout = "stereo";
    std::string container = "mp4";  // or "mov" (QuickTime, as phones and cameras write)
    std::string picture = "320x180";
    std::string rate = "30";  // frames per second, as ffmpeg takes it ("30000/1001")
    int sample_rate = 48000;
    bool timecode = false;  // a QuickTime timecode track beside the video
    std::string timecode_start = "01:00:00:00";
    std::vector<std::string> tags;  // "key=value" of the file (-metadata)
    int seconds = 30;               // of the damaged recording
    std::string preset = "ultrafast";
    std::string profile;            // of the H.264 encoder; empty: what the preset gives
    std::string audio_bitrate;      // empty: 128k for Opus, 64k for AAC
    bool constant_bitrate = false;  // Opus at a constant bitrate (its packets all of one size)
    std::string opus_frame_ms;      // empty: libopus's 20 ms; "40" or "60": packets of several frames
    std::string x264_params;        // e.g. "repeat-headers=1": parameter sets before every keyframe
    int audio_tracks = 1;           // tracks of the audio codec, each its own tone
    bool noise = false;             // the audio is noise rather than a tone (as PCM of a camera's microphone)
    bool text_track = false;        // a text track (mov_text) with a cue each second, as action cameras write
    bool data_track = false;        // a data track ("gpmd") with a 1 KiB sample each second, as action cameras write
    int rotation = 0;               // degrees of the video's display matrix, as phones held upright write it
};

// Whether the audio codec writes uncompressed samples ("pcm_s16le", ...).
inline bool is_pcm(const RecoveryCase& c) { return c.audio_codec.rfind("pcm_", 0) == 0; }

// A SubRip file with one cue each second for `seconds` seconds (made once, beside the fixtures).
inline std::filesystem::path cue_file(int seconds) {
    const std::filesystem::path path =
        vlr::test::binary_dir() / "fixtures" / ("recovery_cues_" + std::to_string(seconds) + "s.srt");
    std::string text;
    for (int i = 0; i < seconds; ++i) {
        auto stamp = [](int s, int ms) {
            char buffer[32];
            std::snprintf(buffer, sizeof(buffer), "%02d:%02d:%02d,%03d", s / 3600, s / 60 % 60, s % 60, ms);
            return std::string(buffer);
        };
        text += std::to_string(i + 1) + "\n" + stamp(i, 0) + " --> " + stamp(i, 900) + "\nGPS 48.1" +
                std::to_string(i) + " N 11.5" + std::to_string(i % 7) + " E\n\n";
    }
    if (vlr::test::read_text(path) != text) vlr::test::write_text(path, text);
    return path;
}

// The samples of a data track: one 1 KiB block of sensor-like records each second for `seconds`
// seconds, each opening with a "DEVC" key (made once, beside the fixtures).
inline std::filesystem::path data_file(int seconds) {
    const std::filesystem::path path =
        vlr::test::binary_dir() / "fixtures" / ("recovery_data_" + std::to_string(seconds) + "s.bin");
    std::string bytes;
    std::uint32_t state = 12345;
    for (int i = 0; i < seconds; ++i) {
        std::string block = std::string("DEVC\0\x01\x03\xfc", 8);
        while (block.size() < 1024) {
            state = state * 1664525U + 1013904223U;
            block.push_back(static_cast<char>(state >> 24));
        }
        bytes += block;
    }
    if (vlr::test::read_text(path) != bytes) vlr::test::write_text(path, bytes);
    return path;
}

struct RecoveryRecordings {
    std::filesystem::path reference;  // a few seconds, index intact
    std::filesystem::path intact;     // the recording before the damage
    std::filesystem::path damaged;    // `intact` cut off where its moov starts
};

inline std::vector<std::string> recording_args(const RecoveryCase& c, int seconds, int frequency) {
    std::vector<std::string> args = {"-f", "lavfi", "-i", "testsrc2=size=" + c.picture + ":rate=" + c.rate};
    std::vector<std::string> maps = {"-map", "0:v"};
    const int audio_tracks = c.audio_codec.empty() ? 0 : c.audio_tracks;
    for (int t = 0; t < audio_tracks; ++t) {
        const std::string source = c.noise ? "anoisesrc=seed=" + std::to_string(frequency + t) + ":sample_rate="
                                           : "sine=frequency=" + std::to_string(frequency + 110 * t) + ":sample_rate=";
        args.insert(args.end(),
                    {"-f", "lavfi", "-i",
                     source + std::to_string(c.sample_rate) + ",aformat=channel_layouts=" + c.channel_layout});
        maps.insert(maps.end(), {"-map", std::to_string(t + 1) + ":a"});
    }
    if (c.text_track) {
        args.insert(args.end(), {"-i", cue_file(seconds).string()});
        maps.insert(maps.end(), {"-map", std::to_string(audio_tracks + 1) + ":s", "-c:s", "mov_text"});
    }
    if (c.data_track) {
        const int input = audio_tracks + 1 + (c.text_track ? 1 : 0);
        args.insert(args.end(), {"-f", "data", "-i", data_file(seconds).string()});
        // One block a second, each lasting its second.
        maps.insert(maps.end(), {"-map", std::to_string(input) + ":d", "-c:d", "copy", "-tag:d", "gpmd", "-bsf:d",
                                 "setts=ts=N/TB:duration=1/TB"});
    }
    args.insert(args.end(), maps.begin(), maps.end());
    if (c.timecode) args.insert(args.end(), {"-timecode", c.timecode_start});
    for (const std::string& tag : c.tags) args.insert(args.end(), {"-metadata", tag});
    args.insert(args.end(), {"-t", std::to_string(seconds), "-c:v", c.video_codec, "-preset", c.preset, "-g", "15",
                             "-b:v", "250k", "-pix_fmt", "yuv420p"});
    if (c.video_codec == "libx264") {
        args.insert(args.end(), {"-bf", std::to_string(c.b_frames)});
        if (!c.profile.empty()) args.insert(args.end(), {"-profile:v", c.profile});
        if (!c.x264_params.empty()) args.insert(args.end(), {"-x264-params", c.x264_params});
    } else {
        args.insert(args.end(), {"-x265-params", "log-level=error:bframes=" + std::to_string(c.b_frames)});
    }
    // libopus keeps one bandwidth, and so one TOC byte, from the first packet on at 128 kb/s; at lower
    // rates it narrows the band after a few packets, which the reference's first TOC would not show.
    if (is_pcm(c)) {
        args.insert(args.end(), {"-c:a", c.audio_codec});
    } else if (!c.audio_codec.empty()) {
        const std::string bitrate = !c.audio_bitrate.empty()     ? c.audio_bitrate
                                    : c.audio_codec == "libopus" ? "128k"
                                                                 : "64k";
        args.insert(args.end(), {"-c:a", c.audio_codec, "-b:a", bitrate});
        if (c.constant_bitrate) args.insert(args.end(), {"-vbr", "off"});
        if (!c.opus_frame_ms.empty()) args.insert(args.end(), {"-frame_duration", c.opus_frame_ms});
    }
    return args;
}

inline RecoveryRecordings recovery_recordings(const RecoveryCase& c, int seconds) {
    RecoveryRecordings r;
    const std::string ext = "." + c.container;
    r.reference = vlr::test::ffmpeg_fixture("recovery_ref_" + c.name + ext, recording_args(c, 3, 330));
    r.intact = vlr::test::ffmpeg_fixture("recovery_rec_" + c.name + "_" + std::to_string(seconds) + "s" + ext,
                                         recording_args(c, seconds, 440));
    if (c.rotation != 0) {
        // The ffmpeg tool writes a display matrix from the "rotate" tag when it copies the streams.
        const auto rotated = [&](const std::filesystem::path& file) {
            return vlr::test::ffmpeg_fixture(file.stem().string() + "_rotated" + ext,
                                             {"-i", file.string(), "-map", "0", "-c", "copy", "-metadata:s:v:0",
                                              "rotate=" + std::to_string(c.rotation)});
        };
        r.reference = rotated(r.reference);
        r.intact = rotated(r.intact);
    }
    r.damaged = vlr::test::cut_before_moov(r.intact);
    return r;
}

inline RecoveryRecordings recovery_recordings(const RecoveryCase& c) { return recovery_recordings(c, c.seconds); }

}  // namespace vlr::media::test
