/*
 * Checks how a TrackState starts out, which values its setters accept and when they signal. Most
 * tests attach a MediaSignals recorder to a state, call setters, then compare what take() returns
 * with the expected events. Since take() also empties the record, each check covers just the calls
 * made since the previous one. The last test goes through Qt's property system instead, by
 * property name.
 */
#include "vlr/models/media/track_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "signal_recorder.h"

namespace vlr::models {
namespace {

using Events = std::vector<std::string>;

TEST(TrackState, ConstructionDefaultsAndLabelRule) {
    TrackState first(0);
    EXPECT_EQ(first._get_index(), 0);
    EXPECT_EQ(first._get_label(), "Track 1");
    EXPECT_FALSE(first._get_muted());
    EXPECT_EQ(first._get_volume(), 1.0);
    EXPECT_FALSE(first._get_color().isValid());
    EXPECT_TRUE(first._get_selected_for_transcript());
    EXPECT_FALSE(first._get_collapsed());
    EXPECT_EQ(first.level_ignoring_mute, 1.0);
    EXPECT_EQ(first.parent(), nullptr);

    // The index counts from 0 but the generated label from 1, so index 11 gives "Track 12". A
    // label passed in replaces the generated one.
    EXPECT_EQ(TrackState(11)._get_label(), "Track 12");
    TrackState named(3, {.muted = true, .volume = 2.5, .color = QColor(1, 2, 3), .label = "Voice"});
    EXPECT_EQ(named._get_label(), "Voice");
    EXPECT_TRUE(named._get_muted());
    EXPECT_EQ(named._get_volume(), 2.5);
    EXPECT_EQ(named._get_color(), QColor(1, 2, 3));
}

TEST(TrackState, VolumeIsClampedAndNonFiniteValuesAreIgnored) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each case starts from `before` (set first), then sets `in`.
    const struct {
        // Starting values other than the default 1.0 show that a rejected input keeps the stored
        // volume: 0.5 followed by NaN must stay 0.5, not return to 1.0. Infinity is rejected too,
        // not clamped to 8.0.
        double before, in, stored;
    } cases[] = {
        {1.0, 12.5, 8.0}, {1.0, -1.0, 0.0}, {1.0, 3.25, 3.25}, {1.0, nan, 1.0},
        {0.5, nan, 0.5},  {0.5, inf, 0.5},  {0.5, -inf, 0.5},  {8.0, -nan, 8.0},
    };
    for (const auto& c : cases) {
        TrackState s(0);
        // Set before the recorder is attached, so that only the second call can add an event.
        s._set_volume(c.before);
        test::MediaSignals rec;
        rec.watch(&s);
        s._set_volume(c.in);
        EXPECT_EQ(s._get_volume(), c.stored) << c.before << " then " << c.in;
        // The signal follows the stored value, not the argument: 12.5 is stored as 8.0, which
        // differs from 1.0, so one event; NaN leaves 1.0 in place, so none.
        EXPECT_EQ(rec.take().size(), c.stored == c.before ? 0u : 1u) << c.before << " then " << c.in;
    }
    TrackState s(0);
    test::MediaSignals rec;
    rec.watch(&s);
    s._set_volume(12.5);
    s._set_volume(9.0);  // clamps to the stored 8.0: no signal
    EXPECT_EQ(rec.take(), Events{"state0.volumeChanged"});

    // A new track given a volume that is not a number starts at the default 1.0.
    EXPECT_EQ(TrackState(0, {.volume = nan})._get_volume(), 1.0);
    EXPECT_EQ(TrackState(0, {.volume = inf})._get_volume(), 1.0);
    // setProperty reports success although the setter ignores the value, so its return value
    // doesn't tell a caller whether the volume changed. The 8.0 is left from the clamped calls
    // above.
    EXPECT_TRUE(s.setProperty("volume", nan));
    EXPECT_EQ(s._get_volume(), 8.0);
}

TEST(TrackState, SettersSignalOnlyOnChange) {
    TrackState s(0);
    test::MediaSignals rec;
    rec.watch(&s);
    s._set_muted(false);
    s._set_selected_for_transcript(true);
    s._set_collapsed(false);
    s._set_label("Track 1");
    s._set_color(std::nullopt);
    EXPECT_TRUE(rec.take().empty());

    s._set_muted(true);
    s._set_selected_for_transcript(false);
    s._set_collapsed(true);
    // An empty label is stored as it is; it doesn't bring back "Track 1".
    s._set_label("");
    s._set_color(QColor(10, 20, 30));
    s._set_color(QColor(10, 20, 30));
    s._set_color(std::nullopt);
    s._set_color(std::nullopt);
    // Four color calls leave two events, one for setting the color and one for clearing it, as
    // each repeat matches what is stored.
    EXPECT_EQ(rec.take(),
              (Events{"state0.mutedChanged", "state0.selectedForTranscriptChanged", "state0.collapsedChanged",
                      "state0.labelChanged", "state0.colorChanged", "state0.colorChanged"}));
    EXPECT_EQ(s._get_label(), "");
    EXPECT_FALSE(s._get_color().isValid());

    // level_ignoring_mute is a plain value.
    s.level_ignoring_mute = 3.5;
    EXPECT_EQ(s.level_ignoring_mute, 3.5);
    EXPECT_TRUE(rec.take().empty());
}

TEST(TrackState, QtPropertiesUseTheSceneNames) {
    TrackState s(2);
    EXPECT_EQ(s.property("index").toInt(), 2);
    // QObject::setProperty returns false for a name the class doesn't declare and stores a dynamic
    // property instead, so the returned true is what proves the name exists.
    EXPECT_TRUE(s.setProperty("volume", 0.5));
    EXPECT_EQ(s._get_volume(), 0.5);
    EXPECT_TRUE(s.setProperty("selectedForTranscript", false));
    EXPECT_FALSE(s._get_selected_for_transcript());
    EXPECT_TRUE(s.setProperty("color", QColor(255, 0, 0)));
    EXPECT_EQ(s.property("color").value<QColor>(), QColor(255, 0, 0));
    EXPECT_EQ(s.property("label").toString(), "Track 3");
    // property() gives an invalid QVariant for an unknown name, so isValid() is enough to check
    // the name without depending on the value.
    for (const char* name : {"muted", "collapsed"}) EXPECT_TRUE(s.property(name).isValid()) << name;
}

}  // namespace
}  // namespace vlr::models
