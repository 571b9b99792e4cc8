// The repair dialog in a window over the workspace's recovery controller: a recording cut off before its
// index is repaired from a reference into a new file; an output path equal to an input is refused
// in the dialog; a running repair shows its progress and stops on cancel.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include <atomic>
#include <chrono>
#include <thread>

#include "panel_scene.h"
#include "support/fixtures.h"
#include "support/qt_support.h"

namespace vlr::test::scene {
namespace {

namespace fs = std::filesystem;

// Fixture for the repair dialog. Tests that run a real repair call load_damaged_clip(); those that
// put their own function in options.repair set it before make_workspace(), then write small input
// files and call load() themselves.
class SceneRecovery : public PanelTest {
protected:
    // The path goes in as a named value that the QML reads, not as part of the QML text, so quotes
    // or backslashes in it need no escaping.
    bool load(const fs::path& damaged) {
        return load_panel(
            "Recovery.RecoveryDialog { workspace: ws; damagedPath: damaged; Component.onCompleted: open() }",
            {{"damaged", QString::fromStdString(damaged.string())}});
    }
    // Loads the dialog with a copy of a 2 s clip cut off before its index; the clip itself is the
    // reference for it.
    void load_damaged_clip() {
        // source is the intact clip and is used where it lies; damaged is a copy in the test's
        // directory. Both must be set before load(), which passes the damaged path to the dialog.
        source = panel_clip("2");
        damaged = dir / "clip.mp4";
        fs::copy_file(cut_before_moov(source), damaged);
        ASSERT_TRUE(load(damaged));
    }
    // Asks the workspace at each call, so the fixture keeps no controller pointer that could
    // outlast its workspace.
    controllers::RecoveryController* recovery() const { return workspace->recovery_controller(); }

    fs::path source;
    fs::path damaged;
};

TEST_F(SceneRecovery, RecoversTheDamagedFileIntoANewFileAndSaysWhere) {
    // A failed ASSERT inside the helper leaves just the helper. This wrapper ends the test too, so
    // nothing below runs on a window that was not loaded.
    ASSERT_NO_FATAL_FAILURE(load_damaged_clip());

    // The damaged file is filled in and an output beside it is proposed.
    EXPECT_EQ(named(window, "recoveryDamagedFieldInput")->property("text").toString().toStdString(), damaged.string());
    // Kept as the expected value for the rest of the test: the result line, the file on disk and
    // the media opened at the end are all compared with this first proposal.
    const QString proposed = named(window, "recoveryOutputFieldInput")->property("text").toString();
    EXPECT_FALSE(proposed.isEmpty());
    EXPECT_NE(proposed.toStdString(), damaged.string());
    EXPECT_FALSE(named(window, "recoveryStartButton")->isEnabled()) << "no reference yet";

    type_into(window, named(window, "recoveryReferenceFieldInput"), QString::fromStdString(source.string()));
    ASSERT_TRUE(spin_until([&] { return named(window, "recoveryStartButton")->isEnabled(); }));
    EXPECT_EQ(as_lines(text_layout_problems_at_common_sizes(window)), "");
    grab(window, "recovery_dialog_light");
    theme->setMode("dark");
    grab(window, "recovery_dialog_dark");

    ASSERT_TRUE(click(window, "recoveryStartButton"));
    // Waits for the end of the repair, not for success, so that a failed one is reported by the
    // next line with its error message instead of as a timeout.
    ASSERT_TRUE(spin_until([&] { return recovery()->_get_status() != "recovering"; }, 20000));
    ASSERT_EQ(recovery()->_get_status().toStdString(), "completed") << recovery()->_get_error_message().toStdString();
    QQuickItem* result = named(window, "recoveryResult");
    ASSERT_TRUE(spin_until([&] { return shown(result); }));
    EXPECT_TRUE(result->property("text").toString().contains(proposed));
    grab(window, "recovery_dialog_done_dark");
    EXPECT_FALSE(shown(named(window, "recoveryWarning"))) << "a whole repair has nothing to warn of";

    const fs::path output = proposed.toStdString();
    ASSERT_TRUE(fs::exists(output));
    // ffmpeg decodes the whole output and discards it; with -v error its error stream stays empty
    // unless something in the file could not be decoded.
    EXPECT_EQ(run_process({"ffmpeg", "-v", "error", "-i", output.string(), "-f", "null", "-"}).err, "");
    EXPECT_TRUE(fs::exists(damaged)) << "the damaged file is left as it was";

    // Opening the result hands it to the workspace and closes the dialog.
    ASSERT_TRUE(click(window, "recoveryOpenButton"));
    EXPECT_FALSE(named_object(window, "recoveryDialog")->property("visible").toBool());
    // Opening the media goes on after the dialog has closed, so the session is polled until it is
    // ready; on a timeout its error text is printed.
    ASSERT_TRUE(spin_until([&] { return workspace->media_session()->_get_mediaStatus() == "ready"; }, 20000))
        << workspace->media_session()->_get_mediaError().toStdString();
    // A project without a media path compares as an empty string, which differs from the proposal
    // and so fails the check.
    EXPECT_EQ(workspace->project_model()->media_path().value_or(""), proposed.toStdString());
}

// After one repair the dialog repairs again: another damaged file, and the same paths once it is
// closed and opened again, each into a file that decodes. A file of another kind is named as such.
TEST_F(SceneRecovery, RepairsAgainAfterARepairWithoutARestart) {
    ASSERT_NO_FATAL_FAILURE(load_damaged_clip());
    // One full repair through the button, with whatever paths the dialog holds at the time. The
    // ASSERTs leave only the lambda, hence the ASSERT_NO_FATAL_FAILURE around its calls; the trace
    // label tells which round failed.
    const auto repair = [&](const char* what) {
        SCOPED_TRACE(what);
        QQuickItem* start = named(window, "recoveryStartButton");
        ASSERT_TRUE(spin_until([&] { return start->isEnabled(); })) << "the repair can start";
        ASSERT_TRUE(click(window, "recoveryStartButton"));
        ASSERT_TRUE(spin_until([&] { return recovery()->_get_status() != "recovering"; }, 20000));
        ASSERT_EQ(recovery()->_get_status().toStdString(), "completed")
            << recovery()->_get_error_message().toStdString();
        // Read from the controller for each round, because the proposed output changes with the
        // damaged file.
        const QString output = recovery()->_get_output_path();
        ASSERT_TRUE(spin_until([&] { return shown(named(window, "recoveryResult")); }));
        EXPECT_TRUE(named(window, "recoveryResult")->property("text").toString().contains(output));
        EXPECT_EQ(run_process({"ffmpeg", "-v", "error", "-i", output.toStdString(), "-f", "null", "-"}).err, "");
    };
    type_into(window, named(window, "recoveryReferenceFieldInput"), QString::fromStdString(source.string()));
    ASSERT_NO_FATAL_FAILURE(repair("the first repair"));
    const QString first_output = recovery()->_get_output_path();

    // Another damaged file: its own output is proposed, and the first repair's file is kept.
    const fs::path second = dir / "second.mov";
    // The same damaged bytes under a new name, so a different output path can come from the name
    // alone and the reference still suits the file.
    fs::copy_file(damaged, second);
    type_into(window, named(window, "recoveryDamagedFieldInput"), QString::fromStdString(second.string()));
    EXPECT_EQ(recovery()->_get_corrupt_path().toStdString(), second.string());
    // Changing the damaged file must leave the reference alone; otherwise the next repair could
    // not start without typing it again.
    EXPECT_EQ(recovery()->_get_reference_path().toStdString(), source.string());
    EXPECT_NE(recovery()->_get_output_path(), first_output);
    EXPECT_FALSE(named(window, "recoveryOpenButton")->isVisible()) << "the first result is no longer offered";
    EXPECT_FALSE(shown(named(window, "recoveryResult"))) << "no success line of the first repair";
    ASSERT_NO_FATAL_FAILURE(repair("another damaged file"));
    EXPECT_TRUE(fs::exists(first_output.toStdString()));

    // Closed and opened again from the menu (no damaged file given) with the same paths.
    QObject* dialog = named_object(window, "recoveryDialog");
    QMetaObject::invokeMethod(dialog, "close");
    // Closing may take some time, so damagedPath is changed only once the dialog has gone.
    ASSERT_TRUE(spin_until([&] { return !dialog->property("visible").toBool(); }));
    // With an empty damagedPath the dialog has to keep the paths the controller still holds from
    // the last repair, which the check after reopening confirms.
    dialog->setProperty("damagedPath", QString());
    QMetaObject::invokeMethod(dialog, "open");
    ASSERT_TRUE(spin_until([&] { return dialog->property("visible").toBool(); }));
    EXPECT_EQ(recovery()->_get_corrupt_path().toStdString(), second.string());
    EXPECT_FALSE(shown(named(window, "recoveryResult"))) << "no success line of the last repair";
    ASSERT_NO_FATAL_FAILURE(repair("the dialog opened again"));
    // Starts with the previous result still on display, so a second run must also work without
    // closing the dialog or changing a path in between.
    ASSERT_NO_FATAL_FAILURE(repair("the same paths once more"));

    // A file of another kind is no recording to repair.
    const fs::path notes = dir / "notes.txt";
    // The tests below put the same single character into a.mp4 and can start a repair with it, so
    // it is the file's name that counts here, not its content.
    write_text(notes, "x");
    type_into(window, named(window, "recoveryDamagedFieldInput"), QString::fromStdString(notes.string()));
    EXPECT_TRUE(shown(named(window, "recoveryDamagedKind")));
    EXPECT_FALSE(named(window, "recoveryStartButton")->isEnabled());
    EXPECT_EQ(as_lines(text_layout_problems_at_common_sizes(window)), "");
    grab(window, "recovery_dialog_other_kind_light");
    // The reference typed at the beginning is still in place, so a proper damaged file is enough
    // to enable the button again.
    type_into(window, named(window, "recoveryDamagedFieldInput"), QString::fromStdString(damaged.string()));
    EXPECT_FALSE(shown(named(window, "recoveryDamagedKind")));
    EXPECT_TRUE(named(window, "recoveryStartButton")->isEnabled());
}

TEST_F(SceneRecovery, AnOutputPathThatIsAnInputIsRefusedInTheDialog) {
    ASSERT_NO_FATAL_FAILURE(load_damaged_clip());
    type_into(window, named(window, "recoveryReferenceFieldInput"), QString::fromStdString(source.string()));

    struct Case {
        const char* what;
        fs::path output;
    };
    // The repair reads both files, so writing over either one would destroy what it works from.
    for (const Case& c : {Case{"the damaged file", damaged}, Case{"the reference", source}}) {
        SCOPED_TRACE(c.what);
        type_into(window, named(window, "recoveryOutputFieldInput"), QString::fromStdString(c.output.string()));
        // The controller does take the refused path: the refusal shows as a message and a disabled
        // button, not as text thrown away.
        EXPECT_EQ(recovery()->_get_output_path().toStdString(), c.output.string());
        EXPECT_TRUE(shown(named(window, "recoveryOutputError")));
        EXPECT_FALSE(named(window, "recoveryStartButton")->isEnabled());
        // click() checks that the button is on screen, not that it is enabled, so the mouse event
        // is really sent. The status staying idle shows that the disabled button ignored it.
        click(window, "recoveryStartButton");
        EXPECT_EQ(recovery()->_get_status().toStdString(), "idle");
    }
    grab(window, "recovery_dialog_refused_light");

    // A new name clears the message.
    type_into(window, named(window, "recoveryOutputFieldInput"), QString::fromStdString((dir / "fixed.mp4").string()));
    EXPECT_FALSE(shown(named(window, "recoveryOutputError")));
    EXPECT_TRUE(named(window, "recoveryStartButton")->isEnabled());
    // Compared by size with a freshly cut copy of the source: the refused starts have neither
    // emptied nor replaced the damaged file.
    EXPECT_EQ(fs::file_size(damaged), fs::file_size(cut_before_moov(source)));
}

TEST_F(SceneRecovery, EveryFieldAndButtonIsReachedWithTheKeyboard) {
    ASSERT_NO_FATAL_FAILURE(load_damaged_clip());
    // This is where the tab order below begins. tab_order() notes where each press lands, so the
    // first field itself is not in the list.
    EXPECT_TRUE(named(window, "recoveryDamagedFieldInput")->hasActiveFocus()) << "the dialog opens on its first field";
    // Without a reference the repair cannot start: its button is skipped.
    EXPECT_EQ(
        tab_order(window, 6).join(" ").toStdString(),
        "recoveryDamagedFieldBrowse recoveryReferenceFieldInput recoveryReferenceFieldBrowse recoveryOutputFieldInput "
        "recoveryOutputFieldBrowse recoveryCloseButton");
    // Going back from the close button reaches the output field's browse button first, so the
    // disabled start button is skipped in this direction as well.
    EXPECT_EQ(tab_order(window, 2, true).join(" ").toStdString(), "recoveryOutputFieldBrowse recoveryOutputFieldInput");

    // Typing the reference and pressing Enter enables the repair, which Tab then reaches.
    type_into(window, named(window, "recoveryReferenceFieldInput"), QString::fromStdString(source.string()));
    // type_into() leaves the focus in the reference field, so four presses from there end on the
    // start button, which the space key then activates.
    EXPECT_EQ(tab_order(window, 4).join(" ").toStdString(),
              "recoveryReferenceFieldBrowse recoveryOutputFieldInput recoveryOutputFieldBrowse recoveryStartButton");
    key(window, Qt::Key_Space);
    ASSERT_TRUE(spin_until([&] { return recovery()->_get_status() == "completed"; }, 20000))
        << recovery()->_get_error_message().toStdString();
}

// A repair that stopped at data it could not read: the file is saved, and the dialog says what is
// missing beside where it went.
TEST_F(SceneRecovery, ARecoveryThatCouldNotReadEverythingSaysSoBesideTheSavedFile) {
    const std::string warning =
        "Only part of the recording could be repaired: the repaired file holds the 8 video "
        "frames and 17 audio frames found in the first 2 % of its data; the rest could not be "
        "read.";
    // Replaces the repair itself, so it has to be in place before make_workspace() builds the
    // workspace from the options. It reports success together with a warning, the case in which
    // the dialog must show the result and the warning but no error. It writes no file; the test is
    // about the dialog's texts.
    options.repair = [&](const QString&, const QString&, const QString& output, const ProgressReporter&,
                         const CancelChecker&) {
        media::RecoveryResult r;
        r.success = true;
        r.output_path = output.toStdString();
        r.video_frames = 8;
        r.audio_frames = 17;
        r.warning = warning;
        return r;
    };
    make_workspace();
    damaged = dir / "a.mp4";
    const fs::path reference = dir / "b.mp4";
    write_text(damaged, "x");
    write_text(reference, "y");
    ASSERT_TRUE(load(damaged));
    type_into(window, named(window, "recoveryReferenceFieldInput"), QString::fromStdString(reference.string()));
    ASSERT_TRUE(click(window, "recoveryStartButton"));
    QQuickItem* shown_warning = named(window, "recoveryWarning");
    ASSERT_TRUE(spin_until([&] { return shown(shown_warning); }));
    EXPECT_EQ(shown_warning->property("text").toString().toStdString(), warning);
    EXPECT_TRUE(shown(named(window, "recoveryResult")));
    EXPECT_FALSE(shown(named(window, "recoveryError")));
    EXPECT_EQ(as_lines(text_layout_problems_at_common_sizes(window)), "");
    grab(window, "recovery_dialog_partial_light");
}

TEST_F(SceneRecovery, ARunningRecoveryShowsProgressAndStopsOnCancel) {
    // The repair loops and sleeps while the test goes on handling events, so the two run on
    // different threads and share this flag; hence the atomic.
    std::atomic<bool> saw_cancel{false};
    options.repair = [&](const QString&, const QString&, const QString&, const ProgressReporter& progress,
                         const CancelChecker& is_cancelled) {
        // The reporter may be an empty function, and calling one would throw. The stage text and
        // the 40 percent are what the window is checked for below.
        if (progress) progress(QVariant::fromValue(media::RecoveryProgress{"Scanning video", 40}));
        while (!is_cancelled()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        saw_cancel = true;
        // An empty result is enough: after a cancel the test looks at the status and the buttons,
        // not at what the repair returned.
        return media::RecoveryResult{};
    };
    make_workspace();
    damaged = dir / "a.mp4";
    const fs::path reference = dir / "b.mp4";
    write_text(damaged, "x");
    write_text(reference, "y");
    ASSERT_TRUE(load(damaged));
    type_into(window, named(window, "recoveryReferenceFieldInput"), QString::fromStdString(reference.string()));
    ASSERT_TRUE(click(window, "recoveryStartButton"));

    QQuickItem* progress = named(window, "recoveryProgress");
    // The bar may be visible before the first report has arrived from the repair, so the wait also
    // asks for the percentage.
    ASSERT_TRUE(spin_until([&] { return shown(progress) && recovery()->_get_progress_percent() == 40; }));
    EXPECT_TRUE(visible_texts(window).contains("Scanning video"));
    EXPECT_FALSE(named(window, "recoveryReferenceFieldInput")->isEnabled()) << "paths are fixed while it runs";
    grab(window, "recovery_dialog_running_light");

    ASSERT_TRUE(click(window, "recoveryProgressCancel"));
    // Cancelling only asks the repair to stop. The test waits until the function has left its loop
    // and the controller no longer counts it as running, because the function refers to
    // saw_cancel, a local that is gone once the test returns.
    ASSERT_TRUE(spin_until([&] { return saw_cancel.load() && !recovery()->cancelled_recovery_running(); }));
    EXPECT_NE(recovery()->_get_status().toStdString(), "recovering");
    EXPECT_FALSE(shown(progress));
    EXPECT_TRUE(named(window, "recoveryStartButton")->isEnabled()) << "a cancelled repair can be started again";
}

}  // namespace
}  // namespace vlr::test::scene
