// The written timeline files: golden copies of a single-file and a three-file project in every
// format, and what their consumers make of them (melt renders the MLT projects, xmllint reads the
// XML, the OpenTimelineIO JSON is checked against its schema and its media).
#include "vlr/models/export/otio_export.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "export_projects.h"
#include "vlr/core/json_io.h"

namespace vlr::models::exporters {
namespace {

namespace fs = std::filesystem;
using splicora::Fraction;
using test_projects::Project;

using test_projects::read_text;

// The search goes on behind the inserted text, so a replacement that contains `from` is not
// replaced again: "a" to "aa" turns "aba" into "aabaa" and stops. `from` must not be empty,
// because an empty string is found at every position and the loop would not end.
std::string replace_all(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The file name is the stem plus the mode's extension, so two exports of one project with the same
// stem and extension overwrite each other; callers vary the stem when they need both.
fs::path export_to(const Project& project, XMLExportModes mode, const std::string& stem, bool ripple = true) {
    const fs::path out = project.dir / (stem + xml_mode_to_extension(mode));
    // The title holds `&`, `<` and `>`, which XML text has to escape, so every XML export made
    // through this helper also exercises the escaping.
    write_timeline_file(out.string(), "Edit & <Cut>", mode, *project.media, project.kept, ripple,
                        project.file_entries());
    return out;
}

// The second string serves as the stem of the written file and as part of the golden name. It
// keeps the formats apart even where two modes share an extension.
const std::vector<std::pair<XMLExportModes, std::string>> FORMATS = {{XMLExportModes::OTIO, "resolve"},
                                                                     {XMLExportModes::KDENLIVE_OTIO, "kdenlive"},
                                                                     {XMLExportModes::FC7_XML, "premiere"},
                                                                     {XMLExportModes::MLT, "shotcut"}};

// Compares a written file with its golden copy, the project folder written as @DIR@. With
// VLR_UPDATE_GOLDEN set the golden copy is rewritten instead.
void expect_golden(const Project& project, const fs::path& written, const std::string& golden_name) {
    // `canonical` resolves symlinks and needs an existing folder. Only paths written in this same
    // form become @DIR@; another spelling of the folder would stay in the text and differ from the
    // golden copy.
    const std::string dir = fs::canonical(project.dir).string();
    const std::string text = replace_all(read_text(written), dir, "@DIR@");
    const fs::path golden = vlr::test::source_dir() / "tests/vlr/models/export/golden" / golden_name;
    // Any value of the variable counts, even an empty one. The early return means that a run with
    // it set compares nothing.
    if (std::getenv("VLR_UPDATE_GOLDEN")) {
        std::ofstream(golden, std::ios::binary) << text;
        return;
    }
    EXPECT_EQ(text, read_text(golden)) << golden_name;
}

TEST(TimelineFiles, MatchTheGoldenCopies) {
    for (const auto& [name, project] : {std::pair{std::string("single"), test_projects::single_file_project()},
                                        std::pair{std::string("three"), test_projects::three_file_project()}}) {
        // `export_to` dereferences `media`, so a project without it has to end the test here
        // instead of crashing in the export.
        ASSERT_TRUE(project->media);
        for (const auto& [mode, flavour] : FORMATS) {
            const fs::path written = export_to(*project, mode, flavour);
            expect_golden(*project, written, name + "_" + flavour + xml_mode_to_extension(mode));
        }
    }
}

// `-count_frames` makes ffprobe decode the stream and count, so the result does not rest on what
// the container's header claims. The exit code is checked with EXPECT because ASSERT cannot be
// used in a function that returns a value; with empty output `atoll` gives 0 and the caller's
// comparison fails as well.
std::int64_t video_frames(const fs::path& file) {
    const auto r = vlr::test::run_process({"ffprobe", "-v", "error", "-count_frames", "-select_streams", "v:0",
                                           "-show_entries", "stream=nb_read_frames", "-of", "csv=p=0", file.string()});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    return std::atoll(r.out.c_str());
}

TEST(TimelineFiles, MeltRendersTheKeptFrames) {
    for (const auto& project : {test_projects::single_file_project(), test_projects::three_file_project()}) {
        ASSERT_TRUE(project->media);
        // With gaps the timeline runs from 0 to the end of the last kept segment, so melt renders
        // that end in frames at 25 fps: an end at 3.2 s would mean 80 frames. With ripple only the
        // kept frames remain.
        const std::int64_t last_end = (project->kept.back().second * 25).round();
        for (const bool ripple : {true, false}) {
            const fs::path mlt = export_to(*project, XMLExportModes::MLT, ripple ? "ripple" : "gaps", ripple);
            const fs::path out = project->dir / (ripple ? "ripple.mp4" : "gaps.mp4");
            const auto r =
                vlr::test::run_process({"melt", "-quiet", mlt.string(), "-consumer", "avformat:" + out.string(),
                                        "vcodec=libx264", "preset=ultrafast", "acodec=aac"});
            ASSERT_EQ(r.exit_code, 0) << r.err;
            EXPECT_EQ(video_frames(out), ripple ? project->kept_frames : last_end) << project->dir << " " << ripple;
        }
    }
}

TEST(TimelineFiles, MeltRendersExactFramesAtNtscRate) {
    auto project = test_projects::make_project("ntsc", {{"ntsc.mov", test_projects::clip("30000/1001", "3", 1)}});
    ASSERT_TRUE(project->media);
    // Frames 3-30 and 45-80 of the 29.97 fps source.
    project->kept = {{Fraction(3 * 1001, 30000), Fraction(30 * 1001, 30000)},
                     {Fraction(45 * 1001, 30000), Fraction(80 * 1001, 30000)}};
    // Ripple is on by default, so the stretch before frame 3 and the one between frames 30 and 45
    // are closed up and add nothing to the count.
    const fs::path mlt = export_to(*project, XMLExportModes::MLT, "ntsc");
    const fs::path out = project->dir / "ntsc.mp4";
    const auto r = vlr::test::run_process({"melt", "-quiet", mlt.string(), "-consumer", "avformat:" + out.string(),
                                           "vcodec=libx264", "preset=ultrafast", "acodec=aac"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    // The ends are exclusive: 30 - 3 and 80 - 45, 62 frames together. A cut time moved by a single
    // frame at 30000/1001 would change the sum.
    EXPECT_EQ(video_frames(out), 27 + 35);
}

TEST(TimelineFiles, XmlllintAcceptsEveryXmlExport) {
    for (const auto& project : {test_projects::single_file_project(), test_projects::three_file_project()}) {
        ASSERT_TRUE(project->media);
        for (const auto mode : {XMLExportModes::FC7_XML, XMLExportModes::MLT})
            for (const bool ripple : {true, false}) {
                const fs::path file = export_to(*project, mode, ripple ? "ripple" : "gaps", ripple);
                // `--noout` parses the file without printing it and fails when the XML is not
                // well-formed, for instance through an unescaped character in the title. It does
                // not validate against a DTD or schema.
                const auto r = vlr::test::run_process({"xmllint", "--noout", file.string()});
                EXPECT_EQ(r.exit_code, 0) << file << ": " << r.err;
            }
    }
}

// The seconds of a RationalTime.
double seconds_of(const Json& time) {
    // The rate is part of the value: 50 at rate 25 is 2 s. Going through seconds lets the test
    // compare times that are written at different rates.
    EXPECT_EQ(time.at("OTIO_SCHEMA"), "RationalTime.1");
    return time.at("value").get<double>() / time.at("rate").get<double>();
}

// The version suffix is part of the compared string, so a writer that moves to another schema
// version fails here.
void expect_schema(const Json& object, const char* schema) { EXPECT_EQ(object.at("OTIO_SCHEMA"), schema); }

TEST(TimelineFiles, OtioExportsFollowTheSchemaAndStayInsideTheirMedia) {
    for (const auto& project : {test_projects::single_file_project(), test_projects::three_file_project()}) {
        ASSERT_TRUE(project->media);
        double kept = 0;
        for (const auto& [start, end] : project->kept) kept += (end - start).to_double();
        for (const auto mode : {XMLExportModes::OTIO, XMLExportModes::KDENLIVE_OTIO}) {
            const Json timeline = json_loads(read_text(export_to(*project, mode, "otio")));
            expect_schema(timeline, "Timeline.1");
            const Json& stack = timeline.at("tracks");
            expect_schema(stack, "Stack.1");
            // Only the project with file entries, the joined one, has a second audio track. The 1
            // added below is the video track.
            const std::size_t audio_tracks = project->file_entries() ? 2 : 1;
            ASSERT_EQ(stack.at("children").size(), 1 + audio_tracks);
            for (const Json& track : stack.at("children")) {
                expect_schema(track, "Track.1");
                double total = 0;
                for (const Json& item : track.at("children")) {
                    const Json& range = item.at("source_range");
                    expect_schema(range, "TimeRange.1");
                    // A gap has a range but no media to check, and it must not count towards the
                    // track's kept length.
                    if (item.at("OTIO_SCHEMA") == "Gap.1") continue;
                    expect_schema(item, "Clip.2");
                    EXPECT_EQ(item.at("active_media_reference_key"), "DEFAULT_MEDIA");
                    const Json& reference = item.at("media_references").at("DEFAULT_MEDIA");
                    expect_schema(reference, "ExternalReference.1");
                    const Json& available = reference.at("available_range");
                    const double start = seconds_of(range.at("start_time"));
                    const double length = seconds_of(range.at("duration"));
                    EXPECT_GE(start, seconds_of(available.at("start_time")));
                    // The tolerance of 1e-9 absorbs the rounding of the divisions in `seconds_of`;
                    // it is far below the length of a frame, so a clip that runs one frame past
                    // its media still fails.
                    EXPECT_LE(start + length, seconds_of(available.at("duration")) + 1e-9);
                    total += length;
                }
                // The second audio track only exists in the middle file: its pieces 1 s and 1 s.
                const bool partial = track.at("name") == "Audio 2";
                // Without its gaps, a track that covers the whole timeline adds up to the sum of
                // the kept segments, so a dropped, doubled or shortened clip shows up here.
                EXPECT_NEAR(total, partial ? 2.0 : kept, 1e-9) << track.at("name");
            }
        }
    }
}

}  // namespace
}  // namespace vlr::models::exporters
