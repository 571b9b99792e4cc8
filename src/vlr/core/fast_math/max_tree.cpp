/*
 * Builds and reads a tree of peak values over blocks of audio samples, where a node holds the
 * larger of its two children. The private layout constructor fixes where each level lies; the
 * factories then fill the leaves or attach a source, and an update pass makes the levels above. A
 * tree with a source stores nothing for its lowest levels and works those nodes out from the
 * leaves on each read. A tree made from a ready array has no such layout, and the other methods
 * recognise it by its non-empty array.
 */
#include "vlr/core/fast_math/max_tree.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "vlr/core/fast_math/waveform.h"

namespace vlr {

namespace {

constexpr auto SAMPLES_PER_LEAF = static_cast<std::size_t>(MAX_TREE_DOWNSAMPLE_FACTOR);

// The leaves of 16-bit samples, read from the samples.
class SampleLeaves final : public MaxTree::LeafSource {
public:
    SampleLeaves(std::shared_ptr<const void> owner, std::span<const std::int16_t> samples)
        : owner_(std::move(owner)), samples_(samples) {}
    // Both bounds are clamped to the sample count, so a block past the end is empty and gives 0.
    MaxTree::Step leaf(std::size_t k) const override {
        const std::size_t from = std::min(samples_.size(), k * SAMPLES_PER_LEAF);
        const std::size_t to = std::min(samples_.size(), from + SAMPLES_PER_LEAF);
        int peak = 0;
        // Widened to int before abs, because -32768 becomes 32768, which 16 signed bits cannot
        // hold but Step can.
        for (std::size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(static_cast<int>(samples_[i])));
        return static_cast<MaxTree::Step>(peak);
    }

private:
    // Not read anywhere; it only keeps the memory that `samples_` points into alive.
    std::shared_ptr<const void> owner_;
    std::span<const std::int16_t> samples_;
};

}  // namespace

MaxTree::MaxTree(std::size_t sample_count, std::shared_ptr<const LeafSource> leaves)
    : MaxTree(sample_count, LayoutOnly{}) {
    // A small tree may have no level to keep: 20 samples make 3 leaves and levels 0 to 2, so this
    // is 3, the closing entry of level_begin_, and steps_ stays empty.
    kept_from_ = std::min(UNKEPT_LEVELS, height_ + 1);
    kept_begin_ = level_begin_[static_cast<std::size_t>(kept_from_)];
    steps_.assign(level_begin_.back() - kept_begin_, 0);
    source_ = std::move(leaves);
}

MaxTree::MaxTree(std::size_t sample_count) : MaxTree(sample_count, LayoutOnly{}) {
    steps_.assign(level_begin_.back(), 0);
}

MaxTree::MaxTree(std::size_t sample_count, LayoutOnly) {
    leaves_ = (sample_count + SAMPLES_PER_LEAF - 1) / SAMPLES_PER_LEAF;
    n_ = static_cast<std::size_t>(next_power_of_2(static_cast<std::int64_t>(leaves_)));
    height_ = std::bit_width(n_) - 1;
    // Level k holds the nodes over the leaves there are: ceil(leaves / 2^k) of them.
    level_begin_.reserve(static_cast<std::size_t>(height_) + 2);
    // For 40 samples there are 5 leaves, n is 8 and the height 3: the levels hold 5, 3, 2 and 1
    // nodes and begin at 0, 5, 8 and 10. With no leaves the counts stay 0.
    std::size_t total = 0;
    std::size_t count = leaves_;
    for (int level = 0; level <= height_; ++level) {
        level_begin_.push_back(total);
        total += count;
        count = (count + 1) / 2;
    }
    // The closing entry (11 in that example) lets the size of the top level be taken as a
    // difference like the others.
    level_begin_.push_back(total);
}

std::shared_ptr<const MaxTree::LeafSource> MaxTree::sample_leaves(std::shared_ptr<const void> owner,
                                                                  std::span<const std::int16_t> samples) {
    return std::make_shared<SampleLeaves>(std::move(owner), samples);
}

MaxTree MaxTree::over_samples(std::shared_ptr<const void> owner, std::span<const std::int16_t> samples) {
    MaxTree tree(samples.size(), sample_leaves(std::move(owner), samples));
    tree.update_nodes(0, tree.leaves_);
    return tree;
}

// Only the source is exchanged; the kept levels stay as they were made until update_nodes runs.
void MaxTree::set_leaf_source(std::shared_ptr<const LeafSource> leaves) { source_ = std::move(leaves); }

MaxTree::Step MaxTree::unkept_step(std::size_t level, std::size_t offset, std::size_t given_begin,
                                   std::span<const Step> given) const {
    // A node covers 2^level leaves, cut off at the last real one: offset 1 of level 2 in a tree of
    // 7 leaves covers leaves 4 to 6.
    const std::size_t first = offset << level;
    const std::size_t last = std::min(leaves_, (offset + 1) << level);
    Step peak = 0;
    for (std::size_t k = first; k < last; ++k) {
        // The subtraction is unsigned, so a leaf before `given_begin` wraps to a huge number and
        // fails the same test as one behind the given range. Without a source such a leaf counts
        // as silence.
        if (k - given_begin < given.size())
            peak = std::max(peak, given[k - given_begin]);
        else if (source_)
            peak = std::max(peak, source_->leaf(k));
    }
    return peak;
}

MaxTree MaxTree::of_samples(std::span<const std::int16_t> samples) {
    MaxTree tree(samples.size());
    // This tree keeps all its levels, so steps_ begins with leaf 0.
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
    // At least two elements keep n at 1 or more, so the height below cannot become negative.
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
    // Only NaN differs from itself.
    if (!(value == value)) return 0;
    // Limited before scaling, so 2.0 and infinity give 32768, just as -1.0 does, and the result
    // fits a Step; 0.5 gives 16384.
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
    if (array_.empty() && other.array_.empty() && kept_from_ == 0 && other.kept_from_ == 0)
        return leaves_ == other.leaves_ && steps_ == other.steps_;
    // When either tree holds an array or leaves out levels, the stored parts do not correspond, so
    // the values are compared as they read.
    for (std::size_t i = 0; i < size(); ++i)
        if ((*this)[i] != other[i]) return false;
    return true;
}

void MaxTree::update_nodes(std::size_t begin_leaf, std::size_t end_leaf) {
    update_kept_nodes(begin_leaf, end_leaf, 0, {});
}

// The given leaves are not stored; they only spare reads from the source while the lowest kept
// level is made. A tree that stores its own leaves uses those and ignores the given ones.
void MaxTree::update_nodes(std::size_t begin_leaf, std::span<const Step> leaves) {
    update_kept_nodes(begin_leaf, begin_leaf + leaves.size(), begin_leaf, leaves);
}

void MaxTree::update_kept_nodes(std::size_t begin_leaf, std::size_t end_leaf, std::size_t given_begin,
                                std::span<const Step> given) {
    if (!array_.empty()) return;
    end_leaf = std::min(end_leaf, leaves_);
    // Also protects the subtraction below, which would wrap for an empty range at 0.
    if (begin_leaf >= end_leaf) return;
    std::size_t low = begin_leaf;
    std::size_t high = end_leaf - 1;  // inclusive, in the level below
    // Goes upwards, so children are finished before their parents read them. Leaves 5 to 6 touch
    // nodes 2 to 3 on level 1, then node 1, then node 0.
    for (int level = 1; level <= height_; ++level) {
        const auto at = static_cast<std::size_t>(level);
        const std::size_t below_count = level_begin_[at] - level_begin_[at - 1];
        // Halved before the skip below, so the range still fits the level when the first kept one
        // is reached.
        low /= 2;
        high /= 2;
        if (level < kept_from_) continue;  // read from the leaves when asked for
        const std::size_t here = level_begin_[at] - kept_begin_;
        if (level - 1 >= kept_from_) {
            const std::size_t below = level_begin_[at - 1] - kept_begin_;
            for (std::size_t i = low; i <= high; ++i) {
                const Step left = steps_[below + 2 * i];
                // The last node of a level has no right child when the level below has an odd
                // count: of 5 leaves, node 2 covers leaf 4 alone.
                const Step right = 2 * i + 1 < below_count ? steps_[below + 2 * i + 1] : Step{0};
                steps_[here + i] = std::max(left, right);
            }
        } else {
            // The lowest kept level, from the leaves under each node.
            for (std::size_t i = low; i <= high; ++i) steps_[here + i] = unkept_step(at, i, given_begin, given);
        }
    }
}

void write_leaf_steps(std::span<const float> samples, std::span<MaxTree::Step> out) {
    // The shorter of the two sides decides, so steps of `out` behind the last block are left
    // untouched.
    const std::size_t blocks = std::min(out.size(), (samples.size() + SAMPLES_PER_LEAF - 1) / SAMPLES_PER_LEAF);
    for (std::size_t b = 0; b < blocks; ++b) {
        const std::size_t from = b * SAMPLES_PER_LEAF;
        const std::size_t to = std::min(samples.size(), from + SAMPLES_PER_LEAF);
        float peak = 0.0f;
        // With `peak` as the first argument, a NaN sample compares false and is passed over
        // instead of replacing the peak.
        for (std::size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(samples[i]));
        out[b] = MaxTree::to_step(peak);
    }
}

}  // namespace vlr
