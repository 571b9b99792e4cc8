#include "vlr/models/media/partial_max_tree.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "vlr/core/fast_math/waveform.h"

namespace vlr::models {

namespace {

constexpr auto SAMPLES_PER_LEAF = static_cast<std::size_t>(MAX_TREE_DOWNSAMPLE_FACTOR);

}  // namespace

void PartialMaxTree::start(std::size_t samples) {
    // Made outside the lock: a long track's is large.
    auto tree = std::make_shared<MaxTree>(samples);
    std::lock_guard lock(mutex_);
    tree_ = std::move(tree);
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
    std::vector<MaxTree::Step> whole(whole_end - whole_begin);
    if (!whole.empty())
        write_leaf_steps(
            samples.subspan(whole_begin * SAMPLES_PER_LEAF - first, (whole_end - whole_begin) * SAMPLES_PER_LEAF),
            whole);
    auto part_of = [&](std::size_t leaf) {
        const std::size_t from = std::max(first, leaf * SAMPLES_PER_LEAF);
        const std::size_t to = std::min(end, (leaf + 1) * SAMPLES_PER_LEAF);
        float peak = 0.0f;
        for (std::size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(samples[i - first]));
        return MaxTree::to_step(peak);
    };
    const bool head_shared = first_leaf < whole_begin;
    const bool tail_shared = whole_end < end_leaf;
    const MaxTree::Step head = head_shared ? part_of(first_leaf) : MaxTree::Step{0};
    const MaxTree::Step tail = tail_shared ? part_of(end_leaf - 1) : MaxTree::Step{0};

    std::lock_guard lock(mutex_);
    if (tree_ != tree || finished_) return;
    const std::span<MaxTree::Step> steps = tree->leaf_steps();
    std::copy(whole.begin(), whole.end(), steps.begin() + static_cast<std::ptrdiff_t>(whole_begin));
    if (head_shared) {
        steps[first_leaf] = std::max(steps[first_leaf], head);
        shared_leaves_.push_back(first_leaf);
    }
    if (tail_shared) {
        steps[end_leaf - 1] = std::max(steps[end_leaf - 1], tail);
        shared_leaves_.push_back(end_leaf - 1);
    }
    // The ancestors of these leaves now, on the adding thread: about as many values as the range
    // has leaves, so a reader waits no longer than that.
    tree->update_nodes(first_leaf, end_leaf);
}

MaxTreeBuffer PartialMaxTree::finish(const AnalysisSamples& audio) {
    std::lock_guard lock(mutex_);
    if (finished_) return tree_;
    if (!tree_ || audio.size() != samples_) {
        // Audio of another length than started: its own tree.
        tree_ = std::make_shared<MaxTree>(MaxTree::of_samples(audio.samples()));
    } else {
        // A shared leaf from its samples, as build_max_tree makes it.
        const std::span<const std::int16_t> samples = audio.samples();
        const std::span<MaxTree::Step> steps = tree_->leaf_steps();
        for (const std::size_t leaf : shared_leaves_) {
            const std::size_t from = leaf * SAMPLES_PER_LEAF;
            const std::size_t to = std::min(samples.size(), from + SAMPLES_PER_LEAF);
            int peak = 0;
            for (std::size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
            steps[leaf] = static_cast<MaxTree::Step>(peak);
            tree_->update_nodes(leaf, leaf + 1);
        }
    }
    finished_ = true;
    shared_leaves_ = {};
    return tree_;
}

std::size_t PartialMaxTree::leaf_capacity() const {
    std::lock_guard lock(mutex_);
    return tree_ ? tree_->leaf_offset() : 0;
}

}  // namespace vlr::models
