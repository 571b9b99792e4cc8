// The longest stall of the GUI thread's event loop while the workspace controller runs a whole edit:
// open a file, add two more to the join list, cut, save the project, close, reopen it and export the
// join; last, a save of a project with 10,000 cuts and 500 undo steps (the file written by a worker;
// the project is built beforehand, outside the measurement). A 1 ms timer on the GUI thread notes
// the longest gap between its ticks. Goal: under 50 ms; under 16 ms for the big save.
// Each user action is its own turn of the event loop, as clicks and key presses are: the loop runs for a
// moment between them, so the figure is the longest single action, not a burst of them added together.
//
// Then long recordings opened in the real window (the shell with its scene, each length in a fresh
// process of this program): 10 minutes, 30 minutes and 2 hours joined from 2-minute 1080p30 pieces
// (H.264 with B-frames, AAC with speech). Opened once the window is up, as the user's open does it:
// the first frame painted, the whole waveform drawn, the process's peak memory, and the longest stall
// of the GUI thread from the open until the whole waveform is there (goal: 16 ms, one frame at 60 Hz);
// then the 2-hour recording opened again over itself, the stall from that open until its whole
// waveform is there (the same goal).
// Beside it the ffmpeg tool's whole decode of the same sound to 16 kHz mono. The memory a minute of
// recording costs is the growth of the peak from 10 minutes to 2 hours. Then, paused at the start and
// in the middle, the preview is played: how many of its first 60 frames were not decoded when due
// (the paused preview keeps fewer pictures ready than a playing one).
#include <malloc.h>
#include <sys/resource.h>

#include "bench_support.h"
#include "vlr/controllers/app_workspace_controller.h"
#include "vlr/controllers/export_form_controller.h"
#include "vlr/controllers/main_controller.h"
#include "vlr/models/cuts/cuts_model.h"
#include "vlr/models/cuts/join_model.h"
#include "vlr/models/cuts/undo_manager.h"
#include "vlr/models/export/export_execution_model.h"
#include "vlr/models/playback/playback_model.h"
#include "vlr/models/preview/frame_image_cache.h"
#include "vlr/models/project/project_model.h"
#include "vlr/models/settings/settings_model.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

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

// The processor time the calling thread has used, in milliseconds.
double gui_thread_busy_ms() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Monotonic seconds, the clock of Qt's "%{time boot}" message pattern: slow events line up with
// the scene graph's own timing lines when QT_MESSAGE_PATTERN gives them that time.
double seconds_now() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// What the calling thread has waited for so far: the times it gave way (for a lock, the kernel's
// memory map, a disk read) and was pushed off its processor, and the pages it faulted in.
struct ThreadWaits {
    long gave_way = 0;
    long pushed_off = 0;
    long faults = 0;
    static ThreadWaits now() {
        rusage usage{};
        getrusage(RUSAGE_THREAD, &usage);
        return {usage.ru_nvcsw, usage.ru_nivcsw, usage.ru_minflt + usage.ru_majflt};
    }
};

// Notes every event that took longer than `slow_ms` to handle: which object got it, what kind of
// event it was, the processor time it took and what it waited for, so a stall points at its cause.
class TimingApplication : public QGuiApplication {
public:
    using QGuiApplication::QGuiApplication;
    double slow_ms = GOAL_MS / 3;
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
        const double busy_before = gui_thread_busy_ms();
        const ThreadWaits before = ThreadWaits::now();
        const char* cls = receiver->metaObject()->className();
        const QString name = receiver->objectName();
        const int type = event->type();
        const bool handled = QGuiApplication::notify(receiver, event);
        --depth_;
        if (const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6; ms > slow_ms) {
            const ThreadWaits after = ThreadWaits::now();
            std::fprintf(
                stderr,
                "  slow event at %.3f s: %.1f ms (busy %.1f ms; gave way %ld times, pushed off %ld, %ld page faults), "
                "type %d to %s %s\n",
                seconds_now(), ms, gui_thread_busy_ms() - busy_before, after.gave_way - before.gave_way,
                after.pushed_off - before.pushed_off, after.faults - before.faults, type, cls,
                name.toStdString().c_str());
        }
        return handled;
    }

private:
    int depth_ = 0;
};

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

// What opening one long recording in the real window took; printed by the child process on one line.
struct WindowOpen {
    double first_frame = 0.0;  // s from the open
    double waveform = 0.0;     // s from the open to the whole waveform drawn
    double stall_ms = 0.0;     // the longest gap between two ticks of the GUI thread's 1 ms timer
    double busy_ms = 0.0;      // the most processor time the GUI thread spent between two ticks
    long peak_kib = 0;         // the process's peak resident memory
    long before_kib = 0;       // resident memory with the window up, before the open
    long after_kib = 0;        // resident memory once the whole waveform is drawn
    long frames = 0;           // the frames the window drew from the open until the whole waveform
    // Of the first PLAYED_FRAMES frames played from a pause, those whose picture was not in the
    // preview's cache when due: from the start of the file, and from the middle of it.
    long late_at_start = 0;
    long late_in_middle = 0;
};

// What opening another file over the one open took: from the open until its whole waveform is drawn.
struct WindowReopen {
    double waveform = 0.0;  // s from the open to the whole waveform drawn
    double stall_ms = 0.0;  // the longest gap between two ticks of the GUI thread's 1 ms timer
    double busy_ms = 0.0;   // the most processor time the GUI thread spent between two ticks
    long frames = 0;        // the frames the window drew from the open until the whole waveform
};

constexpr char WINDOW_OPEN_ARG[] = "--open-in-window";
constexpr char WINDOW_OPEN_LINE[] = "window open: %lf %lf %lf %lf %ld %ld %ld %ld %ld %ld";
constexpr char WINDOW_REOPEN_LINE[] = "window reopen: %lf %lf %lf %ld";
constexpr int PLAYED_FRAMES = 60;

QQuickItem* visible_item(QQuickItem* item, const char* name) {
    if (!item || !item->isVisible()) return nullptr;
    if (item->objectName() == QLatin1String(name)) return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = visible_item(child, name)) return found;
    return nullptr;
}

// The resident memory of this process, watched every 10 ms from a thread of its own while a recording
// opens: the highest figure seen, what it was made of then (anonymous memory, that is the heap and
// the GL buffers of a software renderer; mapped files, such as the libraries; shared memory, such
// as the window's pixels given to the X server) and when it was seen.
class MemoryWatch {
public:
    struct Sample {
        long rss_kib = 0, anon_kib = 0, file_kib = 0, shmem_kib = 0;
        // The allocator's share of it: blocks in use, and blocks freed that it keeps for reuse.
        long heap_used_kib = 0, heap_free_kib = 0;
        double at = 0.0;  // s from the start of the watch
    };
    MemoryWatch() {
        clock_.start();
        thread_ = std::thread([this] {
            while (!stop_) {
                take();
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
    }
    ~MemoryWatch() { finish(); }
    Sample finish() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        return highest_;
    }

private:
    void take() {
        Sample now;
        now.rss_kib = bench::resident_memory_kib();
        if (now.rss_kib <= highest_.rss_kib) return;
        now.anon_kib = bench::status_kib("RssAnon:");
        now.file_kib = bench::status_kib("RssFile:");
        now.shmem_kib = bench::status_kib("RssShmem:");
#ifdef __GLIBC__
        const struct mallinfo2 heap = mallinfo2();
        now.heap_used_kib = static_cast<long>((heap.uordblks + heap.hblkhd) / 1024);
        now.heap_free_kib = static_cast<long>(heap.fordblks / 1024);
#endif
        now.at = static_cast<double>(clock_.elapsed()) / 1000.0;
        highest_ = now;
    }
    QElapsedTimer clock_;
    std::atomic<bool> stop_{false};
    Sample highest_;
    std::thread thread_;
};

// Runs the event loop, waiting for events as the program's own loop does (spin_until's loop never
// waits), until `done` holds, checked every 5 ms; false after `timeout_ms`.
bool wait_until(const std::function<bool()>& done, int timeout_ms = 120000) {
    QEventLoop loop;
    QTimer check;
    QElapsedTimer timer;
    timer.start();
    bool held = false;
    QObject::connect(&check, &QTimer::timeout, [&] {
        held = done();
        if (held || timer.elapsed() > timeout_ms) loop.quit();
    });
    check.start(5);
    loop.exec();
    return held;
}

// Plays from the paused playhead and counts the first PLAYED_FRAMES frames whose picture the preview's
// cache did not hold when it was due (at the play's start plus the frame's distance in time from the
// first one). A thread of its own looks at the cache every half millisecond, as the GUI thread is
// the one that plays; a look has no effect on the cache. Pauses again once they are due.
long late_frames_from_pause(QObject* transport, models::PlaybackModel& playback, models::FrameImageCache& cache) {
    const std::vector<double>& times = playback.frame_times();
    const std::int64_t first = playback.index_at_time(playback.get_playback_position());
    const std::int64_t count = std::min<std::int64_t>(PLAYED_FRAMES, static_cast<std::int64_t>(times.size()) - first);
    if (count <= 0) return 0;
    std::vector<double> due(static_cast<std::size_t>(count));
    for (std::int64_t i = 0; i < count; ++i)
        due[static_cast<std::size_t>(i)] =
            times[static_cast<std::size_t>(first + i)] - times[static_cast<std::size_t>(first)];
    std::vector<char> late(static_cast<std::size_t>(count), 0);
    std::vector<double> arrival(static_cast<std::size_t>(count), -1.0);
    std::atomic<bool> started{false};
    std::atomic<bool> done{false};
    std::chrono::steady_clock::time_point start;
    std::thread watcher([&] {
        while (!started) std::this_thread::sleep_for(std::chrono::microseconds(100));
        std::int64_t next = 0;  // the first frame not yet due
        std::vector<char> arrived(static_cast<std::size_t>(count), 0);
        while (next < count) {
            const double now = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            for (std::int64_t i = next; i < count; ++i)
                if (!arrived[static_cast<std::size_t>(i)] && cache.contains(first + i)) {
                    arrived[static_cast<std::size_t>(i)] = 1;
                    arrival[static_cast<std::size_t>(i)] = now;
                }
            while (next < count && due[static_cast<std::size_t>(next)] <= now) {
                late[static_cast<std::size_t>(next)] = !arrived[static_cast<std::size_t>(next)];
                ++next;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        done = true;
    });
    start = std::chrono::steady_clock::now();
    started = true;
    QMetaObject::invokeMethod(transport, "play");
    wait_until([&] { return done.load(); }, 60000);
    QMetaObject::invokeMethod(transport, "pause");
    done = true;
    watcher.join();
    std::string which;
    for (std::int64_t i = 0; i < count; ++i)
        if (late[static_cast<std::size_t>(i)] || i % 10 == 0)
            which += " " + std::to_string(i) + (late[static_cast<std::size_t>(i)] ? "!" : "") + "@" +
                     std::to_string(static_cast<int>(arrival[static_cast<std::size_t>(i)] * 1000));
    if (!which.empty())
        std::fprintf(stderr, "  late from frame %lld:%s\n", static_cast<long long>(first), which.c_str());
    return static_cast<long>(std::count(late.begin(), late.end(), 1));
}

// Seeks to `time` and leaves the paused preview time to decode what it keeps around the playhead.
void seek_and_settle(QObject* transport, double time) {
    QMetaObject::invokeMethod(transport, "seekToTime", Q_ARG(double, time));
    QElapsedTimer settling;
    settling.start();
    wait_until([&] { return settling.elapsed() >= 3000; });
}

// In the child process: the shell with its scene, the window shown and settled, then the file opened
// through the media session as the window's own open does. Given `again`, that file is then opened
// over the first once its waveform is whole, and what that took is printed on a line of its own.
int open_in_window(TimingApplication& app, const char* file, const char* again = nullptr) {
    std::setlocale(LC_NUMERIC, "C");
    // The stalls that matter here are those over half a frame.
    app.slow_ms = 8.0;
    const fs::path data = bench::cache_dir() / "window-open-data";
    fs::create_directories(data);
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    models::SettingsModel settings(data / "settings.conf", data / "keysets");
    settings.set_check_updates_on_startup(false);
    settings.set_allow_telemetry(false);
    settings.set_hints_enabled(false);
    controllers::MainController::Options options;
    // VLR_BENCH_QML_DIR runs another scene (another checkout's) in this program, to set two side by side.
    const QString qml_dir = qEnvironmentVariable("VLR_BENCH_QML_DIR");
    options.qml_path = qml_dir.isEmpty() ? QStringLiteral(VLR_BENCH_SOURCE_DIR "/qml") : qml_dir;
    options.resource_dir = QStringLiteral(VLR_BENCH_SOURCE_DIR);
    options.settings = &settings;
    auto shell = std::make_unique<controllers::MainController>(&app, std::move(options));
    shell->show();
    auto* window = qobject_cast<QQuickWindow*>(shell->root_object());
    auto* workspace = window ? window->property("appWorkspaceController").value<QObject*>() : nullptr;
    QObject* media = workspace ? workspace->property("mediaSession").value<QObject*>() : nullptr;
    QObject* timeline = workspace ? workspace->property("timelineBackend").value<QObject*>() : nullptr;
    if (!media || !timeline) return 1;
    if (!window->isVisible()) window->show();
    QElapsedTimer settling;
    settling.start();
    wait_until([&] { return settling.elapsed() >= 1000; });

    WindowOpen r;
    r.before_kib = bench::resident_memory_kib();
#ifdef __GLIBC__
    const double heap_before_mib = static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd) / 1048576.0;
#else
    const double heap_before_mib = 0.0;
#endif
    MemoryWatch watch;
    double busy_at_tick = gui_thread_busy_ms();
    QElapsedTimer since_tick;
    QElapsedTimer clock;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        r.stall_ms = std::max(r.stall_ms, static_cast<double>(since_tick.nsecsElapsed()) / 1e6);
        since_tick.restart();
        const double busy = gui_thread_busy_ms();
        r.busy_ms = std::max(r.busy_ms, busy - busy_at_tick);
        busy_at_tick = busy;
    });
    const auto whole_waveform = [&] {
        if (media->property("mediaStatus").toString() != QLatin1String("ready")) return false;
        const QVariantList rows = timeline->property("trackData").toList();
        return !rows.isEmpty() && !rows.first().toMap().value(QStringLiteral("waveform")).toList().isEmpty();
    };
    const auto first_frame = [&] {
        QQuickItem* video = visible_item(window->contentItem(), "videoPreview");
        return video && video->property("hasFrame").toBool();
    };
    // Each frame is drawn on the scene graph's thread; a frame asked for while the one before is still
    // being drawn holds the GUI thread until it is, so their number tells much of a stall's cause.
    std::atomic<long> frames{0};
    const QMetaObject::Connection counting = QObject::connect(
        window, &QQuickWindow::frameSwapped, window, [&frames] { ++frames; }, Qt::DirectConnection);
    ticker.start(1);
    since_tick.start();
    clock.start();
    std::fprintf(stderr, "  open at %.3f s\n", seconds_now());
    bool opened = false;
    QMetaObject::invokeMethod(media, "openMedia", Q_RETURN_ARG(bool, opened),
                              Q_ARG(QVariant, QVariant(QString::fromLocal8Bit(file))));
    QString status;
    bool ok =
        opened && wait_until([&] {
            if (const QString now = media->property("mediaStatus").toString(); now != status) {
                status = now;
                std::fprintf(stderr, "  media status %s at %.3f s\n", status.toStdString().c_str(), seconds_now());
            }
            if (r.first_frame <= 0.0 && first_frame()) r.first_frame = clock.elapsed() / 1000.0;
            return r.first_frame > 0.0 && whole_waveform();
        });
    r.waveform = clock.elapsed() / 1000.0;
    r.frames = frames.load();
    QObject::disconnect(counting);
    const qint64 done_at = clock.elapsed();
    wait_until([&] { return clock.elapsed() - done_at >= 200; });
    // The file opened over the first: closing it and opening the other, from the same turn on.
    WindowReopen again_r;
    if (ok && again) {
        const WindowOpen first = r;
        wait_until([&] { return clock.elapsed() - done_at >= 1000; });
        r.stall_ms = 0.0;
        r.busy_ms = 0.0;
        frames = 0;
        const QMetaObject::Connection counting_again = QObject::connect(
            window, &QQuickWindow::frameSwapped, window, [&frames] { ++frames; }, Qt::DirectConnection);
        std::fprintf(stderr, "  open again at %.3f s\n", seconds_now());
        since_tick.restart();
        busy_at_tick = gui_thread_busy_ms();
        clock.restart();
        opened = false;
        QMetaObject::invokeMethod(media, "openMedia", Q_RETURN_ARG(bool, opened),
                                  Q_ARG(QVariant, QVariant(QString::fromLocal8Bit(again))));
        ok = opened && wait_until([&] {
                 if (const QString now = media->property("mediaStatus").toString(); now != status) {
                     status = now;
                     std::fprintf(stderr, "  media status %s at %.3f s\n", status.toStdString().c_str(), seconds_now());
                 }
                 return whole_waveform();
             });
        again_r.waveform = clock.elapsed() / 1000.0;
        again_r.frames = frames.load();
        QObject::disconnect(counting_again);
        const qint64 again_done_at = clock.elapsed();
        wait_until([&] { return clock.elapsed() - again_done_at >= 200; });
        again_r.stall_ms = r.stall_ms;
        again_r.busy_ms = r.busy_ms;
        r = first;
    }
    ticker.stop();
    r.peak_kib = bench::peak_memory_kib();
    const MemoryWatch::Sample highest = watch.finish();
    r.after_kib = bench::resident_memory_kib();
    const auto mib = [](long kib) { return static_cast<double>(kib) / 1024.0; };
    if (QQuickItem* video = visible_item(window->contentItem(), "videoPreview"))
        std::fprintf(stderr, "  the picture is shown in %.0fx%.0f pixels\n", video->width(), video->height());
    // Playing from a pause: from the start, where the open left the playhead, and from the middle.
    auto* transport = workspace->property("transport").value<QObject*>();
    auto* playback = qobject_cast<models::PlaybackModel*>(workspace->property("playbackController").value<QObject*>());
    auto* cache = qobject_cast<models::FrameImageCache*>(workspace->property("frameCache").value<QObject*>());
    if (ok && transport && playback && cache) {
        seek_and_settle(transport, 0.0);
        r.late_at_start = late_frames_from_pause(transport, *playback, *cache);
        // A minute past the middle: inside one of the joined pieces, away from a join.
        seek_and_settle(transport, playback->total_duration() / 2 + 61.0);
        r.late_in_middle = late_frames_from_pause(transport, *playback, *cache);
        std::fprintf(stderr, "  played from a pause: %ld of the first %d frames late at the start, %ld in the middle\n",
                     r.late_at_start, PLAYED_FRAMES, r.late_in_middle);
    } else {
        ok = false;
    }
    std::fprintf(stderr,
                 "  %s in a %dx%d window on the %s platform: the highest resident memory seen %.1f MiB, %.2f s "
                 "after the open (%.1f MiB anonymous, %.1f MiB mapped files, %.1f MiB shared; the allocator's blocks: "
                 "%.1f MiB in use, %.1f MiB free; %.1f MiB in use before the open)\n",
                 fs::path(file).filename().c_str(), window->width(), window->height(),
                 QGuiApplication::platformName().toStdString().c_str(), mib(highest.rss_kib), highest.at,
                 mib(highest.anon_kib), mib(highest.file_kib), mib(highest.shmem_kib), mib(highest.heap_used_kib),
                 mib(highest.heap_free_kib), heap_before_mib);
    shell->shutdown();
    if (!ok) {
        std::fprintf(stderr, "%s did not open in the window (status %s)\n", file,
                     media->property("mediaStatus").toString().toStdString().c_str());
        return 1;
    }
    std::printf(WINDOW_OPEN_LINE, r.first_frame, r.waveform, r.stall_ms, r.busy_ms, r.peak_kib, r.before_kib,
                r.after_kib, r.frames, r.late_at_start, r.late_in_middle);
    std::printf("\n");
    if (again) {
        std::printf(WINDOW_REOPEN_LINE, again_r.waveform, again_r.stall_ms, again_r.busy_ms, again_r.frames);
        std::printf("\n");
    }
    return 0;
}

// Runs this program again to open `file` in the window (and, given `again`, the same file over it
// once it is open); exits the benchmark when it fails.
WindowOpen window_open(const char* self, const fs::path& file, WindowReopen* again = nullptr) {
    std::fflush(stdout);
    std::string command = std::string("'") + self + "' " + WINDOW_OPEN_ARG + " '" + file.string() + "'";
    if (again) command += " '" + file.string() + "'";
    FILE* child = popen(command.c_str(), "r");
    WindowOpen r;
    bool read = false;
    bool read_again = !again;
    std::array<char, 512> line{};
    while (child && std::fgets(line.data(), line.size(), child)) {
        read = read || std::sscanf(line.data(), WINDOW_OPEN_LINE, &r.first_frame, &r.waveform, &r.stall_ms, &r.busy_ms,
                                   &r.peak_kib, &r.before_kib, &r.after_kib, &r.frames, &r.late_at_start,
                                   &r.late_in_middle) == 10;
        read_again = read_again || std::sscanf(line.data(), WINDOW_REOPEN_LINE, &again->waveform, &again->stall_ms,
                                               &again->busy_ms, &again->frames) == 4;
    }
    if (!child || pclose(child) != 0 || !read || !read_again) {
        std::fprintf(stderr, "opening %s in the window failed\n", file.c_str());
        std::exit(1);
    }
    return r;
}

// The long recordings opened in the window; the stall of the longest one is the figure that counts.
// Then the longest opened over itself, its stall in `reopen_stall`.
double open_long_recordings(const char* self, double& reopen_stall) {
    struct Length {
        const char* name;
        int pieces;
    };
    constexpr std::array<Length, 3> LENGTHS{{{"10 min", 5}, {"30 min", 15}, {"2 h", 60}}};
    std::array<WindowOpen, LENGTHS.size()> opened{};
    double worst_stall = 0.0;
    double load = 0.0;
    getloadavg(&load, 1);
    std::printf("long recordings in the window (%s platform, load %.1f):\n",
                QGuiApplication::platformName().toStdString().c_str(), load);
    for (std::size_t i = 0; i < LENGTHS.size(); ++i) {
        const fs::path file = bench::joined_recording(LENGTHS[i].pieces);
        opened[i] = window_open(self, file);
        const double ffmpeg =
            bench::best_run_seconds({"ffmpeg", "-hide_banner", "-loglevel", "error", "-nostdin", "-i", file.string(),
                                     "-vn", "-ac", "1", "-ar", "16000", "-f", "f32le", "-y", "/dev/null"},
                                    1);
        const WindowOpen& r = opened[i];
        const double minutes = 2.0 * LENGTHS[i].pieces;
        const double peak_mib = static_cast<double>(r.peak_kib) / 1024.0;
        // A minute's cost: the whole peak over the length, and beyond the shortest recording's peak.
        std::string beyond;
        if (i > 0)
            beyond = "; " +
                     std::to_string(static_cast<double>(r.peak_kib - opened.front().peak_kib) / 1024.0 /
                                    (minutes - 2.0 * LENGTHS.front().pieces))
                         .substr(0, 4) +
                     " MiB a minute beyond the 10-minute peak";
        std::printf(
            "%s in the window: first frame %.3f s, whole waveform %.3f s (ffmpeg's decode to 16 kHz mono %.3f s), "
            "peak memory %.1f MiB (%.2f MiB a minute%s; %.1f MiB before the open, %.1f MiB once the waveform is "
            "drawn), GUI thread stalled %.1f ms at most (busy %.1f ms), %ld frames drawn; played from a pause, %ld "
            "of the first %d frames late at the start and %ld in the middle\n",
            LENGTHS[i].name, r.first_frame, r.waveform, ffmpeg, peak_mib, peak_mib / minutes, beyond.c_str(),
            static_cast<double>(r.before_kib) / 1024.0, static_cast<double>(r.after_kib) / 1024.0, r.stall_ms,
            r.busy_ms, r.frames, r.late_at_start, PLAYED_FRAMES, r.late_in_middle);
        worst_stall = std::max(worst_stall, r.stall_ms);
    }
    WindowReopen again;
    window_open(self, bench::joined_recording(LENGTHS.back().pieces), &again);
    std::printf(
        "%s opened again over itself in the window: whole waveform %.3f s, GUI thread stalled %.1f ms at most "
        "(busy %.1f ms), %ld frames drawn\n",
        LENGTHS.back().name, again.waveform, again.stall_ms, again.busy_ms, again.frames);
    reopen_stall = again.stall_ms;
    const double minutes = 2.0 * (LENGTHS.back().pieces - LENGTHS.front().pieces);
    std::printf(
        "memory a minute of recording costs in the window: %.2f MiB (10 min to 2 h); 2 h peak %.1f MiB (goal "
        "<= 600 MiB)\n",
        static_cast<double>(opened.back().peak_kib - opened.front().peak_kib) / 1024.0 / minutes,
        static_cast<double>(opened.back().peak_kib) / 1024.0);
    return worst_stall;
}

}  // namespace

int main(int argc, char** argv) {
    // Offscreen unless another platform is asked for (QT_QPA_PLATFORM=xcb with DISPLAY set opens the
    // long recordings in a real window, with the scene drawn by the window's own GL).
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    qputenv("VLR_AUDIO_DISABLE", "1");
    TimingApplication app(argc, argv);
    if ((argc == 3 || argc == 4) && std::string(argv[1]) == WINDOW_OPEN_ARG)
        return open_in_window(app, argv[2], argc == 4 ? argv[3] : nullptr);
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
    double reopen_stall = 0.0;
    const double window_stall = open_long_recordings(argv[0], reopen_stall);
    std::printf("workspace_gui_stall: %.1f ms vs goal: %.1f ms = ratio %.3f\n", static_cast<double>(longest_ms),
                GOAL_MS, longest_ms / GOAL_MS);
    std::printf("window_open_stall: %.1f ms vs goal: %.1f ms = ratio %.3f\n", window_stall, 16.0, window_stall / 16.0);
    std::printf("window_reopen_stall: %.1f ms vs goal: %.1f ms = ratio %.3f\n", reopen_stall, 16.0,
                reopen_stall / 16.0);
    return 0;
}
