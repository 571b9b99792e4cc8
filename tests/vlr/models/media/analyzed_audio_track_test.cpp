/*
 * Checks the record that ties an audio track to its analysis results. Whether it counts as loaded
 * follows from two things, the analysis audio being set and no error text being present, so the
 * tests change these in turn. The others check that the duration follows the current track, that
 * the track keeps its container alive, and that async tokens compare by identity.
 */
#include "vlr/models/media/analyzed_audio_track.h"

#include <gtest/gtest.h>

#include "support/fixtures.h"

namespace vlr::models {
namespace {

// Makes a 16 kHz sine clip with ffmpeg. PCM keeps the length exact: 1.5 seconds are 24000 samples,
// and 24000/16000 is the 3/2 expected below.
std::shared_ptr<splicora::MediaContainer> clip(const std::string& name, const std::string& seconds) {
    const auto path = test::ffmpeg_fixture(
        name, {"-f", "lavfi", "-i", "sine=sample_rate=16000:duration=" + seconds, "-c:a", "pcm_s16le"});
    return std::make_shared<splicora::MediaContainer>(path.string());
}

TEST(AnalyzedAudioTrack, NewRecordAndLoadedRule) {
    auto mc = clip("analyzed_1_5s.wav", "1.5");
    AnalyzedAudioTrack record(audio_track_ref(mc, 0));
    EXPECT_FALSE(record.is_loaded());
    EXPECT_EQ(record.shift(), 0.0);
    EXPECT_EQ(record.audio_16k(), nullptr);
    EXPECT_EQ(record.analysis_audio().max_tree, nullptr);
    EXPECT_FALSE(record.error_msg().has_value());
    EXPECT_EQ(record.timeline_state(), nullptr);
    EXPECT_EQ(record.async_token(), nullptr);

    const SampleBuffer samples = make_sample_buffer(std::vector<float>{0.1f, 0.2f});
    record.set_analysis_audio(samples,
                              std::make_shared<const MaxTree>(MaxTree::of_values(std::vector<float>{0.1f, 0.2f})));
    EXPECT_TRUE(record.is_loaded());
    record.set_error_msg(std::string("failed"));
    EXPECT_FALSE(record.is_loaded());
    record.set_error_msg(std::string());
    EXPECT_FALSE(record.is_loaded());  // an empty error text still counts
    record.set_error_msg(std::nullopt);
    // Both objects exist but hold nothing. Being loaded depends on the pointers being set, not on
    // the amount of audio.
    record.set_analysis_audio(std::make_shared<const AnalysisSamples>(), std::make_shared<const MaxTree>());
    EXPECT_TRUE(record.is_loaded());  // empty audio counts as present

    // A reader that took the buffer keeps it whole after the record's buffer is replaced.
    EXPECT_EQ(samples->size(), 2u);
}

TEST(AnalyzedAudioTrack, DurationIsTheContainersExactDurationAndFollowsTheTrack) {
    auto a = clip("analyzed_1_5s.wav", "1.5");
    auto b = clip("analyzed_0_25s.wav", "0.25");
    AnalyzedAudioTrack record(audio_track_ref(a, 0), {.shift = 0.0});
    EXPECT_EQ(record.duration(), splicora::Fraction(3, 2));
    record.set_track(audio_track_ref(b, 0));
    EXPECT_EQ(record.duration(), splicora::Fraction(1, 4));

    // The record keeps the container alive through its track.
    std::weak_ptr<splicora::MediaContainer> watch = b;
    // This drops the test's own reference, so from here on the record's track is what holds the
    // container, until set_track(nullptr) releases it.
    b.reset();
    EXPECT_FALSE(watch.expired());
    record.set_track(nullptr);
    EXPECT_TRUE(watch.expired());
}

TEST(AnalyzedAudioTrack, TokensAreComparedByIdentity) {
    // Two tokens made alike must still differ, so that a result can be matched to the one request
    // it belongs to.
    const AsyncToken t1 = make_async_token(), t2 = make_async_token();
    EXPECT_NE(t1, t2);
    auto mc = clip("analyzed_1_5s.wav", "1.5");
    AnalyzedAudioTrack record(audio_track_ref(mc, 0), {.async_token = t1});
    EXPECT_EQ(record.async_token(), t1);
    record.set_async_token(nullptr);
    EXPECT_EQ(record.async_token(), nullptr);
}

}  // namespace
}  // namespace vlr::models
