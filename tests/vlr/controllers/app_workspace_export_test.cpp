// Exports started through the workspace controller: a single file to MP4 and Matroska with its
// cuts, a three-file join, refusals, and the mixed-audio settings chosen by hand or per format.
#include "vlr/controllers/app_workspace_controller.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/signal_recorder.h"
#include "vlr/controllers/export_controller.h"
#include "vlr/controllers/export_form_controller.h"
#include "vlr/controllers/workspace_rig.h"
#include "vlr/models/export/export_execution_model.h"
#include "vlr/models/export/export_stream_plan.h"
#include "vlr/models/export/otio_export.h"
#include "vlr/models/media/audio_tracks_model.h"

namespace vlr::controllers::flows_test {
namespace {

std::string run(const std::vector<std::string>& argv) {
    const auto result = test::run_process(argv);
    EXPECT_EQ(result.exit_code, 0) << result.err;
    return result.out;
}

long long video_frames(const fs::path& file) {
    const std::string out = run({"ffprobe", "-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                                 "stream=nb_read_frames", "-of", "csv=p=0", file.string()});
    return out.empty() ? -1 : std::stoll(out);
}

struct ExportRig : Workspace {
    using Workspace::Workspace;
    models::ExportExecutionModel* execution() const {
        return qobject_cast<models::ExportExecutionModel*>(workspace._get_exportExecutionModel());
    }
    ExportFormController* form() const {
        return qobject_cast<ExportFormController*>(workspace.export_form_controller());
    }
    QString export_status() const { return execution()->status_value(); }
    // Waits until the export has ended and returns its status.
    QString wait_export() {
        EXPECT_TRUE(test::spin_until([&] { return export_status() != "running" && export_status() != "idle"; }, 60000))
            << execution()->error_message();
        return export_status();
    }
};

TEST(AppWorkspaceExport, NothingStartsWithoutMedia) {
    ExportRig w("ws_export_none");
    EXPECT_FALSE(w.workspace.export_controller()->begin_export());
    EXPECT_FALSE(w.workspace.export_controller()->export_timeline_xml());
    EXPECT_EQ(w.export_status(), "idle");
}

// The export dialog reaches the form it edits and the run it follows through the export controller.
TEST(AppWorkspaceExport, TheExportControllerHandsOutTheFormAndTheRun) {
    ExportRig w("ws_export_face");
    QObject* exports = w.workspace._get_exportController();
    ASSERT_NE(exports, nullptr);
    EXPECT_EQ(exports->property("form").value<QObject*>(), w.form());
    EXPECT_EQ(exports->property("execution").value<QObject*>(), w.execution());
    bool started = true;
    ASSERT_TRUE(QMetaObject::invokeMethod(exports, "begin_export", Q_RETURN_ARG(bool, started)));
    EXPECT_FALSE(started) << "no media, no export";
}

TEST(AppWorkspaceExport, ASingleFileExportKeepsTheFramesOutsideTheCuts) {
    ExportRig w("ws_export_single");
    w.open(clip("export_single.mp4", "2"));
    w.workspace.cuts()->cutRange(0.4, 0.8);  // 10 of 50 frames
    test::SignalRecorder completed;
    completed.on(w.execution(), &models::ExportExecutionModel::export_completed,
                 [](const QString& m) { return m.toStdString(); });
    for (const char* name : {"single_out.mp4", "single_out.mkv"}) {
        const fs::path out = w.in_dir(name);
        w.form()->set_output_path(QString::fromStdString(out.string()));
        ASSERT_TRUE(w.workspace.export_controller()->begin_export()) << name;
        EXPECT_EQ(w.wait_export(), "completed") << name;
        EXPECT_EQ(video_frames(out), 40) << name;
        EXPECT_EQ(decode_errors(out), "") << name;
    }
    EXPECT_EQ(completed.take().size(), 2u);
    EXPECT_TRUE(w.settings.is_milestone_achieved("ran_export"));
}

// The dialog's button accepts the form once: the job it prepares is what the conflict check, the
// names of the files and the run read, so from the choice of output to the written files the
// streams are planned once, however often the cuts change; a change of the form drops the job.
TEST(AppWorkspaceExport, AnAcceptedJobIsPlannedOnceAndRunAsItIs) {
    ExportRig w("ws_export_prepared");
    w.open(clip("export_prepared.mp4", "2"));
    ExportController* exports = w.workspace.export_controller();
    w.form()->set_segment_mode(true);
    const std::size_t before = models::stream_plans_made();
    w.form()->set_output_path(QString::fromStdString(w.in_dir("part_#.mp4").string()));
    for (double at : {0.4, 1.0, 1.6}) w.workspace.cuts()->cutRange(at, at + 0.2);
    ASSERT_TRUE(w.form()->_get_is_valid()) << w.form()->_get_validation_error().toStdString();

    ASSERT_TRUE(exports->accept_form());
    const QStringList files = exports->output_files();
    ASSERT_EQ(files.size(), 4);
    EXPECT_EQ(files.front().toStdString(), w.in_dir("part_1.mp4").string());
    // The conflict check reads the accepted job's files.
    exports->set_packaged(true);
    { std::ofstream(files[2].toStdString()) << "old"; }
    EXPECT_EQ(exports->conflicting_files(), QStringList{files[2]});
    // A change of the form drops the accepted job; accepting again prepares the same one.
    w.form()->set_mix_enabled(true);
    w.form()->set_mix_enabled(false);
    ASSERT_TRUE(exports->accept_form());
    EXPECT_EQ(exports->output_files(), files);

    ASSERT_TRUE(exports->begin_export());
    EXPECT_EQ(w.wait_export(), "completed") << w.execution()->error_message();
    // 0-0.4, 0.6-1.0, 1.2-1.6 and 1.8-2.0 s at 25 frames a second.
    const std::vector<long long> frames = {10, 10, 10, 5};
    for (int i = 0; i < files.size(); ++i) EXPECT_EQ(video_frames(files[i].toStdString()), frames[i]) << i;
    // One plan for the output chosen, one for the mix switched on and one for it switched off.
    EXPECT_EQ(models::stream_plans_made() - before, 3u);
}

TEST(AppWorkspaceExport, AThreeFileJoinIsExportedAsOneFile) {
    ExportRig w("ws_export_join");
    const std::vector<fs::path> media = {clip("export_join_a.mp4", "1", "300"), clip("export_join_b.mp4", "2", "500"),
                                         clip("export_join_c.mp4", "1", "700")};
    ASSERT_NO_FATAL_FAILURE(w.open_joined(media));
    // Without an output path nothing starts and the status stays.
    w.form()->set_output_path(QString());
    EXPECT_FALSE(w.workspace.export_controller()->begin_export());
    EXPECT_EQ(w.export_status(), "idle");
    // A cut in the second file and one across the second and third: 100 frames, 10 + 10 cut.
    w.workspace.cuts()->cutRange(1.4, 1.8);
    w.workspace.cuts()->cutRange(2.8, 3.2);
    const fs::path out = w.in_dir("joined.mp4");
    w.form()->set_output_path(QString::fromStdString(out.string()));
    ASSERT_TRUE(w.workspace.export_controller()->begin_export());
    // A second start while one runs is refused.
    EXPECT_FALSE(w.workspace.export_controller()->begin_export());
    EXPECT_EQ(w.wait_export(), "completed");
    EXPECT_EQ(video_frames(out), 80);
    EXPECT_EQ(decode_errors(out), "");
}

TEST(AppWorkspaceExport, ACancelledJoinedExportIsReportedAsCancelled) {
    ExportRig w("ws_export_join_cancel");
    ASSERT_NO_FATAL_FAILURE(
        w.open_joined({clip("export_cancel_a.mp4", "4", "300"), clip("export_cancel_b.mp4", "4", "500")}));
    const fs::path out = w.in_dir("cancelled.mkv");
    w.form()->set_output_path(QString::fromStdString(out.string()));
    test::SignalRecorder events;
    events.on(w.execution(), &models::ExportExecutionModel::export_cancelled, "cancelled");
    events.on(w.execution(), &models::ExportExecutionModel::export_completed, "completed");
    ASSERT_TRUE(w.workspace.export_controller()->begin_export());
    w.workspace.export_controller()->cancel_export();
    EXPECT_EQ(w.wait_export(), "cancelled");
    test::spin_until([] { return false; }, 300);
    EXPECT_EQ(events.take(), std::vector<std::string>{"cancelled"});
    // The next one runs to its end.
    ASSERT_TRUE(w.workspace.export_controller()->begin_export());
    EXPECT_EQ(w.wait_export(), "completed");
    EXPECT_EQ(video_frames(out), 200);
}

TEST(AppWorkspaceExport, InterchangeTimelinesOfTheKeptSegments) {
    ExportRig w("ws_export_xml");
    w.open(clip("export_xml.mp4", "2"));
    w.workspace.cuts()->cutRange(0.4, 0.8);
    for (const auto& [mode, file] : {std::pair{models::exporters::XMLExportModes::OTIO, "edit.otio"},
                                     std::pair{models::exporters::XMLExportModes::MLT, "edit.mlt"}}) {
        w.form()->set_xml_mode(static_cast<int>(mode));
        w.form()->set_xml_path(QString::fromStdString(w.in_dir("edit").string()));
        ASSERT_TRUE(w.workspace.export_controller()->export_timeline_xml()) << file;
        const std::string text = test::read_text(w.in_dir(file));
        EXPECT_NE(text.find(fs::path(w.join_paths().front()).filename().string()), std::string::npos) << file;
    }
    // The two kept parts, on the video track and on the audio track.
    const std::string otio = json_loads(test::read_text(w.in_dir("edit.otio"))).dump();
    std::size_t clips = 0;
    for (auto at = otio.find("\"OTIO_SCHEMA\":\"Clip"); at != std::string::npos;
         at = otio.find("\"OTIO_SCHEMA\":\"Clip", at + 1))
        ++clips;
    EXPECT_EQ(clips, 4u);
}

TEST(AppWorkspaceExport, AJoinedExportNeverWritesOverAnInput) {
    ExportRig w("ws_export_join_input");
    const fs::path a = w.in_dir("a.mp4");
    const fs::path b = w.in_dir("b.mp4");
    fs::copy_file(clip("export_input_a.mp4", "1", "300"), a);
    fs::copy_file(clip("export_input_b.mp4", "1", "500"), b);
    ASSERT_NO_FATAL_FAILURE(w.open_joined({a, b}));
    w.form()->set_output_path(QString::fromStdString(b.string()));
    const std::string before = test::read_text(b);
    EXPECT_FALSE(w.workspace.export_controller()->begin_export());
    EXPECT_EQ(test::read_text(b), before);
}

TEST(AppWorkspaceExport, MixedAudioSettingsByHandAndPerFormat) {
    using splicora::AudioExportSettings;
    const auto settings = [](std::string codec, std::optional<std::string> channels,
                             std::optional<std::int64_t> bitrate, std::optional<int> rate) {
        AudioExportSettings s;
        s.codec = std::move(codec);
        s.channels = std::move(channels);
        s.bitrate = bitrate;
        s.sample_rate = rate;
        return s;
    };
    struct AutoCase {
        std::string format;
        std::vector<int> channels;
        AudioExportSettings expected;
    };
    const AutoCase automatic[] = {
        {"wav", {2}, settings("pcm_s16le", {}, 0, {})},       {"", {2}, settings("aac", {}, 192000, {})},
        {"mp4", {1, 1}, settings("aac", {}, 192000, {})},     {"mkv", {6}, settings("libopus", {}, 384000, {})},
        {"mp3", {3}, settings("libmp3lame", {}, 288000, {})}, {"flac", {6}, settings("flac", {}, 0, {})},
        {"webm", {0}, settings("libopus", {}, 128000, {})},   {"ogg", {}, settings("libopus", {}, 128000, {})},
        {"opus", {2}, settings("libopus", {}, 128000, {})},   {"mxf", {2}, settings("pcm_s16le", {}, 0, {})},
    };
    for (const AutoCase& c : automatic) {
        EXPECT_EQ(auto_mix_export_settings(c.format, c.channels), c.expected) << c.format;
    }
    models::AudioMixUISettings ui;
    ui.mode = models::MIX_MODE_MANUAL;
    EXPECT_EQ(manual_mix_export_settings(ui, "webm"), settings("libopus", "stereo", 128000, 48000));
    ui.codec = QStringLiteral("flac");
    EXPECT_EQ(manual_mix_export_settings(ui, "mkv"), settings("flac", "stereo", 0, 48000));
    ui.codec = QString();
    ui.bitrate = 0;
    ui.sample_rate = 44100;
    ui.channels = QStringLiteral("mono");
    EXPECT_EQ(manual_mix_export_settings(ui, "wav"), settings("pcm_s16le", "mono", 0, 44100));
    ui.bitrate = 96000;
    EXPECT_EQ(manual_mix_export_settings(ui, "xyz"), settings("aac", "mono", 96000, 44100));
}

}  // namespace
}  // namespace vlr::controllers::flows_test
