// The audio preview: the audio tracks of the current media file, each at its level in the track
// mix, kept in step with the playback clock and played at the playback speed through the sound
// output stream.
//
//     AudioPreviewEngine engine;             // GUI thread; only when audio_disabled_by_environment() is false
//     engine.set_enabled(true);
//     engine.set_project_model(&project);    // follows media_changed: one reader per audio track
//     engine.set_audio_tracks_model(&tracks);
//     engine.set_playback_model(&playback);  // the master clock the readers follow
//     engine.set_join_model(project.join_model());
//
// One producer thread decodes every track into its TrackReader, one decoded frame at a time,
// measuring each frame's drift against the playback clock and resampling it with a smoothed
// correction (a hard seek when the drift is large); whenever the output ring runs low it mixes one
// block of all tracks at their levels, hard-clips it, stretches it for the playback speed and writes
// it to the output ring, which the sound device drains.
//
// Threads: the GUI thread runs every public operation; it changes the stream, the readers and their
// positions only after it has stopped and joined the producer, and starts a new producer afterwards.
// Mute, speed and the level snapshot are published to the producer atomically. decode_warning and
// source_changed may be emitted on the producer thread (receivers on the GUI thread get them queued).
//
// The tracks' packets were read when the file was opened; a file that another one has taken the
// place of since (told by its fingerprint) is no longer played: the engine drops the sound queued
// for it, plays silence until other media comes, and tells source_changed once per file it finds
// so. The file is looked at when its readers are made, at every seek, and by the producer about
// every tenth of a second (a quick look at its size, times and identity, then the fingerprint
// when those differ).
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "vlr/media/audio/audio.h"
#include "vlr/media/audio_utils.h"
#include "vlr/media/streaming_audio_reader.h"
#include "vlr/models/playback/audio_preview_driver.h"
#include "vlr/models/playback/playback_clock.h"
#include "vlr/models/playback/time_stretch.h"

namespace splicora {
class MediaContainer;
struct AudioTrack;
}  // namespace splicora

namespace vlr::models {

class AudioTracksModel;
class JoinModel;
class ProjectModel;

inline constexpr double TRACK_BUFFER_CAPACITY = 2.0;    // seconds
inline constexpr double TRACK_WATERMARK = 0.7;          // seconds; also the source length of one mix block
inline constexpr double OUTPUT_BUFFER_CAPACITY = 2.0;   // seconds
inline constexpr double OUTPUT_BUFFER_WATERMARK = 0.1;  // seconds
inline constexpr double OUTPUT_LATENCY = 0.1;           // suggested output latency, seconds
inline constexpr int OUTPUT_CHANNELS = 2;
inline constexpr double MAX_AUDIO_CHANGE_DEFAULT = 0.00125;
inline constexpr double DRIFT_CONVERGENCE_WINDOW = 1.0;      // seconds
inline constexpr double DRIFT_HARD_SEEK_THRESHOLD = 0.2;     // seconds
inline constexpr double DRIFT_HARD_SEEK_GRACE_PERIOD = 1.5;  // seconds
inline constexpr double DRIFT_SMOOTHING_ALPHA = 0.35;
inline constexpr double MIN_APPLIED_DRIFT_CORRECTION = 0.001;
inline constexpr double SPEED_TOLERANCE = 0.01;
inline constexpr double DECODE_WARNING_INTERVAL = 5.0;  // seconds of wall-clock time
inline constexpr char AUDIO_DECODE_WARNING_PREFIX[] = "Audio decode error: ";

// True when the environment turns the audio preview off: VLR_AUDIO_DISABLE "1", "true", "yes" or
// "on" (any case), or QT_QPA_PLATFORM "headless", "minimal" or "offscreen".
bool audio_disabled_by_environment();

// One audio track of the current file: its decoder, a ring of decoded audio already at the output's
// rate and channel count (interleaved frames), and its drift-correction state. Not locked: one
// thread at a time (the producer, or the GUI thread while the producer is stopped).
//
// Times: the playback clock answers global project time; decoded frames carry their time in the
// media file (container start included); seeks take file-local time (without it). `global_offset`
// (the file's start on the joined timeline) and `media_start` (the container's start time) relate
// the three, so drift is measured, and hard seeks are aimed, in file-local time.
class TrackReader {
public:
    using WarningCallback = media::StreamingAudioReader::WarningCallback;

    struct Options {
        const PlaybackClock* playback_model = nullptr;  // none: no drift correction
        MonotonicClock clock;                           // the steady clock when empty
        double capacity_seconds = 0.5;
        double watermark_seconds = 0.05;
        WarningCallback on_decode_warning;
        double global_offset = 0.0;
    };

    // Throws when the track's decoder cannot be made.
    TrackReader(const splicora::AudioTrack& track, int device_sample_rate, int device_channels, Options options);

    // Stores up to `frames` interleaved frames (device_channels values each) and returns how many
    // fitted; the rest is dropped.
    std::size_t write(const float* frames, std::size_t frame_count);
    // Moves up to `frame_count` frames into `out` (resized to what was read); returns that count.
    std::size_t read(std::size_t frame_count, std::vector<float>& out);
    // Empties the ring, resets the drift state and the end flag, restarts the grace period and moves
    // the decoder to file-local `time_value`.
    void seek(double time_value);
    // (error in seconds, correction clamped to +-max_audio_change) for a decoded frame that starts
    // at `frame_time` (media time) and is about to be written; (0, 0) without a playback clock.
    // `clock_reading` is the clock's reading that goes with `output_fill_seconds`; without it the
    // clock is read here.
    std::pair<double, double> calculate_drift_correction(double frame_time, double output_fill_seconds,
                                                         double playback_speed, double stream_latency,
                                                         double max_audio_change,
                                                         std::optional<double> clock_reading = std::nullopt);
    double update_drift_correction(double raw_correction, double alpha = DRIFT_SMOOTHING_ALPHA);
    // File-local seconds of a media time, and the other way.
    double to_local(double media_time) const { return media_time - media_start; }

    const splicora::AudioTrack& track;
    std::unique_ptr<media::StreamingAudioReader> reader;
    const int device_sample_rate;
    const int device_channels;
    const PlaybackClock* const playback_model;
    const std::size_t capacity_frames;
    const std::size_t watermark_frames;
    const double global_offset;
    const double media_start;
    std::vector<float> buffer;  // capacity_frames x device_channels
    std::size_t write_pos = 0;
    std::size_t read_pos = 0;
    std::size_t available = 0;
    double drift_correction_smoothed = 0.0;
    double last_seek_time = 0.0;
    // The track's stream is exhausted: no more frames until the next seek.
    bool exhausted = false;

private:
    MonotonicClock clock_;
};

using TrackReaderList = std::vector<std::unique_ptr<TrackReader>>;
// Track index -> linear gain; published whole and never changed afterwards.
using MixLevels = std::map<int, double>;

// The mix step: one block from every reader, weighted by its level and summed, silenced when muted,
// hard-clipped to -1 .. 1 and stretched for the speed. Producer thread only.
class PreviewMixer {
public:
    struct Block {
        const float* frames = nullptr;  // interleaved, `channels` values per frame
        std::size_t frame_count = 0;
    };

    // Reads up to `frames_to_mix` frames of every reader (every reader advances, whatever its
    // level). The block is `frames_to_mix` long, a short reader padded with silence; only when every
    // reader came up short (all at the end of their tracks) is it cut to the longest read. Speeds
    // within SPEED_TOLERANCE of 1 are not stretched. The block stays valid until the next call.
    Block mix(const TrackReaderList& readers, std::size_t frames_to_mix, int channels, const MixLevels& levels,
              double global_level, bool muted, double speed);

private:
    std::vector<float> mix_buffer_;
    std::vector<float> track_samples_;
    media::SampleMatrix planar_;
    std::vector<float> stretched_channel_;
    std::vector<float> stretched_;
    TimeStretcher stretcher_;
};

struct AudioPreviewOptions {
    const audio::PortAudioApi* portaudio = nullptr;  // the real library when null
    MonotonicClock clock;                            // shared with the playback model; steady clock when empty
    std::function<double()> wall_clock;              // seconds, for the warning limit; system clock when empty
};

class AudioPreviewEngine : public QObject, public AudioPreviewDriver {
    Q_OBJECT

public:
    explicit AudioPreviewEngine(QObject* parent = nullptr, AudioPreviewOptions options = {});
    // Stops and joins the producer, then releases the readers and closes the stream.
    ~AudioPreviewEngine() override;

    void set_enabled(bool enabled);
    bool is_enabled() const { return enabled_; }
    // Clamped to 0.0 .. 1.0; an open stream follows at once.
    void set_master_volume(double volume);
    double master_volume() const { return master_volume_; }
    // A muted engine keeps consuming its tracks and writes silence.
    void set_muted(bool muted);
    bool is_muted() const { return muted_.load(); }

    void set_project_model(ProjectModel* project_model);
    void set_audio_tracks_model(AudioTracksModel* audio_tracks_model);
    // Readers made from now on follow this clock; existing ones keep theirs. The clock must outlive
    // the engine (its producer asks it until it is joined).
    void set_playback_model(const PlaybackClock* playback_model) { playback_model_ = playback_model; }
    void set_join_model(JoinModel* join_model);

    void on_media_changed(const std::shared_ptr<splicora::MediaContainer>& container);
    void on_levels_changed();

    void on_play_state_changed(bool playing) override;
    void seek(double time_value) override;
    void on_playback_speed_changed(double speed, double current_position) override;

    // --- state, for the status overlay and tests ---
    bool has_output() const { return stream_ != nullptr; }
    audio::NativeOutputStream* output_stream() const { return stream_.get(); }
    const TrackReaderList& track_readers() const { return readers_; }
    int current_file_index() const { return current_file_index_; }
    double playback_speed() const { return speed_.load(); }
    bool is_producer_running() const { return producer_.joinable() && !producer_done_.load(); }
    // How many rounds the producer has rested with room in the output and nothing to write (its
    // tracks wait for data or have ended); counted as it begins to rest.
    std::uint64_t idle_rounds() const { return idle_rounds_.load(); }

    // Whether the current file is no longer the one opened (see above); set until other media
    // comes.
    bool source_replaced() const { return source_replaced_.load(); }

    // Emits decode_warning with the message unless one was emitted less than
    // DECODE_WARNING_INTERVAL seconds ago (dropped messages leave no trace). Any thread: the track
    // readers' decoders and the producer report through it.
    void emit_decode_warning(const std::string& message);

signals:
    void decode_warning(const QString& message);
    // No sound output could be opened (no sound device): playback goes on without sound. Told
    // once, at the first failure.
    void sound_unavailable();
    // The current file (`path`) is no longer the one that was opened: its sound stops.
    void source_changed(const QString& path);

private:
    bool initialize();
    void teardown();
    void stop_producer();
    void start_producer();
    void create_readers();
    void switch_to_file(int file_index);
    void update_mix_levels_snapshot();
    // Looks whether the current file was replaced (once found, it stays so); the GUI thread while
    // the producer is stopped, or the producer.
    bool check_source_replaced();
    // A new current file: nothing is known of it yet.
    void forget_source_state();

    void producer_loop();
    void fill_track_buffer(TrackReader& reader, double output_fill_seconds);
    // The output ring's fill in seconds and the clock, read as one pair: the fill is read again
    // after the clock until it did not change in between.
    std::pair<double, double> output_fill_and_clock() const;
    bool mix_is_due() const;
    void mix_to_output();
    void write_pending();

    AudioPreviewOptions options_;
    bool enabled_ = true;
    bool playing_ = false;
    std::atomic<bool> muted_{false};
    double master_volume_ = 1.0;
    QPointer<ProjectModel> project_model_;
    QPointer<AudioTracksModel> audio_tracks_model_;
    QMetaObject::Connection project_connection_;
    QMetaObject::Connection levels_connection_;
    std::shared_ptr<splicora::MediaContainer> container_;
    JoinModel* join_model_ = nullptr;
    int current_file_index_ = 0;
    std::unique_ptr<audio::NativeOutputStream> stream_;
    // Whether sound_unavailable was told.
    bool told_sound_unavailable_ = false;
    std::atomic<double> speed_{1.0};
    TrackReaderList readers_;
    // Whether the readers were sought since they were made: new readers stand at their file's start,
    // which is not where a playhead restored from a project or kept across a reopen stands.
    bool readers_positioned_ = false;
    PreviewMixer mixer_;
    // Stretched audio the output ring had no room for, written before the next block is mixed.
    std::vector<float> pending_;
    std::size_t pending_offset_ = 0;
    std::vector<float> fill_scratch_;  // producer only: one decoded frame, interleaved
    std::atomic<std::shared_ptr<const MixLevels>> levels_;
    std::atomic<double> global_level_{1.0};
    std::size_t output_watermark_ = 0;
    std::thread producer_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> producer_done_{false};
    std::atomic<std::uint64_t> idle_rounds_{0};
    // The current file was found replaced; and the size, times and identity of the file last found
    // to be the one opened (a file merely touched is not fingerprinted again and again).
    std::atomic<bool> source_replaced_{false};
    std::optional<std::array<std::int64_t, 4>> source_status_kept_;
    double max_audio_change_ = MAX_AUDIO_CHANGE_DEFAULT;
    const PlaybackClock* playback_model_ = nullptr;
    std::mutex warning_mutex_;
    double last_warning_time_ = 0.0;
};

}  // namespace vlr::models
