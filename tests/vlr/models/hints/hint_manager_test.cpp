/*
 * Drives a HintManager through its state setters and a SettingsModel, and checks which one of its
 * 27 hints shows. Registration fills an ordered table, and the first hint in it whose condition
 * holds and whose milestone is not achieved becomes the current one. Milestones live in the
 * settings, so a hint is retired by recording its milestone there, and the manager follows the
 * changes of the settings by itself. The tests therefore change an input or a setting and read the
 * outcome directly, mostly without asking for an evaluation. Settings files sit in scratch
 * folders, and the settings object must outlive the manager that points to it.
 */
#include "vlr/models/hints/hint_manager.h"

#include "vlr/models/settings/settings_model.h"

#include "support/fixtures.h"
#include "support/qt_support.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vlr::models {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

// The position is the priority: of several eligible hints the earliest shows. Moving an entry
// therefore also changes which hints the cases below must retire first to reach the one they
// expect. The list doubles as the set of milestones that retires everything.
const Strings TABLE_ORDER = {
    "waveform_selection",
    "made_cut",
    "uncut_selection",
    "black_white_pills",
    "speechless_tool",
    "silence_threshold_picker",
    "speechless_clear_checkbox",
    "speechless_apply",
    "skip_cuts_toggle",
    "play_with_skip_cuts",
    "undo_history",
    "zoom_controls",
    "viewport_indicator",
    "loop_playback",
    "export_button",
    "export_output_path",
    "start_export",
    "timeline_export_tab",
    "go_to_transcribe_tab",
    "transcription_engine",
    "transcription_language",
    "download_model",
    "start_transcription",
    "transcript_selection",
    "transcript_popup_toggle",
    "view_customization",
    "frame_strip",
};

// Counts the emissions of one signal.
struct Counter {
    // The connection made below holds the address of this Counter and is not undone when the
    // Counter goes. It must not be copied or moved, and the counted signal must not be emitted
    // after its lifetime.
    int count = 0;
    template <typename Signal>
    Counter(HintManager* manager, Signal signal) {
        // The lambda takes no arguments, which Qt allows for a signal with any parameters, so one
        // Counter type fits all the signals.
        QObject::connect(manager, signal, [this] { ++count; });
    }
};

// A hint manager on a real settings file in a scratch folder, with the table registered.
class HintManagerTest : public ::testing::Test {
protected:
    // Members are initialised in the order of their declaration: the folder, the settings that
    // read from it, then the manager that points to the settings. Destruction runs the other way
    // round, so the manager goes first. The folder carries the name of the running test, which
    // keeps the tests' settings files apart.
    HintManagerTest()
        : dir_(test::scratch_dir(std::string("hints_") +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name())),
          settings(dir_ / "settings.conf", dir_ / "keysets"),
          manager(&settings) {}

    // Registering also picks the first hint to show: tests read `current()` right after this and
    // find "speechless_tool".
    void SetUp() override { manager.register_hints(); }

    // "none" stands for a null hint; no id in the table has that name.
    std::string current() const {
        const HintPtr& hint = manager.current_hint();
        return hint ? hint->hint_id.toStdString() : "none";
    }
    // Goes through the settings, not the manager, so it also covers the path on which the manager
    // hears of a milestone and evaluates again. Hint ids work as milestone ids here because the
    // two are equal for every hint in the table.
    void retire(const Strings& ids) {
        for (const std::string& id : ids) settings.record_milestone(QString::fromStdString(id));
    }

    fs::path dir_;
    SettingsModel settings;
    HintManager manager;
};

// Uses no fixture, because `SetUp` would register the table. Setting an input and evaluating must
// both cope with an empty list, and `currentHint` must give an invalid QVariant rather than an
// empty map.
TEST(HintManagerBeforeRegistration, HasNoHintsAndShowsNone) {
    const fs::path dir = test::scratch_dir("hints_unregistered");
    SettingsModel settings(dir / "settings.conf", dir / "keysets");
    HintManager manager(&settings);
    manager.set_timeline_ready(true);
    manager.evaluate_hints();
    EXPECT_EQ(manager.totalMilestones(), 0);
    EXPECT_EQ(manager.completedMilestones(), 0);
    EXPECT_TRUE(manager.getMissingMilestones().isEmpty());
    EXPECT_FALSE(manager.hasActiveHint());
    EXPECT_FALSE(manager.currentHint().isValid());
}

TEST_F(HintManagerTest, RegistersTheTwentySevenHintsInPriorityOrder) {
    Strings ids;
    for (const HintPtr& hint : manager.hints()) {
        ids.push_back(hint->hint_id.toStdString());
        // `retire` and the dismissal tests rely on this equality when they pass hint ids as
        // milestone ids.
        EXPECT_EQ(hint->milestone_id, hint->hint_id);
    }
    EXPECT_EQ(ids, TABLE_ORDER);
    EXPECT_EQ(manager.totalMilestones(), 27);
    EXPECT_EQ(manager.completedMilestones(), 0);

    // These lists collect only the hints that differ from the usual placement (above, centred,
    // highlighted, one line). A new hint with any other setting has to be entered in the matching
    // list below.
    Strings below, anchored, unhighlighted, two_lines;
    for (const HintPtr& hint : manager.hints()) {
        const std::string id = hint->hint_id.toStdString();
        if (hint->position == "below")
            below.push_back(id);
        else
            EXPECT_EQ(hint->position, "above") << id;
        if (hint->target_anchor != "center") anchored.push_back(id + ":" + hint->target_anchor.toStdString());
        if (!hint->highlight_enabled) unhighlighted.push_back(id);
        // Exactly one line break makes two lines; a message with two breaks would not be listed.
        if (hint->message.count(u'\n') == 1) two_lines.push_back(id);
        EXPECT_FALSE(hint->target_object_name.isEmpty()) << id;
    }
    EXPECT_EQ(below, (Strings{"waveform_selection", "silence_threshold_picker", "undo_history", "export_button",
                              "download_model", "view_customization"}));
    EXPECT_EQ(anchored, (Strings{"transcript_selection:left", "frame_strip:right"}));
    EXPECT_EQ(unhighlighted, (Strings{"viewport_indicator"}));
    EXPECT_EQ(two_lines, (Strings{"transcription_engine", "download_model"}));
}

TEST_F(HintManagerTest, TheCurrentHintMapCarriesTheSceneFields) {
    ASSERT_EQ(current(), "speechless_tool");
    const QVariantMap map = manager.currentHint().toMap();
    // The size pins the set of keys, so a key added to the map fails here until it is checked
    // below as well.
    EXPECT_EQ(map.size(), 7);
    EXPECT_EQ(map["id"], "speechless_tool");
    EXPECT_EQ(map["message"], "Try Speechless Detection to automatically cut silent parts");
    EXPECT_EQ(map["targetObjectName"], "speechlessToolItem");
    EXPECT_EQ(map["milestoneId"], "speechless_tool");
    EXPECT_EQ(map["position"], "above");
    EXPECT_EQ(map["targetAnchor"], "center");
    EXPECT_EQ(map["highlightEnabled"], true);
    EXPECT_TRUE(manager.hasActiveHint());
}

// For each state of the inputs (and milestones already achieved), the hint that shows.
TEST_F(HintManagerTest, TheFirstEligibleHintInTableOrderShows) {
    // `achieved` is recorded before `state` runs, and `state` starts from the inputs of a new
    // manager: the cut workspace, export tab 0 and every flag used here off. An `expected` of
    // "none" means that no hint shows.
    struct Case {
        std::string name;
        Strings achieved;
        std::function<void(HintManager&)> state;
        std::string expected;
    };
    const auto none = [](HintManager&) {};
    const std::vector<Case> cases = {
        {"fresh start", {}, none, "speechless_tool"},
        {"media loaded", {}, [](HintManager& m) { m.set_timeline_ready(true); }, "waveform_selection"},
        {"selection without cuts",
         {"waveform_selection"},
         [](HintManager& m) {
             // "waveform_selection" also applies once the timeline is ready and ranks first, so it
             // has to be retired for "made_cut" to come up.
             m.set_timeline_ready(true);
             m.set_has_selection(true);
         },
         "made_cut"},
        {"selection with cuts",
         {"waveform_selection"},
         [](HintManager& m) {
             // "made_cut" is not retired and ranks higher, yet "uncut_selection" shows: the former
             // does not apply in this state.
             m.set_has_selection(true);
             m.set_has_cuts(true);
         },
         "uncut_selection"},
        {"black pills", {}, [](HintManager& m) { m.set_black_visualization_visible(true); }, "black_white_pills"},
        {"speechless panel",
         {},
         [](HintManager& m) { m.set_speechless_panel_open(true); },
         "speechless_clear_checkbox"},
        {"speechless panel, checkbox retired",
         {"speechless_clear_checkbox", "waveform_selection"},
         [](HintManager& m) {
             // "speechless_tool" ranks above "speechless_apply" and is not retired; the open panel
             // is what rules it out, as the ready case without a panel shows.
             m.set_timeline_ready(true);
             m.set_speechless_panel_open(true);
         },
         "speechless_apply"},
        // The detection's button and the threshold picker are greyed out until the media is ready.
        {"speechless panel while the media loads",
         {"speechless_clear_checkbox"},
         [](HintManager& m) { m.set_speechless_panel_open(true); },
         "go_to_transcribe_tab"},
        {"silence panel",
         {"waveform_selection"},
         [](HintManager& m) {
             // The silence panel rules out "speechless_tool" in the same way, which leaves the way
             // free for the lower-ranked threshold picker.
             m.set_timeline_ready(true);
             m.set_silence_panel_open(true);
         },
         "silence_threshold_picker"},
        {"silence panel while the media loads",
         {},
         [](HintManager& m) { m.set_silence_panel_open(true); },
         "go_to_transcribe_tab"},
        {"black frame panel", {}, [](HintManager& m) { m.set_black_frame_panel_open(true); }, "go_to_transcribe_tab"},
        {"cuts, uncut retired",
         {"uncut_selection", "speechless_tool"},
         [](HintManager& m) { m.set_has_cuts(true); },
         "skip_cuts_toggle"},
        {"cuts, uncut and skip retired",
         {"uncut_selection", "skip_cuts_toggle", "speechless_tool"},
         [](HintManager& m) { m.set_has_cuts(true); },
         "undo_history"},
        {"skipping cuts",
         {"speechless_tool"},
         [](HintManager& m) { m.set_skip_cuts_enabled(true); },
         "play_with_skip_cuts"},
        {"skipping cuts while playing",
         {"speechless_tool"},
         [](HintManager& m) {
             // "play_with_skip_cuts" asks for playback, so it gives way as soon as something
             // plays, and the next eligible hint in the order takes over.
             m.set_skip_cuts_enabled(true);
             m.set_is_playing(true);
         },
         "go_to_transcribe_tab"},
        {"ready, speechless tool shown first",
         {"waveform_selection"},
         [](HintManager& m) { m.set_timeline_ready(true); },
         "speechless_tool"},
        {"ready, selection retired",
         {"waveform_selection", "speechless_tool"},
         [](HintManager& m) { m.set_timeline_ready(true); },
         "zoom_controls"},
        {"zoomed in", {"speechless_tool"}, [](HintManager& m) { m.set_is_zoomed_in(true); }, "viewport_indicator"},
        {"loop set", {"speechless_tool"}, [](HintManager& m) { m.set_loop_enabled(true); }, "loop_playback"},
        {"ready, cut hints retired",
         {"waveform_selection", "zoom_controls", "speechless_tool"},
         [](HintManager& m) { m.set_timeline_ready(true); },
         "export_button"},
        {"export overlay",
         {"speechless_tool"},
         [](HintManager& m) { m.set_export_overlay_open(true); },
         "export_output_path"},
        {"export overlay, path retired",
         {"speechless_tool", "export_output_path"},
         [](HintManager& m) { m.set_export_overlay_open(true); },
         "start_export"},
        {"export overlay, second tab",
         {"speechless_tool"},
         [](HintManager& m) {
             // The hints for the output path and the export start belong to tab 0. On tab 1
             // neither shows, nor does "timeline_export_tab", so the order runs on to the next
             // hint.
             m.set_export_overlay_open(true);
             m.set_export_tab_index(1);
         },
         "go_to_transcribe_tab"},
        {"transcribe", {}, [](HintManager& m) { m.set_current_workspace("transcribe"); }, "transcription_engine"},
        {"transcribe with media",
         {},
         [](HintManager& m) {
             // "export_button" also applies in this workspace and ranks above
             // "transcription_engine". The waveform, speechless and zoom hints, which rank higher
             // still and are not retired, do not apply here.
             m.set_timeline_ready(true);
             m.set_current_workspace("transcribe");
         },
         "export_button"},
        {"transcribe, multilingual",
         {"transcription_engine"},
         [](HintManager& m) {
             // Only "transcription_engine" needs retiring: "go_to_transcribe_tab", which ranks
             // just above it, is achieved by the switch of workspace itself.
             m.set_current_workspace("transcribe");
             m.set_multilingual_selected(true);
         },
         "transcription_language"},
        {"transcribe, model missing",
         {"transcription_engine"},
         [](HintManager& m) {
             // A missing model and a downloaded one are separate inputs. This one alone brings up
             // the download hint; the next case sets the other and gets the start hint.
             m.set_current_workspace("transcribe");
             m.set_needs_download(true);
         },
         "download_model"},
        {"transcribe, model ready",
         {"transcription_engine"},
         [](HintManager& m) {
             m.set_current_workspace("transcribe");
             m.set_model_downloaded(true);
         },
         "start_transcription"},
        {"transcript",
         {"transcription_engine"},
         [](HintManager& m) {
             // "start_transcription" ranks above "transcript_selection" but waits for a downloaded
             // model, which is not set here.
             m.set_current_workspace("transcribe");
             m.set_has_transcript(true);
         },
         "transcript_selection"},
        {"transcript, selection retired",
         {"transcription_engine", "transcript_selection"},
         [](HintManager& m) {
             m.set_current_workspace("transcribe");
             m.set_has_transcript(true);
         },
         "transcript_popup_toggle"},
        {"cut panels in transcribe",
         {"transcription_engine", "view_customization"},
         [](HintManager& m) {
             // Neither the open panel nor the cuts bring up their hints outside the cut workspace,
             // although both inputs are set. "view_customization" is retired so that it cannot be
             // what shows instead.
             m.set_current_workspace("transcribe");
             m.set_speechless_panel_open(true);
             m.set_has_cuts(true);
         },
         "none"},
        {"back from transcribe",
         {"speechless_tool"},
         [](HintManager& m) {
             // The first switch achieves "go_to_transcribe_tab", so that hint does not return with
             // the cut workspace. Having been in both workspaces is what makes
             // "view_customization" eligible.
             m.set_current_workspace("transcribe");
             m.set_current_workspace("cut");
         },
         "view_customization"},
        {"frame strip",
         {"transcription_engine", "view_customization"},
         [](HintManager& m) {
             // "frame_strip" is last in the order and needs both a video and a visible strip; the
             // next case leaves out the video and gets nothing.
             m.set_current_workspace("transcribe");
             m.set_has_video(true);
             m.set_frame_strip_visible(true);
         },
         "frame_strip"},
        {"frame strip without video",
         {"speechless_tool", "go_to_transcribe_tab"},
         [](HintManager& m) { m.set_frame_strip_visible(true); },
         "none"},
        {"everything retired", TABLE_ORDER, [](HintManager& m) { m.set_timeline_ready(true); }, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case needs settings without milestones, so the folder has to come back empty each
        // round; a milestone left from an earlier case would hide hints in a later one.
        const fs::path dir = test::scratch_dir("hints_case");
        SettingsModel s(dir / "settings.conf", dir / "keysets");
        HintManager m(&s);
        m.register_hints();
        for (const std::string& id : c.achieved) s.record_milestone(QString::fromStdString(id));
        // The outcome is read right after the last setter, without a call to `evaluate_hints`, so
        // each setter that changes a value has to evaluate on its own.
        c.state(m);
        const HintPtr& hint = m.current_hint();
        EXPECT_EQ(hint ? hint->hint_id.toStdString() : "none", c.expected);
        EXPECT_EQ(m.hasActiveHint(), c.expected != "none");
    }
}

TEST_F(HintManagerTest, AStateSlotGivenItsValueDoesNothingAndAnUnchangedOutcomeEmitsNothing) {
    Counter changed(&manager, &HintManager::current_hint_changed);
    // False, 0 and "cut" are the values a new manager starts with, so these three calls change no
    // input.
    manager.set_has_cuts(false);
    manager.set_export_tab_index(0);
    manager.set_current_workspace("cut");
    EXPECT_EQ(changed.count, 0);
    manager.set_is_playing(true);  // evaluates, with the same outcome
    EXPECT_EQ(current(), "speechless_tool");
    EXPECT_EQ(changed.count, 0);
    manager.set_timeline_ready(true);
    EXPECT_EQ(current(), "waveform_selection");
    EXPECT_EQ(changed.count, 1);
}

TEST_F(HintManagerTest, DisablingHintsHidesThemAndEnablingShowsTheApplicableOneAtOnce) {
    Counter changed(&manager, &HintManager::current_hint_changed);
    // Hiding the hint is the first of the two changes counted. Readying the timeline while hints
    // are off goes from no hint to no hint and emits nothing; enabling them again is the second.
    settings.set_hints_enabled(false);
    EXPECT_EQ(current(), "none");
    manager.set_timeline_ready(true);
    EXPECT_EQ(current(), "none");
    // Switching the hints off retires none of them.
    EXPECT_EQ(manager.getMissingMilestones().size(), 27);
    settings.set_hints_enabled(true);
    // "waveform_selection" and not "speechless_tool": the timeline state set while hints were off
    // has been kept.
    EXPECT_EQ(current(), "waveform_selection");
    EXPECT_EQ(changed.count, 2);
}

TEST_F(HintManagerTest, DismissingTheCurrentHintShowsTheNextOneAndCountsIt) {
    manager.set_timeline_ready(true);
    Counter changed(&manager, &HintManager::current_hint_changed);
    Counter milestones(&manager, &HintManager::milestones_changed);
    manager.dismissCurrentHint();
    // "made_cut" to "black_white_pills" come next in the order but need a selection, cuts or the
    // black display, so the fifth entry follows the first.
    EXPECT_EQ(current(), "speechless_tool");
    EXPECT_EQ(changed.count, 1);
    EXPECT_EQ(milestones.count, 1);
    EXPECT_EQ(manager.completedMilestones(), 1);
    EXPECT_TRUE(settings.is_milestone_achieved("waveform_selection"));
    EXPECT_FALSE(manager.getMissingMilestones().contains("waveform_selection"));
    // The missing milestones come in table order, whether or not their hints apply at the moment.
    EXPECT_EQ(manager.getMissingMilestones().first(), "made_cut");

    // The dismissal is in the settings file: a new run keeps the hint retired.
    SettingsModel reread(dir_ / "settings.conf", dir_ / "keysets");
    EXPECT_TRUE(reread.is_milestone_achieved("waveform_selection"));

    // A hint can be dismissed while another one shows: the milestone counts, but the current hint
    // stays and `changed` remains at 1.
    manager.dismissHint("zoom_controls");
    EXPECT_EQ(manager.completedMilestones(), 2);
    EXPECT_EQ(milestones.count, 2);
    // An unknown id and a hint that is already retired are both ignored, without a signal.
    manager.dismissHint("no_such_hint");
    manager.dismissHint("zoom_controls");
    EXPECT_EQ(milestones.count, 2);
    EXPECT_EQ(changed.count, 1);
}

TEST_F(HintManagerTest, MilestonesOfNoHintDoNotCount) {
    Counter milestones(&manager, &HintManager::milestones_changed);
    retire({"ran_export"});
    // The signal follows any milestone recorded in the settings, while the completed count takes
    // in only those that belong to a registered hint.
    EXPECT_EQ(milestones.count, 1);
    EXPECT_EQ(manager.completedMilestones(), 0);
}

TEST_F(HintManagerTest, SwitchingToTranscribeRecordsItsMilestoneOnce) {
    int recorded = 0;
    QObject::connect(&settings, &SettingsModel::milestone_achieved, [&](const QString& id, qint64) {
        if (id == "go_to_transcribe_tab") ++recorded;
    });
    manager.set_current_workspace("transcribe");
    // The workspace is already the given one, so this call records nothing. Coming back after
    // leaving records nothing either, because the milestone is achieved by then.
    manager.set_current_workspace("transcribe");
    EXPECT_EQ(recorded, 1);
    // The workspace a manager starts in counts as visited without a switch to it.
    EXPECT_EQ(manager.tabs_visited(), (QSet<QString>{"cut", "transcribe"}));
    manager.set_current_workspace("cut");
    manager.set_current_workspace("transcribe");
    EXPECT_EQ(recorded, 1);
    EXPECT_EQ(manager.tabs_visited().size(), 2);
}

TEST_F(HintManagerTest, TheSkipIndexPassesOnlyTheLeadingRetiredHints) {
    retire({"uncut_selection"});
    manager.evaluate_hints();
    // "uncut_selection" is entry 2, but entry 0 is still open, so the index cannot move.
    EXPECT_EQ(manager.first_uncompleted_index(), 0u);
    retire({"waveform_selection", "made_cut", "speechless_tool"});
    // Entries 0, 1 and 2 are now retired and the index stops at 3, "black_white_pills".
    // "speechless_tool", entry 4, is retired behind that open entry and does not move it.
    EXPECT_EQ(manager.first_uncompleted_index(), 3u);
    manager.set_has_cuts(true);
    // Entries behind the index can still be retired, so the evaluation has to check each of them:
    // it passes over entry 4 and stops at entry 8.
    EXPECT_EQ(current(), "skip_cuts_toggle");
}

TEST_F(HintManagerTest, AMilestoneResetBringsEveryHintBack) {
    manager.set_current_workspace("transcribe");
    manager.set_current_workspace("cut");
    retire(TABLE_ORDER);
    EXPECT_EQ(current(), "none");
    EXPECT_EQ(manager.completedMilestones(), 27);
    Counter milestones(&manager, &HintManager::milestones_changed);
    settings.reset_milestones();
    // The index has to go back to the start with the reset. Left behind the retired hints, it
    // would keep them from being considered again.
    EXPECT_EQ(manager.first_uncompleted_index(), 0u);
    EXPECT_EQ(manager.completedMilestones(), 0);
    EXPECT_EQ(milestones.count, 1);
    // The reset concerns milestones only; the visited workspaces belong to the manager and stay.
    EXPECT_EQ(manager.tabs_visited().size(), 2);
    EXPECT_EQ(current(), "speechless_tool");
}

TEST_F(HintManagerTest, TheFactoryFallsBackToTheHintIdAndAsksTheMilestoneOnlyWhenTheConditionHolds) {
    bool own = false;
    const HintPtr hint = manager.hint({.hint_id = "made_cut",
                                       .message = "m",
                                       .target_object_name = "t",
                                       .condition = [&] { return own; },
                                       .milestone_id = ""});
    EXPECT_EQ(hint->milestone_id, "made_cut");
    EXPECT_EQ(hint->position, "above");
    EXPECT_EQ(hint->target_anchor, "center");
    EXPECT_TRUE(hint->highlight_enabled);
    EXPECT_FALSE(hint->condition());
    own = true;
    EXPECT_TRUE(hint->condition());
    retire({"made_cut"});
    // `own` is still true. The hint's condition joins the caller's condition with the milestone,
    // so an achieved milestone alone turns it off.
    EXPECT_FALSE(hint->condition());

    const HintPtr other = manager.hint({.hint_id = "a",
                                        .message = "m",
                                        .target_object_name = "t",
                                        .condition = [] { return true; },
                                        .milestone_id = "made_cut"});
    EXPECT_EQ(other->milestone_id, "made_cut");
    // The milestone decides, not the hint's own id: "made_cut" is achieved, so this hint is
    // retired from the start.
    EXPECT_FALSE(other->condition());
}

// Translates every hint message into a marked text.
class MarkingTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        // A null string tells Qt that this translator has no translation, so texts of other
        // contexts stay as they are.
        if (QLatin1String(context) != QLatin1String(HintManager::TRANSLATION_CONTEXT)) return {};
        return QStringLiteral("[de] ") + QString::fromUtf8(source);
    }
    // A QTranslator with no file loaded reports itself as empty, and `installTranslator` returns
    // false for an empty one without sending a LanguageChange event.
    bool isEmpty() const override { return false; }
};

TEST_F(HintManagerTest, ALanguageChangeRegistersTheMessagesAgainInTheNewLanguage) {
    manager.set_timeline_ready(true);
    // Kept to show at the end that the current hint is a new object with the same id, not the old
    // one with another message.
    const HintPtr before = manager.current_hint();
    ASSERT_EQ(current(), "waveform_selection");

    MarkingTranslator translator;
    // Has to be in place before the hints are registered again, because that is when their
    // messages are translated.
    QCoreApplication::installTranslator(&translator);
    settings.set_language("de");
    // The change of language hides the hint at once, but the table still holds the old messages
    // until the event loop has run.
    EXPECT_EQ(current(), "none");
    EXPECT_EQ(manager.hints().front()->message, "Click and drag on the waveform to select a region");

    // The new registration is done from the event loop, so the test has to process events before
    // it can see the result.
    EXPECT_TRUE(test::spin_until([&] { return manager.hasActiveHint(); }));
    // Messages are stored translated, not translated on reading, so the checks below still find
    // the marked texts after the translator is removed.
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(current(), "waveform_selection");
    EXPECT_NE(manager.current_hint(), before);
    EXPECT_EQ(manager.current_hint()->message, "[de] Click and drag on the waveform to select a region");
    EXPECT_EQ(manager.currentHint().toMap()["message"], "[de] Click and drag on the waveform to select a region");
    Strings ids;
    for (const HintPtr& hint : manager.hints()) {
        ids.push_back(hint->hint_id.toStdString());
        EXPECT_TRUE(hint->message.startsWith("[de] ")) << ids.back();
    }
    EXPECT_EQ(ids, TABLE_ORDER);
}

TEST_F(HintManagerTest, RecalculatingPositionsOnlyAsksForALayout) {
    Counter layout(&manager, &HintManager::layoutChanged);
    Counter changed(&manager, &HintManager::current_hint_changed);
    manager.recalculate_positions();
    EXPECT_EQ(layout.count, 1);
    // Asking for a layout leaves the current hint alone; a change signal here would mean that
    // positions and the choice of hint had become mixed.
    EXPECT_EQ(changed.count, 0);
}

}  // namespace
}  // namespace vlr::models
