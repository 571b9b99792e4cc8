// Speech-model files for tests whose engine loads no real model.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "support/fixtures.h"

namespace vlr::test {

// Writes a speech-model file that passes the check of its header (the dimensions of the base
// model, its mel filters, no vocabulary and no tensors).
inline void write_model_file(const std::filesystem::path& path) {
    // "ggml", then n_vocab, n_audio_ctx, n_audio_state, n_audio_head, n_audio_layer, n_text_ctx,
    // n_text_state, n_text_head, n_text_layer, n_mels, ftype; the mel filters' shape.
    const std::int32_t header[] = {0x67676d6c, 51865, 1500, 512, 8, 6, 448, 512, 8, 6, 80, 1, 80, 201};
    std::string bytes(reinterpret_cast<const char*>(header), sizeof header);
    bytes.append(80 * 201 * sizeof(float), '\0');
    bytes.append(4, '\0');  // no tokens
    write_text(path, bytes);
}

}  // namespace vlr::test
