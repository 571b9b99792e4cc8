/*
 * Builds QML windows for tests, drives them with simulated mouse and keyboard input, and inspects
 * what they show. SceneEngine creates a window from QML text and owns it until the engine goes;
 * load_panel() wraps a panel in a themed window first. Tests then look items up by object name and
 * act on them, and the click and key helpers end in settle(), which draws a frame so that the next
 * step meets a current layout. The layout checks walk the visible items and return their findings
 * as text, an empty list meaning none. rerun_under_xvfb() can hand the running test to a child
 * process with a virtual display instead.
 */
#include "scene_harness.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QMetaObject>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickStyle>
#include <QTest>
#include <QUrl>

#include <cstdlib>
#include <mutex>

#include "support/fixtures.h"
#include "support/qt_support.h"
#include "vlr/controllers/qml_types.h"

namespace vlr::test::scene {
namespace fs = std::filesystem;

namespace {

// Environment variable set for the child process; finding it there keeps the child from starting
// yet another child.
constexpr char CHILD_MARK[] = "VLR_SCENE_UNDER_XVFB";

// Linux only, as it relies on /proc. With the error_code overload a failure gives an empty path
// instead of an exception.
fs::path self_exe() {
    std::error_code ec;
    return fs::read_symlink("/proc/self/exe", ec);
}

// Adds parents before their children. A hidden or fully transparent item drops out with its whole
// subtree. Opacity is tested at each level because an item's own value does not reflect that of
// its parents.
void collect(QQuickItem* item, std::vector<QQuickItem*>& out) {
    if (!item || !item->isVisible() || item->opacity() <= 0.0) return;
    out.push_back(item);
    for (QQuickItem* child : item->childItems()) collect(child, out);
}

// Depth first, so with duplicate names the first match in tree order wins. With visible_only a
// hidden item also ends the search below it; opacity plays no part.
QQuickItem* find_in(QQuickItem* item, const QString& name, bool visible_only) {
    if (!item || (visible_only && !item->isVisible())) return nullptr;
    if (item->objectName() == name) return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = find_in(child, name, visible_only)) return found;
    return nullptr;
}

// Looks at real ancestors only: an item does not count as its own.
bool is_ancestor(const QQuickItem* maybe_ancestor, const QQuickItem* item) {
    for (const QQuickItem* p = item->parentItem(); p; p = p->parentItem())
        if (p == maybe_ancestor) return true;
    return false;
}

// The rectangle the text's glyphs take, in scene coordinates: a field's whole box (it scrolls), a
// static text's content where its alignment puts it (it may run out of its box).
QRectF painted_rect(QQuickItem* text) {
    // Multi-line and single-line input items are not QQuickText, so they take this branch and are
    // measured by their box.
    if (!text->inherits("QQuickText")) return text->mapRectToScene(QRectF(0, 0, text->width(), text->height()));
    const double w = text->width(), h = text->height();
    const double cw = text->property("contentWidth").toDouble();
    const double ch = text->property("contentHeight").toDouble();
    const double left = text->property("leftPadding").toDouble();
    const double right = text->property("rightPadding").toDouble();
    const double top = text->property("topPadding").toDouble();
    const double bottom = text->property("bottomPadding").toDouble();
    // The effective alignment already includes mirroring for right-to-left layouts, so left and
    // right need no swapping here.
    const int halign = text->property("effectiveHorizontalAlignment").toInt();
    const int valign = text->property("verticalAlignment").toInt();
    // With width 200, content 60 and paddings of 10, left-aligned text begins at 10, right-aligned
    // at 200 - 10 - 60 = 130 and centred at 10 + (200 - 20 - 60) / 2 = 70. Content wider than the
    // box gives a negative offset when centred or right-aligned, which is how overflow on the left
    // is seen.
    double x = left;
    if (halign & Qt::AlignRight)
        x = w - right - cw;
    else if (halign & Qt::AlignHCenter)
        x = left + (w - left - right - cw) / 2;
    double y = top;
    if (valign & Qt::AlignBottom)
        y = h - bottom - ch;
    else if (valign & Qt::AlignVCenter)
        y = top + (h - top - bottom - ch) / 2;
    return text->mapRectToScene(QRectF(x, y, cw, ch));
}

// Text items often have no name, so the nearest named ancestor says where the text is, or "?" if
// there is none. The text is cut to 60 characters to keep messages short.
std::string describe(QQuickItem* item) {
    QString name = item->objectName();
    for (QQuickItem* p = item->parentItem(); name.isEmpty() && p; p = p->parentItem()) name = p->objectName();
    return "\"" + item->property("text").toString().left(60).toStdString() + "\" (in " +
           (name.isEmpty() ? std::string("?") : name.toStdString()) + ")";
}

// GTEST_SKIP() returns from the function it stands in without a value, so it cannot be used
// directly in rerun_under_xvfb(), which returns bool.
void skip_like_the_child(const std::string& out) { GTEST_SKIP() << out; }

}  // namespace

// True means the current test has been run in a child process and the caller should return; false
// means it has to run here. That is so in the child itself, on a platform other than offscreen,
// and where xvfb-run is not installed. It needs a current test, so it must be called from inside
// one.
bool rerun_under_xvfb() {
    if (std::getenv(CHILD_MARK)) return false;
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) return false;
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) return false;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Suite and test name together select this one test in the child.
    const std::string filter = std::string("--gtest_filter=") + info->test_suite_name() + "." + info->name();
    // -a picks a free display number. The virtual screen is larger than the 1920x1080 window of
    // the layout check, so that size fits on it.
    const auto result = run_process({"xvfb-run", "-a", "-s", "-screen 0 2200x1400x24", self_exe().string(), filter},
                                    {{"QT_QPA_PLATFORM", "xcb"}, {CHILD_MARK, "1"}, {"QT_QUICK_BACKEND", "software"}});
    // A failure in the child becomes a failure of this test, with the child's output attached.
    EXPECT_EQ(result.exit_code, 0) << result.out << result.err;
    // A test the child skipped is skipped here as well.
    if (result.out.find("[  SKIPPED ]") != std::string::npos) skip_like_the_child(result.out);
    return true;
}

fs::path qml_dir() {
    if (const char* other = std::getenv("VLR_SCENE_QML")) return other;
    return source_dir() / "qml";
}

// The control style the program uses; set before the first scene loads its controls.
void use_the_programs_style() {
    // Left alone if it is already set, so that a second engine in the same process does not set
    // the style again after controls have been loaded.
    if (QQuickStyle::name() != QLatin1String("Fusion")) QQuickStyle::setStyle(QStringLiteral("Fusion"));
}

fs::path screenshot_dir() {
    const fs::path dir = binary_dir() / "scene_screenshots";
    fs::create_directories(dir);
    return dir;
}

// Style and types are set up before a scene can be loaded through this engine. The slash at the
// end of the base URL matters: without it, relative addresses would resolve beside the qml
// directory instead of inside it.
SceneEngine::SceneEngine() : engine_(std::make_unique<QQmlApplicationEngine>()) {
    use_the_programs_style();
    controllers::register_qml_types();
    engine_->setBaseUrl(QUrl::fromLocalFile(QString::fromStdString(qml_dir().string()) + "/"));
    engine_->setOutputWarningsToStandardError(true);
}

// The windows go first, because their bindings and contexts still use the engine while they are
// being destroyed.
SceneEngine::~SceneEngine() {
    roots_.clear();
    engine_.reset();
}

// Returns null and records a test failure if the text does not compile or its root is not a
// window. The returned pointer is borrowed: the window lives as long as this engine.
QQuickWindow* SceneEngine::load_text(const QString& text, const QVariantMap& properties) {
    QQmlComponent component(engine_.get());
    // The file name only serves as an address inside the qml directory, so that imports such as
    // "common" resolve there.
    component.setData(text.toUtf8(),
                      QUrl::fromLocalFile(QString::fromStdString(qml_dir().string()) + "/scene_test.qml"));
    QObject* object = component.createWithInitialProperties(properties);
    if (!object) {
        ADD_FAILURE() << component.errorString().toStdString();
        return nullptr;
    }
    auto* window = qobject_cast<QQuickWindow*>(object);
    if (!window) {
        ADD_FAILURE() << "the scene's root is no window";
        // A created root object belongs to the caller, so it is deleted here; on success roots_
        // takes it over instead.
        delete object;
        return nullptr;
    }
    roots_.emplace_back(object);
    return window;
}

QQuickWindow* SceneEngine::load_panel(const QString& body, const QVariantMap& objects) {
    // Set before the document is created, since its bindings read these names at once. They stay
    // in the root context, so a later panel of the same engine sees them too unless it sets them
    // anew.
    for (auto it = objects.begin(); it != objects.end(); ++it)
        engine_->rootContext()->setContextProperty(it.key(), *it);
    // The typeof test lets a panel load without a theme object, in light mode with normal margins.
    // arg() is called once, so a "%1" inside the body is left as it is.
    const QString document = QStringLiteral(
                                 "import QtQuick\nimport QtQuick.Controls\n"
                                 "import \"common\"\n"
                                 "import \"transcription\" as Transcribe\n"
                                 "import \"export\" as Export\n"
                                 "import \"mp4_recovery\" as Recovery\n"
                                 "import \"settings\" as Settings\n"
                                 "import \"panels/common\" as Common\n"
                                 "ThemedWindow {\n"
                                 "    id: window\n"
                                 "    width: 1280; height: 800; visible: true\n"
                                 "    property var themeController: typeof theme === \"undefined\" ? null : theme\n"
                                 "    Binding { target: Theme; property: \"mode\"; "
                                 "value: window.themeController ? window.themeController.mode : \"light\" }\n"
                                 "    Binding { target: Theme; property: \"marginMode\"; "
                                 "value: window.themeController ? window.themeController.marginMode : \"normal\" }\n"
                                 "%1\n"
                                 "}\n")
                                 .arg(body);
    QQuickWindow* window = load_text(document);
    if (!window) return nullptr;
    // Key events and active focus need an active window.
    window->requestActivate();
    settle(window, 100);
    return window;
}

void show(QQuickWindow* window, int width, int height) {
    window->resize(width, height);
    window->show();
    window->requestActivate();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    spin_until([&] { return window->width() == width && window->height() == height; }, 2000);
    QTest::qWait(50);
}

namespace {

// Qt's message handler is a plain function without user data, so what it needs is kept in one
// process-wide state. Messages can arrive from other threads, hence the lock.
struct PrintedState {
    std::mutex lock;
    std::string part;
    std::vector<std::string> lines;
    QtMessageHandler earlier = nullptr;
};

PrintedState& printed() {
    static PrintedState state;
    return state;
}

// Keeps warnings and critical messages that contain the wanted part, or all of them if the part is
// empty. Messages of every type are still passed on to the earlier handler.
void keep_printed(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    PrintedState& state = printed();
    QtMessageHandler earlier = nullptr;
    {
        std::lock_guard guard(state.lock);
        const std::string text = message.toStdString();
        if ((type == QtWarningMsg || type == QtCriticalMsg) &&
            (state.part.empty() || text.find(state.part) != std::string::npos))
            state.lines.push_back(text);
        // Copied under the lock and called after it is released, so slow output in the earlier
        // handler does not hold up other threads.
        earlier = state.earlier;
    }
    if (earlier) earlier(type, context, message);
}

}  // namespace

// Starts a new collection and drops lines left from an earlier one. The state is shared, so keep
// only one of these objects alive at a time: a second would replace the first one's part, lines
// and earlier handler.
PrintedWarnings::PrintedWarnings(std::string part) {
    PrintedState& state = printed();
    std::lock_guard guard(state.lock);
    state.part = std::move(part);
    state.lines.clear();
    // Installed with the lock held, so a message that arrives in between waits until the earlier
    // handler has been stored.
    state.earlier = qInstallMessageHandler(&keep_printed);
}

PrintedWarnings::~PrintedWarnings() {
    PrintedState& state = printed();
    std::lock_guard guard(state.lock);
    qInstallMessageHandler(state.earlier);
    state.earlier = nullptr;
}

std::vector<std::string> PrintedWarnings::lines() const {
    PrintedState& state = printed();
    std::lock_guard guard(state.lock);
    return state.lines;
}

// Finds only items that are visible, and needs a window; named() also finds hidden items and
// answers null for a null window.
QQuickItem* find(QQuickWindow* window, const QString& name) { return find_in(window->contentItem(), name, true); }

QQuickItem* named(QQuickWindow* window, const QString& name) {
    return window ? find_in(window->contentItem(), name, false) : nullptr;
}

QObject* named_object(QQuickWindow* window, const QString& name) {
    if (!window) return nullptr;
    // The window's content item holds the content and the overlay with the popups' items (views'
    // delegates are only in the item tree); the popups themselves are objects below the window.
    if (QQuickItem* found = named(window, name)) return found;
    return window->findChild<QObject*>(name);
}

// An item counts as shown if its centre lies inside every clipping ancestor. In a list 100 high, a
// row from 80 to 110 has its centre at 95 and is shown; one from 90 to 120 has it at 105 and is
// not. Being disabled, covered by another item or outside the window is not looked at.
bool shown(QQuickItem* item) {
    if (!item || item->width() <= 0 || item->height() <= 0 || !item->window()) return false;
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    for (QQuickItem* it = item; it; it = it->parentItem()) {
        if (!it->isVisible() || it->opacity() <= 0.0) return false;
        if (it->clip() && !it->contains(it->mapFromScene(centre))) return false;
    }
    return true;
}

// Looks again on every pass, so the item may be created or become visible during the wait; null
// after the timeout.
QQuickItem* wait_for(QQuickWindow* window, const QString& name, int timeout_ms) {
    QQuickItem* found = nullptr;
    spin_until([&] { return (found = find(window, name)) != nullptr; }, timeout_ms);
    return found;
}

QString text_of(QQuickItem* item) { return item ? item->property("text").toString() : QString(); }

QRectF scene_rect(const QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }

// fx and fy are fractions of the item's size: 0.5 and 0.5 give the centre, 0 and 0 the top left
// corner.
QPoint point_in(QQuickItem* item, double fx, double fy) {
    return item->mapToScene(QPointF(item->width() * fx, item->height() * fy)).toPoint();
}

// Grabbing the window makes it lay out and draw at once, so positions read afterwards are current.
// A null or hidden window only gets the wait.
void settle(QQuickWindow* window, int ms) {
    QTest::qWait(ms);
    if (window && window->isVisible()) window->grabWindow();
}

// True means the mouse event was sent, not that the item reacted to it: a disabled button gives
// true as well.
bool click(QQuickWindow* window, QQuickItem* item, double fx, double fy) {
    if (!item) {
        ADD_FAILURE() << "no item to click";
        return false;
    }
    settle(window, 0);  // lays out what changed, so the item is clicked where it is drawn
    if (!shown(item)) {
        ADD_FAILURE() << "not on screen: " << item->objectName().toStdString();
        return false;
    }
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, point_in(item, fx, fy));
    settle(window);
    return true;
}

bool click(QQuickWindow* window, const QString& name) {
    // Hidden items are found too, so a failure can tell a name that does not exist from an item
    // that is not on screen.
    QQuickItem* item = named(window, name);
    if (!item) {
        ADD_FAILURE() << "no item named " << name.toStdString();
        return false;
    }
    return click(window, item);
}

void drag(QQuickWindow* window, QPoint from, QPoint to) {
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
    constexpr int STEPS = 8;
    for (int i = 1; i <= STEPS; ++i) {
        // Multiplying before dividing lets the last step land on the target. For a distance of 3,
        // dividing first would round 3 / 8 to 0 and the mouse would not move at all.
        QTest::mouseMove(window, from + (to - from) * i / STEPS);
        QTest::qWait(5);
    }
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, to);
    QTest::qWait(20);
}

void key(QQuickWindow* window, int k, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(window, static_cast<Qt::Key>(k), modifiers);
    settle(window);
}

void type_text(QQuickWindow* window, const QString& text) {
    for (const QChar c : text) {
        // The character form of keyClick() covers ASCII only; other characters are sent as text
        // with an unknown key.
        if (c.unicode() < 128)
            QTest::keyClick(window, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    QTest::qWait(20);
}

void type_into(QQuickWindow* window, QQuickItem* item, const QString& text) {
    if (!item) {
        ADD_FAILURE() << "no item to type into";
        return;
    }
    // Typing goes to whatever has focus, so the item takes it first. Old text is cleared, or the
    // new one would be added to it, and Return at the end lets the field commit its value.
    item->forceActiveFocus();
    item->setProperty("text", QString());
    type_text(window, text);
    key(window, Qt::Key_Return);
}

QStringList tab_order(QQuickWindow* window, int presses, bool backwards) {
    QStringList out;
    for (int i = 0; i < presses; ++i) {
        if (backwards)
            key(window, Qt::Key_Backtab, Qt::ShiftModifier);
        else
            key(window, Qt::Key_Tab);
        // Focus may sit on an unnamed inner item, so the nearest named ancestor is reported. If
        // there is none an empty string is added, which keeps one entry per press.
        QQuickItem* focused = window->activeFocusItem();
        while (focused && focused->objectName().isEmpty()) focused = focused->parentItem();
        out << (focused ? focused->objectName() : QString());
    }
    return out;
}

// Texts come in tree order, which need not be reading order.
QStringList visible_texts(QQuickWindow* window) {
    std::vector<QQuickItem*> items;
    collect(window->contentItem(), items);
    QStringList out;
    for (QQuickItem* item : items) {
        if (!shown(item)) continue;
        const QVariant text = item->property("text");
        if (text.isValid() && !text.toString().isEmpty()) out << text.toString();
    }
    return out;
}

// An empty name only returns the image and saves nothing.
QImage grab(QQuickWindow* window, const std::string& name) {
    QTest::qWait(30);
    QImage image = window->grabWindow();
    EXPECT_FALSE(image.isNull());
    if (!name.empty())
        EXPECT_TRUE(image.save(QString::fromStdString((screenshot_dir() / (name + ".png")).string()))) << name;
    return image;
}

QImage grab_item(QQuickWindow* window, QQuickItem* item) {
    const QImage image = grab(window);
    const double ratio = image.devicePixelRatio();
    const QRectF r = scene_rect(item);
    // The image is in device pixels, the item's rectangle in scene units. At a ratio of 2, an item
    // at (10, 10) of size 50x20 is copied from (20, 20) with size 100x40.
    return image.copy(QRectF(r.topLeft() * ratio, r.size() * ratio).toRect());
}

int count_near(const QImage& image, QColor colour, int max_distance) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Each channel has to be within the distance by itself. With 100 wanted and a distance
            // of 10, values from 90 to 110 count; 111 in one channel rules the pixel out.
            if (std::abs(c.red() - colour.red()) <= max_distance &&
                std::abs(c.green() - colour.green()) <= max_distance &&
                std::abs(c.blue() - colour.blue()) <= max_distance)
                ++n;
        }
    return n;
}

bool open_source(QQuickWindow* window, const std::string& path) {
    // QML functions without declared types take and return QVariant, so the call must use that
    // type to match. If the call fails the value stays invalid and the result is false.
    QVariant started;
    EXPECT_TRUE(QMetaObject::invokeMethod(window, "openSource", Q_RETURN_ARG(QVariant, started),
                                          Q_ARG(QVariant, QString::fromStdString(path))));
    return started.toBool();
}

// Opens and closes each dialog once and shows the transcribe page, so that objects made on first
// use exist afterwards. The page shown before is restored at the end.
void open_each_made_on_first_use(QQuickWindow* window) {
    QObject* commands = named_object(window, "commands");
    ASSERT_NE(commands, nullptr);
    const auto run = [&](const char* command) {
        QVariant resolved;
        EXPECT_TRUE(QMetaObject::invokeMethod(commands, "run", Q_RETURN_ARG(QVariant, resolved),
                                              Q_ARG(QVariant, QString::fromLatin1(command))));
        EXPECT_TRUE(resolved.toBool()) << command;
    };
    const bool has_media = window->property("hasMedia").toBool();
    struct Dialog {
        const char* command;
        const char* name;
    };
    for (const Dialog& dialog :
         {Dialog{"open_export", "exportDialog"}, Dialog{"open_settings", "settingsDialog"},
          Dialog{"open_feedback", "feedbackDialog"}, Dialog{"recovery_recording", "recoveryDialog"}}) {
        // The export dialog is left out when no media is open. One side is made a std::string
        // because comparing two char pointers would compare addresses.
        if (!has_media && dialog.name == std::string("exportDialog")) continue;
        run(dialog.command);
        const auto visible = [&] {
            // Looked up on every poll, since the dialog may not exist until its command has run; a
            // missing one counts as not visible.
            QObject* popup = named_object(window, dialog.name);
            return popup && popup->property("visible").toBool();
        };
        EXPECT_TRUE(spin_until(visible, 5000)) << dialog.name << " did not open";
        if (QObject* popup = named_object(window, dialog.name)) QMetaObject::invokeMethod(popup, "close");
        EXPECT_TRUE(spin_until([&] { return !visible(); }, 5000)) << dialog.name << " did not close";
    }
    const QVariant page = window->property("currentPageKey");
    // The page's command needs media; the window's own call shows it without.
    EXPECT_TRUE(QMetaObject::invokeMethod(window, "showPage", Q_ARG(QVariant, QStringLiteral("transcribe"))));
    EXPECT_NE(named(window, "transcribeWorkspace"), nullptr) << "the transcribe page was not made";
    EXPECT_TRUE(QMetaObject::invokeMethod(window, "showPage", Q_ARG(QVariant, page)));
    settle(window);
}

std::string as_lines(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) out += line + "\n";
    return out;
}

// Checks the texts below top, or those of the whole window if top is null. One text can give
// several findings.
std::vector<std::string> text_layout_problems(QQuickWindow* window, QQuickItem* top) {
    std::vector<QQuickItem*> items;
    collect(top ? top : window->contentItem(), items);
    const QRectF window_rect(0, 0, window->width(), window->height());
    // A difference of up to one unit passes as rounding.
    constexpr double SLACK = 1.0;
    std::vector<std::pair<QQuickItem*, QRectF>> texts;
    std::vector<std::string> problems;
    for (QQuickItem* item : items) {
        const bool field = item->inherits("QQuickTextInput");
        // Blank texts paint nothing, so they can neither be cut off nor overlap.
        if ((!item->inherits("QQuickText") && !field) || item->property("text").toString().trimmed().isEmpty())
            continue;
        QRectF rect = painted_rect(item);
        if (rect.isEmpty()) continue;
        // Texts a clipping ancestor hides completely are not on screen (a list row scrolled away).
        bool hidden = false, cut = false;
        for (QQuickItem* p = item->parentItem(); p; p = p->parentItem()) {
            if (!p->clip()) continue;
            const QRectF clip = scene_rect(p);
            // One clipping ancestor that misses the text completely is enough to hide it, even if
            // another only cuts it.
            if (!clip.intersects(rect))
                hidden = true;
            else if (!clip.adjusted(-SLACK, -SLACK, SLACK, SLACK).contains(rect))
                cut = true;
        }
        if (hidden) continue;
        // A field scrolls its text inside its box: only where it is drawn counts.
        if (field) {
            texts.emplace_back(item, rect);
            continue;
        }
        // Elided in the middle is the form for file names and paths that may be longer than their
        // place; elided at an end is interface text cut short.
        if (item->property("truncated").toBool() && item->property("elide").toInt() != Qt::ElideMiddle)
            problems.push_back("elided: " + describe(item));
        const bool wraps = item->property("wrapMode").toInt() != 0;
        // Applies to text that neither wraps nor elides: in a box 100 wide, content of 120 is
        // reported and content of 101 passes.
        if (!wraps && item->property("contentWidth").toDouble() > item->width() + SLACK &&
            item->property("elide").toInt() == Qt::ElideNone)
            problems.push_back("wider than its box: " + describe(item));
        if (cut) problems.push_back("cut off by a clipping parent: " + describe(item));
        if (!window_rect.adjusted(-SLACK, -SLACK, SLACK, SLACK).contains(rect))
            problems.push_back("outside the window: " + describe(item));
        texts.emplace_back(item, rect);
    }
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const auto& [a, ra] = texts[i];
            const auto& [b, rb] = texts[j];
            // A text placed inside another text's item is nested on purpose and does not count as
            // an overlap.
            if (is_ancestor(a, b) || is_ancestor(b, a)) continue;
            const QRectF both = ra.intersected(rb);
            // Line boxes may touch slightly: a shared area of 40x1.5 passes, one of 40x3 is
            // reported.
            if (both.width() > 2 * SLACK && both.height() > 2 * SLACK)
                problems.push_back("overlaps: " + describe(a) + " and " + describe(b));
        }
    return problems;
}

// Findings carry the size they were seen at. The window is left at the last size tried, which also
// holds for screenshots taken afterwards.
std::vector<std::string> text_layout_problems_at_common_sizes(QQuickWindow* window) {
    std::vector<std::string> problems;
    for (const QSize size : {QSize(1280, 800), QSize(1920, 1080)}) {
        const std::string prefix = std::to_string(size.width()) + "x" + std::to_string(size.height()) + ": ";
        // The window system applies a resize when it gets to it; the texts are looked at once the
        // window has the size and a frame has been made for it (grabbing one lays out every item
        // that asked for it), whatever the time that takes.
        window->resize(size);
        // A size that is not reached becomes a finding of its own, and the next size is still
        // tried.
        if (!spin_until([&] { return window->size() == size; })) {
            problems.push_back(prefix + "the window did not take the size");
            continue;
        }
        settle(window, 100);
        for (const std::string& problem : text_layout_problems(window)) problems.push_back(prefix + problem);
    }
    return problems;
}

}  // namespace vlr::test::scene
