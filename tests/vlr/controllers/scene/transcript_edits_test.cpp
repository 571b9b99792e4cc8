// Edits made from the transcript page whose times lie between the frames of the video: a
// selection of a pause alone is cut in to whole frames as "Cut pauses" cuts it, Restore after
// Delete puts back every frame the cut took (and the export has them all), undoing a cut sentence
// that was kept shows it kept again, and the transcript view's settings change what the page
// shows and does.
#include <gtest/gtest.h>

#include <QQuickTextDocument>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>

#include "panel_scene.h"
#include "support/fixtures.h"
#include "support/qt_support.h"
#include "vlr/controllers/export_controller.h"
#include "vlr/controllers/export_form_controller.h"
#include "vlr/models/export/export_execution_model.h"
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

long long video_frames(const fs::path& file) {
    const auto r = run_process({"ffprobe", "-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                                "stream=nb_read_frames", "-of", "csv=p=0", file.string()});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    return r.out.empty() ? -1 : std::stoll(r.out);
}

// A 10 s clip at 25 fps (frames every 0.04 s) with two sentences whose words begin and end between
// frames: a long pause (4.04 s) inside the first, one of 0.8 s between them, short ones after.
class SceneTranscriptEdits : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        ASSERT_TRUE(open(panel_clip("10")));
        state().add_segment(0.122, 5.422, 0, models::STATUS_DONE, "The quick dog.",
                            words({{"The", 0.122, 0.402}, {"quick", 0.462, 0.782}, {"dog.", 4.822, 5.422}}));
        state().add_segment(6.222, 8.787, 0, models::STATUS_DONE, "Editing this sentence.",
                            words({{"Editing", 6.222, 6.762}, {"this", 6.812, 7.102}, {"sentence.", 8.187, 8.787}}));
        ASSERT_TRUE(load_panel("Transcribe.TranscribeWorkspace { anchors.fill: parent; workspace: ws }"));
        settle(window, 100);
        transcript = named(window, "transcriptText");
        ASSERT_TRUE(transcript);
        ASSERT_TRUE(spin_until([&] { return text().contains("sentence."); })) << text().toStdString();
    }
    models::TranscriptionStateModel& state() { return *workspace->transcript()->state_model(); }
    QString text() const {
        return transcript->property("textDocument").value<QQuickTextDocument*>()->textDocument()->toPlainText();
    }
    int position_of(const QString& word) const {
        const int at = text().indexOf(word);
        EXPECT_GE(at, 0) << word.toStdString();
        return at;
    }
    // The document positions of the pause marker that begins at `t0`.
    std::pair<int, int> pause_marker(double t0) const {
        for (const auto& r : workspace->transcript()->document_manager()->word_ranges())
            if (r.is_pause && std::abs(r.t0 - t0) < 1e-9) return {r.start, r.end};
        ADD_FAILURE() << "no pause from " << t0;
        return {0, 0};
    }
    void select(int start, int end) {
        transcript->forceActiveFocus();
        QMetaObject::invokeMethod(transcript, "select", Q_ARG(int, start), Q_ARG(int, end));
        settle(window, 200);
    }
    std::vector<std::pair<double, double>> cuts() const { return workspace->project_model()->get_cuts(); }
    std::string decision(int index) { return state().get_segments()[index]->value("decision", std::string()); }

    QQuickItem* transcript = nullptr;
};

constexpr double FRAME = 0.04;

TEST_F(SceneTranscriptEdits, APauseSelectedAloneIsCutInwardAsCutPausesCutsIt) {
    // "Cut pauses" first, for the span it cuts this pause over.
    ASSERT_TRUE(click(window, "cutPausesShort"));
    std::optional<std::pair<double, double>> by_command;
    for (const auto& cut : cuts())
        if (cut.first > 5.0 && cut.second < 7.0) by_command = cut;
    ASSERT_TRUE(by_command);
    EXPECT_NEAR(by_command->first, 5.44, 1e-9);
    EXPECT_NEAR(by_command->second, 6.20, 1e-9);
    ASSERT_TRUE(workspace->undo_manager()->undo());
    ASSERT_TRUE(cuts().empty());

    const auto [from, to] = pause_marker(5.422);
    select(from, to);
    key(window, Qt::Key_Delete);
    ASSERT_EQ(cuts().size(), 1u);
    EXPECT_EQ(cuts()[0], *by_command);
    // The words beside it lose no frame and show as not cut.
    settle(window, 100);
    EXPECT_EQ(decision(0), "pending");
    EXPECT_EQ(decision(1), "pending");

    // Restore on the same selection puts the pause back whole.
    select(from, to);
    ASSERT_TRUE(click(window, "transcriptSelectionRestore"));
    EXPECT_TRUE(cuts().empty());
}

TEST_F(SceneTranscriptEdits, RestoreAfterDeletePutsBackEveryFrameAndTheExportHasThemAll) {
    select(position_of("sentence."), position_of("sentence.") + 9);
    key(window, Qt::Key_Delete);
    ASSERT_EQ(cuts().size(), 1u);
    // Out to whole frames: from the frame holding 8.187 to the end of the frame holding 8.787.
    EXPECT_NEAR(cuts()[0].first, 8.16, 1e-9);
    EXPECT_NEAR(cuts()[0].second, 8.80, 1e-9);

    select(position_of("sentence."), position_of("sentence.") + 9);
    ASSERT_TRUE(click(window, "transcriptSelectionRestore"));
    EXPECT_TRUE(cuts().empty()) << cuts()[0].first << "-" << cuts()[0].second;
    EXPECT_EQ(workspace->undo_manager()->undo_label().rfind("Remove cut ", 0), 0u)
        << workspace->undo_manager()->undo_label();

    // Several words across a pause, cut and restored: the same.
    select(position_of("quick"), position_of("Editing") + 7);
    key(window, Qt::Key_Delete);
    ASSERT_EQ(cuts().size(), 1u);
    EXPECT_NEAR(cuts()[0].first, 0.44, 1e-9);
    EXPECT_NEAR(cuts()[0].second, 6.80, 1e-9);
    select(position_of("quick"), position_of("Editing") + 7);
    ASSERT_TRUE(click(window, "transcriptSelectionRestore"));
    EXPECT_TRUE(cuts().empty());

    auto* exports = workspace->export_controller();
    auto* form = qobject_cast<controllers::ExportFormController*>(workspace->export_form_controller());
    auto* run = qobject_cast<models::ExportExecutionModel*>(workspace->_get_exportExecutionModel());
    ASSERT_TRUE(form && run);
    const fs::path out = dir / "restored.mp4";
    form->set_output_path(QString::fromStdString(out.string()));
    ASSERT_TRUE(exports->begin_export());
    ASSERT_TRUE(spin_until([&] { return run->status_value() != "running" && run->status_value() != "idle"; }, 60000));
    EXPECT_EQ(run->status_value().toStdString(), "completed") << run->error_message();
    EXPECT_EQ(video_frames(out), 250);
}

TEST_F(SceneTranscriptEdits, UndoingACutOfAKeptSentenceShowsItKept) {
    select(position_of("this") + 1, position_of("this") + 1);
    ASSERT_TRUE(click(window, "segmentReject"));
    ASSERT_TRUE(spin_until([&] { return text_of(named(window, "segmentInfo")).endsWith("kept"); }));
    ASSERT_TRUE(click(window, "segmentCut"));
    ASSERT_EQ(cuts().size(), 1u);
    EXPECT_NEAR(cuts()[0].first, 6.20, 1e-9);
    EXPECT_NEAR(cuts()[0].second, 8.80, 1e-9);
    ASSERT_TRUE(spin_until([&] { return text_of(named(window, "segmentInfo")).endsWith("cut"); }));

    ASSERT_TRUE(workspace->undo_manager()->undo());
    EXPECT_TRUE(cuts().empty());
    EXPECT_EQ(decision(1), "rejected");
    ASSERT_TRUE(spin_until([&] { return text_of(named(window, "segmentInfo")).endsWith("kept"); }))
        << text_of(named(window, "segmentInfo")).toStdString();
    ASSERT_TRUE(workspace->undo_manager()->redo());
    EXPECT_EQ(decision(1), "accepted");
    ASSERT_EQ(cuts().size(), 1u);
}

TEST_F(SceneTranscriptEdits, AFullPathTypedIntoTheSubtitlesDialogIsWhereTheyGo) {
    const fs::path elsewhere = dir / "elsewhere";
    fs::create_directories(elsewhere);
    ASSERT_TRUE(click(window, "exportSubtitlesButton"));
    QQuickItem* name = wait_for(window, "fileNameTextField", 5000);
    settle(window, 300);  // as a user takes a moment before typing
    ASSERT_NE(name, nullptr);
    const fs::path target = elsewhere / "typed.srt";
    type_into(window, name, QString::fromStdString(target.string()));
    ASSERT_TRUE(spin_until([&] { return fs::exists(target); }, 5000));
    EXPECT_NE(read_text(target).find("sentence."), std::string::npos) << read_text(target);
    EXPECT_TRUE(text_of(named(window, "transcribeSubtitleResult")).contains(QString::fromStdString(target.string())));
}

// The contrast ratio of two colours (1 to 21), from their relative luminances.
double contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST_F(SceneTranscriptEdits, CutWordsAndPausesReadInBothThemes) {
    select(position_of("this"), position_of("sentence.") + 9);
    key(window, Qt::Key_Delete);
    ASSERT_EQ(cuts().size(), 1u);
    QTextDocument* document = transcript->property("textDocument").value<QQuickTextDocument*>()->textDocument();
    const auto format_at = [&](int position) {
        QTextCursor cursor(document);
        cursor.setPosition(position + 1);
        return cursor.charFormat();
    };
    const int pause = pause_marker(7.102).first;
    for (const char* mode : {"light", "dark"}) {
        SCOPED_TRACE(mode);
        theme->setMode(mode);
        settle(window, 100);
        const QColor background = named(window, "transcriptSurface")->property("color").value<QColor>();
        for (const int position : {position_of("sentence."), pause}) {
            ASSERT_TRUE(spin_until([&] {
                const auto f = format_at(position);
                return f.fontStrikeOut() && contrast(f.foreground().color(), background) >= 4.5;
            })) << position
                << ": " << format_at(position).foreground().color().name().toStdString() << " on "
                << background.name().toStdString();
        }
    }
    grab(window, "transcript_cut_words_dark");
}

// What the page says of an earlier save, search or file does not stay over later ones.
TEST_F(SceneTranscriptEdits, MessagesOfEarlierSavesSearchesAndFilesDoNotStay) {
    auto* subtitles = workspace->subtitles();
    const auto message = [&] { return text_of(named(window, "transcribeDownloadMessage")); };
    EXPECT_FALSE(subtitles->export_subtitles_to_path(QString::fromStdString((dir / "missing" / "a.srt").string())));
    settle(window);
    EXPECT_TRUE(message().startsWith("Error: ")) << message().toStdString();
    EXPECT_TRUE(subtitles->export_subtitles_to_path(QString::fromStdString((dir / "a.srt").string())));
    settle(window);
    EXPECT_FALSE(message().startsWith("Error: ")) << message().toStdString();

    QQuickItem* search = named(window, "transcriptSearchField");
    search->forceActiveFocus();
    type_text(window, "is");
    EXPECT_EQ(text_of(named(window, "transcriptSearchCount")).toStdString(), "1 of 1");
    EXPECT_FALSE(subtitles->export_subtitles_to_path(QString::fromStdString((dir / "missing" / "b.srt").string())));
    // Another file, without a transcript: no matches, and no error of the earlier file's.
    ASSERT_TRUE(open(panel_clip("4")));
    settle(window, 100);
    EXPECT_EQ(text_of(named(window, "transcriptSearchCount")).toStdString(), "No matches");
    EXPECT_FALSE(message().startsWith("Error: ")) << message().toStdString();
}

// The texts of the times shown beside the transcript.
QStringList timestamp_texts(QQuickWindow* window) {
    QStringList out;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (item->objectName() == "transcriptTimestamp" && shown(item)) out << text_of(item);
        for (QQuickItem* child : item->childItems()) walk(child);
    };
    walk(window->contentItem());
    return out;
}

TEST_F(SceneTranscriptEdits, TheTranscriptViewsSettingsChangeWhatThePageShowsAndDoes) {
    // Times beside the transcript: where a sentence begins after a long pause, on the line it marks.
    ASSERT_TRUE(settings->transcript_show_timestamps());
    ASSERT_TRUE(spin_until([&] { return timestamp_texts(window).size() == 1; }, 3000))
        << timestamp_texts(window).join(",").toStdString();
    EXPECT_EQ(timestamp_texts(window).join(",").toStdString(), "0:04");
    QQuickItem* stamp = named(window, "transcriptTimestamp");
    QRectF line;
    QMetaObject::invokeMethod(transcript, "positionToRectangle", Q_RETURN_ARG(QRectF, line),
                              Q_ARG(int, position_of("dog.")));
    EXPECT_NEAR(scene_rect(stamp).center().y(), transcript->mapRectToScene(line).center().y(), 3.0)
        << "beside the line it marks";
    EXPECT_LT(scene_rect(stamp).right(), scene_rect(transcript).left());
    const double with_times = transcript->x();
    grab(window, "transcript_timestamps_light");
    settings->set_transcript_show_timestamps(false);
    settle(window);
    EXPECT_TRUE(timestamp_texts(window).isEmpty());
    EXPECT_LT(transcript->x(), with_times) << "the margin of the times goes with them";
    settings->set_transcript_show_timestamps(true);
    ASSERT_TRUE(spin_until([&] { return timestamp_texts(window).size() == 1; }));

    // The timeline's selection follows the transcript's, unless turned off.
    select(position_of("The"), position_of("quick") + 5);
    ASSERT_TRUE(spin_until([&] { return workspace->project_model()->get_selection().has_value(); }));
    EXPECT_NEAR(workspace->project_model()->get_selection()->first, 0.122, 0.041);
    workspace->cuts()->clearSelection();
    settings->set_transcript_sync_timeline(false);
    select(position_of("Editing"), position_of("this") + 4);
    settle(window, 300);
    EXPECT_FALSE(workspace->project_model()->get_selection().has_value());

    // A selection over a pause takes it in; without that setting the pause stays.
    select(position_of("quick"), position_of("dog.") + 4);
    key(window, Qt::Key_Delete);
    ASSERT_EQ(cuts().size(), 1u);
    EXPECT_NEAR(cuts()[0].first, 0.44, 1e-9);
    EXPECT_NEAR(cuts()[0].second, 5.44, 1e-9);
    ASSERT_TRUE(workspace->undo_manager()->undo());
    settings->set_transcript_select_pauses(false);
    settle(window);
    select(position_of("quick"), position_of("dog.") + 4);
    key(window, Qt::Key_Delete);
    ASSERT_EQ(cuts().size(), 2u);
    EXPECT_NEAR(cuts()[0].second, 0.80, 1e-9);
    EXPECT_NEAR(cuts()[1].first, 4.80, 1e-9);
    EXPECT_EQ(workspace->undo_manager()->undo_label().rfind("Add cut ", 0), 0u);
    // And Restore puts both back, in one step.
    const int steps = workspace->undo_manager()->count();
    select(position_of("quick"), position_of("dog.") + 4);
    ASSERT_TRUE(click(window, "transcriptSelectionRestore"));
    EXPECT_TRUE(cuts().empty());
    EXPECT_EQ(workspace->undo_manager()->count(), steps + 1);
}

// The language of recognition: the page starts from the default one, lists the recent ones first,
// and a choice becomes the default and the first of the recent ones.
using SceneRecognitionLanguage = PanelTest;

TEST_F(SceneRecognitionLanguage, ThePageStartsFromTheDefaultAndListsTheRecentFirst) {
    settings->set_default_transcription_language("de");
    settings->add_recent_transcription_language("fr");
    settings->add_recent_transcription_language("de");
    ASSERT_TRUE(open(panel_clip("4")));
    ASSERT_TRUE(load_panel("Transcribe.TranscribeWorkspace { anchors.fill: parent; workspace: ws }"));
    settle(window, 100);
    auto* controller = workspace->transcription();
    EXPECT_EQ(controller->language().toStdString(), "de");
    QQuickItem* languages = named(window, "languageDropdown");
    EXPECT_EQ(languages->property("currentValue").toString().toStdString(), "de");
    const QVariantList entries = languages->property("model").toList();
    ASSERT_GE(entries.size(), 4);
    const auto code = [&](int i) { return entries[i].toMap()["code"].toString().toStdString(); };
    EXPECT_EQ(code(0), "auto");
    EXPECT_EQ(code(1), "de");
    EXPECT_EQ(code(2), "fr");
    EXPECT_EQ(code(3), "en") << "then the others in their order";

    // A choice from the list: the default and the first recent one from then on.
    languages->forceActiveFocus();
    key(window, Qt::Key_Down);  // French
    EXPECT_EQ(controller->language().toStdString(), "fr");
    EXPECT_EQ(settings->default_transcription_language().toStdString(), "fr");
    EXPECT_EQ(settings->recent_transcription_languages().value(0).toString().toStdString(), "fr");
    settle(window);
    EXPECT_EQ(languages->property("currentValue").toString().toStdString(), "fr");
    // Detection chosen: no default language.
    languages->forceActiveFocus();
    key(window, Qt::Key_Home);
    EXPECT_EQ(controller->language().toStdString(), "auto");
    EXPECT_TRUE(settings->default_transcription_language().isEmpty());
}

}  // namespace
}  // namespace vlr::test::scene
