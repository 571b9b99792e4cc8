// The start page of the real scene in a real window: what it shows, light and dark, and that its
// texts fit at the two usual window sizes.
#include <gtest/gtest.h>

#include "app_scene.h"
#include "scene_harness.h"
#include "support/qt_support.h"
#include "vlr/controllers/media_session_controller.h"

#include <QColor>
#include <QImage>
#include <QQmlListReference>
#include <QQuickItem>
#include <QUrl>

#include <cmath>
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <vector>

namespace vlr::test::scene {
namespace {

TEST(AppScene, TheStartPageOffersToOpenAFileInBothThemesAndItsTextsFit) {
    if (rerun_under_xvfb()) return;
    AppScene app("scene_start");
    ASSERT_NE(app.window, nullptr);
    struct Size {
        int width, height;
    };
    for (const Size size : {Size{1280, 800}, Size{1920, 1080}}) {
        show(app.window, size.width, size.height);
        for (const char* mode : {"light", "dark"}) {
            app.shell->set_theme_mode(mode);
            ASSERT_NE(wait_for(app.window, "startView"), nullptr);
            EXPECT_EQ(text_of(find(app.window, "startTitle")), "Open a recording to start editing");
            ASSERT_NE(find(app.window, "startOpenMediaButton"), nullptr);
            ASSERT_NE(find(app.window, "startOpenProjectButton"), nullptr);
            EXPECT_EQ(find(app.window, "cutWorkspace"), nullptr) << "no editing page without media";
            const std::string name = "start_" + std::string(mode) + "_" + std::to_string(size.width);
            const QImage shot = grab(app.window, name);
            EXPECT_EQ(shot.width(), size.width * shot.devicePixelRatio());
            EXPECT_EQ(as_lines(text_layout_problems(app.window)), "") << name;
        }
    }
    // The dark page is dark.
    const QImage dark = grab(app.window);
    EXPECT_LT(dark.pixelColor(5, dark.height() / 2).lightness(), 80);
}

TEST(AppScene, AFileThatCannotBeOpenedSaysWhyAndARecordingWithoutItsIndexIsOfferedForRecovery) {
    if (rerun_under_xvfb()) return;
    AppScene app("scene_open_failures");
    ASSERT_NE(app.window, nullptr);
    show(app.window, 1280, 800);
    ASSERT_NE(app.window->property("appWorkspaceController").value<QObject*>(), nullptr);

    EXPECT_FALSE(open_source(app.window, (app.dir / "gone.mp4").string()));
    EXPECT_EQ(text_of(wait_for(app.window, "startErrorLabel")),
              "Could not open gone.mp4: the file does not exist or cannot be read.");

    const auto recording =
        ffmpeg_fixture("scene_unfinished.mp4", {"-f", "lavfi", "-i", "testsrc2=size=160x90:rate=25:duration=2", "-c:v",
                                                "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"});
    const auto damaged = cut_before_moov(recording);
    ASSERT_TRUE(open_source(app.window, damaged.string()));
    QQuickItem* offer = wait_for(app.window, "recoveryOfferText", 10000);
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(text_of(offer).startsWith(QString::fromStdString(damaged.filename().string()) + " has no index"))
        << text_of(offer).toStdString();
    EXPECT_NE(find(app.window, "startView"), nullptr) << "the start page stays";
    grab(app.window, "recovery_offer");
    click(app.window, find(app.window, "recoveryOfferReject"));
    EXPECT_TRUE(spin_until([&] { return find(app.window, "recoveryOfferText") == nullptr; }, 2000));
    grab(app.window, "after_recovery_offer");
}

// A file named on the command line that cannot be opened is said in the window, on the start page:
// a project that is no project, and a file that is no media.
TEST(AppScene, AFileFromTheCommandLineThatCannotBeOpenedSaysWhyInTheWindow) {
    if (rerun_under_xvfb()) return;
    const std::filesystem::path dir = scratch_dir("scene_command_line_files");
    write_text(dir / "broken.vlrproj", "{\"version\": \"1.0\", \"cuts\": [");
    write_text(dir / "notes.mp4", "Shopping list\nmilk\n");
    struct Case {
        std::filesystem::path file;
        std::string message;
    };
    for (const Case& c : {Case{dir / "broken.vlrproj", "Failed to load project: " + (dir / "broken.vlrproj").string() +
                                                           " (it is not a project file: its content is not JSON)"},
                          Case{dir / "notes.mp4", "notes.mp4 is not a video or audio file, or it is damaged."}}) {
        SCOPED_TRACE(c.file.filename().string());
        AppScene app("scene_command_line_" + c.file.stem().string(), false, {}, {}, std::nullopt,
                     QString::fromStdString(c.file.string()));
        ASSERT_NE(app.window, nullptr);
        app.shell->show();
        show(app.window, 1280, 800);
        QQuickItem* label = wait_for(app.window, "startErrorLabel", 10000);
        ASSERT_NE(label, nullptr);
        ASSERT_TRUE(spin_until([&] { return shown(label) && !text_of(label).isEmpty(); }, 10000));
        EXPECT_EQ(text_of(label).toStdString(), c.message);
        grab(app.window, "command_line_" + c.file.stem().string());
    }
}

// The window's file dialog of this title; null when it has none.
QObject* file_dialog(QQuickWindow* window, const QString& title) {
    for (QObject* child : window->findChildren<QObject*>())
        if (child->inherits("QQuickFileDialog") && child->property("title").toString() == title) return child;
    return nullptr;
}

TEST(AppScene, SaveAsProposesTheProjectBesideTheMediaWhateverItsName) {
    if (rerun_under_xvfb()) return;
    AppScene app("scene_save_as");
    ASSERT_NE(app.window, nullptr);
    show(app.window, 1280, 800);
    QObject* ws = app.window->property("appWorkspaceController").value<QObject*>();
    ASSERT_NE(ws, nullptr);
    // A name with the characters a URL gives a meaning of their own.
    const auto media = app.dir / "take #2 100%.m4a";
    std::filesystem::copy_file(
        ffmpeg_fixture("scene_save_as.m4a", {"-f", "lavfi", "-i", "sine=duration=1", "-c:a", "aac"}), media,
        std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(open_source(app.window, media.string()));
    ASSERT_TRUE(spin_until([&] { return child(ws, "mediaSession")->property("mediaDuration").toDouble() > 0; }, 10000));

    QString suggested;
    ASSERT_TRUE(QMetaObject::invokeMethod(child(ws, "projectIOController"), "suggested_project_file_name",
                                          Q_RETURN_ARG(QString, suggested)));
    ASSERT_TRUE(suggested.endsWith("take #2 100%.vlrproj")) << suggested.toStdString();
    ASSERT_TRUE(QMetaObject::invokeMethod(app.window, "saveAs"));
    QObject* dialog = file_dialog(app.window, "Save the project");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->property("selectedFile").toUrl().toLocalFile(), suggested);
    QMetaObject::invokeMethod(dialog, "close");
}

// Opens a 2-second 320x180 H.264 clip with B-frames (made as `name`.mkv) in a shown 1280x800 window
// while its index is held back: the file stays "loading" until `release` is set.
bool open_with_the_index_held(AppScene& app, const std::string& name, std::promise<void>& release) {
    show(app.window, 1280, 800);
    const auto path = ffmpeg_fixture(name + ".mkv", {"-f", "lavfi", "-i", "testsrc2=size=320x180:rate=25:duration=2",
                                                     "-c:v", "libx264", "-bf", "2", "-g", "25"});
    app.workspace()->media_session()->set_index_hold(release.get_future().share());
    return open_source(app.window, path.string());
}

// A file being opened shows its first picture in the preview while its index is still read (held
// back here), and the picture stays when the file is attached.
TEST(AppScene, AFileBeingOpenedShowsItsFirstPictureBeforeItsIndex) {
    if (rerun_under_xvfb()) return;
    AppScene app("scene_first_picture");
    ASSERT_NE(app.window, nullptr);
    controllers::MediaSessionController* media = app.workspace()->media_session();
    std::promise<void> release;
    ASSERT_TRUE(open_with_the_index_held(app, "scene_first_picture", release));
    const bool early = spin_until([&] { return media->first_picture_shown(); });
    const auto picture_shown = [&] {
        settle(app.window);
        QQuickItem* video = find(app.window, "videoPreview");
        if (!video || !video->property("hasFrame").toBool() || find(app.window, "previewPlaceholder")) return false;
        // The picture, not the preview's background, fills the video's rectangle.
        const QImage image = grab_item(app.window, video);
        const QColor background = find(app.window, "previewArea")->property("color").value<QColor>();
        return !image.isNull() && count_near(image, background, 8) < image.width() * image.height() / 4;
    };
    const bool shown_before_the_index = early && picture_shown();
    EXPECT_EQ(app.workspace()->media_session()->property("mediaStatus").toString(), QStringLiteral("loading"));
    grab(app.window, "first_picture_before_the_index");
    release.set_value();
    media->set_index_hold({});
    ASSERT_TRUE(early) << "no first picture while the index was held back";
    EXPECT_TRUE(shown_before_the_index);
    ASSERT_TRUE(spin_until([&] { return media->property("mediaStatus").toString() == QStringLiteral("ready"); }));
    EXPECT_TRUE(picture_shown()) << "the picture stays once the file is attached";
}

// While a file opens the window draws what changes, and no more: nothing on the page the open
// leaves, and no fade of the side panel's scroll bar (it is in sight exactly while it is on), ask
// for frame after frame. Under a software renderer each such frame holds the window for its time.
TEST(AppScene, AFileBeingOpenedRunsNoIndicatorOutOfSightAndTheSidePanelsBarHasNoFade) {
    if (rerun_under_xvfb()) return;
    AppScene app("scene_open_quiet");
    ASSERT_NE(app.window, nullptr);
    controllers::MediaSessionController* media = app.workspace()->media_session();
    std::promise<void> release;
    ASSERT_TRUE(open_with_the_index_held(app, "scene_open_quiet", release));
    EXPECT_EQ(media->property("mediaStatus").toString(), QStringLiteral("loading"));
    EXPECT_NE(find(app.window, "cutWorkspace"), nullptr);
    EXPECT_EQ(named(app.window, "startBusy"), nullptr) << "the start page's indicator is made only in sight";
    release.set_value();
    media->set_index_hold({});
    ASSERT_TRUE(spin_until([&] { return media->property("mediaStatus").toString() == QStringLiteral("ready"); }));

    QQuickItem* side = find(app.window, "cutSidePanel");
    ASSERT_NE(side, nullptr);
    QQuickItem* handle = nullptr;
    for (QQuickItem* item : side->childItems())
        if (item->inherits("QQuickScrollBar") && item->property("orientation").toInt() == Qt::Vertical)
            handle = item->property("contentItem").value<QQuickItem*>();
    ASSERT_NE(handle, nullptr) << "the side panel has its vertical scroll bar";
    EXPECT_EQ(QQmlListReference(handle, "transitions").count(), 0);
}

TEST(AppScene, TheOpenButtonShowsTheFileDialog) {
    if (rerun_under_xvfb()) return;
    AppScene app("scene_open_dialog");
    ASSERT_NE(app.window, nullptr);
    show(app.window, 1280, 800);
    ASSERT_NE(wait_for(app.window, "startOpenMediaButton"), nullptr);
    click(app.window, find(app.window, "startOpenMediaButton"));
    QObject* dialog = file_dialog(app.window, "Open a media file");
    ASSERT_NE(dialog, nullptr);
    // The dialog's own scene needs the folder-list module: without it nothing opens.
    EXPECT_TRUE(spin_until([&] { return dialog->property("visible").toBool(); }, 3000));
    grab(app.window, "open_dialog");
    QMetaObject::invokeMethod(dialog, "close");
}

// The Open dialogs start in the folder of the latest project at first, then in that of the file
// opened last, whatever folder the program was started in.
TEST(AppScene, TheOpenDialogsStartWhereTheLastFileWas) {
    if (rerun_under_xvfb()) return;
    namespace fs = std::filesystem;
    const fs::path projects = scratch_dir("scene_open_folder_projects");
    const fs::path project = projects / "earlier.vlrproj";
    write_text(project, "{}");
    AppScene app("scene_open_folder", false, [&](models::SettingsModel& settings) {
        settings.add_recent_project(QString::fromStdString(project.string()));
    });
    ASSERT_NE(app.window, nullptr);
    show(app.window, 1280, 800);
    ASSERT_NE(wait_for(app.window, "startOpenMediaButton"), nullptr);
    QObject* media_dialog = file_dialog(app.window, "Open a media file");
    QObject* project_dialog = file_dialog(app.window, "Open a project");
    ASSERT_NE(media_dialog, nullptr);
    ASSERT_NE(project_dialog, nullptr);
    const auto folder_of = [](QObject* dialog) { return dialog->property("currentFolder").toUrl().toLocalFile(); };
    click(app.window, find(app.window, "startOpenMediaButton"));
    EXPECT_EQ(folder_of(media_dialog).toStdString(), projects.string());
    QMetaObject::invokeMethod(media_dialog, "close");

    const fs::path media =
        ffmpeg_fixture("scene_open_folder.mp4", {"-f", "lavfi", "-i", "testsrc2=size=160x90:rate=25:duration=1", "-c:v",
                                                 "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"});
    ASSERT_TRUE(open_source(app.window, media.string()));
    for (QObject* dialog : {media_dialog, project_dialog}) {
        QMetaObject::invokeMethod(app.window, "openDialogAtLastFolder", Q_ARG(QVariant, QVariant::fromValue(dialog)));
        EXPECT_EQ(folder_of(dialog).toStdString(), media.parent_path().string());
        QMetaObject::invokeMethod(dialog, "close");
    }
}

// The contrast ratio of two colours as the accessibility guidelines define it (1 to 21).
double contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::vector<QQuickItem*> items_under(QQuickItem* top, const std::function<bool(QQuickItem*)>& test) {
    std::vector<QQuickItem*> found;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (test(item)) found.push_back(item);
        for (QQuickItem* child : item->childItems()) walk(child);
    };
    walk(top);
    return found;
}

// Qt's own file dialog (drawn by Qt Quick here) shows its path bar and its list in the theme's
// colours: the folder names, the marks between them and the arrow up read on the bar, and the
// current entry on its highlight, in both themes, also when the dialog opens again after a switch.
TEST(AppScene, TheFileDialogsPathBarReadsInBothThemes) {
    if (rerun_under_xvfb()) return;
    AppScene app("scene_path_bar");
    ASSERT_NE(app.window, nullptr);
    show(app.window, 1280, 800);
    ASSERT_NE(wait_for(app.window, "startOpenMediaButton"), nullptr);
    QObject* dialog = file_dialog(app.window, "Open a media file");
    ASSERT_NE(dialog, nullptr);
    const auto check = [&](const std::string& name) {
        SCOPED_TRACE(name);
        QQuickItem* bar = nullptr;
        ASSERT_TRUE(spin_until(
            [&] {
                const auto bars = items_under(app.window->contentItem(), [](QQuickItem* item) {
                    return item->inherits("QQuickFolderBreadcrumbBar") && item->isVisible();
                });
                bar = bars.empty() ? nullptr : bars.front();
                return bar != nullptr;
            },
            3000));
        settle(app.window, 150);
        const QImage image = grab(app.window, "path_bar_" + name);
        // The bar's own colour, beside the last folder's name.
        const QRectF area = scene_rect(bar);
        const QColor back = image.pixelColor(QPoint(int(area.right()) - 6, int(area.center().y())));
        const auto names = items_under(bar, [](QQuickItem* item) {
            return item->inherits("QQuickAbstractButton") && !item->property("text").toString().isEmpty();
        });
        ASSERT_FALSE(names.empty());
        for (QQuickItem* folder : names) {
            auto* label = folder->property("contentItem").value<QQuickItem*>();
            ASSERT_NE(label, nullptr);
            const QColor text = label->property("color").value<QColor>();
            EXPECT_GE(contrast(text, back), 4.5) << folder->property("text").toString().toStdString() << ": "
                                                 << text.name().toStdString() << " on " << back.name().toStdString();
        }
        // The arrow up a folder.
        auto* up = bar->property("upButton").value<QQuickItem*>();
        ASSERT_NE(up, nullptr);
        const auto arrows = items_under(up, [](QQuickItem* item) { return item->inherits("QQuickIconImage"); });
        ASSERT_EQ(arrows.size(), 1u);
        const QColor arrow = arrows.front()->property("color").value<QColor>();
        EXPECT_GE(contrast(arrow, back), 3.0) << "the arrow up: " << arrow.name().toStdString();
        // The current entry of the folder's list: its name on its highlight.
        QQuickItem* list = nullptr;
        for (QQuickItem* item : items_under(app.window->contentItem(), [](QQuickItem* i) {
                 return i->objectName() == "fileDialogListView" && i->isVisible();
             }))
            list = item;
        ASSERT_NE(list, nullptr);
        auto* current = list->property("currentItem").value<QQuickItem*>();
        ASSERT_NE(current, nullptr);
        const QString file = current->property("fileName").toString();
        const auto labels = items_under(current, [&](QQuickItem* item) {
            return item->inherits("QQuickText") && item->property("text").toString() == file;
        });
        ASSERT_FALSE(labels.empty()) << file.toStdString();
        const QRectF row = scene_rect(current);
        const QColor highlight = image.pixelColor(QPoint(int(row.right()) - 4, int(row.center().y())));
        const QColor name_colour = labels.front()->property("color").value<QColor>();
        EXPECT_GE(contrast(name_colour, highlight), 4.5)
            << file.toStdString() << ": " << name_colour.name().toStdString() << " on "
            << highlight.name().toStdString();
        // The highlight is the theme's own, not a tint left from another.
        EXPECT_EQ(highlight.lightness() < 128, name == "dark") << highlight.name().toStdString();
        const auto marks = items_under(bar, [](QQuickItem* item) {
            return item->inherits("QQuickIconImage") && item->parentItem() && item->parentItem()->parentItem() &&
                   item->parentItem()->parentItem()->inherits("QQuickListView");
        });
        ASSERT_FALSE(marks.empty());
        for (QQuickItem* mark : marks) {
            const QColor colour = mark->property("color").value<QColor>();
            EXPECT_GE(contrast(colour, back), 3.0)
                << colour.name().toStdString() << " on " << back.name().toStdString();
        }
    };
    // The dialog is made once: opened again after a switch of the theme, it shows the new one.
    for (const char* mode : {"light", "dark", "light"}) {
        app.shell->set_theme_mode(mode);
        settle(app.window, 50);
        QMetaObject::invokeMethod(dialog, "open");
        ASSERT_TRUE(spin_until([&] { return dialog->property("visible").toBool(); }, 3000));
        check(mode);
        QMetaObject::invokeMethod(dialog, "close");
        ASSERT_TRUE(spin_until([&] { return !dialog->property("visible").toBool(); }, 3000));
    }
    // The bar and the list go with the window; what keeps them in the theme does not run on them
    // while they are torn down.
    const PrintedWarnings printed;
    app.shell->shutdown();
    app.shell.reset();
    EXPECT_EQ(as_lines(printed.lines()), "");
}

}  // namespace
}  // namespace vlr::test::scene
