#include "vlr/media/mp4_recovery/mp4_recovery_opus_decode.h"

#include <fftw3.h>
#include <opus.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "splicora/splicora.h"
#include "vlr/media/fftw_planner.h"

extern "C" {
#include <libavutil/samplefmt.h>
}

namespace vlr::media {

namespace {

const splicora::logging::Logger& logger() {
    static const splicora::logging::Logger log("vlr.media.mp4_recovery_opus_decode");
    return log;
}

int sign_of(double v) { return (v > 0.0) - (v < 0.0); }

DecodeResult failure(std::string message) {
    DecodeResult r;
    r.error = std::move(message);
    return r;
}

// The sample values of one frame on the 16-bit scale: one row per plane.
bool append_frame(const AVFrame& frame, std::vector<std::vector<double>>& rows) {
    const auto fmt = static_cast<AVSampleFormat>(frame.format);
    const int channels = frame.ch_layout.nb_channels;
    if (channels <= 0 || frame.nb_samples <= 0) return false;
    const bool planar = av_sample_fmt_is_planar(fmt) != 0;
    const int plane_count = planar ? channels : 1;
    const std::size_t per_plane = static_cast<std::size_t>(frame.nb_samples) * (planar ? 1 : channels);
    if (rows.empty()) rows.resize(static_cast<std::size_t>(plane_count));
    if (rows.size() != static_cast<std::size_t>(plane_count)) return false;
    for (int p = 0; p < plane_count; ++p) {
        const std::uint8_t* data = frame.extended_data[p];
        if (data == nullptr) return false;
        std::vector<double>& row = rows[static_cast<std::size_t>(p)];
        row.reserve(row.size() + per_plane);
        for (std::size_t i = 0; i < per_plane; ++i) {
            switch (av_get_packed_sample_fmt(fmt)) {
                case AV_SAMPLE_FMT_U8: row.push_back((static_cast<double>(data[i]) - 128.0) * 256.0); break;
                case AV_SAMPLE_FMT_S16: {
                    std::int16_t v;
                    std::memcpy(&v, data + 2 * i, 2);
                    row.push_back(v);
                    break;
                }
                case AV_SAMPLE_FMT_S32: {
                    std::int32_t v;
                    std::memcpy(&v, data + 4 * i, 4);
                    row.push_back(static_cast<double>(v) / 65536.0);
                    break;
                }
                case AV_SAMPLE_FMT_FLT: {
                    float v;
                    std::memcpy(&v, data + 4 * i, 4);
                    row.push_back(static_cast<double>(v) * 32768.0);
                    break;
                }
                case AV_SAMPLE_FMT_DBL: {
                    double v;
                    std::memcpy(&v, data + 8 * i, 8);
                    row.push_back(v * 32768.0);
                    break;
                }
                default: return false;
            }
        }
    }
    return true;
}

}  // namespace

int count_zero_crossings(std::span<const double> row) {
    int count = 0;
    for (std::size_t i = 1; i < row.size(); ++i) {
        if (sign_of(row[i]) != sign_of(row[i - 1])) ++count;
    }
    return count;
}

namespace {

// The plan of a real-input transform of one length, made once for the process and kept for its
// lifetime: the trial decodes meet only a few packet lengths, and planning costs more than the
// transform. Every thread executes it on buffers of its own (FFTW's execution with other arrays of
// the same alignment is thread-safe; planning is not). Null when it could not be made.
fftw_plan shared_plan(std::size_t length) {
    static auto* const plans = new std::map<std::size_t, fftw_plan>();  // under the planner lock
    std::lock_guard lock(fftw_planner_mutex());
    const auto found = plans->find(length);
    if (found != plans->end()) return found->second;
    auto* in = static_cast<double*>(fftw_malloc(sizeof(double) * length));
    auto* out = static_cast<fftw_complex*>(fftw_malloc(sizeof(fftw_complex) * (length / 2 + 1)));
    fftw_plan plan = nullptr;
    if (in != nullptr && out != nullptr) plan = fftw_plan_dft_r2c_1d(static_cast<int>(length), in, out, FFTW_ESTIMATE);
    fftw_free(in);
    fftw_free(out);
    plans->emplace(length, plan);
    return plan;
}

// A thread's buffers for the transform of one length.
class CachedTransform {
public:
    explicit CachedTransform(std::size_t length)
        : in_(static_cast<double*>(fftw_malloc(sizeof(double) * length))),
          out_(static_cast<fftw_complex*>(fftw_malloc(sizeof(fftw_complex) * (length / 2 + 1)))) {
        if (in_ != nullptr && out_ != nullptr) plan_ = shared_plan(length);
    }
    ~CachedTransform() {
        fftw_free(in_);
        fftw_free(out_);
    }
    CachedTransform(const CachedTransform&) = delete;
    CachedTransform& operator=(const CachedTransform&) = delete;

    // The transform of `row` (of the planned length), or null when it could not be set up.
    template <typename T>
    const fftw_complex* run(std::span<const T> row) {
        if (plan_ == nullptr) return nullptr;
        std::copy(row.begin(), row.end(), in_);
        fftw_execute_dft_r2c(plan_, in_, out_);
        return out_;
    }

private:
    double* in_;
    fftw_complex* out_;
    fftw_plan plan_ = nullptr;  // shared, not owned
};

CachedTransform& transform_of_length(std::size_t length) {
    thread_local std::map<std::size_t, std::unique_ptr<CachedTransform>> transforms;
    auto& slot = transforms[length];
    if (!slot) slot = std::make_unique<CachedTransform>(length);
    return *slot;
}

}  // namespace

namespace {

template <typename T>
double energy_ratio_of(std::span<const T> row) {
    const std::size_t length = row.size();
    if (length == 0) return 0.0;
    const std::size_t bins = length / 2 + 1;
    const fftw_complex* out = transform_of_length(length).run(row);
    if (out == nullptr) return 0.0;
    const std::size_t mid = bins / 2;
    double low = 0.0;
    double high = 0.0;
    for (std::size_t k = 0; k < bins; ++k) {
        const double e = out[k][0] * out[k][0] + out[k][1] * out[k][1];
        (k < mid ? low : high) += e;
    }
    return low / (high + 1e-10);
}

}  // namespace

double energy_ratio_low_high(std::span<const double> row) { return energy_ratio_of(row); }

namespace {

// What FFmpeg's "libopus" decoder asks of libopus: 48 kHz output and room for 120 ms a packet.
constexpr int OPUS_OUTPUT_RATE = 48000;
constexpr int MAX_FRAME_SAMPLES = 5760;
// The OpusHead fields FFmpeg reads: channel count, pre-skip, output gain, mapping family.
constexpr int OPUS_HEAD_SIZE = 19;
// Room for one encoded packet.
constexpr int MAX_PACKET_BYTES = 1500;

// Whether a sample of the decoder's float output lies beyond full scale (where the 16-bit decode
// soft-clips).
bool exceeds_full_scale(std::span<const float> samples) {
    int beyond = 0;
    for (const float v : samples) beyond |= static_cast<int>(v > 1.0F) | static_cast<int>(v < -1.0F);
    return beyond != 0;
}

// Float samples as libopus rounds them to 16 bits: scaled, limited to the 16-bit range (NaN to its
// lowest value), rounded to the nearest integer in the current rounding mode, as lrintf rounds.
// Adding and taking away 1.5 * 2^23 does that rounding for a value of magnitude below 2^22. The
// compiler turns the limits of the plain loop into branches, so four samples at a time are done
// with vector instructions that compute the same: a maximum that gives its second operand for NaN,
// then a minimum, the rounding, and a conversion of the (integral) result.
float limited_to_int16(float v) {
    v = v > -32768.0F ? v : -32768.0F;
    return v < 32767.0F ? v : 32767.0F;
}

void round_to_int16(std::span<const float> in, std::int16_t* out) {
    constexpr float SCALE = 32768.0F;
    constexpr float ROUNDING = 12582912.0F;
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128 scale = _mm_set1_ps(SCALE);
    const __m128 low = _mm_set1_ps(-32768.0F);
    const __m128 high = _mm_set1_ps(32767.0F);
    const __m128 rounding = _mm_set1_ps(ROUNDING);
    for (; i + 8 <= in.size(); i += 8) {
        __m128 a = _mm_mul_ps(_mm_loadu_ps(in.data() + i), scale);
        __m128 b = _mm_mul_ps(_mm_loadu_ps(in.data() + i + 4), scale);
        a = _mm_min_ps(_mm_max_ps(a, low), high);
        b = _mm_min_ps(_mm_max_ps(b, low), high);
        a = _mm_sub_ps(_mm_add_ps(a, rounding), rounding);
        b = _mm_sub_ps(_mm_add_ps(b, rounding), rounding);
        const __m128i packed = _mm_packs_epi32(_mm_cvttps_epi32(a), _mm_cvttps_epi32(b));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), packed);
    }
#endif
    for (; i < in.size(); ++i) {
        float v = limited_to_int16(in[i] * SCALE);
        v = (v + ROUNDING) - ROUNDING;
        out[i] = static_cast<std::int16_t>(static_cast<int>(v));
    }
}

// The features of decoded rows of samples (at least one sample in the first row).
DecodeResult features_of(std::vector<std::vector<double>>&& rows, bool keep_pcm) {
    DecodeResult r;
    r.channels = static_cast<int>(rows.size());
    r.samples = static_cast<int>(rows.front().size());
    double sum = 0.0;
    std::size_t count = 0;
    for (const auto& row : rows) {
        double row_peak = 0.0;
        for (double v : row) {
            row_peak = std::max(row_peak, std::fabs(v));
            sum += v;
        }
        count += row.size();
        r.peak_per_channel.push_back(row_peak);
        r.peak = std::max(r.peak, row_peak);
    }
    r.mean = sum / static_cast<double>(count);
    r.zero_crossings = count_zero_crossings(rows.front());
    r.energy_ratio_low_high = energy_ratio_low_high(rows.front());
    if (keep_pcm) r.pcm = std::move(rows);
    return r;
}

// The same features of one interleaved row of 16-bit samples, computed on them as they are: the
// values, their sum (exact in a double) and the transform's input are those of the row taken as
// doubles.
DecodeResult features_of_samples(std::span<const std::int16_t> row) {
    DecodeResult r;
    r.channels = 1;
    r.samples = static_cast<int>(row.size());
    // Separate passes without a dependence from one sample to the next, which the compiler turns
    // into vector instructions. A packet has at most 5760 samples of 2 channels: the sum fits 32 bits.
    int peak = 0;
    std::int32_t sum = 0;
    for (const std::int16_t s : row) {
        const int v = s;
        peak = std::max(peak, v < 0 ? -v : v);
        sum += v;
    }
    int crossings = 0;
    for (std::size_t i = 1; i < row.size(); ++i) {
        const int a = row[i - 1];
        const int b = row[i];
        crossings += static_cast<int>(((a > 0) - (a < 0)) != ((b > 0) - (b < 0)));
    }
    r.peak = peak;
    r.peak_per_channel.push_back(r.peak);
    r.mean = static_cast<double>(sum) / static_cast<double>(row.size());
    r.zero_crossings = crossings;
    r.energy_ratio_low_high = energy_ratio_of(row);
    return r;
}

}  // namespace

std::optional<ByteString> opus_silence_packet(std::uint8_t toc) {
    const OpusToc wanted = parse_opus_toc(toc);
    const int frame = wanted.samples_per_frame;
    if (frame <= 0 || frame > MAX_FRAME_SAMPLES || (wanted.channels != 1 && wanted.channels != 2)) return std::nullopt;
    // Frames of up to 20 ms come from the low-delay (transform) coder, longer ones from the speech
    // coder, which alone makes frames of 40 and 60 ms.
    constexpr int CELT_LONGEST_FRAME = 960;
    const bool celt = frame <= CELT_LONGEST_FRAME;
    int error = OPUS_OK;
    const std::unique_ptr<OpusEncoder, decltype(&opus_encoder_destroy)> encoder(
        opus_encoder_create(OPUS_OUTPUT_RATE, wanted.channels,
                            celt ? OPUS_APPLICATION_RESTRICTED_LOWDELAY : OPUS_APPLICATION_VOIP, &error),
        &opus_encoder_destroy);
    if (!encoder || error != OPUS_OK) return std::nullopt;
    // Silence would otherwise be coded as mono.
    opus_encoder_ctl(encoder.get(), OPUS_SET_FORCE_CHANNELS(wanted.channels));
    if (!celt) {
        opus_encoder_ctl(encoder.get(), OPUS_SET_BITRATE(8000));
        opus_encoder_ctl(encoder.get(), OPUS_SET_SIGNAL(OPUS_SIGNAL_VOICE));
    }
    const std::vector<float> zeros(static_cast<std::size_t>(frame) * static_cast<std::size_t>(wanted.channels), 0.0F);
    ByteString packet(static_cast<std::size_t>(MAX_PACKET_BYTES));
    const opus_int32 size =
        opus_encode_float(encoder.get(), zeros.data(), frame, packet.data(), static_cast<opus_int32>(packet.size()));
    if (size <= 0) return std::nullopt;
    packet.resize(static_cast<std::size_t>(size));
    // One frame of the wanted length and channels (TOC code 0).
    const OpusToc made = parse_opus_toc(packet[0]);
    if ((packet[0] & 3) != 0 || made.samples_per_frame != frame || made.channels != wanted.channels) {
        return std::nullopt;
    }
    return packet;
}

OpusDecoder::OpusDecoder(AVCodecContext* ref_ctx, const AVStream* audio_stream)
    : audio_stream_(audio_stream), packet_(splicora::make_packet()), frame_(splicora::make_frame()) {
    if (ref_ctx != nullptr && set_up_direct(*ref_ctx)) return;
    const AVCodec* codec = avcodec_find_decoder_by_name("libopus");
    if (codec != nullptr && ref_ctx != nullptr) {
        splicora::CodecContextPtr ctx(avcodec_alloc_context3(codec));
        if (ctx) {
            ctx->sample_rate = ref_ctx->sample_rate;
            bool ok = true;
            if (ref_ctx->extradata != nullptr && ref_ctx->extradata_size > 0) {
                ctx->extradata = static_cast<std::uint8_t*>(
                    av_mallocz(static_cast<std::size_t>(ref_ctx->extradata_size) + AV_INPUT_BUFFER_PADDING_SIZE));
                ok = ctx->extradata != nullptr;
                if (ok) {
                    std::memcpy(ctx->extradata, ref_ctx->extradata, static_cast<std::size_t>(ref_ctx->extradata_size));
                    ctx->extradata_size = ref_ctx->extradata_size;
                }
            }
            if (ok && avcodec_open2(ctx.get(), codec, nullptr) >= 0) own_ctx_ = std::move(ctx);
        }
    }
    if (own_ctx_) {
        codec_ctx_ = own_ctx_.get();
        return;
    }
    codec_ctx_ = ref_ctx;
    if (codec_ctx_ != nullptr && avcodec_is_open(codec_ctx_) == 0) {
        const AVCodec* native = codec_ctx_->codec ? codec_ctx_->codec : avcodec_find_decoder(codec_ctx_->codec_id);
        if (native == nullptr || avcodec_open2(codec_ctx_, native, nullptr) < 0) codec_ctx_ = nullptr;
    }
    logger().warning("The libopus decoder is not available; trial decodes use the reference stream's decoder");
}

// The set-up of FFmpeg's "libopus" decoder for mono and stereo streams without a mapping table:
// a multistream decoder of one stream (coupled when stereo), the OpusHead gain, phase inversion on.
// The single-stream decoder made here decodes such a stream to the same samples (the same packet
// checks, soft clipping and conversion to 16 bits), without the multistream layer, which asks
// for the decoders' sizes, and with them the processor's features, on every packet.
bool OpusDecoder::set_up_direct(const AVCodecContext& ref_ctx) {
    const int size = ref_ctx.extradata != nullptr ? std::max(ref_ctx.extradata_size, 0) : 0;
    const std::uint8_t* head = ref_ctx.extradata;
    int channels = size >= 10 ? head[9] : (ref_ctx.ch_layout.nb_channels == 1 ? 1 : 2);
    if (channels <= 0) channels = 2;
    int pre_skip = 0;
    int gain_db = 0;
    int family = 0;
    if (size >= OPUS_HEAD_SIZE) {
        pre_skip = head[10] | (head[11] << 8);
        gain_db = static_cast<std::int16_t>(static_cast<std::uint16_t>(head[16] | (head[17] << 8)));
        family = head[18];
    }
    if (channels > 2 || family != 0 || size >= OPUS_HEAD_SIZE + 2 + channels) return false;

    const int bytes = opus_decoder_get_size(channels);
    if (bytes <= 0) return false;
    std::vector<std::max_align_t> pristine((static_cast<std::size_t>(bytes) + sizeof(std::max_align_t) - 1) /
                                           sizeof(std::max_align_t));
    auto* st = reinterpret_cast<::OpusDecoder*>(pristine.data());
    if (opus_decoder_init(st, OPUS_OUTPUT_RATE, channels) != OPUS_OK) return false;
    // FFmpeg goes on without these when they fail; so does this.
    opus_decoder_ctl(st, OPUS_SET_GAIN(gain_db));
    opus_decoder_ctl(st, OPUS_SET_PHASE_INVERSION_DISABLED(0));
    state_.resize(pristine.size());
    pcm_.resize(static_cast<std::size_t>(MAX_FRAME_SAMPLES) * static_cast<std::size_t>(channels));
    float_pcm_.resize(pcm_.size());
    pristine_ = std::move(pristine);
    channels_ = channels;
    pre_skip_ = pre_skip;
    return true;
}

DecodeResult OpusDecoder::decode(std::span<const std::uint8_t> raw_bytes, bool keep_pcm) {
    if (!pristine_.empty()) return decode_directly(raw_bytes, keep_pcm);
    return decode_with_ffmpeg(raw_bytes, keep_pcm);
}

DecodeResult OpusDecoder::decode_directly(std::span<const std::uint8_t> raw_bytes, bool keep_pcm) {
    if (raw_bytes.empty()) return failure("empty packet");
    if (raw_bytes.size() > static_cast<std::size_t>(INT_MAX)) return failure("decoder rejected the packet");
    // What the packet's structure decides needs no decode: libopus rejects a packet whose frame
    // count and frame lengths (given by its TOC byte, frame count byte and length fields) do not
    // add up to its bytes before it decodes anything, and a packet no longer than the pre-skip
    // gives no sample whether it decodes or not.
    const auto length = static_cast<opus_int32>(raw_bytes.size());
    unsigned char toc = 0;
    const unsigned char* frames[48];
    opus_int16 frame_sizes[48];
    const int frame_count = opus_packet_parse(raw_bytes.data(), length, &toc, frames, frame_sizes, nullptr);
    if (frame_count < 0) return failure("decoder rejected the packet");
    if (frame_count * opus_packet_get_samples_per_frame(raw_bytes.data(), OPUS_OUTPUT_RATE) <= pre_skip_) {
        return failure("packet decoded to no frame");
    }
    // The state as made: every packet is decoded as the first of a stream.
    std::memcpy(state_.data(), pristine_.data(), pristine_.size() * sizeof(std::max_align_t));
    auto* st = reinterpret_cast<::OpusDecoder*>(state_.data());
    float* out = float_pcm_.data();
    const int decoded =
        opus_decode_float(st, raw_bytes.data(), static_cast<opus_int32>(raw_bytes.size()), out, MAX_FRAME_SAMPLES, 0);
    if (decoded < 0) return failure("decoder rejected the packet");
    // The pre-skip is dropped from the start of the stream; a packet no longer than it gives nothing.
    if (decoded <= pre_skip_) return failure("packet decoded to no frame");
    const auto from = static_cast<std::size_t>(pre_skip_) * static_cast<std::size_t>(channels_);
    const auto to = static_cast<std::size_t>(decoded) * static_cast<std::size_t>(channels_);
    // The 16-bit decode soft-clips the whole packet from a state without memory, which leaves
    // samples within full scale as they are, and then rounds to 16 bits.
    if (exceeds_full_scale({out, to})) {
        float memory[2] = {0.0F, 0.0F};
        opus_pcm_soft_clip(out, decoded, channels_, memory);
    }
    round_to_int16({out + from, to - from}, pcm_.data() + from);
    const std::span<const std::int16_t> row(pcm_.data() + from, to - from);
    if (keep_pcm) {
        std::vector<std::vector<double>> rows(1);
        rows.front().assign(row.begin(), row.end());
        return features_of(std::move(rows), keep_pcm);
    }
    return features_of_samples(row);
}

DecodeResult OpusDecoder::decode_with_ffmpeg(std::span<const std::uint8_t> raw_bytes, bool keep_pcm) {
    if (codec_ctx_ == nullptr) return failure("no decoder");
    if (raw_bytes.empty()) return failure("empty packet");
    av_packet_unref(packet_.get());
    if (av_new_packet(packet_.get(), static_cast<int>(raw_bytes.size())) < 0) return failure("out of memory");
    std::memcpy(packet_->data, raw_bytes.data(), raw_bytes.size());
    packet_->stream_index = audio_stream_ != nullptr ? audio_stream_->index : 0;

    std::vector<std::vector<double>> rows;
    std::string error;
    int ret = avcodec_send_packet(codec_ctx_, packet_.get());
    if (ret < 0) {
        error = "decoder rejected the packet";
    } else {
        while (error.empty()) {
            ret = avcodec_receive_frame(codec_ctx_, frame_.get());
            if (ret == AVERROR(EAGAIN) || ret == AVERROR_EOF) break;
            if (ret < 0) {
                error = "decoding failed";
                break;
            }
            if (!append_frame(*frame_, rows)) error = "frame holds no usable samples";
            av_frame_unref(frame_.get());
        }
    }
    // Every packet stands alone, the rejected ones included.
    avcodec_flush_buffers(codec_ctx_);
    av_packet_unref(packet_.get());
    if (!error.empty()) return failure(error);
    if (rows.empty() || rows.front().empty()) return failure("packet decoded to no frame");
    return features_of(std::move(rows), keep_pcm);
}

}  // namespace vlr::media
