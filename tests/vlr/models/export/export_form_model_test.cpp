// The export form: state, setters and their signal order, path rules, kept segments and the job.
#include "vlr/models/export/export_form_model.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "splicora/splicora.h"
#include "support/fixtures.h"
#include "vlr/models/cuts/media_fixtures.h"
#include "vlr/models/export/form_signal_recorder.h"
#include "vlr/models/project/project_model.h"

namespace vlr::models {
namespace {

using splicora::Fraction;
using splicora::VideoExportMode;
using vlr::test::FormSignalRecorder;
namespace media = test_media;

// The call's parentheses shield the commas of a braced list from the test macros, which would
// otherwise split it into several arguments. It also lets whole numbers stand for fractions, as in
// {0, 10}.
std::vector<KeptSegment> segs(std::initializer_list<std::pair<Fraction, Fraction>> list) { return {list}; }

TEST(ExportFormState, Defaults) {
    ExportFormModel model;
    FormSignalRecorder rec(&model);
    const ExportFormState& s = model.state;
    // Comparing with a fresh state covers fields that have no check of their own below.
    EXPECT_EQ(s, ExportFormState{});
    EXPECT_EQ(s.output_path, "");
    EXPECT_EQ(s.video_mode, VideoExportMode::SPLICORA);
    EXPECT_EQ(s.video_quality_index, 1);
    EXPECT_EQ(s.video_encoder_override, "copy");
    EXPECT_EQ(s.xml_mode, XmlMode::OTIO);
    EXPECT_TRUE(s.xml_ripple_mode);
    EXPECT_FALSE(s.segment_mode);
    EXPECT_FALSE(s.mix_enabled);
    EXPECT_TRUE(s.selected_tracks.empty());
    EXPECT_EQ(model.media_container(), nullptr);
    // With neither a total duration nor media there is no end time, so the result is empty rather
    // than a segment of zero length.
    EXPECT_TRUE(model.calculate_positive_segments().empty());
    EXPECT_TRUE(rec.events.empty());

    auto copy = model.selected_tracks();
    copy.push_back(true);
    EXPECT_TRUE(model.selected_tracks().empty());
}

TEST(ExportFormState, OutputFormat) {
    // The format is the lower-cased text after the last dot of the file name. Dots in a folder
    // name do not count, nor do leading ones: "/out/.mp4" and "/out/..mp4" are names without a
    // format, and "movie." has an empty one.
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"/out/Movie.MKV", "mkv"}, {"/video/clip.final.mp4", "mp4"},
        {"/out/movie", ""},        {"/out/movie.", ""},
        {"/out/.mp4", ""},         {"/out/..mp4", ""},
        {"/my.dir/movie", ""},     {"", ""},
        {"clip.webm", "webm"},
    };
    ExportFormModel model;
    for (const auto& [path, format] : rows) {
        model.set_output_path(path);
        EXPECT_EQ(model.output_format(), format) << path;
    }
}

TEST(ExportFormSetters, EachEmitsItsSignalsOnceAndANoOpNothing) {
    struct Row {
        std::string name;
        std::function<void(ExportFormModel&)> set;
        std::vector<std::string> emitted;
    };
    // Specific signals come before form_state_changed. "/o/cut.mlt" is announced as .otio since
    // the mode, not the typed extension, decides. With an empty timeline path a mode change
    // announces the bare ".xml", and a new output path does not pull the timeline along. Segment
    // mode sends no path signal because the empty output path has no marker to rewrite.
    const std::vector<Row> rows = {
        {"output path",
         [](auto& m) { m.set_output_path("/v/a.mp4"); },
         {"output_path_changed(/v/a.mp4)", "form_state_changed"}},
        {"tracks",
         [](auto& m) {
             m.set_selected_tracks({true, false});
         },
         {"form_state_changed"}},
        {"mix", [](auto& m) { m.set_mix_enabled(true); }, {"form_state_changed"}},
        {"video mode", [](auto& m) { m.set_video_mode(VideoExportMode::RECODE); }, {"form_state_changed"}},
        {"quality", [](auto& m) { m.set_video_quality(4); }, {"form_state_changed"}},
        {"encoder", [](auto& m) { m.set_video_encoder_override("hevc"); }, {"form_state_changed"}},
        {"xml path",
         [](auto& m) { m.set_xml_path("/o/cut.mlt"); },
         {"xml_path_changed(/o/cut.otio)", "form_state_changed"}},
        {"timeline name", [](auto& m) { m.set_xml_timeline_name("T"); }, {"form_state_changed"}},
        {"xml mode",
         [](auto& m) { m.set_xml_mode(XmlMode::FC7_XML); },
         {"xml_path_changed(.xml)", "form_state_changed"}},
        {"ripple", [](auto& m) { m.set_xml_ripple_mode(false); }, {"form_state_changed"}},
        {"segment mode",
         [](auto& m) { m.toggle_segment_mode(true); },
         {"segment_mode_changed(true)", "form_state_changed"}},
    };
    for (const auto& row : rows) {
        // A fresh model per row starts each setter from the defaults, so the first call is a real
        // change and the second one repeats it.
        ExportFormModel model;
        FormSignalRecorder rec(&model);
        row.set(model);
        EXPECT_EQ(rec.take(), row.emitted) << row.name;
        row.set(model);
        EXPECT_TRUE(rec.take().empty()) << row.name << ": second call";
    }
}

TEST(ExportFormSetters, InputsOfTheKeptSegmentsEmitNothingAndAreCopies) {
    ExportFormModel model;
    FormSignalRecorder rec(&model);
    std::vector<bool> tracks = {true, true};
    model.set_selected_tracks(tracks);
    // The track setter does emit, so its signal is dropped here before the silent setters are
    // checked.
    rec.take();
    tracks[0] = false;
    EXPECT_EQ(model.state.selected_tracks, (std::vector<bool>{true, true}));

    std::vector<CutPair> cuts = {{1.0, 2.0}};
    model.set_total_duration(Fraction(10));
    model.set_cuts(cuts);
    cuts.clear();
    model.set_positive_segments({});
    // Duration, cuts and override are inputs of a list computed on request. A listener of these
    // signals is therefore not told when the kept segments change.
    EXPECT_TRUE(rec.events.empty());
}

// Output path marker rewrites; each row starts from `path` with segment mode `from` and switches.
TEST(ExportFormSetters, SegmentModeRewritesTheLastMarker) {
    struct Row {
        std::string path;
        bool from;
        std::string on, off;  // the path after switching on, then off again
    };
    // Only the last marker in the whole path is replaced: "a_edited_edited" becomes
    // "a_edited_segment_#", and a marker in a folder name is changed when the file name has none.
    // A path without a marker stays as it is. Switching on and off need not return to the start:
    // "clip_segment_#" is unchanged by switching on but becomes "clip_edited" on switching off.
    const std::vector<Row> rows = {
        {"/v/clip_edited.mp4", false, "/v/clip_segment_#.mp4", "/v/clip_edited.mp4"},
        {"/v/final.mp4", false, "/v/final.mp4", "/v/final.mp4"},
        {"/v/a_edited_edited.mp4", false, "/v/a_edited_segment_#.mp4", "/v/a_edited_edited.mp4"},
        {"/my_edited/clip.mp4", false, "/my_segment_#/clip.mp4", "/my_edited/clip.mp4"},
        {"/v/x_segment_#_edited.mp4", false, "/v/x_segment_#_segment_#.mp4", "/v/x_segment_#_edited.mp4"},
        {"/v/clip_segment_#.mp4", false, "/v/clip_segment_#.mp4", "/v/clip_edited.mp4"},
    };
    for (const auto& row : rows) {
        ExportFormModel model;
        model.set_output_path(row.path);
        FormSignalRecorder rec(&model);
        model.toggle_segment_mode(true);
        EXPECT_EQ(model.output_path(), row.on) << row.path;
        std::vector<std::string> expected;
        // The path signal is sent only for a real rewrite, and ahead of the mode signal, so a
        // listener to the mode already finds the new path.
        if (row.on != row.path) expected.push_back("output_path_changed(" + row.on + ")");
        expected.push_back("segment_mode_changed(true)");
        expected.push_back("form_state_changed");
        EXPECT_EQ(rec.take(), expected) << row.path;

        model.toggle_segment_mode(true);
        EXPECT_TRUE(rec.take().empty());

        model.toggle_segment_mode(false);
        EXPECT_EQ(model.output_path(), row.off) << row.path;
    }
}

TEST(ExportFormSetters, InterchangePathIsStoredWithoutItsExtension) {
    ExportFormModel model;
    FormSignalRecorder rec(&model);
    // Known interchange extensions are recognised in any case and removed before storing.
    model.set_xml_path("/out/cut.OTIO");
    EXPECT_EQ(model.xml_output_path(), "/out/cut");
    EXPECT_EQ(rec.take(), (std::vector<std::string>{"xml_path_changed(/out/cut.otio)", "form_state_changed"}));
    // Both calls reduce to the stored "/out/cut", and the comparison is made on the reduced path,
    // so neither emits.
    model.set_xml_path("/out/cut.xml");
    model.set_xml_path("/out/cut");
    EXPECT_TRUE(rec.take().empty());

    // ".2" is no interchange extension and so belongs to the name; removing whatever follows the
    // last dot would turn "take.2" into "take".
    model.set_xml_path("/out/take.2");
    EXPECT_EQ(model.xml_output_path(), "/out/take.2");
    EXPECT_EQ(rec.take(), (std::vector<std::string>{"xml_path_changed(/out/take.2.otio)", "form_state_changed"}));
    // The dots of the name stay: "take 1.5" and "take 1.6" are two timelines.
    model.set_xml_mode(XmlMode::FC7_XML);
    EXPECT_EQ(rec.take(), (std::vector<std::string>{"xml_path_changed(/out/take.2.xml)", "form_state_changed"}));
    EXPECT_EQ(model.xml_output_path(), "/out/take.2");

    model.set_xml_mode(XmlMode::OTIO);
    rec.take();
    // Both modes use .otio, so the announced path is the same as before. The path signal is sent
    // for the change of mode all the same.
    model.set_xml_mode(XmlMode::KDENLIVE_OTIO);
    EXPECT_EQ(rec.take(), (std::vector<std::string>{"xml_path_changed(/out/take.2.otio)", "form_state_changed"}));
}

TEST(ExportFormSetters, TheTimelinePathFollowsTheOutputPathUntilChosenApart) {
    ExportFormModel model;
    // The fields are written directly to start from a linked pair, the timeline path being the
    // output path without its extension, and to send no signals. The dot in "29.97" checks that
    // only the real extension is left out of that comparison.
    model.state.output_path = "/out/gui 29.97_edited.mp4";
    model.state.xml_output_path = "/out/gui 29.97_edited";
    FormSignalRecorder rec(&model);
    // The timeline follows because its path matched the old output path. One call then announces
    // both paths but the state only once.
    model.set_output_path("/final/take 1.5.mkv");
    EXPECT_EQ(model.xml_output_path(), "/final/take 1.5");
    EXPECT_EQ(rec.take(), (std::vector<std::string>{"output_path_changed(/final/take 1.5.mkv)",
                                                    "xml_path_changed(/final/take 1.5.otio)", "form_state_changed"}));
    model.set_output_path("/final/take 1.5.wav");  // another format: the same timeline
    EXPECT_EQ(model.xml_output_path(), "/final/take 1.5");
    // The segment marker is turned back into "_edited" for the timeline, which describes the whole
    // edit and not a single numbered piece.
    model.set_output_path("/final/part_segment_#.mp4");
    EXPECT_EQ(model.xml_output_path(), "/final/part_edited");
    rec.take();
    // After this the timeline no longer matches the output path, and that mismatch is what keeps
    // later output changes from moving it.
    model.set_xml_path("/elsewhere/edit.xml");
    model.set_output_path("/final/other.mp4");
    EXPECT_EQ(model.xml_output_path(), "/elsewhere/edit");
}

TEST(ExportFormJob, InterchangePathWithExtension) {
    struct Row {
        std::string stored;
        XmlMode mode;
        std::string expected;
    };
    // A known extension is replaced, so "cut.MLT" in FC7_XML mode becomes "cut.xml"; otherwise the
    // new one is appended, which keeps "take.2" and "gui 29.97_edited" whole. Dots in folders and
    // a leading dot are not extensions, and an empty path gives the bare extension.
    const std::vector<Row> rows = {
        {"/out/cut", XmlMode::OTIO, "/out/cut.otio"},
        {"/out/take.2", XmlMode::FC7_XML, "/out/take.2.xml"},
        {"/out/gui 29.97_edited", XmlMode::OTIO, "/out/gui 29.97_edited.otio"},
        {"/out/cut.MLT", XmlMode::FC7_XML, "/out/cut.xml"},
        {"/out.old/cut", XmlMode::MLT, "/out.old/cut.mlt"},
        {"", XmlMode::OTIO, ".otio"},
        {"/out/.hidden", XmlMode::FCPX, "/out/.hidden.fcpxml"},
        {"/out/cut", XmlMode::AAF, "/out/cut.aaf"},
    };
    for (const auto& row : rows) {
        ExportFormModel model;
        // Written past the setter, which would have removed the extension that the "cut.MLT" row
        // needs in the stored path.
        model.state.xml_output_path = row.stored;
        model.state.xml_mode = row.mode;
        EXPECT_EQ(model.get_xml_export_path_with_extension(), row.expected) << row.stored;
    }
}

// Kept segments: end time 10 s unless a row says otherwise; cuts as doubles.
TEST(ExportFormKeptSegments, PlainAndSegmentMode) {
    struct Row {
        std::string name;
        bool segment_mode;
        std::vector<std::pair<double, double>> cuts;
        std::vector<KeptSegment> kept;
    };
    const Fraction tenth(1, 10);
    // Kept pieces are the gaps between sorted, joined cuts clipped to 0 and 10: {-1, 1} counts as
    // {0, 1} and {12, 14} not at all. Segment mode also drops pieces of up to 1/10 s, while 3/20
    // stays. Cuts become simple fractions first: 3.1 is 31/10, so the piece after 3 is exactly
    // 1/10 and goes. In doubles 3.1 - 3 comes out slightly above 0.1 and would have stayed.
    const std::vector<Row> rows = {
        {"no cuts", false, {}, segs({{0, 10}})},
        {"plain", false, {{2, 3}, {5, 10}}, segs({{0, 2}, {3, 5}})},
        {"cut at the start", false, {{0, 4}}, segs({{4, 10}})},
        {"overlapping", false, {{1, 3}, {2, 4}}, segs({{0, 1}, {4, 10}})},
        {"merged", false, {{1, 4}}, segs({{0, 1}, {4, 10}})},
        {"segment: piece of 1/10 before", true, {{0.1, 5}}, segs({{5, 10}})},
        {"segment: piece of 3/20 before", true, {{0.15, 5}}, segs({{0, Fraction(3, 20)}, {5, 10}})},
        {"segment: 1/10 between", true, {{2, 3}, {3.1, 4}}, segs({{0, 2}, {4, 10}})},
        {"segment: 1/10 at the end", true, {{2, 9.9}}, segs({{0, 2}})},
        {"plain: 1/10 at the end", false, {{2, 9.9}}, segs({{0, 2}, {Fraction(99, 10), 10}})},
        {"segment: a later cut in the dropped tail", true, {{2, 9.95}, {9.97, 9.99}}, segs({{0, 2}})},
        {"unsorted", false, {{5, 6}, {1, 2}}, segs({{0, 1}, {2, 5}, {6, 10}})},
        {"outside the timeline", false, {{-1, 1}, {9, 12}, {12, 14}}, segs({{1, 9}})},
        {"reversed cut ignored", false, {{4, 3}}, segs({{0, 10}})},
        {"everything cut", false, {{0, 10}}, {}},
    };
    for (const auto& row : rows) {
        ExportFormModel model;
        model.set_total_duration(Fraction(10));
        // Set directly, since the marker rewrite done by toggle_segment_mode has no bearing on the
        // kept list.
        model.state.segment_mode = row.segment_mode;
        model.set_cuts(row.cuts);
        EXPECT_EQ(model.calculate_positive_segments(), row.kept) << row.name;
    }
}

TEST(ExportFormKeptSegments, CutValuesAndOverride) {
    ExportFormModel model;
    model.set_total_duration(Fraction(10));
    const Fraction fine(1, 3000007);
    // A cut may hold doubles or fractions. The doubles are turned into the simple fractions they
    // stand for, 1/10 and 1/3, while 3 + 1/3000007 must come through unrounded. The product is
    // exactly 2.
    model.set_cuts(std::vector<CutPair>{{0.1, 1.0 / 3.0}, {fine * 3000007 * 2, Fraction(3) + fine}});
    EXPECT_EQ(model.calculate_positive_segments(),
              segs({{0, Fraction(1, 10)}, {Fraction(1, 3), 2}, {Fraction(3) + fine, 10}}));

    // An empty override is still an override: it means that nothing is kept and does not fall back
    // to the cuts set above.
    model.set_positive_segments({});
    EXPECT_TRUE(model.calculate_positive_segments().empty());
    model.set_positive_segments({{0.5, 1.5}});
    EXPECT_EQ(model.calculate_positive_segments(), segs({{Fraction(1, 2), Fraction(3, 2)}}));
    model.state.segment_mode = true;
    EXPECT_EQ(model.calculate_positive_segments(), segs({{Fraction(1, 2), Fraction(3, 2)}}));
    // The override takes floats exactly.
    model.set_positive_segments({{0.1, 1.0}});
    // The override keeps the value of the double itself, whereas 0.1 given as a cut became 1/10
    // above; a caller that wants simple fractions must pass them.
    EXPECT_EQ(model.calculate_positive_segments().front().first, Fraction::from_double(0.1));
}

TEST(ExportFormKeptSegments, ThreeJoinedFiles) {
    ProjectModel project;
    // Lengths of 1, 2 and 1.5 s put the boundaries at 1 and 3 s and the end at 9/2.
    for (const char* seconds : {"1", "2", "1.5"}) ASSERT_TRUE(project.add_media(media::audio(seconds)->path));
    ASSERT_EQ(project.join_model()->total_duration(), Fraction(9, 2));
    GlobalCutList announced;
    // Connected before the cuts are made, because the list reaches the form only through this
    // signal; the lambda keeps the latest one.
    QObject::connect(&project, &ProjectModel::cuts_changed, [&](const GlobalCutList& cuts) { announced = cuts; });
    // Across the first boundary, inside the second file, and across the second to the end.
    project.cut_ranges({{0.75, 1.25}, {1.5, 1.625}, {2.875, 4.5}});

    ExportFormModel form;
    form.reset_to_defaults(project.media_container());
    // The container alone would end the timeline after the first file, so the joined length has to
    // be passed separately.
    form.set_total_duration(project.join_model()->total_duration());
    form.set_cuts(announced);
    // The first gap ends at 3/4, the next two lie between the cuts, and nothing follows because
    // the last cut reaches the end. The second piece, 5/4 to 3/2, starts inside the second file:
    // times count across the join and do not restart at a boundary.
    const auto expected =
        segs({{0, Fraction(3, 4)}, {Fraction(5, 4), Fraction(3, 2)}, {Fraction(13, 8), Fraction(23, 8)}});
    EXPECT_EQ(form.calculate_positive_segments(), expected);
    form.set_cuts(project.cuts_model()->get_cuts());  // the doubles given when media is attached
    EXPECT_EQ(form.calculate_positive_segments(), expected);

    form.set_total_duration(std::nullopt);  // back to the first file's own duration
    // The end is now 1 s, so the cut from 0.75 to 1.25 is clipped there and the two later cuts lie
    // outside.
    EXPECT_EQ(form.calculate_positive_segments(), segs({{0, Fraction(3, 4)}}));
}

TEST(ExportFormJob, BuiltFromTheFormAndTheMedia) {
    // Two sound tracks with different codecs make the order of source_track_codecs visible; with
    // equal ones a swap would go unnoticed.
    const auto container =
        media::open("two_tracks_mp3.mkv", {"-f",      "lavfi",     "-i",     "testsrc2=size=64x48:rate=25:duration=2",
                                           "-f",      "lavfi",     "-i",     "sine=duration=2",
                                           "-f",      "lavfi",     "-i",     "sine=duration=2",
                                           "-map",    "0",         "-map",   "1",
                                           "-map",    "2",         "-c:v",   "libx264",
                                           "-preset", "ultrafast", "-c:a:0", "aac",
                                           "-c:a:1",  "libmp3lame"});
    ASSERT_TRUE(container);
    ExportFormModel form;
    form.reset_to_defaults(container);
    form.set_video_mode(VideoExportMode::RECODE);
    form.set_cuts(std::vector<std::pair<double, double>>{{0.5, 1.0}});
    auto mix = std::make_shared<const MixInfo>();
    const ExportConfig job = form.build_export_config(mix, nullptr);
    EXPECT_EQ(job.output_path, form.output_path());
    EXPECT_EQ(job.output_tracks, (std::vector<bool>{true, true}));
    // These are FFmpeg decoder names, hence "mp3float" for a track that was encoded with
    // libmp3lame.
    EXPECT_EQ(job.source_track_codecs, (std::vector<std::string>{"aac", "mp3float"}));
    EXPECT_EQ(job.video_mode, VideoExportMode::RECODE);
    // Both are shared pointers, so this checks that the job refers to the very object passed in
    // and not to a copy.
    EXPECT_EQ(job.mix_info, mix);
    EXPECT_EQ(job.mix_export_settings, nullptr);
    // No total duration was set, so the last piece ends at the container's own duration.
    EXPECT_EQ(job.positive_segments, segs({{0, Fraction(1, 2)}, {1, container->duration}}));
    EXPECT_EQ(job.source_paths, (std::vector<std::string>{container->path}));

    // The job is the form's state at build time.
    form.set_selected_tracks({false, false});
    EXPECT_EQ(job.output_tracks, (std::vector<bool>{true, true}));

    // A sound-only format writes no video: the mode last chosen for video has no say.
    for (const char* format : {"wav", "mp3", "ogg", "flac", "m4a"}) {
        // The video mode is chosen again after each new format, yet the job leaves it empty: the
        // output extension decides when the job is built, and the form keeps its choice.
        form.set_output_path("/out/cut." + std::string(format));
        form.set_video_mode(VideoExportMode::KEYFRAMES);
        EXPECT_FALSE(form.build_export_config(nullptr, nullptr).video_mode.has_value()) << format;
    }

    // Audio only: no video mode whatever the form holds.
    ExportFormModel audio_form;
    audio_form.reset_to_defaults(media::audio("1"));
    audio_form.set_video_mode(VideoExportMode::KEYFRAMES);
    EXPECT_FALSE(audio_form.build_export_config(nullptr, nullptr).video_mode.has_value());
    EXPECT_EQ(audio_form.build_export_config(nullptr, nullptr).source_track_codecs,
              (std::vector<std::string>{"pcm_s16le"}));

    // A total duration without media: segments from it, nothing from a container.
    ExportFormModel bare;
    // A total duration is enough to give an end time, so segments exist here although there are no
    // tracks, codecs or video to go with them.
    bare.set_total_duration(Fraction(3));
    const ExportConfig bare_job = bare.build_export_config(nullptr, nullptr);
    EXPECT_EQ(bare_job.positive_segments, segs({{0, 3}}));
    EXPECT_FALSE(bare_job.video_mode);
    EXPECT_TRUE(bare_job.source_track_codecs.empty());
    // The job of a form whose output is its own source is refused.
    ExportFormModel same;
    same.reset_to_defaults(container);
    same.set_output_path(container->path);
    // Building the job succeeds even when it would overwrite its source; the refusal comes from
    // validate_config, so a job has to pass through it before it is run.
    EXPECT_EQ(ExportConfigurationModel().validate_config(same.build_export_config(nullptr, nullptr)).error_message,
              export_messages::OVERWRITES_SOURCE);
}

}  // namespace
}  // namespace vlr::models
