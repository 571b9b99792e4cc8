#include "splicora/joined_streams.h"

#include "splicora/cut_ffmpeg.h"
#include "splicora/logging.h"
#include "splicora/media_container.h"
#include "splicora/track_cutters.h"
#include "splicora/video_cutter.h"

#include <cstring>
#include <stdexcept>

namespace splicora {

namespace {

constexpr std::int64_t NO_VIDEO_DTS = -100000000;
constexpr std::int64_t NO_TRACK_PTS = -100000;

void diagnostic(const std::string& line) { logging::print_diagnostic(line); }

// A stamp carried from one file's stream to the next file's, counted again in the next file's ticks
// (the files of a join count in other ones: MPEG-TS in 1/90000 s, MP4 in samples or in its track's
// own timescale, Matroska in milliseconds): the last tick of `to` not after it. A stamp whose ticks
// are unknown, or `unset` (nothing written yet), stays as it is.
std::int64_t counted_again(std::int64_t stamp, const std::optional<Fraction>& from, const Fraction& to,
                           std::int64_t unset) {
    if (stamp == unset || !from || *from == to) return stamp;
    return (Fraction(stamp) * *from / to).floor();
}

// The ticks of `tb`, or of `fallback` where the stream names none.
Fraction ticks_of(AVRational tb, const std::optional<Fraction>& fallback) {
    if (cut::has_time_base(tb)) return cut::to_fraction(tb);
    return fallback ? *fallback : Fraction(1, 1000);
}

// The filter that takes the ADTS header off the AAC packets of `source`.
BsfContextPtr open_adts_to_raw(const AVStream* source) {
    const AVBitStreamFilter* bsf = av_bsf_get_by_name("aac_adtstoasc");
    if (!bsf) throw std::runtime_error("Bitstream filter 'aac_adtstoasc' not found");
    AVBSFContext* raw_bsf = nullptr;
    cut::check_av(av_bsf_alloc(bsf, &raw_bsf), "Cannot allocate bitstream filter");
    BsfContextPtr filter(raw_bsf);
    cut::check_av(avcodec_parameters_copy(filter->par_in, source->codecpar), "Cannot configure filter");
    filter->time_base_in = source->time_base;
    cut::check_av(av_bsf_init(filter.get()), "Cannot initialise bitstream filter");
    return filter;
}

// The raw AAC frame of an ADTS packet (the filter's first one gives the stream configuration the
// header holds as its side data); none when the header is damaged.
PacketPtr adts_to_raw(AVBSFContext* filter, PacketPtr packet) {
    const int sent = av_bsf_send_packet(filter, packet.get());
    if (sent < 0) {
        diagnostic("Skipping corrupt audio packet: " + cut::av_error_text(sent));
        return nullptr;
    }
    PacketPtr out = make_packet();
    const int received = av_bsf_receive_packet(filter, out.get());
    if (received < 0) {
        if (received != AVERROR(EAGAIN)) diagnostic("Skipping corrupt audio packet: " + cut::av_error_text(received));
        return nullptr;
    }
    return out;
}

// The AVCodecParameters extradata made from the ADTS header of `packet`: the AudioSpecificConfig
// that MP4 and Matroska store once per stream. False when the header holds none.
bool set_config_from_adts(AVCodecParameters* par, const AVStream* source, const AVPacket* packet) {
    PacketPtr copy = copy_packet(packet);
    const BsfContextPtr filter = open_adts_to_raw(source);
    const PacketPtr raw = adts_to_raw(filter.get(), std::move(copy));
    if (!raw) return false;
    std::size_t size = 0;
    const std::uint8_t* config = av_packet_get_side_data(raw.get(), AV_PKT_DATA_NEW_EXTRADATA, &size);
    if (!config || size == 0 || size > 1024) return false;
    auto* data = static_cast<std::uint8_t*>(av_mallocz(size + AV_INPUT_BUFFER_PADDING_SIZE));
    if (!data) throw std::bad_alloc();
    std::memcpy(data, config, size);
    av_freep(&par->extradata);
    par->extradata = data;
    par->extradata_size = static_cast<int>(size);
    return true;
}

// Whether a track's packets carry ADTS headers (judged by its first).
bool framed_as_adts(const AudioTrack& track) {
    if (track.packets.size() == 0) return false;
    const PacketView first = track.packets[0];
    return has_adts_header(first.get());
}

// One file's copied AAC with its ADTS headers taken off, for an output that stores AAC raw: the
// output stream holds the configuration already, so the packets carry no copy of it.
class RawAacPackets : public StreamGenerator {
public:
    RawAacPackets(std::unique_ptr<StreamGenerator> cutter, const AVStream* source)
        : cutter_(std::move(cutter)), filter_(open_adts_to_raw(source)) {}
    PacketList segment(const CutSegment& cut_segment) override { return raw(cutter_->segment(cut_segment)); }
    PacketList finish() override { return raw(cutter_->finish()); }

private:
    PacketList raw(PacketList packets) {
        PacketList out;
        out.reserve(packets.size());
        for (PacketPtr& packet : packets) {
            if (!has_adts_header(packet.get())) {
                out.push_back(std::move(packet));
                continue;
            }
            const std::int64_t pts = packet->pts;
            const std::int64_t dts = packet->dts;
            const std::int64_t duration = packet->duration;
            const int stream_index = packet->stream_index;
            const AVRational time_base = packet->time_base;
            PacketPtr converted = adts_to_raw(filter_.get(), std::move(packet));
            if (!converted) continue;
            av_packet_shrink_side_data(converted.get(), AV_PKT_DATA_NEW_EXTRADATA, 0);
            converted->pts = pts;
            converted->dts = dts;
            converted->duration = duration;
            converted->stream_index = stream_index;
            converted->time_base = time_base;
            out.push_back(std::move(converted));
        }
        return out;
    }

    std::unique_ptr<StreamGenerator> cutter_;
    BsfContextPtr filter_;
};

}  // namespace

JoinedStreams::JoinedStreams(const MediaContainer& first, OutputContainer& output, const OutputStreamPlan& plan,
                             const VideoSettings& video_settings, std::optional<std::string> log_level,
                             const CancelObject* cancel_object)
    : output_(output),
      first_(first),
      plan_(plan),
      video_settings_(video_settings),
      log_level_(std::move(log_level)),
      cancel_object_(cancel_object),
      takes_adts_and_raw_aac_(output.container_name() == "mpegts"),
      video_last_dts_(NO_VIDEO_DTS) {
    if (plan.video && first.video_stream)
        video_setup_ = std::make_unique<VideoStreamSetup>(create_video_output_stream(first, output, video_settings));
}

JoinedStreams::~JoinedStreams() = default;

void JoinedStreams::add_copied_audio(int track) {
    AVStream* stream = create_audio_output_stream(first_, output_, track);
    // The files of a join may store their AAC differently (MPEG-TS with an ADTS header on every
    // packet, MP4 and Matroska raw, configured once per stream): the output stream gets the
    // configuration even when the first file's packets carry it, so that a later file's raw
    // packets can be written after them.
    const AudioTrack& source = first_.audio_tracks.at(static_cast<std::size_t>(track));
    if (stream->codecpar->codec_id == AV_CODEC_ID_AAC && stream->codecpar->extradata_size == 0 &&
        framed_as_adts(source)) {
        const PacketView first = source.packets[0];
        set_config_from_adts(stream->codecpar, source.av_stream, first.get());
    }
    audio_streams_.emplace_back(track, stream);
    audio_positions_[track] = Fraction(0);
    audio_prev_pts_[track] = {NO_TRACK_PTS, std::nullopt};
}

void JoinedStreams::add_subtitles() {
    for (std::size_t j = 0; j < plan_.subtitles.size(); ++j) {
        const auto& encoder = plan_.subtitles[j];
        if (!encoder) continue;
        const int track = static_cast<int>(j);
        if (encoder->empty()) {
            subtitle_streams_.emplace_back(track, create_subtitle_output_stream(first_, output_, track));
        } else {
            converted_subtitle_streams_.emplace_back(
                track, SubtitleConverter::create_stream(first_, output_, track, *encoder));
        }
        subtitle_positions_[track] = Fraction(0);
        subtitle_prev_pts_[track] = {NO_TRACK_PTS, std::nullopt};
    }
}

std::vector<std::unique_ptr<StreamGenerator>> JoinedStreams::begin_file(const MediaContainer& mc,
                                                                        const std::vector<CutSegment>& cut_segments,
                                                                        bool keep_encoder_open) {
    std::vector<std::unique_ptr<StreamGenerator>> generators;
    video_cutter_ = nullptr;
    audio_cutters_.clear();
    subtitle_cutters_.clear();
    subtitle_converters_.clear();
    if (video_setup_ && mc.video_stream) {
        const Fraction current_tb = ticks_of(video_setup_->out_stream->time_base, std::nullopt);
        const std::int64_t adjusted_last_dts =
            counted_again(video_last_dts_, video_last_dts_time_base_, current_tb, NO_VIDEO_DTS);
        // The first file stays open while later ones are cut: its index counts against the codecs'
        // memory too.
        VideoStreamSetup setup = *video_setup_;
        if (&mc != &first_) setup.other_index_bytes = index_memory_bytes(first_);
        auto cutter = std::make_unique<VideoCutter>(mc, setup, output_, video_settings_, log_level_, video_position_,
                                                    adjusted_last_dts);
        // A re-encoded stream goes on in the next file's cutter: only the last one drains it.
        cutter->set_keep_encoder_open_at_finish(keep_encoder_open);
        // The cutter stops inside a piece once the run is cancelled (CutCancelled).
        cutter->set_cancel_object(cancel_object_);
        cutter->set_cut_segments(cut_segments);
        video_cutter_ = cutter.get();
        generators.push_back(std::move(cutter));
    }
    for (const auto& [k, stream] : audio_streams_) {
        if (static_cast<std::size_t>(k) >= mc.audio_tracks.size()) continue;
        const AudioTrack& track = mc.audio_tracks[static_cast<std::size_t>(k)];
        // The packets keep their file's time base: the last one written is counted again in this
        // file's ticks (files of other containers count in other ones, MPEG-TS in 1/90000 s, MP4 in
        // samples).
        const std::int64_t prev_pts = carry_stamp(audio_prev_pts_[k], track.av_stream->time_base);
        auto cutter = std::make_unique<PassthruAudioCutter>(mc, stream, k, audio_positions_[k], prev_pts);
        // The sound goes on without gap or overlap where the file before left off, the offset
        // that leaves carried on as from one kept range to the next.
        if (const auto end = audio_ends_.find(k); end != audio_ends_.end())
            cutter->continue_after({end->second.first, end->second.second});
        audio_cutters_.emplace_back(k, cutter.get());
        // MPEG-TS frames raw AAC itself from the stream's configuration; the other containers
        // store AAC raw only.
        if (!takes_adts_and_raw_aac_ && stream->codecpar->codec_id == AV_CODEC_ID_AAC && framed_as_adts(track))
            generators.push_back(std::make_unique<RawAacPackets>(std::move(cutter), track.av_stream));
        else
            generators.push_back(std::move(cutter));
    }
    // A subtitle track's last stamp counts in its file's stream's ticks, as the audio's does.
    const auto carried_subtitle_pts = [&](int j) {
        return carry_stamp(subtitle_prev_pts_[j], source_subtitle_stream(mc, j)->time_base);
    };
    for (const auto& [j, stream] : subtitle_streams_) {
        if (static_cast<std::size_t>(j) >= mc.subtitle_tracks.size()) continue;
        auto cutter = std::make_unique<SubtitleCutter>(mc, stream, j, subtitle_positions_[j], carried_subtitle_pts(j));
        cutter->set_cut_segments(cut_segments);
        subtitle_cutters_.emplace_back(j, cutter.get());
        generators.push_back(std::move(cutter));
    }
    for (const auto& [j, stream] : converted_subtitle_streams_) {
        if (static_cast<std::size_t>(j) >= mc.subtitle_tracks.size()) continue;
        auto converter = std::make_unique<SubtitleConverter>(mc, output_, stream, j, subtitle_positions_[j],
                                                             carried_subtitle_pts(j));
        converter->set_cut_segments(cut_segments);
        subtitle_converters_.emplace_back(j, converter.get());
        generators.push_back(std::move(converter));
    }
    return generators;
}

std::int64_t JoinedStreams::carry_stamp(CarriedStamp& stamp, AVRational time_base) {
    const Fraction ticks = ticks_of(time_base, stamp.time_base);
    stamp.value = counted_again(stamp.value, stamp.time_base, ticks, NO_TRACK_PTS);
    stamp.time_base = ticks;
    return stamp.value;
}

void JoinedStreams::end_file(const std::optional<Fraction>& video_advance) {
    if (video_cutter_) {
        if (video_advance) {
            video_position_ += *video_advance;
        } else {
            video_position_ = video_cutter_->segment_start_in_output;
        }
        video_last_dts_ = video_cutter_->prev_dts();
        video_last_dts_time_base_ = video_cutter_->out_time_base();
    }
    for (const auto& [k, cutter] : audio_cutters_) {
        // The sound's timeline is the pictures': the next file's sound goes where its pictures go.
        audio_positions_[k] = video_cutter_ ? video_position_ : cutter->segment_start_in_output;
        audio_prev_pts_[k].value = cutter->prev_pts;
        if (const auto end = cutter->sound_end()) audio_ends_[k] = {end->time, end->last_packet};
    }
    // The cues of the next file go where its pictures go: a whole file's segments reach a little
    // past its end, which the video does not count.
    const auto subtitle_position = [&](int j, const Fraction& segments_end) {
        if (video_advance && video_cutter_)
            subtitle_positions_[j] += *video_advance;
        else
            subtitle_positions_[j] = segments_end;
    };
    for (const auto& [j, cutter] : subtitle_cutters_) {
        subtitle_position(j, cutter->segment_start_in_output);
        subtitle_prev_pts_[j].value = cutter->prev_pts;
    }
    for (const auto& [j, converter] : subtitle_converters_) {
        subtitle_position(j, converter->segment_start_in_output());
        subtitle_prev_pts_[j].value = converter->prev_pts();
    }
    video_cutter_ = nullptr;
    audio_cutters_.clear();
    subtitle_cutters_.clear();
    subtitle_converters_.clear();
}

}  // namespace splicora
