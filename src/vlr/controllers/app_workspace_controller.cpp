#include "vlr/controllers/app_workspace_controller.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <QJSEngine>
#include <QQmlApplicationEngine>
#include <QQmlEngine>
#include <QUrl>
#include <QtQml>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <stdexcept>

#include "splicora/logging.h"
#include "splicora/media_container.h"
#include "vlr/controllers/analysis_controller.h"
#include "vlr/controllers/app_workspace_flows.h"
#include "vlr/controllers/cut_workspace_controller.h"
#include "vlr/controllers/export_controller.h"
#include "vlr/controllers/export_form_controller.h"
#include "vlr/controllers/project_io_controller.h"
#include "vlr/controllers/recovery_controller.h"
#include "vlr/controllers/settings_controller.h"
#include "vlr/controllers/transcription_controller.h"
#include "vlr/core/runtime.h"
#include "vlr/core/version.h"
#include "vlr/models/cuts/cuts_model.h"
#include "vlr/models/cuts/join_model.h"
#include "vlr/models/cuts/undo_model.h"
#include "vlr/models/cuts/video_timeline_mapper.h"
#include "vlr/models/export/export_configuration_model.h"
#include "vlr/models/export/export_execution_model.h"
#include "vlr/models/export/export_form_model.h"
#include "vlr/models/hints/hint_manager.h"
#include "vlr/models/media/audio_tracks_model.h"
#include "vlr/models/playback/audio_preview_engine.h"
#include "vlr/models/playback/playback_model.h"
#include "vlr/models/preview/frame_image_cache.h"
#include "vlr/models/preview/preview_decode_engine.h"
#include "vlr/models/preview/preview_status_model.h"
#include "vlr/models/project/project_model.h"
#include "vlr/models/project/project_sections.h"
#include "vlr/models/settings/settings_model.h"
#include "vlr/models/tasks/app_model.h"
#include "vlr/models/timeline/timeline_backend.h"
#include "vlr/models/transcription/cloud_utils.h"
#include "vlr/models/transcription/transcription_state_model.h"

namespace vlr::controllers {
namespace {

const splicora::logging::Logger log("vlr.controllers.app_workspace_controller");

constexpr char STATUS_IDLE[] = "idle";
constexpr char STATUS_LOADING[] = "loading";
constexpr char STATUS_READY[] = "ready";
constexpr char STATUS_ERROR[] = "error";
constexpr char MILESTONE_RAN_EXPORT[] = "ran_export";
constexpr char CUT_WORKSPACE_KEY[] = "cut";
constexpr char SHOW_FRAME_STRIP[] = "showFrameStrip";
constexpr double DEFAULT_ASPECT_RATIO = 16.0 / 9.0;
constexpr double ZOOMED_IN_RATIO = 0.99;

// The workspace has no account of its own: cloud requests carry no token.
class WorkspaceTokenProvider : public QObject, public models::CloudTokenProvider {
public:
    explicit WorkspaceTokenProvider(QObject* parent) : QObject(parent) {}
    std::optional<std::string> get_cloud_token() override { return std::nullopt; }
};

// The project file's "timeline" section comes from the timeline's audio tracks model.
class TimelineSectionOf : public models::TimelineSection {
public:
    explicit TimelineSectionOf(models::TimelineBackend* backend) : backend_(backend) {}
    models::AudioTracksModel* audio_tracks_model() const override { return backend_->audio_tracks_model(); }

private:
    models::TimelineBackend* backend_;
};

QString format_seconds(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    return QString::fromLatin1(buffer);
}

std::string cut_label(const char* prefix, double start, double end) {
    return (QString::fromLatin1(prefix) + format_seconds(start) + QStringLiteral("-") + format_seconds(end))
        .toStdString();
}

QVariantList cut_pairs(const std::vector<std::pair<double, double>>& cuts) {
    QVariantList list;
    list.reserve(static_cast<qsizetype>(cuts.size()));
    for (const auto& [start, end] : cuts) list.append(QVariant(QVariantList{start, end}));
    return list;
}

// The codec name of the container's video stream ("" without one).
std::string video_codec_name(const splicora::MediaContainer& container) {
    if (!container.video_stream || !container.video_stream->codecpar) return {};
    return avcodec_get_name(container.video_stream->codecpar->codec_id);
}

// The opened file that holds a global frame, with the frame's index in it; none for an empty list
// or a file without a container.
std::optional<std::pair<models::JoinEntryPtr, std::int64_t>> file_of_frame(const models::JoinModel& join_model,
                                                                           int frame_index) {
    if (join_model.file_count() == 0) return std::nullopt;
    const auto [file_index, local] = join_model.global_frame_to_local(frame_index);
    auto entry = join_model.get_file(file_index);
    if (!entry || !entry->media_container) return std::nullopt;
    return std::make_pair(std::move(entry), local);
}

}  // namespace

// --- audio decision and locations -------------------------------------------------------------------

bool audio_disabled_by_platform(const QString& qt_qpa_platform) {
    return qt_qpa_platform == QLatin1String("headless") || qt_qpa_platform == QLatin1String("minimal") ||
           qt_qpa_platform == QLatin1String("offscreen");
}

bool audio_disabled_by_flag(const QString& vlr_audio_disable) {
    const QString value = vlr_audio_disable.trimmed().toLower();
    return value == QLatin1String("1") || value == QLatin1String("true") || value == QLatin1String("yes") ||
           value == QLatin1String("on");
}

bool audio_enabled_from_environment() {
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM", QString());
    const QString flag = qEnvironmentVariable("VLR_AUDIO_DISABLE", QStringLiteral("0"));
    return !audio_disabled_by_platform(platform) && !audio_disabled_by_flag(flag);
}

bool timeline_zoomed_in(int view_width, double duration, double seconds_per_pixel) {
    if (view_width <= 0 || duration <= 0.0) return false;
    return seconds_per_pixel * view_width < duration * ZOOMED_IN_RATIO;
}

bool multilingual_selection(const QString& backend, const QString& model_size) {
    return backend == QLatin1String("local") && !model_size.endsWith(QLatin1String(".en"));
}

std::optional<QString> resolve_local_path(const QVariant& source) {
    if (source.metaType() == QMetaType::fromType<QUrl>()) {
        const QUrl url = source.toUrl();
        if (url.isLocalFile()) return url.toLocalFile();
        return std::nullopt;
    }
    if (source.metaType() != QMetaType::fromType<QString>()) return std::nullopt;
    const QString text = source.toString();
    const QUrl url(text);
    if (url.isValid() && !url.scheme().isEmpty()) {
        if (url.scheme().size() == 1) return text;  // a drive letter
        if (url.isLocalFile()) return url.toLocalFile();
        return std::nullopt;
    }
    return text;
}

// --- NAL unit names ---------------------------------------------------------------------------------

const std::map<int, const char*>& AppWorkspaceController::_H264_NAL_NAMES() {
    static const std::map<int, const char*> names = {{1, "Slice"}, {2, "DPA"}, {3, "DPB"}, {4, "DPC"}, {5, "IDR"},
                                                     {6, "SEI"},   {7, "SPS"}, {8, "PPS"}, {9, "AUD"}};
    return names;
}

const std::map<int, const char*>& AppWorkspaceController::_H265_NAL_NAMES() {
    static const std::map<int, const char*> names = {
        {0, "TRAIL_N"},   {1, "TRAIL_R"},     {2, "TSA_N"},     {3, "TSA_R"},       {4, "STSA_N"},
        {5, "STSA_R"},    {6, "RADL_N"},      {7, "RADL_R"},    {8, "RASL_N"},      {9, "RASL_R"},
        {16, "BLA_W_LP"}, {17, "BLA_W_RADL"}, {18, "BLA_N_LP"}, {19, "IDR_W_RADL"}, {20, "IDR_N_LP"},
        {21, "CRA"},      {32, "VPS"},        {33, "SPS"},      {34, "PPS"},        {35, "AUD"}};
    return names;
}

// --- construction ---------------------------------------------------------------------------------

AppWorkspaceController::AppWorkspaceController(QQmlApplicationEngine* engine, models::SettingsModel* settings_model,
                                               QObject* parent, std::optional<bool> audio_enabled)
    : QObject(parent), flows_(make_flows_state()), settings_model_(settings_model) {
    app_model_ = std::make_unique<models::AppModel>();
    project_model_ = std::make_unique<models::ProjectModel>();
    timeline_backend_ = std::make_unique<models::TimelineBackend>();
    timeline_backend_->set_settings_model(settings_model_);

    frame_image_cache_ = std::make_shared<models::FrameImageCache>();
    preview_decode_engine_ = new models::PreviewDecodeEngine(frame_image_cache_, this);
    undo_manager_ = std::make_unique<models::UndoManager>();
    token_provider_ = new WorkspaceTokenProvider(this);

    models::TaskManager* tasks = app_model_->task_manager();
    preview_decode_engine_->set_task_manager(tasks);
    preview_decode_engine_->set_hardware_decoding(settings_model_->hardware_decoding());
    // C1 to C6
    connect(settings_model_, &models::SettingsModel::hardware_decoding_changed, preview_decode_engine_,
            [this](const QString& value) { preview_decode_engine_->set_hardware_decoding(value); });
    connect(preview_decode_engine_, &models::PreviewDecodeEngine::hwaccel_status_changed, this,
            &AppWorkspaceController::hwaccel_status_changed);
    connect(preview_decode_engine_, &models::PreviewDecodeEngine::decode_warning, this,
            &AppWorkspaceController::decode_warning);
    connect(settings_model_, &models::SettingsModel::frame_strip_show_frame_types_changed, this,
            [this] { emit frameStripShowFrameTypesChanged(); });
    connect(settings_model_, &models::SettingsModel::timecode_show_frame_types_changed, this,
            [this] { emit timecodeShowFrameTypesChanged(); });
    connect(settings_model_, &models::SettingsModel::frame_strip_context_frames_changed, this,
            [this] { emit frameStripContextFramesChanged(); });

    timeline_backend_->set_task_manager(tasks);
    cut_workspace_controller_ = new CutWorkspaceController(
        project_model_.get(), timeline_backend_.get(),
        {.engine = engine, .undo_manager = undo_manager_.get(), .settings_model = settings_model_, .parent = this});

    export_execution_model_ = new models::ExportExecutionModel(this, tasks);
    export_config_model_ = std::make_unique<models::ExportConfigurationModel>();
    export_form_model_ = new models::ExportFormModel(this);
    export_form_controller_ =
        new ExportFormController(export_form_model_, export_config_model_.get(), settings_model_, this);
    export_controller_ =
        new ExportController(export_execution_model_, export_config_model_.get(), export_form_model_, this);
    // C7
    connect(export_execution_model_, &models::ExportExecutionModel::export_completed, this,
            [this] { settings_model_->record_milestone(QString::fromLatin1(MILESTONE_RAN_EXPORT)); });

    timeline_section_ = std::make_unique<TimelineSectionOf>(timeline_backend_.get());
    project_io_controller_ =
        new ProjectIOController(project_model_.get(), export_form_controller_, timeline_section_.get(),
                                undo_manager_.get(), nullptr, settings_model_, this);
    // C8 to C14
    connect(project_io_controller_, &ProjectIOController::project_path_changed, this,
            &AppWorkspaceController::projectPathChanged);
    connect(project_io_controller_, &ProjectIOController::project_save_error_changed, this,
            &AppWorkspaceController::projectSaveErrorChanged);
    connect(project_io_controller_, &ProjectIOController::project_dirty_changed, this,
            &AppWorkspaceController::projectDirtyChanged);
    connect(project_io_controller_, &ProjectIOController::project_saved, this, &AppWorkspaceController::projectSaved);
    connect(project_io_controller_, &ProjectIOController::project_save_failed, this,
            &AppWorkspaceController::projectSaveFailed);
    connect(project_io_controller_, &ProjectIOController::timeline_state_loaded, this,
            [this](const Json& state) { handle_timeline_state_loaded(state); });
    connect(project_io_controller_, &ProjectIOController::media_load_requested, this,
            [this](const QString& path, const Json& state) { handle_project_media_load_requested(path, state); });

    TranscriptionControllerOptions transcription_options;
    transcription_options.token_provider = token_provider_;
    transcription_options.settings_model = settings_model_;
    transcription_options.undo_manager = undo_manager_.get();
    transcription_controller_ = new QmlTranscriptionController(project_model_.get(), tasks, timeline_backend_.get(),
                                                               std::move(transcription_options), this);
    project_io_controller_->set_transcription_controller(transcription_controller_);

    analysis_controller_ = new AnalysisController(
        project_model_.get(), tasks, transcription_controller_->vad_model().get(), undo_manager_.get(), this);
    recovery_controller_ = new RecoveryController(tasks, this);
    settings_controller_ = new SettingsController(settings_model_, transcription_controller_, this);
    hint_manager_ = new models::HintManager(settings_model_, this);
    hint_manager_->register_hints();

    // C15, C16
    connect(timeline_backend_.get(), &models::TimelineBackend::mediaReady, this,
            [this] { handle_timeline_media_ready(); });
    connect(timeline_backend_.get(), &models::TimelineBackend::seekRequested, this,
            [this](double time) { seekToTime(time); });

    export_controller_->register_with_project(project_model_.get());
    export_form_controller_->register_with_project(project_model_.get());
    export_form_controller_->set_timeline_backend(timeline_backend_.get());

    wire_project_signals();
    wire_undo_signals();

    audio_enabled_config_ = audio_enabled.value_or(audio_enabled_from_environment());
    settings_controller_->initialize_audio_settings();
    if (audio_enabled_config_) {
        audio_engine_ = new models::AudioPreviewEngine(this);
        audio_engine_->set_enabled(true);
        audio_engine_->set_project_model(project_model_.get());
        audio_engine_->set_audio_tracks_model(timeline_backend_->audio_tracks_model());
        audio_engine_->set_master_volume(settings_controller_->get_master_volume());
        audio_engine_->set_muted(settings_controller_->get_muted());
        // C17
        connect(audio_engine_, &models::AudioPreviewEngine::decode_warning, this,
                &AppWorkspaceController::decode_warning);
    }
    // C18
    connect(settings_controller_, &SettingsController::audio_settings_changed, this,
            &AppWorkspaceController::audioSettingsChanged);

    playback_model_ = new models::PlaybackModel(project_model_.get(), preview_decode_engine_, audio_engine_, this);
    if (audio_engine_) audio_engine_->set_playback_model(playback_model_);
    // C19 to C22
    connect(playback_model_, &models::PlaybackModel::playback_state_changed, this,
            &AppWorkspaceController::playbackStateChanged);
    connect(playback_model_, &models::PlaybackModel::playback_position_changed, this,
            &AppWorkspaceController::playbackPositionChanged);
    connect(playback_model_, &models::PlaybackModel::playback_speed_changed, this,
            &AppWorkspaceController::playbackSpeedChanged);
    connect(playback_model_, &models::PlaybackModel::playback_mode_changed, this,
            [this] { emit skipCutsEnabledChanged(); });

    preview_status_model_ =
        new models::PreviewStatusModel(models::playback_status_source(playback_model_), preview_decode_engine_,
                                       frame_image_cache_.get(), audio_engine_, this);
    timeline_backend_->set_playback_model(playback_model_);
    wire_join_model();

    // C23 to C26
    connect(playback_model_, &models::PlaybackModel::loop_enabled_changed, this, [this] { emit loopEnabledChanged(); });
    connect(playback_model_, &models::PlaybackModel::loop_range_changed, this, [this] { emit loopRangeChanged(); });
    connect(timeline_backend_.get(), &models::TimelineBackend::statusChanged, this, [this] { sync_media_status(); });
    connect(timeline_backend_.get(), &models::TimelineBackend::loadingProgressChanged, this,
            &AppWorkspaceController::loadingProgressChanged);

    wire_hint_manager();
}

// The children with the controller as Qt parent go first (in reverse order of creation, as QObject
// deletes them), while the models they follow still exist; the others follow with the fields.
AppWorkspaceController::~AppWorkspaceController() {
    const auto children = this->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) delete *it;
}

// --- stopping ---------------------------------------------------------------------------------------

void AppWorkspaceController::cancelBackgroundWork() {
    export_execution_model_->cancel_export();
    models::TaskManager* tasks = task_manager();
    if (!tasks) return;
    tasks->cancel_all();
    tasks->wait_for_all();
    // The cancelled tasks report nothing: forget them, so that the status does not stay "loading"
    // and later additions are accepted.
    cancel_pending_media_load();
    cancel_pending_join_add();
    sync_media_status();
}

void AppWorkspaceController::shutdown() {
    pause();
    cancel_pending_media_load();
    cancel_pending_join_add();
    analysis_controller_->cancel_analysis();
    transcription_controller_->cancel_transcription();
    export_controller_->cancel_export();
    transcription_controller_->cleanup();
    try {
        app_model_->shutdown();
    } catch (const std::exception& error) {
        log.warning("Task manager shutdown failed: %s", error.what());
    }
}

// --- start-up hand-over ---------------------------------------------------------------------------

void AppWorkspaceController::openMedia(const QString& path) { openMedia(QVariant(path)); }
void AppWorkspaceController::loadProjectFrom(const QString& path) { loadProjectFrom(QVariant(path)); }
QObject* AppWorkspaceController::app_workspace_controller() const { return const_cast<AppWorkspaceController*>(this); }
QObject* AppWorkspaceController::transcription_controller() const { return transcription_controller_; }
QObject* AppWorkspaceController::cut_workspace_controller() const { return cut_workspace_controller_; }
models::TaskManager* AppWorkspaceController::task_manager() const { return app_model_->task_manager(); }

// --- media attachment and status -----------------------------------------------------------------

void AppWorkspaceController::wire_project_signals() {
    connect(project_model_.get(), &models::ProjectModel::cuts_changed, this,
            [this](const models::GlobalCutList& cuts) { emit cutsChanged(cut_pairs(cuts.to_doubles())); });
    connect(project_model_.get(), &models::ProjectModel::media_changed, this,
            [this](const std::shared_ptr<splicora::MediaContainer>& container) { handle_media_changed(container); });
    connect(transcription_controller_, &TranscriptionController::time_range_selected, this,
            [this](const QVariant& range) { handle_time_range_selected(range); });
}

void AppWorkspaceController::handle_media_changed(const std::shared_ptr<splicora::MediaContainer>& container_obj) {
    // An edit of the join list keeps the history of the cut edits (the cuts model re-keys it with the
    // files); replacing the media drops it.
    if (!editing_join_list_) undo_manager_->clear();
    playback_model_->set_playback_position(0.0);
    playback_model_->clear_loop();

    if (!container_obj) {
        pending_timeline_state_.reset();
        analysis_controller_->cancel_analysis();
        transcription_controller_->reset_transcription();
        // Frame queries must not answer from media that is gone.
        video_mapper_.reset();
        try {
            preview_decode_engine_->set_media_container(nullptr);
        } catch (const std::exception& error) {
            log.warning("Preview decode engine failed to release the media: %s", error.what());
        }
        try {
            frame_image_cache_->clear();
        } catch (const std::exception& error) {
            log.warning("Frame cache failed to clear: %s", error.what());
        }
        media_name_.clear();
        media_duration_ = 0.0;
        emit mediaMetadataChanged();
        set_media_status(QString::fromLatin1(STATUS_IDLE));
        media_error_.clear();
        emit mediaErrorChanged();
        pause();
        return;
    }

    analysis_controller_->cancel_analysis();
    // The transcription controller has reset itself already (it listens first); an edit of the join
    // list puts the transcript of the remaining files back afterwards.
    if (!editing_join_list_) transcription_controller_->reset_transcription();
    const auto& media_path = project_model_->media_path();
    if (media_path && !media_path->empty()) media_name_ = QString::fromStdString(models::display_name_of(*media_path));
    media_duration_ = resolve_duration();
    emit mediaMetadataChanged();
    media_error_.clear();
    emit mediaErrorChanged();
    // Attached media ends an earlier failure: the status follows the timeline again.
    if (media_status_ == QLatin1String(STATUS_ERROR)) set_media_status(derived_media_status());
    sync_media_status();
    // The mapper follows the list at once, not only at the timeline's next ready report.
    rebuild_video_mapper();
    apply_pending_timeline_state();
}

void AppWorkspaceController::handle_timeline_media_ready() {
    apply_pending_timeline_state();
    const auto container = project_model_->media_container();
    preview_decode_engine_->set_media_container(container);
    playback_model_->set_media_container(container);
    rebuild_video_mapper();
}

QString AppWorkspaceController::derived_media_status() const {
    if (timeline_backend_->_get_status() == QLatin1String(STATUS_LOADING)) return QString::fromLatin1(STATUS_LOADING);
    if (!project_model_->media_container()) return QString::fromLatin1(STATUS_IDLE);
    return QString::fromLatin1(STATUS_READY);
}

void AppWorkspaceController::rebuild_video_mapper() {
    if (auto mapper = models::VideoTimelineMapper::from_join_model(*project_model_->join_model()))
        video_mapper_ = std::make_unique<models::VideoTimelineMapper>(std::move(*mapper));
    else
        video_mapper_.reset();
}

void AppWorkspaceController::sync_media_status() {
    if (media_status_ == QLatin1String(STATUS_ERROR)) return;
    set_media_status(derived_media_status());
}

void AppWorkspaceController::set_media_status(const QString& value) {
    if (value == media_status_) return;
    media_status_ = value;
    emit mediaStatusChanged();
}

void AppWorkspaceController::apply_media_error(const QString& message) {
    media_error_ = message;
    emit mediaErrorChanged();
    media_name_.clear();
    media_duration_ = 0.0;
    emit mediaMetadataChanged();
    set_media_status(QString::fromLatin1(STATUS_ERROR));
}

double AppWorkspaceController::resolve_duration() const {
    return project_model_->join_model()->total_duration().to_double();
}

void AppWorkspaceController::handle_timeline_state_loaded(const Json& timeline_state) {
    if (timeline_state.is_object() && !timeline_state.empty())
        pending_timeline_state_ = timeline_state;
    else
        pending_timeline_state_.reset();
}

void AppWorkspaceController::apply_pending_timeline_state() {
    if (!pending_timeline_state_) return;
    models::AudioTracksModel* tracks = timeline_backend_->audio_tracks_model();
    if (!tracks || tracks->track_states().empty()) return;
    const Json state = std::move(*pending_timeline_state_);
    pending_timeline_state_.reset();
    tracks->apply_state(state);
}

void AppWorkspaceController::handle_time_range_selected(const QVariant& time_range) {
    if (time_range.metaType() != QMetaType::fromType<QVariantList>()) return;
    const QVariantList pair = time_range.toList();
    if (pair.size() != TIME_RANGE_SIZE) return;
    bool start_ok = false;
    bool end_ok = false;
    const double start = pair[0].toDouble(&start_ok);
    const double end = pair[1].toDouble(&end_ok);
    if (!start_ok || !end_ok) return;
    project_model_->set_selection(start, end);
}

std::optional<QString> AppWorkspaceController::resolve_media_path(const QVariant& source) {
    return resolve_local_path(source);
}

// --- join list ---------------------------------------------------------------------------------------

namespace {

// Where each file of the list starts on the joined timeline, and how long it is.
struct FileSpan {
    double offset;
    double duration;
};

std::vector<FileSpan> file_spans(const models::JoinModel& join_model) {
    std::vector<FileSpan> spans;
    for (const auto& entry : join_model.entries())
        spans.push_back({entry->cumulative_offset.to_double(), entry->duration.to_double()});
    return spans;
}

// The file whose span holds `time` (the last file for a time past the end).
int file_at(const std::vector<FileSpan>& spans, double time) {
    for (std::size_t i = 0; i < spans.size(); ++i)
        if (time < spans[i].offset + spans[i].duration) return static_cast<int>(i);
    return spans.empty() ? -1 : static_cast<int>(spans.size()) - 1;
}

void shift_times(Json& object, double shift) {
    for (const char* key : {models::segment_keys::START, models::segment_keys::END}) {
        auto it = object.find(key);
        if (it != object.end() && it->is_number()) *it = it->get<double>() + shift;
    }
}

// The transcript section with every segment moved along with its file (old index -> new index;
// segments of files that left the list are dropped).
Json rekey_transcript(Json section, const std::vector<FileSpan>& before, const std::vector<FileSpan>& after,
                      const std::map<int, int>& old_to_new) {
    auto segments = section.find("segments");
    if (segments == section.end() || !segments->is_array()) return section;
    Json kept = Json::array();
    for (Json segment : *segments) {
        if (!segment.is_object()) continue;
        const auto start = segment.find(models::segment_keys::START);
        if (start == segment.end() || !start->is_number()) continue;
        const int old_index = file_at(before, start->get<double>());
        const auto moved = old_to_new.find(old_index);
        if (old_index < 0 || moved == old_to_new.end() || moved->second < 0 ||
            moved->second >= static_cast<int>(after.size()))
            continue;
        const double shift = after[moved->second].offset - before[old_index].offset;
        if (shift != 0.0) {
            shift_times(segment, shift);
            auto words = segment.find(models::segment_keys::WORDS);
            if (words != segment.end() && words->is_array())
                for (Json& word : *words)
                    if (word.is_object()) shift_times(word, shift);
        }
        kept.push_back(std::move(segment));
    }
    // The segments stay in timeline order.
    std::stable_sort(kept.begin(), kept.end(), [](const Json& a, const Json& b) {
        return a.at(models::segment_keys::START).get<double>() < b.at(models::segment_keys::START).get<double>();
    });
    *segments = std::move(kept);
    return section;
}

}  // namespace

template <typename Edit>
bool AppWorkspaceController::edit_join_list(Edit&& edit) {
    models::JoinModel* join_model = project_model_->join_model();
    const Json transcript = transcription_controller_->save_state();
    const std::vector<FileSpan> before = file_spans(*join_model);
    std::map<int, int> old_to_new;
    for (int i = 0; i < static_cast<int>(before.size()); ++i) old_to_new[i] = i;
    bool media_changed = false;

    // Follows the edit's signals while it runs; ends the edit however it ends.
    class EditScope {
    public:
        explicit EditScope(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
        EditScope(const EditScope&) = delete;
        EditScope& operator=(const EditScope&) = delete;
        ~EditScope() {
            for (const auto& connection : connections) QObject::disconnect(connection);
            flag_ = was_;
        }
        std::vector<QMetaObject::Connection> connections;

    private:
        bool& flag_;
        bool was_;
    };
    bool changed = false;
    {
        EditScope scope(editing_join_list_);
        scope.connections.push_back(connect(join_model, &models::JoinModel::files_reordered, this,
                                            [&old_to_new](const std::map<int, int>& map) { old_to_new = map; }));
        scope.connections.push_back(
            connect(join_model, &models::JoinModel::file_removed, this, [&old_to_new](int index) {
                for (auto& [old_index, new_index] : old_to_new) {
                    if (old_index == index)
                        new_index = -1;
                    else if (old_index > index)
                        new_index = old_index - 1;
                }
            }));
        scope.connections.push_back(connect(project_model_.get(), &models::ProjectModel::media_changed, this,
                                            [&media_changed] { media_changed = true; }));
        changed = edit();
    }
    // The transcription controller reset itself at the media change: it gets the segments back.
    if (media_changed && transcript.is_object() && !transcript.empty() && join_model->file_count() > 0)
        transcription_controller_->load_state(
            rekey_transcript(transcript, before, file_spans(*join_model), old_to_new));
    return changed;
}

void AppWorkspaceController::append_to_join_list(const std::shared_ptr<splicora::MediaContainer>& container,
                                                 const QString& path) {
    // The first file of an empty list is new media, not an edit.
    if (project_model_->join_model()->file_count() == 0) {
        project_model_->join_model()->add_container(container, path.toStdString());
        return;
    }
    edit_join_list([&] { return project_model_->join_model()->add_container(container, path.toStdString()); });
}

void AppWorkspaceController::wire_join_model() {
    models::JoinModel* join_model = project_model_->join_model();
    if (audio_engine_) audio_engine_->set_join_model(join_model);
    preview_decode_engine_->set_join_model(join_model);
    playback_model_->set_join_model(join_model);
    timeline_backend_->set_join_model(join_model);
}

bool AppWorkspaceController::addMedia(const QVariant& source) {
    const auto path = resolve_media_path(source);
    if (!path || path->isEmpty() || !std::filesystem::exists(path->toStdString())) return false;
    if (pending_join_add_handle_) return false;
    set_media_status(QString::fromLatin1(STATUS_LOADING));
    pending_join_add_path_ = *path;
    pending_join_add_handle_ = submit_join_add(*path);
    return true;
}

bool AppWorkspaceController::removeMedia(int index) {
    if (index < 0 || index >= project_model_->join_model()->file_count()) return false;
    // The last file going empties the list: that is the removal of the media.
    if (project_model_->join_model()->file_count() == 1) return project_model_->remove_media(index);
    return edit_join_list([&] { return project_model_->remove_media(index); });
}

bool AppWorkspaceController::reorderMedia(int from_index, int to_index) {
    return edit_join_list([&] { return project_model_->reorder_media(from_index, to_index); });
}

void AppWorkspaceController::clearMedia() {
    // Clearing the list gives up an addition in flight: its file must not land in the empty list.
    cancel_pending_join_add();
    project_model_->close_media();
}

bool AppWorkspaceController::setHeroFile(int index) {
    return edit_join_list([&] { return project_model_->join_model()->set_hero_index(index); });
}

int AppWorkspaceController::joinFileCount() { return project_model_->join_model()->file_count(); }

// --- selection and cut commands -------------------------------------------------------------------

void AppWorkspaceController::clearSelection() { project_model_->clear_selection(); }
void AppWorkspaceController::markIn() { project_model_->mark_in(); }
void AppWorkspaceController::markOut() { project_model_->mark_out(); }
void AppWorkspaceController::markOutExclusive() { project_model_->mark_out_exclusive(); }

void AppWorkspaceController::selectAll() {
    project_model_->select_all();
    emit requestFitToView();
}

void AppWorkspaceController::selectToStart() { project_model_->select_to_start(); }
void AppWorkspaceController::selectToEnd() { project_model_->select_to_end(); }

void AppWorkspaceController::cutBeforePlayhead() {
    if (!project_model_->media_container()) return;
    const double playhead = project_model_->get_playback_position();
    if (playhead > 0.0) addCutRange(0.0, playhead);
}

void AppWorkspaceController::cutAfterPlayhead() {
    if (!project_model_->media_container()) return;
    const double playhead = project_model_->get_playback_position();
    const double duration = resolve_duration();
    if (playhead < duration) addCutRange(playhead, duration);
}

void AppWorkspaceController::addCutRange(double start, double end) {
    if (!project_model_->media_container()) return;
    project_model_->cuts_model()->undoable(cut_label("Add cut ", start, end), undo_manager_.get(),
                                           [&] { project_model_->cut_range(start, end); });
}

void AppWorkspaceController::removeCutRange(double start, double end) {
    if (!project_model_->media_container()) return;
    project_model_->cuts_model()->undoable(cut_label("Remove cut ", start, end), undo_manager_.get(),
                                           [&] { project_model_->uncut_range(start, end); });
}

// --- undo facade ----------------------------------------------------------------------------------

void AppWorkspaceController::wire_undo_signals() {
    connect(undo_manager_.get(), &models::UndoManager::stackChanged, this, &AppWorkspaceController::undoStackChanged);
    connect(undo_manager_.get(), &models::UndoManager::contentModified, project_io_controller_,
            [this] { project_io_controller_->mark_dirty(); });
    connect(undo_manager_.get(), &models::UndoManager::actionPerformed, this,
            [this](const QString& kind, const QString& label) { performed(kind, label); });
}

void AppWorkspaceController::performed(const QString& kind, const QString& label) {
    const QString verb =
        kind == QLatin1String(models::UNDO_KIND_UNDO) ? QStringLiteral("Undid") : QStringLiteral("Redid");
    last_undo_message_ = verb + QLatin1Char(' ') + label;
    emit undoNotification(last_undo_message_);
}

void AppWorkspaceController::undo() { undo_manager_->undo(); }
void AppWorkspaceController::redo() { undo_manager_->redo(); }
void AppWorkspaceController::jumpToHistoryIndex(int index) { undo_manager_->jump_to_index(index); }

bool AppWorkspaceController::_get_canUndo() const { return undo_manager_->can_undo(); }
bool AppWorkspaceController::_get_canRedo() const { return undo_manager_->can_redo(); }
QString AppWorkspaceController::_get_undoLabel() const { return QString::fromStdString(undo_manager_->undo_label()); }
QString AppWorkspaceController::_get_redoLabel() const { return QString::fromStdString(undo_manager_->redo_label()); }
QVariantList AppWorkspaceController::_get_undoHistory() const {
    return models::UndoManager::history_to_variant_list(undo_manager_->history_entries(models::UNDO_HISTORY_LIMIT));
}
int AppWorkspaceController::_get_undoCurrentIndex() const { return undo_manager_->current_index(); }

// --- frame queries --------------------------------------------------------------------------------

int AppWorkspaceController::frame_index_at_time(double t) const {
    if (!video_mapper_) throw std::runtime_error("frameIndexAtTime() called without loaded video frames");
    return static_cast<int>(video_mapper_->index_at_time(t));
}

double AppWorkspaceController::frame_time_for_index(int index) const {
    if (!video_mapper_) throw std::runtime_error("frameTimeForIndex() called without loaded video frames");
    return video_mapper_->time_for_index(index);
}

int AppWorkspaceController::frame_count() const {
    if (!video_mapper_) throw std::runtime_error("frameCount() called without loaded video frames");
    return static_cast<int>(video_mapper_->frame_count());
}

template <typename Query>
auto AppWorkspaceController::answer_scene(Query&& query) -> decltype(query()) {
    try {
        return query();
    } catch (const std::exception& error) {
        log.error("%s", error.what());
        // The scene's script sees the failure; a caller without an engine gets the default value.
        if (QJSEngine* engine = qjsEngine(this)) engine->throwError(QString::fromUtf8(error.what()));
        return {};
    }
}

int AppWorkspaceController::frameIndexAtTime(double t) {
    return answer_scene([&] { return frame_index_at_time(t); });
}
double AppWorkspaceController::frameTimeForIndex(int index) {
    return answer_scene([&] { return frame_time_for_index(index); });
}
int AppWorkspaceController::frameCount() {
    return answer_scene([&] { return frame_count(); });
}

std::optional<double> AppWorkspaceController::global_frame_time(int frame_index) const {
    if (!project_model_->media_container() || frame_index < 0) return std::nullopt;
    const auto file = file_of_frame(*project_model_->join_model(), frame_index);
    if (!file) return std::nullopt;
    const auto& [entry, local] = *file;
    const splicora::MediaContainer& container = *entry->media_container;
    if (!container.video_stream || local < 0 ||
        local >= static_cast<std::int64_t>(container.video_frame_times().size()))
        return std::nullopt;
    return (container.video_frame_times()[static_cast<std::size_t>(local)] - container.start_time +
            entry->cumulative_offset)
        .to_double();
}

bool AppWorkspaceController::isFrameCut(int frame_index) {
    const auto time = global_frame_time(frame_index);
    if (!time) return false;
    for (const auto& [start, end] : project_model_->cuts_model()->get_cuts())
        if (start <= *time && *time < end) return true;
    return false;
}

bool AppWorkspaceController::isFrameInSelection(int frame_index) {
    return project_model_->is_frame_index_in_selection(frame_index);
}

QString AppWorkspaceController::frameTypeAtIndex(int frame_index) {
    const auto type = frame_image_cache_->frameTypeForIndex(frame_index);
    return type ? QString::fromStdString(*type) : QString();
}

QString AppWorkspaceController::nalTypeAtIndex(int frame_index) {
    const auto file = file_of_frame(*project_model_->join_model(), frame_index);
    if (!file) return {};
    const auto& [entry, local] = *file;
    const auto nal_type = entry->media_container->nal_type_at_index(local);
    if (!nal_type) return {};
    const std::string codec = video_codec_name(*entry->media_container);
    const std::map<int, const char*>* names = codec == "h264"   ? &_H264_NAL_NAMES()
                                              : codec == "hevc" ? &_H265_NAL_NAMES()
                                                                : nullptr;
    QString text = QString::number(*nal_type);
    if (names) {
        const auto it = names->find(*nal_type);
        if (it != names->end()) text += QStringLiteral(" (%1)").arg(QString::fromLatin1(it->second));
    }
    return text;
}

int AppWorkspaceController::gopIndexAtFrame(int frame_index) {
    const auto file = file_of_frame(*project_model_->join_model(), frame_index);
    return file ? file->first->media_container->gop_index_at_frame(file->second) : 0;
}

int AppWorkspaceController::fileIndexAtFrame(int frame_index) {
    const models::JoinModel* join_model = project_model_->join_model();
    if (join_model->file_count() == 0) return 0;
    return join_model->global_frame_to_local(frame_index).first;
}

// --- hint feeding -----------------------------------------------------------------------------------

void AppWorkspaceController::wire_hint_manager() {
    models::HintManager* hints = hint_manager_;
    models::ProjectModel* project = project_model_.get();
    models::TimelineBackend* timeline = timeline_backend_.get();
    TranscriptionController* transcription = transcription_controller_;

    connect(timeline, &models::TimelineBackend::mediaReady, hints, [hints] { hints->set_timeline_ready(true); });
    connect(project, &models::ProjectModel::media_changed, hints,
            [hints](const std::shared_ptr<splicora::MediaContainer>& container) {
                hints->set_timeline_ready(container != nullptr);
            });
    connect(project, &models::ProjectModel::selection_changed, hints,
            [hints, project] { hints->set_has_selection(project->get_selection().has_value()); });
    connect(project, &models::ProjectModel::cuts_changed, hints,
            [hints](const models::GlobalCutList& cuts) { hints->set_has_cuts(!cuts.empty()); });
    connect(transcription, &TranscriptionController::transcriptSegmentsChanged, hints, [hints, transcription] {
        hints->set_has_transcript(!transcription->state_model()->get_segments().empty());
    });
    connect(this, &AppWorkspaceController::skipCutsEnabledChanged, hints,
            [this, hints] { hints->set_skip_cuts_enabled(_get_skipCutsEnabled()); });
    connect(this, &AppWorkspaceController::playbackStateChanged, hints,
            [this, hints] { hints->set_is_playing(playback_model_->is_playing()); });
    connect(playback_model_, &models::PlaybackModel::loop_enabled_changed, hints,
            [hints](bool enabled) { hints->set_loop_enabled(enabled); });
    connect(timeline, &models::TimelineBackend::viewChanged, hints, [this] { update_zoom_state(); });
    connect(project, &models::ProjectModel::media_changed, hints,
            [hints](const std::shared_ptr<splicora::MediaContainer>& container) {
                hints->set_has_video(container && container->video_stream);
            });
    const auto model_downloaded = [hints, transcription] {
        hints->set_model_downloaded(!transcription->needsDownload() && !transcription->downloadingModel());
    };
    connect(transcription, &TranscriptionController::needsDownloadChanged, hints,
            [hints, transcription] { hints->set_needs_download(transcription->needsDownload()); });
    connect(transcription, &TranscriptionController::downloadingModelChanged, hints, model_downloaded);
    connect(transcription, &TranscriptionController::needsDownloadChanged, hints, model_downloaded);
    connect(transcription, &TranscriptionController::transcriptionBackendChanged, hints,
            [this] { update_multilingual_state(); });
    connect(transcription, &TranscriptionController::modelSizeChanged, hints, [this] { update_multilingual_state(); });
    connect(settings_model_, &models::SettingsModel::workspace_view_changed, hints,
            [this](const QString& key, const QVariantMap& flags) { update_frame_strip_visibility(key, flags); });

    hints->set_frame_strip_visible(
        settings_model_->workspace_view(QString::fromLatin1(CUT_WORKSPACE_KEY)).value(SHOW_FRAME_STRIP).toBool());
}

void AppWorkspaceController::update_zoom_state() {
    hint_manager_->set_is_zoomed_in(timeline_zoomed_in(timeline_backend_->view_width(),
                                                       timeline_backend_->_get_duration(),
                                                       timeline_backend_->_get_secondsPerPixel()));
}

void AppWorkspaceController::update_multilingual_state() {
    hint_manager_->set_multilingual_selected(multilingual_selection(transcription_controller_->transcriptionBackend(),
                                                                    transcription_controller_->modelSize()));
}

void AppWorkspaceController::update_frame_strip_visibility(const QString& workspace_key, const QVariantMap& flags) {
    if (workspace_key != QLatin1String(CUT_WORKSPACE_KEY)) return;
    hint_manager_->set_frame_strip_visible(flags.value(SHOW_FRAME_STRIP).toBool());
}

// --- facade properties ----------------------------------------------------------------------------

QObject* AppWorkspaceController::_get_projectModel() const { return project_model_.get(); }
QObject* AppWorkspaceController::_get_appModel() const { return app_model_.get(); }
QObject* AppWorkspaceController::_get_timelineBackend() const { return timeline_backend_.get(); }
double AppWorkspaceController::_get_playbackPosition() const { return playback_model_->get_playback_position(); }
QObject* AppWorkspaceController::_get_frameCache() const { return frame_image_cache_.get(); }
QObject* AppWorkspaceController::_get_previewStatus() const { return preview_status_model_; }
QObject* AppWorkspaceController::_get_playbackController() const { return playback_model_; }
bool AppWorkspaceController::_get_loopEnabled() const { return playback_model_->is_loop_enabled(); }
QVariantList AppWorkspaceController::_get_loopRange() const {
    const auto range = playback_model_->get_loop_range();
    if (!range) return {};
    return {range->first, range->second};
}
bool AppWorkspaceController::_get_skipCutsEnabled() const {
    return playback_model_->get_playback_mode() == models::PlaybackMode::SKIP_CUTS;
}
QObject* AppWorkspaceController::_get_cutWorkspaceController() const { return cut_workspace_controller_; }
QObject* AppWorkspaceController::_get_exportController() const { return export_controller_; }
QObject* AppWorkspaceController::_get_exportFormController() const { return export_form_controller_; }
QObject* AppWorkspaceController::_get_projectIOController() const { return project_io_controller_; }
QObject* AppWorkspaceController::_get_settingsController() const { return settings_controller_; }
QObject* AppWorkspaceController::_get_settingsModel() const { return settings_model_; }
QObject* AppWorkspaceController::_get_transcriptionController() const { return transcription_controller_; }
QObject* AppWorkspaceController::_get_analysisController() const { return analysis_controller_; }
QObject* AppWorkspaceController::_get_recoveryController() const { return recovery_controller_; }
QObject* AppWorkspaceController::_get_hintManager() const { return hint_manager_; }
double AppWorkspaceController::_get_masterVolume() const { return settings_controller_->get_master_volume(); }
bool AppWorkspaceController::_get_muted() const { return settings_controller_->get_muted(); }
QObject* AppWorkspaceController::_get_exportFormModel() const { return export_form_model_; }
QObject* AppWorkspaceController::_get_exportExecutionModel() const { return export_execution_model_; }
QObject* AppWorkspaceController::_get_exportConfigurationModel() const { return export_config_model_.get(); }
QObject* AppWorkspaceController::_get_taskManager() const { return app_model_->task_manager(); }
bool AppWorkspaceController::_get_isDevMode() const { return !PACKAGED; }
QString AppWorkspaceController::_get_appVersion() const { return QString::fromLatin1(APP_VERSION); }
bool AppWorkspaceController::_get_playing() const { return playback_model_->is_playing(); }
double AppWorkspaceController::_get_playbackSpeed() const { return playback_model_->playback_speed(); }
double AppWorkspaceController::_get_loadingProgress() const { return timeline_backend_->_get_loadingProgress(); }

bool AppWorkspaceController::_get_hasVideo() const {
    const auto container = project_model_->media_container();
    return container && container->video_stream;
}

double AppWorkspaceController::_get_videoAspectRatio() const {
    const auto container = project_model_->media_container();
    if (!container || !container->video_stream || !container->video_stream->codecpar) return DEFAULT_ASPECT_RATIO;
    const int width = container->video_stream->codecpar->width;
    const int height = container->video_stream->codecpar->height;
    if (height <= 0) return DEFAULT_ASPECT_RATIO;
    return static_cast<double>(width) / static_cast<double>(height);
}

bool AppWorkspaceController::_get_hwaccelActive() const { return preview_decode_engine_->get_hwaccel_status().first; }
QString AppWorkspaceController::_get_hwaccelDevice() const {
    return QString::fromStdString(preview_decode_engine_->get_hwaccel_status().second);
}
bool AppWorkspaceController::_get_frameStripShowFrameTypes() const {
    return settings_model_->frame_strip_show_frame_types();
}
bool AppWorkspaceController::_get_timecodeShowFrameTypes() const {
    return settings_model_->timecode_show_frame_types();
}
int AppWorkspaceController::_get_frameStripContextFrames() const {
    return settings_model_->frame_strip_context_frames();
}
QString AppWorkspaceController::_get_projectPath() const { return project_io_controller_->project_path(); }
QString AppWorkspaceController::_get_projectSaveError() const { return project_io_controller_->project_save_error(); }
bool AppWorkspaceController::_get_projectDirty() const { return project_io_controller_->project_dirty(); }
QString AppWorkspaceController::_get_projectFileExtension() const {
    return project_io_controller_->project_file_extension();
}
QObject* AppWorkspaceController::_get_joinModel() const { return project_model_->join_model(); }
bool AppWorkspaceController::_get_hasCuts() const { return !project_model_->cuts_model()->get_cuts().empty(); }

QVariantList AppWorkspaceController::_get_cuts() const {
    QVariantList list;
    for (const auto& [start, end] : project_model_->cuts_model()->get_cuts())
        list.append(QVariantMap{{QStringLiteral("start"), start}, {QStringLiteral("end"), end}});
    return list;
}

QString AppWorkspaceController::suggestedProjectFileName() {
    return project_io_controller_->suggested_project_file_name();
}

void AppWorkspaceController::setMasterVolume(double volume) {
    settings_controller_->set_master_volume(volume);
    if (audio_engine_) audio_engine_->set_master_volume(settings_controller_->get_master_volume());
}

void AppWorkspaceController::setMuted(bool muted) {
    settings_controller_->set_muted(muted);
    if (audio_engine_) audio_engine_->set_muted(settings_controller_->get_muted());
}

void AppWorkspaceController::toggleMuted() { setMuted(!settings_controller_->get_muted()); }

// --- QML ------------------------------------------------------------------------------------------

void register_app_workspace_controller_qml_type() {
    static std::once_flag once;
    std::call_once(once, [] {
        qmlRegisterUncreatableType<QmlAppWorkspaceController>(
            WORKSPACE_QML_IMPORT_NAME, WORKSPACE_QML_IMPORT_MAJOR_VERSION, 0, "AppWorkspaceController",
            "AppWorkspaceController is created by the application");
    });
}

}  // namespace vlr::controllers
