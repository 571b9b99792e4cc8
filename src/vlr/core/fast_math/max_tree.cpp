#include "vlr/core/fast_math/max_tree.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "vlr/core/fast_math/waveform.h"

namespace vlr {

namespace {

constexpr auto SAMPLES_PER_LEAF = static_cast<std::size_t>(MAX_TREE_DOWNSAMPLE_FACTOR);

}  // namespace

MaxTree::MaxTree(std::size_t sample_count) {
    leaves_ = (sample_count + SAMPLES_PER_LEAF - 1) / SAMPLES_PER_LEAF;
    n_ = static_cast<std::size_t>(next_power_of_2(static_cast<std::int64_t>(leaves_)));
    height_ = std::bit_width(n_) - 1;
    // Level k holds the nodes over the leaves there are: ceil(leaves / 2^k) of them.
    level_begin_.reserve(static_cast<std::size_t>(height_) + 2);
    std::size_t total = 0;
    std::size_t count = leaves_;
    for (int level = 0; level <= height_; ++level) {
        level_begin_.push_back(total);
        total += count;
        count = (count + 1) / 2;
    }
    level_begin_.push_back(total);
    steps_.assign(total, 0);
}

MaxTree MaxTree::of_samples(std::span<const std::int16_t> samples) {
    MaxTree tree(samples.size());
    Step* leaves = tree.steps_.data();
    for (std::size_t k = 0; k < tree.leaves_; ++k) {
        const std::size_t from = k * SAMPLES_PER_LEAF;
        const std::size_t to = std::min(samples.size(), from + SAMPLES_PER_LEAF);
        int peak = 0;
        for (std::size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
        leaves[k] = static_cast<Step>(peak);
    }
    tree.update_nodes(0, tree.leaves_);
    return tree;
}

MaxTree MaxTree::of_values(std::span<const float> values) {
    MaxTree tree(values.size());
    write_leaf_steps(values, tree.leaf_steps());
    tree.update_nodes(0, tree.leaves_);
    return tree;
}

MaxTree MaxTree::of_array(std::vector<float> tree) {
    MaxTree made;
    if (tree.size() < 2) tree.resize(2, 0.0f);
    made.n_ = tree.size() / 2;
    made.leaves_ = made.n_;
    made.height_ = std::bit_width(made.n_) - 1;
    made.level_begin_.clear();
    made.steps_.clear();
    made.array_ = std::move(tree);
    return made;
}

MaxTree::Step MaxTree::to_step(float value) {
    if (!(value == value)) return 0;
    const float scaled = std::min(std::abs(value), 1.0f) * 32768.0f;
    return static_cast<Step>(std::lround(scaled));
}

std::vector<float> MaxTree::to_array() const {
    if (!array_.empty()) return array_;
    std::vector<float> out(size(), 0.0f);
    for (std::size_t i = 1; i < out.size(); ++i) out[i] = (*this)[i];
    return out;
}

bool MaxTree::operator==(const MaxTree& other) const {
    if (size() != other.size()) return false;
    if (array_.empty() && other.array_.empty()) return leaves_ == other.leaves_ && steps_ == other.steps_;
    for (std::size_t i = 0; i < size(); ++i)
        if ((*this)[i] != other[i]) return false;
    return true;
}

void MaxTree::update_nodes(std::size_t begin_leaf, std::size_t end_leaf) {
    if (!array_.empty()) return;
    end_leaf = std::min(end_leaf, leaves_);
    if (begin_leaf >= end_leaf) return;
    std::size_t low = begin_leaf;
    std::size_t high = end_leaf - 1;  // inclusive, in the level below
    for (int level = 1; level <= height_; ++level) {
        const std::size_t below = level_begin_[static_cast<std::size_t>(level) - 1];
        const std::size_t below_count = level_begin_[static_cast<std::size_t>(level)] - below;
        const std::size_t here = level_begin_[static_cast<std::size_t>(level)];
        low /= 2;
        high /= 2;
        for (std::size_t i = low; i <= high; ++i) {
            const Step left = steps_[below + 2 * i];
            const Step right = 2 * i + 1 < below_count ? steps_[below + 2 * i + 1] : Step{0};
            steps_[here + i] = std::max(left, right);
        }
    }
}

void write_leaf_steps(std::span<const float> samples, std::span<MaxTree::Step> out) {
    const std::size_t blocks = std::min(out.size(), (samples.size() + SAMPLES_PER_LEAF - 1) / SAMPLES_PER_LEAF);
    for (std::size_t b = 0; b < blocks; ++b) {
        const std::size_t from = b * SAMPLES_PER_LEAF;
        const std::size_t to = std::min(samples.size(), from + SAMPLES_PER_LEAF);
        float peak = 0.0f;
        for (std::size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(samples[i]));
        out[b] = MaxTree::to_step(peak);
    }
}

}  // namespace vlr
