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
// are left out. The storage is taken zeroed from the system and only touched where audio arrives,
// so making the tree of a long track costs next to nothing (a 2-hour track's is some 200 MB).
//
// Threads: add may be called from several threads at once; tree is called by one thread (the
// reader), which alone reads the array it returns.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <span>

namespace vlr::models {

class PartialMaxTree {
public:
    explicit PartialMaxTree(std::size_t expected_samples);
    PartialMaxTree(const PartialMaxTree&) = delete;
    PartialMaxTree& operator=(const PartialMaxTree&) = delete;

    // The samples from sample `first` on are final.
    void add(std::size_t first, std::span<const float> samples);
    // The tree with every sample added so far (the reader's copy, valid until its next call).
    std::span<const float> tree();
    // The number of leaves (n).
    std::size_t leaf_capacity() const { return n_; }

private:
    struct Free {
        void operator()(float* p) const { std::free(p); }
    };
    using Zeroed = std::unique_ptr<float[], Free>;
    static Zeroed zeroed(std::size_t count);

    const std::size_t n_;
    std::mutex mutex_;
    // Guarded by mutex_: the leaves as they arrive, and the range of them the reader has not seen.
    Zeroed leaves_;
    std::size_t dirty_begin_;
    std::size_t dirty_end_ = 0;
    // The reader's.
    Zeroed tree_;
};

}  // namespace vlr::models
