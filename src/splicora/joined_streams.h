// The copied streams of one output written from several source files in turn (a join): the
// video, the copied audio tracks and the subtitle tracks are made once from the first file and
// its stream plan, and each file's cutters go on where the last file's stopped (the video's time
// and decoding stamps, each track's position and last stamp).
//
//     JoinedStreams streams(first, output, plan, video_settings, log_level, cancel);
//     streams.add_copied_audio(0);                                  // in the output's stream order
//     streams.add_subtitles();
//     for (each file) {
//         auto generators = streams.begin_file(file, cut_segments, later_file_continues_video);
//         ... mux every generator's segments and finish() ...
//         streams.end_file(whole_file ? std::optional(advance) : std::nullopt);
//     }
//
// One thread; the generators of a file must live until its end_file.
#pragma once

#include "splicora/export_plan.h"
#include "splicora/fraction.h"
#include "splicora/output_format.h"
#include "splicora/stream_generator.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct AVStream;
struct AVRational;

namespace splicora {

class MediaContainer;
class OutputContainer;
class VideoCutter;
class PassthruAudioCutter;
class SubtitleCutter;
class SubtitleConverter;
struct VideoStreamSetup;

class JoinedStreams {
public:
    // Makes the video stream when the plan writes it. `first`, `output` and `cancel_object` must
    // outlive this object.
    JoinedStreams(const MediaContainer& first, OutputContainer& output, const OutputStreamPlan& plan,
                  const VideoSettings& video_settings, std::optional<std::string> log_level,
                  const CancelObject* cancel_object);
    ~JoinedStreams();

    // A copied output stream for the first file's audio track `track`.
    void add_copied_audio(int track);
    // The subtitle streams the plan writes (copied, or in the container's text format).
    void add_subtitles();

    // The generators that continue the streams with `source`'s cut segments: the video, the
    // copied audio tracks, then the subtitle tracks (tracks the file lacks are skipped).
    // `keep_encoder_open`: a later file goes on with the re-encoded video stream.
    std::vector<std::unique_ptr<StreamGenerator>> begin_file(const MediaContainer& source,
                                                             const std::vector<CutSegment>& cut_segments,
                                                             bool keep_encoder_open);
    // After the file's generators finished: the video goes on by `video_advance` from where this
    // file's started, or (none) where its last piece ended.
    void end_file(const std::optional<Fraction>& video_advance);

    bool has_video() const { return video_setup_ != nullptr; }

private:
    OutputContainer& output_;
    const MediaContainer& first_;
    const OutputStreamPlan& plan_;
    const VideoSettings& video_settings_;
    std::optional<std::string> log_level_;
    const CancelObject* cancel_object_;
    // The output takes AAC with and without ADTS headers (MPEG-TS); other outputs take it raw.
    bool takes_adts_and_raw_aac_;

    std::unique_ptr<VideoStreamSetup> video_setup_;
    std::vector<std::pair<int, AVStream*>> audio_streams_;
    std::vector<std::pair<int, AVStream*>> subtitle_streams_;
    std::vector<std::pair<int, AVStream*>> converted_subtitle_streams_;

    Fraction video_position_;
    std::int64_t video_last_dts_;
    std::optional<Fraction> video_last_dts_time_base_;
    // A track's last stamp and the ticks it counts in (its file's stream's; none before a file).
    struct CarriedStamp {
        std::int64_t value;
        std::optional<Fraction> time_base;
    };
    // The stamp counted again in `time_base`, the ticks of the next file's stream, which it then counts in.
    static std::int64_t carry_stamp(CarriedStamp& stamp, AVRational time_base);

    std::map<int, Fraction> audio_positions_;
    std::map<int, CarriedStamp> audio_prev_pts_;
    // Where each copied track's sound ended in the file before (its cutter's sound_end).
    std::map<int, std::pair<Fraction, Fraction>> audio_ends_;
    std::map<int, Fraction> subtitle_positions_;
    std::map<int, CarriedStamp> subtitle_prev_pts_;

    // The current file's cutters (owned by the generators begin_file gave).
    VideoCutter* video_cutter_ = nullptr;
    std::vector<std::pair<int, PassthruAudioCutter*>> audio_cutters_;
    std::vector<std::pair<int, SubtitleCutter*>> subtitle_cutters_;
    std::vector<std::pair<int, SubtitleConverter*>> subtitle_converters_;
};

}  // namespace splicora
