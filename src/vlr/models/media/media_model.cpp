#include "vlr/models/media/media_model.h"

#include <QPointer>

#include <sys/mman.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>

#include "vlr/core/utils.h"
#include "vlr/media/audio_reader.h"
#include "vlr/media/audio_utils.h"
#include "vlr/media/resample.h"

namespace vlr::models {

namespace {

std::string layout_name(const AVStream* stream) {
    char buf[128] = {};
    if (av_channel_layout_describe(&stream->codecpar->ch_layout, buf, sizeof buf) < 0) return {};
    return buf;
}

bool is_number(const QVariant& v) {
    switch (v.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Float:
        case QMetaType::Double: return true;
        default: return false;
    }
}

// Asks the kernel to back the reserved storage of a long result with huge pages, so filling it
// takes a few hundred page faults instead of one every 4 KiB. Only a hint: nothing changes when
// the kernel declines.
void advise_huge_pages(const std::vector<float>& storage) {
    constexpr std::uintptr_t huge_page = std::uintptr_t{2} << 20;
    const auto begin = reinterpret_cast<std::uintptr_t>(storage.data());
    const std::uintptr_t end = begin + storage.capacity() * sizeof(float);
    const std::uintptr_t first = (begin + huge_page - 1) & ~(huge_page - 1);
    const std::uintptr_t last = end & ~(huge_page - 1);
    if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}

}  // namespace

MediaModel::MediaModel(TaskManager* task_manager) : QObject(nullptr), task_manager_(task_manager) {
    static const int result_type = qRegisterMetaType<vlr::models::TrackAudioResult>();
    (void)result_type;
}

MediaModel::~MediaModel() {
    for (auto& [index, handle] : pending_)
        if (handle) handle->cancel();
}

void MediaModel::set_media_container(std::shared_ptr<splicora::MediaContainer> container) {
    if (container == container_) return;
    cancel_pending_tasks();
    container_ = std::move(container);
    emit media_changed(container_);
}

std::vector<AudioTrackRef> MediaModel::audio_tracks() const {
    std::vector<AudioTrackRef> tracks;
    if (!container_) return tracks;
    for (std::size_t i = 0; i < container_->audio_tracks.size(); ++i) tracks.push_back(audio_track_ref(container_, i));
    return tracks;
}

AudioTrackRef MediaModel::get_track(int index) const {
    if (!container_) return nullptr;
    for (std::size_t i = 0; i < container_->audio_tracks.size(); ++i)
        if (container_->audio_tracks[i].index == index) return audio_track_ref(container_, i);
    return nullptr;
}

std::shared_ptr<TaskHandle> MediaModel::take_pending(int track_index) {
    auto it = std::find_if(pending_.begin(), pending_.end(), [&](const auto& p) { return p.first == track_index; });
    if (it == pending_.end()) return nullptr;
    std::shared_ptr<TaskHandle> handle = std::move(it->second);
    pending_.erase(it);
    return handle;
}

std::shared_ptr<TaskHandle> MediaModel::request_track_audio(int track_index, TaskPriority priority,
                                                            CancelCheck is_cancelled, PartialAudioReport partial) {
    AudioTrackRef track = get_track(track_index);
    if (!track || !task_manager_) return nullptr;
    if (auto older = take_pending(track_index)) older->cancel();

    SubmitOptions options;
    options.pool_name = AUDIO_POOL;
    options.priority = priority;
    if (is_cancelled) {
        QVariantMap named;
        named.insert(IS_CANCELLED_ARG, QVariant::fromValue(CancelChecker(std::move(is_cancelled))));
        options.task_named_args = std::move(named);
    }
    QPointer<MediaModel> self(this);
    options.result_callback = [self, track_index](const QVariant& v) {
        if (self) self->handle_audio_result(track_index, v);
    };
    options.error_callback = [self, track_index](const QVariant& v) {
        if (self) self->handle_audio_error(track_index, v);
    };
    options.progress_callback = [self, track_index](const QVariant& v) {
        if (self) self->handle_audio_progress(track_index, v);
    };
    Task task(
        [track, partial = std::move(partial)](const TaskContext& context) {
            const CancelCheck cancelled = [&context] { return context.cancelled(); };
            const ProgressReport report = [&context](double value) { context.report_progress(value); };
            return load_track_audio(track, cancelled, report, partial);
        },
        TaskSignature{{PROGRESS_ARG, IS_CANCELLED_ARG}});
    std::shared_ptr<TaskHandle> handle = task_manager_->submit(std::move(task), std::move(options));
    pending_.emplace_back(track_index, handle);
    return handle;
}

void MediaModel::cancel_pending_tasks() {
    const auto handles = pending_;
    for (const auto& [index, handle] : handles)
        if (handle) handle->cancel();
    pending_.clear();
}

void MediaModel::handle_audio_result(int track_index, const QVariant& result) {
    take_pending(track_index);
    emit track_audio_processed(track_index, result.value<TrackAudioResult>());
}

void MediaModel::handle_audio_error(int track_index, const QVariant& error) {
    take_pending(track_index);
    emit track_audio_failed(track_index, error.toString());
}

void MediaModel::handle_audio_progress(int track_index, const QVariant& progress) {
    if (!is_number(progress)) return;
    emit track_audio_progress(track_index, progress.toDouble());
}

TrackAudioResult MediaModel::load_track_audio(const AudioTrackRef& track, const CancelCheck& is_cancelled,
                                              const ProgressReport& progress, const PartialAudioReport& partial) {
    if (!track) throw std::invalid_argument("No audio track to prepare");
    auto cancelled = [&] { return is_cancelled && is_cancelled(); };
    if (layout_name(track->av_stream) == UNSUPPORTED_LAYOUT)
        return TrackAudioResult{track, std::string(UNSUPPORTED_TRACK_MESSAGE), nullptr, nullptr};

    media::AudioReader reader(*track);
    const splicora::MediaContainer& container = *track->media_container;
    const int source_rate = track->av_stream->codecpar->sample_rate;
    const double total_duration = container.duration.to_double();
    // The 16 kHz chunks are appended one after the other to the analysis audio as they are made,
    // into room for all of them (each chunk rounds its length up by less than one sample); the
    // mono fold and the resampler are reused from chunk to chunk.
    auto audio = std::make_shared<std::vector<float>>();
    if (total_duration > 0 && total_duration < 1e7)
        audio->reserve(static_cast<std::size_t>(std::ceil(total_duration * ANALYSIS_SAMPLE_RATE)) +
                       static_cast<std::size_t>(std::ceil(total_duration / ANALYSIS_CHUNK_DURATION)) + 16);
    advise_huge_pages(*audio);
    std::vector<float> mono;
    std::optional<media::MonoResampler> resampler;  // made with the first chunk
    std::size_t chunk_count = 0;
    double position = 0.0;
    while (splicora::Fraction::from_double(position) < container.duration) {
        if (cancelled()) return TrackAudioResult{track, std::string(CANCELLED_MESSAGE), nullptr, nullptr};
        const double next = position + ANALYSIS_CHUNK_DURATION;
        const double end = container.duration < next ? container.duration.to_double() : next;
        reader.read_mono_into(mono, position, end);
        if (!resampler) resampler.emplace(source_rate, ANALYSIS_SAMPLE_RATE);
        const std::size_t before = audio->size();
        resampler->append(mono.data(), mono.size(), *audio);
        if (partial && audio->size() > before)
            partial(before, std::span<const float>(audio->data() + before, audio->size() - before));
        ++chunk_count;
        position += ANALYSIS_CHUNK_DURATION;
        if (progress && total_duration > 0) progress(std::min(position / total_duration, 1.0));
    }
    if (chunk_count == 0) throw std::runtime_error(NO_AUDIO_TO_JOIN_MESSAGE);
    if (audio->capacity() - audio->size() > audio->size() / 8) audio->shrink_to_fit();
    auto tree = std::make_shared<const std::vector<float>>(np_array_max_tree(*audio));
    return TrackAudioResult{track, std::nullopt, std::move(audio), std::move(tree)};
}

}  // namespace vlr::models
