// The waveform maximum tree of analysis audio that is still being made, so that the timeline can
// draw what has arrived while the rest is prepared.
//
//     PartialMaxTree partial(expected_samples);            // 16 kHz samples the track will have
//     partial.add(0, first_chunk);                         // any thread, any order of ranges
//     single_file_waveform(partial.tree(), view, level);   // GUI thread: arrived audio, else silence
//
// The tree has the layout of build_max_tree (core/utils.h) for `expected_samples` samples: 2n
// values, n the next power of two of the leaf count, leaf k the largest absolute value of samples
// 8k to 8k + 7. A leaf holds the largest value of the samples of it that have arrived (0 before any
// has), so once every sample has arrived the tree equals build_max_tree of the whole audio when
// that audio has the expected number of leaves' power of two. Samples beyond the expected leaves
// are left out.
//
// Threads: add may be called from several threads at once; tree is called by one thread (the
// reader), which alone reads the array it returns.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

namespace vlr::models {

class PartialMaxTree {
public:
    explicit PartialMaxTree(std::size_t expected_samples);
    PartialMaxTree(const PartialMaxTree&) = delete;
    PartialMaxTree& operator=(const PartialMaxTree&) = delete;

    // The samples from sample `first` on are final.
    void add(std::size_t first, std::span<const float> samples);
    // The tree with every sample added so far (the reader's copy, valid until its next call).
    const std::vector<float>& tree();
    // The number of leaves (n).
    std::size_t leaf_capacity() const { return n_; }

private:
    const std::size_t n_;
    std::mutex mutex_;
    // Guarded by mutex_: the leaves as they arrive, and the range of them the reader has not seen.
    std::vector<float> leaves_;
    std::size_t dirty_begin_;
    std::size_t dirty_end_ = 0;
    // The reader's.
    std::vector<float> tree_;
};

}  // namespace vlr::models
