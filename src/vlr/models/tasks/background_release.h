// Large things the GUI thread lets go of (a long file's index, its analysis audio) are destroyed on
// a worker thread instead: kept here until nothing else holds them, then dropped by a task of the
// "default" pool. Freeing hundreds of megabytes (pages given back to the system, the allocator
// trimmed) takes tens of milliseconds, which the window would otherwise spend in one turn.
//
// Threads: every member runs on the GUI thread; only the task that drops a batch runs on a pool.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <cstddef>
#include <memory>
#include <vector>

namespace vlr::models {

class TaskManager;

class BackgroundRelease : public QObject {
    Q_OBJECT
public:
    // What is kept is looked at every `interval` while anything is kept.
    explicit BackgroundRelease(TaskManager& tasks, QObject* parent = nullptr,
                               std::chrono::milliseconds interval = std::chrono::milliseconds(20));
    // What is still kept goes with this object, on the calling thread.
    ~BackgroundRelease() override;
    BackgroundRelease(const BackgroundRelease&) = delete;
    BackgroundRelease& operator=(const BackgroundRelease&) = delete;

    // Keeps `object` until this is its only holder (null, and what is kept already, is ignored).
    void keep(std::shared_ptr<const void> object);
    // Hands what only this holds to a worker now; the rest stays kept.
    void release_unused();
    // How many objects are kept.
    std::size_t kept() const { return kept_.size(); }

private:
    // Gone first at exit, what is kept from then on goes on this thread.
    QPointer<TaskManager> tasks_;
    QTimer timer_;
    std::vector<std::shared_ptr<const void>> kept_;
};

}  // namespace vlr::models
