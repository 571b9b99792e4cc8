// The start page of the real scene in a real window: what it shows, light and dark, and that its
// texts fit at the two usual window sizes.
#include <gtest/gtest.h>

#include "app_scene.h"
#include "scene_harness.h"
#include "support/qt_support.h"

namespace vlr::test::scene {
namespace {

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

TEST(AppScene, TheStartPageOffersToOpenAFileInBothThemesAndItsTextsFit) {
    if (rerun_under_xvfb()) return;
    AppScene app("scene_start");
    ASSERT_NE(app.window, nullptr);
    struct Size {
        int width, height;
    };
    for (const Size size : {Size{1280, 800}, Size{1920, 1080}}) {
        show(app.window, size.width, size.height);
        for (const char* mode : {"light", "dark"}) {
            app.shell->set_theme_mode(mode);
            ASSERT_NE(wait_for(app.window, "startView"), nullptr);
            EXPECT_EQ(text_of(find(app.window, "startTitle")), "Open a recording to start editing");
            ASSERT_NE(find(app.window, "startOpenMediaButton"), nullptr);
            ASSERT_NE(find(app.window, "startOpenProjectButton"), nullptr);
            EXPECT_EQ(find(app.window, "cutWorkspace"), nullptr) << "no editing page without media";
            const std::string name = "start_" + std::string(mode) + "_" + std::to_string(size.width);
            const QImage shot = grab(app.window, name);
            EXPECT_EQ(shot.width(), size.width * shot.devicePixelRatio());
            EXPECT_EQ(joined(text_layout_problems(app.window)), "") << name;
        }
    }
    // The dark page is dark.
    const QImage dark = grab(app.window);
    EXPECT_LT(dark.pixelColor(5, dark.height() / 2).lightness(), 80);
}

}  // namespace
}  // namespace vlr::test::scene
