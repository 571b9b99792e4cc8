// The per-pixel waveform columns of one timeline row: one integer per pixel column of the view,
// track height x (1 - min(1, peak x level)) truncated, so the track height is silence and 0 full
// scale. Computed from a track's waveform maximum tree (one file) or across the joined files, each
// pixel from the file that covers its time (a time on a boundary belongs to the later file).
//
// Pure functions; they keep nothing and run on the caller's thread.
#pragma once

#include <QVariantList>

#include <cstdint>
#include <span>
#include <vector>

#include "vlr/models/cuts/join_model.h"

namespace vlr::models {

// The visible window: pixel column i shows time_offset + i x seconds_per_pixel.
struct WaveformView {
    int width = 0;
    int track_height = 68;
    double time_offset = 0.0;
    double seconds_per_pixel = 1.0;
};

// The columns of the view from one maximum tree (past the end of the audio: silence). Empty for a
// width of 0 or less.
std::vector<std::int32_t> single_file_waveform(std::span<const float> max_tree, const WaveformView& view, double level);
std::vector<std::int32_t> single_file_waveform(const MaxTree& max_tree, const WaveformView& view, double level);

// The columns of the view across the joined files, each pixel read in its file's local time from
// that file's maximum tree. Pixels with no audio (before the first file, past the last one, in a
// file without audio or whose tree is not built yet) are silence. Empty for a width of 0 or less.
std::vector<std::int32_t> composite_waveform(const JoinEntryList& entries, const WaveformView& view, double level);

// The columns as the scene's list of ints.
QVariantList waveform_to_variant_list(const std::vector<std::int32_t>& columns);

}  // namespace vlr::models
