/*
 * Checks how the audio track model keeps per-track state, derives mix levels from it, and saves
 * and restores it as JSON. A recorder is attached to the model, and to track states where needed,
 * and each `take()` hands over the signals gathered since the previous one, so the expected lists
 * fix both the order and the number of signals. The first tests drive the setters directly. The
 * `TimelineSection` tests go through `serialize_state` and `apply_state`, comparing whole texts or
 * the state left behind.
 */
#include "vlr/models/media/audio_tracks_model.h"

#include <gtest/gtest.h>

#include <cmath>

#include "signal_recorder.h"
#include "vlr/core/json_io.h"

namespace vlr::models {
namespace {

using Events = std::vector<std::string>;
using test::concat;
using test::mix;

// Non-ASCII characters stay as they are and the indent is two spaces, because the results are
// compared as text: a label such as "Stimme ü" must not turn into an escape sequence.
std::string dump(const Json& j) {
    JsonDumpOptions o;
    o.indent = 2;
    o.ensure_ascii = false;
    return json_dumps(j, o);
}

TEST(AudioTracksModel, AddTrackColoursSelectionAndOrder) {
    AudioTracksModel model;
    test::MediaSignals rec;
    rec.watch(&model);
    // The indices are added out of order on purpose: `tracks()` must list them as 0, 1, 2, while
    // the reset further down follows the order of insertion. Each new track signals the changed
    // list first and then a mix that is one level longer.
    auto s2 = model.add_track(2);
    auto s0 = model.add_track(0);
    auto s1 = model.add_track(1);
    EXPECT_EQ(
        rec.take(),
        concat({{"tracks_changed"}, mix("[1]"), {"tracks_changed"}, mix("[1,1]"), {"tracks_changed"}, mix("[1,1,1]")}));
    EXPECT_EQ(model.add_track(0), s0);  // existing: same state, no signal
    EXPECT_TRUE(rec.take().empty());

    const QVariantList tracks = model.tracks();
    ASSERT_EQ(tracks.size(), 3);
    EXPECT_EQ(tracks[0].value<QObject*>(), s0.get());
    EXPECT_EQ(tracks[1].value<QObject*>(), s1.get());
    EXPECT_EQ(tracks[2].value<QObject*>(), s2.get());
    EXPECT_EQ(model.property("tracks").toList().size(), 3);
    // Selection for the transcript depends on the index, not on who came first: track 0 is
    // selected although track 2 was added before it.
    EXPECT_TRUE(s0->_get_selected_for_transcript());
    EXPECT_FALSE(s1->_get_selected_for_transcript());
    EXPECT_FALSE(s2->_get_selected_for_transcript());
    // The states have no QObject parent, so no parent deletes them while a smart pointer still
    // holds them.
    EXPECT_EQ(s1->parent(), nullptr);

    // reset_all_tracks visits insertion order 2, 0, 1.
    s2->_set_volume(2.0);
    s0->_set_volume(3.0);
    s1->_set_volume(4.0);
    // A second recorder watches only the states, which keeps the model's own signals out of the
    // order being checked.
    test::MediaSignals state_rec;
    for (auto* s : {s0.get(), s1.get(), s2.get()}) state_rec.watch(s);
    model.reset_all_tracks();
    EXPECT_EQ(state_rec.take(), (Events{"state2.volumeChanged", "state0.volumeChanged", "state1.volumeChanged"}));

    const QColor expected[] = {QColor(230, 159, 0),   QColor(86, 180, 233),  QColor(0, 158, 115),
                               QColor(240, 228, 66),  QColor(0, 114, 178),   QColor(213, 94, 0),
                               QColor(204, 121, 167), QColor(204, 121, 167), QColor(204, 121, 167)};
    AudioTracksModel many;
    // There are seven distinct colours. Indices 0 to 6 take them in turn, and later ones stay on
    // the last colour instead of starting over, so 7 and 8 equal 6.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(many.add_track(i)->_get_color(), expected[i]) << i;
}

TEST(AudioTracksModel, MixLevelsAndTrackSetterSignals) {
    AudioTracksModel model;
    auto s0 = model.add_track(0);
    auto s1 = model.add_track(1);
    test::MediaSignals rec;
    rec.watch(&model);
    rec.watch(s0.get());
    rec.watch(s1.get());

    model.set_global_mix_level(1.5);
    model.set_track_volume(1, 2.0);
    model.set_track_muted(1, true);
    // A level is the global level times the track's volume, or 0 when muted. Track 0 gives 1.5 *
    // 1.0 = 1.5; track 1 would give 1.5 * 2.0 = 3.0 but is muted. The unmuted product stays
    // readable in `level_ignoring_mute`.
    EXPECT_EQ(model.generate_mix_info().track_levels, (QList<double>{1.5, 0.0}));
    EXPECT_EQ(s1->level_ignoring_mute, 3.0);
    // The same value again still signals the model's mix, not the state.
    model.set_track_muted(1, true);
    // The state's signal comes first, then `track_updated`, then the mix, so a listener to the
    // later ones finds the state already changed. The repeated mute leaves out only the state's
    // signal.
    EXPECT_EQ(rec.take(), concat({{"global_mix_changed(1.5)"},
                                  mix("[1.5,1.5]"),
                                  {"state1.volumeChanged"},
                                  {"track_updated(1)"},
                                  mix("[1.5,3]"),
                                  {"state1.mutedChanged"},
                                  {"track_updated(1)"},
                                  mix("[1.5,0]"),
                                  {"track_updated(1)"},
                                  mix("[1.5,0]")}));

    // Label, collapsing, colour and transcript selection do not affect the sound, so these setters
    // end at `track_updated` and send no mix.
    model.set_track_label(0, "Voice");
    model.set_track_collapsed(0, true);
    model.set_track_color(0, QColor(1, 2, 3));
    model.set_track_transcript_selection(0, false);
    EXPECT_EQ(rec.take(), (Events{"state0.labelChanged", "track_updated(0)", "state0.collapsedChanged",
                                  "track_updated(0)", "state0.colorChanged", "track_updated(0)",
                                  "state0.selectedForTranscriptChanged", "track_updated(0)"}));

    // Unknown index: nothing at all.
    model.set_track_muted(5, true);
    model.set_track_volume(5, 2.0);
    model.set_track_label(5, "x");
    model.set_track_color(5, QColor(1, 1, 1));
    model.set_track_collapsed(5, true);
    model.set_track_transcript_selection(5, true);
    EXPECT_TRUE(rec.take().empty());
    // The setters above must not have created a state for the index they did not find.
    EXPECT_EQ(model.get_track_state(5), nullptr);
}

TEST(AudioTracksModel, GlobalLevelClampAndClearAndReset) {
    AudioTracksModel model;
    test::MediaSignals rec;
    rec.watch(&model);
    // The stored level is held within 0 to 4. NaN ends at the upper bound, 4.0, rather than being
    // stored, and the last case repeats the current value to show that an unchanged level is
    // signalled too.
    const struct { double in, stored; } cases[] = {{5.0, 4.0}, {-1.0, 0.0}, {NAN, 4.0}, {4.0, 4.0}};
    for (const auto& c : cases) {
        model.set_global_mix_level(c.in);
        EXPECT_EQ(model.global_mix_level(), c.stored);
        EXPECT_EQ(rec.take(),
                  concat({{"global_mix_changed(" + QString::number(c.stored).toStdString() + ")"}, mix("[]")}));
    }
    // Clearing signals even though the model has no tracks at this point.
    model.clear_tracks();
    EXPECT_EQ(rec.take(), concat({{"tracks_changed"}, mix("[]")}));
    EXPECT_EQ(model.global_mix_level(), 4.0);  // survives clearing

    model.set_global_mix_level(1.0);
    auto a = model.add_track(0);
    auto b = model.add_track(1);
    model.set_track_volume(0, 0.5);
    model.set_track_muted(1, true);
    // Drops the signals of the setup, so that the next `take()` holds those of the reset alone.
    rec.take();
    rec.watch(a.get());
    rec.watch(b.get());
    model.reset_all_tracks();
    // Only properties that differ from their defaults signal: the volume of track 0 and the mute
    // of track 1. The model then reports once for the whole reset, without a `track_updated` per
    // track.
    EXPECT_EQ(rec.take(), concat({{"state0.volumeChanged", "state1.mutedChanged", "tracks_changed"}, mix("[1,1]")}));
}

TEST(AudioTracksModel, MixOverridesNormaliseAndSignalOnChange) {
    AudioTracksModel model;
    test::MediaSignals rec;
    rec.watch(&model);
    // The mode is stored in lower case, so "Manual" already becomes "manual" and the two calls
    // after it change nothing: one signal for three calls.
    model.set_mix_mode("Manual");
    model.set_mix_mode("manual");
    model.set_mix_mode("manual");
    EXPECT_EQ(model.mix_ui_settings().mode, "manual");
    // Empty strings and rates of zero or below count as "not set". That equals the initial state,
    // so none of these five calls signals.
    model.set_mix_codec(QString(""));
    model.set_mix_codec(std::nullopt);
    model.set_mix_sample_rate(0);
    model.set_mix_sample_rate(-44100);
    model.set_mix_channels(QString(""));
    EXPECT_EQ(rec.take(), Events{"mix_settings_changed"});
    model.set_mix_bitrate(192000);
    model.set_mix_codec(QString("aac"));
    model.set_mix_codec(QString("aac"));
    model.set_mix_sample_rate(48000);
    model.set_mix_channels(QString("stereo"));
    // Five calls but four signals, since the second "aac" changes nothing. Unlike the track
    // setters and the global level, the mix settings signal only on a real change.
    EXPECT_EQ(rec.take(), (Events(4, "mix_settings_changed")));
    EXPECT_EQ(model.mix_ui_settings().bitrate, 192000);
    EXPECT_EQ(model.mix_ui_settings().codec, QString("aac"));
    EXPECT_EQ(model.mix_ui_settings().sample_rate, 48000);
    // The mix settings belong to the model and not to its tracks, so they outlive the clearing.
    model.clear_tracks();
    EXPECT_EQ(model.mix_ui_settings().mode, "manual");
    AudioTracksModel fresh;
    EXPECT_EQ(fresh.mix_ui_settings().mode, "auto");
    EXPECT_FALSE(fresh.mix_ui_settings().codec.has_value());
}

TEST(TimelineSection, DefaultTracksSerialiseToTheDocumentedText) {
    AudioTracksModel model;
    model.add_track(0);
    model.add_track(1);
    // The comparison covers key order, number format and colour spelling: QColor(230, 159, 0) is
    // written as "#e69f00". A label that was never set is written as null, not as the "Track 1"
    // the state shows.
    EXPECT_EQ(dump(model.serialize_state()),
              R"({
  "global_mix_level": 1.0,
  "tracks": {
    "0": {
      "muted": false,
      "volume": 1.0,
      "color": "#e69f00",
      "selected_for_transcript": true,
      "label": null,
      "collapsed": false
    },
    "1": {
      "muted": false,
      "volume": 1.0,
      "color": "#56b4e9",
      "selected_for_transcript": false,
      "label": null,
      "collapsed": false
    }
  }
})");
}

TEST(TimelineSection, SaveAndApplyRoundTripsToIdenticalText) {
    AudioTracksModel saved;
    saved.add_track(0);
    saved.add_track(1);
    saved.add_track(2);
    saved.set_global_mix_level(2.25);
    saved.set_track_muted(0, true);
    saved.set_track_volume(1, 0.3);
    saved.set_track_color(1, QColor(0, 255, 0));
    saved.set_track_transcript_selection(2, true);
    saved.set_track_label(0, "Track 2");  // another track's default label is kept as text
    saved.set_track_label(1, "Stimme ü");
    saved.set_track_collapsed(2, true);
    const std::string text = dump(saved.serialize_state());
    EXPECT_NE(text.find(R"("label": "Track 2")"), std::string::npos);

    AudioTracksModel reopened;
    // The tracks must exist before the state is applied, because applying only fills in known
    // tracks and never adds one.
    for (int i = 0; i < 3; ++i) reopened.add_track(i);
    reopened.apply_state(json_loads(text));
    EXPECT_EQ(dump(reopened.serialize_state()), text);
    EXPECT_EQ(reopened.get_track_state(1)->_get_label(), "Stimme ü");
}

TEST(TimelineSection, ApplySignalsThroughTheSetters) {
    AudioTracksModel model;
    auto s0 = model.add_track(0);
    test::MediaSignals rec;
    rec.watch(&model);
    rec.watch(s0.get());

    // An empty section touches no setter, whereas one with just an empty "tracks" object already
    // sends the level again.
    model.apply_state(Json::object());
    EXPECT_TRUE(rec.take().empty());

    model.apply_state(json_loads(R"({"tracks": {}})"));  // re-applies the current level
    EXPECT_EQ(rec.take(), concat({{"global_mix_changed(1)"}, mix("[1]")}));

    model.apply_state(json_loads(R"({"global_mix_level": 1, "tracks": {"0": {"muted": "false", "volume": null,
        "color": "#00ff00", "selected_for_transcript": 0, "label": "", "collapsed": [1]}}})"));
    // Values are converted by truthiness: the non-empty string "false" mutes, 0 deselects and [1]
    // collapses. The null volume still passes through the setter, leaving 1.0 unchanged, hence
    // `track_updated` and a mix without `volumeChanged`. The empty label is skipped and leaves no
    // trace between selection and collapsing.
    EXPECT_EQ(rec.take(), concat({{"global_mix_changed(1)"},
                                  mix("[1]"),
                                  {"state0.mutedChanged", "track_updated(0)"},
                                  mix("[0]"),
                                  {"track_updated(0)"},
                                  mix("[0]"),
                                  {"state0.colorChanged", "track_updated(0)"},
                                  {"state0.selectedForTranscriptChanged", "track_updated(0)"},
                                  {"state0.collapsedChanged", "track_updated(0)"}}));
    EXPECT_TRUE(s0->_get_muted());
    EXPECT_EQ(s0->_get_color(), QColor(0, 255, 0));
    EXPECT_EQ(s0->_get_label(), "Track 1");
}

TEST(TimelineSection, ApplyConvertsAndSkipsBadValues) {
    // `level` is the expected global level, and `volume1` and `muted1` describe the track with
    // index 1, after `section` is applied to a fresh model with tracks 0 and 1.
    struct Case {
        const char* section;
        double level;
        double volume1;
        bool muted1;
    };
    // Keys are read as integers, so " 1 ", "01" and "+1" all mean track 1, while "1.0", "one" and
    // "" are skipped. If two keys name the same track, the later one in the text wins (0.75).
    // Volumes stop at 8: 20 becomes 8, and "1_5" is read as 15 and also becomes 8. A bad value
    // costs only itself: with a list as "tracks", the level of 2 still applies.
    const Case cases[] = {
        {R"({"global_mix_level": 10})", 4.0, 1.0, false},
        {R"({"global_mix_level": " 2.5 "})", 2.5, 1.0, false},
        {R"({"global_mix_level": "loud"})", 1.0, 1.0, false},
        {R"({"global_mix_level": null})", 1.0, 1.0, false},
        {R"({"global_mix_level": 2, "tracks": [1, 2]})", 2.0, 1.0, false},
        {R"({"tracks": {" 1 ": {"volume": "0.5"}}})", 1.0, 0.5, false},
        {R"({"tracks": {"01": {"volume": 20}}})", 1.0, 8.0, false},
        {R"({"tracks": {"+1": {"muted": "false"}}})", 1.0, 1.0, true},
        {R"({"tracks": {"1.0": {"muted": true}, "one": {"muted": true}, "": {"muted": true}}})", 1.0, 1.0, false},
        {R"({"tracks": {"7": {"muted": true}, "1": 5}})", 1.0, 1.0, false},
        {R"({"tracks": {"1": {"volume": 0.25}, "01": {"volume": 0.75}}})", 1.0, 0.75, false},
        {R"({"tracks": {"1": {"muted": 0, "volume": "1e-1"}}})", 1.0, 0.1, false},
        {R"({"tracks": {"1": {"volume": "1_5"}}})", 1.0, 8.0, false},
    };
    for (const auto& c : cases) {
        AudioTracksModel model;
        model.add_track(0);
        auto s1 = model.add_track(1);
        model.apply_state(json_loads(c.section));
        EXPECT_EQ(model.global_mix_level(), c.level) << c.section;
        EXPECT_DOUBLE_EQ(s1->_get_volume(), c.volume1) << c.section;
        EXPECT_EQ(s1->_get_muted(), c.muted1) << c.section;
        // Index 7 in a section must not have added a third track.
        EXPECT_EQ(model.track_states().size(), 2u);
    }
}

TEST(TimelineSection, ColourAndLabelRules) {
    AudioTracksModel model;
    auto s0 = model.add_track(0);
    model.apply_state(json_loads(R"({"tracks": {"0": {"color": null, "label": null}}})"));
    EXPECT_EQ(s0->_get_color(), QColor(230, 159, 0));
    EXPECT_EQ(s0->_get_label(), "Track 1");
    // An unknown colour name is not skipped: it replaces the old colour with an invalid one, which
    // is then saved as null. The label keeps its surrounding spaces.
    model.apply_state(json_loads(R"({"tracks": {"0": {"color": "no such colour", "label": " Voice "}}})"));
    EXPECT_FALSE(s0->_get_color().isValid());
    EXPECT_EQ(s0->_get_label(), " Voice ");
    EXPECT_EQ(model.serialize_state()["tracks"]["0"]["color"], Json(nullptr));
    model.apply_state(json_loads(R"({"tracks": {"0": {"color": "red", "label": ""}}})"));
    EXPECT_EQ(s0->_get_color(), QColor(255, 0, 0));
    EXPECT_EQ(s0->_get_label(), " Voice ");
    // Set directly, an empty label is accepted and saved as "", distinct from the null of a label
    // never set; coming from a section, as just above, it leaves the old label in place.
    model.set_track_label(0, "");
    EXPECT_EQ(model.serialize_state()["tracks"]["0"]["label"], Json(""));
}

}  // namespace
}  // namespace vlr::models
