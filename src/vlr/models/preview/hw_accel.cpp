/*
 * Turns the hardware-decoding setting into a device request by intersecting what the linked FFmpeg
 * offers with what a decoder can use. Both lists come through the provider, so the selection
 * itself makes no FFmpeg call. Each step narrows or widens the candidates: devices of the decoder
 * first, then all available devices, then none.
 */
#include "vlr/models/preview/hw_accel.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/hwcontext.h>
}

#include <algorithm>
#include <stdexcept>

namespace vlr::models {

namespace {

std::vector<std::string> ffmpeg_available_devices() {
    std::vector<std::string> names;
    for (auto type = av_hwdevice_iterate_types(AV_HWDEVICE_TYPE_NONE); type != AV_HWDEVICE_TYPE_NONE;
         type = av_hwdevice_iterate_types(type)) {
        // The name is copied into a string, and a type FFmpeg has no name for is left out.
        if (const char* name = av_hwdevice_get_type_name(type)) names.emplace_back(name);
    }
    return names;
}

std::vector<std::string> ffmpeg_codec_hw_configs(const std::string& codec_name) {
    const AVCodec* codec = avcodec_find_decoder_by_name(codec_name.c_str());
    // get_codec_supported_devices catches this and reports no supported device.
    if (!codec) throw std::invalid_argument("unknown decoder: " + codec_name);
    std::vector<std::string> names;
    // Asks for configurations by rising index until FFmpeg returns null. Several configurations
    // may share one device type, so names can repeat here; the set built from them later removes
    // the repeats.
    for (int i = 0;; ++i) {
        const AVCodecHWConfig* config = avcodec_get_hw_config(codec, i);
        if (!config) break;
        const char* name = av_hwdevice_get_type_name(config->device_type);
        names.emplace_back(name ? name : std::to_string(static_cast<int>(config->device_type)));
    }
    return names;
}

bool contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

}  // namespace

const HwDeviceProvider& ffmpeg_hw_device_provider() {
    static const HwDeviceProvider provider{ffmpeg_available_devices, ffmpeg_codec_hw_configs};
    return provider;
}

std::set<std::string> get_codec_supported_devices(const std::string& codec_name,
                                                  const std::vector<std::string>& available_devices,
                                                  const HwDeviceProvider& provider) {
    std::set<std::string> supported;
    try {
        // A provider may leave this function unset; that counts as no supported device.
        if (!provider.codec_hw_configs) return {};
        for (const auto& name : provider.codec_hw_configs(codec_name)) {
            if (contains(available_devices, name)) supported.insert(name);
        }
    } catch (...) {
        return {};
    }
    return supported;
}

HwAccelChoice create_hwaccel(const std::string& setting, const std::optional<std::string>& codec_name,
                             const HwDeviceProvider& provider) {
    // Decided before the provider is touched, so "off" never queries FFmpeg.
    if (setting == HWACCEL_OFF) return {std::nullopt, ""};
    try {
        if (!provider.available_devices) return {std::nullopt, ""};
        const std::vector<std::string> available = provider.available_devices();
        if (available.empty()) return {std::nullopt, ""};
        // The device name goes into both halves of the pair, and software fallback stays allowed
        // for every device chosen here.
        auto choose = [](const std::string& name) -> HwAccelChoice { return {HwAccel{name, true}, name}; };
        if (setting == HWACCEL_AUTO) {
            if (codec_name && !codec_name->empty()) {
                const auto supported = get_codec_supported_devices(*codec_name, available, provider);
                if (!supported.empty()) {
                    // The preference order decides, not the order of the lists: if the decoder
                    // supports "vdpau" and "vaapi", the result is "vaapi".
                    for (const char* preferred : HWACCEL_PREFERENCE) {
                        if (supported.count(preferred)) return choose(preferred);
                    }
                    return choose(*supported.begin());
                }
            }
            // Reached when the decoder is unknown or shares no device with the available ones. The
            // pick then rests on availability alone, which the permitted software fallback allows
            // for.
            for (const char* preferred : HWACCEL_PREFERENCE) {
                if (contains(available, preferred)) return choose(preferred);
            }
            // No preferred type is available, so the provider's first entry is taken; the list was
            // checked to be non-empty above.
            return choose(available.front());
        }
        if (contains(available, setting)) return choose(setting);
        return {std::nullopt, ""};
    } catch (...) {
        // Catches a failing device query; errors from the decoder lookup have already become an
        // empty set.
        return {std::nullopt, ""};
    }
}

}  // namespace vlr::models
