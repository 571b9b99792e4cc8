#include "vlr/models/media/partial_max_tree.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "vlr/core/utils.h"

namespace vlr::models {

namespace {

constexpr auto SAMPLES_PER_LEAF = static_cast<std::size_t>(MAX_TREE_DOWNSAMPLE_FACTOR);

std::size_t leaves_for(std::size_t samples) {
    const std::size_t leaves = (samples + SAMPLES_PER_LEAF - 1) / SAMPLES_PER_LEAF;
    return static_cast<std::size_t>(next_power_of_2(static_cast<std::int64_t>(leaves)));
}

}  // namespace

PartialMaxTree::Zeroed PartialMaxTree::zeroed(std::size_t count) {
    // calloc hands out fresh pages of a large size without writing them.
    Zeroed storage(static_cast<float*>(std::calloc(count, sizeof(float))));
    if (!storage) throw std::bad_alloc();
    return storage;
}

PartialMaxTree::PartialMaxTree(std::size_t expected_samples)
    : n_(leaves_for(expected_samples)), leaves_(zeroed(n_)), dirty_begin_(n_), tree_(zeroed(2 * n_)) {}

void PartialMaxTree::add(std::size_t first, std::span<const float> samples) {
    if (samples.empty()) return;
    const std::size_t first_leaf = first / SAMPLES_PER_LEAF;
    if (first_leaf >= n_) return;
    const std::size_t end_leaf = std::min(n_, (first + samples.size() + SAMPLES_PER_LEAF - 1) / SAMPLES_PER_LEAF);
    // The maxima of this range's part of each leaf, worked out before the lock is taken.
    std::vector<float> maxima(end_leaf - first_leaf, 0.0f);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const std::size_t leaf = (first + i) / SAMPLES_PER_LEAF - first_leaf;
        if (leaf >= maxima.size()) break;
        maxima[leaf] = std::max(maxima[leaf], std::fabs(samples[i]));
    }
    std::lock_guard lock(mutex_);
    for (std::size_t k = 0; k < maxima.size(); ++k)
        leaves_[first_leaf + k] = std::max(leaves_[first_leaf + k], maxima[k]);
    dirty_begin_ = std::min(dirty_begin_, first_leaf);
    dirty_end_ = std::max(dirty_end_, end_leaf);
}

std::span<const float> PartialMaxTree::tree() {
    const std::span<const float> tree(tree_.get(), 2 * n_);
    std::size_t begin = 0;
    std::size_t end = 0;
    {
        std::lock_guard lock(mutex_);
        begin = dirty_begin_;
        end = dirty_end_;
        if (begin < end) std::copy(leaves_.get() + begin, leaves_.get() + end, tree_.get() + n_ + begin);
        dirty_begin_ = n_;
        dirty_end_ = 0;
    }
    if (begin >= end) return tree;
    // The ancestors of the changed leaves, level by level up to the root.
    std::size_t low = (n_ + begin) / 2;
    std::size_t high = (n_ + end - 1) / 2;
    while (high >= 1) {
        for (std::size_t i = low; i <= high; ++i) tree_[i] = std::max(tree_[2 * i], tree_[2 * i + 1]);
        low /= 2;
        high /= 2;
        low = std::max<std::size_t>(low, 1);
    }
    return tree;
}

}  // namespace vlr::models
