// Hand-built MP4 bytes for the recovery reader tests: big-endian fields and boxes.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "vlr/media/mp4_recovery/mp4_recovery_codecs.h"

namespace vlr::test {

using media::ByteString;
using media::ByteView;

// Appends big-endian fields, raw bytes and text in order.
class Bytes {
public:
    Bytes() = default;
    Bytes(std::initializer_list<std::uint8_t> bytes) : b_(bytes) {}
    Bytes(const ByteString& bytes) : b_(bytes) {}

    Bytes& u8(std::uint64_t v) { return be(v, 1); }
    Bytes& u16(std::uint64_t v) { return be(v, 2); }
    Bytes& u24(std::uint64_t v) { return be(v, 3); }
    Bytes& u32(std::uint64_t v) { return be(v, 4); }
    Bytes& u64(std::uint64_t v) { return be(v, 8); }
    Bytes& zeros(std::size_t n) {
        b_.insert(b_.end(), n, 0);
        return *this;
    }
    Bytes& text(std::string_view s) {
        b_.insert(b_.end(), s.begin(), s.end());
        return *this;
    }
    Bytes& raw(const ByteString& bytes) {
        b_.insert(b_.end(), bytes.begin(), bytes.end());
        return *this;
    }
    Bytes& raw(const Bytes& bytes) { return raw(bytes.b_); }

    const ByteString& bytes() const { return b_; }
    operator const ByteString&() const { return b_; }
    operator ByteView() const { return b_; }
    std::size_t size() const { return b_.size(); }

private:
    Bytes& be(std::uint64_t v, int n) {
        for (int i = n - 1; i >= 0; --i) b_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        return *this;
    }
    ByteString b_;
};

// A box with a 32-bit size covering its header and payload.
inline Bytes box(std::string_view type, const Bytes& payload) {
    return Bytes().u32(8 + payload.size()).text(type).raw(payload);
}

// The same box with a 64-bit size (32-bit size field 1).
inline Bytes box64(std::string_view type, const Bytes& payload) {
    return Bytes().u32(1).text(type).u64(16 + payload.size()).raw(payload);
}

inline Bytes join(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.raw(p);
    return out;
}

// ---- Movie pieces ---------------------------------------------------------------------------------

inline Bytes tkhd(int version, std::uint32_t track_id) {
    if (version == 0) return box("tkhd", Bytes().u8(0).u24(3).u32(11).u32(12).u32(track_id).zeros(64));
    return box("tkhd", Bytes().u8(version).u24(3).u64(11).u64(12).u32(track_id).zeros(64));
}

inline Bytes mdhd(std::uint32_t timescale, std::uint32_t duration) {
    return box("mdhd", Bytes().u32(0).u32(1).u32(2).u32(timescale).u32(duration).u16(0x55C4).u16(0));
}

inline Bytes hdlr(std::string_view handler) {
    return box("hdlr", Bytes().u32(0).u32(0).text(handler).zeros(12).text("handler").u8(0));
}

// A visual sample entry (86-byte fixed part) of `format` with its child boxes.
inline Bytes video_entry(std::string_view format, const Bytes& children) {
    return box(format, Bytes()
                           .zeros(6)
                           .u16(1)
                           .zeros(16)
                           .u16(64)
                           .u16(48)
                           .u32(0x480000)
                           .u32(0x480000)
                           .u32(0)
                           .u16(1)
                           .zeros(32)
                           .u16(24)
                           .u16(0xFFFF)
                           .raw(children));
}

// A version-0 audio sample entry (36-byte fixed part) of `format` with its child boxes.
inline Bytes audio_entry(std::string_view format, const Bytes& children) {
    return box(format, Bytes().zeros(6).u16(1).zeros(8).u16(2).u16(16).u16(0).u16(0).u32(48000u << 16).raw(children));
}

inline Bytes stsd(std::initializer_list<Bytes> entries) {
    Bytes payload = Bytes().u32(0).u32(entries.size());
    for (const Bytes& e : entries) payload.raw(e);
    return box("stsd", payload);
}

// A complete track: tkhd, mdia with mdhd, hdlr and minf/stbl holding `stbl_children`.
inline Bytes trak(std::uint32_t id, std::string_view handler, std::uint32_t timescale, const Bytes& stbl_children) {
    return box("trak", join({tkhd(0, id), box("mdia", join({mdhd(timescale, 1000), hdlr(handler),
                                                            box("minf", box("stbl", stbl_children))}))}));
}

// One SPS and one PPS in an avcC payload (High profile, level 3.1, 4-byte lengths).
inline Bytes avcc_payload() {
    return Bytes{0x01, 0x64, 0x00, 0x1F, 0xFF, 0xE1, 0x00, 0x04, 0x67, 0x64,
                 0x00, 0x1F, 0x01, 0x00, 0x04, 0x68, 0xEE, 0x3C, 0x80};
}

}  // namespace vlr::test
