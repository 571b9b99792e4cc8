#include "splicora/track_cutters.h"

#include "splicora/logging.h"

#include "splicora/checked_math.h"
#include "splicora/cut_ffmpeg.h"
#include "splicora/opus_packet.h"
#include "splicora/opus_seam.h"
#include "splicora/video_cutter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace splicora {

namespace {

constexpr const char* AUDIO_PTS_CORRECTION = "Correcting for too low pts in audio passthru";
constexpr const char* SUBTITLE_PTS_CORRECTION =
    "Correcting for too low pts in subtitle passthru. This should not happen.";

void diagnostic(const char* line) { logging::print_diagnostic(line); }

AVStream* copy_stream_with_tags(OutputContainer& output, const AVStream* source) {
    AVStream* st = output.add_template_stream(source);
    av_dict_copy(&st->metadata, source->metadata, 0);
    st->disposition = source->disposition;
    return st;
}

}  // namespace

AVStream* create_audio_output_stream(const MediaContainer& media_container, OutputContainer& output, int track_index) {
    const AudioTrack& track = media_container.audio_tracks.at(static_cast<std::size_t>(track_index));
    return copy_stream_with_tags(output, track.av_stream);
}

const AVStream* source_subtitle_stream(const MediaContainer& media_container, int track_index) {
    const AVFormatContext* ctx = media_container.av_container.get();
    int k = 0;
    for (unsigned i = 0; i < ctx->nb_streams; ++i) {
        if (ctx->streams[i]->codecpar->codec_type != AVMEDIA_TYPE_SUBTITLE) continue;
        if (k == track_index) return ctx->streams[i];
        ++k;
    }
    throw std::out_of_range("subtitle stream index out of range");
}

AVStream* create_subtitle_output_stream(const MediaContainer& media_container, OutputContainer& output,
                                        int track_index) {
    return copy_stream_with_tags(output, source_subtitle_stream(media_container, track_index));
}

bool has_adts_header(const AVPacket* p) { return p->size >= 7 && p->data[0] == 0xFF && (p->data[1] & 0xF6) == 0xF0; }

namespace {

// The ticks a packet's stamps give it: its own duration, else the step to the next packet.
std::int64_t stamped_ticks(const AudioTrack& track, std::size_t i) {
    const std::int64_t duration = track.packets.properties(i).duration;
    if (duration > 0) return duration;
    const auto& pts_list = track.frame_times_pts;
    if (i + 1 < pts_list.size() && pts_list[i + 1] > pts_list[i]) return pts_list[i + 1] - pts_list[i];
    if (i > 0 && pts_list[i] > pts_list[i - 1]) return pts_list[i] - pts_list[i - 1];
    return 0;
}

// Codecs whose frames all hold the same number of samples, which FFmpeg tells from the stream's
// parameters alone, whatever a packet's bytes.
bool fixed_frame_codec(AVCodecID id) {
    switch (id) {
        case AV_CODEC_ID_AAC:
        case AV_CODEC_ID_AC3:
        case AV_CODEC_ID_EAC3:
        case AV_CODEC_ID_MP1:
        case AV_CODEC_ID_MP2:
        case AV_CODEC_ID_MP3: return true;
        default: return false;
    }
}

// ---- the sound across a seam ----------------------------------------------------------------

// Decoded sound, one vector of samples per channel.
using Planar = std::vector<std::vector<float>>;

// Packets decoded before those whose sound is used, so the decoder has settled, and packets
// encoded before and after those kept, so the encoder has settled and has seen what follows: each
// at least this long, and at least two packets.
constexpr double SETTLE_SECONDS = 0.1;
// The bit rate MP3's seam packets are encoded at, at most: the last of them must hold the bytes
// the next packet takes from them (up to 511) beside its own within the largest frame.
constexpr std::int64_t MP3_SEAM_BIT_RATE = 160000;
// How many times the source's bit rate AAC's seam packets get, within the bits a frame of each
// channel may hold at 48 kHz (6144 a frame).
constexpr std::int64_t AAC_SEAM_RATE_FACTOR = 2;
constexpr std::int64_t AAC_MAX_CHANNEL_BIT_RATE = 256000;

// The encoder that writes a source codec again, or null for codecs whose packets decode alone
// (PCM, FLAC), whose frame sizes vary (Vorbis) or whose decoder goes over a jump without a click
// (Opus, whose frames overlap by 2.5 ms only: encoding its packets again only adds noise). MP3's
// packets also take bytes from the packets before them (its bit reservoir): its seam packets are
// encoded without one, and the last of them carries the bytes the next copied packet takes
// (see carry_reservoir).
const char* seam_encoder_name(const AVCodecParameters* par) {
    switch (par->codec_id) {
        case AV_CODEC_ID_MP3: return "libmp3lame";
        case AV_CODEC_ID_AAC:
            return par->profile == FF_PROFILE_AAC_LOW || par->profile == FF_PROFILE_UNKNOWN ? "aac" : nullptr;
        case AV_CODEC_ID_AC3: return "ac3";
        case AV_CODEC_ID_EAC3: return "eac3";
        case AV_CODEC_ID_MP2: return "mp2";
        default: return nullptr;
    }
}

// Appends a decoded frame; false for a sample format or channel count it cannot take.
bool append_frame(Planar& out, const AVFrame* frame) {
    const auto channels = static_cast<std::size_t>(frame->ch_layout.nb_channels);
    if (channels == 0) return false;
    if (out.empty()) out.resize(channels);
    if (out.size() != channels) return false;
    const auto format = static_cast<AVSampleFormat>(frame->format);
    const bool planar = av_sample_fmt_is_planar(format) != 0;
    const AVSampleFormat packed = av_get_packed_sample_fmt(format);
    const auto count = static_cast<std::size_t>(std::max(0, frame->nb_samples));
    for (std::size_t c = 0; c < channels; ++c) {
        const std::uint8_t* base = frame->extended_data[planar ? c : 0];
        std::vector<float>& dst = out[c];
        dst.reserve(dst.size() + count);
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t at = planar ? i : i * channels + c;
            switch (packed) {
                case AV_SAMPLE_FMT_FLT: dst.push_back(reinterpret_cast<const float*>(base)[at]); break;
                case AV_SAMPLE_FMT_DBL:
                    dst.push_back(static_cast<float>(reinterpret_cast<const double*>(base)[at]));
                    break;
                case AV_SAMPLE_FMT_S16:
                    dst.push_back(static_cast<float>(reinterpret_cast<const std::int16_t*>(base)[at]) / 32768.0f);
                    break;
                case AV_SAMPLE_FMT_S32:
                    dst.push_back(static_cast<float>(reinterpret_cast<const std::int32_t*>(base)[at] / 2147483648.0));
                    break;
                default: return false;
            }
        }
    }
    return true;
}

// Writes `count` samples of `in` from `from` into an encoder's frame.
void fill_frame(AVFrame* frame, const Planar& in, std::size_t from, std::size_t count) {
    const auto format = static_cast<AVSampleFormat>(frame->format);
    const bool planar = av_sample_fmt_is_planar(format) != 0;
    const AVSampleFormat packed = av_get_packed_sample_fmt(format);
    const std::size_t channels = in.size();
    for (std::size_t c = 0; c < channels; ++c) {
        std::uint8_t* base = frame->extended_data[planar ? c : 0];
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t at = planar ? i : i * channels + c;
            const float v = std::clamp(in[c][from + i], -1.0f, 1.0f);
            if (packed == AV_SAMPLE_FMT_FLT)
                reinterpret_cast<float*>(base)[at] = v;
            else if (packed == AV_SAMPLE_FMT_S16)
                reinterpret_cast<std::int16_t*>(base)[at] = static_cast<std::int16_t>(std::lround(v * 32767.0f));
            else
                reinterpret_cast<std::int32_t*>(base)[at] = static_cast<std::int32_t>(std::llround(v * 2147483647.0));
        }
    }
}

// The sound of the source packets [first, end), the samples of each packet after those of the one
// before; `frame_samples` is set from the packets and every packet from `checked` on must decode
// to that many. Absent when the packets cannot be decoded so.
std::optional<Planar> decode_packets(const AudioTrack& track, std::size_t first, std::size_t end, std::size_t checked,
                                     std::size_t& frame_samples) {
    const AVCodecParameters* par = track.av_stream->codecpar;
    const AVCodec* codec = avcodec_find_decoder(par->codec_id);
    if (!codec) return std::nullopt;
    CodecContextPtr decoder(avcodec_alloc_context3(codec));
    if (!decoder) throw std::bad_alloc();
    if (avcodec_parameters_to_context(decoder.get(), par) < 0) return std::nullopt;
    decoder->pkt_timebase = track.av_stream->time_base;
    decoder->thread_count = 1;
    if (avcodec_open2(decoder.get(), codec, nullptr) < 0) return std::nullopt;
    FramePtr frame = make_frame();
    Planar out;
    for (std::size_t i = first; i < end; ++i) {
        const PacketView view = track.packets[i];
        PacketPtr packet = copy_packet(view.get());
        // Trimming marks belong to the source's own start and end, not to a packet taken from
        // its middle.
        av_packet_free_side_data(packet.get());
        packet->pts = AV_NOPTS_VALUE;
        const std::size_t before = out.empty() ? 0 : out.front().size();
        if (avcodec_send_packet(decoder.get(), packet.get()) < 0) return std::nullopt;
        while (avcodec_receive_frame(decoder.get(), frame.get()) >= 0) {
            const bool taken = append_frame(out, frame.get());
            av_frame_unref(frame.get());
            if (!taken) return std::nullopt;
        }
        const std::size_t decoded = out.empty() ? 0 : out.front().size() - before;
        if (i < checked) continue;
        if (frame_samples == 0) frame_samples = decoded;
        if (decoded == 0 || decoded != frame_samples) return std::nullopt;
    }
    return out;
}

// An encoded AAC frame behind an ADTS header made from the source packet's.
bool put_adts_frame(AVPacket* out, const AVPacket* source_like, const std::uint8_t* data, int size) {
    constexpr int header = 7;
    const int length = size + header;
    if (length >= (1 << 13) || av_new_packet(out, length) < 0) return false;
    std::memcpy(out->data, source_like->data, header);
    out->data[1] |= 0x01;  // no CRC
    out->data[3] = static_cast<std::uint8_t>((out->data[3] & 0xFC) | ((length >> 11) & 0x03));
    out->data[4] = static_cast<std::uint8_t>((length >> 3) & 0xFF);
    out->data[5] = static_cast<std::uint8_t>(((length & 0x07) << 5) | 0x1F);
    out->data[6] = 0xFC;  // buffer fullness unknown, one raw data block
    std::memcpy(out->data + header, data, static_cast<std::size_t>(size));
    return true;
}

// ---- transform windows ----------------------------------------------------------------------

// Reads a packet's bits from its first byte on; reads past the end give nothing.
class BitReader {
public:
    BitReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::optional<unsigned> read(int bits) {
        unsigned value = 0;
        for (int i = 0; i < bits; ++i) {
            if (at_ >= size_ * 8) return std::nullopt;
            value = (value << 1) | ((data_[at_ / 8] >> (7 - at_ % 8)) & 1u);
            ++at_;
        }
        return value;
    }
    bool skip(int bits) { return read(bits).has_value() || bits == 0; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// The windows a packet of a codec that switches between long and short transforms starts and
// ends with: 0 a long window, 1 a long one into short ones, 2 short ones, 3 a long one after
// short ones (the numbers of AAC's window sequences and MP3's block types).
struct Windows {
    unsigned first = 0;
    unsigned last = 0;
};

// An AAC frame's, by its first channel element (absent where the frame starts otherwise).
std::optional<Windows> aac_windows(const AVPacket* packet) {
    const std::uint8_t* data = packet->data;
    auto size = static_cast<std::size_t>(std::max(0, packet->size));
    if (has_adts_header(packet)) {
        const std::size_t header = (data[1] & 0x01) ? 7 : 9;
        if (size <= header) return std::nullopt;
        data += header;
        size -= header;
    }
    BitReader bits(data, size);
    const auto element = bits.read(3);
    if (!element || !bits.skip(4)) return std::nullopt;
    constexpr unsigned SCE = 0, CPE = 1, LFE = 3;
    if (*element == CPE) {
        const auto common_window = bits.read(1);
        if (!common_window) return std::nullopt;
        if (*common_window == 0 && !bits.skip(8)) return std::nullopt;  // the first channel's gain
    } else if (*element == SCE || *element == LFE) {
        if (!bits.skip(8)) return std::nullopt;  // global gain
    } else {
        return std::nullopt;
    }
    if (!bits.skip(1)) return std::nullopt;  // reserved
    const auto sequence = bits.read(2);
    if (!sequence) return std::nullopt;
    return Windows{*sequence, *sequence};
}

// An MP3 frame's, by the block types of its granules (the first granule's and the last's, the
// same in every channel; absent where they differ or cannot be read).
std::optional<Windows> mp3_windows(const AVPacket* packet) {
    const std::uint8_t* data = packet->data;
    const auto size = static_cast<std::size_t>(std::max(0, packet->size));
    if (size < 4 || data[0] != 0xFF || (data[1] & 0xE0) != 0xE0 || ((data[1] >> 1) & 3) != 1) return std::nullopt;
    const bool mpeg1 = ((data[1] >> 3) & 3) == 3;
    const bool crc = (data[1] & 1) == 0;
    const int channels = (data[3] >> 6) == 3 ? 1 : 2;
    const std::size_t at = 4 + (crc ? 2 : 0);
    if (size <= at) return std::nullopt;
    BitReader bits(data + at, size - at);
    if (!bits.skip(mpeg1 ? 9 : 8) || !bits.skip(mpeg1 ? (channels == 1 ? 5 : 3) : channels)) return std::nullopt;
    if (mpeg1 && !bits.skip(4 * channels)) return std::nullopt;  // scale factor selection
    std::optional<Windows> windows;
    const int granules = mpeg1 ? 2 : 1;
    for (int g = 0; g < granules; ++g) {
        std::optional<unsigned> type;
        for (int c = 0; c < channels; ++c) {
            if (!bits.skip(12 + 9 + 8) || !bits.skip(mpeg1 ? 4 : 9)) return std::nullopt;
            const auto switching = bits.read(1);
            if (!switching) return std::nullopt;
            unsigned block = 0;
            if (*switching) {
                const auto t = bits.read(2);
                if (!t || !bits.skip(1 + 2 * 5 + 3 * 3)) return std::nullopt;
                block = *t;
            } else if (!bits.skip(3 * 5 + 4 + 3)) {
                return std::nullopt;
            }
            if (!bits.skip(mpeg1 ? 3 : 2)) return std::nullopt;
            if (type && *type != block) return std::nullopt;
            type = block;
        }
        if (!windows) windows = Windows{*type, *type};
        windows->last = *type;
    }
    return windows;
}

// The windows of a packet of a codec whose transforms switch so (absent for other codecs).
std::optional<Windows> packet_windows(AVCodecID codec, const AVPacket* packet) {
    if (codec == AV_CODEC_ID_AAC) return aac_windows(packet);
    if (codec == AV_CODEC_ID_MP3) return mp3_windows(packet);
    return std::nullopt;
}

// Whether a packet ending with `before` may be followed by one starting with `after`: both
// long on the slope they share, or both short. Unknown windows are taken to agree.
bool windows_meet(const std::optional<Windows>& before, const std::optional<Windows>& after) {
    if (!before || !after) return true;
    const bool long_end = before->last == 0 || before->last == 3;
    const bool long_start = after->first == 0 || after->first == 1;
    return long_end == long_start;
}

// ---- MP3 frames ------------------------------------------------------------------------------

// What an MPEG audio layer III frame header says: the frame's length for a bit rate index, and
// where its main data begins.
struct Mp3Header {
    bool mpeg1 = false;
    int sample_rate = 0;
    std::size_t side_info_end = 0;  // bytes from the frame's start: header, CRC, side information
    std::size_t main_data_begin = 0;

    // The frame's bytes at bit rate index `index` without padding (0 for a free or bad index).
    std::size_t length_at(int index) const {
        static constexpr int mpeg1_kbps[15] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
        static constexpr int mpeg2_kbps[15] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
        if (index <= 0 || index >= 15 || sample_rate <= 0) return 0;
        const int kbps = mpeg1 ? mpeg1_kbps[index] : mpeg2_kbps[index];
        return static_cast<std::size_t>((mpeg1 ? 144000 : 72000) * kbps / sample_rate);
    }
};

std::optional<Mp3Header> read_mp3_header(const std::uint8_t* data, std::size_t size) {
    if (size < 4 || data[0] != 0xFF || (data[1] & 0xE0) != 0xE0) return std::nullopt;
    const int version = (data[1] >> 3) & 3;  // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5
    const int layer = (data[1] >> 1) & 3;    // 1: layer III
    const int rate_index = (data[2] >> 2) & 3;
    if (version == 1 || layer != 1 || rate_index == 3) return std::nullopt;
    static constexpr int rates[3] = {44100, 48000, 32000};
    Mp3Header h;
    h.mpeg1 = version == 3;
    h.sample_rate = rates[rate_index] >> (version == 3 ? 0 : version == 2 ? 1 : 2);
    const bool crc = (data[1] & 1) == 0;
    const bool mono = (data[3] >> 6) == 3;
    const std::size_t side = h.mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17);
    h.side_info_end = 4 + (crc ? 2 : 0) + side;
    if (size < h.side_info_end) return std::nullopt;
    const std::uint8_t* si = data + 4 + (crc ? 2 : 0);
    h.main_data_begin = h.mpeg1 ? (static_cast<std::size_t>(si[0]) << 1 | si[1] >> 7) : si[0];
    return h;
}

// Makes `frame`, an MP3 frame whose main data takes no bytes from the frames before it, end with
// `carried`: the bytes the frame after it takes from the frames before (its main_data_begin), as
// the source's frames held them. The frame grows to the shortest bit rate that holds them behind
// its own bytes (a decoder takes a frame's length from its header, and each frame may have a bit
// rate of its own). False when no bit rate holds them.
bool carry_reservoir(AVPacket* frame, const std::vector<std::uint8_t>& carried) {
    const auto header = read_mp3_header(frame->data, static_cast<std::size_t>(std::max(0, frame->size)));
    if (!header || header->main_data_begin != 0) return false;
    const auto used = static_cast<std::size_t>(frame->size);
    for (int index = 1; index < 15; ++index) {
        const std::size_t length = header->length_at(index);
        if (length < used + carried.size() || length < header->side_info_end) continue;
        std::vector<std::uint8_t> bytes(frame->data, frame->data + used);
        bytes.resize(length - carried.size(), 0);
        bytes.insert(bytes.end(), carried.begin(), carried.end());
        bytes[2] = static_cast<std::uint8_t>((bytes[2] & 0x0C) | (index << 4));  // no padding
        // A CRC covers the side information, which stays as it was.
        PacketPtr replacement = make_packet();
        if (av_new_packet(replacement.get(), static_cast<int>(bytes.size())) < 0) return false;
        std::memcpy(replacement->data, bytes.data(), bytes.size());
        av_packet_unref(frame);
        av_packet_move_ref(frame, replacement.get());
        return true;
    }
    return false;
}

// The encoder of the source codec with the source's settings, its frames `frame_samples` long;
// null when it cannot be opened so.
CodecContextPtr open_seam_encoder(const AVCodecParameters* par, const char* name, std::size_t frame_samples,
                                  std::int64_t bit_rate) {
    const AVCodec* codec = avcodec_find_encoder_by_name(name);
    if (!codec || par->sample_rate <= 0 || par->ch_layout.nb_channels <= 0) return nullptr;
    CodecContextPtr encoder(avcodec_alloc_context3(codec));
    if (!encoder) throw std::bad_alloc();
    encoder->sample_rate = par->sample_rate;
    if (par->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&encoder->ch_layout, par->ch_layout.nb_channels);
    else if (av_channel_layout_copy(&encoder->ch_layout, &par->ch_layout) < 0)
        return nullptr;
    encoder->bit_rate = bit_rate;
    encoder->time_base = AVRational{1, par->sample_rate};
    encoder->sample_fmt = AV_SAMPLE_FMT_NONE;
    for (const AVSampleFormat wanted : {AV_SAMPLE_FMT_FLTP, AV_SAMPLE_FMT_FLT, AV_SAMPLE_FMT_S16P, AV_SAMPLE_FMT_S16,
                                        AV_SAMPLE_FMT_S32P, AV_SAMPLE_FMT_S32}) {
        for (const AVSampleFormat* f = codec->sample_fmts; f && *f != AV_SAMPLE_FMT_NONE; ++f)
            if (*f == wanted && encoder->sample_fmt == AV_SAMPLE_FMT_NONE) encoder->sample_fmt = wanted;
    }
    if (encoder->sample_fmt == AV_SAMPLE_FMT_NONE) return nullptr;
    AVDictionary* options = nullptr;
    if (par->codec_id == AV_CODEC_ID_MP3) av_dict_set(&options, "reservoir", "0", 0);
    if (par->codec_id == AV_CODEC_ID_OPUS) {
        char ms[32];
        std::snprintf(ms, sizeof ms, "%g", static_cast<double>(frame_samples) * 1000.0 / par->sample_rate);
        av_dict_set(&options, "frame_duration", ms, 0);
    }
    const int opened = avcodec_open2(encoder.get(), codec, &options);
    av_dict_free(&options);
    if (opened < 0 || encoder->frame_size <= 0 || static_cast<std::size_t>(encoder->frame_size) != frame_samples)
        return nullptr;
    return encoder;
}

}  // namespace

namespace {

// The samples of a FLAC frame by its header; 0 where the header cannot be read.
std::int64_t flac_block_samples(const std::uint8_t* data, std::size_t size) {
    if (size < 5 || data[0] != 0xFF || (data[1] & 0xFE) != 0xF8) return 0;
    const int code = data[2] >> 4;
    if (code == 1) return 192;
    if (code >= 2 && code <= 5) return std::int64_t{576} << (code - 2);
    if (code >= 8) return std::int64_t{256} << (code - 8);
    if (code != 6 && code != 7) return 0;
    // The block size follows the frame or sample number, coded as UTF-8 is.
    std::size_t at = 4;
    const std::uint8_t lead = data[at];
    std::size_t extra = 0;
    for (std::uint8_t mask = 0x80; (lead & mask) && mask > 1; mask >>= 1) ++extra;
    at += extra == 0 ? 1 : extra;
    if (at + (code == 6 ? 1 : 2) > size) return 0;
    return code == 6 ? data[at] + 1 : ((data[at] << 8) | data[at + 1]) + 1;
}

// The FLAC frame of the source packet's samples [skip, skip + take), encoded again (FLAC is
// lossless: the same samples); null where it cannot be made.
PacketPtr trimmed_flac_packet(const AVStream* stream, const AVPacket* source, std::int64_t skip, std::int64_t take) {
    constexpr std::int64_t FLAC_MIN_BLOCK = 16;
    if (take < FLAC_MIN_BLOCK || take > 65535) return nullptr;
    const AVCodecParameters* par = stream->codecpar;
    const AVCodec* decoder_codec = avcodec_find_decoder(AV_CODEC_ID_FLAC);
    const AVCodec* encoder_codec = avcodec_find_encoder(AV_CODEC_ID_FLAC);
    if (!decoder_codec || !encoder_codec) return nullptr;
    CodecContextPtr decoder(avcodec_alloc_context3(decoder_codec));
    if (!decoder) throw std::bad_alloc();
    if (avcodec_parameters_to_context(decoder.get(), par) < 0 ||
        avcodec_open2(decoder.get(), decoder_codec, nullptr) < 0)
        return nullptr;
    PacketPtr packet = copy_packet(source);
    av_packet_free_side_data(packet.get());
    packet->pts = AV_NOPTS_VALUE;
    FramePtr decoded = make_frame();
    if (avcodec_send_packet(decoder.get(), packet.get()) < 0 || avcodec_receive_frame(decoder.get(), decoded.get()) < 0)
        return nullptr;
    const auto format = static_cast<AVSampleFormat>(decoded->format);
    const AVSampleFormat packed = av_get_packed_sample_fmt(format);
    const int channels = decoded->ch_layout.nb_channels;
    if ((packed != AV_SAMPLE_FMT_S16 && packed != AV_SAMPLE_FMT_S32) || channels <= 0 ||
        skip + take > decoded->nb_samples)
        return nullptr;
    CodecContextPtr encoder(avcodec_alloc_context3(encoder_codec));
    if (!encoder) throw std::bad_alloc();
    encoder->sample_rate = decoded->sample_rate;
    if (av_channel_layout_copy(&encoder->ch_layout, &decoded->ch_layout) < 0) return nullptr;
    encoder->sample_fmt = packed;
    encoder->bits_per_raw_sample =
        par->bits_per_raw_sample > 0 ? par->bits_per_raw_sample : decoder->bits_per_raw_sample;
    encoder->time_base = AVRational{1, decoded->sample_rate};
    encoder->frame_size = static_cast<int>(take);
    if (avcodec_open2(encoder.get(), encoder_codec, nullptr) < 0 || encoder->frame_size != take) return nullptr;
    FramePtr frame = make_frame();
    frame->format = packed;
    frame->sample_rate = decoded->sample_rate;
    frame->nb_samples = static_cast<int>(take);
    if (av_channel_layout_copy(&frame->ch_layout, &decoded->ch_layout) < 0 || av_frame_get_buffer(frame.get(), 0) < 0)
        return nullptr;
    const int bytes = av_get_bytes_per_sample(packed);
    const bool planar = av_sample_fmt_is_planar(format) != 0;
    for (std::int64_t n = 0; n < take; ++n)
        for (int c = 0; c < channels; ++c) {
            const std::uint8_t* from = planar ? decoded->extended_data[c] + (skip + n) * bytes
                                              : decoded->extended_data[0] + ((skip + n) * channels + c) * bytes;
            std::memcpy(frame->data[0] + (n * channels + c) * bytes, from, static_cast<std::size_t>(bytes));
        }
    frame->pts = 0;
    PacketPtr out = make_packet();
    if (avcodec_send_frame(encoder.get(), frame.get()) < 0) return nullptr;
    if (avcodec_receive_packet(encoder.get(), out.get()) < 0) {
        if (avcodec_send_frame(encoder.get(), nullptr) < 0 || avcodec_receive_packet(encoder.get(), out.get()) < 0)
            return nullptr;
    }
    av_packet_free_side_data(out.get());
    return out;
}

}  // namespace

PacketPtr PassthruAudioCutter::placed_copy(std::size_t index, const Fraction& placed) {
    const PacketView view = track_.packets[index];
    PacketPtr copy = copy_packet(view.get());
    copy->stream_index = out_stream_->index;
    copy->time_base = track_.av_stream->time_base;
    std::int64_t pts = placed.trunc();
    if (pts <= prev_pts) {
        diagnostic(AUDIO_PTS_CORRECTION);
        pts = saturating_add(prev_pts, 1);
    }
    const std::int64_t ticks = stamped_ticks(track_, index);
    copy->pts = saturating_add(pts, written_ahead_);
    copy->dts = AV_NOPTS_VALUE;
    // Where the lengths are exact, a packet's duration reaches no further than its sound: the
    // source's rounded ticks (22 of Matroska's milliseconds for 21.3 ms of sound) would reach
    // into the next packet, which starts where the sound ends, its time rounded down.
    copy->duration = lengths_.exact()
                         ? std::clamp<std::int64_t>(lengths_.of(index).floor(), 1, std::max<std::int64_t>(ticks, 1))
                         : ticks;
    prev_pts = pts;
    // Where the lengths are exact, the segment puts the end where its packets end played one
    // after another, once it has kept them (see segment).
    written_end_ = Fraction(saturating_add(pts, ticks));
    next_index_ = index + 1;
    last_ticks_ = ticks;
    last_length_ = lengths_.of(index);
    // A track's last packet may be given the length of the sound left (its encoder's padding
    // cut off at the file's end); it still decodes to a whole frame, which a joined file's sound
    // goes on after.
    const auto& pts_list = track_.frame_times_pts;
    if (index + 1 == std::min<std::size_t>(pts_list.size(), track_.packets.size()) && index > 0)
        last_ticks_ = std::max(ticks, pts_list[index] - pts_list[index - 1]);
    return copy;
}

std::optional<PassthruAudioCutter::SoundEnd> PassthruAudioCutter::sound_end() const {
    if (!written_end_) return std::nullopt;
    const Fraction tb = cut::to_fraction(track_.av_stream->time_base);
    if (sample_exact_) return SoundEnd{*written_end_ * tb, last_length_ * tb};
    return SoundEnd{Fraction(saturating_add(prev_pts, last_ticks_)) * tb, Fraction(last_ticks_) * tb};
}

void PassthruAudioCutter::continue_after(const SoundEnd& end) {
    const Fraction tb = cut::to_fraction(track_.av_stream->time_base);
    written_end_ = lengths_.exact() || sample_exact_ ? end.time / tb : Fraction((end.time / tb).round());
    last_ticks_ = (end.last_packet / tb).round();
    last_length_ = end.last_packet / tb;
    next_index_ = 0;
    joined_ = true;
}

PacketList PassthruAudioCutter::release_held() {
    PacketList out;
    for (Placed& p : held_) out.push_back(std::move(p.packet));
    held_.clear();
    return out;
}

void PassthruAudioCutter::smooth_seam(std::vector<Placed>& before, std::vector<Placed>& after,
                                      std::int64_t kept_after_end, std::int64_t cut_before_start) {
    const AVCodecParameters* par = track_.av_stream->codecpar;
    const char* encoder_name = seam_encoder_name(par);
    const std::size_t k = before.size();
    const std::size_t k_after = after.size();
    if (!encoder_name || k < SEAM_PACKETS || k_after < SEAM_PACKETS || par->sample_rate <= 0) return;
    const std::size_t end_before = before.back().index + 1;
    const std::size_t first_after = after.front().index;
    for (std::size_t i = 0; i < k; ++i)
        if (before[i].index + k != end_before + i) return;
    for (std::size_t i = 0; i < k_after; ++i)
        if (after[i].index != first_after + i) return;
    const std::size_t count = std::min<std::size_t>(track_.frame_times_pts.size(), track_.packets.size());

    // How many packets make the settling time (the decoder tells the exact frame size below).
    const double packet_seconds =
        static_cast<double>(stamped_ticks(track_, first_after)) * av_q2d(track_.av_stream->time_base);
    if (!(packet_seconds >= 0.001)) return;
    const auto settle = std::max<std::size_t>(2, static_cast<std::size_t>(std::ceil(SETTLE_SECONDS / packet_seconds)));
    std::size_t frame = 0;
    const std::size_t end_after = first_after + k_after + settle;
    // Encoder warm-up before the packets kept (one packet more, to line its packets up with them).
    const std::size_t first_used = end_before - k - (settle + 1);
    if (end_before < k + settle + 1 || end_after > count) return;
    const std::size_t first_decoded_before = first_used > settle ? first_used - settle : 0;
    const std::size_t first_decoded_after = first_after > settle ? first_after - settle : 0;
    // The sound before the seam is decoded a packet further, for the kept sound that lies past
    // the last packet copied before it.
    const std::size_t decoded_before_end = std::min(end_before + 1, count);
    const auto sound_before = decode_packets(track_, first_decoded_before, decoded_before_end, first_used, frame);
    const auto sound_after = decode_packets(track_, first_decoded_after, end_after, first_after, frame);
    if (!sound_before || !sound_after || sound_before->size() != sound_after->size()) return;

    // The bytes of the packets around the seam give the bit rate where the stream declares none.
    std::int64_t bit_rate = par->bit_rate;
    if (bit_rate <= 0) {
        std::int64_t bytes = 0;
        for (std::size_t i = first_used; i < end_before; ++i) bytes += track_.packets[i]->size;
        for (std::size_t i = first_after; i < end_after; ++i) bytes += track_.packets[i]->size;
        const auto packets = static_cast<std::int64_t>((end_before - first_used) + (end_after - first_after));
        bit_rate = bytes * 8 * par->sample_rate / (packets * static_cast<std::int64_t>(frame));
    }
    // AAC's packets may each have a size of their own: those encoded again get twice the bits, so
    // that coding the sound a second time adds less noise than the source's coding has.
    if (par->codec_id == AV_CODEC_ID_AAC)
        bit_rate = std::min<std::int64_t>(bit_rate * AAC_SEAM_RATE_FACTOR,
                                          AAC_MAX_CHANNEL_BIT_RATE * par->ch_layout.nb_channels);
    // MP3's seam packets leave room for the bytes the next copied packet takes from them.
    if (par->codec_id == AV_CODEC_ID_MP3) bit_rate = std::min<std::int64_t>(bit_rate, MP3_SEAM_BIT_RATE);
    CodecContextPtr encoder = open_seam_encoder(par, encoder_name, frame, bit_rate);
    if (!encoder || static_cast<std::size_t>(encoder->ch_layout.nb_channels) != sound_before->size()) return;

    // What the output plays across the seam: the sound the cut keeps on each side, never what it
    // removes. The packets before the seam end `kept_after_end` samples before the kept sound does
    // (negative: they play past it), those after it start `cut_before_start` samples before the
    // kept sound does. The sound changes over where both sides hold kept sound, nearest to the
    // packets' boundary; where neither does, the sound between them is left silent (faded out
    // and in over a millisecond), as the cut removed it. The encoder starts early enough that a
    // packet of its own begins where the first packet encoded again begins.
    const auto padding = static_cast<std::size_t>(std::max(0, encoder->initial_padding));
    const std::size_t warm_up = settle * frame + (frame - padding % frame) % frame;
    const std::size_t channels = sound_before->size();
    const auto frame_samples = static_cast<std::int64_t>(frame);
    const std::int64_t kept_end = std::clamp<std::int64_t>(kept_after_end, -frame_samples, frame_samples);
    const std::int64_t kept_start = std::clamp<std::int64_t>(cut_before_start, -frame_samples, frame_samples);
    // Samples from the packets' boundary where the sound before ends and the sound after starts.
    const std::int64_t before_to =
        kept_start <= kept_end ? std::clamp<std::int64_t>(0, kept_start, kept_end) : kept_end;
    const std::int64_t after_from = kept_start <= kept_end ? before_to : kept_start;
    const auto fade = static_cast<std::int64_t>(par->sample_rate / 4000);
    Planar sound(channels);
    for (std::size_t c = 0; c < channels; ++c) {
        const std::vector<float>& b = (*sound_before)[c];
        const std::vector<float>& a = (*sound_after)[c];
        const auto taken_before = static_cast<std::int64_t>(warm_up + k * frame);
        const auto taken_after = static_cast<std::int64_t>((k_after + settle) * frame);
        // The packets' boundary in each decoded sound.
        const std::int64_t b_at =
            static_cast<std::int64_t>(b.size()) - (decoded_before_end - end_before) * frame_samples;
        const std::int64_t a_at = static_cast<std::int64_t>(a.size()) - taken_after;
        if (b_at - taken_before < 0 || b_at + before_to > static_cast<std::int64_t>(b.size()) || a_at < 0 ||
            a_at + after_from < 0)
            return;
        std::vector<float>& out = sound[c];
        out.assign(b.begin() + (b_at - taken_before), b.begin() + (b_at + before_to));
        const std::int64_t silent = after_from - before_to;
        if (silent > 0) {
            for (std::int64_t i = 0; i < std::min<std::int64_t>(fade, static_cast<std::int64_t>(out.size())); ++i)
                out[out.size() - 1 - static_cast<std::size_t>(i)] *= static_cast<float>(i) / static_cast<float>(fade);
            out.insert(out.end(), static_cast<std::size_t>(silent), 0.0f);
        }
        const std::size_t faded_from = out.size();
        out.insert(out.end(), a.begin() + (a_at + after_from), a.end());
        if (silent > 0)
            for (std::int64_t i = 0; i < fade && faded_from + static_cast<std::size_t>(i) < out.size(); ++i)
                out[faded_from + static_cast<std::size_t>(i)] *= static_cast<float>(i) / static_cast<float>(fade);
        if (static_cast<std::int64_t>(out.size()) != taken_before + taken_after) return;
    }

    // Encode it; the packets wanted start at the end of the warm-up, one frame apart.
    std::vector<PacketPtr> encoded(k + k_after);
    FramePtr input = make_frame();
    PacketPtr packet = make_packet();
    auto collect = [&]() {
        while (avcodec_receive_packet(encoder.get(), packet.get()) >= 0) {
            const std::int64_t at = packet->pts - static_cast<std::int64_t>(warm_up);
            if (at >= 0 && at % static_cast<std::int64_t>(frame) == 0 &&
                static_cast<std::size_t>(at) / frame < encoded.size())
                encoded[static_cast<std::size_t>(at) / frame] = clone_packet(packet.get());
            av_packet_unref(packet.get());
        }
    };
    // A packet once out no longer changes with what the encoder is given after it: once every
    // packet wanted is out, the rest of the sound need not be encoded.
    const auto all_encoded = [&] {
        return std::all_of(encoded.begin(), encoded.end(), [](const PacketPtr& p) { return p != nullptr; });
    };
    const std::size_t total = sound.front().size();
    for (std::size_t from = 0; from < total && !all_encoded(); from += frame) {
        const std::size_t n = std::min(frame, total - from);
        av_frame_unref(input.get());
        input->format = encoder->sample_fmt;
        input->sample_rate = encoder->sample_rate;
        input->nb_samples = static_cast<int>(n);
        input->pts = static_cast<std::int64_t>(from);
        if (av_channel_layout_copy(&input->ch_layout, &encoder->ch_layout) < 0 ||
            av_frame_get_buffer(input.get(), 0) < 0)
            return;
        fill_frame(input.get(), sound, from, n);
        if (avcodec_send_frame(encoder.get(), input.get()) < 0) return;
        collect();
    }
    if (!all_encoded() && avcodec_send_frame(encoder.get(), nullptr) >= 0) collect();
    for (const PacketPtr& p : encoded)
        if (!p || p->size <= 0) return;

    // The packets encoded again: the last SEAM_PACKETS before the seam and the first after it,
    // and next to them those that make the windows of the packets encoded again meet those of the
    // packets copied on each side (encoded[from, to)).
    const auto source_windows = [&](std::size_t i) {
        const PacketView view = track_.packets[i];
        return packet_windows(par->codec_id, view.get());
    };
    const auto encoded_windows = [&](std::size_t j) { return packet_windows(par->codec_id, encoded[j].get()); };
    // encoded[j] takes the place of before[j] (source packet end_before - k + j), from k on of
    // after[j - k].
    const auto meets_before = [&](std::size_t from) {
        return windows_meet(source_windows(end_before - k + from - 1), encoded_windows(from));
    };
    const auto meets_after = [&](std::size_t to) {
        const std::size_t next = first_after + (to - k);
        return next >= count || windows_meet(encoded_windows(to - 1), source_windows(next));
    };
    std::size_t from = k - SEAM_PACKETS;
    while (from > 0 && !meets_before(from)) --from;
    std::size_t to = k + SEAM_PACKETS;
    while (to < k + k_after && !meets_after(to)) ++to;
    // Where they cannot meet within the packets at hand, the fewest are encoded again.
    if (!meets_before(from)) from = k - SEAM_PACKETS;
    if (!meets_after(to)) to = k + SEAM_PACKETS;

    // Every packet was made: they take the place of the copied ones, times and all.
    const bool adts = has_adts_header(before.front().packet.get());
    for (std::size_t j = from; j < to; ++j) {
        Placed& target = j < k ? before[j] : after[j - k];
        PacketPtr replacement = make_packet();
        if (adts) {
            if (!put_adts_frame(replacement.get(), target.packet.get(), encoded[j]->data, encoded[j]->size)) return;
        } else {
            cut::check_av(av_packet_ref(replacement.get(), encoded[j].get()), "Cannot copy packet");
            av_packet_free_side_data(replacement.get());
        }
        encoded[j] = std::move(replacement);
    }
    // The copied MP3 packet after the seam takes the end of its bit reservoir from the packets
    // before it, now encoded again: the last of them carries those bytes as the source had them.
    if (par->codec_id == AV_CODEC_ID_MP3) {
        const std::size_t next = first_after + (to - k);
        if (next < count) {
            const PacketView view = track_.packets[next];
            const auto header = read_mp3_header(view->data, static_cast<std::size_t>(std::max(0, view->size)));
            if (!header) return;
            std::vector<std::uint8_t> carried;
            for (std::size_t i = next; i-- > 0 && carried.size() < header->main_data_begin;) {
                const PacketView before_view = track_.packets[i];
                const auto size = static_cast<std::size_t>(std::max(0, before_view->size));
                const auto h = read_mp3_header(before_view->data, size);
                if (!h) return;
                const std::size_t wanted = header->main_data_begin - carried.size();
                const std::size_t have = size - h->side_info_end;
                const std::size_t take = std::min(wanted, have);
                carried.insert(carried.begin(), before_view->data + (size - take), before_view->data + size);
            }
            if (carried.size() < header->main_data_begin || !carry_reservoir(encoded[to - 1].get(), carried)) return;
        }
    }
    for (std::size_t j = from; j < to; ++j) {
        Placed& target = j < k ? before[j] : after[j - k];
        AVPacket* p = encoded[j].get();
        p->pts = target.packet->pts;
        p->dts = AV_NOPTS_VALUE;
        p->duration = target.packet->duration;
        p->stream_index = target.packet->stream_index;
        p->time_base = target.packet->time_base;
        p->flags = AV_PKT_FLAG_KEY;
        p->pos = -1;
        target.packet = std::move(encoded[j]);
    }
}

std::optional<PassthruAudioCutter::OpusSeamStart> PassthruAudioCutter::opus_seam(const CutSegment& cut_segment,
                                                                                 std::size_t start_index) {
    const AVCodecParameters* par = track_.av_stream->codecpar;
    if (par->codec_id != AV_CODEC_ID_OPUS || par->sample_rate != 48000 || !lengths_.exact() || !previous_end_ ||
        held_.size() < SEAM_PACKETS)
        return std::nullopt;
    const std::size_t h = held_.size() - SEAM_PACKETS;
    const std::size_t first_before = held_[h].index;
    for (std::size_t j = h; j < held_.size(); ++j)
        if (held_[j].index != first_before + (j - h)) return std::nullopt;
    const auto& pts_list = track_.frame_times_pts;
    const std::size_t count = std::min<std::size_t>(pts_list.size(), track_.packets.size());
    if (start_index == held_.back().index + 1) return std::nullopt;
    const Fraction in_tb = cut::to_fraction(track_.av_stream->time_base);
    const Fraction shift = (segment_start_in_output - cut_segment.start_time) / in_tb;
    const Fraction output_end = (segment_start_in_output + cut_segment.output_length()) / in_tb;
    const Fraction per_tick = in_tb * Fraction(par->sample_rate);
    // The packets made run from where the first of those they replace was placed to where the
    // first copied after them belongs (its source time on the output timeline), to the nearest
    // step. They replace the first SEAM_PACKETS after the seam, or fewer where the segment is too
    // short for a copied packet to follow them inside it.
    const Fraction from = held_[h].at;
    std::size_t after_first = start_index + SEAM_PACKETS;
    const auto fits = [&](std::size_t i) {
        return i + 1 < count && Fraction(pts_list[i]) + shift + lengths_.of(i) <= output_end;
    };
    while (after_first > start_index && !fits(after_first)) --after_first;
    if (!fits(after_first)) return std::nullopt;
    const Fraction wanted = Fraction(pts_list[after_first]) + shift;
    const Fraction step(OPUS_FRAME_STEP_SAMPLES);
    // In steps, to the nearest; where the last packet may drop samples at its end, to the sample,
    // the steps' length rounded up.
    std::int64_t length = ((wanted - from) * per_tick / step).round() * OPUS_FRAME_STEP_SAMPLES;
    std::int64_t trim = 0;
    if (trims_packet_ends_) {
        const std::int64_t samples = ((wanted - from) * per_tick).round();
        length = (Fraction(samples) / step).ceil() * OPUS_FRAME_STEP_SAMPLES;
        trim = length - samples;
    }
    if (length - trim < 4 * OPUS_FRAME_STEP_SAMPLES) return std::nullopt;
    const Fraction end = from + Fraction(length - trim) / per_tick;
    OpusSeam seam;
    seam.before_first = first_before;
    seam.after_first = after_first;
    seam.length = length;
    seam.trim = trim;
    seam.kept_end = ((*previous_end_ - Fraction(pts_list[first_before])) * per_tick).round();
    seam.kept_start =
        length - trim + ((cut_segment.start_time / in_tb - Fraction(pts_list[after_first])) * per_tick).round();
    seam.change_at = ((segment_start_in_output / in_tb - from) * per_tick).round();
    auto packets = encode_opus_seam(track_, seam);
    if (!packets) return std::nullopt;

    // The packets made take the place of the held ones from `h` on, stamps and all.
    prev_pts = saturating_sub(held_[h].packet->pts, written_ahead_ + 1);
    held_.resize(h);
    OpusSeamStart out;
    Fraction at = from;
    // Where the output's time base is finer than the source's (Ogg and MP4 count Opus in samples,
    // Matroska in milliseconds), the packets made are stamped in it: their lengths of 2.5 ms steps
    // would otherwise be rounded to the source's ticks, each a little into the next.
    const Fraction out_tb = cut::to_fraction(out_stream_->time_base);
    const bool finer = out_stream_->time_base.num > 0 && out_stream_->time_base.den > 0 && out_tb < in_tb;
    for (PacketPtr& packet : *packets) {
        const bool last = &packet == &packets->back();
        const Fraction packet_length = Fraction(opus_packet_samples(packet.get()) - (last ? trim : 0)) / per_tick;
        std::int64_t pts = at.trunc();
        const bool corrected = pts <= prev_pts;
        if (corrected) {
            diagnostic(AUDIO_PTS_CORRECTION);
            pts = saturating_add(prev_pts, 1);
        }
        if (finer && !corrected) {
            packet->pts = ((at + Fraction(written_ahead_)) * in_tb / out_tb).floor();
            packet->duration = std::max<std::int64_t>(1, (packet_length * in_tb / out_tb).floor());
            packet->time_base = out_stream_->time_base;
        } else {
            packet->pts = saturating_add(pts, written_ahead_);
            packet->duration = std::max<std::int64_t>(1, packet_length.floor());
            packet->time_base = track_.av_stream->time_base;
        }
        packet->dts = AV_NOPTS_VALUE;
        packet->stream_index = out_stream_->index;
        packet->flags = AV_PKT_FLAG_KEY;
        prev_pts = pts;
        last_ticks_ = std::max<std::int64_t>(1, packet_length.floor());
        last_length_ = packet_length;
        at += packet_length;
        out.packets.push_back(std::move(packet));
    }
    written_end_ = at;
    next_index_ = after_first;
    out.index = after_first;
    out.lag = end - wanted;
    out.end = end;
    return out;
}

std::size_t PassthruAudioCutter::first_index_of(const CutSegment& cut_segment) const {
    const Fraction in_tb = cut::to_fraction(track_.av_stream->time_base);
    const auto& pts_list = track_.frame_times_pts;
    const std::size_t count = std::min<std::size_t>(pts_list.size(), track_.packets.size());
    if (!(cut_segment.start_time > Fraction(0))) {
        // From the track's start. The packets the container hides before the timeline's zero are
        // an encoder's priming or the sound an MP4 edit list trims away: the sound starts with the
        // first packet that plays at zero, after the last hidden one only where that packet starts
        // at zero (the priming), so that what was trimmed away never comes back.
        std::size_t shown = 0;
        while (shown < count && (track_.packets[shown]->flags & AV_PKT_FLAG_DISCARD)) ++shown;
        if (shown == 0 || shown == count) return 0;
        return pts_list[shown] >= 0 ? shown - 1 : shown;
    }
    const std::int64_t start_pts = (cut_segment.start_time / in_tb).round();
    return static_cast<std::size_t>(std::lower_bound(pts_list.begin(), pts_list.begin() + count, start_pts) -
                                    pts_list.begin());
}

void PassthruAudioCutter::start_with_pre_roll(const CutSegment& first_segment, bool delay_in_times) {
    AVCodecParameters* par = out_stream_->codecpar;
    const AVCodecParameters* source = track_.av_stream->codecpar;
    // The Opus header (19 bytes or more) holds the pre-skip at bytes 10 and 11.
    if (source->codec_id != AV_CODEC_ID_OPUS || source->sample_rate != 48000 || !par->extradata ||
        par->extradata_size < 19)
        return;
    const std::size_t first = first_index_of(first_segment);
    // From the track's first packet the file declares the source's own delay, which Matroska's
    // times are written with, as they are read without it.
    if (first == 0 && delay_in_times && source->initial_padding > 0)
        written_ahead_ = av_rescale_q(source->initial_padding, AVRational{1, 48000}, track_.av_stream->time_base);
    if (first == 0 || first >= track_.packets.size()) return;
    // MP4 drops the declared delay from the first packet it plays, which here holds kept sound:
    // the file declares none.
    if (!delay_in_times) {
        par->initial_padding = 0;
        par->extradata[10] = 0;
        par->extradata[11] = 0;
        return;
    }
    std::int64_t samples = 0;
    for (std::size_t j = first; j-- > 0 && samples < OPUS_PRE_ROLL_SAMPLES;) {
        const PacketView view = track_.packets[j];
        const std::int64_t n = opus_packet_samples(view.get());
        if (n <= 0 || view->pts == AV_NOPTS_VALUE || stamped_ticks(track_, j) <= 0) return;
        samples += n;
    }
    // Decoded from the track's first packet on, the source's own delay is among what is dropped.
    if (samples > 0xFFFF) return;
    pre_roll_samples_ = samples;
    par->initial_padding = static_cast<int>(samples);
    par->extradata[10] = static_cast<std::uint8_t>(samples & 0xFF);
    par->extradata[11] = static_cast<std::uint8_t>(samples >> 8);
    // The source's packets were read with its own delay taken off; the file's is the pre-roll.
    if (delay_in_times) written_ahead_ = av_rescale_q(samples, AVRational{1, 48000}, track_.av_stream->time_base);
}

Fraction PassthruAudioCutter::lead_before(const CutSegment& first_segment) const {
    // Sound cut to the sample starts with its pictures.
    if (sample_exact_ || written_end_) return Fraction(0);
    const auto& pts_list = track_.frame_times_pts;
    const std::size_t count = std::min<std::size_t>(pts_list.size(), track_.packets.size());
    const std::size_t first = first_index_of(first_segment);
    if (first >= count) return Fraction(0);
    const Fraction in_tb = cut::to_fraction(track_.av_stream->time_base);
    // Placed as segment places it, its pre-roll before it.
    Fraction at = Fraction(pts_list[first]) + (segment_start_in_output - first_segment.start_time) / in_tb +
                  Fraction(written_ahead_);
    std::int64_t samples = 0;
    for (std::size_t j = first; j-- > 0 && samples < pre_roll_samples_;) {
        const PacketView view = track_.packets[j];
        samples += opus_packet_samples(view.get());
        at -= Fraction(stamped_ticks(track_, j));
    }
    const Fraction lead = -at * in_tb;
    return lead.sign() > 0 ? lead : Fraction(0);
}

PassthruAudioCutter::PassthruAudioCutter(const MediaContainer& media_container, AVStream* out_stream, int track_index,
                                         Fraction initial_position, std::int64_t initial_prev_pts)
    : segment_start_in_output(std::move(initial_position)),
      prev_pts(initial_prev_pts),
      track_(media_container.audio_tracks.at(static_cast<std::size_t>(track_index))),
      out_stream_(out_stream),
      lengths_(track_) {
    const AVCodecParameters* par = track_.av_stream->codecpar;
    // Plain PCM only: formats with a header in every packet (DVD, Blu-ray, SMPTE 302M) have no
    // exact bits per sample here.
    const int bits = av_get_exact_bits_per_sample(par->codec_id);
    const bool pcm = par->codec_id >= AV_CODEC_ID_PCM_S16LE && par->codec_id < AV_CODEC_ID_ADPCM_IMA_QT;
    if (pcm && bits > 0 && bits % 8 == 0 && par->sample_rate > 0 && par->ch_layout.nb_channels > 0) {
        const auto bytes = static_cast<std::size_t>(bits / 8 * par->ch_layout.nb_channels);
        if (par->block_align <= 0 || static_cast<std::size_t>(par->block_align) == bytes) pcm_frame_bytes_ = bytes;
    }
    sample_exact_ = pcm_frame_bytes_ > 0 || (par->codec_id == AV_CODEC_ID_FLAC && par->sample_rate > 0);
}

PassthruAudioCutter::PacketLengths::PacketLengths(const AudioTrack& track) : track_(track) {
    AVCodecParameters* par = track.av_stream->codecpar;
    if (par->sample_rate <= 0) return;
    ticks_per_sample_ = Fraction(1, par->sample_rate) / cut::to_fraction(track.av_stream->time_base);
    if (fixed_frame_codec(par->codec_id)) {
        const int samples = av_get_audio_frame_duration2(par, 1);
        bool same = samples > 0;
        for (const int bytes : {2, 7, 417, 1536, 4093, 65535})
            same = same && av_get_audio_frame_duration2(par, bytes) == samples;
        if (same) fixed_samples_ = samples;
    }
    // The codec's counts hold where most of the track's first packets agree with them within a
    // tick.
    const std::size_t count = std::min<std::size_t>({track.packets.size(), track.frame_times_pts.size(), 64});
    std::size_t agree = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::int64_t samples = codec_samples(i);
        if (samples > 0 &&
            (Fraction(samples) * ticks_per_sample_ - Fraction(stamped_ticks(track, i))).abs() <= Fraction(1))
            ++agree;
    }
    exact_ = count > 0 && agree * 2 > count;
    if (exact_ && fixed_samples_ > 0) fixed_length_ = Fraction(fixed_samples_) * ticks_per_sample_;
}

std::int64_t PassthruAudioCutter::PacketLengths::codec_samples(std::size_t i) const {
    AVCodecParameters* par = track_.av_stream->codecpar;
    const int size = track_.packets.properties(i).size;
    if (fixed_samples_ > 0 && size > 0) return fixed_samples_;
    if (par->codec_id != AV_CODEC_ID_OPUS) return av_get_audio_frame_duration2(par, size);
    const PacketView view = track_.packets[i];
    return opus_packet_samples(view.get());
}

Fraction PassthruAudioCutter::PacketLengths::of(std::size_t i) const {
    if (exact_) {
        if (fixed_length_ && track_.packets[i]->size > 0) return *fixed_length_;
        const std::int64_t samples = codec_samples(i);
        if (samples > 0) return Fraction(samples) * ticks_per_sample_;
    }
    return Fraction(stamped_ticks(track_, i));
}

PassthruAudioCutter::SegmentStart PassthruAudioCutter::start_of(const CutSegment& cut_segment) const {
    const Fraction in_tb = cut::to_fraction(track_.av_stream->time_base);
    const auto& pts_list = track_.frame_times_pts;
    const std::size_t count = std::min<std::size_t>(pts_list.size(), track_.packets.size());
    const Fraction shift = (segment_start_in_output - cut_segment.start_time) / in_tb;

    // The first packets: those from the segment's start on, at their own times.
    SegmentStart start;
    start.index = first_index_of(cut_segment);
    // After them the sound goes on where the last packet written ends: a packet decodes to all of
    // its samples, so a packet placed earlier would overlap that one and a later one leave a gap
    // (which MP4 cannot hold: its readers play the packets one after another). The segment starts
    // at the packet whose source time is nearest to the time that lands there; the offset this
    // leaves between sound and picture (at most half a packet) is carried into the next segment,
    // which again starts at the nearest packet, so that offsets never add up. Where the sound
    // written before ended far from the segment's start, or the source's sound has a gap there,
    // the packet after it keeps its own time.
    const Fraction segment_start = segment_start_in_output / in_tb;
    if (!written_end_) return start;
    // Where the packets' lengths are exact, the sound goes on where it ends when played packet
    // after packet, within two packets of where the segment starts (the lag it carries and that
    // of the seam); else where its last packet's stamp and ticks put its end, within one.
    // The first segment of a file that continues a join goes on as well wherever this file's
    // sound has a packet within half a packet of where the sound written ends: a recording split
    // into pieces carries on its sound across the split, some of it stored before the piece's
    // first picture or after its last one.
    const Fraction written_end = *written_end_;
    const bool near =
        (written_end - segment_start).abs() <= (lengths_.exact() ? last_length_ * 2 : Fraction(last_ticks_));
    if (!near && !(joined_ && (written_end - segment_start).abs() * in_tb <= JOIN_REACH_SECONDS)) return start;
    start.goes_on = true;
    const Fraction target = written_end - shift;
    std::size_t b = static_cast<std::size_t>(
        std::lower_bound(pts_list.begin(), pts_list.begin() + count, target.floor()) - pts_list.begin());
    if (b < count && Fraction(pts_list[b]) < target) ++b;
    start.index = b;
    if (b > *next_index_ && (target - Fraction(pts_list[b - 1])) * 2 <= lengths_.of(b - 1)) start.index = b - 1;
    start.index = std::max(start.index, *next_index_);
    if (start.index >= count) return near ? start : SegmentStart{first_index_of(cut_segment)};
    const Fraction offset = target - Fraction(pts_list[start.index]);
    // Where the packets' lengths are exact, the packet after the last one written goes on from it
    // wherever the source's sound goes on there without a gap, with the lag of the packets before
    // it: a gap written there would be lost in MP4, which plays the packets one after another.
    const std::size_t after = *next_index_;
    const bool follows_on = lengths_.exact() && start.index == after && after > 0 &&
                            (Fraction(pts_list[after]) - Fraction(pts_list[after - 1]) - lengths_.of(after - 1)) * 2 <=
                                lengths_.of(after - 1);
    if (!near && (offset * 2).abs() > lengths_.of(start.index)) return SegmentStart{first_index_of(cut_segment)};
    if (offset * 2 < -lengths_.of(start.index) && !follows_on) return start;
    start.lag = offset;
    return start;
}

PacketList PassthruAudioCutter::pcm_segment(const CutSegment& cut_segment) {
    const Fraction in_tb = cut::to_fraction(track_.av_stream->time_base);
    const auto& pts_list = track_.frame_times_pts;
    const std::size_t count = std::min<std::size_t>(pts_list.size(), track_.packets.size());
    const Fraction per_sample = Fraction(1, track_.av_stream->codecpar->sample_rate) / in_tb;
    const Fraction shift = (segment_start_in_output - cut_segment.start_time) / in_tb;
    const Fraction output_end = (segment_start_in_output + cut_segment.output_length()) / in_tb;
    const Fraction segment_start = segment_start_in_output / in_tb;
    segment_start_in_output += cut_segment.output_length();
    tail_.reset();
    // The sound goes on where the sound written before ends when it ends near the segment's start
    // (within a packet: a join's files may end their sound a little off their pictures), with the
    // source's sample that lands there; else it starts at the segment's start, or at the source's
    // first sample after it.
    const std::size_t first = first_index_of(cut_segment);
    if (first >= count) return {};
    Fraction out_at;
    const Fraction reach = std::max(Fraction(stamped_ticks(track_, first)), last_length_);
    const bool joined = std::exchange(joined_, false);
    const auto has_sound_at = [&](const Fraction& source_time) {
        return count > 0 && Fraction(pts_list[0]) <= source_time &&
               source_time < Fraction(pts_list[count - 1]) + Fraction(stamped_ticks(track_, count - 1));
    };
    if (written_end_ && ((*written_end_ - segment_start).abs() <= reach ||
                         (joined && (*written_end_ - segment_start).abs() * in_tb <= JOIN_REACH_SECONDS &&
                          has_sound_at(*written_end_ - shift)))) {
        out_at = *written_end_;
    } else if (has_sound_at(segment_start - shift)) {
        // From the sample at the segment's start, inside the packet that holds it.
        out_at = segment_start;
    } else {
        out_at = max(segment_start, Fraction(pts_list[first]) + shift);
    }
    if (written_end_) out_at = max(out_at, *written_end_);
    // Whole samples, so that where the segment ends the next one goes on without a gap: the end
    // lies within half a sample of the picture's.
    const Fraction want = ((output_end - out_at) / per_sample).round();
    if (!(want > Fraction(0))) return {};
    std::int64_t remaining = want.trunc();
    const Fraction source_from = out_at - shift;

    PacketList result;
    Fraction at = out_at;
    // The packet that holds the source's sample at source_from, and the sample in it.
    std::size_t i = first;
    while (i > 0 && Fraction(pts_list[i]) > source_from) --i;
    for (; i < count && remaining > 0; ++i) {
        const PacketView view = track_.packets[i];
        const AVPacket* src = view.get();
        if (src->pts == AV_NOPTS_VALUE || src->size <= 0) continue;
        const bool flac = pcm_frame_bytes_ == 0;
        const auto samples = flac ? flac_block_samples(src->data, static_cast<std::size_t>(src->size))
                                  : static_cast<std::int64_t>(static_cast<std::size_t>(src->size) / pcm_frame_bytes_);
        if (samples <= 0) continue;
        std::int64_t skip = 0;
        if (result.empty()) {
            skip = std::max<std::int64_t>(0, ((source_from - Fraction(pts_list[i])) / per_sample).round());
            if (skip >= samples) continue;
        }
        std::int64_t take = std::min(samples - skip, remaining);
        PacketPtr copy;
        if (!flac) {
            copy = copy_packet(src);
            const auto offset = static_cast<std::size_t>(skip) * pcm_frame_bytes_;
            const auto bytes = static_cast<std::size_t>(take) * pcm_frame_bytes_;
            if (offset > 0) std::memmove(copy->data, copy->data + offset, bytes);
            av_shrink_packet(copy.get(), static_cast<int>(bytes));
        } else if (skip > 0 || take < samples) {
            // Where a FLAC frame is cut, it is encoded again with the samples kept; where it
            // cannot be (a piece shorter than FLAC's shortest frame), it is kept whole.
            copy = trimmed_flac_packet(track_.av_stream, src, skip, take);
            if (!copy) {
                copy = copy_packet(src);
                take = samples;
            }
        } else {
            copy = copy_packet(src);
        }
        av_packet_free_side_data(copy.get());
        copy->stream_index = out_stream_->index;
        copy->time_base = track_.av_stream->time_base;
        std::int64_t pts = at.floor();
        if (pts <= prev_pts) {
            diagnostic(AUDIO_PTS_CORRECTION);
            pts = saturating_add(prev_pts, 1);
        }
        const Fraction length = Fraction(take) * per_sample;
        copy->pts = pts;
        copy->dts = AV_NOPTS_VALUE;
        // Rounded down, as the time is: a packet never reaches into the next one's time.
        copy->duration = std::max<std::int64_t>(1, length.floor());
        prev_pts = pts;
        at += length;
        remaining -= take;
        last_ticks_ = copy->duration;
        last_length_ = length;
        next_index_ = i + 1;
        result.push_back(std::move(copy));
    }
    if (!result.empty()) written_end_ = at;
    return result;
}

PacketList PassthruAudioCutter::segment(const CutSegment& cut_segment) {
    const Fraction in_tb = cut::to_fraction(track_.av_stream->time_base);
    if (sample_exact_) return pcm_segment(cut_segment);
    const auto& pts_list = track_.frame_times_pts;
    const std::size_t count = std::min<std::size_t>(pts_list.size(), track_.packets.size());
    // Where the segment's source times land on the output timeline, in source ticks.
    const Fraction shift = (segment_start_in_output - cut_segment.start_time) / in_tb;
    const Fraction output_end = (segment_start_in_output + cut_segment.output_length()) / in_tb;
    tail_.reset();
    const SegmentStart start = start_of(cut_segment);
    joined_ = false;
    const std::size_t start_index = start.index;
    const bool goes_on = start.goes_on;
    // Where the segment's pictures end.
    const Fraction& picture_end = output_end;

    // The pre-roll goes just before the file's first packet, back to back: the packets that play
    // the samples declared dropped.
    PacketList pre_roll;
    if (!written_end_ && pre_roll_samples_ > 0 && start_index < count) {
        std::vector<std::size_t> packets;
        std::int64_t samples = 0;
        for (std::size_t j = start_index; j-- > 0 && samples < pre_roll_samples_;) {
            const PacketView view = track_.packets[j];
            packets.insert(packets.begin(), j);
            samples += opus_packet_samples(view.get());
        }
        Fraction at = Fraction(pts_list[start_index]) + shift;
        for (const std::size_t j : packets) at -= Fraction(stamped_ticks(track_, j));
        for (const std::size_t j : packets) {
            pre_roll.push_back(placed_copy(j, at));
            at += Fraction(stamped_ticks(track_, j));
        }
    }
    pre_roll_samples_ = 0;

    // Opus's seam packets are encoded again with lengths that put the packets copied after them
    // where their pictures are (see opus_seam).
    std::optional<OpusSeamStart> opus_start;
    if (goes_on && !held_.empty()) opus_start = opus_seam(cut_segment, start_index);
    const std::size_t first_copied = opus_start ? opus_start->index : start_index;
    const Fraction lag = opus_start ? opus_start->lag : start.lag;

    std::vector<Placed> placed_packets;
    // Where the packets kept so far end when played one after another, as readers play them
    // (where the lengths are exact).
    const bool exact = lengths_.exact();
    std::optional<Fraction> heard_end;
    if (opus_start) heard_end = opus_start->end;
    for (std::size_t i = first_copied; i < count; ++i) {
        const PacketView view = track_.packets[i];
        const AVPacket* src = view.get();
        if (src->dts == AV_NOPTS_VALUE || src->pts == AV_NOPTS_VALUE) continue;
        const Fraction placed = Fraction(pts_list[i]) + shift + lag;
        // A packet belongs to the segment while the most of it plays before the segment's end
        // (its pictures' end): at a seam the sound changes over within half a packet of the
        // picture. The packet that
        // starts before the end and plays the most of it after is the sound's last if no segment
        // follows (see finish).
        if (placed * 2 + Fraction(stamped_ticks(track_, i)) > picture_end * 2) {
            if (placed < picture_end) tail_ = Tail{i, placed, picture_end};
            break;
        }
        // A packet that the sound before it already plays over for more than half its length (by
        // exact lengths) is left out: kept, it would put all the sound after it late by that much. A recording
        // joined without encoding again has such a packet at every join, where the next piece's
        // priming is stamped over the end of the piece before, and its sound would fall behind
        // the picture by a packet at each join. Over less, the packet stays and the sound goes
        // on from the one before, so the lag never grows past half a packet.
        // A packet that goes on from the one before is placed where that one ends: the source's
        // stamps may be rounded (to the millisecond in Matroska), and placed by them a packet
        // would start up to a tick inside the one before it.
        Fraction at = placed;
        if (exact) {
            const Fraction length = lengths_.of(i);
            if (heard_end && (*heard_end - placed) * 2 > length) continue;
            if (heard_end && (placed - *heard_end) * 2 <= length) at = *heard_end;
            heard_end = at + length;
        }
        placed_packets.push_back({placed_copy(i, at), i, at});
    }
    if (heard_end) written_end_ = heard_end;
    segment_start_in_output += cut_segment.output_length();
    const std::optional<Fraction> previous_end = std::exchange(previous_end_, cut_segment.end_time / in_tb);

    // Where the sound jumps to another place of the source, the packets on both sides of the jump
    // are encoded again; where it goes on where it left off, they stay as copied.
    std::size_t after_seam = 0;  // the packets that may be encoded again for it
    if (goes_on && !opus_start && !held_.empty() && !placed_packets.empty() &&
        placed_packets.front().index != held_.back().index + 1 && placed_packets.size() >= SEAM_PACKETS) {
        after_seam = std::min(placed_packets.size(), SEAM_PACKETS + SEAM_SPARE_PACKETS);
        std::vector<Placed> after;
        for (std::size_t j = 0; j < after_seam; ++j) after.push_back(std::move(placed_packets[j]));
        // Where the kept sound ends and starts against the packets on both sides (samples). MP3's
        // seam packets, coded without a bit reservoir, change over at the packets' boundary: a
        // change inside one of them would be coded noisier than the codec's own noise.
        const Fraction samples_per_tick = in_tb * Fraction(track_.av_stream->codecpar->sample_rate);
        const bool at_boundary = track_.av_stream->codecpar->codec_id == AV_CODEC_ID_MP3;
        const std::size_t last_before = held_.back().index;
        const Fraction end_before = Fraction(pts_list[last_before]) + lengths_.of(last_before);
        const std::int64_t kept_after_end =
            previous_end ? ((*previous_end - end_before) * samples_per_tick).round() : 0;
        const std::int64_t cut_before_start =
            ((cut_segment.start_time / in_tb - Fraction(pts_list[after.front().index])) * samples_per_tick).round();
        smooth_seam(held_, after, at_boundary ? 0 : kept_after_end, at_boundary ? 0 : cut_before_start);
        for (std::size_t j = 0; j < after_seam; ++j) placed_packets[j] = std::move(after[j]);
    }
    PacketList result = release_held();
    if (opus_start)
        for (auto& p : opus_start->packets) result.push_back(std::move(p));
    for (auto& p : pre_roll) result.push_back(std::move(p));
    // The packets kept back for the next seam must not be those encoded again for this one.
    const std::size_t left = placed_packets.size() - after_seam;
    const std::size_t hold = left >= SEAM_PACKETS ? std::min(left, SEAM_PACKETS + SEAM_SPARE_PACKETS) : 0;
    for (std::size_t j = 0; j < placed_packets.size(); ++j) {
        if (j + hold >= placed_packets.size())
            held_.push_back(std::move(placed_packets[j]));
        else
            result.push_back(std::move(placed_packets[j].packet));
    }
    return result;
}

PacketList PassthruAudioCutter::finish() {
    PacketList result = release_held();
    if (!tail_) return result;
    const Tail tail = *tail_;
    tail_.reset();
    // The sound ends with the whole packet that holds the picture's end, unless that takes it
    // more than a frame past the picture.
    const Fraction in_tb = cut::to_fraction(track_.av_stream->time_base);
    const Fraction end = tail.placed + Fraction(stamped_ticks(track_, tail.index));
    if (frame_duration_ && (end - tail.output_end) * in_tb > *frame_duration_) return result;
    result.push_back(placed_copy(tail.index, tail.placed));
    return result;
}

SubtitleCutter::SubtitleCutter(const MediaContainer& media_container, AVStream* out_stream, int track_index,
                               Fraction initial_position, std::int64_t initial_prev_pts)
    : segment_start_in_output(std::move(initial_position)),
      prev_pts(initial_prev_pts),
      track_i_(track_index),
      packets_(media_container.subtitle_tracks.at(static_cast<std::size_t>(track_index))),
      in_stream_(source_subtitle_stream(media_container, track_index)),
      out_stream_(out_stream) {}

void SubtitleCutter::set_cut_segments(std::vector<CutSegment> cut_segments) {
    plan_ = std::move(cut_segments);
    plan_i_ = 0;
}

Fraction SubtitleCutter::run_end_of(const CutSegment& cut_segment) {
    while (plan_i_ < plan_.size() && plan_[plan_i_].start_time < cut_segment.start_time) ++plan_i_;
    if (plan_i_ >= plan_.size() || plan_[plan_i_].start_time != cut_segment.start_time) return cut_segment.end_time;
    std::size_t j = plan_i_;
    while (j + 1 < plan_.size() && plan_[j + 1].start_time == plan_[j].end_time) ++j;
    return plan_[j].end_time;
}

PacketList SubtitleCutter::segment(const CutSegment& cut_segment) {
    const Fraction in_tb = cut::to_fraction(in_stream_->time_base);
    const std::int64_t segment_start_pts = (cut_segment.start_time / in_tb).trunc();
    const std::int64_t segment_end_pts = (cut_segment.end_time / in_tb).trunc();
    // The stretch of source this segment begins or continues without a gap (the pieces of one kept
    // range): a cue shows once in it, from where it or the stretch begins to where it or the stretch
    // ends. Cues that began before the stretch start with it; parts in a removed range never show.
    const bool continues = run_end_ && cut_segment.start_time == previous_end_ && cut_segment.start_time < *run_end_;
    if (!continues) {
        shown_in_run_.clear();
        run_end_ = run_end_of(cut_segment);
    }
    previous_end_ = cut_segment.end_time;
    const std::int64_t run_end_pts = (*run_end_ / in_tb).trunc();
    struct Selected {
        std::size_t index;
        std::int64_t start;
        std::int64_t duration;
    };
    std::vector<Selected> selected;
    auto cue_end = [](const AVPacket* p) { return p->duration > 0 ? saturating_add(p->pts, p->duration) : p->pts; };
    // Cues over before this segment can show in no later one.
    while (current_packet_i_ < packets_.size()) {
        const PacketView view = packets_[current_packet_i_];
        const AVPacket* p = view.get();
        if (p->duration > 0 ? cue_end(p) > segment_start_pts : p->pts >= segment_start_pts) break;
        ++current_packet_i_;
    }
    for (std::size_t i = current_packet_i_; i < packets_.size(); ++i) {
        const PacketView view = packets_[i];
        const AVPacket* p = view.get();
        if (p->pts >= segment_end_pts) break;
        if (p->duration <= 0) {
            // A cue without a duration belongs to the segment its time lies in.
            if (p->pts >= segment_start_pts) selected.push_back({i, p->pts, p->duration});
            continue;
        }
        if (!shown_in_run_.insert(i).second) continue;
        const std::int64_t start = std::max(p->pts, segment_start_pts);
        const std::int64_t end = std::min(cue_end(p), run_end_pts);
        if (end > start) selected.push_back({i, start, end - start});
    }
    PacketList result;
    const Fraction position = segment_start_in_output / in_tb;
    for (const Selected& cue : selected) {
        const PacketView view = packets_[cue.index];
        PacketPtr copy = copy_packet(view.get());
        copy->stream_index = out_stream_->index;
        copy->time_base = in_stream_->time_base;
        std::int64_t pts = (Fraction(saturating_sub(cue.start, segment_start_pts)) + position).trunc();
        if (pts < prev_pts) {
            diagnostic(SUBTITLE_PTS_CORRECTION);
            pts = saturating_add(prev_pts, 1);
        }
        copy->pts = pts;
        copy->dts = AV_NOPTS_VALUE;
        copy->duration = cue.duration;
        prev_pts = pts;
        result.push_back(std::move(copy));
    }
    segment_start_in_output += cut_segment.output_length();
    return result;
}

namespace {

CodecContextPtr open_subtitle_decoder(const AVStream* in) {
    return open_decoder(in->codecpar,
                        {.not_found = {.message = std::string("No decoder for the subtitle codec ") +
                                                  avcodec_get_name(in->codecpar->codec_id)},
                         .configure = {.what = "Cannot read the subtitle parameters"},
                         .open = {.what = "Cannot open the subtitle decoder"}},
                        [in](AVCodecContext* ctx, const AVCodec*) { ctx->pkt_timebase = in->time_base; });
}

}  // namespace

AVStream* SubtitleConverter::create_stream(const MediaContainer& media_container, OutputContainer& output,
                                           int track_index, const std::string& encoder_name) {
    const AVStream* in = source_subtitle_stream(media_container, track_index);
    const CodecContextPtr decoder = open_subtitle_decoder(in);
    AVStream* out_stream = output.add_encoder_stream(encoder_name);
    av_dict_copy(&out_stream->metadata, in->metadata, 0);
    out_stream->disposition = in->disposition;
    AVCodecContext* encoder = output.encoder_of(out_stream);
    encoder->time_base = AVRational{1, 1000};
    out_stream->time_base = encoder->time_base;
    // The text encoders take their styles from the decoder's ASS header.
    if (decoder->subtitle_header && decoder->subtitle_header_size > 0) {
        const auto size = static_cast<std::size_t>(decoder->subtitle_header_size);
        encoder->subtitle_header = static_cast<std::uint8_t*>(av_mallocz(size + 1));
        if (!encoder->subtitle_header) throw std::bad_alloc();
        std::copy_n(decoder->subtitle_header, size, encoder->subtitle_header);
        encoder->subtitle_header_size = static_cast<int>(size);
    }
    return out_stream;
}

SubtitleConverter::SubtitleConverter(const MediaContainer& media_container, OutputContainer& output, int track_index,
                                     const std::string& encoder_name)
    : SubtitleConverter(media_container, output, create_stream(media_container, output, track_index, encoder_name),
                        track_index, Fraction(0), -100000) {}

SubtitleConverter::SubtitleConverter(const MediaContainer& media_container, OutputContainer& output,
                                     AVStream* out_stream, int track_index, Fraction initial_position,
                                     std::int64_t initial_prev_pts)
    : output_(output),
      out_stream_(out_stream),
      decoder_(open_subtitle_decoder(source_subtitle_stream(media_container, track_index))),
      cutter_(std::make_unique<SubtitleCutter>(media_container, out_stream, track_index, std::move(initial_position),
                                               initial_prev_pts)) {}

SubtitleConverter::~SubtitleConverter() = default;

const Fraction& SubtitleConverter::segment_start_in_output() const { return cutter_->segment_start_in_output; }

std::int64_t SubtitleConverter::prev_pts() const { return cutter_->prev_pts; }

void SubtitleConverter::set_cut_segments(std::vector<CutSegment> cut_segments) {
    cutter_->set_cut_segments(std::move(cut_segments));
}

PacketList SubtitleConverter::segment(const CutSegment& cut_segment) {
    PacketList out;
    AVCodecContext* encoder = output_.encoder_of(out_stream_);
    const AVRational ms{1, 1000};
    for (auto& cue : cutter_->segment(cut_segment)) {
        AVSubtitle subtitle{};
        int got = 0;
        // A cue the decoder cannot read is skipped, like any damaged packet.
        if (avcodec_decode_subtitle2(decoder_.get(), &subtitle, &got, cue.get()) < 0 || !got) continue;
        const std::int64_t pts = av_rescale_q(cue->pts, cue->time_base, ms);
        const std::int64_t duration = std::max<std::int64_t>(0, av_rescale_q(cue->duration, cue->time_base, ms));
        subtitle.pts = av_rescale_q(cue->pts, cue->time_base, AV_TIME_BASE_Q);
        subtitle.start_display_time = 0;
        subtitle.end_display_time = static_cast<std::uint32_t>(std::min<std::int64_t>(duration, UINT32_MAX));
        std::size_t text_size = 0;
        for (unsigned r = 0; r < subtitle.num_rects; ++r) {
            const AVSubtitleRect* rect = subtitle.rects[r];
            if (rect->ass) text_size += std::strlen(rect->ass);
            if (rect->text) text_size += std::strlen(rect->text);
        }
        PacketPtr packet = make_packet();
        const std::size_t capacity = text_size * 2 + 1024;
        int size = av_new_packet(packet.get(), static_cast<int>(capacity));
        if (size >= 0 && subtitle.num_rects > 0)
            size = avcodec_encode_subtitle(encoder, packet->data, static_cast<int>(capacity), &subtitle);
        avsubtitle_free(&subtitle);
        if (size <= 0) continue;
        av_shrink_packet(packet.get(), size);
        packet->pts = pts;
        packet->dts = pts;
        packet->duration = duration;
        packet->time_base = ms;
        packet->stream_index = out_stream_->index;
        out.push_back(std::move(packet));
    }
    return out;
}

}  // namespace splicora
