// Test helpers for indexes read in parts side by side: helpers that run each part on a thread of
// their own, a Matroska clip long enough to be split with a lowered part size, and the comparison of
// two indexes (every field and every kept packet).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "splicora/media_container.h"
#include "support/fixtures.h"

namespace vlr::test {

// Up to `count` parts of about as many-th of the file, each job on a thread of its own.
inline splicora::IndexHelpers parts_of(const std::filesystem::path& file, std::size_t count) {
    splicora::IndexHelpers helpers;
    helpers.part_bytes = static_cast<std::int64_t>(std::filesystem::file_size(file) / count + 1);
    helpers.max_parts = count;
    helpers.run_parts = [](std::size_t count, const std::function<void(std::size_t)>& job) {
        std::vector<std::thread> threads;
        for (std::size_t k = 0; k < count; ++k) threads.emplace_back([&job, k] { job(k); });
        for (std::thread& t : threads) t.join();
    };
    return helpers;
}

inline splicora::IndexHelpers eight_parts(const std::filesystem::path& file) { return parts_of(file, 8); }

// The output options of the clips below: H.264 with B-frames and open groups of 30 pictures, AAC,
// Matroska clusters of at most 900 ms, each named by its cues.
inline std::vector<std::string> parted_index_clip_options() {
    return {
        "-c:v",     "libx264", "-bf",  "3",   "-x264-params",        "keyint=30:min-keyint=30:scenecut=0:open-gop=1",
        "-pix_fmt", "yuv420p", "-c:a", "aac", "-cluster_time_limit", "900"};
}

// A 20 s Matroska clip (192x108 at 30 fps, a 48 kHz AAC tone of `tone` Hz) with those options: a part
// size of a quarter of the file splits its index into four parts or more. Clips of different tones
// can be joined.
inline std::filesystem::path parted_index_clip(const std::string& name, const std::string& tone = "300") {
    std::vector<std::string> args = {"-f", "lavfi", "-i", "testsrc2=size=192x108:rate=30:duration=20",
                                     "-f", "lavfi", "-i", "sine=frequency=" + tone + ":duration=20:sample_rate=48000"};
    const std::vector<std::string> options = parted_index_clip_options();
    args.insert(args.end(), options.begin(), options.end());
    return ffmpeg_fixture(name, args);
}

inline void expect_same_packets(const splicora::PacketStore& a, const splicora::PacketStore& b,
                                const std::string& what) {
    ASSERT_EQ(a.size(), b.size()) << what;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const splicora::PacketView x = a[i];
        const splicora::PacketView y = b[i];
        ASSERT_EQ(x->pts, y->pts) << what << " packet " << i;
        ASSERT_EQ(x->dts, y->dts) << what << " packet " << i;
        ASSERT_EQ(x->duration, y->duration) << what << " packet " << i;
        ASSERT_EQ(x->flags, y->flags) << what << " packet " << i;
        ASSERT_EQ(x->pos, y->pos) << what << " packet " << i;
        ASSERT_EQ(x->size, y->size) << what << " packet " << i;
        ASSERT_EQ(std::memcmp(x->data, y->data, static_cast<std::size_t>(x->size)), 0) << what << " packet " << i;
        ASSERT_EQ(x->side_data_elems, y->side_data_elems) << what << " packet " << i;
        for (int k = 0; k < x->side_data_elems; ++k) {
            ASSERT_EQ(x->side_data[k].type, y->side_data[k].type);
            ASSERT_EQ(x->side_data[k].size, y->side_data[k].size);
            ASSERT_EQ(std::memcmp(x->side_data[k].data, y->side_data[k].data, x->side_data[k].size), 0);
        }
    }
}

inline void expect_same_index(const splicora::MediaContainer& a, const splicora::MediaContainer& b) {
    EXPECT_EQ(a.video_frame_times_pts, b.video_frame_times_pts);
    EXPECT_EQ(a.video_frame_seconds, b.video_frame_seconds);
    EXPECT_EQ(a.video_gop_indices, b.video_gop_indices);
    EXPECT_EQ(a.video_keyframe_indices, b.video_keyframe_indices);
    EXPECT_EQ(a.gop_start_times_pts_s, b.gop_start_times_pts_s);
    EXPECT_EQ(a.gop_start_times_dts, b.gop_start_times_dts);
    EXPECT_EQ(a.gop_needs_priming, b.gop_needs_priming);
    EXPECT_EQ(a.median_frame_duration_pts, b.median_frame_duration_pts);
    EXPECT_EQ(a.max_dts_offset, b.max_dts_offset);
    EXPECT_EQ(a.gops, b.gops);
    EXPECT_EQ(a.duration, b.duration);
    EXPECT_EQ(a.start_time, b.start_time);
    for (std::size_t i = 0; i < a.video_frame_times_pts.size(); ++i) {
        const std::int64_t pts = a.video_frame_times_pts[i];
        ASSERT_EQ(a.nal_type_at_index(static_cast<long long>(i)), b.nal_type_at_index(static_cast<long long>(i))) << i;
        ASSERT_EQ(a.video_pts_to_dts(pts), b.video_pts_to_dts(pts)) << i;
        if (const auto dts = a.video_pts_to_dts(pts))
            ASSERT_EQ(a.video_dts_to_inferred_pts(*dts), b.video_dts_to_inferred_pts(*dts)) << i;
    }
    ASSERT_EQ(a.audio_tracks.size(), b.audio_tracks.size());
    for (std::size_t t = 0; t < a.audio_tracks.size(); ++t)
        expect_same_packets(a.audio_tracks[t].packets, b.audio_tracks[t].packets, "audio " + std::to_string(t));
    ASSERT_EQ(a.subtitle_tracks.size(), b.subtitle_tracks.size());
    for (std::size_t t = 0; t < a.subtitle_tracks.size(); ++t)
        expect_same_packets(a.subtitle_tracks[t], b.subtitle_tracks[t], "subtitles " + std::to_string(t));
}

// The index of each file as one read gives it, compared with the container a path made of it,
// which must have been read in more than one part.
inline void expect_parted_one_read_index(const splicora::MediaContainer& made) {
    SCOPED_TRACE(made.path);
    EXPECT_GT(made.index_parts(), 1u);
    const splicora::MediaContainer one(made.path);
    EXPECT_EQ(one.index_parts(), 1u);
    expect_same_index(one, made);
}

}  // namespace vlr::test
