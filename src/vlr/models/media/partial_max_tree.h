// The waveform maximum tree of analysis audio while it is being made, so that the timeline can
// draw what has arrived while the rest is prepared; once complete it is the track's tree itself.
//
//     PartialMaxTree partial;                               // empty: drawn as silence
//     partial.start(samples);                               // 16 kHz samples the audio has
//     partial.add(0, first_chunk);                          // any thread, any order of ranges
//     partial.draw([&](std::span<const float> tree) {...}); // any thread: arrived audio, else silence
//     MaxTreeBuffer tree = partial.finish(audio);           // every sample arrived: the final tree
//
// The tree has the layout of build_max_tree (fast_math/waveform.h) for `samples` samples: 2n values, n the
// next power of two of the leaf count, leaf k the largest absolute value of samples 8k to 8k + 7. A
// leaf holds the largest value of the samples of it that have arrived (0 before any has), so once
// every sample has arrived the tree equals build_max_tree of the whole audio. Samples beyond the
// expected leaves are left out. There is one array: what draw shows while the audio arrives is the
// array that finish hands over, its nodes then made again from the leaves as build_max_tree makes
// them.
//
// Threads: every member may be called from any thread; add from several at once.
#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "vlr/models/media/analyzed_audio_track.h"

namespace vlr::models {

class PartialMaxTree {
public:
    PartialMaxTree() = default;
    PartialMaxTree(const PartialMaxTree&) = delete;
    PartialMaxTree& operator=(const PartialMaxTree&) = delete;

    // Makes the tree (all silence) for audio of `samples` samples; anything added before is dropped.
    void start(std::size_t samples);
    // The samples from sample `first` on are final. Nothing happens before start or after finish.
    void add(std::size_t first, std::span<const float> samples);
    // Calls `draw` with the tree holding every sample added so far (empty before start), and
    // returns what it returns; the tree stays unchanged during the call.
    template <class Draw>
    auto draw(Draw&& draw) {
        std::lock_guard lock(mutex_);
        return draw(std::span<const float>(tree_ ? tree_->data() : nullptr, tree_ ? tree_->size() : 0));
    }
    // Once every sample of `audio` (the whole audio, as started) has been added: the leaves that
    // ranges shared are made again from `audio`, every node from the leaves, and the tree is handed
    // over, build_max_tree(audio) value for value. Adds after it change nothing.
    MaxTreeBuffer finish(const AnalysisSamples& audio);
    // The number of leaves (n); 0 before start.
    std::size_t leaf_capacity() const;

private:
    // Makes the ancestors of leaves begin_leaf .. end_leaf - 1 again from their children.
    void update_nodes_locked(std::size_t begin_leaf, std::size_t end_leaf);

    mutable std::mutex mutex_;
    std::shared_ptr<std::vector<float>> tree_;
    std::size_t n_ = 0;
    std::size_t samples_ = 0;
    bool finished_ = false;
    // Leaves that only part of a range's samples fell in.
    std::vector<std::size_t> shared_leaves_;
};

}  // namespace vlr::models
