// The export form's defaults from the media and the preferences, mappings laid over it, the preset
// payload and the project section.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>

#include "splicora/splicora.h"
#include "vlr/models/cuts/media_fixtures.h"
#include "vlr/models/export/export_form_model.h"
#include "vlr/models/export/form_signal_recorder.h"

namespace vlr::models {
namespace {

using splicora::VideoExportMode;
using vlr::test::FormSignalRecorder;
namespace media = test_media;

// The container's file copied to `path` below a scratch folder ("/v/clip.mp4" becomes
// <scratch>/v/clip.mp4; a relative path stays relative to the working folder) and opened there: the
// form only reads its path, duration, video and tracks.
std::filesystem::path scratch_root() {
    // The static is initialised once, so later calls return the same folder: an expected path
    // built by at_scratch and a file copied by renamed then share one root.
    static const std::filesystem::path root = vlr::test::scratch_dir("export_form_defaults");
    return root;
}
// The leading slash is cut off because joining a rooted path with operator/ would discard the
// scratch root. A relative path gets the way from the working folder to the scratch folder in
// front, so "rel/x.mp4" is still relative when the container sees it, yet the file lands in the
// scratch folder.
std::string at_scratch(const std::string& path) {
    if (!path.empty() && path.front() == '/') return (scratch_root() / path.substr(1)).string();
    return (std::filesystem::relative(scratch_root(), std::filesystem::current_path()) / path).string();
}
// The copy goes to the normalised target, but the container is opened under the path as written,
// so the form gets "/v/./a/../b.mkv" with its dots. The parent folders are made from the raw path
// too, which creates "a"; without it, "a/.." could not be resolved on opening.
std::shared_ptr<splicora::MediaContainer> renamed(std::shared_ptr<splicora::MediaContainer> c,
                                                  const std::string& path) {
    const std::string target = at_scratch(path);
    std::filesystem::create_directories(std::filesystem::path(target).parent_path());
    vlr::test::copy_file_to(c->path, std::filesystem::path(target).lexically_normal());
    return std::make_shared<splicora::MediaContainer>(target);
}

std::shared_ptr<splicora::MediaContainer> stereo_video() { return media::video_with_audio("64x48", 48000); }

TEST(ExportFormDefaults, ResetForMedia) {
    ExportFormModel form;
    // With no cuts the kept list is one piece from 0 to this value, so the end of its last segment
    // reads the duration back after the reset.
    form.set_total_duration(splicora::Fraction(7));
    FormSignalRecorder rec(&form);
    form.reset_to_defaults(renamed(stereo_video(), "/v/clip.mp4"));
    EXPECT_EQ(form.output_path(), at_scratch("/v/clip_edited.mp4"));
    // The form holds the timeline path without an extension; the signal below carries it with the
    // extension of the current mode, .otio here.
    EXPECT_EQ(form.xml_output_path(), at_scratch("/v/clip_edited"));
    EXPECT_EQ(form.xml_timeline_name(), "clip");
    EXPECT_EQ(form.selected_tracks(), (std::vector<bool>{true}));
    EXPECT_EQ(form.video_quality_index(), 1);
    EXPECT_EQ(form.video_encoder_override(), "copy");
    EXPECT_EQ(form.video_mode(), VideoExportMode::SPLICORA);
    EXPECT_EQ(form.xml_mode(), XmlMode::OTIO);
    EXPECT_TRUE(form.xml_ripple_mode());
    // A reset announces form_state_changed first and the paths after it, the reverse of the
    // setters, where form_state_changed comes last.
    EXPECT_EQ(rec.take(), (std::vector<std::string>{"form_state_changed",
                                                    "output_path_changed(" + at_scratch("/v/clip_edited.mp4") + ")",
                                                    "xml_path_changed(" + at_scratch("/v/clip_edited.otio") + ")"}));
    // The total duration is not the reset's business.
    EXPECT_EQ(form.calculate_positive_segments().back().second, splicora::Fraction(7));

    // The segment_mode preference changes the marker in the output name only: one timeline still
    // describes the whole edit, so its path keeps "_edited".
    form.reset_to_defaults(renamed(stereo_video(), "/v/clip.mp4"), Json{{"segment_mode", true}});
    EXPECT_EQ(form.output_path(), at_scratch("/v/clip_segment_#.mp4"));
    EXPECT_EQ(form.xml_output_path(), at_scratch("/v/clip_edited"));
    EXPECT_TRUE(form.segment_mode());
    // The count stays at three although the timeline path is the same as after the first reset:
    // unlike a setter, a reset emits without comparing old and new values.
    EXPECT_EQ(rec.take().size(), 3u);  // never segment_mode_changed

    // The marker goes between stem and extension. "clip" has no extension and ".hidden" is all
    // stem, so both get it at the end. Dots in the folders are resolved, and a relative source
    // gives an absolute output path.
    const std::vector<std::pair<std::string, std::string>> paths = {
        {"/v/song.flac", at_scratch("/v/song_edited.flac")},
        {"/v/clip", at_scratch("/v/clip_edited")},
        {"/v/.hidden", at_scratch("/v/.hidden_edited")},
        {"/v/./a/../b.mkv", at_scratch("/v/b_edited.mkv")},
        {"rel/x.mp4", (std::filesystem::current_path() / at_scratch("rel/x_edited.mp4")).lexically_normal().string()}};
    for (const auto& [source, output] : paths) {
        form.reset_to_defaults(renamed(media::audio("1"), source));
        EXPECT_EQ(form.output_path(), output) << source;
    }
}

TEST(ExportFormDefaults, ResetWithoutMedia) {
    ExportFormModel form;
    // Starting from a form that had media shows that the reset below clears the old paths, tracks
    // and container, not just that they start empty.
    form.reset_to_defaults(renamed(stereo_video(), "/v/clip.mp4"));
    FormSignalRecorder rec(&form);
    // The values are loosely typed on purpose: the number 1 counts as true for mix_enabled and the
    // text "3" is read as quality 3.
    form.reset_to_defaults(nullptr, Json{{"mix_enabled", 1},
                                         {"video_quality_index", "3"},
                                         {"video_encoder_override", "hevc"},
                                         {"segment_mode", true},
                                         {"xml_mode", "mlt"},
                                         {"xml_ripple_mode", false},
                                         {"video_mode", "RECODE"}});
    // Without media there are no paths to announce, so the two path signals are left out.
    EXPECT_EQ(rec.take(), (std::vector<std::string>{"form_state_changed"}));
    EXPECT_EQ(form.output_path(), "");
    EXPECT_EQ(form.xml_output_path(), "");
    EXPECT_TRUE(form.selected_tracks().empty());
    EXPECT_TRUE(form.mix_enabled());
    EXPECT_TRUE(form.segment_mode());
    EXPECT_EQ(form.video_quality_index(), 3);
    EXPECT_EQ(form.video_encoder_override(), "hevc");
    EXPECT_EQ(form.xml_mode(), XmlMode::MLT);
    EXPECT_TRUE(form.xml_ripple_mode());                      // not a reset key
    EXPECT_EQ(form.video_mode(), VideoExportMode::SPLICORA);  // nor is the video mode
    EXPECT_EQ(form.media_container(), nullptr);
}

// Stored values as a reset and as apply_defaults read them.
TEST(ExportFormDefaults, ResetAndApplyReadValuesTheirOwnWay) {
    struct Row {
        const char* key;
        Json value;
        std::function<Json(const ExportFormModel&)> read;
        // Results are compared as Json so that one table can hold mode names, numbers and text.
        Json after_reset, after_apply;  // apply starts from a form whose field is at its default
    };
    auto xml = [](const ExportFormModel& f) { return Json(exporters::to_name(f.xml_mode())); };
    auto quality = [](const ExportFormModel& f) { return Json(f.video_quality_index()); };
    auto encoder = [](const ExportFormModel& f) { return Json(f.video_encoder_override()); };
    auto video = [](const ExportFormModel& f) { return Json(splicora::to_name(*f.video_mode())); };
    // A reset matches a mode name in any case but takes neither padding nor digits in text; apply
    // trims and also reads "5" as number 5, MLT. Both cut 2.9 down to 2. A reset raises quality -4
    // to 0, while apply stores it as it is. A reset keeps encoder text with its blanks; apply
    // trims it and ignores what is then empty, leaving "copy". The video mode is read by apply
    // alone.
    const std::vector<Row> rows = {
        {"xml_mode", "mlt", xml, "MLT", "MLT"},
        {"xml_mode", " mlt", xml, "OTIO", "MLT"},
        {"xml_mode", "5", xml, "OTIO", "MLT"},
        {"xml_mode", 5, xml, "MLT", "MLT"},
        {"xml_mode", 9, xml, "OTIO", "OTIO"},
        {"xml_mode", "Premiere", xml, "OTIO", "OTIO"},
        {"video_quality_index", "fast", quality, 1, 1},
        {"video_quality_index", -4, quality, 0, -4},
        {"video_quality_index", 2.9, quality, 2, 2},
        {"video_quality_index", Json::array(), quality, 1, 1},
        {"video_encoder_override", "   ", encoder, "   ", "copy"},
        {"video_encoder_override", " av1 ", encoder, " av1 ", "av1"},
        {"video_encoder_override", 3, encoder, "copy", "copy"},
        {"video_mode", "RECODE", video, "SPLICORA", "RECODE"},
        {"video_mode", " keyframes ", video, "SPLICORA", "KEYFRAMES"},
        {"video_mode", "3", video, "SPLICORA", "RECODE"},
        {"video_mode", 2.9, video, "SPLICORA", "KEYFRAMES"},
        {"video_mode", 7, video, "SPLICORA", "SPLICORA"},
    };
    for (const auto& row : rows) {
        const Json prefs = {{row.key, row.value}};
        ExportFormModel reset;
        // Null media keeps paths and tracks out of it, so the field read back depends on the
        // preference value only.
        reset.reset_to_defaults(nullptr, prefs);
        EXPECT_EQ(row.read(reset), row.after_reset) << row.key << " " << row.value.dump();
        ExportFormModel applied;
        applied.apply_defaults(prefs);
        EXPECT_EQ(row.read(applied), row.after_apply) << row.key << " " << row.value.dump();
    }
}

TEST(ExportFormDefaults, ApplyGoesThroughTheSettersInOrder) {
    ExportFormModel form;
    // Set before the recorder is attached so that its own signals are not counted; the "_edited"
    // marker gives segment mode something to rewrite.
    form.set_output_path("/v/clip_edited.mp4");
    FormSignalRecorder rec(&form);
    // The keys stand in nearly the reverse of the order in which they are applied, so the signals
    // below prove that the order is fixed by the form and not by the mapping.
    const Json preset = {{"xml_ripple_mode", false},  {"xml_mode", "FC7_XML"},
                         {"video_mode", "KEYFRAMES"}, {"video_encoder_override", "h264"},
                         {"video_quality_index", 3},  {"mix_enabled", true},
                         {"segment_mode", true},      {"unknown", 1}};
    form.apply_preset(preset);
    // Segment mode comes first with three signals: path, mode, state. The next four state signals
    // belong to mix, quality, encoder and video mode. Then the XML mode announces its path, which
    // is just ".xml" because no timeline path is set, and its state; the ripple flag gives the
    // last one. The unknown key adds nothing.
    EXPECT_EQ(rec.take(),
              (std::vector<std::string>{"output_path_changed(/v/clip_segment_#.mp4)", "segment_mode_changed(true)",
                                        "form_state_changed", "form_state_changed", "form_state_changed",
                                        "form_state_changed", "form_state_changed", "xml_path_changed(.xml)",
                                        "form_state_changed", "form_state_changed"}));
    // Each setter ignores a value it already holds, so applying the same preset again is silent.
    form.apply_preset(preset);
    EXPECT_TRUE(rec.take().empty());
    // A value that is not a mapping is ignored without an exception.
    form.apply_preset(Json::array({1, 2}));
    EXPECT_TRUE(rec.take().empty());
}

TEST(ExportFormDefaults, PayloadAndProjectSection) {
    ExportFormModel form;
    form.reset_to_defaults(renamed(stereo_video(), "/v/clip.mp4"));
    // The comparison is on the dumped text, so it pins the key order as well. A preset stores
    // modes by name and takes only the format from the output path; paths, tracks and timeline
    // name belong to one project and are left out.
    EXPECT_EQ(json_dumps(form.build_preset_payload()),
              R"({"output_format": "mp4", "segment_mode": false, "mix_enabled": false, "video_quality_index": 1, )"
              R"("video_encoder_override": "copy", "video_mode": "SPLICORA", "xml_mode": "OTIO", )"
              R"("xml_ripple_mode": true})");
    // A preset gives the output path its format; an unknown format changes nothing.
    {
        // A second form is used so that the path of the first one is still the .mp4 default when
        // its section is dumped below.
        ExportFormModel other;
        other.reset_to_defaults(renamed(stereo_video(), "/v/clip.mp4"));
        other.apply_preset(Json{{"output_format", "mkv"}});
        EXPECT_EQ(other.output_path(), at_scratch("/v/clip_edited.mkv"));
        other.apply_preset(Json{{"output_format", "xyz"}});
        EXPECT_EQ(other.output_path(), at_scratch("/v/clip_edited.mkv"));
    }
    // The project section stores modes as numbers, unlike the preset, and from_dict refuses names
    // for them. Changing those numbers would change the meaning of saved projects.
    EXPECT_EQ(
        json_dumps(form.to_dict()),
        R"({"output_path": ")" + at_scratch("/v/clip_edited.mp4") +
            R"(", "segment_mode": false, "selected_tracks": [true], )"
            R"("mix_enabled": false, "video_mode": 1, "video_quality_index": 1, "video_encoder_override": "copy", )"
            R"("xml_output_path": ")" +
            at_scratch("/v/clip_edited") +
            R"(", "xml_timeline_name": "clip", "xml_mode": 1, )"
            R"("xml_ripple_mode": true})");
    // The video mode is optional. The section keeps its absence as null, while a preset needs a
    // name and falls back to SPLICORA.
    form.state.video_mode.reset();
    EXPECT_TRUE(form.to_dict()["video_mode"].is_null());
    EXPECT_EQ(form.build_preset_payload()["video_mode"], "SPLICORA");

    // Round trip into a fresh form reset for the same media.
    form.state.video_mode = VideoExportMode::RECODE;
    // This also rewrites the output path to "_segment_#", so the round trip has to bring back a
    // path that differs from the reset's default.
    form.toggle_segment_mode(true);
    form.set_xml_mode(XmlMode::MLT);
    form.set_video_quality(5);
    form.set_xml_ripple_mode(false);
    // The media has one sound track, so the stored list has the length of the open one and is
    // taken over unchanged.
    form.set_selected_tracks({false});
    ExportFormModel restored;
    restored.reset_to_defaults(renamed(stereo_video(), "/v/clip.mp4"));
    FormSignalRecorder rec(&restored);
    restored.from_dict(form.to_dict());
    EXPECT_EQ(restored.state, form.state);
    // Loading writes the fields without going through the setters' signals: path and segment mode
    // both change here, yet only one general signal follows.
    EXPECT_EQ(rec.take(), (std::vector<std::string>{"form_state_changed"}));
    restored.from_dict(Json::object());
    EXPECT_EQ(rec.take(), (std::vector<std::string>{"form_state_changed"}));
}

TEST(ExportFormDefaults, FromDictFitsTracksAndRejectsNames) {
    auto form_with_tracks = [](std::size_t n) {
        auto f = std::make_unique<ExportFormModel>();
        f->state.selected_tracks.assign(n, true);
        return f;
    };
    struct Row {
        std::size_t open;
        Json stored;
        std::vector<bool> result;
    };
    // The stored list is fitted to the open tracks: with three open, one stored false gives false,
    // true, true; with two open, the third and fourth stored values are dropped. With no tracks
    // open there is nothing to fit to, and the stored list is taken whole.
    const std::vector<Row> rows = {
        {3, Json::array({false}), {false, true, true}},
        {2, Json::array({true, false, false, true}), {true, false}},
        {2, Json::array(), {true, true}},
        {0, Json::array({false, true, false}), {false, true, false}},
    };
    for (const auto& row : rows) {
        auto f = form_with_tracks(row.open);
        f->from_dict({{"selected_tracks", row.stored}});
        EXPECT_EQ(f->selected_tracks(), row.result) << row.stored.dump();
    }

    auto f = form_with_tracks(0);
    FormSignalRecorder rec(f.get());
    // Fields are taken one after another, so the refused mode name leaves a half-loaded form:
    // mix_enabled has been applied, quality 4 has not, and no signal was sent. A caller that
    // catches the exception must not count on the old state.
    EXPECT_THROW(f->from_dict({{"mix_enabled", true}, {"video_mode", "RECODE"}, {"video_quality_index", 4}}),
                 std::invalid_argument);
    EXPECT_TRUE(f->mix_enabled());
    EXPECT_EQ(f->video_quality_index(), 1);
    EXPECT_TRUE(rec.events.empty());
    EXPECT_THROW(f->from_dict({{"xml_mode", 9}}), std::invalid_argument);
    EXPECT_THROW(f->from_dict({{"selected_tracks", 3}}), std::invalid_argument);

    // Unreadable quality text and a null mode leave the defaults in place without an exception,
    // unlike the unknown number and the wrong type above.
    f->from_dict({{"video_quality_index", "fast"}, {"video_mode", nullptr}, {"xml_mode", 6}});
    EXPECT_EQ(f->video_quality_index(), 1);
    EXPECT_EQ(f->video_mode(), VideoExportMode::SPLICORA);
    EXPECT_EQ(f->xml_mode(), XmlMode::KDENLIVE_OTIO);
    // Loading raises a negative quality to 0, as a reset does.
    f->from_dict({{"video_quality_index", -2}});
    EXPECT_EQ(f->video_quality_index(), 0);
}

}  // namespace
}  // namespace vlr::models

namespace vlr::models {
namespace {

// Values of every kind a settings or project file can hold, under every key the form reads: a
// reset and an applied mapping never fail; a restored section either applies or refuses the value
// with std::invalid_argument.
TEST(ExportFormDefaults, EveryKindOfValueUnderEveryKey) {
    // The numbers include ones that fit no int: the lowest 64-bit value, an integer beyond 64
    // bits, NaN, infinity and 1e300, for which a plain cast from double would be undefined.
    // "\xff\xfe" is not valid UTF-8.
    const std::vector<Json> values = {nullptr,
                                      true,
                                      0,
                                      -7,
                                      std::numeric_limits<std::int64_t>::min(),
                                      make_big_integer("123456789012345678901234567890"),
                                      2.5,
                                      std::nan(""),
                                      std::numeric_limits<double>::infinity(),
                                      1e300,
                                      "",
                                      "  ",
                                      "RECODE",
                                      "12",
                                      "\xff\xfe",
                                      Json::array({1, "a", nullptr}),
                                      Json::object({{"x", 1}})};
    const char* keys[] = {
        "output_path",         "segment_mode",           "selected_tracks", "mix_enabled",       "video_mode",
        "video_quality_index", "video_encoder_override", "xml_output_path", "xml_timeline_name", "xml_mode",
        "xml_ripple_mode"};
    // This container has one track, which is why the list must have exactly one entry after each
    // mapping, whatever was stored under selected_tracks.
    const auto container = test_media::audio("1");
    for (const char* key : keys) {
        for (const Json& value : values) {
            const Json mapping = {{key, value}};
            ExportFormModel form;
            EXPECT_NO_THROW(form.reset_to_defaults(container, mapping)) << key << " " << json_dumps(value);
            EXPECT_NO_THROW(form.apply_defaults(mapping)) << key << " " << json_dumps(value);
            // Only std::invalid_argument is caught, so an exception of another type still fails
            // the test.
            try {
                form.from_dict(mapping);
            } catch (const std::invalid_argument&) {}
            // This holds only after from_dict: apply_defaults can store -7 as it is, and loading
            // the same mapping then raises it to 0.
            EXPECT_GE(form.video_quality_index(), 0) << key << " " << json_dumps(value);
            EXPECT_EQ(form.selected_tracks().size(), 1u) << key << " " << json_dumps(value);
            // Saving and building a job must also work on a form that from_dict left half loaded.
            EXPECT_NO_THROW(form.to_dict());
            EXPECT_NO_THROW(form.build_export_config(nullptr, nullptr));
        }
    }
}

}  // namespace
}  // namespace vlr::models
