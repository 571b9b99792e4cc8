/*
 * Checks JoinModel, an ordered list of media files treated as one timeline, against small clips
 * generated by ffmpeg. Containers go in through add_container, add_containers or add_file. Entries
 * carry a cumulative offset, and the tests convert between global and per-file times, frame
 * numbers and audio samples on that basis. A recorder connected to the model's signals turns
 * emissions into text, so the exact order after a change can be compared. Other tests cover the
 * hero file, the compatibility levels measured against it, the closing of containers while another
 * thread reads, and files indexed in parts.
 */
#include "vlr/models/cuts/join_model.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "media_fixtures.h"
#include "support/index_parts.h"
#include "support/signal_recorder.h"
#include "vlr/models/cuts/cuts_model.h"
#include "vlr/models/project/project_model.h"

namespace vlr::models {
namespace {

using splicora::Fraction;
namespace media = test_media;

// Records the join list's signals and the cut list's, in emission order.
struct JoinRecorder : test::SignalRecorder {
    // The signals that carry arguments are recorded with them, so a comparison of events also
    // checks the removed index and the whole reorder mapping.
    explicit JoinRecorder(JoinModel& j) {
        on(&j, &JoinModel::files_changed, "files_changed");
        on(&j, &JoinModel::total_duration_changed, "total_duration_changed");
        on(&j, &JoinModel::hero_index_changed, "hero_index_changed");
        on(&j, &JoinModel::file_removed, [](int i) { return "file_removed " + std::to_string(i); });
        // The map goes from old index to new index. For move_file(2, 0) on three files the text is
        // "0>1 1>2 2>0": the last file goes to the front and the two others shift by one. A
        // std::map iterates in key order, which keeps the text stable.
        on(&j, &JoinModel::files_reordered, [](const std::map<int, int>& m) {
            std::string text = "files_reordered";
            for (const auto& [a, b] : m) {
                text += " " + std::to_string(a) + ">" + std::to_string(b);
            }
            return text;
        });
    }
    // Adds the cut list's signals to the same event list, so the record shows how they interleave
    // with those of the join list.
    void watch(CutsModel& c) {
        on(&c, &CutsModel::cuts_changed, "cuts_changed");
        on(&c, &CutsModel::export_duration_changed, "export_duration_changed");
    }
};

using Events = std::vector<std::string>;

// Both slash and backslash end a directory part, whatever the platform. In "/a\b/c\d.mkv" the last
// separator is the backslash, which leaves "d.mkv". A string without a separator is its own name,
// and an empty path gives an empty name.
TEST(JoinModel, DisplayNames) {
    struct Case {
        std::string path, name;
    };
    for (const auto& c : std::vector<Case>{{R"(C:\media\clip.mp4)", "clip.mp4"},
                                           {"/home/u/clip.mov", "clip.mov"},
                                           {R"(/a\b/c\d.mkv)", "d.mkv"},
                                           {R"(C:\x/y/z.wav)", "z.wav"},
                                           {"plain.mp4", "plain.mp4"},
                                           {"", ""}}) {
        EXPECT_EQ(display_name_of(c.path), c.name) << c.path;
    }
}

// With no entries the lookups answer with zeros, null pointers or the input itself, and the
// changing calls return false.
TEST(JoinModel, EmptyList) {
    JoinModel j;
    // The index 0 in the pair is a default and no proof that file 0 exists: get_file_at_time
    // returns null for the same list.
    EXPECT_EQ(j.global_to_local_time(5.0), (std::pair<int, Fraction>{0, 0}));
    EXPECT_EQ(j.local_to_global_time(1, 3), Fraction(0));
    EXPECT_EQ(j.get_file_at_time(1), nullptr);
    EXPECT_EQ(j.get_container_at_time(1), nullptr);
    EXPECT_EQ(j.primary_container(), nullptr);
    // There is one more boundary than there are files, so the empty list still has its leading 0.
    EXPECT_EQ(j.get_file_boundaries(), (std::vector<Fraction>{0}));
    EXPECT_EQ(j.total_frame_count(), 0);
    EXPECT_EQ(j.get_cumulative_frame_count(3), 0);
    EXPECT_EQ(j.global_frame_to_local(7), (std::pair<int, std::int64_t>{0, 0}));
    EXPECT_EQ(j.global_to_frame_index(2.0), (std::pair<int, std::int64_t>{0, 0}));
    EXPECT_EQ(j.frame_index_to_global_time(0, 3), Fraction(0));
    // With no frame to snap to, the time comes back unchanged. The double 1.0 / 3.0 ends up as
    // exactly 1/3, so the conversion from double picks the simple fraction and not the exact
    // binary value.
    EXPECT_EQ(j.get_frame_time_at_or_before(1.0 / 3.0), Fraction(1, 3));
    EXPECT_EQ(j.get_frame_time_at_or_after(Fraction(7, 3)), Fraction(7, 3));
    EXPECT_FALSE(j.get_concatenated_audio_16k().has_value());
    // True because no file is waiting for audio. It does not promise samples: the concatenated
    // audio just above has no value.
    EXPECT_TRUE(j.is_all_audio_loaded());
    EXPECT_EQ(j.get_audio_file_boundaries_samples(), (std::vector<std::int64_t>{0}));
    EXPECT_EQ(j.total_duration(), Fraction(0));
    EXPECT_FALSE(j.can_join());
    EXPECT_EQ(j.get_file(-1), nullptr);
    EXPECT_FALSE(j.remove_file(0));
    EXPECT_FALSE(j.set_hero_index(0));
}

// The first file covers 0 to 10 s and the second 10 to 15 s. A boundary belongs to the file that
// starts there, so global time 10 is file 1 at 0 and not file 0 at 10.
TEST(JoinModel, TimeConversionsOverTenAndFiveSeconds) {
    JoinModel j;
    ASSERT_TRUE(j.add_container(media::audio("10")));
    ASSERT_TRUE(j.add_container(media::audio("5")));
    // The tables below are computed from exact durations of 10 and 5 s, so a clip of another
    // length has to stop the test here.
    ASSERT_EQ(j.get_file(0)->duration, Fraction(10));
    ASSERT_EQ(j.get_file(1)->duration, Fraction(5));
    EXPECT_TRUE(j.can_join());

    struct ToLocal {
        TimelineTime global;
        int file;
        Fraction local;
    };
    // Times outside the timeline are clamped: 20 lies past the total of 15 and gives the end of
    // file 1, at local time 5, while -3 gives the start of file 0. The double 9.999 has to come
    // out as exactly 9999/1000.
    for (const auto& c : std::vector<ToLocal>{{10, 1, 0},
                                              {9.999, 0, Fraction(9999, 1000)},
                                              {15, 1, 5},
                                              {20, 1, 5},
                                              {-3, 0, 0},
                                              {1.0 / 3.0, 0, Fraction(1, 3)},
                                              {Fraction(1, 3), 0, Fraction(1, 3)}}) {
        EXPECT_EQ(j.global_to_local_time(c.global), (std::pair<int, Fraction>{c.file, c.local})) << c.global.value;
    }
    EXPECT_EQ(j.get_file_boundaries(), (std::vector<Fraction>{0, 10, 15}));

    struct ToGlobal {
        int file;
        TimelineTime local;
        Fraction global;
    };
    // This direction adds the file's offset and does not clamp the local time: file 1 at 7 s gives
    // 10 + 7 = 17, although that file lasts 5 s. A file index past the end gives the total, 15,
    // and a negative index gives 0 whatever the local time is.
    for (const auto& c :
         std::vector<ToGlobal>{{1, 2, 12}, {1, 7, 17}, {2, 0, 15}, {-1, 4, 0}, {0, 0.25, Fraction(1, 4)}}) {
        EXPECT_EQ(j.local_to_global_time(c.file, c.local), c.global) << c.file << " " << c.local.value;
    }
    // The lookups by time clamp as the conversion does: 10 picks the second file, -1 the first and
    // 99 the last.
    EXPECT_EQ(j.get_file_at_time(10), j.get_file(1));
    EXPECT_EQ(j.get_file_at_time(-1), j.get_file(0));
    EXPECT_EQ(j.get_container_at_time(99), j.get_file(1)->media_container);
    EXPECT_EQ(j.primary_container(), j.get_file(0)->media_container);
}

TEST(JoinModel, ZeroDurationFileIsSkipped) {
    JoinModel j;
    ASSERT_TRUE(j.add_container(media::audio("2")));
    // A file of zero length between two others.
    auto empty = media::open("audio_empty.wav",
                             {"-f", "lavfi", "-i", "anullsrc=r=16000:cl=mono", "-t", "0", "-c:a", "pcm_s16le"});
    // The helper returns null when the fixture has no path, so the pointer is checked before the
    // duration is read through it.
    ASSERT_TRUE(empty);
    ASSERT_EQ(empty->duration, Fraction(0));
    ASSERT_TRUE(j.add_container(empty));
    ASSERT_TRUE(j.add_container(media::audio("3")));
    // Files 1 and 2 both start at 2 s. The one of zero length covers no instant, so the lookup
    // passes over it and answers with file 2.
    EXPECT_EQ(j.global_to_local_time(2), (std::pair<int, Fraction>{2, 0}));
    // The empty file repeats its boundary, so boundaries never decrease but are not strictly
    // increasing. File i still lies between boundaries i and i + 1.
    EXPECT_EQ(j.get_file_boundaries(), (std::vector<Fraction>{0, 2, 2, 5}));
}

// At 25 frames per second, 12 s and 6 s give 300 and 150 frames, so the global numbers run from 0
// to 449.
TEST(JoinModel, GlobalFramesOverThreeHundredAndHundredFifty) {
    JoinModel j;
    ASSERT_TRUE(j.add_container(media::video("25", "12")));
    ASSERT_TRUE(j.add_container(media::video("25", "6")));
    ASSERT_EQ(j.get_file(0)->media_container->video_frame_times().size(), 300u);
    ASSERT_EQ(j.get_file(1)->media_container->video_frame_times().size(), 150u);
    struct Case {
        std::int64_t global;
        int file;
        std::int64_t local;
    };
    // Frame 300 is the first of the second file, as 300 - 300 = 0. Numbers past 449 are clamped to
    // the last frame, {1, 149}, and negative ones to {0, 0}.
    for (const auto& c : std::vector<Case>{
             {299, 0, 299}, {300, 1, 0}, {449, 1, 149}, {450, 1, 149}, {10000, 1, 149}, {0, 0, 0}, {-4, 0, 0}}) {
        EXPECT_EQ(j.global_frame_to_local(c.global), (std::pair<int, std::int64_t>{c.file, c.local})) << c.global;
    }
    // The argument is a file index and the result counts the frames before that file: 300 before
    // file 1, none before file 0. An index past the list gives the total of 450.
    EXPECT_EQ(j.get_cumulative_frame_count(1), 300);
    EXPECT_EQ(j.get_cumulative_frame_count(5), 450);
    EXPECT_EQ(j.get_cumulative_frame_count(0), 0);
    // The 300 frames of file 0 come before it, so 300 + 10 = 310.
    EXPECT_EQ(j.local_frame_to_global(1, 10), 310);
    EXPECT_EQ(j.total_frame_count(), 450);
    // The frame count of a file addresses the start of that file.
    EXPECT_EQ(j.frame_index_to_global_time(0, 300), Fraction(0));
    EXPECT_EQ(j.frame_index_to_global_time(1, 150), Fraction(12));
    // Frame 25 lies 1 s into its file, which starts at 12 s.
    EXPECT_EQ(j.frame_index_to_global_time(1, 25), Fraction(13));
    // A file index past the list gives the total duration, 12 + 6 = 18, and a negative one gives
    // 0.
    EXPECT_EQ(j.frame_index_to_global_time(5, 0), Fraction(18));
    EXPECT_EQ(j.frame_index_to_global_time(-1, 0), Fraction(0));
}

// The first video has frames 0 to 49 and the audio file adds none, so global frame 50 goes
// straight to frame 0 of file 2.
TEST(JoinModel, AudioOnlyFilesHaveNoFrames) {
    JoinModel j;
    ASSERT_TRUE(j.add_container(media::video("25", "2")));
    ASSERT_TRUE(j.add_container(media::audio("2")));
    ASSERT_TRUE(j.add_container(media::video("25", "1")));
    EXPECT_EQ(j.global_frame_to_local(49), (std::pair<int, std::int64_t>{0, 49}));
    EXPECT_EQ(j.global_frame_to_local(50), (std::pair<int, std::int64_t>{2, 0}));
    EXPECT_EQ(j.get_cumulative_frame_count(2), 50);
    // Here the file is chosen by time: 2.5 s lies in the audio file, which runs from 2 to 4 s. The
    // frame index 0 is then a default, as that file has no frame to point at.
    EXPECT_EQ(j.global_to_frame_index(Fraction(5, 2)), (std::pair<int, std::int64_t>{1, 0}));

    JoinModel tail;
    ASSERT_TRUE(tail.add_container(media::video("25", "2")));
    ASSERT_TRUE(tail.add_container(media::audio("2")));
    EXPECT_EQ(tail.global_frame_to_local(500), (std::pair<int, std::int64_t>{0, 0}));
}

// The frames lie at 0, 0.04 and 0.08 s, and a time is matched to the nearest of them.
TEST(JoinModel, NearestFrameOfThreeFrameFile) {
    JoinModel j;
    ASSERT_TRUE(j.add_container(media::video("25", "0.12")));
    ASSERT_EQ(j.get_file(0)->media_container->video_frame_times().size(), 3u);
    struct Case {
        double t;
        std::int64_t frame;
    };
    // 0.02 lies halfway between the first two frames and goes to the earlier one, while 0.021 is
    // already closer to frame 1. Times outside the file take its last or first frame.
    for (const auto& c : std::vector<Case>{{0.02, 0}, {0.021, 1}, {0.08, 2}, {0.1, 2}, {5, 2}, {-1, 0}, {0.04, 1}}) {
        EXPECT_EQ(j.global_to_frame_index(c.t), (std::pair<int, std::int64_t>{0, c.frame})) << c.t;
    }
    EXPECT_EQ(j.frame_index_to_global_time(0, 2), Fraction(2, 25));
}

// At 30000/1001 frames per second no frame lies at exactly 1 s, which tells the two snapping
// directions apart: frame 29 is at about 0.968 s and frame 30 at 1.001 s.
TEST(JoinModel, FrameSnappingAcrossFiles) {
    JoinModel j;
    ASSERT_TRUE(j.add_container(media::video("30000/1001", "2")));
    ASSERT_TRUE(j.add_container(media::video("30000/1001", "2")));
    // Taken from the model and not written as 2, because at this rate a whole number of frames
    // does not add up to exactly 2 s.
    const Fraction d0 = j.get_file(0)->duration;
    // Frames lie at k * 1001/30000 s in each file.
    EXPECT_EQ(j.get_frame_time_at_or_before(Fraction(1)), Fraction(29 * 1001, 30000));
    EXPECT_EQ(j.get_frame_time_at_or_after(Fraction(1)), Fraction(30 * 1001, 30000));
    // Frames are counted from the start of their own file. Half a second into the second file
    // falls just before its frame 15, at 15015/30000 = 0.5005 s, and the file's offset is added to
    // that.
    EXPECT_EQ(j.get_frame_time_at_or_after(d0 + Fraction(1, 2)), d0 + Fraction(15 * 1001, 30000));
    EXPECT_EQ(j.get_frame_time_at_or_before(Fraction(-2)), Fraction(0));
    // A frame time with a large denominator: the exact snap keeps it, the frame lookup rounds.
    EXPECT_EQ(j.frame_index_to_global_time(1, 7), d0 + Fraction(7 * 1001, 30000).limit_denominator(1000000));
    EXPECT_EQ(j.get_frame_time_at_or_before(d0 + Fraction(7 * 1001, 30000)), d0 + Fraction(7 * 1001, 30000));
}

TEST(JoinModel, ExactSumsMoveAndOffsets) {
    JoinModel j;
    JoinRecorder rec(j);
    ASSERT_TRUE(j.add_container(media::audio("10")));
    // The first file becomes the hero without a hero signal, as the index is already 0.
    EXPECT_EQ(rec.take(), (Events{"files_changed", "total_duration_changed"}));
    ASSERT_TRUE(j.add_container(media::audio("20")));
    ASSERT_TRUE(j.add_container(media::audio("30")));
    // Empties the record, so that the next comparison holds the signals of the move alone.
    rec.take();
    // Asks the model for its entries on each call, so a call after a change reads the new offsets
    // and not those of an earlier list.
    auto offsets = [&j] {
        std::vector<Fraction> out;
        for (const auto& e : j.entries()) out.push_back(e->cumulative_offset);
        return out;
    };
    EXPECT_EQ(offsets(), (std::vector<Fraction>{0, 10, 30}));
    EXPECT_EQ(j.total_duration(), Fraction(60));

    // The order of durations becomes 30, 10, 20, which gives the offsets 0, 30 and 40. The sum
    // stays 60, so no total_duration_changed is emitted. The hero, first until now, is pushed to
    // index 1.
    EXPECT_TRUE(j.move_file(2, 0));
    EXPECT_EQ(rec.take(), (Events{"hero_index_changed", "files_reordered 0>1 1>2 2>0", "files_changed"}));
    EXPECT_EQ(j.hero_index(), 1);
    EXPECT_EQ(offsets(), (std::vector<Fraction>{0, 30, 40}));
    EXPECT_EQ(j.get_file(0)->duration, Fraction(30));

    // A move onto its own position succeeds silently. The target is an index within the list, so 3
    // is refused for three files and does not mean "append".
    EXPECT_TRUE(j.move_file(1, 1));
    EXPECT_FALSE(j.move_file(-1, 0));
    EXPECT_FALSE(j.move_file(0, 3));
    EXPECT_TRUE(rec.events.empty());

    // The paths have to follow the moved order, like the entries.
    const auto paths = j.get_file_paths();
    ASSERT_EQ(paths.size(), 3u);
    EXPECT_EQ(j.get_file(0)->path, paths[0]);
    EXPECT_EQ(j.get_file(0)->display_name, std::filesystem::path(paths[0]).filename().string());
}

TEST(JoinModel, ThirdsSumExactly) {
    JoinModel j;
    // Three files of 0.1 s: as doubles the sum would be 0.30000000000000004.
    for (int i = 0; i < 3; ++i) {
        auto c = media::audio("0.1");
        // A clip whose own duration was not exactly 1/10 would make the sum below fail for a
        // reason that has nothing to do with summing.
        ASSERT_EQ(c->duration, Fraction(1, 10));
        ASSERT_TRUE(j.add_container(c));
    }
    EXPECT_EQ(j.total_duration(), Fraction(3, 10));
    EXPECT_EQ(j.get_file(2)->cumulative_offset, Fraction(1, 5));
}

// The hero is the file and not the position: when a move shifts that file, the index follows it,
// and the signal is emitted only if the number changes.
TEST(JoinModel, MoveCarriesTheHero) {
    JoinModel j;
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(j.add_container(media::audio("1")));
    JoinRecorder rec(j);
    j.move_file(0, 2);
    EXPECT_EQ(rec.take(), (Events{"hero_index_changed", "files_reordered 0>2 1>0 2>1 3>3", "files_changed"}));
    EXPECT_EQ(j.hero_index(), 2);
    // The next move touches positions 0 to 2, so a hero at 3 keeps its index and no hero signal is
    // expected.
    j.set_hero_index(3);
    rec.take();
    j.move_file(0, 2);
    EXPECT_EQ(rec.take(), (Events{"files_reordered 0>2 1>0 2>1 3>3", "files_changed"}));
    EXPECT_EQ(j.hero_index(), 3);
    // The hero itself moves from 3 to 1. Files 1 and 2 shift up to make room, and file 0 stays.
    j.move_file(3, 1);
    EXPECT_EQ(rec.take(), (Events{"hero_index_changed", "files_reordered 0>0 1>2 2>3 3>1", "files_changed"}));
}

TEST(JoinModel, SignalOrderOfChangesWithCutList) {
    // The recorder listens first, so each join-list signal is followed by the cut list's reaction.
    JoinModel j;
    JoinRecorder rec(j);
    CutsModel cuts;
    // Connected after the recorder on purpose, as slots run in the order of their connection. The
    // other way round, the cut list's signals would be recorded before the join-list signal that
    // caused them.
    cuts.set_join_model(&j);
    rec.watch(cuts);

    ASSERT_TRUE(j.add_container(media::audio("2")));
    // The cut list reacts within files_changed, so its two signals arrive before
    // total_duration_changed.
    EXPECT_EQ(rec.take(),
              (Events{"files_changed", "export_duration_changed", "cuts_changed", "total_duration_changed"}));
    ASSERT_TRUE(j.add_container(media::audio("3")));
    ASSERT_TRUE(j.add_container(media::audio("4")));
    rec.take();

    ASSERT_TRUE(j.move_file(0, 2));
    // A move makes the cut list react twice, once to files_reordered and once to files_changed.
    EXPECT_EQ(rec.take(), (Events{"hero_index_changed", "files_reordered 0>2 1>0 2>1", "export_duration_changed",
                                  "cuts_changed", "files_changed", "export_duration_changed", "cuts_changed"}));

    ASSERT_TRUE(j.remove_file(2));  // the hero (index 2) falls off the end
    EXPECT_EQ(rec.take(), (Events{"hero_index_changed", "file_removed 2", "files_changed", "export_duration_changed",
                                  "cuts_changed", "total_duration_changed"}));
    // The hero index is 0 by now and stays valid after the removal, so the file that slides into
    // place takes over the role without a hero signal.
    ASSERT_TRUE(j.remove_file(0));
    EXPECT_EQ(rec.take(), (Events{"file_removed 0", "files_changed", "export_duration_changed", "cuts_changed",
                                  "total_duration_changed"}));

    // Clearing reports the list as a whole: there is no file_removed for the file that was still
    // in it.
    j.clear_files();
    EXPECT_EQ(rec.take(),
              (Events{"files_changed", "export_duration_changed", "cuts_changed", "total_duration_changed"}));
    // An empty list has nothing to clear, so no signal goes out.
    j.clear_files();
    EXPECT_TRUE(rec.events.empty());
    EXPECT_FALSE(j.remove_file(-1));
}

// A batch emits its signals once, however many files join. An entry with a null container stands
// for a file that could not be opened.
TEST(JoinModel, SeveralContainersJoinAsOneChange) {
    JoinModel j;
    ASSERT_TRUE(j.add_container(media::audio("1")));
    JoinRecorder rec(j);
    std::vector<JoinModel::OpenedContainer> batch;
    // The path given beside the container becomes the path of the entry.
    batch.push_back({media::audio("2"), std::string("/media/b.wav")});
    batch.push_back({nullptr, std::string("/media/refused.wav")});
    batch.push_back({media::audio("3"), std::nullopt});
    // False means that at least one was refused, not that nothing was added. A caller that repeats
    // the whole batch would add the accepted files twice.
    EXPECT_FALSE(j.add_containers(std::move(batch)));  // one was refused; the others joined in order
    EXPECT_EQ(rec.take(), (Events{"files_changed", "total_duration_changed"}));
    ASSERT_EQ(j.file_count(), 3);
    EXPECT_EQ(j.get_file(1)->path, "/media/b.wav");
    // The durations 1, 2 and 3 add up to 1, 3 and 6, with no gap for the refused file.
    EXPECT_EQ(j.get_file_boundaries(), (std::vector<Fraction>{0, 1, 3, 6}));

    std::vector<JoinModel::OpenedContainer> refused;
    refused.push_back({nullptr, std::nullopt});
    EXPECT_FALSE(j.add_containers(std::move(refused)));
    EXPECT_TRUE(rec.events.empty());
    EXPECT_EQ(j.file_count(), 3);
}

// Unlike a move, a removal does not follow the hero file: the index is kept and may then name
// another file. Only an index that falls out of range is reset to 0, with a signal.
TEST(JoinModel, HeroRuleOnRemoval) {
    struct Case {
        int hero;
        int removed;
        int hero_after;
        bool signal;
    };
    // Files A, B, C: the index keeps its number while it is in range.
    for (const auto& c : std::vector<Case>{{1, 0, 1, false}, {2, 0, 0, true}, {2, 2, 0, true}, {0, 1, 0, false}}) {
        JoinModel j;
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(j.add_container(media::audio("1")));
        j.set_hero_index(c.hero);
        // Created after the hero is set, so that it records the removal alone.
        JoinRecorder rec(j);
        j.remove_file(c.removed);
        EXPECT_EQ(j.hero_index(), c.hero_after);
        EXPECT_EQ(std::count(rec.events.begin(), rec.events.end(), "hero_index_changed"), c.signal ? 1 : 0);
    }
    JoinModel j;
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(j.add_container(media::audio("1")));
    j.set_hero_index(1);
    JoinRecorder rec(j);
    // Clearing resets the hero from 1 to 0, and that signal comes before the one for the list.
    j.clear_files();
    EXPECT_EQ(rec.take(), (Events{"hero_index_changed", "files_changed", "total_duration_changed"}));
}

TEST(JoinModel, SetHeroIndex) {
    JoinModel j;
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(j.add_container(media::audio("1")));
    JoinRecorder rec(j);
    // Choosing the current hero again succeeds without a signal. False is kept for an index
    // outside the list.
    EXPECT_TRUE(j.set_hero_index(0));
    EXPECT_TRUE(rec.events.empty());
    EXPECT_FALSE(j.set_hero_index(-1));
    EXPECT_FALSE(j.set_hero_index(2));
    EXPECT_TRUE(j.set_hero_index(1));
    // The files shown to QML carry a compatibility level measured against the hero, so a new hero
    // also changes the list.
    EXPECT_EQ(rec.take(), (Events{"hero_index_changed", "files_changed"}));
    EXPECT_EQ(j._get_hero_index(), 1);
}

// Files 0 and 3 are encoded alike, file 1 differs in size and sample rate, and file 2 has no
// video. Together they give each of the levels compared below.
TEST(JoinModel, EntryFactsAndCompatibility) {
    JoinModel j;
    ASSERT_TRUE(j.add_container(media::video_with_audio("1920x1080", 48000)));
    ASSERT_TRUE(j.add_container(media::video_with_audio("1280x720", 44100)));
    ASSERT_TRUE(j.add_container(media::audio("1")));
    ASSERT_TRUE(j.add_container(media::video_with_audio("1920x1080", 48000)));
    const auto hero = j.get_file(0);
    EXPECT_TRUE(hero->has_video);
    EXPECT_EQ(hero->video_codec, "h264");
    EXPECT_EQ(hero->video_width, 1920);
    EXPECT_EQ(hero->video_height, 1080);
    EXPECT_EQ(hero->audio_codec, "aac");
    EXPECT_EQ(hero->audio_sample_rate, 48000);
    EXPECT_EQ(hero->audio_channels, 2);
    EXPECT_EQ(hero->audio_track_count, 1);
    const auto audio_only = j.get_file(2);
    EXPECT_FALSE(audio_only->has_video);
    // Without a video track the fields are unset and not zero, so a reader has to test them first.
    EXPECT_FALSE(audio_only->video_codec.has_value());
    EXPECT_FALSE(audio_only->video_width.has_value());
    EXPECT_FALSE(audio_only->video_profile.has_value());
    EXPECT_EQ(audio_only->audio_channels, 1);

    EXPECT_EQ(j.compute_compatibility(*hero).level, "hero");
    EXPECT_TRUE(j.compute_compatibility(*hero).warnings.empty());
    const auto same = j.compute_compatibility(*j.get_file(3));
    EXPECT_EQ(same.level, "green");
    EXPECT_TRUE(same.warnings.empty());

    // The level is that of the worst warning: the size is red and the sample rate yellow, so the
    // file is red. The texts name the file's own value first and the hero's second.
    const auto smaller = j.compute_compatibility(*j.get_file(1));
    EXPECT_EQ(smaller.level, "red");
    EXPECT_EQ(smaller.warnings, (std::vector<CompatibilityWarning>{{"Resolution: 1280x720 vs 1920x1080", "red"},
                                                                   {"Sample rate: 44100 vs 48000", "yellow"}}));

    const auto audio = j.compute_compatibility(*audio_only);
    EXPECT_EQ(audio.level, "red");
    // An assertion that stops the test, because the two lines below index into the vector. Further
    // warnings are allowed and not compared.
    ASSERT_GE(audio.warnings.size(), 2u);
    EXPECT_EQ(audio.warnings[0], (CompatibilityWarning{"Video codec: None vs h264", "red"}));
    EXPECT_EQ(audio.warnings[1], (CompatibilityWarning{"Resolution: none vs 1920x1080", "red"}));

    // Only the profile differs.
    JoinFileEntry profile_only = *j.get_file(3);
    profile_only.video_profile = "High";
    const auto p = j.compute_compatibility(profile_only);
    EXPECT_EQ(p.level, "yellow");
    EXPECT_EQ(
        p.warnings,
        (std::vector<CompatibilityWarning>{{"Profile: High vs " + hero->video_profile.value_or("None"), "yellow"}}));

    const QVariantList files = j._get_files_qml();
    ASSERT_EQ(files.size(), 4);
    const QVariantMap second = files[1].toMap();
    EXPECT_EQ(second.value("videoWidth").toInt(), 1280);
    EXPECT_EQ(second.value("compatibility").toMap().value("level").toString(), "red");
    // The missing codec reaches QML as an invalid QVariant and not as an empty string.
    EXPECT_FALSE(files[2].toMap().value("videoCodec").isValid());
    EXPECT_EQ(files[0].toMap().value("compatibility").toMap().value("level").toString(), "hero");
    EXPECT_EQ(j._get_file_count(), 4);
    EXPECT_DOUBLE_EQ(j._get_total_duration_float(), j.total_duration().to_double());
}

// The three tracks have different sample rates, so 22050 can come only from the first one, while
// the count still covers all three.
TEST(JoinModel, ThreeAudioTracksReportTheFirst) {
    const auto container =
        media::open("three_tracks.mkv", {"-f",   "lavfi", "-i",   "sine=frequency=440:sample_rate=22050:duration=1",
                                         "-f",   "lavfi", "-i",   "sine=frequency=550:sample_rate=48000:duration=1",
                                         "-f",   "lavfi", "-i",   "sine=frequency=660:sample_rate=44100:duration=1",
                                         "-map", "0",     "-map", "1",
                                         "-map", "2",     "-c:a", "flac"});
    JoinModel j;
    // The given path, and not the one the container was opened from, decides the display name.
    ASSERT_TRUE(j.add_container(container, std::string(R"(D:\takes\three.mkv)")));
    const auto e = j.get_file(0);
    EXPECT_EQ(e->audio_track_count, 3);
    EXPECT_EQ(e->audio_codec, "flac");
    EXPECT_EQ(e->audio_sample_rate, 22050);
    EXPECT_EQ(e->audio_channels, 1);
    EXPECT_EQ(e->display_name, "three.mkv");
    EXPECT_FALSE(e->has_video);
}

TEST(JoinModel, AddFileFailureChangesNothing) {
    JoinModel j;
    JoinRecorder rec(j);
    // A file that cannot be opened is reported by the return value, with no exception and no
    // signal.
    EXPECT_FALSE(j.add_file("/nonexistent/file.mp4"));
    EXPECT_EQ(j.file_count(), 0);
    EXPECT_TRUE(rec.events.empty());
    // The name and arguments are those media::audio("1") uses. The path is needed here because
    // that helper returns an opened container.
    const auto path = vlr::test::ffmpeg_fixture(
        "audio_1.wav", {"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=16000:duration=1", "-c:a", "pcm_s16le"});
    EXPECT_TRUE(j.add_file(path.string()));
    EXPECT_EQ(j.get_file(0)->path, path.string());
}

// What keeps a container open is an entry that holds it, in the model or in a list taken from it.
// The test's own pointers a, b and c do not count: a is closed although it is still referenced
// here.
TEST(JoinModel, ContainersCloseOnceNoHolderIsLeft) {
    JoinModel j;
    auto a = media::audio("1");
    auto b = media::audio("2");
    auto c = media::audio("3");
    ASSERT_TRUE(j.add_container(a));
    ASSERT_TRUE(j.add_container(b));
    ASSERT_TRUE(j.add_container(c));

    ASSERT_TRUE(j.remove_file(0));
    EXPECT_TRUE(a->is_closed());  // nobody else held it

    // A reader on another thread still holds the list: the container stays usable until released.
    JoinEntryList held = j.entries();
    // Index 0 is b now, since a has been removed.
    ASSERT_TRUE(j.remove_file(0));
    EXPECT_FALSE(b->is_closed());
    // The list is moved into the thread, which leaves no holder behind in this scope. The lambda
    // has to be mutable for the list to be cleared.
    std::thread reader([list = std::move(held)]() mutable {
        EXPECT_FALSE(list[0]->media_container->is_closed());
        EXPECT_EQ(list[0]->duration, Fraction(2));
        list.clear();
    });
    // Joining first makes sure the reader has let go of the list before the container is checked.
    reader.join();
    EXPECT_TRUE(b->is_closed());

    j.clear_files();
    EXPECT_TRUE(c->is_closed());
}

TEST(JoinModel, ConcurrentReadsDuringChanges) {
    // The scout reads the list from its own thread while the GUI thread changes it; every entry it
    // holds keeps an open container.
    constexpr int rounds = 20;
    std::vector<std::shared_ptr<splicora::MediaContainer>> pool;
    const auto path = vlr::test::ffmpeg_fixture(
        "video_scout.mp4", {"-f", "lavfi", "-i", "testsrc2=size=64x48:rate=25:duration=1", "-c:v", "libx264", "-preset",
                            "ultrafast", "-bf", "0", "-pix_fmt", "yuv420p"});
    // Containers are closed once their entries go, so none can serve twice. Each round takes three
    // fresh ones, 60 in all.
    for (int i = 0; i < rounds * 3; ++i) pool.push_back(std::make_shared<splicora::MediaContainer>(path.string()));
    JoinModel j;
    std::atomic<bool> stop{false};
    std::atomic<int> reads{0};
    std::thread scout([&] {
        while (!stop.load()) {
            // The answer depends on the moment: {0, 0} for an empty list, {0, 24} with one file of
            // 25 frames, {1, 5} with two or more. So only the sign is checked.
            const auto [file, local] = j.global_frame_to_local(30);
            EXPECT_GE(file, 0);
            EXPECT_GE(local, 0);
            for (const auto& e : j.entries()) {
                EXPECT_FALSE(e->media_container->is_closed());
                EXPECT_EQ(e->media_container->video_frame_times().size(), 25u);
            }
            // Counted at the end of a pass, so the main thread can tell that a whole pass has
            // finished.
            ++reads;
        }
    });
    while (reads.load() == 0) std::this_thread::yield();
    for (int round = 0; round < rounds; ++round) {
        const int seen = reads.load();
        while (reads.load() == seen) std::this_thread::yield();  // let the scout overlap every round
        // Round 2, for example, takes the containers 6, 7 and 8.
        for (int k = 0; k < 3; ++k) j.add_container(pool[static_cast<std::size_t>(round * 3 + k)]);
        j.move_file(0, 2);
        j.remove_file(1);
        j.clear_files();
    }
    // Set before the join, as the scout loops until it sees the flag.
    stop = true;
    scout.join();
    EXPECT_GT(reads.load(), 0);
    // Comes after the join: while the scout ran, it could still hold a list that kept some of
    // these open.
    for (const auto& c : pool) EXPECT_TRUE(c->is_closed());
}

TEST(JoinModel, AnalysisAudio) {
    JoinModel j;
    ASSERT_TRUE(j.add_container(media::audio("1")));
    auto silent = media::video("25", "1");  // no audio tracks
    ASSERT_TRUE(j.add_container(silent));
    // The first file has a track whose samples have not been set yet.
    EXPECT_FALSE(j.is_all_audio_loaded());
    // A file without samples counts as zero long, so the boundaries exist before any audio is
    // loaded.
    EXPECT_EQ(j.get_audio_file_boundaries_samples(), (std::vector<std::int64_t>{0, 0, 0}));
    auto samples = make_sample_buffer(std::vector<float>{0.125f, 0.25f, -0.375f});
    ASSERT_TRUE(j.set_file_audio(0, samples, nullptr));
    // Two files have the indices 0 and 1, so 2 is refused.
    EXPECT_FALSE(j.set_file_audio(2, samples, nullptr));
    // A file with no audio track is not waited for, so the samples of the first file are enough.
    EXPECT_TRUE(j.is_all_audio_loaded());
    EXPECT_FALSE(j.get_concatenated_audio_16k().has_value());  // the second file has none
    EXPECT_EQ(j.get_audio_file_boundaries_samples(), (std::vector<std::int64_t>{0, 3, 3}));
    // Samples are accepted even for the file without an audio track. Now that both files have
    // some, they are joined in list order, 3 + 1 = 4 samples.
    ASSERT_TRUE(j.set_file_audio(1, make_sample_buffer(std::vector<float>{0.5f}), nullptr));
    EXPECT_EQ(j.get_concatenated_audio_16k(), (std::vector<float>{0.125f, 0.25f, -0.375f, 0.5f}));
    EXPECT_EQ(j.get_file(0)->audio_16k, samples);
    EXPECT_EQ(j.get_file(0)->to_string().find("audio_16k"), std::string::npos);
}

// A long file added to the list (and opened or added as a project's media) is read in parts side by
// side where the helpers run parts, and its index is the one a single read gives.
TEST(JoinModel, ALongFileAddedIsIndexedInPartsAsOneReadIndexesIt) {
    const auto first = test::parted_index_clip("join_parts_a.mkv", "300");
    const auto second = test::parted_index_clip("join_parts_b.mkv", "500");
    {
        // The scope ends this list before the project opens the same two files.
        JoinModel join;
        ASSERT_TRUE(join.add_file(first.string(), test::parts_of(first, 4)));
        ASSERT_TRUE(join.add_file(second.string(), test::parts_of(second, 4)));
        ASSERT_EQ(join.file_count(), 2);
        for (const auto& entry : join.entries()) test::expect_parted_one_read_index(*entry->media_container);
    }
    {
        // The same files go in through the project, whose two ways of adding media both end in its
        // join model and have to give the same index.
        ProjectModel project;
        ASSERT_TRUE(project.open_media(first.string(), test::parts_of(first, 4)));
        ASSERT_TRUE(project.add_media(second.string(), test::parts_of(second, 4)));
        ASSERT_EQ(project.join_model()->file_count(), 2);
        for (const auto& entry : project.join_model()->entries())
            test::expect_parted_one_read_index(*entry->media_container);
    }
}

}  // namespace
}  // namespace vlr::models
