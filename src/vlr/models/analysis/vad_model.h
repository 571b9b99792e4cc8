// Voice activity detection: finds the stretches of speech in 16 kHz mono analysis audio with
// whisper.cpp's built-in Silero detector, and the operations on lists of speech segments (gaps
// without speech, total speech time, segments in a range, merging tracks).
#pragma once

#include "vlr/models/analysis/whisper_backend.h"

#include <whisper.h>

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace vlr::models {

// One detected stretch of speech, in seconds of media time.
struct SpeechSegment {
    double start = 0.0;
    double end = 0.0;
    std::optional<int> track_id;
    // First and past-the-end sample index of the stretch in the analysed array.
    std::optional<std::int64_t> chunk_start;
    std::optional<std::int64_t> chunk_end;

    friend bool operator==(const SpeechSegment&, const SpeechSegment&) = default;
};

using TimeRange = std::pair<double, double>;

// The cancellation check a caller supplies for one run (true: stop).
using RunCancelCheck = std::function<bool()>;

// The detector engine behind VADModel: whisper.cpp in the program, a script in tests.
class VadEngine {
public:
    // One loaded model, alive for one run.
    class Session {
    public:
        virtual ~Session() = default;
        // Runs detection over the whole array and returns the segments as (t0, t1) in hundredths
        // of a second from the first sample, in the detector's order. Throws on failure.
        virtual std::vector<std::pair<float, float>> detect(const whisper_vad_params& params, const float* samples,
                                                            int n_samples) = 0;
        // The same detection of the samples multiplied by `gain`, asking `is_cancelled` as it goes;
        // absent once it said yes. This one asks only before and after the whole detection.
        virtual std::optional<std::vector<std::pair<float, float>>> detect_until_cancelled(
            const whisper_vad_params& params, const float* samples, int n_samples, float gain,
            const RunCancelCheck& is_cancelled) {
            if (is_cancelled && is_cancelled()) return std::nullopt;
            auto found = detect_scaled(params, samples, n_samples, gain);
            if (is_cancelled && is_cancelled()) return std::nullopt;
            return found;
        }

    protected:
        // detect() of the samples multiplied by `gain` (of a scaled copy unless the gain is 1).
        std::vector<std::pair<float, float>> detect_scaled(const whisper_vad_params& params, const float* samples,
                                                           int n_samples, float gain);
    };

    virtual ~VadEngine() = default;
    // Loads the model file; throws when it cannot be loaded.
    virtual std::unique_ptr<Session> load(const std::string& model_path, const whisper_vad_context_params& params) = 0;
};

// The engine that drives whisper.cpp's voice-activity interface. It works through the audio in
// stretches of VAD_STRETCH_WINDOWS detector windows, the detector's state carried from one to the
// next (the probabilities are those of one pass), and asks the cancel check between two.
std::shared_ptr<VadEngine> whisper_vad_engine();
inline constexpr int VAD_STRETCH_WINDOWS = 128;  // of 512 samples: 4.1 s of audio, some 25 ms of work

// The speech segments (t0, t1 in hundredths of a second) that whisper.cpp's detector makes of its
// speech probabilities, one per window of `window` samples, under `params`: the same rules and
// results as whisper_vad_segments_from_probs.
std::vector<std::pair<float, float>> speech_segments_from_probabilities(std::span<const float> probabilities,
                                                                        int window, const whisper_vad_params& params);

class VADModel : public QObject {
    Q_OBJECT

public:
    static constexpr const char* ERROR_PREFIX = "VAD error: ";
    // The model file is missing and its download failed: prefix, the path, infix, the cause.
    static constexpr const char* MODEL_MISSING_PREFIX = "Voice activity model missing: ";
    static constexpr const char* MODEL_DOWNLOAD_FAILED_INFIX = "; its download failed: ";
    static constexpr double DEFAULT_THRESHOLD = 0.5;

    explicit VADModel(std::string models_root, std::shared_ptr<VadEngine> engine = whisper_vad_engine());

    const std::string& models_root() const { return models_root_; }

    // Detection over the whole array. `track_id` is copied into every record and the signals,
    // `time_offset` is added to every start and end. `is_cancelled` (optional, this run only) is
    // asked before any work, between the detector's stretches of audio and after the detection; a
    // cancelled run returns an empty list and emits nothing further. An empty list also means no speech or a failed run (see
    // error_occurred). The detector hears every sample multiplied by `gain`, scaled stretch by
    // stretch as it goes, so that a caller's normalisation needs no copy of the whole audio.
    std::vector<SpeechSegment> detect_speech_segments(std::span<const float> audio_16k,
                                                      std::optional<int> track_id = std::nullopt,
                                                      double time_offset = 0.0, const RunCancelCheck& is_cancelled = {},
                                                      float gain = 1.0f);
    std::vector<SpeechSegment> detect_speech_segments(std::span<const double> audio_16k,
                                                      std::optional<int> track_id = std::nullopt,
                                                      double time_offset = 0.0,
                                                      const RunCancelCheck& is_cancelled = {});

    // Each value given replaces the stored one; the next run uses them.
    void set_parameters(std::optional<double> threshold = std::nullopt,
                        std::optional<int> min_speech_duration_ms = std::nullopt,
                        std::optional<double> max_speech_duration_s = std::nullopt,
                        std::optional<int> min_silence_duration_ms = std::nullopt,
                        std::optional<int> speech_pad_ms = std::nullopt);
    bool is_using_default_threshold() const;

    double threshold() const { return threshold_.load(); }
    int min_speech_duration_ms() const { return min_speech_duration_ms_.load(); }
    double max_speech_duration_s() const { return max_speech_duration_s_.load(); }
    int min_silence_duration_ms() const { return min_silence_duration_ms_.load(); }
    int speech_pad_ms() const { return speech_pad_ms_.load(); }
    int vad_threads() const { return vad_threads_; }

    // The detector runs on one thread: its network is so small that every further thread only adds
    // waits at ggml's per-operation barriers, the more so on a busy machine.
    static constexpr int DETECTOR_THREADS = 1;

    // Threads for whisper.cpp's recogniser: half the logical processors, at least 2 and at most 4;
    // 0 (unknown) counts as 4.
    static int vad_threads_for(unsigned logical_processors);

    // Where a missing model file is downloaded from (the program's sources by default).
    void set_download_sources(whisper_backend::DownloadSources sources);

    // Operations on segment lists; they read only start and end and change nothing.
    static std::vector<TimeRange> compute_speechless_segments(const std::vector<SpeechSegment>& segments,
                                                              double total_duration);
    static double compute_total_speech_duration(const std::vector<SpeechSegment>& segments);
    static std::vector<SpeechSegment> find_segments_in_range(const std::vector<SpeechSegment>& segments,
                                                             double start_time, double end_time);
    // Tracks in the order given; returns (all segments sorted by start, gaps without speech).
    static std::pair<std::vector<SpeechSegment>, std::vector<TimeRange>> merge_segments_across_tracks(
        const std::vector<std::pair<int, std::vector<SpeechSegment>>>& segments_by_track, double total_duration);

signals:
    void segments_ready(QVariant track_id, QList<vlr::models::SpeechSegment> segments);
    void processing_started(int track_id);
    void processing_complete(int track_id);
    void error_occurred(QString message);

private:
    std::string ensure_vad_model();
    std::unique_ptr<VadEngine::Session> create_vad_context();

    std::string models_root_;
    std::shared_ptr<VadEngine> engine_;
    std::atomic<double> threshold_{DEFAULT_THRESHOLD};
    std::atomic<int> min_speech_duration_ms_{250};
    std::atomic<double> max_speech_duration_s_;
    std::atomic<int> min_silence_duration_ms_{500};
    std::atomic<int> speech_pad_ms_{150};
    int vad_threads_;
    mutable std::mutex sources_mutex_;
    whisper_backend::DownloadSources sources_;
};

}  // namespace vlr::models
