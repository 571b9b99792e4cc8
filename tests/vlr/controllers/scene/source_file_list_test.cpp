// The source files of a join over the real project model: the list shows the files in play order,
// dragging a file moves it, the radio chooses the hero file and the cross removes a file.
#include <gtest/gtest.h>

#include "cut_scene.h"

namespace vlr::test::scene {
namespace {

std::string clip(const std::string& name, int seconds) {
    return ffmpeg_fixture(
               "scene_join_" + name + ".mp4",
               {"-f", "lavfi", "-i", "testsrc2=size=64x48:rate=25:duration=" + std::to_string(seconds), "-f", "lavfi",
                "-i", "sine=frequency=440:sample_rate=16000:duration=" + std::to_string(seconds), "-c:v", "libx264",
                "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest"})
        .string();
}

struct SourceFileListScene : TimelineViewScene {
    QStringList names() const {
        QStringList out;
        for (const auto& f : project.join_model()->_get_files_qml()) out << f.toMap()["displayName"].toString();
        return out;
    }
};

TEST_F(SourceFileListScene, FilesAreReorderedByDragChosenAsHeroAndRemoved) {
    if (rerun_under_xvfb()) return;
    open(1340, 500);
    ASSERT_TRUE(project.add_media(clip("b", 2)));
    ASSERT_TRUE(project.add_media(clip("c", 3)));
    window->setProperty("showSources", true);
    ASSERT_NE(wait_for(window, "sourceFile2"), nullptr);
    const QStringList start = names();
    ASSERT_EQ(start.size(), 3);
    grab(window, "source_files");

    // The last file dragged above the first.
    QQuickItem* first = item("sourceFile0");
    QQuickItem* handle = item("sourceFileDragHandle2");
    drag(window, point_in(handle), QPoint(point_in(handle).x(), point_in(first, 0.5, 0.2).y()));
    EXPECT_EQ(names(), (QStringList{start[2], start[0], start[1]}));

    click(window, item("heroFileButton1"));
    EXPECT_EQ(project.join_model()->_get_hero_index(), 1);

    click(window, item("removeSourceFileButton0"));
    EXPECT_EQ(names(), (QStringList{start[0], start[1]}));
    EXPECT_TRUE(spin_until([&] { return find(window, "sourceFile2") == nullptr; }, 2000));
}

}  // namespace
}  // namespace vlr::test::scene
