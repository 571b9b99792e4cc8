#include "vlr/models/media/partial_max_tree.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>

#include "vlr/core/fast_math/waveform.h"

namespace vlr::models {

namespace {

constexpr auto SAMPLES_PER_LEAF = static_cast<std::size_t>(MAX_TREE_DOWNSAMPLE_FACTOR);

}  // namespace

// The leaves of the tree being made: those of the published samples read from them, those of the
// ranges added since kept by their first leaf. Changed and read only with the tree's lock held.
class PartialMaxTree::Leaves final : public MaxTree::LeafSource {
public:
    explicit Leaves(std::size_t samples) : samples_(samples) {}

    MaxTree::Step leaf(std::size_t k) const override {
        int peak = 0;
        const std::size_t from = k * SAMPLES_PER_LEAF;
        for (std::size_t i = from; i < std::min(published_, from + SAMPLES_PER_LEAF); ++i)
            peak = std::max(peak, std::abs(static_cast<int>(published_samples_[i])));
        // A leaf lies in one range, or in the two that share it.
        auto range = ranges_.upper_bound(k);
        for (int checked = 0; checked < 2 && range != ranges_.begin(); ++checked) {
            --range;
            if (k - range->first < range->second.size())
                peak = std::max(peak, static_cast<int>(range->second[k - range->first]));
        }
        return static_cast<MaxTree::Step>(peak);
    }

    // The leaves of a range from `first_leaf` on (the shared ones holding its part of them).
    std::vector<MaxTree::Step>& add(std::size_t first_leaf, std::vector<MaxTree::Step> steps) {
        return ranges_[first_leaf] = std::move(steps);
    }

    void publish(std::shared_ptr<const void> owner, const std::int16_t* samples, std::size_t count) {
        owner_ = std::move(owner);
        published_samples_ = samples;
        published_ = std::min(count, samples_);
        // A range whose leaves all lie in the published samples is read there from now on.
        for (auto range = ranges_.begin(); range != ranges_.end();) {
            const std::size_t end = std::min(samples_, (range->first + range->second.size()) * SAMPLES_PER_LEAF);
            range = end <= published_ ? ranges_.erase(range) : std::next(range);
        }
    }

private:
    const std::size_t samples_;
    std::shared_ptr<const void> owner_;
    const std::int16_t* published_samples_ = nullptr;
    std::size_t published_ = 0;
    std::map<std::size_t, std::vector<MaxTree::Step>> ranges_;
};

void PartialMaxTree::start(std::size_t samples) {
    // Made outside the lock: a long track's is large.
    auto leaves = std::make_shared<Leaves>(samples);
    auto tree = std::make_shared<MaxTree>(samples, leaves);
    std::lock_guard lock(mutex_);
    tree_ = std::move(tree);
    leaves_ = std::move(leaves);
    samples_ = samples;
    finished_ = false;
    shared_leaves_.clear();
}

void PartialMaxTree::add(std::size_t first, std::span<const float> samples) {
    if (samples.empty()) return;
    std::shared_ptr<MaxTree> tree;
    {
        std::lock_guard lock(mutex_);
        if (!tree_ || finished_) return;
        tree = tree_;
    }
    const std::size_t leaves = tree->leaf_count();
    const std::size_t end = first + samples.size();
    const std::size_t first_leaf = first / SAMPLES_PER_LEAF;
    if (first_leaf >= leaves) return;
    const std::size_t end_leaf = std::min(leaves, (end + SAMPLES_PER_LEAF - 1) / SAMPLES_PER_LEAF);
    // The leaves whose eight samples all lie in this range, worked out before the lock is taken as
    // build_max_tree works them out; the one or two leaves it shares with its neighbours hold the
    // largest value of its part of them.
    const std::size_t whole_begin = std::min(end_leaf, (first + SAMPLES_PER_LEAF - 1) / SAMPLES_PER_LEAF);
    const std::size_t whole_end = std::max(whole_begin, std::min(end_leaf, end / SAMPLES_PER_LEAF));
    std::vector<MaxTree::Step> steps(end_leaf - first_leaf);
    if (whole_end > whole_begin)
        write_leaf_steps(
            samples.subspan(whole_begin * SAMPLES_PER_LEAF - first, (whole_end - whole_begin) * SAMPLES_PER_LEAF),
            std::span<MaxTree::Step>(steps).subspan(whole_begin - first_leaf, whole_end - whole_begin));
    auto part_of = [&](std::size_t leaf) {
        const std::size_t from = std::max(first, leaf * SAMPLES_PER_LEAF);
        const std::size_t to = std::min(end, (leaf + 1) * SAMPLES_PER_LEAF);
        float peak = 0.0f;
        for (std::size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(samples[i - first]));
        return MaxTree::to_step(peak);
    };
    const bool head_shared = first_leaf < whole_begin;
    const bool tail_shared = whole_end < end_leaf;
    if (head_shared) steps.front() = part_of(first_leaf);
    if (tail_shared) steps.back() = part_of(end_leaf - 1);

    std::lock_guard lock(mutex_);
    if (tree_ != tree || finished_) return;
    if (head_shared) shared_leaves_.push_back(first_leaf);
    if (tail_shared) shared_leaves_.push_back(end_leaf - 1);
    std::vector<MaxTree::Step>& kept = leaves_->add(first_leaf, std::move(steps));
    // The ancestors of these leaves now, on the adding thread: about as many values as the range
    // has leaves, so a reader waits no longer than that. A shared leaf holds what both ranges
    // brought.
    const MaxTree::Step head_leaf = head_shared ? leaves_->leaf(first_leaf) : MaxTree::Step{0};
    const MaxTree::Step tail_leaf = tail_shared ? leaves_->leaf(end_leaf - 1) : MaxTree::Step{0};
    std::vector<MaxTree::Step> ends;
    if (head_shared || tail_shared) {
        // Given with the whole leaves, without changing the range's own part of the shared ones.
        ends = kept;
        if (head_shared) ends.front() = head_leaf;
        if (tail_shared) ends.back() = tail_leaf;
    }
    tree->update_nodes(first_leaf,
                       ends.empty() ? std::span<const MaxTree::Step>(kept) : std::span<const MaxTree::Step>(ends));
}

void PartialMaxTree::published(std::shared_ptr<const void> owner, const std::int16_t* samples, std::size_t count) {
    std::lock_guard lock(mutex_);
    if (!tree_ || finished_) return;
    leaves_->publish(std::move(owner), samples, count);
}

MaxTreeBuffer PartialMaxTree::finish(const AnalysisSamples& audio) {
    return finish(std::make_shared<const AnalysisSamples>(audio));
}

MaxTreeBuffer PartialMaxTree::finish(const SampleBuffer& audio) {
    const std::span<const std::int16_t> samples = audio ? audio->samples() : std::span<const std::int16_t>();
    std::lock_guard lock(mutex_);
    if (finished_) return tree_;
    if (!tree_ || samples.size() != samples_) {
        // Audio of another length than started: its own tree.
        tree_ = std::make_shared<MaxTree>(MaxTree::over_samples(audio, samples));
    } else {
        // The leaves from the samples, and the ancestors of a shared leaf made again from them, as
        // build_max_tree makes them.
        tree_->set_leaf_source(MaxTree::sample_leaves(audio, samples));
        for (const std::size_t leaf : shared_leaves_) tree_->update_nodes(leaf, leaf + 1);
    }
    finished_ = true;
    leaves_.reset();
    shared_leaves_ = {};
    return tree_;
}

std::size_t PartialMaxTree::leaf_capacity() const {
    std::lock_guard lock(mutex_);
    return tree_ ? tree_->leaf_offset() : 0;
}

}  // namespace vlr::models
