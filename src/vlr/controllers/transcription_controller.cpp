/*
 * Runs speech recognition over the project's selected audio tracks and turns the words into
 * sentence records. Control moves by callbacks: start_transcription has the speech detected on a
 * worker, the detection's result is packed and queued, and process_transcription_queue lets the
 * local or the cloud recogniser work through the queue once it can. The recogniser's signals then
 * bring the words back, and they are cut into sentences. A run generation number and the flag
 * recogniser_events_open_ keep late results of an ended run out of the next one. A transcript that
 * a run replaces is set aside at the start, then put back if the run fails, is stopped or finds no
 * words, or becomes one undo step when it succeeds.
 */
#include "vlr/controllers/transcription_controller.h"

#include "vlr/core/shown_text.h"

#include <QColor>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QJSValue>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>
#include <QtQml>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "splicora/splicora.h"
#include "vlr/core/paths.h"
#include "vlr/core/qml_modules.h"
#include "vlr/models/cuts/cut_edits.h"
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
#include "vlr/models/transcription/linguistic_chunker.h"
#include "vlr/models/transcription/segment_record.h"
#include "vlr/models/transcription/transcript_document_manager.h"
#include "vlr/models/transcription/transcription_state_model.h"

namespace vlr::controllers {

using namespace transcription_texts;

namespace {

const splicora::logging::Logger& LOG = transcription_log();

// The English download notice's text before the model's size.
std::string_view needs_download_prefix() {
    // The stored message is this prefix followed by the size text, so refresh_download_notice and
    // downloadMessage can recognise the notice by its start. Without a "%1" in the text, find
    // gives npos and substr returns the whole message.
    const std::string_view message = NEEDS_DOWNLOAD_MESSAGE;
    return message.substr(0, message.find("%1"));
}

QString qs(const std::string& s) { return QString::fromStdString(s); }

// For the log only: the indices 0 and 2 give "[0, 2]", an empty list gives "[]".
std::string join_indices(const std::vector<int>& indices) {
    std::string out = "[";
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (i) out += ", ";
        out += std::to_string(indices[i]);
    }
    return out + "]";
}

// A variant's member by name: a map's key or a Qt object's property. A script object handed over
// from the scene (which arrives wrapped as a QJSValue) is read as the map it holds.
std::optional<QVariant> member(const QVariant& value, const char* name) {
    const QVariant holder =
        value.metaType() == QMetaType::fromType<QJSValue>() ? value.value<QJSValue>().toVariant() : value;
    if (holder.metaType().id() == QMetaType::QVariantMap || holder.metaType().id() == QMetaType::QVariantHash) {
        const QVariantMap map = holder.toMap();
        const auto it = map.find(QString::fromLatin1(name));
        // An entry that holds an invalid variant counts as absent, so that callers need to test
        // only the optional.
        if (it == map.end() || !it->isValid()) return std::nullopt;
        return *it;
    }
    // The cast gives null for a variant that holds no object, and the lookup then ends in nullopt.
    // A property the object does not have reads as an invalid variant and ends the same way.
    if (auto* object = holder.value<QObject*>()) {
        const QVariant value = object->property(name);
        if (!value.isValid()) return std::nullopt;
        return value;
    }
    return std::nullopt;
}

}  // namespace

// --- construction -------------------------------------------------------------------------------------

TranscriptionController::TranscriptionController(models::ProjectModel* project_model, models::TaskManager* task_manager,
                                                 models::TimelineBackend* timeline_backend, TranscriptionParts parts,
                                                 TranscriptionControllerOptions options, QObject* parent)
    : QObject(parent),
      project_model_(project_model),
      timeline_backend_(timeline_backend),
      settings_model_(options.settings_model),
      undo_manager_(options.undo_manager),
      options_(complete_transcription_options(std::move(options))),
      transcript_(parts.transcript),
      subtitles_(parts.subtitles),
      cloud_(parts.cloud),
      tasks_(task_manager, this),
      vad_cancelled_(std::make_shared<std::atomic<bool>>(false)) {
    models_root_path_ = options_.models_root;
    transcription_model_ = options_.transcription_model;
    vad_model_ = options_.vad_model;
    // The state model and the document are the transcript controller's own. Both controllers work
    // on the same records, so a change made through either is seen by the other.
    state_model_ = transcript_->state_model();
    document_manager_ = transcript_->document_manager();
    cloud_->set_tracks(this);
    cloud_transcription_model_ = cloud_->cloud_transcription_model();
    // The cloud model can be made after this controller. It then takes over the language already
    // chosen on the local model, and its signals are connected to the same handlers, before it is
    // given a package here.
    connect(cloud_, &CloudTranscriptionController::cloud_model_made, this, [this] {
        cloud_transcription_model_ = cloud_->cloud_transcription_model();
        cloud_transcription_model_->set_language(transcription_model_->current_language());
        connect_cloud_model_signals();
    });
    // Changing the backend counts as a new choice, so an error left by the earlier backend may
    // give way to the download notice or to an empty line.
    connect(cloud_, &CloudTranscriptionController::transcriptionBackendChanged, this,
            [this] { refresh_download_notice(true); });
    // The text is kept beside the message on show, so that forget_subtitle_error can later tell
    // whether the line still says this or something newer.
    connect(subtitles_, &SubtitlesController::subtitle_export_failed, this, [this](const QString& message) {
        subtitle_error_ = message.toStdString();
        set_download_message(subtitle_error_);
    });
    connect(subtitles_, &SubtitlesController::subtitles_saved, this, [this] { forget_subtitle_error(); });

    connect_model_signals();
    connect_state_model_signals();
    if (settings_model_) {
        // A message on show is shown again in the new language once its translator is in place.
        connect(settings_model_, &models::SettingsModel::language_changed, this, [this] {
            QTimer::singleShot(0, this, [this] {
                if (!download_message_.empty()) emit downloadMessageChanged(downloadMessage());
            });
        });
    }
    if (timeline_backend_) {
        // A change on the timeline can alter a track's label, colour or selection, which the
        // cached list copies. The list is therefore built again rather than patched.
        connect(timeline_backend_, &models::TimelineBackend::trackDataChanged, this, [this] { update_tracks_cache(); });
    }
    models_watcher_ = new QFileSystemWatcher(this);
    models_watcher_->addPath(QString::fromStdString(models_root_path_.string()));
    connect(models_watcher_, &QFileSystemWatcher::directoryChanged, this, [this] {
        emit needsDownloadChanged(transcription_model_->needs_download());
        // A download's own files come and go while it runs; its end says what it did.
        if (!downloading_model_) refresh_download_notice();
    });
    // Fills the list once by hand, so that tracks() has an answer before the timeline first
    // reports a change.
    update_tracks_cache();
}

// Workers may still be running here. The detection holds its own shared pointer to the flag, so it
// can go on reading it after this object is gone.
TranscriptionController::~TranscriptionController() {
    vad_cancelled_->store(true);
    tasks_.cancel_all();
    transcription_model_->cancel_transcription();
    if (cloud_transcription_model_) cloud_transcription_model_->cancel_transcription();
}

// The local and the cloud model share no base type that is used here, so the template relies on
// both having these four signals under the same names. The handlers are the same for both and do
// not learn which model spoke.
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
    connect(state_model_, &models::TranscriptionStateModel::tracks_changed, this, [this] {
        // While the project's media is being changed, the list is set more than once. The signal
        // is held back then, and on_project_media_changed sends it at most once at the end.
        if (!holding_tracks_) emit tracksChanged();
    });
}

// --- getters --------------------------------------------------------------------------------------------

QVariantList TranscriptionController::tracks() const { return state_model_->get_tracks_cache(); }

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

bool TranscriptionController::needsDownload() const { return transcription_model_->needs_download(); }

// An unknown size makes model_filename throw. The getter turns that into an empty name, so no
// exception reaches the scene that reads it.
QString TranscriptionController::modelFileName() const {
    try {
        return qs(whisper_backend::model_filename(transcription_model_->effective_model_size()));
    } catch (const std::exception&) {
        return {};
    }
}

QString TranscriptionController::vadModelFileName() const { return qs(whisper_backend::VAD_MODEL_FILENAME); }

// Looks in the detector's own models folder rather than in models_root_path_, because that is
// where the detector reads its file.
bool TranscriptionController::vadModelMissing() const {
    return whisper_backend::needs_vad_model_download(vad_model_->models_root());
}

bool TranscriptionController::modelFileDamaged() const { return !transcription_model_->model_file_problem().empty(); }

bool TranscriptionController::hasLegacyModelsFolder() const {
    std::error_code ec;
    // The overload with an error code does not throw: a folder that cannot be examined is reported
    // as not there.
    return std::filesystem::exists(paths::get_legacy_whisper_models_dir(), ec);
}

// --- state setters ----------------------------------------------------------------------------------------

void TranscriptionController::update_status(const std::string& value) {
    // An empty value stands for idle, so status_ never becomes empty through this setter. Setting
    // the status it already has sends no signal.
    const std::string next = value.empty() ? STATUS_IDLE : value;
    if (next == status_) return;
    status_ = next;
    emit statusChanged(qs(status_));
}

void TranscriptionController::update_busy(bool busy) {
    if (busy == is_transcribing_) return;
    is_transcribing_ = busy;
    // The transcript learns of the change before the signal goes out, so a listener that looks at
    // both finds them in agreement. The signal is statusChanged with the text unchanged, since it
    // also announces the busy flag.
    transcript_->set_transcribing(busy);
    emit statusChanged(qs(status_));
}

void TranscriptionController::set_progress(double value) {
    // Fractions are cut off, not rounded: 99.7 shows as 99, so 100 appears only when it is
    // reached. NaN and infinity become 0 and the rest is clamped before the cast, because casting
    // a double outside the range of int is undefined.
    double truncated = std::isfinite(value) ? std::trunc(value) : 0.0;
    const int next = static_cast<int>(std::clamp(truncated, 0.0, 100.0));
    if (next == progress_) return;
    progress_ = next;
    emit progressChanged(progress_);
}

void TranscriptionController::set_download_message(const std::string& message) {
    // The comparison is on the stored English text. The same message set again sends no signal; a
    // change of language sends its own from the constructor's handler.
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
    // Only an exact match with one of the listed texts is translated as a message. Anything else,
    // such as a library's error text or a size, goes through shown_text.
    const auto shown = [&](std::string_view text) {
        for (const char* own : {DOWNLOADING_MESSAGE, SELECT_TRACK_MESSAGE, NO_AUDIO_MESSAGE, NO_WORDS_MESSAGE,
                                NOTHING_RECOGNISED_IN_SENTENCE_MESSAGE})
            if (text == own) return translated(own);
        return shown_text(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    };
    const std::string_view message = download_message_;
    const std::string_view size_prefix = needs_download_prefix();
    if (message.starts_with(size_prefix))
        return translated(NEEDS_DOWNLOAD_MESSAGE).arg(shown(message.substr(size_prefix.size())));
    // Both halves of a failure can be translated. ERROR_PREFIX followed by NO_AUDIO_MESSAGE loses
    // its prefix here, the rest is matched and translated by shown, and the result is put into the
    // translated pattern. This test must come before the plain return below, which would treat the
    // whole line as a foreign text.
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
    // The stretches are kept in the project model, not in this controller.
    project_model_->set_speechless_segments(values);
}

// --- tracks --------------------------------------------------------------------------------------

void TranscriptionController::update_tracks_cache() {
    QVariantList list;
    const auto container = project_model_->media_container();
    std::map<int, QString> labels;
    if (timeline_backend_) {
        // The timeline's rows are indexed by track number first, so the order of the rows does not
        // matter. A row without an index or a label is passed over, and its track gets the
        // numbered label below.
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
            // Defaults for a track that has no analysis or no timeline state yet: the standard
            // colour, and selected for the transcript.
            QString color = models::timeline::DEFAULT_TRACK_COLOR;
            if (state && state->_get_color().isValid()) color = state->_get_color().name(QColor::HexRgb).toLower();
            const bool selected = state ? state->_get_selected_for_transcript() : true;
            const auto label = labels.find(track.index);
            // Track indices start at 0 but the labels shown start at 1: the track with index 2 and
            // no timeline label is shown as TRACK_LABEL_PREFIX followed by "3".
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

// Derives what a run will read: the indices of all analysed tracks that are selected, and the
// first of them as the state model's selected track. A track not analysed yet is passed over,
// because it has no audio to detect speech in. An analysed track without a timeline state counts
// as selected, as in the list.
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
        // One track has to stand for the mix of several: its index is written into each record as
        // the track id.
        if (!first) first = analysed;
    }
    selected_track_indices_ = std::move(indices);
    state_model_->set_selected_track(first);
}

void TranscriptionController::set_track_selected(int track_index, bool selected) {
    if (timeline_backend_)
        timeline_backend_->audio_tracks_model()->set_track_transcript_selection(track_index, selected);
    update_tracks_cache();
    // During a run the choice is only stored and shown. on_vad_transcription_done reads the
    // selected track for each result, so changing it midway would give records of one run
    // different track ids. The next start calls update_selected_track itself and picks the change
    // up.
    if (!is_transcribing_) {
        update_selected_track();
        check_estimate_validity();
    }
}

void TranscriptionController::select_single_track(int track_index) {
    if (timeline_backend_) {
        auto* tracks = timeline_backend_->audio_tracks_model();
        // The indices are copied out first, so that no selection is changed while the track states
        // are being iterated. An index that no track has leaves every track deselected.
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

// Runs on a worker and uses only its arguments, never the controller's members. The progress
// callback is empty because the percentage arrives through the model's model_downloading signal.
// The result is the model's ready flag afterwards, so a call that returned without loading
// anything yields false unless the model is ready.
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
    // Read again here because a selection changed during the last run was stored but not applied.
    // With nothing selected the start ends before the old transcript or any run state is touched.
    update_selected_track();
    if (selected_track_indices_.empty()) {
        set_download_message(SELECT_TRACK_MESSAGE);
        return;
    }
    LOG.info("Starting transcription: tracks=%s", join_indices(selected_track_indices_).c_str());
    set_download_message("");
    set_progress(0);
    update_status(STATUS_PREPARING);

    // Has to come before the clearing below: it copies the records and the project's speech
    // segments, and both are emptied a few lines further on.
    keep_replaced_transcript();
    records_before_sentence_run_.reset();
    transcription_model_->reset();
    // A new flag is made instead of lowering the old one. A detection of an earlier run may still
    // hold the old flag and must go on reading it as cancelled.
    vad_cancelled_ = std::make_shared<std::atomic<bool>>(false);
    if (cloud_transcription_model_) cloud_transcription_model_->reset();
    project_model_->clear_vad_results();
    state_model_->clear_segments();
    // The transcript a run replaces stays in view until the run draws its first words.
    if (replaced_transcript_)
        transcript_->keep_showing_until_replaced();
    else
        document_manager_->clear_content();

    update_busy(true);
    if (settings_model_) settings_model_->record_milestone(MILESTONE_START_TRANSCRIPTION);
    // Holds back the announcement of added records until the run ends. Each way a whole run can
    // end therefore has to switch it off again.
    state_model_->set_batch_mode(true);
    vad_segments_.clear();
    mixed_audio_.reset();
    transcription_results_.clear();
    processing_queue_ = false;
    queued_segment_count_ = 0;
    // Callbacks compare the number they captured with the current one. If a detection began under
    // 4 and the run was stopped, which makes it 5, the next start makes it 6 and the late result
    // of 4 is dropped. The flag is needed as well, because the recogniser's signals carry no
    // number.
    ++run_generation_;
    recogniser_events_open_ = true;
    update_tracks_cache();

    // The task gets copies of the indices, the flag and the source, taken here on the calling
    // thread, so the worker does not read members that may change meanwhile. The outcome is
    // shared: the worker fills it and the success handler reads it once the task is over.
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

    // The local model is loaded while the detection runs, and either may finish first. If the
    // model does, its call of process_transcription_queue finds an empty queue; if the detection
    // does, the packages wait until the model is ready.
    if (transcription_backend() == BACKEND_LOCAL) submit_model_initialization();
}

void TranscriptionController::submit_model_initialization() {
    // Stops ensure_model_initialized from submitting a second initialisation while this one runs.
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
    // Makes every callback that captured the earlier number return without effect, and closes the
    // door to signals the recogniser has already sent but that have not been handled yet.
    ++run_generation_;
    queued_segment_count_ = 0;
    recogniser_events_open_ = false;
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
    // Does something only when a download was waiting for another initialisation to end. Packages
    // queued while the model was loading are started after that.
    finish_download_announcement();
    process_transcription_queue();
}

void TranscriptionController::on_model_error(const models::TranscriptionError& error) {
    LOG.error("Transcription model error: %s", error.message.c_str());
    diag("Transcription error: " + error.message);
    model_init_in_flight_ = false;
    // A failure in one segment is only logged, and the run goes on with the others. Whatever
    // follows ends the whole run.
    if (error.is_segment_error) return;
    // Noted for on_download_model_complete, which must not clear the message set below when the
    // download's task itself ends normally.
    if (downloading_model_) download_error_seen_ = true;
    state_model_->set_batch_mode(false);
    set_download_message(ERROR_PREFIX + error.message);
    update_busy(false);
    // The order matters: putting the old transcript back goes through load_state, which sets the
    // progress to 100 and the status to ready. The error status is therefore set after it, or the
    // failure would look like a finished run.
    restore_replaced_transcript();
    update_status(STATUS_ERROR);
    end_run_generation();
    finish_download_announcement();
}

void TranscriptionController::on_model_init_complete(bool result, std::uint64_t generation) {
    // The flag is about the model and not about a run, so it is lowered even when the run that
    // asked for the model has ended. Only the queue is left alone in that case.
    model_init_in_flight_ = false;
    if (generation != run_generation_) return;
    if (result && transcription_model_->model_ready_flag()) process_transcription_queue();
}

void TranscriptionController::ensure_model_initialized() {
    if (transcription_model_->model_ready_flag() || model_init_in_flight_) return;
    submit_model_initialization();
}

void TranscriptionController::on_vad_task_success(DetectionOutcome outcome) {
    // A failure of the detector arrives inside a task that itself succeeded, so it has to be
    // looked for here. The task's own error handler sees only failures of the task.
    if (outcome.detector_error) {
        on_vad_error(*outcome.detector_error);
        return;
    }
    // No segments and an empty list are treated alike: both lead to the "no speech" ending in
    // finalize_vad_results.
    vad_segments_ = outcome.segments.value_or(std::vector<models::SpeechSegment>{});
    mixed_audio_ = std::move(outcome.audio);
    finalize_vad_results();
}

void TranscriptionController::finalize_vad_results() {
    const double duration = project_model_->join_model()->total_duration().to_double();
    // Without a selected track or mixed audio there is nothing to cut packages from, so the run
    // ends as an error before the project's speech segments are overwritten.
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
    // Silence is a result and not an error: the run ends as ready at 100 with its own flag set,
    // and a transcript that was to be replaced comes back. Nothing has been queued, so a local
    // model that becomes ready later finds no work.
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
    // The most speech a package should hold depends on who hears it: the cloud and the local
    // recogniser have separate limits.
    const double target =
        transcription_backend() == BACKEND_CLOUD ? MAX_CLOUD_PACKAGE_DURATION : TARGET_LOCAL_PACKAGE_DURATION;
    // The local recogniser hears 30 s at a time: longer speech is split where it is quietest, so no
    // package is cut through a word.
    const std::vector<models::SpeechSegment> speech =
        transcription_backend() == BACKEND_CLOUD ? vad_segments_
                                                 : models::split_long_speech_segments(vad_segments_, *mixed_audio_);
    auto packages = models::package_vad_segments(speech, *mixed_audio_, target);
    for (auto& package : packages) {
        // Counts speech segments, not packages, and only for the log line in
        // process_transcription_queue, which sets the count back to 0.
        queued_segment_count_ += package.segments.size();
        if (use_cloud())
            cloud_transcription_model_->queue_package(std::move(package));
        else
            transcription_model_->queue_package(std::move(package));
    }
    // The state model gets the project's current cuts before recognition is started in the next
    // line, so they are in place when the first words arrive.
    transcript_->on_project_cuts_changed(project_model_->cuts_model()->get_cuts());
    process_transcription_queue();
}

// May be called at any time and by several paths: after the detection, when the model becomes
// ready, and for a single sentence. It starts work only when packages wait, no queue task is
// running and the recogniser can begin; otherwise it returns, and the event that was missing calls
// it again.
void TranscriptionController::process_transcription_queue() {
    const bool cloud = transcription_backend() == BACKEND_CLOUD;
    if (cloud && !cloud_transcription_model_) {
        LOG.error("Cloud transcription model not initialized");
        return;
    }
    const std::size_t queued =
        cloud ? cloud_transcription_model_->package_queue_size() : transcription_model_->package_queue_size();
    if (queued == 0) return;
    if (processing_queue_) return;
    // The local model is not ready, so its initialisation is asked for and the packages stay
    // queued. on_model_ready and on_model_init_complete both come back here.
    if (!cloud && !transcription_model_->model_ready_flag()) {
        ensure_model_initialized();
        return;
    }
    processing_queue_ = true;
    LOG.info("Starting %s transcription: %d segments in %d packages", transcription_backend().c_str(),
             static_cast<int>(queued_segment_count_), static_cast<int>(queued));
    queued_segment_count_ = 0;
    const auto generation = run_generation_;
    // The task holds its own pointers to the models, so they stay alive while it works, even if
    // the controller lets go of them.
    submit_task(
        [cloud, local = transcription_model_, remote = cloud_transcription_model_](const TaskContext&) {
            if (cloud)
                remote->process_queue();
            else
                local->process_queue();
        },
        models::TRANSCRIPTION_POOL,
        [this, generation](const QVariant&) {
            // A stale completion does not touch processing_queue_ either, since a newer run may
            // have set it. stop_transcription and reset_transcription lower it themselves.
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
    // A later report for the same segment overwrites the earlier one, so the last one before the
    // segment is done is the one that is used.
    transcription_results_[vad_index] = segment;
}

void TranscriptionController::on_vad_transcription_done(int vad_index) {
    if (!recogniser_events_open_) return;
    const auto it = transcription_results_.find(vad_index);
    if (it == transcription_results_.end()) {
        // A segment that ends without a result adds no record, but the progress still moves on,
        // because the recogniser counts its time as handled.
        LOG.warning("No transcription result for vad_index %d", vad_index);
        update_transcription_progress();
        return;
    }
    // The entry is taken out of the map as soon as it is used, so the map holds only segments
    // still being worked on.
    const models::TranscriptionSegment result = std::move(it->second);
    transcription_results_.erase(it);
    std::optional<int> track_id;
    if (const auto& selected = state_model_->get_selected_track()) {
        if (const auto track = selected->track()) track_id = track->index;
    }
    const std::vector<double> turns = result.speaker_turns.value_or(std::vector<double>{});
    if (!result.words.empty()) {
        // One stretch of speech can hold several sentences: the words are cut into sentences and
        // each becomes a record of its own, undecided at first. Speaker turns serve as extra hints
        // and may be missing. A result without words adds nothing.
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
    // The total is 0 until something is queued, and the test avoids dividing by it. With 30 s of
    // 120 s done the progress is 25.
    if (total > 0.0) set_progress(active_transcribed_duration() / total * 100.0);
}

// The recogniser's own end of work. It announces the records and shows the run as ready, but
// leaves the replaced transcript alone: on_transcription_queue_complete, called when the queue's
// task ends, decides what becomes of it.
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
    // Drawn only now because the silence after the last word is known only once no more words can
    // come. A project without a duration gets none.
    if (duration > 0.0) document_manager_->render_trailing_pause(duration);
    // Speech was found, but the recogniser made no words of it: say so rather than show nothing
    // (and show the transcript that the run was to replace, if any).
    const std::size_t records = state_model_->get_segments().size();
    const bool no_words = records == 0;
    // Applies only to a run of one sentence, where the number of records was noted beforehand: 12
    // before and 12 after means that nothing was added. It is kept apart from no_words because the
    // transcript is not empty in that case.
    const bool nothing_in_sentence = records_before_sentence_run_ && records == *records_before_sentence_run_;
    records_before_sentence_run_.reset();
    set_progress(100);
    update_busy(false);
    // For a run of one sentence, or for a first transcript, nothing was set aside and both calls
    // do nothing.
    if (no_words)
        restore_replaced_transcript();
    else
        commit_replaced_transcript();
    // New words are an edit of the project: the first transcript, a replaced one, a sentence's new words.
    if (!no_words && !nothing_in_sentence && transcript_changed_) transcript_changed_();
    // Said after the transcript is back: loading it clears an earlier run's message.
    if (nothing_in_sentence)
        set_download_message(NOTHING_RECOGNISED_IN_SENTENCE_MESSAGE);
    else if (no_words)
        set_download_message(NO_WORDS_MESSAGE);
    // Set last, after the old transcript may have been loaded, so the run ends as ready on every
    // path through here.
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

// The shared end for both kinds of detection failure, those of the task and those the detector
// reports. The error status comes after the old transcript is put back, because loading a
// transcript sets the status to ready.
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

void TranscriptionController::forget_subtitle_error() {
    // Compared before the stored text is cleared. If another message has replaced the subtitle
    // error since, only the memory of the error goes and the line on show stays.
    const bool shown = !subtitle_error_.empty() && download_message_ == subtitle_error_;
    subtitle_error_.clear();
    if (!shown) return;
    set_download_message("");
    refresh_download_notice(false);  // what the line said before, when it still holds
}

void TranscriptionController::on_project_media_changed() {
    forget_subtitle_error();
    subtitles_->forget_translation_error();
    // The reset empties the track list, which is then filled with the new media's tracks: the list
    // the window builds its checkboxes from is said again only when it ends up different.
    const QVariantList tracks_before = state_model_->get_tracks_cache();
    holding_tracks_ = true;
    reset_transcription();
    update_tracks_cache();
    holding_tracks_ = false;
    if (state_model_->get_tracks_cache() != tracks_before) emit tracksChanged();
}

void TranscriptionController::cancel_active_tasks() {
    tasks_.cancel_all();
    cloud_->cancel_tasks();
    subtitles_->cancel_tasks();
}

// --- stop, reset, re-transcription ---------------------------------------------------------------------------

void TranscriptionController::cancel_all_work() {
    // Several signals to stop are needed, because a detection watches both its flag and its task,
    // while a recogniser has its own cancel call. Raising the generation makes results that are
    // already on their way count for nothing.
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
    // The callbacks that would lower these two flags may never come or be ignored after the
    // cancelling, so they are lowered here. Left raised, they would keep the next run from
    // starting its queue or its model.
    processing_queue_ = false;
    model_init_in_flight_ = false;
    // Announces what the stopped run added and has not announced yet.
    state_model_->set_batch_mode(false);
    // A run that was to replace a transcript leaves it as it was: the new one is not whole.
    restore_replaced_transcript();
    // What counts is what is there now: the old transcript just put back, or the sentences a first
    // run had recognised before it was stopped, which are kept. Only when there are none does the
    // controller go back to idle.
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
    // Dropped and not restored: the transcript set aside belongs to what is being reset, and
    // nothing may bring it back afterwards.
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

// Removes the transcript but leaves running tasks, the model and a download alone, unlike
// reset_transcription. It refuses during a run, whose results would otherwise fill the emptied
// state again.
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
    if (transcript_changed_) transcript_changed_();  // the words the project held are gone
}

void TranscriptionController::cleanup() {
    // The tasks are told to stop before the model they may be using is cleaned up.
    cancel_active_tasks();
    transcription_model_->cleanup();
}

void TranscriptionController::retranscribe_transcript_segment(const QVariant& segment_data) {
    // Everything the scene hands over is checked before any state changes, so a bad value leaves
    // the transcript and the messages as they were. The value may be a map, a script object or a
    // Qt object, and member reads all three.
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
    // The chunk time only has to be present; the stretch to recognise comes from the "time" pair
    // alone.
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
    // Seconds become sample positions, with the fraction cut off. At 16000 samples per second, a
    // start of 1.5 s is sample 24000.
    segment.chunk_start = static_cast<std::int64_t>(start * models::SAMPLE_RATE);
    segment.chunk_end = static_cast<std::int64_t>(end * models::SAMPLE_RATE);
    const std::vector<models::SpeechSegment> segments{segment};
    auto packages = models::package_vad_segments(segments, *audio);
    // Checked last, right before the state changes below: neither a stretch that gives no package
    // nor a run already under way may reset the recogniser.
    if (packages.empty() || is_transcribing_) return;
    // The run of one sentence shows its progress like a whole run, and says when it found nothing.
    if (use_cloud())
        cloud_transcription_model_->reset();
    else
        transcription_model_->reset();
    // Has two uses: on_transcription_queue_complete compares the count to see whether words were
    // added, and save_state takes its presence as the sign that the transcript is whole although a
    // run is under way. The records are not cleared for such a run.
    records_before_sentence_run_ = state_model_->get_segments().size();
    set_no_speech_detected(false);
    set_download_message("");
    set_progress(0);
    update_status(STATUS_TRANSCRIBING);
    update_busy(true);
    // An earlier run that was stopped or failed has closed the door to the recogniser's signals.
    // Without this line the words of the sentence would be dropped.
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

void TranscriptionController::record_milestone(const QString& milestone) {
    if (settings_model_) settings_model_->record_milestone(milestone);
}

// --- recognition settings --------------------------------------------------------------------------------------

void TranscriptionController::set_model_size(const QString& size) {
    // Kept to tell a real change from choosing the same size again. Only a real change may wipe an
    // error off the message line.
    const std::string before = transcription_model_->current_model_size();
    transcription_model_->set_model_size(size.toStdString());
    emit modelSizeChanged(qs(transcription_model_->current_model_size()));
    const bool missing = transcription_model_->needs_download();
    emit needsDownloadChanged(missing);
    refresh_download_notice(transcription_model_->current_model_size() != before);
}

void TranscriptionController::refresh_download_notice(bool new_choice) {
    // Recognises a message this method has set before: the size notice by its start, or the file's
    // problem by its remembered text. Only such a line, an empty one, or an old error after a new
    // choice is replaced.
    const bool notice_shown = download_message_.rfind(needs_download_prefix(), 0) == 0 ||
                              (!file_problem_message_.empty() && download_message_ == file_problem_message_);
    const bool error_of_another_choice = new_choice && !downloading_model_ && !is_transcribing_;
    // an error or a download in progress stays
    if (!notice_shown && !download_message_.empty() && !error_of_another_choice) return;
    // Online recognition needs no model on this computer.
    const bool missing = !use_cloud() && transcription_model_->needs_download();
    // A file that is there but no model says why it does not count.
    const std::string problem = missing ? transcription_model_->model_file_problem() : std::string();
    // Remembered because the text has the same prefix as any other error. Without it the next call
    // would take its own notice for a run's error and leave it standing after the file was put
    // right.
    file_problem_message_ = problem.empty() ? std::string() : ERROR_PREFIX + problem;
    // Three outcomes: nothing missing clears the line, a missing file gives the notice with its
    // size, and a file that is there but unusable gives the reason.
    set_download_message(!missing ? std::string()
                         : problem.empty()
                             ? std::string(needs_download_prefix()) + transcription_model_->get_model_size_text()
                             : file_problem_message_);
}

void TranscriptionController::set_gpu_mode(bool enabled) {
    transcription_model_->set_gpu_mode(enabled);
    // Sends what the model reports afterwards and not the value asked for, as the two may differ.
    emit gpuModeChanged(transcription_model_->use_gpu());
}

void TranscriptionController::set_gpu_device(int device) { transcription_model_->set_gpu_device(device); }

void TranscriptionController::set_speaker_turns_enabled(bool enabled) {
    transcription_model_->set_speaker_turns_enabled(enabled);
    emit needsDownloadChanged(transcription_model_->needs_download());
}

void TranscriptionController::set_language(const QString& lang_code) {
    transcription_model_->set_language(lang_code.toStdString());
    // Both recognisers are kept at the same language, so changing the backend does not change it.
    // The local model is the one that language() reads, and a cloud model made later copies from
    // it.
    if (cloud_transcription_model_) cloud_transcription_model_->set_language(lang_code.toStdString());
    emit languageChanged(qs(transcription_model_->current_language()));
}

// --- models folder and download ----------------------------------------------------------------------------------------

bool TranscriptionController::reveal_models_directory() {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(modelsDirectory()));
}

void TranscriptionController::delete_legacy_models_folder() {
    const auto folder = paths::get_legacy_whisper_models_dir();
    std::error_code ec;
    if (!std::filesystem::exists(folder, ec)) return;
    // Errors come back in the code and are not thrown. When the removal fails, part of the folder
    // may remain, so the signal that says it is gone is not sent.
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
    // Set before the signal and before the task, so that a second call returns at once and the
    // folder watcher leaves the message line to the download.
    downloading_model_ = true;
    download_error_seen_ = false;
    download_waits_for_init_ = false;
    emit downloadingModelChanged(true);
    // Passes true for replace_unusable, so that a model file which is there but does not count
    // does not stop the download. It uses the same worker function as the start of a run.
    submit_task([model = transcription_model_](
                    const TaskContext& context) { initialize_transcription_model(model, context, true); },
                models::TRANSCRIPTION_POOL, [this](const QVariant&) { on_download_model_complete(); },
                [this](const QVariant& error) { on_download_model_error(error.toString().toStdString()); });
}

void TranscriptionController::on_download_model_complete() {
    // reset_transcription may have ended the download already and announced it; a completion that
    // comes after that is ignored.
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
    // An error that came through on_model_error during the download has left its message on the
    // line, and it stays there.
    if (!download_error_seen_) set_download_message("");
}

// The second half of on_download_model_complete, for a download that found another initialisation
// under way. on_model_ready and on_model_error call it, so the wait ends whether that
// initialisation succeeds or fails.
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
    // The prefix is the English one that downloadMessage looks for, which is how the failure is
    // shown in the interface's language.
    set_download_message(DOWNLOAD_FAILED_PREFIX + error);
}

// --- the project file's section ---------------------------------------------------------------------------------------

Json TranscriptionController::save_state() const {
    // While a run replaces a transcript, the project still holds the one it replaces; while one
    // sentence is recognised again, the transcript is whole.
    if (is_transcribing_ && !records_before_sentence_run_)
        return replaced_transcript_ ? replaced_transcript_->value : Json::object();
    return transcript_->transcript_section();
}

void TranscriptionController::load_state(const Json& data) {
    // A value without a usable transcript changes nothing, and the messages and subtitles then
    // stay as they are too.
    if (!transcript_->load_section(data)) return;
    forget_subtitle_error();
    subtitles_->on_transcript_loaded();
    // A section that loads but holds no sentences leaves progress and status alone, since there is
    // nothing finished to show.
    if (!state_model_->get_segments().empty()) {
        set_progress(100);
        update_status(STATUS_READY);
        // A transcript is there: an earlier run's "nothing recognised" no longer holds.
        if (download_message_ == NO_WORDS_MESSAGE) set_download_message("");
    }
}

models::UndoApplier TranscriptionController::decision_undo_applier() { return transcript_->decision_undo_applier(); }

// --- replacing a transcript ------------------------------------------------------------------------------------------

void TranscriptionController::keep_replaced_transcript() {
    // Anything left from an earlier run is dropped first. Without records nothing is set aside,
    // and the run then counts as the first transcript and makes no undo step.
    replaced_transcript_.reset();
    if (state_model_->get_segments().empty()) return;
    replaced_transcript_ = ReplacedTranscript{transcript_->transcript_value(), project_model_->get_speech_segments()};
}

void TranscriptionController::restore_replaced_transcript() {
    if (!replaced_transcript_) return;
    // Taken out and cleared before loading, so that nothing called during the load sees a
    // transcript still waiting to be put back. The speech segments follow separately, because the
    // saved section does not carry them. No undo step is made: for the user nothing has changed.
    const ReplacedTranscript kept = std::move(*replaced_transcript_);
    replaced_transcript_.reset();
    load_state(kept.value);
    project_model_->set_speech_segments(kept.speech);
}

void TranscriptionController::commit_replaced_transcript() {
    if (!replaced_transcript_) return;
    // The value from before the run and the one after it form a single undo step. Clearing the
    // member also means that a later stop or error cannot put the old transcript back over the new
    // one.
    Json before = std::move(replaced_transcript_->value);
    replaced_transcript_.reset();
    models::cut_edits::transcribe_again(undo_manager_, transcript_undo_applier(), std::move(before),
                                        transcript_->transcript_value());
}

models::UndoApplier TranscriptionController::transcript_undo_applier() {
    // The undo step can outlive this controller. The guarded pointer turns null when the
    // controller is deleted, and the step then does nothing, whereas a plain pointer would dangle.
    QPointer<TranscriptionController> self(this);
    return [self](const models::UndoStatePtr& state) {
        if (!self || !state) return;
        const Json value = state->to_json();
        // The shape is checked before a run is stopped, so a malformed value costs the user
        // nothing that is under way.
        if (!value.is_object() || !value.contains(KEY_SEGMENTS) || !value.at(KEY_SEGMENTS).is_array())
            throw std::invalid_argument("saved transcript is malformed");
        // A run under way would replace what comes back: it ends first.
        if (self->is_transcribing_) self->stop_transcription();
        // Stopping a run may just have put its replaced transcript back; the value of the undo
        // step is loaded after that and so is the one that remains.
        self->load_state(value);
    };
}

void register_transcription_controller_qml_type() {
    // Registers the types once per process, however often and from whichever thread this is
    // called. They are registered as uncreatable: QML can name and use them, but trying to make
    // one there gives the reason text as an error.
    static std::once_flag once;
    std::call_once(once, [] {
        qmlRegisterUncreatableType<TranscriptController>(QML_CONTROLLERS_MODULE, 1, 0, "TranscriptController",
                                                         TRANSCRIPT_CONTROLLER_UNCREATABLE_REASON);
        qmlRegisterUncreatableType<SubtitlesController>(QML_CONTROLLERS_MODULE, 1, 0, "SubtitlesController",
                                                        SUBTITLES_CONTROLLER_UNCREATABLE_REASON);
        qmlRegisterUncreatableType<CloudTranscriptionController>(QML_CONTROLLERS_MODULE, 1, 0,
                                                                 "CloudTranscriptionController",
                                                                 CLOUD_TRANSCRIPTION_CONTROLLER_UNCREATABLE_REASON);
        qmlRegisterUncreatableType<QmlTranscriptionController>(
            QML_CONTROLLERS_MODULE, 1, 0, "QmlTranscriptionController", TRANSCRIPTION_CONTROLLER_UNCREATABLE_REASON);
        qmlRegisterUncreatableType<TranscriptionController>(QML_CONTROLLERS_MODULE, 1, 0, "TranscriptionController",
                                                            TRANSCRIPTION_CONTROLLER_UNCREATABLE_REASON);
    });
}

}  // namespace vlr::controllers
