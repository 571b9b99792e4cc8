/*
 * Gives the tests an MP4's raw bytes, the streams and packets that libavformat finds in it, and
 * the sample bytes cut out where the recovery reader places them. The demuxing path does not go
 * through the recovery reader, so its result can serve as an independent reference for the parsed
 * tracks.
 */
#include "vlr/media/mp4_recovery/mp4_generated.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "splicora/splicora.h"

namespace vlr::test {

ByteString read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return ByteString(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<DemuxedStream> demux(const std::filesystem::path& path) {
    AVFormatContext* raw = nullptr;
    splicora::check_av_error(avformat_open_input(&raw, path.c_str(), nullptr, nullptr), path.string());
    splicora::FormatContextPtr ctx(raw);
    splicora::check_av_error(avformat_find_stream_info(ctx.get(), nullptr), path.string());
    std::vector<DemuxedStream> streams(ctx->nb_streams);
    for (unsigned i = 0; i < ctx->nb_streams; ++i) {
        const AVStream* st = ctx->streams[i];
        const AVCodecParameters* par = st->codecpar;
        DemuxedStream& s = streams[i];
        s.id = st->id;
        s.video = par->codec_type == AVMEDIA_TYPE_VIDEO;
        s.codec_id = par->codec_id;
        s.time_base_num = st->time_base.num;
        s.time_base_den = st->time_base.den;
        s.nb_frames = st->nb_frames;
        s.extradata.assign(par->extradata, par->extradata + par->extradata_size);
        s.profile = par->profile;
        s.level = par->level;
        s.sample_rate = par->sample_rate;
        s.channels = par->ch_layout.nb_channels;
    }
    splicora::PacketPtr packet = splicora::make_packet();
    while (av_read_frame(ctx.get(), packet.get()) >= 0) {
        // The vector was sized before the first packet was read, so a stream that turns up later
        // has no slot and at() throws for it.
        streams.at(packet->stream_index)
            .packets.push_back({static_cast<std::uint64_t>(packet->pos), static_cast<std::uint32_t>(packet->size)});
        av_packet_unref(packet.get());
    }
    return streams;
}

std::vector<ByteString> track_samples(const ByteString& file, const TrackInfo& track) {
    std::vector<ByteString> samples;
    for (const SampleLocation& s : media::expand_chunk_samples(track)) {
        EXPECT_LE(s.sample_offset + s.sample_size, file.size());
        // The EXPECT above records a failure but does not stop the loop; this break keeps the
        // iterators below from being formed past the end of the file.
        if (s.sample_offset + s.sample_size > file.size()) break;
        samples.emplace_back(file.begin() + s.sample_offset, file.begin() + s.sample_offset + s.sample_size);
    }
    return samples;
}

}  // namespace vlr::test
