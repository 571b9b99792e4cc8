// Every choice the export dialog offers, on four kinds of source: each export is either refused by
// the validation with a message, or written with every chosen stream, the exact frame count,
// monotonic timestamps and a clean decode. Also the audio-only formats from one and two tracks.
#include <gtest/gtest.h>

#include "splicora/splicora.h"
#include "support/fixtures.h"
#include "vlr/media/export/audio_mix_generator.h"
#include "vlr/models/export/export_configuration_model.h"
#include "vlr/models/export/export_execution_model.h"
#include "vlr/models/export/export_stream_plan.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace vlr::models {
namespace {

namespace fs = std::filesystem;
using splicora::Fraction;
using splicora::VideoExportMode;

constexpr char SUBTITLES[] =
    "1\n00:00:00,200 --> 00:00:00,900\nfirst cue\n\n"
    "2\n00:00:01,000 --> 00:00:01,700\nsecond cue\n";

struct Source {
    const char* name;
    fs::path (*make)();
};

fs::path h264_aac() {
    return test::ffmpeg_fixture("choices_h264_aac.mp4",
                                {"-f", "lavfi", "-i", "testsrc2=size=160x90:rate=25:duration=2", "-f", "lavfi", "-i",
                                 "sine=frequency=440:sample_rate=48000:duration=2", "-c:v", "libx264", "-g", "12",
                                 "-bf", "2", "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest"});
}

fs::path matroska_tracks() {
    const fs::path srt = test::binary_dir() / "choices_cues.srt";
    if (!fs::exists(srt)) test::write_text(srt, SUBTITLES);
    const std::vector<std::string> args = {"-f",
                                           "lavfi",
                                           "-i",
                                           "testsrc2=size=160x90:rate=25:duration=2",  // video
                                           "-f",
                                           "lavfi",
                                           "-i",
                                           "sine=frequency=440:sample_rate=48000:duration=2",  // AAC track
                                           "-f",
                                           "lavfi",
                                           "-i",
                                           "sine=frequency=660:sample_rate=48000:duration=2",  // Opus track
                                           "-i",
                                           srt.string(),
                                           "-map",
                                           "0:v",
                                           "-map",
                                           "1:a",
                                           "-map",
                                           "2:a",
                                           "-map",
                                           "3:s",
                                           "-c:v",
                                           "libx264",
                                           "-g",
                                           "12",
                                           "-bf",
                                           "2",
                                           "-pix_fmt",
                                           "yuv420p",
                                           "-c:a:0",
                                           "aac",
                                           "-c:a:1",
                                           "libopus",
                                           "-c:s",
                                           "srt",
                                           "-metadata:s:a:0",
                                           "language=eng",
                                           "-metadata:s:a:1",
                                           "language=eng",
                                           "-t",
                                           "2"};
    return test::ffmpeg_fixture("choices_tracks.mkv", args);
}

// x265's defaults (open groups of pictures) with PCM sound, as cameras write it.
fs::path hevc_pcm() {
    return test::ffmpeg_fixture("choices_hevc_pcm.mov",
                                {"-f", "lavfi", "-i", "testsrc2=size=160x90:rate=25:duration=2", "-f", "lavfi", "-i",
                                 "sine=frequency=440:sample_rate=48000:duration=2", "-c:v", "libx265", "-x265-params",
                                 "keyint=12:log-level=error", "-pix_fmt", "yuv420p", "-c:a", "pcm_s16le", "-shortest"});
}

fs::path ts_ac3() {
    return test::ffmpeg_fixture(
        "choices_h264_ac3.ts", {"-f", "lavfi", "-i", "testsrc2=size=160x90:rate=25:duration=2", "-f", "lavfi", "-i",
                                "sine=frequency=440:sample_rate=48000:duration=2", "-c:v", "libx264", "-g", "12", "-bf",
                                "2", "-pix_fmt", "yuv420p", "-c:a", "ac3", "-shortest"});
}

// The one video MXF holds, with sound MXF does not (written there as 48 kHz PCM).
fs::path mpeg2_aac() {
    return test::ffmpeg_fixture("choices_mpeg2_aac.ts",
                                {"-f", "lavfi", "-i", "testsrc2=size=160x90:rate=25:duration=2", "-f", "lavfi", "-i",
                                 "sine=frequency=440:sample_rate=44100:duration=2", "-c:v", "mpeg2video", "-g", "12",
                                 "-bf", "2", "-b:v", "400k", "-c:a", "aac", "-shortest"});
}

const Source SOURCES[] = {{"H264Aac", h264_aac},
                          {"MatroskaTracks", matroska_tracks},
                          {"HevcPcm", hevc_pcm},
                          {"TsAc3", ts_ac3},
                          {"Mpeg2Aac", mpeg2_aac}};

// A cut in the middle of a group of pictures.
const std::vector<KeptSegment> KEPT = {{Fraction(0), Fraction(7, 10)}, {Fraction(11, 10), Fraction(2)}};
// A join of a source (2 s at 25 frames a second) with a copy of itself: cuts at frames inside each
// file's groups of pictures and one across the boundary between the files (on the joined timeline,
// the first file's duration later), as the cut list holds them.
std::vector<KeptSegment> join_kept(const Fraction& duration) {
    return {{Fraction(0), Fraction(18, 25)},
            {Fraction(28, 25), Fraction(43, 25)},
            {duration + Fraction(5, 25), duration + Fraction(35, 25)}};
}

struct Probe {
    std::vector<std::string> codec_types;  // per stream
    std::vector<std::string> codec_names;
    std::vector<std::string> languages;
    std::vector<int> default_flags;
    long long video_packets = 0;
    std::map<int, double> stream_start;  // per stream: its first packet's time, in seconds
    std::map<int, double> stream_end;    // per stream: where its last packet ends
    bool monotonic = true;
    std::string non_monotonic;
    std::string decode_errors;
};

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

std::vector<std::string> fields_of(const std::string& line) {
    std::vector<std::string> out;
    std::stringstream in(line);
    for (std::string field; std::getline(in, field, '|');) out.push_back(field);
    if (!line.empty() && line.back() == '|') out.emplace_back();
    return out;
}

Probe probe(const fs::path& file) {
    Probe p;
    const auto streams =
        test::run_process({"ffprobe", "-v", "error", "-show_entries",
                           "stream=index,codec_type,codec_name:stream_tags=language:stream_disposition=default", "-of",
                           "compact=p=0:nk=0", file.string()});
    // MPEG-TS lists its streams once more under their program: each index counts once.
    std::map<int, std::map<std::string, std::string>> by_index;
    for (const std::string& line : lines_of(streams.out)) {
        std::map<std::string, std::string> values;
        for (const std::string& field : fields_of(line)) {
            const auto eq = field.find('=');
            if (eq != std::string::npos) values[field.substr(0, eq)] = field.substr(eq + 1);
        }
        if (values.count("index")) by_index[std::stoi(values["index"])].merge(values);
    }
    for (auto& [index, values] : by_index) {
        if (values["codec_type"] == "data" || values["codec_type"] == "attachment") continue;
        p.codec_types.push_back(values["codec_type"]);
        p.codec_names.push_back(values["codec_name"]);
        p.languages.push_back(values["tag:language"]);
        p.default_flags.push_back(values["disposition:default"] == "1" ? 1 : 0);
    }
    const auto packets =
        test::run_process({"ffprobe", "-v", "error", "-show_entries", "packet=stream_index,pts_time,duration_time,dts",
                           "-of", "csv=p=0", file.string()});
    std::map<int, long long> last;
    const auto video_index = std::find(p.codec_types.begin(), p.codec_types.end(), "video") - p.codec_types.begin();
    for (const std::string& line : lines_of(packets.out)) {
        const auto comma = line.find(',');
        if (comma == std::string::npos) continue;
        const std::vector<std::string> f = [&line] {
            std::vector<std::string> out;
            std::stringstream in(line);
            for (std::string field; std::getline(in, field, ',');) out.push_back(field);
            return out;
        }();
        if (f.size() < 4) continue;
        // ffprobe's own field order: stream_index, pts_time, dts, duration_time.
        const auto number = [](const std::string& text) -> std::optional<double> {
            char* end = nullptr;
            const double value = std::strtod(text.c_str(), &end);
            return text.empty() || *end ? std::nullopt : std::optional<double>(value);
        };
        const auto index = number(f[0]);
        if (!index) continue;
        const int stream = static_cast<int>(*index);
        if (stream == video_index) ++p.video_packets;
        if (const auto pts = number(f[1])) {
            const double end = *pts + number(f[3]).value_or(0.0);
            p.stream_end[stream] = std::max(p.stream_end.count(stream) ? p.stream_end[stream] : end, end);
            p.stream_start[stream] = std::min(p.stream_start.count(stream) ? p.stream_start[stream] : *pts, *pts);
        }
        const auto dts_value = number(f[2]);
        if (!dts_value) continue;
        const std::string dts = f[2];
        const auto value = static_cast<long long>(*dts_value);
        const auto it = last.find(stream);
        const bool subtitle = static_cast<std::size_t>(stream) < p.codec_types.size() &&
                              p.codec_types[static_cast<std::size_t>(stream)] == "subtitle";
        if (it != last.end() && (subtitle ? value < it->second : value <= it->second)) {
            p.monotonic = false;
            p.non_monotonic = "stream " + std::to_string(stream) + " dts " + dts;
        }
        last[stream] = value;
    }
    p.decode_errors = test::run_process({"ffmpeg", "-v", "error", "-i", file.string(), "-f", "null", "-"}).err;
    return p;
}

// The video frames an export must hold: the pictures in the kept ranges, or in keyframe mode the
// whole groups of pictures the ranges touch.
long long expected_frames(const splicora::MediaContainer& source, VideoExportMode mode,
                          const std::vector<KeptSegment>& kept = KEPT) {
    const auto ranges = splicora::make_adjusted_segment_times(kept, source);
    const auto times = source.video_frame_times();
    long long count = 0;
    if (mode == VideoExportMode::KEYFRAMES) {
        for (const auto& piece : splicora::make_cut_segments(source, ranges, true))
            count += std::count_if(times.begin(), times.end(),
                                   [&](const Fraction& t) { return t >= piece.start_time && t < piece.end_time; });
        return count;
    }
    for (const auto& [s, e] : ranges)
        count += std::count_if(times.begin(), times.end(), [&](const Fraction& t) { return t >= s && t < e; });
    return count;
}

struct Choice {
    std::string format;
    std::optional<VideoExportMode> mode;
    std::string encoder = "copy";
    std::vector<bool> tracks;  // empty: all of the source's
    bool mix = false;
    std::vector<bool> subtitles{};  // empty: all of the source's
    // Not empty: the choice is refused with this message (where the source has what it names).
    std::string refusal{};
};

std::string describe(const Source& source, const Choice& c) {
    std::string text = std::string(source.name) + " -> ." + c.format;
    if (c.mode) text += " mode " + std::to_string(splicora::to_value(*c.mode));
    if (c.encoder != "copy") text += " " + c.encoder;
    text += " tracks";
    for (const bool t : c.tracks) text += t ? " 1" : " 0";
    if (c.mix) text += " + mix";
    if (!c.subtitles.empty()) {
        text += " subtitles";
        for (const bool t : c.subtitles) text += t ? " 1" : " 0";
    }
    return text;
}

class ExportChoices : public ::testing::TestWithParam<Source> {};

// The pictures a join of `files` copies of `source` holds: each file's share of the kept ranges, cut
// at the exact frames (a join does so in every mode).
long long expected_join_frames(const splicora::MediaContainer& source, const std::vector<KeptSegment>& kept,
                               int files) {
    long long count = 0;
    for (int i = 0; i < files; ++i) {
        const auto local = get_file_segments(kept, source.duration * Fraction(i), source.duration * Fraction(i + 1));
        if (!local.empty()) count += expected_frames(source, VideoExportMode::SPLICORA, local);
    }
    return count;
}

// Runs every choice on the source, or on a join of the source with a copy of itself; returns how
// many were written and refused.
std::pair<int, int> run_choices(const Source& source_kind, const std::vector<Choice>& choices, bool join = false) {
    const fs::path fixture = source_kind.make();
    if (fixture.empty()) return {0, 0};
    auto source = std::make_shared<splicora::MediaContainer>(fixture.string());
    const fs::path dir =
        test::scratch_dir(std::string(join ? "export_join_choices_" : "export_choices_") + source_kind.name);
    std::vector<std::string> inputs = {fixture.string()};
    if (join) inputs.push_back(test::copy_file_to(fixture, dir / ("copy" + fixture.extension().string())).string());
    const std::vector<KeptSegment> kept = join ? join_kept(source->duration) : KEPT;
    const std::size_t track_count = source->audio_tracks.size();
    const AVFormatContext* in = source->av_container.get();
    std::size_t subtitle_count = 0;
    for (unsigned i = 0; i < in->nb_streams; ++i)
        subtitle_count += in->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_SUBTITLE ? 1 : 0;

    ExportConfigurationModel configuration;
    ExportExecutionModel execution;
    int written = 0;
    int refused = 0;
    int n = 0;
    for (const Choice& c : choices) {
        const std::string what = describe(source_kind, c);
        SCOPED_TRACE(what);
        std::vector<bool> tracks = c.tracks.empty() ? std::vector<bool>(track_count, true) : c.tracks;
        tracks.resize(track_count, false);
        const fs::path out = dir / ("out" + std::to_string(n++) + "." + c.format);
        std::shared_ptr<const MixInfo> mix_info;
        std::shared_ptr<const splicora::AudioExportSettings> mix_settings;
        if (c.mix) {
            auto info = std::make_shared<MixInfo>();
            for (std::size_t k = 0; k < track_count; ++k) info->track_levels.push_back(1.0);
            mix_info = info;
            splicora::AudioExportSettings settings{mix_encoder_for(c.format)};
            settings.bitrate = exporting::default_audio_bitrate(settings.codec, 2);
            mix_settings = std::make_shared<splicora::AudioExportSettings>(settings);
        }
        std::vector<bool> subtitles = c.subtitles.empty() ? std::vector<bool>(subtitle_count, true) : c.subtitles;
        subtitles.resize(subtitle_count, true);
        const ExportConfig job(out.string(), tracks, std::vector<std::string>(track_count), c.mix, mix_info,
                               mix_settings, source->video_stream ? c.mode : std::nullopt, 1, c.encoder, false, kept,
                               inputs, subtitles);
        const ValidationResult verdict = configuration.validate_with_source(job, source.get());
        const std::size_t chosen = static_cast<std::size_t>(std::count(tracks.begin(), tracks.end(), true));
        if (!c.refusal.empty()) {
            EXPECT_FALSE(verdict.is_valid);
            EXPECT_EQ(verdict.error_message, c.refusal);
        }
        if (!verdict.is_valid) {
            EXPECT_FALSE(verdict.error_message.empty());
            // The message names the format the choice cannot be written to.
            std::string format = c.format;
            for (char& ch : format) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            EXPECT_NE(verdict.error_message.find(format), std::string::npos) << verdict.error_message;
            ++refused;
            continue;
        }
        std::string failure;
        QObject::connect(&execution, &ExportExecutionModel::export_failed,
                         [&failure](const QString& message) { failure = message.toStdString(); });
        const bool started = join ? execution.start_join(join_request_for(*source, job, inputs), true)
                                  : execution.start_export(source, job, true);
        QObject::disconnect(&execution, &ExportExecutionModel::export_failed, nullptr, nullptr);
        if (!started || execution.status() != ExportStatus::COMPLETED) {
            ADD_FAILURE() << "not written: " << failure;
            continue;
        }
        ++written;

        const bool audio_only = splicora::is_audio_only_format(c.format);
        // Every chosen stream is in the file: the chosen tracks and the mix, the chosen subtitles.
        const std::size_t audio_streams = chosen + (c.mix ? 1 : 0);
        const std::size_t video_streams = source->video_stream && !audio_only ? 1 : 0;
        const std::size_t subtitle_streams =
            audio_only ? 0 : static_cast<std::size_t>(std::count(subtitles.begin(), subtitles.end(), true));

        Probe p = probe(out);
        EXPECT_EQ(std::count(p.codec_types.begin(), p.codec_types.end(), "video"), video_streams);
        EXPECT_EQ(std::count(p.codec_types.begin(), p.codec_types.end(), "audio"), audio_streams);
        EXPECT_EQ(std::count(p.codec_types.begin(), p.codec_types.end(), "subtitle"), subtitle_streams);
        if (video_streams)
            EXPECT_EQ(p.video_packets,
                      join ? expected_join_frames(*source, kept, 2) : expected_frames(*source, *c.mode));
        EXPECT_TRUE(p.monotonic) << p.non_monotonic;
        // Copied or re-encoded, every audio stream lasts as long as the picture (25 frames a
        // second in every source; AVI gives B-pictures no time, so the count tells the length).
        for (std::size_t i = 0; video_streams && i < p.codec_types.size(); ++i) {
            if (p.codec_types[i] == "audio")
                EXPECT_NEAR(p.stream_end[static_cast<int>(i)] - p.stream_start[static_cast<int>(i)],
                            static_cast<double>(p.video_packets) / 25.0, 0.1)
                    << "audio stream " << i;
        }
        EXPECT_EQ(p.decode_errors, "");
        if (c.format == "ogg") {
            for (std::size_t i = 0; i < p.codec_names.size(); ++i) EXPECT_EQ(p.codec_names[i], "opus");
        }
        if (c.format == "mxf") {
            for (std::size_t i = 0; i < p.codec_types.size(); ++i)
                if (p.codec_types[i] == "video") EXPECT_EQ(p.codec_names[i], "mpeg2video");
        }
        if (c.format == "mp4" || c.format == "mov") {
            for (std::size_t i = 0; i < p.codec_types.size(); ++i)
                if (p.codec_types[i] == "subtitle") {
                    EXPECT_EQ(p.codec_names[i], "mov_text");
                    // Shown only when the viewer asks, as in the source.
                    EXPECT_EQ(p.default_flags[i], 0) << "subtitle stream " << i;
                }
        }
        // The mixed track comes last among the audio tracks, is not the default one and carries the
        // language its sources share.
        if (c.mix && chosen > 0) {
            std::size_t last_audio = 0;
            for (std::size_t i = 0; i < p.codec_types.size(); ++i)
                if (p.codec_types[i] == "audio") last_audio = i;
            EXPECT_EQ(p.default_flags[last_audio], 0);
            const bool shared_language = source_kind.make == matroska_tracks;
            if (shared_language) EXPECT_EQ(p.languages[last_audio], "eng");
        }
        std::error_code ec;
        fs::remove(out, ec);
    }
    return {written, refused};
}

std::vector<Choice> video_choices() {
    std::vector<Choice> out;
    for (const char* format : {"mp4", "mov", "mkv", "webm", "avi", "mxf", "ts"}) {
        for (const auto mode : {VideoExportMode::SPLICORA, VideoExportMode::KEYFRAMES, VideoExportMode::RECODE})
            out.push_back({format, mode});
    }
    out.push_back({"webm", VideoExportMode::RECODE, "libvpx-vp9"});
    out.push_back({"mkv", VideoExportMode::SPLICORA, "copy", {}, true});
    out.push_back({"mp4", VideoExportMode::SPLICORA, "copy", {}, true});
    // MXF from any source: re-encoded as MPEG-2 (its subtitle track left out, which MXF cannot hold).
    out.push_back({"mxf", VideoExportMode::RECODE, "mpeg2video", {}, false, {false}});
    // TS and AVI take no subtitle track: left out, everything else is written.
    for (const char* format : {"ts", "avi"}) {
        for (const auto mode : {VideoExportMode::SPLICORA, VideoExportMode::KEYFRAMES, VideoExportMode::RECODE})
            out.push_back({format, mode, "copy", {}, false, {false}});
    }
    return out;
}

// A source with a subtitle track: what TS, AVI and MXF cannot hold is refused naming the way on,
// and written once the track is left out.
TEST(ExportSubtitleChoices, ASubtitleTrackLeftOutOpensEveryVideoFormat) {
    const fs::path fixture = matroska_tracks();
    ASSERT_FALSE(fixture.empty());
    const splicora::MediaContainer source(fixture.string());
    ExportConfigurationModel configuration;
    for (const char* format : {"ts", "avi", "mxf"}) {
        SCOPED_TRACE(format);
        for (const bool keep : {true, false}) {
            const ExportConfig job(
                (test::scratch_dir("export_subtitle_choices") / (std::string("out.") + format)).string(), {true, true},
                {"aac", "opus"}, false, nullptr, nullptr, VideoExportMode::RECODE, 1,
                std::string(format) == "mxf" ? "mpeg2video" : "copy", false, KEPT, {fixture.string()}, {keep});
            const ValidationResult verdict = configuration.validate_with_source(job, &source);
            const std::string name = ascii_upper(format);
            EXPECT_EQ(verdict.is_valid, !keep) << verdict.error_message;
            if (keep)
                EXPECT_EQ(verdict.error_message, "Subtitle track 1 (subrip) cannot be written to the " + name +
                                                     " format: choose MKV, MP4 or MOV to keep it, or leave the "
                                                     "subtitle track out.");
            const StreamPlan plan = plan_export_streams(source, job);
            EXPECT_EQ(plan.subtitles, std::vector<bool>{keep});
        }
    }
}

std::vector<Choice> audio_choices(std::size_t track_count) {
    std::vector<Choice> out;
    for (const std::string& format : splicora::get_audio_only_formats()) {
        if (!is_supported_output_format(format)) continue;
        out.push_back({format, VideoExportMode::SPLICORA, "copy", {true}});
        if (track_count > 1) {
            const std::string name = ascii_upper(format);
            const std::string limit = name + " format can only have 1 audio track, but ";
            const bool one_track_file = is_single_track_audio_format(format);
            out.push_back({format,
                           VideoExportMode::SPLICORA,
                           "copy",
                           {true, true},
                           false,
                           {},
                           one_track_file ? limit + "2 were selected. Choose one track, or the mix alone." : ""});
            out.push_back({format,
                           VideoExportMode::SPLICORA,
                           "copy",
                           {true, true},
                           true,
                           {},
                           one_track_file ? limit + "3 were selected (2 tracks and the mix). Choose the mix alone or "
                                                    "one track."
                                          : ""});
            out.push_back({format,
                           VideoExportMode::SPLICORA,
                           "copy",
                           {true, false},
                           true,
                           {},
                           one_track_file ? limit + "2 were selected (1 track and the mix). Choose the mix alone or "
                                                    "one track."
                                          : ""});
            out.push_back({format, VideoExportMode::SPLICORA, "copy", {false, false}, true});
        }
    }
    return out;
}

TEST_P(ExportChoices, EveryVideoChoiceIsRefusedOrWrittenWhole) {
    const auto [written, refused] = run_choices(GetParam(), video_choices());
    EXPECT_GT(written, 0);
    EXPECT_GT(refused, 0);  // WebM takes none of these sources' video as it is
}

// A join follows the same plan: what the container cannot hold as it is is converted (PCM or AC-3
// to AAC in MP4, AAC to Opus and SubRip to WebVTT in WebM, SubRip to mov_text in MP4 and MOV, AAC
// to PCM in MXF, any track to the codec of an audio file), or the form refuses it.
TEST_P(ExportChoices, AJoinConvertsWhatTheContainerCannotHold) {
    std::vector<Choice> choices;
    for (const char* format : {"mp4", "mov", "mkv", "avi", "mxf", "ts"})
        choices.push_back({format, VideoExportMode::SPLICORA});
    choices.push_back({"mkv", VideoExportMode::KEYFRAMES});
    choices.push_back({"mkv", VideoExportMode::RECODE});
    choices.push_back({"webm", VideoExportMode::SPLICORA});
    choices.push_back({"webm", VideoExportMode::RECODE, "libvpx-vp9"});
    for (const char* format : {"m4a", "mp3", "ogg", "wav"})
        choices.push_back({format, VideoExportMode::SPLICORA, "copy", {true}});
    const auto [written, refused] = run_choices(GetParam(), choices, true);
    EXPECT_GT(written, 0);
    EXPECT_GT(refused, 0);  // WebM takes none of these sources' video as it is
}

TEST_P(ExportChoices, AudioOnlyFormatsAreWrittenFromOneOrTwoTracks) {
    const Source& source = GetParam();
    const fs::path fixture = source.make();
    ASSERT_FALSE(fixture.empty());
    const std::size_t tracks = splicora::MediaContainer(fixture.string()).audio_tracks.size();
    const auto [written, refused] = run_choices(source, audio_choices(tracks));
    // One track goes into every audio format, and so does the mix alone; more than one only into a
    // file of several (AAC, M4A, MP3, FLAC, Ogg and WAV hold one: three choices refused in each).
    EXPECT_EQ(refused, tracks > 1 ? 18 : 0);
    EXPECT_GT(written, 0);
}

// The mix takes every track at its timeline level, whichever tracks are copied; a mix of tracks
// that are all muted is refused before anything is written, with no track copied or with one.
TEST(ExportMixChoices, AMixOfMutedTracksIsRefused) {
    const fs::path fixture = matroska_tracks();
    ASSERT_FALSE(fixture.empty());
    auto source = std::make_shared<splicora::MediaContainer>(fixture.string());
    ASSERT_EQ(source->audio_tracks.size(), 2U);
    ExportExecutionModel execution;
    auto muted = std::make_shared<MixInfo>();
    muted->track_levels = {0.0, 0.0};
    const struct {
        const char* format;
        std::vector<bool> tracks;
    } cases[] = {{"mkv", {false, false}}, {"mkv", {true, false}}, {"mp3", {false, false}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        splicora::AudioExportSettings settings{mix_encoder_for(c.format)};
        const fs::path out = test::scratch_dir("export_mix_muted") / (std::string("out.") + c.format);
        const ExportConfig job(out.string(), c.tracks, {"aac", "opus"}, true, muted,
                               std::make_shared<splicora::AudioExportSettings>(settings), VideoExportMode::SPLICORA, 1,
                               "copy", false, KEPT, {fixture.string()}, {false});
        try {
            execution.start_export(source, job, true);
            ADD_FAILURE() << "a mix of muted tracks was started";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()),
                      "No tracks to mix: every track is muted or at zero volume in the timeline. Unmute a track, or "
                      "leave the mix out.");
        }
        EXPECT_FALSE(fs::exists(out));
    }
}

// A file holding fewer streams than the export was asked for is no export.
TEST(ExportStreamCheck, AFileWithAStreamMissingFails) {
    const fs::path fixture = h264_aac();
    ASSERT_FALSE(fixture.empty());
    EXPECT_NO_THROW(verify_written_streams(fixture.string(), 2));
    try {
        verify_written_streams(fixture.string(), 3);
        ADD_FAILURE() << "a missing stream passed";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "The export wrote 2 of the 3 streams it was asked for to " + fixture.string());
    }
    EXPECT_THROW(verify_written_streams((fixture.parent_path() / "absent.mp4").string(), 1), std::runtime_error);
}

INSTANTIATE_TEST_SUITE_P(Sources, ExportChoices, ::testing::ValuesIn(SOURCES),
                         [](const ::testing::TestParamInfo<Source>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vlr::models
