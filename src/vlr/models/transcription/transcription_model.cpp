#include "vlr/models/transcription/transcription_model.h"

#include "vlr/models/analysis/vad_model.h"
#include "vlr/models/transcription/whisper_model_file.h"
#include "vlr/models/transcription/whisper_words.h"

#include "splicora/splicora.h"

#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <ctime>
#include <exception>
#include <map>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <tuple>

namespace vlr::models {

namespace {

const splicora::logging::Logger logger("vlr.models.transcription_model");

const std::string DOWNLOAD_FAILED_PREFIX = "Failed to download model: ";
const std::string DOWNLOAD_ERROR_PREFIX = "Error downloading model: ";
const std::string MODEL_NOT_FOUND_PREFIX = "Model file not found: ";
const std::string INIT_ERROR_PREFIX = "Error initializing model: ";
const std::string SEGMENT_ERROR_PREFIX = "Transcription error for segment ";

bool is_gpu_backend(const std::string& name) {
    for (const char* gpu : GPU_BACKEND_NAMES)
        if (name == gpu) return true;
    return false;
}

bool is_gpu_device(const BackendDevice& device) {
    return device.type == BACKEND_DEVICE_TYPE_GPU || device.type == BACKEND_DEVICE_TYPE_IGPU;
}

bool ends_with(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string format_seconds(double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", value);
    return buf;
}

// The text of the words in order, one blank between two, trimmed.
std::string join_words(const std::vector<WordTiming>& words) {
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i) text += ' ';
        text += words[i].word;
    }
    return strip_space(text);
}

}  // namespace

// A recogniser's stop: set by every cancel and cleanup, read by its runs and by the lanes of their
// batches, which hold it and may end after the recogniser.
struct RecognitionStop {
    std::atomic<bool> cancelled{false};
    // Advanced by every cancel and cleanup: a run remembers the value it began with, so that a
    // reset for the next run does not let a stopped one go on.
    std::atomic<std::uint64_t> epoch{0};
    // With `changed`: the lanes left of each batch and whether a loaded model is in use.
    std::mutex mutex;
    std::condition_variable changed;

    bool stopped(std::uint64_t run_epoch) const { return cancelled || epoch != run_epoch; }
    // Stops the run under way for good; the runs waiting for their lanes stop waiting.
    void stop() {
        cancelled = true;
        epoch.fetch_add(1);
        { const std::lock_guard lock(mutex); }
        changed.notify_all();
    }
};

// A loaded model: the whisper.cpp context and the recognition states beside it (declared after the
// context, so that they are freed before it). One batch at a time uses it.
struct LoadedRecogniser {
    std::unique_ptr<WhisperContext> context;
    // Made and read only by the holder of `in_use`.
    std::vector<std::unique_ptr<WhisperContext>> side_states;
    bool in_use = false;  // guarded by the stop's mutex
};

// One chunk to recognise (start_time and end_time place it in the caller's time base).
struct ChunkJob {
    std::vector<float> audio;
    double start_time = 0.0;
    double end_time = 0.0;
    std::optional<int> track_id;
};

// What the chunks of a batch are recognised with, read once as the batch begins.
struct ChunkSettings {
    bool speaker_turns = false;
    std::string language;  // "en" for an English-only model
    bool use_dtw = true;
};

// A batch of chunks on lanes side by side, shared by its lanes' threads and the run waiting for
// them; the last of them to let go frees it (and with it, the model when it was unloaded meanwhile).
struct RecognitionBatch {
    std::shared_ptr<RecognitionStop> stop;
    std::uint64_t epoch = 0;
    std::shared_ptr<LoadedRecogniser> recogniser;
    ChunkSettings settings;
    std::vector<ChunkJob> jobs;
    std::vector<WhisperContext*> lanes;       // the context of each lane
    std::vector<whisper_full_params> params;  // one block per lane
    int threads = 1;                          // per lane
    // Per chunk, set by its lane: the result, the failure, and whether whisper.cpp went through it.
    std::vector<std::optional<TranscriptionSegment>> results;
    std::vector<std::exception_ptr> errors;
    std::vector<char> heard;
    std::atomic<bool> any_stopped{false};
    std::size_t lanes_left = 0;  // guarded by the stop's mutex
};

namespace {

// What whisper.cpp's abort callbacks read while one chunk runs: the run's stop.
struct ChunkStop {
    const RecognitionStop& run;
    const std::uint64_t run_epoch;
    std::atomic<bool> seen{false};  // a callback told whisper.cpp to stop

    bool stop_now() {
        if (!run.stopped(run_epoch)) return false;
        seen = true;
        return true;
    }
};

// Called by whisper.cpp after every node of its encoder and decoder graphs (and after each pass and
// step): true stops the chunk.
bool abort_chunk(void* data) { return static_cast<ChunkStop*>(data)->stop_now(); }
// Called by whisper.cpp before each encoder pass: false stops the chunk.
bool begin_encoding(whisper_context*, whisper_state*, void* data) { return !static_cast<ChunkStop*>(data)->stop_now(); }

// A chunk that a cancel or cleanup stopped inside whisper.cpp: no result and no error.
struct RecognitionStopped {};

// A failure that ends the run (download, model file, load).
TranscriptionError fatal_error(std::string message) {
    TranscriptionError error;
    error.message = std::move(message);
    return error;
}

// One chunk on `recogniser` with the parameter block `p` and `n_threads` threads; whisper.cpp stops
// at its next check once the run of `epoch` is stopped. Throws RecognitionStopped for such a
// chunk, else what whisper.cpp's failure becomes. Touches nothing but its arguments.
std::optional<TranscriptionSegment> recognise_chunk(WhisperContext& recogniser, whisper_full_params& p, int n_threads,
                                                    const ChunkJob& job, const ChunkSettings& settings,
                                                    const RecognitionStop& run, std::uint64_t epoch) {
    const std::vector<float>& audio = job.audio;
    if (audio.size() > static_cast<std::size_t>(INT_MAX)) throw std::runtime_error("audio chunk too long");
    const bool turns = settings.speaker_turns;

    p.n_threads = n_threads;
    p.no_context = !turns;
    p.single_segment = !turns;
    p.print_progress = false;
    p.print_realtime = false;
    p.print_timestamps = false;
    p.token_timestamps = true;
    p.translate = false;
    if (turns) p.tdrz_enable = true;
    p.max_len = turns ? 60 : 0;
    if (turns) p.split_on_word = true;
    p.max_tokens = 0;
    p.thold_pt = 0.01f;
    p.thold_ptsum = 0.01f;
    p.suppress_blank = true;
    p.temperature = 0.0f;
    p.temperature_inc = 0.2f;
    p.entropy_thold = 2.4f;
    p.logprob_thold = -1.0f;
    p.no_speech_thold = 0.6f;
    p.language = settings.language.c_str();
    p.beam_search.beam_size = 2;
    p.audio_ctx = TranscriptionModel::encoder_context_for(audio.size());
    ChunkStop stop{run, epoch};
    p.abort_callback = abort_chunk;
    p.abort_callback_user_data = &stop;
    p.encoder_begin_callback = begin_encoding;
    p.encoder_begin_callback_user_data = &stop;

    const int rc = recogniser.full(p, audio.data(), static_cast<int>(audio.size()));
    p.language = nullptr;
    p.abort_callback = nullptr;
    p.abort_callback_user_data = nullptr;
    p.encoder_begin_callback = nullptr;
    p.encoder_begin_callback_user_data = nullptr;
    // Stopped part way, whisper.cpp fails or keeps what it had: neither is the chunk's result.
    if (stop.seen) throw RecognitionStopped{};
    if (rc != 0) throw std::runtime_error("whisper_full failed with code " + std::to_string(rc));

    const int n = recogniser.n_segments();
    if (n <= 0) return std::nullopt;

    std::vector<WhisperSegmentResult> segments;
    segments.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        WhisperSegmentResult r;
        r.text = strip_speaker_marker(strip_space(decode_utf8_lossy(recogniser.segment_text(i))));
        r.start = static_cast<double>(recogniser.segment_t0(i)) / 100.0;
        r.end = static_cast<double>(recogniser.segment_t1(i)) / 100.0;
        r.words = extract_whisper_words(recogniser, i, settings.use_dtw, turns);
        r.speaker_turn_next = turns && recogniser.segment_speaker_turn_next(i);
        segments.push_back(std::move(r));
    }

    const double start_time = job.start_time;
    std::vector<double> turn_times;
    if (turns)
        for (int i = 0; i < n; ++i) {
            const auto times = extract_speaker_turn_times(recogniser, i, settings.use_dtw);
            turn_times.insert(turn_times.end(), times.begin(), times.end());
        }
    for (const WhisperSegmentResult& r : segments)
        if (r.speaker_turn_next) turn_times.push_back(r.end);
    for (double& t : turn_times) t += start_time;
    std::sort(turn_times.begin(), turn_times.end());
    turn_times.erase(std::unique(turn_times.begin(), turn_times.end()), turn_times.end());

    std::string text;
    std::vector<WordTiming> words;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (i) text += ' ';
        text += segments[i].text;
        for (const WhisperWord& w : segments[i].words)
            words.push_back({w.word, start_time + w.start, start_time + w.end});
    }
    repair_word_overlaps(words);

    return TranscriptionSegment{start_time,       job.end_time, strip_space(text),
                                std::move(words), job.track_id, std::move(turn_times)};
}

// The chunks of lane `lane` of the batch (every lanes-th from the lane's number), until the run's
// stop; then the lane counts itself out, the last one handing the model back.
void run_lane(RecognitionBatch& b, std::size_t lane) {
    const std::size_t lanes = b.lanes.size();
    for (std::size_t i = lane; i < b.jobs.size(); i += lanes) {
        if (b.stop->stopped(b.epoch)) {
            b.any_stopped = true;
            break;
        }
        try {
            b.results[i] =
                recognise_chunk(*b.lanes[lane], b.params[lane], b.threads, b.jobs[i], b.settings, *b.stop, b.epoch);
            b.heard[i] = 1;
        } catch (const RecognitionStopped&) {
            b.any_stopped = true;
            break;
        } catch (...) {
            b.errors[i] = std::current_exception();
        }
    }
    {
        const std::lock_guard lock(b.stop->mutex);
        if (--b.lanes_left == 0) b.recogniser->in_use = false;
    }
    b.stop->changed.notify_all();
}

// The threads of lanes that a stop left in whisper.cpp (they end at whisper.cpp's next check and
// free what they held last) and of models the shutdown unloaded. The ended ones are joined
// whenever more come, the others at the end.
class StoppedLanes {
public:
    ~StoppedLanes() { finish(); }
    // `running` counts the threads still in their lanes.
    void keep(std::vector<std::thread> threads, std::shared_ptr<std::atomic<int>> running) {
        std::vector<Entry> ended;
        {
            const std::lock_guard lock(mutex_);
            for (auto it = entries_.begin(); it != entries_.end();) {
                if (*it->running == 0) {
                    ended.push_back(std::move(*it));
                    it = entries_.erase(it);
                } else {
                    ++it;
                }
            }
            entries_.push_back({std::move(threads), std::move(running)});
        }
        join(ended);
    }
    // Frees `model` on a thread of its own (here when none can be started).
    void free_later(std::shared_ptr<LoadedRecogniser> model) {
        if (!model) return;
        auto running = std::make_shared<std::atomic<int>>(1);
        std::vector<std::thread> threads;
        try {
            threads.emplace_back([model = std::move(model), running]() mutable {
                model.reset();
                --*running;
            });
        } catch (const std::system_error&) {
            return;  // freed here, with the thread's function
        }
        keep(std::move(threads), std::move(running));
    }
    void finish() {
        for (;;) {
            std::vector<Entry> all;
            {
                const std::lock_guard lock(mutex_);
                all.swap(entries_);
            }
            if (all.empty()) return;
            join(all);
        }
    }

private:
    struct Entry {
        std::vector<std::thread> threads;
        std::shared_ptr<std::atomic<int>> running;
    };
    static void join(std::vector<Entry>& entries) {
        for (Entry& e : entries)
            for (std::thread& t : e.threads) t.join();
    }
    std::mutex mutex_;
    std::vector<Entry> entries_;
};

StoppedLanes& stopped_lanes() {
    static StoppedLanes lanes;
    return lanes;
}

}  // namespace

void finish_stopped_recognitions() { stopped_lanes().finish(); }

// ---- GPU discovery -------------------------------------------------------------------------

void ensure_backends_loaded(BackendRegistry& registry) {
    if (registry.backends_loaded()) return;
    try {
        registry.load_all();
        registry.mark_backends_loaded();
    } catch (...) {
        // The next call tries again.
    }
}

bool gpu_backend_available(BackendRegistry& registry) {
    try {
        ensure_backends_loaded(registry);
        for (const BackendRegistration& reg : registry.registrations())
            if (is_gpu_backend(reg.name) && reg.device_count > 0) return true;
        for (const BackendDevice& device : registry.devices())
            if (is_gpu_device(device)) return true;
    } catch (...) {}
    return false;
}

std::vector<std::string> get_gpu_device_names(BackendRegistry& registry) {
    try {
        ensure_backends_loaded(registry);
        std::vector<std::string> labels;
        for (const BackendRegistration& reg : registry.registrations()) {
            if (!is_gpu_backend(reg.name) || reg.device_count == 0) continue;
            labels.push_back(reg.name + " (" + std::to_string(reg.device_count) + " device" +
                             (reg.device_count > 1 ? "s" : "") + ")");
        }
        return labels;
    } catch (...) {
        return {};
    }
}

std::vector<GpuDevice> get_available_gpu_devices(BackendRegistry& registry) {
    try {
        ensure_backends_loaded(registry);
        std::vector<GpuDevice> records;
        for (const BackendDevice& device : registry.devices()) {
            if (!is_gpu_device(device)) continue;
            const int index = static_cast<int>(records.size());
            std::string name = !device.description.empty() ? device.description
                               : !device.name.empty()      ? device.name
                                                           : "GPU " + std::to_string(index);
            records.push_back({index, std::move(name), device.description});
        }
        return records;
    } catch (...) {
        return {};
    }
}

// ---- Model object, settings and tables -------------------------------------------------------

TranscriptionModel::TranscriptionModel(std::string model_base_path, std::shared_ptr<WhisperEngine> engine,
                                       std::shared_ptr<BackendRegistry> registry)
    : model_base_path_(std::move(model_base_path)),
      engine_(std::move(engine)),
      registry_(std::move(registry)),
      stop_(std::make_shared<RecognitionStop>()) {}

TranscriptionModel::~TranscriptionModel() = default;

bool TranscriptionModel::is_cancelled() const { return stop_->cancelled; }

bool TranscriptionModel::run_stopped(std::uint64_t epoch) const { return stop_->stopped(epoch); }

void TranscriptionModel::cleanup_model_locked() {
    side_by_side_ = false;
    // Frees the model, or leaves that to the lanes still using it; whisper_free reports nothing.
    loaded_.reset();
    whisper_params_.reset();
    loaded_model_size_.clear();
    model_ready_flag_ = false;
}

void TranscriptionModel::unload_or_defer_locked() {
    if (runs_active_ > 0)
        unload_pending_ = true;
    else
        cleanup_model_locked();
}

void TranscriptionModel::set_model_size(const std::string& size) {
    if (!find_model_entry(MODEL_SIZES_TXT, size)) return;
    std::lock_guard lock(model_lock_);
    write_setting(current_model_size_, size);
    unload_or_defer_locked();
}

void TranscriptionModel::set_gpu_mode(bool enabled) {
    std::lock_guard lock(model_lock_);
    use_gpu_ = enabled;
    unload_or_defer_locked();
}

void TranscriptionModel::set_gpu_device(int device) {
    std::lock_guard lock(model_lock_);
    gpu_device_ = std::max(0, device);
    unload_or_defer_locked();
}

void TranscriptionModel::write_setting(std::string& field, const std::string& value) {
    std::lock_guard settings(settings_mutex_);
    field = value;
}

std::string TranscriptionModel::read_setting(const std::string& field) const {
    std::lock_guard settings(settings_mutex_);
    return field;
}

void TranscriptionModel::set_language(const std::string& lang_code) { write_setting(current_language_, lang_code); }

void TranscriptionModel::set_speaker_turns_enabled(bool enabled) {
    std::lock_guard lock(model_lock_);
    if (speaker_turns_enabled_ == enabled) return;
    speaker_turns_enabled_ = enabled;
    unload_or_defer_locked();
}

void TranscriptionModel::set_model_source_primary(const std::string& key) { write_setting(model_source_primary_, key); }

void TranscriptionModel::set_model_source_fallback(const std::string& key) {
    write_setting(model_source_fallback_, key);
}

void TranscriptionModel::set_download_sources(whisper_backend::DownloadSources sources) {
    std::lock_guard settings(settings_mutex_);
    download_sources_ = std::move(sources);
}

std::string TranscriptionModel::current_model_size() const { return read_setting(current_model_size_); }
std::string TranscriptionModel::current_language() const { return read_setting(current_language_); }
std::string TranscriptionModel::model_source_primary() const { return read_setting(model_source_primary_); }
std::string TranscriptionModel::model_source_fallback() const { return read_setting(model_source_fallback_); }

std::size_t TranscriptionModel::package_queue_size() const {
    std::lock_guard lock(queue_mutex_);
    return package_queue_.size();
}

std::string TranscriptionModel::effective_size_of(const std::string& chosen) const {
    if (!speaker_turns_enabled_) return chosen;
    const std::string* variant = find_model_entry(TDRZ_MODEL_MAP, chosen);
    return variant ? *variant : chosen;
}

std::string TranscriptionModel::effective_model_size() const { return effective_size_of(current_model_size()); }

whisper_alignment_heads_preset TranscriptionModel::effective_dtw_preset(const std::string& model_size) {
    std::string base = model_size;
    if (ends_with(base, "-tdrz")) base.resize(base.size() - 5);
    const auto* preset = find_model_entry(DTW_AHEADS_PRESETS, base);
    return preset ? *preset : WHISPER_AHEADS_BASE;
}

namespace {

// The header checks' verdicts by file, so that the page, which asks on every refresh, reads a
// file's header again only once the file changed: another file in its place, another size, another
// modification or status-change time. A file changed within the last seconds keeps no verdict (a
// write in the same tick of the file system's clock would leave its times as they were).
class HeaderVerdicts {
public:
    std::string problem_of(const std::filesystem::path& path) {
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0) return whisper_model_header_problem(path).value_or("");
        const Stamp stamp{st.st_dev,          st.st_ino,         st.st_size,        st.st_mtim.tv_sec,
                          st.st_mtim.tv_nsec, st.st_ctim.tv_sec, st.st_ctim.tv_nsec};
        {
            const std::lock_guard lock(mutex_);
            const auto found = verdicts_.find(path.string());
            if (found != verdicts_.end() && found->second.first == stamp) return found->second.second;
        }
        std::string problem = whisper_model_header_problem(path).value_or("");
        const bool settled = std::time(nullptr) - std::max(st.st_mtim.tv_sec, st.st_ctim.tv_sec) > SETTLED_SECONDS;
        const std::lock_guard lock(mutex_);
        if (!settled) {
            verdicts_.erase(path.string());
        } else {
            if (verdicts_.size() >= MAX_FILES) verdicts_.clear();
            verdicts_[path.string()] = {stamp, problem};
        }
        return problem;
    }

private:
    using Stamp = std::tuple<dev_t, ino_t, off_t, std::time_t, long, std::time_t, long>;
    static constexpr std::time_t SETTLED_SECONDS = 1;
    static constexpr std::size_t MAX_FILES = 64;
    std::mutex mutex_;
    std::map<std::string, std::pair<Stamp, std::string>> verdicts_;
};

HeaderVerdicts& header_verdicts() {
    static HeaderVerdicts verdicts;
    return verdicts;
}

// The cheap header check of a regular file at the size's place; "" when it passes or there is no
// such file (a folder there is told by the load).
std::string header_problem(const std::string& models_root, const std::string& size) {
    const std::filesystem::path path = whisper_backend::model_path(models_root, size);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return {};
    return header_verdicts().problem_of(path);
}

}  // namespace

bool TranscriptionModel::needs_download() const {
    const std::string size = effective_model_size();
    return whisper_backend::needs_model_download(model_base_path_, size) ||
           !header_problem(model_base_path_, size).empty();
}

std::string TranscriptionModel::model_file_problem() const {
    return header_problem(model_base_path_, effective_model_size());
}

int TranscriptionModel::encoder_context_for(std::size_t samples) {
    constexpr std::size_t full_window = static_cast<std::size_t>(WHISPER_SAMPLE_RATE) * 30;
    if (samples >= full_window) return 0;
    // 50 encoder positions a second of audio (one per two 10 ms mel frames), rounded up to whole
    // blocks of 64, with one block to spare.
    const std::size_t positions = (samples * 50 + WHISPER_SAMPLE_RATE - 1) / WHISPER_SAMPLE_RATE;
    const std::size_t blocks = positions / 64 + 2;
    return static_cast<int>(std::min<std::size_t>(blocks * 64, 1500));
}

std::string TranscriptionModel::place_by_hand_hint(const std::string& size) const {
    return std::string(PLACE_BY_HAND_PREFIX) + whisper_backend::model_filename(size) + PLACE_BY_HAND_INFIX +
           model_base_path_;
}

std::string TranscriptionModel::get_model_size_text() const {
    const std::string* text = find_model_entry(MODEL_SIZES_TXT, current_model_size());
    return text ? *text : std::string();
}

// ---- Loading and lifecycle -----------------------------------------------------------------

void TranscriptionModel::initialize_model(const whisper_backend::ProgressCallback& progress_callback,
                                          const whisper_backend::CancelCallback& should_cancel, bool replace_unusable) {
    if (model_ready_flag_) {
        std::lock_guard lock(model_lock_);
        if (is_ready_locked()) return;
    }
    {
        std::lock_guard lock(model_lock_);
        if (is_ready_locked() || initializing_) return;
        initializing_ = true;
    }
    struct InitializingGuard {
        TranscriptionModel* self;
        ~InitializingGuard() {
            {
                std::lock_guard lock(self->model_lock_);
                self->initializing_ = false;
            }
            self->load_finished_.notify_all();
        }
    } guard{this};

    const std::string chosen = current_model_size();
    const std::string size = effective_size_of(chosen);
    std::optional<std::int64_t> announced_length;
    // Asked to, a file that is no model by its header is replaced like a missing one; otherwise the
    // load tells what is wrong with it.
    if (const std::string problem = replace_unusable ? header_problem(model_base_path_, size) : std::string();
        whisper_backend::needs_model_download(model_base_path_, size) || !problem.empty()) {
        if (!problem.empty()) logger.warning("Replacing the unusable model: %s", problem.c_str());
        std::string primary, fallback;
        whisper_backend::DownloadSources sources;
        {
            std::lock_guard settings(settings_mutex_);
            primary = model_source_primary_;
            fallback = model_source_fallback_;
            sources = download_sources_;
        }
        auto on_progress = [this, &progress_callback, &announced_length](std::int64_t current,
                                                                         std::optional<std::int64_t> total) {
            if (total && *total != 0) {
                announced_length = total;
                const double ratio = static_cast<double>(current) / static_cast<double>(*total) * 100.0;
                const double clamped = std::clamp(ratio, static_cast<double>(INT_MIN), 100.0);
                emit model_downloading(std::min(static_cast<int>(clamped), 100));
            }
            if (progress_callback) progress_callback(current, total);
        };
        try {
            whisper_backend::download_model_with_fallback(size, model_base_path_, primary, fallback, on_progress,
                                                          should_cancel, {}, sources);
            emit model_downloading(100);
        } catch (const whisper_backend::DownloadError& e) {
            emit model_error(fatal_error(DOWNLOAD_FAILED_PREFIX + e.what() + place_by_hand_hint(size)));
            return;
        } catch (const whisper_backend::DownloadCancelledError& e) {
            emit model_error(fatal_error(DOWNLOAD_FAILED_PREFIX + e.what()));
            return;
        } catch (const whisper_backend::DownloadTooSlowError& e) {
            emit model_error(fatal_error(DOWNLOAD_FAILED_PREFIX + e.what() + place_by_hand_hint(size)));
            return;
        } catch (const std::exception& e) {
            emit model_error(fatal_error(DOWNLOAD_ERROR_PREFIX + e.what() + place_by_hand_hint(size)));
            return;
        }
    }

    std::optional<std::string> error;
    {
        std::lock_guard lock(model_lock_);
        error = load_model_locked(chosen, size, announced_length);
    }
    if (error) {
        logger.error("%s", error->c_str());
        emit model_error(fatal_error(*error));
    } else {
        logger.info("Speech model %s loaded", size.c_str());
        emit model_ready();
    }
}

std::optional<std::string> TranscriptionModel::load_model_locked(const std::string& chosen, const std::string& size,
                                                                 std::optional<std::int64_t> expected_size) {
    const std::filesystem::path path = whisper_backend::model_path(model_base_path_, size);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return MODEL_NOT_FOUND_PREFIX + path.string();
    try {
        // A file that cannot be a model (a folder, an empty or cut-short download) never reaches whisper.cpp.
        if (!std::filesystem::is_regular_file(path, ec))
            throw std::runtime_error("model file " + path.string() + " is not a regular file");
        const auto actual = std::filesystem::file_size(path, ec);
        if (ec) throw std::runtime_error("cannot read the size of model file " + path.string());
        if (actual == 0) throw std::runtime_error("model file " + path.string() + " is empty");
        if (expected_size && static_cast<std::int64_t>(actual) != *expected_size)
            throw std::runtime_error("model file " + path.string() + " has " + std::to_string(actual) +
                                     " bytes, expected " + std::to_string(*expected_size));

        // The word-timing heads follow what the file really holds: heads of another size than the
        // file's make whisper.cpp fail while it builds its state, and crash as it frees it.
        const WhisperModelDimensions dims = engine_->inspect_model_file(path.string());
        std::string named = size;
        if (ends_with(named, "-tdrz")) named.resize(named.size() - 5);
        if (named == "large") named = "large-v3";
        const std::optional<std::string> real = model_size_of(dims, named);
        if (real != named)
            logger.warning("Model file %s holds %s, not the %s model; it is used as what it is", path.c_str(),
                           real ? ("the " + *real + " model").c_str() : "a model of no known size", named.c_str());
        const AlignmentHeads heads = alignment_heads_for(dims, named);

        cleanup_model_locked();
        whisper_context_params cparams = engine_->context_default_params();
        cparams.flash_attn = false;
        cparams.dtw_token_timestamps = true;
        cparams.use_gpu = use_gpu_;
        const int devices = static_cast<int>(get_available_gpu_devices(*registry_).size());
        cparams.gpu_device = gpu_device_ < devices ? gpu_device_.load() : 0;
        cparams.dtw_aheads_preset = heads.preset;
        cparams.dtw_n_top = heads.n_top;
        auto loaded = std::make_shared<LoadedRecogniser>();
        loaded->context = engine_->init_from_file(path.string(), cparams);
        loaded_ = std::move(loaded);
        side_by_side_ = dims.n_audio_state <= SIDE_BY_SIDE_MAX_AUDIO_STATE;
        whisper_params_ = engine_->full_default_params(WHISPER_SAMPLING_GREEDY);
        loaded_model_size_ = chosen;
        model_ready_flag_ = true;
        return std::nullopt;
    } catch (const std::exception& e) {
        return INIT_ERROR_PREFIX + e.what();
    }
}

void TranscriptionModel::clear_queue() {
    std::lock_guard lock(queue_mutex_);
    package_queue_.clear();
}

void TranscriptionModel::cancel_transcription() {
    stop_->stop();
    clear_queue();
}

void TranscriptionModel::reset() {
    stop_->cancelled = false;
    clear_queue();
    total_duration_ = 0.0;
    transcribed_duration_ = 0.0;
}

void TranscriptionModel::cleanup() {
    // Before the lock: a load holds it, and a run waiting for its lanes returns at once.
    stop_->stop();
    std::shared_ptr<LoadedRecogniser> model;
    {
        std::lock_guard lock(model_lock_);
        stop_->cancelled = true;
        clear_queue();
        unload_pending_ = false;
        model = std::move(loaded_);
        cleanup_model_locked();
    }
    // Freeing the model and its states is no part of the shutdown's wait.
    stopped_lanes().free_later(std::move(model));
}

// ---- Recognition of chunks -----------------------------------------------------------------

std::optional<TranscriptionSegment> TranscriptionModel::transcribe_audio(std::span<const float> audio,
                                                                         double start_time, double end_time,
                                                                         std::optional<int> track_id,
                                                                         double media_time_offset) {
    std::vector<ChunkJob> jobs(1);
    jobs[0].audio.assign(audio.begin(), audio.end());
    jobs[0].start_time = start_time;
    jobs[0].end_time = end_time;
    jobs[0].track_id = track_id;
    bool stopped = false;
    const auto batch = recognise_chunks(jobs, 1, stop_->epoch, stopped);
    if (!batch) return std::nullopt;
    if (const std::exception_ptr failure = batch->errors[0]) {
        std::string what = "unknown error";
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {}
        report_segment_error(segment_error(what, start_time, end_time, media_time_offset));
        std::rethrow_exception(failure);
    }
    // The stretch was heard, whether or not words came of it: the run's progress moves on.
    if (batch->heard[0]) transcribed_duration_.fetch_add(end_time - start_time);
    return std::move(batch->results[0]);
}

std::shared_ptr<RecognitionBatch> TranscriptionModel::recognise_chunks(std::vector<ChunkJob>& jobs,
                                                                       std::size_t max_lanes, std::uint64_t epoch,
                                                                       bool& stopped) {
    auto batch = std::make_shared<RecognitionBatch>();
    batch->stop = stop_;
    batch->epoch = epoch;
    whisper_full_params params;
    {
        std::lock_guard lock(model_lock_);
        if (run_stopped(epoch)) {
            stopped = true;
            return nullptr;
        }
        if (!loaded_ || !whisper_params_) return nullptr;
        batch->recogniser = loaded_;
        params = *whisper_params_;
        batch->settings.speaker_turns = speaker_turns_enabled_;
        batch->settings.language = ends_with(loaded_model_size_, ".en") ? std::string("en") : current_language();
        batch->settings.use_dtw = use_dtw_;
    }
    LoadedRecogniser& recogniser = *batch->recogniser;
    {
        // A stopped batch may still be in whisper.cpp on this model: its lanes end at the next check.
        std::unique_lock lock(stop_->mutex);
        stop_->changed.wait(lock, [&] { return !recogniser.in_use || stop_->stopped(epoch); });
        if (stop_->stopped(epoch)) {
            stopped = true;
            return nullptr;
        }
        recogniser.in_use = true;
    }
    const std::size_t lanes =
        std::max<std::size_t>(1, std::min({jobs.size(), max_lanes, recogniser.side_states.size() + 1}));
    for (std::size_t lane = 0; lane < lanes; ++lane)
        batch->lanes.push_back(lane == 0 ? recogniser.context.get() : recogniser.side_states[lane - 1].get());
    // The threads of one recognition shared out among the lanes; each lane has a parameter block
    // of its own, set for every chunk as the model's own block is.
    batch->threads = std::max(1, recognition_threads() / static_cast<int>(lanes));
    batch->params.assign(lanes, params);
    batch->results.resize(jobs.size());
    batch->errors.resize(jobs.size());
    batch->heard.assign(jobs.size(), 0);
    batch->jobs = std::move(jobs);
    batch->lanes_left = lanes;

    auto running = std::make_shared<std::atomic<int>>(0);
    std::vector<std::thread> threads;
    std::vector<std::size_t> left;  // lanes no thread could be started for
    for (std::size_t lane = 0; lane < lanes; ++lane) {
        try {
            ++*running;
            threads.emplace_back([batch, lane, running]() mutable {
                run_lane(*batch, lane);
                batch.reset();  // frees the model when the recogniser let go of it meanwhile
                --*running;
            });
        } catch (const std::system_error&) {
            --*running;
            left.push_back(lane);
        }
    }
    for (std::size_t lane : left) run_lane(*batch, lane);

    bool ended;
    {
        std::unique_lock lock(stop_->mutex);
        stop_->changed.wait(lock, [&] { return batch->lanes_left == 0 || stop_->stopped(epoch); });
        ended = batch->lanes_left == 0;
    }
    if (!ended) {
        // Stopped with lanes still in whisper.cpp: they end on their own.
        stopped_lanes().keep(std::move(threads), std::move(running));
        stopped = true;
        return nullptr;
    }
    for (std::thread& t : threads) t.join();
    // A batch that a stop overtook reports nothing, even when its chunks came to their end.
    if (batch->any_stopped || run_stopped(epoch)) {
        stopped = true;
        return nullptr;
    }
    return batch;
}

int TranscriptionModel::recognition_threads() { return VADModel::vad_threads_for(std::thread::hardware_concurrency()); }

TranscriptionError TranscriptionModel::segment_error(const std::string& what, double start_time, double end_time,
                                                     double media_time_offset) {
    const double actual_start = start_time + media_time_offset;
    const double actual_end = end_time + media_time_offset;
    return TranscriptionError{
        SEGMENT_ERROR_PREFIX + format_seconds(actual_start) + "-" + format_seconds(actual_end) + "s: " + what,
        actual_start, actual_end, true};
}

void TranscriptionModel::report_segment_error(const TranscriptionError& error) {
    logger.error("%s", error.message.c_str());
    emit model_error(error);
}

// ---- Package queue -------------------------------------------------------------------------

void TranscriptionModel::queue_package(SegmentPackage package) {
    const double duration = package.total_duration;
    {
        std::lock_guard lock(queue_mutex_);
        package_queue_.push_back(std::move(package));
    }
    total_duration_.fetch_add(duration);
}

std::optional<SegmentPackage> TranscriptionModel::take_package() {
    std::lock_guard lock(queue_mutex_);
    if (package_queue_.empty()) return std::nullopt;
    SegmentPackage package = std::move(package_queue_.front());
    package_queue_.pop_front();
    return package;
}

std::size_t TranscriptionModel::side_by_side_width(std::uint64_t epoch) {
    std::shared_ptr<LoadedRecogniser> recogniser;
    {
        std::lock_guard lock(model_lock_);
        if (!side_by_side_ || !loaded_) return 1;
        recogniser = loaded_;
    }
    const auto lanes = static_cast<std::size_t>(recognition_threads());
    {
        std::unique_lock lock(stop_->mutex);
        stop_->changed.wait(lock, [&] { return !recogniser->in_use || stop_->stopped(epoch); });
        if (stop_->stopped(epoch)) return 1;
        recogniser->in_use = true;
    }
    auto& states = recogniser->side_states;
    while (states.size() + 1 < lanes) {
        std::unique_ptr<WhisperContext> state = recogniser->context->new_state();
        if (!state) break;
        states.push_back(std::move(state));
    }
    const std::size_t width = states.size() + 1;
    {
        const std::lock_guard lock(stop_->mutex);
        recogniser->in_use = false;
    }
    stop_->changed.notify_all();
    if (width == 1) {
        std::lock_guard lock(model_lock_);
        if (loaded_ == recogniser) side_by_side_ = false;
    }
    return width;
}

std::vector<std::optional<TranscriptionSegment>> TranscriptionModel::recognise_side_by_side(
    const std::vector<SegmentPackage>& batch, std::size_t width, std::uint64_t epoch, bool& stopped) {
    std::vector<std::optional<TranscriptionSegment>> results(batch.size());
    std::vector<ChunkJob> jobs(batch.size());
    for (std::size_t i = 0; i < batch.size(); ++i) {
        jobs[i].audio = batch[i].audio;
        jobs[i].end_time = batch[i].total_duration;
    }
    const auto done = recognise_chunks(jobs, width, epoch, stopped);
    if (!done) return results;
    for (std::size_t i = 0; i < batch.size(); ++i) {
        // The stretch was heard, whether or not words came of it: the run's progress moves on.
        if (done->heard[i]) transcribed_duration_.fetch_add(batch[i].total_duration);
        if (!done->errors[i]) {
            results[i] = std::move(done->results[i]);
            continue;
        }
        std::string what = "unknown error";
        try {
            std::rethrow_exception(done->errors[i]);
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {}
        report_segment_error(segment_error(what, 0.0, batch[i].total_duration, 0.0));
    }
    return results;
}

void TranscriptionModel::emit_package_results(const SegmentPackage& package,
                                              const std::optional<TranscriptionSegment>& result) {
    std::vector<TranscriptionSegment> results;
    if (result) {
        const auto word_map = map_words_to_vad_segments(result->words, package);
        const std::vector<double> no_turns;
        const auto turn_map = map_speaker_turns_to_vad_segments(result->speaker_turns.value_or(no_turns), package);
        for (const PackagedSegment& s : package.segments) {
            TranscriptionSegment seg;
            seg.start = s.speech_start;
            seg.end = s.speech_end;
            seg.words = word_map.at(s.vad_index);
            seg.text = join_words(seg.words);
            seg.speaker_turns = turn_map.at(s.vad_index);
            results.push_back(std::move(seg));
        }
    }
    for (std::size_t i = 0; i < package.segments.size(); ++i) {
        const int vad_index = package.segments[i].vad_index;
        if (i < results.size()) emit segment_progress(vad_index, results[i]);
        emit segment_done(vad_index);
    }
}

void TranscriptionModel::process_queue() {
    {
        std::lock_guard lock(model_lock_);
        ++runs_active_;
    }
    struct RunGuard {
        TranscriptionModel* self;
        ~RunGuard() {
            // A stopped run that ends while the next one recognises does not wait for the model
            // lock: the last run to end unloads what was left to unload.
            if (self->runs_active_.fetch_sub(1) != 1) return;
            std::lock_guard lock(self->model_lock_);
            if (self->runs_active_ == 0 && self->unload_pending_) {
                self->unload_pending_ = false;
                self->cleanup_model_locked();
            }
        }
    };
    // A cancel or cleanup after this point stops this run for good, whatever reset follows it.
    const std::uint64_t epoch = stop_->epoch;
    bool complete = false;
    {
        RunGuard guard{this};
        if (!model_ready_flag_) initialize_model();
        bool ready;
        {
            // A load under way on another thread is waited for: no package is taken without a model.
            std::unique_lock lock(model_lock_);
            load_finished_.wait(lock, [this] { return !initializing_; });
            ready = is_ready_locked();
        }
        if (!ready) {
            logger.warning("No speech model loaded; %zu packages stay queued", package_queue_size());
            return;
        }

        const std::size_t width = side_by_side_width(epoch);
        while (!run_stopped(epoch)) {
            std::vector<SegmentPackage> batch;
            while (batch.size() < width) {
                std::optional<SegmentPackage> package = take_package();
                if (!package) break;
                batch.push_back(std::move(*package));
            }
            if (batch.empty()) break;
            for (const SegmentPackage& package : batch)
                for (const PackagedSegment& s : package.segments) emit segment_started(s.vad_index);
            bool stopped = false;
            const std::vector<std::optional<TranscriptionSegment>> recognised =
                recognise_side_by_side(batch, width, epoch, stopped);
            // A batch the stop cut short says nothing: a run started since may use the same indices.
            if (stopped) break;
            for (std::size_t k = 0; k < batch.size(); ++k) emit_package_results(batch[k], recognised[k]);
        }
        complete = !run_stopped(epoch);
    }
    if (complete) emit transcription_complete();
}

}  // namespace vlr::models
