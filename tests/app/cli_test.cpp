/*
 * Checks the command line at two levels: the parsing helpers called directly, and the built
 * program run as a child process whose exit status and output streams are compared. The direct
 * tests walk tables of inputs, and each case runs under a SCOPED_TRACE so that a failure names its
 * input. HELP and USAGE serve both levels, so the parser and the program are held to the same
 * bytes. The program runs take their environment from quiet_env, which needs an existing scratch
 * folder to put a runtime folder in.
 */
#include "vlr/core/command_line.h"

#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace vlr {
namespace {

namespace fs = std::filesystem;
using Args = std::vector<std::string>;

// Compared byte for byte, the final newline included. Its first line repeats USAGE by hand, so a
// change to one has to be made in the other too.
const std::string HELP =
    "usage: vlr [-h] [file]\n"
    "\n"
    "Vellaro - Video editing with transcription\n"
    "\n"
    "positional arguments:\n"
    "  file        Video/audio file or .vlrproj project to open at startup\n"
    "\n"
    "options:\n"
    "  -h, --help  show this help message and exit\n";

const std::string USAGE = "usage: vlr [-h] [file]\n";

TEST(CommandLine, AcceptsAtMostOneFileAndTheEndOfOptionsMarker) {
    struct Case {
        Args args;
        std::optional<std::string> file;
    };
    // No argument gives no file, but an empty argument gives ".". Only the first "--" is taken as
    // the marker, so {"--", "--"} opens a file named "--". Without the marker, a lone "-", a
    // negative number such as "-1.5" and a dashed name with a blank in it still count as files.
    const std::vector<Case> cases = {
        {{}, std::nullopt},   {{"clip.mp4"}, "clip.mp4"}, {{"--"}, std::nullopt}, {{"--", "-odd.mp4"}, "-odd.mp4"},
        {{"--", "-h"}, "-h"}, {{"--", "--"}, "--"},       {{"a", "--"}, "a"},     {{"-"}, "-"},
        {{"-5"}, "-5"},       {{"-1.5"}, "-1.5"},         {{"-.5"}, "-.5"},       {{"-odd name.mp4"}, "-odd name.mp4"},
        {{""}, "."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const ParsedArgs parsed = parse_args(c.args);
        // An assertion, because the next line dereferences command_line. It also ends the whole
        // test, so later cases do not run after a failure here.
        ASSERT_TRUE(parsed.command_line);
        EXPECT_EQ(parsed.command_line->file, c.file);
        EXPECT_EQ(parsed.out, "");
        EXPECT_EQ(parsed.err, "");
    }
}

TEST(CommandLine, HelpWinsOverEverythingBeforeTheEndOfTheArguments) {
    // Abbreviations such as "--he" and repeated short flags ask for help as well. An unknown
    // option or a surplus file in front does not matter: "-x" alone is a usage error, yet {"-x",
    // "-h"} prints the help with status 0.
    for (const Args& args : std::vector<Args>{
             {"-h"}, {"--help"}, {"--he"}, {"--h"}, {"-hh"}, {"-hhh"}, {"-x", "-h"}, {"a", "b", "--help"}}) {
        SCOPED_TRACE(::testing::PrintToString(args));
        const ParsedArgs parsed = parse_args(args);
        // An empty command_line means only that there is nothing to start. The caller tells help
        // from a usage error by exit_status, 0 against 2, and by which of out and err holds text.
        EXPECT_FALSE(parsed.command_line);
        EXPECT_EQ(parsed.exit_status, 0);
        EXPECT_EQ(parsed.out, HELP);
        EXPECT_EQ(parsed.err, "");
    }
}

TEST(CommandLine, UsageErrorsNameTheProblem) {
    struct Case {
        Args args;
        std::string problem;
    };
    // Leftover arguments are joined with one blank in the order given, so {"a", "", "-x"} yields
    // two blanks before "-x": the empty argument adds nothing but its separator. In {"-platform",
    // "offscreen"} the second word is taken as the file, which leaves only the first to report. In
    // {"--", "--", "--"} the first is the marker, the second the file and the third is left over.
    const std::vector<Case> cases = {
        {{"a", "b"}, "unrecognized arguments: b"},
        {{"-x"}, "unrecognized arguments: -x"},
        {{"-x", "a"}, "unrecognized arguments: -x"},
        {{"a", "-x", "b"}, "unrecognized arguments: -x b"},
        {{"a", "b", "-x"}, "unrecognized arguments: b -x"},
        {{"a", "", "-x"}, "unrecognized arguments:  -x"},
        {{"-platform", "offscreen"}, "unrecognized arguments: -platform"},
        {{"a", "--", "b"}, "unrecognized arguments: b"},
        {{"--", "a", "b"}, "unrecognized arguments: b"},
        {{"--", "--", "--"}, "unrecognized arguments: --"},
        {{"---"}, "unrecognized arguments: ---"},
        {{"--x=1"}, "unrecognized arguments: --x=1"},
        {{"-x=1"}, "unrecognized arguments: -x=1"},
        {{"--help=yes"}, "argument -h/--help: ignored explicit argument 'yes'"},
        {{"--help="}, "argument -h/--help: ignored explicit argument ''"},
        {{"-hx"}, "argument -h/--help: ignored explicit argument 'x'"},
        {{"-h=x"}, "argument -h/--help: ignored explicit argument 'x'"},
        {{"-hhx"}, "argument -h/--help: ignored explicit argument 'x'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const ParsedArgs parsed = parse_args(c.args);
        EXPECT_FALSE(parsed.command_line);
        EXPECT_EQ(parsed.exit_status, 2);
        EXPECT_EQ(parsed.out, "");
        EXPECT_EQ(parsed.err, USAGE + "vlr: error: " + c.problem + "\n");
    }
}

TEST(CommandLine, LogLevelFromTheEnvironment) {
    using splicora::logging::Level;
    // The null pointer stands for an unset variable. Unset, empty and unknown values all fall back
    // to INFO. Names match in any case, and "warn" and "fatal" are second names for WARNING and
    // CRITICAL.
    const std::vector<std::pair<const char*, Level>> cases = {
        {nullptr, Level::INFO},      {"debug", Level::DEBUG},
        {"Info", Level::INFO},       {"warn", Level::WARNING},
        {"WARNING", Level::WARNING}, {"error", Level::ERROR},
        {"fatal", Level::CRITICAL},  {"critical", Level::CRITICAL},
        {"notset", Level::NOTSET},   {"verbose", Level::INFO},
        {"", Level::INFO},
    };
    for (const auto& [value, level] : cases) {
        SCOPED_TRACE(value ? value : "(unset)");
        EXPECT_EQ(log_level_from_env(value), level);
    }
}

TEST(CommandLine, StartupFileResolvesLinksAsFarAsThePathExists) {
    // The expected paths are built from this folder, so it must itself be free of links; otherwise
    // the resolved results would differ from them in their leading part.
    const fs::path scratch = fs::canonical(test::scratch_dir("cli_resolve"));
    // create_symlink throws when the name is already there, so the tree has to start empty.
    fs::remove_all(scratch);
    fs::create_directories(scratch / "real" / "inner");
    std::ofstream(scratch / "real" / "clip.mp4") << "x";
    fs::create_symlink(scratch / "real" / "inner", scratch / "link");
    // A relative target counts from the folder that holds the link, so this one leads to
    // scratch/nowhere/target.mp4, which does not exist.
    fs::create_symlink("nowhere/target.mp4", scratch / "dangling");
    fs::create_symlink("loop_b", scratch / "loop_a");
    fs::create_symlink("loop_a", scratch / "loop_b");
    const std::string s = scratch.string();
    // Links are followed before ".." is applied: "/link/../clip.mp4" goes to real/inner, up to
    // real, and ends at real/clip.mp4, where plain text clean-up would give scratch/clip.mp4.
    // Below a missing part ".." just cancels a name, so "/link/gone/../../x.wav" goes
    // real/inner/gone, real/inner, real, then x.wav. A link loop is left in the path as it was
    // given.
    const std::vector<std::pair<std::string, fs::path>> cases = {
        {s + "/link/../clip.mp4", scratch / "real" / "clip.mp4"},
        {s + "/missing/../link", scratch / "real" / "inner"},
        {s + "/dangling", scratch / "nowhere" / "target.mp4"},
        {s + "/real/clip.mp4/", scratch / "real" / "clip.mp4"},
        {s + "//real/./inner/", scratch / "real" / "inner"},
        {s + "/link/gone/../../x.wav", scratch / "real" / "x.wav"},
        {s + "/loop_a/x", scratch / "loop_a" / "x"},
    };
    for (const auto& [given, expected] : cases) {
        SCOPED_TRACE(given);
        // Paths compare element by element, so a trailing slash left in the result would count as
        // a difference.
        EXPECT_EQ(resolve_startup_file(given), expected);
    }
}

// ---- the built program ----

// A private runtime folder keeps Qt's start-up notes out of standard error.
std::map<std::string, std::optional<std::string>> quiet_env(const fs::path& scratch) {
    // Qt complains about a runtime folder that others can enter, so the mode is set to 0700
    // explicitly, whatever the umask made of it.
    const fs::path runtime = scratch / "runtime";
    fs::create_directories(runtime);
    ::chmod(runtime.c_str(), 0700);
    // Qt's offscreen platform needs no display server.
    return {{"QT_QPA_PLATFORM", "offscreen"},
            {"XDG_RUNTIME_DIR", runtime.string()},
            {"LOGLEVEL", std::nullopt},
            {"VLR_AUDIO_DISABLE", "1"}};
}

// `cwd` is both the folder that relative file arguments count from and the place where quiet_env
// makes its runtime folder.
test::ProcessResult run_vlr(const Args& args, const fs::path& cwd, const fs::path& exe = VLR_EXE) {
    Args argv{exe.string()};
    argv.insert(argv.end(), args.begin(), args.end());
    return test::run_process(argv, quiet_env(cwd), cwd);
}

TEST(Program, HelpAndUsageErrors) {
    const fs::path scratch = test::scratch_dir("cli_help");
    for (const char* option : {"--help", "-h"}) {
        const auto r = run_vlr({option}, scratch);
        EXPECT_EQ(r.exit_code, 0) << option;
        EXPECT_EQ(r.out, HELP) << option;
        EXPECT_EQ(r.err, "") << option;
    }
    const auto two = run_vlr({"a", "b"}, scratch);
    EXPECT_EQ(two.exit_code, 2);
    EXPECT_EQ(two.out, "");
    EXPECT_EQ(two.err, USAGE + "vlr: error: unrecognized arguments: b\n");
    const auto unknown = run_vlr({"-x"}, scratch);
    EXPECT_EQ(unknown.exit_code, 2);
    EXPECT_EQ(unknown.err, USAGE + "vlr: error: unrecognized arguments: -x\n");
}

// Standard output fails in two ways here: a pipe without a reader, and descriptor 1 closed before
// the program starts. In bash -c the word after the script becomes $0, which is how the program's
// path gets in. Without pipefail the pipeline would return the status of the sleep, and the first
// check would pass whatever the program returned.
TEST(Program, AClosedOutputDoesNotFailTheHelp) {
    const fs::path scratch = test::scratch_dir("cli_closed_output");
    // The reader closes its end at once, so writing the help meets a broken pipe.
    const auto piped =
        test::run_process({"bash", "-c", "set -o pipefail; \"$0\" --help | (exec 0<&-; sleep 0.2)", VLR_EXE},
                          quiet_env(scratch), scratch);
    EXPECT_EQ(piped.exit_code, 0) << piped.err;
    const auto closed =
        test::run_process({"bash", "-c", "exec 1>&-; \"$0\" --help", VLR_EXE}, quiet_env(scratch), scratch);
    EXPECT_EQ(closed.exit_code, 0) << closed.err;
}

TEST(Program, AMissingFileIsReportedWithItsAbsolutePath) {
    const fs::path scratch = fs::canonical(test::scratch_dir("cli_missing"));
    const auto relative = run_vlr({"nothere.mp4"}, scratch);
    EXPECT_EQ(relative.exit_code, 1);
    EXPECT_EQ(relative.out, "");
    EXPECT_EQ(relative.err, "Error: File not found: " + (scratch / "nothere.mp4").string() + "\n");

    // After "--" a name starting with "-" is a file name.
    const auto odd = run_vlr({"--", "-odd.mp4"}, scratch);
    EXPECT_EQ(odd.exit_code, 1);
    EXPECT_EQ(odd.err, "Error: File not found: " + (scratch / "-odd.mp4").string() + "\n");

    // Here "sub" does not exist: "sub/.." cancels out, the next ".." climbs to the parent, and the
    // scratch folder's own name leads back in, which leaves scratch/gone.wav.
    const auto dotted = run_vlr({"sub/../../" + scratch.filename().string() + "/./gone.wav"}, scratch);
    EXPECT_EQ(dotted.err, "Error: File not found: " + (scratch / "gone.wav").string() + "\n");
}

TEST(Program, AnExistingFolderIsHandedToTheWorkspace) {
    const fs::path scratch = fs::canonical(test::scratch_dir("cli_folder"));
    const fs::path folder = scratch / "footage";
    fs::create_directories(folder);
    fs::create_symlink(folder, scratch / "link");
    auto env = quiet_env(scratch);
    env["LOGLEVEL"] = "warn";
    // The program keeps running until it is stopped.
    const auto r = test::run_process({"timeout", "-s", "TERM", "2", VLR_EXE, "link"}, env, scratch);
    // timeout returns 124 when it had to stop the command, so this shows that the program was
    // still running after two seconds. An early exit would give the program's own status instead.
    EXPECT_EQ(r.exit_code, 124) << r.err;
    // The editing workspace takes it (a folder is no media: its open fails in the background).
    EXPECT_EQ(r.err.find("No editing workspace available"), std::string::npos) << r.err;
}

TEST(Program, ABrokenSceneEndsTheStartWithStatusOne) {
    const fs::path scratch = fs::canonical(test::scratch_dir("cli_broken_scene"));
    fs::create_directories(scratch / "bin" / "qml");
    const fs::path exe = scratch / "bin" / "vlr";
    // The program runs from a copy so that the qml folder beside it is the test's own and the
    // build's scene stays untouched.
    fs::copy_file(VLR_EXE, exe);
    fs::permissions(exe, fs::perms::owner_all);
    std::ofstream(scratch / "bin" / "qml" / "AppRoot.qml") << "import QtQuick\nItem {\n";
    const auto r = run_vlr({}, scratch, exe);
    EXPECT_EQ(r.exit_code, 1);
    const std::string prefix =
        "Failed to load AppRoot.qml: [\"file://" + (scratch / "bin" / "qml" / "AppRoot.qml").string();
    // Only the start and the end of the message are compared; the position and wording of the
    // parse error between them are left open.
    EXPECT_EQ(r.err.substr(0, prefix.size()), prefix) << r.err;
    EXPECT_EQ(r.err.substr(r.err.size() - 2), "]\n") << r.err;
}

}  // namespace
}  // namespace vlr
