// The local speech recogniser: turns 16 kHz mono speech audio into timed words with a
// Whisper-family ggml model run by whisper.cpp, and the result records shared by every recogniser.
//
//   TranscriptionModel model(models_folder);        // GUI thread; setters, queue_package, reset
//   model.reset(); model.queue_package(p) ...;       // one package per speech segment
//   model.process_queue();                           // "transcription" pool thread: loads the model
//                                                    // when needed, then segment_started /
//                                                    // segment_progress / segment_done per segment,
//                                                    // transcription_complete at the end
//
// Threads: the setters, queue_package, cancel_transcription, reset, cleanup and the queries run on
// the GUI thread; initialize_model, process_queue and transcribe_audio on a pool thread, where the
// signals are emitted (connect with the automatic type so they arrive queued). One non-re-entrant
// model lock guards the loaded model, the decoding parameters and the ready flag: it is held for a
// whole load and briefly by a batch taking the model, the unloading setters and cleanup, never
// during a download, a recognition or while a signal is emitted. The package queue has its own lock.
// The chunks of a batch run in whisper.cpp on threads of their own, one per lane, while the run's
// thread waits for them or for a stop: a cancel or cleanup returns the run at once, and the lanes
// stop at whisper.cpp's next check (its abort callbacks read the run's stop) and free, when they
// held it last, the model they used. A loaded model serves one batch at a time, so a new run's
// first batch waits for the lanes of a stopped one to reach that check.
#pragma once

#include "vlr/models/analysis/whisper_backend.h"
#include "vlr/models/transcription/audio_packaging.h"
#include "vlr/models/transcription/whisper_adapter.h"

#include <whisper.h>

#include <QMetaType>
#include <QObject>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace vlr::models {

// The result for one recognised stretch of speech. All times share one time base: chunk time as
// the local recogniser's recognition of one chunk returns it, media time per speech segment in
// what the recognisers emit.
struct TranscriptionSegment {
    double start = 0.0;
    double end = 0.0;
    std::string text;
    std::vector<WordTiming> words;
    std::optional<int> track_id;
    // Ascending times at which a new speaker begins; empty or absent when there is none.
    std::optional<std::vector<double>> speaker_turns;

    friend bool operator==(const TranscriptionSegment&, const TranscriptionSegment&) = default;
};

// A recogniser error as emitted through model_error.
struct TranscriptionError {
    std::string message;  // complete text, shown and logged unchanged
    std::optional<double> start_time;
    std::optional<double> end_time;
    // True: only the stretch start_time..end_time failed and recognition goes on; false: the run ends.
    bool is_segment_error = false;

    friend bool operator==(const TranscriptionError&, const TranscriptionError&) = default;
};

// Model tables, one entry per model size in the order the model picker lists them.
template <typename T>
using ModelTable = std::vector<std::pair<std::string, T>>;

inline const ModelTable<std::string> MODEL_SIZES_TXT{
    {"tiny", "75MB"},   {"tiny.en", "75MB"},   {"base", "145MB"},   {"base.en", "145MB"},
    {"small", "490MB"}, {"small.en", "490MB"}, {"medium", "1.5GB"}, {"medium.en", "1.5GB"},
    {"large", "3GB"},   {"large-v1", "3GB"},   {"large-v2", "3GB"}, {"large-v3", "3GB"},
};
// Approximate file sizes.
inline const ModelTable<std::int64_t> MODEL_SIZES_BYTES{
    {"tiny", 75000000},    {"tiny.en", 75000000},    {"base", 145000000},      {"base.en", 145000000},
    {"small", 490000000},  {"small.en", 490000000},  {"medium", 1500000000},   {"medium.en", 1500000000},
    {"large", 3000000000}, {"large-v1", 3000000000}, {"large-v2", 3000000000}, {"large-v3", 3000000000},
};
// Alignment heads for DTW word timing ("large" is "large-v3").
inline const ModelTable<whisper_alignment_heads_preset> DTW_AHEADS_PRESETS{
    {"tiny", WHISPER_AHEADS_TINY},         {"tiny.en", WHISPER_AHEADS_TINY_EN},
    {"base", WHISPER_AHEADS_BASE},         {"base.en", WHISPER_AHEADS_BASE_EN},
    {"small", WHISPER_AHEADS_SMALL},       {"small.en", WHISPER_AHEADS_SMALL_EN},
    {"medium", WHISPER_AHEADS_MEDIUM},     {"medium.en", WHISPER_AHEADS_MEDIUM_EN},
    {"large", WHISPER_AHEADS_LARGE_V3},    {"large-v1", WHISPER_AHEADS_LARGE_V1},
    {"large-v2", WHISPER_AHEADS_LARGE_V2}, {"large-v3", WHISPER_AHEADS_LARGE_V3},
};
// Speaker-turn (tinydiarize) variants.
inline const ModelTable<std::string> TDRZ_MODEL_MAP{{"small.en", "small.en-tdrz"}};

// The entry of `key`, or null.
template <typename T>
const T* find_model_entry(const ModelTable<T>& table, const std::string& key) {
    for (const auto& [k, v] : table)
        if (k == key) return &v;
    return nullptr;
}

// The recogniser's inner parts (defined with it).
struct RecognitionStop;
struct LoadedRecogniser;
struct ChunkJob;
struct RecognitionBatch;

// Device type codes of ggml's backend registry.
inline constexpr int BACKEND_DEVICE_TYPE_CPU = 0;
inline constexpr int BACKEND_DEVICE_TYPE_GPU = 1;
inline constexpr int BACKEND_DEVICE_TYPE_IGPU = 2;
inline constexpr int BACKEND_DEVICE_TYPE_ACCEL = 3;
// Registration names that count as GPU backends (case matters).
inline constexpr const char* GPU_BACKEND_NAMES[] = {"CUDA", "HIP", "Metal", "SYCL", "Vulkan"};

// One GPU device; `index` counts GPU devices only and is what the recogniser's gpu_device means.
struct GpuDevice {
    int index = 0;
    std::string name;         // the description, else the device name, else "GPU <index>"
    std::string description;  // may be empty

    friend bool operator==(const GpuDevice&, const GpuDevice&) = default;
};

// Has ggml load its backends, once per registry (the process's registry by default); a failure is
// ignored and the next call tries again.
void ensure_backends_loaded(BackendRegistry& registry);
// Whether any GPU can be used: a named GPU backend with a device, or any GPU-type device.
bool gpu_backend_available(BackendRegistry& registry = *ggml_backend_registry());
// "Vulkan (2 devices)", "CUDA (1 device)", ... per GPU backend with devices.
std::vector<std::string> get_gpu_device_names(BackendRegistry& registry = *ggml_backend_registry());
// Every GPU and integrated-GPU device, in registry order.
std::vector<GpuDevice> get_available_gpu_devices(BackendRegistry& registry = *ggml_backend_registry());

class TranscriptionModel : public QObject {
    Q_OBJECT

public:
    static constexpr const char* DEFAULT_MODEL_SIZE = "base";
    // Follows a failed download: how to do without it. Prefix, the file name, infix, the models folder.
    static constexpr const char* PLACE_BY_HAND_PREFIX = ". Without a connection, put the model file ";
    static constexpr const char* PLACE_BY_HAND_INFIX = " into the models folder ";

    // Touches neither the disk nor whisper.cpp.
    explicit TranscriptionModel(std::string model_base_path, std::shared_ptr<WhisperEngine> engine = whisper_engine(),
                                std::shared_ptr<BackendRegistry> registry = ggml_backend_registry());
    ~TranscriptionModel() override;

    // Settings. The unloading setters wait while a load holds the model lock (never for a chunk); during a
    // run of process_queue the unload waits for the end of the run, so the run finishes with the
    // model it started with and the new setting applies from the next load.
    void set_model_size(const std::string& size);  // a size outside MODEL_SIZES_TXT is ignored
    void set_gpu_mode(bool enabled);
    void set_gpu_device(int device);                  // negative becomes 0
    void set_language(const std::string& lang_code);  // "" detects the language; no unload
    void set_speaker_turns_enabled(bool enabled);     // unloads only when the value changes
    void set_model_source_primary(const std::string& key);
    void set_model_source_fallback(const std::string& key);  // "" for no second try
    // Where missing model files are downloaded from (the program's sources by default).
    void set_download_sources(whisper_backend::DownloadSources sources);

    const std::string& model_base_path() const { return model_base_path_; }
    std::string current_model_size() const;
    std::string current_language() const;
    bool use_gpu() const { return use_gpu_; }
    int gpu_device() const { return gpu_device_; }
    bool speaker_turns_enabled() const { return speaker_turns_enabled_; }
    bool model_ready_flag() const { return model_ready_flag_; }
    std::string model_source_primary() const;
    std::string model_source_fallback() const;
    double total_duration() const { return total_duration_; }
    double transcribed_duration() const { return transcribed_duration_; }
    bool is_cancelled() const;
    std::size_t package_queue_size() const;

    // The size whose file is downloaded and loaded ("small.en-tdrz" in speaker-turn mode).
    std::string effective_model_size() const;
    // The alignment-heads preset of a size (one "-tdrz" suffix ignored); WHISPER_AHEADS_BASE when unknown.
    static whisper_alignment_heads_preset effective_dtw_preset(const std::string& model_size);
    // True when the effective model's file is missing from the models folder or is no speech model
    // by the cheap check of its header (model_file_problem says why). The check's verdict is kept
    // for the file until it changes.
    bool needs_download() const;
    // Why the effective model's file in the models folder is no usable model by that check ("model
    // file <path> is not a speech model: ..."); "" when it passes or is missing.
    std::string model_file_problem() const;
    // The encoder context a chunk of this many samples is recognised with: sized to the chunk (an
    // encoder pass costs in proportion), 0 (the full 30 s window) for chunks of 30 s and more.
    static int encoder_context_for(std::size_t samples);
    // The sentence a failed download of the size's file ends with.
    std::string place_by_hand_hint(const std::string& size) const;
    // The size text of the chosen size; "" when it has none.
    std::string get_model_size_text() const;

    // Downloads the effective model's file when missing (and, with `replace_unusable`, when the file
    // there fails the header check), then loads it. Reports only through model_downloading,
    // model_ready and model_error; returns at once when a model is ready or another load is under
    // way. Throws only for a size no file name can be made of.
    void initialize_model(const whisper_backend::ProgressCallback& progress_callback = {},
                          const whisper_backend::CancelCallback& should_cancel = {}, bool replace_unusable = false);
    // Cancels the run and empties the queue; the run returns at once, the packages in whisper.cpp stop
    // at its next check and report nothing. The model stays loaded.
    void cancel_transcription();
    // Clears a cancel, the queue and both durations; the model stays loaded.
    void reset();
    // Shutdown: cancels (stopping the chunks in whisper.cpp), waits for a load in progress, empties
    // the queue and unloads. Never waits for chunks in whisper.cpp, nor for the model to be freed:
    // that happens on a thread of its own, or in the lanes still using it once they stop.
    void cleanup();

    // Recognises one chunk (start_time and end_time place it in the caller's time base). Absent when
    // a cancel is pending, no model is loaded or whisper.cpp found no segment. On a failure emits
    // model_error (a segment error; its times shifted by media_time_offset) and throws it on.
    std::optional<TranscriptionSegment> transcribe_audio(std::span<const float> audio, double start_time,
                                                         double end_time, std::optional<int> track_id = std::nullopt,
                                                         double media_time_offset = 0.0);

    // Appends a package (any thread) and counts its length in total_duration.
    void queue_package(SegmentPackage package);
    // Works through the queue, loading the model first when needed (and waiting for a load under way
    // elsewhere). A model that cannot be loaded ends the run without transcription_complete and keeps
    // the queue for a retry.
    void process_queue();

signals:
    void model_downloading(int percent);
    void model_ready();
    void model_error(vlr::models::TranscriptionError error);
    void segment_started(int vad_index);
    void segment_progress(int vad_index, vlr::models::TranscriptionSegment segment);
    void segment_done(int vad_index);
    void transcription_complete();

private:
    bool is_ready_locked() const { return model_ready_flag_ && loaded_ != nullptr; }
    void cleanup_model_locked();
    void unload_or_defer_locked();
    std::optional<SegmentPackage> take_package();
    void clear_queue();
    std::string effective_size_of(const std::string& chosen) const;
    void write_setting(std::string& field, const std::string& value);
    std::string read_setting(const std::string& field) const;
    // Whether the run that began at cancel epoch `epoch` has been stopped since.
    bool run_stopped(std::uint64_t epoch) const;
    // The chunks of `jobs` (taken from it) on the loaded model, on up to `max_lanes` lanes side by
    // side, each lane on a thread of its own. Returns the batch once every lane has ended; null when
    // no model is loaded or when the stop of the run of `epoch` came first (`stopped` is set then,
    // and lanes still in whisper.cpp end on their own).
    std::shared_ptr<RecognitionBatch> recognise_chunks(std::vector<ChunkJob>& jobs, std::size_t max_lanes,
                                                       std::uint64_t epoch, bool& stopped);
    // The threads of one recognition (the lanes of packages recognised side by side share them).
    static int recognition_threads();
    static TranscriptionError segment_error(const std::string& what, double start_time, double end_time,
                                            double media_time_offset);
    void report_segment_error(const TranscriptionError& error);
    // How many packages are recognised side by side: one per thread of a recognition for a small
    // model, whose single recognition keeps its threads waiting on each other more than working,
    // when whisper.cpp can make the states; else 1. Makes the states on first use (once the model
    // is no longer in use by a stopped batch; 1 when the run of `epoch` is stopped meanwhile).
    std::size_t side_by_side_width(std::uint64_t epoch);
    // Each package of the batch on a lane of its own (the model's context and its side states);
    // failures are reported in package order. `stopped` tells a batch the stop of the run of
    // `epoch` cut short (nothing is reported then).
    std::vector<std::optional<TranscriptionSegment>> recognise_side_by_side(const std::vector<SegmentPackage>& batch,
                                                                            std::size_t width, std::uint64_t epoch,
                                                                            bool& stopped);
    // The words of a package's result (if any) for each of its speech segments, then each one done.
    void emit_package_results(const SegmentPackage& package, const std::optional<TranscriptionSegment>& result);
    // The load of initialize_model, under the model lock; returns the error to report, if any.
    std::optional<std::string> load_model_locked(const std::string& chosen, const std::string& size,
                                                 std::optional<std::int64_t> expected_size);

    const std::string model_base_path_;
    const std::shared_ptr<WhisperEngine> engine_;
    const std::shared_ptr<BackendRegistry> registry_;

    // The run's stop, shared with the lanes of its batches (which may end after this object).
    const std::shared_ptr<RecognitionStop> stop_;

    mutable std::mutex model_lock_;
    std::condition_variable load_finished_;  // with model_lock_: initializing_ went back to false
    // The whisper.cpp context and its recognition states; shared with the lanes using it.
    std::shared_ptr<LoadedRecogniser> loaded_;
    // The loaded model is small enough to be run on several states at once (the largest audio
    // width of such a model: base).
    bool side_by_side_ = false;
    static constexpr std::int32_t SIDE_BY_SIDE_MAX_AUDIO_STATE = 512;
    std::optional<whisper_full_params> whisper_params_;
    std::string loaded_model_size_;  // the chosen size of the loaded model (".en" decodes English)
    bool initializing_ = false;
    // Runs of process_queue under way: a stopped one may still be ending while the next has begun.
    // Changed up under the model lock; the last run to end takes the lock to do a deferred unload.
    std::atomic<int> runs_active_{0};
    bool unload_pending_ = false;
    const bool use_dtw_ = true;

    mutable std::mutex settings_mutex_;  // the strings below, read from the pool thread
    std::string current_model_size_ = DEFAULT_MODEL_SIZE;
    std::string current_language_;
    std::string model_source_primary_ = whisper_backend::DEFAULT_PRIMARY_SOURCE;
    std::string model_source_fallback_ = whisper_backend::DEFAULT_FALLBACK_SOURCE;
    whisper_backend::DownloadSources download_sources_ = whisper_backend::default_download_sources();

    std::atomic<bool> use_gpu_{false};
    std::atomic<int> gpu_device_{0};
    std::atomic<bool> speaker_turns_enabled_{false};
    std::atomic<bool> model_ready_flag_{false};

    mutable std::mutex queue_mutex_;
    std::deque<SegmentPackage> package_queue_;
    std::atomic<double> total_duration_{0.0};
    std::atomic<double> transcribed_duration_{0.0};
};

// Waits for the recognitions that a stop left in whisper.cpp (they end at its next check) and for
// what they free. The program calls it once its window is gone; it runs again at exit.
void finish_stopped_recognitions();

}  // namespace vlr::models

Q_DECLARE_METATYPE(vlr::models::TranscriptionSegment)
Q_DECLARE_METATYPE(vlr::models::TranscriptionError)
