// The four transcription controllers of one project, made as the workspace makes them: the
// transcript, subtitles and cloud controllers first, then the run controller over them, all with
// the same completed options. Destroyed in the reverse order.
#pragma once

#include <memory>
#include <utility>

#include "vlr/controllers/transcription_controller.h"

namespace vlr::test {

struct TranscriptionRig {
    TranscriptionRig(models::ProjectModel* project, models::TaskManager* tasks, models::TimelineBackend* timeline,
                     controllers::TranscriptionControllerOptions options)
        : options(controllers::complete_transcription_options(std::move(options))),
          transcript(std::make_unique<controllers::TranscriptController>(project, this->options)),
          subtitles(
              std::make_unique<controllers::SubtitlesController>(project, tasks, transcript.get(), this->options)),
          cloud(std::make_unique<controllers::CloudTranscriptionController>(project, tasks, this->options)),
          runs(std::make_unique<controllers::TranscriptionController>(
              project, tasks, timeline, controllers::TranscriptionParts{transcript.get(), subtitles.get(), cloud.get()},
              this->options)) {}

    controllers::TranscriptionControllerOptions options;
    std::unique_ptr<controllers::TranscriptController> transcript;
    std::unique_ptr<controllers::SubtitlesController> subtitles;
    std::unique_ptr<controllers::CloudTranscriptionController> cloud;
    std::unique_ptr<controllers::TranscriptionController> runs;
};

}  // namespace vlr::test
