#include "vlr/models/transcription/transcription_model.h"

#include "vlr/models/analysis/vad_model.h"
#include "vlr/models/analysis/whisper_log.h"

#include "scripted_whisper.h"
#include "support/fixtures.h"
#include "support/log_capture.h"
#include "support/model_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <thread>
#include <tuple>

namespace vlr::models {
namespace {

using test::FakeRegistry;
using test::ScriptedEngine;
using test::ScriptSegment;
using test::ScriptToken;
using test::tok;

// The model's signals as text, in emission order, from whatever thread emits them.
class Recorder {
public:
    // Direct connections: the lambdas run on the emitting thread, guarded by the mutex.
    explicit Recorder(TranscriptionModel& m) : model_(m) {
        on(&TranscriptionModel::model_downloading, [this](int p) { add("downloading " + std::to_string(p)); });
        on(&TranscriptionModel::model_ready, [this] { add("ready"); });
        on(&TranscriptionModel::model_error, [this](const TranscriptionError& e) {
            {
                std::lock_guard lock(mutex_);
                errors_.push_back(e);
            }
            add(e.is_segment_error ? "segment error" : "error");
        });
        on(&TranscriptionModel::segment_started, [this](int i) { add("started " + std::to_string(i)); });
        on(&TranscriptionModel::segment_progress, [this](int i, const TranscriptionSegment& s) {
            {
                std::lock_guard lock(mutex_);
                results_[i] = s;
            }
            add("progress " + std::to_string(i));
        });
        on(&TranscriptionModel::segment_done, [this](int i) { add("done " + std::to_string(i)); });
        on(&TranscriptionModel::transcription_complete, [this] { add("complete"); });
    }
    ~Recorder() {
        for (const auto& c : c_) QObject::disconnect(c);
    }
    std::vector<std::string> events() {
        std::lock_guard lock(mutex_);
        return events_;
    }
    std::vector<TranscriptionError> errors() {
        std::lock_guard lock(mutex_);
        return errors_;
    }
    TranscriptionSegment result(int i) {
        std::lock_guard lock(mutex_);
        return results_.at(i);
    }

private:
    template <typename Signal, typename F>
    void on(Signal signal, F f) {
        c_.push_back(QObject::connect(&model_, signal, &model_, std::move(f), Qt::DirectConnection));
    }
    void add(std::string e) {
        std::lock_guard lock(mutex_);
        events_.push_back(std::move(e));
    }

    TranscriptionModel& model_;
    std::mutex mutex_;
    std::vector<std::string> events_;
    std::vector<TranscriptionError> errors_;
    std::map<int, TranscriptionSegment> results_;
    std::vector<QMetaObject::Connection> c_;
};

// A one-shot gate between two threads.
class Gate {
public:
    void open() {
        std::lock_guard lock(m_);
        open_ = true;
        cv_.notify_all();
    }
    bool wait(int ms = 60000) {
        std::unique_lock lock(m_);
        return cv_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return open_; });
    }

private:
    std::mutex m_;
    std::condition_variable cv_;
    bool open_ = false;
};

std::string test_name() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

class TranscriptionModelTest : public ::testing::Test {
protected:
    void SetUp() override { root = test::scratch_dir("transcription_" + test_name()); }
    // A file the scripted engine accepts as a model.
    void place_model(const std::string& size) { test::write_model_file(root / ("ggml-" + size + ".bin")); }
    std::unique_ptr<TranscriptionModel> make_model() {
        return std::make_unique<TranscriptionModel>(root.string(), engine, registry);
    }
    std::unique_ptr<TranscriptionModel> loaded_model() {
        place_model("base");
        auto m = make_model();
        m->initialize_model();
        EXPECT_TRUE(m->model_ready_flag());
        return m;
    }
    // A fresh engine, making recognition states or not, whose decodes of one word each open
    // `decoding` and wait for `release`.
    void block_every_decode(bool side_by_side, Gate& decoding, Gate& release);
    // The tiny model (recognised side by side when the engine makes states) with `packages` queued.
    std::unique_ptr<TranscriptionModel> tiny_model_with(int packages) {
        place_model("tiny");
        auto m = make_model();
        m->set_model_size("tiny");
        m->initialize_model();
        EXPECT_TRUE(m->model_ready_flag());
        for (int i = 0; i < packages; ++i) m->queue_package(package(i, 1));
        return m;
    }
    // A package of `n` speech segments of 1 s each, vad_index first, first+1, ...
    static SegmentPackage package(int first, int n) {
        SegmentPackage p;
        for (int i = 0; i < n; ++i) {
            PackagedSegment s{first + i, std::vector<float>(16000), 10.0 * (first + i),
                              0.0,       10.0 * (first + i) + 0.2,  10.0 * (first + i) + 0.8};
            s.package_offset = i * 2.0;
            p.segments.push_back(s);
        }
        p.total_duration = n * 2.0 - 1.0;
        p.audio.assign(static_cast<std::size_t>(p.total_duration * 16000), 0.0f);
        return p;
    }
    void script(std::vector<std::vector<ScriptSegment>> decodes) {
        std::lock_guard lock(engine->script->mutex);
        engine->script->decodes = std::move(decodes);
    }
    // Decode number `which` (every decode when absent) opens `reached` and waits for `resume`.
    void pause_decode(std::optional<int> which, Gate& reached, Gate& resume) {
        std::lock_guard lock(engine->script->mutex);
        engine->script->on_full = [which, &reached, &resume](int decode) {
            if (which && decode != *which) return;
            reached.open();
            resume.wait();
        };
    }

    std::filesystem::path root;
    std::shared_ptr<ScriptedEngine> engine = std::make_shared<ScriptedEngine>();
    std::shared_ptr<FakeRegistry> registry = std::make_shared<FakeRegistry>();
};

// One whisper.cpp segment with one word per (text, t0, t1) in centiseconds.
ScriptSegment words_segment(std::vector<std::tuple<std::string, int, int>> words, std::string text = "") {
    ScriptSegment s;
    s.text = text;
    for (const auto& [w, t0, t1] : words) s.tokens.push_back(tok(" " + w, t0, t1));
    if (!words.empty()) {
        s.t0 = std::get<1>(words.front());
        s.t1 = std::get<2>(words.back());
    }
    return s;
}

TEST_F(TranscriptionModelTest, NewModelDefaults) {
    auto m = make_model();
    EXPECT_EQ(m->model_base_path(), root.string());
    EXPECT_EQ(m->current_model_size(), "base");
    EXPECT_EQ(m->current_language(), "");
    EXPECT_FALSE(m->use_gpu());
    EXPECT_EQ(m->gpu_device(), 0);
    EXPECT_FALSE(m->speaker_turns_enabled());
    EXPECT_FALSE(m->model_ready_flag());
    EXPECT_EQ(m->package_queue_size(), 0u);
    EXPECT_EQ(m->total_duration(), 0.0);
    EXPECT_EQ(m->transcribed_duration(), 0.0);
    EXPECT_FALSE(m->is_cancelled());
    EXPECT_EQ(m->model_source_primary(), "huggingface");
    EXPECT_EQ(m->model_source_fallback(), "vlr_production");
    EXPECT_EQ(m->get_model_size_text(), "145MB");
    EXPECT_EQ(engine->script->contexts_created, 0);
    EXPECT_EQ(registry->load_calls, 0);
}

TEST(TranscriptionModelTables, SizesPresetsAndVariants) {
    ASSERT_EQ(MODEL_SIZES_TXT.size(), 12u);
    EXPECT_EQ(MODEL_SIZES_TXT.front().first, "tiny");
    EXPECT_EQ(MODEL_SIZES_TXT.back().first, "large-v3");
    EXPECT_EQ(*find_model_entry(MODEL_SIZES_BYTES, "large"), 3000000000LL);
    struct Case {
        const char* size;
        whisper_alignment_heads_preset preset;
    };
    const Case cases[] = {
        {"tiny", WHISPER_AHEADS_TINY},
        {"tiny.en", WHISPER_AHEADS_TINY_EN},
        {"small.en-tdrz", WHISPER_AHEADS_SMALL_EN},
        {"large", WHISPER_AHEADS_LARGE_V3},
        {"large-v1", WHISPER_AHEADS_LARGE_V1},
        {"medium", WHISPER_AHEADS_MEDIUM},
        {"unknown", WHISPER_AHEADS_BASE},
        {"small.en-tdrz-tdrz", WHISPER_AHEADS_BASE},
    };
    for (const Case& c : cases) EXPECT_EQ(TranscriptionModel::effective_dtw_preset(c.size), c.preset) << c.size;
}

TEST_F(TranscriptionModelTest, SettersAndEffectiveSize) {
    auto m = loaded_model();
    m->set_model_size("large-v3-turbo");
    m->set_model_size("");
    EXPECT_EQ(m->current_model_size(), "base");
    EXPECT_TRUE(m->model_ready_flag());  // refused sizes keep the model

    m->set_speaker_turns_enabled(false);  // unchanged: stays loaded
    EXPECT_TRUE(m->model_ready_flag());
    m->set_language("es");
    EXPECT_TRUE(m->model_ready_flag());
    m->set_model_size("base");  // the same size still unloads
    EXPECT_FALSE(m->model_ready_flag());
    EXPECT_EQ(engine->script->contexts_freed, 1);

    m->set_model_size("small.en");
    m->set_speaker_turns_enabled(true);
    EXPECT_EQ(m->effective_model_size(), "small.en-tdrz");
    EXPECT_EQ(m->get_model_size_text(), "490MB");
    place_model("small.en");
    EXPECT_TRUE(m->needs_download());  // asks for the speaker-turn file
    place_model("small.en-tdrz");
    EXPECT_FALSE(m->needs_download());
    m->set_model_size("medium");
    EXPECT_EQ(m->effective_model_size(), "medium");

    m->set_gpu_device(-2);
    EXPECT_EQ(m->gpu_device(), 0);
    m->set_gpu_device(7);
    EXPECT_EQ(m->gpu_device(), 7);
    EXPECT_EQ(engine->script->contexts_freed, 1);  // unloading an unloaded model frees nothing
}

TEST_F(TranscriptionModelTest, LoadParametersAndDevice) {
    registry->devs.push_back({"Vulkan0", "Radeon", BACKEND_DEVICE_TYPE_GPU});
    place_model("small.en-tdrz");
    auto m = make_model();
    m->set_model_size("small.en");
    m->set_speaker_turns_enabled(true);
    m->set_gpu_mode(true);
    m->set_gpu_device(1);  // only one GPU: device 0 is used
    Recorder rec(*m);
    m->initialize_model();
    EXPECT_EQ(rec.events(), (std::vector<std::string>{"ready"}));
    const auto& p = engine->script->context_params;
    EXPECT_FALSE(p.flash_attn);
    EXPECT_TRUE(p.dtw_token_timestamps);
    EXPECT_TRUE(p.use_gpu);
    EXPECT_EQ(p.gpu_device, 0);
    EXPECT_EQ(m->gpu_device(), 1);
    EXPECT_EQ(p.dtw_aheads_preset, WHISPER_AHEADS_SMALL_EN);
    EXPECT_EQ(engine->script->loaded_path, (root / "ggml-small.en-tdrz.bin").string());
    EXPECT_EQ(registry->load_calls, 1);

    // Ready: a second call emits nothing.
    m->initialize_model();
    EXPECT_EQ(rec.events().size(), 1u);
    EXPECT_EQ(engine->script->contexts_created, 1);
}

TEST_F(TranscriptionModelTest, LoadFailures) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
        std::string want_prefix;
    };
    const Case cases[] = {
        {"empty file", [&] { std::ofstream(root / "ggml-base.bin"); },
         "Error initializing model: model file " + (root / "ggml-base.bin").string() + " is empty"},
        {"a folder", [&] { std::filesystem::create_directory(root / "ggml-base.bin"); },
         "Error initializing model: model file " + (root / "ggml-base.bin").string() + " is not a regular file"},
        {"whisper.cpp refuses it",
         [&] {
             place_model("base");
             engine->script->on_load = [] { throw std::runtime_error("bad magic"); };
         },
         "Error initializing model: bad magic"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        engine->script->on_load = nullptr;
        c.prepare();
        auto m = make_model();
        Recorder rec(*m);
        m->initialize_model();
        EXPECT_EQ(rec.events(), (std::vector<std::string>{"error"})) << c.name;
        ASSERT_EQ(rec.errors().size(), 1u);
        EXPECT_EQ(rec.errors()[0].message, c.want_prefix) << c.name;
        EXPECT_FALSE(rec.errors()[0].is_segment_error);
        EXPECT_FALSE(m->model_ready_flag());
    }
}

// A file in the models folder that is no model by its header counts as not installed, with the
// reason; a load still tells what is wrong with it, and only a download asked for replaces it.
// The header check's verdict, kept for a file that has not changed, follows every change of it:
// another file of the same size and times put in its place, and rewrites in place with the
// modification time put back.
TEST_F(TranscriptionModelTest, TheVerdictOnAModelFileFollowsEveryChangeOfIt) {
    const auto file = root / "ggml-base.bin";
    const auto other = root / "other.bin";
    test::write_model_file(file);
    const std::string good = test::read_text(file);
    std::string bad = good;
    bad[0] = 'x';
    test::write_text(other, bad);
    const auto then = std::filesystem::last_write_time(file) - std::chrono::minutes(5);
    std::filesystem::last_write_time(file, then);
    std::filesystem::last_write_time(other, then);
    // A verdict is kept once the file's last change is a moment back.
    std::this_thread::sleep_for(std::chrono::milliseconds(2200));
    auto m = make_model();
    EXPECT_FALSE(m->needs_download());
    EXPECT_FALSE(m->needs_download());
    std::filesystem::rename(other, file);
    EXPECT_TRUE(m->needs_download()) << "another file in its place";
    EXPECT_NE(m->model_file_problem(), "");
    for (const auto& [name, bytes, unusable] :
         {std::tuple{"a model written over it", good, false}, std::tuple{"a damaged one written over it", bad, true},
          std::tuple{"a model again", good, false}}) {
        SCOPED_TRACE(name);
        test::write_text(file, bytes);
        std::filesystem::last_write_time(file, then);
        EXPECT_EQ(m->needs_download(), unusable);
        EXPECT_EQ(m->model_file_problem().empty(), !unusable);
    }
}

TEST_F(TranscriptionModelTest, AFileThatIsNoModelCountsAsNotInstalled) {
    const auto file = root / "ggml-base.bin";
    const std::string prefix = "model file " + file.string() + " ";
    std::string good;
    {
        test::write_model_file(file);
        good = test::read_text(file);
    }
    struct Case {
        const char* name;
        std::string bytes;
        std::string problem;  // "" for a file that passes
    };
    const Case cases[] = {
        {"a model's header", good, ""},
        {"empty", "", "is not a speech model: it is too short for one"},
        {"text", "scripted", "is not a speech model: it does not begin as one"},
        {"cut in the header", good.substr(0, 30), "is cut short (in its header)"},
        {"cut in the mel filters", good.substr(0, 20000), "is cut short (in its mel filters)"},
        {"no vocabulary's count", good.substr(0, good.size() - 4), "is cut short (in its vocabulary)"},
        {"no model's dimensions", std::string("lmgg") + std::string(60, '\0'),
         "is not a speech model: its header holds no speech model's dimensions"},
    };
    auto m = make_model();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::write_text(file, c.bytes);
        EXPECT_EQ(whisper_model_header_problem(file).value_or(""), c.problem.empty() ? "" : prefix + c.problem);
        EXPECT_EQ(m->needs_download(), !c.problem.empty());
        EXPECT_EQ(m->model_file_problem(), c.problem.empty() ? "" : prefix + c.problem);
    }
    std::filesystem::remove(file);
    EXPECT_TRUE(m->needs_download());
    EXPECT_EQ(m->model_file_problem(), "") << "a missing file is no unusable one";

    // Loading a text file says why it is refused; the download asked for replaces it (and fails here,
    // with no server).
    test::write_text(file, "scripted");
    m->set_download_sources(whisper_backend::download_sources_below("http://127.0.0.1:1"));
    m->set_model_source_fallback("");
    Recorder rec(*m);
    engine->script->on_load = [] { throw std::runtime_error("not a model"); };
    m->initialize_model();
    m->initialize_model({}, {}, true);
    ASSERT_EQ(rec.errors().size(), 2u);
    EXPECT_EQ(rec.errors()[0].message, "Error initializing model: not a model");
    EXPECT_EQ(rec.errors()[1].message.rfind("Failed to download model: Failed to download http://127.0.0.1:1/", 0), 0u)
        << rec.errors()[1].message;
    EXPECT_EQ(test::read_text(file), "scripted") << "a failed download leaves the file as it was";
}

TEST_F(TranscriptionModelTest, DownloadFailureIsReported) {
    auto m = make_model();
    m->set_download_sources(whisper_backend::download_sources_below("http://127.0.0.1:1"));
    m->set_model_source_fallback("");
    Recorder rec(*m);
    m->initialize_model();
    ASSERT_EQ(rec.events(), (std::vector<std::string>{"error"}));
    EXPECT_EQ(rec.errors()[0].message.rfind("Failed to download model: Failed to download http://127.0.0.1:1/", 0), 0u)
        << rec.errors()[0].message;
    // It says what to do without a connection: which file goes where.
    const std::string hint =
        ". Without a connection, put the model file ggml-base.bin into the models folder " + root.string();
    const std::string message = rec.errors()[0].message;
    EXPECT_EQ(message.substr(message.size() - std::min(message.size(), hint.size())), hint);
    EXPECT_FALSE(m->model_ready_flag());
    // The failed load is over: the next call tries again.
    m->initialize_model();
    EXPECT_EQ(rec.events().size(), 2u);
}

TEST_F(TranscriptionModelTest, CancelResetCleanup) {
    auto m = loaded_model();
    m->queue_package(package(0, 1));
    m->queue_package(package(1, 2));
    EXPECT_EQ(m->package_queue_size(), 2u);
    EXPECT_DOUBLE_EQ(m->total_duration(), 4.0);
    m->cancel_transcription();
    EXPECT_TRUE(m->is_cancelled());
    EXPECT_EQ(m->package_queue_size(), 0u);
    EXPECT_DOUBLE_EQ(m->total_duration(), 4.0);
    EXPECT_TRUE(m->model_ready_flag());
    m->initialize_model();  // the cancel concerns the queue only
    EXPECT_TRUE(m->model_ready_flag());

    // A cancelled model processes nothing and reports no completion.
    Recorder rec(*m);
    m->queue_package(package(0, 1));
    m->process_queue();
    EXPECT_TRUE(rec.events().empty());

    m->reset();
    EXPECT_FALSE(m->is_cancelled());
    EXPECT_EQ(m->package_queue_size(), 0u);
    EXPECT_EQ(m->total_duration(), 0.0);
    EXPECT_EQ(m->transcribed_duration(), 0.0);
    EXPECT_TRUE(m->model_ready_flag());

    m->cleanup();
    EXPECT_TRUE(m->is_cancelled());
    EXPECT_FALSE(m->model_ready_flag());
    finish_stopped_recognitions();  // the model is freed on a thread of its own
    EXPECT_EQ(engine->script->contexts_freed, 1);
}

TEST_F(TranscriptionModelTest, DecodingParameters) {
    auto m = loaded_model();
    script({{words_segment({{"hi", 0, 50}})}});
    const std::vector<float> audio(16000);
    ASSERT_TRUE(m->transcribe_audio(audio, 0.0, 1.0));
    m->set_language("es");
    ASSERT_TRUE(m->transcribe_audio(audio, 0.0, 1.0));
    ASSERT_EQ(engine->script->params.size(), 2u);
    const whisper_full_params& p = engine->script->params[0];
    const int hw = static_cast<int>(std::thread::hardware_concurrency());
    EXPECT_EQ(p.n_threads, hw == 0 ? 4 : std::min(4, std::max(2, hw / 2)));
    EXPECT_TRUE(p.no_context);
    EXPECT_TRUE(p.single_segment);
    EXPECT_FALSE(p.print_progress);
    EXPECT_FALSE(p.print_realtime);
    EXPECT_FALSE(p.print_timestamps);
    EXPECT_TRUE(p.token_timestamps);
    EXPECT_FALSE(p.translate);
    EXPECT_FALSE(p.tdrz_enable);
    EXPECT_EQ(p.max_len, 0);
    EXPECT_FALSE(p.split_on_word);
    EXPECT_EQ(p.max_tokens, 0);
    EXPECT_FLOAT_EQ(p.thold_pt, 0.01f);
    EXPECT_FLOAT_EQ(p.thold_ptsum, 0.01f);
    EXPECT_TRUE(p.suppress_blank);
    EXPECT_FLOAT_EQ(p.temperature, 0.0f);
    EXPECT_FLOAT_EQ(p.temperature_inc, 0.2f);
    EXPECT_FLOAT_EQ(p.entropy_thold, 2.4f);
    EXPECT_FLOAT_EQ(p.logprob_thold, -1.0f);
    EXPECT_FLOAT_EQ(p.no_speech_thold, 0.6f);
    EXPECT_EQ(p.beam_search.beam_size, 2);
    // The encoder runs over the chunk, not the whole 30 s window: 1 s is 50 positions.
    EXPECT_EQ(p.audio_ctx, 128);
    EXPECT_EQ(TranscriptionModel::encoder_context_for(0), 128);
    EXPECT_EQ(TranscriptionModel::encoder_context_for(10 * 16000), 576);
    EXPECT_EQ(TranscriptionModel::encoder_context_for(29 * 16000), 1500);
    EXPECT_EQ(TranscriptionModel::encoder_context_for(30 * 16000), 0);
    EXPECT_EQ(p.strategy, WHISPER_SAMPLING_GREEDY);
    EXPECT_EQ(engine->script->languages, (std::vector<std::string>{"", "es"}));
    EXPECT_EQ(engine->script->sample_counts, (std::vector<int>{16000, 16000}));

    // Speaker-turn mode and an English-only size.
    place_model("small.en-tdrz");
    m->set_model_size("small.en");
    m->set_speaker_turns_enabled(true);
    m->initialize_model();
    ASSERT_TRUE(m->transcribe_audio(audio, 0.0, 1.0));
    const whisper_full_params& t = engine->script->params[2];
    EXPECT_FALSE(t.no_context);
    EXPECT_FALSE(t.single_segment);
    EXPECT_TRUE(t.tdrz_enable);
    EXPECT_EQ(t.max_len, 60);
    EXPECT_TRUE(t.split_on_word);
    EXPECT_EQ(engine->script->languages[2], "en");
}

TEST_F(TranscriptionModelTest, ChunkResult) {
    auto m = loaded_model();
    const std::vector<float> audio(16000);
    // No segment: none, but the stretch counts as heard (the run's progress moves on).
    script({{}});
    EXPECT_FALSE(m->transcribe_audio(audio, 0.0, 1.0));
    EXPECT_EQ(m->transcribed_duration(), 1.0);

    // Texts joined with single blanks (an empty one in the middle leaves two), words shifted and repaired.
    script({{words_segment({{"Hello.", 0, 50}}, " Hello. "), words_segment({}, ""),
             words_segment({{"World", 40, 80}}, "World [SPEAKER_TURN]")}});
    auto r = m->transcribe_audio(audio, 10.0, 12.5, 3);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->text, "Hello.  World");
    EXPECT_EQ(r->start, 10.0);
    EXPECT_EQ(r->end, 12.5);
    EXPECT_EQ(r->track_id, 3);
    ASSERT_EQ(r->words.size(), 2u);
    EXPECT_DOUBLE_EQ(r->words[0].start, 10.0);
    EXPECT_DOUBLE_EQ(r->words[0].end, 10.5);
    EXPECT_DOUBLE_EQ(r->words[1].start, 10.5);  // overlap repaired
    EXPECT_DOUBLE_EQ(r->words[1].end, 10.8);
    ASSERT_TRUE(r->speaker_turns.has_value());
    EXPECT_TRUE(r->speaker_turns->empty());
    EXPECT_DOUBLE_EQ(m->transcribed_duration(), 3.5);

    // Segments without text or words still give a result; speaker-turn markers are plain words here.
    script({{ScriptSegment{"", 0, 0, {}}, words_segment({{"[SPEAKER_TURN]", 0, 10}})}});
    r = m->transcribe_audio(audio, 0.0, 1.0);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->text, "");
    ASSERT_EQ(r->words.size(), 1u);
    EXPECT_EQ(r->words[0].word, "[SPEAKER_TURN]");
}

TEST_F(TranscriptionModelTest, SpeakerTurnTimes) {
    place_model("small.en-tdrz");
    auto m = make_model();
    m->set_model_size("small.en");
    m->set_speaker_turns_enabled(true);
    m->initialize_model();
    const std::vector<float> audio(16000);
    auto turn_script = [&](std::int64_t marker_dtw, std::int64_t segment_end) {
        ScriptSegment s{"a [SPEAKER_TURN]",
                        0,
                        segment_end,
                        {tok(" a", 0, 100), ScriptToken{" [SPEAKER_TURN]", 300, 330, marker_dtw}}};
        s.speaker_turn_next = true;
        script({{s}});
    };
    turn_script(320, 320);
    auto r = m->transcribe_audio(audio, 0.0, 4.0);
    ASSERT_TRUE(r);
    EXPECT_EQ(*r->speaker_turns, (std::vector<double>{3.20}));
    EXPECT_EQ(r->text, "a");
    ASSERT_EQ(r->words.size(), 1u);
    turn_script(320, 321);
    r = m->transcribe_audio(audio, 10.0, 14.0);
    ASSERT_TRUE(r);
    ASSERT_EQ(r->speaker_turns->size(), 2u);
    EXPECT_DOUBLE_EQ((*r->speaker_turns)[0], 13.20);
    EXPECT_DOUBLE_EQ((*r->speaker_turns)[1], 13.21);
}

TEST_F(TranscriptionModelTest, ChunkFailureAndNoModel) {
    auto m = make_model();
    const std::vector<float> audio(16000);
    Recorder rec(*m);
    EXPECT_FALSE(m->transcribe_audio(audio, 0.0, 1.0));  // nothing loaded
    place_model("base");
    m->initialize_model();
    engine->script->results = {3};
    EXPECT_THROW(m->transcribe_audio(audio, 0.0, 12.5, std::nullopt, 100.0), std::runtime_error);
    ASSERT_EQ(rec.errors().size(), 1u);
    const TranscriptionError e = rec.errors()[0];
    EXPECT_EQ(e.message, "Transcription error for segment 100.00-112.50s: whisper_full failed with code 3");
    EXPECT_EQ(e.start_time, 100.0);
    EXPECT_EQ(e.end_time, 112.5);
    EXPECT_TRUE(e.is_segment_error);
    EXPECT_EQ(m->transcribed_duration(), 0.0);

    m->cancel_transcription();
    EXPECT_FALSE(m->transcribe_audio(audio, 0.0, 1.0));
    EXPECT_EQ(engine->script->decode_count, 1);
}

TEST_F(TranscriptionModelTest, QueueSignalOrderForTwoPackages) {
    auto m = loaded_model();
    // Package 0 (segments 0, 1): one word in each; package 1 (segment 2): no segment (silence).
    script({{words_segment({{"one", 10, 40}, {"two", 220, 260}})}, {}});
    m->queue_package(package(0, 2));
    m->queue_package(package(2, 1));
    Recorder rec(*m);
    m->process_queue();
    EXPECT_EQ(rec.events(), (std::vector<std::string>{"started 0", "started 1", "progress 0", "done 0", "progress 1",
                                                      "done 1", "started 2", "done 2", "complete"}));
    const TranscriptionSegment s0 = rec.result(0);
    EXPECT_EQ(s0.text, "one");
    EXPECT_DOUBLE_EQ(s0.start, 0.2);
    EXPECT_DOUBLE_EQ(s0.end, 0.8);
    ASSERT_EQ(s0.words.size(), 1u);
    EXPECT_FALSE(s0.track_id.has_value());
    ASSERT_TRUE(s0.speaker_turns.has_value());
    EXPECT_TRUE(s0.speaker_turns->empty());
    const TranscriptionSegment s1 = rec.result(1);
    EXPECT_EQ(s1.text, "two");
    EXPECT_DOUBLE_EQ(s1.words[0].start, 10.2);         // media time of segment 1
    EXPECT_DOUBLE_EQ(m->transcribed_duration(), 4.0);  // the silent package counts as heard
    EXPECT_DOUBLE_EQ(m->total_duration(), 4.0);
}

// A small model's packages are recognised side by side on states beside the model's context, one
// thread each, as many at a time as a recognition has threads; the results come in package order.
TEST_F(TranscriptionModelTest, SmallModelPackagesSideBySideInOrder) {
    {
        std::lock_guard lock(engine->script->mutex);
        engine->script->side_states = true;
    }
    place_model("tiny");
    auto m = make_model();
    m->set_model_size("tiny");
    m->initialize_model();
    ASSERT_TRUE(m->model_ready_flag());
    script({{words_segment({{"word", 10, 40}})}});
    const unsigned processors = std::thread::hardware_concurrency();
    const int lanes = static_cast<int>(std::clamp((processors == 0 ? 4u : processors) / 2, 2u, 4u));
    const int packages = lanes + 1;
    for (int i = 0; i < packages; ++i) m->queue_package(package(i, 1));
    Recorder rec(*m);
    m->process_queue();

    std::vector<std::string> expected;
    for (int i = 0; i < lanes; ++i) expected.push_back("started " + std::to_string(i));
    for (int i = 0; i < lanes; ++i) {
        expected.push_back("progress " + std::to_string(i));
        expected.push_back("done " + std::to_string(i));
    }
    for (const char* e : {"started ", "progress ", "done "}) expected.push_back(e + std::to_string(lanes));
    expected.push_back("complete");
    EXPECT_EQ(rec.events(), expected);
    const double first = rec.result(0).words.at(0).start;
    for (int i = 0; i < packages; ++i) {
        const TranscriptionSegment s = rec.result(i);
        EXPECT_EQ(s.text, "word");
        ASSERT_EQ(s.words.size(), 1u);
        EXPECT_DOUBLE_EQ(s.words[0].start - first, 10.0 * i);  // each in its own segment's media time
    }
    {
        std::lock_guard lock(engine->script->mutex);
        EXPECT_EQ(engine->script->states_made, lanes - 1);
        ASSERT_EQ(engine->script->params.size(), static_cast<std::size_t>(packages));
        // One thread per lane; the package left over alone gets the threads of a whole recognition.
        int single = 0;
        for (const whisper_full_params& p : engine->script->params) single += p.n_threads == 1;
        EXPECT_EQ(single, lanes);
        EXPECT_EQ(engine->script->params.back().n_threads, lanes);
    }
    m->cleanup();
    finish_stopped_recognitions();
    std::lock_guard lock(engine->script->mutex);
    EXPECT_EQ(engine->script->contexts_freed, lanes);  // the states with the context
}

TEST_F(TranscriptionModelTest, QueueEdgeCases) {
    auto m = loaded_model();
    {
        // Empty queue: completion only. A segment without words still gets an empty result.
        Recorder rec(*m);
        m->process_queue();
        EXPECT_EQ(rec.events(), (std::vector<std::string>{"complete"}));
    }
    {
        script({{words_segment({{"a", 10, 40}, {"b", 410, 450}})}});
        m->queue_package(package(0, 3));
        Recorder rec(*m);
        m->process_queue();
        EXPECT_EQ(rec.result(1).text, "");
        EXPECT_TRUE(rec.result(1).words.empty());
        EXPECT_TRUE(rec.result(1).speaker_turns->empty());
        EXPECT_EQ(rec.result(2).text, "b");
    }
    {
        // A failure in the second of three packages: reported, its segments closed, the run goes on.
        engine->script->results = {0, 5, 0};
        script({{words_segment({{"a", 10, 40}})}});
        engine->script->decode_count = 0;
        m->reset();
        for (int i = 0; i < 3; ++i) m->queue_package(package(i, 1));
        Recorder rec(*m);
        m->process_queue();
        EXPECT_EQ(rec.events(),
                  (std::vector<std::string>{"started 0", "progress 0", "done 0", "started 1", "segment error", "done 1",
                                            "started 2", "progress 2", "done 2", "complete"}));
        EXPECT_DOUBLE_EQ(m->transcribed_duration(), 2.0);
        EXPECT_DOUBLE_EQ(m->total_duration(), 3.0);
    }
}

TEST_F(TranscriptionModelTest, FailedLoadEndsTheRunWithoutCompletion) {
    auto m = make_model();  // no model file, downloads fail
    m->set_download_sources(whisper_backend::download_sources_below("http://127.0.0.1:1"));
    m->set_model_source_fallback("");
    m->queue_package(package(0, 1));
    Recorder rec(*m);
    m->process_queue();
    EXPECT_EQ(rec.events(), (std::vector<std::string>{"error"}));
    EXPECT_EQ(m->package_queue_size(), 1u);  // kept for a retry

    place_model("base");
    m->process_queue();
    EXPECT_EQ(rec.events(), (std::vector<std::string>{"error", "ready", "started 0", "done 0", "complete"}));
}

TEST_F(TranscriptionModelTest, CancelDuringPackageTwoOfFive) {
    auto m = loaded_model();
    script({{words_segment({{"w", 10, 40}})}});
    Gate in_second, cancelled;
    pause_decode(1, in_second, cancelled);
    for (int i = 0; i < 5; ++i) m->queue_package(package(i, 1));
    Recorder rec(*m);
    std::thread worker([&] { m->process_queue(); });
    ASSERT_TRUE(in_second.wait());
    m->cancel_transcription();
    cancelled.open();
    worker.join();
    finish_stopped_recognitions();
    // The package under way at the cancel reports nothing, though whisper.cpp went on to its end.
    EXPECT_EQ(rec.events(), (std::vector<std::string>{"started 0", "progress 0", "done 0", "started 1"}));
    EXPECT_EQ(m->package_queue_size(), 0u);
}

void TranscriptionModelTest::block_every_decode(bool side_by_side, Gate& decoding, Gate& release) {
    engine = std::make_shared<ScriptedEngine>();
    script({{words_segment({{"w", 10, 40}})}});
    pause_decode(std::nullopt, decoding, release);
    std::lock_guard lock(engine->script->mutex);
    engine->script->side_states = side_by_side;
}

// Waits until `done` holds, for at most a minute.
bool eventually(const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

int contexts_freed(const ScriptedEngine& engine) {
    std::lock_guard lock(engine.script->mutex);
    return engine.script->contexts_freed;
}

// Neither the shutdown's cleanup nor the run waits for chunks that whisper.cpp goes on with (here
// decodes that never look at the stop, one lane and side by side): both return while the chunks
// are still in whisper.cpp, which keeps the model until they end, frees it then and reports nothing
// of them. The recogniser may be gone by then.
TEST_F(TranscriptionModelTest, CleanupAndTheRunReturnWhileChunksAreInWhisper) {
    for (const bool side_by_side : {false, true}) {
        SCOPED_TRACE(side_by_side ? "side by side" : "one lane");
        Gate decoding, release;
        block_every_decode(side_by_side, decoding, release);
        auto m = tiny_model_with(4);
        ASSERT_TRUE(m->model_ready_flag());
        Recorder rec(*m);
        std::thread worker([&] { m->process_queue(); });
        ASSERT_TRUE(decoding.wait());
        m->cleanup();
        worker.join();
        EXPECT_FALSE(m->model_ready_flag());
        EXPECT_TRUE(m->is_cancelled());
        EXPECT_EQ(contexts_freed(*engine), 0);  // still in use by the chunks
        const auto events = rec.events();
        {
            std::lock_guard lock(engine->script->mutex);
            const auto started = static_cast<std::size_t>(side_by_side ? engine->script->states_made + 1 : 1);
            ASSERT_EQ(events.size(), started);
            for (std::size_t i = 0; i < started; ++i) EXPECT_EQ(events[i], "started " + std::to_string(i));
        }
        const int contexts = [&] {
            std::lock_guard lock(engine->script->mutex);
            return engine->script->states_made + 1;
        }();
        m.reset();
        release.open();
        EXPECT_TRUE(eventually([&] { return contexts_freed(*engine) == contexts; }));
        finish_stopped_recognitions();
        EXPECT_EQ(contexts_freed(*engine), contexts);
        EXPECT_EQ(rec.events(), events);
    }
}

// Decodes that run until whisper.cpp's abort callback stops them, on one lane and side by side:
// each way of stopping ends the run at once, with neither results nor errors for the cut-short
// chunks, and a new run after a stop and a reset is not held up by the stopped one.
TEST_F(TranscriptionModelTest, StopEndsTheChunksInWhisper) {
    enum class Stop { CANCEL, CLEANUP, CANCEL_AND_NEW_RUN };
    const struct {
        const char* name;
        Stop stop;
        bool side_by_side;
    } cases[] = {
        {"cancel", Stop::CANCEL, false},
        {"cancel side by side", Stop::CANCEL, true},
        {"cleanup", Stop::CLEANUP, false},
        {"cleanup side by side", Stop::CLEANUP, true},
        {"new run after a stop", Stop::CANCEL_AND_NEW_RUN, false},
        {"new run after a stop side by side", Stop::CANCEL_AND_NEW_RUN, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine = std::make_shared<ScriptedEngine>();
        script({{words_segment({{"w", 10, 40}})}});
        Gate decoding;
        {
            std::lock_guard lock(engine->script->mutex);
            engine->script->side_states = c.side_by_side;
            engine->script->decode_until_aborted = true;
            engine->script->on_full = [&decoding](int) { decoding.open(); };
        }
        auto m = tiny_model_with(6);
        ASSERT_TRUE(m->model_ready_flag());
        Recorder rec(*m);
        std::thread worker([&] { m->process_queue(); });
        ASSERT_TRUE(decoding.wait());

        if (c.stop == Stop::CLEANUP) {
            m->cleanup();  // would wait for ever for a chunk that went on
            worker.join();
            EXPECT_FALSE(m->model_ready_flag());
        } else {
            m->cancel_transcription();
            if (c.stop == Stop::CANCEL_AND_NEW_RUN) {
                {
                    std::lock_guard lock(engine->script->mutex);
                    engine->script->decode_until_aborted = false;
                }
                m->reset();  // the next run begins while the stopped one may still be in whisper.cpp
                m->queue_package(package(9, 1));
                std::thread next([&] { m->process_queue(); });
                next.join();
            }
            worker.join();
        }
        // The run returned at the stop; its lanes end at whisper.cpp's next look at the stop.
        finish_stopped_recognitions();

        auto events = rec.events();
        std::vector<std::string> stopped_run;
        for (const auto& e : events)
            if (e.find(" 9") == std::string::npos && e != "complete") stopped_run.push_back(e);
        for (const auto& e : stopped_run) EXPECT_EQ(e.rfind("started ", 0), 0u) << e;  // nothing else of it
        EXPECT_FALSE(stopped_run.empty());
        EXPECT_TRUE(rec.errors().empty());
        {
            std::lock_guard lock(engine->script->mutex);
            EXPECT_GE(engine->script->stopped_decodes, 1);
        }
        if (c.stop == Stop::CANCEL_AND_NEW_RUN) {
            // The new run has its package, and the stopped run took none of it.
            const std::vector<std::string> tail(events.end() - 4, events.end());
            EXPECT_EQ(tail, (std::vector<std::string>{"started 9", "progress 9", "done 9", "complete"}));
            EXPECT_EQ(std::count(events.begin(), events.end(), "started 9"), 1);
        } else {
            EXPECT_EQ(std::count(events.begin(), events.end(), "complete"), 0);
            EXPECT_TRUE(m->is_cancelled());
        }
        EXPECT_EQ(m->package_queue_size(), 0u);
        m->cleanup();
    }
}

// A new run after a cancel, while the stopped run's chunks are still in whisper.cpp (decodes that
// never look at the stop): the new run recognises its package on the same model once they end,
// and nothing of theirs is reported.
TEST_F(TranscriptionModelTest, ANewRunAfterAStopGetsTheModelOnceTheStoppedChunksEnd) {
    for (const bool side_by_side : {false, true}) {
        SCOPED_TRACE(side_by_side ? "side by side" : "one lane");
        Gate decoding, release;
        block_every_decode(side_by_side, decoding, release);
        auto m = tiny_model_with(6);
        ASSERT_TRUE(m->model_ready_flag());
        Recorder rec(*m);
        std::thread worker([&] { m->process_queue(); });
        ASSERT_TRUE(decoding.wait());
        m->cancel_transcription();
        worker.join();
        const auto stopped_run = rec.events();
        for (const auto& e : stopped_run) EXPECT_EQ(e.rfind("started ", 0), 0u) << e;

        m->reset();
        m->queue_package(package(9, 1));
        std::thread next([&] { m->process_queue(); });
        release.open();
        next.join();
        finish_stopped_recognitions();
        auto events = rec.events();
        events.erase(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(stopped_run.size()));
        EXPECT_EQ(events, (std::vector<std::string>{"started 9", "progress 9", "done 9", "complete"}));
        EXPECT_TRUE(rec.errors().empty());
        {
            std::lock_guard lock(engine->script->mutex);
            EXPECT_EQ(engine->script->contexts_created, 1);  // the same model
        }
        m->cleanup();
    }
}

TEST_F(TranscriptionModelTest, SetterDuringARunUnloadsAfterIt) {
    auto m = loaded_model();
    script({{words_segment({{"w", 10, 40}})}});
    Gate decoding, release;
    pause_decode(0, decoding, release);
    m->queue_package(package(0, 1));
    m->queue_package(package(1, 1));
    Recorder rec(*m);
    std::thread worker([&] { m->process_queue(); });
    ASSERT_TRUE(decoding.wait());
    m->set_gpu_mode(true);  // returns while the chunk runs
    EXPECT_TRUE(m->model_ready_flag());
    EXPECT_EQ(engine->script->contexts_freed, 0);
    release.open();
    worker.join();
    EXPECT_EQ(rec.events(), (std::vector<std::string>{"started 0", "progress 0", "done 0", "started 1", "progress 1",
                                                      "done 1", "complete"}));
    EXPECT_TRUE(m->use_gpu());
    EXPECT_FALSE(m->model_ready_flag());  // unloaded once the run ended
    EXPECT_EQ(engine->script->contexts_freed, 1);
}

TEST_F(TranscriptionModelTest, RunWaitsForALoadUnderWay) {
    place_model("base");
    auto m = make_model();
    script({{words_segment({{"w", 10, 40}})}});
    Gate loading, release;
    engine->script->on_load = [&] {
        loading.open();
        release.wait();
    };
    m->queue_package(package(0, 1));
    Recorder rec(*m);
    std::thread loader([&] { m->initialize_model(); });
    ASSERT_TRUE(loading.wait());
    std::thread runner([&] { m->process_queue(); });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(rec.events().empty());  // no package taken while the model loads
    release.open();
    loader.join();
    runner.join();
    // "ready" comes from the loading thread, in any place relative to the run's signals.
    auto events = rec.events();
    const auto ready = std::find(events.begin(), events.end(), "ready");
    ASSERT_NE(ready, events.end());
    events.erase(ready);
    EXPECT_EQ(events, (std::vector<std::string>{"started 0", "progress 0", "done 0", "complete"}));
    EXPECT_EQ(engine->script->contexts_created, 1);
}

// ---- The real recogniser on the shared test model ----

std::vector<float> decode_16k_mono(const std::filesystem::path& file) {
    const auto r = test::run_process(
        {"ffmpeg", "-v", "error", "-i", file.string(), "-f", "f32le", "-ac", "1", "-ar", "16000", "pipe:1"});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    std::vector<float> samples(r.out.size() / sizeof(float));
    std::memcpy(samples.data(), r.out.data(), samples.size() * sizeof(float));
    return samples;
}

TEST(RealWhisper, SpeechSampleThroughTheTestModel) {
    const auto model_file = test::shared_file("models/for-tests-ggml-tiny.bin");
    const auto vad_file = test::shared_file("models/ggml-silero-v6.2.0.bin");
    const auto speech_file = test::shared_file("media/jfk.wav");
    if (model_file.empty() || vad_file.empty() || speech_file.empty()) GTEST_SKIP() << "shared test data missing";
    const auto root = test::scratch_dir("transcription_real_whisper");
    std::filesystem::copy_file(model_file, root / "ggml-tiny.bin");
    std::filesystem::copy_file(vad_file, root / "ggml-silero-v6.2.0.bin");

    const auto audio = decode_16k_mono(speech_file);
    ASSERT_GT(audio.size(), 160000u);
    VADModel vad(root.string());
    const auto speech = vad.detect_speech_segments(audio, 0);
    ASSERT_FALSE(speech.empty());
    auto packages = package_vad_segments(speech, audio, 0.0);
    ASSERT_EQ(packages.size(), speech.size());  // one package per speech segment
    // The test model decodes slowly (without trained weights every temperature fallback runs its
    // full length), so the real run takes the first package; the scripted tests cover longer queues.
    packages.resize(1);

    TranscriptionModel m(root.string());
    m.set_model_size("tiny");
    Recorder rec(m);
    ::testing::internal::CaptureStderr();
    m.initialize_model();
    ASSERT_EQ(rec.events(), (std::vector<std::string>{"ready"}));
    m.reset();
    for (const auto& p : packages) m.queue_package(p);
    m.process_queue();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");  // whisper.cpp's chatter goes to the log

    // Per package: started, then a result when whisper.cpp gave a segment, then done; completion last.
    const auto events = rec.events();
    std::size_t at = 1;
    for (std::size_t i = 0; i < packages.size(); ++i) {
        const std::string n = std::to_string(i);
        ASSERT_LT(at, events.size());
        EXPECT_EQ(events[at++], "started " + n);
        if (at < events.size() && events[at] == "progress " + n) ++at;
        ASSERT_LT(at, events.size());
        EXPECT_EQ(events[at++], "done " + n);
    }
    ASSERT_EQ(at + 1, events.size());
    EXPECT_EQ(events[at], "complete");
    EXPECT_TRUE(rec.errors().empty());
    m.cleanup();
    EXPECT_FALSE(m.model_ready_flag());
}

// whisper.cpp itself stops at a cancel: the test model takes seconds over the sample, and a cancel
// given as the package starts ends the run with neither a result nor an error for it.
TEST(RealWhisper, ACancelStopsTheChunkInWhisper) {
    const auto model_file = test::shared_file("models/for-tests-ggml-tiny.bin");
    const auto speech_file = test::shared_file("media/jfk.wav");
    if (model_file.empty() || speech_file.empty()) GTEST_SKIP() << "shared test data missing";
    const auto root = test::scratch_dir("transcription_real_whisper_cancel");
    std::filesystem::copy_file(model_file, root / "ggml-tiny.bin");
    const auto audio = decode_16k_mono(speech_file);
    SegmentPackage package;
    PackagedSegment segment{0, audio, 0.0, 0.0, 0.3, 10.7};
    package.segments.push_back(segment);
    package.audio = audio;
    package.total_duration = static_cast<double>(audio.size()) / 16000.0;

    TranscriptionModel m(root.string());
    m.set_model_size("tiny");
    m.initialize_model();
    ASSERT_TRUE(m.model_ready_flag());
    m.set_language("en");
    Recorder rec(m);
    Gate started;
    QObject::connect(
        &m, &TranscriptionModel::segment_started, &m, [&](int) { started.open(); }, Qt::DirectConnection);
    m.queue_package(package);
    std::thread worker([&] { m.process_queue(); });
    ASSERT_TRUE(started.wait());
    m.cancel_transcription();
    worker.join();
    EXPECT_EQ(rec.events(), (std::vector<std::string>{"started 0"}));
    EXPECT_TRUE(rec.errors().empty());
    EXPECT_EQ(m.transcribed_duration(), 0.0);
    m.cleanup();
}

// whisper.cpp reads the abort callback after every node of its encoder graphs, language detection
// included: a stop asked for at the first look once the audio is in ends the call right there. No
// encoder pass is completed (whisper.cpp records an encoder pass's time only when it completes), the
// callback is not asked again, and no segment comes of it; the code is the one of the step stopped
// (-3: language detection, -6: the encoder).
TEST(RealWhisper, AStopInsideAnEncoderPassEndsTheCall) {
    const auto model_file = test::shared_file("models/for-tests-ggml-tiny.bin");
    const auto speech_file = test::shared_file("media/jfk.wav");
    if (model_file.empty() || speech_file.empty()) GTEST_SKIP() << "shared test data missing";
    const auto audio = decode_16k_mono(speech_file);
    ASSERT_GT(audio.size(), 160000u);
    vlr::whisper_backend::ensure_compute_backends();

    struct Case {
        const char* language;
        int code;
    };
    for (const Case& c : {Case{"en", -6}, Case{"auto", -3}}) {
        SCOPED_TRACE(c.language);
        whisper_context* ctx = whisper_init_from_file_with_params(model_file.c_str(), whisper_context_default_params());
        ASSERT_NE(ctx, nullptr);
        struct Stop {
            std::atomic<int> asked{0};
        } stop;
        whisper_full_params p = whisper_full_default_params(WHISPER_SAMPLING_GREEDY);
        p.n_threads = 2;
        p.language = c.language;
        p.print_progress = false;
        p.abort_callback = [](void* data) {
            static_cast<Stop*>(data)->asked.fetch_add(1);
            return true;
        };
        p.abort_callback_user_data = &stop;
        const int rc = whisper_full(ctx, p, audio.data(), static_cast<int>(audio.size()));
        EXPECT_EQ(rc, c.code);
        EXPECT_EQ(stop.asked.load(), 1);
        EXPECT_EQ(whisper_full_n_segments(ctx), 0);
        const std::unique_ptr<whisper_timings> timings(whisper_get_timings(ctx));
        ASSERT_NE(timings, nullptr);
        EXPECT_EQ(timings->encode_ms, 0.0f);

        // The same context runs on to the end once nothing stops it (over the first 2 s, with an
        // encoder context to match): the stop left no callback behind.
        p.abort_callback = nullptr;
        p.abort_callback_user_data = nullptr;
        p.language = "en";
        p.max_tokens = 4;
        p.single_segment = true;
        p.temperature_inc = 0.0f;
        p.audio_ctx = 100;
        EXPECT_EQ(whisper_full(ctx, p, audio.data(), 32000), 0);
        EXPECT_EQ(stop.asked.load(), 1);
        whisper_free(ctx);
    }
}

TEST(ModelFileDimensions, EverySizeIsKnownByItsDimensions) {
    for (const auto& [size, text] : MODEL_SIZES_TXT) {
        const auto dims = dimensions_of_size(size);
        ASSERT_TRUE(dims) << size;
        const std::string real = size == "large" ? "large-v3" : size;
        EXPECT_EQ(model_size_of(*dims, size), real) << size;
        const AlignmentHeads heads = alignment_heads_for(*dims, size);
        EXPECT_EQ(heads.preset, TranscriptionModel::effective_dtw_preset(size)) << size;
    }
    EXPECT_EQ(alignment_heads_for(*dimensions_of_size("large-v3-turbo")).preset, WHISPER_AHEADS_LARGE_V3_TURBO);
    EXPECT_EQ(model_size_of(*dimensions_of_size("large-v1")), "large-v2");  // the same dimensions
    // Dimensions no size has: the top half of the text layers.
    WhisperModelDimensions odd = *dimensions_of_size("base");
    odd.n_text_layer = 3;
    EXPECT_FALSE(model_size_of(odd));
    const AlignmentHeads heads = alignment_heads_for(odd);
    EXPECT_EQ(heads.preset, WHISPER_AHEADS_N_TOP_MOST);
    EXPECT_EQ(heads.n_top, 1);
}

TEST(RealWhisper, MismatchedDamagedAndForeignModelFiles) {
    const auto model_file = test::shared_file("models/for-tests-ggml-tiny.bin");
    const auto vad_file = test::shared_file("models/ggml-silero-v6.2.0.bin");
    if (model_file.empty() || vad_file.empty()) GTEST_SKIP() << "shared test models missing";
    const std::string tiny = test::read_text(model_file);
    ASSERT_GT(tiny.size(), 300000u);
    const auto root = test::scratch_dir("transcription_model_files");
    const auto load = [&](const std::string& size, const std::string& bytes) {
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        test::write_text(root / ("ggml-" + size + ".bin"), bytes);
        auto m = std::make_unique<TranscriptionModel>(root.string());
        m->set_model_size(size);
        Recorder rec(*m);
        m->initialize_model();
        const auto errors = rec.errors();
        const bool ready = m->model_ready_flag();
        m->cleanup();
        return std::make_pair(ready, errors.empty() ? std::string() : errors[0].message);
    };

    // The tiny model under every size's name loads as what it is, its word timing from its own
    // dimensions (heads of the named size would not fit its four text layers).
    for (const auto& [size, text] : MODEL_SIZES_TXT) {
        test::LogCapture log;
        const auto [ready, error] = load(size, tiny);
        EXPECT_TRUE(ready) << size << ": " << error;
        if (size != "tiny") {
            const auto warnings = log.messages("vlr.models.transcription_model");
            EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(), [&](const std::string& w) {
                return w.find("holds the tiny model, not the " + (size == "large" ? std::string("large-v3") : size) +
                              " model") != std::string::npos;
            })) << size;
        }
    }

    std::string mutated = tiny;
    const std::uint32_t huge = 0x7fffff00;
    std::memcpy(mutated.data() + 48 + 8 + 80 * 201 * 4 + 4, &huge, 4);  // the first token's length
    std::string foreign_tensor = tiny;
    const std::int32_t tensor_header[] = {2, 4, 0, 1 << 20, 1 << 20};  // two dimensions overflowing 32 bits
    foreign_tensor.append(reinterpret_cast<const char*>(tensor_header), sizeof tensor_header);
    foreign_tensor += "name";
    const std::string prefix = "Error initializing model: model file " + (root / "ggml-base.bin").string() + " ";
    struct Case {
        const char* name;
        std::string bytes;
        std::string message;
    };
    const Case cases[] = {
        {"cut in the header", tiny.substr(0, 30), "is cut short (in its header)"},
        {"cut in the mel filters", tiny.substr(0, 20000), "is cut short (in its mel filters)"},
        {"cut in the vocabulary", tiny.substr(0, 300000), "is cut short (in its vocabulary)"},
        {"cut in a tensor", tiny + std::string("\x01\x00\x00", 3), "is cut short (in its tensors)"},
        {"too short for a model", "ggm", "is not a speech model: it is too short for one"},
        {"another kind of file", std::string(4096, 'x'), "is not a speech model: it does not begin as one"},
        {"the voice activity model", test::read_text(vad_file),
         "is not a speech model: its header holds no speech model's dimensions"},
        {"a token longer than any", mutated, "is damaged (in its vocabulary)"},
        {"a tensor too large", foreign_tensor, "is damaged (in its tensors)"},
    };
    for (const Case& c : cases) {
        const auto [ready, error] = load("base", c.bytes);
        EXPECT_FALSE(ready) << c.name;
        EXPECT_EQ(error, prefix + c.message) << c.name;
    }
}

// ---- GPU discovery ----

TEST(GpuDiscovery, FakeRegistry) {
    struct Case {
        const char* name;
        std::vector<BackendRegistration> regs;
        std::vector<BackendDevice> devs;
        bool available;
        std::vector<std::string> labels;
        std::vector<GpuDevice> devices;
    };
    const BackendDevice cpu{"CPU", "Ryzen", BACKEND_DEVICE_TYPE_CPU};
    const Case cases[] = {
        {"CPU only", {{"CPU", 1}}, {cpu}, false, {}, {}},
        {"Vulkan without devices", {{"CPU", 1}, {"Vulkan", 0}}, {cpu}, false, {}, {}},
        {"Vulkan with two",
         {{"CPU", 1}, {"Vulkan", 2}},
         {cpu, {"Vulkan0", "Radeon", 1}, {"Vulkan1", "", 1}},
         true,
         {"Vulkan (2 devices)"},
         {{0, "Radeon", "Radeon"}, {1, "Vulkan1", ""}}},
        {"one CUDA device", {{"CUDA", 1}}, {{"", "", 1}}, true, {"CUDA (1 device)"}, {{0, "GPU 0", ""}}},
        {"unknown GPU interface", {{"OpenCL", 1}}, {{"CL0", "Adreno", 2}}, true, {}, {{0, "Adreno", "Adreno"}}},
        {"case matters", {{"vulkan", 1}}, {cpu}, false, {}, {}},
        {"mixed types",
         {{"CPU", 1}},
         {cpu, {"G", "dGPU", 1}, {"A", "NPU", 3}, {"I", "iGPU", 2}},
         true,
         {},
         {{0, "dGPU", "dGPU"}, {1, "iGPU", "iGPU"}}},
    };
    for (const Case& c : cases) {
        test::FakeRegistry r;
        r.regs = c.regs;
        r.devs = c.devs;
        EXPECT_EQ(gpu_backend_available(r), c.available) << c.name;
        EXPECT_EQ(get_gpu_device_names(r), c.labels) << c.name;
        EXPECT_EQ(get_available_gpu_devices(r), c.devices) << c.name;
        EXPECT_EQ(r.load_calls, 1) << c.name;  // loaded once, then never again
    }
}

TEST(GpuDiscovery, RegistryFailures) {
    test::FakeRegistry r;
    r.fail_load = true;
    ensure_backends_loaded(r);
    ensure_backends_loaded(r);
    EXPECT_EQ(r.load_calls, 2);  // a failed load is tried again
    EXPECT_FALSE(r.backends_loaded());
    r.fail_load = false;
    r.regs = {{"Vulkan", 0}};
    r.devs = {{"G", "dGPU", 1}};
    r.fail_devices = true;
    EXPECT_FALSE(gpu_backend_available(r));
    EXPECT_TRUE(get_available_gpu_devices(r).empty());
    EXPECT_EQ(r.load_calls, 3);
    EXPECT_TRUE(r.backends_loaded());
}

TEST(GpuDiscovery, RealCpuOnlyBuild) {
    EXPECT_FALSE(gpu_backend_available());
    EXPECT_TRUE(get_gpu_device_names().empty());
    EXPECT_TRUE(get_available_gpu_devices().empty());
}

}  // namespace
}  // namespace vlr::models
