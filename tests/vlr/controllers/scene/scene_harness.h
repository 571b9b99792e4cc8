// The one harness of the scene tests: QML files of the source tree in a real window over real
// controllers. A test loads a scene (a whole QML document, or one panel inside the program's own
// ThemedWindow), finds items by objectName, clicks, drags and types with QTest input, grabs
// screenshots into <build>/scene_screenshots and checks that no visible text is clipped or
// overlapping. A test may re-run itself under Xvfb (a real X server and the xcb platform, so the
// window is mapped, focused and rendered as on a desktop); otherwise it runs on the offscreen
// platform.
#pragma once

#include <QImage>
#include <QPoint>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <ostream>

// Texts in test failures as text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace vlr::test::scene {

// True when the calling test ran in a child process under Xvfb (it then already failed or passed
// there and the caller returns at once). Without xvfb-run the test runs here, on the offscreen
// platform. Call it first in a scene test:  if (rerun_under_xvfb()) return;
bool rerun_under_xvfb();

// The qml folder of the source tree, or the folder $VLR_SCENE_QML names (to try the scene with
// files from elsewhere, such as another branch's panels).
std::filesystem::path qml_dir();
// Sets the control style the program uses (Fusion); scenes set it before they load any control.
void use_the_programs_style();
// Where screenshots go: <build>/scene_screenshots (made on first use).
std::filesystem::path screenshot_dir();

// One QML engine with the program's types registered, the program's control style and the qml
// folder as its base.
class SceneEngine {
public:
    SceneEngine();
    ~SceneEngine();
    // Loads a scene from QML text (relative imports resolve against the qml folder) with initial
    // properties; fails the test and returns null on errors.
    QQuickWindow* load_text(const QString& text, const QVariantMap& properties = {});
    // Loads one panel: a ThemedWindow of 1280 x 800 whose body is `body` (QML, with the panel
    // folders imported as Transcribe, Export, Repair, Settings and Common) and whose context offers
    // `objects` under their names. The theme follows the object offered as "theme" (a theme
    // controller), as the program's root binds it. Fails the test and returns null on errors.
    QQuickWindow* load_panel(const QString& body, const QVariantMap& objects = {});

    QQmlApplicationEngine* engine() const { return engine_.get(); }

private:
    std::unique_ptr<QQmlApplicationEngine> engine_;
    std::vector<std::unique_ptr<QObject>> roots_;
};

// Shows the window at the size and waits until it is exposed and has rendered a frame.
void show(QQuickWindow* window, int width, int height);

// The visible item with that objectName in the window (popups included); null when none.
QQuickItem* find(QQuickWindow* window, const QString& name);
// Waits up to `timeout_ms` for a visible item of that name.
QQuickItem* wait_for(QQuickWindow* window, const QString& name, int timeout_ms = 5000);
// The item with that objectName in the window, shown or not (popups' items included).
QQuickItem* named(QQuickWindow* window, const QString& name);
// The item or other object (a popup itself) with that objectName, shown or not.
QObject* named_object(QQuickWindow* window, const QString& name);
// The workspace's child the scene reaches under that property ("mediaSession", "transport", ...).
inline QObject* child(const QObject* workspace, const char* name) {
    return workspace->property(name).value<QObject*>();
}
// Whether the item is on screen: it and its parents visible, with a size, its centre not
// scrolled out of a clipping view.
bool shown(QQuickItem* item);

QString text_of(QQuickItem* item);
// The item's rectangle in window coordinates.
QRectF scene_rect(const QQuickItem* item);
// The item's centre, or a point given as fractions of its size, in window coordinates.
QPoint point_in(QQuickItem* item, double fx = 0.5, double fy = 0.5);
// Lets the scene settle: `ms` of events, then bindings, polish and a rendered frame.
void settle(QQuickWindow* window, int ms = 60);
// Clicks the item (laid out first, so it is clicked where it is drawn); fails the test and returns
// false when it is missing or not on screen.
bool click(QQuickWindow* window, QQuickItem* item, double fx = 0.5, double fy = 0.5);
bool click(QQuickWindow* window, const QString& name);
// Presses at `from`, moves in steps to `to` and releases there (window coordinates).
void drag(QQuickWindow* window, QPoint from, QPoint to);
void key(QQuickWindow* window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Types the characters into the focused item.
void type_text(QQuickWindow* window, const QString& text);
// Gives the item focus, replaces its text by typing `text`, then presses Enter.
void type_into(QQuickWindow* window, QQuickItem* item, const QString& text);
// Presses Tab (or Shift+Tab) `presses` times; where the focus went each time: the objectName of
// the focused item or of its nearest named ancestor.
QStringList tab_order(QQuickWindow* window, int presses, bool backwards = false);
// The texts of the labels, buttons and fields on screen.
QStringList visible_texts(QQuickWindow* window);

// The window's picture; saved as <screenshot_dir>/<name>.png when a name is given.
QImage grab(QQuickWindow* window, const std::string& name = {});
// The part of the picture covered by the item.
QImage grab_item(QQuickWindow* window, QQuickItem* item);
// Pixels of `image` within `max_distance` (per channel) of `colour`.
int count_near(const QImage& image, QColor colour, int max_distance = 40);

// Asks the root scene to open a media file or project, as its start page, open dialogs and file
// drops do (AppRoot's openSource); whether the open was started.
bool open_source(QQuickWindow* window, const std::string& path);

// The root scene makes its export, settings, feedback and repair dialogs and its transcribe page
// the first time they are opened. Opens each once as the window's commands and page tabs do (the
// export with media open only) and closes it again, leaving the page shown as it was, so that a test that walks
// every popup or item of the scene finds these too. Fails the test when one does not show.
void open_each_made_on_first_use(QQuickWindow* window);

// One line per entry, for readable failure messages.
std::string as_lines(const std::vector<std::string>& lines);

// The warnings Qt prints while one of these is alive (script errors and binding loops among them),
// those whose text holds `part` when it is given. One at a time.
class PrintedWarnings {
public:
    explicit PrintedWarnings(std::string part = {});
    ~PrintedWarnings();
    PrintedWarnings(const PrintedWarnings&) = delete;
    PrintedWarnings& operator=(const PrintedWarnings&) = delete;
    // What was printed so far.
    std::vector<std::string> lines() const;
};

// Problems with the visible texts below `top` (the window's root when null): texts elided at an end
// (a file name elided in the middle is not a problem) or cut off by their own box, by a clipping ancestor or by the window edge, and texts (fields' included)
// that overlap another text. One line per problem; empty when there is none.
std::vector<std::string> text_layout_problems(QQuickWindow* window, QQuickItem* top = nullptr);
// text_layout_problems at the window sizes 1280 x 800 and 1920 x 1080, each problem prefixed with
// its size; the window is left at the last size.
std::vector<std::string> text_layout_problems_at_common_sizes(QQuickWindow* window);

}  // namespace vlr::test::scene
