#include "splicora/splicora_cut.h"

#include "splicora/failure.h"

#include "splicora/cut_ffmpeg.h"
#include "splicora/export_formats.h"
#include "splicora/file_sync.h"
#include "splicora/logging.h"
#include "splicora/partial_files.h"
#include "splicora/track_cutters.h"
#include "splicora/video_cutter.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>

namespace splicora {

namespace fs = std::filesystem;

namespace {

const logging::Logger log("splicora.splicora_cut");

const Fraction EPSILON(1, 1000000);
const Fraction END_TOLERANCE(1, 10000);
const Fraction OPEN_START(-10);
const Fraction OPEN_END_MARGIN(10);
const Fraction AUDIO_CHUNK(19);
const Fraction AUDIO_CHUNK_LIMIT(20);

constexpr const char* NO_TIMING_SOURCE = "Cannot plan the cut: the source has no video stream and no audio frames";
constexpr const char* NO_SEGMENTS = "No segments to export";
constexpr const char* OUTPUT_IS_SOURCE = "The output file must not be the source file: ";
constexpr const char* ENCODED_BY_KEY = "ENCODED_BY";
constexpr const char* NO_STREAMS = "None of the source's streams can be written to ";
constexpr const char* NO_VIDEO_WRITTEN = "No video frame of the source could be written to ";

std::string incomplete_video_message(long long written, std::size_t planned, const std::string& target) {
    return "Only " + std::to_string(written) + " of the " + std::to_string(planned) +
           " video frames of the kept ranges could be written to " + target + ": the export is incomplete";
}
// Makes the packets of the streams other than the video (sound, subtitles) for a segment on a
// thread of its own while the video cutter makes the video's: copying the sound next to each cut
// decodes and encodes it again, which would otherwise wait for the video and leave its encoder
// without pictures. The generators are independent of each other (each reads the source through
// its own reader or the index) and are still called in order, one segment at a time; their packets
// are muxed in the same order as before, so the output is the same.
class SideStreams {
public:
    explicit SideStreams(bool wanted) : wanted_(wanted) {}
    ~SideStreams() {
        if (!thread_.joinable()) return;
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        changed_.notify_all();
        thread_.join();  // after the work under way
    }
    SideStreams(const SideStreams&) = delete;
    SideStreams& operator=(const SideStreams&) = delete;

    // Starts `work` on the thread; false when there is no thread for it (the caller does the work).
    bool start(std::function<void()> work) {
        if (!wanted_) return false;
        if (!thread_.joinable()) {
            try {
                thread_ = std::thread([this] { run(); });
            } catch (const std::system_error&) {
                wanted_ = false;
                return false;
            }
        }
        {
            std::lock_guard lock(mutex_);
            work_ = std::move(work);
            busy_ = true;
        }
        changed_.notify_all();
        return true;
    }
    // Waits for the work started last; throws what it threw.
    void wait() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return !busy_; });
        if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
    }

private:
    void run() {
        std::unique_lock lock(mutex_);
        while (true) {
            changed_.wait(lock, [&] { return stop_ || busy_; });
            if (!busy_) return;
            std::function<void()> work = std::move(work_);
            work_ = nullptr;
            lock.unlock();
            std::exception_ptr error;
            try {
                work();
            } catch (...) {
                error = std::current_exception();
            }
            work = nullptr;
            lock.lock();
            error_ = error;
            busy_ = false;
            changed_.notify_all();
        }
    }

    bool wanted_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::function<void()> work_;
    bool busy_ = false;
    bool stop_ = false;
    std::exception_ptr error_;
    std::thread thread_;
};

// Pictures decoded to find whether a stream without presentation times shows them reordered.
constexpr int REORDER_PROBE_PICTURES = 60;

// The first shown picture of a file whose first group starts with pictures the container hides
// (the group's start lies before it); absent for every other file.
std::optional<Fraction> first_shown_picture(const MediaContainer& mc) {
    const TickTimes times = mc.video_frame_times();
    if (times.empty() || mc.gop_start_times_pts_s.empty() || !(mc.gop_start_times_pts_s.front() < times.front()))
        return std::nullopt;
    return times.front();
}

// Whether a source picture lies in one of the (absolute) ranges.
bool has_picture_in(const MediaContainer& mc, const std::vector<TimeRange>& ranges) {
    for (const auto& [s, e] : ranges) {
        const TickTimes times = mc.video_frame_times();
        const auto it = std::lower_bound(times.begin(), times.end(), s);
        if (it != times.end() && *it < e) return true;
    }
    return false;
}

// The source pictures shown in [start, end).
std::size_t pictures_in(const MediaContainer& mc, const Fraction& start, const Fraction& end) {
    const TickTimes times = mc.video_frame_times();
    const auto first = std::lower_bound(times.begin(), times.end(), start);
    return static_cast<std::size_t>(std::lower_bound(first, times.end(), end) - first);
}

// Whether each packet of the codec's streams holds one picture shown, in the source as in the
// pictures its encoder makes, so that the pictures written can be counted by their packets
// (packed MPEG-4 part 2 pictures share packets; VP8 and VP9 may send hidden pictures alone).
bool one_picture_a_packet(const AVStream* video) {
    switch (video->codecpar->codec_id) {
        case AV_CODEC_ID_H264:
        case AV_CODEC_ID_HEVC:
        case AV_CODEC_ID_MPEG2VIDEO: return true;
        default: return false;
    }
}

// The ranges with their bounds moved on to the first picture at or after them. A range keeps the
// pictures whose times lie in [start, end); moved so, it keeps the same pictures and lasts a whole
// number of them. Placed end to end unmoved, a range that ends just after a picture and one that
// starts just before a picture would put those two pictures a fraction of a frame apart, and
// readers that count in frames see two pictures at one time. A start before the first picture and
// an end after the last stay as they are, as do ranges that hold no picture; ranges that come to
// touch are joined.
std::vector<TimeRange> snap_to_pictures(const std::vector<TimeRange>& ranges, const MediaContainer& mc) {
    const TickTimes times = mc.video_frame_times();
    if (times.empty()) return ranges;
    const std::optional<Fraction> shown_from = first_shown_picture(mc);
    std::vector<TimeRange> out;
    out.reserve(ranges.size());
    for (const auto& [s0, e] : ranges) {
        // Nothing before the first shown picture of a file that hides its lead-in: neither the
        // hidden pictures nor the sound beside them.
        const Fraction s = shown_from ? max(s0, *shown_from) : s0;
        if (!(s < e)) continue;
        const auto first = std::lower_bound(times.begin(), times.end(), s);
        Fraction start = s;
        Fraction end = e;
        if (first != times.end() && *first < e) {
            if (s > times.front()) start = *first;
            const auto after = std::lower_bound(first, times.end(), e);
            if (after != times.end()) end = *after;
        }
        if (!out.empty() && out.back().first <= start && out.back().second >= start) {
            out.back().second = max(out.back().second, end);
        } else {
            out.emplace_back(start, end);
        }
    }
    return out;
}

PlanningInput planning_input_of(const MediaContainer& mc) {
    PlanningInput in;
    in.has_video = mc.video_stream != nullptr;
    in.start_time = mc.start_time;
    in.duration = mc.duration;
    if (in.has_video) {
        in.gop_start_times.assign(mc.gop_start_times_pts_s.begin(), mc.gop_start_times_pts_s.end());
        for (const auto& g : mc.gops) in.gop_dts.emplace_back(g.start_dts, g.end_dts);
        in.first_shown_picture = first_shown_picture(mc);
    } else if (!mc.audio_tracks.empty() && !mc.audio_tracks.front().frame_times().empty()) {
        const auto& ft = mc.audio_tracks.front().frame_times();
        in.first_audio_span = std::make_pair(Fraction(ft.front()), Fraction(ft.back()));
    }
    return in;
}

bool same_file(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    if (fs::exists(a, ec) && fs::exists(b, ec)) return fs::equivalent(a, b, ec);
    return fs::weakly_canonical(a, ec) == fs::weakly_canonical(b, ec);
}

// Whether any of the (ascending) frame times lies in one of the ranges.
template <class Times>
bool has_frame_in(const Times& times, const std::vector<TimeRange>& ranges) {
    for (const auto& [s, e] : ranges) {
        const auto it = std::lower_bound(times.begin(), times.end(), s);
        if (it != times.end() && *it < e) return true;
    }
    return false;
}

// "audio track 2" (numbered from 1, as the user sees them); `kind` may start a sentence.
std::string track_label(const std::string& kind, std::size_t index) {
    return kind + " track " + std::to_string(index + 1);
}

std::string cannot_hold_message(const std::string& what, AVCodecID codec, const std::string& container) {
    return what + " (" + avcodec_get_name(codec) + ") cannot be written to the " + container + " container";
}

// The plan's refusal of that stream; null when it can be written (or its encoder is to tell).
const StreamRefusal* refusal_of(const OutputStreamPlan& plan, AVMediaType type, std::size_t track) {
    const auto it = std::find_if(plan.refusals.begin(), plan.refusals.end(), [&](const StreamRefusal& r) {
        return r.type == type && r.track == track && !r.encoded;
    });
    return it == plan.refusals.end() ? nullptr : &*it;
}

void delete_quietly(const fs::path& p) {
    std::error_code ec;
    fs::remove(p, ec);
}

}  // namespace

// ---- sources the cutter cannot follow ------------------------------------------------------

namespace {

// Whether the stream's codec can show its pictures in another order than they are stored, and the
// stream says it does (a reordering delay).
bool may_reorder(const AVStream* in) {
    if (!in || in->codecpar->video_delay <= 0) return false;
    switch (in->codecpar->codec_id) {
        case AV_CODEC_ID_H264:
        case AV_CODEC_ID_HEVC:
        case AV_CODEC_ID_MPEG2VIDEO:
        case AV_CODEC_ID_MPEG4:
        case AV_CODEC_ID_VC1: return true;
        default: return false;
    }
}

// Whether the first pictures of the video stream `in` of the file at `path`, whose times are its
// decoding times (no picture shown later than it is decoded), still come out of the decoder in
// another order: a stream with B-frames muxed without presentation times (an MP4 without its
// composition offsets), which every mode would write with its pictures out of order. The decoder
// orders the pictures by the stream's own picture order; each picture keeps the time of the packet
// it came in. A packet shown later than it is decoded shows that the file has presentation times.
bool decoded_out_of_stored_order(const std::string& path, const AVStream* in) {
    FormatContextPtr reader = open_input(path.c_str(), {.open = {.file = path, .what = "Cannot open"}}, false);
    CodecContextPtr decoder = open_decoder(in->codecpar, {.not_found = {.file = path, .what = "No decoder"}},
                                           [in](AVCodecContext* ctx, const AVCodec*) {
                                               ctx->pkt_timebase = in->time_base;
                                               ctx->thread_count = 1;
                                           });
    PacketPtr packet = make_packet();
    FramePtr frame = make_frame();
    std::optional<std::int64_t> last;
    int sent = 0;
    bool reordered = false;
    bool has_presentation_times = false;
    auto drain = [&]() {
        while (!reordered && avcodec_receive_frame(decoder.get(), frame.get()) >= 0) {
            if (frame->pts != AV_NOPTS_VALUE) {
                reordered = last && frame->pts < *last;
                last = frame->pts;
            }
            av_frame_unref(frame.get());
        }
    };
    while (!reordered && !has_presentation_times && sent < REORDER_PROBE_PICTURES &&
           av_read_frame(reader.get(), packet.get()) >= 0) {
        if (packet->stream_index == in->index) {
            has_presentation_times =
                packet->pts != AV_NOPTS_VALUE && packet->dts != AV_NOPTS_VALUE && packet->pts > packet->dts;
            // A packet the decoder refuses is skipped, as damaged packets are everywhere.
            if (!has_presentation_times && avcodec_send_packet(decoder.get(), packet.get()) >= 0) ++sent;
            drain();
        }
        av_packet_unref(packet.get());
    }
    if (has_presentation_times) return false;
    if (!reordered && avcodec_send_packet(decoder.get(), nullptr) >= 0) drain();
    return reordered;
}

bool shown_in_another_order(const MediaContainer& mc) {
    // A stream whose times show its reordering needs no look.
    if (!may_reorder(mc.video_stream) || mc.max_dts_offset > 0 || mc.video_frame_times_pts.size() < 3) return false;
    return decoded_out_of_stored_order(mc.path, mc.video_stream);
}

}  // namespace

bool pictures_shown_out_of_stored_order(const std::string& path) {
    const FormatContextPtr probe =
        open_input(path.c_str(), {.open = {.file = path, .what = "Cannot open"}, .stream_info = {.file = path}});
    // The video stream an index of the file takes: the first that is no attached picture.
    const AVStream* video = first_stream(probe.get(), AVMEDIA_TYPE_VIDEO);
    return may_reorder(video) && decoded_out_of_stored_order(path, video);
}

// ---- planning ------------------------------------------------------------------------------

std::vector<TimeRange> make_adjusted_segment_times(const std::vector<TimeRange>& positive_segments,
                                                   const Fraction& start_time, const Fraction& duration) {
    std::vector<TimeRange> out;
    out.reserve(positive_segments.size());
    for (const auto& [s0, e0] : positive_segments) {
        Fraction s = s0 <= EPSILON ? OPEN_START : s0;
        Fraction e = e0 >= duration - EPSILON ? duration + OPEN_END_MARGIN : e0;
        out.emplace_back(s + start_time, e + start_time);
    }
    return out;
}

std::vector<TimeRange> make_adjusted_segment_times(const std::vector<TimeRange>& positive_segments,
                                                   const MediaContainer& media_container) {
    return snap_to_pictures(
        make_adjusted_segment_times(positive_segments, media_container.start_time, media_container.duration),
        media_container);
}

std::vector<CutSegment> make_cut_segments(const PlanningInput& input, const std::vector<TimeRange>& ranges,
                                          bool keyframe_mode) {
    std::vector<CutSegment> pieces;
    if (!input.has_video) {
        if (!input.first_audio_span) throw std::runtime_error(NO_TIMING_SOURCE);
        const Fraction min_time = input.first_audio_span->first;
        const Fraction max_time = input.first_audio_span->second + END_TOLERANCE;
        for (const auto& [start, end] : ranges) {
            Fraction s = max(start, min_time);
            const Fraction e = min(end, max_time);
            while (s + AUDIO_CHUNK_LIMIT < e) {
                pieces.push_back(CutSegment{false, s, s + AUDIO_CHUNK});
                s += AUDIO_CHUNK;
            }
            pieces.push_back(CutSegment{false, s, e});
        }
        return pieces;
    }
    const std::size_t gop_count = input.gop_start_times.size();
    const Fraction end_point = input.start_time + input.duration + END_TOLERANCE;
    std::size_t p = 0;
    for (std::size_t k = 0; k < gop_count; ++k) {
        const Fraction& i = input.gop_start_times[k];
        const Fraction& o = k + 1 < gop_count ? input.gop_start_times[k + 1] : end_point;
        const std::int64_t sd = k < input.gop_dts.size() ? input.gop_dts[k].first : -1;
        const std::int64_t ed = k < input.gop_dts.size() ? input.gop_dts[k].second : -1;
        auto piece = [&](bool recode, const Fraction& a, const Fraction& b) {
            pieces.push_back(CutSegment{recode, a, b, sd, ed, static_cast<int>(k)});
        };
        while (p < ranges.size() && ranges[p].second <= i) ++p;
        if (p >= ranges.size() || ranges[p].first >= o) continue;
        if (k == 0 && keyframe_mode && input.first_shown_picture && i < *input.first_shown_picture) {
            // A group that starts with hidden pictures cannot be copied whole: its shown part is
            // re-encoded.
            if (*input.first_shown_picture < o) piece(true, *input.first_shown_picture, o);
            continue;
        }
        if (keyframe_mode || (i >= ranges[p].first && o <= ranges[p].second)) {
            piece(false, i, o);
            continue;
        }
        if (i > ranges[p].first) {
            piece(true, i, ranges[p].second);
            ++p;
        }
        while (p < ranges.size() && ranges[p].second < o) {
            piece(true, ranges[p].first, ranges[p].second);
            ++p;
        }
        if (p < ranges.size() && ranges[p].first < o) piece(true, ranges[p].first, o);
    }
    return pieces;
}

std::vector<CutSegment> make_cut_segments(const MediaContainer& media_container,
                                          const std::vector<TimeRange>& positive_segments, bool keyframe_mode) {
    return make_cut_segments(planning_input_of(media_container), positive_segments, keyframe_mode);
}

std::string segment_output_path(const std::string& out_path, std::size_t index, std::size_t count) {
    const std::size_t width = std::to_string(count).size();
    std::string idx = std::to_string(index + 1);
    if (idx.size() < width) idx.insert(0, width - idx.size(), '0');
    // Only the file name takes the index; folder names stay as they are.
    const auto slash = out_path.find_last_of('/');
    const std::string dir = slash == std::string::npos ? std::string() : out_path.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? out_path : out_path.substr(slash + 1);
    if (const auto hash = name.rfind('#'); hash != std::string::npos) {
        name.replace(hash, 1, idx);
    } else if (const auto dot = name.rfind('.'); dot != std::string::npos) {
        name.insert(dot, idx);
    } else {
        name += idx;
    }
    return dir + name;
}

std::size_t segment_file_count(const std::vector<TimeRange>& positive_segments, const MediaContainer& media_container) {
    return make_adjusted_segment_times(positive_segments, media_container).size();
}

std::vector<OutputFilePlan> plan_output_files(const MediaContainer& media_container,
                                              const std::vector<TimeRange>& positive_segments,
                                              const std::string& out_path, bool segment_mode, VideoExportMode mode) {
    const auto adjusted = make_adjusted_segment_times(positive_segments, media_container);
    const bool keyframe_mode = mode == VideoExportMode::KEYFRAMES;
    // In segment mode every file is planned from its own range alone, so that it holds everything
    // that range needs: a group of pictures two ranges share goes into both files (whole, at
    // keyframes only), where one plan for the run would give it to the earlier file and leave the
    // later file without the start of its range, or without any picture when the range lies in
    // that group.
    std::vector<OutputFilePlan> files;
    if (!segment_mode) {
        if (adjusted.empty()) throw std::runtime_error(NO_SEGMENTS);
        files.push_back({out_path, adjusted, make_cut_segments(media_container, adjusted, keyframe_mode)});
    } else {
        for (std::size_t i = 0; i < adjusted.size(); ++i) {
            std::vector<TimeRange> own = {adjusted[i]};
            auto pieces = make_cut_segments(media_container, own, keyframe_mode);
            files.push_back({segment_output_path(out_path, i, adjusted.size()), std::move(own), std::move(pieces)});
        }
    }
    if (mode == VideoExportMode::RECODE)
        for (auto& file : files)
            for (auto& piece : file.cut_segments) piece.require_recode = true;
    return files;
}

// ---- engine run ----------------------------------------------------------------------------

CutOutcome splicora_cut(const MediaContainer& media_container, const std::vector<TimeRange>& positive_segments,
                        const std::string& out_path, const CutOptions& options) {
    const AudioExportInfo* audio_export_info = options.audio_export_info;
    const std::optional<std::string>& log_level = options.log_level;
    ProgressCallback* progress = options.progress;
    const long long steps = std::max<long long>(1, options.progress_steps_per_segment);
    const bool segment_mode = options.segment_mode;
    const CancelObject* cancel_object = options.cancel_object;
    const std::vector<StreamGeneratorFactory>* external_generator_factories = options.external_generator_factories;
    std::map<std::string, long long>* stats_out = options.stats_out;
    const std::string& encoded_by = options.encoded_by;
    const VideoSettings video_settings = options.video_settings
                                             ? *options.video_settings
                                             : VideoSettings{VideoExportMode::SPLICORA, VideoExportQuality::NORMAL};
    auto cancelled = [&]() { return cancel_object && cancel_object->cancelled.load(); };

    // The files of the run, as the caller planned them for these ranges, or planned here.
    const std::vector<OutputFilePlan> own_files =
        options.output_files
            ? std::vector<OutputFilePlan>{}
            : plan_output_files(media_container, positive_segments, out_path, segment_mode, video_settings.mode);
    const std::vector<OutputFilePlan>& output_files = options.output_files ? *options.output_files : own_files;
    // Which streams go out and how, decided once for every file of the run.
    const OutputStreamPlan own_plan =
        options.stream_plan
            ? OutputStreamPlan{}
            : plan_output_streams(
                  media_container, out_path,
                  {.video = &video_settings, .audio = audio_export_info, .subtitle_tracks = options.subtitle_tracks});
    const OutputStreamPlan& plan = options.stream_plan ? *options.stream_plan : own_plan;
    // Asked once, by the first file that takes the video.
    std::optional<bool> video_reordered;
    std::size_t total_segments = 0;
    for (const auto& file : output_files) {
        if (same_file(file.target, media_container.path)) throw std::runtime_error(OUTPUT_IS_SOURCE + file.target);
        total_segments += file.cut_segments.size();
    }

    // Counted across all files of the run.
    std::size_t previously_done_segments = 0;
    // Where the source's pictures keep one frame rate, each segment takes a whole number of frames
    // of the output's timeline: the times of its bounds may be rounded (to Matroska's
    // milliseconds), and their rounding would add up from range to range.
    const std::optional<Fraction> grid = frame_grid_duration(media_container);
    const std::optional<Fraction> grid_tick = media_container.video_time_base();
    for (const auto& [target, file_ranges, planned_segments] : output_files) {
        std::vector<CutSegment> cut_segments = planned_segments;
        if (grid && grid_tick && plan.video)
            for (CutSegment& c : cut_segments) {
                const Fraction length = c.end_time - c.start_time;
                const std::int64_t frames = (length / *grid).round();
                if (frames > 0 && (length - Fraction(frames) * *grid).abs() <= *grid_tick)
                    c.frames_length = Fraction(frames) * *grid;
            }
        if (cancelled()) return CutOutcome::CANCELLED;
        remove_stale_partials(fs::path(target).parent_path());
        const fs::path temp = partial_path_beside(target);
        try {
            OutputContainer output(temp.string(), plan.format && plan.format->name ? plan.format->name : "", target);
            av_dict_set(&output.get()->metadata, ENCODED_BY_KEY, encoded_by.c_str(), 0);
            const std::string container_name = output.container_name();
            const bool include_video = plan.video;
            const bool supports_attachments = container_name.find("matroska") != std::string::npos ||
                                              container_name.find("webm") != std::string::npos;

            if (supports_attachments) {
                const AVFormatContext* in = media_container.av_container.get();
                for (unsigned i = 0; i < in->nb_streams; ++i) {
                    if (in->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_ATTACHMENT)
                        output.add_template_stream(in->streams[i]);
                }
            }
            std::vector<std::unique_ptr<StreamGenerator>> generators;
            VideoCutter* video_cutter = nullptr;
            // The most any copied sound starts before the file's first picture (seconds).
            Fraction sound_lead(0);
            std::optional<Fraction> frame_duration;
            // Output streams that must carry packets: the source has frames of them in the ranges.
            std::vector<std::pair<int, std::string>> required_streams;
            if (media_container.video_stream && include_video) {
                if (!video_reordered) video_reordered = shown_in_another_order(media_container);
                if (*video_reordered) throw std::runtime_error(PICTURES_IN_DECODING_ORDER);
                if (const StreamRefusal* refusal = refusal_of(plan, AVMEDIA_TYPE_VIDEO, 0))
                    throw std::runtime_error(cannot_hold_message("The video track", refusal->codec, container_name));
                auto setup = create_video_output_stream(media_container, output, video_settings);
                auto vc = std::make_unique<VideoCutter>(media_container, setup, output, video_settings, log_level);
                vc->set_cancel_object(cancel_object);
                vc->set_cut_segments(cut_segments);
                video_cutter = vc.get();
                generators.push_back(std::move(vc));
                const AVRational rate =
                    av_guess_frame_rate(media_container.av_container.get(), media_container.video_stream, nullptr);
                if (rate.num > 0 && rate.den > 0) frame_duration = Fraction(rate.den, rate.num);
            }
            // The output streams of copied sound: the others are encoded here.
            std::set<int> copied_sound;
            if (audio_export_info) {
                for (std::size_t k = 0; k < plan.audio.output_tracks.size(); ++k) {
                    const auto& entry = plan.audio.output_tracks[k];
                    if (!entry) continue;
                    if (k >= media_container.audio_tracks.size())
                        throw std::runtime_error(track_label("audio", k) + " is not in the source");
                    const AudioTrack& track = media_container.audio_tracks[k];
                    const AVStream* src = track.av_stream;
                    const int first_stream = static_cast<int>(output.get()->nb_streams);
                    if (entry->codec == "passthru") {
                        if (refusal_of(plan, AVMEDIA_TYPE_AUDIO, k))
                            throw std::runtime_error(cannot_hold_message(track_label("The audio", k),
                                                                         src->codecpar->codec_id, container_name));
                        AVStream* st = create_audio_output_stream(media_container, output, static_cast<int>(k));
                        auto cutter = std::make_unique<PassthruAudioCutter>(media_container, st, static_cast<int>(k));
                        // Matroska and MP4 declare a codec delay that players drop: a file that
                        // starts inside the track starts with the sound's pre-roll. (Matroska
                        // stores the packets' times with the delay added.)
                        const auto first = std::find_if(cut_segments.begin(), cut_segments.end(),
                                                        [](const CutSegment& c) { return c.start_time < c.end_time; });
                        const bool mp4_family = container_name.find("mp4") != std::string::npos ||
                                                container_name.find("mov") != std::string::npos;
                        if ((supports_attachments || mp4_family) && first != cut_segments.end())
                            cutter->start_with_pre_roll(*first, supports_attachments);
                        cutter->set_packet_end_trims(supports_attachments);
                        if (video_cutter && frame_duration) cutter->set_frame_duration(*frame_duration);
                        if (first != cut_segments.end()) sound_lead = max(sound_lead, cutter->lead_before(*first));
                        copied_sound.insert(st->index);
                        generators.push_back(std::move(cutter));
                    } else {
                        if (!options.audio_track_encoder || !*options.audio_track_encoder)
                            throw std::runtime_error(track_label("The audio", k) + " cannot be re-encoded as " +
                                                     entry->codec + " here");
                        generators.push_back((*options.audio_track_encoder)(output, static_cast<int>(k), *entry));
                    }
                    if (static_cast<int>(output.get()->nb_streams) > first_stream &&
                        has_frame_in(track.frame_times(), file_ranges))
                        required_streams.emplace_back(first_stream, track_label("audio", k));
                }
            }
            if (external_generator_factories) {
                for (const auto& factory : *external_generator_factories) generators.push_back(factory(output));
            }
            // An audio-only file takes no subtitles (the plan leaves them out).
            for (std::size_t k = 0; k < plan.subtitles.size(); ++k) {
                const AVStream* src = source_subtitle_stream(media_container, static_cast<int>(k));
                if (refusal_of(plan, AVMEDIA_TYPE_SUBTITLE, k))
                    throw std::runtime_error(
                        cannot_hold_message(track_label("The subtitle", k), src->codecpar->codec_id, container_name));
                const auto& codec = plan.subtitles[k];
                if (!codec) continue;
                if (codec->empty()) {
                    AVStream* st = create_subtitle_output_stream(media_container, output, static_cast<int>(k));
                    auto subtitles = std::make_unique<SubtitleCutter>(media_container, st, static_cast<int>(k));
                    subtitles->set_cut_segments(cut_segments);
                    generators.push_back(std::move(subtitles));
                } else {
                    auto subtitles =
                        std::make_unique<SubtitleConverter>(media_container, output, static_cast<int>(k), *codec);
                    subtitles->set_cut_segments(cut_segments);
                    generators.push_back(std::move(subtitles));
                }
            }

            if (output.get()->nb_streams == 0) throw std::runtime_error(NO_STREAMS + target);
            output.write_header({{"max_interleave_delta", "0"}});
            // Sound encoded here (its encoder opened with the header) starts with the encoder's
            // priming, stamped before the first picture (AAC's 1024 samples, Opus's 312; not so
            // Opus in Matroska, whose times are written with that delay added).
            for (unsigned i = 0; i < output.get()->nb_streams; ++i) {
                const AVCodecParameters* par = output.get()->streams[i]->codecpar;
                if (par->codec_type == AVMEDIA_TYPE_AUDIO && !copied_sound.count(static_cast<int>(i)) &&
                    par->initial_padding > 0 && par->sample_rate > 0 &&
                    !(supports_attachments && par->codec_id == AV_CODEC_ID_OPUS))
                    sound_lead = max(sound_lead, Fraction(par->initial_padding, par->sample_rate));
            }
            // A container that holds no time before the file's start (Matroska, MPEG-TS) has its
            // muxer move every stream on by as much as the sound starts before the first picture
            // (an MP4's AAC priming, which its edit list hides, 21.3 ms): by part of a frame,
            // which leaves the pictures' rounded times (Matroska's milliseconds) astride the
            // frame grid's halves, where players count them into the same frame. Every stream
            // moves on by whole frames instead: the priming stays, the sound stays in step.
            if (video_cutter && frame_duration && sound_lead.sign() > 0 &&
                !(output.get()->oformat->flags & AVFMT_TS_NEGATIVE))
                output.set_time_offset(Fraction((sound_lead / *frame_duration).ceil()) * *frame_duration);
            if (progress) progress->emit(static_cast<long long>(total_segments) * steps);
            // Inside a re-encoded piece: the steps done of the piece begun last, each value once.
            long long piece_base = 0;
            long long last_emitted = -1;
            if (progress && video_cutter && steps > 1) {
                video_cutter->set_piece_progress([&, progress](double share) {
                    const long long value =
                        piece_base +
                        std::clamp(static_cast<long long>(share * static_cast<double>(steps)), 0LL, steps - 1);
                    if (value <= last_emitted) return;
                    last_emitted = value;
                    progress->emit(value);
                });
            }

            long long video_packets_written = 0;
            std::vector<long long> packets_per_stream(output.get()->nb_streams, 0);
            auto mux = [&](PacketPtr pkt, bool video) {
                video_packets_written += video ? 1 : 0;
                if (pkt && pkt->stream_index >= 0 &&
                    static_cast<std::size_t>(pkt->stream_index) < packets_per_stream.size())
                    ++packets_per_stream[static_cast<std::size_t>(pkt->stream_index)];
                output.mux(std::move(pkt));
            };
            // The packets of a segment, by generator. The thread beside is declared after them
            // and the generators: whatever ends the loop, it ends before they do.
            std::vector<PacketList> made;
            SideStreams side_streams(video_cutter && generators.size() > 1);
            for (const CutSegment& c : cut_segments) {
                throw_if_cancelled(cancel_object);
                piece_base = static_cast<long long>(previously_done_segments) * steps;
                last_emitted = piece_base;
                if (progress) progress->emit(piece_base);
                ++previously_done_segments;
                if (!(c.start_time < c.end_time)) {
                    log.warning("Skipping invalid segment: start_time %s >= end_time %s",
                                c.start_time.to_string().c_str(), c.end_time.to_string().c_str());
                    continue;
                }
                // The video's packets of the segment are made here, the other streams' meanwhile
                // beside them (see SideStreams); all are muxed in the generators' order.
                made.clear();
                made.resize(generators.size());
                const bool beside = side_streams.start([&] {
                    for (std::size_t i = 0; i < generators.size(); ++i)
                        if (generators[i].get() != video_cutter) made[i] = generators[i]->segment(c);
                });
                for (std::size_t i = 0; i < generators.size(); ++i) {
                    const bool video = generators[i].get() == video_cutter;
                    if (video) {
                        made[i] = generators[i]->segment(c);
                    } else if (beside) {
                        side_streams.wait();
                    } else {
                        made[i] = generators[i]->segment(c);
                    }
                    for (auto& pkt : made[i]) {
                        throw_if_cancelled(cancel_object);
                        mux(std::move(pkt), video);
                    }
                }
            }
            throw_if_cancelled(cancel_object);
            for (auto& g : generators) {
                const bool video = g.get() == video_cutter;
                for (auto& pkt : g->finish()) {
                    throw_if_cancelled(cancel_object);
                    mux(std::move(pkt), video);
                }
            }
            for (const auto& [index, label] : required_streams) {
                if (packets_per_stream[static_cast<std::size_t>(index)] == 0)
                    throw std::runtime_error("Nothing of " + label + " was written to " + target);
            }
            // A video stream without pictures plays as no video at all: that is no export.
            if (video_cutter && video_packets_written == 0 && has_picture_in(media_container, file_ranges))
                throw std::runtime_error(NO_VIDEO_WRITTEN + target);
            // Every picture the plan keeps must be in the file, unless the source was found damaged
            // on the way (what of it could be read is written, as elsewhere).
            if (video_cutter && one_picture_a_packet(media_container.video_stream) &&
                video_cutter->damaged_input_skipped == 0) {
                std::size_t planned = 0;
                for (const CutSegment& c : cut_segments)
                    if (c.start_time < c.end_time) planned += pictures_in(media_container, c.start_time, c.end_time);
                if (static_cast<std::size_t>(video_packets_written) < planned)
                    throw std::runtime_error(incomplete_video_message(video_packets_written, planned, target));
            }
            if (progress) progress->emit(static_cast<long long>(previously_done_segments) * steps);
            if (stats_out && video_cutter) {
                // Counted over every file of the run; the thread count is the most any file used.
                auto& stats = *stats_out;
                stats["recoded_frames"] += video_cutter->recoded_frames;
                stats["remuxed_packets"] += video_cutter->remuxed_packets;
                stats["hybrid_recode_leading_frames"] += video_cutter->hybrid_recode_leading_frames;
                stats["hybrid_recode_remuxed_packets"] += video_cutter->hybrid_recode_remuxed_packets;
                stats["piece_encoders_opened"] += video_cutter->piece_encoders_opened;
                stats["piece_encoder_threads"] =
                    std::max<long long>(stats["piece_encoder_threads"], video_cutter->most_piece_encoder_threads);
                stats["unreferenced_pictures_skipped"] += video_cutter->unreferenced_pictures_skipped;
                stats["packets_decoded"] += video_cutter->packets_decoded;
                stats["packets_decoded_ahead"] += video_cutter->packets_decoded_ahead;
                stats["decoder_restarts"] += video_cutter->decoder_restarts;
                stats["groups_decoded_ahead"] += video_cutter->groups_decoded_ahead;
                stats["most_pictures_waiting"] =
                    std::max<long long>(stats["most_pictures_waiting"], video_cutter->most_pictures_waiting);
                stats["pending_picture_room"] =
                    std::max<long long>(stats["pending_picture_room"], video_cutter->pending_picture_room);
                stats["ahead_decoders"] = std::max<long long>(stats["ahead_decoders"], video_cutter->ahead_decoders);
            }
            generators.clear();
            throw_if_cancelled(cancel_object);
            output.close();
        } catch (const CutCancelled&) {
            delete_quietly(temp);
            return CutOutcome::CANCELLED;
        } catch (...) {
            delete_quietly(temp);
            throw;
        }
        if (cancelled()) {
            delete_quietly(temp);
            return CutOutcome::CANCELLED;
        }
        std::optional<std::string> unsynced = commit_written_file(temp, target);
        if (unsynced && options.folder_not_synced && !*options.folder_not_synced)
            *options.folder_not_synced = std::move(unsynced);
        if (options.written_files) options.written_files->push_back(target);
    }
    return CutOutcome::COMPLETED;
}

}  // namespace splicora
