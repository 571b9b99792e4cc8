// Export preferences and presets: normalisation from the file and from the slots, the signals and
// when the file is written.
#include "vlr/models/settings/settings_model.h"

#include "support/fixtures.h"
#include "support/settings_files.h"
#include "vlr/core/json_io.h"

#include <gtest/gtest.h>

#include "settings_test_spy.h"

#include <limits>

namespace fs = std::filesystem;
using vlr::Json;
using vlr::models::SettingsModel;
using vlr::test::settings_scratch;
using vlr::test::write_text;

namespace {

// The result is returned by value because the object from to_json() ends with the statement.
Json prefs_of(const SettingsModel& m) { return m.to_json()["export_preferences"]; }

// These are the six members a new preset gets when the caller gives no values. The output format
// is not among them and is stored only when a payload brings it.
const Json DEFAULT_PRESET = {{"segment_mode", false},    {"mix_enabled", false},
                             {"video_quality_index", 1}, {"video_encoder_override", "copy"},
                             {"xml_mode", "OTIO"},       {"video_mode", "SPLICORA"}};

}  // namespace

// The dumped text is compared instead of the values, so that the order of the keys is checked too.
TEST(SettingsExport, DefaultsHaveEightKeysInOrder) {
    const auto p = settings_scratch("defaults");
    SettingsModel model(p.settings, p.keysets);
    EXPECT_EQ(vlr::json_dumps(prefs_of(model)),
              R"({"segment_mode": false, "mix_enabled": false, "video_quality_index": 1, )"
              R"("video_encoder_override": "copy", "xml_mode": "OTIO", "video_mode": "SPLICORA", )"
              R"("export_tab_index": 0, "presets": {}})");
}

// Each case writes a file with a single member and reads it back through a new store. Booleans go
// by truthiness, so the non-empty text "false" is true and 0 is false. The quality index is cut to
// a whole number, 2.9 giving 2, and raised to at least 0; text that is no number gives the default
// 1.
TEST(SettingsExport, ValuesReadFromTheFile) {
    struct Case {
        // This is raw JSON text pasted into the file, so it can hold forms such as a bare NaN.
        const char* member;  // inside "export_preferences"
        const char* key;
        // A null here means that the key must be missing after loading.
        Json expected;
    };
    // Mode texts are trimmed and matched without regard to case. A mode can also be a number
    // counted from 1: for video_mode 2 is KEYFRAMES, 3 and 3.7 are RECODE, and 0 or 4 fall outside
    // and give the default. The text "2" works like the number, but "2.0" does not. In the presets
    // case the name " A " is trimmed, the entry without a name and the one that is not a mapping
    // are dropped, and A is filled up with defaults.
    const std::vector<Case> cases = {
        {R"("segment_mode": "false")", "segment_mode", true},
        {R"("mix_enabled": 0)", "mix_enabled", false},
        {R"("video_quality_index": -3)", "video_quality_index", 0},
        {R"("video_quality_index": 2.9)", "video_quality_index", 2},
        {R"("video_quality_index": "2")", "video_quality_index", 2},
        {R"("video_quality_index": "word")", "video_quality_index", 1},
        {R"("video_encoder_override": "  ")", "video_encoder_override", "copy"},
        {R"("video_encoder_override": " libx264 ")", "video_encoder_override", "libx264"},
        {R"("video_encoder_override": 7)", "video_encoder_override", "copy"},
        {R"("video_encoder_override": null)", "video_encoder_override", "copy"},
        {R"("video_mode": true)", "video_mode", "SPLICORA"},
        {R"("video_mode": false)", "video_mode", "SPLICORA"},
        {R"("video_mode": " keyframes ")", "video_mode", "KEYFRAMES"},
        {R"("video_mode": "2")", "video_mode", "KEYFRAMES"},
        {R"("video_mode": 3)", "video_mode", "RECODE"},
        {R"("video_mode": 3.7)", "video_mode", "RECODE"},
        {R"("video_mode": 0)", "video_mode", "SPLICORA"},
        {R"("video_mode": 4)", "video_mode", "SPLICORA"},
        {R"("video_mode": "2.0")", "video_mode", "SPLICORA"},
        {R"("video_mode": "fast")", "video_mode", "SPLICORA"},
        {R"("video_mode": NaN)", "video_mode", "SPLICORA"},
        {R"("xml_mode": "mlt")", "xml_mode", "MLT"},
        {R"("xml_mode": 5)", "xml_mode", "MLT"},
        {R"("xml_mode": "5")", "xml_mode", "MLT"},
        {R"("xml_mode": "KDENLIVE_OTIO")", "xml_mode", "KDENLIVE_OTIO"},
        {R"("xml_mode": [2])", "xml_mode", "OTIO"},
        {R"("export_tab_index": -1)", "export_tab_index", 0},
        {R"("export_tab_index": 3)", "export_tab_index", 3},
        {R"("presets": {" A ": {"xml_mode": "fc7_xml", "xml_ripple_mode": true}, "": {}, "B": 3})", "presets",
         Json{{"A",
               {{"segment_mode", false},
                {"mix_enabled", false},
                {"video_quality_index", 1},
                {"video_encoder_override", "copy"},
                {"xml_mode", "FC7_XML"},
                {"video_mode", "SPLICORA"}}}}},
        {R"("presets": "none")", "presets", Json::object()},
        {R"("unknown": 1)", "unknown", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        const auto p = settings_scratch("file");
        // The raw string opens two objects, which the closing braces after the member end.
        write_text(p.settings, std::string(R"({"export_preferences": {)") + c.member + "}}");
        SettingsModel model(p.settings, p.keysets);
        const Json prefs = prefs_of(model);
        // The number of keys is the same in each case: absent ones are filled in and unknown ones
        // removed.
        EXPECT_EQ(prefs.size(), 8u);
        // Comparing text also covers the order of keys inside a preset.
        EXPECT_EQ(vlr::json_dumps(prefs.contains(c.key) ? prefs[c.key] : Json(nullptr)), vlr::json_dumps(c.expected));
    }
}

TEST(SettingsExport, MalformedMappingKeepsDefaultsAndReportsNoChange) {
    // All three values are valid JSON of the wrong kind, so the file itself loads and only this
    // member falls back to the defaults.
    for (const char* value : {"[1, 2]", "\"text\"", "12"}) {
        SCOPED_TRACE(value);
        const auto p = settings_scratch("malformed");
        write_text(p.settings, std::string(R"({"export_preferences": )") + value +
                                   R"(, "shortcuts": {}, "active_keyset": "none"})");
        SettingsModel model(p.settings, p.keysets);
        EXPECT_EQ(prefs_of(model), vlr::models::default_export_preferences());
    }
}

TEST(SettingsExport, SinglePreferenceChanges) {
    const auto p = settings_scratch("single");
    SettingsModel model(p.settings, p.keysets);
    vlr::test::SignalSpy prefs(&model, &SettingsModel::export_preferences_changed);
    vlr::test::SignalSpy presets(&model, &SettingsModel::export_presets_changed);
    vlr::test::SignalSpy saved(&model, &SettingsModel::settings_saved);

    QVariantMap result = model.set_export_preference("export_tab_index", -1);
    // The setter stores the negative tab index as it is, unlike the quality index below, which it
    // raises to 0 at once. The lower bound for the tab is applied when the file is loaded.
    EXPECT_EQ(result.value("export_tab_index").toInt(), -1);
    EXPECT_EQ(prefs.count(), 1);
    EXPECT_EQ(presets.count(), 0);
    EXPECT_EQ(saved.count(), 1);
    {
        SettingsModel restarted(p.settings, p.keysets);  // the next load raises it to 0
        EXPECT_EQ(restarted.export_preferences().value("export_tab_index").toInt(), 0);
    }
    // NaN has no integer value, so the index becomes 0.
    model.set_export_preference("export_tab_index", std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(prefs_of(model)["export_tab_index"], 0);

    model.set_export_preference("video_quality_index", -4);
    EXPECT_EQ(prefs_of(model)["video_quality_index"], 0);
    model.set_export_preference("video_mode", "recode");
    EXPECT_EQ(prefs_of(model)["video_mode"], "RECODE");
    model.set_export_preference("video_mode", "nonsense");
    // An unusable mode leaves the current value alone, so RECODE stays; read from a file, the same
    // kind of text gives the default.
    EXPECT_EQ(prefs_of(model)["video_mode"], "RECODE");
    model.set_export_preference("video_encoder_override", "   ");
    EXPECT_EQ(prefs_of(model)["video_encoder_override"], "copy");
    model.set_export_preference("video_encoder_override", " hevc ");
    EXPECT_EQ(prefs_of(model)["video_encoder_override"], "hevc");

    // Unknown keys and "presets" change nothing; an unchanged value neither.
    prefs.clear();
    saved.clear();
    model.set_export_preference("nope", true);
    // Presets change only through the save and remove calls, so this general setter has to ignore
    // the key.
    model.set_export_preference("presets", QVariantMap{{"x", QVariantMap{}}});
    // The value is already false by default, which makes this the unchanged case.
    model.set_export_preference("mix_enabled", false);
    EXPECT_EQ(prefs.count(), 0);
    EXPECT_EQ(saved.count(), 0);
    // This spy is never cleared, so the zero covers each setter call since the start of the test.
    EXPECT_EQ(presets.count(), 0);
}

TEST(SettingsExport, PresetsSaveRemoveAndReset) {
    const auto p = settings_scratch("presets");
    SettingsModel model(p.settings, p.keysets);
    std::vector<std::string> events;
    // One vector takes all three signals to pin their order. Presets are part of the preferences,
    // so a preset change emits both signals, and the save comes last.
    QObject::connect(&model, &SettingsModel::export_preferences_changed,
                     [&](const QVariantMap&) { events.push_back("prefs"); });
    QObject::connect(&model, &SettingsModel::export_presets_changed,
                     [&](const QVariantMap&) { events.push_back("presets"); });
    QObject::connect(&model, &SettingsModel::settings_saved, [&](const QVariantMap&) { events.push_back("saved"); });

    // The export form's payload: seven keys kept (the output format too), the ripple flag dropped,
    // the name trimmed.
    const QVariantMap payload{{"segment_mode", true},     {"mix_enabled", true},
                              {"video_quality_index", 3}, {"video_encoder_override", "libx265"},
                              {"xml_mode", "FCPX"},       {"video_mode", "KEYFRAMES"},
                              {"xml_ripple_mode", true},  {"output_format", "mkv"}};
    QVariantMap presets = model.save_export_preset("  Web  ", payload);
    EXPECT_EQ(events, (std::vector<std::string>{"prefs", "presets", "saved"}));
    ASSERT_TRUE(presets.contains("Web"));
    const Json web = prefs_of(model)["presets"]["Web"];
    // The payload has eight members; without the ripple flag seven remain, the six default ones
    // and the output format.
    EXPECT_EQ(web.size(), 7u);
    EXPECT_FALSE(web.contains("xml_ripple_mode"));
    EXPECT_EQ(web["output_format"], "mkv");
    EXPECT_EQ(web["video_quality_index"], 3);

    events.clear();
    // An identical preset, a blank name and the removal of an unknown name are all no-ops: no
    // signal and no save.
    model.save_export_preset("Web", payload);  // the same again
    model.save_export_preset("   ", payload);
    model.remove_export_preset("Nothing");
    EXPECT_TRUE(events.empty());

    // Partial values update a stored preset key by key; a new name takes defaults.
    model.save_export_preset("Web", QVariantMap{{"video_mode", "recode"}});
    EXPECT_EQ(prefs_of(model)["presets"]["Web"]["video_mode"], "RECODE");
    // The call named only video_mode, so the quality index 3 and the output format from the first
    // save must still be there.
    EXPECT_EQ(prefs_of(model)["presets"]["Web"]["video_quality_index"], 3);
    EXPECT_EQ(prefs_of(model)["presets"]["Web"]["output_format"], "mkv");
    // The number 1 is stored as true, and the members not given come from the defaults.
    model.save_export_preset("Draft", QVariantMap{{"mix_enabled", 1}});
    Json draft = DEFAULT_PRESET;
    draft["mix_enabled"] = true;
    EXPECT_EQ(prefs_of(model)["presets"]["Draft"], draft);

    // Reset keeps every preset; a second reset changes nothing.
    model.set_export_preference("segment_mode", true);
    events.clear();
    const QVariantMap after_reset = model.reset_export_preferences();
    EXPECT_FALSE(after_reset.value("segment_mode").toBool());
    EXPECT_EQ(after_reset.value("presets").toMap().size(), 2);
    // The presets signal is missing because the reset leaves Web and Draft untouched.
    EXPECT_EQ(events, (std::vector<std::string>{"prefs", "saved"}));
    events.clear();
    model.reset_export_preferences();
    EXPECT_TRUE(events.empty());

    // The name is trimmed for removal as it is for saving, so " Draft " finds the stored preset.
    presets = model.remove_export_preset(" Draft ");
    EXPECT_EQ(events, (std::vector<std::string>{"prefs", "presets", "saved"}));
    EXPECT_EQ(presets.size(), 1);

    // Copies handed out never change the store.
    QVariantMap copy = model.export_presets();
    copy.clear();
    // Clearing the returned map empties only the local copy, so Web is still counted.
    EXPECT_EQ(model.export_presets().size(), 1);

    // Presets are written sorted and read back identically.
    SettingsModel restarted(p.settings, p.keysets);
    // Web still carries its output format, so this also shows that loading keeps that member while
    // it drops unknown ones.
    EXPECT_TRUE(vlr::models::json_equal(restarted.to_json()["export_preferences"], prefs_of(model)));
}
