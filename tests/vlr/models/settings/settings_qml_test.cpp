// The settings store as the QML scene sees it: the registered type and the context property.
#include "vlr/models/settings/settings_model.h"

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
// property "settingsModel".
class SettingsQml : public ::testing::Test {
protected:
    // The scene made of `qml`; null with `error` set when it cannot be made.
    std::unique_ptr<QObject> make_scene(const char* qml) {
        engine.rootContext()->setContextProperty("settingsModel", &model);
        QQmlComponent component(&engine);
        component.setData(qml, QUrl("qrc:/settings_test.qml"));
        std::unique_ptr<QObject> root(component.create());
        if (!root) error = component.errorString().toStdString();
        return root;
    }

    std::filesystem::path dir =
        vlr::test::scratch_dir(std::string("qml_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    SettingsModel model{dir / "settings.conf", dir / "keysets"};
    QQmlEngine engine;
    std::string error;
};

}  // namespace

TEST_F(SettingsQml, SceneCallsSlotsAndFollowsSignals) {
    vlr::models::register_settings_model_qml_type();
    const std::unique_ptr<QObject> root = make_scene(R"(
import QtQml
import VLR.Models 1.0

QtObject {
    property int initialFont: settingsModel.transcript_font_size()
    property int speedCount: settingsModel.playback_speeds().length
    property bool telemetryUnset: settingsModel.allow_telemetry() === null
    property string undoKey: settingsModel.shortcut("undo")
    property var flags: ({})
    property int fontSignals: 0
    property int finalFont: 0
    property string presetMode: ""
    property var created: SettingsModel {}

    property var watcher: Connections {
        target: settingsModel
        function onTranscript_font_size_changed(size) { fontSignals += 1 }
    }

    Component.onCompleted: {
        settingsModel.set_transcript_font_size(100)
        finalFont = settingsModel.transcript_font_size()
        flags = settingsModel.set_workspace_view_flag("cut", "showFrameStrip", true)
        var presets = settingsModel.save_export_preset("Web", { "video_mode": "keyframes", "video_quality_index": 2 })
        presetMode = presets["Web"]["video_mode"]
    }
}
)");
    ASSERT_TRUE(root) << error;

    EXPECT_EQ(root->property("initialFont").toInt(), 14);
    EXPECT_EQ(root->property("speedCount").toInt(), 17);
    EXPECT_TRUE(root->property("telemetryUnset").toBool());
    EXPECT_EQ(root->property("undoKey").toString(), "Ctrl+Z");
    EXPECT_EQ(root->property("finalFont").toInt(), 72);
    EXPECT_EQ(root->property("fontSignals").toInt(), 1);
    EXPECT_EQ(root->property("flags").toMap().value("showFrameStrip").toBool(), true);
    EXPECT_EQ(root->property("presetMode").toString(), "KEYFRAMES");
    EXPECT_EQ(model.export_presets().value("Web").toMap().value("video_quality_index").toInt(), 2);

    auto* created = qvariant_cast<QObject*>(root->property("created"));
    ASSERT_NE(created, nullptr);
    EXPECT_NE(qobject_cast<SettingsModel*>(created), nullptr);
}

// The preview's and the frame strip's view settings are bound in the scene: a binding follows
// every change, whoever makes it.
TEST_F(SettingsQml, ViewSettingsAreBindableProperties) {
    const std::unique_ptr<QObject> root = make_scene(R"(
import QtQml

QtObject {
    property bool stripTypes: settingsModel.frameStripShowFrameTypes
    property bool timecodeTypes: settingsModel.timecodeShowFrameTypes
    property int context: settingsModel.frameStripContextFrames
}
)");
    ASSERT_TRUE(root) << error;
    EXPECT_FALSE(root->property("stripTypes").toBool());
    EXPECT_FALSE(root->property("timecodeTypes").toBool());
    EXPECT_EQ(root->property("context").toInt(), 4);

    model.set_frame_strip_show_frame_types(true);
    model.set_timecode_show_frame_types(true);
    model.set_frame_strip_context_frames(7);
    EXPECT_TRUE(root->property("stripTypes").toBool());
    EXPECT_TRUE(root->property("timecodeTypes").toBool());
    EXPECT_EQ(root->property("context").toInt(), 7);
}
