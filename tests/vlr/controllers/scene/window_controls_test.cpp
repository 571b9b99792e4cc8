// Features of the controllers reached from the real window: each control is found where a user
// looks for it, driven by mouse or keyboard, and its effect is checked on the controller behind it.
// The black-frame area and the black sections of the detections panel, inverting the cuts, the mix
// format and the statistics of an export, closing the media and repairing from the Open menu, the
// recent projects of the start page, the settings of seeking, track height, subtitles, model
// downloads and hints, and the dialogs and the page made when they are first opened.
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTest>

#include <algorithm>
#include <functional>

#include "app_scene.h"
#include "scene_harness.h"
#include "support/fixtures.h"
#include "support/qt_support.h"
#include "vlr/controllers/app_workspace_controller.h"
#include "vlr/controllers/language_controller.h"
#include "vlr/controllers/transcription_controller.h"
#include "vlr/models/settings/settings_model.h"
#include "vlr/models/transcription/transcription_model.h"

namespace vlr::test::scene {
namespace {

namespace fs = std::filesystem;

// 4 s at 25 fps: one black second, then a test picture; two audio tracks (440 Hz and 660 Hz).
std::string black_start_clip() {
    // The concat filter joins the two pictures into 1 + 3 = 4 s of video. The two tones are mapped
    // one by one, not mixed, so each becomes its own track, made stereo by "-ac 2". Later checks
    // rely on these numbers: the black part ends at 1.0 s, and both tracks read as AAC, 48000 Hz,
    // 2 channels.
    return ffmpeg_fixture("scene_controls_black_start.mp4", {"-f",
                                                             "lavfi",
                                                             "-i",
                                                             "color=c=black:size=320x180:rate=25:duration=1",
                                                             "-f",
                                                             "lavfi",
                                                             "-i",
                                                             "testsrc2=size=320x180:rate=25:duration=3",
                                                             "-f",
                                                             "lavfi",
                                                             "-i",
                                                             "sine=frequency=440:sample_rate=48000:duration=4",
                                                             "-f",
                                                             "lavfi",
                                                             "-i",
                                                             "sine=frequency=660:sample_rate=48000:duration=4",
                                                             "-filter_complex",
                                                             "[0:v][1:v]concat=n=2:v=1:a=0[v]",
                                                             "-map",
                                                             "[v]",
                                                             "-map",
                                                             "2:a",
                                                             "-map",
                                                             "3:a",
                                                             "-c:v",
                                                             "libx264",
                                                             "-preset",
                                                             "ultrafast",
                                                             "-g",
                                                             "25",
                                                             "-pix_fmt",
                                                             "yuv420p",
                                                             "-c:a",
                                                             "aac",
                                                             "-ac",
                                                             "2"})
        .string();
}

// Returns what ffprobe prints: one line for each stream that matches, with the asked values joined
// by commas, such as "aac,48000,2".
std::string probe(const fs::path& file, const std::string& stream, const std::string& entries) {
    const auto r = run_process({"ffprobe", "-v", "error", "-select_streams", stream, "-show_entries",
                                "stream=" + entries, "-of", "csv=p=0", file.string()});
    // The last line break has to go, because a caller splits the text at '\n' and counts the
    // parts. Left in, three streams would count as four. No output gives an empty string.
    std::string out = r.out;
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

// Shared base of the tests below. GoogleTest builds a new one for each test, so nothing set here
// passes from one test to the next. start() comes first, then open() where a test needs media,
// since the other helpers read window and ws without checking them for null.
struct WindowControls : ::testing::Test {
    // Owns the running program. window and ws only point into it, so after app.reset() they must
    // not be used until start() has set them again.
    std::unique_ptr<AppScene> app;
    QQuickWindow* window = nullptr;
    controllers::AppWorkspaceController* ws = nullptr;

    // Returns void because the ASSERT macros need it. In make_unique the new AppScene is built
    // before the assignment destroys an old one, so a test that starts twice has to reset app in
    // between or both exist for a moment.
    void start(int width = 1920, int height = 1080, const std::string& name = "scene_window_controls") {
        app = std::make_unique<AppScene>(name);
        window = app->window;
        ASSERT_NE(window, nullptr);
        show(window, width, height);
        // The controller is reached through the window's property, as the QML sees it. The cast
        // gives null if the property is missing or holds another type, and the assertion then
        // stops the test before ws is used.
        ws = qobject_cast<controllers::AppWorkspaceController*>(
            window->property("appWorkspaceController").value<QObject*>());
        ASSERT_NE(ws, nullptr);
    }
    // Opens a copy of the clip (an export may then write beside it).
    void open(const std::string& clip = black_start_clip()) {
        media = app->dir / "clip.mp4";
        // Overwriting is needed because a test may open the clip a second time in the same
        // directory, where the first copy still lies.
        fs::copy_file(clip, media, fs::copy_options::overwrite_existing);
        ASSERT_TRUE(open_source(window, media.string()));
        // Three things have to hold together before a test goes on: the cut page exists, the
        // preview has a picture, and the session reports "ready". The preview is tested for null
        // first, as it may not be there in the early rounds. On a timeout the session's own error
        // text is printed.
        ASSERT_TRUE(spin_until(
            [&] {
                QQuickItem* video = find(window, "videoPreview");
                return find(window, "cutWorkspace") && video && video->property("hasFrame").toBool() &&
                       child(ws, "mediaSession")->property("mediaStatus").toString() == "ready";
            },
            20000))
            << child(ws, "mediaSession")->property("mediaError").toString().toStdString();
        settle(window, 100);
    }
    // These accessors fetch the object or the list anew at each call, so a check sees the state of
    // that moment. Reading by property name gives the values that the QML can bind to.
    QObject* analysis() const { return ws->property("analysisController").value<QObject*>(); }
    QObject* timeline() const { return ws->property("timelineBackend").value<QObject*>(); }
    QVariantList cuts() const { return child(ws, "cutWorkspaceController")->property("cuts").toList(); }
    // False both for a dialog that was not made yet and for one that is made but hidden. Waits for
    // opening and for closing can therefore use the same helper, even for dialogs that first come
    // into being when opened.
    bool dialog_open(const QString& name) const {
        QObject* dialog = named_object(window, name);
        return dialog && dialog->property("visible").toBool();
    }
    // A menu item of the Open menu in the window's tool bar.
    bool open_menu_item(const QString& name) {
        if (!click(window, "openButton")) return false;
        // The item is waited for after the click on the button. If the button can't be clicked or
        // the item doesn't turn up within 3 s, the result is false and the caller's assertion
        // reports it.
        QQuickItem* item = wait_for(window, name, 3000);
        return item && click(window, item);
    }
    // Scrolls the view that holds the item until the item is in sight, as a user scrolls to it.
    void scroll_to(QQuickItem* item) {
        // Walks up the parents to the nearest flickable and moves only that one, so views further
        // out stay where they are. An item outside any flickable is left alone. The item must not
        // be null.
        for (QQuickItem* p = item->parentItem(); p; p = p->parentItem()) {
            if (!p->inherits("QQuickFlickable")) continue;
            QQuickItem* content = p->property("contentItem").value<QQuickItem*>();
            const double y = item->mapToItem(content, QPointF(0, 0)).y();
            // The lower bound of 0 covers content shorter than its view, where the difference is
            // negative and std::clamp would get its limits the wrong way round.
            const double most = std::max(0.0, p->property("contentHeight").toDouble() - p->height());
            // Puts the item a third of the way down the view, within the scroll range. With a view
            // 300 high and content 900 high, an item at 400 gives 400 - 100 = 300. An item at 50
            // gives -50, which becomes 0, and one at 850 gives 750, which becomes 600.
            p->setProperty("contentY", std::clamp(y - p->height() / 3, 0.0, most));
            settle(window);
            return;
        }
    }
    void type_number(const QString& field, const QString& text) {
        QQuickItem* input = wait_for(window, field, 3000);
        ASSERT_NE(input, nullptr) << field.toStdString();
        type_into(window, input, text);
        settle(window);
    }

    // Path of the copy that open() made, in the scene's directory and not among the fixtures.
    fs::path media;
};

TEST_F(WindowControls, TheBlackFrameAreaIsSetShownOnThePreviewAndResetFromTheDetectionsPanel) {
    // A true result ends the test here, before any window is made in this process. It has to stay
    // the first statement of each test.
    if (rerun_under_xvfb()) return;
    // A failed ASSERT inside start() or open() only leaves that helper. This macro carries the
    // stop over to the test, which would otherwise go on with a null ws or without media.
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_TRUE(click(window, "blackFramesToolItem"));
    settle(window);

    // Each edge field sets its edge of the controller's area.
    struct Edge {
        const char* field;
        const char* property;
        const char* value;
    };
    // The four values differ from each other, so a field wired to the wrong edge shows up as a
    // wrong number. They are typed as percent: 10 stands for a tenth of the picture's height.
    for (const Edge& edge : {Edge{"blackAreaTopInput", "detectionAreaTop", "10"},
                             Edge{"blackAreaBottomInput", "detectionAreaBottom", "12"},
                             Edge{"blackAreaLeftInput", "detectionAreaLeft", "5"},
                             Edge{"blackAreaRightInput", "detectionAreaRight", "7"}}) {
        SCOPED_TRACE(edge.field);
        ASSERT_NO_FATAL_FAILURE(type_number(edge.field, edge.value));
        EXPECT_EQ(analysis()->property(edge.property).toDouble(), QString(edge.value).toDouble());
    }

    // Shown on the preview: the frame sits where the area is, inside the picture.
    EXPECT_FALSE(shown(named(window, "detectionAreaOverlay")));
    // The four edges are set by now, yet the overlay was still hidden in the check above: setting
    // an area doesn't show it, only this box does.
    ASSERT_TRUE(click(window, "blackAreaOverlayCheckbox"));
    EXPECT_TRUE(analysis()->property("showDetectionOverlay").toBool());
    QQuickItem* frame = wait_for(window, "detectionAreaFrame", 3000);
    ASSERT_NE(frame, nullptr);
    // The preview item's rectangle is taken as the picture. For one of 1000 x 500 at the origin,
    // the edges 10, 12, 5 and 7 give a frame from (50, 50) to (930, 440). One pixel of difference
    // is allowed for rounding.
    const QRectF picture = scene_rect(find(window, "videoPreview"));
    const QRectF area = scene_rect(frame);
    EXPECT_NEAR(area.top(), picture.top() + 0.10 * picture.height(), 1.0);
    EXPECT_NEAR(area.bottom(), picture.bottom() - 0.12 * picture.height(), 1.0);
    EXPECT_NEAR(area.left(), picture.left() + 0.05 * picture.width(), 1.0);
    EXPECT_NEAR(area.right(), picture.right() - 0.07 * picture.width(), 1.0);
    // The panel's texts fit in both themes and languages at both sizes (the source files below it
    // scroll into view).
    for (const char* language : {"en", "de"}) {
        app->shell->language_controller()->setLanguage(language);
        for (const char* mode : {"light", "dark"}) {
            app->shell->set_theme_mode(mode);
            settle(window, 100);
            grab(window, std::string("controls_black_area_") + language + "_" + mode);
            for (const auto& [w, h] : {std::pair{1280, 800}, std::pair{1920, 1080}}) {
                // The larger size comes last and is also the one the test starts with, so each
                // grab above is taken at 1920 x 1080.
                show(window, w, h);
                settle(window, 100);
                EXPECT_EQ(as_lines(text_layout_problems(window, named(window, "analysisPanel"))), "")
                    << language << " " << mode << " " << w;
            }
        }
    }
    // Back to the state before the loops, so that the remaining steps run in one known language,
    // theme and size.
    app->shell->language_controller()->setLanguage("en");
    app->shell->set_theme_mode("light");
    show(window, 1920, 1080);
    settle(window, 100);

    // "Whole picture" puts every edge back to 0, and the fields follow.
    ASSERT_TRUE(click(window, "blackAreaResetButton"));
    for (const char* property : {"detectionAreaTop", "detectionAreaBottom", "detectionAreaLeft", "detectionAreaRight"})
        EXPECT_EQ(analysis()->property(property).toDouble(), 0.0) << property;
    // The text has to follow the controller back. The field was typed into before, so this shows
    // that typing has not cut it off from the property.
    EXPECT_EQ(text_of(named(window, "blackAreaTopInput")), "0");
    // With all edges at 0 there is nothing left to reset, and the button says so by being
    // disabled.
    EXPECT_FALSE(named(window, "blackAreaResetButton")->isEnabled());
    // The reset leaves the overlay switched on, so one more click on the box turns it off. Had the
    // reset cleared it, this click would switch it on and the next two checks would fail.
    ASSERT_TRUE(click(window, "blackAreaOverlayCheckbox"));
    EXPECT_FALSE(analysis()->property("showDetectionOverlay").toBool());
    EXPECT_FALSE(shown(named(window, "detectionAreaOverlay")));
}

TEST_F(WindowControls, BlackSectionsAreShownWithoutCuttingAndAChangedThresholdDropsThem) {
    if (rerun_under_xvfb()) return;
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_TRUE(click(window, "blackFramesToolItem"));
    ASSERT_TRUE(click(window, "blackShowButton"));
    // Both conditions are needed: the sections are read only once they are displayed and the
    // analysis no longer runs.
    ASSERT_TRUE(spin_until(
        [&] {
            return analysis()->property("blackVisualizationVisible").toBool() && !analysis()->property("busy").toBool();
        },
        20000));
    const QVariantList black = analysis()->property("blackSegments").toList();
    // Each section is a pair of start and end in seconds. The clip is black from 0 to 1 s, so
    // there is exactly one. The tolerance of 0.05 s is a little more than one frame, which lasts
    // 0.04 s at 25 fps.
    ASSERT_EQ(black.size(), 1);
    EXPECT_NEAR(black[0].toList()[0].toDouble(), 0.0, 0.05);
    EXPECT_NEAR(black[0].toList()[1].toDouble(), 1.0, 0.05);
    EXPECT_TRUE(cuts().isEmpty()) << "showing cuts nothing";
    // An empty list alone could also mean that cuts were made and taken back. Without an undo
    // step, nothing was edited at all.
    EXPECT_FALSE(child(ws, "cutWorkspaceController")->property("canUndo").toBool());
    EXPECT_TRUE(named(window, "blackVisualizationCheckbox")->property("checked").toBool());
    grab(window, "controls_black_sections");

    // Other thresholds: the sections found with the old ones are gone.
    ASSERT_NO_FATAL_FAILURE(type_number("blackAverageBrightnessInput", "40"));
    // The cached result and its display have to go together, otherwise the timeline would show
    // sections that no longer match the thresholds in the fields.
    EXPECT_FALSE(analysis()->property("hasBlackDetectionCache").toBool());
    EXPECT_FALSE(analysis()->property("blackVisualizationVisible").toBool());
}

TEST_F(WindowControls, InvertCutsIsOnTheCutToolbarOrInItsMoreMenu) {
    if (rerun_under_xvfb()) return;
    // The same steps run in a wide and in a narrow window, each with a program of its own.
    for (const auto& [w, h] : {std::pair{1920, 1080}, std::pair{1280, 800}}) {
        SCOPED_TRACE(w);
        ASSERT_NO_FATAL_FAILURE(start(w, h));
        ASSERT_NO_FATAL_FAILURE(open());
        // ws->cuts() is the controller that makes the edit, while the fixture's cuts() further
        // down reads the resulting list from its property.
        ws->cuts()->cutRange(1.0, 2.0);
        settle(window);
        if (QQuickItem* button = find(window, "invertCutsButton")) {
            // Finding the button is accepted at the wide size only. At 1280 it has to be gone from
            // the toolbar, and the command is reached through the menu instead.
            EXPECT_EQ(w, 1920);
            ASSERT_TRUE(click(window, button));
        } else {
            ASSERT_TRUE(click(window, "cutToolbarMoreButton"));
            ASSERT_TRUE(click(window, wait_for(window, "invertCutsMenuItem", 3000)));
        }
        const QVariantList after = cuts();
        // Cutting 1 to 2 s out of 4 s keeps 0 to 1 and 2 to 4. Inverted, those two parts are the
        // cuts, which is why one cut becomes two.
        ASSERT_EQ(after.size(), 2) << "the kept parts are cut, the cut part kept";
        EXPECT_NEAR(after[0].toMap()["start"].toDouble(), 0.0, 1e-6);
        EXPECT_NEAR(after[0].toMap()["end"].toDouble(), 1.0, 0.05);
        EXPECT_NEAR(after[1].toMap()["start"].toDouble(), 2.0, 0.05);
        // The undo label names the last edit, so this shows that the inversion can be undone as a
        // step of its own. The text compared is the English one.
        EXPECT_EQ(child(ws, "cutWorkspaceController")->property("undoLabel").toString().toStdString(), "Invert cuts");
        // The first program has to be gone before start() builds the next. The pointers in the
        // fixture are stale from here until then.
        app.reset();
    }
}

TEST_F(WindowControls, TheMixFormatOfAnExportIsChosenInTheDialogAndTheStatisticsFollowIt) {
    if (rerun_under_xvfb()) return;
    ASSERT_NO_FATAL_FAILURE(start());
    // Switched on before the export, since the statistics line checked at the end depends on this
    // setting.
    app->settings.set_show_export_stats(true);
    ASSERT_NO_FATAL_FAILURE(open());
    // The cut ends at 2.5 s, in the middle of a 25-frame group of the clip, so the part after it
    // doesn't begin where a group begins.
    ws->cuts()->cutRange(2.0, 2.5);
    ASSERT_TRUE(click(window, "exportButton"));
    ASSERT_TRUE(spin_until([&] { return dialog_open("exportDialog"); }, 3000));
    // The format belongs to the mix and stays hidden as long as no mix is asked for.
    EXPECT_FALSE(shown(named(window, "exportMixFormat")));
    ASSERT_TRUE(click(window, "exportMix"));
    // Below the tracks, in the dialog's scrolling part.
    QQuickItem* format = named(window, "exportMixFormat");
    // isVisible() is enough at this point, because the item may still lie outside the scrolled
    // view. Whether a user can really see it is checked with shown() after scrolling.
    ASSERT_TRUE(spin_until([&] { return format && format->isVisible(); }, 2000));
    scroll_to(format);
    ASSERT_TRUE(shown(format));
    EXPECT_FALSE(named(window, "exportMixCodec")->isEnabled()) << "automatic until chosen";
    scroll_to(named(window, "exportMixModeManual"));
    ASSERT_TRUE(click(window, "exportMixModeManual"));
    EXPECT_EQ(timeline()->property("mixMode").toString().toStdString(), "manual");

    // Each box sets its value on the timeline's mix settings (the first choice after "Auto").
    struct Choice {
        // The expected value is a QVariant so that text (codec, channels) and numbers (sample
        // rate, bit rate) fit in one table and are compared the same way.
        const char* box;
        const char* property;
        QVariant value;
    };
    // Manual mode has to be on by now, as the codec box was disabled before. One press of Down
    // moves a box from "Auto" to its first real choice: aac, 44100 Hz, mono and 64000 bit/s.
    for (const Choice& choice :
         {Choice{"exportMixCodec", "mixCodec", QString("aac")}, Choice{"exportMixSampleRate", "mixSampleRate", 44100},
          Choice{"exportMixChannels", "mixChannels", QString("mono")},
          Choice{"exportMixBitrate", "mixBitrate", 64000}}) {
        SCOPED_TRACE(choice.box);
        QQuickItem* box = named(window, choice.box);
        ASSERT_NE(box, nullptr);
        scroll_to(box);
        ASSERT_TRUE(shown(box));
        // Driven by keyboard: the key goes to the window and reaches whatever has the focus, so
        // the box must get it first.
        box->forceActiveFocus();
        key(window, Qt::Key_Down);
        settle(window);
        EXPECT_EQ(timeline()->property(choice.property), choice.value);
    }
    grab(window, "controls_export_mix");
    // The dialog's own texts, with its view back at the top (the page's lie under it).
    auto* content = named_object(window, "exportDialog")->property("contentItem").value<QQuickItem*>();
    ASSERT_NE(content, nullptr);
    for (const auto& [w, h] : {std::pair{1280, 800}, std::pair{1920, 1080}}) {
        show(window, w, h);
        content->property("contentItem").value<QQuickItem*>()->setProperty("contentY", 0);  // the scroll view's
        settle(window, 100);
        // The parent of the content is checked, not the content alone, so texts of the dialog that
        // lie beside the scrolling part are included.
        EXPECT_EQ(as_lines(text_layout_problems(window, content->parentItem())), "") << w;
    }

    // The export writes the mix in that format beside the two tracks, and says what it re-encoded.
    ASSERT_TRUE(click(window, "startExportButton"));
    QObject* execution = ws->property("exportExecutionModel").value<QObject*>();
    // Any status other than "running" ends the wait, a failure as well. The assertion after it
    // tells the two apart, so a failed export is reported at once and not after 60 s.
    ASSERT_TRUE(spin_until([&] { return execution->property("statusValue").toString() != "running"; }, 60000));
    ASSERT_EQ(execution->property("statusValue").toString().toStdString(), "completed");
    const fs::path out = app->dir / "clip_edited.mp4";
    ASSERT_TRUE(fs::exists(out));
    // The two tracks as they were (48 kHz stereo) and the mix as chosen, wherever it is placed.
    const QStringList streams = QString::fromStdString(probe(out, "a", "codec_name,sample_rate,channels")).split('\n');
    // Cutting must not drop a track, and the mix comes in addition: 2 + 1 = 3 audio streams.
    ASSERT_EQ(streams.size(), 3) << streams.join(" | ").toStdString();
    EXPECT_EQ(streams.count("aac,48000,2"), 2) << streams.join(" | ").toStdString();
    // The position in this list is also the stream's number among the audio streams, so it can be
    // used in "a:N" to ask for the bit rate of the mix alone.
    const int mix = static_cast<int>(streams.indexOf("aac,44100,1"));
    ASSERT_GE(mix, 0) << streams.join(" | ").toStdString();
    const std::string mix_rate = probe(out, "a:" + std::to_string(mix), "bit_rate");
    // An encoder only comes near its target on a clip this short, so 48000 to 80000 pass for
    // 64000. An empty answer is read as 0, which fails the check where std::stod would throw on an
    // empty string.
    EXPECT_NEAR(std::stod(mix_rate.empty() ? "0" : mix_rate), 64000, 16000) << mix_rate;
    QQuickItem* stats = wait_for(window, "exportStats", 3000);
    ASSERT_NE(stats, nullptr);
    // The line names both counts of the export.
    const QString line = text_of(stats);
    EXPECT_TRUE(line.contains(QString::number(execution->property("statsRecodedFrames").toInt())) &&
                line.contains(QString::number(execution->property("statsRemuxedPackets").toInt())))
        << line.toStdString();
    // Some packets have to be copied as they are. An export that re-encoded everything would also
    // produce a valid file, and only this count would show it.
    EXPECT_GT(execution->property("statsRemuxedPackets").toInt(), 0);
    grab(window, "controls_export_stats");
}

TEST_F(WindowControls, TheOpenMenuClosesTheMediaAskingFirstWhenEditsAreUnsavedAndOpensTheRecovery) {
    if (rerun_under_xvfb()) return;
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(open());

    // An unsaved edit: the question comes first, and Cancel keeps the media and its edit.
    ws->cuts()->cutRange(1.0, 2.0);
    // The edit has to be known as unsaved before the menu is used, otherwise the media would close
    // without the question.
    ASSERT_TRUE(spin_until([&] { return child(ws, "projectIOController")->property("projectDirty").toBool(); }));
    ASSERT_TRUE(open_menu_item("closeMediaMenuItem"));
    ASSERT_TRUE(spin_until([&] { return dialog_open("unsavedChangesDialog"); }, 3000));
    ASSERT_TRUE(click(window, "unsavedCancelButton"));
    ASSERT_TRUE(spin_until([&] { return !dialog_open("unsavedChangesDialog"); }, 3000));
    // A duration above 0 is the sign of loaded media here, and one of 0 or less means that it was
    // closed.
    EXPECT_GT(child(ws, "mediaSession")->property("mediaDuration").toDouble(), 0.0);
    EXPECT_EQ(cuts().size(), 1);
    EXPECT_TRUE(window->isVisible());

    // Closed without saving: the start page, no media.
    ASSERT_TRUE(open_menu_item("closeMediaMenuItem"));
    ASSERT_TRUE(spin_until([&] { return dialog_open("unsavedChangesDialog"); }, 3000));
    ASSERT_TRUE(click(window, "unsavedDiscardButton"));
    ASSERT_TRUE(
        spin_until([&] { return child(ws, "mediaSession")->property("mediaDuration").toDouble() <= 0.0; }, 3000));
    EXPECT_NE(wait_for(window, "startView", 3000), nullptr);
    EXPECT_TRUE(window->isVisible()) << "the window stays open";

    // Without edits it closes at once.
    ASSERT_NO_FATAL_FAILURE(open());
    // Makes sure that the second opening starts without edits. Without this, a question in the
    // next step could come from leftovers of the first round.
    ASSERT_FALSE(child(ws, "projectIOController")->property("projectDirty").toBool());
    ASSERT_TRUE(open_menu_item("closeMediaMenuItem"));
    ASSERT_TRUE(
        spin_until([&] { return child(ws, "mediaSession")->property("mediaDuration").toDouble() <= 0.0; }, 3000));
    EXPECT_FALSE(dialog_open("unsavedChangesDialog"));
    // The menu is closed at this point. Its item is read as an object and not clicked, because a
    // disabled entry is what is expected.
    QObject* close = named_object(window, "closeMediaMenuItem");
    ASSERT_NE(close, nullptr);
    EXPECT_FALSE(close->property("enabled").toBool()) << "nothing to close";

    // The repair of a recording, from the menu and not only after a failed open.
    ASSERT_TRUE(open_menu_item("recoveryMenuItem"));
    ASSERT_TRUE(spin_until([&] { return dialog_open("recoveryDialog"); }, 3000));
    EXPECT_TRUE(shown(named(window, "recoveryDamagedField")));
    grab(window, "controls_recovery_from_menu");
}

// The settings, feedback and repair dialogs and the transcribe page are made the first time they are
// opened, by mouse or key, and then kept: a second open shows the same one in the same place, with
// what was entered or chosen in it.
TEST_F(WindowControls, TheDialogsAndTheTranscribePageAreMadeWhenFirstOpenedAndKeptThen) {
    if (rerun_under_xvfb()) return;
    ASSERT_NO_FATAL_FAILURE(start(1280, 800));
    struct Case {
        const char* dialog;
        // The two ways of opening may differ: the settings open by button first and by Ctrl+comma
        // the second time, and both have to lead to the same dialog.
        std::function<bool()> open_first, open_again;
        const char* field;  // typed into, to be found again; null: a tab is chosen instead
    };
    // Makes an action for the table. The key code and modifiers are copied into the inner lambda,
    // which runs long after this call has returned. It reports true in any case, and whether the
    // key worked shows in the wait for the dialog.
    const auto press = [&](int k, Qt::KeyboardModifiers modifiers) {
        return [this, k, modifiers] {
            key(window, k, modifiers);
            return true;
        };
    };
    const auto click_on = [&](const char* name) { return [this, name] { return click(window, name); }; };
    const Case cases[] = {
        {"settingsDialog", click_on("settingsButton"), press(Qt::Key_Comma, Qt::ControlModifier), nullptr},
        {"feedbackDialog", click_on("feedbackButton"), click_on("feedbackButton"), "feedbackMessage"},
        {"recoveryDialog", [this] { return open_menu_item("recoveryMenuItem"); },
         [this] { return open_menu_item("recoveryMenuItem"); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        // Has to be checked before the first opening. A dialog made together with the window would
        // be found here.
        EXPECT_EQ(named_object(window, c.dialog), nullptr) << "made before it was opened";
        ASSERT_TRUE(c.open_first());
        ASSERT_TRUE(spin_until([&] { return dialog_open(c.dialog); }, 3000));
        settle(window, 100);
        // The address is kept to compare with after the second opening. The position is read after
        // the pause above, when the dialog has had time to reach its place.
        QObject* dialog = named_object(window, c.dialog);
        const QPointF place(dialog->property("x").toDouble(), dialog->property("y").toDouble());
        if (c.field) {
            named(window, c.field)->forceActiveFocus();
            type_text(window, "entered before");
        } else if (c.dialog == std::string("settingsDialog")) {
            ASSERT_TRUE(click(window, "settingsTabEditing"));
        }
        key(window, Qt::Key_Escape);
        ASSERT_TRUE(spin_until([&] { return !dialog_open(c.dialog); }, 3000));
        ASSERT_TRUE(c.open_again());
        ASSERT_TRUE(spin_until([&] { return dialog_open(c.dialog); }, 3000));
        settle(window, 100);
        EXPECT_EQ(named_object(window, c.dialog), dialog) << "made again";
        EXPECT_EQ(QPointF(dialog->property("x").toDouble(), dialog->property("y").toDouble()), place);
        if (c.field) EXPECT_EQ(text_of(named(window, c.field)).toStdString(), "entered before");
        // Index 1 is the Editing tab chosen before closing, so the dialog hasn't gone back to its
        // first tab.
        if (c.dialog == std::string("settingsDialog"))
            EXPECT_EQ(named_object(window, "settingsTabs")->property("currentIndex").toInt(), 1);
        // Closed again so that the next case finds the window's buttons uncovered.
        key(window, Qt::Key_Escape);
        ASSERT_TRUE(spin_until([&] { return !dialog_open(c.dialog); }, 3000));
    }

    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(named(window, "transcribeWorkspace"), nullptr) << "made before it was shown";
    ASSERT_TRUE(click(window, "transcribeTab"));
    QQuickItem* search = wait_for(window, "transcriptSearchField", 3000);
    ASSERT_NE(search, nullptr);
    // Kept for the comparison below, like the dialogs above. Ctrl+1 then leaves the page and
    // Ctrl+2 returns to it.
    QQuickItem* page = named(window, "transcribeWorkspace");
    search->forceActiveFocus();
    type_text(window, "country");
    key(window, Qt::Key_1, Qt::ControlModifier);
    ASSERT_TRUE(spin_until([&] { return !shown(page); }, 3000));
    key(window, Qt::Key_2, Qt::ControlModifier);
    ASSERT_TRUE(spin_until([&] { return shown(page); }, 3000));
    EXPECT_EQ(named(window, "transcribeWorkspace"), page) << "made again";
    EXPECT_EQ(text_of(named(window, "transcriptSearchField")).toStdString(), "country");
}

TEST_F(WindowControls, ARecentProjectIsTakenOffTheListAndTheListIsCleared) {
    if (rerun_under_xvfb()) return;
    ASSERT_NO_FATAL_FAILURE(start());
    std::vector<fs::path> projects;
    for (const char* name : {"first.vlrproj", "second.vlrproj"}) {
        projects.push_back(app->dir / name);
        // The list only needs files that exist. No project is opened in this test, so an empty
        // JSON object will do.
        write_text(projects.back(), "{}");
        app->settings.add_recent_project(QString::fromStdString(projects.back().string()));
    }
    settle(window);
    // Rows count from 0, so finding row 1 means that both projects are listed.
    ASSERT_NE(wait_for(window, "recentProject1", 3000), nullptr);
    for (const char* mode : {"light", "dark"}) {
        app->shell->set_theme_mode(mode);
        settle(window, 100);
        EXPECT_EQ(as_lines(text_layout_problems_at_common_sizes(window)), "") << mode;
        grab(window, std::string("controls_recent_projects_") + mode);
    }

    // The newest is first: its cross takes it off the list, and only it.
    ASSERT_TRUE(click(window, "removeRecentProject0"));
    QVariantList left = app->settings.recent_projects();
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left[0].toString().toStdString(), projects[0].string());
    EXPECT_TRUE(fs::exists(projects[1])) << "the file itself stays";
    // The remaining project moves up to row 0, so row 1 disappears. This is waited for, as the
    // page may follow the settings a moment later.
    EXPECT_TRUE(spin_until([&] { return find(window, "recentProject1") == nullptr; }));

    ASSERT_TRUE(click(window, "clearRecentProjectsButton"));
    EXPECT_TRUE(app->settings.recent_projects().isEmpty());
    // With nothing left to list, the whole section goes and not just its rows.
    EXPECT_TRUE(spin_until([&] { return find(window, "recentProjects") == nullptr; }));
}

// One setting on a settings page: the control driven, then what the program holds afterwards.
struct SettingCase {
    const char* tab;
    const char* control;
    // Both functions get the fixture passed in, so the lambdas in the table capture nothing and
    // can reach the program through it.
    std::function<void(WindowControls&, QQuickItem*)> drive;
    std::function<void(WindowControls&)> check;
};

// One key press on a control, as a user would do after tabbing to it: Up or Down moves a spin box
// or a closed combo box by one step.
void press(WindowControls& t, QQuickItem* item, int key_code) {
    item->forceActiveFocus();
    key(t.window, key_code);
    settle(t.window);
}

TEST_F(WindowControls, EachSettingOnTheSettingsPagesReachesTheProgram) {
    if (rerun_under_xvfb()) return;
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(open());
    // The cases run in this order in one program and their changes stay. The seeks at the end of
    // the test use the step sizes set by the first two.
    const std::vector<SettingCase> cases = {
        {"settingsTabEditing", "settingsSeekAmount_small",
         [](WindowControls& t, QQuickItem* field) { type_into(t.window, field, "5"); },
         [](WindowControls& t) {
             EXPECT_EQ(t.app->settings.seek_settings()["small_amount"].toDouble(), 5.0);
             EXPECT_EQ(t.app->settings.seek_settings()["medium_amount"].toDouble(), 3.0) << "the others stay";
         }},
        {"settingsTabEditing", "settingsSeekUnit_medium",
         [](WindowControls& t, QQuickItem* box) { press(t, box, Qt::Key_Up); },  // seconds -> frames
         [](WindowControls& t) {
             EXPECT_EQ(t.app->settings.seek_settings()["medium_unit"].toString().toStdString(), "frames");
         }},
        {"settingsTabEditing", "settingsTrackHeight",
         [](WindowControls& t, QQuickItem* spin) { press(t, spin, Qt::Key_Up); },
         [](WindowControls& t) {
             EXPECT_EQ(t.app->settings.timeline_track_height(), 76);
             // Checked in two places: the stored setting and the open timeline, which has to take
             // the new height without a restart.
             EXPECT_EQ(named(t.window, "timelineView")->property("trackHeight").toInt(), 76);
         }},
        {"settingsTabTranscription", "settingsModelSource",
         [](WindowControls& t, QQuickItem* box) { press(t, box, Qt::Key_Down); },
         [](WindowControls& t) {
             // Choosing a first source also decides the second: the other one becomes the
             // fallback. The running transcription model has to take over both, not only the
             // stored settings.
             EXPECT_EQ(t.app->settings.model_source_primary().toStdString(), "vlr_production");
             EXPECT_EQ(t.app->settings.model_source_fallback().toStdString(), "huggingface");
             const auto model = t.ws->transcription()->transcription_model();
             EXPECT_EQ(model->model_source_primary(), "vlr_production");
             EXPECT_EQ(model->model_source_fallback(), "huggingface");
         }},
        {"settingsTabTranscription", "settingsSubtitleChars",
         [](WindowControls& t, QQuickItem* spin) { press(t, spin, Qt::Key_Up); },
         [](WindowControls& t) { EXPECT_EQ(t.app->settings.subtitle_max_chars_per_line(), 51); }},
        {"settingsTabTranscription", "settingsSubtitleLines",
         [](WindowControls& t, QQuickItem* spin) { press(t, spin, Qt::Key_Down); },
         [](WindowControls& t) { EXPECT_EQ(t.app->settings.subtitle_max_lines(), 1); }},
        {"settingsTabTranscription", "settingsSubtitleDuration",
         [](WindowControls& t, QQuickItem* spin) { press(t, spin, Qt::Key_Up); },
         [](WindowControls& t) { EXPECT_DOUBLE_EQ(t.app->settings.subtitle_max_duration(), 7.5); }},
        {"settingsTabGeneral", "settingsResetHints",
         [](WindowControls& t, QQuickItem* button) { click(t.window, button); },
         [](WindowControls& t) {
             EXPECT_FALSE(t.app->settings.is_milestone_achieved("ran_export"));
             EXPECT_TRUE(t.app->settings.hints_enabled());
         }},
    };
    // Gives the reset something to clear. The assertion after it makes sure that the milestone was
    // really there, so its absence later is the work of the button.
    app->settings.record_milestone("ran_export");
    ASSERT_TRUE(app->settings.is_milestone_achieved("ran_export"));
    ASSERT_TRUE(click(window, "settingsButton"));
    ASSERT_TRUE(spin_until([&] { return dialog_open("settingsDialog"); }, 3000));
    for (const SettingCase& c : cases) {
        SCOPED_TRACE(c.control);
        ASSERT_TRUE(click(window, c.tab));
        QQuickItem* control = wait_for(window, c.control, 3000);
        ASSERT_NE(control, nullptr);
        // The result of driving a control is not looked at here. The check that follows reads the
        // program's state, so a click or key that missed shows up there.
        c.drive(*this, control);
        settle(window);
        c.check(*this);
    }

    // The new step sizes move the playhead: a step is now 5 frames, a jump 3 frames.
    key(window, Qt::Key_Escape);
    ASSERT_TRUE(spin_until([&] { return !dialog_open("settingsDialog"); }, 3000));
    // A known start, waited for before the first step, because the steps are relative. At 25 fps,
    // 5 frames forward are 5 / 25 = 0.2 s, from 2.0 to 2.2, and 3 frames back are 0.12 s, to 2.08.
    ws->transport()->seekToTime(2.0);
    ASSERT_TRUE(spin_until(
        [&] { return std::abs(child(ws, "transport")->property("playbackPosition").toDouble() - 2.0) < 1e-3; }));
    // Called by name with its argument types, as the QML would. The last argument is the
    // direction: 1 forward, -1 back.
    QMetaObject::invokeMethod(child(ws, "transport"), "seekRelative", Q_ARG(QString, "small"), Q_ARG(int, 1));
    EXPECT_TRUE(spin_until([&] {
        // The limit of 1 ms is far below the 40 ms of a frame, so landing one frame off fails.
        return std::abs(child(ws, "transport")->property("playbackPosition").toDouble() - 2.2) < 1e-3;
    })) << child(ws, "transport")->property("playbackPosition").toDouble();
    QMetaObject::invokeMethod(child(ws, "transport"), "seekRelative", Q_ARG(QString, "medium"), Q_ARG(int, -1));
    EXPECT_TRUE(spin_until([&] {
        return std::abs(child(ws, "transport")->property("playbackPosition").toDouble() - 2.08) < 1e-3;
    })) << child(ws, "transport")->property("playbackPosition").toDouble();
}

TEST_F(WindowControls, TheNewSettingsPagesFitInBothLanguagesThemesAndSizes) {
    if (rerun_under_xvfb()) return;
    ASSERT_NO_FATAL_FAILURE(start(1280, 800));
    for (const char* language : {"en", "de"}) {
        app->shell->language_controller()->setLanguage(language);
        settle(window, 100);
        for (const char* mode : {"light", "dark"}) {
            app->shell->set_theme_mode(mode);
            // Opened through the window's own function and not by a click, so the same call works
            // in each language and theme.
            QMetaObject::invokeMethod(window, "openSettings");
            ASSERT_TRUE(spin_until([&] { return dialog_open("settingsDialog"); }, 3000));
            for (const char* tab : {"settingsTabGeneral", "settingsTabEditing", "settingsTabTranscription"}) {
                ASSERT_TRUE(click(window, tab));
                settle(window, 100);
                auto* content = named_object(window, "settingsDialog")->property("contentItem").value<QQuickItem*>();
                ASSERT_NE(content, nullptr);
                // All combinations are looked at: 2 languages, 2 themes, 3 tabs and 2 sizes make
                // 24 checks. The window keeps the larger size after each tab, so only the first
                // tab is clicked in the small one.
                for (const auto& [w, h] : {std::pair{1280, 800}, std::pair{1920, 1080}}) {
                    show(window, w, h);
                    settle(window, 100);
                    // Names the grab and the failure alike, for example
                    // "settingsTabGeneral_de_dark_1280", so a reported problem leads straight to
                    // its picture.
                    const std::string name = std::string(tab) + "_" + language + "_" + mode + "_" + std::to_string(w);
                    grab(window, "controls_" + name);
                    EXPECT_EQ(as_lines(text_layout_problems(window, content->parentItem())), "") << name;
                }
            }
            // Closed after each theme, so the next round opens the dialog anew with the theme or
            // language already changed.
            key(window, Qt::Key_Escape);
            ASSERT_TRUE(spin_until([&] { return !dialog_open("settingsDialog"); }, 3000));
        }
    }
}

}  // namespace
}  // namespace vlr::test::scene
