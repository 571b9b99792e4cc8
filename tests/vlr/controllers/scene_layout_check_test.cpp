// The check the panel tests make on what their windows show: texts drawn over each other and texts
// that run out of their place are reported; texts side by side, wrapped or elided are not.
#include <gtest/gtest.h>

#include "scene_panels_support.h"

namespace vlr::test {
namespace {

TEST(SceneLayoutCheck, ReportsOverlappingAndOverflowingTextsOnly) {
    PanelScene scene;
    ASSERT_TRUE(scene.load(R"(
        Label { x: 10; y: 10; text: "first text here" }
        Label { x: 40; y: 12; text: "second" }
        Label { x: 10; y: 60; width: 30; text: "far too long for thirty pixels" }
        Row {
            y: 120; spacing: 4
            Label { text: "side" }
            Label { text: "by side" }
        }
        Label { y: 160; width: 60; wrapMode: Text.Wrap; text: "wrapped onto several lines" }
        Label { x: 300; y: 160; width: 60; elide: Text.ElideRight; text: "elided where it does not fit" }
        Label { x: 600; y: 10; text: "hidden"; visible: false }
        Label { x: 600; y: 10; text: "shown" }
        TextField { x: 600; y: 100; width: 200; text: "a field" }
        Label { x: 700; y: 105; text: "over the field" }
    )",
                           {}));
    const QStringList faults = scene.text_layout_faults();
    EXPECT_EQ(faults.size(), 3) << faults.join("\n").toStdString();
    EXPECT_TRUE(faults.contains("\"a field\" overlaps \"over the field\"")) << faults.join("\n").toStdString();
    EXPECT_TRUE(faults.contains("\"first text here\" overlaps \"second\"")) << faults.join("\n").toStdString();
    EXPECT_TRUE(faults.filter("\"far too long for thirty pixels\" is wider than its place").size() == 1)
        << faults.join("\n").toStdString();
}

}  // namespace
}  // namespace vlr::test
