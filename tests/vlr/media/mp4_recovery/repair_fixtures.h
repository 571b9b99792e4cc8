// Recordings for the repair tests, made by the ffmpeg tool: a short healthy reference and a longer
// intact recording made with the same encoder settings, and the damaged copy of the latter cut off
// before its index. Small pictures, ultrafast encoding and a short GOP keep them quick to make.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "support/fixtures.h"

namespace vlr::media::test {

struct RepairCase {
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
    int seconds = 30;       // of the damaged recording
    std::string preset = "ultrafast";
    std::string profile;            // of the H.264 encoder; empty: what the preset gives
    std::string audio_bitrate;      // empty: 128k for Opus, 64k for AAC
    bool constant_bitrate = false;  // Opus at a constant bitrate (its packets all of one size)
    std::string opus_frame_ms;      // empty: libopus's 20 ms; "40" or "60": packets of several frames
};

struct RepairRecordings {
    std::filesystem::path reference;  // a few seconds, index intact
    std::filesystem::path intact;     // the recording before the damage
    std::filesystem::path damaged;    // `intact` cut off where its moov starts
};

inline std::vector<std::string> recording_args(const RepairCase& c, int seconds, int frequency) {
    std::vector<std::string> args = {"-f", "lavfi", "-i", "testsrc2=size=" + c.picture + ":rate=" + c.rate};
    if (!c.audio_codec.empty()) {
        args.insert(args.end(), {"-f", "lavfi", "-i",
                                 "sine=frequency=" + std::to_string(frequency) + ":sample_rate=" +
                                     std::to_string(c.sample_rate) + ",aformat=channel_layouts=" + c.channel_layout});
    }
    if (c.timecode) args.insert(args.end(), {"-timecode", "01:00:00:00"});
    args.insert(args.end(), {"-t", std::to_string(seconds), "-c:v", c.video_codec, "-preset", c.preset, "-g", "15",
                             "-b:v", "250k", "-pix_fmt", "yuv420p"});
    if (c.video_codec == "libx264") {
        args.insert(args.end(), {"-bf", std::to_string(c.b_frames)});
        if (!c.profile.empty()) args.insert(args.end(), {"-profile:v", c.profile});
    } else {
        args.insert(args.end(), {"-x265-params", "log-level=error:bframes=" + std::to_string(c.b_frames)});
    }
    // libopus keeps one bandwidth, and so one TOC byte, from the first packet on at 128 kb/s; at lower
    // rates it narrows the band after a few packets, which the reference's first TOC would not show.
    if (!c.audio_codec.empty()) {
        const std::string bitrate = !c.audio_bitrate.empty()     ? c.audio_bitrate
                                    : c.audio_codec == "libopus" ? "128k"
                                                                 : "64k";
        args.insert(args.end(), {"-c:a", c.audio_codec, "-b:a", bitrate});
        if (c.constant_bitrate) args.insert(args.end(), {"-vbr", "off"});
        if (!c.opus_frame_ms.empty()) args.insert(args.end(), {"-frame_duration", c.opus_frame_ms});
    }
    return args;
}

inline RepairRecordings repair_recordings(const RepairCase& c, int seconds) {
    RepairRecordings r;
    const std::string ext = "." + c.container;
    r.reference = vlr::test::ffmpeg_fixture("repair_ref_" + c.name + ext, recording_args(c, 3, 330));
    r.intact = vlr::test::ffmpeg_fixture("repair_rec_" + c.name + "_" + std::to_string(seconds) + "s" + ext,
                                         recording_args(c, seconds, 440));
    r.damaged = vlr::test::cut_before_moov(r.intact);
    return r;
}

inline RepairRecordings repair_recordings(const RepairCase& c) { return repair_recordings(c, c.seconds); }

}  // namespace vlr::media::test
