#include "vlr/models/export/export_stream_plan.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
}

#include "splicora/ffmpeg_raii.h"
#include "splicora/media_container.h"
#include "splicora/media_utils.h"
#include "vlr/media/export/audio_mix_generator.h"
#include "vlr/media/audio_reader.h"
#include "vlr/media/audio_utils.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

namespace vlr::models {

namespace {

// The extension of a path, lower case, without the dot.
std::string extension_of(const std::string& path) {
    const auto slash = path.rfind('/');
    const auto dot = path.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    return ascii_lower(path.substr(dot + 1));
}

// An audio-only file stands for its codec: what it copies and what it encodes to.
struct AudioFileFormat {
    std::set<std::string> copied;  // codec names (avcodec_get_name)
    const char* encoder;
};

const std::map<std::string, AudioFileFormat>& audio_file_formats() {
    static const std::map<std::string, AudioFileFormat> table = {
        {"mp3", {{"mp3"}, "libmp3lame"}},
        {"flac", {{"flac"}, "flac"}},
        {"ogg", {{"vorbis"}, "libvorbis"}},
        {"opus", {{"opus"}, "libopus"}},
        {"wav", {{"pcm_s16le", "pcm_s24le", "pcm_s32le", "pcm_f32le", "pcm_f64le", "pcm_u8"}, "pcm_s16le"}},
        {"m4a", {{"aac", "alac"}, "aac"}},
        {"aac", {{"aac"}, "aac"}},
    };
    return table;
}

// The encoders tried, in order, for a track a video container cannot hold as it is.
std::vector<std::string> video_container_audio_encoders(const std::string& ext) {
    if (ext == "mxf") return {"pcm_s16le"};
    std::vector<std::string> out{splicora::to_value(splicora::get_default_audio_codec_for_container(ext))};
    for (const char* name : {"aac", "libopus", "libmp3lame", "ac3", "mp2", "pcm_s16le"}) out.emplace_back(name);
    return out;
}

using ParametersPtr = std::unique_ptr<AVCodecParameters, void (*)(AVCodecParameters*)>;

ParametersPtr new_parameters() {
    ParametersPtr p(avcodec_parameters_alloc(), [](AVCodecParameters* par) { avcodec_parameters_free(&par); });
    if (!p) throw std::bad_alloc();
    return p;
}

// The rate the encoder gets: the source's where the encoder (and an MXF file) takes it, else 48 kHz
// or the encoder's nearest rate.
int rate_for(const AVCodec* encoder, int source_rate, bool needs_48k) {
    if (needs_48k) return exporting::DEFAULT_MIX_SAMPLE_RATE;
    if (source_rate <= 0) source_rate = exporting::DEFAULT_MIX_SAMPLE_RATE;
    if (!encoder->supported_samplerates) return source_rate;
    int best = 0;
    for (const int* r = encoder->supported_samplerates; *r; ++r) {
        if (*r == source_rate) return source_rate;
        if (*r == exporting::DEFAULT_MIX_SAMPLE_RATE) best = *r;
        if (!best && *r > 0) best = *r;
    }
    return best ? best : exporting::DEFAULT_MIX_SAMPLE_RATE;
}

// The channel layout the encoder gets: the source's count where the mixer and encoder take it, else
// stereo.
std::string layout_for(const std::string& encoder, int source_channels) {
    const bool stereo_at_most = encoder == "libmp3lame" || encoder == "mp2";
    if (source_channels == 1) return "mono";
    if (source_channels == 6 && !stereo_at_most) return "5.1";
    return exporting::DEFAULT_MIX_LAYOUT;
}

splicora::AudioExportSettings settings_for(const std::string& encoder_name, const AVStream* source, bool needs_48k) {
    const AVCodec* encoder = avcodec_find_encoder_by_name(encoder_name.c_str());
    if (!encoder) throw std::runtime_error("No " + encoder_name + " encoder");
    splicora::AudioExportSettings settings;
    settings.codec = encoder_name;
    settings.channels = layout_for(encoder_name, source->codecpar->ch_layout.nb_channels);
    settings.sample_rate = rate_for(encoder, source->codecpar->sample_rate, needs_48k);
    if (const std::int64_t bitrate =
            exporting::default_audio_bitrate(encoder_name, media::channels_from_layout(*settings.channels)))
        settings.bitrate = bitrate;
    return settings;
}

bool muxer_takes(const AVOutputFormat* format, const splicora::AudioExportSettings& settings) {
    const AVCodec* encoder = avcodec_find_encoder_by_name(settings.codec.c_str());
    if (!encoder) return false;
    ParametersPtr probe = new_parameters();
    probe->codec_type = AVMEDIA_TYPE_AUDIO;
    probe->codec_id = encoder->id;
    probe->sample_rate = settings.sample_rate.value_or(exporting::DEFAULT_MIX_SAMPLE_RATE);
    av_channel_layout_default(&probe->ch_layout, media::channels_from_layout(settings.channels.value_or("stereo")));
    return splicora::muxer_can_hold(format, probe.get());
}

std::string upper_name(const std::string& ext) { return ascii_upper(ext); }

std::string codec_name(const AVCodecParameters* par) { return avcodec_get_name(par->codec_id); }

// The codec the video stream is written in: the source's in the copying modes (which keep it) and
// without an encoder choice, else the chosen encoder's.
std::optional<AVCodecID> written_video_codec(const AVStream* video, const ExportConfig& job) {
    const std::string& choice = job.video_encoder_override;
    if (job.video_mode != splicora::VideoExportMode::RECODE || choice.empty() || choice == "copy")
        return video->codecpar->codec_id;
    const AVCodec* encoder = avcodec_find_encoder_by_name(choice.c_str());
    if (!encoder) {
        if (const AVCodecDescriptor* d = avcodec_descriptor_get_by_name(choice.c_str())) return d->id;
        return std::nullopt;
    }
    return encoder->id;
}

}  // namespace

std::string mix_encoder_for(const std::string& output_format) {
    const std::string ext = ascii_lower(output_format);
    if (const auto it = audio_file_formats().find(ext); it != audio_file_formats().end()) return it->second.encoder;
    if (ext == "mkv" || ext == "webm") return "libopus";
    if (ext == "mxf") return "pcm_s16le";
    if (ext == "mpg" || ext == "mpeg" || ext == "vob" || ext == "ps") return "ac3";
    return "aac";
}

bool is_single_track_audio_format(const std::string& ext) {
    const std::string e = ascii_lower(ext);
    return e == "aac" || !splicora::validate_audio_track_limits_for_container(e, 2).empty();
}

std::optional<splicora::AudioExportSettings> audio_conversion_for(const std::string& output_path,
                                                                  const AVStream* source) {
    const std::string ext = extension_of(output_path);
    const AVOutputFormat* format = splicora::output_format_for(output_path);
    if (!format) throw std::runtime_error("No muxer writes ." + ext + " files");
    const std::string codec = codec_name(source->codecpar);
    if (const auto it = audio_file_formats().find(ext); it != audio_file_formats().end()) {
        if (it->second.copied.count(codec)) return std::nullopt;
        return settings_for(it->second.encoder, source, false);
    }
    const bool mxf = ext == "mxf";
    if (!mxf && splicora::muxer_can_hold(format, source->codecpar)) return std::nullopt;
    // MXF takes 48 kHz PCM only; a copied PCM track of another rate is written again.
    if (mxf && codec == "pcm_s16le" && source->codecpar->sample_rate == exporting::DEFAULT_MIX_SAMPLE_RATE &&
        splicora::muxer_can_hold(format, source->codecpar))
        return std::nullopt;
    for (const std::string& encoder : video_container_audio_encoders(ext)) {
        if (!avcodec_find_encoder_by_name(encoder.c_str())) continue;
        splicora::AudioExportSettings settings = settings_for(encoder, source, mxf);
        if (muxer_takes(format, settings)) return settings;
    }
    throw std::runtime_error("No audio encoder writes to ." + ext + " files");
}

StreamPlan plan_export_streams(const splicora::MediaContainer& source, const ExportConfig& job) {
    StreamPlan plan;
    const std::string& path = job.output_path;
    const std::string ext = extension_of(path);
    const AVOutputFormat* format = splicora::output_format_for(path);
    auto refuse = [&plan](std::string message) {
        if (plan.refusal.empty()) plan.refusal = std::move(message);
    };
    if (!format) {
        refuse("No muxer writes ." + ext + " files");
        return plan;
    }
    const std::string container = upper_name(ext);
    const bool audio_only = splicora::is_audio_only_format(ext);

    // Video: copied in the keyframe modes, encoded in full re-encoding.
    if (source.video_stream && !audio_only) {
        ++plan.expected_streams;
        const auto codec = written_video_codec(source.video_stream, job);
        const bool recode = job.video_mode == splicora::VideoExportMode::RECODE;
        if (codec) {
            ParametersPtr probe = new_parameters();
            if (avcodec_parameters_copy(probe.get(), source.video_stream->codecpar) < 0) throw std::bad_alloc();
            probe->codec_id = *codec;
            probe->codec_tag = 0;
            if (!splicora::muxer_can_hold(format, probe.get())) {
                const std::string name = avcodec_get_name(*codec);
                refuse(recode ? "The " + container + " format cannot hold " + name +
                                    " video: choose another video encoder or format."
                              : "The " + container + " format cannot hold the source's " + name +
                                    " video without re-encoding it: choose \"Re-encode\" or another format.");
            }
        }
    }

    // Audio: the chosen tracks, then the mixed track.
    plan.mix = job.mix_enabled;
    for (std::size_t k = 0; k < source.audio_tracks.size(); ++k) {
        const bool chosen = k < job.output_tracks.size() && job.output_tracks[k];
        if (!chosen) {
            plan.audio.output_tracks.emplace_back(std::nullopt);
            continue;
        }
        ++plan.expected_streams;
        const AVStream* stream = source.audio_tracks[k].av_stream;
        try {
            auto conversion = audio_conversion_for(path, stream);
            plan.audio.output_tracks.emplace_back(conversion ? *conversion : splicora::AudioExportSettings{"passthru"});
        } catch (const std::runtime_error&) {
            refuse("Audio track " + std::to_string(k + 1) + " (" + codec_name(stream->codecpar) +
                   ") cannot be written to the " + container + " format: choose another format.");
            plan.audio.output_tracks.emplace_back(std::nullopt);
        }
    }
    if (plan.mix) ++plan.expected_streams;

    // The chosen subtitle tracks go into video files, converted to the container's text format if
    // needed.
    const AVFormatContext* in = source.av_container.get();
    for (unsigned i = 0; in && i < in->nb_streams; ++i) {
        const AVCodecParameters* par = in->streams[i]->codecpar;
        if (par->codec_type != AVMEDIA_TYPE_SUBTITLE) continue;
        const std::size_t k = plan.subtitles.size();
        const bool chosen = k >= job.output_subtitle_tracks.size() || job.output_subtitle_tracks[k];
        plan.subtitles.push_back(chosen && !audio_only);
        if (plan.subtitles.back() && !splicora::subtitle_output_codec(format, par))
            refuse("Subtitle track " + std::to_string(k + 1) + " (" + codec_name(par) + ") cannot be written to the " +
                   container + " format: choose MKV, MP4 or MOV to keep it, or leave the subtitle track out.");
    }
    return plan;
}

splicora::AudioTrackEncoderFactory track_encoder_factory(const splicora::MediaContainer& source) {
    const splicora::MediaContainer* container = &source;
    // Readers live as long as the factory (and so the run): one per re-encoded track and file.
    auto readers = std::make_shared<std::vector<std::unique_ptr<media::AudioReader>>>();
    return [container, readers](
               splicora::OutputContainer& output, int track_index,
               const splicora::AudioExportSettings& settings) -> std::unique_ptr<splicora::StreamGenerator> {
        const splicora::AudioTrack& track = container->audio_tracks.at(static_cast<std::size_t>(track_index));
        readers->push_back(std::make_unique<media::AudioReader>(track));
        exporting::MixAudioStreamSetup setup = exporting::create_mix_audio_stream(output, settings);
        av_dict_copy(&setup.out_stream->metadata, track.av_stream->metadata, 0);
        setup.out_stream->disposition = track.av_stream->disposition;
        std::vector<exporting::MixSource> sources{{readers->back().get(), 1.0}};
        return std::make_unique<exporting::MixAudioGenerator>(setup, std::move(sources), 0, true);
    };
}

void verify_written_streams(const std::string& path, std::size_t expected) {
    const splicora::FormatContextPtr input = splicora::open_input(
        path.c_str(), {.open = {.message = "The written file cannot be read back: " + path}}, false);
    // Program streams name their streams only in the packets.
    avformat_find_stream_info(input.get(), nullptr);
    std::size_t written = 0;
    for (unsigned i = 0; i < input->nb_streams; ++i) {
        const AVMediaType type = input->streams[i]->codecpar->codec_type;
        if (type == AVMEDIA_TYPE_VIDEO || type == AVMEDIA_TYPE_AUDIO) ++written;
    }
    if (written < expected)
        throw std::runtime_error("The export wrote " + std::to_string(written) + " of the " + std::to_string(expected) +
                                 " streams it was asked for to " + path);
}

}  // namespace vlr::models
