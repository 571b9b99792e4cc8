#include "vlr/controllers/media_session_controller.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QVariantList>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <map>
#include <system_error>
#include <utility>
#include <vector>

#include "splicora/splicora.h"
#include "vlr/controllers/analysis_controller.h"
#include "vlr/controllers/export_controller.h"
#include "vlr/controllers/export_form_controller.h"
#include "vlr/controllers/frame_queries.h"
#include "vlr/controllers/media_files_watch.h"
#include "vlr/controllers/project_io_controller.h"
#include "vlr/controllers/recovery_controller.h"
#include "vlr/controllers/transcription_controller.h"
#include "vlr/controllers/transport_controller.h"
#include "vlr/core/shown_text.h"
#include "vlr/core/workers.h"
#include "vlr/media/media_probe.h"
#include "vlr/media/mp4_recovery/mp4_recovery.h"
#include "vlr/models/cuts/join_model.h"
#include "vlr/models/cuts/undo_manager.h"
#include "vlr/models/cuts/video_timeline_mapper.h"
#include "vlr/models/export/join_files.h"
#include "vlr/models/hints/hint_manager.h"
#include "vlr/models/media/analyzed_audio_track.h"
#include "vlr/models/media/audio_tracks_model.h"
#include "vlr/models/media/media_model.h"
#include "vlr/models/playback/audio_preview_engine.h"
#include "vlr/models/playback/playback_model.h"
#include "vlr/models/preview/first_picture.h"
#include "vlr/models/preview/frame_image_cache.h"
#include "vlr/models/preview/hw_accel.h"
#include "vlr/models/preview/preview_decode_engine.h"
#include "vlr/models/project/project_model.h"
#include "vlr/models/project/project_values.h"
#include "vlr/models/timeline/timeline_backend.h"
#include "vlr/models/transcription/transcription_state_model.h"

namespace vlr::controllers {

namespace {

const splicora::logging::Logger log("vlr.controllers.media_session_controller");

namespace keys = models::project_keys;

constexpr char MEDIA_PATH_ARG[] = "media_path";
constexpr char MEDIA_PATHS_ARG[] = "media_paths";
constexpr char FIRST_PATH_ARG[] = "first_path";
constexpr char STATUS_IDLE[] = "idle";
constexpr char STATUS_LOADING[] = "loading";
constexpr char STATUS_READY[] = "ready";
constexpr char STATUS_ERROR[] = "error";
constexpr double DEFAULT_ASPECT_RATIO = 16.0 / 9.0;
// The first picture's index in the frame cache.
constexpr std::int64_t FIRST_FRAME = 0;
// A time range from the transcript: (start, end).
constexpr int TIME_RANGE_SIZE = 2;

// One opened file as a task hands it back: the container and the path text it was opened from.
struct OpenedMedia {
    std::shared_ptr<splicora::MediaContainer> container;
    QString path;
};

OpenedMedia pair_from(const QVariant& value) {
    const QVariantList pair = value.toList();
    // A join-list addition's result carries a third element, why the file cannot join, and a fourth,
    // what an export of the join has to do differently.
    if (pair.size() < 2 || pair.size() > 4) return {};
    const QVariant& container = pair[0];
    if (container.metaType() != QMetaType::fromType<std::shared_ptr<splicora::MediaContainer>>()) return {};
    return {container.value<std::shared_ptr<splicora::MediaContainer>>(), pair[1].toString()};
}

// The files of a task's result: create_media_container's pair, or a list of such pairs; none for
// anything else.
std::vector<OpenedMedia> opened_media_from(const QVariant& result) {
    if (OpenedMedia one = pair_from(result); one.container) return {std::move(one)};
    std::vector<OpenedMedia> all;
    for (const QVariant& item : result.toList()) {
        if (OpenedMedia one = pair_from(item); one.container) all.push_back(std::move(one));
    }
    return all;
}

// Closes the container of each (a result nobody takes any more).
void close_opened(const std::vector<OpenedMedia>& opened) {
    for (const OpenedMedia& media : opened) {
        try {
            media.container->close();
        } catch (const std::exception& e) {
            log.warning("Closing %s failed: %s", media.path.toStdString().c_str(), e.what());
        }
    }
}

bool path_exists(const QString& path) {
    std::error_code ec;
    return !path.isEmpty() && std::filesystem::exists(std::filesystem::path(path.toStdString()), ec);
}

// One of the controller's own texts in the interface's language.
QString translated(const char* source) { return QCoreApplication::translate(MEDIA_TRANSLATION_CONTEXT, source); }

// The error text of a failed open, "Failed to open media" when it is empty. A file that is empty,
// or that the demuxer finds no format in, is named as such instead of with the demuxer's own text.
QString error_text_or_default(const QVariant& error, const QString& path = {}) {
    const QString text = error.toString();
    if (!path.isEmpty()) {
        const QFileInfo file(path);
        const QString name = file.fileName();
        if (file.isFile() && file.size() == 0) return translated(MEDIA_FILE_EMPTY).arg(name);
        if (text.contains(QLatin1String(NOT_MEDIA_DEMUXER_TEXT))) return translated(MEDIA_FILE_NOT_MEDIA).arg(name);
        if (text.contains(QLatin1String(SUBTITLE_FILE_REFUSAL))) return translated(MEDIA_FILE_SUBTITLES).arg(name);
    }
    return text.isEmpty() ? translated(FAILED_TO_OPEN_MEDIA) : text;
}

// A join refusal in the interface's language: the pattern translated, its places filled in one
// pass (a file name holding "%2" stays as it is).
QString join_refusal_text(const char* pattern, const QStringList& args) {
    const QString text = QCoreApplication::translate(JOIN_TRANSLATION_CONTEXT, pattern);
    switch (args.size()) {
        case 0: return text;
        case 1: return text.arg(args[0]);
        case 2: return text.arg(args[0], args[1]);
        case 3: return text.arg(args[0], args[1], args[2]);
        default: return text.arg(args[0], args[1], args[2], args[3]);
    }
}

// Why the file cannot be one of the files of a join whatever the others are: a still picture, or
// nothing that runs for a time; empty when it can.
QString why_no_file_of_a_join(const splicora::MediaContainer& container) {
    const QString name = QFileInfo(QString::fromStdString(container.path)).fileName();
    if (container.video_stream && container.audio_tracks.empty()) {
        // Single pictures are read by the image demuxers ("image2", "png_pipe", ...), and a still
        // picture in another container is a video of one frame.
        const std::string demuxer =
            container.av_container && container.av_container->iformat ? container.av_container->iformat->name : "";
        const bool image_demuxer =
            demuxer == "image2" || (demuxer.size() > 5 && demuxer.compare(demuxer.size() - 5, 5, "_pipe") == 0);
        if (image_demuxer || container.video_frame_times_pts.size() <= 1)
            return join_refusal_text(JOIN_STILL_IMAGE, {name});
    }
    if ((!container.video_stream && container.audio_tracks.empty()) || container.duration <= splicora::Fraction(0))
        return join_refusal_text(JOIN_NO_DURATION, {name});
    return {};
}

// Extensions of the files the repair can mend (compared in lower case).
bool has_mp4_family_extension(const QString& path) {
    const QString lower = path.toLower();
    for (const char* ext : {".mp4", ".mov", ".m4v", ".m4a"}) {
        if (lower.endsWith(QLatin1String(ext))) return true;
    }
    return false;
}

// The files a project opens: every saved file of a joined project in order, else its media file.
QStringList project_files(const QString& media_path, const Json& deferred_state) {
    if (deferred_state.is_object()) {
        if (const auto it = deferred_state.find(keys::JOIN_FILES); it != deferred_state.end()) {
            if (const auto paths = models::join_paths_from_json(*it)) {
                QStringList files;
                for (const std::string& path : *paths) files << QString::fromStdString(path);
                return files;
            }
        }
    }
    return {media_path};
}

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

MediaSessionController::MediaSessionController(Parts parts, QObject* parent) : QObject(parent), parts_(parts) {
    models::ProjectModel* project = parts_.project_model;
    models::TimelineBackend* timeline = parts_.timeline_backend;
    connect(parts_.project_io, &ProjectIOController::timeline_state_loaded, this,
            [this](const Json& state) { handle_timeline_state_loaded(state); });
    connect(parts_.project_io, &ProjectIOController::media_load_requested, this,
            [this](const QString& path, const Json& state) { handle_project_media_load_requested(path, state); });
    connect(project, &models::ProjectModel::media_changed, this,
            [this](const std::shared_ptr<splicora::MediaContainer>& container) { attach(container); });
    connect(parts_.transcript, &TranscriptController::time_range_selected, this,
            [this](const QVariant& range) { handle_time_range_selected(range); });
    connect(timeline, &models::TimelineBackend::mediaReady, this, [this] { handle_timeline_media_ready(); });
    // The frame indexes of every media change are made here, off the GUI thread, and handed in.
    parts_.playback_model->set_frame_index_handed_in(true);
    parts_.preview_decode_engine->set_records_handed_in(true);
    connect(timeline, &models::TimelineBackend::statusChanged, this, [this] { sync_media_status(); });
    files_watch_ = new MediaFilesWatch({project, parts_.preview_decode_engine, parts_.transport}, this);
    retired_ = new models::BackgroundRelease(*parts_.task_manager, this);
    connect(files_watch_, &MediaFilesWatch::changed_changed, this, &MediaSessionController::changedMediaChanged);
    connect(files_watch_, &MediaFilesWatch::file_missing, this,
            [this](const QString& path, const QString& message) { on_media_file_missing(path, message); });
    connect(files_watch_, &MediaFilesWatch::file_changed, this, &MediaSessionController::media_file_changed);
}

MediaSessionController::~MediaSessionController() = default;

// What the media open until now holds (the files' indexes, their analysis audio) is let go on a
// worker once nothing else holds it: a long recording's takes tens of milliseconds to free. Only
// those parts, which hold no QObject: the records around them (the tracks' states the scene shows)
// stay the GUI thread's.
void MediaSessionController::retire_open_media() {
    const models::JoinModel* join = parts_.project_model->join_model();
    for (int i = 0; i < join->file_count(); ++i) retire_file(join->get_file(i));
    for (const auto& track : parts_.project_model->analyzed_tracks()) {
        const models::AnalysisAudio audio = track->analysis_audio();
        retired_->keep(audio.audio_16k);
        retired_->keep(audio.max_tree);
    }
}

void MediaSessionController::retire_file(const std::shared_ptr<const models::JoinFileEntry>& entry) {
    if (!entry) return;
    retired_->keep(entry->media_container);
    retired_->keep(entry->audio_16k);
    retired_->keep(entry->max_tree);
}

// --- the media change ----------------------------------------------------------------------------

void MediaSessionController::attach(const std::shared_ptr<splicora::MediaContainer>& container) {
    // New media ends what was said of the files before; an edit of the join list keeps it while the
    // changed file stays listed.
    files_watch_->on_media_changed(editing_join_list_);
    parts_.transcription->on_project_media_changed();
    parts_.analysis->on_project_media_changed();
    // The form is reset once, by its controller; the export controller then says what it selected.
    parts_.export_form->on_media_changed(container);
    parts_.export_controller->on_project_media_changed(container);

    // An edit of the join list keeps the history of the cut edits (the cuts model re-keys it with the
    // files); replacing the media drops it.
    if (!editing_join_list_) parts_.undo_manager->clear();
    parts_.playback_model->set_playback_position(0.0);
    parts_.playback_model->clear_loop();

    if (!container) {
        ++frame_index_generation_;
        if (frame_index_handle_) frame_index_handle_->cancel();
        frame_index_handle_.reset();
        picture_for_preview_.reset();
        pending_timeline_state_.reset();
        parts_.analysis->cancel_analysis();
        parts_.transcription->reset_transcription();
        parts_.frames->clear();
        parts_.playback_model->set_media_container(nullptr);
        try {
            parts_.preview_decode_engine->set_media_container(nullptr);
        } catch (const std::exception& error) {
            log.warning("Preview decode engine failed to release the media: %s", error.what());
        }
        try {
            parts_.frame_cache->clear();
        } catch (const std::exception& error) {
            log.warning("Frame cache failed to clear: %s", error.what());
        }
        media_name_.clear();
        media_duration_ = 0.0;
        emit mediaMetadataChanged();
        set_media_status(QString::fromLatin1(STATUS_IDLE));
        media_error_.clear();
        emit mediaErrorChanged();
        parts_.transport->pause();
    } else {
        parts_.analysis->cancel_analysis();
        // The transcription controller has reset itself above, as on every media change, and listed
        // the new media's tracks; an edit of the join list puts the transcript of the remaining
        // files back afterwards.
        const auto& media_path = parts_.project_model->media_path();
        if (media_path && !media_path->empty())
            media_name_ = QString::fromStdString(models::display_name_of(*media_path));
        media_duration_ = parts_.project_model->join_model()->total_duration().to_double();
        emit mediaMetadataChanged();
        media_error_.clear();
        emit mediaErrorChanged();
        // The first picture of this media goes to the preview with the frame indexes.
        if (first_picture_ && container->path == first_picture_->path) picture_for_preview_ = first_picture_;
        start_frame_index(container);
        // Attached media ends an earlier failure: the status follows the timeline again.
        if (media_status_ == QLatin1String(STATUS_ERROR)) set_media_status(derived_media_status());
        sync_media_status();
        apply_pending_timeline_state();
    }
    if (!container || (first_picture_ && container->path == first_picture_->path)) first_picture_.reset();
    set_first_picture_shown(false);
    parts_.hint_manager->set_timeline_ready(container != nullptr);
    parts_.hint_manager->set_has_video(container && container->video_stream);

    if (parts_.audio_engine) parts_.audio_engine->on_media_changed(container);
}

void MediaSessionController::handle_timeline_media_ready() { apply_pending_timeline_state(); }

namespace {

// The frame indexes of one listing of the join list, made on a worker thread.
struct FrameIndexes {
    std::shared_ptr<splicora::MediaContainer> container;
    models::JoinedFrames playback;
    std::optional<models::VideoTimelineMapper> mapper;
    std::map<int, models::SessionParamsPtr> records;
};
using FrameIndexesPtr = std::shared_ptr<FrameIndexes>;

}  // namespace

void MediaSessionController::start_frame_index(const std::shared_ptr<splicora::MediaContainer>& container) {
    if (frame_index_handle_) frame_index_handle_->cancel();
    models::Task task([container, entries = parts_.project_model->join_model()->entries()] {
        auto made = std::make_shared<FrameIndexes>();
        made->container = container;
        if (container->video_stream) made->playback = models::PlaybackModel::frame_index_of(entries, *container);
        made->mapper = models::VideoTimelineMapper::from_entries(entries);
        made->records = models::PreviewDecodeEngine::session_params_of(entries);
        return QVariant::fromValue(made);
    });
    frame_index_handle_ =
        submit(std::move(task), {}, models::TaskPriority::HIGH, &MediaSessionController::frame_index_generation_,
               &MediaSessionController::on_frame_index, &MediaSessionController::on_frame_index_error);
}

void MediaSessionController::on_frame_index(const QVariant& result) {
    frame_index_handle_.reset();
    const auto made = result.value<FrameIndexesPtr>();
    if (made && made->container == parts_.project_model->media_container()) {
        models::PreviewDecodeEngine* preview = parts_.preview_decode_engine;
        preview->set_media(made->container, std::move(made->records));
        hand_over_first_picture(picture_for_preview_);
        if (!preview->records().empty()) preview->update_playback(0, false);
        parts_.playback_model->set_media_container(made->container, std::move(made->playback));
        parts_.frames->set_mapper(std::move(made->mapper));
    }
    picture_for_preview_.reset();
    sync_media_status();
}

void MediaSessionController::on_frame_index_error(const QVariant& error) {
    frame_index_handle_.reset();
    picture_for_preview_.reset();
    log.warning("The frame index could not be made: %s", error.toString().toStdString().c_str());
    parts_.frames->clear();
    sync_media_status();
}

void MediaSessionController::handle_timeline_state_loaded(const Json& timeline_state) {
    if (timeline_state.is_object() && !timeline_state.empty())
        pending_timeline_state_ = timeline_state;
    else
        pending_timeline_state_.reset();
}

void MediaSessionController::apply_pending_timeline_state() {
    if (!pending_timeline_state_) return;
    models::AudioTracksModel* tracks = parts_.timeline_backend->audio_tracks_model();
    if (!tracks || tracks->track_states().empty()) return;
    const Json state = std::move(*pending_timeline_state_);
    pending_timeline_state_.reset();
    tracks->apply_state(state);
}

void MediaSessionController::handle_time_range_selected(const QVariant& time_range) {
    if (time_range.metaType() != QMetaType::fromType<QVariantList>()) return;
    const QVariantList pair = time_range.toList();
    if (pair.size() != TIME_RANGE_SIZE) return;
    bool start_ok = false;
    bool end_ok = false;
    const double start = pair[0].toDouble(&start_ok);
    const double end = pair[1].toDouble(&end_ok);
    if (!start_ok || !end_ok) return;
    parts_.project_model->set_selection(start, end);
}

// --- media status ----------------------------------------------------------------------------------

bool MediaSessionController::has_video() const {
    const auto container = parts_.project_model->media_container();
    return container && container->video_stream;
}

double MediaSessionController::video_aspect_ratio() const {
    const auto container = parts_.project_model->media_container();
    if (!container || !container->video_stream || !container->video_stream->codecpar) return DEFAULT_ASPECT_RATIO;
    const int width = container->video_stream->codecpar->width;
    const int height = container->video_stream->codecpar->height;
    if (height <= 0) return DEFAULT_ASPECT_RATIO;
    return static_cast<double>(width) / static_cast<double>(height);
}

QString MediaSessionController::derived_media_status() const {
    if (parts_.timeline_backend->_get_status() == QLatin1String(STATUS_LOADING) || frame_index_handle_)
        return QString::fromLatin1(STATUS_LOADING);
    if (!parts_.project_model->media_container()) return QString::fromLatin1(STATUS_IDLE);
    return QString::fromLatin1(STATUS_READY);
}

void MediaSessionController::sync_media_status() {
    if (media_status_ == QLatin1String(STATUS_ERROR)) return;
    set_media_status(derived_media_status());
}

void MediaSessionController::set_media_status(const QString& value) {
    if (value == media_status_) return;
    media_status_ = value;
    emit mediaStatusChanged();
}

void MediaSessionController::apply_media_error(const QString& message) {
    media_error_ = message;
    emit mediaErrorChanged();
    if (parts_.project_model->media_container()) {
        // The media that was open stays as it was, name, duration, edit and status.
        set_media_status(derived_media_status());
        return;
    }
    media_name_.clear();
    media_duration_ = 0.0;
    emit mediaMetadataChanged();
    set_media_status(QString::fromLatin1(STATUS_ERROR));
}

// The name and duration of the media just attached, and the status it gives.
void MediaSessionController::show_media(const QString& path) {
    media_name_ = QString::fromStdString(models::display_name_of(path.toStdString()));
    media_duration_ = parts_.project_model->join_model()->total_duration().to_double();
    emit mediaMetadataChanged();
    sync_media_status();
}

// --- background opens ------------------------------------------------------------------------------

std::shared_ptr<models::TaskHandle> MediaSessionController::submit(models::Task task, QVariantMap named_args,
                                                                   models::TaskPriority priority,
                                                                   std::uint64_t MediaSessionController::*counter,
                                                                   Handler on_result, Handler on_error) {
    const std::uint64_t generation = ++(this->*counter);
    QPointer<MediaSessionController> self(this);
    const auto current = [self, counter, generation] { return self && self.data()->*counter == generation; };
    models::SubmitOptions options;
    options.pool_name = QString::fromLatin1(models::DEFAULT_POOL);
    options.priority = priority;
    options.task_named_args = std::move(named_args);
    options.result_callback = [self, current, on_result](const QVariant& result) {
        if (!current()) {
            // An open that was given up: nobody takes its files.
            close_opened(opened_media_from(result));
            return;
        }
        (self.data()->*on_result)(result);
    };
    options.error_callback = [self, current, on_error](const QVariant& error) {
        if (current()) (self.data()->*on_error)(error);
    };
    return parts_.task_manager->submit(std::move(task), std::move(options));
}

std::shared_ptr<models::TaskHandle> MediaSessionController::submit_open(const QString& path,
                                                                        models::TaskPriority priority,
                                                                        std::uint64_t MediaSessionController::*counter,
                                                                        Handler on_result, Handler on_error) {
    models::Task task(
        [helpers = models::MediaModel::index_helpers(*parts_.task_manager, index_part_bytes_),
         hold = index_hold_](const TaskContext& context) {
            if (hold.valid()) hold.wait();
            return create_media_container(context.named_args.value(QString::fromLatin1(MEDIA_PATH_ARG)).toString(),
                                          helpers);
        },
        models::TaskSignature{QStringList{QString::fromLatin1(MEDIA_PATH_ARG)}});
    return submit(std::move(task), QVariantMap{{QString::fromLatin1(MEDIA_PATH_ARG), path}}, priority, counter,
                  on_result, on_error);
}

QVariant MediaSessionController::create_media_container(const QString& media_path,
                                                        const splicora::IndexHelpers& helpers) {
    // Its demuxer would read all of it into memory before it found no video or audio in it.
    if (!media::text_subtitle_format(media_path.toStdString()).empty()) throw std::runtime_error(SUBTITLE_FILE_REFUSAL);
    auto container = std::make_shared<splicora::MediaContainer>(media_path.toStdString(), helpers);
    return QVariant(QVariantList{QVariant::fromValue(std::move(container)), media_path});
}

void MediaSessionController::cancel_pending_media_load() {
    if (pending_media_load_handle_) {
        pending_media_load_handle_->cancel();
        pending_media_load_handle_.reset();
    }
    pending_media_path_.reset();
    deferred_project_state_.reset();
    if (recovery_check_handle_) {
        recovery_check_handle_->cancel();
        recovery_check_handle_.reset();
    }
    ++media_load_generation_;
    drop_first_picture();
}

void MediaSessionController::start_first_picture(const QString& path) {
    drop_first_picture();
    // A preview decoding on a device would not give the software decoder's pixels.
    if (parts_.preview_decode_engine->hardware_decoding() != models::HWACCEL_OFF) return;
    // Made at the size the preview shows it, as the decode sessions make their pictures.
    const std::pair<int, int> bound = parts_.frame_cache->picture_bound();
    models::Task task(
        [bound](const TaskContext& context) {
            const std::string path =
                context.named_args.value(QString::fromLatin1(MEDIA_PATH_ARG)).toString().toStdString();
            // The first picture of a subtitle file would read all of it: its open fails without one.
            // (The probe reads a megabyte of the file: not on the window's thread.)
            if (!media::text_subtitle_format(path).empty()) return QVariant();
            auto picture = models::decode_first_picture(path, context.is_cancelled, bound);
            if (!picture) return QVariant();
            return QVariant::fromValue(std::shared_ptr<const models::FirstPicture>(
                std::make_shared<models::FirstPicture>(std::move(*picture))));
        },
        models::TaskSignature{QStringList{QString::fromLatin1(MEDIA_PATH_ARG), QString::fromLatin1(IS_CANCELLED_ARG)}});
    first_picture_handle_ =
        submit(std::move(task), QVariantMap{{QString::fromLatin1(MEDIA_PATH_ARG), path}}, models::TaskPriority::HIGH,
               &MediaSessionController::first_picture_generation_, &MediaSessionController::on_first_picture,
               &MediaSessionController::on_first_picture);
}

void MediaSessionController::on_first_picture(const QVariant& result) {
    first_picture_handle_.reset();
    // (An error or no picture: the preview waits for the index as before.)
    if (result.metaType() != QMetaType::fromType<std::shared_ptr<const models::FirstPicture>>()) return;
    auto picture = result.value<std::shared_ptr<const models::FirstPicture>>();
    if (!picture || !pending_media_path_ || pending_media_path_->toStdString() != picture->path) return;
    first_picture_ = std::move(picture);
    // Media still attached stays shown until the new file replaces it.
    if (parts_.project_model->media_container()) return;
    models::FrameImageCache* cache = parts_.frame_cache;
    if (cache->store_frame(cache->generation(), FIRST_FRAME, first_picture_->image, first_picture_->frame_type, true))
        set_first_picture_shown(true);
}

void MediaSessionController::drop_first_picture() {
    ++first_picture_generation_;
    if (first_picture_handle_) {
        first_picture_handle_->cancel();
        first_picture_handle_.reset();
    }
    first_picture_.reset();
    // Without media the cache holds nothing but the picture.
    if (first_picture_shown_ && !parts_.project_model->media_container()) parts_.frame_cache->clear();
    set_first_picture_shown(false);
}

void MediaSessionController::hand_over_first_picture(const std::shared_ptr<const models::FirstPicture>& picture) {
    if (!picture) return;
    const auto& records = parts_.preview_decode_engine->records();
    const auto record = records.find(0);
    if (record == records.end() || !record->second || !models::is_frame_zero(*picture, *record->second)) return;
    models::FrameImageCache* cache = parts_.frame_cache;
    if (!cache->imageForIndex(FIRST_FRAME))
        cache->store_frame(cache->generation(), FIRST_FRAME, picture->image, picture->frame_type, true);
}

void MediaSessionController::set_first_picture_shown(bool shown) {
    if (shown == first_picture_shown_) return;
    first_picture_shown_ = shown;
    emit firstPictureChanged();
}

void MediaSessionController::cancel_pending_join_add() {
    if (pending_join_add_handle_) pending_join_add_handle_->cancel();
    pending_join_add_handle_.reset();
    pending_join_add_path_.reset();
    ++join_add_generation_;
}

void MediaSessionController::cancel_pending_loads() {
    cancel_pending_media_load();
    cancel_pending_join_add();
}

void MediaSessionController::forget_cancelled_loads() {
    // The cancelled tasks report nothing: forget them, so that the status does not stay "loading"
    // and later additions are accepted.
    cancel_pending_loads();
    // The attached media still needs its frame indexes: they are made again.
    if (frame_index_handle_) {
        frame_index_handle_.reset();
        if (const auto container = parts_.project_model->media_container()) start_frame_index(container);
    }
    sync_media_status();
}

// Every open starts alike: paused, the earlier opens given up, "loading" with no error text.
void MediaSessionController::start_loading() {
    parts_.transport->pause();
    cancel_pending_loads();
    set_media_status(QString::fromLatin1(STATUS_LOADING));
    media_error_.clear();
    emit mediaErrorChanged();
}

// --- one file ----------------------------------------------------------------------------------------

bool MediaSessionController::openMedia(const QVariant& source) {
    const std::optional<QString> path = resolve_local_path(source);
    if (!path || !path_exists(*path)) {
        apply_media_error(translated(UNABLE_TO_LOCATE_MEDIA));
        return false;
    }
    // A project whose media was still opening is given up with it.
    if (deferred_project_state_) parts_.project_io->media_load_failed();
    start_loading();
    pending_timeline_state_.reset();
    pending_media_path_ = *path;
    start_first_picture(*path);
    pending_media_load_handle_ = submit_open(
        *path, models::TaskPriority::HIGH, &MediaSessionController::media_load_generation_,
        &MediaSessionController::on_media_container_created, &MediaSessionController::on_media_container_error);
    return true;
}

void MediaSessionController::closeMedia() {
    parts_.transport->pause();
    cancel_pending_join_add();
    retire_open_media();
    parts_.project_model->close_media();
    // Without its media the project is closed too: a later save must not empty its file.
    parts_.project_io->clear_project_path();
}

void MediaSessionController::on_media_container_created(const QVariant& result) {
    pending_media_load_handle_.reset();
    const std::vector<OpenedMedia> opened = opened_media_from(result);
    if (opened.size() != 1 || !pending_media_path_ || opened.front().path != *pending_media_path_) {
        close_opened(opened);
        return;
    }
    const OpenedMedia& media = opened.front();
    pending_media_path_.reset();
    retire_open_media();
    parts_.project_model->attach_media_container(media.container, media.path.toStdString());
    // Once attached (or refused) the first picture has done its part.
    drop_first_picture();
    // Media opened on its own is no project's: a later save must not overwrite the project that
    // was open before with it.
    parts_.project_io->clear_project_path();
    show_media(media.path);
}

void MediaSessionController::on_media_container_error(const QVariant& error) {
    pending_media_load_handle_.reset();
    drop_first_picture();
    const QString failed = pending_media_path_.value_or(QString());
    pending_media_path_.reset();
    const QString text = error_text_or_default(error, failed);
    if (failed.isEmpty() || !has_mp4_family_extension(failed)) {
        apply_media_error(text);
        return;
    }
    // Whether the index is missing is read from the file: off the GUI thread. The status stays
    // "loading" until the answer is in.
    const std::uint64_t generation = media_load_generation_;
    QPointer<MediaSessionController> self(this);
    const auto current = [self, generation] { return self && self->media_load_generation_ == generation; };
    // Only a recording (a file-type box and media data) without its index is offered for repair,
    // not any file that happens to carry an MP4 name.
    models::Task task([failed] {
        const std::filesystem::path path(failed.toStdString());
        return media::is_mp4_missing_moov(path) && media::has_mp4_file_type_and_media_data(path);
    });
    models::SubmitOptions options;
    options.pool_name = QString::fromLatin1(models::DEFAULT_POOL);
    options.priority = models::TaskPriority::HIGH;
    options.result_callback = [self, current, failed, text](const QVariant& missing_moov) {
        if (current()) self->on_recovery_check(failed, text, missing_moov.toBool());
    };
    options.error_callback = [self, current, failed, text](const QVariant&) {
        if (current()) self->on_recovery_check(failed, text, false);
    };
    recovery_check_handle_ = parts_.task_manager->submit(std::move(task), std::move(options));
}

void MediaSessionController::on_recovery_check(const QString& failed, const QString& text, bool missing_moov) {
    recovery_check_handle_.reset();
    if (!missing_moov) {
        apply_media_error(text);
        return;
    }
    // "idle" without media; media still attached keeps its status.
    set_media_status(derived_media_status());
    parts_.recovery->set_corrupt_path(failed);
    emit corrupt_mp4_detected(failed);
}

// --- a project's files -------------------------------------------------------------------------------

void MediaSessionController::handle_project_media_load_requested(const QString& project_media_path,
                                                                 const Json& project_deferred_state) {
    // The files found elsewhere for this project's missing ones take their places.
    const QString project = parts_.project_io->pending_project_path();
    if (relink_project_ != project) relinked_paths_.clear();
    const auto relinked = [this](const QString& path) {
        const auto it = relinked_paths_.find(path);
        return it == relinked_paths_.end() ? path : it->second;
    };
    const QString media_path = relinked(project_media_path);
    Json deferred_state = project_deferred_state;
    if (deferred_state.is_object()) {
        if (const auto it = deferred_state.find(keys::JOIN_FILES); it != deferred_state.end() && it->is_array()) {
            for (Json& path : *it)
                if (path.is_string()) path = relinked(QString::fromStdString(path.get<std::string>())).toStdString();
        }
    }
    const QStringList files = project_files(media_path, deferred_state);
    for (const QString& file : files) {
        if (!path_exists(file)) {
            // Nothing of the project is loaded: the media shown before stays, and so does its
            // project path. The file may be looked for elsewhere.
            relink_project_ = project;
            QString named = file;
            for (const auto& [original, found] : relinked_paths_)
                if (found == file) named = original;
            if (!project.isEmpty()) emit project_media_missing(named, QString());
            apply_media_error(translated(MEDIA_NOT_FOUND).arg(file));
            pending_timeline_state_.reset();
            parts_.project_io->media_load_failed();
            return;
        }
    }
    start_loading();
    deferred_project_state_ = std::move(deferred_state);
    pending_media_path_ = files.front();
    start_first_picture(files.front());
    models::Task task(
        [helpers = models::MediaModel::index_helpers(*parts_.task_manager, index_part_bytes_),
         hold = index_hold_](const TaskContext& context) {
            if (hold.valid()) hold.wait();
            // Every file in order; a file that does not open ends the load with its message, and
            // the files opened before it are closed again.
            QVariantList opened;
            const QStringList paths = context.named_args.value(QString::fromLatin1(MEDIA_PATHS_ARG)).toStringList();
            try {
                for (const QString& path : paths) {
                    if (context.cancelled()) break;
                    opened.push_back(create_media_container(path, helpers));
                }
            } catch (...) {
                close_opened(opened_media_from(QVariant(opened)));
                throw;
            }
            return QVariant(opened);
        },
        models::TaskSignature{
            QStringList{QString::fromLatin1(MEDIA_PATHS_ARG), QString::fromLatin1(IS_CANCELLED_ARG)}});
    pending_media_load_handle_ =
        submit(std::move(task), QVariantMap{{QString::fromLatin1(MEDIA_PATHS_ARG), files}}, models::TaskPriority::HIGH,
               &MediaSessionController::media_load_generation_, &MediaSessionController::on_project_media_created,
               &MediaSessionController::on_project_media_error);
}

void MediaSessionController::on_project_media_created(const QVariant& result) {
    pending_media_load_handle_.reset();
    const std::vector<OpenedMedia> opened = opened_media_from(result);
    const QStringList files =
        project_files(pending_media_path_.value_or(QString()), deferred_project_state_.value_or(Json()));
    bool complete = pending_media_path_ && static_cast<qsizetype>(opened.size()) == files.size();
    for (std::size_t i = 0; complete && i < opened.size(); ++i) complete = opened[i].path == files[i];
    if (!complete) {
        close_opened(opened);
        drop_first_picture();
        return;
    }
    // A file found elsewhere must be the recording the project describes.
    const Json* records = nullptr;
    if (deferred_project_state_ && deferred_project_state_->is_object()) {
        const auto it = deferred_project_state_->find(keys::MEDIA_FILES);
        if (it != deferred_project_state_->end() && it->is_array()) records = &*it;
    }
    bool relinked = false;
    for (std::size_t i = 0; i < opened.size(); ++i) {
        const auto original = std::find_if(relinked_paths_.begin(), relinked_paths_.end(),
                                           [&](const auto& entry) { return entry.second == opened[i].path; });
        if (original == relinked_paths_.end()) continue;
        relinked = true;
        const Json record = records && i < records->size() ? (*records)[i] : Json();
        const auto mismatch = models::media_signature_mismatch(record, *opened[i].container);
        if (!mismatch) continue;
        const QString named = original->first;
        const QString reason = QString::fromStdString(*mismatch);
        relinked_paths_.erase(original);
        close_opened(opened);
        drop_first_picture();
        pending_media_path_.reset();
        deferred_project_state_.reset();
        pending_timeline_state_.reset();
        emit project_media_missing(named, reason);
        apply_media_error(translated(MEDIA_NOT_THE_PROJECTS).arg(opened[i].path, reason));
        parts_.project_io->media_load_failed();
        return;
    }
    pending_media_path_.reset();
    // Replacing the media drops a held per-track state before the new tracks exist; the project's
    // own is kept for them.
    std::optional<Json> timeline_state = pending_timeline_state_;
    // Every file joins in one change: the listeners of the media set up once for the whole list.
    std::vector<models::JoinModel::OpenedContainer> containers;
    for (const OpenedMedia& media : opened) containers.push_back({media.container, media.path.toStdString()});
    retire_open_media();
    parts_.project_model->attach_media_containers(std::move(containers));
    drop_first_picture();
    if (timeline_state && !pending_timeline_state_) {
        pending_timeline_state_ = std::move(timeline_state);
        apply_pending_timeline_state();
    }
    parts_.project_io->apply_deferred_state(
        std::exchange(deferred_project_state_, std::nullopt).value_or(Json::object()));
    show_media(opened.front().path);
    parts_.project_io->media_load_succeeded();
    // The restore's own changes are no unsaved changes; a file found elsewhere is one.
    parts_.project_io->clear_dirty();
    relink_project_.reset();
    relinked_paths_.clear();
    if (relinked) parts_.project_io->mark_dirty();
}

bool MediaSessionController::relinkProjectMedia(const QString& missing_path, const QVariant& replacement) {
    const auto path = resolve_local_path(replacement);
    if (!relink_project_ || relink_project_->isEmpty() || !path || path->isEmpty() || missing_path.isEmpty())
        return false;
    relinked_paths_[missing_path] = QFileInfo(*path).absoluteFilePath();
    return parts_.project_io->load_from(QVariant(*relink_project_));
}

void MediaSessionController::on_project_media_error(const QVariant& error) {
    // The file that failed is the one the error names (or an empty one).
    QString failed;
    for (const QString& file :
         project_files(pending_media_path_.value_or(QString()), deferred_project_state_.value_or(Json()))) {
        const QFileInfo info(file);
        if (failed.isEmpty() && (error.toString().contains(file) || (info.isFile() && info.size() == 0))) failed = file;
    }
    pending_media_load_handle_.reset();
    pending_media_path_.reset();
    deferred_project_state_.reset();
    drop_first_picture();
    // The project's per-track state must not land on the media that stays.
    pending_timeline_state_.reset();
    apply_media_error(error_text_or_default(error, failed));
    parts_.project_io->media_load_failed();
}

// --- the join list -----------------------------------------------------------------------------------

template <typename Edit>
bool MediaSessionController::edit_join_list(Edit&& edit) {
    models::JoinModel* join_model = parts_.project_model->join_model();
    const Json transcript = parts_.transcription->save_state();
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
        scope.connections.push_back(connect(parts_.project_model, &models::ProjectModel::media_changed, this,
                                            [&media_changed] { media_changed = true; }));
        changed = edit();
    }
    // The join list is part of the project: any change of it is an unsaved change.
    if (changed) parts_.project_io->mark_dirty();
    // The transcription controller reset itself at the media change: it gets the segments back.
    if (media_changed && transcript.is_object() && !transcript.empty() && join_model->file_count() > 0)
        parts_.transcription->load_state(rekey_transcript(transcript, before, file_spans(*join_model), old_to_new));
    return changed;
}

void MediaSessionController::append_to_join_list(const std::shared_ptr<splicora::MediaContainer>& container,
                                                 const QString& path) {
    models::JoinModel* join_model = parts_.project_model->join_model();
    // The first file of an empty list is new media, not an edit.
    if (join_model->file_count() == 0) {
        if (join_model->add_container(container, path.toStdString())) parts_.project_io->mark_dirty();
        return;
    }
    // The new file comes after the others, whose times stay as they were: the playhead and the
    // selection stay where the user left them.
    models::ProjectModel* project = parts_.project_model;
    const double position = project->get_playback_position();
    const auto selection = project->get_selection();
    if (!edit_join_list([&] { return join_model->add_container(container, path.toStdString()); })) return;
    // A seek, so that the timeline, the preview and the project follow (the media change put
    // the playhead at the start).
    parts_.playback_model->seek_to_time(position);
    if (selection) project->set_selection(selection->first, selection->second);
}

bool MediaSessionController::addMedia(const QVariant& source) {
    const auto path = resolve_local_path(source);
    if (!path || !path_exists(*path)) return false;
    if (pending_join_add_handle_) return false;
    set_media_status(QString::fromLatin1(STATUS_LOADING));
    pending_join_add_path_ = *path;
    // The file is checked against the first file of the list as a joined export copies its audio
    // tracks: a file that cannot continue their streams is refused now, not at the export.
    QString first_path;
    if (const auto entries = parts_.project_model->join_model()->entries(); !entries.empty() && entries.front())
        first_path = QString::fromStdString(entries.front()->path);
    models::Task task(
        [helpers =
             models::MediaModel::index_helpers(*parts_.task_manager, index_part_bytes_)](const TaskContext& context) {
            const QString added = context.named_args.value(QString::fromLatin1(MEDIA_PATH_ARG)).toString();
            const QString first = context.named_args.value(QString::fromLatin1(FIRST_PATH_ARG)).toString();
            QVariantList result = create_media_container(added, helpers).toList();
            QString why;
            if (!first.isEmpty()) {
                const auto container = result[0].value<std::shared_ptr<splicora::MediaContainer>>();
                why = why_no_file_of_a_join(*container);
                splicora::AudioExportInfo audio;
                for (std::size_t i = 0; i < container->audio_tracks.size(); ++i)
                    audio.output_tracks.emplace_back(splicora::AudioExportSettings{"passthru"});
                QString notice;
                try {
                    if (why.isEmpty())
                        if (const models::JoinRefusal refusal =
                                models::join_incompatibility(first.toStdString(), added.toStdString(), false, &audio))
                            why = shown_failure(refusal);
                    // The export's own check of a join that copies the video: a file it refuses is
                    // taken all the same (a re-encode joins it), and that is said now.
                    if (why.isEmpty())
                        if (const models::JoinRefusal refusal =
                                models::join_incompatibility(first.toStdString(), added.toStdString(), true, &audio))
                            notice = translated(JOIN_NEEDS_RE_ENCODE).arg(shown_failure(refusal));
                } catch (const std::exception& e) {
                    why = join_refusal_text(JOIN_NOT_COMPARED, {QString::fromStdString(e.what())});
                }
                result.push_back(why);
                result.push_back(notice);
                return QVariant(result);
            }
            result.push_back(why);
            return QVariant(result);
        },
        models::TaskSignature{QStringList{QString::fromLatin1(MEDIA_PATH_ARG), QString::fromLatin1(FIRST_PATH_ARG)}});
    pending_join_add_handle_ = submit(
        std::move(task),
        QVariantMap{{QString::fromLatin1(MEDIA_PATH_ARG), *path}, {QString::fromLatin1(FIRST_PATH_ARG), first_path}},
        models::TaskPriority::NORMAL, &MediaSessionController::join_add_generation_,
        &MediaSessionController::on_join_container_created, &MediaSessionController::on_join_container_error);
    return true;
}

void MediaSessionController::on_join_container_created(const QVariant& result) {
    const std::vector<OpenedMedia> opened = opened_media_from(result);
    if (opened.size() != 1 || !pending_join_add_path_ || opened.front().path != *pending_join_add_path_) {
        // An addition that was given up (other media or a project opened, the list cleared).
        close_opened(opened);
        return;
    }
    pending_join_add_path_.reset();
    pending_join_add_handle_.reset();
    const QVariantList parts = result.toList();
    const QString why = parts.size() >= 3 ? parts[2].toString() : QString();
    const QString notice = parts.size() >= 4 ? parts[3].toString() : QString();
    if (!why.isEmpty()) {
        close_opened(opened);
        sync_media_status();
        emit join_add_failed(why);
        return;
    }
    append_to_join_list(opened.front().container, opened.front().path);
    sync_media_status();
    if (!notice.isEmpty()) emit join_add_notice(notice);
}

void MediaSessionController::on_join_container_error(const QVariant& error) {
    if (!pending_join_add_path_) return;
    const QString failed = *pending_join_add_path_;
    log.warning("Adding %s failed: %s", failed.toStdString().c_str(), error.toString().toStdString().c_str());
    pending_join_add_path_.reset();
    pending_join_add_handle_.reset();
    sync_media_status();
    emit join_add_failed(error_text_or_default(error, failed));
}

// --- files that disappear or change ------------------------------------------------------------------

QString MediaSessionController::changed_media_path() const { return files_watch_->changed_path(); }

QString MediaSessionController::changed_media_message() const { return files_watch_->changed_message(); }

void MediaSessionController::on_media_file_missing(const QString& path, const QString& message) {
    media_error_ = message;
    emit mediaErrorChanged();
    emit media_file_missing(path, message);
}

bool MediaSessionController::checkSourcesChanged() { return files_watch_->check_sources_changed(); }

bool MediaSessionController::removeMedia(int index) {
    models::ProjectModel* project = parts_.project_model;
    if (index < 0 || index >= project->join_model()->file_count()) return false;
    // The last file going empties the list: that is the removal of the media.
    if (project->join_model()->file_count() == 1) {
        retire_open_media();
        return project->remove_media(index);
    }
    retire_file(project->join_model()->get_file(index));
    return edit_join_list([&] { return project->remove_media(index); });
}

bool MediaSessionController::reorderMedia(int from_index, int to_index) {
    return edit_join_list([&] { return parts_.project_model->reorder_media(from_index, to_index); });
}

void MediaSessionController::clearMedia() {
    // Clearing the list gives up an addition in flight: its file must not land in the empty list.
    cancel_pending_join_add();
    retire_open_media();
    parts_.project_model->close_media();
}

bool MediaSessionController::setHeroFile(int index) {
    return edit_join_list([&] { return parts_.project_model->join_model()->set_hero_index(index); });
}

int MediaSessionController::joinFileCount() { return parts_.project_model->join_model()->file_count(); }

}  // namespace vlr::controllers
