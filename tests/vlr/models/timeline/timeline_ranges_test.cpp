// Selection, playhead, loop and cut ranges; track rows and controls; the export mix overrides.
#include <gtest/gtest.h>

#include "support/qt_support.h"
#include "timeline_fixtures.h"
#include "vlr/core/fast_math/waveform.h"
#include "vlr/models/cuts/join_model.h"
#include "vlr/models/project/project_model.h"
#include "vlr/models/settings/settings_model.h"
#include "vlr/models/tasks/task_manager.h"

namespace vlr::models {
namespace {

using test_timeline::BackendSignals;
using test_timeline::FakePlayback;

// A backend on a project with ten seconds of video and one tone track, loaded.
struct TenSeconds : ::testing::Test {
    TaskManager tasks;
    ProjectModel project;
    TimelineBackend timeline;
    // Members are initialised in declaration order, so this must stay above `settings`, whose
    // initialiser builds both of its paths from it.
    std::filesystem::path dir = vlr::test::scratch_dir("timeline_ranges");
    SettingsModel settings{dir / "settings.conf", dir / "keysets"};

    void SetUp() override {
        timeline.set_settings_model(&settings);
        timeline.set_task_manager(&tasks);
        timeline.set_project_model(&project);
        timeline.set_join_model(project.join_model());
        ASSERT_TRUE(project.open_media(test_timeline::video_with_tone_file()));
        // Opening media only starts the load, so the fixture runs until the backend reports
        // "ready", for at most 60 seconds. A failed assertion in SetUp skips the test body, so no
        // test runs on a half-loaded timeline.
        ASSERT_TRUE(vlr::test::spin_until([&] { return timeline._get_status() == "ready"; }, 60000));
        ASSERT_DOUBLE_EQ(timeline._get_duration(), 10.0);
    }
};

TEST_F(TenSeconds, SelectionGoesThroughTheProjectOrderedAndClamped) {
    struct Case {
        double start, end, lo, hi;
    };
    // The first case is given backwards and comes out swapped as 2 to 5. The second has its start
    // raised from -3 to 0, and the third has its end lowered from 20 to the duration of 10.
    for (const Case& c : {Case{5, 2, 2.0, 5.0}, Case{-3, 4, 0.0, 4.0}, Case{8, 20, 8.0, 10.0}}) {
        timeline.setSelection(c.start, c.end);
        // The project holds the selection and the backend shows a copy of it, so both must agree
        // after each call.
        EXPECT_EQ(project.get_selection(), (std::optional<std::pair<double, double>>{{c.lo, c.hi}}));
        EXPECT_EQ(timeline._get_selectionRange(), (QVariantList{c.lo, c.hi}));
    }
    EXPECT_TRUE(settings.is_milestone_achieved("waveform_selection"));

    // The recorder is made after the loop so that the three changes above are not counted. The
    // last case left 8 to 10 selected, which is what 8 to 20 clamps to again.
    BackendSignals s(&timeline);
    timeline.setSelection(8, 20);  // the same selection: no change to copy
    EXPECT_EQ(s.count("selectionChanged"), 0);
    // A range of 0.0009 s is under the one-millisecond minimum, so it clears the selection instead
    // of storing a tiny one. That clearing is the single signal counted below.
    timeline.setSelection(0.0, 0.0009);
    EXPECT_FALSE(project.get_selection());
    EXPECT_TRUE(timeline._get_selectionRange().isEmpty());
    EXPECT_EQ(s.count("selectionChanged"), 1);
}

TEST_F(TenSeconds, AnEmptySelectionRecordsNoMilestone) {
    // The range is half a millisecond long and counts as no selection, so the milestone must wait
    // for a real one.
    timeline.setSelection(3.0, 3.0005);
    EXPECT_FALSE(settings.is_milestone_achieved("waveform_selection"));
}

TEST_F(TenSeconds, PlayheadRequestsSeeksAndFollowsThePlaybackModel) {
    std::vector<double> seeks;
    // Setting the playhead only asks for a seek, clamped to 0 and 10. The repeated 12 asks again,
    // so requests are not filtered for duplicates, and the shown playhead stays at 0 because only
    // a playback model moves it.
    QObject::connect(&timeline, &TimelineBackend::seekRequested, [&](double t) { seeks.push_back(t); });
    timeline.setPlayheadTime(-1);
    timeline.setPlayheadTime(12);
    timeline.setPlayheadTime(12);
    EXPECT_EQ(seeks, (std::vector<double>{0.0, 10.0, 10.0}));
    EXPECT_EQ(timeline._get_playheadTime(), 0.0);

    FakePlayback playback;
    playback.position = 4.0;
    // Attaching a model takes over its current position at once, without waiting for it to move.
    timeline.set_playback_model(&playback);
    EXPECT_EQ(timeline._get_playheadTime(), 4.0);
    // Going back to zero before the recorder is made gives the threshold checks a known starting
    // point and keeps this move out of the count.
    playback.move_to(0.0);
    BackendSignals s(&timeline);
    playback.move_to(0.000001);  // exactly 1e-06 away: dropped
    EXPECT_EQ(timeline._get_playheadTime(), 0.0);
    // The distance is measured from the shown position, still 0.0, and not from the dropped
    // report. Measured from 0.000001 this step would again be exactly 1e-06 and be lost, so a slow
    // drift could go unseen.
    playback.move_to(0.000002);
    EXPECT_EQ(timeline._get_playheadTime(), 0.000002);
    // A position past the end is clamped to the duration. This move and the one to 0.000002 make
    // up the two signals.
    playback.move_to(15);
    EXPECT_EQ(timeline._get_playheadTime(), 10.0);
    EXPECT_EQ(s.count("playheadChanged"), 2);

    // Detaching keeps the last shown position and stops listening, so the later move to 1.0 has no
    // effect.
    timeline.set_playback_model(nullptr);
    playback.move_to(1.0);
    EXPECT_EQ(timeline._get_playheadTime(), 10.0);
}

TEST_F(TenSeconds, LoopRangeShowsOnlyWhileLooping) {
    FakePlayback playback;
    timeline.set_playback_model(&playback);
    BackendSignals s(&timeline);
    // Looping is off here, so storing a range leaves the shown one empty and sends nothing. The
    // three signals counted below come from switching looping on, off and on again.
    playback.set_loop(std::pair{2.0, 4.0});
    EXPECT_TRUE(timeline._get_loopRange().isEmpty());
    playback.enable_loop(true);
    EXPECT_EQ(timeline._get_loopRange(), (QVariantList{2.0, 4.0}));
    playback.enable_loop(false);
    EXPECT_TRUE(timeline._get_loopRange().isEmpty());
    playback.enable_loop(true);
    EXPECT_EQ(s.count("loopRangeChanged"), 3);
    playback.set_loop(std::nullopt);
    EXPECT_TRUE(timeline._get_loopRange().isEmpty());

    // The swap reads the position of the new model, 3.0, straight away, while the loop range stays
    // empty.
    test_timeline::PositionOnlyPlayback plain;
    timeline.set_playback_model(&plain);
    EXPECT_TRUE(timeline._get_loopRange().isEmpty());
    EXPECT_EQ(timeline._get_playheadTime(), 3.0);
}

TEST_F(TenSeconds, CutRangesFollowTheProject) {
    BackendSignals s(&timeline);
    project.cut_range(1.0, 2.0);
    project.cut_range(3.0, 4.0);
    // Each cut is a nested two-element list of start and end, and the separate cuts are not
    // merged.
    EXPECT_EQ(timeline._get_cutRanges(), (QVariantList{QVariantList{1.0, 2.0}, QVariantList{3.0, 4.0}}));
    EXPECT_EQ(s.count("cutsChanged"), 2);
    project.clear_cuts();
    EXPECT_TRUE(timeline._get_cutRanges().isEmpty());
    project.clear_cuts();  // announced again, but the copy did not change
    EXPECT_EQ(s.count("cutsChanged"), 3);
}

TEST(TimelineSelection, WithoutAProjectTheBackendKeepsItsOwn) {
    JoinModel join;
    TimelineBackend timeline;
    const auto dir = vlr::test::scratch_dir("timeline_own_selection");
    SettingsModel settings(dir / "settings.conf", dir / "keysets");
    timeline.set_settings_model(&settings);
    timeline.set_join_model(&join);
    BackendSignals s(&timeline);
    timeline.setSelection(2, 5);  // no duration: nothing
    EXPECT_TRUE(timeline._get_selectionRange().isEmpty());
    // The added file gives the backend a duration, without which a selection is refused. The
    // recorder is cleared afterwards so that signals from adding the file do not enter the final
    // count.
    ASSERT_TRUE(join.add_file(test_timeline::tone_file("100")));
    s.clear();
    timeline.setSelection(5, 2);
    EXPECT_EQ(timeline._get_selectionRange(), (QVariantList{2.0, 5.0}));
    EXPECT_TRUE(settings.is_milestone_achieved("waveform_selection"));
    // The milestone is wiped so that finding it absent after the repeated selection proves that
    // the repeat did not record it.
    settings.reset_milestones();
    timeline.setSelection(2, 5);  // the same: no signal, no milestone
    EXPECT_FALSE(settings.is_milestone_achieved("waveform_selection"));
    // The first call clears the selection and the second finds nothing to clear. With the earlier
    // selection of 2 to 5 that makes two signals.
    timeline.clearSelection();
    timeline.clearSelection();
    EXPECT_EQ(s.count("selectionChanged"), 2);
}

// --- track rows ---

// A tree of 2000 leaves per second, silent except for a full-scale leaf at `peak_leaf`.
MaxTreeBuffer synthetic_tree(std::int64_t leaves, int peak_leaf, float peak) {
    // The array is twice the leaf count: the leaves fill the second half, so leaf n sits at
    // `leaves + n`, and the first half is left for the maxima computed from them.
    std::vector<float> tree(2 * leaves, 0.0f);
    tree[leaves + peak_leaf] = peak;
    // This has to follow the leaf write, or the upper levels would miss the peak and a zoomed-out
    // view would draw silence.
    fast_math::calc_max_tree(leaves, tree);
    return std::make_shared<const MaxTree>(MaxTree::of_array(std::move(tree)));
}

TEST_F(TenSeconds, RowsCarryTheTrackStateAndTheWaveformOfTheView) {
    // Leaf 4000 is t = 2.0 s; at one leaf per pixel from 1.9 s it is column 200.
    auto* analyzed = project.get_analyzed_track(0).get();
    // Only the tree is replaced and the track keeps its own 16 kHz audio, so the drawn columns
    // depend on a peak known in advance.
    analyzed->set_analysis_audio(analyzed->audio_16k(), synthetic_tree(32768, 4000, 0.5f));
    ASSERT_TRUE(timeline.setViewParameters(400, 100, 1.9, 1.0 / 2000));  // consumes the fit
    // The first report with a width shows the whole timeline, 10 s / 400 px = 0.025 s per pixel,
    // whatever was asked. The same request has to be repeated to take effect.
    ASSERT_TRUE(timeline.setViewParameters(400, 100, 1.9, 1.0 / 2000));
    QVariantMap row = timeline._get_trackData()[0].toMap();
    EXPECT_EQ(row["index"].toInt(), 0);
    EXPECT_EQ(row["label"].toString(), "Track 1");
    EXPECT_EQ(row["color"].toString(), AudioTracksModel::DEFAULT_COLORS[0].name());
    EXPECT_FALSE(row["loading"].toBool());
    EXPECT_EQ(row["error"].toString(), "");
    QVariantList waveform = row["waveform"].toList();
    ASSERT_EQ(waveform.size(), 400);
    // A column holds the distance from the top of the track to the wave: a peak of 0.5 at height
    // 100 gives (1 - 0.5) x 100 = 50, and silence gives the full 100.
    EXPECT_EQ(waveform[200].toInt(), 50);
    EXPECT_EQ(waveform[199].toInt(), 100);

    // A muted track keeps its waveform; volume 2 doubles the peak (full scale).
    timeline.setTrackMuted(0, true);
    timeline.setTrackVolume(0, 2.0);
    row = timeline._get_trackData()[0].toMap();
    EXPECT_TRUE(row["muted"].toBool());
    EXPECT_EQ(row["waveform"].toList()[200].toInt(), 0);
    // Volume has an upper limit of 8, so a request for 10 is stored as 8.
    timeline.setTrackVolume(0, 10.0);
    EXPECT_EQ(timeline._get_trackData()[0].toMap()["volume"].toDouble(), 8.0);
}

TEST_F(TenSeconds, TrackControlsRebuildOnceEach) {
    BackendSignals s(&timeline);
    timeline.setTrackName(0, "  Host ");
    EXPECT_EQ(timeline.get_track_name(0), std::optional<std::string>("Host"));
    timeline.setTrackCollapsed(0, true);
    timeline.setTrackMuted(5, true);  // no such track: rows rebuilt all the same
    // The reset leaves the custom name and the collapsed state alone, as the row read below still
    // shows both. It is the fourth rebuild, after the name, the collapse and the mute.
    timeline.resetAllTracks();
    EXPECT_EQ(s.count("trackDataChanged"), 4);
    const QVariantMap row = timeline._get_trackData()[0].toMap();
    EXPECT_EQ(row["label"].toString(), "Host");
    EXPECT_TRUE(row["collapsed"].toBool());
    // A name that is blank after trimming removes the custom one, and the label falls back to the
    // default.
    timeline.setTrackName(0, "   ");
    EXPECT_EQ(timeline._get_trackData()[0].toMap()["label"].toString(), "Track 1");
    EXPECT_FALSE(timeline.get_track_name(0));
    // Typing the default label is not kept as a custom name either, so the stored name stays
    // absent.
    timeline.setTrackName(0, "Track 1");
    EXPECT_FALSE(timeline.get_track_name(0));
    EXPECT_FALSE(timeline.get_track_name(3));
}

TEST_F(TenSeconds, AFailedTrackShowsItsErrorWithoutAWaveform) {
    project.get_analyzed_track(0)->set_error_msg(std::string("decoder exploded"));
    // A null tree takes the waveform away while the audio is kept.
    project.get_analyzed_track(0)->set_analysis_audio(project.get_analyzed_track(0)->audio_16k(), nullptr);
    // With a width of 300 set, the empty waveform below comes from the missing tree and not from a
    // view without columns.
    timeline.setViewParameters(300, 68, 0.0, 0.01);
    const QVariantMap row = timeline._get_trackData()[0].toMap();
    EXPECT_EQ(row["error"].toString(), "decoder exploded");
    EXPECT_TRUE(row["waveform"].toList().isEmpty());
}

TEST(TimelineBackendState, StartsEmpty) {
    TimelineBackend timeline;
    EXPECT_EQ(timeline._get_status(), "idle");
    EXPECT_EQ(timeline._get_loadingProgress(), -1.0);
    EXPECT_EQ(timeline._get_duration(), 0.0);
    EXPECT_TRUE(timeline._get_trackData().isEmpty());
    EXPECT_TRUE(timeline._get_selectionRange().isEmpty());
    EXPECT_TRUE(timeline._get_loopRange().isEmpty());
    EXPECT_TRUE(timeline._get_cutRanges().isEmpty());
    EXPECT_TRUE(timeline._get_fileBoundaries().isEmpty());
    EXPECT_EQ(timeline._get_playheadTime(), 0.0);
    EXPECT_EQ(timeline._get_timeOffset(), 0.0);
    EXPECT_EQ(timeline._get_secondsPerPixel(), 1.0);
    EXPECT_EQ(timeline._get_audioTracksModel(), timeline.audio_tracks_model());
    // The same object must also be reachable by name through Qt's property system.
    EXPECT_EQ(timeline.property("audioTracksModel").value<QObject*>(), timeline.audio_tracks_model());
    // Two calls return the same pointer, so the model is not built anew on each call.
    EXPECT_EQ(timeline.timeline_model(), timeline.timeline_model());
}

// --- export mix overrides ---

TEST(TimelineMixSettings, PlainValuesMapToAbsentOverrides) {
    TimelineBackend timeline;
    EXPECT_EQ(timeline._get_mix_mode(), "auto");
    EXPECT_EQ(timeline._get_mix_codec(), "");
    EXPECT_EQ(timeline._get_mix_sample_rate(), 0);
    EXPECT_EQ(timeline._get_mix_channels(), "");
    EXPECT_EQ(timeline._get_mix_bitrate(), 0);

    BackendSignals s(&timeline);
    timeline.setMixMode("Manual");  // not a mode
    timeline.setMixMode("manual");
    timeline.setMixCodec("flac");
    timeline.setMixCodec("");
    timeline.setMixCodec("");
    timeline.setMixBitrate(128000);
    timeline.setMixBitrate(128000);
    timeline.setMixSampleRate(-5);  // absent already
    timeline.setMixChannels("stereo");
    // The five are the mode "manual", the codec set and then emptied, the first bitrate and the
    // channels. The unknown mode, both repeats and the negative rate change nothing and stay
    // silent.
    EXPECT_EQ(s.count("mixSettingsChanged"), 5);
    EXPECT_EQ(timeline._get_mix_mode(), "manual");
    EXPECT_FALSE(timeline.audio_tracks_model()->mix_ui_settings().codec);
    EXPECT_EQ(timeline._get_mix_bitrate(), 128000);
    EXPECT_EQ(timeline._get_mix_channels(), "stereo");

    // The "Auto" row of every list stores absent.
    timeline.setMixSampleRate(TimelineBackend::_get_sample_rate_options()[0].toMap()["value"].toInt());
    // The value is read from the option list and not written out, which ties the first row of the
    // list to what the setter takes as absent.
    timeline.setMixChannels(TimelineBackend::_get_channel_options()[0].toMap()["value"].toString());
    timeline.setMixBitrate(TimelineBackend::_get_bitrate_options()[0].toMap()["value"].toInt());
    EXPECT_FALSE(timeline.audio_tracks_model()->mix_ui_settings().channels);
    EXPECT_FALSE(timeline.audio_tracks_model()->mix_ui_settings().bitrate);
}

TEST(TimelineMixSettings, OptionListsInTheirOrder) {
    // Joining each row as label=value lets one string comparison check content and order together.
    auto values = [](const QVariantList& rows) {
        QStringList out;
        for (const QVariant& r : rows) out << r.toMap()["label"].toString() + "=" + r.toMap()["value"].toString();
        return out.join(",");
    };
    EXPECT_EQ(values(TimelineBackend::_get_valid_audio_codecs()),
              "Auto=,AAC=aac,MP3=libmp3lame,Opus=libopus,FLAC (Lossless)=flac,PCM (Uncompressed)=pcm_s16le");
    EXPECT_EQ(values(TimelineBackend::_get_sample_rate_options()), "Auto=0,44.1 kHz=44100,48 kHz=48000,96 kHz=96000");
    EXPECT_EQ(values(TimelineBackend::_get_channel_options()), "Auto=,Mono=mono,Stereo=stereo,5.1 Surround=5.1");
    EXPECT_EQ(values(TimelineBackend::_get_bitrate_options()),
              "Auto=0,64 kbps=64000,128 kbps=128000,192 kbps=192000,256 kbps=256000,320 kbps=320000");
    // The joined strings above would look the same for a number and for its text, so the type is
    // checked on its own.
    EXPECT_EQ(TimelineBackend::_get_bitrate_options()[1].toMap()["value"].typeId(), QMetaType::Int);
}

}  // namespace
}  // namespace vlr::models
