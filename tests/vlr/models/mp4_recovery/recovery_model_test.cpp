// The repair state model: signal orders, canRecover transitions and the proposed output path.
#include "vlr/models/mp4_recovery/recovery_model.h"

#include <gtest/gtest.h>

#include <QDir>

#include <filesystem>
#include <string>
#include <vector>

#include "support/signal_recorder.h"

namespace vlr::models {
namespace {

using Events = std::vector<std::string>;

// Records every change signal as "<name>=<value>".
class RecordedModel {
public:
    RecordedModel() {
        using M = RecoveryModel;
        // Builds one formatter per signal. The inner lambda keeps only the pointer to the name,
        // which stays valid because every caller passes a string literal.
        const auto text = [](const char* name) {
            return [name](const QString& v) { return std::string(name) + "=" + v.toStdString(); };
        };
        const auto number = [](const char* name) {
            return [name](int v) { return std::string(name) + "=" + std::to_string(v); };
        };
        rec.on(&model, &M::corrupt_path_changed, text("corrupt"));
        rec.on(&model, &M::reference_path_changed, text("reference"));
        rec.on(&model, &M::output_path_changed, text("output"));
        rec.on(&model, &M::status_changed, text("status"));
        rec.on(&model, &M::error_message_changed, text("error"));
        rec.on(&model, &M::can_recover_changed, [](bool v) { return std::string("can=") + (v ? "true" : "false"); });
        rec.on(&model, &M::progress_percent_changed, number("percent"));
        rec.on(&model, &M::progress_message_changed, text("message"));
        rec.on(&model, &M::reference_audio_track_count_changed, number("tracks"));
    }
    // Declared before the recorder, so it is destroyed after it and outlives the object that
    // watches it.
    RecoveryModel model;
    vlr::test::SignalRecorder rec;
};

TEST(RecoveryModel, ChoosingTheDamagedFileProposesAnOutputAndAnnouncesCanRecoverEachTime) {
    RecordedModel m;
    m.model.set_reference_path("/rec/ref.mp4");
    // canRecover was already false, yet it is announced: a path change emits it whether or not its
    // value moved.
    EXPECT_EQ(m.rec.take(), (Events{"reference=/rec/ref.mp4", "can=false"}));
    m.model.set_corrupt_path("/rec/clip.MP4");
    // canRecover is emitted twice because the output path is still empty at the first emission.
    // Once the proposal is stored, all three paths are set and it turns true.
    EXPECT_EQ(m.rec.take(), (Events{"corrupt=/rec/clip.MP4", "can=false", "output=/rec/clip_fixed.MP4", "can=true"}));
    EXPECT_TRUE(m.model._get_can_recover());

    // The same value again: nothing at all. Another damaged file keeps the output path.
    m.model.set_corrupt_path("/rec/clip.MP4");
    m.model.set_reference_path("/rec/ref.mp4");
    EXPECT_EQ(m.rec.take(), Events{});
    m.model.set_corrupt_path("/rec/other.mp4");
    // The output path is already filled, so no proposal is made and one canRecover signal is
    // enough.
    EXPECT_EQ(m.rec.take(), (Events{"corrupt=/rec/other.mp4", "can=true"}));
    m.model.set_corrupt_path("");
    EXPECT_EQ(m.rec.take(), (Events{"corrupt=", "can=false"}));
    // Clearing the damaged file leaves the earlier proposal in place, so the output path may name
    // a file that belongs to an earlier choice.
    EXPECT_EQ(m.model._get_output_path(), "/rec/clip_fixed.MP4");

    // A cleared output path is proposed again only for a different damaged file.
    m.model.set_corrupt_path("/rec/other.mp4");
    m.model.set_output_path("");
    m.rec.take();
    // The stored path is the same, so the setter stops before the proposal step and the output
    // path stays empty.
    m.model.set_corrupt_path("/rec/other.mp4");
    EXPECT_EQ(m.rec.take(), Events{});
    m.model.set_corrupt_path("/rec/third.mov");
    EXPECT_EQ(m.rec.take(), (Events{"corrupt=/rec/third.mov", "can=false", "output=/rec/third_fixed.mov", "can=true"}));
}

TEST(RecoveryModel, CanRecoverFollowsTheStatus) {
    RecordedModel m;
    // This also fills the output path by proposal, so with the reference set below, the status
    // alone decides canRecover in the steps.
    m.model.set_corrupt_path("/a/clip.mp4");
    m.model.set_reference_path("/a/ref.mp4");
    m.rec.take();
    const std::vector<std::pair<QString, Events>> steps = {
        {"recovering", {"status=recovering", "can=false"}},
        {"idle", {"status=idle", "can=true"}},
        {"recovering", {"status=recovering", "can=false"}},
        {"error", {"status=error", "can=true"}},
        {"error", {}},
        {"completed", {"status=completed", "can=false"}},
        {"something else", {"status=something else", "can=false"}},
    };
    // One model runs through all the rows, so each row starts from the status the previous one
    // left and their order matters. The second "error" is silent for that reason, while "something
    // else" after "completed" repeats can=false: every real status change announces canRecover,
    // even when its value stays the same. An unknown status is stored but doesn't allow recovery.
    for (const auto& [status, events] : steps) {
        m.model.set_status(status);
        EXPECT_EQ(m.rec.take(), events) << status.toStdString();
    }
}

TEST(RecoveryModel, ValueSettersSignalOnlyChangesAndTheResultIsSilent) {
    RecordedModel m;
    m.model.set_error_message("bad");
    m.model.set_error_message("bad");
    m.model.set_progress_percent(40);
    m.model.set_progress_percent(40);
    m.model.set_progress_message("Scanning...");
    m.model.set_reference_audio_track_count(2);
    m.model.set_reference_audio_track_count(3);
    EXPECT_EQ(m.rec.take(), (Events{"error=bad", "percent=40", "message=Scanning...", "tracks=2", "tracks=3"}));
    // Derived from the track count: 3 gives true, and 1 below gives false.
    EXPECT_TRUE(m.model._get_has_multiple_audio_tracks());
    m.model.set_reference_audio_track_count(1);
    EXPECT_FALSE(m.model._get_has_multiple_audio_tracks());
    m.rec.take();

    media::RecoveryResult r;
    r.success = true;
    m.model.set_result(r);
    // Storing a result emits nothing, so code that needs it has to read result() after some other
    // signal, such as a status change.
    EXPECT_EQ(m.rec.take(), Events{});
    ASSERT_TRUE(m.model.result());
    EXPECT_TRUE(m.model.result()->success);
    m.model.set_result(std::nullopt);
    EXPECT_FALSE(m.model.result());
}

TEST(RecoveryModel, ResetClearsEverythingAndEmitsAllNineSignals) {
    const Events all = {
        "corrupt=", "reference=", "output=", "status=idle", "error=", "can=false", "percent=0", "message=", "tracks=0"};
    RecordedModel m;
    m.model.reset();
    // Unlike the setters, reset() doesn't compare with the old values: a fresh model emits the
    // full list too. The order is part of the expectation, with canRecover coming after the paths
    // and the status it depends on.
    EXPECT_EQ(m.rec.take(), all);
    m.model.set_corrupt_path("/a/clip.mp4");
    m.model.set_reference_path("/a/ref.mp4");
    m.model.set_status("error");
    m.model.set_result(media::RecoveryResult{});
    m.rec.take();
    m.model.reset();
    EXPECT_EQ(m.rec.take(), all);
    EXPECT_EQ(m.model._get_output_path(), "");
    // Checked directly because no signal reports that the result was dropped.
    EXPECT_FALSE(m.model.result());
}

TEST(RecoveryModel, TheProposedOutputPathInsertsFixedBeforeTheExtension) {
    // A relative input is resolved against the working directory, so the expected path of the last
    // case has to be built at run time.
    const std::string cwd = QDir::currentPath().toStdString();
    const std::vector<std::pair<QString, std::string>> cases = {
        {"/home/user/cam/clip.MP4", "/home/user/cam/clip_fixed.MP4"},
        {"/home/user/cam/take.2.mov", "/home/user/cam/take.2_fixed.mov"},
        {"/home/user/cam.old/clip", "/home/user/cam.old/clip_fixed"},
        {"/home/user/cam/.mp4", "/home/user/cam/.mp4_fixed"},
        {"/home/user/a/../b//clip.mp4", "/home/user/b/clip_fixed.mp4"},
        {"/home/user/./clip.mp4", "/home/user/clip_fixed.mp4"},
        {"clip.mp4", (std::filesystem::path(cwd) / "clip_fixed.mp4").string()},
    };
    // Only the last dot of the file name starts the extension: "take.2.mov" becomes
    // "take.2_fixed.mov". A dot in a directory name, as in "cam.old/clip", doesn't count, and a
    // leading dot belongs to the name, so ".mp4" becomes ".mp4_fixed". The path is also
    // normalized, turning "a/../b//clip.mp4" into "b/clip_fixed.mp4".
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(RecoveryModel::_generate_output_path(in).toStdString(), out) << in.toStdString();
    }
}

}  // namespace
}  // namespace vlr::models
