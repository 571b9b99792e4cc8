// MaxTree: a waveform maximum tree (waveform.h) kept in the memory its data needs, read as the array.
//
// It reads exactly like the array of build_max_tree: size() is the array's length 2n, n the next
// power of two of the leaf count, and tree[i] the element i, 0 for the padding behind the last leaf
// and for element 0. What it keeps is only the nodes over leaves that exist (about two values per
// leaf where the array has up to four), and, for a tree of 16-bit audio, each value as the 16-bit
// step it is a multiple of (value = step / 32768, exact): a quarter to a half of the array's bytes
// (58 MB where the array of a 2-hour track takes 134). A tree given as an array of other values
// keeps that array as it is.
//
//     MaxTree tree = MaxTree::of_samples(samples);    // 16-bit samples, compact
//     float v = tree[i];                              // == build_max_tree(floats of samples)[i]
//     fast_math::calc_waveform_loop(..., tree, ...);  // the column kernels read it directly
//
// Built in parts (any order of leaf ranges): MaxTree(sample_count) is all silence; leaf_steps()
// writes leaves, update_nodes makes their ancestors again.
//
// A tree of audio that is kept anyway need not keep its lowest levels: over_samples reads the
// leaves and the two levels above them (8 to 32 samples a node) from the samples themselves, so it
// keeps an eighth of the values of the compact tree (7 MB for a 2-hour track). A tree made with a
// LeafSource reads its leaves from that source the same way, and keeps the levels above them, which
// update_nodes makes from the source (the source changes only under the caller's lock).
//
// Threads: const members may be called from several threads at once; writers need the caller's lock.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace vlr {

class MaxTree {
public:
    using Step = std::uint16_t;
    // One step of a 16-bit sample; the loudest step is 32768 (a sample of -32768).
    static constexpr float STEP = 1.0f / 32768.0f;
    static constexpr Step FULL_STEP = 32768;

    // The lowest levels that a tree reading its leaves from elsewhere does not keep.
    static constexpr int UNKEPT_LEVELS = 3;

    // Where a tree that keeps no leaves reads them.
    class LeafSource {
    public:
        virtual ~LeafSource() = default;
        // Leaf k (k below the tree's leaf_count()): the step of the largest absolute value of samples
        // 8k to 8k + 7, or of those of them that are there (0 for none).
        virtual Step leaf(std::size_t k) const = 0;
    };

    // The tree of no samples ([0, 0]).
    MaxTree() : MaxTree(std::size_t{0}) {}
    // The compact tree of `sample_count` samples, all silence.
    explicit MaxTree(std::size_t sample_count);
    // The tree of `sample_count` samples whose leaves `leaves` gives; the levels it keeps are silence
    // until update_nodes makes them.
    MaxTree(std::size_t sample_count, std::shared_ptr<const LeafSource> leaves);

    // The compact tree of 16-bit samples (value = |sample| / 32768).
    static MaxTree of_samples(std::span<const std::int16_t> samples);
    // The compact tree of analysis audio values (multiples of 1 / 32768 within [-1, 1]).
    static MaxTree of_values(std::span<const float> values);
    // The tree of 16-bit samples that reads its lowest levels from them; `owner` keeps the samples
    // alive as long as the tree.
    static MaxTree over_samples(std::shared_ptr<const void> owner, std::span<const std::int16_t> samples);
    // The source of leaves that the samples are (kept alive by `owner`).
    static std::shared_ptr<const LeafSource> sample_leaves(std::shared_ptr<const void> owner,
                                                           std::span<const std::int16_t> samples);
    // A tree given in the array layout, its values kept as they are.
    static MaxTree of_array(std::vector<float> tree);
    // The step a value stands for: |value| x 32768 rounded, within 0 .. 32768 (NaN as 0).
    static Step to_step(float value);

    // The length of the array this tree reads as (2n), and n.
    std::size_t size() const { return 2 * n_; }
    std::size_t leaf_offset() const { return n_; }
    // The leaves with samples behind them (ceil(samples / 8)).
    std::size_t leaf_count() const { return leaves_; }
    // Element i of the array (0 outside it).
    float operator[](std::size_t i) const {
        if (!array_.empty()) return i < array_.size() ? array_[i] : 0.0f;
        if (i == 0 || i >= 2 * n_) return 0.0f;
        const int depth = std::bit_width(i) - 1;
        const std::size_t level = static_cast<std::size_t>(height_ - depth);
        const std::size_t offset = i - (std::size_t{1} << depth);
        const std::size_t begin = level_begin_[level];
        if (offset >= level_begin_[level + 1] - begin) return 0.0f;
        if (static_cast<int>(level) < kept_from_) return static_cast<float>(unkept_step(level, offset)) * STEP;
        return static_cast<float>(steps_[begin - kept_begin_ + offset]) * STEP;
    }
    // Leaf k (0 behind the last one).
    float leaf(std::size_t k) const { return k < n_ ? (*this)[n_ + k] : 0.0f; }
    // The whole array, as build_max_tree gives it.
    std::vector<float> to_array() const;
    // The bytes its values take.
    std::size_t byte_size() const { return steps_.size() * sizeof(Step) + array_.size() * sizeof(float); }

    // Element by element, whatever each keeps.
    bool operator==(const MaxTree& other) const;

    // --- building a compact tree (not for one made of_array) ---

    // The leaves, to be written (none for a tree that reads them from a source).
    std::span<Step> leaf_steps() {
        return kept_from_ > 0 ? std::span<Step>() : std::span<Step>(steps_.data(), leaves_);
    }
    // Makes the ancestors of leaves begin_leaf .. end_leaf - 1 again from their children.
    void update_nodes(std::size_t begin_leaf, std::size_t end_leaf);
    // The same for a tree that reads its leaves from a source, given those leaves as the source
    // gives them now (leaves[i] is leaf begin_leaf + i), so that only the leaves beside them are
    // read from the source.
    void update_nodes(std::size_t begin_leaf, std::span<const Step> leaves);
    // Reads the leaves from another source from now on (one that gives the same values where the
    // kept levels were made from the old one).
    void set_leaf_source(std::shared_ptr<const LeafSource> leaves);

private:
    // The layout of the tree of `sample_count` samples, no values made.
    struct LayoutOnly {};
    MaxTree(std::size_t sample_count, LayoutOnly);
    // The node at `offset` of an unkept level: the largest of its leaves (those from `given_begin`
    // on taken from `given`, the others from the source).
    Step unkept_step(std::size_t level, std::size_t offset, std::size_t given_begin = 0,
                     std::span<const Step> given = {}) const;
    void update_kept_nodes(std::size_t begin_leaf, std::size_t end_leaf, std::size_t given_begin,
                           std::span<const Step> given);

    std::size_t n_ = 1;
    std::size_t leaves_ = 0;
    int height_ = 0;  // log2(n): the root's level above the leaves
    // Level k (0 = leaves) is steps_[level_begin_[k] .. level_begin_[k + 1]).
    std::vector<std::size_t> level_begin_;
    std::vector<Step> steps_;
    std::vector<float> array_;
    // The levels below kept_from_ are read from source_; steps_ starts with level kept_from_, which
    // level_begin_ places at kept_begin_.
    int kept_from_ = 0;
    std::size_t kept_begin_ = 0;
    std::shared_ptr<const LeafSource> source_;
};

// A tree to read, either a MaxTree or an array in its layout (which a plain array converts to).
class MaxTreeView {
public:
    MaxTreeView() = default;
    MaxTreeView(const MaxTree& tree) : tree_(&tree) {}               // NOLINT(google-explicit-constructor)
    MaxTreeView(std::span<const float> array) : array_(array) {}     // NOLINT(google-explicit-constructor)
    MaxTreeView(const std::vector<float>& array) : array_(array) {}  // NOLINT(google-explicit-constructor)
    std::size_t size() const { return tree_ ? tree_->size() : array_.size(); }
    float operator[](std::size_t i) const { return tree_ ? (*tree_)[i] : (i < array_.size() ? array_[i] : 0.0f); }

private:
    const MaxTree* tree_ = nullptr;
    std::span<const float> array_;
};

// Writes the step of the largest absolute value of each block of 8 samples to out[0 ..] (the last
// block may be shorter): ceil(size / 8) steps.
void write_leaf_steps(std::span<const float> samples, std::span<MaxTree::Step> out);

}  // namespace vlr
