// The video cutter's output stream, the plan's pieces (copied groups, copied starts of groups,
// re-encoded leading pictures) and the output's decoding times; see video_cutter.h for the files of
// its other jobs.
#include "splicora/video_cutter.h"

#include "splicora/checked_math.h"
#include "splicora/nal_tools.h"
#include "splicora/video_cutter_internal.h"

extern "C" {
#include <libavcodec/bsf.h>
#include <libavutil/cpu.h>
}

#include <algorithm>
#include <cstring>
#include <limits>
#include <set>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace splicora {

using namespace video_cutting;

namespace {

// The last copied pictures were the start of a group, not all of it: every group copied later
// follows other pictures.
constexpr int PART_OF_GROUP_COPIED = -2;
constexpr const char* NO_VIDEO_TIME_BASE = "Video stream must have a time_base";
constexpr const char* NO_OUTPUT_TIME_BASE = "Output stream must have a time_base";

std::string source_decoder_name(const AVStream* in_stream) {
    const AVCodec* dec = avcodec_find_decoder(in_stream->codecpar->codec_id);
    if (dec) return dec->name;
    const char* n = avcodec_get_name(in_stream->codecpar->codec_id);
    return n ? n : "";
}

std::string map_codec_name(const std::string& name) { return name == "libdav1d" ? "libaom-av1" : name; }

// One frame as a time base (absent when the frame rate is unknown or does not fit).
std::optional<AVRational> frame_time_base(const MediaContainer& mc) {
    const auto rate = guessed_frame_rate(mc, mc.video_stream);
    if (!rate || *rate <= Fraction(0)) return std::nullopt;
    try {
        return cut::to_av_rational(Fraction(1) / *rate);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Muxers that count frames: AVI falls back to a time base it cannot place the frames on when
// given a finer one, MXF takes only the frame rates its edit units are defined for.
bool muxer_counts_frames(const std::string& container_name) {
    return container_name == "avi" || container_name.rfind("mxf", 0) == 0;
}

// The time base of the output video stream: one frame where the muxer counts frames, else the
// source's.
AVRational output_time_base(const MediaContainer& mc, const OutputContainer& output) {
    if (muxer_counts_frames(output.container_name())) {
        if (auto tb = frame_time_base(mc)) return *tb;
    }
    return mc.video_stream->time_base;
}

// Whether every picture lies on the grid of one frame (within half a tick of the stream's time
// base), one picture per frame at most: a stream of constant frame rate, pictures left out or not.
bool pictures_on_frame_grid(const MediaContainer& mc, const AVRational& frame) {
    const auto tb = mc.video_time_base();
    const auto& times = mc.video_frame_times_pts;
    if (!tb || times.empty() || frame.num <= 0 || frame.den <= 0) return false;
    // One frame is a/b ticks: a tick offset d lies on the grid when d*b is within b/2 of a
    // multiple of a.
    const Fraction ticks = Fraction(frame.num, frame.den) / *tb;
    const auto a = static_cast<__int128>(ticks.numerator());
    const auto b = static_cast<__int128>(ticks.denominator());
    if (a <= 0 || b <= 0) return false;
    __int128 last = -1;
    for (const std::int64_t t : times) {
        const __int128 n = (static_cast<__int128>(t) - times.front()) * b;
        const __int128 k = (2 * n + a) / (2 * a);
        const __int128 off = n - k * a;
        if (k <= last || 2 * (off < 0 ? -off : off) > b) return false;
        last = k;
    }
    return true;
}

// The time base of a full re-encode's encoder: one frame where the pictures lie on the frame grid,
// so that the stream declares the source's frame rate (H.264 and H.265 encoders write their time
// base into the stream as its timing), else what encoder_time_base gives.
AVRational full_recode_time_base(const MediaContainer& mc, const AVCodec* codec, AVRational stream_time_base) {
    if (const auto frame = frame_time_base(mc); frame && pictures_on_frame_grid(mc, *frame)) return *frame;
    return encoder_time_base(mc, codec, stream_time_base);
}

// The frame rate muxers record for the stream (Matroska's default duration of a block, which
// gives durations to the packets that carry none of their own).
void set_output_frame_rate(AVStream* st, const MediaContainer& mc) {
    const AVStream* in = mc.video_stream;
    AVRational rate = in->avg_frame_rate;
    if (rate.num <= 0 || rate.den <= 0)
        rate = av_guess_frame_rate(mc.av_container.get(), const_cast<AVStream*>(in), nullptr);
    if (rate.num > 0 && rate.den > 0) st->avg_frame_rate = rate;
}

// The source stream's side data (display matrix, mastering display and content light level,
// stereo 3D, spherical mapping, ...) on the output stream: every mode shows the pictures as the
// source does.
void copy_stream_side_data(AVStream* out, const AVStream* in) {
    for (int i = 0; i < in->nb_side_data; ++i) {
        const AVPacketSideData& sd = in->side_data[i];
        if (!sd.data || sd.size == 0) continue;
        std::uint8_t* copy = av_stream_new_side_data(out, sd.type, sd.size);
        if (!copy) throw std::bad_alloc();
        std::memcpy(copy, sd.data, sd.size);
    }
}

// Muxers that store H.264 and H.265 as length-prefixed units behind an avcC or hvcC record and
// take packets in that framing as they come (MP4's family and Matroska).
bool stores_length_prefixed_units(const AVOutputFormat* format) {
    static const std::set<std::string_view> names = {"mov", "mp4", "3gp", "3g2", "psp", "ismv", "f4v", "matroska"};
    return format && format->name && names.count(format->name) > 0;
}

}  // namespace

std::optional<Fraction> frame_grid_duration(const MediaContainer& mc) {
    if (!mc.video_stream) return std::nullopt;
    const auto frame = frame_time_base(mc);
    if (!frame || !pictures_on_frame_grid(mc, *frame)) return std::nullopt;
    return cut::to_fraction(*frame);
}

namespace video_cutting {

std::optional<Fraction> guessed_frame_rate(const MediaContainer& mc, const AVStream* in_stream) {
    AVRational r = av_guess_frame_rate(mc.av_container.get(), const_cast<AVStream*>(in_stream), nullptr);
    if (r.den == 0) return std::nullopt;
    return Fraction(r.num, r.den);
}

// The time base an encoder can work in: MPEG-1/2 only take their frame rates, MPEG-4 part 2 no
// denominator above 65535; the others take the stream's.
AVRational encoder_time_base(const MediaContainer& mc, const AVCodec* codec, AVRational stream_time_base) {
    const AVCodecID id = codec ? codec->id : AV_CODEC_ID_NONE;
    const bool frame_rate_only = id == AV_CODEC_ID_MPEG1VIDEO || id == AV_CODEC_ID_MPEG2VIDEO;
    const bool short_denominator =
        id == AV_CODEC_ID_MPEG4 || id == AV_CODEC_ID_MSMPEG4V2 || id == AV_CODEC_ID_MSMPEG4V3 || id == AV_CODEC_ID_H263;
    if (frame_rate_only || (short_denominator && stream_time_base.den > 65535)) {
        if (auto tb = frame_time_base(mc)) return *tb;
    }
    return stream_time_base;
}

// Puts new bytes into a packet (its old payload is released).
void replace_payload(AVPacket* p, const std::vector<std::uint8_t>& bytes) {
    AVBufferRef* buf = av_buffer_alloc(bytes.size() + AV_INPUT_BUFFER_PADDING_SIZE);
    if (!buf) throw std::bad_alloc();
    std::memcpy(buf->data, bytes.data(), bytes.size());
    std::memset(buf->data + bytes.size(), 0, AV_INPUT_BUFFER_PADDING_SIZE);
    av_buffer_unref(&p->buf);
    p->buf = buf;
    p->data = buf->data;
    p->size = static_cast<int>(bytes.size());
}

Bytes packet_bytes(const AVPacket* p) {
    return Bytes(p->data, p->data && p->size > 0 ? static_cast<std::size_t>(p->size) : 0);
}

}  // namespace video_cutting

// ---- small public helpers --------------------------------------------------------------------

bool is_mpegts_h264_tag(std::uint32_t codec_tag) { return codec_tag == 0x1Bu; }

bool is_mpegts_hevc_tag(std::uint32_t codec_tag) {
    return codec_tag == MKTAG('H', 'E', 'V', 'C') || codec_tag == 0x24u;
}

bool is_annexb(const std::uint8_t* data, std::size_t size) {
    if (!data) return false;
    if (size >= 3 && data[0] == 0 && data[1] == 0 && data[2] == 1) return true;
    if (size >= 4 && data[0] == 0 && data[1] == 0 && data[2] == 0 && data[3] == 1) return true;
    return false;
}

PacketPtr copy_packet(const AVPacket* p) {
    PacketPtr copy(av_packet_alloc());
    if (!copy) throw std::bad_alloc();
    cut::check_av(av_packet_ref(copy.get(), p), "Cannot copy packet");
    copy->dts = AV_NOPTS_VALUE;
    copy->flags &= AV_PKT_FLAG_KEY;
    copy->pos = -1;
    return copy;
}

void normalize_output_codec_tag(AVStream* out_stream, const OutputContainer& output, const AVStream* in_stream) {
    const std::string container_name = output.container_name();
    auto has = [&](const char* s) { return container_name.find(s) != std::string::npos; };
    const bool is_mp4_mov_mkv = has("mp4") || has("mov") || has("matroska") || has("webm");
    const bool is_mp4_or_mov = has("mp4") || has("mov");
    const std::string in_codec_name = source_decoder_name(in_stream);
    const std::uint32_t tag = in_stream->codecpar->codec_tag;
    // A full re-encode may write another codec than the source's: its tag is then the muxer's choice.
    const AVCodecID out_codec = out_stream->codecpar->codec_id;
    if (is_mp4_mov_mkv && in_codec_name == "h264" && out_codec == AV_CODEC_ID_H264 && is_mpegts_h264_tag(tag)) {
        out_stream->codecpar->codec_tag = MKTAG('a', 'v', 'c', '1');
    }
    const bool hevc = (in_codec_name == "hevc" || in_codec_name == "h265") && out_codec == AV_CODEC_ID_HEVC;
    if (is_mp4_or_mov && hevc) {
        out_stream->codecpar->codec_tag = MKTAG('h', 'e', 'v', '1');
    } else if (is_mp4_mov_mkv && hevc && is_mpegts_hevc_tag(tag)) {
        out_stream->codecpar->codec_tag = MKTAG('h', 'v', 'c', '1');
    }
    if (AVCodecContext* enc = output.encoder_of(out_stream)) enc->codec_tag = out_stream->codecpar->codec_tag;
}

VideoStreamSetup create_video_output_stream(const MediaContainer& media_container, OutputContainer& output,
                                            const VideoSettings& video_settings) {
    const AVStream* in_stream = media_container.video_stream;
    if (!in_stream || !cut::has_time_base(in_stream->time_base)) throw std::runtime_error(NO_VIDEO_TIME_BASE);
    const std::string source_name = source_decoder_name(in_stream);

    auto encoder_stream = [&](const std::string& codec_name) {
        AVStream* st = output.add_encoder_stream(codec_name);
        AVCodecContext* enc = output.encoder_of(st);
        if (auto rate = guessed_frame_rate(media_container, in_stream)) enc->framerate = cut::to_av_rational(*rate);
        enc->width = in_stream->codecpar->width;
        enc->height = in_stream->codecpar->height;
        if (in_stream->codecpar->sample_aspect_ratio.num != 0)
            enc->sample_aspect_ratio = in_stream->codecpar->sample_aspect_ratio;
        // Encode in the source's pixel format when the encoder takes it.
        const auto src_fmt = static_cast<AVPixelFormat>(in_stream->codecpar->format);
        const AVPixelFormat* fmts = enc->codec->pix_fmts;
        AVPixelFormat chosen = src_fmt;
        if (fmts) {
            bool ok = false;
            for (const AVPixelFormat* f = fmts; *f != AV_PIX_FMT_NONE; ++f) ok = ok || *f == src_fmt;
            if (!ok) {
                chosen = fmts[0];
                for (const AVPixelFormat* f = fmts; *f != AV_PIX_FMT_NONE; ++f)
                    if (*f == AV_PIX_FMT_YUV420P) chosen = AV_PIX_FMT_YUV420P;
            }
        }
        enc->pix_fmt = chosen == AV_PIX_FMT_NONE ? AV_PIX_FMT_YUV420P : chosen;
        describe_pictures_like(enc, in_stream->codecpar);
        av_dict_copy(&st->metadata, in_stream->metadata, 0);
        copy_stream_side_data(st, in_stream);
        st->disposition = in_stream->disposition;
        st->time_base = output_time_base(media_container, output);
        set_output_frame_rate(st, media_container);
        enc->time_base = full_recode_time_base(media_container, enc->codec, st->time_base);
        return st;
    };
    auto template_stream = [&]() {
        AVStream* st = output.add_template_stream(in_stream);
        av_dict_copy(&st->metadata, in_stream->metadata, 0);
        copy_stream_side_data(st, in_stream);
        st->disposition = in_stream->disposition;
        st->time_base = output_time_base(media_container, output);
        set_output_frame_rate(st, media_container);
        return st;
    };

    VideoStreamSetup setup{nullptr, {}, false, 0};
    if (video_settings.mode == VideoExportMode::RECODE) {
        const std::string requested =
            video_settings.codec_override != "copy" ? video_settings.codec_override : source_name;
        setup.codec_name = map_codec_name(requested);
        setup.out_stream = encoder_stream(setup.codec_name);
        setup.is_full_recode = true;
    } else {
        // Copied groups keep the source's stream parameters; pieces around cuts come from a
        // segment encoder of their own (for AV1 another library than the decoder's).
        setup.out_stream = template_stream();
        setup.codec_name = map_codec_name(source_name);
        setup.is_full_recode = false;
    }
    if (!cut::has_time_base(setup.out_stream->time_base)) throw std::runtime_error(NO_OUTPUT_TIME_BASE);
    return setup;
}

// ---- construction --------------------------------------------------------------------------

VideoCutter::VideoCutter(const MediaContainer& media_container, VideoStreamSetup stream_setup, OutputContainer& output,
                         VideoSettings video_settings, std::optional<std::string> log_level, Fraction initial_position,
                         std::int64_t initial_last_dts)
    : segment_start_in_output(std::move(initial_position)),
      media_container_(media_container),
      video_settings_(std::move(video_settings)),
      log_level_(std::move(log_level)),
      output_(output),
      prev_dts_(initial_last_dts) {
    in_stream_ = media_container_.video_stream;
    if (!in_stream_ || !cut::has_time_base(in_stream_->time_base)) throw std::runtime_error(NO_VIDEO_TIME_BASE);
    in_time_base_ = cut::to_fraction(in_stream_->time_base);
    source_framing_ = nal_framing_of(in_stream_->codecpar->extradata, in_stream_->codecpar->extradata_size);

    input_av_container_ = open_reader();
    // A decoder configured like the media container's (frame threading), its threads bounded
    // (decoder_threads).
    codec_memory_ = codec_memory_budget(index_memory_bytes(media_container_) + stream_setup.other_index_bytes);
    const AVCodecParameters* in_par = in_stream_->codecpar;
    // (An H.264 source's pieces go to a kept libx264, whose pictures wait for it.)
    decoder_ = open_video_decoder(decoder_threads(
        codec_memory_, picture_bytes(in_par->width, in_par->height, static_cast<AVPixelFormat>(in_par->format)),
        av_cpu_count(), in_par->codec_id == AV_CODEC_ID_H264));

    out_stream_ = stream_setup.out_stream;
    codec_name_ = stream_setup.codec_name;
    is_full_recode_ = stream_setup.is_full_recode;
    may_decode_ahead_ = !is_full_recode_ && video_settings_.mode == VideoExportMode::SPLICORA &&
                        (in_codec_name_ == "h264" || in_codec_name_ == "hevc");

    if (is_full_recode_) {
        init_encoder();
        enc_codec_ = output_.encoder_of(out_stream_);
        if (!enc_codec_) throw std::logic_error("full re-encode without an encoder stream");
        auto& opts = output_.encoder_options(out_stream_);
        for (const auto& [k, v] : encoding_options_) opts[k] = v;
        // A joined file's cutter goes on with the encoder the previous file's opened: its pictures
        // still in the encoder were numbered in the time base it was opened with.
        if (!avcodec_is_open(enc_codec_)) {
            enc_codec_->time_base = full_recode_time_base(media_container_, enc_codec_->codec, out_stream_->time_base);
            give_vp8_bit_rate_ceiling(enc_codec_, encoding_options_);
        }
        apply_quality_without_crf(enc_codec_);
        use_encoder_threads(enc_codec_);
        enc_last_pts_ = -1;
    } else {
        const AVCodecParameters* par = in_stream_->codecpar;
        const bool annexb = source_framing_ == NalFraming::ANNEX_B;
        const bool nal_units = in_codec_name_ == "h264" || in_codec_name_ == "hevc";
        const bool hevc = in_codec_name_ == "hevc";
        const Bytes extradata(par->extradata, par->extradata && par->extradata_size > 0
                                                  ? static_cast<std::size_t>(par->extradata_size)
                                                  : 0);
        // Copied packets keep their framing where the output stores the same: converting them to
        // Annex B would only have the muxer convert them back. The output stream's configuration
        // decides: a joined file may store the stream otherwise than the first file did (MPEG-TS
        // after MP4), and its Annex B packets are then written length-prefixed, as the output's
        // avcC or hvcC record declares them.
        const AVCodecParameters* out_par = out_stream_->codecpar;
        const Bytes out_extradata(out_par->extradata, out_par->extradata && out_par->extradata_size > 0
                                                          ? static_cast<std::size_t>(out_par->extradata_size)
                                                          : 0);
        if (nal_units && stores_length_prefixed_units(output_.format()) &&
            declares_four_byte_lengths(out_extradata, hevc) && (annexb || declares_four_byte_lengths(extradata, hevc)))
            output_framing_ = NalFraming::LENGTH_PREFIXED;
        if (nal_units) {
            const auto parameter_sets = extradata_parameter_sets(extradata, hevc);
            source_parameter_sets_ = framed_units(parameter_sets, output_framing_);
            if (hevc) h265_highest_temporal_id_ = h265_highest_temporal_id(parameter_sets);
        }
        const bool made_annexb = nal_units && !annexb && output_framing_ == NalFraming::ANNEX_B;
        std::string filter = "null";
        if (made_annexb)
            filter = hevc ? "hevc_mp4toannexb" : "h264_mp4toannexb";
        else if (in_codec_name_ == "mpeg4" || in_codec_name_ == "msmpeg4v1" || in_codec_name_ == "msmpeg4v2" ||
                 in_codec_name_ == "msmpeg4v3")
            filter = "dump_extra";
        const AVBitStreamFilter* bsf = av_bsf_get_by_name(filter.c_str());
        if (!bsf) throw std::runtime_error("Bitstream filter '" + filter + "' not found");
        AVBSFContext* raw_bsf = nullptr;
        cut::check_av(av_bsf_alloc(bsf, &raw_bsf), "Cannot allocate bitstream filter");
        remux_bitstream_filter_.reset(raw_bsf);
        cut::check_av(avcodec_parameters_copy(remux_bitstream_filter_->par_in, par), "Cannot configure filter");
        remux_bitstream_filter_->time_base_in = in_stream_->time_base;
        cut::check_av(av_bsf_init(remux_bitstream_filter_.get()), "Cannot initialise bitstream filter");
        // A joined file goes on with the stream its first file configured: the header that
        // declares the configuration is written.
        if (!output_.header_written()) {
            const std::uint32_t tag = out_stream_->codecpar->codec_tag;
            cut::check_av(avcodec_parameters_copy(out_stream_->codecpar, remux_bitstream_filter_->par_out),
                          "Cannot configure output stream");
            out_stream_->codecpar->codec_tag = tag;
        }
    }

    normalize_output_codec_tag(out_stream_, output_, in_stream_);

    if (!cut::has_time_base(out_stream_->time_base)) throw std::runtime_error(NO_OUTPUT_TIME_BASE);
    out_time_base_ = cut::to_fraction(out_stream_->time_base);

    const auto rate = guessed_frame_rate(media_container_, in_stream_);
    if (!rate || *rate <= Fraction(0)) {
        throw std::runtime_error("Cannot determine framerate for stream (guessed_rate=" +
                                 (rate ? rate->to_string() : std::string("None")) + ")");
    }
    typical_frame_duration_ = (Fraction(1) / (*rate * out_time_base_)).round();
    frame_seconds_ = Fraction(1) / *rate;
    try {
        const Fraction ticks = frame_seconds_ / out_time_base_;
        frame_ticks_ = {ticks.numerator(), ticks.denominator()};
    } catch (const std::overflow_error&) {
        frame_ticks_ = {typical_frame_duration_, 1};
    }
    source_tick_in_output_ = (in_time_base_ / out_time_base_).to_double();
}

VideoCutter::~VideoCutter() = default;
// ---- the plan ----------------------------------------------------------------------------

std::size_t VideoCutter::longest_re_encoded_run(std::vector<CutSegment>::const_iterator from) const {
    std::size_t longest = 0;
    std::size_t run = 0;
    for (auto it = from; it != plan_.end(); ++it) {
        run = it->require_recode ? run + pictures_between(it->start_time, it->end_time) : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

void VideoCutter::set_cut_segments(std::vector<CutSegment> cut_segments) {
    plan_ = std::move(cut_segments);
    ahead_decoder_threads_ = 0;
    first_pieces_ahead_ = false;
    if (!may_decode_ahead_) return;
    // The decoders that decode ahead take what the budget holds beside the cutter's decoder and
    // the kept encoder with the threads it gets for the plan's longest run of re-encoded pieces
    // (use_piece_encoder_threads counts them first).
    const AVCodecParameters* par = in_stream_->codecpar;
    const std::size_t picture = picture_bytes(par->width, par->height, static_cast<AVPixelFormat>(par->format));
    // (An H.264 source's pieces go to a kept libx264, whose pictures wait for it.)
    const CodecShares shares = share_codec_memory(codec_memory_, picture, longest_re_encoded_run(plan_.begin()),
                                                  av_cpu_count(), in_codec_name_ == "h264");
    ahead_decoder_threads_ = shares.ahead_decoder_threads;
    first_pieces_ahead_ = shares.ahead_decoders >= 2;
    ahead_decoders = shares.ahead_decoders;
}

std::size_t VideoCutter::pictures_between(const Fraction& start, const Fraction& end) const {
    const TickTimes times = media_container_.video_frame_times();
    const auto first = std::lower_bound(times.begin(), times.end(), start);
    return static_cast<std::size_t>(std::lower_bound(first, times.end(), end) - first);
}

std::vector<CutSegment>::const_iterator VideoCutter::plan_piece_of(const CutSegment& piece) const {
    return std::find_if(plan_.begin(), plan_.end(), [&](const CutSegment& c) {
        return c.gop_index == piece.gop_index && c.end_time == piece.end_time;
    });
}

// The encoder is drained before copied pictures (segment(), copy_prefix_segment) and by a hybrid
// re-encode; re-encoded pieces that follow each other go through one encoder. A piece that starts
// its group and ends inside it is the rest of the plan's piece of that group with the same end.
std::size_t VideoCutter::pictures_until_drained(const CutSegment& piece) const {
    std::size_t pictures = pictures_between(piece.start_time, piece.end_time);
    const auto at = plan_piece_of(piece);
    if (at == plan_.end()) return pictures;
    for (auto next = at + 1; next != plan_.end(); ++next) {
        if (!next->require_recode || copyable_prefix(*next) || should_hybrid_recode(*next)) break;
        pictures += pictures_between(next->start_time, next->end_time);
    }
    return pictures;
}

// Whether reading `piece` (which ends inside its group) may stop at its last picture: the plan's
// next piece does not go on decoding the group (a piece of the same group, or of the next one
// when that one refers to this one). H.264 and H.265 only, whose index knows every picture's
// decoding time (packed MPEG-4 part 2 pictures, for one, share their packets).
bool VideoCutter::may_stop_inside_group(const CutSegment& piece) const {
    if (in_codec_name_ != "h264" && in_codec_name_ != "hevc") return false;
    const auto at = plan_piece_of(piece);
    if (at == plan_.end()) return false;
    const auto& gops = media_container_.gops;
    const auto& starts = media_container_.gop_start_times_pts_s;
    const auto k = static_cast<std::size_t>(piece.gop_index);
    if (piece.gop_index < 0 || k + 1 >= starts.size() || k + 1 >= gops.size() || piece.end_time >= starts[k + 1])
        return false;
    if (const auto next = at + 1; next != plan_.end()) {
        if (next->gop_index == piece.gop_index) return false;
        if (next->gop_index == piece.gop_index + 1 && gops[k + 1].needs_priming) return false;
    }
    return true;
}

// The last picture in decoding order that `piece` needs: the pictures it shows and, decoded before
// them, the ones they refer to.
std::optional<std::int64_t> VideoCutter::last_needed_dts(const CutSegment& piece) const {
    if (!may_stop_inside_group(piece)) return std::nullopt;
    const auto& ticks = media_container_.video_frame_times_pts;
    const auto first = std::lower_bound(ticks.begin(), ticks.end(), (piece.start_time / in_time_base_).ceil());
    const auto last = std::lower_bound(first, ticks.end(), (piece.end_time / in_time_base_).ceil());
    std::optional<std::int64_t> latest;
    for (auto it = first; it != last; ++it) {
        const auto dts = media_container_.video_pts_to_dts(*it);
        if (!dts) return std::nullopt;
        latest = std::max(latest.value_or(*dts), *dts);
    }
    return latest;
}

// ---- segments ------------------------------------------------------------------------------

void VideoCutter::remux_through_filter(PacketPtr packet, PacketList& out) {
    if (output_framing_ == NalFraming::LENGTH_PREFIXED) {
        if (source_framing_ == NalFraming::ANNEX_B)
            replace_payload(packet.get(), to_length_prefixed(packet_bytes(packet.get())));
        if (add_source_parameter_sets(packet.get())) {
            out.push_back(std::move(packet));
        } else {
            ++damaged_input_skipped;
            diagnostic("Skipping corrupt video packet in remux: " + cut::av_error_text(AVERROR_INVALIDDATA));
        }
        return;
    }
    const int r = av_bsf_send_packet(remux_bitstream_filter_.get(), packet.get());
    if (r < 0) {
        ++damaged_input_skipped;
        diagnostic("Skipping corrupt video packet in remux: " + cut::av_error_text(r));
        return;
    }
    while (true) {
        PacketPtr o(av_packet_alloc());
        const int rr = av_bsf_receive_packet(remux_bitstream_filter_.get(), o.get());
        if (rr == AVERROR(EAGAIN) || rr == AVERROR_EOF) break;
        if (rr < 0) {
            ++damaged_input_skipped;
            diagnostic("Skipping corrupt video packet in remux: " + cut::av_error_text(rr));
            break;
        }
        out.push_back(std::move(o));
    }
}

void VideoCutter::drain_filter(PacketList& out) {
    if (av_bsf_send_packet(remux_bitstream_filter_.get(), nullptr) >= 0) {
        while (true) {
            PacketPtr o(av_packet_alloc());
            const int rr = av_bsf_receive_packet(remux_bitstream_filter_.get(), o.get());
            if (rr < 0) break;
            out.push_back(std::move(o));
        }
    }
    av_bsf_flush(remux_bitstream_filter_.get());
}

// A copied packet moves from the source's times to the output's: its presentation time from the
// segment's start, its duration from source ticks to output ticks.
void VideoCutter::retime_copied_packet(AVPacket* pkt, std::int64_t segment_start_pts,
                                       const Fraction& segment_start_offset) const {
    const std::int64_t pts = (pkt->pts == AV_NOPTS_VALUE) ? 0 : pkt->pts;
    pkt->pts = trunc_of(Fraction(saturating_sub(pts, segment_start_pts)) * in_time_base_ / out_time_base_ +
                        segment_start_offset);
    if (pkt->duration > 0 && in_time_base_ != out_time_base_)
        pkt->duration = std::max<std::int64_t>(1, (Fraction(pkt->duration) * in_time_base_ / out_time_base_).round());
}

PacketList VideoCutter::remux_segment(const CutSegment& s) {
    PacketList out;
    const bool restart = follows_other_pictures(s);
    if (!remux_bitstream_filter_) throw std::logic_error("copy requested in full re-encode mode");
    const std::int64_t segment_start_pts = trunc_of(s.start_time / in_time_base_);
    const Fraction segment_start_offset = segment_start_in_output / out_time_base_;
    read_from(s.gop_start_dts);
    fetch_packet(s.gop_start_dts, s.gop_end_dts, [&](PacketPtr pkt) {
        retime_copied_packet(pkt.get(), segment_start_pts, segment_start_offset);
        ++remuxed_packets;
        remux_through_filter(std::move(pkt), out);
        return true;
    });
    drain_filter(out);
    if (restart) {
        restart_copied_h264_group(out, 0, false);
        restart_copied_h265_group(out, 0);
    } else {
        restart_copied_h264_group(out, 0, true);  // a run that began with a restart goes on
    }
    return out;
}

bool VideoCutter::should_hybrid_recode(const CutSegment& s) const {
    if (video_settings_.mode == VideoExportMode::RECODE) return false;
    const auto& gops = media_container_.gops;
    if (s.gop_index < 0 || s.gop_index >= static_cast<long long>(gops.size())) return false;
    const auto& gop = gops[s.gop_index];
    // Leading pictures that refer to the previous group (H.265 RASL, the open groups of other
    // codecs) cannot be copied after a cut: they are re-encoded.
    if (!gop.has_leading || !gop.needs_priming) return false;
    if (codec_name_ == "hevc" && !gop.has_rasl) return false;
    if (!gop.leading_end_dts) return false;
    if (!follows_other_pictures(s)) return false;
    const auto& starts = media_container_.gop_start_times_pts_s;
    const Fraction gop_start_time = starts.at(s.gop_index);
    const Fraction keyframe_pts_time = Fraction(gop.keyframe_pts) * in_time_base_;
    if (s.start_time < gop_start_time || s.start_time > keyframe_pts_time) return false;
    const Fraction gop_end_time = static_cast<std::size_t>(s.gop_index + 1) < starts.size()
                                      ? starts[s.gop_index + 1]
                                      : media_container_.start_time + media_container_.duration + Fraction(1, 10000);
    return s.end_time >= gop_end_time;
}

PacketList VideoCutter::hybrid_recode_segment(const CutSegment& s) {
    if (!encoder_inited_) init_encoder();
    PacketList result;
    const std::int64_t segment_start_pts = trunc_of(s.start_time / in_time_base_);
    const Fraction segment_start_offset = segment_start_in_output / out_time_base_;
    const auto& gop = media_container_.gops.at(s.gop_index);
    if (!gop.leading_end_dts) throw std::runtime_error("hybrid_recode_segment called without leading pictures");
    const std::int64_t leading_end_dts = *gop.leading_end_dts;
    ensure_enc_codec(s);
    if (!enc_codec_) throw std::logic_error("no encoder");
    std::optional<std::int64_t> priming;
    if (s.gop_index > 0) priming = media_container_.gops[s.gop_index - 1].start_dts;

    PacketList collected;
    std::vector<FramePtr> all_frames;
    fetch_frame(s.gop_start_dts, leading_end_dts, s.end_time, priming, &collected, [&](FramePtr f) {
        if (f->pts != AV_NOPTS_VALUE) all_frames.push_back(std::move(f));
        return true;
    });
    if (collected.empty()) throw std::runtime_error("No keyframe packet found in GOP");
    if (collected.front()->pts == AV_NOPTS_VALUE) throw std::runtime_error("Could not find keyframe PTS");
    const std::int64_t keyframe_pts = collected.front()->pts;

    std::vector<FramePtr> leading;
    for (auto& f : all_frames) {
        const Fraction tb = cut::has_time_base(f->time_base) ? cut::to_fraction(f->time_base) : in_time_base_;
        if (Fraction(f->pts) * tb >= s.start_time && f->pts < keyframe_pts) leading.push_back(std::move(f));
    }
    std::stable_sort(leading.begin(), leading.end(),
                     [](const FramePtr& a, const FramePtr& b) { return a->pts < b->pts; });
    const Fraction enc_tb = cut::to_fraction(enc_codec_->time_base);
    for (auto& f : leading) {
        const Fraction ft = Fraction(f->pts) * in_time_base_;
        std::int64_t pts =
            enc_tb == out_time_base_
                ? trunc_of(Fraction(saturating_sub(f->pts, segment_start_pts)) * in_time_base_ / enc_tb +
                           segment_start_in_output / enc_tb)
                : ((ft - Fraction(segment_start_pts) * in_time_base_ + segment_start_in_output) / enc_tb).round();
        f->time_base = enc_codec_->time_base;
        if (pts <= enc_last_pts_) pts = saturating_add(enc_last_pts_, 1);
        enc_last_pts_ = pts;
        note_encoded_frame_duration(f->pts, pts);
        f->pts = pts;
        f->pict_type = next_picture_type();
        ++hybrid_recode_leading_frames;
        for (auto& p : encode_frame(f.get())) result.push_back(std::move(p));
    }
    to_output_time_base(result);
    fix_encoded_packet_durations(result);
    for (auto& p : flush_encoder()) result.push_back(std::move(p));

    auto remux_one = [&](PacketPtr pkt) {
        retime_copied_packet(pkt.get(), segment_start_pts, segment_start_offset);
        ++hybrid_recode_remuxed_packets;
        remux_through_filter(std::move(pkt), result);
    };
    const std::size_t copied_from = result.size();
    for (auto& p : collected) remux_one(std::move(p));
    fetch_packet(leading_end_dts, s.gop_end_dts, [&](PacketPtr pkt) {
        remux_one(std::move(pkt));
        return true;
    });
    drain_filter(result);
    restart_copied_h264_group(result, copied_from, false);
    restart_copied_h265_group(result, copied_from);
    restart_copied_mpeg2_group(result, copied_from);
    return result;
}

// A piece that starts with its group and ends inside it (the last piece of a kept range) need
// not be re-encoded whole: the group's first pictures in display order that are also its first
// packets in decoding order (no picture shown later is decoded among them, so they refer to
// nothing outside themselves) are copied, and only the pictures after them, up to the cut, are
// re-encoded: with B-frames at most the pictures of one run of B-pictures and its reference.
// Only closed H.264 and H.265 groups (no leading pictures, no priming from the previous group)
// whose pictures all have known decoding times.
std::optional<VideoCutter::CopyablePrefix> VideoCutter::copyable_prefix(const CutSegment& s) const {
    if (video_settings_.mode != VideoExportMode::SPLICORA || !remux_bitstream_filter_) return std::nullopt;
    if (in_codec_name_ != "h264" && in_codec_name_ != "hevc") return std::nullopt;
    const auto& gops = media_container_.gops;
    const auto& starts = media_container_.gop_start_times_pts_s;
    if (s.gop_index < 0 || static_cast<std::size_t>(s.gop_index) >= gops.size() ||
        static_cast<std::size_t>(s.gop_index) >= starts.size())
        return std::nullopt;
    const auto k = static_cast<std::size_t>(s.gop_index);
    const GOPMetadata& gop = gops[k];
    if (gop.needs_priming || gop.has_leading || s.start_time != starts[k]) return std::nullopt;
    // The group's pictures in display order, with their decoding times.
    const auto& ticks = media_container_.video_frame_times_pts;
    const auto first = std::lower_bound(ticks.begin(), ticks.end(), (starts[k] / in_time_base_).ceil());
    const auto last = k + 1 < starts.size()
                          ? std::lower_bound(first, ticks.end(), (starts[k + 1] / in_time_base_).ceil())
                          : ticks.end();
    const auto kept_end = std::lower_bound(first, last, (s.end_time / in_time_base_).ceil());
    const std::size_t n = static_cast<std::size_t>(last - first);
    const std::size_t kept = static_cast<std::size_t>(kept_end - first);
    if (kept == 0 || kept >= n || *first != gop.keyframe_pts) return std::nullopt;
    std::vector<std::int64_t> dts(n);
    for (std::size_t i = 0; i < n; ++i) {
        const auto found = media_container_.video_pts_to_dts(first[static_cast<std::ptrdiff_t>(i)]);
        if (!found) return std::nullopt;
        dts[i] = *found;
    }
    if (dts[0] != gop.start_dts) return std::nullopt;
    // suffix_min[i]: the earliest decoding time among the pictures shown from i on.
    std::vector<std::int64_t> suffix_min(n + 1, std::numeric_limits<std::int64_t>::max());
    for (std::size_t i = n; i-- > 0;) suffix_min[i] = std::min(dts[i], suffix_min[i + 1]);
    std::size_t copy = 0;
    std::int64_t prefix_max = std::numeric_limits<std::int64_t>::min();
    for (std::size_t j = 1; j <= kept; ++j) {
        prefix_max = std::max(prefix_max, dts[j - 1]);
        if (prefix_max < suffix_min[j]) copy = j;
    }
    if (copy == 0) return std::nullopt;
    return CopyablePrefix{first[static_cast<std::ptrdiff_t>(copy)], copy, copy < kept};
}

PacketList VideoCutter::copy_prefix_segment(const CutSegment& s, const CopyablePrefix& prefix) {
    // Pictures re-encoded before come out ahead of the copied ones.
    retire_encoder();
    PacketList out;
    const bool restart = follows_other_pictures(s);
    PacketList source;
    PacketList encoded;
    std::vector<FramePtr> decoded_ahead;
    const bool ahead = take_decode_ahead(ahead_[LAST_PIECE], s, source, decoded_ahead);
    if (!ahead && !prefix.rest_re_encoded && may_stop_inside_group(s)) {
        // Nothing of the piece is re-encoded and no later piece decodes the group: its first
        // packets are read, not decoded.
        read_from(s.gop_start_dts);
        fetch_packet(s.gop_start_dts, s.gop_end_dts, [&](PacketPtr pkt) {
            if (pkt->dts != AV_NOPTS_VALUE && pkt->dts >= s.gop_start_dts) source.push_back(copy_packet(pkt.get()));
            return source.size() < prefix.packets;
        });
        forget_decoded_group();
    } else {
        // The copied pictures are decoded too (here or ahead): the re-encoded ones after them
        // refer to them, and a later piece of the same group goes on decoding where this one
        // stopped.
        const CutSegment rest = re_encoded_rest(s, prefix);
        const Fraction position = segment_start_in_output;
        segment_start_in_output += rest.start_time - s.start_time;
        encoded = ahead ? encode_piece_pictures(rest, std::move(decoded_ahead)) : recode_segment(rest, &source);
        segment_start_in_output = position;
    }
    if (source.size() < prefix.packets) throw std::runtime_error("Cannot read the pictures of a copied group");
    source.resize(prefix.packets);
    for (const auto& p : source)
        if (p->pts == AV_NOPTS_VALUE || p->pts >= prefix.end_pts)
            throw std::logic_error("copied pictures out of their decoding order");
    const std::int64_t segment_start_pts = trunc_of(s.start_time / in_time_base_);
    const Fraction segment_start_offset = segment_start_in_output / out_time_base_;
    PacketList copied;
    for (auto& pkt : source) {
        retime_copied_packet(pkt.get(), segment_start_pts, segment_start_offset);
        ++remuxed_packets;
        remux_through_filter(std::move(pkt), copied);
    }
    drain_filter(copied);
    if (restart) {
        restart_copied_h264_group(copied, 0, false);
        restart_copied_h265_group(copied, 0);
    } else {
        restart_copied_h264_group(copied, 0, true);
    }
    // The group is not copied whole: a group copied next follows other pictures.
    h264_restart_.reset();
    last_remuxed_segment_gop_index_ = PART_OF_GROUP_COPIED;
    is_first_remuxed_segment_ = false;
    for (auto& p : copied) out.push_back(std::move(p));
    for (auto& p : encoded) out.push_back(std::move(p));
    return out;
}

PacketList VideoCutter::segment(const CutSegment& cut_segment) {
    PacketList packets;
    if (should_hybrid_recode(cut_segment)) {
        packets = hybrid_recode_segment(cut_segment);
        last_remuxed_segment_gop_index_ = static_cast<int>(cut_segment.gop_index);
        is_first_remuxed_segment_ = false;
    } else if (cut_segment.require_recode) {
        if (const auto prefix = copyable_prefix(cut_segment)) {
            packets = copy_prefix_segment(cut_segment, *prefix);
        } else {
            h264_restart_.reset();  // the run of copied groups ends here
            start_decode_ahead(cut_segment);
            if (auto ahead = encode_first_piece_ahead(cut_segment)) {
                packets = std::move(*ahead);
                start_decode_ahead(cut_segment);  // the next range's first piece, now
            } else {
                packets = recode_segment(cut_segment);
            }
        }
    } else {
        retire_encoder();
        start_decode_ahead(cut_segment);
        packets = remux_segment(cut_segment);
        last_remuxed_segment_gop_index_ = static_cast<int>(cut_segment.gop_index);
        is_first_remuxed_segment_ = false;
    }
    segment_start_in_output += cut_segment.output_length();
    queue_output(std::move(packets));
    PacketList released = std::move(released_);
    released_.clear();
    return finalize_packets(std::move(released), false);
}

PacketList VideoCutter::finish() {
    if (is_full_recode_ && keep_encoder_open_at_finish_) {
        enc_codec_ = nullptr;
    } else {
        retire_encoder();
    }
    finish_encoders_in_flight();
    close_parked_encoder();
    PacketList packets = std::move(released_);
    released_.clear();
    PacketList released = finalize_packets(std::move(packets), true);
    input_av_container_.reset();
    for (auto& ahead : ahead_) ahead = {};
    return released;
}

// ---- output timestamps ---------------------------------------------------------------------

PacketList VideoCutter::finalize_packets(PacketList packets, bool flush) {
    const bool copying = video_settings_.mode != VideoExportMode::RECODE;
    for (auto& p : packets) {
        if (copying && p->pts != AV_NOPTS_VALUE) display_slots_.push(p->pts);
        packet_buffer_.push_back(std::move(p));
    }
    const AVRational out_tb = cut::to_av_rational(out_time_base_);
    for (auto& p : packet_buffer_) {
        p->stream_index = out_stream_->index;
        p->time_base = out_tb;
    }
    if (video_settings_.mode == VideoExportMode::RECODE) {
        PacketList released = std::move(packet_buffer_);
        packet_buffer_.clear();
        return released;
    }
    std::size_t release_count =
        flush ? packet_buffer_.size() : (packet_buffer_.size() > BUFFER_SIZE ? packet_buffer_.size() - BUFFER_SIZE : 0);
    if (release_count == 0) return {};
    assign_monotonic_dts(release_count);
    PacketList released;
    for (std::size_t i = 0; i < release_count; ++i) released.push_back(std::move(packet_buffer_[i]));
    packet_buffer_.erase(packet_buffer_.begin(), packet_buffer_.begin() + static_cast<std::ptrdiff_t>(release_count));
    return released;
}

void VideoCutter::assign_monotonic_dts(std::size_t release_count) {
    if (release_count == 0) return;
    const std::size_t n = packet_buffer_.size();
    constexpr std::int64_t INF = std::numeric_limits<std::int64_t>::max();
    std::vector<std::int64_t> min_pts_from_here(n + 1, INF);
    for (std::size_t i = n; i-- > 0;) {
        const std::int64_t pts = packet_buffer_[i]->pts == AV_NOPTS_VALUE ? INF : packet_buffer_[i]->pts;
        min_pts_from_here[i] = std::min(pts, min_pts_from_here[i + 1]);
    }
    if (!dts_generation_initialized_) {
        std::int64_t first_min_pts = min_pts_from_here[0];
        if (first_min_pts == INF) {
            const std::int64_t p0 = packet_buffer_[0]->pts;
            first_min_pts = (p0 == AV_NOPTS_VALUE) ? 0 : p0;
        }
        // The offset is counted in source ticks; bring it to the output time base first.
        std::int64_t offset = media_container_.max_dts_offset;
        if (in_time_base_ != out_time_base_) offset = (Fraction(offset) * in_time_base_ / out_time_base_).ceil();
        // MPEG-1/2 hold back one reference picture at most and show B-pictures as they are decoded:
        // decoding starts one frame early, so that B-pictures keep dts = pts and I/P-pictures the
        // time of the reference before them. MPEG program and transport stream readers rebuild the
        // times of pictures that share a PES packet by that rule.
        if (is_mpeg12_video() && offset > 0) offset = std::min(offset, typical_frame_duration_);
        const std::int64_t ideal_dts = saturating_sub(first_min_pts, offset);
        prev_dts_ = std::max(ideal_dts, saturating_add(prev_dts_, 1));
        prev_duration_ = 0;
        dts_offset_ = offset;
        dts_generation_initialized_ = true;
    }
    for (std::size_t i = 0; i < release_count; ++i) {
        AVPacket* p = packet_buffer_[i].get();
        // Decoding times go on by the packets' durations, and by exactly one frame where a
        // duration is a frame rounded to the source's ticks: a Matroska source's millisecond
        // durations (33 ms at 30 fps) would leave them a third of a millisecond further behind at
        // every picture, seconds over a long file. They keep an even step (readers guess the frame
        // rate from it), but never fall more than a frame behind the k-th time shown less the
        // decoding delay, which the k-th picture decoded may have (a source's gap in its pictures).
        std::optional<std::int64_t> shown_less_delay;
        if (p->pts != AV_NOPTS_VALUE && !display_slots_.empty()) {
            shown_less_delay = saturating_sub(display_slots_.top(), dts_offset_);
            display_slots_.pop();
        }
        // (The first packet after the start has no duration before it: it starts the count.)
        std::int64_t candidate = saturating_add(prev_dts_, prev_duration_);
        if (is_one_frame(prev_duration_)) {
            ++frames_since_anchor_;
            candidate = saturating_add(dts_anchor_, frames_in_ticks(frames_since_anchor_));
        } else {
            dts_anchor_ = candidate;
            frames_since_anchor_ = 0;
        }
        const std::int64_t counted = candidate;
        if (shown_less_delay && candidate < saturating_sub(*shown_less_delay, typical_frame_duration_))
            candidate = *shown_less_delay;
        const std::int64_t future_min_pts = min_pts_from_here[i];
        if (future_min_pts != INF && candidate > future_min_pts) candidate = saturating_add(prev_dts_, 1);
        if (p->pts != AV_NOPTS_VALUE && candidate > p->pts) {
            candidate = saturating_add(prev_dts_, 1);
            p->pts = std::max(p->pts, candidate);
        }
        if (candidate != counted) {
            dts_anchor_ = candidate;
            frames_since_anchor_ = 0;
        }
        p->dts = candidate;
        prev_dts_ = candidate;
        prev_duration_ = p->duration > 0 ? p->duration : 0;
    }
}

bool VideoCutter::is_one_frame(std::int64_t duration) const {
    if (duration <= 0) return false;
    const double frame = static_cast<double>(frame_ticks_.first) / static_cast<double>(frame_ticks_.second);
    return std::abs(static_cast<double>(duration) - frame) <= std::max(source_tick_in_output_, 1.0) + 1e-9;
}

std::int64_t VideoCutter::frames_in_ticks(std::int64_t frames) const {
    // Rounded half up; frames * numerator stays within 128 bits.
    const __int128 scaled = static_cast<__int128>(frames) * frame_ticks_.first * 2 + frame_ticks_.second;
    return static_cast<std::int64_t>(scaled / (static_cast<__int128>(frame_ticks_.second) * 2));
}

}  // namespace splicora
