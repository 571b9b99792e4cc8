// The whole job in the real window, as a person does it: open a 20 s clip, see its waveform and
// first frame, play a second, cut 5-8 s, undo, redo, cut the silence of a tone-silence-tone clip by
// detection, export it to MP4 (the file decodes clean and has the kept frames), save the project
// and open it again with its cuts. Every step checks what the window shows.
#include <gtest/gtest.h>

#include <QMetaObject>
#include <QQuickItem>
#include <QTest>

#include "app_scene.h"
#include "scene_harness.h"
#include "support/fixtures.h"
#include "support/qt_support.h"

namespace vlr::test::scene {
namespace {

// 20 s of 25 fps H.264 with AAC, a keyframe every second.
std::string twenty_second_clip() {
    return ffmpeg_fixture("scene_walk_20s.mp4", {"-f",
                                                 "lavfi",
                                                 "-i",
                                                 "testsrc2=size=320x180:rate=25:duration=20",
                                                 "-f",
                                                 "lavfi",
                                                 "-i",
                                                 "sine=frequency=440:sample_rate=48000:duration=20",
                                                 "-filter_complex",
                                                 "[1:a]volume=4[a]",
                                                 "-map",
                                                 "0:v",
                                                 "-map",
                                                 "[a]",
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
                                                 "-shortest"})
        .string();
}

// 6 s of 25 fps video over 2 s of tone, 2 s of silence and 2 s of tone.
std::string tone_silence_tone_clip() {
    return ffmpeg_fixture("scene_walk_tone_silence_tone.mp4",
                          {"-f",
                           "lavfi",
                           "-i",
                           "testsrc2=size=320x180:rate=25:duration=6",
                           "-f",
                           "lavfi",
                           "-i",
                           "sine=frequency=440:sample_rate=48000:duration=2",
                           "-f",
                           "lavfi",
                           "-i",
                           "anullsrc=r=48000:cl=mono:d=2",
                           "-f",
                           "lavfi",
                           "-i",
                           "sine=frequency=440:sample_rate=48000:duration=2",
                           "-filter_complex",
                           "[1:a]volume=4[a];[3:a]volume=4[c];[a][2:a][c]concat=n=3:v=0:a=1[au]",
                           "-map",
                           "0:v",
                           "-map",
                           "[au]",
                           "-c:v",
                           "libx264",
                           "-preset",
                           "ultrafast",
                           "-g",
                           "25",
                           "-pix_fmt",
                           "yuv420p",
                           "-c:a",
                           "aac"})
        .string();
}

struct Walkthrough : ::testing::Test {
    std::unique_ptr<AppScene> app;
    QQuickWindow* window = nullptr;
    QObject* ws = nullptr;

    void start(bool hints = false) {
        app = std::make_unique<AppScene>("scene_walkthrough", hints);
        window = app->window;
        ASSERT_NE(window, nullptr);
        show(window, 1280, 800);
        ws = window->property("appWorkspaceController").value<QObject*>();
        ASSERT_NE(ws, nullptr);
    }
    QQuickItem* item(const QString& name, int timeout_ms = 5000) {
        QQuickItem* found = wait_for(window, name, timeout_ms);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    // Opens the file and waits until it is ready to edit; unsaved edits of the open media are
    // given up when the window asks.
    void open(const std::string& path) {
        ASSERT_TRUE(open_source(window, path)) << path;
        QObject* question = named_object(window, "unsavedChangesDialog");
        if (question && question->property("visible").toBool())
            ASSERT_TRUE(click(window, find(window, "unsavedDiscardButton")));
        // Ready to edit: the cut page, the waveform drawn, the first picture painted.
        ASSERT_TRUE(spin_until(
            [&] {
                QQuickItem* video = find(window, "videoPreview");
                return find(window, "cutWorkspace") && find(window, "waveformCanvas0") && video &&
                       video->property("hasFrame").toBool() &&
                       child(ws, "mediaSession")->property("mediaStatus").toString() == "ready";
            },
            20000))
            << child(ws, "mediaSession")->property("mediaStatus").toString().toStdString() << " "
            << child(ws, "mediaSession")->property("mediaError").toString().toStdString();
        QTest::qWait(100);
    }
    QObject* timeline() const { return ws->property("timelineBackend").value<QObject*>(); }
    // The window x of a time on the waveform.
    int x_of(double t) {
        QQuickItem* area = find(window, "waveformContentArea");
        const double offset = timeline()->property("timeOffset").toDouble();
        const double spp = timeline()->property("secondsPerPixel").toDouble();
        return qRound(area->mapToScene(QPointF((t - offset) / spp, 0)).x());
    }
    int playhead_x() {
        QQuickItem* line = find(window, "playhead");
        return qRound(line->mapToScene(QPointF(1, 0)).x());
    }
    QString toast() { return text_of(find(window, "toastLabel")); }
    // Whether a hint bubble sits right above or below its target without covering it.
    static bool beside(QQuickItem* bubble, QQuickItem* target) {
        const QRectF b = scene_rect(bubble);
        const QRectF t = scene_rect(target);
        return (b.top() >= t.bottom() || b.bottom() <= t.top()) && b.right() > t.left() && b.left() < t.right();
    }
};

TEST_F(Walkthrough, OpenPlayCutUndoRedoDetectExportSaveAndReopen) {
    if (rerun_under_xvfb()) return;
    ASSERT_NO_FATAL_FAILURE(start());

    // Open: waveform and first frame.
    open(twenty_second_clip());
    EXPECT_EQ(text_of(item("mediaNameLabel")).toStdString(), std::filesystem::path(twenty_second_clip()).filename());
    const QColor wave(timeline()->property("trackData").toList()[0].toMap()["color"].toString());
    const QImage waveform = grab_item(window, item("waveformCanvas0"));
    EXPECT_GT(count_near(waveform, wave), waveform.width() * waveform.height() / 4);
    const QImage picture = grab_item(window, item("videoPreview"));
    EXPECT_LT(count_near(picture, Qt::black, 16), picture.width() * picture.height() / 2) << "a picture, not black";
    for (const auto& [w, h] : {std::pair{1280, 800}, std::pair{1920, 1080}}) {
        show(window, w, h);
        for (const char* mode : {"light", "dark"}) {
            app->shell->set_theme_mode(mode);
            const std::string name = "cut_" + std::string(mode) + "_" + std::to_string(w);
            grab(window, name);
            EXPECT_EQ(as_lines(text_layout_problems(window)), "") << name;
        }
    }
    app->shell->set_theme_mode("light");
    show(window, 1280, 800);

    // Play until half a second has played, then pause: the playhead and the time display move.
    const QString time_before = text_of(item("timeDisplay"));
    const int x_before = playhead_x();
    click(window, item("playButton"));
    ASSERT_TRUE(spin_until([&] { return text_of(find(window, "playButton")) == "Pause"; }));
    ASSERT_TRUE(spin_until([&] { return child(ws, "transport")->property("playbackPosition").toDouble() > 0.5; }));
    click(window, item("playButton"));
    ASSERT_TRUE(spin_until([&] { return text_of(find(window, "playButton")) == "Play"; }));
    const double played = child(ws, "transport")->property("playbackPosition").toDouble();
    EXPECT_GT(played, 0.5);
    EXPECT_LT(played, 20.0);  // playback stays inside the 20 s clip
    EXPECT_NE(text_of(item("timeDisplay")), time_before);
    EXPECT_NEAR(playhead_x() - x_before, x_of(played) - x_of(0.0), 2);

    // Select 5-8 s and cut.
    const int y = point_in(item("waveformContentArea"), 0.5, 0.5).y();
    drag(window, QPoint(x_of(5.0), y), QPoint(x_of(8.0), y));
    EXPECT_EQ(text_of(item("selectionLabel")), QString::fromUtf8("Selection 00:05.000 – 00:08.000"));
    click(window, item("cutActionButton"));
    QQuickItem* cut = item("cutRange0");
    ASSERT_NE(cut, nullptr);
    EXPECT_NEAR(cut->mapToScene(QPointF(0, 0)).x(), x_of(5.0), 1.5);
    EXPECT_NEAR(cut->mapToScene(QPointF(cut->width(), 0)).x(), x_of(8.0), 1.5);

    // Undo and redo, each announced.
    click(window, item("undoButton"));
    EXPECT_TRUE(spin_until([&] { return find(window, "cutRange0") == nullptr; }, 2000));
    EXPECT_TRUE(spin_until([&] { return toast() == "Undid Cut 00:05.000-00:08.000"; }, 2000)) << toast().toStdString();
    click(window, item("redoButton"));
    EXPECT_NE(item("cutRange0", 2000), nullptr);
    EXPECT_TRUE(spin_until([&] { return toast() == "Redid Cut 00:05.000-00:08.000"; }, 2000)) << toast().toStdString();
    // Closing with the unsaved cut asks first; Cancel keeps the window.
    window->close();
    ASSERT_NE(item("unsavedChangesText"), nullptr);
    click(window, item("unsavedCancelButton"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(spin_until([&] { return find(window, "unsavedChangesText") == nullptr; }, 2000));

    click(window, item("undoHistoryButton"));
    EXPECT_EQ(text_of(item("undoHistoryEntry0")), "Cut 00:05.000-00:08.000");
    grab(window, "undo_history");
    key(window, Qt::Key_Escape);

    // Silence detection on a tone, silence, tone clip.
    const std::string tones = tone_silence_tone_clip();
    open(tones);
    EXPECT_TRUE(text_of(item("timeDisplay")).startsWith("00:00.000 / 00:06.000"))
        << text_of(item("timeDisplay")).toStdString();
    click(window, item("silenceToolItem"));
    click(window, item("silenceApplyButton"));
    QQuickItem* silence = item("cutRange0", 10000);
    ASSERT_NE(silence, nullptr);
    EXPECT_GE(silence->mapToScene(QPointF(0, 0)).x(), x_of(2.0));
    EXPECT_LE(silence->mapToScene(QPointF(silence->width(), 0)).x(), x_of(4.0));
    EXPECT_EQ(find(window, "cutRange1"), nullptr);
    const QVariantList cuts = child(ws, "cutWorkspaceController")->property("cuts").toList();
    ASSERT_EQ(cuts.size(), 1);
    grab(window, "silence_cut");

    // Export to MP4 through the export dialog: its output path field says where the file goes and
    // its start button starts the workspace's export.
    click(window, item("exportButton"));
    QQuickItem* output = item("exportOutputPathField", 2000);
    ASSERT_NE(output, nullptr);
    const std::string exported = text_of(output).toStdString();
    grab(window, "export_dialog");
    click(window, item("startExportButton"));
    ASSERT_FALSE(exported.empty());
    QObject* execution = ws->property("exportExecutionModel").value<QObject*>();
    ASSERT_TRUE(spin_until(
        [&] { return execution->property("statusValue").toString() != "running" && std::filesystem::exists(exported); },
        30000))
        << exported;
    EXPECT_EQ(execution->property("statusValue").toString().toStdString(), "completed");
    const auto decode = run_process({"ffmpeg", "-v", "error", "-i", exported, "-f", "null", "-"});
    EXPECT_EQ(decode.exit_code, 0);
    EXPECT_EQ(decode.err, "");
    const auto frames = run_process({"ffprobe", "-v", "error", "-count_frames", "-select_streams", "v:0",
                                     "-show_entries", "stream=nb_read_frames", "-of", "csv=p=0", exported});
    // The silence (2-4 s) less 0.1 s each side, on the frame grid: 2.12-3.88 s, so frames 53 to 96
    // go and 106 of the 150 stay.
    EXPECT_DOUBLE_EQ(cuts[0].toMap()["start"].toDouble(), 2.12);
    EXPECT_DOUBLE_EQ(cuts[0].toMap()["end"].toDouble(), 3.88);
    EXPECT_EQ(std::stoi(frames.out), 106) << frames.out;

    // Save the project and open it again: the cut is there.
    const auto project = app->dir / "walk.vlrproj";
    bool saved = false;
    ASSERT_TRUE(QMetaObject::invokeMethod(child(ws, "projectIOController"), "save_to", Q_RETURN_ARG(bool, saved),
                                          Q_ARG(QVariant, QString::fromStdString(project.string()))));
    EXPECT_TRUE(saved);
    ASSERT_TRUE(spin_until([&] { return toast().startsWith("Project saved to "); }, 5000)) << toast().toStdString();
    ASSERT_TRUE(std::filesystem::exists(project));
    open(twenty_second_clip());
    EXPECT_EQ(find(window, "cutRange0"), nullptr);
    open(project.string());
    QQuickItem* restored = item("cutRange0", 5000);
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(text_of(item("mediaNameLabel")).toStdString(), std::filesystem::path(tones).filename());
    EXPECT_EQ(child(ws, "cutWorkspaceController")->property("cuts").toList(), cuts);
}

TEST_F(Walkthrough, TheFirstHintsPointAtTheWaveformAndThenAtTheCutButton) {
    if (rerun_under_xvfb()) return;
    ASSERT_NO_FATAL_FAILURE(start(true));
    open(twenty_second_clip());
    grab(window, "hint_waveform");
    QQuickItem* bubble = item("hintBubble");
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(text_of(item("hintMessage")), "Click and drag on the waveform to select a region");
    QQuickItem* area = item("waveformContentArea");
    EXPECT_TRUE(beside(bubble, area)) << "next to the waveform (below it when there is room)";

    // Selecting retires that hint (its milestone) and the next one points at the Cut button.
    const int y = point_in(area, 0.5, 0.5).y();
    drag(window, QPoint(x_of(5.0), y), QPoint(x_of(8.0), y));
    ASSERT_TRUE(spin_until(
        [&] {
            return text_of(find(window, "hintMessage")) == "Click Cut to remove the selected region from the output";
        },
        3000))
        << text_of(find(window, "hintMessage")).toStdString();
    QQuickItem* cut_button = item("cutActionButton");
    bubble = item("hintBubble");
    // The toolbar reflows for the longer selection text; the hint follows its button.
    EXPECT_TRUE(spin_until([&] { return beside(bubble, cut_button); }, 1000)) << "next to the Cut button";
    grab(window, "hint_cut");
    EXPECT_LE(bubble->mapToScene(QPointF(0, bubble->height())).y(), cut_button->mapToScene(QPointF(0, 0)).y())
        << "above it, as the table says";
}

TEST_F(Walkthrough, TheFrameStripShowsTheFramesAroundThePlayheadAndSeeksToOne) {
    if (rerun_under_xvfb()) return;
    ASSERT_NO_FATAL_FAILURE(start());
    open(twenty_second_clip());
    EXPECT_EQ(find(window, "frameStrip"), nullptr) << "hidden until asked for";
    click(window, item("viewOptionsButton"));
    click(window, item("viewFrameStripItem"));
    ASSERT_NE(item("frameStrip"), nullptr);
    EXPECT_TRUE(app->settings.workspace_view("cut").value("showFrameStrip").toBool());

    const auto time_of = [&](int frame) {
        double t = -1;
        EXPECT_TRUE(QMetaObject::invokeMethod(child(ws, "frames"), "frameTimeForIndex", Q_RETURN_ARG(double, t),
                                              Q_ARG(int, frame)));
        return t;
    };
    const auto numbers = [&] {
        QStringList shown;
        for (int i = 0; find(window, QString("frameStripCell%1").arg(i)); ++i)
            shown << text_of(find(window, QString("frameStripNumber%1").arg(i)));
        return shown.join(' ');
    };
    const auto pictures = [&] {
        for (int i = 0; i < 9; ++i) {
            QQuickItem* picture = find(window, QString("frameStripPicture%1").arg(i));
            if (!picture || !picture->property("hasFrame").toBool()) return false;
        }
        return true;
    };
    // Four frames each side of the playhead, each with its picture.
    QMetaObject::invokeMethod(child(ws, "transport"), "seekToTime", Q_ARG(double, time_of(50)));
    ASSERT_TRUE(spin_until([&] { return numbers() == "46 47 48 49 50 51 52 53 54"; }, 3000)) << numbers().toStdString();
    EXPECT_TRUE(spin_until(pictures, 5000));

    // A click seeks to exactly that frame.
    click(window, item("frameStripCell6"));
    EXPECT_DOUBLE_EQ(child(ws, "transport")->property("playbackPosition").toDouble(), time_of(52));
    EXPECT_TRUE(spin_until([&] { return numbers() == "48 49 50 51 52 53 54 55 56"; }, 2000)) << numbers().toStdString();
    EXPECT_TRUE(text_of(item("frameDisplay")).startsWith("Frame 52 / 500"))
        << text_of(find(window, "frameDisplay")).toStdString();

    // Cut frames are marked; the frame types show when asked for (a keyframe every 25 frames).
    QMetaObject::invokeMethod(child(ws, "cutWorkspaceController"), "cutRange", Q_ARG(double, time_of(52)),
                              Q_ARG(double, time_of(54)));
    // (Only what is shown is found.)
    EXPECT_TRUE(spin_until([&] { return find(window, "frameStripCut4") != nullptr; }, 2000));
    EXPECT_NE(find(window, "frameStripCut5"), nullptr);
    EXPECT_EQ(find(window, "frameStripCut3"), nullptr);
    EXPECT_EQ(find(window, "frameStripCut6"), nullptr);
    EXPECT_EQ(find(window, "frameStripType2"), nullptr);
    app->settings.set_frame_strip_show_frame_types(true);
    EXPECT_TRUE(spin_until([&] { return find(window, "frameStripType2") != nullptr; }, 2000));
    EXPECT_EQ(text_of(item("frameStripType2")), "I*");
    EXPECT_EQ(text_of(item("frameStripType3")), "P");
    grab(window, "frame_strip");

    // Fewer context frames, fewer cells.
    app->settings.set_frame_strip_context_frames(2);
    EXPECT_TRUE(spin_until([&] { return numbers() == "50 51 52 53 54"; }, 2000)) << numbers().toStdString();
    // Hidden again from the menu.
    click(window, item("viewOptionsButton"));
    click(window, item("viewFrameStripItem"));
    EXPECT_TRUE(spin_until([&] { return find(window, "frameStrip") == nullptr; }, 2000));
}

}  // namespace
}  // namespace vlr::test::scene
