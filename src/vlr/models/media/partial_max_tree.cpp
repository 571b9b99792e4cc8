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
    std::vector<float> tree(max_tree_size(samples), 0.0f);
    std::lock_guard lock(mutex_);
    tree_ = std::make_shared<std::vector<float>>(std::move(tree));
    n_ = tree_->size() / 2;
    samples_ = samples;
    finished_ = false;
    shared_leaves_.clear();
}

void PartialMaxTree::add(std::size_t first, std::span<const float> samples) {
    if (samples.empty()) return;
    std::size_t n = 0;
    {
        std::lock_guard lock(mutex_);
        if (!tree_ || finished_) return;
        n = n_;
    }
    const std::size_t end = first + samples.size();
    const std::size_t first_leaf = first / SAMPLES_PER_LEAF;
    if (first_leaf >= n) return;
    const std::size_t end_leaf = std::min(n, (end + SAMPLES_PER_LEAF - 1) / SAMPLES_PER_LEAF);
    // The leaves whose eight samples all lie in this range, worked out before the lock is taken as
    // build_max_tree works them out; the one or two leaves it shares with its neighbours hold the
    // largest value of its part of them.
    const std::size_t whole_begin = std::min(end_leaf, (first + SAMPLES_PER_LEAF - 1) / SAMPLES_PER_LEAF);
    const std::size_t whole_end = std::max(whole_begin, std::min(end_leaf, end / SAMPLES_PER_LEAF));
    std::vector<float> whole;
    if (whole_end > whole_begin)
        whole = downsample_with_max(
            samples.subspan(whole_begin * SAMPLES_PER_LEAF - first, (whole_end - whole_begin) * SAMPLES_PER_LEAF),
            MAX_TREE_DOWNSAMPLE_FACTOR);
    auto part_of = [&](std::size_t leaf) {
        const std::size_t from = std::max(first, leaf * SAMPLES_PER_LEAF);
        const std::size_t to = std::min(end, (leaf + 1) * SAMPLES_PER_LEAF);
        float peak = 0.0f;
        for (std::size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(samples[i - first]));
        return peak;
    };
    const bool head_shared = first_leaf < whole_begin;
    const bool tail_shared = whole_end < end_leaf;
    const float head = head_shared ? part_of(first_leaf) : 0.0f;
    const float tail = tail_shared ? part_of(end_leaf - 1) : 0.0f;

    std::lock_guard lock(mutex_);
    if (!tree_ || finished_ || n_ != n) return;
    float* leaves = tree_->data() + n_;
    std::copy(whole.begin(), whole.end(), leaves + whole_begin);
    if (head_shared) {
        leaves[first_leaf] = std::max(leaves[first_leaf], head);
        shared_leaves_.push_back(first_leaf);
    }
    if (tail_shared) {
        leaves[end_leaf - 1] = std::max(leaves[end_leaf - 1], tail);
        shared_leaves_.push_back(end_leaf - 1);
    }
    // The ancestors of these leaves now, on the adding thread: the range is one part of the audio,
    // where the nodes from the lowest changed leaf to the highest of all the parts added since the
    // last draw may span the whole track.
    update_nodes_locked(first_leaf, end_leaf);
}

void PartialMaxTree::update_nodes_locked(std::size_t begin_leaf, std::size_t end_leaf) {
    if (!tree_ || begin_leaf >= end_leaf) return;
    std::vector<float>& tree = *tree_;
    // The ancestors of the changed leaves, level by level up to the root.
    std::size_t low = (n_ + begin_leaf) / 2;
    std::size_t high = (n_ + end_leaf - 1) / 2;
    while (high >= 1) {
        for (std::size_t i = low; i <= high; ++i) tree[i] = std::max(tree[2 * i], tree[2 * i + 1]);
        low = std::max<std::size_t>(low / 2, 1);
        high /= 2;
    }
}

MaxTreeBuffer PartialMaxTree::finish(const AnalysisSamples& audio) {
    std::lock_guard lock(mutex_);
    if (finished_) return tree_;
    if (!tree_ || audio.size() != samples_) {
        // Audio of another length than started: its own tree.
        tree_ = std::make_shared<std::vector<float>>(build_max_tree(audio.floats()));
        n_ = tree_->size() / 2;
    } else {
        // A shared leaf from its samples, as build_max_tree makes it: the values are exact
        // multiples of one step, so the largest sample gives the largest value.
        const std::span<const std::int16_t> samples = audio.samples();
        for (const std::size_t leaf : shared_leaves_) {
            const std::size_t from = leaf * SAMPLES_PER_LEAF;
            const std::size_t to = std::min(samples.size(), from + SAMPLES_PER_LEAF);
            int peak = 0;
            for (std::size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
            (*tree_)[n_ + leaf] = static_cast<float>(peak) / AnalysisSamples::FULL_SCALE;
        }
        finish_max_tree(*tree_);
    }
    finished_ = true;
    shared_leaves_ = {};
    return tree_;
}

std::size_t PartialMaxTree::leaf_capacity() const {
    std::lock_guard lock(mutex_);
    return n_;
}

}  // namespace vlr::models
