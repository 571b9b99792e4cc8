/*
 * Finds speech in 16 kHz audio with whisper.cpp's voice activity detector and derives the
 * speechless gaps from it. A detection makes sure the model file is there, loads a fresh session
 * through the engine, feeds it the audio in stretches and turns the per-window probabilities into
 * padded segments, which are then mapped to seconds and sample indices. Results go out both as
 * return values and as signals, and exceptions raised below detect_speech_segments end there as an
 * error signal. The parameters are shared between calls and read for each run, while the download
 * sources are guarded by a mutex. The gap and range helpers work on their arguments alone.
 */
#include "vlr/models/analysis/vad_model.h"
#include "vlr/models/analysis/whisper_log.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <limits>
#include <stdexcept>

namespace vlr::models {

namespace {

constexpr double ANALYSIS_RATE = 16000.0;
constexpr double MIN_GAP_SECONDS = 0.01;

// Owns the detector context it is given and frees it on destruction, hence no copying: two owners
// would free the same context twice.
class WhisperVadSession : public VadEngine::Session {
public:
    explicit WhisperVadSession(whisper_vad_context* ctx) : ctx_(ctx) {}
    ~WhisperVadSession() override { whisper_vad_free(ctx_); }
    WhisperVadSession(const WhisperVadSession&) = delete;
    WhisperVadSession& operator=(const WhisperVadSession&) = delete;

    std::vector<std::pair<float, float>> detect(const whisper_vad_params& params, const float* samples,
                                                int n_samples) override {
        // The guard releases the segment set on each way out, including the exception and a failed
        // allocation of the result list.
        std::unique_ptr<whisper_vad_segments, decltype(&whisper_vad_free_segments)> set(
            whisper_vad_segments_from_samples(ctx_, params, samples, n_samples), &whisper_vad_free_segments);
        if (!set) throw std::runtime_error("voice activity detection produced no result");
        const int n = whisper_vad_segments_n_segments(set.get());
        std::vector<std::pair<float, float>> out;
        out.reserve(static_cast<std::size_t>(std::max(n, 0)));
        for (int i = 0; i < n; ++i)
            out.emplace_back(whisper_vad_segments_get_segment_t0(set.get(), i),
                             whisper_vad_segments_get_segment_t1(set.get(), i));
        return out;
    }

    // Same job as detect, but the audio is run in stretches of VAD_STRETCH_WINDOWS windows so that
    // a cancel request takes effect between two of them. Cancellation gives nullopt, which differs
    // from an empty list, meaning no speech was found.
    std::optional<std::vector<std::pair<float, float>>> detect_until_cancelled(
        const whisper_vad_params& params, const float* samples, int n_samples, float gain,
        const RunCancelCheck& is_cancelled) override {
        constexpr int window = 512;
        constexpr int stretch = VAD_STRETCH_WINDOWS * window;
        std::vector<float> probabilities;
        probabilities.reserve(static_cast<std::size_t>(n_samples / window + 1));
        // Stays empty at gain 1, which is also how the loop knows that it can pass the caller's
        // samples on without a copy.
        std::vector<float> scaled(gain != 1.0f ? static_cast<std::size_t>(std::min(stretch, n_samples)) : 0);
        // The detector carries state from window to window. It is cleared once here and not
        // between stretches, so a stretch continues where the one before it ended; a reset inside
        // the loop would make the detector start anew at each boundary.
        whisper_vad_reset_state(ctx_);
        for (int at = 0; at < n_samples; at += stretch) {
            if (is_cancelled && is_cancelled()) return std::nullopt;
            const int length = std::min(stretch, n_samples - at);
            const float* input = samples + at;
            if (!scaled.empty()) {
                std::transform(input, input + length, scaled.begin(), [gain](float x) { return x * gain; });
                input = scaled.data();
            }
            if (!whisper_vad_detect_speech_no_reset(ctx_, input, length))
                throw std::runtime_error("voice activity detection failed");
            // One probability per window is expected, with a partial last window counted in full:
            // 1000 samples give (1000 + 511) / 512 = 2. The fallback starts over from the caller's
            // unscaled samples, so the gain is not applied twice.
            const int n = whisper_vad_n_probs(ctx_);
            // A detector of another window than the one the stretches are cut to is run in one pass.
            if (n != (length + window - 1) / window) return detect_scaled(params, samples, n_samples, gain);
            const float* p = whisper_vad_probs(ctx_);
            probabilities.insert(probabilities.end(), p, p + n);
        }
        if (is_cancelled && is_cancelled()) return std::nullopt;
        return speech_segments_from_probabilities(probabilities, window, params);
    }

private:
    whisper_vad_context* ctx_;
};

// Loads a new context for each session. A model that cannot be read becomes an exception here, so
// a session never holds a null context.
class WhisperVadEngine : public VadEngine {
public:
    std::unique_ptr<Session> load(const std::string& model_path, const whisper_vad_context_params& params) override {
        whisper_backend::ensure_compute_backends();
        whisper_vad_context* ctx = whisper_vad_init_from_file_with_params(model_path.c_str(), params);
        if (!ctx) throw std::runtime_error("the voice activity model " + model_path + " could not be read");
        return std::make_unique<WhisperVadSession>(ctx);
    }
};

// whisper.cpp's rounding of a sample count to hundredths of a second.
float samples_to_centiseconds(int samples) {
    // Adding 0.5 before the cut to an integer rounds to the nearest hundredth: 512 samples are 3.2
    // and become 3, 1536 samples are 9.6 and become 10.
    return static_cast<float>(
        static_cast<std::int64_t>((samples / static_cast<double>(WHISPER_SAMPLE_RATE)) * 100.0 + 0.5));
}

// Ties go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4. Values
// that do not fit are clamped before the cast, which would be undefined for them; NaN and minus
// infinity give 0.
std::int64_t round_half_even(double value) {
    const double r = std::nearbyint(value);
    if (!std::isfinite(r)) return r > 0 ? std::numeric_limits<std::int64_t>::max() : 0;
    if (r >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
    if (r <= -9.2e18) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(r);
}

// Removes the speech segments (sorted by start) from [0, total] and keeps gaps of 0.01 s or more.
std::vector<TimeRange> subtract_segments(const std::vector<SpeechSegment>& sorted, double total) {
    // Starts with the whole duration as one gap and lets each segment cut away its part. With a
    // total of 10, segments 2-3 and 5-6 leave 0-2, 3-5 and 6-10. Overlapping segments do no harm,
    // as a later one only cuts what is still left.
    std::vector<TimeRange> ranges{{0.0, total}};
    std::vector<TimeRange> next;
    for (const SpeechSegment& s : sorted) {
        next.clear();
        for (TimeRange r : ranges) {
            if (r.first > s.end || r.second < s.start) {
                next.push_back(r);
            } else if (r.first >= s.start && r.second <= s.end) {
                // covered
            } else if (r.first < s.start && r.second > s.end) {
                next.emplace_back(r.first, s.start);
                next.emplace_back(s.end, r.second);
            } else if (s.start <= r.first) {
                r.first = s.end;
                if (r.first < r.second) next.push_back(r);
            } else {
                r.second = s.start;
                if (r.first < r.second) next.push_back(r);
            }
        }
        ranges.swap(next);
    }
    // The length check waits until all cuts are made. It drops slivers such as 2.000-2.004 between
    // two segments, and the empty range that a total of zero starts with.
    std::vector<TimeRange> out;
    for (const TimeRange& r : ranges)
        if (r.second - r.first >= MIN_GAP_SECONDS) out.push_back(r);
    return out;
}

// The sort is stable, so segments with equal starts keep their input order; for merged tracks that
// is the order in which the tracks were passed.
void sort_by_start(std::vector<SpeechSegment>& segments) {
    std::stable_sort(segments.begin(), segments.end(),
                     [](const SpeechSegment& a, const SpeechSegment& b) { return a.start < b.start; });
}

}  // namespace

// Applies the gain to a copy, since the caller's samples are read-only, and then runs detect in
// one pass. Gain 1 skips the copy.
std::vector<std::pair<float, float>> VadEngine::Session::detect_scaled(const whisper_vad_params& params,
                                                                       const float* samples, int n_samples,
                                                                       float gain) {
    if (gain == 1.0f) return detect(params, samples, n_samples);
    std::vector<float> scaled(samples, samples + n_samples);
    for (float& x : scaled) x *= gain;
    return detect(params, scaled.data(), n_samples);
}

// Turns one probability per window into speech segments in hundredths of a second. Raw stretches
// are collected in sample positions first, then near ones are joined, short ones dropped and
// padding added. That order matters: the joining and the minimum length have to see the unpadded
// lengths.
std::vector<std::pair<float, float>> speech_segments_from_probabilities(std::span<const float> probabilities,
                                                                        int window, const whisper_vad_params& params) {
    struct Stretch {
        int start;
        int end;
    };
    const int n_probs = static_cast<int>(probabilities.size());
    const int rate = WHISPER_SAMPLE_RATE;
    const float threshold = params.threshold;
    const int min_silence_samples = rate * params.min_silence_duration_ms / 1000;
    const int audio_length_samples = n_probs * window;
    const int min_speech_samples = rate * params.min_speech_duration_ms / 1000;
    const int speech_pad_samples = rate * params.speech_pad_ms / 1000;
    int max_speech_samples;
    if (!(params.max_speech_duration_s <= 100000.0f)) {  // no limit (and no number)
        max_speech_samples = INT_MAX / 2;
    } else {
        // Whole seconds count, so 2.9 is taken as 2. One window and the padding on both sides are
        // deducted: 30 s with 30 ms of padding gives 480000 - 512 - 960 = 478528 samples. A
        // maximum too small to leave anything turns negative and counts as no limit.
        const std::int64_t samples =
            static_cast<std::int64_t>(rate) * static_cast<std::int64_t>(params.max_speech_duration_s) - window -
            2 * speech_pad_samples;
        max_speech_samples = samples > INT_MAX ? INT_MAX / 2 : static_cast<int>(samples);
        if (max_speech_samples < 0) max_speech_samples = INT_MAX / 2;
    }
    // A silence this long is where a stretch longer than the maximum may be split.
    const int min_silence_samples_at_max_speech = rate * 98 / 1000;
    // Speech ends below this lower threshold.
    const float neg_threshold = std::max(threshold - 0.15f, 0.01f);

    std::vector<Stretch> speeches;
    bool in_speech = false;
    // temp_end is where the current dip began, prev_end the start of the last silence long enough
    // to split at, and next_start where speech resumed after it. Zero can mean "not set" because a
    // dip comes at least one window after the speech start.
    int temp_end = 0, prev_end = 0, next_start = 0, speech_start = 0;
    bool has_speech = false;
    for (int i = 0; i < n_probs; ++i) {
        const float prob = probabilities[static_cast<std::size_t>(i)];
        const int sample = window * i;
        if (prob >= threshold && temp_end) {
            temp_end = 0;
            if (next_start < prev_end) next_start = sample;
        }
        if (prob >= threshold && !in_speech) {
            in_speech = true;
            speech_start = sample;
            has_speech = true;
            continue;
        }
        // Too long a stretch is split at the last usable silence if there is one. When speech has
        // resumed since, the next stretch starts at next_start; otherwise the search for speech
        // begins again. Without such a silence the cut falls on the current window.
        if (in_speech && sample - speech_start > max_speech_samples) {
            if (prev_end) {
                speeches.push_back({speech_start, prev_end});
                has_speech = true;
                if (next_start < prev_end) {
                    in_speech = false;
                    has_speech = false;
                } else {
                    speech_start = next_start;
                }
                prev_end = next_start = temp_end = 0;
            } else {
                speeches.push_back({speech_start, sample});
                prev_end = next_start = temp_end = 0;
                in_speech = false;
                has_speech = false;
                continue;
            }
        }
        if (prob < neg_threshold && in_speech) {
            if (!temp_end) temp_end = sample;
            // The silence must exceed 1568 samples to serve as a split point, which with windows
            // of 512 happens first at 2048, four windows after the dip began.
            if (sample - temp_end > min_silence_samples_at_max_speech) prev_end = temp_end;
            if (sample - temp_end < min_silence_samples) continue;
            // Speech ends where the dip began, not at the window that confirmed it, so the waiting
            // time is not counted as speech.
            if (temp_end - speech_start > min_speech_samples) speeches.push_back({speech_start, temp_end});
            prev_end = next_start = temp_end = 0;
            in_speech = false;
            has_speech = false;
        }
    }
    // Speech still running at the end lasts to the end of the last window. That can lie past the
    // real audio: 1000 samples make two windows of 512 and so 1024.
    if (has_speech && audio_length_samples - speech_start > min_speech_samples)
        speeches.push_back({speech_start, audio_length_samples});

    // Stretches less than 0.2 s apart become one.
    const int max_merge_gap_samples = rate * 200 / 1000;
    std::vector<Stretch> merged;
    for (const Stretch& s : speeches) {
        if (!merged.empty() && s.start - merged.back().end < max_merge_gap_samples)
            merged.back().end = s.end;
        else
            merged.push_back(s);
    }
    // Stretches split at the maximum length were stored without a length check, so the minimum is
    // applied to them here.
    std::erase_if(merged, [&](const Stretch& s) { return s.end - s.start < min_speech_samples; });

    std::vector<std::pair<float, float>> out;
    out.reserve(merged.size());
    // Each pass sets the end of its own stretch and the start of the next one, so only the first
    // needs its start padded separately.
    for (std::size_t i = 0; i < merged.size(); ++i) {
        Stretch& s = merged[i];
        if (i == 0) s.start = s.start > speech_pad_samples ? s.start - speech_pad_samples : 0;
        if (i + 1 < merged.size()) {
            Stretch& next = merged[i + 1];
            const int silence = next.start - s.end;
            // Gaps left by the joining are at least 3200 samples, so this case needs more than 100
            // ms of padding. With 200 ms (3200 samples) and a silence of 4000, each side gets 2000
            // and the two meet without overlapping.
            if (silence < 2 * speech_pad_samples) {
                // Close together: the silence is shared out.
                s.end += silence / 2;
                next.start = next.start > silence / 2 ? next.start - silence / 2 : 0;
            } else {
                s.end = std::min(s.end + speech_pad_samples, audio_length_samples);
                next.start = next.start > speech_pad_samples ? next.start - speech_pad_samples : 0;
            }
        } else {
            s.end = std::min(s.end + speech_pad_samples, audio_length_samples);
        }
        out.emplace_back(samples_to_centiseconds(s.start), samples_to_centiseconds(s.end));
    }
    return out;
}

// One engine is created on the first call and shared by later callers; the static initialisation
// is thread-safe.
std::shared_ptr<VadEngine> whisper_vad_engine() {
    static const std::shared_ptr<VadEngine> engine = std::make_shared<WhisperVadEngine>();
    return engine;
}

VADModel::VADModel(std::string models_root, std::shared_ptr<VadEngine> engine)
    : QObject(nullptr),
      models_root_(std::move(models_root)),
      engine_(std::move(engine)),
      max_speech_duration_s_(std::numeric_limits<double>::infinity()),
      vad_threads_(DETECTOR_THREADS),
      sources_(whisper_backend::default_download_sources()) {
    // Registered so that the signals carrying these types can also be delivered through queued
    // connections, as between threads.
    qRegisterMetaType<vlr::models::SpeechSegment>();
    qRegisterMetaType<QList<vlr::models::SpeechSegment>>();
}

// Half the logical processors, kept within 2 to 4: 6 give 3 and 16 give 4. Zero, for an unknown
// count, is treated as 4 and gives 2.
int VADModel::vad_threads_for(unsigned logical_processors) {
    const unsigned count = logical_processors == 0 ? 4 : logical_processors;
    return static_cast<int>(std::clamp(count / 2, 2u, 4u));
}

void VADModel::set_download_sources(whisper_backend::DownloadSources sources) {
    std::lock_guard lock(sources_mutex_);
    sources_ = std::move(sources);
}

// Empty arguments leave their value as it is. A detection reads the values after its model is
// loaded, so a change made later than that counts from the next run.
void VADModel::set_parameters(std::optional<double> threshold, std::optional<int> min_speech_duration_ms,
                              std::optional<double> max_speech_duration_s, std::optional<int> min_silence_duration_ms,
                              std::optional<int> speech_pad_ms) {
    if (threshold) threshold_ = *threshold;
    if (min_speech_duration_ms) min_speech_duration_ms_ = *min_speech_duration_ms;
    if (max_speech_duration_s) max_speech_duration_s_ = *max_speech_duration_s;
    if (min_silence_duration_ms) min_silence_duration_ms_ = *min_silence_duration_ms;
    if (speech_pad_ms) speech_pad_ms_ = *speech_pad_ms;
}

bool VADModel::is_using_default_threshold() const { return threshold_.load() == DEFAULT_THRESHOLD; }

std::string VADModel::ensure_vad_model() {
    // Copied under the lock so that the mutex is not held while the model is fetched, which would
    // block set_download_sources.
    whisper_backend::DownloadSources sources;
    {
        std::lock_guard lock(sources_mutex_);
        sources = sources_;
    }
    try {
        return whisper_backend::ensure_vad_model(models_root_, sources);
    } catch (const std::exception& e) {
        // Say which file is missing and where it belongs, so it can be put there by hand.
        throw std::runtime_error(std::string(MODEL_MISSING_PREFIX) +
                                 whisper_backend::vad_model_path(models_root_).string() + MODEL_DOWNLOAD_FAILED_INFIX +
                                 e.what());
    }
}

// The engine is supplied from outside, so a null session is turned into an exception here as well.
// The detector is set to run on the CPU.
std::unique_ptr<VadEngine::Session> VADModel::create_vad_context() {
    const std::string path = ensure_vad_model();
    whisper_vad_context_params params = whisper_vad_default_context_params();
    params.n_threads = vad_threads_;
    params.use_gpu = false;
    params.gpu_device = 0;
    auto session = engine_->load(path, params);
    if (!session) throw std::runtime_error("the voice activity model " + path + " could not be read");
    return session;
}

std::vector<SpeechSegment> VADModel::detect_speech_segments(std::span<const double> audio_16k,
                                                            std::optional<int> track_id, double time_offset,
                                                            const RunCancelCheck& is_cancelled) {
    // Checked before the conversion too, so a cancelled run does not copy the whole track to
    // float.
    if (is_cancelled && is_cancelled()) return {};
    std::vector<float> samples(audio_16k.begin(), audio_16k.end());
    return detect_speech_segments(std::span<const float>(samples), track_id, time_offset, is_cancelled);
}

// An empty result can mean no speech, cancellation or failure; the signals tell them apart.
// Success emits segments_ready and then processing_complete, even for empty audio, failure emits
// error_occurred, and a cancelled run emits neither. A run cancelled before it begins does not
// emit processing_started.
std::vector<SpeechSegment> VADModel::detect_speech_segments(std::span<const float> audio_16k,
                                                            std::optional<int> track_id, double time_offset,
                                                            const RunCancelCheck& is_cancelled, float gain) {
    if (is_cancelled && is_cancelled()) return {};
    const auto n = static_cast<std::int64_t>(audio_16k.size());
    // The int signals report a missing track as 0, while segments_ready gets an invalid QVariant
    // and so keeps it apart from a real track 0.
    const int signal_track = track_id.value_or(0);
    const QVariant track_variant = track_id ? QVariant(*track_id) : QVariant();
    emit processing_started(signal_track);

    std::vector<SpeechSegment> records;
    try {
        if (n > 0) {
            // The detector takes an int sample count, which at 16 kHz is reached after about 37
            // hours.
            if (n > INT_MAX) throw std::runtime_error("audio too long for voice activity detection");
            auto session = create_vad_context();
            whisper_vad_params params = whisper_vad_default_params();
            params.threshold = static_cast<float>(threshold_.load());
            params.min_speech_duration_ms = min_speech_duration_ms_.load();
            params.max_speech_duration_s = static_cast<float>(max_speech_duration_s_.load());
            params.min_silence_duration_ms = min_silence_duration_ms_.load();
            params.speech_pad_ms = speech_pad_ms_.load();
            const auto found =
                session->detect_until_cancelled(params, audio_16k.data(), static_cast<int>(n), gain, is_cancelled);
            if (!found) return {};
            records.reserve(found->size());
            for (const auto& [t0, t1] : *found) {
                SpeechSegment seg;
                // Times include the offset, while chunk indices count from the start of the passed
                // audio. With an offset of 10, a t0 of 150 is 1.5 s, so start is 11.5 and
                // chunk_start is 24000.
                const double s0 = static_cast<double>(t0) / 100.0;
                const double s1 = static_cast<double>(t1) / 100.0;
                seg.start = time_offset + s0;
                seg.end = time_offset + s1;
                const std::int64_t s = round_half_even(s0 * ANALYSIS_RATE);
                const std::int64_t e = round_half_even(s1 * ANALYSIS_RATE);
                // Rounding and padded last windows can put an index past the audio. Clamping keeps
                // 0 <= chunk_start <= chunk_end <= n, so a chunk may be empty but never reversed.
                const std::int64_t cs = std::max<std::int64_t>(std::min(s, n), 0);
                const std::int64_t ce = std::max(std::min(e, n), cs);
                seg.chunk_start = cs;
                seg.chunk_end = ce;
                seg.track_id = track_id;
                records.push_back(seg);
            }
            // The session (segment set first, then the context) is released here.
        }
    } catch (const std::exception& e) {
        emit error_occurred(QString::fromStdString(std::string(ERROR_PREFIX) + e.what()));
        return {};
    }
    if (is_cancelled && is_cancelled()) return {};
    const QList<SpeechSegment> list(records.begin(), records.end());
    emit segments_ready(track_variant, list);
    emit processing_complete(signal_track);
    return records;
}

std::vector<TimeRange> VADModel::compute_speechless_segments(const std::vector<SpeechSegment>& segments,
                                                             double total_duration) {
    if (segments.empty()) {
        if (total_duration > 0) return {{0.0, total_duration}};
        return {};
    }
    std::vector<SpeechSegment> sorted = segments;
    sort_by_start(sorted);
    return subtract_segments(sorted, total_duration);
}

// Adds up plain lengths, so overlapping segments count more than once: 0-2 and 1-3 give 4.
double VADModel::compute_total_speech_duration(const std::vector<SpeechSegment>& segments) {
    double total = 0.0;
    for (const SpeechSegment& s : segments) total += s.end - s.start;
    return total;
}

// Returns segments whole, not clipped to the range. Merely touching it is not enough: 1-2 is not
// found for the range 2-3.
std::vector<SpeechSegment> VADModel::find_segments_in_range(const std::vector<SpeechSegment>& segments,
                                                            double start_time, double end_time) {
    std::vector<SpeechSegment> out;
    for (const SpeechSegment& s : segments)
        if (s.end > start_time && s.start < end_time) out.push_back(s);
    return out;
}

// Puts the segments of all tracks into one list sorted by start; overlapping ones stay separate.
// The gaps are the times when no track has speech: 1-3 and 2-5 with a total of 10 leave 0-1 and
// 5-10.
std::pair<std::vector<SpeechSegment>, std::vector<TimeRange>> VADModel::merge_segments_across_tracks(
    const std::vector<std::pair<int, std::vector<SpeechSegment>>>& segments_by_track, double total_duration) {
    std::vector<SpeechSegment> all;
    for (const auto& [track, list] : segments_by_track) all.insert(all.end(), list.begin(), list.end());
    sort_by_start(all);
    // Has to run before the list is moved into the result.
    auto gaps = subtract_segments(all, total_duration);
    return {std::move(all), std::move(gaps)};
}

}  // namespace vlr::models
