// What a whisper.cpp speech-model file holds, read before whisper.cpp sees it: the hyper-parameters
// of its header, which tell the model's real size whatever the file is called, and a walk over the
// rest of the file (mel filters, vocabulary, tensors) that refuses a file whisper.cpp would read past
// its end or misread (cut short, another kind of file, values no model has).
#pragma once

#include <whisper.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace vlr::models {

// The header's hyper-parameters, in file order.
struct WhisperModelDimensions {
    std::int32_t n_vocab = 0;
    std::int32_t n_audio_ctx = 0;
    std::int32_t n_audio_state = 0;
    std::int32_t n_audio_head = 0;
    std::int32_t n_audio_layer = 0;
    std::int32_t n_text_ctx = 0;
    std::int32_t n_text_state = 0;
    std::int32_t n_text_head = 0;
    std::int32_t n_text_layer = 0;
    std::int32_t n_mels = 0;
    std::int32_t ftype = 0;
};

// A file that is no usable speech model; the message names the file and what is wrong with it.
class ModelFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads and checks the whole file; throws ModelFileError.
WhisperModelDimensions read_whisper_model_file(const std::filesystem::path& path);

// The cheap part of that check, cheap enough for a folder listing: the header's magic and
// dimensions, and that the file is long enough for the mel filters its header declares. The
// ModelFileError message when the file fails it; absent when it passes.
std::optional<std::string> whisper_model_header_problem(const std::filesystem::path& path);

// The model size ("tiny", "base.en", "large-v3", "large-v3-turbo", ...) whose dimensions these are;
// absent when no known size has them. Large v1 and v2 share their dimensions: `named` (the size
// the file was chosen as) decides between them, v2 otherwise.
std::optional<std::string> model_size_of(const WhisperModelDimensions& dims, const std::string& named = {});

// The dimensions of a known model size (the inverse of model_size_of; "large" is "large-v3", a
// "-tdrz" speaker-turn variant has its base size's); absent for an unknown size.
std::optional<WhisperModelDimensions> dimensions_of_size(const std::string& size);

// The word-timing (DTW) alignment heads for a model of these dimensions: the preset of its real
// size, or, for dimensions no preset was made for, the heads of its top text layers.
struct AlignmentHeads {
    whisper_alignment_heads_preset preset = WHISPER_AHEADS_N_TOP_MOST;
    int n_top = 0;  // for WHISPER_AHEADS_N_TOP_MOST
};
AlignmentHeads alignment_heads_for(const WhisperModelDimensions& dims, const std::string& named = {});

}  // namespace vlr::models
