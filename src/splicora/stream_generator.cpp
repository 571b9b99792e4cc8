#include "splicora/stream_generator.h"

#include "splicora/background_threads.h"
#include "splicora/cut_ffmpeg.h"
#include "splicora/mp4_track_flags.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

namespace splicora {

namespace {
std::string lower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The muxers that write an MP4/MOV movie header with per-track header flags.
bool writes_track_headers(const AVOutputFormat* fmt) {
    if (!fmt || !fmt->name || (fmt->flags & AVFMT_NOFILE)) return false;
    const std::string name = lower(fmt->name);
    for (const char* family : {"mp4", "mov", "ipod", "3gp", "3g2", "psp", "ismv", "f4v"})
        if (name == family) return true;
    return false;
}
}  // namespace

OutputContainer::OutputContainer(const std::string& path, const std::string& format_name,
                                 const std::string& name_for_guess)
    : path_(path), display_name_(name_for_guess.empty() ? path : name_for_guess) {
    const std::string& guess_name = display_name_;
    const AVOutputFormat* fmt =
        av_guess_format(format_name.empty() ? nullptr : format_name.c_str(), guess_name.c_str(), nullptr);
    if (!fmt) throw std::runtime_error("Could not find a muxer for '" + guess_name + "'");
    AVFormatContext* raw = nullptr;
    cut::check_av(avformat_alloc_output_context2(&raw, fmt, nullptr, path.c_str()),
                  "Cannot create output '" + guess_name + "'");
    ctx_.reset(raw);
    if (!(fmt->flags & AVFMT_NOFILE))
        cut::check_av(avio_open(&ctx_->pb, path.c_str(), AVIO_FLAG_WRITE),
                      "Cannot open '" + guess_name + "' for writing");
}

OutputContainer::~OutputContainer() {
    // An output given up before it was closed (a cancel, a failure) wants nothing more from its
    // encoders, but closing one waits for the pictures it is still coding on its threads: libx264
    // finishes every picture in flight and its look-ahead's analysis first, half a second at
    // 1080p. Those encoders are closed on a thread of their own, so that the run ends at once.
    if (!closed_ && !encoders_.empty()) {
        auto contexts = std::make_shared<std::vector<CodecContextPtr>>();
        for (auto& e : encoders_)
            if (e->context) contexts->push_back(std::move(e->context));
        // Joined before the program exits; without a thread to be had they are closed here.
        if (!run_in_background([contexts] { contexts->clear(); })) contexts->clear();
    }
    encoders_.clear();
    ctx_.reset();
}

const AVOutputFormat* OutputContainer::format() const { return ctx_->oformat; }

std::string OutputContainer::container_name() const {
    return ctx_->oformat && ctx_->oformat->name ? lower(ctx_->oformat->name) : std::string();
}

AVStream* OutputContainer::add_template_stream(const AVStream* tmpl) {
    AVStream* st = avformat_new_stream(ctx_.get(), nullptr);
    if (!st) throw std::bad_alloc();
    cut::check_av(avcodec_parameters_copy(st->codecpar, tmpl->codecpar), "Cannot copy stream parameters");
    st->codecpar->codec_tag = 0;
    return st;
}

AVStream* OutputContainer::add_encoder_stream(const std::string& codec_name) {
    const AVCodec* codec = avcodec_find_encoder_by_name(codec_name.c_str());
    if (!codec) {
        if (const AVCodecDescriptor* d = avcodec_descriptor_get_by_name(codec_name.c_str()))
            codec = avcodec_find_encoder(d->id);
    }
    if (!codec) throw std::runtime_error("Unknown encoder '" + codec_name + "'");
    AVStream* st = avformat_new_stream(ctx_.get(), nullptr);
    if (!st) throw std::bad_alloc();
    auto enc = std::make_unique<Encoder>();
    enc->stream = st;
    enc->context.reset(avcodec_alloc_context3(codec));
    if (!enc->context) throw std::bad_alloc();
    st->codecpar->codec_type = codec->type;
    st->codecpar->codec_id = codec->id;
    encoders_.push_back(std::move(enc));
    return st;
}

OutputContainer::Encoder* OutputContainer::find_encoder(const AVStream* stream) const {
    for (const auto& e : encoders_)
        if (e->stream == stream) return e.get();
    return nullptr;
}

AVCodecContext* OutputContainer::encoder_of(const AVStream* stream) const {
    Encoder* e = find_encoder(stream);
    return e ? e->context.get() : nullptr;
}

std::map<std::string, std::string>& OutputContainer::encoder_options(const AVStream* stream) {
    Encoder* e = find_encoder(stream);
    if (!e) throw std::logic_error("stream has no encoder");
    return e->options;
}

void OutputContainer::write_header(const std::map<std::string, std::string>& options) {
    for (auto& e : encoders_) {
        AVCodecContext* c = e->context.get();
        if (!avcodec_is_open(c)) {
            if (ctx_->oformat->flags & AVFMT_GLOBALHEADER) c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
            AVDictionary* dict = nullptr;
            for (const auto& [k, v] : e->options) av_dict_set(&dict, k.c_str(), v.c_str(), 0);
            // FFmpeg clears the context's codec when opening fails: keep its name first.
            const AVCodec* codec = c->codec;
            const std::string codec_name = codec && codec->name ? codec->name : "unknown";
            const int r = avcodec_open2(c, codec, &dict);
            av_dict_free(&dict);
            cut::check_av(r, "Cannot open encoder '" + codec_name + "'");
        }
        cut::check_av(avcodec_parameters_from_context(e->stream->codecpar, c), "Cannot configure output stream");
    }
    // Matroska stores an Opus packet's time with the stream's codec delay added, which its readers
    // take off again; an encoder stamps its packets without it (its first at minus the delay).
    const std::string name = container_name();
    const bool delay_in_times = name.find("matroska") != std::string::npos || name.find("webm") != std::string::npos;
    written_ahead_.assign(ctx_->nb_streams, 0);
    for (auto& e : encoders_) {
        const AVCodecParameters* par = e->stream->codecpar;
        if (delay_in_times && par->codec_id == AV_CODEC_ID_OPUS && par->initial_padding > 0 && par->sample_rate > 0)
            written_ahead_[static_cast<std::size_t>(e->stream->index)] = par->initial_padding;
    }
    AVDictionary* dict = nullptr;
    for (const auto& [k, v] : options) av_dict_set(&dict, k.c_str(), v.c_str(), 0);
    const int r = avformat_write_header(ctx_.get(), &dict);
    av_dict_free(&dict);
    cut::check_av(r, "Cannot write the header of '" + display_name_ + "'");
    header_written_ = true;
}

void OutputContainer::mux(PacketPtr packet) {
    if (!packet) return;
    if (packet->stream_index < 0 || packet->stream_index >= static_cast<int>(ctx_->nb_streams))
        throw std::logic_error("packet for an unknown output stream");
    AVStream* st = ctx_->streams[packet->stream_index];
    if (st->codecpar->codec_type != AVMEDIA_TYPE_VIDEO) packet->dts = packet->pts;
    const AVRational from = cut::has_time_base(packet->time_base) ? packet->time_base : st->time_base;
    if (time_offset_.sign() != 0) {
        // Moved on exactly, then rounded once to the stream's ticks as the rest is.
        const Fraction to = cut::to_fraction(st->time_base);
        const Fraction source = cut::to_fraction(from);
        const auto moved = [&](std::int64_t ts) {
            return ts == AV_NOPTS_VALUE ? ts : ((Fraction(ts) * source + time_offset_) / to).round();
        };
        packet->pts = moved(packet->pts);
        packet->dts = moved(packet->dts);
        packet->duration = av_rescale_q(packet->duration, from, st->time_base);
    } else {
        av_packet_rescale_ts(packet.get(), from, st->time_base);
    }
    packet->time_base = st->time_base;
    if (static_cast<std::size_t>(packet->stream_index) < written_ahead_.size()) {
        const std::int64_t samples = written_ahead_[static_cast<std::size_t>(packet->stream_index)];
        if (samples > 0) {
            const std::int64_t ahead = av_rescale_q(samples, AVRational{1, st->codecpar->sample_rate}, st->time_base);
            if (packet->pts != AV_NOPTS_VALUE) packet->pts += ahead;
            if (packet->dts != AV_NOPTS_VALUE) packet->dts += ahead;
        }
    }
    if (st->codecpar->codec_type != AVMEDIA_TYPE_VIDEO && packet->dts != AV_NOPTS_VALUE) {
        // A coarse stream time base (AVI counts audio in frames) can merge two times that
        // differ in the source's: the later one moves on by one tick.
        if (last_dts_.size() < ctx_->nb_streams) last_dts_.resize(ctx_->nb_streams, AV_NOPTS_VALUE);
        std::int64_t& last = last_dts_[static_cast<std::size_t>(packet->stream_index)];
        if (last != AV_NOPTS_VALUE && packet->dts <= last) packet->pts = packet->dts = last + 1;
        last = packet->dts;
    }
    cut::check_av(av_interleaved_write_frame(ctx_.get(), packet.get()),
                  "Cannot write packet to '" + display_name_ + "'");
}

void OutputContainer::close() {
    if (closed_) return;
    closed_ = true;
    int r = 0;
    // The subtitle tracks that are not the default one, which the MP4 muxer would turn on anyway.
    std::vector<bool> hidden_subtitles;
    bool any_hidden = false;
    if (header_written_ && writes_track_headers(ctx_->oformat)) {
        for (unsigned i = 0; i < ctx_->nb_streams; ++i) {
            const AVStream* st = ctx_->streams[i];
            const bool hidden =
                st->codecpar->codec_type == AVMEDIA_TYPE_SUBTITLE && !(st->disposition & AV_DISPOSITION_DEFAULT);
            hidden_subtitles.push_back(hidden);
            any_hidden = any_hidden || hidden;
        }
    }
    if (header_written_) r = av_write_trailer(ctx_.get());
    encoders_.clear();
    ctx_.reset();
    cut::check_av(r, "Cannot finish '" + display_name_ + "'");
    if (!any_hidden) return;
    try {
        clear_subtitle_track_enabled(path_, hidden_subtitles, display_name_);
    } catch (const std::runtime_error& e) {
        throw std::runtime_error("Cannot finish '" + display_name_ + "': " + e.what());
    }
}

}  // namespace splicora
