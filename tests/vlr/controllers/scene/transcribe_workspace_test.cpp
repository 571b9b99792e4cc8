// The transcribe workspace in a window over the workspace's transcription controller and project, with a
// transcript built directly in the controller's state (no recogniser run): the words are drawn,
// selected words are cut with Delete and struck through, undo takes the strike away, a click on a
// word moves the playhead, search highlights its matches, long pauses are cut, and a sentence is
// cut, kept and cleared.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QGuiApplication>
#include <QQuickTextDocument>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

#include "panel_scene.h"
#include "support/fixtures.h"
#include "support/qt_support.h"
#include "vlr/models/transcription/transcript_document_manager.h"
#include "vlr/models/transcription/transcription_state_model.h"

namespace vlr::test::scene {
namespace {

namespace fs = std::filesystem;

Json words(const std::vector<std::tuple<std::string, double, double>>& list) {
    Json out = Json::array();
    for (const auto& [word, start, end] : list) out.push_back({{"word", word}, {"start", start}, {"end", end}});
    return out;
}

class SceneTranscribe : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        ASSERT_TRUE(open(panel_clip("10")));
        // Two sentences with a pause of 4.52 s between them; every time on the 25 fps frame grid,
        // which cuts and selections keep to.
        state().add_segment(0.52, 2.0, 0, models::STATUS_DONE, "Ask not now.",
                            words({{"Ask", 0.52, 0.92}, {"not", 1.0, 1.4}, {"now.", 1.52, 2.0}}));
        ASSERT_TRUE(load_panel("Transcribe.TranscribeWorkspace { anchors.fill: parent; workspace: ws }"));
        // The second sentence arrives while the view is open, as a running transcription delivers it.
        state().add_segment(6.52, 8.0, 0, models::STATUS_DONE, "Now we go.",
                            words({{"Now", 6.52, 6.92}, {"we", 7.0, 7.32}, {"go.", 7.4, 8.0}}));
        settle(window, 100);
        transcript = named(window, "transcriptText");
        ASSERT_TRUE(transcript);
    }
    models::TranscriptionStateModel& state() { return *workspace->transcript()->state_model(); }
    QTextDocument* document() const {
        return transcript->property("textDocument").value<QQuickTextDocument*>()->textDocument();
    }
    QString text() const { return document()->toPlainText(); }
    // The document position of the n-th occurrence of a word.
    int position_of(const QString& word, int occurrence = 0) const {
        int at = -1;
        for (int i = 0; i <= occurrence; ++i) at = text().indexOf(word, at + 1);
        EXPECT_GE(at, 0) << word.toStdString();
        return at;
    }
    QTextCharFormat format_at(int position) const {
        QTextCursor cursor(document());
        cursor.setPosition(position + 1);
        return cursor.charFormat();
    }
    bool struck(const QString& word, int occurrence = 0) const {
        return format_at(position_of(word, occurrence)).fontStrikeOut();
    }
    void select(int start, int end) {
        transcript->forceActiveFocus();
        QMetaObject::invokeMethod(transcript, "select", Q_ARG(int, start), Q_ARG(int, end));
        settle(window);
    }
    void click_word(const QString& word, int occurrence = 0) {
        QRectF rect;
        QMetaObject::invokeMethod(transcript, "positionToRectangle", Q_RETURN_ARG(QRectF, rect),
                                  Q_ARG(int, position_of(word, occurrence) + 1));
        const QPointF at = transcript->mapToScene(rect.center());
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at.toPoint());
        settle(window);
    }
    std::vector<std::pair<double, double>> cuts() const { return workspace->project_model()->get_cuts(); }

    QQuickItem* transcript = nullptr;
};

TEST_F(SceneTranscribe, SelectedWordsAreCutWithDeleteAndStruckThrough) {
    EXPECT_TRUE(text().contains("Ask")) << text().toStdString();
    EXPECT_TRUE(text().contains("go.")) << text().toStdString();
    EXPECT_EQ(as_lines(text_layout_problems_at_common_sizes(window)), "");
    grab(window, "transcribe_light");

    // Delete without a selection cuts nothing.
    select(position_of("not"), position_of("not"));
    key(window, Qt::Key_Delete);
    EXPECT_TRUE(cuts().empty());

    select(position_of("not"), position_of("not") + 3);
    key(window, Qt::Key_Delete);
    ASSERT_EQ(cuts().size(), 1u);
    EXPECT_DOUBLE_EQ(cuts()[0].first, 1.0);
    EXPECT_DOUBLE_EQ(cuts()[0].second, 1.4);
    ASSERT_TRUE(spin_until([&] { return struck("not"); }));
    EXPECT_FALSE(struck("Ask"));
    EXPECT_FALSE(struck("now."));
    theme->setMode("dark");
    grab(window, "transcribe_cut_dark");

    // Backspace cuts a selection of several words as one range.
    select(position_of("Now"), position_of("go.") + 3);
    key(window, Qt::Key_Backspace);
    ASSERT_EQ(cuts().size(), 2u);
    EXPECT_DOUBLE_EQ(cuts()[1].first, 6.52);
    EXPECT_DOUBLE_EQ(cuts()[1].second, 8.0);
    ASSERT_TRUE(spin_until([&] { return struck("we") && struck("go."); }));

    workspace->undo_manager()->undo();
    workspace->undo_manager()->undo();
    EXPECT_TRUE(cuts().empty());
    ASSERT_TRUE(spin_until([&] { return !struck("not") && !struck("we"); }));
}

TEST_F(SceneTranscribe, WordsAreCutWithTheKeyboardAlone) {
    QQuickItem* search = named(window, "transcriptSearchField");
    search->forceActiveFocus();
    EXPECT_EQ(tab_order(window, 2).join(" ").toStdString(), "transcriptPopupToggle transcriptText");
    transcript->setProperty("cursorPosition", position_of("not"));
    for (int i = 0; i < 3; ++i) key(window, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(transcript->property("selectedText").toString().toStdString(), "not");
    key(window, Qt::Key_Delete);
    ASSERT_EQ(cuts().size(), 1u);
    EXPECT_DOUBLE_EQ(cuts()[0].first, 1.0);
    EXPECT_DOUBLE_EQ(cuts()[0].second, 1.4);
    // The sentence buttons come next; Ctrl+F goes back to the search.
    EXPECT_EQ(tab_order(window, 1).join(" ").toStdString(), "segmentCut");
    transcript->forceActiveFocus();
    key(window, Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(search->hasActiveFocus());
}

TEST_F(SceneTranscribe, TheButtonsAtTheSelectionCutAndRestoreAndCanBeTurnedOff) {
    QQuickItem* buttons = named(window, "transcriptSelectionButtons");
    EXPECT_FALSE(shown(buttons));
    select(position_of("not"), position_of("not") + 3);
    ASSERT_TRUE(shown(buttons));
    grab(window, "transcribe_selection_light");
    ASSERT_TRUE(click(window, "transcriptSelectionCut"));
    ASSERT_EQ(cuts().size(), 1u);
    EXPECT_DOUBLE_EQ(cuts()[0].first, 1.0);
    EXPECT_FALSE(shown(buttons)) << "the cut words are no longer selected";

    select(position_of("Ask"), position_of("now.") + 4);
    ASSERT_TRUE(click(window, "transcriptSelectionRestore"));
    EXPECT_TRUE(cuts().empty());

    ASSERT_TRUE(click(window, "transcriptPopupToggle"));
    EXPECT_FALSE(settings->transcript_show_popup());
    select(position_of("we"), position_of("we") + 2);
    EXPECT_FALSE(shown(buttons));
}

TEST_F(SceneTranscribe, AClickOnAWordMovesThePlayheadThere) {
    click_word("now.");
    EXPECT_DOUBLE_EQ(workspace->transport()->_get_playbackPosition(), 1.52);
    click_word("we");
    EXPECT_DOUBLE_EQ(workspace->transport()->_get_playbackPosition(), 7.0);
    // Dragging over words selects them and sets the timeline's selection, without a seek.
    select(position_of("Ask"), position_of("not") + 3);
    ASSERT_TRUE(spin_until([&] { return workspace->project_model()->get_selection().has_value(); }));
    EXPECT_DOUBLE_EQ(workspace->project_model()->get_selection()->first, 0.52);
    EXPECT_DOUBLE_EQ(workspace->project_model()->get_selection()->second, 1.4);
    EXPECT_DOUBLE_EQ(workspace->transport()->_get_playbackPosition(), 7.0);
}

TEST_F(SceneTranscribe, SearchHighlightsEveryMatchAndStepsThroughThem) {
    QQuickItem* search = named(window, "transcriptSearchField");
    search->forceActiveFocus();
    type_text(window, "now");
    EXPECT_EQ(text_of(named(window, "transcriptSearchCount")).toStdString(), "1 of 2");
    auto highlighted = [&](int occurrence) {
        return format_at(position_of(occurrence == 0 ? "now." : "Now")).background().style() != Qt::NoBrush;
    };
    ASSERT_TRUE(spin_until([&] { return highlighted(0) && highlighted(1); }));
    EXPECT_FALSE(format_at(position_of("Ask")).background().style() != Qt::NoBrush);
    grab(window, "transcribe_search_light");
    ASSERT_TRUE(click(window, "transcriptSearchNext"));
    EXPECT_EQ(text_of(named(window, "transcriptSearchCount")).toStdString(), "2 of 2");
    ASSERT_TRUE(click(window, "transcriptSearchNext"));
    EXPECT_EQ(text_of(named(window, "transcriptSearchCount")).toStdString(), "1 of 2");
    // Enter in the field steps on, Shift+Enter back.
    search->forceActiveFocus();
    key(window, Qt::Key_Return);
    EXPECT_EQ(text_of(named(window, "transcriptSearchCount")).toStdString(), "2 of 2");
    key(window, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(text_of(named(window, "transcriptSearchCount")).toStdString(), "1 of 2");

    type_into(window, search, "nothing like it");
    EXPECT_EQ(text_of(named(window, "transcriptSearchCount")).toStdString(), "No matches");
    ASSERT_TRUE(spin_until([&] { return !highlighted(0) && !highlighted(1); }));
}

TEST_F(SceneTranscribe, LongPausesAreCutAndASentenceIsCutKeptAndCleared) {
    ASSERT_TRUE(click(window, "cutPausesLong"));
    ASSERT_EQ(cuts().size(), 1u);
    EXPECT_LE(cuts()[0].first, 2.0 + 1e-9);
    EXPECT_GE(cuts()[0].second, 6.52 - 1e-9);
    EXPECT_NE(workspace->undo_manager()->undo_label().find("long"), std::string::npos)
        << workspace->undo_manager()->undo_label();
    workspace->undo_manager()->undo();
    EXPECT_TRUE(cuts().empty());

    // The sentence under the cursor.
    select(position_of("not") + 1, position_of("not") + 1);
    EXPECT_TRUE(text_of(named(window, "segmentInfo")).contains("undecided"))
        << text_of(named(window, "segmentInfo")).toStdString();
    ASSERT_TRUE(click(window, "segmentCut"));
    ASSERT_EQ(cuts().size(), 1u);
    EXPECT_DOUBLE_EQ(cuts()[0].first, 0.52);
    EXPECT_DOUBLE_EQ(cuts()[0].second, 2.0);
    ASSERT_TRUE(spin_until([&] { return text_of(named(window, "segmentInfo")).endsWith("cut"); }))
        << text_of(named(window, "segmentInfo")).toStdString();
    ASSERT_TRUE(spin_until([&] { return struck("Ask") && struck("now."); }));
    grab(window, "transcribe_sentence_cut_light");

    ASSERT_TRUE(click(window, "segmentReject"));
    EXPECT_TRUE(cuts().empty()) << "keeping the sentence takes its cut away";
    ASSERT_TRUE(spin_until([&] { return text_of(named(window, "segmentInfo")).endsWith("kept"); }))
        << text_of(named(window, "segmentInfo")).toStdString();
    ASSERT_TRUE(click(window, "segmentClear"));
    ASSERT_TRUE(spin_until([&] { return text_of(named(window, "segmentInfo")).endsWith("undecided"); }));

    // Each decision is one undo step: undoing brings back "kept", then the cut.
    EXPECT_EQ(workspace->undo_manager()->undo_label().rfind("Clear decision ", 0), 0u)
        << workspace->undo_manager()->undo_label();
    ASSERT_TRUE(workspace->undo_manager()->undo());
    ASSERT_TRUE(spin_until([&] { return text_of(named(window, "segmentInfo")).endsWith("kept"); }))
        << text_of(named(window, "segmentInfo")).toStdString();
    EXPECT_TRUE(cuts().empty());
    ASSERT_TRUE(workspace->undo_manager()->undo());
    ASSERT_EQ(cuts().size(), 1u);
    ASSERT_TRUE(spin_until([&] { return text_of(named(window, "segmentInfo")).endsWith("cut"); }))
        << text_of(named(window, "segmentInfo")).toStdString();
}

TEST_F(SceneTranscribe, TheRecognitionSettingsReachTheController) {
    auto* controller = workspace->transcription();
    QQuickItem* models = named(window, "transcribeModelCombo");
    const QString before = controller->modelSize();
    models->forceActiveFocus();
    key(window, Qt::Key_Down);
    EXPECT_NE(controller->modelSize(), before);
    EXPECT_EQ(models->property("currentValue").toString(), controller->modelSize());
    // No model files in the scratch folder: the download is offered.
    EXPECT_TRUE(controller->needsDownload());
    EXPECT_TRUE(shown(named(window, "downloadModelButton")));
    EXPECT_TRUE(text_of(named(window, "transcribeDownloadMessage")).startsWith("Model needs to be downloaded. Size: "));

    QQuickItem* languages = named(window, "languageDropdown");
    languages->forceActiveFocus();
    key(window, Qt::Key_Down);  // English
    EXPECT_EQ(controller->language().toStdString(), "en");

    ASSERT_TRUE(click(window, "transcribeSpeakerTurns"));
    EXPECT_TRUE(settings->transcription_use_tinydiarize());
    ASSERT_TRUE(click(window, "transcribeBackendCloud"));
    EXPECT_EQ(workspace->cloud_transcription()->transcriptionBackend().toStdString(), "cloud");
    EXPECT_TRUE(shown(named(window, "transcribeCloudProvider")));
    EXPECT_FALSE(shown(named(window, "transcribeModelCombo")));
    theme->setMode("dark");
    EXPECT_EQ(as_lines(text_layout_problems_at_common_sizes(window)), "");
    grab(window, "transcribe_cloud_dark");
    ASSERT_TRUE(click(window, "englishEngineButton"));
    EXPECT_EQ(workspace->cloud_transcription()->transcriptionBackend().toStdString(), "local");

    ASSERT_TRUE(click(window, "transcribeEmbedSubtitles"));
    EXPECT_TRUE(workspace->subtitles()->embedSubtitles());
}

// Receives the URLs the page asks the desktop to open.
class UrlSink : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened.push_back(url); }
};

// Without a network: the page shows the models folder and the files it needs, opens the folder, and
// uses a model file put there by hand at once, without a restart.
using SceneTranscribeOffline = PanelTest;

TEST_F(SceneTranscribeOffline, TheModelsFolderIsShownOpenedAndAModelPutThereIsUsed) {
    const auto tiny = shared_file("models/for-tests-ggml-tiny.bin");
    const auto silero = shared_file("models/ggml-silero-v6.2.0.bin");
    if (tiny.empty() || silero.empty()) GTEST_SKIP() << "shared test models missing";
    ASSERT_TRUE(open(panel_clip("10")));
    ASSERT_TRUE(load_panel("Transcribe.TranscribeWorkspace { anchors.fill: parent; workspace: ws }"));
    auto* controller = workspace->transcription();
    controller->set_model_size("tiny");
    settle(window);
    const fs::path folder = controller->models_root_path();
    EXPECT_EQ(text_of(named(window, "transcribeModelsFolder")).toStdString(), folder.string());
    EXPECT_TRUE(text_of(named(window, "transcribeModelFiles")).contains("ggml-tiny.bin"));
    EXPECT_TRUE(text_of(named(window, "transcribeModelFiles")).contains("ggml-silero-v6.2.0.bin"));
    EXPECT_TRUE(shown(named(window, "downloadModelButton")));
    // The progress of a run has no stop control of its own: the run button is the one.
    EXPECT_FALSE(shown(named(window, "transcribeProgressCancel")));

    UrlSink sink;
    QDesktopServices::setUrlHandler("file", &sink, "open");
    ASSERT_TRUE(click(window, "openModelsFolderButton"));
    QDesktopServices::unsetUrlHandler("file");
    ASSERT_EQ(sink.opened.size(), 1);
    EXPECT_EQ(sink.opened[0], QUrl::fromLocalFile(QString::fromStdString(folder.string())));

    // A file there that is no model: its error is said and no run can start with it.
    EXPECT_TRUE(shown(named(window, "startTranscriptionButton")) &&
                named(window, "startTranscriptionButton")->isEnabled());
    write_text(folder / "ggml-tiny.bin", std::string(4096, 'x'));
    EXPECT_TRUE(spin_until([&] {
        settle(window, 20);
        return !named(window, "startTranscriptionButton")->isEnabled();
    }));
    EXPECT_TRUE(controller->modelFileDamaged());
    EXPECT_TRUE(text_of(named(window, "transcribeDownloadMessage")).startsWith("Error: "))
        << text_of(named(window, "transcribeDownloadMessage")).toStdString();
    fs::remove(folder / "ggml-tiny.bin");

    // The files put into the folder by hand: the page stops offering the download by itself.
    fs::copy_file(tiny, folder / "ggml-tiny.bin");
    fs::copy_file(silero, folder / "ggml-silero-v6.2.0.bin");
    EXPECT_TRUE(spin_until([&] {
        settle(window, 20);
        return !shown(named(window, "downloadModelButton"));
    }));
    EXPECT_FALSE(controller->needsDownload());
    EXPECT_FALSE(controller->vadModelMissing());
    EXPECT_TRUE(named(window, "startTranscriptionButton")->isEnabled());

    // And a run uses them: no download is tried, the model loads, the run ends without an error.
    controller->start_transcription();
    EXPECT_TRUE(spin_until([&] { return !controller->busy(); }, 120000));
    EXPECT_EQ(controller->status().toStdString(), "ready")
        << text_of(named(window, "transcribeDownloadMessage")).toStdString();
    // The model loads beside the detection; with no speech in the tone the run may end first.
    EXPECT_TRUE(spin_until([&] { return controller->transcription_model()->model_ready_flag(); }, 60000));
    EXPECT_EQ(controller->status().toStdString(), "ready");
}

// The program's page loader hands the workspace to the page only after making it: the transcript
// is drawn into the page's text all the same.
using SceneTranscribeLoadedFirst = PanelTest;

TEST_F(SceneTranscribeLoadedFirst, DrawsTheTranscriptOfAWorkspaceGivenAfterwards) {
    ASSERT_TRUE(open(panel_clip("10")));
    workspace->transcript()->state_model()->add_segment(
        0.52, 2.0, 0, models::STATUS_DONE, "Ask not now.",
        words({{"Ask", 0.52, 0.92}, {"not", 1.0, 1.4}, {"now.", 1.52, 2.0}}));
    ASSERT_TRUE(load_panel("Transcribe.TranscribeWorkspace { anchors.fill: parent }"));
    QObject* page = named_object(window, "transcribeWorkspace");
    ASSERT_TRUE(page);
    page->setProperty("workspace", QVariant::fromValue<QObject*>(workspace.get()));
    QQuickItem* transcript = named(window, "transcriptText");
    ASSERT_TRUE(transcript);
    const auto text = [&] {
        return transcript->property("textDocument").value<QQuickTextDocument*>()->textDocument()->toPlainText();
    };
    EXPECT_TRUE(spin_until([&] { return text().contains("Ask not"); })) << text().toStdString();
}

}  // namespace
}  // namespace vlr::test::scene

#include "transcribe_workspace_test.moc"
