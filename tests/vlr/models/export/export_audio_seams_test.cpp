// The sound an export encodes anew (a track converted to a codec the format holds, and the mixed
// track), judged by decoding it against the source's kept sound at every seam: Matroska stamps
// its packets in whole milliseconds, so both sources of the mix and the converted track must stay
// on their own sample grids across the cuts.
#include <gtest/gtest.h>

#include "splicora/splicora.h"
#include "support/fixtures.h"
#include "vlr/media/export/audio_mix_generator.h"
#include "vlr/models/export/export_configuration_model.h"
#include "vlr/models/export/export_execution_model.h"
#include "vlr/models/export/export_stream_plan.h"

#include <QCoreApplication>

extern "C" {
#include <libavformat/avformat.h>
}

#include <cmath>
#include <cstring>
#include <filesystem>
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

constexpr double RATE = 48000;

// H.264 at 25 frames a second in groups of 12 with B-frames, a 440 Hz tone as AAC stereo and the
// same tone as Opus mono, at a steady level.
fs::path aac_and_opus_tones() {
    const std::string tone = "sine=frequency=440:sample_rate=48000:duration=6";
    std::vector<std::string> args = {"-f", "lavfi", "-i", "testsrc2=size=160x90:rate=25:duration=6"};
    args.insert(args.end(),
                {"-f", "lavfi", "-i", tone, "-filter_complex", "[1:a]asplit[a][b];[a]pan=stereo|c0=c0|c1=c0[s]"});
    args.insert(args.end(), {"-map", "0:v", "-map", "[s]", "-map", "[b]", "-t", "6"});
    args.insert(args.end(), {"-c:v", "libx264", "-g", "12", "-bf", "2", "-pix_fmt", "yuv420p"});
    args.insert(args.end(), {"-c:a:0", "aac", "-aac_pns", "0", "-c:a:1", "libopus"});
    return test::ffmpeg_fixture("seams_aac_opus_tones.mkv", args);
}

// Three ranges of whole pictures, each cut inside a group, with more than a second between them
// (more than the pre-roll of a read: each read after a cut starts afresh).
const std::vector<KeptSegment> KEPT = {
    {Fraction(5, 25), Fraction(25, 25)}, {Fraction(62, 25), Fraction(85, 25)}, {Fraction(117, 25), Fraction(140, 25)}};

// The audio stream `index` of the file, decoded by the ffmpeg tool to mono at 48 kHz.
std::vector<float> decoded_mono(const fs::path& file, int index) {
    const auto r = test::run_process({"ffmpeg", "-v", "error", "-nostdin", "-i", file.string(), "-map",
                                      "0:a:" + std::to_string(index), "-ac", "1", "-ar", "48000", "-f", "f32le", "-"});
    std::vector<float> out(r.out.size() / sizeof(float));
    std::memcpy(out.data(), r.out.data(), out.size() * sizeof(float));
    return out;
}

// The shift (samples) that best lines up `window` samples of `out` from `out_at` with `src` from
// `src_at`, within +-`reach` (under half the tone's period, which would make it ambiguous).
std::optional<long> best_shift(const std::vector<float>& out, long out_at, const std::vector<float>& src, long src_at,
                               long window, long reach) {
    if (out_at < 0 || out_at + window > static_cast<long>(out.size())) return std::nullopt;
    if (src_at - reach < 0 || src_at + reach + window > static_cast<long>(src.size())) return std::nullopt;
    double best = -2;
    long best_at = 0;
    for (long s = -reach; s <= reach; ++s) {
        double dot = 0, a = 0, b = 0;
        for (long i = 0; i < window; ++i) {
            const double x = out[static_cast<std::size_t>(out_at + i)];
            const double y = src[static_cast<std::size_t>(src_at + s + i)];
            dot += x * y;
            a += x * x;
            b += y * y;
        }
        const double score = a > 0 && b > 0 ? dot / std::sqrt(a * b) : -1;
        if (score > best) {
            best = score;
            best_at = s;
        }
    }
    return best_at;
}

// Where the decoded sound of the file's audio stream `index` starts against its first picture
// (seconds): its first packet, and after what an Opus decoder drops there (its pre-skip); and
// where that picture lies.
struct Starts {
    double sound = 0;
    double picture = 0;
};
std::optional<Starts> starts_of(const fs::path& file, int index) {
    AVFormatContext* ctx = nullptr;
    if (avformat_open_input(&ctx, file.c_str(), nullptr, nullptr) < 0) return std::nullopt;
    std::optional<Starts> out;
    if (avformat_find_stream_info(ctx, nullptr) >= 0) {
        const AVStream* video = nullptr;
        const AVStream* audio = nullptr;
        int audio_seen = 0;
        for (unsigned i = 0; i < ctx->nb_streams; ++i) {
            const AVStream* st = ctx->streams[i];
            if (st->codecpar->codec_type == AVMEDIA_TYPE_VIDEO && !video) video = st;
            if (st->codecpar->codec_type == AVMEDIA_TYPE_AUDIO && audio_seen++ == index) audio = st;
        }
        if (video && audio && video->start_time != AV_NOPTS_VALUE && audio->start_time != AV_NOPTS_VALUE) {
            const double dropped =
                audio->codecpar->codec_id == AV_CODEC_ID_OPUS ? audio->codecpar->initial_padding / RATE : 0.0;
            const double picture = double(video->start_time) * av_q2d(video->time_base);
            out = Starts{double(audio->start_time) * av_q2d(audio->time_base) + dropped - picture, picture};
        }
    }
    avformat_close_input(&ctx);
    return out;
}

double rms(const std::vector<float>& v, long at, long length) {
    double sum = 0;
    for (long i = at; i < at + length; ++i)
        sum += double(v[static_cast<std::size_t>(i)]) * v[static_cast<std::size_t>(i)];
    return std::sqrt(sum / double(length));
}

struct SeamCase {
    std::string format;
    VideoExportMode mode;
    // The output audio streams encoded anew, and the source track each follows (-1: the mix).
    std::vector<std::pair<int, int>> encoded;
    // The mix's encoder, when not the format's own.
    std::string mix_codec = "";
    // Seconds of the encoder's priming a player plays before the first picture (AAC's in
    // Matroska, which declares no codec delay for it).
    double priming_played = 0;
};

class EncodedSoundAtSeams : public ::testing::TestWithParam<SeamCase> {};

TEST_P(EncodedSoundAtSeams, StaysOnTheSourcesSampleGridAndKeepsItsLevel) {
    const SeamCase& c = GetParam();
    const fs::path fixture = aac_and_opus_tones();
    ASSERT_FALSE(fixture.empty());
    auto source = std::make_shared<splicora::MediaContainer>(fixture.string());
    ASSERT_EQ(source->audio_tracks.size(), 2u);
    const fs::path dir = test::scratch_dir("export_audio_seams_" + c.format + "_" +
                                           std::to_string(splicora::to_value(c.mode)) + c.mix_codec);
    const fs::path out = dir / ("out." + c.format);
    auto info = std::make_shared<MixInfo>();
    info->track_levels = {1.0, 1.0};
    splicora::AudioExportSettings settings{c.mix_codec.empty() ? mix_encoder_for(c.format) : c.mix_codec};
    settings.bitrate = exporting::default_audio_bitrate(settings.codec, 2);
    const ExportConfig job(out.string(), {true, true}, std::vector<std::string>(2), true, info,
                           std::make_shared<splicora::AudioExportSettings>(settings), c.mode, 1, "copy", false, KEPT,
                           {fixture.string()}, {});
    ExportConfigurationModel configuration;
    const ValidationResult verdict = configuration.validate_with_source(job, source.get());
    ASSERT_TRUE(verdict.is_valid) << verdict.error_message;
    ExportExecutionModel execution;
    ASSERT_TRUE(execution.start_export(source, job, true));
    ASSERT_EQ(execution.status(), ExportStatus::COMPLETED);
    EXPECT_EQ(test::run_process({"ffmpeg", "-v", "error", "-i", out.string(), "-f", "null", "-"}).err, "");

    const std::vector<float> src_aac = decoded_mono(fixture, 0);
    const std::vector<float> src_opus = decoded_mono(fixture, 1);
    const long window = 1024;
    const long reach = 48;  // 1 ms
    for (const auto& [stream, track] : c.encoded) {
        SCOPED_TRACE("output audio stream " + std::to_string(stream));
        const std::vector<float> sound = decoded_mono(out, stream);
        ASSERT_FALSE(sound.empty());
        // The encoder's priming, which a container without times before its start (Matroska)
        // keeps in front of the first picture: every stream moves on for it by whole frames
        // (the first picture stays on the frame grid), and the sound stays in step with it.
        const std::optional<Starts> starts = starts_of(out, stream);
        ASSERT_TRUE(starts.has_value());
        const double frames = starts->picture * 25;
        EXPECT_NEAR(frames, std::round(frames), 0.03) << "first picture at " << starts->picture << " s";
        EXPECT_GE(starts->picture, -1e-6);
        EXPECT_NEAR(starts->sound, -c.priming_played, 1e-3) << "where the sound starts against the first picture";
        const double sound_zero = -starts->sound;  // the first picture's place in `sound` (seconds)
        std::ostringstream seen;
        std::optional<long> first_shift;
        std::optional<double> first_level;
        double span_start = 0;  // in the output, seconds
        for (std::size_t k = 0; k < KEPT.size(); ++k) {
            // 20 ms into each span, clear of the encoder's spread of the cut itself.
            const long out_at = std::lround((sound_zero + span_start + 0.02) * RATE);
            const long src_at = std::lround((KEPT[k].first.to_double() + 0.02) * RATE);
            const double level = rms(sound, out_at, window);
            if (track >= 0) {
                // The converted track plays the source's samples at the kept time, the same at every span.
                const auto shift = best_shift(sound, out_at, track == 0 ? src_aac : src_opus, src_at, window, reach);
                ASSERT_TRUE(shift.has_value()) << "span " << k;
                seen << " shift " << *shift;
                if (!first_shift) first_shift = shift;
                EXPECT_LE(std::abs(*shift - *first_shift), 1) << "span " << k << ":" << seen.str();
                EXPECT_LE(std::abs(*shift), reach / 2) << "span " << k << ":" << seen.str();
            }
            // The level stays: the mix's two tones stay lined up as in the source.
            seen << " level " << level;
            if (!first_level) first_level = level;
            EXPECT_NEAR(level / *first_level, 1.0, 0.03) << "span " << k << ":" << seen.str();
            span_start += (KEPT[k].second - KEPT[k].first).to_double();
        }
        RecordProperty("stream_" + std::to_string(stream), seen.str());
    }
}

std::string seam_case_name(const ::testing::TestParamInfo<SeamCase>& info) {
    return info.param.format + "_" + std::to_string(splicora::to_value(info.param.mode)) +
           (info.param.mix_codec.empty() ? "" : "_" + info.param.mix_codec);
}

// MOV holds no Opus: that track is converted to AAC (stream 1), and the mix follows (stream 2).
// Matroska copies both tracks: only the mix is encoded.
INSTANTIATE_TEST_SUITE_P(Formats, EncodedSoundAtSeams,
                         ::testing::Values(SeamCase{"mov", VideoExportMode::SPLICORA, {{1, 1}, {2, -1}}},
                                           SeamCase{"mov", VideoExportMode::RECODE, {{1, 1}, {2, -1}}},
                                           SeamCase{"mkv", VideoExportMode::SPLICORA, {{2, -1}}},
                                           SeamCase{"mkv", VideoExportMode::SPLICORA, {{2, -1}}, "aac", 1024 / RATE}),
                         seam_case_name);

}  // namespace
}  // namespace vlr::models
