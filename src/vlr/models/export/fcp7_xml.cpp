/*
 * Writes kept segments as an xmeml version 5 document holding one sequence, with a video track
 * and, when there is audio to link, one audio track per stereo channel. write_xml_file first turns
 * the segments into a list of frame-numbered clip items, for one file or several joined ones, and
 * both track builders then walk that same list. Video clips link to audio clips through ids made
 * from an item's position, so the list must not change between the builders. Video comes first
 * because its clips carry the full file definitions that audio clips refer to by id.
 */
#include "vlr/models/export/fcp7_xml.h"

#include "splicora/splicora.h"
#include "vlr/models/export/interchange_common.h"
#include "vlr/models/export/xml_tree.h"

#include <algorithm>
#include <stdexcept>

namespace vlr::models::exporters {

namespace {

using splicora::Fraction;

constexpr char TRUE_TEXT[] = "TRUE";
constexpr char FALSE_TEXT[] = "FALSE";
// The sequence's output format is fixed, whatever the sources have; their own rates and channel
// counts go into the file definitions.
constexpr char OUTPUT_SAMPLE_RATE[] = "48000";
constexpr char OUTPUT_CHANNELS[] = "2";
constexpr int MAX_AUDIO_TRACKS = 1;  // only the first source audio stream is linked
constexpr int AUDIO_STREAM_INDEX = 0;
constexpr int STEREO_CHANNELS = 2;

std::string num(std::int64_t value) { return std::to_string(value); }

// One clip item on the sequence, shared by the video track and both audio tracks.
struct ClipItem {
    std::string name;
    std::string file_id;
    // in and out are frames within the source file, start and end are frames on the sequence.
    std::int64_t in = 0, out = 0, start = 0, end = 0;
    // Null in later items of the same file. The pointer is borrowed, so the container must outlive
    // the items.
    const splicora::MediaContainer* definition = nullptr;  // the file defined in this item
    // Audio tracks in the source file; 0 leaves the video clip without audio links.
    int audio_track_count = 0;
};

// Sequence, format and file definitions all get their rate here, so they cannot disagree. A
// timebase of 30 with ntsc TRUE stands for 30000/1001 frames per second.
void add_rate(XmlElement& parent, const FileDefinitionConfig& config) {
    XmlElement& rate = parent.add("rate");
    rate.add_text("timebase", num(config.timebase));
    rate.add_text("ntsc", config.ntsc);
}

// Sequence positions: back to back from frame 0 with ripple, else where the pieces lie.
std::vector<ClipItem> clip_items(const std::vector<FramePiece>& pieces, const std::vector<std::string>& names,
                                 const std::vector<std::string>& ids,
                                 const std::vector<const splicora::MediaContainer*>& definitions,
                                 const std::vector<int>& audio_track_counts, bool ripple) {
    // One flag per file, not per item, so that a file used several times is defined once.
    std::vector<bool> defined(names.size(), false);
    std::vector<ClipItem> items;
    std::int64_t running_total = 0;
    for (const auto& piece : pieces) {
        const auto index = static_cast<std::size_t>(piece.file_index);
        // at() checks the index here, but the lookups below do not, so all the per-file vectors
        // must be as long as names.
        ClipItem item{names.at(index), ids.at(index), piece.first, piece.end};
        // Pieces of 100 frames at position 50 and 60 frames at position 200 become 0-100 and
        // 100-160 with ripple, or 50-150 and 200-260 without.
        item.start = ripple ? running_total : piece.position;
        item.end = item.start + piece.length();
        running_total += piece.length();
        // The first item to use a file carries its definition. For files A, B, A, items 0 and 1
        // define them and item 2 gives only the id.
        if (!defined[index]) {
            defined[index] = true;
            item.definition = definitions[index];
        }
        item.audio_track_count = audio_track_counts[index];
        items.push_back(std::move(item));
    }
    return items;
}

std::vector<ClipItem> single_file_items(const std::vector<KeptSegment>& segments, const Fraction& fps,
                                        const splicora::MediaContainer& media, bool ripple) {
    // With one file there is nothing to clash with, so its name also serves as its id.
    const std::string name = path_final_component(media.path);
    return clip_items(frame_pieces(segments_as_pieces(segments), single_timeline_file(media), fps), {name}, {name},
                      {&media}, {static_cast<int>(media.audio_tracks.size())}, ripple);
}

std::vector<ClipItem> joined_items(const std::vector<FileSegment>& pieces, const Fraction& fps,
                                   const JoinEntryList& entries, bool ripple) {
    // These lists are filled in entry order because a piece's file_index looks them up by
    // position.
    std::vector<std::string> names;
    std::vector<const splicora::MediaContainer*> definitions;
    std::vector<int> audio_track_counts;
    for (const auto& entry : entries) {
        names.push_back(path_final_component(entry->path));
        definitions.push_back(entry->media_container.get());
        audio_track_counts.push_back(entry->audio_track_count);
    }
    // Entries from different folders can share a file name, so the ids are made separately from
    // the names.
    return clip_items(frame_pieces(pieces, joined_timeline_files(entries), fps), names, unique_file_ids(entries),
                      definitions, audio_track_counts, ripple);
}

void add_link(XmlElement& item, const std::string& ref, const char* mediatype, int trackindex, std::size_t j) {
    XmlElement& link = item.add("link");
    link.add_text("linkclipref", ref);
    link.add_text("mediatype", mediatype);
    link.add_text("trackindex", num(trackindex));
    // Clip indexes count from 1, so item 0 is written as 1.
    link.add_text("clipindex", num(static_cast<std::int64_t>(j) + 1));
}

// Used both for the audio clips' own ids and for the links to them, which must match exactly.
// Stream 0, channel 1, item 4 gives "clipitem-audio-0-1-4".
std::string audio_item_id(int stream, int channel, std::size_t j) {
    return "clipitem-audio-" + num(stream) + "-" + num(channel) + "-" + num(static_cast<std::int64_t>(j));
}

// Both builders take their times from here, so linked video and audio clips cover the same frames.
void add_times(XmlElement& element, const ClipItem& item) {
    element.add_text("name", item.name);
    element.add_text("enabled", TRUE_TEXT);
    element.add_text("start", num(item.start));
    element.add_text("end", num(item.end));
    element.add_text("in", num(item.in));
    element.add_text("out", num(item.out));
}

void build_video_clips(XmlElement& video_track, const std::vector<ClipItem>& items,
                       const FileDefinitionConfig& config) {
    for (std::size_t j = 0; j < items.size(); ++j) {
        const ClipItem& item = items[j];
        const std::string id = "clipitem-video-" + num(static_cast<std::int64_t>(j));
        XmlElement& clip = video_track.add("clipitem", {{"id", id}});
        add_times(clip, item);
        XmlElement& file = clip.add("file", {{"id", item.file_id}});
        // Without a definition the element holds only its id, which points back to the clip that
        // defined the file.
        if (item.definition) add_file_definition(file, *item.definition, config);
        clip.add_text("compositemode", "normal");
        // The clip's links include the clip itself, followed by one for each audio channel.
        add_link(clip, id, "video", 1, j);
        // A file without audio gives min(1, 0) = 0 rounds and so no audio links. Otherwise stream
        // 0 links its channels to audio tracks 1 and 2.
        for (int i = 0; i < std::min(MAX_AUDIO_TRACKS, item.audio_track_count); ++i)
            for (int channel = 0; channel < STEREO_CHANNELS; ++channel)
                add_link(clip, audio_item_id(i, channel, j), "audio", i + channel + 1, j);
    }
}

void build_audio_clips(XmlElement& audio, const std::vector<ClipItem>& items) {
    for (int channel = 0; channel < STEREO_CHANNELS; ++channel) {
        XmlElement& track = audio.add("track", {{"currentExplodedTrackIndex", num(channel)},
                                                {"totalExplodedTrackCount", num(STEREO_CHANNELS)},
                                                {"premiereTrackType", "Stereo"}});
        track.add_text("outputchannelindex", num(channel + 1));
        // Both tracks repeat the full item list, so an item has the same clip index on each, as
        // the links from the video clips expect.
        for (std::size_t j = 0; j < items.size(); ++j) {
            const ClipItem& item = items[j];
            XmlElement& clip = track.add(
                "clipitem", {{"id", audio_item_id(AUDIO_STREAM_INDEX, channel, j)}, {"premiereChannelType", "stereo"}});
            add_times(clip, item);
            clip.add("file", {{"id", item.file_id}});
            XmlElement& source = clip.add("sourcetrack");
            source.add_text("mediatype", "audio");
            // Both channels name source track 1, because they come from the same stereo stream.
            source.add_text("trackindex", num(AUDIO_STREAM_INDEX + 1));
            clip.add("labels").add_text("label2", "Iris");
        }
    }
}

}  // namespace

// Returns the whole-number timebase and whether the real rate runs slightly below it: 30000/1001
// gives 30 and TRUE, plain 25 gives 25 and FALSE.
std::pair<int, std::string> set_tb_ntsc(const Fraction& tb) {
    if (tb == Fraction(24000, 1001)) return {24, TRUE_TEXT};
    if (tb == Fraction(30000, 1001)) return {30, TRUE_TEXT};
    if (tb == Fraction(60000, 1001)) return {60, TRUE_TEXT};
    const std::int64_t ctb = tb.ceil();
    // Covers other rates written as exactly 999/1000 of a whole number: 24.975 rounds up to 25,
    // and 25 * 999/1000 equals it, so the result is 25 and TRUE.
    if (ctb != 24 && ctb != 30 && ctb != 60 && Fraction(ctb) * Fraction(999, 1000) == tb)
        return {static_cast<int>(ctb), TRUE_TEXT};
    return {static_cast<int>(tb.trunc()), FALSE_TEXT};
}

void add_file_definition(XmlElement& filedef, const splicora::MediaContainer& media,
                         const FileDefinitionConfig& config) {
    filedef.add_text("name", path_final_component(media.path));
    filedef.add_text("pathurl", resolved_absolute_path(media.path));
    // Rate and picture size come from the shared config, while the name, path and audio details
    // come from the file itself.
    add_rate(filedef, config);
    XmlElement& definition_media = filedef.add("media");
    XmlElement& characteristics = definition_media.add("video").add("samplecharacteristics");
    add_rate(characteristics, config);
    characteristics.add_text("width", num(config.width));
    characteristics.add_text("height", num(config.height));
    characteristics.add_text("pixelaspectratio", "square");
    // Lists every audio track of the file, although the clips link only the first; a file without
    // audio gets no audio element.
    for (const auto& track : media.audio_tracks) {
        XmlElement& audio = definition_media.add("audio");
        XmlElement& audio_characteristics = audio.add("samplecharacteristics");
        audio_characteristics.add_text("depth", DEPTH);
        audio_characteristics.add_text("samplerate", num(sample_rate(track)));
        audio.add_text("channelcount", num(channel_count(track)));
    }
}

void write_xml_file(const std::string& file_path, const std::string& timeline_name,
                    const splicora::MediaContainer& media, const std::vector<KeptSegment>& positive_segments,
                    bool ripple, const std::optional<JoinEntryList>& file_entries) {
    const auto [width, height, fps] = video_format(media, XML_VIDEO_REQUIRED);
    const auto [timebase, ntsc] = set_tb_ntsc(fps);

    const FileDefinitionConfig config{timebase, ntsc, width, height};
    const bool multi = is_multi_file(file_entries);
    // Built once and shared by both track builders, which keeps their ids and clip indexes in
    // step.
    const std::vector<ClipItem> items =
        multi ? joined_items(split_segments_by_file(positive_segments, file_entries), fps, *file_entries, ripple)
              : single_file_items(positive_segments, fps, media, ripple);
    // The sequence ends where its last item ends, which relies on the items being in timeline
    // order. Items at 50-150 and 200-260 give 260; no items give 0.
    const std::int64_t out_length = items.empty() ? 0 : items.back().end;

    XmlElement root("xmeml", {{"version", "5"}});
    XmlElement& sequence = root.add("sequence", {{"explodedTracks", "true"}});
    sequence.add_text("name", timeline_name);
    sequence.add_text("duration", num(out_length));
    add_rate(sequence, config);
    XmlElement& sequence_media = sequence.add("media");
    XmlElement& video = sequence_media.add("video");
    XmlElement& format = video.add("format").add("samplecharacteristics");
    format.add_text("width", num(width));
    format.add_text("height", num(height));
    format.add_text("pixelaspectratio", "square");
    add_rate(format, config);
    XmlElement& video_track = video.add("track");

    // Must run before build_audio_clips, so that each file is defined in the document ahead of the
    // audio clips that name it.
    build_video_clips(video_track, items, config);

    XmlElement& audio = sequence_media.add("audio");
    audio.add_text("numOutputChannels", OUTPUT_CHANNELS);
    XmlElement& audio_format = audio.add("format").add("samplecharacteristics");
    audio_format.add_text("depth", DEPTH);
    audio_format.add_text("samplerate", OUTPUT_SAMPLE_RATE);
    // The audio format above is written either way. A single file without audio gets no audio
    // tracks, while a join gets them whenever it has items.
    if (multi ? !items.empty() : !media.audio_tracks.empty()) build_audio_clips(audio, items);

    // The tree is complete in memory before file_path is first used, so an exception in an earlier
    // step leaves an existing file untouched.
    write_timeline_bytes(file_path, serialize_xml(root, "  "));
}

}  // namespace vlr::models::exporters
