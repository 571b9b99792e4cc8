#include "vlr/media/audio_reader.h"

#include "splicora/logging.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace vlr::media {

namespace {

constexpr double PRE_ROLL_SECONDS = 1.0;

splicora::Fraction stream_time_base(const AVStream* stream) {
    return splicora::Fraction(stream->time_base.num, stream->time_base.den);
}

std::int64_t round_half_even(double x) {
    const double r = std::nearbyint(x);
    if (!std::isfinite(r) || r < -9.2e18 || r > 9.2e18) throw std::out_of_range("sample position out of range");
    return static_cast<std::int64_t>(r);
}

}  // namespace

AudioReader::AudioReader(const splicora::AudioTrack& t)
    : track(t),
      stream(t.av_stream),
      rate(t.av_stream->codecpar->sample_rate),
      time_base(stream_time_base(t.av_stream)),
      time_base_seconds_(time_base.to_double()),
      expected_channels_(t.av_stream->codecpar->ch_layout.nb_channels),
      codec_(open_track_decoder(t, SkippedSampleTimestamps::MOVE_PTS)) {
    pts_to_samples_.reserve(t.packets.size());
    // Matroska takes a codec delay (Opus pre-skip) off the time stamps and says so only in the stream
    // parameters, not in skip-samples side data: the first packet starts before zero by the delay and
    // the file's start offset takes it in. The ffmpeg tool starts such audio at time stamp zero, the
    // delay taken off, and joins the frames on by their sample counts (the next time stamps are
    // rounded to the container's milliseconds); so does this reader.
    if (!t.packets.empty() && t.av_stream->codecpar->initial_padding > 0) {
        const splicora::PacketView first_view = t.packets.front();
        const AVPacket* first = first_view.get();
        std::size_t size = 0;
        if (first->pts != AV_NOPTS_VALUE && first->pts < 0 &&
            !av_packet_get_side_data(first, AV_PKT_DATA_SKIP_SAMPLES, &size)) {
            delay_taken_off_pts_ = true;
            delay_offset_seconds_ = -static_cast<double>(first->pts) * time_base_seconds_;
        }
    }
}

bool AudioReader::is_frame_valid(const AVFrame* frame) const {
    return frame_channel_count(frame) == expected_channels_ && frame->sample_rate == rate;
}

SampleMatrix AudioReader::read(double start, double end) {
    SampleMatrix result;
    read_into(result, start, end);
    return result;
}

void AudioReader::read_into(SampleMatrix& result, double start, double end) {
    // Every channel of each placed frame is copied to its row.
    struct {
        SampleMatrix& result;
        void begin(int channels, std::size_t n) {
            result.channels = channels;
            result.samples = n;
            result.data.assign(static_cast<std::size_t>(std::max(channels, 0)) * n, 0.0f);
        }
        void put(std::size_t column, const float* const* planes, std::int64_t skip, std::int64_t count) {
            for (int c = 0; c < result.channels; ++c)
                std::memcpy(result.row(c) + column, planes[c] + skip, sizeof(float) * static_cast<std::size_t>(count));
        }
    } sink{result};
    read_range(start, end, sink);
}

void AudioReader::read_mono_into(std::vector<float>& out, double start, double end) {
    // The channels of each placed frame are folded straight into the one row, so the chunk is
    // never held with all its channels.
    struct {
        std::vector<float>& out;
        int channels = 0;
        void begin(int channel_count, std::size_t n) {
            if (channel_count != 1 && channel_count != STEREO_CHANNELS && channel_count != SURROUND_5_1_CHANNELS)
                throw UnsupportedChannelsError();
            channels = channel_count;
            out.assign(n, 0.0f);
        }
        void put(std::size_t column, const float* const* planes, std::int64_t skip, std::int64_t count) {
            std::array<const float*, SURROUND_5_1_CHANNELS> rows{};
            for (int c = 0; c < channels; ++c) rows[static_cast<std::size_t>(c)] = planes[c] + skip;
            fold_rows_to_mono(rows.data(), channels, static_cast<std::size_t>(count), out.data() + column);
        }
    } sink{out};
    read_range(start, end, sink);
}

template <typename Sink>
void AudioReader::read_range(double start, double end, Sink& sink) {
    const double offset =
        (track.media_container ? track.media_container->start_time.to_double() : 0.0) + delay_offset_seconds_;
    start += offset;
    end += offset;
    const double length = std::nearbyint(static_cast<double>(rate) * (end - start));
    if (std::isnan(length)) throw std::invalid_argument("cannot convert float NaN to integer");
    if (std::isinf(length) || length >= 1.8e19) throw std::out_of_range("cannot convert float infinity to integer");
    if (length < 0.0) throw std::invalid_argument("negative dimensions are not allowed");
    const auto n = static_cast<std::size_t>(length);
    sink.begin(stream->codecpar->ch_layout.nb_channels, n);
    const std::int64_t start_in_samples = round_half_even(start * rate);
    const std::int64_t end_in_samples = start_in_samples + static_cast<std::int64_t>(n);

    // One second of pre-roll: the first packet at or after start - 1.
    const double pre_roll = start - PRE_ROLL_SECONDS;
    const auto& times = track.frame_times();
    std::size_t packet_index =
        static_cast<std::size_t>(std::lower_bound(times.begin(), times.end(), pre_roll,
                                                  [](const splicora::Fraction& t, double v) { return t < v; }) -
                                 times.begin());

    avcodec_flush_buffers(codec_.get());

    bool first = true;
    std::int64_t sample_pos = 0;
    // Where the previous placed frame ended (initially -100 s). Kept as that frame's numbers, with a
    // double for the usual comparison and the exact value built only when the double is too close
    // to the gap threshold to decide.
    struct {
        bool initial = true;
        std::int64_t pts = 0, count = 0;
        int rate = 1;
        double end = -100.0;
    } last;
    auto exact_time_pos = [&] {
        return last.initial ? splicora::Fraction(-100)
                            : splicora::Fraction(last.pts) * time_base + splicora::Fraction(last.count, last.rate);
    };
    bool done = false;

    // A first packet that gives no audio (Vorbis starts with half a block) and marks no skipped
    // samples: the first audio decoded after it starts at that packet's time, as the ffmpeg tool puts
    // it, whatever its own (rounded) time stamp says.
    std::optional<std::int64_t> empty_first_packet_pts;
    auto place = [&](const AVFrame* frame, bool first_of_track) {
        if (!is_frame_valid(frame)) return;
        if (frame->pts == AV_NOPTS_VALUE) throw std::runtime_error("Decoded audio frame has no pts");
        const std::int64_t pts = first && empty_first_packet_pts ? *empty_first_packet_pts : frame->pts;
        empty_first_packet_pts.reset();
        const std::int64_t count = frame->nb_samples;
        const double f_start_approx = static_cast<double>(pts) * time_base_seconds_;
        auto f_start = [&] { return splicora::Fraction(pts) * time_base; };
        auto rebase = [&] {
            auto known = pts_to_samples_.find(pts);
            sample_pos = known != pts_to_samples_.end() ? known->second : (f_start() * frame->sample_rate).round();
        };
        if (first) {
            rebase();
            // Encoder priming: each such frame goes by its own time stamp. A first frame before zero
            // only because the demuxer took the codec delay off is the start of the audio instead:
            // what follows it joins on by the sample count.
            first = pts < 0 && !(first_of_track && delay_taken_off_pts_);
        } else {
            const double jump = std::fabs(last.end - f_start_approx);
            const bool gap = std::fabs(jump - AUDIO_PTS_GAP_THRESHOLD) > 1e-6
                                 ? jump > AUDIO_PTS_GAP_THRESHOLD
                                 : (exact_time_pos() - f_start()).abs() > AUDIO_PTS_GAP_THRESHOLD;
            if (gap) {
                splicora::logging::print_diagnostic(AUDIO_PTS_GAP_TEXT + std::to_string(track.index) +
                                                    ", t:" + one_decimal(exact_time_pos().to_double()) +
                                                    ", t based on pts: " + one_decimal(f_start().to_double()));
                rebase();
            }
        }
        pts_to_samples_[pts] = sample_pos;
        if (sample_pos >= end_in_samples) {
            done = true;
            return;
        }
        if (sample_pos + count > start_in_samples) {
            // Planar float frames are copied straight into the result; others are converted first.
            const float* const* planes = nullptr;
            std::int64_t available = count;
            std::optional<SampleMatrix> block;
            std::vector<const float*> rows;
            if (frame->format == AV_SAMPLE_FMT_FLTP) {
                planes = reinterpret_cast<const float* const*>(frame->extended_data);
            } else {
                try {
                    block = resampler_.convert(frame);
                } catch (const std::exception& e) {
                    splicora::logging::print_diagnostic(SKIPPING_CORRUPTED_FRAME_TEXT + std::to_string(pts) + ": " +
                                                        e.what());
                    sample_pos += count;
                    return;
                }
                if (!block) {
                    sample_pos += count;
                    return;
                }
                for (int c = 0; c < block->channels; ++c) rows.push_back(block->row(c));
                planes = rows.data();
                available = static_cast<std::int64_t>(block->samples);
            }
            std::int64_t skip = 0;
            if (sample_pos < start_in_samples) {
                skip = start_in_samples - sample_pos;
                sample_pos = start_in_samples;
            }
            const std::int64_t block_length = std::max<std::int64_t>(0, available - skip);
            const std::int64_t copy = std::min(end_in_samples - sample_pos, block_length);
            const std::size_t column = static_cast<std::size_t>(sample_pos - start_in_samples);
            if (copy > 0) sink.put(column, planes, skip, copy);
            sample_pos += block_length;
        } else {
            sample_pos += count;
        }
        last = {false, pts, count, frame->sample_rate,
                f_start_approx + static_cast<double>(count) / frame->sample_rate};
    };

    DecodedFrames& frames = frames_;
    const std::size_t packet_count = track.packets.size();
    while (packet_index < packet_count && !done) {
        const splicora::PacketView view = track.packets[packet_index];
        const AVPacket* packet = view.get();
        frames.clear();
        const int err = decode_into(codec_.get(), packet, frames);
        if (err < 0) {
            splicora::logging::print_diagnostic(SKIPPING_CORRUPTED_PACKET_TEXT + std::to_string(packet_index) + ": " +
                                                splicora::av_error_text(err));
        } else {
            std::size_t skip_size = 0;
            if (packet_index == 0 && frames.size() == 0 && packet->pts != AV_NOPTS_VALUE &&
                !av_packet_get_side_data(packet, AV_PKT_DATA_SKIP_SAMPLES, &skip_size))
                empty_first_packet_pts = packet->pts;
            for (std::size_t i = 0; i < frames.size() && !done; ++i) place(frames[i], packet_index == 0 && i == 0);
        }
        ++packet_index;
    }
    if (!done) {
        frames.clear();
        const int err = decode_into(codec_.get(), nullptr, frames);
        if (err < 0) throw splicora::AvError(err, track.path, "Cannot drain the audio decoder");
        for (std::size_t i = 0; i < frames.size() && !done; ++i) place(frames[i], false);
    }
}

}  // namespace vlr::media
