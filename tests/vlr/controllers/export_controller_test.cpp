// Exports end to end through the export controller and the execution model on the "export" pool:
// every container and audio format, the mixed track, embedded and side-car subtitles, joined files
// and cancellation; outputs are checked with ffprobe and ffmpeg.
#include "vlr/controllers/export_controller.h"
#include "vlr/controllers/export_form_controller.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>

#include "splicora/splicora.h"
#include "support/fixtures.h"
#include "support/log_capture.h"
#include "support/qt_support.h"
#include "support/signal_recorder.h"
#include "vlr/media/audio_reader.h"
#include "vlr/media/export/subtitles.h"
#include "vlr/models/export/export_configuration_model.h"
#include "vlr/models/export/export_execution_model.h"
#include "vlr/models/export/export_form_model.h"
#include "vlr/models/media/audio_tracks_model.h"
#include "vlr/models/project/project_model.h"
#include "vlr/models/settings/settings_model.h"
#include "vlr/models/tasks/task_manager.h"

namespace vlr::controllers {
namespace {

namespace fs = std::filesystem;
using models::ExportStatus;
using splicora::Fraction;

// An H.264 + AAC clip of 4 s at 25 fps with a keyframe every second.
std::vector<std::string> h264_args(const std::string& extra_x264 = "-bf 0", const std::string& seconds = "4",
                                   const std::string& tone = "440") {
    // Element 3 is the description of the video source. Other tests replace args[3] to get another
    // size or length, so the first four elements must keep their places.
    std::vector<std::string> args = {"-f",   "lavfi",   "-i",       "testsrc2=size=64x48:rate=25:duration=" + seconds,
                                     "-f",   "lavfi",   "-i",       "sine=frequency=" + tone + ":duration=" + seconds,
                                     "-c:v", "libx264", "-preset",  "veryfast",
                                     "-g",   "25",      "-pix_fmt", "yuv420p"};
    // Splits the options at white space, so "-bf 2 -b_strategy 0" becomes four arguments and an
    // empty string adds none.
    std::istringstream in(extra_x264);
    for (std::string word; in >> word;) args.push_back(word);
    for (const char* a : {"-c:a", "aac", "-ar", "48000", "-ac", "2", "-shortest"}) args.emplace_back(a);
    return args;
}

// For tools that must succeed. EXPECT is used because ASSERT cannot stand in a function that
// returns a value, so after a failure the caller still gets whatever was printed.
std::string run(const std::vector<std::string>& argv) {
    const auto result = vlr::test::run_process(argv);
    EXPECT_EQ(result.exit_code, 0) << result.err;
    return result.out;
}

// Decoding the whole file reports nothing.
std::string decode_errors(const fs::path& file) {
    // Calls run_process directly, not run(), because the error text is itself the result: at this
    // log level ffmpeg prints errors only, and the null muxer throws the decoded data away. The
    // exit code is not looked at.
    return vlr::test::run_process({"ffmpeg", "-v", "error", "-i", file.string(), "-f", "null", "-"}).err;
}

long long video_frames(const fs::path& file) {
    // With -count_frames ffprobe decodes the stream, so this is the number of pictures that really
    // come out and not a figure from the file header. No output at all gives -1, which no expected
    // count can match.
    const std::string out = run({"ffprobe", "-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                                 "stream=nb_read_frames", "-of", "csv=p=0", file.string()});
    return out.empty() ? -1 : std::stoll(out);
}

// Subtitle packets that carry text (MP4 muxers fill the gaps between cues with empty samples).
long long subtitle_cues(const fs::path& file) {
    const std::string out = run({"ffprobe", "-v", "error", "-select_streams", "s:0", "-show_entries", "packet=size",
                                 "-of", "csv=p=0", file.string()});
    long long cues = 0;
    std::istringstream in(out);
    // An MP4 text sample starts with a length field of two bytes, so a size of 2 is an empty
    // filler and anything larger carries text.
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && std::stoll(line) > 2) ++cues;
    return cues;
}

// Gives one line per selected stream, the codec and the packet count, such as "subrip,4". Callers
// compare the start of the text for the codec, or count the line ends for the number of streams.
std::string stream_summary(const fs::path& file, const std::string& select) {
    return run({"ffprobe", "-v", "error", "-select_streams", select, "-count_packets", "-show_entries",
                "stream=codec_name,nb_read_packets", "-of", "csv=p=0", file.string()});
}

double stream_duration(const fs::path& file, const std::string& select) {
    // The end of the last packet: pts_time + duration_time.
    const std::string out = run({"ffprobe", "-v", "error", "-select_streams", select, "-show_entries",
                                 "packet=pts_time,duration_time", "-of", "csv=p=0", file.string()});
    // Keeps the largest end seen, not that of the last line: with B-frames the packet stored last
    // need not be the one shown last. A stream without packets gives 0.
    double end = 0.0;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        // A line reads like "3.96,0.04", which ends at 4.0 s. Packets without a presentation time
        // are skipped, and a missing duration counts as 0.
        const auto comma = line.find(',');
        if (comma == std::string::npos || line.substr(0, comma) == "N/A") continue;
        const double pts = std::stod(line.substr(0, comma));
        const std::string d = line.substr(comma + 1);
        end = std::max(end, pts + (d == "N/A" || d.empty() ? 0.0 : std::stod(d)));
    }
    return end;
}

// The packet times of one stream in file order (dts for video, pts otherwise).
std::vector<double> packet_times(const fs::path& file, const std::string& select, const char* field) {
    const std::string out = run({"ffprobe", "-v", "error", "-select_streams", select, "-show_entries",
                                 std::string("packet=") + field, "-of", "csv=p=0", file.string()});
    // The values are left unsorted, so that a test can check whether they rise from packet to
    // packet.
    std::vector<double> times;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line != "N/A") times.push_back(std::stod(line));
    return times;
}

// The workspace's export objects around one task manager.
struct Rig {
    // The controller keeps working on the other members through the pointers given here, so a test
    // may change the form directly and then start through the controller.
    Rig() : execution(nullptr, &tasks), controller(&execution, &configuration, &form) {}
    // A destructor body runs before the members are destroyed, so the tasks are shut down while
    // the models that a running job reports to still exist.
    ~Rig() { tasks.shutdown(); }

    // Opens `source` for export with the given cuts (global seconds).
    std::shared_ptr<splicora::MediaContainer> open(const fs::path& source,
                                                   const std::vector<std::pair<double, double>>& cuts = {}) {
        auto container = std::make_shared<splicora::MediaContainer>(source.string());
        // The form is reset for the new container first and gets its cuts afterwards, so the cuts
        // belong to this source. Calling open() again on the same rig starts over with another
        // one.
        controller.reset_form(container);
        controller.set_cuts(cuts);
        return container;
    }
    // Only the three end states count. IDLE does not, so wait() on a rig whose job never started
    // runs into its time limit.
    bool finished() const {
        const auto s = execution.status();
        return s == ExportStatus::COMPLETED || s == ExportStatus::ERROR || s == ExportStatus::CANCELLED;
    }
    // On a timeout this records a failure with the model's error text and returns the state as it
    // is, so the caller's comparison with the expected state fails too.
    ExportStatus wait() {
        EXPECT_TRUE(vlr::test::spin_until([this] { return finished(); }, 60000)) << execution.error_message();
        return execution.status();
    }

    // Members are constructed in this order and destroyed in reverse: the task manager comes first
    // because the execution model takes its address, and the controller last because it points to
    // the three models.
    models::TaskManager tasks;
    models::ExportExecutionModel execution;
    models::ExportConfigurationModel configuration;
    models::ExportFormModel form;
    ExportController controller;
};

// Tests work on a copy because the default output name lies beside the source; exporting from the
// fixture itself would put files into the fixture folder. A copy left by an earlier run is
// overwritten.
fs::path copy_into(const fs::path& fixture, const fs::path& dir, const std::string& name) {
    const fs::path target = dir / name;
    fs::copy_file(fixture, target, fs::copy_options::overwrite_existing);
    return target;
}

// The same clip as MPEG-2 video with MP2 audio (program streams) and as VP9 with Opus (WebM).
std::filesystem::path source_for(const std::string& kind) {
    auto args = h264_args();
    if (kind == "h264") return vlr::test::ffmpeg_fixture("export_src_h264.mp4", args);
    // Both iterators are found before anything is replaced, and the replacements below keep the
    // size of the list, so they stay valid. After the codec come "-preset" and its value, which
    // codec + 1 and codec + 2 rewrite for the other encoders.
    const auto codec = std::find(args.begin(), args.end(), "libx264");
    const auto audio = std::find(args.begin(), args.end(), "aac");
    if (kind == "mpeg2") {
        *codec = "mpeg2video";
        *(codec + 2) = "medium";
        *audio = "mp2";
        return vlr::test::ffmpeg_fixture("export_src_mpeg2.mkv", args);
    }
    *codec = "libvpx-vp9";
    *(codec + 1) = "-deadline";
    *(codec + 2) = "realtime";
    *audio = "libopus";
    // Reached for any kind other than the two names tested above, so a mistyped kind yields the
    // VP9 clip and not an error.
    return vlr::test::ffmpeg_fixture("export_src_vp9.webm", args);
}

// A scratch folder for one test, with a copy of `fixture` in it named `name` (empty when the
// fixture could not be made).
std::pair<fs::path, fs::path> scratch_with(const fs::path& fixture, const std::string& dir_name,
                                           const std::string& name) {
    // The folder is returned even if there is no fixture. Callers must check the second path
    // before using it, since an ASSERT cannot be placed in here.
    const auto dir = vlr::test::scratch_dir(dir_name);
    return {dir, fixture.empty() ? fs::path() : copy_into(fixture, dir, name)};
}

struct ContainerCase {
    std::string ext;
    // When true, the output must carry the application's name and version in its format tags. When
    // false the tag is not checked at all, which does not mean that it must be absent.
    bool keeps_encoded_by;
    // One of the kinds source_for() knows. The program streams get MPEG-2 with MP2 and WebM gets
    // VP9 with Opus, so that the streams can be copied into the container.
    std::string source = "h264";
};

class ContainerExport : public ::testing::TestWithParam<ContainerCase> {};

TEST_P(ContainerExport, WritesTheKeptFramesAndDecodesClean) {
    const auto& c = GetParam();
    const auto fixture = source_for(c.source);
    // The extension is part of the folder name, so no two cases write into the same folder.
    const auto [dir, source] =
        scratch_with(fixture, "container_export_" + c.ext, "clip" + fixture.extension().string());
    ASSERT_FALSE(source.empty());
    Rig rig;
    // Cut 13/25 s to 37/25 s: frames 0-12 and 37-99 stay.
    auto media = rig.open(source, {{0.52, 1.48}});
    const fs::path out = dir / ("clip_edited." + c.ext);
    if (c.ext == "mp4") {
        // The form derives clip_edited.mp4 from clip.mp4. The other containers need their path
        // set, because the extension of the path is what tells the cases apart.
        EXPECT_EQ(fs::path(rig.form.output_path()), out);  // the default name
    } else {
        rig.form.set_output_path(out.string());
    }
    ASSERT_TRUE(rig.controller.start_export(media, nullptr, nullptr));
    ASSERT_EQ(rig.wait(), ExportStatus::COMPLETED) << rig.execution.error_message();
    ASSERT_TRUE(fs::exists(out));
    EXPECT_EQ(decode_errors(out), "");
    // The clip has 4 x 25 = 100 frames. The cut removes frames 13 to 36, which is 24 of them, and
    // 13 + 63 = 76 stay.
    EXPECT_EQ(video_frames(out), 76);
    const std::string tags =
        run({"ffprobe", "-v", "error", "-show_entries", "format_tags", "-of", "flat", out.string()});
    if (c.keeps_encoded_by) EXPECT_NE(tags.find("Vellaro " VLR_APP_VERSION), std::string::npos) << tags;
    // Some packets must have been copied; an export that encoded everything anew would also pass
    // the checks on frames and decoding above.
    EXPECT_GT(rig.execution.export_stats().total_remuxed(), 0);
}

// The extension becomes the name of the test, so each row needs its own: GoogleTest accepts only
// distinct names made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Containers, ContainerExport,
                         ::testing::Values(ContainerCase{"mp4", false}, ContainerCase{"mkv", true},
                                           ContainerCase{"mov", false}, ContainerCase{"ts", false},
                                           ContainerCase{"m2ts", false}, ContainerCase{"mts", false},
                                           ContainerCase{"avi", true}, ContainerCase{"mpeg", false, "mpeg2"},
                                           ContainerCase{"mpg", false, "mpeg2"}, ContainerCase{"ps", false, "mpeg2"},
                                           ContainerCase{"vob", false, "mpeg2"}, ContainerCase{"webm", true, "vp9"}),
                         [](const auto& info) { return info.param.ext; });

struct AudioCase {
    std::string ext;
    // The ffmpeg encoder name handed to the audio settings. It need not be unique: aac and libopus
    // each appear with two extensions.
    std::string codec;
};

class AudioFormatExport : public ::testing::TestWithParam<AudioCase> {};

// Audio files carry the mixed track, encoded in the format's own codec.
TEST_P(AudioFormatExport, MixedTrackCoversTheKeptTime) {
    const auto& c = GetParam();
    const auto [dir, source] = scratch_with(vlr::test::ffmpeg_fixture("export_src_h264.mp4", h264_args()),
                                            "audio_export_" + c.ext, "clip.mp4");
    ASSERT_FALSE(source.empty());
    Rig rig;
    auto media = rig.open(source, {{1.0, 2.0}});
    const fs::path out = dir / ("clip_edited." + c.ext);
    rig.form.set_output_path(out.string());
    // The clip's only track is deselected, which leaves the mix as the only audio. That is why
    // exactly one stream is expected further down.
    rig.form.set_selected_tracks({false});
    rig.form.set_mix_enabled(true);
    // One gain for each source track, here full level for the single one.
    auto mix = std::make_shared<models::MixInfo>(models::MixInfo{{1.0}});
    // FLAC and PCM have no target bit rate and get 0; the lossy encoders get 128 kbit/s.
    auto settings = std::make_shared<splicora::AudioExportSettings>(splicora::AudioExportSettings{
        c.codec, "stereo", c.codec == "flac" || c.codec == "pcm_s16le" ? 0 : 128000, 48000});
    ASSERT_TRUE(rig.controller.start_export(media, mix, settings));
    ASSERT_EQ(rig.wait(), ExportStatus::COMPLETED) << rig.execution.error_message();
    EXPECT_EQ(decode_errors(out), "");
    const std::string streams = stream_summary(out, "a");
    EXPECT_EQ(std::count(streams.begin(), streams.end(), '\n'), 1) << streams;
    // Of 4 s, 1 s is cut. The tolerance of 50 ms leaves room for encoders that work in whole
    // frames: an AAC frame at 48 kHz lasts about 21 ms, an MP3 frame 24 ms.
    EXPECT_NEAR(stream_duration(out, "a:0"), 3.0, 0.05) << streams;
}

INSTANTIATE_TEST_SUITE_P(Formats, AudioFormatExport,
                         ::testing::Values(AudioCase{"m4a", "aac"}, AudioCase{"aac", "aac"},
                                           AudioCase{"mp3", "libmp3lame"}, AudioCase{"flac", "flac"},
                                           AudioCase{"ogg", "libopus"}, AudioCase{"opus", "libopus"},
                                           AudioCase{"wav", "pcm_s16le"}),
                         [](const auto& info) { return info.param.ext; });

// A clip with three audio tracks: 440 Hz stereo at 48 kHz, 1 kHz mono at 44.1 kHz, and a loud
// track that is muted in the mix.
fs::path three_track_source() {
    // In aevalsrc the bar separates channels, so the first tone is stereo and the others are mono.
    // The maps fix the track order that the selection and the gains of the test refer to, and PCM
    // keeps the levels free of coding loss.
    return vlr::test::ffmpeg_fixture(
        "export_three_tracks.mkv",
        {"-f",   "lavfi",    "-i",       "testsrc2=size=64x48:rate=25:duration=3",
         "-f",   "lavfi",    "-i",       "aevalsrc=0.2*sin(2*PI*440*t)|0.2*sin(2*PI*440*t):s=48000:d=3",
         "-f",   "lavfi",    "-i",       "aevalsrc=0.2*sin(2*PI*1000*t):s=44100:d=3",
         "-f",   "lavfi",    "-i",       "aevalsrc=0.9*sin(2*PI*300*t):s=48000:d=3",
         "-map", "0",        "-map",     "1",
         "-map", "2",        "-map",     "3",
         "-c:v", "libx264",  "-preset",  "ultrafast",
         "-g",   "25",       "-pix_fmt", "yuv420p",
         "-c:a", "pcm_s16le"});
}

// The level of one channel over the samples from (included) to to (excluded). The range must not
// be empty, as its length is the divisor, and must lie inside the matrix.
double rms(const media::SampleMatrix& m, int channel, std::size_t from, std::size_t to) {
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i) sum += double(m.at(channel, i)) * m.at(channel, i);
    return std::sqrt(sum / double(to - from));
}

TEST(MixedAudioExport, ThreeTracksOfTwoRatesMatchTheVideoAndTheLevels) {
    const auto [dir, source] = scratch_with(three_track_source(), "mixed_audio_export", "three.mkv");
    ASSERT_FALSE(source.empty());
    Rig rig;
    auto media = rig.open(source, {{1.0, 1.5}});
    const fs::path out = dir / "three_edited.mkv";
    rig.form.set_output_path(out.string());
    // Only the first track is copied. The mix is independent of this choice and still draws on all
    // three tracks through its gains.
    rig.form.set_selected_tracks({true, false, false});
    rig.form.set_mix_enabled(true);
    // The gain of 0 has to silence the 300 Hz track. At an amplitude of 0.9 its level would be
    // about 0.64, four times the 0.158 expected below, so a leak could not go unnoticed.
    auto mix = std::make_shared<models::MixInfo>(models::MixInfo{{1.0, 0.5, 0.0}});
    auto settings =
        std::make_shared<splicora::AudioExportSettings>(splicora::AudioExportSettings{"aac", "stereo", 192000, 48000});
    ASSERT_TRUE(rig.controller.start_export(media, mix, settings));
    ASSERT_EQ(rig.wait(), ExportStatus::COMPLETED) << rig.execution.error_message();
    EXPECT_EQ(decode_errors(out), "");
    // The mixed stream follows the copied track, and it is not the default one.
    EXPECT_EQ(stream_summary(out, "a:0").substr(0, 3), "pcm");
    EXPECT_EQ(stream_summary(out, "a:1").substr(0, 3), "aac");
    const double video = stream_duration(out, "v:0");
    // 3 s less the cut of 0.5 s.
    EXPECT_NEAR(video, 2.5, 0.05);
    // Encoded audio can only end on a whole frame, so it may miss the end of the video by up to
    // one AAC frame, 1024 samples or 21.3 ms.
    EXPECT_NEAR(stream_duration(out, "a:1"), video, 1024.0 / 48000.0);

    splicora::MediaContainer written(out.string());
    // Checked before the second track is indexed, since going past the end would crash the test
    // instead of failing it.
    ASSERT_GE(written.audio_tracks.size(), 2u);
    EXPECT_FALSE(written.audio_tracks[1].av_stream->disposition & AV_DISPOSITION_DEFAULT);
    media::AudioReader reader(written.audio_tracks[1]);
    const auto samples = reader.read(0.0, 2.4);
    // 440 Hz at 0.2 plus half of 1 kHz at 0.2, uncorrelated: sqrt(0.2²/2 + 0.1²/2) per channel.
    const double expected = std::sqrt(0.02 + 0.005);
    // At 48 kHz samples 4800 to 110000 run from 0.1 s to about 2.29 s, inside the 2.4 s that were
    // read, so the encoder's start and the very end stay out of the level.
    for (int ch = 0; ch < 2; ++ch) EXPECT_NEAR(rms(samples, ch, 4800, 110000), expected, expected * 0.05);
}

std::vector<Json> transcript_records() {
    std::vector<Json> records;
    const char* texts[] = {"First words here.", "Second line follows.", "Third one ends it."};
    // Gives cues at 0.2-1.0, 1.4-2.2 and 2.6-3.4 s. The expected cue times in the tests below are
    // derived from these, so a change here shifts all of them.
    for (int i = 0; i < 3; ++i) {
        records.push_back({{"id", i},
                           {"start", 0.2 + i * 1.2},
                           {"end", 1.0 + i * 1.2},
                           {"status", "done"},
                           {"text", texts[i]},
                           {"words", Json::array()},
                           {"hasSpeakerTurnBefore", false}});
    }
    // Not finished, so it must not show up: the tests expect three cues although this record
    // overlaps the third one in time.
    records.push_back({{"id", 9}, {"start", 3.0}, {"end", 3.5}, {"status", "queued"}, {"text", "not yet"}});
    return records;
}

TEST(SubtitleExport, EmbeddedStreamAndSideCarsCarryEveryCue) {
    const auto [dir, source] =
        scratch_with(vlr::test::ffmpeg_fixture("export_src_h264.mp4", h264_args()), "subtitle_export", "clip.mp4");
    ASSERT_FALSE(source.empty());
    for (const std::string ext : {"mp4", "mkv"}) {
        Rig rig;
        auto media = rig.open(source);
        const fs::path out = dir / ("clip_subs." + ext);
        rig.form.set_output_path(out.string());
        SubtitleLimits limits;
        // Each text has about 20 characters and fits on one line, so this limit still leaves one
        // cue for each finished record.
        limits.max_lines = 1;
        ASSERT_TRUE(rig.controller.start_export(media, nullptr, nullptr, false, transcript_records(), limits));
        ASSERT_EQ(rig.wait(), ExportStatus::COMPLETED) << rig.execution.error_message();
        EXPECT_EQ(decode_errors(out), "");
        // Compares the first four characters of the summary: "mov_" begins mov_text, while "ass,"
        // takes in the comma and so matches the complete codec name.
        EXPECT_EQ(stream_summary(out, "s").substr(0, 4), ext == "mp4" ? "mov_" : "ass,");
        EXPECT_EQ(subtitle_cues(out), 3);
    }
    // Side-cars are built here from the records directly, with the whole clip as the single kept
    // range, so the cue times stay those of the source.
    const auto entries = models::split_long_segments(transcript_records(), {{Fraction(0), Fraction(4)}}, 50, 1);
    for (const bool vtt : {false, true}) {
        const fs::path file = dir / (vtt ? "clip.vtt" : "clip.srt");
        vlr::test::write_text(file, models::format_subtitles_to_string(entries, vtt));
        // Reading the file and converting it to another subtitle format makes ffmpeg parse every
        // entry; any complaint about the syntax ends up in the error text.
        EXPECT_EQ(vlr::test::run_process({"ffmpeg", "-v", "error", "-i", file.string(), "-f", "ass", "-"}).err, "");
        // The whole summary is compared, so this also proves that ffprobe finds just one stream in
        // the file.
        EXPECT_EQ(stream_summary(file, "s"), std::string(vtt ? "webvtt" : "subrip") + ",4\n");
    }
}

// Segment mode: every file embeds the cues of its own kept range, timed from its own start.
TEST(SubtitleExport, SegmentFilesEmbedTheirOwnCues) {
    const auto [dir, source] =
        scratch_with(vlr::test::ffmpeg_fixture("export_src_h264.mp4", h264_args()), "subtitle_segments", "clip.mp4");
    ASSERT_FALSE(source.empty());
    Rig rig;
    auto media = rig.open(source, {{1.5, 2.5}});
    // The # stands for the number of the segment, counted from 1: the kept ranges 0-1.5 and 2.5-4
    // go to clip_1.mkv and clip_2.mkv.
    rig.form.set_output_path((dir / "clip_#.mkv").string());
    rig.form.toggle_segment_mode(true);
    SubtitleLimits limits;
    limits.max_lines = 1;
    ASSERT_TRUE(rig.controller.start_export(media, nullptr, nullptr, false, transcript_records(), limits));
    ASSERT_EQ(rig.wait(), ExportStatus::COMPLETED) << rig.execution.error_message();
    // The second cue starts at 1.4 s, just before the cut at 1.5 s, so the first file holds two
    // cues and only the one from 2.6 s is left for the second.
    EXPECT_EQ(subtitle_cues(dir / "clip_1.mkv"), 2);
    EXPECT_EQ(subtitle_cues(dir / "clip_2.mkv"), 1);
    // The third cue starts 1.6 s into the output, 0.1 s into the second file.
    const auto times = packet_times(dir / "clip_2.mkv", "s:0", "pts_time");
    ASSERT_EQ(times.size(), 1u);
    // Matroska usually stores times in steps of 1 ms; the tolerance of 2 ms covers that rounding.
    EXPECT_NEAR(times[0], 0.1, 0.002);
}

// Cues are timed on what the files hold. At keyframes only that is whole groups of pictures (1 s
// here) around the cut from 1.5 s to 2.5 s, which removes nothing, so every cue keeps its place in
// the source; in segment mode the second file begins with the group at 2 s, and shows the rest of
// the cue that runs into it.
TEST(SubtitleExport, CuesFollowWhatTheFilesHold) {
    const auto [dir, source] =
        scratch_with(vlr::test::ffmpeg_fixture("export_src_h264.mp4", h264_args()), "subtitle_keyframes", "clip.mp4");
    ASSERT_FALSE(source.empty());
    struct Case {
        splicora::VideoExportMode mode;
        double cut_end;
        bool segment_mode;
        std::string name;
        // For each output file, the expected cue starts in seconds after its first picture.
        std::vector<std::pair<std::string, std::vector<double>>> files;
    };
    using enum splicora::VideoExportMode;
    // In the second row part_2 begins at 2 s: the cue of 1.4-2.2 is still showing and starts at
    // 0.0, and the one of 2.6 starts at 0.6. In the last row the pictures lie at 1.48 and 1.52 s,
    // so the cut from 1.5 to 1.52 holds none.
    const std::vector<Case> cases = {
        {KEYFRAMES, 2.5, false, "one.mkv", {{"one.mkv", {0.2, 1.4, 2.6}}}},
        {KEYFRAMES, 2.5, true, "part_#.mkv", {{"part_1.mkv", {0.2, 1.4}}, {"part_2.mkv", {0.0, 0.6}}}},
        // A cut shorter than a picture: the two kept segments meet on a picture and are one file.
        {SPLICORA, 1.52, true, "joined_#.mkv", {{"joined_1.mkv", {0.2, 1.4, 2.6}}}},
    };
    for (const auto& c : cases) {
        // Each case gets new models, so neither mode nor segment setting carries over. The outputs
        // share the folder and must therefore have different names.
        Rig rig;
        auto media = rig.open(source, {{1.5, c.cut_end}});
        rig.form.set_output_path((dir / c.name).string());
        rig.form.set_video_mode(c.mode);
        rig.form.toggle_segment_mode(c.segment_mode);
        SubtitleLimits limits;
        limits.max_lines = 1;
        ASSERT_TRUE(rig.controller.start_export(media, nullptr, nullptr, false, transcript_records(), limits));
        ASSERT_EQ(rig.wait(), ExportStatus::COMPLETED) << rig.execution.error_message();
        for (const auto& [file, expected] : c.files) {
            // From the first picture (the file starts with the audio's priming).
            const auto pictures = packet_times(dir / file, "v:0", "pts_time");
            const auto times = packet_times(dir / file, "s:0", "pts_time");
            // Both checks guard what follows: front() needs a picture, and the loop indexes the
            // expected list by the position in times.
            ASSERT_FALSE(pictures.empty());
            ASSERT_EQ(times.size(), expected.size()) << file;
            for (std::size_t i = 0; i < times.size(); ++i)
                EXPECT_NEAR(times[i] - pictures.front(), expected[i], 0.002) << file << " " << i;
        }
    }
}

// A cut that lies between two pictures (1.01-1.03 s at 25 fps) removes none: the two kept parts
// meet on the picture at 1.04 s and the engine writes them as one file, which the export accepts.
TEST(SegmentExport, PartsThatMeetOnAPictureAreOneFile) {
    const auto [dir, source] =
        scratch_with(vlr::test::ffmpeg_fixture("export_src_h264.mp4", h264_args()), "segments_meet", "clip.mp4");
    ASSERT_FALSE(source.empty());
    Rig rig;
    auto media = rig.open(source, {{1.01, 1.03}});
    // The form goes by the cut alone and still counts two segments, 0-1.01 and 1.03-4. The single
    // file is thus not a result of the form merging them.
    ASSERT_EQ(rig.form.calculate_positive_segments().size(), 2u);
    rig.form.set_output_path((dir / "clip_#.mkv").string());
    rig.form.toggle_segment_mode(true);
    ASSERT_TRUE(rig.controller.start_export(media, nullptr, nullptr, false, {}, SubtitleLimits{}));
    ASSERT_EQ(rig.wait(), ExportStatus::COMPLETED) << rig.execution.error_message();
    // All pictures are still there: 4 s at 25 fps make 100.
    EXPECT_EQ(splicora::MediaContainer((dir / "clip_1.mkv").string()).video_frame_times().size(), 100u);
    EXPECT_FALSE(fs::exists(dir / "clip_2.mkv"));
    EXPECT_EQ(decode_errors(dir / "clip_1.mkv"), "");
}

// Three H.264 MP4 files, joined.
class JoinedExport : public ::testing::TestWithParam<std::string> {};

TEST_P(JoinedExport, ThreeFilesBecomeOneContinuousFile) {
    const std::string x264 = GetParam();
    // The length of the option string tells the two cases apart in folder and fixture names, 5 and
    // 19 characters. A further case of equal length would share their files, so it would need
    // another mark.
    const auto dir = vlr::test::scratch_dir("joined_export" + std::to_string(x264.size()));
    std::vector<std::string> inputs;
    // Three parts of 2 s with tones of 300, 400 and 500 Hz. Codec settings and size are the same,
    // as a join copies the streams and cannot take files that differ.
    for (int i = 0; i < 3; ++i) {
        const auto fixture =
            vlr::test::ffmpeg_fixture("join_part" + std::to_string(i) + "_" + std::to_string(x264.size()) + ".mp4",
                                      h264_args(x264, "2", std::to_string(300 + 100 * i)));
        ASSERT_FALSE(fixture.empty());
        inputs.push_back(copy_into(fixture, dir, "part" + std::to_string(i) + ".mp4").string());
    }
    Rig rig;
    auto media = rig.open(inputs[0]);
    // open() has set up the form for the first file, which is 2 s long. The length of the joined
    // timeline, all sources and the cut, which reaches past the first file, have to be set after
    // it.
    rig.form.set_total_duration(Fraction(6));
    rig.form.set_source_paths(inputs);
    rig.form.set_cuts(std::vector<std::pair<double, double>>{{1.5, 2.5}});  // across the first boundary
    const fs::path out = dir / "joined.mp4";
    rig.form.set_output_path(out.string());
    SubtitleLimits one_line;
    one_line.max_lines = 1;
    // One gain, because the parts have one audio track each. The mix is written as a second audio
    // stream after the copied one.
    const models::MixAudioConfig mix{{"aac", "stereo", 128000, 48000}, {1.0}};
    ASSERT_TRUE(rig.controller.start_join_export(inputs, mix, false, transcript_records(), one_line));
    ASSERT_EQ(rig.wait(), ExportStatus::COMPLETED) << rig.execution.error_message();
    EXPECT_EQ(decode_errors(out), "");
    // Three parts of 50 frames make 150, and the cut of 1 s removes 25.
    EXPECT_EQ(video_frames(out), 125);
    // Video is checked by decoding time, because with B-frames the presentation times of packets
    // in file order jump back and forth. Audio packets are stored in the order they are played.
    for (const auto& [select, field] : {std::pair{"v:0", "dts_time"}, std::pair{"a:0", "pts_time"}}) {
        const auto times = packet_times(out, select, field);
        ASSERT_FALSE(times.empty());
        // Strictly rising times, with no equal neighbours, show that each part was shifted to
        // follow the one before it.
        for (std::size_t i = 1; i < times.size(); ++i) ASSERT_LT(times[i - 1], times[i]) << select << " at " << i;
        // Neighbouring AAC packets are 1024 / 48000 s or 21.3 ms apart, so the limit of two
        // frames, 42.7 ms, still fails if a whole frame is missing.
        if (std::string(select) == "a:0") {
            // No hole or overlap of more than one audio frame anywhere, boundaries included.
            for (std::size_t i = 1; i < times.size(); ++i)
                EXPECT_LT(times[i] - times[i - 1], 2 * 1024.0 / 48000.0) << "audio gap at " << times[i - 1];
        }
    }
    EXPECT_NEAR(stream_duration(out, "a:0"), stream_duration(out, "v:0"), 1024.0 / 48000.0);
    // The mixed track goes on across the files and ends with the video.
    EXPECT_NEAR(stream_duration(out, "a:1"), stream_duration(out, "v:0"), 1024.0 / 48000.0);
    EXPECT_EQ(stream_summary(out, "s").substr(0, 8), "mov_text");
    // The transcript is there to be turned on, not shown by default.
    EXPECT_EQ(run({"ffprobe", "-v", "error", "-select_streams", "s", "-show_entries", "stream_disposition=default",
                   "-of", "csv=p=0", out.string()}),
              "0\n");
    // The cut of 1.5-2.5 only shortens the second cue, which starts at 1.4 s, and the third starts
    // after it at 2.6 s, so none is lost.
    EXPECT_EQ(subtitle_cues(out), 3);
    // The side-car of the joined timeline carries the same cues.
    const auto entries =
        models::split_long_segments(transcript_records(), rig.form.calculate_positive_segments(), 50, 1);
    const fs::path srt = dir / "joined.srt";
    vlr::test::write_text(srt, models::format_subtitles_to_string(entries));
    EXPECT_EQ(stream_summary(srt, "s"), "subrip,4\n");
}

// One case without B-frames and one with B-frames placed at a fixed rhythm, where decoding and
// presentation order differ. The naming function recognises the first by its length of five
// characters.
INSTANTIATE_TEST_SUITE_P(Gops, JoinedExport, ::testing::Values("-bf 0", "-bf 2 -b_strategy 0"),
                         [](const auto& info) { return info.param.size() == 5 ? "no_bframes" : "bframes"; });

TEST(JoinedExport, RefusesFilesItCannotCopyBeforeWriting) {
    const auto dir = vlr::test::scratch_dir("join_refused");
    const auto small = copy_into(vlr::test::ffmpeg_fixture("export_src_h264.mp4", h264_args()), dir, "small.mp4");
    auto big_args = h264_args();
    // Only the picture size differs from the small clip, so it is the one reason the join can give
    // for refusing.
    big_args[3] = "testsrc2=size=96x64:rate=25:duration=4";
    const auto big = copy_into(vlr::test::ffmpeg_fixture("export_src_h264_96.mp4", big_args), dir, "big.mp4");
    Rig rig;
    auto media = rig.open(small);
    const fs::path out = dir / "joined.mp4";
    rig.form.set_output_path(out.string());
    QString failure;
    QObject::connect(&rig.execution, &models::ExportExecutionModel::export_failed,
                     [&](const QString& message) { failure = message; });
    // Starting succeeds: the sources are compared inside the job, so the refusal arrives as the
    // ERROR state and the signal and not as a return value.
    ASSERT_TRUE(rig.controller.start_join_export({small.string(), big.string()}));
    ASSERT_EQ(rig.wait(), ExportStatus::ERROR);
    EXPECT_TRUE(failure.startsWith("Cannot join big.mp4: resolution 96x64 differs from 64x48"))
        << failure.toStdString();
    // The text says what failed and nothing about settings the export does not have.
    EXPECT_EQ(failure.mid(failure.lastIndexOf('\n') + 1).toStdString(),
              std::string(models::EXPORT_HELP_TEXT) + models::support_email());
    // The sources must be checked before the output is opened, or a refused join would leave a
    // file behind.
    EXPECT_FALSE(fs::exists(out));

    // A damaged later file fails the join the same way, before anything is written.
    const auto bytes = vlr::test::read_text(small);
    // The MP4 muxer writes its index at the end unless told otherwise, so the first third of the
    // file lacks what is needed to read it.
    vlr::test::write_text(dir / "cut_short.mp4", bytes.substr(0, bytes.size() / 3));
    // The same rig takes another job after an error. wait() relies on the start replacing the
    // earlier ERROR state; otherwise it would return at once with the old result.
    ASSERT_TRUE(rig.controller.start_join_export({small.string(), (dir / "cut_short.mp4").string()}));
    ASSERT_EQ(rig.wait(), ExportStatus::ERROR);
    EXPECT_FALSE(fs::exists(out));
}

// 10 s at 640x360: a full re-encode of it takes long enough to be caught while writing.
std::vector<std::string> long_args() {
    auto args = h264_args("-bf 0", "10");
    // The whole source description is replaced, so the length has to be repeated here. With
    // -shortest, a video of another length would also change that of the file.
    args[3] = "testsrc2=size=640x360:rate=25:duration=10";
    return args;
}

// Cancelling while queued and while writing, for a single file and a join: CANCELLED, no file left,
// the earlier file of that name untouched. How soon the cancel takes is bench/bench_export_cancel.
TEST(ExportCancel, EveryPhaseLeavesTheOldFileAlone) {
    const auto [dir, source] =
        scratch_with(vlr::test::ffmpeg_fixture("export_src_h264_long.mp4", long_args()), "export_cancel", "long.mp4");
    ASSERT_FALSE(source.empty());
    // The output ends in .mkv while the source copy ends in .mp4, which lets the check of the
    // folder at the end tell the two apart.
    const fs::path out = dir / "out.mkv";
    for (const bool join : {false, true}) {
        // With false the cancel follows directly on the start, when the job may still be waiting
        // for its thread; with true it comes once progress has been reported.
        for (const bool after_progress : {false, true}) {
            // Written anew for each of the four combinations, so every one starts from known
            // content.
            vlr::test::write_text(out, "previous export");
            Rig rig;
            auto media = rig.open(source, {{0.5, 0.7}, {3.3, 3.5}});
            rig.form.set_output_path(out.string());
            rig.form.set_video_mode(splicora::VideoExportMode::RECODE);  // slow enough to catch it writing
            const bool started = join ? rig.controller.start_join_export({source.string(), source.string()})
                                      : rig.controller.start_export(media, nullptr, nullptr);
            ASSERT_TRUE(started);
            // The condition also ends when the job does, so a job that fails early is reported by
            // the CANCELLED check below without waiting out the limit here.
            if (after_progress) {
                ASSERT_TRUE(vlr::test::spin_until(
                    [&] { return rig.execution.progress_current() > 0 || rig.finished(); }, 30000));
            }
            rig.controller.cancel_export();
            // Waits, not limits: a machine busy with other work can take long to start or stop a job.
            ASSERT_TRUE(
                vlr::test::spin_until([&] { return rig.execution.status() == ExportStatus::CANCELLED; }, 30000));
            // The state can turn CANCELLED while the worker is still winding down, so the folder
            // is inspected only after the tasks have ended.
            rig.tasks.wait_for_all(30000);
            EXPECT_EQ(vlr::test::read_text(out), "previous export") << "join " << join << " running " << after_progress;
            // Besides the old output only .mp4 files may be there, which is the source copy. A
            // partial file with another ending would fail this.
            for (const auto& entry : fs::directory_iterator(dir))
                EXPECT_EQ(entry.path().extension(), entry.path() == out ? ".mkv" : ".mp4") << entry.path();
        }
    }
}

TEST(ExportExecution, OneJobAtATimeAndNoJobWithoutConfiguration) {
    const auto fixture = vlr::test::ffmpeg_fixture("export_src_h264_long.mp4", long_args());
    const auto dir = vlr::test::scratch_dir("export_one_at_a_time");
    const auto source = copy_into(fixture, dir, "long.mp4");
    Rig rig;
    std::vector<std::string> failures;
    QObject::connect(&rig.execution, &models::ExportExecutionModel::export_failed,
                     [&](const QString& message) { failures.push_back(message.toStdString()); });
    // Without a configuration the start is refused at once: it returns false, reports the reason
    // through the signal and leaves the state at IDLE.
    EXPECT_FALSE(rig.execution.start_export(std::make_shared<splicora::MediaContainer>(source.string()), std::nullopt));
    EXPECT_EQ(rig.execution.status(), ExportStatus::IDLE);
    auto media = rig.open(source);
    rig.form.set_output_path((dir / "one.mkv").string());
    rig.form.set_video_mode(splicora::VideoExportMode::RECODE);
    // Full encoding of the long clip keeps the first job busy while the second start is tried.
    // That one is refused, and the first goes on undisturbed, as the RUNNING state shows.
    ASSERT_TRUE(rig.controller.start_export(media, nullptr, nullptr));
    EXPECT_FALSE(rig.controller.start_export(media, nullptr, nullptr));
    // Both refusals in order: first the missing configuration, then the job that was already
    // running.
    EXPECT_EQ(failures, (std::vector<std::string>{models::NO_EXPORT_CONFIGURATION, models::EXPORT_ALREADY_RUNNING}));
    EXPECT_EQ(rig.execution.status(), ExportStatus::RUNNING);
    rig.controller.cancel_export();
    // A new job right after the cancel is accepted and is not disturbed by the old one.
    rig.form.set_video_mode(splicora::VideoExportMode::SPLICORA);
    ASSERT_TRUE(rig.controller.start_export(media, nullptr, nullptr));
    // If the cancelled job could still report its end to the model, the state here would be
    // CANCELLED and not COMPLETED.
    EXPECT_EQ(rig.wait(), ExportStatus::COMPLETED) << rig.execution.error_message();
}

TEST(ExportExecution, FileConflictsCoverSegmentNamesInThePackagedBuild) {
    const auto dir = vlr::test::scratch_dir("export_conflicts");
    // Only the second of the three segment names exists, so looking at the first name alone would
    // miss the conflict.
    vlr::test::write_text(dir / "out_2.mp4", "x");
    const std::string path = (dir / "out_#.mp4").string();
    // With three segments the names out_1.mp4 to out_3.mp4 are looked up. The same call with false
    // as its last argument reports no conflict for them.
    EXPECT_TRUE(models::has_file_conflict(path, true, 3, true));
    EXPECT_FALSE(models::has_file_conflict(path, true, 3, false));
    // Outside segment mode the path is taken literally, and no file named out_#.mp4 exists.
    EXPECT_FALSE(models::has_file_conflict(path, false, 0, true));
    EXPECT_TRUE(models::has_file_conflict((dir / "out_2.mp4").string(), false, 0, true));
}

TEST(ExportControllerForm, InvalidJobsAreReportedNotStarted) {
    Rig rig;
    std::vector<std::string> verdicts;
    QObject::connect(&rig.controller, &ExportController::form_validation_changed,
                     [&](bool valid, const QString& error, const QStringList&) {
                         verdicts.push_back((valid ? "valid " : "invalid ") + error.toStdString());
                     });
    // The path is set first so that emptying it is a real change of the form and leads to a new
    // verdict.
    rig.form.set_output_path("out.mp4");
    rig.form.set_output_path("");
    ASSERT_FALSE(verdicts.empty());
    EXPECT_EQ(verdicts.back(), std::string("invalid ") + models::export_messages::CHOOSE_PATH);
    verdicts.clear();
    // The form is still invalid, so the start is refused with exactly one verdict, and the missing
    // container plays no part. No job exists, hence no wait.
    EXPECT_FALSE(rig.controller.start_export(nullptr, nullptr, nullptr));
    EXPECT_EQ(verdicts, std::vector<std::string>{std::string("invalid ") + models::export_messages::CHOOSE_PATH});
    EXPECT_EQ(rig.execution.status(), ExportStatus::IDLE);
}

TEST(ExportControllerForm, FollowsTheProjectsMediaAndCuts) {
    const auto fixture = vlr::test::ffmpeg_fixture("export_src_h264.mp4", h264_args());
    ASSERT_FALSE(fixture.empty());
    Rig rig;
    models::ProjectModel project;
    rig.controller.register_with_project(&project);
    // The media session's attach() calls the media reaction in the workspace.
    QObject::connect(&project, &models::ProjectModel::media_changed, &rig.controller,
                     &ExportController::on_project_media_changed);
    vlr::test::SignalRecorder recorder;
    recorder.on(&rig.controller, &ExportController::track_selection_updated,
                [](const QVariantList& tracks) { return "tracks " + std::to_string(tracks.size()); });
    project.attach_media_container(std::make_shared<splicora::MediaContainer>(fixture.string()));
    // Attaching the media announces its single audio track. take() also empties the recorder, so
    // the last check of this test sees only what closing the media emits.
    EXPECT_EQ(recorder.take(), std::vector<std::string>{"tracks 1"});
    project.cut_range(1.0, 2.0);
    const auto kept = rig.form.calculate_positive_segments();
    ASSERT_EQ(kept.size(), 2u);
    // The borders are compared as exact fractions: the cut of 1.0-2.0 leaves 0-1 and 2-4.
    EXPECT_EQ(kept[0].second, Fraction(1));
    EXPECT_EQ(kept[1].first, Fraction(2));
    project.close_media();
    EXPECT_TRUE(recorder.take().empty());
}

// With the dialog's form controller, each change of the form, the cuts or the media is validated
// once: the export controller says the form controller's verdict instead of checking again.
TEST(ExportControllerForm, EachChangeIsValidatedOnce) {
    const auto fixture = vlr::test::ffmpeg_fixture("export_src_h264.mp4", h264_args());
    ASSERT_FALSE(fixture.empty());
    const auto dir = vlr::test::scratch_dir("export_controller_validated_once");
    Rig rig;
    models::SettingsModel settings(dir / "settings.conf", dir / "keysets");
    ExportFormController form_controller(&rig.form, &rig.configuration, &settings);
    // Connects the two controllers before either is registered with the project, so that the
    // export controller already passes on the other's verdict when the first changes arrive.
    rig.controller.set_form_controller(&form_controller);
    models::ProjectModel project;
    rig.controller.register_with_project(&project);
    form_controller.register_with_project(&project);
    // Qt calls the slots of a signal in the order they were connected, so the export controller
    // reacts to new media before the form controller does.
    QObject::connect(&project, &models::ProjectModel::media_changed, &rig.controller,
                     &ExportController::on_project_media_changed);
    QObject::connect(&project, &models::ProjectModel::media_changed, &form_controller,
                     &ExportFormController::on_media_changed);
    std::vector<std::string> verdicts;
    QObject::connect(&rig.controller, &ExportController::form_validation_changed,
                     [&](bool valid, const QString& error, const QStringList&) {
                         // The strings must be built just as in the comparison further down:
                         // "valid" has no space after it and "invalid" has one before the message.
                         verdicts.push_back((valid ? "valid" : "invalid ") + error.toStdString());
                     });
    ASSERT_TRUE(project.open_media(fixture.string()));

    // Capturing starts after the media is open, so the checks made while opening are not in the
    // log.
    vlr::test::LogCapture log;
    // Counts validations by their log line. The test therefore depends on the name of the logger
    // and on how the message begins; rewording it would make every count 0.
    const auto checks = [&] {
        const auto messages = log.messages("vlr.models.export_form_model");
        return std::count_if(messages.begin(), messages.end(),
                             [](const std::string& m) { return m.rfind("Checking the export job", 0) == 0; });
    };
    // The changes run on one form and build on each other. The cut of 0-4 covers the whole clip,
    // so from there on nothing is kept, and segment mode does not alter that.
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"output path", [&] { form_controller.set_output_path(QString::fromStdString((dir / "out.mkv").string())); }},
        {"video mode", [&] { form_controller.set_video_mode(static_cast<int>(splicora::VideoExportMode::KEYFRAMES)); }},
        {"cut", [&] { project.cut_range(1.0, 2.0); }},
        {"every cut", [&] { project.cut_range(0.0, 4.0); }},
        {"segment mode", [&] { rig.form.toggle_segment_mode(true); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        // The log keeps growing, so each change is measured as the difference from the count
        // before it.
        const auto before = checks();
        verdicts.clear();
        change();
        EXPECT_EQ(checks() - before, 1);
        ASSERT_FALSE(verdicts.empty());
        const models::ValidationResult& shown = form_controller.verdict();
        // The signal must say what the form controller holds after the change, so the dialog and
        // the export controller cannot disagree.
        EXPECT_EQ(verdicts.back(), (shown.is_valid ? "valid" : "invalid ") + shown.error_message);
    }
    // The list still holds the verdicts of the last change, because it is cleared only at the
    // start of each round.
    EXPECT_EQ(verdicts.back(), std::string("invalid ") + models::export_messages::NO_KEEP_SEGMENT);
}

TEST(ExportControllerForm, TimelineExportReportsItsOutcome) {
    const auto fixture = vlr::test::ffmpeg_fixture("export_src_h264.mp4", h264_args());
    ASSERT_FALSE(fixture.empty());
    const auto dir = vlr::test::scratch_dir("export_controller_xml");
    Rig rig;
    auto media = rig.open(fixture, {{1.0, 2.0}});
    std::vector<std::string> outcomes;
    QObject::connect(&rig.controller, &ExportController::xml_export_completed,
                     [&](const QString& m) { outcomes.push_back("done " + m.toStdString()); });
    QObject::connect(&rig.controller, &ExportController::xml_export_failed,
                     [&](const QString& m) { outcomes.push_back("failed"); });
    // The outcomes are read without waiting: export_xml() does its work before it returns, and
    // each call must emit one of the two signals.
    rig.form.set_xml_path((dir / "timeline").string());
    EXPECT_TRUE(rig.controller.export_xml(*media));
    // Neither parent folder exists and the export does not create them, so writing fails. Only the
    // fact of the failure is recorded, not its text.
    rig.form.set_xml_path((dir / "missing" / "folder" / "timeline").string());
    EXPECT_FALSE(rig.controller.export_xml(*media));
    EXPECT_EQ(outcomes, (std::vector<std::string>{std::string("done ") + TIMELINE_EXPORT_COMPLETE, "failed"}));
}

}  // namespace
}  // namespace vlr::controllers
