#include "vlr/media/mp4_recovery/aac_frame_syntax.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <vector>

#include "vlr/media/mp4_recovery/aac_huffman_books.h"

namespace vlr::media {

namespace {

constexpr int ID_DSE = 4;
constexpr int ID_FIL = 6;
constexpr int ID_END = 7;
constexpr int EIGHT_SHORT_SEQUENCE = 2;
constexpr int ZERO_BOOK = 0;
constexpr int RESERVED_BOOK = 12;
constexpr int NOISE_BOOK = 13;
constexpr int INTENSITY_BOOK_2 = 14;
constexpr int ESCAPE_BOOK = 11;
// Fill element payloads that hold nothing but bytes to skip.
constexpr int EXT_FIL = 0;
constexpr int EXT_FILL_DATA = 1;
// More elements than a frame of a mono or stereo stream holds.
constexpr int MAX_ELEMENTS = 16;
// The longest TNS filter order of AAC-LC, for long and short windows.
constexpr int MAX_TNS_ORDER_LONG = 12;
constexpr int MAX_TNS_ORDER_SHORT = 7;
// Escape values of 2^13 and more are beyond the range of the quantised spectrum.
constexpr int MAX_ESCAPE_BITS = 12;

// Scale factor band offsets of 1024-sample (long) and 128-sample (short) windows: 44.1 and 48 kHz
// share theirs, 32 kHz has two more long bands and the same short ones.
constexpr std::array<std::uint16_t, 52> LONG_OFFSETS_32K = {
    0,   4,   8,   12,  16,  20,  24,  28,  32,  36,  40,  48,  56,  64,  72,  80,  88,  96,
    108, 120, 132, 144, 160, 176, 196, 216, 240, 264, 292, 320, 352, 384, 416, 448, 480, 512,
    544, 576, 608, 640, 672, 704, 736, 768, 800, 832, 864, 896, 928, 960, 992, 1024};
constexpr std::array<std::uint16_t, 50> LONG_OFFSETS_48K = {
    0,   4,   8,   12,  16,  20,  24,  28,  32,  36,  40,  48,  56,  64,  72,  80,  88,
    96,  108, 120, 132, 144, 160, 176, 196, 216, 240, 264, 292, 320, 352, 384, 416, 448,
    480, 512, 544, 576, 608, 640, 672, 704, 736, 768, 800, 832, 864, 896, 928, 1024};
constexpr std::array<std::uint16_t, 15> SHORT_OFFSETS = {0, 4, 8, 12, 16, 20, 28, 36, 44, 56, 68, 80, 96, 112, 128};

// Bits read from the start of a window, most significant first; reads past its end give zeros
// and mark the reader overrun.
class Bits {
public:
    explicit Bits(ByteView data) : data_(data.data()), size_bits_(static_cast<std::uint64_t>(data.size()) * 8) {}

    // The next 32 bits without taking them.
    std::uint32_t peek32() const { return static_cast<std::uint32_t>(peek64() >> 32); }
    // The next 57 bits at least, at the top of the word (64 less the bits of the byte already taken).
    std::uint64_t peek64() const {
        const std::uint64_t byte = pos_ >> 3;
        const std::uint64_t size = size_bits_ >> 3;
        std::uint64_t word = 0;
        if (byte + 8 <= size) {
            std::memcpy(&word, data_ + byte, 8);
            if constexpr (std::endian::native == std::endian::little) word = __builtin_bswap64(word);
        } else {
            for (std::uint64_t i = 0; i < 8; ++i) word = (word << 8) | (byte + i < size ? data_[byte + i] : 0U);
        }
        return word << (pos_ & 7);
    }
    void skip(std::uint64_t n) { pos_ += n; }
    // n from 0 to 25.
    std::uint32_t read(int n) {
        if (n == 0) return 0;
        const std::uint32_t v = peek32() >> (32 - n);
        pos_ += static_cast<std::uint64_t>(n);
        return v;
    }
    void byte_align() { pos_ = (pos_ + 7) & ~std::uint64_t{7}; }
    std::uint64_t pos() const { return pos_; }
    bool overrun() const { return pos_ > size_bits_; }

private:
    const std::uint8_t* data_;
    std::uint64_t size_bits_;
    std::uint64_t pos_ = 0;
};

// A code of a book as a two-level lookup on its next bits. An entry is a value and the bits it takes
// (its code's length and, when given, the bits that always follow that value), or (with SUBTABLE
// set) where the entries of the longer codes under its prefix start and how many more bits index them.
class HuffmanTable {
public:
    // `following`, when given, holds by value the bits that follow its code, which a decode takes too.
    template <std::size_t N>
    explicit HuffmanTable(const aac_books::AacCodeWord (&book)[N], const std::uint8_t* following = nullptr) {
        entries_.assign(std::size_t{1} << ROOT_BITS, 0);
        std::vector<int> extra(std::size_t{1} << ROOT_BITS, 0);
        for (const auto& code : book) {
            if (code.length > ROOT_BITS) {
                const std::uint32_t prefix = code.bits >> (code.length - ROOT_BITS);
                extra[prefix] = std::max(extra[prefix], code.length - ROOT_BITS);
            }
        }
        for (std::size_t prefix = 0; prefix < extra.size(); ++prefix) {
            if (extra[prefix] == 0) continue;
            entries_[prefix] = SUBTABLE | (static_cast<std::uint32_t>(entries_.size()) << 8) |
                               static_cast<std::uint32_t>(extra[prefix]);
            entries_.resize(entries_.size() + (std::size_t{1} << extra[prefix]), 0);
        }
        for (std::size_t value = 0; value < N; ++value) {
            const auto& code = book[value];
            const auto taken = static_cast<std::uint32_t>(code.length) + (following ? following[value] : 0U);
            const auto entry = (static_cast<std::uint32_t>(value) << 8) | taken;
            if (code.length <= ROOT_BITS) {
                const std::uint32_t first = code.bits << (ROOT_BITS - code.length);
                for (std::uint32_t i = 0; i < (1U << (ROOT_BITS - code.length)); ++i) entries_[first + i] = entry;
            } else {
                const std::uint32_t prefix = code.bits >> (code.length - ROOT_BITS);
                const std::uint32_t sub = entries_[prefix];
                const int sub_bits = static_cast<int>(sub & 0xFF);
                const int rest = code.length - ROOT_BITS;
                const std::uint32_t low = code.bits & ((1U << rest) - 1);
                const std::uint32_t first = (sub >> 8 & 0x7FFFFF) + (low << (sub_bits - rest));
                for (std::uint32_t i = 0; i < (1U << (sub_bits - rest)); ++i) entries_[first + i] = entry;
            }
        }
    }

    // The value of the code at the reader (whose code is complete: every bit string starts one); the
    // reader moves past it and the bits that follow it.
    int decode(Bits& bits) const {
        const std::uint32_t entry = entry_of(bits.peek32());
        bits.skip(entry & 0xFF);
        return static_cast<int>(entry >> 8);
    }

    // Moves the reader past `count` codes and the bits that follow each, as many decodes would.
    void skip_codes(Bits& bits, int count) const {
        while (count > 0) {
            // The word holds the reader's next `known` bits at its top; a code with the bits after it
            // takes at most 32 (19 and 4 sign bits), which the word must hold to be decoded from it.
            std::uint64_t word = bits.peek64();
            int known = 64 - static_cast<int>(bits.pos() & 7);
            std::uint64_t taken = 0;
            for (; count > 0 && known >= 32; --count) {
                const std::uint32_t length = entry_of(static_cast<std::uint32_t>(word >> 32)) & 0xFF;
                word <<= length;
                known -= static_cast<int>(length);
                taken += length;
            }
            bits.skip(taken);
        }
    }

private:
    // The entry of the code at the top of `next`.
    std::uint32_t entry_of(std::uint32_t next) const {
        std::uint32_t entry = entries_[next >> (32 - ROOT_BITS)];
        if (entry & SUBTABLE) {
            const int sub_bits = static_cast<int>(entry & 0xFF);
            const std::uint32_t index = (next << ROOT_BITS) >> (32 - sub_bits);
            entry = entries_[(entry >> 8 & 0x7FFFFF) + index];
        }
        return entry;
    }

    static constexpr int ROOT_BITS = 10;
    static constexpr std::uint32_t SUBTABLE = 0x80000000U;
    std::vector<std::uint32_t> entries_;
};

// A spectral book: its decode takes a code word and the sign bits after it (one per value other than
// zero, in the unsigned books); in the escape book, `escapes` tells which of its two values are escapes.
struct SpectralBook {
    HuffmanTable table;
    std::vector<std::uint8_t> escapes;  // by value: bit 0 the first, bit 1 the second
    int values_per_word;                // 4 or 2
};

template <std::size_t N>
SpectralBook spectral_book(const aac_books::AacCodeWord (&book)[N], int dimension, bool is_signed, int modulus) {
    std::vector<std::uint8_t> sign_bits(N, 0);
    std::vector<std::uint8_t> escape_values(N, 0);
    for (std::size_t value = 0; value < N; ++value) {
        int rest = static_cast<int>(value);
        int nonzero = 0;
        int escapes = 0;
        for (int d = dimension - 1; d >= 0; --d) {
            const int v = rest % modulus;
            rest /= modulus;
            if (v != 0) ++nonzero;
            if (!is_signed && modulus == 17 && v == 16) escapes |= 1 << d;
        }
        sign_bits[value] = static_cast<std::uint8_t>(is_signed ? 0 : nonzero);
        escape_values[value] = static_cast<std::uint8_t>(escapes);
    }
    return SpectralBook{HuffmanTable(book, sign_bits.data()), std::move(escape_values), dimension};
}

struct Books {
    HuffmanTable scale_factors{aac_books::SCALE_FACTOR_BOOK};
    std::array<SpectralBook, 11> spectral{spectral_book(aac_books::SPECTRAL_BOOK_1, 4, true, 3),
                                          spectral_book(aac_books::SPECTRAL_BOOK_2, 4, true, 3),
                                          spectral_book(aac_books::SPECTRAL_BOOK_3, 4, false, 3),
                                          spectral_book(aac_books::SPECTRAL_BOOK_4, 4, false, 3),
                                          spectral_book(aac_books::SPECTRAL_BOOK_5, 2, true, 9),
                                          spectral_book(aac_books::SPECTRAL_BOOK_6, 2, true, 9),
                                          spectral_book(aac_books::SPECTRAL_BOOK_7, 2, false, 8),
                                          spectral_book(aac_books::SPECTRAL_BOOK_8, 2, false, 8),
                                          spectral_book(aac_books::SPECTRAL_BOOK_9, 2, false, 13),
                                          spectral_book(aac_books::SPECTRAL_BOOK_10, 2, false, 13),
                                          spectral_book(aac_books::SPECTRAL_BOOK_11, 2, false, 17)};
};

const Books& books() {
    static const Books all;
    return all;
}

// The window layout of one channel stream (ics_info).
struct IcsInfo {
    bool short_windows = false;
    int max_sfb = 0;
    int groups = 1;
    std::array<int, 8> group_length{1, 0, 0, 0, 0, 0, 0, 0};
};

class FrameReader {
public:
    FrameReader(ByteView window, const PlainAacLayout& layout)
        : bits_(window),
          long_offsets_(layout.sampling_frequency_index == 5 ? LONG_OFFSETS_32K.data() : LONG_OFFSETS_48K.data()),
          long_bands_(layout.sampling_frequency_index == 5 ? 51 : 49) {}

    AacFrameSyntax read(std::int64_t window_bytes) {
        AacFrameSyntax result;
        for (int elements = 0; elements < MAX_ELEMENTS; ++elements) {
            const auto id = static_cast<int>(bits_.read(3));
            bool ok = true;
            if (id == ID_END) {
                bits_.byte_align();
                if (bits_.overrun()) return result;
                const auto bytes = static_cast<std::int64_t>(bits_.pos() / 8);
                if (bytes + AAC_SYNTAX_MARGIN > window_bytes) return result;
                result.well_formed = true;
                result.bytes = bytes;
                return result;
            }
            if (id == AAC_ID_SCE || id == AAC_ID_CPE) {
                if (result.first_channel_element < 0) result.first_channel_element = id;
                ++result.channel_elements;
                ok = id == AAC_ID_SCE ? single_channel_element() : channel_pair_element();
            } else if (id == ID_DSE) {
                data_stream_element();
            } else if (id == ID_FIL) {
                ok = fill_element();
            } else {
                ok = false;  // coupling, LFE, program configuration: left to the decoder
            }
            if (!ok || bits_.overrun()) return result;
        }
        return result;
    }

private:
    bool single_channel_element() {
        bits_.skip(4);  // element_instance_tag
        IcsInfo info;
        return channel_stream(false, info, false);
    }

    bool channel_pair_element() {
        bits_.skip(4);  // element_instance_tag
        const bool common_window = bits_.read(1) != 0;
        IcsInfo info;
        if (common_window) {
            if (!ics_info(info)) return false;
            const auto ms_mask_present = bits_.read(2);
            if (ms_mask_present == 3) return false;
            if (ms_mask_present == 1) bits_.skip(static_cast<std::uint64_t>(info.groups) * info.max_sfb);
        }
        IcsInfo second = info;
        return channel_stream(common_window, info, false) && channel_stream(common_window, second, true);
    }

    bool ics_info(IcsInfo& info) {
        if (bits_.read(1) != 0) return false;  // ics_reserved_bit
        const auto sequence = static_cast<int>(bits_.read(2));
        bits_.skip(1);  // window_shape
        info.short_windows = sequence == EIGHT_SHORT_SEQUENCE;
        if (info.short_windows) {
            info.max_sfb = static_cast<int>(bits_.read(4));
            const auto grouping = bits_.read(7);
            info.groups = 1;
            info.group_length = {1, 0, 0, 0, 0, 0, 0, 0};
            for (int w = 0; w < 7; ++w) {
                if (grouping & (1U << (6 - w))) {
                    ++info.group_length[static_cast<std::size_t>(info.groups - 1)];
                } else {
                    info.group_length[static_cast<std::size_t>(info.groups++)] = 1;
                }
            }
            if (info.max_sfb > static_cast<int>(SHORT_OFFSETS.size()) - 1) return false;
        } else {
            info.max_sfb = static_cast<int>(bits_.read(6));
            info.groups = 1;
            info.group_length = {1, 0, 0, 0, 0, 0, 0, 0};
            if (info.max_sfb > long_bands_) return false;
            if (bits_.read(1) != 0) return false;  // predictor_data_present
        }
        return true;
    }

    // individual_channel_stream; `right` for the second channel of a pair (where intensity books
    // may appear).
    bool channel_stream(bool common_window, IcsInfo& info, bool right) {
        const auto global_gain = static_cast<int>(bits_.read(8));
        if (!common_window && !ics_info(info)) return false;
        // section_data. Only the entries of the bands and sections read are set, and only those
        // are looked at.
        std::array<std::uint8_t, 8 * 64> band_books;
        struct Section {
            int group;
            int book;
            int start;
            int end;
        };
        std::array<Section, 8 * 64> sections;
        int section_count = 0;
        const int length_bits = info.short_windows ? 3 : 5;
        const int escape = (1 << length_bits) - 1;
        for (int g = 0; g < info.groups; ++g) {
            int k = 0;
            while (k < info.max_sfb) {
                const auto book = static_cast<int>(bits_.read(4));
                if (book == RESERVED_BOOK) return false;
                if (book >= INTENSITY_BOOK_2 && !right) return false;  // intensity outside a pair's second channel
                int length = 0;
                int increment = 0;
                while ((increment = static_cast<int>(bits_.read(length_bits))) == escape) {
                    length += escape;
                    if (bits_.overrun() || length > 64) return false;
                }
                length += increment;
                if (length == 0 || k + length > info.max_sfb) return false;
                for (int sfb = k; sfb < k + length; ++sfb)
                    band_books[static_cast<std::size_t>(g * 64 + sfb)] = static_cast<std::uint8_t>(book);
                sections[static_cast<std::size_t>(section_count++)] = {g, book, k, k + length};
                k += length;
            }
        }
        // scale_factor_data
        int scale_factor = global_gain;
        bool first_noise = true;
        const HuffmanTable& sf = books().scale_factors;
        for (int g = 0; g < info.groups; ++g) {
            for (int sfb = 0; sfb < info.max_sfb; ++sfb) {
                const int book = band_books[static_cast<std::size_t>(g * 64 + sfb)];
                if (book == ZERO_BOOK) continue;
                if (book == NOISE_BOOK) {
                    if (first_noise) {
                        first_noise = false;
                        bits_.skip(9);
                    } else {
                        sf.decode(bits_);
                    }
                } else if (book >= INTENSITY_BOOK_2) {
                    sf.decode(bits_);
                } else {
                    scale_factor += sf.decode(bits_) - 60;
                    if (scale_factor < 0 || scale_factor > 255) return false;
                }
            }
            if (bits_.overrun()) return false;
        }
        if (bits_.read(1) != 0) return false;  // pulse_data_present
        if (bits_.read(1) != 0 && !tns_data(info)) return false;
        if (bits_.read(1) != 0) return false;  // gain_control_data_present
        // spectral_data
        const std::uint16_t* offsets = info.short_windows ? SHORT_OFFSETS.data() : long_offsets_;
        for (int s = 0; s < section_count; ++s) {
            const Section& section = sections[static_cast<std::size_t>(s)];
            if (section.book == ZERO_BOOK || section.book >= NOISE_BOOK) continue;
            const SpectralBook& book = books().spectral[static_cast<std::size_t>(section.book - 1)];
            const int coefficients = (offsets[section.end] - offsets[section.start]) *
                                     info.group_length[static_cast<std::size_t>(section.group)];
            const int words = coefficients / book.values_per_word;
            if (section.book != ESCAPE_BOOK) {
                book.table.skip_codes(bits_, words);  // code words and their sign bits
            } else {
                for (int w = 0; w < words; ++w) {
                    const int value = book.table.decode(bits_);
                    for (int e = book.escapes[static_cast<std::size_t>(value)]; e != 0; e >>= 1) {
                        if ((e & 1) == 0) continue;
                        int ones = 0;
                        while (bits_.read(1) != 0) {
                            if (++ones + 4 > MAX_ESCAPE_BITS) return false;
                        }
                        bits_.skip(static_cast<std::uint64_t>(ones + 4));
                    }
                }
            }
            if (bits_.overrun()) return false;
        }
        return true;
    }

    bool tns_data(const IcsInfo& info) {
        const int windows = info.short_windows ? 8 : 1;
        const int filter_bits = info.short_windows ? 1 : 2;
        const int length_bits = info.short_windows ? 4 : 6;
        const int order_bits = info.short_windows ? 3 : 5;
        const int max_order = info.short_windows ? MAX_TNS_ORDER_SHORT : MAX_TNS_ORDER_LONG;
        for (int w = 0; w < windows; ++w) {
            const auto filters = static_cast<int>(bits_.read(filter_bits));
            if (filters == 0) continue;
            const auto coef_res = static_cast<int>(bits_.read(1));
            for (int f = 0; f < filters; ++f) {
                bits_.skip(static_cast<std::uint64_t>(length_bits));
                const auto order = static_cast<int>(bits_.read(order_bits));
                if (order == 0) continue;
                if (order > max_order) return false;
                bits_.skip(1);  // direction
                const auto compress = static_cast<int>(bits_.read(1));
                bits_.skip(static_cast<std::uint64_t>(order) * static_cast<std::uint64_t>(coef_res + 3 - compress));
            }
        }
        return true;
    }

    void data_stream_element() {
        bits_.skip(4);  // element_instance_tag
        const bool align = bits_.read(1) != 0;
        std::uint32_t count = bits_.read(8);
        if (count == 255) count += bits_.read(8);
        if (align) bits_.byte_align();
        bits_.skip(std::uint64_t{8} * count);
    }

    bool fill_element() {
        std::uint32_t count = bits_.read(4);
        if (count == 15) count += bits_.read(8) - 1;
        if (count == 0) return true;
        const auto type = static_cast<int>(bits_.read(4));
        if (type != EXT_FIL && type != EXT_FILL_DATA) return false;
        bits_.skip(4 + std::uint64_t{8} * (count - 1));
        return true;
    }

    Bits bits_;
    const std::uint16_t* long_offsets_;
    int long_bands_;
};

}  // namespace

std::optional<PlainAacLayout> plain_aac_layout(const AACConfig& config) {
    const ByteString& asc = config.raw_asc;
    // Two bytes, or those and the extension that says the stream holds no SBR (sync word 0x2b7,
    // extension object type 5, sbrPresentFlag 0).
    constexpr std::uint8_t NO_SBR_EXTENSION[] = {0x56, 0xE5, 0x00};
    if (asc.size() != 2 && !(asc.size() == 5 && std::equal(asc.begin() + 2, asc.end(), NO_SBR_EXTENSION))) {
        return std::nullopt;
    }
    const unsigned bits = (unsigned{asc[0]} << 8) | asc[1];
    const unsigned object_type = bits >> 11;
    const unsigned frequency_index = (bits >> 7) & 0xF;
    const unsigned channels = (bits >> 3) & 0xF;
    const unsigned gas_flags = bits & 0x7;  // frameLengthFlag, dependsOnCoreCoder, extensionFlag
    if (object_type != 2 || frequency_index < 3 || frequency_index > 5 || gas_flags != 0) return std::nullopt;
    if (channels != 1 && channels != 2) return std::nullopt;
    return PlainAacLayout{static_cast<int>(frequency_index), channels == 1 ? AAC_ID_SCE : AAC_ID_CPE};
}

AacFrameSyntax read_aac_frame_syntax(ByteView window, const PlainAacLayout& layout) {
    if (window.empty()) return {};
    return FrameReader(window, layout).read(static_cast<std::int64_t>(window.size()));
}

}  // namespace vlr::media
