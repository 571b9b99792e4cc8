// vlr/models/media: the media model, analysed audio tracks and per-track mix state.
//
// The media container whose audio tracks the timeline shows, and the background preparation of each
// track's analysis audio: the whole track as one channel at 16000 samples per second (float32) and
// the waveform maximum tree of that audio.
//
// MediaModel keeps no audio itself: it tracks which preparations run (at most one per track index;
// a new request for an index cancels the older one) and relays their outcome as signals. Every
// member runs on the GUI thread except load_track_audio, which runs on an "audio" pool thread when
// requested through the model, or on the caller's thread when called directly.
#pragma once

#include <QObject>
#include <QString>
#include <QThreadPool>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "splicora/splicora.h"
#include "vlr/models/media/analyzed_audio_track.h"
#include "vlr/models/tasks/task_manager.h"

namespace vlr::models {

class PartialMaxTree;

inline constexpr double ANALYSIS_CHUNK_DURATION = 60.0;  // seconds read, folded and resampled at once
inline constexpr int ANALYSIS_SAMPLE_RATE = 16000;
// Threads working on one track's chunks at most (the preparing thread and helpers). The memory
// that chunks under way may hold lets about this many be under way on average over a long track
// (more only at its start); more threads only contend for the memory bus, the allocator and the
// caches: on a 15-core machine the 2-hour track took less processor time and no more wall time on
// 6 to 8 threads than on 15, at loads of 13 to 30. Beside other work of the same priority, which
// shares the cores thread for thread, 15 or 30 threads gained nothing either while the chunks under
// way keep to their memory: they went faster (by a quarter, quiet too) only with room for more
// chunks under way (15 threads and 128 MiB: 95 MiB more at the peak, a tenth more processor time).
inline constexpr int ANALYSIS_CHUNK_THREADS = 8;
inline constexpr const char* ANALYSIS_LAYOUT = "mono";
inline constexpr const char* UNSUPPORTED_LAYOUT = "7.1";
inline constexpr const char* UNSUPPORTED_TRACK_MESSAGE = "Unsupported audio track. Functionality is limited.";
inline constexpr const char* CANCELLED_MESSAGE = "cancelled";
inline constexpr const char* NO_AUDIO_TO_JOIN_MESSAGE = "need at least one array to concatenate";
// The task manager's pool for the helpers of a preparation that runs on the "audio" pool: its
// chunks are decoded and resampled side by side there, one thread per processor (made on first use).
inline constexpr char AUDIO_CHUNK_POOL[] = "audio_chunks";

// The outcome of preparing one track. Success: `error` is none and both buffers are set (the tree
// built from that very audio). Failure: `error` holds UNSUPPORTED_TRACK_MESSAGE for a refused track
// or CANCELLED_MESSAGE for a preparation stopped by its cancellation check; both buffers are null.
struct TrackAudioResult {
    AudioTrackRef track;
    std::optional<std::string> error;
    SampleBuffer audio_16k;
    MaxTreeBuffer max_tree;

    bool succeeded() const { return !error.has_value(); }
};

class MediaModel : public QObject {
    Q_OBJECT
public:
    using CancelCheck = std::function<bool()>;
    using ProgressReport = std::function<void(double)>;
    // The 16 kHz samples from sample `first` of the analysis audio on are final (called on the
    // thread that made them, before the progress report that counts them; the ranges never
    // overlap; `samples` is valid during the call only).
    using PartialAudioReport = std::function<void(std::size_t first, std::span<const float> samples)>;

    explicit MediaModel(TaskManager* task_manager = nullptr);
    ~MediaModel() override;  // cancels what is still pending

    const std::shared_ptr<splicora::MediaContainer>& container() const { return container_; }
    // Nothing for the container already held; otherwise cancels every pending preparation, stores
    // the container and emits media_changed.
    void set_media_container(std::shared_ptr<splicora::MediaContainer> container);
    void clear_media() { set_media_container(nullptr); }
    // Pending preparations are left alone.
    void set_task_manager(TaskManager* task_manager) { task_manager_ = task_manager; }

    // The container's audio tracks, in their order (a new list; empty without a container).
    std::vector<AudioTrackRef> audio_tracks() const;
    // The track whose AudioTrack::index equals `index`; null without a container or match.
    AudioTrackRef get_track(int index) const;

    // Submits the preparation of that track to the "audio" pool, cancelling the index's earlier one.
    // With `is_cancelled` given, that check alone is polled (cancelling the handle then stops only
    // the delivery). Null, with nothing submitted or cancelled, when there is no such track or no
    // task manager: the caller then calls load_track_audio itself.
    // `partial`, when given, hears the audio as it is made (on the preparing thread); `tree`, when
    // given, is the tree the preparation makes (see load_track_audio).
    std::shared_ptr<TaskHandle> request_track_audio(int track_index, TaskPriority priority = TaskPriority::NORMAL,
                                                    CancelCheck is_cancelled = nullptr,
                                                    PartialAudioReport partial = nullptr,
                                                    std::shared_ptr<PartialMaxTree> tree = nullptr);
    void cancel_pending_tasks();
    // The handles still waiting for their outcome, by track index in request order.
    const std::vector<std::pair<int, std::shared_ptr<TaskHandle>>>& pending() const { return pending_; }

    // Reads the track in 60-second chunks, folds each to mono, resamples it to 16000 Hz, joins the
    // chunks and builds the maximum tree. Polls `is_cancelled` on the calling thread once before
    // each chunk starts (and whenever that thread has waited for its helpers with nothing to do),
    // reports the fraction done after each chunk, and each chunk's final samples to `partial`
    // (from whichever thread made them, in any order, before the call returns). Throws on failures
    // (no chunk to join, undecodable layout, ...). The maximum tree is made in `tree` when one is
    // given (started once the length is known, each chunk added as it is made, and finished into
    // the result's tree, which is that tree's array: someone drawing it sees the waveform fill in),
    // else in one of its own.
    // Without `helpers` the calling thread makes the chunks one after the other. With them, the
    // chunks are decoded and resampled side by side on the calling thread and up to the pool's
    // thread count less one helper tasks on that pool (placed on the sample grid in order, so the
    // result is the same sample for sample); the call returns once no helper works on it any more,
    // helpers that start late find nothing left.
    static TrackAudioResult load_track_audio(const AudioTrackRef& track, const CancelCheck& is_cancelled = nullptr,
                                             const ProgressReport& progress = nullptr, QThreadPool* helpers = nullptr,
                                             const PartialAudioReport& partial = nullptr,
                                             std::shared_ptr<PartialMaxTree> tree = nullptr);

    // The helpers that let a long file's index be read in parts on `pool` beside the calling thread
    // (which reads the parts nobody else has taken); none without a pool.
    static splicora::IndexHelpers index_helpers(QThreadPool* pool);
    // The same on the chunk pool of `tasks`, with parts of at least `part_bytes` where given.
    static splicora::IndexHelpers index_helpers(TaskManager& tasks, std::optional<std::int64_t> part_bytes);
    // The task manager's AUDIO_CHUNK_POOL, made on first use with one thread per processor.
    static QThreadPool* chunk_pool(TaskManager& tasks);

signals:
    void media_changed(const std::shared_ptr<splicora::MediaContainer>& container);
    void track_audio_processed(int track_index, const vlr::models::TrackAudioResult& result);
    void track_audio_failed(int track_index, const QString& error);
    void track_audio_progress(int track_index, double progress);

private:
    void handle_audio_result(int track_index, const QVariant& result);
    void handle_audio_error(int track_index, const QVariant& error);
    void handle_audio_progress(int track_index, const QVariant& progress);
    std::shared_ptr<TaskHandle> take_pending(int track_index);

    TaskManager* task_manager_;
    std::shared_ptr<splicora::MediaContainer> container_;
    std::vector<std::pair<int, std::shared_ptr<TaskHandle>>> pending_;
};

}  // namespace vlr::models

Q_DECLARE_METATYPE(vlr::models::TrackAudioResult)
