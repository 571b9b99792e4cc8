// Video preview on a 720p H.264 file (2 s groups of pictures, B-frames):
//  - scrub: 300 random positions, the time from update_playback to the frame in the cache (median
//    and 95th percentile), beside `ffmpeg -ss T -i file -frames:v 1 -f null -` for the same positions;
//  - sequential playback: frames per second one decode session stores (RGB included), against the
//    rate of `ffmpeg -i file -f null -`.
// The last line is the scrub median ratio (below 1/3 is the goal); the sequential ratio is printed
// before it (0.9 or more is the goal).
#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <clocale>
#include <random>
#include <thread>

#include "bench_support.h"
#include "splicora/media_container.h"
#include "vlr/models/preview/decode_session.h"
#include "vlr/models/preview/preview_decode_engine.h"
#include "vlr/models/tasks/app_model.h"

using namespace vlr::bench;
using namespace vlr::models;

namespace {

constexpr int POSITIONS = 300;

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(std::min<double>(values.size() - 1, p * (values.size() - 1) + 0.5));
    return values[at];
}

double sequential_fps(const std::shared_ptr<splicora::MediaContainer>& container) {
    auto params = extract_session_params(container, 0);
    auto cache = std::make_shared<FrameImageCache>(64);
    DecodeSession session(params, cache);
    std::atomic<bool> stop{false};
    const std::int64_t total = params->frame_count();
    session.update_playback(0, true);
    const auto start = std::chrono::steady_clock::now();
    std::thread worker([&] { session.run([&] { return stop.load(); }); });
    // The playhead follows the decoder: each stored frame moves the centre on by one.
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

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const auto path = cached_media("preview_720p_h264.mp4",
                                   {"-f", "lavfi", "-i", "testsrc2=size=1280x720:rate=30:duration=30", "-c:v", "libx264",
                                    "-preset", "medium", "-bf", "3", "-g", "60", "-keyint_min", "60", "-sc_threshold", "0",
                                    "-pix_fmt", "yuv420p"});
    auto container = std::make_shared<splicora::MediaContainer>(path.string());
    const auto frames = static_cast<std::int64_t>(container->video_frame_times.size());

    // Sequential playback.
    const double ours_fps = sequential_fps(container);
    const double ffmpeg_seconds = best_run_seconds({"ffmpeg", "-v", "error", "-i", path.string(), "-f", "null", "-"}, 3);
    const double ffmpeg_fps = static_cast<double>(frames) / ffmpeg_seconds;
    std::printf("sequential decode: %.1f fps vs ffmpeg -f null: %.1f fps = ratio %.3f\n", ours_fps, ffmpeg_fps,
                ours_fps / ffmpeg_fps);

    // Scrub.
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
    for (std::int64_t index : positions) {
        const auto start = std::chrono::steady_clock::now();
        engine.update_playback(index, false);
        while (!cache->imageForIndex(index)) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        ours.push_back(seconds_since(start));
    }
    std::vector<double> theirs;
    for (std::int64_t index : positions) {
        const double t = container->video_frame_times[static_cast<std::size_t>(index)].to_double() -
                         container->start_time.to_double();
        char ss[32];
        std::snprintf(ss, sizeof ss, "%.6f", t);
        theirs.push_back(best_run_seconds(
            {"ffmpeg", "-v", "error", "-ss", ss, "-i", path.string(), "-frames:v", "1", "-f", "null", "-"}, 1));
    }
    std::printf("scrub p95: %.2f ms vs ffmpeg -ss: %.2f ms\n", percentile(ours, 0.95) * 1e3,
                percentile(theirs, 0.95) * 1e3);
    engine.set_media_container(nullptr);
    tasks.shutdown();
    print_ratio("preview_scrub_median", percentile(ours, 0.5) * 1e3, "ffmpeg -ss -frames:v 1",
                percentile(theirs, 0.5) * 1e3, "ms");
    return 0;
}
