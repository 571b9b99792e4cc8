#include "vlr/models/media/media_model.h"

#include "support/qt_support.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThreadPool>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <span>

#include "support/fixtures.h"
#include "vlr/media/audio_reader.h"
#include "vlr/media/audio_utils.h"
#include "vlr/models/analysis/analysis_model.h"

namespace vlr::models {
namespace {

// A 1000 Hz tone (amplitude 1/8, the same in every channel) of `seconds` at `rate`, mono or stereo.
std::shared_ptr<splicora::MediaContainer> tone(const std::string& name, double seconds, int rate, int channels,
                                               const std::string& codec) {
    std::string pan = channels == 1 ? "pan=mono|c0=c0" : "pan=stereo|c0=c0|c1=c0";
    const auto path = test::ffmpeg_fixture(
        name, {"-f", "lavfi", "-i",
               "sine=frequency=1000:sample_rate=" + std::to_string(rate) + ":duration=" + std::to_string(seconds),
               "-af", pan, "-c:a", codec});
    return std::make_shared<splicora::MediaContainer>(path.string());
}

double rms(const std::vector<float>& v, std::size_t from, std::size_t to) {
    double s = 0;
    for (std::size_t i = from; i < to; ++i) s += double(v[i]) * v[i];
    return std::sqrt(s / double(to - from));
}

bool wait_until(const std::function<bool()>& done) { return vlr::test::spin_until(done, 60000); }

TEST(LoadTrackAudio, LongStereoToneGivesTheProgressSequenceLengthLevelAndTree) {
    auto mc = tone("tone_125_5s_44k_stereo.flac", 125.5, 44100, 2, "flac");
    ASSERT_EQ(mc->duration, splicora::Fraction(251, 2));
    std::vector<double> reports;
    int polls = 0;
    const TrackAudioResult r = MediaModel::load_track_audio(
        audio_track_ref(mc, 0),
        [&] {
            ++polls;
            return false;
        },
        [&](double p) { reports.push_back(p); });
    ASSERT_TRUE(r.succeeded());
    EXPECT_EQ(r.track.get(), &mc->audio_tracks[0]);
    EXPECT_EQ(reports, (std::vector<double>{60 / 125.5, 120 / 125.5, 1.0}));
    EXPECT_EQ(polls, 3);

    const std::vector<float> audio = r.audio_16k->floats();
    ASSERT_EQ(audio.size(), 2008000u);  // 125.5 s at 16 kHz
    EXPECT_NEAR(rms(audio, 16000, audio.size() - 16000), 0.125 / std::sqrt(2.0), 1e-3);
    // Level across the chunk joins (60 s and 120 s) stays that of the tone.
    EXPECT_NEAR(rms(audio, 60 * 16000 - 800, 60 * 16000 + 800), 0.125 / std::sqrt(2.0), 5e-3);
    EXPECT_NEAR(rms(audio, 120 * 16000 - 800, 120 * 16000 + 800), 0.125 / std::sqrt(2.0), 5e-3);

    // The tree: 251000 leaves padded to 262144, the root holds the peak of the tone.
    const std::vector<float> tree = r.max_tree->to_array();
    ASSERT_EQ(tree.size(), 2u * 262144u);
    float peak = 0;
    for (float x : audio) peak = std::max(peak, std::fabs(x));
    EXPECT_EQ(tree[1], peak);
    EXPECT_NEAR(peak, 0.125, 2e-3);
    EXPECT_EQ(tree[262144 + 251000], 0.0f);
    EXPECT_NEAR(tree[262144 + 1000], 0.125, 2e-3);
}

// The analysis audio made by several threads is the one-thread result, sample for sample: for
// each codec's priming and pre-skip, chunk joins that fall inside packets (AAC frames of 1024 and
// MP3 frames of 1152 samples, FLAC blocks of 4608, Opus frames behind a pre-skip of 312), and
// Matroska's millisecond time stamps (where each chunk's frames are placed after the previous
// chunk's, not by their rounded stamps), and AAC noise bands (the 5.1 track), whose generator no
// flush resets.
TEST(LoadTrackAudio, ChunksMadeSideBySideGiveTheSequentialResult) {
    const std::string voice = "aevalsrc=0.3*sin(2*PI*(220+40*sin(2*PI*0.5*t))*t)*(0.6+0.4*sin(2*PI*3*t))";
    const struct {
        const char* name;
        std::vector<std::string> args;
    } cases[] = {
        {"chunked_aac_44k_stereo.m4a", {"-ac", "2", "-ar", "44100", "-c:a", "aac"}},
        {"chunked_aac_48k_stereo.mka", {"-ac", "2", "-ar", "48000", "-c:a", "aac"}},
        {"chunked_mp3_44k_stereo.mp3", {"-ac", "2", "-ar", "44100", "-c:a", "libmp3lame"}},
        {"chunked_opus_stereo.ogg", {"-ac", "2", "-ar", "48000", "-c:a", "libopus"}},
        {"chunked_opus_stereo.mka", {"-ac", "2", "-ar", "48000", "-c:a", "libopus"}},
        {"chunked_flac_44k_mono.flac", {"-ac", "1", "-ar", "44100", "-c:a", "flac"}},
        {"chunked_aac_48k_5_1.m4a",
         {"-af", "pan=5.1|c0=c0|c1=0.5*c0|c2=0.3*c0|c3=0.1*c0|c4=0.7*c0|c5=0.2*c0", "-ar", "48000", "-c:a", "aac"}},
    };
    QThreadPool helpers;
    helpers.setMaxThreadCount(6);
    QThreadPool few;
    few.setMaxThreadCount(2);
    for (const auto& c : cases) {
        std::vector<std::string> args = {"-f", "lavfi", "-i", voice + ":s=48000:d=150"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto path = test::ffmpeg_fixture(c.name, args);
        ASSERT_FALSE(path.empty()) << c.name;
        auto mc = std::make_shared<splicora::MediaContainer>(path.string());
        const auto track = audio_track_ref(mc, 0);
        const TrackAudioResult one = MediaModel::load_track_audio(track);
        ASSERT_TRUE(one.succeeded()) << c.name;
        ASSERT_GT(one.audio_16k->size(), 2u * 60 * 16000) << c.name;  // three chunks
        for (QThreadPool* pool : {&helpers, &few}) {
            std::vector<double> reports;
            const TrackAudioResult many = MediaModel::load_track_audio(
                track, nullptr, [&](double p) { reports.push_back(p); }, pool);
            ASSERT_TRUE(many.succeeded()) << c.name;
            ASSERT_EQ(many.audio_16k->size(), one.audio_16k->size()) << c.name;
            EXPECT_TRUE(*many.audio_16k == *one.audio_16k) << c.name;
            EXPECT_EQ(*many.max_tree, *one.max_tree) << c.name;
            ASSERT_FALSE(reports.empty());
            EXPECT_EQ(reports.back(), 1.0);
            EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
        }
    }
}

// Each chunk's final samples are told once, from whichever thread made them and in whatever order
// the chunks are finished: one report per chunk, at the chunk's place, holding the samples of the
// final result, together covering it without gaps or overlaps, and the result is the one-thread
// one. Side by side, the first chunk's report waits until a later chunk's has arrived, so that
// the reports come out of order.
TEST(LoadTrackAudio, EveryChunkIsToldAsItIsMadeInAnyOrder) {
    const auto path =
        test::ffmpeg_fixture("partial_aac_48k_stereo.mka",
                             {"-f", "lavfi", "-i", "aevalsrc=0.3*sin(2*PI*(220+40*sin(2*PI*0.5*t))*t):s=48000:d=150",
                              "-ac", "2", "-c:a", "aac"});
    ASSERT_FALSE(path.empty());
    auto mc = std::make_shared<splicora::MediaContainer>(path.string());
    const auto track = audio_track_ref(mc, 0);
    struct Report {
        std::size_t first;
        std::vector<float> samples;
    };
    QThreadPool many;
    many.setMaxThreadCount(6);
    QThreadPool two;
    two.setMaxThreadCount(2);
    std::optional<TrackAudioResult> sequential;
    for (QThreadPool* pool : {static_cast<QThreadPool*>(nullptr), &two, &many}) {
        SCOPED_TRACE(pool ? pool->maxThreadCount() : 1);
        std::mutex mutex;
        std::condition_variable arrived;
        std::vector<Report> reports;
        const TrackAudioResult r = MediaModel::load_track_audio(
            track, nullptr, nullptr, pool, [&](std::size_t first, std::span<const float> samples) {
                std::unique_lock<std::mutex> lock(mutex);
                // Only a guard against a hang: with a second thread the later chunk always comes.
                if (pool && first == 0)
                    arrived.wait_for(lock, std::chrono::seconds(60), [&] { return !reports.empty(); });
                reports.push_back({first, std::vector<float>(samples.begin(), samples.end())});
                arrived.notify_all();
            });
        ASSERT_TRUE(r.succeeded());
        const std::vector<float> audio = r.audio_16k->floats();
        ASSERT_GT(audio.size(), 2u * 60 * 16000);  // three chunks
        ASSERT_EQ(reports.size(), 3u);
        const auto by_place = [](const Report& a, const Report& b) { return a.first < b.first; };
        // One thread makes the chunks in order; side by side the first chunk was told after another.
        EXPECT_EQ(std::is_sorted(reports.begin(), reports.end(), by_place), pool == nullptr);
        std::sort(reports.begin(), reports.end(), by_place);
        std::size_t covered = 0;
        for (std::size_t k = 0; k < reports.size(); ++k) {
            EXPECT_EQ(reports[k].first, k * 60 * 16000);
            EXPECT_EQ(reports[k].first, covered);
            ASSERT_LE(reports[k].first + reports[k].samples.size(), audio.size());
            EXPECT_EQ(std::memcmp(reports[k].samples.data(), audio.data() + reports[k].first,
                                  reports[k].samples.size() * sizeof(float)),
                      0)
                << "chunk " << k;
            covered = reports[k].first + reports[k].samples.size();
        }
        EXPECT_EQ(covered, audio.size());
        if (!sequential) {
            sequential = r;
            continue;
        }
        EXPECT_TRUE(*r.audio_16k == *sequential->audio_16k);
        EXPECT_EQ(*r.max_tree, *sequential->max_tree);
    }
}

TEST(LoadTrackAudio, ChunksSideBySideStopWhenCancelledAndLeaveNothingRunning) {
    auto mc = tone("tone_125_5s_44k_stereo.flac", 125.5, 44100, 2, "flac");
    QThreadPool helpers;
    helpers.setMaxThreadCount(4);
    int polls = 0;
    const TrackAudioResult r = MediaModel::load_track_audio(
        audio_track_ref(mc, 0), [&] { return ++polls > 1; }, nullptr, &helpers);
    EXPECT_EQ(r.error, std::string(CANCELLED_MESSAGE));
    EXPECT_EQ(r.audio_16k, nullptr);
    EXPECT_TRUE(helpers.waitForDone(10000));
}

// A chunk whose work fails ends the load with that failure, with one thread or side by side, and
// leaves nothing running.
TEST(LoadTrackAudio, AFailedChunkEndsTheLoadWithItsFailure) {
    auto mc = tone("tone_125_5s_44k_stereo.flac", 125.5, 44100, 2, "flac");
    for (const int threads : {0, 4}) {
        SCOPED_TRACE(threads);
        QThreadPool helpers;
        helpers.setMaxThreadCount(std::max(threads, 1));
        // The chunk of 60 s to 120 s fails as its samples are told.
        const auto failing = [](std::size_t first, std::span<const float>) {
            if (first == 60 * 16000) throw std::runtime_error("chunk at " + std::to_string(first / 16000) + " s");
        };
        try {
            MediaModel::load_track_audio(audio_track_ref(mc, 0), nullptr, nullptr, threads ? &helpers : nullptr,
                                         failing);
            ADD_FAILURE() << "the load went on";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "chunk at 60 s");
        }
        EXPECT_TRUE(helpers.waitForDone(10000));
    }
}

TEST(LoadTrackAudio, BurstsLandWhereTheFfmpegToolPutsThem) {
    // Short 1 kHz bursts at known times, in every container and codec the program opens; the 16 kHz
    // analysis audio must have each burst start on the very sample where `ffmpeg -ac 1 -ar 16000`
    // has it, and hold nothing but silence after the end of the tool's audio.
    struct Case {
        std::string name;
        std::vector<std::string> codec;
        int rate;
        bool video = false;
    };
    const Case cases[] = {
        {"bursts_aac.m4a", {"-c:a", "aac"}, 44100},
        {"bursts_aac_video.mp4", {"-c:a", "aac"}, 48000, true},
        {"bursts.mp3", {"-c:a", "libmp3lame"}, 44100},
        {"bursts_opus.ogg", {"-c:a", "libopus"}, 48000},
        {"bursts_opus.mka", {"-c:a", "libopus"}, 48000},
        {"bursts_opus.webm", {"-c:a", "libopus"}, 48000},
        {"bursts.flac", {"-c:a", "flac"}, 44100},
        {"bursts_vorbis.ogg", {"-c:a", "libvorbis"}, 44100},
        {"bursts_vorbis.mka", {"-c:a", "libvorbis"}, 44100},
        // Matroska keeps the AAC priming (as the tool does); at 16 kHz it is a whole number of samples.
        {"bursts_aac.mkv", {"-c:a", "aac"}, 16000, true},
        {"bursts.wav", {"-c:a", "pcm_s16le"}, 22050},
    };
    const double burst_times[] = {0.5, 1.3, 2.1};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args;
        if (c.video) args = {"-f", "lavfi", "-i", "testsrc2=size=64x48:rate=25:duration=3"};
        args.insert(args.end(), {"-f", "lavfi", "-i",
                                 "aevalsrc=0.5*sin(2*PI*1000*t)*(between(t\\,0.5\\,0.52)+between(t\\,1.3\\,1.32)+"
                                 "between(t\\,2.1\\,2.12)):s=" +
                                     std::to_string(c.rate) + ":d=3",
                                 "-ac", "2"});
        if (c.video) args.insert(args.end(), {"-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"});
        args.insert(args.end(), c.codec.begin(), c.codec.end());
        const auto path = test::ffmpeg_fixture(c.name, args);
        ASSERT_FALSE(path.empty());
        auto container = std::make_shared<splicora::MediaContainer>(path.string());
        ASSERT_EQ(container->audio_tracks.size(), 1u);
        const TrackAudioResult r = MediaModel::load_track_audio(audio_track_ref(container, 0));
        ASSERT_FALSE(r.error.has_value()) << *r.error;
        const std::vector<float> ours = r.audio_16k->floats();

        const auto decoded =
            test::run_process({"ffmpeg", "-hide_banner", "-v", "error", "-nostdin", "-i", path.string(), "-map",
                               "0:a:0", "-ac", "1", "-ar", "16000", "-f", "f32le", "-"});
        ASSERT_EQ(decoded.exit_code, 0) << decoded.err;
        std::vector<float> tool(decoded.out.size() / sizeof(float));
        std::memcpy(tool.data(), decoded.out.data(), tool.size() * sizeof(float));

        auto onset = [](const std::vector<float>& v, double after) -> long {
            for (std::size_t i = static_cast<std::size_t>(after * 16000); i < v.size(); ++i)
                if (std::fabs(v[i]) > 0.1f) return static_cast<long>(i);
            return -1;
        };
        for (const double t : burst_times) EXPECT_EQ(onset(ours, t - 0.2), onset(tool, t - 0.2)) << "burst at " << t;
        // What lies beyond the end of the tool's audio (up to the container's duration) is silence.
        float beyond = 0.0f;
        for (std::size_t i = tool.size(); i < ours.size(); ++i) beyond = std::max(beyond, std::fabs(ours[i]));
        EXPECT_EQ(beyond, 0.0f);
        container->close();
    }
}

TEST(LoadTrackAudio, MatchesTheToolBitForBit) {
    // The tool's mono fold is sqrt(1/2) (left + right); with the fold given as the mean of left
    // and right (which this program uses) and the same resampler, every sample of the tool's
    // 16 kHz stream equals ours. Decoded float audio goes through no conversion on either side. An
    // AAC stream decodes a little past the container's end, which the tool's resampler still sees
    // and ours does not: there the last samples (within the filter's reach of the end) may differ.
    struct Case {
        std::string name;
        std::vector<std::string> codec;
        int rate;
        int channels;
        std::size_t tail;  // samples at the end exempt from the comparison
    };
    const Case cases[] = {
        {"bitexact_f32_stereo_44k.wav", {"-c:a", "pcm_f32le"}, 44100, 2, 0},
        {"bitexact_f32_mono_48k.wav", {"-c:a", "pcm_f32le"}, 48000, 1, 0},
        {"bitexact_aac_stereo_44k.m4a", {"-c:a", "aac", "-b:a", "128k"}, 44100, 2, 32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = {
            "-f",
            "lavfi",
            "-i",
            "sine=frequency=440:sample_rate=" + std::to_string(c.rate) + ":duration=5.3",
            "-f",
            "lavfi",
            "-i",
            "anoisesrc=color=pink:amplitude=0.05:seed=7:sample_rate=" + std::to_string(c.rate) + ":duration=5.3",
            "-filter_complex",
            "[0:a][1:a]amerge=inputs=2[a]",
            "-map",
            "[a]",
            "-ac",
            std::to_string(c.channels)};
        args.insert(args.end(), c.codec.begin(), c.codec.end());
        const auto path = test::ffmpeg_fixture(c.name, args);
        ASSERT_FALSE(path.empty());
        auto container = std::make_shared<splicora::MediaContainer>(path.string());
        const TrackAudioResult r = MediaModel::load_track_audio(audio_track_ref(container, 0));
        ASSERT_TRUE(r.succeeded());
        const std::vector<float> ours = r.audio_16k->floats();

        const std::string fold = c.channels == 1 ? "pan=mono|c0=c0" : "pan=mono|c0=0.5*c0+0.5*c1";
        const auto decoded = test::run_process({"ffmpeg", "-hide_banner", "-v", "error", "-nostdin", "-i",
                                                path.string(), "-af", fold, "-ar", "16000", "-f", "f32le", "-"});
        ASSERT_EQ(decoded.exit_code, 0) << decoded.err;
        std::vector<float> tool(decoded.out.size() / sizeof(float));
        std::memcpy(tool.data(), decoded.out.data(), tool.size() * sizeof(float));

        // The tool's samples as the analysis audio keeps them.
        AnalysisSamples::store_values(tool);
        ASSERT_EQ(ours.size(), 84800u);  // 5.3 s
        if (c.tail == 0) EXPECT_EQ(tool.size(), ours.size());
        ASSERT_GE(tool.size(), ours.size());
        std::size_t differing = 0, first = ours.size();
        for (std::size_t i = 0; i + c.tail < ours.size(); ++i)
            if (std::memcmp(&ours[i], &tool[i], sizeof(float)) != 0 && differing++ == 0) first = i;
        EXPECT_EQ(differing, 0u) << "first differing sample " << first;
        container->close();
    }
}

TEST(LoadTrackAudio, ChunksFollowTheDuration) {
    const struct {
        double seconds;
        std::vector<double> reports;
    } cases[] = {
        {120.0, {0.5, 1.0}},
        {30.0, {1.0}},
    };
    for (const auto& c : cases) {
        // A 16 kHz mono source: the chunks pass the resampling unchanged.
        auto mc = tone("tone_" + std::to_string(int(c.seconds)) + "s_16k.wav", c.seconds, 16000, 1, "pcm_s16le");
        std::vector<double> reports;
        const TrackAudioResult r =
            MediaModel::load_track_audio(audio_track_ref(mc, 0), nullptr, [&](double p) { reports.push_back(p); });
        ASSERT_TRUE(r.succeeded());
        EXPECT_EQ(reports, c.reports);
        media::AudioReader reader(mc->audio_tracks[0]);
        const media::SampleMatrix direct = reader.read(0.0, c.seconds);
        EXPECT_TRUE(*r.audio_16k == AnalysisSamples(direct.data));
    }
}

// The analysis audio of a joined recording stays on the file's clock, with the picture: each
// piece's tone starts within a millisecond of where the piece's picture puts it, so silence cuts
// never reach into a tone, however many joins come before it. The chunks made side by side agree.
TEST(LoadTrackAudio, AJoinedRecordingStaysOnTheFileClock) {
    const struct {
        const char* name;
        const char* piece;
        int pieces;
    } cases[] = {
        // MP4 pieces, whose edit lists take the priming off, joined into Matroska and into MP4.
        {"joined_40_mp4_pieces.mkv", "joined_piece.mp4", 40},
        {"joined_12_mp4_pieces.mp4", "joined_piece.mp4", 12},
        // Matroska pieces, which keep their priming as audio, joined into Matroska.
        {"joined_12_mkv_pieces.mkv", "joined_piece.mkv", 12},
        // One piece alone: the priming taken off by the edit list.
        {"joined_piece.mp4", "joined_piece.mp4", 1},
    };
    QThreadPool helpers;
    helpers.setMaxThreadCount(4);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = test::joined_recording(c.name, c.piece, c.pieces);
        ASSERT_FALSE(path.empty());
        auto mc = std::make_shared<splicora::MediaContainer>(path.string());
        ASSERT_EQ(mc->audio_tracks.size(), 1u);
        ASSERT_EQ(mc->video_frame_seconds.size(), static_cast<std::size_t>(300 * c.pieces));
        const auto track = audio_track_ref(mc, 0);
        const TrackAudioResult r = MediaModel::load_track_audio(track);
        ASSERT_TRUE(r.succeeded()) << *r.error;
        const std::vector<float> audio = r.audio_16k->floats();
        const TrackAudioResult side_by_side = MediaModel::load_track_audio(track, nullptr, nullptr, &helpers);
        ASSERT_TRUE(side_by_side.succeeded());
        EXPECT_TRUE(*side_by_side.audio_16k == *r.audio_16k);
        // Short reads one after the other, their ends anywhere near the joins, give the whole read.
        {
            const double duration = mc->duration.to_double();
            media::AudioReader whole_reader(mc->audio_tracks[0]), part_reader(mc->audio_tracks[0]);
            std::vector<float> whole, part, joined;
            whole_reader.read_mono_into(whole, 0.0, duration);
            for (double t = 0.0; t < duration; t += 0.7) {
                part_reader.read_mono_into(part, t, std::min(t + 0.7, duration));
                joined.insert(joined.end(), part.begin(), part.end());
            }
            EXPECT_TRUE(joined == whole);
        }

        // Each tone's first and last samples above half its level, against the piece's first picture;
        // the tones' places on the file's clock.
        std::vector<std::pair<double, double>> tones;
        double worst = 0.0;
        for (int k = 0; k < c.pieces; ++k) {
            const double piece_start = mc->video_frame_seconds[static_cast<std::size_t>(300 * k)];
            const auto from = static_cast<std::size_t>((piece_start + 3.0) * 16000);
            const auto to = std::min(audio.size(), static_cast<std::size_t>((piece_start + 7.0) * 16000));
            std::optional<std::size_t> first, last;
            for (std::size_t i = from; i < to; ++i)
                if (std::fabs(audio[i]) > 0.25f) {
                    if (!first) first = i;
                    last = i;
                }
            ASSERT_TRUE(first.has_value()) << "piece " << k;
            const double onset = static_cast<double>(*first) / 16000.0, end = static_cast<double>(*last) / 16000.0;
            EXPECT_NEAR(onset, piece_start + 4.0, 0.001) << "piece " << k;
            EXPECT_NEAR(end, piece_start + 6.0, 0.002) << "piece " << k;
            worst = std::max(worst, std::fabs(onset - piece_start - 4.0));
            tones.emplace_back(piece_start + 4.0, piece_start + 6.0);
        }
        RecordProperty(std::string(c.name) + "_worst_onset_error_ms", std::to_string(worst * 1000));

        AnalysisModel analysis;
        const TimeRanges cuts = analysis.detect_silent_segments(
            SilenceTrackInput{true, static_cast<std::int64_t>(audio.size()), *r.max_tree, mc->duration.to_double()});
        EXPECT_EQ(cuts.size(), static_cast<std::size_t>(c.pieces) + 1);
        for (const auto& [start, end] : cuts)
            for (const auto& [onset, tone_end] : tones)
                EXPECT_TRUE(end <= onset || start >= tone_end)
                    << "cut " << start << "-" << end << " reaches into the tone " << onset << "-" << tone_end;
        mc->close();
    }
}

TEST(LoadTrackAudio, RefusalCancellationAndEmptyTracks) {
    // A 7.1 track is refused at once: no reading, no progress, the check is not asked.
    const auto path71 =
        test::ffmpeg_fixture("tone_71.wav", {"-f", "lavfi", "-i", "sine=frequency=1000:duration=1", "-af",
                                             "aformat=channel_layouts=7.1", "-c:a", "pcm_s16le"});
    auto mc71 = std::make_shared<splicora::MediaContainer>(path71.string());
    int polls = 0, reports = 0;
    TrackAudioResult refused = MediaModel::load_track_audio(
        audio_track_ref(mc71, 0),
        [&] {
            ++polls;
            return false;
        },
        [&](double) { ++reports; });
    EXPECT_EQ(refused.error, std::optional<std::string>("Unsupported audio track. Functionality is limited."));
    EXPECT_EQ(refused.audio_16k, nullptr);
    EXPECT_EQ(polls + reports, 0);

    auto mc = tone("tone_30s_16k.wav", 30.0, 16000, 1, "pcm_s16le");
    TrackAudioResult cancelled = MediaModel::load_track_audio(
        audio_track_ref(mc, 0), [] { return true; }, [&](double) { ++reports; });
    EXPECT_EQ(cancelled.error, std::optional<std::string>("cancelled"));
    EXPECT_EQ(reports, 0);

    // Duration 0: nothing to join is an error.
    const auto empty = test::ffmpeg_fixture("tone_empty.wav",
                                            {"-f", "lavfi", "-i", "sine=duration=1", "-t", "0", "-c:a", "pcm_s16le"});
    auto mc0 = std::make_shared<splicora::MediaContainer>(empty.string());
    ASSERT_EQ(mc0->duration, splicora::Fraction(0));
    EXPECT_THROW(MediaModel::load_track_audio(audio_track_ref(mc0, 0)), std::runtime_error);
}

class MediaModelTest : public ::testing::Test {
protected:
    TaskManager tasks;
};

TEST_F(MediaModelTest, ContainerTracksAndRequestsWithoutManager) {
    MediaModel model;
    std::vector<std::shared_ptr<splicora::MediaContainer>> changes;
    QObject::connect(&model, &MediaModel::media_changed, [&](const auto& c) { changes.push_back(c); });
    auto mc = tone("tone_2s_16k_stereo.wav", 2.0, 16000, 2, "pcm_s16le");
    EXPECT_TRUE(model.audio_tracks().empty());
    EXPECT_EQ(model.request_track_audio(0), nullptr);  // no container, no manager
    model.set_media_container(mc);
    model.set_media_container(mc);
    EXPECT_EQ(changes.size(), 1u);
    ASSERT_EQ(model.audio_tracks().size(), 1u);
    EXPECT_EQ(model.get_track(0).get(), &mc->audio_tracks[0]);
    EXPECT_EQ(model.get_track(1), nullptr);
    EXPECT_EQ(model.request_track_audio(0), nullptr);  // no task manager: the caller loads directly
    model.clear_media();
    model.clear_media();
    EXPECT_EQ(changes, (std::vector<std::shared_ptr<splicora::MediaContainer>>{mc, nullptr}));
    EXPECT_EQ(model.get_track(0), nullptr);
    EXPECT_TRUE(model.audio_tracks().empty());
}

TEST_F(MediaModelTest, ASecondRequestForTheSameTrackCancelsTheFirst) {
    MediaModel model(&tasks);
    auto mc = tone("tone_125_5s_44k_stereo.flac", 125.5, 44100, 2, "flac");
    model.set_media_container(mc);
    std::vector<std::pair<int, std::size_t>> processed;
    std::vector<std::pair<int, double>> progress;
    std::vector<QString> failed;
    QObject::connect(&model, &MediaModel::track_audio_processed, [&](int i, const TrackAudioResult& r) {
        processed.emplace_back(i, r.audio_16k ? r.audio_16k->size() : 0);
    });
    QObject::connect(&model, &MediaModel::track_audio_progress, [&](int i, double p) { progress.emplace_back(i, p); });
    QObject::connect(&model, &MediaModel::track_audio_failed, [&](int, const QString& e) { failed.push_back(e); });

    auto first = model.request_track_audio(0);
    auto second = model.request_track_audio(0);
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->is_cancelled());
    EXPECT_FALSE(second->is_cancelled());
    ASSERT_EQ(model.pending().size(), 1u);
    EXPECT_EQ(model.pending()[0].second, second);
    // A request for an index without a track changes nothing.
    EXPECT_EQ(model.request_track_audio(5), nullptr);
    EXPECT_EQ(model.pending().size(), 1u);

    ASSERT_TRUE(wait_until([&] { return !processed.empty(); }));
    tasks.wait_for_all();
    QCoreApplication::processEvents();
    EXPECT_EQ(processed, (std::vector<std::pair<int, std::size_t>>{{0, 2008000u}}));
    EXPECT_TRUE(failed.empty());
    EXPECT_TRUE(model.pending().empty());
    // The last report of the surviving request is 1.0; every report is for index 0.
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), std::make_pair(0, 1.0));
}

TEST_F(MediaModelTest, ACallerCheckIsPolledAndItsCancellationIsDelivered) {
    MediaModel model(&tasks);
    auto mc = tone("tone_30s_16k.wav", 30.0, 16000, 1, "pcm_s16le");
    model.set_media_container(mc);
    std::vector<std::string> errors_in_results;
    QObject::connect(&model, &MediaModel::track_audio_processed,
                     [&](int, const TrackAudioResult& r) { errors_in_results.push_back(r.error.value_or("ok")); });
    model.request_track_audio(0, TaskPriority::HIGH, [] { return true; });
    ASSERT_TRUE(wait_until([&] { return !errors_in_results.empty(); }));
    EXPECT_EQ(errors_in_results, std::vector<std::string>{"cancelled"});
}

TEST_F(MediaModelTest, AFailedPreparationArrivesAsFailureAndChangingTheContainerCancels) {
    MediaModel model(&tasks);
    const auto empty = test::ffmpeg_fixture("tone_empty.wav",
                                            {"-f", "lavfi", "-i", "sine=duration=1", "-t", "0", "-c:a", "pcm_s16le"});
    model.set_media_container(std::make_shared<splicora::MediaContainer>(empty.string()));
    std::vector<std::pair<int, QString>> failed;
    QObject::connect(&model, &MediaModel::track_audio_failed,
                     [&](int i, const QString& e) { failed.emplace_back(i, e); });
    model.request_track_audio(0);
    ASSERT_TRUE(wait_until([&] { return !failed.empty(); }));
    EXPECT_EQ(failed, (std::vector<std::pair<int, QString>>{{0, "need at least one array to concatenate"}}));

    auto mc = tone("tone_30s_16k.wav", 30.0, 16000, 1, "pcm_s16le");
    model.set_media_container(mc);
    auto handle = model.request_track_audio(0);
    model.clear_media();
    EXPECT_TRUE(handle->is_cancelled());
    EXPECT_TRUE(model.pending().empty());
    tasks.wait_for_all();
}

}  // namespace
}  // namespace vlr::models
