/*
 * Converts between frame indices and stream timestamps, names picture types and picks a hardware
 * device, keeping no mutable state between calls. For a seek, a target frame leads to its key
 * frame group and from there to a decode timestamp; after decoding, a timestamp leads back to the
 * nearest frame index. Both directions share one relation: ticks times the time base equal the
 * frame time plus the start offset. The device choice reads FFmpeg through a pair of replaceable
 * functions, and what they throw ends in an empty result or a fallback.
 */
#include "vlr/models/preview/hardware_decoding.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/hwcontext.h>
}

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace vlr::models {

namespace {

constexpr const char* PICT_TYPE_LETTERS[] = {"?", "I", "P", "B", "S", "SI", "SP", "BI"};
constexpr int PICT_TYPE_COUNT = 8;

// NaN, infinities and values outside the 64-bit range give 0, because casting them to an integer
// would be undefined behaviour. The bounds differ on purpose: the minimum, -2^63, is exact as a
// double, while the maximum rounds up to 2^63, which no longer fits, hence >=.
std::int64_t rounded_ticks(double value) {
    const double r = std::nearbyint(value);
    if (!std::isfinite(r) || r < static_cast<double>(std::numeric_limits<std::int64_t>::min()) ||
        r >= static_cast<double>(std::numeric_limits<std::int64_t>::max()))
        return 0;
    return static_cast<std::int64_t>(r);
}

// FFmpeg's iteration both starts and ends with the NONE type, so passing each type back in walks
// the whole list once.
std::vector<std::string> ffmpeg_available_devices() {
    std::vector<std::string> names;
    for (auto type = av_hwdevice_iterate_types(AV_HWDEVICE_TYPE_NONE); type != AV_HWDEVICE_TYPE_NONE;
         type = av_hwdevice_iterate_types(type)) {
        if (const char* name = av_hwdevice_get_type_name(type)) names.emplace_back(name);
    }
    return names;
}

std::vector<std::string> ffmpeg_codec_hw_configs(const std::string& codec_name) {
    const AVCodec* codec = avcodec_find_decoder_by_name(codec_name.c_str());
    if (!codec) throw std::invalid_argument("unknown decoder: " + codec_name);
    std::vector<std::string> names;
    // The configuration list has no count; a null entry marks its end and is the way out of this
    // loop. A decoder without hardware configurations gives an empty list.
    for (int i = 0;; ++i) {
        const AVCodecHWConfig* config = avcodec_get_hw_config(codec, i);
        if (!config) break;
        const char* name = av_hwdevice_get_type_name(config->device_type);
        // A type without a name is kept as its decimal number. The device list above leaves
        // unnamed types out, so such an entry drops out when the two are intersected.
        names.emplace_back(name ? name : std::to_string(static_cast<int>(config->device_type)));
    }
    return names;
}

bool contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

}  // namespace

std::string pict_type_to_string(int pict_type) {
    if (pict_type >= 0 && pict_type < PICT_TYPE_COUNT) return PICT_TYPE_LETTERS[pict_type];
    return "?";
}

std::string pict_type_to_string(std::string_view name) {
    if (name == "NONE") return "?";
    return std::string(name);
}

std::int64_t compute_seek_dts_for_gop(std::int64_t target_index, const std::vector<std::int64_t>& key_indices,
                                      const std::vector<std::int64_t>& gop_start_times_dts,
                                      const std::vector<bool>& gop_needs_priming,
                                      const std::vector<double>& frame_times, double start_offset, double time_base) {
    if (key_indices.empty()) return 0;
    // Counts the key frames at or before the target, which needs key_indices in ascending order.
    // With keys {0, 12, 24}, target 15 counts 2 and so lies in group 1; target 12 also counts 2,
    // as a key frame belongs to the group it opens.
    const auto at_or_before =
        std::upper_bound(key_indices.begin(), key_indices.end(), target_index) - key_indices.begin();
    // A target before the first key frame counts 0 and is clamped to group 0 instead of wrapping
    // to a huge unsigned index.
    const std::size_t g = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, at_or_before - 1));
    if (g < gop_needs_priming.size() && gop_needs_priming[g]) {
        // Starts one group early so that the decoder has the preceding pictures. Group 0 has no
        // predecessor and gives 0.
        if (g > 0 && g - 1 < gop_start_times_dts.size()) return gop_start_times_dts[g - 1];
        return 0;
    }
    if (g < gop_start_times_dts.size()) return gop_start_times_dts[g];
    // Without a decode timestamp, the key frame's time is turned back into ticks: time 2.0 with
    // offset 0.5 and time base 0.001 gives 2500. The time base is checked first since it is the
    // divisor.
    if (g < key_indices.size()) {
        const std::int64_t k = key_indices[g];
        if (k >= 0 && static_cast<std::size_t>(k) < frame_times.size() && time_base > 0.0)
            return rounded_ticks((frame_times[static_cast<std::size_t>(k)] + start_offset) / time_base);
    }
    return 0;
}

std::int64_t index_for_pts(std::optional<std::int64_t> pts, std::optional<std::int64_t> dts,
                           const std::vector<double>& frame_times, double start_offset, double time_base) {
    const std::optional<std::int64_t> ts = pts ? pts : dts;
    if (!ts || frame_times.empty()) return -1;
    const double t = static_cast<double>(*ts) * time_base - start_offset;
    const auto count = static_cast<std::int64_t>(frame_times.size());
    // Needs ascending frame times; finds the first one not below t. With times {0, 1, 2}, t = 1.25
    // gives i = 2; the distances 0.25 and 0.75 then pick frame 1. The clamps before the comparison
    // keep i - 1 and i inside the vector.
    const std::int64_t i = std::lower_bound(frame_times.begin(), frame_times.end(), t) - frame_times.begin();
    if (i <= 0) return 0;
    if (i >= count) return count - 1;
    const double before = frame_times[static_cast<std::size_t>(i - 1)];
    const double after = frame_times[static_cast<std::size_t>(i)];
    return (t - before <= after - t) ? i - 1 : i;
}

const HwDeviceProvider& ffmpeg_hw_device_provider() {
    // Built on the first call and kept until the program ends, so the returned reference can serve
    // as a default argument.
    static const HwDeviceProvider provider{ffmpeg_available_devices, ffmpeg_codec_hw_configs};
    return provider;
}

std::set<std::string> get_codec_supported_devices(const std::string& codec_name,
                                                  const std::vector<std::string>& available_devices,
                                                  const HwDeviceProvider& provider) {
    std::set<std::string> supported;
    try {
        if (!provider.codec_hw_configs) return {};
        for (const auto& name : provider.codec_hw_configs(codec_name)) {
            if (contains(available_devices, name)) supported.insert(name);
        }
    } catch (...) {
        // An error discards names already collected, so a partial list is never returned.
        return {};
    }
    return supported;
}

HwAccelChoice create_hwaccel(const std::string& setting, const std::optional<std::string>& codec_name,
                             const HwDeviceProvider& provider) {
    if (setting == HWACCEL_OFF) return {std::nullopt, ""};
    try {
        if (!provider.available_devices) return {std::nullopt, ""};
        const std::vector<std::string> available = provider.available_devices();
        if (available.empty()) return {std::nullopt, ""};
        auto choose = [](const std::string& name) -> HwAccelChoice { return {HwAccel{name, true}, name}; };
        if (setting == HWACCEL_AUTO) {
            if (codec_name && !codec_name->empty()) {
                // Lookup errors arrive here as an empty set, so "auto" goes on to the choice among
                // all available devices instead of ending in software decoding.
                const auto supported = get_codec_supported_devices(*codec_name, available, provider);
                if (!supported.empty()) {
                    for (const char* preferred : HWACCEL_PREFERENCE) {
                        if (supported.count(preferred)) return choose(preferred);
                    }
                    // The set is sorted, so this is the alphabetically first name, not the first
                    // in FFmpeg's order.
                    return choose(*supported.begin());
                }
            }
            for (const char* preferred : HWACCEL_PREFERENCE) {
                if (contains(available, preferred)) return choose(preferred);
            }
            return choose(available.front());
        }
        // A device named by the user is checked against the available ones but not against the
        // decoder.
        if (contains(available, setting)) return choose(setting);
        return {std::nullopt, ""};
    } catch (...) {
        return {std::nullopt, ""};
    }
}

}  // namespace vlr::models
