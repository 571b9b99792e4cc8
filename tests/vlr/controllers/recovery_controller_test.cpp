// The repair controller on a real task manager, with a stand-in repair the test steers.
#include "vlr/controllers/recovery_controller.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "support/fixtures.h"
#include "support/qt_support.h"
#include "support/signal_recorder.h"
#include "vlr/media/mp4_recovery/recovery_fixtures.h"

namespace vlr::controllers {
namespace {

using Events = std::vector<std::string>;

// A repair that reports one progress value, then waits until the test releases it, and ends as the
// test said: a result, or a throw.
struct StubRecovery {
    // Ends the stub's waiting loop. It stays true once set, so a later run goes straight through
    // unless the test puts it back to false first.
    std::atomic<bool> release{false};
    std::atomic<bool> started{false};
    std::atomic<bool> saw_cancel{false};
    std::atomic<int> runs{0};
    // The worker takes this lock to store the output path, and again to read `throws`,
    // `throw_text` and `result` at the end of a run.
    std::mutex mutex;
    media::RecoveryResult result;
    std::string throw_text;  // thrown instead of returning when set
    bool throws = false;
    QString last_output;

    // The returned callable keeps a pointer to this stub, so the stub must outlive any task that
    // still runs it.
    RecoveryFunction function() {
        return [this](const QString&, const QString&, const QString& output, const ProgressReporter& progress,
                      const CancelChecker& is_cancelled) {
            ++runs;
            {
                std::lock_guard lock(mutex);
                last_output = output;
            }
            started = true;
            if (progress) progress(QVariant::fromValue(media::RecoveryProgress{"Scanning...", 42}));
            // `release` is tested before the cancel check, so a stub released first ends with its
            // prepared outcome even if a cancel was also requested. Otherwise a cancel is noticed
            // at the next poll, about 2 ms later.
            while (!release) {
                if (is_cancelled && is_cancelled()) {
                    saw_cancel = true;
                    // Progress sent after the cancel on purpose: a controller that still listened
                    // would move from 42 to 60, which the cancel test checks for.
                    if (progress) progress(QVariant::fromValue(media::RecoveryProgress{"Scanning...", 60}));
                    throw media::RecoveryCancelled();
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            // Reported before the outcome is chosen, so a run that goes on to throw or return an
            // error has also reported 100.
            if (progress) progress(QVariant::fromValue(media::RecoveryProgress{"Recovery complete", 100}));
            std::lock_guard lock(mutex);
            if (throws) throw std::runtime_error(throw_text);
            return result;
        };
    }
};

// Each test gets its own task manager, controller and stub. Controller signals are recorded as
// short strings, so a test can compare a whole sequence, order included, with one list.
class RecoveryControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        tasks = std::make_unique<models::TaskManager>();
        controller = std::make_unique<RecoveryController>(tasks.get(), nullptr, stub.function());
        using C = RecoveryController;
        // Progress signals are not recorded. They would otherwise turn up inside the event lists
        // that the tests compare exactly.
        rec.on(controller.get(), &C::recovery_started, std::string("started"));
        rec.on(controller.get(), &C::recovery_completed,
               [](const QString& p) { return "completed:" + p.toStdString(); });
        rec.on(controller.get(), &C::recovery_failed, [](const QString& m) { return "failed:" + m.toStdString(); });
        rec.on(controller.get(), &C::status_changed, [](const QString& s) { return "status=" + s.toStdString(); });
        dir = vlr::test::scratch_dir("recovery_controller");
    }
    void TearDown() override {
        // Lets a stub that is still waiting leave its loop. Without it a test that ended early
        // would leave the worker polling while the wait below runs out.
        stub.release = true;
        controller.reset();
        tasks->wait_for_all(5000);
    }

    // Writes two small text files as the inputs. Their content does not matter here, because the
    // stub ignores both input paths.
    void set_paths() {
        vlr::test::write_text(dir / "clip.mp4", "damaged");
        vlr::test::write_text(dir / "ref.mp4", "reference");
        controller->set_corrupt_path(QString::fromStdString((dir / "clip.mp4").string()));
        controller->set_reference_path(QString::fromStdString((dir / "ref.mp4").string()));
    }

    // Releases the stub and waits for the status to leave "recovering". True says that the run
    // ended, not that it succeeded, so callers check the status or the events themselves.
    bool finish() {
        stub.release = true;
        return vlr::test::spin_until([this] { return controller->_get_status() != "recovering"; });
    }

    // Members are destroyed in reverse order: the controller goes before the task manager it
    // points to, and the stub outlives both because the repair callable refers to it.
    StubRecovery stub;
    std::unique_ptr<models::TaskManager> tasks;
    std::unique_ptr<RecoveryController> controller;
    vlr::test::SignalRecorder rec;
    std::filesystem::path dir;
};

TEST_F(RecoveryControllerTest, ASuccessfulRecoveryCompletesWithItsOutputPathAndLastProgress) {
    // No paths are set yet, so the start is refused.
    EXPECT_FALSE(controller->start_recovery());
    set_paths();
    // The output path is derived from the damaged file's name: clip.mp4 gives clip_fixed.mp4.
    EXPECT_TRUE(controller->_get_output_path().endsWith("clip_fixed.mp4"));
    stub.result.success = true;
    stub.result.output_path = controller->_get_output_path().toStdString();
    // Drops what setting the paths may have recorded, so that the list compared below begins with
    // the start.
    rec.take();
    ASSERT_TRUE(controller->start_recovery());
    EXPECT_FALSE(controller->start_recovery()) << "a second start while one runs";
    ASSERT_TRUE(vlr::test::spin_until([this] { return controller->_get_progress_percent() == 42; }));
    EXPECT_EQ(controller->_get_progress_message(), "Scanning...");
    ASSERT_TRUE(finish());
    // One "started" although start was called twice: the refused second call left no event.
    EXPECT_EQ(rec.take(), (Events{"status=recovering", "started", "status=completed",
                                  "completed:" + controller->_get_output_path().toStdString()}));
    // The last progress value may arrive after the status has changed, so it is waited for rather
    // than checked at once.
    ASSERT_TRUE(vlr::test::spin_until([this] { return controller->_get_progress_percent() == 100; }));
    EXPECT_EQ(controller->_get_progress_message(), "Recovery complete");
    ASSERT_TRUE(controller->model()->result());
    EXPECT_TRUE(controller->model()->result()->success);
    EXPECT_EQ(controller->_get_warning_message(), "");
    EXPECT_FALSE(controller->_get_can_recover());
    EXPECT_FALSE(controller->start_recovery()) << "a completed repair needs a reset first";
    controller->reset();
    EXPECT_EQ(controller->_get_corrupt_path(), "");
    EXPECT_EQ(controller->_get_status(), "idle");
}

TEST_F(RecoveryControllerTest, ARecoveryThatStoppedEarlyCompletesWithItsWarningUntilReset) {
    set_paths();
    stub.result.success = true;
    stub.result.output_path = controller->_get_output_path().toStdString();
    stub.result.warning = "Only part of the recording could be repaired";
    EXPECT_EQ(controller->_get_warning_message(), "");
    ASSERT_TRUE(controller->start_recovery());
    EXPECT_EQ(controller->_get_warning_message(), "") << "not while it runs";
    ASSERT_TRUE(finish());
    EXPECT_EQ(controller->_get_status(), "completed");
    EXPECT_EQ(controller->_get_error_message(), "");
    // The stub's result is set before the start and not changed afterwards, so it can be read here
    // without the lock.
    EXPECT_EQ(controller->_get_warning_message().toStdString(), *stub.result.warning);
    // Reads the same text by its property name, which is how QML reaches it.
    EXPECT_EQ(controller->property("warningMessage").toString().toStdString(), *stub.result.warning);
    controller->reset();
    EXPECT_EQ(controller->_get_warning_message(), "");
}

// Covers a returned failure and a thrown one, each with and without a text. An empty text gives
// the general "Recovery failed" in both.
TEST_F(RecoveryControllerTest, FailuresSetTheErrorAndAllowAnotherStart) {
    struct Case {
        bool throws;
        std::string text;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {false, "No video frames recovered", "No video frames recovered"},
        {false, "", "Recovery failed"},
        {true, "Bad box in the reference", "Bad box in the reference"},
        {true, "", "Recovery failed"},
    };
    set_paths();
    for (const Case& c : cases) {
        // The previous round's finish() left this true, and the stub would no longer wait.
        stub.release = false;
        {
            std::lock_guard lock(stub.mutex);
            stub.throws = c.throws;
            stub.throw_text = c.text;
            stub.result = media::RecoveryResult{};
            // With an empty text the error keeps its default, so the second case is a failed
            // result that gives no reason.
            if (!c.throws && !c.text.empty()) stub.result.error = c.text;
        }
        rec.take();
        ASSERT_TRUE(controller->start_recovery()) << c.expected;
        ASSERT_TRUE(finish());
        // From the second round on, the run starts out of the error status, and no "status=idle"
        // comes in between.
        EXPECT_EQ(rec.take(), (Events{"status=recovering", "started", "status=error", "failed:" + c.expected}));
        EXPECT_EQ(controller->_get_error_message().toStdString(), c.expected);
        if (!c.throws) EXPECT_EQ(controller->model()->result()->error, stub.result.error);
        // Unlike a completed repair, a failed one can be started again without a reset.
        EXPECT_TRUE(controller->_get_can_recover());
    }
}

TEST_F(RecoveryControllerTest, CancelStopsTheRecoveryDropsItsOutcomeAndWaitsForItToEnd) {
    set_paths();
    stub.result.success = true;
    ASSERT_TRUE(controller->start_recovery());
    // Waiting for 42 makes sure the repair is running and its first progress has arrived, so a
    // later change could only come from the cancelled run.
    ASSERT_TRUE(vlr::test::spin_until([this] { return controller->_get_progress_percent() == 42; }));
    rec.take();
    controller->cancel();
    EXPECT_EQ(controller->_get_status(), "idle");
    EXPECT_TRUE(controller->_get_can_recover());
    // cancel() sets the status to idle at once, while the worker still has to notice the request.
    // In between, `_get_can_recover()` is true and start_recovery() still refuses.
    EXPECT_TRUE(controller->cancelled_recovery_running());
    EXPECT_FALSE(controller->start_recovery()) << "the cancelled repair still runs";
    ASSERT_TRUE(vlr::test::spin_until([this] { return !controller->cancelled_recovery_running(); }, 500));
    EXPECT_TRUE(stub.saw_cancel);
    // The condition is never true, so this waits out its full time and gives late signals from the
    // cancelled run a chance to arrive before the checks.
    vlr::test::spin_until([] { return false; }, 50);
    // The RecoveryCancelled thrown by the stub must not show up as a "failed:" event or an error
    // status.
    EXPECT_EQ(rec.take(), (Events{"status=idle"}));
    EXPECT_FALSE(controller->model()->result());
    EXPECT_EQ(controller->_get_progress_percent(), 42) << "stale progress of the cancelled repair is dropped";

    controller->cancel();  // nothing runs: nothing changes
    EXPECT_EQ(rec.take(), Events{});
    stub.saw_cancel = false;
    stub.started = false;
    ASSERT_TRUE(controller->start_recovery());
    ASSERT_TRUE(finish());
    EXPECT_EQ(controller->_get_status(), "completed");
    // Two runs for three start calls: the one refused during the cancel never reached the repair.
    EXPECT_EQ(stub.runs, 2);
}

TEST_F(RecoveryControllerTest, ResetDuringARecoveryClearsEverything) {
    set_paths();
    ASSERT_TRUE(controller->start_recovery());
    controller->reset();
    EXPECT_EQ(controller->_get_status(), "idle");
    EXPECT_EQ(controller->_get_output_path(), "");
    EXPECT_EQ(controller->_get_reference_audio_track_count(), 0);
    // The stub may end through the cancel or through this release, and in both cases the model
    // must hold no result.
    stub.release = true;
    vlr::test::spin_until([this] { return !controller->cancelled_recovery_running(); });
    EXPECT_FALSE(controller->model()->result());
}

TEST_F(RecoveryControllerTest, AnOutputThatIsAnInputIsRefused) {
    set_paths();
    controller->set_output_path(controller->_get_reference_path());
    rec.take();
    EXPECT_FALSE(controller->start_recovery());
    // The refusal comes before any status change, so the error message is set without a "failed:"
    // event.
    EXPECT_EQ(rec.take(), Events{});
    EXPECT_EQ(controller->_get_error_message(), "The output file must not be the damaged file or the reference");
    EXPECT_EQ(stub.runs, 0);
}

TEST_F(RecoveryControllerTest, TheReferenceTrackCountFollowsTheLastReference) {
    const auto rec_files = media::test::recovery_recordings({"h264_aac", "libx264", 0, "aac"});
    vlr::test::SignalRecorder counts;
    counts.on(controller.get(), &RecoveryController::reference_audio_track_count_changed,
              [](int n) { return std::to_string(n); });
    // Two references in a row: only the second one's count is kept.
    controller->set_reference_path(QString::fromStdString(rec_files.reference.string()));
    controller->set_reference_path(QString::fromStdString((dir / "none.mp4").string()));
    // A fixed wait, since the expected count of 0 is already there and gives nothing to wait for.
    // A late count from the first reference would show up as 1.
    vlr::test::spin_until([] { return false; }, 300);
    EXPECT_EQ(controller->_get_reference_audio_track_count(), 0);
    controller->set_reference_path(QString::fromStdString(rec_files.reference.string()));
    ASSERT_TRUE(vlr::test::spin_until([this] { return controller->_get_reference_audio_track_count() == 1; }));
    EXPECT_FALSE(controller->_get_has_multiple_audio_tracks());
    // A single "1" shows that the first reference's count was not announced and that staying at 0
    // sent no signal.
    EXPECT_EQ(counts.take(), (Events{"1"}));
    controller->set_reference_path("");
    EXPECT_EQ(controller->_get_reference_audio_track_count(), 0);
}

TEST(RecoveryControllerRecovery, RunsTheRealRecoveryOnARecording) {
    const auto rec = media::test::recovery_recordings({"h264_aac", "libx264", 0, "aac"});
    models::TaskManager tasks;
    // Without a third argument the controller uses its own repair instead of a stub.
    RecoveryController controller(&tasks);
    const auto out = vlr::test::scratch_dir("recovery_controller_real") / "repaired.mp4";
    controller.set_corrupt_path(QString::fromStdString(rec.damaged.string()));
    controller.set_reference_path(QString::fromStdString(rec.reference.string()));
    controller.set_output_path(QString::fromStdString(out.string()));
    ASSERT_TRUE(controller.start_recovery());
    // Real media work needs far more time than the stub, hence the long limit.
    ASSERT_TRUE(vlr::test::spin_until([&] { return controller._get_status() != "recovering"; }, 20000));
    EXPECT_EQ(controller._get_status(), "completed") << controller._get_error_message().toStdString();
    EXPECT_TRUE(std::filesystem::exists(out));
    ASSERT_TRUE(vlr::test::spin_until([&] { return controller._get_progress_percent() == 100; }));
}

}  // namespace
}  // namespace vlr::controllers
