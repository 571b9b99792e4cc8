/*
 * Lets a test run the program's panels on real models and controllers, without the program's own
 * window. A workspace object joins project, export, transcription and recovery and offers QML the
 * calls and signals the panels use; a scene wraps a piece of QML in a window, drives it with
 * synthetic mouse and key events and reads its item tree. The test fixture builds both and hands
 * the workspace and the theme to QML as context properties before the scene is created. Nearly
 * every action ends by running the event loop and drawing a frame, so what is read next is laid
 * out. Teardown goes the other way round, the scene first, because its bindings point at the other
 * objects.
 */
#include "scene_panels_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickStyle>
#include <QTest>
#include <QUrl>

#include "splicora/media_container.h"
#include "support/fixtures.h"
#include "vlr/controllers/qml_types.h"
#include "vlr/models/cuts/join_model.h"
#include "vlr/models/transcription/transcription_state_model.h"

namespace vlr::test {

namespace fs = std::filesystem;

fs::path panels_qml_dir() { return source_dir() / "qml"; }

fs::path panel_clip(const std::string& seconds, const std::string& size) {
    // Length and size are part of the name, so each combination is a fixture of its own: "6" with
    // "320x180" gives scene_panels_6s_320x180.mp4. With 25 frames a second, "-g 25" puts a
    // keyframe at least once a second, and "-bf 0" leaves out B-frames, so frames are stored in
    // the order they are shown.
    return ffmpeg_fixture("scene_panels_" + seconds + "s_" + size + ".mp4",
                          {"-f",       "lavfi",   "-i",       "testsrc2=size=" + size + ":rate=25:duration=" + seconds,
                           "-f",       "lavfi",   "-i",       "sine=frequency=440:duration=" + seconds,
                           "-c:v",     "libx264", "-preset",  "veryfast",
                           "-bf",      "0",       "-g",       "25",
                           "-pix_fmt", "yuv420p", "-c:a",     "aac",
                           "-ar",      "48000",   "-shortest"});
}

// ---- PanelWorkspace -------------------------------------------------------------------------------

PanelWorkspace::PanelWorkspace(const fs::path& dir,
                               const std::function<void(controllers::TranscriptionControllerOptions&)>& customise) {
    // Also creates dir itself, where the settings file below has its place.
    fs::create_directories(dir / "models");
    settings = std::make_unique<models::SettingsModel>(dir / "settings.conf", dir / "keysets");
    tasks = std::make_unique<models::TaskManager>();
    project = std::make_unique<models::ProjectModel>();
    // The transcription options below get the same undo manager, so cuts and transcript edits
    // share one history.
    project->cuts_model()->set_undo_manager(&undo);
    timeline = std::make_unique<models::TimelineBackend>();
    form = std::make_unique<models::ExportFormModel>();
    configuration = std::make_unique<models::ExportConfigurationModel>();
    // Takes plain pointers to the task manager, as the controllers below do to the models, so the
    // order of construction matters: whatever is pointed at has to exist first.
    execution = std::make_unique<models::ExportExecutionModel>(nullptr, tasks.get());
    execution->set_settings_model(settings.get());
    form_controller =
        std::make_unique<controllers::ExportFormController>(form.get(), configuration.get(), settings.get());
    form_controller->register_with_project(project.get());
    export_controller =
        std::make_unique<controllers::ExportController>(execution.get(), configuration.get(), form.get());
    export_controller->register_with_project(project.get());
    controllers::TranscriptionControllerOptions options;
    options.settings_model = settings.get();
    options.undo_manager = &undo;
    options.models_root = (dir / "models").string();
    options.diagnostic_log = [](const std::string&) {};
    // Runs after the defaults are set, so a test can replace any of them, and before the options
    // are moved into the controller. An empty function is skipped, as calling one would throw.
    if (customise) customise(options);
    transcription = std::make_unique<controllers::TranscriptionController>(project.get(), tasks.get(), timeline.get(),
                                                                           std::move(options));
    recovery = std::make_unique<controllers::RecoveryController>(tasks.get());

    connect(project.get(), &models::ProjectModel::cuts_changed, this, [this] { emit cutsChanged(cuts()); });
    // A range selected in the transcript becomes the selection, as the shell connects it.
    connect(transcription.get(), &controllers::TranscriptionController::time_range_selected, this,
            [this](const QVariant& range) {
                // The range arrives as a list of start and end. A list of any other length leaves
                // the selection as it is.
                const QVariantList pair = range.toList();
                if (pair.size() == 2) setSelectionRange(pair[0].toDouble(), pair[1].toDouble());
            });
    connect(project.get(), &models::ProjectModel::media_changed, this, [this] { emit mediaStatusChanged(); });
}

PanelWorkspace::~PanelWorkspace() {
    // Running work is told to stop and the task manager is shut down here, in the body, while the
    // models and controllers that the work reports to still exist. The members are destroyed only
    // after it.
    execution->cancel_export();
    recovery->cancel();
    transcription->stop_transcription();
    tasks->shutdown();
}

QVariantList PanelWorkspace::cuts() const {
    QVariantList out;
    // QML reads each cut as an object with two fields, so a cut from 3 to 4 becomes {start: 3,
    // end: 4}.
    for (const auto& [start, end] : project->get_cuts()) out.push_back(QVariantMap{{"start", start}, {"end", end}});
    return out;
}

QString PanelWorkspace::mediaDisplayName() const {
    const auto& path = project->media_path();
    // With no media open there is no path to take a name from, and the result is an empty string.
    return path ? QString::fromStdString(fs::path(*path).filename().string()) : QString();
}

// Comes from the join model's total and not from the open container, and is turned into seconds as
// a double for QML.
double PanelWorkspace::mediaDuration() const { return project->join_model()->total_duration().to_double(); }

bool PanelWorkspace::hasVideo() const {
    const auto container = project->media_container();
    return container && container->video_stream;
}

bool PanelWorkspace::open(const fs::path& file) {
    const bool opened = project->open_media(file.string());
    // Sent whether or not the file opened, so bindings are read again after a failure too.
    emit mediaStatusChanged();
    return opened;
}

bool PanelWorkspace::openMedia(const QVariant& source) {
    // Only notes what a panel asked for, so a test can check the request. Nothing is loaded; that
    // is what open() is for.
    opened_media = source.toString();
    return true;
}

void PanelWorkspace::seekToTime(double time_value) {
    // The position is stored before the signal goes out, so a handler that asks the project
    // already gets the new value.
    project->set_playback_position(time_value);
    emit playbackPositionChanged(time_value);
}

void PanelWorkspace::setSelectionRange(double start, double end) { project->set_selection(start, end); }

void PanelWorkspace::addCutRange(double start, double end) {
    // The cut is made inside the callback, so that it enters the undo history as one step under
    // its label.
    project->cuts_model()->undoable(models::undo_labels::add_cut_range(start, end), &undo,
                                    [&] { project->cut_range(start, end); });
}

void PanelWorkspace::removeCutRange(double start, double end) {
    project->cuts_model()->undoable(models::undo_labels::remove_cut_range(start, end), &undo,
                                    [&] { project->uncut_range(start, end); });
}

bool PanelWorkspace::beginExport() {
    const auto container = project->media_container();
    if (!container) return false;
    // Stays without a value when subtitles are not to be embedded. That differs from an empty
    // list, which means they are wanted but the transcript holds no segments.
    std::optional<std::vector<Json>> segments;
    if (transcription->embedSubtitles()) {
        segments.emplace();
        for (const auto& record : transcription->state_model()->get_segments()) segments->push_back(*record);
    }
    return export_controller->start_export(container, nullptr, nullptr, false, segments);
}

void PanelWorkspace::cancelExport() { export_controller->cancel_export(); }

bool PanelWorkspace::exportTimelineXml() {
    const auto container = project->media_container();
    // The check comes first because the container is dereferenced in the call; with no media the
    // result is false and nothing is written.
    return container && export_controller->export_xml(*container);
}

// ---- PanelScene -----------------------------------------------------------------------------------

namespace {

// The window's palette by the theme controller's mode, as the scene's root sets it. The roles that
// have a disabled colour are set per colour group: a role set for all groups at once would, when
// its binding is evaluated again on a theme change, overwrite the disabled colour.
constexpr char THEMED_WINDOW_PALETTE[] = R"(
    readonly property bool dark: themeController !== null && themeController.mode === "dark"
    readonly property color textColour: dark ? "#e8e8ea" : "#1d1e21"
    readonly property color buttonColour: dark ? "#2f3236" : "#e9eaee"
    readonly property color disabledColour: dark ? "#6b6e75" : "#a4a7ad"
    color: palette.window
    palette.window: dark ? "#1f2023" : "#f3f3f5"
    palette.base: dark ? "#27292d" : "#ffffff"
    palette.alternateBase: dark ? "#2f3236" : "#e9eaee"
    palette.brightText: "#ffffff"
    palette.highlight: "#4c94ff"
    palette.highlightedText: "#ffffff"
    palette.placeholderText: dark ? "#a3a6ad" : "#5c5f66"
    palette.mid: dark ? "#3c3f44" : "#cfd1d6"
    palette.light: dark ? "#3a3d42" : "#ffffff"
    palette.dark: dark ? "#121314" : "#a0a3a8"
    palette.active.windowText: textColour
    palette.inactive.windowText: textColour
    palette.disabled.windowText: disabledColour
    palette.active.text: textColour
    palette.inactive.text: textColour
    palette.disabled.text: disabledColour
    palette.active.buttonText: textColour
    palette.inactive.buttonText: textColour
    palette.disabled.buttonText: disabledColour
    palette.active.button: buttonColour
    palette.inactive.button: buttonColour
    palette.disabled.button: buttonColour
)";

// Goes depth first and returns the first match, starting with the item itself. When several items
// share a name, as delegates of a view can, the earliest in the tree wins.
QQuickItem* find_item(QQuickItem* item, const QString& object_name) {
    if (item->objectName() == object_name) return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = find_item(child, object_name)) return found;
    return nullptr;
}

// Puts a parent before its children and keeps siblings in order, which fixes the order of the
// texts and faults reported further down.
void collect_items(QQuickItem* item, QList<QQuickItem*>& out) {
    out << item;
    for (QQuickItem* child : item->childItems()) collect_items(child, out);
}

// Where a text's glyphs are drawn, in scene coordinates: a field's within its item (it scrolls), a
// static text's where its content lies (it may run out of its item).
QRectF painted_rect(QQuickItem* text) {
    if (text->inherits("QQuickTextInput")) return text->mapRectToScene(QRectF(0, 0, text->width(), text->height()));
    const double content_width = text->property("contentWidth").toDouble();
    const double content_height = text->property("contentHeight").toDouble();
    // The effective alignment takes mirroring for right-to-left layouts into account, so it tells
    // where the glyphs really are.
    const int alignment = text->property("effectiveHorizontalAlignment").toInt();
    // Left is the default. A centred text 40 wide in an item 100 wide starts at 30; one 100 wide
    // in an item of 60 starts at -20, so it sticks out on both sides, and the rectangle shows
    // that.
    double x = 0;
    if (alignment & Qt::AlignRight)
        x = text->width() - content_width;
    else if (alignment & Qt::AlignHCenter)
        x = (text->width() - content_width) / 2;
    const int valign = text->property("verticalAlignment").toInt();
    double y = 0;
    if (valign & Qt::AlignBottom)
        y = text->height() - content_height;
    else if (valign & Qt::AlignVCenter)
        y = (text->height() - content_height) / 2;
    return text->mapRectToScene(QRectF(x, y, content_width, content_height));
}

// The quotation marks are part of the messages that tests compare as whole strings.
QString describe(QQuickItem* text) { return QStringLiteral("\"%1\"").arg(text->property("text").toString()); }

}  // namespace

PanelScene::PanelScene() {
    // A style can only be chosen before the first Qt Quick Controls type is loaded. Each test
    // makes its own scene in the same process, so later ones find Fusion set and leave it alone.
    if (QQuickStyle::name() != "Fusion") QQuickStyle::setStyle("Fusion");
    controllers::register_qml_types();
    engine.addImportPath(QString::fromStdString(panels_qml_dir().string()));
}

PanelScene::~PanelScene() {
    // The window and its objects have to go before the engine they were created in, so this is
    // done in the body and not left to the order of the members.
    if (window_) window_->close();
    root_.reset();
}

bool PanelScene::load(const QString& body, const QVariantMap& objects) {
    // Has to come before the component is created: the document looks up "theme" by typeof while
    // it is being built and falls back to null if the name is not there yet.
    for (auto it = objects.begin(); it != objects.end(); ++it) engine.rootContext()->setContextProperty(it.key(), *it);
    const QString dir = QString::fromStdString(panels_qml_dir().string());
    // One arg() call fills in all three strings in a single pass, so a "%1" inside the body stays
    // as written. The numbers, not the positions, decide what goes where: the palette (%3) stands
    // before the body (%2).
    const QString document = QStringLiteral(
                                 "import QtQuick\nimport QtQuick.Controls\n"
                                 "import \"file://%1/transcribe\" as Transcribe\n"
                                 "import \"file://%1/export\" as Export\n"
                                 "import \"file://%1/repair\" as Repair\n"
                                 "import \"file://%1/settings\" as Settings\n"
                                 "import \"file://%1/panels/common\" as Common\n"
                                 "ApplicationWindow {\n"
                                 "    id: window\n"
                                 "    width: 1280; height: 800; visible: true\n"
                                 "    property var themeController: typeof theme === \"undefined\" ? null : theme\n"
                                 "%3"
                                 "%2\n"
                                 "}\n")
                                 .arg(dir, body, QString::fromUtf8(THEMED_WINDOW_PALETTE));
    QQmlComponent component(&engine);
    // No such file has to exist. The address only gives the document a place, so that relative
    // paths in the body are resolved from the qml directory.
    component.setData(document.toUtf8(), QUrl::fromLocalFile(dir + "/scene_test.qml"));
    root_.reset(component.create());
    if (!root_) {
        // An ASSERT cannot be used in a function that returns a value, so the failure is recorded
        // with the QML errors and the caller gets false to stop on.
        ADD_FAILURE() << component.errorString().toStdString();
        return false;
    }
    window_ = qobject_cast<QQuickWindow*>(root_.get());
    if (!window_) {
        ADD_FAILURE() << "the scene's root is no window";
        return false;
    }
    // Key presses reach the focused item only in an active window.
    window_->requestActivate();
    settle(100);
    return true;
}

QObject* PanelScene::find(const QString& object_name) const {
    if (!window_) return nullptr;
    // The window's root item holds the content and the overlay with the popups' items (views'
    // delegates are only in the item tree); the popups themselves are objects below the root object.
    if (QQuickItem* found = find_item(window_->contentItem(), object_name)) return found;
    return root_->findChild<QObject*>(object_name);
}

// Judges by the item's centre. A row 40 high in a clipping list 100 high counts as shown with its
// top at 70 (centre 90) and as hidden with its top at 85 (centre 105). It does not notice other
// items lying on top.
bool PanelScene::shown(QQuickItem* item) {
    if (!item || item->width() <= 0 || item->height() <= 0 || !item->window()) return false;
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    // Walks up through all parents because opacity is not passed down as a value: an item can
    // report 1.0 itself inside a parent that is fully transparent.
    for (QQuickItem* it = item; it; it = it->parentItem()) {
        if (!it->isVisible() || it->opacity() <= 0.0) return false;
        // Scrolled out of a clipping view: not on screen.
        if (it->clip() && !it->contains(it->mapFromScene(centre))) return false;
    }
    return true;
}

bool PanelScene::click(QQuickItem* item) {
    settle(0);  // lays out what changed, so the item is where it is drawn
    // A click on a hidden item would land on whatever is drawn at that spot, so it is refused and
    // the caller learns of it.
    if (!shown(item)) return false;
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window_, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    settle();
    return true;
}

void PanelScene::type_into(QQuickItem* item, const QString& text) {
    if (!item) return;
    item->forceActiveFocus();
    // Empties the field first, so the typed text replaces the old one instead of being added to
    // it. The Return at the end makes the field take the entry as finished.
    item->setProperty("text", QString());
    type_text(text);
    QTest::keyClick(window_, Qt::Key_Return);
    settle();
}

void PanelScene::type_text(const QString& text) {
    for (const QChar c : text) {
        // QTest turns only ASCII characters into key codes. "a" (97) is sent as an ordinary key
        // click, while "é" (233) goes out as an unknown key that carries the character as its
        // text.
        if (c.unicode() < 128)
            QTest::keyClick(window_, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, window_, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    settle(10);
}

void PanelScene::press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(window_, key, modifiers);
    settle();
}

// Gives one entry per press, so the result has as many as presses, with an empty string where
// neither the focused item nor a parent has a name. Focus on an unnamed inner part is credited to
// the nearest named parent.
QStringList PanelScene::tab_order(int presses, bool backwards) {
    QStringList out;
    for (int i = 0; i < presses; ++i) {
        // Qt reports Shift+Tab as a key of its own, Backtab, not as Tab with a modifier.
        if (backwards)
            press(Qt::Key_Backtab, Qt::ShiftModifier);
        else
            press(Qt::Key_Tab);
        QQuickItem* focused = window_->activeFocusItem();
        while (focused && focused->objectName().isEmpty()) focused = focused->parentItem();
        out << (focused ? focused->objectName() : QString());
    }
    return out;
}

void PanelScene::settle(int ms) {
    // The wait runs the event loop for timers, bindings and animations. Grabbing the window then
    // forces a frame, and with it the layout still pending, so even settle(0) brings positions up
    // to date.
    QTest::qWait(ms);
    if (window_) window_->grabWindow();
}

fs::path PanelScene::screenshot(const std::string& name) {
    settle();
    const fs::path dir = binary_dir() / "screenshots";
    fs::create_directories(dir);
    const fs::path file = dir / (name + ".png");
    const QImage image = window_->grabWindow();
    // EXPECT and not ASSERT, because the function returns a value: a failed grab or save fails the
    // test, but the path still comes back.
    EXPECT_FALSE(image.isNull());
    EXPECT_TRUE(image.save(QString::fromStdString(file.string())));
    return file;
}

QStringList PanelScene::visible_texts() const {
    QStringList out;
    if (!window_) return out;
    QList<QQuickItem*> items;
    collect_items(window_->contentItem(), items);
    for (QQuickItem* it : items) {
        if (!shown(it)) continue;
        // Takes any item with a text property, not just text items, so a button's caption can
        // appear twice: once for the button and once for the label inside it.
        const QVariant text = it->property("text");
        if (text.isValid() && !text.toString().isEmpty()) out << text.toString();
    }
    return out;
}

QStringList PanelScene::text_layout_faults() const {
    QStringList faults;
    if (!window_) return faults;
    QList<QQuickItem*> items;
    collect_items(window_->contentItem(), items);
    QList<QQuickItem*> texts;
    // Goes by the class names, which also match derived types such as Label and TextField. Buttons
    // are left out, so a caption is not compared with its own button. Blank texts draw nothing and
    // cannot collide.
    for (QQuickItem* it : items)
        if ((it->inherits("QQuickText") || it->inherits("QQuickTextInput")) && shown(it) &&
            !it->property("text").toString().trimmed().isEmpty())
            texts << it;
    for (QQuickItem* text : texts) {
        if (!text->inherits("QQuickText")) continue;
        const bool wraps = text->property("wrapMode").toInt() != 0;
        // Compared with the constant because ElideNone is not zero in Qt: zero stands for eliding
        // on the left.
        const bool elides = text->property("elide").toInt() != Qt::ElideNone;
        // One pixel of slack absorbs rounding: in a width of 30, a content width of 30.6 passes
        // and 31.5 is reported.
        if (!wraps && !elides && text->property("contentWidth").toDouble() > text->width() + 1.0)
            faults << QStringLiteral("%1 is wider than its place (%2 > %3)")
                          .arg(describe(text))
                          .arg(text->property("contentWidth").toDouble())
                          .arg(text->width());
    }
    for (int i = 0; i < texts.size(); ++i) {
        // Each rectangle loses a pixel on every side, so texts that merely touch are no fault. One
        // from 0 to 50 and one from 48 to 90 pass; if the second starts at 47, they are reported.
        const QRectF a = painted_rect(texts[i]).adjusted(1, 1, -1, -1);
        // Starting after i visits each pair once, and the text that comes earlier in the item tree
        // is named first in the message.
        for (int j = i + 1; j < texts.size(); ++j) {
            if (texts[i]->isAncestorOf(texts[j]) || texts[j]->isAncestorOf(texts[i])) continue;
            const QRectF b = painted_rect(texts[j]).adjusted(1, 1, -1, -1);
            if (a.intersects(b)) faults << QStringLiteral("%1 overlaps %2").arg(describe(texts[i]), describe(texts[j]));
        }
    }
    return faults;
}

QStringList PanelScene::text_layout_faults_at_common_sizes() {
    QStringList faults;
    for (const QSize size : {QSize(1280, 800), QSize(1920, 1080)}) {
        // Needs a loaded scene, and leaves the window at the last size, 1920 by 1080. The wait
        // that follows lets the layout catch up before it is judged.
        window_->resize(size);
        settle(100);
        for (const QString& fault : text_layout_faults())
            faults << QStringLiteral("%1x%2: %3").arg(size.width()).arg(size.height()).arg(fault);
    }
    return faults;
}

// ---- PanelTest ------------------------------------------------------------------------------------

void PanelTest::SetUp() {
    // The directory carries the test's name, so settings and models of one test do not reach
    // another.
    dir = scratch_dir(std::string("scene_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The options hook is read here, so a test class has to have set it before this runs. The
    // theme below uses the workspace's settings and therefore comes after it.
    workspace = std::make_unique<PanelWorkspace>(dir, transcription_options);
    theme = std::make_unique<controllers::ThemeController>(qGuiApp, workspace->settings.get());
    scene = std::make_unique<PanelScene>();
}

void PanelTest::TearDown() {
    // QML holds plain pointers to the theme and the workspace, and the theme one to the settings,
    // so each goes before what it points at.
    scene.reset();
    theme.reset();
    workspace.reset();
}

bool PanelTest::load_panel(const QString& body, QVariantMap objects) {
    // The map is the function's own copy, so the caller's stays unchanged. Entries named "ws" or
    // "theme" that the caller passed are replaced.
    objects.insert("ws", QVariant::fromValue<QObject*>(workspace.get()));
    objects.insert("theme", QVariant::fromValue<QObject*>(theme.get()));
    return scene->load(body, objects);
}

QString PanelTest::text_of(const QString& object_name) const {
    const QQuickItem* item = scene->item(object_name);
    // A missing item gives the same empty string as an item without text, so an empty result does
    // not prove that the item exists.
    return item ? item->property("text").toString() : QString();
}

}  // namespace vlr::test
