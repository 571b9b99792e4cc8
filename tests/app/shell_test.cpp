// The built program started with test scenes in place of the real one: what the scene receives,
// the start-up errors of a missing or broken scene, and the window geometry kept between runs.
#include "support/fixtures.h"
#include "support/root_scene.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Env = std::map<std::string, std::optional<std::string>>;

// A copy of the program in a folder of its own, so that its resource directory holds the test's
// scene; the settings live in a private data folder.
struct Installation {
    explicit Installation(const std::string& name) {
        root = vlr::test::scratch_dir(name);
        fs::create_directories(root / "app" / "qml");
        fs::create_directories(root / "data");
        fs::create_directories(root / "runtime");
        ::chmod((root / "runtime").c_str(), 0700);
        exe = root / "app" / "vlr";
        // A hard link saves copying the program but cannot cross file systems. The error_code
        // overload reports that instead of throwing, and a real copy is made then.
        std::error_code ec;
        fs::create_hard_link(VLR_EXE, exe, ec);
        if (ec) fs::copy_file(VLR_EXE, exe);
    }
    // Tests call this again between runs to give the same installation another scene while its
    // settings stay.
    void scene(const std::string& text) const { vlr::test::write_text(root / "app" / "qml" / "AppRoot.qml", text); }
    // Lies below the folder that run() passes as XDG_DATA_HOME; the two have to agree, or tests
    // would read a file the program never writes.
    fs::path settings_file() const { return root / "data" / "vellaro" / "settings.conf"; }
    void settings(const nlohmann::json& values) const {
        fs::create_directories(settings_file().parent_path());
        vlr::test::write_text(settings_file(), values.dump(2));
    }
    // parse throws on text that is not JSON, and gtest reports the exception as a failure of the
    // running test.
    nlohmann::json stored() const { return nlohmann::json::parse(vlr::test::read_text(settings_file())); }
    // The program's path is appended after the words of `wrapper`, so a wrapper finds it as its
    // last argument. With "xcb" the command is fixed to xvfb-run and `wrapper` is not used.
    vlr::test::ProcessResult run(const std::string& platform = "offscreen", const Env& extra = {},
                                 const std::vector<std::string>& wrapper = {}) const {
        Env env = {{"QT_QPA_PLATFORM", platform},
                   {"XDG_DATA_HOME", (root / "data").string()},
                   {"XDG_RUNTIME_DIR", (root / "runtime").string()},
                   {"VLR_API_URL", "http://127.0.0.1:9"},
                   {"LOGLEVEL", "ERROR"},
                   {"VLR_AUDIO_DISABLE", "1"}};
        // Applied last, so a test's value replaces the default of the same name.
        for (const auto& [name, value] : extra) env[name] = value;
        // The -a option makes xvfb-run look for a free display number, so a server already running
        // does not get in the way. The virtual screen is larger than the window sizes the tests
        // ask for.
        if (platform == "xcb")
            return vlr::test::run_process({"xvfb-run", "-a", "-s", "-screen 0 1600x1000x24", exe.string()}, env, root);
        std::vector<std::string> argv = wrapper;
        argv.push_back(exe.string());
        return vlr::test::run_process(argv, env, root);
    }

    fs::path root;
    fs::path exe;
};

// The lines the scene wrote with console.log, without Qt's "qml: " prefix.
std::vector<std::string> scene_lines(const std::string& err) {
    std::vector<std::string> out;
    size_t at = 0;
    while (at < err.size()) {
        size_t end = err.find('\n', at);
        // Covers a last line without a line break. Left at npos, `end + 1` would wrap round to 0
        // and the loop would start over without end.
        if (end == std::string::npos) end = err.size();
        const std::string line = err.substr(at, end - at);
        // rfind with position 0 can match only at the start of the line, which makes it a prefix
        // test.
        if (line.rfind("qml: ", 0) == 0) out.push_back(line.substr(5));
        at = end + 1;
    }
    return out;
}

using vlr::test::ROOT_SCENE_PROPERTIES;

// The typed properties make this a test of type registration too: a type unknown to its module
// keeps the scene from loading, and then no line is printed at all. Both TimelineBackend types are
// named through their import qualifiers, since they share one name. Quitting from a zero-interval
// timer happens inside the running event loop, after onCompleted has printed its lines.
TEST(Shell, TheSceneReceivesItsPropertiesAndTheRegisteredModules) {
    const Installation app("shell_scene");
    app.scene(std::string(R"(import QtQuick
import QtQuick.Window
import VLR.Controllers 1.0
import VLR.Models 1.0
import VLR.Components 1.0
import features.timeline 1.0 as Timeline
import features.cut 1.0 as Cut
Window {
    id: root)") +
              ROOT_SCENE_PROPERTIES + R"(
    property ThemeController typedTheme: themeController
    property LanguageController typedLanguages: languageController
    property Timeline.TimelineBackend timeline: null
    property Cut.TimelineBackend cutTimeline: null
    Component.onCompleted: {
        for (const name of ["appWorkspaceController", "settingsModel", "transcriptionController", "themeController",
                            "updateController", "languageController", "feedbackService"])
            console.log("initial " + name + " " + (root[name] !== null ? "set" : "null"))
        const workspace = appWorkspaceController
        // The cut workspace is reached through the workspace, not as a context property.
        console.log("context " + (themeController === typedTheme) + " "
                    + (typeof cutWorkspaceController === "undefined" && workspace.cutWorkspaceController !== null))
        console.log("workspace " + workspace.mediaSession.mediaStatus + " "
                    + (workspace.transcriptionController === transcriptionController))
        console.log("modules VLR.Controllers VLR.Models VLR.Components features.timeline features.cut")
        console.log("theme " + typedTheme.mode + " language " + typedLanguages.currentLanguage
                    + " languages " + typedLanguages.availableLanguages.length)
    }
    Timer { interval: 0; running: true; onTriggered: Qt.quit() }
}
)");
    const auto r = app.run();
    EXPECT_EQ(r.exit_code, 0) << r.err;
    // The whole list is compared, so one more console.log in the scene fails the test as surely as
    // a missing one. No settings were written beforehand, so the theme and language are those of a
    // first start, and the count of 23 has to follow the list of languages.
    EXPECT_EQ(scene_lines(r.err),
              (std::vector<std::string>{
                  // The workspace's own objects come with the workspace controller.
                  "initial appWorkspaceController set",
                  "initial settingsModel set",
                  "initial transcriptionController set",
                  "initial themeController set",
                  "initial updateController set",
                  "initial languageController set",
                  "initial feedbackService set",
                  "context true true",
                  "workspace idle true",
                  "modules VLR.Controllers VLR.Models VLR.Components features.timeline features.cut",
                  "theme light language en languages 23",
              }))
        << r.err;
}

TEST(Shell, AMissingOrBrokenSceneEndsTheStartWithItsError) {
    const Installation app("shell_broken");
    const std::string url = "file://" + (app.root / "app" / "qml" / "AppRoot.qml").string();
    // This run must come before the first call of scene(), as it depends on the file not being
    // there.
    auto r = app.run();
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, "Failed to load AppRoot.qml: ['" + url + ": No such file or directory']\n");

    app.scene("import QtQuick\nWindow {\n");
    r = app.run();
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, "Failed to load AppRoot.qml: [\"" + url + ":3:1: Expected token `}'\"]\n");

    // This scene parses, but its required property gets no value, so it fails one step later, when
    // the object is created. That is why the message has another beginning; the rest of it is not
    // compared.
    app.scene("import QtQuick\nWindow {\n    required property var projectPath\n}\n");
    r = app.run();
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err.rfind("Failed to create AppRoot instance: ['", 0), 0u) << r.err;
}

// Prints the window's state and size once it is shown, applies `change` and closes the window,
// which ends the program.
std::string geometry_scene(const std::string& change) {
    // `change` is pasted into the handler as JavaScript, so several statements need semicolons
    // between them and an empty string is fine. The size is printed before the change is applied,
    // so each run shows what it restored, not what it leaves behind. The second timer gives the
    // change another 300 ms to take effect before the window closes.
    return std::string("import QtQuick\nimport QtQuick.Window\nWindow {\n    id: root") + ROOT_SCENE_PROPERTIES +
           R"(
    Timer {
        interval: 300; running: true
        onTriggered: {
            console.log((root.visibility === Window.Maximized ? "maximized " : "windowed ") + root.width + "x" + root.height)
            )" +
           change + R"(
            settle.start()
        }
    }
    Timer { id: settle; interval: 300; onTriggered: root.close() }
}
)";
}

// Three runs share one installation, and each prints what the one before it saved, so their order
// matters. The first starts from the windowed 900x600 written below and leaves the window
// maximized; the second comes up maximized and leaves it windowed at 1000x700; the third changes
// nothing and must show 1000x700.
TEST(Shell, TheWindowGeometryIsSavedAtQuitAndRestoredAtStart) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is missing";
    const Installation app("shell_geometry");
    // Not a first start, so nothing else in the settings changes between runs.
    app.settings({{"window_state", "windowed"},
                  {"window_width", 900},
                  {"window_height", 600},
                  {"check_updates_on_startup", false},
                  {"allow_telemetry", false}});

    app.scene(geometry_scene("root.showMaximized()"));
    auto r = app.run("xcb");
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(scene_lines(r.err), std::vector<std::string>{"windowed 900x600"}) << r.err;
    EXPECT_EQ(app.stored()["window_state"], "maximized");

    app.scene(geometry_scene("root.showNormal(); root.width = 1000; root.height = 700"));
    r = app.run("xcb");
    ASSERT_EQ(r.exit_code, 0) << r.err;
    // An assertion, because the next line reads element 0.
    ASSERT_EQ(scene_lines(r.err).size(), 1u) << r.err;
    // The size of a maximized window depends on the screen, so only the state is compared.
    EXPECT_EQ(scene_lines(r.err)[0].rfind("maximized ", 0), 0u) << r.err;
    EXPECT_EQ(app.stored()["window_state"], "windowed");
    EXPECT_EQ(app.stored()["window_width"], 1000);
    EXPECT_EQ(app.stored()["window_height"], 700);

    app.scene(geometry_scene(""));
    r = app.run("xcb");
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(scene_lines(r.err), std::vector<std::string>{"windowed 1000x700"}) << r.err;
}

// A scene that prints the start-up notice it is shown, or that it was shown none.
constexpr char NOTICE_SCENE[] = R"(import QtQuick
import QtQuick.Window
Window {
    id: root
    PROPERTIES
    function showStartupNotice(heading, message) {
        console.log("notice " + heading);
        for (const line of message.split("\n"))
            console.log(line);
        Qt.quit();
    }
    // Only a scene that was shown no notice at all ends here: the notice is posted before the event
    // loop starts, so it comes in the loop's first pass, before any timer can run out.
    Timer { interval: 1000; running: true; onTriggered: { console.log("no notice"); Qt.quit() } }
}
)";

std::string notice_scene() {
    std::string scene = NOTICE_SCENE;
    // Only the first occurrence is replaced. If the placeholder were renamed in the scene text
    // alone, find would return npos and replace would throw std::out_of_range.
    scene.replace(scene.find("PROPERTIES"), std::string("PROPERTIES").size(), ROOT_SCENE_PROPERTIES);
    return scene;
}

// A home where nothing can be created: the program starts and says what it keeps where instead.
TEST(Shell, AHomeWhereNoFolderCanBeMadeStartsAndSaysWhereFilesAreKept) {
    const Installation app("shell_blocked_home");
    app.scene(notice_scene());
    // The constructor made this folder. With a plain file under its name, creating anything below
    // it fails with "Not a directory", for root as well, which taking away permissions would not
    // achieve.
    fs::remove_all(app.root / "data");
    vlr::test::write_text(app.root / "data", "a file where the data folder should be");
    fs::create_directories(app.root / "tmp");
    // TMPDIR keeps the substitute folder inside the test's own tree, where its path is known and
    // no earlier run of the program has left files.
    const auto r = app.run("offscreen", {{"TMPDIR", (app.root / "tmp").string()}});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    // The folder carries the effective user id, so users who share a temporary folder get separate
    // ones: id 1000 gives "vellaro-1000".
    const fs::path kept = app.root / "tmp" / ("vellaro-" + std::to_string(::geteuid()));
    EXPECT_EQ(scene_lines(r.err),
              (std::vector<std::string>{"notice Some files cannot be saved",
                                        (app.root / "data" / "vellaro").string() +
                                            " cannot be created (Not a directory): settings, speech models and logs "
                                            "are kept in " +
                                            kept.string() + " instead, which the system may empty."}))
        << r.err;
    // The notice alone would not prove the move; the models folder must really have been made in
    // the new place.
    EXPECT_TRUE(fs::is_directory(kept / "models"));
}

// A settings file that cannot be read is replaced by the defaults, and the window says so once, with
// where the old file is kept.
TEST(Shell, ASettingsFileThatCannotBeReadIsResetWithAWord) {
    const Installation app("shell_settings_reset");
    app.scene(notice_scene());
    fs::create_directories(app.settings_file().parent_path());
    // The object is cut off after a comma, so it is not valid JSON.
    vlr::test::write_text(app.settings_file(), "{\"language\": \"de\",");
    auto r = app.run();
    EXPECT_EQ(r.exit_code, 0) << r.err;
    const std::string file = app.settings_file().string();
    EXPECT_EQ(scene_lines(r.err),
              (std::vector<std::string>{"notice The settings were reset",
                                        "The settings file " + file +
                                            " could not be read, so the settings were reset to their defaults. The old "
                                            "file is kept as " +
                                            file + ".bad."}))
        << r.err;
    // The old text must survive unchanged, since the user may want to recover settings from it.
    EXPECT_EQ(vlr::test::read_text(file + ".bad"), "{\"language\": \"de\",");
    // Once: the next start finds settings it can read.
    r = app.run();
    // "no notice" comes from the scene's one-second timer, so this run takes at least that long.
    EXPECT_EQ(scene_lines(r.err), std::vector<std::string>{"no notice"}) << r.err;
}

// A read-only home (a read-only memory file system over the data folder, where the system allows
// one): the program starts, keeps the settings file as it was and says what cannot be saved.
TEST(Shell, AReadOnlyHomeStartsAndSaysWhatCannotBeSaved) {
    // Making a mount namespace takes rights that many systems and containers refuse, so it is
    // tried first with a command that does nothing.
    if (std::system("unshare -m --propagation private true 2>/dev/null") != 0) GTEST_SKIP() << "no private mount";
    const Installation app("shell_readonly_home");
    app.scene(notice_scene());
    const std::string data = (app.root / "data").string();
    const std::string settings = R"({"language": "de", "check_updates_on_startup": false})";
    // The script's arguments are $1 for the data folder, $2 for the settings text and $3 for the
    // program; the extra "sh" in the call fills $0. The new file system is empty and hides the
    // folder beneath it, so the settings have to be written after the mount and before it turns
    // read-only. exec replaces the shell, so the exit status is the program's own. The mount is
    // private to this namespace and goes away with it.
    const std::string script =
        "mount -t tmpfs -o size=1m tmpfs \"$1\" && mkdir \"$1/vellaro\" && printf '%s' \"$2\" > "
        "\"$1/vellaro/settings.conf\" && mount -o remount,ro \"$1\" && exec \"$3\"";
    // The program's own path comes last: the wrapper runs it.
    const auto r = app.run("offscreen", {},
                           {"unshare", "-m", "--propagation", "private", "sh", "-c", script, "sh", data, settings});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    const std::string dir = data + "/vellaro";
    // The message has one line for each kind of file, and the scene logs them separately, so their
    // order counts too. The folder exists here and only refuses writing, so the reason is
    // "Read-only file system" and the paths named are the usual ones, not a substitute folder.
    EXPECT_EQ(
        scene_lines(r.err),
        (std::vector<std::string>{"notice Some files cannot be saved",
                                  "Settings cannot be saved in " + dir + " (Read-only file system).",
                                  "Speech models cannot be downloaded into " + dir + "/models (Read-only file system).",
                                  "Shortcut sets cannot be saved in " + dir + "/keysets (Read-only file system).",
                                  "The diagnostic log cannot be written in " + dir + "/logs (Read-only file system)."}))
        << r.err;
}

}  // namespace
