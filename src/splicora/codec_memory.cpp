// The memory budget of the video cutter's codecs and the threads it gives them.
#include "splicora/codec_memory.h"

#include "splicora/media_container.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/cpu.h>
#include <libavutil/imgutils.h>
}

#include <algorithm>

namespace splicora {

// The bytes of one picture of a stream (at least those of 8-bit 4:2:0).
std::size_t picture_bytes(int width, int height, AVPixelFormat format) {
    const int bytes = format == AV_PIX_FMT_NONE ? -1 : av_image_get_buffer_size(format, width, height, 1);
    const std::size_t fallback = static_cast<std::size_t>(std::max(width, 1)) * std::max(height, 1) * 3 / 2;
    return std::max(fallback, bytes > 0 ? static_cast<std::size_t>(bytes) : 0);
}

namespace {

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
// encoder's. Where the budget holds them beside the kept encoder's most threads and the least
// room of the pictures waiting for it (see decoder_threads), it gets up to MAX_DECODER_THREADS: the cutter's thread waits mostly for this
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
std::size_t ahead_memory(int threads, std::size_t picture) {
    return threads > 0 ? decoder_memory(threads, picture) + AHEAD_MOST_PICTURES * picture : 0;
}

// A re-encoded piece is a few dozen pictures, coded with frame threads (sliced threads, which
// split each picture, scale far worse in libx264). libx264 holds ENCODER_MEMORY of tables and
// ENCODER_PICTURES pictures whatever its threads, and ENCODER_THREAD_PICTURES for each frame
// thread (the picture in flight with its reconstructed and half-pel planes, its bitstream buffer
// and tables): a piece's libx264 gets one thread per PICTURES_PER_PIECE_THREAD pictures, at most
// one per core and no more than the budget holds beside the decoder's threads (its settings, which
// hold no look-ahead pictures, are in video_piece_encoding.cpp).
constexpr std::size_t PICTURES_PER_PIECE_THREAD = 4;
constexpr std::size_t ENCODER_MEMORY = std::size_t{8} << 20;
constexpr std::size_t ENCODER_PICTURES = 4;
constexpr std::size_t ENCODER_THREAD_PICTURES = 8;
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

}  // namespace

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

int decoder_threads(std::size_t budget, std::size_t picture, int cores, bool pictures_wait) {
    const int threads = threads_within(budget / 2, DECODER_PICTURES * picture, DECODER_THREAD_PICTURES * picture,
                                       std::min(cores, HALF_BUDGET_DECODER_THREADS));
    const std::size_t encoder =
        piece_encoder_memory(MAX_KEPT_ENCODER_THREADS, picture) + (pictures_wait ? MIN_PENDING_PICTURES * picture : 0);
    if (budget <= encoder) return threads;
    return std::max(threads, threads_within(budget - encoder, DECODER_PICTURES * picture,
                                            DECODER_THREAD_PICTURES * picture, std::min(cores, MAX_DECODER_THREADS)));
}

CodecShares share_codec_memory(std::size_t budget, std::size_t picture, std::size_t longest_run, int cores,
                               bool pictures_wait) {
    CodecShares shares;
    shares.decoder_threads = decoder_threads(budget, picture, cores, pictures_wait);
    const int kept =
        piece_encoder_threads(budget, longest_run, picture, decoders_memory(shares.decoder_threads, 0, 0, picture),
                              MAX_KEPT_ENCODER_THREADS, cores);
    // The decoders that decode ahead take what the budget holds beside the cutter's decoder and
    // the kept encoder: they must not cost it any of its threads, nor the pictures waiting for it
    // their least room (see MIN_PENDING_PICTURES). The one that decodes a range's last piece needs
    // that room beside it; the one that decodes the next range's first piece keeps its pictures in
    // the room of those waiting: it needs room for the plan's longest run beside both.
    const int ahead_threads = std::min(cores, AHEAD_DECODER_THREADS);
    const std::size_t waiting = pictures_wait ? std::min(longest_run, MAX_PENDING_PICTURES) * picture : 0;
    const auto holds = [&](int ahead_decoders, std::size_t room) {
        return decoders_memory(shares.decoder_threads, ahead_threads, ahead_decoders, picture) +
                   piece_encoder_memory(kept, picture) + room <=
               budget;
    };
    const std::size_t least_waiting = pictures_wait ? std::min(longest_run, MIN_PENDING_PICTURES) * picture : 0;
    shares.ahead_decoders = holds(2, waiting) ? 2 : holds(1, least_waiting) ? 1 : 0;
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

}  // namespace splicora
