// Owning handles for FFmpeg objects and the one way FFmpeg errors become exceptions.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavcodec/bsf.h>
#include <libavfilter/avfilter.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace splicora {

struct InputFormatContextDeleter {
    void operator()(AVFormatContext* ctx) const noexcept { avformat_close_input(&ctx); }
};
// A demuxer opened with avformat_open_input.
using FormatContextPtr = std::unique_ptr<AVFormatContext, InputFormatContextDeleter>;

struct OutputFormatContextDeleter {
    void operator()(AVFormatContext* ctx) const noexcept {
        if (!ctx) return;
        if (ctx->pb && ctx->oformat && !(ctx->oformat->flags & AVFMT_NOFILE)) avio_closep(&ctx->pb);
        avformat_free_context(ctx);
    }
};
// A muxer made with avformat_alloc_output_context2 (its file, when opened, is closed too).
using OutputFormatContextPtr = std::unique_ptr<AVFormatContext, OutputFormatContextDeleter>;

// Frees a codec context, or, while a call given up by call_unless_cancelled still runs on it,
// leaves it to that call's thread to free when the call returns.
void free_codec_context(AVCodecContext* ctx) noexcept;

struct CodecContextDeleter {
    void operator()(AVCodecContext* ctx) const noexcept { free_codec_context(ctx); }
};
using CodecContextPtr = std::unique_ptr<AVCodecContext, CodecContextDeleter>;

struct PacketDeleter {
    void operator()(AVPacket* p) const noexcept { av_packet_free(&p); }
};
using PacketPtr = std::unique_ptr<AVPacket, PacketDeleter>;

struct FrameDeleter {
    void operator()(AVFrame* f) const noexcept { av_frame_free(&f); }
};
using FramePtr = std::unique_ptr<AVFrame, FrameDeleter>;

struct SwrContextDeleter {
    void operator()(SwrContext* s) const noexcept { swr_free(&s); }
};
using SwrContextPtr = std::unique_ptr<SwrContext, SwrContextDeleter>;

struct SwsContextDeleter {
    void operator()(SwsContext* s) const noexcept { sws_freeContext(s); }
};
using SwsContextPtr = std::unique_ptr<SwsContext, SwsContextDeleter>;

struct BsfContextDeleter {
    void operator()(AVBSFContext* b) const noexcept { av_bsf_free(&b); }
};
using BsfContextPtr = std::unique_ptr<AVBSFContext, BsfContextDeleter>;

struct FilterGraphDeleter {
    void operator()(AVFilterGraph* g) const noexcept { avfilter_graph_free(&g); }
};
using FilterGraphPtr = std::unique_ptr<AVFilterGraph, FilterGraphDeleter>;

// Runs `call`, a call into the codec context `ctx` that may take long and reads no cancel flag
// (libaom codes a whole picture inside one encoder call), on a thread of its own, and waits for it
// or for `cancel` to be set. Returns the call's result, or none once `cancel` is set: the call then
// goes on by itself, keeping what `call` holds, and the context is freed only after it returns
// (free_codec_context). Nothing else may use the context after a call was given up. Without a
// flag, or without a thread to be had, the call runs here.
std::optional<int> call_unless_cancelled(AVCodecContext* ctx, const std::atomic<bool>* cancel,
                                         std::function<int()> call);

// New empty packet / frame; throw std::bad_alloc when FFmpeg cannot allocate.
PacketPtr make_packet();
FramePtr make_frame();
// A new reference to the same payload and properties (throws AvError on failure).
PacketPtr clone_packet(const AVPacket* packet);

// FFmpeg's text for an error code (av_strerror).
std::string av_error_text(int error);

// An error reported by FFmpeg. The message is "<FFmpeg text>: '<file>'" (or the bare text when no
// file is involved), prefixed by "<what>: " when a context is given.
class AvError : public std::runtime_error {
public:
    AvError(int code, const std::string& file, const std::string& what = {});
    int code() const noexcept { return code_; }
    const std::string& file() const noexcept { return file_; }

private:
    int code_;
    std::string file_;
};

// Throws AvError when `error` is negative; returns it otherwise.
int check_av_error(int error, const std::string& file, const std::string& what = {});

// A media path that names no regular file: a named pipe, a device, a socket or a folder, which an
// open could wait on forever or read without end. The message says what the path is:
// "Not a regular file but a named pipe: '<path>'".
class NotRegularFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws NotRegularFileError when `path` opens as something other than a regular file. It looks
// through a non-blocking open, so a named pipe without a writer does not hold it up; a path that
// cannot be opened at all is left for the real open to report.
void require_regular_file(const std::string& path);

// Opening an input and its decoder, the sequence every reader of media files goes through.

// How one failed step of opening is reported: an AvError with this file and context, or, when
// `message` is set, a std::runtime_error with exactly that text.
struct OpenErrorText {
    std::string file{};
    std::string what{};
    std::string message{};
};

struct InputErrorTexts {
    OpenErrorText open{};
    OpenErrorText stream_info{};  // used when the stream information is read
};

// Opens a demuxer on `url` and, with `read_stream_info`, reads the stream information. `custom`
// is a context the caller allocated with its own I/O (the url may then be null); it belongs to this
// call from then on and is freed when opening fails.
FormatContextPtr open_input(const char* url, const InputErrorTexts& texts, bool read_stream_info = true,
                            AVFormatContext* custom = nullptr);

// Reads the stream information of an open demuxer (see open_input).
void read_stream_info(AVFormatContext* format, const OpenErrorText& text);

// The first stream of `type` (attached pictures skipped unless `skip_attached_pictures` is false), or
// null.
AVStream* first_stream(const AVFormatContext* format, AVMediaType type, bool skip_attached_pictures = true);

struct DecoderErrorTexts {
    OpenErrorText not_found{};  // no decoder for the codec (AVERROR_DECODER_NOT_FOUND as the AvError code)
    OpenErrorText configure{};  // the parameters cannot be copied into the decoder
    OpenErrorText open{};
};

// A decoder for `par`, configured by `configure` (threads, packet time base, hardware) after the
// parameters are set and before it is opened. Allocation failures throw std::bad_alloc.
CodecContextPtr open_decoder(const AVCodecParameters* par, const DecoderErrorTexts& texts,
                             const std::function<void(AVCodecContext*, const AVCodec*)>& configure = {});

}  // namespace splicora
