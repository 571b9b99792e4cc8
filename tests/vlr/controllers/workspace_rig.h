// A whole workspace for the tests of media loading, projects, transport and export: the real
// controller with a QML engine and a settings model in a scratch folder, clips made by ffmpeg, and
// waits on the event loop.
#pragma once

#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <QString>
#include <QVariant>

#include <filesystem>
#include <string>
#include <vector>

#include "support/fixtures.h"
#include "support/qt_support.h"
#include "support/settings_files.h"
#include "vlr/controllers/app_workspace_controller.h"
#include "vlr/models/cuts/join_model.h"
#include "vlr/models/project/project_model.h"
#include "vlr/models/settings/settings_model.h"

namespace vlr::controllers::flows_test {

namespace fs = std::filesystem;

// An H.264 + AAC clip of 64x48 at 25 fps with a keyframe every second; `tone` tells clips apart.
inline fs::path clip(const std::string& name, const std::string& seconds, const std::string& tone = "440") {
    return test::ffmpeg_fixture(name,
                                {"-f",       "lavfi",   "-i",      "testsrc2=size=64x48:rate=25:duration=" + seconds,
                                 "-f",       "lavfi",   "-i",      "sine=frequency=" + tone + ":duration=" + seconds,
                                 "-c:v",     "libx264", "-preset", "veryfast",
                                 "-g",       "25",      "-bf",     "0",
                                 "-pix_fmt", "yuv420p", "-c:a",    "aac",
                                 "-ar",      "48000",   "-ac",     "2",
                                 "-shortest"});
}

inline QVariant path_arg(const fs::path& path) { return QVariant(QString::fromStdString(path.string())); }

// What `ffmpeg -v error` prints while decoding the file (empty when it decodes cleanly).
inline std::string decode_errors(const fs::path& file) {
    return test::run_process({"ffmpeg", "-v", "error", "-i", file.string(), "-f", "null", "-"}).err;
}

struct Workspace {
    explicit Workspace(const std::string& name)
        : files(test::settings_scratch(name)), settings(files.settings), workspace(&engine, &settings) {}
    ~Workspace() { workspace.shutdown(); }

    models::ProjectModel* project() const { return workspace.project_model(); }
    models::JoinModel* join() const { return project()->join_model(); }
    QString status() const { return workspace.media_session()->_get_mediaStatus(); }
    std::vector<std::string> join_paths() const { return join()->get_file_paths(); }

    // Waits until the media status is `wanted` (the analysis audio of every track loaded for "ready").
    bool wait_for(const QString& wanted, int timeout_ms = 20000) {
        return test::spin_until([&] { return status() == wanted; }, timeout_ms);
    }
    // Opens a file and waits until it is ready.
    void open(const fs::path& path) {
        ASSERT_TRUE(workspace.media_session()->openMedia(path_arg(path)));
        ASSERT_TRUE(wait_for("ready")) << status().toStdString() << " "
                                       << workspace.media_session()->_get_mediaError().toStdString();
    }
    // Opens the first file, adds the others to the join list one after another and waits until
    // all of them are ready.
    void open_joined(const std::vector<fs::path>& paths) {
        open(paths.at(0));
        for (std::size_t i = 1; i < paths.size(); ++i) {
            ASSERT_TRUE(workspace.media_session()->addMedia(path_arg(paths[i])));
            ASSERT_TRUE(test::spin_until([&] { return join()->file_count() == static_cast<int>(i) + 1; }));
        }
        ASSERT_TRUE(wait_for("ready"));
    }
    fs::path in_dir(const std::string& file) const { return files.dir / file; }

    test::SettingsFiles files;
    models::SettingsModel settings;
    QQmlApplicationEngine engine;
    AppWorkspaceController workspace;
};

}  // namespace vlr::controllers::flows_test
