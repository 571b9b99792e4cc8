// Trial decoding of one candidate Opus packet, configured like the reference recording's audio
// decoder and started afresh for every packet, so that each decode stands alone. The features of
// the decoded audio (peak, zero crossings, low/high spectral energy ratio) feed the candidate
// scoring. One decoder per thread; calls must not overlap.
//
// Decodes go to libopus directly, set up as FFmpeg's "libopus" decoder sets it up and giving the
// samples that decoder gives (16-bit interleaved, the OpusHead pre-skip dropped). A fresh start is
// a copy of the decoder state as it was made: libopus's own reset asks the processor for its
// features every time, which costs more than the decode of a short packet. The samples are decoded
// as floats and rounded to 16 bits as libopus's 16-bit decode rounds them; its soft clipping, which
// changes only a packet that goes beyond full scale, runs only for such a packet. A packet whose
// frame count and lengths do not fit its bytes, which libopus rejects before it decodes, or whose
// frames are too short to outlast the pre-skip, fails without a decode.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "splicora/splicora.h"
#include "vlr/media/mp4_recovery/mp4_recovery_codecs.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace vlr::media {

// Result of decoding an Opus packet. Sample values are on the 16-bit scale whatever the decoder's
// output format (float output is scaled by 32768).
struct DecodeResult {
    int samples = 0;   // columns of the decoded sample array
    int channels = 0;  // rows: one per plane (an interleaved format has one row)
    double peak = 0.0;
    double mean = 0.0;
    std::vector<double> peak_per_channel;
    int zero_crossings = 0;  // sign changes along the first row
    double energy_ratio_low_high = 0.0;
    std::optional<std::vector<std::vector<double>>> pcm;  // rows of samples, only on request
    std::string error;                                    // empty on success
};

// Zero crossings and the low/high energy ratio of one row of samples (exposed for tests).
int count_zero_crossings(std::span<const double> row);
double energy_ratio_low_high(std::span<const double> row);

// An Opus packet of one frame that decodes to silence, as long and with as many channels as the
// packets that begin with `toc`: what takes the place of audio that could not be read, so that the
// audio after it keeps its time. Frames of up to 20 ms decode to zeros; the 40 and 60 ms frames,
// which only the speech coder makes, to its silence, within two steps of zero on the 16-bit scale.
// Absent when libopus makes no such packet.
std::optional<ByteString> opus_silence_packet(std::uint8_t toc);

class OpusDecoder {
public:
    // `ref_ctx` and `audio_stream` are borrowed and must outlive the decoder. Streams of more than
    // two channels or with a channel mapping table decode through FFmpeg's "libopus" decoder. When
    // neither can be set up, decodes run on `ref_ctx` itself (opened here if needed); that
    // fall-back is logged.
    OpusDecoder(AVCodecContext* ref_ctx, const AVStream* audio_stream);
    OpusDecoder(const OpusDecoder&) = delete;
    OpusDecoder& operator=(const OpusDecoder&) = delete;

    DecodeResult decode(std::span<const std::uint8_t> raw_bytes, bool keep_pcm = false);

    // Whether decodes run on libopus (directly or through FFmpeg), not on the reference's decoder.
    bool uses_libopus() const { return !pristine_.empty() || own_ctx_ != nullptr; }
    // Whether decodes go to libopus directly.
    bool decodes_directly() const { return !pristine_.empty(); }

private:
    bool set_up_direct(const AVCodecContext& ref_ctx);
    DecodeResult decode_directly(std::span<const std::uint8_t> raw_bytes, bool keep_pcm);
    DecodeResult decode_with_ffmpeg(std::span<const std::uint8_t> raw_bytes, bool keep_pcm);

    // The libopus decoder state as made (copied over `state_` before every decode).
    std::vector<std::max_align_t> pristine_;
    std::vector<std::max_align_t> state_;
    std::vector<float> float_pcm_;  // the decoder's output, before it is rounded to 16 bits
    std::vector<std::int16_t> pcm_;
    int channels_ = 0;
    int pre_skip_ = 0;

    const AVStream* audio_stream_;
    splicora::CodecContextPtr own_ctx_;
    AVCodecContext* codec_ctx_ = nullptr;
    splicora::PacketPtr packet_;
    splicora::FramePtr frame_;
};

}  // namespace vlr::media
