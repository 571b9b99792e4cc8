// The workspace's frame queries: global frame indices across the join list turned into times and
// back through the time-to-frame mapper of the attached media, and what is known of one frame (cut,
// selected, picture type, NAL unit type, group of pictures, file).
//
//     FrameQueries frames(&project, &cache);
//     frames.set_mapper(made);                // made by VideoTimelineMapper::from_entries
//     frames.frame_index_at_time(1.0);        // 25 for a 25 fps clip
//     frames.nalTypeAtIndex(0);               // "5 (IDR)" for H.264
//
// The scene asks them through the workspace's "frames". GUI thread only; the media session hands in
// the mapper, made on a worker thread, once after every media change.
#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "vlr/models/cuts/join_model.h"
#include "vlr/models/cuts/video_timeline_mapper.h"

namespace vlr::models {
class FrameImageCache;
class ProjectModel;
}  // namespace vlr::models

namespace vlr::controllers {

class FrameQueries : public QObject {
    Q_OBJECT
    // Whether there is a mapper to ask; changes (with indexChanged) whenever the mapper does.
    Q_PROPERTY(bool indexed READ indexed NOTIFY indexChanged)
public:
    // Both are the workspace's and outlive this object; a failed query of the scene's script is
    // raised in the QML engine this object is known to.
    FrameQueries(const models::ProjectModel* project_model, const models::FrameImageCache* frame_cache,
                 QObject* parent = nullptr);
    ~FrameQueries() override;

    // The mapper over the join list as it is now (none when no file has video), made here ...
    void rebuild();
    // ... or made beforehand (VideoTimelineMapper::from_entries on another thread) ...
    void set_mapper(std::optional<models::VideoTimelineMapper> mapper);
    // ... or none: frame queries must not answer from media that is gone.
    void clear();
    // The time-to-frame mapper of the attached media; null without video frames.
    const models::VideoTimelineMapper* mapper() const { return mapper_.get(); }
    bool indexed() const { return mapper_ != nullptr; }

    // std::runtime_error naming the scene's slot ("frameIndexAtTime() called without loaded video
    // frames") without video frames.
    int frame_index_at_time(double t) const;
    double frame_time_for_index(int index) const;
    int frame_count() const;
    // The same for the scene's script: a failure is logged, raised in the script and answered with 0.
    Q_INVOKABLE int frameIndexAtTime(double t) const;
    Q_INVOKABLE double frameTimeForIndex(int index) const;
    Q_INVOKABLE int frameCount() const;

    // A frame whose global time lies inside a cut; false for no frame.
    Q_INVOKABLE bool isFrameCut(int frame_index) const;
    Q_INVOKABLE bool isFrameInSelection(int frame_index) const;
    // The picture-type letters the preview stored for the frame; "" when unknown.
    Q_INVOKABLE QString frameTypeAtIndex(int frame_index) const;
    // The frame's NAL unit type in decimal, with its name in parentheses when the codec's table has
    // one ("19 (IDR_W_RADL)"); "" without a type.
    Q_INVOKABLE QString nalTypeAtIndex(int frame_index) const;
    Q_INVOKABLE int gopIndexAtFrame(int frame_index) const;
    Q_INVOKABLE int fileIndexAtFrame(int frame_index) const;

signals:
    void indexChanged();

private:
    // The global frame time of a frame (presentation time in its file minus the container's start,
    // plus the file's offset); none when the frame is not a video frame of an attached file.
    std::optional<double> global_frame_time(int frame_index) const;

    const models::ProjectModel* project_model_;
    const models::FrameImageCache* frame_cache_;
    std::unique_ptr<models::VideoTimelineMapper> mapper_;
};

}  // namespace vlr::controllers
