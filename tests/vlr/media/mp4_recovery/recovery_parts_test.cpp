// The pieces of the repair on their own: frame timing, video units, ground-truth messages and the
// reference analysis of real recordings.
#include <gtest/gtest.h>

#include <atomic>

#include <string>
#include <vector>

#include "support/fixtures.h"
#include "vlr/media/mp4_recovery/mp4_recovery.h"
#include "vlr/media/mp4_recovery/mp4_recovery_scan.h"
#include "vlr/media/mp4_recovery/recovery_fixtures.h"

namespace vlr::media {
namespace {

// Builds a track holding just a timescale and its run-length entries, each a sample count and the
// ticks that each of those samples lasts. The other fields keep their defaults, so a case depends
// on nothing else.
TrackInfo timed_track(std::uint32_t timescale, std::vector<TimeToSampleEntry> entries) {
    TrackInfo t;
    t.timescale = timescale;
    t.sample_durations = std::move(entries);
    return t;
}

TEST(FrameTiming, RateAndDurationFromTheTimeToSampleEntries) {
    struct Case {
        TrackInfo track;
        double rate;
        std::int64_t duration;
    };
    // With no samples to average, the rate falls back to 30 and the duration to 0. A timescale of
    // 0 affects the rate alone, so the duration is still 1 there. In the last case the product is
    // 1.6e19, which fits an unsigned 64-bit sum but not a signed one.
    const std::vector<Case> cases = {
        {timed_track(30000, {{300, 1001}}), 29.97002997002997, 1001},
        {timed_track(90000, {{100, 3000}, {1, 6000}}), 29.705882352941174, 3030},
        {timed_track(25, {{10, 1}}), 25.0, 1},
        {timed_track(30000, {{0, 1001}}), 30.0, 0},
        {timed_track(30000, {}), 30.0, 0},
        {timed_track(0, {{10, 1}}), 30.0, 1},
        {timed_track(24000, {{3, 1001}, {1, 1002}}), 24000.0 / (4005.0 / 4.0), 1001},
        // Products beyond 32 bits are summed exactly.
        {timed_track(90000, {{4000000000u, 4000000000u}}), 90000.0 / 4000000000.0, 4000000000},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_DOUBLE_EQ(calculate_frame_rate(cases[i].track), cases[i].rate) << i;
        EXPECT_EQ(calculate_frame_duration(cases[i].track), cases[i].duration) << i;
    }
}

// The frame duration and the rate are set independently, so a case can give a rate without a
// usable duration (0) and make the timing derive one.
ReferenceInfo timed_reference(std::int64_t timescale, std::int64_t frame_duration, double rate) {
    ReferenceInfo r;
    r.video_codec = VideoCodec::H264;
    r.video_timescale = timescale;
    r.video_frame_duration = frame_duration;
    r.frame_rate = rate;
    return r;
}

// An empty `fps` means the reference's own rate. The result pairs a clock in ticks per second with
// the ticks one frame lasts, and that frame duration must not become 0, or all frames would share
// one timestamp.
TEST(FrameTiming, TheVideoClockKeepsTheReferenceRateAndNeverStalls) {
    struct Case {
        ReferenceInfo reference;
        std::optional<double> fps;
        VideoTiming expected;
    };
    // The reference's clock stays when a frame lasts a whole number of its ticks: 90000 / 25 =
    // 3600. On 15360 a frame at 25 fps would last 614.4 ticks, so the clock becomes 90000. Without
    // a given rate a rounded duration is accepted: 25 / 29.97 = 0.83 rounds to 1, while 10 / 29.97
    // = 0.33 would round to 0 and so moves to 90000 / 29.97 = 3003.
    const std::vector<Case> cases = {
        // 24000/1001: the reference's own duration, not the truncated quotient 1000.
        {timed_reference(24000, 1001, 23.976023976023978), {}, {24000, 1001}},
        {timed_reference(30000, 1001, 29.97002997002997), {}, {30000, 1001}},
        {timed_reference(24000, 1001, 23.976023976023978), 23.976023976023978, {24000, 1001}},
        {timed_reference(90000, 3000, 30.0), 25.0, {90000, 3600}},
        // A given rate whose frames last no whole number of the reference's ticks takes a clock on
        // which they do: no drift against the audio.
        {timed_reference(15360, 512, 30.0), 25.0, {90000, 3600}},
        {timed_reference(15360, 512, 30.0), 24000.0 / 1001.0, {24000, 1001}},
        {timed_reference(0, 0, 25.0), {}, {90000, 3600}},
        // A frame shorter than half a tick moves the clock to 90000 ticks per second.
        {timed_reference(25, 0, 29.97), {}, {25, 1}},
        {timed_reference(10, 0, 29.97), {}, {90000, 3003}},
        {timed_reference(25, 1, 25.0), 60.0, {90000, 1500}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(video_timing(cases[i].reference, cases[i].fps), cases[i].expected) << i;
    }
}

// A unit holds views of its NAL units, not copies, so the byte strings declared here have to
// outlive it.
TEST(RecoveredVideoUnit, FramesEachNalUnitAtTheGivenWidthAndFindsIdrSlices) {
    const ByteString sei = {0x06, 0x05, 0x01};
    const ByteString idr = {0x65, 0x88, 0x84};
    const ByteString slice = {0x41, 0x9A, 0x65, 0x25};
    const RecoveredVideoUnit unit{0, {ByteView(sei), ByteView(idr)}};
    // Without an argument each NAL unit gets a 4-byte big-endian length in front. The width has to
    // match the one the reference's configuration declares, or a player would misread where each
    // unit ends.
    EXPECT_EQ(unit.to_bytes(), (ByteString{0, 0, 0, 3, 0x06, 0x05, 0x01, 0, 0, 0, 3, 0x65, 0x88, 0x84}));
    EXPECT_EQ(unit.to_bytes(2), (ByteString{0, 3, 0x06, 0x05, 0x01, 0, 3, 0x65, 0x88, 0x84}));
    EXPECT_EQ(unit.to_bytes(1), (ByteString{3, 0x06, 0x05, 0x01, 3, 0x65, 0x88, 0x84}));
    // Counts 4-byte lengths: (4 + 3) + (4 + 3) = 14.
    EXPECT_EQ(unit.size_with_lengths(), 14);
    EXPECT_TRUE(unit.is_keyframe());
    // The type is the low five bits of the first byte: 0x65 and 0x25 both give 5, an IDR slice,
    // and differ only in the reference importance bits above them. 0x41 gives 1, a non-IDR slice.
    const ByteString low_ref_idr = {0x25, 0x88};
    // The extra parentheses keep the commas inside the braces from splitting the macro's argument.
    EXPECT_TRUE((RecoveredVideoUnit{0, {ByteView(low_ref_idr)}}.is_keyframe()));
    // Payload bytes 0x65 and 0x25 of a non-IDR slice do not count.
    EXPECT_FALSE((RecoveredVideoUnit{0, {ByteView(slice)}}.is_keyframe()));
    // A one-byte length reaches 255, so a unit of 300 bytes must throw rather than be written with
    // a wrapped length.
    const ByteString big(300, 0x41);
    EXPECT_THROW((RecoveredVideoUnit{0, {ByteView(big)}}.to_bytes(1)), Mp4BuildError);
}

// Each entry is an offset, a size, a kind and a track. The texts are compared whole, so a change
// of wording in the verifier has to be made here too.
TEST(GroundTruth, MessagesNameThePositionAndBothSides) {
    const GroundTruthVerifier v(build_ground_truth_index({{0, 500, "video", 1},
                                                          {500, 200, "audio", 2},
                                                          {700, 300, "video", 1},
                                                          {1000, 200, "audio", 2},
                                                          {1000, 210, "audio", 3}}));
    // Five samples go in but two share offset 1000, and the index keeps one per offset.
    EXPECT_EQ(v.index().size(), 4u);
    EXPECT_EQ(v.index().at(1000).track_id, 3);  // the later sample of one offset stays
    // The track is an optional last argument: without it only the kind and size are compared, and
    // with it a wrong track is reported even when the size agrees.
    EXPECT_EQ(v.get_ground_truth_error("video", 500, 0), std::nullopt);
    EXPECT_EQ(v.get_ground_truth_error("video", 480, 0),
              "[CHEAT] DIVERGENCE at pos 0: detected video size=480, but expected video size=500");
    EXPECT_EQ(v.get_ground_truth_error("audio", 200, 500, 3),
              "[CHEAT] TRACK MISMATCH at pos 500: detected track=3, but expected track=2");
    // The delta is the sample's position minus the position asked about: 500 - 502 = -2.
    EXPECT_EQ(v.get_ground_truth_error("audio", 200, 502),
              "[CHEAT] DIVERGENCE at pos 502: detected audio size=200, but no sample expected here. Nearest sample at "
              "500 (delta=-2): audio track=2 size=200");
    // Halfway between two samples, the one before wins.
    EXPECT_EQ(v.get_ground_truth_error("audio", 1, 600),
              "[CHEAT] DIVERGENCE at pos 600: detected audio size=1, but no sample expected here. Nearest sample at "
              "500 (delta=-100): audio track=2 size=200");
    // The check throws where the getter returns a message. A verifier without an index has nothing
    // to disagree with and lets every detection pass, so the scan can call it unconditionally.
    EXPECT_THROW(v.check_ground_truth("video", 1, 0), GroundTruthDivergence);
    EXPECT_NO_THROW(GroundTruthVerifier().check_ground_truth("video", 1, 0));

    // The second argument is the end of the data. The sample at 1000 is 210 bytes long and would
    // end at 1210, past 1100, so failing to recognise it is no divergence.
    EXPECT_NO_THROW(v.on_nothing_recognised(1000, 1100));  // the sample there was cut off
    EXPECT_NO_THROW(v.on_nothing_recognised(1001, 2000));  // nothing after it
    try {
        v.on_nothing_recognised(700, 2000);
        // Reached only if the call above did not throw, which would otherwise let the test pass
        // unnoticed.
        ADD_FAILURE();
    } catch (const GroundTruthDivergence& e) {
        EXPECT_STREQ(e.what(), "[CHEAT] LOST at pos 700: expected video size=300 but detection failed");
    }
    try {
        v.on_nothing_recognised(650, 2000);
        ADD_FAILURE();
    } catch (const GroundTruthDivergence& e) {
        EXPECT_STREQ(e.what(),
                     "[CHEAT] LOST at pos 650: no sample expected here, next sample at 700 (gap=50): video size=300");
    }
    try {
        // The gap's end is exclusive. From 500 to 1000 only the audio sample at 500 counts, one
        // against the two predicted; moving the end to 1001 takes in the sample at 1000 as well
        // and the counts agree.
        v.check_opus_gap(500, 1000, 2, {2, 2, -1}, {{}, {2, -1}});
        ADD_FAILURE();
    } catch (const GroundTruthDivergence& e) {
        EXPECT_STREQ(e.what(),
                     "[CHEAT] PATTERN MISMATCH at gap pos 500-1000: pattern predicts 2 packets, but ground "
                     "truth shows 1. Pattern: (2, 2, -1), State: ((), (2, -1))");
    }
    EXPECT_NO_THROW(v.check_opus_gap(500, 1001, 2, {2, 2, -1}, {}));
}

// A single element keeps a trailing comma, as in Python, which tells a tuple of one from a plain
// parenthesised number.
TEST(GroundTruth, PatternsAndStatesAreWrittenAsTuples) {
    EXPECT_EQ(format_pattern({2, -1}), "(2, -1)");
    EXPECT_EQ(format_pattern({-1}), "(-1,)");
    EXPECT_EQ(format_pattern({}), "()");
    EXPECT_EQ(format_pattern_state({{}, {}}), "((), ())");
    EXPECT_EQ(format_pattern_state({{2, -1}, {2, 2, -1}}), "((2, -1), (2, 2, -1))");
}

// Unreadable, absent and unnamed files all give an inactive verifier instead of an exception, so a
// missing ground truth does not stop a repair.
TEST(GroundTruth, AFileWithoutSamplesLoadsNothing) {
    const auto dir = vlr::test::scratch_dir("ground_truth_files");
    vlr::test::write_text(dir / "junk.mp4", "junk");
    EXPECT_FALSE(GroundTruthVerifier::load(dir / "junk.mp4").active());
    EXPECT_FALSE(GroundTruthVerifier::load(dir / "absent.mp4").active());
    EXPECT_FALSE(GroundTruthVerifier::load(std::nullopt).active());
}

TEST(ReferenceAnalysis, ReadsTheConfigurationTimingAndTracksOfARecording) {
    const auto rec = test::recovery_recordings({"h264_aac", "libx264", 0, "aac"});
    const auto ref = analyze_reference_file(rec.reference);
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->video_codec, VideoCodec::H264);
    ASSERT_TRUE(ref->avcc_config);
    EXPECT_EQ(ref->nal_length_size, 4);
    EXPECT_DOUBLE_EQ(ref->frame_rate, 30.0);
    // Checks the ratio rather than fixed numbers, because the muxer chooses the timescale.
    EXPECT_EQ(ref->video_frame_duration * 30, ref->video_timescale);
    EXPECT_EQ(ref->video_width, 320);
    EXPECT_EQ(ref->video_height, 180);
    // The reference lasts 3 seconds at 30 frames per second, hence 90 samples.
    EXPECT_EQ(ref->video_sample_sizes.size(), 90u);
    ASSERT_EQ(ref->audio_tracks.size(), 1u);
    EXPECT_EQ(ref->audio_tracks[0].codec, AudioCodec::AAC);
    // A TOC byte exists only in Opus packets, so an AAC track leaves this empty.
    EXPECT_FALSE(ref->audio_tracks[0].reference_toc);
    ASSERT_NE(ref->aac_config(), nullptr);
    EXPECT_EQ(ref->aac_config()->sampling_frequency, 48000);
    EXPECT_EQ(ref->opus_config(), nullptr);
    EXPECT_EQ(get_reference_audio_track_count(rec.reference), 1);

    const auto opus = test::recovery_recordings({"h264_opus", "libx264", 0, "libopus"});
    const auto opus_ref = analyze_reference_file(opus.reference);
    ASSERT_TRUE(opus_ref);
    ASSERT_EQ(opus_ref->audio_tracks.size(), 1u);
    EXPECT_EQ(opus_ref->audio_tracks[0].codec, AudioCodec::OPUS);
    EXPECT_EQ(opus_ref->audio_tracks[0].reference_toc, 0xFC);
    EXPECT_EQ(opus_ref->audio_tracks[0].packet_tocs, (std::vector<std::uint8_t>{0xFC}));
    // At a constant 96 kb/s the encoder narrows the band after its first packets: two TOC bytes.
    test::RecoveryCase cbr{"h264_opus_cbr", "libx264", 0, "libopus"};
    cbr.audio_bitrate = "96k";
    cbr.constant_bitrate = true;
    const auto cbr_ref = analyze_reference_file(test::recovery_recordings(cbr).reference);
    ASSERT_TRUE(cbr_ref);
    EXPECT_EQ(cbr_ref->audio_tracks[0].reference_toc, 0xFC);
    // The list holds the distinct TOC bytes in ascending order, not in order of appearance: 0xFC,
    // the first packet's, comes second.
    EXPECT_EQ(cbr_ref->audio_tracks[0].packet_tocs, (std::vector<std::uint8_t>{0xDC, 0xFC}));
    EXPECT_EQ(opus_ref->aac_config(), nullptr);
    EXPECT_NE(opus_ref->opus_config(), nullptr);

    // The damaged copy has no index: it cannot serve as a reference.
    EXPECT_FALSE(analyze_reference_file(rec.damaged));
    // The track count reports a file it cannot analyse as 0 rather than failing, so 0 does not
    // tell a silent file from an unreadable one.
    EXPECT_EQ(get_reference_audio_track_count(rec.damaged), 0);
    EXPECT_EQ(get_reference_audio_track_count("/no/such/file.mp4"), 0);
}

TEST(ReferenceAnalysis, TheInterleaveModelHasTheRecordingsGapsBetweenVideoFrames) {
    const auto rec = test::recovery_recordings({"h264_aac", "libx264", 0, "aac"});
    const auto model = extract_audio_patterns(rec.reference);
    ASSERT_TRUE(model);
    ASSERT_EQ(model->audio_tracks.size(), 1u);
    ASSERT_FALSE(model->patterns.empty());
    // Each pattern lists the audio frames of one kind of gap followed by the end marker, and
    // `count` says how often that gap occurred. A sequence of three entries seen 10 times
    // therefore stands for 2 * 10 = 20 frames. The sum must equal the track's frame count, or the
    // model has dropped or doubled frames.
    std::int64_t frames = 0;
    for (const auto& p : model->patterns) {
        EXPECT_EQ(p.sequence.back(), END_OF_GAP);
        frames += p.count * static_cast<std::int64_t>(p.sequence.size() - 1);
    }
    EXPECT_EQ(frames, static_cast<std::int64_t>(model->audio_tracks[0].sample_sizes.size()));
    EXPECT_EQ(model->chain_length, 3);
    // The probabilities of what may follow one state form a whole distribution. The tolerance
    // absorbs floating-point rounding in the sum.
    for (const auto& [state, next] : model->transitions) {
        double sum = 0;
        for (const auto& p : next) sum += p.probability;
        EXPECT_NEAR(sum, 1.0, 1e-9);
    }
    // Without an audio track there are no gaps to model, and the result is empty rather than a
    // model without patterns.
    const auto silent = test::recovery_recordings({"h264_silent", "libx264", 0, ""});
    EXPECT_FALSE(extract_audio_patterns(silent.reference));
}

// What a scan found, as positions and sizes in the sample data.
struct ScanShape {
    // The second number is how many NAL units the frame has, not its size in bytes. For audio,
    // below, it is the frame's size in bytes, with one list per track.
    std::vector<std::pair<std::int64_t, std::size_t>> video;
    std::vector<std::vector<std::pair<std::int64_t, std::size_t>>> audio;
    bool operator==(const ScanShape&) const = default;
};

// Turns views into offsets, so that two scans can be compared by value. `mdat` must be the very
// buffer that was scanned.
ScanShape scan_shape(ByteView mdat, const ScanResult& r) {
    ScanShape shape;
    for (const auto& unit : r.video_nals) shape.video.emplace_back(unit.position, unit.nals.size());
    for (const auto& track : r.audio_frames) {
        auto& frames = shape.audio.emplace_back();
        // The subtraction is valid only for frames that lie inside `mdat`. A scan that put in
        // silence packets, whose bytes lie elsewhere, cannot be passed here.
        for (const ByteView f : track.frames) frames.emplace_back(f.data() - mdat.data(), f.size());
    }
    return shape;
}

// The AAC frames sized ahead on several threads are the frames the scan finds alone, on intact
// sample data and on data with stretches of garbage (where the scan stops early).
TEST(ScanSizingAhead, FindsTheFramesTheScanFindsAlone) {
    for (const test::RecoveryCase& c : {test::RecoveryCase{"h264_aac", "libx264", 0, "aac"},
                                        test::RecoveryCase{"h264_bframes_aac", "libx264", 2, "aac"},
                                        test::RecoveryCase{"h264_aac_5_1", "libx264", 0, "aac", "5.1"}}) {
        SCOPED_TRACE(c.name);
        const auto rec = test::recovery_recordings(c);
        const auto reference = analyze_reference_file(rec.reference);
        ASSERT_TRUE(reference);
        const auto model = extract_audio_patterns(rec.reference);
        ASSERT_TRUE(model);
        const auto info = std::make_shared<const AudioPatternInfo>(*model);
        const std::string file = vlr::test::read_text(rec.damaged);
        // A view into `file`, which has to stay alive as long as it is used.
        const ByteView whole(reinterpret_cast<const std::uint8_t*>(file.data()), file.size());
        const auto mdat = find_atom(whole, "mdat");
        ASSERT_TRUE(mdat);
        // Runs to the end of the file, since the damaged copy is cut where its index would start.
        // It is a copy because the second round overwrites part of it.
        ByteString data(whole.begin() + static_cast<std::ptrdiff_t>(mdat->data_offset), whole.end());
        std::size_t intact_frames = 0;
        std::size_t garbage_at = 0;
        // The order matters: the intact round sets the frame count and the garbage position that
        // the mutated round uses.
        for (const bool mutated : {false, true}) {
            if (mutated) {  // garbage over an audio frame in the middle
                // The fixed seed gives the same 64 bytes on every run, so a failure can be
                // repeated. The top byte of the state is taken because the low bits of such a
                // generator repeat quickly.
                std::uint32_t seed = 7;
                for (std::size_t at = garbage_at; at < garbage_at + 64; ++at) {
                    seed = seed * 1664525u + 1013904223u;
                    data[at] = static_cast<std::uint8_t>(seed >> 24);
                }
            }
            ScanOptions alone;
            alone.reference_path = rec.reference;
            // One thread is the baseline. The other options are copied from it, so the thread
            // count is the only difference between the two scans.
            alone.sizing_threads = 1;
            ScanOptions ahead = alone;
            ahead.sizing_threads = 4;
            const ScanShape expected = scan_shape(data, scan_interleaved(data, *reference, info, alone));
            if (mutated) {
                // Shows that the garbage really cut the scan short; otherwise the comparison below
                // would only repeat the intact case.
                EXPECT_LT(expected.audio.at(0).size(), intact_frames);  // the scan stopped at the garbage
            } else {
                intact_frames = expected.audio.at(0).size();
                // 30 seconds at 48000 Hz in AAC frames of 1024 samples make about 1406 frames, so
                // this bound also rules out a scan that gave up early.
                ASSERT_GT(intact_frames, 1000u);
                garbage_at = static_cast<std::size_t>(expected.audio[0][intact_frames / 2].first);
            }
            EXPECT_EQ(scan_shape(data, scan_interleaved(data, *reference, info, ahead)), expected);
        }
    }
}

// The Opus trial decodes made on helper threads while the pass goes on give the scan that the
// scan's thread gives alone; a cancel while they run stops the scan and its helpers.
TEST(ScanOpusDecodes, GiveTheSameScanOnOneThreadAndOnMany) {
    for (const test::RecoveryCase& c : {test::RecoveryCase{"h264_opus", "libx264", 0, "libopus"},
                                        test::RecoveryCase{"h264_bframes_opus", "libx264", 2, "libopus"}}) {
        SCOPED_TRACE(c.name);
        const auto rec = test::recovery_recordings(c);
        const auto reference = analyze_reference_file(rec.reference);
        ASSERT_TRUE(reference);
        const auto model = extract_audio_patterns(rec.reference);
        ASSERT_TRUE(model);
        const auto info = std::make_shared<const AudioPatternInfo>(*model);
        const std::string file = vlr::test::read_text(rec.damaged);
        const ByteView whole(reinterpret_cast<const std::uint8_t*>(file.data()), file.size());
        const auto mdat = find_atom(whole, "mdat");
        ASSERT_TRUE(mdat);
        const ByteView data = whole.subspan(static_cast<std::size_t>(mdat->data_offset));
        ScanOptions alone;
        alone.reference_path = rec.reference;
        alone.decode_threads = 1;
        const ScanShape expected = scan_shape(data, scan_interleaved(data, *reference, info, alone));
        ASSERT_FALSE(expected.audio.empty());
        ASSERT_GT(expected.audio[0].size(), 100u);
        for (const int threads : {2, 6}) {
            ScanOptions many = alone;
            many.decode_threads = threads;
            EXPECT_EQ(scan_shape(data, scan_interleaved(data, *reference, info, many)), expected) << threads;
        }
        // Zeros between two packets of one gap, as a recorder leaves a stretch it never wrote: that
        // gap's packets give way to as many packets of silence, so the audio after it keeps its
        // time, and the log says which bytes; the scan goes on after it.
        std::size_t split = 0;
        const auto& packets = expected.audio[0];
        for (std::size_t i = packets.size() / 2; i + 1 < packets.size() && split == 0; ++i) {
            if (packets[i].first + static_cast<std::int64_t>(packets[i].second) == packets[i + 1].first) split = i + 1;
        }
        ASSERT_GT(split, 0u);
        const auto at = static_cast<std::size_t>(packets[split].first);
        constexpr std::size_t ZEROS = 4096;
        ByteString damaged(data.begin(), data.end());
        // The zeros are inserted, not written over data, so no original byte is lost and
        // everything from `at` on moves by 4096.
        damaged.insert(damaged.begin() + static_cast<std::ptrdiff_t>(at), ZEROS, 0);
        // The scan reports what it leaves out on standard output, so only this one call is
        // captured.
        testing::internal::CaptureStdout();
        const ScanResult with_zeros = scan_interleaved(damaged, *reference, info, alone);
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_EQ(with_zeros.video_nals.size(), expected.video.size());
        const auto line = log.find("[scan] The audio from position ");
        ASSERT_NE(line, std::string::npos) << log;
        // 31 is the length of the text searched for above, so the number starts there; the
        // conversion stops at the first character that is not a digit.
        const std::int64_t from = std::stoll(log.substr(line + 31));
        // The stretch left out starts at or before the zeros, because the gap's packets in front
        // of them are given up too. For the same reason its end, checked below, lies beyond the
        // last zero.
        EXPECT_LE(from, static_cast<std::int64_t>(at));
        EXPECT_GT(from, static_cast<std::int64_t>(at) - 1500);
        EXPECT_NE(log.find(" Opus packets: it is left out", line), std::string::npos);
        ASSERT_EQ(with_zeros.unread_audio.size(), 1u);
        const UnreadAudio& unread = with_zeros.unread_audio[0];
        EXPECT_EQ(unread.start, from);
        EXPECT_GT(unread.end, static_cast<std::int64_t>(at + ZEROS));
        EXPECT_TRUE(unread.silenced);
        ASSERT_EQ(with_zeros.silence_packets.size(), 1u);
        const ByteString& silence = with_zeros.silence_packets[0];
        // `at` is an offset into the undamaged data, where it is the first byte of a packet. The
        // silence must match that packet's frame length and channels, with one frame per packet,
        // or the track's timing would change.
        const OpusToc toc = parse_opus_toc(data[at]);
        EXPECT_EQ(parse_opus_toc(silence.at(0)), (OpusToc{toc.samples_per_frame, 1, toc.channels}));
        // Every packet of the intact data but those of that gap, which are silence.
        const auto& frames = with_zeros.audio_frames.at(0).frames;
        // Equal counts are what keep the later audio in time: each packet left out is replaced by
        // one of silence.
        ASSERT_EQ(frames.size(), packets.size());
        // Addresses are compared as integers because silence packets lie outside `damaged`, and
        // ordering or subtracting pointers into different buffers is not defined.
        const auto base = reinterpret_cast<std::uintptr_t>(damaged.data());
        std::size_t silent = 0;
        std::size_t first_silent = 0;
        for (std::size_t i = 0; i < frames.size(); ++i) {
            const auto p = reinterpret_cast<std::uintptr_t>(frames[i].data());
            if (p < base || p >= base + damaged.size()) {
                EXPECT_EQ(ByteString(frames[i].begin(), frames[i].end()), silence) << i;
                if (silent == 0) first_silent = i;
                // If the first silent packet is number 700, the next must be 701, then 702; a real
                // packet in between would break the sum.
                EXPECT_EQ(i, first_silent + silent);  // one run, where the gap's packets were
                ++silent;
                continue;
            }
            const auto offset = static_cast<std::int64_t>(p - base);
            // Packets after the gap sit 4096 bytes later than in the intact data: one found at
            // 14096 must be the one first seen at 10000.
            EXPECT_EQ(offset < from ? offset : offset - static_cast<std::int64_t>(ZEROS), packets[i].first) << i;
            EXPECT_EQ(frames[i].size(), packets[i].second) << i;
        }
        // At least two, since the packets on both sides of the zeros belong to the same gap.
        EXPECT_GE(silent, 2u);
        EXPECT_LE(silent, 8u);
        EXPECT_EQ(unread.samples, static_cast<std::int64_t>(silent) * toc.samples_per_frame);

        // Cancelled halfway through the pass, while the helpers decode.
        for (const int threads : {1, 6}) {
            ScanOptions cancelled = alone;
            cancelled.decode_threads = threads;
            // Atomic, so the flag may be set on one thread and polled on another.
            std::atomic<bool> cancel{false};
            cancelled.progress_callback = [&](const RecoveryProgress& p) {
                if (p.phase == "Scanning..." && p.percent > 40) cancel = true;
            };
            cancelled.is_cancelled = [&] { return cancel.load(); };
            // A cancelled scan has to end in the exception, not in a partial result that could be
            // taken for a complete one. One thread and six are both tried, so the pass is stopped
            // with and without helpers.
            EXPECT_THROW(scan_interleaved(data, *reference, info, cancelled), RecoveryCancelled) << threads;
        }
    }
}

}  // namespace
}  // namespace vlr::media
