/*
 * Checks the two-way flow between a settings model kept on disk and the objects that use its
 * values: the preview audio state, and a transcription controller with its cloud counterpart. The
 * first fixture gives each test its own scratch files and counts saves, so a test can tell a real
 * change from an ignored one. The second adds a real transcription controller over a scripted
 * recogniser, then puts the settings controller on top, which pushes the stored values down as it
 * is built. From then on a change on either side travels to the other, and signal and save counts
 * show that the loop stops. Values are often read back through a second model on the same files.
 */
#include "vlr/controllers/settings_controller.h"

#include "vlr/controllers/transcription_controller.h"
#include "vlr/controllers/transcription_rig.h"
#include "vlr/models/cuts/undo_manager.h"
#include "vlr/models/project/project_model.h"
#include "vlr/models/settings/settings_model.h"
#include "vlr/models/tasks/task_manager.h"
#include "vlr/models/timeline/timeline_backend.h"
#include "vlr/models/transcription/scripted_whisper.h"
#include "vlr/models/transcription/transcription_model.h"

#include "support/fixtures.h"
#include "support/model_files.h"
#include "support/settings_files.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

namespace vlr::controllers {
namespace {

// Works only while a test is running, since GoogleTest has no current test info outside one. The
// name goes into the scratch folder's name, which keeps the files of two tests of this fixture
// apart.
std::string test_name() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

// A settings store on scratch files, counting its file writes.
class SettingsSync : public ::testing::Test {
protected:
    // The spy is attached after the model exists, so it counts the saves made from here on.
    void SetUp() override {
        files = test::settings_scratch("settings_sync_" + test_name());
        settings = std::make_unique<models::SettingsModel>(files.settings, files.keysets);
        writes = std::make_unique<QSignalSpy>(settings.get(), &models::SettingsModel::settings_saved);
    }

    // Builds a second model from the same files. Its values come from disk, so a check on it fails
    // if a setter changed only the memory of the first model.
    std::unique_ptr<models::SettingsModel> reload() const {
        return std::make_unique<models::SettingsModel>(files.settings, files.keysets);
    }

    test::SettingsFiles files;
    std::unique_ptr<models::SettingsModel> settings;
    // Declared after the model it watches, so it is destroyed first.
    std::unique_ptr<QSignalSpy> writes;
};

// --- preview audio -----------------------------------------------------------------------------------------

TEST_F(SettingsSync, MasterVolumeIsClampedAndChangesBelowEpsilonAreNoChange) {
    // The small steps bracket the epsilon: 0.5000005 is 5e-7 away from 0.5 and is dropped, while
    // 0.500002 is 2e-6 away and is stored. NaN ends up as 0.0, whereas the infinities clamp to the
    // nearer end of the range.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        double volume;
        double stored;
        bool changes;
    };
    // Each case starts from a cached volume of 0.5.
    for (const Case& c :
         {Case{"above one", 1.5, 1.0, true}, Case{"negative", -0.2, 0.0, true}, Case{"not a number", nan, 0.0, true},
          Case{"plus infinity", inf, 1.0, true}, Case{"minus infinity", -inf, 0.0, true},
          Case{"below epsilon", 0.5000005, 0.5, false}, Case{"just above epsilon", 0.500002, 0.500002, true},
          Case{"a real change", 0.6, 0.6, true}}) {
        SCOPED_TRACE(c.name);
        // The start value goes through the settings and a fresh controller loads it, so no case
        // depends on the result of the one before.
        settings->set_preview_master_volume(0.5);
        SettingsController sync(settings.get());
        sync.initialize_audio_settings();
        ASSERT_EQ(sync.get_master_volume(), 0.5);
        QSignalSpy changed(&sync, &SettingsController::audio_settings_changed);
        // Drops the save that preparing the start value may have caused, leaving only those of the
        // call under test.
        writes->clear();

        sync.set_master_volume(c.volume);
        EXPECT_DOUBLE_EQ(sync.get_master_volume(), c.stored);
        EXPECT_DOUBLE_EQ(settings->preview_master_volume(), c.stored);
        EXPECT_EQ(changed.count(), c.changes ? 1 : 0);
        EXPECT_EQ(writes->count(), c.changes ? 1 : 0);
    }
    // The last case left 0.6, and this confirms that it reached the file.
    EXPECT_DOUBLE_EQ(reload()->preview_master_volume(), 0.6);
}

// The controller is not initialised here, so its cached volume is the default 1.0. Both 2.0 and
// infinity clamp to 1.0 first and are compared afterwards, so neither counts as a change.
// Comparing the raw input instead would emit and save needlessly.
TEST_F(SettingsSync, AVolumeThatClampsToTheCachedOneChangesNothing) {
    SettingsController sync(settings.get());
    QSignalSpy changed(&sync, &SettingsController::audio_settings_changed);
    sync.set_master_volume(2.0);
    sync.set_master_volume(std::numeric_limits<double>::infinity());
    EXPECT_EQ(sync.get_master_volume(), 1.0);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(writes->count(), 0);
}

// The second call finds the value already in force and stops before the signal and the write.
// Unmuting is a real change again, which brings the signal count to 2.
TEST_F(SettingsSync, MutingTwiceEmitsAndWritesOnce) {
    SettingsController sync(settings.get());
    QSignalSpy changed(&sync, &SettingsController::audio_settings_changed);
    sync.set_muted(true);
    sync.set_muted(true);
    EXPECT_TRUE(sync.get_muted());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(writes->count(), 1);
    EXPECT_TRUE(reload()->preview_muted());
    sync.set_muted(false);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_FALSE(reload()->preview_muted());
}

TEST_F(SettingsSync, AFailingSettingsWriteStillChangesTheValueInForce) {
    // A listener of the settings model that throws makes the setter fail.
    QObject listener;
    // The exception leaves through the model's own change signal, so it surfaces inside the setter
    // that the settings controller calls.
    QObject::connect(settings.get(), &models::SettingsModel::preview_master_volume_changed, &listener,
                     [](double) { throw std::runtime_error("listener failed"); });
    QObject::connect(settings.get(), &models::SettingsModel::preview_muted_changed, &listener,
                     [](bool) { throw std::runtime_error("listener failed"); });
    SettingsController sync(settings.get());
    QSignalSpy changed(&sync, &SettingsController::audio_settings_changed);

    // The controller must absorb the exception, keep the new value and still tell its listeners:
    // one signal for the volume and one for muting make the 2 expected below.
    EXPECT_NO_THROW(sync.set_master_volume(0.25));
    EXPECT_EQ(sync.get_master_volume(), 0.25);
    EXPECT_NO_THROW(sync.set_muted(true));
    EXPECT_TRUE(sync.get_muted());
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(SettingsSync, AudioValuesAreLoadedOnceAndFlowOnlyIntoTheSettings) {
    settings->set_preview_master_volume(0.3);
    settings->set_preview_muted(true);
    SettingsController sync(settings.get());
    // Until loaded: full volume, not muted.
    EXPECT_EQ(sync.get_master_volume(), 1.0);
    EXPECT_FALSE(sync.get_muted());

    QSignalSpy changed(&sync, &SettingsController::audio_settings_changed);
    // Forgets the saves of the two preparing setters, so that a write caused by loading would show
    // up.
    writes->clear();
    sync.initialize_audio_settings();
    EXPECT_DOUBLE_EQ(sync.get_master_volume(), 0.3);
    EXPECT_TRUE(sync.get_muted());
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(writes->count(), 0);

    // A change made directly in the settings does not reach the values in force.
    settings->set_preview_master_volume(0.9);
    // Muting is flipped as well as the volume, so both values in force now differ from the stored
    // ones.
    settings->set_preview_muted(false);
    EXPECT_DOUBLE_EQ(sync.get_master_volume(), 0.3);
    EXPECT_TRUE(sync.get_muted());
    EXPECT_EQ(changed.count(), 0);
}

// --- transcription preferences -----------------------------------------------------------------------------

// The real transcription controller over a scripted recogniser and a models folder of its own.
class TranscriptionSync : public SettingsSync {
protected:
    // The base part must run first, because the models folder is placed inside the scratch folder
    // it creates.
    void SetUp() override {
        SettingsSync::SetUp();
        models_dir = files.dir / "models";
        std::filesystem::create_directories(models_dir);
        test::write_model_file(models_dir / "ggml-base.bin");
        tasks = std::make_unique<models::TaskManager>();
    }
    // The order matters: the settings controller was handed raw pointers to objects the rig owns,
    // so it goes first, and the rig goes before the task manager it was given is shut down. The
    // null check covers a set-up that stopped before the task manager was made.
    void TearDown() override {
        sync.reset();
        controller = nullptr;
        cloud = nullptr;
        rig.reset();
        if (tasks) tasks->shutdown();
    }

    // Builds the controller without any settings synchronisation. The scripted engine and the fake
    // registry stand in for the real recogniser and model registry, and the two raw pointers are
    // borrowed from the rig and stay valid only as long as it lives.
    void make_controller() {
        TranscriptionControllerOptions o;
        o.undo_manager = &undo;
        o.models_root = models_dir.string();
        o.transcription_model = std::make_shared<models::TranscriptionModel>(
            models_dir.string(), std::make_shared<test::ScriptedEngine>(), std::make_shared<test::FakeRegistry>());
        o.diagnostic_log = [](const std::string&) {};
        rig = std::make_unique<test::TranscriptionRig>(&project, tasks.get(), &timeline, std::move(o));
        controller = rig->runs.get();
        cloud = rig->cloud.get();
        // The spy is attached before a settings controller exists, so it also catches the size
        // signal of the push at start.
        sizes = std::make_unique<QSignalSpy>(controller, &TranscriptionController::modelSizeChanged);
    }
    // The controller, then the settings synchronisation over it.
    void make_both() {
        make_controller();
        // Clears the saves of the test's preparation, so the count afterwards includes whatever
        // the construction of the settings controller writes.
        writes->clear();
        sync = std::make_unique<SettingsController>(settings.get(), controller, cloud);
    }
    // Needs make_controller to have run, since the controller pointer is null until then.
    models::TranscriptionModel& model() const { return *controller->transcription_model(); }

    std::filesystem::path models_dir;
    // These are handed to the rig by address and are declared before it, so they outlive it.
    models::ProjectModel project;
    models::UndoManager undo;
    models::TimelineBackend timeline;
    std::unique_ptr<models::TaskManager> tasks;
    std::unique_ptr<test::TranscriptionRig> rig;
    TranscriptionController* controller = nullptr;
    CloudTranscriptionController* cloud = nullptr;
    std::unique_ptr<QSignalSpy> sizes;
    std::unique_ptr<SettingsController> sync;
};

TEST_F(TranscriptionSync, TheStoredPreferencesArePushedAtStartAndNothingIsWrittenBack) {
    settings->set_transcription_model_size("nonsense");  // refused by the recogniser: reported as "base"
    settings->set_transcription_use_gpu(false);
    settings->set_transcription_gpu_device(2);
    settings->set_transcription_use_tinydiarize(true);
    settings->set_transcription_backend("cloud");
    settings->set_transcription_cloud_provider("assemblyai");
    settings->set_model_source_primary("mirror_a");
    settings->set_model_source_fallback("mirror_b");
    // Taken after the last preparing setter, so that a later difference can only come from the
    // push.
    const std::string file_before = test::read_text(files.settings);

    make_both();
    EXPECT_EQ(sizes->count(), 1);
    EXPECT_EQ(model().current_model_size(), "base");
    EXPECT_FALSE(model().use_gpu());
    EXPECT_EQ(model().gpu_device(), 2);
    EXPECT_TRUE(model().speaker_turns_enabled());
    EXPECT_EQ(cloud->transcriptionBackend(), "cloud");
    EXPECT_EQ(cloud->cloudProvider(), "assemblyai");
    EXPECT_EQ(model().model_source_primary(), "mirror_a");
    EXPECT_EQ(model().model_source_fallback(), "mirror_b");

    // The refused size stays in the settings: no correction happens during the push.
    EXPECT_EQ(settings->transcription_model_size(), "nonsense");
    EXPECT_EQ(writes->count(), 0);
    EXPECT_EQ(test::read_text(files.settings), file_before);
}

TEST_F(TranscriptionSync, AChangeAtTheControllerIsWrittenToTheSettingsOnce) {
    make_both();
    sizes->clear();

    controller->set_model_size("small");
    EXPECT_EQ(settings->transcription_model_size(), "small");
    // The settings take "small", announce the change and thereby push it back to the controller,
    // which signals again. That second signal carries the size already stored, so the hand-back
    // ignores it and the save count stays at 1.
    EXPECT_EQ(sizes->count(), 2);  // the scene's call and the echo from the settings
    EXPECT_EQ(writes->count(), 1);

    struct Case {
        const char* name;
        std::function<void()> change;
        std::function<bool()> stored;
    };
    // The cases run in order on the same objects, and each new value differs from the stored one.
    // A value equal to the stored one would be ignored and the expected single write would not
    // happen.
    for (const Case& c : {Case{"gpu mode", [&] { controller->set_gpu_mode(false); },
                               [&] { return !settings->transcription_use_gpu(); }},
                          Case{"backend", [&] { cloud->set_transcription_backend("cloud"); },
                               [&] { return settings->transcription_backend() == "cloud"; }},
                          Case{"cloud provider", [&] { cloud->set_cloud_provider("assemblyai"); },
                               [&] { return settings->transcription_cloud_provider() == "assemblyai"; }}}) {
        SCOPED_TRACE(c.name);
        writes->clear();
        c.change();
        EXPECT_TRUE(c.stored());
        EXPECT_EQ(writes->count(), 1);
    }
    const auto stored = reload();
    EXPECT_EQ(stored->transcription_model_size(), "small");
    EXPECT_FALSE(stored->transcription_use_gpu());
    EXPECT_EQ(stored->transcription_backend(), "cloud");
    EXPECT_EQ(stored->transcription_cloud_provider(), "assemblyai");
}

TEST_F(TranscriptionSync, AChangeAtTheSettingsReachesTheControllerWithoutAnEcho) {
    make_both();
    sizes->clear();

    settings->set_transcription_model_size("tiny");
    EXPECT_EQ(model().current_model_size(), "tiny");
    // One signal only: the controller reports "tiny", the hand-back finds the same value in the
    // settings and nothing goes round again.
    EXPECT_EQ(sizes->count(), 1);
    settings->set_transcription_backend("cloud");
    EXPECT_EQ(cloud->transcriptionBackend(), "cloud");
    settings->set_transcription_cloud_provider("assemblyai");
    EXPECT_EQ(cloud->cloudProvider(), "assemblyai");
    settings->set_transcription_use_gpu(false);
    EXPECT_FALSE(model().use_gpu());
    // Forward only: the device and the speaker-turn flag.
    settings->set_transcription_gpu_device(3);
    EXPECT_EQ(model().gpu_device(), 3);
    settings->set_transcription_use_tinydiarize(true);
    EXPECT_TRUE(model().speaker_turns_enabled());
    // One write per change in the settings, none from a hand-back.
    EXPECT_EQ(writes->count(), 6);
}

TEST_F(TranscriptionSync, ASizeTheRecogniserRefusesIsReplacedInTheSettingsByTheSizeInForce) {
    make_both();
    settings->set_transcription_model_size("small");
    // Forgets the preparing change to "small", which has to differ from the default so that
    // falling back to the size in force can be told from falling back to "base".
    writes->clear();
    sizes->clear();

    settings->set_transcription_model_size("enormous");
    EXPECT_EQ(model().current_model_size(), "small");
    EXPECT_EQ(settings->transcription_model_size(), "small");
    EXPECT_EQ(reload()->transcription_model_size(), "small");
    // The first signal answers the refused size with "small". The hand-back stores that, and the
    // settings' own change pushes "small" down once more, giving the second.
    EXPECT_EQ(sizes->count(), 2);
}

TEST_F(TranscriptionSync, HandBacksIgnoreEmptyAndEqualValues) {
    settings->set_preview_muted(true);  // the settings file exists
    make_both();
    const std::string file_before = test::read_text(files.settings);
    // The slots are called directly, because this shows their own guards without a controller
    // signal in between. An empty text must not erase a stored value, and an equal one must not
    // cause a save, as that guard is what ends the loop between the two sides.
    sync->_handle_transcription_model_size_changed("");
    sync->_handle_transcription_backend_changed("");
    sync->_handle_cloud_provider_changed("");
    sync->_handle_transcription_model_size_changed(settings->transcription_model_size());
    sync->_handle_transcription_gpu_mode_changed(settings->transcription_use_gpu());
    sync->_handle_transcription_backend_changed(settings->transcription_backend());
    sync->_handle_cloud_provider_changed(settings->transcription_cloud_provider());
    EXPECT_EQ(writes->count(), 0);
    EXPECT_EQ(settings->transcription_model_size(), "base");
    EXPECT_EQ(settings->transcription_backend(), "local");
    EXPECT_EQ(settings->transcription_cloud_provider(), "elevenlabs");
    EXPECT_EQ(test::read_text(files.settings), file_before);
}

TEST_F(TranscriptionSync, EitherSourceChangeReassignsBothModelSources) {
    make_both();
    // The stale values are put into the model behind the settings' back. If a change of one source
    // passed on only that source, the other would keep its stale value and the check would fail.
    model().set_model_source_primary("stale_primary");
    model().set_model_source_fallback("stale_fallback");

    settings->set_model_source_primary("mirror_a");
    EXPECT_EQ(model().model_source_primary(), "mirror_a");
    EXPECT_EQ(model().model_source_fallback(), settings->model_source_fallback().toStdString());

    // The same the other way round: a change of the fallback has to restore the primary, which the
    // settings still hold as "mirror_a".
    model().set_model_source_primary("stale_primary");
    settings->set_model_source_fallback("mirror_b");
    EXPECT_EQ(model().model_source_primary(), "mirror_a");
    EXPECT_EQ(model().model_source_fallback(), "mirror_b");
}

TEST_F(TranscriptionSync, WithoutATranscriptionControllerNothingIsWired) {
    // Only the controller is made, so there is a real model to show that nothing reaches it.
    make_controller();
    SettingsController audio_only(settings.get());
    // Called directly to show that it does nothing when there is no controller to push to.
    audio_only._sync_model_sources();
    settings->set_transcription_model_size("small");
    settings->set_model_source_primary("mirror_a");
    EXPECT_EQ(model().current_model_size(), "base");
    EXPECT_NE(model().model_source_primary(), "mirror_a");

    // The audio half does not depend on transcription: it still loads 0.4 from the settings and
    // writes later changes back to the file.
    settings->set_preview_master_volume(0.4);
    audio_only.initialize_audio_settings();
    EXPECT_DOUBLE_EQ(audio_only.get_master_volume(), 0.4);
    audio_only.set_master_volume(0.7);
    audio_only.set_muted(true);
    const auto stored = reload();
    EXPECT_DOUBLE_EQ(stored->preview_master_volume(), 0.7);
    EXPECT_TRUE(stored->preview_muted());
}

}  // namespace
}  // namespace vlr::controllers
