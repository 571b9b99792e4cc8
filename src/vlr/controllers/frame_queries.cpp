/*
 * Answers questions about single video frames, numbered globally across the join list. Conversions
 * between time and index go through the stored mapper, which stays as it is until rebuild,
 * set_mapper or clear replaces it; the other queries ask the project's models or the frame cache
 * on each call and need no mapper. The snake_case conversions throw without a mapper, and their
 * camelCase twins run them inside answer_scene, which turns the exception into a log entry, a
 * script error and a zero.
 */
#include "vlr/controllers/frame_queries.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <QJSEngine>

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "splicora/splicora.h"
#include "vlr/models/cuts/cuts_model.h"
#include "vlr/models/cuts/join_model.h"
#include "vlr/models/cuts/video_timeline_mapper.h"
#include "vlr/models/preview/frame_image_cache.h"
#include "vlr/models/project/project_model.h"

namespace vlr::controllers {

namespace {

const splicora::logging::Logger log("vlr.controllers.frame_queries");

// The codec name of the container's video stream ("" without one).
std::string video_codec_name(const splicora::MediaContainer& container) {
    if (!container.video_stream || !container.video_stream->codecpar) return {};
    // avcodec_get_name returns a static string and never null, even for an unknown codec, so the
    // conversion needs no check.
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

// A query of the scene's script: the result, or after a failure (logged and raised as a script
// error in the engine `scene_object` is known to, if any) the result type's default.
template <typename Query>
auto answer_scene(const QObject* scene_object, Query&& query) -> decltype(query()) {
    try {
        return query();
    } catch (const std::exception& error) {
        log.error("%s", error.what());
        QJSEngine* engine = scene_object ? qjsEngine(scene_object) : nullptr;
        // throwError only records the error, and this function still returns normally; the script
        // sees the exception once control is back in the engine.
        if (engine) engine->throwError(QString::fromUtf8(error.what()));
        return {};
    }
}

}  // namespace

FrameQueries::FrameQueries(const models::ProjectModel* project_model, const models::FrameImageCache* frame_cache,
                           QObject* parent)
    : QObject(parent), project_model_(project_model), frame_cache_(frame_cache) {}

FrameQueries::~FrameQueries() = default;

void FrameQueries::rebuild() {
    set_mapper(models::VideoTimelineMapper::from_join_model(*project_model_->join_model()));
}

void FrameQueries::set_mapper(std::optional<models::VideoTimelineMapper> mapper) {
    // The old mapper is destroyed here, so a pointer taken from mapper() earlier must not be used
    // after this call.
    if (mapper)
        mapper_ = std::make_unique<models::VideoTimelineMapper>(std::move(*mapper));
    else
        mapper_.reset();
    // Emitted even when indexed keeps its value: a new mapper can give other answers, and bindings
    // have to ask again.
    emit indexChanged();
}

void FrameQueries::clear() {
    // Noted before the reset, since the signal has to follow it: a handler that reads indexed must
    // already see false. Clearing twice signals once.
    const bool had = mapper_ != nullptr;
    mapper_.reset();
    if (had) emit indexChanged();
}

int FrameQueries::frame_index_at_time(double t) const {
    if (!mapper_) throw std::runtime_error("frameIndexAtTime() called without loaded video frames");
    return static_cast<int>(mapper_->index_at_time(t));
}

double FrameQueries::frame_time_for_index(int index) const {
    if (!mapper_) throw std::runtime_error("frameTimeForIndex() called without loaded video frames");
    return mapper_->time_for_index(index);
}

int FrameQueries::frame_count() const {
    if (!mapper_) throw std::runtime_error("frameCount() called without loaded video frames");
    return static_cast<int>(mapper_->frame_count());
}

int FrameQueries::frameIndexAtTime(double t) const {
    return answer_scene(this, [&] { return frame_index_at_time(t); });
}

double FrameQueries::frameTimeForIndex(int index) const {
    return answer_scene(this, [&] { return frame_time_for_index(index); });
}

int FrameQueries::frameCount() const {
    return answer_scene(this, [&] { return frame_count(); });
}

std::optional<double> FrameQueries::global_frame_time(int frame_index) const {
    if (!project_model_->media_container() || frame_index < 0) return std::nullopt;
    const auto file = file_of_frame(*project_model_->join_model(), frame_index);
    if (!file) return std::nullopt;
    const auto& [entry, local] = *file;
    const splicora::MediaContainer& container = *entry->media_container;
    // file_of_frame does not check the local index, and the frame times are read without a bounds
    // check below, so both ends are tested here.
    if (!container.video_stream || local < 0 ||
        local >= static_cast<std::int64_t>(container.video_frame_times().size()))
        return std::nullopt;
    // A frame at 11.5 s in a container that starts at 1.5 s, in a file placed at 60 s, gives 11.5
    // - 1.5 + 60 = 70 s. The sum becomes a double only at the end.
    return (container.video_frame_times()[static_cast<std::size_t>(local)] - container.start_time +
            entry->cumulative_offset)
        .to_double();
}

bool FrameQueries::isFrameCut(int frame_index) const {
    const auto time = global_frame_time(frame_index);
    if (!time) return false;
    // Cuts are half-open: with a cut from 2 to 4, a frame at 2.0 s is cut and one at 4.0 s is not.
    for (const auto& [start, end] : project_model_->cuts_model()->get_cuts())
        if (start <= *time && *time < end) return true;
    return false;
}

bool FrameQueries::isFrameInSelection(int frame_index) const {
    return project_model_->is_frame_index_in_selection(frame_index);
}

QString FrameQueries::frameTypeAtIndex(int frame_index) const {
    const auto type = frame_cache_->frameTypeForIndex(frame_index);
    return type ? QString::fromStdString(*type) : QString();
}

QString FrameQueries::nalTypeAtIndex(int frame_index) const {
    const auto file = file_of_frame(*project_model_->join_model(), frame_index);
    if (!file) return {};
    const auto& [entry, local] = *file;
    const auto nal_type = entry->media_container->nal_type_at_index(local);
    if (!nal_type) return {};
    QString text = QString::number(*nal_type);
    if (const auto name = splicora::nal_type_name(video_codec_name(*entry->media_container), *nal_type))
        text += QStringLiteral(" (%1)").arg(QString::fromLatin1(name->data(), static_cast<qsizetype>(name->size())));
    return text;
}

int FrameQueries::gopIndexAtFrame(int frame_index) const {
    const auto file = file_of_frame(*project_model_->join_model(), frame_index);
    return file ? file->first->media_container->gop_index_at_frame(file->second) : 0;
}

int FrameQueries::fileIndexAtFrame(int frame_index) const {
    const models::JoinModel* join_model = project_model_->join_model();
    // An entry without a container still has an index, so only the empty list is caught here; its
    // 0 is no sign that a file exists.
    if (join_model->file_count() == 0) return 0;
    return join_model->global_frame_to_local(frame_index).first;
}

}  // namespace vlr::controllers
