/*
 * Runs black-frame, silence and speechless detection as background tasks and turns the results
 * into timeline cuts, cached black sections or messages for the interface. A detection entry point
 * checks its preconditions, snapshots the join list into a Run, and gives submit_task one function
 * for the worker and one for delivery. The worker leaves its findings and errors in the Run, and
 * they are delivered only while that Run is current and its media is still open. Completed
 * segments travel without their detection kind or clear flag, so prepare_cut_application has to
 * come before apply_cuts. Black results stay in the project's cache to be shown or cut later
 * without a new scan, and SpeechMemo decides when stored speech segments may be reused. The rest
 * supplies QML with track descriptions and threshold-picker levels.
 */
#include "vlr/controllers/analysis_controller.h"

#include "vlr/core/shown_text.h"

#include <QCoreApplication>
#include "vlr/media/stream_names.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
}

#include <QColor>
#include <QQmlEngine>
#include <QVariantMap>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include "splicora/splicora.h"
#include "vlr/core/fast_math/waveform.h"
#include "vlr/core/qml_modules.h"
#include "vlr/media/audio_utils.h"
#include "vlr/models/analysis/vad_model.h"
#include "vlr/models/cuts/cut_edits.h"
#include "vlr/models/cuts/cuts_model.h"
#include "vlr/models/cuts/undo_manager.h"
#include "vlr/models/project/project_model.h"
#include "vlr/models/tasks/task_manager.h"
#include "vlr/models/timeline/timeline_backend.h"

namespace vlr::controllers {

using models::AnalysisModel;
using models::BlackDetectionArea;
using models::BlackDetectionCache;
using models::BlackDetectionParams;
using models::JoinEntryList;
using models::TimeRange;
using models::TimeRanges;
namespace texts = analysis_texts;

namespace {

const splicora::logging::Logger log("vlr.controllers.analysis_controller");
// One level covers eight samples, so audio at 16000 samples per second gives 16000 / 8 = 2000
// levels per second. This has to change together with the block size in first_level, or the time
// window of the threshold picker shifts.
constexpr double LEVELS_PER_SECOND = 2000.0;

QVariantList pairs_to_variant(const TimeRanges& ranges) {
    QVariantList out;
    out.reserve(static_cast<qsizetype>(ranges.size()));
    // The explicit QVariant keeps a pair nested: appending a bare QVariantList would pick the
    // overload that concatenates, and (1, 2), (5, 6) would come out as [1, 2, 5, 6] instead of
    // [[1, 2], [5, 6]].
    for (const auto& [start, end] : ranges) out.append(QVariant(QVariantList{start, end}));
    return out;
}

// Every file that has audio tracks has its analysis audio.
bool all_audio_loaded(const JoinEntryList& entries) {
    return std::all_of(entries.begin(), entries.end(), [](const models::JoinEntryPtr& entry) {
        // Null entries and files without audio tracks pass here, yet concatenated_audio refuses
        // both. Callers therefore make both checks and can tell "not loaded yet" from "has no
        // audio at all".
        return !entry || entry->audio_track_count == 0 || entry->audio_16k != nullptr;
    });
}

// The analysis audio of every file in join order; none when a file has none.
std::optional<std::vector<float>> concatenated_audio(const JoinEntryList& entries) {
    if (entries.empty()) return std::nullopt;
    // The first pass sums the sizes for a single reservation and also proves that each entry has
    // audio, which the second pass relies on when it dereferences without a check.
    std::size_t total = 0;
    for (const auto& entry : entries) {
        if (!entry || !entry->audio_16k) return std::nullopt;
        total += entry->audio_16k->size();
    }
    std::vector<float> out;
    out.reserve(total);
    for (const auto& entry : entries) entry->audio_16k->append_to(out);
    return out;
}

// floor(L / 8) first-level maxima of the samples.
std::vector<float> first_level(std::span<const float> samples) {
    // Samples left over after the last full block are dropped: 20 samples give two levels and the
    // last four count for nothing. Levels are absolute peaks, so -0.5 counts as 0.5.
    const std::size_t block = static_cast<std::size_t>(MAX_TREE_DOWNSAMPLE_FACTOR);
    std::vector<float> levels(samples.size() / block);
    for (std::size_t j = 0; j < levels.size(); ++j) {
        float m = 0.0f;
        for (std::size_t i = j * block; i < (j + 1) * block; ++i) m = std::max(m, std::fabs(samples[i]));
        levels[j] = m;
    }
    return levels;
}

bool same_media(const JoinEntryList& a, const JoinEntryList& b) {
    // Containers are compared by identity and in order, so the same files in another order count
    // as different media. The run's own list keeps its containers alive, so a newly opened one
    // cannot turn up at an old address and pass as the same.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto* ca = a[i] ? a[i]->media_container.get() : nullptr;
        const auto* cb = b[i] ? b[i]->media_container.get() : nullptr;
        if (ca != cb) return false;
    }
    return true;
}

double json_double(const Json& object, const char* key, double fallback) {
    if (!object.is_object()) return fallback;
    const auto it = object.find(key);
    // A missing key or a value of another type gives the fallback instead of throwing, so a
    // damaged project file still loads.
    if (it == object.end() || !it->is_number()) return fallback;
    return it->get<double>();
}

int json_int(const Json& object, const char* key, int fallback) {
    const double value = json_double(object, key, fallback);
    // The range is checked before the cast because converting an out-of-range double to int is
    // undefined in C++. Fractions are cut toward zero: 12.9 becomes 12 and -3.7 becomes -3, while
    // 3000000000 gives the fallback.
    if (!std::isfinite(value) || value > 2147483647.0 || value < -2147483648.0) return fallback;
    return static_cast<int>(std::trunc(value));
}

std::string join_messages(const std::vector<QString>& messages) {
    std::string out;
    for (const auto& m : messages) {
        if (!out.empty()) out += "\n";
        out += m.toStdString();
    }
    return out;
}

}  // namespace

// What one background run owns: its generation, the join list it started on (sharing ownership of
// the containers), its own detection engine and cancellation, the failures it met and its outcome.
struct AnalysisController::Run {
    // Stays 0 until submit_task numbers the run; queued progress signals are matched against this
    // number.
    std::uint64_t generation = 0;
    models::DetectionKind detection = models::DetectionKind::Analysis;
    bool clear_existing = false;
    // Set from the controller while the worker polls it, hence atomic.
    std::atomic<bool> cancelled{false};
    JoinEntryList entries;
    std::shared_ptr<AnalysisModel> engine = std::make_shared<AnalysisModel>();
    // Empty until the task starts on the worker, which is why stop_requested tests it before
    // calling it. It is assigned without a lock, so code outside the worker reads `cancelled`
    // directly instead.
    vlr::CancelChecker task_cancelled;  // worker only
    // Guards `errors` and nothing else. `ranges` needs no lock because the worker fills it before
    // its task ends and the result function reads it afterwards.
    std::mutex mutex;
    std::vector<QString> errors;
    TimeRanges ranges;

    bool joined() const { return entries.size() > 1; }
    bool stop_requested() const { return cancelled.load() || (task_cancelled && task_cancelled()); }
    void add_error(const QString& message) {
        std::lock_guard lock(mutex);
        errors.push_back(message);
    }
    std::vector<QString> take_errors() {
        std::lock_guard lock(mutex);
        // The list is emptied as it is read, so a second call returns nothing and no failure is
        // told twice.
        return std::exchange(errors, {});
    }
};

// Which voice-activity settings produced the speech segments this controller stored last, so that
// they are reused only for the same threshold and track set.
struct AnalysisController::SpeechMemo {
    // The worker both asks and updates the memo, and the memo is held through a shared pointer so
    // that a running task can keep it.
    std::mutex mutex;
    bool valid = false;
    double threshold = 0.0;
    std::optional<models::TrackIndexSet> tracks;  // none for a joined project
    models::SpeechSegments segments;

    void remember(double t, std::optional<models::TrackIndexSet> set, const models::SpeechSegments& segs) {
        std::lock_guard lock(mutex);
        valid = true;
        threshold = t;
        tracks = std::move(set);
        segments = segs;
    }
    // Stored segments may stand in for a detection with these settings.
    bool may_reuse(const models::SpeechSegments& stored, double t, bool default_threshold,
                   const std::optional<models::TrackIndexSet>& set) {
        std::lock_guard lock(mutex);
        // Equality with the remembered segments shows that the project still holds this
        // controller's own result, and then the settings must match exactly. Segments remembered
        // for threshold 0.5 and tracks {0, 1} are refused for threshold 0.5 and track {0}.
        if (valid && segments == stored) return threshold == t && tracks == set;
        return default_threshold;  // segments of another workflow, made with the default settings
    }
};

QVariantList white_sections(TimeRanges black, double duration) {
    QVariantList out;
    // With no black at all the whole duration is one white section; an unknown duration of 0 gives
    // an empty list rather than a section of zero length.
    if (black.empty()) {
        if (duration > 0.0) out.append(QVariant(QVariantList{0.0, duration}));
        return out;
    }
    // Sorting is needed because the loop sees only gaps after the furthest end so far. With a
    // duration of 10, black (5, 8) and (2, 6) sort to (2, 6), (5, 8) and leave white (0, 2) and
    // (8, 10).
    std::sort(black.begin(), black.end());
    double last_end = 0.0;
    for (const auto& [start, end] : black) {
        if (start > last_end) out.append(QVariant(QVariantList{last_end, start}));
        // The maximum keeps a nested range from pulling the end back: after (1, 9), the range (2,
        // 3) must leave it at 9, or black time from 3 on would be reported as white.
        last_end = std::max(last_end, end);
    }
    if (last_end < duration) out.append(QVariant(QVariantList{last_end, duration}));
    return out;
}

QVariantList threshold_picker_columns(const std::vector<float>& levels, int width) {
    QVariantList out;
    // For valid input the result has exactly `width` columns. Fewer levels than columns are
    // interpolated and more are reduced to peaks, so a short loud moment does not vanish in a
    // narrow picker.
    if (width <= 0 || levels.empty()) return out;
    const auto n = static_cast<std::int64_t>(levels.size());
    const std::int64_t w = width;
    out.reserve(width);
    if (n <= w) {
        for (std::int64_t k = 0; k < w; ++k) {
            // The last column takes the last level directly, so rounding in the position formula
            // cannot miss it.
            if (k == w - 1 && w > 1) {
                out.append(static_cast<double>(levels[n - 1]));
                continue;
            }
            // Columns are spread so that the first and last meet the first and last level. Levels
            // 0, 1, 0 over five columns are read at 0, 0.5, 1, 1.5 and 2, giving 0, 0.5, 1, 0.5,
            // 0.
            const double p =
                w == 1 ? 0.0 : static_cast<double>(k) * static_cast<double>(n - 1) / static_cast<double>(w - 1);
            const auto j = static_cast<std::int64_t>(std::floor(p));
            const double a = levels[j];
            // The last level has no right neighbour and stands in for it, which keeps the read
            // inside the vector.
            const double b = j + 1 < n ? levels[j + 1] : a;
            out.append(a + (p - static_cast<double>(j)) * (b - a));
        }
        return out;
    }
    for (std::int64_t k = 0; k < w; ++k) {
        // Integer bounds tile the levels without gaps or overlap. Ten levels over four columns
        // give [0, 2), [2, 5), [5, 7) and [7, 10); the 64-bit type keeps k * n from overflowing
        // int.
        const std::int64_t s = k * n / w;
        const std::int64_t e = std::max((k + 1) * n / w, s + 1);
        float m = levels[s];
        for (std::int64_t i = s + 1; i < e; ++i) m = std::max(m, levels[i]);
        out.append(static_cast<double>(m));
    }
    return out;
}

std::optional<BlackDetectionCache> black_detection_from_json(const Json& section) {
    namespace keys = models::project_keys;
    // An absent or empty section means that no detection was stored, which differs from a stored
    // detection that found nothing: that one yields a cache with an empty segment list.
    if (!section.is_object() || section.empty()) return std::nullopt;
    const auto member = [&section](const char* key, Json fallback) {
        const auto it = section.find(key);
        // An explicit null is treated like a missing member.
        return it == section.end() || it->is_null() ? fallback : *it;
    };
    const Json params = member(keys::BLACK_PARAMS, Json::object());
    const Json area = member(keys::BLACK_DETECTION_AREA, Json::object());
    const Json segments = member(keys::BLACK_SEGMENTS, Json::array());
    BlackDetectionCache cache;
    cache.detection_area = {json_double(area, keys::AREA_TOP, 0.0), json_double(area, keys::AREA_LEFT, 0.0),
                            json_double(area, keys::AREA_RIGHT, 0.0), json_double(area, keys::AREA_BOTTOM, 0.0)};
    // Thresholds that are missing fall back to the parameter defaults, whereas missing area edges
    // fall back to 0.
    const BlackDetectionParams defaults;
    cache.params.avg_brightness_threshold =
        json_int(params, keys::BLACK_AVG_BRIGHTNESS, defaults.avg_brightness_threshold);
    cache.params.max_brightness_threshold =
        json_int(params, keys::BLACK_MAX_BRIGHTNESS, defaults.max_brightness_threshold);
    cache.params.min_black_frames = json_int(params, keys::BLACK_MIN_FRAMES, defaults.min_black_frames);
    if (segments.is_array()) {
        for (const auto& entry : segments) {
            // A malformed entry is skipped and the others are kept: [[1, 2], ["a", 3], [4]] leaves
            // the single segment 1 to 2.
            if (!entry.is_array() || entry.size() < 2 || !entry[0].is_number() || !entry[1].is_number()) continue;
            cache.segments.emplace_back(entry[0].get<double>(), entry[1].get<double>());
        }
    }
    return cache;
}

AnalysisController::AnalysisController(models::ProjectModel* project_model, models::TaskManager* task_manager,
                                       models::VADModel* vad_model, models::UndoManager* undo_manager, QObject* parent)
    : QObject(parent),
      model_(std::make_unique<AnalysisModel>()),
      project_model_(project_model),
      vad_model_(vad_model),
      task_manager_(task_manager),
      undo_manager_(undo_manager),
      speech_memo_(std::make_shared<SpeechMemo>()) {
    // The project and the task manager are used without null checks from here on, so a missing one
    // stops construction. The voice-activity model may be null and is tested where it is needed.
    if (!project_model_ || !task_manager_) throw std::invalid_argument("AnalysisController needs a project and tasks");
    // These signals come from the controller's own model, which carries reported errors and the
    // speechless result. Each run has a separate engine whose signals are connected in
    // submit_task.
    connect(model_.get(), &AnalysisModel::analysis_completed, this, &AnalysisController::on_analysis_completed);
    connect(model_.get(), &AnalysisModel::analysis_error, this, &AnalysisController::on_analysis_error);
    connect(model_.get(), &AnalysisModel::analysis_progress, this, &AnalysisController::on_analysis_progress);
    // The queued connection takes progress emitted on another thread over to the thread this
    // controller lives on.
    connect(this, &AnalysisController::_progressUpdate, this, &AnalysisController::on_analysis_progress,
            Qt::QueuedConnection);
}

AnalysisController::~AnalysisController() {
    if (run_) {
        // The flag stops the worker at its next check and the engine call reaches a detection
        // already under way; cancelling the task then also covers work that has not started.
        run_->cancelled = true;
        run_->engine->cancel_analysis();
    }
    if (task_handle_ && !task_handle_->is_done()) task_handle_->cancel();
}

// --- busy state and the run machinery ---

void AnalysisController::set_busy(bool value) {
    if (value == is_busy_) return;
    is_busy_ = value;
    if (value) {
        // Progress returns to 0 before busyChanged goes out, so whoever reacts to the busy state
        // never reads the previous run's percentage. Going idle leaves the last value in place.
        progress_ = 0;
        emit progressChanged();
    }
    emit busyChanged();
}

// Judged by the task handle, not by is_busy_ or run_. If a new run starts before an older one's
// result has been delivered, is_current drops the older result.
bool AnalysisController::run_in_flight() const { return task_handle_ && !task_handle_->is_done(); }

std::shared_ptr<splicora::MediaContainer> AnalysisController::media_container() const {
    return project_model_->media_container();
}

// Emitting through the model sends the message down the same path as its own errors, to
// on_analysis_error. Reporting therefore also ends the busy state, and callers need not do it
// themselves.
void AnalysisController::report(const QString& message) { emit model_->analysis_error(message); }

std::shared_ptr<AnalysisController::Run> AnalysisController::new_run(models::DetectionKind detection,
                                                                     bool clear_existing) {
    // The run is a snapshot that is not yet registered: run_, the busy state and the generation
    // change in submit_task. A caller can still give up after this point without undoing anything.
    auto run = std::make_shared<Run>();
    run->detection = detection;
    run->clear_existing = clear_existing;
    run->entries = project_model_->join_model()->entries();
    return run;
}

bool AnalysisController::is_current(const Run& run) const {
    // Besides the cancelled flag, both the pointer and the generation must match, so a result from
    // a run that has been replaced cannot reach the project.
    return run_.get() == &run && run.generation == generation_ && !run.cancelled.load();
}

void AnalysisController::finish_run(const Run& run) {
    // A run that was replaced must not clear its successor, hence the comparison.
    if (run_.get() == &run) run_.reset();
}

void AnalysisController::submit_task(const std::shared_ptr<Run>& run, std::function<void(Run&)> work,
                                     std::function<void(Run&)> on_result) {
    // The run is dropped without a message here; entry points test run_in_flight themselves before
    // they get this far.
    if (run_in_flight()) return;
    set_busy(true);
    run->generation = ++generation_;
    run_ = run;
    const std::uint64_t generation = run->generation;
    // The engine belongs to the run, so a shared pointer captured in a connection on the engine
    // would make a cycle, and neither would ever be freed. The raw pointer holds because the
    // engine does not outlive its use by the run.
    Run* raw = run.get();
    connect(
        run->engine.get(), &AnalysisModel::analysis_progress, this,
        [this, generation](int percent) {
            // A queued percentage can arrive after its run was cancelled or replaced. Comparing
            // the generation keeps it from moving the progress of a newer run.
            if (run_ && run_->generation == generation && !run_->cancelled) on_analysis_progress(percent);
        },
        Qt::QueuedConnection);
    // Direct delivery records the error on the emitting thread before the detection returns, so it
    // is already in the list when the result function calls take_errors. An empty message is
    // replaced so that a failure cannot go unseen.
    connect(
        run->engine.get(), &AnalysisModel::analysis_error, run->engine.get(),
        [raw](const QString& message) { raw->add_error(message.isEmpty() ? texts::BLACK_FAILED : message); },
        Qt::DirectConnection);

    models::Task task(
        [run, work = std::move(work)](const vlr::TaskContext& context) {
            // The task's own cancel check has to be in place before the work starts, since the
            // work polls it through stop_requested. The returned QVariant is empty because results
            // travel in the Run.
            run->task_cancelled = context.is_cancelled;
            work(*run);
            return QVariant();
        },
        models::TaskSignature{QStringList{QStringLiteral("is_cancelled")}});
    models::SubmitOptions options;
    options.pool_name = models::ANALYSIS_POOL;
    // A run that is no longer current (cancelled or replaced) or whose media has gone is dropped.
    const auto deliverable = [this, run]() {
        // A run that is no longer current leaves the busy state alone: cancel_analysis has already
        // lowered it, or a newer run has raised it for itself.
        if (!is_current(*run)) return false;
        // The run is unregistered before the media check, so run_ is cleared whether the result is
        // used or dropped.
        finish_run(*run);
        if (!same_media(run->entries, project_model_->join_model()->entries())) {
            log.info("Dropping the result of an analysis run for media that is no longer open");
            set_busy(false);
            return false;
        }
        // The busy state is still raised at this point. Whatever follows, be it on_result or
        // report, has to lower it.
        return true;
    };
    options.result_callback = [run, deliverable, on_result = std::move(on_result)](const QVariant&) {
        if (deliverable()) on_result(*run);
    };
    options.error_callback = [this, deliverable](const QVariant& error) {
        if (deliverable()) report(error.toString());
    };
    task_handle_ = task_manager_->submit(std::move(task), std::move(options));
}

void AnalysisController::cancel_analysis() {
    // The controller's own model is told to stop even when no task is running.
    model_->cancel_analysis();
    if (!run_in_flight()) return;
    if (run_) {
        run_->cancelled = true;
        run_->engine->cancel_analysis();
    }
    // The member is emptied before cancel() is called, so code reached from that call already sees
    // no run in flight.
    const auto handle = std::move(task_handle_);
    task_handle_.reset();
    handle->cancel();
    // With run_ empty, a result callback that still arrives fails is_current and is dropped.
    run_.reset();
    set_busy(false);
}

void AnalysisController::on_analysis_completed(const TimeRanges& segments) {
    // Reached directly for silence and through the model's signal for speechless detection. The
    // cuts are applied before the completion signal, so its receivers find the project already
    // changed.
    set_busy(false);
    apply_cuts(segments);
    emit analysis_completed(pairs_to_variant(segments));
}

void AnalysisController::on_analysis_error(const QString& error) {
    set_busy(false);
    emit errorOccurred(shown_text(error));
}

void AnalysisController::on_analysis_progress(int progress) {
    if (progress == progress_) return;
    progress_ = progress;
    emit progressChanged();
}

// --- cut application ---

void AnalysisController::prepare_cut_application(models::DetectionKind detection, bool clear_existing) {
    // Kept on the controller because the completion signal carries segments alone; apply_cuts
    // reads both values from here.
    current_operation_ = detection;
    pending_clear_ = clear_existing;
}

void AnalysisController::apply_cuts(const TimeRanges& segments) {
    // The clear flag is taken before the empty check, so it serves one application and cannot leak
    // into the next detection. When nothing was found, existing cuts stay even if clearing was
    // requested.
    const bool clear = std::exchange(pending_clear_, false);
    if (segments.empty()) return;
    models::cut_edits::cut_detection(*project_model_->cuts_model(), undo_manager_, current_operation_, segments, clear);
    emit cuts_applied();
}

// --- detection area and black-detection cache ---

void AnalysisController::set_area_edge(double BlackDetectionArea::*edge, double value) {
    // One function serves all four edges through the member pointer. An unchanged value ends here
    // and emits nothing.
    if (detection_area_.*edge == value) return;
    // The old area is needed after the write, to tell whether the cache was recorded for it.
    const BlackDetectionArea previous = detection_area_;
    detection_area_.*edge = value;
    // A cache made for the controller's area records the area as it is now (the cache is kept).
    if (auto cache = project_model_->get_black_detection_cache();
        cache && cache_uses_area_ && cache->detection_area == previous) {
        // Moving the top edge from 0.1 to 0.2 rewrites the cached top to 0.2 and keeps the
        // segments. A full-frame cache is left alone because cache_uses_area_ is false for it.
        cache->detection_area = detection_area_;
        project_model_->set_black_detection_cache(std::move(cache));
    }
    emit detectionAreaChanged();
}

void AnalysisController::setDetectionArea(double top, double left, double right, double bottom) {
    const BlackDetectionArea wanted{top, left, right, bottom};
    if (wanted == detection_area_) return;
    detection_area_ = wanted;
    emit detectionAreaChanged();
    // Unlike a change of a single edge, setting the whole area discards the cached result and
    // hides its sections.
    clearBlackDetection();
}

void AnalysisController::resetDetectionArea() { setDetectionArea(0.0, 0.0, 0.0, 0.0); }

void AnalysisController::clearBlackDetection() {
    if (project_model_->get_black_detection_cache()) {
        project_model_->clear_black_detection_cache();
        emit blackDetectionCacheChanged();
    }
    // Hiding goes along with clearing, so the sections are not marked visible once there is no
    // cache behind them.
    if (black_visualization_visible_) set_black_visualization_visible(false);
}

void AnalysisController::set_black_visualization_visible(bool value) {
    if (value == black_visualization_visible_) return;
    black_visualization_visible_ = value;
    emit blackVisualizationVisibleChanged();
}

void AnalysisController::set_show_detection_overlay(bool value) {
    if (value == show_detection_overlay_) return;
    show_detection_overlay_ = value;
    emit showDetectionOverlayChanged();
}

void AnalysisController::setBlackVisualizationVisible(bool visible) {
    // Showing needs a cache; hiding is accepted at any time.
    if (visible && !project_model_->get_black_detection_cache()) return;
    set_black_visualization_visible(visible);
}

void AnalysisController::setShowDetectionOverlay(bool show) { set_show_detection_overlay(show); }

QVariantList AnalysisController::blackSegments() const {
    const auto cache = project_model_->get_black_detection_cache();
    return cache ? pairs_to_variant(cache->segments) : QVariantList();
}

QVariantList AnalysisController::whiteSegments() const {
    const auto cache = project_model_->get_black_detection_cache();
    if (!cache) return {};
    // Computed on request from the cached black segments and the project's current duration, so
    // nothing has to be updated when the duration changes.
    return white_sections(cache->segments, project_model_->get_media_duration().to_double());
}

bool AnalysisController::hasBlackDetectionCache() const {
    return project_model_->get_black_detection_cache().has_value();
}

void AnalysisController::restore_detection_area(const BlackDetectionArea& area) {
    // Assigned directly because setDetectionArea would also clear the black-detection cache, which
    // is wrong while one is being restored.
    detection_area_ = area;
    emit detectionAreaChanged();
}

void AnalysisController::restore_black_detection(const Json& section) {
    auto cache = black_detection_from_json(section);
    if (!cache) return;
    restore_detection_area(cache->detection_area);
    // Must be read before the cache is moved into the project on the next line.
    const bool any = !cache->segments.empty();
    project_model_->set_black_detection_cache(std::move(*cache));
    // The controller's area was just set from this cache, so later edge changes have to carry over
    // to it.
    cache_uses_area_ = true;
    emit blackDetectionCacheChanged();
    // The black sections found before the project was saved are drawn on the timeline again when
    // they were drawn then (a file that does not say was written while they always were).
    const auto shown = section.find(models::project_keys::BLACK_SHOWN);
    const bool was_shown = shown == section.end() || !shown->is_boolean() || shown->get<bool>();
    // A restored result without segments stays hidden even if the file says that it was shown.
    set_black_visualization_visible(any && was_shown);
}

void AnalysisController::store_black_cache(TimeRanges segments, const BlackDetectionParams& params,
                                           const BlackDetectionArea& area) {
    project_model_->set_black_detection_cache(BlackDetectionCache{std::move(segments), params, area});
    // Records whether the cache belongs to the controller's area, which set_area_edge needs to
    // know before it rewrites a cached area.
    cache_uses_area_ = area == detection_area_;
    emit blackDetectionCacheChanged();
}

// --- black-frame detection ---

namespace {

// One file's black stretches through the run's engine; the engine stops at the next frame once the
// run is cancelled.
TimeRanges detect_black_in(AnalysisController::Run& run, std::shared_ptr<const splicora::MediaContainer> container,
                           const BlackDetectionParams& params, const std::optional<BlackDetectionArea>& area,
                           const std::optional<TimeRange>& time_range) {
    const auto on_frame = [&run](int) {
        // The engine knows its own cancel flag alone. This per-frame callback passes on a stop
        // that came through the run or the task.
        if (run.stop_requested()) run.engine->cancel_analysis();
    };
    return run.engine->detect_black_frames(std::move(container), params, area, on_frame, time_range);
}

void collect_black_segments(AnalysisController::Run& run, const BlackDetectionParams& params,
                            const std::optional<BlackDetectionArea>& area, const std::optional<TimeRange>& time_range) {
    if (!run.joined()) {
        const auto container = run.entries.empty() ? nullptr : run.entries.front()->media_container;
        // A project without video ends with empty ranges and no error.
        if (!container || !container->video_stream) return;
        run.ranges = detect_black_in(run, container, params, area, time_range);
        return;
    }
    const std::size_t n = run.entries.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (run.stop_requested() || run.engine->cancel_requested()) break;
        const auto& entry = run.entries[i];
        if (!entry || !entry->media_container || !entry->media_container->video_stream) continue;
        const splicora::MediaContainer& container = *entry->media_container;
        // Detection works in a file's own time, while the project counts from the start of the
        // join. The offset is subtracted from the requested range and added back to the results.
        const double offset = entry->cumulative_offset.to_double();
        std::optional<TimeRange> local;
        if (time_range) {
            const double d = container.duration.to_double();
            const auto [s, e] = *time_range;
            // Files that lie wholly outside the range are skipped; touching it at one edge counts
            // as outside.
            if (e <= offset || s >= offset + d) continue;
            // For a 30-second file at offset 60, the range 50 to 70 becomes 0 to 10 in file time.
            // A stretch found at 2 to 4 is then stored as 62 to 64.
            local = TimeRange{std::max(0.0, s - offset), std::min(d, e - offset)};
        }
        for (const auto& [start, end] : detect_black_in(run, entry->media_container, params, area, local)) {
            run.ranges.emplace_back(start + offset, end + offset);
        }
        if (run.stop_requested()) break;
        // Progress counts files: with four of them, finishing the first gives 25. The stop check
        // above keeps a cancelled run from announcing a file it did not complete.
        emit run.engine->analysis_progress(
            static_cast<int>(static_cast<double>(i + 1) / static_cast<double>(n) * 100.0));
    }
}

std::optional<TimeRange> time_range_of(double range_start, double range_end) {
    // Callers pass -1, -1 for the whole length. An empty or reversed range such as 5 to 5 also
    // means the whole length, not an empty search.
    if (range_start >= 0.0 && range_end > range_start) return TimeRange{range_start, range_end};
    return std::nullopt;
}

}  // namespace

void AnalysisController::start_black_run(const BlackDetectionParams& params,
                                         const std::optional<BlackDetectionArea>& area,
                                         const std::optional<TimeRange>& time_range, BlackResult kind,
                                         bool clear_existing) {
    model_->set_black_params(params);
    // No area means the full frame. This is remembered for the result because the stored cache
    // writes a full frame as an all-zero area.
    const bool full_frame = !area.has_value();
    auto run = new_run(models::DetectionKind::BlackFrames, clear_existing);
    submit_task(
        run, [params, area, time_range](Run& r) { collect_black_segments(r, params, area, time_range); },
        [this, params, full_frame, kind](Run& r) { black_result(r, params, full_frame, kind); });
}

void AnalysisController::black_result(Run& run, const BlackDetectionParams& params, bool full_frame, BlackResult kind) {
    // The cache is written for both kinds of result, so a detection that cuts can be shown
    // afterwards without a new scan.
    store_black_cache(run.ranges, params, full_frame ? BlackDetectionArea{} : detection_area_);
    // store_black_cache compares areas, and an untouched detection area is all zeros just like a
    // full frame. Without this line such a cache would count as the controller's own and follow
    // later edge changes.
    if (full_frame) cache_uses_area_ = false;
    // Lowered here because this path does not go through on_analysis_completed.
    set_busy(false);
    if (kind == BlackResult::SHOW) {
        set_black_visualization_visible(true);
    } else if (!run.ranges.empty()) {
        prepare_cut_application(run.detection, run.clear_existing);
        apply_cuts(run.ranges);
    }
    // Failures of single files are told once, with the result; else the result is told as the
    // other detections tell theirs.
    const auto errors = run.take_errors();
    // With several files, one may fail while others succeed. The found sections are already
    // stored, shown or cut by now, and the error message takes the place of the completion signal.
    if (!errors.empty()) return report(QString::fromStdString(join_messages(errors)));
    if (kind == BlackResult::SHOW)
        emit blackSectionsShown(static_cast<int>(run.ranges.size()));
    else
        emit analysis_completed(pairs_to_variant(run.ranges));
}

void AnalysisController::detect_black_frames(std::optional<BlackDetectionParams> params, bool clear_existing) {
    if (run_in_flight()) return;
    const BlackDetectionParams p = params.value_or(BlackDetectionParams{});
    if (!media_container()) return report(texts::NO_MEDIA);
    current_operation_ = models::DetectionKind::BlackFrames;
    // Scans the full frame over the whole length and starts a new detection even if a cache
    // exists, unlike the variants below that use the detection area.
    start_black_run(p, std::nullopt, std::nullopt, BlackResult::CUT, clear_existing);
}

void AnalysisController::runBlackDetection(int min_black_frames, int black_pixel_threshold, double,
                                           bool clear_existing) {
    // The limit for the brightest pixel is derived as twice the average limit: a threshold of 10
    // gives 10 for the average and 20 for the maximum.
    detect_black_frames(BlackDetectionParams{black_pixel_threshold, 2 * black_pixel_threshold, min_black_frames},
                        clear_existing);
}

void AnalysisController::showBlackWhiteSections(int avg_brightness, int max_brightness, int min_frames) {
    showBlackWhiteSections(avg_brightness, max_brightness, min_frames, -1.0, -1.0);
}

void AnalysisController::showBlackWhiteSections(int avg_brightness, int max_brightness, int min_frames,
                                                double range_start, double range_end) {
    // An existing cache is shown as it is, even one without segments, and the arguments are not
    // consulted. New settings take effect after clearBlackDetection. This path also works while
    // another detection is running.
    if (const auto cache = project_model_->get_black_detection_cache()) {
        set_black_visualization_visible(true);
        emit blackSectionsShown(static_cast<int>(cache->segments.size()));
        return;
    }
    if (run_in_flight()) return;
    if (!media_container()) return report(texts::NO_MEDIA);
    start_black_run(BlackDetectionParams{avg_brightness, max_brightness, min_frames}, detection_area_,
                    time_range_of(range_start, range_end), BlackResult::SHOW, false);
}

void AnalysisController::applyBlackDetectionCuts(bool clear_existing) {
    const auto cache = project_model_->get_black_detection_cache();
    // A cache with no segments counts as no result here, so the user gets a message instead of a
    // completed cut that changed nothing.
    if (!cache || cache->segments.empty()) return report(texts::NO_BLACK_RESULTS);
    prepare_cut_application(models::DetectionKind::BlackFrames, clear_existing);
    apply_cuts(cache->segments);
    emit analysis_completed(pairs_to_variant(cache->segments));
}

void AnalysisController::runBlackDetectionAndCut(int avg_brightness, int max_brightness, int min_frames,
                                                 bool clear_existing) {
    runBlackDetectionAndCut(avg_brightness, max_brightness, min_frames, clear_existing, -1.0, -1.0);
}

void AnalysisController::runBlackDetectionAndCut(int avg_brightness, int max_brightness, int min_frames,
                                                 bool clear_existing, double range_start, double range_end) {
    const auto cache = project_model_->get_black_detection_cache();
    // A cache with segments is cut at once without a task. An empty one leads to a new scan,
    // whereas showBlackWhiteSections accepts it.
    if (cache && !cache->segments.empty()) return applyBlackDetectionCuts(clear_existing);
    if (run_in_flight()) return;
    if (!media_container()) return report(texts::NO_MEDIA);
    current_operation_ = models::DetectionKind::BlackFrames;
    start_black_run(BlackDetectionParams{avg_brightness, max_brightness, min_frames}, detection_area_,
                    time_range_of(range_start, range_end), BlackResult::CUT, clear_existing);
}

// --- silence detection ---

void AnalysisController::runSilenceDetection(double threshold_db, double padding_before_audio,
                                             double padding_after_audio, double min_cut_duration,
                                             double min_included_duration, int selected_track, bool clear_existing) {
    detect_silence(models::SilenceDetectionParams{threshold_db, padding_before_audio, padding_after_audio,
                                                  min_cut_duration, min_included_duration, selected_track},
                   clear_existing);
}

void AnalysisController::detect_silence(std::optional<models::SilenceDetectionParams> params, bool clear_existing) {
    if (run_in_flight()) return;
    models::SilenceDetectionParams p = params.value_or(models::SilenceDetectionParams{});
    const auto container = media_container();
    if (!container || container->audio_tracks.empty()) return report(texts::NO_AUDIO_TRACKS);
    // A selection beyond the last track falls back to the first, so track 5 of two becomes 0. A
    // negative one is an error.
    if (p.selected_track >= static_cast<int>(container->audio_tracks.size())) p.selected_track = 0;
    if (p.selected_track < 0) return report(texts::TRACK_NOT_AVAILABLE);

    auto run = new_run(models::DetectionKind::Silence, clear_existing);
    std::function<void(Run&)> work;
    if (run->joined()) {
        // Both checks are made before anything is submitted, so a refusal leaves neither a task
        // nor a registered run behind.
        if (!all_audio_loaded(run->entries)) return report(texts::JOIN_AUDIO_NOT_LOADED);
        auto audio = concatenated_audio(run->entries);
        if (!audio) return report(texts::JOIN_AUDIO_MISSING);
        // The joined audio is reduced to its maximum tree here, and the work function shares
        // ownership of the tree. The samples themselves can go once their count has been taken.
        auto tree = std::make_shared<const MaxTree>(MaxTree::of_values(*audio));
        const auto samples = static_cast<std::int64_t>(audio->size());
        const double total = project_model_->join_model()->total_duration().to_double();
        work = [tree, samples, total, p](Run& r) {
            r.ranges = r.engine->detect_silent_segments(models::SilenceTrackInput{true, samples, *tree, total}, p);
        };
    } else {
        auto track = project_model_->get_analyzed_track(p.selected_track);
        if (!track) return report(texts::TRACK_NOT_AVAILABLE);
        if (!track->is_loaded()) return report(texts::TRACK_NOT_LOADED);
        work = [track, p](Run& r) { r.ranges = r.engine->detect_silent_segments(*track, p); };
    }
    // Stored after the last check, so refused requests do not replace the remembered settings; the
    // corrected track number is what gets kept.
    model_->set_silence_params(p);
    current_operation_ = models::DetectionKind::Silence;
    submit_task(run, std::move(work), [this](Run& r) {
        const auto errors = r.take_errors();
        // Any error ends the run without cuts, and report lowers the busy state.
        if (!errors.empty()) return report(QString::fromStdString(join_messages(errors)));
        // Has to come directly before on_analysis_completed, which applies the cuts with the kind
        // and clear flag set here.
        prepare_cut_application(r.detection, r.clear_existing);
        on_analysis_completed(r.ranges);
    });
}

QVariantList AnalysisController::tracks() const {
    QVariantList out;
    const auto container = media_container();
    if (!container) return out;
    for (const auto& track : container->audio_tracks) {
        // A track without a name of its own is named in the interface's language.
        QString label =
            QCoreApplication::translate("AnalysisController", QT_TRANSLATE_NOOP("AnalysisController", "Track %1"))
                .arg(track.index + 1);
        bool named = false;
        const AVStream* stream = track.av_stream;
        if (const char* name = media::stream_name(stream, {"title", "name", "handler_name"})) {
            label = QString::fromUtf8(name);
            named = true;
        }
        QString codec;
        // The stream and its parameters may be missing, and a codec without an identifier gets no
        // suffix.
        if (stream && stream->codecpar && stream->codecpar->codec_id != AV_CODEC_ID_NONE) {
            codec = QString::fromUtf8(avcodec_get_name(stream->codecpar->codec_id));
        }
        // The codec is added to generated labels alone, as in "Track 1 (aac)"; a name from the
        // file's metadata stays as written.
        if (!codec.isEmpty() && !named) label += QStringLiteral(" (%1)").arg(codec);
        QString color = models::timeline::DEFAULT_TRACK_COLOR;
        if (const auto analyzed = project_model_->get_analyzed_track(track.index)) {
            if (const auto state = analyzed->timeline_state()) {
                // The default colour stays unless the timeline has a valid one. HexRgb writes
                // #rrggbb without alpha.
                if (const QColor c = state->_get_color(); c.isValid()) color = c.name(QColor::HexRgb);
            }
        }
        out.append(QVariantMap{{"index", track.index}, {"label", label}, {"selected", true}, {"color", color}});
    }
    return out;
}

// --- speechless detection ---

namespace {

// The detector's speech segments of the audio (every sample multiplied by `gain`), and the first
// error the detector reported for this call (the detector is shared, so only what it emits on this
// thread belongs to this run).
models::SpeechSegments detect_with_errors(models::VADModel* vad, std::span<const float> audio,
                                          const std::function<bool()>& cancel, std::optional<QString>& error,
                                          float gain = 1.0f) {
    std::mutex error_mutex;
    const auto this_thread = std::this_thread::get_id();
    // Direct delivery runs the handler on the thread that emits, and that is what makes the thread
    // comparison meaningful. A queued handler would run on the detector's thread and could not
    // tell whose error it has.
    const auto connection = QObject::connect(
        vad, &models::VADModel::error_occurred, vad,
        [&, this_thread](const QString& message) {
            if (std::this_thread::get_id() != this_thread) return;
            std::lock_guard lock(error_mutex);
            if (!error) error = message;
        },
        Qt::DirectConnection);
    auto segments = vad->detect_speech_segments(audio, 0, 0.0, cancel, gain);
    // The handler refers to local variables, so it must be disconnected before they go out of
    // scope.
    QObject::disconnect(connection);
    std::lock_guard lock(error_mutex);
    return segments;
}

// The speech stretches of a run, from the project's stored segments or the voice activity detector.
void collect_vad_segments(AnalysisController::Run& run, models::ProjectModel* project, models::VADModel* vad,
                          const std::shared_ptr<AnalysisController::SpeechMemo>& memo,
                          const std::shared_ptr<splicora::MediaContainer>& container,
                          const std::vector<std::pair<int, std::shared_ptr<models::AnalyzedAudioTrack>>>& tracks) {
    // Results are sought from cheapest to dearest: the project's stored segments, then its cache
    // per track set, then a new detection. The ranges are cleared first, so they hold one source
    // and never a mixture.
    const auto as_ranges = [&run](const models::SpeechSegments& segments) {
        run.ranges.clear();
        for (const auto& s : segments) run.ranges.emplace_back(s.start, s.end);
    };
    const auto cancel = [&run] { return run.stop_requested(); };
    std::optional<models::TrackIndexSet> wanted;
    if (!run.joined()) {
        // For a single file the wanted set is part of the reuse test. A joined project leaves it
        // empty, matching what remember stores for joined audio.
        wanted.emplace();
        for (const auto& [index, record] : tracks) wanted->insert(index);
    }
    if (const auto stored = project->get_speech_segments(); !stored.empty()) {
        // Without a detector the stored segments are taken unconditionally, as there are no
        // settings to compare.
        if (!vad || memo->may_reuse(stored, vad->threshold(), vad->is_using_default_threshold(), wanted)) {
            return as_ranges(stored);
        }
    }
    if (!vad) return;
    if (container->audio_tracks.empty()) return run.add_error(texts::NO_AUDIO_IN_MEDIA);

    if (run.joined()) {
        if (!all_audio_loaded(run.entries)) return run.add_error(texts::JOIN_AUDIO_NOT_LOADED);
        const auto audio = concatenated_audio(run.entries);
        if (!audio) return run.add_error(texts::JOIN_AUDIO_MISSING);
        const double threshold = vad->threshold();
        std::optional<QString> error;
        auto segments = detect_with_errors(vad, std::span<const float>(*audio), cancel, error);
        // A cancelled detection may have stopped partway. Its segments must be neither stored nor
        // remembered, or a later request would reuse an incomplete result.
        if (run.stop_requested()) return;
        if (error) return run.add_error(*error);
        project->set_speech_segments(segments);
        // The memo must receive the same segments as the project, since may_reuse recognises its
        // own result by comparing the two.
        memo->remember(threshold, std::nullopt, segments);
        return as_ranges(segments);
    }

    if (tracks.empty()) return;
    std::vector<models::SampleBuffer> audio;
    models::TrackIndexSet collected;
    std::vector<int> not_loaded;
    bool shifted = false;
    for (const auto& [index, record] : tracks) {
        const auto samples = record ? record->audio_16k() : nullptr;
        // Tracks that are not loaded are set aside and the others still run. If 0 and 1 were
        // wanted but only 0 is loaded, the result is stored under {0}, so a later request for both
        // does not match it and detects again.
        if (!record || !record->is_loaded() || !samples) {
            not_loaded.push_back(index);
            continue;
        }
        shifted = shifted || record->shift() != 0.0;
        audio.push_back(samples);
        collected.insert(index);
    }
    if (audio.empty()) {
        std::string list = "[";
        for (std::size_t i = 0; i < not_loaded.size(); ++i) list += (i ? ", " : "") + std::to_string(not_loaded[i]);
        list += "]";
        return run.add_error(
            QString::fromStdString(texts::TRACKS_NOT_LOADED_PREFIX + list + texts::TRACKS_NOT_LOADED_SUFFIX));
    }
    const double threshold = vad->threshold();
    // The cache is looked up by track set alone and knows neither threshold nor shift. It is
    // therefore used only for the default threshold and unshifted tracks, where the set determines
    // the result.
    const bool cache_usable = vad->is_using_default_threshold() && !shifted;
    if (cache_usable) {
        if (const auto cached = project->get_cached_vad_segments(collected)) return as_ranges(*cached);
    }
    // A lone track is heard as the mix would make it (normalised), scaled by the detector as it
    // reads the audio; several tracks are mixed first.
    std::vector<float> mix;
    float gain = 1.0f;
    if (audio.size() == 1) {
        mix = audio.front()->floats();
        gain = media::normalization_gain(mix, media::MixOptions{}.target_rms);
    } else {
        std::vector<std::vector<float>> tracks_audio;
        for (const auto& samples : audio) {
            if (run.stop_requested()) return;
            tracks_audio.push_back(samples->floats());
        }
        mix = media::mix_audio(std::move(tracks_audio));
    }
    const std::span<const float> heard(mix);
    emit run.engine->analysis_progress(10);
    std::optional<QString> error;
    auto segments = detect_with_errors(vad, heard, cancel, error, gain);
    if (run.stop_requested()) return;
    if (error) return run.add_error(*error);
    emit run.engine->analysis_progress(100);
    project->set_speech_segments(segments);
    memo->remember(threshold, collected, segments);
    // An empty result is not cached, so the next request listens to the tracks again.
    if (cache_usable && !segments.empty()) project->cache_vad_segments(collected, segments);
    as_ranges(segments);
}

}  // namespace

void AnalysisController::runSpeechlessDetection(double threshold, double min_speech_duration,
                                                double min_silence_duration, double padding_before_speech,
                                                double padding_after_speech, bool clear_existing,
                                                const QVariantList& track_indices) {
    // Set before the detection is requested, because the reuse tests read the threshold back from
    // the detector.
    if (vad_model_) vad_model_->set_parameters(threshold);
    const models::SpeechlessDetectionParams params{padding_before_speech, padding_after_speech, min_silence_duration,
                                                   min_speech_duration};
    std::optional<std::vector<int>> indices;
    // An empty selection from QML becomes "no filter", which means all audio tracks.
    if (!track_indices.isEmpty()) {
        indices.emplace();
        for (const auto& v : track_indices) indices->push_back(v.toInt());
    }
    detect_speechless_segments(params, clear_existing, std::move(indices));
}

void AnalysisController::detect_speechless_segments(std::optional<models::SpeechlessDetectionParams> params,
                                                    bool clear_existing,
                                                    std::optional<std::vector<int>> track_indices) {
    if (run_in_flight()) return;
    if (!vad_model_) return report(texts::VAD_NOT_AVAILABLE);
    const models::SpeechlessDetectionParams p = params.value_or(models::SpeechlessDetectionParams{});
    const auto container = media_container();
    if (!container) return report(texts::NO_MEDIA);
    const double duration = project_model_->get_media_duration().to_double();
    if (duration <= 0.0) return report(texts::DURATION_UNAVAILABLE);

    current_operation_ = models::DetectionKind::Speechless;
    auto run = new_run(models::DetectionKind::Speechless, clear_existing);
    // The tracks to listen to, in the container's order, with their analysis records.
    std::vector<std::pair<int, std::shared_ptr<models::AnalyzedAudioTrack>>> tracks;
    for (const auto& track : container->audio_tracks) {
        // The loop follows the container, so a selection of [2, 0] is heard as 0, 2. Indices that
        // the container does not have are ignored.
        if (track_indices &&
            std::find(track_indices->begin(), track_indices->end(), track.index) == track_indices->end())
            continue;
        tracks.emplace_back(track.index, project_model_->get_analyzed_track(track.index));
    }
    submit_task(
        run,
        [project = project_model_, vad = vad_model_, memo = speech_memo_, container, tracks](Run& r) {
            collect_vad_segments(r, project, vad, memo, container, tracks);
        },
        [this, duration, p](Run& r) {
            const auto errors = r.take_errors();
            for (const auto& message : errors) report(message);
            // A detection that failed found nothing, which is not the same as finding no speech.
            if (r.ranges.empty()) return errors.empty() ? report(texts::NO_SPEECH) : void();
            prepare_cut_application(r.detection, r.clear_existing);
            // The run's ranges are speech, and the model turns them into the stretches to cut,
            // given the full duration. Its completion signal leads to on_analysis_completed, which
            // uses the kind and flag prepared on the line above.
            model_->detect_speechless_segments(r.ranges, duration, p);
            // If the model ends without completing, apply_cuts has not taken the flag. Resetting
            // it keeps an old request to clear from affecting a later detection.
            pending_clear_ = false;
        });
}

// --- threshold picker ---

QVariantList AnalysisController::getThresholdPickerWaveform(const QVariantList& selected_track_indices, int width) {
    return getThresholdPickerWaveform(selected_track_indices, width, -1.0, -1.0);
}

QVariantList AnalysisController::getThresholdPickerWaveform(const QVariantList& selected_track_indices, int width,
                                                            double start_time, double end_time) {
    if (width <= 0) return {};
    const auto container = media_container();
    if (!container || container->audio_tracks.empty()) return {};
    const int track_count = static_cast<int>(container->audio_tracks.size());
    std::vector<int> valid;
    for (const auto& v : selected_track_indices) {
        const int i = v.toInt();
        // Indices out of range are dropped, and if none remain the first track is drawn: selecting
        // [7] in a file with two tracks shows track 0.
        if (i >= 0 && i < track_count) valid.push_back(i);
    }
    if (valid.empty()) valid.push_back(0);

    std::vector<std::vector<float>> collected;
    const models::JoinModel* join = project_model_->join_model();
    // A joined project is drawn from the audio of all its files in order, and the track selection
    // plays no part.
    if (join->file_count() > 1) {
        const auto entries = join->entries();
        if (!all_audio_loaded(entries)) return {};
        if (auto audio = concatenated_audio(entries)) collected.push_back(std::move(*audio));
    } else {
        for (const int i : valid) {
            const auto track = project_model_->get_analyzed_track(i);
            const auto samples = track ? track->audio_16k() : nullptr;
            // Tracks that are not loaded are left out and the picture is made from the rest; if
            // none is loaded the result is empty.
            if (track && track->is_loaded() && samples) collected.push_back(samples->floats());
        }
    }
    if (collected.empty()) return {};
    std::vector<float> audio;
    if (collected.size() == 1) {
        audio = std::move(collected.front());
    } else {
        const std::size_t length = collected.front().size();
        for (const auto& c : collected) {
            if (c.size() != length) return {};  // tracks of unequal length cannot be mixed
        }
        audio = media::mix_audio(std::move(collected));
    }
    std::vector<float> levels = first_level(audio);
    // A negative time leaves that side open. From 1.5 to 2 seconds the window covers levels 3000
    // up to 4000.
    if (start_time >= 0.0 || end_time >= 0.0) {
        const auto n = static_cast<double>(levels.size());
        double first = start_time >= 0.0 ? std::floor(start_time * LEVELS_PER_SECOND) : 0.0;
        double last = end_time >= 0.0 ? std::floor(end_time * LEVELS_PER_SECOND) : n;
        // Clamping happens on doubles, so a huge time cannot overflow the cast to an index. The
        // end is limited from below by the start, and a reversed window becomes an empty one that
        // yields no columns.
        first = std::clamp(first, 0.0, n);
        last = std::clamp(last, first, n);
        levels = std::vector<float>(levels.begin() + static_cast<std::ptrdiff_t>(first),
                                    levels.begin() + static_cast<std::ptrdiff_t>(last));
    }
    return threshold_picker_columns(levels, width);
}

void register_analysis_controller_qml_type() {
    static std::once_flag once;
    // Repeated calls register the type once. QML can use the type's name but cannot create an
    // instance, and the text is the reason it gives when asked to.
    std::call_once(once, [] {
        qmlRegisterUncreatableType<QmlAnalysisController>(QML_CONTROLLERS_MODULE, 1, 0, "AnalysisController",
                                                          "AnalysisController is created by the workspace");
    });
}

}  // namespace vlr::controllers
