#include "vlr/models/tasks/background_release.h"

#include "vlr/models/tasks/task_manager.h"

#include "support/qt_support.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace vlr::models {
namespace {

using vlr::test::spin_until;

// Notes the thread that destroys it.
struct Noted {
    explicit Noted(std::atomic<bool>& destroyed, std::atomic<bool>& on_gui_thread)
        : destroyed_(destroyed), on_gui_thread_(on_gui_thread) {}
    ~Noted() {
        on_gui_thread_ = QThread::currentThread() == QCoreApplication::instance()->thread();
        destroyed_ = true;
    }
    std::atomic<bool>& destroyed_;
    std::atomic<bool>& on_gui_thread_;
};

TEST(BackgroundRelease, WhatOthersStillHoldStaysUntilTheyLetGoAndIsThenFreedOnAWorker) {
    TaskManager tasks;
    BackgroundRelease release(tasks, nullptr, std::chrono::milliseconds(10));
    std::atomic<bool> destroyed{false};
    std::atomic<bool> on_gui_thread{true};
    auto held = std::make_shared<Noted>(destroyed, on_gui_thread);
    release.keep(held);
    release.keep(held);
    release.keep(nullptr);
    EXPECT_EQ(release.kept(), 1u);
    release.release_unused();
    tasks.wait_for_all();
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(release.kept(), 1u);
    // The last other holder lets go on the GUI thread: the object outlives that and goes on a pool.
    held.reset();
    EXPECT_FALSE(destroyed);
    ASSERT_TRUE(spin_until([&] { return release.kept() == 0; }));
    tasks.wait_for_all();
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(on_gui_thread);
}

TEST(BackgroundRelease, WhatItAloneHoldsGoesOnceTheTurnIsOverAndWhatIsKeptAtTheEndGoesWithIt) {
    TaskManager tasks;
    std::atomic<bool> first_destroyed{false};
    std::atomic<bool> first_on_gui{true};
    std::atomic<bool> last_destroyed{false};
    std::atomic<bool> last_on_gui{false};
    auto last = std::make_shared<Noted>(last_destroyed, last_on_gui);
    {
        // A long interval: only the release after the turn can hand the first one over.
        BackgroundRelease release(tasks, nullptr, std::chrono::hours(1));
        release.keep(std::make_shared<Noted>(first_destroyed, first_on_gui));
        release.keep(last);
        ASSERT_TRUE(spin_until([&] { return release.kept() == 1; }));
        tasks.wait_for_all();
        EXPECT_TRUE(first_destroyed);
        EXPECT_FALSE(first_on_gui);
        last.reset();
    }
    EXPECT_TRUE(last_destroyed);
    EXPECT_TRUE(last_on_gui);
}

TEST(BackgroundRelease, WithTheTaskManagerGoneWhatIsLetGoOfIsFreedOnTheGuiThread) {
    // At exit the task manager may go before the controller that holds this.
    auto tasks = std::make_unique<TaskManager>();
    BackgroundRelease release(*tasks, nullptr, std::chrono::milliseconds(10));
    tasks.reset();
    std::atomic<bool> destroyed{false};
    std::atomic<bool> on_gui_thread{false};
    release.keep(std::make_shared<Noted>(destroyed, on_gui_thread));
    ASSERT_TRUE(spin_until([&] { return release.kept() == 0; }));
    EXPECT_TRUE(destroyed);
    EXPECT_TRUE(on_gui_thread);
}

}  // namespace
}  // namespace vlr::models
