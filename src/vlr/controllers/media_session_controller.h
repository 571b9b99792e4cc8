// The media of the editing workspace: opening files in the background (one file, a project's files
// in order, a join-list addition), the repair offer for an MP4-family file without its index, the
// join-list edits, the media status the scene shows, and the one sequence with which the workspace
// follows a change of the media (attach).
//
//     MediaSessionController media(parts, workspace);
//     media.openMedia(QVariant(QStringLiteral("/clips/talk.mp4")));  // "loading", then "ready"
//     media.addMedia(QVariant(QStringLiteral("/clips/more.mp4")));   // appended as a join-list edit
//
// Media status: "idle", "loading", "ready" or "error". "loading" and "error" are set directly;
// otherwise the status follows the timeline backend, and once "error" it changes only by a direct
// set (a new load, a join-list addition, the removal of the media or a successful attach).
//
// An open that fails while media is attached leaves that media as it was: shown, with its edit and
// its status; only the error text tells of the failure. A join-list addition that fails, or whose
// file cannot continue the first file's streams in a joined export, reports why through
// join_add_failed. A file of the join list that disappears while open is reported through
// media_file_missing (the files are watched by a MediaFilesWatch this controller owns).
//
// The join list: editing it (adding, removing, reordering files, choosing the hero file) keeps the
// cuts, the undo history and the transcript of the files still present; only replacing the media
// (opening other media or a project, clearing the list) resets them.
//
// The first picture: opening a file (or a project, its first file) also decodes the file's first
// picture beside its index (decode_first_picture, on "default"). Without media attached it is put
// in the frame cache as frame 0 and shown (firstPictureShown) until the file is attached; with
// media attached that media stays shown until then. At the attach the picture stays frame 0 in
// the cache when the index confirms it is the decode sessions' frame 0. A new open, a failed or
// cancelled one, and hardware decoding (whose pictures the software decoder would not match)
// show none.
//
// GUI thread only. attach() is the workspace's one reaction to ProjectModel::media_changed among
// its controllers: it calls each child's reaction itself, in its written order. Only the timeline
// backend, a model that follows its project by itself, reacts on its own, and always before
// attach(): it is connected when the cut workspace is built, before this controller exists.
#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <optional>

#include "vlr/controllers/media_file_texts.h"
#include "vlr/core/json_io.h"
#include "vlr/models/tasks/background_release.h"
#include "vlr/models/tasks/task_manager.h"

namespace splicora {
class MediaContainer;
struct IndexHelpers;
}  // namespace splicora

namespace vlr::models {
class AudioPreviewEngine;
class FrameImageCache;
struct FirstPicture;
class HintManager;
struct JoinFileEntry;
class PlaybackModel;
class PreviewDecodeEngine;
class ProjectModel;
class TimelineBackend;
class UndoManager;
}  // namespace vlr::models

namespace vlr::controllers {

class AnalysisController;
class ExportController;
class ExportFormController;
class FrameQueries;
class MediaFilesWatch;
class ProjectIOController;
class RecoveryController;
class TranscriptController;
class TranscriptionController;
class TransportController;

inline constexpr char UNABLE_TO_LOCATE_MEDIA[] =
    QT_TRANSLATE_NOOP("MediaSessionController", "Unable to locate media file");
inline constexpr char FAILED_TO_OPEN_MEDIA[] = QT_TRANSLATE_NOOP("MediaSessionController", "Failed to open media");
// A file of a project that is not there (%1: its path).
inline constexpr char MEDIA_NOT_FOUND[] = QT_TRANSLATE_NOOP("MediaSessionController", "Media file not found: %1");
// A file found elsewhere for a project's missing one that is another recording (%1: its path, %2:
// how it differs).
inline constexpr char MEDIA_NOT_THE_PROJECTS[] =
    QT_TRANSLATE_NOOP("MediaSessionController", "%1 is not the project's media file: %2.");
// A failed open of a file with nothing in it, or with no format the demuxer knows (%1: its name).
inline constexpr char MEDIA_FILE_EMPTY[] =
    QT_TRANSLATE_NOOP("MediaSessionController", "%1 is empty: it holds no video or audio.");
inline constexpr char MEDIA_FILE_NOT_MEDIA[] =
    QT_TRANSLATE_NOOP("MediaSessionController", "%1 is not a video or audio file, or it is damaged.");
// A text subtitle file opened as media (%1: its name), refused before it is read.
inline constexpr char MEDIA_FILE_SUBTITLES[] = QT_TRANSLATE_NOOP(
    "MediaSessionController", "%1 is a subtitle file, not a video or audio file: it cannot be opened as media.");
// What the open of such a file fails with, before the text above takes its place.
inline constexpr char SUBTITLE_FILE_REFUSAL[] = "A text subtitle file is no media";
// The demuxer's text for a file it finds no format in.
inline constexpr char NOT_MEDIA_DEMUXER_TEXT[] = "Invalid data found when processing input";
// The translation context of the join refusals.
inline constexpr char JOIN_TRANSLATION_CONTEXT[] = "JoinFiles";
// Why a file cannot be added to the join list, translated in the context of the join refusals
// (JOIN_TRANSLATION_CONTEXT): a file that no join can take (%1: its name), and a file whose
// streams could not be compared (%1: why).
inline constexpr char JOIN_STILL_IMAGE[] = QT_TRANSLATE_NOOP(
    "JoinFiles", "Cannot join %1: it is a still image, and only video and audio recordings can be joined");
inline constexpr char JOIN_NO_DURATION[] =
    QT_TRANSLATE_NOOP("JoinFiles", "Cannot join %1: it holds no video or audio that runs for a time");
inline constexpr char JOIN_NOT_COMPARED[] = QT_TRANSLATE_NOOP("JoinFiles", "Cannot join %1");
// A file that joined although its video cannot be copied on from the first file's (%1: why the
// copy cannot join it, as the export would say).
inline constexpr char JOIN_NEEDS_RE_ENCODE[] = QT_TRANSLATE_NOOP(
    "MediaSessionController", "%1. The file was added: choose \u201cRe-encode\u201d in the export to join them.");

// A location from the scene as a file path: a local-file QUrl or a text (a file URL, a path, or a
// Windows path with a drive letter); none for other URLs and other values. The path is neither made
// absolute nor checked for existence.
std::optional<QString> resolve_local_path(const QVariant& source);

class MediaSessionController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString mediaStatus READ _get_mediaStatus NOTIFY mediaStatusChanged)
    Q_PROPERTY(QString mediaError READ _get_mediaError NOTIFY mediaErrorChanged)
    Q_PROPERTY(QString mediaDisplayName READ _get_mediaDisplayName NOTIFY mediaMetadataChanged)
    Q_PROPERTY(double mediaDuration READ _get_mediaDuration NOTIFY mediaMetadataChanged)
    Q_PROPERTY(bool hasVideo READ has_video NOTIFY mediaMetadataChanged)
    Q_PROPERTY(double videoAspectRatio READ video_aspect_ratio NOTIFY mediaMetadataChanged)
    // Whether the preview shows the first picture of a file still being opened (as frame 0).
    Q_PROPERTY(bool firstPictureShown READ first_picture_shown NOTIFY firstPictureChanged)
    // A file of the open media that another file took the place of (its path, and what the preview
    // says of it instead of a picture); empty while every file is the one opened.
    Q_PROPERTY(QString changedMediaPath READ changed_media_path NOTIFY changedMediaChanged)
    Q_PROPERTY(QString changedMediaMessage READ changed_media_message NOTIFY changedMediaChanged)

public:
    // Every object is the workspace's and outlives this controller.
    struct Parts {
        models::ProjectModel* project_model;
        models::TimelineBackend* timeline_backend;
        models::TaskManager* task_manager;
        models::UndoManager* undo_manager;
        models::PlaybackModel* playback_model;
        models::PreviewDecodeEngine* preview_decode_engine;
        models::FrameImageCache* frame_cache;
        models::HintManager* hint_manager;
        TransportController* transport;
        AnalysisController* analysis;
        TranscriptionController* transcription;
        // Its time ranges chosen in the transcript become the selection.
        TranscriptController* transcript;
        ProjectIOController* project_io;
        RecoveryController* recovery;
        FrameQueries* frames;
        ExportController* export_controller;
        ExportFormController* export_form;
        // Null without sound output.
        models::AudioPreviewEngine* audio_engine;
    };
    // Connects attach() to the project's media changes, the timeline's ready and status reports, the
    // project open's requests and the transcript's range selection.
    explicit MediaSessionController(Parts parts, QObject* parent = nullptr);
    ~MediaSessionController() override;

    QString _get_mediaStatus() const { return media_status_; }
    QString _get_mediaError() const { return media_error_; }
    QString _get_mediaDisplayName() const { return media_name_; }
    double _get_mediaDuration() const { return media_duration_; }
    // Whether the attached media has a video stream, and its picture's width over height (16:9
    // without video or without a height).
    bool has_video() const;
    double video_aspect_ratio() const;
    bool first_picture_shown() const { return first_picture_shown_; }
    QString changed_media_path() const;
    QString changed_media_message() const;

    // The workspace's reactions to the project's new first container (none: the media is gone), in
    // this order (the timeline backend has already reacted by itself):
    //  1. the children's own resets: the transcription controller (reset, track list), the
    //     analysis controller (track list), the export controller (form reset, cuts), then the
    //     export form controller (form reset with the stored preferences, cuts, joined duration),
    //     which so has the last word on the form;
    //  2. the undo history (kept by a join-list edit), the playhead and the loop; then with no media
    //     the held per-track state, analysis, transcript, frame queries, preview, frame cache, name
    //     and duration, status "idle", error text and a pause; with media analysis, transcript
    //     (kept by a join-list edit), name and duration, error text, the frame indexes started on a
    //     worker thread (the playback's, the frame queries' and the preview's, handed in together
    //     when made; the status stays "loading" until then), status and a held per-track state;
    //  3. the hints (timeline ready, video);
    //  4. the audio preview engine (sound output torn down and set up for the new media).
    void attach(const std::shared_ptr<splicora::MediaContainer>& container);

    // Appends a container to the end of the join list as an edit of the list (cuts, undo history and
    // transcript kept). The join-list addition's result lands here.
    void append_to_join_list(const std::shared_ptr<splicora::MediaContainer>& container, const QString& path);
    // Gives up the open (and a project open) in flight, and the join-list addition in flight.
    void cancel_pending_loads();
    // After the task manager cancelled everything: forgets the cancelled opens and resyncs.
    void forget_cancelled_loads();

    // Task body: opens and indexes the file (a long one in parts side by side with `helpers`, where
    // they run parts); the result is QVariant of a QVariantList [std::shared_ptr<MediaContainer>
    // as QVariant, path text].
    static QVariant create_media_container(const QString& media_path, const splicora::IndexHelpers& helpers);

    // Says why a file given to open (the start-up file) could not be opened, as a failed open of
    // media says it: the media error, and the error status when no media is open.
    void show_open_failure(const QString& message) { apply_media_error(message); }

    // Tests: the opens started from now on read their index only once `release` is ready (an
    // invalid future: at once).
    void set_index_hold(std::shared_future<void> release) { index_hold_ = std::move(release); }
    // Tests: the opens started from now on (of a file, a project's files, a file added to the join
    // list) read a long file's index in parts of at least `bytes`.
    void set_index_part_bytes(std::int64_t bytes) { index_part_bytes_ = bytes; }

public slots:
    bool openMedia(const QVariant& source);
    void closeMedia();
    bool addMedia(const QVariant& source);
    bool removeMedia(int index);
    bool reorderMedia(int from_index, int to_index);
    void clearMedia();
    bool setHeroFile(int index);
    int joinFileCount();
    // Whether a file of the join list is no longer the one that was opened (replaced, rewritten);
    // each such file is told once, with media_file_changed, and the first stays in changedMediaPath
    // until the media changes. Asked when the file changes on disk, when reading it fails, and when
    // the preview's decoder finds it replaced.
    bool checkSourcesChanged();
    // Opens the project whose media file was not found again, with `replacement` in the place of
    // the missing file: once the project's record of that file (its duration and streams) matches,
    // the project opens with the new path and counts as changed. True when the open started again.
    bool relinkProjectMedia(const QString& missing_path, const QVariant& replacement);

signals:
    void mediaStatusChanged();
    void mediaMetadataChanged();
    void mediaErrorChanged();
    void firstPictureChanged();
    void changedMediaChanged();
    void corrupt_mp4_detected(const QString& path);
    void join_add_failed(const QString& message);
    // A file joined the list, but an export that copies the video cannot take it.
    void join_add_notice(const QString& message);
    void media_file_missing(const QString& path, const QString& message);
    void media_file_changed(const QString& path, const QString& message);
    // A project's media file (`path`, as the project names it) is not where the project says, or
    // the file given in its place is another recording (`reason` says how; empty: not found).
    void project_media_missing(const QString& path, const QString& reason);

private:
    using Handler = void (MediaSessionController::*)(const QVariant&);
    // Submits `task` on "default"; bumps the counter, and a result or error that arrives once the
    // counter has moved on is dropped (the files of a dropped result are closed).
    std::shared_ptr<models::TaskHandle> submit(models::Task task, QVariantMap named_args, models::TaskPriority priority,
                                               std::uint64_t MediaSessionController::*counter, Handler on_result,
                                               Handler on_error);
    // The same for create_media_container of one path.
    std::shared_ptr<models::TaskHandle> submit_open(const QString& path, models::TaskPriority priority,
                                                    std::uint64_t MediaSessionController::*counter, Handler on_result,
                                                    Handler on_error);
    void cancel_pending_media_load();
    // Starts decoding the first picture of the file being opened; gives up the one before.
    void start_first_picture(const QString& path);
    void on_first_picture(const QVariant& result);
    // Gives up the first picture in flight, and takes the shown one away.
    void drop_first_picture();
    // After the preview took up newly attached media: the first picture as its frame 0, when it is.
    void hand_over_first_picture(const std::shared_ptr<const models::FirstPicture>& picture);
    // The frame indexes of the join list as it is now (the playback's, the frame queries' mapper and
    // the preview's records), made on a worker thread; until they are in, the status is "loading".
    void start_frame_index(const std::shared_ptr<splicora::MediaContainer>& container);
    void on_frame_index(const QVariant& result);
    void on_frame_index_error(const QVariant& error);
    void set_first_picture_shown(bool shown);
    void cancel_pending_join_add();
    void on_media_container_created(const QVariant& result);
    void on_media_container_error(const QVariant& error);
    void on_join_container_created(const QVariant& result);
    void on_join_container_error(const QVariant& error);
    // A file of the join list is no longer there.
    void on_media_file_missing(const QString& path, const QString& message);
    void on_recovery_check(const QString& failed, const QString& text, bool missing_moov);
    void handle_project_media_load_requested(const QString& media_path, const Json& deferred_state);
    void on_project_media_created(const QVariant& result);
    void on_project_media_error(const QVariant& error);
    void handle_timeline_media_ready();
    void handle_timeline_state_loaded(const Json& timeline_state);
    void apply_pending_timeline_state();
    void handle_time_range_selected(const QVariant& time_range);
    void start_loading();
    void sync_media_status();
    void set_media_status(const QString& value);
    // The status the timeline, the frame indexes in the making and the attached media give:
    // "loading", "idle" or "ready".
    QString derived_media_status() const;
    void apply_media_error(const QString& message);
    void show_media(const QString& path);
    void retire_open_media();
    void retire_file(const std::shared_ptr<const models::JoinFileEntry>& entry);
    // Runs `edit` (true when the list changed) as an edit of the join list: the media-change
    // handler keeps the undo history and the transcript, whose segments then move with their files.
    template <typename Edit>
    bool edit_join_list(Edit&& edit);

    Parts parts_;
    std::shared_ptr<models::TaskHandle> pending_media_load_handle_;
    std::optional<QString> pending_media_path_;
    std::optional<Json> deferred_project_state_;
    // The project whose media file is looked for elsewhere, and the files found for its missing
    // ones (the project's path -> the new path).
    std::optional<QString> relink_project_;
    std::map<QString, QString> relinked_paths_;
    std::shared_ptr<models::TaskHandle> pending_join_add_handle_;
    std::optional<QString> pending_join_add_path_;
    std::optional<Json> pending_timeline_state_;
    // The index check of a failed MP4-family open, while it runs.
    std::shared_ptr<models::TaskHandle> recovery_check_handle_;
    // Bumped by every start and every cancel of a media or project open: a callback that carries
    // an older number belongs to an open that was given up and is dropped.
    std::uint64_t media_load_generation_ = 0;
    // The same for join-list additions.
    std::uint64_t join_add_generation_ = 0;
    // The same for the first picture of the open in flight, which arrived when set.
    std::uint64_t first_picture_generation_ = 0;
    std::shared_ptr<models::TaskHandle> first_picture_handle_;
    std::shared_ptr<const models::FirstPicture> first_picture_;
    // The frame indexes in the making, bumped by every start; and the first picture they hand over.
    std::uint64_t frame_index_generation_ = 0;
    std::shared_ptr<models::TaskHandle> frame_index_handle_;
    std::shared_ptr<const models::FirstPicture> picture_for_preview_;
    bool first_picture_shown_ = false;
    std::shared_future<void> index_hold_;
    std::optional<std::int64_t> index_part_bytes_;
    // A change of the join list that keeps the media (add, remove, reorder, hero file), as opposed to
    // replacing it; set around those edits so attach() keeps cuts, undo and transcript.
    bool editing_join_list_ = false;
    // The files of the join list: gone or replaced since they were opened.
    MediaFilesWatch* files_watch_ = nullptr;
    // The files and analysis audio of media replaced or closed, until a worker can free them.
    models::BackgroundRelease* retired_ = nullptr;
    QString media_status_ = QStringLiteral("idle");
    QString media_error_;
    QString media_name_;
    double media_duration_ = 0.0;
};

}  // namespace vlr::controllers
