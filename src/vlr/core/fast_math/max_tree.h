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
// Built in parts (any order of leaf ranges, as PartialMaxTree does): MaxTree(sample_count) is all
// silence; set_leaf_steps writes leaves, update_nodes makes their ancestors again.
//
// Threads: const members may be called from several threads at once; writers need the caller's lock.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace vlr {

class MaxTree {
public:
    using Step = std::uint16_t;
    // One step of a 16-bit sample; the loudest step is 32768 (a sample of -32768).
    static constexpr float STEP = 1.0f / 32768.0f;
    static constexpr Step FULL_STEP = 32768;

    // The tree of no samples ([0, 0]).
    MaxTree() : MaxTree(std::size_t{0}) {}
    // The compact tree of `sample_count` samples, all silence.
    explicit MaxTree(std::size_t sample_count);

    // The compact tree of 16-bit samples (value = |sample| / 32768).
    static MaxTree of_samples(std::span<const std::int16_t> samples);
    // The compact tree of analysis audio values (multiples of 1 / 32768 within [-1, 1]).
    static MaxTree of_values(std::span<const float> values);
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
        return static_cast<float>(steps_[begin + offset]) * STEP;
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

    // The leaves, to be written.
    std::span<Step> leaf_steps() { return std::span<Step>(steps_.data(), leaves_); }
    // Makes the ancestors of leaves begin_leaf .. end_leaf - 1 again from their children.
    void update_nodes(std::size_t begin_leaf, std::size_t end_leaf);

private:
    std::size_t n_ = 1;
    std::size_t leaves_ = 0;
    int height_ = 0;  // log2(n): the root's level above the leaves
    // Level k (0 = leaves) is steps_[level_begin_[k] .. level_begin_[k + 1]).
    std::vector<std::size_t> level_begin_;
    std::vector<Step> steps_;
    std::vector<float> array_;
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
