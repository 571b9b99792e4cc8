// The hint overlay over the real hint manager: the current hint appears beside the item its table
// names, over no control, no other popup and not over its target, inside the window, and "Got it"
// retires it for good, stored at once.
#include <gtest/gtest.h>

#include <QPointer>
#include <QQuickItem>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <future>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app_scene.h"
#include "scene_harness.h"
#include "support/fixtures.h"
#include "support/qt_support.h"
#include "vlr/controllers/language_controller.h"
#include "vlr/controllers/media_session_controller.h"
#include "vlr/models/hints/hint_manager.h"
#include "vlr/models/settings/settings_model.h"

namespace vlr::test::scene {
namespace {

constexpr char SCENE[] = R"(
import QtQuick
import QtQuick.Controls
import "common"
ThemedWindow {
    id: root
    property var hints: null
    Button { objectName: "cutActionButton"; text: "Cut"; x: 300; y: 300 }
    HintOverlay {
        parent: Overlay.overlay
        anchors.fill: parent
        hintManager: root.hints
        searchRoot: root.contentItem
    }
}
)";

TEST(HintOverlayScene, TheCurrentHintPointsAtItsTargetUntilDismissed) {
    if (rerun_under_xvfb()) return;
    const auto dir = scratch_dir("scene_hints");
    models::SettingsModel settings(dir / "settings.conf", dir / "keysets");
    settings.set_hints_enabled(true);
    models::HintManager hints(&settings);
    hints.register_hints();
    // Other hints of the cut workspace wait for their panels and features.
    hints.set_speechless_panel_open(true);
    hints.set_has_selection(true);
    ASSERT_TRUE(hints.hasActiveHint());
    ASSERT_EQ(hints.currentHint().toMap()["id"].toString(), "made_cut");

    SceneEngine scene;
    QQuickWindow* window = scene.load_text(SCENE, {{"hints", QVariant::fromValue<QObject*>(&hints)}});
    ASSERT_NE(window, nullptr);
    show(window, 800, 600);
    QQuickItem* bubble = wait_for(window, "hintBubble");
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(text_of(find(window, "hintMessage")), "Click Cut to remove the selected region from the output");
    QQuickItem* target = find(window, "cutActionButton");
    const QRectF at = scene_rect(target);
    const QRectF shown = scene_rect(bubble);
    EXPECT_LE(shown.bottom(), at.top()) << "above its target, as the table says";
    EXPECT_NEAR(shown.center().x(), at.center().x(), 1.0);
    QQuickItem* highlight = find(window, "hintHighlight");
    ASSERT_NE(highlight, nullptr);
    EXPECT_TRUE(scene_rect(highlight).contains(at));
    grab(window, "hint_overlay");

    click(window, find(window, "hintDismissButton"));
    EXPECT_TRUE(settings.is_milestone_achieved("made_cut"));
    EXPECT_TRUE(spin_until([&] { return find(window, "hintBubble") == nullptr; }, 2000));
}

// Whether the item is a control the user works with (what the overlay keeps clear of).
bool is_control(const QQuickItem* item) {
    for (const char* type : {"QQuickAbstractButton", "QQuickTextField", "QQuickTextArea", "QQuickComboBox",
                             "QQuickSpinBox", "QQuickSlider", "QQuickRangeSlider", "QQuickDial"})
        if (item->inherits(type)) return true;
    return false;
}

std::string describe(const QQuickItem* item) {
    const QString name = item->objectName();
    const QString text = item->property("text").toString();
    return (name.isEmpty() ? std::string(item->metaObject()->className()) : name.toStdString()) +
           (text.isEmpty() ? "" : " \"" + text.toStdString() + "\"");
}

// The part of a text item that its letters take, in window coordinates.
QRectF letters_of(QQuickItem* item) {
    const QRectF rect = scene_rect(item);
    const double w = std::min(rect.width(), item->property("contentWidth").toDouble());
    const double h = std::min(rect.height(), item->property("contentHeight").toDouble());
    const int h_align = item->property("horizontalAlignment").toInt();
    const int v_align = item->property("verticalAlignment").toInt();
    const double dx = h_align == Qt::AlignRight     ? rect.width() - w
                      : h_align == Qt::AlignHCenter ? (rect.width() - w) / 2
                                                    : 0;
    const double dy = v_align == Qt::AlignBottom    ? rect.height() - h
                      : v_align == Qt::AlignVCenter ? (rect.height() - h) / 2
                                                    : 0;
    return QRectF(rect.x() + dx, rect.y() + dy, w, h);
}

// What a hint keeps clear of, on screen, with the part of each that the views clipping it leave,
// in window coordinates (those below `except` left out): the visible, enabled controls; the texts
// (labels, readouts, messages and the transcript's text); and the areas the user works in (the
// timeline's tracks).
std::vector<std::pair<std::string, QRectF>> controls_on_screen(QQuickWindow* window, const QQuickItem* except) {
    std::vector<std::pair<std::string, QRectF>> out;
    std::function<void(QQuickItem*, QRectF)> walk = [&](QQuickItem* item, QRectF clip) {
        if (!item->isVisible() || item->opacity() <= 0 || item == except) return;
        const QRectF rect = scene_rect(item);
        if (is_control(item)) {
            if (const QRectF part = rect.intersected(clip); item->isEnabled() && !part.isEmpty())
                out.emplace_back(describe(item), part);
            return;
        }
        if (item->property("hintKeepsClear").toBool()) {
            if (const QRectF part = rect.intersected(clip); !part.isEmpty())
                out.emplace_back("the work area " + describe(item), part);
            return;
        }
        const bool text = item->inherits("QQuickText") || item->inherits("QQuickTextEdit");
        if (text && !item->property("text").toString().trimmed().isEmpty())
            if (const QRectF part = letters_of(item).intersected(clip); !part.isEmpty())
                out.emplace_back("the text " + describe(item), part);
        if (item->clip()) clip = clip.intersected(rect);
        if (clip.isEmpty()) return;
        for (QQuickItem* child : item->childItems()) walk(child, clip);
    };
    walk(window->contentItem(), QRectF(0, 0, window->width(), window->height()));
    return out;
}

// What is wrong with the place of the hint's bubble: outside the window, over its target, over
// another popup, over a control, a text or a work area. One line per problem.
std::vector<std::string> placement_problems(QQuickWindow* window, QQuickItem* bubble, QQuickItem* target) {
    std::vector<std::string> problems;
    const QRectF at = scene_rect(bubble);
    if (!QRectF(0, 0, window->width(), window->height()).contains(at)) problems.push_back("outside the window");
    if (target && at.intersects(scene_rect(target))) problems.push_back("over its target " + describe(target));
    QQuickItem* hint_overlay = bubble->parentItem();
    for (const auto& [name, rect] : controls_on_screen(window, hint_overlay))
        if (at.intersects(rect)) problems.push_back("over " + name);
    // The other popups on the popups' layer (a full-window dimmer would hide the bubble).
    if (QQuickItem* layer = hint_overlay->parentItem()) {
        for (QQuickItem* other : layer->childItems()) {
            if (other == hint_overlay || !other->isVisible() || other->opacity() <= 0) continue;
            if (at.intersects(scene_rect(other))) problems.push_back("over the popup " + describe(other));
        }
    }
    return problems;
}

// The bubble follows what its place depends on as it changes: the box its target lies in moving,
// a modal dialog opening and closing, a control showing up where the bubble sits, the target
// hiding and showing again.
constexpr char MOVING_SCENE[] = R"(
import QtQuick
import QtQuick.Controls
import "common"
ThemedWindow {
    id: root
    property var hints: null
    property alias boxX: box.x
    property alias targetShown: target.visible
    property alias intruderShown: intruder.visible
    property alias intruderX: intruder.x
    property alias intruderY: intruder.y
    Item {
        id: box
        x: 100; y: 250; width: 200; height: 60
        Button { id: target; objectName: "cutActionButton"; text: "Cut"; x: 50; y: 10 }
    }
    Button { id: intruder; objectName: "intruder"; text: "In the way"; visible: false; width: 160; height: 40 }
    Dialog { objectName: "modalDialog"; modal: true; x: 500; y: 400; width: 200; height: 100 }
    HintOverlay {
        parent: Overlay.overlay
        anchors.fill: parent
        hintManager: root.hints
        searchRoot: root.contentItem.parent
    }
}
)";

TEST(HintOverlayScene, TheBubbleFollowsItsTargetTheDialogsAndTheControlsAroundIt) {
    if (rerun_under_xvfb()) return;
    const auto dir = scratch_dir("scene_hints_moving");
    models::SettingsModel settings(dir / "settings.conf", dir / "keysets");
    settings.set_hints_enabled(true);
    models::HintManager hints(&settings);
    hints.register_hints();
    hints.set_speechless_panel_open(true);
    hints.set_has_selection(true);
    ASSERT_EQ(hints.currentHint().toMap()["id"].toString(), "made_cut");

    SceneEngine scene;
    QQuickWindow* window = scene.load_text(MOVING_SCENE, {{"hints", QVariant::fromValue<QObject*>(&hints)}});
    ASSERT_NE(window, nullptr);
    show(window, 1000, 700);
    QQuickItem* bubble = wait_for(window, "hintBubble");
    ASSERT_NE(bubble, nullptr);
    QQuickItem* target = find(window, "cutActionButton");
    auto beside_its_target = [&] {
        const QRectF at = scene_rect(target);
        const QRectF shown_at = scene_rect(bubble);
        return bubble->isVisible() && shown_at.bottom() <= at.top() &&
               std::abs(shown_at.center().x() - at.center().x()) < 1.0;
    };
    EXPECT_TRUE(beside_its_target());

    // The box around the target moves; the target itself keeps its place in the box.
    window->setProperty("boxX", 420);
    EXPECT_TRUE(spin_until(beside_its_target, 2000)) << scene_rect(bubble).x() << " " << scene_rect(target).x();

    // A modal dialog hides the bubble while it is open.
    QObject* dialog = named_object(window, "modalDialog");
    ASSERT_NE(dialog, nullptr);
    QMetaObject::invokeMethod(dialog, "open");
    EXPECT_TRUE(spin_until([&] { return !bubble->isVisible(); }, 2000));
    QMetaObject::invokeMethod(dialog, "close");
    EXPECT_TRUE(spin_until(beside_its_target, 2000));

    // A control shows up where the bubble sits: the bubble makes way.
    const QRectF was = scene_rect(bubble);
    window->setProperty("intruderX", was.x());
    window->setProperty("intruderY", was.y());
    window->setProperty("intruderShown", true);
    QQuickItem* intruder = named(window, "intruder");
    EXPECT_TRUE(
        spin_until([&] { return bubble->isVisible() && !scene_rect(bubble).intersects(scene_rect(intruder)); }, 3000));
    EXPECT_EQ(as_lines(placement_problems(window, bubble, target)), "");

    // The target hides: so does the bubble, until the target is back.
    window->setProperty("targetShown", false);
    EXPECT_TRUE(spin_until([&] { return find(window, "hintBubble") == nullptr; }, 2000));
    window->setProperty("intruderShown", false);
    window->setProperty("targetShown", true);
    EXPECT_TRUE(spin_until(beside_its_target, 3000));
}

// Around the target button, every place beside it is taken by other controls: the bubble still
// finds a free place, over none of them.
constexpr char CROWDED_SCENE[] = R"(
import QtQuick
import QtQuick.Controls
import "common"
ThemedWindow {
    id: root
    property var hints: null
    Grid {
        x: 150; y: 200
        columns: 7
        Repeater {
            model: 35
            Button {
                objectName: index === 17 ? "cutActionButton" : "crowd" + index
                text: index === 17 ? "Cut" : "Other " + index
                width: 100; height: 40
            }
        }
    }
    HintOverlay {
        parent: Overlay.overlay
        anchors.fill: parent
        hintManager: root.hints
        searchRoot: root.contentItem.parent
    }
}
)";

TEST(HintOverlayScene, ACrowdedTargetGetsItsHintInAFreePlace) {
    if (rerun_under_xvfb()) return;
    const auto dir = scratch_dir("scene_hints_crowded");
    models::SettingsModel settings(dir / "settings.conf", dir / "keysets");
    settings.set_hints_enabled(true);
    models::HintManager hints(&settings);
    hints.register_hints();
    hints.set_speechless_panel_open(true);
    hints.set_has_selection(true);
    ASSERT_EQ(hints.currentHint().toMap()["id"].toString(), "made_cut");

    SceneEngine scene;
    QQuickWindow* window = scene.load_text(CROWDED_SCENE, {{"hints", QVariant::fromValue<QObject*>(&hints)}});
    ASSERT_NE(window, nullptr);
    for (const auto& [w, h] : {std::pair{1280, 800}, std::pair{960, 600}}) {
        SCOPED_TRACE(w);
        show(window, w, h);
        settle(window, 300);
        QQuickItem* bubble = wait_for(window, "hintBubble");
        ASSERT_NE(bubble, nullptr);
        EXPECT_EQ(as_lines(placement_problems(window, bubble, find(window, "cutActionButton"))), "");
        grab(window, "hint_overlay_crowded_" + std::to_string(w));
    }
}

// The real window from a fresh start, at both common sizes: every hint the first steps of an edit
// bring up sits over no control, no popup and not over its target, inside the window; each is
// retired with "Got it".
struct HintWalk : ::testing::Test {
    std::unique_ptr<AppScene> app;
    QQuickWindow* window = nullptr;
    QObject* ws = nullptr;
    QObject* hints = nullptr;
    std::vector<std::string> seen;

    static std::string clip() {
        return ffmpeg_fixture("scene_first_use_10s_30fps.mp4",
                              {"-f", "lavfi", "-i", "testsrc2=size=320x180:rate=30:duration=10", "-f", "lavfi", "-i",
                               "sine=frequency=440:sample_rate=48000:duration=10", "-c:v", "libx264", "-preset",
                               "ultrafast", "-g", "30", "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest"})
            .string();
    }
    // The window with hints, no media open yet.
    void launch(int width, int height, const std::filesystem::path& reuse = {}) {
        app = std::make_unique<AppScene>("scene_hint_walk", true, nullptr, reuse);
        window = app->window;
        ASSERT_NE(window, nullptr);
        show(window, width, height);
        ws = window->property("appWorkspaceController").value<QObject*>();
        ASSERT_NE(ws, nullptr);
        hints = ws->property("hintManager").value<QObject*>();
        ASSERT_NE(hints, nullptr);
    }
    void start(int width, int height, const std::filesystem::path& reuse = {}) {
        ASSERT_NO_FATAL_FAILURE(launch(width, height, reuse));
        ASSERT_TRUE(open_source(window, clip()));
        ASSERT_TRUE(spin_until(
            [&] {
                return find(window, "waveformCanvas0") &&
                       child(ws, "mediaSession")->property("mediaStatus").toString() == "ready";
            },
            20000));
        settle(window, 200);
    }
    QString current() const { return hints->property("currentHint").toMap()["id"].toString(); }
    // Checks and retires the hints that show one after another, until none is current. A hint whose
    // target is not on screen in this state (a panel not open) is retired without a look.
    void check_and_dismiss_all(const std::string& size) {
        for (int n = 0; n < 12; ++n) {
            const QVariantMap hint = hints->property("currentHint").toMap();
            if (hint.isEmpty()) return;
            const QString id = hint["id"].toString();
            QQuickItem* target = find(window, hint["targetObjectName"].toString());
            if (!target || !shown(target)) {
                QMetaObject::invokeMethod(hints, "dismissHint", Q_ARG(QString, id));
                continue;
            }
            QQuickItem* bubble = wait_for(window, "hintBubble", 3000);
            ASSERT_NE(bubble, nullptr) << id.toStdString() << " has its target on screen but shows no bubble";
            settle(window, 250);  // the overlay follows the layout
            EXPECT_EQ(as_lines(placement_problems(window, bubble, target)), "") << id.toStdString() << " at " << size;
            grab(window, "hint_walk_" + size + "_" + id.toStdString());
            seen.push_back(id.toStdString());
            ASSERT_TRUE(click(window, find(window, "hintDismissButton")));
            ASSERT_TRUE(spin_until([&] { return current() != id; }, 2000)) << id.toStdString();
        }
    }
};

// Each size in a theme and a language of its own and then in the others, so that every size, theme
// and language is walked: a hint sits over no control, text or work area in any of them.
struct Look {
    int width;
    int height;
    const char* theme;
    const char* language;
};
constexpr Look LOOKS[] = {
    {1280, 800, "light", "en"},
    {1280, 800, "dark", "de"},
    {1920, 1080, "dark", "en"},
    {1920, 1080, "light", "de"},
};

TEST_F(HintWalk, EveryHintOfTheFirstStepsSitsOverNoControl) {
    if (rerun_under_xvfb()) return;
    for (const Look& look : LOOKS) {
        const int w = look.width, h = look.height;
        const std::string size = std::to_string(w) + "x" + std::to_string(h) + "_" + look.theme + "_" + look.language;
        SCOPED_TRACE(size);
        seen.clear();
        ASSERT_NO_FATAL_FAILURE(start(w, h));
        app->shell->set_theme_mode(look.theme);
        app->shell->language_controller()->setLanguage(look.language);
        settle(window, 200);
        const std::vector<std::pair<std::string, std::function<void()>>> steps = {
            {"opened", [] {}},
            {"selected",
             [&] {
                 QObject* timeline = ws->property("timelineBackend").value<QObject*>();
                 QMetaObject::invokeMethod(timeline, "setSelection", Q_ARG(double, 2.0), Q_ARG(double, 3.0));
             }},
            {"cut", [&] { key(window, Qt::Key_X); }},
            {"skipping cuts", [&] { click(window, find(window, "skipCutsToggle")); }},
            {"zoomed in", [&] { click(window, find(window, "zoomInButton")); }},
            {"looping",
             [&] {
                 QMetaObject::invokeMethod(child(ws, "transport"), "loopSelectionRange", Q_ARG(double, 5.0),
                                           Q_ARG(double, 6.0));
             }},
            {"speechless tab", [&] { click(window, find(window, "speechlessToolItem")); }},
            {"frame strip",
             [&] {
                 click(window, find(window, "viewOptionsButton"));
                 click(window, wait_for(window, "viewFrameStripItem"));
             }},
            {"transcribe page", [&] { QMetaObject::invokeMethod(window, "showPage", Q_ARG(QVariant, "transcribe")); }},
        };
        for (const auto& [name, step] : steps) {
            SCOPED_TRACE(name);
            step();
            // The pointer out of the way, so that no tooltip shows.
            QTest::mouseMove(window, QPoint(window->width() / 3, window->height() / 3));
            settle(window, 300);
            ASSERT_NO_FATAL_FAILURE(check_and_dismiss_all(size));
        }
        const std::set<std::string> shown_ids(seen.begin(), seen.end());
        for (const char* id :
             {"waveform_selection", "silence_threshold_picker", "made_cut", "uncut_selection", "skip_cuts_toggle",
              "undo_history", "zoom_controls", "export_button", "speechless_clear_checkbox", "speechless_apply",
              "frame_strip", "transcription_engine", "view_customization"})
            EXPECT_TRUE(shown_ids.count(id)) << id << " was not shown; shown: " << as_lines(seen);
        app.reset();
    }
}

// While any dialog is open (the window's own, the panels' and the file dialogs), or a menu, no hint
// shows; it comes back once the dialog is closed.
TEST_F(HintWalk, NoHintShowsWhileAnyDialogIsOpen) {
    if (rerun_under_xvfb()) return;
    for (const Look& look : {LOOKS[1], LOOKS[2]}) {
        const std::string size = std::to_string(look.width) + "_" + look.theme + "_" + look.language;
        SCOPED_TRACE(size);
        ASSERT_NO_FATAL_FAILURE(start(look.width, look.height));
        app->shell->set_theme_mode(look.theme);
        app->shell->language_controller()->setLanguage(look.language);
        QTest::mouseMove(window, QPoint(window->width() / 3, window->height() / 3));
        ASSERT_NO_FATAL_FAILURE(open_each_made_on_first_use(window));
        ASSERT_NE(wait_for(window, "hintBubble", 3000), nullptr);
        std::vector<QPointer<QObject>> dialogs;
        for (QObject* object : window->findChildren<QObject*>())
            if ((object->inherits("QQuickPopup") && !object->inherits("QQuickToolTip")) ||
                object->inherits("QQuickAbstractDialog"))
                dialogs.emplace_back(object);
        std::vector<std::string> checked, shown_over;
        for (const QPointer<QObject>& dialog : dialogs) {
            if (!dialog) continue;
            const std::string name =
                dialog->objectName().isEmpty() ? dialog->metaObject()->className() : dialog->objectName().toStdString();
            QMetaObject::invokeMethod(dialog, "open");
            if (!spin_until([&] { return dialog && dialog->property("visible").toBool(); }, 3000)) continue;
            settle(window, 300);
            checked.push_back(name);
            if (find(window, "hintBubble")) {
                shown_over.push_back(name);
                grab(window, "hint_over_" + name);
            }
            QMetaObject::invokeMethod(dialog, "close");
            EXPECT_TRUE(spin_until([&] { return !dialog || !dialog->property("visible").toBool(); }, 3000)) << name;
            EXPECT_NE(wait_for(window, "hintBubble", 3000), nullptr) << "back after " << name;
        }
        EXPECT_EQ(as_lines(shown_over), "");
        const auto file_dialogs = std::count_if(checked.begin(), checked.end(), [](const std::string& n) {
            return n.find("FileDialog") != std::string::npos;
        });
        EXPECT_GE(file_dialogs, 3) << as_lines(checked);
        for (const char* name : {"settingsDialog", "exportDialog", "unsavedChangesDialog", "saveProjectDialog"})
            EXPECT_NE(std::find(checked.begin(), checked.end(), name), checked.end())
                << name << " in " << as_lines(checked);
        app.reset();
    }
}

// While the file is still being read (its index held back here) the detections' buttons are greyed
// out: the silence picker's hint, whose panel is open from the start, waits until the file is ready
// and then points at a button that can be used.
TEST_F(HintWalk, ThePickersHintWaitsUntilTheFileIsReady) {
    if (rerun_under_xvfb()) return;
    ASSERT_NO_FATAL_FAILURE(launch(1280, 800));
    // The hint shown before it on a ready file retired, so that the picker's is the one due.
    QMetaObject::invokeMethod(hints, "dismissHint", Q_ARG(QString, "waveform_selection"));
    controllers::MediaSessionController* media = app->workspace()->media_session();
    std::promise<void> release;
    media->set_index_hold(release.get_future().share());
    ASSERT_TRUE(open_source(window, clip()));
    QQuickItem* picker = wait_for(window, "silenceThresholdPickerButton", 5000);
    bool seen_loading = false;
    for (int tick = 0; tick < 10 && picker; ++tick) {
        settle(window, 100);
        if (media->property("mediaStatus").toString() != QStringLiteral("loading")) continue;
        seen_loading = true;
        EXPECT_FALSE(picker->isEnabled());
        EXPECT_NE(current(), "silence_threshold_picker") << "while the file loads";
        if (find(window, "hintBubble"))
            EXPECT_NE(text_of(find(window, "hintMessage")), "Use the visual picker to set the silence threshold");
    }
    grab(window, "hint_while_loading");
    release.set_value();
    media->set_index_hold({});
    ASSERT_NE(picker, nullptr) << "no detections panel while the file loads";
    EXPECT_TRUE(seen_loading);
    ASSERT_TRUE(
        spin_until([&] { return media->property("mediaStatus").toString() == QStringLiteral("ready"); }, 20000));
    ASSERT_TRUE(spin_until([&] { return current() == "silence_threshold_picker"; }, 3000)) << current().toStdString();
    EXPECT_TRUE(picker->isEnabled());
    QQuickItem* bubble = wait_for(window, "hintBubble", 3000);
    ASSERT_NE(bubble, nullptr);
    settle(window, 250);
    EXPECT_EQ(as_lines(placement_problems(window, bubble, picker)), "");
    grab(window, "hint_once_ready");
}

// "Got it" on the silence picker's hint is in the settings file at once, and after a restart over
// that file the hint stays retired while its panel is open.
TEST_F(HintWalk, TheDismissedPickerHintStaysRetiredAfterARestart) {
    if (rerun_under_xvfb()) return;
    ASSERT_NO_FATAL_FAILURE(start(1280, 800));
    // The hints before it retired; the silence tab of the detections is open.
    ASSERT_TRUE(spin_until([&] { return current() == "waveform_selection"; }, 3000)) << current().toStdString();
    QMetaObject::invokeMethod(hints, "dismissHint", Q_ARG(QString, "waveform_selection"));
    ASSERT_TRUE(spin_until([&] { return current() == "silence_threshold_picker"; }, 3000)) << current().toStdString();
    QQuickItem* bubble = wait_for(window, "hintBubble");
    ASSERT_NE(bubble, nullptr);
    // The pointer on its way to "Got it" passes over the controls around; the bubble stays put.
    QQuickItem* got_it = find(window, "hintDismissButton");
    ASSERT_NE(got_it, nullptr);
    const QPoint aim = point_in(got_it);
    QTest::mouseMove(window, point_in(find(window, "silenceThresholdPickerButton")));
    settle(window, 400);
    QTest::mouseMove(window, aim);
    settle(window, 400);
    EXPECT_EQ(point_in(got_it), aim);
    // Held down for a moment, as a hand clicks: the click is not lost when the press takes a while.
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, aim);
    settle(window, 200);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, aim);
    settle(window, 100);
    EXPECT_NE(current(), "silence_threshold_picker");
    const models::SettingsModel stored(app->dir / "settings.conf", app->dir / "keysets");
    EXPECT_TRUE(stored.is_milestone_achieved("silence_threshold_picker"));

    const auto dir = app->dir;
    app.reset();
    ASSERT_NO_FATAL_FAILURE(start(1280, 800, dir));
    ASSERT_TRUE(find(window, "silenceThresholdPickerButton") && shown(find(window, "silenceThresholdPickerButton")));
    // Through the detection tabs and back: the panel's flags go and come back.
    ASSERT_TRUE(click(window, find(window, "speechlessToolItem")));
    ASSERT_TRUE(click(window, find(window, "silenceToolItem")));
    for (int tick = 0; tick < 10; ++tick) {
        settle(window, 100);
        EXPECT_NE(current(), "silence_threshold_picker");
        if (QQuickItem* shown_bubble = find(window, "hintBubble"))
            EXPECT_NE(text_of(find(window, "hintMessage")), "Use the visual picker to set the silence threshold");
    }
}

}  // namespace
}  // namespace vlr::test::scene
