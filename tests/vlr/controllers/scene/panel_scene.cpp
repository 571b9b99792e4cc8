#include "panel_scene.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

#include "splicora/media_container.h"
#include "support/fixtures.h"
#include "vlr/models/cuts/join_model.h"
#include "vlr/models/transcription/transcription_state_model.h"

namespace vlr::test::scene {

namespace fs = std::filesystem;

fs::path panel_clip(const std::string& seconds, const std::string& size) {
    return ffmpeg_fixture("scene_panels_" + seconds + "s_" + size + ".mp4",
                          {"-f",       "lavfi",   "-i",       "testsrc2=size=" + size + ":rate=25:duration=" + seconds,
                           "-f",       "lavfi",   "-i",       "sine=frequency=440:duration=" + seconds,
                           "-c:v",     "libx264", "-preset",  "veryfast",
                           "-bf",      "0",       "-g",       "25",
                           "-pix_fmt", "yuv420p", "-c:a",     "aac",
                           "-ar",      "48000",   "-shortest"});
}

// ---- PanelWorkspace -------------------------------------------------------------------------------

PanelWorkspace::PanelWorkspace(const fs::path& dir,
                               const std::function<void(controllers::TranscriptionControllerOptions&)>& customise) {
    fs::create_directories(dir / "models");
    settings = std::make_unique<models::SettingsModel>(dir / "settings.conf", dir / "keysets");
    tasks = std::make_unique<models::TaskManager>();
    project = std::make_unique<models::ProjectModel>();
    project->cuts_model()->set_undo_manager(&undo);
    timeline = std::make_unique<models::TimelineBackend>();
    form = std::make_unique<models::ExportFormModel>();
    configuration = std::make_unique<models::ExportConfigurationModel>();
    execution = std::make_unique<models::ExportExecutionModel>(nullptr, tasks.get());
    execution->set_settings_model(settings.get());
    form_controller =
        std::make_unique<controllers::ExportFormController>(form.get(), configuration.get(), settings.get());
    form_controller->register_with_project(project.get());
    export_controller =
        std::make_unique<controllers::ExportController>(execution.get(), configuration.get(), form.get());
    export_controller->register_with_project(project.get());
    controllers::TranscriptionControllerOptions options;
    options.settings_model = settings.get();
    options.undo_manager = &undo;
    options.models_root = (dir / "models").string();
    options.diagnostic_log = [](const std::string&) {};
    if (customise) customise(options);
    transcription = std::make_unique<controllers::TranscriptionController>(project.get(), tasks.get(), timeline.get(),
                                                                           std::move(options));
    recovery = std::make_unique<controllers::RecoveryController>(tasks.get());
    // The reactions to a media change, which the workspace's media session calls.
    connect(project.get(), &models::ProjectModel::media_changed, form_controller.get(),
            &controllers::ExportFormController::on_media_changed);
    connect(project.get(), &models::ProjectModel::media_changed, export_controller.get(),
            &controllers::ExportController::on_project_media_changed);
    connect(project.get(), &models::ProjectModel::media_changed, transcription.get(),
            [this] { transcription->on_project_media_changed(); });

    connect(project.get(), &models::ProjectModel::cuts_changed, this, [this] { emit cutsChanged(cuts()); });
    // A range selected in the transcript becomes the selection, as the shell connects it.
    connect(transcription.get(), &controllers::TranscriptionController::time_range_selected, this,
            [this](const QVariant& range) {
                const QVariantList pair = range.toList();
                if (pair.size() == 2) setSelectionRange(pair[0].toDouble(), pair[1].toDouble());
            });
    connect(project.get(), &models::ProjectModel::media_changed, this, [this] { emit mediaStatusChanged(); });
}

PanelWorkspace::~PanelWorkspace() {
    execution->cancel_export();
    recovery->cancel();
    transcription->stop_transcription();
    tasks->shutdown();
}

QObject* PanelWorkspace::joinModel() const { return project->join_model(); }

QVariantList PanelWorkspace::cuts() const {
    QVariantList out;
    for (const auto& [start, end] : project->get_cuts()) out.push_back(QVariantMap{{"start", start}, {"end", end}});
    return out;
}

QString PanelWorkspace::mediaDisplayName() const {
    const auto& path = project->media_path();
    return path ? QString::fromStdString(fs::path(*path).filename().string()) : QString();
}

double PanelWorkspace::mediaDuration() const { return project->join_model()->total_duration().to_double(); }

bool PanelWorkspace::hasVideo() const {
    const auto container = project->media_container();
    return container && container->video_stream;
}

bool PanelWorkspace::open(const fs::path& file) {
    const bool opened = project->open_media(file.string());
    emit mediaStatusChanged();
    return opened;
}

bool PanelWorkspace::openMedia(const QVariant& source) {
    opened_media = source.toString();
    return true;
}

void PanelWorkspace::seekToTime(double time_value) {
    project->set_playback_position(time_value);
    emit playbackPositionChanged(time_value);
}

void PanelWorkspace::setSelectionRange(double start, double end) { project->set_selection(start, end); }

void PanelWorkspace::addCutRange(double start, double end) {
    project->cuts_model()->undoable(models::undo_labels::add_cut_range(start, end), &undo,
                                    [&] { project->cut_range(start, end); });
}

void PanelWorkspace::removeCutRange(double start, double end) {
    project->cuts_model()->undoable(models::undo_labels::remove_cut_range(start, end), &undo,
                                    [&] { project->uncut_range(start, end); });
}

bool PanelWorkspace::beginExport() {
    const auto container = project->media_container();
    if (!container) return false;
    std::optional<std::vector<Json>> segments;
    if (transcription->embedSubtitles()) {
        segments.emplace();
        for (const auto& record : transcription->state_model()->get_segments()) segments->push_back(*record);
    }
    return export_controller->start_export(container, nullptr, nullptr, false, segments);
}

void PanelWorkspace::cancelExport() { export_controller->cancel_export(); }

bool PanelWorkspace::exportTimelineXml() {
    const auto container = project->media_container();
    return container && export_controller->export_xml(*container);
}

// ---- PanelTest ------------------------------------------------------------------------------------

void PanelTest::SetUp() {
    dir = scratch_dir(std::string("scene_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    workspace = std::make_unique<PanelWorkspace>(dir, transcription_options);
    theme = std::make_unique<controllers::ThemeController>(qGuiApp, workspace->settings.get());
    scene = std::make_unique<SceneEngine>();
}

void PanelTest::TearDown() {
    window = nullptr;
    scene.reset();
    theme.reset();
    workspace.reset();
}

bool PanelTest::load_panel(const QString& body, QVariantMap objects) {
    objects.insert("ws", QVariant::fromValue<QObject*>(workspace.get()));
    objects.insert("theme", QVariant::fromValue<QObject*>(theme.get()));
    window = scene->load_panel(body, objects);
    return window != nullptr;
}

}  // namespace vlr::test::scene
