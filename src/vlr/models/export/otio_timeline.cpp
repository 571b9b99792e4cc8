#include "vlr/models/export/otio_timeline.h"

#include "splicora/splicora.h"
#include "vlr/models/export/interchange_common.h"
#include "vlr/models/export/otio_schema.h"

#include <cctype>
#include <stdexcept>

namespace vlr::models::exporters {

namespace {

using splicora::Fraction;

constexpr char RESOLVE_KEY[] = "Resolve_OTIO";
constexpr char KDENLIVE_KEY[] = "kdenlive";
constexpr char KDENLIVE_VERSION[] = "25.12.1";
constexpr char VIDEO_TRACK_NAME[] = "Video 1";
constexpr char VIDEO_CLIP_PREFIX[] = "Clip";
constexpr char FALLBACK_AUDIO_TYPE[] = "Stereo";

// How exact seconds become RationalTime: seconds at rate 1, or unrounded frames at a rate.
struct TimeForm {
    bool frames = false;
    double rate = 1.0;
    Json at(const Fraction& t) const {
        const double seconds = t.to_double();
        return frames ? otio::rational_time(seconds * rate, rate) : otio::rational_time(seconds, 1.0);
    }
    Json range(const Fraction& start, const Fraction& duration) const {
        return otio::time_range(at(start), at(duration));
    }
};

struct AudioSource {
    std::string target;
    std::string layout;
    int stream_index = 0;
    int channels = 0;
};

// One source file as the timeline sees it.
struct Source {
    bool has_video = false;
    std::string video_target;
    std::vector<AudioSource> audio;
    Fraction duration;
    Fraction offset;  // where the file starts on the timeline
};

// What differs between the flavours.
struct Flavour {
    bool resolve = true;
    TimeForm time;
};

Json resolve_metadata(Json values) {
    Json metadata = Json::object();
    metadata[RESOLVE_KEY] = std::move(values);
    return metadata;
}

AudioSource audio_source(const splicora::AudioTrack& track, std::string target) {
    return {std::move(target), channel_layout_name(track), track.index, channel_count(track)};
}

Source single_source(const splicora::MediaContainer& media, const Flavour& flavour) {
    auto target = [&](const std::string& path) {
        return flavour.resolve ? path_final_component(path) : resolved_absolute_path(path);
    };
    Source source;
    source.has_video = media.video_stream != nullptr;
    source.video_target = target(media.path);
    for (const auto& track : media.audio_tracks) source.audio.push_back(audio_source(track, target(track.path)));
    source.duration = media.duration;
    return source;
}

std::vector<Source> joined_sources(const JoinEntryList& entries, const Flavour& flavour) {
    const std::vector<std::string> names = unique_reference_targets(entries);
    std::vector<Source> sources;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const JoinFileEntry& entry = *entries[i];
        Source source;
        source.has_video = entry.has_video;
        source.video_target = flavour.resolve ? names[i] : resolved_absolute_path(entry.path);
        if (entry.media_container)
            for (const auto& track : entry.media_container->audio_tracks)
                source.audio.push_back(audio_source(track, source.video_target));
        source.duration = entry.duration;
        source.offset = entry.cumulative_offset;
        sources.push_back(std::move(source));
    }
    return sources;
}

// Appends the clips of the pieces to a track. `reference_of` gives a piece's media reference on
// this track, or null when its file has nothing there: such a piece is left out, or, with
// `hold_place`, kept as a gap of its length when the timeline keeps its gaps.
template <class ReferenceOf, class MetadataOf>
void fill_track(Json& track, const std::string& clip_prefix, const std::vector<FileSegment>& pieces,
                const std::vector<Source>& sources, bool ripple, bool hold_place, const Flavour& flavour,
                ReferenceOf reference_of, MetadataOf metadata_of) {
    Fraction position;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const FileSegment& piece = pieces[i];
        const Fraction length = piece.local_end - piece.local_start;
        const Json* reference = reference_of(piece);
        if (!reference) {
            if (hold_place && !ripple) {
                otio::append_child(track, otio::gap(otio::time_range_of_duration(flavour.time.at(length))));
                position += length;
            }
            continue;
        }
        if (!ripple) {
            const Fraction expected = sources[static_cast<std::size_t>(piece.file_index)].offset + piece.local_start;
            if (expected > position) {
                otio::append_child(track,
                                   otio::gap(otio::time_range_of_duration(flavour.time.at(expected - position))));
                position = expected;
            }
        }
        const int number = static_cast<int>(i) + 1;
        Json metadata = flavour.resolve ? metadata_of(piece, number) : Json::object();
        otio::append_child(track, otio::clip(clip_prefix + std::to_string(number), *reference,
                                             flavour.time.range(piece.local_start, length), std::move(metadata)));
        position += length;
    }
}

// Builds the tracks of the pieces: one video track (when `with_video`), then `audio_tracks` audio
// tracks. A track's source range, when given, covers `track_duration`.
void build_tracks(Json& timeline, const std::vector<Source>& sources, const std::vector<FileSegment>& pieces,
                  bool with_video, int audio_tracks, bool ripple, const Flavour& flavour,
                  const std::optional<Fraction>& track_duration) {
    auto track_range = [&]() -> Json {
        return track_duration ? flavour.time.range(Fraction(0), *track_duration) : Json(nullptr);
    };
    auto file_range = [&](const Source& s) { return flavour.time.range(Fraction(0), s.duration); };
    auto source_of = [&](const FileSegment& piece) -> const Source& {
        return sources.at(static_cast<std::size_t>(piece.file_index));
    };
    Json& stack = otio::timeline_tracks(timeline);

    if (with_video) {
        std::vector<std::optional<Json>> references;
        for (const auto& s : sources)
            references.push_back(s.has_video
                                     ? std::optional<Json>(otio::external_reference(s.video_target, file_range(s)))
                                     : std::nullopt);
        Json track = otio::track(VIDEO_TRACK_NAME, otio::TRACK_KIND_VIDEO, track_range());
        fill_track(
            track, VIDEO_CLIP_PREFIX, pieces, sources, ripple, false, flavour,
            [&](const FileSegment& p) { return references.at(p.file_index) ? &*references.at(p.file_index) : nullptr; },
            [](const FileSegment&, int number) {
                return resolve_metadata({{"Link Group ID", number}});
            });
        otio::append_child(stack, std::move(track));
    }

    for (int t = 0; t < audio_tracks; ++t) {
        const auto k = static_cast<std::size_t>(t);
        const std::string name = "Audio " + std::to_string(t + 1);
        std::string layout = FALLBACK_AUDIO_TYPE;
        for (const auto& s : sources)
            if (s.audio.size() > k) {
                layout = title_case(s.audio[k].layout);
                break;
            }
        std::vector<std::optional<Json>> references;
        for (const auto& s : sources)
            references.push_back(s.audio.size() > k
                                     ? std::optional<Json>(otio::external_reference(s.audio[k].target, file_range(s)))
                                     : std::nullopt);
        Json metadata = Json::object();
        if (flavour.resolve)
            metadata = resolve_metadata({{"Audio Type", layout}, {"Locked", false}, {"SoloOn", false}});
        Json track = otio::track(name, otio::TRACK_KIND_AUDIO, track_range(), std::move(metadata));
        fill_track(
            track, name + " Clip", pieces, sources, ripple, true, flavour,
            [&](const FileSegment& p) { return references.at(p.file_index) ? &*references.at(p.file_index) : nullptr; },
            [&](const FileSegment& p, int number) {
                const AudioSource& audio = source_of(p).audio[k];
                Json channels = Json::array();
                for (int c = 0; c < audio.channels; ++c)
                    channels.push_back({{"Source Channel ID", c}, {"Source Track ID", audio.stream_index}});
                return resolve_metadata({{"Channels", std::move(channels)}, {"Link Group ID", number}});
            });
        otio::append_child(stack, std::move(track));
    }
}

// Times at the media's frame rate (its sample rate without video), as editors that read the file
// expect; seconds only when the media has neither.
TimeForm media_time_form(const splicora::MediaContainer& media) {
    if (const auto rate = guessed_rate(media); rate && *rate > Fraction(0)) return TimeForm{true, rate->to_double()};
    if (!media.audio_tracks.empty()) {
        if (const int rate = sample_rate(media.audio_tracks.front()); rate > 0)
            return TimeForm{true, static_cast<double>(rate)};
    }
    return TimeForm{};
}

std::vector<FileSegment> segments_as_pieces(const std::vector<KeptSegment>& segments) {
    std::vector<FileSegment> pieces;
    for (const auto& [start, end] : segments) pieces.push_back({0, start, end});
    return pieces;
}

}  // namespace

std::string title_case(const std::string& text) {
    std::string out = text;
    bool after_letter = false;
    for (char& ch : out) {
        const auto c = static_cast<unsigned char>(ch);
        const bool letter = std::isalpha(c) != 0;
        if (letter) ch = static_cast<char>(after_letter ? std::tolower(c) : std::toupper(c));
        after_letter = letter;
    }
    return out;
}

void write_otio_file(const std::string& file_path, const std::string& timeline_name,
                     const splicora::MediaContainer& media, const std::vector<KeptSegment>& positive_segments,
                     bool ripple, const std::optional<JoinEntryList>& file_entries) {
    const Flavour flavour{true, media_time_form(media)};
    Json timeline = otio::timeline(timeline_name, resolve_metadata({{"Resolve OTIO Meta Version", "1.0"}}));
    if (is_multi_file(file_entries)) {
        const auto pieces = split_segments_by_file(positive_segments, file_entries);
        if (!pieces.empty())
            build_tracks(timeline, joined_sources(*file_entries, flavour), pieces, any_file_has_video(*file_entries),
                         max_audio_track_count(*file_entries), ripple, flavour, std::nullopt);
    } else {
        const Source source = single_source(media, flavour);
        build_tracks(timeline, {source}, segments_as_pieces(positive_segments), source.has_video,
                     static_cast<int>(source.audio.size()), ripple, flavour, std::nullopt);
    }
    write_timeline_bytes(file_path, otio::to_json_text(timeline));
}

void write_kdenlive_otio_file(const std::string& file_path, const std::string& timeline_name,
                              const splicora::MediaContainer& media, const std::vector<KeptSegment>& positive_segments,
                              bool ripple, const std::optional<JoinEntryList>& file_entries) {
    const Flavour flavour{false, TimeForm{true, video_format(media, KDENLIVE_VIDEO_REQUIRED).rate.to_double()}};
    Json metadata = Json::object();
    metadata[KDENLIVE_KEY] = {{"version", KDENLIVE_VERSION}};
    Json timeline = otio::timeline(timeline_name, std::move(metadata));

    if (is_multi_file(file_entries)) {
        const auto pieces = split_segments_by_file(positive_segments, file_entries);
        Fraction duration;
        if (ripple)
            duration = pieces_duration(pieces);
        else if (!pieces.empty())
            duration = get_global_position(pieces.back(), *file_entries) +
                       (pieces.back().local_end - pieces.back().local_start);
        build_tracks(timeline, joined_sources(*file_entries, flavour), pieces, true,
                     max_audio_track_count(*file_entries), ripple, flavour, duration);
    } else {
        Fraction duration;
        if (ripple)
            duration = kept_duration(positive_segments);
        else if (!positive_segments.empty())
            duration = positive_segments.back().second;
        const Source source = single_source(media, flavour);
        build_tracks(timeline, {source}, segments_as_pieces(positive_segments), true,
                     static_cast<int>(source.audio.size()), ripple, flavour, duration);
    }
    write_timeline_bytes(file_path, otio::to_json_text(timeline));
}

}  // namespace vlr::models::exporters
