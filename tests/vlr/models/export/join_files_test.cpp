// Joining files: a join cancelled while a cutter works through a piece ends as cancelled (it
// returns normally) and leaves nothing in the output folder; a refusal's message fills its
// places once, in order.
#include "vlr/models/export/join_files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "support/fixtures.h"

namespace vlr::models {
namespace {

namespace fs = std::filesystem;

TEST(JoinFiles, ACancelInsideAPieceEndsTheJoinAsCancelledWithNothingLeft) {
    // One group of pictures per file: each file's re-encode is one long piece, so the cancel
    // arrives while a cutter works through it.
    const std::vector<std::string> args = {"-f",   "lavfi",   "-i",       "testsrc2=size=1280x720:rate=30:duration=8",
                                           "-c:v", "libx264", "-preset",  "ultrafast",
                                           "-g",   "1000",    "-pix_fmt", "yuv420p"};
    const fs::path a = test::ffmpeg_fixture("join_cancel_a.mp4", args);
    const fs::path b = test::ffmpeg_fixture("join_cancel_b.mp4", args);
    ASSERT_FALSE(a.empty());
    ASSERT_FALSE(b.empty());
    const fs::path dir = test::scratch_dir("join_files_cancel");
    const fs::path out = dir / "joined.mp4";

    splicora::CancelObject cancel;
    std::thread canceller([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        cancel.cancelled = true;
    });
    const splicora::VideoSettings recode{splicora::VideoExportMode::RECODE, splicora::VideoExportQuality::NORMAL};
    EXPECT_NO_THROW(
        join_files({a.string(), b.string()}, out.string(), {.video_settings = recode, .cancel_object = &cancel}));
    canceller.join();
    EXPECT_TRUE(cancel.cancelled);
    EXPECT_TRUE(fs::is_empty(dir)) << "a cancelled join leaves no file";
}

// A join names its output's format as a single export does: ".ps" is a program stream too.
TEST(JoinFiles, AProgramStreamIsWrittenByItsName) {
    const std::vector<std::string> args = {
        "-f",   "lavfi",      "-i",   "testsrc2=size=160x120:rate=25:duration=1",
        "-f",   "lavfi",      "-i",   "sine=frequency=440:sample_rate=48000:duration=1",
        "-c:v", "mpeg2video", "-c:a", "mp2"};
    const fs::path a = test::ffmpeg_fixture("join_ps_a.mpg", args);
    const fs::path b = test::ffmpeg_fixture("join_ps_b.mpg", args);
    ASSERT_FALSE(a.empty());
    ASSERT_FALSE(b.empty());
    const fs::path out = test::scratch_dir("join_files_ps") / "joined.PS";
    const splicora::AudioExportInfo audio{{splicora::AudioExportSettings{"passthru"}}};
    join_files({a.string(), b.string()}, out.string(), {.audio_export_info = &audio});

    const test::ProcessResult probe =
        test::run_process({"ffprobe", "-v", "error", "-show_entries", "format=format_name:stream=codec_name", "-of",
                           "csv=p=0", out.string()});
    EXPECT_EQ(probe.exit_code, 0) << probe.out << probe.err;
    EXPECT_NE(probe.out.find("mpeg2video"), std::string::npos) << probe.out << probe.err;
    EXPECT_NE(probe.out.find("mp2"), std::string::npos) << probe.out << probe.err;
    EXPECT_NE(probe.out.find("mpeg\n"), std::string::npos) << probe.out << probe.err;
}

// The places are filled in one pass: a name that holds a place marker stays as it is, and a
// pattern's place without a value stays too.
TEST(JoinFiles, ARefusalsMessageFillsItsPlacesOnce) {
    const char* pattern = "Cannot join %1: audio track %2 sample rate %3 Hz differs from %4 Hz";
    EXPECT_EQ((JoinRefusal{pattern, {"b.mp4", "1", "44100", "48000"}}.message()),
              "Cannot join b.mp4: audio track 1 sample rate 44100 Hz differs from 48000 Hz");
    EXPECT_EQ((JoinRefusal{pattern, {"100%2 %1.mp4", "2", "8000", "16000"}}.message()),
              "Cannot join 100%2 %1.mp4: audio track 2 sample rate 8000 Hz differs from 16000 Hz");
    EXPECT_EQ((JoinRefusal{"Cannot join %1: %2", {"c.mp4"}}.message()), "Cannot join c.mp4: %2");
    EXPECT_EQ(JoinRefusal{}.message(), "");
    EXPECT_FALSE(JoinRefusal{});
}

}  // namespace
}  // namespace vlr::models
