// Voice activity detection through a scripted engine and through whisper.cpp with the real model,
// and the operations on speech segment lists.
#include "vlr/models/analysis/vad_model.h"
#include "support/fixtures.h"
#include "support/local_http_server.h"
#include "vlr/media/audio_utils.h"
#include "vlr/models/analysis/analysis_model.h"
#include "vlr/models/analysis/whisper_log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <condition_variable>
#include <cstring>
#include <fstream>
#include <limits>
#include <thread>

using vlr::models::SpeechSegment;
using vlr::models::TimeRange;
using vlr::models::VadEngine;
using vlr::models::VADModel;

namespace {

// A scripted detector: returns `script` (centiseconds), records what it was given, can fail, and
// can hold a run inside detect() until released.
class ScriptedEngine : public VadEngine {
public:
    // One record per detect() call: path and context parameters come from the load, the others
    // from the call itself. The braces zero the C structs.
    struct Seen {
        std::string path;
        whisper_vad_context_params ctx{};
        whisper_vad_params params{};
        int n_samples = 0;
    };

    // Pairs of start and end, so {150, 420} means 1.5 s to 4.2 s. Tests write this and the
    // settings below without taking the lock, so they must be set while no run is under way.
    std::vector<std::pair<float, float>> script;
    // Gets the number of samples, which lets two runs at once receive different results from the
    // same engine.
    std::function<std::vector<std::pair<float, float>>(int)> script_for_size;  // overrides `script`
    // A text that is not empty makes load() or detect() throw it as a runtime_error.
    std::string load_error, detect_error;
    // While set, runs stay inside detect() until release() is called, even when enough of them
    // have arrived.
    bool hold = false;
    int runs_to_wait_for = 1;  // detect() returns only once this many runs are inside it

    // Returns a copy made under the lock, so a test can go through it while other runs add
    // records.
    std::vector<Seen> seen() {
        std::lock_guard lock(m);
        return seen_;
    }
    int loads() {
        std::lock_guard lock(m);
        return loads_;
    }
    // Blocks until the given number of runs has entered detect(). The count is not lowered when a
    // run leaves, so it means entries since the engine was made, not runs inside at this moment.
    void wait_until_inside(int runs) {
        std::unique_lock lock(m);
        cv.wait(lock, [&] { return inside_ >= runs; });
    }
    // Opens the gate for good: released_ is not reset, so later runs on the same engine are no
    // longer held.
    void release() {
        std::lock_guard lock(m);
        released_ = true;
        cv.notify_all();
    }

    // Counts the load before it can fail, so loads() includes failed attempts. The inner block
    // gives the lock back before the error is thrown or the session is built.
    std::unique_ptr<Session> load(const std::string& path, const whisper_vad_context_params& ctx) override {
        {
            std::lock_guard lock(m);
            ++loads_;
        }
        if (!load_error.empty()) throw std::runtime_error(load_error);
        return std::make_unique<ScriptedSession>(*this, path, ctx);
    }

private:
    // Holds a reference to its engine, which therefore has to outlive the session; being nested,
    // it can reach the engine's private lock and counters. It keeps the path and context from the
    // load so that detect() can record them.
    class ScriptedSession : public Session {
    public:
        ScriptedSession(ScriptedEngine& e, std::string path, whisper_vad_context_params ctx)
            : e_(e), path_(std::move(path)), ctx_(ctx) {}
        // The samples themselves are ignored, as is clear from the unnamed pointer; only their
        // number is used.
        std::vector<std::pair<float, float>> detect(const whisper_vad_params& params, const float*, int n) override {
            std::unique_lock lock(e_.m);
            e_.seen_.push_back({path_, ctx_, params, n});
            ++e_.inside_;
            // Wakes a test in wait_until_inside() as well as other runs that wait for company at
            // the gate below.
            e_.cv.notify_all();
            // The wait gives up the lock, so further runs can enter. Two conditions must hold:
            // enough runs have arrived, and the engine is not holding or was released. With
            // runs_to_wait_for = 2 a single run would wait here for ever.
            e_.cv.wait(lock, [&] { return e_.inside_ >= e_.runs_to_wait_for && (!e_.hold || e_.released_); });
            // Thrown after the gate, so a failing run has been recorded and counted like any
            // other.
            if (!e_.detect_error.empty()) throw std::runtime_error(e_.detect_error);
            // The lock is still held here, so a script_for_size function must not call seen(),
            // loads() or release(): the mutex is not recursive.
            return e_.script_for_size ? e_.script_for_size(n) : e_.script;
        }

    private:
        ScriptedEngine& e_;
        std::string path_;
        whisper_vad_context_params ctx_;
    };

    std::mutex m;
    std::condition_variable cv;
    std::vector<Seen> seen_;
    int loads_ = 0;
    int inside_ = 0;
    bool released_ = false;
};

// Records the signals of one model.
struct SignalLog {
    // The signals in order of arrival, as short texts such as "started 7", "ready", "complete 7"
    // and "error".
    std::vector<std::string> events;
    std::vector<SpeechSegment> ready;
    std::vector<QString> errors;
    QVariant ready_track;

    explicit SignalLog(VADModel& m) {
        // Connections without a receiver object call the lambdas directly in the thread that
        // emits. No event loop is needed, but two runs at once call them from two threads, hence
        // the mutex. They are made in the constructor's body, when all members, the mutex
        // included, exist.
        connections = {
            QObject::connect(&m, &VADModel::processing_started, [this](int t) { add("started " + std::to_string(t)); }),
            QObject::connect(&m, &VADModel::processing_complete,
                             [this](int t) { add("complete " + std::to_string(t)); }),
            QObject::connect(&m, &VADModel::segments_ready,
                             [this](QVariant track, QList<SpeechSegment> segs) {
                                 // add() takes the mutex itself, so it has to be called before the
                                 // lock below; the other way round the thread would block itself.
                                 add("ready");
                                 std::lock_guard lock(mutex);
                                 ready_track = track;
                                 ready.assign(segs.begin(), segs.end());
                             }),
            QObject::connect(&m, &VADModel::error_occurred,
                             [this](QString msg) {
                                 // The same order as for "ready": first add(), then the lock.
                                 add("error");
                                 std::lock_guard lock(mutex);
                                 errors.push_back(msg);
                             }),
        };
    }
    // The lambdas hold a pointer to this log, and a model often outlives it or gets a second log.
    // Without disconnecting, the next signal would write into a destroyed object.
    ~SignalLog() {
        for (const auto& c : connections) QObject::disconnect(c);
    }
    std::vector<QMetaObject::Connection> connections;
    void add(const std::string& e) {
        std::lock_guard lock(mutex);
        events.push_back(e);
    }
    std::mutex mutex;
};

// Returns a models folder in which the detector's file exists, so the model does not try to
// download it. Its content does not matter with a scripted engine.
std::filesystem::path models_with_dummy(const std::string& name) {
    auto root = vlr::test::scratch_dir(name);
    // The temporary stream is closed at the end of this statement, so the file is complete when
    // the folder is returned.
    std::ofstream(root / "ggml-silero-v6.2.0.bin") << "not a real model";
    return root;
}

// Walks the chunks of a WAV file and returns the first "data" chunk as floats. The format chunk is
// skipped unread, so the caller has to supply 16-bit mono at 16 kHz. A missing file or one without
// a data chunk gives an empty vector.
std::vector<float> read_wav_16k_mono(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses keep this from being parsed as the declaration of a function.
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<float> out;
    // The chunks begin after the 12 bytes of "RIFF", the file size and "WAVE".
    std::size_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        std::uint32_t size = 0;
        // Each chunk starts with a four-byte name and a four-byte size. memcpy avoids an unaligned
        // read; the bytes are taken in the host's order, which has to be little-endian as in the
        // file.
        std::memcpy(&size, &bytes[pos + 4], 4);
        if (std::memcmp(&bytes[pos], "data", 4) == 0) {
            // The size in the header is limited to the bytes really there, so a truncated file
            // gives fewer samples and no read past the end. Two bytes make one sample.
            const std::size_t n = std::min<std::size_t>(size, bytes.size() - pos - 8) / 2;
            out.resize(n);
            for (std::size_t i = 0; i < n; ++i) {
                std::int16_t v = 0;
                std::memcpy(&v, &bytes[pos + 8 + 2 * i], 2);
                // Maps -32768 to -1.0 and 32767 to just below 1.0.
                out[i] = static_cast<float>(v) / 32768.0f;
            }
            break;
        }
        // Chunks are padded to an even length and the padding is not part of the size: a chunk of
        // 5 bytes moves the position on by 8 + 5 + 1 = 14.
        pos += 8 + size + (size & 1);
    }
    return out;
}

// Sets the times alone; track and sample indices keep their defaults, so the results can be
// compared as whole records.
SpeechSegment seg(double s, double e) {
    SpeechSegment x;
    x.start = s;
    x.end = e;
    return x;
}

}  // namespace

TEST(VadModelSeam, CentisecondsBecomeSecondsAndClampedSampleIndices) {
    auto engine = std::make_shared<ScriptedEngine>();
    // The second pair ends and the third begins after the 5 s of audio, to reach both kinds of
    // clamping.
    engine->script = {{150.0f, 420.0f}, {400.0f, 900.0f}, {950.0f, 990.0f}};
    VADModel model(models_with_dummy("vad_convert").string(), engine);
    SignalLog log(model);
    const std::vector<float> audio(80000, 0.0f);  // 5 s

    // The offset of 10 s is added to the times and not to the sample indices. The first pair gives
    // 1.5 + 10 = 11.5 s, and the index 1.5 * 16000 = 24000 counts from the start of the array
    // passed in.
    const auto out = model.detect_speech_segments(audio, 7, 10.0);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_DOUBLE_EQ(out[0].start, 11.5);
    EXPECT_DOUBLE_EQ(out[0].end, 14.2);
    EXPECT_EQ(out[0].chunk_start, 24000);
    EXPECT_EQ(out[0].chunk_end, 67200);
    EXPECT_EQ(out[0].track_id, 7);
    // End beyond the array: the index is clamped, the time is not.
    EXPECT_DOUBLE_EQ(out[1].end, 19.0);
    // 4 s * 16000 = 64000. The end at 9 s would be 144000 and is cut to the 80000 samples there
    // are.
    EXPECT_EQ(out[1].chunk_start, 64000);
    EXPECT_EQ(out[1].chunk_end, 80000);
    // Start beyond the array.
    EXPECT_EQ(out[2].chunk_start, 80000);
    EXPECT_EQ(out[2].chunk_end, 80000);

    // The result has to be announced before the run is reported as complete.
    EXPECT_EQ(log.events, (std::vector<std::string>{"started 7", "ready", "complete 7"}));
    EXPECT_EQ(log.ready, out);
    EXPECT_EQ(log.ready_track, QVariant(7));

    // Without a track id the records carry none and the signals carry 0 / a null value.
    engine->script = {{0.0f, 1.0f}};
    // A fresh log for the second run; the first one stays connected and goes on recording beside
    // it.
    SignalLog log2(model);
    const auto none = model.detect_speech_segments(audio);
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0].track_id, std::nullopt);
    // One centisecond is 160 samples at 16 kHz.
    EXPECT_EQ(none[0].chunk_end, 160);
    EXPECT_FALSE(log2.ready_track.isValid());
    EXPECT_EQ(log2.events.front(), "started 0");
}

TEST(VadModelSeam, ParametersThreadsAndModelPathReachTheEngine) {
    auto engine = std::make_shared<ScriptedEngine>();
    const auto root = models_with_dummy("vad_params");
    VADModel model(root.string(), engine);
    EXPECT_TRUE(model.is_using_default_threshold());
    model.detect_speech_segments(std::vector<float>(1600, 0.0f));
    model.set_parameters(0.6);
    EXPECT_FALSE(model.is_using_default_threshold());
    model.detect_speech_segments(std::vector<float>(1600, 0.0f));
    // nullopt leaves the threshold as it was, at 0.6, while the other four values are replaced.
    model.set_parameters(std::nullopt, 100, 12.5, 300, 30);
    // A call without arguments changes nothing, which the third record below confirms.
    model.set_parameters();
    // Audio given as double goes through its own conversion and has to reach the engine with the
    // same number of samples.
    model.detect_speech_segments(std::vector<double>(1600, 0.0));
    model.set_parameters(0.5);
    // The answer depends on the value: setting 0.5 by hand counts as the default again.
    EXPECT_TRUE(model.is_using_default_threshold());

    const auto seen = engine->seen();
    // Three detections and no more: setting parameters does not run or load anything by itself.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].path, (root / "ggml-silero-v6.2.0.bin").string());
    EXPECT_EQ(seen[0].ctx.n_threads, model.vad_threads());
    // The detector has to be asked to run on the CPU.
    EXPECT_FALSE(seen[0].ctx.use_gpu);
    EXPECT_EQ(seen[0].ctx.gpu_device, 0);
    EXPECT_FLOAT_EQ(seen[0].params.threshold, 0.5f);
    EXPECT_EQ(seen[0].params.min_speech_duration_ms, 250);
    // Without a limit, long speech is not split.
    EXPECT_TRUE(std::isinf(seen[0].params.max_speech_duration_s));
    EXPECT_EQ(seen[0].params.min_silence_duration_ms, 500);
    EXPECT_EQ(seen[0].params.speech_pad_ms, 150);
    EXPECT_FLOAT_EQ(seen[1].params.threshold, 0.6f);
    EXPECT_EQ(seen[1].params.min_speech_duration_ms, 250);
    EXPECT_FLOAT_EQ(seen[2].params.threshold, 0.6f);
    EXPECT_EQ(seen[2].params.min_speech_duration_ms, 100);
    EXPECT_FLOAT_EQ(seen[2].params.max_speech_duration_s, 12.5f);
    EXPECT_EQ(seen[2].params.min_silence_duration_ms, 300);
    EXPECT_EQ(seen[2].params.speech_pad_ms, 30);
    EXPECT_EQ(seen[2].n_samples, 1600);
    // set_parameters offers no argument for this field, so it has to keep whisper.cpp's own
    // default instead of zero.
    EXPECT_FLOAT_EQ(seen[2].params.samples_overlap, whisper_vad_default_params().samples_overlap);
}

TEST(VadModelSeam, ThreadCountRule) {
    // Half the processors, held between 2 and 4: 5 gives 2, 7 gives 3, 32 gives 4. The 0 stands
    // for a processor count that could not be found out and gives the minimum.
    const std::vector<std::pair<unsigned, int>> table = {{1, 2}, {2, 2}, {4, 2},  {5, 2}, {6, 3},
                                                         {7, 3}, {8, 4}, {32, 4}, {0, 2}};
    for (const auto& [cpus, threads] : table) EXPECT_EQ(VADModel::vad_threads_for(cpus), threads) << cpus;
}

TEST(VadModelSeam, CancelledBeforeStartDoesNothing) {
    auto engine = std::make_shared<ScriptedEngine>();
    // No model file and no reachable source: a cancelled run must not even look for it.
    const auto root = vlr::test::scratch_dir("vad_cancel_before");
    VADModel model(root.string(), engine);
    model.set_download_sources(vlr::whisper_backend::download_sources_below("http://127.0.0.1:9"));
    SignalLog log(model);
    // The check answers true from the first call, so the run has to end before any signal, load or
    // file access.
    EXPECT_TRUE(model.detect_speech_segments(std::vector<float>(1600, 0.1f), 0, 0.0, [] { return true; }).empty());
    EXPECT_TRUE(log.events.empty());
    EXPECT_EQ(engine->loads(), 0);
    // Not even a temporary file may be left, which shows that no download was begun.
    EXPECT_TRUE(std::filesystem::is_empty(root));
}

TEST(VadModelSeam, CancelDuringDetectionOnlyEmptiesThatRun) {
    auto engine = std::make_shared<ScriptedEngine>();
    engine->script = {{10.0f, 50.0f}};
    // Both gates are used: the engine waits for two runs and then holds them, so the cancel below
    // surely falls while both are inside detect().
    engine->hold = true;
    engine->runs_to_wait_for = 2;
    VADModel model(models_with_dummy("vad_cancel_during").string(), engine);
    SignalLog log(model);
    std::atomic<bool> cancel_a{false};
    std::vector<SpeechSegment> a, b;
    std::thread ta(
        [&] { a = model.detect_speech_segments(std::vector<float>(1600), 0, 0.0, [&] { return cancel_a.load(); }); });
    std::thread tb([&] { b = model.detect_speech_segments(std::vector<float>(3200), 0, 0.0, [] { return false; }); });
    // The order matters: both runs inside, then the cancel, then the release. Released earlier,
    // the first run might finish before its cancel is set.
    engine->wait_until_inside(2);
    cancel_a = true;
    engine->release();
    // Both threads must be joined before a and b are read, since the runs write them without a
    // lock.
    ta.join();
    tb.join();
    EXPECT_TRUE(a.empty());
    ASSERT_EQ(b.size(), 1u);  // the other workflow's run keeps its result
    EXPECT_DOUBLE_EQ(b[0].end, 0.5);
    std::lock_guard lock(log.mutex);
    EXPECT_EQ(std::count(log.events.begin(), log.events.end(), "started 0"), 2);
    // The cancelled run was announced as started but sends neither "ready" nor "complete", so of
    // two starts one result remains.
    EXPECT_EQ(std::count(log.events.begin(), log.events.end(), "ready"), 1);
    EXPECT_EQ(std::count(log.events.begin(), log.events.end(), "complete 0"), 1);
}

TEST(VadModelSeam, TwoRunsAtOnceKeepTheirOwnResults) {
    auto engine = std::make_shared<ScriptedEngine>();
    // Makes the end equal to the length of the audio: n / 160 centiseconds gives 100 for 16000
    // samples and 200 for 32000, so mixed-up results would show.
    engine->script_for_size = [](int n) { return std::vector<std::pair<float, float>>{{0.0f, n / 160.0f}}; };
    // If the model ran its detections one after another, the first would wait for the second for
    // ever: the test would hang instead of failing.
    engine->runs_to_wait_for = 2;  // each returns only once both are inside the detector
    VADModel model(models_with_dummy("vad_two_runs").string(), engine);
    std::vector<SpeechSegment> a, b;
    std::thread ta([&] { a = model.detect_speech_segments(std::vector<float>(16000), 1, 0.0); });
    std::thread tb([&] { b = model.detect_speech_segments(std::vector<float>(32000), 2, 100.0); });
    ta.join();
    tb.join();
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_DOUBLE_EQ(a[0].end, 1.0);
    EXPECT_EQ(a[0].track_id, 1);
    EXPECT_DOUBLE_EQ(b[0].start, 100.0);
    // 2 s of audio plus the offset of 100 s of this run; the other run had an offset of 0.
    EXPECT_DOUBLE_EQ(b[0].end, 102.0);
    EXPECT_EQ(b[0].chunk_end, 32000);
    EXPECT_EQ(engine->loads(), 2);  // one context per run
}

TEST(VadModelSeam, FailuresAreReportedBySignal) {
    auto engine = std::make_shared<ScriptedEngine>();
    VADModel model(models_with_dummy("vad_fail").string(), engine);
    {
        // Fails in load(), before a session exists. The run then ends with "error" alone, without
        // "ready" or "complete".
        engine->load_error = "bad model";
        SignalLog log(model);
        EXPECT_TRUE(model.detect_speech_segments(std::vector<float>(1600)).empty());
        EXPECT_EQ(log.events, (std::vector<std::string>{"started 0", "error"}));
        EXPECT_EQ(log.errors.at(0), "VAD error: bad model");
    }
    {
        // Fails in detect() this time. The load error has to be cleared first, or it would strike
        // before.
        engine->load_error.clear();
        engine->detect_error = "no segments";
        SignalLog log(model);
        EXPECT_TRUE(model.detect_speech_segments(std::vector<float>(1600)).empty());
        EXPECT_EQ(log.errors.at(0), "VAD error: no segments");
    }
    {
        // An empty array gives no speech without loading anything.
        engine->detect_error.clear();
        // Taken beforehand because the failed runs above have counted as loads too.
        const int loads = engine->loads();
        SignalLog log(model);
        EXPECT_TRUE(model.detect_speech_segments(std::vector<float>{}).empty());
        EXPECT_EQ(engine->loads(), loads);
        // Silence is a result and not an error, so the usual three signals are sent.
        EXPECT_EQ(log.events, (std::vector<std::string>{"started 0", "ready", "complete 0"}));
    }
}

TEST(VadModelSeam, MissingModelIsDownloadedFirst) {
    vlr::test::LocalHttpServer server;
    server.route("/hf-vad/resolve/main/ggml-silero-v6.2.0.bin", vlr::test::LocalHttpServer::body("model bytes"));
    auto engine = std::make_shared<ScriptedEngine>();
    engine->script = {{0.0f, 10.0f}};
    const auto root = vlr::test::scratch_dir("vad_download");
    VADModel model(root.string(), engine);
    // Without this the model would turn to the real sources on the internet.
    model.set_download_sources(vlr::whisper_backend::download_sources_below(server.base_url()));
    // The scripted engine accepts any file, so the downloaded bytes need not be a model.
    EXPECT_EQ(model.detect_speech_segments(std::vector<float>(1600)).size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(root / "ggml-silero-v6.2.0.bin"));

    // A failing download is an error of the run that names the missing file and where it belongs.
    const auto empty_root = vlr::test::scratch_dir("vad_download_fail");
    VADModel failing(empty_root.string(), engine);
    // No route exists below "/nowhere", so the request is answered with 404.
    failing.set_download_sources(vlr::whisper_backend::download_sources_below(server.base_url() + "/nowhere"));
    SignalLog log(failing);
    EXPECT_TRUE(failing.detect_speech_segments(std::vector<float>(1600)).empty());
    // Has to stop the test, since the next line reads the first error.
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0].toStdString(),
              "VAD error: Voice activity model missing: " + (empty_root / "ggml-silero-v6.2.0.bin").string() +
                  "; its download failed: Failed to download " + server.base_url() +
                  "/nowhere/hf-vad/resolve/main/ggml-silero-v6.2.0.bin: HTTP error status 404");
    // The run counts as started before the model is fetched, so a failed download is reported
    // within it.
    EXPECT_EQ(log.events, (std::vector<std::string>{"started 0", "error"}));
}

TEST(VadModelSeam, TwoRunsWhileTheModelIsMissingShareOneDownload) {
    // A slow server: about 1.2 s for the model file, so the second run starts during the download.
    std::string bytes(300 * 1024, '\0');
    // The term i / 977 keeps the chunks apart. Without it the pattern would repeat every 256
    // bytes, and as a chunk of 25 KB is a multiple of 256, all chunks would be equal and a swapped
    // or doubled one would go unnoticed.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 131 + i / 977) & 0xFF);
    vlr::test::LocalHttpServer server;
    // The bytes are captured by value, since the handler runs in a thread of the server and not in
    // this one.
    server.route("/hf-vad/resolve/main/ggml-silero-v6.2.0.bin", [bytes](vlr::test::LocalHttpServer::Connection& c) {
        if (!c.send("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " + std::to_string(bytes.size()) +
                    "\r\n\r\n"))
            return;
        // 300 KB in pieces of 25 KB are 12 chunks, each followed by a pause of 100 ms: about 1.2 s
        // in all.
        constexpr std::size_t chunk = 25 * 1024;
        for (std::size_t at = 0; at < bytes.size(); at += chunk)
            if (!c.send(bytes.substr(at, chunk)) || !c.sleep_for(std::chrono::milliseconds(100))) return;
    });
    auto engine = std::make_shared<ScriptedEngine>();
    engine->script = {{0.0f, 10.0f}};
    const auto root = vlr::test::scratch_dir("vad_two_downloads");
    VADModel model(root.string(), engine);
    model.set_download_sources(vlr::whisper_backend::download_sources_below(server.base_url()));
    SignalLog log(model);

    std::vector<SpeechSegment> first, second;
    std::thread a([&] { first = model.detect_speech_segments(std::vector<float>(1600), 1); });
    // Half a second falls well inside the 1.2 s, so the second run finds the file missing and a
    // download already going.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    std::thread b([&] { second = model.detect_speech_segments(std::vector<float>(1600), 2); });
    a.join();
    b.join();

    EXPECT_TRUE(log.errors.empty()) << log.errors.front().toStdString();
    EXPECT_EQ(first.size(), 1u);
    EXPECT_EQ(second.size(), 1u);
    // One request for two runs: the second has to wait for the first one's download instead of
    // starting its own.
    EXPECT_EQ(server.requests().size(), 1u);
    // Compared inside EXPECT_TRUE, so a difference does not print 300 KB of bytes.
    EXPECT_TRUE(vlr::test::read_text(root / "ggml-silero-v6.2.0.bin") == bytes);
    EXPECT_FALSE(std::filesystem::exists(root / "ggml-silero-v6.2.0.bin.tmp"));
    const auto seen = engine->seen();
    // After the shared download each run still loads the model and detects for itself.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].path, (root / "ggml-silero-v6.2.0.bin").string());
    EXPECT_EQ(seen[1].path, seen[0].path);
}

// Runs the real detector on a real recording. Tests in this group are skipped when either shared
// file is not there.
class RealVad : public ::testing::Test {
protected:
    void SetUp() override {
        model_file = vlr::test::shared_file("models/ggml-silero-v6.2.0.bin");
        speech_file = vlr::test::shared_file("media/jfk.wav");
        // Skipping in SetUp also keeps the test's body from running.
        if (model_file.empty() || speech_file.empty()) GTEST_SKIP() << "shared model or speech sample missing";
        root = vlr::test::scratch_dir(std::string("vad_real_") +
                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Each test works on its own copy, because one of them overwrites the model file.
        std::filesystem::copy_file(model_file, root / "ggml-silero-v6.2.0.bin");
    }
    std::filesystem::path model_file, speech_file, root;
};

TEST_F(RealVad, FindsTheFourSpeechSegmentsOfTheSample) {
    const auto audio = read_wav_16k_mono(speech_file);
    // More than 10 s at 16 kHz. It also stops the test when the file could not be read and the
    // vector is empty.
    ASSERT_GT(audio.size(), 160000u);
    // Built without an engine, so the model uses whisper.cpp and not a script.
    VADModel model(root.string());
    const whisper_vad_params defaults = whisper_vad_default_params();
    // The expected times below belong to whisper.cpp's defaults, so these replace the program's
    // own values.
    model.set_parameters(defaults.threshold, defaults.min_speech_duration_ms, defaults.max_speech_duration_s,
                         defaults.min_silence_duration_ms, defaults.speech_pad_ms);
    SignalLog log(model);
    ::testing::internal::CaptureStderr();
    const auto found = model.detect_speech_segments(audio, 0, 0.0);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "");  // whisper.cpp's chatter goes to the log, not straight to standard error
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors[0].toStdString());

    const std::vector<std::pair<double, double>> expected = {{0.32, 2.27}, {3.27, 4.41}, {5.38, 7.68}, {8.16, 10.62}};
    // Has to stop the test, as the loop reads both lists with the same index.
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(found[i].start, expected[i].first, 0.05) << i;
        EXPECT_NEAR(found[i].end, expected[i].second, 0.05) << i;
        EXPECT_LE(*found[i].chunk_end, static_cast<std::int64_t>(audio.size()));
    }

    // The speechless stretches are the gaps between them.
    vlr::models::AnalysisModel analysis;
    vlr::models::TimeRanges speech;
    for (const auto& s : found) speech.emplace_back(s.start, s.end);
    const double total = static_cast<double>(audio.size()) / 16000.0;
    const auto cuts = analysis.detect_speechless_segments(speech, total);
    // Four segments that touch neither end leave five gaps: one before, three between and one
    // after.
    ASSERT_EQ(cuts.size(), 5u);
    EXPECT_DOUBLE_EQ(cuts[0].first, 0.0);
    EXPECT_NEAR(cuts[0].second, 0.32, 0.05);
    // Gap i runs from the end of segment i - 1 to the start of segment i: the first of them from
    // 2.27 to 3.27.
    for (std::size_t i = 1; i < 4; ++i) {
        EXPECT_NEAR(cuts[i].first, expected[i - 1].second, 0.05) << i;
        EXPECT_NEAR(cuts[i].second, expected[i].first, 0.05) << i;
    }
    EXPECT_NEAR(cuts[4].first, 10.62, 0.05);
    // The outer ends are compared exactly, since they come from 0 and the total and not from the
    // detector.
    EXPECT_DOUBLE_EQ(cuts[4].second, total);
}

// The detector works through the audio stretch by stretch, its state carried from one to the next:
// the segments are the ones whisper.cpp finds in one pass over the whole audio, under each set of
// parameters, with speech and pauses across many seams (the sample three times over, then a length
// that leaves a last window part empty).
TEST_F(RealVad, StretchByStretchFindsWhatOnePassFinds) {
    const auto sample = read_wav_16k_mono(speech_file);
    std::vector<float> audio;
    // The copies follow each other without a break, so speech and pauses fall at different places
    // relative to the seams in each one.
    for (int i = 0; i < 3; ++i) audio.insert(audio.end(), sample.begin(), sample.end());
    audio.resize(audio.size() + 11111, 0.0f);
    // Each case shifts the balance in another way: many short segments, few long ones, padding
    // that can make neighbours meet, and a limit of 2 s that forces splits.
    const struct {
        const char* name;
        float threshold;
        int min_speech_ms;
        float max_speech_s;
        int min_silence_ms;
        int pad_ms;
    } cases[] = {
        {"the program's defaults", 0.5f, 250, std::numeric_limits<float>::infinity(), 500, 150},
        {"sensitive, no padding", 0.3f, 100, std::numeric_limits<float>::infinity(), 100, 0},
        {"strict, wide padding", 0.8f, 500, std::numeric_limits<float>::infinity(), 1000, 400},
        {"long speech split", 0.5f, 250, 2.0f, 300, 100},
    };
    // whisper.cpp itself, beside the model: its compute back ends first, as the model does.
    vlr::whisper_backend::install_whisper_log_handler();
    vlr::whisper_backend::ensure_compute_backends();
    whisper_vad_context_params context = whisper_vad_default_context_params();
    // The same thread count and the same CPU setting as the model's, so the two sides differ in
    // nothing but the way they go through the audio.
    context.n_threads = VADModel::DETECTOR_THREADS;
    context.use_gpu = false;
    whisper_vad_context* one_pass =
        whisper_vad_init_from_file_with_params((root / "ggml-silero-v6.2.0.bin").c_str(), context);
    ASSERT_NE(one_pass, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from the defaults so that the field not covered by the cases agrees with what the
        // model passes on.
        whisper_vad_params params = whisper_vad_default_params();
        params.threshold = c.threshold;
        params.min_speech_duration_ms = c.min_speech_ms;
        params.max_speech_duration_s = c.max_speech_s;
        params.min_silence_duration_ms = c.min_silence_ms;
        params.speech_pad_ms = c.pad_ms;
        whisper_vad_segments* expected =
            whisper_vad_segments_from_samples(one_pass, params, audio.data(), static_cast<int>(audio.size()));
        ASSERT_NE(expected, nullptr);

        // A new model for each case, so no parameters are carried over from the one before.
        VADModel model(root.string());
        model.set_parameters(c.threshold, c.min_speech_ms, c.max_speech_s, c.min_silence_ms, c.pad_ms);
        int asked = 0;
        // Counts how often the check is asked and does not cancel.
        const auto found = model.detect_speech_segments(audio, 0, 0.0, [&] {
            ++asked;
            return false;
        });
        const int n = whisper_vad_segments_n_segments(expected);
        EXPECT_GT(n, 3);
        ASSERT_EQ(found.size(), static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            // Compared for exact equality: both sides divide the same centiseconds by 100.0 and
            // the offset is 0, so any difference is a real one.
            EXPECT_EQ(found[i].start, whisper_vad_segments_get_segment_t0(expected, i) / 100.0) << i;
            EXPECT_EQ(found[i].end, whisper_vad_segments_get_segment_t1(expected, i) / 100.0) << i;
        }
        // The segments belong to the caller and are freed for each case; the context is shared by
        // all cases and freed after the loop.
        whisper_vad_free_segments(expected);
        // Asked before the run, before each stretch and after the last.
        const int stretches = static_cast<int>((audio.size() + vlr::models::VAD_STRETCH_WINDOWS * 512 - 1) /
                                               (vlr::models::VAD_STRETCH_WINDOWS * 512));
        EXPECT_GE(asked, stretches + 2);
    }
    whisper_vad_free(one_pass);
}

// A cancel during the detection ends it at the next stretch: nothing is reported and the check is
// not asked again.
TEST_F(RealVad, ACancelEndsTheDetectionBetweenTwoStretches) {
    const auto sample = read_wav_16k_mono(speech_file);
    std::vector<float> audio;
    for (int i = 0; i < 4; ++i) audio.insert(audio.end(), sample.begin(), sample.end());
    VADModel model(root.string());
    SignalLog log(model);
    int asked = 0;
    // True on the fourth call alone. A fifth call would answer false and let the run go on, and
    // the count below would show it.
    const auto found = model.detect_speech_segments(audio, 0, 0.0, [&] { return ++asked == 4; });
    EXPECT_TRUE(found.empty());
    EXPECT_EQ(asked, 4);
    // A cancelled run gives neither a result nor an error to the listeners.
    EXPECT_TRUE(log.ready.empty());
    EXPECT_TRUE(log.errors.empty());
}

// The detector hears the samples times the gain it is given, stretch by stretch, exactly as it
// hears a scaled copy of them: a quiet recording, as it is, normalised, and nearly muted.
TEST_F(RealVad, AGainIsHeardAsTheScaledSamples) {
    const auto sample = read_wav_16k_mono(speech_file);
    // Two copies of the sample at a fiftieth of its loudness, so that a gain has something to
    // change.
    std::vector<float> quiet;
    for (int i = 0; i < 2; ++i)
        for (float x : sample) quiet.push_back(x * 0.02f);
    VADModel model(root.string());
    // The result without a gain. It must not be empty, or the comparisons below could all pass on
    // empty lists.
    const auto as_is = model.detect_speech_segments(quiet, 0, 0.0);
    ASSERT_FALSE(as_is.empty());
    bool some_gain_changed_the_segments = false;
    for (const float gain : {1.0f, vlr::media::normalization_gain(quiet, 0.1), 0.002f}) {
        SCOPED_TRACE(gain);
        std::vector<float> scaled = quiet;
        // Scales each sample before the detection; the run after it leaves the samples alone and
        // passes the same factor as the gain.
        for (float& x : scaled) x *= gain;
        const auto expected = model.detect_speech_segments(scaled, 0, 0.0);
        const auto found = model.detect_speech_segments(quiet, 0, 0.0, {}, gain);
        ASSERT_EQ(found.size(), expected.size());
        for (std::size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found[i].start, expected[i].start) << i;
            EXPECT_EQ(found[i].end, expected[i].end) << i;
        }
        // Remembers whether at least one gain led to other segments than the plain run. If none
        // did, a detector that ignored its gain would pass every comparison above.
        some_gain_changed_the_segments = some_gain_changed_the_segments || found != as_is;
    }
    EXPECT_TRUE(some_gain_changed_the_segments);
}

TEST_F(RealVad, UnreadableModelIsAnError) {
    // Replaces the copy in the scratch folder. The file is still present, so no download is tried
    // and the failure comes from loading it.
    std::ofstream(root / "ggml-silero-v6.2.0.bin", std::ios::trunc) << "garbage";
    VADModel model(root.string());
    SignalLog log(model);
    EXPECT_TRUE(model.detect_speech_segments(std::vector<float>(16000, 0.0f)).empty());
    ASSERT_EQ(log.errors.size(), 1u);
    // Just the prefix is fixed; the reason after it may vary.
    EXPECT_TRUE(log.errors[0].startsWith("VAD error: ")) << log.errors[0].toStdString();
}

// ---- operations on segment lists ----

TEST(SpeechSegmentOps, SpeechlessGaps) {
    struct Case {
        std::vector<std::pair<double, double>> speech;
        double total;
        std::vector<TimeRange> gaps;
    };
    // The cases cover unsorted, overlapping and nested speech, and speech reaching outside 0 to
    // the total, which is cut to it. A pause of 0.005 s between two segments is dropped, while the
    // same length without any speech is kept as a gap. A segment of zero length still splits the
    // gap around it in two.
    const std::vector<Case> cases = {
        {{}, 120.0, {{0.0, 120.0}}},
        {{}, 0.0, {}},
        {{}, 0.005, {{0.0, 0.005}}},
        {{{1.0, 2.0}, {1.5, 3.0}}, 5.0, {{0.0, 1.0}, {3.0, 5.0}}},
        {{{1.5, 3.0}, {1.0, 2.0}}, 5.0, {{0.0, 1.0}, {3.0, 5.0}}},
        {{{0.0, 1.0}}, 5.0, {{1.0, 5.0}}},
        {{{4.0, 7.0}}, 5.0, {{0.0, 4.0}}},
        {{{6.0, 7.0}}, 5.0, {{0.0, 5.0}}},
        {{{0.0, 5.0}}, 5.0, {}},
        {{{1.0, 2.0}, {2.005, 3.0}}, 5.0, {{0.0, 1.0}, {3.0, 5.0}}},
        {{{2.0, 2.0}}, 5.0, {{0.0, 2.0}, {2.0, 5.0}}},
        {{{1.0, 4.0}, {2.0, 3.0}}, 5.0, {{0.0, 1.0}, {4.0, 5.0}}},
        {{{-1.0, 1.0}, {4.5, 9.0}}, 5.0, {{1.0, 4.5}}},
    };
    for (const Case& c : cases) {
        std::vector<SpeechSegment> segs;
        for (const auto& [s, e] : c.speech) segs.push_back(seg(s, e));
        // Kept to show that the function leaves its input alone, although it has to put the
        // segments in order.
        const auto before = segs;
        EXPECT_EQ(VADModel::compute_speechless_segments(segs, c.total), c.gaps)
            << "speech " << c.speech.size() << " total " << c.total;
        EXPECT_EQ(segs, before);
    }
}

TEST(SpeechSegmentOps, TotalRangeAndMerge) {
    const std::vector<SpeechSegment> segs = {seg(1.0, 2.0), seg(1.5, 3.0)};
    // Adds up the lengths one by one: 1.0 + 1.5 = 2.5. The overlap from 1.5 to 2.0 counts twice;
    // the time covered would be 2.0.
    EXPECT_DOUBLE_EQ(VADModel::compute_total_speech_duration(segs), 2.5);
    EXPECT_DOUBLE_EQ(VADModel::compute_total_speech_duration({}), 0.0);

    const std::vector<SpeechSegment> one = {seg(2.0, 3.0)};
    // Touching is not overlapping: a range that begins where the segment ends, or ends where it
    // begins, finds nothing.
    EXPECT_TRUE(VADModel::find_segments_in_range(one, 3.0, 4.0).empty());
    EXPECT_TRUE(VADModel::find_segments_in_range(one, 1.0, 2.0).empty());
    // A range inside a segment returns the whole segment, not a part cut to the range.
    EXPECT_EQ(VADModel::find_segments_in_range(one, 2.5, 2.6), one);

    // The first track lists its later segment first, and c starts together with b on another
    // track, so both sorting and ties are tested.
    SpeechSegment a = seg(4.0, 5.0), b = seg(1.0, 2.0), c = seg(1.0, 1.5);
    a.track_id = 0;
    b.track_id = 0;
    c.track_id = 1;
    const auto [all, gaps] = VADModel::merge_segments_across_tracks({{0, {a, b}}, {1, {c}}}, 6.0);
    EXPECT_EQ(all, (std::vector<SpeechSegment>{b, c, a}));  // equal starts keep the track order
    // A gap needs silence on all tracks. The segment c lies within b and changes nothing, so the
    // gaps are those left by 1 to 2 and 4 to 5.
    EXPECT_EQ(gaps, (std::vector<TimeRange>{{0.0, 1.0}, {2.0, 4.0}, {5.0, 6.0}}));
    // Here 0.005 s without speech gives no gap, unlike compute_speechless_segments, which returns
    // it for the same input.
    EXPECT_EQ(VADModel::merge_segments_across_tracks({}, 0.005).second, std::vector<TimeRange>{});
    EXPECT_EQ(VADModel::merge_segments_across_tracks({}, 3.0).second, (std::vector<TimeRange>{{0.0, 3.0}}));
}
