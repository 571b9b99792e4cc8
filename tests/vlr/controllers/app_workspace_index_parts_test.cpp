// A long file's index is read in parts side by side on every path of the workspace that opens a
// user's file: opening it, adding it to the join list, reopening a project of the join; the joined
// export reads the join list's indexes and indexes no file again.
#include "vlr/controllers/app_workspace_controller.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/index_parts.h"
#include "support/log_capture.h"
#include "vlr/controllers/export_controller.h"
#include "vlr/controllers/export_form_controller.h"
#include "vlr/controllers/project_io_controller.h"
#include "vlr/controllers/workspace_rig.h"
#include "vlr/models/export/export_execution_model.h"

namespace vlr::controllers::flows_test {
namespace {

void expect_every_file_parted(const Workspace& w) {
    const auto entries = w.join()->entries();
    ASSERT_EQ(entries.size(), 2u);
    for (const auto& entry : entries) test::expect_parted_one_read_index(*entry->media_container);
}

TEST(AppWorkspaceIndexParts, EveryPathThatOpensALongFileReadsItsIndexInParts) {
    Workspace w("ws_index_parts");
    const fs::path a = test::parted_index_clip("ws_parts_a.mkv", "300");
    const fs::path b = test::parted_index_clip("ws_parts_b.mkv", "500");
    const auto part_bytes = static_cast<std::int64_t>(std::min(fs::file_size(a), fs::file_size(b)) / 4);
    w.workspace.media_session()->set_index_part_bytes(part_bytes);

    // Opened, then added to the join list.
    ASSERT_NO_FATAL_FAILURE(w.open_joined({a, b}));
    ASSERT_NO_FATAL_FAILURE(expect_every_file_parted(w));

    // Reopened as a project over other media.
    const fs::path project = w.in_dir("parts.vlrproj");
    ASSERT_TRUE(w.workspace.project_io_controller()->save_to(path_arg(project)));
    w.open(clip("ws_parts_other.mp4", "1", "900"));
    ASSERT_TRUE(w.workspace.project_io_controller()->load_from(path_arg(project)))
        << w.workspace.project_io_controller()->project_save_error().toStdString();
    ASSERT_TRUE(w.wait_for("ready")) << w.status().toStdString();
    ASSERT_EQ(w.join_paths(), (std::vector<std::string>{a.string(), b.string()}));
    ASSERT_NO_FATAL_FAILURE(expect_every_file_parted(w));

    // Exported as one file, from the indexes the join list holds. 2 s cut in each file of 20 s.
    w.workspace.cuts()->cutRange(3.0, 5.0);
    w.workspace.cuts()->cutRange(24.0, 26.0);
    const test::LogCapture log;
    const fs::path out = w.in_dir("joined.mp4");
    w.workspace.export_form_controller()->set_output_path(QString::fromStdString(out.string()));
    ASSERT_TRUE(w.workspace.export_controller()->begin_export());
    models::ExportExecutionModel* execution = w.workspace.export_execution_model();
    ASSERT_TRUE(test::spin_until(
        [&] { return execution->status_value() != "running" && execution->status_value() != "idle"; }, 120000));
    ASSERT_EQ(execution->status_value(), "completed") << execution->error_message();
    for (const std::string& message : log.messages("splicora.media_container"))
        EXPECT_NE(message.rfind("Indexed ", 0), 0u) << message;
    EXPECT_EQ(decode_errors(out), "");
    const auto frames = test::run_process({"ffprobe", "-v", "error", "-count_frames", "-select_streams", "v:0",
                                           "-show_entries", "stream=nb_read_frames", "-of", "csv=p=0", out.string()});
    EXPECT_EQ(frames.out.substr(0, frames.out.find_first_of("\r\n")), "1080");
}

}  // namespace
}  // namespace vlr::controllers::flows_test
