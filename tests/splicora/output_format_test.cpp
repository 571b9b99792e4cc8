// The format of an output file: what a path's name asks for (the last component's extension, in
// lower case; none for a name whose only dot leads it), the muxer it gets (".ps" in any case is a
// program stream), and the one plan of which source streams an output gets: the video left out of
// sound-only files and refused where the container cannot hold the codec it is written in, copied
// audio checked, subtitles copied, converted to the container's text format, left out or refused.
#include "splicora/output_format.h"

#include <gtest/gtest.h>

extern "C" {
#include <libavformat/avformat.h>
}

#include <filesystem>
#include <string>
#include <vector>

#include "splicora/media_container.h"
#include "splicora/video_cutter.h"
#include "support/fixtures.h"

namespace splicora {
namespace {

namespace fs = std::filesystem;

TEST(OutputFormat, ThePathsLastExtensionInLowerCase) {
    struct Row {
        std::string path;
        std::string format;
        std::string without;
    };
    // Only a dot in the last component counts, so /my.dir/movie has no format. A dot at the end,
    // or only dots in front of the name as in ..mp4, give none either. Where there is no format,
    // the path comes back unchanged, its final dot included.
    const std::vector<Row> rows = {
        {"/films/Cut.MP4", "mp4", "/films/Cut"}, {"clip.final.mkv", "mkv", "clip.final"},
        {"/out/movie", "", "/out/movie"},        {"/out/movie.", "", "/out/movie"},
        {"/out/.mp4", "", "/out/.mp4"},          {"/out/..mp4", "", "/out/..mp4"},
        {"/my.dir/movie", "", "/my.dir/movie"},  {"/my.dir/movie.Ps", "ps", "/my.dir/movie"},
        {"a/b.c.d/e.webm", "webm", "a/b.c.d/e"}, {"", "", ""},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(output_format_of(row.path), row.format) << row.path;
        EXPECT_EQ(path_without_format(row.path), row.without) << row.path;
    }
}

TEST(OutputFormat, EachNameGetsItsMuxer) {
    // These are FFmpeg's own muxer names: ipod is its MP4 variant for .m4a, and adts writes raw
    // AAC.
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"/o/a.ps", "mpeg"},  {"/o/a.PS", "mpeg"},   {"/o/a.mpg", "mpeg"}, {"/o/a.mkv", "matroska"},
        {"/o/a.m4a", "ipod"}, {"/o/a.ts", "mpegts"}, {"/o/a.MP4", "mp4"},  {"/o/a.aac", "adts"},
    };
    for (const auto& [path, muxer] : rows) {
        const AVOutputFormat* format = output_format_for(path);
        // This must stop the test, since the next line reads the name through the pointer.
        ASSERT_NE(format, nullptr) << path;
        EXPECT_EQ(std::string(format->name), muxer) << path;
    }
    // An unknown extension gives null and no fallback, so callers have to check for it.
    EXPECT_EQ(output_format_for("/o/a.nosuchformat"), nullptr);
    EXPECT_TRUE(writes_sound_only(output_format_for("x.mp3")));
    EXPECT_TRUE(writes_sound_only(output_format_for("x.m4a")));
    // .mka and .mkv are both Matroska, but FFmpeg has a separate audio muxer for the first, which
    // is why the answers differ.
    EXPECT_TRUE(writes_sound_only(output_format_for("x.mka")));
    EXPECT_FALSE(writes_sound_only(output_format_for("x.mkv")));
    EXPECT_FALSE(writes_sound_only(output_format_for("x.ps")));
}

// An H.264 video, an AAC and a PCM track, and a subtitle track (SubRip in Matroska).
fs::path source_with_every_kind() {
    const fs::path srt = vlr::test::scratch_dir("output_format_source") / "cues.srt";
    vlr::test::write_text(srt, "1\n00:00:00,200 --> 00:00:01,000\nHello\n\n2\n00:00:01,200 --> 00:00:01,800\nAgain\n");
    // The sine input is mapped twice, so both audio tracks carry the same sound and differ only in
    // codec: track 0 is AAC, track 1 is PCM. The expected refusals in the plan test count on this
    // order.
    return vlr::test::ffmpeg_fixture(
        "output_format_every_kind.mkv",
        {"-f",      "lavfi",      "-i",       "testsrc2=size=160x120:rate=25:duration=2",
         "-f",      "lavfi",      "-i",       "sine=frequency=440:sample_rate=48000:duration=2",
         "-i",      srt.string(), "-map",     "0:v",
         "-map",    "1:a",        "-map",     "1:a",
         "-map",    "2:s",        "-c:v",     "libx264",
         "-preset", "ultrafast",  "-pix_fmt", "yuv420p",
         "-c:a:0",  "aac",        "-c:a:1",   "pcm_s16le",
         "-c:s",    "srt"});
}

TEST(OutputStreamPlan, DecidesEveryStreamOfTheOutput) {
    const fs::path source_path = source_with_every_kind();
    ASSERT_FALSE(source_path.empty());
    const MediaContainer source(source_path.string());
    // The choices below have one entry per track of the source, so these counts must hold before
    // they are used.
    ASSERT_EQ(source.audio_tracks.size(), 2u);
    ASSERT_EQ(source.subtitle_tracks.size(), 1u);

    const AudioExportInfo both{{AudioExportSettings{"passthru"}, AudioExportSettings{"passthru"}}};
    // A track without settings is left out of the output.
    const AudioExportInfo first_only{{AudioExportSettings{"passthru"}, std::nullopt}};
    const VideoSettings copy{VideoExportMode::SPLICORA, VideoExportQuality::NORMAL};
    const VideoSettings to_mpeg2{VideoExportMode::RECODE, VideoExportQuality::NORMAL, "mpeg2video"};
    const VideoSettings to_vp9{VideoExportMode::RECODE, VideoExportQuality::NORMAL, "libvpx-vp9"};
    // One flag per subtitle track, where false leaves the track out.
    const std::vector<bool> no_subtitles{false};

    struct Row {
        std::string name;
        std::string file;
        // Holds pointers to the settings declared above, which must outlive the rows. A null
        // subtitle pointer keeps the subtitle tracks; a null audio pointer stands for no audio
        // choices at all.
        StreamChoices choices;
        bool video;
        // The codec the video is written in: the source's own when copied, the encoder's when
        // re-encoded.
        AVCodecID video_codec;
        std::optional<std::string> subtitle;  // how the subtitle track goes out (none: not at all)
        // Each refusal is a media type and the index among tracks of that type, not the stream
        // index in the file: the PCM track is audio 1.
        std::vector<std::pair<AVMediaType, std::size_t>> refused;
    };
    // Several rows differ from another in one choice to single out the cause. MPEG-TS refuses the
    // PCM and subtitle tracks when both are chosen, and the same file name gives no refusal once
    // they are left out. WebM refuses copied H.264 but accepts the same source re-encoded to VP9.
    // Video missing from a sound file is no refusal.
    const std::vector<Row> rows = {
        {"Matroska copies everything", "o.mkv", {&copy, &both, nullptr}, true, AV_CODEC_ID_H264, "", {}},
        {"MP4 converts the subtitles to its own",
         "o.mp4",
         {&copy, &first_only, nullptr},
         true,
         AV_CODEC_ID_H264,
         "mov_text",
         {}},
        {"a subtitle track left out",
         "o.mp4",
         {&copy, &first_only, &no_subtitles},
         true,
         AV_CODEC_ID_H264,
         std::nullopt,
         {}},
        {"MPEG-TS takes no PCM and no text subtitles",
         "o.ts",
         {&copy, &both, nullptr},
         true,
         AV_CODEC_ID_H264,
         std::nullopt,
         {{AVMEDIA_TYPE_AUDIO, 1}, {AVMEDIA_TYPE_SUBTITLE, 0}}},
        {"a track left out is not checked",
         "o.ts",
         {&copy, &first_only, &no_subtitles},
         true,
         AV_CODEC_ID_H264,
         std::nullopt,
         {}},
        {"a sound file gets neither picture nor subtitles",
         "o.m4a",
         {&copy, &first_only, nullptr},
         false,
         AV_CODEC_ID_NONE,
         std::nullopt,
         {}},
        {"WebM holds no H.264 copied",
         "o.webm",
         {&copy, nullptr, &no_subtitles},
         true,
         AV_CODEC_ID_H264,
         std::nullopt,
         {{AVMEDIA_TYPE_VIDEO, 0}}},
        {"WebM holds the VP9 it is re-encoded to",
         "o.webm",
         {&to_vp9, nullptr, &no_subtitles},
         true,
         AV_CODEC_ID_VP9,
         std::nullopt,
         {}},
        {"WebM holds no MPEG-2 it would be re-encoded to",
         "o.webm",
         {&to_mpeg2, nullptr, &no_subtitles},
         true,
         AV_CODEC_ID_MPEG2VIDEO,
         std::nullopt,
         {{AVMEDIA_TYPE_VIDEO, 0}}},
        {"MP4 takes no PCM copied",
         "o.mp4",
         {&copy, &both, &no_subtitles},
         true,
         AV_CODEC_ID_H264,
         std::nullopt,
         {{AVMEDIA_TYPE_AUDIO, 1}}},
        {"a program stream by its own name takes no AAC",
         "o.PS",
         {&copy, &first_only, &no_subtitles},
         true,
         AV_CODEC_ID_H264,
         std::nullopt,
         {{AVMEDIA_TYPE_AUDIO, 0}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const OutputStreamPlan plan = plan_output_streams(source, "/out/" + row.file, row.choices);
        // A format is expected even in the rows with refusals: a refused stream does not make the
        // container unknown.
        ASSERT_NE(plan.format, nullptr);
        EXPECT_EQ(plan.video, row.video);
        // For a sound file the codec has no meaning, so it is not compared.
        if (row.video) EXPECT_EQ(plan.video_codec, row.video_codec);
        // The plan repeats the audio choices as given, even for a track it refuses; callers must
        // read the refusals as well.
        EXPECT_EQ(plan.audio, row.choices.audio ? *row.choices.audio : AudioExportInfo{});
        ASSERT_EQ(plan.subtitles.size(), 1u);
        // If a row expects refusals and no subtitle, the entry is not compared, so the test leaves
        // open what the plan holds for a refused subtitle track.
        if (row.refused.empty() || row.subtitle) EXPECT_EQ(plan.subtitles[0], row.subtitle);
        std::vector<std::pair<AVMediaType, std::size_t>> refused;
        for (const StreamRefusal& r : plan.refusals) refused.emplace_back(r.type, r.track);
        // The order counts too: the MPEG-TS row expects the audio refusal before the subtitle one.
        EXPECT_EQ(refused, row.refused);
    }
    // An unknown extension shows as a null format in the plan, not as an exception.
    EXPECT_EQ(plan_output_streams(source, "/out/o.nosuchformat", {}).format, nullptr);
}

}  // namespace
}  // namespace splicora
