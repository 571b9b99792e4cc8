/*
 * Drives the audio preview engine and its parts (time stretcher, track ring, mixer) against a null
 * PortAudio device that plays nothing by itself. The test acts as the device: drain() reads the
 * ring of the stream opened last and can advance a fake clock by exactly the length it read, so
 * device time and audio consumed stay in step. Sine tones of 440 and 660 Hz mark the sources, and
 * the strongest FFT bin of the drained sound tells which file or track was heard. The engine's
 * producer runs on its own thread, so waits are bounded by wall-clock deadlines and an engine that
 * uses a test's local objects is destroyed before them.
 */
#include "vlr/models/playback/audio_preview_engine.h"

#include <fftw3.h>
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "null_output.h"
#include "playback_fakes.h"
#include "splicora/splicora.h"
#include "support/log_capture.h"
#include "vlr/media/fftw_planner.h"
#include "vlr/models/cuts/join_model.h"
#include "vlr/models/media/audio_tracks_model.h"
#include "vlr/models/playback/playback_model.h"
#include "vlr/models/project/project_model.h"

namespace vlr::models {
namespace {

using playback_test::FakeClock;
using playback_test::null_device;

constexpr int RATE = 48000;
const char* const ENGINE_LOGGER = "vlr.models.audio_preview_engine";

std::shared_ptr<splicora::MediaContainer> open_container(const std::string& path) {
    return std::make_shared<splicora::MediaContainer>(path);
}

// Two 48 kHz stereo PCM tracks in one file (indices 0 and 1).
std::string two_track_clip() {
    // The -map order fixes the track indices: 440 Hz becomes track 0 and 660 Hz track 1, which the
    // mix test relies on.
    return vlr::test::ffmpeg_fixture("playback_two_tracks.mkv",
                                     {"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000:duration=1", "-f",
                                      "lavfi", "-i", "sine=frequency=660:sample_rate=48000:duration=1", "-map", "0",
                                      "-map", "1", "-ac", "2", "-c:a", "pcm_s16le"})
        .string();
}

// Plays the device: drains the ring until `frames` frames came out or `seconds` of wall time pass,
// moving the clock by the length of what it played when one is given.
std::vector<float> drain(std::size_t frames, double seconds, FakeClock* clock = nullptr) {
    std::vector<float> out;
    // Room for 480 stereo frames, 10 ms at 48 kHz. The last read is not cut to the frames still
    // wanted, so after partial reads the result can run past `frames` by up to 479.
    std::vector<float> chunk(480 * 2);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (out.size() < frames * 2 && std::chrono::steady_clock::now() < deadline) {
        audio::NativeRingBuffer* ring = null_device().ring.load();
        // The ring is null while no stream is open. That case and an empty ring are handled alike:
        // sleep briefly and retry, without moving the clock, so waiting for the producer never
        // counts as played time.
        const std::size_t got = ring ? ring->read(chunk.data(), 480) : 0;
        if (got == 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            continue;
        }
        out.insert(out.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(got * 2));
        if (clock) clock->advance(static_cast<double>(got) / RATE);
    }
    return out;
}

// The frequency of the strongest bin of a 16384-point spectrum of one channel of interleaved
// stereo, read from the middle of the signal, and the width of one bin.
std::pair<double, double> dominant_frequency(const std::vector<float>& interleaved, std::size_t channel_count = 2) {
    constexpr std::size_t N = 16384;
    const std::size_t frames = interleaved.size() / channel_count;
    // Centres the window, e.g. 24000 frames start at (24000 - 16384) / 2 = 3808, away from the
    // edges of the sound. A shorter signal starts at 0 and is padded with zeros below.
    const std::size_t start = frames > N ? (frames - N) / 2 : 0;
    double* in = fftw_alloc_real(N);
    fftw_complex* out = fftw_alloc_complex(N / 2 + 1);
    fftw_plan plan;
    {
        // FFTW's planner, which both creates and destroys plans, is not thread-safe, and the
        // engine's producer may be running meanwhile. fftw_execute needs no lock, so the mutex is
        // held only around those two calls.
        std::lock_guard lock(media::fftw_planner_mutex());
        plan = fftw_plan_dft_r2c_1d(N, in, out, FFTW_ESTIMATE);
    }
    for (std::size_t i = 0; i < N; ++i) in[i] = start + i < frames ? interleaved[(start + i) * channel_count] : 0.0;
    fftw_execute(plan);
    double best = 0.0;
    std::size_t best_bin = 0;
    // Bin 0 is left out so that a constant offset can't win. If the input is all zeros no bin
    // beats 0.0 and the reported frequency is 0.
    for (std::size_t k = 1; k <= N / 2; ++k) {
        const double mag = out[k][0] * out[k][0] + out[k][1] * out[k][1];
        if (mag > best) {
            best = mag;
            best_bin = k;
        }
    }
    {
        std::lock_guard lock(media::fftw_planner_mutex());
        fftw_destroy_plan(plan);
    }
    fftw_free(in);
    fftw_free(out);
    // 48000 / 16384 is about 2.93 Hz. A 440 Hz tone falls in bin 150 and reads as 439.45, a 660 Hz
    // one in bin 225 and reads as 659.18, so callers compare with a tolerance of one bin.
    const double bin_width = static_cast<double>(RATE) / N;
    return {static_cast<double>(best_bin) * bin_width, bin_width};
}

class AudioPreviewEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        playback_test::reset_null_device();
        // The last option is a callback that reads `wall` at each call, so a test moves that time
        // just by assigning the member.
        engine = std::make_unique<AudioPreviewEngine>(
            nullptr, AudioPreviewOptions{&playback_test::null_portaudio(), clock.clock(), [this] { return wall; }});
    }

    // The engine and the playback follow the project's joined files.
    void follow(ProjectModel& project, PlaybackModel& playback) {
        // Both sides get the join model before the container is set, so the file layout is already
        // known when the media arrives.
        playback.set_join_model(project.join_model());
        engine->set_join_model(project.join_model());
        engine->set_project_model(&project);
        engine->set_playback_model(&playback);
        playback.set_media_container(project.media_container());
    }

    // What the device plays in `tenths` tenths of a second, the playback ticking with the clock.
    std::vector<float> play_tenths(PlaybackModel& playback, int tenths) {
        std::vector<float> played;
        for (int tenth = 0; tenth < tenths; ++tenth) {
            // 4800 frames move the clock by 0.1 s before each tick, so the playback model sees
            // time pass at the pace of the audio consumed.
            const std::vector<float> part = drain(RATE / 10, 5.0, &clock);
            played.insert(played.end(), part.begin(), part.end());
            playback.tick_playback();
        }
        return played;
    }

    // Declared before the engine, so destroyed after it: the engine holds callbacks that read
    // `clock` and `wall`, and they must stay valid until it is gone.
    FakeClock clock;
    double wall = 1000.0;
    std::unique_ptr<AudioPreviewEngine> engine;
};

TEST_F(AudioPreviewEngineTest, FreshEngineOpensNothingUntilMediaArrives) {
    engine->set_enabled(true);
    engine->seek(12.5);
    engine->on_play_state_changed(true);
    EXPECT_FALSE(engine->has_output());
    EXPECT_EQ(null_device().opened.load(), 0);

    engine->set_master_volume(1.7);
    EXPECT_DOUBLE_EQ(engine->master_volume(), 1.0);
    engine->set_master_volume(-0.5);
    EXPECT_DOUBLE_EQ(engine->master_volume(), 0.0);

    const auto container = open_container(two_track_clip());
    engine->on_media_changed(container);
    ASSERT_TRUE(engine->has_output());
    EXPECT_EQ(null_device().started.load(), 0);  // opened stopped, started by the next "playing"
    ASSERT_EQ(engine->track_readers().size(), 2u);
    for (const auto& reader : engine->track_readers()) {
        // At 48 kHz the ring holds 2 s (96000 frames) and the watermark stands at 0.7 s (33600
        // frames).
        EXPECT_EQ(reader->capacity_frames, 96000u);
        EXPECT_EQ(reader->watermark_frames, 33600u);
    }
    engine->on_play_state_changed(true);
    // A repeated "playing" must not start the stream a second time, hence the count of 1 below.
    engine->on_play_state_changed(true);
    EXPECT_EQ(null_device().started.load(), 1);
    engine->on_media_changed(nullptr);
    EXPECT_FALSE(engine->has_output());
    EXPECT_TRUE(engine->track_readers().empty());
}

TEST_F(AudioPreviewEngineTest, MediaWithoutAudioGetsAStreamButNoProducerAfterASeek) {
    engine->on_media_changed(open_container(playback_test::video_clip("2")));
    EXPECT_TRUE(engine->has_output());
    EXPECT_TRUE(engine->track_readers().empty());
    engine->seek(0.5);
    EXPECT_FALSE(engine->is_producer_running());
}

TEST_F(AudioPreviewEngineTest, SeeksSwitchJoinedFilesAndAMediaChangeStartsAtTheFirst) {
    vlr::test::LogCapture log;
    ProjectModel project;
    ASSERT_TRUE(project.open_media(playback_test::audio_clip("2", 440)));
    ASSERT_TRUE(project.add_media(playback_test::audio_clip("4", 660)));
    engine->set_join_model(project.join_model());
    engine->set_project_model(&project);
    struct Case {
        double seek;
        int file;
        double offset;
    };
    // The files cover 0 to 2 s and 2 to 6 s of the joined timeline. A time exactly on the join,
    // 2.0, belongs to the later file, 1.0 goes back to the first, and 100.0, past the end, stays
    // on the last. The reader's offset is the start of its file, not the time sought.
    for (const Case& c : {Case{2.5, 1, 2.0}, Case{2.0, 1, 2.0}, Case{1.0, 0, 0.0}, Case{100.0, 1, 2.0}}) {
        engine->seek(c.seek);
        EXPECT_EQ(engine->current_file_index(), c.file) << c.seek;
        ASSERT_EQ(engine->track_readers().size(), 1u);
        EXPECT_EQ(engine->track_readers()[0]->global_offset, c.offset);
        EXPECT_TRUE(engine->is_producer_running());
    }
    EXPECT_TRUE(log.has_message(ENGINE_LOGGER, "File boundary crossing: file 0 -> 1 at global_time=2.500"));
    // The last case left the engine on file 1, so index 0 below shows that a media change really
    // goes back to the first file.
    engine->on_media_changed(project.media_container());
    EXPECT_EQ(engine->current_file_index(), 0);
    EXPECT_EQ(engine->track_readers()[0]->global_offset, 0.0);
    engine->seek(2.5);
    EXPECT_EQ(engine->current_file_index(), 1);
    // The fixture's engine would outlive the local project, whose join model it was given, so it
    // is destroyed here.
    engine.reset();
}

TEST_F(AudioPreviewEngineTest, TrackMixFollowsTheTracksModel) {
    AudioTracksModel tracks;
    tracks.add_track(0);
    tracks.add_track(1);
    tracks.set_track_muted(1, true);
    engine->set_audio_tracks_model(&tracks);
    engine->on_media_changed(open_container(two_track_clip()));  // 440 Hz on track 0, 660 Hz on track 1
    struct Case {
        bool mute_first;
        double heard;
    };
    for (const Case& c : {Case{false, 440.0}, Case{true, 660.0}}) {
        tracks.set_track_muted(0, c.mute_first);
        tracks.set_track_muted(1, !c.mute_first);
        // Restarts the sound once this round's mutes are set, so both rounds measure the same
        // stretch of source. The two tones lie about 75 bins apart, so a tolerance of one bin
        // can't confuse them.
        engine->seek(0.0);
        const auto [frequency, bin] = dominant_frequency(drain(RATE / 2, 10.0));
        EXPECT_LE(std::abs(frequency - c.heard), bin) << c.heard;
    }
    engine->set_muted(true);
    engine->seek(0.0);
    const std::vector<float> silent = drain(RATE / 2, 10.0);
    // Muting must not stop the flow: the device still gets all its frames, filled with zeros. The
    // size counts samples, and 24000 stereo frames make 48000, which equals RATE.
    ASSERT_EQ(silent.size(), std::size_t(RATE));
    EXPECT_TRUE(std::all_of(silent.begin(), silent.end(), [](float v) { return v == 0.0f; }));
    engine.reset();
}

// Another file put in the place of the open one: the sound kept from the old file stops (the producer
// finds it while playing, a seek finds it at once), each finding is told once, and the file opened
// again plays the new sound.
TEST_F(AudioPreviewEngineTest, AFileReplacedSinceItWasOpenedIsNoLongerPlayed) {
    const std::filesystem::path path = vlr::test::copy_file_to(playback_test::audio_clip("4", 440),
                                                               vlr::test::scratch_dir("audio_replaced") / "a.wav");
    // The connection below names no receiver object, so the lambda runs on whichever thread emits
    // the signal, the producer's included. The list is therefore guarded by a mutex.
    std::mutex told_lock;
    std::vector<QString> told;
    QObject::connect(engine.get(), &AudioPreviewEngine::source_changed, [&](const QString& changed) {
        std::lock_guard lock(told_lock);
        told.push_back(changed);
    });
    const auto told_count = [&] {
        std::lock_guard lock(told_lock);
        return told.size();
    };
    // Returns the condition's final value rather than asserting, so a caller fails at its own line
    // if the 60 s run out.
    const auto wait_until = [](const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return done();
    };
    const auto heard = [](const std::vector<float>& played) {
        const auto [frequency, bin] = dominant_frequency(played);
        return std::round(frequency / bin) * bin;
    };

    engine->on_media_changed(open_container(path.string()));
    engine->seek(0.0);
    const std::vector<float> before = drain(RATE / 2, 10.0);
    ASSERT_EQ(before.size(), std::size_t(RATE));
    EXPECT_NEAR(heard(before), 440.0, 3.0);

    // Replaced while it plays: the producer stops and drops what it had queued.
    vlr::test::copy_file_to(playback_test::audio_clip("3", 660), path);
    ASSERT_TRUE(wait_until([&] { return told_count() == 1; }));
    // Waited for separately, because the signal alone does not prove that the producer has
    // stopped. The ring is checked only after that, when nothing can write to it any more.
    ASSERT_TRUE(wait_until([&] { return !engine->is_producer_running(); }));
    EXPECT_TRUE(engine->source_replaced());
    EXPECT_EQ(null_device().ring.load()->available(), 0u);
    EXPECT_EQ(told.at(0), QString::fromStdString(path.string()));
    // A seek doesn't bring a replaced file back: no reader or producer is created and no second
    // signal is sent. Only on_media_changed clears the state.
    engine->seek(1.0);
    EXPECT_FALSE(engine->is_producer_running());
    EXPECT_TRUE(engine->track_readers().empty());
    EXPECT_EQ(told_count(), 1u) << "told once";

    // Opened again, the new file's sound plays; replaced again, a seek finds it before anything of
    // it is played (whether the producer or the seek looked first).
    engine->on_media_changed(open_container(path.string()));
    EXPECT_FALSE(engine->source_replaced());
    engine->seek(0.0);
    const std::vector<float> reopened = drain(RATE / 2, 10.0);
    ASSERT_EQ(reopened.size(), std::size_t(RATE));
    EXPECT_NEAR(heard(reopened), 660.0, 3.0);
    vlr::test::copy_file_to(playback_test::audio_clip("4", 440), path);
    engine->seek(0.5);
    // Two in total, one for each replacement. The producer and the seek can both discover the
    // second one, but only one of them may report it.
    EXPECT_EQ(told_count(), 2u);
    EXPECT_TRUE(engine->track_readers().empty());
    EXPECT_FALSE(engine->is_producer_running());
    EXPECT_EQ(null_device().ring.load()->available(), 0u);
    engine.reset();
}

TEST_F(AudioPreviewEngineTest, DecodeWarningsAreLimitedToOnePerFiveSeconds) {
    std::vector<std::string> emitted;
    QObject::connect(engine.get(), &AudioPreviewEngine::decode_warning,
                     [&](const QString& m) { emitted.push_back(m.toStdString()); });
    // The five seconds run from the last warning emitted, not from the last attempt. "b" comes 1 s
    // after "a" and is dropped, "c" 5.5 s after it and passes, "d" 4.5 s after "c" is dropped. "e"
    // comes exactly 5.0 s after "c" and passes, so the limit itself counts as elapsed, and the
    // dropped "d" did not restart the wait.
    for (const auto& [at, text] : std::vector<std::pair<double, std::string>>{
             {1000.0, "a"}, {1001.0, "b"}, {1005.5, "c"}, {1010.0, "d"}, {1010.5, "e"}}) {
        wall = at;
        engine->emit_decode_warning(text);
    }
    EXPECT_EQ(emitted, (std::vector<std::string>{"a", "c", "e"}));
}

TEST_F(AudioPreviewEngineTest, WrittenFramesMatchTheStretchedLengthWithoutGaps) {
    const std::string tone = playback_test::audio_clip("10");
    const std::size_t source_frames = 480000;
    for (double speed : {1.0, 0.25, 2.0}) {
        playback_test::reset_null_device();
        // The new engine is built before the assignment destroys the old one, and closing a stream
        // clears the null device's ring. That does no harm here, because the new engine opens its
        // own stream only when the media arrives below.
        engine = std::make_unique<AudioPreviewEngine>(
            nullptr, AudioPreviewOptions{&playback_test::null_portaudio(), clock.clock(), [this] { return wall; }});
        engine->on_media_changed(open_container(tone));
        engine->on_playback_speed_changed(speed, 0.0);
        // The 480000 source frames become 1920000 at speed 0.25 and 240000 at speed 2.0.
        const auto expected = static_cast<std::size_t>(std::nearbyint(source_frames / speed));
        const std::vector<float> out = drain(expected, 60.0);
        // Whatever the producer still writes is in the ring once it has rested twice from here
        // with nothing to write.
        const std::uint64_t rested = engine->idle_rounds();
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (engine->idle_rounds() < rested + 2 && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_GE(engine->idle_rounds(), rested + 2) << "the producer never rested, speed " << speed;
        // Frames still in the ring are counted as well, so the sum catches a producer that writes
        // too much as well as one that stops short.
        EXPECT_EQ(out.size() / 2 + null_device().ring.load()->available(), expected) << speed;
        // No silent stretch anywhere: every 10 ms holds the tone.
        for (std::size_t w = 0; w + 480 <= out.size() / 2; w += 480) {
            double energy = 0.0;
            // The level is the RMS of the left channel over 480 frames. A gap filled with zeros
            // would bring it to 0, which the frame count alone would not reveal.
            for (std::size_t i = w; i < w + 480; ++i) energy += out[i * 2] * out[i * 2];
            ASSERT_GT(std::sqrt(energy / 480), 0.03) << "speed " << speed << " at frame " << w;
        }
        if (speed != 1.0) {
            const auto [frequency, bin] = dominant_frequency(out);
            // Plain resampling would shift the tone to 110 Hz at speed 0.25 and 880 Hz at 2.0, so
            // finding 440 Hz shows that only the length changed.
            EXPECT_LE(std::abs(frequency - 440.0), bin) << speed;
        }
    }
}

TEST(AudioPreviewEnvironmentTest, DisablingValuesAndHeadlessPlatforms) {
    // A null value removes the variable. The same helper sets up each case and puts the
    // environment back at the end.
    const auto restore = [](const char* name, const char* value) {
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    };
    // Copied into strings because the pointer getenv returns may become invalid once setenv or
    // unsetenv changes the environment.
    const std::string saved_disable = std::getenv("VLR_AUDIO_DISABLE") ? std::getenv("VLR_AUDIO_DISABLE") : "";
    const std::string saved_platform = std::getenv("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "";
    struct Case {
        const char* disable;
        const char* platform;
        bool disabled;
    };
    // Either variable can disable audio: the first four cases do it by value, upper case included,
    // whatever the platform, and three platform names do it with VLR_AUDIO_DISABLE unset. "0" and
    // "off" leave audio enabled.
    for (const Case& c :
         {Case{"1", "xcb", true}, Case{"TRUE", "xcb", true}, Case{"yes", nullptr, true}, Case{"on", "wayland", true},
          Case{"0", "xcb", false}, Case{"off", nullptr, false}, Case{nullptr, "offscreen", true},
          Case{nullptr, "minimal", true}, Case{nullptr, "headless", true}, Case{nullptr, "xcb", false}}) {
        restore("VLR_AUDIO_DISABLE", c.disable);
        restore("QT_QPA_PLATFORM", c.platform);
        EXPECT_EQ(audio_disabled_by_environment(), c.disabled)
            << (c.disable ? c.disable : "-") << " " << (c.platform ? c.platform : "-");
    }
    restore("VLR_AUDIO_DISABLE", saved_disable.empty() ? nullptr : saved_disable.c_str());
    restore("QT_QPA_PLATFORM", saved_platform.empty() ? nullptr : saved_platform.c_str());
}

TEST(TimeStretchTest, KeepsThePitchAndGivesTheRoundedLength) {
    std::vector<float> tone(33600);
    for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = 0.5f * std::sin(2.0 * M_PI * 440.0 * i / RATE);
    // One stretcher serves all the speeds, so anything a call leaves behind in it must not affect
    // the next.
    TimeStretcher stretcher;
    struct Case {
        double speed;
        std::size_t length;
    };
    // The length is 33600 / speed rounded to the nearest frame: at 1.01 that is 33267.3, giving
    // 33267. Even the shortest result, 16800, fills the 16384-point spectrum without padding.
    for (const Case& c : {Case{0.5, 67200}, Case{2.0, 16800}, Case{1.01, 33267}, Case{0.25, 134400}}) {
        std::vector<float> out;
        stretcher.stretch_channel(tone.data(), tone.size(), c.speed, out);
        ASSERT_EQ(out.size(), c.length) << c.speed;
        const auto [frequency, bin] = dominant_frequency(out, 1);
        EXPECT_LE(std::abs(frequency - 440.0), bin) << c.speed;
        // The level is kept too (the Hann overlap-add is normalised).
        double energy = 0.0;
        // Only the middle half is measured, which keeps the fade at both ends out of the level. A
        // sine of amplitude 0.5 has an RMS of 0.5 / sqrt(2), about 0.354.
        for (std::size_t i = out.size() / 4; i < 3 * out.size() / 4; ++i) energy += out[i] * out[i];
        EXPECT_NEAR(std::sqrt(energy / (out.size() / 2)), 0.5 / std::sqrt(2.0), 0.05) << c.speed;
    }
    EXPECT_EQ(stretched_length(0, 2.0), 0u);
    EXPECT_THROW(stretched_length(10, 0.0), std::invalid_argument);
}

TEST(TrackReaderTest, RingKeepsOrderAcrossTheEndAndDropsWhatDoesNotFit) {
    const auto container = open_container(playback_test::audio_clip("1"));
    // 100 Hz for 0.1 s gives a ring of just 10 frames, small enough to wrap within a few calls.
    TrackReader reader(container->audio_tracks.at(0), 100, 2, TrackReader::Options{.capacity_seconds = 0.1});
    ASSERT_EQ(reader.capacity_frames, 10u);
    std::vector<float> frames;
    // Frame i holds (i, -i), so swapped channels show up as well as lost or reordered frames.
    for (int i = 0; i < 14; ++i) frames.insert(frames.end(), {float(i), float(-i)});
    EXPECT_EQ(reader.write(frames.data(), 6), 6u);
    std::vector<float> out;
    EXPECT_EQ(reader.read(4, out), 4u);
    // Frames 4 and 5 are still queued, so these 8 fill the ring exactly. The pointer moves by 12
    // floats because a frame is two samples.
    EXPECT_EQ(reader.write(frames.data() + 12, 8), 8u);  // wraps: frames 6..13
    EXPECT_EQ(reader.available, 10u);
    // A full ring takes nothing and reports 0. The frames already queued are not overwritten, as
    // the read of 4 to 13 below confirms.
    EXPECT_EQ(reader.write(frames.data(), 1), 0u);
    EXPECT_EQ(reader.read(20, out), 10u);
    std::vector<float> expected;
    for (int i = 4; i < 14; ++i) expected.insert(expected.end(), {float(i), float(-i)});
    EXPECT_EQ(out, expected);
    // Reading an empty ring also clears `out`, so a caller can't mistake the previous block for
    // new sound.
    EXPECT_EQ(reader.read(1, out), 0u);
    EXPECT_TRUE(out.empty());
}

// Ignores the time it is asked about, so a drift case depends only on the playhead and frame time
// it sets.
struct FixedPlayhead : PlaybackClock {
    double value = 0.0;
    double get_playhead_at(double) const override { return value; }
};

TEST(TrackReaderTest, DriftIsMeasuredInFileLocalTimeAndClamped) {
    const auto container = open_container(playback_test::audio_clip("1"));
    FixedPlayhead playhead;
    FakeClock clock;
    TrackReader reader(container->audio_tracks.at(0), RATE, 2,
                       TrackReader::Options{.playback_model = &playhead, .clock = clock.clock(), .global_offset = 3.0});
    struct Case {
        double playhead, frame_time, error, correction;
    };
    // The file starts at 3.0 s on the joined timeline: playhead 13.5 is local 10.5.
    for (const Case& c : {Case{13.5, 10.5, 0.0, 0.0}, Case{13.5, 10.4995, 0.0005, 0.0005},
                          Case{13.2, 10.5, -0.3, -0.00125}, Case{13.55, 10.5, 0.05, 0.00125}}) {
        playhead.value = c.playhead;
        const auto [error, correction] = reader.calculate_drift_correction(c.frame_time, 0.05, 1.0, 0.1, 0.00125);
        EXPECT_NEAR(error, c.error, 1e-9);
        EXPECT_NEAR(correction, c.correction, 1e-12);
    }
    // Each update moves the smoothed value towards the new one by a weight that defaults to 0.35:
    // 0.35 * 0.00125 = 0.0004375, then 0.0004375 + 0.35 * (0.00125 - 0.0004375) = 0.000721875. A
    // weight of 1.0 takes the new value at once.
    EXPECT_DOUBLE_EQ(reader.update_drift_correction(0.00125), 0.0004375);
    EXPECT_DOUBLE_EQ(reader.update_drift_correction(0.00125), 0.000721875);
    EXPECT_DOUBLE_EQ(reader.update_drift_correction(0.5, 1.0), 0.5);
    // A seek drops the smoothed correction, which belonged to the old position, and records the
    // clock's time.
    reader.seek(0.0);
    EXPECT_EQ(reader.drift_correction_smoothed, 0.0);
    EXPECT_EQ(reader.last_seek_time, clock.now.load());

    // With neither a playback model nor a clock there is nothing to measure against, so both
    // results are zero.
    TrackReader unclocked(container->audio_tracks.at(0), RATE, 2, TrackReader::Options{});
    EXPECT_EQ(unclocked.calculate_drift_correction(5.0, 0.0, 1.0, 0.0, 0.00125), (std::pair<double, double>{0, 0}));
}

TEST(PreviewMixerTest, WeightsSumsClipsAndMutes) {
    const auto container = open_container(two_track_clip());
    TrackReaderList readers;
    for (const auto& track : container->audio_tracks)
        readers.push_back(std::make_unique<TrackReader>(track, RATE, 2, TrackReader::Options{.capacity_seconds = 1}));
    const auto fill = [&](std::size_t frames0, float v0, std::size_t frames1, float v1) {
        std::vector<float> a(frames0 * 2, v0), b(frames1 * 2, v1);
        readers[0]->write(a.data(), frames0);
        readers[1]->write(b.data(), frames1);
    };
    PreviewMixer mixer;
    struct Case {
        MixLevels levels;
        double global;
        bool muted;
        float first, tail;  // a sample of the frames both tracks fill, and one only track 0 fills
    };
    // All samples are 0.8, with 1000 frames on track 0 and 100 on track 1. At full level the
    // shared frames sum to 1.6 and are clipped, while the tail stays at 0.8. With no levels given,
    // both tracks use 0.25: 0.2 + 0.2 = 0.4 where they overlap and 0.2 after.
    for (const Case& c : {Case{{{0, 1.0}, {1, 1.0}}, 1.0, false, 1.0f, 0.8f},  // 1.6 is clipped to 1.0
                          Case{{{0, 0.5}, {1, 0.0}}, 1.0, false, 0.4f, 0.4f},  // track 1 muted in the mix
                          Case{{}, 0.25, false, 0.4f, 0.2f},  // missing tracks play at the global level
                          Case{{{0, 1.0}, {1, 1.0}}, 1.0, true, 0.0f, 0.0f}}) {
        fill(1000, 0.8f, 100, 0.8f);
        const PreviewMixer::Block block = mixer.mix(readers, 1000, 2, c.levels, c.global, c.muted, 1.0);
        ASSERT_EQ(block.frame_count, 1000u);
        // Frame 50 lies in the part both tracks fill and is read from the right channel; frame 500
        // has only track 0 and is read from the left.
        EXPECT_FLOAT_EQ(block.frames[2 * 50 + 1], c.first);
        EXPECT_FLOAT_EQ(block.frames[2 * 500], c.tail);
        EXPECT_EQ(readers[0]->available, 0u);  // every reader advanced, whatever its level
        EXPECT_EQ(readers[1]->available, 0u);
    }
    // Both tracks at their end: the block ends with the longest of them.
    for (auto& r : readers) r->exhausted = true;
    fill(300, 0.1f, 200, 0.1f);
    EXPECT_EQ(mixer.mix(readers, 1000, 2, {}, 1.0, false, 1.0).frame_count, 300u);
    fill(300, 0.1f, 200, 0.1f);
    EXPECT_EQ(mixer.mix(readers, 1000, 2, {}, 1.0, false, 2.0).frame_count, 150u);
}

TEST_F(AudioPreviewEngineTest, DriftAfterASeekAcrossAJoinConvergesWithoutAHardSeek) {
    vlr::test::LogCapture log;
    ProjectModel project;
    ASSERT_TRUE(project.open_media(playback_test::audio_clip("2", 440)));
    ASSERT_TRUE(project.add_media(playback_test::audio_clip("4", 660)));
    // The playback model drives the engine and shares the fake clock, which only the draining
    // moves. Any drift measured therefore comes from the engine's own accounting, not from the
    // speed of the machine.
    PlaybackModel playback(&project, nullptr, engine.get(), nullptr, clock.clock());
    follow(project, playback);
    ASSERT_TRUE(playback.play());
    playback.seek_to_time(2.5);  // file 1, local 0.5
    EXPECT_EQ(engine->current_file_index(), 1);

    // Three seconds of device time, the playback ticks following the clock.
    const std::vector<float> played = play_tenths(playback, 30);
    ASSERT_EQ(played.size(), std::size_t(RATE) * 3 * 2);
    EXPECT_FALSE(log.has_message(ENGINE_LOGGER, "HARD_SEEK"));
    int measured = 0;
    for (const std::string& m : log.messages(ENGINE_LOGGER)) {
        if (m.rfind("DRIFT", 0) != 0) continue;
        const double error = std::atof(m.substr(m.find("err=") + 4).c_str());
        EXPECT_LT(std::abs(error), 0.05) << m;
        ++measured;
    }
    // Without this count the loop above would pass even if no drift had been logged at all.
    EXPECT_GT(measured, 10);
    EXPECT_LE(std::abs(dominant_frequency(played).first - 660.0), dominant_frequency(played).second);
    engine.reset();  // its producer asks the playback clock until it is joined
}

// A playhead set without a seek (a project's saved place, or the place kept when media opens again)
// is where the sound starts, not the start of the first file, which new readers stand at.
TEST_F(AudioPreviewEngineTest, PlayFromAPlayheadSetWithoutASeekStartsThere) {
    vlr::test::LogCapture log;
    ProjectModel project;
    ASSERT_TRUE(project.open_media(playback_test::audio_clip("2", 440)));
    ASSERT_TRUE(project.add_media(playback_test::audio_clip("4", 660)));
    PlaybackModel playback(&project, nullptr, engine.get(), nullptr, clock.clock());
    follow(project, playback);
    playback.set_playback_position(3.0);  // file 1, local 1.0
    ASSERT_TRUE(playback.play());
    EXPECT_EQ(engine->current_file_index(), 1);

    const std::vector<float> played = play_tenths(playback, 5);
    const auto [frequency, bin] = dominant_frequency(played);
    // The first file sounds at 440 Hz, so hearing 660 Hz proves that playback began in the second
    // one.
    EXPECT_LE(std::abs(frequency - 660.0), bin);
    EXPECT_FALSE(log.has_message(ENGINE_LOGGER, "HARD_SEEK"));
    engine.reset();  // its producer asks the playback clock until it is joined
}

// A device that also plays while the producer reads the clock, as one can when the producer is
// descheduled between reading the output's fill and reading the time: the drift it measures must
// still be that of the audio, not of the moment it was interrupted.
TEST(AudioPreviewEngineDriftTest, AFillThatChangesWhileTheClockIsReadIsReadAgain) {
    playback_test::reset_null_device();
    struct Device {
        FakeClock time;
        // Both the test thread and the producer, through the clock, play the device. The lock
        // keeps one reader on the ring at a time, and keeps FakeClock::advance, a separate load
        // and store, from losing an update.
        std::mutex playing;
        std::atomic<int> producer_readings{0};
        std::thread::id test_thread = std::this_thread::get_id();
        std::size_t played = 0;  // read on the test thread once the engine is gone

        void play(std::size_t frames) {
            std::lock_guard lock(playing);
            audio::NativeRingBuffer* ring = null_device().ring.load();
            std::vector<float> chunk(frames * 2);
            const std::size_t got = ring ? ring->read(chunk.data(), frames) : 0;
            played += got;
            // Time moves only by the frames really read, so an empty ring stops the clock and the
            // playhead stays equal to the audio played.
            time.advance(static_cast<double>(got) / RATE);
        }
    } device;
    struct FollowsTheDevice : PlaybackClock {
        double start = 0.0;
        // The playhead is simply the time played since the start, so the true drift is zero and
        // any error comes from how the producer pairs its two readings.
        double get_playhead_at(double t) const override { return t - start; }
    } playhead;
    playhead.start = device.time.now.load();
    const MonotonicClock clock = [&device] {
        // Every other reading on the producer's thread plays a tenth of a second first.
        if (std::this_thread::get_id() != device.test_thread && device.producer_readings.fetch_add(1) % 2 == 0)
            device.play(RATE / 10);
        return device.time.now.load();
    };

    vlr::test::LogCapture log;
    auto engine =
        std::make_unique<AudioPreviewEngine>(nullptr, AudioPreviewOptions{&playback_test::null_portaudio(), clock});
    engine->set_playback_model(&playhead);
    engine->on_media_changed(open_container(playback_test::audio_clip("4", 660)));
    engine->seek(0.0);
    engine->on_play_state_changed(true);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (device.time.now.load() - playhead.start < 3.0 && std::chrono::steady_clock::now() < deadline) {
        device.play(480);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    // Ends the producer before `played` is read below without the lock, and before the local
    // objects its callbacks use go away.
    engine.reset();
    ASSERT_GE(device.played, std::size_t(RATE) * 3);
    // Shows that the producer did read the clock often enough for the interruptions to have
    // happened.
    EXPECT_GT(device.producer_readings.load(), 20);
    EXPECT_FALSE(log.has_message(ENGINE_LOGGER, "HARD_SEEK"));
    int measured = 0;
    for (const std::string& m : log.messages(ENGINE_LOGGER)) {
        if (m.rfind("DRIFT", 0) != 0) continue;
        EXPECT_LT(std::abs(std::atof(m.substr(m.find("err=") + 4).c_str())), 0.05) << m;
        ++measured;
    }
    EXPECT_GT(measured, 10);
}

}  // namespace
}  // namespace vlr::models
