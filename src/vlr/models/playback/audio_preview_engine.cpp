/*
 * Plays the open media's audio tracks in step with the playhead. A producer thread decodes each
 * track into its own ring, bending the sample rate slightly to cancel drift, then mixes the rings,
 * stretches the block for the speed and queues it for the output stream. The GUI thread handles
 * play, seek, speed and media changes. Speed, mute and mix levels reach the producer through
 * atomics; the readers, the pending block and the container have no lock, so the GUI thread joins
 * the producer before it changes them and starts it again afterwards.
 */
#include "vlr/models/playback/audio_preview_engine.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include <sys/stat.h>

#include "splicora/splicora.h"
#include "vlr/models/cuts/join_model.h"
#include "vlr/models/media/audio_tracks_model.h"
#include "vlr/models/project/project_model.h"

namespace vlr::models {

namespace {

const splicora::logging::Logger& logger() {
    // Built once on first use; C++ makes that initialisation safe when the GUI and producer
    // threads get here together.
    static const splicora::logging::Logger log("vlr.models.audio_preview_engine");
    return log;
}

constexpr auto NO_READERS_SLEEP = std::chrono::milliseconds(10);
constexpr auto IDLE_SLEEP = std::chrono::milliseconds(5);
// The producer looks at its file every this many rounds (a round rests IDLE_SLEEP when idle).
constexpr std::uint64_t SOURCE_CHECK_ROUNDS = 20;

// The device, identity, size and modification time of the file at `path`; none when it cannot be
// looked at (gone).
std::optional<std::array<std::int64_t, 4>> file_status(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    // Another file moved onto the path shows in the device or inode number, a rewrite in place in
    // the size or time. The time is folded into whole nanoseconds so that it compares as one
    // number.
    return std::array<std::int64_t, 4>{
        static_cast<std::int64_t>(st.st_dev), static_cast<std::int64_t>(st.st_ino),
        static_cast<std::int64_t>(st.st_size),
        static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec};
}

std::string lowercase(const char* text) {
    // getenv gives null for an unset variable, which becomes an empty text here and matches none
    // of the words compared later.
    std::string s = text ? text : "";
    // The cast matters: tolower is undefined for negative values other than EOF, which a signed
    // char can hold.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

double system_seconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::size_t frames_for(int rate, double seconds) {
    const double frames = std::trunc(static_cast<double>(rate) * seconds);
    // Rounds down, so 44100 Hz for 0.0125 s (551.25) gives 551 frames. A negative or NaN product
    // fails the comparison and gives 0 instead of an undefined conversion.
    return frames > 0.0 ? static_cast<std::size_t>(frames) : 0;
}

// Drift-corrected rate conversion of one decoded frame to the device rate: the target rate is the
// device rate x (1 - correction), to the nearest integer.
media::SampleMatrix resample_to_device(media::SampleMatrix samples, int source_rate, int device_rate,
                                       double drift_correction) {
    // A positive correction makes fewer frames, so late audio catches up. At 48000 Hz a correction
    // of 0.01 gives 47520: one second of source then plays in 0.99 s.
    const int effective = static_cast<int>(std::nearbyint(device_rate * (1.0 - drift_correction)));
    return resample_linear(std::move(samples), source_rate, effective);
}

media::SampleMatrix match_channel_count(media::SampleMatrix samples, int channels) {
    if (samples.channels == channels) return samples;
    return media::channel_conversion(std::move(samples), media::layout_from_channels(channels));
}

}  // namespace

bool audio_disabled_by_environment() {
    const std::string disable = lowercase(std::getenv("VLR_AUDIO_DISABLE"));
    if (disable == "1" || disable == "true" || disable == "yes" || disable == "on") return true;
    const std::string platform = lowercase(std::getenv("QT_QPA_PLATFORM"));
    return platform == "headless" || platform == "minimal" || platform == "offscreen";
}

// --- TrackReader ---

TrackReader::TrackReader(const splicora::AudioTrack& track_, int device_sample_rate_, int device_channels_,
                         Options options)
    : track(track_),
      reader(std::make_unique<media::StreamingAudioReader>(track_, std::move(options.on_decode_warning))),
      device_sample_rate(device_sample_rate_),
      device_channels(device_channels_),
      playback_model(options.playback_model),
      capacity_frames(frames_for(device_sample_rate_, options.capacity_seconds)),
      watermark_frames(frames_for(device_sample_rate_, options.watermark_seconds)),
      global_offset(options.global_offset),
      media_start(track_.media_container ? track_.media_container->start_time.to_double() : 0.0),
      buffer(capacity_frames * static_cast<std::size_t>(std::max(device_channels_, 0)), 0.0f),
      clock_(options.clock ? std::move(options.clock) : default_monotonic_clock()) {}

// Appends interleaved frames to the ring and returns how many fitted; the caller keeps or loses
// the rest. The copy has two parts because the free space may wrap round the end. With a capacity
// of 10 and write_pos 8, five frames go to slots 8 and 9 and then 0 to 2, leaving write_pos at 3.
std::size_t TrackReader::write(const float* frames, std::size_t frame_count) {
    const std::size_t to_write = std::min(frame_count, capacity_frames - available);
    // Also keeps the modulo below away from a ring of zero capacity.
    if (to_write == 0) return 0;
    const auto ch = static_cast<std::size_t>(device_channels);
    const std::size_t until_end = capacity_frames - write_pos;
    const std::size_t first = std::min(to_write, until_end);
    std::copy(frames, frames + first * ch, buffer.begin() + static_cast<std::ptrdiff_t>(write_pos * ch));
    std::copy(frames + first * ch, frames + to_write * ch, buffer.begin());
    write_pos = (write_pos + to_write) % capacity_frames;
    available += to_write;
    return to_write;
}

// Takes up to frame_count of the oldest frames and sizes out to what was really there, so a short
// read gives a short vector and not one padded with silence.
std::size_t TrackReader::read(std::size_t frame_count, std::vector<float>& out) {
    const std::size_t to_read = std::min(frame_count, available);
    const auto ch = static_cast<std::size_t>(device_channels);
    out.resize(to_read * ch);
    if (to_read == 0) return 0;
    const std::size_t until_end = capacity_frames - read_pos;
    const std::size_t first = std::min(to_read, until_end);
    const auto begin = buffer.begin() + static_cast<std::ptrdiff_t>(read_pos * ch);
    std::copy(begin, begin + static_cast<std::ptrdiff_t>(first * ch), out.begin());
    std::copy(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>((to_read - first) * ch),
              out.begin() + static_cast<std::ptrdiff_t>(first * ch));
    read_pos = (read_pos + to_read) % capacity_frames;
    available -= to_read;
    return to_read;
}

// Empties the ring by resetting its positions; the old samples stay in memory but can no longer be
// read. There is no lock, so this runs either on the producer thread or while that thread is
// joined. Clearing exhausted lets a track that had reached its end decode again, and the new
// last_seek_time restarts the grace period for hard seeks.
void TrackReader::seek(double time_value) {
    write_pos = 0;
    read_pos = 0;
    available = 0;
    drift_correction_smoothed = 0.0;
    exhausted = false;
    last_seek_time = clock_();
    reader->seek(time_value);
}

// Finds how far the playhead will be from this frame when the frame is heard, and the rate change
// that closes the gap. A positive error means that the audio is behind the playhead. If the
// playhead will stand at 10.0 s in the file and the frame belongs at 9.9 s, the error is 0.1 s.
std::pair<double, double> TrackReader::calculate_drift_correction(double frame_time, double output_fill_seconds,
                                                                  double playback_speed, double stream_latency,
                                                                  double max_audio_change,
                                                                  std::optional<double> clock_reading) {
    // Without a playhead there is nothing to follow, so the track plays at its own rate.
    if (!playback_model) return {0.0, 0.0};
    const double now = clock_reading ? *clock_reading : clock_();
    // Frames in the track ring are not stretched yet, so they last less time at a higher speed:
    // 9600 frames at 48000 Hz and speed 2 last 0.1 s. The output fill is already stretched and is
    // not divided.
    const double track_fill_seconds = static_cast<double>(available) / device_sample_rate / playback_speed;
    const double heard_at = now + track_fill_seconds + output_fill_seconds + stream_latency;
    // Both sides in file-local seconds, so joined files and containers that start late compare right.
    const double local_target = playback_model->get_playhead_at(heard_at) - global_offset;
    const double error = local_target - to_local(frame_time);
    const double raw = error / DRIFT_CONVERGENCE_WINDOW;
    // The limit keeps the rate change within max_audio_change in both directions; the error itself
    // is returned unlimited, for the hard seek decision.
    const double correction = std::max(-max_audio_change, std::min(raw, max_audio_change));
    logger().debug("DRIFT track=%d speed=%.2fx err=%.3fs corr=%.4f fill(track=%.3fs,out=%.3fs,lat=%.3fs)", track.index,
                   playback_speed, error, correction, track_fill_seconds, output_fill_seconds, stream_latency);
    return {error, correction};
}

double TrackReader::update_drift_correction(double raw_correction, double alpha) {
    // An exponential average: with alpha 0.1 and a steady raw value of 0.01, it goes from 0 to
    // 0.001 and then to 0.0019, so one odd reading hardly moves the rate.
    drift_correction_smoothed = alpha * raw_correction + (1.0 - alpha) * drift_correction_smoothed;
    return drift_correction_smoothed;
}

// --- PreviewMixer ---

PreviewMixer::Block PreviewMixer::mix(const TrackReaderList& readers, std::size_t frames_to_mix, int channels,
                                      const MixLevels& levels, double global_level, bool muted, double speed) {
    // Sums one block from the readers into buffers that the mixer owns. The returned pointer
    // therefore holds only until the next call, and whatever the caller cannot queue at once has
    // to be copied.
    const auto ch = static_cast<std::size_t>(channels);
    mix_buffer_.assign(frames_to_mix * ch, 0.0f);
    std::size_t longest = 0;
    for (const auto& reader : readers) {
        // Reading removes the frames from the track's ring, for silent tracks too, so all tracks
        // move on together. A track with fewer frames adds to the start of the block and leaves
        // the rest as it is.
        const std::size_t n = reader->read(frames_to_mix, track_samples_);
        longest = std::max(longest, n);
        if (n == 0) continue;
        const auto found = levels.find(reader->track.index);
        // A track that the snapshot does not list plays at the global level.
        const auto level = static_cast<float>(found != levels.end() ? found->second : global_level);
        const float* in = track_samples_.data();
        float* out = mix_buffer_.data();
        for (std::size_t i = 0; i < n * ch; ++i) out[i] += in[i] * level;
    }
    // Every track at its end: the block ends with the longest of them.
    const std::size_t frames = readers.empty() ? frames_to_mix : std::min(longest, frames_to_mix);
    mix_buffer_.resize(frames * ch);
    // Mute is applied after the reads, so time goes on while muted and unmuting continues at the
    // right place.
    if (muted) std::fill(mix_buffer_.begin(), mix_buffer_.end(), 0.0f);
    // Tracks add up beyond full scale: two samples of 0.8 make 1.6, which is cut to 1.0.
    for (float& s : mix_buffer_) s = std::clamp(s, -1.0f, 1.0f);

    // Close to normal speed the mix goes out as it is, without the cost of stretching.
    if (std::abs(speed - 1.0) < SPEED_TOLERANCE) return {mix_buffer_.data(), frames};

    // The stretcher works on one channel at a time, so the interleaved mix is split into rows and
    // interleaved again afterwards. Each channel takes the same out_frames, which keeps the
    // channels aligned.
    planar_ = media::SampleMatrix(channels, frames);
    for (std::size_t i = 0; i < frames; ++i)
        for (std::size_t c = 0; c < ch; ++c) planar_.row(static_cast<int>(c))[i] = mix_buffer_[i * ch + c];
    const std::size_t out_frames = stretched_length(frames, speed);
    stretched_.assign(out_frames * ch, 0.0f);
    for (std::size_t c = 0; c < ch; ++c) {
        stretcher_.stretch_channel(planar_.row(static_cast<int>(c)), frames, speed, stretched_channel_);
        for (std::size_t i = 0; i < out_frames; ++i) stretched_[i * ch + c] = stretched_channel_[i];
    }
    return {stretched_.data(), out_frames};
}

// --- AudioPreviewEngine ---

AudioPreviewEngine::AudioPreviewEngine(QObject* parent, AudioPreviewOptions options)
    : QObject(parent), options_(std::move(options)), levels_(std::make_shared<const MixLevels>()) {
    // The readers get this same clock in create_readers; the time since a seek is a difference
    // between the two, so they need one time base.
    if (!options_.clock) options_.clock = default_monotonic_clock();
    if (!options_.wall_clock) options_.wall_clock = &system_seconds;
}

AudioPreviewEngine::~AudioPreviewEngine() {
    // The producer uses the readers and the stream, so it has to end before either goes.
    // Destroying a std::thread that was not joined would also terminate the program.
    stop_producer();
    readers_.clear();
    stream_.reset();
}

void AudioPreviewEngine::set_enabled(bool enabled) {
    // Repeating a value is harmless: initialize returns early when a stream exists, and teardown
    // when there is none.
    enabled_ = enabled;
    if (enabled_) {
        initialize();
    } else {
        teardown();
    }
}

void AudioPreviewEngine::set_master_volume(double volume) {
    // NaN is tested on its own because min and max do not filter it reliably; it becomes silence.
    // The value is kept without a stream too, and initialize applies it to the next one.
    master_volume_ = std::isnan(volume) ? 0.0 : std::max(0.0, std::min(volume, 1.0));
    if (stream_) stream_->set_volume(master_volume_);
}

// Takes effect at the next mixed block; blocks already queued for the device keep the state they
// were mixed with.
void AudioPreviewEngine::set_muted(bool muted) { muted_.store(muted); }

void AudioPreviewEngine::set_project_model(ProjectModel* project_model) {
    if (project_connection_) disconnect(project_connection_);
    project_connection_ = {};
    project_model_ = project_model;
    if (!project_model) return;
    project_connection_ =
        connect(project_model, &ProjectModel::media_changed, this, &AudioPreviewEngine::on_media_changed);
    // A container opened before this connection sent its signal earlier, so it is taken over here.
    if (auto container = project_model->media_container()) on_media_changed(container);
}

void AudioPreviewEngine::set_audio_tracks_model(AudioTracksModel* audio_tracks_model) {
    if (levels_connection_) disconnect(levels_connection_);
    levels_connection_ = {};
    audio_tracks_model_ = audio_tracks_model;
    if (!audio_tracks_model) return;
    // The list that comes with the signal is ignored; the levels are read again from the model, by
    // track index.
    levels_connection_ = connect(audio_tracks_model, &AudioTracksModel::levels_changed, this,
                                 [this](const QList<double>&) { on_levels_changed(); });
}

void AudioPreviewEngine::set_join_model(JoinModel* join_model) {
    join_model_ = join_model;
    current_file_index_ = 0;
}

void AudioPreviewEngine::on_media_changed(const std::shared_ptr<splicora::MediaContainer>& container) {
    // Teardown comes before the container is exchanged because a running producer reads container_
    // in its file check. The levels are then rebuilt before initialize, so the first block is
    // already mixed with those of the new tracks.
    teardown();
    container_ = container;
    forget_source_state();
    // The project's container is the first joined file's.
    current_file_index_ = 0;
    update_mix_levels_snapshot();
    if (enabled_) initialize();
}

void AudioPreviewEngine::on_levels_changed() { update_mix_levels_snapshot(); }

// Builds a new map and swaps it in whole, so the producer never sees a half-filled one. A map
// already handed out is not changed.
void AudioPreviewEngine::update_mix_levels_snapshot() {
    auto snapshot = std::make_shared<MixLevels>();
    if (!audio_tracks_model_) {
        // With an empty map each track falls back to the global level, which is 1.0 here.
        levels_.store(std::move(snapshot));
        global_level_.store(1.0);
        return;
    }
    const double global = audio_tracks_model_->global_mix_level();
    global_level_.store(global);
    if (container_) {
        for (const auto& track : container_->audio_tracks) {
            const auto state = audio_tracks_model_->get_track_state(track.index);
            if (!state) {
                (*snapshot)[track.index] = global;
            } else if (state->_get_muted()) {
                (*snapshot)[track.index] = 0.0;
            } else {
                (*snapshot)[track.index] = state->level_ignoring_mute;
            }
        }
    }
    levels_.store(std::move(snapshot));
}

// Opens the output, makes the readers and starts the producer, or leaves nothing behind when one
// of these steps throws. Returns true at once when a stream already exists and false while no
// media is open.
bool AudioPreviewEngine::initialize() {
    if (stream_) return true;
    if (!container_) return false;
    try {
        audio::NativeOutputStream::Options stream_options;
        stream_options.channels = OUTPUT_CHANNELS;
        stream_options.buffer_seconds = OUTPUT_BUFFER_CAPACITY;
        stream_options.latency = OUTPUT_LATENCY;
        auto stream = std::make_unique<audio::NativeOutputStream>(
            stream_options, options_.portaudio ? *options_.portaudio : audio::portaudio_api());
        output_watermark_ = frames_for(stream->samplerate(), OUTPUT_BUFFER_WATERMARK);
        readers_.clear();
        // Set before create_readers, which takes the device's sample rate and channel count from
        // stream_.
        stream_ = std::move(stream);
        create_readers();
    } catch (const std::exception& e) {
        logger().error("Failed to initialize audio preview: %s", e.what());
        readers_.clear();
        stream_.reset();
        // The flag keeps further failed attempts from repeating the signal.
        if (!told_sound_unavailable_) {
            told_sound_unavailable_ = true;
            emit sound_unavailable();
        }
        return false;
    }
    stream_->set_volume(master_volume_);
    // Started last, when readers, volume and watermark are in place, as the loop uses them from
    // its first round.
    start_producer();
    logger().debug("Audio preview initialized: %d track(s) at %d Hz", static_cast<int>(readers_.size()),
                   stream_->samplerate());
    return true;
}

void AudioPreviewEngine::create_readers() {
    readers_.clear();
    // New readers have not been sent to the playhead yet. A completed seek sets this, and pressing
    // play triggers that seek when it is still missing.
    readers_positioned_ = false;
    // A file replaced since it was opened gets no readers: its kept packets are not what is there.
    if (check_source_replaced()) return;
    double global_offset = 0.0;
    if (join_model_) {
        // The offset is where the current file begins in the joined timeline, and it counts only
        // if the entry holds the container that is open. With an offset of 60 s, a playhead at 75
        // s means 15 s into this file.
        if (const JoinEntryPtr entry = join_model_->get_file(current_file_index_);
            entry && entry->media_container == container_)
            global_offset = entry->cumulative_offset.to_double();
    }
    for (const auto& track : container_->audio_tracks) {
        TrackReader::Options reader_options;
        reader_options.playback_model = playback_model_;
        reader_options.clock = options_.clock;
        reader_options.capacity_seconds = TRACK_BUFFER_CAPACITY;
        reader_options.watermark_seconds = TRACK_WATERMARK;
        reader_options.on_decode_warning = [this](const std::string& message) { emit_decode_warning(message); };
        reader_options.global_offset = global_offset;
        readers_.push_back(std::make_unique<TrackReader>(track, stream_->samplerate(), stream_->channels(),
                                                         std::move(reader_options)));
    }
}

void AudioPreviewEngine::teardown() {
    // The producer is started only while a stream exists, so without one there is no thread to
    // stop either.
    if (!stream_) return;
    stop_producer();
    readers_.clear();
    // A rest of a block from the old media must not reach the next stream.
    pending_.clear();
    pending_offset_ = 0;
    stream_->stop();
    stream_->close();
    stream_.reset();
}

void AudioPreviewEngine::stop_producer() {
    // A producer that ended by itself, after an error or a replaced file, is still joinable and is
    // joined here without a wait.
    if (!producer_.joinable()) return;
    stop_.store(true);
    // Joined, not abandoned: the producer uses the readers and the stream until it returns, and it
    // checks the stop flag before every decode, so this wait is short.
    producer_.join();
}

void AudioPreviewEngine::start_producer() {
    // Assigning to a std::thread that is still joinable terminates the program, so the old one is
    // joined first. The stop flag is cleared before the new thread can read it.
    stop_producer();
    stop_.store(false);
    producer_done_.store(false);
    producer_ = std::thread([this] { producer_loop(); });
}

void AudioPreviewEngine::on_play_state_changed(bool playing) {
    // Recorded even without a stream.
    playing_ = playing;
    logger().debug("on_play_state_changed: playing=%s", playing ? "True" : "False");
    if (!stream_) return;
    // Sound starts where the playhead stands, not where readers made since the last seek stand.
    if (playing && !readers_positioned_ && playback_model_ && !readers_.empty())
        seek(playback_model_->get_playhead_at(options_.clock()));
    // The stream is touched only when its state differs from the wanted one, and an exception from
    // the device is logged here and does not reach the caller. Queued audio is not dropped on a
    // pause.
    try {
        if (playing && !stream_->active()) {
            stream_->start();
        } else if (!playing && stream_->active()) {
            stream_->stop();
        }
    } catch (const std::exception& e) {
        logger().error("Failed to start audio output: %s", e.what());
    }
}

// Moves the sound to a global time: joins the producer, switches the joined file if the time lies
// in another one, drops everything queued, positions the readers and starts the producer again.
// With two joined files of 60 s, 75 s becomes file 1 at 15 s.
void AudioPreviewEngine::seek(double time_value) {
    // A NaN or infinite time leaves the current playback untouched.
    if (!std::isfinite(time_value)) return;
    const double global_time = time_value;
    double local_time = global_time;
    int target_file = 0;
    const bool mapped = join_model_ && join_model_->file_count() > 0;
    if (mapped) {
        const auto [file, local] = join_model_->global_to_local_time(global_time);
        target_file = file;
        local_time = local.to_double();
    }
    // Has to come before the first change below: the producer reads and writes the readers, the
    // pending block and the ring without a lock.
    stop_producer();
    try {
        if (mapped && target_file != current_file_index_) {
            logger().debug("File boundary crossing: file %d -> %d at global_time=%.3f", current_file_index_,
                           target_file, global_time);
            switch_to_file(target_file);
        }
        if (stream_) stream_->buffer().clear();
        pending_.clear();
        pending_offset_ = 0;
        if (stream_ && check_source_replaced()) {
            // Without readers no producer is started, so a replaced file stays silent.
            readers_.clear();
            return;
        }
        for (auto& reader : readers_) reader->seek(local_time);
        readers_positioned_ = true;
    } catch (const std::exception& e) {
        // The producer stays stopped until a seek completes.
        logger().error("Audio preview seek failed: %s", e.what());
        return;
    }
    if (stream_ && !readers_.empty()) start_producer();
}

// Makes another joined file the current one, with readers of its own. The caller must have joined
// the producer. When the entry or its container is absent, the file in use stays.
void AudioPreviewEngine::switch_to_file(int file_index) {
    if (!join_model_) return;
    const JoinEntryPtr entry = join_model_->get_file(file_index);
    if (!entry || !entry->media_container) return;
    readers_.clear();
    current_file_index_ = file_index;
    // Assigned before create_readers, which walks this container's tracks and compares it with the
    // join entry to find the offset.
    container_ = entry->media_container;
    forget_source_state();
    // Without an output only the choice of file is remembered; initialize makes the readers from
    // it later.
    if (!stream_) return;
    create_readers();
    logger().debug("Switched to file %d with %d audio tracks", file_index, static_cast<int>(readers_.size()));
}

void AudioPreviewEngine::on_playback_speed_changed(double speed, double current_position) {
    if (std::isfinite(speed) && speed > 0.0) speed_.store(speed);
    // The queued audio was stretched for the old speed, and seek drops it. An unusable speed keeps
    // the old multiplier, but the seek still happens.
    seek(current_position);
    logger().debug("on_playback_speed_changed: speed=%.3fx, flushing buffers", speed_.load());
}

void AudioPreviewEngine::forget_source_state() {
    // Both values describe one container and must be cleared whenever container_ changes, or the
    // next file would inherit the verdict on the last.
    source_replaced_.store(false);
    source_status_kept_.reset();
}

// Tells whether the file on disk is no longer the one that was opened. Once true, the answer stays
// true until forget_source_state, so source_changed is emitted once per file. Both threads call
// this, but not at the same time: the GUI callers run while no producer does, which is why the
// kept status needs no lock.
bool AudioPreviewEngine::check_source_replaced() {
    if (source_replaced_.load()) return true;
    if (!container_) return false;
    // A file that is gone is no change (the watch over the files tells it); nor is one that looks
    // as it did when last found to be the one opened.
    const auto status = file_status(container_->path);
    if (!status || status == source_status_kept_) return false;
    // The container is asked only when the status differs from the last one accepted, so an
    // unchanged file costs one stat call per check.
    if (!container_->source_changed()) {
        source_status_kept_ = status;
        return false;
    }
    source_replaced_.store(true);
    logger().warning("%s%s: its sound is no longer played", container_->path.c_str(), splicora::FILE_CHANGED_SUFFIX);
    emit source_changed(QString::fromStdString(container_->path));
    return true;
}

// Passes on at most one warning per interval, for all tracks together; the others are dropped, not
// queued. It may run on the producer thread, where Qt's automatic connections queue the signal for
// receivers living in the GUI thread.
void AudioPreviewEngine::emit_decode_warning(const std::string& message) {
    const double now = options_.wall_clock();
    {
        // The lock covers the test and the update together, and is released before the signal so
        // that a directly connected slot can cause another warning without a deadlock.
        std::lock_guard lock(warning_mutex_);
        if (now - last_warning_time_ < DECODE_WARNING_INTERVAL) return;
        last_warning_time_ = now;
    }
    emit decode_warning(QString::fromStdString(message));
}

// --- producer thread ---

void AudioPreviewEngine::producer_loop() {
    // Each round tops up the track rings, then adds to the output ring if that is below its
    // watermark. The loop ends on the stop flag, on a replaced file or on an exception; afterwards
    // a seek can start a new thread.
    try {
        for (std::uint64_t round = 0;; ++round) {
            if (stop_.load()) break;
            if (!stream_) break;
            // Happens when initialize made no readers; the thread then only waits to be stopped.
            if (readers_.empty()) {
                std::this_thread::sleep_for(NO_READERS_SLEEP);
                continue;
            }
            if (round % SOURCE_CHECK_ROUNDS == 0 && check_source_replaced()) {
                // What is queued came from the kept packets of a file that is no longer there.
                stream_->buffer().clear();
                pending_.clear();
                pending_offset_ = 0;
                break;
            }
            audio::NativeRingBuffer& ring = stream_->buffer();
            const double rate = stream_->samplerate();
            const std::size_t output_fill = ring.available();
            const double output_fill_seconds = static_cast<double>(output_fill) / rate;
            for (auto& reader : readers_) fill_track_buffer(*reader, output_fill_seconds);
            if (output_fill < output_watermark_) {
                // The rest of the previous block goes first, otherwise the sound would come out of
                // order.
                if (!pending_.empty()) {
                    write_pending();
                } else if (mix_is_due()) {
                    mix_to_output();
                } else {
                    ++idle_rounds_;
                    std::this_thread::sleep_for(IDLE_SLEEP);
                }
                logger().debug("BUF speed=%.2fx pre=%.3fs post=%.3fs watermark=%.3fs", speed_.load(),
                               output_fill_seconds, static_cast<double>(ring.available()) / rate,
                               static_cast<double>(output_watermark_) / rate);
            } else {
                std::this_thread::sleep_for(IDLE_SLEEP);
            }
        }
    } catch (const std::exception& e) {
        logger().error("Producer thread encountered error: %s", e.what());
    }
    // Set on each way out, the exception included.
    producer_done_.store(true);
}

// Decodes until the track reaches its watermark or its end. Each frame is timed against the
// playhead, resampled with the drift correction, matched to the device's channels and put into the
// track's ring.
void AudioPreviewEngine::fill_track_buffer(TrackReader& reader, double output_fill_seconds) {
    if (!stream_) throw std::runtime_error("No output stream");
    while (reader.available < reader.watermark_frames && !reader.exhausted) {
        // Checked before each decode, so stop_producer waits for one frame at the most and not for
        // a full ring.
        if (stop_.load()) return;
        std::optional<media::StreamedFrame> frame;
        try {
            frame = reader.reader->read_next_frame();
        } catch (const std::exception& e) {
            logger().debug("Error decoding frame from track %d: %s", reader.track.index, e.what());
            emit_decode_warning(std::string(AUDIO_DECODE_WARNING_PREFIX) + e.what());
            // The track is not marked as ended, so the next round tries to read again.
            return;
        }
        // An exhausted track is padded with silence by the mixer, so its last audio still plays.
        if (!frame) {
            reader.exhausted = true;
            return;
        }
        // The output's fill read now, with the clock: the device keeps draining while the pass
        // decodes, so the pass's first reading would place this frame late.
        const auto [fill_seconds, now] = output_fill_and_clock();
        output_fill_seconds = fill_seconds;
        const double speed = speed_.load();
        const auto [error, raw_correction] = reader.calculate_drift_correction(
            frame->start_time, output_fill_seconds, speed, stream_->latency(), max_audio_change_, now);
        const double time_since_seek = options_.clock() - reader.last_seek_time;
        // A gap too large for gentle correction is closed by a jump, but not shortly after a seek;
        // until the grace period is over only the limited rate change works on it.
        if (time_since_seek > DRIFT_HARD_SEEK_GRACE_PERIOD && std::abs(error) > DRIFT_HARD_SEEK_THRESHOLD) {
            // Local frame time plus error is where the playhead will be: a frame at 12.0 s that is
            // 0.8 s late leads to 12.8 s. The decoded frame and the track's ring are dropped.
            const double seek_target = std::max(0.0, reader.to_local(frame->start_time) + error);
            logger().warning("HARD_SEEK track=%d error=%.3fs after %.1fs playback, jumping to %.3f", reader.track.index,
                             error, time_since_seek, seek_target);
            reader.seek(seek_target);
            return;
        }
        double correction = reader.update_drift_correction(raw_correction);
        // Only the applied value becomes zero. The smoothed one is kept, so a small steady drift
        // can still build up to the limit.
        if (std::abs(correction) < MIN_APPLIED_DRIFT_CORRECTION) correction = 0.0;
        logger().debug("FILL track=%d t=%.3f out_fill=%.3fs raw=%.6f smoothed=%.6f applied=%.6f", reader.track.index,
                       frame->start_time, output_fill_seconds, raw_correction, reader.drift_correction_smoothed,
                       correction);
        media::SampleMatrix adapted = match_channel_count(
            resample_to_device(std::move(frame->samples), reader.reader->rate, stream_->samplerate(), correction),
            stream_->channels());
        const auto ch = static_cast<std::size_t>(adapted.channels);
        // Decoded samples come as one row per channel, while the rings hold interleaved frames.
        fill_scratch_.resize(adapted.samples * ch);
        for (std::size_t i = 0; i < adapted.samples; ++i)
            for (std::size_t c = 0; c < ch; ++c) fill_scratch_[i * ch + c] = adapted.row(static_cast<int>(c))[i];
        // The count written is not looked at, so the track's capacity has to leave room above the
        // watermark for one whole frame.
        reader.write(fill_scratch_.data(), adapted.samples);
    }
}

std::pair<double, double> AudioPreviewEngine::output_fill_and_clock() const {
    // Only the device takes from the ring while the producer reads it, so an unchanged fill means
    // the clock was read while the ring held just that. A producer descheduled between the two
    // readings would otherwise pair an old fill with a later clock and see a drift that is not there.
    constexpr int MAX_READINGS = 8;
    const audio::NativeRingBuffer& ring = stream_->buffer();
    std::size_t fill = ring.available();
    double now = options_.clock();
    // For example, the fill is 4800, the clock is read and the fill is now 4320: the clock is read
    // again, and a second 4320 ends the loop with 0.09 s at 48000 Hz. If the fill keeps changing,
    // the last pair is used.
    for (int reading = 1; reading < MAX_READINGS; ++reading) {
        const std::size_t again = ring.available();
        if (again == fill) break;
        fill = again;
        now = options_.clock();
    }
    return {static_cast<double>(fill) / stream_->samplerate(), now};
}

// A mix waits until every track that has not ended is at its watermark, since a track still short
// would get a gap in the block. An ended track does not hold up the others, and when all have
// ended and run empty nothing is due.
bool AudioPreviewEngine::mix_is_due() const {
    bool any_audio = false;
    for (const auto& reader : readers_) {
        if (reader->available < reader->watermark_frames && !reader->exhausted) return false;
        any_audio = any_audio || reader->available > 0;
    }
    return any_audio;
}

void AudioPreviewEngine::mix_to_output() {
    audio::NativeRingBuffer& ring = stream_->buffer();
    const int rate = stream_->samplerate();
    // The same count as each reader's watermark_frames, so after mix_is_due a track that has not
    // ended fills the whole block.
    const std::size_t frames_to_mix = frames_for(rate, TRACK_WATERMARK);
    // Holding this pointer keeps the map alive while the GUI thread swaps in a newer one.
    const std::shared_ptr<const MixLevels> levels = levels_.load();
    const double speed = speed_.load();
    const PreviewMixer::Block block =
        mixer_.mix(readers_, frames_to_mix, stream_->channels(), *levels, global_level_.load(), muted_.load(), speed);
    const std::size_t before = ring.available();
    const std::size_t written = ring.write(block.frames, block.frame_count);
    const std::size_t after = ring.available();
    if (written < block.frame_count) {
        // The ring is full: the rest of the block is written before the next one is mixed.
        const auto ch = static_cast<std::size_t>(stream_->channels());
        // Copied because the block lies in the mixer's buffers. If 3000 of 4800 frames were
        // written, the last 1800 are kept here.
        pending_.assign(block.frames + written * ch, block.frames + block.frame_count * ch);
        pending_offset_ = 0;
    }
    const double chunk_src = static_cast<double>(frames_to_mix) / rate;
    logger().debug("MIX speed=%.2fx src_chunk=%.3fs play_chunk=%.3fs written=%.3fs buf_before=%.3fs buf_after=%.3fs",
                   speed, chunk_src, chunk_src / std::max(speed, 1e-06), static_cast<double>(written) / rate,
                   static_cast<double>(before) / rate, static_cast<double>(after) / rate);
}

void AudioPreviewEngine::write_pending() {
    const auto ch = static_cast<std::size_t>(stream_->channels());
    const std::size_t total = pending_.size() / ch;
    // The offset counts frames while pending_ holds single samples, hence the factor. A ring with
    // little room takes a part, and the next rounds continue from there.
    pending_offset_ += stream_->buffer().write(pending_.data() + pending_offset_ * ch, total - pending_offset_);
    // Emptying pending_ is what lets the producer mix the next block.
    if (pending_offset_ >= total) {
        pending_.clear();
        pending_offset_ = 0;
    }
}

}  // namespace vlr::models
