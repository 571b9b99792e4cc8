// Real Opus packets from a libopus-encoded fixture, the reference stream's decoder context, and
// pattern matchers of Opus tracks that expect a fixed number of packets per gap.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "splicora/splicora.h"
#include "support/fixtures.h"
#include "vlr/media/mp4_recovery/mp4_recovery_patterns.h"

namespace vlr::media::test {

struct OpusReference {
    splicora::FormatContextPtr fmt;
    splicora::CodecContextPtr ctx;  // the stream's own decoder context, not opened
    AVStream* stream = nullptr;
    std::vector<ByteString> packets;  // in stream order

    // The OpusHead pre-skip: FFmpeg's libopus decoder drops that many samples of every packet it
    // decodes as the first of a stream, which every trial decode is.
    int pre_skip() const {
        const AVCodecParameters* par = stream->codecpar;
        return par->extradata_size >= 12 ? par->extradata[10] | (par->extradata[11] << 8) : 0;
    }
};

inline OpusReference open_opus_reference(int channels = 1) {
    OpusReference ref;
    const std::string name = "recovery_opus_" + std::to_string(channels) + "ch.mkv";
    const auto path =
        vlr::test::ffmpeg_fixture(name, {"-f", "lavfi", "-i",
                                         "sine=frequency=330:sample_rate=48000:duration=2,aformat=channel_layouts=" +
                                             std::string(channels == 1 ? "mono" : "stereo"),
                                         "-c:a", "libopus", "-b:a", "48k", "-vbr", "off", "-frame_duration", "20"});
    if (path.empty()) return ref;
    AVFormatContext* raw = nullptr;
    if (avformat_open_input(&raw, path.c_str(), nullptr, nullptr) < 0) {
        ADD_FAILURE() << "cannot open " << path;
        return ref;
    }
    ref.fmt.reset(raw);
    const int index = av_find_best_stream(raw, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (index < 0) return ref;
    ref.stream = raw->streams[index];
    ref.ctx.reset(avcodec_alloc_context3(avcodec_find_decoder(ref.stream->codecpar->codec_id)));
    avcodec_parameters_to_context(ref.ctx.get(), ref.stream->codecpar);
    const splicora::PacketPtr pkt = splicora::make_packet();
    while (av_read_frame(raw, pkt.get()) >= 0) {
        if (pkt->stream_index == index) ref.packets.emplace_back(pkt->data, pkt->data + pkt->size);
        av_packet_unref(pkt.get());
    }
    return ref;
}

// A model in which every gap holds `packets` samples of Opus track `track_id` (TOC byte `toc`).
inline std::shared_ptr<const AudioPatternInfo> fixed_opus_model(TrackId track_id, int packets, std::uint8_t toc) {
    AudioTrackInfo t;
    t.track_id = track_id;
    t.codec = AudioCodec::OPUS;
    t.codec_id = "Opus";
    t.timescale = 48000;
    t.sample_sizes = {120, 120, 120};
    t.reference_toc = toc;
    std::vector<InterleavedSample> samples;
    for (int g = 0; g < 4; ++g) {
        samples.push_back({true, 0, 0});
        for (int i = 0; i < packets; ++i) samples.push_back({false, track_id, 120});
    }
    samples.push_back({true, 0, 0});
    return std::make_shared<const AudioPatternInfo>(build_audio_pattern_info({t}, samples, 1));
}

}  // namespace vlr::media::test
