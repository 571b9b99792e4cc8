// The workspace's frame queries: global frame indices across the join list turned into times and
// back through the time-to-frame mapper of the attached media, and what is known of one frame (cut,
// selected, picture type, NAL unit type, group of pictures, file).
//
//     FrameQueries frames(&project, &cache);
//     frames.rebuild();                       // after every change of the join list
//     frames.frame_index_at_time(1.0);        // 25 for a 25 fps clip
//     frames.nal_type_at_index(0);            // "5 (IDR)" for H.264
//
// GUI thread only; the mapper is rebuilt by the workspace whenever the media changes.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class QObject;

namespace vlr::models {
class FrameImageCache;
class ProjectModel;
class VideoTimelineMapper;
}  // namespace vlr::models

namespace vlr::controllers {

class FrameQueries {
public:
    // All are the workspace's and outlive this object; a failed query of the scene's script is
    // raised in the QML engine that `scene_object` is known to.
    FrameQueries(const models::ProjectModel* project_model, const models::FrameImageCache* frame_cache,
                 QObject* scene_object = nullptr);
    ~FrameQueries();
    FrameQueries(const FrameQueries&) = delete;
    FrameQueries& operator=(const FrameQueries&) = delete;

    // The mapper over the join list as it is now (none when no file has video) ...
    void rebuild();
    // ... or none: frame queries must not answer from media that is gone.
    void clear();
    // The time-to-frame mapper of the attached media; null without video frames.
    const models::VideoTimelineMapper* mapper() const { return mapper_.get(); }

    // std::runtime_error naming the scene's slot ("frameIndexAtTime() called without loaded video
    // frames") without video frames.
    int frame_index_at_time(double t) const;
    double frame_time_for_index(int index) const;
    int frame_count() const;
    // The same for the scene's script: a failure is logged, raised in the script and answered with 0.
    int scene_frame_index_at_time(double t) const;
    double scene_frame_time_for_index(int index) const;
    int scene_frame_count() const;

    // A frame whose global time lies inside a cut; false for no frame.
    bool is_frame_cut(int frame_index) const;
    bool is_frame_in_selection(int frame_index) const;
    // The picture-type letters the preview stored for the frame; "" when unknown.
    QString frame_type_at_index(int frame_index) const;
    // The frame's NAL unit type in decimal, with its name in parentheses when the codec's table has
    // one ("19 (IDR_W_RADL)"); "" without a type.
    QString nal_type_at_index(int frame_index) const;
    int gop_index_at_frame(int frame_index) const;
    int file_index_at_frame(int frame_index) const;

private:
    // The global frame time of a frame (presentation time in its file minus the container's start,
    // plus the file's offset); none when the frame is not a video frame of an attached file.
    std::optional<double> global_frame_time(int frame_index) const;

    const models::ProjectModel* project_model_;
    const models::FrameImageCache* frame_cache_;
    QObject* scene_object_;
    std::unique_ptr<models::VideoTimelineMapper> mapper_;
};

}  // namespace vlr::controllers
