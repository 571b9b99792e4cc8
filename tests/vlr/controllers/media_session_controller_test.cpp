// Media loading through the workspace controller: the status machine of an open, missing and
// damaged files, the repair offer for an MP4 without its index, and opens that overtake each other.
#include "vlr/controllers/app_workspace_controller.h"

#include <gtest/gtest.h>

#include <QUrl>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/signal_recorder.h"
#include "vlr/controllers/analysis_controller.h"
#include "vlr/controllers/export_controller.h"
#include "vlr/controllers/export_form_controller.h"
#include "vlr/controllers/recovery_controller.h"
#include "vlr/controllers/transcription_controller.h"
#include "vlr/controllers/workspace_rig.h"
#include "vlr/media/mp4_recovery/recovery_fixtures.h"

namespace vlr::controllers::flows_test {
namespace {

// The whole life of one successful open. The recorder's callback asks for the status while each
// signal is being delivered, so the events hold what a listener sees at that moment, not the final
// value repeated.
TEST(MediaSession, OpenGoesFromIdleThroughLoadingToReady) {
    Workspace w("ws_load_open");
    const fs::path path = clip("load_open.mp4", "2");
    test::SignalRecorder events;
    events.on(w.workspace.media_session(), &MediaSessionController::mediaStatusChanged,
              [&] { return w.status().toStdString(); });
    EXPECT_EQ(w.status(), "idle");
    ASSERT_TRUE(w.workspace.media_session()->openMedia(QUrl::fromLocalFile(QString::fromStdString(path.string()))));
    // The test has run no event loop since the call, so "loading" has to be set inside openMedia()
    // itself. The media arrives later, while wait_for() spins.
    EXPECT_EQ(w.status(), "loading");
    ASSERT_TRUE(w.wait_for("ready"));
    const auto seen = events.take();
    // front() and back() on an empty vector are undefined, so the test stops here if no signal
    // came. The first and last status are fixed; what comes between them is left open.
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), "loading");
    EXPECT_EQ(seen.back(), "ready");
    EXPECT_EQ(w.workspace.media_session()->_get_mediaDisplayName().toStdString(), path.filename().string());
    // The clip was asked for with a length of "2", but encoded streams need not end exactly on the
    // second, hence a tolerance of 0.05 instead of equality.
    EXPECT_NEAR(w.workspace.media_session()->_get_mediaDuration(), 2.0, 0.05);
    EXPECT_EQ(w.workspace.media_session()->_get_mediaError(), "");
    EXPECT_EQ(w.join_paths(), std::vector<std::string>{path.string()});
}

// Refusals that need no background work: openMedia() returns false with the error text and status
// already set. The second half shows that such a refusal does not cancel an open that is still
// running.
TEST(MediaSession, SourcesThatNameNoFileAreReportedAtOnce) {
    Workspace w("ws_load_missing");
    const fs::path path = clip("load_missing.mp4", "1");
    // openMedia() takes a QVariant, so the type of the argument is not checked when compiling. The
    // rows are a missing local path, a remote address as QUrl and as text, a number, and an
    // invalid QVariant.
    const std::vector<QVariant> sources = {
        QVariant(QStringLiteral("/no/such/file.mp4")), QVariant(QUrl(QStringLiteral("https://example.org/a.mp4"))),
        QVariant(QStringLiteral("https://example.org/a.mp4")), QVariant(42), QVariant()};
    for (const QVariant& source : sources) {
        // The invalid QVariant of the last row converts to an empty string, so a failure message
        // without a source after it points to that row.
        EXPECT_FALSE(w.workspace.media_session()->openMedia(source)) << source.toString().toStdString();
        EXPECT_EQ(w.workspace.media_session()->_get_mediaError(), "Unable to locate media file");
        EXPECT_EQ(w.status(), "error");
    }
    // An open in flight goes on when a missing file is asked for meanwhile.
    ASSERT_TRUE(w.workspace.media_session()->openMedia(path_arg(path)));
    // The open of the line before is still loading here. The refusal changes the status to
    // "error", yet the running open must go on to attach its file.
    EXPECT_FALSE(w.workspace.media_session()->openMedia(QVariant(QStringLiteral("/no/such/file.mp4"))));
    EXPECT_EQ(w.status(), "error");
    // The attach leaves "error" behind once its tracks are loaded.
    ASSERT_TRUE(w.wait_for("ready"));
    EXPECT_EQ(w.join_paths(), std::vector<std::string>{path.string()});
}

// A file that exists but lacks its index passes the first check, so openMedia() returns true and
// the damage is reported later by signal. The repair is an offer and not an error: the error text
// stays empty, and the path is already filled in at the recovery controller.
TEST(MediaSession, AnMp4WithoutItsIndexIsOfferedForRecovery) {
    Workspace w("ws_load_moov");
    w.open(clip("load_before.mp4", "1"));
    const std::string shown = w.workspace.media_session()->_get_mediaDisplayName().toStdString();
    // The extension in capitals: the repair is still offered, with the path as it was given.
    const fs::path broken = w.in_dir("BROKEN.MP4");
    // The damaged clip is copied into the workspace's own folder, which gives it the name in
    // capitals and leaves the fixture as it is.
    fs::copy_file(test::cut_before_moov(clip("load_moov.mp4", "1")), broken);
    test::SignalRecorder events;
    events.on(w.workspace.media_session(), &MediaSessionController::corrupt_mp4_detected,
              [](const QString& p) { return "corrupt " + p.toStdString(); });
    // Recorded next to the offer to show that nothing was replaced: had the open touched the shown
    // media's metadata before the offer, "metadata" would stand in the list compared below.
    events.on(w.workspace.media_session(), &MediaSessionController::mediaMetadataChanged, "metadata");
    ASSERT_TRUE(w.workspace.media_session()->openMedia(path_arg(broken)));
    ASSERT_TRUE(test::spin_until([&] { return !events.events.empty(); }));
    EXPECT_EQ(events.take(), std::vector<std::string>{"corrupt " + broken.string()});
    // The media open before keeps its status ("idle" only without media).
    EXPECT_EQ(w.status(), "ready");
    EXPECT_EQ(w.workspace.media_session()->_get_mediaError(), "");
    // qobject_cast gives null when the object is not a RecoveryController, so the pointer is
    // asserted before it is used.
    auto* recovery = qobject_cast<RecoveryController*>(w.workspace._get_recoveryController());
    ASSERT_NE(recovery, nullptr);
    EXPECT_EQ(recovery->_get_corrupt_path().toStdString(), broken.string());
    // The media shown before stays attached and named.
    EXPECT_EQ(w.workspace.media_session()->_get_mediaDisplayName().toStdString(), shown);
    EXPECT_EQ(w.join()->file_count(), 1);
}

// With media already open, a failed open shows in the error text while the status comes back to
// "ready". Each row runs on the same workspace, so the rows also show that one failure does not
// spoil the next.
TEST(MediaSession, AFailedOpenLeavesTheOpenMediaAsItWasAndSaysWhy) {
    Workspace w("ws_load_keeps");
    const fs::path path = clip("load_keeps.mp4", "1");
    w.open(path);
    // Kept to be compared for exact equality below. That works for a double because the value must
    // be the untouched one, not one measured again.
    const double duration = w.workspace.media_session()->_get_mediaDuration();
    const fs::path empty = w.in_dir("empty.mp4");
    test::write_text(empty, "");
    const fs::path text = w.in_dir("notes.mp4");
    test::write_text(text, "Shopping list\nmilk\nbread\n");
    // Subtitle files, which their demuxers would read whole, are refused from their first bytes:
    // one under its own name, one of some megabytes under a media name.
    std::string cues;
    // Each cue takes 63 bytes besides its number, so 40000 cues with 188894 digits come to 2708894
    // bytes, about 2.7 MB.
    for (int i = 0; i < 40000; ++i)
        cues += std::to_string(i + 1) + "\n00:00:01,000 --> 00:00:02,000\nA line of a long subtitle file\n\n";
    // The first three cues take 64 bytes each, 192 together, so 200 bytes hold three whole cues
    // and the start of the fourth. That is enough to be recognised as subtitles.
    test::write_text(w.in_dir("talk.srt"), cues.substr(0, 200));
    test::write_text(w.in_dir("subs.mp4"), cues);
    struct Case {
        fs::path file;
        QString error;
    };
    // The last row's file is not created, so it takes the path of a missing file. Its text is the
    // general one and, unlike the other four, does not begin with the file's name.
    for (const Case& c : {Case{empty, "empty.mp4 is empty: it holds no video or audio."},
                          Case{text, "notes.mp4 is not a video or audio file, or it is damaged."},
                          Case{w.in_dir("talk.srt"),
                               "talk.srt is a subtitle file, not a video or audio file: it cannot be opened as media."},
                          Case{w.in_dir("subs.mp4"),
                               "subs.mp4 is a subtitle file, not a video or audio file: it cannot be opened as media."},
                          Case{w.in_dir("gone.mp4"), "Unable to locate media file"}}) {
        SCOPED_TRACE(c.file.filename().string());
        test::SignalRecorder events;
        events.on(w.workspace.media_session(), &MediaSessionController::corrupt_mp4_detected, "corrupt");
        // The return value is left unchecked because the rows need not agree on it: a missing file
        // is refused by the call itself, as the test of missing sources shows. What the rows share
        // is an error text in the end.
        w.workspace.media_session()->openMedia(path_arg(c.file));
        // From the second row on, the text of the row before has to be emptied or replaced by
        // openMedia(), or this wait could end on the old message. The expected texts all differ,
        // so a stale one does not pass the comparison below.
        ASSERT_TRUE(test::spin_until([&] { return !w.workspace.media_session()->_get_mediaError().isEmpty(); }, 10000));
        ASSERT_TRUE(w.wait_for("ready"));
        EXPECT_EQ(w.workspace.media_session()->_get_mediaError(), c.error);
        EXPECT_TRUE(events.take().empty()) << "a file that is no recording is not offered for repair";
        EXPECT_EQ(w.workspace.media_session()->_get_mediaDisplayName().toStdString(), path.filename().string());
        EXPECT_EQ(w.workspace.media_session()->_get_mediaDuration(), duration);
        EXPECT_EQ(w.join_paths(), std::vector<std::string>{path.string()});
    }
}

// The way from offer to playable file, end to end: the failed open offers the repair, the recovery
// controller already knows input and output, the user's part is a reference recording, and the
// result is opened like any other media.
TEST(MediaSession, TheOfferedRecoveryMakesAFileThatOpens) {
    Workspace w("ws_load_recovery");
    const auto recordings = media::test::recovery_recordings({"h264_aac", "libx264", 0, "aac"});
    const fs::path damaged = w.in_dir("CAMERA.MP4");
    // The output is proposed beside the damaged file, so working on a copy keeps the repaired file
    // in the workspace's folder as well.
    fs::copy_file(recordings.damaged, damaged);
    QString offered;
    QObject::connect(w.workspace.media_session(), &MediaSessionController::corrupt_mp4_detected, &w.workspace,
                     [&](const QString& p) { offered = p; });
    ASSERT_TRUE(w.workspace.media_session()->openMedia(path_arg(damaged)));
    ASSERT_TRUE(test::spin_until([&] { return !offered.isEmpty(); }, 20000));
    auto* recovery = qobject_cast<RecoveryController*>(w.workspace._get_recoveryController());
    ASSERT_NE(recovery, nullptr);
    // "_fixed" goes between the name and the extension, and the extension keeps its capitals:
    // CAMERA.MP4 becomes CAMERA_fixed.MP4.
    const fs::path repaired = w.in_dir("CAMERA_fixed.MP4");
    EXPECT_EQ(recovery->_get_output_path().toStdString(), repaired.string());
    recovery->set_reference_path(QString::fromStdString(recordings.reference.string()));
    ASSERT_TRUE(recovery->start_recovery());
    // The wait ends on any status but "recovering", so a failed repair stops it at once instead of
    // using up the timeout. The next line then tells success from failure and prints the
    // controller's message.
    ASSERT_TRUE(test::spin_until([&] { return recovery->_get_status() != "recovering"; }, 30000));
    ASSERT_EQ(recovery->_get_status(), "completed") << recovery->_get_error_message().toStdString();
    EXPECT_EQ(decode_errors(repaired), "");
    w.open(repaired);
    EXPECT_EQ(w.workspace.media_session()->_get_mediaDisplayName(), "CAMERA_fixed.MP4");
}

// Damage that no repair is offered for. No media is open in this workspace, so the status stays at
// "error"; with media open, the same kind of failure goes back to "ready".
TEST(MediaSession, OtherDamagedFilesShowTheirError) {
    Workspace w("ws_load_damaged");
    struct Case {
        std::string name;
        std::string bytes;
    };
    // A Matroska name never offers the repair; an MP4 name whose file has an intact "moov" is no
    // repair case either.
    const std::string mp4_head = test::read_text(clip("load_damaged.mp4", "1")).substr(0, 4000);
    for (const Case& c : {Case{"garbage.mkv", std::string(3000, 'x')}, Case{"head.mkv", mp4_head}}) {
        const fs::path path = w.in_dir(c.name);
        test::write_text(path, c.bytes);
        test::SignalRecorder events;
        events.on(w.workspace.media_session(), &MediaSessionController::corrupt_mp4_detected, "corrupt");
        // The call still returns true because the file is there; that its content is unusable
        // comes out later, hence the wait for the status.
        ASSERT_TRUE(w.workspace.media_session()->openMedia(path_arg(path)));
        ASSERT_TRUE(w.wait_for("error")) << c.name;
        EXPECT_NE(w.workspace.media_session()->_get_mediaError(), "") << c.name;
        EXPECT_EQ(w.workspace.media_session()->_get_mediaDisplayName(), "");
        EXPECT_TRUE(events.take().empty()) << c.name;
    }
}

// A newer open replaces an older one that has not finished. The first clip is the longer of the
// two, 3 against 1, so its result may well arrive after the second file is already attached, and
// it must then be dropped.
TEST(MediaSession, TwoOpensInQuickSuccessionApplyOnlyTheSecond) {
    Workspace w("ws_load_race");
    const fs::path first = clip("load_first.mp4", "3", "300");
    const fs::path second = clip("load_second.mp4", "1", "600");
    test::SignalRecorder attached;
    QObject::connect(w.project(), &models::ProjectModel::media_changed, &w.workspace,
                     [&](const std::shared_ptr<splicora::MediaContainer>& c) {
                         // A change without a container attaches nothing and is not counted. The
                         // recorder serves here as a plain list, filled by hand with the path of
                         // each attached container.
                         if (c) attached.events.push_back(c->path);
                     });
    ASSERT_TRUE(w.workspace.media_session()->openMedia(path_arg(first)));
    ASSERT_TRUE(w.workspace.media_session()->openMedia(path_arg(second)));
    ASSERT_TRUE(w.wait_for("ready"));
    // Long enough for the first file's indexing to have ended as well.
    test::spin_until([] { return false; }, 600);
    EXPECT_EQ(attached.take(), std::vector<std::string>{second.string()});
    EXPECT_EQ(w.join_paths(), std::vector<std::string>{second.string()});
    EXPECT_EQ(w.workspace.media_session()->_get_mediaDisplayName().toStdString(), second.filename().string());
}

// Adding to the join list differs from opening: a bad file is reported through join_add_failed,
// while the media error stays empty and the status goes back to "ready" without passing "error".
TEST(MediaSession, AFailedAdditionShowsNoErrorAndAcceptsTheNext) {
    Workspace w("ws_load_add_fails");
    const fs::path path = clip("load_add.mp4", "1");
    w.open(path);
    const fs::path broken = w.in_dir("broken.mp4");
    test::write_text(broken, std::string(2000, 'x'));
    test::SignalRecorder statuses;
    statuses.on(w.workspace.media_session(), &MediaSessionController::mediaStatusChanged,
                [&] { return w.status().toStdString(); });
    QString refusal;
    QObject::connect(w.workspace.media_session(), &MediaSessionController::join_add_failed, &w.workspace,
                     [&](const QString& message) { refusal = message; });
    ASSERT_TRUE(w.workspace.media_session()->addMedia(path_arg(broken)));
    // The file itself is good and is accepted further down, so the addition still running is what
    // refuses it here.
    EXPECT_FALSE(w.workspace.media_session()->addMedia(path_arg(path))) << "one addition at a time";
    ASSERT_TRUE(test::spin_until([&] { return statuses.events.size() >= 2; }));
    EXPECT_EQ(statuses.take(), (std::vector<std::string>{"loading", "ready"}));
    EXPECT_EQ(w.workspace.media_session()->_get_mediaError(), "");
    EXPECT_EQ(refusal, "broken.mp4 is not a video or audio file, or it is damaged.");
    EXPECT_EQ(w.join_paths(), std::vector<std::string>{path.string()});
    // The same file may stand in the list twice: the count goes from 1 to 2. It also shows that
    // the failed addition no longer blocks a new one.
    ASSERT_TRUE(w.workspace.media_session()->addMedia(path_arg(path)));
    ASSERT_TRUE(test::spin_until([&] { return w.join()->file_count() == 2; }));
}

// A still picture, or a file with nothing that runs for a time, is no file of a join: it is refused
// when it is added, saying why, and the list stays as it was.
TEST(MediaSession, AJoinRefusesStillImagesAndFilesWithoutADuration) {
    Workspace w("ws_join_no_stills");
    const fs::path path = clip("join_stills.mp4", "1");
    w.open(path);
    const fs::path cues = w.in_dir("join_cues.srt");
    test::write_text(cues, "1\n00:00:00,000 --> 00:00:01,000\nHello\n");
    const fs::path subtitles = w.in_dir("join_subtitles_only.mkv");
    // ffmpeg wraps the cue in a Matroska file with a subtitle stream and nothing else, so the
    // container itself is valid. "-y" lets it write over a file left by an earlier run.
    ASSERT_EQ(test::run_process({"ffmpeg", "-v", "error", "-y", "-i", cues.string(), "-c:s", "srt", subtitles.string()})
                  .exit_code,
              0);
    const std::string still = ": it is a still image, and only video and audio recordings can be joined";
    // The third row is H.264 in a video container but holds a single frame, so neither the
    // extension nor the codec alone can decide what counts as a still image.
    const std::vector<std::pair<fs::path, std::string>> rows = {
        {test::ffmpeg_fixture("join_still.png", {"-f", "lavfi", "-i", "color=red:size=64x48", "-frames:v", "1"}),
         still},
        {test::ffmpeg_fixture("join_still.jpg", {"-f", "lavfi", "-i", "color=blue:size=64x48", "-frames:v", "1"}),
         still},
        {test::ffmpeg_fixture("join_one_frame.mkv", {"-f", "lavfi", "-i", "color=green:size=64x48", "-frames:v", "1",
                                                     "-c:v", "libx264", "-pix_fmt", "yuv420p"}),
         still},
        {subtitles, ": it holds no video or audio that runs for a time"},
    };
    for (const auto& [file, why] : rows) {
        SCOPED_TRACE(file.filename().string());
        QString refusal;
        // The lambda writes to a string that lives for one round of the loop. The connection is
        // therefore kept and cut before the round ends, or the next row's signal would write to a
        // destroyed string.
        const auto connection = QObject::connect(w.workspace.media_session(), &MediaSessionController::join_add_failed,
                                                 &w.workspace, [&](const QString& text) { refusal = text; });
        ASSERT_TRUE(w.workspace.media_session()->addMedia(path_arg(file)));
        ASSERT_TRUE(test::spin_until([&] { return !refusal.isEmpty(); }));
        QObject::disconnect(connection);
        EXPECT_EQ(refusal.toStdString(), "Cannot join " + file.filename().string() + why);
        EXPECT_EQ(w.join_paths(), std::vector<std::string>{path.string()});
        EXPECT_TRUE(w.wait_for("ready"));
    }
}

// A file whose video an export cannot copy on from the first file's (same codec and size, another
// encoder configuration) joins the list, and the addition says that a re-encode joins them. The
// same encode in another container (Annex B instead of avcC) is one configuration: nothing said.
TEST(MediaSession, AFileWhoseVideoCannotBeCopiedOnJoinsWithANotice) {
    Workspace w("ws_join_configuration");
    const fs::path first = clip("join_config_a.mp4", "1");
    // x264's ultrafast preset switches off features such as CABAC that are noted in the stream's
    // parameter sets, so the decoder configuration can differ although the codec is the same.
    const fs::path other = test::ffmpeg_fixture(
        "join_config_b.mp4", {"-f",       "lavfi",   "-i",      "testsrc2=size=64x48:rate=25:duration=1",
                              "-f",       "lavfi",   "-i",      "sine=frequency=440:duration=1",
                              "-c:v",     "libx264", "-preset", "ultrafast",
                              "-g",       "25",      "-bf",     "0",
                              "-pix_fmt", "yuv420p", "-c:a",    "aac",
                              "-ar",      "48000",   "-ac",     "2",
                              "-shortest"});
    const fs::path remuxed = w.in_dir("join_config_a.ts");
    // "-c copy" moves the packets without encoding them again, and the .ts extension selects
    // MPEG-TS, so what changes is the wrapping and not the encode.
    ASSERT_EQ(test::run_process({"ffmpeg", "-v", "error", "-y", "-i", first.string(), "-c", "copy", remuxed.string()})
                  .exit_code,
              0);
    w.open(first);
    const std::vector<std::pair<fs::path, std::string>> rows = {
        {remuxed, ""},
        {other, "Cannot join " + other.filename().string() +
                    ": video codec configuration differs from the first file's. The file was added: choose "
                    "\u201cRe-encode\u201d in the export to join them."},
    };
    for (const auto& [file, said] : rows) {
        SCOPED_TRACE(file.filename().string());
        QString notice;
        const auto connection = QObject::connect(w.workspace.media_session(), &MediaSessionController::join_add_notice,
                                                 &w.workspace, [&](const QString& text) { notice = text; });
        // Read anew for each row, since both files stay in the list: the first row goes from 1 to
        // 2, the second from 2 to 3.
        const int before = w.join()->file_count();
        ASSERT_TRUE(w.workspace.media_session()->addMedia(path_arg(file)));
        ASSERT_TRUE(test::spin_until([&] { return w.join()->file_count() == before + 1; }));
        // A second addition is refused while one is running, so the next row has to wait for this
        // one's end. The notice has to arrive by then too, as the connection is cut right after.
        EXPECT_TRUE(w.wait_for("ready"));
        QObject::disconnect(connection);
        EXPECT_EQ(notice.toStdString(), said);
    }
}

// Closing drops what is attached and not what is on its way. The list is empty straight after
// closeMedia(), and the open started before it still attaches its file.
TEST(MediaSession, CloseWhileAnOpenRunsStillAttachesThatOpen) {
    Workspace w("ws_load_close");
    const fs::path before = clip("load_close_a.mp4", "1");
    const fs::path after = clip("load_close_b.mp4", "1", "700");
    w.open(before);
    ASSERT_TRUE(w.workspace.media_session()->openMedia(path_arg(after)));
    w.workspace.media_session()->closeMedia();
    EXPECT_EQ(w.join()->file_count(), 0);
    ASSERT_TRUE(w.wait_for("ready"));
    EXPECT_EQ(w.join_paths(), std::vector<std::string>{after.string()});
}

// One media change, one written sequence: the children react in attach()'s order. (The timeline
// backend reacts before attach(): what the export form hears from it comes before the analysis.)
TEST(MediaSession, AttachRunsTheChildrensReactionsInItsOrder) {
    Workspace w("ws_attach_order");
    const fs::path path = clip("attach_order.mp4", "1");
    test::SignalRecorder events;
    // One signal is picked per child as the mark that it has reacted, and all go into one
    // recorder, so the order of the list is the order of the reactions.
    events.on(w.workspace.analysis_controller(), &AnalysisController::tracksChanged, "analysis");
    events.on(w.workspace.export_controller(), &ExportController::track_selection_updated, "export");
    events.on(w.workspace.export_form_controller(), &ExportFormController::validation_changed, "export form");
    events.on(w.workspace.media_session(), &MediaSessionController::mediaMetadataChanged, "session");
    // The reactions from the analysis controller's on, each run of repeats once, the first `n`.
    const auto sequence = [](std::vector<std::string> seen, std::size_t n) {
        // Without any "analysis" find() returns the end and the whole list is erased, so a missing
        // reaction shows as an empty sequence and fails the comparison.
        seen.erase(seen.begin(), std::find(seen.begin(), seen.end(), "analysis"));
        // unique() merges neighbours and nothing else: analysis, analysis, export form, analysis
        // becomes analysis, export form, analysis. A child that reacts again out of turn therefore
        // still shows.
        seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
        if (seen.size() > n) seen.resize(n);
        return seen;
    };
    w.open(path);
    EXPECT_EQ(sequence(events.take(), 4), (std::vector<std::string>{"analysis", "export form", "export", "session"}));
    w.workspace.media_session()->closeMedia();
    // Closing is checked over three reactions. The export controller's track_selection_updated is
    // not among them, unlike on opening.
    EXPECT_EQ(sequence(events.take(), 3), (std::vector<std::string>{"analysis", "export form", "session"}));
}

// What a media change says to the window's lists and to the export form: the transcription's track
// list once, the form made anew once (by its own controller, checked once); rows made again on the
// timeline (each step of a waveform being made) rebuild neither list.
TEST(MediaSession, AMediaChangeSaysEachListOnceAndMakesTheExportFormOnce) {
    Workspace w("ws_open_said_once");
    test::SignalRecorder events;
    // transcription() hands out another type than the controller whose signal is needed.
    // static_cast does no check at run time, so the object behind it has to be a
    // TranscriptionController.
    events.on(static_cast<TranscriptionController*>(w.workspace.transcription()),
              &TranscriptionController::tracksChanged, "tracks");
    events.on(w.workspace.export_form_controller(), &ExportFormController::track_labels_changed, "labels");
    events.on(w.workspace.export_form_controller(), &ExportFormController::form_state_changed, "form");
    events.on(w.workspace.export_form_controller(), &ExportFormController::validation_changed, "checked");
    w.open(clip("said_once.mp4", "1"));
    const auto seen = events.take();
    // Opening also sends form signals, whose number is not fixed here, so "tracks" is counted
    // instead of comparing the whole list.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "tracks"), 1);
    EXPECT_EQ(w.workspace.transcription()->tracks().size(), 1);

    const auto container = w.project()->media_container();
    ASSERT_TRUE(container);
    // The handler is called directly with the container already open, which separates the form's
    // own work from the rest of an open: one check, then one form change, and no new track labels.
    w.workspace.export_form_controller()->on_media_changed(container);
    EXPECT_EQ(events.take(), (std::vector<std::string>{"checked", "form"}));
    // The export controller hears of the same change, but making the form is not its task; any
    // event here would mean the form is made twice per open.
    w.workspace.export_controller()->on_project_media_changed(container);
    EXPECT_TRUE(events.take().empty());

    // Emitted by hand in place of the timeline's own work. Neither the track list nor the form may
    // answer it, or each such step would rebuild them.
    emit w.workspace.timeline_backend()->trackDataChanged();
    EXPECT_TRUE(events.take().empty());
    EXPECT_EQ(w.workspace.transcription()->tracks().size(), 1);
}

}  // namespace
}  // namespace vlr::controllers::flows_test
