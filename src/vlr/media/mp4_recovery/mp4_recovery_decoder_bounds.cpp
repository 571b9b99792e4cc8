/*
 * Decides from codec parameters alone whether a decoder may be opened: codec identity first, then
 * the extradata, then the fields that matter for the media type.
 */
#include "vlr/media/mp4_recovery/mp4_recovery_decoder_bounds.h"

namespace vlr::media {

bool decoder_configuration_within_bounds(const AVCodecParameters* par, AVCodecID expected) {
    if (par == nullptr || par->codec_id != expected) return false;
    if (par->extradata_size < 0 || par->extradata_size > MAX_DECODER_CONFIG_BYTES) return false;
    // Size 0 passes with or without a pointer; only a positive size needs a buffer behind it.
    if (par->extradata_size > 0 && par->extradata == nullptr) return false;
    switch (par->codec_type) {
        case AVMEDIA_TYPE_AUDIO:
            // Both ends are inclusive: 0 channels and 255 channels pass, 256 fail.
            return par->ch_layout.nb_channels >= 0 && par->ch_layout.nb_channels <= MAX_DECODER_CHANNELS &&
                   par->sample_rate >= 0 && par->sample_rate <= MAX_DECODER_SAMPLE_RATE && par->frame_size >= 0 &&
                   par->frame_size <= MAX_DECODER_SAMPLE_RATE && par->block_align >= 0 &&
                   par->block_align <= MAX_DECODER_CONFIG_BYTES;
        case AVMEDIA_TYPE_VIDEO:
            return par->width >= 0 && par->width <= MAX_DECODER_PICTURE_SIDE && par->height >= 0 &&
                   par->height <= MAX_DECODER_PICTURE_SIDE;
        default: return false;
    }
}

}  // namespace vlr::media
