/*
 * Checks the export rules from three sides: the format and codec tables, the validation of a whole
 * export job, and the model that keeps the last accepted job. Validation tests start from a Job
 * that passes, change a few fields, build an ExportConfig and compare the result with exact texts,
 * so rewording a message breaks them. When a job breaks several rules, the first one found becomes
 * the error and the later ones become warnings, which makes the order of the checks part of what
 * is tested. The format tests also ask FFmpeg, through the engine, whether its muxers agree with
 * the tables.
 */
#include "vlr/models/export/export_configuration_model.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <type_traits>

#include "splicora/splicora.h"
#include "support/fixtures.h"
#include "vlr/models/export/export_stream_plan.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace vlr::models {
namespace {

using splicora::Fraction;
using splicora::VideoExportMode;

// A job that passes every check unless a test changes it.
struct Job {
    std::string path = "/out/clip_edited.mp4";
    // One flag for each track, and only the true ones count as selected. The codecs list below
    // runs alongside it, so a test that adds tracks usually adds codecs too.
    std::vector<bool> tracks = {true};
    std::vector<std::string> codecs = {"aac"};
    bool mix = false;
    // With a video mode set, the encoder is compared with the container. "copy" passes even for
    // sound-only files, which is why the audio rows can leave both fields alone.
    std::optional<VideoExportMode> video_mode = VideoExportMode::SPLICORA;
    std::string encoder = "copy";
    bool segment_mode = false;
    std::vector<KeptSegment> kept = {{Fraction(0), Fraction(10)}};
    std::vector<std::string> sources = {};

    // Arguments go in by position, so a change to the ExportConfig constructor has to be matched
    // here. Each call builds a new config from the current fields, so one Job can be built more
    // than once.
    ExportConfig build() const {
        return ExportConfig(path, tracks, codecs, mix, nullptr, nullptr, video_mode, 1, encoder, segment_mode, kept,
                            sources, {});
    }
};

// The 20 names in alphabetical order, exactly as the "Unsupported format" message prints them. A
// format added to the tables has to be added here in its sorted place.
const std::string SUPPORTED_LIST =
    "aac, avi, flac, m2ts, m4a, mkv, mov, mp3, mp4, mpeg, mpg, mts, mxf, ogg, opus, ps, ts, vob, wav, webm";

TEST(ExportRecords, DefaultsAndRequiredFields) {
    // Checked while compiling: a config without its required fields must not be possible at all.
    static_assert(!std::is_default_constructible_v<ExportConfig>);
    ValidationResult a{true};
    ValidationResult b{true};
    EXPECT_TRUE(a.error_message.empty());
    EXPECT_TRUE(a.error_code.empty());
    a.warnings.push_back("x");
    // The warning pushed into a must not show up in b, so results may not share one list.
    EXPECT_TRUE(b.warnings.empty());

    const ExportProgress progress;
    EXPECT_EQ(progress.current, 0);
    EXPECT_EQ(progress.total, 0);
    EXPECT_TRUE(progress.first_update);

    EXPECT_EQ(to_value(ExportStatus::IDLE), "idle");
    EXPECT_EQ(to_value(ExportStatus::RUNNING), "running");
    EXPECT_EQ(to_value(ExportStatus::COMPLETED), "completed");
    EXPECT_EQ(to_value(ExportStatus::ERROR), "error");
    EXPECT_EQ(to_value(ExportStatus::CANCELLED), "cancelled");
}

TEST(ExportFormats, Tables) {
    // The joined list holds 13 + 7 = 20 formats. Adding a format to either table changes two of
    // these counts.
    EXPECT_EQ(supported_video_formats().size(), 13u);
    EXPECT_EQ(supported_audio_formats().size(), 7u);
    EXPECT_EQ(all_supported_formats().size(), 20u);
    // Leading dots and letter case are ignored, so "..MP4" is looked up as mp4.
    EXPECT_TRUE(is_supported_output_format("..MP4"));
    EXPECT_TRUE(is_supported_output_format("opus"));
    // ipod has a row in the sound-only table but is not offered as an output format. The
    // validation table below relies on the same difference.
    EXPECT_FALSE(is_supported_output_format("ipod"));
    EXPECT_FALSE(is_supported_output_format(""));
}

// The engine leaves the picture out of exactly the files the form calls audio-only.
TEST(ExportFormats, SoundOnlyMuxersAreTheAudioOnlyFormats) {
    for (const std::string& ext : all_supported_formats()) {
        const AVOutputFormat* muxer = splicora::output_format_for("/out/clip." + ext);
        // Stops the test on a format without a muxer, before the null pointer reaches the next
        // check.
        ASSERT_NE(muxer, nullptr) << ext;
        EXPECT_EQ(splicora::writes_sound_only(muxer), splicora::is_audio_only_format(ext)) << ext;
    }
}

// Every rule about sound-only files reads the one table: the form's copy check, the track limit,
// the conversion of a track and the mixed track's encoder.
TEST(ExportFormats, SoundOnlyRulesReadTheOneTable) {
    // The context owns the stream made from it, so freeing the context frees both and the stream
    // needs no cleanup of its own.
    std::unique_ptr<AVFormatContext, void (*)(AVFormatContext*)> owner(avformat_alloc_context(), avformat_free_context);
    ASSERT_NE(owner, nullptr);
    AVStream* stream = avformat_new_stream(owner.get(), nullptr);
    ASSERT_NE(stream, nullptr);
    // Sample rate and stereo layout stay fixed for the whole test, so only the codec differs from
    // one question to the next.
    stream->codecpar->codec_type = AVMEDIA_TYPE_AUDIO;
    stream->codecpar->sample_rate = 48000;
    av_channel_layout_default(&stream->codecpar->ch_layout, 2);
    // Returns the same stream each time with its codec id overwritten, so a result is good only
    // until the next call. A name FFmpeg does not know becomes AV_CODEC_ID_NONE instead of a null
    // dereference.
    const auto track_of = [&](const std::string& codec_name) {
        const AVCodecDescriptor* codec = avcodec_descriptor_get_by_name(codec_name.c_str());
        stream->codecpar->codec_id = codec ? codec->id : AV_CODEC_ID_NONE;
        return stream;
    };
    for (const splicora::SoundOnlyFormat& row : splicora::sound_only_formats()) {
        SCOPED_TRACE(row.ext);
        const std::string path = "/out/clip." + row.ext;
        // "ipod" is the M4A muxer's name, no file extension of its own.
        const bool writes_files = row.ext != "ipod";
        EXPECT_EQ(mix_encoder_for(row.ext), splicora::to_value(row.encoder));
        EXPECT_EQ(is_single_track_audio_format(row.ext), row.single_track);
        // No message and no conversion both mean that the track goes into the file as it is.
        for (const std::string& codec : row.copied) {
            EXPECT_EQ(validate_passthrough_codec_compat(row.ext, codec), std::nullopt) << codec;
            if (writes_files) EXPECT_EQ(audio_conversion_for(path, track_of(codec)), std::nullopt) << codec;
        }
        // A codec the row does not copy is encoded to the row's encoder, and the strict formats
        // name it in the copy check.
        const std::string other = row.ext == "mp3" ? "aac" : "mp3";
        if (writes_files) {
            const auto conversion = audio_conversion_for(path, track_of(other));
            // Must come before the conversion is dereferenced; a missing one ends the test here.
            ASSERT_TRUE(conversion.has_value());
            EXPECT_EQ(conversion->codec, splicora::to_value(row.encoder));
        }
        // A row without strict copying gives no message even though the track is re-encoded. The
        // next test shows both kinds: mp3 objects to aac, opus does not.
        EXPECT_EQ(validate_passthrough_codec_compat(row.ext, other).has_value(), row.strict_copy);
    }
}

TEST(ExportFormats, PassthroughCodecs) {
    struct Row {
        std::string container, codec;
        std::optional<std::string> message;
    };
    // The container is matched without its leading dot or letter case and printed in lower case,
    // while the codec is printed as given: "WAV" with "Mp3" reports 'wav' and 'Mp3'. The mp4 row
    // passes with pcm_s16le because no objection is raised for that container.
    const std::vector<Row> rows = {
        {"mp3", "aac", "'mp3' format does not support 'aac' codec passthrough. Enable audio mix to re-encode."},
        {".MP3", "MP3FLOAT", std::nullopt},
        {"mp3", "mp3on4float", std::nullopt},
        {"flac", "FLAC", std::nullopt},
        {"ogg", "vorbis", std::nullopt},
        {"ogg", "aac", "'ogg' format does not support 'aac' codec passthrough. Enable audio mix to re-encode."},
        {"wav", "pcm_s24le", std::nullopt},
        {"WAV", "Mp3", "'wav' format does not support 'Mp3' codec passthrough. Enable audio mix to re-encode."},
        {"m4a", "alac", std::nullopt},
        {"m4a", "opus", "'m4a' format does not support 'opus' codec passthrough. Enable audio mix to re-encode."},
        {"mp4", "pcm_s16le", std::nullopt},
        {"opus", "aac", std::nullopt},
    };
    for (const auto& row : rows)
        EXPECT_EQ(validate_passthrough_codec_compat(row.container, row.codec), row.message)
            << row.container << " " << row.codec;
    EXPECT_TRUE(infer_audio_codec_warnings("mp4", true, true).empty());
}

// One row: a change to the passing job, then the expected error, warnings and code.
struct ValidationRow {
    std::string name;
    std::function<void(Job&)> change;
    // Empty means that the job must be valid; the loop derives the expected is_valid from this.
    std::string error;
    std::vector<std::string> warnings;
    // No row sets a code, so failing jobs are expected to leave error_code empty as well.
    std::string code = "";
};

TEST(ExportValidation, Table) {
    const std::vector<ValidationRow> rows = {
        {"valid", [](Job&) {}, "", {}},
        {"empty path and no segments",
         [](Job& j) {
             // Two faults at once: the path is checked before the segments, so the path gives the
             // error and the missing segment becomes a warning.
             j.path = "";
             j.kept.clear();
         },
         "Choose an export file path.",
         {"Mark at least one keep segment."}},
        {"dot only in a folder",
         [](Job& j) { j.path = "/exports/day.2/clip"; },
         "Output path must have a file extension (e.g., .mp4, .mkv)",
         {}},
        {"upper-case extension", [](Job& j) { j.path = "/out/clip.MP4"; }, "", {}},
        {"path ending in a dot",
         [](Job& j) { j.path = "/out/clip."; },
         "Unsupported format '.'. Supported: " + SUPPORTED_LIST,
         {}},
        {"a name whose only dot leads it",
         [](Job& j) { j.path = "/out/.mp4"; },
         "Unsupported format '.'. Supported: " + SUPPORTED_LIST,
         {}},
        {"unsupported",
         [](Job& j) { j.path = "/out/clip.xyz"; },
         "Unsupported format '.xyz'. Supported: " + SUPPORTED_LIST,
         {}},
        {"ipod without tracks",
         [](Job& j) {
             // Fails twice: the extension is not an output format, yet the audio-only rule still
             // knows it and adds its warning.
             j.path = "/out/a.ipod";
             j.tracks = {false};
         },
         "Unsupported format '.ipod'. Supported: " + SUPPORTED_LIST,
         {"IPOD is audio-only and requires exactly 1 audio track"}},
        {"segment mode without #",
         [](Job& j) { j.segment_mode = true; },
         "Segment mode requires '#' in the file path. It will be replaced with the segment number (e.g., "
         "output_#.mp4 \u2192 output_1.mp4, output_2.mp4).",
         {}},
        {"segment mode with # in a folder",
         [](Job& j) {
             j.segment_mode = true;
             // A '#' anywhere in the path is enough, even in a folder name.
             j.path = "/out/#/clip.mp4";
         },
         "",
         {}},
        {"mp3 with mp3float",
         [](Job& j) {
             j.path = "/out/a.mp3";
             j.codecs = {"mp3float"};
         },
         "",
         {}},
        // A track the format cannot take as it is gets re-encoded by the export.
        {"mp3 with aac", [](Job& j) { j.path = "/out/a.mp3"; }, "", {}},
        {"empty codec never compared",
         [](Job& j) {
             j.path = "/out/a.mp3";
             j.codecs = {""};
         },
         "",
         {}},
        {"two tracks into mp3",
         [](Job& j) {
             j.path = "/out/a.mp3";
             // Three tracks but two selected, so the message says 2. The unselected first track is
             // not counted.
             j.tracks = {false, true, true};
             j.codecs = {"aac", "aac", "opus"};
         },
         "MP3 format can only have 1 audio track, but 2 were selected. Choose one track, or the mix alone.",
         {}},
        // The mix is one more track: in a file of one track it goes alone.
        {"wav with a track and the mix",
         [](Job& j) {
             j.path = "/out/a.wav";
             j.codecs = {"pcm_s16le"};
             // 1 track + 1 mix = 2, over the limit of one, even though the format could take the
             // codec unchanged.
             j.mix = true;
         },
         "WAV format can only have 1 audio track, but 2 were selected (1 track and the mix). Choose the mix alone "
         "or one track.",
         {}},
        {"m4a with two tracks and the mix",
         [](Job& j) {
             j.path = "/out/a.m4a";
             // 2 tracks + 1 mix = 3, and the message switches to the plural "2 tracks".
             j.tracks = {true, true};
             j.codecs = {"aac", "opus"};
             j.mix = true;
         },
         "M4A format can only have 1 audio track, but 3 were selected (2 tracks and the mix). Choose the mix alone "
         "or one track.",
         {}},
        {"wav with the mix alone",
         [](Job& j) {
             j.path = "/out/a.wav";
             // 0 tracks + 1 mix = 1, which meets the rule of exactly one track without any source
             // track selected.
             j.tracks = {false, false};
             j.codecs = {"aac", "opus"};
             j.mix = true;
         },
         "",
         {}},
        {"aac with two tracks",
         [](Job& j) {
             j.path = "/out/a.aac";
             j.tracks = {true, true};
             j.codecs = {"aac", "aac"};
         },
         "AAC format can only have 1 audio track, but 2 were selected. Choose one track, or the mix alone.",
         {}},
        {"mp4 with four tracks and the mix",
         [](Job& j) {
             // Five tracks in all, 4 + 1 mix, pass because the limit applies only to single-track
             // formats.
             j.tracks = {true, true, true, true};
             j.codecs = {"aac", "aac", "aac", "aac"};
             j.mix = true;
         },
         "",
         {}},
        {"aac without audio",
         [](Job& j) {
             j.path = "/out/a.aac";
             j.tracks = {false};
         },
         "AAC is audio-only and requires exactly 1 audio track",
         {}},
        {"opus without audio",
         [](Job& j) {
             j.path = "/out/a.opus";
             // An empty list counts as no audio, just like a list holding only false.
             j.tracks = {};
         },
         "OPUS is audio-only and requires exactly 1 audio track",
         {}},
        {"track count behind an earlier error",
         [](Job& j) {
             j.path = "/out/a.mp3";
             j.tracks = {true, true};
             j.codecs = {"aac", "aac"};
             // The segment check runs before the track count, so the count message moves from
             // error to warning.
             j.kept.clear();
         },
         "Mark at least one keep segment.",
         {"MP3 format can only have 1 audio track, but 2 were selected. Choose one track, or the mix alone."}},
        {"h264 in ogg",
         [](Job& j) {
             j.path = "/out/a.ogg";
             // Spaces and letter case around the encoder name are ignored; the message prints its
             // display form, H.264.
             j.encoder = " H264 ";
             j.codecs = {"vorbis"};
         },
         "H.264 video codec is not supported in OGG containers",
         {}},
        {"h265 in mp3",
         [](Job& j) {
             j.path = "/out/a.mp3";
             j.encoder = "h265";
             j.codecs = {"mp3"};
         },
         "H.265 video codec is not supported in MP3 containers",
         {}},
        {"no video: encoder not compared",
         [](Job& j) {
             j.path = "/out/a.ogg";
             j.encoder = "h264";
             j.codecs = {"vorbis"};
             // The same encoder and container as in the failing ogg row, but without video there
             // is nothing to refuse.
             j.video_mode.reset();
         },
         "",
         {}},
        {"flac without any track",
         [](Job& j) {
             j.path = "/out/a.flac";
             j.tracks = {false};
         },
         "FLAC is audio-only and requires exactly 1 audio track",
         {}},
    };
    ExportConfigurationModel model;
    for (const auto& row : rows) {
        // A fresh job for each row keeps one row's changes out of the next, while the shared model
        // shows that validation does not depend on earlier calls.
        Job job;
        row.change(job);
        const ValidationResult r = model.validate_config(job.build());
        EXPECT_EQ(r.is_valid, row.error.empty()) << row.name;
        EXPECT_EQ(r.error_message, row.error) << row.name;
        EXPECT_EQ(r.warnings, row.warnings) << row.name;
        EXPECT_EQ(r.error_code, row.code) << row.name;
    }
}

TEST(ExportValidation, OutputReplacingASourceIsRefused) {
    const auto dir = vlr::test::scratch_dir("export_overwrite");
    const auto source = dir / "clip.mp4";
    // The temporary stream closes at the end of this statement, so the file is on disk before the
    // link to it is made.
    std::ofstream(source) << "x";
    std::filesystem::create_symlink(source, dir / "link.mp4");

    ExportConfigurationModel model;
    // Three spellings of one file: the same text, a path through ".", and a symbolic link.
    // Comparing strings would catch only the first.
    for (const std::string& path : {source.string(), (dir / "." / "clip.mp4").string(), (dir / "link.mp4").string()}) {
        Job job;
        job.path = path;
        job.sources = {source.string()};
        const auto r = model.validate_config(job.build());
        EXPECT_FALSE(r.is_valid) << path;
        EXPECT_EQ(r.error_message, export_messages::OVERWRITES_SOURCE) << path;
    }
    Job other;
    // A new name in the source's own folder is fine; only the source file itself is protected.
    other.path = (dir / "clip_edited.mp4").string();
    other.sources = {source.string()};
    EXPECT_TRUE(model.validate_config(other.build()).is_valid);
}

TEST(ExportValidation, SetConfigKeepsTheLastAcceptedJob) {
    ExportConfigurationModel model;
    int announced = 0;
    // Connected without a receiver object, the lambda runs directly during the emit, so the count
    // is current as soon as set_config returns.
    QObject::connect(&model, &ExportConfigurationModel::config_changed, [&] { ++announced; });
    EXPECT_FALSE(model.config().has_value());

    Job good;
    EXPECT_TRUE(model.set_config(good.build()).is_valid);
    EXPECT_EQ(announced, 1);
    // Setting an equal job again still announces it; the model does not skip unchanged configs.
    EXPECT_TRUE(model.set_config(good.build()).is_valid);
    EXPECT_EQ(announced, 2);

    Job bad;
    bad.path = "";
    // A refused job must neither emit the signal nor replace the stored one, so the count stays at
    // 2 and the path below is still the good one.
    EXPECT_FALSE(model.set_config(bad.build()).is_valid);
    EXPECT_EQ(announced, 2);
    ASSERT_TRUE(model.config().has_value());
    EXPECT_EQ(model.config()->output_path, good.path);
}

TEST(ExportValidation, InterchangeTargets) {
    using exporters::XMLExportModes;
    // The mode is a supported one, so only the empty path can cause this error.
    EXPECT_EQ(validate_xml_export("", XMLExportModes::OTIO).error_message, export_messages::CHOOSE_TIMELINE_PATH);
    // Here the path is acceptable and the mode is what gets refused. Unlike a media export, a
    // timeline path needs no extension, as the accepted modes below show.
    EXPECT_EQ(validate_xml_export("/out/cut", XMLExportModes::FCPX).error_message, "FCPXML export is not supported");
    EXPECT_EQ(validate_xml_export("/out/cut", XMLExportModes::AAF).error_message, "AAF export is not supported");
    for (auto mode :
         {XMLExportModes::OTIO, XMLExportModes::FC7_XML, XMLExportModes::MLT, XMLExportModes::KDENLIVE_OTIO})
        EXPECT_TRUE(validate_xml_export("/out/cut", mode).is_valid);
}

}  // namespace
}  // namespace vlr::models
