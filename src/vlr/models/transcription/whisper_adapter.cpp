/*
 * Wraps the whisper.cpp and ggml C functions in objects that own the handles those functions
 * return. The engine loads a model file into a context, the context can create further recognition
 * states over the same loaded weights, and results are read back from the object whose full was
 * run. A state borrows its context, so the context has to be destroyed last. Null strings become
 * empty here, while a null context, registration or device becomes an exception.
 */
#include "vlr/models/transcription/whisper_adapter.h"

#include "vlr/models/analysis/whisper_log.h"

#include <ggml-backend.h>

#include <stdexcept>

namespace vlr::models {

namespace {

// A std::string can't be built from a null pointer, so null is caught first. The result is a copy
// that doesn't depend on the library's buffer.
std::string text_or_empty(const char* text) { return text ? std::string(text) : std::string(); }

// A recognition state of its own over a context that stays with its owner.
class RealWhisperState : public WhisperContext {
public:
    // Takes over state, which the destructor frees, but borrows ctx. The weights and the
    // vocabulary stay in ctx, so it must outlive this object.
    RealWhisperState(whisper_context* ctx, whisper_state* state) : ctx_(ctx), state_(state) {}
    ~RealWhisperState() override { whisper_free_state(state_); }
    // A copy would hold the same state pointer and free it a second time.
    RealWhisperState(const RealWhisperState&) = delete;
    RealWhisperState& operator=(const RealWhisperState&) = delete;

    // Results go into state_ and not into the context's default state, so the readers below use
    // the _from_state calls; the plain ones would return another run's segments.
    int full(const whisper_full_params& params, const float* samples, int n_samples) override {
        return whisper_full_with_state(ctx_, state_, params, samples, n_samples);
    }
    int n_segments() override { return whisper_full_n_segments_from_state(state_); }
    std::string segment_text(int segment) override {
        return text_or_empty(whisper_full_get_segment_text_from_state(state_, segment));
    }
    std::int64_t segment_t0(int segment) override { return whisper_full_get_segment_t0_from_state(state_, segment); }
    std::int64_t segment_t1(int segment) override { return whisper_full_get_segment_t1_from_state(state_, segment); }
    bool segment_speaker_turn_next(int segment) override {
        return whisper_full_get_segment_speaker_turn_next_from_state(state_, segment);
    }
    int n_tokens(int segment) override { return whisper_full_n_tokens_from_state(state_, segment); }
    whisper_token token_eot() override { return whisper_token_eot(ctx_); }
    whisper_token token_id(int segment, int token) override {
        return whisper_full_get_token_id_from_state(state_, segment, token);
    }
    whisper_token_data token_data(int segment, int token) override {
        return whisper_full_get_token_data_from_state(state_, segment, token);
    }
    std::string token_text(int segment, int token) override {
        // Needs both pointers: the state holds the token's id, the context the vocabulary that
        // maps it to text.
        return text_or_empty(whisper_full_get_token_text_from_state(ctx_, state_, segment, token));
    }

private:
    whisper_context* ctx_;
    // Owned. This class doesn't override new_state, so asking a state for a further state gives
    // null.
    whisper_state* state_;
};

class RealWhisperContext : public WhisperContext {
public:
    explicit RealWhisperContext(whisper_context* ctx) : ctx_(ctx) {}
    // Frees the weights along with the context's default state. A RealWhisperState keeps this same
    // pointer, so it must already be gone.
    ~RealWhisperContext() override { whisper_free(ctx_); }
    RealWhisperContext(const RealWhisperContext&) = delete;
    RealWhisperContext& operator=(const RealWhisperContext&) = delete;

    int full(const whisper_full_params& params, const float* samples, int n_samples) override {
        return whisper_full(ctx_, params, samples, n_samples);
    }
    int n_segments() override { return whisper_full_n_segments(ctx_); }
    std::string segment_text(int segment) override {
        return text_or_empty(whisper_full_get_segment_text(ctx_, segment));
    }
    std::int64_t segment_t0(int segment) override { return whisper_full_get_segment_t0(ctx_, segment); }
    std::int64_t segment_t1(int segment) override { return whisper_full_get_segment_t1(ctx_, segment); }
    bool segment_speaker_turn_next(int segment) override {
        return whisper_full_get_segment_speaker_turn_next(ctx_, segment);
    }
    int n_tokens(int segment) override { return whisper_full_n_tokens(ctx_, segment); }
    whisper_token token_eot() override { return whisper_token_eot(ctx_); }
    whisper_token token_id(int segment, int token) override { return whisper_full_get_token_id(ctx_, segment, token); }
    whisper_token_data token_data(int segment, int token) override {
        return whisper_full_get_token_data(ctx_, segment, token);
    }
    std::string token_text(int segment, int token) override {
        return text_or_empty(whisper_full_get_token_text(ctx_, segment, token));
    }
    std::unique_ptr<WhisperContext> new_state() override {
        // Allocates separate working buffers and results while sharing the loaded weights. Failure
        // is passed on as null and not thrown, so the caller has to test for it.
        whisper_state* state = whisper_init_state(ctx_);
        if (!state) return nullptr;
        return std::make_unique<RealWhisperState>(ctx_, state);
    }

private:
    whisper_context* ctx_;
};

class RealWhisperEngine : public WhisperEngine {
public:
    whisper_context_params context_default_params() override { return whisper_context_default_params(); }
    whisper_full_params full_default_params(whisper_sampling_strategy strategy) override {
        return whisper_full_default_params(strategy);
    }
    std::unique_ptr<WhisperContext> init_from_file(const std::string& path,
                                                   const whisper_context_params& params) override {
        // Comes before the load because whisper.cpp picks its devices from ggml's registry while
        // it creates the context.
        whisper_backend::ensure_compute_backends();
        whisper_context* ctx = whisper_init_from_file_with_params(path.c_str(), params);
        if (!ctx) throw std::runtime_error("whisper.cpp could not load the model file " + path);
        return std::make_unique<RealWhisperContext>(ctx);
    }
};

class GgmlBackendRegistry : public BackendRegistry {
public:
    // Doesn't set the loaded flag itself; that is left to the caller, through
    // mark_backends_loaded, once this has returned without throwing.
    void load_all() override { whisper_backend::ensure_compute_backends(); }
    std::vector<BackendRegistration> registrations() override {
        std::vector<BackendRegistration> out;
        const std::size_t n = ggml_backend_reg_count();
        for (std::size_t i = 0; i < n; ++i) {
            ggml_backend_reg_t reg = ggml_backend_reg_get(i);
            if (!reg) throw std::runtime_error("ggml gave no backend registration");
            out.push_back({text_or_empty(ggml_backend_reg_name(reg)), ggml_backend_reg_dev_count(reg)});
        }
        return out;
    }
    std::vector<BackendDevice> devices() override {
        std::vector<BackendDevice> out;
        const std::size_t n = ggml_backend_dev_count();
        for (std::size_t i = 0; i < n; ++i) {
            ggml_backend_dev_t dev = ggml_backend_dev_get(i);
            if (!dev) throw std::runtime_error("ggml gave no backend device");
            out.push_back({text_or_empty(ggml_backend_dev_name(dev)), text_or_empty(ggml_backend_dev_description(dev)),
                           static_cast<int>(ggml_backend_dev_type(dev))});
        }
        return out;
    }
};

}  // namespace

std::shared_ptr<WhisperEngine> whisper_engine() {
    // Built on the first call, and just once even when threads race to it. The engine has no data
    // members, so sharing it carries nothing between callers.
    static const auto engine = std::make_shared<RealWhisperEngine>();
    return engine;
}

std::shared_ptr<BackendRegistry> ggml_backend_registry() {
    // One object has to serve all callers because the loaded flag lives in it; a second registry
    // would start with the flag false.
    static const auto registry = std::make_shared<GgmlBackendRegistry>();
    return registry;
}

}  // namespace vlr::models
