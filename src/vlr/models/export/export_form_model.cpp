/*
 * Keeps the choices of the export form and turns them, with the cuts and the open source, into an
 * export job. Setters change one field of the shared state and signal it; reset_to_defaults,
 * presets and the project section fill many. calculate_positive_segments derives the kept pieces,
 * build_export_config wraps them into the job, and validate_form_job checks that job, adds the
 * form's own errors and notices and plans the streams. Two answers about the source, whether its
 * pictures can be cut and the stream plan, are cached and dropped when reset_to_defaults is given
 * another container. The keyframe helpers measure how much cut material "Keyframes only" leaves
 * in, for the notice.
 */
#include "vlr/models/export/export_form_model.h"

#include "vlr/models/export/prepared_export.h"

#include "vlr/models/export/export_stream_plan.h"

#include <QtQml/qqml.h>
#include <QCoreApplication>

#include <cmath>
#include <filesystem>
#include <limits>
#include <mutex>
#include <stdexcept>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/dict.h>
}

#include "splicora/splicora.h"
#include "vlr/core/validation.h"
#include "vlr/models/settings/settings_model.h"

namespace vlr::models {

namespace {

const splicora::logging::Logger log("vlr.models.export_form_model");

constexpr char QML_MODULE[] = "VLR.Models";
namespace keys = export_form_keys;

using splicora::Fraction;
using splicora::VideoExportMode;

QString q(const std::string& text) { return QString::fromStdString(text); }

// The integer a stored value stands for: integers themselves, booleans 0/1, finite floats truncated,
// texts holding a decimal integer; absent otherwise.
std::optional<std::int64_t> integer_of(const Json& value) {
    if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
    if (value.is_number_integer() || value.is_number_unsigned() || is_big_integer(value)) return coerce_int(value, 0);
    if (value.is_number_float()) {
        const double d = value.get<double>();
        // NaN and the infinities stand for no integer, so the caller's own fallback applies
        // instead of a conversion.
        if (!std::isfinite(d)) return std::nullopt;
        return coerce_int(value, 0);
    }
    if (value.is_string()) return parse_integer_text(value.get_ref<const std::string&>());
    return std::nullopt;
}

// Limits instead of wrapping: 3000000000 becomes 2147483647, where a bare cast to a 32-bit int
// could give a negative number.
int clamp_to_int(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Null for an absent key and also for a value that is no object, so callers need no check of their
// own. A key stored as JSON null still gives a pointer. The pointer leads into `object` and is
// good only while that lives unchanged.
const Json* member(const Json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// The interchange mode of a stored preference as a reset reads it: a name in upper case (not
// trimmed), an integer value, else OTIO.
XmlMode reset_xml_mode(const Json* value) {
    // An absent preference, an unknown name, a number without a mode and a value of another kind
    // such as a float all end as OTIO, so a reset never fails on a stored preference.
    if (!value) return XmlMode::OTIO;
    if (value->is_string()) {
        return exporters::xml_export_mode_from_name(ascii_upper(value->get<std::string>())).value_or(XmlMode::OTIO);
    }
    if (value->is_boolean())
        return exporters::xml_export_mode_from_value(value->get<bool>() ? 1 : 0).value_or(XmlMode::OTIO);
    if (value->is_number_integer() || value->is_number_unsigned())
        return exporters::xml_export_mode_from_value(coerce_int(*value, 0)).value_or(XmlMode::OTIO);
    return XmlMode::OTIO;
}

// For kept segments handed in ready made: a Fraction passes unchanged and a double goes through
// from_double. The cuts go through nearest() instead, which converts doubles with from_seconds.
Fraction exact(const CutValue& value) {
    if (const auto* f = std::get_if<Fraction>(&value)) return *f;
    return Fraction::from_double(std::get<double>(value));
}

Fraction nearest(const CutValue& value) {
    if (const auto* f = std::get_if<Fraction>(&value)) return *f;
    return Fraction::from_seconds(std::get<double>(value));
}

// The cuts as exact ranges, clamped to [0, end], reversed ones dropped, sorted by start and merged
// where one starts at or before the end of the previous one.
std::vector<KeptSegment> normalised_cuts(const std::vector<CutPair>& cuts, const Fraction& end) {
    // With end 10, the cuts (8,12), (2,4), (3,5), (7,6) become (2,5), (8,10): the reversed one
    // goes, 12 is limited to 10, and (3,5) joins (2,4).
    std::vector<KeptSegment> ranges;
    for (const auto& [first, second] : cuts) {
        Fraction s = nearest(first);
        Fraction e = nearest(second);
        // Tested before the limiting: (15,12) with end 10 would otherwise turn into (10,10) and no
        // longer look reversed.
        if (e < s) continue;
        // The inner max keeps the upper limit at zero or above, so a negative end gives empty
        // ranges at 0 and not ranges before the start.
        s = splicora::min(splicora::max(s, Fraction(0)), splicora::max(end, Fraction(0)));
        e = splicora::min(splicora::max(e, Fraction(0)), splicora::max(end, Fraction(0)));
        ranges.emplace_back(std::move(s), std::move(e));
    }
    std::stable_sort(ranges.begin(), ranges.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<KeptSegment> merged;
    for (auto& range : ranges) {
        // Needs the sort above: comparing with the last merged range alone is enough only when the
        // starts ascend. The end is the larger of the two, since a cut may lie wholly inside the
        // one before it.
        if (!merged.empty() && range.first <= merged.back().second) {
            merged.back().second = splicora::max(merged.back().second, range.second);
        } else {
            merged.push_back(std::move(range));
        }
    }
    return merged;
}

// ---- choices the source cannot take ------------------------------------------------------------

// How a codec is named in the form's messages.
std::string codec_display_name(AVCodecID id) {
    // The names people know are listed here; a codec outside the list falls through to FFmpeg's
    // own name in upper case, so a message always has something to show.
    switch (id) {
        case AV_CODEC_ID_H264: return "H.264";
        case AV_CODEC_ID_HEVC: return "H.265";
        case AV_CODEC_ID_MPEG2VIDEO: return "MPEG-2";
        case AV_CODEC_ID_MPEG4: return "MPEG-4";
        case AV_CODEC_ID_VP8: return "VP8";
        case AV_CODEC_ID_VP9: return "VP9";
        case AV_CODEC_ID_AV1: return "AV1";
        case AV_CODEC_ID_AAC: return "AAC";
        case AV_CODEC_ID_AC3: return "AC-3";
        case AV_CODEC_ID_EAC3: return "E-AC-3";
        case AV_CODEC_ID_OPUS: return "Opus";
        case AV_CODEC_ID_VORBIS: return "Vorbis";
        case AV_CODEC_ID_FLAC: return "FLAC";
        case AV_CODEC_ID_MP3: return "MP3";
        case AV_CODEC_ID_ALAC: return "ALAC";
        case AV_CODEC_ID_DTS: return "DTS";
        default: break;
    }
    // The many raw sample layouts, such as pcm_s16le and pcm_s24le, are separate codecs to FFmpeg
    // but one to the user.
    if (const AVCodecDescriptor* d = avcodec_descriptor_get(id);
        d && d->type == AVMEDIA_TYPE_AUDIO && std::string(d->name).rfind("pcm_", 0) == 0)
        return "PCM";
    return ascii_upper(avcodec_get_name(id));
}

std::string container_display_name(const std::string& format) {
    if (format == "webm") return "WebM";
    return ascii_upper(format);
}

// What the form says about containers that hold only some video codecs, WebM and MXF; which codecs
// they hold is the muxer's answer (splicora::muxer_can_hold).
struct VideoContainerRule {
    const char* format;
    const char* codec_names;  // translated, as the advice is
    // What to change when the video cannot be made to fit by choosing an encoder.
    const char* copy_advice;
    const char* recode_advice;
};

const std::vector<VideoContainerRule>& video_container_rules() {
    // The texts stay English in the table: QT_TRANSLATE_NOOP only marks them for translation, and
    // choice_errors passes them through form_text when it builds a message. A table of translated
    // texts would keep the language of its first use.
    static const std::vector<VideoContainerRule> rules = {
        {"webm", QT_TRANSLATE_NOOP("ExportFormModel", "VP8, VP9 or AV1"),
         QT_TRANSLATE_NOOP("ExportFormModel",
                           "Choose “Re-encode” with VP9 or AV1, or another format such as MP4 or MKV."),
         QT_TRANSLATE_NOOP("ExportFormModel", "Choose VP9 or AV1 as the encoder.")},
        {"mxf", "MPEG-2",
         QT_TRANSLATE_NOOP("ExportFormModel", "Choose “Re-encode” with MPEG-2, or another format such as MP4 or MKV."),
         QT_TRANSLATE_NOOP("ExportFormModel", "Choose MPEG-2 as the encoder.")},
    };
    return rules;
}

const char* video_mode_name(VideoExportMode mode) {
    // The English label, which choice_errors looks up in MODE_LABEL_CONTEXT so that the message
    // names the mode as the form does. The switch has no default, which lets the compiler warn
    // when a mode is added without a label.
    switch (mode) {
        case VideoExportMode::SPLICORA: return "Splicora (keep quality)";
        case VideoExportMode::KEYFRAMES: return "Keyframes only";
        case VideoExportMode::RECODE: return "Re-encode";
    }
    return "";
}

// The codec an encoder choice of the form stands for ("h264", "hevc", "vp9", "av1", or an encoder's
// own name); none for "copy", empty text or a name nobody knows.
std::optional<AVCodecID> encoder_codec(const std::string& encoder) {
    const std::string name = splicora::normalize_video_codec_name(encoder);
    // None here lets choice_errors fall back to the source's codec.
    if (name.empty() || name == "copy") return std::nullopt;
    // Codec names are tried first, then encoder names: "hevc" is a codec, while a name such as
    // "libx264" is found only as an encoder, and only when the FFmpeg in use has it.
    if (const AVCodecDescriptor* d = avcodec_descriptor_get_by_name(name.c_str())) return d->id;
    if (const AVCodec* c = avcodec_find_encoder_by_name(name.c_str())) return c->id;
    return std::nullopt;
}

// Whether the muxer holds the source's video stream written as `codec`.
bool muxer_holds_video(const AVOutputFormat* muxer, const AVCodecParameters* source, AVCodecID codec) {
    // A private copy, because the codec is changed below and the source's own parameters must stay
    // as they are. The deleter frees it on every way out, the throw included.
    std::unique_ptr<AVCodecParameters, void (*)(AVCodecParameters*)> probe(
        avcodec_parameters_alloc(), [](AVCodecParameters* p) { avcodec_parameters_free(&p); });
    if (!probe || avcodec_parameters_copy(probe.get(), source) < 0) throw std::bad_alloc();
    probe->codec_id = codec;
    // The copied tag belongs to the source's codec and container; next to another codec id it
    // would describe the stream wrongly, so it is cleared for the muxer to choose.
    probe->codec_tag = 0;
    return splicora::muxer_can_hold(muxer, probe.get());
}

// A text of the form's messages in the interface's language (the English itself without a
// translator), its values put in with arg().
QString form_text(const char* source) { return QCoreApplication::translate(FORM_TRANSLATION_CONTEXT, source); }

std::string text_of(const QString& text) { return text.toStdString(); }

// Seconds as the notices show them: two decimals below one second, one above.
std::string seconds_text(const Fraction& seconds) {
    // 0.5 reads "0.50 s" and 12.34 reads "12.3 s". The form is chosen before rounding, so 0.999
    // reads "1.00 s".
    const double value = seconds.to_double();
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, value < 1.0 ? "%.2f s" : "%.1f s", value);
    return buffer;
}

}  // namespace

namespace {

// The files "Keyframes only" writes for these kept segments, planned as the run plans them; none
// when no file would hold a range.
std::vector<splicora::OutputFilePlan> keyframe_files(const splicora::MediaContainer& container,
                                                     const std::vector<KeptSegment>& kept, bool segment_mode) {
    try {
        return splicora::plan_output_files(container, kept, std::string(), segment_mode, VideoExportMode::KEYFRAMES);
    } catch (const std::exception&) {
        // A plan that cannot be made is no error here, since the result serves the notice alone:
        // it becomes an empty list.
        return {};
    }
}

// The seconds of [a, b] that the stretches cover, each stretch counted on its own.
Fraction covered_by(const Fraction& a, const Fraction& b, const std::vector<KeptSegment>& stretches) {
    // For [2,6] and the stretches [0,3] and [5,9] the result is 1 + 1 = 2. Overlapping stretches
    // would be counted twice, so callers that want plain coverage must pass separate ones.
    Fraction covered(0);
    for (const auto& [from, to] : stretches) {
        const Fraction lo = splicora::max(a, from);
        const Fraction hi = splicora::min(b, to);
        // A stretch that misses [a, b] has lo at or past hi; adding it would take time away from
        // the sum.
        if (lo < hi) covered += hi - lo;
    }
    return covered;
}

// The cuts kept whole by the stretches the files are written from (written_source_ranges of one
// file, which follow one another without overlapping).
KeyframeCutsKept cuts_kept_by(const splicora::MediaContainer& container, const std::vector<KeptSegment>& kept,
                              const std::vector<KeptSegment>& written) {
    // Precondition: `kept` is not empty, since its first and last elements are read;
    // cuts_kept_whole_by_keyframes checks this. The gaps are rebuilt from the kept segments, which
    // must therefore be in ascending order.
    KeyframeCutsKept out;
    // The cuts: the gaps before, between and after the kept segments.
    std::vector<KeptSegment> cuts;
    if (kept.front().first > Fraction(0)) cuts.emplace_back(Fraction(0), kept.front().first);
    for (std::size_t i = 1; i < kept.size(); ++i)
        if (kept[i - 1].second < kept[i].first) cuts.emplace_back(kept[i - 1].second, kept[i].first);
    if (kept.back().second < container.duration) cuts.emplace_back(kept.back().second, container.duration);
    for (const auto& [a, b] : cuts) {
        const Fraction covered = covered_by(a, b, written);
        // `added` takes in every covered part, `seconds` just the cuts covered from end to end, so
        // `added` is never the smaller. A cut (4,9) against the written stretches (0,5) and (8,10)
        // adds 2 and counts as no kept cut; a cut (4,4.5) inside a written (0,10) adds 0.5 to
        // both.
        out.added += covered;
        if (covered >= b - a) {
            ++out.cuts;
            out.seconds += b - a;
        }
    }
    return out;
}

}  // namespace

KeyframeCutsKept cuts_kept_whole_by_keyframes(const splicora::MediaContainer& container,
                                              const std::vector<KeptSegment>& kept) {
    // Without a picture there are no keyframes to widen to, and an empty list has no first segment
    // for cuts_kept_by to read. The zeros returned make the notice stay silent.
    if (!container.video_stream || kept.empty()) return {};
    const auto files = keyframe_files(container, kept, false);
    return cuts_kept_by(container, kept,
                        written_source_ranges(container, kept, VideoExportMode::KEYFRAMES, false, files));
}

Fraction segment_files_added_by_keyframes(const splicora::MediaContainer& container,
                                          const std::vector<KeptSegment>& kept) {
    // The sum runs over files, so a group of pictures that two files both hold counts twice: this
    // is the extra length of the files together, not of the source material used.
    Fraction added(0);
    if (!container.video_stream || kept.empty()) return added;
    const auto files = keyframe_files(container, kept, true);
    const auto written = written_source_ranges(container, kept, VideoExportMode::KEYFRAMES, true, files);
    // Each file holds its own kept segments (those its range was adjusted from, in order) and the
    // rest of the groups of pictures around them: that rest is what it adds.
    const Fraction start = container.start_time;
    // Walks once through `kept` across the files: each file takes at least one segment, and none
    // is given to two files.
    std::size_t next = 0;
    for (std::size_t i = 0; i < files.size() && i < written.size() && next < kept.size(); ++i) {
        // One file can hold several kept segments when its range was widened over the next ones. A
        // segment belongs to it when it starts before the end of the file's first range; `start`
        // moves the segment onto the time scale of that range. The written stretches are compared
        // without that shift.
        std::vector<KeptSegment> own = {kept[next++]};
        while (next < kept.size() && !files[i].ranges.empty() &&
               kept[next].first + start < files[i].ranges.front().second)
            own.push_back(kept[next++]);
        // Measures the file's stretch outside its own segments: before the first, between them,
        // then after the last. With duration 20, one segment (5,8) and a written stretch (4,10),
        // that is 1 before and 2 after, so 3 seconds are added.
        Fraction from(0);
        for (const auto& [a, b] : own) {
            if (from < a) added += covered_by(from, a, {written[i]});
            from = b;
        }
        // A last segment that reaches the end of the source leaves nothing behind it to measure.
        if (from < container.duration) added += covered_by(from, container.duration, {written[i]});
    }
    return added;
}

ExportFormModel::ExportFormModel(QObject* parent) : QObject(parent) {}

// Read from the path on each call and not stored, so format and path cannot disagree.
std::string ExportFormModel::output_format() const { return splicora::output_format_of(state.output_path); }

// ---- setters ---------------------------------------------------------------------------------

namespace {

// The timeline path an output path gives: the output path without its extension, the files of
// segment mode named as the one file.
std::string timeline_path_of(const std::string& output_path) {
    // The last marker is the one replaced, because the same text may also stand earlier in a
    // folder or file name. A path without the marker just loses its extension.
    std::string base(splicora::path_without_format(output_path));
    if (const auto at = base.rfind(SEGMENT_MARKER); at != std::string::npos)
        base.replace(at, std::string(SEGMENT_MARKER).size(), EDITED_MARKER);
    return base;
}

}  // namespace

void ExportFormModel::set_output_path(const std::string& path) {
    // Setting the same value does nothing, here and in the other setters of single fields; this
    // keeps a view that writes back what it was told from causing endless signals.
    if (state.output_path == path) return;
    // A timeline path that follows the output path (as the defaults make it) keeps following it;
    // one chosen apart from it stays.
    const bool timeline_follows = !state.output_path.empty() && !state.xml_output_path.empty() &&
                                  state.xml_output_path == timeline_path_of(state.output_path);
    // Stored only after timeline_follows was worked out, as that compares the timeline path with
    // the old output path.
    state.output_path = path;
    emit output_path_changed(q(path));
    // An emptied output path leaves the timeline path alone, and a change of extension only gives
    // the same timeline path, so neither signals it.
    if (timeline_follows && !path.empty() && timeline_path_of(path) != state.xml_output_path) {
        state.xml_output_path = timeline_path_of(path);
        emit xml_path_changed(q(get_xml_export_path_with_extension()));
    }
    emit form_state_changed();
}

void ExportFormModel::toggle_segment_mode(bool enabled) {
    if (state.segment_mode == enabled) return;
    state.segment_mode = enabled;
    // Swaps the marker in the file name to suit the mode; a path in which the user left no such
    // marker stays as typed.
    const std::string find = enabled ? EDITED_MARKER : SEGMENT_MARKER;
    const std::string put = enabled ? SEGMENT_MARKER : EDITED_MARKER;
    if (const auto at = state.output_path.rfind(find); at != std::string::npos) {
        // Written straight to the state, not through set_output_path, so form_state_changed comes
        // once, after the mode and the path are both in place. The timeline path needs no change:
        // timeline_path_of gives the same name for both markers.
        state.output_path.replace(at, find.size(), put);
        emit output_path_changed(q(state.output_path));
    }
    emit segment_mode_changed(enabled);
    emit form_state_changed();
}

void ExportFormModel::set_selected_tracks(const std::vector<bool>& tracks) {
    if (state.selected_tracks == tracks) return;
    state.selected_tracks = tracks;
    emit form_state_changed();
}

void ExportFormModel::set_selected_subtitle_tracks(const std::vector<bool>& tracks) {
    if (state.selected_subtitle_tracks == tracks) return;
    state.selected_subtitle_tracks = tracks;
    emit form_state_changed();
}

void ExportFormModel::set_mix_enabled(bool enabled) {
    if (state.mix_enabled == enabled) return;
    state.mix_enabled = enabled;
    emit form_state_changed();
}

void ExportFormModel::set_video_mode(VideoExportMode mode) {
    // An unset mode equals no mode, so a first choice is always stored and signalled.
    if (state.video_mode == mode) return;
    state.video_mode = mode;
    emit form_state_changed();
}

void ExportFormModel::set_video_quality(int quality_index) {
    if (state.video_quality_index == quality_index) return;
    // Stored as given, without a range check; video_settings_for throws for an index outside 0..5
    // when the job is run.
    state.video_quality_index = quality_index;
    emit form_state_changed();
}

void ExportFormModel::set_video_encoder_override(const std::string& encoder) {
    if (state.video_encoder_override == encoder) return;
    state.video_encoder_override = encoder;
    emit form_state_changed();
}

namespace {

// The path without its interchange extension (any case), when it has one; otherwise as it is (a
// name such as "take 29.97_edited" keeps all its dots).
std::string without_timeline_extension(const std::string& path) {
    // The text after the last dot counts as an extension only when it is one of the interchange
    // modes' own. All modes are tried, not just the current one, so a path typed with another
    // mode's extension does not end up with two.
    const std::string ext = "." + ascii_lower(splicora::output_format_of(path));
    for (XmlMode mode : exporters::all_xml_export_modes())
        if (ext == exporters::xml_mode_to_extension(mode)) return std::string(splicora::path_without_format(path));
    return path;
}

}  // namespace

void ExportFormModel::set_xml_path(const std::string& path) {
    // The state holds the path without extension, so the same name typed with and without it is
    // one value and the second call changes nothing. The signal carries the full path, as the view
    // shows it.
    const std::string stored = without_timeline_extension(path);
    if (state.xml_output_path == stored) return;
    state.xml_output_path = stored;
    emit xml_path_changed(q(stored + exporters::xml_mode_to_extension(state.xml_mode)));
    emit form_state_changed();
}

void ExportFormModel::set_xml_timeline_name(const std::string& name) {
    if (state.xml_timeline_name == name) return;
    state.xml_timeline_name = name;
    emit form_state_changed();
}

void ExportFormModel::set_xml_mode(XmlMode mode) {
    if (state.xml_mode == mode) return;
    state.xml_mode = mode;
    // The stored path is the same as before, but the path shown ends in the mode's extension, so
    // its signal is due as well.
    emit xml_path_changed(q(xml_path_for_mode(state.xml_output_path, mode)));
    emit form_state_changed();
}

void ExportFormModel::set_xml_ripple_mode(bool enabled) {
    if (state.xml_ripple_mode == enabled) return;
    state.xml_ripple_mode = enabled;
    emit form_state_changed();
}

// Replaces the cuts without a signal, as do the other inputs set from here to set_source_paths.
// The cuts are kept raw and put in order each time the kept segments are calculated.
void ExportFormModel::set_cuts(std::vector<CutPair> cuts) { cuts_ = std::move(cuts); }

void ExportFormModel::set_cuts(const GlobalCutList& cuts) {
    std::vector<CutPair> out;
    for (const auto& range : cuts.ranges()) out.emplace_back(range.start, range.end);
    cuts_ = std::move(out);
}

void ExportFormModel::set_cuts(const std::vector<std::pair<double, double>>& cuts) {
    std::vector<CutPair> out;
    for (const auto& [start, end] : cuts) out.emplace_back(start, end);
    cuts_ = std::move(out);
}

// When set, this length takes the place of the container's own; none goes back to the container's.
void ExportFormModel::set_total_duration(std::optional<Fraction> duration) { total_duration_ = std::move(duration); }

// Takes precedence over cuts and duration. An empty list also counts as given and means that
// nothing is kept.
void ExportFormModel::set_positive_segments(std::vector<CutPair> segments) {
    positive_segments_override_ = std::move(segments);
}

// The job names these as its sources; while the list is empty it names the container's path.
void ExportFormModel::set_source_paths(std::vector<std::string> paths) { source_paths_ = std::move(paths); }

// ---- kept segments and the job ------------------------------------------------------------------

std::vector<KeptSegment> ExportFormModel::calculate_positive_segments() const {
    std::vector<KeptSegment> kept;
    if (positive_segments_override_) {
        // Taken in the order given, with no limiting, sorting or merging, so the caller must hand
        // in proper segments.
        for (const auto& [start, end] : *positive_segments_override_) kept.emplace_back(exact(start), exact(end));
        return kept;
    }
    Fraction end_time;
    if (total_duration_) {
        end_time = *total_duration_;
    } else if (media_container_) {
        end_time = media_container_->duration;
    } else {
        // Neither a length nor a source is known, so there is no end to measure a last piece to.
        return kept;
    }
    // In segment mode each piece becomes a file, so pieces around a cut must be longer than the
    // margin to be kept; a single file keeps any piece longer than zero.
    const Fraction margin = state.segment_mode ? segment_margin() : Fraction(0);
    // Each cut splits the piece after all earlier cuts; once a cut has left no such piece, the
    // later cuts have nothing to split.
    std::optional<KeptSegment> tail = KeptSegment{Fraction(0), end_time};
    // With end 10 and the cuts (2,4) and (6,7), the piece (0,10) gives (0,2) and leaves (4,10),
    // which gives (4,6) and leaves (7,10), the last one kept. With a margin of 0.5, a cut (0.3,4)
    // drops the 0.3 seconds before it. This relies on the cuts being sorted and separate.
    for (const auto& [cut_start, cut_end] : normalised_cuts(cuts_, end_time)) {
        if (!tail) break;
        auto [piece_start, piece_end] = std::move(*tail);
        // The ends were moved out above, so the piece can be cleared first; a cut that reaches the
        // end then leaves no tail without a further case.
        tail.reset();
        if (cut_start > piece_start + margin) kept.emplace_back(piece_start, cut_start);
        if (cut_end < piece_end - margin) tail = KeptSegment{cut_end, piece_end};
    }
    if (tail) kept.push_back(std::move(*tail));
    return kept;
}

ExportConfig ExportFormModel::build_export_config(
    std::shared_ptr<const MixInfo> mix_info,
    std::shared_ptr<const splicora::AudioExportSettings> mix_export_settings) const {
    std::vector<KeptSegment> kept = calculate_positive_segments();
    // Stays unset without a source, without a picture or for a sound-only format, and the job then
    // carries no video mode.
    std::optional<VideoExportMode> video_mode;
    std::vector<std::string> codecs;
    std::vector<std::string> sources = source_paths_;
    if (media_container_) {
        // A sound-only format writes no picture: the video mode, whatever was last chosen for video,
        // has no say in how the sound is cut.
        if (media_container_->video_stream && !splicora::is_audio_only_format(output_format()))
            video_mode = state.video_mode;
        // One entry per audio track, an empty one where no decoder is found, so the list keeps the
        // positions of the tracks.
        for (const auto& track : media_container_->audio_tracks) {
            const AVCodec* decoder =
                track.av_stream ? avcodec_find_decoder(track.av_stream->codecpar->codec_id) : nullptr;
            codecs.emplace_back(decoder ? decoder->name : "");
        }
        if (sources.empty()) sources.push_back(media_container_->path);
    }
    return ExportConfig(state.output_path, state.selected_tracks, std::move(codecs), state.mix_enabled,
                        std::move(mix_info), std::move(mix_export_settings), video_mode, state.video_quality_index,
                        state.video_encoder_override, state.segment_mode, std::move(kept), std::move(sources),
                        state.selected_subtitle_tracks);
}

std::string ExportFormModel::xml_path_for_mode(const std::string& stored, XmlMode mode) const {
    // The extension is stripped again because from_dict stores the path as the project holds it,
    // possibly with one.
    return without_timeline_extension(stored) + exporters::xml_mode_to_extension(mode);
}

std::string ExportFormModel::get_xml_export_path_with_extension() const {
    return xml_path_for_mode(state.xml_output_path, state.xml_mode);
}

// ---- choices checked against the source ------------------------------------------------------

std::vector<std::string> ExportFormModel::choice_errors() const {
    // Collects what the user has to change, not just the first finding; add_form_checks decides
    // which is shown as the error. Without an output path there is nothing to compare the source
    // with.
    std::vector<std::string> errors;
    const std::string& path = state.output_path;
    if (path.empty()) return errors;

    // The folder the file (or, in segment mode, every numbered file) goes into.
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code ec;
    // A bare file name has an empty parent and passes. The error_code forms keep a file system
    // error from throwing; a folder that cannot be examined is then reported like one that is no
    // folder.
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) {
        const bool exists = std::filesystem::exists(folder, ec);
        const QString name = QString::fromStdString(folder.string());
        errors.push_back(text_of(
            exists ? form_text(QT_TRANSLATE_NOOP("ExportFormModel",
                                                 "%1 is not a folder. Choose an existing folder for the export file."))
                         .arg(name)
                   : form_text(QT_TRANSLATE_NOOP(
                                   "ExportFormModel",
                                   "The folder %1 does not exist. Choose an existing folder for the export file."))
                         .arg(name)));
    }
    // The folder can be checked without a source; everything below needs one.
    if (!media_container_) return errors;
    const std::string format = output_format();
    const std::string container = container_display_name(format);

    // The format is tested first because a sound-only file holds no picture, and
    // video_cannot_be_cut may have to read the source. When it applies, advice about codecs would
    // not help, so the list ends here.
    if (!splicora::is_audio_only_format(format) && video_cannot_be_cut()) {
        errors.push_back(text_of(form_text(VIDEO_CANNOT_BE_CUT)));
        return errors;
    }
    if (const AVStream* video = media_container_->video_stream; video && video->codecpar && state.video_mode) {
        const AVCodecID source = video->codecpar->codec_id;
        const bool recode = *state.video_mode == VideoExportMode::RECODE;
        // What the file would really hold: the chosen encoder's codec when re-encoding, otherwise
        // the source's. Re-encoding with "copy" or an unknown name counts as the source's codec,
        // so an H.264 source going to WebM that way is reported until a fitting encoder is chosen.
        const AVCodecID written = recode ? encoder_codec(state.video_encoder_override).value_or(source) : source;
        const AVOutputFormat* muxer = splicora::output_format_for(path);
        for (const auto& rule : video_container_rules()) {
            // The table supplies the words and the muxer makes the decision, so a codec it can
            // hold passes even if the text does not name it. A path for which no muxer is found is
            // passed over here.
            if (format != rule.format || !muxer || muxer_holds_video(muxer, video->codecpar, written)) continue;
            const QString holder = QString::fromStdString(container);
            const QString codecs = form_text(rule.codec_names);
            if (recode) {
                // One arg() call with all the values fills the places in a single pass, so a
                // percent sign inside a value is not taken for another place.
                errors.push_back(
                    text_of(form_text(QT_TRANSLATE_NOOP("ExportFormModel",
                                                        "%1 holds only %2 video; the re-encode would write %3. %4"))
                                .arg(holder, codecs, QString::fromStdString(codec_display_name(written)),
                                     form_text(rule.recode_advice))));
            } else {
                // The mode by the name the form gives it.
                const QString mode =
                    QCoreApplication::translate(MODE_LABEL_CONTEXT, video_mode_name(*state.video_mode));
                errors.push_back(text_of(
                    form_text(QT_TRANSLATE_NOOP("ExportFormModel",
                                                "%1 holds only %2 video, and “%3” keeps the source's %4 video. %5"))
                        .arg(holder, codecs, mode, QString::fromStdString(codec_display_name(source)),
                             form_text(rule.copy_advice))));
            }
        }
    }

    return errors;
}

bool ExportFormModel::video_cannot_be_cut() const {
    // The answer is kept until reset_to_defaults gets another container, because the checks ask
    // for it repeatedly and finding it can mean reading the file.
    if (video_cannot_be_cut_) return *video_cannot_be_cut_;
    bool refused = false;
    // The file is looked into only when the codec declares reordering, yet no offset between
    // showing and decoding times was found, and there are at least three pictures.
    const splicora::MediaContainer* media = media_container_.get();
    // Pictures whose times show their reordering, or a stream that reorders none, need no look.
    if (media && media->video_stream && media->video_stream->codecpar->video_delay > 0 && media->max_dts_offset <= 0 &&
        media->video_frame_times_pts.size() >= 3) {
        try {
            refused = splicora::pictures_shown_out_of_stored_order(media->path);
        } catch (const std::exception&) {
            refused = false;  // a file that cannot be read again is refused by the export itself
        }
    }
    // A failed look is remembered as false too, so an unreadable file is not tried again at each
    // check.
    video_cannot_be_cut_ = refused;
    return refused;
}

std::string ExportFormModel::keyframe_mode_notice() const {
    if (!media_container_ || !media_container_->video_stream || state.video_mode != VideoExportMode::KEYFRAMES)
        return {};
    // A sound-only file has no keyframes to speak of, and a source whose pictures cannot be cut
    // already gets an error from choice_errors.
    if (splicora::is_audio_only_format(output_format()) || video_cannot_be_cut()) return {};
    // A join cuts every file at the exact frames: no cut stays in, the pictures beside it are
    // re-encoded.
    if (is_join()) return text_of(form_text(JOIN_KEYFRAMES_NOTICE));
    const std::vector<KeptSegment> parts = calculate_positive_segments();
    const KeyframeCutsKept kept = cuts_kept_whole_by_keyframes(*media_container_, parts);
    // The notice is about cuts that stay in whole; when there are none it says nothing, even if
    // parts of longer cuts remain.
    if (kept.cuts == 0) return {};
    const QString seconds = QString::fromStdString(seconds_text(kept.seconds));
    // Singular and plural are separate texts, so a translation can word each as its language
    // needs. Both leave the sentence open for the additions below.
    QString notice =
        kept.cuts == 1
            ? form_text(QT_TRANSLATE_NOOP("ExportFormModel",
                                          "“Keyframes only” keeps every kept frame, so 1 cut with no whole group of "
                                          "pictures inside stays in the export (%1)"))
                  .arg(seconds)
            : form_text(QT_TRANSLATE_NOOP("ExportFormModel",
                                          "“Keyframes only” keeps every kept frame, so %1 cuts with no whole group of "
                                          "pictures inside stay in the export (%2)"))
                  .arg(QString::number(kept.cuts), seconds);
    if (state.segment_mode) {
        // Each file holds every group its own part overlaps, so a group two parts share is in both.
        const Fraction added = segment_files_added_by_keyframes(*media_container_, parts);
        // Said only when the files add more than the cuts already named. The figure is the whole
        // addition: with 0.4 seconds named and 1.2 added, it reads 1.2, not 0.8.
        if (added > kept.seconds)
            notice += form_text(QT_TRANSLATE_NOOP("ExportFormModel",
                                                  "; each file runs on to the keyframes around its part, so the files "
                                                  "run %1 longer than the edit"))
                          .arg(QString::fromStdString(seconds_text(added)));
    } else if (kept.added > kept.seconds) {
        // Reached when longer cuts are partly left in as well. The figure again includes the cuts
        // named before: 0.5 seconds of whole cuts and 2 of parts read as 2.5 s.
        notice += form_text(QT_TRANSLATE_NOOP("ExportFormModel",
                                              "; with the other cuts' ends at keyframes the export runs %1 longer "
                                              "than the edit"))
                      .arg(QString::fromStdString(seconds_text(kept.added)));
    }
    // The full stop that closes the sentence is part of this text, so it has to come after the
    // optional additions.
    return text_of(notice + form_text(QT_TRANSLATE_NOOP(
                                "ExportFormModel", ". Choose “Splicora (keep quality)” to cut at the exact frames.")));
}

std::string ExportFormModel::avi_notice() const {
    const splicora::MediaContainer* media = media_container_.get();
    // Concerns the modes that keep source pictures as they are stored, hence not "Re-encode".
    if (!media || !media->video_stream || output_format() != "avi" || !state.video_mode ||
        *state.video_mode == VideoExportMode::RECODE)
        return {};
    // Pictures shown in another order than stored: their times differ from their decoding times.
    const bool b_frames = media->max_dts_offset > 0 || media->video_stream->codecpar->video_delay > 0;
    // Either sign is enough: an offset found in the times or a delay declared by the codec.
    return b_frames ? text_of(form_text(AVI_B_FRAMES_NOTICE)) : std::string();
}

void add_form_checks(ValidationResult& result, const ExportFormModel& form) {
    // The first error makes a valid result invalid; further ones become warnings so that they are
    // not lost. With the errors A and B and a valid result, A is the message and B a warning; if
    // the configuration had already refused the job, its message stays and both are warnings.
    for (auto& error : form.choice_errors()) {
        if (result.is_valid) {
            result.is_valid = false;
            result.error_message = std::move(error);
        } else {
            result.warnings.push_back(std::move(error));
        }
    }
    // Notices never change validity: the export can run, but the user should know what it will do.
    if (std::string notice = form.keyframe_mode_notice(); !notice.empty()) result.warnings.push_back(std::move(notice));
    if (std::string notice = form.avi_notice(); !notice.empty()) result.warnings.push_back(std::move(notice));
}

std::shared_ptr<const StreamPlan> ExportFormModel::stream_plan_for(const ExportConfig& job) const {
    if (!media_container_) return nullptr;
    // The key of the cached plan. A job that differs only in quality or kept segments gets the
    // same plan, so a job field that plan_export_streams comes to depend on must be added here
    // too, or an outdated plan is returned.
    StreamChoices choices{job.output_path, job.output_tracks, job.output_subtitle_tracks,
                          job.mix_enabled, job.video_mode,    job.video_encoder_override};
    if (!stream_plan_ || planned_choices_ != choices) {
        // A new object replaces the old plan, which is never changed in place: a caller still
        // holding the earlier one keeps it intact.
        stream_plan_ = std::make_shared<const StreamPlan>(plan_export_streams(*media_container_, job));
        planned_choices_ = std::move(choices);
    }
    return stream_plan_;
}

ValidationResult validate_form_job(const ExportConfigurationModel& configuration, const ExportConfig& job,
                                   const ExportFormModel& form, const splicora::MediaContainer* source,
                                   std::shared_ptr<const StreamPlan>* plan_out) {
    // Cleared first, so that after an early return the caller does not take the plan of an earlier
    // job for this one's.
    if (plan_out) plan_out->reset();
    log.debug("Checking the export job to %s", job.output_path.c_str());
    // The order matters: add_form_checks keeps an error already set, so what the configuration
    // refuses is reported before the form's own findings, and the streams are planned only for a
    // job that passed both.
    ValidationResult result = configuration.validate_config(job);
    add_form_checks(result, form);
    if (!result.is_valid || !source) return result;
    // A path that names no supported format has been refused above: its streams need no plan.
    std::shared_ptr<const StreamPlan> plan =
        source == form.media_container().get() ? form.stream_plan_for(job)
                                               : std::make_shared<const StreamPlan>(plan_export_streams(*source, job));
    // A refusal turns the result invalid, but the plan is still handed out below for the caller to
    // read.
    if (!plan->refusal.empty()) {
        result.is_valid = false;
        result.error_message = plan->refusal;
    }
    if (plan_out) *plan_out = std::move(plan);
    return result;
}

// ---- defaults, presets and the project section --------------------------------------------------

void ExportFormModel::reset_to_defaults(std::shared_ptr<splicora::MediaContainer> media_container,
                                        const Json& defaults) {
    // Compared before the member is replaced. Both cached answers belong to the old source; a
    // reset with the same container keeps them and saves reading the file and planning again.
    if (media_container != media_container_) {
        video_cannot_be_cut_.reset();
        stream_plan_.reset();
        planned_choices_.reset();
    }
    media_container_ = std::move(media_container);
    // Preferences that are missing or not an object count as empty, so each lookup below falls to
    // its default.
    const Json prefs = defaults.is_object() && json_truth(defaults) ? defaults : Json::object();
    auto truth = [&](const char* key) {
        const Json* v = member(prefs, key);
        return v && json_truth(*v);
    };

    // Built aside and moved in whole, so nothing of the previous source's choices survives; a
    // field not set below has the initial value of ExportFormState. Cuts, duration and source
    // paths are not part of the state and stay.
    ExportFormState next;
    next.segment_mode = truth(keys::SEGMENT_MODE);
    next.mix_enabled = truth(keys::MIX_ENABLED);
    // Absent or unusable gives 1 and a negative value gives 0: -3 becomes 0 and the text "4"
    // becomes 4. The upper end is limited just to what an int holds.
    std::int64_t quality = 1;
    if (const Json* v = member(prefs, keys::VIDEO_QUALITY_INDEX)) quality = integer_of(*v).value_or(1);
    next.video_quality_index = clamp_to_int(std::max<std::int64_t>(quality, 0));
    next.video_encoder_override = "copy";
    if (const Json* v = member(prefs, keys::VIDEO_ENCODER_OVERRIDE);
        v && v->is_string() && !v->get<std::string>().empty())
        next.video_encoder_override = v->get<std::string>();
    next.xml_mode = reset_xml_mode(member(prefs, keys::XML_MODE));

    // Without a source there is no name to derive paths from, so they keep their initial values
    // and only the general signal is sent.
    if (!media_container_) {
        state = std::move(next);
        emit form_state_changed();
        return;
    }

    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(media_container_->path, ec);
    // If the absolute path cannot be formed, the path is used as it was opened, and the form still
    // gets its defaults.
    if (ec) absolute = media_container_->path;
    // Resolves "." and ".." by text alone, without looking at the disk: /a/b/../c.mp4 becomes
    // /a/c.mp4.
    const std::string source = absolute.lexically_normal().string();
    const std::string base(splicora::path_without_format(source));
    // What path_without_format took off, dot included, so the export starts out in the source's
    // own format. Nothing for a name without extension.
    const std::string ext = source.substr(base.size());
    next.output_path = base + EDITED_MARKER + ext;
    if (next.segment_mode) {
        const std::string find = EDITED_MARKER;
        // The marker was just put in, so it is certain to be found, and searching from the end
        // leaves the same text earlier in the source's name alone.
        next.output_path.replace(next.output_path.rfind(find), find.size(), SEGMENT_MARKER);
    }
    // The same value timeline_path_of gives for the output path, in either mode; that is what
    // makes set_output_path treat the timeline path as following.
    next.xml_output_path = base + EDITED_MARKER;
    next.xml_timeline_name = std::filesystem::path(base).filename().string();
    // One flag per track, in the source's order, with every track chosen to begin with.
    next.selected_tracks.assign(media_container_->audio_tracks.size(), true);
    next.selected_subtitle_tracks.assign(media_container_->subtitle_tracks.size(), true);

    // The whole state is in place before the first signal, so a receiver that reads other fields
    // does not meet a mixture of old and new.
    state = std::move(next);
    emit form_state_changed();
    emit output_path_changed(q(state.output_path));
    emit xml_path_changed(q(state.xml_output_path + exporters::xml_mode_to_extension(state.xml_mode)));
}

void ExportFormModel::apply_config_mapping(const Json& values) {
    // Applies a preset over the current choices: a missing key changes nothing, and each value
    // goes through its setter, which signals real changes only.
    if (!values.is_object()) return;
    if (const Json* v = member(values, keys::OUTPUT_FORMAT)) {
        const auto format = coerce_string_or_none(*v);
        // The format can only be put on a path that exists, so an empty path stays empty; an
        // unsupported format is ignored.
        if (format && is_supported_output_format(*format) && !state.output_path.empty())
            set_output_path(std::string(splicora::path_without_format(state.output_path)) + "." + ascii_lower(*format));
    }
    if (const Json* v = member(values, keys::SEGMENT_MODE)) toggle_segment_mode(json_truth(*v));
    if (const Json* v = member(values, keys::MIX_ENABLED)) set_mix_enabled(json_truth(*v));
    if (const Json* v = member(values, keys::VIDEO_QUALITY_INDEX)) {
        const auto quality = integer_of(*v);
        // An unusable value sets the current index again, which the setter treats as no change.
        set_video_quality(quality ? clamp_to_int(*quality) : state.video_quality_index);
    }
    if (const Json* v = member(values, keys::VIDEO_ENCODER_OVERRIDE))
        if (auto encoder = coerce_string_or_none(*v)) set_video_encoder_override(*encoder);
    if (const Json* v = member(values, keys::VIDEO_MODE))
        if (auto mode = normalize_video_mode(*v)) set_video_mode(*mode);
    if (const Json* v = member(values, keys::XML_MODE))
        if (auto mode = normalize_xml_mode(*v)) set_xml_mode(*mode);
    if (const Json* v = member(values, keys::XML_RIPPLE_MODE)) set_xml_ripple_mode(json_truth(*v));
}

std::optional<VideoExportMode> ExportFormModel::normalize_video_mode(const Json& value) {
    // Uses the reading of the settings, so a preset and a stored setting understand the same
    // spellings; none means that apply_config_mapping leaves the current mode.
    return splicora::video_export_mode_from_name(SettingsModel::normalize_video_mode(value, ""));
}

std::optional<XmlMode> ExportFormModel::normalize_xml_mode(const Json& value) {
    return exporters::xml_export_mode_from_name(SettingsModel::normalize_xml_mode(value, ""));
}

Json ExportFormModel::build_preset_payload() const {
    // Writes the keys that apply_config_mapping reads. Of the output path only the format goes in;
    // the path itself, the timeline name and the track choices depend on the source and are left
    // out.
    Json out = Json::object();
    if (const std::string format = output_format(); !format.empty()) out[keys::OUTPUT_FORMAT] = format;
    out[keys::SEGMENT_MODE] = state.segment_mode;
    out[keys::MIX_ENABLED] = state.mix_enabled;
    out[keys::VIDEO_QUALITY_INDEX] = state.video_quality_index;
    out[keys::VIDEO_ENCODER_OVERRIDE] = state.video_encoder_override;
    // An unset mode is saved as SPLICORA, so applying the preset later does choose a mode.
    out[keys::VIDEO_MODE] = splicora::to_name(state.video_mode.value_or(VideoExportMode::SPLICORA));
    out[keys::XML_MODE] = exporters::to_name(state.xml_mode);
    out[keys::XML_RIPPLE_MODE] = state.xml_ripple_mode;
    return out;
}

Json ExportFormModel::to_dict() const {
    // The project section keeps the paths and tracks too, and stores modes by value where a preset
    // stores names. from_dict reads it back.
    Json out = Json::object();
    out[keys::OUTPUT_PATH] = state.output_path;
    out[keys::SEGMENT_MODE] = state.segment_mode;
    Json tracks = Json::array();
    for (bool selected : state.selected_tracks) tracks.push_back(selected);
    out[keys::SELECTED_TRACKS] = std::move(tracks);
    out[keys::MIX_ENABLED] = state.mix_enabled;
    // Null marks an unset mode; from_dict passes over it and keeps the mode the form has.
    out[keys::VIDEO_MODE] = state.video_mode ? Json(splicora::to_value(*state.video_mode)) : Json();
    out[keys::VIDEO_QUALITY_INDEX] = state.video_quality_index;
    out[keys::VIDEO_ENCODER_OVERRIDE] = state.video_encoder_override;
    out[keys::XML_OUTPUT_PATH] = state.xml_output_path;
    out[keys::XML_TIMELINE_NAME] = state.xml_timeline_name;
    out[keys::XML_MODE] = exporters::to_value(state.xml_mode);
    out[keys::XML_RIPPLE_MODE] = state.xml_ripple_mode;
    return out;
}

void ExportFormModel::from_dict(const Json& data) {
    // Fields are written directly, not through the setters, so toggling segment mode does not
    // rewrite the stored path and a single signal follows at the end. Missing keys leave their
    // fields as they are.
    auto text = [&](const char* key, std::string& field) {
        // Paths and names are texts; a value of another kind is no path and is left out.
        if (const Json* v = member(data, key); v && v->is_string()) field = v->get<std::string>();
    };
    auto truth = [&](const char* key, bool& field) {
        if (const Json* v = member(data, key)) field = json_truth(*v);
    };
    auto mode_value = [&](const char* key, const Json& v) -> std::int64_t {
        // Modes are accepted as integers or booleans only; a text or a float throws with the key
        // and the value in the message.
        if (v.is_number_integer() || v.is_number_unsigned() || v.is_boolean()) return coerce_int(v, 0);
        throw std::invalid_argument(std::string("Invalid ") + key + " value: " + json_dumps(v));
    };

    text(keys::OUTPUT_PATH, state.output_path);
    truth(keys::SEGMENT_MODE, state.segment_mode);
    if (const Json* v = member(data, keys::SELECTED_TRACKS)) {
        if (!v->is_array()) throw std::invalid_argument("Invalid selected_tracks value: " + json_dumps(*v));
        std::vector<bool> tracks;
        for (const auto& element : *v) tracks.push_back(json_truth(element));
        // Fits the stored flags to the tracks the form already has: [false] on three tracks
        // becomes [false, true, true], and four flags on two tracks lose the last two. With no
        // tracks known yet the list is taken as stored.
        if (!state.selected_tracks.empty()) tracks.resize(state.selected_tracks.size(), true);
        state.selected_tracks = std::move(tracks);
    }
    truth(keys::MIX_ENABLED, state.mix_enabled);
    if (const Json* v = member(data, keys::VIDEO_MODE); v && !v->is_null()) {
        // Limited to int before the lookup, so a huge number cannot wrap round into a valid mode.
        const auto mode = splicora::video_export_mode_from_value(clamp_to_int(mode_value(keys::VIDEO_MODE, *v)));
        if (!mode) throw std::invalid_argument("Invalid video_mode value: " + json_dumps(*v));
        state.video_mode = mode;
    }
    if (const Json* v = member(data, keys::VIDEO_QUALITY_INDEX))
        if (const auto quality = integer_of(*v))
            state.video_quality_index = clamp_to_int(std::max<std::int64_t>(*quality, 0));
    text(keys::VIDEO_ENCODER_OVERRIDE, state.video_encoder_override);
    text(keys::XML_OUTPUT_PATH, state.xml_output_path);
    text(keys::XML_TIMELINE_NAME, state.xml_timeline_name);
    if (const Json* v = member(data, keys::XML_MODE); v && !v->is_null()) {
        const auto mode = exporters::xml_export_mode_from_value(mode_value(keys::XML_MODE, *v));
        if (!mode) throw std::invalid_argument("Invalid xml_mode value: " + json_dumps(*v));
        state.xml_mode = *mode;
    }
    truth(keys::XML_RIPPLE_MODE, state.xml_ripple_mode);
    // Only the general signal is sent, so a view that shows the paths must read them again on it.
    emit form_state_changed();
}

void register_export_form_model_qml_type() {
    // Repeated calls register the type once, even from several threads.
    static std::once_flag once;
    std::call_once(once, [] { qmlRegisterType<QmlExportFormModel>(QML_MODULE, 1, 0, "ExportFormModel"); });
}

}  // namespace vlr::models
