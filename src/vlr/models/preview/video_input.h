// The preview's own FFmpeg input of one media file: its first video stream, a decoder with
// frame-level threading (on a hardware device when asked and possible, else in software), seeking,
// the sequence of decoded frames from the current position, and conversion to packed RGB.
// Used by one thread at a time (a decode session's or the prefetch scout's worker).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "splicora/decoder_start.h"
#include "splicora/splicora.h"
#include "vlr/models/preview/frame_image_cache.h"
#include "vlr/models/preview/hw_accel.h"
#include "vlr/models/preview/session_params.h"

namespace splicora {
class MediaContainer;
}

namespace vlr::models {

// The name of the decoder of the container's video stream ("h264", "hevc", ...); none without one.
std::optional<std::string> video_decoder_name(const splicora::MediaContainer& container);

// The planar 8-bit 4:2:0 format a picture of `format` is scaled in before it is converted to RGB (the
// same format, or planar for the semi-planar one); none for other formats, converted in one step.
std::optional<AVPixelFormat> planar_420(AVPixelFormat format);

// Receives the text of an error that was skipped (a packet the decoder refused).
using DecodeErrorSink = std::function<void(const std::string& error_text)>;
// Sees each packet of the video stream as it is read, before it is decoded or passed over.
using PacketObserver = std::function<void(const AVPacket& packet)>;

class VideoInput {
public:
    // Opens the file and its first video stream's decoder. With an accelerator, the decoder runs on
    // that device type when a device can be created and the decoder offers it, in software
    // otherwise. Throws splicora::AvError (or std::runtime_error without a video stream).
    VideoInput(const std::string& path, const std::optional<HwAccel>& accel);
    ~VideoInput();
    VideoInput(const VideoInput&) = delete;
    VideoInput& operator=(const VideoInput&) = delete;

    // Whether the decoder runs on a hardware device.
    bool hwaccel_active() const { return hw_pix_fmt_ != AV_PIX_FMT_NONE; }
    const AVStream* stream() const { return stream_; }

    // Seeks the video stream towards earlier positions to `timestamp` (stream time base), keyframes
    // only unless `any_frame`; false when the demuxer refuses. A successful seek starts a new frame
    // sequence (frames buffered from before it are dropped).
    //
    // With `gop_start`, the timestamp is the decode timestamp of a keyframe packet where decoding is
    // to begin. Demuxers that seek by presentation time (MP4, Matroska) land one group of pictures
    // early for it; the packets before that keyframe are then read past without being decoded, so
    // the sequence starts at the keyframe as if the seek had landed on it. With `open_group` too,
    // the keyframe's group refers to pictures before it: its packets, up to the next keyframe,
    // are marked for the decoder (see splicora::DecoderStartMarks).
    bool seek(std::int64_t timestamp, bool any_frame, bool gop_start = false, bool open_group = false);
    // Starts a new frame sequence from the current position.
    void restart_sequence();
    // Shows every video packet read from now on to `observer` (none: to nobody).
    void observe_packets(PacketObserver observer) { packet_observer_ = std::move(observer); }
    // The next decoded frame in output order, or nullptr once the sequence has ended (and on every
    // later call until the next seek). A packet the decoder refuses is skipped and its error text
    // goes to `on_skipped`; a read error of the demuxer throws and ends the sequence.
    const AVFrame* next_frame(const DecodeErrorSink& on_skipped);
    // A reference to the frame that outlives the next call of next_frame, in system memory (a frame
    // decoded on a device is brought over, so the device's frames are not held). Throws on failure.
    splicora::FramePtr keep(const AVFrame* frame);
    // The frame as packed 8-bit RGB (brought to system memory first when it was
    // decoded on a device), in a buffer an earlier image of this input gave back when there is one.
    // Throws on failure.
    // At most `bound` pixels wide and high (keeping the picture's shape); 0 x 0: the decoded size.
    // A 4:2:0 picture made smaller is scaled in its planes (bicubic) and then converted at the
    // smaller size; any other picture is scaled and converted in one step.
    FrameImagePtr to_rgb(const AVFrame* frame, std::pair<int, int> bound = {0, 0});
    // Converts the frame, no larger than the cache's picture bound, and stores it in the cache under `global` with its picture-type letters and
    // keyframe flag, unless the cache was emptied since `generation` (false then). Throws (storing
    // nothing) when the conversion fails.
    bool store(FrameImageCache& cache, std::uint64_t generation, const AVFrame* frame, std::int64_t global,
               bool is_keyframe);

private:
    static AVPixelFormat pick_format(AVCodecContext* ctx, const AVPixelFormat* formats);
    void setup_hardware(AVCodecContext* decoder, const AVCodec* codec, const HwAccel& accel);
    bool receive();
    bool before_gop_start(const AVPacket& packet);
    // Scales the picture's planes into scaled_, `planar` at that size, in a frame of `rows` rows
    // (at least `height`) whose rows beyond the picture repeat its last one.
    void scale_to_planes(const AVFrame* source, AVPixelFormat planar, int width, int height, int rows);

    std::string path_;
    splicora::FormatContextPtr format_;
    // Declared before the decoder, which reports through them until it is freed; the decoder's
    // callbacks find this input through them. After a seek to an open group they mark its packets
    // up to the next keyframe.
    splicora::DecoderStartMarks start_marks_{this};
    splicora::CodecContextPtr decoder_;
    AVStream* stream_ = nullptr;
    AVBufferRef* hw_device_ = nullptr;
    AVPixelFormat hw_pix_fmt_ = AV_PIX_FMT_NONE;
    splicora::PacketPtr packet_;
    splicora::FramePtr frame_;
    splicora::FramePtr sw_frame_;
    splicora::SwsContextPtr sws_;
    // A picture made smaller in its planes before it is converted, and the scaler that makes it.
    splicora::FramePtr scaled_;
    splicora::SwsContextPtr plane_scaler_;
    std::vector<std::uint8_t> rgb_rows_;
    FrameImagePool images_;
    PacketObserver packet_observer_;
    bool draining_ = false;
    bool ended_ = false;
    // After a seek to a group of pictures: the decode timestamp of its keyframe, until it is read.
    std::optional<std::int64_t> skip_before_dts_;
};

// Seeks `input` so that decoding reaches the local frame `target_index` of the file `params`
// describes: to the decode timestamp of its group of pictures (or of the group before, when that
// one needs priming), keyframes only, else with any frame; with `or_file_start`, to the file's
// start when both fail. False when every attempt failed (the frame sequence is unchanged).
bool seek_to_frame(VideoInput& input, const SessionParams& params, std::int64_t target_index, bool or_file_start);

}  // namespace vlr::models
