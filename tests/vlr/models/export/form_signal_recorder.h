// Records the signals of an ExportFormModel in emission order, as text ("output_path_changed(/a.mp4)").
#pragma once

#include <QString>

#include <string>

#include "support/signal_recorder.h"
#include "vlr/models/export/export_form_model.h"

namespace vlr::test {

class FormSignalRecorder : public SignalRecorder {
public:
    // Connects here, so signals the model emitted earlier are missing from the record.
    explicit FormSignalRecorder(models::ExportFormModel* model) {
        using M = models::ExportFormModel;
        // Recorded as the bare name, without parentheses; the three below append their value.
        on(model, &M::form_state_changed, "form_state_changed");
        on(model, &M::output_path_changed,
           [](const QString& p) { return "output_path_changed(" + p.toStdString() + ")"; });
        // Inside the lambda, on is the signal's bool and hides the inherited on(); std::string
        // comes first because + cannot join two literals.
        on(model, &M::segment_mode_changed,
           [](bool on) { return std::string("segment_mode_changed(") + (on ? "true" : "false") + ")"; });
        on(model, &M::xml_path_changed, [](const QString& p) { return "xml_path_changed(" + p.toStdString() + ")"; });
    }
};

}  // namespace vlr::test
