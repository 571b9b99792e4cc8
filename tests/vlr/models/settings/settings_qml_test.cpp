// The settings as the QML scene sees them: the store (the registered type and the context property)
// and the objects of the settings dialog's pages over it.
#include "vlr/models/settings/editing_settings.h"
#include "vlr/models/settings/general_settings.h"
#include "vlr/models/settings/settings_model.h"
#include "vlr/models/settings/shortcut_settings.h"
#include "vlr/models/settings/transcription_settings.h"

#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <filesystem>
#include <memory>
#include <string>

using vlr::models::SettingsModel;

namespace {

// A settings store in a scratch folder of the test's name and an engine that sees it as the context
// property "settingsModel", and its pages as "generalSettings", "editingSettings",
// "transcriptionSettings" and "shortcutSettings".
class SettingsQml : public ::testing::Test {
protected:
    // The scene made of `qml`; null with `error` set when it cannot be made.
    std::unique_ptr<QObject> make_scene(const char* qml) {
        // The names must be in the context before the component is created, because bindings and
        // onCompleted look them up during creation. The engine does not take ownership of these
        // objects; they remain members of the fixture.
        QQmlContext* context = engine.rootContext();
        context->setContextProperty("settingsModel", &model);
        context->setContextProperty("generalSettings", &general);
        context->setContextProperty("editingSettings", &editing);
        context->setContextProperty("transcriptionSettings", &transcription);
        context->setContextProperty("shortcutSettings", &shortcuts);
        QQmlComponent component(&engine);
        // The scene is compiled from memory. The URL names no existing file; it serves as the base
        // for relative names and appears in error messages.
        component.setData(qml, QUrl("qrc:/settings_test.qml"));
        // Creation evaluates the bindings and runs Component.onCompleted, so a returned scene has
        // already done its work. The caller owns the root, which outlives the local component.
        std::unique_ptr<QObject> root(component.create());
        // The messages belong to the component and are copied out before it goes out of scope.
        if (!root) error = component.errorString().toStdString();
        return root;
    }

    // Members are built in this order and destroyed in reverse. The folder must come first because
    // the store's paths derive from it, and the engine comes after the objects it exposes so that
    // it is gone before they are. The name of the running test keeps the folders of the tests
    // apart.
    std::filesystem::path dir =
        vlr::test::scratch_dir(std::string("qml_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    SettingsModel model{dir / "settings.conf", dir / "keysets"};
    // All four pages share the one store, so a change made through any of them can be checked on
    // the model directly.
    vlr::models::GeneralSettings general{&model};
    vlr::models::EditingSettings editing{&model};
    vlr::models::TranscriptionSettings transcription{&model};
    vlr::models::ShortcutSettings shortcuts{&model};
    QQmlEngine engine;
    std::string error;
};

}  // namespace

// The scene does its calls while it is being created; afterwards the test compares what the scene
// recorded with what the store holds.
TEST_F(SettingsQml, SceneCallsSlotsAndFollowsSignals) {
    // The type has to be registered before the scene is compiled, or its import of VLR.Models and
    // the SettingsModel object in it would not resolve.
    vlr::models::register_settings_model_qml_type();
    const std::unique_ptr<QObject> root = make_scene(R"(
import QtQml
import VLR.Models 1.0

QtObject {
    property int initialFont: generalSettings.transcript_font_size()
    property int speedCount: editingSettings.playback_speeds().length
    property bool telemetryUnset: generalSettings.allow_telemetry() === null
    property string undoKey: shortcutSettings.shortcut("undo")
    property var flags: ({})
    property int fontSignals: 0
    property int finalFont: 0
    property int trackHeightSignals: 0
    property int subtitleSignals: 0
    property var undoKeys: []
    property string presetMode: ""
    property var created: SettingsModel {}

    property var watcher: Connections {
        target: generalSettings
        function onTranscript_font_size_changed(size) { fontSignals += 1 }
    }
    property var editingWatcher: Connections {
        target: editingSettings
        function onTimeline_track_height_changed(height) { trackHeightSignals += 1 }
    }
    property var transcriptionWatcher: Connections {
        target: transcriptionSettings
        function onSubtitle_settings_changed() { subtitleSignals += 1 }
    }
    property var shortcutWatcher: Connections {
        target: shortcutSettings
        function onShortcut_changed(name, sequences) { if (name === "undo") undoKeys = sequences }
    }

    Component.onCompleted: {
        generalSettings.set_transcript_font_size(100)
        finalFont = generalSettings.transcript_font_size()
        editingSettings.set_timeline_track_height(96)
        transcriptionSettings.set_subtitle_max_lines(3)
        shortcutSettings.set_shortcut("undo", "Ctrl+U")
        flags = settingsModel.set_workspace_view_flag("cut", "showFrameStrip", true)
        var presets = settingsModel.save_export_preset("Web", { "video_mode": "keyframes", "video_quality_index": 2 })
        presetMode = presets["Web"]["video_mode"]
    }
}
)");
    ASSERT_TRUE(root) << error;

    // The scene changed the font size later, yet this still shows 14: a binding that calls a
    // method is not evaluated again when the value behind it changes.
    EXPECT_EQ(root->property("initialFont").toInt(), 14);
    EXPECT_EQ(root->property("speedCount").toInt(), 17);
    EXPECT_TRUE(root->property("telemetryUnset").toBool());
    EXPECT_EQ(root->property("undoKey").toString(), "Ctrl+Z");
    // The scene asked for 100 and read back the upper limit 72. That makes one change, hence one
    // signal.
    EXPECT_EQ(root->property("finalFont").toInt(), 72);
    EXPECT_EQ(root->property("fontSignals").toInt(), 1);
    EXPECT_EQ(root->property("trackHeightSignals").toInt(), 1);
    // Reading the store and not the page shows that the page passed the value on.
    EXPECT_EQ(model.timeline_track_height(), 96);
    EXPECT_EQ(root->property("subtitleSignals").toInt(), 1);
    EXPECT_EQ(model.subtitle_max_lines(), 3);
    EXPECT_EQ(root->property("undoKeys").toStringList(), QStringList{"Ctrl+U"});
    EXPECT_EQ(model.shortcut("undo"), "Ctrl+U");
    EXPECT_EQ(root->property("flags").toMap().value("showFrameStrip").toBool(), true);
    // The preset was saved with "keyframes"; the returned map already holds the normalised
    // upper-case form. The quality index 2 is kept as given.
    EXPECT_EQ(root->property("presetMode").toString(), "KEYFRAMES");
    EXPECT_EQ(model.export_presets().value("Web").toMap().value("video_quality_index").toInt(), 2);

    // This store was made by the scene itself through the registered type and is not the context
    // property. The scene holds it in a var property, so it arrives as a plain QObject and is cast
    // to check its type.
    auto* created = qvariant_cast<QObject*>(root->property("created"));
    ASSERT_NE(created, nullptr);
    EXPECT_NE(qobject_cast<SettingsModel*>(created), nullptr);
}

// The preview's and the frame strip's view settings are bound in the scene: a binding follows
// every change, whoever makes it.
TEST_F(SettingsQml, ViewSettingsAreBindableProperties) {
    // These names are properties and not method calls, so the engine notes them as dependencies of
    // the bindings. The scene imports only QtQml and needs no registered type.
    const std::unique_ptr<QObject> root = make_scene(R"(
import QtQml

QtObject {
    property bool stripTypes: generalSettings.frameStripShowFrameTypes
    property bool timecodeTypes: generalSettings.timecodeShowFrameTypes
    property int context: generalSettings.frameStripContextFrames
}
)");
    ASSERT_TRUE(root) << error;
    EXPECT_FALSE(root->property("stripTypes").toBool());
    EXPECT_FALSE(root->property("timecodeTypes").toBool());
    EXPECT_EQ(root->property("context").toInt(), 4);

    // The changes go to the store while the scene is bound to the page, so the page has to
    // announce changes it did not make itself. If it did not, the bindings would keep false, false
    // and 4.
    model.set_frame_strip_show_frame_types(true);
    model.set_timecode_show_frame_types(true);
    model.set_frame_strip_context_frames(7);
    EXPECT_TRUE(root->property("stripTypes").toBool());
    EXPECT_TRUE(root->property("timecodeTypes").toBool());
    EXPECT_EQ(root->property("context").toInt(), 7);
}

// A change made through a page's object leaves the file exactly as the same change made on the
// store itself: the pages add no key, no default and no normalisation of their own.
TEST_F(SettingsQml, PagesWriteTheFileTheStoreWrites) {
    // The second store needs a file of its own, as both stay open during the test. Its folder lies
    // inside the scratch folder of this test.
    const std::filesystem::path other_dir = dir / "direct";
    SettingsModel direct{other_dir / "settings.conf", other_dir / "keysets"};

    // Several values are chosen to need correction: 40 context frames, font size 3, track height
    // 500, blanks and capitals in names, an unknown backend. A page that altered them on its own
    // would show up as a difference between the files.
    general.set_check_updates_on_startup(false);
    general.set_allow_telemetry(true);
    general.set_hints_enabled(false);
    general.set_hardware_decoding(" VAAPI ");
    general.set_frame_strip_context_frames(40);
    general.set_transcript_font_size(3);
    general.set_transcript_select_pauses(false);
    editing.set_seek_settings(2.5, "seconds", 3, "gops", 1, "keyframes");
    editing.set_seek_modifier_settings("small", "shift", 7, "frames");
    editing.set_timeline_track_height(500);
    editing.set_default_track_mode("first");
    transcription.set_model_source_primary(" vlr_production ");
    transcription.set_subtitle_max_duration(12.5);
    transcription.set_transcription_backend("elsewhere");
    transcription.add_recent_transcription_language("de");
    transcription.set_translation_target_language("fr");
    shortcuts.set_shortcut("undo", "ctrl+u");
    shortcuts.add_shortcut("redo", "Ctrl+R");

    // The same calls with the same arguments in the same order as above. A change to one of the
    // two blocks has to be repeated in the other.
    direct.set_check_updates_on_startup(false);
    direct.set_allow_telemetry(true);
    direct.set_hints_enabled(false);
    direct.set_hardware_decoding(" VAAPI ");
    direct.set_frame_strip_context_frames(40);
    direct.set_transcript_font_size(3);
    direct.set_transcript_select_pauses(false);
    direct.set_seek_settings(2.5, "seconds", 3, "gops", 1, "keyframes");
    direct.set_seek_modifier_settings("small", "shift", 7, "frames");
    direct.set_timeline_track_height(500);
    direct.set_default_track_mode("first");
    direct.set_model_source_primary(" vlr_production ");
    direct.set_subtitle_max_duration(12.5);
    direct.set_transcription_backend("elsewhere");
    direct.add_recent_transcription_language("de");
    direct.set_translation_target_language("fr");
    direct.set_shortcut("undo", "ctrl+u");
    direct.add_shortcut("redo", "Ctrl+R");

    const std::string through_pages = vlr::test::read_text(dir / "settings.conf");
    // Without this check, two empty texts would compare equal and the test would pass with nothing
    // written.
    ASSERT_FALSE(through_pages.empty());
    EXPECT_EQ(through_pages, vlr::test::read_text(other_dir / "settings.conf"));
    // And the values read back through the pages are the store's normalised ones.
    EXPECT_EQ(general.hardware_decoding(), "vaapi");
    // The limits applied by the store are visible through the pages: 40 became 10, font size 3
    // became 8 and track height 500 became 200. The shortcut "ctrl+u" reads back as "Ctrl+U".
    EXPECT_EQ(general.frame_strip_context_frames(), 10);
    EXPECT_EQ(general.transcript_font_size(), 8);
    EXPECT_EQ(editing.timeline_track_height(), 200);
    EXPECT_EQ(transcription.model_source_primary(), "vlr_production");
    EXPECT_EQ(transcription.transcription_backend(), "local");
    EXPECT_EQ(shortcuts.shortcut("undo"), "Ctrl+U");
}
