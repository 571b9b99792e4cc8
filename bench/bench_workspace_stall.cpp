// The longest stall of the GUI thread's event loop while the workspace controller runs a whole edit:
// open a file, add two more to the join list, cut, save the project, close, reopen it and export the
// join; last, a save of a project with 10,000 cuts and 500 undo steps (the file written by a worker;
// the project is built beforehand, outside the measurement). A 1 ms timer on the GUI thread notes
// the longest gap between its ticks. Goal: under 50 ms; under 16 ms for the big save.
// Each user action is its own turn of the event loop, as clicks and key presses are: the loop runs for a
// moment between them, so the figure is the longest single action, not a burst of them added together.
#include "bench_support.h"
#include "vlr/controllers/app_workspace_controller.h"
#include "vlr/controllers/export_form_controller.h"
#include "vlr/models/cuts/cuts_model.h"
#include "vlr/models/cuts/join_model.h"
#include "vlr/models/cuts/undo_manager.h"
#include "vlr/models/export/export_execution_model.h"
#include "vlr/models/project/project_model.h"
#include "vlr/models/settings/settings_model.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>

namespace fs = std::filesystem;
using namespace vlr;

namespace {

constexpr double GOAL_MS = 50.0;

// Runs the event loop until `done` holds (false after `timeout_ms`).
bool spin_until(const std::function<bool()>& done, int timeout_ms = 120000) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeout_ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Lets the event loop run for `ms` between two user actions.
void idle(int ms = 20) {
    spin_until([] { return false; }, ms);
}

// Notes every event that took longer than a third of the goal to handle: which object got it and what
// kind of event it was, so a stall points at its cause.
class TimingApplication : public QGuiApplication {
public:
    using QGuiApplication::QGuiApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        // Events of other threads' loops are theirs: only the GUI thread's stalls count.
        if (QThread::currentThread() != thread()) return QGuiApplication::notify(receiver, event);
        if (depth_++ > 0) {
            const bool handled = QGuiApplication::notify(receiver, event);
            --depth_;
            return handled;
        }
        QElapsedTimer timer;
        timer.start();
        const char* cls = receiver->metaObject()->className();
        const QString name = receiver->objectName();
        const int type = event->type();
        const bool handled = QGuiApplication::notify(receiver, event);
        --depth_;
        if (const qint64 ms = timer.elapsed(); ms > GOAL_MS / 3)
            std::fprintf(stderr, "  slow event: %lld ms, type %d to %s %s\n", static_cast<long long>(ms), type, cls,
                         name.toStdString().c_str());
        return handled;
    }

private:
    int depth_ = 0;
};

// The processor time the calling thread has used, in milliseconds.
double gui_thread_busy_ms() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

fs::path make_clip(const fs::path& dir, const std::string& name, const std::string& tone) {
    const fs::path path = dir / name;
    if (!fs::exists(path) && bench::run_quiet({"ffmpeg",    "-y",
                                               "-f",        "lavfi",
                                               "-i",        "testsrc2=size=320x240:rate=25:duration=60",
                                               "-f",        "lavfi",
                                               "-i",        "sine=frequency=" + tone + ":duration=60",
                                               "-c:v",      "libx264",
                                               "-preset",   "veryfast",
                                               "-g",        "50",
                                               "-bf",       "2",
                                               "-pix_fmt",  "yuv420p",
                                               "-c:a",      "aac",
                                               "-ac",       "2",
                                               "-shortest", path.string()}) != 0) {
        std::fprintf(stderr, "ffmpeg failed for %s\n", name.c_str());
        std::exit(1);
    }
    return path;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("VLR_AUDIO_DISABLE", "1");
    TimingApplication app(argc, argv);
    const fs::path dir = fs::path(VLR_BENCH_CACHE) / "workspace_stall";
    fs::create_directories(dir);
    const fs::path a = make_clip(dir, "a.mp4", "300");
    const fs::path b = make_clip(dir, "b.mp4", "500");
    const fs::path c = make_clip(dir, "c.mp4", "700");
    // Room for 10,000 one-frame cuts with one-frame gaps: 20,000 frames without sound.
    const fs::path long_clip = dir / "long.mp4";
    if (!fs::exists(long_clip) &&
        bench::run_quiet({"ffmpeg", "-y", "-f", "lavfi", "-i", "testsrc2=size=32x24:rate=30:duration=700", "-c:v",
                          "libx264", "-preset", "ultrafast", "-g", "30", long_clip.string()}) != 0) {
        std::fprintf(stderr, "ffmpeg failed for long.mp4\n");
        return 1;
    }
    const fs::path work = dir / "run";
    fs::remove_all(work);
    fs::create_directories(work);

    models::SettingsModel settings(work / "settings.conf");
    QQmlApplicationEngine engine;
    controllers::AppWorkspaceController workspace(&engine, &settings);
    auto* project = workspace.project_model();
    auto* execution = qobject_cast<models::ExportExecutionModel*>(workspace._get_exportExecutionModel());
    auto* form = qobject_cast<controllers::ExportFormController*>(workspace.export_form_controller());

    qint64 longest_ms = 0;
    qint64 phase_ms = 0;  // longest stall since the previous phase() line
    // The processor time the GUI thread spent between two ticks: the part of a stall that is its own
    // work, not waiting or being left unscheduled on a loaded machine.
    double longest_busy_ms = 0;
    double phase_busy_ms = 0;
    double busy_at_tick = gui_thread_busy_ms();
    QElapsedTimer since_tick;
    since_tick.start();
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 gap = since_tick.restart();
        longest_ms = std::max(longest_ms, gap);
        phase_ms = std::max(phase_ms, gap);
        const double busy = gui_thread_busy_ms();
        longest_busy_ms = std::max(longest_busy_ms, busy - busy_at_tick);
        phase_busy_ms = std::max(phase_busy_ms, busy - busy_at_tick);
        busy_at_tick = busy;
    });
    ticker.start(1);

    const auto phase = [&](const char* name) {
        std::fprintf(stderr, "phase %s: longest %lld ms, longest busy %.1f ms\n", name,
                     static_cast<long long>(phase_ms), phase_busy_ms);
        phase_ms = 0;
        phase_busy_ms = 0;
    };
    const auto ready = [&] { return workspace.media_session()->_get_mediaStatus() == QLatin1String("ready"); };
    const auto files = [&](int n) { return [&, n] { return project->join_model()->file_count() == n && ready(); }; };
    bool ok = workspace.media_session()->openMedia(QVariant(QString::fromStdString(a.string()))) && spin_until(ready);
    phase("open");
    ok =
        ok && workspace.media_session()->addMedia(QVariant(QString::fromStdString(b.string()))) && spin_until(files(2));
    ok =
        ok && workspace.media_session()->addMedia(QVariant(QString::fromStdString(c.string()))) && spin_until(files(3));
    phase("add");
    for (int i = 0; ok && i < 50; ++i) {
        workspace.cuts()->cutRange(i * 3.0 + 1.0, i * 3.0 + 2.0);
        idle(5);
    }
    phase("cut");
    const QString saved = QString::fromStdString((work / "edit.vlrproj").string());
    ok = ok && workspace.project_io_controller()->save_to(QVariant(saved));
    idle();
    phase("save");
    workspace.media_session()->closeMedia();
    idle();
    phase("close");
    ok = ok && workspace.project_io_controller()->load_from(QVariant(saved)) && spin_until(files(3));
    phase("reopen");
    form->set_output_path(QString::fromStdString((work / "edit.mp4").string()));
    ok = ok && workspace.export_controller()->begin_export() && spin_until([&] {
             const QString s = execution->status_value();
             return s == QLatin1String("completed") || s == QLatin1String("error");
         });
    ok = ok && execution->status_value() == QLatin1String("completed");
    phase("export");

    // The big project, built outside the measurement: 9,500 cuts from one detection, then 500 single
    // edits, each one undo step.
    ok = ok && workspace.media_session()->openMedia(QVariant(QString::fromStdString(long_clip.string()))) &&
         spin_until(files(1));
    const qint64 longest_before = longest_ms;
    const double longest_busy_before = longest_busy_ms;
    constexpr double frame = 1.0 / 30;
    models::TimeRanges detected;
    for (int i = 0; i < 9500; ++i) detected.emplace_back(2 * i * frame, (2 * i + 1) * frame);
    project->cut_ranges(detected);
    for (int i = 9500; i < 10000; ++i) {
        project->cuts_model()->undoable("Cut", workspace.undo_manager(),
                                        [&] { project->cut_range(2 * i * frame, (2 * i + 1) * frame); });
    }
    idle();
    longest_ms = longest_before;
    longest_busy_ms = longest_busy_before;
    phase_ms = 0;
    phase_busy_ms = 0;
    bool saved_big = false;
    const auto saved_connection =
        QObject::connect(workspace.project_io_controller(), &controllers::ProjectIOController::project_saved,
                         [&](const QString&) { saved_big = true; });
    ok =
        ok &&
        workspace.project_io_controller()->save_to(QVariant(QString::fromStdString((work / "big.vlrproj").string()))) &&
        spin_until([&] { return saved_big; });
    QObject::disconnect(saved_connection);
    idle();
    const qint64 big_save_ms = phase_ms;
    std::fprintf(stderr, "cuts %zu, undo steps %d\n", project->get_cuts().size(), workspace.undo_manager()->count());
    phase("save 10,000 cuts");
    ticker.stop();
    workspace.shutdown();
    if (!ok) {
        std::fprintf(stderr, "the edit did not run through (status %s)\n",
                     workspace.media_session()->_get_mediaStatus().toStdString().c_str());
        return 1;
    }
    std::printf("big project save: GUI thread stalled %lld ms at most (goal %.0f ms)\n",
                static_cast<long long>(big_save_ms), 16.0);
    double load = 0;
    getloadavg(&load, 1);
    std::printf("GUI thread's longest busy stretch: %.1f ms of processor time (load %.1f)\n", longest_busy_ms, load);
    std::printf("workspace_gui_stall: %.1f ms vs goal: %.1f ms = ratio %.3f\n", static_cast<double>(longest_ms),
                GOAL_MS, longest_ms / GOAL_MS);
    return 0;
}
