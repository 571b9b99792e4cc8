// One export job made ready once, when the form is accepted: the job, the verdict on it, and for an
// accepted job everything the run needs decided before it starts (the streams of the output, the
// files it writes with their ranges and cut segments, the stretches of the source they hold). The
// dialog shows the verdict, the conflict check reads the file names, and the run hands the streams
// and files to the engine as they are.
//
//     PreparedExport job = prepare_export(configuration, form.build_export_config(mix, settings),
//                                         form, source.get());
//     if (!job.verdict.is_valid) { /* show job.verdict, start nothing */ }
//     existing files among job.output_files -> ask before replacing them
//     execution.start_export(source, job);                // plans nothing again
//
// Built on the GUI thread; nothing changes a prepared job afterwards, so the export thread reads it
// without a lock.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "splicora/splicora.h"
#include "vlr/models/export/export_configuration_model.h"

namespace splicora {
class MediaContainer;
}

namespace vlr::models {

class ExportFormModel;
struct StreamPlan;

struct PreparedExport {
    explicit PreparedExport(ExportConfig job) : config(std::move(job)) {}

    ExportConfig config;
    // The refusal when is_valid is false (then nothing below is prepared).
    ValidationResult verdict{true};
    // The streams of the output; none until planned.
    std::shared_ptr<const StreamPlan> streams;
    // The files the engine writes (CutOptions::output_files); none when they could not be planned
    // (the run then plans them and reports why it cannot).
    std::shared_ptr<const std::vector<splicora::OutputFilePlan>> files;
    // The stretches of the source (file-local seconds) the files hold, one after the other on the
    // output timeline (written_source_ranges).
    std::vector<KeptSegment> written_ranges;
    // The names of the files (the output path, or the numbered files of segment mode).
    std::vector<std::string> output_files;
};

// The job checked as the dialog checks it (validate_form_job) and, when it passes and a source is
// given, planned: streams through the form's plan of its media, then the files and their ranges
// (for a join of several files only the streams: the joiner writes the one output file).
PreparedExport prepare_export(const ExportConfigurationModel& configuration, ExportConfig job,
                              const ExportFormModel& form, const splicora::MediaContainer* source);

// Plans what an accepted job still lacks for a run of `source` (the streams when none were given,
// the files, ranges and names when none were); a prepared one is left as it is.
void complete_preparation(PreparedExport& prepared, const splicora::MediaContainer& source);

// The stretches of the source (file-local seconds) that an export of `job` writes in these files,
// one after the other on its output timeline, which the transcript's subtitle entries are timed on:
// the kept segments; at keyframes only the whole groups of pictures the engine copies for them
// (which begin before a cut and end after one). In segment mode one stretch per output file, as the
// engine plans each file from its own range alone (kept segments that come to touch on whole
// pictures are one file).
std::vector<KeptSegment> written_source_ranges(const splicora::MediaContainer& media_container, const ExportConfig& job,
                                               const std::vector<splicora::OutputFilePlan>& files);
// The same for kept segments `kept` written in `mode` (KEYFRAMES, or another: the exact frames),
// in one file or one per range: what the form's notices read, so that they tell of what the run
// writes.
std::vector<KeptSegment> written_source_ranges(const splicora::MediaContainer& media_container,
                                               const std::vector<KeptSegment>& kept, splicora::VideoExportMode mode,
                                               bool segment_mode, const std::vector<splicora::OutputFilePlan>& files);

}  // namespace vlr::models
