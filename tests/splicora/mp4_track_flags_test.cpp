/*
 * Checks the error text of clear_subtitle_track_enabled: a file that cannot be opened and one
 * without a movie header are both named by the third argument, and an empty third argument falls
 * back to the real path. The temporary name must not appear in a message when a shown name was
 * given.
 */
#include "splicora/mp4_track_flags.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "support/fixtures.h"

namespace splicora {
namespace {

// A file written under a temporary name is called by the name it will have in the messages.
TEST(Mp4TrackFlags, MessagesCallTheFileByItsShownName) {
    const auto dir = vlr::test::scratch_dir("track_flags_names");
    const auto file = dir / ".clip.mp4.1-0.partial";
    // The 64 zero bytes can be opened but hold no movie header, so the call fails later than it
    // does for the missing file below.
    vlr::test::write_text(file, std::string(64, '\0'));
    struct Case {
        std::string shown;
        std::string expected;
    };
    for (const Case& c :
         {Case{"clip.mp4", "No movie header in 'clip.mp4'"}, Case{"", "No movie header in '" + file.string() + "'"}}) {
        try {
            clear_subtitle_track_enabled(file.string(), {true}, c.shown);
            ADD_FAILURE() << "no error for '" << c.shown << "'";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), c.expected);
        }
    }
    try {
        clear_subtitle_track_enabled((dir / "missing").string(), {true}, "clip.mp4");
        ADD_FAILURE() << "no error for a missing file";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot open 'clip.mp4': No such file or directory");
    }
}

}  // namespace
}  // namespace splicora
