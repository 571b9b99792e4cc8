// What a repair does with the files around it: a damaged file that shrinks while it is read ends the
// repair with a message and no file; the repaired file gets the permissions a new file gets under
// the umask (or those of the file it replaces); the temporary file of a repair that was killed
// is removed by the next repair into that folder; a repair onto a disk too small for it, or whose
// flush fails, says so and leaves the folder as it was; and once its file is in place it counts as
// written.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/fixtures.h"
#include "support/small_disk.h"
#include "vlr/core/atomic_write.h"
#include "vlr/media/mp4_recovery/mp4_recovery.h"
#include "vlr/media/mp4_recovery/recovery_fixtures.h"

namespace vlr::media {
namespace {

namespace fs = std::filesystem;
using test::recovery_recordings;

using vlr::test::names_in;

// Truncated to a third from the progress callback: at the first report of the scan, and at the report
// that starts the mux (the sample data is then read again, from the mapping, as it is written).
TEST(RecoveryFiles, ADamagedFileThatShrinksWhileItIsRecoveredEndsWithAMessageAndNoFile) {
    const auto rec = recovery_recordings({"h264_aac", "libx264", 0, "aac"});
    const std::uintmax_t size = fs::file_size(rec.damaged);
    for (const std::string phase : {"Scanning...", "Muxing output file..."}) {
        const fs::path dir = vlr::test::scratch_dir("recovery_shrinks");
        const fs::path damaged = dir / "damaged.mp4";
        fs::copy_file(rec.damaged, damaged);
        RecoveryOptions options;
        bool truncated = false;
        options.progress_callback = [&](const RecoveryProgress& p) {
            if (p.phase == phase && !truncated) {
                fs::resize_file(damaged, size / 3);
                truncated = true;
            }
        };
        const RecoveryResult r = recover_media(damaged, rec.reference, dir / "out.mp4", options);
        EXPECT_TRUE(truncated) << phase;
        EXPECT_FALSE(r.success) << phase;
        EXPECT_EQ(r.error, "The damaged file changed or could not be read while it was being repaired") << phase;
        EXPECT_FALSE(r.output_path) << phase;
        EXPECT_EQ(names_in(dir), std::vector<std::string>{"damaged.mp4"}) << phase;
    }
}

unsigned mode_of(const fs::path& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 0777;
}

TEST(RecoveryFiles, TheRecoveredFileGetsTheUmaskModeOrKeepsTheModeOfTheFileItReplaces) {
    const auto rec = recovery_recordings({"h264_aac", "libx264", 0, "aac"}, 4);
    const fs::path dir = vlr::test::scratch_dir("recovery_modes");
    struct Case {
        mode_t umask;
        bool replace;  // over an existing 0644 file
        unsigned expected;
    };
    for (const Case c :
         {Case{022, false, 0644}, Case{077, false, 0600}, Case{022, true, 0644}, Case{077, true, 0644}}) {
        const fs::path out = dir / "out.mp4";
        fs::remove(out);
        if (c.replace) {
            vlr::test::write_text(out, "previous");
            ::chmod(out.c_str(), 0644);
        }
        const mode_t old = ::umask(c.umask);
        const RecoveryResult r = recover_media(rec.damaged, rec.reference, out);
        ::umask(old);
        ASSERT_TRUE(r.success) << r.error.value_or("");
        EXPECT_EQ(mode_of(out), c.expected) << std::oct << "umask " << c.umask << (c.replace ? " replacing" : " new");
    }
}

TEST(RecoveryFiles, TheNextRecoveryRemovesTheTemporaryFileOfAKilledOne) {
    const auto rec = recovery_recordings({"h264_aac", "libx264", 0, "aac"}, 4);
    const fs::path dir = vlr::test::scratch_dir("recovery_killed");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Killed while it writes the repaired file: the cancellation check is polled as packets go out.
        RecoveryOptions options;
        bool muxing = false;
        options.progress_callback = [&](const RecoveryProgress& p) { muxing = p.phase == "Muxing output file..."; };
        options.is_cancelled = [&] {
            if (muxing) ::raise(SIGKILL);
            return false;
        };
        try {
            recover_media(rec.damaged, rec.reference, dir / "out.mp4", options);
        } catch (...) {}
        ::_exit(3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    const std::vector<std::string> left = names_in(dir);
    ASSERT_EQ(left.size(), 1u);
    const std::string prefix = ".out.mp4.repair-" + std::to_string(child) + "-";
    EXPECT_EQ(left.front().rfind(prefix, 0), 0u) << left.front();
    EXPECT_EQ(left.front().size(), prefix.size() + 6) << left.front();

    // A temporary of a repair still running (this test's parent process here) stays.
    const std::string live = ".other.mp4.repair-" + std::to_string(::getppid()) + "-abcdef";
    vlr::test::write_text(dir / live, "live");
    ASSERT_TRUE(recover_media(rec.damaged, rec.reference, dir / "next.mp4").success);
    EXPECT_EQ(names_in(dir), (std::vector<std::string>{live, "next.mp4"}));
}

// The output folder is a memory file system of a child process, too small for the repaired file
// (half its size), holding an older file of the output's name: the repair fails with a message
// that says the disk is full, and leaves that file as it was and no other.
TEST(RecoveryFiles, ARepairOntoAFullDiskSaysSoAndLeavesTheOldFile) {
    const auto rec = recovery_recordings({"h264_aac", "libx264", 0, "aac"}, 4);
    const fs::path whole = vlr::test::scratch_dir("recovery_full_disk_whole") / "out.mp4";
    ASSERT_TRUE(recover_media(rec.damaged, rec.reference, whole).success);
    const std::uintmax_t size = fs::file_size(whole);
    const fs::path dir = vlr::test::scratch_dir("recovery_full_disk");
    const auto verdict = vlr::test::in_small_disk(dir, static_cast<std::size_t>(size / 2), [&] {
        vlr::test::write_text(dir / "out.mp4", "previous");
        const RecoveryResult r = recover_media(rec.damaged, rec.reference, dir / "out.mp4");
        const std::string error = r.error.value_or("");
        const bool said = !r.success && !r.output_path &&
                          error.find("the disk is full (no space left on the device)") != std::string::npos;
        const bool kept =
            vlr::test::read_text(dir / "out.mp4") == "previous" && names_in(dir) == std::vector<std::string>{"out.mp4"};
        if (!said || !kept) {
            std::fprintf(stderr, "success %d, error '%s', %zu files in the folder\n", r.success, error.c_str(),
                         names_in(dir).size());
        }
        return said && kept;
    });
    if (!verdict) GTEST_SKIP() << "no private mount allowed here";
    EXPECT_TRUE(*verdict);
}

// A flush that fails before the rename keeps the old file and says why, naming the output; a folder
// that fails to sync after the rename leaves the repaired file in place, which the repair reports as
// written, with a warning that says so.
TEST(RecoveryFiles, AFailedFlushKeepsTheOldFileAndAFolderThatFailsToSyncKeepsTheRepair) {
    const auto rec = recovery_recordings({"h264_aac", "libx264", 0, "aac"}, 4);
    const fs::path dir = vlr::test::scratch_dir("recovery_sync_faults");
    const fs::path out = dir / "out.mp4";
    struct Case {
        AtomicWriteStep step;
        bool written;
        std::string text;  // the error, or the warning of a written repair
    };
    for (const Case& c :
         {Case{AtomicWriteStep::SYNC, false,
               "Muxing failed: Cannot write the output to the disk: Input/output error: '" + out.string() + "'"},
          Case{AtomicWriteStep::FOLDER_SYNC, true,
               "The repaired file is saved, but its folder could not be written to the disk (Input/output error): a "
               "power cut before the system writes it could still lose the file."}}) {
        vlr::test::write_text(out, "previous");
        set_atomic_write_fault([&](AtomicWriteStep step) { return step == c.step ? EIO : 0; });
        const RecoveryResult r = recover_media(rec.damaged, rec.reference, out);
        set_atomic_write_fault({});
        EXPECT_EQ(r.success, c.written);
        EXPECT_EQ(c.written ? r.warning : r.error, c.text);
        EXPECT_EQ(r.output_path.has_value(), c.written);
        EXPECT_EQ(vlr::test::read_text(out) == "previous", !c.written);
        EXPECT_EQ(names_in(dir), std::vector<std::string>{"out.mp4"});
    }
}

// An output that cannot take the repaired file's place (a folder of that name): the message names
// the output, not the temporary file the repair wrote, and the folder stays as it was.
TEST(RecoveryFiles, AFailedRenameNamesTheOutputNotTheTemporaryFile) {
    const auto rec = recovery_recordings({"h264_aac", "libx264", 0, "aac"}, 4);
    const fs::path dir = vlr::test::scratch_dir("recovery_rename_fails");
    const fs::path out = dir / "out.mp4";
    fs::create_directory(out);
    vlr::test::write_text(out / "inside", "kept");
    const RecoveryResult r = recover_media(rec.damaged, rec.reference, out);
    EXPECT_FALSE(r.success);
    const std::string error = r.error.value_or("");
    EXPECT_TRUE(error.starts_with("Muxing failed: Cannot write the output: ")) << error;
    EXPECT_TRUE(error.ends_with(": '" + out.string() + "'")) << error;
    EXPECT_EQ(error.find(".repair-"), std::string::npos) << error;
    EXPECT_EQ(names_in(dir), std::vector<std::string>{"out.mp4"});
    EXPECT_EQ(vlr::test::read_text(out / "inside"), "kept");
}

}  // namespace
}  // namespace vlr::media
