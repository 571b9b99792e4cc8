/*
 * Checks the conversions between times, frame numbers, packet timestamps and keyframes, first on
 * mappers built by hand from a list of frame times, keyframe indices, a start offset and a time
 * base. The later tests build the mapper from a generated container and from a join list, where
 * the frames of several files share one numbering and one timeline. A last test pins the text
 * values of the playback modes.
 */
#include "vlr/models/cuts/video_timeline_mapper.h"

#include <gtest/gtest.h>

#include "media_fixtures.h"
#include "vlr/models/cuts/join_model.h"
#include "vlr/models/cuts/playback_mode.h"

namespace vlr::models {
namespace {

namespace media = test_media;

TEST(VideoTimelineMapper, NearestFrameAndClampedTime) {
    const VideoTimelineMapper m({0.0, 0.04, 0.08}, {0}, 0.0, 1.0);
    struct Case {
        double t;
        std::int64_t index;
    };
    // 0.02 is exactly halfway between frames 0 and 1 and goes to the earlier one, while 0.021
    // already goes to frame 1. Times outside the list clamp to its ends: -3 gives 0 and 9 gives 2.
    for (const auto& c : std::vector<Case>{{0.02, 0}, {0.021, 1}, {0.04, 1}, {-3, 0}, {9, 2}, {0.06, 1}}) {
        EXPECT_EQ(m.index_at_time(c.t), c.index) << c.t;
    }
    EXPECT_EQ(m.time_for_index(-5), 0.0);
    EXPECT_EQ(m.time_for_index(1000), 0.08);
    EXPECT_EQ(m.time_for_index(1), 0.04);
    EXPECT_EQ(m.frame_count(), 3);
}

TEST(VideoTimelineMapper, NoFrames) {
    const VideoTimelineMapper m({}, {}, 0.0, 0.0);
    // With no frames this still returns 0, so a caller can't take the index as proof that a frame
    // exists; only the timestamp lookup reports -1.
    EXPECT_EQ(m.index_at_time(1.0), 0);
    EXPECT_EQ(m.time_for_index(3), 0.0);
    EXPECT_EQ(m.index_for_pts(5, 5), -1);
    EXPECT_EQ(m.frame_count(), 0);
    EXPECT_EQ(m.fps(), 30.0);
    EXPECT_EQ(m.nearest_keyframe_index(4), 0);
}

TEST(VideoTimelineMapper, FrameRate) {
    std::vector<double> dense;
    for (int i = 0; i <= 300; ++i) dense.push_back(i / 300.0);
    struct Case {
        std::vector<double> times;
        double fps;
    };
    // A single time, or times that are all equal, span no duration and give the default of 30.
    // Other rates are held between 5 and 120: the dense list runs at 300 and comes out as 120, and
    // half-second steps (2 a second) come out as 5.
    for (const auto& c : std::vector<Case>{{{0.5}, 30.0},
                                           {{1.0, 1.0, 1.0}, 30.0},
                                           {dense, 120.0},
                                           {{0.0, 0.5, 1.0}, 5.0},
                                           {{0.0, 0.04, 0.08, 0.12}, 25.0}}) {
        const VideoTimelineMapper m(c.times, {}, 0.0, 1.0);
        EXPECT_DOUBLE_EQ(m.fps(), c.fps) << c.times.size();
        EXPECT_DOUBLE_EQ(m.fps(), c.fps);  // cached
    }
}

TEST(VideoTimelineMapper, TimestampsAndKeyframes) {
    std::vector<double> times;
    for (int i = 0; i < 60; ++i) times.push_back(i / 30.0);
    const VideoTimelineMapper m(times, {0, 30, 60}, 0.0, 1.0 / 90000.0);
    EXPECT_EQ(m.index_for_pts(std::nullopt, std::nullopt), -1);
    // Without a presentation timestamp the second argument is used: 90000 ticks of 1/90000 s make
    // 1.0 s, which is frame 30 at 30 frames a second.
    EXPECT_EQ(m.index_for_pts(std::nullopt, 90000), 30);  // 1.0 s
    EXPECT_EQ(m.index_for_pts(45000, 90000), 15);         // the presentation timestamp wins
    struct Case {
        std::int64_t target;
        std::int64_t position;
    };
    // The result is a position in the keyframe list, not a frame number, and it picks the last
    // keyframe at or before the target: 59 gives position 1 (frame 30) although keyframe 60 is
    // closer. A target before the first keyframe gives 0.
    for (const auto& c : std::vector<Case>{{29, 0}, {30, 1}, {59, 1}, {1000, 2}, {-1, 0}}) {
        EXPECT_EQ(m.nearest_keyframe_index(c.target), c.position) << c.target;
    }
    const VideoTimelineMapper offset(times, {}, 2.0, 1.0 / 1000.0);
    EXPECT_EQ(offset.index_for_pts(2500, std::nullopt), 15);  // 2.5 s - 2.0 s start
}

TEST(VideoTimelineMapper, OverOneContainer) {
    const auto video = media::video("25", "2");
    const auto m = VideoTimelineMapper::from_container(*video);
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->frame_count(), 50);
    EXPECT_EQ(m->time_for_index(25), 1.0);
    EXPECT_EQ(m->key_indices(), (std::vector<std::int64_t>{0, 25}));
    EXPECT_DOUBLE_EQ(m->time_base(), 1.0 / 12800.0);
    // 12800 ticks at 1/12800 s are one second, so frame 25.
    EXPECT_EQ(m->index_for_pts(12800, std::nullopt), 25);
    EXPECT_DOUBLE_EQ(m->fps(), 25.0);
    EXPECT_FALSE(VideoTimelineMapper::from_container(*media::audio("1")).has_value());
}

TEST(VideoTimelineMapper, OverTheJoinList) {
    JoinModel j;
    EXPECT_FALSE(VideoTimelineMapper::from_join_model(j).has_value());
    ASSERT_TRUE(j.add_container(media::video("25", "4")));  // 100 frames
    ASSERT_TRUE(j.add_container(media::audio("6")));        // starts at 4 s
    ASSERT_TRUE(j.add_container(media::video("25", "2")));  // 50 frames, starts at 10 s
    const auto m = VideoTimelineMapper::from_join_model(j);
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->frame_count(), 150);
    EXPECT_EQ(m->time_for_index(99), 3.96);
    // The second video begins after 4 s of video and 6 s of sound, so consecutive frames 99 and
    // 100 lie 6.04 s apart.
    EXPECT_EQ(m->time_for_index(100), 10.0);
    EXPECT_EQ(m->key_indices(), (std::vector<std::int64_t>{0, 25, 50, 75, 100, 125}));
    // The midpoint between 3.96 and 10.0 is 6.98, so 6.9 stays on frame 99 and 7.0 moves to frame
    // 100.
    EXPECT_EQ(m->index_at_time(6.9), 99);  // in the audio-only stretch: nearer the last frame of A
    EXPECT_EQ(m->index_at_time(7.0), 100);
    EXPECT_EQ(m->index_at_time(10.02), 100);
    EXPECT_EQ(m->start_offset(), 0.0);
    EXPECT_EQ(m->time_base(), 1.0);
    // The join list numbers global frames the same way.
    EXPECT_EQ(j.global_frame_to_local(100), (std::pair<int, std::int64_t>{2, 0}));
    // Every frame sits at its exact global time rounded once (not at the file-local double plus
    // the offset, which is off by a rounding step for some frames).
    for (std::int64_t g = 0; g < m->frame_count(); ++g) {
        const auto [file, local] = j.global_frame_to_local(g);
        const auto entry = j.get_file(file);
        const auto& mc = *entry->media_container;
        // The sum stays a fraction until the final conversion, which is why the comparison below
        // can demand equality instead of a tolerance.
        const splicora::Fraction exact =
            mc.video_frame_times()[static_cast<std::size_t>(local)] - mc.start_time + entry->cumulative_offset;
        EXPECT_EQ(m->time_for_index(g), exact.to_double()) << g;
    }

    JoinModel audio_only;
    ASSERT_TRUE(audio_only.add_container(media::audio("1")));
    EXPECT_FALSE(VideoTimelineMapper::from_join_model(audio_only).has_value());
}

TEST(PlaybackMode, Values) {
    EXPECT_EQ(playback_mode_value(PlaybackMode::PLAY_ALL), "play_all");
    EXPECT_EQ(playback_mode_value(PlaybackMode::SKIP_CUTS), "skip_cuts");
    EXPECT_NE(PlaybackMode::PLAY_ALL, PlaybackMode::SKIP_CUTS);
}

}  // namespace
}  // namespace vlr::models
