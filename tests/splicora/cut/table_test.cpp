// The engine over sources people have (container x codec x group structure) into each output
// container, in every mode, with two kept ranges that start and end inside groups of pictures.
#include "cut_checks.h"

#include "splicora/joined_streams.h"
#include "splicora/output_format.h"
#include "splicora/splicora_cut.h"
#include "splicora/video_cutter.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <tuple>

extern "C" {
#include <libavutil/log.h>
}

namespace splicora {
namespace {

namespace fs = std::filesystem;
using namespace cut_test;

const int quiet_ffmpeg = [] {
    av_log_set_level(AV_LOG_ERROR);
    return 0;
}();

// Three seconds at 30 fps in half-second groups (six groups); both ranges start and end between
// frames inside a group and hold one whole group each (1, 4).
const std::vector<TimeRange> RANGES = {{Fraction(13, 60), Fraction(81, 60)}, {Fraction(97, 60), Fraction(169, 60)}};

std::vector<std::string> join(std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}
const std::vector<std::string> VIDEO = {"-f", "lavfi", "-i", "testsrc2=size=160x90:rate=30:duration=3"};
// Large enough that libvpx's default bit rate would not hold the rate factor.
const std::vector<std::string> VIDEO_VP8 = {"-f", "lavfi", "-i", "testsrc2=size=320x240:rate=30:duration=3"};
const std::vector<std::string> AUDIO = {"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000:duration=3"};
const std::vector<std::string> VIDEO_10S = {"-f", "lavfi", "-i", "testsrc2=size=160x90:rate=30:duration=10"};
const std::vector<std::string> AUDIO_10S = {"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000:duration=10"};
std::vector<std::string> x264(bool open_gop, int keyint = 15, int bframes = 3) {
    const std::string k = std::to_string(keyint);
    return {"-c:v",         "libx264",
            "-pix_fmt",     "yuv420p",
            "-bf",          std::to_string(bframes),
            "-x264-params", "keyint=" + k + ":min-keyint=" + k + ":scenecut=0" + (open_gop ? ":open-gop=1" : "")};
}
std::vector<std::string> x265(bool open_gop) {
    return {
        "-c:v",
        "libx265",
        "-pix_fmt",
        "yuv420p",
        "-x265-params",
        std::string("keyint=15:min-keyint=15:scenecut=0:bframes=3:log-level=error:open-gop=") + (open_gop ? "1" : "0")};
}
const std::vector<std::string> MPEG2_VIDEO = {"-c:v", "mpeg2video", "-g", "15", "-bf", "2", "-b:v", "600k"};
const std::vector<std::string> MPEG2 = join({MPEG2_VIDEO, {"-c:a", "mp2"}});
const std::vector<std::string> AAC = {"-c:a", "aac"};

struct Source {
    std::string name;
    std::string file;
    std::vector<std::string> args;
    // A fixture the source is made from (its path replaces "{base}" in `args`), or none.
    std::string base_file{};
    std::vector<std::string> base_args{};
};

std::filesystem::path make_source(const Source& src) {
    std::vector<std::string> args = src.args;
    if (!src.base_file.empty()) {
        const fs::path base = vlr::test::ffmpeg_fixture(src.base_file, src.base_args);
        if (base.empty()) return {};
        for (auto& a : args)
            if (a == "{base}") a = base.string();
    }
    return vlr::test::ffmpeg_fixture(src.file, args);
}

// x265 as it is mostly used, with its defaults (open groups, four B-frames, adaptive B-frame
// placement, pyramid), only the group length cut to fit the table's three seconds.
const std::vector<std::string> X265_DEFAULTS = {"-c:v",    "libx265",      "-pix_fmt",
                                                "yuv420p", "-x265-params", "keyint=15:min-keyint=15:log-level=error"};

const std::vector<Source>& sources() {
    static const std::vector<Source> all = {
        {"h264_mp4", "table_h264.mp4", join({VIDEO, AUDIO, x264(false), AAC})},
        {"h264_mkv", "table_h264.mkv", join({VIDEO, AUDIO, x264(false), AAC})},
        // Every fifth frame dropped: frame durations of 1/30 s and 1/15 s, groups of 12 frames.
        {"h264_vfr_mkv", "table_h264_vfr.mkv",
         join({VIDEO, AUDIO, {"-vf", "select=not(eq(mod(n\\,5)\\,3))", "-fps_mode", "vfr"}, x264(false, 12), AAC})},
        {"h264_ts", "table_h264.ts", join({VIDEO, AUDIO, x264(false), AAC})},
        {"h264_open_ts", "table_h264_open.ts", join({VIDEO, AUDIO, x264(true), AAC})},
        {"hevc_mp4", "table_hevc.mp4", join({VIDEO, AUDIO, x265(false), {"-tag:v", "hvc1"}, AAC})},
        {"hevc_open_mp4", "table_hevc_open.mp4", join({VIDEO, AUDIO, x265(true), {"-tag:v", "hvc1"}, AAC})},
        {"hevc_mkv", "table_hevc.mkv", join({VIDEO, AUDIO, x265(false), AAC})},
        {"hevc_open_mkv", "table_hevc_open.mkv", join({VIDEO, AUDIO, x265(true), AAC})},
        {"mpeg2_open_ts", "table_mpeg2_open.ts", join({VIDEO, AUDIO, MPEG2})},
        {"mpeg2_open_ps", "table_mpeg2_open.mpg", join({VIDEO, AUDIO, MPEG2})},
        // MXF holds PCM audio only.
        {"mpeg2_open_pcm_mkv", "table_mpeg2_open_pcm.mkv", join({VIDEO, AUDIO, MPEG2_VIDEO, {"-c:a", "pcm_s16le"}})},
        {"h264_flv", "table_h264.flv", join({VIDEO, AUDIO, x264(false), AAC})},
        // The AV1 encoder is the slowest by far: the smallest pictures.
        // MPEG-4 part 2 with B-frames in AVI: the reference pictures carry no presentation time.
        {"mpeg4_bframes_avi", "table_mpeg4_bframes.avi",
         join({VIDEO, AUDIO, {"-c:v", "mpeg4", "-bf", "2", "-g", "15", "-q:v", "3", "-c:a", "mp2"}})},
        // A phone clip: rotated by a display matrix, an edit list (B-frames, and an empty edit
        // for the start) and a start away from zero.
        {"h264_phone_mp4",
         "table_h264_phone.mp4",
         {"-i", "{base}", "-c", "copy", "-metadata:s:v", "rotate=-90", "-output_ts_offset", "1.5"},
         "table_h264_phone_base.mp4",
         join({VIDEO,
               AUDIO,
               x264(false),
               {"-color_primaries", "bt709", "-color_trc", "bt709", "-colorspace", "bt709", "-color_range", "tv"},
               AAC})},
        // MBAFF interlaced H.264 (top field first) in MPEG-TS, as broadcast recordings are.
        {"h264_mbaff_ts", "table_h264_mbaff.ts",
         join({{"-f", "lavfi", "-i", "testsrc2=size=160x96:rate=30:duration=3"},
               AUDIO,
               {"-vf", "setfield=tff", "-flags", "+ildct+ilme"},
               x264(false),
               AAC})},
        // Interlaced MPEG-2 (top field first), as DVB and DVD carry it.
        {"mpeg2_interlaced_ts", "table_mpeg2_interlaced.ts",
         join({{"-f", "lavfi", "-i", "testsrc2=size=160x96:rate=30:duration=3"},
               AUDIO,
               {"-vf", "setfield=tff", "-flags", "+ildct+ilme"},
               MPEG2})},
        // H.265 open groups in MPEG-TS: packets start with a 3-byte start code (00 00 01 46 ...).
        {"hevc_open_ts", "table_hevc_open.ts", join({VIDEO, AUDIO, x265(true), AAC})},
        // H.265 open groups whose picture order counts wrap every 16 pictures, and groups of 16:
        // every CRA picture has the count 0, which the re-encoded pictures before it also use, as
        // happens with long groups of pictures.
        {"hevc_open_short_poc_mkv", "table_hevc_open_short_poc.mkv",
         join({VIDEO,
               AUDIO,
               {"-c:v", "libx265", "-pix_fmt", "yuv420p", "-x265-params",
                "keyint=16:min-keyint=16:scenecut=0:bframes=3:open-gop=1:log2-max-poc-lsb=4:log-level=error"},
               AAC})},
        // Open-GOP H.264 in MP4, parameter sets in the avcC only.
        {"h264_open_mp4", "table_h264_open.mp4", join({VIDEO, AUDIO, x264(true), AAC})},
        // x265's defaults with PCM in MOV, as cameras and editors write it.
        {"hevc_x265_mov", "table_hevc_x265.mov",
         join({{"-f", "lavfi", "-i", "testsrc2=size=320x240:rate=30:duration=3"},
               AUDIO,
               X265_DEFAULTS,
               {"-tag:v", "hvc1", "-c:a", "pcm_s16le"}})},
        // x265's defaults as they are (groups of 250 pictures, open), 10 fps so that a minute
        // holds three groups: a copied CRA picture's order count (250, 500) is far from the
        // counts of the re-encoded pictures before it.
        {"hevc_x265_defaults_mov",
         "table_hevc_x265_defaults.mov",
         {"-f", "lavfi", "-i", "testsrc2=size=320x240:rate=10:duration=60", "-f", "lavfi", "-i",
          "sine=frequency=440:sample_rate=48000:duration=60", "-c:v", "libx265", "-pix_fmt", "yuv420p", "-x265-params",
          "log-level=error", "-tag:v", "hvc1", "-c:a", "pcm_s16le"}},
        {"vp9_webm", "table_vp9.webm",
         join({VIDEO,
               AUDIO,
               {"-c:v", "libvpx-vp9", "-g", "15", "-keyint_min", "15", "-deadline", "realtime", "-cpu-used", "8",
                "-b:v", "400k", "-c:a", "libopus"}})},
        {"vp8_webm", "table_vp8.webm",
         join({VIDEO_VP8,
               AUDIO,
               {"-c:v", "libvpx", "-g", "15", "-keyint_min", "15", "-deadline", "realtime", "-cpu-used", "8", "-b:v",
                "400k", "-c:a", "libvorbis"}})},
        // Ten seconds in two-second groups, without and with B-frames (closed and open groups).
        {"h264_10s_mp4", "table_h264_10s.mp4", join({VIDEO_10S, AUDIO_10S, x264(false, 60, 0), AAC})},
        {"h264_10s_bframes_mp4", "table_h264_10s_bframes.mp4", join({VIDEO_10S, AUDIO_10S, x264(false, 60), AAC})},
        {"h264_10s_bframes_ts", "table_h264_10s_bframes.ts", join({VIDEO_10S, AUDIO_10S, x264(false, 60), AAC})},
        {"h264_10s_open_ts", "table_h264_10s_open.ts", join({VIDEO_10S, AUDIO_10S, x264(true, 60), AAC})},
        {"av1_mkv", "table_av1.mkv",
         join({{"-f", "lavfi", "-i", "testsrc2=size=64x48:rate=30:duration=3"},
               AUDIO,
               {"-c:v", "libaom-av1", "-cpu-used", "8", "-row-mt", "1", "-g", "15", "-keyint_min", "15", "-b:v", "200k",
                "-pix_fmt", "yuv420p", "-c:a", "libopus"}})},
    };
    return all;
}

struct Case {
    int source;
    std::string out_ext;
    VideoExportMode mode;
};
void PrintTo(const Case& c, std::ostream* os) {
    *os << sources()[static_cast<std::size_t>(c.source)].name << " -> " << c.out_ext << " mode "
        << static_cast<int>(c.mode);
}

std::vector<Case> cases() {
    const std::vector<std::pair<std::string, std::vector<std::string>>> outputs = {
        {"h264_mp4", {".mp4", ".avi"}},
        {"h264_mkv", {".mkv", ".mp4"}},
        {"h264_vfr_mkv", {".mkv"}},
        {"h264_ts", {".ts"}},
        {"h264_open_ts", {".ts", ".mp4"}},
        {"hevc_mp4", {".mp4"}},
        {"hevc_open_mp4", {".mp4", ".mkv"}},
        {"hevc_mkv", {".mkv"}},
        {"hevc_open_mkv", {".mkv"}},
        {"mpeg2_open_ts", {".ts", ".mpg"}},
        {"mpeg2_open_ps", {".mpg", ".mkv"}},
        {"mpeg2_open_pcm_mkv", {".mxf"}},
        {"h264_flv", {".mp4"}},
        {"mpeg4_bframes_avi", {".avi", ".mkv"}},
        {"h264_phone_mp4", {".mp4"}},
        // Into Matroska the file starts with a re-encoded piece, and a reader learns how far the
        // pictures are reordered only from the stream itself.
        {"h264_mbaff_ts", {".ts", ".mp4", ".mkv"}},
        {"mpeg2_interlaced_ts", {".ts"}},
        {"hevc_open_ts", {".ts", ".mp4"}},
        {"hevc_open_short_poc_mkv", {".mkv"}},
        {"h264_open_mp4", {".mp4", ".ts"}},
        {"hevc_x265_mov", {".mov", ".mkv"}},
        {"vp9_webm", {".webm"}},
        {"vp8_webm", {".webm"}},
        {"av1_mkv", {".mkv"}},
    };
    std::vector<Case> out;
    for (const auto& [name, exts] : outputs) {
        int index = 0;
        while (sources()[static_cast<std::size_t>(index)].name != name) ++index;
        for (const auto& ext : exts)
            for (const auto mode : {VideoExportMode::SPLICORA, VideoExportMode::KEYFRAMES, VideoExportMode::RECODE})
                out.push_back({index, ext, mode});
    }
    return out;
}

std::string case_name(const ::testing::TestParamInfo<Case>& info) {
    return sources()[static_cast<std::size_t>(info.param.source)].name + "_to_" + info.param.out_ext.substr(1) + "_" +
           mode_name(info.param.mode);
}

// What the index says the output must hold: the kept spans of the source (file-local seconds) and,
// among them, the spans whose pictures are copied and so must decode to the source's very pictures.
struct Expectation {
    std::vector<std::pair<double, double>> kept;
    std::vector<std::pair<double, double>> copied;
    long long frames = 0;
};

// A range that ends after a picture keeps the time up to the next picture: one that ends after
// its group's last picture holds the group whole. A range that starts after a picture starts at
// the next one that it holds: one that starts after its group's last picture holds nothing of that
// group.
std::vector<TimeRange> to_next_pictures(const MediaContainer& mc, const std::vector<TimeRange>& ranges) {
    std::vector<TimeRange> out;
    for (const auto& [s, e] : ranges) {
        Fraction start = s;
        Fraction end = e;
        const auto times = mc.video_frame_times();
        if (!times.empty() && s > times.front() - mc.start_time) {
            for (const Fraction& t : times) {
                const Fraction local = t - mc.start_time;
                if (local >= s) {
                    if (local < e) start = local;
                    break;
                }
            }
        }
        for (const Fraction& t : times) {
            const Fraction local = t - mc.start_time;
            if (local >= e) {
                end = local;
                break;
            }
        }
        out.emplace_back(start, end);
    }
    return out;
}

Expectation expectation(const MediaContainer& mc, VideoExportMode mode, const std::vector<TimeRange>& given) {
    const std::vector<TimeRange> ranges = to_next_pictures(mc, given);
    Expectation e;
    const Fraction start = mc.start_time;
    const auto& starts = mc.gop_start_times_pts_s;
    const Fraction tb = *mc.video_time_base();
    auto gop_end = [&](std::size_t k) { return k + 1 < starts.size() ? starts[k + 1] - start : mc.duration; };
    // Whether group k is copied from its keyframe on: in keyframe mode when it touches a range,
    // else when a range holds it from its keyframe to its end (leading pictures of an open group
    // that lie in the range are re-encoded then).
    auto copied_group = [&](std::size_t k) {
        const Fraction gs = starts[k] - start;
        const Fraction ge = gop_end(k);
        const Fraction key = Fraction(mc.gops[k].keyframe_pts) * tb - start;
        for (const auto& [s, en] : ranges) {
            if (mode == VideoExportMode::KEYFRAMES && gs < en && ge > s) return true;
            if (mode == VideoExportMode::SPLICORA && key >= s && ge <= en) return true;
        }
        return false;
    };
    for (std::size_t k = 0; k < starts.size(); ++k) {
        if (!copied_group(k)) continue;
        const Fraction gs = starts[k] - start;
        const Fraction ge = gop_end(k);
        // The leading pictures of an open group are copied too when the group before it is;
        // after a cut they are re-encoded (they refer to that group).
        const Fraction key = Fraction(mc.gops[k].keyframe_pts) * tb - start;
        const Fraction from = k > 0 && copied_group(k - 1) ? gs : key;
        if (mode == VideoExportMode::KEYFRAMES) e.kept.emplace_back(gs.to_double(), ge.to_double());
        e.copied.emplace_back(from.to_double(), ge.to_double());
    }
    // The last piece of a range that holds its group's start and ends inside the group (closed
    // H.264 and H.265 groups): the group's first pictures that are also its first packets in
    // decoding order are copied, the rest of the piece re-encoded.
    const AVCodecID codec = mc.video_stream->codecpar->codec_id;
    if (mode == VideoExportMode::SPLICORA && (codec == AV_CODEC_ID_H264 || codec == AV_CODEC_ID_HEVC)) {
        for (const auto& [s, en] : ranges) {
            for (std::size_t k = 0; k < starts.size(); ++k) {
                const Fraction gs = starts[k] - start;
                const Fraction ge = gop_end(k);
                if (!(s <= gs && gs < en && en < ge) || mc.gops[k].needs_priming || mc.gops[k].has_leading) continue;
                std::vector<std::int64_t> dts;
                std::vector<Fraction> times;
                std::size_t kept = 0;
                bool known = true;
                const auto frame_times = mc.video_frame_times();
                for (std::size_t i = 0; i < frame_times.size(); ++i) {
                    const Fraction t = frame_times[i] - start;
                    if (t < gs || t >= ge) continue;
                    const auto found = mc.video_pts_to_dts(mc.video_frame_times_pts[i]);
                    known = known && found && (!dts.empty() || mc.video_frame_times_pts[i] == mc.gops[k].keyframe_pts);
                    if (!known) break;
                    dts.push_back(*found);
                    times.push_back(t);
                    kept += t < en ? 1 : 0;
                }
                if (!known || kept >= dts.size()) continue;
                std::size_t copy = 0;
                std::int64_t latest = std::numeric_limits<std::int64_t>::min();
                for (std::size_t j = 1; j <= kept && j < dts.size(); ++j) {
                    latest = std::max(latest, dts[j - 1]);
                    if (latest < *std::min_element(dts.begin() + static_cast<std::ptrdiff_t>(j), dts.end())) copy = j;
                }
                if (copy > 0) e.copied.emplace_back(gs.to_double(), times[copy].to_double());
            }
        }
    }
    if (mode != VideoExportMode::KEYFRAMES)
        for (const auto& [s, en] : ranges) e.kept.emplace_back(s.to_double(), en.to_double());
    for (const Fraction& t : mc.video_frame_times()) {
        const double local = (t - start).to_double();
        for (const auto& [s, en] : e.kept)
            if (local >= s - 1e-9 && local < en - 1e-9) ++e.frames;
    }
    return e;
}

// Seconds per tick of the first video stream's time base ("1/90000"), 0 when unknown.
double video_tick(const fs::path& file) {
    const std::string tb = video_stream_entry(file, "stream=time_base");
    const auto slash = tb.find('/');
    if (slash == std::string::npos) return 0;
    try {
        const double num = std::stod(tb.substr(0, slash));
        const double den = std::stod(tb.substr(slash + 1));
        return den > 0 ? num / den : 0;
    } catch (...) {
        return 0;
    }
}

// Every picture of the output on the source's frame grid: the k-th picture shown is the k-th
// source picture of the kept spans, at its source time less the time cut before it (counted
// from the output's first picture), within a tick of the output's time base and one of the
// source's (whose times may be rounded, as Matroska's milliseconds are, where a re-encoded
// stream counts exact frames). A constant-rate source so gives a constant-rate file; a
// variable-rate one keeps its own steps.
void check_picture_grid(const MediaContainer& mc, const fs::path& out, std::vector<std::pair<double, double>> kept) {
    // AVI counts its pictures in frames: a picture cannot leave the grid there.
    if (out.extension() == ".avi") return;
    const double tick = video_tick(out) + mc.video_time_base()->to_double();
    ASSERT_GT(tick, 0);
    std::sort(kept.begin(), kept.end());
    std::vector<double> source;
    for (const Fraction& t : mc.video_frame_times()) source.push_back((t - mc.start_time).to_double());
    // Each span's source pictures with the output time they must land at (before the first
    // picture's own place is taken off).
    std::vector<double> expected;
    double cut_before = 0;
    double previous_end = 0;
    for (std::size_t k = 0; k < kept.size(); ++k) {
        const auto [s, e] = kept[k];
        // A span starts at its first picture (its bound may lie before it).
        const auto first = std::lower_bound(source.begin(), source.end(), s - 1e-9);
        if (first == source.end() || *first >= e - 1e-9) continue;
        if (!expected.empty()) cut_before += *first - previous_end;
        for (auto it = first; it != source.end() && *it < e - 1e-9; ++it) expected.push_back(*it - cut_before);
        previous_end = e;
    }
    std::vector<double> pictures;
    for (const VideoPacket& p : video_packets(out)) pictures.push_back(p.time);
    std::sort(pictures.begin(), pictures.end());
    ASSERT_EQ(pictures.size(), expected.size()) << "pictures written";
    // Each step as the source's, and each picture where the steps put it: the source's rounded
    // times may leave a re-encoded stream's exact frames a tick off them at each seam.
    std::ostringstream off;
    int faults = 0;
    for (std::size_t i = 1; i < pictures.size(); ++i) {
        const double got = pictures[i] - pictures[i - 1];
        const double want = expected[i] - expected[i - 1];
        if (std::abs(got - want) > tick + 1e-6 && faults++ < 5)
            off << " step to picture " << i << " of " << got << " s instead of " << want << " s;";
        const double at = pictures[i] - pictures.front();
        const double want_at = expected[i] - expected.front();
        if (std::abs(at - want_at) > tick * double(kept.size() + 1) + 1e-6 && faults++ < 5)
            off << " picture " << i << " at " << at << " s instead of " << want_at << " s;";
    }
    EXPECT_EQ(faults, 0) << "pictures off the source's frame grid (tick " << tick << " s):" << off.str();
}

// Every check on a file written from `source` for the kept ranges; the re-encoded pictures are
// counted when the video cutter's counters of that file are given.
// With `copied_packets`, every picture of the source in the copied spans must be in the file
// unchanged, at least that many of them, and every group of the source copied whole must be in the
// file packet for packet, in one run.
// Only the pictures that cannot be copied are re-encoded: those of the pieces next to the cuts,
// and the leading pictures of an open group that follows a cut (they refer to the group before
// it); none of a group that is copied whole.
long long recoded_frames_expected(const MediaContainer& mc, VideoExportMode mode,
                                  const std::vector<TimeRange>& ranges) {
    const Expectation want = expectation(mc, mode, ranges);
    long long copied_frames = 0;
    for (const Fraction& t : mc.video_frame_times()) {
        const double local = (t - mc.start_time).to_double();
        for (const auto& [s, e] : want.copied)
            if (local >= s - 1e-9 && local < e - 1e-9) ++copied_frames;
    }
    return want.frames - copied_frames;
}

// The re-encoded pictures the engine counted.
long long recoded_counted(const std::map<std::string, long long>& stats) {
    auto counter = [&](const std::string& key) {
        const auto it = stats.find(key);
        return it == stats.end() ? 0LL : it->second;
    };
    return counter("recoded_frames") + counter("hybrid_recode_leading_frames");
}

void check_output(const Case& c, const fs::path& source, const MediaContainer& mc, const fs::path& out,
                  const std::vector<TimeRange>& ranges, const std::map<std::string, long long>* stats,
                  std::optional<std::size_t> copied_packets = std::nullopt) {
    SCOPED_TRACE(out.filename().string());
    const Source& src = sources()[static_cast<std::size_t>(c.source)];
    ASSERT_TRUE(fs::exists(out));
    const Expectation want = expectation(mc, c.mode, ranges);
    if (copied_packets) {
        const auto out_packets = video_packets(out);
        std::set<std::string> written;
        for (const auto& p : out_packets) written.insert(p.picture_hash);
        auto is_copied = [&](const VideoPacket& p) {
            const double local = p.time - mc.start_time.to_double();
            return std::any_of(want.copied.begin(), want.copied.end(), [&](const auto& span) {
                return local >= span.first - 1e-6 && local < span.second - 1e-6;
            });
        };
        std::size_t found = 0;
        for (const auto& gop : gops_of(video_packets(source))) {
            for (const auto& p : gop) {
                if (!is_copied(p)) continue;
                ++found;
                EXPECT_TRUE(written.count(p.picture_hash)) << "picture at " << p.time << " not copied unchanged";
            }
            if (std::all_of(gop.begin(), gop.end(), is_copied))
                EXPECT_TRUE(contains_run(out_packets, gop)) << "group at " << gop.front().time << " not in one run";
        }
        EXPECT_GE(found, *copied_packets);
    }
    EXPECT_EQ(decode_errors(out), "");
    EXPECT_EQ(decoded_frame_count(out, "v"), want.frames);
    EXPECT_EQ(video_timestamp_faults(out), "");
    EXPECT_EQ(audio_packet_overlaps(out), "");
    check_picture_grid(mc, out, want.kept);
    // Shown as the source is: turned by the same display matrix, with the same field order and
    // colour description (for an interlaced source that also holds for its re-encoded pictures).
    EXPECT_EQ(video_stream_entry(out, "stream_side_data=rotation"),
              video_stream_entry(source, "stream_side_data=rotation"));
    EXPECT_EQ(video_stream_entry(out, "stream=field_order"), video_stream_entry(source, "stream=field_order"));
    const std::string colour = "stream=color_range,color_space,color_transfer,color_primaries";
    EXPECT_EQ(video_stream_entry(out, colour), video_stream_entry(source, colour));
    // A re-encoded stream declares the source's frame rate in its own timing, as players and
    // remuxers read it.
    if (c.mode == VideoExportMode::RECODE) {
        const std::string declared = raw_stream_frame_rate(out);
        if (!declared.empty()) EXPECT_EQ(declared, container_frame_rate(source)) << "frame rate in the stream";
    }

    if (stats) EXPECT_EQ(recoded_counted(*stats), recoded_frames_expected(mc, c.mode, ranges));

    const auto matches = compare_frames(out, source, want.kept);
    ASSERT_TRUE(matches.has_value()) << "pictures do not line up with the source's";
    // x265's frame-parallel rate control (cu-tree over the lookahead) does not give the same
    // quantisers twice when its threads are held up, so one re-encoded picture may come out some
    // 3 dB below the rest (the ffmpeg tool alone shows it). For x265 the 35 dB holds for the mean
    // of the re-encoded pictures, and each must still stay well above what a neighbouring picture
    // scores (22-28 dB here), which is what a misplaced picture or a wrong reference gives.
    const bool x265_rate_control = src.name.rfind("hevc", 0) == 0;
    double recoded_psnr_sum = 0;
    int recoded = 0;
    for (const auto& m : *matches) {
        bool copied = false;
        for (const auto& [s, e] : want.copied)
            copied = copied || (m.source_time >= s - 1e-6 && m.source_time < e - 1e-6);
        if (copied) {
            EXPECT_TRUE(std::isinf(m.psnr)) << "copied picture at " << m.source_time << " differs: " << m.psnr << " dB";
        } else {
            EXPECT_GE(m.psnr, x265_rate_control ? 31.0 : 35.0) << "picture at " << m.source_time;
            recoded_psnr_sum += std::min(m.psnr, 100.0);
            ++recoded;
        }
    }
    if (recoded > 0) EXPECT_GE(recoded_psnr_sum / recoded, 35.0) << "mean of the re-encoded pictures";
    // libvpx's pieces: the first picture of a piece (its keyframe) is coded as well as the two after it.
    if (src.name.rfind("vp", 0) == 0) {
        auto recoded_at = [&](std::size_t i) {
            for (const auto& [s, e] : want.copied)
                if ((*matches)[i].source_time >= s - 1e-6 && (*matches)[i].source_time < e - 1e-6) return false;
            return true;
        };
        for (std::size_t i = 0; i + 2 < matches->size(); ++i) {
            const bool starts_piece =
                recoded_at(i) &&
                (i == 0 || !recoded_at(i - 1) || (*matches)[i].source_time - (*matches)[i - 1].source_time > 0.05);
            if (!starts_piece || !recoded_at(i + 1) || !recoded_at(i + 2)) continue;
            const double next = (std::min((*matches)[i + 1].psnr, 100.0) + std::min((*matches)[i + 2].psnr, 100.0)) / 2;
            EXPECT_GE(std::min((*matches)[i].psnr, 100.0), next - 2.0)
                << "first re-encoded picture of the piece at " << (*matches)[i].source_time;
        }
    }

    const auto v = stream_span(out, "v");
    const auto a = stream_span(out, "a");
    ASSERT_TRUE(v && a);
    const double audio_frame = 1152.0 / 48000.0;  // the longest frame of these sources (MP2)
    EXPECT_NEAR(*a, *v, 2 * audio_frame + 1e-3) << "audio out of step with the video";
}

struct Export {
    fs::path source;
    std::unique_ptr<MediaContainer> mc;
    fs::path dir;
    std::map<std::string, long long> stats;
};

// Exports a table case with the given kept ranges into `dir`/out.EXT (in segment mode its numbered
// files), with the source's first audio track copied.
void run_export(const Case& c, const std::vector<TimeRange>& ranges, const std::string& tag, std::size_t min_groups,
                bool segment_mode, Export& e) {
    e.source = make_source(sources()[static_cast<std::size_t>(c.source)]);
    ASSERT_FALSE(e.source.empty());
    e.mc = std::make_unique<MediaContainer>(e.source.string());
    ASSERT_NE(e.mc->video_stream, nullptr);
    ASSERT_GE(e.mc->gops.size(), min_groups);  // MPEG-2 ends on a one-picture group
    e.dir = vlr::test::scratch_dir(tag + case_name({c, 0}));
    AudioExportInfo audio;
    audio.output_tracks.push_back(AudioExportSettings{"passthru"});
    EXPECT_EQ(splicora_cut(*e.mc, ranges, (e.dir / ("out" + c.out_ext)).string(),
                           {.audio_export_info = &audio,
                            .log_level = "error",
                            .video_settings = VideoSettings{c.mode, VideoExportQuality::NORMAL},
                            .segment_mode = segment_mode,
                            .stats_out = &e.stats}),
              CutOutcome::COMPLETED);
}

// One export of a table case with the given kept ranges, and every check on what it wrote.
void check_export(const Case& c, const std::vector<TimeRange>& ranges, const std::string& tag,
                  std::size_t min_groups = 6) {
    Export e;
    ASSERT_NO_FATAL_FAILURE(run_export(c, ranges, tag, min_groups, false, e));
    EXPECT_EQ(std::distance(fs::directory_iterator(e.dir), fs::directory_iterator()), 1);
    check_output(c, e.source, *e.mc, e.dir / ("out" + c.out_ext), ranges, &e.stats);
}

class EngineTable : public ::testing::TestWithParam<Case> {};

TEST_P(EngineTable, KeepsEveryFrameOfTheRanges) { check_export(GetParam(), RANGES, "table_"); }

INSTANTIATE_TEST_SUITE_P(Sources, EngineTable, ::testing::ValuesIn(cases()), case_name);

// Open groups copied one after another behind a cut: the first one is restarted (H.264: an IDR
// picture, frame numbers from 0; H.265: a BLA picture), and the groups after it, continuous in
// the source, must go on from it. One range from inside the first group to inside the last.
const std::vector<TimeRange> ONE_RANGE = {{Fraction(13, 60), Fraction(169, 60)}};

std::vector<Case> open_group_runs() {
    std::vector<Case> out;
    for (const auto& [name, ext] : std::vector<std::pair<std::string, std::string>>{{"h264_open_ts", ".ts"},
                                                                                    {"h264_open_ts", ".mp4"},
                                                                                    {"h264_open_mp4", ".mp4"},
                                                                                    {"h264_open_mp4", ".ts"},
                                                                                    {"hevc_open_ts", ".ts"},
                                                                                    {"hevc_x265_mov", ".mov"}}) {
        int index = 0;
        while (sources()[static_cast<std::size_t>(index)].name != name) ++index;
        for (const auto mode : {VideoExportMode::SPLICORA, VideoExportMode::KEYFRAMES})
            out.push_back({index, ext, mode});
    }
    return out;
}

class OpenGroupRuns : public ::testing::TestWithParam<Case> {};

TEST_P(OpenGroupRuns, GroupsAfterARestartContinueIt) { check_export(GetParam(), ONE_RANGE, "run_"); }

INSTANTIATE_TEST_SUITE_P(Sources, OpenGroupRuns, ::testing::ValuesIn(open_group_runs()), case_name);

// Pieces that share a group, and pieces that end inside a group with the next range in the group
// after it: two ranges inside group 0, a range from group 0 into group 1, one from group 2 into
// group 3 and one from there on (B-frames, closed and open groups).
// Every range holds a whole number of frames, as the table's ranges do.
const std::vector<TimeRange> SHARED_GROUPS = {{Fraction(13, 60), Fraction(19, 60)},
                                              {Fraction(25, 60), Fraction(41, 60)},
                                              {Fraction(65, 60), Fraction(101, 60)},
                                              {Fraction(105, 60), Fraction(161, 60)}};

std::vector<Case> shared_group_cases() {
    std::vector<Case> out;
    for (const auto& [name, ext, mode] : std::vector<std::tuple<std::string, std::string, VideoExportMode>>{
             {"h264_mp4", ".mp4", VideoExportMode::SPLICORA},
             {"h264_mkv", ".mkv", VideoExportMode::SPLICORA},
             {"h264_ts", ".ts", VideoExportMode::SPLICORA},
             {"h264_open_ts", ".ts", VideoExportMode::SPLICORA},
             {"h264_open_mp4", ".mp4", VideoExportMode::SPLICORA},
             {"h264_mp4", ".mp4", VideoExportMode::RECODE}}) {
        int index = 0;
        while (sources()[static_cast<std::size_t>(index)].name != name) ++index;
        out.push_back({index, ext, mode});
    }
    return out;
}

class SharedGroups : public ::testing::TestWithParam<Case> {};

TEST_P(SharedGroups, EveryPieceKeepsItsPictures) { check_export(GetParam(), SHARED_GROUPS, "shared_"); }

INSTANTIATE_TEST_SUITE_P(Sources, SharedGroups, ::testing::ValuesIn(shared_group_cases()), case_name);

// Ranges as silence and speech detection give them, in seconds from the audio and so off the
// frame boundaries: starting just after a picture's time, ending just before the next one's and
// between two pictures. A range keeps the pictures whose times lie in [start, end).
// The first join puts a range that ends a millisecond after a picture beside one that starts a
// fraction of a millisecond before one.
const std::vector<TimeRange> OFF_FRAME_RANGES = {{Fraction(201, 1000), Fraction(1001, 1000)},
                                                 {Fraction(10663, 10000), Fraction(1949, 1000)},
                                                 {Fraction(2031, 1000), Fraction(2499, 1000)}};

std::vector<Case> off_frame_cases() {
    std::vector<Case> out;
    for (const auto& [name, ext] : std::vector<std::pair<std::string, std::string>>{
             {"h264_mp4", ".mp4"}, {"h264_mkv", ".mkv"}, {"h264_ts", ".ts"}, {"h264_open_ts", ".ts"}}) {
        int index = 0;
        while (sources()[static_cast<std::size_t>(index)].name != name) ++index;
        for (const auto mode : {VideoExportMode::SPLICORA, VideoExportMode::KEYFRAMES})
            out.push_back({index, ext, mode});
    }
    return out;
}

class OffFrameRanges : public ::testing::TestWithParam<Case> {};

TEST_P(OffFrameRanges, KeepThePicturesInsideAndStayInOrder) { check_export(GetParam(), OFF_FRAME_RANGES, "off_"); }

INSTANTIATE_TEST_SUITE_P(Sources, OffFrameRanges, ::testing::ValuesIn(off_frame_cases()), case_name);

// x265's defaults, three groups of 25 s: a copied CRA picture (order count 500) after re-encoded
// pictures (the counts of a new sequence), in keyframe-aware mode behind a piece re-encoded in the
// group before it, in keyframe mode behind the first group.
class X265Defaults : public ::testing::TestWithParam<Case> {};

TEST_P(X265Defaults, CopiedOpenGroupsAfterACutStayInOrder) {
    const Case c = GetParam();
    const Fraction end(60);
    const std::vector<TimeRange> ranges = c.mode == VideoExportMode::KEYFRAMES
                                              ? std::vector<TimeRange>{{Fraction(3), Fraction(8)}, {Fraction(52), end}}
                                              : std::vector<TimeRange>{{Fraction(3), Fraction(8)}, {Fraction(48), end}};
    check_export(c, ranges, "x265_", 3);
}

std::vector<Case> x265_defaults_cases() {
    int index = 0;
    while (sources()[static_cast<std::size_t>(index)].name != "hevc_x265_defaults_mov") ++index;
    return {{index, ".mov", VideoExportMode::SPLICORA}, {index, ".mov", VideoExportMode::KEYFRAMES}};
}

INSTANTIATE_TEST_SUITE_P(Sources, X265Defaults, ::testing::ValuesIn(x265_defaults_cases()), case_name);

// Segment mode: one file per kept range, each holding what an export of its range alone holds
// (at keyframes only, every group the range overlaps, so a group two ranges share goes into both
// files). Ten seconds in two-second groups; the ranges start and end inside groups.
struct SegmentRanges {
    std::string name;
    std::vector<TimeRange> ranges;
};
const std::vector<SegmentRanges>& segment_range_sets() {
    static const std::vector<SegmentRanges> all = {
        // Each range from inside one group to inside the next; no group shared.
        {"apart",
         {{Fraction(3, 2), Fraction(7, 2)}, {Fraction(11, 2), Fraction(15, 2)}, {Fraction(17, 2), Fraction(10)}}},
        // Two ranges inside one group.
        {"one_group", {{Fraction(9, 2), Fraction(5)}, {Fraction(53, 10), Fraction(29, 5)}}},
        // The second range starts in the group where the first ends.
        {"shared_group", {{Fraction(3, 2), Fraction(3)}, {Fraction(17, 5), Fraction(13, 2)}}},
    };
    return all;
}

using SegmentCase = std::tuple<Case, std::size_t>;

std::vector<SegmentCase> segment_cases() {
    std::vector<SegmentCase> out;
    for (const auto& [name, ext] : std::vector<std::pair<std::string, std::string>>{{"h264_10s_mp4", ".mp4"},
                                                                                    {"h264_10s_bframes_mp4", ".mp4"},
                                                                                    {"h264_10s_bframes_ts", ".ts"},
                                                                                    {"h264_10s_open_ts", ".ts"}}) {
        int index = 0;
        while (sources()[static_cast<std::size_t>(index)].name != name) ++index;
        for (const auto mode : {VideoExportMode::SPLICORA, VideoExportMode::KEYFRAMES})
            for (std::size_t r = 0; r < segment_range_sets().size(); ++r) out.emplace_back(Case{index, ext, mode}, r);
    }
    return out;
}

std::string segment_case_name(const ::testing::TestParamInfo<SegmentCase>& info) {
    const auto& [c, r] = info.param;
    return case_name({c, 0}) + "_" + segment_range_sets()[r].name;
}

class SegmentFiles : public ::testing::TestWithParam<SegmentCase> {};

TEST_P(SegmentFiles, EachFileHoldsItsRangeAlone) {
    const auto& [c, r] = GetParam();
    const std::vector<TimeRange>& ranges = segment_range_sets()[r].ranges;
    Export e;
    ASSERT_NO_FATAL_FAILURE(run_export(c, ranges, "segments_" + segment_range_sets()[r].name + "_", 5, true, e));
    EXPECT_EQ(static_cast<std::size_t>(std::distance(fs::directory_iterator(e.dir), fs::directory_iterator())),
              ranges.size());
    // The counters are summed over the files.
    long long recoded = 0;
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        const fs::path out = segment_output_path((e.dir / ("out" + c.out_ext)).string(), i, ranges.size());
        recoded += recoded_frames_expected(*e.mc, c.mode, {ranges[i]});
        // At keyframes only, each file holds at least a group's worth of copied pictures. Open
        // groups copied behind a cut are restarted (an IDR picture, frame numbers from 0): the
        // same pictures in other slice headers, so only their decoded pictures are compared.
        std::optional<std::size_t> copied_packets;
        if (sources()[static_cast<std::size_t>(c.source)].name.find("_open") == std::string::npos)
            copied_packets = c.mode == VideoExportMode::KEYFRAMES ? 50 : 0;
        check_output(c, e.source, *e.mc, out, {ranges[i]}, nullptr, copied_packets);
    }
    EXPECT_EQ(recoded_counted(e.stats), recoded);
}

INSTANTIATE_TEST_SUITE_P(Sources, SegmentFiles, ::testing::ValuesIn(segment_cases()), segment_case_name);

// The sound at every seam, as a player decodes it (one row per codec of each container family,
// with MP2 for the polyphase codecs): at the start of each kept span, the lag of the
// output's sound against the source's sound at the kept time (found by cross-correlation on a
// short window after the seam), against where the output shows the span's first picture. A
// copied packet plays all of its samples, so a seam (and the file's start) falls on a packet
// boundary; the pictures after a seam move with the sound, so that the lag stays that of the
// file's start. The packets must follow one another without overlap or gap, each as long as the
// samples it decodes to.
struct AudioSource {
    std::string name;
    std::string file;
    std::vector<std::string> audio_args;
    int frame_rate = 30;
    // The sound of a seam lands within a millisecond of its place (else within half a packet):
    // where the codec's packets can be cut to the sample or made of other lengths.
    bool exact_seams = false;
    std::string rate = "";  // the picture rate, when not frame_rate
    // A steady tone (with a little noise, which gives the sound one lag) instead of pink noise:
    // a packet encoded again whose transform window does not meet the copied packet's beside it
    // leaves half a packet of the tone fading out and back with a click, which the codec's noise
    // on pink noise hides.
    bool tone = false;
    // The picture size (else 160x90), and how the pictures are coded and the file is written
    // besides.
    std::string size = "";
    std::vector<std::string> video_args = {};
};

const std::vector<AudioSource>& audio_sources() {
    // 27 seconds in one-second groups with B-frames; pink noise, which has one lag only.
    static const std::vector<AudioSource> all = {
        {"aac_mp4", "seam_aac.mp4", {"-c:a", "aac", "-b:a", "128k"}},
        // Frames shorter than a packet.
        {"aac_mp4_60fps", "seam_aac_60.mp4", {"-c:a", "aac", "-b:a", "128k"}, 60},
        // 29.97 fps, whose frames hold no whole number of packets.
        {"aac_mkv_2997", "seam_aac_2997.mkv", {"-c:a", "aac", "-b:a", "128k"}, 30, false, "30000/1001"},
        {"aac_ts", "seam_aac.ts", {"-c:a", "aac", "-b:a", "128k"}},
        {"ac3_ts", "seam_ac3.ts", {"-c:a", "ac3", "-b:a", "192k"}},
        // As broadcasts are: 25 fps, whose pictures and AC-3 packets (32 ms) meet every 4 s only.
        {"ac3_ts_25fps", "seam_ac3_25.ts", {"-c:a", "ac3", "-b:a", "192k"}, 25},
        // And as they are recorded: interlaced, the fields top first, the file's clock starting
        // ten minutes in and the sound before the first picture.
        {"ac3_ts_25i",
         "seam_ac3_25i.ts",
         {"-c:a", "ac3", "-b:a", "192k"},
         25,
         false,
         "",
         false,
         "160x96",
         {"-vf", "setfield=tff", "-flags", "+ildct+ilme", "-top", "1", "-af",
          "atrim=start=0.0173,asetpts=PTS-STARTPTS+0.0173/TB", "-muxdelay", "0.7", "-output_ts_offset", "600",
          "-pes_payload_size", "0"}},
        // The same recording with interlaced MPEG-2 in open groups of 12 pictures that start with
        // three B-pictures, as DVB carries it: two ranges start after a group's last picture and
        // before the next group's first.
        {"ac3_ts_25i_mpeg2",
         "seam_ac3_25i_mpeg2.ts",
         {"-c:a", "ac3", "-b:a", "192k"},
         25,
         false,
         "",
         false,
         "160x96",
         {"-vf",
          "setfield=tff",
          "-c:v",
          "mpeg2video",
          "-g",
          "12",
          "-bf",
          "3",
          "-b:v",
          "600k",
          "-flags",
          "+ildct+ilme",
          "-top",
          "1",
          "-af",
          "atrim=start=0.0173,asetpts=PTS-STARTPTS+0.0173/TB",
          "-muxdelay",
          "0.7",
          "-output_ts_offset",
          "600",
          "-pes_payload_size",
          "0"}},
        {"mp2_ts", "seam_mp2.ts", {"-c:a", "mp2", "-b:a", "192k"}},
        // MP3's packets take bytes of the ones before them (its bit reservoir).
        {"mp3_mkv", "seam_mp3.mkv", {"-c:a", "libmp3lame", "-b:a", "128k"}},
        // FLAC's packets of 96 ms, whose frames are cut to the sample at every seam.
        {"flac_mkv", "seam_flac.mkv", {"-c:a", "flac"}, 30, true},
        // Opus in MP4, whose edit list hides its pre-skip; Opus's seams are encoded again in frames
        // of 2.5 to 20 ms that put the sound after them within a millisecond of its place (to the
        // sample in Matroska).
        {"opus_mp4", "seam_opus.mp4", {"-c:a", "libopus", "-b:a", "96k"}, 30, true},
        // 24 fps, whose groups of pictures (625 ms) hold no whole number of Opus's 20 ms packets.
        {"opus_mp4_24fps", "seam_opus_24.mp4", {"-c:a", "libopus", "-b:a", "96k"}, 24, true},
        // PCM as cameras store it, cut to the sample at every seam.
        {"pcm_mov", "seam_pcm.mov", {"-c:a", "pcm_s16le"}, 30, true},
        // 24 fps, whose AAC priming (21.3 ms, hidden by the edit list) starts half a frame before the
        // first picture.
        {"aac_mp4_24fps", "seam_aac_24.mp4", {"-c:a", "aac", "-b:a", "128k"}, 24},
        {"aac_mp4_tone", "seam_aac_tone.mp4", {"-c:a", "aac", "-b:a", "128k"}, 30, false, "", true},
        {"aac_ts_tone", "seam_aac_tone.ts", {"-c:a", "aac", "-b:a", "128k"}, 30, false, "", true},
        // (Last: the Opus segment files' source.)
        {"opus_mkv", "seam_opus.mkv", {"-c:a", "libopus", "-b:a", "96k"}, 30, true},
    };
    return all;
}

const std::string SEAM_NOISE = "anoisesrc=color=pink:amplitude=0.3:seed=7:sample_rate=48000:duration=27";
const std::string SEAM_TONE = "aevalsrc=0.31*sin(2*PI*1000*t)+0.04*(random(0)-0.5):s=48000:d=27";

fs::path make_audio_source(const AudioSource& src) {
    return vlr::test::ffmpeg_fixture(
        src.file, join({{"-f", "lavfi", "-i",
                         "testsrc2=size=" + (src.size.empty() ? "160x90" : src.size) +
                             ":rate=" + (src.rate.empty() ? std::to_string(src.frame_rate) : src.rate) + ":duration=27",
                         "-f", "lavfi", "-i", src.tone ? SEAM_TONE : SEAM_NOISE},
                        x264(false, src.frame_rate),
                        src.video_args,
                        src.audio_args}));
}

// The sound before it was encoded, to tell the codec's own noise from a fault at a seam.
fs::path make_seam_noise(bool tone = false) {
    return vlr::test::ffmpeg_fixture(tone ? "seam_tone.wav" : "seam_noise.wav",
                                     {"-f", "lavfi", "-i", tone ? SEAM_TONE : SEAM_NOISE, "-c:a", "pcm_f32le"});
}

// The root mean square of (out - reference shifted), over `length` samples from `at`.
double residual(const std::vector<float>& out, long at, const std::vector<float>& reference, long shift, long length) {
    double sum = 0;
    for (long i = at; i < at + length; ++i) {
        const double d = double(out[static_cast<std::size_t>(i)]) - reference[static_cast<std::size_t>(i + shift)];
        sum += d * d;
    }
    return std::sqrt(sum / double(length));
}

// One cut, and eight: nine ranges every three seconds, each from inside one group to inside the
// next, so that at keyframes only every third group is left out. The bounds are picture times.
// Thirteen (where the pictures' groups are not kept whole): fourteen ranges of 35 pictures, 22
// pictures apart, so that the seams fall at many places of a packet against the pictures.
std::vector<TimeRange> seam_ranges(int cuts) {
    if (cuts == 1) return {{Fraction(7, 30), Fraction(106, 30)}, {Fraction(184, 30), Fraction(277, 30)}};
    std::vector<TimeRange> out;
    if (cuts == 13) {
        for (int k = 0; k < 14; ++k) out.emplace_back(Fraction(7 + 57 * k, 30), Fraction(42 + 57 * k, 30));
        return out;
    }
    for (int k = 0; k < 9; ++k) out.emplace_back(Fraction(7 + 90 * k, 30), Fraction(43 + 90 * k, 30));
    return out;
}

using AudioSeamCase = std::tuple<std::size_t, VideoExportMode, int>;

std::string audio_seam_case_name(const ::testing::TestParamInfo<AudioSeamCase>& info) {
    const auto& [source, mode, cuts] = info.param;
    return audio_sources()[source].name + "_" + mode_name(mode) + "_" + std::to_string(cuts) + "_cuts";
}

// Thirteen cuts for the codecs whose lag a seam sets afresh (AAC, MP3: the packet nearest its
// place; Opus: packets encoded again to fit), so that a lag that added up from seam to seam shows.
bool thirteen_cuts(const std::string& name) {
    return name.rfind("aac_", 0) == 0 || name.rfind("opus_", 0) == 0 || name == "mp3_mkv";
}

std::vector<AudioSeamCase> audio_seam_cases() {
    std::vector<AudioSeamCase> out;
    for (std::size_t s = 0; s < audio_sources().size(); ++s)
        for (const auto mode : {VideoExportMode::SPLICORA, VideoExportMode::KEYFRAMES, VideoExportMode::RECODE})
            for (const int cuts : {1, 8, 13})
                if (cuts != 13 || (thirteen_cuts(audio_sources()[s].name) && mode != VideoExportMode::KEYFRAMES))
                    out.emplace_back(s, mode, cuts);
    return out;
}

class AudioSeams : public ::testing::TestWithParam<AudioSeamCase> {};

TEST_P(AudioSeams, SoundStaysWithThePictureAtEverySeam) {
    const auto& [source_index, mode, cuts] = GetParam();
    const AudioSource& src = audio_sources()[source_index];
    const fs::path source = make_audio_source(src);
    ASSERT_FALSE(source.empty());
    MediaContainer mc(source.string());
    ASSERT_NE(mc.video_stream, nullptr);
    const std::vector<TimeRange> ranges = seam_ranges(cuts);
    const fs::path dir = vlr::test::scratch_dir("seams_" + audio_seam_case_name({GetParam(), 0}));
    const fs::path out = dir / ("out" + fs::path(src.file).extension().string());
    AudioExportInfo audio;
    audio.output_tracks.push_back(AudioExportSettings{"passthru"});
    ASSERT_EQ(splicora_cut(mc, ranges, out.string(),
                           {.audio_export_info = &audio,
                            .log_level = "error",
                            .video_settings = VideoSettings{mode, VideoExportQuality::NORMAL}}),
              CutOutcome::COMPLETED);
    EXPECT_EQ(decode_errors(out), "");
    check_picture_grid(mc, out, expectation(mc, mode, ranges).kept);

    const long long packet_samples = check_packets_follow_on(out);
    ASSERT_GT(packet_samples, 0);
    EXPECT_EQ(audio_packet_overlaps(out), "");

    // The kept spans of the source in output order, each from its first picture (the ranges' times
    // are picture times in the file's own clock, which may start away from its first picture).
    std::vector<std::pair<double, double>> spans;
    for (auto span : expectation(mc, mode, ranges).kept) {
        for (const Fraction& t : mc.video_frame_times()) {
            const double local = (t - mc.start_time).to_double();
            if (local >= span.first - 1e-9) {
                span.first = std::min(local, span.second);
                break;
            }
        }
        if (!spans.empty() && std::abs(spans.back().second - span.first) < 1e-6)
            spans.back().second = span.second;
        else
            spans.push_back(span);
    }
    std::sort(spans.begin(), spans.end());
    ASSERT_GE(spans.size(), 2u);
    const DecodedAudio out_sound = decoded_audio(out);
    const DecodedAudio src_sound = decoded_audio(source);
    ASSERT_FALSE(out_sound.samples.empty());
    ASSERT_FALSE(src_sound.samples.empty());
    const double rate = 48000;
    const long window = 2048;
    const long reach = 1440;  // 30 ms
    // Clear of where the sound may change over (half the longest packet) and of the decoder's
    // settling after it.
    const double after_seam = 0.04;
    double span_start_in_output = 0;
    std::ostringstream lags;
    const double half_packet = double(packet_samples) / 2;
    // Where the source's sound lies in the sound before encoding.
    const DecodedAudio noise = decoded_audio(make_seam_noise(src.tone));
    ASSERT_FALSE(noise.samples.empty());
    const long src_probe = std::lround(1.0 * rate);
    const auto src_against_noise = best_lag(src_sound.samples, src_probe, noise.samples, src_probe, window, reach);
    ASSERT_TRUE(src_against_noise.has_value());
    // Per span: the output sample where it starts and the shift from an output sample to its
    // sample of the sound before encoding.
    std::vector<std::pair<long, long>> span_shifts;
    // The output's own pictures in display order: each span's first picture is found by its
    // number, and the sound measured against where the output shows it.
    std::vector<double> pictures;
    for (const VideoPacket& p : video_packets(out)) pictures.push_back(p.time);
    std::sort(pictures.begin(), pictures.end());
    std::size_t pictures_before = 0;
    std::optional<long> first_lag;
    // A picture's place on the source's frame grid, counted from the first picture: Matroska
    // rounds the times of the pictures to milliseconds, and the sound is placed against their
    // places, not against their rounding.
    const std::optional<Fraction> grid = frame_grid_duration(mc);
    const double first_picture = (mc.video_frame_times().front() - mc.start_time).to_double();
    const auto on_grid = [&](double t, double origin) {
        return grid ? origin + std::round((t - origin) / grid->to_double()) * grid->to_double() : t;
    };
    for (std::size_t k = 0; k < spans.size(); ++k) {
        const double at = (k == 0 ? 0.1 : after_seam);
        ASSERT_LT(pictures_before, pictures.size()) << "span " << k;
        const double out_time = on_grid(pictures[pictures_before], pictures.front()) + at;
        const double src_time = mc.start_time.to_double() + on_grid(spans[k].first, first_picture) + at;
        const long out_index = std::lround((out_time - out_sound.audio_start) * rate);
        const long src_index = std::lround((src_time - src_sound.audio_start) * rate);
        const auto lag = best_lag(out_sound.samples, out_index, src_sound.samples, src_index, window, reach);
        ASSERT_TRUE(lag.has_value()) << "no source sound found after the seam at " << span_start_in_output
                                     << " s (output sample " << out_index << " of " << out_sound.samples.size()
                                     << ", source sample " << src_index << ")";
        lags << " " << *lag;
        // The pictures stay on the source's frame grid; a seam's sound starts at the packet
        // nearest to its place, so its lag stays within half a packet of the file's start, however
        // many seams come before it. Where the codec's packets can be cut anywhere (PCM, FLAC) or made
        // of other lengths (Opus), the sound lands within a millisecond.
        if (!first_lag) first_lag = *lag;
        EXPECT_LE(std::abs(*first_lag), half_packet + rate / 1000) << "lags" << lags.str();
        // (Copied Opus into Matroska lands to the sample: the last packet encoded again at a seam
        // drops the samples its steps give too much.)
        const bool to_the_sample = src.name.rfind("opus_", 0) == 0 && out.extension() == ".mkv";
        const double allowed = to_the_sample ? 2 : src.exact_seams ? rate / 1000 : half_packet + rate / 1000;
        EXPECT_LE(std::abs(*lag - *first_lag), allowed)
            << "seam " << k << " at " << span_start_in_output << " s: lags" << lags.str();
        // Output sample o plays the source's decoded sample o + src_index - out_index - lag, which
        // is the sample of the sound before encoding src_against_noise earlier.
        const long shift = src_index - out_index - *lag - *src_against_noise;
        const long start = std::lround((pictures[pictures_before] - out_sound.audio_start) * rate);
        span_shifts.emplace_back(start, shift);
        span_start_in_output += spans[k].second - spans[k].first;
        for (const Fraction& t : mc.video_frame_times()) {
            const double local = (t - mc.start_time).to_double();
            if (local >= spans[k].first - 1e-9 && local < spans[k].second - 1e-9) ++pictures_before;
        }
    }
    RecordProperty("lags", lags.str());

    // The residual against the sound before encoding, on short windows: across each seam no
    // larger than inside the spans, where it is the source codec's own noise, give or take the
    // noise of the packets encoded again there (a quarter more at most: where the kept sound
    // ends or starts inside a packet, the packet encoded again codes the change within it). A
    // decoder that starts a copied packet of a lapped codec without the one before it makes a
    // click there (several times the codec's noise).
    const long short_window = 120;  // 2.5 ms
    // Each side: the packets that may be encoded again there, and one more.
    const long seam_reach = (3 * static_cast<long>(packet_samples) / short_window + 1) * short_window;
    const long total = static_cast<long>(out_sound.samples.size());
    const auto in_range = [&](long at, long shift) {
        return at >= 0 && at + short_window <= total && at + shift >= 0 &&
               at + shift + short_window <= static_cast<long>(noise.samples.size());
    };
    double inside = 0;
    float loudest_inside = 0;
    for (std::size_t k = 0; k < span_shifts.size(); ++k) {
        const long from = span_shifts[k].first + std::lround(0.2 * rate);
        const long to = (k + 1 < span_shifts.size() ? span_shifts[k + 1].first : total) - std::lround(0.2 * rate);
        for (long at = from; at + short_window <= to; at += short_window)
            if (in_range(at, span_shifts[k].second))
                inside = std::max(inside,
                                  residual(out_sound.samples, at, noise.samples, span_shifts[k].second, short_window));
        for (long at = std::max(0L, from); at < std::min(to, total); ++at)
            loudest_inside = std::max(loudest_inside, std::abs(out_sound.samples[static_cast<std::size_t>(at)]));
    }
    ASSERT_GT(inside, 0);
    std::ostringstream seams;
    for (std::size_t k = 1; k < span_shifts.size(); ++k) {
        // The sound changes over near where the span starts: each sample there must be the sound
        // of the one side or of the other, or silence.
        const long prev_shift = span_shifts[k - 1].second;
        const long next_shift = span_shifts[k].second;
        const long centre = span_shifts[k].first;
        double worst = 0;
        // No louder than the sound inside the spans (a click stands out of a steady tone).
        float loudest = 0;
        for (long at = std::max(0L, centre - seam_reach); at < std::min(total, centre + seam_reach); ++at)
            loudest = std::max(loudest, std::abs(out_sound.samples[static_cast<std::size_t>(at)]));
        EXPECT_LE(loudest, 1.1f * loudest_inside) << "seam " << k << " at output sample " << centre << ": peak "
                                                  << loudest << " against " << loudest_inside << " inside the spans";
        for (long at = centre - seam_reach; at < centre + seam_reach; at += short_window) {
            if (!in_range(at, prev_shift) || !in_range(at, next_shift)) continue;
            double sum = 0;
            for (long i = at; i < at + short_window; ++i) {
                const double o = out_sound.samples[static_cast<std::size_t>(i)];
                const double a = o - noise.samples[static_cast<std::size_t>(i + prev_shift)];
                const double b = o - noise.samples[static_cast<std::size_t>(i + next_shift)];
                // (Or quieter than either: where neither side keeps sound, a seam is left silent.)
                sum += std::min({a * a, b * b, o * o});
            }
            worst = std::max(worst, std::sqrt(sum / double(short_window)));
        }
        seams << " " << worst / inside;
        // (A steady tone is coded with far less noise than a seam's change of sound: there the
        // peaks tell a click.)
        if (!src.tone)
            EXPECT_LE(worst, 1.25 * inside) << "seam " << k << " at output sample " << centre << ": residual " << worst
                                            << " against at most " << inside << " inside the spans";
    }
    RecordProperty("seam_residuals", seams.str());
    // The sound ends within a frame of the picture (and no more than half a packet before it).
    const double video_end = pictures.back() + 1.0 / src.frame_rate;
    const double audio_end = out_sound.audio_start + double(out_sound.samples.size()) / rate;
    EXPECT_LE(audio_end, video_end + 1.0 / src.frame_rate + 1e-3);
    EXPECT_GE(audio_end, video_end - (half_packet + rate / 1000) / rate);
}

INSTANTIATE_TEST_SUITE_P(Sources, AudioSeams, ::testing::ValuesIn(audio_seam_cases()), audio_seam_case_name);

// Copied Opus written into a file of sound only (Ogg): without pictures to go by, each kept range's
// sound lands within a millisecond of where the ranges before it end, at all thirteen seams. The
// ranges lie on whole milliseconds, as the source's clock has them, and each is 1167 ms long,
// so that the seams fall at every place of a packet. (Ogg's readers rebuild the packets' times
// from its pages: they are not judged here.)
TEST(OpusSoundOnly, EachRangeLandsWithinAMillisecondOfItsPlace) {
    const auto src = std::find_if(audio_sources().begin(), audio_sources().end(),
                                  [](const AudioSource& s) { return s.name == "opus_mkv"; });
    ASSERT_NE(src, audio_sources().end());
    const fs::path source = make_audio_source(*src);
    ASSERT_FALSE(source.empty());
    MediaContainer mc(source.string());
    std::vector<TimeRange> ranges;
    for (int k = 0; k < 14; ++k) ranges.emplace_back(Fraction(233 + 1900 * k, 1000), Fraction(1400 + 1900 * k, 1000));
    const fs::path out = vlr::test::scratch_dir("opus_sound_only") / "out.ogg";
    AudioExportInfo audio;
    audio.output_tracks.push_back(AudioExportSettings{"passthru"});
    ASSERT_EQ(splicora_cut(mc, ranges, out.string(), {.audio_export_info = &audio, .log_level = "error"}),
              CutOutcome::COMPLETED);
    EXPECT_EQ(decode_errors(out), "");
    const DecodedAudio out_sound = decoded_audio(out);
    const DecodedAudio src_sound = decoded_audio(source);
    ASSERT_FALSE(out_sound.samples.empty() || src_sound.samples.empty());
    const double rate = 48000;
    const double after_seam = 0.04;
    double out_time = 0;
    std::optional<long> first_lag;
    std::ostringstream lags;
    for (const auto& [from, to] : ranges) {
        const long out_index = std::lround((out_time + after_seam - out_sound.audio_start) * rate);
        const long src_index =
            std::lround(((mc.start_time + from).to_double() + after_seam - src_sound.audio_start) * rate);
        const auto lag = best_lag(out_sound.samples, out_index, src_sound.samples, src_index, 2048, 1440);
        ASSERT_TRUE(lag.has_value()) << "at " << out_time << " s";
        lags << " " << *lag;
        if (!first_lag) first_lag = *lag;
        EXPECT_LE(std::abs(*lag - *first_lag), rate / 1000) << "at " << out_time << " s: lags" << lags.str();
        out_time += (to - from).to_double();
    }
    RecordProperty("lags", lags.str());
}

// Segment files of sound that is cut to the sample (PCM, FLAC): each file's sound starts and ends
// with its pictures, within a millisecond.
using SampleExactSegmentCase = std::tuple<std::size_t, VideoExportMode>;

class SampleExactSegments : public ::testing::TestWithParam<SampleExactSegmentCase> {};

TEST_P(SampleExactSegments, EachFileHoldsTheSoundOfItsPictures) {
    const auto& [source_index, mode] = GetParam();
    const AudioSource& src = audio_sources()[source_index];
    const fs::path source = make_audio_source(src);
    ASSERT_FALSE(source.empty());
    MediaContainer mc(source.string());
    const std::vector<TimeRange> ranges = seam_ranges(8);
    const fs::path out = vlr::test::scratch_dir("sample_exact_segments_" + src.name + "_" + mode_name(mode)) /
                         ("out" + fs::path(src.file).extension().string());
    AudioExportInfo audio;
    audio.output_tracks.push_back(AudioExportSettings{"passthru"});
    ASSERT_EQ(splicora_cut(mc, ranges, out.string(),
                           {.audio_export_info = &audio,
                            .log_level = "error",
                            .video_settings = VideoSettings{mode, VideoExportQuality::NORMAL},
                            .segment_mode = true}),
              CutOutcome::COMPLETED);
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        const fs::path file = segment_output_path(out.string(), i, ranges.size());
        SCOPED_TRACE(file.filename().string());
        EXPECT_EQ(decode_errors(file), "");
        EXPECT_EQ(audio_packet_overlaps(file), "");
        std::vector<double> pictures;
        for (const VideoPacket& p : video_packets(file)) pictures.push_back(p.time);
        ASSERT_FALSE(pictures.empty());
        std::sort(pictures.begin(), pictures.end());
        const double video_end = pictures.back() + 1.0 / src.frame_rate;
        const DecodedAudio sound = decoded_audio(file);
        ASSERT_FALSE(sound.samples.empty());
        const double audio_end = sound.audio_start + double(sound.samples.size()) / 48000;
        EXPECT_NEAR(sound.audio_start, pictures.front(), 1e-3) << "where the sound starts";
        EXPECT_NEAR(audio_end, video_end, 1e-3) << "where the sound ends";
    }
}

std::vector<SampleExactSegmentCase> sample_exact_segment_cases() {
    std::vector<SampleExactSegmentCase> out;
    for (std::size_t s = 0; s < audio_sources().size(); ++s)
        // (A file's copied Opus starts at a packet's boundary.)
        if (audio_sources()[s].exact_seams && audio_sources()[s].name.rfind("opus_", 0) != 0)
            for (const auto mode : {VideoExportMode::SPLICORA, VideoExportMode::KEYFRAMES, VideoExportMode::RECODE})
                out.emplace_back(s, mode);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Sources, SampleExactSegments, ::testing::ValuesIn(sample_exact_segment_cases()),
                         [](const ::testing::TestParamInfo<SampleExactSegmentCase>& info) {
                             return audio_sources()[std::get<0>(info.param)].name + "_" +
                                    mode_name(std::get<1>(info.param));
                         });

// What a cut removes never comes back at a seam (a cut "um" as a blip): the source is silent in
// the kept ranges and holds a loud tone in every part that is cut out; around each seam the
// output stays as quiet as the source's own kept sound next to the tone (which its codec smears
// a little into the kept sound), whichever packet the sound goes on at.
class CutSound : public ::testing::TestWithParam<std::size_t> {};

TEST_P(CutSound, NeverComesBackAtASeam) {
    const AudioSource& src = audio_sources()[GetParam()];
    // Nine ranges as seam_ranges(8) gives them (on the source's frame grid), the tone in the eight
    // gaps between.
    std::vector<TimeRange> ranges;
    for (const auto& [from, to] : seam_ranges(8)) {
        const auto on_grid = [&](const Fraction& t) {
            return Fraction((t * Fraction(src.frame_rate)).round(), src.frame_rate);
        };
        ranges.emplace_back(on_grid(from), on_grid(to));
    }
    std::string tone = "0";
    for (std::size_t k = 0; k + 1 < ranges.size(); ++k)
        tone += "+between(t\\," + std::to_string(ranges[k].second.to_double()) + "\\," +
                std::to_string(ranges[k + 1].first.to_double()) + ")";
    const fs::path source = vlr::test::ffmpeg_fixture(
        "cut_tone_" + src.file,
        join({{"-f", "lavfi", "-i",
               "testsrc2=size=" + (src.size.empty() ? "160x90" : src.size) + ":rate=" + std::to_string(src.frame_rate) +
                   ":duration=27",
               "-f", "lavfi", "-i", "aevalsrc=0.5*sin(2*PI*1000*t)*(" + tone + "):s=48000:d=27"},
              x264(false, src.frame_rate),
              src.video_args,
              src.audio_args}));
    ASSERT_FALSE(source.empty());
    MediaContainer mc(source.string());
    // The ranges in the file's own clock, which starts where its earliest stream does.
    const Fraction first_picture = mc.video_frame_times().front() - mc.start_time;
    std::vector<TimeRange> file_ranges;
    for (const auto& [from, to] : ranges) file_ranges.emplace_back(from + first_picture, to + first_picture);
    const fs::path out =
        vlr::test::scratch_dir("cut_tone_" + src.name) / ("out" + fs::path(src.file).extension().string());
    AudioExportInfo audio;
    audio.output_tracks.push_back(AudioExportSettings{"passthru"});
    ASSERT_EQ(splicora_cut(mc, file_ranges, out.string(), {.audio_export_info = &audio, .log_level = "error"}),
              CutOutcome::COMPLETED);
    EXPECT_EQ(decode_errors(out), "");
    const DecodedAudio src_sound = decoded_audio(source);
    const DecodedAudio out_sound = decoded_audio(out);
    ASSERT_FALSE(src_sound.samples.empty() || out_sound.samples.empty());
    const double rate = 48000;
    const auto loudest = [](const std::vector<float>& samples, double from, double to) {
        float most = 0;
        for (long i = std::max(0L, std::lround(from));
             i < std::min<long>(std::lround(to), static_cast<long>(samples.size())); ++i)
            most = std::max(most, std::abs(samples[static_cast<std::size_t>(i)]));
        return double(most);
    };
    std::vector<double> pictures;
    for (const VideoPacket& p : video_packets(out)) pictures.push_back(p.time);
    std::sort(pictures.begin(), pictures.end());
    // The source's kept sound next to the tone, 40 ms on each side of every burst of it.
    const double reach = 0.04;
    std::vector<std::pair<long, long>> bursts;
    for (long i = 0; i < static_cast<long>(src_sound.samples.size()); ++i) {
        if (std::abs(src_sound.samples[static_cast<std::size_t>(i)]) < 0.25f) continue;
        if (!bursts.empty() && i - bursts.back().second < std::lround(0.005 * rate))
            bursts.back().second = i + 1;
        else
            bursts.emplace_back(i, i + 1);
    }
    ASSERT_EQ(bursts.size(), ranges.size() - 1);
    double source_loudest = 0;
    for (const auto& [from, to] : bursts)
        source_loudest = std::max({source_loudest, loudest(src_sound.samples, from - reach * rate, from),
                                   loudest(src_sound.samples, to, to + reach * rate)});
    ASSERT_LT(source_loudest, 0.25);
    // Each seam of the output, 40 ms on each side.
    std::size_t picture = 0;
    std::ostringstream seams;
    for (std::size_t k = 0; k + 1 < ranges.size(); ++k) {
        for (const Fraction& t : mc.video_frame_times())
            if (t - mc.start_time >= ranges[k].first && t - mc.start_time < ranges[k].second) ++picture;
        ASSERT_LT(picture, pictures.size());
        const double seam = pictures[picture] - out_sound.audio_start;
        const double most = loudest(out_sound.samples, (seam - reach) * rate, (seam + reach) * rate);
        seams << " " << most;
        EXPECT_LE(most, 2 * source_loudest + 0.02) << "seam " << k << " at " << pictures[picture] << " s";
    }
    RecordProperty("loudest_at_seams", seams.str());
}

std::vector<std::size_t> cut_sound_cases() {
    std::vector<std::size_t> out;
    for (std::size_t s = 0; s < audio_sources().size(); ++s)
        // (MP3 in Matroska plays its encoder's delay late against the pictures: the tone would
        // reach into the kept ranges in the source already.)
        for (const char* name : {"aac_mp4", "aac_ts", "ac3_ts", "ac3_ts_25fps", "ac3_ts_25i", "mp2_ts"})
            if (audio_sources()[s].name == name) out.push_back(s);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Sources, CutSound, ::testing::ValuesIn(cut_sound_cases()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             return audio_sources()[info.param].name;
                         });

// The copied sound of a file starts with its picture as in the source, whether the kept range
// starts at the source's first packet or inside the sound, into the source's container and into
// another: the first packet written is the source's at or after the range's start, at its own
// time, so the sound's lag against the picture is the source's (within a millisecond). Where it
// starts before the first picture and the container holds no time before the file's start
// (Matroska), every stream moves on by whole frames: the pictures stay on their grid.
using AudioStartCase = std::tuple<std::size_t, std::string>;

class AudioStarts : public ::testing::TestWithParam<AudioStartCase> {};

TEST_P(AudioStarts, CopiedSoundStartsWithItsPicture) {
    const auto& [source_index, out_ext] = GetParam();
    const AudioSource& src = audio_sources()[source_index];
    const fs::path source = make_audio_source(src);
    ASSERT_FALSE(source.empty());
    MediaContainer mc(source.string());
    const DecodedAudio src_sound = decoded_audio(source);
    ASSERT_FALSE(src_sound.samples.empty());
    std::vector<double> src_pictures;
    for (const VideoPacket& p : video_packets(source)) src_pictures.push_back(p.time);
    std::sort(src_pictures.begin(), src_pictures.end());
    const double rate = 48000;
    // From the file's start, and from picture 107 on.
    for (const std::size_t first : {std::size_t{0}, std::size_t{107}}) {
        SCOPED_TRACE("from picture " + std::to_string(first));
        const Fraction start = first == 0 ? Fraction(0) : mc.video_frame_times()[first] - mc.start_time;
        const std::vector<TimeRange> ranges = {{start, start + Fraction(5)}};
        const fs::path out =
            vlr::test::scratch_dir("audio_start_" + src.name + "_" + std::to_string(first)) / ("out" + out_ext);
        AudioExportInfo audio;
        audio.output_tracks.push_back(AudioExportSettings{"passthru"});
        ASSERT_EQ(splicora_cut(mc, ranges, out.string(), {.audio_export_info = &audio, .log_level = "error"}),
                  CutOutcome::COMPLETED);
        EXPECT_EQ(decode_errors(out), "");
        check_picture_grid(mc, out, expectation(mc, VideoExportMode::SPLICORA, ranges).kept);
        const DecodedAudio out_sound = decoded_audio(out);
        ASSERT_FALSE(out_sound.samples.empty());
        std::vector<double> pictures;
        for (const VideoPacket& p : video_packets(out)) pictures.push_back(p.time);
        std::sort(pictures.begin(), pictures.end());
        ASSERT_FALSE(pictures.empty());
        std::optional<long> first_lag;
        for (const double at : {0.1, 4.0}) {
            const long out_index = std::lround((pictures[0] + at - out_sound.audio_start) * rate);
            const long src_index = std::lround((src_pictures[first] + at - src_sound.audio_start) * rate);
            const auto lag = best_lag(out_sound.samples, out_index, src_sound.samples, src_index, 2048,
                                      std::min<long>(1440, src_index));
            ASSERT_TRUE(lag.has_value()) << at << " s in";
            EXPECT_LE(std::abs(*lag), rate / 1000) << at << " s in: the sound lies " << *lag << " samples off";
            if (!first_lag) first_lag = *lag;
        }
        // From the start of an MP4, whose edit list hides the packet that primes the decoder
        // (AAC's priming), the first packets decode as the source's do, that packet before them:
        // the sound of the first 20 ms is the source's.
        if (first == 0 && source.extension() == ".mp4") {
            const long out_from = std::lround((pictures[0] - out_sound.audio_start) * rate) + 48;
            const long src_from = std::lround((src_pictures[0] - src_sound.audio_start) * rate) + 48 - *first_lag;
            ASSERT_GE(out_from, 0);
            ASSERT_GE(src_from, 0);
            double off = 0;
            double loud = 0;
            for (long i = 0; i < 960; ++i) {
                const auto o = static_cast<std::size_t>(out_from + i);
                const auto r = static_cast<std::size_t>(src_from + i);
                ASSERT_LT(o, out_sound.samples.size());
                ASSERT_LT(r, src_sound.samples.size());
                off += std::pow(double(out_sound.samples[o]) - src_sound.samples[r], 2);
                loud += std::pow(double(src_sound.samples[r]), 2);
            }
            EXPECT_LE(off, 0.01 * loud) << "the first 20 ms differ from the source's";
        }
    }
}

std::vector<AudioStartCase> audio_start_cases() {
    std::vector<AudioStartCase> out;
    for (std::size_t s = 0; s < audio_sources().size(); ++s) {
        const std::string& name = audio_sources()[s].name;
        const std::string ext = fs::path(audio_sources()[s].file).extension().string();
        if (name == "aac_mp4_60fps" || name == "mp2_ts" || audio_sources()[s].tone || name == "opus_mp4_24fps")
            continue;
        out.emplace_back(s, ext);
        // Opus and AAC into the other family of containers.
        if (name == "opus_mkv") out.emplace_back(s, ".mp4");
        if (name == "opus_mp4") out.emplace_back(s, ".mkv");
        if (name == "aac_mp4" || name == "aac_mp4_24fps") out.emplace_back(s, ".mkv");
    }
    return out;
}

std::string audio_start_case_name(const ::testing::TestParamInfo<AudioStartCase>& info) {
    const auto& [source, ext] = info.param;
    return audio_sources()[source].name + "_to_" + ext.substr(1);
}

INSTANTIATE_TEST_SUITE_P(Sources, AudioStarts, ::testing::ValuesIn(audio_start_cases()), audio_start_case_name);

// Segment files of copied Opus in Matroska and WebM: each file starts inside the source's sound, where an
// Opus decoder needs 80 ms of what came before to have settled (else the sound fades in over
// its first 60 ms or so). Each file's first decoded sample is the source's at the start of a
// source packet, and from there on the file plays the source's sound: its residual against the
// sound before encoding is over its first 60 ms no larger than anywhere inside (the codec's own
// noise).
struct OpusSegmentCase {
    VideoExportMode mode;
    std::string extension;  // ".mkv", ".webm"
    std::string video_encoder = "copy";
};

class OpusSegmentFiles : public ::testing::TestWithParam<OpusSegmentCase> {};

TEST_P(OpusSegmentFiles, EachFileStartsWithTheSourcesSound) {
    const VideoExportMode mode = GetParam().mode;
    const AudioSource& src = audio_sources().back();
    ASSERT_EQ(src.name, "opus_mkv");
    const fs::path source = make_audio_source(src);
    ASSERT_FALSE(source.empty());
    MediaContainer mc(source.string());
    ASSERT_FALSE(mc.audio_tracks.empty());
    const int pre_skip = mc.audio_tracks[0].av_stream->codecpar->initial_padding;
    ASSERT_GT(pre_skip, 0);
    const std::vector<TimeRange> ranges = {{Fraction(60, 30), Fraction(120, 30)},
                                           {Fraction(213, 30), Fraction(270, 30)},
                                           {Fraction(369, 30), Fraction(420, 30)},
                                           {Fraction(615, 30), Fraction(666, 30)}};
    const fs::path dir = vlr::test::scratch_dir("opus_segments_" + mode_name(mode) + GetParam().extension);
    const fs::path out = dir / ("out" + GetParam().extension);
    AudioExportInfo audio;
    audio.output_tracks.push_back(AudioExportSettings{"passthru"});
    ASSERT_EQ(splicora_cut(mc, ranges, out.string(),
                           {.audio_export_info = &audio,
                            .log_level = "error",
                            .video_settings = VideoSettings{mode, VideoExportQuality::NORMAL, GetParam().video_encoder},
                            .segment_mode = true}),
              CutOutcome::COMPLETED);
    const DecodedAudio src_sound = decoded_audio(source);
    const DecodedAudio noise = decoded_audio(make_seam_noise());
    ASSERT_FALSE(src_sound.samples.empty());
    ASSERT_FALSE(noise.samples.empty());
    const double rate = 48000;
    const long packet = 960;  // 20 ms
    const long src_probe = std::lround(1.0 * rate);
    const auto src_against_noise = best_lag(src_sound.samples, src_probe, noise.samples, src_probe, 2048, 1440);
    ASSERT_TRUE(src_against_noise.has_value());
    std::ostringstream seen;
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        const fs::path file = segment_output_path(out.string(), i, ranges.size());
        SCOPED_TRACE(file.filename().string());
        EXPECT_EQ(decode_errors(file), "");
        const DecodedAudio sound = decoded_audio(file);
        ASSERT_GT(sound.samples.size(), static_cast<std::size_t>(rate));
        // Where the file's sound lies in the source's (a kept range starts within a packet of its
        // first picture: at keyframes only, of its group's keyframe, one a second).
        const long probe = std::lround(0.1 * rate);
        const double range_start =
            mode == VideoExportMode::KEYFRAMES ? std::floor(ranges[i].first.to_double()) : ranges[i].first.to_double();
        const long expected = std::lround(range_start * rate) + probe;
        const auto lag = best_lag(sound.samples, probe, src_sound.samples, expected, 2048, 1440);
        ASSERT_TRUE(lag.has_value());
        // Output sample o plays the source's decoded sample o + shift.
        const long shift = expected - probe - *lag;
        seen << " " << shift;
        // The first sample is the first of a source packet (the source's own delay counted): the
        // first that starts at or after the range's start, none of the pre-roll before it.
        EXPECT_EQ((shift + pre_skip) % packet, 0) << "shift " << shift;
        const long range_sample = std::lround(range_start * rate);
        EXPECT_GE(shift, range_sample - 48);
        EXPECT_LE(shift, range_sample + packet + 48);
        // And it plays with the picture it plays with in the source, within half a packet.
        double first_picture = 0;
        for (const Fraction& t : mc.video_frame_times()) {
            if ((t - mc.start_time).to_double() >= range_start - 1e-9) {
                first_picture = t.to_double();
                break;
            }
        }
        const double in_source = src_sound.audio_start + double(shift) / rate - first_picture;
        const double in_file = sound.audio_start - sound.video_start;
        EXPECT_LE(std::abs(in_file - in_source), (double(packet) / 2 + 48) / rate)
            << "the sound starts " << in_file << " s after the picture, in the source " << in_source << " s";
        const long to_noise = shift - *src_against_noise;
        const long window = 120;
        const auto residual_at = [&](long at) { return residual(sound.samples, at, noise.samples, to_noise, window); };
        double inside = 0;
        const long total = static_cast<long>(sound.samples.size());
        for (long at = std::lround(0.1 * rate); at + window <= total - std::lround(0.1 * rate); at += window)
            inside = std::max(inside, residual_at(at));
        double start = 0;
        for (long at = 0; at < std::lround(0.06 * rate); at += window) start = std::max(start, residual_at(at));
        seen << " (" << start / inside << ")";
        EXPECT_LE(start, inside) << "residual " << start << " over the first 60 ms against at most " << inside
                                 << " inside";
    }
    RecordProperty("shifts_and_start_residuals", seen.str());
}

INSTANTIATE_TEST_SUITE_P(Modes, OpusSegmentFiles,
                         ::testing::Values(OpusSegmentCase{VideoExportMode::SPLICORA, ".mkv"},
                                           OpusSegmentCase{VideoExportMode::KEYFRAMES, ".mkv"},
                                           OpusSegmentCase{VideoExportMode::RECODE, ".mkv"},
                                           OpusSegmentCase{VideoExportMode::RECODE, ".webm", "libvpx-vp9"}),
                         [](const ::testing::TestParamInfo<OpusSegmentCase>& info) {
                             return mode_name(info.param.mode) + "_" + info.param.extension.substr(1);
                         });

// Three files joined whole, each of a length that is no whole number of audio packets: the
// copied sound goes on from one file to the next without gap or overlap, at the packet nearest to
// where the next file's sound belongs, so that its lag against the picture stays within half a
// packet at every join and never adds up.
TEST(JoinedSound, GoesOnFromFileToFileAsAcrossACut) {
    const fs::path whole = make_audio_source(audio_sources()[0]);
    ASSERT_FALSE(whole.empty());
    std::vector<fs::path> files;
    for (const auto& [from, length] :
         std::vector<std::pair<std::string, std::string>>{{"1", "2.3"}, {"8", "3.1"}, {"15", "1.7"}}) {
        files.push_back(vlr::test::ffmpeg_fixture("seam_join_" + from + ".mp4",
                                                  join({{"-ss", from, "-t", length, "-i", whole.string()},
                                                        x264(false, 30),
                                                        {"-c:a", "aac", "-b:a", "128k"}})));
        ASSERT_FALSE(files.back().empty());
    }
    std::vector<std::unique_ptr<MediaContainer>> sources;
    for (const fs::path& f : files) sources.push_back(std::make_unique<MediaContainer>(f.string()));
    const fs::path out = vlr::test::scratch_dir("joined_sound") / "out.mp4";
    const VideoSettings video{VideoExportMode::SPLICORA, VideoExportQuality::NORMAL};
    AudioExportInfo audio;
    audio.output_tracks.push_back(AudioExportSettings{"passthru"});
    {
        const OutputStreamPlan plan =
            plan_output_streams(*sources[0], out.string(), {.video = &video, .audio = &audio});
        OutputContainer output(out.string());
        JoinedStreams streams(*sources[0], output, plan, video, "error", nullptr);
        streams.add_copied_audio(0);
        for (const auto& mc : sources) {
            const auto ranges = make_adjusted_segment_times({{Fraction(0), mc->duration}}, *mc);
            const auto pieces = make_cut_segments(*mc, ranges, false);
            auto generators = streams.begin_file(*mc, pieces, false);
            if (!output.header_written()) output.write_header({{"max_interleave_delta", "0"}});
            for (const CutSegment& c : pieces)
                for (auto& g : generators)
                    for (auto& p : g->segment(c)) output.mux(std::move(p));
            for (auto& g : generators)
                for (auto& p : g->finish()) output.mux(std::move(p));
            streams.end_file(std::nullopt);
        }
        output.close();
    }
    EXPECT_EQ(decode_errors(out), "");

    const long long packet_samples = check_packets_follow_on(out);
    ASSERT_GT(packet_samples, 0);
    // Each file's sound against the output's, from where the output shows its first picture.
    std::vector<double> pictures;
    for (const VideoPacket& p : video_packets(out)) pictures.push_back(p.time);
    std::sort(pictures.begin(), pictures.end());
    const DecodedAudio out_sound = decoded_audio(out);
    ASSERT_FALSE(out_sound.samples.empty());
    const double rate = 48000;
    std::size_t pictures_before = 0;
    std::optional<long> first_lag;
    std::ostringstream lags;
    for (std::size_t k = 0; k < sources.size(); ++k) {
        const DecodedAudio file_sound = decoded_audio(files[k]);
        ASSERT_LT(pictures_before, pictures.size());
        const double at = 0.1;
        const long out_index = std::lround((pictures[pictures_before] + at - out_sound.audio_start) * rate);
        const long src_index = std::lround((file_sound.video_start + at - file_sound.audio_start) * rate);
        const long reach = std::min<long>(1440, src_index);
        const auto found = best_lag(out_sound.samples, out_index, file_sound.samples, src_index, 2048, reach);
        ASSERT_TRUE(found.has_value()) << "file " << k;
        lags << " " << *found;
        if (!first_lag) first_lag = *found;
        EXPECT_LE(std::abs(*found - *first_lag), double(packet_samples) / 2 + rate / 1000)
            << "file " << k << ": lags" << lags.str();
        pictures_before += sources[k]->video_frame_times().size();
    }
    RecordProperty("lags", lags.str());
}

// The copied sound of a joined recording stays with its picture: every kept tone starts within
// half an audio packet of where its picture puts it in the output, however many joins come before
// it, for the whole file, for ranges that start and end inside groups and hold several joins, and
// for ranges that start at a join. The pieces are joined into Matroska (millisecond stamps), MP4
// and MPEG-TS (AAC behind ADTS headers, 90 kHz stamps), with H.264 and with H.265 in open groups
// (each piece's groups after its first start with pictures that refer to the group before).
TEST(JoinedSound, ARecordingJoinedWithoutEncodingKeepsItsSoundWithThePictureWhenCut) {
    const std::vector<std::string> open_groups = {
        "-c:v",   "libx265", "-preset",      "ultrafast",
        "-tag:v", "hvc1",    "-x265-params", "keyint=60:min-keyint=60:scenecut=0:bframes=3:open-gop=1:log-level=error"};
    struct Source {
        std::string name;
        std::string piece;
        std::vector<std::string> video_codec;
    };
    const std::vector<Source> sources = {
        {"joined_tone_recording.mkv", "joined_piece.mp4", {}},
        {"joined_tone_recording.mp4", "joined_piece.mp4", {}},
        {"joined_tone_recording.ts", "joined_piece.mp4", {}},
        {"joined_open_group_recording.mkv", "joined_open_group_piece.mp4", open_groups},
        {"joined_open_group_recording.mp4", "joined_open_group_piece.mp4", open_groups},
        {"joined_open_group_recording.ts", "joined_open_group_piece.mp4", open_groups},
    };
    std::ostringstream worst_lags;
    for (const Source& s : sources) {
        const std::string source_ext = fs::path(s.name).extension().string();
        // Twelve copies of one 10-second MP4 file (AAC whose priming its edit list takes off)
        // joined without encoding again.
        const fs::path source = vlr::test::joined_recording(s.name, s.piece, 12, s.video_codec);
        ASSERT_FALSE(source.empty());
        MediaContainer mc(source.string());
        ASSERT_NE(mc.video_stream, nullptr);
        const auto& frames = mc.video_frame_times();
        ASSERT_EQ(frames.size(), 3600u);
        // Ranges by their first and end pictures (display order).
        const std::vector<std::vector<std::pair<std::size_t, std::size_t>>> range_sets = {
            {{0, 3600}}, {{12, 936}, {1281, 2337}, {2733, 3600}}, {{1200, 1500}, {2100, 3000}}};
        for (const auto& picture_ranges : range_sets) {
            std::vector<TimeRange> ranges;
            for (const auto& [first, end] : picture_ranges)
                ranges.emplace_back(frames[first] - mc.start_time,
                                    end < frames.size() ? frames[end] - mc.start_time : mc.duration);
            for (const std::string out_ext : {".mp4", ".mkv"}) {
                SCOPED_TRACE(s.name + " into " + out_ext + ", " + std::to_string(ranges.size()) + " ranges");
                const fs::path out = vlr::test::scratch_dir("joined_recording_cut") / ("out" + out_ext);
                AudioExportInfo audio;
                audio.output_tracks.push_back(AudioExportSettings{"passthru"});
                ASSERT_EQ(splicora_cut(
                              mc, ranges, out.string(),
                              {.audio_export_info = &audio,
                               .log_level = "error",
                               .video_settings = VideoSettings{VideoExportMode::SPLICORA, VideoExportQuality::NORMAL}}),
                          CutOutcome::COMPLETED);
                EXPECT_EQ(decode_errors(out), "");
                // No packet is doubled or lost at the joins: each packet starts within half a
                // packet of where the one before it ends (its stamp moves by less where the sound
                // carries a lag across a join, and in Matroska's milliseconds).
                const AudioPackets written = audio_packets(out);
                ASSERT_GT(written.packets.size(), 10u);
                double worst_step = 0;
                for (std::size_t i = 0; i + 1 < written.packets.size(); ++i) {
                    const AudioPacket& p = written.packets[i];
                    const double step = double(written.packets[i + 1].pts - p.pts) * written.time_base;
                    worst_step = std::max(worst_step, std::abs(step - double(p.samples) / written.sample_rate));
                }
                EXPECT_LT(worst_step, 512.0 / 48000) << "the stamps' worst step off a packet's length";
                std::vector<double> pictures;
                for (const VideoPacket& p : video_packets(out)) pictures.push_back(p.time);
                std::sort(pictures.begin(), pictures.end());
                std::size_t kept = 0;
                for (const auto& [first, end] : picture_ranges) kept += end - first;
                ASSERT_EQ(pictures.size(), kept);
                const DecodedAudio sound = decoded_audio(out);
                ASSERT_FALSE(sound.samples.empty());
                const double rate = 48000;
                const double half_packet = 512 / rate;
                // Each kept tone's first sample above half its level, against the output picture
                // that shows the source's picture 4 s into the tone's piece.
                std::size_t before = 0;
                std::ostringstream lags;
                double worst = 0;
                for (const auto& [first, end] : picture_ranges) {
                    for (std::size_t k = 0; k < 12; ++k) {
                        const std::size_t onset_picture = 300 * k + 120;
                        if (onset_picture < first || onset_picture + 60 > end) continue;
                        const double expected = pictures[before + onset_picture - first];
                        const long from = std::max(0L, std::lround((expected - 0.6 - sound.audio_start) * rate));
                        const long to = std::min(static_cast<long>(sound.samples.size()),
                                                 std::lround((expected + 1.2 - sound.audio_start) * rate));
                        std::optional<long> onset;
                        for (long i = from; i < to && !onset; ++i)
                            if (std::abs(sound.samples[static_cast<std::size_t>(i)]) > 0.25f) onset = i;
                        ASSERT_TRUE(onset.has_value()) << "tone " << k;
                        const double lag = sound.audio_start + static_cast<double>(*onset) / rate - expected;
                        lags << " " << std::lround(lag * 1000);
                        worst = std::max(worst, std::abs(lag));
                    }
                    before += end - first;
                }
                EXPECT_LE(worst, half_packet + 0.001) << "tone lags (ms):" << lags.str();
                worst_lags << " " << s.name << ">" << out_ext << "/" << ranges.size() << ":"
                           << std::lround(worst * 1000) << "," << std::lround(worst_step * 1000);
            }
        }
    }
    RecordProperty("worst_tone_lags_and_stamp_steps_ms", worst_lags.str());
}

// Decoding times in decode order with the pictures' times, in seconds, as ffprobe reads them.
std::vector<std::pair<double, double>> video_pts_dts(const fs::path& file) {
    std::vector<std::pair<double, double>> out;
    std::istringstream lines(
        vlr::test::run_process({"ffprobe", "-v", "error", "-select_streams", "v:0", "-show_entries",
                                "packet=pts_time,dts_time", "-of", "csv=p=0", file.string()})
            .out);
    std::string line;
    while (std::getline(lines, line)) {
        const auto comma = line.find(',');
        if (comma == std::string::npos) continue;
        try {
            out.emplace_back(std::stod(line.substr(0, comma)), std::stod(line.substr(comma + 1)));
        } catch (...) {}
    }
    return out;
}

// A Matroska source's pictures carry millisecond times and durations (33 ms at 30 fps): copied into
// a container that stores decoding times, those times keep the pictures' own spacing instead of
// adding up the rounded durations, which left them a third of a millisecond further behind at every
// picture (a 90 s file's last pictures decoded 0.9 s before they are shown, its length and frame
// rate reported short).
TEST(SplicoraCutTimes, DecodingTimesKeepThePicturesSpacingFromAMillisecondSource) {
    for (const std::string rate : {"30", "24000/1001"}) {
        SCOPED_TRACE(rate + " fps");
        const fs::path source = vlr::test::ffmpeg_fixture(
            "ms_times_" + std::string(rate == "30" ? "30" : "23976") + ".mkv",
            {"-f",       "lavfi",   "-i",      "testsrc2=size=64x48:rate=" + rate + ":duration=90",
             "-f",       "lavfi",   "-i",      "sine=frequency=440:sample_rate=48000:duration=90",
             "-c:v",     "libx264", "-preset", "ultrafast",
             "-bf",      "2",       "-g",      "48",
             "-pix_fmt", "yuv420p", "-c:a",    "aac"});
        const double frame = rate == "30" ? 1.0 / 30 : 1001.0 / 24000;
        double source_delay = 0;
        for (const auto& [pts, dts] : video_pts_dts(source)) source_delay = std::max(source_delay, pts - dts);
        MediaContainer mc(source.string());
        // The index's delay is what decoding starts ahead by (it can exceed what ffprobe shows).
        source_delay =
            std::max(source_delay, static_cast<double>(mc.max_dts_offset) * av_q2d(mc.video_stream->time_base));
        const std::vector<std::vector<TimeRange>> cuts = {
            {TimeRange(Fraction(0), mc.duration)},
            {TimeRange(Fraction(25, 10), Fraction(402, 10)), TimeRange(Fraction(501, 10), Fraction(887, 10))}};
        for (const auto& ranges : cuts) {
            for (const std::string ext : {".mp4", ".ts"}) {
                SCOPED_TRACE(std::to_string(ranges.size()) + " ranges into " + ext);
                const fs::path out = vlr::test::scratch_dir("ms_times_cut") / ("out" + ext);
                AudioExportInfo audio;
                audio.output_tracks.push_back(AudioExportSettings{"passthru"});
                ASSERT_EQ(splicora_cut(mc, ranges, out.string(), {.audio_export_info = &audio, .log_level = "error"}),
                          CutOutcome::COMPLETED);
                EXPECT_EQ(decode_errors(out), "");
                EXPECT_EQ(video_stream_entry(out, "stream=r_frame_rate"), rate == "30" ? "30/1" : "24000/1001");
                const auto packets = video_pts_dts(out);
                ASSERT_FALSE(packets.empty());
                // How far decoding runs ahead of showing: the decoding delay and the reordering of
                // the B-pictures, as in the first seconds, and never more further on.
                double early_lag = 0, latest_lag = 0;
                for (std::size_t i = 0; i < packets.size(); ++i) {
                    const auto [pts, dts] = packets[i];
                    if (i > 0) EXPECT_LT(packets[i - 1].second, dts) << "packet " << i;
                    EXPECT_LE(dts, pts + 1e-6) << "packet " << i;
                    if (pts < packets.front().first + 2) early_lag = std::max(early_lag, pts - dts);
                    latest_lag = std::max(latest_lag, pts - dts);
                }
                EXPECT_LE(early_lag, source_delay + 3 * frame);
                EXPECT_LE(latest_lag, early_lag + frame / 4);
            }
        }
    }
}

}  // namespace
}  // namespace splicora
