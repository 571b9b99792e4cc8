#include "splicora/track_cutters.h"

#include "splicora/logging.h"

#include "splicora/checked_math.h"
#include "splicora/cut_ffmpeg.h"
#include "splicora/video_cutter.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace splicora {

namespace {

constexpr const char* AUDIO_PTS_CORRECTION = "Correcting for too low pts in audio passthru";
constexpr const char* SUBTITLE_PTS_CORRECTION =
    "Correcting for too low pts in subtitle passthru. This should not happen.";

void diagnostic(const char* line) { logging::print_diagnostic(line); }

AVStream* copy_stream_with_tags(OutputContainer& output, const AVStream* source) {
    AVStream* st = output.add_template_stream(source);
    av_dict_copy(&st->metadata, source->metadata, 0);
    st->disposition = source->disposition;
    return st;
}

}  // namespace

AVStream* create_audio_output_stream(const MediaContainer& media_container, OutputContainer& output, int track_index) {
    const AudioTrack& track = media_container.audio_tracks.at(static_cast<std::size_t>(track_index));
    return copy_stream_with_tags(output, track.av_stream);
}

const AVStream* source_subtitle_stream(const MediaContainer& media_container, int track_index) {
    const AVFormatContext* ctx = media_container.av_container.get();
    int k = 0;
    for (unsigned i = 0; i < ctx->nb_streams; ++i) {
        if (ctx->streams[i]->codecpar->codec_type != AVMEDIA_TYPE_SUBTITLE) continue;
        if (k == track_index) return ctx->streams[i];
        ++k;
    }
    throw std::out_of_range("subtitle stream index out of range");
}

AVStream* create_subtitle_output_stream(const MediaContainer& media_container, OutputContainer& output,
                                        int track_index) {
    return copy_stream_with_tags(output, source_subtitle_stream(media_container, track_index));
}

PassthruAudioCutter::PassthruAudioCutter(const MediaContainer& media_container, AVStream* out_stream, int track_index,
                                         Fraction initial_position, std::int64_t initial_prev_pts)
    : segment_start_in_output(std::move(initial_position)),
      prev_pts(initial_prev_pts),
      track_(media_container.audio_tracks.at(static_cast<std::size_t>(track_index))),
      out_stream_(out_stream) {}

namespace {

// The samples a packet decodes to, in ticks: its own duration, else the step to the next packet.
std::int64_t packet_ticks(const AudioTrack& track, std::size_t i) {
    const PacketView view = track.packets[i];
    if (view.get()->duration > 0) return view.get()->duration;
    const auto& pts_list = track.frame_times_pts;
    if (i + 1 < pts_list.size() && pts_list[i + 1] > pts_list[i]) return pts_list[i + 1] - pts_list[i];
    if (i > 0 && pts_list[i] > pts_list[i - 1]) return pts_list[i] - pts_list[i - 1];
    return 0;
}

}  // namespace

PacketPtr PassthruAudioCutter::placed_copy(std::size_t index, const Fraction& placed) {
    const PacketView view = track_.packets[index];
    PacketPtr copy = copy_packet(view.get());
    copy->stream_index = out_stream_->index;
    copy->time_base = track_.av_stream->time_base;
    std::int64_t pts = placed.trunc();
    if (pts <= prev_pts) {
        diagnostic(AUDIO_PTS_CORRECTION);
        pts = saturating_add(prev_pts, 1);
    }
    const std::int64_t ticks = packet_ticks(track_, index);
    copy->pts = pts;
    copy->dts = AV_NOPTS_VALUE;
    copy->duration = ticks;
    prev_pts = pts;
    next_pts_ = saturating_add(pts, ticks);
    next_index_ = index + 1;
    return copy;
}

PacketList PassthruAudioCutter::segment(const CutSegment& cut_segment) {
    const Fraction in_tb = cut::to_fraction(track_.av_stream->time_base);
    const auto& pts_list = track_.frame_times_pts;
    const std::size_t count = std::min<std::size_t>(pts_list.size(), track_.packets.size());
    // Where the segment's source times land on the output timeline, in source ticks.
    const Fraction shift = (segment_start_in_output - cut_segment.start_time) / in_tb;
    const Fraction output_end = (segment_start_in_output + cut_segment.end_time - cut_segment.start_time) / in_tb;
    tail_.reset();

    // The first packets: those from the segment's start on, at their own times.
    std::size_t start_index = 0;
    if (cut_segment.start_time > Fraction(0)) {
        const std::int64_t start_pts = (cut_segment.start_time / in_tb).round();
        start_index = static_cast<std::size_t>(std::lower_bound(pts_list.begin(), pts_list.begin() + count, start_pts) -
                                               pts_list.begin());
    }
    // After them the sound goes on where the last packet written ends: a packet decodes to all of
    // its samples, so a packet placed earlier would overlap that one and a later one leave a gap
    // (which MP4 cannot hold: its readers play the packets one after another). The segment starts
    // at the packet whose source time is nearest to the time that lands there; the offset this
    // leaves between sound and picture (at most half a packet) is carried into the next segment,
    // which again starts at the nearest packet, so that offsets never add up. Where the sound
    // written before ended far from the segment's start, or the source's sound has a gap there,
    // the packet after it keeps its own time.
    Fraction lag(0);  // output ticks between where the packets go and where their times put them
    const Fraction segment_start = segment_start_in_output / in_tb;
    if (next_pts_ && (Fraction(*next_pts_) - segment_start).abs() <= Fraction(packet_ticks(track_, *next_index_ - 1))) {
        const Fraction target = Fraction(*next_pts_) - shift;
        std::size_t b = static_cast<std::size_t>(
            std::lower_bound(pts_list.begin(), pts_list.begin() + count, target.floor()) - pts_list.begin());
        if (b < count && Fraction(pts_list[b]) < target) ++b;
        start_index = b;
        if (b > *next_index_ && (target - Fraction(pts_list[b - 1])) * 2 <= Fraction(packet_ticks(track_, b - 1)))
            start_index = b - 1;
        start_index = std::max(start_index, *next_index_);
        if (start_index < count) {
            const Fraction offset = target - Fraction(pts_list[start_index]);
            if (offset * 2 >= -Fraction(packet_ticks(track_, start_index))) lag = offset;
        }
    }

    PacketList result;
    for (std::size_t i = start_index; i < count; ++i) {
        const PacketView view = track_.packets[i];
        const AVPacket* src = view.get();
        if (src->dts == AV_NOPTS_VALUE || src->pts == AV_NOPTS_VALUE) continue;
        const Fraction placed = Fraction(pts_list[i]) + shift + lag;
        // A packet belongs to the segment while the most of it plays before the segment's end: at
        // a seam the sound changes over within half a packet of the picture. The packet that
        // starts before the end and plays the most of it after is the sound's last if no segment
        // follows (see finish).
        if (placed * 2 + Fraction(packet_ticks(track_, i)) > output_end * 2) {
            if (placed < output_end) tail_ = Tail{i, placed, output_end};
            break;
        }
        result.push_back(placed_copy(i, placed));
    }
    segment_start_in_output += cut_segment.end_time - cut_segment.start_time;
    return result;
}

PacketList PassthruAudioCutter::finish() {
    PacketList result;
    if (!tail_) return result;
    const Tail tail = *tail_;
    tail_.reset();
    // The sound ends with the whole packet that holds the picture's end, unless that takes it
    // more than a frame past the picture.
    const Fraction in_tb = cut::to_fraction(track_.av_stream->time_base);
    const Fraction end = tail.placed + Fraction(packet_ticks(track_, tail.index));
    if (frame_duration_ && (end - tail.output_end) * in_tb > *frame_duration_) return result;
    result.push_back(placed_copy(tail.index, tail.placed));
    return result;
}

SubtitleCutter::SubtitleCutter(const MediaContainer& media_container, AVStream* out_stream, int track_index,
                               Fraction initial_position, std::int64_t initial_prev_pts)
    : segment_start_in_output(std::move(initial_position)),
      prev_pts(initial_prev_pts),
      track_i_(track_index),
      packets_(media_container.subtitle_tracks.at(static_cast<std::size_t>(track_index))),
      in_stream_(source_subtitle_stream(media_container, track_index)),
      out_stream_(out_stream) {}

void SubtitleCutter::set_cut_segments(std::vector<CutSegment> cut_segments) {
    plan_ = std::move(cut_segments);
    plan_i_ = 0;
}

Fraction SubtitleCutter::run_end_of(const CutSegment& cut_segment) {
    while (plan_i_ < plan_.size() && plan_[plan_i_].start_time < cut_segment.start_time) ++plan_i_;
    if (plan_i_ >= plan_.size() || plan_[plan_i_].start_time != cut_segment.start_time) return cut_segment.end_time;
    std::size_t j = plan_i_;
    while (j + 1 < plan_.size() && plan_[j + 1].start_time == plan_[j].end_time) ++j;
    return plan_[j].end_time;
}

PacketList SubtitleCutter::segment(const CutSegment& cut_segment) {
    const Fraction in_tb = cut::to_fraction(in_stream_->time_base);
    const std::int64_t segment_start_pts = (cut_segment.start_time / in_tb).trunc();
    const std::int64_t segment_end_pts = (cut_segment.end_time / in_tb).trunc();
    // The stretch of source this segment begins or continues without a gap (the pieces of one kept
    // range): a cue shows once in it, from where it or the stretch begins to where it or the stretch
    // ends. Cues that began before the stretch start with it; parts in a removed range never show.
    const bool continues = run_end_ && cut_segment.start_time == previous_end_ && cut_segment.start_time < *run_end_;
    if (!continues) {
        shown_in_run_.clear();
        run_end_ = run_end_of(cut_segment);
    }
    previous_end_ = cut_segment.end_time;
    const std::int64_t run_end_pts = (*run_end_ / in_tb).trunc();
    struct Selected {
        std::size_t index;
        std::int64_t start;
        std::int64_t duration;
    };
    std::vector<Selected> selected;
    auto cue_end = [](const AVPacket* p) { return p->duration > 0 ? saturating_add(p->pts, p->duration) : p->pts; };
    // Cues over before this segment can show in no later one.
    while (current_packet_i_ < packets_.size()) {
        const PacketView view = packets_[current_packet_i_];
        const AVPacket* p = view.get();
        if (p->duration > 0 ? cue_end(p) > segment_start_pts : p->pts >= segment_start_pts) break;
        ++current_packet_i_;
    }
    for (std::size_t i = current_packet_i_; i < packets_.size(); ++i) {
        const PacketView view = packets_[i];
        const AVPacket* p = view.get();
        if (p->pts >= segment_end_pts) break;
        if (p->duration <= 0) {
            // A cue without a duration belongs to the segment its time lies in.
            if (p->pts >= segment_start_pts) selected.push_back({i, p->pts, p->duration});
            continue;
        }
        if (!shown_in_run_.insert(i).second) continue;
        const std::int64_t start = std::max(p->pts, segment_start_pts);
        const std::int64_t end = std::min(cue_end(p), run_end_pts);
        if (end > start) selected.push_back({i, start, end - start});
    }
    PacketList result;
    const Fraction position = segment_start_in_output / in_tb;
    for (const Selected& cue : selected) {
        const PacketView view = packets_[cue.index];
        PacketPtr copy = copy_packet(view.get());
        copy->stream_index = out_stream_->index;
        copy->time_base = in_stream_->time_base;
        std::int64_t pts = (Fraction(saturating_sub(cue.start, segment_start_pts)) + position).trunc();
        if (pts < prev_pts) {
            diagnostic(SUBTITLE_PTS_CORRECTION);
            pts = saturating_add(prev_pts, 1);
        }
        copy->pts = pts;
        copy->dts = AV_NOPTS_VALUE;
        copy->duration = cue.duration;
        prev_pts = pts;
        result.push_back(std::move(copy));
    }
    segment_start_in_output += cut_segment.end_time - cut_segment.start_time;
    return result;
}

namespace {

CodecContextPtr open_subtitle_decoder(const AVStream* in) {
    return open_decoder(in->codecpar,
                        {.not_found = {.message = std::string("No decoder for the subtitle codec ") +
                                                  avcodec_get_name(in->codecpar->codec_id)},
                         .configure = {.what = "Cannot read the subtitle parameters"},
                         .open = {.what = "Cannot open the subtitle decoder"}},
                        [in](AVCodecContext* ctx, const AVCodec*) { ctx->pkt_timebase = in->time_base; });
}

}  // namespace

AVStream* SubtitleConverter::create_stream(const MediaContainer& media_container, OutputContainer& output,
                                           int track_index, const std::string& encoder_name) {
    const AVStream* in = source_subtitle_stream(media_container, track_index);
    const CodecContextPtr decoder = open_subtitle_decoder(in);
    AVStream* out_stream = output.add_encoder_stream(encoder_name);
    av_dict_copy(&out_stream->metadata, in->metadata, 0);
    out_stream->disposition = in->disposition;
    AVCodecContext* encoder = output.encoder_of(out_stream);
    encoder->time_base = AVRational{1, 1000};
    out_stream->time_base = encoder->time_base;
    // The text encoders take their styles from the decoder's ASS header.
    if (decoder->subtitle_header && decoder->subtitle_header_size > 0) {
        const auto size = static_cast<std::size_t>(decoder->subtitle_header_size);
        encoder->subtitle_header = static_cast<std::uint8_t*>(av_mallocz(size + 1));
        if (!encoder->subtitle_header) throw std::bad_alloc();
        std::copy_n(decoder->subtitle_header, size, encoder->subtitle_header);
        encoder->subtitle_header_size = static_cast<int>(size);
    }
    return out_stream;
}

SubtitleConverter::SubtitleConverter(const MediaContainer& media_container, OutputContainer& output, int track_index,
                                     const std::string& encoder_name)
    : SubtitleConverter(media_container, output, create_stream(media_container, output, track_index, encoder_name),
                        track_index, Fraction(0), -100000) {}

SubtitleConverter::SubtitleConverter(const MediaContainer& media_container, OutputContainer& output,
                                     AVStream* out_stream, int track_index, Fraction initial_position,
                                     std::int64_t initial_prev_pts)
    : output_(output),
      out_stream_(out_stream),
      decoder_(open_subtitle_decoder(source_subtitle_stream(media_container, track_index))),
      cutter_(std::make_unique<SubtitleCutter>(media_container, out_stream, track_index, std::move(initial_position),
                                               initial_prev_pts)) {}

SubtitleConverter::~SubtitleConverter() = default;

const Fraction& SubtitleConverter::segment_start_in_output() const { return cutter_->segment_start_in_output; }

std::int64_t SubtitleConverter::prev_pts() const { return cutter_->prev_pts; }

void SubtitleConverter::set_cut_segments(std::vector<CutSegment> cut_segments) {
    cutter_->set_cut_segments(std::move(cut_segments));
}

PacketList SubtitleConverter::segment(const CutSegment& cut_segment) {
    PacketList out;
    AVCodecContext* encoder = output_.encoder_of(out_stream_);
    const AVRational ms{1, 1000};
    for (auto& cue : cutter_->segment(cut_segment)) {
        AVSubtitle subtitle{};
        int got = 0;
        // A cue the decoder cannot read is skipped, like any damaged packet.
        if (avcodec_decode_subtitle2(decoder_.get(), &subtitle, &got, cue.get()) < 0 || !got) continue;
        const std::int64_t pts = av_rescale_q(cue->pts, cue->time_base, ms);
        const std::int64_t duration = std::max<std::int64_t>(0, av_rescale_q(cue->duration, cue->time_base, ms));
        subtitle.pts = av_rescale_q(cue->pts, cue->time_base, AV_TIME_BASE_Q);
        subtitle.start_display_time = 0;
        subtitle.end_display_time = static_cast<std::uint32_t>(std::min<std::int64_t>(duration, UINT32_MAX));
        std::size_t text_size = 0;
        for (unsigned r = 0; r < subtitle.num_rects; ++r) {
            const AVSubtitleRect* rect = subtitle.rects[r];
            if (rect->ass) text_size += std::strlen(rect->ass);
            if (rect->text) text_size += std::strlen(rect->text);
        }
        PacketPtr packet = make_packet();
        const std::size_t capacity = text_size * 2 + 1024;
        int size = av_new_packet(packet.get(), static_cast<int>(capacity));
        if (size >= 0 && subtitle.num_rects > 0)
            size = avcodec_encode_subtitle(encoder, packet->data, static_cast<int>(capacity), &subtitle);
        avsubtitle_free(&subtitle);
        if (size <= 0) continue;
        av_shrink_packet(packet.get(), size);
        packet->pts = pts;
        packet->dts = pts;
        packet->duration = duration;
        packet->time_base = ms;
        packet->stream_index = out_stream_->index;
        out.push_back(std::move(packet));
    }
    return out;
}

}  // namespace splicora
