/*
 * Encodes a sine tone with the cloud model's audio encoders and reads the result back with
 * independent tools: the base64 text is decoded, written to a scratch file and handed to ffprobe
 * and ffmpeg, which the machine must provide. The rows of FORMATS drive the parameterised cases,
 * and a last case checks which encoder a provider selects. The encoder's log line is captured too,
 * because its sample count and duration are part of what is checked.
 */
#include "vlr/models/transcription/cloud_transcription_model.h"

#include "support/fixtures.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

extern "C" {
#include <libavutil/base64.h>
}

#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace vlr::models {
namespace {

// A 440 Hz sine at 16 kHz with a peak of 0.4, inside the -1 to 1 range of float audio.
std::vector<float> tone(std::size_t samples) {
    std::vector<float> audio(samples);
    for (std::size_t i = 0; i < samples; ++i)
        audio[i] = 0.4f * static_cast<float>(std::sin(2 * M_PI * 440.0 * i / 16000.0));
    return audio;
}

// The buffer starts as long as the text, more than enough since 4 characters give at most 3 bytes,
// and is cut to the size returned. A failed decode returns a negative size: the expectation
// records it and the clamp to 0 gives an empty string instead of a huge resize.
std::string decode_base64(const std::string& text) {
    std::string bytes(text.size(), '\0');
    const int size =
        av_base64_decode(reinterpret_cast<std::uint8_t*>(bytes.data()), text.c_str(), static_cast<int>(bytes.size()));
    EXPECT_GE(size, 0);
    bytes.resize(static_cast<std::size_t>(std::max(size, 0)));
    return bytes;
}

struct Format {
    const char* name;
    std::string (*encode)(std::span<const float>);
    const char* extension;
    const char* codec;   // as ffprobe names it
    const char* format;  // as ffprobe names the container
    const char* log_prefix;
    int frame_samples;  // the decoder's frame size: the tolerance of the decoded length
};

// A row added here runs through both parameterised cases; its name must be unique, as it becomes
// the test's suffix.
const Format FORMATS[] = {
    {"Vorbis", &CloudTranscriptionModel::encode_audio_ogg, "ogg", "vorbis", "ogg", "OGG encode debug: ", 1024},
    {"Mp3", &CloudTranscriptionModel::encode_audio_mp3, "mp3", "mp3", "mp3", "MP3 encode debug: ", 1152},
};

class CloudAudioEncoding : public testing::TestWithParam<Format> {};

// The upload is a complete file of its container that FFmpeg decodes back to the input's length.
TEST_P(CloudAudioEncoding, DecodesBackToThePackagedDuration) {
    const Format& f = GetParam();
    // 37000 samples at 16 kHz are 2.3125 s, which the log line checked below shows as 2.31s.
    const std::size_t samples = 16000 * 2 + 5000;  // not a multiple of any frame size
    test::LogCapture log(splicora::logging::Level::INFO);
    const std::string text = f.encode(tone(samples));

    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    EXPECT_EQ(text.size() % 4, 0u);

    const auto dir = test::scratch_dir(std::string("cloud_encoding_") + f.name);
    const auto file = dir / (std::string("upload.") + f.extension);
    {
        // The inner scope closes the stream, so all bytes are on disk before ffprobe opens the
        // file.
        std::ofstream out(file, std::ios::binary);
        const std::string bytes = decode_base64(text);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    const auto probe = test::run_process({"ffprobe", "-v", "error", "-show_entries",
                                          "format=format_name:stream=codec_name,sample_rate,channels", "-of",
                                          "default=noprint_wrappers=1", file.string()});
    ASSERT_EQ(probe.exit_code, 0) << probe.err;
    // The newline in each pattern makes the value match to its end: "channels=1" alone would also
    // accept 16 channels.
    EXPECT_NE(probe.out.find(std::string("codec_name=") + f.codec + "\n"), std::string::npos) << probe.out;
    EXPECT_NE(probe.out.find("sample_rate=16000\n"), std::string::npos) << probe.out;
    EXPECT_NE(probe.out.find("channels=1\n"), std::string::npos) << probe.out;
    EXPECT_NE(probe.out.find(std::string("format_name=") + f.format + "\n"), std::string::npos) << probe.out;

    const auto decoded = test::run_process({"ffmpeg", "-v", "error", "-i", file.string(), "-f", "f32le", "-"});
    ASSERT_EQ(decoded.exit_code, 0) << decoded.err;
    // ffmpeg can report a damaged frame and still exit with 0, so its error output has to be empty
    // as well.
    EXPECT_TRUE(decoded.err.empty()) << decoded.err;
    const auto decoded_samples = static_cast<long>(decoded.out.size() / sizeof(float));
    // Codecs work in whole frames, so the length may differ by up to one: for Vorbis 35976 to
    // 38024 samples pass.
    EXPECT_LE(std::labs(decoded_samples - static_cast<long>(samples)), f.frame_samples)
        << "decoded " << decoded_samples << " of " << samples;

    const auto lines = log.messages("vlr.models.cloud_transcription_model");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(
        lines[0].rfind(std::string(f.log_prefix) + "input_samples=37000 input_duration=2.31s, decoded_samples=", 0), 0u)
        << lines[0];
    EXPECT_NE(lines[0].find(" rate=16000"), std::string::npos) << lines[0];
}

// The encoder's frame size does not have to divide the input and a single sample still gives a
// file; audio without a sample has nothing to read back and fails.
TEST_P(CloudAudioEncoding, ShortInputsGiveCompleteFiles) {
    const Format& f = GetParam();
    EXPECT_ANY_THROW(f.encode({}));
    for (std::size_t samples : {std::size_t{1}, std::size_t{16000}}) {
        test::LogCapture log(splicora::logging::Level::INFO);
        const std::string text = f.encode(tone(samples));
        EXPECT_FALSE(text.empty()) << samples;
        if (samples == 16000) {
            const auto lines = log.messages("vlr.models.cloud_transcription_model");
            ASSERT_EQ(lines.size(), 1u);
            // Searching backwards from position 0 can only match at the start, so this is a prefix
            // test.
            EXPECT_EQ(lines[0].rfind(std::string(f.log_prefix) + "input_samples=16000 input_duration=1.00s,", 0), 0u)
                << lines[0];
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, CloudAudioEncoding, testing::ValuesIn(FORMATS),
                         [](const testing::TestParamInfo<Format>& info) { return std::string(info.param.name); });

// The provider picks the encoding: MP3 for "assemblyai", Ogg Vorbis for every other provider.
TEST(CloudAudioEncodingChoice, ProviderSelectsTheContainer) {
    CloudTranscriptionModel model;
    const auto audio = tone(8000);
    const auto magic = [](const std::string& text) { return decode_base64(text).substr(0, 4); };
    EXPECT_EQ(magic(model.encode_audio(audio)), "OggS");
    model.set_provider(PROVIDER_ASSEMBLYAI);
    const std::string mp3 = decode_base64(model.encode_audio(audio));
    ASSERT_GE(mp3.size(), 3u);
    const bool id3 = mp3.compare(0, 3, "ID3") == 0;
    // An MP3 file opens with an ID3 tag or directly with a frame, whose first eleven bits are set.
    // The casts matter where char is signed: 0xFF would otherwise compare as -1.
    const bool sync = static_cast<unsigned char>(mp3[0]) == 0xFF && (static_cast<unsigned char>(mp3[1]) & 0xE0) == 0xE0;
    EXPECT_TRUE(id3 || sync);
}

}  // namespace
}  // namespace vlr::models
