/*
 * Checks how temporary files beside a target are named, cleaned up and given the target's mode,
 * using real files and real process ids. The names carry the id of the process that made them, so
 * the clean-up tests plant names with the id of a reaped child and with the id of the running
 * test, then look at which survive. Each clean-up test works from a table that pairs a name with
 * whether it must go, in a scratch folder emptied beforehand.
 */
#include "splicora/partial_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "support/fixtures.h"

namespace splicora {
namespace {

namespace fs = std::filesystem;

// The id of a process that has ended.
long ended_process() {
    const pid_t child = ::fork();
    // _exit skips the exit handlers and stdio buffers copied from the test program, which would
    // otherwise run or be flushed a second time in the child.
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    // The wait has reaped the child; as a zombie it would still count as an existing process for
    // kill(pid, 0).
    return child;
}

TEST(PartialFiles, NamesCarryTheProcessAndStayUnique) {
    const fs::path target = fs::path("/some/folder") / "clip.mp4";
    const std::string pid = std::to_string(::getpid());
    const fs::path first = partial_path_beside(target);
    const fs::path second = partial_path_beside(target, "j");
    EXPECT_EQ(first.parent_path(), target.parent_path());
    // Searching backwards from position 0 can only match at the start, so a result of 0 means the
    // name has this prefix.
    EXPECT_EQ(first.filename().string().rfind(".clip.mp4." + pid + "-", 0), 0u) << first;
    EXPECT_EQ(second.filename().string().rfind(".clip.mp4." + pid + "-j", 0), 0u) << second;
    EXPECT_NE(first, partial_path_beside(target));
    EXPECT_EQ(recovery_temp_prefix(target), ".clip.mp4.repair-" + pid + "-");
}

TEST(PartialFiles, OnlyOurOwnTemporariesOfEndedProcessesAreRemoved) {
    const fs::path dir = vlr::test::scratch_dir("partial_files_stale");
    const std::string dead = std::to_string(ended_process());
    const std::string live = std::to_string(::getpid());
    struct Entry {
        std::string name;
        bool removed;
    };
    // With 4242 as the ended id, ".clip.mp4.4242-0.partial" goes, but "-x.partial" stays because
    // no number follows the letter. A repair name ending in the six characters Ab12Cd goes, while
    // one ending in Ab12 stays.
    const std::vector<Entry> entries = {
        {".clip.mp4." + dead + "-0.partial", true},            // an export
        {".clip.mkv." + dead + "-j12.partial", true},          // a joined export
        {".settings.conf." + dead + "-w4.partial", true},      // a file of the program's own
        {".clip_fixed.mp4.repair-" + dead + "-Ab12Cd", true},  // a repair
        {".clip.mp4." + live + "-1.partial", false},           // a process that runs
        {".clip_fixed.mp4.repair-" + live + "-Ab12Cd", false},
        {".clip_fixed.mp4.repair-Ab12Cd", false},    // no process in the name
        {"clip.mp4." + dead + "-0.partial", false},  // not hidden
        {".clip.mp4." + dead + "-0.partial.txt", false},
        {".clip.mp4." + dead + "-x.partial", false},
        {".clip_fixed.mp4.repair-" + dead + "-Ab12", false},
        {".notes.partial", false},
    };
    for (const Entry& e : entries) vlr::test::write_text(dir / e.name, "x");
    // The name alone would qualify for removal, so only its being a directory can save it.
    const fs::path folder = dir / (".folder.mp4." + dead + "-3.partial");
    fs::create_directory(folder);
    remove_stale_partials(dir);
    for (const Entry& e : entries) EXPECT_EQ(fs::exists(dir / e.name), !e.removed) << e.name;
    EXPECT_TRUE(fs::is_directory(folder));
}

// Restricted to one tag, the clean-up leaves the other kinds of temporaries alone.
TEST(PartialFiles, ATagRestrictsTheCleanUpToItsOwnTemporaries) {
    const fs::path dir = vlr::test::scratch_dir("partial_files_tagged");
    const std::string dead = std::to_string(ended_process());
    struct Entry {
        std::string name;
        bool removed;
    };
    const std::vector<Entry> entries = {
        {".settings.conf." + dead + "-w0.partial", true},
        {".settings.conf." + std::to_string(::getpid()) + "-w1.partial", false},
        {".clip.mp4." + dead + "-0.partial", false},
        {".clip.mkv." + dead + "-j12.partial", false},
        {".clip_fixed.mp4.repair-" + dead + "-Ab12Cd", false},
    };
    for (const Entry& e : entries) vlr::test::write_text(dir / e.name, "x");
    // These two calls must precede the one with the real tag, which deletes an entry that the next
    // loop still expects to find.
    remove_stale_partials(dir, "");  // no tag names nothing
    remove_stale_partials(dir, "x");
    for (const Entry& e : entries) EXPECT_TRUE(fs::exists(dir / e.name)) << e.name;
    remove_stale_partials(dir, FILE_WRITE_TAG);
    for (const Entry& e : entries) EXPECT_EQ(fs::exists(dir / e.name), !e.removed) << e.name;
}

TEST(PartialFiles, AdoptsTheModeOfTheFileItWillReplace) {
    const fs::path dir = vlr::test::scratch_dir("partial_files_mode");
    const fs::path temp = dir / ".t.partial";
    const fs::path target = dir / "t.mp4";
    vlr::test::write_text(temp, "new");
    ::chmod(temp.c_str(), 0600);
    adopt_target_permissions(temp, target);  // no target: the mode stays
    EXPECT_EQ(fs::status(temp).permissions(), fs::perms(0600));
    vlr::test::write_text(target, "old");
    ::chmod(target.c_str(), 0640);
    adopt_target_permissions(temp, target);
    EXPECT_EQ(fs::status(temp).permissions(), fs::perms(0640));
}

}  // namespace
}  // namespace splicora
