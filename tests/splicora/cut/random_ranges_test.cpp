// The engine against the source it cuts, picture by picture, over many kept ranges of 1 to 40
// frames drawn at random (fixed seeds), as editing by text makes them: several inside one group of
// pictures, ranges straddling keyframes, ranges of one frame. Every mode, and segment files.
#include "cut_checks.h"

#include "splicora/splicora_cut.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

extern "C" {
#include <libavutil/log.h>
}

namespace splicora {
namespace {

namespace fs = std::filesystem;
using namespace cut_test;

const int quiet_ffmpeg = [] {
    av_log_set_level(AV_LOG_QUIET);
    return 0;
}();

std::vector<std::string> join(std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

std::vector<std::string> av_input(int seconds) {
    const std::string d = std::to_string(seconds);
    return {"-f", "lavfi", "-i", "testsrc2=size=160x96:rate=30:duration=" + d,
            "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000:duration=" + d};
}

std::vector<std::string> x264(int keyint, int bframes, bool open_gop) {
    const std::string k = std::to_string(keyint);
    return {"-c:v",         "libx264",
            "-pix_fmt",     "yuv420p",
            "-bf",          std::to_string(bframes),
            "-x264-params", "keyint=" + k + ":min-keyint=" + k + ":scenecut=0" + (open_gop ? ":open-gop=1" : ""),
            "-c:a",         "aac"};
}

struct Source {
    std::string name;
    std::string file;
    std::vector<std::string> args;
    bool open_groups = false;
};

// Twelve seconds in groups of 24 pictures: closed groups without and with B-frames in each
// container, and open groups.
const std::vector<Source>& sources() {
    static const std::vector<Source> all = {
        {"h264_mp4", "random_h264.mp4", join({av_input(12), x264(24, 0, false)})},
        {"h264_bframes_mp4", "random_h264_bframes.mp4", join({av_input(12), x264(24, 3, false)})},
        {"h264_bframes_mkv", "random_h264_bframes.mkv", join({av_input(12), x264(24, 3, false)})},
        {"h264_mkv", "random_h264.mkv", join({av_input(12), x264(24, 0, false)})},
        {"h264_bframes_ts", "random_h264_bframes.ts", join({av_input(12), x264(24, 2, false)})},
        {"h264_open_ts", "random_h264_open.ts", join({av_input(12), x264(24, 3, true)}), true},
        {"h264_open_mkv", "random_h264_open.mkv", join({av_input(12), x264(24, 2, true)}), true},
        {"hevc_open_mp4", "random_hevc_open.mp4",
         join({av_input(12),
               {"-c:v", "libx265", "-pix_fmt", "yuv420p", "-tag:v", "hvc1", "-x265-params",
                "keyint=24:min-keyint=24:scenecut=0:open-gop=1:bframes=3:log-level=error", "-c:a", "aac"}}),
         true},
        // Four seconds and a minute in two-second groups (the ranges that found faults).
        {"h264_2s_mp4", "random_h264_2s.mp4", join({av_input(4), x264(60, 0, false)})},
        {"h264_2s_bframes_mkv", "random_h264_2s_bframes.mkv", join({av_input(4), x264(60, 2, false)})},
        {"h264_60s_mp4", "random_h264_60s.mp4", join({av_input(60), x264(60, 0, false)})},
    };
    return all;
}

int source_index(const std::string& name) {
    for (std::size_t i = 0; i < sources().size(); ++i)
        if (sources()[i].name == name) return static_cast<int>(i);
    ADD_FAILURE() << "no source " << name;
    return 0;
}

// Kept ranges as source picture numbers in display order: [first, end).
using FrameRanges = std::vector<std::pair<long, long>>;

// 1 to 40 pictures each, 0 to 23 pictures apart (ranges that touch are one), the first of them
// from the file's start or near it; the last may run to the file's end.
FrameRanges random_ranges(std::uint32_t seed, long pictures) {
    std::mt19937 random(seed);
    FrameRanges out;
    long at = static_cast<long>(random() % 8);
    while (at < pictures) {
        const long end = std::min(pictures, at + 1 + static_cast<long>(random() % 40));
        out.emplace_back(at, end);
        at = end + static_cast<long>(random() % 24);
    }
    return out;
}

// Ranges of a single picture, 1 to 6 pictures apart.
FrameRanges single_pictures(std::uint32_t seed, long pictures) {
    std::mt19937 random(seed);
    FrameRanges out;
    for (long at = static_cast<long>(random() % 3); at < pictures; at += 2 + static_cast<long>(random() % 6))
        out.emplace_back(at, at + 1);
    return out;
}

// Ranges that overlap or touch are one.
FrameRanges merged(const FrameRanges& ranges) {
    FrameRanges out;
    for (const auto& r : ranges) {
        if (!out.empty() && r.first <= out.back().second)
            out.back().second = std::max(out.back().second, r.second);
        else
            out.push_back(r);
    }
    return out;
}

std::string describe(const FrameRanges& ranges) {
    std::ostringstream s;
    for (const auto& [a, b] : ranges) s << "[" << a << "," << b << ") ";
    return s.str();
}

enum class Run { SPLICORA, KEYFRAMES, RECODE, SEGMENTS };

std::string run_name(Run r) {
    switch (r) {
        case Run::SPLICORA: return "SPLICORA";
        case Run::KEYFRAMES: return "KEYFRAMES";
        case Run::RECODE: return "RECODE";
        case Run::SEGMENTS: return "SEGMENTS";
    }
    return "";
}

VideoExportMode mode_of(Run r) {
    switch (r) {
        case Run::KEYFRAMES: return VideoExportMode::KEYFRAMES;
        case Run::RECODE: return VideoExportMode::RECODE;
        default: return VideoExportMode::SPLICORA;
    }
}

// The indexed source with its pictures decoded once.
struct Indexed {
    fs::path path;
    std::unique_ptr<MediaContainer> mc;
    std::vector<DecodedPicture> pictures;
    std::vector<VideoPacket> packets;
    std::vector<Fraction> times;     // file-local, display order
    std::vector<long> group_starts;  // first picture (display order) of each group's span
    std::vector<long> keyframes;     // the keyframe's picture of each group
    bool open_groups = false;
};

const Indexed& indexed(int source) {
    static std::map<int, Indexed> cache;
    auto it = cache.find(source);
    if (it != cache.end()) return it->second;
    Indexed x;
    const Source& src = sources()[static_cast<std::size_t>(source)];
    x.path = vlr::test::ffmpeg_fixture(src.file, src.args);
    if (x.path.empty()) return cache[source];
    x.mc = std::make_unique<MediaContainer>(x.path.string());
    x.open_groups = src.open_groups;
    x.pictures = decoded_pictures(x.path);
    x.packets = video_packets(x.path);
    for (const Fraction& t : x.mc->video_frame_times()) x.times.push_back(t - x.mc->start_time);
    const Fraction tb = *x.mc->video_time_base();
    auto picture_at = [&](const Fraction& t) {
        return static_cast<long>(std::lower_bound(x.times.begin(), x.times.end(), t) - x.times.begin());
    };
    for (std::size_t k = 0; k < x.mc->gops.size(); ++k) {
        x.group_starts.push_back(picture_at(x.mc->gop_start_times_pts_s[k] - x.mc->start_time));
        x.keyframes.push_back(picture_at(Fraction(x.mc->gops[k].keyframe_pts) * tb - x.mc->start_time));
    }
    return cache[source] = std::move(x);
}

std::vector<TimeRange> to_times(const Indexed& x, const FrameRanges& ranges) {
    std::vector<TimeRange> out;
    const long n = static_cast<long>(x.times.size());
    for (const auto& [a, b] : ranges)
        out.emplace_back(x.times[static_cast<std::size_t>(a)],
                         b < n ? x.times[static_cast<std::size_t>(b)] : x.mc->duration);
    return out;
}

// What a file written for `ranges` must hold: the source's pictures in order, and those of them
// that must be the source's very pictures (copied).
struct Want {
    std::vector<long> pictures;
    std::set<long> copied;
};

Want want_of(const Indexed& x, const FrameRanges& given, VideoExportMode mode) {
    const FrameRanges ranges = merged(given);
    const long n = static_cast<long>(x.times.size());
    const std::size_t groups = x.group_starts.size();
    auto span_end = [&](std::size_t k) { return k + 1 < groups ? x.group_starts[k + 1] : n; };
    std::set<long> kept;
    Want w;
    auto touched = [&](std::size_t k) {
        return std::any_of(ranges.begin(), ranges.end(),
                           [&](const auto& r) { return r.first < span_end(k) && r.second > x.group_starts[k]; });
    };
    for (std::size_t k = 0; k < groups; ++k) {
        const long gs = x.group_starts[k];
        const long ge = span_end(k);
        if (mode == VideoExportMode::KEYFRAMES && touched(k)) {
            for (long i = gs; i < ge; ++i) kept.insert(i);
            // Pictures shown before the keyframe refer to the group before it: they are copied only
            // behind that group (else re-encoded).
            for (long i = k > 0 && touched(k - 1) ? gs : x.keyframes[k]; i < ge; ++i) w.copied.insert(i);
        }
        // A group kept from its keyframe to its end is copied (from its keyframe on).
        for (const auto& [a, b] : ranges)
            if (mode == VideoExportMode::SPLICORA && a <= x.keyframes[k] && b >= ge)
                for (long i = x.keyframes[k]; i < ge; ++i) w.copied.insert(i);
    }
    if (mode != VideoExportMode::KEYFRAMES)
        for (const auto& [a, b] : ranges)
            for (long i = a; i < b; ++i) kept.insert(i);
    w.pictures.assign(kept.begin(), kept.end());
    return w;
}

// Every check of one written file against the source.
void check_file(const Indexed& x, const fs::path& out, const Want& want, VideoExportMode mode) {
    SCOPED_TRACE(out.filename().string());
    ASSERT_TRUE(fs::exists(out));
    EXPECT_EQ(decode_errors(out), "");
    EXPECT_EQ(video_timestamp_faults(out), "");
    const std::vector<DecodedPicture> got = decoded_pictures(out);
    ASSERT_EQ(got.size(), want.pictures.size()) << "pictures written";
    for (std::size_t i = 1; i < got.size(); ++i)
        EXPECT_GT(got[i].time, got[i - 1].time) << "picture " << i << " not after the one before it";
    int misplaced = 0;
    for (std::size_t i = 0; i < got.size() && misplaced < 5; ++i) {
        const long source_picture = want.pictures[i];
        const double psnr = picture_psnr(got[i], x.pictures[static_cast<std::size_t>(source_picture)]);
        const bool ok = want.copied.count(source_picture) ? std::isinf(psnr) : psnr >= 35.0;
        if (!ok) ++misplaced;
        EXPECT_TRUE(ok) << "picture " << i << " (source picture " << source_picture << "): " << psnr << " dB"
                        << (want.copied.count(source_picture) ? ", copied" : "");
    }
    // The copied pictures' packets are the source's (an open group copied after a cut is restarted:
    // its packets are rewritten, its pictures stay the same).
    if (mode != VideoExportMode::RECODE && !want.copied.empty() && !x.open_groups) {
        std::set<std::string> written;
        for (const auto& p : video_packets(out)) written.insert(p.picture_hash);
        const Fraction start = x.mc->start_time;
        int missing = 0;
        for (const auto& p : x.packets) {
            const auto at = std::lower_bound(x.times.begin(), x.times.end(),
                                             Fraction(p.time - start.to_double()) - Fraction(1, 100000));
            const long picture = static_cast<long>(at - x.times.begin());
            if (want.copied.count(picture) && !written.count(p.picture_hash) && ++missing <= 3)
                ADD_FAILURE() << "copied picture " << picture << " is not the source's packet";
        }
    }
    // The sound runs as long as the pictures and goes on without holes.
    const auto v = stream_span(out, "v");
    const auto a = stream_span(out, "a");
    ASSERT_TRUE(v && a);
    EXPECT_NEAR(*v, double(want.pictures.size()) / 30.0, 1.0 / 30 + 1e-3);
    EXPECT_NEAR(*a, *v, 2 * 1024.0 / 48000 + 1e-3) << "sound as long as the pictures";
    // Each packet follows the one before it, within half a packet (where a seam puts the sound on
    // its packets' grid) and the container's rounding.
    const AudioPackets sound = audio_packets(out);
    int holes = 0;
    for (std::size_t i = 1; i + 1 < sound.packets.size() && holes < 3; ++i) {
        const AudioPacket& p = sound.packets[i];
        const double length = double(p.samples) / sound.sample_rate;
        const double step = double(sound.packets[i + 1].pts - p.pts) * sound.time_base;
        if (std::abs(step - length) > length / 2 + sound.time_base * 1.01 && ++holes)
            ADD_FAILURE() << "sound packet at " << double(p.pts) * sound.time_base << " s lasts " << length
                          << " s, the next one comes " << step << " s after it";
    }
}

void check_ranges(int source, Run run, const FrameRanges& ranges, const std::string& tag) {
    const Indexed& x = indexed(source);
    ASSERT_TRUE(x.mc);
    SCOPED_TRACE(tag + ": " + describe(ranges));
    const std::string ext = fs::path(sources()[static_cast<std::size_t>(source)].file).extension().string();
    const fs::path dir = vlr::test::scratch_dir("random_" + sources()[static_cast<std::size_t>(source)].name + "_" +
                                                run_name(run) + "_" + tag);
    const fs::path out = dir / ("out" + ext);
    AudioExportInfo audio;
    audio.output_tracks.push_back(AudioExportSettings{"passthru"});
    const VideoExportMode mode = mode_of(run);
    std::vector<std::string> written;
    try {
        ASSERT_EQ(splicora_cut(*x.mc, to_times(x, ranges), out.string(),
                               {.audio_export_info = &audio,
                                .log_level = "quiet",
                                .video_settings = VideoSettings{mode, VideoExportQuality::NORMAL},
                                .segment_mode = run == Run::SEGMENTS,
                                .written_files = &written}),
                  CutOutcome::COMPLETED);
    } catch (const std::exception& e) {
        FAIL() << "export failed: " << e.what();
    }
    if (run != Run::SEGMENTS) {
        ASSERT_EQ(written.size(), 1u);
        check_file(x, out, want_of(x, ranges, mode), mode);
        return;
    }
    const FrameRanges files = merged(ranges);
    ASSERT_EQ(written.size(), files.size());
    for (std::size_t i = 0; i < files.size(); ++i) check_file(x, written[i], want_of(x, {files[i]}, mode), mode);
}

struct Case {
    int source;
    Run run;
};

std::vector<Case> random_cases() {
    std::vector<Case> out;
    for (const char* name : {"h264_mp4", "h264_bframes_mp4", "h264_bframes_mkv", "h264_mkv", "h264_bframes_ts",
                             "h264_open_ts", "h264_open_mkv", "hevc_open_mp4"})
        for (const Run run : {Run::SPLICORA, Run::KEYFRAMES, Run::RECODE, Run::SEGMENTS})
            out.push_back({source_index(name), run});
    return out;
}

std::string case_name(const ::testing::TestParamInfo<Case>& info) {
    return sources()[static_cast<std::size_t>(info.param.source)].name + "_" + run_name(info.param.run);
}

class RandomRanges : public ::testing::TestWithParam<Case> {};

TEST_P(RandomRanges, KeepExactlyTheirPictures) {
    const auto [source, run] = GetParam();
    const long pictures = static_cast<long>(indexed(source).times.size());
    ASSERT_GT(pictures, 300);
    // Segment files are many small exports: fewer sets of them.
    const std::uint32_t seeds = run == Run::SEGMENTS ? 1 : 3;
    for (std::uint32_t seed = 1; seed <= seeds; ++seed)
        check_ranges(source, run, random_ranges(seed, pictures), "seed" + std::to_string(seed));
    if (run != Run::SEGMENTS) check_ranges(source, run, single_pictures(7, pictures), "single");
}

INSTANTIATE_TEST_SUITE_P(Sources, RandomRanges, ::testing::ValuesIn(random_cases()), case_name);

// Ranges that lost pictures before, each on its source, in every mode.
struct Named {
    std::string name;
    std::string source;
    FrameRanges ranges;
};

FrameRanges every_18_pictures() {
    FrameRanges out;
    for (long i = 0; i < 100; ++i) out.emplace_back(18 * i, 18 * i + 10);
    return out;
}

const std::vector<Named>& named_sets() {
    // The first range straddles the keyframe at 60, the two others lie in the group it opens.
    static const FrameRanges straddling = {{54, 64}, {72, 82}, {90, 100}};
    static const std::vector<Named> all = {
        {"straddling_then_two_inside", "h264_2s_mp4", straddling},
        {"straddling_then_two_inside_bframes", "h264_2s_bframes_mkv", straddling},
        {"hundred_ranges", "h264_60s_mp4", every_18_pictures()},
        // Two pieces in the last group: the first one's decoder reads the group to the file's end.
        {"two_in_the_last_group", "h264_2s_mp4", {{114, 115}, {119, 120}}},
    };
    return all;
}

struct NamedCase {
    std::size_t set;
    Run run;
};

std::vector<NamedCase> named_cases() {
    std::vector<NamedCase> out;
    for (std::size_t i = 0; i < named_sets().size(); ++i)
        for (const Run run : {Run::SPLICORA, Run::KEYFRAMES, Run::RECODE, Run::SEGMENTS})
            if (run != Run::SEGMENTS || named_sets()[i].ranges.size() < 10) out.push_back({i, run});
    return out;
}

class FoundRanges : public ::testing::TestWithParam<NamedCase> {};

TEST_P(FoundRanges, KeepExactlyTheirPictures) {
    const Named& set = named_sets()[GetParam().set];
    check_ranges(source_index(set.source), GetParam().run, set.ranges, set.name);
}

INSTANTIATE_TEST_SUITE_P(Sets, FoundRanges, ::testing::ValuesIn(named_cases()),
                         [](const ::testing::TestParamInfo<NamedCase>& info) {
                             return named_sets()[info.param.set].name + "_" + run_name(info.param.run);
                         });

}  // namespace
}  // namespace splicora
