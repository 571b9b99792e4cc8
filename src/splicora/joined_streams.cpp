#include "splicora/joined_streams.h"

#include "splicora/cut_ffmpeg.h"
#include "splicora/media_container.h"
#include "splicora/track_cutters.h"
#include "splicora/video_cutter.h"

namespace splicora {

namespace {

constexpr std::int64_t NO_VIDEO_DTS = -100000000;
constexpr std::int64_t NO_TRACK_PTS = -100000;

}  // namespace

JoinedStreams::JoinedStreams(const MediaContainer& first, OutputContainer& output, const OutputStreamPlan& plan,
                             const VideoSettings& video_settings, std::optional<std::string> log_level,
                             const CancelObject* cancel_object)
    : output_(output),
      first_(first),
      plan_(plan),
      video_settings_(video_settings),
      log_level_(std::move(log_level)),
      cancel_object_(cancel_object),
      video_last_dts_(NO_VIDEO_DTS) {
    if (plan.video && first.video_stream)
        video_setup_ = std::make_unique<VideoStreamSetup>(create_video_output_stream(first, output, video_settings));
}

JoinedStreams::~JoinedStreams() = default;

void JoinedStreams::add_copied_audio(int track) {
    audio_streams_.emplace_back(track, create_audio_output_stream(first_, output_, track));
    audio_positions_[track] = Fraction(0);
    audio_prev_pts_[track] = NO_TRACK_PTS;
}

void JoinedStreams::add_subtitles() {
    for (std::size_t j = 0; j < plan_.subtitles.size(); ++j) {
        const auto& encoder = plan_.subtitles[j];
        if (!encoder) continue;
        const int track = static_cast<int>(j);
        if (encoder->empty()) {
            subtitle_streams_.emplace_back(track, create_subtitle_output_stream(first_, output_, track));
        } else {
            converted_subtitle_streams_.emplace_back(
                track, SubtitleConverter::create_stream(first_, output_, track, *encoder));
        }
        subtitle_positions_[track] = Fraction(0);
        subtitle_prev_pts_[track] = NO_TRACK_PTS;
    }
}

std::vector<std::unique_ptr<StreamGenerator>> JoinedStreams::begin_file(const MediaContainer& mc,
                                                                        const std::vector<CutSegment>& cut_segments,
                                                                        bool keep_encoder_open) {
    std::vector<std::unique_ptr<StreamGenerator>> generators;
    video_cutter_ = nullptr;
    audio_cutters_.clear();
    subtitle_cutters_.clear();
    subtitle_converters_.clear();
    if (video_setup_ && mc.video_stream) {
        const AVRational tb = video_setup_->out_stream->time_base;
        const Fraction current_tb = cut::has_time_base(tb) ? cut::to_fraction(tb) : Fraction(1, 1000);
        std::int64_t adjusted_last_dts = video_last_dts_;
        if (video_last_dts_time_base_ && *video_last_dts_time_base_ != current_tb && video_last_dts_ > 0)
            adjusted_last_dts = (Fraction(video_last_dts_) * *video_last_dts_time_base_ / current_tb).trunc();
        auto cutter = std::make_unique<VideoCutter>(mc, *video_setup_, output_, video_settings_, log_level_,
                                                    video_position_, adjusted_last_dts);
        // A re-encoded stream goes on in the next file's cutter: only the last one drains it.
        cutter->set_keep_encoder_open_at_finish(keep_encoder_open);
        // The cutter stops inside a piece once the run is cancelled (CutCancelled).
        cutter->set_cancel_object(cancel_object_);
        cutter->set_cut_segments(cut_segments);
        video_cutter_ = cutter.get();
        generators.push_back(std::move(cutter));
    }
    for (const auto& [k, stream] : audio_streams_) {
        if (static_cast<std::size_t>(k) >= mc.audio_tracks.size()) continue;
        auto cutter = std::make_unique<PassthruAudioCutter>(mc, stream, k, audio_positions_[k], audio_prev_pts_[k]);
        // The sound goes on without gap or overlap where the file before left off, the offset
        // that leaves carried on as from one kept range to the next.
        if (const auto end = audio_ends_.find(k); end != audio_ends_.end())
            cutter->continue_after({end->second.first, end->second.second});
        audio_cutters_.emplace_back(k, cutter.get());
        generators.push_back(std::move(cutter));
    }
    for (const auto& [j, stream] : subtitle_streams_) {
        if (static_cast<std::size_t>(j) >= mc.subtitle_tracks.size()) continue;
        auto cutter = std::make_unique<SubtitleCutter>(mc, stream, j, subtitle_positions_[j], subtitle_prev_pts_[j]);
        cutter->set_cut_segments(cut_segments);
        subtitle_cutters_.emplace_back(j, cutter.get());
        generators.push_back(std::move(cutter));
    }
    for (const auto& [j, stream] : converted_subtitle_streams_) {
        if (static_cast<std::size_t>(j) >= mc.subtitle_tracks.size()) continue;
        auto converter =
            std::make_unique<SubtitleConverter>(mc, output_, stream, j, subtitle_positions_[j], subtitle_prev_pts_[j]);
        converter->set_cut_segments(cut_segments);
        subtitle_converters_.emplace_back(j, converter.get());
        generators.push_back(std::move(converter));
    }
    return generators;
}

void JoinedStreams::end_file(const std::optional<Fraction>& video_advance) {
    if (video_cutter_) {
        if (video_advance) {
            video_position_ += *video_advance;
        } else {
            video_position_ = video_cutter_->segment_start_in_output;
        }
        video_last_dts_ = video_cutter_->prev_dts();
        video_last_dts_time_base_ = video_cutter_->out_time_base();
    }
    for (const auto& [k, cutter] : audio_cutters_) {
        audio_positions_[k] = cutter->segment_start_in_output;
        audio_prev_pts_[k] = cutter->prev_pts;
        if (const auto end = cutter->sound_end()) audio_ends_[k] = {end->time, end->last_packet};
    }
    for (const auto& [j, cutter] : subtitle_cutters_) {
        subtitle_positions_[j] = cutter->segment_start_in_output;
        subtitle_prev_pts_[j] = cutter->prev_pts;
    }
    for (const auto& [j, converter] : subtitle_converters_) {
        subtitle_positions_[j] = converter->segment_start_in_output();
        subtitle_prev_pts_[j] = converter->prev_pts();
    }
    video_cutter_ = nullptr;
    audio_cutters_.clear();
    subtitle_cutters_.clear();
    subtitle_converters_.clear();
}

}  // namespace splicora
