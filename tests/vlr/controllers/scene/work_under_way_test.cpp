// The program's window while work runs and while the transcript has the keyboard focus. Quitting or
// opening another file while an export, a repair or a transcription runs asks whether to stop it:
// Cancel keeps the window and the work, "Stop and go on" stops the work and goes on. With the focus
// in the transcript (a word clicked, words selected, the selection's Cut button pressed) the
// window's commands run by their keys: Ctrl+S writes the project, Ctrl+Z and Ctrl+Y undo and redo.
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickTextDocument>
#include <QTextDocument>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "app_scene.h"
#include "panel_scene.h"
#include "scene_harness.h"
#include "scripted_speech.h"
#include "support/fixtures.h"
#include "support/model_files.h"
#include "support/qt_support.h"
#include "vlr/controllers/export_form_controller.h"
#include "vlr/controllers/recovery_controller.h"
#include "vlr/controllers/transcription_controller.h"
#include "vlr/models/export/export_execution_model.h"
#include "vlr/models/transcription/transcription_model.h"

namespace vlr::test::scene {
namespace {

namespace fs = std::filesystem;

// 90 s of a test picture with a tone: a re-encode of it runs for a while.
fs::path long_clip() {
    // At 25 frames a second the 90 s make 2250 pictures to encode, so the export is still at work
    // after the test has asked, cancelled and asked once more.
    return ffmpeg_fixture("scene_work_long_90s.mp4",
                          {"-f", "lavfi", "-i", "testsrc2=size=320x180:rate=25:duration=90", "-f", "lavfi", "-i",
                           "sine=frequency=440:sample_rate=48000:duration=90", "-c:v", "libx264", "-preset",
                           "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest"});
}

// Each test calls start() for the application, then open() for a file, and only then begins work.
// The raw pointers window and ws belong to the application held by app, so they hold good only
// until app is reset, and the next start() sets them anew.
struct WorkUnderWay : ::testing::Test {
    // One engine serves every start() of a test. Its script is filled in before the application is
    // built, so the first load already finds it.
    std::shared_ptr<ScriptedEngine> engine = std::make_shared<ScriptedEngine>();
    // Holds the recogniser's model load (and with it a transcription) until the test ends.
    std::shared_ptr<std::atomic<bool>> release = std::make_shared<std::atomic<bool>>(false);
    // Raised by the scripted repair once it sees the cancel request. The repair's lambda holds its
    // own reference, so it needs no access to the fixture when it writes the flag.
    std::shared_ptr<std::atomic<bool>> recovery_cancelled = std::make_shared<std::atomic<bool>>(false);
    std::unique_ptr<AppScene> app;
    QQuickWindow* window = nullptr;
    controllers::AppWorkspaceController* ws = nullptr;

    void start(const std::string& name, int width = 1280, int height = 800) {
        const fs::path models = scratch_dir(name + "_models");
        controllers::WorkspaceOptions options;
        options.audio_enabled = false;
        // Lets the real controller run on scripted parts: the speech comes from the engine above
        // and the speech detection from TwoStretchVad, while the model files lie in a scratch
        // directory of this test's own.
        options.transcription = [this, models](controllers::TranscriptionControllerOptions& o) {
            o.models_root = models.string();
            write_model_file(models / "ggml-base.bin");
            write_text(models / "ggml-silero-v6.2.0.bin", "scripted");
            o.transcription_model =
                std::make_shared<models::TranscriptionModel>(models.string(), engine, std::make_shared<FakeRegistry>());
            o.vad_model = std::make_shared<models::VADModel>(models.string(), std::make_shared<TwoStretchVad>());
        };
        // Never ends by itself: it polls the cancel checker every 5 ms and returns an empty result
        // once that answers true. A repair therefore runs as long as the test needs it to, and
        // recovery_cancelled proves that the stop reached this function. It ignores its paths.
        options.repair = [cancelled = recovery_cancelled](const QString&, const QString&, const QString&,
                                                          const ProgressReporter&, const CancelChecker& is_cancelled) {
            while (!is_cancelled()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            *cancelled = true;
            return media::RecoveryResult{};
        };
        // Looks at release alone, not at any cancel request, so a load that has begun stays in
        // this loop even after its transcription was told to stop. The pointer is captured by
        // value, so the flag outlives the loop.
        engine->script->on_load = [released = release] {
            while (!*released) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        };
        engine->script->decodes = {{three_words("Ask", "not", "now.")}};
        // The options are moved away here, so every hook has to be set above this line.
        app = std::make_unique<AppScene>(name, false, nullptr, fs::path(), std::move(options));
        window = app->window;
        ws = app->workspace();
        ASSERT_NE(ws, nullptr);
        show(window, width, height);
    }
    // Runs before the members are destroyed, so a load still polling the flag can return before
    // app goes down, also when an ASSERT ended the test early.
    void TearDown() override { *release = true; }

    // ASSERT macros leave only the function they stand in and need it to return void. A failure
    // here is recorded, but the calling test goes on with its next line.
    void open(const fs::path& file) {
        ASSERT_TRUE(open_source(window, file.string()));
        ASSERT_TRUE(spin_until(
            [&] {
                // The status alone could still be that of a file opened earlier, so the name has
                // to match as well, and the cut page has to exist before a test looks for items in
                // it.
                return ws->media_session()->_get_mediaStatus() == "ready" &&
                       ws->media_session()->_get_mediaDisplayName() ==
                           QString::fromStdString(file.filename().string()) &&
                       find(window, "cutWorkspace");
            },
            30000))
            << ws->media_session()->_get_mediaError().toStdString();
        settle(window, 100);
    }
    // A dialog that does not exist counts as closed. Waiting for it to close therefore proves
    // something only after it was seen open, which is why the tests wait for that first.
    bool dialog_open(const char* name) const {
        QObject* dialog = named_object(window, name);
        return dialog && dialog->property("visible").toBool();
    }
    void show_page(const char* key) {
        // A QML function without typed parameters takes its arguments as QVariant, so the key has
        // to be wrapped in one or the call finds no match.
        QMetaObject::invokeMethod(window, "showPage", Q_ARG(QVariant, QString::fromLatin1(key)));
        settle(window, 200);
    }
};

// One kind of work: how it starts, whether it runs, and the line the question names it by.
struct Work {
    // Also picks the clip and the extra checks in the loop, and becomes part of the scene's and
    // the screenshot's name, so it has to differ from kind to kind.
    const char* name;
    // Takes the fixture as an argument because the table is built before the first start(): ws and
    // app are read when the work begins, not when the table is made.
    std::function<void(WorkUnderWay&)> start;
    std::function<bool(WorkUnderWay&)> running;
    // Looked for as a part of the question's text, so the dialog may say more than this.
    const char* line;
};

TEST_F(WorkUnderWay, QuittingDuringAnExportARecoveryOrATranscriptionAsksWhetherToStopIt) {
    if (rerun_under_xvfb()) return;
    const std::vector<Work> kinds = {
        {"export",
         [](WorkUnderWay& t) {
             auto* form = qobject_cast<controllers::ExportFormController*>(t.ws->export_form_controller());
             form->set_output_path(QString::fromStdString((t.app->dir / "out.mp4").string()));
             // Recoding makes the export pass every picture through the encoder. Copying the
             // streams could be over before the question is answered.
             form->set_video_mode(static_cast<int>(splicora::VideoExportMode::RECODE));
             // A failure leaves only this lambda. The wait for running() in the loop then stops
             // the test, since no work ever shows up.
             ASSERT_TRUE(t.ws->export_controller()->begin_export());
         },
         [](WorkUnderWay& t) { return t.ws->export_execution_model()->status_value() == "running"; },
         "An export is running."},
        {"repair",
         [](WorkUnderWay& t) {
             auto* repair = t.ws->recovery_controller();
             // One letter is enough for each file, as the scripted repair never reads them.
             write_text(t.app->dir / "damaged.mp4", "x");
             write_text(t.app->dir / "reference.mp4", "y");
             repair->set_corrupt_path(QString::fromStdString((t.app->dir / "damaged.mp4").string()));
             repair->set_reference_path(QString::fromStdString((t.app->dir / "reference.mp4").string()));
             repair->set_output_path(QString::fromStdString((t.app->dir / "repaired.mp4").string()));
             ASSERT_TRUE(repair->start_recovery());
         },
         [](WorkUnderWay& t) { return t.ws->recovery_controller()->_get_status() == "recovering"; },
         "A repair is running."},
        {"transcription", [](WorkUnderWay& t) { t.ws->transcription()->start_transcription(); },
         [](WorkUnderWay& t) { return t.ws->transcription()->busy(); }, "A transcription is running."},
    };
    for (const Work& work : kinds) {
        SCOPED_TRACE(work.name);
        start(std::string("scene_work_quit_") + work.name);
        // Only the export needs a long file, because the other two kinds are held by their
        // scripted hooks. The name is compared as a std::string, since == on two char pointers
        // would compare addresses.
        open(work.name == std::string("export") ? long_clip() : panel_clip("6"));
        work.start(*this);
        ASSERT_TRUE(spin_until([&] { return work.running(*this); }, 10000));

        // Quitting asks; Cancel keeps the window and the work.
        QMetaObject::invokeMethod(window, "close");
        ASSERT_TRUE(spin_until([&] { return dialog_open("stopWorkDialog"); }, 3000)) << "no question asked";
        EXPECT_TRUE(text_of(named(window, "stopWorkText")).contains(work.line))
            << text_of(named(window, "stopWorkText")).toStdString();
        grab(window, std::string("work_under_way_quit_") + work.name);
        ASSERT_TRUE(click(window, "stopWorkCancelButton"));
        ASSERT_TRUE(spin_until([&] { return !dialog_open("stopWorkDialog"); }, 3000));
        // Gives a close that was wrongly let through the time to take effect, so the two checks
        // below do not pass too early.
        settle(window, 100);
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(work.running(*this));

        // Asked again, "Stop and go on" stops the work and the window closes.
        QMetaObject::invokeMethod(window, "close");
        ASSERT_TRUE(spin_until([&] { return dialog_open("stopWorkDialog"); }, 3000));
        ASSERT_TRUE(click(window, "stopWorkButton"));
        EXPECT_TRUE(spin_until([&] { return !window->isVisible(); }, 5000));
        // The transcription has to stop being busy while release is still false, that is, while
        // its model load is still held: stopping must not wait for the load to return.
        EXPECT_TRUE(spin_until([&] { return !work.running(*this); }, 10000));
        if (work.name == std::string("repair")) EXPECT_TRUE(spin_until([&] { return recovery_cancelled->load(); }));
        if (work.name == std::string("export")) {
            // No longer running would also be true of an export that finished or failed, so the
            // final status has to say that it was cancelled. No partly written output may be left
            // behind either.
            EXPECT_TRUE(spin_until([&] { return ws->export_execution_model()->status_value() == "cancelled"; }, 10000))
                << ws->export_execution_model()->status_value().toStdString();
            EXPECT_FALSE(fs::exists(app->dir / "out.mp4"));
        }
        *release = true;
        // The flag was raised first so that a held load can return while the application is taken
        // down. It is lowered only afterwards, so that the load of a following round is held
        // again.
        app.reset();
        *release = false;
    }
}

TEST_F(WorkUnderWay, OpeningAnotherFileDuringATranscriptionAsksAndCancelKeepsIt) {
    if (rerun_under_xvfb()) return;
    start("scene_work_open");
    open(panel_clip("6"));
    ws->transcription()->start_transcription();
    ASSERT_TRUE(spin_until([&] { return ws->transcription()->busy(); }));
    // The copy's own name lets the display name tell which of the two files is open.
    const fs::path other = copy_file_to(panel_clip("8"), app->dir / "other.mp4");

    ASSERT_TRUE(open_source(window, other.string()));
    ASSERT_TRUE(spin_until([&] { return dialog_open("stopWorkDialog"); }, 3000));
    ASSERT_TRUE(click(window, "stopWorkCancelButton"));
    ASSERT_TRUE(spin_until([&] { return !dialog_open("stopWorkDialog"); }, 3000));
    // Leaves time for an open that was not really cancelled to change the display name before it
    // is checked.
    settle(window, 200);
    EXPECT_TRUE(ws->transcription()->busy());
    EXPECT_NE(ws->media_session()->_get_mediaDisplayName(), "other.mp4");

    ASSERT_TRUE(open_source(window, other.string()));
    ASSERT_TRUE(spin_until([&] { return dialog_open("stopWorkDialog"); }, 3000));
    ASSERT_TRUE(click(window, "stopWorkButton"));
    // No question about unsaved changes comes in between: the model load was held, so the stopped
    // transcription has put no text into the project. The next test shows the other case.
    ASSERT_TRUE(spin_until([&] { return ws->media_session()->_get_mediaDisplayName() == "other.mp4"; }, 20000));
    EXPECT_FALSE(ws->transcription()->busy());
}

// Work that ends while the question is up leaves nothing to ask about: the question goes and what
// was asked for goes on.
TEST_F(WorkUnderWay, WorkThatEndsWhileTheQuestionIsUpTakesTheQuestionAway) {
    if (rerun_under_xvfb()) return;
    start("scene_work_ends");
    open(panel_clip("6"));
    ws->transcription()->start_transcription();
    ASSERT_TRUE(spin_until([&] { return ws->transcription()->busy(); }));
    const fs::path other = copy_file_to(panel_clip("8"), app->dir / "other.mp4");
    ASSERT_TRUE(open_source(window, other.string()));
    ASSERT_TRUE(spin_until([&] { return dialog_open("stopWorkDialog"); }, 3000));
    *release = true;  // the transcription runs to its end
    ASSERT_TRUE(spin_until([&] { return !ws->transcription()->busy(); }, 20000));
    EXPECT_TRUE(spin_until([&] { return !dialog_open("stopWorkDialog"); }, 3000));
    // The new transcript is an unsaved edit: that question comes next, as for any open.
    ASSERT_TRUE(spin_until([&] { return dialog_open("unsavedChangesDialog"); }, 3000));
    ASSERT_TRUE(click(window, find(window, "unsavedDiscardButton")));
    // open_source() was called only once, so the file that arrives here is the one asked for
    // before the question came up.
    EXPECT_TRUE(spin_until([&] { return ws->media_session()->_get_mediaDisplayName() == "other.mp4"; }, 20000));
}

// The transcript of a project, clicked, selected and cut in; the window's keys save, undo and redo
// all the while.
TEST_F(WorkUnderWay, SaveUndoAndRedoKeysWorkWithTheFocusInTheTranscript) {
    if (rerun_under_xvfb()) return;
    start("scene_work_transcript_keys", 1920, 1080);
    open(panel_clip("8"));
    // Three words with short gaps between them, all inside 0.5 to 1.5 s. Loading them as saved
    // state fills the transcript without running the recogniser.
    const Json sentence = {{"start", 0.5},
                           {"end", 1.5},
                           {"text", "Ask not now."},
                           {"status", "done"},
                           {"decision", "pending"},
                           {"trackId", 0},
                           {"words", Json::array({{{"word", "Ask"}, {"start", 0.5}, {"end", 0.8}},
                                                  {{"word", "not"}, {"start", 0.85}, {"end", 1.1}},
                                                  {{"word", "now."}, {"start", 1.15}, {"end", 1.5}}})}};
    ws->transcription()->load_state(Json{{"segments", Json::array({sentence})}});
    const fs::path project = app->dir / "talk.vlrproj";
    ASSERT_TRUE(ws->project_io_controller()->save_to(QString::fromStdString(project.string())));
    // save_to() returning true does not yet mean that the file is written, hence the wait. The
    // project has to be clean here, so that the dirty flag checked later can only come from the
    // cut.
    ASSERT_TRUE(
        spin_until([&] { return fs::exists(project) && !ws->project_io_controller()->project_dirty(); }, 10000));
    show_page("transcribe");
    QQuickItem* transcript = wait_for(window, "transcriptText", 5000);
    ASSERT_NE(transcript, nullptr);
    const auto text = [&] {
        return transcript->property("textDocument").value<QQuickTextDocument*>()->textDocument()->toPlainText();
    };
    ASSERT_TRUE(spin_until([&] { return text().contains("Ask not now."); }, 5000)) << text().toStdString();
    // Reads the file on disk, while cuts() below asks the live model. Comparing both shows that a
    // save wrote what the window holds.
    const auto saved_cuts = [&] { return json_loads(read_text(project))["cuts"].size(); };
    const auto cuts = [&] { return ws->cuts()->_get_cuts().size(); };

    // A word clicked, then a cut made elsewhere: Ctrl+S writes the project.
    QRectF word;
    QMetaObject::invokeMethod(transcript, "positionToRectangle", Q_RETURN_ARG(QRectF, word),
                              Q_ARG(int, text().indexOf("not")));
    // The rectangle is in the item's own coordinates and click() takes fractions of its size: a
    // centre at x = 60 in an item 600 wide becomes 0.1.
    ASSERT_TRUE(click(window, transcript, (word.center().x()) / transcript->width(),
                      (word.center().y()) / transcript->height()));
    ASSERT_TRUE(transcript->hasActiveFocus());
    // Lies well clear of the sentence, which ends at 1.5 s, so the word cut later stays a range of
    // its own and the count goes from 1 to 2.
    ws->cuts()->cutRange(3.0, 4.0);
    settle(window);
    ASSERT_TRUE(ws->project_io_controller()->project_dirty());
    key(window, Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(spin_until([&] { return !ws->project_io_controller()->project_dirty(); }, 10000))
        << "Ctrl+S did not save";
    ws->project_io_controller()->finish_saves();
    EXPECT_EQ(saved_cuts(), 1u);
    EXPECT_FALSE(window->title().contains(QStringLiteral("\u2022"))) << window->title().toStdString();

    // Words selected and cut with the selection's button, the focus still in the transcript.
    QMetaObject::invokeMethod(transcript, "select", Q_ARG(int, text().indexOf("now.")),
                              Q_ARG(int, text().indexOf("now.") + 4));
    settle(window, 200);
    ASSERT_TRUE(click(window, wait_for(window, "transcriptSelectionCut", 3000)));
    ASSERT_EQ(cuts(), 2);
    // Pressing the button must leave the focus in the text, or the key presses below would not
    // test what they are meant to.
    ASSERT_TRUE(transcript->hasActiveFocus());
    grab(window, "work_under_way_transcript_focus");
    // Undo takes back only the word's cut, so the count goes from 2 to 1, and redo brings it back
    // to 2.
    key(window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(cuts(), 1) << "Ctrl+Z did not undo";
    key(window, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(cuts(), 2) << "Ctrl+Y did not redo";
    key(window, Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(spin_until([&] { return !ws->project_io_controller()->project_dirty(); }, 10000))
        << "Ctrl+S did not save";
    ws->project_io_controller()->finish_saves();
    EXPECT_EQ(saved_cuts(), 2u);
    // The keys the text keeps: moving the cursor stays in the text.
    const int cursor = transcript->property("cursorPosition").toInt();
    // Ctrl+Z, Ctrl+Y and Ctrl+S go to the window, but a plain arrow key has to reach the text,
    // where it moves the cursor back by one.
    key(window, Qt::Key_Left);
    EXPECT_EQ(transcript->property("cursorPosition").toInt(), cursor - 1);
}

}  // namespace
}  // namespace vlr::test::scene
