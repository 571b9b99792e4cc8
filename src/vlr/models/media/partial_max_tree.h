// The waveform maximum tree of analysis audio while it is being made, so that the timeline can
// draw what has arrived while the rest is prepared; once complete it is the track's tree itself.
//
//     PartialMaxTree partial;                               // empty: drawn as silence
//     partial.start(samples);                               // 16 kHz samples the audio has
//     partial.add(0, first_chunk);                          // any thread, any order of ranges
//     partial.published(audio, data, count);                // the first samples are kept in `data` now
//     partial.draw([&](const MaxTree& tree) {...});         // any thread: arrived audio, else silence
//     MaxTreeBuffer tree = partial.finish(audio);           // every sample arrived: the final tree
//
// The tree is the compact MaxTree of `samples` samples, read as the array of build_max_tree
// (fast_math/waveform.h): leaf k the largest absolute value of samples 8k to 8k + 7. A leaf holds the
// largest value of the samples of it that have arrived (0 before any has), so once every sample has
// arrived the tree equals build_max_tree of the whole audio. The added samples are analysis audio
// values (multiples of 1 / 32768, as AnalysisSamples keeps them). Samples beyond the expected leaves
// are left out. There is one tree: what draw shows while the audio arrives is the tree that finish
// hands over. Its lowest levels are not kept (see MaxTree::over_samples): the leaves of the samples
// published so far are read where the audio keeps them, those of ranges added but not yet published
// are kept here until they are, and once finished the tree reads its leaves from the whole audio.
//
// Threads: every member may be called from any thread; add from several at once. The lock is held
// only for the few values a range changes (its leaves and their ancestors), never for a whole track.
#pragma once

#include <cstddef>
#include <cstdint>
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
    // The first `count` samples of the audio (all added before) lie at `samples` from now on, where
    // they stay unchanged (`owner` keeps them): the tree reads their leaves there and lets go of its
    // own. Nothing happens before start or after finish.
    void published(std::shared_ptr<const void> owner, const std::int16_t* samples, std::size_t count);
    // Calls `draw` with the tree holding every sample added so far (the tree of no samples before
    // start), and returns what it returns; the tree stays unchanged during the call.
    template <class Draw>
    auto draw(Draw&& draw) {
        static const MaxTree none;
        std::lock_guard lock(mutex_);
        return draw(tree_ ? static_cast<const MaxTree&>(*tree_) : none);
    }
    // Once every sample of `audio` (the whole audio, as started) has been added: the leaves that
    // ranges shared are made again from `audio`, and the tree is handed over, build_max_tree(audio)
    // value for value; the tree then reads its leaves from `audio`, which it keeps. Adds after it
    // change nothing.
    MaxTreeBuffer finish(const SampleBuffer& audio);
    // The same with a copy of the audio, which the tree keeps.
    MaxTreeBuffer finish(const AnalysisSamples& audio);
    // The number of leaves of the array the tree reads as (n); 0 before start.
    std::size_t leaf_capacity() const;

private:
    class Leaves;

    mutable std::mutex mutex_;
    std::shared_ptr<MaxTree> tree_;
    // The leaves the tree reads while it is not finished.
    std::shared_ptr<Leaves> leaves_;
    std::size_t samples_ = 0;
    bool finished_ = false;
    // Leaves that only part of a range's samples fell in.
    std::vector<std::size_t> shared_leaves_;
};

}  // namespace vlr::models
