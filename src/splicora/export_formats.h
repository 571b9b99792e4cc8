// The shared media vocabulary of exports: export modes and quality presets, codec and channel
// names, the quality-to-CRF table and the rules tying output container extensions to codecs.
// Everything here is a constant table or a pure function.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace splicora {

enum class VideoExportMode : int { SPLICORA = 1, KEYFRAMES = 2, RECODE = 3 };

enum class VideoExportQuality : int {
    LOW = 1,
    NORMAL = 2,
    HIGH = 3,
    INDISTINGUISHABLE = 4,
    NEAR_LOSSLESS = 5,
    LOSSLESS = 6,
};

// Values are the names handed to FFmpeg ("copy" keeps the source's video codec).
enum class VideoCodec { COPY, H264, HEVC, VP9, AV1 };

// Values are FFmpeg encoder names; "passthru" copies a track's packets unchanged.
enum class AudioCodec { LIBOPUS, LIBVORBIS, AAC, MP3, FLAC, PCM_S16LE, PCM_F32LE, PASSTHRU };

enum class AudioChannels { MONO, STEREO, SURROUND_5_1 };

// Conversions between members, their values and their names ("SPLICORA", "SURROUND_5_1").
// The from_* functions give absent for a value or name that is no member.
int to_value(VideoExportMode mode);
int to_value(VideoExportQuality quality);
std::string to_value(VideoCodec codec);        // "copy", "h264", ...
std::string to_value(AudioCodec codec);        // "libopus", ..., "libmp3lame", ..., "passthru"
std::string to_value(AudioChannels channels);  // "mono", "stereo", "5.1"

std::string to_name(VideoExportMode mode);
std::string to_name(VideoExportQuality quality);
std::string to_name(VideoCodec codec);
std::string to_name(AudioCodec codec);
std::string to_name(AudioChannels channels);

std::optional<VideoExportMode> video_export_mode_from_value(int value);
std::optional<VideoExportMode> video_export_mode_from_name(std::string_view name);
std::optional<VideoExportQuality> video_export_quality_from_value(int value);
std::optional<VideoExportQuality> video_export_quality_from_name(std::string_view name);
std::optional<VideoCodec> video_codec_from_value(std::string_view value);
std::optional<VideoCodec> video_codec_from_name(std::string_view name);
std::optional<AudioCodec> audio_codec_from_value(std::string_view value);
std::optional<AudioCodec> audio_codec_from_name(std::string_view name);
std::optional<AudioChannels> audio_channels_from_value(std::string_view value);
std::optional<AudioChannels> audio_channels_from_name(std::string_view name);

// Every member, in declaration order.
const std::vector<VideoExportMode>& all_video_export_modes();
const std::vector<VideoExportQuality>& all_video_export_qualities();
const std::vector<VideoCodec>& all_video_codecs();
const std::vector<AudioCodec>& all_audio_codecs();
const std::vector<AudioChannels>& all_audio_channels();

// CRF of a quality preset (LOW 23, NORMAL 18, HIGH 14, INDISTINGUISHABLE 8, NEAR_LOSSLESS 3,
// LOSSLESS 0); a value that is no member gives 18.
int get_crf_for_quality(VideoExportQuality quality);
// A bare integer is not a quality preset: always 18.
int get_crf_for_quality(int quality);

// One file format that holds sound only. The table of them is the one every part of the program
// reads: which extensions are sound-only files, which muxer writes each, which codecs a track may
// keep as it is, what a track or the mix is encoded to otherwise, and how many tracks fit.
struct SoundOnlyFormat {
    std::string ext;    // the extension, lower case without the dot ("ipod": the M4A muxer's name)
    std::string muxer;  // FFmpeg's muxer that writes it
    // Codec names (avcodec_get_name) a track is copied in unchanged; any other is encoded.
    std::vector<std::string> copied;
    // The encoder a track that cannot be copied, or the mixed track, gets.
    AudioCodec encoder;
    // The encoders the format takes, the default (`encoder`) among them.
    std::vector<AudioCodec> valid;
    // At most one audio track.
    bool single_track;
    // The track-limit check names the limit ("OGG format can only have 1 audio track, …"); ADTS's
    // limit is left to the export's own refusal.
    bool limit_named;
    // Copying another codec is refused by name (validate_passthrough_codec_compat); the other
    // formats leave such a track to the conversion.
    bool strict_copy;
};
// In this order: "mp3", "flac", "ogg", "wav", "m4a", "ipod", "aac", "opus".
const std::vector<SoundOnlyFormat>& sound_only_formats();
// The row of an extension (lower-cased, leading dots removed); none for any other.
const SoundOnlyFormat* find_sound_only_format(const std::string& file_extension);

// The encoder for an audio-only output extension (lower-cased, dots kept: "mp3", "flac", "ogg",
// "wav", "m4a", "ipod", "aac", "opus"); otherwise the value of user_codec.
std::string get_compatible_codec_for_format(AudioCodec user_codec, const std::string& file_extension);

// The extensions of the sound-only formats, in table order (a new list each call).
std::vector<std::string> get_audio_only_formats();
// Extension with or without leading dots, any case.
bool is_audio_only_format(const std::string& file_extension);
// Whether FFmpeg's muxer of that name writes one of those files ("adts" for AAC, "ipod" for M4A).
bool is_audio_only_muxer(const std::string& muxer_name);

// Trimmed, lower-cased, with "h265" replaced by "hevc"; empty text for an empty name.
std::string normalize_video_codec_name(const std::string& name);

// Error messages for an encoder that the container cannot hold (at most one); empty when fine.
std::vector<std::string> validate_video_container_compat(const std::string& encoder_name,
                                                         const std::string& container_ext);
// Error messages when a single-track format gets more than one audio track; empty when fine.
std::vector<std::string> validate_audio_track_limits_for_container(const std::string& container_ext,
                                                                   long long total_audio_tracks);

std::vector<AudioCodec> get_valid_audio_codecs_for_container(const std::string& container_ext);
std::vector<VideoCodec> get_valid_video_codecs_for_container(const std::string& container_ext);
AudioCodec get_default_audio_codec_for_container(const std::string& container_ext);
VideoCodec get_default_video_codec_for_container(const std::string& container_ext);

}  // namespace splicora
