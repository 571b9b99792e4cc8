// The panels of the editor's scene in a real window, over the real controllers and models of a
// workspace built here: a stand-in for the workspace controller that hands the panels the same
// objects under the same property and slot names, a window that holds one panel, and helpers that
// drive the window through object names and QTest input and grab screenshots of it.
#pragma once

#include <gtest/gtest.h>

#include <QObject>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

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

namespace vlr::test {

// The workspace's objects, built for real, behind the property and slot names the scene uses.
class PanelWorkspace : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* projectModel READ projectModel CONSTANT)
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

// One window at 1280 x 800 holding one panel of the scene, themed like the scene's root.
class PanelScene {
public:
    PanelScene();
    ~PanelScene();

    // Loads a window whose body is `body` (QML, with the panel folders imported as Transcribe,
    // Export, Repair, Settings and Common) and whose context offers `objects` under their names.
    // Fails the test and returns false when the document has errors.
    bool load(const QString& body, const QVariantMap& objects);

    QQuickWindow* window() const { return window_; }
    // The item or object with this objectName below the window (popups included); null when none.
    QObject* find(const QString& object_name) const;
    QQuickItem* item(const QString& object_name) const { return qobject_cast<QQuickItem*>(find(object_name)); }
    // Whether the item is visible on screen (itself and its parents) with a size.
    static bool shown(QQuickItem* item);
    // Clicks the middle of an item; false when it is not shown.
    bool click(QQuickItem* item);
    bool click(const QString& object_name) { return click(item(object_name)); }
    // Gives the item focus and types `text` into it, then presses Enter.
    void type_into(QQuickItem* item, const QString& text);
    // Types the text into the item that has the focus.
    void type_text(const QString& text);
    // Presses Tab (or Shift+Tab) `presses` times and returns where the focus went each time: the
    // object name of the focused item or of its nearest named ancestor.
    QStringList tab_order(int presses, bool backwards = false);
    // Presses a key in the window.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Lets the scene settle (bindings, polish, a rendered frame).
    void settle(int ms = 60);
    // Grabs the window into <build>/screenshots/<name>.png and returns the path.
    std::filesystem::path screenshot(const std::string& name);
    // The texts of the visible labels, buttons and fields of the window, for checks on what it shows.
    QStringList visible_texts() const;
    // What is wrong with the texts on screen: a text drawn over another one, or a text that runs
    // out of its own item where it can neither wrap nor elide. One line per fault; empty when none.
    QStringList text_layout_faults() const;
    // text_layout_faults at each of the window sizes 1280 x 800 and 1920 x 1080 (the window is left
    // at the last size), each fault prefixed with its size.
    QStringList text_layout_faults_at_common_sizes();

    QQmlApplicationEngine engine;

private:
    QPointer<QQuickWindow> window_;
    std::unique_ptr<QObject> root_;
};

// A workspace in a scratch folder named after the test, its theme controller, and a scene to show a
// panel in (made at set-up, loaded by the test).
class PanelTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Loads the body (see PanelScene::load) with the workspace offered as "ws", the theme controller
    // as "theme", and `objects`.
    bool load_panel(const QString& body, QVariantMap objects = {});
    // The "text" of the item with this object name ("" when there is none).
    QString text_of(const QString& object_name) const;

    std::filesystem::path dir;
    // Set before PanelTest::SetUp to change the transcription controller's options.
    std::function<void(controllers::TranscriptionControllerOptions&)> transcription_options;
    std::unique_ptr<PanelWorkspace> workspace;
    std::unique_ptr<controllers::ThemeController> theme;
    std::unique_ptr<PanelScene> scene;
};

// An H.264 + AAC clip made by ffmpeg (test picture and a tone) at 25 fps with a keyframe every second.
std::filesystem::path panel_clip(const std::string& seconds, const std::string& size = "160x120");

// The folder of the scene's panels in the source tree.
std::filesystem::path panels_qml_dir();

}  // namespace vlr::test
