// The timeline view over the workspace's timeline backend and cut controller: what it draws for a clip with
// sound and silence, and what clicks, drags, the zoom wheel and the track controls do.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include "cut_scene.h"

namespace vlr::test::scene {

namespace {

TEST_F(TimelineViewScene, TheWaveformShowsTheSoundAndTheSilence) {
    // When this returns true the body ends here, so it comes before the scene is opened.
    if (rerun_under_xvfb()) return;
    open();
    // The whole clip fits the view once it is ready.
    EXPECT_NEAR(timeline._get_timeOffset(), 0.0, 1e-9);
    // The right edge at 6.0 s gives the scale for the fractions used in these tests: 0.25 of the
    // width is 1.5 s.
    EXPECT_NEAR(time_at(1.0), 6.0, 0.05);
    QQuickItem* row = item("waveformCanvas0");
    ASSERT_NE(row, nullptr);
    const QImage picture = grab_item(window, row);
    grab(window, "timeline_waveform");
    const QColor wave(timeline._get_trackData()[0].toMap()["color"].toString());
    const int w = picture.width();
    // The first quarter of the picture covers 0 to 1.5 s, where the tone sounds. The next strip,
    // from 3/8 to 5/8, covers 2.25 to 3.75 s inside the silence, and both are w / 4 wide so their
    // counts compare directly.
    const int tone = count_near(picture.copy(0, 0, w / 4, picture.height()), wave);
    const int silence = count_near(picture.copy(w * 3 / 8, 0, w / 4, picture.height()), wave, 60);
    // The bound is a quarter of the strip's pixels: a picture 800 wide and 80 high has a strip of
    // 200 by 80, so more than 4000 must match.
    EXPECT_GT(tone, picture.height() * (w / 4) / 4) << "the tone fills a good part of its rows";
    EXPECT_LT(silence * 10, tone) << "the silence shows as a flat line";
}

TEST_F(TimelineViewScene, DragSelectsClickSeeksAndCutIsDrawnOverTheWaveform) {
    if (rerun_under_xvfb()) return;
    open();
    QQuickItem* area = item("waveformContentArea");
    ASSERT_NE(area, nullptr);
    drag(window, point_in(area, 0.25, 0.5), point_in(area, 0.5, 0.5));
    // 1.5 s and 3.0 s, taken to the edges of the 64 ms AAC frames around them.
    const QVariantList selection = timeline._get_selectionRange();
    ASSERT_EQ(selection.size(), 2);
    // 1.472 is 23 frames of 0.064 s and 3.008 is 47: 1.5 s lies at frame 23.4 and 3.0 s at frame
    // 46.9, so the start moves earlier and the end later.
    EXPECT_DOUBLE_EQ(selection[0].toDouble(), 1.472);
    EXPECT_DOUBLE_EQ(selection[1].toDouble(), 3.008);
    // Seconds divided by this give pixels from the left edge, which holds because the view starts
    // at 0. The cut below is measured with the same value, as nothing in between zooms.
    const double spp = timeline._get_secondsPerPixel();
    QQuickItem* selection_rect = item("selectionRange");
    ASSERT_NE(selection_rect, nullptr);
    EXPECT_NEAR(selection_rect->mapToItem(area, QPointF(0, 0)).x(), 1.472 / spp, 1.0);
    EXPECT_NEAR(selection_rect->width(), (3.008 - 1.472) / spp, 1.0);
    EXPECT_EQ(text_of(item("selectionLabel")), QString::fromUtf8("Selection 00:01.472 – 00:03.008"));

    // The button cuts the range the drag left selected, so the cut has to match the selection's
    // edges.
    click(window, item("cutActionButton"));
    ASSERT_EQ(project.get_cuts().size(), 1u);
    EXPECT_EQ(undo.undo_label(), "Cut 00:01.472-00:03.008");
    QQuickItem* cut = item("cutRange0");
    ASSERT_NE(cut, nullptr);
    EXPECT_NEAR(cut->mapToItem(area, QPointF(0, 0)).x(), 1.472 / spp, 1.0);
    EXPECT_NEAR(cut->width(), (3.008 - 1.472) / spp, 1.0);
    EXPECT_TRUE(item("uncutActionButton")->isEnabled());

    // The spy is made only after the drag and the cut, so the single signal expected is the
    // click's own.
    QSignalSpy seeks(workspace->transport(), &controllers::TransportController::playbackPositionChanged);
    click(window, area, 0.75, 0.5);
    ASSERT_EQ(seeks.size(), 1);
    // 0.75 of 6 s is 4.5 s, a point outside the cut range.
    EXPECT_NEAR(workspace->transport()->_get_playbackPosition(), 4.5, 0.02);
    grab(window, "timeline_cut");
}

TEST_F(TimelineViewScene, ControlWheelZoomsAroundThePointerAndTheIndicatorShrinks) {
    if (rerun_under_xvfb()) return;
    open();
    QQuickItem* area = item("waveformContentArea");
    QQuickItem* indicator = item("viewportIndicator");
    ASSERT_NE(area, nullptr);
    ASSERT_NE(indicator, nullptr);
    const double full = indicator->width();
    const QPointF at = point_in(area, 0.5, 0.5);
    const double t_before = time_at(0.5);
    // An angle delta of 120 is one notch of a common wheel. Control is carried in the event
    // itself, so no key press is needed.
    QWheelEvent wheel(QPointF(at), QPointF(window->mapToGlobal(at.toPoint())), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QGuiApplication::sendEvent(window, &wheel);
    // Seconds per pixel times the width is the visible time: 6 s before the notch, and below 5 s
    // once the zoom has taken effect.
    ASSERT_TRUE(spin_until([&] { return timeline._get_secondsPerPixel() * area->width() < 5.0; }, 2000));
    EXPECT_NEAR(time_at(0.5), t_before, 0.01) << "the time under the pointer stays put";
    EXPECT_LT(indicator->width(), full * 0.8);
}

TEST_F(TimelineViewScene, TheTrackControlsChangeColourMuteAndName) {
    if (rerun_under_xvfb()) return;
    open();
    // The track data is read afresh on each call, because a map kept from before a click would
    // still hold the old values.
    const auto row = [&] { return timeline._get_trackData()[0].toMap(); };

    click(window, item("trackColor0"));
    // The choice is looked up only after the click on the colour button.
    click(window, item("trackColorChoice2"));
    const QColor green("#009e73");
    EXPECT_EQ(timeline.audio_tracks_model()->get_track_state(0)->_get_color(), green);
    const QImage waveform = grab_item(window, item("waveformCanvas0"));
    // The bound is an eighth of the whole picture, lower than for the tone alone, since the silent
    // stretch adds few coloured pixels.
    EXPECT_GT(count_near(waveform, green), waveform.width() * waveform.height() / 8) << "the waveform takes the colour";

    EXPECT_FALSE(row()["muted"].toBool());
    click(window, item("trackMuteButton0"));
    EXPECT_TRUE(row()["muted"].toBool());

    QQuickItem* name = item("trackNameField0");
    ASSERT_NE(name, nullptr);
    QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, point_in(name));
    // The old name is emptied first, so the label can only be what is typed next.
    name->setProperty("text", QString());
    type_text(window, "Narration");
    key(window, Qt::Key_Return);
    EXPECT_EQ(row()["label"].toString(), "Narration");
    grab(window, "timeline_track_controls");
}

// A new waveform for a track (a zoom here, as each new piece of the audio while it loads) is drawn in
// the row that shows the old one: the row and its controls stay, with a name being typed.
TEST_F(TimelineViewScene, ANewWaveformIsDrawnInTheRowThatShowsTheOldOne) {
    if (rerun_under_xvfb()) return;
    open();
    QQuickItem* canvas = item("waveformCanvas0");
    QQuickItem* name = item("trackNameField0");
    ASSERT_NE(canvas, nullptr);
    ASSERT_NE(name, nullptr);
    QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, point_in(name));
    name->setProperty("text", QString());
    // Return is not pressed, so the name is still being edited when the new waveform arrives.
    type_text(window, "Narr");
    // This value is kept to prove below that a new waveform came; without that proof the row
    // checks could pass with nothing redrawn.
    const QVariant before = canvas->property("columns");

    QQuickItem* area = item("waveformContentArea");
    const QPointF at = point_in(area, 0.5, 0.5);
    QWheelEvent wheel(QPointF(at), QPointF(window->mapToGlobal(at.toPoint())), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QGuiApplication::sendEvent(window, &wheel);
    ASSERT_TRUE(spin_until([&] { return canvas->property("columns") != before; }, 2000)) << "no new waveform";
    // Any replacement of the row gets time to happen before the items are looked up again.
    settle(window);
    // The pointers are compared, not just the names: a rebuilt row would offer a new item under
    // the same name and lose the focus and the half-typed text.
    EXPECT_EQ(find(window, "waveformCanvas0"), canvas);
    EXPECT_EQ(find(window, "trackNameField0"), name);
    EXPECT_TRUE(name->hasActiveFocus());
    EXPECT_EQ(text_of(name), "Narr");
}

}  // namespace
}  // namespace vlr::test::scene
