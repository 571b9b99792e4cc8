// The thin seams between the local recogniser and whisper.cpp: a speech-model context (create,
// run, read segments and tokens) and ggml's backend registry (load the backends, list the
// registrations and devices). The program uses the real ones below; tests drive the recogniser
// through scripted implementations.
#pragma once

#include "vlr/models/transcription/whisper_model_file.h"

#include <whisper.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vlr::models {

// One loaded speech model. Destroying it frees the whisper.cpp context. Not thread-safe: the
// recogniser uses it only while holding its model lock.
class WhisperContext {
public:
    virtual ~WhisperContext() = default;
    // whisper_full over the samples; returns whisper.cpp's result code (0: success).
    virtual int full(const whisper_full_params& params, const float* samples, int n_samples) = 0;
    virtual int n_segments() = 0;
    // The segment's text as raw bytes (not necessarily valid UTF-8).
    virtual std::string segment_text(int segment) = 0;
    // Start and end of the segment in centiseconds.
    virtual std::int64_t segment_t0(int segment) = 0;
    virtual std::int64_t segment_t1(int segment) = 0;
    virtual bool segment_speaker_turn_next(int segment) = 0;
    virtual int n_tokens(int segment) = 0;
    virtual whisper_token token_eot() = 0;
    virtual whisper_token token_id(int segment, int token) = 0;
    virtual whisper_token_data token_data(int segment, int token) = 0;
    // The token's text as raw bytes (a token may end partway through a UTF-8 character).
    virtual std::string token_text(int segment, int token) = 0;
    // Another recognition state of the same loaded model: it runs whisper_full on other audio at
    // the same time as this one and any other state (each used by one thread at a time) and reads
    // its own results. It must be destroyed before this context. Null when none can be made.
    virtual std::unique_ptr<WhisperContext> new_state() { return nullptr; }
};

class WhisperEngine {
public:
    virtual ~WhisperEngine() = default;
    virtual whisper_context_params context_default_params() = 0;
    virtual whisper_full_params full_default_params(whisper_sampling_strategy strategy) = 0;
    // Reads and checks the model file before it is loaded; throws ModelFileError.
    virtual WhisperModelDimensions inspect_model_file(const std::string& path) { return read_whisper_model_file(path); }
    // Loads the model file; throws std::runtime_error naming the path when it cannot be loaded.
    virtual std::unique_ptr<WhisperContext> init_from_file(const std::string& path,
                                                           const whisper_context_params& params) = 0;
};

// The engine that calls whisper.cpp (its diagnostics routed into the program's log).
std::shared_ptr<WhisperEngine> whisper_engine();

// ggml's view of the compute backends.
struct BackendRegistration {
    std::string name;  // e.g. "CPU", "Vulkan"
    std::size_t device_count = 0;
};

struct BackendDevice {
    std::string name;
    std::string description;  // may be empty
    int type = 0;             // one of the BACKEND_DEVICE_TYPE_* codes
};

// Each operation throws when the library fails; callers turn that into the empty answer.
class BackendRegistry {
public:
    virtual ~BackendRegistry() = default;
    // Has ggml load every compute backend it can find.
    virtual void load_all() = 0;
    virtual std::vector<BackendRegistration> registrations() = 0;
    virtual std::vector<BackendDevice> devices() = 0;

    // Set once load_all has succeeded; never cleared. Shared by every user of this registry.
    bool backends_loaded() const { return loaded_; }
    void mark_backends_loaded() { loaded_ = true; }

private:
    std::atomic<bool> loaded_{false};
};

// The process's ggml registry (one object for the life of the process).
std::shared_ptr<BackendRegistry> ggml_backend_registry();

}  // namespace vlr::models
