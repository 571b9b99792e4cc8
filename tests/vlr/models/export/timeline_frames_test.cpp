// Timelines count whole frames: at 29.97, 59.94, 25 and 23.976 fps, on sources whose first picture
// is not at 0 (Matroska with B-frames, MPEG-TS starting at 1.4 s) and on one whose sound outlasts
// its pictures, every format's ranges are the frames the video export keeps, read back as frame
// counts; melt renders exactly those frames. Every picture of the sources shows its number as its
// brightness, so a rendered file tells which frames it holds.
#include "vlr/models/export/otio_export.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>

#include "export_projects.h"
#include "splicora/splicora.h"
#include "vlr/core/json_io.h"

namespace vlr::models::exporters {
namespace {

namespace fs = std::filesystem;
using splicora::Fraction;
using test_projects::read_text;
using Frames = std::vector<std::pair<std::int64_t, std::int64_t>>;  // [first, end) of each clip

enum class Kind { MATROSKA_B_FRAMES, TRANSPORT_STREAM, SOUND_OUTLASTS_PICTURES };

// 4 s of 64x64 pictures whose brightness is 8 × (picture number mod 32), with sound.
fs::path numbered_source(const std::string& rate, Kind kind) {
    const std::string sound_seconds = kind == Kind::SOUND_OUTLASTS_PICTURES ? "4.5" : "4";
    std::vector<std::string> args = {
        "-f",       "lavfi",   "-i", "color=c=black:s=64x64:r=" + rate + ":d=4,format=gray,geq=lum='mod(N*8,256)'",
        "-f",       "lavfi",   "-i", "sine=frequency=440:sample_rate=48000:duration=" + sound_seconds,
        "-c:v",     "libx264", "-g", "24",
        "-pix_fmt", "yuv420p"};
    std::string ext;
    switch (kind) {
        case Kind::MATROSKA_B_FRAMES:
            args.insert(args.end(), {"-bf", "3", "-c:a", "aac"});
            ext = ".mkv";
            break;
        case Kind::TRANSPORT_STREAM:
            args.insert(args.end(), {"-bf", "3", "-c:a", "aac"});
            ext = ".ts";
            break;
        case Kind::SOUND_OUTLASTS_PICTURES:
            args.insert(args.end(), {"-bf", "0", "-c:a", "pcm_s16le"});
            ext = ".mov";
            break;
    }
    std::string tag = rate;
    for (char& c : tag)
        if (c == '/') c = '-';
    return vlr::test::ffmpeg_fixture("numbered_" + tag + "_" + std::to_string(static_cast<int>(kind)) + ext, args);
}

// The numbers the pictures of a file show, in display order.
std::vector<int> picture_numbers(const fs::path& file) {
    const auto r = vlr::test::run_process({"ffmpeg", "-v", "error", "-i", file.string(), "-map", "0:v:0", "-fps_mode",
                                           "passthrough", "-vf", "scale=1:1:flags=area", "-f", "rawvideo", "-pix_fmt",
                                           "gray", "-"});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    std::vector<int> numbers;
    for (const char c : r.out) numbers.push_back(((static_cast<unsigned char>(c) + 4) / 8) % 32);
    return numbers;
}

std::vector<int> numbers_of(const std::vector<Frames>& files_frames) {
    std::vector<int> numbers;
    for (const Frames& frames : files_frames)
        for (const auto& [first, end] : frames)
            for (std::int64_t k = first; k < end; ++k) numbers.push_back(static_cast<int>(k % 32));
    return numbers;
}

// A frame count as written: a whole number.
std::int64_t whole(const Json& value) {
    const double v = value.get<double>();
    EXPECT_EQ(v, std::floor(v)) << "not a whole frame: " << value.dump();
    return static_cast<std::int64_t>(v);
}

// The clips of every track of an OpenTimelineIO timeline, in frames at `rate`.
std::vector<Frames> otio_clips(const fs::path& file, double rate) {
    std::vector<Frames> tracks;
    const Json timeline = json_loads(read_text(file));
    for (const Json& track : timeline.at("tracks").at("children")) {
        Frames clips;
        for (const Json& item : track.at("children")) {
            const Json& range = item.at("source_range");
            for (const char* key : {"start_time", "duration"}) EXPECT_EQ(range.at(key).at("rate"), rate) << key;
            if (item.at("OTIO_SCHEMA") == "Gap.1") continue;
            const std::int64_t start = whole(range.at("start_time").at("value"));
            clips.emplace_back(start, start + whole(range.at("duration").at("value")));
            const Json& available = item.at("media_references").at("DEFAULT_MEDIA").at("available_range");
            EXPECT_LE(clips.back().second, whole(available.at("duration").at("value")));
        }
        tracks.push_back(std::move(clips));
    }
    return tracks;
}

std::vector<std::string> tag_texts(const std::string& text, const std::string& tag) {
    std::vector<std::string> out;
    const std::string open = "<" + tag + ">", close = "</" + tag + ">";
    for (std::size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1)) {
        const std::size_t begin = at + open.size();
        out.push_back(text.substr(begin, text.find(close, begin) - begin));
    }
    return out;
}

// The clip items of a Final Cut Pro 7 sequence: their source frames, and their sequence frames.
std::pair<Frames, Frames> fcp7_clips(const fs::path& file) {
    const std::string text = read_text(file);
    const auto ins = tag_texts(text, "in"), outs = tag_texts(text, "out");
    const auto starts = tag_texts(text, "start"), ends = tag_texts(text, "end");
    Frames source, sequence;
    for (std::size_t i = 0; i < ins.size(); ++i) {
        source.emplace_back(std::stoll(ins[i]), std::stoll(outs[i]));
        sequence.emplace_back(std::stoll(starts[i]), std::stoll(ends[i]));
    }
    return {source, sequence};
}

// The entries of an MLT playlist, their clock times read as frames at `rate` ([in, out + 1)).
Frames mlt_entries(const fs::path& file, const std::string& playlist, const Fraction& rate) {
    const std::string text = read_text(file);
    const std::size_t from = text.find("<playlist id=\"" + playlist + "\">");
    const std::string body = text.substr(from, text.find("</playlist>", from) - from);
    auto frames = [&](const std::string& clock) {
        const double seconds =
            std::stod(clock.substr(0, 2)) * 3600 + std::stod(clock.substr(3, 2)) * 60 + std::stod(clock.substr(6));
        return static_cast<std::int64_t>(std::llround(seconds * rate.to_double()));
    };
    Frames entries;
    const std::regex entry(R"re(<entry producer="[^"]*" in="([^"]*)" out="([^"]*)")re");
    for (auto it = std::sregex_iterator(body.begin(), body.end(), entry); it != std::sregex_iterator(); ++it)
        entries.emplace_back(frames((*it)[1]), frames((*it)[2]) + 1);
    return entries;
}

std::vector<int> melt_render(const fs::path& mlt, const fs::path& out) {
    const auto r = vlr::test::run_process({"melt", "-quiet", mlt.string(), "-consumer", "avformat:" + out.string(),
                                           "vcodec=libx264", "preset=ultrafast", "acodec=aac"});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    return picture_numbers(out);
}

// The file-local time of picture k, or the file's end for its picture count.
Fraction picture_time(const splicora::MediaContainer& media, std::size_t k) {
    const auto times = media.video_frame_times();
    return k < times.size() ? times[k] - media.start_time : media.duration;
}

std::int64_t frame_length(const Frames& frames) {
    std::int64_t total = 0;
    for (const auto& [first, end] : frames) total += end - first;
    return total;
}

// Cuts at exact picture times: the export keeps pictures 0-19, 35-49 and 70 to the last.
TEST(TimelineFrames, EveryFormatKeepsTheFramesTheExportKeeps) {
    struct Rate {
        std::string text;
        Fraction value;
    };
    const std::vector<Rate> rates = {{"30000/1001", Fraction(30000, 1001)},
                                     {"60000/1001", Fraction(60000, 1001)},
                                     {"25", Fraction(25)},
                                     {"24000/1001", Fraction(24000, 1001)}};
    for (const auto& rate : rates) {
        for (const Kind kind : {Kind::MATROSKA_B_FRAMES, Kind::TRANSPORT_STREAM, Kind::SOUND_OUTLASTS_PICTURES}) {
            const fs::path source = numbered_source(rate.text, kind);
            ASSERT_FALSE(source.empty());
            SCOPED_TRACE(source.filename().string());
            auto project = test_projects::make_project("frames", {{"source" + source.extension().string(), source}});
            ASSERT_TRUE(project->media);
            const splicora::MediaContainer& media = *project->media;
            const auto pictures = static_cast<std::int64_t>(media.video_frame_times().size());
            ASSERT_GT(pictures, 90);
            if (kind != Kind::SOUND_OUTLASTS_PICTURES)
                EXPECT_GT(media.video_frame_times().front(), media.start_time) << "the first picture is not at 0";
            else
                EXPECT_GT(media.duration, Fraction(pictures) / rate.value + Fraction(1, 4));
            const Frames kept = {{0, 20}, {35, 50}, {70, pictures}};
            std::vector<KeptSegment> segments;
            for (const auto& [first, end] : kept)
                segments.emplace_back(picture_time(media, static_cast<std::size_t>(first)),
                                      picture_time(media, static_cast<std::size_t>(end)));
            const std::vector<int> numbers = numbers_of({kept});

            // The video export itself.
            const fs::path cut = project->dir / "cut.mkv";
            ASSERT_EQ(splicora::splicora_cut(media, segments, cut.string(), {.log_level = "error"}),
                      splicora::CutOutcome::COMPLETED);
            EXPECT_EQ(picture_numbers(cut), numbers) << "the export";

            for (const XMLExportModes mode : {XMLExportModes::OTIO, XMLExportModes::KDENLIVE_OTIO}) {
                const fs::path file = project->dir / ("edit" + xml_mode_to_extension(mode));
                write_timeline_file(file.string(), "t", mode, media, segments);
                const auto tracks = otio_clips(file, rate.value.to_double());
                ASSERT_EQ(tracks.size(), 2u);  // video and one audio track
                for (const Frames& clips : tracks) EXPECT_EQ(clips, kept) << to_name(mode);
            }

            const fs::path xml = project->dir / "edit.xml";
            write_timeline_file(xml.string(), "t", XMLExportModes::FC7_XML, media, segments);
            const auto [source_frames, sequence_frames] = fcp7_clips(xml);
            ASSERT_EQ(source_frames.size(), 3 * kept.size());  // video and two audio channels
            EXPECT_EQ(Frames(source_frames.begin(), source_frames.begin() + 3), kept);
            EXPECT_EQ(Frames(sequence_frames.begin(), sequence_frames.begin() + 3),
                      (Frames{{0, 20}, {20, 35}, {35, 35 + pictures - 70}}));
            EXPECT_EQ(tag_texts(read_text(xml), "duration")[0], std::to_string(frame_length(kept)));

            const fs::path mlt = project->dir / "edit.mlt";
            write_timeline_file(mlt.string(), "t", XMLExportModes::MLT, media, segments);
            EXPECT_EQ(mlt_entries(mlt, "playlist", rate.value), kept);
            EXPECT_EQ(melt_render(mlt, project->dir / "melt.mp4"), numbers) << "melt";
        }
    }
}

// A join of a file whose sound outlasts its pictures (4 s of pictures in 4.5 s) and a Matroska
// file whose first picture is not at 0, kept across the boundary: every clip sits on a whole frame,
// with the gaps kept too, and melt renders the kept pictures of both files.
TEST(TimelineFrames, AJoinPlacesEveryClipOnWholeFrames) {
    const fs::path first = numbered_source("25", Kind::SOUND_OUTLASTS_PICTURES);
    const fs::path second = numbered_source("25", Kind::MATROSKA_B_FRAMES);
    ASSERT_FALSE(first.empty() || second.empty());
    auto project = test_projects::make_project("frames_join", {{"a.mov", first}, {"b.mkv", second}});
    ASSERT_TRUE(project->media);
    const auto entries = project->file_entries();
    ASSERT_TRUE(entries);
    const splicora::MediaContainer& b = *(*entries)[1]->media_container;
    const Fraction offset = (*entries)[1]->cumulative_offset;
    ASSERT_EQ(offset, Fraction(9, 2));
    // a.mov from 1 s to its end (pictures 25-99), b.mkv to its picture 25 (pictures 0-24), then
    // b.mkv's pictures 50-74.
    const std::vector<KeptSegment> segments = {{1, offset + picture_time(b, 25)},
                                               {offset + picture_time(b, 50), offset + picture_time(b, 75)}};
    const std::vector<Frames> kept = {{{25, 100}}, {{0, 25}, {50, 75}}};
    const Frames clips = {{25, 100}, {0, 25}, {50, 75}};
    // Without ripple each clip keeps its place: b.mkv starts at frame 112 (4.5 s, half to even).
    const Frames placed = {{25, 100}, {112, 137}, {162, 187}};

    for (const bool ripple : {true, false}) {
        SCOPED_TRACE(ripple ? "ripple" : "gaps");
        const fs::path otio = project->dir / "join.otio";
        write_timeline_file(otio.string(), "t", XMLExportModes::OTIO, *project->media, segments, ripple, entries);
        for (const Frames& track : otio_clips(otio, 25.0)) EXPECT_EQ(track, clips);

        const fs::path xml = project->dir / "join.xml";
        write_timeline_file(xml.string(), "t", XMLExportModes::FC7_XML, *project->media, segments, ripple, entries);
        const auto [source_frames, sequence_frames] = fcp7_clips(xml);
        EXPECT_EQ(Frames(source_frames.begin(), source_frames.begin() + 3), clips);
        EXPECT_EQ(Frames(sequence_frames.begin(), sequence_frames.begin() + 3),
                  ripple ? (Frames{{0, 75}, {75, 100}, {100, 125}}) : placed);

        const fs::path mlt = project->dir / "join.mlt";
        write_timeline_file(mlt.string(), "t", XMLExportModes::MLT, *project->media, segments, ripple, entries);
        EXPECT_EQ(mlt_entries(mlt, "playlist", Fraction(25)), clips);
        if (ripple) EXPECT_EQ(melt_render(mlt, project->dir / "join.mp4"), numbers_of(kept));
    }
}

}  // namespace
}  // namespace vlr::models::exporters
