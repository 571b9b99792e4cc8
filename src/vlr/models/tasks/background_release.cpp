#include "vlr/models/tasks/background_release.h"

#include "vlr/models/tasks/task_manager.h"

#include <algorithm>
#include <utility>

namespace vlr::models {

BackgroundRelease::BackgroundRelease(TaskManager& tasks, QObject* parent, std::chrono::milliseconds interval)
    : QObject(parent), tasks_(&tasks) {
    timer_.setInterval(interval);
    connect(&timer_, &QTimer::timeout, this, [this] { release_unused(); });
}

BackgroundRelease::~BackgroundRelease() = default;

void BackgroundRelease::keep(std::shared_ptr<const void> object) {
    if (!object) return;
    // Kept twice, it would never be the only holder.
    const auto same = [&](const std::shared_ptr<const void>& kept) { return kept.get() == object.get(); };
    if (std::any_of(kept_.begin(), kept_.end(), same)) return;
    kept_.push_back(std::move(object));
    if (timer_.isActive()) return;
    timer_.start();
    // What the turn that keeps it lets go of is freed as soon as that turn is over.
    QTimer::singleShot(0, this, &BackgroundRelease::release_unused);
}

void BackgroundRelease::release_unused() {
    // The batch is emptied by the task: whichever thread lets go of the task's copies afterwards
    // finds nothing left in it.
    auto batch = std::make_shared<std::vector<std::shared_ptr<const void>>>();
    const auto unused = std::stable_partition(
        kept_.begin(), kept_.end(), [](const std::shared_ptr<const void>& kept) { return kept.use_count() > 1; });
    std::move(unused, kept_.end(), std::back_inserter(*batch));
    kept_.erase(unused, kept_.end());
    if (kept_.empty()) timer_.stop();
    if (batch->empty() || !tasks_) return;
    SubmitOptions options;
    options.pool_name = QString::fromLatin1(DEFAULT_POOL);
    // Ahead of the new media's work: until it is freed it adds to the memory that work needs.
    options.priority = TaskPriority::HIGH;
    tasks_->submit(Task([batch] {
                       batch->clear();
                       return QVariant();
                   }),
                   std::move(options));
}

}  // namespace vlr::models
