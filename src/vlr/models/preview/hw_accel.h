// The choice of an FFmpeg hardware accelerator for the user's hardware-decoding setting ("off", "auto"
// or a device type name) and a decoder. The choice never throws: whatever fails falls back to
// software decoding.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace vlr::models {

// The hardware-decoding setting values that are not device names.
inline constexpr char HWACCEL_OFF[] = "off";
inline constexpr char HWACCEL_AUTO[] = "auto";
// "auto" prefers these device types, first wins.
inline constexpr const char* HWACCEL_PREFERENCE[] = {"cuda", "videotoolbox", "d3d11va", "vaapi", "vdpau", "vulkan"};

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
