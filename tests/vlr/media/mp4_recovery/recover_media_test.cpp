// The repair end to end on recordings made by the ffmpeg tool and cut off before their index, and
// the driver's fixed failures and progress phases.
#include "vlr/media/mp4_recovery/mp4_recovery.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <optional>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/fixtures.h"
#include "vlr/media/mp4_recovery/recovery_fixtures.h"

namespace vlr::media {
namespace {

namespace fs = std::filesystem;
using test::recovery_recordings;
using test::RecoveryCase;

// What the ffmpeg tool decodes of one stream: each frame's hash and its time span in seconds.
struct DecodedStream {
    std::vector<std::string> hashes;
    double first_time = 0;
    double end_time = 0;
};

// Uncompressed audio is regrouped into frames of 1024 samples: its packets are as long as the chunks
// a muxer happened to write.
DecodedStream decode_stream(const fs::path& file, const std::string& stream, int index = 0, bool regroup = false) {
    std::vector<std::string> argv = {"ffmpeg", "-v",          "error", "-nostdin",
                                     "-i",     file.string(), "-map",  "0:" + stream + ":" + std::to_string(index)};
    if (regroup) argv.insert(argv.end(), {"-af", "asetnsamples=n=1024:p=0"});
    argv.insert(argv.end(), {"-fps_mode", "passthrough", "-f", "framemd5", "-"});
    const auto r = vlr::test::run_process(argv);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    DecodedStream out;
    std::istringstream lines(r.out);
    std::string line;
    double tb = 0;
    bool first = true;
    while (std::getline(lines, line)) {
        if (line.rfind("#tb 0: ", 0) == 0) {
            const auto slash = line.find('/');
            tb = std::stod(line.substr(7, slash - 7)) / std::stod(line.substr(slash + 1));
        }
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        std::istringstream cells(line);
        std::string cell;
        while (std::getline(cells, cell, ',')) fields.push_back(cell.substr(cell.find_first_not_of(' ')));
        if (fields.size() < 6) continue;
        const double pts = std::stod(fields[2]) * tb;
        const double duration = std::stod(fields[3]) * tb;
        if (first) out.first_time = pts;
        first = false;
        out.end_time = std::max(out.end_time, pts + duration);
        out.hashes.push_back(fields[5]);
    }
    return out;
}

// The first `count` packets of a stream of `file` in decode order, copied into `target`.
fs::path first_packets(const fs::path& file, const std::string& stream, std::size_t count, const fs::path& target) {
    const auto r = vlr::test::run_process({"ffmpeg", "-v", "error", "-nostdin", "-y", "-i", file.string(), "-map",
                                           "0:" + stream + ":0", "-c", "copy", "-frames:" + stream,
                                           std::to_string(count), target.string()});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    return target;
}

// Standard error of a full decode: empty when every packet decodes cleanly.
std::string decode_errors(const fs::path& file) {
    const auto r =
        vlr::test::run_process({"ffmpeg", "-v", "error", "-nostdin", "-i", file.string(), "-f", "null", "-"});
    return r.exit_code == 0 ? r.err : "exit " + std::to_string(r.exit_code) + ": " + r.err;
}

// How the first video stream is to be shown: its pixel aspect and its side data (display matrix,
// stereo or spherical layout, ...).
std::string display_metadata(const fs::path& file) {
    const auto r =
        vlr::test::run_process({"ffprobe", "-v", "error", "-select_streams", "v:0", "-show_entries",
                                "stream=sample_aspect_ratio:stream_side_data", "-of", "compact", file.string()});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    return r.out;
}

// The hash of each packet of a stream's first track as stored, in decode order.
std::vector<std::string> packet_hashes(const fs::path& file, const std::string& stream) {
    const auto r = vlr::test::run_process({"ffmpeg", "-v", "error", "-nostdin", "-i", file.string(), "-map",
                                           "0:" + stream + ":0", "-c", "copy", "-f", "framemd5", "-"});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    std::vector<std::string> out;
    std::istringstream lines(r.out);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') continue;
        const auto comma = line.rfind(',');
        if (comma != std::string::npos) out.push_back(line.substr(line.find_first_not_of(' ', comma + 1)));
    }
    return out;
}

// Whether `part` appears in `whole` as one contiguous run, and where.
std::ptrdiff_t find_run(const std::vector<std::string>& whole, const std::vector<std::string>& part) {
    const auto it = std::search(whole.begin(), whole.end(), part.begin(), part.end());
    return it == whole.end() ? -1 : it - whole.begin();
}

// How the damaged file's mdat header is left beyond the missing index, as recorders killed before
// they close the file leave it.
enum class MdatHeader {
    AS_WRITTEN,
    SIZE_8,                  // the placeholder size some muxers write first: the header alone
    LARGE_SIZE_0,            // a 64-bit size field holding 0
    LARGE_SIZE_16,           // a 64-bit size field holding the header alone
    SIZE_0_CUT_AT_80,        // size 0 ("to the end"), the data cut off at 80 %
    CUT_INSIDE_VIDEO_FRAME,  // as written, the data cut off 40 % into the third-last video frame
    CUT_INSIDE_AUDIO_PACKET  // as written, the data cut off a quarter into the audio packet at 80 % of it
};

struct EndToEndCase {
    RecoveryCase recording;
    MdatHeader header = MdatHeader::AS_WRITTEN;
    std::string name = recording.name;
    std::optional<RecoveryCase> reference = {};  // made with other settings than the recording; absent: its own
};

// The recordings of a case, with its reference made as the case says.
test::RecoveryRecordings case_recordings(const EndToEndCase& c) {
    test::RecoveryRecordings rec = recovery_recordings(c.recording);
    if (c.reference) rec.reference = recovery_recordings(*c.reference, 4).reference;
    return rec;
}

// Where each sample of the recording's first video (or audio) track lies, in file order.
std::vector<SampleLocation> video_samples(const fs::path& file, bool audio = false) {
    const std::string bytes = vlr::test::read_text(file);
    const ByteView view(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    std::vector<SampleLocation> out;
    for (const TrackInfo& track : parse_moov(view)) {
        if (track.track_type != (audio ? TRACK_TYPE_AUDIO : TRACK_TYPE_VIDEO)) continue;
        out = expand_chunk_samples(track);
        break;
    }
    std::sort(out.begin(), out.end(),
              [](const SampleLocation& a, const SampleLocation& b) { return a.sample_offset < b.sample_offset; });
    return out;
}

// The damaged recording with its mdat header rewritten; the box before the mdat (8 bytes of "free"
// or "wide" in what ffmpeg writes) makes room for a 64-bit size. Returns where the data is cut.
std::uint64_t rewrite_mdat_header(const fs::path& damaged, const fs::path& intact, const fs::path& target,
                                  MdatHeader header) {
    std::string bytes = vlr::test::read_text(damaged);
    const std::size_t mdat = bytes.find("mdat") - 4;
    EXPECT_GE(mdat, 8u);
    auto put = [&](std::size_t at, std::uint64_t value, int width) {
        for (int i = 0; i < width; ++i) bytes[at + i] = static_cast<char>(value >> (8 * (width - 1 - i)));
    };
    std::uint64_t cut = bytes.size();
    switch (header) {
        case MdatHeader::AS_WRITTEN: break;
        case MdatHeader::SIZE_8: put(mdat, 8, 4); break;
        case MdatHeader::LARGE_SIZE_0:
        case MdatHeader::LARGE_SIZE_16:
            put(mdat - 8, 1, 4);
            bytes.replace(mdat - 4, 4, "mdat");
            put(mdat, header == MdatHeader::LARGE_SIZE_0 ? 0 : 16, 8);
            break;
        case MdatHeader::SIZE_0_CUT_AT_80:
            put(mdat, 0, 4);
            cut = mdat + 8 + (bytes.size() - mdat - 8) * 8 / 10;
            bytes.resize(cut);
            break;
        case MdatHeader::CUT_INSIDE_VIDEO_FRAME: {
            const std::vector<SampleLocation> video = video_samples(intact);
            EXPECT_GE(video.size(), 3u);
            const SampleLocation& frame = video[video.size() - 3];
            cut = frame.sample_offset + frame.sample_size * 4 / 10;
            bytes.resize(cut);
            break;
        }
        case MdatHeader::CUT_INSIDE_AUDIO_PACKET: {
            const std::vector<SampleLocation> audio = video_samples(intact, true);
            EXPECT_GE(audio.size(), 10u);
            const SampleLocation& packet = audio[audio.size() * 8 / 10];
            cut = packet.sample_offset + packet.sample_size / 4;
            bytes.resize(cut);
            break;
        }
    }
    vlr::test::write_text(target, bytes);
    return cut;
}

// Samples of each track of the intact recording that lie wholly before `cut`.
struct CompleteSamples {
    std::size_t video = 0;
    std::size_t audio = 0;
};
CompleteSamples samples_before(const fs::path& intact, std::uint64_t cut) {
    const std::string bytes = vlr::test::read_text(intact);
    const ByteView view(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    CompleteSamples n;
    for (const TrackInfo& track : parse_moov(view)) {
        for (const SampleLocation& s : expand_chunk_samples(track)) {
            if (s.sample_offset + s.sample_size > cut) continue;
            ++(track.track_type == TRACK_TYPE_VIDEO ? n.video : n.audio);
        }
    }
    return n;
}

class RecoveryEndToEnd : public ::testing::TestWithParam<EndToEndCase> {};

TEST_P(RecoveryEndToEnd, RecoversEveryFrameInSyncAndDecodesCleanly) {
    const RecoveryCase& c = GetParam().recording;
    const MdatHeader header = GetParam().header;
    const auto rec = case_recordings(GetParam());
    ASSERT_FALSE(rec.damaged.empty());
    ASSERT_TRUE(is_mp4_missing_moov(rec.damaged));
    ASSERT_FALSE(is_mp4_missing_moov(rec.intact));
    const fs::path dir = vlr::test::scratch_dir("recovery_e2e_" + GetParam().name);
    const fs::path out = dir / ("repaired." + c.container);
    fs::path damaged = rec.damaged;
    std::optional<CompleteSamples> complete;  // when the data is cut short
    if (header != MdatHeader::AS_WRITTEN) {
        damaged = dir / ("damaged." + c.container);
        const std::uint64_t cut = rewrite_mdat_header(rec.damaged, rec.intact, damaged, header);
        if (header != MdatHeader::SIZE_8 && header != MdatHeader::LARGE_SIZE_0 && header != MdatHeader::LARGE_SIZE_16) {
            complete = samples_before(rec.intact, cut);
        }
    }

    std::vector<RecoveryProgress> reports;
    RecoveryOptions options;
    options.progress_callback = [&](const RecoveryProgress& p) { reports.push_back(p); };
    const RecoveryResult r = recover_media(damaged, rec.reference, out, options);
    ASSERT_TRUE(r.success) << r.error.value_or("");
    EXPECT_EQ(r.output_path, out.string());
    EXPECT_EQ(r.video_codec, VideoCodec::H264);
    EXPECT_TRUE(r.audio_recovered);
    EXPECT_FALSE(r.error);
    if (header == MdatHeader::CUT_INSIDE_AUDIO_PACKET) {
        EXPECT_EQ(r.warning.value_or(""),
                  "The recording ends inside an audio packet that was never written whole: that packet is left out "
                  "of the repaired file.");
    } else {
        EXPECT_FALSE(r.warning) << *r.warning;
    }
    ASSERT_GE(reports.size(), 5u);
    EXPECT_EQ(reports.front(), (RecoveryProgress{"Analyzing reference file...", 0}));
    EXPECT_EQ(reports[1], (RecoveryProgress{"Scanning...", 5}));
    EXPECT_EQ(reports[reports.size() - 3], (RecoveryProgress{"Scanning complete", 85}));
    EXPECT_EQ(reports[reports.size() - 2], (RecoveryProgress{"Muxing output file...", 85}));
    EXPECT_EQ(reports.back(), (RecoveryProgress{"Recovery complete", 100}));

    EXPECT_EQ(decode_errors(out), "");
    // Shown as the original is (the ffmpeg tool turns the pictures by the display matrix too).
    EXPECT_EQ(display_metadata(out), display_metadata(rec.intact));
    if (c.rotation != 0) EXPECT_NE(display_metadata(out).find("|rotation=90"), std::string::npos);
    const DecodedStream video_in = decode_stream(rec.intact, "v");
    const DecodedStream video_out = decode_stream(out, "v");
    const bool pcm = test::is_pcm(c);
    const DecodedStream audio_in = decode_stream(rec.intact, "a", 0, pcm);
    const DecodedStream audio_out = decode_stream(out, "a", 0, pcm);
    if (complete) {
        // Cut short: every sample that lies wholly before the cut. The video as the original's
        // first packets in decode order decode (with B-frames not always the first pictures), the
        // audio as the original's first packets, from the original's first timestamps on.
        EXPECT_EQ(r.video_frames, static_cast<std::int64_t>(complete->video));
        EXPECT_EQ(r.audio_frames, static_cast<std::int64_t>(complete->audio));
        if (c.audio_tracks == 1 && !pcm) {
            std::vector<std::string> packets = packet_hashes(rec.intact, "a");
            packets.resize(std::min(packets.size(), complete->audio));
            EXPECT_EQ(packet_hashes(out, "a"), packets);
        }
        const DecodedStream video_expected = decode_stream(
            first_packets(rec.intact, "v", complete->video, dir / ("expected_video." + c.container)), "v");
        EXPECT_EQ(video_out.hashes, video_expected.hashes);
        EXPECT_NEAR(video_out.first_time, video_in.first_time, 1e-6);
        EXPECT_NEAR(video_out.end_time, video_expected.end_time, 1e-6);
        // The frames of the original's audio packets before the cut: all of them but those its edit
        // list hides at the start.
        const std::size_t hidden =
            samples_before(rec.intact, std::numeric_limits<std::uint64_t>::max()).audio - audio_in.hashes.size();
        ASSERT_GE(complete->audio, hidden);
        const std::vector<std::string> expected_audio(audio_in.hashes.begin(),
                                                      audio_in.hashes.begin() + (complete->audio - hidden));
        const std::ptrdiff_t at = find_run(audio_out.hashes, expected_audio);
        EXPECT_GE(at, 0);
        EXPECT_LE(at, 1);
        EXPECT_EQ(audio_out.hashes.size(), expected_audio.size() + static_cast<std::size_t>(at));
        return;
    }
    EXPECT_EQ(video_out.hashes, video_in.hashes);
    EXPECT_EQ(r.video_frames, static_cast<std::int64_t>(video_in.hashes.size()));
    EXPECT_NEAR(video_out.first_time, video_in.first_time, 1e-6);
    EXPECT_NEAR(video_out.end_time, video_in.end_time, 1e-6);

    // Every decoded audio frame of each of the original's tracks, in order; the repaired file may
    // also show the encoder's priming frame that the original's edit list hides.
    const double audio_frame = c.audio_codec == "libopus" ? 960.0 / 48000.0 : 1024.0 / c.sample_rate;
    for (int track = 0; track < c.audio_tracks; ++track) {
        const DecodedStream track_in = track == 0 ? audio_in : decode_stream(rec.intact, "a", track, pcm);
        const DecodedStream track_out = track == 0 ? audio_out : decode_stream(out, "a", track, pcm);
        const std::ptrdiff_t at = find_run(track_out.hashes, track_in.hashes);
        EXPECT_GE(at, 0) << "track " << track;
        EXPECT_LE(at, 1) << "track " << track;
        EXPECT_EQ(track_out.hashes.size(),
                  track_in.hashes.size() + static_cast<std::size_t>(std::max<std::ptrdiff_t>(at, 0)))
            << "track " << track;
        EXPECT_NEAR(track_out.first_time - video_out.first_time, track_in.first_time - video_in.first_time,
                    audio_frame + 1e-6)
            << "track " << track;
        EXPECT_NEAR(track_out.end_time - video_out.end_time, track_in.end_time - video_in.end_time, audio_frame + 1e-6)
            << "track " << track;
    }

    // Verified against the intact original, the same repair passes.
    RecoveryOptions verified;
    verified.cheating_path = rec.intact;
    const fs::path out2 = out.parent_path() / ("verified." + c.container);
    const RecoveryResult r2 = recover_media(damaged, rec.reference, out2, verified);
    EXPECT_TRUE(r2.success) << r2.error.value_or("");
    EXPECT_EQ(r2.video_frames, r.video_frames);
    EXPECT_EQ(r2.audio_frames, r.audio_frames);
}

// A QuickTime recording as phones and cameras write it: 720p at 29.97 frames per second with 44.1 kHz
// AAC, whose sound description (version 1) keeps the AAC configuration inside a "wave" box.
RecoveryCase quicktime(const std::string& name, bool timecode) {
    RecoveryCase c{name, "libx264", 2, "aac"};
    c.container = "mov";
    c.picture = "1280x720";
    c.rate = "30000/1001";
    c.sample_rate = 44100;
    c.timecode = timecode;
    c.seconds = 10;
    return c;
}

const RecoveryCase H264_AAC{"h264_aac", "libx264", 0, "aac"};

// Mono Opus behind H.264 with B-frames: the encoder's last packet, larger than the others, ends the
// data after the last video frame.
const RecoveryCase H264_BFRAMES_OPUS_MONO{"h264_bframes_opus_mono", "libx264", 2, "libopus", "mono"};

// Stereo Opus at a constant 96 kb/s: 240-byte packets whose TOC byte changes after the first few,
// when the encoder narrows the band.
RecoveryCase opus_constant_bitrate() {
    RecoveryCase c{"h264_opus_cbr", "libx264", 0, "libopus"};
    c.audio_bitrate = "96k";
    c.constant_bitrate = true;
    return c;
}

// Opus packets of 40 ms: libopus codes them as two 20 ms frames in one packet.
RecoveryCase opus_two_frame_packets() {
    RecoveryCase c{"h264_opus_40ms", "libx264", 0, "libopus"};
    c.opus_frame_ms = "40";
    return c;
}

// A QuickTime recording with uncompressed sound, as cameras and screen recorders write it: 16-bit
// little-endian ("sowt"), 16-bit big-endian ("twos") or 24-bit ("in24") samples of a microphone's noise.
RecoveryCase pcm_mov(const std::string& codec) {
    RecoveryCase c{"mov_" + codec, "libx264", 0, codec};
    c.container = "mov";
    c.noise = true;
    c.seconds = 10;
    return c;
}

// Parameter sets before every keyframe, as cameras write them.
RecoveryCase in_band_parameter_sets(const std::string& name) {
    RecoveryCase c{name, "libx264", 0, "aac"};
    c.x264_params = "repeat-headers=1";
    return c;
}

// Two audio tracks (a camera's two microphones).
RecoveryCase two_aac_tracks() {
    RecoveryCase c{"h264_two_aac", "libx264", 0, "aac"};
    c.audio_tracks = 2;
    return c;
}

// Two Opus tracks, whose packets after the last picture take turns as between the pictures.
RecoveryCase two_opus_tracks() {
    RecoveryCase c{"h264_two_opus", "libx264", 2, "libopus"};
    c.audio_tracks = 2;
    c.seconds = 12;
    return c;
}

// A phone's portrait clip: landscape pictures with a display matrix that turns them upright.
RecoveryCase portrait_phone_clip() {
    RecoveryCase c{"mov_portrait_phone", "libx264", 0, "aac"};
    c.container = "mov";
    c.rotation = 90;
    c.seconds = 10;
    return c;
}

// An action camera's MOV: a timecode track and a text track with a cue each second beside the video.
RecoveryCase camera_text_track() {
    RecoveryCase c{"mov_timecode_text", "libx264", 0, "aac"};
    c.container = "mov";
    c.timecode = true;
    c.text_track = true;
    c.seconds = 12;
    return c;
}

// An action camera's MOV with a data track of sensor records beside the video and sound.
RecoveryCase camera_data_track() {
    RecoveryCase c{"mov_data_track", "libx264", 2, "aac"};
    c.container = "mov";
    c.data_track = true;
    c.seconds = 12;
    return c;
}

INSTANTIATE_TEST_SUITE_P(
    Recordings, RecoveryEndToEnd,
    ::testing::Values(
        EndToEndCase{H264_AAC}, EndToEndCase{{"h264_bframes_aac", "libx264", 2, "aac"}},
        EndToEndCase{{"h264_opus", "libx264", 0, "libopus"}},
        EndToEndCase{{"h264_bframes_opus", "libx264", 2, "libopus"}}, EndToEndCase{opus_constant_bitrate()},
        EndToEndCase{opus_two_frame_packets()}, EndToEndCase{H264_BFRAMES_OPUS_MONO},
        EndToEndCase{H264_BFRAMES_OPUS_MONO, MdatHeader::CUT_INSIDE_VIDEO_FRAME,
                     "h264_bframes_opus_mono_cut_inside_video_frame"},
        EndToEndCase{H264_BFRAMES_OPUS_MONO, MdatHeader::CUT_INSIDE_AUDIO_PACKET,
                     "h264_bframes_opus_mono_cut_inside_audio_packet"},
        EndToEndCase{{"h264_opus", "libx264", 0, "libopus"},
                     MdatHeader::CUT_INSIDE_AUDIO_PACKET,
                     "h264_opus_cut_inside_audio_packet"},
        EndToEndCase{{"h264_aac_5_1", "libx264", 0, "aac", "5.1"}}, EndToEndCase{quicktime("mov_720p_aac", false)},
        EndToEndCase{quicktime("mov_720p_aac_timecode", true)},
        EndToEndCase{H264_AAC, MdatHeader::SIZE_8, "mdat_size_8"},
        EndToEndCase{H264_AAC, MdatHeader::LARGE_SIZE_0, "mdat_large_size_0"},
        EndToEndCase{H264_AAC, MdatHeader::LARGE_SIZE_16, "mdat_large_size_16"},
        EndToEndCase{H264_AAC, MdatHeader::SIZE_0_CUT_AT_80, "mdat_size_0_cut_at_80"},
        EndToEndCase{pcm_mov("pcm_s16le")}, EndToEndCase{pcm_mov("pcm_s16be")}, EndToEndCase{pcm_mov("pcm_s24le")},
        EndToEndCase{in_band_parameter_sets("h264_in_band_sets_plain_reference"), MdatHeader::AS_WRITTEN,
                     "h264_in_band_sets_plain_reference", H264_AAC},
        EndToEndCase{in_band_parameter_sets("h264_in_band_sets")}, EndToEndCase{two_aac_tracks()},
        EndToEndCase{two_opus_tracks()}, EndToEndCase{camera_text_track()}, EndToEndCase{camera_data_track()},
        EndToEndCase{portrait_phone_clip()}),
    [](const auto& info) { return info.param.name; });

// A reference made with other settings than the recording: refused, naming what differs, and
// nothing written.
struct MismatchCase {
    std::string name;
    RecoveryCase reference;
    std::string expected_error;
};

class RecoveryMismatch : public ::testing::TestWithParam<MismatchCase> {};

TEST_P(RecoveryMismatch, IsRefusedNamingWhatDiffersAndNothingIsWritten) {
    const MismatchCase& c = GetParam();
    const auto rec = recovery_recordings(H264_AAC, 4);
    const fs::path reference = vlr::test::ffmpeg_fixture("recovery_mismatch_ref_" + c.name + ".mp4",
                                                         test::recording_args(c.reference, 3, 330));
    const fs::path dir = vlr::test::scratch_dir("recovery_mismatch_" + c.name);
    const RecoveryResult r = recover_media(rec.damaged, reference, dir / "out.mp4");
    EXPECT_FALSE(r.success);
    EXPECT_EQ(r.error.value_or(""), c.expected_error);
    EXPECT_FALSE(r.output_path);
    EXPECT_TRUE(fs::is_empty(dir));
}

RecoveryCase with(RecoveryCase c, const std::function<void(RecoveryCase&)>& change) {
    change(c);
    return c;
}

INSTANTIATE_TEST_SUITE_P(
    Table, RecoveryMismatch,
    ::testing::Values(
        MismatchCase{"resolution", with(H264_AAC, [](RecoveryCase& c) { c.picture = "640x360"; }),
                     "The video does not match the reference (640x360, Baseline profile): the recording's pictures "
                     "are not made with its settings; choose a reference recorded by the same camera with the same "
                     "picture size and quality settings"},
        MismatchCase{"profile",
                     with(H264_AAC,
                          [](RecoveryCase& c) {
                              c.preset = "veryfast";
                              c.profile = "high";
                          }),
                     "The video does not match the reference (320x180, High profile): the recording's pictures are "
                     "not made with its settings; choose a reference recorded by the same camera with the same "
                     "picture size and quality settings"},
        MismatchCase{"audio_rate", with(H264_AAC, [](RecoveryCase& c) { c.sample_rate = 44100; }),
                     "The audio does not match the reference: 48000 Hz in the damaged file, 44100 Hz in the "
                     "reference: choose a reference recorded at 48000 Hz by the same camera"},
        MismatchCase{"audio_channels", with(H264_AAC, [](RecoveryCase& c) { c.channel_layout = "mono"; }),
                     "The audio does not match the reference: 2 channels in the damaged file, 1 in the reference: "
                     "choose a reference recorded with 2 channels by the same camera"},
        // The audio runs at the reference's rate against more pictures a second: the frame rate
        // differs, not the audio.
        MismatchCase{"frame_rate", with(H264_AAC, [](RecoveryCase& c) { c.rate = "25"; }),
                     "The frame rate does not match the reference: 30 frames per second in the damaged file, 25 in "
                     "the reference: choose a reference recorded at 30 frames per second by the same camera"},
        // Half the pictures a second measure the audio at half its rate: still the frame rate differs.
        MismatchCase{"half_frame_rate", with(H264_AAC, [](RecoveryCase& c) { c.rate = "15"; }),
                     "The frame rate does not match the reference: 30 frames per second in the damaged file, 15 in "
                     "the reference: choose a reference recorded at 30 frames per second by the same camera"}),
    [](const auto& info) { return info.param.name; });

// A clip recorded without sound beside a reference with sound: its video is repaired alone, and the
// result says the reference's sound was not found. A reference of sound alone is refused saying so.
TEST(RecoverMedia, AClipWithoutSoundIsRepairedAloneAndAReferenceWithoutVideoIsNamed) {
    const auto silent = recovery_recordings(with(H264_AAC, [](RecoveryCase& c) { c.audio_codec = ""; }), 6);
    const auto reference = recovery_recordings(H264_AAC, 4).reference;
    const fs::path dir = vlr::test::scratch_dir("recovery_without_sound");
    const RecoveryResult r = recover_media(silent.damaged, reference, dir / "out.mp4");
    ASSERT_TRUE(r.success) << r.error.value_or("");
    EXPECT_EQ(r.warning.value_or(""),
              "The reference's sound track was not found in the recording: the repaired file holds its video alone.");
    EXPECT_EQ(r.audio_frames, 0);
    EXPECT_EQ(decode_errors(dir / "out.mp4"), "");
    EXPECT_EQ(decode_stream(dir / "out.mp4", "v").hashes, decode_stream(silent.intact, "v").hashes);

    const fs::path sound_only = vlr::test::ffmpeg_fixture(
        "recovery_ref_sound_only.m4a",
        {"-f", "lavfi", "-i", "sine=frequency=330:sample_rate=48000:duration=3", "-c:a", "aac", "-b:a", "64k"});
    const auto rec = recovery_recordings(H264_AAC, 4);
    const RecoveryResult refused = recover_media(rec.damaged, sound_only, dir / "refused.mp4");
    EXPECT_FALSE(refused.success);
    EXPECT_EQ(refused.error.value_or(""),
              "The reference holds sound but no video: choose a video recording made by the same camera with the same "
              "settings");
    EXPECT_FALSE(fs::exists(dir / "refused.mp4"));
}

// A reference of 1.5 s of still, plain pictures beside a recording whose pictures grow busy after
// 5 s (sizes the reference never shows): the repair stops there and says the reference is the
// cause and how long one needs to be; a reference of 10 s says its pictures are the smaller.
TEST(RecoverMedia, AReferenceTooShortForThePicturesIsNamedAsTheCause) {
    const auto args = [](const std::string& video, const std::string& seconds) {
        return std::vector<std::string>{
            "-f",   "lavfi", "-i",   video,     "-f",       "lavfi",     "-i",   "sine=frequency=440:sample_rate=48000",
            "-t",   seconds, "-c:v", "libx264", "-preset",  "ultrafast", "-g",   "15",
            "-crf", "23",    "-bf",  "0",       "-pix_fmt", "yuv420p",   "-c:a", "aac",
            "-b:a", "64k"};
    };
    const fs::path intact =
        vlr::test::ffmpeg_fixture("recovery_busy_after_5s.mp4",
                                  args("testsrc2=size=640x360:rate=30,noise=alls=60:allf=t:enable='gte(t,5)'", "20"));
    const fs::path damaged = vlr::test::cut_before_moov(intact);
    const fs::path dir = vlr::test::scratch_dir("recovery_short_reference");
    const struct {
        const char* seconds;
        const char* opening;
    } cases[] = {{"1.5",
                  "The reference is too short to show the sizes of the recording's pictures: its 1.5 s of "
                  "video hold pictures of up to "},
                 {"10", "The reference's pictures are smaller than the recording's: its largest holds "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        const fs::path reference = vlr::test::ffmpeg_fixture(std::string("recovery_plain_ref_") + c.seconds + "s.mp4",
                                                             args("testsrc2=size=640x360:rate=30", c.seconds));
        const RecoveryResult r = recover_media(damaged, reference, dir / "out.mp4");
        ASSERT_TRUE(r.success) << r.error.value_or("");
        const std::string warning = r.warning.value_or("");
        EXPECT_NE(warning.find("the rest could not be read."), std::string::npos) << warning;
        EXPECT_NE(warning.find(c.opening), std::string::npos) << warning;
        if (std::string(c.seconds) == "1.5")
            EXPECT_NE(warning.find("Repair again with a reference of at least 10 s from the same camera"),
                      std::string::npos)
                << warning;
        // What was written is the recording's first pictures as they are.
        EXPECT_EQ(decode_errors(dir / "out.mp4"), "");
        EXPECT_GT(r.video_frames, 0);
    }
}

// A reference whose sample tables were damaged (its first picture's size one byte off, the next
// one's the other way) is refused naming its index, and nothing is written.
TEST(RecoverMedia, AReferenceWithDamagedTablesIsRefusedNamingItsIndex) {
    const auto rec = recovery_recordings(H264_AAC, 4);
    std::string bytes = vlr::test::read_text(rec.reference);
    const std::size_t stsz = bytes.find("stsz") - 4;  // the video track's comes first
    ASSERT_LT(stsz, bytes.size());
    const auto entry = [&](int i) -> std::uint32_t {
        std::uint32_t v = 0;
        for (int b = 0; b < 4; ++b) v = (v << 8) | static_cast<std::uint8_t>(bytes[stsz + 20 + 4 * i + b]);
        return v;
    };
    const auto set = [&](int i, std::uint32_t v) {
        for (int b = 0; b < 4; ++b) bytes[stsz + 20 + 4 * i + b] = static_cast<char>(v >> (24 - 8 * b));
    };
    set(0, entry(0) + 1);
    set(1, entry(1) - 1);
    const fs::path dir = vlr::test::scratch_dir("recovery_damaged_reference");
    vlr::test::write_text(dir / "reference.mp4", bytes);
    const RecoveryResult r = recover_media(rec.damaged, dir / "reference.mp4", dir / "out.mp4");
    EXPECT_FALSE(r.success);
    EXPECT_EQ(r.error.value_or(""),
              "The reference's index does not match its pictures (its sample tables are damaged): choose another "
              "recording made by the same camera with the same settings as the reference");
    EXPECT_FALSE(fs::exists(dir / "out.mp4"));
}

// A clip at 15 frames per second beside a reference at 29.97, both with sound at 44.1 kHz: the
// frame rate is named, not the sound's rate (which the audio measured against the reference's
// pictures would give as twice its own).
TEST(RecoverMedia, HalfTheReferencesFrameRateIsNamedAsTheFrameRate) {
    const auto rec = recovery_recordings(with(H264_AAC,
                                              [](RecoveryCase& c) {
                                                  c.rate = "15";
                                                  c.sample_rate = 44100;
                                              }),
                                         8);
    const auto reference = recovery_recordings(with(H264_AAC,
                                                    [](RecoveryCase& c) {
                                                        c.rate = "30000/1001";
                                                        c.sample_rate = 44100;
                                                    }),
                                               4)
                               .reference;
    const fs::path dir = vlr::test::scratch_dir("recovery_half_frame_rate");
    const RecoveryResult r = recover_media(rec.damaged, reference, dir / "out.mp4");
    EXPECT_FALSE(r.success);
    EXPECT_EQ(r.error.value_or(""),
              "The frame rate does not match the reference: 15 frames per second in the damaged file, 29.97 in the "
              "reference: choose a reference recorded at 15 frames per second by the same camera");
    EXPECT_TRUE(fs::is_empty(dir));
}

// A recording made at another frame rate than the reference (a phone whose rate fell): refused
// naming the frame rates, and repaired whole, in time, once its own frame rate is given.
TEST(RecoverMedia, AnotherFrameRateIsNamedAndTheGivenRateRecoversIt) {
    const auto rec = recovery_recordings(with(H264_AAC, [](RecoveryCase& c) { c.rate = "25"; }), 8);
    const auto reference = recovery_recordings(H264_AAC, 4).reference;
    const fs::path dir = vlr::test::scratch_dir("recovery_frame_rate");
    const RecoveryResult refused = recover_media(rec.damaged, reference, dir / "out.mp4");
    EXPECT_FALSE(refused.success);
    EXPECT_EQ(refused.error.value_or(""),
              "The frame rate does not match the reference: 25 frames per second in the damaged file, 30 in the "
              "reference: choose a reference recorded at 25 frames per second by the same camera");
    EXPECT_TRUE(fs::is_empty(dir));

    RecoveryOptions options;
    options.fps = 25.0;
    const RecoveryResult r = recover_media(rec.damaged, reference, dir / "out.mp4", options);
    ASSERT_TRUE(r.success) << r.error.value_or("");
    EXPECT_FALSE(r.warning) << *r.warning;
    EXPECT_EQ(decode_errors(dir / "out.mp4"), "");
    const DecodedStream video_in = decode_stream(rec.intact, "v");
    const DecodedStream video_out = decode_stream(dir / "out.mp4", "v");
    EXPECT_EQ(video_out.hashes, video_in.hashes);
    EXPECT_NEAR(video_out.end_time, video_in.end_time, 1e-6);
    const DecodedStream audio_in = decode_stream(rec.intact, "a");
    const DecodedStream audio_out = decode_stream(dir / "out.mp4", "a");
    const std::ptrdiff_t at = find_run(audio_out.hashes, audio_in.hashes);
    EXPECT_GE(at, 0);
    EXPECT_LE(at, 1);
    EXPECT_NEAR(audio_out.end_time - video_out.end_time, audio_in.end_time - video_in.end_time, 1024.0 / 48000 + 1e-6);
}

// Where the intact recording's samples lie, per track, in file order; video first.
std::vector<std::vector<SampleLocation>> samples_by_track(const fs::path& intact) {
    const std::string bytes = vlr::test::read_text(intact);
    const ByteView view(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    std::vector<std::vector<SampleLocation>> tracks;
    for (const TrackInfo& track : parse_moov(view)) {
        auto samples = expand_chunk_samples(track);
        std::sort(samples.begin(), samples.end(),
                  [](const SampleLocation& a, const SampleLocation& b) { return a.sample_offset < b.sample_offset; });
        tracks.insert(track.track_type == TRACK_TYPE_VIDEO ? tracks.begin() : tracks.end(), std::move(samples));
    }
    return tracks;
}

// Damage inside the sample data, as SD cards and killed writers leave it: bytes overwritten with
// zeros or garbage from `at` (a fraction of the file) on, `length` of them (0: to the end); with
// `in_audio`, from the middle of the first audio sample after that point, so that the damage begins
// inside the audio between two pictures.
struct HoleCase {
    std::string name;
    double at = 0.5;
    std::size_t length = 0;
    bool zeros = true;
    int seconds = 30;
    RecoveryCase recording = H264_AAC;
    bool in_audio = false;
    bool at_data_start = false;  // from the first byte of the sample data on instead
};

class RecoveryHole : public ::testing::TestWithParam<HoleCase> {};

// With readable data after the damage, the repair goes on at the next keyframe: every frame before
// the damage and from that keyframe on is written, and the result says how much was lost and where.
// Without any, it stops there: what lies before is written, and the result says how much that is
// and that the rest could not be read.
TEST_P(RecoveryHole, KeepsWhatCanBeReadAroundTheDamageAndSaysWhatIsLost) {
    const HoleCase& c = GetParam();
    const auto rec = recovery_recordings(c.recording, c.seconds);
    const auto tracks = samples_by_track(rec.intact);
    ASSERT_EQ(tracks.size(), 2u);
    const std::vector<SampleLocation>& video = tracks[0];
    std::string bytes = vlr::test::read_text(rec.damaged);
    auto start = static_cast<std::size_t>(static_cast<double>(bytes.size()) * c.at);
    if (c.at_data_start) start = bytes.find("mdat") + 4;
    if (c.in_audio) {
        const auto after = std::find_if(tracks[1].begin(), tracks[1].end(),
                                        [&](const SampleLocation& s) { return s.sample_offset >= start; });
        ASSERT_NE(after, tracks[1].end());
        start = after->sample_offset + after->sample_size / 2;
    }
    const std::size_t end = c.length == 0 ? bytes.size() : start + c.length;
    ASSERT_LT(end, bytes.size() + 1);
    std::mt19937 rng(3);
    for (std::size_t i = start; i < end; ++i) bytes[i] = c.zeros ? '\0' : static_cast<char>(rng() | 0x80);
    const fs::path dir = vlr::test::scratch_dir("recovery_hole_" + c.name);
    vlr::test::write_text(dir / "damaged.mp4", bytes);
    const RecoveryResult r = recover_media(dir / "damaged.mp4", rec.reference, dir / "out.mp4");
    ASSERT_TRUE(r.success) << r.error.value_or("");
    EXPECT_EQ(decode_errors(dir / "out.mp4"), "");

    // The original's frames before the damage, and from the first keyframe after it on.
    const DecodedStream video_in = decode_stream(rec.intact, "v");
    ASSERT_EQ(video_in.hashes.size(), video.size());
    std::vector<std::string> expected;
    std::size_t before = 0;
    while (before < video.size() && video[before].sample_offset + video[before].sample_size <= start) {
        expected.push_back(video_in.hashes[before++]);
    }
    std::uint64_t resumed = bytes.size();
    if (c.length != 0) {
        const std::string intact = vlr::test::read_text(rec.intact);
        std::size_t key = before;
        while (key < video.size() &&
               (video[key].sample_offset < end || (intact[video[key].sample_offset + 4] & 0x1F) != 5)) {
            ++key;
        }
        ASSERT_LT(key, video.size());
        resumed = video[key].sample_offset;
        expected.insert(expected.end(), video_in.hashes.begin() + static_cast<std::ptrdiff_t>(key),
                        video_in.hashes.end());
    }
    EXPECT_EQ(decode_stream(dir / "out.mp4", "v").hashes, expected);
    EXPECT_EQ(r.video_frames, static_cast<std::int64_t>(expected.size()));
    // What is lost runs from the sample the damage begins in; Opus packets carry no length, so
    // with Opus it runs from the start of the audio between two pictures that the damage begins in.
    std::uint64_t lost_from = start;
    for (const auto& track : tracks) {
        for (const SampleLocation& s : track) {
            if (s.sample_offset < lost_from && s.sample_offset + s.sample_size > start) lost_from = s.sample_offset;
        }
    }
    if (c.recording.audio_codec == "libopus") {
        const bool in_video = std::any_of(video.begin(), video.end(), [&](const SampleLocation& s) {
            return s.sample_offset <= start && s.sample_offset + s.sample_size > start;
        });
        if (!in_video) {
            for (const SampleLocation& s : video) {
                if (s.sample_offset + s.sample_size <= start) lost_from = s.sample_offset + s.sample_size;
            }
        }
    }
    // The audio packets that lie wholly before that or after the keyframe.
    const auto audio_kept = std::count_if(tracks[1].begin(), tracks[1].end(), [&](const SampleLocation& s) {
        return s.sample_offset + s.sample_size <= lost_from || s.sample_offset >= resumed;
    });
    EXPECT_EQ(r.audio_frames, audio_kept);
    // Those packets, byte for byte and in order.
    const std::vector<std::string> packets_in = packet_hashes(rec.intact, "a");
    ASSERT_EQ(packets_in.size(), tracks[1].size());
    std::vector<std::string> packets_expected;
    for (std::size_t i = 0; i < tracks[1].size(); ++i) {
        const SampleLocation& s = tracks[1][i];
        if (s.sample_offset + s.sample_size <= lost_from || s.sample_offset >= resumed) {
            packets_expected.push_back(packets_in[i]);
        }
    }
    std::vector<std::string> packets_out = packet_hashes(dir / "out.mp4", "a");
    if (c.at_data_start && !packets_out.empty() && !packets_expected.empty()) {
        // The first packet of a stream carries the priming its edit list hides: only its bytes
        // are the original's.
        packets_out.erase(packets_out.begin());
        packets_expected.erase(packets_expected.begin());
    }
    EXPECT_EQ(packets_out, packets_expected);

    ASSERT_TRUE(r.warning);
    if (c.length == 0) {
        const std::string head = "Only part of the recording could be repaired: the repaired file holds the " +
                                 std::to_string(r.video_frames) + " video frames and " +
                                 std::to_string(r.audio_frames) + " audio frames found in the first ";
        const std::string tail = " % of its data; the rest could not be read.";
        ASSERT_EQ(r.warning->rfind(head, 0), 0u) << *r.warning;
        ASSERT_GT(r.warning->size(), head.size() + tail.size());
        EXPECT_EQ(r.warning->substr(r.warning->size() - tail.size()), tail);
        const int percent = std::stoi(r.warning->substr(head.size()));
        EXPECT_GE(percent, static_cast<int>(c.at * 100) - 2);
        EXPECT_LE(percent, static_cast<int>(c.at * 100));
        return;
    }
    // The lost stretch runs to the keyframe; it played as long as its share of the data.
    const std::uint64_t mdat = vlr::test::read_text(rec.damaged).find("mdat") + 4;
    const std::uint64_t lost = resumed - lost_from;
    const std::string head = "Part of the recording could not be read: ";
    ASSERT_EQ(r.warning->rfind(head, 0), 0u) << *r.warning;
    const std::string rest = r.warning->substr(head.size());
    const double amount = std::stod(rest);
    const double unit = rest.find(" MiB of its data (") != std::string::npos   ? 1024.0 * 1024.0
                        : rest.find(" KiB of its data (") != std::string::npos ? 1024.0
                                                                               : 0.0;
    ASSERT_GT(unit, 0) << *r.warning;
    EXPECT_NEAR(amount * unit, static_cast<double>(lost), unit / 20 + 1) << *r.warning;
    const double lost_seconds = c.seconds * static_cast<double>(lost) / static_cast<double>(bytes.size() - mdat);
    if (r.warning->find("(less than 1 s of the recording, ") != std::string::npos) {
        EXPECT_LT(lost_seconds, 1.5) << *r.warning;
    } else {
        const auto about = r.warning->find("(about ");
        ASSERT_NE(about, std::string::npos) << *r.warning;
        EXPECT_NEAR(std::stod(r.warning->substr(about + 7)), lost_seconds, 1.0) << *r.warning;
    }
    const std::string where =
        " of the recording, at " + std::to_string((lost_from - mdat) * 100 / (bytes.size() - mdat)) +
        " % of its data) is left out; the repaired file holds the " + std::to_string(r.video_frames) +
        " video frames and " + std::to_string(r.audio_frames) + " audio frames found before and after it.";
    EXPECT_NE(r.warning->find(where), std::string::npos) << *r.warning;
}

INSTANTIATE_TEST_SUITE_P(
    Table, RecoveryHole,
    ::testing::Values(
        HoleCase{"zeros_1_mib_at_half", 0.5, 1 << 20, true, 120}, HoleCase{"garbage_20_kb_at_half", 0.5, 20000, false},
        HoleCase{"garbage_from_half_to_the_end", 0.5, 0, false},
        HoleCase{"opus_zeros_1_mib_in_audio", 0.5, 1 << 20, true, 60, {"h264_opus", "libx264", 0, "libopus"}, true},
        HoleCase{"opus_zeros_1_mib_at_40_percent", 0.4, 1 << 20, true, 60, {"h264_opus", "libx264", 0, "libopus"}},
        HoleCase{"opus_garbage_20_kb_in_audio", 0.5, 20000, false, 30, {"h264_opus", "libx264", 0, "libopus"}, true},
        HoleCase{"zeros_200_kb_at_the_start", 0, 200000, true, 30, H264_AAC, false, true},
        HoleCase{"opus_zeros_200_kb_at_the_start",
                 0,
                 200000,
                 true,
                 30,
                 {"h264_opus", "libx264", 0, "libopus"},
                 false,
                 true}),
    [](const auto& info) { return info.param.name; });

// What may follow a recording's last samples inside its data box: space the recorder reserved and
// never filled (zeros), or the last sample of another track the repair does not write (a data
// track's, here bytes of no audio or video).
struct TailCase {
    std::string name;
    RecoveryCase recording;
    std::size_t zeros = 0;
    std::size_t other_sample = 0;
};

class RecoveryTail : public ::testing::TestWithParam<TailCase> {};

// Every packet of the recording is kept, the encoder's short last ones too, and nothing is said to
// be lost.
TEST_P(RecoveryTail, KeepsEveryCompletePacketBeforeWhatEndsTheData) {
    const TailCase& c = GetParam();
    const auto rec = recovery_recordings(c.recording, 10);
    std::string bytes = vlr::test::read_text(rec.damaged);
    std::string tail(c.zeros, '\0');
    std::mt19937 rng(7);
    for (std::size_t i = 0; i < c.other_sample; ++i) tail.push_back(static_cast<char>(rng() | 0x80));
    const auto mdat = find_atom(ByteView(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), "mdat");
    ASSERT_TRUE(mdat);
    ASSERT_EQ(mdat->data_offset + mdat->data_size, bytes.size());
    bytes += tail;
    const auto size = static_cast<std::uint32_t>(mdat->data_size + 8 + tail.size());
    for (int i = 0; i < 4; ++i) bytes[mdat->data_offset - 8 + i] = static_cast<char>(size >> (24 - 8 * i));
    const fs::path dir = vlr::test::scratch_dir("recovery_tail_" + c.name);
    vlr::test::write_text(dir / ("damaged." + c.recording.container), bytes);
    const fs::path out = dir / ("out." + c.recording.container);
    const RecoveryResult r = recover_media(dir / ("damaged." + c.recording.container), rec.reference, out);
    ASSERT_TRUE(r.success) << r.error.value_or("");
    EXPECT_FALSE(r.warning) << *r.warning;
    EXPECT_EQ(decode_errors(out), "");
    EXPECT_EQ(decode_stream(out, "v").hashes, decode_stream(rec.intact, "v").hashes);
    for (int track = 0; track < c.recording.audio_tracks; ++track) {
        SCOPED_TRACE("audio track " + std::to_string(track + 1));
        const DecodedStream in = decode_stream(rec.intact, "a", track);
        const DecodedStream got = decode_stream(out, "a", track);
        const std::ptrdiff_t at = find_run(got.hashes, in.hashes);
        EXPECT_GE(at, 0);
        EXPECT_LE(at, 1);
        EXPECT_EQ(got.hashes.size(), in.hashes.size() + static_cast<std::size_t>(std::max<std::ptrdiff_t>(at, 0)));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, RecoveryTail,
                         ::testing::Values(TailCase{"aac_zeros", H264_AAC, 64 << 10},
                                           TailCase{"opus_zeros", {"h264_opus", "libx264", 0, "libopus"}, 64 << 10},
                                           TailCase{"aac_data_sample", H264_AAC, 0, 300},
                                           TailCase{"two_aac_data_sample", two_aac_tracks(), 0, 300},
                                           TailCase{"mov_timecode_data_sample", quicktime("mov_timecode_tail", true), 0,
                                                    300}),
                         [](const auto& info) { return info.param.name; });

// A stretch an Opus recorder never wrote (zeros between two packets of one stretch of audio): the
// packets around it that cannot be told apart give way to as many packets of silence, the result
// says how much audio could not be read, and the audio after it stays in time with the video.
TEST(RecoverMedia, OpusAudioThatCannotBeReadIsSilentAndTheRestKeepsItsTime) {
    const auto rec = recovery_recordings({"h264_opus", "libx264", 0, "libopus"});
    std::string bytes = vlr::test::read_text(rec.damaged);
    std::uint64_t at = 0;
    {
        const std::string intact = vlr::test::read_text(rec.intact);
        const ByteView view(reinterpret_cast<const std::uint8_t*>(intact.data()), intact.size());
        for (const TrackInfo& track : parse_moov(view)) {
            if (track.track_type == TRACK_TYPE_VIDEO) continue;
            const std::vector<SampleLocation> audio = expand_chunk_samples(track);
            for (std::size_t i = audio.size() / 2; i + 1 < audio.size() && at == 0; ++i) {
                if (audio[i].sample_offset + audio[i].sample_size == audio[i + 1].sample_offset) {
                    at = audio[i + 1].sample_offset;
                }
            }
        }
    }
    ASSERT_GT(at, 0u);
    constexpr std::uint32_t ZEROS = 4096;
    bytes.insert(at, ZEROS, '\0');
    // The mdat's declared size grows with it (a 32-bit size before the payload).
    const auto mdat = find_atom(ByteView(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), "mdat");
    ASSERT_TRUE(mdat);
    ASSERT_GE(mdat->data_offset, 8u);
    const auto size = static_cast<std::uint32_t>(mdat->data_size + 8 + ZEROS);
    for (int i = 0; i < 4; ++i) bytes[mdat->data_offset - 8 + i] = static_cast<char>(size >> (24 - 8 * i));
    const fs::path dir = vlr::test::scratch_dir("recovery_unread_opus");
    vlr::test::write_text(dir / "damaged.mp4", bytes);
    const RecoveryResult r = recover_media(dir / "damaged.mp4", rec.reference, dir / "out.mp4");
    ASSERT_TRUE(r.success) << r.error.value_or("");
    ASSERT_TRUE(r.warning);
    const std::string head = "Part of the recording's audio could not be read: ";
    const std::string tail = " ms of it is silent in the repaired file.";
    ASSERT_EQ(r.warning->rfind(head, 0), 0u) << *r.warning;
    ASSERT_GT(r.warning->size(), head.size() + tail.size());
    EXPECT_EQ(r.warning->substr(r.warning->size() - tail.size()), tail);
    const int ms = std::stoi(r.warning->substr(head.size()));
    EXPECT_GE(ms, 20);
    EXPECT_LE(ms, 200);
    EXPECT_EQ(ms % 20, 0);

    EXPECT_EQ(decode_errors(dir / "out.mp4"), "");
    EXPECT_EQ(decode_stream(dir / "out.mp4", "v").hashes, decode_stream(rec.intact, "v").hashes);
    const DecodedStream audio_in = decode_stream(rec.intact, "a");
    const DecodedStream audio_out = decode_stream(dir / "out.mp4", "a");
    ASSERT_EQ(audio_out.hashes.size(), audio_in.hashes.size());
    EXPECT_NEAR(audio_out.first_time, audio_in.first_time, 1e-6);
    EXPECT_NEAR(audio_out.end_time, audio_in.end_time, 1e-6);
    // Before the stretch the audio is the original's; within it, silence of its length.
    const auto differing = static_cast<std::size_t>(
        std::count_if(audio_in.hashes.begin(), audio_in.hashes.end(),
                      [&, i = std::size_t{0}](const std::string& h) mutable { return audio_out.hashes[i++] != h; }));
    EXPECT_GE(differing, static_cast<std::size_t>(ms / 20));
    const auto same_start = static_cast<std::size_t>(
        std::mismatch(audio_in.hashes.begin(), audio_in.hashes.end(), audio_out.hashes.begin()).first -
        audio_in.hashes.begin());
    EXPECT_GT(same_start, audio_in.hashes.size() / 3);
}

// Where each packet of a stream lies, as the demuxer reads it: position and size, in decode order.
std::vector<SampleLocation> demuxed_packets(const fs::path& file, const std::string& stream) {
    const auto r = vlr::test::run_process({"ffprobe", "-v", "error", "-select_streams", stream, "-show_entries",
                                           "packet=pos,size", "-of", "csv=p=0", file.string()});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    std::vector<SampleLocation> out;
    std::istringstream lines(r.out);
    std::string line;
    while (std::getline(lines, line)) {
        const auto comma = line.find(',');
        if (comma == std::string::npos) continue;
        out.push_back(
            {std::stoull(line.substr(comma + 1)), static_cast<std::uint32_t>(std::stoul(line.substr(0, comma)))});
    }
    return out;
}

// A fragmented recording (as some cameras and browsers write it) whose last fragment was cut off:
// every sample it holds whole is written, from its own fragments' index, and the result says that
// the rest is lost, whatever the reference.
TEST(RecoverMedia, AFragmentedRecordingKeepsEverySampleBeforeTheCut) {
    std::vector<std::string> args = test::recording_args(H264_AAC, 30, 440);
    args.insert(args.end(), {"-movflags", "frag_keyframe+empty_moov"});
    const fs::path intact = vlr::test::ffmpeg_fixture("recovery_fragmented_30s.mp4", args);
    std::vector<std::string> reference_args = test::recording_args(H264_AAC, 3, 330);
    reference_args.insert(reference_args.end(), {"-movflags", "frag_keyframe+empty_moov"});
    const fs::path fragmented_reference = vlr::test::ffmpeg_fixture("recovery_fragmented_ref.mp4", reference_args);
    std::string bytes = vlr::test::read_text(intact);
    const std::size_t last_mdat = bytes.rfind("mdat") - 4;
    const std::uint64_t mdat_size =
        (static_cast<std::uint8_t>(bytes[last_mdat]) << 24) | (static_cast<std::uint8_t>(bytes[last_mdat + 1]) << 16) |
        (static_cast<std::uint8_t>(bytes[last_mdat + 2]) << 8) | static_cast<std::uint8_t>(bytes[last_mdat + 3]);
    const std::uint64_t cut = last_mdat + mdat_size / 2;
    bytes.resize(cut);
    const fs::path dir = vlr::test::scratch_dir("recovery_fragmented");
    vlr::test::write_text(dir / "damaged.mp4", bytes);

    const auto whole_before_cut = [&](const std::string& stream) {
        const std::vector<SampleLocation> packets = demuxed_packets(intact, stream);
        return static_cast<std::size_t>(std::count_if(packets.begin(), packets.end(), [&](const SampleLocation& p) {
            return p.sample_offset + p.sample_size <= cut;
        }));
    };
    const std::size_t video = whole_before_cut("v");
    const std::size_t audio = whole_before_cut("a");
    const DecodedStream video_in = decode_stream(intact, "v");
    const DecodedStream audio_in = decode_stream(intact, "a");
    ASSERT_GT(video, video_in.hashes.size() * 9 / 10);
    ASSERT_LT(video, video_in.hashes.size());
    for (const fs::path& reference : {recovery_recordings(H264_AAC, 4).reference, fragmented_reference}) {
        const fs::path out = dir / "out.mp4";
        const RecoveryResult r = recover_media(dir / "damaged.mp4", reference, out);
        ASSERT_TRUE(r.success) << r.error.value_or("");
        EXPECT_EQ(r.video_codec, VideoCodec::H264);
        EXPECT_EQ(r.video_frames, static_cast<std::int64_t>(video));
        EXPECT_EQ(r.audio_frames, static_cast<std::int64_t>(audio));
        ASSERT_TRUE(r.warning);
        EXPECT_EQ(r.warning->rfind("The recording ends inside a fragment that was never finished: the repaired file "
                                   "holds the " +
                                       std::to_string(video) + " video frames and " + std::to_string(audio) +
                                       " audio frames of its complete samples; ",
                                   0),
                  0u)
            << *r.warning;
        // The cut lies in the last fragment: every sample after it is lost.
        const std::size_t lost =
            demuxed_packets(intact, "v").size() + demuxed_packets(intact, "a").size() - video - audio;
        EXPECT_NE(r.warning->find("; " + std::to_string(lost) + " samples beyond its end are lost."), std::string::npos)
            << *r.warning;
        EXPECT_EQ(decode_errors(out), "");
        const std::vector<std::string> expected_video(video_in.hashes.begin(),
                                                      video_in.hashes.begin() + static_cast<std::ptrdiff_t>(video));
        EXPECT_EQ(decode_stream(out, "v").hashes, expected_video);
        const DecodedStream audio_out = decode_stream(out, "a");
        ASSERT_GE(audio_out.hashes.size(), audio - 1);
        const std::vector<std::string> expected_audio(
            audio_in.hashes.begin(), audio_in.hashes.begin() + static_cast<std::ptrdiff_t>(audio_out.hashes.size()));
        EXPECT_EQ(audio_out.hashes, expected_audio);
        EXPECT_NEAR(audio_out.first_time, audio_in.first_time, 1e-6);
        fs::remove(out);
    }
}

// A reference whose audio track's tables claim 2^25 - 1 samples of one size, all in its first
// chunk: a hostile or broken index, of a recording made with other audio settings (mono).
fs::path hostile_reference(const fs::path& dir) {
    const auto mono = recovery_recordings(with(H264_AAC, [](RecoveryCase& c) { c.channel_layout = "mono"; }), 4);
    std::string bytes = vlr::test::read_text(mono.reference);
    const std::size_t sound = bytes.find("soun");
    EXPECT_NE(sound, std::string::npos);
    const std::size_t stsc = bytes.find("stsc", sound);
    const std::size_t stsz = bytes.find("stsz", sound);
    EXPECT_NE(stsc, std::string::npos);
    EXPECT_NE(stsz, std::string::npos);
    auto put = [&](std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
    };
    constexpr std::uint32_t CLAIMED = (1u << 25) - 1;
    put(stsz + 8, 1);         // one size for every sample
    put(stsz + 12, CLAIMED);  // and that many samples
    put(stsc + 16, CLAIMED);  // all in the first chunk
    const fs::path path = dir / "hostile_reference.mp4";
    vlr::test::write_text(path, bytes);
    return path;
}

// Its tables are bounded by what the file can hold, and the reference is refused for them before
// any of it is laid out; a cancel while it is read is seen.
TEST(RecoverMedia, AReferenceWithHostileTablesIsBoundedAndRefused) {
    const auto rec = recovery_recordings(H264_AAC, 4);
    const fs::path dir = vlr::test::scratch_dir("recovery_hostile_reference");
    const fs::path reference = hostile_reference(dir);
    {
        const std::string bytes = vlr::test::read_text(reference);
        const ByteView view(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        const std::vector<TrackInfo> tracks = parse_moov(view);
        ASSERT_EQ(tracks.size(), 2u);
        EXPECT_FALSE(tracks[0].claims_beyond_file);
        EXPECT_TRUE(tracks[1].claims_beyond_file);
        EXPECT_EQ(tracks[1].sample_sizes.size(), bytes.size());  // one byte each
    }
    const RecoveryResult r = recover_media(rec.damaged, reference, dir / "out.mp4");
    EXPECT_FALSE(r.success);
    EXPECT_EQ(r.error.value_or(""), "Failed to parse reference file");
    EXPECT_FALSE(fs::exists(dir / "out.mp4"));

    RecoveryOptions options;
    bool cancelled = false;
    options.progress_callback = [&](const RecoveryProgress& p) {
        if (p.phase == "Analyzing reference file...") cancelled = true;
    };
    options.is_cancelled = [&] { return cancelled; };
    EXPECT_THROW(recover_media(rec.damaged, reference, dir / "out.mp4", options), RecoveryCancelled);
    EXPECT_FALSE(fs::exists(dir / "out.mp4"));
}

// The repaired file names the camera as the reference does, and keeps the recording's own
// timecode; the reference's time and place, which are not the recording's, stay out.
TEST(RecoverMedia, TheRecoveredFileNamesTheCameraAndKeepsItsOwnTimecode) {
    RecoveryCase camera{"mov_tagged", "libx264", 0, "aac"};
    camera.container = "mov";
    camera.timecode = true;
    camera.timecode_start = "02:00:10:05";
    camera.tags = {"make=Vellacam", "model=X1"};
    camera.seconds = 6;
    const auto rec = recovery_recordings(camera);
    RecoveryCase earlier = camera;
    earlier.timecode_start = "01:00:00:00";
    earlier.tags = {"make=Vellacam", "model=X1", "location=+48.1000+011.5000/", "creation_time=2026-01-02T03:04:05Z"};
    const fs::path reference = recovery_recordings(earlier, 4).reference;
    const fs::path dir = vlr::test::scratch_dir("recovery_tags");
    // Saved as a MOV, and as an MP4 too.
    for (const fs::path out : {dir / "out.mov", dir / "out.mp4"}) {
        SCOPED_TRACE(out.filename().string());
        const RecoveryResult r = recover_media(rec.damaged, reference, out);
        ASSERT_TRUE(r.success) << r.error.value_or("");
        const auto probe = [&](const std::string& entries) {
            const auto p = vlr::test::run_process({"ffprobe", "-v", "error", "-select_streams", "v:0", "-show_entries",
                                                   entries, "-of", "default=nw=1", out.string()});
            EXPECT_EQ(p.exit_code, 0) << p.err;
            return p.out;
        };
        const std::string format_tags = probe("format_tags");
        EXPECT_NE(format_tags.find("TAG:make=Vellacam\n"), std::string::npos) << format_tags;
        EXPECT_NE(format_tags.find("TAG:model=X1\n"), std::string::npos) << format_tags;
        EXPECT_EQ(format_tags.find("location"), std::string::npos) << format_tags;
        EXPECT_EQ(format_tags.find("2026-01-02"), std::string::npos) << format_tags;
        EXPECT_NE(probe("stream_tags=timecode").find("TAG:timecode=02:00:10:05"), std::string::npos);
    }
}

// A timecode track on one side only (a camera that writes one, and a reference from a setting that
// does not, or the other way round): the recording is repaired whole, with its own timecode or
// none.
TEST(RecoverMedia, ATimecodeTrackOnOneSideOnlyIsNoObstacle) {
    RecoveryCase with_timecode{"mov_timecode_one_side", "libx264", 0, "aac"};
    with_timecode.container = "mov";
    with_timecode.timecode = true;
    with_timecode.seconds = 6;
    RecoveryCase without = with_timecode;
    without.timecode = false;
    struct Case {
        const char* what;
        RecoveryCase recording;
        RecoveryCase reference;
    };
    for (const Case& c :
         {Case{"the recording's own", with_timecode, without}, Case{"the reference's", without, with_timecode}}) {
        SCOPED_TRACE(c.what);
        const auto rec = recovery_recordings(c.recording);
        const fs::path reference = recovery_recordings(c.reference, 4).reference;
        const fs::path dir = vlr::test::scratch_dir("recovery_timecode_one_side");
        const fs::path out = dir / "out.mov";
        const RecoveryResult r = recover_media(rec.damaged, reference, out);
        ASSERT_TRUE(r.success) << r.error.value_or("");
        EXPECT_FALSE(r.warning) << *r.warning;
        EXPECT_EQ(decode_errors(out), "");
        EXPECT_EQ(decode_stream(out, "v").hashes, decode_stream(rec.intact, "v").hashes);
        const DecodedStream audio_in = decode_stream(rec.intact, "a");
        const DecodedStream audio_out = decode_stream(out, "a");
        EXPECT_GE(find_run(audio_out.hashes, audio_in.hashes), 0);
        const auto p = vlr::test::run_process(
            {"ffprobe", "-v", "error", "-show_entries", "stream_tags=timecode", "-of", "default=nw=1", out.string()});
        EXPECT_EQ(p.out.find("timecode="), std::string::npos) << "no timecode the recording does not hold: " << p.out;
    }
}

TEST(RecoverMedia, H265IsRefusedAndNothingIsWritten) {
    const auto rec = recovery_recordings({"h265_aac", "libx265", 0, "aac"}, 4);
    ASSERT_FALSE(rec.damaged.empty());
    const fs::path out = vlr::test::scratch_dir("recovery_h265") / "repaired.mp4";
    const RecoveryResult r = recover_media(rec.damaged, rec.reference, out);
    EXPECT_FALSE(r.success);
    EXPECT_EQ(r.error, "Only H.264 is supported");
    EXPECT_EQ(r.video_codec, VideoCodec::H265);
    EXPECT_TRUE(fs::is_empty(out.parent_path()));
}

// Uncompressed sound cannot go into an MP4: a PCM MOV saved under an MP4 name is refused before the
// work, naming what to save it as, and nothing is written; under its own kind of name it is whole.
TEST(RecoverMedia, UncompressedSoundUnderAnMp4NameIsRefusedNamingMov) {
    const auto rec = recovery_recordings(pcm_mov("pcm_s16le"), 4);
    const fs::path dir = vlr::test::scratch_dir("recovery_pcm_as_mp4");
    std::vector<RecoveryProgress> reports;
    RecoveryOptions options;
    options.progress_callback = [&](const RecoveryProgress& p) { reports.push_back(p); };
    const RecoveryResult r = recover_media(rec.damaged, rec.reference, dir / "repaired.mp4", options);
    EXPECT_FALSE(r.success);
    EXPECT_EQ(r.error.value_or(""),
              "The repaired file cannot be written: a \".mp4\" file cannot hold the recording's uncompressed sound "
              "(pcm_s16le): save it under a name ending in \".mov\"");
    EXPECT_LE(reports.size(), 1u) << "refused before the scan";
    EXPECT_TRUE(fs::is_empty(dir));
    const RecoveryResult whole = recover_media(rec.damaged, rec.reference, dir / "repaired.mov");
    ASSERT_TRUE(whole.success) << whole.error.value_or("");
    EXPECT_EQ(decode_stream(dir / "repaired.mov", "v").hashes, decode_stream(rec.intact, "v").hashes);
}

struct FailureCase {
    std::string name;
    std::string expected_error;  // a prefix for the texts followed by a system description
    VideoCodec expected_codec;
    std::vector<std::string> expected_phases;
};

class RecoverMediaFailures : public ::testing::TestWithParam<FailureCase> {};

// Builds the inputs of each failure in a scratch folder from one good recording.
TEST_P(RecoverMediaFailures, ReturnsItsFixedTextAndStopsItsReports) {
    const FailureCase& c = GetParam();
    const auto rec = recovery_recordings({"h264_aac", "libx264", 0, "aac"});
    const fs::path dir = vlr::test::scratch_dir("recovery_fail_" + c.name);
    fs::path reference = rec.reference;
    fs::path damaged = dir / "damaged.mp4";
    fs::path out = dir / "out.mp4";
    const std::string damaged_bytes = vlr::test::read_text(rec.damaged);
    if (c.name == "bad_reference") {
        reference = dir / "reference.mp4";
        vlr::test::write_text(reference, "not a recording at all");
    } else if (c.name == "missing_reference") {
        fs::copy_file(rec.damaged, damaged);
        reference = dir / "no_such_reference.mp4";
    } else if (c.name == "missing_damaged") {
        damaged = dir / "missing.mp4";
    } else if (c.name == "matroska") {
        // The same recording in Matroska, named as an MP4: its elements are no boxes.
        fs::copy_file(vlr::test::ffmpeg_fixture("recovery_h264_aac.mkv", {"-i", rec.intact.string(), "-c", "copy"}),
                      damaged);
    } else if (c.name == "text_file") {
        vlr::test::write_text(damaged, "Notes from the shoot\nTake 3 was the good one\n");
    } else if (c.name == "no_mdat") {
        vlr::test::write_text(damaged, damaged_bytes.substr(0, 32));  // the ftyp box alone
    } else if (c.name == "empty_mdat") {
        vlr::test::write_text(damaged, damaged_bytes.substr(0, 32) + std::string("\0\0\0\x08mdat", 8));
    } else if (c.name == "unwritable_output") {
        fs::copy_file(rec.damaged, damaged);
        out = dir / "no_such_folder" / "out.mp4";
    } else if (c.name == "fifo_reference") {
        fs::copy_file(rec.damaged, damaged);
        reference = dir / "reference.mp4";
        ASSERT_EQ(::mkfifo(reference.c_str(), 0600), 0);
    } else if (c.name == "fifo_damaged") {
        ASSERT_EQ(::mkfifo(damaged.c_str(), 0600), 0);
    } else if (c.name == "output_is_input") {
        fs::copy_file(rec.damaged, damaged);
        out = damaged;
    }
    std::vector<std::string> phases;
    RecoveryOptions options;
    options.progress_callback = [&](const RecoveryProgress& p) {
        if (phases.empty() || phases.back() != p.phase) phases.push_back(p.phase);
    };
    const RecoveryResult r = recover_media(damaged, reference, out, options);
    EXPECT_FALSE(r.success);
    ASSERT_TRUE(r.error);
    EXPECT_EQ(r.error->rfind(c.expected_error, 0), 0u) << *r.error;
    if (c.name == "missing_reference") EXPECT_EQ(*r.error, "Failed to read reference file: No such file or directory");
    // A named pipe is refused at once, by what it is: opening it would wait for a writer.
    if (c.name == "fifo_reference")
        EXPECT_EQ(*r.error, "Failed to read reference file: Not a regular file but a named pipe");
    if (c.name == "fifo_damaged")
        EXPECT_EQ(*r.error, "Failed to read corrupt file: Not a regular file but a named pipe");
    EXPECT_GT(r.error->size(),
              c.name == "missing_damaged" || c.name == "unwritable_output" || c.name == "missing_reference"
                  ? c.expected_error.size()
                  : c.expected_error.size() - 1);
    EXPECT_FALSE(r.output_path);
    EXPECT_EQ(r.audio_frames, 0);
    EXPECT_FALSE(r.audio_recovered);
    EXPECT_EQ(r.video_codec, c.expected_codec);
    EXPECT_EQ(phases, c.expected_phases);
    if (c.name == "unwritable_output") EXPECT_EQ(r.video_frames, 0);
    if (c.name == "output_is_input") EXPECT_EQ(vlr::test::read_text(damaged), damaged_bytes);
    // No stray temporary file is left in the folder.
    for (const auto& e : fs::directory_iterator(dir)) EXPECT_NE(e.path().filename().string()[0], '.') << e.path();
}

const std::vector<std::string> ANALYZING = {"Analyzing reference file..."};
const std::vector<std::string> SCANNED = {"Analyzing reference file...", "Scanning...", "Scanning complete"};

INSTANTIATE_TEST_SUITE_P(
    Table, RecoverMediaFailures,
    ::testing::Values(
        FailureCase{"bad_reference", "Failed to parse reference file", VideoCodec::UNKNOWN, ANALYZING},
        FailureCase{"missing_reference", "Failed to read reference file: ", VideoCodec::UNKNOWN, ANALYZING},
        FailureCase{"missing_damaged", "Failed to read corrupt file: ", VideoCodec::H264, ANALYZING},
        FailureCase{"fifo_reference", "Failed to read reference file: ", VideoCodec::UNKNOWN, ANALYZING},
        FailureCase{"fifo_damaged", "Failed to read corrupt file: ", VideoCodec::H264, ANALYZING},
        FailureCase{"no_mdat", "No mdat atom found in corrupt file", VideoCodec::H264, ANALYZING},
        FailureCase{"matroska", "No mdat atom found in corrupt file", VideoCodec::H264, ANALYZING},
        FailureCase{"text_file", "No mdat atom found in corrupt file", VideoCodec::H264, ANALYZING},
        FailureCase{"empty_mdat", "No video frames recovered", VideoCodec::H264, SCANNED},
        // Found before anything is read, not after the scan.
        FailureCase{"unwritable_output", "The repaired file cannot be written: ", VideoCodec::UNKNOWN, {}},
        FailureCase{"output_is_input",
                    "The output file must not be the damaged file or the reference",
                    VideoCodec::UNKNOWN,
                    {}}),
    [](const auto& info) { return info.param.name; });

// A recording that still has its index, given as the damaged file, is read as one whose index is
// lost: the repaired file holds every one of its pictures and decodes cleanly.
TEST(RecoverMedia, AnIntactRecordingGivesAWholeFile) {
    const auto rec = recovery_recordings({"h264_aac", "libx264", 0, "aac"});
    const fs::path dir = vlr::test::scratch_dir("recovery_intact");
    const fs::path out = dir / "out.mp4";
    const RecoveryResult r = recover_media(rec.intact, rec.reference, out, {});
    ASSERT_TRUE(r.success) << r.error.value_or("");
    ASSERT_TRUE(fs::exists(out));
    EXPECT_EQ(decode_errors(out), "");
    EXPECT_EQ(demuxed_packets(out, "v:0").size(), demuxed_packets(rec.intact, "v:0").size());
    EXPECT_TRUE(r.audio_recovered);
}

TEST(RecoverMedia, CancelStopsQuicklyAndLeavesNoOutput) {
    const auto rec = recovery_recordings({"h264_aac", "libx264", 0, "aac"});
    const fs::path dir = vlr::test::scratch_dir("recovery_cancel");
    const fs::path out = dir / "out.mp4";
    // Cancelled at the first report of each phase in turn: the scan, then the mux.
    for (const std::string phase : {"Scanning...", "Muxing output file..."}) {
        std::atomic<bool> cancelled{false};
        RecoveryOptions options;
        options.progress_callback = [&](const RecoveryProgress& p) {
            if (p.phase == phase && !cancelled) {
                cancelled = true;
            }
        };
        options.is_cancelled = [&] { return cancelled.load(); };
        EXPECT_THROW(recover_media(rec.damaged, rec.reference, out, options), RecoveryCancelled) << phase;
        EXPECT_TRUE(fs::is_empty(dir)) << phase;
    }
}

TEST(RecoverMedia, AnExistingOutputIsReplacedOnlyWhenTheRecoverySucceeds) {
    const auto rec = recovery_recordings({"h264_aac", "libx264", 0, "aac"});
    const fs::path dir = vlr::test::scratch_dir("recovery_replace");
    const fs::path out = dir / "out.mp4";
    vlr::test::write_text(out, "previous");
    RecoveryOptions options;
    options.progress_callback = [](const RecoveryProgress& p) {
        if (p.phase == "Muxing output file...") throw std::runtime_error("stop");
    };
    EXPECT_THROW(recover_media(rec.damaged, rec.reference, out, options), std::runtime_error);
    EXPECT_EQ(vlr::test::read_text(out), "previous");
    EXPECT_TRUE(recover_media(rec.damaged, rec.reference, out).success);
    EXPECT_NE(vlr::test::read_text(out), "previous");
}

}  // namespace
}  // namespace vlr::media

namespace vlr::media {
namespace {

// Damaged files that are damaged more than by a missing index: cut anywhere, or with bytes changed
// at random. The repair gives some result (or a clean error) and never reads out of bounds.
TEST(RecoverMedia, SurvivesTruncatedAndMutatedSampleData) {
    const auto rec = recovery_recordings({"h264_bframes_aac", "libx264", 2, "aac"}, 4);
    const std::string bytes = vlr::test::read_text(rec.damaged);
    ASSERT_GT(bytes.size(), 10000u);
    const fs::path dir = vlr::test::scratch_dir("recovery_mutated");
    std::mt19937 rng(7);
    for (int round = 0; round < 12; ++round) {
        std::string damaged = bytes;
        if (round % 2 == 0) {
            damaged.resize(std::uniform_int_distribution<std::size_t>(0, bytes.size())(rng));
        } else {
            for (int i = 0; i < 40; ++i) {
                damaged[std::uniform_int_distribution<std::size_t>(40, bytes.size() - 1)(rng)] =
                    static_cast<char>(rng());
            }
        }
        vlr::test::write_text(dir / "damaged.mp4", damaged);
        RecoveryResult r;
        EXPECT_NO_THROW(r = recover_media(dir / "damaged.mp4", rec.reference, dir / "out.mp4")) << round;
        if (r.success) {
            EXPECT_GT(r.video_frames, 0);
            fs::remove(dir / "out.mp4");
        }
    }
}

}  // namespace
}  // namespace vlr::media
