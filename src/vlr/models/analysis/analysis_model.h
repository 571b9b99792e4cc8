// vlr/models/analysis: speech model files, voice activity, silence, speechless and black-frame detection.
//
// The automatic detections that turn media into time ranges: silence on the waveform maximum tree of
// a track, black stretches of the decoded video, and speechless stretches between detected speech,
// with the shaping of raw ranges into cut ranges (short kept stretches merged away, short cuts
// dropped, padding left next to the audio). The model holds no media and no project state: every
// operation gets its input as arguments and returns the ranges found.
#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "vlr/core/fast_math/max_tree.h"

struct AVFormatContext;
namespace splicora {
class MediaContainer;
}

namespace vlr::models {

class AnalyzedAudioTrack;

// (start, end) seconds; detections hand out lists of them ordered by start and not overlapping.
using TimeRange = std::pair<double, double>;
using TimeRanges = std::vector<TimeRange>;

// Parameters for silence detection.
struct SilenceDetectionParams {
    double threshold_db = -22.0;
    double padding_before_audio = 0.1;
    double padding_after_audio = 0.1;
    double min_cut_duration = 1.0;
    double min_included_duration = 1.0;
    int selected_track = 0;

    friend bool operator==(const SilenceDetectionParams&, const SilenceDetectionParams&) = default;
};

// Parameters for speechless segment detection.
struct SpeechlessDetectionParams {
    double padding_before_speech = 0.0;
    double padding_after_speech = 0.0;
    double min_silence_duration = 0.0;
    double min_speech_duration = 0.0;

    friend bool operator==(const SpeechlessDetectionParams&, const SpeechlessDetectionParams&) = default;
};

// Parameters for black frame detection.
struct BlackDetectionParams {
    int avg_brightness_threshold = 90;
    int max_brightness_threshold = 30;
    int min_black_frames = 3;

    friend bool operator==(const BlackDetectionParams&, const BlackDetectionParams&) = default;
};

// Detection area as percentages from each edge (0.0-100.0)
struct BlackDetectionArea {
    double top = 0.0;
    double left = 0.0;
    double right = 0.0;
    double bottom = 0.0;

    // Check if this represents the full frame (no cropping).
    bool is_full_frame() const { return top == 0.0 && left == 0.0 && right == 0.0 && bottom == 0.0; }

    friend bool operator==(const BlackDetectionArea&, const BlackDetectionArea&) = default;
};

// Cache for black detection results.
struct BlackDetectionCache {
    TimeRanges segments;
    BlackDetectionParams params;
    BlackDetectionArea detection_area;

    friend bool operator==(const BlackDetectionCache&, const BlackDetectionCache&) = default;
};

// Type of analysis to perform.
enum class AnalysisType { SILENCE, BLACK, SPEECHLESS };

// "silence", "black", "speechless".
const char* analysis_type_value(AnalysisType type);
std::optional<AnalysisType> analysis_type_from_value(const std::string& value);

// What silence detection reads of an analysed track: the number of 16 kHz samples, the waveform
// maximum tree (leaf offset = half its length) and the file's duration in seconds. `loaded` is
// false while the analysis audio or the tree is not prepared.
struct SilenceTrackInput {
    bool loaded = false;
    std::int64_t sample_count = 0;
    MaxTreeView max_tree;
    double duration = 0.0;
};

// What black-frame detection reads of an opened file. Frame times are made file-local by
// subtracting `start_time` (the container's start offset, seconds).
struct BlackFrameInput {
    AVFormatContext* format = nullptr;  // the opened input, seeked and read by the detection
    int video_stream_index = -1;        // -1: the file has no video stream
    std::int64_t frame_count = 0;       // number of video frames, for the progress estimate
    double duration = 0.0;              // seconds
    double start_time = 0.0;            // seconds
};

// The facts of black-frame detection for an opened media container, with `format` left empty: each
// run opens its own input of the file.
BlackFrameInput black_frame_input(const splicora::MediaContainer& media_container);

// Model for media analysis operations
class AnalysisModel : public QObject {
    Q_OBJECT

public:
    static constexpr const char* MSG_AUDIO_NOT_LOADED = "Audio track not loaded";
    static constexpr const char* MSG_NO_VIDEO_STREAM = "No video stream available";

    AnalysisModel();

    SilenceDetectionParams silence_params() const;
    BlackDetectionParams black_params() const;
    SpeechlessDetectionParams speechless_params() const;
    void set_silence_params(const SilenceDetectionParams& params);
    void set_black_params(const BlackDetectionParams& params);
    void set_speechless_params(const SpeechlessDetectionParams& params);

    bool is_analyzing() const { return is_analyzing_.load(); }
    std::optional<AnalysisType> current_analysis() const;
    bool cancel_requested() const { return cancel_requested_.load(); }

    // Detect silence segments in an audio track. Returns the cut ranges and emits them with
    // analysis_completed; on failure emits analysis_error and returns an empty list.
    TimeRanges detect_silent_segments(const AnalyzedAudioTrack& analyzed_track,
                                      const std::optional<SilenceDetectionParams>& params = std::nullopt);
    TimeRanges detect_silent_segments(const SilenceTrackInput& analyzed_track,
                                      const std::optional<SilenceDetectionParams>& params = std::nullopt);

    // Black stretches of the file's video, in seconds from the start of the file. Emits
    // analysis_progress after every analysed frame; cancel_analysis stops the decoding. The
    // detection reads the file through an input of its own (the container's input may be in use by
    // an export or the join list meanwhile) and holds the container for the whole run.
    TimeRanges detect_black_frames(std::shared_ptr<const splicora::MediaContainer> media_container,
                                   const std::optional<BlackDetectionParams>& params = std::nullopt,
                                   const std::optional<BlackDetectionArea>& detection_area = std::nullopt,
                                   const std::function<void(int)>& progress_callback = {},
                                   const std::optional<TimeRange>& time_range = std::nullopt);
    TimeRanges detect_black_frames(const BlackFrameInput& media,
                                   const std::optional<BlackDetectionParams>& params = std::nullopt,
                                   const std::optional<BlackDetectionArea>& detection_area = std::nullopt,
                                   const std::function<void(int)>& progress_callback = {},
                                   const std::optional<TimeRange>& time_range = std::nullopt);

    // Cut ranges for the stretches without speech (speech ranges may overlap and be unsorted).
    TimeRanges detect_speechless_segments(const TimeRanges& vad_segments, double media_duration,
                                          const std::optional<SpeechlessDetectionParams>& params = std::nullopt);

    // Merge cuts when gaps between them are smaller than min_duration.
    static TimeRanges apply_min_included_duration(const TimeRanges& cut_segments, double total_duration,
                                                  double min_duration);
    // Shrink cuts to leave padding around audio. No padding at file boundaries.
    static TimeRanges apply_padding(const TimeRanges& cut_segments, double extra_before, double extra_after,
                                    double total_duration);

    void cancel_analysis();
    void reset();

signals:
    void analysis_started(vlr::models::AnalysisType type);
    void analysis_progress(int percent);
    void analysis_completed(vlr::models::TimeRanges segments);
    void analysis_error(QString message);

private:
    void begin(AnalysisType type);
    TimeRanges run_silence_detection(bool loaded, std::int64_t sample_count, MaxTreeView max_tree,
                                     const std::function<double()>& duration,
                                     const std::optional<SilenceDetectionParams>& params);
    void finish();
    TimeRanges run_black_detection(const BlackFrameInput& media, const BlackDetectionParams& params,
                                   const BlackDetectionArea& area, const std::function<void(int)>& progress_callback,
                                   const std::optional<TimeRange>& time_range);

    mutable std::mutex params_mutex_;
    SilenceDetectionParams silence_params_;
    BlackDetectionParams black_params_;
    SpeechlessDetectionParams speechless_params_;
    std::atomic<bool> is_analyzing_{false};
    std::atomic<int> current_analysis_{-1};
    std::atomic<bool> cancel_requested_{false};
};

}  // namespace vlr::models
