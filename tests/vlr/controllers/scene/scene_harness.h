// Driving the QML scene in a real window: the test re-runs itself under Xvfb (a real X server and
// the xcb platform, so the window is mapped, focused and rendered as on a desktop), loads QML files
// of the source tree, finds items by objectName, clicks and drags them with QTest input, grabs
// screenshots into the build tree and checks that no visible text is clipped or overlapping.
#pragma once

#include <QImage>
#include <QPoint>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QString>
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
// Where screenshots go: <build>/scene_screenshots (made on first use).
std::filesystem::path screenshot_dir();

// One QML engine with the program's types registered and the qml folder as its base.
class SceneEngine {
public:
    SceneEngine();
    ~SceneEngine();
    // Loads a scene from QML text (relative imports resolve against the qml folder) with initial
    // properties; fails the test and returns null on errors.
    QQuickWindow* load_text(const QString& text, const QVariantMap& properties = {});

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

QString text_of(QQuickItem* item);
// The item's rectangle in window coordinates.
QRectF scene_rect(const QQuickItem* item);
// The item's centre, or a point given as fractions of its size, in window coordinates.
QPoint point_in(QQuickItem* item, double fx = 0.5, double fy = 0.5);
void click(QQuickWindow* window, QQuickItem* item, double fx = 0.5, double fy = 0.5);
// Presses at `from`, moves in steps to `to` and releases there (window coordinates).
void drag(QQuickWindow* window, QPoint from, QPoint to);
void key(QQuickWindow* window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Types the characters into the focused item.
void type_text(QQuickWindow* window, const QString& text);

// The window's picture; saved as <screenshot_dir>/<name>.png when a name is given.
QImage grab(QQuickWindow* window, const std::string& name = {});
// The part of the picture covered by the item.
QImage grab_item(QQuickWindow* window, QQuickItem* item);
// Pixels of `image` within `max_distance` (per channel) of `colour`.
int count_near(const QImage& image, QColor colour, int max_distance = 40);

// Asks the root scene to open a media file or project, as its start page, open dialogs and file
// drops do (AppRoot's openSource); whether the open was started.
bool open_source(QQuickWindow* window, const std::string& path);

// One line per entry, for readable failure messages.
std::string as_lines(const std::vector<std::string>& lines);

// Problems with the visible texts below `top` (the window's root when null): texts cut off by their
// own box, by a clipping ancestor or by the window edge, and texts that overlap another text.
std::vector<std::string> text_layout_problems(QQuickWindow* window, QQuickItem* top = nullptr);

}  // namespace vlr::test::scene
