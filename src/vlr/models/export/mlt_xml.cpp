/*
 * Builds an MLT project tree with Shotcut properties from the kept segments and writes it out in
 * one last step. Kept segments become frame pieces, each piece a clip, and the clip list then
 * feeds the chains, the playlists and the tractor in turn. Those parts are tied together only by
 * id strings and track positions, so a clip's index in that list and the order of tracks in the
 * tractor must agree wherever they are used. Positions stay whole frame counts until they are
 * turned into clock text. With more than one audio track the sound moves out of the video chains
 * into playlists of its own.
 */
#include "vlr/models/export/mlt_xml.h"

#include "splicora/splicora.h"
#include "vlr/core/formatting.h"
#include "vlr/models/export/interchange_common.h"
#include "vlr/models/export/otio_export.h"
#include "vlr/models/export/xml_tree.h"

#include <algorithm>
#include <stdexcept>

namespace vlr::models::exporters {

namespace {

using splicora::Fraction;

constexpr char ZERO_TIME[] = "00:00:00.000";
// Carries no number, so it cannot collide with the audio playlists' ids "playlist0", "playlist1"
// and so on. The playlist and the tractor's track must both use it.
constexpr char VIDEO_PLAYLIST_ID[] = "playlist";

std::string num(std::int64_t value) { return std::to_string(value); }

void add_property(XmlElement& parent, const std::string& name, std::string value) {
    parent.add("property", {{"name", name}}, std::move(value));
}

// One audio track as a source of its own: the file that holds it and the stream index to play from
// that file.
struct AudioChain {
    std::string resource;
    std::string caption;
    int astream = 0;
};

// One clip of the timeline: the file its chains play and its frames of that file.
struct Clip {
    std::string resource;
    std::string caption;
    std::int64_t file_frames = 0;   // the file's pictures
    std::vector<AudioChain> audio;  // one per audio track, with separate audio tracks only
    // first and end count frames inside the source file, with end exclusive, while position is the
    // clip's place on the timeline.
    FramePiece frames;
};

// The path is taken from the track, not from the container, so a track can point to another file
// than the picture does. The order of the result matters: build_playlist picks a track by its
// place in this list, while astream keeps the track's own index.
std::vector<AudioChain> audio_chains(const splicora::MediaContainer& media) {
    std::vector<AudioChain> chains;
    for (const auto& track : media.audio_tracks)
        chains.push_back({normalised_absolute_path(track.path), path_final_component(track.path), track.index});
    return chains;
}

// Wraps the single file as a one-entry file list so that it goes through the same frame_pieces
// step as a join. Each piece becomes a clip with the length of the whole file, and that repeats
// for several pieces of the same file.
std::vector<Clip> single_file_clips(const std::vector<KeptSegment>& segments, const splicora::MediaContainer& media,
                                    bool separate_audio_tracks, const Fraction& rate) {
    std::vector<Clip> clips;
    const auto files = single_timeline_file(media);
    const std::int64_t length = file_frames(files.front(), rate);
    for (const FramePiece& piece : frame_pieces(segments_as_pieces(segments), files, rate))
        clips.push_back({normalised_absolute_path(media.path), path_final_component(media.path), length,
                         separate_audio_tracks ? audio_chains(media) : std::vector<AudioChain>{}, piece});
    return clips;
}

std::vector<Clip> joined_clips(const std::vector<KeptSegment>& segments, const JoinEntryList& entries,
                               bool separate_audio_tracks, const Fraction& rate) {
    std::vector<Clip> clips;
    const auto files = joined_timeline_files(entries);
    // Segments are split at file boundaries first, because a clip can play from one file only; a
    // segment running across two files gives a piece in each.
    for (const FramePiece& piece : frame_pieces(split_segments_by_file(segments, entries), files, rate)) {
        // The same index reads both entries and files, so the two lists must stay in the same
        // order.
        const auto index = static_cast<std::size_t>(piece.file_index);
        const JoinFileEntry& entry = *entries.at(index);
        std::vector<AudioChain> audio;
        // An entry without an opened container gets no audio chains, and its stretch of every
        // audio playlist then becomes a blank.
        if (separate_audio_tracks && entry.media_container) audio = audio_chains(*entry.media_container);
        clips.push_back({normalised_absolute_path(entry.path), path_final_component(entry.path),
                         file_frames(files[index], rate), std::move(audio), piece});
    }
    return clips;
}

// The clock text of a frame at the rate.
std::string frame_clock(std::int64_t frame, const Fraction& rate) { return mlt_timecode(Fraction(frame) / rate); }

XmlElement& add_chain(XmlElement& mlt, const std::string& id, const std::string& length, const std::string& resource,
                      const std::string& caption, const std::string& astream) {
    XmlElement& chain = mlt.add("chain", {{"id", id}, {"out", length}});
    add_property(chain, "length", length);
    add_property(chain, "resource", resource);
    add_property(chain, "caption", caption);
    add_property(chain, "astream", astream);
    return chain;
}

// Gives clip i the main chain "chain<i>" and its j-th audio track "chain<i>-<j>"; clip 2 with two
// tracks yields chain2, chain2-0 and chain2-1. build_playlist composes the same ids, so the two
// must change together.
void build_chains(XmlElement& mlt, const std::vector<Clip>& clips, bool separate_audio_tracks, const Fraction& rate) {
    for (std::size_t i = 0; i < clips.size(); ++i) {
        const Clip& clip = clips[i];
        const std::string id = "chain" + num(static_cast<std::int64_t>(i));
        const std::string length = frame_clock(clip.file_frames, rate);
        // An astream of -1 turns the main chain's sound off, since the audio playlists supply it
        // and it would otherwise be heard twice. With a single audio playlist not split off,
        // stream 0 plays along with the picture.
        add_chain(mlt, id, length, clip.resource, clip.caption, separate_audio_tracks ? "-1" : "0");
        for (std::size_t j = 0; j < clip.audio.size(); ++j)
            add_chain(mlt, id + "-" + num(static_cast<std::int64_t>(j)), length, clip.audio[j].resource,
                      clip.audio[j].caption, num(clip.audio[j].astream));
    }
}

// One playlist of the clips. `audio_track` absent: the video playlist, whose entries play the
// clips' main chains; otherwise the playlist of that audio track, where a clip whose file lacks
// the track keeps its place as a blank. An entry's out point is its last frame, as MLT counts out
// points inclusively.
void build_playlist(XmlElement& mlt, const std::vector<Clip>& clips, std::optional<int> audio_track,
                    bool separate_audio_tracks, bool ripple, const Fraction& rate) {
    const bool video = !audio_track;
    XmlElement& playlist =
        mlt.add("playlist", {{"id", video ? std::string(VIDEO_PLAYLIST_ID) : "playlist" + num(*audio_track)}});
    add_property(playlist, video ? "shotcut:video" : "shotcut:audio", "1");
    // Labels count from 1 while ids count from 0: track 0 is "playlist0" and is shown as A1.
    add_property(playlist, "shotcut:name", video ? std::string("V1") : "A" + num(*audio_track + 1));
    // End of the previous clip in output frames, used to size the gap before the next one.
    std::int64_t prev_end = 0;
    for (std::size_t i = 0; i < clips.size(); ++i) {
        const Clip& clip = clips[i];
        const FramePiece& frames = clip.frames;
        // Without ripple, gaps between kept pieces stay as blanks: after a clip ending at frame
        // 30, one at position 50 is preceded by a blank of 20 frames. With ripple the clips follow
        // each other directly.
        if (!ripple && frames.position > prev_end)
            playlist.add("blank", {{"length", frame_clock(frames.position - prev_end, rate)}});
        // Must advance before the missing-track branch below, because a clip replaced by a blank
        // still takes up its time; otherwise later clips of that track would drift from the
        // picture.
        prev_end = ripple ? prev_end + frames.length() : frames.position + frames.length();
        const bool has_track = video || static_cast<std::size_t>(*audio_track) < clip.audio.size();
        if (!has_track) {
            playlist.add("blank", {{"length", frame_clock(frames.length(), rate)}});
            continue;
        }
        std::string producer = "chain" + num(static_cast<std::int64_t>(i));
        if (!video) producer += "-" + num(*audio_track);
        // A piece with first 10 and end 35 is written as frames 10 to 34, which is 25 frames.
        XmlElement& entry = playlist.add("entry", {{"producer", producer},
                                                   {"in", frame_clock(frames.first, rate)},
                                                   {"out", frame_clock(frames.end - 1, rate)}});
        // The video entry and the audio entries of clip i share the group number i, which ties
        // them together across the playlists.
        if (separate_audio_tracks) add_property(entry, "shotcut:group", num(static_cast<std::int64_t>(i)));
    }
}

// Mixes one track's sound into track 0, the background. The sum property makes the tracks add up
// instead of fading between each other.
void add_mix_transition(XmlElement& tractor, int index, int b_track) {
    XmlElement& transition = tractor.add("transition", {{"id", "transition" + num(index)}});
    add_property(transition, "a_track", "0");
    add_property(transition, "b_track", num(b_track));
    add_property(transition, "mlt_service", "mix");
    add_property(transition, "always_active", "1");
    add_property(transition, "sum", "1");
}

// Track numbers follow from the order of the add calls: 0 is the background, 1 the video playlist,
// and audio playlist j is j + 2. Three audio tracks therefore get mixes 0, 1 and 2 with b_track 2,
// 3 and 4. Inserting a track earlier shifts every number used by the transitions.
void build_tractor(XmlElement& mlt, const std::string& global_out, bool separate_audio_tracks, int audio_tracks) {
    XmlElement& tractor = mlt.add("tractor", {{"id", "tractor0"}, {"in", ZERO_TIME}, {"out", global_out}});
    add_property(tractor, "shotcut", "1");
    add_property(tractor, "shotcut:projectAudioChannels", "2");
    tractor.add("track", {{"producer", "background"}});
    tractor.add("track", {{"producer", VIDEO_PLAYLIST_ID}});
    if (separate_audio_tracks) {
        for (int j = 0; j < audio_tracks; ++j) {
            tractor.add("track", {{"producer", "playlist" + num(j)}});
            add_mix_transition(tractor, j, j + 2);
        }
    } else {
        // The sound is still part of the video chains here, so the video playlist on track 1 is
        // the one to mix.
        add_mix_transition(tractor, 0, 1);
    }
    XmlElement& blend = tractor.add("transition", {{"id", "transition-blend"}});
    add_property(blend, "a_track", "0");
    add_property(blend, "b_track", "1");
    add_property(blend, "version", "0.1");
    add_property(blend, "mlt_service", "frei0r.cairoblend");
    add_property(blend, "threads", "0");
    add_property(blend, "disable", "1");
}

}  // namespace

// Divides both sides by their greatest common divisor, found with Euclid's algorithm: 1920 and
// 1080 reduce through 840, 240 and 120 to 16 and 9. A zero height returns early; past that check
// the divisor cannot be zero, and a zero width gives 0 and 1.
std::pair<std::int64_t, std::int64_t> aspect_ratio(std::int64_t width, std::int64_t height) {
    if (height == 0) return {0, 0};
    std::int64_t a = width, b = height;
    while (b != 0) a = std::exchange(b, a % b);
    return {width / a, height / a};
}

// The exact fraction becomes a double here, so any frame arithmetic has to be done before this
// call.
std::string mlt_timecode(const Fraction& ts) { return format_display_time(ts.to_double(), true); }

void write_mlt_file(const std::string& file_path, const std::string& /*timeline_name*/,
                    const splicora::MediaContainer& media, const std::vector<KeptSegment>& positive_segments,
                    bool ripple, const std::optional<JoinEntryList>& file_entries) {
    // Despite its name, tb serves as a rate in frames per second: frame counts are divided by it
    // to get seconds, so frame 75 at 25 is 3 seconds, and it fills the profile's frame rate.
    const auto [width, height, tb] = video_format(media, MLT_VIDEO_REQUIRED);
    XmlElement mlt(
        "mlt",
        {{"LC_NUMERIC", "C"}, {"version", "7.9.0"}, {"title", "Shotcut version 22.09.23"}, {"producer", "main_bin"}});
    const auto [aspect_num, aspect_den] = aspect_ratio(width, height);
    // Pixels are declared square, so the display aspect is simply the reduced picture size.
    mlt.add("profile", {{"description", "automatic"},
                        {"width", num(width)},
                        {"height", num(height)},
                        {"progressive", "1"},
                        {"sample_aspect_num", "1"},
                        {"sample_aspect_den", "1"},
                        {"display_aspect_num", num(aspect_num)},
                        {"display_aspect_den", num(aspect_den)},
                        {"frame_rate_num", tb.numerator_string()},
                        {"frame_rate_den", tb.denominator_string()},
                        {"colorspace", "709"}});
    // The id has to match the producer attribute of the root element.
    add_property(mlt.add("playlist", {{"id", "main_bin"}}), "xml_retain", "1");

    const bool multi = is_multi_file(file_entries);
    // For a join this is the largest track count of the files, so files with fewer tracks leave
    // blanks in the upper playlists.
    const int audio_tracks = multi ? max_audio_track_count(*file_entries) : static_cast<int>(media.audio_tracks.size());
    const bool separate_audio_tracks = audio_tracks > 1;
    const std::vector<Clip> clips = multi ? joined_clips(positive_segments, *file_entries, separate_audio_tracks, tb)
                                          : single_file_clips(positive_segments, media, separate_audio_tracks, tb);
    std::vector<FramePiece> pieces;
    for (const Clip& clip : clips) pieces.push_back(clip.frames);
    // Has to match how build_playlist lays out the clips: 100 frames at position 0 and 50 at
    // position 150 last 150 frames with ripple and 200 without.
    const std::int64_t out_length = ripple ? frame_pieces_length(pieces) : frame_pieces_end(pieces);
    const std::string global_out = frame_clock(out_length, tb);

    XmlElement& background = mlt.add("producer", {{"id", "bg"}});
    add_property(background, "length", global_out);
    add_property(background, "eof", "pause");
    add_property(background, "resource", "#000");
    add_property(background, "mlt_service", "color");
    add_property(background, "mlt_image_format", "rgba");
    add_property(background, "aspect_ratio", "1");
    mlt.add("playlist", {{"id", "background"}})
        .add("entry", {{"producer", "bg"}, {"in", ZERO_TIME}, {"out", global_out}}, "1");

    // Chains come before the playlists that name them, and the tractor comes last, because MLT
    // resolves an id against elements it has already read.
    build_chains(mlt, clips, separate_audio_tracks, tb);
    build_playlist(mlt, clips, std::nullopt, separate_audio_tracks, ripple, tb);
    if (separate_audio_tracks)
        for (int j = 0; j < audio_tracks; ++j) build_playlist(mlt, clips, j, separate_audio_tracks, ripple, tb);
    build_tractor(mlt, global_out, separate_audio_tracks, audio_tracks);

    write_timeline_bytes(file_path, serialize_xml(mlt, "\t"));
}

}  // namespace vlr::models::exporters
