// The export dialog in a window over the real export form, controller and execution model on a
// clip generated here: the edit is exported and the dialog says where the file went; the form's
// messages appear inline and block the export; a running export shows its progress and stops on
// cancel; a preset keeps the settings; the interchange timeline is written.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include <unistd.h>

#include "panel_scene.h"
#include "support/fixtures.h"
#include "support/qt_support.h"
#include "vlr/models/export/export_configuration_model.h"
#include "vlr/models/transcription/segment_record.h"
#include "vlr/models/transcription/transcription_state_model.h"

namespace vlr::test::scene {
namespace {

namespace fs = std::filesystem;

long long video_frames(const fs::path& file) {
    const auto r = run_process({"ffprobe", "-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                                "stream=nb_read_frames", "-of", "csv=p=0", file.string()});
    return r.out.empty() ? -1 : std::stoll(r.out);
}

class SceneExport : public PanelTest {
protected:
    // Opens a copy of the clip in the workspace and the dialog over it.
    bool open_and_load(const fs::path& source) {
        media = dir / ("clip" + source.extension().string());
        fs::copy_file(source, media);
        if (!workspace->open(media)) {
            ADD_FAILURE() << "the clip did not open";
            return false;
        }
        return load_panel("Export.ExportDialog { workspace: ws; Component.onCompleted: open() }");
    }
    models::ExportExecutionModel& execution() { return *workspace->execution; }
    bool finished() {
        const auto s = execution().status();
        return s == models::ExportStatus::COMPLETED || s == models::ExportStatus::ERROR ||
               s == models::ExportStatus::CANCELLED;
    }

    fs::path media;
};

TEST_F(SceneExport, ExportsTheEditAndSaysWhereTheFileWent) {
    ASSERT_TRUE(open_and_load(panel_clip("4")));
    // Frames 13 to 36 of 100 cut: 76 frames stay.
    workspace->addCutRange(0.52, 1.48);
    settle(window);
    EXPECT_EQ(text_of(named(window, "exportDuration")).toStdString(), "Length after cuts: 0:03.0");
    const fs::path expected = dir / "clip_edited.mp4";
    EXPECT_EQ(text_of(named(window, "exportOutputPathFieldInput")).toStdString(), expected.string());
    EXPECT_EQ(named(window, "exportContainerCombo")->property("currentText").toString().toStdString(), "MP4 video");
    EXPECT_TRUE(named(window, "exportVideoMode1")->property("checked").toBool()) << "cuts keep the quality by default";
    EXPECT_TRUE(named(window, "exportTrack0")->property("checked").toBool());
    EXPECT_TRUE(named(window, "startExportButton")->isEnabled());
    EXPECT_EQ(as_lines(text_layout_problems_at_common_sizes(window)), "");
    grab(window, "export_dialog_light");
    theme->setMode("dark");
    grab(window, "export_dialog_dark");

    // "Show statistics after an export" is on: the result tells the re-encoded frames and the
    // copied packets.
    workspace->settings->set_show_export_stats(true);
    ASSERT_TRUE(click(window, "startExportButton"));
    ASSERT_TRUE(spin_until([&] { return finished(); }, 60000));
    ASSERT_EQ(execution().status(), models::ExportStatus::COMPLETED) << execution().error_message();
    QQuickItem* result = named(window, "exportResult");
    ASSERT_TRUE(spin_until([&] { return shown(result); }));
    EXPECT_EQ(result->property("text").toString().toStdString(), "Exported to " + expected.string());
    EXPECT_TRUE(shown(named(window, "exportOpenFolder")));
    QQuickItem* stats = named(window, "exportStats");
    ASSERT_TRUE(spin_until([&] { return shown(stats); }));
    const auto& counts = execution().export_stats();
    EXPECT_GT(counts.total_recoded(), 0);
    EXPECT_EQ(text_of(stats).toStdString(), "Re-encoded frames: " + std::to_string(counts.total_recoded()) +
                                                " · Copied packets: " + std::to_string(counts.total_remuxed()));
    grab(window, "export_dialog_done_dark");

    ASSERT_TRUE(fs::exists(expected));
    EXPECT_EQ(run_process({"ffmpeg", "-v", "error", "-i", expected.string(), "-f", "null", "-"}).err, "");
    EXPECT_EQ(video_frames(expected), 76);
}

TEST_F(SceneExport, TheFormsMessagesAppearInlineAndBlockTheExport) {
    ASSERT_TRUE(open_and_load(panel_clip("4")));
    struct Case {
        const char* what;
        std::function<void()> change;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"the source as output",
         [&] {
             type_into(window, named(window, "exportOutputPathFieldInput"), QString::fromStdString(media.string()));
         },
         models::export_messages::OVERWRITES_SOURCE},
        {"no extension",
         [&] {
             type_into(window, named(window, "exportOutputPathFieldInput"),
                       QString::fromStdString((dir / "out").string()));
         },
         models::export_messages::NEEDS_EXTENSION},
        {"segments without a number sign",
         [&] {
             type_into(window, named(window, "exportOutputPathFieldInput"),
                       QString::fromStdString((dir / "out.mp4").string()));
             click(window, "exportSegmentMode");
         },
         models::export_messages::SEGMENT_NEEDS_HASH},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        QQuickItem* error = named(window, "exportValidationError");
        ASSERT_TRUE(spin_until([&] { return shown(error); }));
        EXPECT_NE(error->property("text").toString().toStdString().find(c.message), std::string::npos)
            << error->property("text").toString().toStdString();
        EXPECT_FALSE(named(window, "startExportButton")->isEnabled());
    }
    EXPECT_EQ(as_lines(text_layout_problems_at_common_sizes(window)), "");
    grab(window, "export_dialog_invalid_light");

    // Fixing the form clears the message; the container list changes the file's extension.
    click(window, "exportSegmentMode");
    EXPECT_FALSE(shown(named(window, "exportValidationError")));
    EXPECT_TRUE(named(window, "startExportButton")->isEnabled());
    QQuickItem* containers = named(window, "exportContainerCombo");
    containers->forceActiveFocus();
    key(window, Qt::Key_Down);  // MOV
    EXPECT_EQ(workspace->form_controller->_get_output_path().toStdString(), (dir / "out.mov").string());
    EXPECT_EQ(text_of(named(window, "exportOutputPathFieldInput")).toStdString(), (dir / "out.mov").string());
}

TEST_F(SceneExport, AFolderThatRefusesTheFileOrAMissingSourceIsSaidAsSuch) {
    ASSERT_TRUE(open_and_load(panel_clip("2")));
    // A folder the program may not write into: one without write permission, and for the
    // superuser, who writes anywhere else, the system's own file system.
    fs::path locked = dir / "locked";
    fs::create_directories(locked);
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    if (::geteuid() == 0) locked = "/sys";
    struct Case {
        const char* what;
        std::function<void()> prepare;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"read-only folder",
         [&] {
             type_into(window, named(window, "exportOutputPathFieldInput"),
                       QString::fromStdString((locked / "out.mp4").string()));
         },
         "Cannot write to " + locked.string() + ": permission denied"},
        {"source deleted",
         [&] {
             type_into(window, named(window, "exportOutputPathFieldInput"),
                       QString::fromStdString((dir / "out.mp4").string()));
             fs::remove(media);
         },
         "The source file " + media.string() + " is no longer there"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare();
        settle(window);
        ASSERT_TRUE(named(window, "startExportButton")->isEnabled());
        ASSERT_TRUE(click(window, "startExportButton"));
        ASSERT_TRUE(spin_until([&] { return finished(); }, 30000));
        EXPECT_EQ(execution().status(), models::ExportStatus::ERROR);
        QQuickItem* result = named(window, "exportResult");
        ASSERT_TRUE(spin_until([&] { return shown(result); }));
        EXPECT_EQ(result->property("text").toString().toStdString(), c.message);
        grab(window, std::string("export_refused_") + (c.what[0] == 'r' ? "folder" : "source"));
    }
    EXPECT_FALSE(fs::exists(dir / "out.mp4"));
    fs::permissions(dir / "locked", fs::perms::owner_all);
}

TEST_F(SceneExport, TheAudioTracksAndTheirMixAreChosenInTheDialog) {
    const fs::path two_tracks =
        ffmpeg_fixture("scene_export_two_tracks.mkv", {"-f",
                                                       "lavfi",
                                                       "-i",
                                                       "testsrc2=size=160x120:rate=25:duration=2",
                                                       "-f",
                                                       "lavfi",
                                                       "-i",
                                                       "sine=frequency=440:duration=2",
                                                       "-f",
                                                       "lavfi",
                                                       "-i",
                                                       "sine=frequency=660:duration=2",
                                                       "-map",
                                                       "0:v",
                                                       "-map",
                                                       "1:a",
                                                       "-map",
                                                       "2:a",
                                                       "-c:v",
                                                       "libx264",
                                                       "-preset",
                                                       "veryfast",
                                                       "-pix_fmt",
                                                       "yuv420p",
                                                       "-c:a",
                                                       "aac",
                                                       "-metadata:s:a:1",
                                                       "title=Guest",
                                                       "-shortest"});
    ASSERT_TRUE(open_and_load(two_tracks));
    EXPECT_TRUE(shown(named(window, "exportTrack0")));
    EXPECT_EQ(text_of(named(window, "exportTrack1")).toStdString(), "Guest (1ch)");
    EXPECT_TRUE(shown(named(window, "exportMix")));

    ASSERT_TRUE(click(window, "exportTrack1"));
    EXPECT_EQ(workspace->form_controller->_get_selected_tracks(), (QVariantList{true, false}));
    ASSERT_TRUE(click(window, "exportMix"));
    EXPECT_TRUE(workspace->form_controller->_get_mix_enabled());
    ASSERT_TRUE(click(window, "exportTrack1"));
    EXPECT_EQ(workspace->form_controller->_get_selected_tracks(), (QVariantList{true, true}));
    theme->setMode("dark");
    grab(window, "export_dialog_tracks_dark");
}

TEST_F(SceneExport, ARunningExportShowsProgressAndStopsOnCancel) {
    ASSERT_TRUE(open_and_load(panel_clip("40", "640x360")));
    ASSERT_TRUE(click(window, "exportVideoMode3"));  // re-encode the whole video
    EXPECT_EQ(workspace->form_controller->_get_video_mode(), 3);
    ASSERT_TRUE(click(window, "startExportButton"));
    QQuickItem* progress = named(window, "exportProgress");
    ASSERT_TRUE(spin_until([&] { return shown(progress); }));
    EXPECT_FALSE(named(window, "startExportButton")->isEnabled());
    grab(window, "export_dialog_running_light");
    ASSERT_TRUE(click(window, "exportProgressCancel"));
    ASSERT_TRUE(spin_until([&] { return finished(); }, 20000));
    EXPECT_EQ(execution().status(), models::ExportStatus::CANCELLED);
    ASSERT_TRUE(spin_until([&] { return !shown(progress); }));
    EXPECT_EQ(text_of(named(window, "exportResult")).toStdString(), "The export was cancelled.");
    EXPECT_TRUE(named(window, "startExportButton")->isEnabled());
}

TEST_F(SceneExport, APresetKeepsTheSettingsAndTheTimelineIsWritten) {
    ASSERT_TRUE(open_and_load(panel_clip("4")));
    ASSERT_TRUE(click(window, "exportVideoMode2"));
    type_into(window, named(window, "exportPresetName"), "Fast");
    EXPECT_TRUE(workspace->settings->export_presets().contains("Fast"));
    EXPECT_EQ(named(window, "exportPresetCombo")->property("currentText").toString().toStdString(), "Fast");
    ASSERT_TRUE(click(window, "exportVideoMode1"));
    EXPECT_EQ(workspace->form_controller->_get_video_mode(), 1);
    workspace->form_controller->apply_preset("Fast");
    settle(window);
    EXPECT_TRUE(named(window, "exportVideoMode2")->property("checked").toBool());

    ASSERT_TRUE(click(window, "exportXmlButton"));
    QQuickItem* xml = named(window, "exportXmlResult");
    ASSERT_TRUE(spin_until([&] { return shown(xml); }));
    const fs::path timeline = workspace->form_controller->_get_xml_path_with_extension().toStdString();
    EXPECT_TRUE(fs::exists(timeline)) << timeline;
    EXPECT_TRUE(xml->property("text").toString().contains(QString::fromStdString(timeline.string())));
}

TEST_F(SceneExport, TheTranscriptGoesIntoTheFileAsSubtitlesOrBesideIt) {
    ASSERT_TRUE(open_and_load(panel_clip("4")));
    EXPECT_FALSE(named(window, "exportEmbedSubtitles")->isEnabled()) << "no transcript yet";
    Json words = Json::array(
        {{{"word", "Hello"}, {"start", 0.52}, {"end", 1.0}}, {{"word", "there."}, {"start", 1.2}, {"end", 1.8}}});
    workspace->transcription->state_model()->add_segment(0.52, 1.8, 0, models::STATUS_DONE, "Hello there.", words);
    settle(window);
    ASSERT_TRUE(named(window, "exportEmbedSubtitles")->isEnabled());

    // Beside it: a SubRip file at the proposed name.
    const fs::path srt = dir / "clip_edited.srt";
    EXPECT_EQ(text_of(named(window, "exportSubtitleFieldInput")).toStdString(), srt.string());
    ASSERT_TRUE(click(window, "exportSubtitleSave"));
    ASSERT_TRUE(spin_until([&] { return fs::exists(srt); }));
    EXPECT_NE(read_text(srt).find("Hello there."), std::string::npos) << read_text(srt);
    EXPECT_TRUE(text_of(named(window, "exportSubtitleResult")).contains(QString::fromStdString(srt.string())));
    // A file that cannot be written says so instead.
    const fs::path unwritable = dir / "no such folder" / "clip.srt";
    type_into(window, named(window, "exportSubtitleFieldInput"), QString::fromStdString(unwritable.string()));
    // Twice in a row too: the same message again is no success.
    for (int attempt = 0; attempt < 2; ++attempt) {
        ASSERT_TRUE(click(window, "exportSubtitleSave"));
        EXPECT_TRUE(text_of(named(window, "exportSubtitleResult")).startsWith("Error: Could not write subtitles to "))
            << attempt << ": " << text_of(named(window, "exportSubtitleResult")).toStdString();
    }

    // Inside it: a subtitle stream in the exported file.
    ASSERT_TRUE(click(window, "exportEmbedSubtitles"));
    EXPECT_TRUE(workspace->transcription->embedSubtitles());
    ASSERT_TRUE(click(window, "startExportButton"));
    ASSERT_TRUE(spin_until([&] { return finished(); }, 60000));
    ASSERT_EQ(execution().status(), models::ExportStatus::COMPLETED) << execution().error_message();
    const fs::path out = dir / "clip_edited.mp4";
    const auto streams = run_process({"ffprobe", "-v", "error", "-select_streams", "s", "-show_entries",
                                      "stream=codec_type", "-of", "csv=p=0", out.string()});
    EXPECT_EQ(streams.out, "subtitle\n");
    grab(window, "export_dialog_subtitles_light");
}

}  // namespace
}  // namespace vlr::test::scene
