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
};

struct RepairRecordings {
    std::filesystem::path reference;  // a few seconds, index intact
    std::filesystem::path intact;     // the recording before the damage
    std::filesystem::path damaged;    // `intact` cut off where its moov starts
};

inline std::vector<std::string> recording_args(const RepairCase& c, int seconds, int frequency) {
    std::vector<std::string> args = {"-f", "lavfi", "-i", "testsrc2=size=320x180:rate=30"};
    if (!c.audio_codec.empty()) {
        args.insert(args.end(), {"-f", "lavfi", "-i",
                                 "sine=frequency=" + std::to_string(frequency) +
                                     ":sample_rate=48000,aformat=channel_layouts=" + c.channel_layout});
    }
    args.insert(args.end(), {"-t", std::to_string(seconds), "-c:v", c.video_codec, "-preset", "ultrafast", "-g", "15",
                             "-b:v", "250k", "-pix_fmt", "yuv420p"});
    if (c.video_codec == "libx264") {
        args.insert(args.end(), {"-bf", std::to_string(c.b_frames)});
    } else {
        args.insert(args.end(), {"-x265-params", "log-level=error:bframes=" + std::to_string(c.b_frames)});
    }
    // libopus keeps one bandwidth, and so one TOC byte, from the first packet on at 128 kb/s; at lower
    // rates it narrows the band after a few packets, which the reference's first TOC would not show.
    if (!c.audio_codec.empty()) {
        args.insert(args.end(), {"-c:a", c.audio_codec, "-b:a", c.audio_codec == "libopus" ? "128k" : "64k"});
    }
    return args;
}

inline RepairRecordings repair_recordings(const RepairCase& c, int seconds = 30) {
    RepairRecordings r;
    r.reference = vlr::test::ffmpeg_fixture("repair_ref_" + c.name + ".mp4", recording_args(c, 3, 330));
    r.intact = vlr::test::ffmpeg_fixture("repair_rec_" + c.name + "_" + std::to_string(seconds) + "s.mp4",
                                         recording_args(c, seconds, 440));
    r.damaged = vlr::test::cut_before_moov(r.intact);
    return r;
}

}  // namespace vlr::media::test
