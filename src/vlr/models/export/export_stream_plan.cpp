/*
 * Decides, before an export runs, whether each chosen stream of the source is copied, converted or
 * refused, and afterwards counts what reached the file. plan_export_streams asks
 * audio_conversion_for about the chosen audio tracks, passes the answers to the engine's planner
 * along with the video and subtitle choices, then merges both sets of refusals into one message.
 * track_encoder_factory supplies the generators that carry out the conversions, and
 * verify_written_streams compares the finished file with the planned count. Planning keeps no
 * state between calls beyond an atomic counter.
 */
#include "vlr/models/export/export_stream_plan.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
}

#include "splicora/splicora.h"
#include "vlr/media/audio_reader.h"
#include "vlr/media/audio_utils.h"
#include "vlr/media/export/audio_mix_generator.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

namespace vlr::models {

namespace {

// The encoders tried, in order, for a track a video container cannot hold as it is.
std::vector<std::string> video_container_audio_encoders(const std::string& ext) {
    // With a single candidate there is no fallback: if the muxer turns it down,
    // audio_conversion_for throws.
    if (ext == "mxf") return {"pcm_s16le"};
    // The container's default codec comes first and may appear again in the fixed list. The repeat
    // changes nothing, since it is reached only after the same settings were turned down.
    std::vector<std::string> out{splicora::to_value(splicora::get_default_audio_codec_for_container(ext))};
    for (const char* name : {"aac", "libopus", "libmp3lame", "ac3", "mp2", "pcm_s16le"}) out.emplace_back(name);
    return out;
}

using ParametersPtr = std::unique_ptr<AVCodecParameters, void (*)(AVCodecParameters*)>;

ParametersPtr new_parameters() {
    // avcodec_parameters_free wants the address of a pointer so that it can null it; the lambda's
    // by-value parameter gives it one. unique_ptr skips the deleter for null, so a failed
    // allocation simply throws.
    ParametersPtr p(avcodec_parameters_alloc(), [](AVCodecParameters* par) { avcodec_parameters_free(&par); });
    if (!p) throw std::bad_alloc();
    return p;
}

// The rate the encoder gets: the source's where the encoder (and an MXF file) takes it, else 48 kHz
// or the encoder's nearest rate.
int rate_for(const AVCodec* encoder, int source_rate, bool needs_48k) {
    // This comes before the encoder's own list is read, so the list cannot override the rate the
    // file needs.
    if (needs_48k) return exporting::DEFAULT_MIX_SAMPLE_RATE;
    if (source_rate <= 0) source_rate = exporting::DEFAULT_MIX_SAMPLE_RATE;
    // A null list gives nothing to choose from, so the source rate is passed on unchanged.
    if (!encoder->supported_samplerates) return source_rate;
    int best = 0;
    // The list ends with 0. An exact match wins at once, then 48 kHz if listed, then the first
    // positive rate. For a 22050 source and a list of 44100, 48000, 32000, best becomes 44100, is
    // replaced by 48000 and stays there.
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
    // Counts other than 1 and 6 fall through to the default layout, so an 8-channel source becomes
    // stereo and not 5.1.
    if (source_channels == 6 && !stereo_at_most) return "5.1";
    return exporting::DEFAULT_MIX_LAYOUT;
}

splicora::AudioExportSettings settings_for(const std::string& encoder_name, const AVStream* source, bool needs_48k) {
    const AVCodec* encoder = avcodec_find_encoder_by_name(encoder_name.c_str());
    // audio_conversion_for skips absent encoders for video containers but not for sound-only
    // formats; there this throw is what plan_export_streams turns into a refusal.
    if (!encoder) throw std::runtime_error("No " + encoder_name + " encoder");
    splicora::AudioExportSettings settings;
    settings.codec = encoder_name;
    settings.channels = layout_for(encoder_name, source->codecpar->ch_layout.nb_channels);
    settings.sample_rate = rate_for(encoder, source->codecpar->sample_rate, needs_48k);
    // The bitrate follows the layout just chosen, not the source: six channels going to libmp3lame
    // are budgeted as two. A result of 0 leaves the bitrate unset.
    if (const std::int64_t bitrate =
            exporting::default_audio_bitrate(encoder_name, media::channels_from_layout(*settings.channels)))
        settings.bitrate = bitrate;
    return settings;
}

bool muxer_takes(const AVOutputFormat* format, const splicora::AudioExportSettings& settings) {
    const AVCodec* encoder = avcodec_find_encoder_by_name(settings.codec.c_str());
    if (!encoder) return false;
    // The probe describes the stream the encoder would produce, so the muxer can be asked about it
    // without opening the encoder.
    ParametersPtr probe = new_parameters();
    probe->codec_type = AVMEDIA_TYPE_AUDIO;
    probe->codec_id = encoder->id;
    probe->sample_rate = settings.sample_rate.value_or(exporting::DEFAULT_MIX_SAMPLE_RATE);
    av_channel_layout_default(&probe->ch_layout, media::channels_from_layout(settings.channels.value_or("stereo")));
    return splicora::muxer_can_hold(format, probe.get());
}

std::string upper_name(const std::string& ext) { return ascii_upper(ext); }

std::string codec_name(const AVCodecParameters* par) { return avcodec_get_name(par->codec_id); }

}  // namespace

std::string mix_encoder_for(const std::string& output_format) {
    const std::string ext = ascii_lower(output_format);
    // The table is asked first, so the fixed answers below serve only formats that have no row in
    // it.
    if (const auto* format = splicora::find_sound_only_format(ext)) return splicora::to_value(format->encoder);
    if (ext == "mkv" || ext == "webm") return "libopus";
    if (ext == "mxf") return "pcm_s16le";
    if (ext == "mpg" || ext == "mpeg" || ext == "vob" || ext == "ps") return "ac3";
    return "aac";
}

bool is_single_track_audio_format(const std::string& ext) {
    const auto* format = splicora::find_sound_only_format(ascii_lower(ext));
    // An extension without a row gives false, like a row that allows several tracks.
    return format && format->single_track;
}

std::optional<splicora::AudioExportSettings> audio_conversion_for(const std::string& output_path,
                                                                  const AVStream* source) {
    const std::string ext = splicora::output_format_of(output_path);
    const AVOutputFormat* format = splicora::output_format_for(output_path);
    if (!format) throw std::runtime_error("No muxer writes ." + ext + " files");
    const std::string codec = codec_name(source->codecpar);
    // A sound-only format is settled by its row alone: a listed codec is copied, anything else
    // goes to the row's encoder, and the muxer is not asked.
    if (const auto* sound_only = splicora::find_sound_only_format(ext)) {
        const auto& copied = sound_only->copied;
        if (std::find(copied.begin(), copied.end(), codec) != copied.end()) return std::nullopt;
        return settings_for(splicora::to_value(sound_only->encoder), source, false);
    }
    const bool mxf = ext == "mxf";
    // MXF is kept out of this general test because it has stricter conditions for copying, checked
    // next.
    if (!mxf && splicora::muxer_can_hold(format, source->codecpar)) return std::nullopt;
    // MXF takes 48 kHz PCM only; a copied PCM track of another rate is written again.
    if (mxf && codec == "pcm_s16le" && source->codecpar->sample_rate == exporting::DEFAULT_MIX_SAMPLE_RATE &&
        splicora::muxer_can_hold(format, source->codecpar))
        return std::nullopt;
    for (const std::string& encoder : video_container_audio_encoders(ext)) {
        // Skipping an encoder that FFmpeg lacks keeps settings_for from throwing, which would end
        // the search before the later candidates are tried.
        if (!avcodec_find_encoder_by_name(encoder.c_str())) continue;
        splicora::AudioExportSettings settings = settings_for(encoder, source, mxf);
        if (muxer_takes(format, settings)) return settings;
    }
    throw std::runtime_error("No audio encoder writes to ." + ext + " files");
}

namespace {
// Atomic because plans may be made on several threads at once.
std::atomic<std::size_t> plans_made{0};
}  // namespace

std::size_t stream_plans_made() { return plans_made.load(); }

StreamPlan plan_export_streams(const splicora::MediaContainer& source, const ExportConfig& job) {
    // Counted on entry, so plans that end in a refusal are included.
    plans_made.fetch_add(1);
    StreamPlan plan;
    const std::string& path = job.output_path;
    const std::string ext = splicora::output_format_of(path);
    // This early return leaves the other fields at their defaults; only the refusal is meaningful.
    if (!splicora::output_format_for(path)) {
        plan.refusal = "No muxer writes ." + ext + " files";
        return plan;
    }
    const std::string container = upper_name(ext);

    // Audio: the chosen tracks copied, or converted to a codec the format holds; then the mixed track.
    plan.mix = job.mix_enabled;
    // Chosen tracks that no encoder fits. They are set aside so that the loop can finish and the
    // refusals can be ranked together.
    std::set<std::size_t> unconvertible;
    for (std::size_t k = 0; k < source.audio_tracks.size(); ++k) {
        // The flag list may be shorter than the track list; tracks past its end count as not
        // chosen. With three tracks and flags {true}, only the first is written.
        const bool chosen = k < job.output_tracks.size() && job.output_tracks[k];
        if (!chosen) {
            // Unwritten tracks still get an entry, because the position in output_tracks is the
            // source track's index.
            plan.audio.output_tracks.emplace_back(std::nullopt);
            continue;
        }
        ++plan.expected_streams;
        try {
            auto conversion = audio_conversion_for(path, source.audio_tracks[k].av_stream);
            // No conversion means a copy, which the engine is told with the codec name "passthru".
            // An empty entry would mean that the track is left out.
            plan.audio.output_tracks.emplace_back(conversion ? *conversion : splicora::AudioExportSettings{"passthru"});
        } catch (const std::runtime_error&) {
            unconvertible.insert(k);
            plan.audio.output_tracks.emplace_back(std::nullopt);
        }
    }
    if (plan.mix) ++plan.expected_streams;

    // Video and subtitles as the engine writes them: the video copied in the keyframe modes and
    // encoded in full re-encoding; the chosen subtitle tracks in video files, converted to the
    // container's text format if needed.
    const splicora::VideoSettings video{job.video_mode.value_or(splicora::VideoExportMode::SPLICORA),
                                        splicora::VideoExportQuality::NORMAL,
                                        job.video_encoder_override.empty() ? "copy" : job.video_encoder_override};
    // Must follow the audio loop, since the engine reads the finished plan.audio.
    plan.streams = splicora::plan_output_streams(
        source, path, {.video = &video, .audio = &plan.audio, .subtitle_tracks = &job.output_subtitle_tracks});
    if (plan.streams.video) ++plan.expected_streams;
    // A chosen track the file cannot take counts as written: the refusal names it.
    for (std::size_t k = 0; k < plan.streams.subtitles.size(); ++k) {
        // An empty subtitle entry is ambiguous: the track was either not chosen or refused. The
        // refusal list tells the two apart.
        const bool refused =
            std::any_of(plan.streams.refusals.begin(), plan.streams.refusals.end(),
                        [k](const auto& r) { return r.type == AVMEDIA_TYPE_SUBTITLE && r.track == k; });
        plan.subtitles.push_back(plan.streams.subtitles[k].has_value() || refused);
    }

    // The first stream that cannot be written (video, then audio and subtitles by track) is the refusal.
    std::vector<splicora::StreamRefusal> refusals = plan.streams.refusals;
    // These tracks went to the engine as empty entries, the same as unchosen ones, so their
    // refusals are added here with the source's codec.
    for (std::size_t k : unconvertible)
        refusals.push_back({AVMEDIA_TYPE_AUDIO, k, source.audio_tracks[k].av_stream->codecpar->codec_id});
    // Pairs compare by type first, then track: audio track 2 ranks (1, 2) and comes before
    // subtitle track 0 at (2, 0).
    const auto rank = [](const splicora::StreamRefusal& r) {
        return std::make_pair(r.type == AVMEDIA_TYPE_VIDEO ? 0 : r.type == AVMEDIA_TYPE_AUDIO ? 1 : 2, r.track);
    };
    const auto first = std::min_element(refusals.begin(), refusals.end(),
                                        [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
    // An empty list makes min_element return end, so the refusal stays empty and the export may
    // start.
    if (first == refusals.end()) return plan;
    const std::string codec = avcodec_get_name(first->codec);
    // Messages count tracks from 1, while the indexes start at 0.
    const std::string number = std::to_string(first->track + 1);
    if (first->type == AVMEDIA_TYPE_VIDEO) {
        // When re-encoding, another encoder can solve the problem; in the other modes the source's
        // own codec is the obstacle, so the advice differs.
        plan.refusal = video.mode == splicora::VideoExportMode::RECODE
                           ? "The " + container + " format cannot hold " + codec +
                                 " video: choose another video encoder or format."
                           : "The " + container + " format cannot hold the source's " + codec +
                                 " video without re-encoding it: choose \"Re-encode\" or another format.";
    } else if (first->type == AVMEDIA_TYPE_AUDIO) {
        plan.refusal = "Audio track " + number + " (" + codec + ") cannot be written to the " + container +
                       " format: choose another format.";
    } else {
        plan.refusal = "Subtitle track " + number + " (" + codec + ") cannot be written to the " + container +
                       " format: choose MKV, MP4 or MOV to keep it, or leave the subtitle track out.";
    }
    return plan;
}

splicora::AudioTrackEncoderFactory track_encoder_factory(const splicora::MediaContainer& source) {
    // Only the address is captured, so the source container must outlive the factory and the
    // generators it makes.
    const splicora::MediaContainer* container = &source;
    // Readers live as long as the factory (and so the run): one per re-encoded track and file.
    auto readers = std::make_shared<std::vector<std::unique_ptr<media::AudioReader>>>();
    return [container, readers](
               splicora::OutputContainer& output, int track_index,
               const splicora::AudioExportSettings& settings) -> std::unique_ptr<splicora::StreamGenerator> {
        // at() throws std::out_of_range for a bad index; a negative one becomes a huge value in
        // the cast and is caught too.
        const splicora::AudioTrack& track = container->audio_tracks.at(static_cast<std::size_t>(track_index));
        // The mix source below holds a raw pointer to this reader. Each reader is its own heap
        // object, so growth of the vector does not move those already in use.
        readers->push_back(std::make_unique<media::AudioReader>(track));
        exporting::MixAudioStreamSetup setup = exporting::create_mix_audio_stream(output, settings);
        // Flags of 0 let the source's tags replace entries with the same key already on the
        // stream.
        av_dict_copy(&setup.out_stream->metadata, track.av_stream->metadata, 0);
        setup.out_stream->disposition = track.av_stream->disposition;
        // A mix of one source at gain 1.0, so the track needs no encoding path of its own.
        std::vector<exporting::MixSource> sources{{readers->back().get(), 1.0}};
        return std::make_unique<exporting::MixAudioGenerator>(setup, std::move(sources), 0, true);
    };
}

// Only a shortfall throws; extra streams pass. One video, two audio tracks and a mix make 4
// expected, so a file holding 3 fails.
void verify_written_streams(const std::string& path, std::size_t expected) {
    const splicora::FormatContextPtr input = splicora::open_input(
        path.c_str(), {.open = {.message = "The written file cannot be read back: " + path}}, false);
    // Program streams name their streams only in the packets.
    avformat_find_stream_info(input.get(), nullptr);
    std::size_t written = 0;
    for (unsigned i = 0; i < input->nb_streams; ++i) {
        const AVMediaType type = input->streams[i]->codecpar->codec_type;
        // Must count the same kinds as expected_streams does; counting subtitles here could hide a
        // missing audio track.
        if (type == AVMEDIA_TYPE_VIDEO || type == AVMEDIA_TYPE_AUDIO) ++written;
    }
    if (written < expected)
        throw std::runtime_error("The export wrote " + std::to_string(written) + " of the " + std::to_string(expected) +
                                 " streams it was asked for to " + path);
}

}  // namespace vlr::models
