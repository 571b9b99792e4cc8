// Transcript subtitles across cuts: frame-rounded pause cuts, partly cut sentences and words, in
// SubRip, WebVTT and the embedded mov_text and ASS streams alike.
#include "vlr/media/export/subtitle_generator.h"
#include "vlr/media/export/subtitles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <sstream>

#include "support/fixtures.h"

namespace vlr::exporting {
namespace {

using models::SubtitleKeptSegment;
using models::SubtitleSegment;
using splicora::Fraction;
namespace fs = std::filesystem;

// Seven sentences of three words; every word 0.4 s with 0.1 s between words, 1.3 s of silence
// between sentences. The starts are off the frame grids, so that a pause cut rounded out to whole
// frames reaches a few milliseconds into the words on both sides of it.
constexpr int SENTENCES = 7;
constexpr double SENTENCE_START = 0.537;
constexpr double SENTENCE_STEP = 2.7;
double word_start(int sentence, int word) { return SENTENCE_START + sentence * SENTENCE_STEP + word * 0.5; }
double word_end(int sentence, int word) { return word_start(sentence, word) + 0.4; }
std::string word_text(int sentence, int word) { return "w" + std::to_string(sentence) + std::to_string(word); }

std::vector<Json> transcript() {
    std::vector<Json> records;
    for (int s = 0; s < SENTENCES; ++s) {
        Json words = Json::array();
        std::string text;
        for (int w = 0; w < 3; ++w) {
            words.push_back({{"word", word_text(s, w)}, {"start", word_start(s, w)}, {"end", word_end(s, w)}});
            text += (w ? " " : "") + word_text(s, w);
        }
        records.push_back({{"id", s},
                           {"start", word_start(s, 0)},
                           {"end", word_end(s, 2)},
                           {"text", text},
                           {"words", words},
                           {"hasSpeakerTurnBefore", false}});
    }
    return records;
}

Fraction exact(double seconds) { return Fraction::from_double(seconds).limit_denominator(1000); }

// Cuts as exact (start, end) pairs, sorted and apart; the kept ranges between them over [0, total].
std::vector<SubtitleKeptSegment> kept_between(const std::vector<std::pair<Fraction, Fraction>>& cuts,
                                              const Fraction& total) {
    std::vector<SubtitleKeptSegment> kept;
    Fraction at(0);
    for (const auto& [start, end] : cuts) {
        if (start > at) kept.emplace_back(at, start);
        at = splicora::max(at, end);
    }
    if (total > at) kept.emplace_back(at, total);
    return kept;
}

// A time on the edited timeline, worked out on its own: the time less what was cut before it; a
// time inside a cut is that cut's start on the edited timeline.
double edited(double t, const std::vector<std::pair<Fraction, Fraction>>& cuts) {
    double removed = 0.0;
    for (const auto& [start, end] : cuts) {
        const double s = start.to_double(), e = end.to_double();
        if (t <= s) break;
        removed += std::min(t, e) - s;
    }
    return t - removed;
}

struct Cue {
    long long start_ms;
    long long end_ms;
    std::string text;
    friend bool operator==(const Cue&, const Cue&) = default;
};

std::ostream& operator<<(std::ostream& os, const Cue& c) {
    return os << c.start_ms << "-" << c.end_ms << " " << c.text;
}

long long ms_of(const std::string& h, const std::string& m, const std::string& s, const std::string& f) {
    return ((std::stoll(h) * 60 + std::stoll(m)) * 60 + std::stoll(s)) * 1000 + std::stoll(f);
}

// The cues of a SubRip or WebVTT text.
std::vector<Cue> parse_side_car(const std::string& text) {
    static const std::regex cue(R"((\d+):(\d\d):(\d\d)[,.](\d{3}) --> (\d+):(\d\d):(\d\d)[,.](\d{3})\n([^\n]*))");
    std::vector<Cue> cues;
    for (std::sregex_iterator it(text.begin(), text.end(), cue), end; it != end; ++it) {
        const auto& m = *it;
        cues.push_back(Cue{ms_of(m[1], m[2], m[3], m[4]), ms_of(m[5], m[6], m[7], m[8]), m[9]});
    }
    return cues;
}

// The entries written as an embedded stream of `file_name` (mov_text in MP4, ASS in Matroska) and
// read back with ffprobe: each non-empty packet's time and length in milliseconds.
std::vector<Cue> embedded_cues(const std::vector<SubtitleSegment>& entries, const fs::path& dir,
                               const std::string& file_name, const Fraction& total) {
    const fs::path path = dir / file_name;
    {
        splicora::OutputContainer out(path.string());
        TranscriptionSubtitleGenerator generator(out, std::make_shared<std::vector<SubtitleSegment>>(entries));
        out.write_header({});
        for (auto& packet : generator.segment(splicora::CutSegment{false, Fraction(0), total}))
            out.mux(std::move(packet));
        out.close();
    }
    const auto probe = vlr::test::run_process({"ffprobe", "-v", "error", "-select_streams", "s:0", "-show_entries",
                                               "packet=pts_time,duration_time,size", "-of", "csv=p=0", path.string()});
    EXPECT_EQ(probe.err, "") << file_name;
    std::vector<Cue> cues;
    std::istringstream lines(probe.out);
    std::string line;
    while (std::getline(lines, line)) {
        double pts = 0, duration = 0;
        long long size = 0;
        if (std::sscanf(line.c_str(), "%lf,%lf,%lld", &pts, &duration, &size) != 3 || size <= 2) continue;
        const auto start = std::llround(pts * 1000);
        cues.push_back(Cue{start, start + std::llround(duration * 1000), ""});
    }
    return cues;
}

struct CutCase {
    const char* name;
    Fraction fps;
};

class SubtitlesAcrossCuts : public ::testing::TestWithParam<CutCase> {};

TEST_P(SubtitlesAcrossCuts, EveryKeptWordShowsAtItsPlaceOnTheEditedTimeline) {
    const Fraction frame = Fraction(1) / GetParam().fps;
    auto frame_floor = [&](double t) { return Fraction((exact(t) / frame).floor()) * frame; };
    auto frame_ceil = [&](double t) { return Fraction((exact(t) / frame).ceil()) * frame; };
    const Fraction total = frame_ceil(word_end(SENTENCES - 1, 2) + 1.0);

    // Every pause cut to whole frames, as "Cut pauses: All" does: a few milliseconds of the words
    // on either side go with it, and the silence after the last sentence too.
    std::vector<std::pair<Fraction, Fraction>> cuts;
    cuts.emplace_back(Fraction(0), frame_ceil(word_start(0, 0)));
    for (int s = 0; s + 1 < SENTENCES; ++s)
        cuts.emplace_back(frame_floor(word_end(s, 2)), frame_ceil(word_start(s + 1, 0)));
    cuts.emplace_back(frame_floor(word_end(SENTENCES - 1, 2)), total);
    // Sentence 1 loses its first word, sentence 2 the first 74 % of its middle word (which stays),
    // sentence 3 95 % of its last word (which goes), sentence 4 every word; sentence 5 keeps only
    // its last word's final 26 %.
    auto at = [](int s, int w, double share) { return exact(word_start(s, w) + 0.4 * share); };
    cuts.emplace_back(exact(word_start(1, 0) - 0.05), exact(word_end(1, 0) + 0.05));
    cuts.emplace_back(exact(word_start(2, 1) - 0.05), at(2, 1, 0.74));
    cuts.emplace_back(at(3, 2, 0.05), exact(word_end(3, 2) + 0.05));
    cuts.emplace_back(exact(word_start(4, 0) - 0.05), exact(word_end(4, 2) + 0.05));
    cuts.emplace_back(exact(word_start(5, 0) - 0.05), at(5, 2, 0.74));
    std::sort(cuts.begin(), cuts.end());
    // Touching or overlapping cuts are one cut, as the cut list keeps them.
    std::vector<std::pair<Fraction, Fraction>> merged;
    for (const auto& cut : cuts) {
        if (!merged.empty() && cut.first <= merged.back().second)
            merged.back().second = splicora::max(merged.back().second, cut.second);
        else
            merged.push_back(cut);
    }
    const auto kept = kept_between(merged, total);

    // The kept words of each sentence (first, last) and the kept start of the first.
    struct Expected {
        std::string text;
        double start;
        double end;
    };
    const std::vector<Expected> expected = {
        {"w00 w01 w02", word_start(0, 0), word_end(0, 2)},   {"w11 w12", word_start(1, 1), word_end(1, 2)},
        {"w20 w21 w22", word_start(2, 0), word_end(2, 2)},   {"w30 w31", word_start(3, 0), word_end(3, 1)},
        {"w52", at(5, 2, 0.74).to_double(), word_end(5, 2)}, {"w60 w61 w62", word_start(6, 0), word_end(6, 2)},
    };

    const auto entries = models::split_long_segments(transcript(), kept, 50, 1);
    const auto srt = parse_side_car(models::format_subtitles_to_string(entries));
    ASSERT_EQ(srt.size(), expected.size()) << models::format_subtitles_to_string(entries);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(srt[i].text, expected[i].text);
        // At the kept words' times on the edited timeline, to the millisecond.
        EXPECT_LE(std::abs(srt[i].start_ms - edited(expected[i].start, merged) * 1000), 1.0) << srt[i];
        EXPECT_LE(std::abs(srt[i].end_ms - edited(expected[i].end, merged) * 1000), 1.0) << srt[i];
        if (i > 0) EXPECT_LE(srt[i - 1].end_ms, srt[i].start_ms) << "overlap before " << srt[i];
    }
    EXPECT_EQ(parse_side_car(models::format_subtitles_to_string(entries, true)), srt);

    // The embedded streams carry the same times.
    auto times_only = srt;
    for (auto& cue : times_only) cue.text.clear();
    const fs::path dir = vlr::test::scratch_dir(std::string("subtitles_across_cuts_") + GetParam().name);
    const Fraction edited_total = models::adjust_time_for_output(total, kept);
    EXPECT_EQ(embedded_cues(entries, dir, "subs.mp4", edited_total), times_only) << "mov_text";
    EXPECT_EQ(embedded_cues(entries, dir, "subs.mkv", edited_total), times_only) << "ASS";
}

INSTANTIATE_TEST_SUITE_P(FrameRates, SubtitlesAcrossCuts,
                         ::testing::Values(CutCase{"25", Fraction(25)}, CutCase{"30", Fraction(30)},
                                           CutCase{"29_97", Fraction(30000, 1001)}),
                         [](const auto& info) { return std::string(info.param.name); });

// Segment files: each shows the part of an entry inside its own range, from its own start.
TEST(SegmentFileSubtitles, AnEntryAcrossTwoFilesShowsInEachItsOwnPart) {
    const std::vector<SubtitleKeptSegment> kept = {{Fraction(0), Fraction(5)}, {Fraction(10), Fraction(15)}};
    const std::vector<SubtitleSegment> entries = {{Fraction(4), Fraction(6), "across"},
                                                  {Fraction(9), Fraction(12), "late"}};
    const auto first = subtitles_for_segment_file(entries, kept, 0);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].start, Fraction(4));
    EXPECT_EQ(first[0].end, Fraction(5));
    const auto second = subtitles_for_segment_file(entries, kept, 1);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0].start, Fraction(0));
    EXPECT_EQ(second[0].end, Fraction(1));
    EXPECT_EQ(second[1].start, Fraction(4));
    EXPECT_EQ(second[1].end, Fraction(5));  // not past the file's end
}

}  // namespace
}  // namespace vlr::exporting
