// The export dialog in a window over the workspace's export form, controller and execution model on a
// clip generated here: the edit is exported and the dialog says where the file went; the form's
// messages appear inline and block the export; a running export shows its progress and stops on
// cancel; a preset keeps the settings; the interchange timeline is written.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QWheelEvent>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include <cerrno>

#include <unistd.h>

#include "app_scene.h"
#include "panel_scene.h"
#include "splicora/file_sync.h"
#include "support/fixtures.h"
#include "support/qt_support.h"
#include "vlr/models/export/export_configuration_model.h"
#include "vlr/models/export/export_form_model.h"
#include "vlr/models/transcription/segment_record.h"
#include "vlr/models/transcription/transcription_state_model.h"

namespace vlr::test::scene {
namespace {

namespace fs = std::filesystem;

// Has ffprobe decode the stream and count the frames it read, so the number does not rest on what
// the container's header claims. No output, as for a file without video, gives -1, which no
// expected count matches.
long long video_frames(const fs::path& file) {
    const auto r = run_process({"ffprobe", "-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                                "stream=nb_read_frames", "-of", "csv=p=0", file.string()});
    return r.out.empty() ? -1 : std::stoll(r.out);
}

// Adds to the panel fixture what the export tests share: a private copy of a clip, the dialog
// opened over it, and the state of the export model. The usual course is open_and_load(), changes
// through the dialog or its form controller, a click on the start button, waiting for finished(),
// and then a look at the status, the dialog's text and the file on disk.
class SceneExport : public PanelTest {
protected:
    // Opens a copy of the clip (named `stem` and its extension) in the workspace and the dialog over it.
    bool open_and_load(const fs::path& source, const std::string& stem = "clip") {
        // The extension is appended to the stem as text, so a stem with a dot in it such as "gui
        // 29.97" stays whole. The copy matters because the proposed output lies beside the source,
        // and because tests list the folder or delete the source.
        media = dir / (stem + source.extension().string());
        fs::copy_file(source, media);
        if (!open(media)) {
            // The failure is recorded here and false is returned as well, so that the caller's
            // ASSERT_TRUE ends the test before it touches a dialog that was not loaded.
            ADD_FAILURE() << "the clip did not open";
            return false;
        }
        return load_panel("Export.ExportDialog { workspace: ws; Component.onCompleted: open() }");
    }
    models::ExportExecutionModel& execution() { return *workspace->export_execution_model(); }
    // True for success, failure and cancellation alike, so a wait on it ends early when an export
    // goes wrong, and the caller must then check which status it was. The status of an earlier
    // export counts too: a test that exports again relies on the click changing it before the
    // first look.
    bool finished() {
        const auto s = execution().status();
        return s == models::ExportStatus::COMPLETED || s == models::ExportStatus::ERROR ||
               s == models::ExportStatus::CANCELLED;
    }

    fs::path media;
};

// Follows one export with the default settings from the proposed name to the decoded result. The
// cut removes frames 13 to 36, which is 24 of 100, so the same cut is checked twice: as a length
// in the dialog and as a frame count in the file.
TEST_F(SceneExport, ExportsTheEditAndSaysWhereTheFileWent) {
    ASSERT_TRUE(open_and_load(panel_clip("4")));
    // Frames 13 to 36 of 100 cut: 76 frames stay.
    workspace->cuts()->cutRange(0.52, 1.48);
    settle(window);
    // 4 s less the 0.96 s cut is 3.04 s, shown with one decimal.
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
    settings->set_show_export_stats(true);
    ASSERT_TRUE(click(window, "startExportButton"));
    ASSERT_TRUE(spin_until([&] { return finished(); }, 60000));
    ASSERT_EQ(execution().status(), models::ExportStatus::COMPLETED) << execution().error_message();
    QQuickItem* result = named(window, "exportResult");
    // The model's status can change before the dialog has caught up, so the line is waited for
    // separately.
    ASSERT_TRUE(spin_until([&] { return shown(result); }));
    EXPECT_EQ(result->property("text").toString().toStdString(), "Exported to " + expected.string());
    EXPECT_TRUE(shown(named(window, "exportOpenFolder")));
    // Where no file manager opens the folder, the result says so and where the file is.
    EXPECT_FALSE(shown(named(window, "exportNoFileManager")));
    // Registers a receiver without the named slot for file addresses, so opening the folder fails
    // in the same way on machines with and without a file manager. The handler is removed right
    // after the click, because the registration is process-wide and the receiver lives only in
    // this test.
    QObject nowhere;
    QDesktopServices::setUrlHandler("file", &nowhere, "no_such_slot");
    ASSERT_TRUE(click(window, "exportOpenFolder"));
    QDesktopServices::unsetUrlHandler("file");
    EXPECT_EQ(text_of(named(window, "exportNoFileManager")).toStdString(),
              "No file manager could be opened here. The export is in " + dir.string() + ".");
    QQuickItem* stats = named(window, "exportStats");
    ASSERT_TRUE(spin_until([&] { return shown(stats); }));
    const auto& counts = execution().export_stats();
    // Cuts away from keyframes have to re-encode the frames around them, so zero here would mean
    // that the statistics were not filled in. The exact numbers depend on the encoder, which is
    // why the text is compared with the model's own counts.
    EXPECT_GT(counts.total_recoded(), 0);
    EXPECT_EQ(text_of(stats).toStdString(), "Re-encoded frames: " + std::to_string(counts.total_recoded()) +
                                                " · Copied packets: " + std::to_string(counts.total_remuxed()));
    grab(window, "export_dialog_done_dark");

    ASSERT_TRUE(fs::exists(expected));
    // Decodes the whole file and throws the pictures away. With only errors printed, an empty
    // error output means that each stream could be read to its end.
    EXPECT_EQ(run_process({"ffmpeg", "-v", "error", "-i", expected.string(), "-f", "null", "-"}).err, "");
    EXPECT_EQ(video_frames(expected), 76);
}

// An export whose folder could not be written to the disk after its file was renamed into place is
// shown as done, with the warning under it; the next export that goes well shows no warning.
TEST_F(SceneExport, ASavedExportWhoseFolderWasNotWrittenToTheDiskSaysSo) {
    ASSERT_TRUE(open_and_load(panel_clip("2")));
    const fs::path expected = dir / "clip_edited.mp4";
    QQuickItem* result = named(window, "exportResult");
    QQuickItem* warning = named(window, "exportWarning");
    // The failing pass comes first on purpose: the second one then shows that a good export also
    // clears the warning left by the one before.
    for (const bool folder_fails : {true, false}) {
        // The hook returns an error number for the folder step and 0 for the others, so the file
        // itself is written and renamed as usual and just the last step fails. EIO is what puts
        // "Input/output error" into the expected text.
        if (folder_fails)
            splicora::set_file_write_fault(
                [](splicora::FileWriteStep step) { return step == splicora::FileWriteStep::FOLDER_SYNC ? EIO : 0; });
        ASSERT_TRUE(click(window, "startExportButton"));
        ASSERT_TRUE(spin_until([&] { return finished(); }, 60000));
        // Taken away before the outcome is asserted, because the hook is global and a failed
        // assertion would otherwise leave it in place for later tests.
        splicora::set_file_write_fault({});
        ASSERT_EQ(execution().status(), models::ExportStatus::COMPLETED) << execution().error_message();
        ASSERT_TRUE(spin_until([&] { return shown(result); }));
        EXPECT_EQ(text_of(result).toStdString(), "Exported to " + expected.string());
        EXPECT_EQ(shown(warning), folder_fails);
        if (folder_fails) {
            EXPECT_EQ(text_of(warning).toStdString(),
                      "The exported file is saved, but its folder could not be written to the disk (Input/output "
                      "error): a power cut before the system writes it could still lose the file.");
            EXPECT_EQ(as_lines(text_layout_problems_at_common_sizes(window)), "");
        }
    }
}

// Walks the form through one invalid state after another, then repairs it. In each state the
// message must be visible and the start button disabled.
TEST_F(SceneExport, TheFormsMessagesAppearInlineAndBlockTheExport) {
    ASSERT_TRUE(open_and_load(panel_clip("4")));
    struct Case {
        const char* what;
        std::function<void()> change;
        std::string message;
    };
    // The order matters, since each step starts from the form the one before left behind. The
    // third turns segment mode on and the fourth has to turn it off again, or the missing number
    // sign would still be a reason to refuse.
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
        {"a folder that does not exist",
         [&] {
             click(window, "exportSegmentMode");
             type_into(window, named(window, "exportOutputPathFieldInput"),
                       QString::fromStdString((dir / "missing" / "out.mp4").string()));
         },
         "The folder " + (dir / "missing").string() + " does not exist. Choose an existing folder"},
        {"WebM while the source's H.264 is kept",
         [&] {
             type_into(window, named(window, "exportOutputPathFieldInput"),
                       QString::fromStdString((dir / "out.webm").string()));
         },
         "WebM holds only VP8, VP9 or AV1 video, and \u201cSplicora (keep quality)\u201d keeps the source's H.264 "
         "video. Choose \u201cRe-encode\u201d with VP9 or AV1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        QQuickItem* error = named(window, "exportValidationError");
        ASSERT_TRUE(spin_until([&] { return shown(error); }));
        // Looks for the expected words inside the text, so the dialog may put something around
        // them.
        EXPECT_NE(error->property("text").toString().toStdString().find(c.message), std::string::npos)
            << error->property("text").toString().toStdString();
        EXPECT_FALSE(named(window, "startExportButton")->isEnabled());
    }
    EXPECT_EQ(as_lines(text_layout_problems_at_common_sizes(window)), "");
    grab(window, "export_dialog_invalid_light");

    // The copied AAC track is converted for WebM: it is no reason for a message, and the video
    // has one message only.
    QQuickItem* warning = named(window, "exportValidationWarning0");
    EXPECT_TRUE(!warning || !shown(warning)) << (warning ? text_of(warning).toStdString() : std::string());

    // Fixing the form clears the message; the container list changes the file's extension.
    type_into(window, named(window, "exportOutputPathFieldInput"), QString::fromStdString((dir / "out.mp4").string()));
    EXPECT_FALSE(shown(named(window, "exportValidationError")));
    EXPECT_TRUE(named(window, "startExportButton")->isEnabled());
    QQuickItem* containers = named(window, "exportContainerCombo");
    containers->forceActiveFocus();
    // One step down the list from MP4. The form must rewrite just the extension, so out.mp4
    // becomes out.mov, and the field must follow the controller.
    key(window, Qt::Key_Down);  // MOV
    EXPECT_EQ(workspace->export_form_controller()->_get_output_path().toStdString(), (dir / "out.mov").string());
    EXPECT_EQ(text_of(named(window, "exportOutputPathFieldInput")).toStdString(), (dir / "out.mov").string());
}

// These two problems do not disable the button: the form accepts the settings and the export
// itself fails. The test checks that the failure names the folder or the file and does not show a
// general error.
TEST_F(SceneExport, AFolderThatRefusesTheFileOrAMissingSourceIsSaidAsSuch) {
    ASSERT_TRUE(open_and_load(panel_clip("2")));
    // A folder the program may not write into: one without write permission, and for the
    // superuser, who writes anywhere else, the system's own file system.
    fs::path locked = dir / "locked";
    fs::create_directories(locked);
    // Read and execute stay, so the folder can still be looked into and entered. Only creating a
    // file in it fails.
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
        // Shows that the refusal comes from running the export and not from the form's own checks,
        // which would have greyed the button out.
        ASSERT_TRUE(named(window, "startExportButton")->isEnabled());
        ASSERT_TRUE(click(window, "startExportButton"));
        ASSERT_TRUE(spin_until([&] { return finished(); }, 30000));
        EXPECT_EQ(execution().status(), models::ExportStatus::ERROR);
        QQuickItem* result = named(window, "exportResult");
        ASSERT_TRUE(spin_until([&] { return shown(result); }));
        EXPECT_EQ(result->property("text").toString().toStdString(), c.message);
        // The first letter of the case's name tells the two apart: "read-only folder" starts with
        // r and "source deleted" does not.
        grab(window, std::string("export_refused_") + (c.what[0] == 'r' ? "folder" : "source"));
    }
    // The second case aimed at this name, so an export that failed for want of its source must not
    // leave a file behind.
    EXPECT_FALSE(fs::exists(dir / "out.mp4"));
    // The path is spelled out again because locked may have been pointed at /sys. Write permission
    // is given back so that the scratch folder can be cleared.
    fs::permissions(dir / "locked", fs::perms::owner_all);
}

// The dialog shows the outcome of the last thing done: a failed export, a failed timeline and a
// refusal of the form each take the place of the line before, whichever line that was on.
TEST_F(SceneExport, EachOutcomeTakesThePlaceOfTheLast) {
    // Plays the outcomes in alternation, timeline, export, timeline, export, form refusal, and
    // checks after a change that the line of the previous outcome is gone. Both output paths lead
    // into a folder that cannot be written, so each button fails whenever it is pressed.
    ASSERT_TRUE(open_and_load(panel_clip("2")));
    fs::path locked = dir / "locked";
    fs::create_directories(locked);
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    if (::geteuid() == 0) locked = "/sys";
    QQuickItem* result = named(window, "exportResult");
    QQuickItem* timeline = named(window, "exportXmlResult");
    QQuickItem* refusal = named(window, "exportValidationError");
    workspace->export_form_controller()->set_xml_path(QString::fromStdString((locked / "timeline.xml").string()));
    type_into(window, named(window, "exportOutputPathFieldInput"),
              QString::fromStdString((locked / "out.mp4").string()));
    // The assertions inside the two lambdas leave only the lambda. The test goes on after a
    // failure there, and the checks that follow add their own messages.
    const auto export_fails = [&] {
        ASSERT_TRUE(click(window, "startExportButton"));
        ASSERT_TRUE(spin_until([&] { return finished(); }, 30000));
        ASSERT_TRUE(spin_until([&] { return shown(result); }));
        EXPECT_EQ(text_of(result).toStdString(), "Cannot write to " + locked.string() + ": permission denied");
    };
    const auto timeline_fails = [&] {
        ASSERT_TRUE(click(window, "exportXmlButton"));
        ASSERT_TRUE(spin_until([&] { return shown(timeline); }));
        EXPECT_TRUE(text_of(timeline).startsWith("Could not write timeline file")) << text_of(timeline).toStdString();
    };

    timeline_fails();
    export_fails();
    EXPECT_FALSE(shown(timeline)) << text_of(timeline).toStdString();
    timeline_fails();
    EXPECT_FALSE(shown(result)) << text_of(result).toStdString();
    export_fails();
    // A refusal of the form: no line of an earlier outcome stays under it.
    type_into(window, named(window, "exportOutputPathFieldInput"), QString::fromStdString((dir / "out").string()));
    ASSERT_TRUE(spin_until([&] { return shown(refusal); }));
    EXPECT_FALSE(shown(result)) << text_of(result).toStdString();
    // The timeline button works while the form refuses the video export, because it has its own
    // path. Its failure puts a new line into the dialog for the next edit to clear.
    timeline_fails();
    // The new name lacks an extension too, so the form refuses it just like the last one. The
    // refusal has to stay visible while the timeline's line goes, even though the reason for
    // refusing is unchanged.
    type_into(window, named(window, "exportOutputPathFieldInput"), QString::fromStdString((dir / "out2").string()));
    settle(window);
    EXPECT_TRUE(shown(refusal));
    EXPECT_FALSE(shown(timeline)) << text_of(timeline).toStdString();
    fs::permissions(dir / "locked", fs::perms::owner_all);
}

// Track choice and mix are separate settings: switching the mix on leaves the second track
// unselected, and selecting that track again leaves the mix alone.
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
    // The title comes from the metadata set on the second audio stream, and the channel count from
    // the generated tone, which is mono.
    EXPECT_EQ(text_of(named(window, "exportTrack1")).toStdString(), "Guest (1ch)");
    EXPECT_TRUE(shown(named(window, "exportMix")));

    ASSERT_TRUE(click(window, "exportTrack1"));
    // The list has one entry for each audio track in file order, so index 1 is the track that was
    // just clicked off.
    EXPECT_EQ(workspace->export_form_controller()->_get_selected_tracks(), (QVariantList{true, false}));
    ASSERT_TRUE(click(window, "exportMix"));
    EXPECT_TRUE(workspace->export_form_controller()->_get_mix_enabled());
    ASSERT_TRUE(click(window, "exportTrack1"));
    EXPECT_EQ(workspace->export_form_controller()->_get_selected_tracks(), (QVariantList{true, true}));
    theme->setMode("dark");
    grab(window, "export_dialog_tracks_dark");
}

TEST_F(SceneExport, ARunningExportShowsProgressAndStopsOnCancel) {
    // A long and larger clip with the whole video re-encoded keeps the export running long enough
    // for the progress to be seen and the cancel button to be pressed. A short clip could be done
    // before the click.
    ASSERT_TRUE(open_and_load(panel_clip("40", "640x360")));
    ASSERT_TRUE(click(window, "exportVideoMode3"));  // re-encode the whole video
    EXPECT_EQ(workspace->export_form_controller()->_get_video_mode(), 3);
    ASSERT_TRUE(click(window, "startExportButton"));
    QQuickItem* progress = named(window, "exportProgress");
    ASSERT_TRUE(spin_until([&] { return shown(progress); }));
    EXPECT_FALSE(named(window, "startExportButton")->isEnabled());
    EXPECT_FALSE(shown(named(window, "exportCloseButton"))) << "one Cancel button only";
    grab(window, "export_dialog_running_light");
    ASSERT_TRUE(click(window, "exportProgressCancel"));
    ASSERT_TRUE(spin_until([&] { return finished(); }, 20000));
    // A plain wait for the end would also accept an export that ran to completion, so the status
    // must say that it was cancelled.
    EXPECT_EQ(execution().status(), models::ExportStatus::CANCELLED);
    ASSERT_TRUE(spin_until([&] { return !shown(progress); }));
    EXPECT_EQ(text_of(named(window, "exportResult")).toStdString(), "The export was cancelled.");
    EXPECT_TRUE(named(window, "startExportButton")->isEnabled());
}

// The preset is saved by entering a name, without a further button. It is then applied from a
// different video mode, so that the mode coming back can only be the preset's doing.
TEST_F(SceneExport, APresetKeepsTheSettingsAndTheTimelineIsWritten) {
    ASSERT_TRUE(open_and_load(panel_clip("4")));
    ASSERT_TRUE(click(window, "exportVideoMode2"));
    type_into(window, named(window, "exportPresetName"), "Fast");
    EXPECT_TRUE(settings->export_presets().contains("Fast"));
    EXPECT_EQ(named(window, "exportPresetCombo")->property("currentText").toString().toStdString(), "Fast");
    // Moves away from the saved mode first. Without this step mode 2 would still be selected and
    // applying the preset would prove nothing.
    ASSERT_TRUE(click(window, "exportVideoMode1"));
    EXPECT_EQ(workspace->export_form_controller()->_get_video_mode(), 1);
    workspace->export_form_controller()->apply_preset("Fast");
    settle(window);
    EXPECT_TRUE(named(window, "exportVideoMode2")->property("checked").toBool());

    ASSERT_TRUE(click(window, "exportXmlButton"));
    QQuickItem* xml = named(window, "exportXmlResult");
    ASSERT_TRUE(spin_until([&] { return shown(xml); }));
    // The path is read from the controller with its extension added, so the test does not depend
    // on which timeline format is the default.
    const fs::path timeline = workspace->export_form_controller()->_get_xml_path_with_extension().toStdString();
    EXPECT_TRUE(fs::exists(timeline)) << timeline;
    EXPECT_TRUE(xml->property("text").toString().contains(QString::fromStdString(timeline.string())));
}

// Takes one transcript through both ways out: a separate subtitle file written by its own button,
// and a stream inside the exported video. The embed box stays disabled until a finished segment
// with text exists.
TEST_F(SceneExport, TheTranscriptGoesIntoTheFileAsSubtitlesOrBesideIt) {
    ASSERT_TRUE(open_and_load(panel_clip("4")));
    EXPECT_FALSE(named(window, "exportEmbedSubtitles")->isEnabled()) << "no transcript yet";
    // The word times lie inside the segment added below, which runs from 0.52 to 1.8 s.
    Json words = Json::array(
        {{{"word", "Hello"}, {"start", 0.52}, {"end", 1.0}}, {{"word", "there."}, {"start", 1.2}, {"end", 1.8}}});
    workspace->transcript()->state_model()->add_segment(0.52, 1.8, 0, models::STATUS_DONE, "Hello there.", words);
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
    // The parent folder does not exist, so the write fails for the superuser as well, unlike a
    // folder that merely lacks write permission.
    type_into(window, named(window, "exportSubtitleFieldInput"), QString::fromStdString(unwritable.string()));
    // Twice in a row too: the same message again is no success.
    for (int attempt = 0; attempt < 2; ++attempt) {
        ASSERT_TRUE(click(window, "exportSubtitleSave"));
        EXPECT_TRUE(text_of(named(window, "exportSubtitleResult")).startsWith("Error: Could not write subtitles to "))
            << attempt << ": " << text_of(named(window, "exportSubtitleResult")).toStdString();
    }

    // Inside it: a subtitle stream in the exported file.
    ASSERT_TRUE(click(window, "exportEmbedSubtitles"));
    EXPECT_TRUE(workspace->subtitles()->embedSubtitles());
    ASSERT_TRUE(click(window, "startExportButton"));
    ASSERT_TRUE(spin_until([&] { return finished(); }, 60000));
    ASSERT_EQ(execution().status(), models::ExportStatus::COMPLETED) << execution().error_message();
    const fs::path out = dir / "clip_edited.mp4";
    const auto streams = run_process({"ffprobe", "-v", "error", "-select_streams", "s", "-show_entries",
                                      "stream=codec_type", "-of", "csv=p=0", out.string()});
    // One line is expected for one subtitle stream. An empty output would mean that the box was
    // ticked but the transcript did not reach the file.
    EXPECT_EQ(streams.out, "subtitle\n");
    grab(window, "export_dialog_subtitles_light");
}

// The files of a folder with their sizes, for "nothing was written".
std::map<std::string, std::uintmax_t> listing(const fs::path& folder) {
    // Keyed by name, so two listings compare equal whatever order the folder is read in. Sizes
    // catch a file that was rewritten with a different length; same-sized changes need a look at
    // the content.
    std::map<std::string, std::uintmax_t> out;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file()) out[entry.path().filename().string()] = entry.file_size();
    return out;
}

// An existing file with known text stands at the output path. The test first answers No and proves
// that nothing changed, then answers Yes and proves that the file was replaced by the real export.
TEST_F(SceneExport, ReExportAsksBeforeReplacingAndNoWritesNothing) {
    ASSERT_TRUE(open_and_load(panel_clip("4")));
    workspace->cuts()->cutRange(0.52, 1.48);
    const fs::path out = dir / "clip_edited.mp4";
    write_text(out, "an earlier export");
    // A development build replaces without asking; the packaged program asks.
    EXPECT_TRUE(workspace->export_controller()->conflicting_files().isEmpty());
    workspace->export_controller()->set_packaged(true);
    settle(window);

    const auto before = listing(dir);
    ASSERT_TRUE(click(window, "startExportButton"));
    QQuickItem* question = wait_for(window, "exportReplaceText");
    ASSERT_TRUE(question);
    EXPECT_EQ(text_of(question).toStdString(), out.string() + " already exists. Replace it with the export?");
    // The question's own texts fit (it lies over the dialog's).
    QObject* popup = named_object(window, "exportReplaceDialog");
    ASSERT_TRUE(popup);
    // A popup is not an item itself. The parent of its content item is the item that holds the
    // whole question, so the layout check covers its buttons and not just the text.
    QQuickItem* frame = popup->property("contentItem").value<QQuickItem*>()->parentItem();
    EXPECT_EQ(as_lines(text_layout_problems(window, frame)), "");
    grab(window, "export_dialog_replace_question_light");
    ASSERT_TRUE(click(window, "exportReplaceNo"));
    // Gives an export that was started in spite of the answer time to show itself before the
    // status and the folder are checked.
    settle(window, 300);
    EXPECT_FALSE(shown(named(window, "exportReplaceText")));
    // No export has run in this test so far, so the status must still be the initial one; any
    // other value means that No started something.
    EXPECT_EQ(execution().status(), models::ExportStatus::IDLE);
    EXPECT_EQ(listing(dir), before) << "No writes nothing";
    EXPECT_EQ(read_text(out), "an earlier export");

    // Yes replaces the file with the export.
    ASSERT_TRUE(click(window, "startExportButton"));
    ASSERT_TRUE(wait_for(window, "exportReplaceText"));
    ASSERT_TRUE(click(window, "exportReplaceYes"));
    ASSERT_TRUE(spin_until([&] { return finished(); }, 60000));
    ASSERT_EQ(execution().status(), models::ExportStatus::COMPLETED) << execution().error_message();
    EXPECT_EQ(video_frames(out), 76);
    EXPECT_EQ(text_of(named(window, "exportResult")).toStdString(), "Exported to " + out.string());
}

// In segment mode the output path is a pattern, so the check for existing files has to expand it
// first. The middle second of the clip is cut, which leaves 0 to 1 s and 2 to 4 s and therefore
// the numbers 1 and 2.
TEST_F(SceneExport, TheNumberedFilesOfSegmentModeAreAskedAboutToo) {
    ASSERT_TRUE(open_and_load(panel_clip("4")));
    workspace->cuts()->cutRange(1.0, 2.0);  // two kept parts: clip_segment_1.mp4 and clip_segment_2.mp4
    workspace->export_controller()->set_packaged(true);
    ASSERT_TRUE(click(window, "exportSegmentMode"));
    EXPECT_EQ(text_of(named(window, "exportOutputPathFieldInput")).toStdString(),
              (dir / "clip_segment_#.mp4").string());
    const fs::path second = dir / "clip_segment_2.mp4";
    // Only the second file exists at first. A check that looked at the pattern itself, or just at
    // the first number, would find nothing to ask about.
    write_text(second, "kept from before");
    const auto before = listing(dir);

    ASSERT_TRUE(click(window, "startExportButton"));
    QQuickItem* question = wait_for(window, "exportReplaceText");
    ASSERT_TRUE(question);
    EXPECT_EQ(text_of(question).toStdString(), second.string() + " already exists. Replace it with the export?");
    ASSERT_TRUE(click(window, "exportReplaceNo"));
    settle(window, 300);
    EXPECT_EQ(execution().status(), models::ExportStatus::IDLE);
    EXPECT_EQ(listing(dir), before) << "no numbered file was written";

    // Both numbered files existing are both named.
    write_text(dir / "clip_segment_1.mp4", "kept from before");
    ASSERT_TRUE(click(window, "startExportButton"));
    question = wait_for(window, "exportReplaceText");
    ASSERT_TRUE(question);
    // With more than one conflict the wording changes to a count and a list, one path to a line in
    // the order of the numbers.
    EXPECT_EQ(text_of(question).toStdString(), "These 2 files already exist:\n" +
                                                   (dir / "clip_segment_1.mp4").string() + "\n" + second.string() +
                                                   "\nReplace them with the export?");
    ASSERT_TRUE(click(window, "exportReplaceNo"));
    EXPECT_EQ(read_text(second), "kept from before");
}

// Switches three options on for a single file and then adds a second one. The options must be
// turned off and disabled but stay visible with a note, and the output name must lose its segment
// pattern again.
TEST_F(SceneExport, AJoinSwitchesOffWhatItDoesNotDoAndSaysWhy) {
    const fs::path two_tracks =
        ffmpeg_fixture("scene_export_join_two_tracks.mp4",
                       {"-f",      "lavfi",    "-i",       "testsrc2=size=160x120:rate=25:duration=2",
                        "-f",      "lavfi",    "-i",       "sine=frequency=440:duration=2",
                        "-f",      "lavfi",    "-i",       "sine=frequency=660:duration=2",
                        "-map",    "0:v",      "-map",     "1:a",
                        "-map",    "2:a",      "-c:v",     "libx264",
                        "-preset", "veryfast", "-pix_fmt", "yuv420p",
                        "-c:a",    "aac",      "-shortest"});
    ASSERT_TRUE(open_and_load(two_tracks));
    // The embed box needs a transcript before it is offered, so one word is enough to make all
    // three options available.
    Json words = Json::array({{{"word", "Hello"}, {"start", 0.2}, {"end", 0.6}}});
    workspace->transcript()->state_model()->add_segment(0.2, 0.6, 0, models::STATUS_DONE, "Hello", words);
    settle(window);
    // One file: everything is offered.
    for (const char* name : {"exportSegmentMode", "exportMix", "exportEmbedSubtitles"})
        EXPECT_TRUE(named(window, name)->isEnabled()) << name;
    EXPECT_FALSE(shown(named(window, "exportJoinNote")));
    ASSERT_TRUE(click(window, "exportSegmentMode"));
    ASSERT_TRUE(click(window, "exportMix"));
    ASSERT_TRUE(click(window, "exportEmbedSubtitles"));

    // A second file joins: one output file, without the mix and the embedded subtitles, also where
    // the stored preferences ask for them.
    settings->set_export_preference("segment_mode", true);
    settings->set_export_preference("mix_enabled", true);
    const fs::path second = dir / "second.mp4";
    fs::copy_file(two_tracks, second);
    ASSERT_TRUE(add(second));
    // The transcript is filled again after the join, so that the disabled subtitle box below can
    // be put down to the join and not to a missing transcript.
    workspace->transcript()->state_model()->add_segment(0.2, 0.6, 0, models::STATUS_DONE, "Hello", words);
    settle(window);
    for (const char* name : {"exportSegmentMode", "exportMix", "exportEmbedSubtitles"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(shown(named(window, name)));
        EXPECT_FALSE(named(window, name)->isEnabled());
        EXPECT_FALSE(named(window, name)->property("checked").toBool());
    }
    EXPECT_FALSE(workspace->export_form_controller()->_get_segment_mode());
    EXPECT_FALSE(workspace->export_form_controller()->_get_mix_enabled());
    // Segment mode had put a number sign into the name. A join writes one file, so the ordinary
    // proposed name must be back.
    EXPECT_EQ(text_of(named(window, "exportOutputPathFieldInput")).toStdString(), (dir / "clip_edited.mp4").string());
    QQuickItem* note = named(window, "exportJoinNote");
    EXPECT_TRUE(shown(note));
    EXPECT_EQ(
        text_of(note).toStdString(),
        "The 2 joined files are exported as one file with the chosen tracks, so \u201cOne file per kept part\u201d, "
        "the mix and embedded subtitles are not available for a join.");
    EXPECT_TRUE(named(window, "startExportButton")->isEnabled());
    EXPECT_EQ(as_lines(text_layout_problems_at_common_sizes(window)), "");
    grab(window, "export_dialog_join_light");

    // "Keyframes only" cuts a join at the exact frames too: the dialog says so beside the choice.
    ASSERT_TRUE(click(window, "exportVideoMode2"));
    QQuickItem* notice = nullptr;
    // The item is looked up anew on each try, because the entry for a notice may not exist until
    // there is a notice to show.
    ASSERT_TRUE(spin_until([&] {
        notice = named(window, "exportValidationWarning0");
        return notice && shown(notice);
    }));
    EXPECT_EQ(text_of(notice).toStdString(), models::JOIN_KEYFRAMES_NOTICE);
    EXPECT_TRUE(named(window, "startExportButton")->isEnabled()) << "a notice, not a refusal";
    EXPECT_EQ(as_lines(text_layout_problems_at_common_sizes(window)), "");
    grab(window, "export_dialog_join_keyframes_light");
    ASSERT_TRUE(click(window, "exportVideoMode1"));

    // The timeline formats without a writer are not offered.
    QStringList timeline_formats;
    for (const QVariant& entry : named(window, "exportXmlMode")->property("model").toList())
        timeline_formats << entry.toMap()["label"].toString();
    EXPECT_EQ(timeline_formats, (QStringList{"OTIO (DaVinci Resolve)", "FCP7 XML (Premiere)", "MLT (Shotcut)"}));
}

// Covers the three video modes: a re-encode offers encoder and quality, the keyframe-aware mode
// offers quality alone, and keyframes only offers neither. The encoder picked for a re-encode must
// outlast a visit to the other modes.
TEST_F(SceneExport, TheEncoderIsChosenOnlyForAReEncode) {
    ASSERT_TRUE(open_and_load(panel_clip("4")));
    QQuickItem* encoder = named(window, "exportEncoderCombo");
    QQuickItem* quality = named(window, "exportQualityCombo");
    QQuickItem* note = named(window, "exportEncoderNote");
    ASSERT_TRUE(click(window, "exportVideoMode3"));
    EXPECT_TRUE(encoder->isEnabled());
    EXPECT_TRUE(quality->isEnabled());
    EXPECT_FALSE(shown(note));
    workspace->export_form_controller()->set_video_encoder_override("hevc");
    settle(window);
    EXPECT_EQ(encoder->property("currentText").toString().toStdString(), "H.265 / HEVC");

    // The keyframe-aware mode keeps the source's codec: no encoder to choose, and the dialog says so.
    ASSERT_TRUE(click(window, "exportVideoMode1"));
    EXPECT_FALSE(encoder->isEnabled());
    EXPECT_TRUE(quality->isEnabled()) << "the frames around the cuts are re-encoded at that quality";
    // The box shows what this mode really does, although the HEVC choice is still stored. The last
    // check of the test proves that it was kept.
    EXPECT_EQ(encoder->property("currentText").toString().toStdString(), "Auto (match source)");
    EXPECT_TRUE(shown(note));
    EXPECT_EQ(text_of(note).toStdString(),
              "This mode keeps the source's codec. Choose \u201cRe-encode\u201d to write another one.");
    EXPECT_EQ(as_lines(text_layout_problems_at_common_sizes(window)), "");
    grab(window, "export_dialog_keyframe_aware_light");
    // Keyframes only re-encodes nothing.
    ASSERT_TRUE(click(window, "exportVideoMode2"));
    EXPECT_FALSE(encoder->isEnabled());
    EXPECT_FALSE(quality->isEnabled());
    EXPECT_TRUE(shown(note));
    // Back to a re-encode: the choice made there is still there.
    ASSERT_TRUE(click(window, "exportVideoMode3"));
    EXPECT_EQ(encoder->property("currentText").toString().toStdString(), "H.265 / HEVC");
}

// The clip has keyframes at frames 0, 50 and 100, with B-frames and scene-change keyframes
// switched off so that these positions are fixed. One cut falls inside a group of pictures and the
// other spans a whole group, which gives both kinds of leftover in a single notice.
TEST_F(SceneExport, KeyframesOnlyTellsWhichCutsStayInBeforeTheExport) {
    // 6 s at 25 fps with a keyframe every 2 s.
    const fs::path clip =
        ffmpeg_fixture("scene_export_gop2.mp4", {"-f", "lavfi", "-i", "testsrc2=size=160x120:rate=25:duration=6",
                                                 "-c:v", "libx264", "-preset", "veryfast", "-bf", "0", "-g", "50",
                                                 "-keyint_min", "50", "-sc_threshold", "0", "-pix_fmt", "yuv420p"});
    ASSERT_TRUE(open_and_load(clip));
    workspace->cuts()->cutRange(0.52, 1.48);  // frames 13 to 36, inside the first group
    workspace->cuts()->cutRange(1.8, 4.2);    // frames 45 to 104: the middle group goes, its neighbours' frames stay
    ASSERT_TRUE(click(window, "exportVideoMode2"));
    QQuickItem* notice = nullptr;
    ASSERT_TRUE(spin_until([&] {
        notice = named(window, "exportValidationWarning0");
        return notice && shown(notice);
    }));
    // The first cut's 24 frames all stay, which is the 0.96 s. The second removes the group from
    // 50 to 99 whole, but frames 45 to 49 and 100 to 104 stay, another 0.4 s. Together that is 34
    // frames or 1.36 s, shown as 1.4 s.
    EXPECT_EQ(
        text_of(notice).toStdString(),
        "\u201cKeyframes only\u201d keeps every kept frame, so 1 cut with no whole group of pictures inside stays "
        "in the export (0.96 s); with the other cuts' ends at keyframes the export runs 1.4 s longer than the "
        "edit. Choose \u201cSplicora (keep quality)\u201d to cut at the exact frames.");
    EXPECT_TRUE(named(window, "startExportButton")->isEnabled()) << "a notice, not a refusal";
    EXPECT_EQ(as_lines(text_layout_problems_at_common_sizes(window)), "");
    grab(window, "export_dialog_keyframes_notice_light");

    // The export holds what the notice said: the 66 kept frames and 1.36 s (34 frames) of cuts.
    ASSERT_TRUE(click(window, "startExportButton"));
    ASSERT_TRUE(spin_until([&] { return finished(); }, 60000));
    ASSERT_EQ(execution().status(), models::ExportStatus::COMPLETED) << execution().error_message();
    EXPECT_EQ(video_frames(dir / "clip_edited.mp4"), 66 + 34);
    // The other modes cut at the frames: no notice.
    ASSERT_TRUE(click(window, "exportVideoMode1"));
    settle(window);
    QQuickItem* left = named(window, "exportValidationWarning0");
    EXPECT_TRUE(!left || !shown(left));
}

// 6 s at 25 fps with a keyframe every 2 s, and sound.
fs::path long_groups_with_sound() {
    // The keyframe spacing is fixed at 50 frames and scene-change keyframes are off, so a cut that
    // followed keyframes would be off by a known amount.
    return ffmpeg_fixture("scene_export_gop2_sound.mp4", {"-f",
                                                          "lavfi",
                                                          "-i",
                                                          "testsrc2=size=160x120:rate=25:duration=6",
                                                          "-f",
                                                          "lavfi",
                                                          "-i",
                                                          "sine=frequency=440:sample_rate=48000:duration=6",
                                                          "-c:v",
                                                          "libx264",
                                                          "-preset",
                                                          "veryfast",
                                                          "-bf",
                                                          "0",
                                                          "-g",
                                                          "50",
                                                          "-keyint_min",
                                                          "50",
                                                          "-sc_threshold",
                                                          "0",
                                                          "-pix_fmt",
                                                          "yuv420p",
                                                          "-c:a",
                                                          "aac"});
}

// Chooses a format in the dialog's list with the keyboard.
void choose_format(QQuickWindow* window, const QString& value) {
    // Focuses the list and steps through it as a user would, so the dialog's own handling of a
    // changed selection runs and not just the controller's setter.
    QQuickItem* containers = named(window, "exportContainerCombo");
    containers->forceActiveFocus();
    const QVariantList model = containers->property("model").toList();
    int target = 0;
    while (target < model.size() && model[target].toMap()["value"].toString() != value) ++target;
    // An unknown value would leave target one past the end. The assertion leaves only this helper,
    // so the calling test carries on with the old format and fails at its own checks.
    ASSERT_LT(target, model.size()) << value.toStdString();
    // Steps towards the target from either side. The limit of twice the list's length ends the
    // loop if the selection does not follow the keys, and the last assertion then reports it.
    for (int guard = 0; guard < 2 * model.size() && containers->property("currentIndex").toInt() != target; ++guard)
        key(window, containers->property("currentIndex").toInt() < target ? Qt::Key_Down : Qt::Key_Up);
    settle(window);
    ASSERT_EQ(containers->property("currentValue").toString(), value);
}

// The caller names the ffprobe entry, for example "format=duration". Nothing printed gives -1,
// which is outside the range of any expected length.
double seconds_of(const fs::path& file, const std::string& entry) {
    const auto r = run_process({"ffprobe", "-v", "error", "-show_entries", entry, "-of", "csv=p=0", file.string()});
    return r.out.empty() ? -1 : std::stod(r.out);
}

std::string stream_kinds(const fs::path& file) {
    const auto r =
        run_process({"ffprobe", "-v", "error", "-show_entries", "stream=codec_name", "-of", "csv=p=0", file.string()});
    std::string kinds = r.out;
    // Line ends become spaces, so a single stream reads as "opus " with the space at the end.
    // Comparisons for equality have to include it.
    std::replace(kinds.begin(), kinds.end(), '\n', ' ');
    return kinds;
}

// "Keyframes only" chosen for a video format stays chosen when the format is switched to one that
// holds sound only (the Video box is hidden then): the sound is still cut exactly at the cuts.
TEST_F(SceneExport, ASoundOnlyExportCutsAtTheCutsWhateverTheVideoMode) {
    ASSERT_TRUE(open_and_load(long_groups_with_sound()));
    workspace->cuts()->cutRange(0.52, 1.48);  // inside the first group of pictures
    workspace->cuts()->cutRange(1.8, 4.2);    // the middle group and its neighbours' frames
    settle(window);
    // 6 s less 0.96 s and 2.4 s leaves 2.64 s.
    EXPECT_EQ(text_of(named(window, "exportDuration")).toStdString(), "Length after cuts: 0:02.6");
    for (const QString format : {"wav", "mp3", "flac"}) {
        SCOPED_TRACE(format.toStdString());
        // The previous round ended in a sound-only format, where the video choices are hidden.
        // Going back to a video format makes the keyframes mode clickable again, and choosing it
        // each time ensures that it is what the sound-only format inherits.
        choose_format(window, "ts");
        ASSERT_TRUE(click(window, "exportVideoMode2"));
        choose_format(window, format);
        QQuickItem* warning = named(window, "exportValidationWarning0");
        EXPECT_TRUE(!warning || !shown(warning)) << "no keyframe notice for sound";
        ASSERT_TRUE(click(window, "startExportButton"));
        ASSERT_TRUE(spin_until([&] { return finished(); }, 60000));
        ASSERT_EQ(execution().status(), models::ExportStatus::COMPLETED) << execution().error_message();
        const fs::path out = dir / ("clip_edited." + format.toStdString());
        EXPECT_EQ(text_of(named(window, "exportResult")).toStdString(), "Exported to " + out.string());
        // The stored video mode must not pull the picture into a sound file either.
        EXPECT_EQ(stream_kinds(out).find("h264"), std::string::npos);
        // 6 s less 0.96 s and 2.4 s of cuts; the keyframe mode would keep 1.36 s of them.
        EXPECT_NEAR(seconds_of(out, "format=duration"), 2.64, 0.05);
    }
}

// An H.264 source to "Ogg audio" after every video mode, the re-encode with H.264 chosen as its
// encoder among them: the sound-only format never looks at the video settings.
TEST_F(SceneExport, OggIsWrittenAfterEveryVideoMode) {
    ASSERT_TRUE(open_and_load(panel_clip("4")));
    workspace->cuts()->cutRange(1.0, 2.0);
    for (const char* mode : {"exportVideoMode1", "exportVideoMode2", "exportVideoMode3"}) {
        SCOPED_TRACE(mode);
        // Returns to a format with video, since the mode buttons cannot be clicked while the
        // sound-only format of the last round is chosen.
        choose_format(window, "mp4");
        ASSERT_TRUE(click(window, mode));
        // Only the last round touches the encoder list, so it still stands at its first entry and
        // a single step down reaches H.264.
        if (std::string(mode) == "exportVideoMode3") {
            QQuickItem* encoders = named(window, "exportEncoderCombo");
            encoders->forceActiveFocus();
            key(window, Qt::Key_Down);  // H.264
            settle(window);
            ASSERT_EQ(encoders->property("currentValue").toString().toStdString(), "h264");
        }
        choose_format(window, "ogg");
        EXPECT_FALSE(shown(named(window, "exportValidationError")))
            << text_of(named(window, "exportValidationError")).toStdString();
        ASSERT_TRUE(named(window, "startExportButton")->isEnabled());
        ASSERT_TRUE(click(window, "startExportButton"));
        ASSERT_TRUE(spin_until([&] { return finished(); }, 60000));
        ASSERT_EQ(execution().status(), models::ExportStatus::COMPLETED) << execution().error_message();
        const fs::path out = dir / "clip_edited.ogg";
        // Equality also rules out a second stream: an H.264 track carried along would add its name
        // to the text.
        EXPECT_EQ(stream_kinds(out), "opus ");
        EXPECT_NEAR(seconds_of(out, "format=duration"), 3.0, 0.05);
    }
}

// One file per kept part: the statistics count the re-encoded frames and copied packets of every
// file, which together are all the pictures written.
TEST_F(SceneExport, SegmentStatisticsCountEveryFile) {
    ASSERT_TRUE(open_and_load(panel_clip("4")));
    workspace->cuts()->cutRange(0.5, 0.9);
    workspace->cuts()->cutRange(1.7, 2.1);
    workspace->cuts()->cutRange(2.9, 3.3);
    settings->set_show_export_stats(true);
    ASSERT_TRUE(click(window, "exportSegmentMode"));
    // Asked for before the export and after the mode is switched, so the list holds the numbered
    // names that are about to be written.
    const QStringList files = workspace->export_controller()->output_files();
    ASSERT_EQ(files.size(), 4);
    ASSERT_TRUE(click(window, "startExportButton"));
    ASSERT_TRUE(spin_until([&] { return finished(); }, 60000));
    ASSERT_EQ(execution().status(), models::ExportStatus::COMPLETED) << execution().error_message();
    long long pictures = 0, last = 0;
    for (const QString& file : files) {
        last = video_frames(file.toStdString());
        pictures += last;
    }
    const auto& counts = execution().export_stats();
    // Each written picture was either re-encoded or copied, so the two totals must add up to the
    // frames of all files. The check below it fails if the counters hold the last file's numbers
    // alone.
    EXPECT_EQ(counts.total_recoded() + counts.total_remuxed(), pictures);
    EXPECT_GT(counts.total_remuxed(), last) << "more than the last file's";
    QQuickItem* stats = named(window, "exportStats");
    ASSERT_TRUE(spin_until([&] { return shown(stats); }));
    EXPECT_EQ(text_of(stats).toStdString(), "Re-encoded frames: " + std::to_string(counts.total_recoded()) +
                                                " · Copied packets: " + std::to_string(counts.total_remuxed()));
}

// A B-frame MP4 whose pictures have no presentation times (every time is a decoding time): no
// video mode can cut it, and the dialog says so when it opens, with what works instead, before
// Export is pressed; its sound exports.
TEST_F(SceneExport, AVideoNoModeCanCutIsSaidWhenTheDialogOpens) {
    const fs::path with_times = ffmpeg_fixture(
        "scene_export_bframes.mp4", {"-f", "lavfi", "-i", "testsrc2=size=160x90:rate=30:duration=3", "-f", "lavfi",
                                     "-i", "sine=sample_rate=48000:duration=3", "-c:v", "libx264", "-pix_fmt",
                                     "yuv420p", "-g", "30", "-bf", "3", "-c:a", "aac"});
    ASSERT_FALSE(with_times.empty());
    // Copies the streams and overwrites each video packet's presentation time with its decoding
    // time. With B-frames the two orders differ, so the true display order is lost. The edit list
    // is left out so that it does not shift the times.
    const fs::path without =
        ffmpeg_fixture("scene_export_bframes_pts_dts.mp4",
                       {"-i", with_times.string(), "-c", "copy", "-bsf:v", "setts=pts=DTS", "-use_editlist", "0"});
    ASSERT_FALSE(without.empty());
    ASSERT_TRUE(open_and_load(without));
    workspace->cuts()->cutRange(1.0, 1.5);
    QQuickItem* error = named(window, "exportValidationError");
    for (const char* mode : {"exportVideoMode1", "exportVideoMode2", "exportVideoMode3"}) {
        SCOPED_TRACE(mode);
        ASSERT_TRUE(click(window, mode));
        ASSERT_TRUE(spin_until([&] { return shown(error); }));
        EXPECT_EQ(text_of(error).toStdString(), models::VIDEO_CANNOT_BE_CUT);
        EXPECT_FALSE(named(window, "startExportButton")->isEnabled());
        QQuickItem* warning = named(window, "exportValidationWarning0");
        EXPECT_TRUE(!warning || !shown(warning)) << text_of(warning).toStdString();
    }
    grab(window, "export_dialog_video_cannot_be_cut");
    choose_format(window, "wav");
    EXPECT_FALSE(shown(error));
    ASSERT_TRUE(click(window, "startExportButton"));
    ASSERT_TRUE(spin_until([&] { return finished(); }, 60000));
    ASSERT_EQ(execution().status(), models::ExportStatus::COMPLETED) << execution().error_message();
    // The file less the half second cut.
    EXPECT_NEAR(seconds_of(dir / "clip_edited.wav", "format=duration"), seconds_of(media, "format=duration") - 0.5,
                0.03);
}

// The timeline file is written under the very name the dialog shows and reports, dots in the
// source's name and all, in every format.
TEST_F(SceneExport, TheTimelineFileIsWrittenUnderTheNameShown) {
    // The stem holds a dot, so code that replaced everything after the last dot would take ".97"
    // for an extension and write "gui 29.otio".
    ASSERT_TRUE(open_and_load(panel_clip("2"), "gui 29.97"));
    workspace->cuts()->cutRange(0.5, 1.0);
    QQuickItem* field = named(window, "exportXmlPathInput");
    ASSERT_TRUE(field);
    QQuickItem* result = named(window, "exportXmlResult");
    QQuickItem* modes = named(window, "exportXmlMode");
    const QVariantList options = modes->property("model").toList();
    ASSERT_EQ(options.size(), 3);
    for (const QVariant& option : options) {
        const QVariantMap entry = option.toMap();
        SCOPED_TRACE(entry["label"].toString().toStdString());
        // The expected extension is read from the same list entry as the mode, so the test follows
        // the formats the dialog offers.
        workspace->export_form_controller()->set_xml_mode(entry["value"].toInt());
        settle(window);
        const fs::path expected = dir / ("gui 29.97_edited" + entry["extension"].toString().toStdString());
        EXPECT_EQ(text_of(field).toStdString(), expected.string());
        ASSERT_TRUE(click(window, "exportXmlButton"));
        ASSERT_TRUE(spin_until([&] { return shown(result); }));
        // The result line must end in the full path, which ties the reported name to the one in
        // the field and to the file checked next.
        EXPECT_TRUE(text_of(result).endsWith(QString::fromStdString(": " + expected.string())))
            << text_of(result).toStdString();
        EXPECT_TRUE(fs::exists(expected)) << expected;
    }
    // The names that a cut at the first dot would have produced, one for each format.
    for (const char* other : {"gui 29.otio", "gui 29.xml", "gui 29.mlt"}) EXPECT_FALSE(fs::exists(dir / other));
}

// Two audio tracks and a SubRip track beside the picture, as a Matroska file holds them.
fs::path tracks_and_subtitles() {
    // The cue file is written once into the build folder and reused, since it serves only as an
    // input for the generated clip. Its one cue lies within the 2 s of picture.
    const fs::path srt = binary_dir() / "scene_export_cues.srt";
    if (!fs::exists(srt)) write_text(srt, "1\n00:00:00,200 --> 00:00:00,900\nfirst cue\n");
    return ffmpeg_fixture("scene_export_tracks_subtitles.mkv",
                          {"-f",       "lavfi",      "-i",   "testsrc2=size=160x120:rate=25:duration=2",
                           "-f",       "lavfi",      "-i",   "sine=frequency=440:duration=2",
                           "-f",       "lavfi",      "-i",   "sine=frequency=660:duration=2",
                           "-i",       srt.string(), "-map", "0:v",
                           "-map",     "1:a",        "-map", "2:a",
                           "-map",     "3:s",        "-c:v", "libx264",
                           "-preset",  "veryfast",   "-g",   "25",
                           "-pix_fmt", "yuv420p",    "-c:a", "aac",
                           "-c:s",     "srt",        "-t",   "2"});
}

// The controls of the dialog's body a user can reach: shown (if scrolled to), enabled, taking the
// keyboard focus by Tab.
std::vector<QQuickItem*> reachable_controls(QQuickItem* top) {
    // A hidden or disabled item ends the walk for everything below it. Being scrolled out of view
    // does not count as hidden here, which is what lets the caller find the controls that Tab or
    // the wheel must bring into view.
    std::vector<QQuickItem*> out;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (!item->isVisible() || !item->isEnabled()) return;
        // Items without an object name are passed over, as a failure could not name them, but
        // their children are still visited.
        if (item->activeFocusOnTab() && !item->objectName().isEmpty()) out.push_back(item);
        for (QQuickItem* child : item->childItems()) walk(child);
    };
    walk(top);
    return out;
}

QStringList names_of(const std::vector<QQuickItem*>& items) {
    QStringList out;
    for (const QQuickItem* item : items) out << item->objectName();
    return out;
}

// One notch of a mouse wheel over the item, stamped with the time as a real one is.
void wheel(QQuickWindow* window, QQuickItem* over, int delta) {
    // The clock is shared by all calls, so time stamps keep rising from one event to the next.
    static QElapsedTimer clock;
    if (!clock.isValid()) clock.start();
    const QPointF at = point_in(over, 0.5, 0.5);
    QWheelEvent event(at, QPointF(window->mapToGlobal(at.toPoint())), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    event.setTimestamp(static_cast<quint64>(clock.elapsed()));
    // The event goes to the window and not to the item, so the window decides who receives it.
    // Something lying on top of the dialog can therefore swallow it, as in real use.
    QGuiApplication::sendEvent(window, &event);
}

// Every control of the dialog, the mix format's and the subtitle tracks' included, is reached at
// both common window sizes: by Tab (the body scrolls to the control that has the focus), by the
// wheel and by the mouse.
TEST_F(SceneExport, EveryControlIsReachedByKeyboardWheelAndMouse) {
    ASSERT_TRUE(open_and_load(tracks_and_subtitles()));
    workspace->export_form_controller()->set_mix_enabled(true);
    workspace->timeline_backend()->setMixMode("manual");
    settle(window);
    QQuickItem* scroll = named(window, "exportScroll");
    ASSERT_TRUE(scroll);
    // The scroll view's content item is the flickable that moves the body, so its contentY is both
    // the position to reset and the one that scrolling changes.
    QQuickItem* flick = scroll->property("contentItem").value<QQuickItem*>();
    ASSERT_TRUE(flick);
    for (const QSize size : {QSize(1280, 800), QSize(1920, 1080)}) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        window->resize(size);
        settle(window, 150);
        flick->setProperty("contentY", 0);
        settle(window);
        // Gathered again for each size, because the layout may differ and the pointers are
        // compared with the focused item below.
        const std::vector<QQuickItem*> controls = reachable_controls(scroll);
        const QStringList names = names_of(controls);
        // Guards the Tab check: a control that was wrongly hidden would be missing from the
        // collected list, and the loop below would not notice that it was skipped.
        for (const char* name :
             {"exportOutputPathFieldInput", "exportContainerCombo", "exportTrack0", "exportTrack1", "exportMix",
              "exportMixModeAuto", "exportMixCodec", "exportMixSampleRate", "exportMixChannels", "exportMixBitrate",
              "exportSubtitleTrack0", "exportXmlMode", "exportXmlButton"})
            EXPECT_TRUE(names.contains(name)) << name << " in " << names.join(", ").toStdString();

        // Tab goes through all of them, each shown when it has the focus.
        named(window, "exportOutputPathFieldInput")->forceActiveFocus();
        std::set<QQuickItem*> reached;
        std::string hidden;
        // Presses Tab until each collected control has had the focus, with three times their
        // number as the limit. The surplus allows for stops outside the body, such as the dialog's
        // buttons, which lead to no entry in the list and are passed over.
        for (std::size_t press = 0; press < 3 * controls.size() && reached.size() < controls.size(); ++press) {
            key(window, Qt::Key_Tab);
            // The focus may sit on a part inside a control, so the search climbs through the
            // parents to the control that was collected.
            QQuickItem* focused = window->activeFocusItem();
            while (focused && std::find(controls.begin(), controls.end(), focused) == controls.end())
                focused = focused->parentItem();
            if (!focused) continue;
            reached.insert(focused);
            settle(window, 0);
            // Checks that the body scrolled along. The walk accepted controls outside the visible
            // part, so this is where one that takes the focus out of sight is caught.
            if (!shown(focused)) hidden += focused->objectName().toStdString() + " ";
        }
        EXPECT_EQ(hidden, "") << "focused but scrolled out of sight";
        QStringList missed;
        for (QQuickItem* control : controls)
            if (!reached.count(control)) missed << control->objectName();
        EXPECT_EQ(missed.join(", ").toStdString(), "") << "never reached by Tab";

        // The wheel scrolls the body down to the last control of the mix format, which the mouse
        // then opens.
        flick->setProperty("contentY", 0);
        settle(window);
        QQuickItem* bitrate = named(window, "exportMixBitrate");
        // The limit of 60 notches ends the loop if the wheel has no effect. Each notch is followed
        // by a pause so that the scrolling can come to rest before visibility is judged.
        for (int turn = 0; turn < 60 && !shown(bitrate); ++turn) {
            wheel(window, scroll, -120);
            settle(window, 100);
        }
        ASSERT_TRUE(shown(bitrate)) << "the wheel did not reach the mix format";
        grab(window, "export_dialog_mix_format_" + std::to_string(size.width()));
        ASSERT_TRUE(click(window, bitrate));
        QObject* popup = bitrate->property("popup").value<QObject*>();
        ASSERT_TRUE(popup);
        EXPECT_TRUE(spin_until([&] { return popup->property("visible").toBool(); }));
        key(window, Qt::Key_Escape);
        settle(window);
        // Escape also closes the dialog when no list is open, so the key must have been used up by
        // the open list.
        EXPECT_TRUE(named(window, "exportScroll")->isVisible()) << "Escape closed the list, not the dialog";
    }
}

// A subtitle track that TS cannot hold is left out from the dialog, and the export then holds every
// other stream; a refusal takes the place of the last outcome; segment mode names the files it wrote.
TEST_F(SceneExport, ASubtitleTrackCanBeLeftOutAndTheResultNamesTheFilesWritten) {
    ASSERT_TRUE(open_and_load(tracks_and_subtitles()));
    EXPECT_EQ(text_of(named(window, "exportSubtitleTrack0")).toStdString(), "Subtitle Track 1 (subrip)");
    const fs::path ts = dir / "clip out.ts";
    type_into(window, named(window, "exportOutputPathFieldInput"), QString::fromStdString(ts.string()));
    QQuickItem* error = named(window, "exportValidationError");
    ASSERT_TRUE(spin_until([&] { return shown(error); }));
    EXPECT_EQ(text_of(error).toStdString(),
              "Subtitle track 1 (subrip) cannot be written to the TS format: choose MKV, MP4 or MOV to keep it, or "
              "leave the subtitle track out.");
    QQuickItem* subtitle_track = named(window, "exportSubtitleTrack0");
    // The box lies further down the body, and a click needs it to be in view.
    subtitle_track->forceActiveFocus();  // the body scrolls to it
    settle(window);
    ASSERT_TRUE(click(window, subtitle_track));
    EXPECT_EQ(workspace->export_form_controller()->_get_selected_subtitle_tracks(), (QVariantList{false}));
    EXPECT_FALSE(shown(error));
    ASSERT_TRUE(click(window, "startExportButton"));
    ASSERT_TRUE(spin_until([&] { return finished(); }, 60000));
    ASSERT_EQ(execution().status(), models::ExportStatus::COMPLETED) << execution().error_message();
    QQuickItem* result = named(window, "exportResult");
    EXPECT_EQ(text_of(result).toStdString(), "Exported to " + ts.string());
    // (MPEG-TS lists its streams once more under their program.)
    const auto streams = run_process({"ffprobe", "-v", "error", "-show_entries", "format=nb_streams:stream=codec_type",
                                      "-of", "csv=p=0", ts.string()});
    // The program's three streams come first, then an empty line, then the same three streams of
    // the file and the stream count. A subtitle stream that slipped through would change both
    // lists and the number.
    EXPECT_EQ(streams.out, "video\naudio\naudio\n\nvideo\naudio\naudio\n3\n");
    EXPECT_EQ(run_process({"ffmpeg", "-v", "error", "-i", ts.string(), "-f", "null", "-"}).err, "");

    // Two tracks and the mix into a one-track audio file: refused, saying what fits, in place of
    // the last outcome.
    workspace->export_form_controller()->set_mix_enabled(true);
    type_into(window, named(window, "exportOutputPathFieldInput"), QString::fromStdString((dir / "out.m4a").string()));
    ASSERT_TRUE(spin_until([&] { return shown(error); }));
    EXPECT_EQ(text_of(error).toStdString(),
              "M4A format can only have 1 audio track, but 3 were selected (2 tracks and the mix). Choose the mix "
              "alone or one track.");
    EXPECT_FALSE(shown(result)) << text_of(result).toStdString();
    EXPECT_FALSE(named(window, "startExportButton")->isEnabled());
    EXPECT_FALSE(named(window, "exportSubtitleTrack0")->isEnabled()) << "an audio file holds no subtitles";
    grab(window, "export_dialog_one_track_refusal_light");
    // The mix is switched off again so that the segment export below starts from the two source
    // tracks only.
    workspace->export_form_controller()->set_mix_enabled(false);

    // Segment mode: the result names each numbered file.
    workspace->cuts()->cutRange(0.8, 1.2);
    type_into(window, named(window, "exportOutputPathFieldInput"),
              QString::fromStdString((dir / "clip_edited.mkv").string()));
    QQuickItem* segments = named(window, "exportSegmentMode");
    segments->forceActiveFocus();
    settle(window);
    ASSERT_TRUE(click(window, segments));
    ASSERT_TRUE(named(window, "startExportButton")->isEnabled()) << text_of(error).toStdString();
    ASSERT_TRUE(click(window, "startExportButton"));
    ASSERT_TRUE(spin_until([&] { return finished(); }, 60000));
    ASSERT_EQ(execution().status(), models::ExportStatus::COMPLETED) << execution().error_message();
    ASSERT_TRUE(spin_until([&] { return shown(result); }));
    // With several files the line gives the count, the folder once and then the bare names, where
    // a single file is reported with its full path.
    EXPECT_EQ(text_of(result).toStdString(),
              "Exported 2 files to " + dir.string() + ": clip_segment_1.mkv, clip_segment_2.mkv");
    for (const char* name : {"clip_segment_1.mkv", "clip_segment_2.mkv"}) EXPECT_TRUE(fs::exists(dir / name)) << name;
    grab(window, "export_dialog_segments_done_light");
}

// MXF holds MPEG-2 video only: a re-encode into it offers the MPEG-2 encoder, and the side files'
// fields show their file names (the whole path in the field's text and tooltip).
TEST_F(SceneExport, MxfOffersMpeg2AndTheSideFilesShowTheirNames) {
    // Begins from a refusal: the default mode would keep H.264, which MXF cannot take here. The
    // message must lead to the re-encode mode, and that mode must offer an encoder that fits.
    ASSERT_TRUE(open_and_load(panel_clip("2")));
    type_into(window, named(window, "exportOutputPathFieldInput"), QString::fromStdString((dir / "out.mxf").string()));
    QQuickItem* error = named(window, "exportValidationError");
    ASSERT_TRUE(spin_until([&] { return shown(error); }));
    EXPECT_NE(text_of(error).toStdString().find("Choose \u201cRe-encode\u201d with MPEG-2"), std::string::npos)
        << text_of(error).toStdString();
    ASSERT_TRUE(click(window, "exportVideoMode3"));
    QStringList encoders;
    for (const QVariant& entry : named(window, "exportEncoderCombo")->property("model").toList())
        encoders << entry.toMap()["label"].toString();
    // The list depends on the container. Offering H.264 or HEVC here would let the user choose
    // something that the form then refuses.
    EXPECT_EQ(encoders, (QStringList{"Auto (match source)", "MPEG-2"}));
    workspace->export_form_controller()->set_video_encoder_override("mpeg2video");
    settle(window);
    EXPECT_EQ(named(window, "exportEncoderCombo")->property("currentText").toString().toStdString(), "MPEG-2");
    // The refusal has to lift as soon as mode and encoder fit the container, without the path
    // being typed again.
    EXPECT_FALSE(shown(error)) << text_of(error).toStdString();
    EXPECT_TRUE(named(window, "startExportButton")->isEnabled());

    const fs::path srt = dir / "out.srt";
    QQuickItem* subtitle_name = named(window, "exportSubtitleFieldName");
    ASSERT_TRUE(subtitle_name);
    EXPECT_TRUE(shown(subtitle_name));
    // Two items share the place: one shows the short name and the other holds the full path that
    // is used for writing. Both are checked, since a short name alone would not say where the file
    // goes.
    EXPECT_EQ(text_of(subtitle_name).toStdString(), "out.srt");
    EXPECT_EQ(text_of(named(window, "exportSubtitleFieldInput")).toStdString(), srt.string());
    // The timeline follows the output file's name.
    QQuickItem* timeline_name = named(window, "exportXmlPathName");
    EXPECT_EQ(text_of(timeline_name).toStdString(), "out.otio");
    EXPECT_EQ(text_of(named(window, "exportXmlPathInput")).toStdString(), (dir / "out.otio").string());
    // While the field is edited it shows the path itself.
    named(window, "exportXmlPathInput")->forceActiveFocus();
    settle(window);
    EXPECT_FALSE(shown(timeline_name));
    // Moving the focus to another control ends the editing, and the short name must come back.
    named(window, "exportXmlName")->forceActiveFocus();
    settle(window);
    EXPECT_TRUE(shown(timeline_name));

    // One audio track: no mix is offered, unless it is on (as a stored preference may have it),
    // where the box shows so that it can be switched off.
    QQuickItem* mix = named(window, "exportMix");
    EXPECT_FALSE(shown(mix));
    // Set through the controller because the hidden box cannot be clicked, which is also how a
    // stored preference would arrive. Once the mix is on, the box has to appear, and the click
    // turns it off.
    workspace->export_form_controller()->set_mix_enabled(true);
    mix->forceActiveFocus();  // the body scrolls to it
    settle(window);
    ASSERT_TRUE(click(window, mix));
    EXPECT_FALSE(workspace->export_form_controller()->_get_mix_enabled());
    EXPECT_EQ(as_lines(text_layout_problems_at_common_sizes(window)), "");
}

// The encoder chosen for MXF stays when the format becomes MP4, and the box shows it there (the
// export writes what the box shows); choosing another from the box leaves MP4's own list.
TEST_F(SceneExport, AnEncoderChosenForMxfStaysShownAfterSwitchingToMp4) {
    ASSERT_TRUE(open_and_load(panel_clip("2")));
    type_into(window, named(window, "exportOutputPathFieldInput"), QString::fromStdString((dir / "out.mxf").string()));
    ASSERT_TRUE(click(window, "exportVideoMode3"));
    QQuickItem* encoders = named(window, "exportEncoderCombo");
    encoders->forceActiveFocus();
    // For MXF the list holds only the automatic entry and MPEG-2, so one step down is enough.
    key(window, Qt::Key_Down);  // MPEG-2
    vlr::controllers::ExportFormController* form = workspace->export_form_controller();
    ASSERT_EQ(form->_get_video_encoder_override().toStdString(), "mpeg2video");
    QQuickItem* containers = named(window, "exportContainerCombo");
    containers->forceActiveFocus();
    // The step count depends on the order of the container list. The path checked below shows
    // whether five steps still end at MP4.
    for (int i = 0; i < 5; ++i) key(window, Qt::Key_Up);  // from MXF up to MP4
    settle(window);
    ASSERT_EQ(form->_get_output_path().toStdString(), (dir / "out.mp4").string());
    EXPECT_EQ(form->_get_video_encoder_override().toStdString(), "mpeg2video");
    // Both the label and the value are checked, as a box that had fallen back to its first entry
    // would show the automatic choice while the form still held MPEG-2.
    EXPECT_EQ(encoders->property("currentText").toString().toStdString(), "MPEG-2");
    EXPECT_EQ(encoders->property("currentValue").toString().toStdString(), "mpeg2video");
    grab(window, "export_dialog_mxf_encoder_in_mp4");
    encoders->forceActiveFocus();
    // The kept encoder stands after MP4's own entries, so one step up reaches AV1. Choosing it
    // makes the extra entry unnecessary, and the list below must no longer contain it.
    key(window, Qt::Key_Up);  // AV1
    settle(window);
    EXPECT_EQ(form->_get_video_encoder_override().toStdString(), "av1");
    EXPECT_EQ(encoders->property("currentText").toString().toStdString(), "AV1");
    QStringList labels;
    for (const QVariant& entry : encoders->property("model").toList()) labels << entry.toMap()["label"].toString();
    EXPECT_EQ(labels, (QStringList{"Auto (match source)", "H.264 / AVC", "H.265 / HEVC", "AV1"}));
}

// In the whole program's window, over everything else the scene lays on top (the hint overlay
// among them, with and without hints), the wheel scrolls the dialog's body.
TEST(ExportDialogInTheWindow, TheWheelScrollsTheBody) {
    if (rerun_under_xvfb()) return;
    for (const bool hints : {false, true}) {
        SCOPED_TRACE(hints ? "with hints" : "without hints");
        // Each round builds a whole program window under its own name, so that its files and
        // settings do not mix with those of the other round.
        AppScene app(hints ? "scene_export_wheel_hints" : "scene_export_wheel", hints);
        ASSERT_NE(app.window, nullptr);
        show(app.window, 1280, 800);
        QObject* ws = app.window->property("appWorkspaceController").value<QObject*>();
        ASSERT_NE(ws, nullptr);
        const fs::path media = app.dir / "clip.mkv";
        fs::copy_file(tracks_and_subtitles(), media, fs::copy_options::overwrite_existing);
        ASSERT_TRUE(open_source(app.window, media.string()));
        ASSERT_TRUE(spin_until([&] { return child(ws, "mediaSession")->property("mediaStatus").toString() == "ready"; },
                               20000));
        QObject* form = child(ws, "exportController")->property("form").value<QObject*>();
        ASSERT_NE(form, nullptr);
        // Switching the mix on adds the controls that make the body taller than the dialog. The
        // call goes through the meta-object because the form was reached as a plain QObject.
        ASSERT_TRUE(QMetaObject::invokeMethod(form, "set_mix_enabled", Q_ARG(bool, true)));
        QQuickItem* button = wait_for(app.window, "exportButton");
        // The button is disabled until the opened file can be exported, and a click before that
        // would do nothing.
        ASSERT_TRUE(spin_until([&] { return button && button->isEnabled(); }));
        ASSERT_TRUE(click(app.window, button));
        QQuickItem* scroll = wait_for(app.window, "exportScroll");
        ASSERT_TRUE(scroll);
        settle(app.window, 200);
        QQuickItem* flick = scroll->property("contentItem").value<QQuickItem*>();
        ASSERT_TRUE(flick);
        // A precondition for the rest: if the whole body fitted, the wheel loop would end at once
        // without having scrolled anything.
        ASSERT_GT(flick->property("contentHeight").toDouble(), flick->height()) << "the body fits: nothing to scroll";
        QQuickItem* bitrate = named(app.window, "exportMixBitrate");
        ASSERT_TRUE(bitrate);
        EXPECT_FALSE(shown(bitrate)) << "below the part shown at first";
        for (int turn = 0; turn < 40 && !shown(bitrate); ++turn) {
            wheel(app.window, scroll, -120);
            settle(app.window, 100);
        }
        // Checked beside the control's visibility, so that the success is tied to a body that
        // really moved.
        EXPECT_GT(flick->property("contentY").toDouble(), 0.0);
        EXPECT_TRUE(shown(bitrate)) << "the wheel did not reach the mix format";
        grab(app.window, hints ? "export_dialog_in_window_wheel_hints" : "export_dialog_in_window_wheel");
    }
}

// The dialog is made when it is first opened, not when a file arrives. Closed, it keeps the lists it
// showed (a file opened meanwhile makes none of their entries); opened again, it shows the new file's,
// with what was typed into it still there.
TEST(ExportDialogInTheWindow, IsMadeOnFirstOpenAndTakesTheNewFilesListsWhenOpenedAgain) {
    if (rerun_under_xvfb()) return;
    // The same window is used for both files, because the test is about what the dialog keeps and
    // what it renews between them.
    AppScene app("scene_export_on_demand");
    ASSERT_NE(app.window, nullptr);
    show(app.window, 1280, 800);
    QObject* ws = app.window->property("appWorkspaceController").value<QObject*>();
    ASSERT_NE(ws, nullptr);
    // The session is already "ready" from the first file when the second one is opened, so the
    // status alone would end the wait too early. The display name has to differ from the earlier
    // one as well, which means that two files opened in a row need different names.
    const auto open_and_wait = [&](const fs::path& media) {
        const auto before = child(ws, "mediaSession")->property("mediaDisplayName").toString();
        ASSERT_TRUE(open_source(app.window, media.string()));
        ASSERT_TRUE(spin_until(
            [&] {
                QObject* session = child(ws, "mediaSession");
                return session->property("mediaStatus").toString() == "ready" &&
                       session->property("mediaDisplayName").toString() != before;
            },
            20000));
        settle(app.window, 100);
    };
    // The dialog object does not exist until it is first opened, so a missing one counts as not
    // shown.
    const auto dialog_shown = [&] {
        QObject* dialog = named_object(app.window, "exportDialog");
        return dialog && dialog->property("visible").toBool();
    };
    // The assertions inside the lambda leave only the lambda. This wrapper turns a failure there
    // into the end of the test.
    ASSERT_NO_FATAL_FAILURE(open_and_wait(panel_clip("2")));
    EXPECT_EQ(named_object(app.window, "exportDialog"), nullptr) << "made before it was opened";

    ASSERT_TRUE(click(app.window, "exportButton"));
    ASSERT_TRUE(spin_until(dialog_shown, 3000));
    // Kept to be compared at the end. The same address after reopening shows that the dialog was
    // reused, which is also why the typed text can still be there.
    QObject* dialog = named_object(app.window, "exportDialog");
    EXPECT_NE(named(app.window, "exportTrack0"), nullptr);
    // The first clip has a single sound track, so no second entry may exist. The next file has
    // two, which makes this entry the sign of whether the lists were renewed.
    EXPECT_EQ(named(app.window, "exportTrack1"), nullptr);
    QQuickItem* preset_name = named(app.window, "exportPresetName");
    ASSERT_NE(preset_name, nullptr);
    // Typed, not yet saved as a preset.
    preset_name->forceActiveFocus();
    type_text(app.window, "half typed");
    key(app.window, Qt::Key_Escape);
    ASSERT_TRUE(spin_until([&] { return !dialog_shown(); }, 3000));

    // Two sound tracks and a subtitle track arrive while the dialog is closed.
    const fs::path other = app.dir / "tracks.mkv";
    fs::copy_file(tracks_and_subtitles(), other, fs::copy_options::overwrite_existing);
    ASSERT_NO_FATAL_FAILURE(open_and_wait(other));
    EXPECT_EQ(named(app.window, "exportTrack1"), nullptr) << "the closed dialog made the new file's track entries";
    EXPECT_EQ(named(app.window, "exportSubtitleTrack0"), nullptr);

    // Opened by the shortcut this time and not by the button, so both ways lead to the same
    // dialog.
    key(app.window, Qt::Key_E, Qt::ControlModifier);
    ASSERT_TRUE(spin_until(dialog_shown, 3000));
    settle(app.window, 100);
    EXPECT_EQ(named_object(app.window, "exportDialog"), dialog) << "made again";
    EXPECT_TRUE(shown(named(app.window, "exportTrack0")));
    EXPECT_TRUE(shown(named(app.window, "exportTrack1")));
    EXPECT_TRUE(shown(named(app.window, "exportSubtitleTrack0")));
    EXPECT_EQ(text_of(named(app.window, "exportPresetName")).toStdString(), "half typed");
}

}  // namespace
}  // namespace vlr::test::scene
