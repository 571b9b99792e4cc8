// Which streams an export writes and how: every chosen stream goes into the output, copied when the
// container takes it as it is and converted when it does not (audio re-encoded to a codec the
// container holds, text subtitles written in its text format), or the export is refused before it
// starts with a message that names the stream and the container. After the run the written files
// are checked against the plan, so that an export with a stream missing never counts as done.
//
//     StreamPlan plan = plan_export_streams(source, job);
//     if (!plan.refusal.empty()) { /* show plan.refusal, start nothing */ }
//     options.audio_export_info = &plan.audio;             // "passthru" or the conversion, per track
//     options.stream_plan = &plan.streams;                 // the run follows the plan
//     auto encoder = track_encoder_factory(source);        // makes the re-encoded tracks
//     options.audio_track_encoder = &encoder;
//     ... splicora_cut(...) ...
//     verify_written_streams(path, plan.expected_streams); // throws when a stream is missing
//
// Reads the source container only; any thread.
#pragma once

#include "splicora/splicora.h"
#include "vlr/models/export/export_configuration_model.h"

#include <cstddef>
#include <optional>
#include <string>

namespace splicora {
class MediaContainer;
}

namespace vlr::models {

// How a source audio stream goes into the file `output_path` names: none when it is copied, else
// the encoding it gets (the encoder of the sound-only format's row, such as Opus for ".ogg"; else the first of the container's usual codecs its muxer takes). Throws
// std::runtime_error when no encoder fits the container.
std::optional<splicora::AudioExportSettings> audio_conversion_for(const std::string& output_path,
                                                                  const AVStream* source);

// The encoder of a new audio stream (the mixed track) in a file of that format (extension without
// the dot): the encoder of a sound-only format's row (Opus for "ogg" and "opus"),
// Opus for Matroska and WebM, PCM for MXF and WAV, AC-3 for MPEG program streams, else AAC.
std::string mix_encoder_for(const std::string& output_format);

struct StreamPlan {
    // Per source audio track: "passthru", the conversion, or none (not written).
    splicora::AudioExportInfo audio;
    // Per source subtitle track: whether it is written (the job keeps it and the file takes subtitles).
    std::vector<bool> subtitles;
    // Whether the mixed track is written (the job asks for it).
    bool mix = false;
    // The video and audio streams each output file must hold. (Subtitle streams are not counted:
    // a container may leave out a subtitle stream that has no cue in the kept ranges.)
    std::size_t expected_streams = 0;
    // The first chosen stream that cannot be written, with what to change; empty when all can.
    std::string refusal;
    // The engine's plan of the output's streams (handed to the run as CutOptions::stream_plan).
    splicora::OutputStreamPlan streams;
};

// The plan of one single-file export of `source`: the chosen tracks, then the mixed track when
// asked for (an audio-only file of one track holds one of them: the form refuses more). Reads of
// the job only what decides streams: the output path, the track and subtitle flags, the mix flag,
// the video mode and the encoder.
StreamPlan plan_export_streams(const splicora::MediaContainer& source, const ExportConfig& job);
// How many plans plan_export_streams has made in this process (any thread), so that a test can
// tell how often an export is planned.
std::size_t stream_plans_made();

// Re-encodes a source track through the mixed-audio encoder (the track alone at full level, in its
// own channel layout where the encoder allows it), keeping its metadata and disposition.
splicora::AudioTrackEncoderFactory track_encoder_factory(const splicora::MediaContainer& source);

// Opens a written file and throws std::runtime_error when it holds fewer than `expected` video and
// audio streams together.
void verify_written_streams(const std::string& path, std::size_t expected);

// Whether an audio-only file of that extension holds a single track (MP3, FLAC, WAV, Ogg, M4A, AAC:
// the sound-only table's rows that say so).
bool is_single_track_audio_format(const std::string& ext);

}  // namespace vlr::models
