// The hint overlay over the real hint manager: the current hint appears beside the item its table
// names, and "Got it" retires it for good.
#include <gtest/gtest.h>

#include <QQuickItem>

#include "scene_harness.h"
#include "support/fixtures.h"
#include "support/qt_support.h"
#include "vlr/models/hints/hint_manager.h"
#include "vlr/models/settings/settings_model.h"

namespace vlr::test::scene {
namespace {

constexpr char SCENE[] = R"(
import QtQuick
import QtQuick.Controls
import "common"
ThemedWindow {
    id: root
    property var hints: null
    Button { objectName: "cutActionButton"; text: "Cut"; x: 300; y: 300 }
    HintOverlay {
        parent: Overlay.overlay
        anchors.fill: parent
        hintManager: root.hints
        searchRoot: root.contentItem
    }
}
)";

TEST(HintOverlayScene, TheCurrentHintPointsAtItsTargetUntilDismissed) {
    if (rerun_under_xvfb()) return;
    const auto dir = scratch_dir("scene_hints");
    models::SettingsModel settings(dir / "settings.conf", dir / "keysets");
    settings.set_hints_enabled(true);
    models::HintManager hints(&settings);
    hints.register_hints();
    // Other hints of the cut workspace wait for their panels and features.
    hints.set_speechless_panel_open(true);
    hints.set_has_selection(true);
    ASSERT_TRUE(hints.hasActiveHint());
    ASSERT_EQ(hints.currentHint().toMap()["id"].toString(), "made_cut");

    SceneEngine scene;
    QQuickWindow* window = scene.load_text(SCENE, {{"hints", QVariant::fromValue<QObject*>(&hints)}});
    ASSERT_NE(window, nullptr);
    show(window, 800, 600);
    QQuickItem* bubble = wait_for(window, "hintBubble");
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(text_of(find(window, "hintMessage")), "Click Cut to remove the selected region from the output");
    QQuickItem* target = find(window, "cutActionButton");
    const QRectF at = scene_rect(target);
    const QRectF shown = scene_rect(bubble);
    EXPECT_LE(shown.bottom(), at.top()) << "above its target, as the table says";
    EXPECT_NEAR(shown.center().x(), at.center().x(), 1.0);
    QQuickItem* highlight = find(window, "hintHighlight");
    ASSERT_NE(highlight, nullptr);
    EXPECT_TRUE(scene_rect(highlight).contains(at));
    grab(window, "hint_overlay");

    click(window, find(window, "hintDismissButton"));
    EXPECT_TRUE(settings.is_milestone_achieved("made_cut"));
    EXPECT_TRUE(spin_until([&] { return find(window, "hintBubble") == nullptr; }, 2000));
}

}  // namespace
}  // namespace vlr::test::scene
