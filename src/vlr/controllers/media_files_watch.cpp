/*
 * Keeps a file system watcher in step with the join list's paths and reports listed files that
 * vanish or are replaced while open. A vanished file is noticed through the watcher; a replacement
 * is judged by the entry's media container, asked when the watcher, the preview decoder or the
 * sound preview signals. Both findings pause the transport before the signal goes out. The first
 * replaced file is also kept as a path and message until on_media_changed() clears it.
 */
#include "vlr/controllers/media_files_watch.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QStringList>

#include <algorithm>

#include "splicora/splicora.h"
#include "vlr/controllers/media_file_texts.h"
#include "vlr/controllers/transport_controller.h"
#include "vlr/models/cuts/join_model.h"
#include "vlr/models/playback/audio_preview_engine.h"
#include "vlr/models/preview/preview_decode_engine.h"
#include "vlr/models/project/project_model.h"

namespace vlr::controllers {

namespace {

const splicora::logging::Logger log("vlr.controllers.media_files_watch");

// One of the media session's texts in the interface's language.
QString translated(const char* source) { return QCoreApplication::translate(MEDIA_TRANSLATION_CONTEXT, source); }

}  // namespace

// The join model, decode engine and transport must exist here; only the audio engine may be null,
// and it is looked up just this once. The queued connections run the check from the event loop,
// not inside the engine's emitting call.
MediaFilesWatch::MediaFilesWatch(Parts parts, QObject* parent) : QObject(parent), parts_(parts) {
    file_watcher_ = new QFileSystemWatcher(this);
    connect(file_watcher_, &QFileSystemWatcher::fileChanged, this,
            [this](const QString& path) { on_watched_file_changed(path); });
    connect(parts_.project_model->join_model(), &models::JoinModel::files_changed, this,
            [this] { watch_join_files(); });
    // The preview stops decoding a file put in the place of the one opened; the window says so.
    connect(
        parts_.preview_decode_engine, &models::PreviewDecodeEngine::source_changed, this,
        [this] { check_sources_changed(); }, Qt::QueuedConnection);
    // So does the sound preview.
    if (models::AudioPreviewEngine* sound = parts_.transport->audio_engine())
        connect(
            sound, &models::AudioPreviewEngine::source_changed, this, [this] { check_sources_changed(); },
            Qt::QueuedConnection);
}

MediaFilesWatch::~MediaFilesWatch() = default;

// The kept notice survives only while the join list is being edited and still holds its path: with
// "/a.mp4" kept and listed, true leaves it and false clears it.
void MediaFilesWatch::on_media_changed(bool editing_join_list) {
    if (changed_path_.isEmpty()) return;
    bool listed = false;
    for (const auto& entry : parts_.project_model->join_model()->entries())
        listed = listed || (editing_join_list && entry && QString::fromStdString(entry->path) == changed_path_);
    if (listed) return;
    changed_path_.clear();
    changed_message_.clear();
    emit changed_changed();
}

// Applies only the difference, so unchanged files stay watched without a gap: watching {a, b} with
// the list b, c, c drops a and adds c once.
void MediaFilesWatch::watch_join_files() {
    QStringList paths;
    for (const auto& entry : parts_.project_model->join_model()->entries())
        if (entry) paths << QString::fromStdString(entry->path);
    const QStringList watched = file_watcher_->files();
    QStringList gone;
    for (const QString& path : watched)
        if (!paths.contains(path)) gone << path;
    // Qt prints a warning when given an empty list, hence the check here and before addPaths.
    if (!gone.isEmpty()) file_watcher_->removePaths(gone);
    QStringList added;
    for (const QString& path : paths)
        if (!watched.contains(path) && !added.contains(path)) added << path;
    if (!added.isEmpty()) file_watcher_->addPaths(added);
}

void MediaFilesWatch::on_watched_file_changed(const QString& path) {
    if (QFileInfo::exists(path)) {
        // Replaced by a new file of the same name (a save through a temporary file): watch that one.
        if (!file_watcher_->files().contains(path)) file_watcher_->addPath(path);
        // A write in place arrives here too; the containers decide whether it counts as a change.
        check_sources_changed();
        return;
    }
    bool listed = false;
    for (const auto& entry : parts_.project_model->join_model()->entries())
        listed = listed || (entry && QString::fromStdString(entry->path) == path);
    // A late signal for a file already taken off the list must not pause playback.
    if (!listed) return;
    // The watch ends with the file; a file put back under its name is watched again at the next
    // change of the list.
    file_watcher_->removePath(path);
    parts_.transport->pause();
    // The log gets the untranslated text, the signal the translated one.
    log.warning("%s", QString::fromLatin1(MEDIA_FILE_GONE).arg(path).toStdString().c_str());
    emit file_missing(path, translated(MEDIA_FILE_GONE).arg(path));
}

// Returns true while any listed source is changed, including those announced earlier; pause, log
// and file_changed happen once per container.
bool MediaFilesWatch::check_sources_changed() {
    bool any = false;
    for (const auto& entry : parts_.project_model->join_model()->entries()) {
        if (!entry || !entry->media_container || !entry->media_container->source_changed()) continue;
        any = true;
        const std::shared_ptr<const splicora::MediaContainer> container = entry->media_container;
        if (changed_path_.isEmpty()) {
            changed_path_ = QString::fromStdString(entry->path);
            changed_message_ = translated(MEDIA_FILE_CHANGED).arg(changed_path_);
            emit changed_changed();
        }
        // Compared by container, not path, so a file opened again in a new container can be
        // announced again. The weak references keep no closed container alive.
        const bool told = std::any_of(changed_told_.begin(), changed_told_.end(),
                                      [&](const auto& weak) { return weak.lock() == container; });
        if (told) continue;
        std::erase_if(changed_told_, [](const auto& weak) { return weak.expired(); });
        // Recorded before the pause and the signal, so a check started from a slot does not
        // announce it twice.
        changed_told_.push_back(container);
        const QString path = QString::fromStdString(entry->path);
        parts_.transport->pause();
        log.warning("%s", QString::fromLatin1(MEDIA_FILE_CHANGED).arg(path).toStdString().c_str());
        emit file_changed(path, translated(MEDIA_FILE_CHANGED).arg(path));
    }
    return any;
}

}  // namespace vlr::controllers
