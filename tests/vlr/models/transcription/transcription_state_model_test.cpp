/*
 * Pins down the segment records of the model, the signals it emits and their order. The tests
 * drive a fresh TranscriptionStateModel directly, while a StateLog attached to it turns emissions
 * into short strings that are compared with an exact expected list. A mutation that should stay
 * silent is therefore checked as strictly as one that should notify. Segments are reached through
 * shared JSON records, so some tests edit a record in place to set up a state without a signal.
 * The later tests cover how owed notifications are held back in batch mode and how a cut list
 * rewrites each decision.
 */
#include "vlr/models/transcription/transcription_state_model.h"

#include "support/qt_support.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

namespace vlr::models {
namespace {

// The model's signals as text, in emission order.
struct StateLog {
    std::vector<std::string> events;
    // Argument of the latest cuts_changed; take() leaves it alone.
    CutList last_cuts;

    // The lambdas capture this and have no context object to disconnect them, so the log must stay
    // at its address and the model must not emit once it is gone. Signals sent before construction
    // are not recorded, which is why several tests add their segments first.
    explicit StateLog(TranscriptionStateModel& m) {
        QObject::connect(&m, &TranscriptionStateModel::segments_changed, [this] { events.push_back("segments"); });
        QObject::connect(&m, &TranscriptionStateModel::segment_completed,
                         [this](int id) { events.push_back("completed " + std::to_string(id)); });
        QObject::connect(&m, &TranscriptionStateModel::tracks_changed, [this] { events.push_back("tracks"); });
        QObject::connect(&m, &TranscriptionStateModel::embed_subtitles_changed,
                         [this](bool v) { events.push_back(std::string("embed ") + (v ? "true" : "false")); });
        QObject::connect(&m, &TranscriptionStateModel::cuts_changed, [this](const CutList& c) {
            last_cuts = c;
            events.push_back("cuts");
        });
        QObject::connect(&m, &TranscriptionStateModel::translations_changed,
                         [this] { events.push_back("translations"); });
    }
    // Empties the log as it returns it, so each check sees only what was emitted since the
    // previous take(). A bare call discards the signals of a setup step.
    std::vector<std::string> take() { return std::exchange(events, {}); }
};

// Start times in the model's own order, unsorted here, so a comparison tests the order itself.
std::vector<double> starts(const TranscriptionStateModel& m) {
    std::vector<double> out;
    for (const auto& r : m.get_segments()) out.push_back((*r)["start"].get<double>());
    return out;
}

std::vector<int> ids(const TranscriptionStateModel& m) {
    std::vector<int> out;
    for (const auto& r : m.get_segments()) out.push_back((*r)["id"].get<int>());
    return out;
}

TEST(TranscriptionState, IdsOrderAndSignals) {
    TranscriptionStateModel m;
    StateLog log(m);
    EXPECT_EQ(m.add_segment(5, 6, std::nullopt), 1);
    EXPECT_EQ(m.add_segment(10, 11, 2), 2);
    EXPECT_EQ(m.add_segment(7, 8, std::nullopt), 3);
    EXPECT_EQ(starts(m), (std::vector<double>{5, 7, 10}));
    m.add_segment(7, 7.5, std::nullopt);  // before the existing 7
    m.add_segment(10, 12, std::nullopt);  // after the existing 10 (the last)
    // Ids follow the order of the calls, not the position: the fourth add landed second and kept
    // id 4.
    EXPECT_EQ(ids(m), (std::vector<int>{1, 4, 3, 2, 5}));
    // Parentheses pick the count constructor: five copies of "segments", one for each add so far.
    EXPECT_EQ(log.take(), (std::vector<std::string>(5, "segments")));

    // A segment that is added already done reports its completion too, after the list change.
    m.add_segment(20, 21, std::nullopt, STATUS_DONE, "Hi");
    EXPECT_EQ(log.take(), (std::vector<std::string>{"segments", "completed 6"}));

    m.clear_segments();
    EXPECT_EQ(log.take(), (std::vector<std::string>{"segments"}));
    EXPECT_TRUE(m.get_segments().empty());
    // Clearing restarts the numbering, so an id kept from before clear_segments() can later name a
    // different segment.
    EXPECT_EQ(m.add_segment(1, 2, std::nullopt), 1);
}

TEST(TranscriptionState, UpdateSegment) {
    TranscriptionStateModel m;
    const int id = m.add_segment(1, 2, std::nullopt);
    StateLog log(m);
    // The result tells whether anything changed; the integer 1 has to compare equal to the stored
    // start.
    EXPECT_FALSE(m.update_segment(id, {{"start", 1}, {"status", "queued"}}));  // equal values
    EXPECT_FALSE(m.update_segment(id, {{"missing", nullptr}}));                // absent and null: not added
    EXPECT_FALSE(m.update_segment(99, {{"text", "x"}}));
    EXPECT_TRUE(log.take().empty());

    // With false as the third argument the status still changes and "segments" is emitted, but
    // "completed" is not.
    EXPECT_TRUE(m.update_segment(id, {{"status", "done"}}, false));
    EXPECT_EQ(log.take(), (std::vector<std::string>{"segments"}));
    EXPECT_FALSE(m.update_segment(id, {{"status", "done"}}));

    const int other = m.add_segment(3, 4, std::nullopt);
    log.take();
    // Three keys in one call give one "segments", followed by the completion.
    EXPECT_TRUE(m.update_segment(other, {{"status", "done"}, {"speaker", "A"}, {"start", 0.5}}));
    EXPECT_EQ(log.take(), (std::vector<std::string>{"segments", "completed 2"}));
    const auto r = m.get_segment(other);
    EXPECT_EQ((*r)["speaker"], "A");
    // This holds only while objects keep insertion order: sorted by name, "speaker" would come
    // before "start" and "status".
    EXPECT_EQ(r->rbegin().key(), "speaker");      // a new key goes last
    // Segment 2 now starts at 0.5, ahead of segment 1 at 1, yet stays second. Order by start is
    // set on insertion only, so code that searches the list cannot rely on it after such an
    // update.
    EXPECT_EQ(ids(m), (std::vector<int>{1, 2}));  // a changed start does not move the record

    // Records are shared: a change through a reference is the model's.
    (*m.get_segments()[0])["text"] = "live";
    EXPECT_EQ((*m.get_segment(id))["text"], "live");
    // An unknown id gives null, so check the result before dereferencing it.
    EXPECT_EQ(m.get_segment(42), nullptr);
}

TEST(TranscriptionState, SegmentAtTime) {
    TranscriptionStateModel m;
    EXPECT_FALSE(m.get_segment_at_time(1.0));
    m.add_segment(1, 2, std::nullopt);
    m.add_segment(2, 3, std::nullopt);
    m.add_segment(5, 6, std::nullopt);
    struct Case {
        double t;
        std::optional<int> want;
    };
    // Both ends of a segment count as inside, so 3.0 still finds segment 2 and 6.0 finds segment
    // 3. Where two segments touch, the later one wins: 2.0 gives 2, not 1. A time in the gap, such
    // as 4.0, gives no id.
    const Case cases[] = {{1.0, 1}, {1.5, 1},           {2.0, 2}, {3.0, 2}, {4.0, std::nullopt}, {0.5, std::nullopt},
                          {6.0, 3}, {6.1, std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(m.get_segment_at_time(c.t), c.want) << c.t;
}

TEST(TranscriptionState, Translations) {
    TranscriptionStateModel m;
    m.add_segment(1, 2, std::nullopt);
    m.add_segment(3, 4, std::nullopt);
    m.add_segment(5, 6, std::nullopt);
    StateLog log(m);
    // Setting a single translation emits nothing, on success or for an unknown id; the bulk call
    // below does emit.
    EXPECT_TRUE(m.set_segment_translation(2, "fr", "deux"));
    EXPECT_FALSE(m.set_segment_translation(9, "fr", "x"));
    EXPECT_TRUE(log.take().empty());

    // Texts are matched to segments by position, not by id. Two texts for three segments leave the
    // third without a German one.
    m.set_all_translations("de", {"eins", "zwei"});
    EXPECT_EQ(log.take(), (std::vector<std::string>{"translations"}));
    EXPECT_EQ(m.get_segment_translation(2, "de"), "zwei");
    EXPECT_FALSE(m.get_segment_translation(3, "de"));
    // One text more than there are segments: the surplus is tolerated and the third still gets
    // "tres".
    m.set_all_translations("es", {"uno", "dos", "tres", "cuatro"});
    EXPECT_EQ(m.get_segment_translation(3, "es"), "tres");
    // An empty list still emits, which accounts for the second "translations", but "it" does not
    // become an available language.
    m.set_all_translations("it", {});
    EXPECT_EQ(log.take(), (std::vector<std::string>{"translations", "translations"}));
    // Sorted by code rather than by time of arrival: "fr" was set first. One translated segment is
    // enough for a language to be listed.
    EXPECT_EQ(m.get_available_translations(), (std::vector<std::string>{"de", "es", "fr"}));

    m.clear_translations("es");
    EXPECT_EQ(m.get_available_translations(), (std::vector<std::string>{"de", "fr"}));
    // Without a language the call drops all that remain, here "de" and "fr", with a single signal.
    m.clear_translations(std::string());
    EXPECT_TRUE(m.get_available_translations().empty());
    EXPECT_EQ(log.take(), (std::vector<std::string>{"translations", "translations"}));
    EXPECT_FALSE(m.get_segment_translation(1, "de"));
    EXPECT_FALSE(m.get_segment_translation(7, "de"));
}

TEST(TranscriptionState, TracksEmbedAndReset) {
    TranscriptionStateModel m;
    StateLog log(m);
    const QVariantList tracks{QVariantMap{{"index", 0}, {"name", "Mic"}}};
    m.set_tracks_cache(tracks);
    // A separately built list with equal contents: the comparison is by value, so no second
    // "tracks" appears.
    m.set_tracks_cache(QVariantList{QVariantMap{{"index", 0}, {"name", "Mic"}}});
    EXPECT_EQ(m.get_tracks_cache(), tracks);
    m.set_embed_subtitles_on_export(true);
    m.set_embed_subtitles_on_export(true);
    EXPECT_EQ(log.take(), (std::vector<std::string>{"tracks", "embed true"}));

    m.add_segment(1, 2, std::nullopt);
    log.take();
    m.reset();
    EXPECT_EQ(log.take(), (std::vector<std::string>{"segments", "tracks", "embed false"}));
    EXPECT_TRUE(m.get_tracks_cache().isEmpty());
    EXPECT_FALSE(m.get_embed_subtitles_on_export());
    EXPECT_TRUE(m.get_segments().empty());
    EXPECT_EQ(m.get_selected_track(), nullptr);

    TranscriptionStateModel fresh;
    StateLog fresh_log(fresh);
    // Unlike the setters, reset() emits its three signals even when the state already has its
    // default values.
    fresh.reset();
    EXPECT_EQ(fresh_log.take(), (std::vector<std::string>{"segments", "tracks", "embed false"}));
}

TEST(TranscriptionState, BatchMode) {
    TranscriptionStateModel m;
    StateLog log(m);
    m.set_batch_mode(true);
    m.set_batch_mode(true);
    m.set_batch_mode(false);  // nothing owed: nothing emitted
    EXPECT_TRUE(log.take().empty());

    m.set_batch_mode(true);
    // Started before the first add, so the measured time includes the wait for the held-back
    // notification.
    QElapsedTimer clock;
    clock.start();
    m.add_segment(1, 2, std::nullopt, STATUS_DONE);
    m.add_segment(3, 4, std::nullopt);
    m.add_segment(5, 6, std::nullopt);
    EXPECT_EQ(log.take(), (std::vector<std::string>{"completed 1"}));  // completion is never held back
    EXPECT_TRUE(m.segments_dirty());
    // An assertion that ends the test, since the checks below mean nothing if the signal never
    // came. The log is only peeked at here, leaving the event for the take() below.
    ASSERT_TRUE(test::spin_until([&] { return !log.events.empty(); }, 4000));
    // The 2 s batch timer is a coarse one, which may fire up to 5 % early (1900 ms); Qt and this
    // clock also round their milliseconds apart.
    EXPECT_GE(clock.elapsed(), 1890);
    // Three adds are merged into one notification, and sending it clears the dirty flag.
    EXPECT_EQ(log.take(), (std::vector<std::string>{"segments"}));
    EXPECT_FALSE(m.segments_dirty());

    // Switching off while owed emits at once.
    m.add_segment(7, 8, std::nullopt);
    // Batch mode outlasts the timer's emission: this add is held back again.
    EXPECT_TRUE(log.events.empty());
    m.set_batch_mode(false);
    EXPECT_EQ(log.take(), (std::vector<std::string>{"segments"}));
    EXPECT_FALSE(m.segments_dirty());
}

// A sentence counts as cut when one cut covers 90 % of each of its words (of its span without words).
TEST(TranscriptionState, SyncWithCuts) {
    struct Case {
        const char* name;
        double start, end;
        CutList cuts;
        const char* want;
        // Null by default, so the segment's whole span is measured instead.
        Json words = nullptr;
    };
    // The words leave 1.5 to 1.6 uncovered. With one cut per word, neither cut reaches 90 % of the
    // span 1.0 to 2.0, so only the word rule can accept that case.
    const Json two_words =
        Json::array({{{"word", "a"}, {"start", 1.0}, {"end", 1.5}}, {{"word", "b"}, {"start", 1.6}, {"end", 2.0}}});
    // The 90 % limit is inclusive: a cut from 1.0 covers 9 of 10 seconds and is accepted, one from
    // 1.5 covers 8.5 and is not. Cuts are not added up, so 0.5 and 0.4999 of one second stay
    // pending. A zero-length segment counts as cut if its point lies in the cut, start included
    // and end excluded. In the last row, word b is 0.4 long and 0.356 of it is cut, which is 89 %.
    const Case cases[] = {
        {"cut starts at the end", 1.0, 2.0, {{2.0, 3.0}}, "pending"},
        {"cut just inside", 1.0, 2.0, {{1.999, 3.0}}, "pending"},
        {"cut ends at the start", 1.0, 2.0, {{0.0, 1.0}}, "pending"},
        {"segment holds a short cut", 1.0, 5.0, {{2.0, 3.0}}, "pending"},
        {"nine tenths cut", 0.0, 10.0, {{1.0, 20.0}}, "accepted"},
        {"less than nine tenths", 0.0, 10.0, {{1.5, 20.0}}, "pending"},
        {"two cuts of half each", 1.0, 2.0, {{0.0, 1.5}, {1.5001, 3.0}}, "pending"},
        {"cut holds the segment", 2.0, 2.5, {{1.0, 3.0}}, "accepted"},
        {"zero length inside", 2.0, 2.0, {{1.0, 3.0}}, "accepted"},
        {"zero length at the cut start", 2.0, 2.0, {{2.0, 3.0}}, "accepted"},
        {"zero length at the cut end", 2.0, 2.0, {{1.0, 2.0}}, "pending"},
        {"second of several cuts", 4.0, 4.5, {{0.0, 1.0}, {3.0, 4.6}, {6.0, 7.0}}, "accepted"},
        {"between cuts", 4.0, 4.5, {{0.0, 1.0}, {4.5, 5.0}}, "pending"},
        {"every word cut, the gap between them kept", 1.0, 2.0, {{0.9, 1.5}, {1.6, 2.1}}, "accepted", two_words},
        {"one word kept", 1.0, 2.0, {{0.9, 1.5}}, "pending", two_words},
        {"a word 89 % cut", 1.0, 2.0, {{0.9, 1.5}, {1.644, 2.1}}, "pending", two_words},
    };
    for (const Case& c : cases) {
        TranscriptionStateModel m;
        m.add_segment(c.start, c.end, std::nullopt, STATUS_DONE, "", c.words);
        StateLog log(m);
        const bool changed = m.sync_with_cuts(c.cuts);
        EXPECT_EQ((*m.get_segment(1))["decision"], c.want) << c.name;
        // The free function must agree with the decision that the sync stored.
        EXPECT_EQ(is_segment_cut(*m.get_segment(1), c.cuts), std::string(c.want) == "accepted") << c.name;
        // A new segment begins as pending, so the sync reports a change exactly when it accepts.
        EXPECT_EQ(changed, std::string(c.want) != "pending") << c.name;
        // "cuts" comes last whether or not a "segments" precedes it.
        EXPECT_EQ(log.events.back(), "cuts") << c.name;
        EXPECT_EQ(log.last_cuts, c.cuts) << c.name;
    }
}

// The decision says what an export keeps: a cut that covers a kept ("rejected") sentence makes it
// cut, a partial one leaves it kept.
TEST(TranscriptionState, SyncKeepsRejectedUnlessCutAndReportsChanges) {
    TranscriptionStateModel empty;
    StateLog empty_log(empty);
    EXPECT_FALSE(empty.sync_with_cuts({}));
    EXPECT_FALSE(empty.sync_with_cuts({{1.0, 2.0}}));
    EXPECT_EQ(empty_log.take(), (std::vector<std::string>{"cuts", "cuts"}));

    TranscriptionStateModel m;
    m.add_segment(1, 2, std::nullopt);
    m.add_segment(3, 4, std::nullopt, STATUS_QUEUED, "", nullptr, DECISION_REJECTED);
    m.add_segment(5, 6, std::nullopt);
    m.add_segment(7, 8, std::nullopt, STATUS_QUEUED, "", nullptr, DECISION_REJECTED);
    // Edits the shared record directly, which emits nothing, to get a segment without a decision.
    m.get_segment(3)->erase("decision");
    StateLog log(m);
    // The first three cuts reach 0.1 past both ends of their segments; the fourth takes 0.3 of a
    // one-second segment, far below 90 %.
    const CutList cuts{{0.9, 2.1}, {2.9, 4.1}, {4.9, 6.1}, {7.5, 7.8}};
    EXPECT_TRUE(m.sync_with_cuts(cuts));
    // Three decisions change, yet the list is announced once, before the cuts.
    EXPECT_EQ(log.take(), (std::vector<std::string>{"segments", "cuts"}));
    EXPECT_EQ((*m.get_segment(1))["decision"], "accepted");
    EXPECT_EQ((*m.get_segment(2))["decision"], "accepted");  // the cut wins over the rejection
    EXPECT_EQ((*m.get_segment(3))["decision"], "accepted");  // a missing key gets one when accepted
    EXPECT_EQ((*m.get_segment(4))["decision"], "rejected");  // partly cut: still kept

    EXPECT_FALSE(m.sync_with_cuts(cuts));  // nothing changes: only cuts_changed
    EXPECT_EQ(log.take(), (std::vector<std::string>{"cuts"}));

    const int no_key = m.add_segment(8, 9, std::nullopt);
    m.get_segment(no_key)->erase("decision");
    log.take();
    m.set_batch_mode(true);
    EXPECT_TRUE(m.sync_with_cuts({}));                          // accepted ones become pending, rejected stays
    EXPECT_EQ(log.take(), (std::vector<std::string>{"cuts"}));  // notification owed, cuts at once
    EXPECT_TRUE(m.segments_dirty());
    EXPECT_EQ((*m.get_segment(1))["decision"], "pending");
    // The earlier rejection is not restored: once a cut has overwritten it, lifting the cut leads
    // to pending.
    EXPECT_EQ((*m.get_segment(2))["decision"], "pending");
    EXPECT_EQ((*m.get_segment(4))["decision"], "rejected");
    // A missing decision already counts as pending, so no key is written for an uncut segment.
    EXPECT_FALSE(m.get_segment(no_key)->contains("decision"));
    m.set_batch_mode(false);
    EXPECT_EQ(log.take(), (std::vector<std::string>{"segments"}));
}

}  // namespace
}  // namespace vlr::models
