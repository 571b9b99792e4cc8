/*
 * Drives the workspace controller through its children: transport, media session, cut commands,
 * frame queries, settings and transcript. A fixture builds a real workspace over scratch settings
 * files, and most tests attach small generated clips, issue commands on one child and read the
 * effect on others. The children share one project model and its join list, so a media change must
 * reach playback, preview, frame queries, cuts, undo and transcript together. Indexing finishes
 * through the event loop, so a test has to wait for the status "ready" before it counts frames.
 * The tests outside the fixture check plain decision functions, path conversion and the
 * meta-object tables that the scene binds to.
 */
#include "vlr/controllers/app_workspace_controller.h"

#include "splicora/splicora.h"
#include "vlr/controllers/cut_workspace_controller.h"
#include "vlr/controllers/frame_queries.h"
#include "vlr/controllers/media_session_controller.h"
#include "vlr/controllers/transcription_controller.h"
#include "vlr/controllers/transport_controller.h"
#include "vlr/controllers/workspace_hints.h"
#include "vlr/models/export/export_execution_model.h"
#include "vlr/models/playback/audio_preview_engine.h"
#include "vlr/models/playback/playback_model.h"
#include "vlr/models/preview/preview_decode_engine.h"
#include "vlr/models/project/project_model.h"
#include "vlr/models/settings/editing_settings.h"
#include "vlr/models/settings/general_settings.h"
#include "vlr/models/settings/settings_model.h"
#include "vlr/models/settings/shortcut_settings.h"
#include "vlr/models/settings/transcription_settings.h"
#include "vlr/models/tasks/task_manager.h"
#include "vlr/models/timeline/timeline_backend.h"
#include "vlr/models/transcription/transcription_state_model.h"

#include "support/fixtures.h"
#include "support/qt_support.h"
#include "support/settings_files.h"

#include <QJSEngine>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QQmlApplicationEngine>
#include <QSignalSpy>
#include <QUrl>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace vlr::controllers {
namespace {

// current_test_info() is null while no test runs, so this may be called from SetUp or a test body
// but not during static initialisation.
std::string test_name() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

// The workspace's children, each a constant property, in declaration order.
const QStringList CHILD_PROPERTIES = {"transport",
                                      "mediaSession",
                                      "projectIOController",
                                      "cutWorkspaceController",
                                      "frames",
                                      "exportController",
                                      "exportExecutionModel",
                                      "transcriptionController",
                                      "transcriptController",
                                      "subtitlesController",
                                      "cloudTranscriptionController",
                                      "analysisController",
                                      "recoveryController",
                                      "settingsModel",
                                      "generalSettings",
                                      "editingSettings",
                                      "transcriptionSettings",
                                      "shortcutSettings",
                                      "hintManager",
                                      "timelineBackend",
                                      "joinModel",
                                      "frameCache",
                                      "playbackController",
                                      "previewDecoder",
                                      "audioEngine"};
// The one child that may be null: with audio disabled there is no engine, though the property
// itself still exists.
constexpr char AUDIO_ENGINE_PROPERTY[] = "audioEngine";

// 2 s of 25 fps H.264 (64x48, no B-frames) with AAC sound: 50 frames.
std::string video_clip() {
    // Without B-frames the decode order equals the display order, and a frame after the first can
    // be expected to be a P frame. Each frame lasts 0.04 s, so frame 12 starts at 0.48 s and frame
    // 25 at 1.00 s; the expected values of the tests below build on this grid. The -shortest
    // option ends the file with the shorter of its two streams.
    return test::ffmpeg_fixture("ws_video_25fps_2s.mp4",
                                {"-f", "lavfi", "-i", "testsrc2=size=64x48:rate=25:duration=2", "-f", "lavfi", "-i",
                                 "sine=frequency=440:duration=2:sample_rate=16000", "-c:v", "libx264", "-preset",
                                 "ultrafast", "-bf", "0", "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest"})
        .string();
}

// 1 s of 25 fps H.264 without sound: 25 frames.
std::string short_clip() {
    // The same frame rate as the longer clip keeps the 0.04 s grid when the two are joined. Placed
    // behind it, these frames become 50 to 74 and start at about 2 s.
    return test::ffmpeg_fixture("ws_video_25fps_1s.mp4",
                                {"-f", "lavfi", "-i", "testsrc2=size=48x64:rate=25:duration=1", "-c:v", "libx264",
                                 "-preset", "ultrafast", "-bf", "0", "-pix_fmt", "yuv420p"})
        .string();
}

// Has no video stream at all, so it reaches "ready" without giving the frame queries anything to
// map.
std::string audio_clip() {
    return test::ffmpeg_fixture("ws_audio_1s.m4a",
                                {"-f", "lavfi", "-i", "sine=frequency=300:duration=1:sample_rate=16000", "-c:a", "aac"})
        .string();
}

// The call must throw a std::runtime_error with this text.
void expect_runtime_error(const std::function<void()>& call, const char* text) {
    // Catches one exception type. Anything else leaves the helper and is reported by the test
    // framework as an unexpected exception, so a wrong type fails the test as well.
    try {
        call();
        // Reached when the call returned normally. The macro records the failure and returns; it
        // does not throw, so the catch below cannot swallow it.
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        // Compares the characters and not the pointers, as what() points into the exception
        // object.
        EXPECT_STREQ(error.what(), text);
    }
}

// Keeps the workspace together with the objects it was given as raw pointers. A test may destroy
// and rebuild the workspace on the same settings object to see what a fresh start reads from it.
class Workspace : public ::testing::Test {
protected:
    void SetUp() override { build(); }

    // Goes from the bottom up: the scratch paths first, then the settings that use them, then the
    // engine, and last the workspace that receives both pointers.
    void build() {
        // The test name in the folder name keeps tests from sharing stored settings, so a volume
        // written by one is not loaded by another.
        files = test::settings_scratch("workspace_" + test_name());
        settings = std::make_unique<models::SettingsModel>(files.settings, files.keysets);
        engine = std::make_unique<QQmlApplicationEngine>();
        ws = std::make_unique<AppWorkspaceController>(engine.get(), settings.get());
    }

    // Shuts down before destroying, while settings and engine still exist. The null check covers a
    // SetUp that failed before the workspace was made. Tests that have already called shutdown()
    // rely on a repeated call being harmless.
    void TearDown() override {
        if (ws) ws->shutdown();
        ws.reset();
    }

    // Gives access below the controllers, for tests that attach media or set the playhead without
    // going through a scene command.
    models::ProjectModel& project() const { return *ws->project_model(); }

    // Opens a file as the project's only media (indexing here) and waits for the timeline.
    void attach(const std::string& path) {
        // Replaces whatever was attached before, so a second call in the same test starts over
        // with new media, no cuts and an empty undo history.
        project().attach_media_container(std::make_shared<splicora::MediaContainer>(path), path);
        // The status turns to "loading" inside the call above, so a "ready" left from earlier
        // media cannot end this wait too soon. A failed assertion returns from this helper but not
        // from the test that called it. The status is printed on failure because it tells a stuck
        // load from a failed one.
        ASSERT_TRUE(test::spin_until([&] { return ws->media_session()->_get_mediaStatus() == QLatin1String("ready"); }))
            << ws->media_session()->_get_mediaStatus().toStdString();
    }

    // Adds behind the files already in the list and waits for the new indexes. Unlike attach(), it
    // keeps the cuts and the undo history.
    void append(const std::string& path) {
        // The container is opened here and handed over complete, which skips the background
        // opening that addMedia() does with a path.
        ws->media_session()->append_to_join_list(std::make_shared<splicora::MediaContainer>(path),
                                                 QString::fromStdString(path));
        ASSERT_TRUE(
            test::spin_until([&] { return ws->media_session()->_get_mediaStatus() == QLatin1String("ready"); }));
    }

    // Members are destroyed in reverse order of declaration. The workspace stands last so that it
    // goes first, before the engine and the settings it points to.
    test::SettingsFiles files;
    std::unique_ptr<models::SettingsModel> settings;
    std::unique_ptr<QQmlApplicationEngine> engine;
    std::unique_ptr<AppWorkspaceController> ws;
};

// --- composition root ------------------------------------------------------------------------------

TEST_F(Workspace, StartsIdleWithEveryChildAndShutsDownTwice) {
    // Nothing has been attached, so each value below is the resting value a scene sees before the
    // first file. The same values must come back when the media is cleared.
    EXPECT_EQ(ws->media_session()->_get_mediaStatus(), "idle");
    EXPECT_EQ(ws->media_session()->_get_mediaError(), "");
    EXPECT_EQ(ws->media_session()->_get_mediaDisplayName(), "");
    EXPECT_EQ(ws->media_session()->_get_mediaDuration(), 0.0);
    EXPECT_FALSE(ws->media_session()->has_video());
    // With no video there is no size to divide, so the ratio falls back to 16:9 and not to zero,
    // which a layout could not use.
    EXPECT_EQ(ws->media_session()->video_aspect_ratio(), 16.0 / 9.0);
    EXPECT_FALSE(ws->cuts()->_get_hasCuts());
    EXPECT_TRUE(ws->cuts()->_get_cuts().isEmpty());
    EXPECT_TRUE(ws->transport()->_get_loopRange().isEmpty());
    EXPECT_FALSE(ws->cuts()->_get_canUndo());
    EXPECT_FALSE(ws->cuts()->_get_canRedo());
    EXPECT_TRUE(ws->cuts()->_get_undoHistory().isEmpty());
    EXPECT_EQ(ws->cuts()->_get_undoCurrentIndex(), 0);
    EXPECT_EQ(ws->cuts()->_get_lastUndoNotification(), "");
    // A null mapper is how "no video frames" is represented. The frame queries test for it before
    // they answer.
    EXPECT_EQ(ws->frames()->mapper(), nullptr);
    EXPECT_EQ(ws->media_session()->joinFileCount(), 0);
    EXPECT_EQ(ws->project_io_controller()->project_file_extension(), ".vlrproj");
    // Compares the ending alone, which leaves room for a folder in front of the name.
    EXPECT_TRUE(ws->project_io_controller()->suggested_project_file_name().endsWith("untitled.vlrproj"));

    // The test environment runs offscreen: no audio preview engine.
    EXPECT_EQ(ws->audio_engine(), nullptr);
    // Read through the property as well, since that is the way a scene finds out there is no
    // engine.
    EXPECT_EQ(ws->property("audioEngine").value<QObject*>(), nullptr);

    // Every child exists and is handed out under its property.
    for (const QString& name : CHILD_PROPERTIES) {
        // Leaving this name out by its constant keeps the list complete, so the same list can
        // serve the comparison with the meta-object further down.
        if (name == QLatin1String(AUDIO_ENGINE_PROPERTY)) continue;  // none offscreen (above)
        EXPECT_NE(ws->property(name.toLatin1().constData()).value<QObject*>(), nullptr) << name.toStdString();
    }
    // From here on identities are compared, not just presence: the typed C++ accessor and the
    // property must lead to the same object, or the program and the scene would work on different
    // state.
    EXPECT_EQ(ws->property("settingsModel").value<QObject*>(), settings.get());
    EXPECT_EQ(ws->general_settings(), ws->property("generalSettings").value<QObject*>());
    EXPECT_EQ(ws->editing_settings(), ws->property("editingSettings").value<QObject*>());
    EXPECT_EQ(ws->transcription_settings(), ws->property("transcriptionSettings").value<QObject*>());
    EXPECT_EQ(ws->shortcut_settings(), ws->property("shortcutSettings").value<QObject*>());
    EXPECT_EQ(ws->transcription_controller(), ws->property("transcriptionController").value<QObject*>());
    EXPECT_EQ(ws->transcript_controller(), ws->property("transcriptController").value<QObject*>());
    EXPECT_EQ(ws->cut_workspace_controller(), ws->property("cutWorkspaceController").value<QObject*>());
    EXPECT_EQ(ws->transport(), ws->property("transport").value<QObject*>());
    EXPECT_EQ(ws->media_session(), ws->property("mediaSession").value<QObject*>());
    EXPECT_EQ(ws->frames(), ws->property("frames").value<QObject*>());
    EXPECT_EQ(ws->app_workspace_controller(), ws.get());

    // Cancelling with nothing running must be harmless, and so must a second shutdown. TearDown
    // adds a third one.
    ws->cancelBackgroundWork();
    ws->shutdown();
    ws->shutdown();
    // The pool names are read after shutdown, so the task manager must outlive it and have dropped
    // its pools by then.
    EXPECT_TRUE(ws->task_manager()->pool_names().isEmpty());
}

// The values are written to the settings first and the workspace is built again over them, which
// shows that they are read at construction. There is no audio engine here, so the transport alone
// must hold and store them.
TEST_F(Workspace, StoredVolumeAndMuteAreLoadedAndTheSlotsPersistWithoutAudio) {
    settings->set_preview_master_volume(0.4);
    settings->set_preview_muted(true);
    // The settings object stays alive across the rebuild and carries the values over; the scratch
    // files are not read again.
    ws->shutdown();
    ws.reset();
    ws = std::make_unique<AppWorkspaceController>(engine.get(), settings.get());
    EXPECT_DOUBLE_EQ(ws->transport()->_get_masterVolume(), 0.4);
    EXPECT_TRUE(ws->transport()->_get_muted());

    QSignalSpy changed(ws->transport(), &TransportController::audioSettingsChanged);
    // Above the range, so 1.5 becomes 1.0 both in the transport and in the stored setting.
    ws->transport()->setMasterVolume(1.5);
    EXPECT_EQ(ws->transport()->_get_masterVolume(), 1.0);
    EXPECT_EQ(settings->preview_master_volume(), 1.0);
    // A request this close to the current volume is no change and must not signal, so the count
    // stays at the one change from 0.4 to 1.0.
    ws->transport()->setMasterVolume(1.0 + 1e-7);
    EXPECT_EQ(changed.count(), 1);
    // Muted goes from true to false and back. Each toggle signals once, which takes the count from
    // 1 to 3.
    ws->transport()->toggleMuted();
    ws->transport()->toggleMuted();
    EXPECT_TRUE(ws->transport()->_get_muted());
    EXPECT_EQ(changed.count(), 3);
}

// The look-ahead of a paused preview is the larger of the strip's context and the fixed minimum.
// With less, the strip would show frames that nobody had decoded.
TEST_F(Workspace, APausedPreviewDecodesAheadAtLeastWhatTheFrameStripShows) {
    auto* preview = qobject_cast<models::PreviewDecodeEngine*>(ws->property("previewDecoder").value<QObject*>());
    ASSERT_NE(preview, nullptr);
    struct Row {
        int context;
        std::int64_t ahead;
    };
    // The last row follows the largest one on purpose: going back to 2 must bring back the
    // minimum, so the value is worked out anew from each setting and does not just grow.
    for (const Row& row :
         std::vector<Row>{{1, models::DecodeSession::PAUSED_LOOK_AHEAD},
                          {10, 10},
                          {models::DecodeSession::PAUSED_LOOK_AHEAD + 1, models::DecodeSession::PAUSED_LOOK_AHEAD + 1},
                          {2, models::DecodeSession::PAUSED_LOOK_AHEAD}}) {
        // Setting the value is enough. The preview follows the change signal within this call,
        // with no turn of the event loop before the check.
        settings->set_frame_strip_context_frames(row.context);
        EXPECT_EQ(preview->paused_look_ahead(), row.ahead) << row.context;
    }
    // A stored setting holds from the start.
    settings->set_frame_strip_context_frames(9);
    ws->shutdown();
    ws.reset();
    ws = std::make_unique<AppWorkspaceController>(engine.get(), settings.get());
    // The earlier pointer belonged to the destroyed workspace, so the preview has to be fetched
    // again.
    preview = qobject_cast<models::PreviewDecodeEngine*>(ws->property("previewDecoder").value<QObject*>());
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->paused_look_ahead(), 9);
}

// The workspace links the export model's signal to the settings. Emitting the signal by hand
// exercises that link without running an export.
TEST_F(Workspace, EveryCompletedExportRecordsTheMilestone) {
    EXPECT_FALSE(settings->is_milestone_achieved("ran_export"));
    emit ws->export_execution_model()->export_completed("Export complete");
    EXPECT_TRUE(settings->is_milestone_achieved("ran_export"));
    const qint64 first = settings->milestone_timestamp("ran_export");
    emit ws->export_execution_model()->export_completed("Export complete");
    // A milestone keeps the time at which it was first reached; a later export must not move it.
    EXPECT_EQ(settings->milestone_timestamp("ran_export"), first);
}

// The two functions compare differently. Platform names must match exactly, including case and
// spaces, while flag values are trimmed and compared without regard to case.
TEST(WorkspaceAudioDecision, PlatformAndFlagValues) {
    for (const char* platform : {"offscreen", "minimal", "headless"})
        EXPECT_TRUE(audio_disabled_by_platform(platform)) << platform;
    // An empty name or a near miss leaves audio enabled, so "Offscreen" is not taken for
    // "offscreen".
    for (const char* platform : {"", "xcb", "Offscreen", " offscreen", "MINIMAL", "wayland"})
        EXPECT_FALSE(audio_disabled_by_platform(platform)) << platform;
    // "\tyes\n" is accepted after trimming, as a value from the environment may carry stray white
    // space.
    for (const char* flag : {"1", "true", "yes", "on", " TRUE ", "On", "\tyes\n"})
        EXPECT_TRUE(audio_disabled_by_flag(flag)) << flag;
    // Anything outside the accepted words counts as off, also "2" and "y", which resemble them.
    for (const char* flag : {"0", "", "false", "off", "no", "2", "y"})
        EXPECT_FALSE(audio_disabled_by_flag(flag)) << flag;
}

// The third argument is seconds per pixel. The visible time is the width multiplied by it and is
// compared with the whole duration.
TEST(WorkspaceHintRules, ZoomAndMultilingualSelection) {
    // 1000 px over 100 s: 100 s and 99 s visible are not zoomed in, 98 s is.
    EXPECT_FALSE(timeline_zoomed_in(1000, 100.0, 0.1));
    EXPECT_FALSE(timeline_zoomed_in(1000, 100.0, 0.099));
    EXPECT_TRUE(timeline_zoomed_in(1000, 100.0, 0.098));
    // A width of 0 gives 0 visible seconds, which a bare comparison would take for a deep zoom.
    // Without a width or a duration the answer is therefore no.
    EXPECT_FALSE(timeline_zoomed_in(0, 100.0, 0.001));
    EXPECT_FALSE(timeline_zoomed_in(1000, 0.0, 0.001));

    // A local model counts as multilingual unless its name marks it as English, as "base.en" does.
    // An empty name still counts for the local source, but a cloud source never does, whatever the
    // name.
    EXPECT_TRUE(multilingual_selection("local", "base"));
    EXPECT_FALSE(multilingual_selection("local", "base.en"));
    EXPECT_TRUE(multilingual_selection("local", ""));
    EXPECT_FALSE(multilingual_selection("cloud", "base"));
    EXPECT_FALSE(multilingual_selection("cloud", ""));
}

// A scene may pass a QUrl or plain text, so both kinds go through the same function. An empty
// optional means "not a local file" and is different from an empty path.
TEST(WorkspaceLocations, UrlsAndTextsBecomePaths) {
    struct Case {
        QVariant source;
        std::optional<QString> path;
    };
    // A drive letter with its colon looks like a URL scheme, so "C:/v/a.mp4" must be recognised as
    // a path before it is treated as a URL. Text without a scheme is returned unchanged, with its
    // backslashes, spaces and relative form.
    const Case cases[] = {
        {QVariant(QStringLiteral("file:///C:/v/a.mp4")), QStringLiteral("/C:/v/a.mp4")},  // as Qt gives it here
        {QVariant(QStringLiteral("file:///clips/a.mp4")), QStringLiteral("/clips/a.mp4")},
        {QVariant(QStringLiteral("C:/v/a.mp4")), QStringLiteral("C:/v/a.mp4")},
        {QVariant(QStringLiteral("C:\\v\\a.mp4")), QStringLiteral("C:\\v\\a.mp4")},
        {QVariant(QStringLiteral("clips/a.mp4")), QStringLiteral("clips/a.mp4")},
        {QVariant(QStringLiteral("/abs/a b.mp4")), QStringLiteral("/abs/a b.mp4")},
        {QVariant(QStringLiteral("https://example.org/a.mp4")), std::nullopt},
        {QVariant(42), std::nullopt},
        {QVariant(), std::nullopt},
        {QVariant(QUrl(QStringLiteral("https://example.org/a.mp4"))), std::nullopt},
        {QVariant(QUrl::fromLocalFile(QStringLiteral("/clips/b.mp4"))), QStringLiteral("/clips/b.mp4")},
    };
    // The source is printed because one loop serves all rows and the paths alone would not
    // identify a failing one.
    for (const Case& c : cases) EXPECT_EQ(resolve_local_path(c.source), c.path) << c.source.toString().toStdString();
}

// --- the QML surface --------------------------------------------------------------------------------

// The workspace hands out its children and holds no command: no signal, no slot, no invokable
// method and no property but the constant children.
TEST(WorkspaceQmlSurface, OnlyTheChildrenAsConstantProperties) {
    // The static meta-object is enough here; no workspace has to be built to inspect what the
    // class declares.
    const QMetaObject& meta = AppWorkspaceController::staticMetaObject;
    QStringList methods;
    // Starting at the offset skips what QObject itself declares, such as destroyed() and
    // deleteLater(), so an empty list means the class adds nothing.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
        methods << QString::fromLatin1(meta.method(i).methodSignature());
    EXPECT_EQ(methods, QStringList{});

    QStringList properties;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        properties << QString::fromLatin1(property.name());
        // Each child is declared as a plain QObject pointer, not as its own class. A narrower type
        // in a declaration would fail here.
        EXPECT_EQ(property.metaType(), QMetaType::fromType<QObject*>()) << property.name();
        // Constant means that a binding reads the child once and waits for no notify signal, so a
        // child must not be replaced while the workspace lives.
        EXPECT_TRUE(property.isConstant()) << property.name();
        EXPECT_FALSE(property.isWritable()) << property.name();
    }
    // Compares order as well as names. A child added, removed or moved in the class needs the same
    // edit in the list above.
    EXPECT_EQ(properties, CHILD_PROPERTIES);
}

// What the scene calls and binds on the children that own the workspace's commands: each method
// with its result type, each property with its type and notify signal (none: constant).
TEST(WorkspaceQmlSurface, TheOwnersOfferWhatTheSceneNames) {
    // One row per call the scene makes. The check runs on meta-objects because QML looks methods
    // up by name at run time, where a renamed one would not show up at compile time.
    struct Method {
        const QMetaObject* owner;
        const char* signature;
        QMetaType result;
    };
    const QMetaType boolean = QMetaType::fromType<bool>();
    const QMetaType real = QMetaType::fromType<double>();
    const QMetaType text = QMetaType::fromType<QString>();
    const QMetaType list = QMetaType::fromType<QVariantList>();
    const QMetaType integer = QMetaType::fromType<int>();
    const QMetaType none = QMetaType::fromType<void>();
    const QMetaObject* transport = &TransportController::staticMetaObject;
    const QMetaObject* media = &MediaSessionController::staticMetaObject;
    const QMetaObject* project = &ProjectIOController::staticMetaObject;
    const QMetaObject* cuts = &CutWorkspaceController::staticMetaObject;
    const QMetaObject* frames = &FrameQueries::staticMetaObject;
    const QMetaObject* exports = &ExportController::staticMetaObject;
    const QMetaObject* general = &models::GeneralSettings::staticMetaObject;
    const QMetaObject* editing = &models::EditingSettings::staticMetaObject;
    const QMetaObject* transcription = &models::TranscriptionSettings::staticMetaObject;
    const QMetaObject* shortcuts = &models::ShortcutSettings::staticMetaObject;
    const QMetaType variant = QMetaType::fromType<QVariant>();
    const QMetaType map = QMetaType::fromType<QVariantMap>();
    // Signatures must be in Qt's normalised form: no spaces, and QString where the C++ declaration
    // may say const QString&. seekRelative has two rows because each number of arguments has its
    // own entry in the meta-object.
    const Method methods[] = {
        {project, "suggested_project_file_name()", text},
        {project, "save()", boolean},
        {project, "save_to(QVariant)", boolean},
        {project, "load_from(QVariant)", boolean},
        {media, "relinkProjectMedia(QString,QVariant)", boolean},
        {media, "openMedia(QVariant)", boolean},
        {media, "closeMedia()", none},
        {media, "addMedia(QVariant)", boolean},
        {media, "removeMedia(int)", boolean},
        {media, "reorderMedia(int,int)", boolean},
        {media, "clearMedia()", none},
        {media, "setHeroFile(int)", boolean},
        {media, "joinFileCount()", integer},
        {transport, "play()", boolean},
        {transport, "pause()", boolean},
        {transport, "togglePlayback()", none},
        {transport, "restart()", none},
        {transport, "seekToTime(double)", none},
        {transport, "seekRelative(QString,int)", none},
        {transport, "seekRelative(QString,int,QString)", none},
        {transport, "setPlaybackSpeed(double)", none},
        {transport, "loopSelectionRange(double,double)", none},
        {transport, "clearLoop()", none},
        {transport, "setLoopEnabled(bool)", none},
        {transport, "setSkipCutsEnabled(bool)", none},
        {transport, "setMasterVolume(double)", none},
        {transport, "toggleMuted()", none},
        {cuts, "setSelectionRange(double,double)", none},
        {cuts, "clearSelection()", none},
        {cuts, "markIn()", none},
        {cuts, "markOut()", none},
        {cuts, "markOutExclusive()", none},
        {cuts, "selectAll()", none},
        {cuts, "selectToStart()", none},
        {cuts, "selectToEnd()", none},
        {cuts, "cutSelection()", none},
        {cuts, "cutUnselected()", none},
        {cuts, "uncutSelection()", none},
        {cuts, "clearCuts()", none},
        {cuts, "cutBeforePlayhead()", none},
        {cuts, "cutAfterPlayhead()", none},
        {cuts, "cutRange(double,double)", none},
        {cuts, "uncutRange(double,double)", none},
        {cuts, "invertCuts()", none},
        {cuts, "undo()", none},
        {cuts, "redo()", none},
        {cuts, "jumpToHistoryIndex(int)", none},
        {frames, "frameIndexAtTime(double)", integer},
        {frames, "frameTimeForIndex(int)", real},
        {frames, "frameCount()", integer},
        {frames, "isFrameCut(int)", boolean},
        {frames, "isFrameInSelection(int)", boolean},
        {frames, "frameTypeAtIndex(int)", text},
        {frames, "nalTypeAtIndex(int)", text},
        {frames, "gopIndexAtFrame(int)", integer},
        {frames, "fileIndexAtFrame(int)", integer},
        {exports, "begin_export()", boolean},
        {exports, "cancel_export()", none},
        {exports, "export_timeline_xml()", boolean},
        {general, "check_updates_on_startup()", variant},
        {general, "set_hints_enabled(bool)", none},
        {general, "available_hardware_devices()", list},
        {general, "transcript_font_size()", integer},
        {editing, "seek_settings()", map},
        {editing, "set_seek_settings(double,QString,double,QString,double,QString)", none},
        {editing, "playback_speeds()", list},
        {editing, "timeline_track_height()", integer},
        {transcription, "recent_transcription_languages()", list},
        {transcription, "set_model_source_primary(QString)", none},
        {transcription, "subtitle_max_duration()", real},
        {shortcuts, "commands()", list},
        {shortcuts, "shortcuts(QString)", list},
        {shortcuts, "set_shortcut(QString,QString)", list},
        {shortcuts, "encode_shortcut(int,int)", text},
        {shortcuts, "apply_keyset(QString)", boolean},
    };
    // The lookup includes base classes, so a method inherited by an owner would also be found.
    for (const Method& expected : methods) {
        const int index = expected.owner->indexOfMethod(expected.signature);
        // Fatal, because an index of -1 yields an invalid method and the checks after it would
        // only repeat the same failure.
        ASSERT_GE(index, 0) << expected.owner->className() << "::" << expected.signature;
        const QMetaMethod method = expected.owner->method(index);
        EXPECT_EQ(method.access(), QMetaMethod::Public) << expected.signature;
        // Guards the result type: changed from bool to void, the method would still be found, but
        // a scene that tests the answer would get undefined.
        EXPECT_EQ(method.returnMetaType(), expected.result) << expected.signature;
    }

    // Like the method rows, but with the notify signal, since a binding to a property with the
    // wrong signal would keep showing an old value.
    struct Property {
        const QMetaObject* owner;
        const char* name;
        QMetaType type;
        const char* notify;  // null: constant
    };
    // Several properties may share one signal. Both masterVolume and muted depend on
    // audioSettingsChanged, so a change to either makes bindings to both read again.
    const Property properties[] = {
        {transport, "playing", boolean, "playbackStateChanged"},
        {transport, "playbackSpeed", real, "playbackSpeedChanged"},
        {transport, "playbackPosition", real, "playbackPositionChanged"},
        {transport, "loopEnabled", boolean, "loopEnabledChanged"},
        {transport, "loopRange", list, "loopRangeChanged"},
        {transport, "skipCutsEnabled", boolean, "skipCutsEnabledChanged"},
        {transport, "masterVolume", real, "audioSettingsChanged"},
        {transport, "muted", boolean, "audioSettingsChanged"},
        {media, "mediaStatus", text, "mediaStatusChanged"},
        {media, "mediaError", text, "mediaErrorChanged"},
        {media, "mediaDisplayName", text, "mediaMetadataChanged"},
        {media, "mediaDuration", real, "mediaMetadataChanged"},
        {media, "hasVideo", boolean, "mediaMetadataChanged"},
        {media, "videoAspectRatio", real, "mediaMetadataChanged"},
        {project, "projectPath", text, "project_path_changed"},
        {project, "projectSaveError", text, "project_save_error_changed"},
        {project, "projectDirty", boolean, "project_dirty_changed"},
        {project, "projectFileExtension", text, nullptr},
        {cuts, "cuts", list, "cutsChanged"},
        {cuts, "hasCuts", boolean, "cutsChanged"},
        {cuts, "canUndo", boolean, "undoStackChanged"},
        {cuts, "canRedo", boolean, "undoStackChanged"},
        {cuts, "undoLabel", text, "undoStackChanged"},
        {cuts, "redoLabel", text, "undoStackChanged"},
        {cuts, "lastUndoNotification", text, "undoNotification"},
        {cuts, "undoHistory", list, "undoStackChanged"},
        {cuts, "undoCurrentIndex", integer, "undoStackChanged"},
        {general, "frameStripShowFrameTypes", boolean, "frame_strip_show_frame_types_changed"},
        {general, "timecodeShowFrameTypes", boolean, "timecode_show_frame_types_changed"},
        {general, "frameStripContextFrames", integer, "frame_strip_context_frames_changed"},
        {&models::TimelineBackend::staticMetaObject, "loadingProgress", real, "loadingProgressChanged"},
    };
    for (const Property& expected : properties) {
        const int index = expected.owner->indexOfProperty(expected.name);
        ASSERT_GE(index, 0) << expected.owner->className() << "::" << expected.name;
        const QMetaProperty property = expected.owner->property(index);
        EXPECT_EQ(property.metaType(), expected.type) << expected.name;
        // The scene reads these values and changes them through the methods above, so an
        // assignment from QML must be refused.
        EXPECT_FALSE(property.isWritable()) << expected.name;
        // Both directions are checked: a row without a signal must be constant, and a row with one
        // must not be.
        EXPECT_EQ(property.isConstant(), expected.notify == nullptr) << expected.name;
        // Compares the name without arguments. lastUndoNotification names undoNotification here,
        // while the list below holds its full signature.
        if (expected.notify) EXPECT_EQ(property.notifySignal().name(), QByteArray(expected.notify)) << expected.name;
    }

    // The signals the scene handles on the owners.
    const std::pair<const QMetaObject*, const char*> signal_list[] = {
        {media, "corrupt_mp4_detected(QString)"},
        {media, "join_add_failed(QString)"},
        {media, "media_file_missing(QString,QString)"},
        {media, "project_media_missing(QString,QString)"},
        {project, "project_saved(QString)"},
        {project, "project_save_failed(QString)"},
        {cuts, "undoNotification(QString)"},
        {cuts, "requestFitToView()"},
        {&models::PreviewDecodeEngine::staticMetaObject, "decode_warning(QString)"},
        {&models::AudioPreviewEngine::staticMetaObject, "decode_warning(QString)"},
        {&models::AudioPreviewEngine::staticMetaObject, "sound_unavailable()"},
    };
    // indexOfSignal() ignores slots and other methods, so a slot with the same signature would not
    // satisfy this.
    for (const auto& [owner, signature] : signal_list) {
        const int index = owner->indexOfSignal(signature);
        ASSERT_GE(index, 0) << owner->className() << "::" << signature;
    }
}

// --- media attachment and status ------------------------------------------------------------------

TEST_F(Workspace, AttachedMediaGoesLoadingThenReadyWithItsFactsAndFrames) {
    // Collects the status at each change by reading the property back inside the handler, as a
    // binding in the scene would do.
    QStringList statuses;
    QObject::connect(ws->media_session(), &MediaSessionController::mediaStatusChanged, ws.get(),
                     [&] { statuses << ws->media_session()->_get_mediaStatus(); });
    const std::string clip = video_clip();
    attach(clip);
    EXPECT_EQ(statuses.last(), "ready");
    EXPECT_EQ(ws->media_session()->_get_mediaDisplayName().toStdString(),
              std::filesystem::path(clip).filename().string());
    // Sound and pictures need not end together. AAC comes in blocks of 1024 samples, which is
    // 0.064 s at 16 kHz, so the length is close to 2 s but not exact.
    EXPECT_NEAR(ws->media_session()->_get_mediaDuration(), 2.0, 0.05);
    EXPECT_TRUE(ws->media_session()->has_video());
    EXPECT_DOUBLE_EQ(ws->media_session()->video_aspect_ratio(), 64.0 / 48.0);

    EXPECT_EQ(ws->frames()->frameCount(), 50);
    // A time before the start is clamped to the first frame and a time past the end to the last
    // one, number 49, so a drag beyond the timeline still gets a valid frame.
    EXPECT_EQ(ws->frames()->frameIndexAtTime(-5.0), 0);
    EXPECT_EQ(ws->frames()->frameIndexAtTime(0.02), 0);  // a tie goes to the earlier frame
    // Frames 0 and 1 start at 0 and 0.04 s. The halfway point is 0.02 s, so 0.021 s is nearer to
    // frame 1.
    EXPECT_EQ(ws->frames()->frameIndexAtTime(0.021), 1);
    EXPECT_EQ(ws->frames()->frameIndexAtTime(99.0), 49);
    // Indexes are clamped in the same way: -1 gives the time of frame 0, and 99 gives that of
    // frame 49, which is 1.96 s.
    EXPECT_DOUBLE_EQ(ws->frames()->frameTimeForIndex(-1), 0.0);
    EXPECT_NEAR(ws->frames()->frameTimeForIndex(99), 49 * 0.04, 1e-9);
    // The clip opens with a key frame, and the frame after it is an ordinary slice. The text holds
    // the H.264 unit type number and its name.
    EXPECT_EQ(ws->frames()->nalTypeAtIndex(0), "5 (IDR)");
    EXPECT_EQ(ws->frames()->nalTypeAtIndex(1), "1 (Slice)");
    EXPECT_EQ(ws->frames()->gopIndexAtFrame(0), 0);
    // A frame number beyond the end is taken as the last frame, which belongs to file 0.
    EXPECT_EQ(ws->frames()->fileIndexAtFrame(1000), 0);
    EXPECT_EQ(ws->media_session()->joinFileCount(), 1);
    // A frame's picture type is known once the preview has decoded it, which it may have done by
    // now; a frame that does not exist has none.
    const QString type_of_fourth = ws->frames()->frameTypeAtIndex(3);
    EXPECT_TRUE(type_of_fourth.isEmpty() || type_of_fourth == "P") << type_of_fourth.toStdString();
    EXPECT_EQ(ws->frames()->frameTypeAtIndex(50), "");
    // Another list gets its own mapper.
    ASSERT_TRUE(ws->project_model()->join_model()->add_container(std::make_shared<splicora::MediaContainer>(clip)));
    // The join model was changed directly, so the mapper still describes the old list. This
    // rebuild finishes before it returns and the count can be read at once: 50 and 50 make 100.
    ws->frames()->rebuild();
    EXPECT_EQ(ws->frames()->frameCount(), 100);
    // The clip is in the list twice; index 1 takes out the second copy and leaves the attached
    // one.
    ASSERT_TRUE(ws->project_model()->join_model()->remove_file(1));
    ws->frames()->rebuild();
    EXPECT_EQ(ws->frames()->frameCount(), 50);

    // Removing the media resets everything and drops the frame mapper.
    ws->cuts()->cutRange(0.5, 1.0);
    // Makes sure there is something to undo, otherwise the check for an empty history after
    // clearing would prove nothing.
    ASSERT_TRUE(ws->cuts()->_get_canUndo());
    ws->media_session()->clearMedia();
    EXPECT_EQ(ws->media_session()->_get_mediaStatus(), "idle");
    EXPECT_EQ(ws->media_session()->_get_mediaDisplayName(), "");
    EXPECT_EQ(ws->media_session()->_get_mediaDuration(), 0.0);
    EXPECT_FALSE(ws->cuts()->_get_canUndo());
    EXPECT_FALSE(ws->cuts()->_get_hasCuts());
    EXPECT_EQ(ws->frames()->mapper(), nullptr);
    // Questions about a single frame's state answer "no" or an empty text without media, while
    // queries that must return a number or a time report an error.
    EXPECT_FALSE(ws->frames()->isFrameCut(0));
    EXPECT_EQ(ws->frames()->nalTypeAtIndex(0), "");
    EXPECT_EQ(ws->frames()->frameCount(), 0);  // the slot answers 0; program code gets the error
    // The message names the method as the scene knows it, although the program-side function was
    // called.
    expect_runtime_error([&] { ws->frames()->frame_count(); }, "frameCount() called without loaded video frames");
    EXPECT_THROW(ws->frames()->frame_index_at_time(1.0), std::runtime_error);
    EXPECT_THROW(ws->frames()->frame_time_for_index(0), std::runtime_error);
}

// The frame indexes of a media change are made on a worker thread: until they are in, the status
// is "loading"; then the playback, the frame queries and the preview all follow the same list.
TEST_F(Workspace, TheFrameIndexesFollowEveryMediaChangeTogether) {
    // The property getters return plain QObject pointers, so the casts are needed to reach the
    // frame counts and records kept by playback and preview.
    auto* playback = qobject_cast<models::PlaybackModel*>(ws->_get_playbackController());
    auto* preview = qobject_cast<models::PreviewDecodeEngine*>(ws->_get_previewDecoder());
    ASSERT_TRUE(playback && preview);
    const std::string clip = video_clip();
    // Asks all three users of the index. If one of them kept the old list, a frame number would
    // mean a different picture or time in playback, queries and preview.
    const auto expect_indexes = [&](std::int64_t frames, std::size_t files) {
        EXPECT_EQ(ws->frames()->frame_count(), frames);
        EXPECT_EQ(playback->frame_count(), frames);
        EXPECT_EQ(preview->records().size(), files);
        EXPECT_TRUE(ws->frames()->indexed());
    };
    project().attach_media_container(std::make_shared<splicora::MediaContainer>(clip), clip);
    // Read with no turn of the event loop since the attachment, so the status must be set within
    // the call and not when the worker starts.
    EXPECT_EQ(ws->media_session()->_get_mediaStatus(), "loading");
    ASSERT_TRUE(test::spin_until([&] { return ws->media_session()->_get_mediaStatus() == QLatin1String("ready"); }));
    expect_indexes(50, 1);
    // The records are keyed by the file's position in the join list, so the only file is found
    // under 0.
    ASSERT_EQ(preview->records().count(0), 1U);
    EXPECT_EQ(preview->records().at(0)->frame_count(), 50);

    ws->media_session()->append_to_join_list(std::make_shared<splicora::MediaContainer>(clip),
                                             QString::fromStdString(clip));
    // The media was ready a moment ago. An addition has to take it back to "loading" until the
    // joined indexes are in.
    EXPECT_EQ(ws->media_session()->_get_mediaStatus(), "loading");
    ASSERT_TRUE(test::spin_until([&] { return ws->media_session()->_get_mediaStatus() == QLatin1String("ready"); }));
    expect_indexes(100, 2);
    // The second file's frames are numbered after the 50 of the first, so its frame 0 is frame 50
    // of the timeline.
    EXPECT_EQ(preview->records().at(1)->frame_index_offset, 50);
    EXPECT_DOUBLE_EQ(playback->time_for_index(50), ws->frames()->frame_time_for_index(50));

    // Removing the first of two files leaves one, whose record must be numbered from the front
    // again.
    ASSERT_TRUE(ws->media_session()->removeMedia(0));
    ASSERT_TRUE(test::spin_until([&] { return ws->media_session()->_get_mediaStatus() == QLatin1String("ready"); }));
    expect_indexes(50, 1);

    // No media: no index anywhere.
    ws->media_session()->clearMedia();
    // Clearing takes effect at once; there is nothing to index and so nothing to wait for.
    EXPECT_FALSE(ws->frames()->indexed());
    EXPECT_EQ(playback->frame_count(), 0);
    EXPECT_TRUE(preview->records().empty());
}

TEST_F(Workspace, AFrameQueryWithoutVideoIsAScriptErrorInTheScene) {
    // An object without a parent that is passed to newQObject() would otherwise belong to the
    // script engine. Its garbage collector could then delete the workspace that the fixture's
    // pointer also deletes.
    QJSEngine::setObjectOwnership(ws.get(), QJSEngine::CppOwnership);
    engine->globalObject().setProperty("workspace", engine->newQObject(ws.get()));
    // The script catches each error itself, so one evaluation covers all three queries. It then
    // makes calls that answer without video, and joins everything with bars to give a single text
    // to compare.
    const QJSValue answer = engine->evaluate(
        "const answers = [];"
        "const frames = workspace.frames;"
        "for (const query of [() => frames.frameIndexAtTime(1.0), () => frames.frameTimeForIndex(3),"
        "                     () => frames.frameCount()]) {"
        "    try { answers.push('answered ' + query()); } catch (error) { answers.push(error.message); }"
        "}"
        "answers.push(frames.isFrameCut(0), frames.nalTypeAtIndex(0) === '',"
        "             workspace.mediaSession.joinFileCount());"
        "answers.join('|')");
    // The slots raise the error in the calling engine, and a scene sees an exception. Called from
    // C++ without an engine, the same slot returns 0.
    EXPECT_EQ(answer.toString().toStdString(),
              "frameIndexAtTime() called without loaded video frames|"
              "frameTimeForIndex() called without loaded video frames|"
              "frameCount() called without loaded video frames|false|true|0");
}

TEST_F(Workspace, AudioOnlyMediaHasNoFramesAndTheDefaultAspectRatio) {
    attach(audio_clip());
    EXPECT_FALSE(ws->media_session()->has_video());
    EXPECT_EQ(ws->media_session()->video_aspect_ratio(), 16.0 / 9.0);
    // The media is ready and has a duration, yet there is no mapper. "Ready" alone therefore does
    // not promise that frame queries will work.
    EXPECT_EQ(ws->frames()->mapper(), nullptr);
    expect_runtime_error([&] { ws->frames()->frame_index_at_time(1.0); },
                         "frameIndexAtTime() called without loaded video frames");
}

TEST_F(Workspace, TranscriptRangeBecomesTheSelection) {
    attach(video_clip());
    // A range must be a list of exactly two numbers. One number, a bare value or three numbers are
    // dropped, and no selection is made.
    for (const QVariant& ignored :
         {QVariant(QVariantList{1.0}), QVariant(1.0), QVariant(QVariantList{1.0, 2.0, 3.0})}) {
        emit ws->transcript()->time_range_selected(ignored);
        EXPECT_FALSE(project().get_selection().has_value());
    }
    // The ends come in the wrong order and are sorted first. Then 0.5 s, which is 12.5 frames,
    // goes down to frame 12 at 0.48 s, and 1.5 s, which is 37.5 frames, goes up to frame 38 at
    // 1.52 s.
    emit ws->transcript()->time_range_selected(QVariant(QVariantList{1.5, 0.5}));
    ASSERT_TRUE(project().get_selection().has_value());
    EXPECT_DOUBLE_EQ(project().get_selection()->first, 0.48);  // widened to frames
    EXPECT_DOUBLE_EQ(project().get_selection()->second, 1.52);
    EXPECT_TRUE(ws->frames()->isFrameInSelection(12));
    // Frame 38 starts exactly at the end of the selection, and the end is exclusive, so frame 37
    // is the last one inside.
    EXPECT_FALSE(ws->frames()->isFrameInSelection(38));
}

// --- cut commands and the undo facade -------------------------------------------------------------

TEST_F(Workspace, CutCommandsAreOneLabelledUndoStepEach) {
    // Without media nothing happens, and selectAll still asks the scene to fit.
    QSignalSpy fit(ws->cuts(), &CutWorkspaceController::requestFitToView);
    // With no frames to align to and no duration, the cut commands must return without leaving an
    // undo step.
    ws->cuts()->cutRange(0.5, 1.0);
    ws->cuts()->cutAfterPlayhead();
    ws->cuts()->selectAll();
    EXPECT_EQ(fit.count(), 1);
    EXPECT_FALSE(ws->cuts()->_get_canUndo());

    attach(video_clip());
    // Created after the media is ready, so that changes made while loading are not counted.
    QSignalSpy cuts_changed(ws->cuts(), &CutWorkspaceController::cutsChanged);
    ws->cuts()->cutRange(1.5, 1.0);   // inverted: nothing
    ws->cuts()->cutBeforePlayhead();  // playhead at 0: nothing
    EXPECT_FALSE(ws->cuts()->_get_canUndo());

    ws->cuts()->cutRange(0.5, 1.0);
    // The label shows the times as requested, 0.50 to 1.00, even though the stored cut begins on
    // the frame grid at 0.48.
    EXPECT_EQ(ws->cuts()->_get_undoLabel(), "Add cut 0.50-1.00");
    ASSERT_EQ(ws->cuts()->_get_cuts().size(), 1);
    const QVariantMap cut = ws->cuts()->_get_cuts().first().toMap();
    EXPECT_DOUBLE_EQ(cut["start"].toDouble(), 0.48);  // aligned to the frame at or before
    EXPECT_DOUBLE_EQ(cut["end"].toDouble(), 1.0);
    EXPECT_FALSE(ws->frames()->isFrameCut(11));
    EXPECT_TRUE(ws->frames()->isFrameCut(12));
    EXPECT_TRUE(ws->frames()->isFrameCut(24));
    EXPECT_FALSE(ws->frames()->isFrameCut(25));  // the end is not cut
    // Stops the test if no signal came, because last() on an empty spy is not allowed.
    ASSERT_GE(cuts_changed.count(), 1);
    // The signal carries the new list as its argument, so a handler need not read the property.
    EXPECT_EQ(cuts_changed.last().first().toList().size(), 1);

    ws->cuts()->cutRange(0.6, 0.8);  // inside the cut: no new entry
    EXPECT_EQ(ws->cuts()->_get_undoCurrentIndex(), 1);

    // Takes the middle out of the cut from 0.48 to 1.00 and leaves two pieces, one on either side
    // of the range from 0.60 to 0.80.
    ws->cuts()->uncutRange(0.6, 0.8);
    EXPECT_EQ(ws->cuts()->_get_undoLabel(), "Remove cut 0.60-0.80");
    EXPECT_EQ(ws->cuts()->_get_cuts().size(), 2);

    QSignalSpy notes(ws->cuts(), &CutWorkspaceController::undoNotification);
    ws->cuts()->undo();
    EXPECT_EQ(ws->cuts()->_get_lastUndoNotification(), "Undid Remove cut 0.60-0.80");
    EXPECT_EQ(ws->cuts()->_get_cuts().size(), 1);
    ws->cuts()->redo();
    EXPECT_EQ(ws->cuts()->_get_lastUndoNotification(), "Redid Remove cut 0.60-0.80");
    ASSERT_EQ(notes.count(), 2);
    EXPECT_EQ(notes.last().first().toString(), "Redid Remove cut 0.60-0.80");
    EXPECT_TRUE(ws->project_io_controller()->project_dirty());

    // Two commands are applied at this point. Jumping to 0 undoes them one by one, each with its
    // own notification, so the count rises from 2 to 4 and the last text names the oldest command.
    ws->cuts()->jumpToHistoryIndex(0);
    EXPECT_EQ(notes.count(), 4);
    EXPECT_EQ(ws->cuts()->_get_lastUndoNotification(), "Undid Add cut 0.50-1.00");
    EXPECT_FALSE(ws->cuts()->_get_hasCuts());

    // Puts the playhead on frame 25 by way of the project, so the cut has a start on the grid and
    // runs to the end of the media.
    project().set_playback_position(1.0);
    ws->cuts()->cutAfterPlayhead();
    // The end is left open in the comparison because the duration is only about 2 s.
    EXPECT_TRUE(ws->cuts()->_get_undoLabel().startsWith("Add cut 1.00-2."));
}

TEST_F(Workspace, UndoHistoryShowsTheTenNewestCommands) {
    attach(video_clip());
    // Starts are four frames apart, so the cuts never touch and merge, and each call adds an
    // entry. The last one runs from 1.76 to 1.80 s, still inside the clip.
    for (int i = 0; i < 12; ++i) ws->cuts()->cutRange(0.16 * i, 0.16 * i + 0.04);  // one frame, three between
    ASSERT_EQ(ws->cuts()->_get_undoCurrentIndex(), 12);
    QVariantList history = ws->cuts()->_get_undoHistory();
    ASSERT_EQ(history.size(), 10);
    // The newest command comes first, with indexes counted from 0. Twelve commands have indexes 0
    // to 11, and the ten newest end at index 2.
    EXPECT_EQ(history.first().toMap()["index"].toInt(), 11);
    EXPECT_TRUE(history.first().toMap()["isCurrent"].toBool());
    EXPECT_EQ(history.last().toMap()["index"].toInt(), 2);
    ws->cuts()->undo();
    ws->cuts()->undo();
    history = ws->cuts()->_get_undoHistory();
    // Undone commands stay in the list, marked as not applied, until something replaces them; that
    // is what redo can reach.
    EXPECT_FALSE(history[0].toMap()["isApplied"].toBool());
    EXPECT_FALSE(history[1].toMap()["isApplied"].toBool());
    // After two undos, ten of the twelve commands are applied. The newest of these has index 9 and
    // stands in the third row, below 11 and 10.
    EXPECT_TRUE(history[2].toMap()["isCurrent"].toBool());
    // This number counts the applied commands, so it is one more than the index of the current
    // entry.
    EXPECT_EQ(ws->cuts()->_get_undoCurrentIndex(), 10);
    // Redo takes up the oldest undone command first. That is index 10 in the second row, not the
    // newest one at the top.
    EXPECT_EQ(ws->cuts()->_get_redoLabel(), history[1].toMap()["label"].toString());

    // New media empties the history but keeps the last notification.
    const QString note = ws->cuts()->_get_lastUndoNotification();
    attach(short_clip());
    EXPECT_FALSE(ws->cuts()->_get_canUndo());
    EXPECT_FALSE(ws->cuts()->_get_canRedo());
    EXPECT_EQ(ws->cuts()->_get_lastUndoNotification(), note);
}

// --- the join list --------------------------------------------------------------------------------

TEST_F(Workspace, EditingTheJoinListKeepsCutsUndoAndTranscriptOfTheRemainingFiles) {
    attach(video_clip());  // 2 s, 50 frames
    ws->cuts()->cutRange(0.5, 1.0);
    ASSERT_EQ(ws->cuts()->_get_undoCurrentIndex(), 1);
    // Appending puts the file behind the existing one, so times and frame numbers of the first
    // file do not move.
    append(short_clip());  // 1 s, 25 frames, from 2 s on
    EXPECT_EQ(ws->media_session()->joinFileCount(), 2);
    // The addition is no undo step itself and leaves the existing one in place.
    EXPECT_EQ(ws->cuts()->_get_undoCurrentIndex(), 1);
    EXPECT_EQ(ws->cuts()->_get_cuts().size(), 1);
    EXPECT_NEAR(ws->media_session()->_get_mediaDuration(), 3.0, 0.05);
    EXPECT_EQ(ws->frames()->frameCount(), 75);
    EXPECT_EQ(ws->frames()->fileIndexAtFrame(49), 0);
    EXPECT_EQ(ws->frames()->fileIndexAtFrame(50), 1);
    // Groups of pictures are counted within each file, so the first frame of the second file is in
    // group 0 again.
    EXPECT_EQ(ws->frames()->gopIndexAtFrame(50), 0);
    EXPECT_NEAR(ws->frames()->frameTimeForIndex(50), 2.0, 0.03);

    // A cut and a transcript segment in the second file.
    ws->cuts()->cutRange(2.2, 2.6);
    // Frame 54 is the second file's frame 4, at about 2.16 s, and frame 56 is its frame 6, at
    // about 2.24 s. Frame 55 lies on the edge at 2.20 s and is left out, as the second file may
    // start slightly off 2 s.
    EXPECT_FALSE(ws->frames()->isFrameCut(54));
    EXPECT_TRUE(ws->frames()->isFrameCut(56));
    // The segment and its word carry their own times on the joined timeline, so moving the file
    // has to shift both levels.
    Json segment = {{"id", 0},
                    {"start", 2.2},
                    {"end", 2.6},
                    {"trackId", 0},
                    {"status", "done"},
                    {"text", "tail"},
                    {"words", Json::array({{{"word", "tail"}, {"start", 2.2}, {"end", 2.6}}})}};
    // Loads the transcript as stored state, which gives known segments without running a
    // transcription.
    ws->transcription()->load_state({{"segments", Json::array({segment})}, {"embed_subtitles", false}});
    ASSERT_EQ(ws->transcript()->state_model()->get_segments().size(), 1u);

    // The first file leaves: the second file's cut and transcript move to the front with it.
    EXPECT_TRUE(ws->media_session()->removeMedia(0));
    EXPECT_EQ(ws->media_session()->joinFileCount(), 1);
    ASSERT_EQ(ws->cuts()->_get_cuts().size(), 1);
    // The cut at 2.2 s is now measured from the start of the remaining file: 2.2 less 2.0 is 0.2.
    // The tolerance allows for the frame grid the cut sits on.
    EXPECT_NEAR(ws->cuts()->_get_cuts().first().toMap()["start"].toDouble(), 0.2, 0.03);
    // The history still holds two steps although the first file's cut left with its file. Steps
    // are rewritten for the new list, not dropped.
    EXPECT_EQ(ws->cuts()->_get_undoCurrentIndex(), 2);
    const auto segments = ws->transcript()->state_model()->get_segments();
    ASSERT_EQ(segments.size(), 1u);
    // Segment times are not aligned to frames, so they must match the plain subtraction closely:
    // 2.2 becomes 0.2 here, and the word's end of 2.6 becomes 0.6.
    EXPECT_NEAR(segments.front()->at("start").get<double>(), 0.2, 1e-9);
    EXPECT_NEAR(segments.front()->at("words").at(0).at("end").get<double>(), 0.6, 1e-9);

    // Undo puts the cut back on the file that stayed.
    ws->cuts()->undo();
    // The step undone is the one that added the second file's cut, and the other cut is already
    // gone with its file, so none is left.
    EXPECT_FALSE(ws->cuts()->_get_hasCuts());

    // Out-of-range edits change nothing.
    EXPECT_FALSE(ws->media_session()->removeMedia(1));
    // One file remains, so 0 is the sole valid index. Refused edits return false and leave the
    // list as it is.
    EXPECT_FALSE(ws->media_session()->removeMedia(-1));
    EXPECT_FALSE(ws->media_session()->setHeroFile(1));
    // Both spies start here to show that edits without effect stay silent.
    QSignalSpy transcript_changes(ws->transcript(), &TranscriptController::transcriptSegmentsChanged);
    QSignalSpy undo_changes(ws->cuts(), &CutWorkspaceController::undoStackChanged);
    // Choosing the present hero or moving a file onto itself succeeds, since the requested state
    // holds. No signal follows, so the scene does not redraw for nothing.
    EXPECT_TRUE(ws->media_session()->setHeroFile(0));
    EXPECT_TRUE(ws->media_session()->reorderMedia(0, 0));
    EXPECT_FALSE(ws->media_session()->reorderMedia(0, 3));
    EXPECT_EQ(transcript_changes.count(), 0);
    EXPECT_EQ(undo_changes.count(), 0);
}

TEST_F(Workspace, ReorderingMovesCutsAndTranscriptWithTheirFiles) {
    attach(video_clip());
    append(short_clip());
    ws->cuts()->cutRange(0.5, 1.0);  // in the first file
    // No words are given, so the shift also has to cope with a segment that lacks them.
    Json segment = {{"id", 0}, {"start", 0.5}, {"end", 0.9}, {"trackId", 0}, {"status", "done"}, {"text", "x"}};
    ws->transcription()->load_state({{"segments", Json::array({segment})}});
    // The 1 s clip moves to the front, so everything in the 2 s clip has to shift back by one
    // second.
    EXPECT_TRUE(ws->media_session()->reorderMedia(0, 1));
    EXPECT_EQ(ws->cuts()->_get_undoCurrentIndex(), 1);
    ASSERT_EQ(ws->cuts()->_get_cuts().size(), 1);
    // The cut was aligned to 0.48 s when it was made and keeps that alignment: 0.48 plus 1 gives
    // 1.48, not 1.50. The transcript start was never aligned and goes from 0.5 to 1.5.
    EXPECT_NEAR(ws->cuts()->_get_cuts().first().toMap()["start"].toDouble(), 1.48, 1e-9);
    const auto segments = ws->transcript()->state_model()->get_segments();
    ASSERT_EQ(segments.size(), 1u);
    EXPECT_NEAR(segments.front()->at("start").get<double>(), 1.5, 1e-9);

    // A new hero file is an edit too.
    EXPECT_TRUE(ws->media_session()->setHeroFile(1));
    // Moving files or choosing a hero adds no undo step, so the count still shows the one cut.
    EXPECT_EQ(ws->cuts()->_get_undoCurrentIndex(), 1);
    EXPECT_EQ(ws->cuts()->_get_cuts().size(), 1);
    EXPECT_EQ(ws->transcript()->state_model()->get_segments().size(), 1u);
    // Opening other media replaces it all.
    attach(video_clip());
    // Attaching differs from editing the list: no old file remains that the cuts, steps and
    // segments could belong to, so all of them go.
    EXPECT_EQ(ws->cuts()->_get_undoCurrentIndex(), 0);
    EXPECT_FALSE(ws->cuts()->_get_hasCuts());
    EXPECT_TRUE(ws->transcript()->state_model()->get_segments().empty());
}

TEST_F(Workspace, AddMediaRefusesMissingFilesAndASecondAdditionInFlight) {
    // A missing file is refused before any work starts, so the status stays idle and the caller
    // learns it from the result.
    EXPECT_FALSE(ws->media_session()->addMedia(QVariant(QStringLiteral("/no/such/file.mp4"))));
    EXPECT_EQ(ws->media_session()->_get_mediaStatus(), "idle");
    // A number cannot be turned into a path and is refused in the same way.
    EXPECT_FALSE(ws->media_session()->addMedia(QVariant(42)));

    // The results come back through the event loop, which does not run between these calls.
    const QString clip = QString::fromStdString(short_clip());
    EXPECT_TRUE(ws->media_session()->addMedia(QVariant(clip)));
    EXPECT_EQ(ws->media_session()->_get_mediaStatus(), "loading");
    // The first addition is still pending, because its result waits for the event loop. A second
    // one is refused even when it names the same file as a URL.
    EXPECT_FALSE(ws->media_session()->addMedia(QVariant(QUrl::fromLocalFile(clip))));

    // Cancelling the background work forgets the addition: the status no longer waits for it and a
    // new addition is accepted.
    ws->cancelBackgroundWork();
    EXPECT_EQ(ws->media_session()->_get_mediaStatus(), "idle");
    // Accepted only because the cancelled addition no longer counts as pending; otherwise the one
    // after a cancel would be refused for good.
    EXPECT_TRUE(ws->media_session()->addMedia(QVariant(QUrl::fromLocalFile(clip))));
    // Clearing the list gives the addition up as well.
    ws->media_session()->clearMedia();
    // The test ends with this addition in flight, so the shutdown in TearDown has to cope with
    // pending work.
    EXPECT_TRUE(ws->media_session()->addMedia(QVariant(clip)));
}

TEST_F(Workspace, RemovingTheLastFileIsTheRemovalOfTheMedia) {
    attach(video_clip());
    ws->cuts()->cutRange(0.5, 1.0);
    // With no file left to carry the edits, removal acts like clearMedia(): idle status, empty
    // history and no mapper. Removing one of several files keeps the history instead.
    EXPECT_TRUE(ws->media_session()->removeMedia(0));
    EXPECT_EQ(ws->media_session()->_get_mediaStatus(), "idle");
    EXPECT_FALSE(ws->cuts()->_get_canUndo());
    EXPECT_EQ(ws->frames()->mapper(), nullptr);
}

}  // namespace
}  // namespace vlr::controllers
