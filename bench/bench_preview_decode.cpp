// Video preview on a 720p H.264 file (2 s groups of pictures, B-frames):
//  - sequential playback: frames per second one decode session stores (RGB included), against the
//    rate of `ffmpeg -i file -f null -`; SEQUENTIAL_ROUNDS rounds, ours and ffmpeg's alternating,
//    the medians compared (0.9 or more is the goal);
//  - scrub: 300 random positions, the time from update_playback to the frame in the cache (median
//    and 95th percentile), beside `ffmpeg -ss T -i file -frames:v 1 -f null -` for the same
//    positions. Each position is measured ours then ffmpeg's; before ffmpeg runs, our engine is
//    left to finish the window and the prefetch of that position, so neither run competes with
//    the other's work. The last line is the scrub median ratio (below 1/3 is the goal).
//  - playback at 1080p60: the sequential rate on a 1080p 60 frames per second H.264 file made like
//    the 720p one (B-frames, 1 s groups), beside ffmpeg's; with the preview decoder's few frame
//    threads it must stay above the 60 frames per second of playback.
// Every figure is printed with the machine's one-minute load average at its end: other work on
// the machine moves both sides, so the ratios are the figures to compare.
//  - the sizes shown: a 1080p30 screen recording's pictures made at the decoded size and at the
//    sizes the picture has in a 1920x1080 and a 1280x800 window, in pictures a second.
// `bench_preview_decode sequential`, `bench_preview_decode playback1080`, `bench_preview_decode
// shown` or `bench_preview_decode scrub` runs only that part.
#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <clocale>
#include <cstring>
#include <random>
#include <thread>

#include "bench_support.h"
#include "splicora/splicora.h"
#include "vlr/models/preview/decode_session.h"
#include "vlr/models/preview/preview_decode_engine.h"
#include "vlr/models/tasks/task_manager.h"

using namespace vlr::bench;
using namespace vlr::models;

namespace {

constexpr int POSITIONS = 300;
constexpr int SEQUENTIAL_ROUNDS = 5;

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(std::min<double>(values.size() - 1, p * (values.size() - 1) + 0.5));
    return values[at];
}

// The rate one session stores the first `limit` frames (all of them when 0), made no larger than
// `bound` (0 x 0: the decoded size).
double sequential_fps(const std::shared_ptr<splicora::MediaContainer>& container, std::int64_t limit = 0,
                      std::pair<int, int> bound = {0, 0}) {
    auto params = extract_session_params(container, 0);
    auto cache = std::make_shared<FrameImageCache>(64);
    cache->set_picture_bound(bound.first, bound.second);
    DecodeSession session(params, cache);
    std::atomic<bool> stop{false};
    const std::int64_t total = limit > 0 ? std::min(limit, params->frame_count()) : params->frame_count();
    session.update_playback(0, true);
    const auto start = std::chrono::steady_clock::now();
    std::thread worker([&] { session.run([&] { return stop.load(); }); });
    // The playhead follows the decoder: it moves on by 8 frames whenever the window ahead of it is
    // nearly full.
    std::int64_t centre = 0;
    while (centre < total - 1) {
        if (cache->imageForIndex(std::min(total - 1, centre + DecodeSession::LOOK_AHEAD - 1))) {
            centre = std::min(total - 1, centre + 8);
            session.update_playback(centre, true);
        } else {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    while (!cache->imageForIndex(total - 1)) std::this_thread::sleep_for(std::chrono::microseconds(200));
    const double elapsed = seconds_since(start);
    stop = true;
    session.stop();
    worker.join();
    return static_cast<double>(total) / elapsed;
}

// The median rate of our sequential decode.
double run_sequential(const std::shared_ptr<splicora::MediaContainer>& container, const fs::path& path) {
    const auto frames = static_cast<double>(container->video_frame_times().size());
    std::vector<double> ours;
    std::vector<double> theirs;
    for (int round = 0; round < SEQUENTIAL_ROUNDS; ++round) {
        ours.push_back(sequential_fps(container));
        theirs.push_back(frames /
                         best_run_seconds({"ffmpeg", "-v", "error", "-i", path.string(), "-f", "null", "-"}, 1));
        std::printf("  round %d: %.1f fps vs %.1f fps (load %.2f)\n", round + 1, ours.back(), theirs.back(),
                    load_average());
    }
    const double ours_fps = percentile(ours, 0.5);
    const double ffmpeg_fps = percentile(theirs, 0.5);
    std::printf("sequential decode (median of %d): %.1f fps vs ffmpeg -f null: %.1f fps = ratio %.3f (load %.2f)\n",
                SEQUENTIAL_ROUNDS, ours_fps, ffmpeg_fps, ours_fps / ffmpeg_fps, load_average());
    std::fflush(stdout);
    return ours_fps;
}

// The 1080p30 screen recording joined from 2-minute pieces, its first SHOWN_FRAMES frames decoded as
// the preview shows them: at the decoded size and at the sizes the picture has in a 1920x1080 and a
// 1280x800 window, beside ffmpeg's decode of those frames alone. Rounds alternate ours and ffmpeg's.
void run_shown_sizes() {
    constexpr std::int64_t SHOWN_FRAMES = 900;
    constexpr int ROUNDS = 3;
    const fs::path path = joined_recording(5);
    auto container = std::make_shared<splicora::MediaContainer>(path.string());
    struct Size {
        const char* name;
        std::pair<int, int> bound;
    };
    const Size sizes[] = {{"decoded size", {0, 0}},
                          {"1436x808 (1920x1080 window)", {1436, 808}},
                          {"922x519 (1280x800 window)", {922, 519}}};
    for (const Size& size : sizes) {
        std::vector<double> ours;
        std::vector<double> theirs;
        for (int round = 0; round < ROUNDS; ++round) {
            ours.push_back(sequential_fps(container, SHOWN_FRAMES, size.bound));
            theirs.push_back(static_cast<double>(SHOWN_FRAMES) /
                             best_run_seconds({"ffmpeg", "-v", "error", "-threads", "2", "-i", path.string(), "-an",
                                               "-frames:v", std::to_string(SHOWN_FRAMES), "-f", "null", "-"},
                                              1));
        }
        const double ours_fps = percentile(ours, 0.5);
        const double ffmpeg_fps = percentile(theirs, 0.5);
        std::printf(
            "1080p30 recording at %s: %.1f pictures/s vs ffmpeg's decode with two threads: %.1f fps = ratio "
            "%.3f (median of %d, load %.2f)\n",
            size.name, ours_fps, ffmpeg_fps, ours_fps / ffmpeg_fps, ROUNDS, load_average());
        std::fflush(stdout);
    }
}

// Runs the event loop until `done` holds or `timeout_s` passed.
template <typename F>
void spin_until(F&& done, double timeout_s) {
    const auto start = std::chrono::steady_clock::now();
    while (!done() && seconds_since(start) < timeout_s) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
}

void run_scrub(const std::shared_ptr<splicora::MediaContainer>& container, const fs::path& path) {
    const auto frames = static_cast<std::int64_t>(container->video_frame_times().size());
    std::mt19937 rng(7);
    std::uniform_int_distribution<std::int64_t> pick(0, frames - 1);
    std::vector<std::int64_t> positions;
    for (int i = 0; i < POSITIONS; ++i) positions.push_back(pick(rng));

    TaskManager tasks;
    auto cache = std::make_shared<FrameImageCache>();
    PreviewDecodeEngine engine(cache);
    engine.set_task_manager(&tasks);
    engine.set_media_container(container);
    std::vector<double> ours;
    std::vector<double> theirs;
    for (std::int64_t index : positions) {
        const auto start = std::chrono::steady_clock::now();
        engine.update_playback(index, false);
        spin_until([&] { return cache->imageForIndex(index) != nullptr; }, 1e9);
        ours.push_back(seconds_since(start));
        // Our window and the back-fill finish before the tool runs.
        const std::int64_t window_end = std::min(frames - 1, index + DecodeSession::LOOK_AHEAD);
        spin_until([&] { return cache->imageForIndex(window_end) && !engine.scout_task_running(); }, 2.0);

        const double t = container->video_frame_times()[static_cast<std::size_t>(index)].to_double() -
                         container->start_time.to_double();
        char ss[32];
        std::snprintf(ss, sizeof ss, "%.6f", t);
        theirs.push_back(best_run_seconds(
            {"ffmpeg", "-v", "error", "-ss", ss, "-i", path.string(), "-frames:v", "1", "-f", "null", "-"}, 1));
    }
    std::printf("scrub p95: %.2f ms vs ffmpeg -ss: %.2f ms (load %.2f)\n", percentile(ours, 0.95) * 1e3,
                percentile(theirs, 0.95) * 1e3, load_average());
    engine.set_media_container(nullptr);
    tasks.shutdown();
    print_ratio("preview_scrub_median", percentile(ours, 0.5) * 1e3, "ffmpeg -ss -frames:v 1",
                percentile(theirs, 0.5) * 1e3, "ms");
}

// The ffmpeg arguments of a test file of the lavfi `source` in H.264 with B-frames and a keyframe
// every 60 pictures.
std::vector<std::string> h264_args(const std::string& source) {
    return {"-f", "lavfi", "-i", source,        "-c:v", "libx264",       "-preset", "medium",   "-bf",
            "3",  "-g",    "60", "-keyint_min", "60",   "-sc_threshold", "0",       "-pix_fmt", "yuv420p"};
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const char* only = argc > 1 ? argv[1] : "";
    const auto path = cached_media("preview_720p_h264.mp4", h264_args("testsrc2=size=1280x720:rate=30:duration=30"));
    auto container = std::make_shared<splicora::MediaContainer>(path.string());
    if (!*only || std::strcmp(only, "sequential") == 0) run_sequential(container, path);
    if (!*only || std::strcmp(only, "playback1080") == 0) {
        const auto hd =
            cached_media("preview_1080p60_h264_medium.mp4", h264_args("testsrc2=size=1920x1080:rate=60:duration=20"));
        std::printf("1080p60 playback:\n");
        const double fps = run_sequential(std::make_shared<splicora::MediaContainer>(hd.string()), hd);
        std::printf("1080p60 playback: %.1f fps (needs 60 fps)\n", fps);
    }
    if (!*only || std::strcmp(only, "shown") == 0) run_shown_sizes();
    if (!*only || std::strcmp(only, "scrub") == 0) run_scrub(container, path);
    return 0;
}
