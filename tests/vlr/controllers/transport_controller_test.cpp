// Transport, loop and selection commands through the workspace controller against its playback
// model, with the seek steps of the seek settings and the playback milestones.
#include "vlr/controllers/app_workspace_controller.h"

#include <gtest/gtest.h>

#include <QVariantMap>

#include <string>

#include "vlr/controllers/transport_controller.h"
#include "vlr/controllers/workspace_rig.h"

namespace vlr::controllers::flows_test {
namespace {

// Calls seek_step directly with a settings map, so no workspace or media is needed. A modifier
// variant may set just one half of a step; the other half then comes from the base step of that
// size. Medium with shift takes 10 from the variant and seconds from the base, while medium with
// ctrl takes 3 from the base and keyframes from the variant.
TEST(TransportController, SeekStepsComeFromTheSeekSettings) {
    const QVariantMap defaults = models::SettingsModel().seek_settings();
    QVariantMap custom = defaults;
    custom["medium_shift_amount"] = 10.0;      // unit left unset
    custom["medium_ctrl_unit"] = "keyframes";  // amount left unset
    custom["small_shift_amount"] = 4.0;
    custom["small_shift_unit"] = "gops";
    struct Case {
        const QVariantMap* settings;
        QString amount_type;
        QString modifier;
        double amount;
        QString unit;
    };
    const Case cases[] = {
        {&defaults, "small", "", 1.0, "frames"},
        {&defaults, "medium", "", 3.0, "seconds"},
        {&defaults, "large", "", 30.0, "seconds"},
        {&defaults, "large", "shift", 30.0, "seconds"},  // no variant set: the base step
        {&custom, "medium", "shift", 10.0, "seconds"},
        {&custom, "medium", "ctrl", 3.0, "keyframes"},
        {&custom, "small", "shift", 4.0, "gops"},
        {&custom, "small", "alt", 1.0, "frames"},  // an unknown modifier behaves like none
        {&custom, "huge", "", 0.0, "seconds"},
        {&custom, "", "shift", 0.0, "seconds"},
    };
    for (const Case& c : cases) {
        // A size without settings yields an amount of 0, so seeking by it moves nowhere.
        const auto [amount, unit] = seek_step(*c.settings, c.amount_type, c.modifier);
        EXPECT_EQ(amount, c.amount) << c.amount_type.toStdString() << "/" << c.modifier.toStdString();
        EXPECT_EQ(unit, c.unit) << c.amount_type.toStdString() << "/" << c.modifier.toStdString();
    }
}

class TransportControllerTest : public ::testing::Test {
protected:
    void SetUp() override { w.open(clip("transport.mp4", "2")); }
    double position() const { return w.workspace.transport()->_get_playbackPosition(); }
    bool playing() const { return w.workspace.transport()->_get_playing(); }
    bool milestone(const char* id) const { return w.settings.is_milestone_achieved(QString::fromLatin1(id)); }

    Workspace w{"ws_transport"};
};

// Each seek starts where the one before it ended, so their order matters. One frame of this clip
// lasts 0.04 s, that is 25 frames a second, which gives 0.04 and then 0.08.
TEST_F(TransportControllerTest, RelativeSeeksMoveByTheConfiguredSteps) {
    w.workspace.transport()->seekRelative("small", 1);
    EXPECT_DOUBLE_EQ(position(), 0.04);
    w.workspace.transport()->seekRelative("small", 1, "");
    EXPECT_DOUBLE_EQ(position(), 0.08);
    w.workspace.transport()->seekRelative("huge", 1);
    EXPECT_DOUBLE_EQ(position(), 0.08);
    // The invalid QVariant leaves the unit unset, so the variant takes seconds from the base step:
    // 0.08 + 0.5 = 0.58.
    w.settings.set_seek_modifier_settings("medium", "shift", 0.5, QVariant());
    w.workspace.transport()->seekRelative("medium", 1, "shift");
    EXPECT_DOUBLE_EQ(position(), 0.58);
    w.workspace.transport()->seekRelative("large", -1);
    EXPECT_DOUBLE_EQ(position(), 0.0);
    w.workspace.transport()->seekRelative("medium", 1);  // 3 s, clamped to the end
    // The tolerance is a little over one frame, so a stop at 1.96 passes as well as one at 2.0.
    EXPECT_NEAR(position(), 2.0, 0.05);
}

TEST_F(TransportControllerTest, PlayPauseToggleAndRestart) {
    // play and pause report whether they changed anything: pausing while stopped and playing while
    // already playing both return false.
    EXPECT_FALSE(w.workspace.transport()->pause());
    EXPECT_TRUE(w.workspace.transport()->play());
    EXPECT_FALSE(w.workspace.transport()->play());
    EXPECT_TRUE(playing());
    EXPECT_FALSE(milestone(MILESTONE_PLAY_WITH_SKIP_CUTS));  // playing everything
    w.workspace.transport()->togglePlayback();
    EXPECT_FALSE(playing());
    w.workspace.transport()->setSkipCutsEnabled(true);
    w.workspace.transport()->togglePlayback();
    EXPECT_TRUE(playing());
    EXPECT_TRUE(milestone(MILESTONE_PLAY_WITH_SKIP_CUTS));
    // Moves off 0 first, so that the position checked afterwards is the work of restart. Playback
    // is running here, and restart stops it instead of playing on from the beginning.
    w.workspace.transport()->seekToTime(1.0);
    w.workspace.transport()->restart();
    EXPECT_FALSE(playing());
    EXPECT_DOUBLE_EQ(position(), 0.0);
    w.workspace.transport()->seekToTime(std::nan(""));  // ignored
    // A stored NaN would show up here, because EXPECT_DOUBLE_EQ fails when either side is NaN.
    EXPECT_DOUBLE_EQ(position(), 0.0);
}

TEST_F(TransportControllerTest, SkipCutsAndSpeed) {
    EXPECT_FALSE(w.workspace.transport()->_get_skipCutsEnabled());
    w.workspace.transport()->toggleSkipCuts();
    EXPECT_TRUE(w.workspace.transport()->_get_skipCutsEnabled());
    w.workspace.transport()->toggleSkipCuts();
    EXPECT_FALSE(w.workspace.transport()->_get_skipCutsEnabled());
    // Switching skip-cut playback on inside a cut leaves it at its end.
    w.workspace.cuts()->cutRange(0.4, 0.8);
    // Seeks while skipping is still off, so that the switch, not the seek, is what leaves the cut.
    // At 25 frames a second 0.4, 0.6 and 0.8 are frames 10, 15 and 20, so frame snapping doesn't
    // shift these numbers.
    w.workspace.transport()->seekToTime(0.6);
    w.workspace.transport()->setSkipCutsEnabled(true);
    EXPECT_DOUBLE_EQ(position(), 0.8);
    EXPECT_FALSE(milestone(MILESTONE_PLAY_WITH_SKIP_CUTS));  // only playing records it
    w.workspace.transport()->setPlaybackSpeed(2.0);
    EXPECT_DOUBLE_EQ(w.workspace.transport()->_get_playbackSpeed(), 2.0);
}

TEST_F(TransportControllerTest, LoopingASelectionPlaysItFromItsStart) {
    w.workspace.transport()->loopSelectionRange(1.5, 0.5);
    EXPECT_EQ(w.workspace.transport()->_get_loopRange(), (QVariantList{0.5, 1.5}));
    EXPECT_TRUE(w.workspace.transport()->_get_loopEnabled());
    EXPECT_DOUBLE_EQ(position(), 0.5);
    EXPECT_TRUE(playing());
    EXPECT_TRUE(milestone(MILESTONE_LOOP_PLAYBACK));
    // While playing it loops the new range all the same.
    w.workspace.transport()->loopSelectionRange(0.2, 0.4);
    EXPECT_TRUE(playing());
    EXPECT_EQ(w.workspace.transport()->_get_loopRange(), (QVariantList{0.2, 0.4}));
    // The loop can be switched off and on again without passing the range a second time, whereas
    // clearLoop removes the range and disables the loop with it.
    w.workspace.transport()->setLoopEnabled(false);
    EXPECT_FALSE(w.workspace.transport()->_get_loopEnabled());
    w.workspace.transport()->setLoopEnabled(true);
    EXPECT_TRUE(w.workspace.transport()->_get_loopEnabled());
    w.workspace.transport()->clearLoop();
    EXPECT_FALSE(w.workspace.transport()->_get_loopEnabled());
    EXPECT_TRUE(w.workspace.transport()->_get_loopRange().isEmpty());
    w.workspace.transport()->pause();
}

// Frames are 0.04 s apart, so 0.41 is 10.25 frames and snaps to frame 10 at 0.4, while 1.0 is
// exactly frame 25.
TEST_F(TransportControllerTest, TheSelectionIsOrderedAndSnappedToFrames) {
    w.workspace.cuts()->setSelectionRange(1.0, 0.41);
    EXPECT_EQ(w.project()->get_selection(), std::optional<models::TimeRange>(models::TimeRange{0.4, 1.0}));
    w.workspace.cuts()->setSelectionRange(std::nan(""), 1.0);  // ignored
    // The earlier selection must survive the rejected call, not be cleared by it.
    EXPECT_EQ(w.project()->get_selection(), std::optional<models::TimeRange>(models::TimeRange{0.4, 1.0}));
}

// No clip is opened here, so the commands must leave the state as it was: even a forward seek of
// 30 s stays at 0.
TEST(TransportControllerWithoutMedia, NothingPlaysOrMoves) {
    Workspace w("ws_transport_empty");
    EXPECT_FALSE(w.workspace.transport()->play());
    EXPECT_FALSE(w.workspace.transport()->pause());
    w.workspace.transport()->seekRelative("large", 1);
    EXPECT_DOUBLE_EQ(w.workspace.transport()->_get_playbackPosition(), 0.0);
    w.workspace.transport()->togglePlayback();
    EXPECT_FALSE(w.workspace.transport()->_get_playing());
}

}  // namespace
}  // namespace vlr::controllers::flows_test
