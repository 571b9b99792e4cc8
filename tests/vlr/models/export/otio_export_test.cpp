/*
 * Checks the building blocks of the timeline writers without opening media or writing files: mode
 * lookups, cutting kept segments at file boundaries, naming of joined files, frame rate and clock
 * text, and XML serialisation. Several tests are tables of cases run through one loop, with the
 * failing case printed where rows look alike. Join lists come from one helper that lays the files
 * end to end. Times are exact fractions, so results are compared for equality with no tolerance.
 */
#include "vlr/models/export/otio_export.h"

#include <gtest/gtest.h>

#include "vlr/models/export/fcp7_xml.h"
#include "vlr/models/export/interchange_common.h"
#include "vlr/models/export/mlt_xml.h"
#include "vlr/models/export/otio_timeline.h"
#include "vlr/models/export/xml_tree.h"

namespace vlr::models::exporters {
namespace {

using splicora::Fraction;

// Lays the files end to end: durations {2, 3, 4} give the offsets 0, 2 and 5. A file with no
// matching item in audio_tracks gets zero tracks, so callers that don't care about audio leave the
// list out. The paths are made up and are not opened here.
JoinEntryList files_of(const std::vector<Fraction>& durations, const std::vector<int>& audio_tracks = {}) {
    JoinEntryList list;
    Fraction offset;
    for (std::size_t i = 0; i < durations.size(); ++i) {
        auto entry = std::make_shared<JoinFileEntry>();
        entry->path = "/media/file" + std::to_string(i) + ".mp4";
        entry->duration = durations[i];
        // Stored before the duration is added below, so an entry holds its own start and not its
        // end.
        entry->cumulative_offset = offset;
        entry->audio_track_count = i < audio_tracks.size() ? audio_tracks[i] : 0;
        offset += durations[i];
        list.push_back(entry);
    }
    return list;
}

TEST(XMLExportModes, NamesValuesAndExtensions) {
    struct Case {
        XMLExportModes mode;
        const char* name;
        int value;
        const char* extension;
    };
    const std::vector<Case> cases = {
        {XMLExportModes::OTIO, "OTIO", 1, ".otio"},   {XMLExportModes::FC7_XML, "FC7_XML", 2, ".xml"},
        {XMLExportModes::FCPX, "FCPX", 3, ".fcpxml"}, {XMLExportModes::AAF, "AAF", 4, ".aaf"},
        {XMLExportModes::MLT, "MLT", 5, ".mlt"},      {XMLExportModes::KDENLIVE_OTIO, "KDENLIVE_OTIO", 6, ".otio"},
    };
    // Stops here on a mismatch, because the loop indexes both lists with the same i. A mode added
    // to the enumeration list also needs a row above, in the same position.
    ASSERT_EQ(all_xml_export_modes().size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(all_xml_export_modes()[i], c.mode);
        EXPECT_EQ(to_name(c.mode), c.name);
        EXPECT_EQ(to_value(c.mode), c.value);
        EXPECT_EQ(xml_export_mode_from_name(c.name), c.mode);
        EXPECT_EQ(xml_export_mode_from_value(c.value), c.mode);
        EXPECT_EQ(xml_mode_to_extension(c.mode), c.extension);
    }
    // Names match exactly: lower case and a leading blank are both refused, with an empty result
    // and not an exception.
    EXPECT_FALSE(xml_export_mode_from_name("otio"));
    EXPECT_FALSE(xml_export_mode_from_name(" OTIO"));
    // 0 and 7 lie just outside the valid range of 1 to 6.
    EXPECT_FALSE(xml_export_mode_from_value(0));
    EXPECT_FALSE(xml_export_mode_from_value(7));
    try {
        // Unlike the lookups above, an unknown mode throws here, and the message carries its
        // number.
        xml_mode_to_extension(static_cast<XMLExportModes>(7));
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Unknown XMLExportMode: 7");
    }
}

TEST(SplitSegmentsByFile, CutsAtFileBoundaries) {
    const auto two = files_of({5, 5});
    const auto three = files_of({2, 3, 4});
    struct Case {
        const char* what;
        JoinEntryList files;
        std::vector<KeptSegment> segments;
        std::vector<FileSegment> pieces;
    };
    // A piece is a file index, then start and end counted from the start of that file. With two
    // files of 5, segment 3 to 7 becomes 3 to 5 of file 0 and 0 to 2 of file 1. A segment that
    // touches a boundary leaves no empty piece on the other side, and 16/3 ends exactly 1/3 into
    // the second file. Parts past the last file are dropped, and overlaps are not merged.
    const std::vector<Case> cases = {
        {"across the boundary", two, {{3, 7}}, {{0, 3, 5}, {1, 0, 2}}},
        {"starts on the boundary", two, {{5, 7}}, {{1, 0, 2}}},
        {"ends on the boundary", two, {{3, 5}}, {{0, 3, 5}}},
        {"runs past the last file", two, {{2, 12}}, {{0, 2, 5}, {1, 0, 5}}},
        {"wholly past the end", two, {{11, 12}}, {}},
        {"covers the middle file", three, {{1, 8}}, {{0, 1, 2}, {1, 0, 3}, {2, 0, 3}}},
        {"empty and reversed segments", two, {{3, 3}, {4, 2}}, {}},
        {"overlapping segments stay apart", two, {{1, 3}, {2, 4}}, {{0, 1, 3}, {0, 2, 4}}},
        {"exact fractions", two, {{Fraction(9, 2), Fraction(16, 3)}}, {{0, Fraction(9, 2), 5}, {1, 0, Fraction(1, 3)}}},
        {"a file of no length", files_of({2, 0, 2}), {{0, 4}}, {{0, 0, 2}, {2, 0, 2}}},
    };
    for (const auto& c : cases) EXPECT_EQ(split_segments_by_file(c.segments, c.files), c.pieces) << c.what;
    // A missing list and an empty one both yield no pieces, so a caller can't use the result to
    // tell a single file from a join.
    EXPECT_TRUE(split_segments_by_file({{0, 1}}, std::nullopt).empty());
    EXPECT_TRUE(split_segments_by_file({{0, 1}}, JoinEntryList{}).empty());
}

TEST(SplitSegmentsByFile, GlobalPositionAndAggregates) {
    const auto files = files_of({2, 3, 4}, {1, 3, 0});
    // File 2 starts at 2 + 3 = 5, so a piece starting 1/2 into it lies at 11/2. The end of the
    // piece has no part in this.
    EXPECT_EQ(get_global_position({2, Fraction(1, 2), 1}, files), Fraction(11, 2));
    // Index 3 is one past the last of three files.
    EXPECT_THROW(get_global_position({3, 0, 1}, files), std::out_of_range);
    // The largest count is wanted, not the sum of 1, 3 and 0.
    EXPECT_EQ(max_audio_track_count(files), 3);
    EXPECT_EQ(max_audio_track_count({}), 0);
    EXPECT_FALSE(any_file_has_video({}));
    EXPECT_EQ(kept_duration({}), 0);
    // 2 + 5/2 = 9/2: the gap from 2 to 5 is not counted.
    EXPECT_EQ(kept_duration({{0, 2}, {5, Fraction(15, 2)}}), Fraction(9, 2));
}

TEST(InterchangeNames, FinalComponentsAndUniqueIds) {
    // Windows paths are split by their own rules, whatever system runs the test, and a bare drive
    // prefix counts as a separator too.
    EXPECT_EQ(path_final_component(R"(D:\Footage\take 3.mp4)"), "take 3.mp4");
    EXPECT_EQ(path_final_component("C:take.mp4"), "take.mp4");
    EXPECT_EQ(path_final_component("/a/b/c.mov"), "c.mov");
    EXPECT_EQ(path_final_component("c.mov"), "c.mov");

    auto files = files_of({1, 1, 1, 1});
    const std::vector<std::string> paths = {"/x/take.mp4", "/y/take.mp4", "/z/other.mp4", "/x/take.mp4"};
    // The list holds pointers to const entries. Casting that away is allowed because files_of
    // created the objects as non-const.
    for (std::size_t i = 0; i < files.size(); ++i) std::const_pointer_cast<JoinFileEntry>(files[i])->path = paths[i];
    // The first use of a name stays bare and later ones are numbered. The fourth entry is the same
    // file as the first and still gets its own id, since ids belong to entries and not to files.
    EXPECT_EQ(unique_file_ids(files),
              (std::vector<std::string>{"take.mp4", "take.mp4 (2)", "other.mp4", "take.mp4 (3)"}));
    // A name shared by different files is no reference: those files are referenced by path.
    EXPECT_EQ(unique_reference_targets(files),
              (std::vector<std::string>{"/x/take.mp4", "/y/take.mp4", "other.mp4", "/x/take.mp4"}));
}

TEST(Fcp7Xml, TimebaseAndNtsc) {
    struct Case {
        Fraction rate;
        int timebase;
        const char* ntsc;
    };
    // 24000/1001, 30000/1001 and 60000/1001 are matched as they are. 5994/125, 999/20 and 2997/25
    // are exactly 999/1000 of 48, 50 and 120, and so count as NTSC. 2997/100 and 2997/125 stand in
    // the same ratio to 30 and 24, yet are cut down to 29 and 23, as 120000/1001 is to 119.
    const std::vector<Case> cases = {
        {{24000, 1001}, 24, "TRUE"}, {{30000, 1001}, 30, "TRUE"},
        {{60000, 1001}, 60, "TRUE"}, {24, 24, "FALSE"},
        {25, 25, "FALSE"},           {30, 30, "FALSE"},
        {50, 50, "FALSE"},           {60, 60, "FALSE"},
        {{2997, 100}, 29, "FALSE"},  {{2997, 125}, 23, "FALSE"},
        {{5994, 125}, 48, "TRUE"},   {{999, 20}, 50, "TRUE"},
        {{2997, 25}, 120, "TRUE"},   {{120000, 1001}, 119, "FALSE"},
        {{25, 2}, 12, "FALSE"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(set_tb_ntsc(c.rate), (std::pair<int, std::string>{c.timebase, c.ntsc})) << c.rate;
}

TEST(MltXml, AspectRatioAndClockText) {
    struct Aspect {
        std::int64_t w, h, num, den;
    };
    // Ratios are in lowest terms: 1920 and 1080 share the divisor 120, which leaves 16 and 9. A
    // zero width reduces to 0 and 1, while a zero height must return 0 and 0 without dividing.
    for (const auto& c : std::vector<Aspect>{{1920, 1080, 16, 9},
                                             {1280, 720, 16, 9},
                                             {1440, 1080, 4, 3},
                                             {720, 576, 5, 4},
                                             {720, 480, 3, 2},
                                             {1080, 1920, 9, 16},
                                             {0, 1080, 0, 1},
                                             {1920, 0, 0, 0}})
        EXPECT_EQ(aspect_ratio(c.w, c.h), (std::pair<std::int64_t, std::int64_t>{c.num, c.den})) << c.w << "x" << c.h;

    struct Clock {
        Fraction ts;
        const char* text;
    };
    // 7451/2 is 3725.5 seconds, or 1 h 2 min 5.5 s. Rounding the seconds does not carry into the
    // minutes, so 59.9996 prints as 60.000. Hours go past 99 without wrapping.
    for (const auto& c : std::vector<Clock>{{Fraction(7451, 2), "01:02:05.500"},
                                            {Fraction(1001, 30000), "00:00:00.033"},
                                            {Fraction(1, 2000), "00:00:00.001"},
                                            {Fraction(599995, 10000), "00:00:59.999"},
                                            {Fraction(599996, 10000), "00:00:60.000"},
                                            {360000, "100:00:00.000"},
                                            {0, "00:00:00.000"}})
        EXPECT_EQ(mlt_timecode(c.ts), c.text) << c.ts;
}

TEST(OtioTimeline, LayoutNamesInTitleCase) {
    // A letter is raised after any non-letter, not just after a blank, which is why the brackets
    // and the hyphen start new words. Other letters are lowered.
    EXPECT_EQ(title_case("stereo"), "Stereo");
    EXPECT_EQ(title_case("5.1(side)"), "5.1(Side)");
    EXPECT_EQ(title_case("7.1(wide-side)"), "7.1(Wide-Side)");
    EXPECT_EQ(title_case("2 channels"), "2 Channels");
    EXPECT_EQ(title_case("MONO"), "Mono");
}

TEST(XmlTree, SerialisesOneElementPerLineWithEscapes) {
    // Line breaks and tabs in an attribute must be written as character references, because an XML
    // parser turns literal ones into blanks. Quotes are escaped in attributes but stay as they are
    // in element text.
    XmlElement root("root", {{"a", "x\"y\n\t\r&<>"}});
    root.add_text("name", "R&D <cut> \"q\"");
    root.add("empty", {{"id", "e"}});
    // add returns the new child, so the leaf goes inside it and not beside it.
    root.add("nested").add_text("leaf", "1");
    // Empty text gives the same short form as an element with no content.
    root.add_text("blank", "");
    EXPECT_EQ(serialize_xml(root, "  "),
              "<?xml version='1.0' encoding='utf-8'?>\n"
              "<root a=\"x&quot;y&#10;&#09;&#13;&amp;&lt;&gt;\">\n"
              "  <name>R&amp;D &lt;cut&gt; \"q\"</name>\n"
              "  <empty id=\"e\" />\n"
              "  <nested>\n"
              "    <leaf>1</leaf>\n"
              "  </nested>\n"
              "  <blank />\n"
              "</root>");
    // Nothing follows the root element, not even a line break.
    EXPECT_EQ(serialize_xml(XmlElement("t"), "\t"), "<?xml version='1.0' encoding='utf-8'?>\n<t />");
}

}  // namespace
}  // namespace vlr::models::exporters
