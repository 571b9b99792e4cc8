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

// What whisper.cpp's abort callbacks read while one chunk runs: the run's stop.
struct ChunkStop {
    const std::atomic<bool>& cancelled;
    const std::atomic<std::uint64_t>& epoch;
    const std::uint64_t run_epoch;
    std::atomic<bool> seen{false};  // a callback told whisper.cpp to stop

    bool stop_now() {
        if (!cancelled && epoch == run_epoch) return false;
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

}  // namespace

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
    : model_base_path_(std::move(model_base_path)), engine_(std::move(engine)), registry_(std::move(registry)) {}

TranscriptionModel::~TranscriptionModel() = default;

void TranscriptionModel::cleanup_model_locked() {
    side_states_.clear();  // before the context they belong to
    side_by_side_ = false;
    whisper_ctx_.reset();  // frees the context; whisper_free reports nothing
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
        whisper_ctx_ = engine_->init_from_file(path.string(), cparams);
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
    is_cancelled_ = true;
    cancel_epoch_.fetch_add(1);
    clear_queue();
}

void TranscriptionModel::reset() {
    is_cancelled_ = false;
    clear_queue();
    total_duration_ = 0.0;
    transcribed_duration_ = 0.0;
}

void TranscriptionModel::cleanup() {
    // Before the lock: a chunk in whisper.cpp holds it and stops after the node it computes.
    is_cancelled_ = true;
    cancel_epoch_.fetch_add(1);
    std::lock_guard lock(model_lock_);
    is_cancelled_ = true;
    clear_queue();
    unload_pending_ = false;
    cleanup_model_locked();
}

// ---- Recognition of one chunk -------------------------------------------------------------

std::optional<TranscriptionSegment> TranscriptionModel::transcribe_audio(std::span<const float> audio,
                                                                         double start_time, double end_time,
                                                                         std::optional<int> track_id,
                                                                         double media_time_offset) {
    bool stopped = false;
    return transcribe_in_run(audio, start_time, end_time, track_id, media_time_offset, cancel_epoch_, stopped);
}

std::optional<TranscriptionSegment> TranscriptionModel::transcribe_in_run(std::span<const float> audio,
                                                                          double start_time, double end_time,
                                                                          std::optional<int> track_id,
                                                                          double media_time_offset, std::uint64_t epoch,
                                                                          bool& stopped) {
    if (run_stopped(epoch)) {
        stopped = true;
        return std::nullopt;
    }
    std::unique_lock lock(model_lock_);
    if (!whisper_ctx_ || !whisper_params_) return std::nullopt;
    try {
        return recognise_locked(*whisper_ctx_, *whisper_params_, recognition_threads(), audio, start_time, end_time,
                                track_id, epoch);
    } catch (const RecognitionStopped&) {
        stopped = true;
        return std::nullopt;
    } catch (const std::exception& e) {
        const TranscriptionError error = segment_error(e.what(), start_time, end_time, media_time_offset);
        lock.unlock();
        report_segment_error(error);
        throw;
    }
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

std::optional<TranscriptionSegment> TranscriptionModel::recognise_locked(
    WhisperContext& recogniser, whisper_full_params& p, int n_threads, std::span<const float> audio, double start_time,
    double end_time, std::optional<int> track_id, std::uint64_t epoch) {
    if (audio.size() > static_cast<std::size_t>(INT_MAX)) throw std::runtime_error("audio chunk too long");
    const bool turns = speaker_turns_enabled_;
    // Copied here so that it outlives whisper_full.
    const std::string language = ends_with(loaded_model_size_, ".en") ? std::string("en") : current_language();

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
    p.language = language.c_str();
    p.beam_search.beam_size = 2;
    p.audio_ctx = encoder_context_for(audio.size());
    ChunkStop stop{is_cancelled_, cancel_epoch_, epoch};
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

    // The stretch was heard, whether or not words came of it: the run's progress moves on.
    transcribed_duration_.fetch_add(end_time - start_time);
    const int n = recogniser.n_segments();
    if (n <= 0) return std::nullopt;

    std::vector<WhisperSegmentResult> segments;
    segments.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        WhisperSegmentResult r;
        r.text = strip_speaker_marker(strip_space(decode_utf8_lossy(recogniser.segment_text(i))));
        r.start = static_cast<double>(recogniser.segment_t0(i)) / 100.0;
        r.end = static_cast<double>(recogniser.segment_t1(i)) / 100.0;
        r.words = extract_whisper_words(recogniser, i, use_dtw_, turns);
        r.speaker_turn_next = turns && recogniser.segment_speaker_turn_next(i);
        segments.push_back(std::move(r));
    }

    std::vector<double> turn_times;
    if (turns)
        for (int i = 0; i < n; ++i) {
            const auto times = extract_speaker_turn_times(recogniser, i, use_dtw_);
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

    return TranscriptionSegment{start_time,       end_time, strip_space(text),
                                std::move(words), track_id, std::move(turn_times)};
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

std::size_t TranscriptionModel::side_by_side_width() {
    std::lock_guard lock(model_lock_);
    if (!side_by_side_ || !whisper_ctx_) return 1;
    const auto lanes = static_cast<std::size_t>(recognition_threads());
    while (side_states_.size() + 1 < lanes) {
        std::unique_ptr<WhisperContext> state = whisper_ctx_->new_state();
        if (!state) break;
        side_states_.push_back(std::move(state));
    }
    if (side_states_.empty()) side_by_side_ = false;
    return side_states_.size() + 1;
}

std::vector<std::optional<TranscriptionSegment>> TranscriptionModel::recognise_side_by_side(
    const std::vector<SegmentPackage>& batch, std::uint64_t epoch, bool& stopped) {
    std::vector<std::optional<TranscriptionSegment>> results(batch.size());
    std::vector<std::exception_ptr> errors(batch.size());
    std::atomic<bool> any_stopped{false};
    {
        std::lock_guard lock(model_lock_);
        if (run_stopped(epoch)) {
            stopped = true;
            return results;
        }
        if (!whisper_ctx_ || !whisper_params_) return results;
        const std::size_t lanes = std::min(batch.size(), side_states_.size() + 1);
        // The threads of one recognition shared out among the lanes; each lane has a parameter
        // block of its own, set for every package as the model's own block is.
        const int threads = std::max(1, recognition_threads() / static_cast<int>(lanes));
        std::vector<whisper_full_params> params(lanes, *whisper_params_);
        auto run_lane = [&](std::size_t lane) {
            WhisperContext& recogniser = lane == 0 ? *whisper_ctx_ : *side_states_[lane - 1];
            for (std::size_t i = lane; i < batch.size(); i += lanes) {
                if (run_stopped(epoch)) {
                    any_stopped = true;
                    return;
                }
                try {
                    results[i] = recognise_locked(recogniser, params[lane], threads, batch[i].audio, 0.0,
                                                  batch[i].total_duration, std::nullopt, epoch);
                } catch (const RecognitionStopped&) {
                    any_stopped = true;
                    return;
                } catch (...) {
                    errors[i] = std::current_exception();
                }
            }
        };
        std::vector<std::thread> pool;
        std::vector<std::size_t> left;  // lanes no thread could be started for
        for (std::size_t lane = 1; lane < lanes; ++lane) {
            try {
                pool.emplace_back(run_lane, lane);
            } catch (const std::system_error&) {
                left.push_back(lane);
            }
        }
        run_lane(0);
        for (std::thread& t : pool) t.join();
        for (std::size_t lane : left) run_lane(lane);
    }
    if (any_stopped) {
        stopped = true;
        return results;
    }
    for (std::size_t i = 0; i < batch.size(); ++i) {
        if (!errors[i]) continue;
        results[i].reset();
        std::string what = "unknown error";
        try {
            std::rethrow_exception(errors[i]);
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
    const std::uint64_t epoch = cancel_epoch_;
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

        const std::size_t width = side_by_side_width();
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
            std::vector<std::optional<TranscriptionSegment>> recognised(batch.size());
            bool stopped = false;
            if (batch.size() == 1) {
                try {
                    recognised.front() = transcribe_in_run(batch.front().audio, 0.0, batch.front().total_duration,
                                                           std::nullopt, 0.0, epoch, stopped);
                } catch (...) {
                    // a recognition failure was reported by transcribe_in_run
                }
            } else {
                recognised = recognise_side_by_side(batch, epoch, stopped);
            }
            // A batch the stop cut short says nothing: a run started since may use the same indices.
            if (stopped) break;
            for (std::size_t k = 0; k < batch.size(); ++k) emit_package_results(batch[k], recognised[k]);
        }
        complete = !run_stopped(epoch);
    }
    if (complete) emit transcription_complete();
}

}  // namespace vlr::models
