// The export form controller: its QML surface, validation after every change, track labels, option
// lists, the project's media and cut changes, presets through a real settings model, and the
// "export_settings" section through a real project save and load.
#include "vlr/controllers/export_form_controller.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <algorithm>
#include <cmath>
#include <map>

#include "splicora/splicora.h"
#include "support/fixtures.h"
#include "support/signal_recorder.h"
#include "vlr/controllers/project_io_controller.h"
#include "vlr/models/cuts/media_fixtures.h"
#include "vlr/models/cuts/undo_manager.h"
#include "vlr/models/export/export_configuration_model.h"
#include "vlr/models/export/export_form_model.h"
#include "vlr/models/export/otio_export.h"
#include "vlr/models/project/project_model.h"
#include "vlr/models/settings/settings_model.h"
#include "vlr/models/timeline/timeline_track_names.h"

namespace vlr::controllers {
namespace {

namespace media = models::test_media;
using models::XmlMode;
using splicora::Fraction;

// Stands in for the timeline as the source of track names. Changing the map tells nobody, so a
// test that edits it must also emit trackDataChanged itself.
struct FakeTimeline : models::TimelineTrackNames {
    std::map<int, std::string> names;
    // An index without an entry yields nullopt rather than an empty name, which leaves the
    // controller to label that track from the media. With only index 0 named, track 1 keeps its
    // own title.
    std::optional<std::string> get_track_name(int track_index) const override {
        const auto it = names.find(track_index);
        return it == names.end() ? std::nullopt : std::optional(it->second);
    }
};

// The workspace's export objects around a settings file of their own.
struct Rig {
    // The signals are connected in the body, after the controller is built, so anything emitted
    // during construction is not recorded.
    explicit Rig(const std::string& name)
        : dir(vlr::test::scratch_dir(name)),
          settings(dir / "settings.conf", dir / "keysets"),
          controller(&form, &configuration, &settings) {
        using C = ExportFormController;
        // Only the first pair names its type, and that fixes the element type of the whole list.
        // Each further signal must therefore have the same member pointer type, so a signal with
        // other parameters needs its own call.
        for (auto [signal, text] : {std::pair{&C::form_state_changed, "form_state_changed"},
                                    {&C::validation_changed, "validation_changed"},
                                    {&C::track_labels_changed, "track_labels_changed"},
                                    {&C::preset_options_changed, "preset_options_changed"},
                                    {&C::export_duration_changed, "export_duration_changed"}})
            recorder.on(&controller, signal, std::string(text));
    }
    // Returns the signals since the previous call, in order. Tests also call it and drop the
    // result, so that signals from the setup don't mix with those of the step under test.
    std::vector<std::string> take() { return recorder.take(); }
    std::vector<std::string> labels() const {
        std::vector<std::string> out;
        for (const auto& entry : controller._get_track_labels())
            out.push_back(entry.toMap()["label"].toString().toStdString());
        return out;
    }

    // The order of these members matters, since they are built from top to bottom and destroyed
    // from bottom to top. The settings need the directory, and the controller takes pointers to
    // the settings, the configuration and the form, so it must come after them and go before them.
    std::filesystem::path dir;
    models::SettingsModel settings;
    models::ExportConfigurationModel configuration;
    models::ExportFormModel form;
    ExportFormController controller;
    vlr::test::SignalRecorder recorder;
};

// Reads one key out of each option map as text, so a numeric value 1 compares as "1". A key that
// is absent gives an empty string and no failure of its own, so a misspelt key shows up as a list
// of blanks.
std::vector<std::string> values_of(const QVariantList& options, const char* key = "value") {
    std::vector<std::string> out;
    for (const auto& entry : options) out.push_back(entry.toMap()[key].toString().toStdString());
    return out;
}

// Builds a two-second clip from three generated inputs: 50 frames of video and two sine tones. The
// explicit maps are needed because FFmpeg would otherwise keep just one audio stream. Both tones
// become stereo, hence "(2ch)" in the labels. Stream specifiers count from zero, so "s:a:1" titles
// the second audio track and the first stays untitled.
std::shared_ptr<splicora::MediaContainer> two_stereo_tracks() {
    return media::open("two_stereo_commentary.mkv", {"-f",
                                                     "lavfi",
                                                     "-i",
                                                     "testsrc2=size=64x48:rate=25:duration=2",
                                                     "-f",
                                                     "lavfi",
                                                     "-i",
                                                     "sine=duration=2",
                                                     "-f",
                                                     "lavfi",
                                                     "-i",
                                                     "sine=duration=2",
                                                     "-map",
                                                     "0",
                                                     "-map",
                                                     "1",
                                                     "-map",
                                                     "2",
                                                     "-ac",
                                                     "2",
                                                     "-c:v",
                                                     "libx264",
                                                     "-preset",
                                                     "ultrafast",
                                                     "-c:a",
                                                     "aac",
                                                     "-metadata:s:a:1",
                                                     "title=Commentary"});
}

// The form controller registered with the project, its media reaction called on every media change
// (in the workspace the media session's attach() calls it).
void follow(models::ProjectModel& project, ExportFormController& controller) {
    // Call this before any media is opened, or the first media_changed goes unheard. Only the
    // media reaction is connected by hand here; a later cut change reaches the controller through
    // the registration.
    controller.register_with_project(&project);
    QObject::connect(&project, &models::ProjectModel::media_changed, &controller,
                     &ExportFormController::on_media_changed);
}

// A fresh controller counts as valid although its output path is empty. The same empty path
// becomes an error as soon as a change makes validation run, as the next test shows.
TEST(ExportFormController, FreshState) {
    Rig rig("export_form_fresh");
    const auto& c = rig.controller;
    EXPECT_TRUE(c._get_is_valid());
    EXPECT_TRUE(c._get_validation_error().isEmpty());
    EXPECT_TRUE(c._get_validation_error_code().isEmpty());
    EXPECT_TRUE(c._get_validation_warnings().isEmpty());
    EXPECT_TRUE(c._get_track_labels().isEmpty());
    EXPECT_TRUE(c._get_selected_tracks().isEmpty());
    EXPECT_EQ(c._get_export_duration(), 0.0);
    EXPECT_EQ(c._get_video_mode(), 1);
    EXPECT_EQ(c._get_xml_mode(), 1);
    // Quality counts from 0 while both modes count from 1, so this 1 is the second quality,
    // "Normal", and the 1s above are the first entries of their lists.
    EXPECT_EQ(c._get_video_quality(), 1);
    // The automatic choice is held as "copy", whereas its entry in the codec list has an empty
    // value. Code that matches the two has to translate.
    EXPECT_EQ(c._get_video_encoder_override(), "copy");
    EXPECT_TRUE(c._get_xml_ripple_mode());
    // The list is not empty without presets: its first entry has an empty value and stands for no
    // preset.
    EXPECT_EQ(values_of(c._get_preset_options(), "label"), (std::vector<std::string>{"Custom settings"}));
    EXPECT_EQ(c._get_xml_path_with_extension(), "");
}

TEST(ExportFormController, SlotsConvertAndValidationComesFirst) {
    Rig rig("export_form_slots");
    auto& c = rig.controller;
    // The video modes run from 1 to 3. A number outside is ignored: no clamping, no validation and
    // no signal, which the empty recorder below proves.
    for (int bad : {0, 4, 7}) c.set_video_mode(bad);
    c.set_xml_mode(0);
    c.set_xml_mode(7);
    EXPECT_TRUE(rig.take().empty());

    // The setter accepts more than the option list offers: 6 is a known format and is taken,
    // although the list holds only 1, 2 and 5.
    c.set_xml_mode(6);
    EXPECT_EQ(rig.form.xml_mode(), XmlMode::KDENLIVE_OTIO);
    // The order is part of the contract: a listener on form_state_changed can read the validity
    // and already get the result for the new state.
    EXPECT_EQ(rig.take(), (std::vector<std::string>{"validation_changed", "form_state_changed"}));

    // QML may pass numbers as well as booleans; each entry is converted, so 1, 0, true becomes
    // true, false, true.
    c.set_selected_tracks({1, 0, true});
    EXPECT_EQ(rig.form.selected_tracks(), (std::vector<bool>{true, false, true}));
    QVariantList read = c._get_selected_tracks();
    // The getter hands out a copy. Changing it leaves the form as it was; only the setter changes
    // the selection.
    read[0] = false;
    EXPECT_EQ(c._get_selected_tracks().front().toBool(), true);

    // An empty path: the first error, the rest as warnings.
    EXPECT_FALSE(c._get_is_valid());
    EXPECT_EQ(c._get_validation_error(), "Choose an export file path.");
    EXPECT_EQ(c._get_validation_warnings(), (QVariantList{"Mark at least one keep segment."}));

    c.set_xml_path("/out/cut");
    // The extension is worked out on reading, from the current format, and is not stored in the
    // path. One base path "/out/cut" thus reads as ".fcpxml" in mode 3 and ".otio" in mode 1.
    c.set_xml_mode(3);
    EXPECT_EQ(c._get_xml_path_with_extension(), "/out/cut.fcpxml");
    c.set_xml_mode(1);
    EXPECT_EQ(c._get_xml_path_with_extension(), "/out/cut.otio");
    // An empty override is kept as empty and not turned into "copy", although both show as the
    // automatic entry.
    c.set_video_encoder_override("");
    EXPECT_EQ(c._get_video_encoder_override(), "");
    // The state is written directly because the setter refuses 0. A mode that is not set reads as
    // 0, a number no option uses.
    rig.form.state.video_mode.reset();
    EXPECT_EQ(c._get_video_mode(), 0);
}

TEST(ExportFormController, ABuildFailureBecomesTheValidationError) {
    Rig rig("export_form_failure");
    rig.form.set_total_duration(Fraction(10));
    // The NaN start makes building the configuration fail. It goes straight into the form, without
    // a project, and the path is then set through the controller so that validation runs on it.
    rig.form.set_cuts(std::vector<models::CutPair>{{std::nan(""), 1.0}});
    rig.controller.set_output_path("/out/a.mp4");
    EXPECT_FALSE(rig.controller._get_is_valid());
    // Only the prefix is compared, so the text of the underlying failure may change. Such a
    // failure has no error code and brings no warnings, unlike an ordinary finding, which may have
    // further ones behind it.
    EXPECT_TRUE(rig.controller._get_validation_error().startsWith(VALIDATION_ERROR_PREFIX));
    EXPECT_TRUE(rig.controller._get_validation_error_code().isEmpty());
    EXPECT_TRUE(rig.controller._get_validation_warnings().isEmpty());
}

TEST(ExportFormController, OptionLists) {
    Rig rig("export_form_options");
    auto& c = rig.controller;
    EXPECT_EQ(values_of(c._get_video_mode_options()), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(values_of(c._get_video_mode_options(), "label"),
              (std::vector<std::string>{"Splicora (keep quality)", "Keyframes only", "Re-encode"}));
    EXPECT_EQ(values_of(c._get_video_quality_options()), (std::vector<std::string>{"0", "1", "2", "3", "4", "5"}));
    EXPECT_EQ(values_of(c._get_video_quality_options(), "label"),
              (std::vector<std::string>{"Low", "Normal", "High", "Indistinguishable", "Near lossless", "Lossless"}));
    // FCPXML and AAF have no writer and are not offered.
    EXPECT_EQ(values_of(c._get_xml_mode_options()), (std::vector<std::string>{"1", "2", "5"}));
    EXPECT_EQ(values_of(c._get_xml_mode_options(), "extension"), (std::vector<std::string>{".otio", ".xml", ".mlt"}));
    EXPECT_EQ(values_of(c._get_xml_mode_options(), "label").back(), "MLT (Shotcut)");

    // The extension is compared without regard to case, as ".MKV" shows. A path with no extension
    // and one with an extension that is no video container, such as ".mp3", get different fallback
    // lists. The empty automatic entry comes first in each.
    const std::vector<std::pair<std::string, std::vector<std::string>>> codecs = {
        {"", {"", "h264", "hevc", "av1"}},
        {"/out/noext", {"", "h264", "hevc", "av1"}},
        {"/out/a.MKV", {"", "h264", "hevc", "vp9", "av1"}},
        {"/out/a.webm", {"", "vp9", "av1"}},
        {"/out/a.mov", {"", "h264", "hevc"}},
        {"/out/a.avi", {"", "h264"}},
        {"/out/a.mp3", {"", "h264", "hevc"}},
        // A dot in a folder names no format: the file has none, like "/out/noext".
        {"/a.b/clip", {"", "h264", "hevc", "av1"}},
    };
    // The rows share one controller whose encoder stays at "copy", so no kept encoder is added to
    // a list.
    for (const auto& [path, expected] : codecs) {
        c.set_output_path(QString::fromStdString(path));
        EXPECT_EQ(values_of(c._get_valid_video_codecs()), expected) << path;
    }
    EXPECT_EQ(values_of(c._get_valid_video_codecs(), "label").front(), "Auto (match source)");
}

// Changing the container keeps the chosen encoder: where the new container does not offer it, the
// list still holds it (labelled as where it is offered), so that the box shows the encoder the
// export uses; once another is chosen, the list is the container's own again.
TEST(ExportFormController, AChosenEncoderStaysListedAfterTheContainerChanges) {
    Rig rig("export_form_kept_encoder");
    auto& c = rig.controller;
    struct Case {
        std::string from;
        std::string encoder;
        std::string to;
        std::vector<std::string> values;
        std::string label;  // of the chosen encoder's entry
    };
    // A kept encoder goes after the container's own entries: "vp9" taken from .mkv to .mp4 gives
    // the four .mp4 entries, then "vp9". An encoder the form has no display name for, such as
    // "libx264", is labelled with its own value.
    const Case cases[] = {
        {"/out/a.mxf", "mpeg2video", "/out/a.mp4", {"", "h264", "hevc", "av1", "mpeg2video"}, "MPEG-2"},
        {"/out/a.mxf", "mpeg2video", "/out/a.mkv", {"", "h264", "hevc", "vp9", "av1", "mpeg2video"}, "MPEG-2"},
        {"/out/a.mkv", "vp9", "/out/a.mp4", {"", "h264", "hevc", "av1", "vp9"}, "VP9"},
        {"/out/a.mp4", "hevc", "/out/a.mxf", {"", "mpeg2video", "hevc"}, "H.265 / HEVC"},
        {"/out/a.mp4", "hevc", "/out/a.webm", {"", "vp9", "av1", "hevc"}, "H.265 / HEVC"},
        {"/out/a.mp4", "libx264", "/out/a.avi", {"", "h264", "libx264"}, "libx264"},
        // Offered by both containers, or the automatic choice: nothing is added.
        {"/out/a.mkv", "h264", "/out/a.mp4", {"", "h264", "hevc", "av1"}, "H.264 / AVC"},
        {"/out/a.mxf", "copy", "/out/a.mp4", {"", "h264", "hevc", "av1"}, "Auto (match source)"},
        {"/out/a.mxf", "", "/out/a.mp4", {"", "h264", "hevc", "av1"}, "Auto (match source)"},
    };
    // The controller is reused, so each row first sets its starting path and encoder, which
    // replaces what the row before left behind.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.from + " " + k.encoder + " " + k.to);
        c.set_output_path(QString::fromStdString(k.from));
        c.set_video_encoder_override(QString::fromStdString(k.encoder));
        c.set_output_path(QString::fromStdString(k.to));
        EXPECT_EQ(rig.form.video_encoder_override(), k.encoder);
        const QVariantList options = c._get_valid_video_codecs();
        EXPECT_EQ(values_of(options), k.values);
        // The box shows the entry of the encoder held, the automatic one for "copy".
        const std::string held = c._get_video_encoder_override().toStdString();
        const auto shown = std::find(k.values.begin(), k.values.end(), held == "copy" ? "" : held);
        // This has to stop the test, because the next line uses the position as an index. For
        // "vp9" in .mp4 the position is 4, and the label at 4 must be "VP9".
        ASSERT_NE(shown, k.values.end());
        EXPECT_EQ(values_of(options, "label")[static_cast<std::size_t>(shown - k.values.begin())], k.label);
    }
    c.set_output_path("/out/a.mxf");
    c.set_video_encoder_override("mpeg2video");
    c.set_output_path("/out/a.mp4");
    c.set_video_encoder_override("");
    EXPECT_EQ(values_of(c._get_valid_video_codecs()), (std::vector<std::string>{"", "h264", "hevc", "av1"}));
}

TEST(ExportFormController, FollowsTheProject) {
    Rig rig("export_form_project");
    models::ProjectModel project;
    FakeTimeline timeline;
    follow(project, rig.controller);
    rig.controller.set_timeline_backend(&timeline);
    rig.take();

    const auto container = two_stereo_tracks();
    ASSERT_TRUE(container);
    // The first track has no title and gets a numbered name counting from 1; the second uses its
    // title. Both start out selected.
    project.attach_media_container(container);
    EXPECT_EQ(rig.labels(), (std::vector<std::string>{"Audio Track 1 (2ch)", "Commentary (2ch)"}));
    EXPECT_EQ(rig.form.selected_tracks(), (std::vector<bool>{true, true}));
    EXPECT_TRUE(rig.controller._get_is_valid()) << rig.controller._get_validation_error().toStdString();
    EXPECT_EQ(rig.controller._get_export_duration(), project.get_export_duration().to_double());
    EXPECT_GT(rig.controller._get_export_duration(), 0.0);

    // A name from the timeline wins over the media's title and the numbered name. Index 0 is the
    // first audio track, and index 1 has no name here, so "Commentary" stays.
    timeline.names[0] = "Host";
    emit timeline.trackDataChanged();
    EXPECT_EQ(rig.labels(), (std::vector<std::string>{"Host (2ch)", "Commentary (2ch)"}));

    // One file: the form takes the container's own duration.
    EXPECT_EQ(rig.form.calculate_positive_segments().back().second, container->duration);
    // A second file: the form covers the joined timeline, and neither source may be overwritten.
    const std::string second = media::audio("1")->path;
    ASSERT_TRUE(project.add_media(second));
    EXPECT_EQ(rig.form.calculate_positive_segments().back().second, project.join_model()->total_duration());
    // The second file is the one tested, which shows that the check covers added files and not
    // just the first.
    rig.controller.set_output_path(QString::fromStdString(second));
    EXPECT_EQ(rig.controller._get_validation_error(), models::export_messages::OVERWRITES_SOURCE);

    // Closing clears the labels, the duration and both paths, and validation runs on the emptied
    // form. It is therefore invalid, unlike a controller that never had media.
    project.close_media();
    EXPECT_TRUE(rig.controller._get_track_labels().isEmpty());
    EXPECT_EQ(rig.controller._get_export_duration(), 0.0);
    EXPECT_FALSE(rig.controller._get_is_valid());
    EXPECT_EQ(rig.controller._get_output_path(), "");
    EXPECT_EQ(rig.controller._get_xml_path_with_extension(), "");
    const auto closed = rig.take();
    EXPECT_GE(std::count(closed.begin(), closed.end(), "export_duration_changed"), 1);
}

TEST(ExportFormController, ACutChangeIsValidatedAtOnce) {
    Rig rig("export_form_cut_change");
    models::ProjectModel project;
    follow(project, rig.controller);
    ASSERT_TRUE(project.open_media(media::audio("1")->path));
    EXPECT_TRUE(rig.controller._get_is_valid()) << rig.controller._get_validation_error().toStdString();
    rig.take();

    project.cut_range(0, 1000);  // clamped to the timeline
    EXPECT_FALSE(rig.controller._get_is_valid());
    EXPECT_EQ(rig.controller._get_validation_error(), "Mark at least one keep segment.");
    EXPECT_EQ(rig.controller._get_export_duration(), 0.0);
    // The duration is announced before the validity. form_state_changed is missing because a cut
    // alters what is derived from the project, not a setting of the form.
    EXPECT_EQ(rig.take(), (std::vector<std::string>{"export_duration_changed", "validation_changed"}));
    project.clear_cuts();
    EXPECT_TRUE(rig.controller._get_is_valid());
}

TEST(ExportFormController, PresetsRoundTripThroughTheSettings) {
    Rig rig("export_form_presets");
    auto& c = rig.controller;
    // A name of spaces only counts as empty after trimming: saving and removing return false, and
    // applying does nothing.
    EXPECT_FALSE(c.save_preset("   "));
    EXPECT_FALSE(c.remove_preset("  "));
    c.apply_preset(" ");
    EXPECT_TRUE(rig.take().empty());

    // All three values differ from the defaults (1, 1 and true), so a later match can't come from
    // an untouched form.
    c.set_video_quality(4);
    c.set_xml_mode(5);
    c.set_xml_ripple_mode(false);
    rig.take();
    // The name is trimmed before it is stored, so " Fast " is saved as "Fast" and can be found
    // under that name.
    EXPECT_TRUE(c.save_preset(" Fast "));
    EXPECT_EQ(rig.take(), (std::vector<std::string>{"preset_options_changed"}));
    EXPECT_EQ(values_of(c._get_preset_options()), (std::vector<std::string>{"", "Fast"}));
    const QVariantMap stored = rig.settings.export_presets()["Fast"].toMap();
    EXPECT_EQ(stored["video_quality_index"].toInt(), 4);
    // The format is stored by name and the quality by index. Renaming a format would therefore
    // break the lookup of presets already saved. The ripple mode is not part of a preset.
    EXPECT_EQ(stored["xml_mode"].toString(), "MLT");
    EXPECT_FALSE(stored.contains("xml_ripple_mode"));
    // Saving the same values again changes nothing.
    EXPECT_TRUE(c.save_preset("Fast"));
    EXPECT_TRUE(rig.take().empty());

    // Back to other values, then the preset: only the stored keys come back.
    c.set_video_quality(0);
    c.set_xml_mode(1);
    rig.take();
    c.apply_preset("Fast");
    EXPECT_EQ(rig.form.video_quality_index(), 4);
    EXPECT_EQ(rig.form.xml_mode(), XmlMode::MLT);
    // Still false from the start of the test: the preset has no such key, and applying it does not
    // reset what it lacks.
    EXPECT_FALSE(rig.form.xml_ripple_mode());
    // Each stored key that really changes the form validates and signals by itself. Here quality
    // goes from 0 to 4 and the format from 1 to 5, which gives two pairs.
    EXPECT_EQ(rig.take(), (std::vector<std::string>{"validation_changed", "form_state_changed", "validation_changed",
                                                    "form_state_changed"}));
    // The values now equal the stored ones, so nothing changes and nothing is signalled. An
    // unknown name is just as silent.
    c.apply_preset("Fast");
    EXPECT_TRUE(rig.take().empty());
    c.apply_preset("Missing");
    EXPECT_TRUE(rig.take().empty());

    // A second controller on the same settings file sees the preset.
    models::SettingsModel reread(rig.dir / "settings.conf", rig.dir / "keysets");
    models::ExportFormModel other_form;
    models::ExportConfigurationModel other_config;
    ExportFormController other(&other_form, &other_config, &reread);
    EXPECT_EQ(values_of(other._get_preset_options()), (std::vector<std::string>{"", "Fast"}));

    EXPECT_FALSE(c.remove_preset("Slow"));
    EXPECT_TRUE(c.remove_preset(" Fast"));
    EXPECT_EQ(rig.take(), (std::vector<std::string>{"preset_options_changed"}));
    EXPECT_EQ(values_of(c._get_preset_options()), (std::vector<std::string>{""}));
    EXPECT_TRUE(rig.settings.export_presets().isEmpty());
}

TEST(ExportFormController, PresetOptionsOrderAndPreferences) {
    Rig rig("export_form_preset_order");
    // Saved as b, A, a and listed as A, a, b, so the order comes from the names and not from the
    // time of saving. Names that differ only in case remain separate presets. They are saved past
    // the controller, whose list still shows them.
    for (const char* name : {"b", "A", "a"}) rig.settings.save_export_preset(name, {{"video_quality_index", 2}});
    EXPECT_EQ(values_of(rig.controller._get_preset_options()), (std::vector<std::string>{"", "A", "a", "b"}));

    // The preferences follow the settings; the reset slot applies them.
    rig.settings.set_export_preference("video_mode", "RECODE");
    rig.settings.set_export_preference("video_quality_index", 5);
    rig.controller.reset_to_defaults();
    EXPECT_EQ(rig.form.video_mode(), splicora::VideoExportMode::RECODE);
    EXPECT_EQ(rig.form.video_quality_index(), 5);
}

// A timeline format the form does not offer, stored by an older version in the preferences, a preset
// or a project, becomes the default format, one of the offered.
TEST(ExportFormController, AStoredFormatThatIsNotOfferedFallsBackToTheDefault) {
    for (const char* stored : {"FCPX", "AAF"}) {
        SCOPED_TRACE(stored);
        // The stored name is part of the directory name, so the two passes don't share a settings
        // file.
        Rig rig(std::string("export_form_unoffered_") + stored);
        // This must come before the media is opened, because opening fills the form from the
        // preferences.
        rig.settings.set_export_preference("xml_mode", stored);
        rig.settings.save_export_preset("Old", {{"xml_mode", stored}});
        models::ProjectModel project;
        follow(project, rig.controller);
        ASSERT_TRUE(project.open_media(media::video_with_audio("64x48", 48000)->path));
        const auto offered = values_of(rig.controller._get_xml_mode_options());
        // Tells whether the current mode is among the offered entries. The number is turned into
        // text first, since the options were read as text.
        const auto shown = [&] {
            return std::find(offered.begin(), offered.end(), std::to_string(rig.controller._get_xml_mode())) !=
                   offered.end();
        };
        EXPECT_EQ(rig.form.xml_mode(), XmlMode::OTIO) << "from the preferences";
        EXPECT_TRUE(shown());
        // Moves the form off the default first. Without this step OTIO would already be set, and
        // the check could not tell a fallback from a reset that did nothing. The two calls with 5
        // below serve the same purpose.
        rig.controller.set_xml_mode(2);
        rig.controller.reset_to_defaults();
        EXPECT_EQ(rig.form.xml_mode(), XmlMode::OTIO) << "the reset slot";
        rig.controller.set_xml_mode(5);
        rig.controller.apply_preset("Old");
        EXPECT_EQ(rig.form.xml_mode(), XmlMode::OTIO) << "from a preset";
        rig.controller.set_xml_mode(5);
        // Starts from a section the controller has just written and replaces only the format, so
        // every other key is one that load_state accepts.
        Json section = rig.controller.save_state();
        section["xml_mode"] = models::exporters::to_value(*models::exporters::xml_export_mode_from_name(stored));
        rig.controller.load_state(section);
        EXPECT_EQ(rig.form.xml_mode(), XmlMode::OTIO) << "from a project";
        EXPECT_TRUE(shown());
    }
}

TEST(ExportFormController, SectionRoundTripsThroughAProjectFile) {
    const auto path = media::video_with_audio("64x48", 48000)->path;
    Rig rig("export_form_section");
    models::ProjectModel project;
    models::UndoManager undo;
    follow(project, rig.controller);
    ASSERT_TRUE(project.open_media(path));
    // These settings are changed after opening the media, which would reset them. The video mode
    // and format are not the defaults (3 and 2 against 1 and 1), so a section that was never
    // loaded would fail the comparison.
    rig.controller.set_segment_mode(true);
    rig.controller.set_video_mode(3);
    rig.controller.set_xml_mode(2);
    rig.controller.set_xml_timeline_name("Edit");
    rig.controller.set_selected_tracks({false});
    // A copy by value, so the comparison at the end is with the state as it was before saving.
    const models::ExportFormState saved = rig.form.state;
    ProjectIOController io(&project, &rig.controller, nullptr, &undo, nullptr, &rig.settings);
    // The path has no extension; saving adds ".vlrproj", which is the name loaded below.
    ASSERT_TRUE(io.save_to(QString::fromStdString((rig.dir / "show").string())));

    // The second rig has its own settings file, so values that match at the end can only have come
    // through the project file.
    Rig again("export_form_section_again");
    models::ProjectModel reopened;
    models::UndoManager undo2;
    follow(reopened, again.controller);
    ProjectIOController io2(&reopened, &again.controller, nullptr, &undo2, nullptr, &again.settings);
    Json deferred;
    QString media_path;
    // Loading does not open the media itself; it asks for it and hands over the sections that have
    // to wait. Both arguments are references, so they are copied for use after the signal returns.
    QObject::connect(&io2, &ProjectIOController::media_load_requested, [&](const QString& m, const Json& d) {
        media_path = m;
        deferred = d;
    });
    ASSERT_TRUE(io2.load_from(QString::fromStdString((rig.dir / "show.vlrproj").string())));
    ASSERT_TRUE(reopened.open_media(media_path.toStdString()));  // the media change resets the form
    // Proves that the media change did reset the form: the default path is the source without its
    // extension plus "_edited.mp4", so "/x/clip.mkv" would give "/x/clip_edited.mp4".
    EXPECT_EQ(again.form.state.output_path, std::filesystem::path(path).replace_extension().string() + "_edited.mp4");
    // The section must be loaded last. Before the media was opened, the reset would have
    // overwritten it.
    again.controller.load_state(deferred[KEY_EXPORT_SETTINGS]);
    EXPECT_EQ(again.form.state, saved);
    // Saving again gives the same section, so repeated loading and saving does not make the
    // settings drift.
    EXPECT_EQ(again.controller.save_state(), rig.controller.save_state());
}

}  // namespace
}  // namespace vlr::controllers
