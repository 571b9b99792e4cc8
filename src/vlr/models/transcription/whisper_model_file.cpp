/*
 * Walks a model file in order (magic, dimensions, mel filters, vocabulary, tensors), checking
 * counts and sizes against limits and against the bytes left, and maps dimensions to size names
 * and back. Both file checks share the same Reader and header test; the quick one stops where the
 * vocabulary begins, the full one goes on to the end of the file. Problems are thrown as
 * ModelFileError, which the quick check turns into its return value. The lookups at the end touch
 * no file.
 */
#include "vlr/models/transcription/whisper_model_file.h"

#include <ggml.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <limits>

namespace vlr::models {

namespace {

constexpr std::uint32_t GGML_MAGIC = 0x67676d6c;  // "ggml", as whisper.cpp writes it
// Bounds far above every real model and far below what could exhaust memory or overflow whisper.cpp's
// 32-bit arithmetic.
constexpr std::int32_t MAX_VOCAB = 1 << 20;
constexpr std::int32_t MAX_CTX = 1 << 16;
constexpr std::int32_t MAX_STATE = 1 << 14;
constexpr std::int32_t MAX_HEADS = 1 << 10;
constexpr std::int32_t MAX_LAYERS = 1 << 10;
constexpr std::int32_t MAX_MELS = 1 << 10;
// Together with MAX_MELS this caps the mel filters at 1024 * 16384 * 4 bytes, or 64 MiB.
constexpr std::int32_t MAX_FFT = 1 << 14;
constexpr std::uint32_t MAX_TOKEN_BYTES = 1 << 16;
constexpr std::int32_t MAX_TENSOR_NAME = 1 << 12;
constexpr int MAX_TENSOR_DIMS = 4;  // whisper.cpp keeps a tensor's shape in four values

// Sequential little-endian reads that know how much of the file is left.
class Reader {
public:
    Reader(const std::filesystem::path& path, std::uint64_t size)
        : path_(path), left_(size), in_(path, std::ios::binary) {
        if (!in_) fail("cannot be read");
    }

    [[noreturn]] void fail(const std::string& what) const {
        throw ModelFileError("model file " + path_.string() + " " + what);
    }
    std::uint64_t left() const { return left_; }

    void read(void* out, std::uint64_t bytes, const char* what) {
        // Tested before the stream is touched, so a file that ends early is told apart from one
        // that fails to read, and left_ can't wrap below zero.
        if (bytes > left_) fail(std::string("is cut short (in its ") + what + ")");
        in_.read(static_cast<char*>(out), static_cast<std::streamsize>(bytes));
        if (!in_) fail(std::string("cannot be read (in its ") + what + ")");
        left_ -= bytes;
    }
    std::int32_t i32(const char* what) {
        std::array<unsigned char, 4> b{};
        read(b.data(), 4, what);
        // Builds the value by shifting, so the host's byte order doesn't matter: 6c 6d 67 67 on
        // disk gives 0x67676d6c, the magic. The casts come first because b[3] << 24 could overflow
        // an int.
        const std::uint32_t v = static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
                                static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
        std::int32_t out;
        std::memcpy(&out, &v, 4);
        return out;
    }
    void skip(std::uint64_t bytes, const char* what) {
        // This test is what finds a short file here: seeking a file stream past its end succeeds,
        // and just a later read would fail.
        if (bytes > left_) fail(std::string("is cut short (in its ") + what + ")");
        in_.seekg(static_cast<std::streamoff>(bytes), std::ios::cur);
        if (!in_) fail(std::string("cannot be read (in its ") + what + ")");
        left_ -= bytes;
    }

private:
    std::filesystem::path path_;
    std::uint64_t left_;
    std::ifstream in_;
};

// Zero and negative values are refused along with large ones, so a value that passes can be used
// as a divisor.
bool in_range(std::int32_t v, std::int32_t max) { return v > 0 && v <= max; }

// The header's magic and hyper-parameters, checked.
WhisperModelDimensions read_header(Reader& r) {
    std::uint32_t magic = 0;
    if (r.left() < 4) r.fail("is not a speech model: it is too short for one");
    const std::int32_t m = r.i32("header");
    std::memcpy(&magic, &m, 4);
    if (magic != GGML_MAGIC) r.fail("is not a speech model: it does not begin as one");

    WhisperModelDimensions d;
    // Eleven values of four bytes each. Reordering this list would put numbers into the wrong
    // fields without any read failing.
    for (std::int32_t* field : {&d.n_vocab, &d.n_audio_ctx, &d.n_audio_state, &d.n_audio_head, &d.n_audio_layer,
                                &d.n_text_ctx, &d.n_text_state, &d.n_text_head, &d.n_text_layer, &d.n_mels, &d.ftype})
        *field = r.i32("header");
    // The range tests have to stand before the remainders: && stops at the first failure, so a
    // head count of zero never reaches the division. The width must split evenly among the heads,
    // as 384 does among 6 (64 each).
    const bool sane = in_range(d.n_vocab, MAX_VOCAB) && in_range(d.n_audio_ctx, MAX_CTX) &&
                      in_range(d.n_audio_state, MAX_STATE) && in_range(d.n_audio_head, MAX_HEADS) &&
                      in_range(d.n_audio_layer, MAX_LAYERS) && in_range(d.n_text_ctx, MAX_CTX) &&
                      in_range(d.n_text_state, MAX_STATE) && in_range(d.n_text_head, MAX_HEADS) &&
                      in_range(d.n_text_layer, MAX_LAYERS) && in_range(d.n_mels, MAX_MELS) && d.ftype >= 0 &&
                      d.n_audio_state == d.n_text_state && d.n_audio_state % d.n_audio_head == 0 &&
                      d.n_text_state % d.n_text_head == 0;
    if (!sane) r.fail("is not a speech model: its header holds no speech model's dimensions");
    return d;
}

// The size the mel filters' shape declares for them.
std::uint64_t mel_filter_bytes(Reader& r) {
    const std::int32_t n_mel = r.i32("mel filters");
    const std::int32_t n_fft = r.i32("mel filters");
    if (!in_range(n_mel, MAX_MELS) || !in_range(n_fft, MAX_FFT)) r.fail("is damaged (in its mel filters)");
    return static_cast<std::uint64_t>(n_mel) * static_cast<std::uint64_t>(n_fft) * sizeof(float);
}

std::uint64_t size_of(const std::filesystem::path& path) {
    // The error_code overload keeps filesystem_error out, so a path whose size can't be had
    // reaches callers as a ModelFileError too.
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) throw ModelFileError("model file " + path.string() + " cannot be read");
    return size;
}

}  // namespace

std::optional<std::string> whisper_model_header_problem(const std::filesystem::path& path) {
    try {
        Reader r(path, size_of(path));
        read_header(r);
        const std::uint64_t filters = mel_filter_bytes(r);
        // The filters and the vocabulary's count must fit in what the file holds.
        r.skip(filters, "mel filters");
        // Room for the vocabulary's count is enough here; the count itself isn't read.
        if (r.left() < 4) r.fail("is cut short (in its vocabulary)");
        return std::nullopt;
    } catch (const ModelFileError& e) {
        return std::string(e.what());
    }
}

WhisperModelDimensions read_whisper_model_file(const std::filesystem::path& path) {
    Reader r(path, size_of(path));
    const WhisperModelDimensions d = read_header(r);
    r.skip(mel_filter_bytes(r), "mel filters");

    const std::int32_t n_tokens = r.i32("vocabulary");
    if (n_tokens < 0 || n_tokens > MAX_VOCAB) r.fail("is damaged (in its vocabulary)");
    for (std::int32_t i = 0; i < n_tokens; ++i) {
        // A negative length turns into a huge unsigned one, so the single comparison below refuses
        // it as well: -1 becomes 4294967295.
        const auto length = static_cast<std::uint32_t>(r.i32("vocabulary"));
        if (length > MAX_TOKEN_BYTES) r.fail("is damaged (in its vocabulary)");
        r.skip(length, "vocabulary");
    }

    // The tensors, up to the end of the file (a file without any is whisper.cpp's empty test model).
    while (r.left() > 0) {
        const std::int32_t n_dims = r.i32("tensors");
        const std::int32_t name_length = r.i32("tensors");
        const std::int32_t type = r.i32("tensors");
        // The type is bounded before it is cast, because ggml uses it to index its table of type
        // traits. A tensor without a name is refused, since in_range wants a positive length.
        if (n_dims < 1 || n_dims > MAX_TENSOR_DIMS || !in_range(name_length, MAX_TENSOR_NAME) || type < 0 ||
            type >= GGML_TYPE_COUNT)
            r.fail("is damaged (in its tensors)");
        const auto ggml_t = static_cast<ggml_type>(type);
        const std::int64_t block = ggml_blck_size(ggml_t);
        const std::size_t type_size = ggml_type_size(ggml_t);
        // ggml gives removed types a block size of zero, which would make the remainder below
        // divide by zero.
        if (block <= 0 || type_size == 0) r.fail("is damaged (in its tensors)");
        std::int64_t elements = 1;
        for (std::int32_t i = 0; i < n_dims; ++i) {
            // Testing by division keeps the product from overflowing: with 65536 elements so far,
            // 2147483647 / 65536 is 32767, so an extent of 32768 is refused.
            const std::int32_t extent = r.i32("tensors");
            // whisper.cpp counts a tensor's elements in 32 bits.
            if (extent <= 0 || elements > std::numeric_limits<std::int32_t>::max() / extent)
                r.fail("is damaged (in its tensors)");
            elements *= extent;
        }
        if (elements % block != 0) r.fail("is damaged (in its tensors)");
        r.skip(static_cast<std::uint64_t>(name_length), "tensors");
        // Quantised types are stored in blocks: 64 elements of GGML_TYPE_Q4_0, at 32 elements and
        // 18 bytes a block, take 2 * 18 = 36 bytes. The remainder test above makes this division
        // exact.
        r.skip(static_cast<std::uint64_t>(elements / block) * type_size, "tensors");
    }
    return d;
}

std::optional<std::string> model_size_of(const WhisperModelDimensions& d, const std::string& named) {
    // English-only models have one vocabulary entry fewer than the multilingual 51865; this count
    // alone adds the .en ending.
    const bool english = d.n_vocab == 51864;
    const auto sized = [english](const char* base) { return std::string(base) + (english ? ".en" : ""); };
    if (d.n_mels == 80 && d.n_audio_layer == d.n_text_layer) {
        if (d.n_text_layer == 4 && d.n_text_state == 384) return sized("tiny");
        if (d.n_text_layer == 6 && d.n_text_state == 512) return sized("base");
        if (d.n_text_layer == 12 && d.n_text_state == 768) return sized("small");
        if (d.n_text_layer == 24 && d.n_text_state == 1024) return sized("medium");
        if (d.n_text_layer == 32 && d.n_text_state == 1280 && !english)
            return named == "large-v1" ? std::string("large-v1") : std::string("large-v2");
    }
    // Audio and text depth may differ here: turbo has 32 audio layers but 4 text layers, so the
    // equality asked of the sizes above isn't asked again.
    if (d.n_mels == 128 && d.n_audio_layer == 32 && d.n_text_state == 1280 && d.n_vocab == 51866) {
        if (d.n_text_layer == 32) return std::string("large-v3");
        if (d.n_text_layer == 4) return std::string("large-v3-turbo");
    }
    return std::nullopt;
}

std::optional<WhisperModelDimensions> dimensions_of_size(const std::string& size) {
    std::string base = size;
    const std::string tdrz = "-tdrz";
    // This ending is cut before .en is looked for, so small.en-tdrz becomes small.en, then family
    // small with english set. A bare -tdrz stays uncut and matches no row.
    if (base.size() > tdrz.size() && base.compare(base.size() - tdrz.size(), tdrz.size(), tdrz) == 0)
        base.resize(base.size() - tdrz.size());
    if (base == "large") base = "large-v3";
    const bool english = base.size() > 3 && base.compare(base.size() - 3, 3, ".en") == 0;
    const std::string family = english ? base.substr(0, base.size() - 3) : base;
    struct Shape {
        const char* name;
        std::int32_t audio_layers, text_layers, state, heads, mels, vocab;
    };
    static const Shape shapes[] = {
        {"tiny", 4, 4, 384, 6, 80, 51865},          {"base", 6, 6, 512, 8, 80, 51865},
        {"small", 12, 12, 768, 12, 80, 51865},      {"medium", 24, 24, 1024, 16, 80, 51865},
        {"large-v1", 32, 32, 1280, 20, 80, 51865},  {"large-v2", 32, 32, 1280, 20, 80, 51865},
        {"large-v3", 32, 32, 1280, 20, 128, 51866}, {"large-v3-turbo", 32, 4, 1280, 20, 128, 51866},
    };
    for (const Shape& s : shapes) {
        if (family != s.name || (english && s.vocab != 51865)) continue;
        WhisperModelDimensions d;
        d.n_vocab = english ? 51864 : s.vocab;
        d.n_audio_ctx = 1500;
        d.n_audio_state = d.n_text_state = s.state;
        d.n_audio_head = d.n_text_head = s.heads;
        d.n_audio_layer = s.audio_layers;
        d.n_text_layer = s.text_layers;
        d.n_text_ctx = 448;
        d.n_mels = s.mels;
        d.ftype = 1;
        return d;
    }
    return std::nullopt;
}

AlignmentHeads alignment_heads_for(const WhisperModelDimensions& dims, const std::string& named) {
    static const std::pair<const char*, whisper_alignment_heads_preset> presets[] = {
        {"tiny", WHISPER_AHEADS_TINY},         {"tiny.en", WHISPER_AHEADS_TINY_EN},
        {"base", WHISPER_AHEADS_BASE},         {"base.en", WHISPER_AHEADS_BASE_EN},
        {"small", WHISPER_AHEADS_SMALL},       {"small.en", WHISPER_AHEADS_SMALL_EN},
        {"medium", WHISPER_AHEADS_MEDIUM},     {"medium.en", WHISPER_AHEADS_MEDIUM_EN},
        {"large-v1", WHISPER_AHEADS_LARGE_V1}, {"large-v2", WHISPER_AHEADS_LARGE_V2},
        {"large-v3", WHISPER_AHEADS_LARGE_V3}, {"large-v3-turbo", WHISPER_AHEADS_LARGE_V3_TURBO},
    };
    // The lookup goes by dimensions, so a file under another name still gets the preset of its
    // real size; named matters just between large-v1 and large-v2. Without a match, 6 text layers
    // give n_top 3, and a single layer gives 1 instead of 0.
    if (const auto size = model_size_of(dims, named))
        for (const auto& [name, preset] : presets)
            if (*size == name) return {preset, 0};
    // Alignment lives in the upper half of the text layers.
    return {WHISPER_AHEADS_N_TOP_MOST, std::max(1, dims.n_text_layer / 2)};
}

}  // namespace vlr::models
