// The panels over the real workspace controller, as the scene hands it to them: the export dialog
// exports the edit through the workspace's own export start; the transcript cuts through the
// workspace's cut command and its undo; the repair dialog refuses to write over its input.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQuickTextDocument>
#include <QTextCursor>
#include <QTextDocument>

#include "panel_scene.h"
#include "support/fixtures.h"
#include "support/qt_support.h"
#include "vlr/controllers/app_workspace_controller.h"
#include "vlr/controllers/recovery_controller.h"
#include "vlr/controllers/transcription_controller.h"
#include "vlr/models/transcription/segment_record.h"
#include "vlr/models/transcription/transcription_state_model.h"

namespace vlr::test::scene {
namespace {

namespace fs = std::filesystem;

// Fixture for panels that get the workspace as `ws`. media stays empty until open_copy() has run,
// so a test that needs an open clip calls that first; the recovery test does without one.
class ScenePanelsOverTheWorkspace : public PanelTest {
protected:
    // Works on a copy in the test's own directory, because the export dialog proposes its output
    // beside the opened file. The function returns void since ASSERT_TRUE can only leave a void
    // function.
    void open_copy() {
        media = dir / "clip.mp4";
        fs::copy_file(panel_clip("4"), media);
        ASSERT_TRUE(open(media));
    }
    bool load(const QString& body) { return load_panel(body); }
    // Entries are maps with start and end in seconds, read afresh from the workspace at each call.
    QVariantList cuts() const { return workspace->cuts()->_get_cuts(); }

    fs::path media;
};

TEST_F(ScenePanelsOverTheWorkspace, TheExportDialogExportsTheEditThroughTheWorkspace) {
    open_copy();
    // The cut takes out 1.48 - 0.52 = 0.96 s. The 76 frames counted at the end fit a clip of 100
    // frames at 25 a second: 0.96 * 25 = 24 frames go, 76 stay.
    workspace->cuts()->cutRange(0.52, 1.48);
    ASSERT_TRUE(load("Export.ExportDialog { workspace: ws; Component.onCompleted: open() }"));
    const fs::path expected = dir / "clip_edited.mp4";
    EXPECT_EQ(named(window, "exportOutputPathField")->property("text").toString().toStdString(), expected.string());
    EXPECT_EQ(as_lines(text_layout_problems(window)), "");
    ASSERT_TRUE(click(window, "startExportButton"));
    QObject* execution = child("exportExecutionModel");
    // The status alone would not do: it may not have turned to running yet when the wait begins.
    // The visible result line tells a finished export from one that has not begun.
    ASSERT_TRUE(spin_until(
        [&] {
            return execution->property("statusValue").toString() != "running" && shown(named(window, "exportResult"));
        },
        60000));
    EXPECT_EQ(execution->property("statusValue").toString().toStdString(), "completed");
    EXPECT_EQ(named(window, "exportResult")->property("text").toString().toStdString(),
              "Exported to " + expected.string());
    // ffprobe decodes the video stream to count its frames; csv=p=0 drops the section name, so the
    // output is the bare number and a newline.
    const auto frames = run_process({"ffprobe", "-v", "error", "-count_frames", "-select_streams", "v:0",
                                     "-show_entries", "stream=nb_read_frames", "-of", "csv=p=0", expected.string()});
    EXPECT_EQ(frames.out, "76\n");
    EXPECT_EQ(run_process({"ffmpeg", "-v", "error", "-i", expected.string(), "-f", "null", "-"}).err, "");
}

TEST_F(ScenePanelsOverTheWorkspace, TheTranscriptCutsThroughTheWorkspaceAndItsUndo) {
    open_copy();
    auto* transcription = qobject_cast<controllers::TranscriptController*>(child("transcriptController"));
    ASSERT_TRUE(transcription);
    // The cut expected below has the times of "not", 1.0 to 1.4, and not those of the whole
    // segment.
    Json words = Json::array({{{"word", "Ask"}, {"start", 0.52}, {"end", 0.92}},
                              {{"word", "not"}, {"start", 1.0}, {"end", 1.4}},
                              {{"word", "now."}, {"start", 1.52}, {"end", 2.0}}});
    transcription->state_model()->add_segment(0.52, 2.0, 0, models::STATUS_DONE, "Ask not now.", words);
    ASSERT_TRUE(load("Transcribe.TranscribeWorkspace { anchors.fill: parent; workspace: ws }"));
    QQuickItem* transcript = named(window, "transcriptText");
    QTextDocument* document = transcript->property("textDocument").value<QQuickTextDocument*>()->textDocument();
    ASSERT_TRUE(spin_until([&] { return document->toPlainText().contains("not"); }));
    const int at = document->toPlainText().indexOf("not");
    auto struck = [&] {
        // charFormat() gives the format of the character before the cursor, so position at + 1
        // reads the "n" of "not".
        QTextCursor cursor(document);
        cursor.setPosition(at + 1);
        return cursor.charFormat().fontStrikeOut();
    };

    // Key presses go to the item with focus, so the text needs it before Delete is sent; the
    // selection covers the three characters of "not".
    transcript->forceActiveFocus();
    QMetaObject::invokeMethod(transcript, "select", Q_ARG(int, at), Q_ARG(int, at + 3));
    key(window, Qt::Key_Delete);
    ASSERT_EQ(cuts().size(), 1);
    EXPECT_DOUBLE_EQ(cuts()[0].toMap()["start"].toDouble(), 1.0);
    EXPECT_DOUBLE_EQ(cuts()[0].toMap()["end"].toDouble(), 1.4);
    ASSERT_TRUE(spin_until(struck));
    // One undo step, labelled as the workspace labels a cut.
    EXPECT_EQ(workspace->cuts()->_get_undoLabel().toStdString(), "Add cut 1.00-1.40");

    workspace->cuts()->undo();
    EXPECT_TRUE(cuts().isEmpty());
    ASSERT_TRUE(spin_until([&] { return !struck(); }));
    grab(window, "workspace_transcribe_light");
}

TEST_F(ScenePanelsOverTheWorkspace, TheRecoveryDialogRefusesToWriteOverItsInput) {
    const fs::path damaged = dir / "broken.mp4";
    fs::copy_file(cut_before_moov(panel_clip("4")), damaged);
    ASSERT_TRUE(load(
        QStringLiteral("Recovery.RecoveryDialog { workspace: ws; damagedPath: \"%1\"; Component.onCompleted: open() }")
            .arg(QString::fromStdString(damaged.string()))));
    auto* recovery = qobject_cast<controllers::RecoveryController*>(child("recoveryController"));
    ASSERT_TRUE(recovery);
    EXPECT_EQ(recovery->_get_corrupt_path().toStdString(), damaged.string());
    // With a usable reference in place, the output path is what is left to keep the start button
    // disabled.
    type_into(window, named(window, "recoveryReferenceFieldInput"), QString::fromStdString(panel_clip("4").string()));
    type_into(window, named(window, "recoveryOutputFieldInput"), QString::fromStdString(damaged.string()));
    EXPECT_TRUE(shown(named(window, "recoveryOutputError")));
    EXPECT_FALSE(named(window, "recoveryStartButton")->isEnabled());
    // Called directly, past the disabled button, so that the controller's own check has to answer.
    EXPECT_FALSE(recovery->start_recovery()) << "the controller refuses it as well";
}

}  // namespace
}  // namespace vlr::test::scene
