// Detection records, cut-range shaping, silence and speechless detection.
#include "vlr/models/analysis/analysis_model.h"
#include "splicora/splicora.h"
#include "support/fixtures.h"
#include "vlr/core/fast_math/waveform.h"
#include "vlr/models/media/analyzed_audio_track.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <atomic>
#include <cmath>
#include <cstring>
#include <thread>

using vlr::models::AnalysisModel;
using vlr::models::AnalysisType;
using vlr::models::BlackDetectionArea;
using vlr::models::SilenceDetectionParams;
using vlr::models::SilenceTrackInput;
using vlr::models::SpeechlessDetectionParams;
using vlr::models::TimeRanges;

namespace {

// Records the model's signals.
struct Signals {
    // The three lists keep arrival order, so a test can check both that a signal came and how
    // often.
    std::vector<AnalysisType> started;
    std::vector<TimeRanges> completed;
    std::vector<QString> errors;
    // No receiver object is given, so the lambdas run directly in the thread that emits. They
    // capture this, so the recorder must stay at its address and outlive any detection the model
    // runs. Connected late, it sees only the detections that follow, which some tests rely on.
    explicit Signals(AnalysisModel& m) {
        QObject::connect(&m, &AnalysisModel::analysis_started, [this](AnalysisType t) { started.push_back(t); });
        QObject::connect(&m, &AnalysisModel::analysis_completed, [this](TimeRanges r) { completed.push_back(r); });
        QObject::connect(&m, &AnalysisModel::analysis_error, [this](QString e) { errors.push_back(e); });
    }
};

// Compares bounds with a tolerance, since padding adds decimals such as 0.1 that have no exact
// binary form.
void expect_ranges_near(const TimeRanges& actual, const TimeRanges& expected, double tol, const std::string& what) {
    // The size check must come first because the loop indexes both lists. Being an ASSERT, it
    // leaves this helper only; the calling test goes on.
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i].first, expected[i].first, tol) << what << " #" << i;
        EXPECT_NEAR(actual[i].second, expected[i].second, tol) << what << " #" << i;
    }
}

// A track of `seconds` at 16 kHz: loud everywhere except the given silent stretches.
struct Track {
    // The tree is built from these samples, so a test that changes them has to rebuild it before
    // the next detection.
    std::vector<float> audio;
    std::vector<float> tree;
    double duration;
    // Only the number of samples goes in, not the samples themselves: the levels a detection
    // judges come from the tree. The duration is passed separately, so it may differ from the
    // sample count divided by 16000.
    SilenceTrackInput input() const { return {true, static_cast<std::int64_t>(audio.size()), tree, duration}; }
};

// A negative duration means "same as seconds"; another value makes the stated duration disagree
// with the audio. A silence must start inside the track, as only its end is clamped to the number
// of samples.
Track make_track(double seconds, const TimeRanges& silences, float loud = 0.5f, double duration = -1) {
    Track t;
    // Rounding, not truncation, keeps a product that falls just below a whole number from losing a
    // sample: 58.7 s has to become sample 939200.
    t.audio.assign(static_cast<std::size_t>(std::llround(seconds * 16000)), loud);
    for (const auto& [s, e] : silences) {
        const auto a = static_cast<std::size_t>(std::llround(s * 16000));
        const auto b = std::min(t.audio.size(), static_cast<std::size_t>(std::llround(e * 16000)));
        std::fill(t.audio.begin() + a, t.audio.begin() + b, 0.0f);
    }
    // Built last, after the silences have been written, or it would still describe a loud track.
    t.tree = vlr::build_max_tree(t.audio);
    t.duration = duration < 0 ? seconds : duration;
    return t;
}

}  // namespace

TEST(AnalysisRecords, DefaultsAndFullFrame) {
    AnalysisModel m;
    EXPECT_EQ(m.silence_params(), SilenceDetectionParams{});
    // -22 dB corresponds to an amplitude of 10^(-22/20), about 0.0794, the value
    // ThresholdEdgesAndShortInput puts into its samples.
    EXPECT_DOUBLE_EQ(m.silence_params().threshold_db, -22.0);
    EXPECT_DOUBLE_EQ(m.silence_params().min_included_duration, 1.0);
    EXPECT_EQ(m.black_params().avg_brightness_threshold, 90);
    EXPECT_EQ(m.black_params().max_brightness_threshold, 30);
    EXPECT_EQ(m.black_params().min_black_frames, 3);
    EXPECT_DOUBLE_EQ(m.speechless_params().padding_before_speech, 0.0);
    EXPECT_FALSE(m.is_analyzing());
    EXPECT_EQ(m.current_analysis(), std::nullopt);
    EXPECT_FALSE(m.cancel_requested());

    EXPECT_TRUE(BlackDetectionArea{}.is_full_frame());
    // A fresh area per pass with a single edge set shows that each of the four edges counts by
    // itself, even at 0.001.
    for (int edge = 0; edge < 4; ++edge) {
        BlackDetectionArea a;
        (edge == 0 ? a.top : edge == 1 ? a.left : edge == 2 ? a.right : a.bottom) = 0.001;
        EXPECT_FALSE(a.is_full_frame()) << edge;
    }
    EXPECT_STREQ(vlr::models::analysis_type_value(AnalysisType::SILENCE), "silence");
    EXPECT_STREQ(vlr::models::analysis_type_value(AnalysisType::BLACK), "black");
    EXPECT_STREQ(vlr::models::analysis_type_value(AnalysisType::SPEECHLESS), "speechless");
    EXPECT_EQ(vlr::models::analysis_type_from_value("black"), AnalysisType::BLACK);
    // An unknown name yields an empty optional, not a default type.
    EXPECT_EQ(vlr::models::analysis_type_from_value("other"), std::nullopt);
}

TEST(AnalysisRecords, CancelResetAndStoredParameters) {
    AnalysisModel m;
    // With nothing running, a cancel only leaves its request behind. The next detection clears it
    // on starting, so a stale request does not stop that run.
    m.cancel_analysis();
    EXPECT_TRUE(m.cancel_requested());
    EXPECT_FALSE(m.is_analyzing());
    SpeechlessDetectionParams p;
    p.padding_after_speech = 0.2;
    // Parameters given to a call replace the stored ones; the call below gives none and runs with
    // those stored here.
    m.detect_speechless_segments({{1.0, 2.0}}, 10.0, p);
    EXPECT_FALSE(m.cancel_requested());  // cleared when the detection started
    EXPECT_EQ(m.speechless_params(), p);
    m.detect_speechless_segments({{1.0, 2.0}}, 10.0);  // stays in force
    EXPECT_EQ(m.speechless_params(), p);
    // Leaves a pending request, so that reset is seen to clear it together with the parameters.
    m.cancel_analysis();
    m.reset();
    EXPECT_EQ(m.speechless_params(), SpeechlessDetectionParams{});
    EXPECT_FALSE(m.cancel_requested());
    EXPECT_EQ(m.current_analysis(), std::nullopt);
}

// Kept audio shorter than the minimum, here 1.0 s, is swallowed by the cuts around it. The same
// rule covers the stretch before the first cut and after the last one, and it works on a copy of
// the ranges.
TEST(CutShaping, MinIncludedDuration) {
    struct Case {
        TimeRanges in, out;
    };
    // A cut at 0.5 leaves only 0.5 s before it and is pulled to 0.0, while one at 1.0 leaves
    // exactly the minimum and stays. Gaps of 0.5 s join three cuts into 2.0 to 5.0, but a gap of
    // 1.0 s keeps two apart. A cut ending at 9.5 grows to 10.0, and one ending at 12.0 is clamped
    // there.
    const std::vector<Case> cases = {
        {{}, {}},
        {{{0.5, 3.0}}, {{0.0, 3.0}}},
        {{{1.0, 3.0}}, {{1.0, 3.0}}},
        {{{2.0, 3.0}, {3.5, 4.0}, {4.5, 5.0}}, {{2.0, 5.0}}},
        {{{2.0, 3.0}, {4.0, 5.0}}, {{2.0, 3.0}, {4.0, 5.0}}},
        {{{2.0, 9.5}}, {{2.0, 10.0}}},
        {{{2.0, 12.0}}, {{2.0, 10.0}}},
        {{{10.5, 11.0}}, {{10.5, 10.0}}},
        {{{0.2, 1.0}, {1.5, 9.2}}, {{0.0, 10.0}}},
    };
    for (const Case& c : cases) {
        const TimeRanges copy = c.in;
        // Exact comparison works here because the expected bounds are input values, 0 or the
        // duration, with no arithmetic on them.
        EXPECT_EQ(AnalysisModel::apply_min_included_duration(c.in, 10.0, 1.0), c.out) << c.in.size();
        EXPECT_EQ(c.in, copy);
    }
}

// The first padding is added to a cut's start and the second taken from its end, so positive
// values shrink cuts and negative ones widen them.
TEST(CutShaping, Padding) {
    struct Case {
        TimeRanges in;
        double before, after;
        TimeRanges out;
    };
    // A start at 0.0 or an end at the 10 s duration borders no kept audio and is not moved inward.
    // 3.0 to 3.15 would become 3.1 to 3.05 and is dropped, as is a cut beyond the duration.
    // Widening stops at the edges: 0.05 - 0.1 gives 0.0, and 9.95 + 0.1 gives 10.0.
    const std::vector<Case> cases = {
        {{}, 0.1, 0.1, {}},
        {{{0.0, 5.0}}, 0.1, 0.1, {{0.0, 4.9}}},
        {{{3.0, 10.0}}, 0.1, 0.1, {{3.1, 10.0}}},
        {{{0.0, 10.0}}, 0.1, 0.1, {{0.0, 10.0}}},
        {{{3.0, 3.15}}, 0.1, 0.1, {}},
        {{{10.5, 11.0}}, 0.1, 0.1, {}},
        {{{0.05, 5.0}}, -0.1, -0.1, {{0.0, 5.1}}},
        {{{4.0, 9.95}}, -0.1, -0.1, {{3.9, 10.0}}},
        {{{2.0, 3.0}}, 0.2, 0.1, {{2.2, 2.9}}},
    };
    for (const Case& c : cases) {
        const auto got = AnalysisModel::apply_padding(c.in, c.before, c.after, 10.0);
        expect_ranges_near(got, c.out, 1e-12, "padding");
    }
}

// Runs the whole path with default parameters: find silent runs, drop short ones, merge across
// short kept audio, then pad. The silences start and end on multiples of 0.1 s, or 1600 samples, a
// multiple of the eight samples filled as one leaf further down, so the bounds can be checked to
// 1e-9.
TEST(SilenceDetection, TableOnSixtySecondTrack) {
    struct Case {
        const char* name;
        TimeRanges silences;
        TimeRanges cuts;
    };
    // "leading" has 0.2 s of sound before it, under the 1.0 s minimum, so the cut starts at 0.0
    // and only its end is padded, from 1.5 to 1.4. "merged" joins across 0.5 s to 20.0 to 22.5,
    // then becomes 20.1 to 22.4. "exactly one second" ends up 0.8 s long, which shows that the
    // shortest cut length is applied to the run before padding.
    const std::vector<Case> cases = {
        {"leading", {{0.2, 1.5}}, {{0.0, 1.4}}},
        {"too short", {{10.0, 10.8}}, {}},
        // Two silences each shorter than the shortest cut are no silence, however close together.
        {"short silences close together", {{20.0, 20.9}, {21.3, 22.0}}, {}},
        {"merged", {{20.0, 21.0}, {21.5, 22.5}}, {{20.1, 22.4}}},
        {"trailing", {{58.7, 60.0}}, {{58.8, 60.0}}},
        {"exactly one second", {{30.0, 31.0}}, {{30.1, 30.9}}},
        {"everything", {{0.0, 60.0}}, {{0.0, 60.0}}},
    };
    for (const Case& c : cases) {
        const Track t = make_track(60.0, c.silences);
        AnalysisModel m;
        Signals s(m);
        const auto got = m.detect_silent_segments(t.input());
        expect_ranges_near(got, c.cuts, 1e-9, c.name);
        // Completion is signalled once even when no cut was found, as in the "too short" case.
        ASSERT_EQ(s.completed.size(), 1u) << c.name;
        EXPECT_EQ(s.completed[0], got) << c.name;
        EXPECT_EQ(s.started, std::vector<AnalysisType>{AnalysisType::SILENCE});
        EXPECT_FALSE(m.is_analyzing());
    }
}

TEST(SilenceDetection, ThresholdEdgesAndShortInput) {
    // At 0 dB the threshold is 1.0: a leaf of exactly 1.0 is not silent and splits the run.
    Track t = make_track(10.0, {{0.0, 10.0}});
    // Samples 80000 to 80007 cover 5.0 to 5.0005 s, which gives the split its two bounds.
    std::fill(t.audio.begin() + 80000, t.audio.begin() + 80008, 1.0f);
    t.tree = vlr::build_max_tree(t.audio);
    SilenceDetectionParams p;
    p.threshold_db = 0.0;
    // A minimum above zero would close the 0.0005 s gap again, and padding would shift the bounds,
    // so both are switched off to expose the raw runs.
    p.min_included_duration = 0.0;
    p.padding_after_audio = p.padding_before_audio = 0.0;
    AnalysisModel m;
    expect_ranges_near(m.detect_silent_segments(t.input(), p), {{0.0, 5.0}, {5.0005, 10.0}}, 1e-12, "at threshold");
    // At the default -22 dB a leaf holding the threshold as stored (single precision) is not silent.
    std::fill(t.audio.begin() + 80000, t.audio.begin() + 80008, 0.07943282276391983f);
    // The detection reads the tree, so without a rebuild it would still see the 1.0 peak.
    t.tree = vlr::build_max_tree(t.audio);
    p.threshold_db = -22.0;
    expect_ranges_near(m.detect_silent_segments(t.input(), p), {{0.0, 5.0}, {5.0005, 10.0}}, 1e-12, "at -22 dB");

    // Without merging, a run reaching the last leaf keeps its end only if it equals the duration.
    SilenceDetectionParams q;
    q.min_included_duration = 0.0;
    const Track shorter = make_track(10.0, {{8.0, 10.0}}, 0.5f, 9.5);  // duration shorter than the audio
    // The run from 8.0 to 10.0 is clamped to 9.5. That equals the duration, so the end is not
    // padded, while the start moves by the default 0.1 to 8.1.
    expect_ranges_near(m.detect_silent_segments(shorter.input(), q), {{8.1, 9.5}}, 1e-12, "clamped");

    // Connected only now, so the lists hold nothing from the three detections above.
    Signals s(m);
    // Seven samples are one short of the eight that make a leaf. Too little audio is a normal
    // empty result with a completion signal, not an error.
    const std::vector<float> few(7, 0.0f);
    const auto tree = vlr::build_max_tree(few);
    EXPECT_TRUE(m.detect_silent_segments({true, 7, tree, 0.0004}).empty());
    ASSERT_EQ(s.completed.size(), 1u);
    EXPECT_TRUE(s.completed[0].empty());
}

// A default-constructed input stands for a track without analysis audio. The detection then
// reports an error in place of the started and completed signals, and returns no ranges.
TEST(SilenceDetection, TrackNotLoaded) {
    AnalysisModel m;
    Signals s(m);
    SilenceDetectionParams p;
    // Differs from the default of -22, so the last check can tell a stored value from an untouched
    // one.
    p.threshold_db = -30.0;
    EXPECT_TRUE(m.detect_silent_segments(SilenceTrackInput{}, p).empty());
    EXPECT_EQ(s.errors, std::vector<QString>{"Audio track not loaded"});
    EXPECT_TRUE(s.started.empty());
    EXPECT_TRUE(s.completed.empty());
    EXPECT_DOUBLE_EQ(m.silence_params().threshold_db, -30.0);  // the parameters were still stored
}

TEST(SilenceDetection, GeneratedToneSilenceToneClip) {
    // 6 s: tone, silence from 2.0 to 3.5 s, tone, silence from 4.5 s to the end.
    const auto clip = vlr::test::ffmpeg_fixture(
        "tone_gaps.wav",
        {"-f", "lavfi", "-i", "aevalsrc=if(between(t\\,2\\,3.5)+gte(t\\,4.5)\\,0\\,0.5*sin(2*PI*440*t)):s=44100:d=6",
         "-c:a", "pcm_s16le"});
    ASSERT_FALSE(clip.empty());
    // Decodes to mono 32-bit floats at 16 kHz, the rate and sample type the other tests build by
    // hand.
    const auto decoded = vlr::test::run_process({"ffmpeg", "-hide_banner", "-loglevel", "error", "-i", clip.string(),
                                                 "-f", "f32le", "-ac", "1", "-ar", "16000", "-"});
    ASSERT_EQ(decoded.exit_code, 0) << decoded.err;
    std::vector<float> audio(decoded.out.size() / sizeof(float));
    // Copying the bytes avoids reading floats through a pointer into a character buffer, which
    // breaks the aliasing rules and may be misaligned.
    std::memcpy(audio.data(), decoded.out.data(), audio.size() * sizeof(float));
    auto kept = vlr::models::make_sample_buffer(audio);
    // Must happen before the buffer is moved into the track record below.
    auto tree = vlr::build_max_tree(kept->floats());
    auto container = std::make_shared<splicora::MediaContainer>(clip.string());
    vlr::models::AnalyzedAudioTrack track(
        vlr::models::audio_track_ref(container, 0),
        {.audio_16k = std::move(kept),
         .max_tree = std::make_shared<const vlr::MaxTree>(vlr::MaxTree::of_array(std::move(tree)))});
    ASSERT_DOUBLE_EQ(track.duration().to_double(), 6.0);
    AnalysisModel m;
    const auto cuts = m.detect_silent_segments(track);
    // The tone between the silences lasts 1.0 s, the default minimum for kept audio, so two cuts
    // remain. Each inner bound moves by 0.1 s and the end at 6.0 stays. The 10 ms allowance is for
    // edges blurred by resampling from 44.1 to 16 kHz.
    expect_ranges_near(cuts, {{2.1, 3.4}, {4.6, 6.0}}, 0.010, "tone clip");

    Signals s(m);
    // The same stream without samples or tree takes the error path of TrackNotLoaded.
    vlr::models::AnalyzedAudioTrack unprepared(vlr::models::audio_track_ref(container, 0));
    EXPECT_TRUE(m.detect_silent_segments(unprepared).empty());
    EXPECT_EQ(s.errors, std::vector<QString>{"Audio track not loaded"});
    container->close();
}

TEST(SilenceDetection, SpeechWithPausesOfKnownLength) {
    // Spoken sentences at a normal level: the level inside speech dips under the threshold near
    // every zero crossing and between words, which is no silence.
    const std::vector<std::string> sentences = {
        "The quick brown fox jumps over the lazy dog near the river bank.",
        "We walked along the quiet road until the sun went down behind the hills.",
        "Please send the report to the office before the meeting starts tomorrow morning.",
        "A small bird sang in the garden while the children played with their new ball.",
        "The train to the city leaves from the second platform every twenty minutes.",
        "She opened the window and listened to the rain falling on the roof.",
    };
    // One pause between each two neighbouring sentences. Those of 1.5, 2.5 and 1.2 s are long
    // enough to be cut; those of 0.4 and 0.6 s are not.
    const std::vector<double> pauses = {0.4, 1.5, 0.6, 2.5, 1.2};
    std::vector<std::pair<double, double>> speech;
    Track t;
    // Also fills speech with the start and end of each sentence, from which the true pauses are
    // read below.
    t.audio = vlr::test::spoken_sentences(sentences, pauses, &speech);
    ASSERT_EQ(speech.size(), sentences.size());
    t.tree = vlr::build_max_tree(t.audio);
    t.duration = static_cast<double>(t.audio.size()) / 16000.0;
    for (const double threshold : {-22.0, -30.0}) {
        SilenceDetectionParams p;
        p.threshold_db = threshold;
        AnalysisModel m;
        const TimeRanges cuts = m.detect_silent_segments(t.input(), p);
        std::vector<std::size_t> long_pauses;
        for (std::size_t i = 0; i < pauses.size(); ++i)
            if (pauses[i] > p.min_cut_duration) long_pauses.push_back(i);
        // An ASSERT, as the loop pairs cuts and long pauses by index. An extra cut here would mean
        // that quiet moments within speech were taken for silence.
        ASSERT_EQ(cuts.size(), long_pauses.size()) << "at " << threshold << " dB";
        for (std::size_t k = 0; k < cuts.size(); ++k) {
            // The pause between sentence i and i + 1: the cut lies in it, give or take the quiet
            // ends of the words around it, and covers most of it.
            const double pause_start = speech[long_pauses[k]].second;
            // For a pause of 1.5 s starting at P, the cut must start between P - 0.25 and P + 0.35
            // and end between P + 1.15 and P + 1.75, so it covers at least 0.8 s. The inward
            // allowance is larger because padding already takes 0.1 s at each end.
            const double pause_end = speech[long_pauses[k] + 1].first;
            EXPECT_GE(cuts[k].first, pause_start - 0.25) << threshold << " dB, cut " << k;
            EXPECT_LE(cuts[k].first, pause_start + 0.35) << threshold << " dB, cut " << k;
            EXPECT_LE(cuts[k].second, pause_end + 0.25) << threshold << " dB, cut " << k;
            EXPECT_GE(cuts[k].second, pause_end - 0.35) << threshold << " dB, cut " << k;
        }
    }
}

TEST(SilenceDetection, ReadsTheAudioAndItsTreeAsOnePair) {
    // Two pairs of different lengths; a detection that paired one's audio with the other's tree
    // would see the longer tree cut short at the shorter audio's length.
    const auto clip = vlr::test::ffmpeg_fixture(
        "silence_pair_6s.wav", {"-f", "lavfi", "-i", "anullsrc=r=16000:cl=mono", "-t", "6", "-c:a", "pcm_s16le"});
    ASSERT_FALSE(clip.empty());
    auto container = std::make_shared<splicora::MediaContainer>(clip.string());
    const Track long_track = make_track(6.0, {{2.0, 3.5}});
    const Track short_track = make_track(3.0, {{0.5, 1.5}});
    // The buffers of one track together with the cuts that this track alone gives.
    struct Pair {
        vlr::models::SampleBuffer audio;
        vlr::models::MaxTreeBuffer tree;
        TimeRanges expected;
    };
    std::vector<Pair> pairs;
    for (const Track* t : {&long_track, &short_track}) {
        AnalysisModel reference;
        Track at_clip = *t;
        // set_analysis_audio passes no duration and the record belongs to the 6 s clip, so the
        // reference for the 3 s track has to be computed with 6.0 as well.
        at_clip.duration = 6.0;
        pairs.push_back({vlr::models::make_sample_buffer(t->audio),
                         std::make_shared<const vlr::MaxTree>(vlr::MaxTree::of_array(t->tree)),
                         reference.detect_silent_segments(at_clip.input())});
    }
    // Expected are 2.1 to 3.4 for the long track and 0.0 to 1.4 for the short one. Equal results
    // would hide which pair a run had read.
    ASSERT_NE(pairs[0].expected, pairs[1].expected);

    vlr::models::AnalyzedAudioTrack record(vlr::models::audio_track_ref(container, 0));
    // Set before the worker starts, so that no run meets a record without audio.
    record.set_analysis_audio(pairs[0].audio, pairs[0].tree);
    std::atomic<bool> stop{false};
    std::atomic<int> runs{0}, mismatches{0};
    // The worker has its own model; the record is the object that one thread rewrites while the
    // other reads it.
    std::thread worker([&] {
        AnalysisModel m;
        while (!stop.load()) {
            const TimeRanges got = m.detect_silent_segments(record);
            // A run may see either pair, depending on timing, but its result has to match one of
            // them completely.
            if (got != pairs[0].expected && got != pairs[1].expected) ++mismatches;
            ++runs;
        }
    });
    // Goes on until both hold: at least 200 finished detections and 20000 replacements. A slow
    // worker therefore still gets enough runs, and a fast one enough swaps.
    for (int i = 0; runs.load() < 200 || i < 20000; ++i) {
        const Pair& p = pairs[static_cast<std::size_t>(i % 2)];
        record.set_analysis_audio(p.audio, p.tree);
    }
    stop = true;
    // The join has to precede closing the container, which the record still refers to while the
    // worker runs.
    worker.join();
    EXPECT_EQ(mismatches.load(), 0) << "of " << runs.load() << " runs";
    container->close();
}

// The cuts are the complement of the speech within 0 to the total. Speech segments shorter than
// the minimum are ignored, overlapping ones are united, and gaps shorter than the minimum silence
// are not cut.
TEST(SpeechlessDetection, Table) {
    struct Case {
        const char* name;
        TimeRanges speech;
        double total;
        SpeechlessDetectionParams params;
        TimeRanges cuts;
    };
    SpeechlessDetectionParams padded;
    padded.padding_after_speech = 0.2;
    padded.padding_before_speech = 0.1;
    SpeechlessDetectionParams min_silence;
    min_silence.min_silence_duration = 0.5;
    SpeechlessDetectionParams min_speech;
    min_speech.min_speech_duration = 1.0;
    // "overlap" gives its segments out of order, one inside the other. In "min silence" the gap of
    // 0.4 s from 2.0 to 2.4 goes, but 3.0 to 3.5, exactly 0.5 s, stays. In "min speech" the two
    // segments of 0.5 s vanish, so the first cut runs to 3.0. In "padded" the gap from 2.0 to 3.0
    // becomes 2.2 to 2.9, while the bounds at 0.0 and 10.0 are kept.
    const std::vector<Case> cases = {
        {"plain", {{1.0, 2.0}, {3.0, 4.0}}, 10.0, {}, {{0.0, 1.0}, {2.0, 3.0}, {4.0, 10.0}}},
        {"edges", {{0.0, 2.0}, {3.0, 10.0}}, 10.0, {}, {{2.0, 3.0}}},
        {"overlap", {{2.0, 2.5}, {1.0, 3.0}}, 5.0, {}, {{0.0, 1.0}, {3.0, 5.0}}},
        {"no speech", {}, 7.5, {}, {{0.0, 7.5}}},
        {"all speech", {{0.0, 10.0}}, 10.0, {}, {}},
        {"min silence", {{1.0, 2.0}, {2.4, 3.0}, {3.5, 9.0}}, 10.0, min_silence, {{0.0, 1.0}, {3.0, 3.5}, {9.0, 10.0}}},
        {"min speech", {{0.5, 1.0}, {2.0, 2.5}, {3.0, 9.5}}, 10.0, min_speech, {{0.0, 3.0}, {9.5, 10.0}}},
        {"padded", {{1.0, 2.0}, {3.0, 4.0}}, 10.0, padded, {{0.0, 0.9}, {2.2, 2.9}, {4.2, 10.0}}},
    };
    for (const Case& c : cases) {
        AnalysisModel m;
        Signals s(m);
        const auto got = m.detect_speechless_segments(c.speech, c.total, c.params);
        expect_ranges_near(got, c.cuts, 1e-12, c.name);
        ASSERT_EQ(s.completed.size(), 1u) << c.name;
        EXPECT_EQ(s.completed[0], got) << c.name;
        EXPECT_EQ(s.started, std::vector<AnalysisType>{AnalysisType::SPEECHLESS}) << c.name;
        EXPECT_FALSE(m.is_analyzing());
    }
}

TEST(AnalysisSignals, ReachReceiversOnTheGuiThreadQueued) {
    AnalysisModel m;
    QObject receiver;  // lives on the GUI thread
    std::vector<AnalysisType> started;
    TimeRanges completed;
    // With a receiver object given, Qt compares the emitting thread with the receiver's thread at
    // each emission. The worker emits, so the call is queued and the lambda later runs on the GUI
    // thread.
    QObject::connect(&m, &AnalysisModel::analysis_started, &receiver, [&](AnalysisType t) { started.push_back(t); });
    QObject::connect(&m, &AnalysisModel::analysis_completed, &receiver, [&](TimeRanges r) { completed = r; });
    const Track t = make_track(10.0, {{4.0, 6.0}});
    std::thread worker([&] { m.detect_silent_segments(t.input()); });
    // After the join both signals have been emitted, yet they wait in the GUI thread's event queue
    // until it processes events.
    worker.join();
    EXPECT_TRUE(completed.empty());  // not yet delivered: queued for the GUI thread
    QCoreApplication::processEvents();
    EXPECT_EQ(started, std::vector<AnalysisType>{AnalysisType::SILENCE});
    expect_ranges_near(completed, {{4.1, 5.9}}, 1e-9, "queued");
}
