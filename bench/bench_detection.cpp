// Silence detection on a 2-hour recording of speech with pauses (16 kHz WAV) and black-frame
// detection on a generated 10-minute clip, each beside the ffmpeg filter that does the same job on
// the same media (silencedetect, blackdetect). The silence figure times what the user waits for
// from opening the file, beside the filter's whole run: the index, the analysis audio with its
// maximum tree (which the waveform needs anyway), then the detection; the detection alone is
// printed too. The black-frame figure times the detection on the opened file.
#include "bench_support.h"
#include "splicora/splicora.h"
#include "vlr/core/fast_math/waveform.h"
#include "vlr/models/analysis/analysis_model.h"
#include "vlr/models/media/media_model.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using vlr::bench::cache_dir;
using vlr::bench::print_ratio;
using vlr::bench::seconds_since;

// Together these give 16000 * 7200 = 115,200,000 samples. At two bytes each that is 230,400,000
// bytes, which fits the 32-bit sizes of the WAV header in write_wav.
constexpr int RATE = 16000;
constexpr int AUDIO_SECONDS = 2 * 3600;

// Two hours of speech: spoken sentences (espeak-ng, 6 dB under its full scale, the level of a voice
// in an ordinary recording) with pauses of 0.4, 0.8, 1.3, 2.0 and 3.0 s between them in turn, so
// that three pauses in five are longer than the shortest silence cut (1 s).
std::vector<float> spoken(int i) {
    // There are seven sentences, and make_audio repeats that number both in its loop and in i % 7.
    // Change all three together: a larger count there would index past the end of this array.
    static const char* const texts[] = {
        "The quick brown fox jumps over the lazy dog near the river bank.",
        "We walked along the quiet road until the sun went down behind the hills.",
        "Please send the report to the office before the meeting starts tomorrow.",
        "A small bird sang in the garden while the children played outside.",
        "The train to the city leaves from the second platform every twenty minutes.",
        "She opened the window and listened to the rain falling on the roof.",
        "My brother bought a red bicycle and rode it to school every day.",
    };
    // The cache is keyed by the sentence's index alone. After changing a text, the volume or the
    // rate, delete the old files, or the earlier speech is read again.
    const fs::path wav = cache_dir() / ("detection-sentence-" + std::to_string(i) + ".wav");
    const fs::path raw = cache_dir() / ("detection-sentence-" + std::to_string(i) + ".f32");
    if (!fs::exists(raw)) {
        // The && runs ffmpeg only if espeak-ng succeeded. The output is headerless mono 32-bit
        // float at RATE, so its bytes can be copied straight into a float vector below.
        const std::string make = "espeak-ng -v en -w '" + wav.string() + "' '" + texts[i] +
                                 "' && ffmpeg -y -loglevel error -i '" + wav.string() +
                                 "' -af volume=-6dB -ar 16000 -ac 1 -f f32le '" + raw.string() + "'";
        if (std::system(make.c_str()) != 0) {
            std::fprintf(stderr, "cannot make the spoken sentences (espeak-ng, ffmpeg)\n");
            std::exit(1);
        }
    }
    std::ifstream in(raw, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The integer division drops an incomplete float at the end, so the copy below never reads
    // past the bytes that were loaded.
    std::vector<float> s(bytes.size() / sizeof(float));
    std::memcpy(s.data(), bytes.data(), s.size() * sizeof(float));
    // 0.001 of full scale is -60 dB. Trimming anything quieter from both ends keeps the
    // synthesizer's own lead-in and tail from lengthening the pauses that make_audio inserts.
    const auto loud = [](float v) { return std::abs(v) >= 0.001f; };
    const auto first = std::find_if(s.begin(), s.end(), loud);
    // base() of the reverse iterator points one past the last loud sample, so first and last form
    // a half-open range. If no sample is loud, first is the end and last is the beginning, and the
    // test below returns an empty vector.
    const auto last = std::find_if(s.rbegin(), s.rend(), loud).base();
    return first < last ? std::vector<float>(first, last) : std::vector<float>{};
}

// Joins the sentences and pauses in a fixed pattern, with no randomness, so the same sentence
// files give the same samples on each run. The number of pauses over 1 s goes out through
// long_pauses, as a reference for the detectors' counts.
std::vector<float> make_audio(int* long_pauses) {
    std::vector<std::vector<float>> sentences;
    for (int i = 0; i < 7; ++i) sentences.push_back(spoken(i));
    const double pauses[] = {0.4, 0.8, 1.3, 2.0, 3.0};
    const std::size_t total = static_cast<std::size_t>(AUDIO_SECONDS) * RATE;
    std::vector<float> audio;
    audio.reserve(total);
    *long_pauses = 0;
    for (int i = 0;; ++i) {
        // Seven sentences and five pauses have no common factor, so the pairing of sentence and
        // pause repeats only after 35 steps.
        const auto& said = sentences[static_cast<std::size_t>(i % 7)];
        const auto pause = static_cast<std::size_t>(pauses[i % 5] * RATE);
        // Checking before appending keeps the size at or below total. The reserved memory is
        // therefore enough, and the resize after the loop can only add samples, never cut a
        // sentence short.
        if (audio.size() + said.size() + pause > total) break;
        audio.insert(audio.end(), said.begin(), said.end());
        // Resizing fills the new samples with 0.0, so a pause is pure digital silence; the 2.0 s
        // pause, for example, adds 32,000 zeros.
        audio.resize(audio.size() + pause);
        if (pauses[i % 5] > 1.0) ++*long_pauses;
    }
    // This closing stretch is not counted in long_pauses, so a detector may report one silence
    // more, or one longer, than the pauses alone suggest.
    audio.resize(total);  // silence to the end
    return audio;
}

// The silences ffmpeg's silencedetect reports in the file.
int count_silencedetect(const std::string& wav) {
    // ffmpeg writes the filter's reports to stderr, hence 2>&1 before the pipe. Each finished
    // silence gives one silence_end line, and grep -c prints how many there were.
    const std::string command = "ffmpeg -hide_banner -nostats -i '" + wav +
                                "' -af silencedetect=noise=-22dB:d=1 -f null - 2>&1 | grep -c silence_end";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    // -1 stands for a count that could not be read, which keeps it apart from a real count of 0.
    int count = -1;
    if (std::fscanf(pipe, "%d", &count) != 1) count = -1;
    pclose(pipe);
    return count;
}

// Writes a 44-byte header and then 16-bit mono PCM. The integers go out in the machine's own byte
// order, and WAV is little-endian, so this needs a little-endian host.
void write_wav(const fs::path& path, const std::vector<float>& audio) {
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const std::uint32_t data_bytes = static_cast<std::uint32_t>(audio.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36 header bytes plus the samples.
    u32(36 + data_bytes);
    out.write("WAVEfmt ", 8);
    // The format chunk has 16 bytes: PCM (1), one channel (1), the sample rate, 32,000 bytes per
    // second, 2 bytes per sample frame and 16 bits per sample. Changing the channels or the sample
    // width means changing the last four together with data_bytes.
    u32(16);
    u16(1);
    u16(1);
    u32(RATE);
    u32(RATE * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(data_bytes);
    std::vector<std::int16_t> pcm(audio.size());
    // Clamping comes before scaling so that a sample beyond full scale saturates at 32767 or
    // -32767 instead of wrapping round in the 16-bit conversion.
    for (std::size_t i = 0; i < audio.size(); ++i)
        pcm[i] = static_cast<std::int16_t>(std::lrint(std::clamp(audio[i], -1.0f, 1.0f) * 32767.0f));
    out.write(reinterpret_cast<const char*>(pcm.data()), static_cast<std::streamsize>(pcm.size() * 2));
}

// Runs a shell command (its output discarded) and returns the wall time, best of `runs`.
double time_command(const std::string& command, int runs) {
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        const int rc = std::system((command + " >/dev/null 2>&1").c_str());
        const double t = seconds_since(t0);
        // A failed command usually ends early, and its short time would win as the best, so it
        // stops the benchmark instead.
        if (rc != 0) {
            std::fprintf(stderr, "command failed (%d): %s\n", rc, command.c_str());
            std::exit(1);
        }
        best = std::min(best, t);
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // This must follow the QCoreApplication constructor, which on Unix sets the locale from the
    // environment. With "C" the numbers are printed and parsed with a decimal point.
    std::setlocale(LC_NUMERIC, "C");
    const fs::path dir = cache_dir();

    // ---- silence ----
    int long_pauses = 0;
    // The audio is built even when the WAV file is already cached, because long_pauses comes from
    // building it.
    const std::vector<float> audio = make_audio(&long_pauses);
    const fs::path wav = dir / "detection_2h_speech_16k.wav";
    if (!fs::exists(wav)) write_wav(wav, audio);
    vlr::models::AnalysisModel model;
    QThreadPool helpers;
    helpers.setMaxThreadCount(std::max(1, QThread::idealThreadCount()));
    double ours_silence = 1e300, detection_alone = 1e300, index = 0.0, analysis_audio = 0.0;
    std::size_t cuts = 0;
    // Each round opens the file anew, so the cost of the index is part of each measurement.
    for (int i = 0; i < 3; ++i) {
        auto t0 = std::chrono::steady_clock::now();
        auto container = std::make_shared<splicora::MediaContainer>(wav.string());
        const double indexed = seconds_since(t0);
        const auto prepared = vlr::models::MediaModel::load_track_audio(vlr::models::audio_track_ref(container, 0),
                                                                        nullptr, nullptr, &helpers);
        if (!prepared.succeeded()) {
            std::fprintf(stderr, "the analysis audio failed: %s\n", prepared.error->c_str());
            return 1;
        }
        const double made = seconds_since(t0);
        // The success check above has to stay ahead of this, since audio_16k and max_tree are
        // dereferenced here.
        const vlr::models::SilenceTrackInput input{true, static_cast<std::int64_t>(prepared.audio_16k->size()),
                                                   *prepared.max_tree, container->duration.to_double()};
        const auto t1 = std::chrono::steady_clock::now();
        cuts = model.detect_silent_segments(input).size();
        detection_alone = std::min(detection_alone, seconds_since(t1));
        const double whole = seconds_since(t0);
        // The index and analysis parts are taken from the fastest whole round, while
        // detection_alone is the best of its own times. The three printed parts therefore need not
        // add up to ours_silence.
        if (whole < ours_silence) {
            ours_silence = whole;
            index = indexed;
            analysis_audio = made - indexed;
        }
    }
    std::printf(
        "silence detection found %zu cuts; ffmpeg silencedetect finds %d silences; %d pauses are longer than 1 s\n",
        cuts, count_silencedetect(wav.string()), long_pauses);
    std::printf("from opening the file: index %.3f s, analysis audio and tree %.3f s, detection %.3f s\n", index,
                analysis_audio, detection_alone);
    // The filter settings must stay equal to those in count_silencedetect, so that the printed
    // count and this time describe the same work.
    const double ffmpeg_silence = time_command(
        "ffmpeg -hide_banner -nostats -i '" + wav.string() + "' -af silencedetect=noise=-22dB:d=1 -f null -", 2);
    print_ratio("silence_detection", ours_silence, "ffmpeg silencedetect", ffmpeg_silence);

    // ---- black frames ----
    const fs::path clip = dir / "detection_10min_black.mp4";
    if (!fs::exists(clip)) {
        // The box covers the picture while mod(t,30) < 3, so 600 s hold 20 black stretches of 3 s,
        // the first at 0 s. The clip gets its final name only after ffmpeg succeeds, so an
        // interrupted run leaves no partial file that a later run would take for the cached clip.
        const std::string make =
            "ffmpeg -y -hide_banner -loglevel error -f lavfi -i testsrc2=s=320x240:r=25:d=600 -vf "
            "\"drawbox=c=black:t=fill:enable='lt(mod(t,30),3)'\" -c:v libx264 -preset veryfast -g 50 -pix_fmt yuv420p "
            "'" +
            clip.string() + ".part.mp4' && mv '" + clip.string() + ".part.mp4' '" + clip.string() + "'";
        if (std::system(make.c_str()) != 0) {
            std::fprintf(stderr, "cannot make the video clip\n");
            return 1;
        }
    }
    splicora::FormatContextPtr fmt;
    try {
        fmt = splicora::open_input(clip.c_str(),
                                   {.open = {.file = clip.string()}, .stream_info = {.file = clip.string()}});
    } catch (const splicora::AvError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    // This pointer is only borrowed: fmt owns the context and must outlive the detection calls
    // below.
    AVFormatContext* raw = fmt.get();
    vlr::models::BlackFrameInput video;
    video.format = raw;
    video.video_stream_index = av_find_best_stream(raw, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    video.duration = raw->duration / static_cast<double>(AV_TIME_BASE);
    // AV_NOPTS_VALUE marks an unknown start and is a huge negative number, so it must be replaced
    // before the division. Known times are in microseconds: 600,000,000 becomes 600 s.
    video.start_time = raw->start_time == AV_NOPTS_VALUE ? 0.0 : raw->start_time / static_cast<double>(AV_TIME_BASE);
    // 15,000 frames, which must match d=600 and r=25 in the command that makes the clip.
    video.frame_count = 600 * 25;
    double ours_black = 1e300;
    std::size_t ranges = 0;
    for (int i = 0; i < 2; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        ranges = model.detect_black_frames(video).size();
        ours_black = std::min(ours_black, seconds_since(t0));
    }
    std::printf("black-frame detection found %zu ranges\n", ranges);
    // d=0.12 is three frames at 25 per second, far below the 75 frames of each black stretch in
    // the clip.
    const double ffmpeg_black = time_command(
        "ffmpeg -hide_banner -nostats -i '" + clip.string() + "' -an -vf blackdetect=d=0.12:pix_th=0.12 -f null -", 2);
    print_ratio("black_detection", ours_black, "ffmpeg blackdetect", ffmpeg_black);

    // This is the ratio of the summed times, not the mean of the two ratios, so the slower
    // detection weighs more.
    print_ratio("detection", ours_silence + ours_black, "ffmpeg silencedetect+blackdetect",
                ffmpeg_silence + ffmpeg_black);
    return 0;
}
