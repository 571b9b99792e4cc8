// What an export leaves in its folder: the output with the permissions a new file gets under the
// umask (or those of the file it replaces), flushed to the disk before it replaces an older file,
// and none of the temporary files of earlier exports that were killed while they wrote.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "splicora/failure.h"
#include "splicora/file_sync.h"
#include "splicora/media_container.h"
#include "splicora/partial_files.h"
#include "splicora/splicora_cut.h"
#include "support/fixtures.h"

namespace splicora {
namespace {

namespace fs = std::filesystem;

fs::path source_clip() {
    return vlr::test::ffmpeg_fixture("output_files.mp4",
                                     {"-f", "lavfi", "-i", "testsrc2=size=160x90:rate=30:duration=4", "-c:v", "libx264",
                                      "-pix_fmt", "yuv420p", "-g", "15"});
}

const std::vector<TimeRange> RANGES = {{Fraction(0), Fraction(1)}, {Fraction(2), Fraction(3)}};

unsigned mode_of(const fs::path& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 0777;
}

struct ModeCase {
    mode_t umask;
    bool replace;  // over an existing 0644 file
    unsigned expected;
};

TEST(ExportOutputFile, GetsTheUmaskModeOrKeepsTheModeOfTheFileItReplaces) {
    const MediaContainer mc(source_clip().string());
    const fs::path dir = vlr::test::scratch_dir("export_modes");
    for (const ModeCase c : {ModeCase{022, false, 0644}, ModeCase{077, false, 0600}, ModeCase{022, true, 0644},
                             ModeCase{077, true, 0644}}) {
        const fs::path out = dir / "out.mp4";
        fs::remove(out);
        if (c.replace) {
            vlr::test::write_text(out, "previous");
            ::chmod(out.c_str(), 0644);
        }
        const mode_t old = ::umask(c.umask);
        splicora_cut(mc, RANGES, out.string());
        ::umask(old);
        EXPECT_EQ(mode_of(out), c.expected) << std::oct << "umask " << c.umask << (c.replace ? " replacing" : " new");
        EXPECT_NE(vlr::test::read_text(out), "previous");
    }
}

// An export killed while it writes leaves its temporary file; the next export into the folder
// removes it, and leaves alone what is not a temporary of a process that is gone.
TEST(ExportOutputFile, TheNextExportRemovesTheTemporaryFileOfAKilledOne) {
    const MediaContainer mc(source_clip().string());
    const fs::path dir = vlr::test::scratch_dir("export_killed");
    const fs::path out = dir / "out.mp4";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Killed once the first kept range is written, while the second is being cut.
        ProgressFunction progress([](long long done) {
            if (done >= 1) ::raise(SIGKILL);
        });
        try {
            splicora_cut(mc, RANGES, out.string(), {.progress = &progress});
        } catch (...) {}
        ::_exit(3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    std::vector<fs::path> left;
    for (const auto& e : fs::directory_iterator(dir)) left.push_back(e.path());
    ASSERT_EQ(left.size(), 1u);
    const std::string stale = left.front().filename().string();
    EXPECT_EQ(stale.rfind(".out.mp4." + std::to_string(child) + "-", 0), 0u) << stale;
    EXPECT_TRUE(stale.ends_with(".partial")) << stale;
    EXPECT_GT(fs::file_size(left.front()), 0u);

    // Look-alikes that are not ours to remove: a live process's, a name of another pattern, a folder.
    const std::string live = ".other.mp4." + std::to_string(::getppid()) + "-0.partial";
    vlr::test::write_text(dir / live, "live");
    vlr::test::write_text(dir / ".notes.partial", "mine");
    fs::create_directory(dir / (".folder.mp4." + std::to_string(child) + "-1.partial"));

    splicora_cut(mc, RANGES, (dir / "next.mp4").string());
    EXPECT_FALSE(fs::exists(dir / stale));
    EXPECT_TRUE(fs::exists(dir / live));
    EXPECT_TRUE(fs::exists(dir / ".notes.partial"));
    EXPECT_TRUE(fs::is_directory(dir / (".folder.mp4." + std::to_string(child) + "-1.partial")));
    EXPECT_TRUE(fs::exists(dir / "next.mp4"));
}

using vlr::test::names_in;

// The export's file reaches the disk before it takes the old file's place: a flush or a rename that
// fails keeps the old file, leaves no temporary one, and says why, naming the output; a folder that
// fails to sync after the rename leaves the export in place, which the run completes and says so.
TEST(ExportOutputFile, AFailedFlushKeepsTheOldFileAndAFolderThatFailsToSyncKeepsTheExport) {
    const MediaContainer mc(source_clip().string());
    const fs::path dir = vlr::test::scratch_dir("export_sync_faults");
    const fs::path out = dir / "out.mp4";
    struct Case {
        FileWriteStep step;
        int error_number;
        bool written;
        std::string text;  // the error, or why the folder was not written
    };
    for (const Case& c :
         {Case{FileWriteStep::SYNC, EIO, false, "Cannot write '" + out.string() + "': Input/output error"},
          Case{FileWriteStep::SYNC, ENOSPC, false,
               "Cannot write '" + out.string() + "': " + std::string(DISK_FULL_MESSAGE)},
          Case{FileWriteStep::RENAME, EXDEV, false, "Cannot write '" + out.string() + "': Invalid cross-device link"},
          Case{FileWriteStep::FOLDER_SYNC, EIO, true, "Input/output error"}}) {
        vlr::test::write_text(out, "previous");
        set_file_write_fault([&](FileWriteStep step) { return step == c.step ? c.error_number : 0; });
        std::optional<std::string> unsynced;
        std::string error;
        try {
            EXPECT_EQ(splicora_cut(mc, RANGES, out.string(), {.folder_not_synced = &unsynced}), CutOutcome::COMPLETED);
        } catch (const FailureError& e) {
            error = e.what();
            EXPECT_EQ(e.failure().kind, FailureKind::CannotWriteFile);
            EXPECT_EQ(e.failure().system_error, c.error_number);
        }
        set_file_write_fault({});
        EXPECT_EQ(c.written ? unsynced.value_or("") : error, c.text) << c.text;
        EXPECT_EQ(vlr::test::read_text(out) == "previous", !c.written) << c.text;
        EXPECT_EQ(names_in(dir), std::vector<std::string>{"out.mp4"}) << c.text;
        if (c.written) EXPECT_EQ(MediaContainer(out.string()).video_frame_times().size(), 60u);
    }
}

}  // namespace
}  // namespace splicora
