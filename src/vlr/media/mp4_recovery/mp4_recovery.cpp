#include "vlr/media/mp4_recovery/mp4_recovery.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <memory>
#include <string_view>
#include <system_error>
#include <vector>

#include "splicora/splicora.h"
#include "vlr/media/mp4_recovery/aac_raw_decoder.h"
#include "vlr/media/mp4_recovery/mapped_file.h"
#include "vlr/media/mp4_recovery/mp4_recovery_decoder_bounds.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace vlr::media {

namespace fs = std::filesystem;

namespace {

constexpr std::uint64_t MOOV_HEAD_BYTES = 10485760;
constexpr std::size_t MOOV_SEARCH_BLOCK = std::size_t{4} << 20;
// The audio's sampling rate is judged from at least this much video, and differs when the frames
// per second of video are off by more than this fraction.
constexpr double MIN_SECONDS_FOR_RATE = 2.0;
constexpr double RATE_TOLERANCE = 0.05;
constexpr double AAC_FRAME_SAMPLES = 1024.0;

RecoveryResult failure(std::string error, VideoCodec codec, std::int64_t video_frames = 0) {
    RecoveryResult r;
    r.video_frames = video_frames;
    r.video_codec = codec;
    r.error = std::move(error);
    return r;
}

void report(const ProgressCallback& callback, const char* phase, int percent) {
    if (callback) callback({phase, percent});
}

// The system's description of why the file cannot be mapped: the text after the last ": " of the
// mapping error is the path, so the reason is what precedes it.
std::string read_error_text(const std::exception& e) {
    std::string_view text = e.what();
    const auto first = text.find(": ");
    if (first != std::string_view::npos) text.remove_prefix(first + 2);
    const auto last = text.rfind(": '");
    if (last != std::string_view::npos) text = text.substr(0, last);
    return std::string(text);
}

// The sample data of the damaged file: the payload of its first top-level mdat box. A declared size
// that cannot be the real one (0, or smaller than the header and the smallest sample) is what a
// recorder writes before it knows the size: the data then runs to the end of the file.
// `cut_off` tells whether the box declares more data than the file holds.
std::optional<ByteView> locate_sample_data(ByteView file, std::uint64_t smallest_sample, bool& cut_off) {
    cut_off = false;
    std::uint64_t pos = 0;
    while (remaining_bytes(file, pos) >= 8) {
        std::uint64_t size = read_u32(file, pos);
        std::uint64_t header = 8;
        const bool is_mdat = std::memcmp(file.data() + pos + 4, "mdat", 4) == 0;
        if (size == 1) {
            if (remaining_bytes(file, pos) < 16) {
                if (!is_mdat) return std::nullopt;
                size = 0;
            } else {
                size = read_u64(file, pos + 8);
            }
            header = 16;
        }
        const std::uint64_t begin = std::min<std::uint64_t>(pos + header, file.size());
        if (is_mdat) {
            std::uint64_t end = size > file.size() - pos ? file.size() : pos + size;
            cut_off = size > file.size() - pos;
            if (size < header + smallest_sample) {
                cut_off = false;  // a size written before the data was: nothing tells where it ends
                splicora::logging::print_diagnostic(
                    "[mdat] The mdat at " + std::to_string(pos) + " declares " + std::to_string(size) +
                    " bytes, which cannot hold its samples: its data is taken to run to the end of the file");
                end = file.size();
            }
            return file.subspan(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin));
        }
        if (size < header || size >= file.size() - pos) return std::nullopt;
        pos += size;
    }
    return std::nullopt;
}

std::uint64_t smallest_sample(const ReferenceInfo& reference) {
    std::uint64_t smallest = 0;
    for (const std::uint32_t s : reference.video_sample_sizes) {
        if (s > 0 && (smallest == 0 || s < smallest)) smallest = s;
    }
    return std::max<std::uint64_t>(smallest, 1);
}

// The AAC configuration with another channel configuration (the 4 bits after the object type and
// the sampling frequency index of its AudioSpecificConfig); absent when the bytes are too short.
std::optional<AACConfig> with_channel_configuration(const AACConfig& config, int channel_configuration) {
    ByteString asc = config.raw_asc;
    auto bit = [&](std::size_t i) { return (asc[i / 8] >> (7 - i % 8)) & 1; };
    std::size_t at = 5;
    if (asc.size() < 2) return std::nullopt;
    int object_type = 0;
    for (std::size_t i = 0; i < 5; ++i) object_type = (object_type << 1) | bit(i);
    if (object_type == 31) at += 6;
    if (asc.size() * 8 < at + 4) return std::nullopt;
    int index = 0;
    for (std::size_t i = at; i < at + 4; ++i) index = (index << 1) | bit(i);
    at += index == 15 ? 28 : 4;
    if (asc.size() * 8 < at + 4) return std::nullopt;
    for (std::size_t i = 0; i < 4; ++i) {
        const std::size_t b = at + i;
        const int value = (channel_configuration >> (3 - i)) & 1;
        asc[b / 8] = static_cast<std::uint8_t>((asc[b / 8] & ~(0x80 >> (b % 8))) | (value << (7 - b % 8)));
    }
    AACConfig out = config;
    out.raw_asc = std::move(asc);
    out.channel_configuration = channel_configuration;
    return out;
}

int channels_of_configuration(int channel_configuration) {
    return channel_configuration == 7 ? 8 : channel_configuration;
}

// The standard AAC sampling rate nearest to `rate`.
int nearest_aac_rate(double rate) {
    static constexpr int RATES[] = {96000, 88200, 64000, 48000, 44100, 32000, 24000, 22050, 16000, 12000, 11025, 8000};
    int best = RATES[0];
    for (const int r : RATES) {
        if (std::abs(r - rate) < std::abs(best - rate)) best = r;
    }
    return best;
}

// Whether `fps` is within 1.5 % of a frame rate cameras and phones record at.
bool is_usual_frame_rate(double fps) {
    static constexpr double RATES[] = {12.5, 15, 23.976, 24, 25, 29.97, 30, 48, 50, 59.94, 60, 100, 119.88, 120};
    return std::any_of(std::begin(RATES), std::end(RATES), [&](double r) { return std::abs(fps / r - 1.0) <= 0.015; });
}

// Frames per second as the messages give them: at most two decimals, no trailing zeros ("25",
// "29.97").
std::string frame_rate_text(double fps) {
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof(buffer), fps, std::chars_format::fixed, 2);
    std::string text(buffer, written.ec == std::errc() ? written.ptr : buffer);
    if (text.find('.') != std::string::npos) text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

// What of the damaged file's AAC audio is not as in the reference, when the scan shows it: the
// data where the scan stopped decodes as a frame with another channel count (two frames when the
// scan recovered anything), or the frames found per picture give another rate. That rate is
// measured against the video's frame rate (`fps`, else the reference's): when it is near a standard
// sampling rate, the audio's rate differs; otherwise the audio runs at the reference's rate and the
// video's frame rate is what differs. Absent when nothing shows a difference.
std::optional<std::string> audio_mismatch(ByteView data, const ScanResult& found, const ReferenceInfo& reference,
                                          const AudioPatternInfo* model, std::optional<double> fps) {
    if (!model) return std::nullopt;
    for (const AudioTrackInfo& track : model->audio_tracks) {
        if (!track.aac_config) continue;
        const AACConfig& config = *track.aac_config;
        const auto stats = model->track_frame_stats.find(track.track_id);
        if (found.unexplained_at && stats != model->track_frame_stats.end()) {
            const auto at = static_cast<std::uint64_t>(*found.unexplained_at);
            for (int channel_configuration = 1; channel_configuration <= 7; ++channel_configuration) {
                if (channel_configuration == config.channel_configuration) continue;
                const auto variant = with_channel_configuration(config, channel_configuration);
                if (!variant) break;
                try {
                    const auto decoder = make_aac_raw_decoder(*variant);
                    const std::int64_t first = decode_aac_frame_size_no_bounds(data, at, *decoder, stats->second);
                    if (first <= 0) continue;
                    // When the scan recovered something, one frame is not enough to refuse it: a
                    // second one must follow.
                    if (!found.video_nals.empty() &&
                        decode_aac_frame_size_no_bounds(data, at + static_cast<std::uint64_t>(first), *decoder,
                                                        stats->second) <= 0) {
                        continue;
                    }
                } catch (const std::exception&) {
                    continue;
                }
                const std::string channels = std::to_string(channels_of_configuration(channel_configuration));
                return std::string(AUDIO_MISMATCH) + channels + " channels in the damaged file, " +
                       std::to_string(channels_of_configuration(config.channel_configuration)) + " in the reference" +
                       REMEDY_WITH + channels + " channels" + REMEDY_END;
            }
        }
        const std::vector<ByteView>* frames = found.frames_of(track.track_id);
        if (!frames || config.sampling_frequency <= 0 || reference.video_timescale <= 0 ||
            reference.video_frame_duration <= 0) {
            continue;
        }
        const double reference_fps =
            static_cast<double>(reference.video_timescale) / static_cast<double>(reference.video_frame_duration);
        const double frame_rate = fps && *fps > 0 && std::isfinite(*fps) ? *fps : reference_fps;
        const double video_seconds = static_cast<double>(found.video_nals.size()) / frame_rate;
        if (video_seconds < MIN_SECONDS_FOR_RATE) continue;
        if (frames->empty()) continue;  // no sound at all: the video is repaired alone
        const double rate = static_cast<double>(frames->size()) * AAC_FRAME_SAMPLES / video_seconds;
        if (std::abs(rate / config.sampling_frequency - 1.0) <= RATE_TOLERANCE) continue;
        const int nearest = nearest_aac_rate(rate);
        if (nearest == config.sampling_frequency) continue;
        // Twice or half the reference's rate at a usual frame rate is the frame rate that differs
        // (a clip at 15 frames per second beside a reference at 29.97), not the audio.
        const double ratio = static_cast<double>(nearest) / config.sampling_frequency;
        const bool octave = std::abs(ratio - 2.0) < 1e-9 || std::abs(ratio - 0.5) < 1e-9;
        if (std::abs(rate / nearest - 1.0) <= RATE_TOLERANCE &&
            !(octave && is_usual_frame_rate(frame_rate * config.sampling_frequency / rate))) {
            return std::string(AUDIO_MISMATCH) + std::to_string(nearest) + " Hz in the damaged file, " +
                   std::to_string(config.sampling_frequency) + " Hz in the reference" + REMEDY_AT +
                   std::to_string(nearest) + " Hz" + REMEDY_END;
        }
        // Measured over the whole recording, the audio's partial first and last frames make the
        // rate a little off: a rate that near a whole number is given as that.
        double recorded_fps = frame_rate * config.sampling_frequency / rate;
        if (const double whole = std::round(recorded_fps); whole > 0 && std::abs(recorded_fps / whole - 1.0) <= 0.015) {
            recorded_fps = whole;
        }
        return std::string(FRAME_RATE_MISMATCH) + frame_rate_text(recorded_fps) +
               " frames per second in the damaged file, " + frame_rate_text(reference_fps) + " in the reference" +
               REMEDY_AT + frame_rate_text(recorded_fps) + " frames per second" + REMEDY_END;
    }
    return std::nullopt;
}

// Whether an H.264 unit, framed as the reference frames them, starts at `pos`: a length that stays
// inside the data and a header byte of a slice or a parameter set, SEI or delimiter.
bool looks_like_video_unit(ByteView data, std::int64_t pos, int length_size) {
    if (pos < 0 || length_size < 1 || length_size > 4) return false;
    const auto at = static_cast<std::uint64_t>(pos);
    if (remaining_bytes(data, at) < static_cast<std::uint64_t>(length_size) + 2) return false;
    std::uint64_t length = 0;
    for (int i = 0; i < length_size; ++i) length = (length << 8) | data[at + static_cast<std::uint64_t>(i)];
    if (length < 2 || length > remaining_bytes(data, at) - static_cast<std::uint64_t>(length_size)) return false;
    const std::uint8_t header = data[at + static_cast<std::uint64_t>(length_size)];
    const int type = header & 0x1F;
    return (header & 0x80) == 0 && (type == 1 || type == 5 || (type >= 6 && type <= 9));
}

std::string profile_name(int profile_idc) {
    switch (profile_idc) {
        case 66: return "Baseline";
        case 77: return "Main";
        case 88: return "Extended";
        case 100: return "High";
        case 110: return "High 10";
        case 122: return "High 4:2:2";
        case 244: return "High 4:4:4";
        default: return "profile " + std::to_string(profile_idc);
    }
}

// Whether the first recovered keyframe decodes without a single bitstream error with the
// reference's video configuration: it does not when the recording was made with other video
// settings (another picture size or profile) than the reference. True when it cannot be tried.
bool first_keyframe_decodes(const ScanResult& found, const ReferenceInfo& reference, const fs::path& reference_path) {
    const auto key = std::find_if(found.video_nals.begin(), found.video_nals.end(),
                                  [](const RecoveredVideoUnit& u) { return u.is_keyframe(); });
    if (key == found.video_nals.end()) return true;
    splicora::FormatContextPtr fmt;
    splicora::CodecContextPtr ctx;
    try {
        fmt = splicora::open_input(reference_path.c_str(), {}, false);
        const AVStream* stream = splicora::first_stream(fmt.get(), AVMEDIA_TYPE_VIDEO, false);
        if (!stream) return true;
        // A configuration beyond what a recording of this kind has is not decoded here.
        const AVCodecID expected = reference.video_codec == VideoCodec::H265 ? AV_CODEC_ID_HEVC : AV_CODEC_ID_H264;
        if (!decoder_configuration_within_bounds(stream->codecpar, expected)) return true;
        ctx = splicora::open_decoder(stream->codecpar, {}, [](AVCodecContext* c, const AVCodec*) {
            c->err_recognition = AV_EF_EXPLODE | AV_EF_BITSTREAM | AV_EF_BUFFER;
            c->thread_count = 1;
        });
    } catch (const std::exception&) {
        return true;  // the reference's video cannot be decoded here at all
    }
    ByteString bytes;
    try {
        bytes = key->to_bytes(reference.nal_length_size);
    } catch (const std::exception&) {
        return true;  // the muxer reports such a unit
    }
    const splicora::PacketPtr packet = splicora::make_packet();
    if (av_new_packet(packet.get(), static_cast<int>(bytes.size())) < 0) return true;
    std::memcpy(packet->data, bytes.data(), bytes.size());
    packet->flags |= AV_PKT_FLAG_KEY;
    bool decoded = avcodec_send_packet(ctx.get(), packet.get()) >= 0 && avcodec_send_packet(ctx.get(), nullptr) >= 0;
    const splicora::FramePtr frame = splicora::make_frame();
    bool got = false;
    while (decoded) {
        const int r = avcodec_receive_frame(ctx.get(), frame.get());
        if (r == AVERROR_EOF || r == AVERROR(EAGAIN)) break;
        if (r < 0 || frame->decode_error_flags != 0) decoded = false;
        got = got || r >= 0;
        av_frame_unref(frame.get());
    }
    return decoded && got;
}

// Whether a sequence parameter set that came in band differs from every one of the reference's
// configuration: the pictures after it were made with other settings.
bool in_band_settings_differ(const ScanResult& found, const ReferenceInfo& reference) {
    if (!reference.avcc_config) return false;
    const std::vector<ByteString>& known = reference.avcc_config->sps_list;
    for (const RecoveredVideoUnit& unit : found.video_nals) {
        for (const ByteView nal : unit.nals) {
            if (nal.empty() || (nal[0] & 0x1F) != 7) continue;
            if (std::none_of(known.begin(), known.end(), [&](const ByteString& sps) {
                    return std::equal(nal.begin(), nal.end(), sps.begin(), sps.end());
                })) {
                return true;
            }
        }
    }
    return false;
}

// The warning of a repair whose scan stopped at `stopped_at` of `data_size` bytes of sample data.
std::string partial_recovery_warning(const MuxCounts& counts, std::int64_t stopped_at, std::int64_t data_size) {
    const std::int64_t percent =
        data_size > 0
            ? static_cast<std::int64_t>(static_cast<unsigned __int128>(std::max<std::int64_t>(stopped_at, 0)) * 100 /
                                        static_cast<unsigned __int128>(data_size))
            : 0;
    const std::string read = percent < 1 ? std::string("less than 1 %") : std::to_string(percent) + " %";
    std::string text = PARTIAL_RECOVERY;
    auto fill = [&](std::string_view key, const std::string& value) {
        const auto at = text.find(key);
        if (at != std::string::npos) text.replace(at, key.size(), value);
    };
    fill("%1", std::to_string(counts.video_frames));
    fill("%2", std::to_string(counts.audio_frames));
    fill("%3", read);
    return text;
}

void fill_placeholder(std::string& text, std::string_view key, const std::string& value) {
    const auto at = text.find(key);
    if (at != std::string::npos) text.replace(at, key.size(), value);
}

// Adds to the warning of a written repair that its folder could not be written to the disk, if so.
void add_folder_warning(RecoveryResult& r, const MuxCounts& counts) {
    if (!counts.folder_not_synced) return;
    std::string text = OUTPUT_FOLDER_NOT_SYNCED;
    fill_placeholder(text, "%1", *counts.folder_not_synced);
    r.warning = r.warning ? *r.warning + " " + text : std::move(text);
}

std::string one_decimal(double value) {
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed, 1);
    return std::string(buffer, written.ec == std::errc() ? written.ptr : buffer);
}

std::string data_amount(std::int64_t bytes) {
    constexpr double KIB = 1024.0;
    if (bytes < 1024) return std::to_string(bytes) + " bytes";
    if (bytes < 1024 * 1024) return one_decimal(static_cast<double>(bytes) / KIB) + " KiB";
    if (bytes < std::int64_t{1024} * 1024 * 1024) return one_decimal(static_cast<double>(bytes) / KIB / KIB) + " MiB";
    return one_decimal(static_cast<double>(bytes) / KIB / KIB / KIB) + " GiB";
}

std::int64_t percent_of(std::int64_t part, std::int64_t whole) {
    return whole > 0 ? static_cast<std::int64_t>(static_cast<unsigned __int128>(std::max<std::int64_t>(part, 0)) * 100 /
                                                 static_cast<unsigned __int128>(whole))
                     : 0;
}

// The warning of the data skipped between readable data; absent when none was. How long it played
// is judged by the data rate of what was read, at `fps` frames per second.
// SHORT_REFERENCE when the scan stopped where a picture larger than the reference's largest one
// starts; absent otherwise.
std::optional<std::string> short_reference_warning(ByteView data, const ScanResult& found,
                                                   const ReferenceInfo& reference) {
    if (!found.stopped_at || reference.video_sample_sizes.empty()) return std::nullopt;
    const std::int64_t at = *found.stopped_at;
    const int length_size = reference.nal_length_size;
    if (!looks_like_video_unit(data, at, length_size)) return std::nullopt;
    std::uint64_t length = 0;
    for (int i = 0; i < length_size; ++i) length = (length << 8) | data[static_cast<std::uint64_t>(at + i)];
    std::uint32_t largest = 0;
    for (const std::uint32_t size : reference.video_sample_sizes) largest = std::max(largest, size);
    if (length + static_cast<std::uint64_t>(length_size) <= largest) return std::nullopt;
    const double seconds = reference.frame_rate > 0
                               ? static_cast<double>(reference.video_sample_sizes.size()) / reference.frame_rate
                               : 0.0;
    char length_text[32];
    std::snprintf(length_text, sizeof(length_text), "%.1f s", seconds);
    std::string text = seconds < LONG_ENOUGH_REFERENCE_SECONDS ? SHORT_REFERENCE : SMALL_REFERENCE_PICTURES;
    fill_placeholder(text, "%1", length_text);
    fill_placeholder(text, "%2", std::to_string(largest));
    fill_placeholder(text, "%3", std::to_string(length + static_cast<std::uint64_t>(length_size)));
    fill_placeholder(text, "%4", std::to_string(LONG_ENOUGH_REFERENCE_SECONDS) + " s");
    return text;
}

std::optional<std::string> skipped_data_warning(const ScanResult& found, const MuxCounts& counts, double fps) {
    if (found.skipped.empty()) return std::nullopt;
    std::int64_t lost = 0;
    for (const SkippedData& s : found.skipped) lost += s.end - s.start;
    const std::int64_t read = found.stopped_at.value_or(found.data_size) - lost;
    const double read_seconds = fps > 0 ? static_cast<double>(found.video_nals.size()) / fps : 0.0;
    std::string duration = "an unknown part";
    if (read > 0 && read_seconds > 0) {
        const double seconds = static_cast<double>(lost) * read_seconds / static_cast<double>(read);
        duration =
            seconds < 1.0 ? std::string("less than 1 s") : "about " + std::to_string(std::llround(seconds)) + " s";
    }
    const std::string first = std::to_string(percent_of(found.skipped.front().start, found.data_size)) + " %";
    const std::string where = found.skipped.size() == 1 ? "at " + first + " of its data"
                                                        : "in " + std::to_string(found.skipped.size()) +
                                                              " places from " + first + " of its data on";
    std::string text = SKIPPED_DATA;
    fill_placeholder(text, "%1", data_amount(lost));
    fill_placeholder(text, "%2", duration);
    fill_placeholder(text, "%3", where);
    fill_placeholder(text, "%4", std::to_string(counts.video_frames));
    fill_placeholder(text, "%5", std::to_string(counts.audio_frames));
    return text;
}

// The warning of the audio that could not be read between readable data; absent when there is none.
std::optional<std::string> unread_audio_warning(const std::vector<UnreadAudio>& unread) {
    if (unread.empty()) return std::nullopt;
    constexpr std::int64_t SAMPLES_PER_MILLISECOND = 48;
    std::int64_t samples = 0;
    bool silenced = true;
    for (const UnreadAudio& u : unread) {
        samples += u.samples;
        silenced = silenced && u.silenced;
    }
    std::string text = silenced ? UNREAD_AUDIO_SILENCED : UNREAD_AUDIO_LEFT_OUT;
    auto fill = [&](std::string_view key, const std::string& value) {
        const auto at = text.find(key);
        if (at != std::string::npos) text.replace(at, key.size(), value);
    };
    fill("%1", std::to_string((samples + SAMPLES_PER_MILLISECOND / 2) / SAMPLES_PER_MILLISECOND) + " ms");
    return text;
}

// The repair of a fragmented recording: its complete samples copied as they are; absent when the
// damaged file is no fragmented MP4 (or cannot be read here: the usual path reports that).
std::optional<RecoveryResult> recovery_fragmented(const fs::path& corrupt_path, const fs::path& output_path,
                                                  const RecoveryOptions& options) {
    try {
        const MappedFile corrupt(corrupt_path);
        if (!is_fragmented_mp4(corrupt.view())) return std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
    splicora::logging::print_diagnostic("[fragments] The damaged file is a fragmented MP4: its fragments are copied");
    report(options.progress_callback, PHASE_MUXING, 85);
    try {
        const RemuxCounts counts = remux_fragmented(corrupt_path, output_path, options.is_cancelled);
        report(options.progress_callback, PHASE_RECOVERY_COMPLETE, 100);
        RecoveryResult r;
        r.success = true;
        r.output_path = output_path.string();
        r.video_frames = counts.written.video_frames;
        r.audio_frames = counts.written.audio_frames;
        r.video_codec = counts.video_codec;
        r.audio_recovered = counts.written.audio_frames > 0;
        if (counts.left_out > 0) {
            std::string text = FRAGMENT_CUT_OFF;
            fill_placeholder(text, "%1", std::to_string(counts.written.video_frames));
            fill_placeholder(text, "%2", std::to_string(counts.written.audio_frames));
            fill_placeholder(text, "%3", std::to_string(counts.left_out));
            r.warning = std::move(text);
        }
        add_folder_warning(r, counts.written);
        return r;
    } catch (const RecoveryCancelled&) {
        throw;
    } catch (const std::exception& e) {
        return failure(MUXING_FAILED + std::string(e.what()), VideoCodec::UNKNOWN);
    }
}

// The damaged recording's own timecode sample, which a device that writes a timecode track puts
// before its first video and audio sample: frames since midnight. Absent when the reference shows
// no such sample (4 bytes before its first sample).
std::optional<std::int64_t> timecode_sample(ByteView data, const ReferenceInfo& reference, const ScanResult& found) {
    constexpr std::uint64_t TIMECODE_SAMPLE_BYTES = 4;
    if (reference.leading_bytes != TIMECODE_SAMPLE_BYTES || data.size() < TIMECODE_SAMPLE_BYTES + 8) {
        return std::nullopt;
    }
    // A recording whose own samples open its data has no timecode sample of its own.
    if (found.samples_start != static_cast<std::int64_t>(TIMECODE_SAMPLE_BYTES)) return std::nullopt;
    return read_u32(data, 0);
}

// Whether the reference's index lays its first video samples where no pictures lie: a sample that
// is not whole in the file, or whose bytes are not a chain of NAL units of the reference's length
// width that ends where the sample does (tables damaged, or written for other data).
bool reference_samples_misplaced(const fs::path& reference_path, int length_size) {
    constexpr std::size_t SAMPLES_CHECKED = 30;
    if (length_size < 1 || length_size > 4) return false;
    try {
        const MappedFile file(reference_path);
        const ByteView bytes = file.view();
        for (const TrackInfo& track : parse_moov(bytes)) {
            if (track.track_type != TRACK_TYPE_VIDEO) continue;
            bool misplaced = false;
            std::size_t checked = 0;
            for_each_chunk_sample(track, [&](const SampleLocation& s) {
                const std::uint64_t end = s.sample_offset + s.sample_size;
                if (end < s.sample_offset || end > bytes.size() || s.sample_size == 0) {
                    misplaced = true;
                    return false;
                }
                std::uint64_t at = s.sample_offset;
                while (at < end) {
                    if (end - at < static_cast<std::uint64_t>(length_size) + 1) break;
                    std::uint64_t length = 0;
                    for (int i = 0; i < length_size; ++i)
                        length = (length << 8) | bytes[at + static_cast<std::uint64_t>(i)];
                    if (length == 0 || (bytes[at + static_cast<std::uint64_t>(length_size)] & 0x80) != 0) break;
                    at += static_cast<std::uint64_t>(length_size) + length;
                }
                misplaced = at != end;
                return !misplaced && ++checked < SAMPLES_CHECKED;
            });
            return misplaced;
        }
    } catch (const std::exception&) {
        return false;  // the repair reports what it cannot read
    }
    return false;
}

// Whether the reference opens as a recording with sound but no pictures (a sound recording of the
// same device).
bool reference_lacks_video(const fs::path& reference_path) {
    try {
        const std::string name = reference_path.string();
        const splicora::FormatContextPtr in =
            splicora::open_input(name.c_str(), {.open = {.file = name, .what = "Cannot open the reference"}}, false);
        bool audio = false;
        for (unsigned i = 0; i < in->nb_streams; ++i) {
            const AVMediaType type = in->streams[i]->codecpar->codec_type;
            if (type == AVMEDIA_TYPE_VIDEO) return false;
            audio = audio || type == AVMEDIA_TYPE_AUDIO;
        }
        return audio;
    } catch (const std::exception&) {
        return false;
    }
}

// Frames per second of the repaired video.
double video_frame_rate(const ReferenceInfo& reference, std::optional<double> fps) {
    const VideoTiming timing = video_timing(reference, fps);
    return static_cast<double>(timing.timescale) / static_cast<double>(timing.frame_duration);
}

}  // namespace

bool is_same_file(const fs::path& output_path, const fs::path& input) {
    std::error_code ec;
    const bool same = fs::equivalent(output_path, input, ec);
    return !ec && same;
}

RecoveryResult recover_media(const fs::path& corrupt_path, const fs::path& reference_path, const fs::path& output_path,
                             const RecoveryOptions& options) {
    if (is_same_file(output_path, corrupt_path) || is_same_file(output_path, reference_path)) {
        return failure(OUTPUT_WOULD_REPLACE_INPUT, VideoCodec::UNKNOWN);
    }
    try {
        check_output_writable(output_path);
    } catch (const std::exception& e) {
        return failure(OUTPUT_NOT_WRITABLE + std::string(e.what()), VideoCodec::UNKNOWN);
    }
    report(options.progress_callback, PHASE_ANALYZING_REFERENCE, 0);
    // A fragmented recording carries its index in its fragments: every complete one is read from
    // it, and the reference is not needed.
    if (auto fragmented = recovery_fragmented(corrupt_path, output_path, options)) return std::move(*fragmented);
    try {
        const MappedFile readable(reference_path);
    } catch (const std::exception& e) {
        return failure(FAILED_TO_READ_REFERENCE + read_error_text(e), VideoCodec::UNKNOWN);
    }
    const std::optional<ReferenceInfo> reference = analyze_reference_file(reference_path);
    throw_if_cancelled(options.is_cancelled);
    if (!reference) {
        return failure(reference_lacks_video(reference_path) ? REFERENCE_WITHOUT_VIDEO : FAILED_TO_PARSE_REFERENCE,
                       VideoCodec::UNKNOWN);
    }
    const VideoCodec codec = reference->video_codec;
    // Only H.264 can be written, and the scan only knows H.264 NAL units: refuse anything else
    // before reading the damaged file.
    if (codec != VideoCodec::H264) return failure(ONLY_H264_SUPPORTED, codec);
    if (reference_samples_misplaced(reference_path, reference->nal_length_size)) {
        return failure(REFERENCE_INDEX_DAMAGED, codec);
    }
    // Nor is the work begun for a container the output's name gives that cannot hold the streams.
    try {
        if (auto reason = output_cannot_hold(output_path, reference_path)) {
            return failure(OUTPUT_NOT_WRITABLE + *reason, codec);
        }
    } catch (const std::exception& e) {
        return failure(FAILED_TO_READ_REFERENCE + std::string(e.what()), codec);
    }

    std::optional<MappedFile> corrupt;
    try {
        corrupt.emplace(corrupt_path);
    } catch (const std::exception& e) {
        return failure(FAILED_TO_READ_CORRUPT + read_error_text(e), codec);
    }
    bool cut_off = false;
    const auto located = locate_sample_data(corrupt->view(), smallest_sample(*reference), cut_off);
    if (!corrupt->intact()) return failure(DAMAGED_FILE_CHANGED, codec);
    if (!located) return failure(NO_MDAT_IN_CORRUPT, codec);
    const ByteView mdat_data = *located;

    std::shared_ptr<const AudioPatternInfo> pattern_info;
    if (!reference->audio_tracks.empty()) {
        if (auto extracted = extract_audio_patterns(reference_path, 3, options.is_cancelled)) {
            pattern_info = std::make_shared<const AudioPatternInfo>(std::move(*extracted));
        }
    }
    throw_if_cancelled(options.is_cancelled);

    report(options.progress_callback, "Scanning...", 5);
    ScanOptions scan_options;
    scan_options.progress_callback = options.progress_callback;
    scan_options.reference_path = reference_path;
    scan_options.cheating_path = options.cheating_path;
    scan_options.is_cancelled = options.is_cancelled;
    scan_options.cut_off = cut_off;
    ScanResult found;
    try {
        // The scan reads the data from its start on: its pages are made present ahead of it.
        const PagesAhead pages_ahead(*corrupt, static_cast<std::uint64_t>(mdat_data.data() - corrupt->view().data()));
        found = scan_interleaved(mdat_data, *reference, pattern_info, scan_options);
    } catch (const RecoveryCancelled&) {
        throw;
    } catch (const std::exception&) {
        if (!corrupt->intact()) return failure(DAMAGED_FILE_CHANGED, codec);
        throw;
    }
    const auto units = static_cast<std::int64_t>(found.video_nals.size());
    if (!corrupt->intact()) return failure(DAMAGED_FILE_CHANGED, codec);
    if (auto mismatch = audio_mismatch(mdat_data, found, *reference, pattern_info.get(), options.fps)) {
        return failure(std::move(*mismatch), codec, units);
    }
    // Video units the reference's settings refuse, where nothing was recovered, or a first keyframe
    // that does not decode with them: the video was recorded with other settings.
    const bool refused_units = found.video_nals.empty() && found.unexplained_at &&
                               looks_like_video_unit(mdat_data, *found.unexplained_at, reference->nal_length_size);
    if (refused_units || in_band_settings_differ(found, *reference) ||
        (!found.video_nals.empty() && !first_keyframe_decodes(found, *reference, reference_path))) {
        std::string settings = std::to_string(reference->video_width) + "x" + std::to_string(reference->video_height);
        if (reference->avcc_config) settings += ", " + profile_name(reference->avcc_config->profile) + " profile";
        return failure(VIDEO_MISMATCH_PREFIX + settings + VIDEO_MISMATCH_SUFFIX, codec, units);
    }
    if (found.video_nals.empty()) return failure(NO_VIDEO_RECOVERED, codec);

    report(options.progress_callback, PHASE_MUXING, 85);
    try {
        const MuxCounts counts = mux_recovered_media(
            found.video_nals, found.audio_frames, *reference, pattern_info.get(), reference_path, output_path,
            options.fps, options.is_cancelled, [&] { return corrupt->intact(); },
            timecode_sample(mdat_data, *reference, found));
        report(options.progress_callback, PHASE_RECOVERY_COMPLETE, 100);
        RecoveryResult r;
        r.success = true;
        r.output_path = output_path.string();
        r.video_frames = counts.video_frames;
        r.audio_frames = counts.audio_frames;
        r.video_codec = codec;
        r.audio_recovered = counts.audio_frames > 0;
        if (found.stopped_at) r.warning = partial_recovery_warning(counts, *found.stopped_at, found.data_size);
        if (auto short_reference = short_reference_warning(mdat_data, found, *reference)) {
            r.warning = r.warning ? *r.warning + " " + *short_reference : std::move(*short_reference);
        }
        if (auto skipped = skipped_data_warning(found, counts, video_frame_rate(*reference, options.fps))) {
            r.warning = r.warning ? *r.warning + " " + *skipped : std::move(*skipped);
        }
        if (auto unread = unread_audio_warning(found.unread_audio)) {
            r.warning = r.warning ? *r.warning + " " + *unread : std::move(*unread);
        }
        if (found.audio_cut_off_at) r.warning = r.warning ? *r.warning + " " + AUDIO_CUT_OFF : AUDIO_CUT_OFF;
        if (pattern_info && !pattern_info->audio_tracks.empty() && counts.audio_frames == 0) {
            r.warning = r.warning ? *r.warning + " " + NO_SOUND_FOUND : NO_SOUND_FOUND;
        }
        add_folder_warning(r, counts);
        return r;
    } catch (const RecoveryCancelled&) {
        throw;
    } catch (const SourceChanged&) {
        return failure(DAMAGED_FILE_CHANGED, codec, units);
    } catch (const std::exception& e) {
        if (!corrupt->intact()) return failure(DAMAGED_FILE_CHANGED, codec, units);
        return failure(MUXING_FAILED + std::string(e.what()), codec, units);
    }
}

bool has_mp4_file_type_and_media_data(const fs::path& path) {
    std::error_code ec;
    const std::uintmax_t file_size = fs::file_size(path, ec);
    if (ec || file_size < 16) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    // The top level, header by header; a recording has few boxes before its samples.
    constexpr int MAX_TOP_LEVEL_BOXES = 1024;
    std::uint64_t offset = 0;
    for (int index = 0; index < MAX_TOP_LEVEL_BOXES && offset + 8 <= file_size; ++index) {
        std::uint8_t header[16] = {};
        in.clear();
        in.seekg(static_cast<std::streamoff>(offset));
        const std::uint64_t want = std::min<std::uint64_t>(16, file_size - offset);
        if (!in.read(reinterpret_cast<char*>(header), static_cast<std::streamsize>(want))) return false;
        const ByteView view(header, static_cast<std::size_t>(want));
        const std::uint32_t size32 = read_u32(view, 0);
        const std::string type(reinterpret_cast<const char*>(header) + 4, 4);
        std::uint64_t header_size = 8;
        std::uint64_t box_size = size32;
        if (size32 == 1) {
            if (want < 16) return false;
            header_size = 16;
            box_size = read_u64(view, 8);
        } else if (size32 == 0) {
            box_size = file_size - offset;  // the rest of the file
        }
        if (box_size < header_size) return false;
        if (index == 0) {
            // The file-type box first: major brand and minor version at least.
            if (type != "ftyp" || box_size < header_size + 8 || box_size > file_size) return false;
        } else if (type == "mdat") {
            return offset + header_size < file_size;
        }
        offset += box_size;
    }
    return false;
}

bool is_mp4_missing_moov(const fs::path& path) {
    std::error_code ec;
    if (!fs::exists(path, ec) || ec) return false;
    const std::uintmax_t file_size = fs::file_size(path, ec);
    if (ec || file_size == 0) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    const std::uint64_t chunk_size = std::min<std::uint64_t>(MOOV_HEAD_BYTES, file_size);
    std::vector<std::uint8_t> head(static_cast<std::size_t>(chunk_size));
    if (!in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()))) return false;
    if (const auto moov = find_atom(head, "moov")) return moov->data_offset + moov->data_size > file_size;
    if (file_size <= chunk_size) return true;

    // The first "moov" bytes of the rest, searched block by block; a block keeps the previous one's
    // last 7 bytes so a match across blocks, and the size field before it, are seen whole.
    constexpr std::string_view MOOV = "moov";
    constexpr std::size_t KEEP = 7;
    std::vector<std::uint8_t> block;
    std::uint64_t block_start = chunk_size;  // file offset of block[0]
    std::size_t searched_from = 0;           // earlier positions of the block were already searched
    std::vector<std::uint8_t> buffer(MOOV_SEARCH_BLOCK);
    while (true) {
        in.read(reinterpret_cast<char*>(buffer.data()), static_cast<std::streamsize>(buffer.size()));
        const auto got = static_cast<std::size_t>(in.gcount());
        if (got == 0) break;
        block.insert(block.end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(got));
        const auto begin = block.begin() + static_cast<std::ptrdiff_t>(searched_from);
        const auto hit = std::search(begin, block.end(), MOOV.begin(), MOOV.end());
        if (hit != block.end()) {
            const std::uint64_t moov_pos = block_start + static_cast<std::uint64_t>(hit - block.begin()) - chunk_size;
            if (moov_pos < 4) return true;
            const auto at = static_cast<std::size_t>(hit - block.begin());
            const std::uint32_t moov_size = (std::uint32_t{block[at - 4]} << 24) |
                                            (std::uint32_t{block[at - 3]} << 16) | (std::uint32_t{block[at - 2]} << 8) |
                                            std::uint32_t{block[at - 1]};
            const std::uint64_t moov_abs_offset = chunk_size + moov_pos - 4;
            return moov_abs_offset + moov_size > file_size;
        }
        if (in.bad()) return false;
        if (block.size() > KEEP) {
            const std::size_t drop = block.size() - KEEP;
            block.erase(block.begin(), block.begin() + static_cast<std::ptrdiff_t>(drop));
            block_start += drop;
        }
        searched_from = block.size() >= MOOV.size() - 1 ? block.size() - (MOOV.size() - 1) : 0;
        if (in.eof()) break;
    }
    return !in.bad() ? true : false;
}

}  // namespace vlr::media
