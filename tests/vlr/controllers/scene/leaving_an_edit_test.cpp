// Leaving an edit in the real window: opening other media or a project, closing the media and
// quitting ask Save / Don't save / Cancel while edits are unsaved; Cancel keeps everything, Don't
// save goes on, Save writes the project first. An open that fails keeps the media that was open with
// its edit and says why; a change of the join list is an unsaved change, and a file whose audio
// cannot continue the first file's is refused when it is added; a file that disappears while open
// is reported.
#include <gtest/gtest.h>

#include <QFile>
#include <QQuickItem>
#include <QSignalSpy>
#include <QUrl>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

#include "app_scene.h"
#include "scene_harness.h"
#include "support/fixtures.h"
#include "support/qt_support.h"
#include "vlr/controllers/language_controller.h"

namespace vlr::test::scene {
namespace {

namespace fs = std::filesystem;

// 2 s of H.264 with AAC audio of `channels` channels.
fs::path clip(const std::string& name, int channels = 2, const std::string& colour = "testsrc2") {
    // `colour` names the lavfi source that draws the picture, so "testsrc2" and "smptebars" give
    // clips that look different but share size, rate, codecs and length. Two such stereo clips can
    // be joined; passing `channels` = 1 changes only the audio, which is what the join tests need
    // for a refusal with a single cause.
    return ffmpeg_fixture(
        name, {"-f", "lavfi", "-i", colour + "=size=160x90:rate=25:duration=2", "-f", "lavfi", "-i",
               "sine=frequency=440:sample_rate=48000:duration=2", "-ac", std::to_string(channels), "-c:v", "libx264",
               "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest"});
}

// A fresh app and window for each test, with helpers that drive the program through Qt properties
// and invokable methods looked up by name. The names are plain strings: a property or method
// renamed in the program still compiles here and shows up only as a failed wait or a wrong value
// at run time. `window` and `ws` are borrowed from the running app and used unchecked by the
// helpers, which is why SetUp asserts both; a fatal failure there keeps the test body from
// running.
struct LeavingAnEdit : ::testing::Test {
    std::unique_ptr<AppScene> app;
    QQuickWindow* window = nullptr;
    QObject* ws = nullptr;

    void SetUp() override {
        app = std::make_unique<AppScene>("scene_leaving_an_edit");
        window = app->window;
        ASSERT_NE(window, nullptr);
        show(window, 1280, 800);
        ws = window->property("appWorkspaceController").value<QObject*>();
        ASSERT_NE(ws, nullptr);
    }
    // A copy of a fixture in the scene's folder, so that a test may delete or add to it.
    fs::path copy(const fs::path& fixture, const std::string& name) {
        // The copy lies in the app's own folder, so the project files the tests look for
        // (a.vlrproj next to a.mp4) are there too, and deleting or overwriting the copy leaves the
        // shared fixture as it was. Without overwrite_existing, copy_file throws when the name is
        // already taken.
        const fs::path target = app->dir / name;
        fs::copy_file(fixture, target, fs::copy_options::overwrite_existing);
        return target;
    }
    QString media_name() const { return child(ws, "mediaSession")->property("mediaDisplayName").toString(); }
    // A missing or empty property also reads as an empty list, so 0 does not prove that an edit is
    // open; tests that expect a kept edit check the media name as well.
    int cut_count() const { return child(ws, "cutWorkspaceController")->property("cuts").toList().size(); }
    bool dirty() const { return child(ws, "projectIOController")->property("projectDirty").toBool(); }
    // A dialog that cannot be found counts as closed, so waiting for "not open" also ends when the
    // dialog object does not exist, while waiting for "open" needs both the object and its visible
    // flag.
    bool dialog_open(const char* name) const {
        QObject* dialog = named_object(window, name);
        return dialog && dialog->property("visible").toBool();
    }
    // The assertions here leave only this helper, not the test that called it. Callers therefore
    // wrap it in ASSERT_NO_FATAL_FAILURE; otherwise a test would run on without its media. The
    // same holds for `save_to` and `answer`.
    void open_and_wait(const fs::path& file) {
        ASSERT_TRUE(open_source(window, file.string()));
        ASSERT_TRUE(spin_until(
            [&] {
                // "ready" alone could still be the state of the media open before, so the name
                // must be the new file's too, and the cut page must be on screen before a test
                // starts editing.
                return child(ws, "mediaSession")->property("mediaStatus").toString() == "ready" &&
                       media_name() == QString::fromStdString(file.filename().string()) && find(window, "cutWorkspace");
            },
            20000))
            << child(ws, "mediaSession")->property("mediaError").toString().toStdString();
        settle(window);
    }
    // Q_ARG must name the parameter types exactly, since the call is matched by its signature at
    // run time. The ranges used in these tests lie inside the 2 s clips, for example 0.4 to 0.8.
    void cut(double start, double end) {
        QMetaObject::invokeMethod(child(ws, "cutWorkspaceController"), "cutRange", Q_ARG(double, start),
                                  Q_ARG(double, end));
        settle(window);
    }
    void save_to(const fs::path& project) {
        bool saved = false;
        QMetaObject::invokeMethod(child(ws, "projectIOController"), "save_to", Q_RETURN_ARG(bool, saved),
                                  Q_ARG(QVariant, QString::fromStdString(project.string())));
        // Success is read from the results, not from the returned flag. For a first save the
        // file's appearance is the telling half; for a save over an existing project the file is
        // there from the start, and only the cleared dirty flag shows that the new state was
        // written.
        ASSERT_TRUE(spin_until([&] { return fs::exists(project) && !dirty(); }, 10000));
    }
    // Call it after the step that raises the question. It waits for the dialog, clicks the named
    // button and waits for the dialog to go, but not for what the answer sets off: opening, saving
    // or quitting may still be under way on return, so callers wait for that themselves.
    void answer(const char* button) {
        ASSERT_TRUE(spin_until([&] { return dialog_open("unsavedChangesDialog"); }, 3000)) << "no question asked";
        ASSERT_TRUE(click(window, find(window, button)));
        EXPECT_TRUE(spin_until([&] { return !dialog_open("unsavedChangesDialog"); }, 3000));
        settle(window);
    }
    // Returns -1 when there is no list of cuts to count, which keeps that apart from a project
    // with 0 cuts. Parsing with exceptions turned off gives a discarded value for a missing, empty
    // or broken file; `contains` is false on it, so those cases end in -1 as well instead of
    // throwing.
    int saved_cut_count(const fs::path& project) {
        std::ifstream in(project);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto json = nlohmann::json::parse(text, nullptr, false);
        return json.contains("cuts") && json["cuts"].is_array() ? static_cast<int>(json["cuts"].size()) : -1;
    }
};

// Each way of leaving the edit: what starts it, and how to tell that it went on.
struct Leaving {
    // Also used in the screenshot's file name, besides the trace.
    const char* name;
    // Both functions take the fixture as an argument, so the table can be built once and run
    // against the current window. Entries that need b's paths capture the test's locals by
    // reference and must not outlive the test body.
    std::function<void(LeavingAnEdit&)> start;
    std::function<bool(LeavingAnEdit&)> went_on;
};

TEST_F(LeavingAnEdit, EachWayOfLeavingUnsavedEditsAsksAndCancelKeepsThemDontSaveGoesOnSaveWritesFirst) {
    if (rerun_under_xvfb()) return;
    const fs::path a = copy(clip("scene_leaving_a.mp4"), "a.mp4");
    const fs::path b = copy(clip("scene_leaving_b.mp4", 2, "smptebars"), "b.mp4");
    const fs::path b_project = app->dir / "b.vlrproj";
    // b is opened and saved first because the "open project" way needs an existing project to go
    // to. This has to happen before the loop, while there is no edit that would raise the
    // question.
    ASSERT_NO_FATAL_FAILURE(open_and_wait(b));
    ASSERT_NO_FATAL_FAILURE(save_to(b_project));

    // Each `went_on` must be false while a.mp4 is still open, or the wait after "Don't save" would
    // pass without anything having happened: the name is a.mp4 until b is in, the duration is
    // above 0 until the media is closed, and the window is visible until the quit. Opening b's
    // project is recognised by the name of its media, just as opening b itself is.
    const std::vector<Leaving> ways = {
        {"open media", [&](LeavingAnEdit& t) { open_source(t.window, b.string()); },
         [](LeavingAnEdit& t) { return t.media_name() == "b.mp4"; }},
        {"open project", [&](LeavingAnEdit& t) { open_source(t.window, b_project.string()); },
         [](LeavingAnEdit& t) { return t.media_name() == "b.mp4"; }},
        {"close", [](LeavingAnEdit& t) { QMetaObject::invokeMethod(t.window, "closeMedia"); },
         [](LeavingAnEdit& t) { return child(t.ws, "mediaSession")->property("mediaDuration").toDouble() == 0.0; }},
        {"quit", [](LeavingAnEdit& t) { QMetaObject::invokeMethod(t.window, "close"); },
         [](LeavingAnEdit& t) { return !t.window->isVisible(); }},
    };
    for (const Leaving& way : ways) {
        SCOPED_TRACE(way.name);
        // The quit only hides the window; the object lives on and can be shown again for further
        // steps.
        if (!window->isVisible()) show(window, 1280, 800);
        // Every round starts from a.mp4 with exactly one cut, whatever the round before left open,
        // so the count of 1 after Cancel means this round's edit was kept.
        ASSERT_NO_FATAL_FAILURE(open_and_wait(a));
        cut(0.4, 0.8);
        ASSERT_TRUE(dirty());

        // Cancel: nothing changes.
        way.start(*this);
        grab(window, std::string("unsaved_question_") + way.name);
        ASSERT_NO_FATAL_FAILURE(answer("unsavedCancelButton"));
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(media_name(), "a.mp4");
        EXPECT_EQ(cut_count(), 1);
        EXPECT_TRUE(dirty());

        // Don't save: it goes on, and the edit is gone with the media.
        way.start(*this);
        ASSERT_NO_FATAL_FAILURE(answer("unsavedDiscardButton"));
        EXPECT_TRUE(spin_until([&] { return way.went_on(*this); }, 20000));
        // This holds only as long as no step before it saves a project for a.mp4, which is why the
        // Save case, writing to this very path, comes after the loop.
        EXPECT_FALSE(fs::exists(app->dir / "a.vlrproj")) << "nothing saved";
    }

    // Save: the project is written with the edit, then the other file opens.
    show(window, 1280, 800);
    ASSERT_NO_FATAL_FAILURE(open_and_wait(a));
    const fs::path a_project = app->dir / "a.vlrproj";
    // The first cut goes into the project by an explicit save, which also gives the project a
    // path; the second is left unsaved. The file therefore holds 1 cut before the question and 2
    // only if the Save button wrote it again.
    cut(0.2, 0.4);
    ASSERT_NO_FATAL_FAILURE(save_to(a_project));
    cut(1.0, 1.4);
    ASSERT_TRUE(dirty());
    open_source(window, b.string());
    ASSERT_NO_FATAL_FAILURE(answer("unsavedSaveButton"));
    // The project is read only after b has opened. As saving has to come before leaving, the file
    // must be complete by then, and no separate wait for the write is needed.
    ASSERT_TRUE(spin_until([&] { return media_name() == "b.mp4"; }, 20000));
    EXPECT_EQ(saved_cut_count(a_project), 2) << "the project holds both cuts";
}

// A full path typed into the save dialog's name field is the path the project goes to, and a quit
// that asks to save first goes on once it is saved there.
TEST_F(LeavingAnEdit, AFullPathTypedIntoTheSaveDialogIsWhereTheProjectGoes) {
    if (rerun_under_xvfb()) return;
    const fs::path a = copy(clip("scene_leaving_a.mp4"), "a.mp4");
    const fs::path elsewhere = app->dir / "elsewhere";
    fs::create_directories(elsewhere);
    ASSERT_NO_FATAL_FAILURE(open_and_wait(a));
    cut(0.4, 0.8);
    // This edit has never been saved, so the project has no path yet and Save has to ask for one.
    // The quit is pending all the while and must survive this second dialog.
    QMetaObject::invokeMethod(window, "close");
    ASSERT_TRUE(spin_until([&] { return dialog_open("unsavedChangesDialog"); }, 3000));
    ASSERT_TRUE(click(window, find(window, "unsavedSaveButton")));
    QQuickItem* name = wait_for(window, "fileNameTextField", 5000);
    settle(window, 300);  // as a user takes a moment before typing
    ASSERT_NE(name, nullptr) << "the save dialog drawn by the program's scene";
    // The folder is a different one from the media's and is created beforehand, so a program that
    // kept only the typed file name and used its own folder would not produce this file.
    const fs::path target = elsewhere / "typed.vlrproj";
    // No save button is clicked after this; the project has to appear from the typed entry alone.
    type_into(window, name, QString::fromStdString(target.string()));
    ASSERT_TRUE(spin_until([&] { return fs::exists(target); }, 10000))
        << child(ws, "projectIOController")->property("projectSaveError").toString().toStdString();
    EXPECT_EQ(saved_cut_count(target), 1);
    EXPECT_TRUE(spin_until([&] { return !window->isVisible(); }, 5000)) << "the quit goes on after the save";
}

TEST_F(LeavingAnEdit, AFailedOpenKeepsTheMediaAndItsEditAndSaysWhy) {
    if (rerun_under_xvfb()) return;
    const fs::path a = copy(clip("scene_leaving_a.mp4"), "a.mp4");
    const fs::path empty = app->dir / "empty.mp4";
    // Opening a stream for writing and closing it at once leaves a file of zero bytes.
    std::ofstream(empty).close();
    const fs::path text = app->dir / "notes.mp4";
    // Plain text under an .mp4 name: the refusal has to come from the content, as the suffix looks
    // right.
    std::ofstream(text) << "Shopping list\nmilk\nbread\n";
    const fs::path project = app->dir / "broken.vlrproj";
    // The JSON breaks off after a key, so it fails in the parser before any field of the project
    // can be judged.
    std::ofstream(project) << "{\"version\": \"1.0\", \"media_path\": ";
    struct Case {
        fs::path file;
        QString message;
    };
    // The messages are compared word for word, in English. Three name just the file, while the
    // broken project's also carries its full path. gone.mp4 is never created, which makes it the
    // case of a missing file.
    const std::vector<Case> cases = {
        {empty, "empty.mp4 is empty: it holds no video or audio."},
        {text, "notes.mp4 is not a video or audio file, or it is damaged."},
        {project, QString("Could not open broken.vlrproj: Failed to load project: ") +
                      QString::fromStdString(project.string()) +
                      " (it is not a project file: its content is not JSON)"},
        {app->dir / "gone.mp4", "Could not open gone.mp4: the file does not exist or cannot be read."},
    };
    // Opened and cut once for all four cases. Each failed open has to leave the edit unsaved and
    // in place, because the next round relies on being asked again; an edit lost in one round
    // would make the following `answer` fail.
    ASSERT_NO_FATAL_FAILURE(open_and_wait(a));
    cut(0.4, 0.8);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.filename().string());
        open_source(window, c.file.string());
        // The question comes before the file is found to be unusable. Choosing "Don't save"
        // therefore must not drop the edit yet: it may go only once the new media has really
        // opened, and here it never does.
        ASSERT_NO_FATAL_FAILURE(answer("unsavedDiscardButton"));
        ASSERT_TRUE(spin_until([&] { return dialog_open("noticeDialog"); }, 10000));
        EXPECT_EQ(text_of(named(window, "noticeText")), c.message);
        EXPECT_FALSE(dialog_open("recoveryOfferDialog")) << "no repair offer for a file that is no recording";
        grab(window, "open_failure_" + c.file.filename().string());
        EXPECT_EQ(media_name(), "a.mp4");
        EXPECT_EQ(cut_count(), 1);
        EXPECT_TRUE(dirty());
        EXPECT_EQ(child(ws, "mediaSession")->property("mediaStatus").toString(), "ready");
        EXPECT_NE(find(window, "cutWorkspace"), nullptr) << "the edit stays on screen";
        // Closed before the next round, or that round's wait for a notice would be met by this one
        // and its text compared with the wrong case.
        QMetaObject::invokeMethod(named_object(window, "noticeDialog"), "close");
        ASSERT_TRUE(spin_until([&] { return !dialog_open("noticeDialog"); }, 3000));
    }
}

TEST_F(LeavingAnEdit, WithoutMediaAnEmptyFileSaysSoOnTheStartPage) {
    if (rerun_under_xvfb()) return;
    const fs::path empty = app->dir / "empty.mov";
    std::ofstream(empty).close();
    ASSERT_TRUE(open_source(window, empty.string()));
    QQuickItem* label = nullptr;
    // The lambda stores what it finds in `label`, so after the wait the pointer is the item that
    // ended it. With no media open there is no edit to ask about, and the reason appears in this
    // label on the page instead of in the notice dialog.
    ASSERT_TRUE(spin_until([&] { return (label = find(window, "startErrorLabel")) != nullptr; }, 10000));
    EXPECT_EQ(text_of(label), "empty.mov is empty: it holds no video or audio.");
    EXPECT_FALSE(dialog_open("recoveryOfferDialog"));
}

TEST_F(LeavingAnEdit, AJoinChangeIsAnUnsavedChangeAndAudioThatCannotJoinIsRefusedOnAdding) {
    if (rerun_under_xvfb()) return;
    const fs::path a = copy(clip("scene_leaving_a.mp4"), "a.mp4");
    const fs::path b = copy(clip("scene_leaving_b.mp4", 2, "smptebars"), "b.mp4");
    const fs::path mono = copy(clip("scene_leaving_mono.mp4", 1), "mono.mp4");
    ASSERT_NO_FATAL_FAILURE(open_and_wait(a));
    // Saved while still unedited, so the project starts clean and the dirty flag checked after
    // adding b can come only from the join list. It also gives the later plain "save" a path to
    // write to.
    ASSERT_NO_FATAL_FAILURE(save_to(app->dir / "join.vlrproj"));
    ASSERT_FALSE(dirty());

    // The playhead and the selection where the user left them.
    QObject* timeline = ws->property("timelineBackend").value<QObject*>();
    QMetaObject::invokeMethod(child(ws, "transport"), "seekToTime", Q_ARG(double, 0.7));
    QMetaObject::invokeMethod(timeline, "setSelection", Q_ARG(double, 0.2), Q_ARG(double, 0.5));
    const auto position = [&] { return child(ws, "transport")->property("playbackPosition").toDouble(); };
    const auto selection = [&] { return timeline->property("selectionRange").toList(); };
    // The seek may land on a frame rather than on 0.7 exactly: at 25 frames a second, 0.7 s is
    // frame 17.5, and its neighbours at 0.68 and 0.72 are both within 0.05. The position actually
    // reached is then recorded and used for the comparison, not the 0.7 that was asked for.
    ASSERT_TRUE(spin_until([&] { return std::abs(position() - 0.7) < 0.05 && selection().size() == 2; }));
    const double kept_position = position();
    const QVariantList kept_selection = selection();

    bool started = false;
    QMetaObject::invokeMethod(child(ws, "mediaSession"), "addMedia", Q_RETURN_ARG(bool, started),
                              Q_ARG(QVariant, QString::fromStdString(b.string())));
    // True says only that the adding has begun. The mono file further down gets true as well and
    // is refused afterwards, so the outcome has to be read from the file count or the error label.
    ASSERT_TRUE(started);
    int files = 0;
    ASSERT_TRUE(spin_until(
        [&] {
            QMetaObject::invokeMethod(child(ws, "mediaSession"), "joinFileCount", Q_RETURN_ARG(int, files));
            return files == 2;
        },
        20000));
    EXPECT_TRUE(dirty()) << "the added file is an unsaved change";
    // Once the joined timeline is in, the playhead and the selection are still where they were.
    EXPECT_TRUE(
        spin_until([&] { return child(ws, "mediaSession")->property("mediaStatus").toString() == "ready"; }, 20000));
    settle(window, 300);
    EXPECT_DOUBLE_EQ(position(), kept_position);
    EXPECT_NEAR(timeline->property("playheadTime").toDouble(), kept_position, 1e-9) << "the playhead drawn";
    // Fatal, because the next lines index the list and an empty one has no element 0 or 1.
    ASSERT_EQ(selection().size(), 2);
    EXPECT_NEAR(selection()[0].toDouble(), kept_selection[0].toDouble(), 1e-9);
    EXPECT_NEAR(selection()[1].toDouble(), kept_selection[1].toDouble(), 1e-9);

    // The first file's audio has 2 channels and this one's has 1, which is the pair of numbers the
    // message gives. The count must stay at 2 after the refusal, where an accepted file would make
    // it 3.
    QMetaObject::invokeMethod(child(ws, "mediaSession"), "addMedia", Q_RETURN_ARG(bool, started),
                              Q_ARG(QVariant, QString::fromStdString(mono.string())));
    ASSERT_TRUE(started);
    QQuickItem* error = nullptr;
    ASSERT_TRUE(spin_until([&] { return (error = find(window, "addSourceFileError")) != nullptr; }, 20000));
    EXPECT_EQ(text_of(error), "Cannot join mono.mp4: audio track 1 channel count 1 differs from 2");
    QMetaObject::invokeMethod(child(ws, "mediaSession"), "joinFileCount", Q_RETURN_ARG(int, files));
    EXPECT_EQ(files, 2) << "the refused file is not in the list";
    grab(window, "join_refused");

    // Reordering is a change too; closing then asks.
    QMetaObject::invokeMethod(child(ws, "projectIOController"), "save");
    // Clean again before the reorder; otherwise the flag left by adding b would hide whether
    // reordering sets it.
    ASSERT_TRUE(spin_until([&] { return !dirty(); }, 10000));
    // Moves between positions 0 and 1, the only two in the list. Unlike adding, this is checked
    // without a wait: the project must count as changed as soon as the call returns.
    QMetaObject::invokeMethod(child(ws, "mediaSession"), "reorderMedia", Q_RETURN_ARG(bool, started), Q_ARG(int, 0),
                              Q_ARG(int, 1));
    EXPECT_TRUE(dirty());
    QMetaObject::invokeMethod(window, "closeMedia");
    ASSERT_NO_FATAL_FAILURE(answer("unsavedCancelButton"));
    QMetaObject::invokeMethod(child(ws, "mediaSession"), "joinFileCount", Q_RETURN_ARG(int, files));
    EXPECT_EQ(files, 2);
}

// A refused addition says why in the interface's language, below the list and wrapped to its width:
// the source files and their controls stay on screen with the message at both window sizes.
TEST_F(LeavingAnEdit, AJoinRefusalIsInTheInterfacesLanguageAndKeepsTheSourceFilesInView) {
    if (rerun_under_xvfb()) return;
    const fs::path a = copy(clip("scene_leaving_a.mp4"), "a.mp4");
    const fs::path mono = copy(clip("scene_leaving_mono.mp4", 1), "mono.mp4");
    // A single frame written as PNG, so there is a picture to read but no recording to join.
    const fs::path still = copy(ffmpeg_fixture("scene_leaving_still.png",
                                               {"-f", "lavfi", "-i", "testsrc2=size=160x90:rate=1", "-frames:v", "1"}),
                                "still.png");
    ASSERT_NO_FATAL_FAILURE(open_and_wait(a));
    // Neighbouring cases differ in language or in file, so no expected message equals the one
    // before it. The wait below depends on this, since the label of the previous refusal may still
    // be showing when the next file is added.
    const struct {
        const char* language;
        fs::path file;
        QString message;
    } cases[] = {
        {"en", still, "Cannot join still.png: it is a still image, and only video and audio recordings can be joined"},
        {"de", still,
         "still.png kann nicht angefügt werden: Die Datei ist ein Standbild, und nur Video- und Audioaufnahmen "
         "lassen sich zusammenfügen"},
        {"de", mono, "mono.mp4 kann nicht angefügt werden: Die Kanalzahl der Audiospur 1 (1) weicht von 2 ab"},
        {"en", mono, "Cannot join mono.mp4: audio track 1 channel count 1 differs from 2"},
    };
    for (const auto& c : cases) {
        // The parentheses make the space join a std::string first; two plain character pointers
        // could not be added.
        SCOPED_TRACE(c.language + (" " + c.file.filename().string()));
        // Set before the file is added, so that the refusal is produced with this language already
        // in force.
        app->shell->language_controller()->setLanguage(c.language);
        show(window, 1280, 800);
        settle(window, 100);
        bool started = false;
        QMetaObject::invokeMethod(child(ws, "mediaSession"), "addMedia", Q_RETURN_ARG(bool, started),
                                  Q_ARG(QVariant, QString::fromStdString(c.file.string())));
        ASSERT_TRUE(started);
        QQuickItem* error = nullptr;
        // Waits for the right text and not just for the label: a label left from the case before
        // would otherwise end the wait at once. On failure the last text seen is printed.
        ASSERT_TRUE(spin_until(
            [&] { return (error = find(window, "addSourceFileError")) != nullptr && text_of(error) == c.message; },
            20000))
            << (error ? text_of(error).toStdString() : "no message");
        // The size changes while the refusal is showing, so the message has to survive a new
        // layout too. Each case ends at 1920x1080, and the next one goes back to 1280x800 before
        // adding its file.
        for (const auto& [w, h] : {std::pair{1280, 800}, std::pair{1920, 1080}}) {
            show(window, w, h);
            settle(window, 100);
            grab(window,
                 std::string("join_refused_") + c.language + "_" + c.file.stem().string() + "_" + std::to_string(w));
            QQuickItem* panel = find(window, "cutSidePanel");
            ASSERT_NE(panel, nullptr);
            const QRectF side = scene_rect(panel);
            for (const char* name : {"addSourceFileError", "sourceFile0", "addSourceFileButton", "heroFileButton0"}) {
                QQuickItem* item = find(window, name);
                ASSERT_NE(item, nullptr) << name;
                // Containment in the side panel, not mere visibility: a long message that pushed
                // the list or its button past the panel's edge would fail here, and the longer
                // German texts make that more likely.
                EXPECT_TRUE(shown(item) && side.contains(scene_rect(item))) << name << " at " << w;
            }
            EXPECT_EQ(as_lines(text_layout_problems(window, find(window, "sourceFileList"))), "") << w;
        }
    }
}

TEST_F(LeavingAnEdit, AFileDeletedWhileOpenIsReported) {
    if (rerun_under_xvfb()) return;
    const fs::path a = copy(clip("scene_leaving_a.mp4"), "doomed.mp4");
    ASSERT_NO_FATAL_FAILURE(open_and_wait(a));
    fs::remove(a);
    // Nothing is called between deleting the file and this wait, so the program has to notice the
    // loss by itself.
    ASSERT_TRUE(spin_until([&] { return dialog_open("noticeDialog"); }, 10000));
    EXPECT_EQ(text_of(named(window, "noticeText")),
              QString::fromStdString(a.string()) +
                  " is no longer there: it was moved or deleted. Put it back to go on playing and exporting it.");
    EXPECT_FALSE(child(ws, "transport")->property("playing").toBool());
    grab(window, "file_deleted_while_open");
}

// A file that another file is copied over while it is open (here one of another length) is said to
// have changed, once, with the offer to open it again; accepted, the new file is what is open.
TEST_F(LeavingAnEdit, AFileReplacedWhileOpenIsOfferedToBeOpenedAgain) {
    if (rerun_under_xvfb()) return;
    const fs::path a = copy(clip("scene_leaving_a.mp4"), "replaced.mp4");
    ASSERT_NO_FATAL_FAILURE(open_and_wait(a));
    // About 2 s. The replacement runs 3 s, so a duration more than 0.5 s above this one can only
    // be the new file's.
    const double before = child(ws, "mediaSession")->property("mediaDuration").toDouble();
    const fs::path other = ffmpeg_fixture(
        "scene_leaving_3s.mp4", {"-f", "lavfi", "-i", "testsrc2=size=160x90:rate=25:duration=3", "-f", "lavfi", "-i",
                                 "sine=frequency=440:sample_rate=48000:duration=3", "-c:v", "libx264", "-preset",
                                 "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest"});
    // Overwrites the content under the same path, so the name on screen cannot tell the two files
    // apart; the tests use the duration for that.
    fs::copy_file(other, a, fs::copy_options::overwrite_existing);
    ASSERT_TRUE(spin_until([&] { return dialog_open("changedMediaDialog"); }, 10000));
    EXPECT_EQ(text_of(named(window, "changedMediaText")),
              QString::fromStdString(a.string()) +
                  " has changed since it was opened: another file was put in its place. Open it again to go on "
                  "playing and exporting it.");
    EXPECT_FALSE(child(ws, "transport")->property("playing").toBool());
    grab(window, "file_replaced_while_open");
    // Asked again (a picture that fails to decode), the same file is not told twice.
    QSignalSpy told(child(ws, "mediaSession"), SIGNAL(media_file_changed(QString, QString)));
    bool changed = false;
    QMetaObject::invokeMethod(child(ws, "mediaSession"), "checkSourcesChanged", Q_RETURN_ARG(bool, changed));
    EXPECT_TRUE(changed);
    EXPECT_EQ(told.count(), 0);
    ASSERT_TRUE(click(window, "changedMediaOpenButton"));
    // Both conditions are needed: the status alone could still be that of the file opened first,
    // whose duration is about 2 s.
    ASSERT_TRUE(spin_until(
        [&] {
            const double now = child(ws, "mediaSession")->property("mediaDuration").toDouble();
            return child(ws, "mediaSession")->property("mediaStatus").toString() == "ready" && now > before + 0.5;
        },
        20000));
    // Opening the file again makes its present content the one to compare with, so the same check
    // that answered true above now answers false.
    QMetaObject::invokeMethod(child(ws, "mediaSession"), "checkSourcesChanged", Q_RETURN_ARG(bool, changed));
    EXPECT_FALSE(changed);
    EXPECT_FALSE(dialog_open("changedMediaDialog"));
}

// The preview of a file that another file took the place of, as it reads the new file: the
// changed-file message in place of a picture (neither "Loading picture…" nor pictures of both
// files), at both common sizes; it stays when the dialog is left, and its own offer opens the file again.
TEST_F(LeavingAnEdit, ThePreviewOfAReplacedFileSaysSoAndOpensItAgain) {
    if (rerun_under_xvfb()) return;
    const fs::path a = copy(clip("scene_leaving_a.mp4"), "replaced_in_preview.mp4");
    ASSERT_NO_FATAL_FAILURE(open_and_wait(a));
    const fs::path other = ffmpeg_fixture(
        "scene_leaving_3s.mp4", {"-f", "lavfi", "-i", "testsrc2=size=160x90:rate=25:duration=3", "-f", "lavfi", "-i",
                                 "sine=frequency=440:sample_rate=48000:duration=3", "-c:v", "libx264", "-preset",
                                 "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest"});
    fs::copy_file(other, a, fs::copy_options::overwrite_existing);
    // The preview reads the new file for a picture it does not hold yet.
    QMetaObject::invokeMethod(child(ws, "transport"), "seekToTime", Q_ARG(double, 1.6));
    const QString message = QString::fromStdString(a.string()) +
                            " has changed since it was opened: another file was put in its place. Open it again to "
                            "go on playing and exporting it.";
    // Waited for before the dialog is dealt with, so the message in the preview is seen to come
    // from the preview itself and not from an answer in the dialog.
    ASSERT_TRUE(spin_until([&] { return find(window, "previewChangedText") != nullptr; }, 20000));
    EXPECT_EQ(text_of(find(window, "previewChangedText")), message);
    EXPECT_EQ(find(window, "previewPlaceholder"), nullptr);
    EXPECT_EQ(find(window, "videoPreview"), nullptr);
    ASSERT_TRUE(spin_until([&] { return dialog_open("changedMediaDialog"); }, 10000));
    // Cancelling leaves the new file unopened. The button looked for at both sizes below therefore
    // shows that the preview's own offer does not end with the dialog.
    ASSERT_TRUE(click(window, "changedMediaCancelButton"));
    ASSERT_TRUE(spin_until([&] { return !dialog_open("changedMediaDialog"); }, 10000));
    for (const auto& [w, h] : {std::pair{1280, 800}, std::pair{1920, 1080}}) {
        show(window, w, h);
        settle(window);
        QQuickItem* button = find(window, "previewOpenAgainButton");
        ASSERT_NE(button, nullptr) << w;
        EXPECT_TRUE(scene_rect(find(window, "previewArea")).contains(scene_rect(button))) << w;
        EXPECT_EQ(as_lines(text_layout_problems(window, find(window, "previewArea"))), "") << w;
        grab(window, "preview_of_replaced_file_" + std::to_string(w));
    }
    ASSERT_TRUE(click(window, "previewOpenAgainButton"));
    ASSERT_TRUE(spin_until(
        [&] {
            // The old clip runs 2 s and the new one 3 s, so 2.5 separates them. "ready" alone
            // could be true before the reopening has begun.
            return child(ws, "mediaSession")->property("mediaStatus").toString() == "ready" &&
                   child(ws, "mediaSession")->property("mediaDuration").toDouble() > 2.5;
        },
        20000));
    // The stored message has to be emptied by the reopening, and the video then takes the place of
    // the text in the preview.
    EXPECT_EQ(child(ws, "mediaSession")->property("changedMediaMessage").toString(), "");
    ASSERT_TRUE(spin_until([&] { return find(window, "videoPreview") != nullptr; }, 10000));
    EXPECT_EQ(find(window, "previewChangedText"), nullptr);
}

// A project whose media file was moved: opening it offers to look for the file. A file of another
// length is refused with the reason and the offer stands; the moved file opens the project with its
// cuts, and the project counts as changed until it is saved with the new path.
TEST_F(LeavingAnEdit, AProjectWhoseMediaWasMovedIsOpenedWithTheFileLocatedElsewhere) {
    if (rerun_under_xvfb()) return;
    const fs::path a = copy(clip("scene_leaving_a.mp4"), "moved_away.mp4");
    const fs::path project = app->dir / "moved.vlrproj";
    ASSERT_NO_FATAL_FAILURE(open_and_wait(a));
    cut(0.4, 0.8);
    ASSERT_NO_FATAL_FAILURE(save_to(project));
    QMetaObject::invokeMethod(window, "closeMedia");
    // The file is moved only once the media is closed. Moved while open, it would be reported as
    // missing in the notice dialog, which this test expects to stay shut.
    ASSERT_TRUE(
        spin_until([&] { return child(ws, "mediaSession")->property("mediaDuration").toDouble() == 0.0; }, 10000));
    fs::create_directories(app->dir / "elsewhere");
    const fs::path moved = app->dir / "elsewhere" / "moved_away.mp4";
    fs::rename(a, moved);
    const fs::path other =
        copy(ffmpeg_fixture("scene_leaving_3s.mp4",
                            {"-f", "lavfi", "-i", "testsrc2=size=160x90:rate=25:duration=3", "-f", "lavfi", "-i",
                             "sine=frequency=440:sample_rate=48000:duration=3", "-c:v", "libx264", "-preset",
                             "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest"}),
             "other_length.mp4");

    // Goes through the offer up to the file dialog, then calls the window's `relinkMedia` with a
    // file URL in place of picking a file by hand, and closes the dialog. It returns before the
    // file has been examined, so callers wait for either a new offer or the opened project.
    const auto locate = [&](const fs::path& file) {
        ASSERT_TRUE(spin_until([&] { return dialog_open("relinkMediaDialog"); }, 10000)) << "no offer to locate it";
        ASSERT_TRUE(click(window, "relinkLocateButton"));
        QObject* dialog = named_object(window, "locateMediaDialog");
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(spin_until([&] { return dialog->property("visible").toBool(); }, 3000));
        // The file as the dialog hands it over when it is accepted.
        QMetaObject::invokeMethod(window, "relinkMedia",
                                  Q_ARG(QVariant, QUrl::fromLocalFile(QString::fromStdString(file.string()))));
        QMetaObject::invokeMethod(dialog, "close");
    };
    ASSERT_TRUE(open_source(window, project.string()));
    ASSERT_TRUE(spin_until([&] { return dialog_open("relinkMediaDialog"); }, 10000));
    EXPECT_TRUE(text_of(named(window, "relinkMediaText")).contains(QString::fromStdString(a.string())))
        << text_of(named(window, "relinkMediaText")).toStdString();
    EXPECT_FALSE(dialog_open("noticeDialog"));
    grab(window, "relink_offer");

    // Another recording: refused, and asked again.
    ASSERT_NO_FATAL_FAILURE(locate(other));
    ASSERT_TRUE(spin_until([&] { return dialog_open("relinkMediaDialog"); }, 20000))
        << child(ws, "mediaSession")->property("mediaError").toString().toStdString() << " / "
        << media_name().toStdString();
    // The expected text has a no-break space between number and unit; an ordinary space would not
    // match. 3.00 is the length of the wrong file, against 2 s for the one the project was made
    // with.
    EXPECT_TRUE(text_of(named(window, "relinkMediaText")).contains(QStringLiteral("runs 3.00\u00a0s")))
        << text_of(named(window, "relinkMediaText")).toStdString();
    EXPECT_EQ(child(ws, "mediaSession")->property("mediaDuration").toDouble(), 0.0);
    grab(window, "relink_refused");

    // The moved file: the project opens with its cut, changed.
    ASSERT_NO_FATAL_FAILURE(locate(moved));
    ASSERT_TRUE(spin_until(
        [&] {
            return child(ws, "mediaSession")->property("mediaStatus").toString() == "ready" &&
                   media_name() == "moved_away.mp4";
        },
        20000))
        << child(ws, "mediaSession")->property("mediaError").toString().toStdString();
    EXPECT_EQ(cut_count(), 1);
    // The new media path differs from the one in the project file, and that alone makes it
    // unsaved: no cut was touched since opening.
    EXPECT_TRUE(spin_until([&] { return dirty(); }, 3000));
    // Locating the media must not detach the project from its file, because the plain "save" that
    // follows writes to this path.
    EXPECT_EQ(child(ws, "projectIOController")->property("projectPath").toString().toStdString(), project.string());
    QMetaObject::invokeMethod(child(ws, "projectIOController"), "save");
    ASSERT_TRUE(spin_until([&] { return !dirty(); }, 10000));
    std::ifstream in(project);
    const auto saved = nlohmann::json::parse(in, nullptr, false);
    EXPECT_EQ(saved.value("media_path", std::string()), moved.string());

    // Cancel leaves the offer without opening anything.
    fs::rename(moved, a);
    QMetaObject::invokeMethod(window, "closeMedia");
    ASSERT_TRUE(
        spin_until([&] { return child(ws, "mediaSession")->property("mediaDuration").toDouble() == 0.0; }, 10000));
    ASSERT_TRUE(open_source(window, project.string()));
    ASSERT_TRUE(spin_until([&] { return dialog_open("relinkMediaDialog"); }, 10000));
    ASSERT_TRUE(click(window, "relinkCancelButton"));
    ASSERT_TRUE(spin_until([&] { return !dialog_open("relinkMediaDialog"); }, 3000));
    EXPECT_EQ(child(ws, "mediaSession")->property("mediaDuration").toDouble(), 0.0);
}

}  // namespace
}  // namespace vlr::test::scene
