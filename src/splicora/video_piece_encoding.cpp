// The video cutter's re-encoding of pieces: the encoder's settings, opening it sized to the pieces
// it codes (a kept libx264 codes the later pieces too), feeding it, and releasing its packets in
// the order of the pieces with what waits behind them.
#include "splicora/video_cutter.h"

#include "splicora/checked_math.h"
#include "splicora/codec_memory.h"
#include "splicora/nal_tools.h"
#include "splicora/video_cutter_internal.h"

extern "C" {
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <climits>
#include <cstring>
#include <set>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace splicora {

using namespace video_cutting;

namespace {

constexpr const char* SEGMENT_X264_PRESET = "superfast";
constexpr const char* VP9_PROFILE_ERROR =
    "VP9 Profile 2 and Profile 3 are not supported by the encoder. Please select cutting on keyframes mode.";
constexpr const char* FRAME_PTS_NONE = "Frame pts should not be None after decoding";

const AVCodec* find_encoder(const std::string& codec_name) {
    if (const AVCodec* c = avcodec_find_encoder_by_name(codec_name.c_str())) return c;
    if (const AVCodecDescriptor* d = avcodec_descriptor_get_by_name(codec_name.c_str())) {
        if (const AVCodec* c = avcodec_find_encoder(d->id)) return c;
    }
    throw std::runtime_error("Unknown encoder '" + codec_name + "'");
}

// How long the cutter waits for the kept encoder's thread at a time before it looks at the cancel
// flag and the decoders ahead again.
constexpr std::chrono::milliseconds KEPT_ENCODER_WAIT{20};
// Output held behind a kept encoder's pieces in all, in parked_output_limit_.
constexpr std::size_t HELD_OUTPUT_FACTOR = 4;

// The settings of a piece's libx264. The look-ahead is off: each of its pictures is one more full
// picture with quarter-size planes, it holds back the first pictures of a short piece until it is
// full, and a piece begins with a keyframe of its own anyway (no scene cut to find). The
// look-ahead thread stays: it takes part of each picture's analysis off the cutter's thread. Its
// queue holds two pictures (as libx264 chooses itself for one B-frame): with one, the cutter's
// thread waits at almost every picture it gives for the analysis of that same picture; with two,
// the analysis runs a picture ahead. The pictures the queue holds back come out with the next
// piece of a kept encoder (see parked_encoder_). The frames are taken as of constant rate: with
// variable-rate timing libx264 keeps back one picture more, uncoded until it is drained (the next
// picture's time gives its duration), so that a piece's last picture would be coded only when the
// cutter asks for its packets instead of on the frame threads meanwhile. Pieces are entropy-coded
// with CAVLC: at the rate factors of the qualities CABAC costs much of libx264's time for a few
// bytes saved on the few pictures next to each cut; the pictures themselves are the same
// (the fast preset's decisions do not weigh coded bits), and a piece's parameter sets (sps-id) are
// its own.
constexpr const char* PIECE_X264_PARAMS = "rc-lookahead=0:sync-lookahead=2:scenecut=0:force-cfr=1:cabac=0";

void set_options(AVDictionary** dict, const std::map<std::string, std::string>& options) {
    for (const auto& [k, v] : options) av_dict_set(dict, k.c_str(), v.c_str(), 0);
}

}  // namespace

namespace video_cutting {

// libvpx's VP8 encoder holds its rate factor only under a bit rate, and WebM declares none: its
// default (256 kbit/s) would starve the pictures, a piece's first (a keyframe) most. A ceiling of
// one bit per pixel leaves the rate factor to decide.
void give_vp8_bit_rate_ceiling(AVCodecContext* ctx, const std::map<std::string, std::string>& options) {
    if (!ctx->codec || std::strcmp(ctx->codec->name, "libvpx") != 0 || ctx->bit_rate > 0 || !options.count("crf"))
        return;
    const double fps = ctx->framerate.num > 0 && ctx->framerate.den > 0 ? av_q2d(ctx->framerate) : 30.0;
    ctx->bit_rate = static_cast<std::int64_t>(static_cast<double>(ctx->width) * ctx->height * std::max(fps, 1.0));
}

// Encoders run on as many threads as FFmpeg finds cores; encoders without frame threading
// (MPEG-2, MPEG-4 part 2) take slice threading instead. The engine codes on no threads of its own.
void use_encoder_threads(AVCodecContext* ctx) {
    ctx->thread_count = 0;
    ctx->thread_type = FF_THREAD_FRAME | FF_THREAD_SLICE;
}

bool is_interlaced(AVFieldOrder order) {
    return order == AV_FIELD_TT || order == AV_FIELD_BB || order == AV_FIELD_TB || order == AV_FIELD_BT;
}

// Re-encoded pictures keep the source's colour description and field order: encoders write what
// the context says into their streams (x264 follows each frame's top_field_first once it codes
// interlaced; MPEG-2 and MPEG-4 part 2 code interlaced with interlaced DCT and motion estimation).
void describe_pictures_like(AVCodecContext* enc, const AVCodecParameters* par) {
    enc->color_range = par->color_range;
    enc->color_primaries = par->color_primaries;
    enc->color_trc = par->color_trc;
    enc->colorspace = par->color_space;
    enc->chroma_sample_location = par->chroma_location;
    enc->field_order = par->field_order;
    if (is_interlaced(par->field_order)) enc->flags |= AV_CODEC_FLAG_INTERLACED_DCT | AV_CODEC_FLAG_INTERLACED_ME;
}

}  // namespace video_cutting

bool is_allowed_x265_source_param(const std::string& key_in) {
    static const std::set<std::string> allowed = {"wpp",
                                                  "pmode",
                                                  "pme",
                                                  "deblock",
                                                  "keyint",
                                                  "min-keyint",
                                                  "bframes",
                                                  "b-adapt",
                                                  "b-pyramid",
                                                  "bframe-bias",
                                                  "ref",
                                                  "rd",
                                                  "rd-refine",
                                                  "ctu",
                                                  "min-cu-size",
                                                  "max-tu-size",
                                                  "tu-intra-depth",
                                                  "tu-inter-depth",
                                                  "limit-tu",
                                                  "me",
                                                  "subme",
                                                  "merange",
                                                  "rect",
                                                  "amp",
                                                  "limit-modes",
                                                  "max-merge",
                                                  "early-skip",
                                                  "rskip",
                                                  "fast-intra",
                                                  "tskip",
                                                  "tskip-fast",
                                                  "cu-lossless",
                                                  "signhide",
                                                  "rdoq-level",
                                                  "psy-rd",
                                                  "psy-rdoq",
                                                  "aq-mode",
                                                  "aq-strength",
                                                  "cutree",
                                                  "sao",
                                                  "sao-non-deblock",
                                                  "strong-intra-smoothing",
                                                  "constrained-intra",
                                                  "open-gop",
                                                  "scenecut",
                                                  "scenecut-bias",
                                                  "rc-lookahead",
                                                  "weightp",
                                                  "weightb",
                                                  "qcomp",
                                                  "ipratio",
                                                  "pbratio",
                                                  "cbqpoffs",
                                                  "crqpoffs",
                                                  "radl",
                                                  "temporal-mvp",
                                                  "limit-refs",
                                                  "b-intra",
                                                  "hevc-aq",
                                                  "qg-size",
                                                  "rc-grain",
                                                  "splitrd-skip",
                                                  "limit-sao",
                                                  "selective-sao",
                                                  "dynamic-rd",
                                                  "ssim-rd",
                                                  "rdpenalty",
                                                  "refine-intra",
                                                  "refine-inter",
                                                  "refine-mv",
                                                  "fades",
                                                  "hist-scenecut"};
    std::string key = key_in;
    if (key.rfind("no-", 0) == 0) key = key.substr(3);
    return allowed.count(key) != 0;
}

std::vector<std::string> x265_params_from_encoder_text(std::string_view extra) {
    std::vector<std::string> items;
    const std::string_view marker = "options: ";
    const auto first = extra.find(marker);
    if (first == std::string_view::npos) return items;
    const auto begin = first + marker.size();
    auto end = extra.find(marker, begin);
    if (end == std::string_view::npos) end = extra.size();
    const std::string text(end > begin ? extra.substr(begin, end - begin - 1) : std::string_view());
    const bool ascii =
        std::all_of(text.begin(), text.end(), [](char ch) { return static_cast<unsigned char>(ch) < 128; });
    if (!ascii) return items;
    std::size_t pos = 0;
    while (true) {
        const auto sp = text.find(' ', pos);
        std::string item = text.substr(pos, sp == std::string::npos ? std::string::npos : sp - pos);
        std::replace(item.begin(), item.end(), ':', ',');
        if (item.find('=') == std::string::npos) item += "=1";
        const std::string key = item.substr(0, item.find('='));
        // The source's text is outside input: only coding-tool parameters pass, and none with
        // the quotes or escapes of the option string, which would take in the items after it.
        if (is_allowed_x265_source_param(key) && item.find_first_of("\\'\"") == std::string::npos)
            items.push_back(item);
        if (sp == std::string::npos) break;
        pos = sp + 1;
    }
    return items;
}

// ---- encoder -------------------------------------------------------------------------------

void VideoCutter::init_encoder() {
    encoder_inited_ = true;
    std::optional<std::string> profile;
    {
        const AVCodecParameters* par = out_stream_->codecpar;
        int prof = par->profile;
        AVCodecID id = par->codec_id;
        if (AVCodecContext* enc = output_.encoder_of(out_stream_)) {
            prof = enc->profile;
            id = enc->codec_id;
        }
        if (prof != FF_PROFILE_UNKNOWN) {
            if (const char* name = avcodec_profile_name(id, prof)) profile = name;
        }
    }
    if (codec_name_.find("av1") != std::string::npos) {
        codec_name_ = "av1";
        profile.reset();
    }
    if (codec_name_ == "vp9") {
        if (profile) {
            profile = profile->substr(profile->size() - 1);
            const char c = (*profile)[0];
            if (c >= '0' && c <= '9' && c - '0' > 1) throw std::runtime_error(VP9_PROFILE_ERROR);
        }
    } else if (profile) {
        const std::string& p = *profile;
        if (p.find("Baseline") != std::string::npos) {
            profile = "baseline";
        } else if (p.find("High 4:4:4") != std::string::npos) {
            profile = "high444";
        } else if (p.find("Rext") != std::string::npos || p.find("Simple") != std::string::npos) {
            profile.reset();
        } else {
            std::string out;
            for (char ch : p)
                if (ch != ':' && ch != ' ') out += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            profile = out;
        }
    }
    int crf = get_crf_for_quality(video_settings_.quality);
    if (codec_name_ == "hevc" || codec_name_ == "av1" || codec_name_ == "vp9") crf += 4;
    const bool lossless = video_settings_.quality == VideoExportQuality::LOSSLESS;
    if (lossless) crf = 0;
    encoding_options_.clear();
    encoding_options_["crf"] = std::to_string(crf);
    if (codec_name_ == "vp9" && lossless) encoding_options_["lossless"] = "1";
    // libvpx and libaom default to their slowest settings: a faster speed level that keeps the
    // quality of the rate factor, rows coded in parallel, and tile columns for the wider pictures
    // (so that the threads have work). Encoders without these options ignore them.
    const int width = in_stream_->codecpar->width;
    const std::string tile_columns = width >= 1920 ? "2" : width >= 960 ? "1" : "0";
    if (codec_name_ == "vp9") {
        encoding_options_["deadline"] = "good";
        encoding_options_["cpu-used"] = "4";
        encoding_options_["row-mt"] = "1";
        encoding_options_["tile-columns"] = tile_columns;
    } else if (codec_name_ == "av1") {
        encoding_options_["cpu-used"] = "6";
        encoding_options_["row-mt"] = "1";
        encoding_options_["tile-columns"] = tile_columns;
        // No look-ahead: with one, libaom codes the alternative reference pictures of a group in one
        // call (a 1080p call then takes seconds, and a cancel waits for it); without, every call
        // codes one picture, at about the same quality and speed.
        encoding_options_["lag-in-frames"] = "0";
    }
    if (profile) encoding_options_["profile"] = *profile;
    if (codec_name_ == "h264") {
        const AVFieldOrder order = in_stream_->codecpar->field_order;
        const bool top_first = order == AV_FIELD_TT || order == AV_FIELD_TB;
        encoding_options_["x264-params"] =
            std::string("sps-id=3") + (is_interlaced(order) ? (top_first ? ":tff=1" : ":bff=1") : "");
    } else if (codec_name_ == "hevc") {
        std::vector<std::string> items;
        const AVCodecParameters* par = in_stream_->codecpar;
        if (par->extradata && par->extradata_size > 0)
            items = x265_params_from_encoder_text(
                std::string_view(reinterpret_cast<const char*>(par->extradata), par->extradata_size));
        items.emplace_back("repeat-headers=1");
        items.emplace_back("info=0");
        if (log_level_) items.push_back("log_level=" + *log_level_);
        if (lossless) items.emplace_back("lossless=1");
        std::string joined;
        for (std::size_t i = 0; i < items.size(); ++i) joined += (i ? ":" : "") + items[i];
        encoding_options_["x265-params"] = joined;
    }
}

// Encoders without a constant-quality rate factor (MPEG-2, MPEG-4 part 2) get a fixed quantiser
// of about the same quality instead of their low default bit rate.
void VideoCutter::apply_quality_without_crf(AVCodecContext* ctx) const {
    if (!ctx->codec || !ctx->codec->priv_class) return;
    const AVClass* cls = ctx->codec->priv_class;
    if (av_opt_find(const_cast<AVClass**>(&cls), "crf", nullptr, 0, AV_OPT_SEARCH_FAKE_OBJ)) return;
    int crf = 18;
    if (auto it = encoding_options_.find("crf"); it != encoding_options_.end()) crf = std::atoi(it->second.c_str());
    const int q = std::clamp(crf / 6, 1, 31);
    ctx->flags |= AV_CODEC_FLAG_QSCALE;
    ctx->global_quality = FF_QP2LAMBDA * q;
    ctx->bit_rate = 0;
}

void VideoCutter::ensure_enc_codec(const CutSegment& piece) {
    if (enc_codec_) return;
    if (video_settings_.mode == VideoExportMode::RECODE)
        throw std::logic_error("segment encoder requested in full re-encode mode");
    if (parked_encoder_ && !parked_draining_) {
        segment_encoder_ = std::move(parked_encoder_);
        enc_codec_ = segment_encoder_.get();
        next_picture_starts_piece_ = true;
        bytes_behind_kept_ = 0;
        return;
    }
    finish_encoders_in_flight();
    close_parked_encoder();
    const AVCodecParameters* muxing = out_stream_->codecpar;
    const AVCodec* codec = find_encoder(codec_name_);
    CodecContextPtr ctx(avcodec_alloc_context3(codec));
    if (!ctx) throw std::bad_alloc();
    const auto rate = guessed_frame_rate(media_container_, in_stream_);
    if (rate && *rate > Fraction(0)) ctx->framerate = cut::to_av_rational(*rate);
    AVDictionary* dict = nullptr;
    set_options(&dict, encoding_options_);
    // A piece is a second or two next to a cut, coded at the quality's rate factor: x264's slower
    // presets spend several times the time on it for a fraction of a decibel (and their longer
    // look-ahead holds back every picture of a short piece until it is flushed). The rate factor
    // keeps the quality: the fast preset spends a few more bits on these pictures instead (its
    // pictures come out no further from the source's than those of the slower ones).
    if (codec && std::strcmp(codec->name, "libx264") == 0) av_dict_set(&dict, "preset", SEGMENT_X264_PRESET, 0);
    // Pieces are coded without B-frames, except for MPEG-4 part 2 sources that have them: the
    // decoder of such a stream delays every picture by one (the stream header says so), and a piece
    // coded for no delay would make it show one picture twice where the copied pictures begin.
    // Interlaced H.264 with reordering gets one too, so that its pieces declare reordering in their
    // sequence header as the copied groups do: a piece coded without, at the start of a file that
    // carries no decoding times (Matroska), leaves FFmpeg's decoder without a reorder buffer until
    // the copied group's header asks for one, and for interlaced pictures (whose order counts are
    // coded, not derived from frame numbers) it then drops the copied pictures whose order counts
    // lie below the piece's last as out of order.
    const bool delayed_mpeg4 = codec && codec->id == AV_CODEC_ID_MPEG4 && in_stream_->codecpar->video_delay > 0;
    const bool reordered_interlaced_h264 = codec && codec->id == AV_CODEC_ID_H264 &&
                                           is_interlaced(in_stream_->codecpar->field_order) &&
                                           in_stream_->codecpar->video_delay > 0;
    ctx->max_b_frames = delayed_mpeg4 || reordered_interlaced_h264 ? 1 : 0;
    pending_frames_limit_ = 0;
    piece_encoder_kept_ = codec && std::strcmp(codec->name, "libx264") == 0 && ctx->max_b_frames == 0;
    // A picture asked to be a keyframe becomes an IDR picture, which refers to nothing before it.
    if (piece_encoder_kept_) av_dict_set(&dict, "forced-idr", "1", 0);
    ctx->width = muxing->width;
    ctx->height = muxing->height;
    ctx->pix_fmt = static_cast<AVPixelFormat>(muxing->format);
    if (muxing->sample_aspect_ratio.num != 0) ctx->sample_aspect_ratio = muxing->sample_aspect_ratio;
    ctx->time_base = encoder_time_base(media_container_, codec, cut::to_av_rational(out_time_base_));
    if (muxing->bit_rate > 0) {
        ctx->bit_rate = muxing->bit_rate;
        ctx->bit_rate_tolerance = static_cast<int>(std::min<std::int64_t>(muxing->bit_rate, INT32_MAX));
    }
    give_vp8_bit_rate_ceiling(ctx.get(), encoding_options_);
    ctx->codec_tag = muxing->codec_tag;
    describe_pictures_like(ctx.get(), in_stream_->codecpar);
    apply_quality_without_crf(ctx.get());
    if (codec && std::strcmp(codec->name, "libx264") == 0) {
        // A kept encoder codes the later pieces too: it is sized to the longest run of them.
        std::size_t pictures = pictures_until_drained(piece);
        if (piece_encoder_kept_) pictures = std::max(pictures, longest_re_encoded_run(plan_piece_of(piece)));
        const std::size_t room = use_piece_encoder_threads(ctx.get(), codec_memory_, pictures, decoder_->thread_count,
                                                           ahead_decoder_threads_,
                                                           ahead_decoder_threads_ == 0 ? 0
                                                           : first_pieces_ahead_       ? 2
                                                                                       : 1,
                                                           piece_encoder_kept_ ? MAX_KEPT_ENCODER_THREADS : INT_MAX);
        if (piece_encoder_kept_)
            pending_frames_limit_ = pending_limit_override_.value_or(std::min(room, MAX_PENDING_PICTURES));
        pending_picture_room = std::max(pending_picture_room, static_cast<long long>(pending_frames_limit_));
        const auto params = encoding_options_.find("x264-params");
        const std::string x264_params =
            (params != encoding_options_.end() && !params->second.empty() ? params->second + ":" : std::string()) +
            PIECE_X264_PARAMS;
        av_dict_set(&dict, "x264-params", x264_params.c_str(), 0);
    } else {
        use_encoder_threads(ctx.get());
    }
    const int err = avcodec_open2(ctx.get(), codec, &dict);
    av_dict_free(&dict);
    cut::check_av(err, "Cannot open encoder '" + codec_name_ + "'");
    enc_last_pts_ = -1;
    enc_last_received_pts_ = -1;
    next_picture_starts_piece_ = false;
    ++piece_encoders_opened;
    most_piece_encoder_threads = std::max<long long>(most_piece_encoder_threads, ctx->thread_count);
    encoded_frame_durations_.clear();
    segment_encoder_ = std::move(ctx);
    enc_codec_ = segment_encoder_.get();
}

void VideoCutter::note_encoded_frame_duration(std::int64_t source_pts, std::int64_t encoder_pts) {
    const Fraction enc_tb = cut::to_fraction(enc_codec_->time_base);
    const auto known = media_container_.video_pts_to_duration(source_pts);
    const Fraction length =
        known && *known > 0 ? Fraction(*known) * in_time_base_ : Fraction(typical_frame_duration_) * out_time_base_;
    encoded_frame_durations_[encoder_pts] = std::max<std::int64_t>(1, (length / enc_tb).round());
}

namespace {

// Encoders that code a whole picture inside one call and read no cancel flag while they do: libaom
// takes a fraction of a second for one 1080p picture on a busy machine, and libvpx, at the end of
// a VP9 stream, codes the pictures of its look-ahead in one call.
bool codes_in_long_calls(const AVCodecContext* encoder) {
    return encoder->codec_id == AV_CODEC_ID_AV1 || encoder->codec_id == AV_CODEC_ID_VP9 ||
           encoder->codec_id == AV_CODEC_ID_VP8;
}

}  // namespace

int VideoCutter::send_frame(AVCodecContext* encoder, const AVFrame* frame) {
    if (!codes_in_long_calls(encoder) || !cancel_) return avcodec_send_frame(encoder, frame);
    // The call keeps its own reference: it may outlive the caller's frame.
    std::shared_ptr<AVFrame> own;
    if (frame) {
        own.reset(av_frame_clone(frame), [](AVFrame* f) { av_frame_free(&f); });
        if (!own) throw std::bad_alloc();
    }
    const auto r = call_unless_cancelled(encoder, &cancel_->cancelled,
                                         [encoder, own] { return avcodec_send_frame(encoder, own.get()); });
    if (!r) throw CutCancelled();
    return *r;
}

int VideoCutter::receive_packet(AVCodecContext* encoder, AVPacket* packet) {
    if (!codes_in_long_calls(encoder) || !cancel_) return avcodec_receive_packet(encoder, packet);
    const std::shared_ptr<AVPacket> own(av_packet_alloc(), [](AVPacket* p) { av_packet_free(&p); });
    if (!own) throw std::bad_alloc();
    const auto r = call_unless_cancelled(encoder, &cancel_->cancelled,
                                         [encoder, own] { return avcodec_receive_packet(encoder, own.get()); });
    if (!r) throw CutCancelled();
    if (*r >= 0) av_packet_move_ref(packet, own.get());
    return *r;
}

void VideoCutter::receive_encoded(AVCodecContext* encoder, std::unordered_map<std::int64_t, std::int64_t>& durations,
                                  PacketList& out, bool only_one, bool* ended) {
    while (true) {
        // Draining an encoder codes every picture it holds, one per call: a cancel must not wait
        // for them all.
        throw_if_cancelled(cancel_);
        PacketPtr pkt(av_packet_alloc());
        if (!pkt) throw std::bad_alloc();
        const int r = receive_packet(encoder, pkt.get());
        if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) {
            if (ended) *ended = r == AVERROR_EOF;
            return;
        }
        cut::check_av(r, "Encoding failed");
        prepare_encoded(encoder, durations, *pkt);
        out.push_back(std::move(pkt));
        if (only_one) return;
    }
}

void VideoCutter::prepare_encoded(const AVCodecContext* encoder,
                                  std::unordered_map<std::int64_t, std::int64_t>& durations, AVPacket& pkt) const {
    // Encoders write Annex B.
    if (output_framing_ == NalFraming::LENGTH_PREFIXED) replace_payload(&pkt, to_length_prefixed(packet_bytes(&pkt)));
    pkt.time_base = encoder->time_base;
    // Encoders with a delay give their packets no duration: the picture's own.
    if (const auto it = durations.find(pkt.pts); it != durations.end()) {
        if (pkt.duration <= 0) pkt.duration = it->second;
        durations.erase(it);
    }
}

PacketList VideoCutter::take_kept_packets(std::vector<PacketPtr> made) {
    PacketList received;
    for (auto& p : made) {
        prepare_encoded(kept_feeder_->encoder(), encoded_frame_durations_, *p);
        received.push_back(std::move(p));
    }
    return received;
}

void VideoCutter::collect_kept_packets() {
    if (!kept_feeder_) return;
    PacketList received = take_kept_packets(kept_feeder_->take(false));
    if (received.empty()) return;
    route_piece_packets(std::move(received), open_piece_output_);
    if (!queues_frames()) {
        // A parked encoder's pictures all belong to kept pieces.
        for (auto& p : open_piece_output_) released_.push_back(std::move(p));
        open_piece_output_.clear();
    }
}

void VideoCutter::close_kept_feeder() {
    if (!kept_feeder_) return;
    kept_feeder_.reset();
}

bool VideoCutter::queues_frames() const {
    return piece_encoder_kept_ && enc_codec_ && enc_codec_ == segment_encoder_.get();
}

AVCodecContext* VideoCutter::kept_encoder() const {
    if (queues_frames()) return enc_codec_;
    return parked_encoder_.get();
}

PacketList VideoCutter::encode_frame(AVFrame* frame) {
    throw_if_cancelled(cancel_);
    PacketList out;
    if (queues_frames()) {
        if (!kept_feeder_) kept_feeder_ = std::make_unique<EncoderFeeder>(enc_codec_);
        if (frame) {
            FramePtr waiting(av_frame_clone(frame));
            if (!waiting) throw std::bad_alloc();
            kept_feeder_->send(std::move(waiting));
            while (kept_feeder_->queued() > pending_frames_limit_) {
                throw_if_cancelled(cancel_);
                step_decode_ahead(true);
                collect_kept_packets();
                kept_feeder_->wait_queued_below(pending_frames_limit_ + 1, KEPT_ENCODER_WAIT);
            }
            most_pictures_waiting = std::max(most_pictures_waiting, static_cast<long long>(kept_feeder_->queued()));
            collect_kept_packets();
            return std::exchange(open_piece_output_, {});
        }
        kept_feeder_->send(nullptr);
        bool ended = false;
        while (!ended) {
            throw_if_cancelled(cancel_);
            PacketList received = take_kept_packets(kept_feeder_->take_some(ended, KEPT_ENCODER_WAIT));
            route_piece_packets(std::move(received), open_piece_output_);
        }
        close_kept_feeder();
        return std::exchange(open_piece_output_, {});
    }
    auto receive_all = [&]() {
        PacketList received;
        receive_encoded(enc_codec_, encoded_frame_durations_, received, false);
        route_piece_packets(std::move(received), out);
    };
    int r = send_frame(enc_codec_, frame);
    if (r == AVERROR(EAGAIN)) {
        receive_all();
        r = send_frame(enc_codec_, frame);
    }
    if (r == AVERROR_EOF && !frame) return out;
    cut::check_av(r, "Encoding failed");
    receive_all();
    return out;
}

void VideoCutter::feed_kept_encoder() { collect_kept_packets(); }

PacketList VideoCutter::flush_encoder() {
    if (!enc_codec_) return {};
    PacketList packets = encode_frame(nullptr);
    release_kept_pieces();  // every kept piece's packets are out now
    to_output_time_base(packets);
    fix_encoded_packet_durations(packets);
    enc_codec_ = nullptr;
    if (segment_encoder_) {
        if (kept_feeder_ && kept_feeder_->encoder() == segment_encoder_.get()) close_kept_feeder();
        segment_encoder_.reset();
        release_freed_memory();
    }
    encoded_frame_durations_.clear();
    return packets;
}

void VideoCutter::retire_encoder() {
    if (!enc_codec_) return;
    if (!segment_encoder_) {
        queue_output(flush_encoder());
        return;
    }
    if (piece_encoder_kept_) {
        // Its packets that came while the cutter was reading for it go first.
        collect_kept_packets();
        PacketList open;
        complete_piece_output(open);
        if (!open.empty()) queue_output(std::move(open));
        if (enc_last_received_pts_ < enc_last_pts_) {
            FinishingEncoder kept;
            kept.last_pts = enc_last_pts_;
            finishing_.push_back(std::move(kept));
        }
        parked_encoder_ = std::move(segment_encoder_);
        enc_codec_ = nullptr;
        return;
    }
    FinishingEncoder finishing;
    finishing.encoder = std::move(segment_encoder_);
    finishing.frame_durations = std::move(encoded_frame_durations_);
    encoded_frame_durations_.clear();
    enc_codec_ = nullptr;
    finishing_.push_back(std::move(finishing));
}

void VideoCutter::step_finishing_encoder(bool wait) {
    if (finishing_.empty()) return;
    throw_if_cancelled(cancel_);
    FinishingEncoder& front = finishing_.front();
    if (!front.encoder) {
        // A piece of the kept encoder: its packets come as the next piece is fed, unless the
        // encoder is being drained.
        if (!parked_encoder_) {
            if (!segment_encoder_) release_front_finishing();  // no encoder is left to give them
            return;
        }
        if (!parked_draining_) return;
        if (!kept_feeder_) kept_feeder_ = std::make_unique<EncoderFeeder>(parked_encoder_.get());
        if (!parked_told_end_) {
            kept_feeder_->send(nullptr);
            parked_told_end_ = true;
        }
        bool ended = false;
        PacketList received =
            take_kept_packets(kept_feeder_->take_some(ended, wait ? KEPT_ENCODER_WAIT : std::chrono::milliseconds(0)));
        PacketList later;  // none: every picture it was given belongs to a kept piece
        route_piece_packets(std::move(received), later);
        for (auto& p : later) released_.push_back(std::move(p));
        const bool owed = !finishing_.empty() && !finishing_.front().encoder;
        if (ended || !owed) {
            release_kept_pieces();
            close_parked_encoder();
            encoded_frame_durations_.clear();
        }
        return;
    }
    AVCodecContext* encoder = front.encoder.get();
    bool ended = false;
    if (!front.draining) {
        // Telling the end takes the encoder's next packet already (FFmpeg encodes once there).
        const int r = send_frame(encoder, nullptr);
        if (r == AVERROR(EAGAIN)) {
            receive_encoded(encoder, front.frame_durations, front.output, true);
            return;
        }
        if (r < 0 && r != AVERROR_EOF) cut::check_av(r, "Encoding failed");
        front.draining = true;
    } else {
        receive_encoded(encoder, front.frame_durations, front.output, true, &ended);
    }
    if (!ended) return;
    to_output_time_base(front.output);
    fix_encoded_packet_durations(front.output);
    for (auto& p : front.output) released_.push_back(std::move(p));
    for (auto& p : front.after) released_.push_back(std::move(p));
    finishing_.pop_front();
    release_freed_memory();
}

void VideoCutter::finish_encoders_in_flight() {
    if (parked_encoder_) parked_draining_ = true;
    while (!finishing_.empty()) step_finishing_encoder(true);
}

void VideoCutter::route_piece_packets(PacketList received, PacketList& current) {
    for (auto& p : received) {
        if (p->pts != AV_NOPTS_VALUE) enc_last_received_pts_ = std::max(enc_last_received_pts_, p->pts);
        // Packets come in the order of their pictures: one after a kept piece's last picture
        // means that piece has all of its own.
        while (!finishing_.empty() && !finishing_.front().encoder && p->pts != AV_NOPTS_VALUE &&
               p->pts > finishing_.front().last_pts)
            release_front_finishing();
        if (!finishing_.empty() && !finishing_.front().encoder) {
            FinishingEncoder& front = finishing_.front();
            const bool last = p->pts == front.last_pts;
            front.output.push_back(std::move(p));
            if (last) release_front_finishing();
        } else {
            current.push_back(std::move(p));
        }
    }
}

void VideoCutter::release_front_finishing() {
    FinishingEncoder& front = finishing_.front();
    to_output_time_base(front.output);
    fix_encoded_packet_durations(front.output);
    for (auto& p : front.output) released_.push_back(std::move(p));
    for (auto& p : front.after) released_.push_back(std::move(p));
    finishing_.pop_front();
}

void VideoCutter::release_kept_pieces() {
    while (!finishing_.empty() && !finishing_.front().encoder) release_front_finishing();
}

void VideoCutter::close_parked_encoder() {
    parked_draining_ = false;
    parked_told_end_ = false;
    bytes_behind_kept_ = 0;
    if (!parked_encoder_) return;
    close_kept_feeder();  // before its encoder
    parked_encoder_.reset();
    release_freed_memory();
}

AVPictureType VideoCutter::next_picture_type() {
    const bool starts = next_picture_starts_piece_;
    next_picture_starts_piece_ = false;
    return starts ? AV_PICTURE_TYPE_I : AV_PICTURE_TYPE_NONE;
}

void VideoCutter::queue_output(PacketList packets) {
    std::size_t bytes = 0;
    for (const auto& p : packets) bytes += static_cast<std::size_t>(std::max(p->size, 0));
    if (!finishing_.empty() && !finishing_.back().encoder) finishing_.back().after_bytes += bytes;
    if (parked_encoder_) {
        // Counted from the kept encoder's last piece on, whether or not its pictures are all out
        // yet (which depends on how fast its threads ran): where an export drains it does not
        // depend on the machine. What is held in all stays bounded too.
        bytes_behind_kept_ += bytes;
        std::size_t held = 0;
        for (const auto& f : finishing_) held += f.after_bytes;
        if (bytes_behind_kept_ > parked_output_limit_ || held > HELD_OUTPUT_FACTOR * parked_output_limit_)
            parked_draining_ = true;
    }
    PacketList& tail = finishing_.empty() ? released_ : finishing_.back().after;
    if (tail.empty()) {
        tail = std::move(packets);
        return;
    }
    for (auto& p : packets) tail.push_back(std::move(p));
}

void VideoCutter::to_output_time_base(PacketList& packets) const {
    const AVRational out_tb = cut::to_av_rational(out_time_base_);
    for (auto& p : packets) {
        if (cut::has_time_base(p->time_base) && av_cmp_q(p->time_base, out_tb) != 0)
            av_packet_rescale_ts(p.get(), p->time_base, out_tb);
        p->time_base = out_tb;
    }
}

void VideoCutter::fix_encoded_packet_durations(PacketList& packets) const {
    if (packets.empty()) return;
    const bool any_missing =
        std::any_of(packets.begin(), packets.end(), [](const PacketPtr& p) { return p->duration <= 0; });
    if (!any_missing) return;
    std::vector<AVPacket*> order;
    for (auto& p : packets) order.push_back(p.get());
    auto key = [](const AVPacket* p) { return p->pts == AV_NOPTS_VALUE ? 0 : p->pts; };
    std::stable_sort(order.begin(), order.end(), [&](const AVPacket* a, const AVPacket* b) { return key(a) < key(b); });
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        if (order[i]->duration <= 0 && order[i]->pts != AV_NOPTS_VALUE && order[i + 1]->pts != AV_NOPTS_VALUE)
            order[i]->duration = order[i + 1]->pts - order[i]->pts;
    }
    if (order.back()->duration <= 0)
        order.back()->duration =
            trunc_of(Fraction(media_container_.median_frame_duration_pts) * in_time_base_ / out_time_base_);
}

FramePtr VideoCutter::scale_frame_if_needed(FramePtr frame) {
    if (!enc_codec_) return frame;
    const bool same_size = frame->width == enc_codec_->width && frame->height == enc_codec_->height;
    const bool same_format = frame->format == enc_codec_->pix_fmt || enc_codec_->pix_fmt == AV_PIX_FMT_NONE;
    if (same_size && same_format) return frame;
    // Frames are fitted to the encoder's picture size; the pixel format stays the frame's own
    // unless the encoder cannot take it.
    const auto dst_fmt = same_format ? static_cast<AVPixelFormat>(frame->format) : enc_codec_->pix_fmt;
    scaler_.reset(sws_getCachedContext(scaler_.release(), frame->width, frame->height,
                                       static_cast<AVPixelFormat>(frame->format), enc_codec_->width, enc_codec_->height,
                                       dst_fmt, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!scaler_) throw std::runtime_error("Cannot create scaler");
    FramePtr out(av_frame_alloc());
    out->width = enc_codec_->width;
    out->height = enc_codec_->height;
    out->format = dst_fmt;
    cut::check_av(av_frame_get_buffer(out.get(), 0), "Cannot allocate frame");
    sws_scale(scaler_.get(), frame->data, frame->linesize, 0, frame->height, out->data, out->linesize);
    av_frame_copy_props(out.get(), frame.get());
    return out;
}

PacketList VideoCutter::recode_segment(const CutSegment& s, PacketList* collect) {
    if (!encoder_inited_) init_encoder();
    PacketList result;
    std::optional<std::int64_t> priming;
    const auto& gops = media_container_.gops;
    if (s.gop_index > 0 && s.gop_index < static_cast<long long>(gops.size()) && gops[s.gop_index].needs_priming)
        priming = gops[s.gop_index - 1].start_dts;
    // The source pictures the piece keeps, for the progress inside it.
    PieceProgress progress{piece_progress_ ? pictures_between(s.start_time, s.end_time) : 0};
    if (can_skip_unreferenced_pictures()) skip_unreferenced_before_pts_ = (s.start_time / in_time_base_).ceil();
    stop_after_dts_ = last_needed_dts(s);
    struct SkipReset {
        VideoCutter& cutter;
        ~SkipReset() {
            cutter.skip_unreferenced_before_pts_.reset();
            cutter.stop_after_dts_.reset();
        }
    } skip_reset{*this};
    fetch_frame(s.gop_start_dts, s.gop_end_dts, s.end_time, priming, collect,
                [&](FramePtr frame) { return encode_piece_picture(s, std::move(frame), progress, result); });
    complete_piece_output(result);
    return result;
}

bool VideoCutter::encode_piece_picture(const CutSegment& s, FramePtr frame, PieceProgress& progress,
                                       PacketList& result) {
    if (frame->pts == AV_NOPTS_VALUE) throw std::runtime_error(FRAME_PTS_NONE);
    const Fraction in_tb = cut::has_time_base(frame->time_base) ? cut::to_fraction(frame->time_base) : in_time_base_;
    const Fraction t = Fraction(frame->pts) * in_tb;
    if (t < s.start_time) return true;
    if (t >= s.end_time) return false;
    // The encoder opens at the piece's first picture: the pictures decoded before it (from the
    // group's start) give the encoder of the pieces before time to finish.
    ensure_enc_codec(s);
    if (!enc_codec_) throw std::logic_error("no encoder");
    // Frames are numbered in the encoder's time base; its packets come back to the stream's.
    const Fraction out_tb = cut::to_fraction(enc_codec_->time_base);
    std::int64_t pts = 0;
    if (out_tb == out_time_base_) {
        pts = trunc_of(Fraction(frame->pts) - s.start_time / in_tb);
        pts = trunc_of(Fraction(pts) * in_tb / out_tb);
        pts = trunc_of(Fraction(pts) + segment_start_in_output / out_tb);
    } else {
        // A coarse encoder time base (one frame): the nearest tick, as copied pictures land on
        // exact output times.
        pts = ((t - s.start_time + segment_start_in_output) / out_tb).round();
    }
    frame->time_base = cut::to_av_rational(out_tb);
    if (pts <= enc_last_pts_) pts = saturating_add(enc_last_pts_, 1);
    enc_last_pts_ = pts;
    note_encoded_frame_duration(frame->pts, pts);
    frame->pts = pts;
    frame->pict_type = next_picture_type();
    frame = scale_frame_if_needed(std::move(frame));
    ++recoded_frames;
    for (auto& p : encode_frame(frame.get())) result.push_back(std::move(p));
    if (piece_progress_ && progress.pictures > 0)
        piece_progress_(std::min(1.0, static_cast<double>(++progress.done) / static_cast<double>(progress.pictures)));
    return true;
}

PacketList VideoCutter::encode_piece_pictures(const CutSegment& s, std::vector<FramePtr> pictures) {
    if (!encoder_inited_) init_encoder();
    PacketList result;
    PieceProgress progress{piece_progress_ ? pictures_between(s.start_time, s.end_time) : 0};
    for (auto& picture : pictures)
        if (!encode_piece_picture(s, std::move(picture), progress, result)) break;
    complete_piece_output(result);
    return result;
}

CutSegment VideoCutter::re_encoded_rest(const CutSegment& s, const CopyablePrefix& prefix) const {
    CutSegment rest = s;
    rest.start_time = Fraction(prefix.end_pts) * in_time_base_;
    return rest;
}

void VideoCutter::complete_piece_output(PacketList& result) {
    for (auto& p : std::exchange(open_piece_output_, {})) result.push_back(std::move(p));
    to_output_time_base(result);
    fix_encoded_packet_durations(result);
}

}  // namespace splicora
