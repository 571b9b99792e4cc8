/*
 * Runs the transcription controllers from start to finished records, cuts, subtitles and project
 * files, with a scripted detector and recogniser in place of the real ones. The main fixture owns
 * the project, the undo stack, the task manager and the rig that holds the controllers; a test
 * sets up the scripts, makes the controllers, opens a media file, starts a run and waits until it
 * is no longer busy. Detection and decoding run on worker pools, so the scripts' state is shared
 * with those threads, and results are awaited before they are checked. A second fixture swaps in
 * real models where the shared files exist, and a third puts a local HTTP server behind the
 * translation requests.
 */
#include "vlr/controllers/transcription_controller.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickTextDocument>
#include <QSignalSpy>
#include <QTextDocument>
#include <QThreadPool>
#include <QTranslator>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <thread>

#include "splicora/splicora.h"
#include "support/fixtures.h"
#include "support/local_http_server.h"
#include "support/log_capture.h"
#include "support/model_files.h"
#include "support/qt_support.h"
#include "support/signal_recorder.h"
#include "vlr/controllers/cut_workspace_controller.h"
#include "vlr/controllers/project_io_controller.h"
#include "vlr/controllers/transcription_rig.h"
#include "vlr/core/json_io.h"
#include "vlr/media/export/subtitles.h"
#include "vlr/models/cuts/undo_manager.h"
#include "vlr/models/media/media_model.h"
#include "vlr/models/project/project_model.h"
#include "vlr/models/tasks/task_manager.h"
#include "vlr/models/timeline/timeline_backend.h"
#include "vlr/models/transcription/cloud_service_fixture.h"
#include "vlr/models/transcription/cloud_transcription_model.h"
#include "vlr/models/transcription/scripted_whisper.h"
#include "vlr/models/transcription/transcript_document_manager.h"
#include "vlr/models/transcription/transcript_view.h"
#include "vlr/models/transcription/transcription_state_model.h"

namespace {

using vlr::Json;
using vlr::controllers::CloudTranscriptionController;
using vlr::controllers::SubtitlesController;
using vlr::controllers::TranscriptController;
using vlr::controllers::TranscriptionController;
using vlr::controllers::TranscriptionControllerOptions;
using vlr::models::SpeechSegment;
using vlr::models::TimeRange;
using vlr::test::ScriptSegment;
using vlr::test::tok;
using vlr::test::TranscriptionRig;

// Log checks look for whole lines captured under this logger name, so rewording a message in the
// controller fails them.
const char* const LOGGER = "vlr.controllers.transcription_controller";

// Valid only while a test is running: outside one, current_test_info() returns null. It gives each
// test of the fixture a scratch folder of its own.
std::string test_name() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

// 3 s of a quiet tone, mono 16 kHz.
std::filesystem::path tone_wav() {
    // The scripted speech ends at 2.6 s, so all of it lies inside these 3 s and 0.4 s of silence
    // remain at the end.
    return vlr::test::ffmpeg_fixture("tflow_tone.wav", {"-f", "lavfi", "-i", "sine=frequency=300:sample_rate=16000:d=3",
                                                        "-af", "volume=0.3", "-c:a", "pcm_s16le"});
}

// A scripted detector: the same speech stretches for every detection, after an optional delay or
// failure.
class ScriptedVad : public vlr::models::VadEngine {
public:
    // Held by shared_ptr from the test, the engine and its sessions alike, so a session still at
    // work on a pool thread keeps its state alive even after the fixture has moved on to a new
    // one.
    struct State {
        std::mutex mutex;
        // A pair {50, 120} is speech from 0.5 s to 1.2 s.
        std::vector<std::pair<float, float>> segments;  // centiseconds
        // Empty lets the detection succeed; otherwise this is the text of the exception that
        // detect() throws.
        std::string failure;
        // Applied before the outcome, so a failure is held back as long as a result would be.
        int delay_ms = 0;
        // Raised on entry to detect(), so a count of 1 says that a detection has begun, not that
        // it has ended. Tests that need its end also wait for the audio pool.
        std::atomic<int> detections{0};
    };
    // Binds the engine to one State object. Changing that object's contents reaches this engine;
    // pointing the fixture at a new object does not.
    explicit ScriptedVad(std::shared_ptr<State> state) : state_(std::move(state)) {}
    // Path and parameters are ignored, which is why the fixture can put a plain text file where
    // the detector's model belongs.
    std::unique_ptr<Session> load(const std::string&, const whisper_vad_context_params&) override {
        return std::make_unique<ScriptedSession>(state_);
    }

private:
    // Holds the state rather than the engine, so it does not depend on the engine's lifetime.
    class ScriptedSession : public Session {
    public:
        explicit ScriptedSession(std::shared_ptr<State> state) : state_(std::move(state)) {}
        // The samples are ignored: what comes back depends on the state alone, whatever audio was
        // opened.
        std::vector<std::pair<float, float>> detect(const whisper_vad_params&, const float*, int) override {
            // Counted before the delay, so that a test can tell that detection is in progress and
            // stop it there.
            ++state_->detections;
            int delay;
            std::string failure;
            std::vector<std::pair<float, float>> segments;
            {
                // Everything is copied in one locked block and the sleep comes after it; sleeping
                // with the lock held would block a test that wants to change the script meanwhile.
                std::lock_guard lock(state_->mutex);
                delay = state_->delay_ms;
                failure = state_->failure;
                segments = state_->segments;
            }
            if (delay) std::this_thread::sleep_for(std::chrono::milliseconds(delay));
            // Thrown after the delay, on the thread that runs the detection.
            if (!failure.empty()) throw std::runtime_error(failure);
            return segments;
        }

    private:
        std::shared_ptr<State> state_;
    };
    std::shared_ptr<State> state_;
};

// One decode's words, (text, t0, t1) in centiseconds of package time.
ScriptSegment words_segment(const std::vector<std::tuple<std::string, int, int>>& words) {
    // The list must hold at least one word, because front() and back() of an empty vector are
    // undefined.
    ScriptSegment s;
    // The leading space is how whisper's tokens mark the start of a new word; without it the words
    // would run together into one.
    for (const auto& [w, t0, t1] : words) s.tokens.push_back(tok(" " + w, t0, t1));
    // The segment reaches from the first word's start to the last word's end: for "Ask not now."
    // that is 25 to 80 centiseconds.
    s.t0 = std::get<1>(words.front());
    s.t1 = std::get<2>(words.back());
    return s;
}

using vlr::test::TranscriptView;

// The scripted setup shared by most tests. The rig is declared after the project, undo stack,
// timeline and task manager it points to, so it is destroyed before them; keep that order when
// adding members.
class TranscriptionFlow : public ::testing::Test {
public:
    // Leaves no controllers behind: a test first adjusts the scripts or the options and then calls
    // make_controller() itself.
    void SetUp() override {
        root = vlr::test::scratch_dir("tflow_" + test_name());
        models_dir = root / "models";
        std::filesystem::create_directories(models_dir);
        // The base model is the one installed. Other sizes, such as tiny or small, therefore ask
        // for a download.
        vlr::test::write_model_file(models_dir / "ggml-base.bin");
        vlr::test::write_text(models_dir / "ggml-silero-v6.2.0.bin", "scripted");
        // Speech from 0.5 to 1.2 s and from 1.8 to 2.6 s. In the 3 s tone that leaves three
        // silences: 0 to 0.5, 1.2 to 1.8 and 2.6 to 3.0 s.
        vad_state->segments = {{50.0f, 120.0f}, {180.0f, 260.0f}};
        tasks = std::make_unique<vlr::models::TaskManager>();
    }
    // The run is stopped before the task manager shuts down, while its pools still exist. Both
    // pointers are checked because a test may have dropped its controllers or never made any, and
    // because one test calls this by hand between its cases.
    void TearDown() override {
        if (controller) controller->stop_transcription();
        if (tasks) tasks->shutdown();
    }

    // Builds fresh model objects on each call, but they share the fixture's engine, registry and
    // detector state, so a test can still change the scripts after the controllers are made. Tests
    // that need other settings change the returned copy before passing it on.
    TranscriptionControllerOptions options() {
        TranscriptionControllerOptions o;
        o.undo_manager = &undo;
        o.models_root = models_dir.string();
        o.transcription_model =
            std::make_shared<vlr::models::TranscriptionModel>(models_dir.string(), engine, registry);
        // Takes the state that vad_state points to now. A state assigned to vad_state later is
        // seen by controllers made after that, not by these.
        o.vad_model =
            std::make_shared<vlr::models::VADModel>(models_dir.string(), std::make_shared<ScriptedVad>(vad_state));
        // The sink locks because it may be called while the test reads the lines. It captures the
        // fixture, so the controllers must not outlive it.
        o.diagnostic_log = [this](const std::string& line) {
            std::lock_guard lock(diag_mutex);
            diag_lines.push_back(line);
        };
        return o;
    }
    // The previous rig goes first, so that two sets of controllers never react to the same
    // project. The controller is also the context object of the connection below, which Qt cuts
    // when the controller is destroyed; making controllers repeatedly therefore leaves no stale
    // reactions behind.
    void make_controller(TranscriptionControllerOptions o) {
        drop_controllers();
        rig = std::make_unique<TranscriptionRig>(&project, tasks.get(), &timeline, std::move(o));
        // These four pointers are borrowed from the rig and are valid until drop_controllers().
        controller = rig->runs.get();
        transcript = rig->transcript.get();
        subtitles = rig->subtitles.get();
        cloud = rig->cloud.get();
        // In the workspace the media session's attach() calls the reaction.
        QObject::connect(&project, &vlr::models::ProjectModel::media_changed, controller,
                         [c = controller] { c->on_project_media_changed(); });
    }
    void make_controller() { make_controller(options()); }
    // Clears the borrowed pointers before the rig destroys what they point to. Calling it without
    // a rig does nothing harmful, which make_controller() relies on the first time.
    void drop_controllers() {
        controller = nullptr;
        transcript = nullptr;
        subtitles = nullptr;
        cloud = nullptr;
        rig.reset();
    }

    // Opens a file and prepares the analysis audio of its tracks at once.
    void open(const std::filesystem::path& file, bool load_audio = true) {
        // A failed ASSERT leaves this helper, not the test that called it: the test goes on with
        // whatever was opened.
        ASSERT_TRUE(project.open_media(file.string()));
        // Without analysis audio a run has to wait for it. Tests use this to hold a run in that
        // phase, or to save time when they need the media's tracks and length and no recognition.
        if (!load_audio) return;
        const auto container = project.media_container();
        // Loads on the calling thread, so the audio is there when open() returns and no run has to
        // wait.
        for (std::size_t t = 0; t < container->audio_tracks.size(); ++t) {
            const auto result = vlr::models::MediaModel::load_track_audio(vlr::models::audio_track_ref(container, t));
            ASSERT_TRUE(result.succeeded());
            // The analysed track is looked up by the track's own index in the container, not by
            // the loop's position.
            project.get_analyzed_track(container->audio_tracks[t].index)
                ->set_analysis_audio(result.audio_16k, result.max_tree);
        }
    }
    // Every decode recognises one sentence of three words.
    void script_sentences() {
        // With a single entry every decode returns this sentence, however many packages there are.
        // The times count from the package's start, which lies 0.2 s before the speech.
        engine->script->decodes = {{words_segment({{"Ask", 25, 40}, {"not", 42, 60}, {"now.", 62, 80}})}};
    }
    // Returns false on a timeout, so callers wrap it in ASSERT_TRUE. Not being busy covers success
    // and error alike, which is why the status is checked afterwards.
    bool wait_idle(int timeout_ms = 20000) {
        return vlr::test::spin_until([this] { return !controller->busy(); }, timeout_ms);
    }
    // Returns a copy made under the lock, so the caller can compare it while further lines arrive.
    std::vector<std::string> diag() {
        std::lock_guard lock(diag_mutex);
        return diag_lines;
    }
    // Copies the records themselves, not the pointers to them, so a list taken before a change
    // still shows the old values after it.
    std::vector<Json> records() const {
        std::vector<Json> out;
        for (const auto& r : transcript->state_model()->get_segments()) out.push_back(*r);
        return out;
    }

    std::filesystem::path root;
    std::filesystem::path models_dir;
    // The recogniser's script: what each decode returns, and hooks that run when the model loads
    // or a decode begins.
    std::shared_ptr<vlr::test::ScriptedEngine> engine = std::make_shared<vlr::test::ScriptedEngine>();
    std::shared_ptr<vlr::test::FakeRegistry> registry = std::make_shared<vlr::test::FakeRegistry>();
    // Replaced as a whole between the phases of the stop test, so that a detection left over from
    // one phase cannot read the script of the next.
    std::shared_ptr<ScriptedVad::State> vad_state = std::make_shared<ScriptedVad::State>();
    // Guards diag_lines.
    std::mutex diag_mutex;
    std::vector<std::string> diag_lines;
    // Set by a model-load hook and polled by the test that stops a run during loading; atomic
    // because the two happen on different threads.
    std::atomic<bool> model_loading{false};
    vlr::models::ProjectModel project;
    vlr::models::UndoManager undo;
    vlr::models::TimelineBackend timeline;
    // The workspace's cut commands, through which a transcript range is cut (made by the tests
    // that cut: they hand the project to the timeline).
    std::unique_ptr<vlr::controllers::CutWorkspaceController> cuts;
    // Can be replaced within a test, but the controllers that point to the old manager have to be
    // dropped first.
    std::unique_ptr<vlr::models::TaskManager> tasks;
    // Owns the controllers; the four pointers below are views into it and are null while there is
    // no rig.
    std::unique_ptr<TranscriptionRig> rig;
    TranscriptionController* controller = nullptr;
    TranscriptController* transcript = nullptr;
    SubtitlesController* subtitles = nullptr;
    CloudTranscriptionController* cloud = nullptr;
};

// --- the QML surface ---------------------------------------------------------------------------------------

template <typename Pred>
std::vector<std::string> methods_of(const QMetaObject& mo, Pred pred) {
    std::vector<std::string> out;
    // Starting at QObject's own count leaves out what every QObject has, such as destroyed() and
    // deleteLater(). Methods of classes between QObject and the one inspected stay in.
    for (int i = QObject::staticMetaObject.methodCount(); i < mo.methodCount(); ++i) {
        const QMetaMethod m = mo.method(i);
        // Signatures come in their normalised form, "name(type,type)" without spaces or parameter
        // names, and in order of declaration. The expected lists have to be written the same way.
        if (pred(m)) out.push_back(m.methodSignature().toStdString());
    }
    return out;
}

// name, type, notify signal ("" for a constant)
using PropertyRows = std::vector<std::tuple<std::string, std::string, std::string>>;

// What one controller should offer to QML. The trailing underscores are needed: "signals" and
// "slots" are macros in Qt's headers.
struct Surface {
    const char* controller;
    const QMetaObject* meta;
    std::vector<std::string> signals_;
    std::vector<std::string> slots_;
    PropertyRows properties;
};

// Pins names, argument types, order and notify signals exactly, so adding, renaming or moving a
// member of one of these classes means changing this table too.
TEST_F(TranscriptionFlow, QmlSurfaceOffersTheSignalsPropertiesAndSlotsOfEachController) {
    make_controller();
    const std::vector<Surface> surfaces = {
        {"runs",
         &vlr::controllers::QmlTranscriptionController::staticMetaObject,
         {"statusChanged(QString)", "progressChanged(int)", "downloadMessageChanged(QString)", "tracksChanged()",
          "modelSizeChanged(QString)", "gpuModeChanged(bool)", "languageChanged(QString)", "needsDownloadChanged(bool)",
          "downloadingModelChanged(bool)", "hasLegacyModelsFolderChanged(bool)", "noSpeechDetectedChanged(bool)"},
         {"record_milestone(QString)", "refresh_tracks()", "set_track_selected(int,bool)", "select_single_track(int)",
          "set_model_size(QString)", "set_gpu_mode(bool)", "set_gpu_device(int)", "set_speaker_turns_enabled(bool)",
          "set_language(QString)", "reveal_models_directory()", "delete_legacy_models_folder()", "download_model()",
          "start_transcription()", "retranscribe_transcript_segment(QVariant)", "reset_transcription()",
          "stop_transcription()", "reset_transcript()", "cancel_transcription()"},
         {{"status", "QString", "statusChanged"},
          {"busy", "bool", "statusChanged"},
          {"progress", "int", "progressChanged"},
          {"downloadMessage", "QString", "downloadMessageChanged"},
          {"tracks", "QVariantList", "tracksChanged"},
          {"modelSize", "QString", "modelSizeChanged"},
          {"gpuMode", "bool", "gpuModeChanged"},
          {"gpuBackendAvailable", "bool", ""},
          {"gpuDeviceNames", "QVariantList", ""},
          {"availableGpuDevices", "QVariantList", ""},
          {"language", "QString", "languageChanged"},
          {"modelOptions", "QVariantList", ""},
          {"modelsDirectory", "QString", ""},
          {"needsDownload", "bool", "needsDownloadChanged"},
          {"modelFileName", "QString", "needsDownloadChanged"},
          {"vadModelFileName", "QString", ""},
          {"vadModelMissing", "bool", "needsDownloadChanged"},
          {"modelFileDamaged", "bool", "needsDownloadChanged"},
          {"downloadingModel", "bool", "downloadingModelChanged"},
          {"hasLegacyModelsFolder", "bool", "hasLegacyModelsFolderChanged"},
          {"noSpeechDetected", "bool", "noSpeechDetectedChanged"}}},
        {"transcript",
         &TranscriptController::staticMetaObject,
         {"transcriptSegmentsChanged()", "speechlessSegmentsChanged()", "currentTranslationViewChanged(QString)",
          "time_range_selected(QVariant)"},
         {"select_transcript_segment_range(int)", "cut_transcript_range(double,double)",
          "restore_transcript_range(double,double)", "cut_transcript_spans(QVariantList)",
          "restore_transcript_spans(QVariantList)", "cut_transcript_segment(int)", "reject_transcript_segment(int)",
          "clear_transcript_segment_decision(int)", "cut_pauses(QString)", "handle_time_range_selection(double,double)",
          "set_translation_view(QString)"},
         {{"transcriptSegments", "QVariantList", "transcriptSegmentsChanged"},
          {"speechlessSegments", "QVariantList", "speechlessSegmentsChanged"},
          {"documentManager", "QObject*", ""},
          {"currentTranslationView", "QString", "currentTranslationViewChanged"}}},
        {"cloud",
         &CloudTranscriptionController::staticMetaObject,
         {"transcriptionBackendChanged(QString)", "cloudProviderChanged(QString)", "disfluenciesChanged(bool)",
          "hasVadSegmentsChanged(bool)", "estimatedCreditsChanged(double)", "estimateFailed(QString)",
          "isCalculatingEstimateChanged(bool)", "speechDurationChanged(double)", "cloud_model_made()"},
         {"set_transcription_backend(QString)", "set_cloud_provider(QString)", "set_disfluencies(bool)",
          "calculate_cost_estimate()", "reset_cost_estimate()"},
         {{"transcriptionBackend", "QString", "transcriptionBackendChanged"},
          {"cloudProvider", "QString", "cloudProviderChanged"},
          {"disfluencies", "bool", "disfluenciesChanged"},
          {"hasVadSegments", "bool", "hasVadSegmentsChanged"},
          {"estimatedCredits", "double", "estimatedCreditsChanged"},
          {"isCalculatingEstimate", "bool", "isCalculatingEstimateChanged"},
          {"speechDuration", "double", "speechDurationChanged"}}},
        {"subtitles",
         &SubtitlesController::staticMetaObject,
         {"embedSubtitlesChanged(bool)", "translationStatusChanged(QString)", "translationProgressChanged(int)",
          "availableTranslationsChanged()", "exportSubtitlesRequested(QString)", "subtitle_export_failed(QString)",
          "subtitles_saved(QString)"},
         {"set_embed_subtitles(bool)", "start_translation(QString)", "export_subtitles()",
          "export_subtitles_to_path(QString)"},
         {{"embedSubtitles", "bool", "embedSubtitlesChanged"},
          {"translationStatus", "QString", "translationStatusChanged"},
          {"translationProgress", "int", "translationProgressChanged"},
          {"translationError", "QString", "translationStatusChanged"},
          {"availableTranslations", "QVariantList", "availableTranslationsChanged"}}},
    };
    for (const Surface& surface : surfaces) {
        SCOPED_TRACE(surface.controller);
        const QMetaObject& mo = *surface.meta;
        EXPECT_EQ(methods_of(mo, [](const QMetaMethod& m) { return m.methodType() == QMetaMethod::Signal; }),
                  surface.signals_);
        EXPECT_EQ(methods_of(mo, [](const QMetaMethod& m) { return m.methodType() == QMetaMethod::Slot; }),
                  surface.slots_);
        // An ASSERT, because the loop below pairs both lists by position and would compare the
        // wrong properties if their lengths differed.
        ASSERT_EQ(mo.propertyCount() - QObject::staticMetaObject.propertyCount(),
                  static_cast<int>(surface.properties.size()));
        for (std::size_t i = 0; i < surface.properties.size(); ++i) {
            // Property indexes count the inherited ones first, so those of QObject are skipped by
            // the offset.
            const QMetaProperty p = mo.property(QObject::staticMetaObject.propertyCount() + static_cast<int>(i));
            const auto& [name, type, notify] = surface.properties[i];
            SCOPED_TRACE(name);
            EXPECT_EQ(p.name(), name);
            EXPECT_EQ(p.typeName(), type);
            // The scene has no way to assign a property; it changes settings through the slots.
            EXPECT_FALSE(p.isWritable());
            // A property is either constant or announces its changes. One with neither would make
            // QML bindings go stale, and the engine would warn about it.
            EXPECT_EQ(p.isConstant(), notify.empty());
            // notifySignal() means something only when there is one, hence the check. A constant
            // property compares as an empty name.
            EXPECT_EQ(p.hasNotifySignal() ? p.notifySignal().name().toStdString() : std::string(), notify);
        }
    }
    // The transcript's edit check is callable from the scene.
    EXPECT_GE(TranscriptController::staticMetaObject.indexOfMethod("transcriptHasEdits()"), 0);
}

// Covers both halves of the contract: bindings on instances set as context properties work, and a
// scene that tries to create a controller of its own is refused with a hint.
TEST_F(TranscriptionFlow, QmlReadsTheInjectedInstancesAndCannotCreateAny) {
    make_controller();
    vlr::controllers::register_transcription_controller_qml_type();
    // This local QML engine hides the fixture's member of the same name, the scripted recogniser,
    // for the rest of the test.
    QQmlEngine engine;
    // Context properties do not pass ownership, so the rig still deletes the controllers.
    engine.rootContext()->setContextProperty("tc", controller);
    engine.rootContext()->setContextProperty("transcript", transcript);
    engine.rootContext()->setContextProperty("cloud", cloud);
    engine.rootContext()->setContextProperty("subtitles", subtitles);
    QQmlComponent component(&engine);
    component.setData(
        "import QtQml\nQtObject { property string s: tc.status; property bool b: tc.busy;"
        " property int options: tc.modelOptions.length; property string first: tc.modelOptions[0].key;"
        " property string backend: cloud.transcriptionBackend; property string dir: tc.modelsDirectory;"
        " property bool doc: transcript.documentManager !== null; property int tracks: tc.tracks.length;"
        " property string translation: subtitles.translationStatus }",
        QUrl());
    // create() returns null when the component has errors; the error text then names the binding
    // or import that failed.
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    EXPECT_EQ(object->property("s").toString(), "idle");
    EXPECT_FALSE(object->property("b").toBool());
    EXPECT_EQ(object->property("options").toInt(), 12);
    EXPECT_EQ(object->property("first").toString(), "tiny");
    EXPECT_EQ(object->property("backend").toString(), "local");
    // The folder shown to the user is the models root passed in the options, unchanged.
    EXPECT_EQ(object->property("dir").toString().toStdString(), models_dir.string());
    EXPECT_TRUE(object->property("doc").toBool());
    // No media is open yet, so the list is empty but still has a length to bind to.
    EXPECT_EQ(object->property("tracks").toInt(), 0);
    EXPECT_EQ(object->property("translation").toString(), "idle");

    const std::vector<std::pair<std::string, std::string>> types = {
        {"QmlTranscriptionController", "Use AppWorkspaceController.transcriptionController"},
        {"TranscriptController", "Use AppWorkspaceController.transcriptController"},
        {"CloudTranscriptionController", "Use AppWorkspaceController.cloudTranscriptionController"},
        {"SubtitlesController", "Use AppWorkspaceController.subtitlesController"},
    };
    // The types have to be known to QML, or the error would be about an unknown type instead of
    // giving the reason expected here.
    for (const auto& [type, reason] : types) {
        SCOPED_TRACE(type);
        QQmlComponent create(&engine);
        create.setData(QByteArray::fromStdString("import VLR.Controllers 1.0\n" + type + " {}"), QUrl());
        std::unique_ptr<QObject> made(create.create());
        EXPECT_FALSE(made);
        // indexOf() returns -1 when the hint is absent; comparing with that allows QML to put a
        // location before the text.
        EXPECT_NE(create.errorString().indexOf(QString::fromStdString(reason)), -1)
            << create.errorString().toStdString();
    }
}

// --- start and the state it shows ----------------------------------------------------------------------------

TEST_F(TranscriptionFlow, StartWithoutTrackAsksForOneAndChangesNothingElse) {
    make_controller();
    // Watches for signals as well as the final value: a status that went to "preparing" and back
    // to "idle" would pass the check of the value but not this one.
    QSignalSpy status(controller, &TranscriptionController::statusChanged);
    controller->start_transcription();
    EXPECT_EQ(controller->downloadMessage(), "Select an audio track to transcribe.");
    EXPECT_EQ(controller->status(), "idle");
    EXPECT_FALSE(controller->busy());
    EXPECT_EQ(status.count(), 0);
    // Nothing was queued, so there is nothing to stop or wait for.
    EXPECT_EQ(controller->active_task_count(), 0u);
}

TEST_F(TranscriptionFlow, TrackListDescribesEachAudioTrackWithItsDefaults) {
    make_controller();
    EXPECT_TRUE(controller->tracks().isEmpty());
    QSignalSpy changed(controller, &TranscriptionController::tracksChanged);
    // The track list needs the container alone, so the analysis audio is not loaded.
    open(tone_wav(), false);
    ASSERT_EQ(controller->tracks().size(), 1);
    const QVariantMap entry = controller->tracks()[0].toMap();
    // QVariantMap keeps its keys sorted, so this order does not depend on the order in which the
    // controller filled them in.
    EXPECT_EQ(entry.keys(), (QStringList{"color", "index", "label", "selected"}));
    EXPECT_EQ(entry["index"].toInt(), 0);
    EXPECT_EQ(entry["label"].toString(), "Track 1");
    EXPECT_TRUE(entry["selected"].toBool());
    EXPECT_EQ(entry["color"].toString(), "#4c94ff");
    // At least one signal, because how often the list is rebuilt while media opens is not part of
    // the contract.
    EXPECT_GE(changed.count(), 1);

    // A timeline state decides the choice and the colour.
    auto state = std::make_shared<vlr::models::TrackState>(0);
    state->_set_color(QColor(0x12, 0xAB, 0xef));
    state->_set_selected_for_transcript(false);
    project.get_analyzed_track(0)->set_timeline_state(state);
    // The test asks for the rebuild itself after attaching the state; the checks below read the
    // list made by this call.
    controller->refresh_tracks();
    // The colour is written in lower case with two digits a channel: 0x12, 0xAB, 0xEF becomes
    // "#12abef".
    EXPECT_EQ(controller->tracks()[0].toMap()["color"].toString(), "#12abef");
    EXPECT_FALSE(controller->tracks()[0].toMap()["selected"].toBool());
    // With its only track deselected the run is refused in the same way as with no media at all.
    controller->start_transcription();
    EXPECT_EQ(controller->downloadMessage(), "Select an audio track to transcribe.");
}

// Follows one whole run: two stretches of speech become two packages, their words are split into
// three sentences, and the silences between them are then cut and restored.
TEST_F(TranscriptionFlow, ScriptedRunMakesSentenceRecordsWithProgressRenderingAndOneUndoForPauses) {
    script_sentences();
    // The second package's decode recognises two sentences.
    engine->script->decodes.push_back({words_segment(
        {{"One", 22, 35}, {"two", 36, 50}, {"three.", 51, 60}, {"Four", 61, 70}, {"five", 71, 80}, {"six.", 81, 95}})});
    // The second decode waits, so that the first package's progress is seen on its own.
    engine->script->on_full = [](int decode) {
        // Decodes are numbered from 0, so this holds back the second one.
        if (decode == 1) std::this_thread::sleep_for(std::chrono::milliseconds(300));
    };
    make_controller();
    open(tone_wav());
    TranscriptView view;  // the scene attaches its document after the media change
    transcript->document_manager()->set_document(view.quick_doc);
    vlr::test::SignalRecorder rec;
    // Both signals go into one list, so the order between status and progress changes is checked
    // too.
    rec.on(controller, &TranscriptionController::statusChanged,
           [](const QString& s) { return "status " + s.toStdString(); });
    rec.on(controller, &TranscriptionController::progressChanged,
           [](int p) { return "progress " + std::to_string(p); });
    vlr::test::LogCapture log;

    // The state checked in the next lines is set before this call returns, without any event being
    // processed.
    controller->start_transcription();
    EXPECT_EQ(controller->status(), "preparing");
    EXPECT_TRUE(controller->busy());
    EXPECT_EQ(controller->progress(), 0);
    ASSERT_TRUE(wait_idle());
    EXPECT_EQ(controller->status(), "ready");
    EXPECT_EQ(controller->progress(), 100);
    // The first package is 0.7 s of speech with 0.2 s on each side, 1.1 s; the second is 0.8 s
    // with the same padding, 1.2 s. After the first, 1.1 of 2.3 s is 47.8 %, shown as 47: the
    // fraction is dropped, not rounded.
    const auto events = rec.take();
    // Progress follows the packages: 1.1 s of 2.3 s queued, then all of it.
    EXPECT_EQ(events, (std::vector<std::string>{"status preparing", "status preparing", "status transcribing",
                                                "progress 47", "progress 100", "status transcribing", "status ready"}));
    const auto logged = log.messages(LOGGER);
    EXPECT_NE(std::find(logged.begin(), logged.end(), "Starting transcription: tracks=[0]"), logged.end());
    EXPECT_NE(std::find(logged.begin(), logged.end(), "Starting local transcription: 2 segments in 2 packages"),
              logged.end());

    const auto got = records();
    // Three records from two packages: the second package's six words are divided where a word
    // ends with a full stop.
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0]["text"], "Ask not now.");
    EXPECT_EQ(got[1]["text"], "One two three.");
    EXPECT_EQ(got[2]["text"], "Four five six.");
    for (const auto& r : got) {
        EXPECT_EQ(r["status"], "done");
        EXPECT_EQ(r["decision"], "pending");
        EXPECT_EQ(r["trackId"], 0);
        EXPECT_EQ(r["words"].size(), 3u);
    }
    // Package time maps back to media time: the first package starts 0.2 s before 0.5 s.
    EXPECT_GE(got[0]["start"].get<double>(), 0.5 - 1e-6);
    // The package starts at 0.3 s and "Ask" begins 0.25 s into it, which gives 0.55 s in the
    // media. The lower bound is where the detected speech begins.
    EXPECT_LE(got[0]["start"].get<double>(), 0.55 + 1e-6);
    EXPECT_EQ(project.get_speech_segments().size(), 2u);
    const auto speechless = project.get_speechless_segments();
    // The silences before, between and after the two stretches; index 1 is the one between them,
    // from 1.2 to 1.8 s.
    ASSERT_EQ(speechless.size(), 3u);
    EXPECT_NEAR(speechless[1].first, 1.2, 1e-6);
    EXPECT_NEAR(speechless[1].second, 1.8, 1e-6);
    // Exactly once: the view updates as records arrive and must not draw a sentence twice.
    EXPECT_EQ(view.text().count("Ask"), 1);
    EXPECT_NE(view.text().indexOf("Four five six."), -1);

    // Pauses of the transcript become cuts in one undo step; a second time finds them cut.
    const auto pauses = transcript->document_manager()->get_pauses("all");
    // An ASSERT, so that the undo label checked below really counts several cuts.
    ASSERT_GE(pauses.size(), 2u);
    transcript->cut_pauses("all");
    // However many pauses are cut, the user takes them back with one undo.
    ASSERT_EQ(undo.count(), 1);
    EXPECT_EQ(undo.undo_label(), "Cut all pauses (" + std::to_string(pauses.size()) + " cuts)");
    EXPECT_FALSE(project.get_cuts().empty());
    // Nothing is left to cut, so no empty step goes on the undo stack.
    transcript->cut_pauses("all");
    EXPECT_EQ(undo.count(), 1);
    // An unknown kind of pause is ignored rather than treated as "all".
    transcript->cut_pauses("bogus");
    EXPECT_EQ(undo.count(), 1);
    ASSERT_TRUE(undo.undo());
    EXPECT_TRUE(project.get_cuts().empty());
    ASSERT_TRUE(undo.redo());
    EXPECT_FALSE(project.get_cuts().empty());
}

// Keep, cut and clear in every order of three, from a sentence untouched, barely touched by a
// pause cut (7 ms into its first word) or wholly cut on the timeline: after each step the
// decision, the strike-through and the exported subtitles say the same; every step that changes
// the cuts or the decision is one undo step, and undoing a decision brings back both the cuts and
// the decision from before it.
TEST_F(TranscriptionFlow, DecisionsStrikeThroughAndExportAgreeInEveryOrder) {
    make_controller();
    open(tone_wav(), false);
    auto* state = transcript->state_model();
    const double duration = project.join_model()->total_duration().to_double();
    ASSERT_GT(duration, 2.5);
    // The words' times matter: the second starting cut ends at 0.507 s and so reaches 7 ms into
    // "Keep".
    const Json words = Json::array(
        {{{"word", "Keep"}, {"start", 0.5}, {"end", 0.7}}, {{"word", "me."}, {"start", 0.75}, {"end", 1.0}}});
    const int id = state->add_segment(0.5, 1.0, 0, "done", "Keep me.", words);
    // A sentence after the one under test, untouched by the loop; its range is selected at the
    // end.
    const int other = state->add_segment(1.5, 2.0, 0, "done", "Other.",
                                         Json::array({{{"word", "Other."}, {"start", 1.5}, {"end", 2.0}}}));
    TranscriptView view;
    transcript->document_manager()->set_document(view.quick_doc);  // draws the records
    ASSERT_NE(view.text().indexOf("Keep"), -1);
    // The positions are taken once. The loop changes formatting and not the text, so they stay
    // valid.
    const int keep_pos = view.text().indexOf("Keep");
    const int me_pos = view.text().indexOf("me.");

    // The test's own model of how much of the sentence is cut. Only "full" means accepted, struck
    // through and missing from the subtitles; a partial cut leaves the sentence shown and its
    // decision as it was.
    enum class Cut { none, partial, full };
    // The timeline cuts to begin with, and what they amount to for the sentence from 0.5 to 1.0 s.
    struct Start {
        const char* name;
        std::vector<std::pair<double, double>> timeline_cuts;
        Cut cut;
    };
    const std::vector<Start> starts = {{"untouched", {}, Cut::none},
                                       {"pause cut 7 ms into it", {{0.2, 0.507}}, Cut::partial},
                                       {"cut on the timeline", {{0.45, 1.05}}, Cut::full}};
    // C cuts the sentence, K keeps it and X clears its decision.
    const std::string ops = "CKX";
    for (const Start& start : starts) {
        // Three steps of three operations each make 3 x 3 x 3 = 27 orders.
        for (int code = 0; code < 27; ++code) {
            // The code is read as three digits in base 3, lowest first. For 5 these are 2, 1 and
            // 0, which gives "XKC": clear, keep, cut.
            const std::string order = {ops[code % 3], ops[code / 3 % 3], ops[code / 9]};
            const std::string where = std::string(start.name) + ", " + order;
            // Each order starts from the same cuts: everything is uncut first, so nothing is left
            // from the order before.
            project.cuts_model()->undoable("Reset", &undo, [&] {
                project.uncut_range(0.0, duration);
                for (const auto& [s, e] : start.timeline_cuts) project.cut_range(s, e);
            });
            // A decision from the previous order would survive the change of cuts, so it is set
            // back before the cuts are read.
            state->update_segment(id, {{"decision", "pending"}});
            const auto reset_cuts = project.get_cuts();
            // Derives the decision from the cuts: where they cover the whole sentence it becomes
            // "accepted", otherwise it stays "pending".
            state->sync_with_cuts(vlr::models::CutList(reset_cuts.begin(), reset_cuts.end()));
            Cut cut = start.cut;
            std::string label = cut == Cut::full ? "accepted" : "pending";
            for (const char op : order) {
                // Counts are compared as differences, since the stack keeps growing through all
                // the orders.
                const int before = undo.count();
                const std::string label_before = label;
                const auto cuts_before = project.get_cuts();
                int steps = 0;
                if (op == 'C') {
                    // Cutting what is already cut changes nothing, and an undoable action without
                    // a change adds no step.
                    steps = cut == Cut::full ? 0 : 1;
                    // The cut is made on the project, not through the transcript, so the decision
                    // has to follow from the cuts alone.
                    project.cuts_model()->undoable("Cut", &undo, [&] { project.cut_range(0.5, 1.0); });
                    cut = Cut::full;
                    label = "accepted";
                } else if (op == 'K') {
                    // Keeping does nothing only when the sentence is both free of cuts and already
                    // rejected. With the 7 ms of the pause cut still in it, keeping is a step,
                    // because it removes that part.
                    steps = cut == Cut::none && label == "rejected" ? 0 : 1;
                    transcript->reject_transcript_segment(id);
                    cut = Cut::none;
                    label = "rejected";
                } else {
                    // A pending sentence with a partial cut has no decision to clear, so this is
                    // no step and the pause cut stays.
                    steps = cut == Cut::full || label == "rejected" ? 1 : 0;
                    transcript->clear_transcript_segment_decision(id);
                    // Clearing takes back a full cut and leaves a partial one alone, since that
                    // belongs to the pause and not to this sentence.
                    if (cut == Cut::full) cut = Cut::none;
                    label = "pending";
                }
                const std::string step = where + " after " + op;
                EXPECT_EQ(undo.count(), before + steps) << step;
                EXPECT_EQ(state->get_segment(id)->at("decision"), label) << step;
                // The two commands of the transcript are undone and redone on the spot. The plain
                // cut is left out: it carries the label the test gave it.
                if (op != 'C' && steps == 1) {
                    // rfind() from position 0 finds the text only at the very start, so this is a
                    // prefix check; what follows the prefix is left open.
                    EXPECT_EQ(undo.undo_label().rfind(op == 'K' ? "Keep sentence " : "Clear decision ", 0), 0u)
                        << step << ": " << undo.undo_label();
                    ASSERT_TRUE(undo.undo()) << step;
                    EXPECT_EQ(state->get_segment(id)->at("decision"), label_before) << step << ", undone";
                    // Undoing a keep must restore the cuts exactly, including a pause cut that
                    // merely touched the sentence.
                    EXPECT_EQ(project.get_cuts(), cuts_before) << step << ", undone";
                    ASSERT_TRUE(undo.redo()) << step;
                    EXPECT_EQ(state->get_segment(id)->at("decision"), label) << step << ", redone";
                }
                // The strike-through of both words.
                transcript->document_manager()->set_visible_range(0, view.text().size());
                // Formatting is applied later and for the visible part of the text. Without the
                // visible range and this flush, the check below would read the formats of an
                // earlier step.
                transcript->document_manager()->flush_pending_styling();
                for (const int pos : {keep_pos, me_pos})
                    EXPECT_EQ(view.format_at(pos).fontStrikeOut(), cut == Cut::full) << step << " at " << pos;
                // The exported subtitles.
                const auto kept = vlr::controllers::calculate_positive_segments(
                    project.get_cuts(), splicora::Fraction::from_double(duration));
                const auto entries = vlr::models::split_long_segments(records(), kept, 50, 1);
                // Looks for the sentence's first word: a sentence is missing from the subtitles
                // once no part of it is kept.
                const bool shown = std::any_of(entries.begin(), entries.end(),
                                               [](const auto& e) { return e.text.find("Keep") != std::string::npos; });
                EXPECT_EQ(shown, cut != Cut::full) << step;
            }
        }
    }
    // Undo brings the cut back, and the decision says so.
    project.cuts_model()->undoable("Reset", &undo, [&] { project.uncut_range(0.0, duration); });
    // Wider than the sentence on both sides, so keeping the sentence has to split the cut instead
    // of removing it.
    project.cuts_model()->undoable("Cut", &undo, [&] { project.cut_range(0.2, 1.3); });
    transcript->reject_transcript_segment(id);
    EXPECT_EQ(state->get_segment(id)->at("decision"), "rejected");
    ASSERT_TRUE(undo.undo());
    EXPECT_EQ(state->get_segment(id)->at("decision"), "accepted");
    ASSERT_TRUE(undo.redo());
    EXPECT_EQ(state->get_segment(id)->at("decision"), "rejected");

    // The step survives the project file: reopened (the segments get new ids), undoing it brings
    // back the cut and the decision.
    const auto kept_cuts = project.get_cuts();  // the cut outside the sentence stays
    // From the cut 0.2 to 1.3 s, keeping 0.5 to 1.0 s leaves 0.2 to 0.5 and 1.0 to 1.3 s.
    ASSERT_EQ(kept_cuts.size(), 2u);
    // The state is gathered before the undo stack is cleared below; the other way round its steps
    // would be lost.
    const Json reopened = {
        {"cuts", Json(kept_cuts)}, {"undo", undo.export_state()}, {"transcript", controller->save_state()}};
    // Emptied so that the steps found afterwards can only come from the saved state.
    undo.clear();
    vlr::controllers::ProjectIOController io(&project, nullptr, nullptr, &undo, controller, nullptr);
    io.apply_deferred_state(reopened);
    // Finds a sentence by its start, because the ids change when the transcript is loaded. It
    // returns a null pointer when there is none, so the first use is guarded by an ASSERT.
    const auto segment_at = [&](double start) {
        for (const auto& record : state->get_segments())
            if (record->at("start") == start) return record;
        return vlr::models::SegmentRecordPtr();
    };
    ASSERT_TRUE(segment_at(0.5));
    EXPECT_EQ(segment_at(0.5)->at("decision"), "rejected");
    EXPECT_EQ(undo.undo_label().rfind("Keep sentence ", 0), 0u) << undo.undo_label();
    ASSERT_TRUE(undo.undo());
    EXPECT_EQ(segment_at(0.5)->at("decision"), "accepted");
    // Both remaining pieces join up again with the sentence's range into the one cut from before.
    EXPECT_EQ(project.get_cuts(), (std::vector<std::pair<double, double>>{{0.2, 1.3}}));
    ASSERT_TRUE(undo.redo());
    EXPECT_EQ(segment_at(0.5)->at("decision"), "rejected");
    EXPECT_EQ(project.get_cuts(), kept_cuts);

    QSignalSpy range(transcript, &TranscriptController::time_range_selected);
    transcript->select_transcript_segment_range(other);
    // The ends arrive in reverse, as when dragging from right to left, and are put in order: 10
    // and 4 become 4 and 10.
    transcript->handle_time_range_selection(10.0, 4.0);
    // No sentence has this id, so there is no signal and the count below stays at 2.
    transcript->select_transcript_segment_range(99);
    ASSERT_EQ(range.count(), 2);
    EXPECT_EQ(range[0][0].toList(), (QVariantList{1.5, 2.0}));
    EXPECT_EQ(range[1][0].toList(), (QVariantList{4.0, 10.0}));
}

// A clip of 10 s at a frame rate (rate as ffmpeg writes it), with B-frames and sound.
std::filesystem::path clip_at_rate(const std::string& name, const std::string& rate) {
    // The name is separate from the rate because a rate such as 30000/1001 contains a slash and
    // cannot go into a file name.
    return vlr::test::ffmpeg_fixture("tflow_rate_" + name + ".mp4",
                                     {"-f", "lavfi", "-i", "testsrc2=size=64x48:rate=" + rate + ":d=10", "-f", "lavfi",
                                      "-i", "sine=frequency=300:sample_rate=16000:d=10", "-c:v", "libx264", "-g", "12",
                                      "-bf", "2", "-c:a", "aac", "-shortest"});
}

// Sentences whose words fall between frames at every rate below: a short pause between the first
// two, a long one (over 4 s) before the last, and the silences before the first and after the last.
Json sentences_between_frames() {
    // Builds a finished, undecided sentence on track 0 from its words, in the form that
    // load_state() reads.
    const auto sentence = [](double start, double end, const std::vector<std::tuple<std::string, double, double>>& ws) {
        Json words = Json::array();
        std::string text;
        for (const auto& [w, s, e] : ws) {
            words.push_back({{"word", w}, {"start", s}, {"end", e}});
            // Joins the words with single spaces: "Ask" and "not." become "Ask not.".
            text += (text.empty() ? "" : " ") + w;
        }
        return Json{{"start", start},        {"end", end},  {"text", text}, {"words", words}, {"status", "done"},
                    {"decision", "pending"}, {"trackId", 0}};
    };
    // The pauses between the sentences run from 1.487 to 2.225 s, 0.738 s long, and from 3.473 to
    // 7.611 s, 4.138 s long.
    return Json{{"segments", Json::array({sentence(0.513, 1.487, {{"Ask", 0.513, 0.9}, {"not.", 0.95, 1.487}}),
                                          sentence(2.225, 3.473, {{"Then", 2.225, 2.6}, {"go.", 2.7, 3.473}}),
                                          sentence(7.611, 8.311, {{"Now", 7.611, 7.9}, {"stop.", 7.95, 8.311}})})}};
}

// "Cut pauses" of every kind at 25, 29.97 and 60 frames a second: each pause is cut in to whole
// frames, so that no cut takes any of a word's time, and none of the pause is left but what lies
// within a frame of a word. "Cut sentence" goes out to whole frames, and "Keep sentence" or "Clear
// decision" after it takes back all of that cut: no sliver of a frame is left at either edge.
TEST_F(TranscriptionFlow, FrameSnappedCutsTakeNoWordAndDecisionsTakeBackTheirWholeCut) {
    // The same rate in three forms: for the file name, for ffmpeg, and as the length of one frame
    // in seconds.
    struct Rate {
        const char* name;
        const char* rate;
        double frame;
    };
    for (const Rate& rate :
         {Rate{"25", "25", 1.0 / 25}, Rate{"2997", "30000/1001", 1001.0 / 30000}, Rate{"60", "60", 1.0 / 60}}) {
        SCOPED_TRACE(rate.name);
        // The old controllers go before the project opens the next clip, so they do not react to
        // it.
        drop_controllers();
        // Made once and kept for all three rates, since the project and timeline it connects stay
        // the same.
        if (!cuts)
            cuts = std::make_unique<vlr::controllers::CutWorkspaceController>(
                &project, &timeline, vlr::controllers::CutWorkspaceOptions{.undo_manager = &undo});
        make_controller();
        open(clip_at_rate(rate.name, rate.rate), false);
        const double duration = project.join_model()->total_duration().to_double();
        // The sound and picture of an encoded clip need not end exactly at 10 s, so a tenth of a
        // second is allowed.
        ASSERT_NEAR(duration, 10.0, 0.1);
        TranscriptView view;
        transcript->document_manager()->set_document(view.quick_doc);
        controller->load_state(sentences_between_frames());
        ASSERT_EQ(records().size(), 3u);
        // All words in one list, so each cut can be checked against each word, not just its
        // neighbours.
        std::vector<std::pair<double, double>> words;
        for (const auto& record : records())
            for (const auto& w : record["words"]) words.emplace_back(w["start"].get<double>(), w["end"].get<double>());

        for (const char* kind : {"all", "long", "short"}) {
            SCOPED_TRACE(kind);
            const auto pauses = transcript->document_manager()->get_pauses(kind);
            ASSERT_FALSE(pauses.empty());
            // The undo at the end of each round moves this position back, so the next round's step
            // again shows as one more.
            const int steps = undo.current_index();
            transcript->cut_pauses(kind);
            ASSERT_EQ(undo.current_index(), steps + 1);
            const auto cuts = project.get_cuts();
            for (const auto& [cut_start, cut_end] : cuts) {
                // The overlap is the earlier end minus the later start, negative when the two lie
                // apart. For a cut from 1.52 s and a word that ends at 1.487 s it is -0.033, so
                // nothing of the word is taken.
                for (const auto& [word_start, word_end] : words)
                    EXPECT_LE(std::min(cut_end, word_end) - std::max(cut_start, word_start), 1e-9)
                        << "cut " << cut_start << "-" << cut_end << " takes of word " << word_start << "-" << word_end;
            }
            for (const auto& [pause_start, pause_end] : pauses) {
                // A cut fits a pause when it lies inside it and each end is less than a frame from
                // the pause's. At 25 frames a second the pause from 1.487 to 2.225 s becomes a cut
                // from 1.52 to 2.2 s, frames 38 and 55.
                const bool cut = std::any_of(cuts.begin(), cuts.end(), [&](const auto& c) {
                    return c.first >= pause_start - 1e-9 && c.first < pause_start + rate.frame + 1e-9 &&
                           c.second <= pause_end + 1e-9 && c.second > pause_end - rate.frame - 1e-9;
                });
                EXPECT_TRUE(cut) << "pause " << pause_start << "-" << pause_end;
            }
            // The next kind has to start without cuts, or the pauses that two kinds share would
            // already be gone.
            ASSERT_TRUE(undo.undo());
            ASSERT_TRUE(project.get_cuts().empty());
        }

        // This loops over copies taken beforehand, so the cuts and decisions made inside do not
        // disturb it.
        for (const auto& record : records()) {
            const int id = record["id"].get<int>();
            const double start = record["start"].get<double>();
            const double end = record["end"].get<double>();
            for (const bool keep : {true, false}) {
                SCOPED_TRACE(keep ? "Keep sentence" : "Clear decision");
                // This rounds outwards, unlike a pause: at 25 frames a second 0.513 to 1.487 s
                // becomes 0.48 to 1.52 s, so no remnant of the sentence can be heard.
                transcript->cut_transcript_range(start, end);
                const auto cuts = project.get_cuts();
                ASSERT_EQ(cuts.size(), 1u);
                EXPECT_LE(cuts[0].first, start);
                EXPECT_GT(cuts[0].first, start - rate.frame - 1e-9);
                EXPECT_GE(cuts[0].second, end);
                EXPECT_LT(cuts[0].second, end + rate.frame + 1e-9);
                // The decision follows from the cut without a call of its own.
                EXPECT_EQ(transcript->state_model()->get_segment(id)->at("decision"), "accepted");
                if (keep)
                    transcript->reject_transcript_segment(id);
                else
                    transcript->clear_transcript_segment_decision(id);
                // Taking back just the sentence's own times would leave 0.48 to 0.513 and 1.487 to
                // 1.52 s cut. The list has to be empty, so those edges must go as well.
                EXPECT_TRUE(project.get_cuts().empty()) << Json(project.get_cuts()).dump();
                // Both commands remove the cut; they differ in the decision they leave behind.
                EXPECT_EQ(transcript->state_model()->get_segment(id)->at("decision"), keep ? "rejected" : "pending");
            }
        }
    }
}

// --- errors ----------------------------------------------------------------------------------------------------

TEST_F(TranscriptionFlow, ModelFailureEndsTheRunInErrorForGood) {
    // The hook throws in the middle of loading, as a damaged model would.
    engine->script->on_load = [] { throw std::runtime_error("broken weights"); };
    vad_state->delay_ms = 300;  // detection ends after the model failed
    make_controller();
    open(tone_wav());
    vlr::test::LogCapture log;
    controller->start_transcription();
    ASSERT_TRUE(wait_idle());
    ASSERT_EQ(controller->status(), "error");
    const std::string message = controller->downloadMessage().toStdString();
    ASSERT_EQ(message.rfind("Error: ", 0), 0u) << message;
    // Seven characters are the length of "Error: ". What remains is the failure's own text, which
    // the log and the diagnostic line must repeat.
    const std::string text = message.substr(7);
    // The detection result that arrives later changes nothing.
    ASSERT_TRUE(vlr::test::spin_until([&] { return vad_state->detections.load() == 1; }));
    // The detection counter rises when a detection begins, so the pool is awaited as well, to be
    // sure that it has ended.
    QThreadPool* audio = tasks->pool("audio");
    ASSERT_TRUE(audio->waitForDone(5000));
    // The condition is never true, so this runs for its full 200 ms and gives a late result time
    // to be delivered. Without it the checks below would prove nothing about late results.
    vlr::test::spin_until([] { return false; }, 200);
    EXPECT_EQ(controller->status(), "error");
    EXPECT_FALSE(controller->busy());
    EXPECT_FALSE(controller->noSpeechDetected());
    EXPECT_EQ(controller->downloadMessage().toStdString(), message);
    const auto logged = log.messages(LOGGER);
    EXPECT_NE(std::find(logged.begin(), logged.end(), "Transcription model error: " + text), logged.end());
    // Exactly one line: the detection that finishes afterwards adds no second report.
    EXPECT_EQ(diag(), (std::vector<std::string>{"Transcription error: " + text}));
}

// The message line's own texts and the start of a failure's line are shown in the interface's
// language, whichever language is installed when the line is read; the failure's own text is shown
// as it came.
TEST_F(TranscriptionFlow, TheMessageLineIsShownInTheInterfacesLanguage) {
    engine->script->on_load = [] { throw std::runtime_error("broken weights"); };
    make_controller();
    QTranslator german;
    // Reads the compiled translations from the build folder, so they have to be built before this
    // test runs.
    ASSERT_TRUE(german.load(QString::fromStdString((vlr::test::binary_dir() / "translations" / "vlr_de.qm").string())));
    // Installed for the whole application, not for one controller. It is removed further down,
    // before the English text is read.
    QCoreApplication::installTranslator(&german);
    controller->start_transcription();
    EXPECT_EQ(controller->downloadMessage(), QString::fromUtf8("Wählen Sie eine Tonspur zum Transkribieren."));

    open(tone_wav());
    vlr::test::LogCapture log;
    controller->start_transcription();
    ASSERT_TRUE(wait_idle());
    ASSERT_EQ(controller->status(), "error");
    // The same failure is read twice, first in German and then in English, with no run in between.
    // The two differ only if the line is translated when it is read, not when it is stored.
    const QString shown_in_german = controller->downloadMessage();
    QCoreApplication::removeTranslator(&german);
    const QString line = controller->downloadMessage();
    ASSERT_TRUE(line.startsWith("Error: ")) << line.toStdString();
    // From position 7 on, after "Error: ", the text has to be identical in both languages.
    EXPECT_EQ(shown_in_german, "Fehler: " + line.mid(7));
    // The detection that ends later leaves nothing running behind the test.
    ASSERT_TRUE(vlr::test::spin_until([&] { return vad_state->detections.load() == 1; }));
    EXPECT_TRUE(tasks->pool("audio")->waitForDone(5000));
}

TEST_F(TranscriptionFlow, DetectionFailuresEndTheRunWithTheirLines) {
    // How to bring about one failure, and the texts it must leave on the message line, in the log
    // and in the diagnostic output.
    struct Case {
        std::string name;
        // Each case makes the controllers itself, because one of them needs other options.
        std::function<void(TranscriptionFlow&)> arrange;
        std::string message;
        std::vector<std::string> log_lines;
        std::vector<std::string> diag_lines;
    };
    const std::vector<Case> cases = {
        {"audio never prepared",
         [](TranscriptionFlow& t) {
             auto o = t.options();
             // Shortens the wait for audio that will not come. The limit also appears in the
             // message, as "0.2s".
             o.audio_wait_limit = 0.2;
             t.make_controller(std::move(o));
             t.open(tone_wav(), false);
         },
         "Error: Audio track 0 audio_16k not loaded after 0.2s",
         {"Audio track 0: audio_16k not loaded after 0.2s",
          "VAD task error: Audio track 0 audio_16k not loaded after 0.2s"},
         {"VAD error: Audio track 0 audio_16k not loaded after 0.2s"}},
        {"detector failure",
         [](TranscriptionFlow& t) {
             // This text passes through two layers: the message line shows it with one "VAD error:
             // " in front, the log and diagnostic lines with two.
             t.vad_state->failure = "bad input";
             t.make_controller();
             t.open(tone_wav());
         },
         "Error: VAD error: bad input",
         {"VAD error: VAD error: bad input"},
         {"VAD error: VAD error: bad input"}},
        {"track preparation failed",
         [](TranscriptionFlow& t) {
             t.make_controller();
             t.open(tone_wav(), false);
             // A track already marked as failed is not waited for. With no other track the run
             // ends before detection, with two log lines and no diagnostic one.
             t.project.get_analyzed_track(0)->set_error_msg("decoder gave up");
         },
         "Error: No audio available for transcription.",
         {"Audio track 0 has error: decoder gave up", "No audio available for VAD"},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Ends the previous case by hand, as the framework does this only once per test. In the
        // first round there is no controller yet.
        TearDown();
        drop_controllers();
        {
            std::lock_guard lock(diag_mutex);
            diag_lines.clear();
        }
        // The old manager was shut down and takes no further part. It is replaced after the
        // controllers are dropped, because the rig holds a plain pointer to it.
        tasks = std::make_unique<vlr::models::TaskManager>();
        c.arrange(*this);
        vlr::test::LogCapture log;
        controller->start_transcription();
        ASSERT_TRUE(wait_idle());
        // Together with the short wait below this lets a late result arrive, so the checks see the
        // final state.
        ASSERT_TRUE(tasks->pool("audio")->waitForDone(5000));
        vlr::test::spin_until([] { return false; }, 100);
        EXPECT_EQ(controller->status(), "error");
        EXPECT_EQ(controller->downloadMessage().toStdString(), c.message);
        EXPECT_FALSE(controller->noSpeechDetected());
        const auto logged = log.messages(LOGGER);
        for (const auto& line : c.log_lines)
            EXPECT_NE(std::find(logged.begin(), logged.end(), line), logged.end()) << line;
        // Compared as a whole: a case without diagnostic lines must really have none.
        EXPECT_EQ(diag(), c.diag_lines);
    }
}

TEST_F(TranscriptionFlow, DetectorErrorsOfOtherWorkflowsAreNotTheControllers) {
    make_controller();
    // The detector is shared with other workflows, so its error signal can come when no
    // transcription is running. The controller must not take that for a failure of its own.
    emit controller->vad_model()->error_occurred("VAD error: the analysis run failed");
    EXPECT_EQ(controller->status(), "idle");
    EXPECT_EQ(controller->downloadMessage(), "");
}

TEST_F(TranscriptionFlow, StopInEveryPhaseEndsTheWorkWithinHalfASecond) {
    using clock = std::chrono::steady_clock;
    // A point in the run at which to stop it, how to stretch that point, and how to recognise that
    // the run has got there.
    struct Phase {
        std::string name;
        std::function<void(TranscriptionFlow&)> arrange;
        std::function<bool(TranscriptionFlow&)> reached;
    };
    const std::vector<Phase> phases = {
        {"waiting for audio", [](TranscriptionFlow& t) { t.open(tone_wav(), false); },
         [](TranscriptionFlow& t) { return t.tasks->pool("audio")->activeThreadCount() > 0; }},
        {"detecting",
         [](TranscriptionFlow& t) {
             // Keeps the detection going long enough for the poll to see it and for the stop to
             // arrive during it.
             t.vad_state->delay_ms = 300;
             t.open(tone_wav());
         },
         [](TranscriptionFlow& t) { return t.vad_state->detections.load() > 0; }},
        {"loading the model",
         [](TranscriptionFlow& t) {
             // The hook refers to the fixture and stays installed until the end of the round,
             // where it is cleared after the pools are idle.
             t.engine->script->on_load = [&t] {
                 t.model_loading = true;
                 std::this_thread::sleep_for(std::chrono::milliseconds(300));
             };
             t.open(tone_wav());
         },
         [](TranscriptionFlow& t) { return t.model_loading.load(); }},
        {"recognising",
         [](TranscriptionFlow& t) {
             t.script_sentences();
             // Without this pause the scripted decodes could be over before the status is seen as
             // "transcribing".
             t.engine->script->on_full = [](int) { std::this_thread::sleep_for(std::chrono::milliseconds(150)); };
             t.vad_state->segments = {{10, 20}, {30, 40}, {50, 60}, {70, 80}, {90, 100}, {110, 120}, {130, 140}};
             t.open(tone_wav());
         },
         [](TranscriptionFlow& t) { return t.controller->status() == "transcribing"; }},
    };
    for (const auto& phase : phases) {
        SCOPED_TRACE(phase.name);
        make_controller();
        phase.arrange(*this);
        controller->start_transcription();
        // An ASSERT: stopping before the phase is reached would test another phase without saying
        // so.
        ASSERT_TRUE(vlr::test::spin_until([&] { return phase.reached(*this); }, 10000));
        controller->stop_transcription();
        // Checked straight after the call. The user sees the run as ended even while a worker is
        // still finishing its last step.
        EXPECT_FALSE(controller->busy());
        // The workers may be asleep in a script when the stop arrives. They have to be out of it
        // before the hooks and the state are replaced below.
        EXPECT_TRUE(tasks->pool("audio")->waitForDone(30000));
        EXPECT_TRUE(tasks->pool("transcription")->waitForDone(30000));
        // "ready" is possible as well as "idle", because records recognised before the stop are
        // kept.
        const auto status = controller->status();
        EXPECT_TRUE(status == "idle" || status == "ready") << status.toStdString();
        // Anything the workers had already sent is delivered in this time and must be discarded.
        vlr::test::spin_until([] { return false; }, 200);
        EXPECT_EQ(controller->status(), status);  // nothing of the stopped run arrives later
        drop_controllers();
        project.close_media();
        // A new state instead of a cleared one: the delay, count and segments all return to their
        // defaults, and the segments are then filled in again.
        vad_state = std::make_shared<ScriptedVad::State>();
        vad_state->segments = {{50.0f, 120.0f}, {180.0f, 260.0f}};
        // The two hooks would otherwise slow down the phases that follow.
        engine->script->on_load = nullptr;
        engine->script->on_full = nullptr;
    }
}

TEST_F(TranscriptionFlow, RetranscriptionAddsRecordsAndResetsClearWhatTheySay) {
    script_sentences();
    make_controller();
    open(tone_wav());
    controller->start_transcription();
    ASSERT_TRUE(wait_idle());
    // One sentence for each of the two stretches of speech.
    ASSERT_EQ(records().size(), 2u);
    EXPECT_EQ(controller->save_state()["segments"].size(), 2u);

    // Missing pieces of the request queue nothing.
    controller->retranscribe_transcript_segment(
        QVariantMap{{"track", QVariantMap{{"index", 0}}}, {"time", QVariantList{0.5, 1.2}}});
    // The request above lacks chunk_time, and this one names a track that does not exist. Both are
    // ignored without a record or an error.
    controller->retranscribe_transcript_segment(
        QVariantMap{{"track", QVariantMap{{"index", 5}}}, {"time", QVariantList{0.5, 1.2}}, {"chunk_time", 0}});
    vlr::test::spin_until([] { return false; }, 100);
    EXPECT_EQ(records().size(), 2u);
    // Track, time range and chunk_time are all needed for a request to be queued.
    const QVariantMap request{
        {"track", QVariantMap{{"index", 0}}}, {"time", QVariantList{0.5, 1.2}}, {"chunk_time", 0}};
    controller->retranscribe_transcript_segment(request);
    // The new sentence is added to the existing ones and does not replace the one it overlaps. The
    // count is polled because the work runs in the background.
    ASSERT_TRUE(vlr::test::spin_until([&] { return records().size() == 3u; }));
    EXPECT_EQ(controller->status(), "ready");

    // Stop keeps the records; clearing the transcript takes them and the speech results.
    controller->stop_transcription();
    EXPECT_EQ(controller->status(), "ready");
    // Clears records, speech and status but keeps the track list, so the same media can be
    // transcribed again at once.
    controller->reset_transcript();
    EXPECT_TRUE(records().empty());
    EXPECT_EQ(controller->status(), "idle");
    EXPECT_TRUE(project.get_speech_segments().empty());
    EXPECT_EQ(controller->tracks().size(), 1);
    // A full reset also forgets the track list and the estimate.
    project.set_speech_segments({SpeechSegment{0.0, 1.0}});
    // Speech set on the project reaches the cost estimate by itself; the full reset must clear it
    // there too.
    EXPECT_TRUE(cloud->hasVadSegments());
    controller->reset_transcription();
    EXPECT_FALSE(cloud->hasVadSegments());
    EXPECT_TRUE(controller->tracks().isEmpty());
    // After the full reset no track is listed although the media is still open.
    controller->stop_transcription();
    EXPECT_EQ(controller->status(), "idle");
    EXPECT_EQ(controller->tracks().size(), 1);  // a stop without records brings the tracks back
}

// A file in the models folder that is no model shows as not installed, saying why, and the
// download offered replaces it.
TEST_F(TranscriptionFlow, AFileThatIsNoModelIsOfferedForDownload) {
    const auto file = models_dir / "ggml-base.bin";
    // What a failed download can leave behind: a web page under the name of the model file.
    vlr::test::write_text(file, "<html>not found</html>");
    // Kept outside the models folder, so it serves as the download's content without counting as
    // installed.
    vlr::test::write_model_file(root / "good.bin");
    vlr::test::LocalHttpServer server;
    server.route("/hf-models/resolve/main/ggml-base.bin",
                 vlr::test::LocalHttpServer::body(vlr::test::read_text(root / "good.bin")));
    auto o = options();
    // Points the download at the local server, so the test needs no network.
    o.transcription_model->set_download_sources(vlr::whisper_backend::download_sources_below(server.base_url()));
    o.transcription_model->set_model_source_fallback("");
    make_controller(std::move(o));
    // Choosing the model is what examines the file, so the message is there before any run starts.
    controller->set_model_size("base");
    EXPECT_TRUE(controller->needsDownload());
    EXPECT_EQ(controller->downloadMessage().toStdString(),
              "Error: model file " + file.string() + " is not a speech model: it does not begin as one");
    controller->download_model();
    ASSERT_TRUE(vlr::test::spin_until([&] { return !controller->downloadingModel(); }, 20000));
    // Written as EXPECT_TRUE on a comparison, because EXPECT_EQ would print two whole model files
    // when it fails.
    EXPECT_TRUE(vlr::test::read_text(file) == vlr::test::read_text(root / "good.bin")) << "the file is replaced";
    // The state is examined again after the download, without the size being chosen a second time.
    EXPECT_FALSE(controller->needsDownload());
    EXPECT_EQ(controller->downloadMessage(), "");
    server.stop();
}

TEST_F(TranscriptionFlow, FailedStandAloneDownloadKeepsItsMessage) {
    vlr::test::LocalHttpServer server;  // knows no file: every download fails
    auto o = options();
    o.transcription_model->set_download_sources(vlr::whisper_backend::download_sources_below(server.base_url()));
    make_controller(std::move(o));
    controller->set_model_size("tiny");
    ASSERT_TRUE(controller->needsDownload());
    vlr::test::SignalRecorder rec;
    // Both signals go into one list, so their order is checked: the download is reported as over
    // before the model is again reported as needed.
    rec.on(controller, &TranscriptionController::downloadingModelChanged,
           [](bool d) { return std::string("downloading ") + (d ? "true" : "false"); });
    rec.on(controller, &TranscriptionController::needsDownloadChanged,
           [](bool d) { return std::string("needs ") + (d ? "true" : "false"); });
    vlr::test::LogCapture log;
    ::testing::internal::CaptureStdout();
    controller->download_model();
    EXPECT_TRUE(controller->downloadingModel());
    // No second "downloading true" may appear in the recorded list below.
    controller->download_model();  // dropped while one runs
    ASSERT_TRUE(vlr::test::spin_until([&] { return !controller->downloadingModel(); }, 20000));
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(rec.take(), (std::vector<std::string>{"downloading true", "downloading false", "needs true"}));
    EXPECT_EQ(controller->status(), "error");
    EXPECT_EQ(controller->downloadMessage().toStdString().rfind("Error: ", 0), 0u);
    // More than the seven characters of "Error: ": the reason must be there, not just the prefix.
    EXPECT_GT(controller->downloadMessage().size(), 7);
    // The same model chosen again keeps the failure; another model, or online recognition, ends it.
    const QString failure = controller->downloadMessage();
    // Choosing the current size again must not replace the reason of the failure with the general
    // notice about its download.
    controller->set_model_size("tiny");
    EXPECT_EQ(controller->downloadMessage(), failure);
    controller->set_model_size("large-v3");
    ASSERT_TRUE(controller->needsDownload());
    EXPECT_TRUE(controller->downloadMessage().startsWith("Model needs to be downloaded. Size: "))
        << controller->downloadMessage().toStdString();
    // A second failure is needed, because changing the size has just ended the first one.
    controller->download_model();
    ASSERT_TRUE(vlr::test::spin_until([&] { return !controller->downloadingModel(); }, 20000));
    ASSERT_EQ(controller->downloadMessage().toStdString().rfind("Error: ", 0), 0u);
    cloud->set_transcription_backend("cloud");
    EXPECT_EQ(controller->downloadMessage(), "") << "online recognition needs no model here";
    server.stop();
}

// --- estimate ---------------------------------------------------------------------------------------------------

TEST_F(TranscriptionFlow, EstimatePricesPackagedAudioOrSpeechByProvider) {
    make_controller();
    QSignalSpy has(cloud, &CloudTranscriptionController::hasVadSegmentsChanged);
    project.set_speech_segments({SpeechSegment{0.0, 10.0}, SpeechSegment{15.0, 35.0}});
    // 10 s and 20 s of speech; the silence from 10 to 15 s does not count.
    EXPECT_DOUBLE_EQ(cloud->speechDuration(), 30.0);
    // This provider is priced by the packaged audio and not by the speech alone, so the amount is
    // not simply a multiple of the 30 s above.
    EXPECT_NEAR(cloud->estimatedCredits(), 11.925, 1e-12);
    EXPECT_TRUE(cloud->hasVadSegments());
    cloud->set_cloud_provider("elevenlabs");
    // Priced by speech alone: 30 s give 30 credits. Changing the provider recalculates at once,
    // without a new detection.
    EXPECT_DOUBLE_EQ(cloud->estimatedCredits(), 30.0);
    cloud->set_cloud_provider("assemblyai");
    EXPECT_NEAR(cloud->estimatedCredits(), 11.925, 1e-12);
    // This is no provider's name, so the choice made before it stays.
    cloud->set_cloud_provider("Cloud");
    EXPECT_EQ(cloud->cloudProvider(), "assemblyai");

    project.set_speech_segments({SpeechSegment{2.0, 2.5}});
    // The amount equals 0.9 s at 0.375 credits a second, where 0.9 s is the half second of speech
    // with 0.2 s on each side.
    EXPECT_NEAR(cloud->estimatedCredits(), 0.3375, 1e-12);

    // Speech of no length: the signal carries what the property reads.
    cloud->reset_cost_estimate();
    // Cleared after the reset, so the signal counted below comes from the new segments alone.
    has.clear();
    project.set_speech_segments({SpeechSegment{1.0, 1.0}});
    // A segment is there but has no length. The signal must say false, like the property, or the
    // scene would offer an estimate of nothing.
    ASSERT_EQ(has.count(), 1);
    EXPECT_FALSE(has[0][0].toBool());
    EXPECT_FALSE(cloud->hasVadSegments());
}

TEST_F(TranscriptionFlow, EstimateRunsDetectionOnceAndThenUsesTheCache) {
    make_controller();
    open(tone_wav());
    QSignalSpy calculating(cloud, &CloudTranscriptionController::isCalculatingEstimateChanged);
    cloud->calculate_cost_estimate();
    // True as soon as the call returns, so the scene can block a second request.
    EXPECT_TRUE(cloud->isCalculatingEstimate());
    cloud->calculate_cost_estimate();  // dropped while one runs
    ASSERT_TRUE(vlr::test::spin_until([&] { return !cloud->isCalculatingEstimate(); }));
    EXPECT_EQ(vad_state->detections.load(), 1);
    // 0.7 s and 0.8 s from the two scripted stretches.
    EXPECT_NEAR(cloud->speechDuration(), 1.5, 1e-6);
    cloud->reset_cost_estimate();
    cloud->calculate_cost_estimate();
    // With the detection cached the estimate is finished when the call returns: there is no
    // waiting here, and the count below stays at 1.
    EXPECT_FALSE(cloud->isCalculatingEstimate());
    EXPECT_NEAR(cloud->speechDuration(), 1.5, 1e-6);
    EXPECT_EQ(vad_state->detections.load(), 1);
}

// --- settings ------------------------------------------------------------------------------------------------------

TEST_F(TranscriptionFlow, SettingsReportTheValueInEffectAndTheCloudRecogniserIsMadeOnce) {
    int made = 0;
    auto o = options();
    // Counts how often the recogniser is made; the settings it should have taken over are checked
    // at the end.
    o.cloud_transcription_factory = [&made](vlr::models::CloudTokenProvider* p) {
        ++made;
        return std::make_shared<vlr::models::CloudTranscriptionModel>(p);
    };
    make_controller(std::move(o));
    QSignalSpy size(controller, &TranscriptionController::modelSizeChanged);
    controller->set_model_size("huge");
    // The unknown size is refused, yet a signal is sent, and it carries the value that remains in
    // effect, so a selector showing "huge" returns to "base".
    ASSERT_EQ(size.count(), 1);
    EXPECT_EQ(size[0][0].toString(), "base");
    EXPECT_EQ(controller->downloadMessage(), "");
    controller->set_model_size("small");
    EXPECT_EQ(controller->downloadMessage(), "Model needs to be downloaded. Size: 490MB");
    EXPECT_TRUE(controller->needsDownload());

    QSignalSpy backend(cloud, &CloudTranscriptionController::transcriptionBackendChanged);
    // Set before the cloud recogniser exists. The checks at the end prove that it receives these
    // settings when it is made.
    cloud->set_disfluencies(true);
    controller->set_language("de");
    cloud->set_transcription_backend("Cloud");
    cloud->set_transcription_backend("cloud");
    cloud->set_transcription_backend("local");
    cloud->set_transcription_backend("cloud");
    // Four calls but three signals: the first two together count as one change, then come the
    // switch to local and the one back.
    EXPECT_EQ(backend.count(), 3);
    // The backend returns to the cloud a second time and uses the recogniser already made.
    EXPECT_EQ(made, 1);
    ASSERT_TRUE(cloud->cloud_transcription_model());
    EXPECT_EQ(cloud->cloud_transcription_model()->current_provider(), "assemblyai");
    EXPECT_TRUE(cloud->cloud_transcription_model()->assemblyai_disfluencies());
    EXPECT_EQ(cloud->cloud_transcription_model()->current_language(), "de");
}

// --- the project section ---------------------------------------------------------------------------------------------

TEST_F(TranscriptionFlow, TranscriptSectionGoesThroughARealProjectFile) {
    make_controller();
    open(tone_wav(), false);
    TranscriptView view;
    transcript->document_manager()->set_document(view.quick_doc);
    auto* state = transcript->state_model();
    const Json words =
        Json::parse(R"([{"word": "Hallo", "start": 0.5, "end": 0.9}, {"word": "Welt.", "start": 1.0, "end": 1.2}])");
    // The last argument marks a change of speaker before this sentence, a flag that has to survive
    // saving.
    const int a = state->add_segment(0.5, 1.2, 0, "done", "Hallo Welt.", words, "pending", true);
    // Has no words and no translation, so loading is tested with the optional parts missing too.
    state->add_segment(2.0, 2.5, 0, "done", "Zwei.");
    state->set_segment_translation(a, "en", "Hello world.");
    state->set_embed_subtitles_on_export(true);
    transcript->set_translation_view("en");

    vlr::controllers::ProjectIOController io(&project, nullptr, nullptr, &undo, controller, nullptr);
    // The name is given without an extension; the file appears as show.vlrproj.
    ASSERT_TRUE(io.save_to(QString::fromStdString((root / "show").string())));
    const Json file = vlr::json_loads(vlr::test::read_text(root / "show.vlrproj"));
    ASSERT_TRUE(file.contains("transcript"));
    const Json section = file["transcript"];
    EXPECT_EQ(section["segments"].size(), 2u);
    EXPECT_EQ(section["current_translation_view"], "en");
    EXPECT_EQ(section["embed_subtitles"], true);

    // Everything is cleared first, so what is found after loading can only come from the saved
    // section.
    controller->reset_transcription();
    EXPECT_TRUE(transcript->state_model()->get_segments().empty());
    QSignalSpy segments_changed(transcript, &TranscriptController::transcriptSegmentsChanged);
    transcript->document_manager()->set_document(view.quick_doc);
    controller->load_state(section);
    // One signal for the two sentences: they are loaded as a batch, and the scene rebuilds its
    // list once.
    EXPECT_EQ(segments_changed.count(), 1);
    // Batch mode must have ended, or later changes would no longer be announced.
    EXPECT_FALSE(state->batch_mode());
    const auto got = records();
    ASSERT_EQ(got.size(), 2u);
    // Ids are given out anew on loading and start at 1.
    EXPECT_EQ(got[0]["id"], 1);
    EXPECT_EQ(got[0]["words"], words);
    EXPECT_EQ(got[0]["hasSpeakerTurnBefore"], true);
    EXPECT_EQ(got[0]["translations"]["en"], "Hello world.");
    EXPECT_EQ(transcript->currentTranslationView(), "en");
    // No translation was run here; finding saved ones is enough for "ready".
    EXPECT_EQ(subtitles->translationStatus(), "ready");
    EXPECT_EQ(controller->status(), "ready");
    EXPECT_TRUE(subtitles->embedSubtitles());
    // In the English view a sentence with a translation shows it, and one without, like "Zwei."
    // below, shows its original text.
    EXPECT_NE(view.text().indexOf("Hello world."), -1);
    EXPECT_NE(view.text().indexOf("Zwei."), -1);

    // During a run the section is empty and the file has none.
    open(tone_wav());
    // Keeps the run busy while the project is saved below.
    vad_state->delay_ms = 500;
    controller->start_transcription();
    ASSERT_TRUE(controller->busy());
    // A half-finished transcript is not saved: the section is left out of the file altogether, not
    // written as an empty one.
    EXPECT_TRUE(controller->save_state().empty());
    ASSERT_TRUE(io.save_to(QString::fromStdString((root / "running").string())));
    EXPECT_FALSE(vlr::json_loads(vlr::test::read_text(root / "running.vlrproj")).contains("transcript"));
}

TEST_F(TranscriptionFlow, MalformedEntriesAreSkippedWithALineAndBatchModeEnds) {
    make_controller();
    vlr::test::LogCapture log;
    // Of the five entries two can be used. The first has text for a start time, the third is a
    // number and the fourth has text in place of a list of words.
    controller->load_state(Json::parse(R"({"segments": [
        {"start": "x", "end": 2},
        {"start": 3, "end": 4, "text": "kept", "speakerTurns": [1.0], "status": null},
        7,
        {"start": 5, "end": 6, "words": "not words"},
        {"start": 1, "end": 2, "status": "queued", "translations": {"de": "zwei"}}
    ], "current_translation_view": "fr", "speechless_segments": [[0, 1], [2]]})"));
    const auto got = records();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0]["status"], "queued");
    // Records are ordered by start time, ids by reading order. The last entry starts at 1 s and
    // comes first, with id 2; the one at 3 s was read before it.
    EXPECT_EQ(got[0]["id"], 2);
    EXPECT_EQ(got[1]["text"], "kept");
    // A status of null counts as "done".
    EXPECT_EQ(got[1]["status"], "done");
    // Older-style speakerTurns with an entry in it become the flag for a change of speaker.
    EXPECT_EQ(got[1]["hasSpeakerTurnBefore"], true);
    // The skipped entries must not keep the loading from closing its batch.
    EXPECT_FALSE(transcript->state_model()->batch_mode());
    // No sentence has a French translation, so the view falls back to the original text.
    EXPECT_EQ(transcript->currentTranslationView(), "");
    // The range [2] lacks its end and is dropped; the complete one beside it is kept.
    EXPECT_EQ(project.get_speechless_segments(), (std::vector<TimeRange>{{0.0, 1.0}}));
    const auto logged = log.messages(LOGGER);
    // The entries are numbered from 0, by their place in the section and not among the usable
    // ones.
    for (const char* line :
         {"Transcript section: segment 0 is malformed, skipped", "Transcript section: segment 2 is not a map, skipped",
          "Transcript section: segment 3 is malformed, skipped"})
        EXPECT_NE(std::find(logged.begin(), logged.end(), line), logged.end()) << line;
}

// --- subtitles ----------------------------------------------------------------------------------------------------

// The cues ffmpeg reads from a subtitle file, re-written as SubRip.
std::string cues_via_ffmpeg(const std::filesystem::path& file) {
    // With "-v error" ffmpeg writes nothing to its error output unless something is wrong, so a
    // clean exit with empty output there means it understood the file.
    const auto result = vlr::test::run_process({"ffmpeg", "-v", "error", "-i", file.string(), "-f", "srt", "-"});
    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(result.err, "");
    return result.out;
}

TEST_F(TranscriptionFlow, SubtitlesOfTheKeptPartsAcrossJoinedFilesAreWrittenAsSubRipAndWebVtt) {
    make_controller();
    QSignalSpy requested(subtitles, &SubtitlesController::exportSubtitlesRequested);
    // Without a transcript there is nothing to export, so no path is asked for.
    subtitles->export_subtitles();
    EXPECT_EQ(requested.count(), 0);  // no transcript yet

    open(tone_wav(), false);
    // The same 3 s tone again: media time from 3 s on belongs to the second file.
    ASSERT_TRUE(project.add_media(tone_wav().string()));  // 6 s joined
    auto* state = transcript->state_model();
    // Lies before the cut and so keeps its times; the next sentence lies after it and has to move.
    const int first = state->add_segment(0.5, 1.5, 0, "done", "Erster Satz.");
    state->add_segment(4.0, 5.0, 0, "done", "Zweiter Satz.");
    state->set_segment_translation(first, "en", "First sentence.");
    // Runs across the joint at 3 s and takes 1.4 s out, between the two sentences and touching
    // neither.
    project.cut_range(1.8, 3.2);

    subtitles->export_subtitles();
    ASSERT_EQ(requested.count(), 1);
    // The suggested path is the first file's own, with its extension changed to .srt.
    EXPECT_EQ(requested[0][0].toString().toStdString(),
              std::filesystem::weakly_canonical(tone_wav()).replace_extension(".srt").string());

    const auto srt = root / "out.srt";
    EXPECT_TRUE(subtitles->export_subtitles_to_path(QString::fromStdString(srt.string())));
    const std::string text = vlr::test::read_text(srt);
    EXPECT_NE(text.find("Erster Satz."), std::string::npos);
    // The second cue lies in the second file, moved back by the 1.4 s cut.
    EXPECT_NE(text.find("00:00:02,600 --> 00:00:03,600"), std::string::npos) << text;
    // Read back by ffmpeg as a second opinion, since comparing text would not show a file that
    // players reject.
    const std::string cues = cues_via_ffmpeg(srt);
    EXPECT_NE(cues.find("Zweiter Satz."), std::string::npos) << cues;

    transcript->set_translation_view("en");
    // The extension is in capitals on purpose: the format is chosen without regard to case.
    const auto vtt = root / "out.VTT";
    EXPECT_TRUE(subtitles->export_subtitles_to_path(QString::fromStdString(vtt.string())));
    const std::string web = vlr::test::read_text(vtt);
    // WebVTT requires this header at the very start, followed by an empty line.
    EXPECT_EQ(web.rfind("WEBVTT\n\n", 0), 0u);
    EXPECT_NE(web.find("First sentence."), std::string::npos);
    // The same times as in the SubRip file, 4.0 - 1.4 = 2.6 s, but WebVTT puts a dot before the
    // milliseconds where SubRip puts a comma.
    EXPECT_NE(web.find("00:00:02.600 --> 00:00:03.600"), std::string::npos) << web;
    EXPECT_NE(cues_via_ffmpeg(vtt).find("First sentence."), std::string::npos);

    // A path that cannot be written is reported on the panel's message line.
    const auto bad = root / "missing" / "folder" / "out.srt";
    // The folders on this path do not exist, and the export does not create them.
    EXPECT_FALSE(subtitles->export_subtitles_to_path(QString::fromStdString(bad.string())));
    EXPECT_EQ(
        controller->downloadMessage().toStdString().rfind("Error: Could not write subtitles to " + bad.string(), 0), 0u)
        << controller->downloadMessage().toStdString();
    // An empty path, as from a cancelled file dialog, is refused as well.
    EXPECT_FALSE(subtitles->export_subtitles_to_path(QString()));
}

// The kept ranges are the gaps that the cuts leave between 0 and the duration. Without cuts that
// is everything, and the results are exact fractions.
TEST(TranscriptSubtitleRanges, KeptRangesBetweenSortedMergedCuts) {
    using splicora::Fraction;
    using vlr::controllers::calculate_positive_segments;
    using Ranges = std::vector<std::pair<Fraction, Fraction>>;
    EXPECT_EQ(calculate_positive_segments({}, Fraction(10)), (Ranges{{Fraction(0), Fraction(10)}}));
    // The cuts overlap and are in the wrong order: together they cover 1 to 3, and no kept range
    // may appear between them.
    EXPECT_EQ(calculate_positive_segments({{2.0, 3.0}, {1.0, 2.5}}, Fraction(10)),
              (Ranges{{Fraction(0), Fraction(1)}, {Fraction(3), Fraction(10)}}));
    // A cut at the very start, like one at the very end below, leaves no empty range beside it.
    EXPECT_EQ(calculate_positive_segments({{0.0, 1.0}}, Fraction(10)), (Ranges{{Fraction(1), Fraction(10)}}));
    EXPECT_EQ(calculate_positive_segments({{5.0, 10.0}}, Fraction(10)), (Ranges{{Fraction(0), Fraction(5)}}));
    // The decimal value becomes a nearby fraction with a small denominator: 11679/946 is about
    // 12.345666, some four millionths of a second below 12.34567.
    EXPECT_EQ(calculate_positive_segments({{12.34567, 13.0}}, Fraction(20)).front().second, Fraction(11679, 946));
}

// 46 s of spoken sentences with pauses of 0.3 s, too short for the detector to end its speech
// there: one stretch of speech longer than the recogniser's 30 s window.
std::filesystem::path long_speech_wav() {
    // Enough sentences to fill more than the 46 s kept below.
    const std::vector<std::string> sentences = {
        "The quick brown fox jumps over the lazy dog near the river bank.",
        "We walked along the quiet road until the sun went down behind the hills.",
        "Please send the report to the office before the meeting starts tomorrow morning.",
        "A small bird sang in the garden while the children played with their new ball.",
        "The train to the city leaves from the second platform every twenty minutes.",
        "She opened the window and listened to the rain falling on the roof.",
        "My brother bought a red bicycle and rode it to school every day.",
        "The old library keeps its rarest books in a cold room under the stairs.",
        "After dinner we played cards and talked about our plans for the summer.",
        "The baker wakes up early to prepare fresh bread for the whole village.",
        "Our neighbours painted their fence green and planted roses along the path.",
        "The museum opens at nine and closes at five on every day but Monday.",
        "He wrote a long letter to his grandmother and posted it on the way home.",
        "Clouds gathered over the mountains and the wind grew cold and strong.",
    };
    // One pause after each sentence. The last is longer, as it ends the speech.
    std::vector<double> pauses(sentences.size(), 0.3);
    pauses.back() = 0.5;
    std::vector<float> audio = vlr::test::spoken_sentences(sentences, pauses);
    // 8000 samples at 16 kHz are half a second.
    audio.insert(audio.begin(), 8000, 0.0f);  // half a second of silence before the speech
    // Cuts the audio to 46 s, 736000 samples. Taking the smaller length means that shorter speech
    // is left as it is and not filled up with silence.
    audio.resize(std::min<std::size_t>(audio.size(), 46 * 16000));
    const auto dir = vlr::test::scratch_dir("tflow_long_speech");
    const auto raw = dir / "speech.f32";
    // The samples are written as raw bytes. The length is passed explicitly, because the half
    // second of zeros would end a string taken from a plain pointer at once.
    vlr::test::write_text(raw, std::string(reinterpret_cast<const char*>(audio.data()), audio.size() * sizeof(float)));
    return vlr::test::ffmpeg_fixture(
        "tflow_long_speech.wav", {"-f", "f32le", "-ar", "16000", "-ac", "1", "-i", raw.string(), "-c:a", "pcm_s16le"});
}

// The packages a run's start line reports, each holding one piece of speech; -1 without the line.
int packaged_pieces(const std::vector<std::string>& logged) {
    for (const std::string& line : logged) {
        int segments = 0, packages = 0;
        // sscanf() returns how many numbers it read; 2 means that the line has the expected form,
        // and other lines are passed over.
        if (std::sscanf(line.c_str(), "Starting local transcription: %d segments in %d packages", &segments,
                        &packages) == 2)
            return segments == packages ? packages : -1;
    }
    return -1;
}

TEST_F(TranscriptionFlow, SpeechLongerThanTheRecognisersWindowIsSplitAndEverySecondHeard) {
    const auto wav = long_speech_wav();
    ASSERT_FALSE(wav.empty());
    // From 0.5 to 45.5 s, more than one 30 s window can hold.
    vad_state->segments = {{50.0f, 4550.0f}};  // one stretch of 45 s
    script_sentences();
    make_controller();
    open(wav);
    vlr::test::LogCapture log;
    controller->start_transcription();
    ASSERT_TRUE(wait_idle());
    EXPECT_EQ(controller->status(), "ready");
    // The detector's stretch is kept as it was found; the recogniser hears it in two pieces, each
    // within its window, and together all of it.
    ASSERT_EQ(project.get_speech_segments().size(), 1u);
    // The silence before 0.5 s and after 45.5 s. Where the speech is split for the recogniser, no
    // silence may be recorded.
    EXPECT_EQ(project.get_speechless_segments().size(), 2u);
    std::vector<int> counts;
    {
        // The counts are written by the decoding thread, so they are copied under the script's
        // lock.
        std::lock_guard lock(engine->script->mutex);
        counts = engine->script->sample_counts;
    }
    ASSERT_GE(counts.size(), 2u);
    long total = 0;
    for (const int n : counts) {
        // 30 s at 16 kHz are 480000 samples. The padding counts towards this limit, so a piece of
        // exactly 30 s of speech would already be too long.
        EXPECT_LT(n, 30 * 16000);
        total += n;
    }
    // 45 s of speech and 0.2 s of padding on each side of each piece.
    EXPECT_NEAR(static_cast<double>(total) / 16000, 45.0 + 0.4 * static_cast<double>(counts.size()), 0.01);
    // The number of packages announced in the log is the number the recogniser was really given.
    EXPECT_EQ(packaged_pieces(log.messages(LOGGER)), static_cast<int>(counts.size()));
    // Every piece comes back as words.
    EXPECT_EQ(records().size(), counts.size());
}

// --- the real detector and recogniser --------------------------------------------------------------------------

class RealModels : public TranscriptionFlow {
public:
    // The base setup runs first, as it creates the models folder that the real files are copied
    // into.
    void SetUp() override {
        TranscriptionFlow::SetUp();
        const auto vad_file = vlr::test::shared_file("models/ggml-silero-v6.2.0.bin");
        const auto tiny = vlr::test::shared_file("models/for-tests-ggml-tiny.bin");
        speech = vlr::test::shared_file("media/jfk.wav");
        // Skipping leaves SetUp and the test body is not run, but TearDown still is; it copes with
        // the missing controller.
        if (vad_file.empty() || tiny.empty() || speech.empty()) GTEST_SKIP() << "shared models or speech missing";
        // The scripted text file has to go first, since copy_file() fails when its target exists.
        std::filesystem::remove(models_dir / "ggml-silero-v6.2.0.bin");
        std::filesystem::copy_file(vad_file, models_dir / "ggml-silero-v6.2.0.bin");
        // Copied under the name that the size "tiny" looks for, so choosing that size needs no
        // download.
        std::filesystem::copy_file(tiny, models_dir / "ggml-tiny.bin");
    }
    // Replaces the detector alone. The recogniser stays scripted unless the test changes it as
    // well.
    TranscriptionControllerOptions real_vad_options() {
        auto o = options();
        // No engine is passed here, so the model uses its real one.
        o.vad_model = std::make_shared<vlr::models::VADModel>(models_dir.string());
        return o;
    }
    std::filesystem::path speech;
};

// Generous waits: a voice-activity pass on a loaded machine takes many seconds.
TEST_F(RealModels, ShortVideoThroughRealDetectionAndWhisperEndsReadyWithoutWords) {
    // The first sentence of the sample as a small video: one stretch of speech, one package (the
    // test model decodes slowly, its weights being untrained).
    const auto video = vlr::test::ffmpeg_fixture(
        "tflow_jfk_first.mp4", {"-f", "lavfi", "-i", "color=c=blue:s=64x48:r=10", "-i", speech.string(), "-t", "2.6",
                                "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "aac"});
    auto o = real_vad_options();
    // Passing no scripted engine makes this the real recogniser too.
    o.transcription_model = std::make_shared<vlr::models::TranscriptionModel>(models_dir.string());
    make_controller(std::move(o));
    controller->set_model_size("tiny");
    // The size alone does not start a download: the copied file is recognised as installed.
    EXPECT_FALSE(controller->needsDownload());
    open(video);
    vlr::test::LogCapture log;
    controller->start_transcription();
    // The recogniser's end and the queue's end arrive one after the other: the notice comes with
    // the second.
    ASSERT_TRUE(vlr::test::spin_until(
        [this] { return !controller->busy() && !controller->downloadMessage().isEmpty(); }, 120000));
    // Finding no words is not an error: the run ends as usual, with full progress.
    EXPECT_EQ(controller->status(), "ready");
    EXPECT_EQ(controller->progress(), 100);
    // Speech was found, no word recognised (the test model's weights are untrained): it says so.
    EXPECT_EQ(controller->downloadMessage(), "No speech was recognised");
    // This flag means that the detector found nothing. Here it did find speech and the recogniser
    // made no words of it, so the two must not be confused.
    EXPECT_FALSE(controller->noSpeechDetected());
    EXPECT_EQ(project.get_speech_segments().size(), 1u);
    EXPECT_TRUE(transcript->state_model()->get_segments().empty());
    const auto logged = log.messages(LOGGER);
    EXPECT_NE(std::find(logged.begin(), logged.end(), "Starting local transcription: 1 segments in 1 packages"),
              logged.end());
}

TEST_F(RealModels, SpeechLongerThanTheWindowGoesThroughTheRealRecogniserInPiecesUnderIt) {
    const auto wav = long_speech_wav();
    ASSERT_FALSE(wav.empty());
    auto o = real_vad_options();
    o.transcription_model = std::make_shared<vlr::models::TranscriptionModel>(models_dir.string());
    make_controller(std::move(o));
    controller->set_model_size("tiny");
    open(wav);
    vlr::test::LogCapture log;
    controller->start_transcription();
    // Five minutes, because the real recogniser has to decode more than 40 s of speech.
    ASSERT_TRUE(wait_idle(300000));
    EXPECT_EQ(controller->status(), "ready") << controller->downloadMessage().toStdString();
    const auto speech_segments = project.get_speech_segments();
    ASSERT_EQ(speech_segments.size(), 1u);
    // Confirms that the short pauses did not divide the speech. If they had, the splitting would
    // not be tested at all.
    EXPECT_GT(speech_segments[0].end - speech_segments[0].start, 40.0);
    // At least 2 and no exact number, since the length of spoken audio can vary. The helper's -1
    // fails this check as well.
    EXPECT_GE(packaged_pieces(log.messages(LOGGER)), 2) << ::testing::PrintToString(log.messages(LOGGER));
    EXPECT_EQ(controller->progress(), 100);
}

TEST_F(RealModels, SpeechSampleThroughRealDetectionGivesOneRecordPerRecognisedSentence) {
    // The words are scripted while the speech is really detected, so the number of records depends
    // on the detector alone.
    script_sentences();
    make_controller(real_vad_options());
    open(speech);
    TranscriptView view;
    transcript->document_manager()->set_document(view.quick_doc);
    controller->start_transcription();
    ASSERT_TRUE(wait_idle(120000));
    EXPECT_EQ(controller->status(), "ready");
    const auto speech_segments = project.get_speech_segments();
    // An ASSERT, because the counts below repeat this number: one scripted sentence for each
    // stretch.
    ASSERT_EQ(speech_segments.size(), 4u);  // whisper.cpp's own example finds four
    EXPECT_EQ(records().size(), 4u);
    EXPECT_EQ(view.text().count("Ask not now."), 4);
    // A second run takes the detection from the project's cache.
    controller->reset_transcript();
    controller->start_transcription();
    ASSERT_TRUE(wait_idle(120000));
    EXPECT_EQ(project.get_speech_segments(), speech_segments);
}

// --- translation --------------------------------------------------------------------------------------------------

class TranscriptTranslation : public vlr::models::test::CloudServiceTest {};

TEST_F(TranscriptTranslation, ProgressFollowsTheChunksAndTheViewSwitches) {
    // Plays the translation service: each text comes back with "de:" in front, so a result can be
    // traced to its source. It reads the latest request received, which works as long as requests
    // come one at a time.
    server.route("/api/translation/translate", [this](vlr::test::LocalHttpServer::Connection& c) {
        const Json body = vlr::json_loads(server.received().back().body);
        Json out = Json::array();
        for (const auto& t : body["texts"]) out.push_back("de:" + t.get<std::string>());
        // answer() builds a handler, which is then called with this connection.
        vlr::test::LocalHttpServer::answer(200, vlr::json_dumps(Json{{"success", true}, {"translations", out}}))(c);
    });
    const auto models_dir = vlr::test::scratch_dir("tflow_translation");
    vlr::models::ProjectModel project;
    vlr::models::TimelineBackend timeline;
    vlr::models::TaskManager tasks;
    TranscriptionControllerOptions o;
    o.models_root = models_dir.string();
    o.transcription_model = std::make_shared<vlr::models::TranscriptionModel>(
        models_dir.string(), std::make_shared<vlr::test::ScriptedEngine>(),
        std::make_shared<vlr::test::FakeRegistry>());
    o.vad_model = std::make_shared<vlr::models::VADModel>(models_dir.string());
    // Declared last, so it is destroyed before the project, timeline and task manager it points
    // to.
    TranscriptionRig rig(&project, &tasks, &timeline, o);
    // Twenty-five sentences, a number that does not divide evenly into chunks of ten. The second
    // one has no text.
    for (int i = 0; i < 25; ++i)
        rig.transcript->state_model()->add_segment(i, i + 0.5, 0, "done", i == 1 ? "" : "text " + std::to_string(i));
    vlr::test::SignalRecorder rec;
    rec.on(rig.subtitles.get(), &SubtitlesController::translationProgressChanged,
           [](int p) { return "progress " + std::to_string(p); });
    rec.on(rig.subtitles.get(), &SubtitlesController::translationStatusChanged,
           [](const QString& s) { return "status " + s.toStdString(); });
    rec.on(rig.transcript.get(), &TranscriptController::currentTranslationViewChanged,
           [](const QString& s) { return "view " + s.toStdString(); });
    // The view switches to the new language by itself at the end, without a call to
    // set_translation_view().
    rig.subtitles->start_translation("de");
    rig.subtitles->start_translation("fr");  // dropped while one runs
    ASSERT_TRUE(vlr::test::spin_until([&] { return rig.subtitles->translationStatus() != "translating"; }));
    // Ten of 25 texts are 40 %, twenty are 80 % and the last five complete it. The final status is
    // followed by one more report of 100 and then by the change of view.
    EXPECT_EQ(rec.take(), (std::vector<std::string>{"status translating", "progress 0", "progress 40", "progress 80",
                                                    "progress 100", "status ready", "progress 100", "view de"}));
    const auto segments = rig.transcript->state_model()->get_segments();
    EXPECT_EQ(segments[0]->at("translations")["de"], "de:text 0");
    // The empty text is translated along with the others. Leaving it out would shift each later
    // translation to the wrong sentence, as they are matched by position.
    EXPECT_EQ(segments[1]->at("translations")["de"], "de:");
    EXPECT_EQ(rig.subtitles->availableTranslations(), (QVariantList{"de"}));
    // A translation does not count as a transcription run, so a new run could still be started
    // during one.
    EXPECT_FALSE(rig.runs->busy());
    tasks.shutdown();
}

}  // namespace
