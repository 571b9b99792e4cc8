#include "vlr/controllers/transcription_controller.h"

#include <QColor>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QJSValue>
#include <QPointer>
#include <QQmlEngine>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "splicora/splicora.h"
#include "vlr/core/file_logger.h"
#include "vlr/core/paths.h"
#include "vlr/core/qml_modules.h"
#include "vlr/export/subtitles.h"
#include "vlr/media/audio_utils.h"
#include "vlr/models/cuts/cuts_model.h"
#include "vlr/models/cuts/join_model.h"
#include "vlr/models/cuts/undo_manager.h"
#include "vlr/models/media/analyzed_audio_track.h"
#include "vlr/models/media/audio_tracks_model.h"
#include "vlr/models/project/project_model.h"
#include "vlr/models/settings/settings_model.h"
#include "vlr/models/tasks/task_manager.h"
#include "vlr/models/timeline/timeline_backend.h"
#include "vlr/models/transcription/audio_packaging.h"
#include "vlr/models/transcription/cloud_transcription_model.h"
#include "vlr/models/transcription/cloud_translation_model.h"
#include "vlr/models/transcription/linguistic_chunker.h"
#include "vlr/models/transcription/segment_record.h"
#include "vlr/models/transcription/transcript_document_manager.h"
#include "vlr/models/transcription/transcription_state_model.h"

namespace vlr::controllers {

using splicora::Fraction;
using namespace transcription_texts;
namespace keys = models::segment_keys;

namespace {

const splicora::logging::Logger LOG("vlr.controllers.transcription_controller");

// The English download notice's text before the model's size.
std::string_view needs_download_prefix() {
    const std::string_view message = NEEDS_DOWNLOAD_MESSAGE;
    return message.substr(0, message.find("%1"));
}

constexpr double DEFAULT_MAX_DURATION = models::SUBTITLE_MAX_DURATION;
constexpr int DEFAULT_MAX_CHARS_PER_LINE = models::SUBTITLE_MAX_CHARS_PER_LINE;
constexpr int DEFAULT_MAX_LINES = models::SUBTITLE_MAX_LINES;
constexpr std::int64_t SUBTITLE_MAX_DENOMINATOR = 1000;

std::set<int> track_key(const std::vector<int>& indices) { return {indices.begin(), indices.end()}; }

QString qs(const std::string& s) { return QString::fromStdString(s); }

std::string join_indices(const std::vector<int>& indices) {
    std::string out = "[";
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (i) out += ", ";
        out += std::to_string(indices[i]);
    }
    return out + "]";
}

// "30.0", "0.3": a real number as the messages print it.
std::string real_text(double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f", value);
    std::string text = buf;
    // Keep more digits when one decimal would not show the value.
    if (std::abs(std::stod(text) - value) > 1e-9) text = std::to_string(value);
    return text;
}

void sleep_poll_step() {
    std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<int>(AUDIO_POLL_STEP_SECONDS * 1000)));
}

// A double from a JSON number or numeric text; none otherwise.
std::optional<double> json_number(const Json& value) {
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) {
        const QString text = qs(value.get<std::string>()).trimmed();
        bool ok = false;
        const double d = text.toDouble(&ok);
        if (ok) return d;
    }
    return std::nullopt;
}

bool json_truth(const Json& value) {
    if (value.is_null()) return false;
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number()) return value.get<double>() != 0.0;
    if (value.is_string() || value.is_array() || value.is_object()) return !value.empty();
    return false;
}

// A variant's member by name: a map's key or a Qt object's property. A script object handed over
// from the scene (which arrives wrapped as a QJSValue) is read as the map it holds.
std::optional<QVariant> member(const QVariant& value, const char* name) {
    const QVariant holder =
        value.metaType() == QMetaType::fromType<QJSValue>() ? value.value<QJSValue>().toVariant() : value;
    if (holder.metaType().id() == QMetaType::QVariantMap || holder.metaType().id() == QMetaType::QVariantHash) {
        const QVariantMap map = holder.toMap();
        const auto it = map.find(QString::fromLatin1(name));
        if (it == map.end() || !it->isValid()) return std::nullopt;
        return *it;
    }
    if (auto* object = holder.value<QObject*>()) {
        const QVariant value = object->property(name);
        if (!value.isValid()) return std::nullopt;
        return value;
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::pair<Fraction, Fraction>> calculate_positive_segments(std::vector<std::pair<double, double>> cuts,
                                                                       const Fraction& duration) {
    std::vector<std::pair<Fraction, Fraction>> kept;
    if (cuts.empty()) {
        kept.emplace_back(Fraction(0), duration);
        return kept;
    }
    std::stable_sort(cuts.begin(), cuts.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    Fraction prev_end(0);
    for (const auto& [start, end] : cuts) {
        const Fraction s = Fraction::from_double(start).limit_denominator(SUBTITLE_MAX_DENOMINATOR);
        const Fraction e = Fraction::from_double(end).limit_denominator(SUBTITLE_MAX_DENOMINATOR);
        if (s > prev_end) kept.emplace_back(prev_end, s);
        prev_end = std::max(prev_end, e);
    }
    if (prev_end < duration) kept.emplace_back(prev_end, duration);
    return kept;
}

// --- construction -------------------------------------------------------------------------------------

TranscriptionController::TranscriptionController(models::ProjectModel* project_model, models::TaskManager* task_manager,
                                                 models::TimelineBackend* timeline_backend,
                                                 TranscriptionControllerOptions options, QObject* parent)
    : QObject(parent),
      project_model_(project_model),
      task_manager_(task_manager),
      timeline_backend_(timeline_backend),
      token_provider_(options.token_provider),
      settings_model_(options.settings_model),
      undo_manager_(options.undo_manager),
      options_(std::move(options)),
      vad_cancelled_(std::make_shared<std::atomic<bool>>(false)) {
    models_root_path_ =
        options_.models_root.empty() ? paths::get_models_dir() : std::filesystem::path(options_.models_root);
    std::filesystem::create_directories(models_root_path_);

    transcription_model_ = options_.transcription_model
                               ? options_.transcription_model
                               : std::make_shared<models::TranscriptionModel>(models_root_path_.string());
    vad_model_ =
        options_.vad_model ? options_.vad_model : std::make_shared<models::VADModel>(models_root_path_.string());
    if (!options_.cloud_transcription_factory) {
        options_.cloud_transcription_factory = [](models::CloudTokenProvider* provider) {
            return std::make_shared<models::CloudTranscriptionModel>(provider);
        };
    }
    if (!options_.cloud_translation_factory) {
        options_.cloud_translation_factory = [](models::CloudTokenProvider* provider) {
            return std::make_shared<models::CloudTranslationModel>(provider);
        };
    }
    if (!options_.diagnostic_log) options_.diagnostic_log = [](const std::string& line) { file_logger::log(line); };

    state_model_ = new models::TranscriptionStateModel(this);
    document_manager_ = new models::TranscriptDocumentManager(this);
    connect(document_manager_, &models::TranscriptDocumentManager::document_ready, this,
            [this] { render_transcript_segments(); });
    if (settings_model_) document_manager_->set_show_speaker_turns(settings_model_->transcript_show_speaker_turns());

    connect_model_signals();
    connect_state_model_signals();
    if (settings_model_) {
        connect(settings_model_, &models::SettingsModel::transcript_show_speaker_turns_changed, this,
                [this](bool enabled) { on_transcript_show_speaker_turns_changed(enabled); });
        // A message on show is shown again in the new language once its translator is in place.
        connect(settings_model_, &models::SettingsModel::language_changed, this, [this] {
            QTimer::singleShot(0, this, [this] {
                if (!download_message_.empty()) emit downloadMessageChanged(downloadMessage());
            });
        });
    }
    if (timeline_backend_) {
        connect(timeline_backend_, &models::TimelineBackend::trackDataChanged, this, [this] { update_tracks_cache(); });
    }
    connect(project_model_, &models::ProjectModel::cuts_changed, this,
            [this](const models::GlobalCutList& cuts) { on_project_cuts_changed(cuts.to_doubles()); });
    connect(project_model_, &models::ProjectModel::speech_segments_changed, this,
            [this] { on_speech_segments_changed(); });
    models_watcher_ = new QFileSystemWatcher(this);
    models_watcher_->addPath(QString::fromStdString(models_root_path_.string()));
    connect(models_watcher_, &QFileSystemWatcher::directoryChanged, this, [this] {
        emit needsDownloadChanged(transcription_model_->needs_download());
        // A download's own files come and go while it runs; its end says what it did.
        if (!downloading_model_) refresh_download_notice();
    });
    update_tracks_cache();
}

TranscriptionController::~TranscriptionController() {
    vad_cancelled_->store(true);
    for (const auto& handle : std::vector(active_tasks_.begin(), active_tasks_.end())) handle->cancel();
    active_tasks_.clear();
    transcription_model_->cancel_transcription();
    if (cloud_transcription_model_) cloud_transcription_model_->cancel_transcription();
    if (cloud_translation_model_) cloud_translation_model_->cancel();
}

template <class Model>
void TranscriptionController::connect_recognition_signals(Model* model) {
    connect(model, &Model::model_error, this,
            [this](const models::TranscriptionError& error) { on_model_error(error); });
    connect(model, &Model::segment_progress, this, [this](int index, const models::TranscriptionSegment& segment) {
        on_vad_transcription_progress(index, segment);
    });
    connect(model, &Model::segment_done, this, [this](int index) { on_vad_transcription_done(index); });
    connect(model, &Model::transcription_complete, this, [this] { on_transcription_complete(); });
}

void TranscriptionController::connect_model_signals() {
    auto* local = transcription_model_.get();
    connect(local, &models::TranscriptionModel::model_downloading, this,
            [this](int percent) { on_model_downloading(percent); });
    connect(local, &models::TranscriptionModel::model_ready, this, [this] { on_model_ready(); });
    connect_recognition_signals(local);
    // The detector's errors are heard per detection (see segment_tracks_with_vad): the detector is
    // shared with the analysis workflow, whose failures are not this controller's.
}

void TranscriptionController::connect_cloud_model_signals() {
    if (cloud_transcription_model_) connect_recognition_signals(cloud_transcription_model_.get());
}

void TranscriptionController::connect_state_model_signals() {
    connect(state_model_, &models::TranscriptionStateModel::segments_changed, this,
            &TranscriptionController::transcriptSegmentsChanged);
    connect(project_model_, &models::ProjectModel::speechless_segments_changed, this,
            &TranscriptionController::speechlessSegmentsChanged);
    connect(state_model_, &models::TranscriptionStateModel::tracks_changed, this,
            &TranscriptionController::tracksChanged);
    connect(state_model_, &models::TranscriptionStateModel::segment_completed, this,
            [this](int id) { on_transcript_segment_completed(id); });
    connect(state_model_, &models::TranscriptionStateModel::embed_subtitles_changed, this,
            &TranscriptionController::embedSubtitlesChanged);
    connect(state_model_, &models::TranscriptionStateModel::cuts_changed, document_manager_,
            [this](const models::CutList& cuts) { document_manager_->update_cut_styling(cuts); });
}

// --- getters --------------------------------------------------------------------------------------------

QVariantList TranscriptionController::tracks() const { return state_model_->get_tracks_cache(); }

QVariantList TranscriptionController::transcriptSegments() const {
    QVariantList out;
    for (const auto& record : state_model_->get_segments()) out.push_back(models::segment_record_to_variant(*record));
    return out;
}

QVariantList TranscriptionController::speechlessSegments() const {
    return project_model_->get_speechless_segments_for_qml();
}

QString TranscriptionController::modelSize() const { return qs(transcription_model_->current_model_size()); }
bool TranscriptionController::gpuMode() const { return transcription_model_->use_gpu(); }
bool TranscriptionController::gpuBackendAvailable() const { return models::gpu_backend_available(); }

QVariantList TranscriptionController::gpuDeviceNames() const {
    QVariantList out;
    for (const auto& name : models::get_gpu_device_names()) out.push_back(qs(name));
    return out;
}

QVariantList TranscriptionController::availableGpuDevices() const {
    QVariantList out;
    for (const auto& device : models::get_available_gpu_devices()) {
        out.push_back(
            QVariantMap{{"index", device.index}, {"name", qs(device.name)}, {"description", qs(device.description)}});
    }
    return out;
}

QString TranscriptionController::language() const { return qs(transcription_model_->current_language()); }

QVariantList TranscriptionController::modelOptions() const {
    QVariantList out;
    for (const auto& [size, text] : models::MODEL_SIZES_TXT)
        out.push_back(QVariantMap{{"key", qs(size)}, {"label", qs(size)}, {"size", qs(text)}});
    return out;
}

QObject* TranscriptionController::documentManager() const { return document_manager_; }
bool TranscriptionController::needsDownload() const { return transcription_model_->needs_download(); }

QString TranscriptionController::modelFileName() const {
    try {
        return qs(whisper_backend::model_filename(transcription_model_->effective_model_size()));
    } catch (const std::exception&) {
        return {};
    }
}

QString TranscriptionController::vadModelFileName() const { return qs(whisper_backend::VAD_MODEL_FILENAME); }

bool TranscriptionController::vadModelMissing() const {
    return whisper_backend::needs_vad_model_download(vad_model_->models_root());
}

bool TranscriptionController::hasLegacyModelsFolder() const {
    std::error_code ec;
    return std::filesystem::exists(paths::get_legacy_whisper_models_dir(), ec);
}

bool TranscriptionController::embedSubtitles() const { return state_model_->get_embed_subtitles_on_export(); }

QVariantList TranscriptionController::availableTranslations() const {
    QVariantList out;
    for (const auto& code : state_model_->get_available_translations()) out.push_back(qs(code));
    return out;
}

// --- state setters ----------------------------------------------------------------------------------------

void TranscriptionController::update_status(const std::string& value) {
    const std::string next = value.empty() ? STATUS_IDLE : value;
    if (next == status_) return;
    status_ = next;
    emit statusChanged(qs(status_));
}

void TranscriptionController::update_busy(bool busy) {
    if (busy == is_transcribing_) return;
    is_transcribing_ = busy;
    emit statusChanged(qs(status_));
}

void TranscriptionController::set_progress(double value) {
    double truncated = std::isfinite(value) ? std::trunc(value) : 0.0;
    const int next = static_cast<int>(std::clamp(truncated, 0.0, 100.0));
    if (next == progress_) return;
    progress_ = next;
    emit progressChanged(progress_);
}

void TranscriptionController::set_download_message(const std::string& message) {
    if (message == download_message_) return;
    download_message_ = message;
    emit downloadMessageChanged(downloadMessage());
}

QString TranscriptionController::downloadMessage() const {
    // The line is kept in English and shown in the interface's language: its own texts and the
    // patterns of a failure are translated, a failure's text from elsewhere and the model's size
    // are shown as they came.
    const auto translated = [](const char* source) {
        return QCoreApplication::translate(MESSAGE_TRANSLATION_CONTEXT, source);
    };
    const auto shown = [&](std::string_view text) {
        for (const char* own : {DOWNLOADING_MESSAGE, SELECT_TRACK_MESSAGE, NO_AUDIO_MESSAGE, NO_WORDS_MESSAGE,
                                NOTHING_RECOGNISED_IN_SENTENCE_MESSAGE})
            if (text == own) return translated(own);
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    };
    const std::string_view message = download_message_;
    const std::string_view size_prefix = needs_download_prefix();
    if (message.starts_with(size_prefix))
        return translated(NEEDS_DOWNLOAD_MESSAGE).arg(shown(message.substr(size_prefix.size())));
    for (const auto& [prefix, pattern] : {std::pair{std::string_view(ERROR_PREFIX), ERROR_PATTERN},
                                          std::pair{std::string_view(DOWNLOAD_FAILED_PREFIX), DOWNLOAD_FAILED_PATTERN}})
        if (message.starts_with(prefix)) return translated(pattern).arg(shown(message.substr(prefix.size())));
    return shown(message);
}

void TranscriptionController::set_no_speech_detected(bool value) {
    if (value == no_speech_detected_) return;
    no_speech_detected_ = value;
    emit noSpeechDetectedChanged(value);
}

void TranscriptionController::set_speechless_segments(const std::vector<models::TimeRange>& values) {
    project_model_->set_speechless_segments(values);
}

void TranscriptionController::diag(const std::string& message) const {
    try {
        options_.diagnostic_log(message);
    } catch (const std::exception& e) {
        LOG.warning("Could not write the diagnostic log: %s", e.what());
    }
}

// --- tracks and cuts --------------------------------------------------------------------------------------

void TranscriptionController::update_tracks_cache() {
    QVariantList list;
    const auto container = project_model_->media_container();
    std::map<int, QString> labels;
    if (timeline_backend_) {
        for (const QVariant& row : timeline_backend_->_get_trackData()) {
            const QVariantMap map = row.toMap();
            if (!map.contains("index") || !map.contains("label")) continue;
            labels[map.value("index").toInt()] = map.value("label").toString();
        }
    }
    if (container) {
        for (const auto& track : container->audio_tracks) {
            const auto analysed = project_model_->get_analyzed_track(track.index);
            const auto state = analysed ? analysed->timeline_state() : nullptr;
            QString color = models::timeline::DEFAULT_TRACK_COLOR;
            if (state && state->_get_color().isValid()) color = state->_get_color().name(QColor::HexRgb).toLower();
            const bool selected = state ? state->_get_selected_for_transcript() : true;
            const auto label = labels.find(track.index);
            list.push_back(
                QVariantMap{{"index", track.index},
                            {"label", label != labels.end() ? label->second
                                                            : TRACK_LABEL_PREFIX + QString::number(track.index + 1)},
                            {"selected", selected},
                            {"color", color}});
        }
    }
    state_model_->set_tracks_cache(list);
}

void TranscriptionController::on_project_cuts_changed(const std::vector<std::pair<double, double>>& cuts) {
    models::CutList normalized;
    for (const auto& [start, end] : cuts) {
        if (std::isfinite(start) && std::isfinite(end)) normalized.emplace_back(start, end);
    }
    state_model_->sync_with_cuts(normalized);
}

void TranscriptionController::update_selected_track() {
    const auto container = project_model_->media_container();
    if (!container) {
        state_model_->set_selected_track(nullptr);
        selected_track_indices_.clear();
        return;
    }
    std::vector<int> indices;
    std::shared_ptr<models::AnalyzedAudioTrack> first;
    for (const auto& track : container->audio_tracks) {
        auto analysed = project_model_->get_analyzed_track(track.index);
        if (!analysed) continue;
        const auto state = analysed->timeline_state();
        if (state && !state->_get_selected_for_transcript()) continue;
        indices.push_back(track.index);
        if (!first) first = analysed;
    }
    selected_track_indices_ = std::move(indices);
    state_model_->set_selected_track(first);
}

void TranscriptionController::set_track_selected(int track_index, bool selected) {
    if (timeline_backend_)
        timeline_backend_->audio_tracks_model()->set_track_transcript_selection(track_index, selected);
    update_tracks_cache();
    if (!is_transcribing_) {
        update_selected_track();
        check_estimate_validity();
    }
}

void TranscriptionController::select_single_track(int track_index) {
    if (timeline_backend_) {
        auto* tracks = timeline_backend_->audio_tracks_model();
        std::vector<int> indices;
        for (const auto& [index, state] : tracks->track_states()) indices.push_back(index);
        for (int index : indices) tracks->set_track_transcript_selection(index, index == track_index);
    }
    update_tracks_cache();
    if (!is_transcribing_) {
        update_selected_track();
        check_estimate_validity();
    }
}

// --- tasks ----------------------------------------------------------------------------------------------

std::shared_ptr<models::TaskHandle> TranscriptionController::submit_task(std::function<void(const TaskContext&)> work,
                                                                         const char* pool, TaskCallback on_result,
                                                                         TaskCallback on_error,
                                                                         TaskCallback on_progress) {
    auto holder = std::make_shared<std::weak_ptr<models::TaskHandle>>();
    models::SubmitOptions options;
    options.pool_name = QString::fromLatin1(pool);
    options.priority = models::TaskPriority::NORMAL;
    options.result_callback = [this, holder, on_result](const QVariant& value) {
        if (auto handle = holder->lock()) active_tasks_.erase(handle);
        if (on_result) on_result(value);
    };
    options.error_callback = [this, holder, on_error](const QVariant& error) {
        if (auto handle = holder->lock()) active_tasks_.erase(handle);
        if (on_error) on_error(error);
    };
    options.progress_callback = std::move(on_progress);
    QStringList named{QString::fromLatin1(IS_CANCELLED_ARG)};
    if (options.progress_callback) named.push_back(QString::fromLatin1(PROGRESS_ARG));
    models::Task task([work = std::move(work)](const TaskContext& context) { work(context); },
                      models::TaskSignature{named});
    auto handle = task_manager_->submit(std::move(task), std::move(options));
    *holder = handle;
    active_tasks_.insert(handle);
    connect(handle.get(), &models::TaskHandle::finished, this, [this, weak = std::weak_ptr(handle)] {
        if (auto h = weak.lock()) active_tasks_.erase(h);
    });
    return handle;
}

void TranscriptionController::cancel_active_tasks() {
    const std::vector snapshot(active_tasks_.begin(), active_tasks_.end());
    for (const auto& handle : snapshot) handle->cancel();
    active_tasks_.clear();
}

// --- detection (pool thread) ------------------------------------------------------------------------------

std::shared_ptr<const std::vector<float>> TranscriptionController::get_mixed_audio_for_tracks(
    const DetectionSource& source, const std::vector<int>& track_indices, double max_wait,
    const CancelChecker& cancelled) {
    std::vector<std::vector<float>> arrays;
    double waited = 0.0;
    for (int index : track_indices) {
        const auto analysed = source.project->get_analyzed_track(index);
        if (!analysed) {
            LOG.warning("Track %d not found, skipping", index);
            continue;
        }
        models::SampleBuffer audio = analysed->audio_16k();
        while (!audio) {
            if (cancelled()) return nullptr;
            if (const auto error = analysed->error_msg()) {
                LOG.error("Audio track %d has error: %s", index, error->c_str());
                break;
            }
            if (waited >= max_wait) {
                LOG.error("Audio track %d: audio_16k not loaded after %.1fs", index, waited);
                throw std::runtime_error("Audio track " + std::to_string(index) + " audio_16k not loaded after " +
                                         real_text(max_wait) + "s");
            }
            sleep_poll_step();
            waited += AUDIO_POLL_STEP_SECONDS;
            audio = analysed->audio_16k();
        }
        if (audio) arrays.push_back(*audio);
    }
    if (arrays.empty()) return nullptr;
    return std::make_shared<const std::vector<float>>(media::mix_audio(std::move(arrays)));
}

TranscriptionController::DetectionOutcome TranscriptionController::segment_tracks_with_vad(
    const DetectionSource& source, const std::vector<int>& track_indices, const CancelChecker& cancelled) {
    DetectionOutcome outcome;
    auto* join = source.project->join_model();
    const bool join_mode = join->file_count() > 1;
    const auto key = track_key(track_indices);
    const double limit = source.wait_limit;
    const bool use_cache = !join_mode && source.vad->is_using_default_threshold();
    if (use_cache) {
        if (auto cached = source.project->get_cached_vad_segments(key)) {
            outcome.audio = get_mixed_audio_for_tracks(source, track_indices, limit, cancelled);
            outcome.segments = std::move(*cached);
            return outcome;
        }
    }
    if (join_mode) {
        double waited = 0.0;
        while (!join->is_all_audio_loaded()) {
            if (cancelled()) return outcome;
            if (waited >= limit) {
                int loaded = 0;
                for (const auto& entry : join->entries())
                    if (entry->audio_16k) ++loaded;
                LOG.error("Join audio not fully loaded after %.1fs. Files loaded: %d/%d", waited, loaded,
                          join->file_count());
                throw std::runtime_error("Join audio not fully loaded after " + real_text(limit) +
                                         "s - audio loading may have failed silently");
            }
            sleep_poll_step();
            waited += AUDIO_POLL_STEP_SECONDS;
        }
        if (auto audio = join->get_concatenated_audio_16k())
            outcome.audio = std::make_shared<const std::vector<float>>(std::move(*audio));
    } else {
        outcome.audio = get_mixed_audio_for_tracks(source, track_indices, limit, cancelled);
    }
    if (!outcome.audio) {
        if (!cancelled()) LOG.error("No audio available for VAD");
        return outcome;
    }

    // Hear the detector's errors of this detection only: it reports them on the detecting thread.
    std::mutex error_mutex;
    std::optional<std::string> error;
    const auto this_thread = std::this_thread::get_id();
    auto connection = QObject::connect(
        source.vad.get(), &models::VADModel::error_occurred, source.vad.get(),
        [&, this_thread](const QString& message) {
            if (std::this_thread::get_id() != this_thread) return;
            std::lock_guard lock(error_mutex);
            if (!error) error = message.toStdString();
        },
        Qt::DirectConnection);
    auto segments = source.vad->detect_speech_segments(std::span<const float>(*outcome.audio), 0, 0.0, cancelled);
    QObject::disconnect(connection);
    {
        std::lock_guard lock(error_mutex);
        outcome.detector_error = error;
    }
    if (!outcome.detector_error && !cancelled() && use_cache) source.project->cache_vad_segments(key, segments);
    outcome.segments = std::move(segments);
    return outcome;
}

bool TranscriptionController::initialize_transcription_model(const std::shared_ptr<models::TranscriptionModel>& model,
                                                             const TaskContext& context, bool replace_unusable) {
    model->initialize_model([](std::int64_t, std::optional<std::int64_t>) {},
                            [&context] { return context.cancelled(); }, replace_unusable);
    return model->model_ready_flag();
}

// --- start ------------------------------------------------------------------------------------------------

void TranscriptionController::start_transcription() {
    if (is_transcribing_) return;
    set_no_speech_detected(false);
    update_selected_track();
    if (selected_track_indices_.empty()) {
        set_download_message(SELECT_TRACK_MESSAGE);
        return;
    }
    LOG.info("Starting transcription: tracks=%s", join_indices(selected_track_indices_).c_str());
    set_download_message("");
    set_progress(0);
    update_status(STATUS_PREPARING);

    keep_replaced_transcript();
    records_before_sentence_run_.reset();
    transcription_model_->reset();
    vad_cancelled_ = std::make_shared<std::atomic<bool>>(false);
    if (cloud_transcription_model_) cloud_transcription_model_->reset();
    project_model_->clear_vad_results();
    state_model_->clear_segments();
    document_manager_->clear_content();

    update_busy(true);
    if (settings_model_) settings_model_->record_milestone(MILESTONE_START_TRANSCRIPTION);
    state_model_->set_batch_mode(true);
    vad_segments_.clear();
    mixed_audio_.reset();
    transcription_results_.clear();
    processing_queue_ = false;
    queued_segment_count_ = 0;
    ++run_generation_;
    recogniser_events_open_ = true;
    update_tracks_cache();

    const auto generation = run_generation_;
    const auto indices = selected_track_indices_;
    auto cancelled = vad_cancelled_;
    auto outcome = std::make_shared<DetectionOutcome>();
    submit_task(
        [source = detection_source(), indices, cancelled, outcome](const TaskContext& context) {
            *outcome =
                segment_tracks_with_vad(source, indices, [&] { return cancelled->load() || context.cancelled(); });
        },
        models::AUDIO_POOL,
        [this, generation, outcome](const QVariant&) {
            if (generation != run_generation_) return;
            on_vad_task_success(std::move(*outcome));
        },
        [this, generation](const QVariant& error) {
            if (generation != run_generation_) return;
            on_vad_task_error(error.toString().toStdString());
        });

    if (transcription_backend_ == BACKEND_LOCAL) submit_model_initialization();
}

void TranscriptionController::submit_model_initialization() {
    model_init_in_flight_ = true;
    const auto generation = run_generation_;
    auto ready = std::make_shared<bool>(false);
    submit_task([model = transcription_model_,
                 ready](const TaskContext& context) { *ready = initialize_transcription_model(model, context); },
                models::TRANSCRIPTION_POOL,
                [this, ready, generation](const QVariant&) { on_model_init_complete(*ready, generation); },
                [this](const QVariant& error) {
                    models::TranscriptionError failure;
                    failure.message = error.toString().toStdString();
                    on_model_error(failure);
                });
}

// --- the run ----------------------------------------------------------------------------------------------

void TranscriptionController::end_run_generation() {
    ++run_generation_;
    queued_segment_count_ = 0;
    recogniser_events_open_ = false;
}

bool TranscriptionController::use_cloud() const {
    return transcription_backend_ == BACKEND_CLOUD && cloud_transcription_model_ != nullptr;
}

double TranscriptionController::active_total_duration() const {
    return use_cloud() ? cloud_transcription_model_->total_duration() : transcription_model_->total_duration();
}

double TranscriptionController::active_transcribed_duration() const {
    return use_cloud() ? cloud_transcription_model_->transcribed_duration()
                       : transcription_model_->transcribed_duration();
}

void TranscriptionController::on_model_downloading(int percent) {
    set_progress(percent);
    set_download_message(DOWNLOADING_MESSAGE);
    update_status(STATUS_DOWNLOADING);
}

void TranscriptionController::on_model_ready() {
    // A model that becomes ready after the run failed leaves the failure's message in place.
    if (status_ != STATUS_ERROR) set_download_message("");
    finish_download_announcement();
    process_transcription_queue();
}

void TranscriptionController::on_model_error(const models::TranscriptionError& error) {
    LOG.error("Transcription model error: %s", error.message.c_str());
    diag("Transcription error: " + error.message);
    model_init_in_flight_ = false;
    if (error.is_segment_error) return;
    if (downloading_model_) download_error_seen_ = true;
    state_model_->set_batch_mode(false);
    set_download_message(ERROR_PREFIX + error.message);
    update_busy(false);
    restore_replaced_transcript();
    update_status(STATUS_ERROR);
    end_run_generation();
    finish_download_announcement();
}

void TranscriptionController::on_model_init_complete(bool result, std::uint64_t generation) {
    model_init_in_flight_ = false;
    if (generation != run_generation_) return;
    if (result && transcription_model_->model_ready_flag()) process_transcription_queue();
}

void TranscriptionController::ensure_model_initialized() {
    if (transcription_model_->model_ready_flag() || model_init_in_flight_) return;
    submit_model_initialization();
}

void TranscriptionController::on_vad_task_success(DetectionOutcome outcome) {
    if (outcome.detector_error) {
        on_vad_error(*outcome.detector_error);
        return;
    }
    vad_segments_ = outcome.segments.value_or(std::vector<models::SpeechSegment>{});
    mixed_audio_ = std::move(outcome.audio);
    finalize_vad_results();
}

void TranscriptionController::finalize_vad_results() {
    const double duration = project_model_->join_model()->total_duration().to_double();
    if (!state_model_->get_selected_track() || !mixed_audio_) {
        state_model_->set_batch_mode(false);
        set_download_message(ERROR_PREFIX + std::string(NO_AUDIO_MESSAGE));
        update_busy(false);
        restore_replaced_transcript();
        update_status(STATUS_ERROR);
        end_run_generation();
        return;
    }
    const auto speechless = models::VADModel::compute_speechless_segments(vad_segments_, duration);
    project_model_->set_speech_segments(vad_segments_);
    set_speechless_segments(speechless);
    if (vad_segments_.empty()) {
        state_model_->set_batch_mode(false);
        set_no_speech_detected(true);
        update_status(STATUS_READY);
        update_busy(false);
        restore_replaced_transcript();
        set_progress(100);
        return;
    }
    update_status(STATUS_TRANSCRIBING);
    const double target =
        transcription_backend_ == BACKEND_CLOUD ? MAX_CLOUD_PACKAGE_DURATION : TARGET_LOCAL_PACKAGE_DURATION;
    // The local recogniser hears 30 s at a time: longer speech is split where it is quietest, so no
    // package is cut through a word.
    const std::vector<models::SpeechSegment> speech =
        transcription_backend_ == BACKEND_CLOUD ? vad_segments_
                                                : models::split_long_speech_segments(vad_segments_, *mixed_audio_);
    auto packages = models::package_vad_segments(speech, *mixed_audio_, target);
    for (auto& package : packages) {
        queued_segment_count_ += package.segments.size();
        if (use_cloud())
            cloud_transcription_model_->queue_package(std::move(package));
        else
            transcription_model_->queue_package(std::move(package));
    }
    on_project_cuts_changed(project_model_->cuts_model()->get_cuts());
    process_transcription_queue();
}

void TranscriptionController::process_transcription_queue() {
    const bool cloud = transcription_backend_ == BACKEND_CLOUD;
    if (cloud && !cloud_transcription_model_) {
        LOG.error("Cloud transcription model not initialized");
        return;
    }
    const std::size_t queued =
        cloud ? cloud_transcription_model_->package_queue_size() : transcription_model_->package_queue_size();
    if (queued == 0) return;
    if (processing_queue_) return;
    if (!cloud && !transcription_model_->model_ready_flag()) {
        ensure_model_initialized();
        return;
    }
    processing_queue_ = true;
    LOG.info("Starting %s transcription: %d segments in %d packages", transcription_backend_.c_str(),
             static_cast<int>(queued_segment_count_), static_cast<int>(queued));
    queued_segment_count_ = 0;
    const auto generation = run_generation_;
    submit_task(
        [cloud, local = transcription_model_, remote = cloud_transcription_model_](const TaskContext&) {
            if (cloud)
                remote->process_queue();
            else
                local->process_queue();
        },
        models::TRANSCRIPTION_POOL,
        [this, generation](const QVariant&) {
            if (generation != run_generation_) return;
            on_transcription_queue_complete();
        },
        [this, generation](const QVariant& error) {
            if (generation != run_generation_) return;
            on_transcription_queue_error(error.toString().toStdString());
        });
}

void TranscriptionController::on_vad_transcription_progress(int vad_index,
                                                            const models::TranscriptionSegment& segment) {
    if (!recogniser_events_open_) return;
    transcription_results_[vad_index] = segment;
}

void TranscriptionController::on_vad_transcription_done(int vad_index) {
    if (!recogniser_events_open_) return;
    const auto it = transcription_results_.find(vad_index);
    if (it == transcription_results_.end()) {
        LOG.warning("No transcription result for vad_index %d", vad_index);
        update_transcription_progress();
        return;
    }
    const models::TranscriptionSegment result = std::move(it->second);
    transcription_results_.erase(it);
    std::optional<int> track_id;
    if (const auto& selected = state_model_->get_selected_track()) {
        if (const auto track = selected->track()) track_id = track->index;
    }
    const std::vector<double> turns = result.speaker_turns.value_or(std::vector<double>{});
    if (!result.words.empty()) {
        const auto sentences = models::chunk_words(result.words, turns, models::ChunkerConfig{});
        for (const auto& sentence : sentences) {
            state_model_->add_segment(sentence.start, sentence.end, track_id, models::STATUS_DONE, sentence.text,
                                      models::word_entries(sentence.words), models::DECISION_PENDING,
                                      sentence.has_speaker_turn_before);
        }
    }
    update_transcription_progress();
}

void TranscriptionController::update_transcription_progress() {
    const double total = active_total_duration();
    if (total > 0.0) set_progress(active_transcribed_duration() / total * 100.0);
}

void TranscriptionController::on_transcription_complete() {
    if (!recogniser_events_open_) return;
    state_model_->set_batch_mode(false);
    set_progress(100);
    update_busy(false);
    update_status(STATUS_READY);
}

void TranscriptionController::on_transcription_queue_complete() {
    processing_queue_ = false;
    const double duration = project_model_->join_model()->total_duration().to_double();
    if (duration > 0.0) document_manager_->render_trailing_pause(duration);
    // Speech was found, but the recogniser made no words of it: say so rather than show nothing
    // (and show the transcript that the run was to replace, if any).
    const std::size_t records = state_model_->get_segments().size();
    const bool no_words = records == 0;
    const bool nothing_in_sentence = records_before_sentence_run_ && records == *records_before_sentence_run_;
    records_before_sentence_run_.reset();
    set_progress(100);
    update_busy(false);
    if (no_words)
        restore_replaced_transcript();
    else
        commit_replaced_transcript();
    // Said after the transcript is back: loading it clears an earlier run's message.
    if (nothing_in_sentence)
        set_download_message(NOTHING_RECOGNISED_IN_SENTENCE_MESSAGE);
    else if (no_words)
        set_download_message(NO_WORDS_MESSAGE);
    update_status(STATUS_READY);
}

void TranscriptionController::on_transcription_queue_error(const std::string& error) {
    LOG.error("Transcription queue error: %s", error.c_str());
    diag("Transcription queue error: " + error);
    processing_queue_ = false;
    set_download_message(ERROR_PREFIX + error);
    update_busy(false);
    restore_replaced_transcript();
    update_status(STATUS_ERROR);
    end_run_generation();
}

void TranscriptionController::on_vad_task_error(const std::string& error) {
    end_run_with_detection_error("VAD task error", error);
}

void TranscriptionController::on_vad_error(const std::string& error_message) {
    end_run_with_detection_error("VAD error", error_message);
}

void TranscriptionController::end_run_with_detection_error(const char* log_label, const std::string& text) {
    LOG.error("%s: %s", log_label, text.c_str());
    diag("VAD error: " + text);
    state_model_->set_batch_mode(false);
    set_download_message(ERROR_PREFIX + text);
    update_busy(false);
    restore_replaced_transcript();
    update_status(STATUS_ERROR);
    end_run_generation();
}

// --- rendering --------------------------------------------------------------------------------------------

void TranscriptionController::on_transcript_segment_completed(int segment_id) {
    if (const auto record = state_model_->get_segment(segment_id)) document_manager_->render_segment(*record);
}

void TranscriptionController::render_transcript_segments() {
    const std::string lang = current_translation_view_;
    std::vector<models::SegmentRecord> batch;
    for (const auto& record : state_model_->get_segments()) {
        if (record->value(keys::STATUS, std::string()) != models::STATUS_DONE) continue;
        const auto id_value = record->find(keys::ID);
        const int id = id_value != record->end() && id_value->is_number_integer() ? id_value->get<int>() : -1;
        if (document_manager_->is_segment_rendered(id)) continue;
        if (!lang.empty()) {
            const auto translation = state_model_->get_segment_translation(id, lang);
            if (translation && !translation->empty()) {
                models::SegmentRecord copy = *record;
                copy[keys::TEXT] = *translation;
                copy[keys::WORDS] = Json::array();
                batch.push_back(std::move(copy));
                continue;
            }
        }
        batch.push_back(*record);
    }
    if (!batch.empty()) document_manager_->render_segments_batch(batch);
    // The silence after the last sentence is a pause too, once the transcript is complete.
    if (!is_transcribing_) {
        const double duration = project_model_->join_model()->total_duration().to_double();
        if (duration > 0.0) document_manager_->render_trailing_pause(duration);
    }
    const auto cuts = project_model_->get_cuts();
    if (!cuts.empty()) state_model_->sync_with_cuts(models::CutList(cuts.begin(), cuts.end()));
}

void TranscriptionController::on_transcript_show_speaker_turns_changed(bool enabled) {
    document_manager_->set_show_speaker_turns(enabled);
    document_manager_->clear_content();
    render_transcript_segments();
    const double duration = project_model_->join_model()->total_duration().to_double();
    if (duration > 0.0) document_manager_->render_trailing_pause(duration);
}

void TranscriptionController::on_project_media_changed() {
    reset_transcription();
    update_tracks_cache();
}

// --- stop, reset, re-transcription ---------------------------------------------------------------------------

void TranscriptionController::cancel_all_work() {
    cancel_active_tasks();
    transcription_model_->cancel_transcription();
    if (cloud_transcription_model_) cloud_transcription_model_->cancel_transcription();
    vad_cancelled_->store(true);
    end_run_generation();
}

void TranscriptionController::stop_transcription() {
    records_before_sentence_run_.reset();
    cancel_all_work();
    update_busy(false);
    processing_queue_ = false;
    model_init_in_flight_ = false;
    // Announces what the stopped run added and has not announced yet.
    state_model_->set_batch_mode(false);
    // A run that was to replace a transcript leaves it as it was: the new one is not whole.
    restore_replaced_transcript();
    if (!state_model_->get_segments().empty()) {
        set_progress(100);
        update_status(STATUS_READY);
        // A transcript is there: an earlier run's "nothing recognised" no longer holds.
        if (download_message_ == NO_WORDS_MESSAGE) set_download_message("");
    } else {
        set_progress(0);
        update_status(STATUS_IDLE);
        update_tracks_cache();
    }
}

void TranscriptionController::reset_transcription() {
    replaced_transcript_.reset();
    records_before_sentence_run_.reset();
    cancel_all_work();
    update_busy(false);
    update_status(STATUS_IDLE);
    set_progress(0);
    set_no_speech_detected(false);
    state_model_->set_batch_mode(false);
    state_model_->reset();
    project_model_->clear_vad_results();
    document_manager_->clear();
    vad_segments_.clear();
    mixed_audio_.reset();
    transcription_results_.clear();
    processing_queue_ = false;
    model_init_in_flight_ = false;
    if (downloading_model_) {
        // The download's task was cancelled with the others: it will not report its end.
        download_waits_for_init_ = false;
        downloading_model_ = false;
        emit downloadingModelChanged(false);
    }
    reset_estimate_state();
}

void TranscriptionController::reset_transcript() {
    if (is_transcribing_) return;
    set_no_speech_detected(false);
    state_model_->clear_segments();
    project_model_->clear_vad_results();
    document_manager_->clear();
    vad_segments_.clear();
    mixed_audio_.reset();
    transcription_results_.clear();
    set_progress(0);
    update_status(STATUS_IDLE);
    update_tracks_cache();
}

void TranscriptionController::cleanup() {
    cancel_active_tasks();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    transcription_model_->cleanup();
}

void TranscriptionController::retranscribe_transcript_segment(const QVariant& segment_data) {
    if (!segment_data.isValid() || segment_data.isNull()) return;
    const auto track = member(segment_data, "track");
    const auto time = member(segment_data, "time");
    const auto chunk_time = member(segment_data, "chunk_time");
    if (!track || !time) return;
    const auto index = member(*track, "index");
    if (!index) return;
    bool ok = false;
    const int track_index = index->toInt(&ok);
    if (!ok) return;
    const auto analysed = project_model_->get_analyzed_track(track_index);
    if (!analysed) return;
    const auto audio = analysed->audio_16k();
    if (!audio || !chunk_time) return;
    const QVariantList pair = time->toList();
    if (pair.size() != 2) return;
    bool ok_start = false, ok_end = false;
    const double start = pair[0].toDouble(&ok_start);
    const double end = pair[1].toDouble(&ok_end);
    if (!ok_start || !ok_end || !std::isfinite(start) || !std::isfinite(end)) return;
    models::SpeechSegment segment;
    segment.start = start;
    segment.end = end;
    segment.chunk_start = static_cast<std::int64_t>(start * models::SAMPLE_RATE);
    segment.chunk_end = static_cast<std::int64_t>(end * models::SAMPLE_RATE);
    const std::vector<models::SpeechSegment> segments{segment};
    auto packages = models::package_vad_segments(segments, *audio);
    if (packages.empty() || is_transcribing_) return;
    // The run of one sentence shows its progress like a whole run, and says when it found nothing.
    if (use_cloud())
        cloud_transcription_model_->reset();
    else
        transcription_model_->reset();
    records_before_sentence_run_ = state_model_->get_segments().size();
    set_no_speech_detected(false);
    set_download_message("");
    set_progress(0);
    update_status(STATUS_TRANSCRIBING);
    update_busy(true);
    recogniser_events_open_ = true;
    for (auto& package : packages) {
        queued_segment_count_ += package.segments.size();
        if (use_cloud())
            cloud_transcription_model_->queue_package(std::move(package));
        else
            transcription_model_->queue_package(std::move(package));
    }
    process_transcription_queue();
}

void TranscriptionController::handle_time_range_selection(double start, double end) {
    if (end < start) std::swap(start, end);
    emit time_range_selected(QVariantList{start, end});
    if (settings_model_) settings_model_->record_milestone(MILESTONE_TRANSCRIPT_SELECTION);
}

void TranscriptionController::record_milestone(const QString& milestone) {
    if (settings_model_) settings_model_->record_milestone(milestone);
}

std::vector<models::TimeRange> TranscriptionController::get_speechless_segments() const {
    return project_model_->get_speechless_segments();
}

bool TranscriptionController::is_speech_segments_done() const {
    return !project_model_->get_speech_segments().empty() || !project_model_->get_speechless_segments().empty();
}

// --- segment decisions -----------------------------------------------------------------------------------------

void TranscriptionController::select_transcript_segment_range(int record_id) {
    const auto record = state_model_->get_segment(record_id);
    if (!record) return;
    const double start = json_number(record->value(keys::START, Json())).value_or(0.0);
    const double end = json_number(record->value(keys::END, Json())).value_or(start);
    emit time_range_selected(QVariantList{start, end});
}

std::pair<double, double> TranscriptionController::words_cut_span(double start, double end) const {
    // Out to whole frames, so that every frame in which the words are heard goes and the words
    // count as cut.
    const auto* join = project_model_->join_model();
    if (!(join->total_duration() > splicora::Fraction(0))) return {start, end};
    return {join->get_frame_time_at_or_before(start).to_double(), join->get_frame_time_at_or_after(end).to_double()};
}

std::optional<std::pair<double, double>> TranscriptionController::pause_cut_span(double start, double end) const {
    // In to whole frames, so that the cut never takes a frame in which a word is heard. The media's
    // start and end are no word's edge: a pause there is cut to them.
    const auto* join = project_model_->join_model();
    const Fraction total = join->total_duration();
    if (!(total > Fraction(0))) return std::pair{start, end};
    const double from = start <= 0.0 ? 0.0 : join->get_frame_time_at_or_after(start).to_double();
    const double to = end >= total.to_double() ? total.to_double() : join->get_frame_time_at_or_before(end).to_double();
    if (!(to > from)) return std::nullopt;
    return std::pair{from, to};
}

void TranscriptionController::cut_transcript_range(double start, double end) {
    if (!std::isfinite(start) || !std::isfinite(end)) return;
    if (end < start) std::swap(start, end);
    if (!(end > start)) return;
    const auto [from, to] = words_cut_span(start, end);
    const std::string label = models::undo_labels::add_cut_range(from, to);
    project_model_->cuts_model()->undoable(label, undo_manager_,
                                           [this, from, to] { project_model_->cut_range(from, to); });
}

void TranscriptionController::reject_transcript_segment(int record_id) {
    decide_segment(record_id, models::DECISION_REJECTED, false, models::undo_labels::keep_sentence);
}

void TranscriptionController::clear_transcript_segment_decision(int record_id) {
    decide_segment(record_id, models::DECISION_PENDING, true, models::undo_labels::clear_decision);
}

namespace {

// The saved form of one segment's decision in the undo history.
Json decision_value(const models::SegmentRecord& record) {
    return Json{{keys::START, record.value(keys::START, Json())},
                {keys::END, record.value(keys::END, Json())},
                {keys::DECISION, record.value(keys::DECISION, Json(models::DECISION_PENDING))}};
}

}  // namespace

void TranscriptionController::decide_segment(int record_id, const char* decision, bool uncut_when_accepted_only,
                                             std::string (*label)(double, double)) {
    const auto record = state_model_->get_segment(record_id);
    if (!record) return;
    const double start = json_number(record->value(keys::START, Json())).value_or(0.0);
    const double end = json_number(record->value(keys::END, Json())).value_or(start);
    const bool uncut = end > start && (!uncut_when_accepted_only ||
                                       record->value(keys::DECISION, std::string()) == models::DECISION_ACCEPTED);
    models::CutsModel* cuts = project_model_->cuts_model();
    const models::CutSnapshotPtr cuts_before = cuts->build_snapshot();
    const Json decision_before = decision_value(*record);

    // The cut change comes first: the decisions it re-derives cannot overwrite the one set after it.
    // What goes is the span "Cut sentence" cuts for the sentence, whole frames and all.
    if (uncut) {
        const auto [from, to] = words_cut_span(start, end);
        project_model_->uncut_range(from, to);
    }
    state_model_->update_segment(record_id, {{keys::DECISION, decision}}, true);

    const models::CutSnapshotPtr cuts_after = cuts->build_snapshot();
    const auto now = state_model_->get_segment(record_id);
    const Json decision_after = now ? decision_value(*now) : decision_before;
    if (!undo_manager_ || (*cuts_after == *cuts_before && decision_after == decision_before)) return;

    const auto value = [](const models::CutSnapshotPtr& snapshot, const Json& decision_part) {
        return std::make_shared<const models::CompositeUndoState>(std::map<std::string, models::UndoStatePtr>{
            {models::UNDO_TARGET_CUTS, snapshot},
            {models::UNDO_TARGET_TRANSCRIPT_DECISION, std::make_shared<const models::JsonUndoState>(decision_part)}});
    };
    undo_manager_->push_state(
        label(start, end),
        models::composite_applier({{models::UNDO_TARGET_CUTS, cuts->snapshot_applier()},
                                   {models::UNDO_TARGET_TRANSCRIPT_DECISION, decision_undo_applier()}}),
        value(cuts_before, decision_before), value(cuts_after, decision_after), models::UNDO_TARGET_COMPOSITE);
}

models::UndoApplier TranscriptionController::decision_undo_applier() {
    QPointer<TranscriptionController> self(this);
    return [self](const models::UndoStatePtr& state) {
        if (!self || !state) return;
        const Json value = state->to_json();
        if (!value.is_object()) throw std::invalid_argument("saved transcript decision is not a map");
        const auto start = json_number(value.value(keys::START, Json()));
        const auto end = json_number(value.value(keys::END, Json()));
        const auto decision = value.find(keys::DECISION);
        if (!start || !end || decision == value.end() || !decision->is_string())
            throw std::invalid_argument("saved transcript decision is malformed");
        for (const auto& record : self->state_model_->get_segments()) {
            if (json_number(record->value(keys::START, Json())) == start &&
                json_number(record->value(keys::END, Json())) == end) {
                self->state_model_->update_segment(record->value(keys::ID, -1), {{keys::DECISION, *decision}}, true);
                return;
            }
        }
    };
}

// --- recognition settings --------------------------------------------------------------------------------------

void TranscriptionController::set_model_size(const QString& size) {
    const std::string before = transcription_model_->current_model_size();
    transcription_model_->set_model_size(size.toStdString());
    emit modelSizeChanged(qs(transcription_model_->current_model_size()));
    const bool missing = transcription_model_->needs_download();
    emit needsDownloadChanged(missing);
    refresh_download_notice(transcription_model_->current_model_size() != before);
}

void TranscriptionController::refresh_download_notice(bool new_choice) {
    const bool notice_shown = download_message_.rfind(needs_download_prefix(), 0) == 0 ||
                              (!file_problem_message_.empty() && download_message_ == file_problem_message_);
    const bool error_of_another_choice = new_choice && !downloading_model_ && !is_transcribing_;
    // an error or a download in progress stays
    if (!notice_shown && !download_message_.empty() && !error_of_another_choice) return;
    // Online recognition needs no model on this computer.
    const bool missing = !use_cloud() && transcription_model_->needs_download();
    // A file that is there but no model says why it does not count.
    const std::string problem = missing ? transcription_model_->model_file_problem() : std::string();
    file_problem_message_ = problem.empty() ? std::string() : ERROR_PREFIX + problem;
    set_download_message(!missing ? std::string()
                         : problem.empty()
                             ? std::string(needs_download_prefix()) + transcription_model_->get_model_size_text()
                             : file_problem_message_);
}

void TranscriptionController::set_gpu_mode(bool enabled) {
    transcription_model_->set_gpu_mode(enabled);
    emit gpuModeChanged(transcription_model_->use_gpu());
}

void TranscriptionController::set_gpu_device(int device) { transcription_model_->set_gpu_device(device); }

void TranscriptionController::set_speaker_turns_enabled(bool enabled) {
    transcription_model_->set_speaker_turns_enabled(enabled);
    emit needsDownloadChanged(transcription_model_->needs_download());
}

void TranscriptionController::set_embed_subtitles(bool enabled) {
    state_model_->set_embed_subtitles_on_export(enabled);
}

void TranscriptionController::set_language(const QString& lang_code) {
    transcription_model_->set_language(lang_code.toStdString());
    if (cloud_transcription_model_) cloud_transcription_model_->set_language(lang_code.toStdString());
    emit languageChanged(qs(transcription_model_->current_language()));
}

void TranscriptionController::set_transcription_backend(const QString& backend_text) {
    const std::string backend = backend_text.toStdString();
    if (backend != BACKEND_LOCAL && backend != BACKEND_CLOUD) return;
    if (backend == transcription_backend_) return;
    transcription_backend_ = backend;
    if (backend == BACKEND_CLOUD && !cloud_transcription_model_) {
        cloud_transcription_model_ = options_.cloud_transcription_factory(token_provider_);
        cloud_transcription_model_->set_provider(cloud_provider_);
        cloud_transcription_model_->set_assemblyai_disfluencies(disfluencies_);
        cloud_transcription_model_->set_language(transcription_model_->current_language());
        connect_cloud_model_signals();
    }
    emit transcriptionBackendChanged(backend_text);
    refresh_download_notice(true);
}

void TranscriptionController::set_cloud_provider(const QString& provider_text) {
    const std::string provider = provider_text.toStdString();
    if (provider != models::PROVIDER_ASSEMBLYAI && provider != models::PROVIDER_ELEVENLABS) return;
    if (provider == cloud_provider_) return;
    cloud_provider_ = provider;
    if (cloud_transcription_model_) cloud_transcription_model_->set_provider(provider);
    recalculate_estimate_for_provider();
    emit cloudProviderChanged(provider_text);
}

void TranscriptionController::set_disfluencies(bool enabled) {
    if (enabled == disfluencies_) return;
    disfluencies_ = enabled;
    if (cloud_transcription_model_) cloud_transcription_model_->set_assemblyai_disfluencies(enabled);
    emit disfluenciesChanged(enabled);
}

// --- credit estimate ---------------------------------------------------------------------------------------------

double TranscriptionController::credits_for(double speech, double packaged) const {
    return cloud_provider_ == models::PROVIDER_ELEVENLABS ? speech * ELEVENLABS_CREDITS_PER_SECOND
                                                          : packaged * ASSEMBLYAI_CREDITS_PER_SECOND;
}

void TranscriptionController::calculate_cost_estimate() {
    if (is_calculating_estimate_) return;
    update_selected_track();
    if (selected_track_indices_.empty()) return;
    if (auto cached = project_model_->get_cached_vad_segments(track_key(selected_track_indices_))) {
        compute_and_emit_estimate(*cached);
        return;
    }
    is_calculating_estimate_ = true;
    emit isCalculatingEstimateChanged(true);
    const auto indices = selected_track_indices_;
    auto outcome = std::make_shared<DetectionOutcome>();
    // Only the task's own cancellation ends it: a stop of a transcription run does not.
    submit_task(
        [source = detection_source(), indices, outcome](const TaskContext& context) {
            *outcome = segment_tracks_with_vad(source, indices, [&] { return context.cancelled(); });
        },
        models::AUDIO_POOL, [this, outcome](const QVariant&) { on_estimate_vad_complete(*outcome); },
        [this](const QVariant& error) { on_estimate_vad_error(error.toString().toStdString()); });
}

void TranscriptionController::on_estimate_vad_complete(const DetectionOutcome& outcome) {
    if (outcome.detector_error) {
        on_estimate_vad_error(*outcome.detector_error);
        return;
    }
    is_calculating_estimate_ = false;
    emit isCalculatingEstimateChanged(false);
    if (outcome.segments) compute_and_emit_estimate(*outcome.segments);
}

void TranscriptionController::on_estimate_vad_error(const std::string& error) {
    LOG.error("Cost estimate VAD error: %s", error.c_str());
    is_calculating_estimate_ = false;
    emit isCalculatingEstimateChanged(false);
    emit estimateFailed(QString::fromStdString(error));
}

void TranscriptionController::compute_and_emit_estimate(const std::vector<models::SpeechSegment>& segments) {
    speech_duration_ = models::VADModel::compute_total_speech_duration(segments);
    emit speechDurationChanged(speech_duration_);
    packaged_duration_ = models::estimate_packaged_duration(segments);
    estimated_credits_ = credits_for(speech_duration_, packaged_duration_);
    emit estimatedCreditsChanged(estimated_credits_);
    last_estimate_track_key_ = track_key(selected_track_indices_);
    emit hasVadSegmentsChanged(hasVadSegments());
}

void TranscriptionController::recalculate_estimate_for_provider() {
    if (speech_duration_ <= 0.0) return;
    estimated_credits_ = credits_for(speech_duration_, packaged_duration_);
    emit estimatedCreditsChanged(estimated_credits_);
}

void TranscriptionController::check_estimate_validity() {
    if (last_estimate_track_key_ && *last_estimate_track_key_ != track_key(selected_track_indices_))
        reset_estimate_state();
}

void TranscriptionController::on_speech_segments_changed() {
    const auto segments = project_model_->get_speech_segments();
    if (!segments.empty()) compute_and_emit_estimate(segments);
}

void TranscriptionController::reset_estimate_state() {
    estimated_credits_ = 0.0;
    speech_duration_ = 0.0;
    packaged_duration_ = 0.0;
    last_estimate_track_key_.reset();
    is_calculating_estimate_ = false;
    emit estimatedCreditsChanged(0.0);
    emit speechDurationChanged(0.0);
    emit hasVadSegmentsChanged(false);
    emit isCalculatingEstimateChanged(false);
}

// --- translation ----------------------------------------------------------------------------------------------------

void TranscriptionController::start_translation(const QString& target_language) {
    if (translation_status_ == TRANSLATION_TRANSLATING) return;
    const auto records = state_model_->get_segments();
    if (records.empty()) return;
    if (!cloud_translation_model_) cloud_translation_model_ = options_.cloud_translation_factory(token_provider_);
    std::vector<std::string> texts;
    bool any = false;
    for (const auto& record : records) {
        const auto text = record->find(keys::TEXT);
        texts.push_back(text != record->end() && text->is_string() ? text->get<std::string>() : std::string());
        any = any || !texts.back().empty();
    }
    if (!any) return;
    translation_status_ = TRANSLATION_TRANSLATING;
    translation_progress_ = 0;
    translation_error_.clear();
    emit translationStatusChanged(qs(translation_status_));
    emit translationProgressChanged(0);
    const std::string target = target_language.toStdString();
    auto result = std::make_shared<std::vector<std::string>>();
    submit_task(
        [model = cloud_translation_model_, texts = std::move(texts), target, result](const TaskContext& context) {
            if (!model) throw std::runtime_error(TRANSLATION_MODEL_MISSING);
            *result = model->translate_batch(texts, target, "auto", [&context](int done, int total) {
                context.report_progress(QVariantList{done, total});
            });
        },
        models::TRANSCRIPTION_POOL,
        [this, result, target](const QVariant&) { on_translation_complete(*result, target); },
        [this](const QVariant& error) { on_translation_error(error.toString().toStdString()); },
        [this](const QVariant& value) {
            const QVariantList pair = value.toList();
            if (pair.size() == 2) on_translation_progress(pair[0].toInt(), pair[1].toInt());
        });
}

void TranscriptionController::on_translation_progress(int current, int total) {
    if (total <= 0) return;
    const int progress = static_cast<int>(static_cast<double>(current) / total * 100.0);
    if (progress == translation_progress_) return;
    translation_progress_ = progress;
    emit translationProgressChanged(progress);
}

void TranscriptionController::on_translation_complete(const std::vector<std::string>& translations,
                                                      const std::string& target_language) {
    state_model_->set_all_translations(target_language, translations);
    translation_status_ = STATUS_READY;
    translation_progress_ = 100;
    emit translationStatusChanged(qs(translation_status_));
    emit translationProgressChanged(100);
    emit availableTranslationsChanged();
    set_translation_view(qs(target_language));
}

void TranscriptionController::on_translation_error(const std::string& error) {
    LOG.error("Translation error: %s", error.c_str());
    diag("Translation error: " + error);
    translation_status_ = STATUS_ERROR;
    translation_error_ = error;
    emit translationStatusChanged(qs(translation_status_));
}

void TranscriptionController::set_translation_view(const QString& lang_code) {
    const std::string code = lang_code.toStdString();
    if (code == current_translation_view_) return;
    current_translation_view_ = code;
    emit currentTranslationViewChanged(lang_code);
    document_manager_->clear_content();
    render_transcript_segments();
}

// --- models folder and download ----------------------------------------------------------------------------------------

bool TranscriptionController::reveal_models_directory() {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(modelsDirectory()));
}

void TranscriptionController::delete_legacy_models_folder() {
    const auto folder = paths::get_legacy_whisper_models_dir();
    std::error_code ec;
    if (!std::filesystem::exists(folder, ec)) return;
    std::filesystem::remove_all(folder, ec);
    if (ec) {
        LOG.error("Could not delete %s: %s", folder.string().c_str(), ec.message().c_str());
        return;
    }
    emit hasLegacyModelsFolderChanged(false);
}

void TranscriptionController::download_model() {
    if (downloading_model_ || !transcription_model_->needs_download()) return;
    if (settings_model_) settings_model_->record_milestone(MILESTONE_DOWNLOAD_MODEL);
    downloading_model_ = true;
    download_error_seen_ = false;
    download_waits_for_init_ = false;
    emit downloadingModelChanged(true);
    submit_task([model = transcription_model_](
                    const TaskContext& context) { initialize_transcription_model(model, context, true); },
                models::TRANSCRIPTION_POOL, [this](const QVariant&) { on_download_model_complete(); },
                [this](const QVariant& error) { on_download_model_error(error.toString().toStdString()); });
}

void TranscriptionController::on_download_model_complete() {
    if (!downloading_model_) return;
    if (!download_error_seen_ && !transcription_model_->model_ready_flag()) {
        // Another initialisation was under way, so this one returned at once: the download is over
        // when that one ends.
        download_waits_for_init_ = true;
        return;
    }
    downloading_model_ = false;
    emit downloadingModelChanged(false);
    emit needsDownloadChanged(transcription_model_->needs_download());
    if (!download_error_seen_) set_download_message("");
}

void TranscriptionController::finish_download_announcement() {
    if (!download_waits_for_init_) return;
    download_waits_for_init_ = false;
    downloading_model_ = false;
    emit downloadingModelChanged(false);
    emit needsDownloadChanged(transcription_model_->needs_download());
}

void TranscriptionController::on_download_model_error(const std::string& error) {
    LOG.error("Model download error: %s", error.c_str());
    diag("Model download error: " + error);
    downloading_model_ = false;
    download_waits_for_init_ = false;
    emit downloadingModelChanged(false);
    set_download_message(DOWNLOAD_FAILED_PREFIX + error);
}

// --- subtitles -------------------------------------------------------------------------------------------------------

void TranscriptionController::export_subtitles() {
    if (state_model_->get_segments().empty()) return;
    QString proposal = DEFAULT_SUBTITLE_FILE;
    const auto& path = project_model_->media_path();
    if (path && !path->empty()) {
        std::error_code ec;
        std::filesystem::path absolute = std::filesystem::weakly_canonical(std::filesystem::absolute(*path), ec);
        if (ec) absolute = std::filesystem::absolute(*path);
        absolute.replace_extension(".srt");
        proposal = QString::fromStdString(absolute.make_preferred().string());
    }
    emit exportSubtitlesRequested(proposal);
}

bool TranscriptionController::export_subtitles_to_path(const QString& file_path) {
    if (file_path.isEmpty()) return false;
    const auto records = state_model_->get_segments();
    if (records.empty()) return false;
    const bool vtt = file_path.toLower().endsWith(QStringLiteral(".vtt"));
    int max_chars = DEFAULT_MAX_CHARS_PER_LINE;
    int max_lines = DEFAULT_MAX_LINES;
    double max_duration = DEFAULT_MAX_DURATION;
    if (settings_model_) {
        max_chars = settings_model_->subtitle_max_chars_per_line();
        max_lines = settings_model_->subtitle_max_lines();
        max_duration = settings_model_->subtitle_max_duration();
    }
    std::optional<std::string> language;
    if (!current_translation_view_.empty()) language = current_translation_view_;
    // The kept ranges span the whole joined timeline, every file of the project.
    const auto kept = calculate_positive_segments(project_model_->cuts_model()->get_cuts(),
                                                  project_model_->join_model()->total_duration());
    std::vector<Json> segments;
    segments.reserve(records.size());
    for (const auto& record : records) segments.push_back(*record);
    std::string text;
    try {
        const auto entries = models::split_long_segments(segments, kept, max_chars, max_lines, max_duration, language);
        text = models::format_subtitles_to_string(entries, vtt);
    } catch (const std::exception& e) {
        LOG.error("Subtitle export failed: %s", e.what());
        set_download_message(ERROR_PREFIX + std::string(e.what()));
        return false;
    }
    QSaveFile file(file_path);
    const QByteArray bytes = QByteArray::fromStdString(text);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        const std::string message =
            SUBTITLE_WRITE_FAILED_PREFIX + file_path.toStdString() + ": " + file.errorString().toStdString();
        LOG.error("%s", message.c_str());
        set_download_message(ERROR_PREFIX + message);
        return false;
    }
    return true;
}

// --- pause cutting -----------------------------------------------------------------------------------------------------

int TranscriptionController::cut_pauses(const QString& pause_type) {
    models::CutList pauses;
    for (const auto& [start, end] : document_manager_->get_pauses(pause_type)) {
        if (const auto span = pause_cut_span(start, end)) pauses.push_back(*span);
    }
    if (pauses.empty()) return 0;
    const std::string kind = pause_type.toStdString();
    const std::string word = kind == "all" || kind == "long" || kind == "short" ? kind : std::string();
    const std::string label = models::undo_labels::cut_pauses(word, pauses.size());
    project_model_->cuts_model()->undoable(label, undo_manager_, [this, &pauses] {
        project_model_->cut_ranges(models::TimeRanges(pauses.begin(), pauses.end()));
    });
    return static_cast<int>(pauses.size());
}

// --- the project file's section ---------------------------------------------------------------------------------------

Json TranscriptionController::save_state() const {
    // While a run replaces a transcript, the project still holds the one it replaces; while one
    // sentence is recognised again, the transcript is whole.
    if (is_transcribing_ && !records_before_sentence_run_)
        return replaced_transcript_ ? replaced_transcript_->value : Json::object();
    return transcript_section();
}

Json TranscriptionController::transcript_section() const {
    const auto records = state_model_->get_segments();
    if (records.empty()) return Json::object();
    Json segments = Json::array();
    for (const auto& record : records) segments.push_back(*record);
    Json section = Json::object();
    section[KEY_SEGMENTS] = std::move(segments);
    section[KEY_EMBED_SUBTITLES] = state_model_->get_embed_subtitles_on_export();
    section[KEY_CURRENT_TRANSLATION_VIEW] = current_translation_view_;
    return section;
}

namespace {

// The words of a restored entry: entries with a text "word" and numeric "start" and "end".
std::optional<Json> restored_words(const Json& value) {
    if (value.is_null()) return Json::array();
    if (!value.is_array()) return std::nullopt;
    Json words = Json::array();
    for (const Json& word : value) {
        if (!word.is_object()) return std::nullopt;
        const auto text = word.find(models::word_keys::WORD);
        const auto start = word.find(models::word_keys::START);
        const auto end = word.find(models::word_keys::END);
        if (text == word.end() || !text->is_string() || start == word.end() || !start->is_number() ||
            end == word.end() || !end->is_number())
            return std::nullopt;
        words.push_back(Json{{models::word_keys::WORD, text->get<std::string>()},
                             {models::word_keys::START, start->get<double>()},
                             {models::word_keys::END, end->get<double>()}});
    }
    return words;
}

// A string member, its default when missing or null; none when of another type.
std::optional<std::string> string_member(const Json& entry, const char* key, const std::string& fallback) {
    const auto it = entry.find(key);
    if (it == entry.end() || it->is_null()) return fallback;
    if (!it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

}  // namespace

void TranscriptionController::load_state(const Json& data) {
    if (!data.is_object() || data.empty() || !data.contains(KEY_SEGMENTS)) return;
    // Batch mode is on for the restore and goes off again however it ends.
    class BatchGuard {
    public:
        explicit BatchGuard(models::TranscriptionStateModel* model) : model_(model) { model_->set_batch_mode(true); }
        BatchGuard(const BatchGuard&) = delete;
        BatchGuard& operator=(const BatchGuard&) = delete;
        ~BatchGuard() { model_->set_batch_mode(false); }

    private:
        models::TranscriptionStateModel* model_;
    };
    std::optional<BatchGuard> guard;
    guard.emplace(state_model_);
    state_model_->clear_segments();

    const Json& entries = data.at(KEY_SEGMENTS);
    if (!entries.is_array()) {
        LOG.warning("Transcript section: \"segments\" is not a list; nothing restored");
    } else {
        int position = 0;
        for (const Json& entry : entries) {
            const int at = position++;
            if (!entry.is_object()) {
                LOG.warning("Transcript section: segment %d is not a map, skipped", at);
                continue;
            }
            const auto start = entry.contains(keys::START) ? json_number(entry.at(keys::START)) : std::nullopt;
            const auto end = entry.contains(keys::END) ? json_number(entry.at(keys::END)) : std::nullopt;
            const auto status = string_member(entry, keys::STATUS, models::STATUS_DONE);
            const auto text = string_member(entry, keys::TEXT, "");
            const auto decision = string_member(entry, keys::DECISION, models::DECISION_PENDING);
            const auto words = restored_words(entry.value(keys::WORDS, Json()));
            std::optional<int> track_id;
            bool track_ok = true;
            if (const auto it = entry.find(keys::TRACK_ID); it != entry.end() && !it->is_null()) {
                if (it->is_number_integer())
                    track_id = it->get<int>();
                else
                    track_ok = false;
            }
            const auto translations = entry.find(keys::TRANSLATIONS);
            const bool translations_ok =
                translations == entry.end() || translations->is_null() || translations->is_object();
            if (!start || !end || !std::isfinite(*start) || !std::isfinite(*end) || !status || !text || !decision ||
                !words || !track_ok || !translations_ok) {
                LOG.warning("Transcript section: segment %d is malformed, skipped", at);
                continue;
            }
            const bool turn = json_truth(entry.value(keys::HAS_SPEAKER_TURN_BEFORE, Json())) ||
                              json_truth(entry.value(KEY_SPEAKER_TURNS, Json()));
            const int id = state_model_->add_segment(*start, *end, track_id, *status, *text, *words, *decision, turn);
            if (translations != entry.end() && translations->is_object()) {
                for (const auto& [code, value] : translations->items()) {
                    if (value.is_string()) state_model_->set_segment_translation(id, code, value.get<std::string>());
                }
            }
        }
    }

    if (const auto it = data.find(KEY_SPEECHLESS_SEGMENTS); it != data.end()) {
        std::vector<models::TimeRange> ranges;
        if (it->is_array()) {
            for (const Json& pair : *it) {
                if (pair.is_array() && pair.size() == 2) {
                    const auto a = json_number(pair[0]);
                    const auto b = json_number(pair[1]);
                    if (a && b) {
                        ranges.emplace_back(*a, *b);
                        continue;
                    }
                }
                LOG.warning("Transcript section: a speechless segment is malformed, skipped");
            }
        }
        project_model_->set_speechless_segments(ranges);
    }
    if (const auto it = data.find(KEY_EMBED_SUBTITLES); it != data.end())
        state_model_->set_embed_subtitles_on_export(json_truth(*it));

    std::string view;
    if (const auto it = data.find(KEY_CURRENT_TRANSLATION_VIEW); it != data.end() && it->is_string())
        view = it->get<std::string>();
    const auto languages = state_model_->get_available_translations();
    current_translation_view_ =
        !view.empty() && std::find(languages.begin(), languages.end(), view) != languages.end() ? view : "";

    guard.reset();
    emit availableTranslationsChanged();
    emit currentTranslationViewChanged(qs(current_translation_view_));
    if (!state_model_->get_segments().empty()) {
        set_progress(100);
        update_status(STATUS_READY);
        // A transcript is there: an earlier run's "nothing recognised" no longer holds.
        if (download_message_ == NO_WORDS_MESSAGE) set_download_message("");
        if (!languages.empty()) {
            translation_status_ = STATUS_READY;
            emit translationStatusChanged(qs(translation_status_));
        }
    }
    document_manager_->clear_content();
    const auto cuts = project_model_->get_cuts();
    document_manager_->set_cuts(models::CutList(cuts.begin(), cuts.end()));
    render_transcript_segments();
}

// --- replacing a transcript ------------------------------------------------------------------------------------------

bool TranscriptionController::transcriptHasEdits() const {
    const auto cuts = project_model_->get_cuts();
    for (const auto& record : state_model_->get_segments()) {
        if (record->value(keys::DECISION, std::string(models::DECISION_PENDING)) != models::DECISION_PENDING)
            return true;
        const auto words = record->find(keys::WORDS);
        if (words == record->end() || !words->is_array()) continue;
        for (const Json& word : *words) {
            const auto start = json_number(word.value(models::word_keys::START, Json()));
            const auto end = json_number(word.value(models::word_keys::END, Json()));
            if (!start || !end) continue;
            for (const auto& [cut_start, cut_end] : cuts)
                if (std::min(cut_end, *end) > std::max(cut_start, *start)) return true;
        }
    }
    return false;
}

Json TranscriptionController::transcript_value() const {
    Json value = transcript_section();
    Json speechless = Json::array();
    for (const auto& [start, end] : project_model_->get_speechless_segments()) speechless.push_back({start, end});
    value[KEY_SPEECHLESS_SEGMENTS] = std::move(speechless);
    return value;
}

void TranscriptionController::keep_replaced_transcript() {
    replaced_transcript_.reset();
    if (state_model_->get_segments().empty()) return;
    replaced_transcript_ = ReplacedTranscript{transcript_value(), project_model_->get_speech_segments()};
}

void TranscriptionController::restore_replaced_transcript() {
    if (!replaced_transcript_) return;
    const ReplacedTranscript kept = std::move(*replaced_transcript_);
    replaced_transcript_.reset();
    load_state(kept.value);
    project_model_->set_speech_segments(kept.speech);
}

void TranscriptionController::commit_replaced_transcript() {
    if (!replaced_transcript_) return;
    auto before = std::make_shared<const models::JsonUndoState>(std::move(replaced_transcript_->value));
    replaced_transcript_.reset();
    if (!undo_manager_) return;
    undo_manager_->push_state(REPLACE_TRANSCRIPT_UNDO_LABEL, transcript_undo_applier(), std::move(before),
                              std::make_shared<const models::JsonUndoState>(transcript_value()),
                              models::UNDO_TARGET_TRANSCRIPT);
}

models::UndoApplier TranscriptionController::transcript_undo_applier() {
    QPointer<TranscriptionController> self(this);
    return [self](const models::UndoStatePtr& state) {
        if (!self || !state) return;
        const Json value = state->to_json();
        if (!value.is_object() || !value.contains(KEY_SEGMENTS) || !value.at(KEY_SEGMENTS).is_array())
            throw std::invalid_argument("saved transcript is malformed");
        // A run under way would replace what comes back: it ends first.
        if (self->is_transcribing_) self->stop_transcription();
        self->load_state(value);
    };
}

void register_transcription_controller_qml_type() {
    static std::once_flag once;
    std::call_once(once, [] {
        qmlRegisterUncreatableType<QmlTranscriptionController>(
            QML_CONTROLLERS_MODULE, 1, 0, "QmlTranscriptionController", TRANSCRIPTION_CONTROLLER_UNCREATABLE_REASON);
        qmlRegisterUncreatableType<TranscriptionController>(QML_CONTROLLERS_MODULE, 1, 0, "TranscriptionController",
                                                            TRANSCRIPTION_CONTROLLER_UNCREATABLE_REASON);
    });
}

}  // namespace vlr::controllers
