#include "vlr/media/mp4_recovery/aac_raw_decoder.h"

#include <neaacdec.h>

#include "vlr/media/mp4_recovery/aac_frame_syntax.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace vlr::media {

namespace {

// Syntax element ids of a raw_data_block (3 bits each).
constexpr std::uint64_t ID_SCE = 0;
constexpr std::uint64_t ID_DSE = 4;
constexpr std::uint64_t ID_FIL = 6;

// The id of the first element of a raw frame that carries audio, past the data stream and fill
// elements an encoder may put first (FFmpeg's encoder names itself in one); absent when the bytes
// end first or too many such elements come.
std::optional<std::uint64_t> first_channel_element(ByteView frame) {
    constexpr int MAX_SKIPPED = 8;
    try {
        BitReader r(frame);
        for (int i = 0; i < MAX_SKIPPED; ++i) {
            const std::uint64_t id = r.read_bits(3);
            if (id == ID_FIL) {
                std::uint64_t count = r.read_bits(4);
                if (count == 15) count += r.read_bits(8) - 1;
                for (std::uint64_t k = 0; k < count; ++k) r.read_bits(8);
            } else if (id == ID_DSE) {
                r.read_bits(4);  // element_instance_tag
                const bool align = r.read_bit() == 1;
                std::uint64_t count = r.read_bits(8);
                if (count == 255) count += r.read_bits(8);
                if (align && r.bit_pos() != 7) r.read_bits(r.bit_pos() + 1);
                for (std::uint64_t k = 0; k < count; ++k) r.read_bits(8);
            } else {
                return id;
            }
        }
    } catch (const BitstreamError&) {}
    return std::nullopt;
}

// Channels of the standard layouts of channel configurations 1 to 7 (7 is 7.1); 1 for any other.
int channel_count(int channel_configuration) {
    constexpr int CHANNELS[] = {1, 1, 2, 3, 4, 5, 6, 8};
    return channel_configuration >= 1 && channel_configuration <= 7 ? CHANNELS[channel_configuration] : 1;
}

// libfaad2 behind the AacRawDecoder operations. Two habits of the library are evened out so that a
// decode reports what the frame itself holds:
// - it holds back the output of the very first frame it decodes (decoder delay); telling it at
//   start that a frame has already been decoded makes every decoded frame come out;
// - it widens a mono stream to two channels (in case parametric stereo appears); a frame whose
//   first audio element is a single channel and that uses no parametric stereo is reported as mono.
//
// A plain frame of a plain stream (plain_aac_layout: one channel element of the stream's kind,
// nothing the syntax reader leaves to the library) is read without the library when the library's
// answer for it is known: 1024 samples of the stream's channels, and the frame's bytes. That holds
// while the library's state holds nothing a frame can leave behind that changes a later answer (no
// SBR or parametric stereo, program configuration, dynamic range or prediction data met since it
// was made: every decode since then read as well-formed), and once it has decoded a frame whose
// first channel element is of the stream's kind, so that a frame of another kind meets the same
// element check as it would after the frames read without it. A state that holds more is used for
// every decode until it is made afresh.
class FaadAacDecoder final : public AacRawDecoder {
public:
    FaadAacDecoder(const AACConfig& config, bool read_plain_frames)
        : asc_(config.raw_asc.begin(), config.raw_asc.end()),
          channels_(channel_count(config.channel_configuration)),
          widens_mono_(config.channel_configuration == 1),
          layout_(read_plain_frames ? plain_aac_layout(config) : std::nullopt) {
        if (asc_.empty()) throw std::runtime_error("The AAC decoder refused the AudioSpecificConfig");
        open();
    }
    ~FaadAacDecoder() override {
        if (handle_) NeAACDecClose(handle_);
    }
    FaadAacDecoder(const FaadAacDecoder&) = delete;
    FaadAacDecoder& operator=(const FaadAacDecoder&) = delete;

    AacDecodeResult decode_raw(ByteView window) override {
        AacDecodeResult result;
        if (window.empty()) return result;
        AacFrameSyntax syntax;
        if (layout_) {
            syntax = read_aac_frame_syntax(window, *layout_);
            if (state_plain_ && first_element_known_ && syntax.well_formed && syntax.channel_elements == 1 &&
                syntax.first_channel_element == layout_->element) {
                return {syntax.bytes, true, PLAIN_FRAME_SAMPLES, channels_};
            }
        }
        NeAACDecFrameInfo info = decode_window(window);
        // Bytes that are no frame can leave the library in a state that refuses every later frame
        // (an SBR or channel layout it took from them). A frame it refuses after such a decode is
        // tried once more on a decoder that starts afresh.
        if (info.error != 0 && used_) {
            NeAACDecClose(handle_);
            open();
            info = decode_window(window);
        }
        used_ = true;
        if (layout_) {
            if (!syntax.well_formed || info.sbr != 0 || info.ps != 0) {
                state_plain_ = false;
            } else if (syntax.first_channel_element >= 0) {
                first_element_known_ = syntax.first_channel_element == layout_->element;
            }
        }
        if (info.error != 0) return result;
        result.consumed = static_cast<std::int64_t>(std::min<unsigned long>(info.bytesconsumed, window.size()));
        if (info.channels == 0 || info.samples == 0) return result;
        result.got_frame = true;
        result.nb_samples = static_cast<int>(info.samples / info.channels);
        result.nb_channels = info.channels;
        if (widens_mono_ && info.channels == 2 && !info.ps) {
            const ByteView frame = window.first(static_cast<std::size_t>(result.consumed));
            if (first_channel_element(frame) == ID_SCE) result.nb_channels = 1;
        }
        return result;
    }

    int channels() const override { return channels_; }

private:
    static constexpr std::size_t PADDING = 16;
    static constexpr int PLAIN_FRAME_SAMPLES = 1024;

    void open() {
        handle_ = NeAACDecOpen();
        if (!handle_) throw std::runtime_error("Cannot create the AAC decoder");
        NeAACDecConfigurationPtr cfg = NeAACDecGetCurrentConfiguration(handle_);
        cfg->outputFormat = FAAD_FMT_16BIT;
        cfg->downMatrix = 0;
        NeAACDecSetConfiguration(handle_, cfg);
        std::vector<unsigned char> asc = asc_;  // the library may write to it
        unsigned long sample_rate = 0;
        unsigned char channels = 0;
        if (NeAACDecInit2(handle_, asc.data(), static_cast<unsigned long>(asc.size()), &sample_rate, &channels) < 0) {
            NeAACDecClose(handle_);
            handle_ = nullptr;
            throw std::runtime_error("The AAC decoder refused the AudioSpecificConfig");
        }
        NeAACDecPostSeekReset(handle_, 1);
        used_ = false;
        state_plain_ = true;
        first_element_known_ = false;
    }

    NeAACDecFrameInfo decode_window(ByteView window) {
        // The library takes a writable pointer and reads in 32-bit steps: it gets its own copy with
        // zero bytes after the end (the size it is told stays the window's).
        buffer_.assign(window.begin(), window.end());
        buffer_.resize(window.size() + PADDING, 0);
        NeAACDecFrameInfo info{};
        NeAACDecDecode(handle_, &info, buffer_.data(), static_cast<unsigned long>(window.size()));
        return info;
    }

    std::vector<unsigned char> asc_;
    NeAACDecHandle handle_ = nullptr;
    bool used_ = false;  // a decode has run since the library state was made
    int channels_;
    bool widens_mono_;
    std::optional<PlainAacLayout> layout_;  // absent: every frame goes to the library
    bool state_plain_ = true;               // the library's state holds nothing a frame left behind
    bool first_element_known_ = false;      // its last frame's first channel element is of the stream's kind
    std::vector<unsigned char> buffer_;
};

}  // namespace

std::unique_ptr<AacRawDecoder> make_aac_raw_decoder(const AACConfig& config) {
    return std::make_unique<FaadAacDecoder>(config, true);
}

std::unique_ptr<AacRawDecoder> make_aac_library_decoder(const AACConfig& config) {
    return std::make_unique<FaadAacDecoder>(config, false);
}

}  // namespace vlr::media
