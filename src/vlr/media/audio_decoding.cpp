/*
 * Opens a decoder for an audio track, feeds it one packet at a time and turns the resulting frames
 * into planar float32 blocks. decode_into() receives into a slot of DecodedFrames and commits it
 * only on success, so the list's size counts just the frames that were filled. The codec context
 * carries state between calls, so packets go in decoding order, with the null packet last.
 */
#include "vlr/media/audio_decoding.h"

#include <cstdio>
#include <cstring>
#include <stdexcept>

extern "C" {
#include <libavutil/opt.h>
}

namespace vlr::media {

splicora::CodecContextPtr open_track_decoder(const splicora::AudioTrack& track, SkippedSampleTimestamps skipped) {
    return splicora::open_decoder(track.av_stream->codecpar,
                                  {.not_found = {.file = track.path, .what = "Cannot find an audio decoder"},
                                   .configure = {.file = track.path, .what = "Cannot set up the audio decoder"},
                                   .open = {.file = track.path, .what = "Cannot open the audio decoder"}},
                                  [&](AVCodecContext* ctx, const AVCodec*) {
                                      // Frame threads would hand frames out several packets late,
                                      // while the readers tie frames to the packet just sent. As
                                      // for the time base, 480 skipped samples at 48000 Hz move a
                                      // pts in milliseconds by 10.
                                      ctx->thread_count = 1;
                                      // The decoder moves a frame's pts past skipped samples only when it
                                      // knows the packet time base.
                                      ctx->pkt_timebase = skipped == SkippedSampleTimestamps::MOVE_PTS
                                                              ? track.av_stream->time_base
                                                              : AVRational{0, 1};
                                  });
}

void DecodedFrames::truncate(std::size_t count) {
    // With 5 frames held, truncate(3) releases frames 3 and 4; a count at or above the size
    // changes nothing.
    for (std::size_t i = count; i < count_; ++i) av_frame_unref(frames_[i].get());
    if (count < count_) count_ = count;
}

AVFrame* DecodedFrames::next_slot() {
    if (count_ == frames_.size()) frames_.push_back(splicora::make_frame());
    AVFrame* frame = frames_[count_].get();
    // The slot may still hold data from a receive that was never committed. Until commit(),
    // repeated calls return this same slot.
    av_frame_unref(frame);
    return frame;
}

int decode_into(AVCodecContext* codec, const AVPacket* packet, DecodedFrames& frames) {
    const std::size_t before = frames.size();
    int err = avcodec_send_packet(codec, packet);
    // A decoder that is already draining answers a second null packet with end-of-file, which
    // counts as success with no more frames.
    if (err < 0 && !(packet == nullptr && err == AVERROR_EOF)) return err;
    for (;;) {
        err = avcodec_receive_frame(codec, frames.next_slot());
        // Both codes end the packet normally, possibly with no frame added. Reading up to this
        // point also leaves the decoder ready to accept the next packet.
        if (err == AVERROR(EAGAIN) || err == AVERROR_EOF) return 0;
        if (err < 0) {
            // Only this packet's frames go: with 2 frames in the list beforehand, a failure after
            // a third returns it to 2.
            frames.truncate(before);
            return err;
        }
        frames.commit();
    }
}

int frame_channel_count(const AVFrame* frame) {
    return frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC && frame->ch_layout.nb_channels == 0
               ? 0
               : frame->ch_layout.nb_channels;
}

std::optional<SampleMatrix> FltpConverter::convert(const AVFrame* frame) {
    const int channels = frame_channel_count(frame);
    const int n = frame->nb_samples;
    if (frame->format == AV_SAMPLE_FMT_FLTP) {
        SampleMatrix block(channels, static_cast<std::size_t>(n));
        for (int c = 0; c < channels; ++c)
            std::memcpy(block.row(c), frame->extended_data[c], sizeof(float) * static_cast<std::size_t>(n));
        return block;
    }
    if (!resampler_) {
        SwrContext* raw = nullptr;
        AVChannelLayout layout{};
        av_channel_layout_copy(&layout, &frame->ch_layout);
        int err = swr_alloc_set_opts2(&raw, &layout, AV_SAMPLE_FMT_FLTP, frame->sample_rate, &layout,
                                      static_cast<AVSampleFormat>(frame->format), frame->sample_rate, 0, nullptr);
        // The copy may own memory for a custom layout, so it is released before the error test can
        // throw.
        av_channel_layout_uninit(&layout);
        if (err < 0) throw std::runtime_error(splicora::av_error_text(err));
        splicora::SwrContextPtr swr(raw);
        err = swr_init(swr.get());
        if (err < 0) throw std::runtime_error(splicora::av_error_text(err));
        // Stored only once initialised, so a failed setup leaves the converter empty and the next
        // frame tries again.
        resampler_ = std::move(swr);
        av_channel_layout_uninit(&in_layout_);
        av_channel_layout_copy(&in_layout_, &frame->ch_layout);
        in_rate_ = frame->sample_rate;
        in_format_ = frame->format;
    }
    // The resampler reads samples by the format and layout it was set up with, so a frame that
    // differs is refused rather than misread.
    if (frame->format != in_format_ || frame->sample_rate != in_rate_ ||
        av_channel_layout_compare(&frame->ch_layout, &in_layout_) != 0)
        throw std::runtime_error("Frame does not match AudioResampler setup.");
    // This is an upper bound on the output, so the planes are spaced by room and not by the count
    // finally produced. With 2 channels and room for 1056 samples, the second plane starts at
    // float 1056.
    const int room = swr_get_out_samples(resampler_.get(), n);
    if (room < 0) throw std::runtime_error(splicora::av_error_text(room));
    std::vector<float> planes(static_cast<std::size_t>(channels) * static_cast<std::size_t>(room));
    std::vector<uint8_t*> out(static_cast<std::size_t>(channels));
    for (int c = 0; c < channels; ++c)
        out[static_cast<std::size_t>(c)] =
            reinterpret_cast<uint8_t*>(planes.data() + static_cast<std::size_t>(c) * room);
    const int got =
        swr_convert(resampler_.get(), out.data(), room, const_cast<const uint8_t**>(frame->extended_data), n);
    if (got < 0) throw std::runtime_error(splicora::av_error_text(got));
    if (got == 0) return std::nullopt;
    // Only the samples produced are copied, which closes the unused tail of each plane.
    SampleMatrix block(channels, static_cast<std::size_t>(got));
    for (int c = 0; c < channels; ++c)
        std::memcpy(block.row(c), planes.data() + static_cast<std::size_t>(c) * room,
                    sizeof(float) * static_cast<std::size_t>(got));
    return block;
}

std::string one_decimal(double seconds) {
    char buf[64];
    // 12.34 prints as 12.3; a text longer than 63 characters is cut, not overrun.
    std::snprintf(buf, sizeof buf, "%.1f", seconds);
    return buf;
}

}  // namespace vlr::media
