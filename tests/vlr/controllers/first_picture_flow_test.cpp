// The first picture of a file being opened, through the workspace controller: shown before the index
// is read (the index held back until the test lets it go), kept as frame 0 at the attach, and never
// another file's.
#include <gtest/gtest.h>

#include <future>

#include "support/signal_recorder.h"
#include "vlr/controllers/project_io_controller.h"
#include "vlr/controllers/workspace_rig.h"
#include "vlr/models/preview/frame_image_cache.h"
#include "vlr/models/preview/preview_fixtures.h"

namespace vlr::controllers::flows_test {
namespace {

namespace preview = vlr::test::preview;

// Holds back the index of every open started while it lives, until released (at the latest when
// it goes, so no open waits for ever).
class IndexHold {
public:
    explicit IndexHold(MediaSessionController* media) : media_(media) {
        media_->set_index_hold(release_.get_future().share());
    }
    ~IndexHold() {
        release();
        media_->set_index_hold({});
    }
    void release() {
        if (!released_) release_.set_value();
        released_ = true;
    }

private:
    MediaSessionController* media_;
    std::promise<void> release_;
    bool released_ = false;
};

struct Rig : Workspace {
    using Workspace::Workspace;
    MediaSessionController* media() const { return workspace.media_session(); }
    models::FrameImageCache& cache() const {
        return *qobject_cast<models::FrameImageCache*>(workspace._get_frameCache());
    }
    // The bytes of frame 0 in the cache; empty when it holds none.
    std::string frame_zero() const {
        const auto image = cache().imageForIndex(0);
        return image ? preview::image_bytes(*image) : std::string();
    }
    bool wait_shown() {
        return test::spin_until([&] { return media()->first_picture_shown(); });
    }
};

fs::path picture_clip(const std::string& name, const std::vector<std::string>& filter = {}) {
    return preview::clip(name, 2, preview::h264_bframes(), filter);
}

TEST(FirstPictureFlow, ShownBeforeTheIndexAndKeptAsFrameZeroAtTheAttach) {
    Rig w("ws_first_picture_shown");
    for (const char* ext : {"mkv", "mp4", "ts"}) {
        SCOPED_TRACE(ext);
        const fs::path path = picture_clip(std::string("first_flow.") + ext);
        const std::string reference = preview::reference_frames(path).at(0);
        std::string at_attach = "not attached";
        const auto watch = QObject::connect(w.project(), &models::ProjectModel::media_changed, &w.workspace,
                                            [&](const std::shared_ptr<splicora::MediaContainer>& container) {
                                                if (container) at_attach = w.frame_zero();
                                            });
        {
            IndexHold hold(w.media());
            ASSERT_TRUE(w.media()->openMedia(path_arg(path)));
            ASSERT_TRUE(w.wait_shown());
            EXPECT_EQ(w.project()->media_container(), nullptr) << "shown before the file is attached";
            EXPECT_EQ(w.status(), "loading");
            EXPECT_TRUE(w.frame_zero() == reference) << "the preview's frame 0";
        }
        ASSERT_TRUE(w.wait_for("ready"));
        QObject::disconnect(watch);
        EXPECT_FALSE(w.media()->first_picture_shown());
        // No gap between the early picture and the preview's own frames.
        EXPECT_TRUE(at_attach == reference) << "frame 0 in the cache when the file is attached";
        EXPECT_TRUE(w.frame_zero() == reference);
        w.workspace.media_session()->closeMedia();
        EXPECT_EQ(w.frame_zero(), "");
    }
}

TEST(FirstPictureFlow, NeverShowsTheFirstPictureOfAnOpenThatWasOvertakenOrFailed) {
    Rig w("ws_first_picture_overtaken");
    const fs::path first = picture_clip("first_flow_a.mkv");
    const fs::path second = picture_clip("first_flow_b.mkv", {"-vf", "negate"});
    const std::string second_reference = preview::reference_frames(second).at(0);
    ASSERT_FALSE(preview::reference_frames(first).at(0) == second_reference);
    std::vector<std::string> shown;
    QObject::connect(w.media(), &MediaSessionController::firstPictureChanged, &w.workspace, [&] {
        if (w.media()->first_picture_shown()) shown.push_back(w.frame_zero());
    });
    {
        // The second open comes before the first one's picture can arrive.
        IndexHold hold(w.media());
        ASSERT_TRUE(w.media()->openMedia(path_arg(first)));
        ASSERT_TRUE(w.media()->openMedia(path_arg(second)));
        ASSERT_TRUE(w.wait_shown());
        // Time for the first open's picture to come in as well (it must be dropped).
        test::spin_until([] { return false; }, 300);
    }
    ASSERT_TRUE(w.wait_for("ready"));
    EXPECT_EQ(w.join_paths(), std::vector<std::string>{second.string()});
    ASSERT_FALSE(shown.empty());
    for (const std::string& picture : shown) EXPECT_TRUE(picture == second_reference) << "another file's picture";
    EXPECT_TRUE(w.frame_zero() == second_reference);

    // Without media: a picture shown goes at once when another open starts, and a failed open
    // leaves nothing shown.
    w.media()->closeMedia();
    shown.clear();
    const fs::path broken = w.in_dir("broken.mkv");
    test::write_text(broken, std::string(4000, 'x'));
    {
        IndexHold hold(w.media());
        ASSERT_TRUE(w.media()->openMedia(path_arg(first)));
        ASSERT_TRUE(w.wait_shown());
        ASSERT_TRUE(w.media()->openMedia(path_arg(broken)));
        EXPECT_FALSE(w.media()->first_picture_shown());
        EXPECT_EQ(w.frame_zero(), "");
    }
    ASSERT_TRUE(w.wait_for("error"));
    EXPECT_FALSE(w.media()->first_picture_shown());
    EXPECT_EQ(w.frame_zero(), "");
    EXPECT_EQ(shown.size(), 1u);
}

TEST(FirstPictureFlow, MediaShownStaysUntilTheNewFileIsAttached) {
    Rig w("ws_first_picture_replace");
    const fs::path first = picture_clip("first_flow_a.mkv");
    const fs::path second = picture_clip("first_flow_b.mkv", {"-vf", "negate"});
    w.open(first);
    ASSERT_TRUE(preview::wait_for_frame(w.cache(), 0) != nullptr);
    const std::string first_reference = preview::reference_frames(first).at(0);
    EXPECT_TRUE(w.frame_zero() == first_reference);
    {
        IndexHold hold(w.media());
        ASSERT_TRUE(w.media()->openMedia(path_arg(second)));
        // Long enough for the new file's picture to be decoded: the open media stays as it is.
        test::spin_until([] { return false; }, 500);
        EXPECT_FALSE(w.media()->first_picture_shown());
        EXPECT_TRUE(w.frame_zero() == first_reference);
    }
    ASSERT_TRUE(w.wait_for("ready"));
    ASSERT_TRUE(preview::wait_for_frame(w.cache(), 0) != nullptr);
    EXPECT_TRUE(w.frame_zero() == preview::reference_frames(second).at(0));
}

TEST(FirstPictureFlow, AProjectShowsItsFirstFilesPictureBeforeItsIndex) {
    Rig w("ws_first_picture_project");
    const fs::path first = picture_clip("first_flow_a.mkv");
    const fs::path second = picture_clip("first_flow_b.mkv", {"-vf", "negate"});
    w.open_joined({first, second});
    const fs::path project = w.in_dir("joined.vlrproj");
    ASSERT_TRUE(w.workspace.project_io_controller()->save_to(path_arg(project)));
    w.media()->closeMedia();
    {
        IndexHold hold(w.media());
        ASSERT_TRUE(w.workspace.project_io_controller()->load_from(path_arg(project)));
        ASSERT_TRUE(w.wait_shown());
        EXPECT_EQ(w.project()->media_container(), nullptr);
        EXPECT_TRUE(w.frame_zero() == preview::reference_frames(first).at(0));
    }
    ASSERT_TRUE(w.wait_for("ready"));
    EXPECT_EQ(w.join_paths(), (std::vector<std::string>{first.string(), second.string()}));
    EXPECT_FALSE(w.media()->first_picture_shown());
}

}  // namespace
}  // namespace vlr::controllers::flows_test
