// Records the signals of an ExportFormModel in emission order, as text ("output_path_changed(/a.mp4)").
#pragma once

#include <QObject>

#include <string>
#include <vector>

#include "vlr/models/export/export_form_model.h"

namespace vlr::test {

class FormSignalRecorder {
public:
    explicit FormSignalRecorder(models::ExportFormModel* model) {
        using M = models::ExportFormModel;
        QObject::connect(model, &M::form_state_changed, [this] { events.push_back("form_state_changed"); });
        QObject::connect(model, &M::output_path_changed, [this](const QString& p) {
            events.push_back("output_path_changed(" + p.toStdString() + ")");
        });
        QObject::connect(model, &M::segment_mode_changed, [this](bool on) {
            events.push_back(std::string("segment_mode_changed(") + (on ? "true" : "false") + ")");
        });
        QObject::connect(model, &M::xml_path_changed,
                         [this](const QString& p) { events.push_back("xml_path_changed(" + p.toStdString() + ")"); });
    }

    std::vector<std::string> take() {
        std::vector<std::string> out;
        out.swap(events);
        return out;
    }

    std::vector<std::string> events;
};

}  // namespace vlr::test
