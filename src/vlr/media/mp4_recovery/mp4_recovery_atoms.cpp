/*
 * Turns the box tree of an MP4 or QuickTime image held in memory into track records, and their
 * sample tables into positions and sizes of samples. iter_atoms is the base: the searches by type
 * or path use it, and parse_any_track descends with them from a track's payload to "stbl",
 * narrowing the view at each level, so offsets count from the innermost view. The table parsers
 * take a payload offset and cut their entry counts to the bytes present. Chunk expansion comes
 * last and reads no image bytes: it needs only a TrackInfo whose chunk offsets, sample sizes and
 * chunk runs are filled. The functions keep no state between calls.
 */
#include "vlr/media/mp4_recovery/mp4_recovery_atoms.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace vlr::media {

namespace {

constexpr std::uint64_t U64_MAX = std::numeric_limits<std::uint64_t>::max();

// `size` bytes of `data` from `offset`, cut off at the end of `data`.
ByteView clip(ByteView data, std::uint64_t offset, std::uint64_t size) {
    // Without this test an offset past the end would make the unsigned subtraction below wrap to a
    // huge length.
    if (offset >= data.size()) return {};
    return data.subspan(offset, std::min<std::uint64_t>(size, data.size() - offset));
}

// A found box's payload as a buffer of its own, cut off at the end of the enclosing buffer.
ByteView payload(ByteView data, const AtomLocation& location) {
    return clip(data, location.data_offset, location.data_size);
}

// Up to `count` entries of `width` bytes from `first`, as far as `data` reaches.
template <typename Entry, typename Read>
std::vector<Entry> read_table(ByteView data, std::uint64_t first, std::uint64_t count, std::uint64_t width,
                              Read read_entry) {
    // The count comes from the file, so it is cut to the whole entries that are present before it
    // sizes the reservation. A count of 1,000,000 with 10 bytes left at width 4 gives 2 entries;
    // the 2 odd bytes are dropped.
    const std::uint64_t fit = std::min(count, remaining_bytes(data, first) / width);
    std::vector<Entry> entries;
    entries.reserve(fit);
    for (std::uint64_t i = 0; i < fit; ++i) entries.push_back(read_entry(first + i * width));
    return entries;
}

// The payload must hold at least 16 bytes, which callers check first. It begins with version and
// flags, the entry count and the first entry's size, 4 bytes each, so the format code is at 12 to
// 15.
std::string codec_id_of_first_entry(ByteView stsd) {
    std::string id;
    for (std::uint64_t i = 12; i < 16; ++i) {
        const std::uint8_t b = stsd[i];
        // Bytes outside ASCII are replaced one by one to keep the string valid UTF-8. Such an id
        // is longer than four bytes, up to 12, so code must not count on its length.
        if (b < 0x80)
            id.push_back(static_cast<char>(b));
        else
            id += "\xEF\xBF\xBD";  // U+FFFD
    }
    return id;
}

// The format code of the first sample entry of an "stsd" payload and the configurations of its
// child boxes of two types, walked from `children_start` up to the entry's declared end; a later
// box of a type replaces an earlier one's result. "unknown" for a payload under 16 bytes.
template <typename First, typename Second>
struct SampleEntryConfigs {
    std::string codec_id = UNKNOWN_CODEC_ID;
    std::optional<First> first;
    std::optional<Second> second;
};

// The child's box type alone picks the parser; the format code is not consulted. Both parsers get
// the whole payload and an offset into it, not a view of the child.
template <typename First, typename Second>
SampleEntryConfigs<First, Second> read_first_sample_entry(
    ByteView stsd, std::uint64_t children_start, std::string_view first_type,
    std::optional<First> (*parse_first)(ByteView, std::uint64_t), std::string_view second_type,
    std::optional<Second> (*parse_second)(ByteView, std::uint64_t)) {
    SampleEntryConfigs<First, Second> result;
    if (stsd.size() < 16) return result;
    // The size is counted from the entry's start at 8 and widened before the addition, so a
    // declared 0xFFFFFFFF gives 4294967303 instead of wrapping in 32 bits.
    const std::uint64_t entry_end = 8 + std::uint64_t{read_u32(stsd, 8)};
    result.codec_id = codec_id_of_first_entry(stsd);
    for (const AtomEntry& child : iter_atoms(stsd, children_start, entry_end)) {
        const std::uint64_t payload_offset = child.offset + child.header_size;
        if (child.type == first_type)
            result.first = parse_first(stsd, payload_offset);
        else if (child.type == second_type)
            result.second = parse_second(stsd, payload_offset);
    }
    return result;
}

// Offsets in the "stsd" payload: 8 bytes before the first entry, its 8-byte box header, then 78
// bytes of fixed video fields, which makes 94. With 28 bytes of fixed audio fields the sum is 44.
constexpr std::uint64_t VIDEO_SAMPLE_ENTRY_CHILDREN = 94;
constexpr std::uint64_t AUDIO_SAMPLE_ENTRY_CHILDREN = 44;
// QuickTime sound descriptions (in an "stsd" of version 0) of version 1 are 16 bytes longer than
// those of version 0; those of version 2 say how long they are, 72 bytes from the entry's start.
constexpr std::uint64_t SOUND_DESCRIPTION_V1_CHILDREN = AUDIO_SAMPLE_ENTRY_CHILDREN + 16;
constexpr std::uint64_t SOUND_DESCRIPTION_V2_LENGTH = 72;
constexpr std::uint64_t FIRST_SAMPLE_ENTRY = 8;

// Where the child boxes of the first sound sample entry start in its "stsd" payload.
std::uint64_t audio_children_start(ByteView stsd) {
    // The version field takes bytes 24 and 25 of the payload, hence the 26 bytes needed. In an
    // "stsd" of another version that field does not select a QuickTime layout, so the plain audio
    // start applies.
    if (stsd.size() < FIRST_SAMPLE_ENTRY + 18 || stsd[0] != 0) return AUDIO_SAMPLE_ENTRY_CHILDREN;
    const std::uint16_t version = read_u16(stsd, FIRST_SAMPLE_ENTRY + 16);
    if (version == 1) return SOUND_DESCRIPTION_V1_CHILDREN;
    if (version != 2) return AUDIO_SAMPLE_ENTRY_CHILDREN;
    std::uint64_t length = SOUND_DESCRIPTION_V2_LENGTH;
    if (remaining_bytes(stsd, FIRST_SAMPLE_ENTRY + 32) >= 4) {
        const std::uint32_t declared = read_u32(stsd, FIRST_SAMPLE_ENTRY + 28);
        if (declared >= SOUND_DESCRIPTION_V2_LENGTH && declared <= read_u32(stsd, FIRST_SAMPLE_ENTRY))
            length = declared;
    }
    return FIRST_SAMPLE_ENTRY + length;
}

// Bytes of one channel's sample for the uncompressed formats; 0 for any other format.
int pcm_sample_bytes(std::string_view codec_id) {
    // Ids are compared with all four characters, so the trailing space in "raw " counts. "lpcm"
    // gives 0 here because its sample width is not fixed by the code; parse_pcm_description
    // handles it on its own.
    if (codec_id == "raw ") return 1;
    if (codec_id == "sowt" || codec_id == "twos") return 2;
    if (codec_id == "in24") return 3;
    if (codec_id == "in32" || codec_id == "fl32") return 4;
    if (codec_id == "fl64") return 8;
    return 0;
}

// The uncompressed sound of the first sample entry: channels and rate from the sound description
// (version 2 gives them in its own fields, and for "lpcm" the bytes of a frame too); absent for a
// compressed format or fields that cannot be right.
std::optional<PcmConfig> parse_pcm_description(ByteView stsd, std::string_view codec_id) {
    const int sample_bytes = pcm_sample_bytes(codec_id);
    if (sample_bytes == 0 && codec_id != "lpcm") return std::nullopt;
    constexpr std::uint64_t ENTRY = FIRST_SAMPLE_ENTRY;
    // The 36 bytes reach to the end of the version 0 sample rate, the last fixed field read
    // outside version 2.
    if (remaining_bytes(stsd, ENTRY) < 36) return std::nullopt;
    const std::uint16_t version = read_u16(stsd, ENTRY + 16);
    PcmConfig config;
    if (version == 2) {
        if (remaining_bytes(stsd, ENTRY) < 72) return std::nullopt;
        const std::uint64_t bits = read_u64(stsd, ENTRY + 40);
        double rate = 0;
        // The rate is stored as the bits of a 64-bit floating-point number; copying the bytes
        // reinterprets them without converting the integer's value.
        std::memcpy(&rate, &bits, sizeof(rate));
        // Written as a negated range so that NaN, which fails both comparisons, is rejected too.
        // The upper bound also keeps the rounded rate inside an int.
        if (!(rate >= 1 && rate <= 1e6)) return std::nullopt;
        config.sample_rate = static_cast<int>(std::lround(rate));
        // The cap is applied while the value is still unsigned: a huge field cannot turn negative
        // in the cast, and the multiplication by at most 8 sample bytes cannot overflow. Zero
        // channels pass here and are refused by the last check.
        config.channels = static_cast<int>(std::min<std::uint32_t>(read_u32(stsd, ENTRY + 48), 1024));
        const std::uint32_t bytes_per_packet = read_u32(stsd, ENTRY + 64);
        config.bytes_per_frame = codec_id == "lpcm" ? static_cast<int>(std::min<std::uint32_t>(bytes_per_packet, 65536))
                                                    : config.channels * sample_bytes;
    } else {
        // Only "lpcm" gets here with no sample width, and the older descriptions are not read for
        // one, so there is no frame size to compute.
        if (sample_bytes == 0) return std::nullopt;
        config.channels = read_u16(stsd, ENTRY + 24);
        // The rate is 16.16 fixed point and the shift drops the fraction: 0xBB800000 becomes
        // 48000. Two channels of "sowt" then give 2 * 2 = 4 bytes per frame.
        config.sample_rate = static_cast<int>(read_u32(stsd, ENTRY + 32) >> 16);
        config.bytes_per_frame = config.channels * sample_bytes;
    }
    if (config.channels <= 0 || config.sample_rate <= 0 || config.bytes_per_frame <= 0) return std::nullopt;
    return config;
}

}  // namespace

// ---- Box reading ---------------------------------------------------------------------------------

std::vector<AtomEntry> iter_atoms(ByteView data, std::uint64_t start, std::optional<std::uint64_t> end_arg) {
    const std::uint64_t end = end_arg.value_or(data.size());
    std::vector<AtomEntry> entries;
    std::uint64_t pos = start;
    // A box needs 8 header bytes. Testing `end >= 8` first keeps `end - 8` from wrapping on a tiny
    // range; fewer than 8 bytes left over at the end are ignored.
    while (end >= 8 && pos <= end - 8) {
        std::uint64_t size = read_u32(data, pos);
        // read_u32 succeeded, so the type starts inside the image; it may be cut off by its end.
        const std::uint64_t type_end = std::min<std::uint64_t>(pos + 8, data.size());
        // A type cut off by the end of the data comes out shorter than four characters and so
        // matches no four-character name.
        std::string type(data.begin() + pos + 4, data.begin() + type_end);
        std::uint64_t header_size = 8;
        // Size 1 announces a 64-bit size after the type, making the header 16 bytes; size 0 means
        // the box runs to the end of the range.
        if (size == 1) {
            if (end < 16 || pos > end - 16) break;
            size = read_u64(data, pos + 8);
            header_size = 16;
        } else if (size == 0) {
            size = end - pos;
        }
        // A size smaller than its own header, such as 5, gives no usable start for a next box, so
        // the walk ends and keeps the entries found so far.
        if (size < header_size) break;
        // The payload size is recorded as declared, even when it runs past the range. Whoever uses
        // it must cut it, as payload() and clip() do.
        entries.push_back({pos, std::move(type), header_size, size - header_size});
        // Compared with the bytes left instead of with `pos + size`, which could wrap for a 64-bit
        // size. Past this test the addition below stays under `end`.
        if (size >= end - pos) break;  // this box reaches the end of the range (or beyond)
        pos += size;
    }
    return entries;
}

// The first match at this one level wins; nested boxes are not searched. The location it returns
// points at the payload, after the header, and counts from the start of `data`, not from `start`.
std::optional<AtomLocation> find_atom(ByteView data, std::string_view atom_type, std::uint64_t start,
                                      std::optional<std::uint64_t> end) {
    for (const AtomEntry& entry : iter_atoms(data, start, end))
        if (entry.type == atom_type) return AtomLocation{entry.offset + entry.header_size, entry.data_size};
    return std::nullopt;
}

namespace {

// Each step searches the payload of the box found before it, and one missing step makes the whole
// result absent. Offsets stay relative to `data` throughout, and an empty path yields all of
// `data`.
template <typename Path>
std::optional<AtomLocation> find_path(ByteView data, const Path& path) {
    AtomLocation location{0, data.size()};
    std::uint64_t start = 0;
    std::uint64_t end = data.size();
    for (const auto& type : path) {
        const auto found = find_atom(data, type, start, end);
        if (!found) return std::nullopt;
        location = *found;
        start = found->data_offset;
        // A declared size close to 2^64 runs to the end of every possible range.
        end = found->data_size > U64_MAX - start ? U64_MAX : start + found->data_size;
    }
    return location;
}

}  // namespace

std::optional<AtomLocation> find_atom_in_container(ByteView data, std::initializer_list<std::string_view> path) {
    return find_path(data, path);
}

std::optional<AtomLocation> find_atom_in_container(ByteView data, const std::vector<std::string>& path) {
    return find_path(data, path);
}

// ---- Sample tables -------------------------------------------------------------------------------

SampleSizes SampleSizes::constant(std::uint32_t sample_size, std::uint32_t sample_count) {
    // One size and a count stand for the whole table, so a declared count in the billions needs no
    // list of entries.
    SampleSizes sizes;
    sizes.constant_ = true;
    sizes.constant_size_ = sample_size;
    sizes.count_ = sample_count;
    return sizes;
}

// Tables are equal when they give the same sizes, however they are stored: three samples of
// constant size 10 equal a list of 10, 10, 10.
bool SampleSizes::operator==(const SampleSizes& other) const {
    if (size() != other.size()) return false;
    // Two constant tables are decided without walking the samples. With no samples the stored size
    // has no effect, so it is not compared.
    if (constant_ && other.constant_) return size() == 0 || constant_size_ == other.constant_size_;
    return std::equal(begin(), end(), other.begin());
}

SampleSizes parse_stsz(ByteView data, std::uint64_t offset) {
    if (remaining_bytes(data, offset) < 12) return {};
    const std::uint32_t sample_size = read_u32(data, offset + 4);
    const std::uint32_t sample_count = read_u32(data, offset + 8);
    // A nonzero size applies to every sample and no list follows. The count is then taken as
    // declared, with no bytes to check it against; parse_moov_tracks limits it later.
    if (sample_size != 0) return SampleSizes::constant(sample_size, sample_count);
    return SampleSizes(read_table<std::uint32_t>(data, offset + 12, sample_count, 4,
                                                 [&](std::uint64_t p) { return read_u32(data, p); }));
}

std::vector<std::uint64_t> parse_stco(ByteView data, std::uint64_t offset) {
    if (remaining_bytes(data, offset) < 8) return {};
    // The 32-bit offsets are widened so that "stco" and "co64" fill the same kind of list.
    return read_table<std::uint64_t>(data, offset + 8, read_u32(data, offset + 4), 4,
                                     [&](std::uint64_t p) { return std::uint64_t{read_u32(data, p)}; });
}

std::vector<std::uint64_t> parse_co64(ByteView data, std::uint64_t offset) {
    if (remaining_bytes(data, offset) < 8) return {};
    return read_table<std::uint64_t>(data, offset + 8, read_u32(data, offset + 4), 8,
                                     [&](std::uint64_t p) { return read_u64(data, p); });
}

std::vector<SampleToChunkEntry> parse_stsc(ByteView data, std::uint64_t offset) {
    if (remaining_bytes(data, offset) < 8) return {};
    return read_table<SampleToChunkEntry>(data, offset + 8, read_u32(data, offset + 4), 12, [&](std::uint64_t p) {
        return SampleToChunkEntry{read_u32(data, p), read_u32(data, p + 4), read_u32(data, p + 8)};
    });
}

std::vector<TimeToSampleEntry> parse_stts(ByteView data, std::uint64_t offset) {
    if (remaining_bytes(data, offset) < 8) return {};
    return read_table<TimeToSampleEntry>(data, offset + 8, read_u32(data, offset + 4), 8, [&](std::uint64_t p) {
        return TimeToSampleEntry{read_u32(data, p), read_u32(data, p + 4)};
    });
}

std::optional<MediaHeader> parse_mdhd(ByteView data, std::uint64_t offset) {
    if (remaining_bytes(data, offset) < 4) return std::nullopt;
    const std::uint8_t version = data[offset];
    const std::uint64_t p = offset + 4;
    // After version and flags, version 0 has two 4-byte times, a 4-byte timescale and a 4-byte
    // duration, 16 bytes in all. Any other version is read with 8-byte times and an 8-byte
    // duration, 28 bytes, which puts the timescale at 16 and the duration at 20.
    if (version == 0) {
        if (remaining_bytes(data, p) < 16) return std::nullopt;
        return MediaHeader{read_u32(data, p + 8), read_u32(data, p + 12)};
    }
    if (remaining_bytes(data, p) < 28) return std::nullopt;
    return MediaHeader{read_u32(data, p + 16), read_u64(data, p + 20)};
}

// ---- Tracks and movies ---------------------------------------------------------------------------

StsdVideo parse_stsd_video(ByteView stsd_data) {
    auto entry =
        read_first_sample_entry(stsd_data, VIDEO_SAMPLE_ENTRY_CHILDREN, "avcC", &parse_avcc, "hvcC", &parse_hvcc);
    return {std::move(entry.codec_id), std::move(entry.first), std::move(entry.second)};
}

// Walks the children itself instead of through read_first_sample_entry, because their start
// depends on the sound description and they may be nested one level deeper. Of several boxes of
// one type, the last one met sets the result.
StsdAudio parse_stsd_audio(ByteView stsd_data) {
    StsdAudio result;
    if (stsd_data.size() < 16) return result;
    const std::uint64_t entry_end = FIRST_SAMPLE_ENTRY + std::uint64_t{read_u32(stsd_data, FIRST_SAMPLE_ENTRY)};
    result.codec_id = codec_id_of_first_entry(stsd_data);
    result.pcm = parse_pcm_description(stsd_data, result.codec_id);
    // The configuration boxes are children of the entry, or (QuickTime) of its "wave" child box.
    auto read_children = [&](std::uint64_t start, std::uint64_t end, bool top, auto& self) -> void {
        for (const AtomEntry& child : iter_atoms(stsd_data, start, end)) {
            const std::uint64_t payload_offset = child.offset + child.header_size;
            if (child.type == "esds") {
                result.aac = parse_esds(stsd_data, payload_offset);
            } else if (child.type == "dOps") {
                result.opus = parse_dops(stsd_data, payload_offset);
            } else if (top && child.type == "wave") {
                // The walk keeps each child's header inside `end`, so `end - payload_offset`
                // cannot wrap. A "wave" that declares more than its parent holds is cut to the
                // parent's end.
                const std::uint64_t wave_end =
                    child.data_size > end - payload_offset ? end : payload_offset + child.data_size;
                // The lambda is passed to itself since it cannot name itself. The false flag stops
                // a "wave" inside a "wave" from being followed, so nesting in the file cannot
                // deepen the recursion.
                self(payload_offset, wave_end, false, self);
            }
        }
    };
    read_children(audio_children_start(stsd_data), entry_end, true, read_children);
    return result;
}

namespace {

// Which tracks a parse takes: video and audio, text, or timed data.
enum class TrackKind { MEDIA, TEXT, DATA };

// Declared ahead because parse_moov_tracks and parse_track call it before its definition.
std::optional<TrackInfo> parse_any_track(ByteView data, std::uint64_t trak_offset, std::uint64_t trak_size,
                                         TrackKind kind);

// The tracks of the first top-level "moov" of the given kind.
std::vector<TrackInfo> parse_moov_tracks(ByteView data, TrackKind kind) {
    std::vector<TrackInfo> tracks;
    const auto moov = find_atom(data, "moov");
    if (!moov) return tracks;
    const ByteView movie = payload(data, *moov);
    for (const AtomEntry& entry : iter_atoms(movie)) {
        if (entry.type != "trak") continue;
        auto track = parse_any_track(movie, entry.offset + entry.header_size, entry.data_size, kind);
        // A track of another kind, or one lacking a required box, is skipped and the remaining
        // tracks are still read.
        if (!track) continue;
        // The samples of a file lie in it: a table of one size claims no more of them than the file
        // holds bytes for (a hostile or broken one would have millions expanded).
        if (const auto size = track->sample_sizes.constant_size();
            size && *size > 0 && track->sample_sizes.size() > data.size() / *size) {
            // With `data` of 1,000,000 bytes and samples of 1,000, a declared count of 5,000
            // becomes 1,000. Dividing avoids the overflow that count times size could bring. The
            // limit is the size of `data`, so callers need to pass the whole file, not just its
            // "moov".
            track->sample_sizes =
                SampleSizes::constant(*size, static_cast<std::uint32_t>(std::min<std::uint64_t>(
                                                 data.size() / *size, std::numeric_limits<std::uint32_t>::max())));
            // The shortened table no longer shows that it was cut, so the flag records it.
            track->claims_beyond_file = true;
        }
        tracks.push_back(std::move(*track));
    }
    return tracks;
}

}  // namespace

// `trak_offset` is where the payload of "trak" starts, after its header. The cap that
// parse_moov_tracks puts on constant-size tables is not applied here.
std::optional<TrackInfo> parse_track(ByteView data, std::uint64_t trak_offset, std::uint64_t trak_size) {
    return parse_any_track(data, trak_offset, trak_size, TrackKind::MEDIA);
}

std::vector<TrackInfo> parse_moov_text_tracks(ByteView data) { return parse_moov_tracks(data, TrackKind::TEXT); }

std::vector<TrackInfo> parse_moov_data_tracks(ByteView data) { return parse_moov_tracks(data, TrackKind::DATA); }

namespace {

// A video or audio track, a text track or a timed-data track, as `kind` asks.
std::optional<TrackInfo> parse_any_track(ByteView data, std::uint64_t trak_offset, std::uint64_t trak_size,
                                         TrackKind kind) {
    // True for timed data as well as text: for both, only the format code is taken from the sample
    // description.
    const bool text = kind != TrackKind::MEDIA;
    const ByteView track = clip(data, trak_offset, trak_size);

    const auto tkhd = find_atom(track, "tkhd");
    if (!tkhd) return std::nullopt;
    const std::uint8_t tkhd_version = read_u8(track, tkhd->data_offset);
    // The id follows version and flags and two times: 4 + 4 + 4 = 12 with 4-byte times, 4 + 8 + 8
    // = 20 with 8-byte ones.
    const std::uint32_t track_id = read_u32(track, tkhd->data_offset + (tkhd_version == 0 ? 12 : 20));

    const auto mdia = find_atom(track, "mdia");
    if (!mdia) return std::nullopt;
    const ByteView media = payload(track, *mdia);

    const auto mdhd = find_atom(media, "mdhd");
    if (!mdhd) return std::nullopt;
    const auto header = parse_mdhd(media, mdhd->data_offset);
    if (!header) return std::nullopt;

    const auto hdlr = find_atom(media, "hdlr");
    if (!hdlr) return std::nullopt;
    // The handler type comes after 4 bytes of version and flags and another 4-byte field.
    const std::uint64_t handler_at = hdlr->data_offset + 8;
    if (remaining_bytes(media, handler_at) < 4) return std::nullopt;
    const std::string_view handler(reinterpret_cast<const char*>(media.data() + handler_at), 4);
    std::string track_type;
    if (kind == TrackKind::TEXT) {
        if (handler != "text" && handler != "sbtl" && handler != "subt") return std::nullopt;
        track_type = TRACK_TYPE_TEXT;
    } else if (kind == TrackKind::DATA) {
        if (handler != "meta" && handler != "data") return std::nullopt;
        track_type = TRACK_TYPE_DATA;
    } else if (handler == "vide") {
        track_type = TRACK_TYPE_VIDEO;
    } else if (handler == "soun") {
        track_type = TRACK_TYPE_AUDIO;
    } else {
        return std::nullopt;
    }

    const auto minf = find_atom(media, "minf");
    if (!minf) return std::nullopt;
    const ByteView media_info = payload(media, *minf);
    const auto stbl = find_atom(media_info, "stbl");
    if (!stbl) return std::nullopt;
    const ByteView table = payload(media_info, *stbl);

    // From here on a missing box is no failure: its field keeps its default, and a track with
    // empty tables is still returned.
    TrackInfo info;
    info.track_type = track_type;
    info.track_id = track_id;
    info.codec_id = UNKNOWN_CODEC_ID;
    info.timescale = header->timescale;
    info.duration = header->duration;
    if (const auto stsd = find_atom(table, "stsd")) {
        if (text) {
            const ByteView entries = payload(table, *stsd);
            // codec_id_of_first_entry reads up to byte 15 without checking, so a shorter payload
            // must keep the preset id.
            if (entries.size() >= 16) info.codec_id = codec_id_of_first_entry(entries);
        } else if (track_type == TRACK_TYPE_VIDEO) {
            StsdVideo video = parse_stsd_video(payload(table, *stsd));
            info.codec_id = std::move(video.codec_id);
            info.avcc_config = std::move(video.avcc);
            info.hvcc_config = std::move(video.hvcc);
        } else {
            StsdAudio audio = parse_stsd_audio(payload(table, *stsd));
            info.codec_id = std::move(audio.codec_id);
            info.aac_config = std::move(audio.aac);
            info.opus_config = std::move(audio.opus);
            info.pcm_config = audio.pcm;
        }
    }
    // The table parsers get the whole "stbl" payload with an offset, so their entry counts are
    // bounded by its end, not by the size of the single box.
    if (const auto stsz = find_atom(table, "stsz")) info.sample_sizes = parse_stsz(table, stsz->data_offset);
    // "co64" is looked at only when there is no "stco"; the two lists are never merged.
    if (const auto stco = find_atom(table, "stco"))
        info.chunk_offsets = parse_stco(table, stco->data_offset);
    else if (const auto co64 = find_atom(table, "co64"))
        info.chunk_offsets = parse_co64(table, co64->data_offset);
    if (const auto stsc = find_atom(table, "stsc")) info.samples_per_chunk = parse_stsc(table, stsc->data_offset);
    if (const auto stts = find_atom(table, "stts")) info.sample_durations = parse_stts(table, stts->data_offset);
    return info;
}

}  // namespace

std::vector<TrackInfo> parse_moov(ByteView data) { return parse_moov_tracks(data, TrackKind::MEDIA); }

// ---- Chunk expansion -----------------------------------------------------------------------------

namespace {

// Calls `on_run(first chunk index, chunk count, samples per chunk)` for the runs that the "stsc"
// entries lay end to end from chunk 0, covering at most the chunks that have offsets; stops when
// `on_run` returns false.
template <typename OnRun>
void for_each_chunk_run(const TrackInfo& track, OnRun on_run) {
    // Signed 64-bit numbers let the differences of the unsigned 32-bit chunk numbers below go
    // negative instead of wrapping.
    const auto chunk_count = static_cast<std::int64_t>(track.chunk_offsets.size());
    const auto& runs = track.samples_per_chunk;
    std::int64_t chunk = 0;
    for (std::size_t i = 0; i < runs.size() && chunk < chunk_count; ++i) {
        // Chunk numbers in the table start at 1, hence the + 1 for the last run. With 10 chunks
        // and entries starting at 1 and 4, the first run has 4 - 1 = 3 chunks and the last 10 - 4
        // + 1 = 7.
        const std::int64_t first = runs[i].first_chunk;
        const std::int64_t run_length =
            i + 1 < runs.size() ? std::int64_t{runs[i + 1].first_chunk} - first : chunk_count - first + 1;
        // Entries that repeat a chunk number, go backwards or, as the last one, start past the
        // final chunk have no chunks to cover and are passed over.
        if (run_length <= 0) continue;
        const std::int64_t chunks = std::min(run_length, chunk_count - chunk);
        if (!on_run(chunk, chunks, runs[i].samples_per_chunk)) return;
        // The position comes from the lengths already laid, not from `first_chunk`: entries
        // starting at 3 and 5 give a first run of 2 chunks, and it covers chunks 0 and 1.
        chunk += chunks;
    }
}

}  // namespace

// Works run by run without visiting samples, so the size of an expansion is known before memory is
// spent on it. It is at most the number of sample sizes.
std::size_t count_chunk_samples(const TrackInfo& track) {
    const std::uint64_t sizes = track.sample_sizes.size();
    if (track.chunk_offsets.empty() || sizes == 0) return 0;
    std::uint64_t total = 0;
    for_each_chunk_run(track, [&](std::int64_t, std::int64_t chunks, std::uint32_t per_chunk) {
        // At most 2^32 chunks in a run times 2^32 - 1 samples fits 64 bits; the sum is capped.
        const std::uint64_t run_samples = static_cast<std::uint64_t>(chunks) * per_chunk;
        // `total` never exceeds `sizes`, so the subtraction cannot wrap, and comparing before
        // adding avoids overflow. With 10 sizes, 8 counted and a run of 5, 5 >= 2 sets the total
        // to 10.
        total = run_samples >= sizes - total ? sizes : total + run_samples;
        return total < sizes;
    });
    return static_cast<std::size_t>(total);
}

void for_each_chunk_sample(const TrackInfo& track, const std::function<bool(const SampleLocation&)>& visit) {
    const SampleSizes& sizes = track.sample_sizes;
    if (track.chunk_offsets.empty() || sizes.empty()) return;
    // Runs on across chunks and runs, since sample sizes are numbered through the whole track,
    // while the position starts afresh at each chunk's offset.
    std::size_t index = 0;
    for_each_chunk_run(track, [&](std::int64_t first_chunk, std::int64_t chunks, std::uint32_t per_chunk) {
        for (std::int64_t c = first_chunk; c < first_chunk + chunks; ++c) {
            std::uint64_t position = track.chunk_offsets[static_cast<std::size_t>(c)];
            for (std::uint32_t s = 0; s < per_chunk; ++s) {
                if (index == sizes.size()) return false;
                const std::uint32_t size = sizes[index++];
                // Samples of a chunk lie back to back: a chunk at 1000 with sizes 10 and 20 gives
                // positions 1000 and 1010. A false from `visit` ends the walk over the whole
                // track, not just this chunk.
                if (!visit(SampleLocation{position, size})) return false;
                if (size > U64_MAX - position) return false;  // no file reaches past 2^64
                position += size;
            }
        }
        return index < sizes.size();
    });
}

std::vector<SampleLocation> expand_chunk_samples(const TrackInfo& track) {
    const std::size_t count = count_chunk_samples(track);
    // Checked before the reservation, because small tables can lay out billions of samples through
    // a constant size and large runs.
    if (count > MAX_EXPANDED_SAMPLES)
        throw Mp4RecoveryError("The sample tables of track " + std::to_string(track.track_id) + " lay out " +
                               std::to_string(count) + " samples, more than a recording holds");
    std::vector<SampleLocation> samples;
    samples.reserve(count);
    for_each_chunk_sample(track, [&](const SampleLocation& s) {
        samples.push_back(s);
        return true;
    });
    return samples;
}

// Gives one location per chunk instead of one per sample, as uncompressed sound can have a sample
// for every frame. Its total is thus bounded by the number of chunks.
std::vector<SampleLocation> expand_pcm_chunks(const TrackInfo& track, int bytes_per_frame) {
    std::vector<SampleLocation> chunks;
    const SampleSizes& sizes = track.sample_sizes;
    if (track.chunk_offsets.empty() || sizes.empty()) return chunks;
    const std::optional<std::uint32_t> constant = sizes.constant_size();
    // A constant size of 1 is taken as a table that counts frames, so the real frame size replaces
    // it: 1024 samples at 4 bytes per frame make a 4096-byte chunk. A `bytes_per_frame` below 1
    // counts as 1; other constant sizes are used as they are.
    const std::uint64_t constant_bytes =
        constant ? (*constant == 1 ? static_cast<std::uint64_t>(std::max(bytes_per_frame, 1)) : *constant) : 0;
    std::size_t index = 0;
    for_each_chunk_run(track, [&](std::int64_t first_chunk, std::int64_t count, std::uint32_t per_chunk) {
        for (std::int64_t c = first_chunk; c < first_chunk + count && index < sizes.size(); ++c) {
            // The chunk in which the sizes run out gets only the samples that are left, not the
            // full number its run declares.
            const std::size_t samples = std::min<std::size_t>(per_chunk, sizes.size() - index);
            std::uint64_t bytes = 0;
            if (constant) {
                bytes = samples * constant_bytes;
            } else {
                for (std::size_t i = 0; i < samples; ++i) bytes += sizes[index + i];
            }
            index += samples;
            // The size field of a location has 32 bits. A larger chunk ends the expansion, and the
            // chunks gathered before it are returned.
            if (bytes > std::numeric_limits<std::uint32_t>::max()) return false;
            chunks.push_back({track.chunk_offsets[static_cast<std::size_t>(c)], static_cast<std::uint32_t>(bytes)});
        }
        return index < sizes.size();
    });
    return chunks;
}

}  // namespace vlr::media
