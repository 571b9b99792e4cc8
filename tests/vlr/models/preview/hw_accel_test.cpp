/*
 * Checks how a decoding setting, a codec name and the devices on offer lead to one device type or
 * to software decoding. A fake provider supplies the device and decoder lists, so the choice table
 * gives the same answers on any machine. Failures inside a provider must end in an empty result
 * and not reach the caller.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "vlr/models/preview/hw_accel.h"

namespace vlr::models {
namespace {

// A build offering `available` device types, whose decoders have the listed configurations.
HwDeviceProvider fake_provider(std::vector<std::string> available,
                               std::map<std::string, std::vector<std::string>> configs) {
    return {[available] { return available; },
            [configs](const std::string& codec) {
                auto it = configs.find(codec);
                // Throwing here lets the tests cover a codec the build has no decoder for, as
                // opposed to one with an empty list.
                if (it == configs.end()) throw std::invalid_argument("unknown decoder");
                return it->second;
            }};
}

TEST(CreateHwaccel, ChoiceTable) {
    // "rawvideo" has a decoder without hardware configurations; "odd" lists its devices in another
    // order than "h264".
    const auto decoders = std::map<std::string, std::vector<std::string>>{
        {"h264", {"dxva2", "d3d11va", "qsv"}}, {"rawvideo", {}}, {"odd", {"qsv", "dxva2"}}};
    struct Row {
        std::string setting;
        std::optional<std::string> codec;
        std::vector<std::string> available;
        std::string expected;
    };
    for (const auto& row : std::vector<Row>{
             {"off", "h264", {"cuda", "d3d11va"}, ""},
             {"auto", "h264", {"cuda", "dxva2", "qsv", "d3d11va"}, "d3d11va"},
             {"auto", std::nullopt, {"dxva2", "qsv"}, "dxva2"},
             {"auto", "rawvideo", {"vdpau", "vaapi"}, "vaapi"},
             {"auto", "nosuchcodec", {"vdpau", "vaapi"}, "vaapi"},
             {"auto", "h264", {}, ""},
             {"auto", "", {"qsv", "vulkan"}, "vulkan"},
             {"vaapi", "h264", {"cuda", "vdpau"}, ""},
             {"vdpau", "h264", {"cuda", "vdpau"}, "vdpau"},
             {"VDPAU", "h264", {"vdpau"}, ""},
         }) {
        const auto [accel, device] = create_hwaccel(row.setting, row.codec, fake_provider(row.available, decoders));
        EXPECT_EQ(device, row.expected) << row.setting << " " << row.codec.value_or("-");
        // The two halves of the result must agree: an empty device name comes with no accelerator,
        // and a name comes with one that may still fall back to software.
        EXPECT_EQ(accel.has_value(), !row.expected.empty());
        if (accel) {
            EXPECT_EQ(accel->device_type, row.expected);
            EXPECT_TRUE(accel->allow_software_fallback);
        }
    }
    // No preferred name supported: some supported member is chosen.
    const auto [accel, device] = create_hwaccel("auto", "odd", fake_provider({"qsv", "dxva2", "cuda"}, decoders));
    EXPECT_TRUE(device == "qsv" || device == "dxva2") << device;
}

TEST(CreateHwaccel, ProviderFailuresFallBackToSoftware) {
    // The device query throws and the second callback is empty, so calling either one raises an
    // exception.
    HwDeviceProvider broken{[]() -> std::vector<std::string> { throw std::runtime_error("no devices"); }, {}};
    EXPECT_EQ(create_hwaccel("auto", "h264", broken).second, "");
    // The lookup throws for this name, and the caller sees an empty set.
    EXPECT_TRUE(get_codec_supported_devices("nosuch", {"cuda"}, fake_provider({"cuda"}, {})).empty());
    EXPECT_EQ(get_codec_supported_devices("h264", {"cuda", "qsv"}, fake_provider({}, {{"h264", {"qsv", "vaapi"}}})),
              (std::set<std::string>{"qsv"}));
}

TEST(CreateHwaccel, RealProviderKnowsTheBuildsDecoders) {
    // No provider is passed, so the default one answers; a made-up decoder name must give an empty
    // set there too.
    EXPECT_TRUE(get_codec_supported_devices("no-such-decoder", {"vaapi", "cuda"}).empty());
    EXPECT_EQ(create_hwaccel("off", "h264").second, "");
}

}  // namespace
}  // namespace vlr::models
