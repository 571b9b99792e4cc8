/*
 * Decodes a track's in-memory packets with a private decoder and hands the frames out one at a
 * time, timed on the container's clock. A seek flushes the decoder, picks a packet a little before
 * the target and records the target; read_next_frame then pulls frames from decode_next_frame and
 * drops those that start too early. decode_next_frame feeds a packet when the pending frames run
 * out and drains the decoder once after the last one. process_frame checks, converts and times a
 * frame. Packet index, pending frames and seek target carry over between calls.
 */
#include "vlr/media/streaming_audio_reader.h"

#include "splicora/splicora.h"

#include <algorithm>
#include <stdexcept>

namespace vlr::media {

namespace {

// A zero numerator or denominator counts as no time base; process_frame then takes one tick per
// sample instead.
std::optional<splicora::Fraction> stream_time_base(const AVStream* stream) {
    if (stream->time_base.num == 0 || stream->time_base.den == 0) return std::nullopt;
    return splicora::Fraction(stream->time_base.num, stream->time_base.den);
}

// The skip count of a packet's skip-samples side data (its first 4 bytes, little-endian); 0 when
// the packet has none or it is shorter than 4 bytes.
std::uint32_t skip_samples_of(const AVPacket* packet) {
    std::size_t size = 0;
    const uint8_t* data = av_packet_get_side_data(packet, AV_PKT_DATA_SKIP_SAMPLES, &size);
    if (!data || size < 4) return 0;
    // Built byte by byte so the result does not depend on the processor's byte order: 0x40 0x02
    // 0x00 0x00 gives 0x240 = 576.
    return static_cast<std::uint32_t>(data[0]) | (static_cast<std::uint32_t>(data[1]) << 8) |
           (static_cast<std::uint32_t>(data[2]) << 16) | (static_cast<std::uint32_t>(data[3]) << 24);
}

}  // namespace

StreamingAudioReader::StreamingAudioReader(const splicora::AudioTrack& t, WarningCallback on_decode_warning)
    : track(t),
      stream(t.av_stream),
      rate(t.av_stream->codecpar->sample_rate),
      time_base(stream_time_base(t.av_stream)),
      on_decode_warning_(std::move(on_decode_warning)),
      expected_channels_(t.av_stream->codecpar->ch_layout.nb_channels),
      codec_(open_track_decoder(t, SkippedSampleTimestamps::KEEP_PTS)) {}

bool StreamingAudioReader::is_frame_valid(const AVFrame* frame) const {
    return frame_channel_count(frame) == expected_channels_ && frame->sample_rate == rate;
}

void StreamingAudioReader::seek(double time) {
    // Frame and packet times include the container's start offset, so the target must too: time
    // 10.0 with an offset of 1.4 becomes 11.4.
    const double offset = track.media_container ? track.media_container->start_time.to_double() : 0.0;
    const double time_abs = time + offset;
    target_seek_time_ = time_abs;
    flush_and_seek(time_abs);
}

void StreamingAudioReader::flush_and_seek(double time_abs) {
    // Flushing also takes the decoder out of its drained state, so a reader that reached the end
    // can decode again after a seek.
    avcodec_flush_buffers(codec_.get());
    pending_frames_.clear();
    next_pending_ = 0;
    has_pending_ = false;
    const double seek_time = std::max(0.0, time_abs - STREAMING_SEEK_PRE_ROLL);
    const auto& times = track.frame_times();
    // The search needs ascending times, and its index is used directly as a packet index. A target
    // of 11.4 looks for 11.35: with packets at 11.33 and 11.36, decoding starts at 11.36. A target
    // past the last time gives the packet count, which leads straight to the drain.
    current_packet_index_ =
        static_cast<std::size_t>(std::lower_bound(times.begin(), times.end(), seek_time,
                                                  [](const splicora::Fraction& t, double v) { return t < v; }) -
                                 times.begin());
}

std::optional<StreamedFrame> StreamingAudioReader::read_next_frame() {
    for (;;) {
        std::optional<StreamedFrame> r = decode_next_frame();
        if (!r) return std::nullopt;
        if (target_seek_time_) {
            if (r->start_time < *target_seek_time_) continue;  // before the target, straddling ones too
            // The first frame at or after the target ends the filtering; later frames pass
            // whatever their times are.
            target_seek_time_.reset();
        }
        return r;
    }
}

std::optional<StreamedFrame> StreamingAudioReader::decode_next_frame() {
    const std::size_t packet_count = track.packets.size();
    for (;;) {
        if (has_pending_) {
            if (next_pending_ < pending_frames_.size()) {
                const AVFrame* frame = pending_frames_[next_pending_++];
                // The skip count belongs to the packet, so its first frame takes it and the
                // packet's other frames get 0.
                const std::uint32_t skip = pending_skip_samples_;
                pending_skip_samples_ = 0;
                if (auto r = process_frame(frame, skip)) return r;
                continue;
            }
            has_pending_ = false;
            pending_frames_.clear();
            next_pending_ = 0;
            // After the drain the index is already past the packet count and there is nothing left
            // to feed.
            if (current_packet_index_ >= packet_count) return std::nullopt;
            ++current_packet_index_;
        }
        if (current_packet_index_ < packet_count) {
            const splicora::PacketView view = track.packets[current_packet_index_];
            const AVPacket* packet = view.get();
            pending_skip_samples_ = skip_samples_of(packet);
            const int err = decode_into(codec_.get(), packet, pending_frames_);
            if (err < 0) {
                splicora::logging::print_diagnostic(SKIPPING_CORRUPTED_PACKET_TEXT +
                                                    std::to_string(current_packet_index_) + ": " +
                                                    splicora::av_error_text(err));
                // Frames gathered before the error are dropped with the packet, and decoding goes
                // on with the next one.
                pending_frames_.clear();
                ++current_packet_index_;
                continue;
            }
            has_pending_ = true;
            next_pending_ = 0;
        } else if (current_packet_index_ == packet_count) {
            const int err = decode_into(codec_.get(), nullptr, pending_frames_);
            if (err < 0) throw splicora::AvError(err, track.path, "Cannot drain the audio decoder");
            has_pending_ = true;
            next_pending_ = 0;
            // One past the packet count marks the drain as done, so later calls return absent
            // until a seek.
            current_packet_index_ = packet_count + 1;
        } else {
            return std::nullopt;
        }
    }
}

std::optional<StreamedFrame> StreamingAudioReader::process_frame(const AVFrame* frame, std::uint32_t skip_samples) {
    if (!is_frame_valid(frame)) {
        if (on_decode_warning_)
            on_decode_warning_(INVALID_AUDIO_FRAME_TEXT + std::to_string(frame_channel_count(frame)) + "ch (expected " +
                               std::to_string(expected_channels_) + "ch)");
        // Absent here means only that this frame is dropped: decode_next_frame moves on to the
        // next one.
        return std::nullopt;
    }
    std::optional<SampleMatrix> block;
    try {
        block = resampler_.convert(frame);
    } catch (const std::exception& e) {
        if (on_decode_warning_) on_decode_warning_(AUDIO_DECODE_ERROR_TEXT + std::string(e.what()));
        return std::nullopt;
    }
    if (!block) return std::nullopt;
    const std::int64_t pts = frame->pts == AV_NOPTS_VALUE ? 0 : frame->pts;
    const int sample_rate = frame->sample_rate > 0 ? frame->sample_rate : rate;
    const splicora::Fraction base = time_base ? *time_base : splicora::Fraction(1, sample_rate);
    double start_time = (splicora::Fraction(pts) * base).to_double();
    // The samples start after the skipped ones, so the time moves by the same amount: 576 samples
    // at 48000 Hz add 0.012 s.
    if (skip_samples > 0) start_time += static_cast<double>(skip_samples) / sample_rate;
    return StreamedFrame{std::move(*block), start_time};
}

}  // namespace vlr::media
