#include "vlr/models/export/join_files.h"

#include "splicora/splicora.h"
#include "vlr/media/audio_reader.h"
#include "vlr/media/export/audio_mix_generator.h"
#include "vlr/media/export/subtitle_generator.h"

extern "C" {
#include <libavutil/pixdesc.h>
}

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>

#include <unistd.h>

namespace vlr::models {

namespace fs = std::filesystem;
using splicora::CutSegment;
using splicora::Fraction;
using splicora::MediaContainer;
using splicora::VideoExportMode;

namespace {

const splicora::logging::Logger log("vlr.media.join_files");

const Fraction PARTIAL_FILE_TOLERANCE(1, 30);
constexpr char ENCODED_BY_KEY[] = "ENCODED_BY";
constexpr char NO_SEGMENTS[] = "No segments to export";

void remove_quietly(const fs::path& path) {
    std::error_code ec;
    fs::remove(path, ec);
}

// The whole-file rule: a file contributing all of itself moves the video position by its
// pictures' own span, from its first picture to one frame past its last: its pictures go out from
// its first one (the kept range starts there), so the next file's first picture comes a frame
// after this file's last, as in the recording the files were split from. Neither sound stored
// before the first picture (AAC priming, a picture delayed by an edit list) nor sound after the
// last one moves the next file's pictures away from their sound.
Fraction whole_file_video_advance(const MediaContainer& mc) {
    const auto times = mc.video_frame_times();
    const Fraction first = times.front();
    const Fraction last = times.back();
    // One frame: at the stream's frame rate where it names one that agrees with the last step
    // between pictures (within a factor of two: a variable rate names a base rate), else that step.
    const AVRational rate = av_guess_frame_rate(mc.av_container.get(), mc.video_stream, nullptr);
    const std::optional<Fraction> last_step =
        times.size() >= 2 ? std::optional<Fraction>(last - times[times.size() - 2]) : std::nullopt;
    Fraction frame_duration;
    if (rate.num > 0 && rate.den > 0 &&
        (!last_step ||
         (Fraction(rate.den, rate.num) * 2 >= *last_step && Fraction(rate.den, rate.num) <= *last_step * 2))) {
        frame_duration = Fraction(rate.den, rate.num);
    } else if (last_step && *last_step > Fraction(0)) {
        frame_duration = *last_step;
    } else {
        // Below one frame per second there is no whole frame rate: one second per frame.
        frame_duration = Fraction(1);
    }
    return last + frame_duration - first;
}

// A stream opened just to read its parameters.
struct Probe {
    splicora::FormatContextPtr ctx;
    explicit Probe(const std::string& path) {
        ctx = splicora::open_input(path.c_str(), {.open = {.file = path}, .stream_info = {.file = path}});
    }
    const AVStream* first(AVMediaType type, int skip = 0) const {
        for (unsigned i = 0; i < ctx->nb_streams; ++i) {
            const AVStream* s = ctx->streams[i];
            if (s->codecpar->codec_type != type || (s->disposition & AV_DISPOSITION_ATTACHED_PIC)) continue;
            if (skip-- == 0) return s;
        }
        return nullptr;
    }
};

std::string codec_name(const AVCodecParameters* par) { return avcodec_get_name(par->codec_id); }

}  // namespace

std::vector<JoinRange> get_file_segments(const std::optional<std::vector<JoinRange>>& global_segments,
                                         const Fraction& file_start, const Fraction& file_end) {
    const Fraction file_duration = file_end - file_start;
    if (!global_segments) return {{Fraction(0), file_duration}};
    std::vector<JoinRange> out;
    for (const auto& [seg_start, seg_end] : *global_segments) {
        if (seg_end <= file_start || seg_start >= file_end) continue;
        const Fraction local_start = splicora::max(Fraction(0), seg_start - file_start);
        const Fraction local_end = splicora::min(file_duration, seg_end - file_start);
        if (local_start < local_end) out.emplace_back(local_start, local_end);
    }
    return out;
}

namespace {

using splicora::FailureKind;

std::string ratio_text(int a, int b, const char* between) { return std::to_string(a) + between + std::to_string(b); }

// Whether two streams of one codec are configured alike: the same extradata, or for H.264 and
// H.265 the same parameter sets, whether stored as Annex B (MPEG-TS) or in an avcC or hvcC
// record (MP4, Matroska): one encode remuxed into other containers joins as one stream.
bool same_video_configuration(const AVCodecParameters* a, const AVCodecParameters* b) {
    const auto bytes = [](const AVCodecParameters* p) {
        return splicora::Bytes(p->extradata,
                               p->extradata && p->extradata_size > 0 ? static_cast<std::size_t>(p->extradata_size) : 0);
    };
    const splicora::Bytes x = bytes(a);
    const splicora::Bytes y = bytes(b);
    if (std::equal(x.begin(), x.end(), y.begin(), y.end())) return true;
    if (a->codec_id != AV_CODEC_ID_H264 && a->codec_id != AV_CODEC_ID_HEVC) return false;
    const bool hevc = a->codec_id == AV_CODEC_ID_HEVC;
    auto units_x = splicora::extradata_parameter_sets(x, hevc);
    auto units_y = splicora::extradata_parameter_sets(y, hevc);
    if (units_x.empty() || units_y.empty()) return false;
    std::sort(units_x.begin(), units_x.end());
    std::sort(units_y.begin(), units_y.end());
    units_x.erase(std::unique(units_x.begin(), units_x.end()), units_x.end());
    units_y.erase(std::unique(units_y.begin(), units_y.end()), units_y.end());
    return units_x == units_y;
}

}  // namespace

JoinRefusal join_incompatibility(const std::string& first_path, const std::string& other_path, bool copy_video,
                                 const splicora::AudioExportInfo* audio_export_info) {
    const Probe first(first_path);
    const Probe other(other_path);
    const std::string name = fs::path(other_path).filename().string();
    const AVStream* v0 = first.first(AVMEDIA_TYPE_VIDEO);
    const AVStream* v1 = other.first(AVMEDIA_TYPE_VIDEO);
    if (v0 && v1) {
        const AVCodecParameters* a = v0->codecpar;
        const AVCodecParameters* b = v1->codecpar;
        if (copy_video) {
            if (a->codec_id != b->codec_id)
                return {FailureKind::JoinVideoCodecDiffers, {name, codec_name(b), codec_name(a)}};
            if (a->width != b->width || a->height != b->height)
                return {FailureKind::JoinResolutionDiffers,
                        {name, ratio_text(b->width, b->height, "x"), ratio_text(a->width, a->height, "x")}};
            if (a->format != b->format) {
                const char* fa = av_get_pix_fmt_name(static_cast<AVPixelFormat>(a->format));
                const char* fb = av_get_pix_fmt_name(static_cast<AVPixelFormat>(b->format));
                return {FailureKind::JoinPixelFormatDiffers, {name, fb ? fb : "unknown", fa ? fa : "unknown"}};
            }
            if (!same_video_configuration(a, b)) return {FailureKind::JoinVideoConfigurationDiffers, {name}};
        }
        // Every frame must keep a tick of its own in the first file's time base.
        const AVRational rate = av_guess_frame_rate(other.ctx.get(), const_cast<AVStream*>(v1), nullptr);
        if (rate.num > 0 && rate.den > 0 && av_cmp_q(av_inv_q(rate), v0->time_base) < 0)
            return {FailureKind::JoinTimeBaseTooCoarse,
                    {name, ratio_text(v0->time_base.num, v0->time_base.den, "/"), ratio_text(rate.num, rate.den, "/")}};
    }
    if (audio_export_info) {
        for (std::size_t k = 0; k < audio_export_info->output_tracks.size(); ++k) {
            const auto& entry = audio_export_info->output_tracks[k];
            if (!entry || entry->codec != "passthru") continue;
            const AVStream* a0 = first.first(AVMEDIA_TYPE_AUDIO, static_cast<int>(k));
            const AVStream* a1 = other.first(AVMEDIA_TYPE_AUDIO, static_cast<int>(k));
            if (!a0 || !a1) continue;
            const AVCodecParameters* a = a0->codecpar;
            const AVCodecParameters* b = a1->codecpar;
            const std::string track = std::to_string(k + 1);
            if (a->codec_id != b->codec_id)
                return {FailureKind::JoinAudioCodecDiffers, {name, track, codec_name(b), codec_name(a)}};
            if (a->sample_rate != b->sample_rate)
                return {FailureKind::JoinAudioRateDiffers,
                        {name, track, std::to_string(b->sample_rate), std::to_string(a->sample_rate)}};
            if (a->ch_layout.nb_channels != b->ch_layout.nb_channels)
                return {
                    FailureKind::JoinAudioChannelsDiffer,
                    {name, track, std::to_string(b->ch_layout.nb_channels), std::to_string(a->ch_layout.nb_channels)}};
        }
    }
    return {};
}

namespace {

// Everything one file contributes, alive until the next file's takes its place.
struct FileGenerators {
    std::shared_ptr<const MediaContainer> container;  // none for the first file
    std::vector<std::unique_ptr<media::AudioReader>> readers;
    std::vector<std::unique_ptr<splicora::StreamGenerator>> generators;
    // One per encoded stream (converted tracks and mixed tracks, in the joiner's order).
    std::vector<exporting::BufferedMixStream*> encoded_generators;
};

// An output audio stream that is encoded from decoded source audio: a source track the container
// cannot hold as it is (one level of 1 for it), or a mixed track.
struct EncodedStream {
    exporting::MixAudioStreamSetup setup;
    std::vector<double> track_levels;
    std::int64_t next_pts = 0;
};

class Joiner {
public:
    Joiner(const std::vector<std::string>& inputs, const std::string& output_path, const JoinOptions& options)
        : inputs_(inputs), target_(output_path), options_(options) {}

    void run();

private:
    bool cancelled() const { return options_.cancel_object && options_.cancel_object->cancelled.load(); }
    void emit_progress(long long value) const {
        if (options_.progress) options_.progress->emit(value);
    }
    void set_up_streams(splicora::OutputContainer& output);
    void convert_subtitles_stored_otherwise();
    void check_inputs() const;
    bool later_file_contributes(const Fraction& file_end, std::size_t file_idx) const;
    // The container given for the file, else the file opened and indexed now.
    std::shared_ptr<const MediaContainer> container_of(std::size_t file_idx) const;
    // Returns false when the run was cancelled inside the file.
    bool write_file(splicora::OutputContainer& output, std::size_t file_idx, FileGenerators& file);

    const std::vector<std::string>& inputs_;
    const std::string target_;
    const JoinOptions& options_;

    std::shared_ptr<const MediaContainer> master_;
    std::optional<splicora::VideoSettings> video_settings_;
    // The first file's streams: which are written and how, decided once for the whole join.
    splicora::OutputStreamPlan plan_;
    std::unique_ptr<splicora::JoinedStreams> copied_;
    std::vector<EncodedStream> encoded_;
    std::unique_ptr<exporting::TranscriptionSubtitleGenerator> transcript_;
    Fraction cumulative_offset_;
    Fraction total_duration_;
};

void Joiner::check_inputs() const {
    const bool copy_video = !video_settings_ || video_settings_->mode != VideoExportMode::RECODE;
    for (std::size_t i = 1; i < inputs_.size(); ++i) {
        if (const JoinRefusal why =
                join_incompatibility(inputs_[0], inputs_[i], copy_video, options_.audio_export_info))
            throw splicora::FailureError(why);
    }
}

void Joiner::set_up_streams(splicora::OutputContainer& output) {
    const splicora::OutputStreamPlan& plan = plan_;
    av_dict_set(&output.get()->metadata, ENCODED_BY_KEY, options_.encoded_by.c_str(), 0);
    const std::string container = output.container_name();
    const auto refusal = [&plan](AVMediaType type, std::size_t track) -> const splicora::StreamRefusal* {
        for (const splicora::StreamRefusal& r : plan.refusals)
            if (r.type == type && r.track == track && !r.encoded) return &r;
        return nullptr;
    };
    if (plan.video) {
        if (refusal(AVMEDIA_TYPE_VIDEO, 0))
            throw std::runtime_error("The " + container + " format cannot hold the " +
                                     codec_name(master_->video_stream->codecpar) + " video without re-encoding it");
    }
    copied_ = std::make_unique<splicora::JoinedStreams>(*master_, output, plan, *video_settings_, options_.log_level,
                                                        options_.cancel_object);
    if (options_.audio_export_info) {
        const auto& tracks = options_.audio_export_info->output_tracks;
        for (std::size_t k = 0; k < tracks.size(); ++k) {
            if (!tracks[k] || k >= master_->audio_tracks.size()) continue;
            const int track = static_cast<int>(k);
            if (tracks[k]->codec == "passthru") {
                copied_->add_copied_audio(track);
                continue;
            }
            // Re-encoded from each file's track in turn, tagged like the first file's.
            const AVStream* source = master_->audio_tracks[k].av_stream;
            EncodedStream encoded{exporting::create_mix_audio_stream(output, *tracks[k]), {}};
            av_dict_copy(&encoded.setup.out_stream->metadata, source->metadata, 0);
            encoded.setup.out_stream->disposition = source->disposition;
            encoded.track_levels.assign(k + 1, 0.0);
            encoded.track_levels[k] = 1.0;
            encoded_.push_back(std::move(encoded));
        }
    }
    // An audio-only file takes no subtitles (the plan leaves them out).
    for (const splicora::StreamRefusal& refused : plan.refusals) {
        if (refused.type != AVMEDIA_TYPE_SUBTITLE) continue;
        throw std::runtime_error("Subtitle track " + std::to_string(refused.track + 1) + " (" +
                                 avcodec_get_name(refused.codec) + ") cannot be written to the " + container +
                                 " format");
    }
    copied_->add_subtitles();
    for (const MixAudioConfig& config : options_.mix_audio_config)
        encoded_.push_back({exporting::create_mix_audio_stream(output, config.export_settings), config.track_levels});
    if (options_.subtitle_segments && !options_.subtitle_segments->empty())
        transcript_ = std::make_unique<exporting::TranscriptionSubtitleGenerator>(output, options_.subtitle_segments);
}

// A copied subtitle track that a later file stores in another codec (MP4's mov_text after
// Matroska's SubRip) would carry cues the output stream's codec cannot read: the track's cues are
// converted instead, each file's from its own codec into the first file's. Cues that cannot be
// converted so (pictures, or a codec without an encoder) refuse the join before it writes.
void Joiner::convert_subtitles_stored_otherwise() {
    for (std::size_t k = 0; k < plan_.subtitles.size(); ++k) {
        std::optional<std::string>& encoder = plan_.subtitles[k];
        if (!encoder || !encoder->empty()) continue;
        const int track = static_cast<int>(k);
        const AVCodecParameters* first = splicora::source_subtitle_stream(*master_, track)->codecpar;
        for (std::size_t i = 1; i < inputs_.size(); ++i) {
            const Probe other(inputs_[i]);
            const AVStream* stream = other.first(AVMEDIA_TYPE_SUBTITLE, track);
            if (!stream || stream->codecpar->codec_id == first->codec_id) continue;
            const AVCodecDescriptor* from = avcodec_descriptor_get(stream->codecpar->codec_id);
            const AVCodecDescriptor* to = avcodec_descriptor_get(first->codec_id);
            const AVCodec* text_encoder = avcodec_find_encoder(first->codec_id);
            const bool text =
                from && to && (from->props & AV_CODEC_PROP_TEXT_SUB) && (to->props & AV_CODEC_PROP_TEXT_SUB);
            if (!text || !text_encoder || !avcodec_find_decoder(stream->codecpar->codec_id))
                throw splicora::FailureError({FailureKind::JoinSubtitleCodecDiffers,
                                              {fs::path(inputs_[i]).filename().string(), std::to_string(k + 1),
                                               codec_name(stream->codecpar), codec_name(first)}});
            encoder = std::string(text_encoder->name);
            break;
        }
    }
}

std::shared_ptr<const MediaContainer> Joiner::container_of(std::size_t file_idx) const {
    if (file_idx < options_.containers.size()) {
        const auto& given = options_.containers[file_idx];
        if (given && !given->is_closed() && given->path == inputs_[file_idx]) return given;
    }
    return std::make_shared<const MediaContainer>(inputs_[file_idx], options_.index_helpers);
}

bool Joiner::later_file_contributes(const Fraction& file_end, std::size_t file_idx) const {
    if (file_idx + 1 >= inputs_.size()) return false;
    if (!options_.positive_segments) return true;
    return std::any_of(options_.positive_segments->begin(), options_.positive_segments->end(),
                       [&](const JoinRange& r) { return r.second > file_end && r.first < r.second; });
}

bool Joiner::write_file(splicora::OutputContainer& output, std::size_t file_idx, FileGenerators& file) {
    const MediaContainer& mc = file.container ? *file.container : *master_;
    const Fraction file_start = cumulative_offset_;
    const Fraction file_end = file_start + mc.duration;
    const auto file_segments = get_file_segments(options_.positive_segments, file_start, file_end);
    cumulative_offset_ = file_end;
    if (file_segments.empty()) return true;

    const auto adjusted = splicora::make_adjusted_segment_times(file_segments, mc);
    auto cut_segments = splicora::make_cut_segments(mc, adjusted, false);
    const bool recode = video_settings_ && video_settings_->mode == VideoExportMode::RECODE;
    if (recode)
        for (auto& c : cut_segments) c.require_recode = true;

    file.generators = copied_->begin_file(mc, cut_segments, recode && later_file_contributes(file_end, file_idx));
    for (const EncodedStream& encoded : encoded_) {
        std::vector<exporting::MixSource> sources;
        for (std::size_t t = 0; t < encoded.track_levels.size(); ++t) {
            if (!(encoded.track_levels[t] > 0.0) || t >= mc.audio_tracks.size()) continue;
            file.readers.push_back(std::make_unique<media::AudioReader>(mc.audio_tracks[t]));
            sources.emplace_back(file.readers.back().get(), encoded.track_levels[t]);
        }
        std::unique_ptr<exporting::BufferedMixStream> generator;
        if (!sources.empty()) {
            generator =
                std::make_unique<exporting::MixAudioGenerator>(encoded.setup, std::move(sources), encoded.next_pts);
        } else {
            generator = std::make_unique<exporting::SilenceAudioGenerator>(encoded.setup, encoded.next_pts);
        }
        file.encoded_generators.push_back(generator.get());
        file.generators.push_back(std::move(generator));
    }

    if (!output.header_written()) output.write_header({{"max_interleave_delta", "0"}});

    for (const CutSegment& c : cut_segments) {
        if (cancelled()) return false;
        if (!(c.start_time < c.end_time)) {
            log.warning("Skipping invalid segment: start_time %s >= end_time %s", c.start_time.to_string().c_str(),
                        c.end_time.to_string().c_str());
            continue;
        }
        for (auto& g : file.generators)
            for (auto& packet : g->segment(c)) output.mux(std::move(packet));
        if (transcript_)
            for (auto& packet : transcript_->segment(c)) output.mux(std::move(packet));
    }
    for (auto& g : file.generators)
        for (auto& packet : g->finish()) output.mux(std::move(packet));

    Fraction kept;
    for (const auto& [s, e] : file_segments) kept += e - s;
    const bool is_partial_file = options_.positive_segments && (kept - mc.duration).abs() > PARTIAL_FILE_TOLERANCE;
    if (is_partial_file || mc.video_frame_times().empty()) {
        copied_->end_file(std::nullopt);
    } else {
        copied_->end_file(whole_file_video_advance(mc));
    }
    for (std::size_t i = 0; i < file.encoded_generators.size(); ++i)
        encoded_[i].next_pts = static_cast<std::int64_t>(std::trunc(file.encoded_generators[i]->pts()));
    return true;
}

void Joiner::run() {
    if (inputs_.empty()) throw std::invalid_argument("No files to join");
    video_settings_ = options_.video_settings;
    check_inputs();
    master_ = container_of(0);
    emit_progress(static_cast<long long>(inputs_.size()));

    splicora::remove_stale_partials(fs::path(target_).parent_path());
    const fs::path temp = splicora::partial_path_beside(target_, "j");
    bool complete = true;
    try {
        // Which streams go out and how: the first file's, decided once for the whole join.
        if (!video_settings_)
            video_settings_ = splicora::VideoSettings{VideoExportMode::SPLICORA, splicora::VideoExportQuality::NORMAL};
        plan_ = splicora::plan_output_streams(*master_, target_,
                                              {.video = &*video_settings_,
                                               .audio = options_.audio_export_info,
                                               .subtitle_tracks = &options_.subtitle_tracks});
        convert_subtitles_stored_otherwise();
        // A file whose pictures no mode can put in order is refused, as a single export of it
        // is, before anything is written.
        if (plan_.video)
            for (const std::string& input : inputs_)
                if (splicora::pictures_shown_out_of_stored_order(input))
                    throw std::runtime_error(fs::path(input).filename().string() + ": " +
                                             splicora::PICTURES_IN_DECODING_ORDER);
        splicora::OutputContainer output(temp.string(), plan_.format && plan_.format->name ? plan_.format->name : "",
                                         target_);
        set_up_streams(output);
        FileGenerators current;
        for (std::size_t file_idx = 0; file_idx < inputs_.size(); ++file_idx) {
            if (cancelled()) {
                complete = false;
                break;
            }
            emit_progress(static_cast<long long>(file_idx));
            FileGenerators next;
            if (file_idx > 0) next.container = container_of(file_idx);
            if (!write_file(output, file_idx, next)) {
                complete = false;
                break;
            }
            current = std::move(next);  // the previous file's container and generators go here
        }
        if (complete && output.header_written()) {
            for (EncodedStream& encoded : encoded_)
                for (auto& packet : encoded.setup.encoder->drain()) output.mux(std::move(packet));
            if (transcript_)
                for (auto& packet : transcript_->finish()) output.mux(std::move(packet));
        }
        emit_progress(static_cast<long long>(inputs_.size()));
        if (complete && !output.header_written()) throw std::runtime_error(NO_SEGMENTS);
        // A cancelled file is not finished: it is deleted below.
        if (complete && !cancelled()) output.close();
    } catch (const splicora::CutCancelled&) {
        remove_quietly(temp);
        return;
    } catch (...) {
        remove_quietly(temp);
        throw;
    }
    if (!complete || cancelled()) {
        remove_quietly(temp);
        return;
    }
    std::optional<std::string> unsynced = splicora::commit_written_file(temp, target_);
    if (unsynced && options_.folder_not_synced) *options_.folder_not_synced = std::move(unsynced);
}

}  // namespace

void join_files(const std::vector<std::string>& input_paths, const std::string& output_path,
                const JoinOptions& options) {
    Joiner(input_paths, output_path, options).run();
}

}  // namespace vlr::models
