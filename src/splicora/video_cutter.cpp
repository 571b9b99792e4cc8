#include "splicora/video_cutter.h"

#include "splicora/logging.h"

#include "splicora/checked_math.h"
#include "splicora/h264_restart.h"
#include "splicora/mpeg2_restart.h"
#include "splicora/nal_tools.h"

extern "C" {
#include <libavcodec/bsf.h>
#include <libavutil/cpu.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>
#include <set>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace splicora {

namespace {

constexpr std::int64_t NO_DTS_VALUE = -100000000;
// The reader goes on to the next packets it needs by reading where they lie at most
// CATCH_UP_SEEK_DISTANCE seconds past it; further on, it seeks to CATCH_UP_LEAD_IN seconds before
// them (and seek_reader a second more), over a group of pictures at least, so that the demuxer's
// guessed times have settled as they do for a reader that read on; a demuxer that takes every
// packet's times from the file's index (MP4's family) guesses none, and its reader skips that
// lead-in. Reading on through the file between two ranges far apart copies every packet in
// between out of the file: on a long recording most of what an export reads.
const Fraction CATCH_UP_SEEK_DISTANCE(10);
const Fraction CATCH_UP_LEAD_IN(2);
constexpr int BUFFERED_FRAMES_COUNT = 15;
constexpr const char* SEGMENT_X264_PRESET = "superfast";
constexpr const char* MP4_DEMUXER = "mov,mp4,m4a,3gp,3g2,mj2";
// MP4's family declares every stream, and every packet's times, in its index.
bool reads_times_from_index(const AVFormatContext* reader) {
    return reader->iformat && reader->iformat->name && std::strcmp(reader->iformat->name, MP4_DEMUXER) == 0;
}
// The last copied pictures were the start of a group, not all of it: every group copied later
// follows other pictures.
constexpr int PART_OF_GROUP_COPIED = -2;
constexpr const char* VP9_PROFILE_ERROR =
    "VP9 Profile 2 and Profile 3 are not supported by the encoder. Please select cutting on keyframes mode.";
constexpr const char* NO_VIDEO_TIME_BASE = "Video stream must have a time_base";
constexpr const char* NO_OUTPUT_TIME_BASE = "Output stream must have a time_base";
constexpr const char* FRAME_PTS_NONE = "Frame pts should not be None after decoding";

std::optional<std::int64_t> opt_ts(std::int64_t ts) {
    if (ts == AV_NOPTS_VALUE) return std::nullopt;
    return ts;
}

// A cutter diagnostic: one line on standard output, never fatal.
void diagnostic(const std::string& line) { logging::print_diagnostic(line); }

const AVCodec* find_encoder(const std::string& codec_name) {
    if (const AVCodec* c = avcodec_find_encoder_by_name(codec_name.c_str())) return c;
    if (const AVCodecDescriptor* d = avcodec_descriptor_get_by_name(codec_name.c_str())) {
        if (const AVCodec* c = avcodec_find_encoder(d->id)) return c;
    }
    throw std::runtime_error("Unknown encoder '" + codec_name + "'");
}

std::string source_decoder_name(const AVStream* in_stream) {
    const AVCodec* dec = avcodec_find_decoder(in_stream->codecpar->codec_id);
    if (dec) return dec->name;
    const char* n = avcodec_get_name(in_stream->codecpar->codec_id);
    return n ? n : "";
}

std::string map_codec_name(const std::string& name) { return name == "libdav1d" ? "libaom-av1" : name; }

std::optional<Fraction> guessed_frame_rate(const MediaContainer& mc, const AVStream* in_stream) {
    AVRational r = av_guess_frame_rate(mc.av_container.get(), const_cast<AVStream*>(in_stream), nullptr);
    if (r.den == 0) return std::nullopt;
    return Fraction(r.num, r.den);
}

std::int64_t trunc_of(const Fraction& f) { return f.trunc(); }

// One frame as a time base (absent when the frame rate is unknown or does not fit).
std::optional<AVRational> frame_time_base(const MediaContainer& mc) {
    const auto rate = guessed_frame_rate(mc, mc.video_stream);
    if (!rate || *rate <= Fraction(0)) return std::nullopt;
    try {
        return cut::to_av_rational(Fraction(1) / *rate);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Muxers that count frames: AVI falls back to a time base it cannot place the frames on when
// given a finer one, MXF takes only the frame rates its edit units are defined for.
bool muxer_counts_frames(const std::string& container_name) {
    return container_name == "avi" || container_name.rfind("mxf", 0) == 0;
}

// The time base of the output video stream: one frame where the muxer counts frames, else the
// source's.
AVRational output_time_base(const MediaContainer& mc, const OutputContainer& output) {
    if (muxer_counts_frames(output.container_name())) {
        if (auto tb = frame_time_base(mc)) return *tb;
    }
    return mc.video_stream->time_base;
}

// The time base an encoder can work in: MPEG-1/2 only take their frame rates, MPEG-4 part 2 no
// denominator above 65535; the others take the stream's.
AVRational encoder_time_base(const MediaContainer& mc, const AVCodec* codec, AVRational stream_time_base) {
    const AVCodecID id = codec ? codec->id : AV_CODEC_ID_NONE;
    const bool frame_rate_only = id == AV_CODEC_ID_MPEG1VIDEO || id == AV_CODEC_ID_MPEG2VIDEO;
    const bool short_denominator =
        id == AV_CODEC_ID_MPEG4 || id == AV_CODEC_ID_MSMPEG4V2 || id == AV_CODEC_ID_MSMPEG4V3 || id == AV_CODEC_ID_H263;
    if (frame_rate_only || (short_denominator && stream_time_base.den > 65535)) {
        if (auto tb = frame_time_base(mc)) return *tb;
    }
    return stream_time_base;
}

// Whether every picture lies on the grid of one frame (within half a tick of the stream's time
// base), one picture per frame at most: a stream of constant frame rate, pictures left out or not.
bool pictures_on_frame_grid(const MediaContainer& mc, const AVRational& frame) {
    const auto tb = mc.video_time_base();
    const auto& times = mc.video_frame_times_pts;
    if (!tb || times.empty() || frame.num <= 0 || frame.den <= 0) return false;
    // One frame is a/b ticks: a tick offset d lies on the grid when d*b is within b/2 of a
    // multiple of a.
    const Fraction ticks = Fraction(frame.num, frame.den) / *tb;
    const auto a = static_cast<__int128>(ticks.numerator());
    const auto b = static_cast<__int128>(ticks.denominator());
    if (a <= 0 || b <= 0) return false;
    __int128 last = -1;
    for (const std::int64_t t : times) {
        const __int128 n = (static_cast<__int128>(t) - times.front()) * b;
        const __int128 k = (2 * n + a) / (2 * a);
        const __int128 off = n - k * a;
        if (k <= last || 2 * (off < 0 ? -off : off) > b) return false;
        last = k;
    }
    return true;
}

// The time base of a full re-encode's encoder: one frame where the pictures lie on the frame grid,
// so that the stream declares the source's frame rate (H.264 and H.265 encoders write their time
// base into the stream as its timing), else what encoder_time_base gives.
AVRational full_recode_time_base(const MediaContainer& mc, const AVCodec* codec, AVRational stream_time_base) {
    if (const auto frame = frame_time_base(mc); frame && pictures_on_frame_grid(mc, *frame)) return *frame;
    return encoder_time_base(mc, codec, stream_time_base);
}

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

// The bytes of one picture of a stream (at least those of 8-bit 4:2:0).
std::size_t picture_bytes(int width, int height, AVPixelFormat format) {
    const int bytes = format == AV_PIX_FMT_NONE ? -1 : av_image_get_buffer_size(format, width, height, 1);
    const std::size_t fallback = static_cast<std::size_t>(std::max(width, 1)) * std::max(height, 1) * 3 / 2;
    return std::max(fallback, bytes > 0 ? static_cast<std::size_t>(bytes) : 0);
}

// Threads sized to a memory budget: `fixed` bytes and `per_thread` bytes each, at most `most`,
// at least one.
int threads_within(std::size_t budget, std::size_t fixed, std::size_t per_thread, int most) {
    const std::size_t fit = budget > fixed ? (budget - fixed) / std::max<std::size_t>(per_thread, 1) : 0;
    return static_cast<int>(std::clamp<std::size_t>(fit, 1, static_cast<std::size_t>(std::max(most, 1))));
}

}  // namespace

// The cutter's codecs share one memory budget (codec_memory_budget) for what they hold at a time:
// the decoder's frame threads (and, where the budget holds them, those of the decoders that decode
// ahead, see ahead_) and the frame threads of the one piece encoder open at a time (the next
// piece's encoder opens only once the previous one has given all its packets), so that a long
// export's memory stays bounded whatever the picture size and the number of ranges. The budget is
// what an export's process may hold, EXPORT_MEMORY, less what the source's index already holds
// (resident, that is half as much again as its stores report: the allocator's share of the many
// small blocks and the demuxer's own tables) and EXPORT_OTHER_MEMORY for the rest of
// the process (the program and its libraries, the muxer, the copied sound and packets under way),
// within MIN_CODEC_MEMORY and MAX_CODEC_MEMORY: a short file's export gets more encoder threads and
// decoders that decode ahead, and a long one's stays within the goal however long it is. The
// figures below are the codecs' resident memory measured at 720p and 1080p (8-bit 4:2:0), counted
// in pictures of the stream's size, a little above the larger of the two.
constexpr std::size_t EXPORT_MEMORY = 400'000'000;
constexpr std::size_t EXPORT_OTHER_MEMORY = std::size_t{32} << 20;
constexpr std::size_t MIN_CODEC_MEMORY = std::size_t{96} << 20;
constexpr std::size_t MAX_CODEC_MEMORY = EXPORT_MEMORY - EXPORT_OTHER_MEMORY;
// The index's tables per picture beside its packet stores (times, decoding offsets, types, ...).
constexpr std::size_t INDEX_BYTES_PER_PICTURE = 32;

std::size_t index_memory_bytes(const MediaContainer& mc) {
    std::size_t bytes = mc.video_frame_times_pts.size() * INDEX_BYTES_PER_PICTURE;
    for (const AudioTrack& track : mc.audio_tracks) bytes += track.packets.memory_bytes();
    for (const PacketStore& track : mc.subtitle_tracks) bytes += track.memory_bytes();
    return bytes;
}

std::size_t codec_memory_budget(std::size_t index_bytes) {
    const std::size_t held = index_bytes + index_bytes / 2 + EXPORT_OTHER_MEMORY;
    return std::clamp(EXPORT_MEMORY > held ? EXPORT_MEMORY - held : 0, MIN_CODEC_MEMORY, MAX_CODEC_MEMORY);
}

namespace {

// The cutter's decoder decodes each piece's group from its start: frame threads, as many as the
// cores up to HALF_BUDGET_DECODER_THREADS, in at most half the budget; the rest is the piece
// encoder's. Where the budget holds them beside the kept encoder's most threads (see
// decoder_threads), it gets up to MAX_DECODER_THREADS: the cutter's thread waits mostly for this
// decoder when the encoder has its threads, and threads beyond that gain nothing more. Where they
// would take the memory of the encoder's threads they gain less than those: each one more delays
// the first picture after every restart of the decoder by a picture, and the kept piece encoder
// keeps its threads busy. Its pictures:
// DECODER_PICTURES (the references, the picture being shown, the few waiting in the cutter's
// reorder buffer) and DECODER_THREAD_PICTURES for each frame thread (its picture in flight with
// its tables).
constexpr int HALF_BUDGET_DECODER_THREADS = 4;
constexpr int MAX_DECODER_THREADS = 8;
constexpr std::size_t DECODER_PICTURES = 4;
constexpr std::size_t DECODER_THREAD_PICTURES = 3;
std::size_t decoder_memory(int threads, std::size_t picture) {
    return (DECODER_PICTURES + DECODER_THREAD_PICTURES * static_cast<std::size_t>(std::max(threads, 1))) * picture;
}

// Two more decoders decode ahead (see ahead_), on a few frame threads each. One decodes the group
// of a range's last piece, for pieces that re-encode at most AHEAD_MOST_PICTURES (a run of
// B-pictures and its reference), which it holds until the piece takes them: its memory is that of
// a decoder and of those pictures. The other decodes the group of the next range's first piece;
// its pictures beyond those wait in the room of the pictures waiting for the kept encoder.
constexpr int AHEAD_DECODER_THREADS = 4;
constexpr std::size_t AHEAD_MOST_PICTURES = 8;
std::size_t ahead_memory(int threads, std::size_t picture) {
    return threads > 0 ? decoder_memory(threads, picture) + AHEAD_MOST_PICTURES * picture : 0;
}

// A re-encoded piece is a few dozen pictures, coded with frame threads (sliced threads, which
// split each picture, scale far worse in libx264). libx264 holds ENCODER_MEMORY of tables and
// ENCODER_PICTURES pictures whatever its threads, and ENCODER_THREAD_PICTURES for each frame
// thread (the picture in flight with its reconstructed and half-pel planes, its bitstream buffer
// and tables): a piece's libx264 gets one thread per
// PICTURES_PER_PIECE_THREAD pictures, at most one per core and no more than the budget holds
// beside the decoder's threads. The look-ahead is off: each of its pictures is one more full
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
constexpr std::size_t PICTURES_PER_PIECE_THREAD = 4;
constexpr std::size_t ENCODER_MEMORY = std::size_t{8} << 20;
constexpr std::size_t ENCODER_PICTURES = 4;
constexpr std::size_t ENCODER_THREAD_PICTURES = 8;
constexpr const char* PIECE_X264_PARAMS = "rc-lookahead=0:sync-lookahead=2:scenecut=0:force-cfr=1:cabac=0";
std::size_t piece_encoder_memory(int threads, std::size_t picture) {
    return ENCODER_MEMORY + (ENCODER_PICTURES + ENCODER_THREAD_PICTURES * static_cast<std::size_t>(threads)) * picture;
}
// The frame threads of a piece encoder that codes `pictures` before it is drained, within what
// the budget leaves beside `decoding` (the decoders' memory), at most `most`.
int piece_encoder_threads(std::size_t codec_memory, std::size_t pictures, std::size_t picture, std::size_t decoding,
                          int most, int cores) {
    const std::size_t budget = codec_memory > decoding ? codec_memory - decoding : 0;
    const std::size_t wanted = (pictures + PICTURES_PER_PIECE_THREAD - 1) / PICTURES_PER_PIECE_THREAD;
    const int fit = threads_within(budget, piece_encoder_memory(0, picture), ENCODER_THREAD_PICTURES * picture,
                                   std::min(cores, most));
    return static_cast<int>(std::clamp<std::size_t>(wanted, 1, static_cast<std::size_t>(fit)));
}
// The memory of the decoders: the cutter's and `ahead_decoders` that decode ahead.
std::size_t decoders_memory(int decoder_thread_count, int ahead_thread_count, int ahead_decoders, std::size_t picture) {
    return decoder_memory(decoder_thread_count, picture) +
           static_cast<std::size_t>(ahead_decoders) * ahead_memory(ahead_thread_count, picture);
}
// Sizes the piece encoder's frame threads within the budget the decoders leave (the cutter's and,
// with threads, the one that decodes ahead), at most `most`; returns how many pictures the budget
// they leave unused holds.
std::size_t use_piece_encoder_threads(AVCodecContext* ctx, std::size_t codec_memory, std::size_t pictures,
                                      int decoder_thread_count, int ahead_thread_count, int ahead_decoders, int most) {
    const std::size_t picture = picture_bytes(ctx->width, ctx->height, ctx->pix_fmt);
    const std::size_t decoding = decoders_memory(decoder_thread_count, ahead_thread_count, ahead_decoders, picture);
    const std::size_t budget = codec_memory > decoding ? codec_memory - decoding : 0;
    const int threads = piece_encoder_threads(codec_memory, pictures, picture, decoding, most, av_cpu_count());
    ctx->thread_count = threads;
    ctx->thread_type = FF_THREAD_FRAME;
    const std::size_t encoding = piece_encoder_memory(threads, picture);
    return budget > encoding ? (budget - encoding) / std::max<std::size_t>(picture, 1) : 0;
}

// A kept libx264 encoder (see parked_encoder_): once the decoders that decode ahead have the
// pictures ready, the export waits for it, but more threads than MAX_KEPT_ENCODER_THREADS take
// cores from the decoders, and each holds the memory of eight waiting pictures. It gets at most
// MAX_KEPT_ENCODER_THREADS, and the memory they leave in the budget holds decoded pictures waiting
// for it (kept_feeder_), at most MAX_PENDING_PICTURES.
constexpr int MAX_KEPT_ENCODER_THREADS = 6;
constexpr std::size_t MAX_PENDING_PICTURES = 48;

int decoder_threads(std::size_t budget, std::size_t picture, int cores) {
    const int threads = threads_within(budget / 2, DECODER_PICTURES * picture, DECODER_THREAD_PICTURES * picture,
                                       std::min(cores, HALF_BUDGET_DECODER_THREADS));
    const std::size_t encoder = piece_encoder_memory(MAX_KEPT_ENCODER_THREADS, picture);
    if (budget <= encoder) return threads;
    return std::max(threads, threads_within(budget - encoder, DECODER_PICTURES * picture,
                                            DECODER_THREAD_PICTURES * picture, std::min(cores, MAX_DECODER_THREADS)));
}
}  // namespace

CodecShares share_codec_memory(std::size_t budget, std::size_t picture, std::size_t longest_run, int cores,
                               bool pictures_wait) {
    CodecShares shares;
    shares.decoder_threads = decoder_threads(budget, picture, cores);
    const int kept =
        piece_encoder_threads(budget, longest_run, picture, decoders_memory(shares.decoder_threads, 0, 0, picture),
                              MAX_KEPT_ENCODER_THREADS, cores);
    // The decoders that decode ahead take what the budget holds beside the cutter's decoder and
    // the kept encoder: they must not cost it any of its threads. The one that decodes a range's
    // last piece comes before the pictures waiting for the encoder: these get what it leaves. It
    // decodes the range's last group while the cutter copies the range, in less memory than the
    // pictures it displaces, which would otherwise wait for the encoder to no gain. The one that
    // decodes the next range's first
    // piece keeps its pictures in the room of those waiting: it needs room for the plan's longest
    // run beside both.
    const int ahead_threads = std::min(cores, AHEAD_DECODER_THREADS);
    const std::size_t waiting = pictures_wait ? std::min(longest_run, MAX_PENDING_PICTURES) * picture : 0;
    const auto holds = [&](int ahead_decoders, std::size_t room) {
        return decoders_memory(shares.decoder_threads, ahead_threads, ahead_decoders, picture) +
                   piece_encoder_memory(kept, picture) + room <=
               budget;
    };
    shares.ahead_decoders = holds(2, waiting) ? 2 : holds(1, 0) ? 1 : 0;
    shares.ahead_decoder_threads = shares.ahead_decoders > 0 ? ahead_threads : 0;
    const std::size_t decoding =
        decoders_memory(shares.decoder_threads, shares.ahead_decoder_threads, shares.ahead_decoders, picture);
    shares.encoder_threads =
        piece_encoder_threads(budget, longest_run, picture, decoding, MAX_KEPT_ENCODER_THREADS, cores);
    const std::size_t held = decoding + piece_encoder_memory(shares.encoder_threads, picture);
    shares.pending_pictures =
        std::min(budget > held ? (budget - held) / std::max<std::size_t>(picture, 1) : 0, MAX_PENDING_PICTURES);
    shares.bytes = held + shares.pending_pictures * picture;
    return shares;
}

namespace {

// How long the cutter waits for the kept encoder's thread at a time before it looks at the cancel
// flag and the decoders ahead again.
constexpr std::chrono::milliseconds KEPT_ENCODER_WAIT{20};
// A paced call (see CallPacer) that waits for its codec's threads longer than this came too early.
constexpr std::chrono::microseconds PACED_WAIT_THRESHOLD{200};
constexpr std::chrono::milliseconds MAX_PACING_INTERVAL{50};
// Output held behind a kept encoder's pieces in all, in parked_output_limit_.
constexpr std::size_t HELD_OUTPUT_FACTOR = 4;

std::chrono::nanoseconds thread_cpu_time() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return std::chrono::seconds(ts.tv_sec) + std::chrono::nanoseconds(ts.tv_nsec);
}

// The frame rate muxers record for the stream (Matroska's default duration of a block, which
// gives durations to the packets that carry none of their own).
void set_output_frame_rate(AVStream* st, const MediaContainer& mc) {
    const AVStream* in = mc.video_stream;
    AVRational rate = in->avg_frame_rate;
    if (rate.num <= 0 || rate.den <= 0)
        rate = av_guess_frame_rate(mc.av_container.get(), const_cast<AVStream*>(in), nullptr);
    if (rate.num > 0 && rate.den > 0) st->avg_frame_rate = rate;
}

// The source stream's side data (display matrix, mastering display and content light level,
// stereo 3D, spherical mapping, ...) on the output stream: every mode shows the pictures as the
// source does.
void copy_stream_side_data(AVStream* out, const AVStream* in) {
    for (int i = 0; i < in->nb_side_data; ++i) {
        const AVPacketSideData& sd = in->side_data[i];
        if (!sd.data || sd.size == 0) continue;
        std::uint8_t* copy = av_stream_new_side_data(out, sd.type, sd.size);
        if (!copy) throw std::bad_alloc();
        std::memcpy(copy, sd.data, sd.size);
    }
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

void set_options(AVDictionary** dict, const std::map<std::string, std::string>& options) {
    for (const auto& [k, v] : options) av_dict_set(dict, k.c_str(), v.c_str(), 0);
}

// Puts new bytes into a packet (its old payload is released).
void replace_payload(AVPacket* p, const std::vector<std::uint8_t>& bytes) {
    AVBufferRef* buf = av_buffer_alloc(bytes.size() + AV_INPUT_BUFFER_PADDING_SIZE);
    if (!buf) throw std::bad_alloc();
    std::memcpy(buf->data, bytes.data(), bytes.size());
    std::memset(buf->data + bytes.size(), 0, AV_INPUT_BUFFER_PADDING_SIZE);
    av_buffer_unref(&p->buf);
    p->buf = buf;
    p->data = buf->data;
    p->size = static_cast<int>(bytes.size());
}

// Muxers that store H.264 and H.265 as length-prefixed units behind an avcC or hvcC record and
// take packets in that framing as they come (MP4's family and Matroska).
bool stores_length_prefixed_units(const AVOutputFormat* format) {
    static const std::set<std::string_view> names = {"mov", "mp4", "3gp", "3g2", "psp", "ismv", "f4v", "matroska"};
    return format && format->name && names.count(format->name) > 0;
}

Bytes packet_bytes(const AVPacket* p) {
    return Bytes(p->data, p->data && p->size > 0 ? static_cast<std::size_t>(p->size) : 0);
}

}  // namespace

// ---- small public helpers --------------------------------------------------------------------

bool is_mpegts_h264_tag(std::uint32_t codec_tag) { return codec_tag == 0x1Bu; }

bool is_mpegts_hevc_tag(std::uint32_t codec_tag) {
    return codec_tag == MKTAG('H', 'E', 'V', 'C') || codec_tag == 0x24u;
}

bool is_annexb(const std::uint8_t* data, std::size_t size) {
    if (!data) return false;
    if (size >= 3 && data[0] == 0 && data[1] == 0 && data[2] == 1) return true;
    if (size >= 4 && data[0] == 0 && data[1] == 0 && data[2] == 0 && data[3] == 1) return true;
    return false;
}

PacketPtr copy_packet(const AVPacket* p) {
    PacketPtr copy(av_packet_alloc());
    if (!copy) throw std::bad_alloc();
    cut::check_av(av_packet_ref(copy.get(), p), "Cannot copy packet");
    copy->dts = AV_NOPTS_VALUE;
    copy->flags &= AV_PKT_FLAG_KEY;
    copy->pos = -1;
    return copy;
}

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

void normalize_output_codec_tag(AVStream* out_stream, const OutputContainer& output, const AVStream* in_stream) {
    const std::string container_name = output.container_name();
    auto has = [&](const char* s) { return container_name.find(s) != std::string::npos; };
    const bool is_mp4_mov_mkv = has("mp4") || has("mov") || has("matroska") || has("webm");
    const bool is_mp4_or_mov = has("mp4") || has("mov");
    const std::string in_codec_name = source_decoder_name(in_stream);
    const std::uint32_t tag = in_stream->codecpar->codec_tag;
    // A full re-encode may write another codec than the source's: its tag is then the muxer's choice.
    const AVCodecID out_codec = out_stream->codecpar->codec_id;
    if (is_mp4_mov_mkv && in_codec_name == "h264" && out_codec == AV_CODEC_ID_H264 && is_mpegts_h264_tag(tag)) {
        out_stream->codecpar->codec_tag = MKTAG('a', 'v', 'c', '1');
    }
    const bool hevc = (in_codec_name == "hevc" || in_codec_name == "h265") && out_codec == AV_CODEC_ID_HEVC;
    if (is_mp4_or_mov && hevc) {
        out_stream->codecpar->codec_tag = MKTAG('h', 'e', 'v', '1');
    } else if (is_mp4_mov_mkv && hevc && is_mpegts_hevc_tag(tag)) {
        out_stream->codecpar->codec_tag = MKTAG('h', 'v', 'c', '1');
    }
    if (AVCodecContext* enc = output.encoder_of(out_stream)) enc->codec_tag = out_stream->codecpar->codec_tag;
}

VideoStreamSetup create_video_output_stream(const MediaContainer& media_container, OutputContainer& output,
                                            const VideoSettings& video_settings) {
    const AVStream* in_stream = media_container.video_stream;
    if (!in_stream || !cut::has_time_base(in_stream->time_base)) throw std::runtime_error(NO_VIDEO_TIME_BASE);
    const std::string source_name = source_decoder_name(in_stream);

    auto encoder_stream = [&](const std::string& codec_name) {
        AVStream* st = output.add_encoder_stream(codec_name);
        AVCodecContext* enc = output.encoder_of(st);
        if (auto rate = guessed_frame_rate(media_container, in_stream)) enc->framerate = cut::to_av_rational(*rate);
        enc->width = in_stream->codecpar->width;
        enc->height = in_stream->codecpar->height;
        if (in_stream->codecpar->sample_aspect_ratio.num != 0)
            enc->sample_aspect_ratio = in_stream->codecpar->sample_aspect_ratio;
        // Encode in the source's pixel format when the encoder takes it.
        const auto src_fmt = static_cast<AVPixelFormat>(in_stream->codecpar->format);
        const AVPixelFormat* fmts = enc->codec->pix_fmts;
        AVPixelFormat chosen = src_fmt;
        if (fmts) {
            bool ok = false;
            for (const AVPixelFormat* f = fmts; *f != AV_PIX_FMT_NONE; ++f) ok = ok || *f == src_fmt;
            if (!ok) {
                chosen = fmts[0];
                for (const AVPixelFormat* f = fmts; *f != AV_PIX_FMT_NONE; ++f)
                    if (*f == AV_PIX_FMT_YUV420P) chosen = AV_PIX_FMT_YUV420P;
            }
        }
        enc->pix_fmt = chosen == AV_PIX_FMT_NONE ? AV_PIX_FMT_YUV420P : chosen;
        describe_pictures_like(enc, in_stream->codecpar);
        av_dict_copy(&st->metadata, in_stream->metadata, 0);
        copy_stream_side_data(st, in_stream);
        st->disposition = in_stream->disposition;
        st->time_base = output_time_base(media_container, output);
        set_output_frame_rate(st, media_container);
        enc->time_base = full_recode_time_base(media_container, enc->codec, st->time_base);
        return st;
    };
    auto template_stream = [&]() {
        AVStream* st = output.add_template_stream(in_stream);
        av_dict_copy(&st->metadata, in_stream->metadata, 0);
        copy_stream_side_data(st, in_stream);
        st->disposition = in_stream->disposition;
        st->time_base = output_time_base(media_container, output);
        set_output_frame_rate(st, media_container);
        return st;
    };

    VideoStreamSetup setup{nullptr, {}, false, 0};
    if (video_settings.mode == VideoExportMode::RECODE) {
        const std::string requested =
            video_settings.codec_override != "copy" ? video_settings.codec_override : source_name;
        setup.codec_name = map_codec_name(requested);
        setup.out_stream = encoder_stream(setup.codec_name);
        setup.is_full_recode = true;
    } else {
        // Copied groups keep the source's stream parameters; pieces around cuts come from a
        // segment encoder of their own (for AV1 another library than the decoder's).
        setup.out_stream = template_stream();
        setup.codec_name = map_codec_name(source_name);
        setup.is_full_recode = false;
    }
    if (!cut::has_time_base(setup.out_stream->time_base)) throw std::runtime_error(NO_OUTPUT_TIME_BASE);
    return setup;
}

template <class Call>
auto VideoCutter::CallPacer::run(bool adjust, Call&& call) {
    const auto start = std::chrono::steady_clock::now();
    const auto cpu_start = thread_cpu_time();
    auto result = call();
    after(start, cpu_start, adjust);
    return result;
}

void VideoCutter::CallPacer::after(std::chrono::steady_clock::time_point start, std::chrono::nanoseconds cpu_start,
                                   bool adjust) {
    const auto end = std::chrono::steady_clock::now();
    if (adjust) {
        const auto waited = (end - start) - (thread_cpu_time() - cpu_start);
        if (waited > PACED_WAIT_THRESHOLD)
            interval_ = std::min<std::chrono::steady_clock::duration>(interval_ + waited / 2, MAX_PACING_INTERVAL);
        else
            interval_ = interval_ * 7 / 8;
    }
    next_at_ = end + interval_;
}

// ---- construction --------------------------------------------------------------------------

VideoCutter::VideoCutter(const MediaContainer& media_container, VideoStreamSetup stream_setup, OutputContainer& output,
                         VideoSettings video_settings, std::optional<std::string> log_level, Fraction initial_position,
                         std::int64_t initial_last_dts)
    : segment_start_in_output(std::move(initial_position)),
      media_container_(media_container),
      video_settings_(std::move(video_settings)),
      log_level_(std::move(log_level)),
      output_(output),
      prev_dts_(initial_last_dts) {
    in_stream_ = media_container_.video_stream;
    if (!in_stream_ || !cut::has_time_base(in_stream_->time_base)) throw std::runtime_error(NO_VIDEO_TIME_BASE);
    in_time_base_ = cut::to_fraction(in_stream_->time_base);
    source_framing_ = nal_framing_of(in_stream_->codecpar->extradata, in_stream_->codecpar->extradata_size);

    input_av_container_ = open_reader();
    // A decoder configured like the media container's (frame threading), its threads bounded
    // (decoder_threads).
    codec_memory_ = codec_memory_budget(index_memory_bytes(media_container_) + stream_setup.other_index_bytes);
    const AVCodecParameters* in_par = in_stream_->codecpar;
    decoder_ = open_video_decoder(decoder_threads(
        codec_memory_, picture_bytes(in_par->width, in_par->height, static_cast<AVPixelFormat>(in_par->format)),
        av_cpu_count()));

    out_stream_ = stream_setup.out_stream;
    codec_name_ = stream_setup.codec_name;
    is_full_recode_ = stream_setup.is_full_recode;
    may_decode_ahead_ = !is_full_recode_ && video_settings_.mode == VideoExportMode::SPLICORA &&
                        (in_codec_name_ == "h264" || in_codec_name_ == "hevc");

    if (is_full_recode_) {
        init_encoder();
        enc_codec_ = output_.encoder_of(out_stream_);
        if (!enc_codec_) throw std::logic_error("full re-encode without an encoder stream");
        auto& opts = output_.encoder_options(out_stream_);
        for (const auto& [k, v] : encoding_options_) opts[k] = v;
        // A joined file's cutter goes on with the encoder the previous file's opened: its pictures
        // still in the encoder were numbered in the time base it was opened with.
        if (!avcodec_is_open(enc_codec_)) {
            enc_codec_->time_base = full_recode_time_base(media_container_, enc_codec_->codec, out_stream_->time_base);
            give_vp8_bit_rate_ceiling(enc_codec_, encoding_options_);
        }
        apply_quality_without_crf(enc_codec_);
        use_encoder_threads(enc_codec_);
        enc_last_pts_ = -1;
    } else {
        const AVCodecParameters* par = in_stream_->codecpar;
        const bool annexb = source_framing_ == NalFraming::ANNEX_B;
        const bool nal_units = in_codec_name_ == "h264" || in_codec_name_ == "hevc";
        const bool hevc = in_codec_name_ == "hevc";
        const Bytes extradata(par->extradata, par->extradata && par->extradata_size > 0
                                                  ? static_cast<std::size_t>(par->extradata_size)
                                                  : 0);
        // Copied packets keep their framing where the output stores the same: converting them to
        // Annex B would only have the muxer convert them back. The output stream's configuration
        // decides: a joined file may store the stream otherwise than the first file did (MPEG-TS
        // after MP4), and its Annex B packets are then written length-prefixed, as the output's
        // avcC or hvcC record declares them.
        const AVCodecParameters* out_par = out_stream_->codecpar;
        const Bytes out_extradata(out_par->extradata, out_par->extradata && out_par->extradata_size > 0
                                                          ? static_cast<std::size_t>(out_par->extradata_size)
                                                          : 0);
        if (nal_units && stores_length_prefixed_units(output_.format()) &&
            declares_four_byte_lengths(out_extradata, hevc) && (annexb || declares_four_byte_lengths(extradata, hevc)))
            output_framing_ = NalFraming::LENGTH_PREFIXED;
        if (nal_units) {
            const auto parameter_sets = extradata_parameter_sets(extradata, hevc);
            source_parameter_sets_ = framed_units(parameter_sets, output_framing_);
            if (hevc) h265_highest_temporal_id_ = h265_highest_temporal_id(parameter_sets);
        }
        const bool made_annexb = nal_units && !annexb && output_framing_ == NalFraming::ANNEX_B;
        std::string filter = "null";
        if (made_annexb)
            filter = hevc ? "hevc_mp4toannexb" : "h264_mp4toannexb";
        else if (in_codec_name_ == "mpeg4" || in_codec_name_ == "msmpeg4v1" || in_codec_name_ == "msmpeg4v2" ||
                 in_codec_name_ == "msmpeg4v3")
            filter = "dump_extra";
        const AVBitStreamFilter* bsf = av_bsf_get_by_name(filter.c_str());
        if (!bsf) throw std::runtime_error("Bitstream filter '" + filter + "' not found");
        AVBSFContext* raw_bsf = nullptr;
        cut::check_av(av_bsf_alloc(bsf, &raw_bsf), "Cannot allocate bitstream filter");
        remux_bitstream_filter_.reset(raw_bsf);
        cut::check_av(avcodec_parameters_copy(remux_bitstream_filter_->par_in, par), "Cannot configure filter");
        remux_bitstream_filter_->time_base_in = in_stream_->time_base;
        cut::check_av(av_bsf_init(remux_bitstream_filter_.get()), "Cannot initialise bitstream filter");
        // A joined file goes on with the stream its first file configured: the header that
        // declares the configuration is written.
        if (!output_.header_written()) {
            const std::uint32_t tag = out_stream_->codecpar->codec_tag;
            cut::check_av(avcodec_parameters_copy(out_stream_->codecpar, remux_bitstream_filter_->par_out),
                          "Cannot configure output stream");
            out_stream_->codecpar->codec_tag = tag;
        }
    }

    normalize_output_codec_tag(out_stream_, output_, in_stream_);

    if (!cut::has_time_base(out_stream_->time_base)) throw std::runtime_error(NO_OUTPUT_TIME_BASE);
    out_time_base_ = cut::to_fraction(out_stream_->time_base);

    const auto rate = guessed_frame_rate(media_container_, in_stream_);
    if (!rate || *rate <= Fraction(0)) {
        throw std::runtime_error("Cannot determine framerate for stream (guessed_rate=" +
                                 (rate ? rate->to_string() : std::string("None")) + ")");
    }
    typical_frame_duration_ = (Fraction(1) / (*rate * out_time_base_)).round();
    frame_seconds_ = Fraction(1) / *rate;
    try {
        const Fraction ticks = frame_seconds_ / out_time_base_;
        frame_ticks_ = {ticks.numerator(), ticks.denominator()};
    } catch (const std::overflow_error&) {
        frame_ticks_ = {typical_frame_duration_, 1};
    }
    source_tick_in_output_ = (in_time_base_ / out_time_base_).to_double();
}

VideoCutter::~VideoCutter() = default;

// The cutter's own demuxer, independent of the media container's read position. FLV and MPEG
// program streams make their streams while the first packets are read: the stream information is
// read as the media container did, so that stream numbers agree.
FormatContextPtr VideoCutter::open_reader() const {
    FormatContextPtr reader = open_input(media_container_.path.c_str(),
                                         {.open = {.what = "Cannot open '" + media_container_.path + "'"}}, false);
    // Where the index holds every stream and packet time, the stream information (which decodes
    // the first pictures) would change nothing this reader gives.
    if (!reads_times_from_index(reader.get()))
        read_stream_info(reader.get(), {.what = "Cannot read the streams of '" + media_container_.path + "'"});
    if (in_stream_->index >= static_cast<int>(reader->nb_streams) ||
        reader->streams[in_stream_->index]->codecpar->codec_type != AVMEDIA_TYPE_VIDEO)
        throw std::runtime_error("Video stream not found in '" + media_container_.path + "'");
    // The cutter reads only the video: the demuxer need not read the other streams' packets.
    for (unsigned i = 0; i < reader->nb_streams; ++i)
        if (static_cast<int>(i) != in_stream_->index) reader->streams[i]->discard = AVDISCARD_ALL;
    return reader;
}

CodecContextPtr VideoCutter::open_video_decoder(int threads) {
    return open_decoder(in_stream_->codecpar,
                        {.not_found = {.message = "No decoder for the video stream of '" + media_container_.path + "'"},
                         .configure = {.what = "Cannot configure decoder"},
                         .open = {.what = "Cannot open decoder"}},
                        [&](AVCodecContext* dec, const AVCodec* codec) {
                            in_codec_name_ = codec->name;
                            dec->pkt_timebase = in_stream_->time_base;
                            dec->thread_type = FF_THREAD_FRAME;
                            dec->thread_count = threads;
                        });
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

std::size_t VideoCutter::longest_re_encoded_run(std::vector<CutSegment>::const_iterator from) const {
    std::size_t longest = 0;
    std::size_t run = 0;
    for (auto it = from; it != plan_.end(); ++it) {
        run = it->require_recode ? run + pictures_between(it->start_time, it->end_time) : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

void VideoCutter::set_cut_segments(std::vector<CutSegment> cut_segments) {
    plan_ = std::move(cut_segments);
    ahead_decoder_threads_ = 0;
    first_pieces_ahead_ = false;
    if (!may_decode_ahead_) return;
    // The decoders that decode ahead take what the budget holds beside the cutter's decoder and
    // the kept encoder with the threads it gets for the plan's longest run of re-encoded pieces
    // (use_piece_encoder_threads counts them first).
    const AVCodecParameters* par = in_stream_->codecpar;
    const std::size_t picture = picture_bytes(par->width, par->height, static_cast<AVPixelFormat>(par->format));
    // (An H.264 source's pieces go to a kept libx264, whose pictures wait for it.)
    const CodecShares shares = share_codec_memory(codec_memory_, picture, longest_re_encoded_run(plan_.begin()),
                                                  av_cpu_count(), in_codec_name_ == "h264");
    ahead_decoder_threads_ = shares.ahead_decoder_threads;
    first_pieces_ahead_ = shares.ahead_decoders >= 2;
}

std::size_t VideoCutter::pictures_between(const Fraction& start, const Fraction& end) const {
    const TickTimes times = media_container_.video_frame_times();
    const auto first = std::lower_bound(times.begin(), times.end(), start);
    return static_cast<std::size_t>(std::lower_bound(first, times.end(), end) - first);
}

std::vector<CutSegment>::const_iterator VideoCutter::plan_piece_of(const CutSegment& piece) const {
    return std::find_if(plan_.begin(), plan_.end(), [&](const CutSegment& c) {
        return c.gop_index == piece.gop_index && c.end_time == piece.end_time;
    });
}

// The encoder is drained before copied pictures (segment(), copy_prefix_segment) and by a hybrid
// re-encode; re-encoded pieces that follow each other go through one encoder. A piece that starts
// its group and ends inside it is the rest of the plan's piece of that group with the same end.
std::size_t VideoCutter::pictures_until_drained(const CutSegment& piece) const {
    std::size_t pictures = pictures_between(piece.start_time, piece.end_time);
    const auto at = plan_piece_of(piece);
    if (at == plan_.end()) return pictures;
    for (auto next = at + 1; next != plan_.end(); ++next) {
        if (!next->require_recode || copyable_prefix(*next) || should_hybrid_recode(*next)) break;
        pictures += pictures_between(next->start_time, next->end_time);
    }
    return pictures;
}

// Whether reading `piece` (which ends inside its group) may stop at its last picture: the plan's
// next piece does not go on decoding the group (a piece of the same group, or of the next one
// when that one refers to this one). H.264 and H.265 only, whose index knows every picture's
// decoding time (packed MPEG-4 part 2 pictures, for one, share their packets).
bool VideoCutter::may_stop_inside_group(const CutSegment& piece) const {
    if (in_codec_name_ != "h264" && in_codec_name_ != "hevc") return false;
    const auto at = plan_piece_of(piece);
    if (at == plan_.end()) return false;
    const auto& gops = media_container_.gops;
    const auto& starts = media_container_.gop_start_times_pts_s;
    const auto k = static_cast<std::size_t>(piece.gop_index);
    if (piece.gop_index < 0 || k + 1 >= starts.size() || k + 1 >= gops.size() || piece.end_time >= starts[k + 1])
        return false;
    if (const auto next = at + 1; next != plan_.end()) {
        if (next->gop_index == piece.gop_index) return false;
        if (next->gop_index == piece.gop_index + 1 && gops[k + 1].needs_priming) return false;
    }
    return true;
}

// The last picture in decoding order that `piece` needs: the pictures it shows and, decoded before
// them, the ones they refer to.
std::optional<std::int64_t> VideoCutter::last_needed_dts(const CutSegment& piece) const {
    if (!may_stop_inside_group(piece)) return std::nullopt;
    const auto& ticks = media_container_.video_frame_times_pts;
    const auto first = std::lower_bound(ticks.begin(), ticks.end(), (piece.start_time / in_time_base_).ceil());
    const auto last = std::lower_bound(first, ticks.end(), (piece.end_time / in_time_base_).ceil());
    std::optional<std::int64_t> latest;
    for (auto it = first; it != last; ++it) {
        const auto dts = media_container_.video_pts_to_dts(*it);
        if (!dts) return std::nullopt;
        latest = std::max(latest.value_or(*dts), *dts);
    }
    return latest;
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

// ---- source reading ------------------------------------------------------------------------

PacketPtr VideoCutter::read_video_packet() {
    if (demux_exhausted_) return nullptr;
    int consecutive_errors = 0;
    while (true) {
        throw_if_cancelled(cancel_);
        step_finishing_encoder(false);
        feed_kept_encoder();
        step_decode_ahead(true);
        PacketPtr pkt(av_packet_alloc());
        const int r = av_read_frame(input_av_container_.get(), pkt.get());
        if (r == AVERROR_EOF) {
            demux_exhausted_ = true;
            return nullptr;
        }
        if (r < 0) {
            if (r == AVERROR(EAGAIN)) continue;
            // A damaged spot in the file: skip it, but stop at a file that keeps failing.
            ++damaged_input_skipped;
            diagnostic("Skipping unreadable video data: " + cut::av_error_text(r));
            if (++consecutive_errors > 100) {
                demux_exhausted_ = true;
                return nullptr;
            }
            continue;
        }
        if (pkt->stream_index != in_stream_->index) continue;
        complete_packet_times(pkt.get());
        if (const std::int64_t t = decoding_order_time(pkt.get()); t != NO_DTS_VALUE) last_read_dts_ = t;
        return pkt;
    }
}

std::int64_t VideoCutter::decoding_order_time(const AVPacket* pkt) {
    return pkt->dts != AV_NOPTS_VALUE ? pkt->dts : (pkt->pts != AV_NOPTS_VALUE ? pkt->pts : NO_DTS_VALUE);
}

bool VideoCutter::is_unneeded_picture(const AVPacket* pkt, const std::optional<std::int64_t>& skip_before_pts) const {
    if (!skip_before_pts || pkt->pts == AV_NOPTS_VALUE || pkt->pts >= *skip_before_pts) return false;
    const Bytes data(pkt->data, pkt->data ? static_cast<std::size_t>(pkt->size) : 0);
    if (h265_highest_temporal_id_)
        return is_h265_non_reference_picture(data, source_framing_, *h265_highest_temporal_id_);
    return is_h264_non_reference_picture(data, source_framing_);
}

void VideoCutter::complete_packet_times(AVPacket* pkt) const {
    pkt->time_base = in_stream_->time_base;
    if (pkt->pts == AV_NOPTS_VALUE && pkt->dts != AV_NOPTS_VALUE) {
        if (const auto pts = media_container_.video_dts_to_inferred_pts(pkt->dts)) pkt->pts = *pts;
    }
    if (pkt->dts == AV_NOPTS_VALUE && pkt->pts != AV_NOPTS_VALUE) {
        // Matroska stores no decoding times: after a seek the first pictures come without one.
        // The index inferred them in decoding order.
        if (const auto dts = media_container_.video_pts_to_dts(pkt->pts)) pkt->dts = *dts;
    }
    if (pkt->duration <= 0 && pkt->pts != AV_NOPTS_VALUE) {
        if (const auto known = media_container_.video_pts_to_duration(pkt->pts)) pkt->duration = *known;
    }
}

void VideoCutter::seek_source(std::int64_t dts) {
    seek_reader(input_av_container_.get(), dts);
    demux_exhausted_ = false;
    last_read_dts_.reset();
}

void VideoCutter::read_from(std::int64_t dts) {
    const bool passed = demux_saved_packet_ ? decoding_order_time(demux_saved_packet_.get()) > dts
                                            : last_read_dts_ && *last_read_dts_ >= dts;
    if (!passed) return;
    seek_source(dts);
    demux_saved_packet_.reset();
}

void VideoCutter::seek_reader(AVFormatContext* ctx, std::int64_t dts) const {
    // Demuxers that seek by searching the file (MPEG program streams) can land just past the
    // picture asked for: start a second early; the reader skips what comes before the target.
    // Demuxers that find no index entry before the earlier time (AVI, near the start) are asked
    // for the picture itself.
    const std::int64_t margin = (Fraction(1) / in_time_base_).ceil();
    int r = av_seek_frame(ctx, in_stream_->index, saturating_sub(dts, margin), AVSEEK_FLAG_BACKWARD);
    if (r < 0) r = av_seek_frame(ctx, in_stream_->index, dts, AVSEEK_FLAG_BACKWARD);
    cut::check_av(r, "Seek failed");
}

void VideoCutter::fetch_packet(std::int64_t target_dts, std::int64_t end_dts,
                               const std::function<bool(PacketPtr)>& consumer) {
    catch_up_seek_done_ = false;
    std::optional<std::int64_t> reached;  // the latest decoding time handed on
    if (demux_saved_packet_) {
        const std::int64_t saved_dts =
            demux_saved_packet_->dts != AV_NOPTS_VALUE ? demux_saved_packet_->dts : NO_DTS_VALUE;
        if (saved_dts >= target_dts) {
            if (saved_dts > end_dts) return;  // stays saved for a later request
            reached = saved_dts;
            if (!consumer(std::move(demux_saved_packet_))) return;
        } else {
            // The gap and the typical frame duration are compared on one time base.
            const bool close_enough = Fraction(saturating_sub(target_dts, saved_dts)) * in_time_base_ <=
                                      Fraction(2 * typical_frame_duration_) * out_time_base_;
            PacketPtr saved = std::move(demux_saved_packet_);
            if (close_enough && saved_dts <= end_dts) {
                reached = saved_dts;
                if (!consumer(std::move(saved))) return;
            }
        }
    }
    // Where the reader was before a catch-up seek, until the first packet after it is read.
    std::optional<std::int64_t> sought_from;
    while (true) {
        PacketPtr pkt = read_video_packet();
        if (!pkt) {
            // The index holds pictures up to end_dts: a file that ends (or cannot be read) before
            // them has shrunk or is damaged, and the output would silently lose pictures. (The
            // last of them may have been read for an earlier piece of the group, whose decoder
            // had to be given the packets after its last picture.)
            if (last_read_dts_ && (!reached || *last_read_dts_ > *reached)) reached = last_read_dts_;
            if (!reached || *reached < end_dts) {
                const std::int64_t at = reached ? *reached : target_dts;
                throw std::runtime_error("Cannot read '" + media_container_.path + "' at " +
                                         std::to_string((Fraction(at) * in_time_base_).to_double()) +
                                         " s: the file ends early or is damaged");
            }
            return;
        }
        const std::int64_t in_dts = decoding_order_time(pkt.get());
        if (sought_from && pkt->pts != AV_NOPTS_VALUE) {
            // A seek that landed past the packets asked for would lose them: back to where the
            // reader was, to read on to them.
            const std::int64_t from = *sought_from;
            sought_from.reset();
            if (in_dts > target_dts) {
                seek_source(from);
                demux_saved_packet_.reset();
                continue;
            }
        }
        if (pkt->pts == AV_NOPTS_VALUE || in_dts < target_dts) {
            if (in_dts > 0 && catch_up_seeks_allowed_ && !catch_up_seek_done_ &&
                Fraction(saturating_sub(target_dts, in_dts)) * in_time_base_ > CATCH_UP_SEEK_DISTANCE) {
                // Far behind: jump to a little before the target, once per request.
                catch_up_seek_done_ = true;
                ++catch_up_seeks;
                const std::int64_t seek_to = reads_times_from_index(input_av_container_.get())
                                                 ? target_dts
                                                 : trunc_of(Fraction(target_dts) - CATCH_UP_LEAD_IN / in_time_base_);
                sought_from = in_dts;
                seek_source(seek_to);
                demux_saved_packet_.reset();
            }
            continue;
        }
        if (in_dts > end_dts) {
            demux_saved_packet_ = std::move(pkt);
            return;
        }
        reached = in_dts;
        if (!consumer(std::move(pkt))) return;
    }
}

void VideoCutter::forget_decoded_group() {
    last_fetch_end_dts_.reset();
    frame_buffer_gop_dts_ = -1;
}

void VideoCutter::flush_decoder() {
    avcodec_flush_buffers(decoder_.get());
    decoding_pts_.clear();
}

void VideoCutter::note_sent_to_decoder(const AVPacket* packet) {
    ++packets_sent_;
    // A packet that gives no picture of its own (the second field of a pair, a damaged one)
    // stays in the decoder no longer than its frame threads and the longest reordering (16
    // pictures) hold a picture back: older entries are forgotten.
    const std::uint64_t longest_delay = static_cast<std::uint64_t>(std::max(decoder_->thread_count, 1)) + 17;
    if (packets_sent_ > longest_delay) {
        const std::uint64_t oldest = packets_sent_ - longest_delay;
        for (auto it = decoding_pts_.begin(); it != decoding_pts_.end();)
            it = it->second < oldest ? decoding_pts_.erase(it) : std::next(it);
    }
    if (packet && packet->pts != AV_NOPTS_VALUE) decoding_pts_.emplace(packet->pts, packets_sent_);
}

bool VideoCutter::is_next_picture_out(const FrameHeapItem& top) const {
    if (static_cast<int>(frame_buffer_.size()) > BUFFERED_FRAMES_COUNT) return true;
    return top.pts && (decoding_pts_.empty() || decoding_pts_.begin()->first > *top.pts);
}

void VideoCutter::push_decoded_frames() {
    while (true) {
        FramePtr frame(av_frame_alloc());
        const int r = avcodec_receive_frame(decoder_.get(), frame.get());
        if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return;
        if (r < 0) {
            ++damaged_input_skipped;
            diagnostic("Skipping undecodable video frame: " + cut::av_error_text(r));
            return;
        }
        if (frame->pts != AV_NOPTS_VALUE) {
            if (const auto it = decoding_pts_.find(frame->pts); it != decoding_pts_.end()) decoding_pts_.erase(it);
        }
        FrameHeapItem item{opt_ts(frame->pts), std::move(frame)};
        frame_buffer_.push(std::move(item));
    }
}

void VideoCutter::send_to_decoder(const AVPacket* packet) {
    feed_kept_encoder();
    ++packets_decoded;
    note_sent_to_decoder(packet);
    int r = avcodec_send_packet(decoder_.get(), packet);
    if (r == AVERROR(EAGAIN)) {
        push_decoded_frames();
        r = avcodec_send_packet(decoder_.get(), packet);
    }
    if (r == AVERROR_EOF) {
        // The decoder was drained by an earlier request: start it again.
        flush_decoder();
        note_sent_to_decoder(packet);
        r = avcodec_send_packet(decoder_.get(), packet);
    }
    if (r < 0 && r != AVERROR(EAGAIN)) {
        // Damaged input is skipped, never fatal.
        ++damaged_input_skipped;
        diagnostic("Skipping corrupt video packet (dts " + std::to_string(packet->dts) + "): " + cut::av_error_text(r));
        return;
    }
    push_decoded_frames();
}

void VideoCutter::fetch_frame(std::int64_t gop_start_dts, std::int64_t gop_end_dts, const Fraction& end_time,
                              std::optional<std::int64_t> decoder_priming_dts, PacketList* collect_packets,
                              const std::function<bool(FramePtr)>& consumer) {
    const bool continuous =
        last_fetch_end_dts_ && (*last_fetch_end_dts_ == gop_start_dts || *last_fetch_end_dts_ == gop_end_dts);
    last_fetch_end_dts_ = gop_end_dts;
    const std::int64_t start_dts = (!continuous && decoder_priming_dts) ? *decoder_priming_dts : gop_start_dts;
    bool afresh = false;  // the decoder starts at the group's first packets
    if (!continuous && frame_buffer_gop_dts_ != gop_start_dts) {
        frame_buffer_ = {};
        frame_buffer_gop_dts_ = gop_start_dts;
        flush_decoder();
        afresh = true;
        ++decoder_restarts;
    }
    if (!continuous && start_dts < gop_start_dts) {
        flush_decoder();
        frame_buffer_ = {};
        try {
            seek_source(start_dts);
        } catch (const std::exception&) {
            // Reading goes on from wherever the reader is.
        }
        demux_saved_packet_.reset();
    } else if (afresh) {
        // The reader may have gone past the group's start (a piece of it decoded ahead, or read
        // up to a later cut): the decoder needs every packet from the keyframe on.
        read_from(start_dts);
    }

    auto frame_time = [&](const FrameHeapItem& item, std::int64_t pts) {
        const AVRational tb = item.frame->time_base;
        return Fraction(pts) * (cut::has_time_base(tb) ? cut::to_fraction(tb) : in_time_base_);
    };

    std::int64_t current_dts = gop_start_dts;
    bool stopped = false;          // the sequence ended before the packets did
    bool all_needed_sent = false;  // the packet at stop_after_dts_ went to the decoder
    fetch_packet(start_dts, gop_end_dts, [&](PacketPtr pkt) {
        if (pkt->dts != AV_NOPTS_VALUE) current_dts = pkt->dts;
        if (collect_packets && collects_packet(pkt.get(), *collect_packets, gop_start_dts))
            collect_packets->push_back(copy_packet(pkt.get()));
        // A picture that is shown before the pictures asked for and that no other picture refers
        // to need not be decoded.
        const bool unneeded = is_unneeded_picture(pkt.get(), skip_unreferenced_before_pts_);
        const std::int64_t sent_dts = pkt->dts;
        if (unneeded)
            ++unreferenced_pictures_skipped;
        else
            send_to_decoder(pkt.get());
        // A picture goes on once no picture still in the decoder (nor one sent later) comes
        // before it on screen, or once the buffer is full.
        while (!frame_buffer_.empty() && is_next_picture_out(frame_buffer_.top())) {
            const FrameHeapItem& top = frame_buffer_.top();
            const std::int64_t frame_pts = top.key();
            if (frame_pts > current_dts) break;
            if (frame_time(top, frame_pts) < end_time) {
                FramePtr f = std::move(const_cast<FrameHeapItem&>(top).frame);
                frame_buffer_.pop();
                if (!consumer(std::move(f))) {
                    stopped = true;
                    return false;
                }
            } else {
                stopped = true;
                return false;
            }
        }
        if (stop_after_dts_ && sent_dts != AV_NOPTS_VALUE && sent_dts >= *stop_after_dts_) {
            all_needed_sent = true;
            return false;
        }
        return true;
    });
    if (stopped) return;
    if (all_needed_sent) {
        // The decoder is drained below: a later request starts it again at its group.
        forget_decoded_group();
    }

    // Drain; errors here (a decoder drained before) are ignored.
    if (avcodec_send_packet(decoder_.get(), nullptr) >= 0) push_decoded_frames();
    decoding_pts_.clear();

    while (!frame_buffer_.empty()) {
        const FrameHeapItem& top = frame_buffer_.top();
        if (!top.pts) return;
        if (frame_time(top, *top.pts) < end_time) {
            FramePtr f = std::move(const_cast<FrameHeapItem&>(top).frame);
            frame_buffer_.pop();
            if (!consumer(std::move(f))) return;
        } else {
            return;
        }
    }
}

bool VideoCutter::collects_packet(const AVPacket* pkt, const PacketList& collected, std::int64_t gop_start_dts) const {
    if (pkt->dts == AV_NOPTS_VALUE || pkt->dts < gop_start_dts) return false;
    // The group's leading pictures are not collected: H.265 names them, in other codecs they come
    // before the keyframe on screen.
    if (codec_name_ == "hevc")
        return !is_leading_picture_nal_type(get_h265_nal_unit_type(pkt->data, pkt->size, source_framing_));
    if (!collected.empty() && pkt->pts != AV_NOPTS_VALUE && collected.front()->pts != AV_NOPTS_VALUE)
        return pkt->pts >= collected.front()->pts;
    return true;
}

// ---- decoding ahead ------------------------------------------------------------------------

void VideoCutter::start_decode_ahead(const CutSegment& current) {
    if (!decode_ahead_allowed_ || ahead_decoder_threads_ == 0) return;
    const auto at = plan_piece_of(current);
    if (at == plan_.end()) return;
    // The range's last piece: the plan's next re-encoded piece.
    const auto next = std::find_if(at + 1, plan_.cend(), [](const CutSegment& c) { return c.require_recode; });
    if (next != plan_.cend() && next->gop_index != current.gop_index) {
        AheadDecoder& ahead = ahead_[LAST_PIECE];
        // Each copied group of a range asks again for the same piece.
        const auto index = static_cast<std::size_t>(next - plan_.cbegin());
        if (ahead.considered != index) {
            ahead.considered = index;
            ahead.job.reset();
            const auto prefix = should_hybrid_recode(*next) ? std::nullopt : copyable_prefix(*next);
            if (prefix && prefix->rest_re_encoded) {
                const CutSegment rest = re_encoded_rest(*next, *prefix);
                const auto stop = last_needed_dts(rest);
                if (stop && pictures_between(rest.start_time, rest.end_time) <= AHEAD_MOST_PICTURES) {
                    DecodeAhead job;
                    job.piece = *next;
                    job.rest = rest;
                    job.stop_after_dts = *stop;
                    begin_decode_ahead(ahead, std::move(job));
                }
            }
        }
    }
    // The next range's first piece: the plan's next re-encoded piece that copies nothing (not while
    // this decoder still decodes for the current one).
    AheadDecoder& ahead = ahead_[FIRST_PIECE];
    if (!first_pieces_ahead_ || (ahead.job && ahead.job->piece == current)) return;
    const auto first = std::find_if(at + 1, plan_.cend(),
                                    [&](const CutSegment& c) { return c.require_recode && !copyable_prefix(c); });
    if (first != plan_.cend() && first->gop_index != current.gop_index) {
        const auto index = static_cast<std::size_t>(first - plan_.cbegin());
        if (ahead.considered != index) {
            ahead.considered = index;
            ahead.job.reset();
            const auto& gops = media_container_.gops;
            const auto k = static_cast<std::size_t>(first->gop_index);
            // (first_pieces_ahead_: H.264 or H.265 copied in keyframe-aware mode) Not a piece with
            // another piece of its group after it: the cutter's decoder would decode the group
            // again for that one.
            const bool last_of_group = first + 1 == plan_.cend() || (first + 1)->gop_index != first->gop_index;
            if (first->gop_index >= 0 && k < gops.size() && !gops[k].needs_priming && !gops[k].has_leading &&
                last_of_group && !should_hybrid_recode(*first)) {
                DecodeAhead job;
                job.piece = *first;
                job.rest = *first;
                job.stop_after_dts = last_needed_dts(*first).value_or(first->gop_end_dts);
                job.first_piece = true;
                begin_decode_ahead(ahead, std::move(job));
            }
        }
    }
}

void VideoCutter::begin_decode_ahead(AheadDecoder& ahead, DecodeAhead job) {
    try {
        if (!ahead.reader) {
            ahead.reader = open_reader();
            ahead.decoder = open_video_decoder(ahead_decoder_threads_);
        }
        avcodec_flush_buffers(ahead.decoder.get());
        seek_reader(ahead.reader.get(), job.rest.gop_start_dts);
    } catch (const std::exception&) {
        // The piece is decoded as before, and so are the later ones.
        ahead.decoder.reset();
        ahead.reader.reset();
        if (&ahead == &ahead_[FIRST_PIECE])
            first_pieces_ahead_ = false;
        else
            ahead_decoder_threads_ = 0;
        return;
    }
    if (can_skip_unreferenced_pictures())
        job.skip_unreferenced_before_pts = (job.rest.start_time / in_time_base_).ceil();
    ahead.job = std::move(job);
}

void VideoCutter::step_decode_ahead(bool paced) {
    for (auto& ahead : ahead_) step_ahead(ahead, paced);
}

void VideoCutter::step_ahead(AheadDecoder& ahead, bool paced) {
    if (!ahead.job || ahead.job->all_sent || ahead.job->failed || (paced && !ahead.pacer.due())) return;
    DecodeAhead& a = *ahead.job;
    // A first piece's pictures wait as the kept encoder's do: ahead, it holds no more than the
    // room those leave (and the few pictures of its own budget).
    if (paced && a.first_piece) {
        const std::size_t room =
            AHEAD_MOST_PICTURES +
            (pending_frames_limit_ > kept_pictures_waiting() ? pending_frames_limit_ - kept_pictures_waiting() : 0);
        if (a.pictures.size() >= room) return;
    }
    // Any trouble ahead (a damaged packet, an undecodable picture) leaves the piece to the
    // cutter's own decoder, which reports it.
    while (true) {
        PacketPtr pkt(av_packet_alloc());
        if (!pkt) throw std::bad_alloc();
        if (av_read_frame(ahead.reader.get(), pkt.get()) < 0) {
            a.failed = true;
            return;
        }
        if (pkt->stream_index != in_stream_->index) continue;
        complete_packet_times(pkt.get());
        const std::int64_t in_dts = decoding_order_time(pkt.get());
        if (pkt->pts == AV_NOPTS_VALUE || in_dts < a.rest.gop_start_dts) continue;
        if (in_dts > a.rest.gop_end_dts) {
            a.failed = true;
            return;
        }
        if (!a.first_piece && collects_packet(pkt.get(), a.source, a.rest.gop_start_dts))
            a.source.push_back(copy_packet(pkt.get()));
        const bool unneeded = is_unneeded_picture(pkt.get(), a.skip_unreferenced_before_pts);
        if (pkt->dts != AV_NOPTS_VALUE && pkt->dts >= a.stop_after_dts) a.all_sent = true;
        if (unneeded) {
            ++unreferenced_pictures_skipped;
            if (a.all_sent) return;
            continue;
        }
        ++packets_decoded_ahead;
        const int r = ahead.pacer.run(paced, [&] {
            int sent = avcodec_send_packet(ahead.decoder.get(), pkt.get());
            if (sent == AVERROR(EAGAIN)) {
                receive_ahead_pictures(ahead);
                sent = avcodec_send_packet(ahead.decoder.get(), pkt.get());
            }
            return sent;
        });
        if (r < 0) {
            a.failed = true;
            return;
        }
        receive_ahead_pictures(ahead);
        return;
    }
}

void VideoCutter::step_ahead_now(AheadDecoder& ahead) {
    throw_if_cancelled(cancel_);
    feed_kept_encoder();
    for (auto& other : ahead_)
        if (&other != &ahead) step_ahead(other, true);
    step_ahead(ahead, false);
}

void VideoCutter::drain_ahead(AheadDecoder& ahead) {
    if (!ahead.job->failed && avcodec_send_packet(ahead.decoder.get(), nullptr) >= 0) receive_ahead_pictures(ahead);
}

void VideoCutter::receive_ahead_pictures(AheadDecoder& ahead) {
    DecodeAhead& a = *ahead.job;
    while (!a.failed) {
        FramePtr frame(av_frame_alloc());
        if (!frame) throw std::bad_alloc();
        const int r = avcodec_receive_frame(ahead.decoder.get(), frame.get());
        if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return;
        if (r < 0 || frame->pts == AV_NOPTS_VALUE) {
            a.failed = true;
            return;
        }
        const Fraction tb = cut::has_time_base(frame->time_base) ? cut::to_fraction(frame->time_base) : in_time_base_;
        const Fraction t = Fraction(frame->pts) * tb;
        if (t < a.rest.start_time || t >= a.rest.end_time) continue;
        const std::int64_t pts = frame->pts;
        if (!a.pictures.emplace(pts, std::move(frame)).second) a.failed = true;  // one time twice
    }
}

bool VideoCutter::take_decode_ahead(AheadDecoder& ahead, const CutSegment& s, PacketList& source,
                                    std::vector<FramePtr>& pictures) {
    if (!ahead.job) return false;
    if (!(ahead.job->piece == s)) {
        ahead.job.reset();
        return false;
    }
    while (!ahead.job->failed && !ahead.job->all_sent) step_ahead_now(ahead);
    drain_ahead(ahead);
    DecodeAhead a = std::move(*ahead.job);
    ahead.job.reset();
    if (a.failed) return false;
    pictures.clear();
    for (auto& [pts, picture] : a.pictures) pictures.push_back(std::move(picture));
    source = std::move(a.source);
    forget_decoded_group();  // the cutter's decoder did not decode this group
    ++groups_decoded_ahead;
    return true;
}

std::optional<PacketList> VideoCutter::encode_first_piece_ahead(const CutSegment& s) {
    AheadDecoder& ahead = ahead_[FIRST_PIECE];
    if (!ahead.job || !(ahead.job->piece == s)) return std::nullopt;  // it may decode for a later one
    if (ahead.job->failed) {
        ahead.job.reset();
        return std::nullopt;
    }
    if (!encoder_inited_) init_encoder();
    // The piece's pictures in display order, from the index: each is coded once it is decoded, the
    // ones after it wait for it. The decoder goes on meanwhile, without waiting for the room.
    const auto& ticks = media_container_.video_frame_times_pts;
    const auto first = std::lower_bound(ticks.begin(), ticks.end(), (s.start_time / in_time_base_).ceil());
    const auto last = std::lower_bound(first, ticks.end(), (s.end_time / in_time_base_).ceil());
    auto next = first;
    PacketList result;
    PieceProgress progress{piece_progress_ ? pictures_between(s.start_time, s.end_time) : 0};
    std::optional<std::int64_t> last_coded;
    bool past_end = false;
    auto code_ready = [&](bool all) {
        auto& pictures = ahead.job->pictures;
        while (!pictures.empty() && !past_end) {
            const auto it = pictures.begin();
            if (!all && (next == last || it->first > *next)) return;
            if (next != last && it->first >= *next) next = std::upper_bound(next, last, it->first);
            FramePtr picture = std::move(it->second);
            const std::int64_t pts = it->first;
            pictures.erase(it);
            if (!encode_piece_picture(s, std::move(picture), progress, result)) past_end = true;
            last_coded = pts;
        }
    };
    while (true) {
        code_ready(false);
        DecodeAhead& a = *ahead.job;
        if (a.failed || past_end) break;
        if (a.all_sent) {
            drain_ahead(ahead);
            if (!a.failed) code_ready(true);
            break;
        }
        step_ahead_now(ahead);
    }
    const bool failed = ahead.job->failed;
    ahead.job.reset();
    if (failed && !last_coded) return std::nullopt;  // the piece is decoded as before
    complete_piece_output(result);
    forget_decoded_group();  // the cutter's decoder did not decode this group
    if (failed) {
        // Trouble ahead after some pictures: the cutter's decoder codes the ones after them.
        CutSegment rest = s;
        rest.start_time = Fraction(*last_coded + 1) * in_time_base_;
        if (rest.start_time < rest.end_time) {
            const Fraction position = segment_start_in_output;
            segment_start_in_output += rest.start_time - s.start_time;
            for (auto& p : recode_segment(rest)) result.push_back(std::move(p));
            segment_start_in_output = position;
        }
        return result;
    }
    ++groups_decoded_ahead;
    return result;
}

// ---- segments ------------------------------------------------------------------------------

void VideoCutter::remux_through_filter(PacketPtr packet, PacketList& out) {
    if (output_framing_ == NalFraming::LENGTH_PREFIXED) {
        if (source_framing_ == NalFraming::ANNEX_B)
            replace_payload(packet.get(), to_length_prefixed(packet_bytes(packet.get())));
        if (add_source_parameter_sets(packet.get())) {
            out.push_back(std::move(packet));
        } else {
            ++damaged_input_skipped;
            diagnostic("Skipping corrupt video packet in remux: " + cut::av_error_text(AVERROR_INVALIDDATA));
        }
        return;
    }
    const int r = av_bsf_send_packet(remux_bitstream_filter_.get(), packet.get());
    if (r < 0) {
        ++damaged_input_skipped;
        diagnostic("Skipping corrupt video packet in remux: " + cut::av_error_text(r));
        return;
    }
    while (true) {
        PacketPtr o(av_packet_alloc());
        const int rr = av_bsf_receive_packet(remux_bitstream_filter_.get(), o.get());
        if (rr == AVERROR(EAGAIN) || rr == AVERROR_EOF) break;
        if (rr < 0) {
            ++damaged_input_skipped;
            diagnostic("Skipping corrupt video packet in remux: " + cut::av_error_text(rr));
            break;
        }
        out.push_back(std::move(o));
    }
}

void VideoCutter::drain_filter(PacketList& out) {
    if (av_bsf_send_packet(remux_bitstream_filter_.get(), nullptr) >= 0) {
        while (true) {
            PacketPtr o(av_packet_alloc());
            const int rr = av_bsf_receive_packet(remux_bitstream_filter_.get(), o.get());
            if (rr < 0) break;
            out.push_back(std::move(o));
        }
    }
    av_bsf_flush(remux_bitstream_filter_.get());
}

bool VideoCutter::follows_other_pictures(const CutSegment& s) const {
    return (is_first_remuxed_segment_ && s.gop_index > 0) ||
           (last_remuxed_segment_gop_index_ && s.gop_index > *last_remuxed_segment_gop_index_ + 1);
}

namespace {

constexpr int HEVC_BLA_W_LP = 16;
constexpr int HEVC_BLA_W_RADL = 17;
constexpr int HEVC_BLA_N_LP = 18;
constexpr int HEVC_CRA = 21;
constexpr int HEVC_LAST_IRAP = 23;
constexpr int H264_IDR = 5;
constexpr int H264_SPS = 7;
constexpr int H264_PPS = 8;

}  // namespace

// A copied packet in the source's length-prefixed framing gets the source's parameter sets in
// front of its IDR picture (H.264, unless it brings parameter sets of its own before it) or its
// random-access picture (H.265), where FFmpeg's conversion to Annex B puts them. False for a
// packet whose unit lengths do not fit it.
bool VideoCutter::add_source_parameter_sets(AVPacket* p) const {
    const Bytes data = packet_bytes(p);
    const auto units = length_prefixed_unit_spans(data);
    if (!units) return false;
    if (source_parameter_sets_.empty()) return true;
    const bool hevc = in_codec_name_ == "hevc";
    std::optional<std::size_t> at;
    for (const NalUnitSpan& u : *units) {
        if (hevc) {
            const int type = extract_h265_nal_type(data, u.begin);
            if (type >= HEVC_BLA_W_LP && type <= HEVC_LAST_IRAP) at = u.begin - 4;
        } else {
            const int type = extract_h264_nal_type(data, u.begin);
            if (type == H264_SPS || type == H264_PPS) return true;
            if (type == H264_IDR) at = u.begin - 4;
        }
        if (at) break;
    }
    if (!at) return true;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(data.size() + source_parameter_sets_.size());
    bytes.insert(bytes.end(), data.begin(), data.begin() + static_cast<std::ptrdiff_t>(*at));
    bytes.insert(bytes.end(), source_parameter_sets_.begin(), source_parameter_sets_.end());
    bytes.insert(bytes.end(), data.begin() + static_cast<std::ptrdiff_t>(*at), data.end());
    replace_payload(p, bytes);
    return true;
}

// A copied H.264 group that opens with a non-IDR I picture and follows pictures that are not the
// source's previous group is made to start a coded video sequence of its own (see
// H264GroupRestart); the groups copied after it in the same run, continuous in the source, are
// renumbered by the same rule, so that their frame numbers go on from the restarted ones. The run
// ends at an IDR picture (which restarts the numbering itself) or at a re-encoded stretch.
void VideoCutter::restart_copied_h264_group(PacketList& packets, std::size_t from, bool continuing) {
    if (in_codec_name_ != "h264" || from >= packets.size()) return;
    if (!continuing) {
        h264_restart_.reset();
        const AVPacket* first = packets[from].get();
        const Bytes head = packet_bytes(first);
        if (output_framing_ == NalFraming::ANNEX_B && !is_annexb(head.data(), head.size())) return;
        if (get_h264_keyframe_info(head, output_framing_).nal_type != 1) return;
        const AVCodecParameters* par = in_stream_->codecpar;
        h264_restart_ = std::make_unique<H264GroupRestart>(std::span<const std::uint8_t>(
            par->extradata, par->extradata ? static_cast<std::size_t>(par->extradata_size) : 0));
    }
    if (!h264_restart_) return;
    for (std::size_t i = from; i < packets.size(); ++i) {
        AVPacket* p = packets[i].get();
        // The rewrite reads and writes Annex B.
        std::vector<std::uint8_t> bytes;
        if (output_framing_ == NalFraming::LENGTH_PREFIXED) {
            auto annexb = to_annexb(packet_bytes(p));
            if (!annexb) continue;
            bytes = std::move(*annexb);
        } else {
            bytes.assign(p->data, p->data + p->size);
        }
        const bool first_of_run = !continuing && i == from;
        const bool needs_parameter_sets = first_of_run && !h264_restart_->saw_parameter_sets();
        if (!h264_restart_->rewrite(bytes)) {
            if (h264_restart_->failed()) {
                h264_restart_.reset();
                return;
            }
            continue;
        }
        if (output_framing_ == NalFraming::LENGTH_PREFIXED) bytes = to_length_prefixed(bytes);
        if (needs_parameter_sets && !h264_restart_->saw_parameter_sets()) {
            // The source keeps its parameter sets in the extradata only (MP4's avcC), and they are
            // put in front of IDR pictures only: the new IDR picture gets them too, for the
            // containers that carry no extradata and after re-encoded pictures, whose parameter
            // sets have the same numbers.
            bytes.insert(bytes.begin(), source_parameter_sets_.begin(), source_parameter_sets_.end());
        }
        replace_payload(p, bytes);
    }
}

// A copied H.265 group that opens with a CRA picture and follows pictures that are not the
// source's previous group: its CRA slices are marked as BLA slices, so that the decoder starts a
// new coded video sequence there (picture order counts begin again instead of being placed after
// the encoder's pictures). BLA_W_RADL when decodable leading pictures (RADL) are copied with it,
// BLA_N_LP when no leading picture is; leading pictures that refer to the previous group (RASL)
// are re-encoded before the group is copied (hybrid_recode_segment) and never copied after a cut.
void VideoCutter::restart_copied_h265_group(PacketList& packets, std::size_t from) const {
    if (in_codec_name_ != "hevc" || from >= packets.size()) return;
    AVPacket* first = packets[from].get();
    if (get_h265_nal_unit_type(packet_bytes(first), output_framing_) != HEVC_CRA) return;
    bool radl = false;
    bool rasl = false;
    for (std::size_t i = from + 1; i < packets.size(); ++i) {
        const NalType t = get_h265_nal_unit_type(packet_bytes(packets[i].get()), output_framing_);
        if (!is_leading_picture_nal_type(t)) break;
        radl = radl || is_radl_nal_type(t);
        rasl = rasl || is_rasl_nal_type(t);
    }
    const int bla = rasl ? HEVC_BLA_W_LP : radl ? HEVC_BLA_W_RADL : HEVC_BLA_N_LP;
    cut::check_av(av_packet_make_writable(first), "Cannot copy packet");
    for (const NalUnitSpan& u : nal_unit_spans(packet_bytes(first), output_framing_)) {
        std::uint8_t& header = first->data[u.begin];
        if (((header >> 1) & 0x3F) == HEVC_CRA) header = static_cast<std::uint8_t>((header & 0x81) | (bla << 1));
    }
}

bool VideoCutter::is_mpeg12_video() const { return in_codec_name_ == "mpeg2video" || in_codec_name_ == "mpeg1video"; }

// A copied MPEG-1/2 open group whose leading B-pictures were re-encoded in front of it is
// renumbered to start at its I-picture (see restart_mpeg2_group).
void VideoCutter::restart_copied_mpeg2_group(PacketList& packets, std::size_t from) const {
    if (!is_mpeg12_video() || from >= packets.size()) return;
    std::vector<std::span<std::uint8_t>> units;
    for (std::size_t i = from; i < packets.size(); ++i) {
        AVPacket* p = packets[i].get();
        cut::check_av(av_packet_make_writable(p), "Cannot copy packet");
        units.emplace_back(p->data, p->data ? static_cast<std::size_t>(p->size) : 0);
    }
    restart_mpeg2_group(units);
}

// A copied packet moves from the source's times to the output's: its presentation time from the
// segment's start, its duration from source ticks to output ticks.
void VideoCutter::retime_copied_packet(AVPacket* pkt, std::int64_t segment_start_pts,
                                       const Fraction& segment_start_offset) const {
    const std::int64_t pts = (pkt->pts == AV_NOPTS_VALUE) ? 0 : pkt->pts;
    pkt->pts = trunc_of(Fraction(saturating_sub(pts, segment_start_pts)) * in_time_base_ / out_time_base_ +
                        segment_start_offset);
    if (pkt->duration > 0 && in_time_base_ != out_time_base_)
        pkt->duration = std::max<std::int64_t>(1, (Fraction(pkt->duration) * in_time_base_ / out_time_base_).round());
}

PacketList VideoCutter::remux_segment(const CutSegment& s) {
    PacketList out;
    const bool restart = follows_other_pictures(s);
    if (!remux_bitstream_filter_) throw std::logic_error("copy requested in full re-encode mode");
    const std::int64_t segment_start_pts = trunc_of(s.start_time / in_time_base_);
    const Fraction segment_start_offset = segment_start_in_output / out_time_base_;
    read_from(s.gop_start_dts);
    fetch_packet(s.gop_start_dts, s.gop_end_dts, [&](PacketPtr pkt) {
        retime_copied_packet(pkt.get(), segment_start_pts, segment_start_offset);
        ++remuxed_packets;
        remux_through_filter(std::move(pkt), out);
        return true;
    });
    drain_filter(out);
    if (restart) {
        restart_copied_h264_group(out, 0, false);
        restart_copied_h265_group(out, 0);
    } else {
        restart_copied_h264_group(out, 0, true);  // a run that began with a restart goes on
    }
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

// H.264 marks the pictures no other picture refers to (nal_ref_idc 0) in every slice, H.265 by
// the unit types of sub-layer non-reference pictures (of the highest sub-layer, which the
// sequence parameter sets of the extradata give). Length fields of other sizes than 4 bytes are
// not walked.
bool VideoCutter::can_skip_unreferenced_pictures() const {
    if (!skip_unreferenced_allowed_ || (in_codec_name_ != "h264" && !h265_highest_temporal_id_)) return false;
    if (source_framing_ == NalFraming::ANNEX_B) return true;
    const AVCodecParameters* par = in_stream_->codecpar;
    return declares_four_byte_lengths(
        Bytes(par->extradata,
              par->extradata && par->extradata_size > 0 ? static_cast<std::size_t>(par->extradata_size) : 0),
        in_codec_name_ == "hevc");
}

bool VideoCutter::should_hybrid_recode(const CutSegment& s) const {
    if (video_settings_.mode == VideoExportMode::RECODE) return false;
    const auto& gops = media_container_.gops;
    if (s.gop_index < 0 || s.gop_index >= static_cast<long long>(gops.size())) return false;
    const auto& gop = gops[s.gop_index];
    // Leading pictures that refer to the previous group (H.265 RASL, the open groups of other
    // codecs) cannot be copied after a cut: they are re-encoded.
    if (!gop.has_leading || !gop.needs_priming) return false;
    if (codec_name_ == "hevc" && !gop.has_rasl) return false;
    if (!gop.leading_end_dts) return false;
    if (!follows_other_pictures(s)) return false;
    const auto& starts = media_container_.gop_start_times_pts_s;
    const Fraction gop_start_time = starts.at(s.gop_index);
    const Fraction keyframe_pts_time = Fraction(gop.keyframe_pts) * in_time_base_;
    if (s.start_time < gop_start_time || s.start_time > keyframe_pts_time) return false;
    const Fraction gop_end_time = static_cast<std::size_t>(s.gop_index + 1) < starts.size()
                                      ? starts[s.gop_index + 1]
                                      : media_container_.start_time + media_container_.duration + Fraction(1, 10000);
    return s.end_time >= gop_end_time;
}

PacketList VideoCutter::hybrid_recode_segment(const CutSegment& s) {
    if (!encoder_inited_) init_encoder();
    PacketList result;
    const std::int64_t segment_start_pts = trunc_of(s.start_time / in_time_base_);
    const Fraction segment_start_offset = segment_start_in_output / out_time_base_;
    const auto& gop = media_container_.gops.at(s.gop_index);
    if (!gop.leading_end_dts) throw std::runtime_error("hybrid_recode_segment called without leading pictures");
    const std::int64_t leading_end_dts = *gop.leading_end_dts;
    ensure_enc_codec(s);
    if (!enc_codec_) throw std::logic_error("no encoder");
    std::optional<std::int64_t> priming;
    if (s.gop_index > 0) priming = media_container_.gops[s.gop_index - 1].start_dts;

    PacketList collected;
    std::vector<FramePtr> all_frames;
    fetch_frame(s.gop_start_dts, leading_end_dts, s.end_time, priming, &collected, [&](FramePtr f) {
        if (f->pts != AV_NOPTS_VALUE) all_frames.push_back(std::move(f));
        return true;
    });
    if (collected.empty()) throw std::runtime_error("No keyframe packet found in GOP");
    if (collected.front()->pts == AV_NOPTS_VALUE) throw std::runtime_error("Could not find keyframe PTS");
    const std::int64_t keyframe_pts = collected.front()->pts;

    std::vector<FramePtr> leading;
    for (auto& f : all_frames) {
        const Fraction tb = cut::has_time_base(f->time_base) ? cut::to_fraction(f->time_base) : in_time_base_;
        if (Fraction(f->pts) * tb >= s.start_time && f->pts < keyframe_pts) leading.push_back(std::move(f));
    }
    std::stable_sort(leading.begin(), leading.end(),
                     [](const FramePtr& a, const FramePtr& b) { return a->pts < b->pts; });
    const Fraction enc_tb = cut::to_fraction(enc_codec_->time_base);
    for (auto& f : leading) {
        const Fraction ft = Fraction(f->pts) * in_time_base_;
        std::int64_t pts =
            enc_tb == out_time_base_
                ? trunc_of(Fraction(saturating_sub(f->pts, segment_start_pts)) * in_time_base_ / enc_tb +
                           segment_start_in_output / enc_tb)
                : ((ft - Fraction(segment_start_pts) * in_time_base_ + segment_start_in_output) / enc_tb).round();
        f->time_base = enc_codec_->time_base;
        if (pts <= enc_last_pts_) pts = saturating_add(enc_last_pts_, 1);
        enc_last_pts_ = pts;
        note_encoded_frame_duration(f->pts, pts);
        f->pts = pts;
        f->pict_type = next_picture_type();
        ++hybrid_recode_leading_frames;
        for (auto& p : encode_frame(f.get())) result.push_back(std::move(p));
    }
    to_output_time_base(result);
    fix_encoded_packet_durations(result);
    for (auto& p : flush_encoder()) result.push_back(std::move(p));

    auto remux_one = [&](PacketPtr pkt) {
        retime_copied_packet(pkt.get(), segment_start_pts, segment_start_offset);
        ++hybrid_recode_remuxed_packets;
        remux_through_filter(std::move(pkt), result);
    };
    const std::size_t copied_from = result.size();
    for (auto& p : collected) remux_one(std::move(p));
    fetch_packet(leading_end_dts, s.gop_end_dts, [&](PacketPtr pkt) {
        remux_one(std::move(pkt));
        return true;
    });
    drain_filter(result);
    restart_copied_h264_group(result, copied_from, false);
    restart_copied_h265_group(result, copied_from);
    restart_copied_mpeg2_group(result, copied_from);
    return result;
}

// A piece that starts with its group and ends inside it (the last piece of a kept range) need
// not be re-encoded whole: the group's first pictures in display order that are also its first
// packets in decoding order (no picture shown later is decoded among them, so they refer to
// nothing outside themselves) are copied, and only the pictures after them, up to the cut, are
// re-encoded: with B-frames at most the pictures of one run of B-pictures and its reference.
// Only closed H.264 and H.265 groups (no leading pictures, no priming from the previous group)
// whose pictures all have known decoding times.
std::optional<VideoCutter::CopyablePrefix> VideoCutter::copyable_prefix(const CutSegment& s) const {
    if (video_settings_.mode != VideoExportMode::SPLICORA || !remux_bitstream_filter_) return std::nullopt;
    if (in_codec_name_ != "h264" && in_codec_name_ != "hevc") return std::nullopt;
    const auto& gops = media_container_.gops;
    const auto& starts = media_container_.gop_start_times_pts_s;
    if (s.gop_index < 0 || static_cast<std::size_t>(s.gop_index) >= gops.size() ||
        static_cast<std::size_t>(s.gop_index) >= starts.size())
        return std::nullopt;
    const auto k = static_cast<std::size_t>(s.gop_index);
    const GOPMetadata& gop = gops[k];
    if (gop.needs_priming || gop.has_leading || s.start_time != starts[k]) return std::nullopt;
    // The group's pictures in display order, with their decoding times.
    const auto& ticks = media_container_.video_frame_times_pts;
    const auto first = std::lower_bound(ticks.begin(), ticks.end(), (starts[k] / in_time_base_).ceil());
    const auto last = k + 1 < starts.size()
                          ? std::lower_bound(first, ticks.end(), (starts[k + 1] / in_time_base_).ceil())
                          : ticks.end();
    const auto kept_end = std::lower_bound(first, last, (s.end_time / in_time_base_).ceil());
    const std::size_t n = static_cast<std::size_t>(last - first);
    const std::size_t kept = static_cast<std::size_t>(kept_end - first);
    if (kept == 0 || kept >= n || *first != gop.keyframe_pts) return std::nullopt;
    std::vector<std::int64_t> dts(n);
    for (std::size_t i = 0; i < n; ++i) {
        const auto found = media_container_.video_pts_to_dts(first[static_cast<std::ptrdiff_t>(i)]);
        if (!found) return std::nullopt;
        dts[i] = *found;
    }
    if (dts[0] != gop.start_dts) return std::nullopt;
    // suffix_min[i]: the earliest decoding time among the pictures shown from i on.
    std::vector<std::int64_t> suffix_min(n + 1, std::numeric_limits<std::int64_t>::max());
    for (std::size_t i = n; i-- > 0;) suffix_min[i] = std::min(dts[i], suffix_min[i + 1]);
    std::size_t copy = 0;
    std::int64_t prefix_max = std::numeric_limits<std::int64_t>::min();
    for (std::size_t j = 1; j <= kept; ++j) {
        prefix_max = std::max(prefix_max, dts[j - 1]);
        if (prefix_max < suffix_min[j]) copy = j;
    }
    if (copy == 0) return std::nullopt;
    return CopyablePrefix{first[static_cast<std::ptrdiff_t>(copy)], copy, copy < kept};
}

PacketList VideoCutter::copy_prefix_segment(const CutSegment& s, const CopyablePrefix& prefix) {
    // Pictures re-encoded before come out ahead of the copied ones.
    retire_encoder();
    PacketList out;
    const bool restart = follows_other_pictures(s);
    PacketList source;
    PacketList encoded;
    std::vector<FramePtr> decoded_ahead;
    const bool ahead = take_decode_ahead(ahead_[LAST_PIECE], s, source, decoded_ahead);
    if (!ahead && !prefix.rest_re_encoded && may_stop_inside_group(s)) {
        // Nothing of the piece is re-encoded and no later piece decodes the group: its first
        // packets are read, not decoded.
        read_from(s.gop_start_dts);
        fetch_packet(s.gop_start_dts, s.gop_end_dts, [&](PacketPtr pkt) {
            if (pkt->dts != AV_NOPTS_VALUE && pkt->dts >= s.gop_start_dts) source.push_back(copy_packet(pkt.get()));
            return source.size() < prefix.packets;
        });
        forget_decoded_group();
    } else {
        // The copied pictures are decoded too (here or ahead): the re-encoded ones after them
        // refer to them, and a later piece of the same group goes on decoding where this one
        // stopped.
        const CutSegment rest = re_encoded_rest(s, prefix);
        const Fraction position = segment_start_in_output;
        segment_start_in_output += rest.start_time - s.start_time;
        encoded = ahead ? encode_piece_pictures(rest, std::move(decoded_ahead)) : recode_segment(rest, &source);
        segment_start_in_output = position;
    }
    if (source.size() < prefix.packets) throw std::runtime_error("Cannot read the pictures of a copied group");
    source.resize(prefix.packets);
    for (const auto& p : source)
        if (p->pts == AV_NOPTS_VALUE || p->pts >= prefix.end_pts)
            throw std::logic_error("copied pictures out of their decoding order");
    const std::int64_t segment_start_pts = trunc_of(s.start_time / in_time_base_);
    const Fraction segment_start_offset = segment_start_in_output / out_time_base_;
    PacketList copied;
    for (auto& pkt : source) {
        retime_copied_packet(pkt.get(), segment_start_pts, segment_start_offset);
        ++remuxed_packets;
        remux_through_filter(std::move(pkt), copied);
    }
    drain_filter(copied);
    if (restart) {
        restart_copied_h264_group(copied, 0, false);
        restart_copied_h265_group(copied, 0);
    } else {
        restart_copied_h264_group(copied, 0, true);
    }
    // The group is not copied whole: a group copied next follows other pictures.
    h264_restart_.reset();
    last_remuxed_segment_gop_index_ = PART_OF_GROUP_COPIED;
    is_first_remuxed_segment_ = false;
    for (auto& p : copied) out.push_back(std::move(p));
    for (auto& p : encoded) out.push_back(std::move(p));
    return out;
}

PacketList VideoCutter::segment(const CutSegment& cut_segment) {
    PacketList packets;
    if (should_hybrid_recode(cut_segment)) {
        packets = hybrid_recode_segment(cut_segment);
        last_remuxed_segment_gop_index_ = static_cast<int>(cut_segment.gop_index);
        is_first_remuxed_segment_ = false;
    } else if (cut_segment.require_recode) {
        if (const auto prefix = copyable_prefix(cut_segment)) {
            packets = copy_prefix_segment(cut_segment, *prefix);
        } else {
            h264_restart_.reset();  // the run of copied groups ends here
            start_decode_ahead(cut_segment);
            if (auto ahead = encode_first_piece_ahead(cut_segment)) {
                packets = std::move(*ahead);
                start_decode_ahead(cut_segment);  // the next range's first piece, now
            } else {
                packets = recode_segment(cut_segment);
            }
        }
    } else {
        retire_encoder();
        start_decode_ahead(cut_segment);
        packets = remux_segment(cut_segment);
        last_remuxed_segment_gop_index_ = static_cast<int>(cut_segment.gop_index);
        is_first_remuxed_segment_ = false;
    }
    segment_start_in_output += cut_segment.end_time - cut_segment.start_time;
    queue_output(std::move(packets));
    PacketList released = std::move(released_);
    released_.clear();
    return finalize_packets(std::move(released), false);
}

PacketList VideoCutter::finish() {
    if (is_full_recode_ && keep_encoder_open_at_finish_) {
        enc_codec_ = nullptr;
    } else {
        retire_encoder();
    }
    finish_encoders_in_flight();
    close_parked_encoder();
    PacketList packets = std::move(released_);
    released_.clear();
    PacketList released = finalize_packets(std::move(packets), true);
    input_av_container_.reset();
    for (auto& ahead : ahead_) ahead = {};
    return released;
}

// ---- output timestamps ---------------------------------------------------------------------

PacketList VideoCutter::finalize_packets(PacketList packets, bool flush) {
    const bool copying = video_settings_.mode != VideoExportMode::RECODE;
    for (auto& p : packets) {
        if (copying && p->pts != AV_NOPTS_VALUE) display_slots_.push(p->pts);
        packet_buffer_.push_back(std::move(p));
    }
    const AVRational out_tb = cut::to_av_rational(out_time_base_);
    for (auto& p : packet_buffer_) {
        p->stream_index = out_stream_->index;
        p->time_base = out_tb;
    }
    if (video_settings_.mode == VideoExportMode::RECODE) {
        PacketList released = std::move(packet_buffer_);
        packet_buffer_.clear();
        return released;
    }
    std::size_t release_count =
        flush ? packet_buffer_.size() : (packet_buffer_.size() > BUFFER_SIZE ? packet_buffer_.size() - BUFFER_SIZE : 0);
    if (release_count == 0) return {};
    assign_monotonic_dts(release_count);
    PacketList released;
    for (std::size_t i = 0; i < release_count; ++i) released.push_back(std::move(packet_buffer_[i]));
    packet_buffer_.erase(packet_buffer_.begin(), packet_buffer_.begin() + static_cast<std::ptrdiff_t>(release_count));
    return released;
}

void VideoCutter::assign_monotonic_dts(std::size_t release_count) {
    if (release_count == 0) return;
    const std::size_t n = packet_buffer_.size();
    constexpr std::int64_t INF = std::numeric_limits<std::int64_t>::max();
    std::vector<std::int64_t> min_pts_from_here(n + 1, INF);
    for (std::size_t i = n; i-- > 0;) {
        const std::int64_t pts = packet_buffer_[i]->pts == AV_NOPTS_VALUE ? INF : packet_buffer_[i]->pts;
        min_pts_from_here[i] = std::min(pts, min_pts_from_here[i + 1]);
    }
    if (!dts_generation_initialized_) {
        std::int64_t first_min_pts = min_pts_from_here[0];
        if (first_min_pts == INF) {
            const std::int64_t p0 = packet_buffer_[0]->pts;
            first_min_pts = (p0 == AV_NOPTS_VALUE) ? 0 : p0;
        }
        // The offset is counted in source ticks; bring it to the output time base first.
        std::int64_t offset = media_container_.max_dts_offset;
        if (in_time_base_ != out_time_base_) offset = (Fraction(offset) * in_time_base_ / out_time_base_).ceil();
        // MPEG-1/2 hold back one reference picture at most and show B-pictures as they are decoded:
        // decoding starts one frame early, so that B-pictures keep dts = pts and I/P-pictures the
        // time of the reference before them. MPEG program and transport stream readers rebuild the
        // times of pictures that share a PES packet by that rule.
        if (is_mpeg12_video() && offset > 0) offset = std::min(offset, typical_frame_duration_);
        const std::int64_t ideal_dts = saturating_sub(first_min_pts, offset);
        prev_dts_ = std::max(ideal_dts, saturating_add(prev_dts_, 1));
        prev_duration_ = 0;
        dts_offset_ = offset;
        dts_generation_initialized_ = true;
    }
    for (std::size_t i = 0; i < release_count; ++i) {
        AVPacket* p = packet_buffer_[i].get();
        // Decoding times go on by the packets' durations, and by exactly one frame where a
        // duration is a frame rounded to the source's ticks: a Matroska source's millisecond
        // durations (33 ms at 30 fps) would leave them a third of a millisecond further behind at
        // every picture, seconds over a long file. They keep an even step (readers guess the frame
        // rate from it), but never fall more than a frame behind the k-th time shown less the
        // decoding delay, which the k-th picture decoded may have (a source's gap in its pictures).
        std::optional<std::int64_t> shown_less_delay;
        if (p->pts != AV_NOPTS_VALUE && !display_slots_.empty()) {
            shown_less_delay = saturating_sub(display_slots_.top(), dts_offset_);
            display_slots_.pop();
        }
        // (The first packet after the start has no duration before it: it starts the count.)
        std::int64_t candidate = saturating_add(prev_dts_, prev_duration_);
        if (is_one_frame(prev_duration_)) {
            ++frames_since_anchor_;
            candidate = saturating_add(dts_anchor_, frames_in_ticks(frames_since_anchor_));
        } else {
            dts_anchor_ = candidate;
            frames_since_anchor_ = 0;
        }
        const std::int64_t counted = candidate;
        if (shown_less_delay && candidate < saturating_sub(*shown_less_delay, typical_frame_duration_))
            candidate = *shown_less_delay;
        const std::int64_t future_min_pts = min_pts_from_here[i];
        if (future_min_pts != INF && candidate > future_min_pts) candidate = saturating_add(prev_dts_, 1);
        if (p->pts != AV_NOPTS_VALUE && candidate > p->pts) {
            candidate = saturating_add(prev_dts_, 1);
            p->pts = std::max(p->pts, candidate);
        }
        if (candidate != counted) {
            dts_anchor_ = candidate;
            frames_since_anchor_ = 0;
        }
        p->dts = candidate;
        prev_dts_ = candidate;
        prev_duration_ = p->duration > 0 ? p->duration : 0;
    }
}

bool VideoCutter::is_one_frame(std::int64_t duration) const {
    if (duration <= 0) return false;
    const double frame = static_cast<double>(frame_ticks_.first) / static_cast<double>(frame_ticks_.second);
    return std::abs(static_cast<double>(duration) - frame) <= std::max(source_tick_in_output_, 1.0) + 1e-9;
}

std::int64_t VideoCutter::frames_in_ticks(std::int64_t frames) const {
    // Rounded half up; frames * numerator stays within 128 bits.
    const __int128 scaled = static_cast<__int128>(frames) * frame_ticks_.first * 2 + frame_ticks_.second;
    return static_cast<std::int64_t>(scaled / (static_cast<__int128>(frame_ticks_.second) * 2));
}

}  // namespace splicora
