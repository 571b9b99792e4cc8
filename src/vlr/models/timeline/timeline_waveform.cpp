/*
 * Turns peak data into one integer per pixel column, with the column arithmetic left to
 * fast_math::calc_waveform_loop. The single-file versions pass the whole view in one call. The
 * composite version walks pixels and joined files side by side and calls the same loop for one
 * pixel at a time, in the file's own time.
 */
#include "vlr/models/timeline/timeline_waveform.h"

#include <span>

#include "vlr/core/fast_math/waveform.h"

namespace vlr::models {

std::vector<std::int32_t> single_file_waveform(std::span<const float> max_tree, const WaveformView& view,
                                               double level) {
    // Checked before the cast below, where a negative width would become a huge size.
    if (view.width <= 0) return {};
    std::vector<std::int32_t> columns(static_cast<std::size_t>(view.width));
    fast_math::calc_waveform_loop(view.width, view.track_height, level, view.time_offset, view.seconds_per_pixel,
                                  max_tree, std::span<std::int32_t>(columns));
    return columns;
}

std::vector<std::int32_t> single_file_waveform(const MaxTree& max_tree, const WaveformView& view, double level) {
    if (view.width <= 0) return {};
    std::vector<std::int32_t> columns(static_cast<std::size_t>(view.width));
    fast_math::calc_waveform_loop(view.width, view.track_height, level, view.time_offset, view.seconds_per_pixel,
                                  max_tree, std::span<std::int32_t>(columns));
    return columns;
}

std::vector<std::int32_t> composite_waveform(const JoinEntryList& entries, const WaveformView& view, double level) {
    if (view.width <= 0) return {};
    // Starts every column at track_height, which is silence, so the loop can skip a pixel without
    // writing to it.
    std::vector<std::int32_t> columns(static_cast<std::size_t>(view.width), view.track_height);

    struct Span {
        double start;
        double end;
        const MaxTree* tree;
    };
    std::vector<Span> files;
    files.reserve(entries.size());
    // The entries must be in ascending time order, since the pixel loop never steps back to an
    // earlier file. The tree pointers are borrowed from the entries for this call.
    for (const auto& entry : entries) {
        const double start = entry->cumulative_offset.to_double();
        files.push_back({start, start + entry->duration.to_double(), entry->max_tree.get()});
    }

    // Pixel times only grow, so the files every earlier pixel had passed are passed for this one too.
    std::size_t first = 0;
    std::int32_t one = 0;
    for (int px = 0; px < view.width; ++px) {
        const double t = view.time_offset + px * view.seconds_per_pixel;
        while (first < files.size() && t >= files[first].end) ++first;
        if (first == files.size()) break;  // past the last file
        const Span& file = files[first];
        // In a gap before this file, or without a tree, the column keeps its silence; a later
        // pixel may still fall in a file with audio.
        if (t < file.start || !file.tree) continue;
        // The offset is local to the file: for a file starting at 10 s, the pixel at 12.5 s reads
        // its tree at 2.5 s.
        fast_math::calc_waveform_loop(1, view.track_height, level, t - file.start, view.seconds_per_pixel, *file.tree,
                                      std::span<std::int32_t>(&one, 1));
        columns[static_cast<std::size_t>(px)] = one;
    }
    return columns;
}

QVariantList waveform_to_variant_list(const std::vector<std::int32_t>& columns) {
    QVariantList list;
    list.reserve(static_cast<qsizetype>(columns.size()));
    for (std::int32_t v : columns) list.append(QVariant(static_cast<int>(v)));
    return list;
}

}  // namespace vlr::models
