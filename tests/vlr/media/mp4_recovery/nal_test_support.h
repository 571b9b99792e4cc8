// Building H.264 NAL units bit by bit for the detection tests.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "vlr/media/mp4_recovery/mp4_recovery_codecs.h"

namespace vlr::media::test {

class BitWriter {
public:
    void bits(std::uint64_t value, int n) {
        for (int i = n - 1; i >= 0; --i) bit(static_cast<int>((value >> i) & 1));
    }
    void bit(int b) {
        if (used_ == 0) bytes_.push_back(0);
        if (b) bytes_.back() |= static_cast<std::uint8_t>(0x80 >> used_);
        used_ = (used_ + 1) % 8;
    }
    void ue(std::uint64_t v) {
        const std::uint64_t code = v + 1;
        int width = 0;
        while ((code >> width) > 1) ++width;
        bits(0, width);
        bits(code, width + 1);
    }
    void se(std::int64_t v) { ue(v > 0 ? static_cast<std::uint64_t>(2 * v - 1) : static_cast<std::uint64_t>(-2 * v)); }
    // The stop bit, then zero bits to the byte boundary.
    ByteString finish() {
        bit(1);
        while (used_ != 0) bit(0);
        return bytes_;
    }

private:
    ByteString bytes_;
    int used_ = 0;
};

// A 48-bit slice window from a string of '0' and '1' placed from bit 47 down (the rest zero).
inline std::uint64_t window_bits(const std::string& bits) {
    std::uint64_t w = 0;
    int pos = 47;
    for (const char c : bits) {
        if (c == '1') w |= std::uint64_t{1} << pos;
        --pos;
    }
    return w;
}

struct SliceFields {
    int header = 0x65;  // nal_ref_idc 3, IDR
    std::uint64_t first_mb = 0;
    std::uint64_t slice_type = 7;
    std::uint64_t pps_id = 0;
    std::uint64_t frame_num = 0;
    int frame_num_bits = 4;
    std::uint64_t idr_pic_id = 0;
    std::uint64_t poc_lsb = 0;
    int poc_lsb_bits = 4;
};

// A slice NAL unit (header byte first) of exactly `length` bytes: the fields, then filler bytes
// that hold no emulation pattern.
inline ByteString slice_nal(const SliceFields& f, std::size_t length = 40) {
    BitWriter w;
    w.bits(static_cast<std::uint64_t>(f.header), 8);
    w.ue(f.first_mb);
    w.ue(f.slice_type);
    w.ue(f.pps_id);
    w.bits(f.frame_num, f.frame_num_bits);
    if ((f.header & 0x1F) == 5) w.ue(f.idr_pic_id);
    w.bits(f.poc_lsb, f.poc_lsb_bits);
    ByteString out = w.finish();
    while (out.size() < length) out.push_back(0xA5);
    out.resize(length);
    return out;
}

// `nal` behind a big-endian length prefix of `prefix_size` bytes.
inline ByteString with_prefix(const ByteString& nal, int prefix_size = 4) {
    ByteString out;
    for (int i = prefix_size - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(nal.size() >> (8 * i)));
    out.insert(out.end(), nal.begin(), nal.end());
    return out;
}

// The raw form of an RBSP: 0x03 after every two zero bytes that a byte of 0 to 3 follows.
inline ByteString add_emulation_prevention(const ByteString& rbsp) {
    ByteString out;
    int zeros = 0;
    for (const std::uint8_t b : rbsp) {
        if (zeros >= 2 && b <= 3) {
            out.push_back(0x03);
            zeros = 0;
        }
        out.push_back(b);
        zeros = b == 0 ? zeros + 1 : 0;
    }
    return out;
}

inline ByteString concat(std::initializer_list<ByteString> parts) {
    ByteString out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

}  // namespace vlr::media::test
