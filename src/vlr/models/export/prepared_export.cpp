#include "vlr/models/export/prepared_export.h"

#include "vlr/models/export/export_form_model.h"
#include "vlr/models/export/export_stream_plan.h"

#include <exception>

namespace vlr::models {

namespace {

// The video mode the engine runs in for the job: the job's, the keyframe-aware one without video.
splicora::VideoExportMode engine_mode(const ExportConfig& job, const splicora::MediaContainer& source) {
    return source.video_stream ? job.video_mode.value_or(splicora::VideoExportMode::SPLICORA)
                               : splicora::VideoExportMode::SPLICORA;
}

}  // namespace

std::vector<KeptSegment> written_source_ranges(const splicora::MediaContainer& media_container, const ExportConfig& job,
                                               const std::vector<splicora::OutputFilePlan>& files) {
    return written_source_ranges(media_container, job.positive_segments,
                                 job.video_mode.value_or(splicora::VideoExportMode::SPLICORA), job.segment_mode, files);
}

std::vector<KeptSegment> written_source_ranges(const splicora::MediaContainer& media_container,
                                               const std::vector<KeptSegment>& kept, splicora::VideoExportMode mode,
                                               bool segment_mode, const std::vector<splicora::OutputFilePlan>& files) {
    const bool keyframes_only = mode == splicora::VideoExportMode::KEYFRAMES;
    if (!media_container.video_stream || kept.empty() || (!keyframes_only && !segment_mode)) return kept;
    const splicora::Fraction start = media_container.start_time;
    std::vector<KeptSegment> ranges;
    if (!segment_mode) {
        // One file: the groups one after another, those that follow on in the source as one stretch.
        for (const auto& file : files) {
            for (const auto& piece : file.cut_segments) {
                const splicora::Fraction from = piece.start_time - start;
                const splicora::Fraction to = piece.end_time - start;
                if (!ranges.empty() && ranges.back().second == from) {
                    ranges.back().second = to;
                } else {
                    ranges.emplace_back(from, to);
                }
            }
        }
        return ranges;
    }
    if (!keyframes_only) {
        // A file per range as the engine adjusts them to whole pictures: kept segments that come
        // to touch share one (a later one starts before the end of the range it was joined to).
        if (files.size() == kept.size()) return kept;
        std::size_t next = 0;
        for (const auto& file : files) {
            if (next == kept.size() || file.ranges.empty()) break;
            KeptSegment written = kept[next++];
            while (next < kept.size() && kept[next].first + start < file.ranges.front().second)
                written.second = kept[next++].second;
            ranges.push_back(written);
        }
        return ranges;
    }
    for (const auto& file : files) {
        const auto& pieces = file.cut_segments;
        if (!pieces.empty()) ranges.emplace_back(pieces.front().start_time - start, pieces.back().end_time - start);
    }
    return ranges;
}

void complete_preparation(PreparedExport& prepared, const splicora::MediaContainer& source) {
    const ExportConfig& job = prepared.config;
    if (!prepared.streams) prepared.streams = std::make_shared<const StreamPlan>(plan_export_streams(source, job));
    if (prepared.files) return;
    try {
        prepared.files = std::make_shared<const std::vector<splicora::OutputFilePlan>>(splicora::plan_output_files(
            source, job.positive_segments, job.output_path, job.segment_mode, engine_mode(job, source)));
    } catch (const std::exception&) {
        // The run meets the same fault and reports it as a failed export.
        prepared.written_ranges = job.positive_segments;
        prepared.output_files = {job.output_path};
        return;
    }
    prepared.written_ranges = written_source_ranges(source, job, *prepared.files);
    prepared.output_files.clear();
    for (const auto& file : *prepared.files) prepared.output_files.push_back(file.target);
}

PreparedExport prepare_export(const ExportConfigurationModel& configuration, ExportConfig job,
                              const ExportFormModel& form, const splicora::MediaContainer* source) {
    PreparedExport prepared(std::move(job));
    prepared.verdict = validate_form_job(configuration, prepared.config, form, source, &prepared.streams);
    if (!prepared.verdict.is_valid || !source) return prepared;
    if (form.is_join()) {
        // The joiner plans its files itself, one file from all the sources: the first file's plan
        // of streams is what a join takes from here.
        prepared.written_ranges = prepared.config.positive_segments;
        prepared.output_files = {prepared.config.output_path};
        return prepared;
    }
    complete_preparation(prepared, *source);
    return prepared;
}

}  // namespace vlr::models
