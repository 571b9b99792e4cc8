/*
 * Checks the project serializer from the outside: the bytes it writes, what it reads back, and how
 * it refuses bad files or survives failed writes. Most cases build a project with small_project,
 * save or load it in a scratch folder, and then compare both the returned value and the text of
 * the signal caught by a TextSpy. A golden file pins the exact format in both directions. The
 * failure cases first save a good project and keep its bytes, then make the next save fail and
 * compare the file with those bytes. Process limits and folder permissions changed for a case are
 * put back before its results are checked.
 */
#include "vlr/models/project/project_serializer.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "splicora/splicora.h"
#include "support/fixtures.h"
#include "support/small_disk.h"
#include "vlr/core/version.h"
#include "vlr/models/cuts/cuts_model.h"
#include "vlr/models/project/project_model.h"

namespace vlr::models {
namespace {

namespace fs = std::filesystem;
using splicora::Fraction;

// The texts a serializer signal carried, in order.
struct TextSpy {
    // A template because save_completed, save_failed and load_failed are each passed as a member
    // pointer; whichever it is, it has to carry one QString.
    template <typename Signal>
    TextSpy(ProjectSerializer* s, Signal signal) {
        // The lambda stores through this, so a spy has to stay where it was built: a copy would
        // receive no texts of its own.
        connection = QObject::connect(s, signal, [this](const QString& t) { texts.push_back(t.toStdString()); });
    }
    // Several tests attach a spy to a serializer that lives longer, such as one spy per pass of a
    // loop. Without the disconnect the next signal would write into a destroyed object.
    ~TextSpy() { QObject::disconnect(connection); }
    int count() const { return static_cast<int>(texts.size()); }
    std::vector<std::string> texts;
    QMetaObject::Connection connection;
};

// A file that gives no text reads as "<missing>", which turns a comparison with real content into
// a plain test failure. Two absent files would compare equal, so callers take the earlier text
// after a save that succeeded.
std::string slurp(const fs::path& path) { return read_file(path).value_or("<missing>"); }

void spit(const fs::path& path, const std::string& text) {
    // Binary mode keeps the bytes as given, which matters where a test counts characters or
    // compares with the golden text. The stream closes at the end of the function, so the content
    // is flushed before a caller loads it.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// A small project as the program collects it: the project model's keys with floats and a
// non-ASCII path, a cut snapshot keyed by file index with an exact rational whose denominator is
// beyond 2^63, and empty sections.
Json small_project() {
    CutsByFile files;
    files.emplace_back(0, CutSequence::from_vector({{Fraction(0), Fraction(5, 4)}}));
    // The end is (2^64 + 1) / 2^64, already in lowest terms. As a double it would round to exactly
    // 1 and the range from 1 would have no length, so it survives the file only as whole numbers.
    files.emplace_back(1, CutSequence::from_vector(
                              {{Fraction(1), Fraction::from_strings("18446744073709551617", "18446744073709551616")}}));
    UndoStateRecord record;
    record.target = UNDO_TARGET_CUTS;
    record.label = "Cut 0:00.00-0:01.25";
    // An empty snapshot before and a filled one after, so the undo entry covers both forms.
    record.before = std::make_shared<CutSnapshot>();
    record.after = std::make_shared<CutSnapshot>(files);

    Json data = Json::object();
    data["media_path"] = "/media/Café – entretien.mp4";
    data["join_files"] = nullptr;
    data["playback_position"] = 3.0;
    data["selection"] = Json::array({1.5, 2.0});
    data["loop_range"] = nullptr;
    data["loop_enabled"] = false;
    // The values are carried as they stand, even a pair that runs backwards; 1e-05 puts a number
    // with an exponent into the golden bytes.
    data["cuts"] = Json::array({Json::array({0.0, 1.25}), Json::array({2.0, 1e-05})});
    data["export_settings"] = Json::object();
    data["timeline"] = Json::parse(R"({"global_mix_level": 1.0, "tracks": {"0": {"muted": false, "label": null}}})");
    data["undo"] = Json{{"index", 1}, {"entries", Json::array({record.to_json()})}};
    return data;
}

fs::path golden_path() { return vlr::test::source_dir() / "tests/vlr/models/project/golden/small_project.vlrproj"; }

std::string golden_text() {
    std::string text = slurp(golden_path());
    const std::string marker = "@APP_VERSION@";
    // The golden file holds a marker in place of the program's version, so a new version does not
    // change it. If the marker is absent, find returns npos and replace throws std::out_of_range,
    // which fails the test here.
    text.replace(text.find(marker), marker.size(), APP_VERSION);
    // The file ends with its closing brace.
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

TEST(ProjectSerializer, WritesTheGoldenFile) {
    const auto dir = vlr::test::scratch_dir("project_golden");
    ProjectSerializer serializer;
    TextSpy completed(&serializer, &ProjectSerializer::save_completed);
    // Saved as "small", without an extension; the signal has to report the path really written,
    // "small.vlrproj".
    ASSERT_TRUE(serializer.save_project((dir / "small").string(), small_project()));
    ASSERT_EQ(completed.count(), 1);
    EXPECT_EQ(completed.texts.at(0), (dir / "small.vlrproj").string());
    EXPECT_EQ(slurp(dir / "small.vlrproj"), golden_text());
}

TEST(ProjectSerializer, ASavedProjectGetsTheUmaskModeOrKeepsTheModeOfTheFileItReplaces) {
    const auto dir = vlr::test::scratch_dir("project_modes");
    const fs::path target = dir / "p.vlrproj";
    ProjectSerializer serializer;
    // One save under a given umask, onto a free name or over an existing file, with the permission
    // bits expected afterwards.
    struct Case {
        mode_t umask;
        bool replace;  // over an existing 0644 file
        unsigned expected;
    };
    // A new file gets 0666 without the umask bits: 022 leaves 0644 and 077 leaves 0600. The last
    // case tells the rules apart, since under 077 a replaced file keeps 0644 where a new one would
    // get 0600.
    for (const Case c :
         {Case{022, false, 0644}, Case{077, false, 0600}, Case{022, true, 0644}, Case{077, true, 0644}}) {
        // The file of the previous case has to go, or a case meant for a new file would be a
        // replacement.
        fs::remove(target);
        if (c.replace) {
            // The stream creates the file with a mode that depends on the umask of the test run,
            // hence the explicit chmod to 0644 after it.
            std::ofstream(target) << "previous";
            ::chmod(target.c_str(), 0644);
        }
        const mode_t old = ::umask(c.umask);
        ASSERT_TRUE(serializer.save_project(target.string(), small_project()));
        ::umask(old);
        EXPECT_EQ(fs::status(target).permissions(), static_cast<fs::perms>(c.expected))
            << std::oct << "umask " << c.umask << (c.replace ? " replacing" : " new");
    }
}

TEST(ProjectSerializer, ReadsTheGoldenFileBack) {
    const auto dir = vlr::test::scratch_dir("project_golden_read");
    spit(dir / "p.vlrproj", golden_text());
    ProjectSerializer serializer;
    const auto loaded = serializer.load_project((dir / "p.vlrproj").string());
    ASSERT_TRUE(loaded);
    // The order of members is part of the format: the version stands first in the file and is
    // still first after loading.
    EXPECT_EQ(loaded->begin().key(), "version");
    EXPECT_EQ((*loaded)["media_path"], "/media/Café – entretien.mp4");
    // 3.0 has to come back as a floating-point number; as an integer it would be written as 3 and
    // the second save below would differ from the golden text.
    EXPECT_TRUE((*loaded)["playback_position"].is_number_float());
    // Snapshots are keyed by the file index as text, so after["1"][0][1] is the end of the first
    // range of the second file.
    const Json& after = (*loaded)["undo"]["entries"][0]["after"];
    EXPECT_EQ(fraction_from_json(after["1"][0][1]),
              Fraction::from_strings("18446744073709551617", "18446744073709551616"));
    // The cut list restores from what was read.
    CutsModel cuts;
    EXPECT_NO_THROW(cuts.restore_snapshot(after));
    // Loading and saving again gives the same bytes.
    Json again = *loaded;
    // The save adds both version keys itself, as small_project has neither. Taking them out gives
    // the second save the same kind of input as the first.
    again.erase("version");
    again.erase("app_version");
    ASSERT_TRUE(serializer.save_project((dir / "q.vlrproj").string(), again));
    EXPECT_EQ(slurp(dir / "q.vlrproj"), golden_text());
}

TEST(ProjectSerializer, EncodingRules) {
    // Rationals canonical, in member order; other "_type" objects are plain maps.
    Json data = Json::object();
    // Written with den first, an extra member and an unreduced value. It comes out as _type, num,
    // den, with 2/4 reduced to 1/2 and the extra member dropped.
    data["r"] = Json::parse(R"({"den": 4, "_type": "Fraction", "num": 2, "extra": 1})");
    data["m"] = Json::parse(R"({"_type": "Other", "num": 2, "den": 4})");
    data["empty_list"] = Json::array();
    data["empty_map"] = Json::object();
    // Not a number is written as the bare word NaN, which strict JSON does not have; readers of
    // the file must accept it.
    data["nan"] = std::numeric_limits<double>::quiet_NaN();
    const Json prepared = ProjectSerializer::prepare_for_json(data);
    EXPECT_EQ(json_dumps(prepared),
              R"({"r": {"_type": "Fraction", "num": 1, "den": 2}, "m": {"_type": "Other", "num": 2, )"
              R"("den": 4}, "empty_list": [], "empty_map": {}, "nan": NaN})");
    // Binary values have no form in the project file, so they are refused with an exception
    // instead of being written in some changed shape.
    Json bad = Json::object();
    bad["b"] = Json::binary({1, 2, 3});
    EXPECT_THROW(ProjectSerializer::prepare_for_json(bad), std::invalid_argument);

    // The way back applies the same rules at any depth shown here, in a map or a list: -6/-4 loses
    // both signs and the common factor 2 and becomes 3/2.
    const Json restored = ProjectSerializer::restore_from_json(Json::parse(
        R"({"a": {"_type": "Fraction", "num": 1, "den": 3, "note": "x"}, "b": [{"_type": "Fraction", "num": -6, "den": -4}]})"));
    EXPECT_EQ(json_dumps(restored),
              R"({"a": {"_type": "Fraction", "num": 1, "den": 3}, "b": [{"_type": "Fraction", "num": 3, "den": 2}]})");
    // A zero denominator, a numerator that is no integer and a missing denominator. Each sits in a
    // list, so the error has to come out of the nested walk.
    for (const char* text : {R"({"_type": "Fraction", "num": 1, "den": 0})",
                             R"({"_type": "Fraction", "num": 1.5, "den": 2})", R"({"_type": "Fraction", "num": 1})"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(ProjectSerializer::restore_from_json(Json::array({json_loads(text)})), std::invalid_argument);
    }
}

TEST(ProjectSerializer, VersionAndExtensionRules) {
    // What counts is the whole number before the first dot, which has to be 1: "1.9" passes, and
    // blanks or a plus sign around the number do no harm.
    for (const char* v : {"1", "1.0", "1.9", " 1 .5", "+1.0"})
        EXPECT_TRUE(ProjectSerializer::is_version_compatible(v)) << v;
    // Refused are another major number, text that is no number, nothing before the dot, and digits
    // followed by other characters as in "1x.0".
    for (const char* v : {"0.9", "2.0", "abc", "", ".1", "1x.0"})
        EXPECT_FALSE(ProjectSerializer::is_version_compatible(v)) << v;
    EXPECT_EQ(ProjectSerializer::get_default_project_name("C:/media/interview.mov"), "interview.vlrproj");
    // Just the last extension is replaced, so "talk.final.mp4" keeps its inner dot.
    EXPECT_EQ(ProjectSerializer::get_default_project_name("/m/talk.final.mp4"), "talk.final.vlrproj");
    EXPECT_EQ(ProjectSerializer::get_default_project_name("/m/notes"), "notes.vlrproj");
    EXPECT_TRUE(ProjectSerializer::is_project_file("x.VlrProj"));
    EXPECT_FALSE(ProjectSerializer::is_project_file("x.vlrproj.bak"));
    // A name that is nothing but ".vlrproj" counts as a hidden file without an extension, so it is
    // no project file.
    EXPECT_FALSE(ProjectSerializer::is_project_file("/p/.vlrproj"));
    // A dot at the very end gives an empty extension, and the dot in the folder name "p.d" is not
    // taken for one.
    EXPECT_EQ(ProjectSerializer::extension_of("/p.d/notes."), "");
    EXPECT_EQ(ProjectSerializer::extension_of("/p.d/notes"), "");
}

TEST(ProjectSerializer, SaveKeepsAnExistingExtension) {
    const auto dir = vlr::test::scratch_dir("project_ext");
    ProjectSerializer serializer;
    // The extension is added to names that have none; a name with another extension is used as
    // given.
    ASSERT_TRUE(serializer.save_project((dir / "project.json").string(), Json::object()));
    EXPECT_TRUE(fs::exists(dir / "project.json"));
    EXPECT_FALSE(fs::exists(dir / "project.json.vlrproj"));
}

// One broken file and the message it has to produce; the name also labels the case in the test
// output.
struct LoadFailure {
    const char* name;
    std::string content;  // written to <name>
    std::string message;  // after "Failed to load project: "
};

TEST(ProjectSerializer, LoadFailures) {
    const auto dir = vlr::test::scratch_dir("project_load_failures");
    // Positions in the messages count from the start of the text. The truncated file has 34
    // characters, so its end is char 34, column 35. In the deep file 24 characters precede the
    // brackets, so char 535 is the 512th bracket; with the outer object that makes level 513, one
    // more than the reader takes. A file without a version is treated as version 0.0.
    const std::vector<LoadFailure> cases = {
        {"wrong_version.vlrproj", R"({"version": "2.0"})", "Incompatible project version: 2.0"},
        {"old_version.vlrproj", R"({"version": "0.9", "media_path": null})", "Incompatible project version: 0.9"},
        {"no_version.vlrproj", R"({"media_path": null})", "Incompatible project version: 0.0"},
        {"empty_version.vlrproj", R"({"version": ""})", "Incompatible project version: "},
        {"number_version.vlrproj", R"({"version": 1.0})", "Project version is not text"},
        {"not_json.vlrproj", "this is no project", "Expecting value: line 1 column 1 (char 0)"},
        {"truncated.vlrproj", R"({"version": "1.0", "cuts": [[1.0, )", "Expecting value: line 1 column 35 (char 34)"},
        {"array.vlrproj", R"([{"version": "1.0"}])", "Project file does not hold a JSON object"},
        {"zero_den.vlrproj", R"({"version": "1.0", "x": {"_type": "Fraction", "num": 1, "den": 0}})",
         "Invalid Fraction: \"num\" and \"den\" must be integers and \"den\" not 0"},
        {"tagged_top.vlrproj", R"({"version": "1.0", "_type": "Fraction", "num": 1, "den": 2})",
         "Project file schema error: expected a dict"},
        {"long_text.vlrproj",
         R"({"version": "1.0", "media_path": ")" + std::string(MAX_PROJECT_TEXT_BYTES + 1, 'a') + "\"}",
         "Text value of 1048577 bytes exceeds the limit of 1048576 bytes"},
        {"long_number.vlrproj", R"({"version": "1.0", "n": )" + std::string(5000, '9') + "}",
         "Number of 5000 characters exceeds the limit of 4096 characters"},
        {"deep.vlrproj", R"({"version": "1.0", "x": )" + std::string(600, '[') + std::string(600, ']') + "}",
         "Maximum nesting depth exceeded: line 1 column 536 (char 535)"},
    };
    // One serializer serves all cases, so a refused file must not spoil the loads after it; the
    // good load at the end depends on that too.
    ProjectSerializer serializer;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        spit(dir / c.name, c.content);
        // Made anew in each pass, so the count of 1 belongs to this file alone.
        TextSpy failed(&serializer, &ProjectSerializer::load_failed);
        EXPECT_FALSE(serializer.load_project((dir / c.name).string()));
        ASSERT_EQ(failed.count(), 1);
        EXPECT_EQ(failed.texts.at(0), PROJECT_LOAD_FAILED_PREFIX + c.message);
    }
    TextSpy failed(&serializer, &ProjectSerializer::load_failed);
    EXPECT_FALSE(serializer.load_project("no/such/dir/x.vlrproj"));
    EXPECT_EQ(failed.texts.at(0), "Failed to load project: Project file not found: no/such/dir/x.vlrproj");

    // The extension is not looked at: a project under another name loads.
    spit(dir / "project.json", R"({"version": "1.7", "media_path": null})");
    EXPECT_TRUE(serializer.load_project((dir / "project.json").string()));
    EXPECT_FALSE(ProjectSerializer::is_project_file((dir / "project.json").string()));
}

TEST(ProjectSerializer, SaveIntoMissingFolderFailsAndCreatesNothing) {
    const auto dir = vlr::test::scratch_dir("project_missing_folder");
    ProjectSerializer serializer;
    TextSpy failed(&serializer, &ProjectSerializer::save_failed);
    EXPECT_FALSE(serializer.save_project((dir / "nope" / "p").string(), small_project()));
    ASSERT_EQ(failed.count(), 1);
    // A search backwards from position 0 can match at the start alone, so this tests the prefix
    // and leaves the system's reason after it open.
    EXPECT_EQ(failed.texts.at(0).rfind("Failed to save project: ", 0), 0u);
    EXPECT_FALSE(fs::exists(dir / "nope"));
}

// A write that runs out of room (the file size limit stands in for a full disk) leaves the
// previous file as it was and says why, for a small text (which a buffered writer would keep until
// its commit) as for a large one.
TEST(ProjectSerializer, InterruptedSaveKeepsThePreviousFile) {
    const auto dir = vlr::test::scratch_dir("project_full_disk");
    const fs::path target = dir / "p.vlrproj";
    // One cut more than the project already on disk, so a save that went through by mistake would
    // change the bytes compared below.
    Json small = small_project();
    small["cuts"].push_back(Json::array({1.0, 2.0}));
    Json bigger = small_project();
    // Two thousand cuts make a text of well over 4096 bytes, so the write starts and breaks off on
    // the way.
    for (int i = 0; i < 2000; ++i) bigger["cuts"].push_back(Json::array({i * 1.0, i + 0.5}));
    struct Case {
        Json project;
        rlim_t limit;
    };
    // The limits of 1 and 100 bytes are below the size of even the small project. Each pass first
    // saves a complete project for the failing save to leave alone.
    for (const Case& c : {Case{small, 1}, Case{small, 100}, Case{bigger, 4096}}) {
        ProjectSerializer serializer;
        ASSERT_TRUE(serializer.save_project(target.string(), small_project()));
        const std::string before = slurp(target);
        rlimit old_limit{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
        // By default SIGXFSZ ends the process when a write crosses the limit. Ignored, the write
        // fails with EFBIG instead, which is the "File too large" of the expected message.
        const auto old_handler = signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_limit;
        // The soft limit alone is lowered; with the hard limit unchanged, a process without
        // privileges may raise it again.
        limit.rlim_cur = c.limit;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
        TextSpy failed(&serializer, &ProjectSerializer::save_failed);
        TextSpy completed(&serializer, &ProjectSerializer::save_completed);
        const bool saved = serializer.save_project(target.string(), c.project);
        // The limit applies to files written by the whole process, the test's own output included,
        // so it is lifted before anything is checked. It goes before the signal handler, as a
        // write in between would otherwise end the process.
        setrlimit(RLIMIT_FSIZE, &old_limit);
        signal(SIGXFSZ, old_handler);
        EXPECT_FALSE(saved) << c.limit;
        ASSERT_EQ(failed.count(), 1) << c.limit;
        EXPECT_EQ(failed.texts[0], "Failed to save project: " + target.string() + ": File too large");
        EXPECT_EQ(completed.count(), 0);
        EXPECT_EQ(slurp(target), before) << c.limit;
        std::vector<fs::path> left;
        // Lists the whole folder, so leftovers are found under whatever name they have.
        for (const auto& e : fs::directory_iterator(dir)) left.push_back(e.path());
        EXPECT_EQ(left, std::vector<fs::path>{target});  // no temporary file stays behind
    }
}

// A save onto a disk without room says so and leaves the project that was there byte for byte, for a
// small project as for a large one. The full disk is a small memory file system of a child process;
// where the system allows no such mount the test is skipped.
TEST(ProjectSerializer, SaveOntoAFullDiskSaysTheDiskIsFullAndKeepsTheProject) {
    const auto dir = vlr::test::scratch_dir("project_disk_full");
    Json small = small_project();
    small["cuts"].push_back(Json::array({3.0, 4.0}));
    Json bigger = small_project();
    for (int i = 0; i < 2000; ++i) bigger["cuts"].push_back(Json::array({i * 1.0, i + 0.5}));
    for (const Json* next : {&small, &bigger}) {
        // The body runs in a child process, where a failed gtest check would not reach this one.
        // It therefore returns its verdict as a bool and prints the details to stderr.
        const auto verdict = vlr::test::in_small_disk(dir, 256 * 1024, [&] {
            const fs::path target = dir / "p.vlrproj";
            ProjectSerializer serializer;
            // This save needs free room, so it comes before fill_disk; the order makes the second
            // save the one that fails.
            if (!serializer.save_project(target.string(), small_project())) return false;
            const std::string before = slurp(target);
            vlr::test::fill_disk(dir);
            TextSpy failed(&serializer, &ProjectSerializer::save_failed);
            TextSpy completed(&serializer, &ProjectSerializer::save_completed);
            const bool saved = serializer.save_project(target.string(), *next);
            const std::string expected = "Failed to save project: " + target.string() + ": " + DISK_FULL_MESSAGE;
            // All conditions have to hold together: the save returns false, save_failed comes once
            // with the full message, save_completed does not come, and the old bytes are still
            // there.
            const bool right = !saved && failed.count() == 1 && failed.texts[0] == expected && completed.count() == 0 &&
                               slurp(target) == before;
            if (!right)
                std::fprintf(stderr, "%s; %zu bytes left of %zu\n",
                             failed.count() ? failed.texts[0].c_str() : "no failure", slurp(target).size(),
                             before.size());
            return right;
        });
        // No value means that the small disk could not be set up, which is different from a value
        // of false, a failed check.
        if (!verdict) GTEST_SKIP() << "no private mount allowed here";
        EXPECT_TRUE(*verdict) << next->dump().size() << " bytes of project";
    }
}

// A file of millions of values in few bytes is refused before they are built, with the reader's
// message.
TEST(ProjectSerializer, AFileOfMoreValuesThanItsSizeAllowsIsRefused) {
    const auto dir = vlr::test::scratch_dir("project_many_values");
    std::string text = R"({"version": "1.0", "x": [)";
    for (int i = 0; i < 3'000'000; ++i) text += "[],";
    // The last list has no comma after it, so the text is valid JSON of about 9 MB and the number
    // of values, 3,000,001 empty lists inside one, is the one ground for refusing it.
    text += "[]]}";
    spit(dir / "many.vlrproj", text);
    ProjectSerializer serializer;
    TextSpy failed(&serializer, &ProjectSerializer::load_failed);
    EXPECT_FALSE(serializer.load_project((dir / "many.vlrproj").string()));
    ASSERT_EQ(failed.count(), 1);
    // The message names the size of the text; the check stops at the line number and leaves the
    // column open, as that depends on where the reader gives up.
    const std::string expected = std::string(PROJECT_LOAD_FAILED_PREFIX) + "Too many values for a text of " +
                                 std::to_string(text.size()) + " bytes: line 1";
    EXPECT_EQ(failed.texts[0].rfind(expected, 0), 0u) << failed.texts[0];
}

// A cut costs the load far more than its few bytes of text: a file of more cuts than the bound of
// the whole load holds is refused with the reader's message, one at the bound loads.
TEST(ProjectSerializer, CutsBeyondTheBoundOfTheLoadAreRefused) {
    // The bound: LOAD_BYTES_PER_FILE_BYTE bytes per byte of the file and LOAD_BYTES_CONSTANT, in
    // CUT_LOAD_BYTES per cut, for any file size (no overflow).
    const std::size_t at_bound = (LOAD_BYTES_PER_FILE_BYTE * 1000 + LOAD_BYTES_CONSTANT) / CUT_LOAD_BYTES;
    EXPECT_TRUE(cut_count_fits(at_bound, 1000));
    EXPECT_FALSE(cut_count_fits(at_bound + 1, 1000));
    EXPECT_TRUE(cut_count_fits(0, 0));
    // With the largest possible size, a plain multiplication by the bytes allowed per file byte
    // would wrap around and could yield a small bound that refuses 2^50 cuts.
    EXPECT_TRUE(cut_count_fits(std::size_t{1} << 50, std::numeric_limits<std::size_t>::max()));

    const auto dir = vlr::test::scratch_dir("project_many_cuts");
    // The fewest bytes a cut takes in a file: "[0,1],".
    const auto project = [](std::size_t cuts) {
        std::string text = R"({"version": "1.0", "cuts": [)";
        // The comma goes before each cut but the first, so no comma trails: three cuts give
        // "[0,1],[0,1],[0,1]", 17 bytes.
        for (std::size_t i = 0; i < cuts; ++i) text += i ? ",[0,1]" : "[0,1]";
        return text + "]}";
    };
    const std::size_t fitting = LOAD_BYTES_CONSTANT / CUT_LOAD_BYTES;  // fits whatever the file's size
    for (const auto& [cuts, loads] : {std::pair{fitting, true}, std::pair{fitting * 2, false}}) {
        SCOPED_TRACE(cuts);
        const std::string text = project(cuts);
        // Each further cut also lengthens the file and so raises its bound. This confirms, for the
        // real text size, that twice the fitting count is still too many; if the constants change
        // so that it is not, the test stops here.
        ASSERT_EQ(cut_count_fits(cuts, text.size()), loads);
        spit(dir / "cuts.vlrproj", text);
        ProjectSerializer serializer;
        TextSpy failed(&serializer, &ProjectSerializer::load_failed);
        const auto data = serializer.load_project((dir / "cuts.vlrproj").string());
        EXPECT_EQ(data.has_value(), loads);
        if (loads) {
            EXPECT_EQ(data->at("cuts").size(), cuts);
            EXPECT_EQ(failed.count(), 0);
        } else {
            ASSERT_EQ(failed.count(), 1);
            // Too many cuts are reported with the same message as too many values, built from the
            // size of the file.
            EXPECT_EQ(failed.texts[0], std::string(PROJECT_LOAD_FAILED_PREFIX) + too_many_values_message(text.size()));
            EXPECT_EQ(serializer.last_load_failure(), ProjectSerializer::LoadFailure::OTHER);
        }
    }
}

TEST(ProjectSerializer, SaveIntoReadOnlyFolderKeepsThePreviousFile) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the super-user";
    const auto dir = vlr::test::scratch_dir("project_read_only");
    const fs::path target = dir / "p.vlrproj";
    ProjectSerializer serializer;
    ASSERT_TRUE(serializer.save_project(target.string(), small_project()));
    const std::string before = slurp(target);
    // Without write permission the folder takes no new or renamed entries, while the file in it
    // can still be read for the comparison.
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    const bool saved = serializer.save_project(target.string(), Json::object());
    // Full rights return before the checks, so the scratch folder can be cleared even if one of
    // them fails.
    fs::permissions(dir, fs::perms::owner_all);
    EXPECT_FALSE(saved);
    EXPECT_EQ(slurp(target), before);
}

}  // namespace
}  // namespace vlr::models
