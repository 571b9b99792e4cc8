// A source file that another file takes the place of after it was opened: the export refuses to read
// it, says so, and writes nothing, whether the new file has the same size and time stamps as the old
// one, another length, or another identity.
#include <gtest/gtest.h>

#include "splicora/splicora.h"
#include "support/fixtures.h"
#include "vlr/models/export/export_configuration_model.h"
#include "vlr/models/export/export_execution_model.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vlr::models {
namespace {

namespace fs = std::filesystem;
using splicora::Fraction;

// The pattern is the name of an FFmpeg test source and gets its options appended, so it must be
// one that takes size, rate and duration. Sound and picture are given the same length. At 25
// pictures a second, the group size of 12 puts a keyframe at least about every half second.
fs::path clip(const std::string& name, const std::string& pattern, int seconds) {
    const std::string duration = std::to_string(seconds);
    return test::ffmpeg_fixture(
        name, {"-f", "lavfi", "-i", pattern + "=size=160x90:rate=25:duration=" + duration, "-f", "lavfi", "-i",
               "sine=frequency=440:sample_rate=48000:duration=" + duration, "-c:v", "libx264", "-g", "12", "-bf", "2",
               "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest"});
}

// Keeps 0 to 0.7 s and 1.1 to 2 s, so the export has to make a real cut. The two per-track lists
// are sized from the opened container, which keeps them in step with its audio tracks.
ExportConfig job_for(const splicora::MediaContainer& source, const fs::path& out) {
    const std::size_t tracks = source.audio_tracks.size();
    return ExportConfig(out.string(), std::vector<bool>(tracks, true), std::vector<std::string>(tracks), false, nullptr,
                        nullptr, splicora::VideoExportMode::SPLICORA, 1, "", false,
                        {{Fraction(0), Fraction(7, 10)}, {Fraction(11, 10), Fraction(2)}}, {source.path}, {});
}

// Rewrites the bytes of `path` in place (same file, same size) with those bits flipped in the middle,
// and gives it back its time stamps.
void flip_bytes_keeping_the_time_stamps(const fs::path& path) {
    // Read before the write below, which would move the modification time.
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    std::string bytes = test::read_text(path);
    // Inverting a byte always changes it, so the content is sure to differ. The file must hold at
    // least about 128 bytes for the range to stay inside it.
    for (std::size_t i = bytes.size() / 2; i < bytes.size() / 2 + 64; ++i) bytes[i] = static_cast<char>(~bytes[i]);
    // Opening for both reading and writing keeps the existing file and does not empty it. The
    // temporary stream closes at the end of the statement, so the bytes are written out before the
    // time stamps are put back.
    std::fstream(path, std::ios::in | std::ios::out | std::ios::binary).write(bytes.data(), bytes.size());
    const timespec times[2] = {before.st_atim, before.st_mtim};
    // Restores the access and modification times to the nanosecond. The change time can't be set
    // this way and still moves on.
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

TEST(ReplacedSource, TheExportRefusesASourceThatChangedSinceItWasOpened) {
    const fs::path original = clip("replaced_source_a.mp4", "testsrc2", 2);
    const fs::path longer = clip("replaced_source_b.mp4", "smptebars", 3);
    const fs::path same_size = clip("replaced_source_c.mp4", "testsrc2", 2);
    // A clip that could not be made comes back as an empty path; stop before copying from it.
    ASSERT_FALSE(original.empty() || longer.empty() || same_size.empty());
    const fs::path dir = test::scratch_dir("replaced_source");
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> replace;
        bool refused;
    };
    const std::vector<Case> cases = {
        {"unchanged", [](const fs::path&) {}, false},
        {"the same size and time stamps", flip_bytes_keeping_the_time_stamps, true},
        {"another length copied over it",
         [&](const fs::path& p) { fs::copy_file(longer, p, fs::copy_options::overwrite_existing); }, true},
        {"another file moved into its place",
         [&](const fs::path& p) {
             // The copy is made next to the source and then renamed over it. The path then leads
             // to a different file, while a handle opened earlier still refers to the old one.
             fs::copy_file(same_size, dir / "moved.mp4", fs::copy_options::overwrite_existing);
             fs::rename(dir / "moved.mp4", p);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path source = dir / "source.mp4";
        const fs::path out = dir / "out.mp4";
        // The unchanged case leaves an output behind, which would make the later check for a
        // missing file fail.
        fs::remove(out);
        // Undoes what the previous case did to the source.
        fs::copy_file(original, source, fs::copy_options::overwrite_existing);
        // Has to be opened before the replacement, since the change is judged against the file as
        // it was at this point.
        auto container = std::make_shared<splicora::MediaContainer>(source.string());
        c.replace(source);
        // The container notices the change by itself, before an export is started.
        EXPECT_EQ(container->source_changed(), c.refused);
        ExportExecutionModel execution;
        std::vector<std::string> failures;
        QObject::connect(&execution, &ExportExecutionModel::export_failed,
                         [&](const QString& message) { failures.push_back(message.toStdString()); });
        // The status and the messages are read right after this call with no event loop running,
        // so the export must have finished when it returns.
        execution.start_export(container, job_for(*container, out), true);
        if (!c.refused) {
            EXPECT_EQ(execution.status(), ExportStatus::COMPLETED);
            EXPECT_TRUE(failures.empty());
            EXPECT_TRUE(fs::exists(out));
            continue;
        }
        EXPECT_EQ(execution.status(), ExportStatus::ERROR);
        // Comparing the whole list also checks that the failure is reported once and not repeated.
        EXPECT_EQ(failures, std::vector<std::string>{"The source file " + source.string() +
                                                     " has changed since it was opened: open it again to export it."});
        EXPECT_FALSE(fs::exists(out));
    }
}

}  // namespace
}  // namespace vlr::models
