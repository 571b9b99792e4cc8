// The editing keys: every action of the active shortcut set runs its command, a changed shortcut or
// another keyset takes effect at once, and typing into a text field types.
#include <gtest/gtest.h>

#include <QQuickItem>

#include "scene_harness.h"
#include "support/fixtures.h"
#include "support/qt_support.h"
#include "vlr/models/settings/settings_model.h"
#include "vlr/models/settings/shortcut_presets.h"

namespace vlr::test::scene {
namespace {

// Every action records its id; the field takes text.
constexpr char SCENE[] = R"(
import QtQuick
import QtQuick.Controls
import "common"
ApplicationWindow {
    id: root
    property var settings: null
    property var ran: []
    property var actions: []
    function table() {
        var t = {}
        for (var i = 0; i < actions.length; ++i) {
            let id = actions[i]
            t[id] = function () { root.ran = root.ran.concat([id]) }
        }
        return t
    }
    TextField { objectName: "field"; width: 200 }
    CommandShortcuts { settingsModel: root.settings; commands: root.table() }
}
)";

struct ShortcutScene : ::testing::Test {
    std::filesystem::path dir = scratch_dir("scene_shortcuts");
    models::SettingsModel settings{dir / "settings.conf", dir / "keysets"};
    SceneEngine scene;
    QQuickWindow* window = nullptr;

    void SetUp() override {
        QStringList actions;
        for (const auto& id : models::builtin_action_ids()) actions << QString::fromStdString(id);
        window = scene.load_text(SCENE, {{"settings", QVariant::fromValue<QObject*>(&settings)}, {"actions", actions}});
        ASSERT_NE(window, nullptr);
        show(window, 600, 300);
        window->contentItem()->forceActiveFocus();
    }
    QStringList ran() const { return window->property("ran").toStringList(); }
    void clear() { window->setProperty("ran", QVariantList()); }
};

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
        EXPECT_EQ(ran(), QStringList{c.action}) << c.action;
    }
}

TEST_F(ShortcutScene, AnotherKeysetOrAnEditedShortcutTakesEffectAtOnce) {
    if (rerun_under_xvfb()) return;
    ASSERT_TRUE(settings.apply_keyset("YouTube"));
    key(window, Qt::Key_K);
    key(window, Qt::Key_L);
    EXPECT_EQ(ran(), (QStringList{"toggle_playback", "seek_large_forward"}));

    clear();
    settings.set_shortcut("mark_in", "U");
    key(window, Qt::Key_U);
    key(window, Qt::Key_I);
    EXPECT_EQ(ran(), QStringList{"mark_in"}) << "I no longer marks in";
}

TEST_F(ShortcutScene, TypingIntoAFieldTypesInsteadOfRunningCommands) {
    if (rerun_under_xvfb()) return;
    QQuickItem* field = find(window, "field");
    click(window, field);
    ASSERT_TRUE(field->hasActiveFocus());
    type_text(window, "ixo");
    EXPECT_EQ(text_of(field), "ixo");
    EXPECT_EQ(ran(), QStringList{});
}

}  // namespace
}  // namespace vlr::test::scene
