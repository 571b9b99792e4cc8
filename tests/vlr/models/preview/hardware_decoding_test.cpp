/*
 * Checks the pure helpers behind hardware decoding: naming picture types, choosing the timestamp
 * to seek to, mapping a timestamp back to a frame index, and picking a device type. The timestamp
 * tests pass small hand-made tables, so each expected number can be worked out on paper. The
 * device tests mostly go through fake_provider, which stands in for the media library's list of
 * devices and decoders, so their results do not depend on the machine. One last test uses the
 * default provider.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "vlr/models/preview/hardware_decoding.h"

namespace vlr::models {
namespace {

// Codes outside 1 to 7, negative ones included, give "?" instead of failing. The text overload
// passes a known letter through and turns "NONE" into the same "?".
TEST(PictTypeToString, CodesAndNames) {
    for (auto [code, letters] : std::vector<std::pair<int, std::string>>{
             {0, "?"}, {1, "I"}, {2, "P"}, {3, "B"}, {4, "S"}, {5, "SI"}, {6, "SP"}, {7, "BI"}, {8, "?"}, {-1, "?"}}) {
        EXPECT_EQ(pict_type_to_string(code), letters) << code;
    }
    EXPECT_EQ(pict_type_to_string(std::string_view("NONE")), "?");
    EXPECT_EQ(pict_type_to_string(std::string_view("B")), "B");
}

// The seek goes to the decode timestamp of the last key frame at or before the target: 49 lies in
// the group starting at 0 and gives -2, while 50 starts its own group and gives 48. A target
// before the first key frame is held at that first one.
TEST(ComputeSeekDts, GopStartsPrimingAndTimeFallback) {
    const std::vector<std::int64_t> keys = {0, 50, 100};
    const std::vector<std::int64_t> dts = {-2, 48, 98};
    struct Row {
        std::int64_t target;
        // Parallel to keys. A marked key frame cannot be the landing point, so target 120 steps
        // back from 100 to 50 and yields 48. When the first one is marked there is nothing
        // earlier, and the result is 0, not -2.
        std::vector<bool> priming;
        std::int64_t expected;
    };
    for (const auto& row : std::vector<Row>{{49, {}, -2},
                                            {50, {}, 48},
                                            {5000, {}, 98},
                                            {-5, {}, -2},
                                            {120, {false, false, true}, 48},
                                            {10, {true, false, false}, 0}}) {
        EXPECT_EQ(compute_seek_dts_for_gop(row.target, keys, dts, row.priming, {}, 0.0, 1.0), row.expected)
            << row.target;
    }
    // Without decode timestamps the key frame's time is converted to ticks: frame 2 is at 1.25 s,
    // so 1.25 / 0.5 = 2.5, and with a start offset of 0.5 it is 1.75 / 0.5 = 3.5. A zero time base
    // or an empty key list gives 0.
    const std::vector<double> times = {0.0, 0.5, 1.25};
    EXPECT_EQ(compute_seek_dts_for_gop(2, {0, 2}, {}, {}, times, 0.0, 0.5), 2);  // 2.5 rounds to even
    EXPECT_EQ(compute_seek_dts_for_gop(2, {0, 2}, {}, {}, times, 0.5, 0.5), 4);  // 3.5 rounds to 4
    EXPECT_EQ(compute_seek_dts_for_gop(2, {0, 2}, {}, {}, times, 0.0, 0.0), 0);
    EXPECT_EQ(compute_seek_dts_for_gop(2, {}, {}, {}, times, 0.0, 0.5), 0);
}

TEST(IndexForPts, NearestFrameTiesToEarlier) {
    const std::vector<double> times = {0.0, 0.5};
    // time base 0.05 s per tick
    EXPECT_EQ(index_for_pts(5, std::nullopt, times, 0.0, 0.05), 0);  // 0.25 s: tie
    EXPECT_EQ(index_for_pts(6, std::nullopt, times, 0.0, 0.05), 1);  // 0.3 s
    // Times outside the table are held at its ends: -0.2 s gives the first frame and 20 s the
    // last.
    EXPECT_EQ(index_for_pts(-4, std::nullopt, times, 0.0, 0.05), 0);
    EXPECT_EQ(index_for_pts(400, std::nullopt, times, 0.0, 0.05), 1);
    EXPECT_EQ(index_for_pts(std::nullopt, 6, times, 0.0, 0.05), 1);  // the decode timestamp stands in
    EXPECT_EQ(index_for_pts(std::nullopt, std::nullopt, times, 0.0, 0.05), -1);
    EXPECT_EQ(index_for_pts(6, std::nullopt, {}, 0.0, 0.05), -1);
    // 16 ticks are 0.8 s; less the 0.5 s start this is 0.3 s, nearer to 0.5 than to 0.
    EXPECT_EQ(index_for_pts(16, std::nullopt, times, 0.5, 0.05), 1);  // the start offset is taken off
}

// A build offering `available` device types, whose decoders have the listed configurations.
HwDeviceProvider fake_provider(std::vector<std::string> available,
                               std::map<std::string, std::vector<std::string>> configs) {
    // Both lambdas capture copies, so the provider stays valid after the arguments are gone.
    return {[available] { return available; },
            [configs](const std::string& codec) {
                auto it = configs.find(codec);
                if (it == configs.end()) throw std::invalid_argument("unknown decoder");
                return it->second;
            }};
}

TEST(CreateHwaccel, ChoiceTable) {
    const auto decoders = std::map<std::string, std::vector<std::string>>{
        {"h264", {"dxva2", "d3d11va", "qsv"}}, {"rawvideo", {}}, {"odd", {"qsv", "dxva2"}}};
    struct Row {
        std::string setting;
        std::optional<std::string> codec;
        std::vector<std::string> available;
        std::string expected;
    };
    // With "auto" the codec's list narrows the devices, but an empty list, an unknown codec or no
    // codec leaves the available ones to choose from. A named device must match an available one
    // exactly, case included, and is never swapped for another.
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
        EXPECT_EQ(accel.has_value(), !row.expected.empty());
        if (accel) {
            EXPECT_EQ(accel->device_type, row.expected);
            EXPECT_TRUE(accel->allow_software_fallback);
        }
    }
    // No preferred name supported: some supported member is chosen.
    const auto [accel, device] = create_hwaccel("auto", "odd", fake_provider({"qsv", "dxva2", "cuda"}, decoders));
    // cuda must not come out, because the decoder does not list it; which of the other two wins is
    // left open.
    EXPECT_TRUE(device == "qsv" || device == "dxva2") << device;
}

TEST(CreateHwaccel, ProviderFailuresFallBackToSoftware) {
    HwDeviceProvider broken{[]() -> std::vector<std::string> { throw std::runtime_error("no devices"); }, {}};
    EXPECT_EQ(create_hwaccel("auto", "h264", broken).second, "");
    EXPECT_TRUE(get_codec_supported_devices("nosuch", {"cuda"}, fake_provider({"cuda"}, {})).empty());
    // Only the overlap of the given set and the decoder's list remains; the provider's own empty
    // device list plays no part.
    EXPECT_EQ(get_codec_supported_devices("h264", {"cuda", "qsv"}, fake_provider({}, {{"h264", {"qsv", "vaapi"}}})),
              (std::set<std::string>{"qsv"}));
}

TEST(CreateHwaccel, RealProviderKnowsTheBuildsDecoders) {
    EXPECT_TRUE(get_codec_supported_devices("no-such-decoder", {"vaapi", "cuda"}).empty());
    EXPECT_EQ(create_hwaccel("off", "h264").second, "");
}

}  // namespace
}  // namespace vlr::models
