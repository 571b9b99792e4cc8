// Small generated projects for the timeline file tests: one source file, and a join of three
// files (two of them named alike in different folders, the middle one with two audio tracks),
// copied under fixed names into a scratch folder so that the written files can be compared.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "splicora/splicora.h"
#include "support/fixtures.h"
#include "vlr/models/cuts/join_model.h"

namespace vlr::models::exporters::test_projects {

namespace fs = std::filesystem;
using splicora::Fraction;

// H.264 video (160x120, no B-frames) with `audio_tracks` PCM tracks in MOV: the first stereo, the
// others mono.
inline fs::path clip(const std::string& rate, const std::string& seconds, int audio_tracks) {
    std::vector<std::string> args = {"-f", "lavfi", "-i",
                                     "testsrc2=size=160x120:rate=" + rate + ":duration=" + seconds};
    for (int t = 0; t < audio_tracks; ++t) {
        const std::string f = std::to_string(440 + 110 * t);
        args.insert(args.end(), {"-f", "lavfi", "-i",
                                 t == 0 ? "aevalsrc=sin(" + f + "*2*PI*t)|sin(" + f + "*3*PI*t):s=48000:d=" + seconds
                                        : "sine=frequency=" + f + ":sample_rate=48000:duration=" + seconds});
    }
    args.insert(args.end(), {"-map", "0:v"});
    for (int t = 0; t < audio_tracks; ++t) args.insert(args.end(), {"-map", std::to_string(t + 1) + ":a"});
    args.insert(args.end(), {"-c:v", "libx264", "-preset", "ultrafast", "-bf", "0", "-g", "25", "-pix_fmt", "yuv420p",
                             "-c:a", "pcm_s16le"});
    std::string tag = rate + "_" + seconds + "_" + std::to_string(audio_tracks);
    for (char& c : tag)
        if (c == '/') c = '-';
    return vlr::test::ffmpeg_fixture("interchange_" + tag + ".mov", args);
}

using vlr::test::read_text;

struct Project {
    fs::path dir;  // the folder the sources were copied to
    std::unique_ptr<JoinModel> join = std::make_unique<JoinModel>();
    std::shared_ptr<splicora::MediaContainer> media;  // the first file
    std::vector<std::pair<Fraction, Fraction>> kept;
    std::int64_t kept_frames = 0;  // at 25 fps

    // The join list as the export is given it: only for more than one file.
    std::optional<JoinEntryList> file_entries() const {
        if (join->file_count() < 2) return std::nullopt;
        return join->entries();
    }
};

// Copies each source into `dir`/relative and joins them in order.
inline std::unique_ptr<Project> make_project(const std::string& name,
                                             const std::vector<std::pair<std::string, fs::path>>& files) {
    auto project = std::make_unique<Project>();
    project->dir = vlr::test::scratch_dir(name);
    for (const auto& [relative, source] : files) {
        const fs::path target = project->dir / relative;
        fs::create_directories(target.parent_path());
        fs::copy_file(source, target, fs::copy_options::overwrite_existing);
        EXPECT_TRUE(project->join->add_file(target.string())) << target;
    }
    project->media = project->join->primary_container();
    return project;
}

// interview.mov: 4 s at 25 fps with one stereo track; kept 0.2-1 s and 1.4-3 s (60 frames).
inline std::unique_ptr<Project> single_file_project() {
    auto project = make_project("single", {{"interview.mov", clip("25", "4", 1)}});
    project->kept = {{Fraction(1, 5), 1}, {Fraction(7, 5), 3}};
    project->kept_frames = 60;
    return project;
}

// one/take.mov (2 s, stereo), two/take.mov (3 s, stereo + mono), three/end.mov (2 s, stereo), all
// at 25 fps; kept 0.4-3 s and 4-6 s of the joined 7 s (115 frames), both across file boundaries.
inline std::unique_ptr<Project> three_file_project() {
    auto project = make_project("three", {{"one/take.mov", clip("25", "2", 1)},
                                          {"two/take.mov", clip("25", "3", 2)},
                                          {"three/end.mov", clip("25", "2", 1)}});
    project->kept = {{Fraction(2, 5), 3}, {4, 6}};
    project->kept_frames = 115;
    return project;
}

}  // namespace vlr::models::exporters::test_projects
