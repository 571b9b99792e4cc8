/*
 * Answers questions about export settings from constant tables: the enumerations with their names
 * and values, the codecs of each video container, and the sound-only formats. Conversions in both
 * directions scan the same table, so a new row serves them all. Container questions normalize the
 * extension first, then look in the sound-only table, the video rows or both, and an extension
 * without a video row gets a fallback row. The validators return messages instead of throwing, and
 * an empty list means no objection.
 */
#include "splicora/export_formats.h"

#include <algorithm>
#include <cctype>

namespace splicora {

namespace {

// One row of an enumeration's table. V is int for the modes and a C string for codecs and
// channels; the lookups below rely on the field names member, name and value.
template <typename E, typename V>
struct Entry {
    E member;
    const char* name;
    V value;
};

constexpr Entry<VideoExportMode, int> kModes[] = {
    {VideoExportMode::SPLICORA, "SPLICORA", 1},
    {VideoExportMode::KEYFRAMES, "KEYFRAMES", 2},
    {VideoExportMode::RECODE, "RECODE", 3},
};

// Has the same member, name and value fields as Entry, so the generic lookups accept it too, and
// adds the CRF.
struct QualityEntry {
    VideoExportQuality member;
    const char* name;
    int value;
    int crf;
};

// The CRF falls as the value rises, because a lower CRF means better quality: LOW has value 1 and
// CRF 23, LOSSLESS value 6 and CRF 0.
constexpr QualityEntry kQualities[] = {
    {VideoExportQuality::LOW, "LOW", 1, 23},
    {VideoExportQuality::NORMAL, "NORMAL", 2, 18},
    {VideoExportQuality::HIGH, "HIGH", 3, 14},
    {VideoExportQuality::INDISTINGUISHABLE, "INDISTINGUISHABLE", 4, 8},
    {VideoExportQuality::NEAR_LOSSLESS, "NEAR_LOSSLESS", 5, 3},
    {VideoExportQuality::LOSSLESS, "LOSSLESS", 6, 0},
};
// The same CRF as NORMAL; used where no quality row applies.
constexpr int kDefaultCrf = 18;

constexpr Entry<VideoCodec, const char*> kVideoCodecs[] = {
    {VideoCodec::COPY, "COPY", "copy"}, {VideoCodec::H264, "H264", "h264"}, {VideoCodec::HEVC, "HEVC", "hevc"},
    {VideoCodec::VP9, "VP9", "vp9"},    {VideoCodec::AV1, "AV1", "av1"},
};

// Name and value are separate keys and may differ by more than case: MP3 has the name "MP3" but
// the value "libmp3lame".
constexpr Entry<AudioCodec, const char*> kAudioCodecs[] = {
    {AudioCodec::LIBOPUS, "LIBOPUS", "libopus"},
    {AudioCodec::LIBVORBIS, "LIBVORBIS", "libvorbis"},
    {AudioCodec::AAC, "AAC", "aac"},
    {AudioCodec::MP3, "MP3", "libmp3lame"},
    {AudioCodec::FLAC, "FLAC", "flac"},
    {AudioCodec::PCM_S16LE, "PCM_S16LE", "pcm_s16le"},
    {AudioCodec::PCM_F32LE, "PCM_F32LE", "pcm_f32le"},
    {AudioCodec::PASSTHRU, "PASSTHRU", "passthru"},
};

constexpr Entry<AudioChannels, const char*> kChannels[] = {
    {AudioChannels::MONO, "MONO", "mono"},
    {AudioChannels::STEREO, "STEREO", "stereo"},
    {AudioChannels::SURROUND_5_1, "SURROUND_5_1", "5.1"},
};

// Returns a reference into the table, so the table must outlive the result; the tables passed here
// are namespace constants.
template <typename Table, typename E>
const auto& entry_of(const Table& table, E member) {
    for (const auto& e : table) {
        if (e.member == member) return e;
    }
    return table[0];  // unreachable for members
}

// The string_view compares characters, not pointers, and case counts: "H264" is found among the
// video codec names, "h264" is not.
template <typename Table>
auto member_by_name(const Table& table, std::string_view name) -> std::optional<decltype(table[0].member)> {
    for (const auto& e : table) {
        if (name == e.name) return e.member;
    }
    return std::nullopt;
}

// For string tables V must be a type that compares text, as the string_view of the callers does;
// two plain C strings would be compared by address.
template <typename Table, typename V>
auto member_by_value(const Table& table, const V& value) -> std::optional<decltype(table[0].member)> {
    for (const auto& e : table) {
        if (value == e.value) return e.member;
    }
    return std::nullopt;
}

// Keeps the order of the table's rows, which thus becomes the order of the all_... lists.
template <typename Table>
auto members(const Table& table) {
    std::vector<std::remove_cvref_t<decltype(table[0].member)>> out;
    for (const auto& e : table) out.push_back(e.member);
    return out;
}

std::string lower(std::string s) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char may hold for non-ASCII bytes.
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string upper(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Lower-cased, all leading dots removed (whitespace kept).
std::string normalize_ext(const std::string& ext) {
    std::string s = lower(ext);
    // "..MP4" becomes "mp4" and "tar.gz" stays whole, since only leading dots go. A text of dots
    // alone, or an empty one, gives an empty string.
    const auto first = s.find_first_not_of('.');
    return first == std::string::npos ? std::string() : s.substr(first);
}

// The codecs one video container may hold. Each default must also stand in its own list, so that
// the proposed codec is a valid choice.
struct VideoContainerRow {
    const char* ext;
    std::vector<AudioCodec> audio;
    AudioCodec audio_default;
    std::vector<VideoCodec> video;
    VideoCodec video_default;
};

const std::vector<VideoContainerRow>& video_container_rows() {
    using A = AudioCodec;
    using V = VideoCodec;
    // The extensions are lower case without a dot, the form normalize_ext gives; a row written
    // otherwise would never be found.
    static const std::vector<VideoContainerRow> rows = {
        {"mp4", {A::AAC, A::MP3}, A::AAC, {V::H264, V::HEVC, V::AV1}, V::H264},
        {"mov", {A::AAC, A::MP3}, A::AAC, {V::H264, V::HEVC}, V::H264},
        {"mkv",
         {A::AAC, A::MP3, A::LIBOPUS, A::FLAC, A::PCM_S16LE},
         A::AAC,
         {V::H264, V::HEVC, V::VP9, V::AV1},
         V::H264},
        {"webm", {A::LIBOPUS, A::LIBVORBIS}, A::LIBOPUS, {V::VP9, V::AV1}, V::VP9},
        {"avi", {A::MP3, A::PCM_S16LE}, A::MP3, {V::H264}, V::H264},
    };
    return rows;
}

// Stands in for an extension without a video row, so callers get usable lists and defaults rather
// than an error.
const VideoContainerRow& fallback_row() {
    static const VideoContainerRow row = {"",
                                          {AudioCodec::AAC, AudioCodec::MP3},
                                          AudioCodec::AAC,
                                          {VideoCodec::H264, VideoCodec::HEVC},
                                          VideoCodec::H264};
    return row;
}

// Expects a normalized extension and always returns a row: "webm" gives its own, while "xyz" or an
// empty string gives the fallback. The reference is to static data and stays valid.
const VideoContainerRow& find_video_row(const std::string& ext) {
    for (const auto& r : video_container_rows()) {
        if (ext == r.ext) return r;
    }
    return fallback_row();
}

constexpr const char* kH264NotInOgg = "H.264 video codec is not supported in OGG containers";
constexpr const char* kH265NotInPrefix = "H.265 video codec is not supported in ";
constexpr const char* kContainersSuffix = " containers";
constexpr const char* kTrackLimitMiddle = " format can only have 1 audio track, but ";
constexpr const char* kTrackLimitSuffix = " were selected";

}  // namespace

const std::vector<SoundOnlyFormat>& sound_only_formats() {
    using A = AudioCodec;
    // Declared before the table because its wav row uses this list.
    static const std::vector<std::string> pcm = {"pcm_s16le", "pcm_s24le", "pcm_s32le",
                                                 "pcm_f32le", "pcm_f64le", "pcm_u8"};
    // Ogg holds Vorbis and Opus alike and gets Opus when it is encoded; ADTS holds one stream.
    static const std::vector<SoundOnlyFormat> table = {
        {"mp3", "mp3", {"mp3"}, A::MP3, {A::MP3}, true, true, true},
        {"flac", "flac", {"flac"}, A::FLAC, {A::FLAC}, true, true, true},
        {"ogg", "ogg", {"vorbis", "opus"}, A::LIBOPUS, {A::LIBOPUS, A::LIBVORBIS}, true, true, true},
        {"wav", "wav", pcm, A::PCM_S16LE, {A::PCM_S16LE, A::PCM_F32LE}, true, true, true},
        {"m4a", "ipod", {"aac", "alac"}, A::AAC, {A::AAC}, true, true, true},
        {"ipod", "ipod", {"aac", "alac"}, A::AAC, {A::AAC}, false, false, false},
        {"aac", "adts", {"aac"}, A::AAC, {A::AAC}, true, false, false},
        {"opus", "opus", {"opus"}, A::LIBOPUS, {A::LIBOPUS}, false, false, false},
    };
    return table;
}

// Accepts any case and leading dots, so ".MP3" finds the mp3 row. The pointer is into the static
// table and must not be freed; null means the extension is not a sound-only format.
const SoundOnlyFormat* find_sound_only_format(const std::string& file_extension) {
    const std::string ext = normalize_ext(file_extension);
    for (const auto& row : sound_only_formats())
        if (row.ext == ext) return &row;
    return nullptr;
}

int to_value(VideoExportMode m) { return entry_of(kModes, m).value; }
int to_value(VideoExportQuality q) { return entry_of(kQualities, q).value; }
std::string to_value(VideoCodec c) { return entry_of(kVideoCodecs, c).value; }
std::string to_value(AudioCodec c) { return entry_of(kAudioCodecs, c).value; }
std::string to_value(AudioChannels c) { return entry_of(kChannels, c).value; }

std::string to_name(VideoExportMode m) { return entry_of(kModes, m).name; }
std::string to_name(VideoExportQuality q) { return entry_of(kQualities, q).name; }
std::string to_name(VideoCodec c) { return entry_of(kVideoCodecs, c).name; }
std::string to_name(AudioCodec c) { return entry_of(kAudioCodecs, c).name; }
std::string to_name(AudioChannels c) { return entry_of(kChannels, c).name; }

// The reverse lookups give nullopt for unknown input instead of a default, so the caller decides
// what a bad setting means. For example, mode value 2 gives KEYFRAMES and 4 gives nullopt.
std::optional<VideoExportMode> video_export_mode_from_value(int v) { return member_by_value(kModes, v); }
std::optional<VideoExportMode> video_export_mode_from_name(std::string_view n) { return member_by_name(kModes, n); }
std::optional<VideoExportQuality> video_export_quality_from_value(int v) { return member_by_value(kQualities, v); }
std::optional<VideoExportQuality> video_export_quality_from_name(std::string_view n) {
    return member_by_name(kQualities, n);
}
std::optional<VideoCodec> video_codec_from_value(std::string_view v) { return member_by_value(kVideoCodecs, v); }
std::optional<VideoCodec> video_codec_from_name(std::string_view n) { return member_by_name(kVideoCodecs, n); }
std::optional<AudioCodec> audio_codec_from_value(std::string_view v) { return member_by_value(kAudioCodecs, v); }
std::optional<AudioCodec> audio_codec_from_name(std::string_view n) { return member_by_name(kAudioCodecs, n); }
std::optional<AudioChannels> audio_channels_from_value(std::string_view v) { return member_by_value(kChannels, v); }
std::optional<AudioChannels> audio_channels_from_name(std::string_view n) { return member_by_name(kChannels, n); }

// Each of these lists is built from its table on the first call and kept, so the returned
// reference stays valid for later calls.
const std::vector<VideoExportMode>& all_video_export_modes() {
    static const auto v = members(kModes);
    return v;
}
const std::vector<VideoExportQuality>& all_video_export_qualities() {
    static const auto v = members(kQualities);
    return v;
}
const std::vector<VideoCodec>& all_video_codecs() {
    static const auto v = members(kVideoCodecs);
    return v;
}
const std::vector<AudioCodec>& all_audio_codecs() {
    static const auto v = members(kAudioCodecs);
    return v;
}
const std::vector<AudioChannels>& all_audio_channels() {
    static const auto v = members(kChannels);
    return v;
}

int get_crf_for_quality(VideoExportQuality quality) {
    for (const auto& e : kQualities) {
        if (e.member == quality) return e.crf;
    }
    return kDefaultCrf;
}

// A plain number is not looked up as a quality value: 6 gives CRF 18 here, while LOSSLESS, whose
// value is 6, gives 0 through the overload above.
int get_crf_for_quality(int) { return kDefaultCrf; }

// The encoder of a sound-only row takes precedence over the user's codec: "MP3" gives "libmp3lame"
// whatever was chosen, while "mkv" has no such row and keeps the choice.
std::string get_compatible_codec_for_format(AudioCodec user_codec, const std::string& file_extension) {
    // Only lower-cased: an extension with its dot names no row.
    const std::string ext = lower(file_extension);
    for (const auto& row : sound_only_formats())
        if (row.ext == ext) return to_value(row.encoder);
    return to_value(user_codec);
}

std::vector<std::string> get_audio_only_formats() {
    std::vector<std::string> out;
    for (const auto& row : sound_only_formats()) out.push_back(row.ext);
    return out;
}

bool is_audio_only_format(const std::string& file_extension) {
    return find_sound_only_format(file_extension) != nullptr;
}

// Compares FFmpeg muxer names, not extensions, and exactly as written: "adts" matches through the
// aac row, while "aac" itself does not.
bool is_audio_only_muxer(const std::string& muxer_name) {
    const auto& table = sound_only_formats();
    return std::any_of(table.begin(), table.end(), [&](const SoundOnlyFormat& f) { return muxer_name == f.muxer; });
}

std::string normalize_video_codec_name(const std::string& name) {
    const auto is_space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    auto b = std::find_if_not(name.begin(), name.end(), is_space);
    // base() turns the reverse iterator into the position just past the last character that is no
    // space, so [b, e) is the trimmed text: " H265 " gives "H265", then "hevc".
    auto e = std::find_if_not(name.rbegin(), name.rend(), is_space).base();
    // For blank text b is at the end and e at the beginning; building a string from that reversed
    // range would be undefined.
    if (b >= e) return {};
    std::string s = lower(std::string(b, e));
    return s == "h265" ? "hevc" : s;
}

std::vector<std::string> validate_video_container_compat(const std::string& encoder_name,
                                                         const std::string& container_ext) {
    const std::string enc = normalize_video_codec_name(encoder_name);
    const std::string ext = normalize_ext(container_ext);
    std::vector<std::string> errors;
    if (enc == "h264" && ext == "ogg") {
        errors.emplace_back(kH264NotInOgg);
    } else if (enc == "hevc" && (ext == "mp3" || ext == "ogg")) {
        // The extension is shown in upper case without its dot, so ".ogg" reads "OGG" in the
        // message.
        errors.push_back(kH265NotInPrefix + upper(ext) + kContainersSuffix);
    }
    return errors;
}

std::vector<std::string> validate_audio_track_limits_for_container(const std::string& container_ext,
                                                                   long long total_audio_tracks) {
    std::vector<std::string> errors;
    // One track or none fits every container, so the table is not consulted.
    if (total_audio_tracks <= 1) return errors;
    const std::string ext = normalize_ext(container_ext);
    // Only rows with limit_named set give a message: three tracks for ".mp3" give "MP3 format can
    // only have 1 audio track, but 3 were selected", while "opus" gives none.
    if (const SoundOnlyFormat* format = find_sound_only_format(ext); format && format->limit_named) {
        errors.push_back(upper(ext) + kTrackLimitMiddle + std::to_string(total_audio_tracks) + kTrackLimitSuffix);
    }
    return errors;
}

// The sound-only table is asked first and the video rows after it: "flac" allows only FLAC, "webm"
// Opus and Vorbis, and an unknown extension the fallback's AAC and MP3.
std::vector<AudioCodec> get_valid_audio_codecs_for_container(const std::string& container_ext) {
    const std::string ext = normalize_ext(container_ext);
    if (const SoundOnlyFormat* f = find_sound_only_format(ext)) return f->valid;
    return find_video_row(ext).audio;
}

// Searches the video rows alone; an extension outside them gets the fallback's H264 and HEVC.
std::vector<VideoCodec> get_valid_video_codecs_for_container(const std::string& container_ext) {
    return find_video_row(normalize_ext(container_ext)).video;
}

// Searches in the same order as get_valid_audio_codecs_for_container, so the default comes from
// the row that gives the valid list: "wav" gives PCM_S16LE, "avi" MP3.
AudioCodec get_default_audio_codec_for_container(const std::string& container_ext) {
    const std::string ext = normalize_ext(container_ext);
    if (const SoundOnlyFormat* f = find_sound_only_format(ext)) return f->encoder;
    return find_video_row(ext).audio_default;
}

// "webm" gives VP9; the other rows and the fallback give H264.
VideoCodec get_default_video_codec_for_container(const std::string& container_ext) {
    return find_video_row(normalize_ext(container_ext)).video_default;
}

}  // namespace splicora
