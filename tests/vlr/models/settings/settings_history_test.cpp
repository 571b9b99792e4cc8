// Seek steps, workspace view flags, recent lists, milestones and consent.
#include "vlr/models/settings/settings_model.h"

#include "support/fixtures.h"
#include "support/qt_support.h"
#include "support/settings_files.h"
#include "vlr/core/json_io.h"

#include <gtest/gtest.h>

#include "settings_test_spy.h"

#include <chrono>
#include <fstream>
#include <limits>

namespace fs = std::filesystem;
using vlr::Json;
using vlr::models::SettingsModel;
using vlr::test::settings_scratch;
using vlr::test::strings;
using vlr::test::write_text;

// One model goes through defaults, a no-op, a real change and odd input, and a second model on the
// same file then shows what was kept. The signal counts add up over the test, so an extra setter
// call in the middle shifts every later count.
TEST(SettingsSeek, DefaultsAndPlainSteps) {
    const auto p = settings_scratch("seek");
    SettingsModel model(p.settings, p.keysets);
    QVariantMap seek = model.seek_settings();
    // Three sizes, each with a plain, a shift and a ctrl form, each form with an amount and a
    // unit: 3 x 3 x 2 = 18 entries. The size check matters because a lookup of a missing key also
    // gives a null variant, so the null checks below cannot tell unset from absent.
    EXPECT_EQ(seek.size(), 18);
    EXPECT_EQ(seek.value("small_amount").toDouble(), 1.0);
    EXPECT_EQ(seek.value("small_unit").toString(), "frames");
    EXPECT_EQ(seek.value("medium_amount").toDouble(), 3.0);
    EXPECT_EQ(seek.value("large_amount").toDouble(), 30.0);
    EXPECT_TRUE(seek.value("large_ctrl_unit").isNull());
    EXPECT_TRUE(seek.value("small_shift_amount").isNull());

    // The spies are attached only after the defaults were read, so they count just the setter
    // calls that follow.
    vlr::test::SignalSpy changed(&model, &SettingsModel::seek_settings_changed);
    vlr::test::SignalSpy saved(&model, &SettingsModel::settings_saved);
    // Each amount is 5e-10 away from the stored one and the units are the same, which counts as no
    // change. The exact comparison with 1.0 below shows that the stored value was not nudged
    // either: 1.0 + 5e-10 is a different double.
    model.set_seek_settings(1.0 + 5e-10, "frames", 3.0 - 5e-10, "seconds", 30.0 + 5e-10, "seconds");
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(saved.count(), 0);
    EXPECT_EQ(model.seek_settings().value("small_amount").toDouble(), 1.0);

    // Only the medium unit differs. The six arguments form one update, so there is one signal and
    // one save, however many of them change.
    model.set_seek_settings(1.0, "frames", 3.0, "gops", 30.0, "seconds");
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(saved.count(), 1);

    // Any unit and any amount is stored; NaN is no value and gives the default amount.
    model.set_seek_settings(-2.0, "", 3.0, "gops", std::numeric_limits<double>::quiet_NaN(), "seconds");
    // The map is a snapshot taken by value, so it has to be fetched again after each setter call.
    seek = model.seek_settings();
    EXPECT_EQ(seek.value("small_amount").toDouble(), -2.0);
    EXPECT_EQ(seek.value("small_unit").toString(), "");
    EXPECT_EQ(seek.value("large_amount").toDouble(), 30.0);
    // The empty unit was accepted in memory, but reading the file replaces it with the default
    // "frames". The negative amount has no such rule and survives the restart as -2.0.
    SettingsModel restarted(p.settings, p.keysets);
    EXPECT_EQ(restarted.seek_settings().value("small_unit").toString(), "frames");
    EXPECT_EQ(restarted.seek_settings().value("small_amount").toDouble(), -2.0);
}

// Modifier variants may be unset, which the plain steps cannot be. The cases cover setting,
// refusing and clearing, with amount and unit judged separately.
TEST(SettingsSeek, ModifierVariants) {
    const auto p = settings_scratch("modifier");
    SettingsModel model(p.settings, p.keysets);
    vlr::test::SignalSpy changed(&model, &SettingsModel::seek_settings_changed);
    vlr::test::SignalSpy saved(&model, &SettingsModel::settings_saved);

    // An empty unit given to this setter is stored as null, not as empty text. The amount may
    // arrive as an int; it reads back as the double 2.0.
    model.set_seek_modifier_settings("small", "shift", 2, "");
    EXPECT_EQ(model.seek_settings().value("small_shift_amount").toDouble(), 2.0);
    EXPECT_TRUE(model.seek_settings().value("small_shift_unit").isNull());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(saved.count(), 1);

    // None of these four calls may signal or save, so both counts stay at 1. Size and modifier
    // names are matched exactly: "Small" is not "small", and "alt" is not among the variants.
    model.set_seek_modifier_settings("small", "shift", 2, "");      // the same again
    model.set_seek_modifier_settings("small", "alt", 2, "frames");  // no such variant
    model.set_seek_modifier_settings("Small", "shift", 5, "frames");
    model.set_seek_modifier_settings("medium", "ctrl", QVariant(), QVariant());  // clearing an unset one
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(saved.count(), 1);

    model.set_seek_modifier_settings("large", "ctrl", 10.0, "seconds");
    // The amount is cleared while the valid unit of the same call is stored. This is stricter than
    // reading the file, where a quoted number is converted.
    model.set_seek_modifier_settings("large", "ctrl", "10", "frames");  // text is no number: clears
    QVariantMap seek = model.seek_settings();
    EXPECT_TRUE(seek.value("large_ctrl_amount").isNull());
    EXPECT_EQ(seek.value("large_ctrl_unit").toString(), "frames");
    // NaN clears the amount, and 7 clears the unit because it is not text. Neither falls back to
    // the previous value or to a default, since a modifier variant has none.
    model.set_seek_modifier_settings("large", "ctrl", std::numeric_limits<double>::quiet_NaN(), 7);
    seek = model.seek_settings();
    EXPECT_TRUE(seek.value("large_ctrl_amount").isNull());
    EXPECT_TRUE(seek.value("large_ctrl_unit").isNull());
    // The file is parsed directly, without a model in between, to see the stored form of a cleared
    // amount: JSON null.
    EXPECT_EQ(vlr::json_loads([&] {
                  std::ifstream in(p.settings, std::ios::binary);
                  return std::string(std::istreambuf_iterator<char>(in), {});
              }())["seek_large_ctrl_amount"],
              nullptr);
}

// A reload treats a missing member and a null member differently: the first keeps what the model
// holds, the second clears it.
TEST(SettingsSeek, LoadingModifierKeysOnlyWhenPresentAndSilently) {
    const auto p = settings_scratch("modifier_load");
    write_text(p.settings, R"({"seek_small_shift_amount": 4, "seek_small_shift_unit": "frames"})");
    SettingsModel model(p.settings, p.keysets);
    // The file is replaced behind the live model. This has to follow the construction, which reads
    // the first version and writes its own result back.
    write_text(p.settings, R"({"seek_small_shift_unit": null})");
    vlr::test::SignalSpy changed(&model, &SettingsModel::seek_settings_changed);
    // The reload changes the unit from "frames" to null, yet the change signal stays silent.
    model.load(true);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(model.seek_settings().value("small_shift_amount").toDouble(), 4.0);  // missing member: kept
    EXPECT_TRUE(model.seek_settings().value("small_shift_unit").isNull());
}

// Flags are kept per workspace. Both setters return the merged flags of that workspace, and the
// signal carries the same full map, so a listener needs no second query.
TEST(SettingsWorkspaceView, FlagsMergeAndSignalTheWholeWorkspace) {
    const auto p = settings_scratch("workspace");
    SettingsModel model(p.settings, p.keysets);
    // A workspace that was never set, and even an empty name, gives an empty map.
    EXPECT_TRUE(model.workspace_view("cut").isEmpty());
    EXPECT_TRUE(model.workspace_view("").isEmpty());

    vlr::test::SignalSpy changed(&model, &SettingsModel::workspace_view_changed);
    vlr::test::SignalSpy saved(&model, &SettingsModel::settings_saved);
    QVariantMap flags = model.set_workspace_view_flag("cut", "showFrameStrip", true);
    EXPECT_EQ(flags, (QVariantMap{{"showFrameStrip", true}}));
    // A fatal check, because the next lines index the first recorded signal.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toString(), "cut");
    EXPECT_EQ(changed.at(0).at(1).toMap(), flags);
    EXPECT_EQ(saved.count(), 1);

    // Three calls without effect: the same value again, an empty flag name and an empty workspace
    // name. The last one also returns an empty map.
    model.set_workspace_view_flag("cut", "showFrameStrip", true);
    model.set_workspace_view_flag("cut", "", true);
    EXPECT_TRUE(model.update_workspace_view("", QVariantMap{{"a", true}}).isEmpty());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(saved.count(), 1);

    // Values become booleans: 1 turns true, while 0 and empty text turn false. Text counts as true
    // whenever it is not empty, so "false" gives true. The pair with the empty name is dropped;
    // five of the six pairs join the existing showFrameStrip, and the whole batch costs one signal
    // and one save.
    flags = model.update_workspace_view(
        "cut", QVariantMap{{"panel", false}, {"one", 1}, {"text", "false"}, {"zero", 0}, {"blank", ""}, {"", true}});
    EXPECT_EQ(flags, (QVariantMap{{"showFrameStrip", true},
                                  {"panel", false},
                                  {"one", true},
                                  {"text", true},
                                  {"zero", false},
                                  {"blank", false}}));
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(1).at(1).toMap(), flags);
    EXPECT_EQ(saved.count(), 2);

    // A second model on the same file proves that the merged flags, with their converted values,
    // were written out.
    SettingsModel restarted(p.settings, p.keysets);
    EXPECT_EQ(restarted.workspace_view("cut"), flags);
}

// Both lists run newest first, trim their entries and have a limit: 10 languages, 8 projects. Only
// the projects are checked against the disk.
TEST(SettingsRecentLists, LanguagesAndProjects) {
    const auto p = settings_scratch("recent");
    SettingsModel model(p.settings, p.keysets);
    vlr::test::SignalSpy langs(&model, &SettingsModel::recent_transcription_languages_changed);
    vlr::test::SignalSpy saved(&model, &SettingsModel::settings_saved);
    // Eleven additions to a list of ten: "k" ends up in front and the oldest, "a", falls off. Each
    // addition signals once, including the one that pushes "a" out.
    for (const char* code : {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"})
        model.add_recent_transcription_language(code);
    EXPECT_EQ(strings(model.recent_transcription_languages()),
              (QStringList{"k", "j", "i", "h", "g", "f", "e", "d", "c", "b"}));
    EXPECT_EQ(langs.count(), 11);
    // Neither call changes the list: "k" already leads it, and blanks trim down to nothing.
    model.add_recent_transcription_language("k");  // already first
    model.add_recent_transcription_language("   ");
    EXPECT_EQ(langs.count(), 11);
    // The trimmed "e" matches the entry already in the list, which moves to the front instead of
    // being added twice, so the size stays 10.
    model.add_recent_transcription_language(" e ");
    EXPECT_EQ(strings(model.recent_transcription_languages()).mid(0, 2), (QStringList{"e", "k"}));
    EXPECT_EQ(model.recent_transcription_languages().size(), 10);
    model.add_recent_transcription_language("E");  // other case: another entry
    EXPECT_EQ(strings(model.recent_transcription_languages()).first(), "E");
    model.clear_recent_transcription_languages();
    EXPECT_TRUE(model.recent_transcription_languages().isEmpty());
    // The count is taken after the first clear, so the check shows that clearing an empty list
    // stays silent.
    const int count = langs.count();
    model.clear_recent_transcription_languages();
    EXPECT_EQ(langs.count(), count);

    // Projects: at most 8; missing files leave the list when it is read.
    std::vector<std::string> files;
    // The files must really exist, or reading the list would drop them. With nine additions and a
    // limit of 8, p0 falls off and p8 leads. The blanks around each path are trimmed, as the
    // comparison with files[8] confirms.
    for (int i = 0; i < 9; ++i) {
        const fs::path f = p.dir / ("p" + std::to_string(i) + ".vlrproj");
        write_text(f, "{}");
        files.push_back(f.string());
        model.add_recent_project(QString::fromStdString(" " + f.string() + " "));
    }
    QVariantList projects = model.recent_projects();
    ASSERT_EQ(projects.size(), 8);
    EXPECT_EQ(projects.first().toString().toStdString(), files[8]);
    // A blank path and an unknown one match no entry; the later count of 7 relies on all eight
    // still being there.
    model.remove_recent_project("   ");
    model.remove_recent_project("nope");
    vlr::test::SignalSpy proj(&model, &SettingsModel::recent_projects_changed);
    // The earlier language and project changes were saved too, so the spy is emptied to count only
    // what the read below causes.
    saved.clear();
    // p5 is one of the eight listed files. Reading the list notices that it is gone, removes it,
    // signals and saves: here a getter has side effects.
    fs::remove(files[5]);
    projects = model.recent_projects();
    EXPECT_EQ(projects.size(), 7);
    EXPECT_EQ(proj.count(), 1);
    EXPECT_EQ(saved.count(), 1);
    // Nothing is left to prune, so a second read does not signal again.
    model.recent_projects();
    EXPECT_EQ(proj.count(), 1);
    model.remove_recent_project(QString::fromStdString(files[8]));
    EXPECT_EQ(model.recent_projects().size(), 6);
    model.clear_recent_projects();
    EXPECT_TRUE(model.recent_projects().isEmpty());
}

// A milestone keeps the time of its first recording. The test follows it through repetition,
// restart and reset.
TEST(SettingsMilestones, RecordedOnceWithUnixTime) {
    const auto p = settings_scratch("milestones");
    SettingsModel model(p.settings, p.keysets);
    vlr::test::SignalSpy achieved(&model, &SettingsModel::milestone_achieved);
    vlr::test::SignalSpy reset(&model, &SettingsModel::milestones_reset);
    vlr::test::SignalSpy saved(&model, &SettingsModel::settings_saved);
    // The two clock readings enclose the call. Both are whole seconds since the epoch, like the
    // stamp, so all three may be equal and the bounds must be inclusive.
    const auto before =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    model.record_milestone("made_cut");
    const auto after =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    ASSERT_EQ(achieved.count(), 1);
    const qint64 stamp = achieved.at(0).at(1).toLongLong();
    EXPECT_GE(stamp, before);
    EXPECT_LE(stamp, after);
    EXPECT_EQ(model.milestone_timestamp("made_cut"), stamp);
    EXPECT_TRUE(model.is_milestone_achieved("made_cut"));
    // A milestone that was never recorded has the timestamp 0.
    EXPECT_EQ(model.milestone_timestamp("ran_export"), 0);
    // Recording it again neither signals nor saves.
    model.record_milestone("made_cut");
    EXPECT_EQ(achieved.count(), 1);
    EXPECT_EQ(saved.count(), 1);

    SettingsModel restarted(p.settings, p.keysets);
    EXPECT_EQ(restarted.milestone_timestamp("made_cut"), stamp);

    model.reset_milestones();
    EXPECT_EQ(reset.count(), 1);
    EXPECT_FALSE(model.is_milestone_achieved("made_cut"));
    EXPECT_EQ(model.milestone_timestamp("made_cut"), 0);
    // With nothing recorded, a reset does nothing. The two saves are the first recording and the
    // first reset.
    model.reset_milestones();
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(saved.count(), 2);
}

// First boot is not a stored fact here but follows from the answers: it holds as long as either
// question, telemetry or update checks, is unanswered.
TEST(SettingsConsent, FirstBootAnswersAndDeviceId) {
    const auto p = settings_scratch("consent");
    SettingsModel model(p.settings, p.keysets);
    vlr::test::SignalSpy telemetry(&model, &SettingsModel::allow_telemetry_changed);
    vlr::test::SignalSpy saved(&model, &SettingsModel::settings_saved);
    EXPECT_TRUE(model.is_first_boot());
    // The answer starts unset, so even false is a change that signals and saves. Update checks are
    // still unanswered, so first boot remains true.
    model.set_allow_telemetry(false);
    ASSERT_EQ(telemetry.count(), 1);
    EXPECT_FALSE(telemetry.at(0).at(0).toBool());
    EXPECT_EQ(saved.count(), 1);
    EXPECT_TRUE(model.is_first_boot());
    // The getter returns a variant so that a refusal, false, can be told from no answer, null.
    EXPECT_EQ(model.allow_telemetry(), QVariant(false));
    model.set_check_updates_on_startup(true);
    EXPECT_FALSE(model.is_first_boot());
    model.set_allow_telemetry(false);
    EXPECT_EQ(telemetry.count(), 1);

    model.set_telemetry_device_id("abc");
    EXPECT_EQ(model.telemetry_device_id().value_or(""), "abc");
    // The spy is emptied so that the count shows only the repeated id, which is not saved again.
    saved.clear();
    model.set_telemetry_device_id("abc");
    EXPECT_EQ(saved.count(), 0);

    // A load that turns an answer back to unset is a change but emits nothing.
    write_text(p.settings, R"({"check_updates_on_startup": true, "allow_telemetry": null, "telemetry_device_id": ""})");
    model.load(true);
    EXPECT_TRUE(model.allow_telemetry().isNull());
    EXPECT_EQ(telemetry.count(), 1);
    // The empty id in the file does not replace the one the model holds.
    EXPECT_EQ(model.telemetry_device_id().value_or(""), "abc");
    // Telemetry is unset again, so first boot returns although the update answer is still there.
    EXPECT_TRUE(model.is_first_boot());
}

// Hints start enabled, so setting true is no change and only the switch to false signals.
TEST(SettingsHints, FlagFollowsTheProtocol) {
    const auto p = settings_scratch("hints");
    SettingsModel model(p.settings, p.keysets);
    vlr::test::SignalSpy hints(&model, &SettingsModel::hints_enabled_changed);
    model.set_hints_enabled(true);
    EXPECT_EQ(hints.count(), 0);
    model.set_hints_enabled(false);
    ASSERT_EQ(hints.count(), 1);
    EXPECT_FALSE(model.hints_enabled());
}
