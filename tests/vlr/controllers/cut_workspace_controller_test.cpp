/*
 * Runs cut commands against a real project, timeline backend, undo manager and settings model, and
 * checks the traces a command leaves: the cut list, the undo entry with its label, the milestone
 * and the announced list. The fixture wires these together; a test then sets a selection, playhead
 * or range, calls a command and reads each side. The clip has to be opened before a range command
 * can have an effect. The last two tests go without the fixture: one builds a controller with
 * neither undo manager nor settings, the other calls the static formatter alone.
 */
#include "vlr/controllers/cut_workspace_controller.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/fixtures.h"
#include "vlr/models/cuts/undo_manager.h"
#include "vlr/models/project/project_model.h"
#include "vlr/models/settings/settings_model.h"
#include "vlr/models/timeline/timeline_backend.h"

namespace vlr::controllers {
namespace {

using models::ProjectModel;
using models::SettingsModel;
using models::TimelineBackend;
using models::UndoManager;

// Twenty seconds of 24 fps video: 10.0 and 12.5 s are frame boundaries.
std::string video_24fps() {
    // At 24 fps, 10.0 s is frame 240 and 12.5 s is frame 300, so a selection between them starts
    // and ends on a picture. The length of 20 s is the upper end in the lists expected below.
    return vlr::test::ffmpeg_fixture("cut_video_24fps_20s.mp4",
                                     {"-f", "lavfi", "-i", "testsrc2=size=64x48:rate=24:duration=20", "-c:v", "libx264",
                                      "-preset", "ultrafast", "-bf", "0", "-pix_fmt", "yuv420p"})
        .string();
}

struct CutCommands : ::testing::Test {
    ProjectModel project;
    TimelineBackend timeline;
    UndoManager undo;
    // Declared before settings, whose initializer builds its two paths from it.
    std::filesystem::path dir = vlr::test::scratch_dir("cut_commands");
    SettingsModel settings{dir / "settings.conf", dir / "keysets"};
    // Declared after the objects it is given pointers to, so it is destroyed before them.
    std::unique_ptr<CutWorkspaceController> cuts;
    std::vector<QVariantList> announced;

    void SetUp() override {
        cuts = std::make_unique<CutWorkspaceController>(
            &project, &timeline, CutWorkspaceOptions{.undo_manager = &undo, .settings_model = &settings});
        // Connected after construction, so announced holds what later commands and undo steps
        // emit, oldest first.
        QObject::connect(cuts.get(), &CutWorkspaceController::cutsChanged,
                         [this](const QVariantList& list) { announced.push_back(list); });
    }
    // A failed ASSERT leaves only this helper: the calling test is marked as failed, but its body
    // goes on.
    void open() { ASSERT_TRUE(project.open_media(video_24fps())); }
    std::string last_label() const { return undo.undo_label(); }
};

TEST_F(CutCommands, SelectionCommandsAreLabelledByTheSelection) {
    open();
    struct Case {
        void (CutWorkspaceController::*command)();
        const char* label;
        const char* milestone;
    };
    const Case cases[] = {
        {&CutWorkspaceController::cutSelection, "Cut 00:10.000-00:12.500", "made_cut"},
        {&CutWorkspaceController::uncutSelection, "Uncut 00:10.000-00:12.500", "uncut_selection"},
        {&CutWorkspaceController::cutUnselected, "Keep only 00:10.000-00:12.500", "made_cut"},
    };
    // Set once, since the commands build on each other: the first cuts 10.0-12.5, the second gives
    // that range back, and the third cuts all but it.
    project.set_selection(10.0, 12.5);
    for (const Case& c : cases) {
        // Two cases share the made_cut milestone; without the reset the third would pass on what
        // the first one recorded.
        settings.reset_milestones();
        const int before = undo.count();
        ((*cuts).*c.command)();
        EXPECT_EQ(undo.count(), before + 1) << c.label;
        EXPECT_EQ(last_label(), c.label);
        EXPECT_TRUE(settings.is_milestone_achieved(c.milestone)) << c.label;
    }
    // Keep only the selection: two edits, one undo entry.
    EXPECT_EQ(project.get_cuts(), (std::vector<std::pair<double, double>>{{0.0, 10.0}, {12.5, 20.0}}));
    EXPECT_EQ(cuts->_get_cuts().size(), 2);
}

TEST_F(CutCommands, WithoutASelectionNothingIsRecordedButTheMilestone) {
    open();
    cuts->cutSelection();
    cuts->uncutSelection();
    cuts->cutUnselected();
    EXPECT_EQ(undo.count(), 0);
    EXPECT_TRUE(settings.is_milestone_achieved("made_cut"));
    EXPECT_TRUE(settings.is_milestone_achieved("uncut_selection"));
}

TEST_F(CutCommands, RangeCommandsUseTwoDecimals) {
    open();
    cuts->cutRange(1.5, 3.25);
    EXPECT_EQ(last_label(), "Add cut 1.50-3.25");
    // This cut takes in 1.50-3.25, so one range 1.0-6.0 is left, and removing 2-5 from it splits
    // it into 1-2 and 5-6. The three commands make three entries.
    cuts->cutRange(1.0, 6.0);
    cuts->uncutRange(2, 5);
    EXPECT_EQ(last_label(), "Remove cut 2.00-5.00");
    EXPECT_TRUE(settings.is_milestone_achieved("uncut_selection"));
    EXPECT_EQ(project.get_cuts(), (std::vector<std::pair<double, double>>{{1.0, 2.0}, {5.0, 6.0}}));
    EXPECT_EQ(undo.count(), 3);
    const int before = undo.count();
    cuts->cutRange(std::nan(""), 2.0);  // not a time: nothing at all
    EXPECT_EQ(undo.count(), before);
}

TEST_F(CutCommands, RangeCommandsWithoutMediaDoNothingAtAll) {
    // open() is not called here. The loop runs on one fixture, so an entry or milestone left by
    // one command would also fail the rows after it.
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"cutRange", [&] { cuts->cutRange(1.0, 2.0); }},
        {"uncutRange", [&] { cuts->uncutRange(1.0, 2.0); }},
        {"cut_range", [&] { cuts->cut_range(1.0, 2.0, MILESTONE_MADE_CUT); }},
        {"invertCuts", [&] { cuts->invertCuts(); }},
    };
    for (const auto& [name, command] : commands) {
        command();
        EXPECT_EQ(undo.count(), 0) << name;
        EXPECT_FALSE(settings.is_milestone_achieved("made_cut")) << name;
        EXPECT_FALSE(settings.is_milestone_achieved("uncut_selection")) << name;
    }
}

TEST_F(CutCommands, TheRangeCutRecordsOnlyTheMilestoneItIsGiven) {
    open();
    cuts->cut_range(1.0, 2.0, nullptr);
    EXPECT_EQ(last_label(), "Add cut 1.00-2.00");
    EXPECT_FALSE(settings.is_milestone_achieved("made_cut"));
    cuts->cut_range(3.0, 4.0, MILESTONE_MADE_CUT);
    EXPECT_TRUE(settings.is_milestone_achieved("made_cut"));
    EXPECT_EQ(project.get_cuts(), (std::vector<std::pair<double, double>>{{1.0, 2.0}, {3.0, 4.0}}));
}

TEST_F(CutCommands, InvertingKeepsWhatWasCutInOneUndoStep) {
    open();
    cuts->invertCuts();  // nothing cut: everything is cut
    EXPECT_EQ(last_label(), "Invert cuts");
    EXPECT_EQ(project.get_cuts(), (std::vector<std::pair<double, double>>{{0.0, 20.0}}));
    ASSERT_TRUE(undo.undo());
    cuts->cutRange(5.0, 10.0);
    // Dropped so that the announcement checked below can only come from the inversion.
    announced.clear();
    cuts->invertCuts();
    EXPECT_EQ(project.get_cuts(), (std::vector<std::pair<double, double>>{{0.0, 5.0}, {10.0, 20.0}}));
    EXPECT_EQ(undo.count(), 2);  // the undone inversion gave way to the new cut
    ASSERT_FALSE(announced.empty());
    EXPECT_EQ(announced.back().size(), 2);
    ASSERT_TRUE(undo.undo());
    EXPECT_EQ(project.get_cuts(), (std::vector<std::pair<double, double>>{{5.0, 10.0}}));
}

TEST_F(CutCommands, ClearCountsTheCuts) {
    open();
    cuts->clearCuts();  // nothing to clear: no entry, but the list is announced
    EXPECT_EQ(undo.count(), 0);
    ASSERT_FALSE(announced.empty());
    EXPECT_TRUE(announced.back().isEmpty());

    cuts->cutRange(1, 2);
    cuts->clearCuts();
    EXPECT_EQ(last_label(), "Clear 1 cut");
    // The list is empty again at this point, and the three ranges do not touch, so they stay three
    // cuts and the label takes the plural.
    cuts->cutRange(1, 2);
    cuts->cutRange(3, 4);
    cuts->cutRange(5, 6);
    cuts->clearCuts();
    EXPECT_EQ(last_label(), "Clear 3 cuts");
    EXPECT_FALSE(settings.is_milestone_achieved("uncut_selection"));
}

TEST_F(CutCommands, UndoRestoresTheListAndAnnouncesIt) {
    open();
    cuts->cutRange(2, 4);
    project.set_selection(10.0, 12.5);
    cuts->cutSelection();
    ASSERT_EQ(cuts->_get_cuts().size(), 2);
    announced.clear();
    ASSERT_TRUE(undo.undo());
    // One undo step gives exactly one announcement, already holding the restored list of one cut.
    ASSERT_EQ(announced.size(), 1u);
    ASSERT_EQ(announced[0].size(), 1);
    EXPECT_EQ(announced[0][0].toMap()["startLabel"].toString(), "00:02.000");
    EXPECT_EQ(cuts->_get_cuts(), announced[0]);
    EXPECT_EQ(timeline._get_cutRanges(), (QVariantList{QVariantList{2.0, 4.0}}));
}

TEST_F(CutCommands, TheTimelineFollowsTheProjectsMedia) {
    open();
    // The test hands the timeline nothing itself: the controller passes on the duration of the
    // opened media.
    EXPECT_DOUBLE_EQ(timeline._get_duration(), 20.0);
}

TEST_F(CutCommands, CutsBeforeAndAfterThePlayheadAreRanges) {
    cuts->cutBeforePlayhead();  // without media: nothing, not even the milestone
    EXPECT_FALSE(settings.is_milestone_achieved("made_cut"));
    open();
    cuts->cutBeforePlayhead();  // the playhead at 0: an empty range
    EXPECT_EQ(undo.count(), 0);
    project.set_playback_position(5.0);
    cuts->cutBeforePlayhead();
    EXPECT_EQ(last_label(), "Add cut 0.00-5.00");
    project.set_playback_position(15.0);
    // The range runs from the playhead to the end of the media, 15 to 20 s.
    cuts->cutAfterPlayhead();
    EXPECT_EQ(last_label(), "Add cut 15.00-20.00");
    EXPECT_EQ(project.get_cuts(), (std::vector<std::pair<double, double>>{{0.0, 5.0}, {15.0, 20.0}}));
}

TEST(CutWorkspace, ExposesItsModelsAndTheCutsAtConstruction) {
    ProjectModel project;
    ASSERT_TRUE(project.open_media(video_24fps()));
    // Cut before the controller exists, so the list below must come from its construction and not
    // from a later change.
    project.cut_range(10.0, 12.5);
    TimelineBackend timeline;
    CutWorkspaceController cuts(&project, &timeline);
    EXPECT_EQ(cuts.property("projectModel").value<QObject*>(), &project);
    EXPECT_EQ(cuts.property("timelineBackend").value<QObject*>(), &timeline);
    const QVariantList list = cuts.property("cuts").toList();
    ASSERT_EQ(list.size(), 1);
    const QVariantMap cut = list[0].toMap();
    EXPECT_EQ(cut["index"].toInt(), 0);
    EXPECT_EQ(cut["start"].toDouble(), 10.0);
    EXPECT_EQ(cut["end"].toDouble(), 12.5);
    EXPECT_EQ(cut["startLabel"].toString(), "00:10.000");
    EXPECT_EQ(cut["endLabel"].toString(), "00:12.500");
    EXPECT_EQ(cut["durationLabel"].toString(), "00:02.500");
    EXPECT_EQ(timeline._get_cutRanges().size(), 1);  // the backend was given the project
    // No undo manager, no settings: commands edit without entries.
    cuts.cutRange(1, 2);
    EXPECT_EQ(project.get_cuts().size(), 2u);
}

TEST(CutWorkspace, FormattingSkipsEntriesThatAreNotCuts) {
    // Three entries are kept: 1-2, 7-9 and the last. Left out are the list with one number, the
    // empty range 5-5, the string, and 9-8, which ends before it starts.
    const QVariantList input = {QVariantList{1, 2},           QVariantList{3}, QVariantList{5, 5},
                                QVariantList{7.0, 9.0},       QString("x"),    QVariantList{9, 8},
                                QVariantList{65.4321, 3725.5}};
    const QVariantList out = CutWorkspaceController::_format_cuts(input);
    ASSERT_EQ(out.size(), 3);
    EXPECT_EQ(out[0].toMap()["index"].toInt(), 0);
    // The index is the position in the input, not in the output: 7.0-9.0 comes out second but
    // stood at 3.
    EXPECT_EQ(out[1].toMap()["index"].toInt(), 3);
    EXPECT_EQ(out[1].toMap()["durationLabel"].toString(), "00:02.000");
    // Milliseconds have three digits, so 65.4321 s gives 01:05.432, and the hour appears once
    // there is one: 3725.5 s is 1 h, 2 min and 5.5 s.
    EXPECT_EQ(out[2].toMap()["startLabel"].toString(), "01:05.432");
    EXPECT_EQ(out[2].toMap()["endLabel"].toString(), "1:02:05.500");
}

}  // namespace
}  // namespace vlr::controllers
