// The format of an output file and the streams it gets: the format a file name asks for, the
// muxer that writes it, what that muxer can carry, and the one plan of which source streams go
// into the file and how. Every exporter asks here: the single-file engine, the join and the
// export form; nothing else reads a path's extension or picks a muxer.
//
//     output_format_of("/films/Cut.MP4")          // "mp4"
//     const AVOutputFormat* muxer = output_format_for(path);  // ".ps" is an MPEG program stream
//     OutputStreamPlan plan = plan_output_streams(source, path, {.video = &video, .audio = &audio});
//     if (!plan.refusals.empty()) { /* the first names the stream that cannot be written */ }
//
// Pure functions of their arguments (the muxer checks write throwaway headers in memory); any thread.
#pragma once

#include "splicora/export_plan.h"

extern "C" {
#include <libavcodec/codec_id.h>
#include <libavutil/avutil.h>
}

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct AVCodecParameters;
struct AVOutputFormat;

namespace splicora {

class MediaContainer;

// The format a file name asks for: the text after the last "." of its last component, in lower
// case, without the dot; empty when the name has none (also for a name whose only dots lead it,
// such as ".mp4").
std::string output_format_of(std::string_view path);
// The path without its extension (and without the dot): what a new extension is put after.
std::string_view path_without_format(std::string_view path);

// The muxer a file of that name is written with (".ps" is an MPEG program stream); null when FFmpeg
// knows none for it.
const AVOutputFormat* output_format_for(const std::string& out_path);
// Whether that muxer can carry a stream of these codec parameters: from its codec table when it has
// one, else by writing the header of a throwaway muxer in memory with that one stream.
bool muxer_can_hold(const AVOutputFormat* format, const AVCodecParameters* par);
// Whether the file `out_path` names can carry a stream of these codec parameters.
bool output_can_hold(const std::string& out_path, const AVCodecParameters* par);
// How a subtitle stream of `par` goes into that muxer: "" copied as it is, else the name of the
// text subtitle encoder it is converted with (mov_text, subrip, ass or webvtt, the first the muxer
// holds); none when neither works (bitmap subtitles are never converted).
std::optional<std::string> subtitle_output_codec(const AVOutputFormat* format, const AVCodecParameters* par);
// Whether the muxer writes sound only (an audio file format, or a muxer without a video codec):
// such a file gets neither the source's picture nor its subtitles.
bool writes_sound_only(const AVOutputFormat* format);

// What the caller asks of one output file's streams.
struct StreamChoices {
    // How the video is written; none: cut as SPLICORA mode does (the source's codec copied).
    const VideoSettings* video = nullptr;
    // Per source audio track: "passthru", an encoding (made by the caller), or none (left out).
    // None at all: no audio track is written.
    const AudioExportInfo* audio = nullptr;
    // Per source subtitle track: false leaves it out; a track without a flag is written.
    const std::vector<bool>* subtitle_tracks = nullptr;
};

// A chosen stream the output file cannot carry.
struct StreamRefusal {
    AVMediaType type = AVMEDIA_TYPE_UNKNOWN;
    std::size_t track = 0;  // the track's index among the source's tracks of that type (0 for video)
    AVCodecID codec = AV_CODEC_ID_NONE;
    // The video's codec is the one it would be encoded in (full re-encoding): the cutting run leaves
    // this to the encoder, which names itself when it cannot open; the export form refuses it first.
    bool encoded = false;
};

// The streams one output file gets, decided once before anything is written; the engine follows it.
struct OutputStreamPlan {
    const AVOutputFormat* format = nullptr;    // null: no muxer writes such files (and nothing else is decided)
    std::string container;                     // the muxer's short name in lower case
    bool video = false;                        // the source's video stream is written
    AVCodecID video_codec = AV_CODEC_ID_NONE;  // the codec it is written in (none: not known before the run)
    AudioExportInfo audio;                     // per source audio track, as asked
    // Per source subtitle track: none, not written; "" copied; else the text encoder it is converted with.
    std::vector<std::optional<std::string>> subtitles;
    // The chosen streams the file cannot carry, video first, then audio and subtitles by track.
    std::vector<StreamRefusal> refusals;
};

// The plan of writing `source`'s chosen streams into the file `out_path` names.
OutputStreamPlan plan_output_streams(const MediaContainer& source, const std::string& out_path,
                                     const StreamChoices& choices);

}  // namespace splicora
