/*
 * Builds small movies in memory, box by box, and checks what the recovery reader makes of them:
 * which tracks it keeps, when damage drops a track or raises an error, and where it finds codec
 * configurations. The sample tables go into a trak, movie() wraps the traks in a moov, and
 * parse_moov or parse_track reads the bytes back. The chunk expansion tests at the end skip the
 * bytes and fill a TrackInfo directly through layout().
 */
#include "vlr/media/mp4_recovery/mp4_recovery_atoms.h"

#include <gtest/gtest.h>

#include <vector>

#include "vlr/media/mp4_recovery/mp4_bytes.h"

namespace vlr::media {
namespace {

using test::audio_entry;
using test::avcc_payload;
using test::box;
using test::Bytes;
using test::join;
using test::stsd;
using test::trak;
using test::video_entry;

// Two samples of 100 and 50 bytes in one chunk at offset 48, each lasting 512 ticks. The first
// word of each box is version and flags; the second zero in "stsz" means that the sizes are listed
// one by one. The order of the boxes matters: the test of a cut-off movie removes bytes from the
// end and expects "stsz" and "stco" to survive.
const Bytes TABLES =
    join({box("stsz", Bytes().u32(0).u32(0).u32(2).u32(100).u32(50)), box("stco", Bytes().u32(0).u32(1).u32(48)),
          box("stsc", Bytes().u32(0).u32(1).u32(1).u32(2).u32(1)), box("stts", Bytes().u32(0).u32(1).u32(2).u32(512))});

Bytes movie(std::initializer_list<Bytes> traks) {
    Bytes payload = box("mvhd", Bytes().zeros(100));
    for (const Bytes& t : traks) payload.raw(t);
    return join({box("ftyp", Bytes().text("isom").u32(512)), box("moov", payload)});
}

Bytes avc_track(std::uint32_t id, const Bytes& entry) { return trak(id, "vide", 12800, join({stsd({entry}), TABLES})); }

TEST(Mp4ParseMoov, KeepsVideoAndAudioTracksInTrakOrder) {
    const Bytes file = movie(
        {avc_track(1, video_entry("avc1", box("avcC", avcc_payload()))), trak(2, "tmcd", 30, TABLES),
         trak(3, "soun", 48000, join({stsd({audio_entry("mp4a", {})}), TABLES})), trak(4, "soun", 44100, TABLES)});
    const auto tracks = parse_moov(file);
    // Four trak boxes went in. The one with handler "tmcd" is neither video nor sound and is
    // dropped, so ids 1, 3 and 4 remain at indexes 0, 1 and 2.
    ASSERT_EQ(tracks.size(), 3u);
    EXPECT_EQ(tracks[0].track_type, "video");
    EXPECT_EQ(tracks[0].track_id, 1u);
    EXPECT_EQ(tracks[0].codec_id, "avc1");
    EXPECT_EQ(tracks[0].timescale, 12800u);
    EXPECT_EQ(tracks[0].duration, 1000u);
    ASSERT_TRUE(tracks[0].avcc_config);
    EXPECT_EQ(tracks[0].avcc_config->profile, 100);
    EXPECT_EQ(tracks[0].avcc_config->pps_list, (std::vector<ByteString>{{0x68, 0xEE, 0x3C, 0x80}}));
    EXPECT_EQ((std::vector<std::uint32_t>{tracks[0].sample_sizes.begin(), tracks[0].sample_sizes.end()}),
              (std::vector<std::uint32_t>{100, 50}));
    EXPECT_EQ(tracks[0].chunk_offsets, (std::vector<std::uint64_t>{48}));
    EXPECT_EQ(tracks[0].samples_per_chunk, (std::vector<SampleToChunkEntry>{{1, 2, 1}}));
    EXPECT_EQ(tracks[0].sample_durations, (std::vector<TimeToSampleEntry>{{2, 512}}));
    EXPECT_EQ(tracks[1].track_type, "audio");
    EXPECT_EQ(tracks[1].track_id, 3u);
    EXPECT_EQ(tracks[1].codec_id, "mp4a");
    // The "mp4a" entry has no child boxes, so the codec is known while its configuration stays
    // empty.
    EXPECT_FALSE(tracks[1].aac_config);
    EXPECT_EQ(tracks[2].track_id, 4u);
    EXPECT_EQ(tracks[2].codec_id, "unknown");  // no stsd
}

TEST(Mp4ParseMoov, ReadsOnlyTheFirstTopLevelMovie) {
    EXPECT_TRUE(parse_moov(box("ftyp", Bytes().zeros(8))).empty());
    // The "moov" here sits inside a "free" box. Finding it would mean that the search goes into
    // other boxes instead of staying at the top level.
    EXPECT_TRUE(parse_moov(box("free", box("moov", trak(1, "vide", 1, TABLES)))).empty());
    const Bytes two = join({movie({trak(7, "vide", 1, TABLES)}), box("moov", trak(8, "vide", 1, TABLES))});
    const auto tracks = parse_moov(two);
    ASSERT_EQ(tracks.size(), 1u);
    EXPECT_EQ(tracks[0].track_id, 7u);
}

TEST(Mp4ParseTrack, TrackIdFollowsTheTkhdVersion) {
    // The times before the track id are 32 bits wide in version 0 and 64 bits in version 1, which
    // moves the id from byte 12 to byte 20 of the payload. The id has its top bit set and four
    // different bytes, so a sign or byte order mistake would change it.
    for (int version : {0, 1, 2}) {
        const Bytes t =
            join({test::tkhd(version, 0xA1B2C3D4),
                  box("mdia", join({test::mdhd(90000, 5), test::hdlr("vide"), box("minf", box("stbl", {}))}))});
        // The range passed in is the payload of a trak, without the trak's own header. An empty
        // "stbl" is enough for a track to be returned.
        const auto track = parse_track(t, 0, t.size());
        ASSERT_TRUE(track) << version;
        EXPECT_EQ(track->track_id, 0xA1B2C3D4u) << version;
    }
}

TEST(Mp4ParseTrack, MissingBoxesDropTheTrackWithoutAnError) {
    // Complete on purpose: in the "no tkhd" case the missing track header is then the sole reason
    // to drop the track.
    const Bytes mdia_children = join({test::mdhd(90000, 5), test::hdlr("vide"), box("minf", box("stbl", TABLES))});
    struct Case {
        const char* name;
        Bytes trak_payload;
    };
    // Two sizes are chosen to fall just short. A version 0 "mdhd" needs 4 + 4 + 4 + 4 + 4 = 20
    // bytes up to the end of its duration, and the case has 19. The handler type takes bytes 8 to
    // 11 of the "hdlr" payload, and the cut case ends after 11 bytes, with "vid".
    const Case cases[] = {
        {"no tkhd", box("mdia", mdia_children)},
        {"no mdia", test::tkhd(0, 1)},
        {"no mdhd", join({test::tkhd(0, 1), box("mdia", join({test::hdlr("vide"), box("minf", box("stbl", {}))}))})},
        {"short mdhd",
         join({test::tkhd(0, 1), box("mdia", join({box("mdhd", Bytes().zeros(19)), test::hdlr("vide")}))})},
        {"no hdlr", join({test::tkhd(0, 1), box("mdia", join({test::mdhd(1, 1), box("minf", box("stbl", {}))}))})},
        {"text handler", join({test::tkhd(0, 1), box("mdia", join({test::mdhd(1, 1), test::hdlr("text"),
                                                                   box("minf", box("stbl", {}))}))})},
        {"no minf", join({test::tkhd(0, 1), box("mdia", join({test::mdhd(1, 1), test::hdlr("soun")}))})},
        {"no stbl",
         join({test::tkhd(0, 1), box("mdia", join({test::mdhd(1, 1), test::hdlr("soun"), box("minf", {})}))})},
        // The media buffer ends 11 bytes into the hdlr payload.
        {"cut hdlr",
         join({test::tkhd(0, 1),
               box("mdia", join({test::mdhd(1, 1), Bytes().u32(40).text("hdlr").u32(0).u32(0).text("vid")}))})},
    };
    for (const Case& c : cases) {
        std::optional<TrackInfo> track;
        // Both halves matter: these inputs have to give an empty result and must not throw, unlike
        // the cut-off track header in the next test.
        ASSERT_NO_THROW(track = parse_track(c.trak_payload, 0, c.trak_payload.size())) << c.name;
        EXPECT_FALSE(track) << c.name;
    }
}

TEST(Mp4ParseTrack, ACutOffTkhdIsAnError) {
    // The box declares 100 bytes, but its payload ends after 12, exactly where a version 0 track
    // id would begin. The box is present and its id unreadable, which raises an error where an
    // absent box would just drop the track.
    const Bytes t = Bytes().u32(100).text("tkhd").u8(0).u24(0).u32(1).u32(2);
    EXPECT_THROW(parse_track(t, 0, t.size()), Mp4RangeError);
}

TEST(Mp4ParseTrack, ChunkOffsetsComeFromStcoBeforeCo64) {
    const Bytes stco = box("stco", Bytes().u32(0).u32(1).u32(40));
    // Needs more than 32 bits: cut down to 32 it would read as 0.
    const Bytes co64 = box("co64", Bytes().u32(0).u32(1).u64(0x200000000ull));
    const auto offsets = [](const Bytes& stbl) {
        const Bytes t = trak(1, "soun", 48000, stbl);
        return parse_moov(movie({t})).at(0).chunk_offsets;
    };
    // "co64" comes first in the bytes and "stco" still wins, so the choice goes by type and not by
    // position.
    EXPECT_EQ(offsets(join({co64, stco})), (std::vector<std::uint64_t>{40}));
    EXPECT_EQ(offsets(co64), (std::vector<std::uint64_t>{0x200000000ull}));
    EXPECT_TRUE(offsets(box("stsz", Bytes().u32(0).u32(4).u32(1))).empty());
}

TEST(Mp4ParseMoov, AMovieCutOffByTheEndOfTheFileIsParsedFromTheBytesPresent) {
    const Bytes file = movie({avc_track(1, video_entry("avc1", box("avcC", avcc_payload()))),
                              trak(2, "soun", 8000, TABLES), trak(3, "soun", 8000, TABLES)});
    // Cut inside the last track's "stsc": its "stts" and most of its "stsc" are gone.
    const ByteString cut(file.bytes().begin(), file.bytes().end() - 40);
    std::vector<TrackInfo> tracks;
    ASSERT_NO_THROW(tracks = parse_moov(cut));
    ASSERT_EQ(tracks.size(), 3u);
    EXPECT_EQ(tracks[2].track_id, 3u);
    // "stts" takes 24 bytes and "stsc" 28, so cutting 40 leaves 12 bytes of "stsc": its header and
    // the version word, but no entry count. "stco" lies before the cut and is read in full,
    // although the enclosing boxes now declare more bytes than the file has.
    EXPECT_EQ(tracks[2].chunk_offsets, (std::vector<std::uint64_t>{48}));
    EXPECT_TRUE(tracks[2].samples_per_chunk.empty());
    EXPECT_TRUE(tracks[2].sample_durations.empty());
    EXPECT_EQ(tracks[1].sample_durations, (std::vector<TimeToSampleEntry>{{2, 512}}));
}

TEST(Mp4ParseStsd, ShortPayloadsAndTinyEntries) {
    // One byte less than the version word, the entry count and one entry header need together: 4 +
    // 4 + 8 = 16.
    const auto none = parse_stsd_video(Bytes().zeros(15));
    EXPECT_EQ(none.codec_id, "unknown");
    EXPECT_FALSE(none.avcc);
    // Exactly 16 bytes, with an entry of size 8 that consists of its header alone. The type can be
    // read, but there is no room for fixed fields or child boxes.
    const auto tiny = parse_stsd_video(Bytes().u32(0).u32(1).u32(8).text("avc1"));
    EXPECT_EQ(tiny.codec_id, "avc1");
    EXPECT_FALSE(tiny.avcc);
    EXPECT_FALSE(tiny.hvcc);
}

// Skips the 8-byte box header. The view points into the argument's bytes, so with a temporary box,
// as in the calls below, it may be used only within the same full expression.
ByteView payload_of(const Bytes& stsd_box) { return ByteView(stsd_box).subspan(8); }

TEST(Mp4ParseStsd, FindsConfigurationAmongTheFirstEntrysChildren) {
    // Placed before the "avcC" box, so the search has to step over a child it does not need.
    const Bytes colr = box("colr", Bytes().text("nclx").u16(1).u16(1).u16(1).u8(0));
    const auto after_colour =
        parse_stsd_video(payload_of(stsd({video_entry("avc1", join({colr, box("avcC", avcc_payload())}))})));
    ASSERT_TRUE(after_colour.avcc);
    EXPECT_EQ(after_colour.avcc->level, 31);

    // Two avcC boxes: the second one's result wins, even when it is absent.
    const Bytes broken = box("avcC", Bytes{0x02, 0x64, 0x00, 0x1F, 0xFF, 0xE1, 0x00});
    EXPECT_FALSE(
        parse_stsd_video(payload_of(stsd({video_entry("avc1", join({box("avcC", avcc_payload()), broken}))}))).avcc);

    // Only the first entry is examined.
    const auto second =
        parse_stsd_video(payload_of(stsd({video_entry("avc1", {}), video_entry("avc1", box("avcC", avcc_payload()))})));
    EXPECT_FALSE(second.avcc);

    // Non-ASCII format bytes become U+FFFD.
    EXPECT_EQ(parse_stsd_video(payload_of(stsd({video_entry("a\xE9"
                                                            "c1",
                                                            {})})))
                  .codec_id,
              "a\xEF\xBF\xBD"
              "c1");
}

TEST(Mp4ParseStsd, AnEntryDeclaredShorterThanItsFixedPartYieldsNoConfiguration) {
    Bytes entry = video_entry("avc1", box("avcC", avcc_payload()));
    ByteString payload = Bytes().u32(0).u32(1).raw(entry).bytes();
    // Byte 11 is the low byte of the entry's size, which follows the version word and the entry
    // count. The fixed part with its header takes 86 bytes, so 93 leaves 7 for children, one too
    // few for a box header.
    payload[11] = 93;  // the entry's declared size (was 86 + 27 = 113)
    EXPECT_FALSE(parse_stsd_video(payload).avcc);
}

TEST(Mp4ParseStsd, AnEntryDeclaredPastItsPayloadFailsAtAHeaderOutsideIt) {
    ByteString payload = Bytes().u32(0).u32(1).raw(video_entry("avc1", box("avcC", avcc_payload()))).bytes();
    // Byte 10 is worth 256 per unit, so the declared size goes from 113 to 0x1071, or 4209. After
    // the "avcC" box the walk still believes it is inside the entry and tries to read another
    // header at byte 121 of a payload that ends at 123.
    payload[10] = 0x10;  // declared size now far beyond the payload
    payload.push_back(0);
    payload.push_back(0);  // two bytes of a size field after the avcC box
    EXPECT_THROW(parse_stsd_video(payload), Mp4RangeError);
    // Inside a movie the error reaches the caller of parse_moov.
    Bytes bad_stsd = Bytes().u32(8 + payload.size()).text("stsd").raw(Bytes(payload));
    EXPECT_THROW(parse_moov(movie({trak(1, "vide", 1, bad_stsd)})), Mp4RangeError);
}

TEST(Mp4ParseStsd, AudioChildrenStartAfterTheFixedPartOfEachSoundDescriptionVersion) {
    // The pre-skip of 312 serves as the marker in all three layouts: a reader that starts at the
    // wrong byte would not find this box.
    const Bytes dops = box("dOps", Bytes().u8(0).u8(2).u16(312).u32(48000).u16(0).u8(0));
    const auto audio = parse_stsd_audio(payload_of(stsd({audio_entry("Opus", dops)})));
    EXPECT_EQ(audio.codec_id, "Opus");
    ASSERT_TRUE(audio.opus);
    EXPECT_EQ(audio.opus->pre_skip, 312);
    EXPECT_FALSE(audio.aac);
    // A QuickTime sound description of version 1 has 16 more fixed bytes; one of version 2 says how
    // long it is (72 bytes here) and may keep its configuration inside a "wave" box.
    const Bytes v1 = box("mp4a", Bytes()
                                     .zeros(6)
                                     .u16(1)
                                     .u16(1)
                                     .zeros(6)
                                     .u16(2)
                                     .u16(16)
                                     .u16(0)
                                     .u16(0)
                                     .u32(48000u << 16)
                                     .u32(1024)
                                     .u32(1)
                                     .u32(2)
                                     .u32(2)
                                     .raw(dops));
    // The declared 72 counts from the start of the entry: 8 bytes of header, 28 of common fields
    // and 36 of version 2 fields. Inside "wave" a "frma" box comes first, so the inner search too
    // has to pass over another child.
    const Bytes v2 = box("mp4a", Bytes()
                                     .zeros(6)
                                     .u16(1)
                                     .u16(2)
                                     .zeros(6)
                                     .u16(3)
                                     .u16(16)
                                     .u16(0xFFFE)
                                     .u16(0)
                                     .u32(65536)
                                     .u32(72)
                                     .zeros(8)
                                     .u32(2)
                                     .u32(0x7F000000)
                                     .u32(0)
                                     .u32(0)
                                     .u32(0)
                                     .u32(0)
                                     .raw(box("wave", Bytes().raw(box("frma", Bytes().u32(0))).raw(dops))));
    for (const Bytes& entry : {v1, v2}) {
        const auto quicktime = parse_stsd_audio(payload_of(stsd({entry})));
        ASSERT_TRUE(quicktime.opus);
        EXPECT_EQ(quicktime.opus->pre_skip, 312);
    }
}

// ---- Chunk expansion ---------------------------------------------------------------------------------

TrackInfo layout(std::vector<std::uint64_t> offsets, std::vector<SampleToChunkEntry> runs, SampleSizes sizes) {
    TrackInfo t;
    t.track_type = "video";
    t.chunk_offsets = std::move(offsets);
    t.samples_per_chunk = std::move(runs);
    t.sample_sizes = std::move(sizes);
    return t;
}

// Samples per chunk of a layout whose chunks lie 100 bytes apart from 0, with samples of 1 byte.
std::vector<std::uint32_t> per_chunk_counts(const TrackInfo& t) {
    // Starts at zero for each chunk, so a chunk without samples shows up as 0. Dividing the offset
    // by 100 gives the chunk index as long as no chunk holds more than 100 of the 1-byte samples.
    std::vector<std::uint32_t> counts(t.chunk_offsets.size(), 0);
    for (const SampleLocation& s : expand_chunk_samples(t)) ++counts.at(s.sample_offset / 100);
    return counts;
}

TEST(Mp4ExpandChunks, RunsLayChunkCountsEndToEnd) {
    // A thousand samples of one byte are more than the layouts below can place, so the counts show
    // the effect of the runs and not of a size table that ran out.
    const SampleSizes many = SampleSizes::constant(1, 1000);
    // Each run gives its first chunk, counted from 1, then the samples per chunk and the
    // description index. Chunks 1 and 2 get 4 samples; the last run goes on to the end, so chunks
    // 3 to 5 get 2.
    const TrackInfo two_runs = layout({0, 100, 200, 300, 400}, {{1, 4, 1}, {3, 2, 1}}, many);
    EXPECT_EQ(per_chunk_counts(two_runs), (std::vector<std::uint32_t>{4, 4, 2, 2, 2}));
    // The run starts at chunk 2 of 4 and so covers 3 chunks. Runs are laid from the first chunk
    // without a gap, which gives the samples to the first three chunks and leaves the last one
    // empty.
    const TrackInfo shifted = layout({0, 100, 200, 300}, {{2, 5, 1}}, many);
    EXPECT_EQ(per_chunk_counts(shifted), (std::vector<std::uint32_t>{5, 5, 5, 0}));
    // A successor whose first chunk is not greater contributes no chunks for its predecessor.
    const TrackInfo backwards = layout({0, 100, 200}, {{3, 9, 1}, {2, 1, 1}}, many);
    EXPECT_EQ(per_chunk_counts(backwards), (std::vector<std::uint32_t>{1, 1, 0}));
    // A huge first chunk number never builds more than the chunks there are.
    const TrackInfo far = layout({0, 100, 200}, {{1, 3, 1}, {4000000001u, 7, 1}}, many);
    EXPECT_EQ(per_chunk_counts(far), (std::vector<std::uint32_t>{3, 3, 3}));
    EXPECT_EQ(count_chunk_samples(far), 9u);
}

TEST(Mp4ExpandChunks, SamplesFollowEachOtherInsideTheirChunk) {
    // Three chunks of four offer 12 places, but there are just 10 sizes, so the last chunk ends
    // after two samples.
    const TrackInfo t = layout({100, 200, 300}, {{1, 4, 1}}, SampleSizes(std::vector<std::uint32_t>(10, 10)));
    EXPECT_EQ(expand_chunk_samples(t), (std::vector<SampleLocation>{{100, 10},
                                                                    {110, 10},
                                                                    {120, 10},
                                                                    {130, 10},
                                                                    {200, 10},
                                                                    {210, 10},
                                                                    {220, 10},
                                                                    {230, 10},
                                                                    {300, 10},
                                                                    {310, 10}}));
    // The reverse case: two chunks of two take four sizes, and the fifth, 50, has no chunk to go
    // to and is left out. The offset starts afresh at 900 for the second chunk.
    const TrackInfo sized = layout({64, 900}, {{1, 2, 1}}, SampleSizes({10, 20, 30, 40, 50}));
    EXPECT_EQ(expand_chunk_samples(sized), (std::vector<SampleLocation>{{64, 10}, {74, 20}, {900, 30}, {930, 40}}));
    // No offsets, no runs or no sizes each give an empty list and not an error.
    EXPECT_TRUE(expand_chunk_samples(layout({}, {{1, 2, 1}}, SampleSizes({1}))).empty());
    EXPECT_TRUE(expand_chunk_samples(layout({5}, {}, SampleSizes({1}))).empty());
    EXPECT_TRUE(expand_chunk_samples(layout({5}, {{1, 2, 1}}, SampleSizes())).empty());
}

TEST(Mp4ExpandChunks, HugeConstantTablesAreRefusedBeforeAnyAllocation) {
    // A few bytes of tables can claim over four billion samples, because a constant size needs no
    // list. Expanded, the locations would take tens of gigabytes, so the count has to be checked
    // before the vector grows.
    const TrackInfo huge = layout({0}, {{1, 0xFFFFFFFF, 1}}, SampleSizes::constant(1, 0xFFFFFFFF));
    EXPECT_EQ(count_chunk_samples(huge), 0xFFFFFFFFu);
    EXPECT_THROW(expand_chunk_samples(huge), Mp4RecoveryError);
    // The lazy walk visits as many as asked for.
    int visited = 0;
    // The callback's return value decides whether the walk goes on. The third call returns false,
    // so exactly three samples are visited.
    for_each_chunk_sample(huge, [&](const SampleLocation& s) { return ++visited < 3; });
    EXPECT_EQ(visited, 3);
}

TEST(Mp4ExpandChunks, PositionsNeverWrapPast64Bits) {
    // The second sample starts 5 below the largest 64-bit value and is still reported, although
    // its end would lie beyond it. The third would need a start past that value, so the walk stops
    // there and does not wrap round to a small offset.
    const std::uint64_t near_end = std::numeric_limits<std::uint64_t>::max() - 15;
    const TrackInfo t = layout({near_end}, {{1, 4, 1}}, SampleSizes({10, 10, 10, 10}));
    EXPECT_EQ(expand_chunk_samples(t), (std::vector<SampleLocation>{{near_end, 10}, {near_end + 10, 10}}));
}

}  // namespace
}  // namespace vlr::media
