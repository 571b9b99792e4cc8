/*
 * Drives a playback model by hand through seeking, playing, cuts, loops and joined files, and
 * checks where the playhead lands and who is told. Tests open media through the project, bind its
 * container to the model, then move a fake clock and call the tick directly, so the results don't
 * depend on real time passing. Two records carry the evidence: one log shared by the preview and
 * audio fakes, and one list of the model's signals, both compared in order. The helpers empty both
 * records, so expectations list just what follows them; media has to be open before playback can
 * start.
 */
#include "vlr/models/playback/playback_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "playback_fakes.h"
#include "splicora/splicora.h"
#include "support/signal_recorder.h"
#include "vlr/models/cuts/cuts_model.h"
#include "vlr/models/cuts/join_model.h"
#include "vlr/models/preview/preview_status_model.h"
#include "vlr/models/project/project_model.h"

namespace vlr::models {
namespace {

using playback_test::CallLog;
using playback_test::FakeClock;
using playback_test::fmt;
using playback_test::RecordingAudio;
using playback_test::RecordingPreview;

constexpr double FRAME = 0.04;  // the clips run at 25 frames per second

// Holds one model wired to a real project and to fake preview and audio objects. Both fakes write
// to the same log, which is what lets a test check the order of calls between them and not just
// within each.
class PlaybackModelTest : public ::testing::Test {
protected:
    // The recorder turns signals into short strings such as "position 1.960", so a whole sequence
    // can be compared as one list. Connecting happens before a test opens media; open() throws
    // away what binding emits.
    void SetUp() override {
        model = std::make_unique<PlaybackModel>(&project, &preview, &audio, nullptr, clock.clock());
        model->set_join_model(project.join_model());
        PlaybackSource* source = model.get();
        events.on(model.get(), &PlaybackModel::playback_state_changed, "state");
        events.on(model.get(), &PlaybackModel::frame_tick, "frame_tick");
        events.on(source, &PlaybackSource::playback_position_changed, [](double p) { return "position " + fmt(p); });
        events.on(source, &PlaybackSource::loop_range_changed, [](const PlaybackSource::LoopRange& r) {
            // An empty range is a signal value of its own, sent when a loop is dropped, and needs
            // its own text.
            return r ? "loop " + fmt(r->first) + " " + fmt(r->second) : std::string("loop none");
        });
        events.on(source, &PlaybackSource::loop_enabled_changed,
                  [](bool on) { return std::string(on ? "looping on" : "looping off"); });
    }

    // The first path replaces the project's media and the others are joined behind it. The
    // container goes to the model last, once the join is complete, so its frame tables cover every
    // file. An ASSERT failure in here leaves only this helper, not the calling test.
    void open(const std::vector<std::string>& paths) {
        ASSERT_TRUE(project.open_media(paths.front()));
        for (std::size_t i = 1; i < paths.size(); ++i) ASSERT_TRUE(project.add_media(paths[i]));
        model->set_media_container(project.media_container());
        calls.clear();
        events.take();
    }

    // Three joined files: 2 s of video, 1 s of audio only, 2 s of video (global 0-2, 2-3, 3-5).
    void open_join() {
        open({playback_test::video_clip("2"), playback_test::audio_clip("1"), playback_test::video_clip("2")});
    }

    // Playing from `position`, anchored at the clock's present; the record starts empty.
    void play_from(double position) {
        // play() refuses while already playing, so a test that calls this twice needs the pause
        // first. The seek comes before play() so that the anchor is set at the wanted position; in
        // SKIP_CUTS mode a position inside a cut would land on the cut's end instead.
        model->pause();
        model->seek_to_time(position);
        ASSERT_TRUE(model->play());
        calls.clear();
        events.take();
    }

    // Advances the clock by the interval the model scheduled, then fires the tick, until playback
    // stops or `max_ticks` ticks ran. Returns the playhead at every frame_tick.
    std::vector<double> run(int max_ticks) {
        // Ticks are called directly, without an event loop, so 400 ticks cost no waiting. The list
        // holds playheads at repaints, so a tick that stops playback without a frame_tick adds
        // nothing to it.
        std::vector<double> shown;
        auto connection = QObject::connect(model.get(), &PlaybackModel::frame_tick,
                                           [&] { shown.push_back(model->get_playback_position()); });
        for (int i = 0; i < max_ticks && model->is_playing(); ++i) {
            // The scheduled interval can be 0 ms when a tick is overdue. At least 1 ms is added so
            // that the clock moves on every round.
            clock.advance(std::max(model->play_timer().interval(), 1) / 1000.0);
            model->tick_playback();
        }
        // The lambda refers to the local list, so it must be disconnected before the function
        // returns; a later tick would otherwise write to a dead object.
        QObject::disconnect(connection);
        return shown;
    }

    // Tests that compare frames use the model's own lookup, which picks the nearest frame, so tiny
    // errors in a double don't matter.
    int64_t frame_at(double t) const { return model->index_at_time(t); }

    // The order of the members matters. The fakes keep a reference to the log and are declared
    // after it; the model points at the project and the fakes and is declared after them, so it is
    // destroyed before them.
    FakeClock clock;
    CallLog calls;
    RecordingPreview preview{calls};
    RecordingAudio audio{calls};
    ProjectModel project;
    std::unique_ptr<PlaybackModel> model;
    vlr::test::SignalRecorder events;
};

// Paused, the clock projects from the stored playhead: 10 s plus 0.5 s at double speed is 11 s.
// Playing, it projects from the anchor set by play(): 0.4 + 0.8 * 1.5 = 1.6 s, although the stored
// playhead has been moved to 1.9.
TEST_F(PlaybackModelTest, MasterClockFollowsTheAnchorWhilePlayingAndThePlayheadWhilePaused) {
    model->set_playback_position(10.0);
    model->set_playback_speed(2.0);
    EXPECT_DOUBLE_EQ(model->get_playhead_at(clock.now + 0.5), 11.0);
    EXPECT_DOUBLE_EQ(model->get_playhead_at(clock.now), 10.0);

    open({playback_test::video_clip("2")});
    model->set_playback_speed(1.5);
    play_from(0.4);
    model->set_playback_position(1.9);  // the clock follows the anchor, not the stored playhead
    EXPECT_NEAR(model->get_playhead_at(clock.now + 0.8), 0.4 + 0.8 * 1.5, 1e-9);
}

TEST_F(PlaybackModelTest, SpeedIsClampedToTheOfferedRangeAndOnlyRealChangesAreAnnounced) {
    events.on(model.get(), &PlaybackModel::playback_speed_changed, "speed");
    model->set_playback_position(3.0);
    struct Case {
        double requested;
        double stored;
    };
    // Each row starts from the speed the row before it stored. The second 2.0, the -3.0 and the
    // NAN leave the stored speed as it was, so seven requests give four audio calls and four
    // signals.
    for (const Case& c : {Case{2.0, 2.0}, Case{2.0, 2.0}, Case{0.0, 0.25}, Case{-3.0, 0.25}, Case{NAN, 0.25},
                          Case{100.0, 8.0}, Case{1.0, 1.0}}) {
        model->set_playback_speed(c.requested);
        EXPECT_DOUBLE_EQ(model->playback_speed(), c.stored) << c.requested;
    }
    EXPECT_EQ(calls, (CallLog{"audio speed 2.000 at 3.000", "audio speed 0.250 at 3.000", "audio speed 8.000 at 3.000",
                              "audio speed 1.000 at 3.000"}));
    EXPECT_EQ(events.take(), (std::vector<std::string>{"speed", "speed", "speed", "speed"}));
}

TEST_F(PlaybackModelTest, PlayAndPauseTellBothPreviewsOnce) {
    EXPECT_FALSE(model->play());  // no media
    EXPECT_TRUE(calls.empty());
    open({playback_test::video_clip("2")});
    // Unlike a seek, setting the position directly reaches neither the audio nor the position
    // signal, as the two lists below show. Frame 10 in the update is 0.4 s / 0.04 s.
    model->set_playback_position(0.4);
    EXPECT_TRUE(model->play());
    EXPECT_FALSE(model->play());
    EXPECT_TRUE(model->pause());
    EXPECT_FALSE(model->pause());
    // The refused second play() and second pause() leave no trace. The preview gets the current
    // frame before the audio starts.
    EXPECT_EQ(calls, (CallLog{"update 10 playing", "audio play", "audio pause"}));
    EXPECT_EQ(events.take(), (std::vector<std::string>{"state", "state"}));
    EXPECT_EQ(model->play_timer().interval(), 100);  // back to the paused poll
    EXPECT_TRUE(model->play_timer().isActive());
}

// While paused, the timer still fires every 100 ms for media with video. Such a tick emits
// frame_tick and must not touch the preview, the audio or the playhead.
TEST_F(PlaybackModelTest, PausedPollOnlyRepaints) {
    open({playback_test::video_clip("2")});
    model->tick_playback();
    EXPECT_EQ(events.take(), (std::vector<std::string>{"frame_tick"}));
    EXPECT_EQ(model->play_timer().interval(), 100);
    EXPECT_TRUE(calls.empty());
}

TEST_F(PlaybackModelTest, TickStepsOneFrameOrCatchesUpAtMostSixFrames) {
    open({playback_test::video_clip("2")});
    struct Case {
        double late;  // clock time since the anchor
        int64_t frame;
    };
    // Anchored on frame 10: on time or ahead one frame, 2 behind one frame, 3 behind all three,
    // 7 or 10 behind six.
    for (const Case& c :
         {Case{0.0, 11}, Case{0.04, 11}, Case{0.08, 11}, Case{0.12, 13}, Case{0.28, 16}, Case{0.40, 16}}) {
        // Sets a fresh anchor for each row, so the lateness of one row doesn't add to the next.
        play_from(0.4);
        clock.advance(c.late);
        model->tick_playback();
        EXPECT_EQ(frame_at(model->get_playback_position()), c.frame) << c.late;
        // The playhead takes the exact time of the frame it lands on, not the clock's reading, so
        // small timer errors don't build up in it.
        EXPECT_DOUBLE_EQ(model->get_playback_position(), model->time_for_index(static_cast<double>(c.frame)));
        // Catching up is one move: going from frame 10 to 16 gives a single update for 16, with no
        // calls for the frames passed over and no audio seek.
        EXPECT_EQ(calls, (CallLog{"update " + std::to_string(c.frame) + " playing"}));
        model->pause();
    }
}

TEST_F(PlaybackModelTest, NextTickIsAimedOneFrameAfterTheDueInstant) {
    open({playback_test::video_clip("2")});
    struct Case {
        double late;
        int interval_ms;
    };
    // One frame moved each time; the tick due 0.04 s after the anchor. 40 ms early is held at two
    // frame durations (just under 80 ms: the rate estimated from the frame times is a hair over 25).
    for (const Case& c : {Case{0.0395, 40}, Case{0.0605, 19}, Case{0.0905, 0}, Case{0.0295, 50}, Case{0.0, 79}}) {
        play_from(0.4);
        clock.advance(c.late);
        model->tick_playback();
        EXPECT_EQ(frame_at(model->get_playback_position()), 11);
        EXPECT_EQ(model->play_timer().interval(), c.interval_ms) << c.late;
        model->pause();
    }
}

TEST_F(PlaybackModelTest, TickStopsOnTheLastFrameWithoutSeekingTheAudio) {
    open({playback_test::video_clip("2")});
    // The clip has 50 frames, so 1.96 s is frame 49, the last one. There is no next frame to step
    // to, and the playhead stays here instead of moving on to the clip's length of 2 s.
    play_from(1.96);
    clock.advance(FRAME);
    model->tick_playback();
    EXPECT_FALSE(model->is_playing());
    EXPECT_DOUBLE_EQ(model->get_playback_position(), 1.96);
    // The state signal comes first, so a listener to the position already finds the model paused.
    // No frame_tick follows a tick that stops playback.
    EXPECT_EQ(events.take(), (std::vector<std::string>{"state", "position 1.960"}));
    EXPECT_EQ(calls, (CallLog{"audio pause"}));
}

TEST_F(PlaybackModelTest, AudioOnlyMediaStepsByTimeAndStopsAtTheEnd) {
    open({playback_test::audio_clip("1")});
    EXPECT_FALSE(model->play_timer().isActive());  // no video: no paused poll
    play_from(0.5);
    clock.advance(2.5 / 30.0);  // 2.5 frame durations behind: two frames
    model->tick_playback();
    EXPECT_DOUBLE_EQ(model->get_playback_position(), 0.5 + 2.0 / 30.0);
    EXPECT_TRUE(calls.empty());  // no video window, no jump

    // One step from 0.98 s would reach about 1.013 s, beyond the file, so the playhead is held at
    // 1.0. Here the audio is paused and then sought to the end, whereas stopping on a last video
    // frame only pauses it.
    play_from(0.98);
    clock.advance(1.0 / 30.0);
    model->tick_playback();
    EXPECT_FALSE(model->is_playing());
    EXPECT_DOUBLE_EQ(model->get_playback_position(), 1.0);
    EXPECT_EQ(calls, (CallLog{"audio pause", "audio seek 1.000"}));
    EXPECT_EQ(events.take(), (std::vector<std::string>{"state", "position 1.000"}));
    // The end position is also written to the project, which supplies the playhead when media is
    // bound again.
    EXPECT_DOUBLE_EQ(project.get_playback_position(), 1.0);
}

TEST_F(PlaybackModelTest, TickWithoutMediaPauses) {
    open({playback_test::video_clip("2")});
    play_from(0.0);
    // Nothing rebinds the model here: the tick itself has to notice that the project's media is
    // gone. It then pauses, with neither a position signal nor a repaint.
    project.close_media();
    model->tick_playback();
    EXPECT_FALSE(model->is_playing());
    EXPECT_EQ(events.take(), (std::vector<std::string>{"state"}));
}

TEST_F(PlaybackModelTest, JoinPlaysThroughTheAudioOnlyMiddleFileToTheLastFrame) {
    open_join();
    // The audio-only file adds time but no frames: 50 + 0 + 50. Frame 49 is therefore at 1.96 s
    // and frame 50 at 3.0 s, and stepping by frame index alone would jump across the second
    // between them.
    ASSERT_EQ(model->frame_count(), 100);
    EXPECT_DOUBLE_EQ(model->time_for_index(50), 3.0);  // the second video follows the audio-only file
    EXPECT_EQ(model->gop_indices(), (std::vector<int64_t>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90}));

    play_from(1.0);
    const std::vector<double> shown = run(400);
    EXPECT_FALSE(model->is_playing());
    EXPECT_DOUBLE_EQ(model->get_playback_position(), 4.96);
    ASSERT_FALSE(shown.empty());
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    const auto in_middle = std::count_if(shown.begin(), shown.end(), [](double t) { return t > 2.0 && t < 3.0; });
    EXPECT_GE(in_middle, 15);  // the middle second is played, not jumped over
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_LE(shown[i] - shown[i - 1], 6 * 0.0505) << shown[i];

    // The audio is re-seeked once at each crossing; frame 50 is hinted ahead.
    CallLog seeks;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(seeks),
                 [](const std::string& c) { return c.rfind("audio", 0) == 0; });
    ASSERT_EQ(seeks.size(), 3u);
    // Where the playhead lands after the first seam depends on the step that crosses it, so only
    // the whole second is compared. The second crossing lands exactly on the first frame of the
    // last file.
    EXPECT_EQ(seeks[0].substr(0, 13), "audio seek 2.");
    EXPECT_EQ(seeks[1], "audio seek 3.000");
    EXPECT_EQ(seeks[2], "audio pause");
    const auto first_hint = std::find(calls.begin(), calls.end(), "hint 50");
    ASSERT_NE(first_hint, calls.end());
    // The hint must come while the first file is still playing, before the audio seek at 2 s, so
    // that the preview learns of the next picture ahead of the stretch that has none.
    EXPECT_LT(first_hint - calls.begin(), std::find(calls.begin(), calls.end(), seeks[0]) - calls.begin());
    EXPECT_EQ(model->current_file_index(), 2);
}

TEST_F(PlaybackModelTest, SkipCutsPlaybackNeverShowsAFrameInsideACut) {
    open_join();
    project.cut_range(0.5, 1.0);
    project.cut_range(2.5, 3.4);  // across the seam into the last file
    project.cut_range(4.0, 4.2);
    model->set_playback_mode(PlaybackMode::SKIP_CUTS);
    play_from(0.0);
    const std::vector<double> shown = run(400);
    EXPECT_DOUBLE_EQ(model->get_playback_position(), 4.96);
    // The checks use the stored boundaries and not the numbers passed in, since those need not
    // fall on a frame: 0.5 s lies between frame 12 (0.48) and frame 13 (0.52).
    const auto cuts = project.cuts_model()->get_cuts();
    ASSERT_EQ(cuts.size(), 3u);
    for (double t : shown) {
        // A cut includes its start but not its end, so the frame at the end is the first one that
        // may be shown again.
        for (const auto& [start, end] : cuts) EXPECT_FALSE(t >= start && t < end) << t;
    }
    // Each cut has to leave three traces: its end shown as a playhead, an audio seek to it and a
    // hint for its frame. The exact comparison with the end works because the jump puts the
    // playhead on that very value.
    for (const auto& [start, end] : cuts) {
        EXPECT_NE(std::find(shown.begin(), shown.end(), end), shown.end()) << end;
        EXPECT_NE(std::find(calls.begin(), calls.end(), "audio seek " + fmt(end)), calls.end()) << end;
        EXPECT_NE(std::find(calls.begin(), calls.end(), "hint " + std::to_string(frame_at(end))), calls.end());
    }
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
}

// Cuts every frame but the last of the second file in turn, to show that a global time rebuilt
// from a file-local time and an offset doesn't put a frame on the wrong side of a cut's boundary.
TEST_F(PlaybackModelTest, SkipCutsNeverShowsACutFrameOfALaterJoinedFile) {
    open({playback_test::video_clip("8"), playback_test::video_clip("8")});
    const JoinEntryPtr second = project.join_model()->get_file(1);
    ASSERT_TRUE(second && second->media_container);
    const splicora::MediaContainer& mc = *second->media_container;
    const std::int64_t first_frames = project.join_model()->get_cumulative_frame_count(1);
    ASSERT_EQ(first_frames, 200);
    ASSERT_EQ(model->frame_count(), 400);
    // Adds the offset before converting to double, so rounding happens once, at the end. Adding
    // two values that are already rounded can give a slightly different double, which is what the
    // counter below looks for.
    const auto global_time = [&](std::int64_t local) {
        return mc.video_frame_times()[static_cast<std::size_t>(local)] - mc.start_time + second->cumulative_offset;
    };
    model->set_playback_mode(PlaybackMode::SKIP_CUTS);
    int inexact_sums = 0;  // frames whose file-local double plus the offset misses their exact time
    // Ends one short of the last frame because a cut needs the time of the frame after it as its
    // end.
    for (std::int64_t local = 0; local + 1 < 200; ++local) {
        const double local_seconds = mc.video_frame_seconds[static_cast<std::size_t>(local)];
        if (local_seconds + second->cumulative_offset.to_double() != global_time(local).to_double()) ++inexact_sums;
        // A one-frame cut on this frame; playing over it shows the frame before it, then the one after.
        project.cuts_model()->set_cuts({{global_time(local), global_time(local + 1)}});
        const std::int64_t cut = first_frames + local;
        ASSERT_TRUE(project.cuts_model()->is_frame_index_cut(cut));
        // Two frames ahead leaves room for one normal step before the jump. For local frame 0 the
        // cut is frame 200 and playback starts at 198, still in the first file, so the seam is
        // crossed by the same jump.
        play_from(model->time_for_index(cut - 2));
        const std::vector<double> shown = run(4);
        std::vector<std::int64_t> frames;
        for (const double t : shown) frames.push_back(model->index_at_time(t));
        EXPECT_EQ(std::find(frames.begin(), frames.end(), cut), frames.end()) << "frame " << cut;
        EXPECT_NE(std::find(frames.begin(), frames.end(), cut + 1), frames.end()) << "frame " << cut;
        for (const std::int64_t f : frames) EXPECT_FALSE(project.cuts_model()->is_frame_index_cut(f)) << f;
    }
    EXPECT_GT(inexact_sums, 0);  // the clip does meet the rounding fault
}

TEST_F(PlaybackModelTest, CutJumpTellsTheCollaboratorsInOrder) {
    open({playback_test::video_clip("2")});
    project.cut_range(0.52, 1.0);
    model->set_playback_mode(PlaybackMode::SKIP_CUTS);
    play_from(0.4);
    clock.advance(FRAME);
    model->tick_playback();  // to 0.44: the cut starts one frame later, its end is prefetched
    // The cut covers frames 13 to 24, so frame 25 is the one to prefetch. The hint goes out before
    // the update of the frame being shown.
    EXPECT_EQ(calls, (CallLog{"hint 25", "update 11 playing"}));
    calls.clear();
    // The clock now reads 0.52 s against a playhead of 0.44 s. Two frames behind still moves just
    // one frame, to 0.48 s, which stops short of the cut.
    clock.advance(2 * FRAME);
    model->tick_playback();  // 0.48
    calls.clear();
    events.take();
    clock.advance(FRAME);
    model->tick_playback();  // 0.52 lies in the cut
    // The audio moves before the preview is updated. The only position signal comes from the jump;
    // an ordinary step announces itself by frame_tick alone.
    EXPECT_EQ(calls, (CallLog{"audio seek 1.000", "update 25 playing"}));
    EXPECT_EQ(events.take(), (std::vector<std::string>{"position 1.000", "frame_tick"}));
    // Without a new anchor the clock would still read 0.4 + 0.16 = 0.56 s and the playhead would
    // be far ahead of it.
    EXPECT_DOUBLE_EQ(model->get_playhead_at(clock.now), 1.0);  // re-anchored at the cut end
}

TEST_F(PlaybackModelTest, LoopWrapsAndStaysInsideTheRange) {
    open({playback_test::video_clip("2")});
    model->set_loop_range(0.2, 0.6);
    model->set_loop_enabled(true);
    play_from(0.2);
    const std::vector<double> shown = run(60);
    ASSERT_EQ(shown.size(), 60u);
    // The range holds the ten frames 5 to 14. Its end is excluded during playback: the frame at
    // 0.6 s is never shown, and the playhead goes back to 0.2 s instead.
    for (double t : shown) EXPECT_TRUE(t >= 0.2 && t < 0.6) << t;
    // play_from() has emptied the log, so these seeks come from wraps and not from the start.
    EXPECT_GE(std::count(calls.begin(), calls.end(), "audio seek 0.200"), 4);
    EXPECT_TRUE(model->is_loop_enabled());
}

TEST_F(PlaybackModelTest, LoopWrapIntoAnEarlierFileIsAlsoACrossing) {
    open_join();
    model->set_loop_range(1.0, 3.5);
    model->set_loop_enabled(true);
    play_from(3.48);
    clock.advance(FRAME);
    model->tick_playback();
    EXPECT_DOUBLE_EQ(model->get_playback_position(), 1.0);
    // One step from 3.48 s passes the loop's end at 3.5 s. The audio is sought twice to the same
    // place, once for the wrap and once for the change of file from the third to the first. Frame
    // 25 is 1.0 s / 0.04 s.
    EXPECT_EQ(calls, (CallLog{"audio seek 1.000", "audio seek 1.000", "update 25 playing"}));
    EXPECT_EQ(model->current_file_index(), 0);
}

TEST_F(PlaybackModelTest, RelativeSeeksByEveryUnit) {
    open({playback_test::video_clip("2")});
    struct Case {
        double from;
        double amount;
        std::string unit;
        int direction;
        double to;
    };
    // GOPs start every 10 frames, which is every 0.4 s. Going back from 0.4 s reaches 0.0, since a
    // playhead already on a start goes to the one before. Going forward stops at the last start,
    // so 1.8 s moves back to 1.6 s. "keyframes" steps as "gops" does, and "minutes" moves by
    // seconds. Frame steps end at the last frame, 1.96 s, but steps in seconds end at the media's
    // end, 2.0 s.
    const std::vector<Case> cases = {
        {0.6, 3, "frames", 1, 0.72}, {0.6, 3, "frames", -1, 0.48},  {1.96, 1, "frames", 1, 1.96},
        {0.0, 1, "frames", -1, 0.0}, {0.6, 0.5, "seconds", 1, 1.1}, {0.6, 1, "gops", -1, 0.4},
        {0.6, 2, "gops", -1, 0.0},   {0.4, 1, "gops", -1, 0.0},     {0.6, 1, "gops", 1, 0.8},
        {1.8, 3, "gops", 1, 1.6},    {0.6, 2, "keyframes", 1, 1.2}, {0.0, 1, "keyframes", -1, 0.0},
        {0.6, 1, "minutes", 1, 1.6}, {1.5, 5, "seconds", 1, 2.0},   {0.5, 5, "seconds", -1, 0.0},
    };
    for (const Case& c : cases) {
        model->seek_to_time(c.from);
        model->seek_relative(c.amount, c.unit, c.direction);
        EXPECT_NEAR(model->get_playback_position(), c.to, 1e-12) << c.from << " " << c.amount << " " << c.unit;
    }
    events.take();
    // An amount of zero or less is ignored altogether: the sign belongs in the direction argument,
    // and not even a position signal is sent.
    model->seek_relative(0, "frames", 1);
    model->seek_relative(-1, "seconds", 1);
    EXPECT_TRUE(events.take().empty());
}

TEST_F(PlaybackModelTest, FrameStepWithoutVideoMovesByAThirtiethOfASecond) {
    open({playback_test::audio_clip("1")});
    model->seek_to_time(0.5);
    model->seek_relative(3, "frames", 1);
    EXPECT_DOUBLE_EQ(model->get_playback_position(), 0.6);
    EXPECT_EQ(calls, (CallLog{"audio seek 0.500", "audio seek 0.600"}));  // no video window without video
}

TEST_F(PlaybackModelTest, SeekLeavesCutsAndLoopsAsTheModeAndRangeSay) {
    open({playback_test::video_clip("2")});
    project.cut_range(1.0, 1.52);
    struct Case {
        PlaybackMode mode;
        double seek;
        double to;
    };
    // In SKIP_CUTS mode a seek to the cut's first instant, 1.0 s, is moved to 1.52 s, while 1.52 s
    // itself stays because the end is outside the cut. PLAY_ALL leaves 1.2 s alone.
    for (const Case& c : {Case{PlaybackMode::PLAY_ALL, 1.2, 1.2}, Case{PlaybackMode::SKIP_CUTS, 1.0, 1.52},
                          Case{PlaybackMode::SKIP_CUTS, 1.2, 1.52}, Case{PlaybackMode::SKIP_CUTS, 1.52, 1.52},
                          Case{PlaybackMode::SKIP_CUTS, 0.9, 0.9}, Case{PlaybackMode::SKIP_CUTS, -5.0, 0.0}}) {
        model->set_playback_mode(c.mode);
        model->seek_to_time(c.seek);
        EXPECT_DOUBLE_EQ(model->get_playback_position(), c.to) << c.seek;
    }
    model->set_playback_mode(PlaybackMode::PLAY_ALL);
    model->set_loop_range(0.5, 1.2);
    model->set_loop_enabled(true);
    events.take();
    // Seeks to both ends of the loop keep it, although playback treats the end as excluded. Going
    // beyond it, to 1.3 s, drops the range, then turns looping off, and only then announces the
    // new position.
    model->seek_to_time(0.5);
    model->seek_to_time(1.2);
    EXPECT_TRUE(model->is_loop_enabled());
    model->seek_to_time(1.3);
    EXPECT_EQ(events.take(), (std::vector<std::string>{"position 0.500", "position 1.200", "loop none", "looping off",
                                                       "position 1.300"}));
    EXPECT_FALSE(project.get_loop_range().has_value());
    EXPECT_DOUBLE_EQ(project.get_playback_position(), 1.3);

    model->seek_to_time(1.2);
    events.take();
    model->set_playback_mode(PlaybackMode::SKIP_CUTS);  // the playhead leaves the cut it is in
    EXPECT_DOUBLE_EQ(model->get_playback_position(), 1.52);
    EXPECT_EQ(events.take(), (std::vector<std::string>{"position 1.520"}));
}

TEST_F(PlaybackModelTest, LoopRangeIsOrderedAndClampedIntoTheMedia) {
    model->set_loop_range(-2.0, 12.0);  // no media: stored as given
    EXPECT_EQ(model->get_loop_range(), (std::pair<double, double>{-2.0, 12.0}));
    open({playback_test::video_clip("2")});
    struct Case {
        double start, end, stored_start, stored_end;
    };
    // Swapped ends are put in order, and each end is limited to the media's 0 to 2 s. A range
    // wholly past the end, 3 to 4, shrinks to the single point 2.0.
    for (const Case& c : {Case{1.5, 0.5, 0.5, 1.5}, Case{-2, 12, 0.0, 2.0}, Case{3, 4, 2.0, 2.0}}) {
        model->set_loop_range(c.start, c.end);
        EXPECT_EQ(model->get_loop_range(), (std::pair<double, double>{c.stored_start, c.stored_end}));
    }
    model->clear_loop();
    events.take();
    model->set_loop_enabled(true);  // no range: refused
    model->set_loop_range(0.4, 0.8);
    model->set_loop_range(0.4, 0.8);
    model->set_loop_enabled(true);
    model->set_loop_range(0.3, std::nullopt);
    // Enabling without a range and setting the same range again are both silent. A range without
    // an end counts as no range, and that turns looping off too.
    EXPECT_EQ(events.take(), (std::vector<std::string>{"loop 0.400 0.800", "looping on", "loop none", "looping off"}));
    EXPECT_FALSE(project.get_loop_range().has_value());
    EXPECT_FALSE(project.is_loop_enabled());
}

TEST_F(PlaybackModelTest, BindingTakesOverTheSavedPlayheadAndLoop) {
    struct Case {
        std::string path;
        bool polls;
    };
    for (const Case& c : {Case{playback_test::video_clip("2"), true}, Case{playback_test::audio_clip("1"), false}}) {
        // Drops the loop left by the row before, so that the values checked below must have come
        // from the project.
        model->clear_loop();
        ASSERT_TRUE(project.open_media(c.path));
        project.set_playback_position(0.75);
        project.set_loop_range(0.25, 0.5);
        project.set_loop_enabled(true);
        model->set_media_container(project.media_container());
        EXPECT_DOUBLE_EQ(model->get_playback_position(), 0.75) << c.path;
        EXPECT_EQ(model->get_loop_range(), (std::pair<double, double>{0.25, 0.5}));
        EXPECT_TRUE(model->is_loop_enabled());
        EXPECT_EQ(model->play_timer().isActive(), c.polls);
        EXPECT_EQ(model->frame_count(), c.polls ? 50 : 0);
    }
    // Unbinding stops the paused poll but leaves the playhead where it was.
    model->set_playback_position(0.1);
    model->set_media_container(nullptr);
    EXPECT_DOUBLE_EQ(model->get_playback_position(), 0.1);
    EXPECT_FALSE(model->play_timer().isActive());
}

TEST_F(PlaybackModelTest, FrameIndexLookupsClampAndTieToTheEarlierFrame) {
    EXPECT_EQ(model->index_at_time(1.0), 0);
    EXPECT_DOUBLE_EQ(model->time_for_index(3), 0.0);
    open({playback_test::video_clip("2")});
    // 0.02 s is exactly halfway between frames 0 and 1 and goes to the earlier one; anything above
    // it goes to frame 1. In the other direction a fractional index is cut off, not rounded: 2.9
    // gives frame 2, at 0.08 s.
    EXPECT_EQ(model->index_at_time(0.02), 0);
    EXPECT_EQ(model->index_at_time(0.0200001), 1);
    EXPECT_EQ(model->index_at_time(-5), 0);
    EXPECT_EQ(model->index_at_time(100), 49);
    EXPECT_DOUBLE_EQ(model->time_for_index(-3), 0.0);
    EXPECT_DOUBLE_EQ(model->time_for_index(1e9), 1.96);
    EXPECT_DOUBLE_EQ(model->time_for_index(2.9), 0.08);
    EXPECT_NEAR(model->target_fps(), 25.0, 1e-9);
}

TEST_F(PlaybackModelTest, StatusOverlayFollowsThePlaybackSignals) {
    PreviewStatusModel status(playback_status_source(model.get()), nullptr, nullptr, nullptr);
    int changes = 0;
    QObject::connect(&status, &PreviewStatusModel::statusChanged, [&] { ++changes; });
    open({playback_test::video_clip("2")});
    model->set_playback_speed(2.0);
    ASSERT_TRUE(model->play());
    model->seek_to_time(1.0);
    // Counted from before the media is opened, so the total also shows that binding it doesn't
    // announce a status change.
    EXPECT_EQ(changes, 3);  // speed, state, position
    EXPECT_TRUE(status._get_playing());
    EXPECT_DOUBLE_EQ(status._get_playbackSpeed(), 2.0);
    EXPECT_NEAR(status._get_targetFps(), 25.0, 1e-9);
    EXPECT_EQ(status._get_droppedFrames(), 0);
}

TEST_F(PlaybackModelTest, CutLookups) {
    open({playback_test::video_clip("2")});
    project.cut_range(0.52, 1.0);
    project.cut_range(1.52, 1.8);
    EXPECT_EQ(model->find_cut_end(0.52), 1.0);
    EXPECT_EQ(model->find_cut_end(0.99), 1.0);
    EXPECT_EQ(model->find_cut_end(1.0), std::nullopt);
    EXPECT_EQ(model->find_next_cut(0.4), (std::pair<double, double>{0.52, 1.0}));
    // The next cut must start strictly after the given time. Asking at a cut's own start therefore
    // skips that cut, which find_cut_end() reports instead.
    EXPECT_EQ(model->find_next_cut(0.52), (std::pair<double, double>{1.52, 1.8}));
    EXPECT_EQ(model->find_next_cut(1.52), std::nullopt);
    // An edit of the cuts is seen by the next lookup.
    project.cut_range(0.2, 0.32);
    EXPECT_EQ(model->find_cut_end(0.2), 0.32);
    project.clear_cuts();
    EXPECT_EQ(model->find_cut_end(0.52), std::nullopt);
    EXPECT_EQ(model->find_next_cut(0.0), std::nullopt);
}

}  // namespace
}  // namespace vlr::models
