/*
 * Runs NativeOutputStream against a scripted PortAudio, so opening, state changes and failures can
 * be checked without sound hardware. The stream calls through a table of functions, which log
 * their names in one global record and return the results a test has put there. The fixture resets
 * that record before each test and collects log lines. The last test uses the real library and is
 * skipped where an output device exists.
 */
#include "vlr/media/audio/native_stream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "splicora/splicora.h"

namespace vlr::audio {
namespace {

// A scripted PortAudio: records every call and answers as the test sets it up.
struct FakePortAudio {
    PaDeviceIndex default_device = 3;
    bool device_known = true;
    PaDeviceInfo info{};
    PaError open_result = paNoError;
    PaError start_result = paNoError;
    PaError stop_result = paNoError;
    PaError close_result = paNoError;
    PaStreamInfo stream_info{};
    bool has_stream_info = true;
    // What the stream asked for.
    PaStreamParameters output{};
    double sample_rate = 0;
    // Starts at 99 because paFramesPerBufferUnspecified is 0: a zero seen later must have come
    // from the open call.
    unsigned long frames_per_buffer = 99;
    PaStreamCallback* callback = nullptr;
    void* user_data = nullptr;
    std::vector<std::string> calls;
};
// The functions in the table capture nothing, so they share their script and their record through
// this global.
FakePortAudio fake;
// Only the address matters; it serves as a non-null stream handle and is never read.
int fake_stream_handle;

// The entries are positional and must keep the order of the fields in PortAudioApi: default
// device, device info, open, start, stop, abort, close, stream info, error text.
const PortAudioApi fake_api{
    [] { return fake.default_device; },
    [](PaDeviceIndex d) -> const PaDeviceInfo* {
        fake.calls.push_back("info " + std::to_string(d));
        return fake.device_known ? &fake.info : nullptr;
    },
    [](PaStream** s, const PaStreamParameters* in, const PaStreamParameters* out, double rate, unsigned long fpb,
       PaStreamFlags flags, PaStreamCallback* cb, void* user) -> PaError {
        fake.calls.push_back("open");
        fake.output = *out;
        fake.sample_rate = rate;
        fake.frames_per_buffer = fpb;
        fake.callback = cb;
        fake.user_data = user;
        EXPECT_EQ(in, nullptr);
        EXPECT_EQ(flags, paNoFlag);
        // The handle is set on success only, so a failed open leaves the caller's pointer as it
        // was.
        if (fake.open_result == paNoError) *s = &fake_stream_handle;
        return fake.open_result;
    },
    [](PaStream*) {
        fake.calls.push_back("start");
        return fake.start_result;
    },
    [](PaStream*) {
        fake.calls.push_back("stop");
        return fake.stop_result;
    },
    [](PaStream*) -> PaError {
        fake.calls.push_back("abort");
        return paNoError;
    },
    [](PaStream*) {
        fake.calls.push_back("close");
        return fake.close_result;
    },
    [](PaStream*) -> const PaStreamInfo* { return fake.has_stream_info ? &fake.stream_info : nullptr; },
    [](PaError e) -> const char* { return e == paInvalidDevice ? "Invalid device" : "Unanticipated host error"; },
};

class NativeOutputStreamTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The record is global and would otherwise carry calls and forced errors over from the
        // previous test.
        fake = FakePortAudio{};
        fake.info.defaultSampleRate = 48000.0;
        fake.stream_info.outputLatency = 0.085;
        splicora::logging::set_sink([this](const std::string& line) { log_lines.push_back(line); });
    }
    void TearDown() override {
        // The sink captures `this`, so it has to go before the fixture is destroyed.
        splicora::logging::set_sink(nullptr);
        clear_global_buffer();
    }
    std::vector<std::string> log_lines;
};

TEST_F(NativeOutputStreamTest, OpensTheDefaultDeviceWithTheRequestedFormat) {
    NativeOutputStream stream({}, fake_api);
    EXPECT_EQ(stream.samplerate(), 48000);
    EXPECT_EQ(stream.channels(), 2);
    EXPECT_EQ(stream.device(), 3);
    // Two seconds of audio at 48000 Hz, counted in frames and not in single samples.
    EXPECT_EQ(stream.buffer().capacity(), 96000u);
    EXPECT_EQ(stream.buffer().channels(), 2);
    EXPECT_FALSE(stream.active());
    // The device info is read before the open call because the default sample rate comes from it.
    EXPECT_EQ(fake.calls, (std::vector<std::string>{"info 3", "open"}));
    EXPECT_EQ(fake.output.device, 3);
    EXPECT_EQ(fake.output.channelCount, 2);
    EXPECT_EQ(fake.output.sampleFormat, paFloat32);
    EXPECT_DOUBLE_EQ(fake.output.suggestedLatency, 0.1);
    EXPECT_EQ(fake.output.hostApiSpecificStreamInfo, nullptr);
    EXPECT_EQ(fake.sample_rate, 48000.0);
    EXPECT_EQ(fake.frames_per_buffer, paFramesPerBufferUnspecified);
    // The callback is handed this stream's own buffer; the buffer is registered.
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(fake.callback), get_callback_address());
    EXPECT_EQ(fake.user_data, &stream.buffer());
    EXPECT_EQ(global_buffer(), &stream.buffer());
    EXPECT_DOUBLE_EQ(stream.latency(), 0.085);
    // Latency is asked of PortAudio at each call, so losing the stream info turns 0.085 into 0 on
    // an open stream.
    fake.has_stream_info = false;
    EXPECT_EQ(stream.latency(), 0.0);
}

TEST_F(NativeOutputStreamTest, SampleRateAndBufferCapacity) {
    const struct {
        double device_rate;
        std::optional<int> asked;
        double seconds;
        int rate;
        std::size_t capacity;
    } cases[] = {
        {0.0, std::nullopt, 2.0, 44100, 88200},     {-1.0, std::nullopt, 2.0, 44100, 88200},
        {48000.0, std::nullopt, 2.0, 48000, 96000}, {44100.9, std::nullopt, 0.5, 44100, 22050},
        {48000.0, 22050, 1.0, 22050, 22050},
    };
    // A device rate of zero or below falls back to 44100, and a fractional one is cut, not
    // rounded: 44100.9 gives 44100, and half a second of that is 22050 frames. A requested rate
    // wins over the device's 48000.
    for (const auto& c : cases) {
        fake.info.defaultSampleRate = c.device_rate;
        NativeOutputStream stream({.samplerate = c.asked, .buffer_seconds = c.seconds}, fake_api);
        EXPECT_EQ(stream.samplerate(), c.rate) << c.device_rate;
        EXPECT_EQ(stream.buffer().capacity(), c.capacity) << c.device_rate;
    }
}

TEST_F(NativeOutputStreamTest, FailuresToOpen) {
    fake.default_device = paNoDevice;
    try {
        NativeOutputStream stream({}, fake_api);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "No default output device available");
    }
    // There is still no default device here, yet the error names index 7: an explicit device does
    // not depend on the default.
    fake.device_known = false;
    try {
        NativeOutputStream stream({.device = 7}, fake_api);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Invalid device index: 7");
    }
    // A stream that fails to open leaves the earlier registration alone and registers nothing.
    fake = FakePortAudio{};
    // The reset also zeroes the device's default rate, so this stream opens at the 44100 fallback.
    // It must stay alive until the last check, since closing it would drop its registration.
    NativeOutputStream earlier({}, fake_api);
    fake.open_result = paInvalidDevice;
    try {
        NativeOutputStream stream({}, fake_api);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Pa_OpenStream failed: Invalid device");
    }
    EXPECT_EQ(global_buffer(), &earlier.buffer());
}

TEST_F(NativeOutputStreamTest, StartStopAbortCloseFollowTheStreamState) {
    NativeOutputStream stream({}, fake_api);
    // Drops the "info" and "open" entries left by the constructor, so that the checks below see
    // state changes only.
    fake.calls.clear();
    stream.stop();  // never started: no PortAudio call
    EXPECT_TRUE(fake.calls.empty());
    stream.start();
    // A second start while playing is a no-op, which is why a single "start" is recorded.
    stream.start();
    EXPECT_TRUE(stream.active());
    EXPECT_EQ(fake.calls, (std::vector<std::string>{"start"}));
    stream.stop();
    EXPECT_FALSE(stream.active());
    stream.abort();  // asks PortAudio even when not active
    stream.start();
    fake.calls.clear();
    stream.close();  // a playing stream is aborted first
    EXPECT_EQ(fake.calls, (std::vector<std::string>{"abort", "close"}));
    EXPECT_FALSE(stream.active());
    EXPECT_TRUE(stream.closed());
    EXPECT_EQ(global_buffer(), nullptr);
    // From here on the stream is closed: close, stop and abort return without reaching PortAudio,
    // so the record stays at two calls, while start throws.
    stream.close();
    stream.stop();
    stream.abort();
    EXPECT_EQ(fake.calls.size(), 2u);
    EXPECT_EQ(stream.latency(), 0.0);
    try {
        stream.start();
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Stream is closed");
    }
    EXPECT_TRUE(log_lines.empty());
}

TEST_F(NativeOutputStreamTest, PortAudioErrorsOnStartRaiseAndOnStopOrCloseAreLogged) {
    NativeOutputStream stream({}, fake_api);
    fake.start_result = paInternalError;
    try {
        stream.start();
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Pa_StartStream failed: Unanticipated host error");
    }
    // A failed start leaves the stream inactive but open, so the next start can succeed.
    EXPECT_FALSE(stream.active());
    fake.start_result = paNoError;
    stream.start();
    fake.stop_result = paInternalError;
    // Stop and close report a PortAudio error through the log instead of throwing, and the state
    // still moves on: the stream counts as stopped, and later as closed. This matters for close in
    // particular, as it also runs on destruction.
    stream.stop();
    EXPECT_FALSE(stream.active());
    ASSERT_EQ(log_lines.size(), 1u);
    EXPECT_EQ(log_lines[0], "Pa_StopStream failed: Unanticipated host error");
    fake.close_result = paInternalError;
    stream.close();
    EXPECT_TRUE(stream.closed());
    ASSERT_EQ(log_lines.size(), 2u);
    EXPECT_EQ(log_lines[1], "Pa_CloseStream failed: Unanticipated host error");
}

TEST_F(NativeOutputStreamTest, ClosingAnOlderStreamKeepsTheNewerRegistration) {
    // Held by pointer so that it can be destroyed while the newer stream lives. Options is spelled
    // out because make_unique cannot deduce a type from bare braces.
    auto older = std::make_unique<NativeOutputStream>(NativeOutputStream::Options{}, fake_api);
    NativeOutputStream newer({}, fake_api);
    older.reset();
    EXPECT_EQ(global_buffer(), &newer.buffer());
}

TEST_F(NativeOutputStreamTest, VolumeIsClampedInAnyState) {
    NativeOutputStream stream({}, fake_api);
    const struct {
        double in;
        float stored;
    } cases[] = {{1.5, 1.0f}, {-0.2, 0.0f}, {0.5, 0.5f}};
    for (const auto& c : cases) {
        stream.set_volume(c.in);
        EXPECT_EQ(volume(), c.stored);
    }
    stream.close();
    // The volume belongs to the process and not to the stream, so setting it works after close.
    // The same path restores 1.0 for later tests.
    stream.set_volume(0.25);
    EXPECT_EQ(volume(), 0.25f);
    stream.set_volume(1.0);
}

// The real PortAudio on a machine without sound output: the clear error, no crash.
TEST(NativeOutputStreamDevice, WithoutAnOutputDeviceTheErrorIsClear) {
    // PortAudio reports a missing device as a negative index (paNoDevice), so zero is a valid
    // device.
    if (portaudio_api().get_default_output_device() >= 0) GTEST_SKIP() << "this machine has an output device";
    try {
        NativeOutputStream stream;
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "No default output device available");
    }
    // The constructor threw before registering a buffer. The check also relies on earlier tests
    // having cleared their own registrations.
    EXPECT_EQ(global_buffer(), nullptr);
}

}  // namespace
}  // namespace vlr::audio
