#include "vlr/models/media/media_model.h"

#include <QPointer>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>

#include "splicora/splicora.h"
#include "vlr/core/utils.h"
#include "vlr/media/audio_reader.h"
#include "vlr/media/audio_utils.h"
#include "vlr/media/resample.h"
#include "vlr/models/media/partial_max_tree.h"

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
                                                            CancelCheck is_cancelled, PartialAudioReport partial,
                                                            std::shared_ptr<PartialMaxTree> tree) {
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
    QThreadPool* helpers = chunk_pool(*task_manager_);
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
        [track, helpers, partial = std::move(partial), tree = std::move(tree)](const TaskContext& context) {
            const CancelCheck cancelled = [&context] { return context.cancelled(); };
            const ProgressReport report = [&context](double value) { context.report_progress(value); };
            return load_track_audio(track, cancelled, report, helpers, partial, tree);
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

namespace {

// The chunks under way (being decoded, decoded and waiting for their placement, placed and waiting
// for their resampling) at most once the result is nearly full: one decoding while the one before
// it is placed and resampled. The memory a long track needs most is needed at its end, when the
// whole result is there beside the last chunks; before that, the part of the result not yet
// filled and DECODED_AHEAD_BYTES beyond it hold more chunks under way (each with its buffers at
// both rates), so that the memory in use stays within those bytes above the whole result.
constexpr std::size_t CHUNKS_AHEAD_AT_THE_END = 2;
constexpr double DECODED_AHEAD_BYTES = 32.0 * 1024 * 1024;

// The chunks of one track's analysis audio, made by the preparing thread and any number of helper
// threads (none: the preparing thread alone, chunk after chunk): any thread decodes the next chunk
// ahead (each with a decoder of its own, from a packet a second before the chunk), one at a time
// places the decoded chunks in order on the sample grid (where each read continues where the one
// before placed its frames: only where each frame goes is worked out then), any thread moves a
// placed chunk's samples to their places and resamples it to 16 kHz (its samples are final then,
// told to `partial` and added to the tree), and one at a time appends the resampled chunks in
// order to the result. The result grows into room reserved once and each page of it is written
// once, when it is filled: nothing waits for the whole of it to be cleared first. (Its pages are
// not made ahead in bulk: a call that makes pages holds the process's memory map lock, for which
// every mapping of the GUI thread's then waits.)
// It is the sequential reader's, sample for sample. No more chunks are under way (decoding
// started, not yet appended) than threads work on them, nor than the memory above allows. The
// sample buffers of a chunk go back to a shelf once the chunk is through with them and the next
// chunks take them from there, so the buffers in use are never more than the chunks under way,
// and none is made and freed again for each chunk; a buffer that no chunk still to come would take
// (or that more chunks under way than now allowed would need) goes back to the system at once, so
// that the buffers of the last chunks are gone while the result fills its last pages.
// Shared with the helper tasks, which may start late or outlive the call (they then find nothing
// to do).
struct ChunkedAnalysis {
    ChunkedAnalysis(AudioTrackRef t, std::size_t helpers)
        : track(std::move(t)), placer(*track), threads(helpers + 1), ahead(helpers + 1) {}

    // What one call of work_once did.
    enum class Step { WORKED, WAITED, FINISHED };
    // The order in which a thread takes work: the next placement, the next chunk to append, a
    // placed chunk to resample, the next chunk to decode (the steps in order first, so that at most
    // `ahead_now()` chunks are under way).
    enum class Work { PLACE, APPEND, RESAMPLE, DECODE, NONE };

    const AudioTrackRef track;
    media::AudioReader placer;  // used by the one placing thread
    const std::size_t threads;  // working on the chunks
    std::size_t ahead;          // chunks under way at most once the result is full
    double chunk_room = 0.0;    // bytes one more chunk under way holds before the result is full
    int source_rate = 0;
    std::vector<double> starts, ends;
    std::vector<std::size_t> offsets;            // of each chunk's 16 kHz samples in `audio`
    std::size_t total = 0;                       // 16 kHz samples in all
    std::vector<std::int16_t>* audio = nullptr;  // used by the one appending thread
    std::shared_ptr<const void> audio_owner;     // what keeps `audio`, for the tree to read it
    PartialMaxTree* tree = nullptr;              // told of each chunk's final samples, from any thread
    bool tree_started = false;                   // no chunk is resampled before
    MediaModel::PartialAudioReport partial;      // told of each chunk's final samples, from any thread

    std::mutex mutex;
    std::condition_variable changed;
    std::size_t next_decode = 0;
    std::size_t next_place = 0;
    bool placing = false;
    std::size_t next_append = 0;
    bool appending = false;
    std::vector<std::optional<media::DecodedMonoRange>> decoded;
    // Placed on the sample grid, its samples still where the decoding left them.
    std::vector<std::optional<media::DecodedMonoRange>> placed;
    std::vector<std::size_t> to_resample;
    // A resampled chunk waiting to be appended.
    std::vector<std::optional<std::vector<float>>> resampled;
    // Buffers no chunk uses any more: of samples at the source rate, and at 16 kHz.
    std::vector<std::vector<float>> spare_source, spare_analysis;
    std::size_t told = 0;  // chunks resampled and told
    bool stop = false;
    std::size_t busy = 0;  // work items running outside the lock
    std::exception_ptr error;
    std::size_t error_chunk = 0;

    std::size_t count() const { return starts.size(); }
    // Chunks under way at most now (decoding started, not yet appended): `ahead`, or as many as
    // DECODED_AHEAD_BYTES and the result's room not yet filled hold at all they hold, when that
    // is more.
    std::size_t ahead_now() const {
        if (next_append >= count() || chunk_room <= 0.0) return ahead;
        const double unfilled = static_cast<double>(total - offsets[next_append]) * sizeof(std::int16_t);
        return std::min(threads,
                        std::max(ahead, static_cast<std::size_t>((DECODED_AHEAD_BYTES + unfilled) / chunk_room)));
    }
    // Buffers at the source rate worth keeping on the shelf: for the decodes still to come (each
    // takes one; the placed samples stay in the decoded chunk's buffer but where they cannot be
    // moved there, which takes one more, made then), as many as may start while the chunks
    // holding one (decoding, decoded, placed, not yet resampled) go on.
    std::size_t source_kept() const {
        const std::size_t holding = next_decode - told;
        const std::size_t room = ahead_now();
        return std::min(count() - next_decode, room > holding ? room - holding : 0);
    }

    static std::vector<float> take(std::vector<std::vector<float>>& shelf) {
        if (shelf.empty()) return {};
        std::vector<float> buffer = std::move(shelf.back());
        shelf.pop_back();
        return buffer;
    }
    // Puts a buffer on the shelf while the shelf holds fewer than `wanted`, the takes still to come;
    // otherwise hands it back to be freed (with the lock held).
    static std::vector<float> give_back(std::vector<std::vector<float>>& shelf, std::vector<float>&& buffer,
                                        std::size_t wanted) {
        if (buffer.capacity() == 0) return {};
        if (shelf.size() >= wanted) return std::move(buffer);
        shelf.push_back(std::move(buffer));
        return {};
    }
    // Takes still to come of a buffer at 16 kHz (each chunk's resampling), at most as many as
    // chunks may be under way now.
    std::size_t analysis_wanted() const { return std::min((count() - next_place) + to_resample.size(), ahead_now()); }
    // Ends a step that worked: the lock goes, then the buffers no later chunk takes, whose memory
    // goes back to the system (they were made on one of several threads, whose allocator arenas
    // would keep it).
    static Step worked(std::unique_lock<std::mutex>& lock, std::vector<float>&& spent,
                       std::vector<float>&& also_spent = {}) {
        lock.unlock();
        if (spent.capacity() == 0 && also_spent.capacity() == 0) return Step::WORKED;
        std::vector<float>().swap(spent);
        std::vector<float>().swap(also_spent);
        splicora::release_freed_memory();
        return Step::WORKED;
    }

    // The work a thread would take now (with the lock held).
    Work next_work() const {
        if (stop || next_append == count()) return Work::NONE;
        if (!placing && next_place < count() && decoded[next_place]) return Work::PLACE;
        if (!appending && resampled[next_append]) return Work::APPEND;
        if (!to_resample.empty() && tree_started) return Work::RESAMPLE;
        if (next_decode < count() && next_decode < next_append + ahead_now()) return Work::DECODE;
        return Work::NONE;
    }

    // The chunks whose decoding has started, with the one the calling thread would start next.
    std::size_t chunks_starting() {
        std::lock_guard<std::mutex> lock(mutex);
        return next_decode + (next_work() == Work::DECODE ? 1 : 0);
    }

    void done_working() {
        std::lock_guard<std::mutex> lock(mutex);
        --busy;
        changed.notify_all();
    }
    // Until no work item runs any more (after `stop`: none starts either).
    void wait_until_idle() {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [this] { return busy == 0; });
    }

    void fail(std::size_t chunk, std::exception_ptr e) {
        std::lock_guard<std::mutex> lock(mutex);
        if (!error || chunk < error_chunk) {
            error = std::move(e);
            error_chunk = chunk;
        }
        stop = true;
        changed.notify_all();
    }

    // Runs the part of a work item on chunk `k` that goes without the lock (taken by `busy`), and
    // takes the lock again; false when it threw, the job then stopped at that chunk and the item is
    // over.
    template <class Part>
    bool unlocked(std::unique_lock<std::mutex>& lock, std::size_t k, Part&& part) {
        lock.unlock();
        try {
            part();
        } catch (...) {
            fail(k, std::current_exception());
            done_working();
            return false;
        }
        lock.lock();
        return true;
    }

    // Does one piece of work; FINISHED when there is nothing left for this thread, WAITED when no
    // work appeared within `wait`.
    Step work_once(std::chrono::milliseconds wait) {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            if (stop || next_append == count()) return Step::FINISHED;
            switch (next_work()) {
                case Work::PLACE: {
                    // Only where the samples go is worked out in order; they are copied there
                    // when the chunk is resampled.
                    const std::size_t k = next_place;
                    placing = true;
                    ++busy;
                    media::DecodedMonoRange range = std::move(*decoded[k]);
                    decoded[k].reset();
                    if (!unlocked(lock, k, [&] { placer.plan_mono(range); })) return Step::FINISHED;
                    --busy;
                    placed[k] = std::move(range);
                    to_resample.push_back(k);
                    placing = false;
                    ++next_place;
                    changed.notify_all();
                    return Step::WORKED;
                }
                case Work::APPEND: {
                    const std::size_t k = next_append;
                    appending = true;
                    ++busy;
                    std::vector<float> chunk = std::move(*resampled[k]);
                    resampled[k].reset();
                    if (!unlocked(lock, k, [&] {
                            // Within the room reserved for the whole result, so that the samples the
                            // tree reads stay where they are.
                            const std::size_t at = audio->size();
                            if (chunk.size() > audio->capacity() - at)
                                throw std::logic_error("analysis audio longer than its chunks' lengths");
                            audio->resize(at + chunk.size());
                            AnalysisSamples::to_samples(chunk, audio->data() + at);
                            tree->published(audio_owner, audio->data(), audio->size());
                        }))
                        return Step::FINISHED;
                    --busy;
                    std::vector<float> spent = give_back(spare_analysis, std::move(chunk), analysis_wanted());
                    appending = false;
                    ++next_append;
                    changed.notify_all();
                    return worked(lock, std::move(spent));
                }
                case Work::RESAMPLE: {
                    const std::size_t k = to_resample.back();
                    to_resample.pop_back();
                    media::DecodedMonoRange range = std::move(*placed[k]);
                    placed[k].reset();
                    ++busy;
                    std::vector<float> out = take(spare_analysis);
                    std::vector<float> mono, used;
                    if (!unlocked(lock, k, [&] {
                            // The placed samples are resampled where they lie in the buffer they
                            // were decoded into, with the silence between them; where the pieces
                            // do not follow each other in order they are moved to their places in
                            // that buffer, and only where that cannot be done copied into one more.
                            out.clear();
                            media::MonoResampler resampler(source_rate, ANALYSIS_SAMPLE_RATE);
                            if (const std::optional<std::vector<media::SamplePart>> parts = range.placed_parts()) {
                                std::size_t length = 0;
                                for (const media::SamplePart& part : *parts) length += part.count;
                                out.reserve(media::resampled_length(length, source_rate, ANALYSIS_SAMPLE_RATE));
                                resampler.append(*parts, out);
                                mono = range.take_storage();
                            } else {
                                if (range.place_in_storage()) {
                                    mono = range.take_storage();
                                } else {
                                    // Room for any chunk's decoding, so that the buffer serves that
                                    // later on.
                                    mono.reserve(range.storage_capacity());
                                    range.write_placed(mono);
                                    used = range.take_storage();
                                }
                                out.reserve(media::resampled_length(mono.size(), source_rate, ANALYSIS_SAMPLE_RATE));
                                resampler.append(mono.data(), mono.size(), out);
                            }
                            media::DecodedMonoRange gone = std::move(range);
                            // What the result keeps of them is what the tree and the report see.
                            AnalysisSamples::store_values(out);
                            if (partial && !out.empty()) partial(offsets[k], std::span<const float>(out));
                            tree->add(offsets[k], out);
                        }))
                        return Step::FINISHED;
                    --busy;
                    ++told;  // this chunk holds no buffer at the source rate any more
                    std::vector<float> spent = give_back(spare_source, std::move(used), source_kept());
                    std::vector<float> also_spent = give_back(spare_source, std::move(mono), source_kept());
                    resampled[k].emplace(std::move(out));
                    changed.notify_all();
                    return worked(lock, std::move(spent), std::move(also_spent));
                }
                case Work::DECODE: {
                    const std::size_t k = next_decode++;
                    ++busy;
                    std::optional<media::DecodedMonoRange> range;
                    std::vector<float> storage = take(spare_source);
                    if (!unlocked(lock, k, [&] {
                            range.emplace(media::AudioReader::decode_mono_range(
                                std::make_unique<media::AudioReader>(*track), starts[k], ends[k], std::move(storage)));
                        }))
                        return Step::FINISHED;
                    decoded[k] = std::move(range);
                    --busy;
                    changed.notify_all();
                    return Step::WORKED;
                }
                case Work::NONE: break;
            }
            if (changed.wait_for(lock, wait) == std::cv_status::timeout) return Step::WAITED;
        }
    }
};

}  // namespace

QThreadPool* MediaModel::chunk_pool(TaskManager& tasks) {
    if (QThreadPool* pool = tasks.pool(AUDIO_CHUNK_POOL)) return pool;
    tasks.set_pool_size(AUDIO_CHUNK_POOL, std::max(1, QThread::idealThreadCount()));
    return tasks.pool(AUDIO_CHUNK_POOL);
}

splicora::IndexHelpers MediaModel::index_helpers(QThreadPool* pool) {
    splicora::IndexHelpers helpers;
    if (!pool) return helpers;
    helpers.max_parts = static_cast<std::size_t>(std::max(1, pool->maxThreadCount()));
    helpers.run_parts = [pool](std::size_t count, const std::function<void(std::size_t)>& job) {
        // Each thread takes the next job nobody has; a helper that starts after the last one was
        // taken finds nothing to do and touches only this shared state.
        struct Shared {
            std::function<void(std::size_t)> job;
            std::size_t count = 0;
            std::size_t next = 0;
            std::size_t done = 0;
            std::mutex mutex;
            std::condition_variable finished;
        };
        auto shared = std::make_shared<Shared>();
        shared->job = job;
        shared->count = count;
        const auto work = [](const std::shared_ptr<Shared>& s) {
            for (;;) {
                std::size_t k = 0;
                {
                    std::lock_guard<std::mutex> lock(s->mutex);
                    if (s->next >= s->count) return;
                    k = s->next++;
                }
                s->job(k);
                std::lock_guard<std::mutex> lock(s->mutex);
                if (++s->done == s->count) s->finished.notify_all();
            }
        };
        const int helper_count = std::min(pool->maxThreadCount(), static_cast<int>(count)) - 1;
        for (int i = 0; i < helper_count; ++i) pool->start([shared, work] { work(shared); });
        work(shared);
        std::unique_lock<std::mutex> lock(shared->mutex);
        shared->finished.wait(lock, [&] { return shared->done == shared->count; });
    };
    return helpers;
}

splicora::IndexHelpers MediaModel::index_helpers(TaskManager& tasks, std::optional<std::int64_t> part_bytes) {
    splicora::IndexHelpers helpers = index_helpers(chunk_pool(tasks));
    if (part_bytes) helpers.part_bytes = *part_bytes;
    return helpers;
}

TrackAudioResult MediaModel::load_track_audio(const AudioTrackRef& track, const CancelCheck& is_cancelled,
                                              const ProgressReport& progress, QThreadPool* helpers,
                                              const PartialAudioReport& partial, std::shared_ptr<PartialMaxTree> tree) {
    if (!track) throw std::invalid_argument("No audio track to prepare");
    auto cancelled = [&] { return is_cancelled && is_cancelled(); };
    if (layout_name(track->av_stream) == UNSUPPORTED_LAYOUT)
        return TrackAudioResult{track, std::string(UNSUPPORTED_TRACK_MESSAGE), nullptr, nullptr};

    const splicora::MediaContainer& container = *track->media_container;
    const int source_rate = track->av_stream->codecpar->sample_rate;
    const double total_duration = container.duration.to_double();
    std::vector<double> starts, ends;
    for (double position = 0.0; splicora::Fraction::from_double(position) < container.duration;
         position += ANALYSIS_CHUNK_DURATION) {
        const double next = position + ANALYSIS_CHUNK_DURATION;
        starts.push_back(position);
        ends.push_back(container.duration < next ? container.duration.to_double() : next);
    }
    // This thread and helpers on the given pool, or this thread alone (no pool, a pool of one
    // thread, a single chunk). The length of every chunk is known before it is read.
    const int helper_count =
        helpers
            ? std::max(
                  0, std::min({helpers->maxThreadCount(), ANALYSIS_CHUNK_THREADS, static_cast<int>(starts.size())}) - 1)
            : 0;
    auto job = std::make_shared<ChunkedAnalysis>(track, static_cast<std::size_t>(helper_count));
    if (starts.empty()) throw std::runtime_error(NO_AUDIO_TO_JOIN_MESSAGE);
    // The check is asked once before each chunk starts, and each time this thread has waited for
    // its helpers with nothing to do.
    if (cancelled()) return TrackAudioResult{track, std::string(CANCELLED_MESSAGE), nullptr, nullptr};
    std::size_t polled = 1;
    job->source_rate = source_rate;
    // A chunk decoded ahead holds its samples at the source rate with a second before it and a
    // tenth after it (and room for a frame more).
    const double chunk_bytes =
        (ANALYSIS_CHUNK_DURATION + 1.35) * static_cast<double>(std::max(source_rate, 1)) * sizeof(float);
    job->ahead = std::min(job->ahead, CHUNKS_AHEAD_AT_THE_END);
    // Beside its buffer at the source rate, a chunk under way holds one at 16 kHz and the part of
    // the result it is appended to.
    job->chunk_room =
        chunk_bytes + ANALYSIS_CHUNK_DURATION * ANALYSIS_SAMPLE_RATE * (sizeof(float) + sizeof(std::int16_t));
    job->starts = starts;
    job->ends = ends;
    job->partial = partial;
    (void)media::MonoResampler(source_rate, ANALYSIS_SAMPLE_RATE);  // the rates are checked before any work
    for (std::size_t k = 0; k < starts.size(); ++k) {
        job->offsets.push_back(job->total);
        job->total +=
            media::resampled_length(job->placer.range_length(starts[k], ends[k]), source_rate, ANALYSIS_SAMPLE_RATE);
    }
    auto audio = std::make_shared<AnalysisSamples>();
    audio->storage().reserve(job->total);
    if (!tree) tree = std::make_shared<PartialMaxTree>();
    job->audio = &audio->storage();
    job->audio_owner = audio;
    job->tree = tree.get();
    job->decoded.resize(starts.size());
    job->placed.resize(starts.size());
    job->resampled.resize(starts.size());
    for (int i = 0; i < helper_count; ++i) {
        helpers->start([job] {
            while (job->work_once(std::chrono::milliseconds(20)) != ChunkedAnalysis::Step::FINISHED) {}
        });
    }
    // The helpers decode the first chunks while the tree is made (a long track's is large and
    // cleared in full); no chunk is resampled, so none is told to the tree, before it exists.
    try {
        tree->start(job->total);
    } catch (...) {
        job->fail(0, std::current_exception());  // the helpers stop; the error is thrown below
    }
    {
        std::lock_guard<std::mutex> lock(job->mutex);
        job->tree_started = true;
        job->changed.notify_all();
    }
    std::size_t reported = 0;
    bool was_cancelled = false;
    ChunkedAnalysis::Step step = ChunkedAnalysis::Step::WORKED;
    for (;;) {
        const std::size_t starting = job->chunks_starting();
        if (starting > polled || step == ChunkedAnalysis::Step::WAITED) {
            polled = std::max(polled, starting);
            if (cancelled()) {
                was_cancelled = true;
                break;
            }
        }
        step = job->work_once(std::chrono::milliseconds(20));
        std::size_t told = 0;
        {
            std::lock_guard<std::mutex> lock(job->mutex);
            told = job->told;
            if (step == ChunkedAnalysis::Step::FINISHED && (job->stop || job->next_append == job->count())) break;
        }
        if (progress && total_duration > 0 && told > reported) {
            reported = told;
            progress(std::min(static_cast<double>(told) * ANALYSIS_CHUNK_DURATION / total_duration, 1.0));
        }
    }
    std::exception_ptr error;
    {
        std::lock_guard<std::mutex> lock(job->mutex);
        job->stop = true;
        error = job->error;
        job->changed.notify_all();
    }
    // A helper may still be working on the chunks: the call waits for it.
    job->wait_until_idle();
    {
        // The buffers of the chunks go now, not with the last helper to let go of the job.
        std::lock_guard<std::mutex> lock(job->mutex);
        job->spare_source.clear();
        job->spare_analysis.clear();
        job->decoded.clear();
        job->placed.clear();
        job->resampled.clear();
    }
    // Those buffers were made on many threads, so they lie in as many of the allocator's arenas,
    // which keep freed memory for later: it goes back to the system now.
    splicora::release_freed_memory();
    if (was_cancelled) return TrackAudioResult{track, std::string(CANCELLED_MESSAGE), nullptr, nullptr};
    if (error) std::rethrow_exception(error);
    MaxTreeBuffer max_tree = tree->finish(SampleBuffer(audio));
    if (progress && total_duration > 0 && reported < starts.size()) progress(1.0);
    return TrackAudioResult{track, std::nullopt, std::move(audio), std::move(max_tree)};
}

}  // namespace vlr::models
