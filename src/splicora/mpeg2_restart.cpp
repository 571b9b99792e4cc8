#include "splicora/mpeg2_restart.h"

#include <cstddef>
#include <optional>

namespace splicora {
namespace {

constexpr std::uint8_t PICTURE_START = 0x00;
constexpr std::uint8_t GROUP_START = 0xB8;
constexpr int I_PICTURE = 1;
constexpr int B_PICTURE = 3;
constexpr std::uint8_t CLOSED_GOP = 0x40;   // in the fourth byte after the group start code
constexpr std::uint8_t BROKEN_LINK = 0x20;  // the same byte
constexpr int TEMPORAL_REFERENCE_MODULO = 1024;

// One header found after a start code: `at` is the offset of its code byte (00 00 01 code).
struct Header {
    std::uint8_t code = 0;
    std::size_t at = 0;
};

// The picture and group start codes of the unit, in order (start codes cannot occur inside the
// data that follows a header).
std::vector<Header> headers_of(std::span<const std::uint8_t> unit) {
    std::vector<Header> out;
    for (std::size_t i = 0; i + 3 < unit.size(); ++i) {
        if (unit[i] != 0 || unit[i + 1] != 0 || unit[i + 2] != 1) continue;
        const std::uint8_t code = unit[i + 3];
        if (code == PICTURE_START || code == GROUP_START) out.push_back({code, i + 3});
        i += 2;
    }
    return out;
}

// The picture header's fields after the code byte: temporal_reference (10 bits), picture_coding_type (3).
bool picture_complete(std::span<const std::uint8_t> unit, std::size_t at) { return at + 2 < unit.size(); }
int temporal_reference(std::span<const std::uint8_t> unit, std::size_t at) {
    return (unit[at + 1] << 2) | (unit[at + 2] >> 6);
}
int picture_coding_type(std::span<const std::uint8_t> unit, std::size_t at) { return (unit[at + 2] >> 3) & 0x07; }
void set_temporal_reference(std::span<std::uint8_t> unit, std::size_t at, int value) {
    unit[at + 1] = static_cast<std::uint8_t>(value >> 2);
    unit[at + 2] = static_cast<std::uint8_t>((unit[at + 2] & 0x3F) | ((value & 0x03) << 6));
}

// The group header: time_code (25 bits), closed_gop, broken_link.
bool group_complete(std::span<const std::uint8_t> unit, std::size_t at) { return at + 4 < unit.size(); }

// The group header that opens the unit (before its first picture), if complete.
std::optional<std::size_t> leading_group_header(std::span<const std::uint8_t> unit,
                                                const std::vector<Header>& headers) {
    for (const Header& h : headers) {
        if (h.code == PICTURE_START) return std::nullopt;
        if (h.code == GROUP_START) return group_complete(unit, h.at) ? std::optional(h.at) : std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

bool restart_mpeg2_group(const std::vector<std::span<std::uint8_t>>& access_units) {
    if (access_units.empty()) return false;
    const std::span<std::uint8_t> first = access_units.front();
    const std::vector<Header> first_headers = headers_of(first);
    const auto group = leading_group_header(first, first_headers);
    if (!group) return false;

    // Every picture header of the group, checked before anything is written.
    struct Picture {
        std::size_t unit;
        std::size_t at;
    };
    std::vector<Picture> pictures;
    std::optional<int> shift;  // the I-picture's temporal reference: the pictures left out before it
    bool reference_after_i = false;
    bool group_ended = false;
    for (std::size_t u = 0; u < access_units.size() && !group_ended; ++u) {
        const std::span<std::uint8_t> unit = access_units[u];
        const std::vector<Header> headers = u == 0 ? first_headers : headers_of(unit);
        for (const Header& h : headers) {
            if (h.code == GROUP_START) {
                if (u == 0 && h.at == *group) continue;
                group_ended = true;
                break;
            }
            if (!picture_complete(unit, h.at)) return false;
            const int type = picture_coding_type(unit, h.at);
            if (!shift) {
                if (type != I_PICTURE) return false;
                shift = temporal_reference(unit, h.at);
            } else if (type == B_PICTURE) {
                // B-pictures right after the I-picture are shown before it when their references
                // count below it: leading pictures that are still there.
                if (!reference_after_i && temporal_reference(unit, h.at) < *shift) return false;
            } else if (temporal_reference(unit, h.at) != *shift) {  // not the I-frame's second field
                reference_after_i = true;
            }
            pictures.push_back({u, h.at});
        }
    }
    if (!shift || *shift == 0) return false;

    for (const Picture& p : pictures) {
        const std::span<std::uint8_t> unit = access_units[p.unit];
        const int tr = temporal_reference(unit, p.at);
        set_temporal_reference(unit, p.at, (tr - *shift + TEMPORAL_REFERENCE_MODULO) % TEMPORAL_REFERENCE_MODULO);
    }
    first[*group + 4] = static_cast<std::uint8_t>((first[*group + 4] | CLOSED_GOP) & ~BROKEN_LINK);
    return true;
}

}  // namespace splicora
