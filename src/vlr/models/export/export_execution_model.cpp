/*
 * Runs one export at a time and reports its progress, result or failure through signals.
 * start_export and start_join refuse a job early when a source or the output folder stands in its
 * way, then pack all the engine needs into a closure that does not touch the model, and pass it to
 * launch. launch runs it inline or on the export pool; from the pool, its callbacks compare job
 * ids, so reports of a superseded job are dropped. The refusal checks also record the job's
 * sources, output and containers, which handle_task_error reads to explain a failure, so they have
 * to run before launch. Cancelling goes through a flag shared with the running work.
 */
#include "vlr/models/export/export_execution_model.h"

#include "vlr/core/shown_text.h"

#include "splicora/splicora.h"
#include "vlr/core/runtime.h"
#include "vlr/media/audio_reader.h"
#include "vlr/media/export/audio_mix_generator.h"
#include "vlr/media/export/subtitle_generator.h"
#include "vlr/models/export/export_form_model.h"
#include "vlr/models/export/export_stream_plan.h"
#include "vlr/models/media/media_model.h"
#include "vlr/models/settings/settings_model.h"
#include "vlr/models/tasks/task_manager.h"

#include <QtQml/qqml.h>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <iostream>
#include <mutex>

namespace vlr::models {

namespace fs = std::filesystem;

namespace {

const splicora::logging::Logger log("vlr.models.export_execution_model");
constexpr char QML_MODULE[] = "VLR.Models";

// The order is fixed: handle_task_result reads these by index, so swapping two would put counts
// into the wrong fields of export_stats_.
const char* const STAT_KEYS[] = {"recoded_frames", "remuxed_packets", "hybrid_recode_leading_frames",
                                 "hybrid_recode_remuxed_packets"};

// A pool task returns its result as a QVariant, so the counts are packed here and unpacked by
// stats_from_variant. An inline run skips both.
QVariant stats_to_variant(const std::map<std::string, long long>& stats) {
    QVariantMap map;
    for (const auto& [key, value] : stats) map.insert(QString::fromStdString(key), QVariant::fromValue(value));
    return map;
}

// A value that holds no map gives an empty result, which handle_task_result then reads as 0 for
// its counters.
std::map<std::string, long long> stats_from_variant(const QVariant& value) {
    std::map<std::string, long long> stats;
    const QVariantMap map = value.toMap();
    for (auto it = map.begin(); it != map.end(); ++it) stats[it.key().toStdString()] = it.value().toLongLong();
    return stats;
}

// The segment-mode factory gives each output file the entries of its own kept range.
class SubtitleFactory {
public:
    SubtitleFactory(std::vector<SubtitleSegment> entries, std::vector<KeptSegment> kept, bool segment_mode)
        : entries_(std::make_shared<const std::vector<SubtitleSegment>>(std::move(entries))),
          kept_(std::move(kept)),
          segment_mode_(segment_mode) {}

    // Has to be called once per output file, in the order of the kept ranges: in segment mode the
    // first call takes range 0, the second range 1. Outside segment mode the full list is handed
    // on and the counter stays unused.
    std::unique_ptr<splicora::StreamGenerator> operator()(splicora::OutputContainer& output) {
        if (!segment_mode_) return std::make_unique<exporting::TranscriptionSubtitleGenerator>(output, entries_);
        auto own = std::make_shared<const std::vector<SubtitleSegment>>(
            exporting::subtitles_for_segment_file(*entries_, kept_, next_file_++));
        return std::make_unique<exporting::TranscriptionSubtitleGenerator>(output, std::move(own));
    }

private:
    // Shared, because outside segment mode the generators use this same list without copying it.
    std::shared_ptr<const std::vector<SubtitleSegment>> entries_;
    std::vector<KeptSegment> kept_;
    bool segment_mode_;
    // The range the next file belongs to. It is a plain member, so a copy of the factory counts on
    // from its own value; the files of one job must go through the same object.
    std::size_t next_file_ = 0;
};

// The language tag all the mixed tracks share; empty when they differ or one has none.
std::string common_language(const std::vector<exporting::MixSource>& sources) {
    std::string language;
    for (const auto& [reader, level] : sources) {
        const AVDictionaryEntry* tag = av_dict_get(reader->stream->metadata, "language", nullptr, 0);
        const std::string value = tag && tag->value ? tag->value : "";
        // "und" is the code for an undetermined language and counts as no tag. Tags "eng", "eng"
        // give "eng"; "eng", "fra" give empty text at the second source; one untagged source is
        // enough to give empty text.
        if (value.empty() || value == "und" || (!language.empty() && value != language)) return {};
        language = value;
    }
    return language;
}

}  // namespace

const char* support_email() { return VLR_SUPPORT_EMAIL; }

// EXPORT_FOLDER_NOT_SYNCED must contain "%1": without it, find returns npos and replace throws.
// Only the first "%1" is replaced, so one inside the reason stays as it is.
std::string export_folder_warning(const std::string& reason) {
    std::string text = EXPORT_FOLDER_NOT_SYNCED;
    text.replace(text.find("%1"), 2, reason);
    return text;
}

splicora::AudioExportInfo passthrough_tracks(const std::vector<bool>& output_tracks) {
    splicora::AudioExportInfo info;
    for (const bool selected : output_tracks) {
        if (selected) {
            info.output_tracks.emplace_back(splicora::AudioExportSettings{"passthru"});
        } else {
            // A track left out still gets an entry, since the position is the track index: flags
            // true, false, true give passthru, none, passthru. Skipping it would move the third
            // track's setting to the second.
            info.output_tracks.emplace_back(std::nullopt);
        }
    }
    return info;
}

JoinRequest join_request_for(const splicora::MediaContainer& first, const ExportConfig& job,
                             std::vector<std::string> input_paths) {
    // Plans the streams itself; a caller that already has a plan uses the other overload and saves
    // the second planning.
    return join_request_for(first, job, plan_export_streams(first, job), std::move(input_paths));
}

JoinRequest join_request_for(const splicora::MediaContainer& first, const ExportConfig& job, const StreamPlan& plan,
                             std::vector<std::string> input_paths) {
    // A refused plan ends here as an exception, so start_join need not look at refusals of single
    // streams.
    if (!plan.refusal.empty()) throw std::invalid_argument(plan.refusal);
    JoinRequest request;
    request.input_paths = std::move(input_paths);
    request.output_path = job.output_path;
    request.audio_export_info = plan.audio;
    request.subtitle_tracks = plan.subtitles;
    request.video_settings = video_settings_for(job, first.video_stream != nullptr);
    request.positive_segments = job.positive_segments;
    // The plan counts the mix as a stream, but no mix is set in this request, so it is taken off:
    // 4 planned streams with a mix among them become 3.
    request.expected_streams = plan.expected_streams - (plan.mix ? 1 : 0);
    return request;
}

// Whether there are settings depends on has_video alone. A job without a video mode still gets
// settings if the source has video, with SPLICORA as the mode. Without video the quality index is
// not even checked.
std::optional<splicora::VideoSettings> video_settings_for(const ExportConfig& config, bool has_video) {
    if (!has_video) return std::nullopt;
    if (config.video_quality_index < 0 || config.video_quality_index > 5)
        throw std::invalid_argument("Invalid video quality index " + std::to_string(config.video_quality_index));
    // The enum values start at 1, so index 0 becomes 1 and index 5 becomes 6. The range check has
    // to come before the cast, which would accept a number that names no quality.
    const auto quality = static_cast<splicora::VideoExportQuality>(config.video_quality_index + 1);
    const std::string codec_override =
        config.video_encoder_override.empty() ? std::string("copy") : config.video_encoder_override;
    return splicora::VideoSettings{config.video_mode.value_or(splicora::VideoExportMode::SPLICORA), quality,
                                   codec_override};
}

std::vector<std::string> output_file_names(const std::string& output_path, bool segment_mode,
                                           std::size_t segment_count) {
    std::vector<std::string> written;
    // Segment mode with a count of 0 gives an empty list, not the path with its "#".
    if (segment_mode) {
        for (std::size_t i = 0; i < segment_count; ++i)
            written.push_back(splicora::segment_output_path(output_path, i, segment_count));
    } else {
        written.push_back(output_path);
    }
    return written;
}

std::vector<std::string> existing_output_files(const std::string& output_path, bool segment_mode,
                                               std::size_t segment_count) {
    std::vector<std::string> existing;
    for (auto& path : output_file_names(output_path, segment_mode, segment_count)) {
        std::error_code ec;
        // With an error code passed in, exists returns false instead of throwing, so a path that
        // cannot be looked up counts as absent.
        if (std::filesystem::exists(path, ec)) existing.push_back(std::move(path));
    }
    return existing;
}

bool has_file_conflict(const std::string& output_path, bool segment_mode, std::size_t segment_count, bool packaged) {
    // Outside a packaged build no conflict is reported, whatever is on the disk.
    if (!packaged || output_path.empty()) return false;
    std::error_code ec;
    if (std::filesystem::exists(output_path, ec)) return true;
    // By now the path as written is known to be free. Segment mode also tests the numbered names,
    // so 3 segments mean up to 4 paths looked up.
    return segment_mode && !existing_output_files(output_path, true, segment_count).empty();
}

ExportExecutionModel::ExportExecutionModel(QObject* parent, TaskManager* task_manager)
    : QObject(parent), cancel_object_(std::make_shared<splicora::CancelObject>()) {
    // A task manager passed in is only borrowed and must outlive this object. Without one the
    // model makes its own, so start_join and launch can use the pointer unchecked.
    if (!task_manager) {
        own_task_manager_ = std::make_unique<TaskManager>();
        task_manager = own_task_manager_.get();
    }
    task_manager_ = task_manager;
}

ExportExecutionModel::~ExportExecutionModel() {
    // The running work holds its own share of the flag and none of the model, so it can see the
    // request to stop even after this object is gone.
    cancel_object_->cancelled = true;
    set_task_handle(nullptr);
}

void ExportExecutionModel::set_status(ExportStatus status) {
    if (status == status_) return;
    status_ = status;
    emit status_changed(status_);
}

void ExportExecutionModel::set_error_message(const std::string& message) {
    if (message == error_message_) return;
    error_message_ = message;
    emit error_message_changed(QString::fromStdString(error_message_));
}

void ExportExecutionModel::update_progress(long long value) {
    // Reports of 300, 10 and 20 set the total to 300 and then the current count to 10 and 20. The
    // counters must be reset before a new job, or its total would be taken for a current count.
    if (progress_.first_update) {
        progress_.total = value;
        progress_.first_update = false;
        emit progress_total_changed(value);
    } else {
        progress_.current = value;
        emit progress_changed(value);
    }
}

void ExportExecutionModel::reset_progress() {
    progress_ = ExportProgress{};
    emit progress_changed(0);
    emit progress_total_changed(0);
}

void ExportExecutionModel::reset() {
    // A job started after a finished one therefore shows IDLE for a moment before launch sets
    // RUNNING. The cleared statistics are not announced here.
    set_status(ExportStatus::IDLE);
    reset_progress();
    set_error_message("");
    export_stats_.clear();
}

// Unlike set_status, this emits even when the status stays the same. The error text is stored
// first, so a slot on status_changed reads the new one; error_message_changed is not emitted.
void ExportExecutionModel::set_external_status(ExportStatus status, const std::optional<std::string>& error) {
    status_ = status;
    if (error) error_message_ = *error;
    emit status_changed(status_);
}

bool ExportExecutionModel::check_file_conflicts(const std::string& output_path, bool segment_mode,
                                                std::size_t segment_count) const {
    return has_file_conflict(output_path, segment_mode, segment_count, PACKAGED);
}

// Leaves status, message and progress alone because they belong to the running export. The other
// refusals go through fail_with, which sets ERROR, so this check has to come first in both start
// methods.
bool ExportExecutionModel::refuse_if_running() {
    if (!is_running()) return false;
    log.warning("Refusing a second export while one runs");
    emit export_failed(QString::fromUtf8(EXPORT_ALREADY_RUNNING));
    return true;
}

bool ExportExecutionModel::start_export(std::shared_ptr<splicora::MediaContainer> media_container,
                                        const std::optional<ExportConfig>& config, bool debug_sync,
                                        std::optional<std::vector<SubtitleSegment>> subtitle_segments) {
    if (!config) {
        emit export_failed(QString::fromUtf8(NO_EXPORT_CONFIGURATION));
        return false;
    }
    return start_export(std::move(media_container), PreparedExport(*config), debug_sync, std::move(subtitle_segments));
}

// Fails in two ways: refusals emit export_failed and return false, while a missing container, a
// refused plan or a mix without audible tracks throws to the caller. Both happen before launch, so
// no work has been started then.
bool ExportExecutionModel::start_export(std::shared_ptr<splicora::MediaContainer> media_container, PreparedExport job,
                                        bool debug_sync,
                                        std::optional<std::vector<SubtitleSegment>> subtitle_segments) {
    // Points into job, so job must not be moved from while this is in use. The work closure takes
    // its own copy of the configuration.
    const ExportConfig* config = &job.config;
    if (!media_container) throw std::invalid_argument("No media to export");
    if (refuse_if_running()) return false;
    if (refuse_obstacle({media_container->path}, config->output_path)) return false;
    if (refuse_changed_source({media_container})) return false;

    // The engine's inputs, built before anything changes: a failure here reaches the caller.
    complete_preparation(job, *media_container);
    const std::shared_ptr<const StreamPlan> stream_plan = job.streams;
    const StreamPlan& plan = *stream_plan;
    if (!plan.refusal.empty()) throw std::invalid_argument(plan.refusal);
    auto track_encoder = std::make_shared<splicora::AudioTrackEncoderFactory>(track_encoder_factory(*media_container));
    const auto video_settings = video_settings_for(*config, media_container->video_stream != nullptr);
    // The mixed track goes after the source's tracks (the engine writes the external streams after
    // them) and is never the default one.
    auto factories = std::make_shared<std::vector<splicora::StreamGeneratorFactory>>();
    // The mix sources hold raw pointers to these readers. The mix factory captures this shared
    // pointer to keep them alive, and since the vector holds unique_ptrs, its growth does not move
    // a reader.
    auto readers = std::make_shared<std::vector<std::unique_ptr<media::AudioReader>>>();
    // Stays false when the plan counts a mix but the job lacks its inputs. The expected count then
    // drops by one, say from 4 to 3, or the check after the export would look for a stream that
    // was not made.
    bool mix_written = false;
    if (plan.mix && config->mix_info && config->mix_export_settings) {
        std::vector<exporting::MixSource> sources;
        const auto& levels = config->mix_info->track_levels;
        for (std::size_t track_idx = 0; track_idx < static_cast<std::size_t>(levels.size()); ++track_idx) {
            // Written as a negation so that a level that is not a number is dropped like 0 or a
            // negative one. Levels beyond the last track are ignored: levels 1.0, 0.0, 0.5 on a
            // source with two tracks leave track 0 alone.
            if (!(levels[track_idx] > 0.0) || track_idx >= media_container->audio_tracks.size()) continue;
            readers->push_back(std::make_unique<media::AudioReader>(media_container->audio_tracks[track_idx]));
            sources.emplace_back(readers->back().get(), levels[track_idx]);
        }
        // A mix of nothing would be a silent track, or no track at all in a sound-only file.
        if (sources.empty())
            throw std::invalid_argument(std::string(media::NO_TRACKS_TO_MIX_MESSAGE) + MIX_OF_MUTED_TRACKS);
        {
            const splicora::AudioExportSettings settings = *config->mix_export_settings;
            const std::string language = common_language(sources);
            mix_written = true;
            factories->push_back([sources, settings, readers, language](splicora::OutputContainer& output) {
                auto setup = exporting::create_mix_audio_stream(output, settings);
                setup.out_stream->disposition = 0;
                if (!language.empty()) av_dict_set(&setup.out_stream->metadata, "language", language.c_str(), 0);
                return std::make_unique<exporting::MixAudioGenerator>(setup, sources, 0, true);
            });
        }
    }

    if (subtitle_segments && !subtitle_segments->empty()) {
        // Takes written_ranges and not positive_segments: the factory steps one range per file,
        // and ranges the engine joins end up in one file.
        factories->push_back(SubtitleFactory(std::move(*subtitle_segments), job.written_ranges, config->segment_mode));
    }

    const auto files = job.files;
    // A fresh cancel flag per job: a cancelled earlier job that is still stopping keeps its own.
    auto cancel = std::make_shared<splicora::CancelObject>();
    // A mix the job asks for without its inputs is not written.
    const std::size_t expected_streams = plan.expected_streams - (plan.mix && !mix_written ? 1 : 0);
    // Filled by the engine during the work and read by handle_task_result after it, so both sides
    // share it. Empty means there is nothing to warn about.
    auto unsynced = std::make_shared<std::optional<std::string>>();
    // Captures no this: the work runs on another thread and may outlive the model. The options
    // hold raw pointers into the captured objects and the locals below, which therefore have to
    // live until splicora_cut returns.
    Work work = [media_container, config = job.config, stream_plan, files, track_encoder, video_settings, factories,
                 readers, cancel, expected_streams, unsynced](splicora::ProgressCallback& progress) {
        std::map<std::string, long long> stats;
        splicora::CutOptions options;
        options.audio_export_info = &stream_plan->audio;
        options.audio_track_encoder = track_encoder.get();
        options.progress = &progress;
        // Long re-encoded pieces move the progress while they are encoded.
        options.progress_steps_per_segment = 100;
        options.video_settings = video_settings;
        options.segment_mode = config.segment_mode;
        options.cancel_object = cancel.get();
        options.external_generator_factories = factories->empty() ? nullptr : factories.get();
        options.subtitle_tracks = &stream_plan->subtitles;
        options.stream_plan = &stream_plan->streams;
        options.output_files = files.get();
        options.stats_out = &stats;
        // The engine writes a file per range as it adjusts them (ranges that come to touch on
        // whole pictures are one), not per range asked for.
        std::vector<std::string> written;
        options.written_files = &written;
        options.folder_not_synced = unsynced.get();
        // With any outcome but COMPLETED the files are not checked for their streams. After a
        // cancel the statistics are still returned, and handle_task_result sees the flag and
        // reports the cancellation.
        const splicora::CutOutcome outcome =
            splicora::splicora_cut(*media_container, config.positive_segments, config.output_path, options);
        // A file with a stream missing is no export, whatever the engine thought.
        if (outcome == splicora::CutOutcome::COMPLETED)
            for (const std::string& file : written) verify_written_streams(file, expected_streams);
        // Nor is one read from a source that was replaced while it was read.
        if (const splicora::Failure changed = changed_source({media_container})) throw splicora::FailureError(changed);
        return stats;
    };
    return launch(std::move(work), std::move(cancel), debug_sync, std::move(unsynced));
}

bool ExportExecutionModel::start_join(JoinRequest request, bool debug_sync) {
    if (refuse_if_running()) return false;
    if (refuse_obstacle(request.input_paths, request.output_path)) return false;
    if (refuse_changed_source(request.containers)) return false;
    // Moved only after the refusals above have read the request. Sharing it keeps the address of
    // audio_export_info valid for the options, wherever the closure is moved.
    auto shared = std::make_shared<JoinRequest>(std::move(request));
    auto entries = std::make_shared<const std::vector<SubtitleSegment>>(shared->subtitle_segments);
    auto cancel = std::make_shared<splicora::CancelObject>();
    // The files the request holds no index of are indexed as opening them indexes them: a long one
    // in parts on the chunk pool, whose threads the export's own thread never waits for before it
    // has taken a part itself.
    auto unsynced = std::make_shared<std::optional<std::string>>();
    // The helpers are fetched here, while the closure is being built on the calling thread, so the
    // work itself does not need task_manager_.
    Work work = [shared, entries, cancel, unsynced, helpers = MediaModel::index_helpers(*task_manager_, std::nullopt)](
                    splicora::ProgressCallback& progress) {
        JoinOptions options;
        options.containers = shared->containers;
        options.index_helpers = helpers;
        options.audio_export_info = &shared->audio_export_info;
        options.video_settings = shared->video_settings;
        options.progress = &progress;
        options.cancel_object = cancel.get();
        options.positive_segments = shared->positive_segments;
        options.mix_audio_config = shared->mix_audio_config;
        options.subtitle_segments = entries;
        options.subtitle_tracks = shared->subtitle_tracks;
        options.folder_not_synced = unsynced.get();
        join_files(shared->input_paths, shared->output_path, options);
        // A file with a stream missing is no export.
        if (!cancel->cancelled && shared->expected_streams > 0)
            verify_written_streams(shared->output_path, shared->expected_streams);
        if (const splicora::Failure changed = changed_source(shared->containers)) throw splicora::FailureError(changed);
        // A join delivers no counters; the empty map makes them 0 in export_stats_.
        return std::map<std::string, long long>{};
    };
    return launch(std::move(work), std::move(cancel), debug_sync, std::move(unsynced));
}

// Returns true once the job was started, also when an inline run has already failed; the outcome
// is told by the signals and the status.
bool ExportExecutionModel::launch(Work job_work, std::shared_ptr<splicora::CancelObject> cancel, bool debug_sync,
                                  std::shared_ptr<const std::optional<std::string>> unsynced) {
    // The kind and values of a failure the engine said, kept for the message: written on the export
    // thread before its exception leaves the task, read on this thread after the task's end arrives.
    auto said = std::make_shared<splicora::Failure>();
    // An error callback receives only text. This wrapper saves the structured failure on the side
    // and throws on, so both run modes still see the exception.
    Work work = [job_work = std::move(job_work), said](splicora::ProgressCallback& progress) {
        try {
            return job_work(progress);
        } catch (const splicora::FailureError& e) {
            *said = e.failure();
            throw;
        }
    };
    // Set before RUNNING is announced, so that a slot calling cancel_export on that signal reaches
    // the new job's flag and not the previous one.
    cancel_object_ = cancel;
    // Raised before the reset: from here on a late callback of an earlier job no longer matches
    // and cannot write into the cleared state.
    const std::uint64_t job = ++job_id_;
    reset();
    set_status(ExportStatus::RUNNING);
    // handle_task_cancelled does not compare job ids. Cutting the old handle's connections is what
    // stops its late signal from cancelling the new job.
    set_task_handle(nullptr);

    if (debug_sync) {
        running_inline_ = true;
        splicora::ProgressFunction progress([this](long long value) { update_progress(value); });
        std::optional<std::map<std::string, long long>> stats;
        std::string failure;
        try {
            stats = work(progress);
        } catch (const std::exception& e) {
            std::cout << "Export failed: " << e.what() << std::endl;
            failure = e.what();
        }
        // Cleared before the handlers below, so the flag is already false while they emit the
        // final signals.
        running_inline_ = false;
        if (stats) {
            handle_task_result(*stats, *unsynced);
        } else {
            handle_task_error(failure, *said);
        }
        return true;
    }

    QPointer<ExportExecutionModel> self(this);
    // A result of job 3 that arrives after job 4 was launched finds 3 != 4 and is dropped. The
    // QPointer is tested first, as it becomes null when the model is destroyed.
    auto current = [self, job] { return self && self->job_id_ == job; };
    Task task(
        [work = std::move(work), cancel](const TaskContext& context) -> QVariant {
            // The engine is given the cancel object, not the task context, so a cancellation that
            // came before the task began is carried over here.
            if (context.cancelled()) cancel->cancelled = true;
            splicora::ProgressFunction progress(
                [&context](long long value) { context.report_progress(QVariant::fromValue(value)); });
            return stats_to_variant(work(progress));
        },
        TaskSignature{{"progress", "is_cancelled"}});
    SubmitOptions options;
    options.pool_name = EXPORT_POOL;
    // Written on the export thread before its result is sent, read here once it has arrived.
    options.result_callback = [self, current, unsynced](const QVariant& value) {
        if (current()) self->handle_task_result(stats_from_variant(value), *unsynced);
    };
    options.error_callback = [self, current, said](const QVariant& error) {
        if (current()) self->handle_task_error(error.toString().toStdString(), *said);
    };
    options.progress_callback = [self, current](const QVariant& value) {
        if (current()) self->update_progress(value.toLongLong());
    };
    set_task_handle(task_manager_->submit(std::move(task), std::move(options)));
    return true;
}

void ExportExecutionModel::handle_task_result(const std::map<std::string, long long>& stats,
                                              const std::optional<std::string>& folder_not_synced) {
    // The flag wins over the result: cancelled work may return normally and must not be shown as
    // completed. The status test keeps export_cancelled from being sent twice when
    // handle_task_cancelled came first.
    if (cancel_object_->cancelled) {
        if (status_ != ExportStatus::CANCELLED) {
            set_status(ExportStatus::CANCELLED);
            emit export_cancelled();
        }
        return;
    }
    auto value = [&](const char* key) {
        const auto it = stats.find(key);
        return it == stats.end() ? 0LL : it->second;
    };
    // The counters are filled and announced before COMPLETED, so a slot on the status change
    // already finds the new values.
    export_stats_.recoded_frames = value(STAT_KEYS[0]);
    export_stats_.remuxed_packets = value(STAT_KEYS[1]);
    export_stats_.hybrid_recode_leading_frames = value(STAT_KEYS[2]);
    export_stats_.hybrid_recode_remuxed_packets = value(STAT_KEYS[3]);
    emit export_stats_changed();
    set_status(ExportStatus::COMPLETED);
    if (settings_model_) settings_model_->record_milestone(QString::fromUtf8(MILESTONE_RAN_EXPORT));
    // Only a warning, sent ahead of export_completed: the job still counts as completed.
    if (folder_not_synced) {
        log.warning("Exported, but the output's folder could not be written to the disk: %s",
                    folder_not_synced->c_str());
        emit export_warning(QString::fromStdString(export_folder_warning(*folder_not_synced)));
    }
    emit export_completed(QString::fromUtf8(EXPORT_COMPLETE));
}

// error_message_ keeps the raw text of the exception, while export_failed carries the text for the
// user. The two can differ, above all when an obstacle turns out to be the cause.
void ExportExecutionModel::handle_task_error(const std::string& message, const splicora::Failure& failure) {
    set_status(ExportStatus::ERROR);
    set_error_message(message);
    log.warning("Export failed: %s", message.c_str());
    // A source that went away or changed, or a folder that refuses the file while the job ran: said as
    // such (a replaced source also makes the engine fail with what it found in the new file).
    splicora::Failure obstacle = export_obstacle(job_sources_, job_output_);
    if (!obstacle) obstacle = changed_source(job_containers_);
    // The request for a bug report is left out here, since a missing source or a locked folder is
    // for the user to put right.
    if (obstacle) {
        emit export_failed(shown_export_failure(obstacle, obstacle.message(), false));
        return;
    }
    emit export_failed(shown_export_failure(failure, message, true));
}

// For refusals before launch, whose reset is not reached, so the previous job's progress is
// cleared here. The message is set before the status, so a slot on ERROR can read it.
void ExportExecutionModel::fail_with(const splicora::Failure& failure, const std::string& message, bool with_help) {
    reset_progress();
    set_error_message(message);
    set_status(ExportStatus::ERROR);
    emit export_failed(shown_export_failure(failure, message, with_help));
}

bool ExportExecutionModel::refuse_obstacle(const std::vector<std::string>& sources, const std::string& output_path) {
    const splicora::Failure obstacle = export_obstacle(sources, output_path);
    if (!obstacle) {
        // Kept only for a job that passes; handle_task_error runs the same test on them again if
        // the job fails later.
        job_sources_ = sources;
        job_output_ = output_path;
        return false;
    }
    const std::string message = obstacle.message();
    log.warning("Export refused: %s", message.c_str());
    fail_with(obstacle, message, false);
    return true;
}

bool ExportExecutionModel::refuse_changed_source(
    const std::vector<std::shared_ptr<const splicora::MediaContainer>>& containers) {
    // Holds a share of the containers until the next job that gets this far, so that
    // handle_task_error can ask them again.
    job_containers_ = containers;
    const splicora::Failure changed = changed_source(containers);
    if (!changed) return false;
    const std::string message = changed.message();
    log.warning("Export refused: %s", message.c_str());
    fail_with(changed, message, false);
    return true;
}

splicora::Failure changed_source(const std::vector<std::shared_ptr<const splicora::MediaContainer>>& containers) {
    for (const auto& container : containers) {
        // Null containers are skipped, as a join request may lack the index of some files. The
        // first changed source is the one reported.
        if (container && container->source_changed())
            return {splicora::FailureKind::SourceFileChanged, {container->path}};
    }
    return {};
}

splicora::Failure export_obstacle(const std::vector<std::string>& sources, const std::string& output_path) {
    std::error_code ec;
    for (const std::string& source : sources) {
        // An empty path is skipped. A path that cannot be looked up counts as gone, because exists
        // then returns false.
        if (!source.empty() && !fs::exists(fs::path(source), ec))
            return {splicora::FailureKind::SourceFileGone, {source}};
    }
    if (output_path.empty()) return {};
    fs::path folder = fs::path(output_path).parent_path();
    // A bare name such as "out.mp4" has no parent path; it is written to the current directory, so
    // that is the folder to test.
    if (folder.empty()) folder = ".";
    // A missing folder is not reported as an obstacle here; the result is the same empty failure
    // as for a writable one.
    if (!fs::is_directory(folder, ec)) return {};
    // The one sure test of a folder is making a file in it (permissions, read-only mounts, and
    // file systems that refuse new files whatever the permissions say).
    const fs::path probe = folder / (".vellaro-write-check-" + std::to_string(::getpid()));
    // O_EXCL makes the call fail if the name exists, so no existing file is opened or removed by
    // the probe. The process id in the name keeps two running instances apart.
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd >= 0) {
        ::close(fd);
        fs::remove(probe, ec);
        return {};
    }
    // Just a read-only file system and denied permission are reported. Other errors, such as a
    // full disk or a probe name already taken, give no obstacle and leave the job to go ahead.
    if (errno == EROFS) return {splicora::FailureKind::FolderReadOnly, {folder.string()}, EROFS};
    if (errno == EACCES || errno == EPERM)
        return {splicora::FailureKind::FolderPermissionDenied, {folder.string()}, errno};
    return {};
}

QString shown_export_failure(const splicora::Failure& failure, const std::string& message, bool with_help) {
    // A failure with a known kind is worded by shown_failure; an empty one falls back to the plain
    // message. The help text, if wanted, follows on a line of its own.
    QString shown = failure ? shown_failure(failure) : QString::fromStdString(message);
    if (with_help) shown += QLatin1Char('\n') + shown_bug_report_request(QString::fromUtf8(support_email()));
    return shown;
}

void ExportExecutionModel::handle_task_cancelled() {
    // The handle can be cancelled without cancel_export, so the flag is set here too. It stops the
    // engine and makes a result that still arrives count as cancelled.
    cancel_object_->cancelled = true;
    if (status_ != ExportStatus::CANCELLED) {
        set_status(ExportStatus::CANCELLED);
        emit export_cancelled();
    }
}

// The one place that replaces the handle, so the connections match the stored handle. Null just
// drops the old one. The connections are direct: the slots run inside the handle's own emit.
void ExportExecutionModel::set_task_handle(std::shared_ptr<TaskHandle> handle) {
    if (task_handle_) {
        disconnect(handle_cancelled_connection_);
        disconnect(handle_finished_connection_);
    }
    task_handle_ = std::move(handle);
    if (task_handle_) {
        handle_cancelled_connection_ = connect(task_handle_.get(), &TaskHandle::cancelled, this,
                                               &ExportExecutionModel::handle_task_cancelled, Qt::DirectConnection);
        handle_finished_connection_ = connect(
            task_handle_.get(), &TaskHandle::finished, this,
            [this] {
                // The handle is emitting: keep it alive until control is back in the event loop.
                std::shared_ptr<TaskHandle> retired = task_handle_;
                // Disconnects the very connection that is being served; from here on the local
                // copy keeps the handle alive.
                set_task_handle(nullptr);
                QTimer::singleShot(0, this, [retired] {});
            },
            Qt::DirectConnection);
    }
}

void ExportExecutionModel::cancel_export() {
    // The flag reaches work that is already running, and an inline run, which has no handle.
    // Cancelling the handle covers a task still waiting in the pool. The status changes only
    // later, in handle_task_cancelled or handle_task_result.
    cancel_object_->cancelled = true;
    if (task_handle_ && !task_handle_->is_done()) task_handle_->cancel();
}

void register_export_execution_model_qml_type() {
    static std::once_flag once;
    // May be called repeatedly and from several threads; the type is registered once per process.
    std::call_once(once, [] { qmlRegisterType<QmlExportExecutionModel>(QML_MODULE, 1, 0, "ExportExecutionModel"); });
}

}  // namespace vlr::models
