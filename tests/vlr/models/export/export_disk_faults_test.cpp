// An export, single or joined, whose file cannot be flushed to the disk before it replaces an older
// file fails, naming its output, and leaves the older file as it was; one whose folder cannot be
// written to the disk after the rename is saved, and says that a power cut could still lose it.
#include <gtest/gtest.h>

#include "splicora/splicora.h"
#include "support/fixtures.h"
#include "vlr/models/export/export_configuration_model.h"
#include "vlr/models/export/export_execution_model.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace vlr::models {
namespace {

namespace fs = std::filesystem;
using splicora::FileWriteStep;
using splicora::Fraction;

// Drives real exports into a scratch folder while an injected I/O error hits one step of writing
// the file. A short generated clip with picture and sound is the source. Each of the two faults is
// run once as a single export and once as a join, four runs in all. The signals of a run are
// collected in order, then compared with its final status, the content of the output and the names
// left in the folder.
fs::path clip() {
    return test::ffmpeg_fixture("export_disk_faults.mp4",
                                {"-f", "lavfi", "-i", "testsrc2=size=160x90:rate=25:duration=2", "-f", "lavfi", "-i",
                                 "sine=frequency=440:sample_rate=48000:duration=2", "-c:v", "libx264", "-g", "12",
                                 "-bf", "2", "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest"});
}

using vlr::test::names_in;

TEST(ExportDiskFaults, AFailedFlushKeepsTheOldFileAndAFolderThatFailsToSyncKeepsTheExport) {
    const fs::path source = clip();
    ASSERT_FALSE(source.empty());
    const fs::path dir = test::scratch_dir("export_disk_faults");
    const fs::path input = test::copy_file_to(source, dir / "in.mp4");
    const fs::path second = test::copy_file_to(source, dir / "in2.mp4");
    const fs::path out = dir / "out.mp4";
    auto container = std::make_shared<splicora::MediaContainer>(input.string());
    const std::size_t tracks = container->audio_tracks.size();
    // Keeps 0-0.7 s and 1.1-2 s of the 2 s clip. At 25 fps these inner edges fall at frames 17.5
    // and 27.5, so neither can coincide with a keyframe. The two vectors hold one entry per audio
    // track.
    const ExportConfig job(out.string(), std::vector<bool>(tracks, true), std::vector<std::string>(tracks), false,
                           nullptr, nullptr, splicora::VideoExportMode::SPLICORA, 1, "", false,
                           {{Fraction(0), Fraction(7, 10)}, {Fraction(11, 10), Fraction(2)}}, {input.string()}, {});
    // The full listing expected after each run: a leftover temporary file would add a name and
    // fail the comparison.
    const std::vector<std::string> files = {"in.mp4", "in2.mp4", "out.mp4"};
    struct Case {
        FileWriteStep step;
        bool written;
        std::string text;  // the first line of the failure, or the warning of a saved export
    };
    for (const bool join : {false, true}) {
        for (const Case& c :
             {Case{FileWriteStep::SYNC, false, "Cannot write '" + out.string() + "': Input/output error"},
              Case{FileWriteStep::FOLDER_SYNC, true,
                   "The exported file is saved, but its folder could not be written to the disk "
                   "(Input/output error): a power cut before the system writes it could still lose "
                   "the file."}}) {
            SCOPED_TRACE(std::string(join ? "joined: " : "single: ") + c.text);
            // Restored for each run, because a FOLDER_SYNC run really replaces the file and the
            // next run would otherwise start from that export.
            test::write_text(out, "previous");
            ExportExecutionModel execution;
            std::vector<std::string> said;  // in order: warnings, completions, failures
            QObject::connect(&execution, &ExportExecutionModel::export_warning,
                             [&](const QString& m) { said.push_back("warning: " + m.toStdString()); });
            QObject::connect(&execution, &ExportExecutionModel::export_completed,
                             [&](const QString& m) { said.push_back("completed: " + m.toStdString()); });
            // Only the first line is compared. Without a line break find gives npos, and substr
            // then keeps the whole message.
            QObject::connect(&execution, &ExportExecutionModel::export_failed, [&](const QString& m) {
                said.push_back("failed: " + m.toStdString().substr(0, m.toStdString().find('\n')));
            });
            // The returned errno makes the chosen step fail, and 0 lets the other steps proceed.
            // The hook is set outside the model and refers to the loop's c, so it has to be
            // cleared before the next case.
            splicora::set_file_write_fault([&](FileWriteStep step) { return step == c.step ? EIO : 0; });
            if (join) {
                execution.start_join(join_request_for(*container, job, {input.string(), second.string()}), true);
            } else {
                execution.start_export(container, job, true);
            }
            splicora::set_file_write_fault({});
            EXPECT_EQ(execution.status(), c.written ? ExportStatus::COMPLETED : ExportStatus::ERROR);
            // Comparing the whole list also fixes the order, warning before completion, and rules
            // out a completion after a failure.
            const std::vector<std::string> expected =
                c.written ? std::vector<std::string>{"warning: " + c.text, std::string("completed: ") + EXPORT_COMPLETE}
                          : std::vector<std::string>{"failed: " + c.text};
            EXPECT_EQ(said, expected);
            EXPECT_EQ(test::read_text(out) == "previous", !c.written);
            EXPECT_EQ(names_in(dir), files);
        }
    }
}

}  // namespace
}  // namespace vlr::models
