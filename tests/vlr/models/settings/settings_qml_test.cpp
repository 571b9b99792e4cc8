// The settings store as the QML scene sees it: the registered type and the context property.
#include "vlr/models/settings/settings_model.h"

#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <memory>

using vlr::models::SettingsModel;

TEST(SettingsQml, SceneCallsSlotsAndFollowsSignals) {
    vlr::models::register_settings_model_qml_type();
    const auto dir = vlr::test::scratch_dir("qml");
    SettingsModel model(dir / "settings.conf", dir / "keysets");

    QQmlEngine engine;
    engine.rootContext()->setContextProperty("settingsModel", &model);
    QQmlComponent component(&engine);
    component.setData(R"(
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
)",
                      QUrl("qrc:/settings_test.qml"));
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();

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
