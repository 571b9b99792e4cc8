/*
 * Turns the name of an output file into a muxer, asks that muxer what it can carry, and settles
 * from the answers how the chosen source streams are written. The checks go from cheap to dear: a
 * fixed list for MPEG-TS, FFmpeg's codec table, then a header written into memory.
 * plan_output_streams ties them together: it picks the muxer first, then goes through video, audio
 * and subtitles, and gathers what cannot be carried as refusals in the plan instead of stopping at
 * the first.
 */
#include "splicora/output_format.h"

#include "splicora/export_formats.h"
#include "splicora/ffmpeg_raii.h"
#include "splicora/media_container.h"
#include "splicora/track_cutters.h"
#include "splicora/video_cutter.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/pixfmt.h>
}

#include <algorithm>
#include <cctype>
#include <iterator>
#include <memory>
#include <new>

namespace splicora {

// Compares lengths: when path_without_format gives the path back whole, there is no extension. For
// "cut.MKV" the base has 3 characters, so the text from index 4 on is taken and lowered to "mkv".
// A name that ends in its dot, such as "cut.", comes out empty too.
std::string output_format_of(std::string_view path) {
    const std::string_view base = path_without_format(path);
    if (base.size() == path.size()) return {};
    std::string format(path.substr(base.size() + 1));
    // std::tolower is undefined for negative values, which bytes above 127 can be as plain char;
    // hence the cast to unsigned char first.
    for (auto& c : format) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return format;
}

std::string_view path_without_format(std::string_view path) {
    const auto slash = path.rfind('/');
    // The dot has to lie in the last component: in "/films.old/cut" the component starts at 11 and
    // the last dot is at 6, so the path comes back whole.
    const std::size_t component = slash == std::string_view::npos ? 0 : slash + 1;
    const auto dot = path.rfind('.');
    if (dot == std::string_view::npos || dot < component) return path;
    // A dot counts only with something other than dots before it in the component.
    const auto first_other = path.find_first_not_of('.', component);
    // ".a.mp4" has its first other character at 1 and its last dot at 2, so it gives ".a"; "..mp4"
    // has them at 2 and 1 and is returned unchanged.
    if (first_other == std::string_view::npos || first_other >= dot) return path;
    return path.substr(0, dot);
}

namespace {

// Writes the header of a throwaway muxer in memory with a stream of `par`, after a video stream of
// the muxer's own video codec when `with_video` (muxers such as MXF take no file without one).
bool header_accepts(const AVOutputFormat* fmt, const AVCodecParameters* par, bool with_video) {
    AVFormatContext* ctx = nullptr;
    // A failure while setting up the trial says nothing about the codec, so it counts as accepted
    // here and at the early returns below; the answer is no only when the muxer itself turns the
    // header down.
    if (avformat_alloc_output_context2(&ctx, fmt, nullptr, nullptr) < 0 || !ctx) return true;
    // Frees the context on each return from here on.
    OutputFormatContextPtr owner(ctx);
    if (with_video) {
        AVStream* video = avformat_new_stream(ctx, nullptr);
        if (!video) return true;
        video->codecpar->codec_type = AVMEDIA_TYPE_VIDEO;
        video->codecpar->codec_id = fmt->video_codec;
        video->codecpar->width = 720;
        video->codecpar->height = 576;
        video->codecpar->format = AV_PIX_FMT_YUV420P;
        video->time_base = AVRational{1, 25};
        video->avg_frame_rate = AVRational{25, 1};
    }
    AVStream* st = avformat_new_stream(ctx, nullptr);
    if (!st || avcodec_parameters_copy(st->codecpar, par) < 0) return true;
    // A codec tag belongs to the container it was read from; with 0 the muxer picks its own
    // instead of refusing a foreign one.
    st->codecpar->codec_tag = 0;
    st->time_base = AVRational{1, 90000};
    // Muxers flagged AVFMT_NOFILE do their own output and get no buffer; the others write into
    // memory.
    if (!(fmt->flags & AVFMT_NOFILE) && avio_open_dyn_buf(&ctx->pb) < 0) return true;
    const int level = av_log_get_level();
    // A refused header is an ordinary answer here, so FFmpeg's messages about it are silenced for
    // this one call. The level is global to FFmpeg's log and is put back straight after.
    av_log_set_level(AV_LOG_QUIET);
    const int init = avformat_write_header(ctx, nullptr);
    av_log_set_level(level);
    if (ctx->pb) {
        std::uint8_t* buf = nullptr;
        avio_close_dyn_buf(ctx->pb, &buf);
        av_free(buf);
        // Cleared so that the owner does not meet an I/O context that is already closed.
        ctx->pb = nullptr;
    }
    return init >= 0;
}

// The codecs the MPEG-TS muxer gives a stream type; it writes the header for any other codec but
// leaves its packets where no player finds them.
bool mpegts_carries(AVCodecID id) {
    static const AVCodecID carried[] = {
        AV_CODEC_ID_MPEG1VIDEO, AV_CODEC_ID_MPEG2VIDEO, AV_CODEC_ID_MPEG4,        AV_CODEC_ID_H264,
        AV_CODEC_ID_HEVC,       AV_CODEC_ID_CAVS,       AV_CODEC_ID_DIRAC,        AV_CODEC_ID_VC1,
        AV_CODEC_ID_MP2,        AV_CODEC_ID_MP3,        AV_CODEC_ID_AAC,          AV_CODEC_ID_AAC_LATM,
        AV_CODEC_ID_AC3,        AV_CODEC_ID_EAC3,       AV_CODEC_ID_DTS,          AV_CODEC_ID_TRUEHD,
        AV_CODEC_ID_OPUS,       AV_CODEC_ID_S302M,      AV_CODEC_ID_DVB_SUBTITLE, AV_CODEC_ID_DVB_TELETEXT};
    return std::find(std::begin(carried), std::end(carried), id) != std::end(carried);
}

}  // namespace

bool muxer_can_hold(const AVOutputFormat* fmt, const AVCodecParameters* par) {
    if (fmt->name && std::string(fmt->name) == "mpegts" && !mpegts_carries(par->codec_id)) return false;
    // The codec table says no for sure. Its yes settles video; sound and subtitles still have to
    // pass the muxer's own checks (MOV takes Opus and FLAC only in MP4 mode, for one).
    const int known = avformat_query_codec(fmt, par->codec_id, FF_COMPLIANCE_NORMAL);
    // avformat_query_codec gives 1 for yes, 0 for no and a negative value when the muxer has no
    // way to tell; a negative answer goes on to the trial header, for video as well.
    if (known == 0) return false;
    if (known == 1 && par->codec_type == AVMEDIA_TYPE_VIDEO) return true;
    if (header_accepts(fmt, par, false)) return true;
    // The second trial is for sound and subtitles whose header failed alone: the muxer may have
    // missed a video stream rather than disliked the codec.
    return par->codec_type != AVMEDIA_TYPE_VIDEO && fmt->video_codec != AV_CODEC_ID_NONE &&
           header_accepts(fmt, par, true);
}

const AVOutputFormat* output_format_for(const std::string& out_path) {
    // ".ps" names no muxer of its own: it is an MPEG program stream.
    const char* forced = output_format_of(out_path) == "ps" ? "mpeg" : nullptr;
    // With no forced name the muxer is guessed from the file name's extension.
    return av_guess_format(forced, out_path.c_str(), nullptr);
}

bool output_can_hold(const std::string& out_path, const AVCodecParameters* par) {
    const AVOutputFormat* fmt = output_format_for(out_path);
    return fmt && muxer_can_hold(fmt, par);
}

std::optional<std::string> subtitle_output_codec(const AVOutputFormat* format, const AVCodecParameters* par) {
    // The empty string means a copy and differs from the nullopt at the end, so callers have to
    // test the optional before its text.
    if (muxer_can_hold(format, par)) return std::string();
    const AVCodecDescriptor* source = avcodec_descriptor_get(par->codec_id);
    // Conversion needs text to start from and a decoder for it in the FFmpeg build in use.
    if (!source || !(source->props & AV_CODEC_PROP_TEXT_SUB) || !avcodec_find_decoder(par->codec_id))
        return std::nullopt;
    for (const char* name : {"mov_text", "subrip", "ass", "webvtt"}) {
        const AVCodec* encoder = avcodec_find_encoder_by_name(name);
        if (!encoder) continue;
        // Stands for the stream the encoder would give: type and codec are all that is set, so the
        // muxer is asked about the codec and not about this particular track.
        std::unique_ptr<AVCodecParameters, void (*)(AVCodecParameters*)> probe(
            avcodec_parameters_alloc(), [](AVCodecParameters* p) { avcodec_parameters_free(&p); });
        if (!probe) throw std::bad_alloc();
        probe->codec_type = AVMEDIA_TYPE_SUBTITLE;
        probe->codec_id = encoder->id;
        if (muxer_can_hold(format, probe.get())) return std::string(name);
    }
    return std::nullopt;
}

// The name is asked as well as the codec because a muxer for sound files can still name a video
// codec: FFmpeg's MP3 muxer names PNG, for cover pictures. A null format gives false.
bool writes_sound_only(const AVOutputFormat* format) {
    return format && (is_audio_only_muxer(format->name ? format->name : "") || format->video_codec == AV_CODEC_ID_NONE);
}

namespace {

// The codec parameters of the source's video as written with `settings`: the source's own, or with
// the chosen encoder's codec in full re-encoding (none when that codec is not known).
std::optional<AVCodecID> written_video_codec(const AVStream* video, const VideoSettings* settings) {
    const std::string choice = settings ? settings->codec_override : std::string();
    if (!settings || settings->mode != VideoExportMode::RECODE || choice.empty() || choice == "copy")
        return video->codecpar->codec_id;
    // The choice may name an encoder, as "libx264" does, or a codec, as "hevc" does; encoders are
    // looked up first and both end in a codec id.
    if (const AVCodec* encoder = avcodec_find_encoder_by_name(choice.c_str())) return encoder->id;
    if (const AVCodecDescriptor* d = avcodec_descriptor_get_by_name(choice.c_str())) return d->id;
    return std::nullopt;
}

using ParametersPtr = std::unique_ptr<AVCodecParameters, void (*)(AVCodecParameters*)>;

// A deep copy, so a probe can be given another codec without touching the source stream's own
// parameters.
ParametersPtr copy_parameters(const AVCodecParameters* par) {
    ParametersPtr p(avcodec_parameters_alloc(), [](AVCodecParameters* q) { avcodec_parameters_free(&q); });
    if (!p || avcodec_parameters_copy(p.get(), par) < 0) throw std::bad_alloc();
    return p;
}

}  // namespace

OutputStreamPlan plan_output_streams(const MediaContainer& source, const std::string& out_path,
                                     const StreamChoices& choices) {
    OutputStreamPlan plan;
    plan.format = output_format_for(out_path);
    // Without a muxer there is nothing to check against: the plan goes back with its defaults and
    // no refusals, so callers test the format first.
    if (!plan.format) return plan;
    plan.container = plan.format->name ? plan.format->name : "";
    for (auto& c : plan.container) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const bool sound_only = writes_sound_only(plan.format);

    if (source.video_stream && !sound_only) {
        plan.video = true;
        const AVStream* video = source.video_stream;
        // When the chosen codec is not known, video stays true, video_codec stays AV_CODEC_ID_NONE
        // and no refusal is made.
        if (const auto codec = written_video_codec(video, choices.video)) {
            plan.video_codec = *codec;
            ParametersPtr probe = copy_parameters(video->codecpar);
            probe->codec_id = *codec;
            probe->codec_tag = 0;
            if (!muxer_can_hold(plan.format, probe.get())) {
                const bool encoded = choices.video && choices.video->mode == VideoExportMode::RECODE;
                plan.refusals.push_back({AVMEDIA_TYPE_VIDEO, 0, *codec, encoded});
            }
        }
    }

    if (choices.audio) {
        plan.audio = *choices.audio;
        for (std::size_t k = 0; k < plan.audio.output_tracks.size() && k < source.audio_tracks.size(); ++k) {
            const auto& entry = plan.audio.output_tracks[k];
            // Just the copied tracks are checked; an encoded track's format is the caller's choice
            // and goes into the plan as it stands.
            if (!entry || entry->codec != "passthru") continue;
            const AVCodecParameters* par = source.audio_tracks[k].av_stream->codecpar;
            if (!muxer_can_hold(plan.format, par)) plan.refusals.push_back({AVMEDIA_TYPE_AUDIO, k, par->codec_id});
        }
    }

    const std::size_t subtitle_count = source.subtitle_tracks.size();
    // One entry per source track even in a sound-only file, so the indices match the source's
    // tracks.
    plan.subtitles.assign(subtitle_count, std::nullopt);
    for (std::size_t k = 0; k < subtitle_count && !sound_only; ++k) {
        const auto* flags = choices.subtitle_tracks;
        if (flags && k < flags->size() && !(*flags)[k]) continue;
        const AVCodecParameters* par = source_subtitle_stream(source, static_cast<int>(k))->codecpar;
        plan.subtitles[k] = subtitle_output_codec(plan.format, par);
        // A track left out and a track refused both hold nullopt; the refusal is what tells them
        // apart.
        if (!plan.subtitles[k]) plan.refusals.push_back({AVMEDIA_TYPE_SUBTITLE, k, par->codec_id});
    }
    return plan;
}

}  // namespace splicora
