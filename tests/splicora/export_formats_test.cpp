/*
 * Pins the export tables and enum conversions to literal expectations, then checks the sound-only
 * rows against FFmpeg's own muxer and codec registries. Changing a codec, an extension or a
 * message therefore means changing the expectations here too. The registry checks depend on the
 * linked FFmpeg build: an encoder named in a row but left out of that build fails the test. Each
 * test stands alone and shares no state with the others.
 */
#include "splicora/export_formats.h"

#include "splicora/output_format.h"

#include <gtest/gtest.h>

#include <algorithm>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace splicora {
namespace {

// Lookups by name are case-sensitive, and unknown input gives nullopt instead of a fallback. An
// audio codec's value is its encoder name, so "libmp3lame" belongs to MP3 while "mp3" matches
// nothing.
TEST(ExportFormats, EnumsConvertBothWays) {
    EXPECT_EQ(to_value(VideoExportMode::SPLICORA), 1);
    EXPECT_EQ(to_value(VideoExportMode::RECODE), 3);
    EXPECT_EQ(video_export_mode_from_name("KEYFRAMES"), VideoExportMode::KEYFRAMES);
    EXPECT_EQ(video_export_mode_from_name("keyframes"), std::nullopt);
    EXPECT_EQ(video_export_mode_from_value(4), std::nullopt);
    EXPECT_EQ(to_name(VideoExportQuality::NEAR_LOSSLESS), "NEAR_LOSSLESS");
    EXPECT_EQ(video_export_quality_from_value(0 + 1), VideoExportQuality::LOW);
    EXPECT_EQ(video_export_quality_from_value(6), VideoExportQuality::LOSSLESS);
    EXPECT_EQ(to_value(AudioCodec::MP3), "libmp3lame");
    EXPECT_EQ(to_name(AudioCodec::MP3), "MP3");
    EXPECT_EQ(audio_codec_from_value("passthru"), AudioCodec::PASSTHRU);
    EXPECT_EQ(audio_codec_from_value("mp3"), std::nullopt);
    EXPECT_EQ(to_value(AudioChannels::SURROUND_5_1), "5.1");
    EXPECT_EQ(audio_channels_from_value("5.1"), AudioChannels::SURROUND_5_1);
    EXPECT_EQ(audio_channels_from_name("SURROUND_5_1"), AudioChannels::SURROUND_5_1);
    EXPECT_EQ(to_value(VideoCodec::COPY), "copy");
    EXPECT_EQ(video_codec_from_value("hevc"), VideoCodec::HEVC);
    EXPECT_EQ(video_codec_from_name("AV1"), VideoCodec::AV1);
    // Every member round-trips through its value and its name.
    for (auto m : all_video_export_modes()) {
        EXPECT_EQ(video_export_mode_from_value(to_value(m)), m);
        EXPECT_EQ(video_export_mode_from_name(to_name(m)), m);
    }
    for (auto m : all_video_export_qualities()) EXPECT_EQ(video_export_quality_from_name(to_name(m)), m);
    for (auto m : all_video_codecs()) EXPECT_EQ(video_codec_from_value(to_value(m)), m);
    for (auto m : all_audio_codecs()) EXPECT_EQ(audio_codec_from_name(to_name(m)), m);
    for (auto m : all_audio_channels()) EXPECT_EQ(audio_channels_from_value(to_value(m)), m);
    // The loops above visit only what the lists hold, so a member left out of a list would go
    // unnoticed by them. This count catches that for audio codecs and has to change whenever one
    // is added.
    EXPECT_EQ(all_audio_codecs().size(), 8u);
}

TEST(ExportFormats, CrfTable) {
    // A lower CRF means less loss, so the numbers fall as the quality rises, down to 0 for
    // LOSSLESS.
    const std::pair<VideoExportQuality, int> table[] = {
        {VideoExportQuality::LOW, 23},          {VideoExportQuality::NORMAL, 18},
        {VideoExportQuality::HIGH, 14},         {VideoExportQuality::INDISTINGUISHABLE, 8},
        {VideoExportQuality::NEAR_LOSSLESS, 3}, {VideoExportQuality::LOSSLESS, 0},
    };
    for (const auto& [q, crf] : table) EXPECT_EQ(get_crf_for_quality(q), crf);
    // A plain integer is not read as a quality's value: 6 converts to LOSSLESS above, whose CRF is
    // 0, yet the integer 6 gives 18, the same as NORMAL. An enum value outside the members, such
    // as 42, ends at 18 too.
    EXPECT_EQ(get_crf_for_quality(6), 18);
    EXPECT_EQ(get_crf_for_quality(static_cast<VideoExportQuality>(42)), 18);
}

// The one table of sound-only formats holds what FFmpeg does: each row's muxer is a sound-only one
// that refuses no codec the row copies or encodes to, and each encoder exists.
TEST(ExportFormats, SoundOnlyTableMatchesTheMuxers) {
    // The muxer's codec table refuses none of them (a header check would need each codec's own
    // configuration data).
    const auto holds = [](const AVOutputFormat* muxer, AVCodecID codec) {
        // The query gives 1 for a codec the muxer takes, 0 for one it refuses and a negative error
        // when it cannot tell. Comparing with 0 lets the "cannot tell" answer pass, so only a
        // clear refusal fails.
        return avformat_query_codec(muxer, codec, FF_COMPLIANCE_NORMAL) != 0;
    };
    for (const SoundOnlyFormat& row : sound_only_formats()) {
        SCOPED_TRACE(row.ext);
        // Looked up by the muxer's short name alone, with no file name to fall back on.
        const AVOutputFormat* muxer = av_guess_format(row.muxer.c_str(), nullptr, nullptr);
        // An ASSERT leaves the whole test, so the rows after a failing one go unchecked; the calls
        // below need a real muxer.
        ASSERT_NE(muxer, nullptr);
        EXPECT_TRUE(writes_sound_only(muxer));
        // Compares addresses, not contents: the lookup has to point into the very table being
        // walked. Two rows with the same extension would fail here, since one of them could not be
        // found.
        EXPECT_EQ(find_sound_only_format("." + row.ext), &row);
        // An empty list would let the loop over it pass without checking anything.
        ASSERT_FALSE(row.valid.empty());
        EXPECT_NE(std::find(row.valid.begin(), row.valid.end(), row.encoder), row.valid.end());
        for (const AudioCodec codec : row.valid) {
            // The codec's value doubles as FFmpeg's encoder name, so a member such as PASSTHRU,
            // which names no encoder, cannot stand in a row's valid list.
            const AVCodec* encoder = avcodec_find_encoder_by_name(to_value(codec).c_str());
            ASSERT_NE(encoder, nullptr) << to_value(codec);
            EXPECT_TRUE(holds(muxer, encoder->id)) << to_value(codec);
        }
        ASSERT_FALSE(row.copied.empty());
        for (const std::string& name : row.copied) {
            // Copied entries are codec names such as "vorbis", not encoder names such as
            // "libvorbis". Descriptors are found even when the build has no encoder for the codec,
            // which copying does not need.
            const AVCodecDescriptor* codec = avcodec_descriptor_get_by_name(name.c_str());
            ASSERT_NE(codec, nullptr) << name;
            EXPECT_TRUE(holds(muxer, codec->id)) << name;
        }
        // The single-track rule and the encoder choice read the same row.
        EXPECT_EQ(validate_audio_track_limits_for_container(row.ext, 2).empty(), !row.limit_named);
        EXPECT_EQ(get_default_audio_codec_for_container(row.ext), row.encoder);
        EXPECT_EQ(get_valid_audio_codecs_for_container(row.ext), row.valid);
        // Asking for passthrough by way of this call still gives a real encoder: for "ogg" it is
        // "libopus".
        EXPECT_EQ(get_compatible_codec_for_format(AudioCodec::PASSTHRU, row.ext), to_value(row.encoder));
    }
    // Ogg keeps Vorbis and Opus as they are and encodes to Opus.
    const SoundOnlyFormat* ogg = find_sound_only_format("OGG");
    ASSERT_NE(ogg, nullptr);
    EXPECT_EQ(ogg->copied, (std::vector<std::string>{"vorbis", "opus"}));
    EXPECT_EQ(ogg->encoder, AudioCodec::LIBOPUS);
    EXPECT_EQ(find_sound_only_format("mp4"), nullptr);
}

TEST(ExportFormats, AudioOnlyFormats) {
    EXPECT_EQ(get_audio_only_formats(),
              (std::vector<std::string>{"mp3", "flac", "ogg", "wav", "m4a", "ipod", "aac", "opus"}));
    auto list = get_audio_only_formats();
    list.clear();
    EXPECT_EQ(get_audio_only_formats().size(), 8u);
    EXPECT_TRUE(is_audio_only_format(".M4A"));
    // Case and any number of leading dots are ignored, but spaces are not trimmed: " mp3" is
    // refused below.
    EXPECT_TRUE(is_audio_only_format("..ipod"));
    EXPECT_TRUE(is_audio_only_format("AAC"));
    EXPECT_TRUE(is_audio_only_format(".opus"));
    // Every audio-only extension is written by a muxer the list knows, and no video muxer is in it.
    for (const std::string& ext : get_audio_only_formats()) {
        const AVOutputFormat* muxer = av_guess_format(nullptr, ("x." + ext).c_str(), nullptr);
        if (ext == "ipod") continue;  // no file extension of its own: the muxer of M4A files
        ASSERT_NE(muxer, nullptr) << ext;
        EXPECT_TRUE(is_audio_only_muxer(muxer->name)) << ext << " " << muxer->name;
    }
    for (const char* muxer : {"mp4", "matroska", "webm", "mpegts", "avi", "mxf", "mov"})
        EXPECT_FALSE(is_audio_only_muxer(muxer)) << muxer;
    EXPECT_FALSE(is_audio_only_format("mp4"));
    EXPECT_FALSE(is_audio_only_format(" mp3"));
    // Case is ignored here but a leading dot is not: "OGG" finds the row and swaps AAC for its
    // encoder, while ".ogg" finds none and leaves AAC as asked. Pass the extension without its
    // dot.
    EXPECT_EQ(get_compatible_codec_for_format(AudioCodec::AAC, "OGG"), "libopus");
    EXPECT_EQ(get_compatible_codec_for_format(AudioCodec::AAC, ".ogg"), "aac");
    EXPECT_EQ(get_compatible_codec_for_format(AudioCodec::FLAC, "mkv"), "flac");
    EXPECT_EQ(get_compatible_codec_for_format(AudioCodec::AAC, "wav"), "pcm_s16le");
}

// Trims spaces and tabs, lowers the case, then maps the one alias "h265" to "hevc". "x265" is no
// alias and stays itself.
TEST(ExportFormats, VideoCodecNames) {
    EXPECT_EQ(normalize_video_codec_name("  HEVC \t"), "hevc");
    EXPECT_EQ(normalize_video_codec_name(" H265 "), "hevc");
    EXPECT_EQ(normalize_video_codec_name("   "), "");
    EXPECT_EQ(normalize_video_codec_name(""), "");
    EXPECT_EQ(normalize_video_codec_name("X265"), "x265");
    EXPECT_EQ(normalize_video_codec_name("Copy"), "copy");
}

TEST(ExportFormats, ValidationMessages) {
    struct Case {
        const char* encoder;
        const char* ext;
        std::vector<std::string> expected;
    };
    // The encoder name is normalized and the extension loses its dot and case before the check, so
    // " h265 " with ".ogg" is reported as H.265 in OGG. An empty encoder name gives no message.
    const Case video[] = {
        {" h265 ", ".ogg", {"H.265 video codec is not supported in OGG containers"}},
        {"HEVC", "MP3", {"H.265 video codec is not supported in MP3 containers"}},
        {"h264", "OGG", {"H.264 video codec is not supported in OGG containers"}},
        {"h264", "mp3", {}},
        {"vp9", "mp4", {}},
        {"", "ogg", {}},
        {"hevc", "mkv", {}},
    };
    for (const auto& c : video) {
        EXPECT_EQ(validate_video_container_compat(c.encoder, c.ext), c.expected) << c.encoder << " " << c.ext;
    }
    struct TrackCase {
        const char* ext;
        long long count;
        std::vector<std::string> expected;
    };
    // Sound-only formats differ: "wav" and "ogg" report a second track, "ipod" and "aac" do not.
    // Zero tracks is accepted, as the rule only sets an upper limit.
    const TrackCase tracks[] = {
        {"wav", 2, {"WAV format can only have 1 audio track, but 2 were selected"}},
        {".OGG", 3, {"OGG format can only have 1 audio track, but 3 were selected"}},
        {"ipod", 2, {}},
        {"aac", 2, {}},
        {"mkv", 5, {}},
        {"ogg", 1, {}},
        {"ogg", 0, {}},
    };
    for (const auto& c : tracks) {
        EXPECT_EQ(validate_audio_track_limits_for_container(c.ext, c.count), c.expected) << c.ext << " " << c.count;
    }
}

TEST(ExportFormats, ContainerCodecTables) {
    using A = AudioCodec;
    using V = VideoCodec;
    struct Row {
        const char* ext;
        std::vector<A> audio;
        A audio_default;
        std::vector<V> video;
        V video_default;
    };
    // Lists are compared in order, and in each row the default is the first entry of its list, so
    // reordering a list counts as a change. Unknown and empty extensions share one fallback, AAC
    // and MP3 with H264 and HEVC.
    const Row rows[] = {
        {"mp3", {A::MP3}, A::MP3, {V::H264, V::HEVC}, V::H264},
        {"flac", {A::FLAC}, A::FLAC, {V::H264, V::HEVC}, V::H264},
        {"wav", {A::PCM_S16LE, A::PCM_F32LE}, A::PCM_S16LE, {V::H264, V::HEVC}, V::H264},
        {"ogg", {A::LIBOPUS, A::LIBVORBIS}, A::LIBOPUS, {V::H264, V::HEVC}, V::H264},
        {"m4a", {A::AAC}, A::AAC, {V::H264, V::HEVC}, V::H264},
        {"ipod", {A::AAC}, A::AAC, {V::H264, V::HEVC}, V::H264},
        {"mp4", {A::AAC, A::MP3}, A::AAC, {V::H264, V::HEVC, V::AV1}, V::H264},
        {"mov", {A::AAC, A::MP3}, A::AAC, {V::H264, V::HEVC}, V::H264},
        {"mkv",
         {A::AAC, A::MP3, A::LIBOPUS, A::FLAC, A::PCM_S16LE},
         A::AAC,
         {V::H264, V::HEVC, V::VP9, V::AV1},
         V::H264},
        {".WEBM", {A::LIBOPUS, A::LIBVORBIS}, A::LIBOPUS, {V::VP9, V::AV1}, V::VP9},
        {"avi", {A::MP3, A::PCM_S16LE}, A::MP3, {V::H264}, V::H264},
        {"xyz", {A::AAC, A::MP3}, A::AAC, {V::H264, V::HEVC}, V::H264},
        {"", {A::AAC, A::MP3}, A::AAC, {V::H264, V::HEVC}, V::H264},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(get_valid_audio_codecs_for_container(r.ext), r.audio) << r.ext;
        EXPECT_EQ(get_default_audio_codec_for_container(r.ext), r.audio_default) << r.ext;
        EXPECT_EQ(get_valid_video_codecs_for_container(r.ext), r.video) << r.ext;
        EXPECT_EQ(get_default_video_codec_for_container(r.ext), r.video_default) << r.ext;
    }
}

}  // namespace
}  // namespace splicora
