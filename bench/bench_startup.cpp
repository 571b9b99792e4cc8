// Start-up with a file, as `scripts/run clip.mp4` does it: the shell, the real scene and the
// workspace, from the shell's construction until the file is ready to edit (the cut page shown,
// the first preview frame painted, the timeline's track rows there with the first part of their
// waveform and the cut commands enabled), and until its analysis audio is complete (the media
// status "ready", the whole waveform drawn), for a 2-hour 1080p30 H.264 (B-frames, 2 s groups of
// pictures) + AAC Matroska screen recording with a voice. Target: ready to edit in at most 3 s.
// Best of three starts, with the peak memory. Last line: "startup: <seconds to ready to edit> s".
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "bench_support.h"
#include "vlr/controllers/main_controller.h"
#include "vlr/models/settings/settings_model.h"

namespace {

constexpr int TIMEOUT_MS = 60000;

// The workspace's child under that property ("mediaSession", ...).
QObject* workspace_child(const QObject* workspace, const char* name) {
    return workspace->property(name).value<QObject*>();
}

QQuickItem* find_item(QQuickItem* item, const char* name) {
    if (!item || !item->isVisible()) return nullptr;
    if (item->objectName() == QLatin1String(name)) return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = find_item(child, name)) return found;
    return nullptr;
}

QObject* named_object(QObject* root, const char* name) {
    if (!root) return nullptr;
    if (root->objectName() == QLatin1String(name)) return root;
    return root->findChild<QObject*>(QLatin1String(name));
}

// What a person sees when the file is ready to edit: the frame, the track rows with waveform
// columns, and the cut commands enabled.
bool ready_to_edit(QObject* root) {
    auto* window = qobject_cast<QQuickWindow*>(root);
    if (!window) return false;
    auto* workspace = root->property("appWorkspaceController").value<QObject*>();
    if (!workspace || workspace_child(workspace, "mediaSession")->property("mediaDuration").toDouble() <= 0)
        return false;
    if (root->property("currentPageKey").toString() != QLatin1String("cut")) return false;
    auto* timeline = workspace->property("timelineBackend").value<QObject*>();
    const QVariantList rows = timeline ? timeline->property("trackData").toList() : QVariantList();
    if (rows.isEmpty()) return false;
    // Some of the waveform drawn: columns that differ from the silence after the part that has
    // arrived (or the whole waveform, once the analysis audio is complete).
    const QVariantList columns = rows.first().toMap().value(QStringLiteral("waveform")).toList();
    if (columns.isEmpty()) return false;
    const bool drawn = std::any_of(columns.begin(), columns.end(), [&](const QVariant& v) { return v != columns[0]; });
    if (!drawn &&
        workspace_child(workspace, "mediaSession")->property("mediaStatus").toString() != QLatin1String("ready"))
        return false;
    QObject* cut = named_object(root, "markInButton");
    if (!cut || !cut->property("enabled").toBool()) return false;
    QQuickItem* video = find_item(window->contentItem(), "videoPreview");
    return video && video->property("hasFrame").toBool();
}

// The analysis audio complete as well: the media status "ready".
bool complete(QObject* root) {
    auto* workspace = root ? root->property("appWorkspaceController").value<QObject*>() : nullptr;
    return ready_to_edit(root) &&
           workspace_child(workspace, "mediaSession")->property("mediaStatus").toString() == QLatin1String("ready");
}

struct Start {
    double editable;
    double complete;
};

Start start_once(QGuiApplication& app, const QString& file, const vlr::bench::fs::path& data) {
    vlr::models::SettingsModel settings(data / "settings.conf", data / "keysets");
    settings.set_check_updates_on_startup(false);
    settings.set_allow_telemetry(false);
    QElapsedTimer clock;
    clock.start();
    vlr::controllers::MainController::Options options;
    options.qml_path = QStringLiteral(VLR_BENCH_SOURCE_DIR "/qml");
    options.resource_dir = QStringLiteral(VLR_BENCH_SOURCE_DIR);
    options.settings = &settings;
    options.initial_file = file;
    vlr::controllers::MainController shell(&app, std::move(options));
    shell.show();
    QEventLoop loop;
    QTimer poll;
    double editable = -1.0;
    bool ready = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (editable < 0 && ready_to_edit(shell.root_object())) editable = clock.elapsed() / 1000.0;
        if ((ready = complete(shell.root_object())) || clock.elapsed() > TIMEOUT_MS) loop.quit();
    });
    poll.start(5);
    loop.exec();
    const double elapsed = clock.elapsed() / 1000.0;
    shell.shutdown();
    if (!ready) {
        QObject* root = shell.root_object();
        auto* workspace = root ? root->property("appWorkspaceController").value<QObject*>() : nullptr;
        auto* timeline = workspace ? workspace->property("timelineBackend").value<QObject*>() : nullptr;
        const QVariantList rows = timeline ? timeline->property("trackData").toList() : QVariantList();
        QObject* mark = root ? named_object(root, "markInButton") : nullptr;
        std::fprintf(
            stderr, "status %s, page %s, rows %lld, columns %lld, mark-in %s\n",
            workspace
                ? workspace_child(workspace, "mediaSession")->property("mediaStatus").toString().toStdString().c_str()
                : "-",
            root ? root->property("currentPageKey").toString().toStdString().c_str() : "-",
            static_cast<long long>(rows.size()),
            rows.isEmpty()
                ? -1LL
                : static_cast<long long>(rows.first().toMap().value(QStringLiteral("waveform")).toList().size()),
            mark ? (mark->property("enabled").toBool() ? "enabled" : "disabled") : "missing");
        std::fprintf(stderr, "the file was not ready to edit after %d s\n", TIMEOUT_MS / 1000);
        std::exit(1);
    }
    return {editable, elapsed};
}

}  // namespace

int main(int argc, char** argv) {
    setenv("VLR_AUDIO_DISABLE", "1", 0);
    if (!std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const vlr::bench::fs::path data = vlr::bench::cache_dir() / "startup-data";
    vlr::bench::fs::create_directories(data);
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName("vellaro");
    std::setlocale(LC_NUMERIC, "C");
    const QString file = QString::fromStdString(vlr::bench::two_hour_recording().string());
    Start best{1e300, 1e300};
    long peak = 0;
    for (int run = 0; run < 3; ++run) {
        vlr::bench::reset_peak_memory();
        const Start t = start_once(app, file, data);
        peak = std::max(peak, vlr::bench::peak_memory_kib());
        std::printf("start %d: ready to edit after %.3f s, analysis audio complete after %.3f s\n", run + 1, t.editable,
                    t.complete);
        best.editable = std::min(best.editable, t.editable);
        best.complete = std::min(best.complete, t.complete);
    }
    std::printf(
        "2-hour 1080p30 recording ready to edit: %.3f s (target at most 3 s); analysis audio complete: %.3f s; peak "
        "memory %.1f MiB\n",
        best.editable, best.complete, static_cast<double>(peak) / 1024.0);
    std::printf("startup: %.3f s\n", best.editable);
    return 0;
}
