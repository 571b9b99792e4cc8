/*
 * Sets up the mixed audio stream of an export and fills it with a weighted sum of source tracks or
 * with silence. create_mix_audio_stream configures the codec context and wraps it in a
 * MixAudioEncoder. A generator turns each cut segment into a block, BufferedMixStream joins blocks
 * and stamps them with a running pts, and the encoder converts them and cuts them into codec
 * frames through a FIFO. That FIFO is shared by the generators of a stream, whereas buffer and pts
 * belong to one generator, so each must finish before the next one feeds the stream. Draining
 * comes last, because encode throws afterwards.
 */
#include "vlr/media/export/audio_mix_generator.h"

#include "splicora/splicora.h"
#include "vlr/media/resample.h"

extern "C" {
#include <libavutil/audio_fifo.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
}

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vlr::exporting {

using splicora::Fraction;
using splicora::PacketList;
using splicora::cut::check_av;

namespace {

struct AudioFifoDeleter {
    void operator()(AVAudioFifo* fifo) const noexcept { av_audio_fifo_free(fifo); }
};

// The encoder's sample format: planar float when it takes it, else its first format.
AVSampleFormat pick_sample_format(const AVCodec* codec) {
    // A codec without a format list states no restriction, so it gets planar float, the format the
    // blocks already have.
    if (!codec->sample_fmts) return AV_SAMPLE_FMT_FLTP;
    for (const AVSampleFormat* f = codec->sample_fmts; *f != AV_SAMPLE_FMT_NONE; ++f) {
        if (*f == AV_SAMPLE_FMT_FLTP) return *f;
    }
    return codec->sample_fmts[0];
}

// The caller owns the returned layout and releases it with av_channel_layout_uninit.
AVChannelLayout channel_layout_of(const std::string& layout) {
    AVChannelLayout result{};
    if (av_channel_layout_from_string(&result, layout.c_str()) < 0)
        throw std::invalid_argument("Unknown channel layout '" + layout + "'");
    return result;
}

}  // namespace

bool is_lossless_codec(const std::string& codec) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // "pcm_s16le" passes.
    return codec == "flac" || codec == "alac" || codec.rfind("pcm_", 0) == 0;
}

std::int64_t default_audio_bitrate(const std::string& codec, int channels) {
    if (is_lossless_codec(codec)) return 0;
    // Mono counts as a full pair, and odd counts give half pairs: 6 channels of AAC get 3 * 192000
    // = 576000, 3 channels of Opus get 1.5 * 128000 = 192000.
    const double pairs = std::max(2, channels) / 2.0;
    const double base =
        codec == "libopus" || codec == "libvorbis" || codec == "opus" || codec == "vorbis" ? 128000.0 : 192000.0;
    return static_cast<std::int64_t>(base * pairs);
}

// The converter and the FIFO stay null until the first encode, because the object is built before
// the header, when the codec is not open yet. The codec context belongs to the output container,
// which must therefore outlive any encode or drain call.
struct MixAudioEncoder::State {
    AVCodecContext* codec = nullptr;  // owned by the output container
    AVStream* stream = nullptr;
    int sample_rate = 0;
    std::string layout;
    int channels = 0;
    splicora::SwrContextPtr convert;
    std::unique_ptr<AVAudioFifo, AudioFifoDeleter> fifo;
    std::int64_t next_pts = 0;  // of the fifo's first sample
    bool drained = false;

    void open_converter() {
        if (convert) return;
        SwrContext* raw = nullptr;
        AVChannelLayout ch = channel_layout_of(layout);
        // Input and output share rate and layout, so only the sample format changes. The sample
        // count stays the same, which lets encode size its output buffer by its input count.
        const int r = swr_alloc_set_opts2(&raw, &ch, codec->sample_fmt, sample_rate, &ch, AV_SAMPLE_FMT_FLTP,
                                          sample_rate, 0, nullptr);
        // Released before the result is checked, so a failed setup does not leak the layout.
        av_channel_layout_uninit(&ch);
        check_av(r, "Cannot set up the mixed audio conversion");
        convert.reset(raw);
        check_av(swr_init(convert.get()), "Cannot set up the mixed audio conversion");
        // The initial size of 1 is only a start: av_audio_fifo_write enlarges the FIFO when
        // needed.
        fifo.reset(av_audio_fifo_alloc(codec->sample_fmt, channels, 1));
        if (!fifo) throw std::bad_alloc();
    }

    // Sends one frame (nullptr: end of stream) and collects what the encoder returns.
    void send(AVFrame* frame, PacketList& out) {
        check_av(avcodec_send_frame(codec, frame), "Cannot encode the mixed audio");
        while (true) {
            splicora::PacketPtr packet = splicora::make_packet();
            const int r = avcodec_receive_packet(codec, packet.get());
            // EAGAIN means the encoder wants more input, EOF that it is flushed after the null
            // frame; both end the loop normally. Reading until then also leaves the encoder ready
            // to accept the next frame.
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) break;
            check_av(r, "Cannot encode the mixed audio");
            // The encoder does not know its place in the container, so the stream index is filled
            // in here; the time base tells later steps the unit of the packet's timestamps.
            packet->stream_index = stream->index;
            packet->time_base = codec->time_base;
            out.push_back(std::move(packet));
        }
    }

    // Encodes whole codec frames from the fifo; with `all`, also the last partial one.
    void encode_fifo(bool all, PacketList& out) {
        // Codecs without a fixed frame size take whatever is in the FIFO as one frame, so nothing
        // stays behind for them.
        const bool variable = codec->frame_size <= 0 || (codec->codec->capabilities & AV_CODEC_CAP_VARIABLE_FRAME_SIZE);
        while (av_audio_fifo_size(fifo.get()) > 0) {
            const int available = av_audio_fifo_size(fifo.get());
            const int wanted = variable ? available : codec->frame_size;
            // With a frame size of 1024 and 2500 samples waiting, two frames go out and 452
            // samples stay for the next call. With `all` those 452 become the last frame.
            if (available < wanted && !all) break;
            const int take = std::min(available, wanted);
            // Only a short last frame for a codec that cannot take one is padded; in the 1024
            // example the 452 samples are followed by 572 of silence.
            const bool pad =
                !variable && take < wanted && !(codec->codec->capabilities & AV_CODEC_CAP_SMALL_LAST_FRAME);
            splicora::FramePtr frame = splicora::make_frame();
            frame->format = codec->sample_fmt;
            frame->sample_rate = sample_rate;
            frame->nb_samples = pad ? wanted : take;
            check_av(av_channel_layout_copy(&frame->ch_layout, &codec->ch_layout), "Cannot set the channel layout");
            // The buffer is sized from the format, sample count and channel layout, so all three
            // must be set before this call.
            check_av(av_frame_get_buffer(frame.get(), 0), "Cannot allocate an audio frame");
            if (pad) {
                // The whole frame is silenced before the read, which then overwrites its first
                // `take` samples. Doing it after the read would erase the audio.
                av_samples_set_silence(frame->extended_data, 0, wanted, channels, codec->sample_fmt);
            }
            if (av_audio_fifo_read(fifo.get(), reinterpret_cast<void**>(frame->extended_data), take) != take)
                throw std::runtime_error("Cannot read the mixed audio buffer");
            frame->pts = next_pts;
            // Counts real samples, not padding. One pts unit is one sample because the time base
            // is 1 / sample rate.
            next_pts += take;
            send(frame.get(), out);
        }
    }
};

MixAudioEncoder::MixAudioEncoder(splicora::OutputContainer& output, AVStream* stream, int sample_rate,
                                 std::string layout)
    : state_(std::make_unique<State>()) {
    state_->codec = output.encoder_of(stream);
    if (!state_->codec) throw std::logic_error("mixed audio stream without an encoder");
    state_->stream = stream;
    state_->sample_rate = sample_rate;
    state_->layout = std::move(layout);
    // Narrower than the libavutil layout parser: a name such as "quad" is known there but throws
    // std::invalid_argument here.
    state_->channels = media::channels_from_layout(state_->layout);
}

MixAudioEncoder::~MixAudioEncoder() = default;

Fraction MixAudioEncoder::time_base() const { return Fraction(1, state_->sample_rate); }

PacketList MixAudioEncoder::encode(const media::SampleMatrix& samples, std::int64_t pts) {
    State& s = *state_;
    if (s.drained) throw std::logic_error("mixed audio encoder already drained");
    if (!avcodec_is_open(s.codec)) throw std::logic_error("mixed audio encoded before the header");
    s.open_converter();
    if (samples.channels != s.channels) throw std::logic_error("mixed audio block of the wrong channel count");
    PacketList out;
    if (samples.samples == 0) return out;
    // The caller's pts counts only when the FIFO is empty. Otherwise the new samples follow the
    // waiting ones without a gap: with 452 samples left at pts 2048, the new block starts at 2500
    // whatever `pts` says.
    if (av_audio_fifo_size(s.fifo.get()) == 0) s.next_pts = pts;
    std::vector<const std::uint8_t*> in(static_cast<std::size_t>(s.channels));
    for (int c = 0; c < s.channels; ++c)
        in[static_cast<std::size_t>(c)] = reinterpret_cast<const std::uint8_t*>(samples.row(c));
    const int count = static_cast<int>(samples.samples);
    std::uint8_t** converted = nullptr;
    check_av(av_samples_alloc_array_and_samples(&converted, nullptr, s.channels, count, s.codec->sample_fmt, 0),
             "Cannot allocate audio samples");
    const int n = swr_convert(s.convert.get(), converted, count, in.data(), count);
    // A negative n is a conversion error and must not reach the write as a count; it is reported
    // further down, once the buffers are freed.
    if (n >= 0 && av_audio_fifo_write(s.fifo.get(), reinterpret_cast<void**>(converted), n) != n) {
        av_freep(&converted[0]);
        av_freep(&converted);
        throw std::runtime_error("Cannot buffer the mixed audio");
    }
    // converted[0] holds the sample memory of all planes and `converted` the pointer array, so the
    // samples must be freed first, while their address is still readable.
    av_freep(&converted[0]);
    av_freep(&converted);
    check_av(n, "Cannot convert the mixed audio");
    s.encode_fifo(false, out);
    return out;
}

PacketList MixAudioEncoder::drain() {
    State& s = *state_;
    PacketList out;
    // A stream whose codec was never opened has nothing to flush, and sending it a null frame
    // would fail.
    if (s.drained || !avcodec_is_open(s.codec)) return out;
    // Set before encoding, so that if a step below throws, a second drain does not send the end of
    // stream again.
    s.drained = true;
    // The FIFO is null when no audio was ever encoded; the encoder still receives its
    // end-of-stream signal.
    if (s.fifo) s.encode_fifo(true, out);
    s.send(nullptr, out);
    return out;
}

MixAudioStreamSetup create_mix_audio_stream(splicora::OutputContainer& output,
                                            const splicora::AudioExportSettings& export_settings) {
    MixAudioStreamSetup setup;
    // Absent, zero and negative rates all fall back to the default.
    setup.sample_rate =
        export_settings.sample_rate.value_or(0) > 0 ? *export_settings.sample_rate : DEFAULT_MIX_SAMPLE_RATE;
    setup.layout = export_settings.channels.value_or("").empty() ? DEFAULT_MIX_LAYOUT : *export_settings.channels;
    setup.out_stream = output.add_encoder_stream(export_settings.codec);
    AVCodecContext* codec = output.encoder_of(setup.out_stream);
    // These fields have to be in place before the codec is opened, which fixes them.
    codec->sample_rate = setup.sample_rate;
    codec->time_base = AVRational{1, setup.sample_rate};
    setup.out_stream->time_base = codec->time_base;
    AVChannelLayout layout = channel_layout_of(setup.layout);
    check_av(av_channel_layout_copy(&codec->ch_layout, &layout), "Cannot set the channel layout");
    av_channel_layout_uninit(&layout);
    codec->sample_fmt = pick_sample_format(codec->codec);
    // With no positive bit rate the codec keeps its own default, so the 0 that
    // default_audio_bitrate gives for lossless codecs sets nothing.
    if (export_settings.bitrate.value_or(0) > 0) codec->bit_rate = *export_settings.bitrate;
    setup.encoder = std::make_shared<MixAudioEncoder>(output, setup.out_stream, setup.sample_rate, setup.layout);
    return setup;
}

std::size_t segment_sample_count(const splicora::CutSegment& cut_segment, int rate) {
    // For example, a length of 1001/30000 s at 48000 gives 1601.6, which becomes 1602 samples.
    const double samples = cut_segment.output_length().to_double() * rate;
    // Converting a NaN, infinite or negative double to an unsigned size is undefined, so such
    // lengths count as empty.
    if (!std::isfinite(samples) || samples < 0) return 0;
    return static_cast<std::size_t>(std::nearbyint(samples));
}

media::SampleMatrix force_sample_count(media::SampleMatrix block, std::size_t samples) {
    if (block.samples == samples) return block;
    media::SampleMatrix out(block.channels, samples);
    for (int c = 0; c < block.channels; ++c) {
        const std::size_t keep = std::min(block.samples, samples);
        std::copy_n(block.row(c), keep, out.row(c));
        // Rows 0.1, 0.2, 0.3 stretched to five samples become 0.1, 0.2, 0.3, 0.3, 0.3. Holding the
        // last value avoids a sudden step to zero; an empty block has no last value and is filled
        // with silence.
        const float last = block.samples > 0 ? block.row(c)[block.samples - 1] : 0.0f;
        std::fill(out.row(c) + keep, out.row(c) + samples, last);
    }
    return out;
}

BufferedMixStream::BufferedMixStream(MixAudioStreamSetup setup, std::int64_t initial_pts, bool drain_at_finish)
    : setup_(std::move(setup)), pts_(static_cast<double>(initial_pts)), drain_at_finish_(drain_at_finish) {}

PacketList BufferedMixStream::append_and_maybe_flush(media::SampleMatrix block) {
    buffer_.push_back(std::move(block));
    double buffered = 0.0;
    for (const auto& b : buffer_) buffered += static_cast<double>(b.samples) / setup_.sample_rate;
    // The comparison is strict: one block of 240000 samples at 48000 Hz is exactly 5 s and stays
    // buffered, one more sample triggers the flush.
    if (buffered > BUFFER_FLUSH_THRESHOLD) return flush_buffer();
    return {};
}

PacketList BufferedMixStream::flush_buffer() {
    if (buffer_.empty()) return {};
    std::vector<media::SampleMatrix> blocks;
    // The member is emptied before any work, so blocks are not sent twice if encoding throws.
    blocks.swap(buffer_);
    std::size_t total = 0;
    for (const auto& b : blocks) total += b.samples;
    // The first block's channel count is used for all of them, which holds because both generators
    // build their blocks in the stream's layout.
    media::SampleMatrix joined(blocks.front().channels, total);
    std::size_t at = 0;
    for (const auto& b : blocks) {
        for (int c = 0; c < joined.channels; ++c) std::copy_n(b.row(c), b.samples, joined.row(c) + at);
        at += b.samples;
    }
    const auto stamp = static_cast<std::int64_t>(std::trunc(pts_));
    // Dividing by the rate and then by 1 / rate yields the number of samples, up to rounding. pts_
    // keeps any fraction; only the stamp is truncated.
    pts_ += static_cast<double>(total) / setup_.sample_rate / setup_.encoder->time_base().to_double();
    return setup_.encoder->encode(joined, stamp);
}

PacketList BufferedMixStream::finish() {
    // The flush must precede the drain, since the encoder refuses audio once drained. Without the
    // drain, samples short of a whole frame stay in the shared FIFO.
    PacketList out = flush_buffer();
    if (drain_at_finish_) {
        for (auto& p : setup_.encoder->drain()) out.push_back(std::move(p));
    }
    return out;
}

SilenceAudioGenerator::SilenceAudioGenerator(MixAudioStreamSetup setup, std::int64_t initial_pts, bool drain_at_finish)
    : BufferedMixStream(std::move(setup), initial_pts, drain_at_finish),
      n_channels_(media::channels_from_layout(setup_.layout)) {}

PacketList SilenceAudioGenerator::segment(const splicora::CutSegment& cut_segment) {
    return append_and_maybe_flush(
        media::SampleMatrix(n_channels_, segment_sample_count(cut_segment, setup_.sample_rate)));
}

MixAudioGenerator::MixAudioGenerator(MixAudioStreamSetup setup, std::vector<MixSource> audio_readers,
                                     std::int64_t initial_pts, bool drain_at_finish)
    : BufferedMixStream(std::move(setup), initial_pts, drain_at_finish), audio_readers_(std::move(audio_readers)) {}

PacketList MixAudioGenerator::segment(const splicora::CutSegment& cut_segment) {
    const std::size_t desired = segment_sample_count(cut_segment, setup_.sample_rate);
    std::optional<media::SampleMatrix> mix;
    for (const auto& [reader, level] : audio_readers_) {
        // Readers are asked for times counted from the container's start: a cut from 10 to 12 s in
        // a file starting at 1.5 s reads 8.5 to 10.5 s.
        const double offset = reader->track.media_container->start_time.to_double();
        media::SampleMatrix block =
            reader->read(cut_segment.start_time.to_double() - offset, cut_segment.end_time.to_double() - offset);
        const auto gain = static_cast<float>(level);
        for (float& v : block.data) v *= gain;
        if (reader->rate != setup_.sample_rate) {
            media::SampleMatrix resampled(block.channels, 0);
            std::vector<float> rows;
            for (int c = 0; c < block.channels; ++c) {
                media::resample_mono_append(block.row(c), block.samples, reader->rate, setup_.sample_rate, rows);
            }
            // The channels are appended one after the other, which is already the planar order of
            // SampleMatrix. The row length follows by division: 96000 values for 2 channels make
            // 48000 samples.
            resampled.samples = block.channels > 0 ? rows.size() / static_cast<std::size_t>(block.channels) : 0;
            resampled.data = std::move(rows);
            block = std::move(resampled);
        }
        // Every contribution has the segment's length, whatever its source rate and reader rounding.
        block = force_sample_count(std::move(block), desired);
        // Brings each source to the stream's channel count, so that blocks of the same length can
        // be added value by value; a source with, say, 4 channels throws here.
        block = media::channel_conversion(std::move(block), setup_.layout);
        if (!mix) {
            mix = std::move(block);
            continue;
        }
        if (mix->channels != block.channels || mix->samples != block.samples) {
            throw std::runtime_error("mix shape mismatch: (" + std::to_string(mix->channels) + ", " +
                                     std::to_string(mix->samples) + ") != (" + std::to_string(block.channels) + ", " +
                                     std::to_string(block.samples) + ")");
        }
        // A plain sum, neither averaged nor clipped: two samples of 0.8 at level 1 give 1.6.
        for (std::size_t i = 0; i < mix->data.size(); ++i) mix->data[i] += block.data[i];
    }
    // Without any source nothing is buffered and the pts does not advance.
    if (!mix) return {};
    return append_and_maybe_flush(std::move(*mix));
}

}  // namespace vlr::exporting
