/*
 * Turns kept segments into OpenTimelineIO documents for Resolve and Kdenlive along one shared
 * path. A writer picks the frame rate, cuts the segments into frame pieces, describes the source
 * files, lays the pieces out on tracks and writes the text last. One rate counts the frames of
 * every file, whatever that file's own rate. A piece finds its file by index, so the sources and
 * the pieces must come from the same join list in the same order. The Flavour carries what differs
 * on the way: reference targets, metadata and the rate.
 */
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

// How frame counts become RationalTime: whole frames at the timeline's rate.
struct TimeForm {
    Fraction rate{1};
    // The count stays a whole number and only the rate is rounded to a double, as with 30000/1001.
    Json at(std::int64_t frames) const { return otio::rational_time(static_cast<double>(frames), rate.to_double()); }
    // The second argument is a length, not an end: range(10, 5) covers frames 10 to 14.
    Json range(std::int64_t start, std::int64_t duration) const { return otio::time_range(at(start), at(duration)); }
};

// One audio track of a source file. It has its own target because the tracks of a single project
// carry their own paths, which may differ from the video's.
struct AudioSource {
    std::string target;
    std::string layout;
    // Written as the "Source Track ID" of each channel in the Resolve metadata.
    int stream_index = 0;
    int channels = 0;
};

// One source file as the timeline sees it.
struct Source {
    bool has_video = false;
    std::string video_target;
    std::vector<AudioSource> audio;
    std::int64_t video_frames = 0;  // its pictures
    std::int64_t audio_frames = 0;  // its whole length, its sound included
};

// What differs between the flavours.
struct Flavour {
    // True gives file-name targets and Resolve metadata; false gives absolute paths and leaves the
    // metadata of clips and tracks empty.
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

void set_lengths(Source& source, const TimelineFile& file, const Flavour& flavour) {
    source.video_frames = file_frames(file, flavour.time.rate);
    // The maximum keeps the sound's available range from ending before that of the pictures. At
    // rate 25, 250 pictures in a file of 10.4 seconds give 260 audio frames.
    source.audio_frames = std::max(source.video_frames, frames_at(file.duration, flavour.time.rate));
}

Source single_source(const splicora::MediaContainer& media, const Flavour& flavour) {
    auto target = [&](const std::string& path) {
        return flavour.resolve ? path_final_component(path) : resolved_absolute_path(path);
    };
    Source source;
    source.has_video = media.video_stream != nullptr;
    source.video_target = target(media.path);
    for (const auto& track : media.audio_tracks) source.audio.push_back(audio_source(track, target(track.path)));
    // Needs at least one entry from single_timeline_file, as front() on an empty list is
    // undefined.
    set_lengths(source, single_timeline_file(media).front(), flavour);
    return source;
}

// Yields exactly one source per entry, even for an entry without video or sound. Skipping one
// would shift the indexes that the pieces' file_index refers to.
std::vector<Source> joined_sources(const JoinEntryList& entries, const Flavour& flavour) {
    const std::vector<std::string> names = unique_reference_targets(entries);
    const std::vector<TimelineFile> files = joined_timeline_files(entries);
    std::vector<Source> sources;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const JoinFileEntry& entry = *entries[i];
        Source source;
        source.has_video = entry.has_video;
        source.video_target = flavour.resolve ? names[i] : resolved_absolute_path(entry.path);
        // An entry without a container gets no audio sources, so its pieces find no reference on
        // the audio tracks. The tracks found here share the video target, which must therefore be
        // set before this point.
        if (entry.media_container)
            for (const auto& track : entry.media_container->audio_tracks)
                source.audio.push_back(audio_source(track, source.video_target));
        set_lengths(source, files[i], flavour);
        sources.push_back(std::move(source));
    }
    return sources;
}

// Appends the clips of the pieces to a track. `reference_of` gives a piece's media reference on
// this track, or null when its file has nothing there: such a piece is left out, or, with
// `hold_place`, kept as a gap of its length when the timeline keeps its gaps.
template <class ReferenceOf, class MetadataOf>
void fill_track(Json& track, const std::string& clip_prefix, const std::vector<FramePiece>& pieces, bool ripple,
                bool hold_place, const Flavour& flavour, ReferenceOf reference_of, MetadataOf metadata_of) {
    // The timeline frame at which the track built so far ends. Without ripple, a piece at 0 of
    // length 50 and one at 120 of length 30 give a clip, a gap of 70 and a clip, ending at 150.
    std::int64_t position = 0;
    for (const FramePiece& piece : pieces) {
        const Json* reference = reference_of(piece);
        if (!reference) {
            // The gap covers the piece's own length only; the next clip still lands correctly
            // because it measures its gap from `position`. If a piece at 100 of length 50 has no
            // reference, a gap of 50 is added, and a clip due at 200 then gets a gap of 150.
            if (hold_place && !ripple) {
                otio::append_child(track, otio::gap(flavour.time.range(0, piece.length())));
                position += piece.length();
            }
            continue;
        }
        if (!ripple && piece.position > position) {
            otio::append_child(track, otio::gap(flavour.time.range(0, piece.position - position)));
            position = piece.position;
        }
        const int number = static_cast<int>(piece.number);
        // The callback runs only for Resolve, and only after a reference was found for the piece;
        // the audio callback depends on that.
        Json metadata = flavour.resolve ? metadata_of(piece, number) : Json::object();
        // The source range counts from the file's first frame, not the timeline's: a piece with
        // first 240 and length 48 reads frames 240 to 287. The reference is copied into each clip,
        // so one per source serves all its pieces.
        otio::append_child(track, otio::clip(clip_prefix + std::to_string(number), *reference,
                                             flavour.time.range(piece.first, piece.length()), std::move(metadata)));
        position += piece.length();
    }
}

// Builds the tracks of the pieces: one video track (when `with_video`), then `audio_tracks` audio
// tracks. A track's source range, when given, covers `track_frames`.
void build_tracks(Json& timeline, const std::vector<Source>& sources, const std::vector<FramePiece>& pieces,
                  bool with_video, int audio_tracks, bool ripple, const Flavour& flavour,
                  const std::optional<std::int64_t>& track_frames) {
    auto track_range = [&]() -> Json { return track_frames ? flavour.time.range(0, *track_frames) : Json(nullptr); };
    auto source_of = [&](const FramePiece& piece) -> const Source& {
        // at() throws on an index outside the sources instead of reading past them.
        return sources.at(static_cast<std::size_t>(piece.file_index));
    };
    // Must stay a reference, or the tracks would be added to a copy.
    Json& stack = otio::timeline_tracks(timeline);

    if (with_video) {
        // One slot per source, empty where there is no video, so that file_index can address it
        // directly. The list is complete before fill_track takes pointers into it.
        std::vector<std::optional<Json>> references;
        for (const auto& s : sources)
            references.push_back(s.has_video ? std::optional<Json>(otio::external_reference(
                                                   s.video_target, flavour.time.range(0, s.video_frames)))
                                             : std::nullopt);
        Json track = otio::track(VIDEO_TRACK_NAME, otio::TRACK_KIND_VIDEO, track_range());
        fill_track(
            track, VIDEO_CLIP_PREFIX, pieces, ripple, false, flavour,
            [&](const FramePiece& p) { return references.at(p.file_index) ? &*references.at(p.file_index) : nullptr; },
            [](const FramePiece&, int number) {
                // The audio clips of the same piece carry the same number, which puts picture and
                // sound in one link group.
                return resolve_metadata({{"Link Group ID", number}});
            });
        // Moved in only once filled, because the local track is spent afterwards.
        otio::append_child(stack, std::move(track));
    }

    for (int t = 0; t < audio_tracks; ++t) {
        const auto k = static_cast<std::size_t>(t);
        // Names count from 1 while the index counts from 0; the third piece's clip on the first
        // track, if numbered 3, is called "Audio 1 Clip3".
        const std::string name = "Audio " + std::to_string(t + 1);
        std::string layout = FALLBACK_AUDIO_TYPE;
        // The first source that has this track decides the type for the whole track, even if later
        // files use another layout.
        for (const auto& s : sources)
            if (s.audio.size() > k) {
                layout = title_case(s.audio[k].layout);
                break;
            }
        // A file with fewer audio tracks leaves its slot empty here. In a join of files with two
        // tracks and one, the second file's pieces become gaps on "Audio 2" when ripple is off.
        std::vector<std::optional<Json>> references;
        for (const auto& s : sources)
            references.push_back(s.audio.size() > k ? std::optional<Json>(otio::external_reference(
                                                          s.audio[k].target, flavour.time.range(0, s.audio_frames)))
                                                    : std::nullopt);
        Json metadata = Json::object();
        if (flavour.resolve)
            metadata = resolve_metadata({{"Audio Type", layout}, {"Locked", false}, {"SoloOn", false}});
        Json track = otio::track(name, otio::TRACK_KIND_AUDIO, track_range(), std::move(metadata));
        fill_track(
            track, name + " Clip", pieces, ripple, true, flavour,
            [&](const FramePiece& p) { return references.at(p.file_index) ? &*references.at(p.file_index) : nullptr; },
            [&](const FramePiece& p, int number) {
                // Indexing needs no check: a reference exists only when this source has a track k.
                const AudioSource& audio = source_of(p).audio[k];
                Json channels = Json::array();
                // A two-channel track at stream index 1 gives the pairs channel 0, track 1 and
                // channel 1, track 1.
                for (int c = 0; c < audio.channels; ++c)
                    channels.push_back({{"Source Channel ID", c}, {"Source Track ID", audio.stream_index}});
                return resolve_metadata({{"Channels", std::move(channels)}, {"Link Group ID", number}});
            });
        otio::append_child(stack, std::move(track));
    }
}

// Frames at the media's frame rate (its sample rate without video), as editors that read the file
// expect; milliseconds when the media has neither.
TimeForm media_time_form(const splicora::MediaContainer& media) {
    // A missing, zero or negative rate falls through to the audio, since a rate must be positive
    // to count frames.
    if (const auto rate = guessed_rate(media); rate && *rate > Fraction(0)) return TimeForm{*rate};
    if (!media.audio_tracks.empty()) {
        // Here one frame is one sample, so a second at 48000 Hz counts 48000 frames. Only the
        // first audio track is asked.
        if (const int rate = sample_rate(media.audio_tracks.front()); rate > 0) return TimeForm{Fraction(rate)};
    }
    return TimeForm{Fraction(1000)};
}

}  // namespace

std::string title_case(const std::string& text) {
    std::string out = text;
    bool after_letter = false;
    for (char& ch : out) {
        // isalpha and its relatives are undefined for negative values, which a plain char can hold
        // for bytes beyond ASCII.
        const auto c = static_cast<unsigned char>(ch);
        const bool letter = std::isalpha(c) != 0;
        if (letter) ch = static_cast<char>(after_letter ? std::tolower(c) : std::toupper(c));
        // Digits and punctuation reset this, so the next letter is a capital again.
        after_letter = letter;
    }
    return out;
}

void write_otio_file(const std::string& file_path, const std::string& timeline_name,
                     const splicora::MediaContainer& media, const std::vector<KeptSegment>& positive_segments,
                     bool ripple, const std::optional<JoinEntryList>& file_entries) {
    // For a join too, the rate comes from `media`, and every file is counted at it.
    const Flavour flavour{true, media_time_form(media)};
    Json timeline = otio::timeline(timeline_name, resolve_metadata({{"Resolve OTIO Meta Version", "1.0"}}));
    if (is_multi_file(file_entries)) {
        const auto pieces = frame_pieces(split_segments_by_file(positive_segments, file_entries),
                                         joined_timeline_files(*file_entries), flavour.time.rate);
        // A join with nothing kept gives a timeline without tracks, while the single-file branch
        // still adds its tracks, empty.
        if (!pieces.empty())
            build_tracks(timeline, joined_sources(*file_entries, flavour), pieces, any_file_has_video(*file_entries),
                         max_audio_track_count(*file_entries), ripple, flavour, std::nullopt);
    } else {
        const Source source = single_source(media, flavour);
        const auto pieces =
            frame_pieces(segments_as_pieces(positive_segments), single_timeline_file(media), flavour.time.rate);
        build_tracks(timeline, {source}, pieces, source.has_video, static_cast<int>(source.audio.size()), ripple,
                     flavour, std::nullopt);
    }
    write_timeline_bytes(file_path, otio::to_json_text(timeline));
}

void write_kdenlive_otio_file(const std::string& file_path, const std::string& timeline_name,
                              const splicora::MediaContainer& media, const std::vector<KeptSegment>& positive_segments,
                              bool ripple, const std::optional<JoinEntryList>& file_entries) {
    // There is no fallback to a sample rate as in media_time_form: the rate comes from the video
    // format.
    const Flavour flavour{false, TimeForm{video_format(media, KDENLIVE_VIDEO_REQUIRED).rate}};
    Json metadata = Json::object();
    metadata[KDENLIVE_KEY] = {{"version", KDENLIVE_VERSION}};
    Json timeline = otio::timeline(timeline_name, std::move(metadata));

    const bool multi = is_multi_file(file_entries);
    const auto pieces =
        multi ? frame_pieces(split_segments_by_file(positive_segments, file_entries),
                             joined_timeline_files(*file_entries), flavour.time.rate)
              : frame_pieces(segments_as_pieces(positive_segments), single_timeline_file(media), flavour.time.rate);
    // The source range given to every track, including one that lacks some pieces. Pieces at 0-50
    // and 120-150 fill 80 frames when closed up, but reach frame 150 when the gaps stay.
    const std::int64_t frames = ripple ? frame_pieces_length(pieces) : frame_pieces_end(pieces);
    if (multi) {
        build_tracks(timeline, joined_sources(*file_entries, flavour), pieces, true,
                     max_audio_track_count(*file_entries), ripple, flavour, frames);
    } else {
        const Source source = single_source(media, flavour);
        build_tracks(timeline, {source}, pieces, true, static_cast<int>(source.audio.size()), ripple, flavour, frames);
    }
    write_timeline_bytes(file_path, otio::to_json_text(timeline));
}

}  // namespace vlr::models::exporters
