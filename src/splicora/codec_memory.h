// The memory budget of the video cutter's codecs (its decoders and the encoder of re-encoded
// pieces) and how it is shared among them: threads, decoders that decode ahead, and the decoded
// pictures that may wait for the encoder.
#pragma once

#include <cstddef>

extern "C" {
#include <libavutil/pixfmt.h>
}

struct AVCodecContext;

namespace splicora {

class MediaContainer;

// The bytes the index of `mc` holds: its packet stores and its tables of pictures.
std::size_t index_memory_bytes(const MediaContainer& mc);
// The memory the video cutter's codecs may hold at a time in an export of a source whose index
// holds `index_bytes`: what the export's memory goal leaves beside the index and the rest of the
// process, within a floor (that the codecs work at all) and a ceiling.
std::size_t codec_memory_budget(std::size_t index_bytes);

// How the cutter's codecs share `budget` for pictures of `picture` bytes, with `longest_run`
// pictures re-encoded without a copied picture between them, on `cores` cores: frame threads of
// the cutter's decoder and of the kept piece encoder, the decoders that decode ahead and their
// threads, the decoded pictures that may wait for the encoder (`pictures_wait`: a kept encoder,
// whose waiting pictures come before the decoders ahead), and the bytes of all that.
struct CodecShares {
    int decoder_threads = 0;
    int encoder_threads = 0;
    int ahead_decoders = 0;
    int ahead_decoder_threads = 0;
    std::size_t pending_pictures = 0;
    std::size_t bytes = 0;
};
CodecShares share_codec_memory(std::size_t budget, std::size_t picture, std::size_t longest_run, int cores,
                               bool pictures_wait = true);

// The bytes of one picture of a stream (at least those of 8-bit 4:2:0).
std::size_t picture_bytes(int width, int height, AVPixelFormat format);

// The frame threads of the cutter's decoder within `budget`, for pictures of `picture` bytes
// (`pictures_wait`: beside the least room of the pictures waiting for a kept encoder).
int decoder_threads(std::size_t budget, std::size_t picture, int cores, bool pictures_wait);

// Sizes the piece encoder's frame threads (at most `most`) within what the budget leaves beside the
// decoders (the cutter's, with `decoder_thread_count` threads, and `ahead_decoders` of
// `ahead_thread_count` threads each) for a piece encoder that codes `pictures` before it is drained;
// returns how many pictures the budget they leave unused holds.
std::size_t use_piece_encoder_threads(AVCodecContext* ctx, std::size_t codec_memory, std::size_t pictures,
                                      int decoder_thread_count, int ahead_thread_count, int ahead_decoders, int most);

// A kept libx264 encoder (see parked_encoder_): once the decoders that decode ahead have the
// pictures ready, the export waits for it, but more threads than MAX_KEPT_ENCODER_THREADS take
// cores from the decoders, and each holds the memory of eight waiting pictures. It gets at most
// MAX_KEPT_ENCODER_THREADS, and the memory they leave in the budget holds decoded pictures waiting
// for it (kept_feeder_), at most MAX_PENDING_PICTURES.
inline constexpr int MAX_KEPT_ENCODER_THREADS = 6;
inline constexpr std::size_t MAX_PENDING_PICTURES = 48;
// While the kept encoder codes a piece, the cutter decodes the next range's group up to its cut
// (pictures it decodes only as references) and copies the groups in between; unless decoded
// pictures wait for it meanwhile, the encoder then idles, and the export goes at the pace of the
// decoder and the encoder taking turns. The pictures that may wait get at least
// MIN_PENDING_PICTURES (or the plan's longest run, when shorter) before the cutter's decoder takes
// threads beyond half the budget and before any decoder that decodes ahead, which saves the
// cutter's decoder only the groups it decodes.
inline constexpr std::size_t MIN_PENDING_PICTURES = 24;

// The most pictures a decoder ahead decodes and holds for a range's last piece.
inline constexpr std::size_t AHEAD_MOST_PICTURES = 8;

}  // namespace splicora
