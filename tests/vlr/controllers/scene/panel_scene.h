// One panel of the editor's scene in the program's ThemedWindow (see SceneEngine::load_panel), over
// the real controllers and models of a workspace built here: a stand-in for the workspace controller
// hands the panels the same objects under the same property and slot names.
#pragma once

#include <gtest/gtest.h>

#include <QObject>
#include <QQuickWindow>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "scene_harness.h"

#include "vlr/controllers/export_controller.h"
#include "vlr/controllers/export_form_controller.h"
#include "vlr/controllers/language_controller.h"
#include "vlr/controllers/recovery_controller.h"
#include "vlr/controllers/theme_controller.h"
#include "vlr/controllers/transcription_controller.h"
#include "vlr/models/cuts/undo_model.h"
#include "vlr/models/export/export_configuration_model.h"
#include "vlr/models/export/export_execution_model.h"
#include "vlr/models/export/export_form_model.h"
#include "vlr/models/project/project_model.h"
#include "vlr/models/settings/settings_model.h"
#include "vlr/models/tasks/app_model.h"
#include "vlr/models/timeline/timeline_backend.h"

namespace vlr::test::scene {

// The workspace's objects, built for real, behind the property and slot names the scene uses.
class PanelWorkspace : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* projectModel READ projectModel CONSTANT)
    Q_PROPERTY(QObject* joinModel READ joinModel CONSTANT)
    Q_PROPERTY(QObject* settingsModel READ settingsModel CONSTANT)
    Q_PROPERTY(QObject* taskManager READ taskManager CONSTANT)
    Q_PROPERTY(QObject* transcriptionController READ transcriptionController CONSTANT)
    Q_PROPERTY(QObject* exportController READ exportController CONSTANT)
    Q_PROPERTY(QObject* exportFormController READ exportFormController CONSTANT)
    Q_PROPERTY(QObject* exportFormModel READ exportFormModel CONSTANT)
    Q_PROPERTY(QObject* exportExecutionModel READ exportExecutionModel CONSTANT)
    Q_PROPERTY(QObject* exportConfigurationModel READ exportConfigurationModel CONSTANT)
    Q_PROPERTY(QObject* recoveryController READ recoveryController CONSTANT)
    Q_PROPERTY(QVariantList cuts READ cuts NOTIFY cutsChanged)
    Q_PROPERTY(bool hasCuts READ hasCuts NOTIFY cutsChanged)
    Q_PROPERTY(double playbackPosition READ playbackPosition NOTIFY playbackPositionChanged)
    Q_PROPERTY(QString mediaStatus READ mediaStatus NOTIFY mediaStatusChanged)
    Q_PROPERTY(QString mediaDisplayName READ mediaDisplayName NOTIFY mediaStatusChanged)
    Q_PROPERTY(double mediaDuration READ mediaDuration NOTIFY mediaStatusChanged)
    Q_PROPERTY(bool hasVideo READ hasVideo NOTIFY mediaStatusChanged)

public:
    // `dir`: a scratch folder for the settings, keysets and models. `customise` may change the
    // transcription controller's options (a scripted recogniser, say) before it is made.
    explicit PanelWorkspace(const std::filesystem::path& dir,
                            const std::function<void(controllers::TranscriptionControllerOptions&)>& customise = {});
    ~PanelWorkspace() override;

    QObject* projectModel() const { return project.get(); }
    QObject* joinModel() const;
    QObject* settingsModel() const { return settings.get(); }
    QObject* taskManager() const { return tasks.get(); }
    QObject* transcriptionController() const { return transcription.get(); }
    QObject* exportController() const { return export_controller.get(); }
    QObject* exportFormController() const { return form_controller.get(); }
    QObject* exportFormModel() const { return form.get(); }
    QObject* exportExecutionModel() const { return execution.get(); }
    QObject* exportConfigurationModel() const { return configuration.get(); }
    QObject* recoveryController() const { return recovery.get(); }
    QVariantList cuts() const;
    bool hasCuts() const { return !project->get_cuts().empty(); }
    double playbackPosition() const { return project->get_playback_position(); }
    QString mediaStatus() const { return project->media_container() ? "ready" : "idle"; }
    QString mediaDisplayName() const;
    double mediaDuration() const;
    bool hasVideo() const;

    // Opens a media file as the project's one file (synchronously).
    bool open(const std::filesystem::path& file);

public slots:
    bool openMedia(const QVariant& source);
    void seekToTime(double time_value);
    void setSelectionRange(double start, double end);
    void addCutRange(double start, double end);
    void removeCutRange(double start, double end);
    bool beginExport();
    void cancelExport();
    bool exportTimelineXml();

signals:
    void cutsChanged(const QVariantList& cuts);
    void playbackPositionChanged(double position);
    void mediaStatusChanged();

public:
    std::unique_ptr<models::SettingsModel> settings;
    std::unique_ptr<models::TaskManager> tasks;
    std::unique_ptr<models::ProjectModel> project;
    models::UndoManager undo;
    std::unique_ptr<models::TimelineBackend> timeline;
    std::unique_ptr<models::ExportFormModel> form;
    std::unique_ptr<models::ExportConfigurationModel> configuration;
    std::unique_ptr<models::ExportExecutionModel> execution;
    std::unique_ptr<controllers::ExportFormController> form_controller;
    std::unique_ptr<controllers::ExportController> export_controller;
    std::unique_ptr<controllers::TranscriptionController> transcription;
    std::unique_ptr<controllers::RecoveryController> recovery;
    QString opened_media;  // the last path openMedia was given
};

// A workspace in a scratch folder named after the test, its theme controller, and a scene engine to
// show a panel in (made at set-up, loaded by the test).
class PanelTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Loads the panel (see SceneEngine::load_panel) with the workspace offered as "ws", the theme
    // controller as "theme", and `objects`; the window is then `window`.
    bool load_panel(const QString& body, QVariantMap objects = {});

    std::filesystem::path dir;
    // Set before PanelTest::SetUp to change the transcription controller's options.
    std::function<void(controllers::TranscriptionControllerOptions&)> transcription_options;
    std::unique_ptr<PanelWorkspace> workspace;
    std::unique_ptr<controllers::ThemeController> theme;
    std::unique_ptr<SceneEngine> scene;
    QQuickWindow* window = nullptr;
};

// An H.264 + AAC clip made by ffmpeg (test picture and a tone) at 25 fps with a keyframe every second.
std::filesystem::path panel_clip(const std::string& seconds, const std::string& size = "160x120");

}  // namespace vlr::test::scene
