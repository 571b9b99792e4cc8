// The cloud recogniser: the counterpart of TranscriptionModel that sends each queued package to
// the cloud transcription service instead of decoding it here.
//
//   CloudTranscriptionModel model(&token_provider);  // GUI thread; setters, queue_package, reset
//   model.reset(); model.queue_package(p) ...;
//   model.process_queue();                           // "transcription" pool thread: per package,
//                                                    // encode, POST with retries, map the words
//                                                    // back to the speech segments
//
// Each package is encoded once in memory (Ogg Vorbis, or MP3 for "assemblyai") and posted as
// base64 to <base>/api/transcription/process with the account token in the body. The signals are
// those of the local recogniser and are emitted on the thread that runs process_queue.
//
// Threads: one mutex guards the queue and the settings; it is never held during an encoding, a
// request, a retry wait or a signal. The cancel flag and the two durations are atomics.
#pragma once

#include "vlr/models/transcription/audio_packaging.h"
#include "vlr/models/transcription/cloud_utils.h"
#include "vlr/models/transcription/transcription_model.h"

#include "vlr/core/json_io.h"

#include <QObject>

#include <atomic>
#include <chrono>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

namespace vlr::models {

inline constexpr char TRANSCRIPTION_PATH[] = "/api/transcription/process";
inline constexpr char PROVIDER_ASSEMBLYAI[] = "assemblyai";
inline constexpr char PROVIDER_ELEVENLABS[] = "elevenlabs";
inline constexpr char NO_WORDS_RETURNED[] = "No transcription words returned from API";
// Opens the final message when the service answered with something else than a transcription
// answer (a web page, text that is not JSON, a body beyond the size limit).
inline constexpr char NOT_A_TRANSCRIPTION_ANSWER[] =
    "Cloud transcription failed: the service answered with something that is not a transcription: ";

// A failed transcription request or a finally failed transcribe_audio; cause() is the failure
// that ended the last attempt, when there was one.
class CloudTranscriptionError : public CloudError {
public:
    using CloudError::CloudError;
};

// The transcription in a successful answer of the service for the stretch from `start_time` to
// `end_time` (its words' times count from `start_time`); absent when the answer holds no item of
// type "word". Throws CloudTranscriptionError(NO_WORDS_RETURNED) when it holds no words at all and
// std::invalid_argument when "words" is not a list of objects.
std::optional<TranscriptionSegment> transcription_of_answer(const Json& answer, double start_time, double end_time,
                                                            std::optional<int> track_id = std::nullopt);

class CloudTranscriptionModel : public QObject {
    Q_OBJECT

public:
    // Reads the service address once (get_api_base_url). The provider is not owned.
    explicit CloudTranscriptionModel(CloudTokenProvider* token_provider = nullptr);

    // Only "assemblyai" and "elevenlabs" are taken; anything else keeps the current provider.
    void set_provider(const std::string& provider);
    void set_assemblyai_disfluencies(bool enabled);
    void set_language(const std::string& lang_code);  // "" lets the service detect it
    void cancel_transcription();
    // Clears a cancel, both durations and the queue.
    void reset();

    // How retries wait (sleep_unless_cancelled by default) and each request's time-out (120 s).
    void set_retry_sleeper(RetrySleeper sleeper) { request_settings_.set_sleeper(std::move(sleeper)); }
    void set_request_timeout(std::chrono::milliseconds timeout) { request_settings_.set_timeout(timeout); }

    std::string current_provider() const;
    std::string current_language() const;
    bool assemblyai_disfluencies() const;
    bool is_cancelled() const { return is_cancelled_; }
    const std::string& base_url() const { return base_url_; }
    double total_duration() const { return total_duration_; }
    double transcribed_duration() const { return transcribed_duration_; }
    std::size_t package_queue_size() const;

    // Appends a package (any thread) and counts its length in total_duration.
    void queue_package(SegmentPackage package);
    // Transcribes the queued packages in order until the queue is empty, a cancel arrives or a
    // failure that is not limited to one package ends the run (the rest stays queued).
    void process_queue();

    // Sends one stretch of audio with retries. Absent when cancelled or when the service found no
    // word. On a final failure emits model_error and throws CloudTranscriptionError with the same
    // message; encoding failures propagate unreported.
    std::optional<TranscriptionSegment> transcribe_audio(std::span<const float> audio, double start_time,
                                                         double end_time, std::optional<int> track_id = std::nullopt,
                                                         double media_time_offset = 0.0,
                                                         int max_retries = DEFAULT_MAX_RETRIES);

    // The upload encoding for the current provider: MP3 for "assemblyai", Ogg Vorbis otherwise.
    std::string encode_audio(std::span<const float> audio) const;
    // 16 kHz mono samples as a complete Ogg Vorbis / MP3 file, base64 encoded. Encoded in memory
    // and read back once for a log line. Throw splicora::AvError or std::runtime_error.
    static std::string encode_audio_ogg(std::span<const float> audio);
    static std::string encode_audio_mp3(std::span<const float> audio);

    // The body of one transcription request, keys in the service's order.
    Json build_request_body(const std::string& audio_data) const;

signals:
    void model_error(vlr::models::TranscriptionError error);
    void segment_started(int vad_index);
    void segment_progress(int vad_index, vlr::models::TranscriptionSegment segment);
    void segment_done(int vad_index);
    void transcription_complete();

private:
    Json make_transcription_request(const std::string& audio_data) const;
    std::optional<SegmentPackage> take_package();

    CloudTokenProvider* const token_provider_;
    const std::string base_url_;

    CloudRequestSettings request_settings_;
    mutable std::mutex mutex_;  // the queue and the settings
    std::string current_provider_ = PROVIDER_ELEVENLABS;
    std::string current_language_;
    bool assemblyai_disfluencies_ = false;
    std::deque<SegmentPackage> package_queue_;

    std::atomic<bool> is_cancelled_{false};
    std::atomic<double> total_duration_{0.0};
    std::atomic<double> transcribed_duration_{0.0};
};

}  // namespace vlr::models
