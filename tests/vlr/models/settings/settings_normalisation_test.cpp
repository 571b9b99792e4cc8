// How every preference is normalised on its way in: through its setter, and when read from the
// settings file (wrong types, values out of range, unknown choices, migrations).
#include "vlr/models/settings/settings_model.h"
#include "vlr/models/settings/system_theme.h"

#include "support/fixtures.h"
#include "support/settings_files.h"
#include "vlr/core/json_io.h"

#include <gtest/gtest.h>

#include "settings_test_spy.h"

#include <cmath>
#include <fstream>
#include <functional>
#include <limits>

namespace fs = std::filesystem;
using vlr::Json;
using vlr::models::SettingsModel;
using vlr::test::settings_scratch;
using vlr::test::write_text;

namespace {

// NaN compares unequal even to itself and is neither below nor above a limit, so plain range
// checks let it through. The rows using it show that it ends as the default, not as a bound.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Both sides of a comparison pass through the same dump, so a failing row prints readable JSON
// text.
std::string describe(const Json& j) { return vlr::json_dumps(j); }

}  // namespace

// Each row runs its calls on a model of its own and then looks up one key in the model's JSON
// form. Signals and the file are left to other tests.
TEST(SettingsNormalisation, SetterTable) {
    // The action is a function, not a value, because some rows need two calls. The generic lambdas
    // in the table become concrete through the SettingsModel& of this signature.
    struct Case {
        const char* label;
        std::function<void(SettingsModel&)> set;
        const char* key;
        Json expected;
    };
    // Out-of-range numbers move to the nearest limit: font size 100 gives 72 and 3 gives 8, volume
    // -0.2 gives 0.0. Trimming differs by setting: the backend " cloud " becomes "cloud", while
    // the model size " small " keeps its blanks. Some texts are not checked against a list at all,
    // such as the window state "anything".
    const std::vector<Case> cases = {
        {"model size empty stays base", [](auto& m) { m.set_transcription_model_size(""); }, "transcription_model_size",
         "base"},
        {"model size kept with blanks", [](auto& m) { m.set_transcription_model_size(" small "); },
         "transcription_model_size", " small "},
        {"model size empty restores base",
         [](auto& m) {
             // Rows whose result equals the default first move away from it. Otherwise a setter
             // that ignored the second call would pass as well.
             m.set_transcription_model_size("small");
             m.set_transcription_model_size("");
         },
         "transcription_model_size", "base"},
        {"backend trimmed", [](auto& m) { m.set_transcription_backend(" cloud "); }, "transcription_backend", "cloud"},
        {"backend case",
         [](auto& m) {
             // The backend is trimmed but matched with its case. An unknown name gives the default
             // "local" and does not leave the earlier "cloud" in place.
             m.set_transcription_backend("cloud");
             m.set_transcription_backend("Cloud");
         },
         "transcription_backend", "local"},
        {"provider known", [](auto& m) { m.set_transcription_cloud_provider(" assemblyai"); },
         "transcription_cloud_provider", "assemblyai"},
        {"provider unknown",
         [](auto& m) {
             // The same rule as for the backend: the spelling with capitals is unknown, so the
             // default provider replaces the one set before.
             m.set_transcription_cloud_provider("assemblyai");
             m.set_transcription_cloud_provider("AssemblyAI");
         },
         "transcription_cloud_provider", "elevenlabs"},
        {"track mode capitalised",
         [](auto& m) {
             // "First" is not "first", so the mode returns to "all". The next row shows that
             // blanks, in contrast, are removed before matching.
             m.set_default_track_mode("first");
             m.set_default_track_mode("First");
         },
         "default_track_mode", "all"},
        {"track mode trimmed", [](auto& m) { m.set_default_track_mode(" first "); }, "default_track_mode", "first"},
        {"font size high", [](auto& m) { m.set_transcript_font_size(100); }, "transcript_font_size", 72},
        {"font size low", [](auto& m) { m.set_transcript_font_size(3); }, "transcript_font_size", 8},
        {"track height low", [](auto& m) { m.set_timeline_track_height(10); }, "timeline_track_height", 24},
        {"track height high", [](auto& m) { m.set_timeline_track_height(500); }, "timeline_track_height", 200},
        {"gpu negative",
         [](auto& m) {
             // A negative device number becomes 0 and does not leave the 3 in place. There is no
             // such correction upwards: 123456 in the next row is kept.
             m.set_transcription_gpu_device(3);
             m.set_transcription_gpu_device(-2);
         },
         "transcription_gpu_device", 0},
        {"gpu large", [](auto& m) { m.set_transcription_gpu_device(123456); }, "transcription_gpu_device", 123456},
        {"volume high", [](auto& m) { m.set_preview_master_volume(1.5); }, "preview_master_volume", 1.0},
        {"volume low", [](auto& m) { m.set_preview_master_volume(-0.2); }, "preview_master_volume", 0.0},
        {"volume NaN is the default",
         [](auto& m) {
             // From 0.5, NaN leads to the default 1.0. This tells the fallback apart from ignoring
             // the call, which would leave 0.5, and from the lower limit 0.0.
             m.set_preview_master_volume(0.5);
             m.set_preview_master_volume(NaN);
         },
         "preview_master_volume", 1.0},
        {"translation empty", [](auto& m) { m.set_translation_target_language(""); }, "translation_target_language",
         ""},
        {"language code trimmed", [](auto& m) { m.set_default_transcription_language(" de "); },
         "default_transcription_language", "de"},
        {"model source trimmed", [](auto& m) { m.set_model_source_primary(" mirror "); }, "model_source_primary",
         "mirror"},
        {"margin case and blanks", [](auto& m) { m.set_margin_mode(" AIRY "); }, "margin_mode", "airy"},
        {"margin unknown",
         [](auto& m) {
             // Margin modes ignore case and outer blanks, as the row above shows, but an unknown
             // word still resets the mode to "normal".
             m.set_margin_mode("tight");
             m.set_margin_mode("wide");
         },
         "margin_mode", "normal"},
        {"hardware case", [](auto& m) { m.set_hardware_decoding(" CUDA "); }, "hardware_decoding", "cuda"},
        {"hardware blank",
         [](auto& m) {
             // A blank device name means "off". An unknown name is treated differently: the next
             // row keeps it, only in lower case.
             m.set_hardware_decoding("cuda");
             m.set_hardware_decoding("   ");
         },
         "hardware_decoding", "off"},
        {"hardware unknown kept", [](auto& m) { m.set_hardware_decoding("NoSuchDevice"); }, "hardware_decoding",
         "nosuchdevice"},
        {"context frames low", [](auto& m) { m.set_frame_strip_context_frames(0); }, "frame_strip_context_frames", 1},
        {"context frames high", [](auto& m) { m.set_frame_strip_context_frames(25); }, "frame_strip_context_frames",
         10},
        {"chars per line", [](auto& m) { m.set_subtitle_max_chars_per_line(5); }, "subtitle_max_chars_per_line", 20},
        {"lines", [](auto& m) { m.set_subtitle_max_lines(7); }, "subtitle_max_lines", 3},
        {"duration low", [](auto& m) { m.set_subtitle_max_duration(0.5); }, "subtitle_max_duration", 2.0},
        {"duration high", [](auto& m) { m.set_subtitle_max_duration(45.0); }, "subtitle_max_duration", 30.0},
        {"duration NaN is the default",
         [](auto& m) {
             // 3.0 lies within the limits of 2.0 and 30.0, so a result of 7.0 can only come from
             // the NaN call.
             m.set_subtitle_max_duration(3.0);
             m.set_subtitle_max_duration(NaN);
         },
         "subtitle_max_duration", 7.0},
        {"ignored version trimmed", [](auto& m) { m.set_ignored_update_version(" 2.1.0 "); }, "ignored_update_version",
         "2.1.0"},
        {"open folder blank", [](auto& m) { m.set_default_open_folder("   "); }, "default_open_folder", ""},
        {"language unchecked", [](auto& m) { m.set_language(""); }, "language", ""},
        {"window width", [](auto& m) { m.set_window_geometry("windowed", 100, 50); }, "window_width", 320},
        {"window height", [](auto& m) { m.set_window_geometry("windowed", 100, 50); }, "window_height", 200},
        {"window state kept", [](auto& m) { m.set_window_geometry("anything", 800, 600); }, "window_state", "anything"},
        {"bool setter", [](auto& m) { m.set_transcript_show_popup(false); }, "transcript_show_popup", false},
    };
    // The rows assume a model at its defaults, so paths and model are made inside the loop and not
    // shared.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const auto p = settings_scratch("setter");
        SettingsModel model(p.settings, p.keysets);
        c.set(model);
        // The JSON form is keyed by the names used in the settings file, so this table and the one
        // for reading can use the same keys.
        const Json actual = model.to_json()[c.key];
        EXPECT_EQ(describe(actual), describe(c.expected));
    }
}

// Lists are filtered first and cut afterwards. Of the recent projects, the empty text and the 3
// go; " a " keeps its blanks and "b" stays twice; the first eight left are " a ", b, b, c, d, e,
// f, g. Milestones keep only whole numbers, so "x", 1.5 and true are dropped.
TEST(SettingsNormalisation, ReadFromFileTable) {
    // The members are raw text so that a row can hold what a JSON value could not express, such as
    // a bare NaN or an exact number spelling. The same text labels the row in a failure.
    struct Case {
        const char* member;  // the file's members, as JSON text without the braces
        const char* key;
        Json expected;
    };
    // The fallback theme is asked from the function that supplies it, so the row for the unknown
    // "Dark" does not depend on a fixed answer.
    const Json default_theme = vlr::models::default_theme();
    // Numbers are converted first and limited second. 14.9 is cut to 14, the text "1600" is read
    // as 1600, and "9" becomes 9 and then the limit 3. Text that is no whole number gives the
    // default for an integer setting: "12.5" yields 72, "two" yields 2. A modifier amount has no
    // default, so "abc" there yields null. Yes/no words such as "OFF" are understood in any case,
    // but "maybe" leaves the default, which is null for the two consent answers.
    const std::vector<Case> cases = {
        {R"("transcript_font_size": 500)", "transcript_font_size", 72},
        {R"("transcript_font_size": 14.9)", "transcript_font_size", 14},
        {R"("timeline_track_height": "abc")", "timeline_track_height", 72},
        {R"("timeline_track_height": "12.5")", "timeline_track_height", 72},
        {R"("preview_master_volume": 2)", "preview_master_volume", 1.0},
        {R"("preview_master_volume": -0.2)", "preview_master_volume", 0.0},
        {R"("preview_master_volume": "abc")", "preview_master_volume", 1.0},
        {R"("preview_master_volume": NaN)", "preview_master_volume", 1.0},
        {R"("transcription_use_gpu": "OFF")", "transcription_use_gpu", false},
        {R"("transcription_use_gpu": "maybe")", "transcription_use_gpu", true},
        {R"("transcription_gpu_device": -1)", "transcription_gpu_device", 0},
        {R"("transcription_backend": 5)", "transcription_backend", "local"},
        {R"("transcription_cloud_provider": "ASSEMBLYAI")", "transcription_cloud_provider", "elevenlabs"},
        {R"("theme": "Dark")", "theme", default_theme},
        {R"("theme": "dark")", "theme", "dark"},
        {R"("margin_mode": " AIRY ")", "margin_mode", "airy"},
        {R"("default_track_mode": "First")", "default_track_mode", "all"},
        {R"("window_width": 100)", "window_width", 320},
        {R"("window_width": "1600")", "window_width", 1600},
        {R"("window_width": 1600.7)", "window_width", 1600},
        {R"("window_state": 3)", "window_state", "maximized"},
        {R"("translation_target_language": "")", "translation_target_language", "en"},
        {R"("model_source_fallback": "")", "model_source_fallback", "vlr_production"},
        {R"("transcription_model_size": "")", "transcription_model_size", "base"},
        {R"("hardware_decoding": "")", "hardware_decoding", "off"},
        {R"("hardware_decoding": " VAAPI")", "hardware_decoding", "vaapi"},
        {R"("subtitle_max_lines": "3")", "subtitle_max_lines", 3},
        {R"("subtitle_max_lines": "9")", "subtitle_max_lines", 3},
        {R"("subtitle_max_lines": "two")", "subtitle_max_lines", 2},
        {R"("subtitle_max_duration": 100)", "subtitle_max_duration", 30.0},
        {R"("frame_strip_context_frames": -4)", "frame_strip_context_frames", 1},
        {R"("hints_enabled": "no")", "hints_enabled", false},
        {R"("check_updates_on_startup": "yes")", "check_updates_on_startup", true},
        {R"("check_updates_on_startup": "maybe")", "check_updates_on_startup", nullptr},
        {R"("allow_telemetry": 0)", "allow_telemetry", false},
        {R"("telemetry_device_id": "")", "telemetry_device_id", nullptr},
        {R"("telemetry_device_id": " id-1 ")", "telemetry_device_id", " id-1 "},
        {R"("telemetry_device_id": 42)", "telemetry_device_id", nullptr},
        {R"("active_keyset": "")", "active_keyset", "VLR Default"},
        {R"("active_keyset": "Gone")", "active_keyset", "Gone"},
        {R"("recent_projects": [" a ", "", 3, "b", "b", "c", "d", "e", "f", "g", "h", "i", "j"])", "recent_projects",
         Json::array({" a ", "b", "b", "c", "d", "e", "f", "g"})},
        {R"("recent_transcription_languages": ["a","b","c","d","e","f","g","h","i","j","k","l"])",
         "recent_transcription_languages", Json::array({"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"})},
        {R"("recent_projects": "not a list")", "recent_projects", Json::array()},
        {R"("milestones": {"made_cut": 1700000000, "ran_export": "x", "zoom_controls": 1.5, "b": true})", "milestones",
         Json{{"made_cut", 1700000000}}},
        {R"("milestones": [1])", "milestones", Json::object()},
        {R"("seek_medium_amount": "abc")", "seek_medium_amount", 3.0},
        {R"("seek_large_amount": -5)", "seek_large_amount", -5.0},
        {R"("seek_small_unit": "")", "seek_small_unit", "frames"},
        {R"("seek_small_unit": 5)", "seek_small_unit", "frames"},
        {R"("seek_small_unit": "furlongs")", "seek_small_unit", "furlongs"},
        {R"("seek_small_shift_amount": "2")", "seek_small_shift_amount", 2.0},
        {R"("seek_small_shift_amount": "2.5")", "seek_small_shift_amount", 2.5},
        {R"("seek_small_shift_amount": null)", "seek_small_shift_amount", nullptr},
        {R"("seek_small_shift_amount": "abc")", "seek_small_shift_amount", nullptr},
        {R"("seek_small_shift_unit": "")", "seek_small_shift_unit", ""},
        {R"("seek_large_ctrl_unit": "keyframes")", "seek_large_ctrl_unit", "keyframes"},
        {R"("workspace_view": {"cut": {}, "x": {"": true}, "y": {"f": "false"}, "z": 3})", "workspace_view",
         Json{{"y", {{"f", true}}}}},
        {R"("workspace_view": [1])", "workspace_view", Json::object()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        const auto p = settings_scratch("file");
        // The file has to be complete before the model is built, because the constructor is what
        // reads it.
        write_text(p.settings, std::string("{") + c.member + "}");
        SettingsModel model(p.settings, p.keysets);
        EXPECT_EQ(describe(model.to_json()[c.key]), describe(c.expected));
        // Whatever was read is what the file now holds.
        EXPECT_EQ(describe(vlr::json_loads([&] {
                      // The stream lives only inside the lambda, so the file is closed again
                      // before the next row. No setter was called: the construction alone wrote
                      // the corrected value back.
                      std::ifstream in(p.settings, std::ios::binary);
                      return std::string(std::istreambuf_iterator<char>(in), {});
                  }())[c.key]),
                  describe(c.expected));
    }
}

// Empty text is a valid target language for the setter but counts as missing when the file is
// read, so the same value does not survive a restart.
TEST(SettingsNormalisation, FileAndSetterTreatEmptyTextDifferently) {
    const auto p = settings_scratch("empty_text");
    {
        // The inner scope ends the first model before the second one opens the same file.
        SettingsModel model(p.settings, p.keysets);
        vlr::test::SignalSpy spy(&model, &SettingsModel::translation_target_language_changed);
        model.set_translation_target_language("");
        // The signal shows that the empty text was accepted as a change and passed on unaltered.
        ASSERT_EQ(spy.count(), 1);
        EXPECT_EQ(spy.at(0).at(0).toString(), "");
    }
    SettingsModel restarted(p.settings, p.keysets);
    EXPECT_EQ(restarted.translation_target_language(), "en");
}

// A volume closer to the stored one than a small tolerance counts as unchanged. The two steps,
// 5e-10 and 2e-9, lie on either side of it.
TEST(SettingsNormalisation, VolumeComparesWithinEpsilon) {
    const auto p = settings_scratch("volume");
    SettingsModel model(p.settings, p.keysets);
    // The start is moved away from the default 1.0, which is also the upper limit: from there any
    // upward step would be cut back and prove nothing.
    model.set_preview_master_volume(0.5);
    vlr::test::SignalSpy changed(&model, &SettingsModel::preview_master_volume_changed);
    vlr::test::SignalSpy saved(&model, &SettingsModel::settings_saved);
    model.set_preview_master_volume(0.5 + 5e-10);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(saved.count(), 0);
    EXPECT_EQ(model.preview_master_volume(), 0.5);
    // The difference is still measured from 0.5, as the smaller step before was not stored. Once
    // accepted, the value is kept and sent exactly, without rounding.
    model.set_preview_master_volume(0.5 + 2e-9);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toDouble(), 0.5 + 2e-9);
    EXPECT_EQ(saved.count(), 1);
}

// Comparison happens after normalisation, so a different spelling of the current value is no
// change. No call up to the window sizes may save.
TEST(SettingsNormalisation, UnchangedValuesNeitherSignalNorSave) {
    const auto p = settings_scratch("unchanged");
    SettingsModel model(p.settings, p.keysets);
    vlr::test::SignalSpy saved(&model, &SettingsModel::settings_saved);
    model.set_language("en");
    model.set_transcription_use_gpu(true);
    model.set_transcript_font_size(14);
    model.set_subtitle_max_duration(7.0);
    // " OFF " and "Normal" turn into the current "off" and "normal", and the unknown "bogus" turns
    // into the current "all".
    model.set_hardware_decoding(" OFF ");
    model.set_margin_mode("Normal");
    model.set_default_track_mode("bogus");
    // The first call repeats the defaults. The second is raised from 10 x 10 to the minimum 320 x
    // 200, which is a change. The third names that minimum directly and therefore changes nothing.
    model.set_window_geometry("maximized", 1280, 720);
    model.set_window_geometry("maximized", 10, 10);
    model.set_window_geometry("maximized", 320, 200);
    EXPECT_EQ(saved.count(), 1);  // only the first size change

    // Window geometry: a change without the signal is still saved.
    vlr::test::SignalSpy geometry(&model, &SettingsModel::window_geometry_changed);
    // The last argument holds back only the signal; the new geometry is stored and saved all the
    // same.
    model.set_window_geometry("windowed", 800, 600, false);
    EXPECT_EQ(geometry.count(), 0);
    EXPECT_EQ(saved.count(), 2);
    model.set_window_geometry("windowed", 900, 600);
    // One signal for two changes, as the silent one is not made up for later. It carries state,
    // width and height together in one map, although only the width changed.
    ASSERT_EQ(geometry.count(), 1);
    const QVariantMap g = geometry.at(0).at(0).toMap();
    EXPECT_EQ(g.value("state").toString(), "windowed");
    EXPECT_EQ(g.value("width").toInt(), 900);
    EXPECT_EQ(g.value("height").toInt(), 600);
}

// The first two choices are fixed in value, label and order. What follows depends on the machine
// the test runs on.
TEST(SettingsNormalisation, HardwareDeviceChoicesStartWithOffAndAuto) {
    const auto p = settings_scratch("hw");
    SettingsModel model(p.settings, p.keysets);
    const QVariantList choices = model.available_hardware_devices();
    // This check is fatal, as the lines below index the first two entries.
    ASSERT_GE(choices.size(), 2);
    EXPECT_EQ(choices.at(0).toMap().value("value").toString(), "off");
    EXPECT_EQ(choices.at(0).toMap().value("label").toString(), "Off (software decoding)");
    EXPECT_EQ(choices.at(1).toMap().value("value").toString(), "auto");
    EXPECT_EQ(choices.at(1).toMap().value("label").toString(), "Auto (prefer hardware)");
    // Entries from the third on are not required. The known labels are compared only if their
    // device is offered, but no offered device may have an empty label.
    for (int i = 2; i < choices.size(); ++i) {
        const QVariantMap c = choices.at(i).toMap();
        if (c.value("value") == "vaapi") EXPECT_EQ(c.value("label").toString(), "VAAPI (Linux/Intel/AMD)");
        if (c.value("value") == "vdpau") EXPECT_EQ(c.value("label").toString(), "VDPAU (Linux/NVIDIA)");
        EXPECT_FALSE(c.value("label").toString().isEmpty());
    }
}
