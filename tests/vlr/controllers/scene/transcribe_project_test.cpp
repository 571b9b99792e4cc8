// The transcript page as a user meets it across media loads: a transcript made by a (scripted)
// recognition run and saved through the program's project save, another file opened, the project's
// transcript back, a new run: each time the words are on the page. Then a sentence, a word
// selection and every pause are cut through the page's own controls, and the timeline's cuts and
// the undo history follow.
#include <gtest/gtest.h>

#include <QQuickTextDocument>
#include <QTest>
#include <QTextDocument>

#include <functional>
#include <mutex>
#include <optional>

#include "panel_scene.h"
#include "scripted_speech.h"
#include "support/fixtures.h"
#include "support/model_files.h"
#include "support/qt_support.h"
#include "vlr/models/analysis/vad_model.h"
#include "vlr/models/transcription/cloud_service_fixture.h"
#include "vlr/models/transcription/scripted_whisper.h"
#include "vlr/models/transcription/transcript_document_manager.h"
#include "vlr/models/transcription/transcription_model.h"
#include "vlr/models/transcription/transcription_state_model.h"

namespace vlr::test::scene {
namespace {

namespace fs = std::filesystem;

class SceneTranscribeProject : public PanelTest {
protected:
    void SetUp() override {
        options.transcription = [this](controllers::TranscriptionControllerOptions& o) {
            const fs::path models = fs::path(o.models_root);
            models_dir = models;
            fs::create_directories(models);
            write_model_file(models / "ggml-base.bin");
            write_text(models / "ggml-silero-v6.2.0.bin", "scripted");
            o.transcription_model =
                std::make_shared<models::TranscriptionModel>(models.string(), engine, std::make_shared<FakeRegistry>());
            o.vad_model =
                std::make_shared<models::VADModel>(models.string(), std::make_shared<TwoStretchVad>(vad_failure));
        };
        PanelTest::SetUp();
        ASSERT_TRUE(open(panel_clip("8")));
        ASSERT_TRUE(load_panel("Transcribe.TranscribeWorkspace { anchors.fill: parent; workspace: ws }"));
        transcript = named(window, "transcriptText");
        ASSERT_TRUE(transcript);
    }
    // Opens the file through the workspace, which makes its analysis audio.
    bool open(const fs::path& file) {
        if (!PanelTest::open(file)) return false;
        settle(window);
        return true;
    }
    QString text() const {
        return transcript->property("textDocument").value<QQuickTextDocument*>()->textDocument()->toPlainText();
    }
    // The words are on the page: in the text and counted by the page (the empty-page notice gone).
    bool shows(const QString& words) {
        return spin_until(
            [&] { return text().contains(words) && !visible_texts(window).join("\n").contains("No transcript yet"); },
            5000);
    }
    void transcribe() {
        ASSERT_TRUE(click(window, "startTranscriptionButton"));
        ASSERT_TRUE(spin_until([&] { return workspace->transcription()->status() == "ready"; }, 20000))
            << workspace->transcription()->status().toStdString();
        settle(window, 100);
    }
    int position_of(const QString& word) const { return text().indexOf(word); }
    void select(int start, int end) {
        transcript->forceActiveFocus();
        QMetaObject::invokeMethod(transcript, "select", Q_ARG(int, start), Q_ARG(int, end));
        settle(window, 200);
    }
    std::vector<std::pair<double, double>> cuts() const { return workspace->project_model()->get_cuts(); }
    std::vector<Json> records() const {
        std::vector<Json> out;
        for (const auto& r : workspace->transcript()->state_model()->get_segments()) out.push_back(*r);
        return out;
    }

    std::shared_ptr<ScriptedEngine> engine = std::make_shared<ScriptedEngine>();
    QQuickItem* transcript = nullptr;
    fs::path models_dir;
    TwoStretchVad::Failure vad_failure = std::make_shared<std::string>();
};

TEST_F(SceneTranscribeProject, TheTranscriptIsOnThePageAfterEveryLoadAndItsControlsCut) {
    engine->script->decodes = {{three_words("Ask", "not", "now.")}, {three_words("Then", "we", "go.")}};
    EXPECT_TRUE(text().isEmpty());
    transcribe();
    ASSERT_TRUE(shows("Ask not now.")) << text().toStdString();
    ASSERT_TRUE(shows("Then we go."));

    // Saved through the program's own project save.
    ASSERT_TRUE(workspace->project_io_controller()->save_to(QString::fromStdString((dir / "talk").string())));
    workspace->project_io_controller()->finish_saves();
    const Json saved = json_loads(read_text(dir / "talk.vlrproj"));
    ASSERT_EQ(saved["transcript"]["segments"].size(), 2u);

    // Another file: the page is empty, and ready for the next transcript.
    ASSERT_TRUE(open(panel_clip("6")));
    ASSERT_TRUE(spin_until([&] { return text().isEmpty(); }));
    EXPECT_TRUE(visible_texts(window).join("\n").contains("No transcript yet"));

    // The project again: its media and its transcript section, as the project load restores them.
    ASSERT_TRUE(open(panel_clip("8")));
    workspace->transcription()->load_state(saved["transcript"]);
    ASSERT_TRUE(shows("Ask not now.")) << text().toStdString();
    ASSERT_TRUE(shows("Then we go."));
    // The silence after the last sentence is a pause after the load too.
    const auto pauses = workspace->transcript()->document_manager()->get_pauses("all");
    ASSERT_FALSE(pauses.empty());
    EXPECT_NEAR(pauses.back().second, workspace->media_session()->_get_mediaDuration(), 1e-6);

    // A new run draws its words on the page too.
    // (The script counts decodes over the engine's life: this run's are the third and the fourth.)
    engine->script->decodes.push_back({three_words("One", "two", "three.")});
    engine->script->decodes.push_back({three_words("Four", "five", "six.")});
    transcribe();
    ASSERT_TRUE(shows("One two three.")) << text().toStdString();
    ASSERT_TRUE(shows("Four five six."));
    grab(window, "transcribe_after_reload");

    const auto sentences = records();
    ASSERT_EQ(sentences.size(), 2u);
    const double first_start = sentences[0]["start"].get<double>();
    const double first_end = sentences[0]["end"].get<double>();
    const int undo_before = workspace->undo_manager()->count();

    // A sentence, cut with the cursor in it and "Cut sentence".
    select(position_of("two"), position_of("two"));
    ASSERT_TRUE(spin_until([&] { return text_of(named(window, "segmentInfo")).contains("undecided"); }))
        << text_of(named(window, "segmentInfo")).toStdString();
    ASSERT_TRUE(click(window, "segmentCut"));
    ASSERT_EQ(cuts().size(), 1u);
    EXPECT_NEAR(cuts()[0].first, first_start, 0.041);
    EXPECT_NEAR(cuts()[0].second, first_end, 0.041);
    EXPECT_EQ(workspace->undo_manager()->count(), undo_before + 1);
    EXPECT_EQ(records()[0]["decision"], "accepted") << records()[0].dump();
    ASSERT_TRUE(spin_until([&] { return text_of(named(window, "segmentInfo")).contains(": cut"); }))
        << text_of(named(window, "segmentInfo")).toStdString();

    // A word selection, cut with the button at the selection.
    select(position_of("five"), position_of("five") + 4);
    QQuickItem* buttons = named(window, "transcriptSelectionButtons");
    ASSERT_TRUE(buttons && shown(buttons));
    // The buttons leave the line of the selection and the line above it readable.
    QRectF line;
    QMetaObject::invokeMethod(transcript, "positionToRectangle", Q_RETURN_ARG(QRectF, line),
                              Q_ARG(int, position_of("five")));
    const QRectF selected = transcript->mapRectToScene(line);
    EXPECT_GE(buttons->mapRectToScene(QRectF(0, 0, buttons->width(), buttons->height())).top(), selected.bottom());
    // Nor do they hide any other line: they lie below the part of the page the text shows in.
    QQuickItem* page = transcript->parentItem()->parentItem();
    EXPECT_FALSE(
        buttons->mapRectToScene(QRectF(0, 0, buttons->width(), buttons->height())).intersects(scene_rect(page)));
    const auto& five = sentences[1]["words"][1];
    ASSERT_TRUE(click(window, "transcriptSelectionCut"));
    ASSERT_EQ(cuts().size(), 2u);
    EXPECT_NEAR(cuts()[1].first, five["start"].get<double>(), 0.041);
    EXPECT_NEAR(cuts()[1].second, five["end"].get<double>(), 0.041);
    EXPECT_EQ(workspace->undo_manager()->count(), undo_before + 2);

    // Every pause, in one step.
    const auto all_pauses = workspace->transcript()->document_manager()->get_pauses("all");
    ASSERT_GE(all_pauses.size(), 2u);
    ASSERT_TRUE(click(window, "cutPausesAll"));
    EXPECT_EQ(workspace->undo_manager()->count(), undo_before + 3);
    EXPECT_EQ(workspace->undo_manager()->undo_label().rfind("Cut all pauses", 0), 0u)
        << workspace->undo_manager()->undo_label();
    const auto after = cuts();
    for (const auto& [start, end] : all_pauses) {
        const bool covered = std::any_of(after.begin(), after.end(), [&](const auto& cut) {
            return cut.first <= start + 0.041 && cut.second >= end - 0.041;
        });
        EXPECT_TRUE(covered) << start << "-" << end;
    }
    // Undo takes the steps back one by one.
    ASSERT_TRUE(workspace->undo_manager()->undo());
    EXPECT_EQ(cuts().size(), 2u);
    ASSERT_TRUE(workspace->undo_manager()->undo());
    ASSERT_TRUE(workspace->undo_manager()->undo());
    EXPECT_TRUE(cuts().empty());
}

// One sentence recognised again from the sentence row: the new words are added for its stretch.
// Then the whole transcript is cleared, after a question that Cancel answers without a change.
TEST_F(SceneTranscribeProject, ASentenceIsRecognisedAgainAndTheTranscriptIsClearedAfterAsking) {
    engine->script->decodes = {
        {three_words("Ask", "not", "now.")}, {three_words("Then", "we", "go.")}, {three_words("Now", "we", "stop.")}};
    transcribe();
    ASSERT_TRUE(shows("Then we go.")) << text().toStdString();
    ASSERT_EQ(records().size(), 2u);
    const double start = records()[1]["start"].get<double>();
    const double end = records()[1]["end"].get<double>();
    // As if saved: each change below is an unsaved change of its own.
    auto* project_io = workspace->project_io_controller();
    project_io->clear_dirty();

    select(position_of("Then"), position_of("Then"));
    ASSERT_TRUE(spin_until([&] { return named(window, "segmentRetranscribe")->isEnabled(); }));
    ASSERT_TRUE(click(window, "segmentRetranscribe"));
    ASSERT_TRUE(spin_until([&] { return records().size() == 3u; }, 20000));
    ASSERT_TRUE(shows("Now we stop.")) << text().toStdString();
    EXPECT_TRUE(text().contains("Then we go.")) << "the earlier words stay";
    const auto again = records();
    const auto added = std::find_if(again.begin(), again.end(),
                                    [](const Json& r) { return r["text"].get<std::string>() == "Now we stop."; });
    ASSERT_NE(added, again.end());
    // Within the stretch widened by the packager's 0.2 s on each side.
    EXPECT_GE((*added)["start"].get<double>(), start - 0.2 - 1e-6);
    EXPECT_LE((*added)["end"].get<double>(), end + 0.2 + 1e-6);
    EXPECT_TRUE(project_io->project_dirty()) << "a sentence's new words are an unsaved change";
    project_io->clear_dirty();

    // Recognised again without a word: the run shows as one, and says that nothing was recognised.
    engine->script->decodes.assign(1, {});
    QStringList statuses;
    QObject::connect(workspace->transcription(), &controllers::TranscriptionController::statusChanged, window,
                     [&](const QString& status) { statuses << status; });
    select(position_of("Then"), position_of("Then"));
    ASSERT_TRUE(spin_until([&] { return named(window, "segmentRetranscribe")->isEnabled(); }));
    ASSERT_TRUE(click(window, "segmentRetranscribe"));
    ASSERT_TRUE(spin_until([&] { return !workspace->transcription()->busy() && statuses.contains("ready"); }, 20000));
    EXPECT_TRUE(statuses.contains("transcribing")) << statuses.join(",").toStdString();
    EXPECT_EQ(records().size(), 3u);
    EXPECT_TRUE(spin_until([&] {
        return visible_texts(window).join("\n").contains("Nothing was recognised in this sentence");
    })) << visible_texts(window).join("\n").toStdString();
    EXPECT_FALSE(project_io->project_dirty()) << "nothing recognised changes nothing";

    // Clearing asks first; Cancel keeps every sentence.
    ASSERT_TRUE(click(window, "clearTranscriptButton"));
    ASSERT_NE(wait_for(window, "clearTranscriptText", 3000), nullptr);
    grab(window, "transcribe_clear_question");
    ASSERT_TRUE(click(window, "clearTranscriptCancel"));
    ASSERT_TRUE(spin_until([&] { return find(window, "clearTranscriptText") == nullptr; }));
    EXPECT_EQ(records().size(), 3u);
    EXPECT_FALSE(project_io->project_dirty());
    // Confirmed, the transcript is gone, and the page offers a new run with the track choice.
    ASSERT_TRUE(click(window, "clearTranscriptButton"));
    ASSERT_TRUE(click(window, wait_for(window, "clearTranscriptConfirm", 3000)));
    EXPECT_TRUE(spin_until([&] { return records().empty() && text().isEmpty(); }));
    EXPECT_TRUE(project_io->project_dirty()) << "a cleared transcript is an unsaved change";
    EXPECT_EQ(workspace->transcription()->status().toStdString(), "idle");
    EXPECT_TRUE(spin_until([&] { return visible_texts(window).join("\n").contains("No transcript yet"); }));
    EXPECT_FALSE(shown(named(window, "clearTranscriptButton")));
}

// A sentence recognised again that lies before others is drawn in its place in time, and every
// pause lies between words: no pause is made up from the order in which the records arrived, and
// cutting every pause cuts no word.
TEST_F(SceneTranscribeProject, ASentenceRecognisedAgainIsDrawnInTimeOrderAndItsPausesHoldNoWord) {
    engine->script->decodes = {
        {three_words("Ask", "not", "now.")}, {three_words("Then", "we", "go.")}, {three_words("Now", "we", "stop.")}};
    transcribe();
    ASSERT_TRUE(shows("Then we go.")) << text().toStdString();
    select(position_of("not"), position_of("not"));
    ASSERT_TRUE(spin_until([&] { return named(window, "segmentRetranscribe")->isEnabled(); }));
    ASSERT_TRUE(click(window, "segmentRetranscribe"));
    ASSERT_TRUE(spin_until([&] { return records().size() == 3u && !workspace->transcription()->busy(); }, 20000));
    ASSERT_TRUE(shows("Now we stop.")) << text().toStdString();
    // In time order: the new words before the second sentence.
    EXPECT_LT(position_of("Now we stop."), position_of("Then we go.")) << text().toStdString();
    EXPECT_LT(position_of("Ask not now."), position_of("Then we go.")) << text().toStdString();

    // The pauses are the stretches of 0.5 s or more in which no word is heard, the silence at the
    // start and at the end included: none is made up from the order in which the records came.
    std::vector<std::pair<double, double>> heard;
    for (const Json& record : records())
        for (const Json& word : record["words"])
            heard.emplace_back(word["start"].get<double>(), word["end"].get<double>());
    std::sort(heard.begin(), heard.end());
    std::vector<std::pair<double, double>> silences;
    double until = 0.0;
    for (const auto& [w0, w1] : heard) {
        if (w0 - until >= 0.5) silences.emplace_back(until, w0);
        until = std::max(until, w1);
    }
    const double duration = workspace->media_session()->_get_mediaDuration();
    if (duration - until >= 0.5) silences.emplace_back(until, duration);
    const auto pauses = workspace->transcript()->document_manager()->get_pauses("all");
    ASSERT_EQ(pauses.size(), silences.size());
    for (std::size_t i = 0; i < pauses.size(); ++i) {
        EXPECT_NEAR(pauses[i].first, silences[i].first, 1e-9) << i;
        EXPECT_NEAR(pauses[i].second, silences[i].second, 1e-9) << i;
    }
    // No long pause was made up, and cutting every pause cuts no word.
    ASSERT_TRUE(click(window, "cutPausesLong"));
    EXPECT_TRUE(cuts().empty());
    ASSERT_TRUE(click(window, "cutPausesAll"));
    ASSERT_FALSE(cuts().empty());
    for (const Json& record : records()) {
        for (const Json& word : record["words"]) {
            const double w0 = word["start"].get<double>();
            const double w1 = word["end"].get<double>();
            for (const auto& [c0, c1] : cuts())
                EXPECT_LE(std::min(w1, c1) - std::max(w0, c0), 1e-9) << word.dump() << " in " << c0 << "-" << c1;
        }
    }
    grab(window, "transcribe_sentence_again_in_order");
}

// "Transcribe again" over a transcript with decisions asks first. A run that fails (the online
// service out of reach, the speech detector's model missing) or that recognises nothing leaves the
// transcript and its decisions as they were, and the project unchanged; one that recognises words
// replaces the transcript in one undo step that marks the project changed, and undo brings the old
// transcript back with its decisions.
TEST_F(SceneTranscribeProject, AFailedTranscribeAgainKeepsTheTranscriptAndASuccessfulOneIsOneUndoStep) {
    engine->script->decodes = {{three_words("Ask", "not", "now.")}, {three_words("Then", "we", "go.")}};
    // The first transcript is an edit like any other: quitting now asks before it is lost.
    ASSERT_FALSE(workspace->project_io_controller()->project_dirty());
    transcribe();
    ASSERT_TRUE(shows("Then we go.")) << text().toStdString();
    EXPECT_TRUE(workspace->project_io_controller()->project_dirty());
    EXPECT_EQ(workspace->undo_manager()->count(), 0);
    // One sentence cut, the other kept.
    select(position_of("not"), position_of("not"));
    ASSERT_TRUE(spin_until([&] { return named(window, "segmentCut")->isEnabled(); }));
    ASSERT_TRUE(click(window, "segmentCut"));
    select(position_of("we"), position_of("we"));
    ASSERT_TRUE(spin_until([&] { return text_of(named(window, "segmentInfo")).contains("undecided"); }));
    ASSERT_TRUE(click(window, "segmentReject"));
    const auto decided = records();
    ASSERT_EQ(decided.size(), 2u);
    ASSERT_EQ(decided[0]["decision"], "accepted");
    ASSERT_EQ(decided[1]["decision"], "rejected");
    const auto cuts_before = cuts();
    ASSERT_TRUE(workspace->project_io_controller()->save_to(QString::fromStdString((dir / "talk").string())));
    workspace->project_io_controller()->finish_saves();
    ASSERT_TRUE(spin_until([&] { return !workspace->project_io_controller()->project_dirty(); }));
    const int steps = workspace->undo_manager()->count();
    const auto same_transcript = [&] {
        const auto now = records();
        if (now.size() != decided.size()) return false;
        for (std::size_t i = 0; i < now.size(); ++i)
            for (const char* key : {"text", "start", "end", "decision", "words"})
                if (now[i][key] != decided[i][key]) return false;
        return true;
    };

    // The question, and Cancel starts nothing.
    ASSERT_TRUE(click(window, "startTranscriptionButton"));
    ASSERT_NE(wait_for(window, "replaceTranscriptText", 3000), nullptr);
    grab(window, "transcribe_again_question");
    ASSERT_TRUE(click(window, "replaceTranscriptCancel"));
    ASSERT_TRUE(spin_until([&] { return find(window, "replaceTranscriptText") == nullptr; }));
    EXPECT_FALSE(workspace->transcription()->busy());
    EXPECT_TRUE(same_transcript());

    struct Failure {
        const char* name;
        std::function<void()> arrange;
        std::function<void()> restore;
        const char* message;
    };
    std::optional<models::test::EnvGuard> offline;
    const std::vector<Failure> failures = {
        {"online service out of reach",
         [&] {
             offline.emplace("VLR_API_URL", "http://127.0.0.1:9");
             ASSERT_TRUE(click(window, "transcribeBackendCloud"));
         },
         [&] {
             ASSERT_TRUE(click(window, "englishEngineButton"));
             offline.reset();
         },
         "Error: "},
        {"speech detection model missing",
         [&] {
             // As after the project is opened again: no detection of this session to fall back on.
             workspace->project_model()->clear_vad_cache();
             *vad_failure = "Speech detection model missing: " + (models_dir / "ggml-silero-v6.2.0.bin").string();
         },
         [&] { vad_failure->clear(); }, "Error: "},
        {"nothing recognised", [&] { engine->script->decodes.assign(8, {}); }, [] {}, "No speech was recognised"},
    };
    for (const Failure& failure : failures) {
        SCOPED_TRACE(failure.name);
        failure.arrange();
        ASSERT_TRUE(click(window, "startTranscriptionButton"));
        ASSERT_TRUE(click(window, wait_for(window, "replaceTranscriptConfirm", 3000)));
        // The transcript stays in view while the run that is to replace it goes on.
        EXPECT_TRUE(text().contains("Ask not now.")) << text().toStdString();
        EXPECT_FALSE(visible_texts(window).join("\n").contains("The transcript appears here"));
        // The run ends (at once or after the service's retries) with its message.
        EXPECT_TRUE(spin_until(
            [&] {
                return !workspace->transcription()->busy() &&
                       workspace->transcription()->downloadMessage().startsWith(failure.message);
            },
            60000))
            << workspace->transcription()->downloadMessage().toStdString();
        settle(window, 100);
        EXPECT_TRUE(same_transcript()) << Json(records()).dump();
        EXPECT_TRUE(shows("Ask not now.")) << text().toStdString();
        EXPECT_TRUE(shows("Then we go."));
        EXPECT_EQ(cuts(), cuts_before);
        EXPECT_EQ(workspace->undo_manager()->count(), steps);
        EXPECT_FALSE(workspace->project_io_controller()->project_dirty());
        grab(window, std::string("transcribe_again_failed_") + (failure.message[0] == 'E' ? "error" : "nothing"));
        // Saved now, the project still holds the transcript.
        ASSERT_TRUE(workspace->project_io_controller()->save_to(QString::fromStdString((dir / "talk").string())));
        workspace->project_io_controller()->finish_saves();
        EXPECT_EQ(json_loads(read_text(dir / "talk.vlrproj"))["transcript"]["segments"].size(), 2u);
        failure.restore();
    }

    // A run that recognises words replaces the transcript in one undo step.
    engine->script->decodes.assign(1, {three_words("One", "two", "three.")});
    ASSERT_TRUE(click(window, "startTranscriptionButton"));
    ASSERT_TRUE(click(window, wait_for(window, "replaceTranscriptConfirm", 3000)));
    ASSERT_TRUE(spin_until(
        [&] { return workspace->transcription()->status() == "ready" && !workspace->transcription()->busy(); }, 20000));
    ASSERT_TRUE(shows("One two three.")) << text().toStdString();
    EXPECT_FALSE(text().contains("Then we go."));
    EXPECT_EQ(workspace->undo_manager()->count(), steps + 1);
    EXPECT_EQ(workspace->undo_manager()->undo_label(), "Transcribe again");
    EXPECT_TRUE(workspace->project_io_controller()->project_dirty());
    EXPECT_EQ(cuts(), cuts_before);
    ASSERT_TRUE(workspace->undo_manager()->undo());
    EXPECT_TRUE(same_transcript()) << Json(records()).dump();
    EXPECT_TRUE(shows("Then we go.")) << text().toStdString();
    ASSERT_TRUE(workspace->undo_manager()->redo());
    EXPECT_TRUE(shows("One two three.")) << text().toStdString();
    EXPECT_EQ(records().size(), 2u);
}

}  // namespace
}  // namespace vlr::test::scene
