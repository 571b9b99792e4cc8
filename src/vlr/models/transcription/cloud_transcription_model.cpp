/*
 * Turns mono float audio into text by encoding it in memory, posting it to a cloud service and
 * converting the returned word list into segments. process_queue drives a run: it pops one package
 * at a time, hands it to transcribe_audio and spreads the resulting words and speaker turns over
 * the package's segments as signals. Encoding runs FFmpeg against a MemoryBuffer through custom
 * I/O callbacks, decodes the result once as a check and returns base64 text that the attempts
 * share. Errors travel as exceptions, and kind_of sorts them to choose the message and to decide
 * whether the run goes on. reset empties the queue and clears the cancel flag, so it belongs
 * before the queue_package calls of a new run.
 */
#include "vlr/models/transcription/cloud_transcription_model.h"

#include "vlr/core/api_config.h"
#include "vlr/core/http_client.h"

#include "splicora/splicora.h"

extern "C" {
#include <libavutil/base64.h>
#include <libavutil/channel_layout.h>
}

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace vlr::models {

namespace {

const splicora::logging::Logger logger("vlr.models.cloud_transcription_model");

// Stands where a file name would go in the FFmpeg error texts, since the audio has no path.
constexpr char BUFFER_NAME[] = "in-memory audio";

// ---- Encoding in memory -------------------------------------------------------------------------

// A growable byte buffer that FFmpeg writes into and reads from through an AVIOContext.
struct MemoryBuffer {
    std::vector<std::uint8_t> bytes;
    // Shared by reads, writes and seeks. It may lie beyond the end of `bytes` after a seek; a
    // write there first grows the vector, which fills the gap with zeros.
    std::size_t position = 0;
};

// Overwrites in place and grows only when the write runs past the end. With 100 bytes stored,
// position 96 and size 10, the buffer grows to 106 and the last four old bytes are replaced.
int memory_write(void* opaque, std::uint8_t* data, int size) {
    auto* buffer = static_cast<MemoryBuffer*>(opaque);
    if (size <= 0) return 0;
    const std::size_t end = buffer->position + static_cast<std::size_t>(size);
    // Growing only, without cutting, matters because a muxer may seek back to patch its header;
    // the bytes after the patch have to survive.
    if (end > buffer->bytes.size()) buffer->bytes.resize(end);
    std::memcpy(buffer->bytes.data() + buffer->position, data, static_cast<std::size_t>(size));
    buffer->position = end;
    return size;
}

int memory_read(void* opaque, std::uint8_t* data, int size) {
    auto* buffer = static_cast<MemoryBuffer*>(opaque);
    // The end must be reported as AVERROR_EOF: FFmpeg does not take a return of 0 as the end of
    // the data.
    if (buffer->position >= buffer->bytes.size()) return AVERROR_EOF;
    // Short reads are allowed: with 10 bytes left and 32768 asked for, 10 are copied and the next
    // call reports the end.
    const std::size_t count = std::min(static_cast<std::size_t>(size), buffer->bytes.size() - buffer->position);
    std::memcpy(data, buffer->bytes.data() + buffer->position, count);
    buffer->position += count;
    return static_cast<int>(count);
}

std::int64_t memory_seek(void* opaque, std::int64_t offset, int whence) {
    auto* buffer = static_cast<MemoryBuffer*>(opaque);
    const auto size = static_cast<std::int64_t>(buffer->bytes.size());
    std::int64_t target;
    // AVSEEK_FORCE is a flag that can be combined with the seek mode, so it is masked off before
    // the comparison. AVSEEK_SIZE is a question about the length and leaves the position alone.
    switch (whence & ~AVSEEK_FORCE) {
        case AVSEEK_SIZE: return size;
        case SEEK_SET: target = offset; break;
        case SEEK_CUR: target = static_cast<std::int64_t>(buffer->position) + offset; break;
        case SEEK_END: target = size + offset; break;
        default: return AVERROR(EINVAL);
    }
    // Only positions before the start are refused. A target past the end is accepted: a read there
    // gives end of file, a write extends the buffer.
    if (target < 0) return AVERROR(EINVAL);
    buffer->position = static_cast<std::size_t>(target);
    return target;
}

struct AvioDeleter {
    void operator()(AVIOContext* io) const noexcept {
        if (!io) return;
        // The buffer is freed through the context, not through the pointer first allocated,
        // because FFmpeg may have replaced it in the meantime. avio_context_free does not free it.
        av_freep(&io->buffer);
        avio_context_free(&io);
    }
};
using AvioPtr = std::unique_ptr<AVIOContext, AvioDeleter>;

// Opens one direction only, so the callback for the other is null. The context keeps a pointer to
// `buffer`, which therefore has to outlive the returned AvioPtr and must not move.
AvioPtr open_memory_io(MemoryBuffer& buffer, bool writing) {
    constexpr int io_buffer_size = 32768;
    auto* io_buffer = static_cast<unsigned char*>(av_malloc(io_buffer_size));
    if (!io_buffer) throw std::bad_alloc();
    AVIOContext* io =
        avio_alloc_context(io_buffer, io_buffer_size, writing ? 1 : 0, &buffer, writing ? nullptr : memory_read,
                           writing ? memory_write : nullptr, memory_seek);
    // No context has taken over the I/O buffer at this point, so it has to be freed by hand.
    if (!io) {
        av_free(io_buffer);
        throw std::bad_alloc();
    }
    return AvioPtr(io);
}

// A muxer writing into custom I/O: freed without closing its I/O, which the caller owns.
struct MuxerDeleter {
    void operator()(AVFormatContext* ctx) const noexcept {
        if (!ctx) return;
        ctx->pb = nullptr;
        avformat_free_context(ctx);
    }
};
using MuxerPtr = std::unique_ptr<AVFormatContext, MuxerDeleter>;

// `muxer` and `encoder` are FFmpeg's own short names, looked up at run time. An FFmpeg build
// without one of them fails in encode_into, not when this is compiled.
struct EncodingFormat {
    const char* muxer;
    const char* encoder;
    const char* log_label;
};
constexpr EncodingFormat OGG_VORBIS{"ogg", "libvorbis", "OGG"};
constexpr EncodingFormat MP3{"mp3", "libmp3lame", "MP3"};

// Drains the packets the encoder has ready. EAGAIN (it wants more input) and EOF (it has been
// flushed) are the normal ways out; other errors throw. Called after each frame and once more
// after the flush.
void write_packets(AVCodecContext* encoder, AVFormatContext* muxer, AVStream* stream, AVPacket* packet) {
    while (true) {
        const int result = avcodec_receive_packet(encoder, packet);
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return;
        splicora::check_av_error(result, BUFFER_NAME, "encoding audio");
        // avformat_write_header may replace the stream's time base, so the timestamps are
        // converted for each packet. If the encoder counts in 1/16000 s and the container in
        // 1/1000 s, timestamp 16000 becomes 1000.
        av_packet_rescale_ts(packet, encoder->time_base, stream->time_base);
        packet->stream_index = stream->index;
        // This call takes over the packet's data and leaves the packet blank, so the loop can
        // reuse it without an unref.
        splicora::check_av_error(av_interleaved_write_frame(muxer, packet), BUFFER_NAME, "writing audio");
    }
}

// Writes the whole file into `buffer`.
void encode_into(const EncodingFormat& format, std::span<const float> audio, MemoryBuffer& buffer) {
    const AVCodec* codec = avcodec_find_encoder_by_name(format.encoder);
    if (!codec) throw std::runtime_error(std::string("the audio encoder '") + format.encoder + "' is not available");
    const AVSampleFormat* formats = codec->sample_fmts;
    // A null format list means that the codec states no restriction, which counts as accepting
    // planar floats. Otherwise the list, ended by AV_SAMPLE_FMT_NONE, has to name them.
    bool planar_float = formats == nullptr;
    for (; formats && *formats != AV_SAMPLE_FMT_NONE; ++formats) planar_float |= *formats == AV_SAMPLE_FMT_FLTP;
    if (!planar_float)
        throw std::runtime_error(std::string("the audio encoder '") + format.encoder + "' takes no float samples");

    // Declared before the muxer so that it is destroyed after it; the muxer holds a bare pointer
    // to this context.
    AvioPtr io = open_memory_io(buffer, true);
    AVFormatContext* raw_muxer = nullptr;
    splicora::check_av_error(avformat_alloc_output_context2(&raw_muxer, nullptr, format.muxer, nullptr), BUFFER_NAME,
                             "creating the audio container");
    MuxerPtr muxer(raw_muxer);
    muxer->pb = io.get();
    muxer->flags |= AVFMT_FLAG_CUSTOM_IO;

    splicora::CodecContextPtr encoder(avcodec_alloc_context3(codec));
    if (!encoder) throw std::bad_alloc();
    encoder->sample_rate = SAMPLE_RATE;
    encoder->sample_fmt = AV_SAMPLE_FMT_FLTP;  // one channel: the same bytes as packed floats
    av_channel_layout_uninit(&encoder->ch_layout);
    const AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
    splicora::check_av_error(av_channel_layout_copy(&encoder->ch_layout, &mono), BUFFER_NAME, "setting mono");
    encoder->time_base = AVRational{1, SAMPLE_RATE};
    // Some containers want the codec headers once in the stream description instead of in the
    // packets. The encoder has to know this before it is opened.
    if (muxer->oformat->flags & AVFMT_GLOBALHEADER) encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    splicora::check_av_error(avcodec_open2(encoder.get(), codec, nullptr), BUFFER_NAME, "opening the audio encoder");

    // The stream belongs to the muxer and is freed with it.
    AVStream* stream = avformat_new_stream(muxer.get(), nullptr);
    if (!stream) throw std::bad_alloc();
    stream->time_base = encoder->time_base;
    // Has to follow avcodec_open2, since opening the encoder is what fills in its header data.
    splicora::check_av_error(avcodec_parameters_from_context(stream->codecpar, encoder.get()), BUFFER_NAME,
                             "describing the audio stream");
    splicora::check_av_error(avformat_write_header(muxer.get(), nullptr), BUFFER_NAME, "writing the audio header");

    // Frames of the encoder's size; the last one may be shorter.
    const bool any_size = (codec->capabilities & AV_CODEC_CAP_VARIABLE_FRAME_SIZE) || encoder->frame_size <= 0;
    const std::size_t frame_samples =
        any_size ? std::max<std::size_t>(audio.size(), 1) : static_cast<std::size_t>(encoder->frame_size);
    splicora::FramePtr frame = splicora::make_frame();
    splicora::PacketPtr packet = splicora::make_packet();
    for (std::size_t offset = 0; offset < audio.size(); offset += frame_samples) {
        const std::size_t count = std::min(frame_samples, audio.size() - offset);
        // Drops the previous buffer, which the encoder may still reference, and resets the fields.
        // Each round then allocates a fresh buffer instead of writing into one that is in use.
        av_frame_unref(frame.get());
        frame->format = AV_SAMPLE_FMT_FLTP;
        frame->sample_rate = SAMPLE_RATE;
        // The cast cannot overflow, because encode_audio_as refuses more than INT_MAX samples.
        frame->nb_samples = static_cast<int>(count);
        splicora::check_av_error(av_channel_layout_copy(&frame->ch_layout, &mono), BUFFER_NAME, "setting mono");
        splicora::check_av_error(av_frame_get_buffer(frame.get(), 0), BUFFER_NAME, "allocating an audio frame");
        std::memcpy(frame->data[0], audio.data() + offset, count * sizeof(float));
        // The encoder's time base is one sample, so the sample offset is the timestamp as it
        // stands.
        frame->pts = static_cast<std::int64_t>(offset);
        splicora::check_av_error(avcodec_send_frame(encoder.get(), frame.get()), BUFFER_NAME, "encoding audio");
        write_packets(encoder.get(), muxer.get(), stream, packet.get());
    }
    // A null frame tells the encoder that the input has ended, and it then gives up the samples it
    // still holds. Without this step the tail of the audio would be missing. The trailer may be
    // written only after those packets.
    splicora::check_av_error(avcodec_send_frame(encoder.get(), nullptr), BUFFER_NAME, "flushing the audio encoder");
    write_packets(encoder.get(), muxer.get(), stream, packet.get());
    splicora::check_av_error(av_write_trailer(muxer.get()), BUFFER_NAME, "writing the audio trailer");
    // Moves what still sits in the I/O context's own buffer into `buffer`. A write error that the
    // context has remembered is picked up right after.
    avio_flush(io.get());
    if (io->error < 0) splicora::check_av_error(io->error, BUFFER_NAME, "writing audio");
}

// Counts samples per channel, as nb_samples does, so dividing by the rate gives seconds.
struct ReadBack {
    std::int64_t decoded_samples = 0;
    int sample_rate = 0;
};

void count_frames(AVCodecContext* decoder, AVFrame* frame, ReadBack& result) {
    while (true) {
        const int received = avcodec_receive_frame(decoder, frame);
        if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) return;
        splicora::check_av_error(received, BUFFER_NAME, "decoding audio");
        result.decoded_samples += frame->nb_samples;
        av_frame_unref(frame);
    }
}

// Opens the written file again, format probed, and counts the samples of its first audio stream.
ReadBack read_back(MemoryBuffer& buffer) {
    // Encoding leaves the position where the last write ended; without the rewind the first read
    // would meet the end of the data.
    buffer.position = 0;
    // Has to outlive `input`, which reads through it, hence the order of the declarations.
    AvioPtr io = open_memory_io(buffer, false);
    AVFormatContext* raw = avformat_alloc_context();
    if (!raw) throw std::bad_alloc();
    raw->pb = io.get();
    raw->flags |= AVFMT_FLAG_CUSTOM_IO;
    const splicora::OpenErrorText reading{.file = BUFFER_NAME, .what = "reading back the audio"};
    splicora::FormatContextPtr input =
        splicora::open_input(nullptr, {.open = reading, .stream_info = reading}, true, raw);
    const int index = av_find_best_stream(input.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    // The index is a negative error code when there is no audio stream, so it is checked before it
    // is used on the stream array.
    splicora::check_av_error(index, BUFFER_NAME, "finding the audio stream");
    AVStream* stream = input->streams[index];
    splicora::CodecContextPtr decoder =
        splicora::open_decoder(stream->codecpar, {.not_found = {.message = "no decoder for the encoded audio"},
                                                  .configure = reading,
                                                  .open = {.file = BUFFER_NAME, .what = "opening the audio decoder"}});

    ReadBack result;
    result.sample_rate = stream->codecpar->sample_rate;
    splicora::PacketPtr packet = splicora::make_packet();
    splicora::FramePtr frame = splicora::make_frame();
    while (true) {
        const int read = av_read_frame(input.get(), packet.get());
        if (read == AVERROR_EOF) break;
        splicora::check_av_error(read, BUFFER_NAME, "reading back the audio");
        if (packet->stream_index == index) {
            const int sent = avcodec_send_packet(decoder.get(), packet.get());
            av_packet_unref(packet.get());
            splicora::check_av_error(sent, BUFFER_NAME, "decoding audio");
            count_frames(decoder.get(), frame.get(), result);
        } else {
            av_packet_unref(packet.get());
        }
    }
    // A null packet makes the decoder release the frames it has held back; they belong in the
    // count too.
    splicora::check_av_error(avcodec_send_packet(decoder.get(), nullptr), BUFFER_NAME, "decoding audio");
    count_frames(decoder.get(), frame.get(), result);
    return result;
}

std::string base64_of(const std::vector<std::uint8_t>& bytes) {
    // FFmpeg takes sizes as int and base64 makes 4 characters out of 3 bytes. The limit is set on
    // the input so that the longer text and its terminator still fit into an int.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX / 4 * 3 - 4))
        throw std::runtime_error("the encoded audio is too large to upload");
    std::string text(AV_BASE64_SIZE(bytes.size()), '\0');
    if (!av_base64_encode(text.data(), static_cast<int>(text.size()), bytes.data(), static_cast<int>(bytes.size())))
        throw std::runtime_error("cannot base64-encode the audio");
    // AV_BASE64_SIZE includes room for the terminating NUL, which must not end up in the string.
    // For 4 bytes it gives 9, and the text is 8 characters long.
    text.resize(std::strlen(text.c_str()));
    return text;
}

std::string encode_audio_as(const EncodingFormat& format, std::span<const float> audio) {
    // The sample counts are passed on as int, to FFmpeg and to the log line.
    if (audio.size() > static_cast<std::size_t>(INT_MAX)) throw std::runtime_error("the audio is too long to encode");
    MemoryBuffer buffer;
    encode_into(format, audio, buffer);
    // The counts are only logged, not compared with the input. A file that cannot be opened or
    // decoded again throws here, though, and so is not uploaded.
    const ReadBack check = read_back(buffer);
    const double decoded_duration =
        check.sample_rate > 0 ? static_cast<double>(check.decoded_samples) / check.sample_rate : 0.0;
    logger.info(
        "%s encode debug: input_samples=%d input_duration=%.2fs, decoded_samples=%d decoded_duration=%.2fs "
        "rate=%d",
        format.log_label, static_cast<int>(audio.size()), static_cast<double>(audio.size()) / SAMPLE_RATE,
        static_cast<int>(check.decoded_samples), decoded_duration, check.sample_rate);
    return base64_of(buffer.bytes);
}

// ---- Answers ------------------------------------------------------------------------------------

// Seconds from a number, or from text that holds one; 0.0 when the key is missing.
double seconds_of(const Json& item, const char* key) {
    const auto found = item.find(key);
    if (found == item.end()) return 0.0;
    if (found->is_number()) return found->get<double>();
    if (found->is_string()) {
        const std::string& text = found->get_ref<const std::string&>();
        std::size_t used = 0;
        double value = 0.0;
        try {
            value = std::stod(text, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        while (used < text.size() && std::isspace(static_cast<unsigned char>(text[used]))) ++used;
        if (used == 0 || used != text.size())
            throw std::invalid_argument(std::string("could not convert string to float: '") + text + "'");
        return value;
    }
    throw std::invalid_argument(std::string("the word's \"") + key + "\" is " + found->type_name() + ", not a number");
}

// Puts one space between words and trims only the two ends, so white space inside the words stays.
// No words, or blank ones only, give an empty string.
std::string join_words(const std::vector<WordTiming>& words) {
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) text += ' ';
        text += words[i].word;
    }
    const auto first = text.find_first_not_of(" \t\n\r\f\v");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\n\r\f\v");
    return text.substr(first, last - first + 1);
}

std::string two_decimals(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// Decides the wording of the final message in transcribe_audio and whether process_queue goes on.
// OTHER is the one kind treated as belonging to a single stretch of audio.
enum class FailureKind { TIMEOUT, ANSWER, REQUEST, SERVICE, OTHER };

// Rethrows the stored exception to learn its type, so `error` must not be null. HttpError is
// tested after the two narrower HTTP types; put first, it would also catch whatever derives from
// it.
FailureKind kind_of(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const HttpTimeoutError&) {
        return FailureKind::TIMEOUT;
    } catch (const HttpAnswerError&) {
        return FailureKind::ANSWER;
    } catch (const HttpError&) {
        return FailureKind::REQUEST;
    } catch (const CloudTranscriptionError&) {
        return FailureKind::SERVICE;
    } catch (...) {
        return FailureKind::OTHER;
    }
}

}  // namespace

std::string CloudTranscriptionModel::encode_audio_ogg(std::span<const float> audio) {
    return encode_audio_as(OGG_VORBIS, audio);
}

std::string CloudTranscriptionModel::encode_audio_mp3(std::span<const float> audio) {
    return encode_audio_as(MP3, audio);
}

CloudTranscriptionModel::CloudTranscriptionModel(CloudTokenProvider* token_provider)
    : QObject(nullptr), token_provider_(token_provider), base_url_(get_api_base_url()) {}

void CloudTranscriptionModel::set_provider(const std::string& provider) {
    if (provider != PROVIDER_ASSEMBLYAI && provider != PROVIDER_ELEVENLABS) return;
    std::lock_guard lock(mutex_);
    current_provider_ = provider;
}

void CloudTranscriptionModel::set_assemblyai_disfluencies(bool enabled) {
    std::lock_guard lock(mutex_);
    assemblyai_disfluencies_ = enabled;
}

void CloudTranscriptionModel::set_language(const std::string& lang_code) {
    std::lock_guard lock(mutex_);
    current_language_ = lang_code;
}

// Only raises a flag. It is polled before encoding, around each attempt, by the running request,
// by the retry wait and between packages. It stays up until reset, so process_queue returns at
// once if called before that.
void CloudTranscriptionModel::cancel_transcription() { is_cancelled_ = true; }

// Meant for the time between runs: clearing the flag while process_queue is still working could
// hide a cancel that it has not noticed yet.
void CloudTranscriptionModel::reset() {
    is_cancelled_ = false;
    total_duration_ = 0.0;
    transcribed_duration_ = 0.0;
    std::lock_guard lock(mutex_);
    package_queue_.clear();
}

std::string CloudTranscriptionModel::current_provider() const {
    std::lock_guard lock(mutex_);
    return current_provider_;
}

std::string CloudTranscriptionModel::current_language() const {
    std::lock_guard lock(mutex_);
    return current_language_;
}

bool CloudTranscriptionModel::assemblyai_disfluencies() const {
    std::lock_guard lock(mutex_);
    return assemblyai_disfluencies_;
}

std::size_t CloudTranscriptionModel::package_queue_size() const {
    std::lock_guard lock(mutex_);
    return package_queue_.size();
}

void CloudTranscriptionModel::queue_package(SegmentPackage package) {
    // Read before the package is moved from.
    const double duration = package.total_duration;
    {
        std::lock_guard lock(mutex_);
        package_queue_.push_back(std::move(package));
    }
    total_duration_ = total_duration_ + duration;
}

// Holds the lock only for the pop, so packages can be queued while one is being transcribed. An
// empty queue gives nullopt at once instead of waiting.
std::optional<SegmentPackage> CloudTranscriptionModel::take_package() {
    std::lock_guard lock(mutex_);
    if (package_queue_.empty()) return std::nullopt;
    SegmentPackage package = std::move(package_queue_.front());
    package_queue_.pop_front();
    return package;
}

std::string CloudTranscriptionModel::encode_audio(std::span<const float> audio) const {
    return current_provider() == PROVIDER_ASSEMBLYAI ? encode_audio_mp3(audio) : encode_audio_ogg(audio);
}

// Copies the settings under one lock, so that provider, language and disfluencies belong together,
// and asks for the token after the lock is released. The disfluency setting is sent as false for a
// provider other than "assemblyai", even when it is switched on.
Json CloudTranscriptionModel::build_request_body(const std::string& audio_data) const {
    std::string provider, language;
    bool disfluencies = false;
    {
        std::lock_guard lock(mutex_);
        provider = current_provider_;
        language = current_language_.empty() ? "auto" : current_language_;
        disfluencies = provider == PROVIDER_ASSEMBLYAI && assemblyai_disfluencies_;
    }
    Json body = Json::object();
    body["audio_data"] = audio_data;
    body["language"] = language;
    body["cloud_token"] = cloud_token_of(token_provider_);
    body["provider"] = provider;
    body["disfluencies"] = disfluencies;
    return body;
}

Json CloudTranscriptionModel::make_transcription_request(const std::string& audio_data) const {
    // The body is built anew for each attempt, so a retry picks up the current token and settings;
    // only the audio text is reused.
    Json answer = post_cloud_request(base_url_, TRANSCRIPTION_PATH, build_request_body(audio_data),
                                     request_settings_.timeout(), [this] { return is_cancelled_.load(); });
    // An answer can arrive intact and still report a failure. Thrown as this type, it is classed
    // as SERVICE by kind_of.
    if (const auto failure = cloud_answer_failure(answer)) throw CloudTranscriptionError(*failure);
    return answer;
}

std::optional<TranscriptionSegment> transcription_of_answer(const Json& answer, double start_time, double end_time,
                                                            std::optional<int> track_id) {
    const auto words_item = answer.find("words");
    // A missing, null or empty list counts as a failed request. A list with items but none of type
    // "word" is a valid answer without speech and ends in nullopt further down.
    if (words_item == answer.end() || words_item->is_null() || (words_item->is_array() && words_item->empty()))
        throw CloudTranscriptionError(NO_WORDS_RETURNED);
    if (!words_item->is_array())
        throw std::invalid_argument(std::string("\"words\" is ") + words_item->type_name() + ", not a list");

    std::vector<WordTiming> words;
    std::vector<double> turns;
    std::optional<Json> speaker;
    for (const Json& item : *words_item) {
        if (!item.is_object())
            throw std::invalid_argument(std::string("a word item is ") + item.type_name() + ", not an object");
        const auto type = item.find("type");
        if (type == item.end() || !type->is_string() || type->get_ref<const std::string&>() != "word") continue;
        WordTiming word;
        const auto text = item.find("text");
        // Text that is not a string is kept in its JSON form rather than rejected. A word without
        // text stays in the list with an empty string and its times.
        if (text != item.end()) word.word = text->is_string() ? text->get<std::string>() : json_dumps(*text);
        // The service counts from the start of the uploaded audio: with start_time 10 and "start"
        // 1.25 the word begins at 11.25.
        word.start = start_time + seconds_of(item, "start");
        word.end = start_time + seconds_of(item, "end");
        const auto speaker_id = item.find("speaker_id");
        // The first known speaker only sets the starting point, and a word without an id leaves
        // the speaker as is. For the speakers A, none, B at 4.2 and A at 6.0 the turns are 4.2 and
        // 6.0.
        if (speaker_id != item.end() && !speaker_id->is_null() && (!speaker || *speaker != *speaker_id)) {
            if (speaker) turns.push_back(word.start);
            speaker = *speaker_id;
        }
        words.push_back(std::move(word));
    }
    if (words.empty()) return std::nullopt;

    TranscriptionSegment segment;
    segment.start = start_time;
    segment.end = end_time;
    segment.text = join_words(words);
    segment.words = std::move(words);
    segment.track_id = track_id;
    segment.speaker_turns = std::move(turns);
    return segment;
}

std::optional<TranscriptionSegment> CloudTranscriptionModel::transcribe_audio(std::span<const float> audio,
                                                                              double start_time, double end_time,
                                                                              std::optional<int> track_id,
                                                                              double media_time_offset,
                                                                              int max_retries) {
    if (is_cancelled_) return std::nullopt;
    // Done once, ahead of the retry loop and outside its try block, so an encoding failure leaves
    // directly and is not retried.
    const std::string audio_data = encode_audio(audio);
    // Used in messages only; the returned segment keeps start_time and end_time. For a stretch
    // from 0 to 12 with an offset of 65, the messages say 65.00-77.00s.
    const double shown_start = start_time + media_time_offset;
    const double shown_end = end_time + media_time_offset;
    const RetrySleeper sleeper = request_settings_.sleeper();
    const CancelCheck cancelled = [this] { return is_cancelled_.load(); };

    std::exception_ptr last_error;
    int attempts = 0;
    // max_retries counts the repeats after the first attempt, so 2 allows three requests.
    for (int attempt = 0; attempt <= max_retries; ++attempt) {
        if (is_cancelled_) return std::nullopt;
        ++attempts;
        try {
            const Json answer = make_transcription_request(audio_data);
            std::optional<TranscriptionSegment> segment =
                transcription_of_answer(answer, start_time, end_time, track_id);
            // Only stretches in which words were found add to the transcribed duration.
            if (segment) transcribed_duration_ = transcribed_duration_ + (end_time - start_time);
            return segment;
        } catch (...) {
            // Also catches failures while reading the answer, so a malformed word list goes
            // through the same retry decision as a network error.
            last_error = std::current_exception();
        }
        // A cancel stops the request under way; what it ended with is no failure to report.
        if (is_cancelled_) return std::nullopt;
        // Checked before the wait, so the last attempt fails without a pointless delay.
        if (!is_retryable_error(last_error) || attempt >= max_retries) break;
        const double delay = retry_delay(attempt);
        logger.warning("Cloud transcription attempt %d/%d failed for segment %.2f-%.2fs: %s. Retrying in %.1fs...",
                       attempt + 1, max_retries + 1, shown_start, shown_end, error_text(last_error).c_str(), delay);
        // The wait receives the cancel check as well; a cancel that arrives during it is noticed
        // at the top of the loop.
        sleeper(delay, cancelled);
    }
    // Reached without an error only when max_retries is negative and the loop made no attempt.
    if (!last_error) return std::nullopt;

    TranscriptionError error;
    switch (kind_of(last_error)) {
        case FailureKind::TIMEOUT:
            error.message = "Cloud transcription timeout after " + attempts_phrase(attempts) + error_text(last_error);
            break;
        case FailureKind::ANSWER: error.message = NOT_A_TRANSCRIPTION_ANSWER + error_text(last_error); break;
        case FailureKind::REQUEST:
            error.message =
                "Cloud transcription network error after " + attempts_phrase(attempts) + error_text(last_error);
            break;
        case FailureKind::SERVICE: error.message = error_text(last_error); break;
        case FailureKind::OTHER:
            error.message = "Cloud transcription error for segment " + two_decimals(shown_start) + "-" +
                            two_decimals(shown_end) + "s: " + error_kind_name(last_error) + ": " +
                            error_text(last_error);
            // Only this kind carries a time range, since the others are not tied to a place in the
            // audio.
            error.start_time = shown_start;
            error.end_time = shown_end;
            error.is_segment_error = true;
            break;
    }
    // The signal goes out before the throw, so listeners learn of the failure even though
    // process_queue swallows the exception. The cause goes along for process_queue to classify.
    emit model_error(error);
    throw CloudTranscriptionError(error.message, last_error);
}

// A package leaves the queue before it is sent and is not put back when it fails. The branches
// below pair each segment_started with a segment_done, so a listener can close its progress mark
// after a failure or a cancel too.
void CloudTranscriptionModel::process_queue() {
    while (!is_cancelled_) {
        std::optional<SegmentPackage> package = take_package();
        if (!package) break;
        for (const PackagedSegment& s : package->segments) emit segment_started(s.vad_index);
        const auto all_done = [&] {
            for (const PackagedSegment& s : package->segments) emit segment_done(s.vad_index);
        };
        const double media_offset = package->segments.empty() ? 0.0 : package->segments.front().audio_start;
        std::optional<TranscriptionSegment> result;
        try {
            // The stretch starts at 0.0, so the word times are relative to the package's audio,
            // which is what the mapping below is given. The media offset serves the error messages
            // only.
            result = transcribe_audio(package->audio, 0.0, package->total_duration, std::nullopt, media_offset);
        } catch (const CloudTranscriptionError& e) {
            all_done();
            // A failure that is not limited to this stretch (service down, refused, no address)
            // would fail every further package the same way: stop uploading, keep the rest queued.
            if (!e.cause() || kind_of(e.cause()) != FailureKind::OTHER) return;
            continue;
        } catch (const std::exception& e) {
            // The encoder failed: this package only.
            all_done();
            continue;
        }
        // Either no word was found or a cancel came in; after a cancel the loop condition then
        // ends the run.
        if (!result) {
            all_done();
            continue;
        }
        const std::vector<double> no_turns;
        const auto mapped_words = map_words_to_vad_segments(result->words, *package);
        const auto mapped_turns = map_speaker_turns_to_vad_segments(
            result->speaker_turns ? std::span<const double>(*result->speaker_turns) : std::span<const double>(no_turns),
            *package);
        // Each segment of the package gets a result, with empty text if no word was mapped to it.
        // Its times are the bounds of the speech, not those of the packaged audio.
        for (const PackagedSegment& s : package->segments) {
            TranscriptionSegment segment;
            segment.start = s.speech_start;
            segment.end = s.speech_end;
            if (const auto found = mapped_words.find(s.vad_index); found != mapped_words.end())
                segment.words = found->second;
            segment.text = segment.words.empty() ? std::string() : join_words(segment.words);
            const auto turns = mapped_turns.find(s.vad_index);
            // Stored as an empty list instead of being left unset when the segment has no turns.
            segment.speaker_turns = turns != mapped_turns.end() ? turns->second : std::vector<double>();
            emit segment_progress(s.vad_index, segment);
            emit segment_done(s.vad_index);
        }
    }
    // Reached when the queue has run empty or after a cancel, which stays silent. The early return
    // on a general failure bypasses it, so such a run does not report completion.
    if (!is_cancelled_) emit transcription_complete();
}

}  // namespace vlr::models
