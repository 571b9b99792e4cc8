#include "vlr/media/audio_reader.h"

#include "splicora/splicora.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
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
      stamp_tolerance_samples_(static_cast<double>(rate) * time_base_seconds_ + 1.0),
      stamps_place_frames_(t.av_stream->codecpar->codec_id != AV_CODEC_ID_VORBIS),
      expected_channels_(t.av_stream->codecpar->ch_layout.nb_channels),
      codec_(open_track_decoder(t, SkippedSampleTimestamps::MOVE_PTS)) {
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

AudioReader::RangeSetup AudioReader::setup_range(double start, double end) const {
    const double offset =
        (track.media_container ? track.media_container->start_time.to_double() : 0.0) + delay_offset_seconds_;
    start += offset;
    end += offset;
    const double length = std::nearbyint(static_cast<double>(rate) * (end - start));
    if (std::isnan(length)) throw std::invalid_argument("cannot convert float NaN to integer");
    if (std::isinf(length) || length >= 1.8e19) throw std::out_of_range("cannot convert float infinity to integer");
    if (length < 0.0) throw std::invalid_argument("negative dimensions are not allowed");
    RangeSetup r;
    r.end = end;
    r.n = static_cast<std::size_t>(length);
    r.start_in_samples = round_half_even(start * rate);
    r.end_in_samples = r.start_in_samples + static_cast<std::int64_t>(r.n);
    // One second of pre-roll: the first packet at or after start - 1.
    const double pre_roll = start - PRE_ROLL_SECONDS;
    const auto times = track.frame_times();
    r.first_packet =
        static_cast<std::size_t>(std::lower_bound(times.begin(), times.end(), pre_roll,
                                                  [](const splicora::Fraction& t, double v) { return t < v; }) -
                                 times.begin());
    return r;
}

AudioReader::FrameIn AudioReader::frame_in(const AVFrame* frame) {
    FrameIn in;
    in.valid = is_frame_valid(frame);
    if (!in.valid) return in;
    in.pts = frame->pts;
    in.count = frame->nb_samples;
    in.rate = frame->sample_rate;
    in.available = in.count;
    if (frame->format == AV_SAMPLE_FMT_FLTP) {
        in.planes = reinterpret_cast<const float* const*>(frame->extended_data);
        return in;
    }
    try {
        converted_ = resampler_.convert(frame);
    } catch (const std::exception& e) {
        in.failure = e.what();
        in.failed = true;
        return in;
    }
    if (!converted_) return in;  // nothing came out
    rows_.clear();
    for (int c = 0; c < converted_->channels; ++c) rows_.push_back(converted_->row(c));
    in.planes = rows_.data();
    in.available = static_cast<std::int64_t>(converted_->samples);
    return in;
}

// Where a read stands while it places the frames it is given, in decoding order.
template <typename Sink>
struct AudioReader::Placement {
    Placement(AudioReader& r, const RangeSetup& g, Sink& s) : reader(r), range(g), sink(s) {
        // Room for every packet's time stamp, made by the first read that places frames (a reader
        // that only decodes ranges ahead for another never needs it).
        if (reader.pts_to_samples_.empty()) reader.pts_to_samples_.reserve(reader.track.packets.size());
    }
    AudioReader& reader;
    const RangeSetup& range;
    Sink& sink;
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
    bool done = false;
    // How far (samples) the stamps lie after the samples' places, as the read's first frame set it.
    double stamp_offset = 0.0;
    // A first packet that gives no audio (Vorbis starts with half a block) and marks no skipped
    // samples: the first audio decoded after it starts at that packet's time, as the ffmpeg tool puts
    // it, whatever its own (rounded) time stamp says.
    std::optional<std::int64_t> empty_first_packet_pts;

    splicora::Fraction exact_time_pos() const {
        return last.initial
                   ? splicora::Fraction(-100)
                   : splicora::Fraction(last.pts) * reader.time_base + splicora::Fraction(last.count, last.rate);
    }

    // What follows one decoded packet (its frames placed with place()).
    void packet_decoded(std::size_t packet_index, std::size_t frame_count) {
        // A first packet that a declared codec delay drops whole (an Opus pre-roll) is no half block:
        // the frames after it keep their own times.
        if (packet_index != 0 || frame_count != 0 || reader.stream->codecpar->initial_padding > 0) return;
        const splicora::PacketView view = reader.track.packets[packet_index];
        const AVPacket* packet = view.get();
        std::size_t skip_size = 0;
        if (packet->pts != AV_NOPTS_VALUE && !av_packet_get_side_data(packet, AV_PKT_DATA_SKIP_SAMPLES, &skip_size))
            empty_first_packet_pts = packet->pts;
    }

    // `packet_index`: the packet whose first frame this is, else none.
    void place(const FrameIn& frame, bool first_of_track, std::optional<std::size_t> packet_index) {
        if (!frame.valid) return;
        if (frame.pts == AV_NOPTS_VALUE) throw std::runtime_error("Decoded audio frame has no pts");
        const std::int64_t pts = first && empty_first_packet_pts ? *empty_first_packet_pts : frame.pts;
        empty_first_packet_pts.reset();
        const std::int64_t count = frame.count;
        const double f_start_approx = static_cast<double>(pts) * reader.time_base_seconds_;
        auto f_start = [&] { return splicora::Fraction(pts) * reader.time_base; };
        // Where the frame's own stamp says it starts, in samples.
        const double stamp = static_cast<double>(frame.pts) * reader.time_base_seconds_ * frame.rate;
        const auto known = reader.pts_to_samples_.find(pts);
        const bool follows = !last.initial;  // a frame of this read was placed before
        std::int64_t at = sample_pos;        // where the frame's first sample goes
        if (first) {
            const std::optional<std::int64_t> on_grid =
                known == reader.pts_to_samples_.end() && packet_index && *packet_index > 0 && frame.pts == pts
                    ? reader.grid_place(*packet_index)
                    : std::nullopt;
            if (known != reader.pts_to_samples_.end()) {
                at = known->second.at;
                stamp_offset = known->second.stamp_offset;
            } else if (on_grid) {
                at = *on_grid;
                stamp_offset = reader.grid_stamp_offset_;
            } else {
                at = (f_start() * frame.rate).round();
                stamp_offset = stamp - static_cast<double>(at);
            }
            // Encoder priming: each such frame goes by its own time stamp. A first frame before zero
            // only because the demuxer took the codec delay off is the start of the audio instead:
            // what follows it joins on by the sample count.
            first = pts < 0 && !(first_of_track && reader.delay_taken_off_pts_);
        } else {
            const double jump = std::fabs(last.end - f_start_approx);
            const bool gap = std::fabs(jump - AUDIO_PTS_GAP_THRESHOLD) > 1e-6
                                 ? jump > AUDIO_PTS_GAP_THRESHOLD
                                 : (exact_time_pos() - f_start()).abs() > AUDIO_PTS_GAP_THRESHOLD;
            if (gap)
                splicora::logging::print_diagnostic(AUDIO_PTS_GAP_TEXT + std::to_string(reader.track.index) +
                                                    ", t:" + one_decimal(exact_time_pos().to_double()) +
                                                    ", t based on pts: " + one_decimal(f_start().to_double()));
            // The samples follow on from the previous frame while the frame's stamp agrees with
            // that within what the stamps' rounding to their time base explains (measured from
            // where the first frame's stamp put it: some codecs' stamps lie a constant distance
            // from their samples); otherwise the frame goes where its stamp says (a gap stays
            // silent, an overlap is dropped below), so the samples stay on the file's clock across
            // joins, lost packets and repeated priming. Vorbis stamps stray from the frames
            // wherever the block size changes, and come back: its frames follow on unless the
            // stamps jump.
            const bool moved = reader.stamps_place_frames_
                                   ? std::fabs(stamp - stamp_offset - static_cast<double>(sample_pos)) >
                                         reader.stamp_tolerance_samples_
                                   : gap;
            if (moved)
                at = known != reader.pts_to_samples_.end() ? known->second.at : round_half_even(stamp - stamp_offset);
        }
        reader.pts_to_samples_.try_emplace(pts, PlacedFrame{at, stamp_offset});
        // What lies before the running position was placed already (a frame that overlaps the one
        // before it, such as the priming frame at the start of each file of a join).
        const std::int64_t begin = follows ? std::max(at, sample_pos) : at;
        const std::int64_t frame_end = at + count;
        sample_pos = follows ? std::max(sample_pos, frame_end) : frame_end;
        last = {false, pts, count, frame.rate, f_start_approx + static_cast<double>(count) / frame.rate};
        if (begin >= range.end_in_samples) {
            done = true;
            return;
        }
        if (frame_end <= range.start_in_samples || begin >= frame_end) return;
        // Planar float frames are copied straight into the result; others were converted first.
        if (frame.failed) {
            splicora::logging::print_diagnostic(SKIPPING_CORRUPTED_FRAME_TEXT + std::to_string(pts) + ": " +
                                                frame.failure);
            return;
        }
        if (!frame.planes) return;
        const std::int64_t from = std::max(begin, range.start_in_samples);
        const std::int64_t to = std::min(at + frame.available, range.end_in_samples);
        if (to > from)
            sink.put(static_cast<std::size_t>(from - range.start_in_samples), frame.planes, from - at, to - from);
    }
};

std::optional<std::int64_t> AudioReader::grid_place(std::size_t index) {
    if (grid_state_ == GridState::UNUSABLE || index >= track.packets.size()) return std::nullopt;
    const AVCodecParameters* par = stream->codecpar;
    const bool opus = par->codec_id == AV_CODEC_ID_OPUS;
    if (grid_state_ == GridState::UNTRIED) {
        grid_state_ = GridState::UNUSABLE;
        // Stamps of a tick no longer than a sample say where the samples go well enough.
        if (!stamps_place_frames_ || static_cast<double>(rate) * time_base_seconds_ <= 1.0 || (opus && rate != 48000) ||
            track.packets.empty())
            return std::nullopt;
        // The first packet decoded as a read from the start decodes it (what the decoder drops at
        // the start of the track already dropped), and placed as that read places it.
        const splicora::CodecContextPtr decoder = open_track_decoder(track, SkippedSampleTimestamps::MOVE_PTS);
        DecodedFrames frames;
        const splicora::PacketView first = track.packets[0];
        if (decode_into(decoder.get(), first.get(), frames) < 0 || frames.size() != 1 || !is_frame_valid(frames[0]))
            return std::nullopt;
        const AVFrame* frame = frames[0];
        if (frame->pts == AV_NOPTS_VALUE || first->pts == AV_NOPTS_VALUE || frame->nb_samples <= 0) return std::nullopt;
        // Frames before zero that go by their own stamps (encoder priming) have no grid to keep.
        if (frame->pts < 0 && !delay_taken_off_pts_) return std::nullopt;
        const std::int64_t at = (splicora::Fraction(frame->pts) * time_base * splicora::Fraction(rate)).round();
        grid_stamp_offset_ = static_cast<double>(frame->pts) * time_base_seconds_ * rate - static_cast<double>(at);
        grid_.push_back(at);
        grid_running_ = at + frame->nb_samples;
        grid_state_ = GridState::USABLE;
    }
    // Each packet follows on from the one before while its stamp agrees within the stamps'
    // rounding, else goes where its stamp says, as a read places its frames.
    // Only Opus packets are looked into (their header gives their length): a long file's payloads
    // may lie in a scratch file (see splicora::PayloadSpill).
    while (grid_.size() <= index) {
        const splicora::PacketProperties packet = track.packets.properties(grid_.size());
        std::int64_t samples = 0;
        if (opus) {
            const splicora::PacketView view = track.packets[grid_.size()];
            samples = splicora::opus_packet_samples(view.get());
        } else {
            samples = av_get_audio_frame_duration2(stream->codecpar, packet.size);
        }
        if (samples <= 0 || packet.pts == AV_NOPTS_VALUE) {
            grid_state_ = GridState::UNUSABLE;
            grid_.clear();
            return std::nullopt;
        }
        const double stamp = static_cast<double>(packet.pts) * time_base_seconds_ * rate - grid_stamp_offset_;
        std::int64_t at = grid_running_;
        if (std::fabs(stamp - static_cast<double>(grid_running_)) > stamp_tolerance_samples_)
            at = round_half_even(stamp);
        grid_.push_back(at);
        grid_running_ = std::max(grid_running_, at + samples);
    }
    return grid_[index];
}

void AudioReader::start_decoder(std::size_t first_packet) {
    // A flush leaves some state in place that the pre-roll does not wash out: AAC fills its noise
    // bands from a pseudo-random generator that runs on across flushes, so those samples would
    // follow every packet the decoder had decoded before. A decoder that has decoded anything is
    // made again instead.
    if (decoder_used_) codec_ = open_track_decoder(track, SkippedSampleTimestamps::MOVE_PTS);
    decoder_used_ = true;
    // A decoder fresh from opening still holds what it is told to do once (an Opus pre-skip from
    // the stream's header, for one), which belongs to the start of the track: a read from later on
    // puts the first packet once through, then flushes.
    if (first_packet > 0 && !track.packets.empty()) {
        const splicora::PacketView first = track.packets[0];
        frames_.clear();
        (void)decode_into(codec_.get(), first.get(), frames_);
        frames_.clear();
    }
    avcodec_flush_buffers(codec_.get());
}

template <typename Sink>
void AudioReader::read_range(double start, double end, Sink& sink) {
    const RangeSetup range = setup_range(start, end);
    sink.begin(stream->codecpar->ch_layout.nb_channels, range.n);
    start_decoder(range.first_packet);
    Placement<Sink> placement(*this, range, sink);

    DecodedFrames& frames = frames_;
    const std::size_t packet_count = track.packets.size();
    std::size_t packet_index = range.first_packet;
    while (packet_index < packet_count && !placement.done) {
        const splicora::PacketView view = track.packets[packet_index];
        frames.clear();
        const int err = decode_into(codec_.get(), view.get(), frames);
        if (err < 0) {
            splicora::logging::print_diagnostic(SKIPPING_CORRUPTED_PACKET_TEXT + std::to_string(packet_index) + ": " +
                                                splicora::av_error_text(err));
        } else {
            placement.packet_decoded(packet_index, frames.size());
            for (std::size_t i = 0; i < frames.size() && !placement.done; ++i)
                placement.place(frame_in(frames[i]), packet_index == 0 && i == 0,
                                i == 0 ? std::optional<std::size_t>(packet_index) : std::nullopt);
        }
        ++packet_index;
    }
    if (!placement.done) {
        frames.clear();
        const int err = decode_into(codec_.get(), nullptr, frames);
        if (err < 0) throw splicora::AvError(err, track.path, "Cannot drain the audio decoder");
        for (std::size_t i = 0; i < frames.size() && !placement.done; ++i)
            placement.place(frame_in(frames[i]), false, std::nullopt);
    }
}

// ---- ranges decoded ahead ----------------------------------------------------------------------

namespace {

// How far past its end a range is decoded ahead: the frames its placement may still reach (the
// first frame that starts past the end ends it). Should the placement need more, it decodes on
// with the range's own decoder, with the same samples: this only spares decoding audio no chunk
// keeps.
constexpr double DECODE_AHEAD_SECONDS = 0.1;

}  // namespace

bool DecodedMonoRange::decode_next() {
    if (drained_) return false;
    AudioReader& r = *reader_;
    DecodedFrames& frames = r.frames_;
    frames.clear();
    Packet p;
    if (next_packet_ < r.track.packets.size()) {
        p.index = next_packet_++;
        const splicora::PacketView view = r.track.packets[p.index];
        p.error = decode_into(r.codec_.get(), view.get(), frames);
    } else {
        drained_ = true;
        p.drain = true;
        p.error = decode_into(r.codec_.get(), nullptr, frames);
    }
    p.first_frame = frames_.size();
    if (p.error >= 0) {
        for (std::size_t i = 0; i < frames.size(); ++i) {
            const AudioReader::FrameIn in = r.frame_in(frames[i]);
            Frame f;
            f.valid = in.valid;
            f.pts = in.pts;
            f.count = in.count;
            f.rate = in.rate;
            f.available = in.available;
            f.failed = in.failed;
            f.failure = in.failure;
            f.has_samples = in.planes != nullptr;
            f.offset = mono_.size();
            if (in.valid && in.planes && in.available > 0) {
                // Folded as a whole: the placement copies the part it keeps (the fold is per sample).
                std::array<const float*, SURROUND_5_1_CHANNELS> rows{};
                const int channels = r.expected_channels_;
                if (channels != 1 && channels != STEREO_CHANNELS && channels != SURROUND_5_1_CHANNELS) {
                    f.has_samples = false;  // the placement refuses the track before it gets here
                } else {
                    // Folded a slice at a time into a small buffer that stays in the cache and
                    // appended from there: the samples are written once, not cleared first.
                    std::array<float, 1024> slice;
                    const auto total = static_cast<std::size_t>(in.available);
                    for (std::size_t done = 0; done < total;) {
                        const std::size_t n = std::min(slice.size(), total - done);
                        for (int c = 0; c < channels; ++c) rows[static_cast<std::size_t>(c)] = in.planes[c] + done;
                        fold_rows_to_mono(rows.data(), channels, n, slice.data());
                        mono_.insert(mono_.end(), slice.data(), slice.data() + n);
                        done += n;
                    }
                }
            }
            frames_.push_back(std::move(f));
        }
    }
    p.frame_count = frames_.size() - p.first_frame;
    packets_.push_back(p);
    return true;
}

DecodedMonoRange AudioReader::decode_mono_range(std::unique_ptr<AudioReader> reader, double start, double end,
                                                std::vector<float> storage) {
    DecodedMonoRange d;
    d.mono_ = std::move(storage);
    d.mono_.clear();
    d.start_ = start;
    d.end_ = end;
    const RangeSetup range = reader->setup_range(start, end);
    reader->start_decoder(range.first_packet);  // as a read of the range starts it
    d.next_packet_ = range.first_packet;
    // Room for what the range, its pre-roll and the decoding ahead give (and a frame more), so the
    // samples are not moved and twice the room held while they grow.
    const double rate = static_cast<double>(reader->rate);
    d.mono_.reserve(range.n + static_cast<std::size_t>(rate * (PRE_ROLL_SECONDS + DECODE_AHEAD_SECONDS + 0.25)));
    d.reader_ = std::move(reader);
    const auto& pts = d.reader_->track.frame_times_pts;
    const double limit = range.end + DECODE_AHEAD_SECONDS;
    while (d.next_packet_ < pts.size() &&
           static_cast<double>(pts[d.next_packet_]) * d.reader_->time_base_seconds_ <= limit)
        d.decode_next();
    if (d.next_packet_ == pts.size()) d.decode_next();  // the decoder's last frames
    return d;
}

void AudioReader::place_mono_into(std::vector<float>& out, DecodedMonoRange& decoded) {
    plan_mono(decoded);
    decoded.write_placed(out);
}

void DecodedMonoRange::write_placed(std::vector<float>& out) const {
    out.assign(placed_length_, 0.0f);
    for (const Piece& piece : pieces_)
        std::memcpy(out.data() + piece.column, mono_.data() + piece.from, sizeof(float) * piece.count);
}

std::optional<std::vector<SamplePart>> DecodedMonoRange::placed_parts() const {
    std::vector<SamplePart> parts;
    std::size_t end = 0;
    for (const Piece& piece : pieces_) {
        if (piece.column < end || piece.from > mono_.size() || piece.count > mono_.size() - piece.from)
            return std::nullopt;
        if (piece.column > end) parts.push_back({nullptr, piece.column - end});
        if (!parts.empty() && parts.back().samples &&
            parts.back().samples + parts.back().count == mono_.data() + piece.from)
            parts.back().count += piece.count;
        else if (piece.count > 0)
            parts.push_back({mono_.data() + piece.from, piece.count});
        end = piece.column + piece.count;
    }
    if (end > placed_length_) return std::nullopt;
    if (end < placed_length_) parts.push_back({nullptr, placed_length_ - end});
    return parts;
}

bool DecodedMonoRange::place_in_storage() {
    std::size_t end = 0;
    for (const Piece& piece : pieces_)
        if (piece.from < piece.column || piece.column < end)
            return false;
        else
            end = piece.column + piece.count;
    if (mono_.capacity() < placed_length_) return false;
    // Every place then lies inside the vector's elements; within its room, so no sample moves.
    if (mono_.size() < placed_length_) mono_.resize(placed_length_, 0.0f);
    end = 0;
    for (const Piece& piece : pieces_) {
        std::fill(mono_.begin() + static_cast<std::ptrdiff_t>(end),
                  mono_.begin() + static_cast<std::ptrdiff_t>(piece.column), 0.0f);
        std::memmove(mono_.data() + piece.column, mono_.data() + piece.from, sizeof(float) * piece.count);
        end = piece.column + piece.count;
    }
    std::fill(mono_.begin() + static_cast<std::ptrdiff_t>(end),
              mono_.begin() + static_cast<std::ptrdiff_t>(placed_length_), 0.0f);
    mono_.resize(placed_length_);
    pieces_.clear();
    pieces_.push_back({0, 0, placed_length_});
    return true;
}

void AudioReader::plan_mono(DecodedMonoRange& decoded) {
    // The pieces are kept as places in the decoded samples, which may still grow (and move) while
    // the placement decodes on.
    struct {
        DecodedMonoRange& decoded;
        void begin(int channel_count, std::size_t n) {
            if (channel_count != 1 && channel_count != STEREO_CHANNELS && channel_count != SURROUND_5_1_CHANNELS)
                throw UnsupportedChannelsError();
            decoded.placed_length_ = n;
            decoded.pieces_.clear();
        }
        void put(std::size_t column, const float* const* planes, std::int64_t skip, std::int64_t count) {
            if (count <= 0) return;
            const auto from = static_cast<std::size_t>(planes[0] + skip - decoded.mono_.data());
            decoded.pieces_.push_back({column, from, static_cast<std::size_t>(count)});
        }
    } sink{decoded};
    const RangeSetup range = setup_range(decoded.start_, decoded.end_);
    sink.begin(stream->codecpar->ch_layout.nb_channels, range.n);
    Placement<decltype(sink)> placement(*this, range, sink);
    std::size_t next = 0;
    while (!placement.done) {
        if (next == decoded.packets_.size() && !decoded.decode_next()) break;
        const DecodedMonoRange::Packet& p = decoded.packets_[next++];
        if (p.drain) {
            if (p.error < 0) throw splicora::AvError(p.error, track.path, "Cannot drain the audio decoder");
        } else if (p.error < 0) {
            splicora::logging::print_diagnostic(SKIPPING_CORRUPTED_PACKET_TEXT + std::to_string(p.index) + ": " +
                                                splicora::av_error_text(p.error));
            continue;
        } else {
            placement.packet_decoded(p.index, p.frame_count);
        }
        for (std::size_t i = 0; i < p.frame_count && !placement.done; ++i) {
            const DecodedMonoRange::Frame& f = decoded.frames_[p.first_frame + i];
            const float* plane = decoded.mono_.data() + f.offset;
            FrameIn in;
            in.valid = f.valid;
            in.pts = f.pts;
            in.count = f.count;
            in.rate = f.rate;
            in.available = f.available;
            in.failed = f.failed;
            in.failure = f.failure;
            in.planes = f.has_samples ? &plane : nullptr;
            placement.place(in, !p.drain && p.index == 0 && i == 0,
                            !p.drain && i == 0 ? std::optional<std::size_t>(p.index) : std::nullopt);
        }
        if (p.drain) break;
    }
    // Only the samples and their places are needed from here on: the decoder and the frames go.
    decoded.reader_.reset();
    decoded.frames_ = {};
    decoded.packets_ = {};
}

}  // namespace vlr::media
