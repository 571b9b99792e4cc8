// The recovery readers on files made by ffmpeg, held against what libavformat and ffmpeg's own
// bitstream tracer report, and the builders' output fed back to ffmpeg.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "splicora/splicora.h"
#include "support/fixtures.h"
#include "vlr/media/mp4_recovery/mp4_generated.h"
#include "vlr/media/mp4_recovery/mp4_recovery_atoms.h"

namespace vlr::media {
namespace {

using test::GeneratedMp4;

class Mp4GeneratedFile : public ::testing::TestWithParam<GeneratedMp4> {};

TEST_P(Mp4GeneratedFile, ParseMoovAgreesWithLibavformat) {
    const auto path = test::generated_path(GetParam());
    ASSERT_FALSE(path.empty());
    const ByteString file = test::read_file(path);
    // Tracks and streams are paired by index below, so both sides must list them in the same
    // order; the id and type checks catch a mismatch.
    const std::vector<TrackInfo> tracks = parse_moov(file);
    const std::vector<test::DemuxedStream> streams = test::demux(path);
    ASSERT_EQ(tracks.size(), streams.size());
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        SCOPED_TRACE("track " + std::to_string(i));
        const TrackInfo& t = tracks[i];
        const test::DemuxedStream& s = streams[i];
        EXPECT_EQ(t.track_id, static_cast<std::uint32_t>(s.id));
        EXPECT_EQ(t.track_type, s.video ? "video" : "audio");
        EXPECT_EQ(static_cast<long long>(t.sample_sizes.size()), s.nb_frames);
        EXPECT_EQ(s.time_base_num, 1);
        EXPECT_EQ(t.timescale, static_cast<std::uint32_t>(s.time_base_den));
        ASSERT_FALSE(t.chunk_offsets.empty());
        ASSERT_FALSE(s.packets.empty());
        EXPECT_EQ(t.chunk_offsets.front(), s.packets.front().sample_offset);
        // Compares position and size of each sample in order, so a wrong chunk run, a wrong size
        // or a missing last sample shows up here even when the first offset is right.
        EXPECT_EQ(expand_chunk_samples(t), s.packets);
        // The entries are runs, not samples: one run of 50 samples is a single entry. The sum of
        // the run lengths has to cover each frame.
        std::uint64_t stts_samples = 0;
        for (const TimeToSampleEntry& e : t.sample_durations) stts_samples += e.sample_count;
        EXPECT_EQ(static_cast<long long>(stts_samples), s.nb_frames);

        switch (s.codec_id) {
            case AV_CODEC_ID_H264:
                EXPECT_EQ(t.codec_id, "avc1");
                ASSERT_TRUE(t.avcc_config);
                EXPECT_FALSE(t.hvcc_config);
                EXPECT_EQ(parse_avcc(s.extradata), t.avcc_config);
                EXPECT_EQ(t.avcc_config->profile, s.profile & 0xFF);  // without FFmpeg's constraint flags
                EXPECT_EQ(t.avcc_config->level, s.level);
                // slices_of below steps over 4-byte length prefixes, which fits these files as
                // long as this holds.
                EXPECT_EQ(t.avcc_config->nal_length_size, 4);
                EXPECT_EQ(t.avcc_config->sps_list.size(), 1u);
                EXPECT_EQ(t.avcc_config->pps_list.size(), 1u);
                // Rebuilt, the record is the file's own up to its profile-dependent extension.
                {
                    const ByteString rebuilt = build_extradata_h264(*t.avcc_config);
                    // Fatal, because the next line forms an iterator at rebuilt.size(), which
                    // would lie past the end of a shorter extradata.
                    ASSERT_LE(rebuilt.size(), s.extradata.size());
                    EXPECT_EQ(rebuilt, ByteString(s.extradata.begin(), s.extradata.begin() + rebuilt.size()));
                }
                break;
            case AV_CODEC_ID_HEVC:
                EXPECT_EQ(t.codec_id, "hvc1");
                ASSERT_TRUE(t.hvcc_config);
                EXPECT_FALSE(t.avcc_config);
                EXPECT_EQ(parse_hvcc(s.extradata), t.hvcc_config);
                EXPECT_EQ(t.hvcc_config->general_profile_idc, s.profile);
                EXPECT_EQ(t.hvcc_config->general_level_idc, s.level);
                EXPECT_EQ(t.hvcc_config->nal_length_size, 4);
                EXPECT_EQ(t.hvcc_config->vps_list.size(), 1u);
                EXPECT_EQ(t.hvcc_config->sps_list.size(), 1u);
                EXPECT_EQ(t.hvcc_config->pps_list.size(), 1u);
                // The first byte of an HEVC NAL unit header holds a zero bit, the six type bits
                // and one bit of the layer id. A VPS starts with 0x40, and 0x40 >> 1 is 32.
                EXPECT_EQ(t.hvcc_config->vps_list.at(0).at(0) >> 1, 32);
                break;
            case AV_CODEC_ID_AAC:
                EXPECT_EQ(t.codec_id, "mp4a");
                ASSERT_TRUE(t.aac_config);
                EXPECT_EQ(t.aac_config->raw_asc, s.extradata);
                EXPECT_EQ(build_extradata_aac(*t.aac_config), s.extradata);
                // AAC LC, for example, is profile 1 in FFmpeg and audio object type 2 in the
                // stream's configuration.
                EXPECT_EQ(t.aac_config->audio_object_type, s.profile + 1);  // FFmpeg's AAC profiles count from 0
                EXPECT_EQ(t.aac_config->sampling_frequency, s.sample_rate);
                // The two numbers agree for the mono and stereo files used here. They are not the
                // same thing in general: channel configuration 7 means eight channels.
                EXPECT_EQ(t.aac_config->channel_configuration, s.channels);
                break;
            case AV_CODEC_ID_OPUS:
                EXPECT_EQ(t.codec_id, "Opus");
                ASSERT_TRUE(t.opus_config);
                EXPECT_EQ(t.opus_config->output_channel_count, s.channels);
                EXPECT_EQ(t.opus_config->input_sample_rate, 48000);
                // The demuxer turns dOps into an OpusHead packet: the identification header we build.
                EXPECT_EQ(create_ogg_opus_header(*t.opus_config).first, s.extradata);
                break;
            default: ADD_FAILURE() << "unexpected codec " << s.codec_id;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Files, Mp4GeneratedFile, ::testing::ValuesIn(test::generated_mp4s()),
                         [](const auto& info) { return test::generated_test_name(info.param); });

// ---- H.264 picture order fields against ffmpeg's bitstream tracer -----------------------------------

struct TracedSlice {
    int nal_unit_type = 0;
    long long frame_num = 0;
    // Stays empty when the slice header has no such field, as with picture order count type 2; the
    // test reads it with value() for type 0 alone.
    std::optional<long long> pic_order_cnt_lsb;
};

struct Trace {
    // Syntax element name to value. The first occurrence wins, so an SPS repeated later in the
    // stream does not overwrite what was read first.
    std::map<std::string, long long> sps;
    std::vector<TracedSlice> slices;
};

// The SPS fields and slice headers that `-bsf:v trace_headers` prints for the file's video.
Trace trace_h264(const std::filesystem::path& path) {
    // The tracer prints through ffmpeg's log, which goes to stderr. That is why the log level is
    // not lowered here, unlike in the decode runs below, and why r.err is what gets parsed.
    const test::ProcessResult r =
        test::run_process({"ffmpeg", "-hide_banner", "-nostdin", "-i", path.string(), "-map", "0:v", "-c", "copy",
                           "-bsf:v", "trace_headers", "-f", "null", "-"});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    Trace trace;
    // Matches the end of the log prefix, a bit position, a name, the bits and the value, as in "]
    // 3 nal_unit_type 00101 = 5", which yields "nal_unit_type" and 5. An element printed with an
    // index, such as "name[0]", does not match, since blanks must follow the word characters.
    const std::regex line(R"(\]\s+\d+\s+(\w+)\s+[01]+ = (-?\d+))");
    std::istringstream in(r.err);
    std::string text;
    int nal_type = -1;
    while (std::getline(in, text)) {
        std::smatch m;
        if (!std::regex_search(text, m, line)) continue;
        const std::string name = m[1];
        const long long value = std::stoll(m[2]);
        // This element opens each NAL unit, so the type kept here tells which unit the following
        // lines belong to. A slice entry is pushed at once, and the later back() calls therefore
        // have an entry to fill in.
        if (name == "nal_unit_type") {
            nal_type = static_cast<int>(value);
            if (nal_type == 1 || nal_type == 5) trace.slices.push_back({nal_type, 0, std::nullopt});
        } else if (nal_type == 7 && !trace.sps.count(name)) {
            trace.sps[name] = value;
        } else if ((nal_type == 1 || nal_type == 5) && name == "frame_num") {
            trace.slices.back().frame_num = value;
        } else if ((nal_type == 1 || nal_type == 5) && name == "pic_order_cnt_lsb") {
            trace.slices.back().pic_order_cnt_lsb = value;
        }
    }
    return trace;
}

// The slice NAL units of the samples, in order (4-byte length prefixes).
std::vector<ByteString> slices_of(const std::vector<ByteString>& samples) {
    std::vector<ByteString> slices;
    for (const ByteString& s : samples) {
        std::size_t pos = 0;
        while (pos + 4 <= s.size()) {
            const std::uint32_t length = read_u32(s, pos);
            pos += 4;
            // Compared with the bytes that remain, not as pos + length against the size. A sample
            // whose last length runs past its end gives the units found before it.
            if (length > s.size() - pos) break;
            const int type = s[pos] & 0x1F;
            // Types 1 and 5 are the non-IDR and IDR slices. trace_h264 collects the same two, one
            // entry per NAL unit and not per picture, so the two lists line up by index.
            if (type == 1 || type == 5) slices.emplace_back(s.begin() + pos, s.begin() + pos + length);
            pos += length;
        }
    }
    return slices;
}

struct PocCase {
    int file;      // index into generated_mp4s()
    int poc_type;  // what libx264 chose for it
};

class Mp4H264Poc : public ::testing::TestWithParam<PocCase> {};

TEST_P(Mp4H264Poc, SpsAndSliceFieldsMatchTheTracer) {
    const auto path = test::generated_path(test::generated_mp4s()[GetParam().file]);
    ASSERT_FALSE(path.empty());
    const ByteString file = test::read_file(path);
    // The tests rely on the track order of the generated files: video at index 0 here, audio at
    // index 1 in audio_track_of.
    const TrackInfo video = parse_moov(file).at(0);
    ASSERT_TRUE(video.avcc_config);
    const auto info = parse_sps_for_poc(video.avcc_config->sps_list.at(0));
    ASSERT_TRUE(info);
    // Pins the encoder's choice. If both files came out with the same type, one branch of the
    // expected value below would no longer be exercised.
    EXPECT_EQ(info->pic_order_cnt_type, GetParam().poc_type);
    const Trace trace = trace_h264(path);
    EXPECT_EQ(info->log2_max_frame_num_minus4, trace.sps.at("log2_max_frame_num_minus4"));
    EXPECT_EQ(info->pic_order_cnt_type, trace.sps.at("pic_order_cnt_type"));
    EXPECT_EQ(info->frame_mbs_only_flag, trace.sps.at("frame_mbs_only_flag") != 0);
    if (info->pic_order_cnt_type == 0)
        EXPECT_EQ(info->log2_max_pic_order_cnt_lsb_minus4, trace.sps.at("log2_max_pic_order_cnt_lsb_minus4"));

    const std::vector<ByteString> slices = slices_of(test::track_samples(file, video));
    // Must hold before the loop, which uses one index for both lists.
    ASSERT_EQ(slices.size(), trace.slices.size());
    ASSERT_FALSE(slices.empty());
    for (std::size_t i = 0; i < slices.size(); ++i) {
        const TracedSlice& t = trace.slices[i];
        // Type 0 carries the low bits of the order count in each slice header. For type 2 the
        // value follows from frame_num: an IDR slice gives 0, and a later slice with frame_num 3
        // gives 6. Only the coded frame_num enters, with no count of earlier wraps.
        const long long expected = info->pic_order_cnt_type == 0 ? t.pic_order_cnt_lsb.value()
                                   : t.nal_unit_type == 5        ? 0
                                                                 : 2 * t.frame_num;
        EXPECT_EQ(parse_slice_poc(slices[i], *info), expected) << "slice " << i;
    }
}

// File 0 is encoded with B-frames, so its output order differs from its decoding order and has to
// be coded. File 1 is baseline without B-frames, where type 2 can derive the order.
INSTANTIATE_TEST_SUITE_P(Files, Mp4H264Poc, ::testing::Values(PocCase{0, 0}, PocCase{1, 2}));

// ---- Builders fed back to ffmpeg ---------------------------------------------------------------------

void write_file(const std::filesystem::path& path, const ByteString& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Samples at 48 kHz in one Opus packet, from its TOC (and frame count byte for code 3).
int opus_packet_samples(const ByteString& packet) {
    const OpusToc toc = parse_opus_toc(packet.at(0));
    // A frame_count of 0 or less stands for code 3, where the low six bits of the second byte hold
    // the count. A second byte of 0x83 gives 3 frames, which at 960 samples each make 2880. A
    // one-byte packet of that kind makes at() throw.
    const int frames = toc.frame_count > 0 ? toc.frame_count : packet.at(1) & 0x3F;
    return toc.samples_per_frame * frames;
}

// The audio track of a generated file and its samples.
struct AudioTrack {
    TrackInfo track;
    std::vector<ByteString> samples;
};

AudioTrack audio_track_of(const GeneratedMp4& generated) {
    const auto path = test::generated_path(generated);
    // An ASSERT cannot be used in a function that returns a value, so a missing file gives an
    // empty result. The callers then stop at their check of the codec configuration.
    if (path.empty()) return {};
    const ByteString file = test::read_file(path);
    TrackInfo track = parse_moov(file).at(1);
    std::vector<ByteString> samples = test::track_samples(file, track);
    return {std::move(track), std::move(samples)};
}

TEST(Mp4Builders, AnOggOpusStreamOfRealPacketsDecodesWithoutCrcErrors) {
    const auto [audio, packets] = audio_track_of(test::generated_mp4s()[2]);
    ASSERT_TRUE(audio.opus_config);
    ASSERT_GT(packets.size(), 50u);

    const std::int64_t serial = 0x1234ABCD;
    const auto [head, tags] = create_ogg_opus_header(*audio.opus_config);
    // The two header packets get pages 0 and 1 with granule position 0, and the first one carries
    // the flag for the beginning of the stream. Audio pages therefore count from 2 in the loop.
    std::vector<ByteString> pages = {create_ogg_page(head, 0, serial, 0, true), create_ogg_page(tags, 0, serial, 1)};
    std::int64_t granule = 0;
    for (std::size_t i = 0; i < packets.size(); ++i) {
        // Added before the page is built, because a page's granule position counts the samples up
        // to the end of the last packet completed on it. With 960-sample packets the pages read
        // 960, 1920, 2880.
        granule += opus_packet_samples(packets[i]);
        pages.push_back(create_ogg_page(packets[i], granule, serial, static_cast<std::int64_t>(i) + 2, false,
                                        i + 1 == packets.size()));
    }
    ByteString ogg;
    for (const ByteString& p : pages) ogg.insert(ogg.end(), p.begin(), p.end());
    const auto dir = test::scratch_dir("mp4_ogg_opus");
    write_file(dir / "built.opus", ogg);

    const auto decode = [](const std::filesystem::path& p) {
        return test::run_process({"ffmpeg", "-v", "error", "-nostdin", "-i", p.string(), "-f", "null", "-"});
    };
    const test::ProcessResult clean = decode(dir / "built.opus");
    EXPECT_EQ(clean.exit_code, 0);
    EXPECT_EQ(clean.err, "");
    const test::ProcessResult probe = test::run_process({"ffprobe", "-v", "error", "-count_packets", "-show_entries",
                                                         "stream=nb_read_packets,codec_name,channels", "-of",
                                                         "default=nw=1", (dir / "built.opus").string()});
    // ffprobe prints the entries in its own order, not in the order of the -show_entries list, so
    // the expected text must follow that.
    EXPECT_EQ(probe.out, "codec_name=opus\nchannels=2\nnb_read_packets=" + std::to_string(packets.size()) + "\n");

    // The demuxer does check the checksum: one flipped CRC byte is reported.
    ByteString damaged = ogg;
    // The checksum occupies bytes 22 to 25 of an Ogg page header. Skipping the two header pages
    // and the first audio page puts the damage in the second audio page, so the stream is still
    // recognised as Opus. The XOR with a nonzero value guarantees that the byte changes.
    damaged[pages[0].size() + pages[1].size() + pages[2].size() + 22] ^= 0x5A;
    write_file(dir / "damaged.opus", damaged);
    EXPECT_NE(decode(dir / "damaged.opus").err.find("CRC mismatch"), std::string::npos);
}

TEST(Mp4Builders, AdtsFramedAacDecodesWithFfmpeg) {
    const auto [audio, frames] = audio_track_of(test::generated_mp4s()[0]);
    ASSERT_TRUE(audio.aac_config);
    ASSERT_GT(frames.size(), 50u);
    ByteString adts;
    for (const ByteString& f : frames) {
        // Built anew for each frame, since an ADTS header states the length of its own frame and
        // AAC frames vary in size. A wrong length would make the demuxer look for the next header
        // in the wrong place.
        const auto header = create_adts_header(*audio.aac_config, static_cast<std::int64_t>(f.size()));
        adts.insert(adts.end(), header.begin(), header.end());
        adts.insert(adts.end(), f.begin(), f.end());
    }
    const auto dir = test::scratch_dir("mp4_adts");
    write_file(dir / "built.aac", adts);
    const test::ProcessResult decoded = test::run_process(
        {"ffmpeg", "-v", "error", "-nostdin", "-f", "aac", "-i", (dir / "built.aac").string(), "-f", "null", "-"});
    EXPECT_EQ(decoded.exit_code, 0);
    EXPECT_EQ(decoded.err, "");
    const test::ProcessResult probe = test::run_process({"ffprobe", "-v", "error", "-f", "aac", "-count_frames",
                                                         "-show_entries", "stream=nb_read_frames,sample_rate,channels",
                                                         "-of", "default=nw=1", (dir / "built.aac").string()});
    // The rate and channel count come from the arguments of file 0. As raw AAC has no container to
    // supply them, ffprobe can only have learned them from the built headers.
    EXPECT_EQ(probe.out, "sample_rate=44100\nchannels=2\nnb_read_frames=" + std::to_string(frames.size()) + "\n");
}

}  // namespace
}  // namespace vlr::media
