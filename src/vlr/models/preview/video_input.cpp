#include "vlr/models/preview/video_input.h"

extern "C" {
#include <libavutil/hwcontext.h>
#include <libavutil/imgutils.h>
}

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <thread>

#include "splicora/splicora.h"
#include "vlr/models/preview/decoded_frames.h"

namespace vlr::models {

namespace {

// Frame threads of the preview's decoder. Two keep up with playback at 1080p60 several times over,
// and each one holds a decoding context and pictures of its own (some 8 MiB at 1080p): the
// library's own choice, one per processor up to 16, would hold many times the memory playback
// needs, beside a long file's analysis audio.
constexpr unsigned MAX_DECODE_THREADS = 2;

int decode_threads() {
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, MAX_DECODE_THREADS));
}

// The rows a picture is converted into before it is copied to its own: whole blocks of the
// converter's pixels wide, with room after the last one.
constexpr int RGB_ROW_ALIGNMENT = 32;
constexpr std::size_t RGB_ROWS_SLACK = 256;

}  // namespace

std::optional<AVPixelFormat> planar_420(AVPixelFormat format) {
    switch (format) {
        case AV_PIX_FMT_YUV420P:
        case AV_PIX_FMT_YUVJ420P: return format;
        case AV_PIX_FMT_NV12: return AV_PIX_FMT_YUV420P;
        default: return std::nullopt;
    }
}

std::optional<std::string> video_decoder_name(const splicora::MediaContainer& container) {
    if (!container.video_stream) return std::nullopt;
    const AVCodecID id = container.video_stream->codecpar->codec_id;
    const AVCodec* codec = avcodec_find_decoder(id);
    return std::string(codec ? codec->name : avcodec_get_name(id));
}

VideoInput::VideoInput(const std::string& path, const std::optional<HwAccel>& accel)
    : path_(path),
      packet_(splicora::make_packet()),
      frame_(splicora::make_frame()),
      sw_frame_(splicora::make_frame()),
      scaled_(splicora::make_frame()) {
    format_ = splicora::open_input(path.c_str(), {.open = {.file = path}, .stream_info = {.file = path}});
    stream_ = splicora::first_stream(format_.get(), AVMEDIA_TYPE_VIDEO);
    if (!stream_) throw std::runtime_error("No video stream: '" + path + "'");
    for (unsigned i = 0; i < format_->nb_streams; ++i) {
        if (format_->streams[i] != stream_) format_->streams[i]->discard = AVDISCARD_ALL;
    }
    decoder_ = splicora::open_decoder(
        stream_->codecpar, {.not_found = {.file = path}, .configure = {.file = path}, .open = {.file = path}},
        [&](AVCodecContext* dec, const AVCodec* codec) {
            dec->pkt_timebase = stream_->time_base;
            dec->thread_type = FF_THREAD_FRAME;
            dec->thread_count = decode_threads();
            if (accel) setup_hardware(dec, codec, *accel);
        });
}

VideoInput::~VideoInput() {
    decoder_.reset();
    av_buffer_unref(&hw_device_);
}

void VideoInput::setup_hardware(AVCodecContext* decoder, const AVCodec* codec, const HwAccel& accel) {
    const AVHWDeviceType type = av_hwdevice_find_type_by_name(accel.device_type.c_str());
    if (type == AV_HWDEVICE_TYPE_NONE) return;
    AVPixelFormat pix_fmt = AV_PIX_FMT_NONE;
    for (int i = 0;; ++i) {
        const AVCodecHWConfig* config = avcodec_get_hw_config(codec, i);
        if (!config) break;
        if ((config->methods & AV_CODEC_HW_CONFIG_METHOD_HW_DEVICE_CTX) && config->device_type == type) {
            pix_fmt = config->pix_fmt;
            break;
        }
    }
    // Without a configuration or a device the decoder stays in software (the fallback the
    // accelerator allows).
    if (pix_fmt == AV_PIX_FMT_NONE) return;
    if (av_hwdevice_ctx_create(&hw_device_, type, nullptr, nullptr, 0) < 0) {
        hw_device_ = nullptr;
        return;
    }
    decoder->hw_device_ctx = av_buffer_ref(hw_device_);
    start_marks_.mark(decoder, false);
    decoder->get_format = &VideoInput::pick_format;
    hw_pix_fmt_ = pix_fmt;
}

AVPixelFormat VideoInput::pick_format(AVCodecContext* ctx, const AVPixelFormat* formats) {
    auto* self = static_cast<VideoInput*>(splicora::DecoderStartMarks::owner_of(ctx));
    for (const AVPixelFormat* f = formats; *f != AV_PIX_FMT_NONE; ++f) {
        if (*f == self->hw_pix_fmt_) return *f;
    }
    // The device cannot take this stream: decode in software.
    self->hw_pix_fmt_ = AV_PIX_FMT_NONE;
    for (const AVPixelFormat* f = formats; *f != AV_PIX_FMT_NONE; ++f) {
        const AVPixFmtDescriptor* desc = av_pix_fmt_desc_get(*f);
        if (desc && !(desc->flags & AV_PIX_FMT_FLAG_HWACCEL)) return *f;
    }
    return AV_PIX_FMT_NONE;
}

bool VideoInput::seek(std::int64_t timestamp, bool any_frame, bool gop_start, bool open_group) {
    const int flags = AVSEEK_FLAG_BACKWARD | (any_frame ? AVSEEK_FLAG_ANY : 0);
    if (av_seek_frame(format_.get(), stream_->index, timestamp, flags) < 0) return false;
    restart_sequence();
    if (gop_start) skip_before_dts_ = timestamp;
    if (gop_start && open_group) start_marks_.start_first_group();
    return true;
}

bool VideoInput::before_gop_start(const AVPacket& packet) {
    if (!skip_before_dts_) return false;
    // Decode timestamps only grow: the first packet at or after the group's start (its keyframe)
    // ends the skipping. Right after a seek the demuxer may not know a packet's decode timestamp
    // (Matroska stores none); then only a keyframe presented at or after that point ends it, and
    // a packet without any timestamp is never passed over.
    const std::int64_t start = *skip_before_dts_;
    const bool reached = packet.dts != AV_NOPTS_VALUE ? packet.dts >= start
                                                      : packet.pts == AV_NOPTS_VALUE ||
                                                            ((packet.flags & AV_PKT_FLAG_KEY) && packet.pts >= start);
    if (reached) skip_before_dts_.reset();
    return !reached;
}

void VideoInput::restart_sequence() {
    avcodec_flush_buffers(decoder_.get());
    skip_before_dts_.reset();
    start_marks_.stop_marking();
    draining_ = false;
    ended_ = false;
}

bool VideoInput::receive() {
    const int rc = avcodec_receive_frame(decoder_.get(), frame_.get());
    if (rc >= 0) return true;
    if (rc == AVERROR_EOF) ended_ = true;
    return false;
}

const AVFrame* VideoInput::next_frame(const DecodeErrorSink& on_skipped) {
    if (ended_) return nullptr;
    av_frame_unref(frame_.get());
    while (true) {
        if (receive()) return frame_.get();
        if (ended_) return nullptr;
        if (draining_) {
            // A decoder that reports an error while draining has nothing more to give.
            ended_ = true;
            return nullptr;
        }
        const int rc = av_read_frame(format_.get(), packet_.get());
        if (rc == AVERROR_EOF) {
            draining_ = true;
            avcodec_send_packet(decoder_.get(), nullptr);
            continue;
        }
        if (rc < 0) {
            ended_ = true;
            throw splicora::AvError(rc, path_);
        }
        if (packet_->stream_index == stream_->index && packet_observer_) packet_observer_(*packet_);
        if (packet_->stream_index != stream_->index || before_gop_start(*packet_)) {
            av_packet_unref(packet_.get());
            continue;
        }
        start_marks_.mark_packet(decoder_.get(), *packet_);
        const int sent = avcodec_send_packet(decoder_.get(), packet_.get());
        av_packet_unref(packet_.get());
        if (sent < 0 && sent != AVERROR(EAGAIN) && on_skipped) on_skipped(splicora::av_error_text(sent));
    }
}

splicora::FramePtr VideoInput::keep(const AVFrame* frame) {
    splicora::FramePtr kept = splicora::make_frame();
    if (hw_pix_fmt_ != AV_PIX_FMT_NONE && frame->format == hw_pix_fmt_) {
        splicora::check_av_error(av_hwframe_transfer_data(kept.get(), frame, 0), path_, "hardware frame transfer");
        splicora::check_av_error(av_frame_copy_props(kept.get(), frame), path_, "frame properties");
    } else {
        splicora::check_av_error(av_frame_ref(kept.get(), frame), path_, "frame reference");
    }
    return kept;
}

FrameImagePtr VideoInput::to_rgb(const AVFrame* frame, std::pair<int, int> bound) {
    const AVFrame* source = frame;
    if (hw_pix_fmt_ != AV_PIX_FMT_NONE && frame->format == hw_pix_fmt_) {
        av_frame_unref(sw_frame_.get());
        splicora::check_av_error(av_hwframe_transfer_data(sw_frame_.get(), frame, 0), path_, "hardware frame transfer");
        source = sw_frame_.get();
    }
    if (source->width <= 0 || source->height <= 0 || source->format < 0)
        throw std::runtime_error("frame without picture");
    // No larger than the bound, in the picture's shape: a picture shown in a part of the window
    // needs no more pixels than that part has.
    int width = source->width;
    int height = source->height;
    if (bound.first > 0 && bound.second > 0 && (width > bound.first || height > bound.second)) {
        const double scale =
            std::min(static_cast<double>(bound.first) / width, static_cast<double>(bound.second) / height);
        width = std::max(2, static_cast<int>(std::lround(width * scale)));
        height = std::max(2, static_cast<int>(std::lround(height * scale)));
    }
    std::shared_ptr<FrameImage> image = images_.make(width, height);
    image->set_reduced(width != source->width || height != source->height);
    uint8_t* dst[4] = {image->mutable_data(), nullptr, nullptr, nullptr};
    int dst_stride[4] = {image->bytes_per_line(), 0, 0, 0};
    const auto format = static_cast<AVPixelFormat>(source->format);
    const std::optional<AVPixelFormat> planar = planar_420(format);
    if (planar) {
        // Scaling straight into packed RGB runs the scaler's slow generic output for every pixel of
        // the picture; scaling the planes first and converting the result at its size takes the
        // converter's fast path and costs a fraction of the time, for the same picture. The fast path
        // takes rows in pairs: a picture of an odd height is converted with its last row twice, the
        // second one left out of the picture.
        const int even_height = height + (height & 1);
        const AVFrame* planes = source;
        if (image->reduced() || even_height != height || format != *planar) {
            scale_to_planes(source, *planar, width, height, even_height);
            planes = scaled_.get();
        }
        sws_.reset(sws_getCachedContext(sws_.release(), width, even_height, *planar, width, even_height,
                                        AV_PIX_FMT_RGB24, SWS_BICUBIC, nullptr, nullptr, nullptr));
        if (!sws_) throw std::runtime_error("cannot convert pixel format to rgb24");
        // The converter writes whole blocks of pixels, past the end of a row that is not a multiple of
        // them: it converts into rows with room to spare, copied into the picture's exact rows.
        const int padded_stride = FFALIGN(width, RGB_ROW_ALIGNMENT) * 3;
        rgb_rows_.resize(static_cast<std::size_t>(padded_stride) * even_height + RGB_ROWS_SLACK);
        uint8_t* padded[4] = {rgb_rows_.data(), nullptr, nullptr, nullptr};
        int padded_strides[4] = {padded_stride, 0, 0, 0};
        const int rows = sws_scale(sws_.get(), planes->data, planes->linesize, 0, even_height, padded, padded_strides);
        if (rows != even_height) throw std::runtime_error("rgb24 conversion failed");
        av_image_copy_plane(dst[0], dst_stride[0], rgb_rows_.data(), padded_stride, dst_stride[0], height);
        return image;
    }
    sws_.reset(sws_getCachedContext(sws_.release(), source->width, source->height, format, width, height,
                                    AV_PIX_FMT_RGB24, SWS_BICUBIC, nullptr, nullptr, nullptr));
    if (!sws_) throw std::runtime_error("cannot convert pixel format to rgb24");
    const int rows = sws_scale(sws_.get(), source->data, source->linesize, 0, source->height, dst, dst_stride);
    if (rows != height) throw std::runtime_error("rgb24 conversion failed");
    return image;
}

void VideoInput::scale_to_planes(const AVFrame* source, AVPixelFormat planar, int width, int height, int rows) {
    if (scaled_->width != width || scaled_->height != rows || scaled_->format != planar) {
        av_frame_unref(scaled_.get());
        scaled_->width = width;
        scaled_->height = rows;
        scaled_->format = planar;
        splicora::check_av_error(av_frame_get_buffer(scaled_.get(), 0), path_, "picture buffer");
    }
    plane_scaler_.reset(sws_getCachedContext(plane_scaler_.release(), source->width, source->height,
                                             static_cast<AVPixelFormat>(source->format), width, height, planar,
                                             SWS_BICUBIC, nullptr, nullptr, nullptr));
    if (!plane_scaler_) throw std::runtime_error("cannot scale the picture");
    const int scaled = sws_scale(plane_scaler_.get(), source->data, source->linesize, 0, source->height, scaled_->data,
                                 scaled_->linesize);
    if (scaled != height) throw std::runtime_error("picture scaling failed");
    // The luma rows beyond the picture repeat its last one (the chroma rows cover them already).
    for (int row = height; row < rows; ++row)
        std::memcpy(scaled_->data[0] + static_cast<std::ptrdiff_t>(row) * scaled_->linesize[0],
                    scaled_->data[0] + static_cast<std::ptrdiff_t>(height - 1) * scaled_->linesize[0],
                    static_cast<std::size_t>(width));
}

bool VideoInput::store(FrameImageCache& cache, std::uint64_t generation, const AVFrame* frame, std::int64_t global,
                       bool is_keyframe) {
    return cache.store_frame(generation, global, to_rgb(frame, cache.picture_bound()),
                             pict_type_to_string(static_cast<int>(frame->pict_type)), is_keyframe);
}

bool seek_to_frame(VideoInput& input, const SessionParams& p, std::int64_t target_index, bool or_file_start) {
    const std::int64_t dts = compute_seek_dts_for_gop(target_index, p.key_indices, p.gop_start_times_dts,
                                                      p.gop_needs_priming, p.frame_times, p.start_offset, p.time_base);
    // Only a group's own decode timestamp is a packet's; one estimated from a frame time is not.
    const auto group = std::find(p.gop_start_times_dts.begin(), p.gop_start_times_dts.end(), dts);
    const bool gop_start = group != p.gop_start_times_dts.end();
    const auto k = static_cast<std::size_t>(group - p.gop_start_times_dts.begin());
    const bool open_group = gop_start && k < p.gop_needs_priming.size() && p.gop_needs_priming[k];
    return input.seek(dts, false, gop_start, open_group) || input.seek(dts, true, gop_start, open_group) ||
           (or_file_start && input.seek(0, true));
}

}  // namespace vlr::models
