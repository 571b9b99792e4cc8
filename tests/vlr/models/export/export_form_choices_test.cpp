// The export form's checks against the opened source: choices that can only fail are refused with a
// message saying what to change (each allowed choice passes), and the notice of "Keyframes only"
// counts the cuts that stay in.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "splicora/splicora.h"
#include "support/fixtures.h"
#include "vlr/models/cuts/media_fixtures.h"
#include "vlr/models/export/export_configuration_model.h"
#include "vlr/models/export/export_form_model.h"
#include "vlr/models/export/prepared_export.h"

namespace vlr::models {
namespace {

namespace fs = std::filesystem;
using splicora::Fraction;
using splicora::VideoExportMode;

// One second of test picture with `tracks` tones, then the encoding arguments.
std::vector<std::string> picture_and_tones(int tracks, const std::vector<std::string>& encoding) {
    std::vector<std::string> args = {"-f", "lavfi", "-i", "testsrc2=size=64x48:rate=25:duration=1"};
    for (int i = 0; i < tracks; ++i)
        args.insert(args.end(), {"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000:duration=1"});
    args.insert(args.end(), {"-map", "0:v"});
    for (int i = 0; i < tracks; ++i) args.insert(args.end(), {"-map", std::to_string(i + 1) + ":a"});
    args.insert(args.end(), encoding.begin(), encoding.end());
    return args;
}

// The source kinds of the table, made by ffmpeg.
std::shared_ptr<splicora::MediaContainer> source(const std::string& kind) {
    if (kind == "h264+aac") return test_media::video_with_audio("64x48", 48000);
    if (kind == "h264+opus+ac3")
        return test_media::open(
            "choices_h264_opus_ac3.mkv",
            picture_and_tones(2, {"-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-c:a:0", "libopus",
                                  "-metadata:s:a:0", "title=Guest", "-c:a:1", "ac3"}));
    if (kind == "mpeg2+pcm")
        return test_media::open("choices_mpeg2_pcm.mxf",
                                picture_and_tones(1, {"-c:v", "mpeg2video", "-c:a", "pcm_s16le"}));
    if (kind == "vp9+opus")
        return test_media::open(
            "choices_vp9_opus.webm",
            picture_and_tones(1, {"-c:v", "libvpx-vp9", "-deadline", "realtime", "-cpu-used", "8", "-c:a", "libopus"}));
    return nullptr;
}

struct Choice {
    std::string kind;
    std::string file;  // in the scratch folder, or a path of its own when it holds a "/"
    VideoExportMode mode;
    std::string encoder;         // "copy": the form's default
    std::vector<bool> tracks{};  // empty: every track
    std::vector<std::string> errors{};
};

constexpr char KEEP[] = "\u201cSplicora (keep quality)\u201d";

std::string webm_copy(const char* mode, const char* codec) {
    return std::string("WebM holds only VP8, VP9 or AV1 video, and \u201c") + mode + "\u201d keeps the source's " +
           codec + " video. Choose \u201cRe-encode\u201d with VP9 or AV1, or another format such as MP4 or MKV.";
}

TEST(ExportFormChoices, ChoicesThatCanOnlyFailAreRefusedWithWhatToChange) {
    const fs::path dir = vlr::test::scratch_dir("export_form_choices");
    vlr::test::write_text(dir / "a file", "");
    const auto S = VideoExportMode::SPLICORA;
    const auto K = VideoExportMode::KEYFRAMES;
    const auto R = VideoExportMode::RECODE;
    const std::vector<Choice> table = {
        // The keyframe modes keep the source's codec, which WebM and MXF cannot hold.
        {"h264+aac", "out.webm", S, "copy", {false}, {webm_copy("Splicora (keep quality)", "H.264")}},
        {"h264+aac", "out.webm", K, "copy", {false}, {webm_copy("Keyframes only", "H.264")}},
        {"h264+aac",
         "out.mxf",
         K,
         "copy",
         {false},
         {"MXF holds only MPEG-2 video, and \u201cKeyframes only\u201d keeps the source's H.264 video. Choose "
          "\u201cRe-encode\u201d with MPEG-2, or another format such as MP4 or MKV."}},
        {"h264+opus+ac3",
         "out.mxf",
         S,
         "copy",
         {false, false},
         {std::string("MXF holds only MPEG-2 video, and ") + KEEP +
          " keeps the source's H.264 video. Choose \u201cRe-encode\u201d with MPEG-2, or another format such as MP4 or "
          "MKV."}},
        // A re-encode writes the chosen codec, or the source's one when none is chosen.
        {"h264+aac",
         "out.webm",
         R,
         "",
         {false},
         {"WebM holds only VP8, VP9 or AV1 video; the re-encode would write H.264. Choose VP9 or AV1 as the "
          "encoder."}},
        {"h264+aac",
         "out.mxf",
         R,
         "h264",
         {false},
         {"MXF holds only MPEG-2 video; the re-encode would write H.264. Choose MPEG-2 as the encoder."}},
        {"h264+aac",
         "out.mxf",
         R,
         "",
         {false},
         {"MXF holds only MPEG-2 video; the re-encode would write H.264. Choose MPEG-2 as the encoder."}},
        {"h264+aac", "out.webm", S, "copy", {}, {webm_copy("Splicora (keep quality)", "H.264")}},
        // The folder must exist.
        {"h264+aac",
         "missing/out.mp4",
         S,
         "copy",
         {},
         {"The folder " + (dir / "missing").string() +
          " does not exist. Choose an existing folder for the export file."}},
        {"h264+aac",
         "a file/out.mp4",
         S,
         "copy",
         {},
         {(dir / "a file").string() + " is not a folder. Choose an existing folder for the export file."}},

        // What works passes.
        {"h264+aac", "out.mp4", S, "copy"},
        {"h264+aac", "out.mov", K, "copy"},
        {"h264+aac", "out.mkv", R, "av1"},
        {"h264+aac", "out.ts", S, "copy"},
        {"h264+aac", "out.webm", R, "vp9", {false}},
        {"h264+aac", "out.webm", R, "av1", {false}},
        {"h264+aac", "out.m4a", S, "copy"},
        {"h264+opus+ac3", "out.mkv", K, "copy"},
        // Audio a container cannot hold as it is gets converted by the export, so it is no reason to refuse.
        {"h264+opus+ac3", "out.mov", S, "copy"},
        {"h264+opus+ac3", "out.webm", R, "vp9"},
        {"h264+opus+ac3", "out.mov", S, "copy", {false, true}},
        {"h264+opus+ac3", "out.webm", R, "vp9", {true, false}},
        {"mpeg2+pcm", "out.mxf", S, "copy"},
        {"mpeg2+pcm", "out.mxf", K, "copy"},
        {"mpeg2+pcm", "out.mxf", R, ""},
        // Any source goes into MXF re-encoded as MPEG-2.
        {"h264+aac", "out.mxf", R, "mpeg2video"},
        {"h264+opus+ac3", "out.mxf", R, "mpeg2video"},
        {"vp9+opus", "out.webm", S, "copy"},
        {"vp9+opus", "out.webm", K, "copy"},
        // The encoder of another mode is not what a keyframe mode writes.
        {"vp9+opus", "out.webm", S, "h264"},
    };
    for (const Choice& c : table) {
        SCOPED_TRACE(c.kind + " -> " + c.file + " mode " + std::to_string(splicora::to_value(c.mode)) + " encoder '" +
                     c.encoder + "'");
        auto media = source(c.kind);
        ASSERT_TRUE(media);
        ExportFormModel form;
        form.reset_to_defaults(media);
        form.set_output_path((dir / c.file).string());
        form.set_video_mode(c.mode);
        form.set_video_encoder_override(c.encoder);
        if (!c.tracks.empty()) form.set_selected_tracks(c.tracks);
        EXPECT_EQ(form.choice_errors(), c.errors);

        // The dialog's verdict: the first of them blocks the export, the others follow as warnings.
        ExportConfigurationModel configuration;
        ValidationResult result = configuration.validate_config(form.build_export_config(nullptr, nullptr));
        ASSERT_TRUE(result.is_valid) << result.error_message;
        add_form_checks(result, form);
        EXPECT_EQ(result.is_valid, c.errors.empty());
        if (!c.errors.empty()) {
            EXPECT_EQ(result.error_message, c.errors.front());
            EXPECT_EQ(result.warnings, std::vector<std::string>(c.errors.begin() + 1, c.errors.end()));
        }
    }
}

TEST(ExportFormChoices, TheJobsOwnErrorComesFirst) {
    const fs::path dir = vlr::test::scratch_dir("export_form_choices_order");
    ExportFormModel form;
    form.reset_to_defaults(test_media::video_with_audio("64x48", 48000));
    form.set_output_path((dir / "missing" / "out.webm").string());
    form.set_positive_segments({});  // nothing kept
    ExportConfigurationModel configuration;
    ValidationResult result = configuration.validate_config(form.build_export_config(nullptr, nullptr));
    add_form_checks(result, form);
    EXPECT_FALSE(result.is_valid);
    EXPECT_EQ(result.error_message, export_messages::NO_KEEP_SEGMENT);
    ASSERT_EQ(result.warnings.size(), 2u);
    EXPECT_EQ(result.warnings[0].rfind("The folder ", 0), 0u) << result.warnings[0];
    EXPECT_EQ(result.warnings[1].rfind("WebM holds only", 0), 0u) << result.warnings[1];
}

// 6 s at 25 fps with a keyframe every 2 s: groups of pictures at 0, 2 and 4 s.
std::shared_ptr<splicora::MediaContainer> two_second_groups() {
    return test_media::open("choices_gop2_6s.mp4", {"-f", "lavfi", "-i", "testsrc2=size=64x48:rate=25:duration=6",
                                                    "-c:v", "libx264", "-preset", "ultrafast", "-bf", "0", "-g", "50",
                                                    "-keyint_min", "50", "-sc_threshold", "0", "-pix_fmt", "yuv420p"});
}

TEST(ExportFormChoices, KeyframesOnlyTellsWhichCutsStayIn) {
    auto media = two_second_groups();
    ASSERT_TRUE(media);
    ASSERT_EQ(media->gop_start_times_pts_s.size(), 3u);
    struct Case {
        const char* what;
        std::vector<std::pair<double, double>> cuts;
        int whole;
        Fraction seconds;
        Fraction added;
    };
    const std::vector<Case> cases = {
        {"inside one group, and across a keyframe without a whole group",
         {{1.0, 1.5}, {2.5, 4.5}},
         2,
         Fraction(5, 2),
         Fraction(5, 2)},
        {"a whole group goes, the cut's ends stay", {{0.5, 4.5}}, 0, Fraction(0), Fraction(2)},
        {"both", {{0.5, 4.5}, {5.0, 5.2}}, 1, Fraction(1, 5), Fraction(11, 5)},
        {"whole groups only", {{2.0, 4.0}}, 0, Fraction(0), Fraction(0)},
        {"from the start, inside the first group", {{0.0, 1.2}}, 1, Fraction(6, 5), Fraction(6, 5)},
        {"to the end, over the last group", {{4.0, 6.0}}, 0, Fraction(0), Fraction(0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExportFormModel form;
        form.reset_to_defaults(media);
        form.set_cuts(c.cuts);
        const KeyframeCutsKept kept = cuts_kept_whole_by_keyframes(*media, form.calculate_positive_segments());
        EXPECT_EQ(kept.cuts, c.whole);
        EXPECT_EQ(kept.seconds, c.seconds);
        EXPECT_EQ(kept.added, c.added);
        // The export prepared for the same form writes exactly the cuts the notice counts.
        form.set_output_path((vlr::test::scratch_dir("export_form_keyframe_prepared") / "out.mp4").string());
        form.set_video_mode(VideoExportMode::KEYFRAMES);
        const ExportConfigurationModel configuration;
        const PreparedExport prepared =
            prepare_export(configuration, form.build_export_config(nullptr, nullptr), form, media.get());
        ASSERT_TRUE(prepared.verdict.is_valid) << prepared.verdict.error_message;
        int written_whole = 0;
        for (const auto& [from, to] : c.cuts)
            for (const auto& [start, end] : prepared.written_ranges)
                if (start.to_double() <= from && to <= end.to_double()) ++written_whole;
        EXPECT_EQ(written_whole, c.whole);
    }

    ExportFormModel form;
    form.reset_to_defaults(media);
    form.set_output_path((vlr::test::scratch_dir("export_form_keyframe_notice") / "out.mp4").string());
    form.set_cuts(std::vector<std::pair<double, double>>{{0.5, 4.5}, {5.0, 5.2}});
    EXPECT_EQ(form.keyframe_mode_notice(), "") << "only \u201cKeyframes only\u201d keeps the cuts";
    form.set_video_mode(VideoExportMode::KEYFRAMES);
    EXPECT_EQ(form.keyframe_mode_notice(),
              "\u201cKeyframes only\u201d keeps every kept frame, so 1 cut with no whole group of pictures inside "
              "stays in the export (0.20 s); with the other cuts' ends at keyframes the export runs 2.2 s longer "
              "than the edit. Choose \u201cSplicora (keep quality)\u201d to cut at the exact frames.");
    form.set_cuts(std::vector<std::pair<double, double>>{{1.0, 1.5}, {2.5, 4.5}});
    const std::string notice =
        "\u201cKeyframes only\u201d keeps every kept frame, so 2 cuts with no whole group of pictures inside "
        "stay in the export (2.5 s). Choose \u201cSplicora (keep quality)\u201d to cut at the exact frames.";
    EXPECT_EQ(form.keyframe_mode_notice(), notice);
    // A file of sound only has no pictures to keep: no notice, in any of them or any case.
    const std::string scratch = form.output_path().substr(0, form.output_path().rfind('/') + 1);
    for (const std::string& ext : splicora::get_audio_only_formats()) {
        for (const std::string& name : {"out." + ext, "OUT." + ascii_upper(ext)}) {
            form.set_output_path(scratch + name);
            EXPECT_EQ(form.keyframe_mode_notice(), "") << name;
        }
    }
    for (const char* name : {"out.mkv", "out.ts", "out.mov"}) {
        form.set_output_path(scratch + name);
        EXPECT_EQ(form.keyframe_mode_notice(), notice) << name;
    }
    // A warning beside the verdict, which it does not change.
    ValidationResult result{true};
    add_form_checks(result, form);
    EXPECT_TRUE(result.is_valid);
    EXPECT_EQ(result.warnings, std::vector<std::string>{form.keyframe_mode_notice()});
    // In segment mode each file holds every group its own part overlaps: the group that holds the
    // cut (2-4 s) goes whole into both files, so they hold the kept frames, the cut's 25 and the
    // other part's 0.5 s beside it in each file (1.5 s each, as the notice says).
    const fs::path dir = vlr::test::scratch_dir("export_form_keyframe_segments");
    form.set_output_path((dir / "part_#.mp4").string());
    form.set_cuts(std::vector<std::pair<double, double>>{{2.5, 3.5}});
    const std::string one_file = form.keyframe_mode_notice();
    EXPECT_NE(one_file.find("1 cut with no whole group of pictures inside stays in the export (1.0 s). "),
              std::string::npos)
        << one_file;
    form.toggle_segment_mode(true);
    EXPECT_EQ(form.keyframe_mode_notice(),
              "\u201cKeyframes only\u201d keeps every kept frame, so 1 cut with no whole group of pictures inside "
              "stays in the export (1.0 s); each file runs on to the keyframes around its part, so the files run "
              "3.0 s longer than the edit. Choose \u201cSplicora (keep quality)\u201d to cut at the exact frames.");
    const splicora::VideoSettings keyframes{VideoExportMode::KEYFRAMES, splicora::VideoExportQuality::NORMAL};
    ASSERT_EQ(splicora::splicora_cut(*media, form.calculate_positive_segments(), form.output_path(),
                                     {.video_settings = keyframes, .segment_mode = true}),
              splicora::CutOutcome::COMPLETED);
    std::size_t frames = 0;
    for (const char* name : {"part_1.mp4", "part_2.mp4"})
        frames += splicora::MediaContainer((dir / name).string()).video_frame_times().size();
    EXPECT_EQ(frames, 125u + 75u);
    // A join cuts at the exact frames in this mode too, and says so.
    form.toggle_segment_mode(false);
    form.set_source_paths({media->path, media->path});
    EXPECT_EQ(form.keyframe_mode_notice(), JOIN_KEYFRAMES_NOTICE);
}

// AVI stores no presentation times: copied B-frame video is said to run behind its sound; video
// without B-frames, a re-encode and the other containers say nothing.
TEST(ExportFormChoices, AviWithCopiedBFramesSaysTheSoundRunsAhead) {
    const auto b_frames =
        test_media::open("choices_bframes.mp4",
                         picture_and_tones(1, {"-c:v", "libx264", "-bf", "3", "-pix_fmt", "yuv420p", "-c:a", "aac"}));
    const auto no_b_frames =
        test_media::open("choices_no_bframes.mp4",
                         picture_and_tones(1, {"-c:v", "libx264", "-bf", "0", "-pix_fmt", "yuv420p", "-c:a", "aac"}));
    ASSERT_TRUE(b_frames && no_b_frames);
    const fs::path dir = vlr::test::scratch_dir("export_form_avi");
    struct Case {
        std::shared_ptr<splicora::MediaContainer> media;
        std::string file;
        VideoExportMode mode;
        bool notice;
    };
    for (const auto& c : std::vector<Case>{{b_frames, "out.avi", VideoExportMode::SPLICORA, true},
                                           {b_frames, "out.avi", VideoExportMode::KEYFRAMES, true},
                                           {b_frames, "out.avi", VideoExportMode::RECODE, false},
                                           {b_frames, "out.mkv", VideoExportMode::SPLICORA, false},
                                           {no_b_frames, "out.avi", VideoExportMode::SPLICORA, false}}) {
        SCOPED_TRACE(c.file + " " + splicora::to_name(c.mode) + " " + c.media->path);
        ExportFormModel form;
        form.reset_to_defaults(c.media);
        form.set_output_path((dir / c.file).string());
        form.set_video_mode(c.mode);
        EXPECT_EQ(form.avi_notice(), c.notice ? AVI_B_FRAMES_NOTICE : "");
        ValidationResult result{true};
        add_form_checks(result, form);
        EXPECT_TRUE(result.is_valid);
        EXPECT_EQ(std::count(result.warnings.begin(), result.warnings.end(), AVI_B_FRAMES_NOTICE), c.notice ? 1 : 0);
    }
}

}  // namespace
}  // namespace vlr::models
