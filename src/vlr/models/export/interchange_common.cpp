#include "vlr/models/export/interchange_common.h"

#include "splicora/splicora.h"
#include "vlr/core/command_line.h"
#include "vlr/core/json_io.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
}

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <system_error>

namespace vlr::models::exporters {

std::string path_final_component(const std::string& path) {
    std::string name = display_name_of(path);
    if (name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0]))) name = name.substr(2);
    return name;
}

std::string resolved_absolute_path(const std::string& path) { return resolve_startup_file(path).string(); }

std::string normalised_absolute_path(const std::string& path) {
    std::error_code ec;
    std::filesystem::path p(path.empty() ? std::string(".") : path);
    if (p.is_relative()) {
        const auto cwd = std::filesystem::current_path(ec);
        if (!ec) p = cwd / p;
    }
    std::string text = p.lexically_normal().string();
    if (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}

std::optional<splicora::Fraction> guessed_rate(const splicora::MediaContainer& media) {
    if (!media.video_stream || !media.av_container) return std::nullopt;
    const AVRational r = av_guess_frame_rate(media.av_container.get(), media.video_stream, nullptr);
    if (r.num <= 0 || r.den <= 0) return std::nullopt;
    const splicora::Fraction guessed(r.num, r.den);
    // Times in whole milliseconds (Matroska) make a guess such as 59.94006 for 60000/1001: a rate
    // within 1/10000 of a whole number of frames a second, or of one 1000/1001 of it, is that rate.
    const double value = guessed.to_double();
    for (const auto& [scale, base] : {std::pair{1.0, splicora::Fraction(1)}, {1.001, splicora::Fraction(1000, 1001)}}) {
        const double whole = std::round(value * scale);
        if (whole >= 1 && std::abs(value * scale - whole) < 1e-4 * value)
            return splicora::Fraction(static_cast<std::int64_t>(whole)) * base;
    }
    return guessed;
}

VideoFormat video_format(const splicora::MediaContainer& media, const char* no_video_message) {
    if (!media.video_stream) throw std::runtime_error(no_video_message);
    const auto rate = guessed_rate(media);
    if (!rate) throw std::runtime_error(FRAME_RATE_REQUIRED);
    return {media.video_stream->codecpar->width, media.video_stream->codecpar->height, *rate};
}

int sample_rate(const splicora::AudioTrack& track) { return track.av_stream->codecpar->sample_rate; }

int channel_count(const splicora::AudioTrack& track) { return track.av_stream->codecpar->ch_layout.nb_channels; }

std::string channel_layout_name(const splicora::AudioTrack& track) {
    char buf[128] = {};
    if (av_channel_layout_describe(&track.av_stream->codecpar->ch_layout, buf, sizeof buf) < 0) return {};
    return buf;
}

bool is_multi_file(const std::optional<JoinEntryList>& file_entries) {
    return file_entries && file_entries->size() > 1;
}

splicora::Fraction get_global_position(const FileSegment& seg, const JoinEntryList& file_entries) {
    return file_entries.at(static_cast<std::size_t>(seg.file_index))->cumulative_offset + seg.local_start;
}

int max_audio_track_count(const JoinEntryList& file_entries) {
    int most = 0;
    for (const auto& entry : file_entries) most = std::max(most, entry->audio_track_count);
    return most;
}

bool any_file_has_video(const JoinEntryList& file_entries) {
    return std::any_of(file_entries.begin(), file_entries.end(), [](const auto& e) { return e->has_video; });
}

splicora::Fraction kept_duration(const std::vector<KeptSegment>& segments) {
    splicora::Fraction total;
    for (const auto& [start, end] : segments) total += end - start;
    return total;
}

splicora::Fraction pieces_duration(const std::vector<FileSegment>& pieces) {
    splicora::Fraction total;
    for (const auto& piece : pieces) total += piece.local_end - piece.local_start;
    return total;
}

std::int64_t frames_at(const splicora::Fraction& t, const splicora::Fraction& rate) { return (t * rate).round(); }

namespace {

// The rate of the file's pictures, when it has any with times.
std::optional<splicora::Fraction> picture_rate(const splicora::MediaContainer* media) {
    if (!media || !media->video_stream || media->video_frame_times_pts.empty() || !media->video_time_base())
        return std::nullopt;
    return guessed_rate(*media);
}

// A picture index of a file at `own` pictures a second as a frame at `rate`.
std::int64_t rescaled(std::int64_t index, const splicora::Fraction& own, const splicora::Fraction& rate) {
    return own == rate ? index : (splicora::Fraction(index) / own * rate).round();
}

}  // namespace

std::pair<std::int64_t, std::int64_t> kept_frames(const TimelineFile& file, const splicora::Fraction& start,
                                                  const splicora::Fraction& end, const splicora::Fraction& rate) {
    const auto own = picture_rate(file.media);
    if (!own) return {frames_at(start, rate), std::max(frames_at(start, rate), frames_at(end, rate))};
    // The stretch as the engine adjusts it, in absolute times: a picture at t is kept when
    // start <= t < end.
    const auto adjusted = splicora::make_adjusted_segment_times({{start, end}}, *file.media);
    if (adjusted.empty()) return {0, 0};
    const splicora::TickTimes times = file.media->video_frame_times();
    const auto first = std::lower_bound(times.begin(), times.end(), adjusted.front().first) - times.begin();
    const auto last = std::lower_bound(times.begin(), times.end(), adjusted.front().second) - times.begin();
    return {rescaled(first, *own, rate), rescaled(std::max(first, last), *own, rate)};
}

std::int64_t file_frames(const TimelineFile& file, const splicora::Fraction& rate) {
    if (const auto own = picture_rate(file.media))
        return rescaled(static_cast<std::int64_t>(file.media->video_frame_times_pts.size()), *own, rate);
    return frames_at(file.duration, rate);
}

std::vector<FramePiece> frame_pieces(const std::vector<FileSegment>& pieces, const std::vector<TimelineFile>& files,
                                     const splicora::Fraction& rate) {
    std::vector<FramePiece> out;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const FileSegment& piece = pieces[i];
        const TimelineFile& file = files.at(static_cast<std::size_t>(piece.file_index));
        const auto [first, end] = kept_frames(file, piece.local_start, piece.local_end, rate);
        if (end <= first) continue;
        FramePiece frames{piece.file_index, first, end, frames_at(file.offset, rate) + first, i + 1};
        // Pieces that round onto the one before start where it ends.
        if (!out.empty()) frames.position = std::max(frames.position, out.back().position + out.back().length());
        out.push_back(frames);
    }
    return out;
}

std::vector<TimelineFile> single_timeline_file(const splicora::MediaContainer& media) {
    return {TimelineFile{&media, splicora::Fraction(0), media.duration}};
}

std::vector<FileSegment> segments_as_pieces(const std::vector<KeptSegment>& segments) {
    std::vector<FileSegment> pieces;
    for (const auto& [start, end] : segments) pieces.push_back({0, start, end});
    return pieces;
}

std::vector<TimelineFile> joined_timeline_files(const JoinEntryList& file_entries) {
    std::vector<TimelineFile> files;
    for (const auto& entry : file_entries)
        files.push_back({entry->media_container.get(), entry->cumulative_offset, entry->duration});
    return files;
}

std::int64_t frame_pieces_length(const std::vector<FramePiece>& pieces) {
    std::int64_t total = 0;
    for (const auto& piece : pieces) total += piece.length();
    return total;
}

std::int64_t frame_pieces_end(const std::vector<FramePiece>& pieces) {
    return pieces.empty() ? 0 : pieces.back().position + pieces.back().length();
}

std::vector<std::string> unique_file_ids(const JoinEntryList& file_entries) {
    std::vector<std::string> ids;
    std::map<std::string, int> uses;
    for (const auto& entry : file_entries) {
        const std::string name = path_final_component(entry->path);
        const int n = ++uses[name];
        ids.push_back(n == 1 ? name : name + " (" + std::to_string(n) + ")");
    }
    return ids;
}

std::vector<std::string> unique_reference_targets(const JoinEntryList& file_entries) {
    std::map<std::string, std::vector<std::string>> paths_by_name;
    std::vector<std::string> names, resolved;
    for (const auto& entry : file_entries) {
        names.push_back(path_final_component(entry->path));
        resolved.push_back(resolved_absolute_path(entry->path));
        auto& paths = paths_by_name[names.back()];
        if (std::find(paths.begin(), paths.end(), resolved.back()) == paths.end()) paths.push_back(resolved.back());
    }
    for (std::size_t i = 0; i < names.size(); ++i)
        if (paths_by_name[names[i]].size() > 1) names[i] = resolved[i];
    return names;
}

void write_timeline_bytes(const std::string& file_path, std::string_view bytes) {
    std::string error;
    if (!write_file_atomic(file_path, bytes, &error))
        throw std::runtime_error("Could not write timeline file: " + error);
}

}  // namespace vlr::models::exporters
