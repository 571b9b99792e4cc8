// Failures, frame rounding and the corners of the writers, on small generated sources.
#include "vlr/models/export/otio_export.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "export_projects.h"
#include "vlr/core/json_io.h"

namespace vlr::models::exporters {
namespace {

namespace fs = std::filesystem;
using splicora::Fraction;

using test_projects::read_text;

// The texts of every <tag>...</tag> in document order.
std::vector<std::string> tag_texts(const std::string& text, const std::string& tag) {
    std::vector<std::string> out;
    const std::string open = "<" + tag + ">", close = "</" + tag + ">";
    // Matches the bare tag alone: an element with attributes or in the short empty form is passed
    // over.
    for (std::size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1)) {
        const std::size_t begin = at + open.size();
        // With no closing tag, the length becomes a huge number that substr cuts to the end of the
        // text.
        out.push_back(text.substr(begin, text.find(close, begin) - begin));
    }
    return out;
}

// Returns an empty string when nothing is thrown, so comparing with an expected message also fails
// if the call succeeds. Exceptions not derived from std::exception pass through.
std::string error_of(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

TEST(TimelineEdges, SourcesWithoutVideoAndModesWithoutWriter) {
    const fs::path dir = vlr::test::scratch_dir("audio");
    const fs::path wav = vlr::test::ffmpeg_fixture(
        "interchange_audio.wav", {"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000:duration=1"});
    ASSERT_FALSE(wav.empty());
    const splicora::MediaContainer media(wav.string());
    const std::vector<KeptSegment> kept = {{0, Fraction(1, 2)}};
    struct Case {
        XMLExportModes mode;
        const char* message;
    };
    // The first three modes refuse this source for its lack of a picture stream, while the last
    // two refuse the mode itself.
    for (const auto& c :
         std::vector<Case>{{XMLExportModes::FC7_XML, "Video stream required for XML export"},
                           {XMLExportModes::MLT, "Video stream required for MLT export"},
                           {XMLExportModes::KDENLIVE_OTIO, "Video stream required for Kdenlive OTIO export"},
                           {XMLExportModes::FCPX, "FCPXML export is not supported"},
                           {XMLExportModes::AAF, "AAF export is not supported"}}) {
        const fs::path out = dir / ("out" + xml_mode_to_extension(c.mode));
        EXPECT_EQ(error_of([&] { write_timeline_file(out.string(), "t", c.mode, media, kept); }), c.message);
        // The refusal must come before an output file is created.
        EXPECT_FALSE(fs::exists(out)) << c.message;
    }
    // The Resolve flavour takes audio alone: one audio track, no video track.
    const fs::path otio = dir / "audio.otio";
    write_timeline_file(otio.string(), "t", XMLExportModes::OTIO, media, kept);
    const Json timeline = json_loads(read_text(otio));
    // Guards the index below, and shows that no empty video track is written beside the audio.
    ASSERT_EQ(timeline["tracks"]["children"].size(), 1u);
    const Json& track = timeline["tracks"]["children"][0];
    EXPECT_EQ(track["name"], "Audio 1");
    // A WAV file states no channel order: FFmpeg names the layout "1 channels".
    EXPECT_EQ(track["metadata"]["Resolve_OTIO"]["Audio Type"], "1 Channels");
    // Channel and track ids count from 0, although the track name counts from 1. One channel gives
    // one entry.
    EXPECT_EQ(track["children"][0]["metadata"]["Resolve_OTIO"]["Channels"],
              Json::parse(R"([{"Source Channel ID": 0, "Source Track ID": 0}])"));
}

TEST(TimelineEdges, AFailedWriteLeavesTheOldFile) {
    auto project = test_projects::single_file_project();
    ASSERT_TRUE(project->media);
    // The parent folder does not exist and must not be created by the writer. The error names the
    // path as it was passed in, followed by the system's own text.
    const fs::path missing = project->dir / "no such folder" / "edit.mlt";
    EXPECT_EQ(error_of([&] {
                  write_timeline_file(missing.string(), "t", XMLExportModes::MLT, *project->media, project->kept);
              }),
              "Could not write timeline file: " + missing.string() + ": No such file or directory");
    // A writer that fails after the old file exists leaves it as it was.
    const fs::path existing = project->dir / "edit.xml";
    // The temporary stream closes at the end of this statement, so the old text is on disk before
    // the failing write starts.
    std::ofstream(existing) << "old";
    const fs::path wav = vlr::test::ffmpeg_fixture(
        "interchange_audio.wav", {"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000:duration=1"});
    const splicora::MediaContainer audio_only(wav.string());
    // A source with sound alone makes this mode throw, although the target path can be written.
    EXPECT_THROW(write_timeline_file(existing.string(), "t", XMLExportModes::FC7_XML, audio_only, project->kept),
                 std::runtime_error);
    EXPECT_EQ(read_text(existing), "old");
    // A successful write replaces it whole.
    write_timeline_file(existing.string(), "t", XMLExportModes::FC7_XML, *project->media, project->kept);
    // Searching backwards from position 0 can match at the very start only, so this is a prefix
    // test.
    EXPECT_EQ(read_text(existing).rfind("<?xml", 0), 0u);
}

// A stretch between pictures holds the pictures the export keeps of it: from the first at or after
// its start to the last before its end.
TEST(TimelineEdges, Fcp7FramesAreThePicturesAStretchHolds) {
    auto ntsc = test_projects::make_project("ntsc", {{"ntsc.mov", test_projects::clip("30000/1001", "2", 1)}});
    auto pal = test_projects::make_project("pal", {{"pal.mov", test_projects::clip("25", "2", 1)}});
    ASSERT_TRUE(ntsc->media && pal->media);
    struct Case {
        test_projects::Project* project;
        std::vector<KeptSegment> kept;
        std::vector<std::string> in, out;
        const char* timebase;
        const char* ntsc;
    };
    // Both ends round up to a whole frame, and the out value is one past the last picture kept.
    // 5005/60000 s at 30000/1001 is frame 2.5, so in is 3; 7007/60000 s is frame 3.5, so out is 4
    // and the stretch holds picture 3 alone. At 25 fps, 1/3 s is frame 8.33 and gives 9, and 3/2 s
    // is frame 37.5 and gives 38.
    const std::vector<Case> cases = {
        // 2.5 and 3.5 frames at 29.97 fps, then 14.985 and 29.97 frames.
        {ntsc.get(),
         {{Fraction(5005, 60000), Fraction(7007, 60000)}, {Fraction(1, 2), 1}},
         {"3", "15"},
         {"4", "30"},
         "30",
         "TRUE"},
        // Half a frame and one and a half frames at 25 fps, then 8.33 and 37.5 frames.
        {pal.get(),
         {{Fraction(1, 50), Fraction(3, 50)}, {Fraction(1, 3), Fraction(3, 2)}},
         {"1", "9"},
         {"2", "38"},
         "25",
         "FALSE"},
    };
    for (const auto& c : cases) {
        const fs::path out = c.project->dir / "edit.xml";
        write_timeline_file(out.string(), "t", XMLExportModes::FC7_XML, *c.project->media, c.kept, false);
        const std::string text = read_text(out);
        const auto ins = tag_texts(text, "in"), outs = tag_texts(text, "out");
        // Two stretches on three tracks make six. The assertion also has to hold before the first
        // two values are taken below.
        ASSERT_EQ(ins.size(), 6u);  // video and two audio tracks
        // The video track comes first in the document, so its two stretches are the first two
        // values.
        EXPECT_EQ(std::vector<std::string>(ins.begin(), ins.begin() + 2), c.in);
        EXPECT_EQ(std::vector<std::string>(outs.begin(), outs.begin() + 2), c.out);
        // Looks at the first rate in the document and leaves later ones unchecked.
        EXPECT_EQ(tag_texts(text, "timebase")[0], c.timebase);
        EXPECT_EQ(tag_texts(text, "ntsc")[0], c.ntsc);
    }
}

TEST(TimelineEdges, KdenliveCountsWholeFrames) {
    auto project = test_projects::single_file_project();
    ASSERT_TRUE(project->media);
    // The second stretch ends a third of the way into picture 83: pictures 75 to 83.
    project->kept = {{1, 2}, {3, Fraction(10, 3)}};
    const fs::path out = project->dir / "k.otio";
    write_timeline_file(out.string(), "t", XMLExportModes::KDENLIVE_OTIO, *project->media, project->kept, false);
    const Json video = json_loads(read_text(out))["tracks"]["children"][0];
    // The gaps count towards the length of the track: 25 + 25 + 25 + 9 = 84 frames.
    EXPECT_EQ(video["source_range"]["duration"]["value"], 84.0);
    const auto& items = video["children"];
    ASSERT_EQ(items.size(), 4u);  // gap, clip, gap, clip
    EXPECT_EQ(items[0]["OTIO_SCHEMA"], "Gap.1");
    // Clips keep their place in the source, so the second before the first stretch becomes a gap
    // of 25 frames.
    EXPECT_EQ(items[0]["source_range"]["duration"]["value"], 25.0);
    // The removed second from 2 to 3 is a gap as well, which puts the next clip at frame 75.
    EXPECT_EQ(items[2]["source_range"]["duration"]["value"], 25.0);
    // Counted in frames of the source: 3 s at 25 fps.
    EXPECT_EQ(items[3]["source_range"]["start_time"]["value"], 75.0);
    // 10/3 s is frame 83.33, which rounds up to 84, and 84 - 75 = 9. Rounding down would lose the
    // picture that the stretch ends in.
    EXPECT_EQ(items[3]["source_range"]["duration"]["value"], 9.0);
    // The reference is a plain absolute path with links resolved, not a file URL.
    EXPECT_EQ(items[3]["media_references"]["DEFAULT_MEDIA"]["target_url"],
              fs::canonical(project->dir / "interview.mov").string());
}

TEST(TimelineEdges, JoinWithoutPiecesGetsEmptyTracksAndPlaylists) {
    auto project = test_projects::three_file_project();
    ASSERT_TRUE(project->media);
    project->kept = {{20, 30}};  // past the end of the join
    const fs::path mlt = project->dir / "empty.mlt";
    write_timeline_file(mlt.string(), "t", XMLExportModes::MLT, *project->media, project->kept, true,
                        project->file_entries());
    const std::string text = read_text(mlt);
    // The playlists are still written when there is nothing to put in them.
    for (const char* id : {"<playlist id=\"playlist\">", "<playlist id=\"playlist0\">", "<playlist id=\"playlist1\">"})
        EXPECT_NE(text.find(id), std::string::npos) << id;
    // With no pieces, none of the joined files may be listed as a media source.
    EXPECT_EQ(text.find("<chain"), std::string::npos);
    // Checks that the file is well formed, not that it follows a schema. The test needs xmllint
    // installed.
    EXPECT_EQ(vlr::test::run_process({"xmllint", "--noout", mlt.string()}).exit_code, 0);

    const fs::path resolve = project->dir / "empty.otio";
    write_timeline_file(resolve.string(), "t", XMLExportModes::OTIO, *project->media, project->kept, true,
                        project->file_entries());
    // This flavour writes no tracks at all here, unlike the other two formats in this test.
    EXPECT_TRUE(json_loads(read_text(resolve))["tracks"]["children"].empty());

    const fs::path fcp = project->dir / "empty.xml";
    // The empty title is deliberate input: the name element must still be there, in its short
    // form.
    write_timeline_file(fcp.string(), "", XMLExportModes::FC7_XML, *project->media, project->kept, true,
                        project->file_entries());
    const std::string xml = read_text(fcp);
    EXPECT_NE(xml.find("<name />"), std::string::npos);
    // A track with no clips is written without attributes, so the Premiere track type checked
    // below must not show up either.
    EXPECT_NE(xml.find("<track />"), std::string::npos);
    EXPECT_EQ(xml.find("premiereTrackType"), std::string::npos);
}

// A join of one file must give the same text, byte for byte, as passing no list. The two outputs
// have different file names, so the comparison also fails if a writer puts its own output path
// into the document.
TEST(TimelineEdges, OneEntryJoinListTakesTheSingleFileForm) {
    auto project = test_projects::single_file_project();
    ASSERT_TRUE(project->media);
    const fs::path plain = project->dir / "plain.mlt", listed = project->dir / "listed.mlt";
    write_timeline_file(plain.string(), "t", XMLExportModes::MLT, *project->media, project->kept);
    write_timeline_file(listed.string(), "t", XMLExportModes::MLT, *project->media, project->kept, true,
                        project->join->entries());
    EXPECT_EQ(read_text(plain), read_text(listed));
}

}  // namespace
}  // namespace vlr::models::exporters
