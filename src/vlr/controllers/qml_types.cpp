#include "vlr/controllers/qml_types.h"

#include "vlr/controllers/analysis_controller.h"
#include "vlr/controllers/app_workspace_controller.h"
#include "vlr/controllers/cut_workspace_controller.h"
#include "vlr/controllers/export_controller.h"
#include "vlr/controllers/export_form_controller.h"
#include "vlr/controllers/language_controller.h"
#include "vlr/controllers/project_io_controller.h"
#include "vlr/controllers/settings_controller.h"
#include "vlr/controllers/theme_controller.h"
#include "vlr/controllers/transcription_controller.h"
#include "vlr/models/export/export_configuration_model.h"
#include "vlr/models/export/export_execution_model.h"
#include "vlr/models/export/export_form_model.h"
#include "vlr/models/hints/hint_manager.h"
#include "vlr/models/preview/frame_image_cache.h"
#include "vlr/models/preview/preview_status_model.h"
#include "vlr/models/preview/video_texture_item.h"
#include "vlr/models/project/project_model.h"
#include "vlr/models/settings/settings_model.h"
#include "vlr/models/tasks/task_manager.h"
#include "vlr/models/timeline/timeline_backend.h"

#include <QtQml>

#include <array>

namespace vlr::controllers {
namespace {

constexpr std::array<const char*, 5> MODULES = {QML_CONTROLLERS_MODULE, QML_MODELS_MODULE, QML_COMPONENTS_MODULE,
                                                QML_TIMELINE_MODULE, QML_CUT_MODULE};

// The registration table. A class that is not in the program yet has its row here as a comment;
// the change that brings the class turns the comment into the row (its registration function made
// once, like the others).
constexpr QmlRegistration REGISTRATIONS[] = {
    // One row per class, under the class's own name.
    {QML_CONTROLLERS_MODULE, "AnalysisController", false, nullptr, &register_analysis_controller_qml_type},
    {QML_CONTROLLERS_MODULE, "AppWorkspaceController", false, nullptr, &register_app_workspace_controller_qml_type},
    {QML_CONTROLLERS_MODULE, "CutWorkspaceController", false, nullptr, &register_cut_workspace_controller_qml_type},
    {QML_CONTROLLERS_MODULE, "ExportController", false, nullptr, &register_export_controller_qml_type},
    {QML_CONTROLLERS_MODULE, "ExportFormController", false, nullptr, &register_export_form_controller_qml_type},
    {QML_CONTROLLERS_MODULE, "HintManager", false, nullptr, &models::register_hint_manager_qml_type},
    {QML_CONTROLLERS_MODULE, "LanguageController", false, nullptr, &register_language_controller_qml_type},
    {QML_CONTROLLERS_MODULE, "ProjectIOController", false, nullptr, &register_project_io_controller_qml_type},
    {QML_CONTROLLERS_MODULE, "SettingsController", false, nullptr, &register_settings_controller_qml_type},
    {QML_CONTROLLERS_MODULE, "QmlTranscriptionController", false, TRANSCRIPTION_CONTROLLER_UNCREATABLE_REASON,
     &register_transcription_controller_qml_type},
    // "ThemeController": made once, by the uncreatable row at the end.
    {QML_MODELS_MODULE, "TaskManager", true, nullptr, &models::register_app_model_qml_types},
    {QML_MODELS_MODULE, "AppModel", true, nullptr, &models::register_app_model_qml_types},
    {QML_MODELS_MODULE, "ExportConfigurationModel", true, nullptr,
     &models::register_export_configuration_model_qml_type},
    {QML_MODELS_MODULE, "ExportExecutionModel", true, nullptr, &models::register_export_execution_model_qml_type},
    {QML_MODELS_MODULE, "ExportFormModel", true, nullptr, &models::register_export_form_model_qml_type},
    {QML_MODELS_MODULE, "FrameImageCache", true, nullptr, &models::register_frame_image_cache_qml_type},
    {QML_MODELS_MODULE, "PreviewStatusModel", false, nullptr, &models::register_preview_status_model_qml_type},
    {QML_MODELS_MODULE, "ProjectModel", true, nullptr, &models::register_project_model_qml_type},
    {QML_MODELS_MODULE, "SettingsModel", true, nullptr, &models::register_settings_model_qml_type},
    // "VideoTextureItem": made once, by the creatable row below.
    {QML_TIMELINE_MODULE, "TimelineBackend", true, nullptr, &models::register_timeline_backend_qml_types},

    // The rows that tell the scene where an instance comes from, or name a class a second time.
    {QML_CUT_MODULE, "TimelineBackend", false, models::timeline::UNCREATABLE_REASON,
     &models::register_timeline_backend_qml_types},
    {QML_COMPONENTS_MODULE, "VideoTextureItem", true, nullptr, &qt::register_video_texture_item_qml_type},
    {QML_CONTROLLERS_MODULE, "TranscriptionController", false, TRANSCRIPTION_CONTROLLER_UNCREATABLE_REASON,
     &register_transcription_controller_qml_type},
    {QML_CONTROLLERS_MODULE, "ThemeController", false, THEME_CONTROLLER_UNCREATABLE_REASON,
     &register_theme_controller_qml_type},
};

bool registered = false;

}  // namespace

std::span<const QmlRegistration> qml_registrations() { return REGISTRATIONS; }

std::span<const char* const> qml_modules() { return MODULES; }

void register_qml_types() {
    if (registered) return;
    registered = true;
    for (const char* module : MODULES) qmlRegisterModule(module, 1, 0);
    // A component's registration function makes its rows once, however many rows name it.
    for (const QmlRegistration& row : REGISTRATIONS) row.make();
}

}  // namespace vlr::controllers
