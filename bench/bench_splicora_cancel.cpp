// How fast an export stops when it is cancelled: a 1080p30 H.264+AAC file with 10-second groups of
// pictures (every re-encoded piece is long), two kept ranges that start and end inside groups, in
// each mode (the re-encode also to VP9 and to AV1); the cancel flag is set at five points of the run (10 % ... 90 % of its uncancelled
// time) from another thread, and the time until splicora_cut returns (CANCELLED) is measured. No
// cancelled run may leave a file.
#include "bench_support.h"
#include "splicora/splicora.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>
#include <vector>

extern "C" {
#include <libavutil/log.h>
}

namespace fs = std::filesystem;
using splicora::Fraction;

// Builds the source clip on first use, then exports the same two ranges in each mode, first
// undisturbed and then once per cancel point. The undisturbed time sets how long a second thread
// sleeps before it raises the flag, while the export runs on the main thread. The work directory
// has to be empty before each cancelled run, because anything found in it afterwards counts as a
// leftover. The slowest stop over all modes is the final figure, and a leftover turns the exit
// code to 1.
int main() {
    av_log_set_level(AV_LOG_ERROR);
    const fs::path cache = VLR_BENCH_CACHE;
    fs::create_directories(cache);
    const fs::path source = cache / "splicora_cancel_1080p30_40s.mp4";
    if (!fs::exists(source)) {
        std::fprintf(stderr, "Generating %s (once)...\n", source.c_str());
        // The clip is encoded under a temporary name and renamed only on success, so an
        // interrupted ffmpeg run can't leave a partial file that the exists() test would accept
        // next time.
        const fs::path tmp = cache / "splicora_cancel_1080p30_40s.tmp.mp4";
        const int rc = vlr::bench::run_quiet({"ffmpeg",       "-y",
                                              "-f",           "lavfi",
                                              "-i",           "testsrc2=size=1920x1080:rate=30:duration=40",
                                              "-f",           "lavfi",
                                              "-i",           "sine=frequency=440:sample_rate=48000:duration=40",
                                              "-c:v",         "libx264",
                                              "-preset",      "veryfast",
                                              "-pix_fmt",     "yuv420p",
                                              "-x264-params", "keyint=300:min-keyint=300:scenecut=0",
                                              "-c:a",         "aac",
                                              tmp.string()});
        if (rc != 0) {
            std::fprintf(stderr, "ffmpeg failed\n");
            return 1;
        }
        fs::rename(tmp, source);
    }
    const fs::path work = cache / "splicora_cancel_work";
    fs::remove_all(work);
    fs::create_directories(work);

    splicora::MediaContainer mc(source.string());
    splicora::AudioExportInfo audio;
    for (std::size_t i = 0; i < mc.audio_tracks.size(); ++i)
        audio.output_tracks.push_back(splicora::AudioExportSettings{"passthru"});
    // With 300 pictures per group at 30 per second, groups start at 0, 10, 20 and 30 s. So 3.7 to
    // 15.3 s spans the boundary at 10 s and 24.3 to 35.7 s the one at 30 s.
    const std::vector<splicora::TimeRange> ranges = {{Fraction(37, 10), Fraction(153, 10)},
                                                     {Fraction(243, 10), Fraction(357, 10)}};
    const fs::path out = work / "out.mp4";

    struct Mode {
        const char* name;
        splicora::VideoExportMode mode;
        const char* codec;
    };
    const Mode modes[] = {{"keyframe-aware", splicora::VideoExportMode::SPLICORA, "copy"},
                          {"keyframes", splicora::VideoExportMode::KEYFRAMES, "copy"},
                          {"re-encode", splicora::VideoExportMode::RECODE, "copy"},
                          {"re-encode to VP9", splicora::VideoExportMode::RECODE, "vp9"},
                          {"re-encode to AV1", splicora::VideoExportMode::RECODE, "av1"}};
    double worst = 0;
    bool faults = false;
    for (const Mode& m : modes) {
        const splicora::VideoSettings video{m.mode, splicora::VideoExportQuality::NORMAL, m.codec};
        const double full = vlr::bench::seconds([&] {
            splicora::splicora_cut(mc, ranges, out.string(),
                                   {.audio_export_info = &audio, .log_level = "error", .video_settings = video});
        });
        // The finished export must go, or the emptiness test after the first cancelled run would
        // count it as a leftover.
        fs::remove(out);
        std::printf("%s: the whole export takes %.2f s; time to stop after cancel:", m.name, full);
        for (const double at : {0.1, 0.3, 0.5, 0.7, 0.9}) {
            // A fresh object for each run, since a flag raised in the previous one would still be
            // set.
            splicora::CancelObject cancel;
            std::atomic<std::int64_t> set_at{0};
            std::thread canceller([&] {
                // If the whole export took 20 s, the five flags would go up after 2, 6, 10, 14 and
                // 18 s.
                std::this_thread::sleep_for(std::chrono::duration<double>(full * at));
                // The time is stored before the flag is raised. In the other order the export
                // could return before the time was taken, and the difference could come out
                // negative.
                set_at = std::chrono::steady_clock::now().time_since_epoch().count();
                cancel.cancelled = true;
            });
            const auto outcome = splicora::splicora_cut(
                mc, ranges, out.string(),
                {.audio_export_info = &audio, .log_level = "error", .video_settings = video, .cancel_object = &cancel});
            // Read before the join, so that waiting for the thread adds nothing to the measured
            // time.
            const auto returned = std::chrono::steady_clock::now().time_since_epoch().count();
            canceller.join();
            if (outcome == splicora::CutOutcome::COMPLETED) {
                // A loaded machine ran the export faster than the first time: done before the cancel.
                std::printf(" [%.0f%%: done first]", at * 100);
                fs::remove_all(work);
                fs::create_directories(work);
                continue;
            }
            // Looks at the whole directory and not just out.mp4, so files left under other names
            // count too.
            const bool left = !fs::is_empty(work);
            if (left) {
                faults = true;
                std::printf(" [%.0f%%: file left]", at * 100);
                fs::remove_all(work);
                fs::create_directories(work);
                continue;
            }
            const double stop =
                std::chrono::duration<double>(std::chrono::steady_clock::duration(returned - set_at)).count();
            // Runs that finished first or left a file have already moved on, so they don't enter
            // the maximum.
            worst = std::max(worst, stop);
            std::printf(" %.3f s", stop);
        }
        std::printf("\n");
    }
    if (faults) std::printf("some cancelled runs left a file\n");
    std::printf("splicora_cancel: %.3f s\n", worst);
    return faults ? 1 : 0;
}
