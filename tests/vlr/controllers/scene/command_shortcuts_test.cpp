// The editing keys: every action of the active shortcut set runs its command, a changed shortcut or
// another keyset takes effect at once, and typing into a text field types. And the window's command
// table: every command resolves to something to call in the real window and runs there.
#include <gtest/gtest.h>

#include <QQuickItem>

#include <cmath>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "app_scene.h"
#include "scene_harness.h"
#include "support/fixtures.h"
#include "support/qt_support.h"
#include "vlr/controllers/app_workspace_controller.h"
#include "vlr/models/settings/settings_model.h"
#include "vlr/models/settings/shortcut_presets.h"
#include "vlr/models/settings/shortcut_settings.h"

namespace vlr::test::scene {
namespace {

// Every command records its id; the field takes text.
constexpr char SCENE[] = R"(
import QtQuick
import QtQuick.Controls
import "common"
ApplicationWindow {
    id: root
    property var settings: null
    property var ran: []
    property var actions: []
    QtObject {
        id: runner
        property var ids: root.actions
        function run(id) { root.ran = root.ran.concat([id]); return true }
    }
    TextField { objectName: "field"; width: 200 }
    CommandShortcuts { shortcutSettings: root.settings; commands: runner }
}
)";

// Member order carries the setup: dir comes first because settings is built from paths in it, and
// shortcut_settings keeps a pointer to settings. Members are destroyed in reverse, so the QML
// engine goes before the C++ objects its scene refers to. The settings file and keysets lie in a
// scratch folder, so a test can edit shortcuts without touching a user's own.
struct ShortcutScene : ::testing::Test {
    std::filesystem::path dir = scratch_dir("scene_shortcuts");
    models::SettingsModel settings{dir / "settings.conf", dir / "keysets"};
    models::ShortcutSettings shortcut_settings{&settings};
    SceneEngine scene;
    QQuickWindow* window = nullptr;

    // Hands the scene the built-in action ids, which its runner exposes as ids, and the shortcut
    // settings it binds to. The runner only records what it is asked to run, so these tests cover
    // the way from key to command id and not what a command does.
    void SetUp() override {
        QStringList actions;
        for (const auto& id : models::builtin_action_ids()) actions << QString::fromStdString(id);
        window = scene.load_text(
            SCENE, {{"settings", QVariant::fromValue<QObject*>(&shortcut_settings)}, {"actions", actions}});
        ASSERT_NE(window, nullptr);
        show(window, 600, 300);
        // Focus goes to the content item and away from the text field, so that the first key press
        // is free to act as a shortcut.
        window->contentItem()->forceActiveFocus();
    }
    // The scene's run() replaces the array with a longer copy, so this returns the ids in the
    // order they ran, repeats included.
    QStringList ran() const { return window->property("ran").toStringList(); }
    void clear() { window->setProperty("ran", QVariantList()); }
};

// Each row presses one key combination and expects exactly one id. Rows share keys on purpose: X
// alone, with Shift and with Control are three commands, while X and Delete, or Ctrl+Y and
// Ctrl+Shift+Z, lead to the same one. When rerun_under_xvfb() returns true, the body is skipped in
// this process.
TEST_F(ShortcutScene, TheDefaultSetRunsEachCommandByItsKeys) {
    if (rerun_under_xvfb()) return;
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* action;
    };
    const Case cases[] = {
        {Qt::Key_Space, Qt::NoModifier, "toggle_playback"},
        {Qt::Key_Left, Qt::NoModifier, "seek_small_back"},
        {Qt::Key_L, Qt::NoModifier, "seek_medium_forward"},
        {Qt::Key_PageDown, Qt::NoModifier, "seek_large_back"},
        {Qt::Key_BracketRight, Qt::NoModifier, "speed_up"},
        {Qt::Key_I, Qt::NoModifier, "mark_in"},
        {Qt::Key_O, Qt::ShiftModifier, "mark_out_exclusive"},
        {Qt::Key_X, Qt::NoModifier, "cut_selection"},
        {Qt::Key_Delete, Qt::NoModifier, "cut_selection"},
        {Qt::Key_X, Qt::ShiftModifier, "cut_unselected"},
        {Qt::Key_X, Qt::ControlModifier, "uncut_selection"},
        {Qt::Key_Z, Qt::ControlModifier, "undo"},
        {Qt::Key_Y, Qt::ControlModifier, "redo"},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "redo"},
        {Qt::Key_A, Qt::ControlModifier, "select_all"},
        {Qt::Key_Escape, Qt::NoModifier, "clear_selection"},
        {Qt::Key_S, Qt::ControlModifier, "save_project"},
        {Qt::Key_Equal, Qt::NoModifier, "zoom_in"},
        {Qt::Key_Minus, Qt::NoModifier, "zoom_out"},
        {Qt::Key_Backslash, Qt::NoModifier, "zoom_fit"},
        {Qt::Key_Home, Qt::NoModifier, "go_to_start"},
        {Qt::Key_End, Qt::NoModifier, "go_to_end"},
        {Qt::Key_Q, Qt::NoModifier, "cut_before_playhead"},
        {Qt::Key_W, Qt::NoModifier, "cut_after_playhead"},
        {Qt::Key_O, Qt::ControlModifier, "open_file"},
        {Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier, "open_project"},
        {Qt::Key_W, Qt::ControlModifier, "close_media"},
        {Qt::Key_E, Qt::ControlModifier, "open_export"},
        {Qt::Key_2, Qt::ControlModifier, "show_transcribe_page"},
        {Qt::Key_Q, Qt::ControlModifier, "quit"},
    };
    for (const Case& c : cases) {
        clear();
        key(window, c.key, c.modifiers);
        // The whole list is compared, so a key that runs nothing fails, and so does one that runs
        // two commands: Ctrl+Shift+Z must give just "redo", without "undo" beside it.
        EXPECT_EQ(ran(), QStringList{c.action}) << c.action;
    }
}

TEST_F(ShortcutScene, AnotherKeysetOrAnEditedShortcutTakesEffectAtOnce) {
    if (rerun_under_xvfb()) return;
    // The change is made on the settings model and not on the object the scene is bound to, so it
    // has to travel through shortcut_settings to the live shortcuts. L shows that it did: the
    // default set has it as seek_medium_forward, this keyset as seek_large_forward.
    ASSERT_TRUE(settings.apply_keyset("YouTube"));
    key(window, Qt::Key_K);
    key(window, Qt::Key_L);
    EXPECT_EQ(ran(), (QStringList{"toggle_playback", "seek_large_forward"}));

    clear();
    settings.set_shortcut("mark_in", "U");
    key(window, Qt::Key_U);
    key(window, Qt::Key_I);
    // Two keys are pressed and one entry is expected. If the old key still worked, the list would
    // hold "mark_in" twice.
    EXPECT_EQ(ran(), QStringList{"mark_in"}) << "I no longer marks in";
}

TEST_F(ShortcutScene, TypingIntoAFieldTypesInsteadOfRunningCommands) {
    if (rerun_under_xvfb()) return;
    QQuickItem* field = find(window, "field");
    click(window, field);
    ASSERT_TRUE(field->hasActiveFocus());
    // The letters include i and x, which the default set binds to mark_in and cut_selection, so a
    // shortcut that took precedence over the field would show up both as a missing letter and as a
    // recorded command.
    type_text(window, "ixo");
    EXPECT_EQ(text_of(field), "ixo");
    EXPECT_EQ(ran(), QStringList{});
}

// The warnings the scene prints while it is alive (script errors among them).
struct SceneWarnings {
    // A Qt message handler is a plain function without user data, so the state lives in
    // function-local statics shared by the whole process. Only one object may be alive at a time:
    // a second would store handle() itself as the previous handler, and forwarding would then call
    // itself.
    SceneWarnings() {
        std::lock_guard lock(mutex());
        previous() = qInstallMessageHandler(&SceneWarnings::handle);
    }
    ~SceneWarnings() { qInstallMessageHandler(previous()); }
    // Returns the collected lines and leaves the list empty, so each call yields just what was
    // printed since the one before. That lets the caller pin a warning on the command that caused
    // it.
    static std::vector<std::string> take() {
        std::lock_guard lock(mutex());
        return std::exchange(lines(), {});
    }

private:
    // Messages can arrive from other threads, hence the lock around the list. It is released
    // before the message is passed on, because the mutex is not recursive and an earlier handler
    // that led back here would block on it.
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (type == QtWarningMsg || type == QtCriticalMsg) {
            std::lock_guard lock(mutex());
            lines().push_back(message.toStdString());
        }
        // previous() is still null while the constructor's install call is returning, so a message
        // that arrives in that moment has nowhere to be forwarded.
        if (previous()) previous()(type, context, message);
    }
    static std::mutex& mutex() {
        static std::mutex m;
        return m;
    }
    static QtMessageHandler& previous() {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static std::vector<std::string>& lines() {
        static std::vector<std::string> v;
        return v;
    }
};

// Works in two passes over the real window: first each id must resolve, then the commands are run
// with script warnings collected. A clip is opened beforehand so that the commands have media to
// act on.
TEST(CommandTable, EveryCommandResolvesInTheWindowAndRuns) {
    if (rerun_under_xvfb()) return;
    AppScene app("scene_command_table");
    ASSERT_NE(app.window, nullptr);
    show(app.window, 1280, 800);
    QObject* ws = app.workspace();
    ASSERT_NE(ws, nullptr);
    const auto clip = ffmpeg_fixture("scene_command_table.mp4",
                                     {"-f", "lavfi", "-i", "testsrc2=size=320x180:rate=25:duration=4", "-f", "lavfi",
                                      "-i", "sine=frequency=440:sample_rate=48000:duration=4", "-c:v", "libx264",
                                      "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "aac"});
    ASSERT_TRUE(open_source(app.window, clip.string()));
    ASSERT_TRUE(
        spin_until([&] { return child(ws, "mediaSession")->property("mediaStatus").toString() == "ready"; }, 20000));
    settle(app.window, 100);

    QObject* commands = named_object(app.window, "commands");
    ASSERT_NE(commands, nullptr);
    QStringList ids;
    for (const QVariant& row : app.settings.commands()) ids << row.toMap()["id"].toString();
    // The exact count guards the loops below, which would pass on an empty or shortened table.
    // Adding or removing a command means changing this number.
    ASSERT_EQ(ids.size(), 56);
    for (const QString& id : ids) {
        QVariant resolves;
        ASSERT_TRUE(
            QMetaObject::invokeMethod(commands, "resolves", Q_RETURN_ARG(QVariant, resolves), Q_ARG(QVariant, id)));
        EXPECT_TRUE(resolves.toBool()) << id.toStdString();
    }

    SceneWarnings warnings;
    // The scene settles before the result is judged, so that warnings from work the command put
    // off are taken here and blamed on this id, not on the next one.
    const auto run = [&](const QString& id) {
        QVariant ran;
        EXPECT_TRUE(QMetaObject::invokeMethod(commands, "run", Q_RETURN_ARG(QVariant, ran), Q_ARG(QVariant, id)));
        settle(app.window);
        EXPECT_TRUE(ran.toBool()) << id.toStdString();
        EXPECT_EQ(as_lines(SceneWarnings::take()), "") << id.toStdString();
    };
    QObject* cuts = child(ws, "cutWorkspaceController");
    QObject* transport = child(ws, "transport");
    const auto cut_count = [&] { return cuts->property("cuts").toList().size(); };

    // What a few of them do.
    run("select_all");
    // A selection is a list of two values, so size 2 means that a range is selected. The cut, undo
    // and redo below build on it and count the cuts 1, 0, 1.
    EXPECT_EQ(child(ws, "timelineBackend")->property("selectionRange").toList().size(), 2);
    run("cut_selection");
    EXPECT_EQ(cut_count(), 1);
    run("undo");
    EXPECT_EQ(cut_count(), 0);
    run("redo");
    EXPECT_EQ(cut_count(), 1);
    const bool muted = transport->property("muted").toBool();
    run("toggle_mute");
    EXPECT_NE(transport->property("muted").toBool(), muted);
    run("show_transcribe_page");
    EXPECT_EQ(app.window->property("currentPageKey").toString(), "transcribe");
    run("show_cut_page");
    EXPECT_EQ(app.window->property("currentPageKey").toString(), "cut");
    run("go_to_end");
    // At 25 frames per second the 4 s clip has 100 frames, and the last one starts at 99 / 25 =
    // 3.96 s. The tolerance is well below the 0.04 s of one frame, so stopping a frame early or at
    // 4.0 fails.
    EXPECT_NEAR(transport->property("playbackPosition").toDouble(), 3.96, 0.005) << "the last frame";
    // Back to the start pauses too, as the transport bar's button does.
    ASSERT_TRUE(QMetaObject::invokeMethod(transport, "play"));
    ASSERT_TRUE(transport->property("playing").toBool());
    run("go_to_start");
    EXPECT_NEAR(transport->property("playbackPosition").toDouble(), 0.0, 1e-9);
    EXPECT_FALSE(transport->property("playing").toBool());
    run("loop_selection");
    EXPECT_EQ(transport->property("loopRange").toList().size(), 2);
    const bool looping = transport->property("loopEnabled").toBool();
    run("toggle_loop");
    EXPECT_NE(transport->property("loopEnabled").toBool(), looping);
    run("open_settings");
    EXPECT_TRUE(named_object(app.window, "settingsDialog")->property("visible").toBool());

    // Every other one runs too; leaving the edit (closing the media, quitting) asks first, as the
    // cut is not saved.
    for (const QString& id : ids)
        if (id != "close_media" && id != "quit") run(id);
    // Quitting comes last, and run() still expects it to report true although the window stays
    // open behind the question. close_media is left out of the loop, so here it is only checked to
    // resolve.
    run("quit");
    EXPECT_TRUE(app.window->isVisible());
    EXPECT_TRUE(
        spin_until([&] { return named_object(app.window, "unsavedChangesDialog")->property("visible").toBool(); }));
}

}  // namespace
}  // namespace vlr::test::scene
