// Stateless helpers shared by the preview's decode sessions and its prefetch scout: the letters of a
// picture type, the decode timestamp to seek to for a target frame, the frame index of a decoded
// timestamp, and the choice of a hardware accelerator for the user's hardware-decoding setting.
// None of them throws; each degrades to a defined fallback (software decoding, timestamp 0).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vlr::models {

// The hardware-decoding setting values that are not device names.
inline constexpr char HWACCEL_OFF[] = "off";
inline constexpr char HWACCEL_AUTO[] = "auto";
// "auto" prefers these device types, first wins.
inline constexpr const char* HWACCEL_PREFERENCE[] = {"cuda", "videotoolbox", "d3d11va", "vaapi", "vdpau", "vulkan"};

// "?", "I", "P", "B", "S", "SI", "SP", "BI" for the codes 0 to 7; "?" for any other code.
std::string pict_type_to_string(int pict_type);
// A picture type given by name: "NONE" gives "?", any other name comes back unchanged.
std::string pict_type_to_string(std::string_view name);

// The decode timestamp (ticks of the video stream's time base) from which decoding reaches
// `target_index`: the start of its group of pictures, or of the group before when that group needs
// priming; from the frame time when no decode timestamp is known; 0 otherwise.
std::int64_t compute_seek_dts_for_gop(std::int64_t target_index, const std::vector<std::int64_t>& key_indices,
                                      const std::vector<std::int64_t>& gop_start_times_dts,
                                      const std::vector<bool>& gop_needs_priming,
                                      const std::vector<double>& frame_times, double start_offset, double time_base);

// The local frame of a decoded timestamp (the presentation timestamp, else the decode timestamp): the
// frame whose time is nearest, ties to the earlier one, clamped to the file; -1 without a timestamp
// or without frames.
std::int64_t index_for_pts(std::optional<std::int64_t> pts, std::optional<std::int64_t> dts,
                           const std::vector<double>& frame_times, double start_offset, double time_base);

// A request to decode on one FFmpeg hardware device type; software decoding takes over whenever the
// device cannot be used for the stream.
struct HwAccel {
    std::string device_type;
    bool allow_software_fallback = true;
    bool operator==(const HwAccel&) const = default;
};
// (accelerator or none, device name); the name is "" without accelerator.
using HwAccelChoice = std::pair<std::optional<HwAccel>, std::string>;

// What the choice needs to know of the FFmpeg build; injectable so the choice can be tested without
// hardware. Either function may throw, which makes the choice fall back to software.
struct HwDeviceProvider {
    // The hardware device type names the build supports, in FFmpeg's enumeration order.
    std::function<std::vector<std::string>()> available_devices;
    // The device type names of the hardware configurations of the decoder of that name; throws for
    // an unknown decoder.
    std::function<std::vector<std::string>(const std::string& codec_name)> codec_hw_configs;
};
// The provider backed by the linked FFmpeg.
const HwDeviceProvider& ffmpeg_hw_device_provider();

// Which of `available_devices` have a hardware configuration for the decoder `codec_name`; empty
// on any error (an unknown decoder among them).
std::set<std::string> get_codec_supported_devices(const std::string& codec_name,
                                                  const std::vector<std::string>& available_devices,
                                                  const HwDeviceProvider& provider = ffmpeg_hw_device_provider());

// The accelerator for a hardware-decoding setting ("off", "auto" or a device type name) and a
// decoder name such as "h264" (none or empty when unknown).
HwAccelChoice create_hwaccel(const std::string& setting, const std::optional<std::string>& codec_name = std::nullopt,
                             const HwDeviceProvider& provider = ffmpeg_hw_device_provider());

}  // namespace vlr::models
