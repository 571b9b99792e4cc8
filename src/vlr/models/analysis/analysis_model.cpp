/*
 * Finds the time ranges of a file that are silent, without speech or black, and returns them, with
 * progress and errors sent as Qt signals. The detections share one frame: store the given
 * parameters, call begin, work on a locked copy of the parameters, turn exceptions into
 * analysis_error and an empty result, then call finish. Silence and speechless detection build raw
 * ranges, merge those with too little kept between them and shrink the rest by the padding. Black
 * detection decodes the video and collects runs of dark frames. The running state and the cancel
 * flag are shared members, so they describe one analysis at a time.
 */
#include "vlr/models/analysis/analysis_model.h"

#include "splicora/decoder_start.h"
#include "splicora/splicora.h"
#include "vlr/core/fast_math/waveform.h"
#include "vlr/core/utils.h"
#include "vlr/models/media/analyzed_audio_track.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/frame.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <stdexcept>

namespace vlr::models {

namespace {

// Tree leaves per second of 16 kHz audio, one leaf standing for MAX_TREE_DOWNSAMPLE_FACTOR
// samples; a leaf index divided by this is a time in seconds.
constexpr double LEAF_RATE = 16000.0 / static_cast<double>(MAX_TREE_DOWNSAMPLE_FACTOR);

// A value as an int64 truncated toward zero, refusing what does not fit.
std::int64_t trunc_to_int64(double value, const char* what) {
    // The limit lies just under 2^63 (about 9.223e18). Converting a double outside the integer's
    // range is undefined behaviour, so NaN, infinities and large values must be refused before the
    // cast.
    if (!std::isfinite(value) || value >= 9.2e18 || value <= -9.2e18)
        throw std::runtime_error(std::string("invalid ") + what);
    return static_cast<std::int64_t>(std::trunc(value));
}

// Crop bounds in pixels: rows [top, bottom), columns [left, right).
struct CropBounds {
    int top = 0, bottom = 0, left = 0, right = 0;
};

// The area gives the percentage to cut from each side: 1080 rows with 10 at the top and 10 at the
// bottom leave rows 108 to 972. Absent when the cuts meet or cross; run_black_detection then
// measures the whole frame.
std::optional<CropBounds> compute_crop(int h, int w, const BlackDetectionArea& area) {
    const auto part = [](int size, double percent) {
        return static_cast<int>(std::trunc(static_cast<double>(size) * percent / 100.0));
    };
    CropBounds b;
    b.top = part(h, area.top);
    b.bottom = h - part(h, area.bottom);
    b.left = part(w, area.left);
    b.right = w - part(w, area.right);
    if (b.top < b.bottom && b.left < b.right) return b;
    return std::nullopt;
}

using GreyTable = std::array<std::uint8_t, 256>;

// For pixel formats whose first plane is 8-bit luma, the grey value of every luma value, as the
// grey conversion (swscale to GRAY8) gives it; absent for other formats. Reading the luma plane
// through this table measures exactly the converted image without converting every frame.
std::optional<GreyTable> grey_table_for(AVPixelFormat format) {
    const AVPixFmtDescriptor* d = av_pix_fmt_desc_get(format);
    // The table indexes the first plane byte by byte, so luma must be that plane's only content:
    // one byte per pixel, 8 bits deep, with no shift or offset. RGB, palette, hardware and Bayer
    // formats do not fit this.
    if (!d ||
        (d->flags & (AV_PIX_FMT_FLAG_RGB | AV_PIX_FMT_FLAG_PAL | AV_PIX_FMT_FLAG_HWACCEL | AV_PIX_FMT_FLAG_BAYER)) ||
        d->nb_components < 1 || d->comp[0].plane != 0 || d->comp[0].depth != 8 || d->comp[0].step != 1 ||
        d->comp[0].shift != 0 || d->comp[0].offset != 0)
        return std::nullopt;
    // 256 columns give each luma value a column of its own; several rows let the check at the end
    // compare conversions of the same values.
    constexpr int W = 256, H = 4;
    splicora::FramePtr src(av_frame_alloc()), dst(av_frame_alloc());
    if (!src || !dst) return std::nullopt;
    src->format = format;
    src->width = W;
    src->height = H;
    dst->format = AV_PIX_FMT_GRAY8;
    dst->width = W;
    dst->height = H;
    if (av_frame_get_buffer(src.get(), 0) < 0 || av_frame_get_buffer(dst.get(), 0) < 0) return std::nullopt;
    for (int plane = 0; plane < AV_NUM_DATA_POINTERS && src->data[plane]; ++plane) {
        // Planes after the first may be vertically subsampled: with a chroma shift of 1 the 4 luma
        // rows go with 2 chroma rows. The shift rounds up so that no row is left unset.
        const int rows = plane == 0 ? H : AV_CEIL_RSHIFT(H, d->log2_chroma_h);
        const bool alpha = (d->flags & AV_PIX_FMT_FLAG_ALPHA) && plane == d->comp[d->nb_components - 1].plane;
        for (int y = 0; y < rows; ++y) {
            std::uint8_t* row = src->data[plane] + static_cast<std::ptrdiff_t>(y) * src->linesize[plane];
            if (plane == 0) {
                for (int x = 0; x < W; ++x) row[x] = static_cast<std::uint8_t>(x);
            } else {
                // 128 is neutral chroma and 255 is opaque alpha, so luma alone decides the grey
                // value.
                std::memset(row, alpha ? 255 : 128, static_cast<std::size_t>(src->linesize[plane]));
            }
        }
    }
    splicora::SwsContextPtr sws(
        sws_getContext(W, H, format, W, H, AV_PIX_FMT_GRAY8, SWS_POINT, nullptr, nullptr, nullptr));
    if (!sws || sws_scale(sws.get(), src->data, src->linesize, 0, H, dst->data, dst->linesize) < 0) return std::nullopt;
    GreyTable table{};
    // Column x was filled with luma x, so the converted row is the table itself.
    for (int x = 0; x < W; ++x) table[static_cast<std::size_t>(x)] = dst->data[0][x];
    // Every row must agree, or the conversion depends on more than the luma value.
    for (int y = 1; y < H; ++y)
        if (std::memcmp(dst->data[0] + static_cast<std::ptrdiff_t>(y) * dst->linesize[0], dst->data[0], W) != 0)
            return std::nullopt;
    return table;
}

// Mean at most avg_max and largest value at most max_max of the pixel values, each mapped through
// `value`, over a non-empty region. The row sums fit 32 bits for any real width (255 * width).
template <typename Value>
bool region_is_dark(const std::uint8_t* data, int stride, int row0, int row1, int col0, int col1, int avg_max,
                    int max_max, Value value) {
    const std::int64_t count = static_cast<std::int64_t>(row1 - row0) * (col1 - col0);
    // An empty region is never dark; this also keeps the mean below from dividing by zero.
    if (count <= 0) return false;
    std::uint64_t sum = 0;
    unsigned peak = 0;
    for (int y = row0; y < row1; ++y) {
        const std::uint8_t* row = data + static_cast<std::ptrdiff_t>(y) * stride;
        unsigned row_peak = 0;
        std::uint32_t row_sum = 0;
        for (int x = col0; x < col1; ++x) {
            const unsigned v = value(row[x]);
            row_sum += v;
            row_peak = std::max(row_peak, v);
        }
        sum += row_sum;
        peak = std::max(peak, row_peak);
        // One pixel over the limit settles the answer, so bright frames usually cost a few rows.
        // The test runs once per row to keep the inner loop free of branches.
        if (static_cast<int>(peak) > max_max) return false;
    }
    // The mean is not rounded: pixels 0, 0, 0 and 40 give 10.0, which passes a limit of 10, and
    // the region is dark if max_max is at least 40.
    const double mean = static_cast<double>(sum) / static_cast<double>(count);
    return mean <= static_cast<double>(avg_max) && static_cast<int>(peak) <= max_max;
}

// The same over luma values mapped through `table`.
bool is_dark_mapped(const std::uint8_t* data, int stride, int row0, int row1, int col0, int col1, int avg_max,
                    int max_max, const GreyTable& table) {
    return region_is_dark(data, stride, row0, row1, col0, col1, avg_max, max_max,
                          [&table](std::uint8_t v) -> unsigned { return table[v]; });
}

// The same over grey values as they stand.
bool is_dark(const std::uint8_t* data, int stride, int row0, int row1, int col0, int col1, int avg_max, int max_max) {
    return region_is_dark(data, stride, row0, row1, col0, col1, avg_max, max_max,
                          [](std::uint8_t v) -> unsigned { return v; });
}

}  // namespace

// Copies out what black detection needs to know about the container. The index is -1 without a
// video stream, which detect_black_frames reports as an error. The input to read from is not set
// here; the caller supplies it.
BlackFrameInput black_frame_input(const splicora::MediaContainer& media_container) {
    BlackFrameInput in;
    in.video_stream_index = media_container.video_stream ? media_container.video_stream->index : -1;
    in.frame_count = static_cast<std::int64_t>(media_container.video_frame_times().size());
    in.duration = media_container.duration.to_double();
    in.start_time = media_container.start_time.to_double();
    return in;
}

const char* analysis_type_value(AnalysisType type) {
    switch (type) {
        case AnalysisType::SILENCE: return "silence";
        case AnalysisType::BLACK: return "black";
        case AnalysisType::SPEECHLESS: return "speechless";
    }
    // Reached only by a value outside the enumerators.
    return "";
}

// The inverse of analysis_type_value, made by trying its names so that the two cannot drift apart.
// The match is exact and case-sensitive; other text gives absent.
std::optional<AnalysisType> analysis_type_from_value(const std::string& value) {
    for (AnalysisType t : {AnalysisType::SILENCE, AnalysisType::BLACK, AnalysisType::SPEECHLESS})
        if (value == analysis_type_value(t)) return t;
    return std::nullopt;
}

AnalysisModel::AnalysisModel() : QObject(nullptr) {
    // Qt must know these types by name before signals carrying them can be queued to a receiver in
    // another thread.
    qRegisterMetaType<vlr::models::AnalysisType>();
    qRegisterMetaType<vlr::models::TimeRanges>();
}

// The parameter getters return a copy made under the lock. A running detection keeps the copy it
// took at its start, so a setter called meanwhile affects the next run only and never shows
// half-written values.
SilenceDetectionParams AnalysisModel::silence_params() const {
    std::lock_guard lock(params_mutex_);
    return silence_params_;
}
BlackDetectionParams AnalysisModel::black_params() const {
    std::lock_guard lock(params_mutex_);
    return black_params_;
}
SpeechlessDetectionParams AnalysisModel::speechless_params() const {
    std::lock_guard lock(params_mutex_);
    return speechless_params_;
}
void AnalysisModel::set_silence_params(const SilenceDetectionParams& params) {
    std::lock_guard lock(params_mutex_);
    silence_params_ = params;
}
void AnalysisModel::set_black_params(const BlackDetectionParams& params) {
    std::lock_guard lock(params_mutex_);
    black_params_ = params;
}
void AnalysisModel::set_speechless_params(const SpeechlessDetectionParams& params) {
    std::lock_guard lock(params_mutex_);
    speechless_params_ = params;
}

std::optional<AnalysisType> AnalysisModel::current_analysis() const {
    const int v = current_analysis_.load();
    // Negative stands for no analysis, which lets one atomic integer hold both the state and the
    // type.
    if (v < 0) return std::nullopt;
    return static_cast<AnalysisType>(v);
}

// Opens a run and must be paired with finish. The state is set before the signal, so a directly
// connected slot already sees the analysis as running. Clearing the cancel flag keeps an old
// request from stopping the new run; a cancel made before this point is therefore lost.
void AnalysisModel::begin(AnalysisType type) {
    is_analyzing_ = true;
    current_analysis_ = static_cast<int>(type);
    cancel_requested_ = false;
    emit analysis_started(type);
}

// Called after the result or error signal, so directly connected slots still see the analysis as
// current while they handle it.
void AnalysisModel::finish() {
    is_analyzing_ = false;
    current_analysis_ = -1;
}

// Only raises a flag. Black detection looks at it once per decoded frame; silence and speechless
// detection do not look at it and run to their end.
void AnalysisModel::cancel_analysis() { cancel_requested_ = true; }

void AnalysisModel::reset() {
    cancel_requested_ = false;
    is_analyzing_ = false;
    current_analysis_ = -1;
    std::lock_guard lock(params_mutex_);
    silence_params_ = SilenceDetectionParams{};
    black_params_ = BlackDetectionParams{};
    speechless_params_ = SpeechlessDetectionParams{};
}

// Works on cuts, so the "included" duration is the kept stretch between them; kept stretches
// shorter than min_duration are absorbed. With min_duration 0.5 and a total of 5.2, cuts (0.3, 2)
// and (2.4, 5) become (0, 5.2): the 0.3 s before, the 0.4 s between and the 0.2 s after are all
// too short. The cuts must be sorted and must not overlap.
TimeRanges AnalysisModel::apply_min_included_duration(const TimeRanges& cut_segments, double total_duration,
                                                      double min_duration) {
    if (cut_segments.empty()) return {};
    // One pass: the open range absorbs every following range whose gap to it is too short, so a
    // merged range is compared with its next neighbour (linear even when nearly all gaps merge).
    TimeRanges r;
    r.reserve(cut_segments.size());
    TimeRange current = cut_segments.front();
    if (current.first < min_duration) current.first = 0.0;
    for (std::size_t i = 1; i < cut_segments.size(); ++i) {
        const TimeRange& next = cut_segments[i];
        // The comparison is strict, so a kept stretch of exactly min_duration survives.
        if (next.first - current.second < min_duration) {
            current.second = next.second;
        } else {
            r.push_back(current);
            current = next;
        }
    }
    r.push_back(current);
    // The end becomes exactly total_duration, which apply_padding relies on to recognise a cut
    // reaching the end of the file.
    if (total_duration - r.back().second < min_duration) r.back().second = total_duration;
    return r;
}

// Shrinks each cut so that some of the material next to it stays: extra_before moves the start
// later, extra_after moves the end earlier. With 0.2 and 0.3, a cut (2, 5) becomes (2.2, 4.7).
// Cuts that shrink to nothing are dropped.
TimeRanges AnalysisModel::apply_padding(const TimeRanges& cut_segments, double extra_before, double extra_after,
                                        double total_duration) {
    TimeRanges out;
    out.reserve(cut_segments.size());
    for (const auto& [start, end] : cut_segments) {
        // A cut at the very start or end of the file has no kept material on that side, so that
        // edge stays put: (0, 5) becomes (0, 4.7). The exact comparisons work because
        // apply_min_included_duration assigns these very values.
        const double new_start = start == 0.0 ? start : start + extra_before;
        const double new_end = end == total_duration ? end : end - extra_after;
        if (!(new_start < new_end)) continue;
        // Negative padding widens a cut, so the result is held inside the file.
        const double s = std::max(0.0, new_start);
        const double e = std::min(total_duration, new_end);
        if (s < e) out.emplace_back(s, e);
    }
    return out;
}

TimeRanges AnalysisModel::detect_silent_segments(const AnalyzedAudioTrack& analyzed_track,
                                                 const std::optional<SilenceDetectionParams>& params) {
    // One read of the pair: the tree belongs to that audio. Holding the buffers keeps them intact for
    // the whole detection.
    const auto [audio, tree] = analyzed_track.analysis_audio();
    const bool loaded = audio && tree;
    return run_silence_detection(
        loaded, loaded ? static_cast<std::int64_t>(audio->size()) : 0, loaded ? MaxTreeView(*tree) : MaxTreeView(),
        [&] { return analyzed_track.duration().to_double(); }, params);
}

// The same detection for a caller that already holds the sample count, tree and duration as plain
// values.
TimeRanges AnalysisModel::detect_silent_segments(const SilenceTrackInput& analyzed_track,
                                                 const std::optional<SilenceDetectionParams>& params) {
    return run_silence_detection(
        analyzed_track.loaded, analyzed_track.sample_count, analyzed_track.max_tree,
        [&] { return analyzed_track.duration; }, params);
}

// Marks the leaves under the threshold, turns long enough runs of them into ranges, merges over
// short kept stretches and applies the padding. Without loaded audio the parameters are still
// stored, but the error comes without begin, so no analysis_started is sent.
TimeRanges AnalysisModel::run_silence_detection(bool loaded, std::int64_t sample_count, MaxTreeView max_tree,
                                                const std::function<double()>& duration,
                                                const std::optional<SilenceDetectionParams>& params) {
    if (params) set_silence_params(*params);
    if (!loaded) {
        emit analysis_error(QString::fromUtf8(MSG_AUDIO_NOT_LOADED));
        return {};
    }
    begin(AnalysisType::SILENCE);
    TimeRanges ranges;
    try {
        const SilenceDetectionParams p = silence_params();
        const double total = duration();
        // Integer division leaves out a last leaf that is only partly covered by samples.
        const std::int64_t leaf_count = sample_count / MAX_TREE_DOWNSAMPLE_FACTOR;
        const MaxTreeView tree = max_tree;
        // The leaves are the second half of the tree's array: a tree of 8 values has its 4 leaves
        // at indexes 4 to 7. An empty tree gives no leaves and so no ranges.
        const std::size_t offset = tree.size() / 2;
        const std::size_t available = tree.size() - offset;
        const std::size_t n_leaves =
            std::min<std::size_t>(static_cast<std::size_t>(std::max<std::int64_t>(leaf_count, 0)), available);

        // The leaves are single-precision values: the threshold is compared at their precision,
        // so a leaf that equals the threshold as stored is not silent.
        const double level = decibel_to_decimal(p.threshold_db);
        // A double too large for a float must not be cast; infinity keeps the meaning, as every
        // finite leaf then lies under the threshold.
        const float threshold = level > static_cast<double>(std::numeric_limits<float>::max())
                                    ? std::numeric_limits<float>::infinity()
                                    : static_cast<float>(level);

        // Bytes rather than vector<bool>, whose packed bits cannot be viewed through a span.
        std::vector<std::uint8_t> silent(n_leaves);
        for (std::size_t i = 0; i < n_leaves; ++i) silent[i] = tree[offset + i] < threshold;
        const TrueRuns runs = count_adjacent_true(std::span<const std::uint8_t>(silent));
        // A silence is a stretch whose level stays under the threshold for at least the shortest
        // cut. Inside speech the level dips under the threshold for a leaf or a few near every zero
        // crossing; those runs are no silence and are dropped here, before the kept stretches
        // between silences are merged, or merging would chain them into one cut over the speech.
        for (std::size_t k = 0; k < runs.starts.size(); ++k) {
            // A run covers its first leaf up to the one after its last. At, say, 100 leaves per
            // second, start 250 and length 75 give 2.5 to 3.25 s, kept if the shortest cut is 0.5
            // s.
            const double start = static_cast<double>(runs.starts[k]) / LEAF_RATE;
            const double end = static_cast<double>(runs.starts[k] + runs.lengths[k]) / LEAF_RATE;
            if (end - start >= p.min_cut_duration) ranges.emplace_back(start, end);
        }

        if (p.min_included_duration > 0) ranges = apply_min_included_duration(ranges, total, p.min_included_duration);
        // Checked again because merging sets the last range's end to the total, which can be
        // earlier than the end computed from the leaves. The negated comparison also drops a range
        // whose length is NaN.
        std::erase_if(ranges, [&](const TimeRange& r) { return !(r.second - r.first >= p.min_cut_duration); });
        // A cut starts where audio ends, so the padding after audio goes to its start and the
        // padding before audio to its end. This comes after the length check, so a returned range
        // may be shorter than min_cut_duration.
        ranges = apply_padding(ranges, p.padding_after_audio, p.padding_before_audio, total);
        emit analysis_completed(ranges);
    } catch (const std::exception& e) {
        emit analysis_error(QString::fromUtf8(e.what()));
        ranges.clear();
    }
    finish();
    return ranges;
}

// Returns what the speech segments leave uncovered between 0 and media_duration. Speech (1, 3),
// (2, 5) and (7, 8) in 10 s gives gaps (0, 1), (5, 7) and (8, 10); no speech at all gives one gap
// over the whole duration.
TimeRanges AnalysisModel::detect_speechless_segments(const TimeRanges& vad_segments, double media_duration,
                                                     const std::optional<SpeechlessDetectionParams>& params) {
    if (params) set_speechless_params(*params);
    begin(AnalysisType::SPEECHLESS);
    TimeRanges gaps;
    try {
        const SpeechlessDetectionParams p = speechless_params();
        const double total = media_duration;
        TimeRanges sorted = vad_segments;
        // The sweep below needs the segments ordered by start; the caller's list may be in any
        // order.
        std::sort(sorted.begin(), sorted.end());
        double last_end = 0.0;
        for (const auto& [start, end] : sorted) {
            if (start > last_end) gaps.emplace_back(last_end, start);
            // The maximum matters for a segment inside an earlier one: after (1, 6), the segment
            // (2, 3) must not pull the end back to 3.
            last_end = std::max(last_end, end);
        }
        if (last_end < total) gaps.emplace_back(last_end, total);
        // Speech shorter than the minimum is absorbed first and short gaps are dropped afterwards,
        // so gaps too short alone can count together: with 0.5 for both, (1, 1.4) and (1.6, 2.5)
        // become (1, 2.5).
        if (p.min_speech_duration > 0) gaps = apply_min_included_duration(gaps, total, p.min_speech_duration);
        if (p.min_silence_duration > 0)
            std::erase_if(gaps, [&](const TimeRange& r) { return !(r.second - r.first >= p.min_silence_duration); });
        gaps = apply_padding(gaps, p.padding_after_speech, p.padding_before_speech, total);
        emit analysis_completed(gaps);
    } catch (const std::exception& e) {
        emit analysis_error(QString::fromUtf8(e.what()));
        gaps.clear();
    }
    finish();
    return gaps;
}

// Opens the container's file a second time, so that seeking and reading here do not move the
// position of the container's own input, then hands over to the overload that works on an open
// input.
TimeRanges AnalysisModel::detect_black_frames(std::shared_ptr<const splicora::MediaContainer> media_container,
                                              const std::optional<BlackDetectionParams>& params,
                                              const std::optional<BlackDetectionArea>& detection_area,
                                              const std::function<void(int)>& progress_callback,
                                              const std::optional<TimeRange>& time_range) {
    // `media_container` is held until the run ends. Its stream descriptions stay valid while it lives
    // (closing it only releases the file), so reading them here is safe; its input is never read.
    if (!media_container) {
        if (params) set_black_params(*params);
        emit analysis_error(QString::fromUtf8(MSG_NO_VIDEO_STREAM));
        return {};
    }
    BlackFrameInput input = black_frame_input(*media_container);
    // Owns the input that input.format merely points to, so it must live until the detection below
    // has returned.
    splicora::FormatContextPtr own;
    if (input.video_stream_index >= 0) {
        try {
            own = splicora::open_input(media_container->path.c_str(), {}, false);
        } catch (const splicora::AvError& e) {
            // The other overload is not reached on this path, so storing the parameters and
            // pairing begin with finish is done here.
            if (params) set_black_params(*params);
            begin(AnalysisType::BLACK);
            emit analysis_error(QString::fromStdString("Cannot open '" + media_container->path +
                                                       "': " + splicora::av_error_text(e.code())));
            finish();
            return {};
        }
        AVFormatContext* raw = own.get();
        // The container's probed stream parameters, so no probing is needed here.
        const AVStream* indexed = media_container->video_stream;
        // The newly opened input may list fewer streams than the container found, so the index is
        // checked before it is used.
        if (input.video_stream_index < static_cast<int>(raw->nb_streams) && indexed)
            avcodec_parameters_copy(raw->streams[input.video_stream_index]->codecpar, indexed->codecpar);
        input.format = raw;
    }
    // Without a video stream no input was opened, and the overload reports that through the index
    // of -1.
    return detect_black_frames(input, params, detection_area, progress_callback, time_range);
}

// Runs on an input the caller has opened and keeps open. A missing or out-of-range stream is
// reported without begin; past that check, an exception from the run ends in analysis_error and an
// empty result.
TimeRanges AnalysisModel::detect_black_frames(const BlackFrameInput& media,
                                              const std::optional<BlackDetectionParams>& params,
                                              const std::optional<BlackDetectionArea>& detection_area,
                                              const std::function<void(int)>& progress_callback,
                                              const std::optional<TimeRange>& time_range) {
    if (params) set_black_params(*params);
    const BlackDetectionArea area = detection_area.value_or(BlackDetectionArea{});
    if (!media.format || media.video_stream_index < 0 ||
        media.video_stream_index >= static_cast<int>(media.format->nb_streams)) {
        emit analysis_error(QString::fromUtf8(MSG_NO_VIDEO_STREAM));
        return {};
    }
    begin(AnalysisType::BLACK);
    TimeRanges ranges;
    try {
        ranges = run_black_detection(media, black_params(), area, progress_callback, time_range);
    } catch (const std::exception& e) {
        emit analysis_error(QString::fromUtf8(e.what()));
        ranges.clear();
    }
    finish();
    return ranges;
}

// Seeks to a keyframe at or before the range, decodes from there and measures each frame inside
// the range. A run of dark frames becomes a range once it has min_black_frames frames. Failures
// are thrown for detect_black_frames to report.
TimeRanges AnalysisModel::run_black_detection(const BlackFrameInput& media, const BlackDetectionParams& params,
                                              const BlackDetectionArea& area,
                                              const std::function<void(int)>& progress_callback,
                                              const std::optional<TimeRange>& time_range) {
    TimeRanges ranges;
    // A run shorter than one frame makes no sense; treat it as one frame.
    const int min_black_frames = std::max(1, params.min_black_frames);
    int current_black_frames = 0;
    double current_black_start_time = 0.0;
    std::optional<CropBounds> crop;
    const bool full_frame = area.is_full_frame();

    const std::int64_t total_frames = media.frame_count;
    const double range_start = time_range ? time_range->first : 0.0;
    const double range_end = time_range ? time_range->second : media.duration;
    std::int64_t frames_in_range = total_frames;
    // This estimate serves the progress value only: 3000 frames in 100 s with a range from 20 to
    // 30 s give 300. The duration test avoids a division by zero.
    if (time_range && media.duration > 0)
        frames_in_range = trunc_to_int64(
            static_cast<double>(total_frames) * ((range_end - range_start) / media.duration), "frame estimate");

    AVFormatContext* fmt = media.format;
    const std::string file_name = fmt->url ? fmt->url : "";
    AVStream* stream = fmt->streams[media.video_stream_index];

    // Times are file-local; the input's clock includes the start offset.
    const std::int64_t seek_ts = trunc_to_int64((range_start + media.start_time) * 1000000.0, "seek position");
    const std::int64_t file_start_ts = trunc_to_int64(media.start_time * 1000000.0, "start time");
    // Seeks to a keyframe at or before `ts`.
    auto seek_to = [&](std::int64_t ts) {
        // With `ts` also as the upper bound the seek may not land after it; the older seek call is
        // the fallback for demuxers that refuse this one.
        int e = avformat_seek_file(fmt, -1, std::numeric_limits<std::int64_t>::min(), ts, ts, 0);
        if (e < 0) e = av_seek_frame(fmt, -1, ts, AVSEEK_FLAG_BACKWARD);
        splicora::check_av_error(e, file_name, "Seek failed");
    };
    seek_to(seek_ts);

    // A seek lands on a keyframe that may start an open group of pictures: the decoder's reports of
    // what that first group misses from before it are no fault (see DecoderStartMarks). The packets
    // are marked from each seek up to the second keyframe after it. Made before the decoder, so that
    // the marks outlive its threads.
    splicora::DecoderStartMarks start_marks;
    start_marks.start_first_group();
    splicora::CodecContextPtr dec =
        splicora::open_decoder(stream->codecpar,
                               {.not_found = {.message = "No decoder for the video stream"},
                                .configure = {.file = file_name, .what = "Cannot configure the video decoder"},
                                .open = {.file = file_name, .what = "Cannot open the video decoder"}},
                               [&](AVCodecContext* ctx, const AVCodec*) {
                                   ctx->pkt_timebase = stream->time_base;
                                   // 0 lets FFmpeg choose the number of threads. Frame threading
                                   // delays output, so frames are still held back when the packets
                                   // end; the drain below fetches them.
                                   ctx->thread_count = 0;
                                   ctx->thread_type = FF_THREAD_FRAME | FF_THREAD_SLICE;
                               });

    splicora::PacketPtr pkt(av_packet_alloc());
    splicora::FramePtr frame(av_frame_alloc());
    splicora::FramePtr grey(av_frame_alloc());
    if (!pkt || !frame || !grey) throw std::runtime_error("Out of memory");
    splicora::SwsContextPtr sws;
    AVPixelFormat table_format = AV_PIX_FMT_NONE;
    std::optional<GreyTable> table;
    std::int64_t decoded_in_range = 0;
    const AVRational tb = stream->time_base;
    bool first_frame_seen = false;
    bool reseek = false;
    std::int64_t current_seek_ts = seek_ts;
    std::int64_t backoff = 1000000;

    // Returns false when decoding should stop.
    auto handle_frame = [&](AVFrame* f) -> bool {
        if (cancel_requested_.load()) return false;
        const std::int64_t pts = f->pts;
        // A frame that cannot be placed in time would make the ranges wrong, so it ends the run.
        if (pts == AV_NOPTS_VALUE || tb.num == 0 || tb.den == 0) throw std::runtime_error("");
        const double frame_time = static_cast<double>(pts) * av_q2d(tb) - media.start_time;
        if (!first_frame_seen) {
            first_frame_seen = true;
            // Some demuxers (MPEG-TS) seek by decoding timestamps and land after frames that are
            // shown before the target; seek further back until the first frame is not late.
            if (frame_time > range_start && current_seek_ts > file_start_ts) {
                reseek = true;
                return false;
            }
        }
        // Frames from the keyframe up to the range are decoded because later ones depend on them,
        // but they are not measured.
        if (frame_time < range_start) return true;
        if (frame_time > range_end) return false;
        ++decoded_in_range;

        const int w = f->width, h = f->height;
        const auto fmt_in = static_cast<AVPixelFormat>(f->format);
        // The table depends on the pixel format alone, so it is rebuilt only when that changes,
        // which may happen within a stream. A format without a table is remembered too and not
        // tried again.
        if (fmt_in != table_format) {
            table_format = fmt_in;
            table = grey_table_for(fmt_in);
        }
        if (!table) {
            // The old context is released to the call, which either reuses it or frees it, so
            // ownership must pass in and come back through the result.
            sws.reset(sws_getCachedContext(sws.release(), w, h, fmt_in, w, h, AV_PIX_FMT_GRAY8, SWS_POINT, nullptr,
                                           nullptr, nullptr));
            if (!sws) throw std::runtime_error("Cannot convert the frame to grey");
            // The grey buffer is reused while the size stays the same.
            if (grey->width != w || grey->height != h) {
                av_frame_unref(grey.get());
                grey->format = AV_PIX_FMT_GRAY8;
                grey->width = w;
                grey->height = h;
                splicora::check_av_error(av_frame_get_buffer(grey.get(), 0), file_name, "Cannot allocate a grey frame");
            }
            splicora::check_av_error(sws_scale(sws.get(), f->data, f->linesize, 0, h, grey->data, grey->linesize),
                                     file_name, "Frame conversion failed");
        }

        int row0 = 0, row1 = h, col0 = 0, col1 = w;
        if (!full_frame) {
            // Computed from the first measured frame and kept; the bounds are clamped to the
            // current frame's size below.
            if (!crop) crop = compute_crop(h, w, area);
            if (crop) {
                row0 = crop->top;
                row1 = std::min(crop->bottom, h);
                col0 = crop->left;
                col1 = std::min(crop->right, w);
            }
        }
        const bool dark = table
                              ? is_dark_mapped(f->data[0], f->linesize[0], row0, row1, col0, col1,
                                               params.avg_brightness_threshold, params.max_brightness_threshold, *table)
                              : is_dark(grey->data[0], grey->linesize[0], row0, row1, col0, col1,
                                        params.avg_brightness_threshold, params.max_brightness_threshold);
        if (dark) {
            if (current_black_frames == 0) current_black_start_time = frame_time;
            ++current_black_frames;
        } else {
            // The range ends at the first frame that is not dark, as the last dark one is shown
            // until then. At 25 frames per second, dark frames at 2.00, 2.04 and 2.08 followed by
            // a bright one at 2.12 give (2.00, 2.12). Shorter runs are forgotten.
            if (current_black_frames >= min_black_frames) ranges.emplace_back(current_black_start_time, frame_time);
            current_black_frames = 0;
        }
        // The frame count is an estimate: it may be 0, hence the divisor of at least 1, or too
        // low, hence the cap at 100. Frame 150 of 300 reports 50.
        const double ratio =
            static_cast<double>(decoded_in_range) / static_cast<double>(std::max<std::int64_t>(1, frames_in_range));
        const int p = static_cast<int>(std::min(100.0, std::trunc(ratio * 100.0)));
        emit analysis_progress(p);
        if (progress_callback) progress_callback(p);
        return true;
    };

    // Drains every frame the decoder has ready; false when decoding should stop.
    auto receive_all = [&]() -> bool {
        while (true) {
            const int r = avcodec_receive_frame(dec.get(), frame.get());
            // EAGAIN asks for another packet and EOF means the drain is complete; neither is a
            // failure.
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return true;
            splicora::check_av_error(r, file_name, "Decoding the video failed");
            const bool go_on = handle_frame(frame.get());
            av_frame_unref(frame.get());
            if (!go_on) return false;
        }
    };

    // One turn is a full decoding attempt from a seek position. It repeats only while the first
    // frame came too late.
    while (true) {
        bool stopped = false;
        while (!stopped) {
            const int r = av_read_frame(fmt, pkt.get());
            if (r == AVERROR_EOF) break;
            if (r < 0) {
                if (r == AVERROR(EAGAIN)) continue;
                splicora::check_av_error(r, file_name, "Reading the video failed");
            }
            if (pkt->stream_index != media.video_stream_index) {
                av_packet_unref(pkt.get());
                continue;
            }
            start_marks.mark_packet(dec.get(), *pkt);
            const int s = avcodec_send_packet(dec.get(), pkt.get());
            av_packet_unref(pkt.get());
            if (s != AVERROR(EAGAIN)) splicora::check_av_error(s, file_name, "Decoding the video failed");
            if (!receive_all()) stopped = true;
        }
        if (!stopped) {
            // A null packet makes the decoder give out the frames it still holds. The first frame
            // of a short stream may appear only here, so `reseek` is tested after the drain.
            avcodec_send_packet(dec.get(), nullptr);
            receive_all();
        }
        if (!reseek) break;
        reseek = false;
        first_frame_seen = false;
        // The steps back double: from 60 s the next tries start at 59, 57 and 53 s, and not before
        // the file's start. No measured state needs resetting, since a retry is decided at the
        // first frame, before anything was counted.
        current_seek_ts = std::max(file_start_ts, current_seek_ts - backoff);
        backoff *= 2;
        // Drops frames from the old position and lets a drained decoder accept packets again.
        avcodec_flush_buffers(dec.get());
        seek_to(current_seek_ts);
        start_marks.start_first_group();
    }
    // A dark run still open when decoding ends has no bright frame to close it, so it is closed at
    // the end of the range.
    if (current_black_frames >= min_black_frames) ranges.emplace_back(current_black_start_time, range_end);
    return ranges;
}

}  // namespace vlr::models
