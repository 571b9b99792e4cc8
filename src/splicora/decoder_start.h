// The reports of a decoder that starts at the keyframe of an open group of pictures.
//
// FFmpeg's H.264 decoder started at a keyframe that is no IDR picture reports, at error level,
// what the pictures of that first group miss from before the keyframe: the references of the
// group's leading pictures (shown before the keyframe, referring to the group before it) and the
// memory-management commands that release pictures decoded before the keyframe. Neither is a
// fault: the decoder gives out no leading picture of the group it started in, and the pictures it
// gives out refer to nothing before the keyframe. A decoder started so marks the packets of that
// first group, and the process's FFmpeg log passes these known reports of marked packets at
// verbose level (they stay there for whoever raises FFmpeg's log level). Every other report, and
// these same reports of packets not marked, pass to FFmpeg's own log unchanged.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
}

namespace splicora {

class DecoderStartMarks {
public:
    // `owner`: what the decoder's own callbacks find through owner_of. Routes FFmpeg's log through
    // the lowering of marked reports (once per process).
    explicit DecoderStartMarks(void* owner = nullptr);
    ~DecoderStartMarks();
    DecoderStartMarks(const DecoderStartMarks&) = delete;
    DecoderStartMarks& operator=(const DecoderStartMarks&) = delete;

    // Marks (or stops marking) the packets given to `decoder` from now on. The decoder's opaque
    // field stands for the marks from now on: its frame threads take it over with each packet, so
    // that what they report while decoding a packet is known to be of a marked packet.
    void mark(AVCodecContext* decoder, bool first_group);

    // Marking a restart's first group by its packets: after start_first_group(), each packet given
    // to mark_packet() is marked from the group's own keyframe up to the next keyframe, which ends
    // the marking; stop_marking() ends it at once.
    void start_first_group() {
        in_first_group_ = true;
        keyframe_seen_ = false;
    }
    void stop_marking() {
        in_first_group_ = false;
        keyframe_seen_ = false;
    }
    // Marks `decoder` for `packet`, about to be sent to it.
    void mark_packet(AVCodecContext* decoder, const AVPacket& packet);

    // The owner of the marks of a decoder that mark() was called on (for the decoder's callbacks).
    static void* owner_of(const AVCodecContext* decoder);

private:
    struct Tag {
        DecoderStartMarks* marks;
    };
    void* owner_;
    Tag plain_{this};
    Tag marked_{this};
    bool in_first_group_ = false;
    bool keyframe_seen_ = false;
};

}  // namespace splicora
