// A scripted stand-in for whisper.cpp and ggml's backend registry: each decode leaves the segments
// and tokens a test gives, and the engine records what the recogniser asked of it.
#pragma once

#include "vlr/models/transcription/whisper_adapter.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace vlr::test {

inline constexpr whisper_token SCRIPT_EOT = 50257;

struct ScriptToken {
    std::string text;
    std::int64_t t0 = 0, t1 = 0, t_dtw = 0;  // centiseconds
    float p = 1.0f;
    whisper_token id = 100;  // SCRIPT_EOT or above: a special token
};

// A token with its DTW time in the middle of t0..t1.
inline ScriptToken tok(std::string text, std::int64_t t0, std::int64_t t1, float p = 1.0f) {
    return ScriptToken{std::move(text), t0, t1, (t0 + t1) / 2, p};
}
inline ScriptToken special(std::int64_t t = 0) { return ScriptToken{"[_TT_]", t, t, t, 1.0f, SCRIPT_EOT + 1}; }

struct ScriptSegment {
    std::string text;
    std::int64_t t0 = 0, t1 = 0;
    std::vector<ScriptToken> tokens;
    bool speaker_turn_next = false;
};

// What every context of an engine shares: the script and the record of calls.
struct WhisperScript {
    std::mutex mutex;
    // The segments a decode leaves, by decode number (0, 1, ...); the last entry repeats.
    std::vector<std::vector<ScriptSegment>> decodes;
    // whisper_full's result code by decode number (0 when not given).
    std::vector<int> results;
    // Called inside whisper_full with the decode number (e.g. to block or to throw).
    std::function<void(int decode)> on_full;
    // Every decode runs until whisper_full's abort callback asks it to stop (after the on_full
    // hook), then fails as whisper.cpp does; stopped_decodes counts them.
    bool decode_until_aborted = false;
    int stopped_decodes = 0;
    // Called inside the load (e.g. to block); a thrown error is a load failure.
    std::function<void()> on_load;

    // Whether a context makes recognition states beside itself (whisper.cpp's do).
    bool side_states = false;
    int states_made = 0;

    int decode_count = 0;
    int contexts_created = 0;
    int contexts_freed = 0;
    std::vector<std::string> languages;  // the language of every decode
    std::vector<whisper_full_params> params;
    std::vector<int> sample_counts;
    whisper_context_params context_params{};
    std::string loaded_path;
};

class ScriptedContext : public models::WhisperContext {
public:
    explicit ScriptedContext(std::shared_ptr<WhisperScript> script) : script_(std::move(script)) {}
    // Stand-alone context holding one decode's segments (for the extraction functions).
    explicit ScriptedContext(std::vector<ScriptSegment> segments) : segments_(std::move(segments)) {}
    ~ScriptedContext() override {
        if (script_) {
            std::lock_guard lock(script_->mutex);
            ++script_->contexts_freed;
        }
    }

    int full(const whisper_full_params& params, const float*, int n_samples) override {
        int decode;
        std::function<void(int)> hook;
        bool until_aborted;
        {
            std::lock_guard lock(script_->mutex);
            decode = script_->decode_count++;
            script_->languages.push_back(params.language ? params.language : "<null>");
            script_->params.push_back(params);
            script_->sample_counts.push_back(n_samples);
            hook = script_->on_full;
            until_aborted = script_->decode_until_aborted;
        }
        if (hook) hook(decode);
        if (until_aborted) {
            if (params.encoder_begin_callback &&
                !params.encoder_begin_callback(nullptr, nullptr, params.encoder_begin_callback_user_data))
                return stop_decode(0);  // whisper.cpp keeps what it had
            while (!(params.abort_callback && params.abort_callback(params.abort_callback_user_data)))
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return stop_decode(-6);
        }
        std::lock_guard lock(script_->mutex);
        const auto& d = script_->decodes;
        segments_ = d.empty() ? std::vector<ScriptSegment>{} : d[std::min<std::size_t>(decode, d.size() - 1)];
        const auto& r = script_->results;
        return r.empty() ? 0 : r[std::min<std::size_t>(decode, r.size() - 1)];
    }
    std::unique_ptr<models::WhisperContext> new_state() override {
        if (!script_) return nullptr;
        std::lock_guard lock(script_->mutex);
        if (!script_->side_states) return nullptr;
        ++script_->states_made;
        return std::make_unique<ScriptedContext>(script_);
    }
    int n_segments() override { return static_cast<int>(segments_.size()); }
    std::string segment_text(int s) override { return at(s).text; }
    std::int64_t segment_t0(int s) override { return at(s).t0; }
    std::int64_t segment_t1(int s) override { return at(s).t1; }
    bool segment_speaker_turn_next(int s) override { return at(s).speaker_turn_next; }
    int n_tokens(int s) override { return static_cast<int>(at(s).tokens.size()); }
    whisper_token token_eot() override { return SCRIPT_EOT; }
    whisper_token token_id(int s, int t) override { return token(s, t).id; }
    whisper_token_data token_data(int s, int t) override {
        const ScriptToken& k = token(s, t);
        whisper_token_data d{};
        d.id = k.id;
        d.p = k.p;
        d.t0 = k.t0;
        d.t1 = k.t1;
        d.t_dtw = k.t_dtw;
        return d;
    }
    std::string token_text(int s, int t) override { return token(s, t).text; }

private:
    int stop_decode(int code) {
        std::lock_guard lock(script_->mutex);
        ++script_->stopped_decodes;
        segments_.clear();
        return code;
    }
    const ScriptSegment& at(int s) {
        if (s < 0 || s >= static_cast<int>(segments_.size())) throw std::out_of_range("segment index");
        return segments_[static_cast<std::size_t>(s)];
    }
    const ScriptToken& token(int s, int t) {
        const auto& tokens = at(s).tokens;
        if (t < 0 || t >= static_cast<int>(tokens.size())) throw std::out_of_range("token index");
        return tokens[static_cast<std::size_t>(t)];
    }

    std::shared_ptr<WhisperScript> script_;
    std::vector<ScriptSegment> segments_;
};

class ScriptedEngine : public models::WhisperEngine {
public:
    std::shared_ptr<WhisperScript> script = std::make_shared<WhisperScript>();

    whisper_context_params context_default_params() override { return whisper_context_default_params(); }
    whisper_full_params full_default_params(whisper_sampling_strategy strategy) override {
        return whisper_full_default_params(strategy);
    }
    // A scripted model file holds the dimensions of the size in its name.
    models::WhisperModelDimensions inspect_model_file(const std::string& path) override {
        std::string size = std::filesystem::path(path).stem().string();
        if (size.rfind("ggml-", 0) == 0) size.erase(0, 5);
        const auto dims = models::dimensions_of_size(size);
        if (!dims) throw models::ModelFileError("scripted model file " + path + " names no known size");
        return *dims;
    }
    std::unique_ptr<models::WhisperContext> init_from_file(const std::string& path,
                                                           const whisper_context_params& params) override {
        std::function<void()> hook;
        {
            std::lock_guard lock(script->mutex);
            hook = script->on_load;
        }
        if (hook) hook();
        std::lock_guard lock(script->mutex);
        script->context_params = params;
        script->loaded_path = path;
        ++script->contexts_created;
        return std::make_unique<ScriptedContext>(script);
    }
};

class FakeRegistry : public models::BackendRegistry {
public:
    std::vector<models::BackendRegistration> regs{{"CPU", 1}};
    std::vector<models::BackendDevice> devs{{"CPU", "the processor", 0}};
    int load_calls = 0;
    bool fail_load = false;
    bool fail_devices = false;

    void load_all() override {
        ++load_calls;
        if (fail_load) throw std::runtime_error("no backends");
    }
    std::vector<models::BackendRegistration> registrations() override { return regs; }
    std::vector<models::BackendDevice> devices() override {
        if (fail_devices) throw std::runtime_error("registry failed");
        return devs;
    }
};

}  // namespace vlr::test
