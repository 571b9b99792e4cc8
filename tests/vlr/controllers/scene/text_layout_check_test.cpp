// The check the scene tests make on what their windows show: texts drawn over each other (a field's
// included), texts that run out of their place, texts elided at their end, texts cut off by a clipping
// parent or by the window's edge are reported; texts side by side, wrapped, hidden, scrolled away or
// (file names) elided in the middle are not.
#include <gtest/gtest.h>

#include <algorithm>

#include "scene_harness.h"

namespace vlr::test::scene {
namespace {

TEST(SceneLayoutCheck, ReportsClippedAndOverlappingTextsOnly) {
    SceneEngine scene;
    QQuickWindow* window = scene.load_panel(R"(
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
        Label { x: 300; y: 200; width: 60; elide: Text.ElideMiddle; text: "/a/long/path/to/a/file.mp4" }
        Label { x: 600; y: 10; text: "hidden"; visible: false }
        Label { x: 600; y: 10; text: "shown" }
        TextField { x: 600; y: 100; width: 200; text: "a field" }
        Label { x: 700; y: 105; text: "over the field" }
        Item {
            x: 900; y: 10; width: 40; height: 20; clip: true
            Label { text: "cut by its parent" }
            Label { y: 100; text: "scrolled away" }
        }
        Label { x: window.width - 20; y: 300; text: "past the edge" }
    )");
    ASSERT_NE(window, nullptr);
    const auto problems = text_layout_problems(window);
    const std::vector<std::string> expected = {
        "overlaps: \"first text here\" (in ThemedWindow) and \"second\" (in ThemedWindow)",
        "wider than its box: \"far too long for thirty pixels\" (in ThemedWindow)",
        "elided: \"elided where it does not fit\" (in ThemedWindow)",
        "overlaps: \"a field\" (in ThemedWindow) and \"over the field\" (in ThemedWindow)",
        "cut off by a clipping parent: \"cut by its parent\" (in ThemedWindow)",
        "outside the window: \"past the edge\" (in ThemedWindow)",
    };
    for (const auto& line : expected)
        EXPECT_NE(std::find(problems.begin(), problems.end(), line), problems.end()) << line << "\nin\n"
                                                                                     << as_lines(problems);
    EXPECT_EQ(problems.size(), expected.size()) << as_lines(problems);
}

}  // namespace
}  // namespace vlr::test::scene
