/*
 * Checks the project model through what its users can observe: the signals it sends, in order, and
 * the state it returns after each command. A recorder turns signals into short strings, and taking
 * them empties the list, so a test can discard the events of its setup before the step it checks.
 * The video clips run at 30 frames per second, so frame n of a clip starts at n/30 and expected
 * ranges can be written as exact fractions. Opening, closing and joining media also reset cuts,
 * export duration, speech results and caches, which is why one command can produce a whole series
 * of events.
 */
#include "vlr/models/project/project_model.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "splicora/splicora.h"
#include "vlr/models/cuts/media_fixtures.h"

namespace vlr::models {
namespace {

using splicora::Fraction;
namespace media = test_media;
using Events = std::vector<std::string>;

std::string pair_text(const OptionalTimeRange& p) {
    if (!p) return "(none)";
    return "(" + std::to_string(p->first) + "," + std::to_string(p->second) + ")";
}

// Every signal of a project model, in emission order, with a short form of its argument.
struct Recorder {
    // The lambdas capture `this` and the connections last as long as the model. The recorder must
    // therefore stay at its address and exist whenever the model emits; the tests declare it as a
    // local next to the model.
    explicit Recorder(ProjectModel& m) {
        // A null container means that media was closed and gets its own text, so the closing and
        // the opening half of a replacement can be told apart.
        QObject::connect(&m, &ProjectModel::media_changed, [this](const std::shared_ptr<splicora::MediaContainer>& c) {
            events.push_back(c ? "media_changed" : "media_changed(none)");
        });
        QObject::connect(&m, &ProjectModel::selection_changed,
                         [this](const OptionalTimeRange& s) { events.push_back("selection_changed" + pair_text(s)); });
        QObject::connect(&m, &ProjectModel::loop_range_changed,
                         [this](const OptionalTimeRange& s) { events.push_back("loop_range_changed" + pair_text(s)); });
        QObject::connect(&m, &ProjectModel::loop_enabled_changed, [this](bool on) {
            events.push_back(on ? "loop_enabled_changed(true)" : "loop_enabled_changed(false)");
        });
        // Records just whether the list is empty; tests that care about the ranges read
        // get_cuts().
        QObject::connect(&m, &ProjectModel::cuts_changed, [this](const GlobalCutList& l) {
            events.push_back(l.empty() ? "cuts_changed(empty)" : "cuts_changed");
        });
        // Zero is singled out because it marks the state without media; other durations share one
        // text.
        QObject::connect(&m, &ProjectModel::export_duration_changed, [this](const Fraction& d) {
            events.push_back(d == 0 ? "export_duration_changed(0)" : "export_duration_changed");
        });
        QObject::connect(&m, &ProjectModel::speech_segments_changed,
                         [this] { events.push_back("speech_segments_changed"); });
        QObject::connect(&m, &ProjectModel::speechless_segments_changed,
                         [this] { events.push_back("speechless_segments_changed"); });
        QObject::connect(&m, &ProjectModel::project_saved, [this] { events.push_back("project_saved"); });
        QObject::connect(&m, &ProjectModel::project_loaded, [this] { events.push_back("project_loaded"); });
    }
    // Returns the events so far and leaves an empty list, so each call covers the time since the
    // one before.
    Events take() { return std::exchange(events, {}); }
    Events events;
};

// The length is given as text; the default of 2 seconds gives 60 frames, numbered 0 to 59.
std::shared_ptr<splicora::MediaContainer> video30(const std::string& seconds = "2") {
    return media::video("30", seconds);
}

// --- media: signal order ---

TEST(ProjectModelMedia, AttachOnEmptyModelAnnouncesTheContainerOnce) {
    ProjectModel model;
    Recorder rec(model);
    auto c = video30();
    model.attach_media_container(c, "/clips/talk.mp4");
    // media_changed comes last, so its listeners already find the cuts and the export duration of
    // the new container.
    EXPECT_EQ(rec.take(),
              (Events{"export_duration_changed", "cuts_changed(empty)", "export_duration_changed", "media_changed"}));
    EXPECT_EQ(model.media_path(), "/clips/talk.mp4");
    // The model shares the container it was given; it does not open another one.
    EXPECT_EQ(model.media_container().get(), c.get());
    EXPECT_TRUE(model.has_media());
}

TEST(ProjectModelMedia, AttachOverMediaClosesFirstThenAnnouncesTheNewContainer) {
    ProjectModel model;
    model.attach_media_container(video30());
    model.set_selection(0.5, 1.0);
    model.set_playback_position(1.5);
    model.set_loop_range(0.2, 0.4);
    model.set_loop_enabled(true);
    model.cut_range(0.1, 0.2);
    // Reads the selection from inside the signal, since its state at that moment differs from the
    // state after the call.
    std::vector<OptionalTimeRange> seen_by_listener;
    QObject::connect(&model, &ProjectModel::media_changed,
                     [&](const auto&) { seen_by_listener.push_back(model.get_selection()); });
    // Connected after the setup, so the events of the selection, loop and cut commands above are
    // not in the list.
    Recorder rec(model);
    model.attach_media_container(video30("1"));
    // (The cuts model still measures against its old fallback container when it prunes.)
    EXPECT_EQ(rec.take(), (Events{"export_duration_changed", "cuts_changed(empty)", "export_duration_changed(0)",
                                  "media_changed(none)", "export_duration_changed", "cuts_changed(empty)",
                                  "export_duration_changed", "media_changed"}));
    // Listeners of media_changed still see the previous selection; afterwards it is gone silently.
    ASSERT_EQ(seen_by_listener.size(), 2u);
    EXPECT_TRUE(seen_by_listener[0].has_value());
    // The selection, position, loop and cuts all return to their defaults, yet the list above has
    // no selection or loop signal. A listener that shows these has to take media_changed as its
    // cue.
    EXPECT_FALSE(model.get_selection());
    EXPECT_EQ(model.get_playback_position(), 0.0);
    EXPECT_FALSE(model.get_loop_range());
    EXPECT_FALSE(model.is_loop_enabled());
    EXPECT_TRUE(model.get_cuts().empty());
}

TEST(ProjectModelMedia, OpenAndClose) {
    ProjectModel model;
    const std::string path = video30()->path;
    Recorder rec(model);
    ASSERT_TRUE(model.open_media(path));
    // Opening starts with the close step, which gives the first two events even with nothing open.
    // The remaining four are those of an attach.
    EXPECT_EQ(rec.take(), (Events{"cuts_changed(empty)", "export_duration_changed(0)", "export_duration_changed",
                                  "cuts_changed(empty)", "export_duration_changed", "media_changed"}));
    EXPECT_EQ(model.media_path(), path);
    EXPECT_FALSE(model.last_error());

    model.set_selection(0.5, 1.0);
    model.set_speech_segments({SpeechSegment{0.1, 0.5}});
    // Discards the events of the two setters, so that the next list holds those of closing alone.
    rec.take();
    model.close_media();
    // The join list changed, so the speech store goes with it and says so.
    EXPECT_EQ(rec.take(), (Events{"export_duration_changed", "cuts_changed(empty)", "export_duration_changed(0)",
                                  "speech_segments_changed", "media_changed(none)", "cuts_changed(empty)",
                                  "export_duration_changed(0)"}));
    EXPECT_FALSE(model.has_media());
    EXPECT_FALSE(model.media_path());
    EXPECT_FALSE(model.get_selection());
}

// Closing an empty model is allowed and still announces the cut reset, but sends no
// media_changed(none), as no container went away.
TEST(ProjectModelMedia, CloseWithoutMediaStillResetsTheCuts) {
    ProjectModel model;
    Recorder rec(model);
    model.close_media();
    EXPECT_EQ(rec.take(), (Events{"cuts_changed(empty)", "export_duration_changed(0)"}));
}

TEST(ProjectModelMedia, FailedOpenClosesTheOldMedia) {
    ProjectModel model;
    ASSERT_TRUE(model.open_media(video30()->path));
    Recorder rec(model);
    // The old media is closed before the new file proves readable and is not brought back: a
    // failed open leaves the model empty, with a message in last_error().
    EXPECT_FALSE(model.open_media("/no/such/file.mp4"));
    const Events events = rec.take();
    // Whole strings are compared, so "media_changed" does not also count the "(none)" form.
    EXPECT_EQ(std::count(events.begin(), events.end(), "media_changed(none)"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "media_changed"), 0);
    EXPECT_NE(std::find(events.begin(), events.end(), "cuts_changed(empty)"), events.end());
    EXPECT_EQ(model.last_error(), OPEN_MEDIA_FAILED_MESSAGE);
    EXPECT_FALSE(model.has_media());
    // A later success clears the error.
    ASSERT_TRUE(model.open_media(video30()->path));
    EXPECT_FALSE(model.last_error());
}

TEST(ProjectModelMedia, AddMediaKeepsThePrimaryAndRenewsTheRecords) {
    ProjectModel model;
    // This clip needs an audio track, because a track without audio has no analysis record to
    // compare.
    auto first = media::video_with_audio("64x48", 48000);
    model.attach_media_container(first, first->path);
    auto old_record = model.get_analyzed_track(0);
    ASSERT_TRUE(old_record);
    // Puts 16 samples into the record to mark it: after the join, the old record still has them
    // and the new one has no audio.
    old_record->set_analysis_audio(make_sample_buffer(std::vector<float>(16, 0.5f)),
                                   std::make_shared<const MaxTree>(MaxTree::of_values(std::vector<float>(16, 0.5f))));
    // Fills each store that depends on the set of files, so that the checks below prove they were
    // emptied rather than never used.
    model.cache_vad_segments({0}, {SpeechSegment{0.1, 0.2}});
    model.set_black_detection_cache(BlackDetectionCache{});
    model.set_speech_segments({SpeechSegment{0.1, 0.2}});
    model.set_speechless_segments({{0.2, 0.9}});
    model.set_playback_position(0.4);
    model.set_selection(0.2, 0.6);
    Recorder rec(model);
    // Holds the containers announced. The comparison below requires exactly one entry, equal to
    // the container now in the model, so adding must not announce a closed state in between.
    std::vector<splicora::MediaContainer*> announced;
    QObject::connect(&model, &ProjectModel::media_changed, [&](const auto& c) { announced.push_back(c.get()); });
    ASSERT_TRUE(model.add_media(video30("1")->path));
    const Events events = rec.take();
    EXPECT_EQ(announced, std::vector<splicora::MediaContainer*>{model.media_container().get()});
    EXPECT_EQ(model.media_container()->path, first->path);
    // Speech of the old file set is gone, and its listeners are told.
    EXPECT_NE(std::find(events.begin(), events.end(), "speech_segments_changed"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "speechless_segments_changed"), events.end());
    EXPECT_TRUE(model.get_speech_segments().empty());
    EXPECT_TRUE(model.get_speechless_segments().empty());
    // Results kept for track 0 are dropped even though that track still belongs to the same first
    // file.
    EXPECT_FALSE(model.get_cached_vad_segments({0}));
    EXPECT_FALSE(model.get_black_detection_cache());
    auto new_record = model.get_analyzed_track(0);
    ASSERT_TRUE(new_record);
    EXPECT_NE(new_record, old_record);
    EXPECT_FALSE(new_record->audio_16k());
    // The dropped record stays usable for whoever holds it.
    EXPECT_EQ(old_record->audio_16k()->size(), 16u);
    EXPECT_EQ(old_record->duration(), first->duration);
    // Position and selection survive adding a file, unlike attaching over existing media, which
    // resets them.
    EXPECT_EQ(model.get_playback_position(), 0.4);
    EXPECT_TRUE(model.get_selection());
    // Files are joined end to end, so the total is the first clip's length plus the one second
    // added.
    EXPECT_EQ(model.get_media_duration(), first->duration + Fraction(1));
    EXPECT_EQ(model.join_model()->file_count(), 2);
}

TEST(ProjectModelMedia, ReorderAndRemove) {
    ProjectModel model;
    const std::string a = media::video_with_audio("64x48", 48000)->path;
    const std::string b = video30("1")->path;
    ASSERT_TRUE(model.open_media(a));
    ASSERT_TRUE(model.add_media(b));
    ASSERT_TRUE(model.get_analyzed_track(0));
    Recorder rec(model);
    // Moving a file to its own place succeeds but changes nothing. With two files, the indices 2
    // and 5 are out of range and are refused. None of the three calls may send a signal.
    EXPECT_TRUE(model.reorder_media(0, 0));
    EXPECT_FALSE(model.remove_media(2));
    EXPECT_FALSE(model.reorder_media(0, 5));
    EXPECT_TRUE(rec.take().empty());

    // Puts the first file behind the second, so path, container and analysis record must all
    // switch to the new first file.
    ASSERT_TRUE(model.reorder_media(0, 1));
    EXPECT_EQ(model.media_path(), b);
    // The cuts model keeps its own container, which has to follow the model's after a reorder.
    EXPECT_EQ(model.cuts_model()->media_container().get(), model.media_container().get());
    EXPECT_FALSE(model.get_analyzed_track(0));  // the new first file has no audio

    // Removes the file now in front; the one with audio becomes first again and gets a record
    // again.
    ASSERT_TRUE(model.remove_media(0));
    EXPECT_EQ(model.media_path(), a);
    EXPECT_TRUE(model.get_analyzed_track(0));
    // Removing the last remaining file leaves the same state as a model without media.
    ASSERT_TRUE(model.remove_media(0));
    EXPECT_FALSE(model.has_media());
    EXPECT_FALSE(model.media_path());
}

TEST(ProjectModelMedia, MediaInfo) {
    ProjectModel model;
    // Without media there is no info object at all, while the duration is a plain zero.
    EXPECT_FALSE(model.get_media_info());
    EXPECT_EQ(model.get_media_duration(), 0);
    auto audio = media::audio("2");
    model.attach_media_container(audio, audio->path);
    const auto info = model.get_media_info();
    ASSERT_TRUE(info);
    // Audio-only media leaves width and height unset instead of reporting zero.
    EXPECT_EQ(*info, (MediaInfo{audio->path, Fraction(2), false, true, 1, std::nullopt, std::nullopt}));
    model.attach_media_container(video30());
    EXPECT_EQ(model.get_media_info()->width, 64);
    EXPECT_EQ(model.get_media_info()->height, 48);
    EXPECT_FALSE(model.get_media_info()->has_audio);
    // The video clip has no audio, so asking for its first track gives no record.
    EXPECT_FALSE(model.get_analyzed_track(0));
}

// Position and selection are moved off their defaults first, so finding the defaults afterwards
// shows that the reset did it.
TEST(ProjectModelMedia, ResetReturnsToTheEmptyState) {
    ProjectModel model;
    model.attach_media_container(video30());
    model.set_playback_position(1.0);
    model.set_selection(0.5, 1.0);
    model.reset();
    EXPECT_FALSE(model.has_media());
    EXPECT_FALSE(model.get_selection());
    EXPECT_EQ(model.get_playback_position(), 0.0);
}

// --- analysis caches ---

TEST(ProjectModelCaches, VadCacheKeyIsTheSetOfTracks) {
    ProjectModel model;
    // Stored under {1, 0} and found under {0, 1}: the order of the tracks does not matter. The set
    // must match as a whole, though, so {0} alone finds nothing. Storing again for the same set
    // replaces the earlier result.
    model.cache_vad_segments({1, 0}, {SpeechSegment{1, 2}});
    ASSERT_TRUE(model.get_cached_vad_segments({0, 1}));
    EXPECT_EQ(*model.get_cached_vad_segments({0, 1}), (SpeechSegments{SpeechSegment{1, 2}}));
    EXPECT_FALSE(model.get_cached_vad_segments({0}));
    model.cache_vad_segments({0, 1}, {SpeechSegment{3, 4}});
    EXPECT_EQ(*model.get_cached_vad_segments({1, 0}), (SpeechSegments{SpeechSegment{3, 4}}));
    model.clear_vad_cache();
    EXPECT_FALSE(model.get_cached_vad_segments({0, 1}));
}

TEST(ProjectModelCaches, SegmentStoresHoldTheirOwnCopiesAndAnnounce) {
    ProjectModel model;
    Recorder rec(model);
    // Setting an empty list over an empty store is still announced; the setter does not compare
    // old and new.
    model.set_speech_segments({});
    EXPECT_EQ(rec.take(), Events{"speech_segments_changed"});
    model.set_speech_segments({SpeechSegment{1, 2}, SpeechSegment{3, 4}});
    auto copy = model.get_speech_segments();
    // Appending to the list obtained from the getter must leave the stored list at two segments.
    copy.push_back(SpeechSegment{5, 6});
    EXPECT_EQ(model.get_speech_segments(), (SpeechSegments{SpeechSegment{1, 2}, SpeechSegment{3, 4}}));
    model.set_speechless_segments({{1, 2.5}});
    // Each range becomes a list of two numbers. The explicit QVariant leaves no doubt that the
    // outer list holds one element, itself a list.
    EXPECT_EQ(model.get_speechless_segments_for_qml(), (QVariantList{QVariant(QVariantList{1.0, 2.5})}));
    rec.take();
    model.clear_vad_results();
    EXPECT_EQ(rec.take(), (Events{"speech_segments_changed", "speechless_segments_changed"}));
    // Clearing empty stores announces both again, so listeners cannot take the signal as proof of
    // a change.
    model.clear_vad_results();
    EXPECT_EQ(rec.take(), (Events{"speech_segments_changed", "speechless_segments_changed"}));
    EXPECT_TRUE(model.get_speechless_segments_for_qml().isEmpty());
}

// Speech results can be set without media. With no file to remove, closing empties them but
// reports just the cut reset; in OpenAndClose, where a file does leave, the speech signal is sent.
TEST(ProjectModelCaches, CloseMediaEmptiesEverythingSilentlyWhenNoFileLeaves) {
    ProjectModel model;
    model.set_speech_segments({SpeechSegment{1, 2}});
    model.set_speechless_segments({{2, 3}});
    model.cache_vad_segments({0}, {SpeechSegment{1, 2}});
    model.set_black_detection_cache(BlackDetectionCache{});
    Recorder rec(model);
    model.close_media();
    EXPECT_EQ(rec.take(), (Events{"cuts_changed(empty)", "export_duration_changed(0)"}));
    EXPECT_TRUE(model.get_speech_segments().empty());
    EXPECT_TRUE(model.get_speechless_segments().empty());
    EXPECT_FALSE(model.get_cached_vad_segments({0}));
    EXPECT_FALSE(model.get_black_detection_cache());
}

// --- selection and frames ---

TEST(ProjectModelSelection, WithoutMediaTheBoundsAreStoredAsConverted) {
    ProjectModel model;
    Recorder rec(model);
    // Bounds given in reverse are swapped. Without media there is no end to clamp to and no frame
    // grid to snap to, so the values stay as given.
    model.set_selection(3.5, 1.25);
    ASSERT_TRUE(model.selection());
    EXPECT_EQ(model.selection()->first, Fraction(5, 4));
    EXPECT_EQ(model.selection()->second, Fraction(7, 2));
    // The double nearest to one third is stored as exactly 1/3, not as its long binary fraction.
    model.set_selection(1.0 / 3.0, 1.0);
    EXPECT_EQ(model.selection()->first, Fraction(1, 3));
    // One missing bound clears the selection instead of leaving it open-ended. Clearing it again
    // on the next line is announced too, hence two "(none)" events.
    model.set_selection(std::nullopt, 2.0);
    model.clear_selection();
    EXPECT_EQ(rec.take(), (Events{"selection_changed(1.250000,3.500000)", "selection_changed(0.333333,1.000000)",
                                  "selection_changed(none)", "selection_changed(none)"}));
    // NaN is refused with an exception before anything is stored, so no signal follows.
    EXPECT_THROW(model.set_selection(std::nan(""), 1.0), std::invalid_argument);
    EXPECT_TRUE(rec.take().empty());
}

TEST(ProjectModelSelection, WithMediaTheBoundsAreClampedAndSnappedOutwards) {
    ProjectModel model;
    model.attach_media_container(video30());
    model.set_selection(-3.0, 12.0);
    EXPECT_EQ(*model.selection(), (ExactRange{Fraction(0), Fraction(2)}));
    // The start moves down and the end up, so touched frames are included whole: 0.05 lies between
    // 1/30 and 2/30 and becomes 1/30, and 0.51 lies between 15/30 and 16/30 and becomes 16/30.
    model.set_selection(0.05, 0.51);  // inside frames 1 and 15
    EXPECT_EQ(*model.selection(), (ExactRange{Fraction(1, 30), Fraction(16, 30)}));
}

// A position to look up and the frame bounds expected for it, all in seconds.
struct BoundsCase {
    double position;
    double start;
    double end;
};

TEST(ProjectModelSelection, FrameBoundsAt30Fps) {
    ProjectModel model;
    // Without media there are no frames, so the result is an empty range at the position itself.
    EXPECT_EQ(model.get_frame_bounds(1.5), (TimeRange{1.5, 1.5}));
    model.attach_media_container(video30());
    // The frame is the one with the nearest start, not the one containing the position: 0.03 lies
    // within frame 0, but 1/30 is closer than 0. Positions outside the clip give its first or last
    // frame.
    const std::vector<BoundsCase> cases = {
        {0.03, 1.0 / 30, 2.0 / 30},                             // nearest frame start is 1/30
        {0.01, 0.0, 1.0 / 30},      {1.0 / 60, 0.0, 1.0 / 30},  // exactly halfway: the earlier frame
        {1.0, 1.0, 31.0 / 30},      {1.99, 59.0 / 30, 2.0},  // beyond the last frame start: up to the end of the file
        {5.0, 59.0 / 30, 2.0},      {-1.0, 0.0, 1.0 / 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(model.get_frame_bounds(c.position), (TimeRange{c.start, c.end}));
    }
}

TEST(ProjectModelSelection, FrameBoundsOfAudioOnlyMedia) {
    ProjectModel model;
    auto audio = media::audio("10.05");
    model.attach_media_container(audio);
    // Confirms that the length is exactly 10.05 s, on which the shortened last step below depends.
    ASSERT_EQ(audio->duration, Fraction(201, 20));
    // Without video the step is 0.1 s, so 5.0 gives 5.0 to 5.1. From 10.0 a full step would pass
    // the end, and the range stops at 10.05.
    EXPECT_EQ(model.get_frame_bounds(10.0), (TimeRange{10.0, 10.05}));
    EXPECT_EQ(model.get_frame_bounds(5.0), (TimeRange{5.0, 5.1}));
}

TEST(ProjectModelSelection, FrameBoundsAcrossJoinedFiles) {
    ProjectModel model;
    // Adding to an empty model works as a first open, so no open_media call is needed.
    ASSERT_TRUE(model.add_media(video30("1")->path));
    ASSERT_TRUE(model.add_media(video30("1")->path));
    // At 1.02 the position is 0.02 into the second file, past the halfway point of 1/60, so frame
    // 1 of that file is nearest. At 0.99 the nearest start would be 1.0 in the second file, but
    // the search stays in the first and gives its last frame.
    EXPECT_EQ(model.get_frame_bounds(1.02), (TimeRange{1.0 + 1.0 / 30, 1.0 + 2.0 / 30}));
    EXPECT_EQ(model.get_frame_bounds(0.99), (TimeRange{29.0 / 30, 1.0}));
}

TEST(ProjectModelSelection, Marks) {
    ProjectModel model;
    // Marking needs media; without it the call is ignored.
    model.mark_in(0.5);
    EXPECT_FALSE(model.get_selection());
    model.attach_media_container(video30());
    Recorder rec(model);
    // The exclusive mark moves the end of an existing selection; with none set it does nothing.
    model.mark_out_exclusive(1.0);
    EXPECT_TRUE(rec.take().empty());

    model.set_playback_position(0.5);
    // Called without an argument, the mark uses the playback position. With no selection yet, it
    // selects that single frame.
    model.mark_in();  // exactly the frame at the position
    EXPECT_EQ(*model.selection(), (ExactRange{Fraction(15, 30), Fraction(16, 30)}));
    // The out mark includes the frame at its position: 1.0 is the start of frame 30, so the end is
    // 31/30.
    model.mark_out(1.0);
    EXPECT_EQ(*model.selection(), (ExactRange{Fraction(15, 30), Fraction(31, 30)}));
    // An in mark at or after the end cannot keep the old end, so the selection collapses to the
    // marked frame instead of being reversed. The out mark before the start behaves the same way.
    model.mark_in(1.5);  // after the end: only that frame
    EXPECT_EQ(*model.selection(), (ExactRange{Fraction(45, 30), Fraction(46, 30)}));
    model.mark_out(0.2);  // before the start: only that frame
    EXPECT_EQ(*model.selection(), (ExactRange{Fraction(6, 30), Fraction(7, 30)}));
    model.mark_in(0.1);  // before the start: extends
    EXPECT_EQ(*model.selection(), (ExactRange{Fraction(3, 30), Fraction(7, 30)}));

    rec.take();
    // An end at 3/30 would equal the start; an empty selection is not made, and the existing one
    // stays.
    model.mark_out_exclusive(0.1);  // that frame starts at the selection start: nothing
    EXPECT_TRUE(rec.take().empty());
    model.mark_out_exclusive(0.2);  // ends at the start of the frame at 0.2, which is outside
    EXPECT_EQ(*model.selection(), (ExactRange{Fraction(3, 30), Fraction(6, 30)}));
}

TEST(ProjectModelSelection, SelectCommands) {
    ProjectModel model;
    Recorder rec(model);
    // Without media these commands are ignored and must not send a signal.
    model.select_all();
    model.select_to_start(1.0);
    model.select_to_end(1.0);
    EXPECT_TRUE(rec.take().empty());
    model.attach_media_container(video30());
    model.select_all();
    EXPECT_EQ(*model.selection(), (ExactRange{Fraction(0), Fraction(2)}));
    model.clear_selection();
    rec.take();
    // From 0.0 back to the start, or from 2.0 or later on to the end, the range would be empty, so
    // each call is ignored without a signal.
    model.select_to_start(0.0);
    model.select_to_end(2.0);
    model.select_to_end(3.0);
    EXPECT_TRUE(rec.take().empty());
    model.select_to_start(0.5);
    EXPECT_EQ(*model.selection(), (ExactRange{Fraction(0), Fraction(1, 2)}));
    model.set_playback_position(1.5);
    // Without an argument the playback position of 1.5 is the start.
    model.select_to_end();
    EXPECT_EQ(*model.selection(), (ExactRange{Fraction(3, 2), Fraction(2)}));
}

// The end is exclusive, so adjoining selections share no frame: 10/30 to 20/30 holds frames 10 to
// 19. Indices below 0 or past the last frame are answered with false, as is any index while
// nothing is selected.
TEST(ProjectModelSelection, FrameIndexInSelectionIsHalfOpen) {
    ProjectModel model;
    model.attach_media_container(video30());
    EXPECT_FALSE(model.is_frame_index_in_selection(0));
    model.set_selection(10.0 / 30, 20.0 / 30);
    EXPECT_FALSE(model.is_frame_index_in_selection(9));
    EXPECT_TRUE(model.is_frame_index_in_selection(10));
    EXPECT_TRUE(model.is_frame_index_in_selection(19));
    EXPECT_FALSE(model.is_frame_index_in_selection(20));
    EXPECT_FALSE(model.is_frame_index_in_selection(-1));
    EXPECT_FALSE(model.is_frame_index_in_selection(60));

    // Joined: the second file's frames follow the first file's.
    ASSERT_TRUE(model.add_media(video30("1")->path));
    // The first clip has frames 0 to 59, so 2.0 s is frame 60, and half a second more covers 60 to
    // 74.
    model.set_selection(2.0, 2.5);
    EXPECT_FALSE(model.is_frame_index_in_selection(59));
    EXPECT_TRUE(model.is_frame_index_in_selection(60));
    EXPECT_TRUE(model.is_frame_index_in_selection(74));
    EXPECT_FALSE(model.is_frame_index_in_selection(75));
    EXPECT_FALSE(model.is_frame_index_in_selection(-5));

    ProjectModel audio_only;
    audio_only.attach_media_container(media::audio("2"));
    // Everything is selected, but media without video has no frame indices, so the answer is still
    // false.
    audio_only.select_all();
    EXPECT_FALSE(audio_only.is_frame_index_in_selection(0));
}

// --- position, loop, cuts ---

TEST(ProjectModelLoop, RangeAndFlag) {
    ProjectModel model;
    Recorder rec(model);
    // Without media the position has no upper limit.
    model.set_playback_position(3);
    EXPECT_EQ(model.get_playback_position(), 3.0);
    // Looping cannot be switched on before a range exists, so the flag stays off and neither later
    // call has anything to announce.
    model.set_loop_enabled(true);  // no range yet
    model.set_loop_enabled(false);
    model.clear_loop();
    EXPECT_TRUE(rec.take().empty());

    // The bounds are swapped to 3 and 8, so the next call sets the same range and adds no event:
    // the two calls account for one entry in the list.
    model.set_loop_range(8, 3);  // no media: unclamped
    model.set_loop_range(3, 8);
    EXPECT_EQ(model.get_loop_range(), (TimeRange{3.0, 8.0}));
    // Loop bounds are kept as the doubles given; the rounding is in the recorder's text alone.
    model.set_loop_range(1.2345678, 2.5);
    EXPECT_EQ(model.get_loop_range(), (TimeRange{1.2345678, 2.5}));
    model.set_loop_enabled(true);
    // Setting the flag to the value it has is silent.
    model.set_loop_enabled(true);
    EXPECT_EQ(rec.take(), (Events{"loop_range_changed(3.000000,8.000000)", "loop_range_changed(1.234568,2.500000)",
                                  "loop_enabled_changed(true)"}));
    // Clearing also turns looping off, as the flag needs a range; the range is announced first.
    model.clear_loop();
    EXPECT_EQ(rec.take(), (Events{"loop_range_changed(none)", "loop_enabled_changed(false)"}));
    EXPECT_THROW(model.set_loop_range(std::nan(""), 1.0), std::invalid_argument);

    model.attach_media_container(video30());
    rec.take();
    // With media, the bounds are clamped to the two seconds of the clip.
    model.set_loop_range(-1, 7);
    EXPECT_EQ(model.get_loop_range(), (TimeRange{0.0, 2.0}));
}

TEST(ProjectModelCuts, CutUnselectedKeepsOnlyTheSelection) {
    struct Case {
        double start, end;
        std::vector<TimeRange> cuts;
        int announcements;
    };
    // Each side of the selection that is not empty is cut and announced separately: 2 to 5 of 10
    // seconds gives two cuts and two signals, the whole clip gives none, and 0 to 4 leaves one cut
    // at the end.
    const std::vector<Case> cases = {
        {2, 5, {{0, 2}, {5, 10}}, 2},
        {0, 10, {}, 0},
        {0, 4, {{4, 10}}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        ProjectModel model;
        model.attach_media_container(video30("10"));
        model.set_selection(c.start, c.end);
        int announced = 0;
        // Connected after the container is attached, whose own cuts_changed signals would
        // otherwise be counted.
        QObject::connect(&model, &ProjectModel::cuts_changed, [&](const auto&) { ++announced; });
        model.cut_unselected();
        EXPECT_EQ(model.get_cuts(), c.cuts);
        EXPECT_EQ(announced, c.announcements);
    }
}

TEST(ProjectModelCuts, CommandsReachTheCutsModel) {
    ProjectModel model;
    // With neither media nor a selection, these commands must leave the cut list empty.
    model.cut_selection();
    model.uncut_selection();
    model.cut_unselected();
    EXPECT_TRUE(model.get_cuts().empty());
    model.attach_media_container(video30("10"));
    Recorder rec(model);
    model.cut_selection();  // no selection: nothing
    EXPECT_TRUE(rec.take().empty());
    model.set_selection(1.0, 2.0);
    model.cut_selection();
    model.cut_range(4, 5);
    model.cut_ranges({{6, 7}, {8, 9}});
    EXPECT_EQ(model.get_cuts(), (std::vector<TimeRange>{{1, 2}, {4, 5}, {6, 7}, {8, 9}}));
    model.set_selection(1.5, 2.0);
    // Restoring part of a cut shortens it: 1 to 2 without 1.5 to 2 leaves 1 to 1.5. The next call
    // removes a cut entirely.
    model.uncut_selection();
    model.uncut_range(6, 7);
    EXPECT_EQ(model.get_cuts(), (std::vector<TimeRange>{{1, 1.5}, {4, 5}, {8, 9}}));
    // 3.0 lies in no cut, so the next one is returned; nothing follows 9.5, as the last cut ends
    // at 9.
    EXPECT_EQ(model.current_or_next_cut(3.0), (TimeRange{4, 5}));
    EXPECT_FALSE(model.current_or_next_cut(9.5));
    // The cuts take 0.5 + 1 + 1 = 2.5 of the 10 seconds, which leaves 7.5.
    EXPECT_EQ(model.update_export_duration(), Fraction(15, 2));
    EXPECT_EQ(model.get_export_duration(), Fraction(15, 2));
    model.clear_cuts();
    EXPECT_TRUE(model.get_cuts().empty());
    // Clearing the cuts also renews the export duration, without a separate call to update it.
    EXPECT_EQ(model.get_export_duration(), Fraction(10));
}

}  // namespace
}  // namespace vlr::models
