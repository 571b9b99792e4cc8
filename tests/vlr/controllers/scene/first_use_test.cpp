// The editor as a first-time user meets it, in the real window: the window's keys run their commands
// whatever control was clicked last, the cut toolbar keeps its place and fits, the buttons' tooltips
// name their keys, zoom and the time readout follow the playhead, Home and End go to the ends, and
// the tutorial hints stay clear of what they point at and of dialogs.
#include <gtest/gtest.h>

#include <QPointer>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>
#include <QWheelEvent>

#include <QSet>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <set>

#include "app_scene.h"
#include "scene_harness.h"
#include "support/fixtures.h"
#include "support/qt_support.h"
#include "support/translation_files.h"
#include "vlr/controllers/language_controller.h"
#include "vlr/models/settings/settings_model.h"

namespace vlr::test::scene {
namespace {

// 10 s of 30 fps H.264 with AAC, a keyframe every second.
std::string ten_second_clip() {
    return ffmpeg_fixture("scene_first_use_10s_30fps.mp4",
                          {"-f", "lavfi", "-i", "testsrc2=size=320x180:rate=30:duration=10", "-f", "lavfi", "-i",
                           "sine=frequency=440:sample_rate=48000:duration=10", "-c:v", "libx264", "-preset",
                           "ultrafast", "-g", "30", "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest"})
        .string();
}

struct FirstUse : ::testing::Test {
    std::unique_ptr<AppScene> app;
    QQuickWindow* window = nullptr;
    QObject* ws = nullptr;

    void start(int width, int height, bool hints = false) {
        app = std::make_unique<AppScene>("scene_first_use", hints);
        window = app->window;
        ASSERT_NE(window, nullptr);
        show(window, width, height);
        ws = window->property("appWorkspaceController").value<QObject*>();
        ASSERT_NE(ws, nullptr);
    }
    void open() {
        ASSERT_TRUE(open_source(window, ten_second_clip()));
        ASSERT_TRUE(spin_until(
            [&] {
                QQuickItem* video = find(window, "videoPreview");
                return find(window, "cutWorkspace") && find(window, "waveformCanvas0") && video &&
                       video->property("hasFrame").toBool() &&
                       child(ws, "mediaSession")->property("mediaStatus").toString() == "ready";
            },
            20000))
            << child(ws, "mediaSession")->property("mediaError").toString().toStdString();
        settle(window, 100);
    }
    QObject* timeline() const { return ws->property("timelineBackend").value<QObject*>(); }
    bool playing() const { return child(ws, "transport")->property("playing").toBool(); }
    int cut_count() const { return child(ws, "cutWorkspaceController")->property("cuts").toList().size(); }
    double position() const { return child(ws, "transport")->property("playbackPosition").toDouble(); }
    void seek(double t) {
        QMetaObject::invokeMethod(child(ws, "transport"), "seekToTime", Q_ARG(double, t));
        ASSERT_TRUE(spin_until([&] { return std::abs(position() - t) < 0.05; }));
        settle(window);
    }
    void select(double start, double end) {
        QMetaObject::invokeMethod(timeline(), "setSelection", Q_ARG(double, start), Q_ARG(double, end));
        settle(window);
    }
    void pause() {
        if (playing()) QMetaObject::invokeMethod(child(ws, "transport"), "togglePlayback");
        ASSERT_TRUE(spin_until([&] { return !playing(); }));
    }
    bool dialog_open(const QString& name) const {
        QObject* dialog = named_object(window, name);
        return dialog && dialog->property("visible").toBool();
    }
    int playhead_x() {
        QQuickItem* line = find(window, "playhead");
        return line ? qRound(line->mapToScene(QPointF(1, 0)).x()) : -1;
    }
};

TEST_F(FirstUse, SpaceAfterClickingEachToolbarButtonPlaysAndAddsNoCut) {
    if (rerun_under_xvfb()) return;
    ASSERT_NO_FATAL_FAILURE(start(1920, 1080));
    ASSERT_NO_FATAL_FAILURE(open());
    for (const char* name :
         {"markInButton", "markOutButton", "cutActionButton", "keepOnlyButton", "uncutActionButton",
          "loopSelectionButton", "cutBeforeButton", "cutAfterButton", "clearCutsButton", "zoomOutButton",
          "zoomInButton", "fitButton", "restartButton", "playButton", "skipCutsToggle", "loopToggle", "muteButton"}) {
        SCOPED_TRACE(name);
        ASSERT_NO_FATAL_FAILURE(pause());
        ASSERT_NO_FATAL_FAILURE(seek(4.0));
        select(3.0, 5.0);
        QQuickItem* button = find(window, name);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(click(window, button));
        EXPECT_FALSE(button->hasActiveFocus()) << "a clicked button keeps no keyboard focus";
        const bool was_playing = playing();
        const int cuts = cut_count();
        const QString undo = child(ws, "cutWorkspaceController")->property("undoLabel").toString();
        for (int press = 0; press < 2; ++press) {
            key(window, Qt::Key_Space);
            EXPECT_TRUE(spin_until([&] { return playing() == (press == 0 ? !was_playing : was_playing); }, 3000))
                << "press " << press;
            EXPECT_EQ(cut_count(), cuts);
            EXPECT_EQ(child(ws, "cutWorkspaceController")->property("undoLabel").toString(), undo);
        }
    }
    ASSERT_NO_FATAL_FAILURE(pause());
    // The other window keys act as their commands too after a click: X cuts the selection once.
    select(6.0, 7.0);
    ASSERT_TRUE(click(window, find(window, "fitButton")));
    const int before = cut_count();
    key(window, Qt::Key_X);
    EXPECT_EQ(cut_count(), before + 1);
}

// Every popup of the scene (dialogs, questions, menus, the history, the picker), found in the scene
// itself so that none can be left out: while one is open the window's keys do nothing.
TEST_F(FirstUse, TheWindowKeysDoNothingWhileAnyPopupIsOpen) {
    if (rerun_under_xvfb()) return;
    ASSERT_NO_FATAL_FAILURE(start(1920, 1080));
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_NO_FATAL_FAILURE(open_each_made_on_first_use(window));
    std::vector<QObject*> popups;
    for (QObject* object : window->findChildren<QObject*>())
        if (object->inherits("QQuickPopup") && !object->inherits("QQuickToolTip")) popups.push_back(object);
    std::vector<std::string> checked;
    for (QObject* popup : popups) {
        const std::string name =
            popup->objectName().isEmpty() ? popup->metaObject()->className() : popup->objectName().toStdString();
        SCOPED_TRACE(name);
        ASSERT_NO_FATAL_FAILURE(pause());
        ASSERT_NO_FATAL_FAILURE(seek(4.0));
        select(3.0, 5.0);
        const int cuts = cut_count();
        const QVariantList selection = timeline()->property("selectionRange").toList();
        QMetaObject::invokeMethod(popup, "open");
        if (!spin_until([&] { return popup->property("visible").toBool(); }, 2000)) continue;
        settle(window, 150);
        checked.push_back(name);
        for (int k : {Qt::Key_Space, Qt::Key_X, Qt::Key_I}) key(window, k);
        settle(window, 150);
        EXPECT_FALSE(playing());
        EXPECT_EQ(cut_count(), cuts);
        EXPECT_EQ(timeline()->property("selectionRange").toList(), selection);
        QMetaObject::invokeMethod(popup, "close");
        EXPECT_TRUE(spin_until([&] { return !popup->property("visible").toBool(); }, 3000));
        settle(window, 100);
    }
    for (const char* name : {"clearTranscriptDialog", "unsavedChangesDialog", "noticeDialog", "exportDialog",
                             "settingsDialog", "undoHistoryPopup", "thresholdPicker"})
        EXPECT_NE(std::find(checked.begin(), checked.end(), name), checked.end())
            << name << " in " << as_lines(checked);
    // With every popup closed the keys act again.
    key(window, Qt::Key_Space);
    EXPECT_TRUE(spin_until([&] { return playing(); }, 3000));
}

// A click as a hand makes it, the button held down for a moment: the button keeps the focus until
// it is released, so the click is not lost, and gives it up then, so that Space plays.
TEST_F(FirstUse, AClickHeldForAMomentRunsItsCommandAndLeavesTheKeysToTheWindow) {
    if (rerun_under_xvfb()) return;
    ASSERT_NO_FATAL_FAILURE(start(1920, 1080, true));
    ASSERT_NO_FATAL_FAILURE(open());
    QObject* hints = ws->property("hintManager").value<QObject*>();
    const auto held_click = [&](QQuickItem* button) {
        ASSERT_NE(button, nullptr);
        QTest::mouseMove(window, point_in(button));
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, point_in(button));
        settle(window, 200);
        EXPECT_TRUE(button->property("pressed").toBool()) << "still pressed while held";
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, point_in(button));
        settle(window, 100);
        EXPECT_FALSE(button->hasActiveFocus());
    };
    const QString hint = hints->property("currentHint").toMap()["id"].toString();
    ASSERT_FALSE(hint.isEmpty());
    ASSERT_NE(wait_for(window, "hintBubble"), nullptr);
    ASSERT_NO_FATAL_FAILURE(held_click(find(window, "hintDismissButton")));
    EXPECT_NE(hints->property("currentHint").toMap()["id"].toString(), hint) << "Got it";

    ASSERT_NO_FATAL_FAILURE(seek(4.0));
    ASSERT_NO_FATAL_FAILURE(held_click(find(window, "markInButton")));
    EXPECT_FALSE(timeline()->property("selectionRange").toList().isEmpty()) << "Mark in";
    select(3.0, 5.0);
    const int cuts = cut_count();
    ASSERT_NO_FATAL_FAILURE(held_click(find(window, "cutActionButton")));
    EXPECT_EQ(cut_count(), cuts + 1) << "Cut";
    key(window, Qt::Key_Space);
    EXPECT_TRUE(spin_until([&] { return playing(); }, 3000));
}

TEST_F(FirstUse, ATextFieldKeepsItsFocusAndTypedKeysStayInIt) {
    if (rerun_under_xvfb()) return;
    ASSERT_NO_FATAL_FAILURE(start(1920, 1080));
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_NO_FATAL_FAILURE(seek(4.0));
    QQuickItem* field = wait_for(window, "silenceThresholdInput");
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(click(window, field));
    EXPECT_TRUE(field->hasActiveFocus());
    key(window, Qt::Key_I);  // mark in, were it a window key here
    EXPECT_TRUE(timeline()->property("selectionRange").toList().isEmpty());
    EXPECT_TRUE(field->hasActiveFocus());
}

TEST_F(FirstUse, TheCutToolbarKeepsItsControlsInPlaceAndFitsOnOneRow) {
    if (rerun_under_xvfb()) return;
    for (const auto& [w, h] : {std::pair{1280, 800}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(w);
        ASSERT_NO_FATAL_FAILURE(start(w, h));
        ASSERT_NO_FATAL_FAILURE(open());
        QQuickItem* bar = find(window, "cutToolbar");
        ASSERT_NE(bar, nullptr);
        const auto controls = [&] {
            std::vector<std::pair<std::string, QRectF>> out;
            for (const char* name :
                 {"markInButton", "markOutButton", "cutActionButton", "keepOnlyButton", "uncutActionButton",
                  "loopSelectionButton", "cutBeforeButton", "cutAfterButton", "clearCutsButton", "zoomOutButton",
                  "zoomInButton", "fitButton", "cutToolbarMoreButton"})
                if (QQuickItem* item = find(window, name); item && shown(item))
                    out.emplace_back(name, scene_rect(item));
            return out;
        };
        const auto before = controls();
        const double height = bar->height();
        for (const auto& [name, rect] : before) {
            EXPECT_LE(rect.right(), w) << name;
            EXPECT_LT(rect.top(), scene_rect(bar).top() + 20) << name << " is on the first row";
        }
        select(1.25, 3.5);
        EXPECT_TRUE(text_of(find(window, "selectionLabel")).contains("00:03.500"));
        EXPECT_EQ(controls(), before) << "no control moved when the selection label changed";
        EXPECT_EQ(bar->height(), height);
        EXPECT_EQ(as_lines(text_layout_problems(window, bar)), "");
        grab(window, "first_use_toolbar_" + std::to_string(w));

        // What does not fit is in the menu at the end of the row, and works from there.
        if (QQuickItem* more = find(window, "cutToolbarMoreButton")) {
            EXPECT_EQ(w, 1280);
            ASSERT_TRUE(click(window, more));
            QQuickItem* item = wait_for(window, "cutAfterMenuItem");
            ASSERT_NE(item, nullptr);
            ASSERT_NO_FATAL_FAILURE(seek(8.0));
            const int cuts = cut_count();
            ASSERT_TRUE(click(window, item));
            EXPECT_EQ(cut_count(), cuts + 1);
        } else {
            EXPECT_EQ(w, 1920) << "every command fits on the row at 1920 x 1080";
        }
        app.reset();
    }
}

TEST_F(FirstUse, TheButtonsTooltipsNameTheirKeys) {
    if (rerun_under_xvfb()) return;
    ASSERT_NO_FATAL_FAILURE(start(1920, 1080));
    ASSERT_NO_FATAL_FAILURE(open());
    select(2.0, 3.0);
    for (const auto& [name, tip] : {std::pair{"markInButton", "Mark in (I)"}, std::pair{"cutActionButton", "Cut (X)"},
                                    std::pair{"zoomInButton", "Zoom in (=)"}, std::pair{"playButton", "Play (Space)"},
                                    std::pair{"restartButton", "Back to the start (Home)"}}) {
        QQuickItem* button = find(window, name);
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseMove(window, point_in(button));
        EXPECT_TRUE(spin_until([&] { return visible_texts(window).contains(tip); }, 3000)) << name;
        QTest::mouseMove(window, QPoint(5, window->height() - 5));
        settle(window);
    }
}

// Every command of the window's menus and toolbars is in the shortcut editor, and its tooltip (a menu
// entry: its text) names its key: the default one, or the one the user gave a command that has none.
// A button of the toolbars that is not in the table below is a command that cannot be given a key.
TEST_F(FirstUse, EveryCommandOfTheMenusAndToolbarsIsInTheShortcutEditorAndNamesItsKey) {
    if (rerun_under_xvfb()) return;
    ASSERT_NO_FATAL_FAILURE(start(1920, 1080));
    ASSERT_NO_FATAL_FAILURE(open());
    struct Command {
        const char* item;
        const char* action;
    };
    const Command commands[] = {
        {"openMediaMenuItem", "open_file"},
        {"openProjectMenuItem", "open_project"},
        {"recoveryMenuItem", "recovery_recording"},
        {"closeMediaMenuItem", "close_media"},
        {"saveButton", "save_project"},
        {"saveAsButton", "save_project_as"},
        {"cutTab", "show_cut_page"},
        {"transcribeTab", "show_transcribe_page"},
        {"undoButton", "undo"},
        {"redoButton", "redo"},
        {"undoHistoryButton", "show_history"},
        {"viewSidePanelItem", "toggle_side_panel"},
        {"viewFrameStripItem", "toggle_frame_strip"},
        {"exportButton", "open_export"},
        {"settingsButton", "open_settings"},
        {"feedbackButton", "open_feedback"},
        {"checkUpdatesNowItem", "check_updates"},
        {"restartButton", "go_to_start"},
        {"playButton", "toggle_playback"},
        {"skipCutsToggle", "toggle_skip_cuts"},
        {"loopToggle", "toggle_loop"},
        {"muteButton", "toggle_mute"},
        {"markInButton", "mark_in"},
        {"markOutButton", "mark_out"},
        {"cutActionButton", "cut_selection"},
        {"keepOnlyButton", "cut_unselected"},
        {"uncutActionButton", "uncut_selection"},
        {"loopSelectionButton", "loop_selection"},
        {"cutBeforeButton", "cut_before_playhead"},
        {"cutAfterButton", "cut_after_playhead"},
        {"clearCutsButton", "clear_cuts"},
        {"invertCutsButton", "invert_cuts"},
        {"zoomOutButton", "zoom_out"},
        {"zoomInButton", "zoom_in"},
        {"fitButton", "zoom_fit"},
        {"loopSelectionMenuItem", "loop_selection"},
        {"cutBeforeMenuItem", "cut_before_playhead"},
        {"cutAfterMenuItem", "cut_after_playhead"},
        {"invertCutsMenuItem", "invert_cuts"},
        {"clearCutsMenuItem", "clear_cuts"},
        {"silenceApplyButton", "detect_silence"},
        {"speechlessApplyButton", "detect_speechless"},
        {"blackShowButton", "show_black_sections"},
        {"blackApplyButton", "detect_black"},
    };
    // Buttons of the toolbars that open a menu of commands, or that are no command.
    const std::set<QString> menus = {"openButton", "viewOptionsButton", "helpButton", "cutToolbarMoreButton"};
    std::map<QString, QString> action_of;
    for (const Command& c : commands) action_of[c.item] = c.action;

    // The editor's list.
    QMetaObject::invokeMethod(window, "openSettings");
    ASSERT_TRUE(spin_until([&] { return dialog_open("settingsDialog"); }, 3000));
    std::set<QString> listed;
    for (const QVariant& entry : named(window, "settingsShortcutList")->property("model").toList())
        listed.insert(entry.toMap()["id"].toString());
    key(window, Qt::Key_Escape);
    ASSERT_TRUE(spin_until([&] { return !dialog_open("settingsDialog"); }, 3000));

    // A command without a key of its own gets one, as the user would give it in the editor.
    int spare = 0;
    for (const Command& c : commands)
        if (app->settings.shortcuts(c.action).isEmpty())
            app->settings.set_shortcut(c.action, QStringLiteral("Ctrl+Alt+F%1").arg(++spare));
    ASSERT_GT(spare, 0) << "some commands have no default key";
    settle(window, 100);

    std::vector<std::string> problems;
    for (const Command& c : commands) {
        const std::string name = c.item;
        if (!listed.count(c.action)) problems.push_back(name + ": " + c.action + " is not in the shortcut editor");
        QObject* item = named_object(window, c.item);
        if (!item) {
            problems.push_back(name + " not found");
            continue;
        }
        const QString keys = app->settings.shortcuts(c.action).value(0).toString();
        QString shown = item->property("text").toString();
        if (!item->inherits("QQuickMenuItem")) {
            QQmlExpression tip(qmlContext(item), item, QStringLiteral("ToolTip.text"));
            shown = tip.evaluate().toString();
        }
        if (!shown.contains("(" + keys + ")"))
            problems.push_back(name + " shows \"" + shown.toStdString() + "\", not its key " + keys.toStdString());
    }
    // Every button of the toolbars is a command of the table or opens a menu.
    for (const char* bar : {"mainToolBar", "cutToolbar", "transportBar"}) {
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            const QString name = item->objectName();
            if (item->inherits("QQuickAbstractButton") && !action_of.count(name) && !menus.count(name))
                problems.push_back(std::string(bar) + ": the button " + name.toStdString() + " \"" +
                                   item->property("text").toString().toStdString() + "\" has no shortcut entry");
            for (QQuickItem* child : item->childItems()) walk(child);
        };
        walk(named(window, bar));
    }
    EXPECT_EQ(as_lines(problems), "");

    // The new keys run their commands: Q and W cut before and after the playhead, and Ctrl+Q quits,
    // asking first about the unsaved cuts.
    ASSERT_NO_FATAL_FAILURE(seek(4.0));
    key(window, Qt::Key_Q);
    EXPECT_TRUE(spin_until([&] { return cut_count() == 1; }));
    ASSERT_NO_FATAL_FAILURE(seek(6.0));
    key(window, Qt::Key_W);
    EXPECT_TRUE(spin_until([&] { return cut_count() == 2; }));
    key(window, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(spin_until([&] { return dialog_open("unsavedChangesDialog"); }, 3000));
    ASSERT_TRUE(click(window, find(window, "unsavedCancelButton")));
    EXPECT_TRUE(spin_until([&] { return !dialog_open("unsavedChangesDialog"); }, 3000));
    EXPECT_TRUE(window->isVisible());
}

// The black detection tells its result as the other detections do: the sections shown without
// cutting, and those cut (the test picture has none).
TEST_F(FirstUse, TheBlackDetectionTellsItsResult) {
    if (rerun_under_xvfb()) return;
    ASSERT_NO_FATAL_FAILURE(start(1280, 800));
    ASSERT_NO_FATAL_FAILURE(open());
    const auto message_is = [&](const char* text) {
        return spin_until(
            [&] { return find(window, "analysisMessage") && text_of(find(window, "analysisMessage")) == text; }, 20000);
    };
    QMetaObject::invokeMethod(window, "runDetection", Q_ARG(QVariant, "showBlackSections"));
    EXPECT_TRUE(message_is("No black sections found"));
    QMetaObject::invokeMethod(window, "runDetection", Q_ARG(QVariant, "detectBlack"));
    EXPECT_TRUE(message_is("Nothing found to cut"));
    grab(window, "first_use_black_result");
}

TEST_F(FirstUse, ZoomKeepsThePlayheadInPlaceAndHomeAndEndGoToTheEnds) {
    if (rerun_under_xvfb()) return;
    ASSERT_NO_FATAL_FAILURE(start(1280, 800));
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_NO_FATAL_FAILURE(seek(7.5));
    // The view settles on the whole clip once its waveform is in.
    ASSERT_TRUE(click(window, find(window, "fitButton")));
    settle(window, 300);
    for (const char* zoom : {"zoomInButton", "zoomInButton", "zoomOutButton"}) {
        const int x = playhead_x();
        const double spp = timeline()->property("secondsPerPixel").toDouble();
        ASSERT_TRUE(click(window, find(window, zoom)));
        EXPECT_NE(timeline()->property("secondsPerPixel").toDouble(), spp) << zoom;
        EXPECT_NEAR(playhead_x(), x, 1) << zoom;
    }
    // The readout shows the time of the frame shown: frame 279 of the 30 fps clip starts at 9.3 s.
    ASSERT_NO_FATAL_FAILURE(seek(9.316));
    EXPECT_TRUE(text_of(find(window, "timeDisplay")).startsWith("00:09.300 / "))
        << text_of(find(window, "timeDisplay")).toStdString();
    key(window, Qt::Key_Home);
    EXPECT_TRUE(spin_until([&] { return position() == 0.0; }));
    key(window, Qt::Key_End);
    EXPECT_TRUE(spin_until([&] { return std::abs(position() - 299.0 / 30.0) < 1e-3; })) << position();
}

TEST_F(FirstUse, AHintStaysBesideItsTargetAndAwayFromDialogsAndGotItIsStoredAtOnce) {
    if (rerun_under_xvfb()) return;
    for (const auto& [w, h] : {std::pair{1280, 800}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(w);
        ASSERT_NO_FATAL_FAILURE(start(w, h, true));
        ASSERT_NO_FATAL_FAILURE(open());
        QObject* hints = ws->property("hintManager").value<QObject*>();
        ASSERT_NE(hints, nullptr);
        QQuickItem* bubble = wait_for(window, "hintBubble");
        ASSERT_NE(bubble, nullptr);
        const QVariantMap hint = hints->property("currentHint").toMap();
        QQuickItem* target = find(window, hint["targetObjectName"].toString());
        ASSERT_NE(target, nullptr);
        EXPECT_FALSE(scene_rect(bubble).intersects(scene_rect(target)))
            << hint["targetObjectName"].toString().toStdString();
        EXPECT_TRUE(QRectF(0, 0, w, h).contains(scene_rect(bubble)));
        grab(window, "first_use_hint_" + std::to_string(w));

        // No hint while a modal dialog is open; it comes back when the dialog closes.
        QMetaObject::invokeMethod(window, "openSettings");
        ASSERT_TRUE(spin_until([&] { return dialog_open("settingsDialog"); }, 3000));
        EXPECT_TRUE(spin_until([&] { return find(window, "hintBubble") == nullptr; }, 2000));
        EXPECT_EQ(find(window, "hintHighlight"), nullptr);
        // The hint's layer lets the dialog have its events: the wheel scrolls the shortcut list.
        ASSERT_TRUE(click(window, find(window, "settingsTabShortcuts")));
        QQuickItem* list = wait_for(window, "settingsShortcutList", 3000);
        ASSERT_NE(list, nullptr);
        settle(window, 100);
        const QPointF at = list->mapToScene(QPointF(list->width() / 2, list->height() / 2));
        QWheelEvent wheel(at, QPointF(window->mapToGlobal(at.toPoint())), QPoint(), QPoint(0, -240), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QGuiApplication::sendEvent(window, &wheel);
        EXPECT_TRUE(spin_until([&] { return list->property("contentY").toDouble() > 50.0; }, 2000))
            << list->property("contentY").toDouble();
        key(window, Qt::Key_Escape);
        ASSERT_TRUE(spin_until([&] { return !dialog_open("settingsDialog"); }, 2000));
        EXPECT_NE(wait_for(window, "hintBubble", 2000), nullptr);

        // "Got it" is in the settings file at once.
        const QString milestone = hints->property("currentHint").toMap()["milestoneId"].toString();
        ASSERT_TRUE(click(window, find(window, "hintDismissButton")));
        const models::SettingsModel stored(app->dir / "settings.conf", app->dir / "keysets");
        EXPECT_TRUE(stored.is_milestone_achieved(milestone)) << milestone.toStdString();
        app.reset();
    }
}

// With a file open, paused, a hint showing and the pointer still, the window draws nothing: no
// animation, timer or repeated repaint keeps it busy.
TEST_F(FirstUse, TheWindowDrawsNothingWhileNothingHappens) {
    if (rerun_under_xvfb()) return;
    ASSERT_NO_FATAL_FAILURE(start(1280, 800, true));
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_NE(wait_for(window, "hintBubble"), nullptr);
    QTest::mouseMove(window, QPoint(window->width() / 3, window->height() / 3));
    int frames = 0;
    QObject::connect(window, &QQuickWindow::afterAnimating, window, [&] { ++frames; });
    // The frames of opening (the layout settling, the waveform drawn) come first.
    const auto frames_within = [&](int ms) {
        frames = 0;
        spin_until([] { return false; }, ms);
        return frames;
    };
    for (int wait = 0; wait < 20 && frames_within(500) > 0; ++wait) {}
    EXPECT_EQ(frames_within(2000), 0);
}

// The transcribe page's notice that the model is to be downloaded is in the interface's language, and
// follows a switch of the language while it shows.
TEST_F(FirstUse, TheModelDownloadNoticeIsInTheInterfacesLanguage) {
    if (rerun_under_xvfb()) return;
    ASSERT_NO_FATAL_FAILURE(start(1280, 800));
    ASSERT_NO_FATAL_FAILURE(open());
    QMetaObject::invokeMethod(window, "showPage", Q_ARG(QVariant, "transcribe"));
    for (const auto& [language, start] : {std::pair{"de", "Das Modell muss heruntergeladen werden. Größe: "},
                                          std::pair{"en", "Model needs to be downloaded. Size: "},
                                          std::pair{"de", "Das Modell muss heruntergeladen werden. Größe: "}}) {
        SCOPED_TRACE(language);
        app->shell->language_controller()->setLanguage(language);
        QQuickItem* notice = nullptr;
        EXPECT_TRUE(spin_until(
            [&] {
                notice = find(window, "transcribeDownloadMessage");
                return notice && text_of(notice).startsWith(QString::fromUtf8(start)) &&
                       text_of(notice).size() > QString::fromUtf8(start).size();
            },
            3000))
            << (notice ? text_of(notice).toStdString() : "no notice shown");
    }
    grab(window, "first_use_download_notice_de");
}

// With the interface in German, no page, dialog, question or menu shows an English text that has a
// German translation: every text of the window goes through the translation, the controllers' too.
TEST_F(FirstUse, InGermanNoPageOrPopupShowsAnEnglishTextThatHasATranslation) {
    if (rerun_under_xvfb()) return;
    // The English texts, and those with places (%1, ...) as patterns that any filling matches.
    QSet<QString> english;
    std::vector<QRegularExpression> english_patterns;
    static const QRegularExpression place(QStringLiteral("%\\d"));
    for (const TranslationEntry& e : translation_entries("de")) {
        if (!e.state.isEmpty() || e.translation.isEmpty() || e.translation == e.source) continue;
        english.insert(e.source);
        if (!e.source.contains(place)) continue;
        QStringList parts;
        for (const QString& part : e.source.split(place)) parts << QRegularExpression::escape(part);
        english_patterns.emplace_back(QRegularExpression::anchoredPattern(parts.join(".+")));
    }
    ASSERT_FALSE(english.isEmpty());
    // Qt's own texts of its dialogs, which the interface's translation file does not hold.
    for (const char* qt : {"Cancel", "Open", "Save", "File name"}) english.insert(qt);
    ASSERT_NO_FATAL_FAILURE(start(1280, 800));
    ASSERT_NO_FATAL_FAILURE(open());
    select(1.25, 3.5);
    // A result line made before the switch of the language.
    QMetaObject::invokeMethod(window, "runDetection", Q_ARG(QVariant, "detectSilence"));
    ASSERT_TRUE(spin_until([&] { return find(window, "analysisMessage") != nullptr; }, 10000));
    app->shell->language_controller()->setLanguage("de");
    settle(window, 100);
    // The keys are named in German: in the tooltips and in the shortcut editor.
    QQmlExpression tip(qmlContext(named(window, "playButton")), named(window, "playButton"), "ToolTip.text");
    EXPECT_EQ(tip.evaluate().toString(), "Wiedergabe (Leertaste)");
    QMetaObject::invokeMethod(window, "openSettings");
    ASSERT_TRUE(spin_until([&] { return dialog_open("settingsDialog"); }, 3000));
    ASSERT_TRUE(click(window, find(window, "settingsTabShortcuts")));
    QQuickItem* large_back = wait_for(window, "shortcutKeys_seek_large_back", 3000);
    ASSERT_NE(large_back, nullptr);
    EXPECT_EQ(text_of(large_back), "Bild abwärts");
    key(window, Qt::Key_Escape);
    ASSERT_TRUE(spin_until([&] { return !dialog_open("settingsDialog"); }, 3000));
    std::set<std::string> found;
    const auto look = [&](const std::string& where) {
        for (const QString& text : visible_texts(window))
            if (english.contains(text) ||
                std::any_of(english_patterns.begin(), english_patterns.end(),
                            [&](const QRegularExpression& p) { return p.match(text).hasMatch(); }))
                found.insert(where + ": " + text.toStdString());
    };
    for (const char* page : {"start", "transcribe", "cut"}) {
        QMetaObject::invokeMethod(window, "showPage", Q_ARG(QVariant, page));
        settle(window, 150);
        look(page);
    }
    ASSERT_NO_FATAL_FAILURE(open_each_made_on_first_use(window));
    std::vector<std::string> checked;
    // A popup can go with the delegate that holds it while others open and close.
    std::vector<QPointer<QObject>> popups;
    for (QObject* object : window->findChildren<QObject*>())
        if ((object->inherits("QQuickPopup") && !object->inherits("QQuickToolTip")) ||
            object->inherits("QQuickAbstractDialog"))
            popups.emplace_back(object);
    for (const QPointer<QObject>& popup : popups) {
        if (!popup) continue;
        const std::string name =
            popup->objectName().isEmpty() ? popup->metaObject()->className() : popup->objectName().toStdString();
        QMetaObject::invokeMethod(popup, "open");
        if (!spin_until([&] { return popup && popup->property("visible").toBool(); }, 2000)) continue;
        settle(window, 150);
        checked.push_back(name);
        look(name);
        QMetaObject::invokeMethod(popup, "close");
        EXPECT_TRUE(spin_until([&] { return !popup || !popup->property("visible").toBool(); }, 3000)) << name;
        settle(window, 100);
    }
    // A project that cannot be opened says why in German.
    const auto broken = app->dir / "broken.vlrproj";
    std::ofstream(broken) << "no project";
    QMetaObject::invokeMethod(window, "openNow", Q_ARG(QVariant, QString::fromStdString(broken.string())));
    ASSERT_TRUE(spin_until([&] { return dialog_open("noticeDialog"); }, 5000));
    settle(window, 100);
    look("a project that cannot be opened");
    EXPECT_TRUE(text_of(named(window, "noticeText")).contains("keine Projektdatei"))
        << text_of(named(window, "noticeText")).toStdString();
    QMetaObject::invokeMethod(named_object(window, "noticeDialog"), "close");
    EXPECT_EQ(as_lines(std::vector<std::string>(found.begin(), found.end())), "");
    EXPECT_NE(std::find(checked.begin(), checked.end(), "saveProjectDialog"), checked.end()) << as_lines(checked);
    for (const char* name :
         {"firstStartDialog", "unsavedChangesDialog", "noticeDialog", "exportDialog", "settingsDialog"})
        EXPECT_NE(std::find(checked.begin(), checked.end(), name), checked.end())
            << name << " in " << as_lines(checked);
    app->shell->language_controller()->setLanguage("en");
}

// A list where a language is what is spoken or what to translate to names it in the interface's
// language, also after switches of the language; the chooser of the interface's own language names
// each language in its own, as language choosers do.
TEST_F(FirstUse, ListsOfSpokenLanguagesNameThemInTheInterfacesLanguage) {
    if (rerun_under_xvfb()) return;
    ASSERT_NO_FATAL_FAILURE(start(1280, 800));
    ASSERT_NO_FATAL_FAILURE(open());
    QMetaObject::invokeMethod(window, "showPage", Q_ARG(QVariant, "transcribe"));
    const auto entry = [&](QObject* list, const char* code) {
        int index = -1;
        QMetaObject::invokeMethod(list, "indexOfValue", Q_RETURN_ARG(int, index), Q_ARG(QVariant, QString(code)));
        QString text;
        QMetaObject::invokeMethod(list, "textAt", Q_RETURN_ARG(QString, text), Q_ARG(int, index));
        return text.toStdString();
    };
    struct Case {
        const char* language;
        const char* english;
        const char* german;
        const char* detect;
    };
    for (const Case& c : {Case{"de", "Englisch", "Deutsch", "Automatisch erkennen"},
                          Case{"en", "English", "German", "Detect automatically"},
                          Case{"de", "Englisch", "Deutsch", "Automatisch erkennen"}}) {
        SCOPED_TRACE(c.language);
        app->shell->language_controller()->setLanguage(c.language);
        settle(window, 100);
        for (const char* name : {"languageDropdown", "translationTargetCombo"}) {
            SCOPED_TRACE(name);
            QObject* list = named_object(window, name);
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(entry(list, "en"), c.english);
            EXPECT_EQ(entry(list, "de"), c.german);
        }
        // What the lists show: the language detected, and the stored target (English).
        EXPECT_EQ(named_object(window, "languageDropdown")->property("displayText").toString().toStdString(), c.detect);
        EXPECT_EQ(named_object(window, "translationTargetCombo")->property("displayText").toString().toStdString(),
                  c.english);
    }
    grab(window, "first_use_spoken_languages_de");
    QMetaObject::invokeMethod(window, "openSettings");
    ASSERT_TRUE(spin_until([&] { return dialog_open("settingsDialog"); }, 3000));
    QObject* chooser = nullptr;
    ASSERT_TRUE(spin_until([&] { return (chooser = named_object(window, "settingsLanguage")) != nullptr; }, 3000));
    EXPECT_EQ(entry(chooser, "en"), "English");
    EXPECT_EQ(entry(chooser, "de"), "Deutsch");
    EXPECT_EQ(entry(chooser, "fr"), "Français");
    key(window, Qt::Key_Escape);
    app->shell->language_controller()->setLanguage("en");
}

// The cut page with a selection and its side panel, the export dialog and the settings, at both
// window sizes, in both themes and in English and German: no text clipped or drawn over another.
TEST_F(FirstUse, ThePagesAndDialogsFitInBothThemesAndLanguages) {
    if (rerun_under_xvfb()) return;
    ASSERT_NO_FATAL_FAILURE(start(1280, 800));
    ASSERT_NO_FATAL_FAILURE(open());
    select(1.25, 3.5);
    for (const char* language : {"en", "de"}) {
        app->shell->language_controller()->setLanguage(language);
        settle(window, 100);
        // The save dialog accepts with "Save"; the Spacing box still shows the stored spacing.
        EXPECT_EQ(named_object(window, "saveProjectDialog")->property("acceptLabel").toString().toStdString(),
                  language == std::string("de") ? "Speichern" : "Save");
        for (const auto& [w, h] : {std::pair{1280, 800}, std::pair{1920, 1080}}) {
            show(window, w, h);
            for (const char* mode : {"light", "dark"}) {
                app->shell->set_theme_mode(mode);
                const std::string name = std::string(language) + "_" + mode + "_" + std::to_string(w);
                settle(window, 100);
                grab(window, "first_use_cut_" + name);
                EXPECT_EQ(as_lines(text_layout_problems(window)), "") << "cut page " << name;
                for (const char* dialog : {"exportDialog", "settingsDialog"}) {
                    QMetaObject::invokeMethod(window,
                                              dialog == std::string("exportDialog") ? "openExport" : "openSettings");
                    ASSERT_TRUE(spin_until([&] { return dialog_open(dialog); }, 3000)) << dialog;
                    settle(window, 150);
                    grab(window, std::string("first_use_") + dialog + "_" + name);
                    if (dialog == std::string("settingsDialog")) {
                        QObject* spacing = named_object(window, "settingsMarginMode");
                        ASSERT_NE(spacing, nullptr);
                        EXPECT_EQ(spacing->property("currentValue").toString().toStdString(), "normal") << name;
                    }
                    // The dialog's own texts: the page's lie under it.
                    auto* content = named_object(window, dialog)->property("contentItem").value<QQuickItem*>();
                    ASSERT_NE(content, nullptr);
                    EXPECT_EQ(as_lines(text_layout_problems(window, content->parentItem())), "")
                        << dialog << " " << name;
                    key(window, Qt::Key_Escape);
                    ASSERT_TRUE(spin_until([&] { return !dialog_open(dialog); }, 3000)) << dialog;
                }
            }
        }
    }
}

}  // namespace
}  // namespace vlr::test::scene
