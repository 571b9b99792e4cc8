// Ready to edit a 2-hour recording joined from 60 pieces (1080p30 H.264 with B-frames, 2 s groups
// of pictures, AAC with speech): from opening the file to its first frame in the preview's cache
// and to the whole waveform (the track's analysis audio and its maximum tree), as the program
// makes them: the first picture decoded straight from the file beside the index (shown as frame 0
// once the index confirms it), the index (a long Matroska file in parts side by side on the pool
// the analysis audio uses next), then the decode session and the analysis audio side by side on
// every core. The cut commands work on the index, so they are usable with the first
// frame. Each round runs in a fresh process; its peak memory is that process's (the check of the
// analysis audio's clock below runs after the timing). Beside it the
// ffmpeg tool's whole run making the same 16 kHz mono analysis stream from the same file:
//   ffmpeg -i IN -vn -ac 1 -ar 16000 -f f32le -
// Medians of the rounds; the last line compares the time to the whole waveform. Busy loops beside
// the rounds (other work on the machine) where VLR_BENCH_BUSY_LOOPS asks for them (see bench_support.h).
// Beside the same loops, arithmetic alone on as many threads as work on the analysis audio (no
// memory, no locks, no waiting): what it takes against a quiet run is how much of the processor
// the machine leaves such threads, the least slowdown any work of as many threads can have there.
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <thread>
#include <vector>

#include "bench_support.h"
#include "splicora/splicora.h"
#include "vlr/models/media/media_model.h"
#include "vlr/models/media/partial_max_tree.h"
#include "vlr/models/preview/decode_session.h"
#include "vlr/models/preview/first_picture.h"
#include "vlr/models/preview/frame_image_cache.h"
#include "vlr/models/preview/session_params.h"

namespace fs = std::filesystem;

namespace {

using vlr::bench::seconds_since;

constexpr int ROUNDS = 3;

constexpr int PIECES = 60;
constexpr std::size_t PIECE_FRAMES = 3600;  // 2 minutes at 30 frames per second

struct Round {
    double index = 0.0;
    double first_frame = 0.0;
    double waveform = 0.0;
    double waveform_cpu = 0.0;  // processor time of the process (all its threads) until then
    long peak_kib = 0;
    double last_piece_lag_ms = 0.0;
    bool first_picture = false;  // frame 0 came from the first picture decoded beside the index
    bool ok = false;
};

// How far (ms) the analysis audio of the last piece lies after that of the first, each from its
// piece's first picture: every piece is the same recording, so on the file's clock this is 0. The
// lag with the best match of the two loudness envelopes (1 ms steps) within 2 s either way.
double last_piece_lag_ms(const vlr::models::AnalysisSamples& audio, const splicora::MediaContainer& container) {
    constexpr std::size_t STEP = 16;      // 1 ms of 16 kHz samples
    constexpr long REACH = 2000;          // ms each way
    constexpr std::size_t SPAN = 100000;  // ms compared
    auto envelope = [&](double from, std::size_t steps) {
        std::vector<double> e(steps, 0.0);
        const long first = std::lround(from * 16000.0);
        for (std::size_t i = 0; i < steps; ++i)
            for (std::size_t j = 0; j < STEP; ++j) {
                const long at = first + static_cast<long>(i * STEP + j);
                if (at >= 0 && static_cast<std::size_t>(at) < audio.size()) e[i] += std::fabs(audio[at]);
            }
        return e;
    };
    const auto& frames = container.video_frame_seconds;
    const std::vector<double> first = envelope(frames[0], SPAN);
    const std::vector<double> last = envelope(frames[(PIECES - 1) * PIECE_FRAMES] - REACH / 1000.0, SPAN + 2 * REACH);
    long best_lag = 0;
    double best = -1.0;
    for (long lag = -REACH; lag <= REACH; ++lag) {
        double sum = 0.0;
        for (std::size_t i = 0; i < SPAN; ++i) sum += first[i] * last[i + static_cast<std::size_t>(lag + REACH)];
        if (sum > best) {
            best = sum;
            best_lag = lag;
        }
    }
    return static_cast<double>(best_lag);
}

Round ready_here(const fs::path& file) {
    Round r;
    QThreadPool helpers;
    helpers.setMaxThreadCount(std::max(1, QThread::idealThreadCount()));
    const auto start = std::chrono::steady_clock::now();
    std::optional<vlr::models::FirstPicture> first_picture;
    double first_picture_at = 0.0;
    std::thread first([&] {
        first_picture = vlr::models::decode_first_picture(file.string());
        first_picture_at = seconds_since(start);
    });
    auto container =
        std::make_shared<splicora::MediaContainer>(file.string(), vlr::models::MediaModel::index_helpers(&helpers));
    r.index = seconds_since(start);

    std::atomic<bool> waveform_done{false};
    bool waveform_ok = false;
    // The timeline draws the tree being made each time more of the track is told, on its own
    // thread (the program's GUI thread), which brings the tree's nodes up to date.
    auto tree = std::make_shared<vlr::models::PartialMaxTree>();
    std::mutex told_mutex;
    std::condition_variable told_changed;
    int told = 0;
    bool told_all = false;
    std::thread timeline([&] {
        int drawn = 0;
        for (;;) {
            {
                std::unique_lock lock(told_mutex);
                told_changed.wait(lock, [&] { return told != drawn || told_all; });
                if (told == drawn && told_all) return;
                drawn = told;
            }
            tree->draw([](const vlr::MaxTree& t) { return t[1]; });
        }
    });
    const auto more_told = [&](double) {
        const std::lock_guard lock(told_mutex);
        ++told;
        told_changed.notify_all();
    };
    std::thread audio([&] {
        const auto result = vlr::models::MediaModel::load_track_audio(vlr::models::audio_track_ref(container, 0),
                                                                      nullptr, more_told, &helpers, nullptr, tree);
        waveform_ok = result.succeeded();
        r.waveform = seconds_since(start);
        r.waveform_cpu = vlr::bench::process_cpu_seconds();
        {
            const std::lock_guard lock(told_mutex);
            told_all = true;
            told_changed.notify_all();
        }
        if (waveform_ok) r.last_piece_lag_ms = last_piece_lag_ms(*result.audio_16k, *container);
        waveform_done = true;
    });

    auto cache = std::make_shared<vlr::models::FrameImageCache>(64);
    const auto params = vlr::models::extract_session_params(container, 0);
    vlr::models::DecodeSession session(params, cache);
    session.update_playback(0, false);
    std::atomic<bool> stop{false};
    std::thread video([&] { session.run([&] { return stop.load(); }); });
    while (!cache->imageForIndex(0)) std::this_thread::sleep_for(std::chrono::microseconds(200));
    r.first_frame = seconds_since(start);
    first.join();
    if (first_picture && vlr::models::is_frame_zero(*first_picture, *params)) {
        r.first_frame = std::min(r.first_frame, first_picture_at);
        r.first_picture = true;
    }
    stop = true;
    session.stop();
    video.join();
    audio.join();
    timeline.join();
    r.peak_kib = vlr::bench::peak_memory_kib();
    r.ok = waveform_ok && waveform_done;
    return r;
}

// One round in a child process of its own, so that its peak memory is that of opening the file alone.
Round ready_once(const fs::path& file) {
    const Round r = vlr::bench::in_child_process<Round>([&] { return ready_here(file); }, "opening " + file.string());
    if (!r.ok) {
        std::fprintf(stderr, "the analysis audio of %s failed\n", file.c_str());
        std::exit(1);
    }
    return r;
}

// Seconds for `threads` threads to do the same fixed arithmetic each, touching no memory.
double arithmetic_seconds(int threads) {
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> workers;
    for (int i = 0; i < threads; ++i)
        workers.emplace_back([] {
            volatile double x = 1.0;
            for (long k = 0; k < 100'000'000; ++k) x = x * 1.0000001 + 1e-9;
        });
    for (std::thread& t : workers) t.join();
    return seconds_since(start);
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main() {
    const fs::path file = vlr::bench::joined_two_hour_recording();
    const std::vector<std::string> tool = {"ffmpeg", "-hide_banner", "-loglevel", "error", "-nostdin",
                                           "-i",     file.string(),  "-vn",       "-ac",   "1",
                                           "-ar",    "16000",        "-f",        "f32le", "-"};
    const vlr::bench::BusyLoops load;  // other work beside the rounds, where asked for
    if (!load.description().empty()) std::this_thread::sleep_for(std::chrono::seconds(2));
    std::vector<double> index, first_frame, waveform, waveform_cpu, theirs, arithmetic;
    double lag = 0.0;
    long peak = 0, their_peak = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        const Round r = ready_once(file);
        index.push_back(r.index);
        first_frame.push_back(r.first_frame);
        waveform.push_back(r.waveform);
        waveform_cpu.push_back(r.waveform_cpu);
        peak = std::max(peak, r.peak_kib);
        lag = r.last_piece_lag_ms;
        const auto peer = vlr::bench::measured_run(tool);
        theirs.push_back(peer.seconds);
        their_peak = std::max(their_peak, peer.peak_kib);
        arithmetic.push_back(arithmetic_seconds(vlr::models::ANALYSIS_CHUNK_THREADS));
        std::printf(
            "  round %d: index %.3f s, first frame %.3f s%s, whole waveform %.3f s (processor time %.3f s); ffmpeg "
            "%.3f s\n",
            round + 1, r.index, r.first_frame, r.first_picture ? " (decoded beside the index)" : "", r.waveform,
            r.waveform_cpu, peer.seconds);
    }
    std::printf(
        "ready to edit (medians of %d, from opening the file): index %.3f s, first frame %.3f s (goal <= 1 s), "
        "whole waveform %.3f s (goal <= 2 s); peak memory %.1f MiB (goal <= 1 GB = 953.7 MiB), ffmpeg %.1f MiB\n",
        ROUNDS, median(index), median(first_frame), median(waveform), static_cast<double>(peak) / 1024.0,
        static_cast<double>(their_peak) / 1024.0);
    std::printf("processor time to the whole waveform (all threads, index included): %.3f s; load average %.1f%s\n",
                median(waveform_cpu), vlr::bench::load_average(), load.description().c_str());
    std::printf("the analysis audio of piece %d lies %.0f ms from that of piece 1, against their pictures\n", PIECES,
                lag);
    std::printf("arithmetic alone on %d threads (median of %d, one after each round): %.3f s; load average %.1f%s\n",
                vlr::models::ANALYSIS_CHUNK_THREADS, ROUNDS, median(arithmetic), vlr::bench::load_average(),
                load.description().c_str());
    vlr::bench::print_ratio("ready_to_edit", median(waveform), "ffmpeg -vn -ac 1 -ar 16000 -f f32le", median(theirs));
    return 0;
}
