// Media attach, analysis-audio loading on the "audio" pool, status and progress.
#include <gtest/gtest.h>

#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <future>

#include "support/qt_support.h"
#include "timeline_fixtures.h"
#include "vlr/models/project/project_model.h"
#include "vlr/models/settings/settings_model.h"
#include "vlr/models/tasks/task_manager.h"

namespace vlr::models {
namespace {

using test_timeline::BackendSignals;

struct Workspace {
    TaskManager tasks;
    ProjectModel project;
    TimelineBackend timeline;

    explicit Workspace(bool with_tasks = true) {
        if (with_tasks) timeline.set_task_manager(&tasks);
        timeline.set_project_model(&project);
        timeline.set_join_model(project.join_model());
    }
    bool wait_ready(int ms = 60000) {
        return vlr::test::spin_until([&] { return timeline._get_status() == timeline::STATUS_READY; }, ms);
    }
};

QString row_text(const QVariantList& rows, int i, const char* key) { return rows[i].toMap()[key].toString(); }

TEST(TimelineLoading, TwoTracksGoFromIdleThroughLoadingToReadyWithSixteenKilohertzAudio) {
    const std::string path = test_timeline::two_track_file(3);
    Workspace w;
    std::vector<QString> statuses{w.timeline._get_status()};
    std::vector<double> progress;
    QObject::connect(&w.timeline, &TimelineBackend::statusChanged,
                     [&] { statuses.push_back(w.timeline._get_status()); });
    QObject::connect(&w.timeline, &TimelineBackend::loadingProgressChanged,
                     [&] { progress.push_back(w.timeline._get_loadingProgress()); });
    int ready = 0;
    QObject::connect(&w.timeline, &TimelineBackend::mediaReady, [&] { ++ready; });

    ASSERT_TRUE(w.project.open_media(path));
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(w.timeline._get_status(), "loading");
    EXPECT_EQ(w.timeline._get_loadingProgress(), 0.0);
    EXPECT_DOUBLE_EQ(w.timeline._get_duration(), 3.0);
    ASSERT_TRUE(w.wait_ready());

    EXPECT_EQ(statuses, (std::vector<QString>{"idle", "loading", "ready"}));
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), -1.0);
    EXPECT_EQ(w.timeline._get_loadingProgress(), -1.0);
    for (int index : {0, 1}) {
        auto analyzed = w.project.get_analyzed_track(index);
        ASSERT_TRUE(analyzed);
        ASSERT_TRUE(analyzed->audio_16k());
        EXPECT_EQ(analyzed->audio_16k()->size(), 3u * 16000u) << index;
        EXPECT_TRUE(analyzed->analysis_audio().max_tree);
        EXPECT_FALSE(analyzed->error_msg());
        EXPECT_FALSE(analyzed->async_token());
        EXPECT_EQ(analyzed->timeline_state(), w.timeline.audio_tracks_model()->get_track_state(index));
    }
    // The first joined file takes the audio of the first answer.
    EXPECT_TRUE(w.project.join_model()->get_file(0)->max_tree);

    const QVariantList rows = w.timeline._get_trackData();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(row_text(rows, 0, "label"), "Voice");
    EXPECT_EQ(row_text(rows, 1, "label"), "Track 2");
    EXPECT_FALSE(rows[0].toMap()["loading"].toBool());
}

TEST(TimelineLoading, AttachSignalsComeInTheirOrder) {
    const std::string path = test_timeline::two_track_file(3);
    Workspace w;
    BackendSignals s(&w.timeline);
    ASSERT_TRUE(w.project.open_media(path));
    EXPECT_EQ(s.events, (std::vector<std::string>{"selectionChanged", "playheadChanged", "durationChanged",
                                                  "loadingProgressChanged", "loadingProgressChanged", "mediaReady",
                                                  "viewChanged", "trackDataChanged", "statusChanged",
                                                  // then the backend's own answer to the new join list
                                                  "trackDataChanged"}));
    ASSERT_TRUE(w.wait_ready());
}

TEST(TimelineLoading, ForcedReattachDropsTheOlderAnswers) {
    const std::string path = test_timeline::two_track_file(3);
    Workspace w;
    int processed = 0;
    QObject::connect(w.timeline.media_model(), &MediaModel::track_audio_processed, [&] { ++processed; });
    ASSERT_TRUE(w.project.open_media(path));
    const AsyncToken first_token = w.project.get_analyzed_track(0)->async_token();
    const auto first_handles = w.timeline.media_model()->pending();
    ASSERT_EQ(first_handles.size(), 2u);

    emit w.project.media_changed(w.project.media_container());  // the same media once more
    EXPECT_NE(w.project.get_analyzed_track(0)->async_token(), first_token);
    for (const auto& [index, handle] : first_handles) EXPECT_TRUE(handle->is_cancelled()) << index;
    ASSERT_TRUE(w.wait_ready());
    vlr::test::spin_until([] { return false; }, 200);  // nothing late may follow
    EXPECT_EQ(processed, 2);
    EXPECT_EQ(w.project.get_analyzed_track(1)->audio_16k()->size(), 3u * 16000u);
}

TEST(TimelineLoading, AnswersForRemovedMediaAreDropped) {
    const std::string path = test_timeline::two_track_file(3);
    Workspace w;
    ASSERT_TRUE(w.project.open_media(path));
    ASSERT_TRUE(w.wait_ready());
    const TrackAudioResult stale{audio_track_ref(w.project.media_container(), 0), std::nullopt, nullptr, nullptr};
    w.project.close_media();
    EXPECT_EQ(w.timeline._get_status(), "idle");
    BackendSignals s(&w.timeline);
    emit w.timeline.media_model()->track_audio_processed(0, stale);
    emit w.timeline.media_model()->track_audio_failed(0, "late");
    EXPECT_TRUE(s.events.empty());
    EXPECT_EQ(w.timeline._get_status(), "idle");
}

TEST(TimelineLoading, ProgressIsTheMeanOfThePendingTracks) {
    const std::string path = test_timeline::two_track_file(3);
    Workspace w;
    ASSERT_TRUE(w.project.open_media(path));
    // Stop the real work so that only the reports below count.
    w.timeline.media_model()->cancel_pending_tasks();
    BackendSignals s(&w.timeline);
    emit w.timeline.media_model()->track_audio_progress(0, 0.5);
    EXPECT_DOUBLE_EQ(w.timeline._get_loadingProgress(), 0.25);
    emit w.timeline.media_model()->track_audio_progress(7, 0.9);  // not pending: ignored
    EXPECT_EQ(s.count("loadingProgressChanged"), 1);

    emit w.timeline.media_model()->track_audio_failed(0, QString());
    EXPECT_EQ(w.timeline._get_loadingProgress(), 0.0);  // track 1 alone
    EXPECT_EQ(*w.project.get_analyzed_track(0)->error_msg(), "Unknown audio error");
    EXPECT_EQ(w.timeline._get_status(), "loading");
    const TrackAudioResult refusal{audio_track_ref(w.project.media_container(), 1),
                                   std::string(UNSUPPORTED_TRACK_MESSAGE), nullptr, nullptr};
    emit w.timeline.media_model()->track_audio_processed(1, refusal);
    EXPECT_EQ(w.timeline._get_loadingProgress(), -1.0);
    EXPECT_EQ(w.timeline._get_status(), "ready");
    const QVariantList rows = w.timeline._get_trackData();
    EXPECT_EQ(row_text(rows, 1, "error"), UNSUPPORTED_TRACK_MESSAGE);
    EXPECT_TRUE(rows[1].toMap()["waveform"].toList().isEmpty());
}

// Reports that come quicker than the window could draw them are shown together: the first at once,
// those that follow within the interval once at its end with the latest progress, and nothing after.
TEST(TimelineLoading, ProgressReportedInQuickSuccessionIsShownOnceForTheFirstAndOnceForTheRest) {
    const std::string path = test_timeline::two_track_file(3);
    Workspace w;
    ASSERT_TRUE(w.project.open_media(path));
    w.timeline.media_model()->cancel_pending_tasks();
    BackendSignals s(&w.timeline);
    emit w.timeline.media_model()->track_audio_progress(0, 0.2);
    EXPECT_EQ(s.count("loadingProgressChanged"), 1);
    EXPECT_EQ(s.count("trackDataChanged"), 1) << "the waveform made so far is drawn with the first report";
    emit w.timeline.media_model()->track_audio_progress(0, 0.4);
    emit w.timeline.media_model()->track_audio_progress(1, 0.6);
    EXPECT_EQ(s.count("loadingProgressChanged"), 1) << "held back within the interval";
    EXPECT_DOUBLE_EQ(w.timeline._get_loadingProgress(), 0.5) << "the value itself is up to date";
    ASSERT_TRUE(vlr::test::spin_until([&] { return s.count("loadingProgressChanged") == 2; }));
    EXPECT_EQ(s.count("trackDataChanged"), 2);
    vlr::test::spin_until([] { return false; }, 3 * timeline::PROGRESS_SHOW_INTERVAL_MS);
    EXPECT_EQ(s.count("loadingProgressChanged"), 2) << "nothing is shown again without a new report";
    EXPECT_EQ(s.count("trackDataChanged"), 2);

    // A report held back when the track finishes is not shown after it.
    emit w.timeline.media_model()->track_audio_progress(0, 0.7);
    emit w.timeline.media_model()->track_audio_progress(0, 0.8);
    emit w.timeline.media_model()->track_audio_failed(0, QString());
    emit w.timeline.media_model()->track_audio_failed(1, QString());
    EXPECT_EQ(w.timeline._get_status(), "ready");
    s.clear();
    vlr::test::spin_until([] { return false; }, 3 * timeline::PROGRESS_SHOW_INTERVAL_MS);
    EXPECT_TRUE(s.events.empty());
}

// The waveform fills in while the analysis audio is made: each step draws what has arrived (silence
// after it), the track still counts as loading, and the whole tree takes over at the end. The chunks
// are made one after the other here, so that the first minute arrives first (side by side they come
// in any order).
TEST(TimelineLoading, TheWaveformFillsInAsTheAnalysisAudioArrives) {
    const std::string path = test_timeline::tone_file("150");  // three 60-second steps
    Workspace w;
    w.tasks.set_pool_size(vlr::models::AUDIO_CHUNK_POOL, 1);
    constexpr int WIDTH = 1500;  // 0.1 s per pixel: the whole file
    // Audible columns before 60 s and after 120 s, whenever the rows change while loading.
    std::vector<std::pair<int, int>> while_loading;
    const auto audible = [](const QVariantList& columns, int from, int to) {
        int n = 0;
        for (int x = from; x < to && x < columns.size(); ++x) n += columns[x].toInt() < 68 ? 1 : 0;
        return n;
    };
    QObject::connect(&w.timeline, &TimelineBackend::trackDataChanged, [&] {
        const QVariantList rows = w.timeline._get_trackData();
        if (rows.isEmpty() || !rows[0].toMap()["loading"].toBool()) return;
        const QVariantList columns = rows[0].toMap()["waveform"].toList();
        while_loading.emplace_back(audible(columns, 0, 590), audible(columns, 1210, WIDTH));
    });
    ASSERT_TRUE(w.project.open_media(path));
    ASSERT_TRUE(w.timeline.setViewParameters(WIDTH, 68, 0.0, 0.1));
    ASSERT_TRUE(w.wait_ready());
    // Some step showed the first minute while the last part was still silence, and no step drew
    // less than the one before.
    EXPECT_TRUE(std::any_of(while_loading.begin(), while_loading.end(),
                            [](const auto& seen) { return seen.first == 590 && seen.second == 0; }));
    EXPECT_TRUE(std::is_sorted(while_loading.begin(), while_loading.end()));
    const QVariantList done = w.timeline._get_trackData()[0].toMap()["waveform"].toList();
    EXPECT_EQ(audible(done, 0, 590), 590);
    EXPECT_EQ(audible(done, 1210, WIDTH), WIDTH - 1210);
}

// A handler name labels an untitled stream; the names muxers write for every track do not.
TEST(TimelineLoading, AnUntitledStreamIsLabelledByItsHandlerNameUnlessAMuxerMadeItUp) {
    const auto label_of = [](const std::string& file) {
        Workspace w;
        EXPECT_TRUE(w.project.open_media(file));
        const QString label = row_text(w.timeline._get_trackData(), 0, "label");
        EXPECT_TRUE(w.wait_ready());
        return label;
    };
    const QString unnamed = label_of(test_timeline::tone_file("1"));
    EXPECT_FALSE(unnamed.isEmpty());
    for (const auto& [handler, expected] : {std::pair<std::string, QString>{"Interview", "Interview"},
                                            {"SoundHandler", unnamed},
                                            {"VideoHandler", unnamed},
                                            {"Core Media Audio", unnamed}}) {
        EXPECT_EQ(label_of(test_timeline::handler_named_file(handler)), expected) << handler;
    }
}

TEST(TimelineLoading, MediaWithoutAudioIsReadyAtOnce) {
    Workspace w;
    std::vector<std::string> order;
    QObject::connect(&w.timeline, &TimelineBackend::mediaReady, [&] { order.push_back("mediaReady"); });
    QObject::connect(&w.timeline, &TimelineBackend::statusChanged,
                     [&] { order.push_back(w.timeline._get_status().toStdString()); });
    QObject::connect(&w.timeline, &TimelineBackend::loadingProgressChanged, [&] { order.push_back("progress"); });
    ASSERT_TRUE(w.project.open_media(test_timeline::silent_video_file()));
    EXPECT_EQ(order, (std::vector<std::string>{"mediaReady", "ready"}));
    EXPECT_EQ(w.timeline._get_loadingProgress(), -1.0);
    EXPECT_TRUE(w.timeline._get_trackData().isEmpty());
}

TEST(TimelineLoading, ReplacingTheProjectModelTakesOverTheNewOneAndForgetsTheOld) {
    ProjectModel a;
    ASSERT_TRUE(a.open_media(test_timeline::tone_file("2")));
    ProjectModel b;
    ASSERT_TRUE(b.open_media(test_timeline::tone_file("3")));
    b.cut_range(1.0, 2.0);
    b.set_selection(0.5, 1.0);
    TaskManager tasks;
    TimelineBackend timeline;
    timeline.set_task_manager(&tasks);
    timeline.set_project_model(&a);
    EXPECT_DOUBLE_EQ(timeline._get_duration(), 2.0);
    timeline.set_project_model(&b);
    EXPECT_DOUBLE_EQ(timeline._get_duration(), 3.0);
    EXPECT_EQ(timeline._get_selectionRange().size(), 2);
    EXPECT_EQ(timeline._get_cutRanges().size(), 1);

    BackendSignals s(&timeline);
    timeline.set_project_model(&b);  // already attached
    a.cut_range(0.0, 1.0);
    a.set_selection(0.0, 1.0);
    a.close_media();
    EXPECT_TRUE(s.events.empty());
    ASSERT_TRUE(vlr::test::spin_until([&] { return timeline._get_status() == "ready"; }, 60000));
}

TEST(TimelineLoading, WithoutATaskManagerTheBackendStillLoadsOffTheGuiThread) {
    const std::string path = test_timeline::two_track_file(3);
    Workspace w(/*with_tasks=*/false);
    ASSERT_TRUE(w.project.open_media(path));
    EXPECT_EQ(w.timeline._get_status(), "loading");  // requested, not decoded in place
    ASSERT_TRUE(w.wait_ready());
    EXPECT_EQ(w.project.get_analyzed_track(0)->audio_16k()->size(), 3u * 16000u);
}

TEST(TimelineLoading, DefaultTrackModeChoosesTheTracksForTranscription) {
    const std::string path = test_timeline::two_track_file(3);
    for (const char* mode : {"first", "all"}) {
        const auto dir = vlr::test::scratch_dir(std::string("timeline_track_mode_") + mode);
        SettingsModel settings(dir / "settings.conf", dir / "keysets");
        settings.set_default_track_mode(mode);
        Workspace w;
        w.timeline.set_settings_model(&settings);
        ASSERT_TRUE(w.project.open_media(path));
        auto* tracks = w.timeline.audio_tracks_model();
        EXPECT_TRUE(tracks->get_track_state(0)->_get_selected_for_transcript()) << mode;
        EXPECT_EQ(tracks->get_track_state(1)->_get_selected_for_transcript(), std::string(mode) == "all") << mode;
        ASSERT_TRUE(w.wait_ready());
    }
}

TEST(TimelineLoading, NoMediaStateResetsEverythingAndSignalsEachValue) {
    const std::string path = test_timeline::two_track_file(3);
    Workspace w;
    ASSERT_TRUE(w.project.open_media(path));
    ASSERT_TRUE(w.wait_ready());
    BackendSignals s(&w.timeline);
    w.timeline.set_project_model(nullptr);
    EXPECT_EQ(s.events, (std::vector<std::string>{"statusChanged", "trackDataChanged", "selectionChanged",
                                                  "loopRangeChanged", "playheadChanged", "durationChanged",
                                                  "viewChanged", "cutsChanged", "fileBoundariesChanged"}));
    EXPECT_EQ(w.timeline._get_status(), "idle");
    EXPECT_EQ(w.timeline._get_duration(), 0.0);
    EXPECT_TRUE(w.timeline.audio_tracks_model()->track_states().empty());
}

// The GUI thread keeps serving its event loop while two tracks load: the attach only starts the
// work, which runs on the "audio" pool. With every thread of that pool held, the attach returns, the
// event loop goes on (a timer keeps ticking) and the tracks stay loading; once the pool is let go
// they load. (The benchmark timeline_loading reports the wall-clock stall of a 60-minute file.)
TEST(TimelineLoading, GuiThreadIsNeverBlockedWhileTracksLoad) {
    const std::string path = test_timeline::two_track_file(120);
    auto container = std::make_shared<splicora::MediaContainer>(path);
    Workspace w;
    w.timeline.setViewParameters(1920, 68, 0.0, 1.0);
    QThreadPool* audio = w.tasks.pool(AUDIO_POOL);
    ASSERT_TRUE(audio);
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::atomic<int> holding{0};
    for (int i = 0; i < audio->maxThreadCount(); ++i) {
        audio->start([released, &holding] {
            ++holding;
            released.wait();
        });
    }
    ASSERT_TRUE(vlr::test::spin_until([&] { return holding.load() == audio->maxThreadCount(); }));
    int ticks = 0;
    QTimer tick;
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    int ready = 0;
    QObject::connect(&w.timeline, &TimelineBackend::mediaReady, [&] { ++ready; });
    tick.start();
    w.project.attach_media_container(container, path);
    EXPECT_EQ(w.timeline._get_status(), "loading");
    const int ticks_at_attach = ticks;
    ASSERT_TRUE(vlr::test::spin_until([&] { return ticks >= ticks_at_attach + 20; }));
    EXPECT_EQ(w.timeline._get_status(), "loading");  // the work waits for the pool, not the GUI thread
    const auto waiting = w.project.get_analyzed_track(1);
    EXPECT_TRUE(!waiting || !waiting->audio_16k());
    release.set_value();
    ASSERT_TRUE(w.wait_ready(120000));
    tick.stop();
    EXPECT_EQ(ready, 1);  // one attach: no preparation is started twice
    EXPECT_EQ(w.project.get_analyzed_track(1)->audio_16k()->size(), 120u * 16000u);
    EXPECT_EQ(w.timeline._get_trackData()[1].toMap()["waveform"].toList().size(), 1920);
}

}  // namespace
}  // namespace vlr::models
