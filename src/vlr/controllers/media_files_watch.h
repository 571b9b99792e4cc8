// The watch over the files of the open media: a file of the join list that disappears (moved or
// deleted) is told once, with file_missing; a file that is no longer the one opened (another file
// put in its place, or rewritten) is told once per opened file, with file_changed, and the first of
// them stays as the changed file until the media changes.
//
//     MediaFilesWatch watch({&project, &preview, &transport});
//     watch.check_sources_changed();  // true while a listed file is not the one opened
//
// Asked to check when a watched file changes on disk, when the preview's decoder or the sound
// preview finds a file replaced, and by the owner (when reading a file fails). Either way the playback is paused first.
// GUI thread only; the media session owns it and forwards what it tells.
#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class QFileSystemWatcher;

namespace splicora {
class MediaContainer;
}  // namespace splicora

namespace vlr::models {
class PreviewDecodeEngine;
class ProjectModel;
}  // namespace vlr::models

namespace vlr::controllers {

class TransportController;

class MediaFilesWatch : public QObject {
    Q_OBJECT

public:
    // Every object is the workspace's and outlives this one.
    struct Parts {
        models::ProjectModel* project_model;
        models::PreviewDecodeEngine* preview_decode_engine;
        TransportController* transport;
    };
    // Follows the join list's files and the previews' reports of a replaced file.
    explicit MediaFilesWatch(Parts parts, QObject* parent = nullptr);
    ~MediaFilesWatch() override;

    // The first file found changed since the media changed (its path, and what the preview says of
    // it instead of a picture); empty while every file is the one opened.
    QString changed_path() const { return changed_path_; }
    QString changed_message() const { return changed_message_; }

    // New media ends what was said of the files before; an edit of the join list
    // (`editing_join_list`) keeps it while the changed file stays listed.
    void on_media_changed(bool editing_join_list);
    // Whether a file of the join list is no longer the one that was opened; tells each such file
    // once.
    bool check_sources_changed();

signals:
    void changed_changed();
    // A listed file is no longer there (`message` says so in the interface's language).
    void file_missing(const QString& path, const QString& message);
    void file_changed(const QString& path, const QString& message);

private:
    // Watches the files of the join list for their disappearance.
    void watch_join_files();
    void on_watched_file_changed(const QString& path);

    Parts parts_;
    QFileSystemWatcher* file_watcher_ = nullptr;
    // The opened files already told as changed.
    std::vector<std::weak_ptr<const splicora::MediaContainer>> changed_told_;
    QString changed_path_;
    QString changed_message_;
};

}  // namespace vlr::controllers
