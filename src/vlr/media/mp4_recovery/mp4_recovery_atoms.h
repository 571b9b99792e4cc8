// Low-level MP4 file structure parsing: atoms, sample tables and track information.
//
// A healthy reference recording, read into memory whole, becomes one TrackInfo per video and
// audio track; its chunk layout expands into the file position and size of every sample:
//
//   std::vector<TrackInfo> tracks = parse_moov(file_bytes);     // video and audio tracks, trak order
//   for (const SampleLocation& s : expand_chunk_samples(tracks.front())) ...
//
// Everything reads a byte image (ByteView) with 0-based positions and may run on any thread; no
// function keeps state or changes the image. Box sizes are reported as declared (a caller compares
// a declared end with the file size to recognise a cut-off index). Malformed or truncated structure
// gives empty lists, absent results or the codec id "unknown"; only a field read that would pass
// the end of its image throws, with Mp4RangeError (an Mp4RecoveryError, see mp4_recovery_codecs.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vlr/media/mp4_recovery/mp4_recovery_codecs.h"

namespace vlr::media {

// ---- Box reading ---------------------------------------------------------------------------------

// One box of a walked level.
struct AtomEntry {
    std::uint64_t offset = 0;       // position of the box's size field
    std::string type;               // the four type bytes (fewer only when cut off by the image's end)
    std::uint64_t header_size = 0;  // 8, or 16 for a 64-bit size
    std::uint64_t data_size = 0;    // declared size minus the header, not clamped to anything
    bool operator==(const AtomEntry&) const = default;
};

// Where a found box's payload starts and how large it is declared to be.
struct AtomLocation {
    std::uint64_t data_offset = 0;
    std::uint64_t data_size = 0;
    bool operator==(const AtomLocation&) const = default;
};

// The boxes of one level from `start` up to `end` (absent: the end of `data`), in file order. The
// walk ends at the first header it cannot use and after the first box reaching `end` or beyond (a
// box of size 0 takes the rest of the range). With an `end` beyond the image, a size field outside
// the image throws Mp4RangeError.
std::vector<AtomEntry> iter_atoms(ByteView data, std::uint64_t start = 0, std::optional<std::uint64_t> end = {});

// The first box of `atom_type` in the level walked as iter_atoms does, or absent. The whole level is
// walked first, so an Mp4RangeError anywhere in it fails the search.
std::optional<AtomLocation> find_atom(ByteView data, std::string_view atom_type, std::uint64_t start = 0,
                                      std::optional<std::uint64_t> end = {});

// The box a path of types leads to, outermost first ({"moov", "trak", "mdia"}), or absent; each
// level is searched inside the declared payload of the one before. An empty path gives the image.
std::optional<AtomLocation> find_atom_in_container(ByteView data, std::initializer_list<std::string_view> path);
std::optional<AtomLocation> find_atom_in_container(ByteView data, const std::vector<std::string>& path);

// ---- Sample tables -------------------------------------------------------------------------------
// Each parser takes the image holding a box and the position of its payload. Reads are bounded by
// the end of `data` only (not by the box's own size); a count larger than the bytes gives the
// entries that fit, and a payload shorter than its fixed part gives an empty table.

// Sample sizes from "stsz". A table with one size for every sample is kept as that size and the
// count (up to 2^32 - 1), whatever the count: never expanded into memory.
class SampleSizes {
public:
    SampleSizes() = default;
    explicit SampleSizes(std::vector<std::uint32_t> sizes) : sizes_(std::move(sizes)) {}
    static SampleSizes constant(std::uint32_t sample_size, std::uint32_t sample_count);

    std::size_t size() const { return constant_ ? count_ : sizes_.size(); }
    bool empty() const { return size() == 0; }
    // Size of sample `i`; `i` must be below size().
    std::uint32_t operator[](std::size_t i) const { return constant_ ? constant_size_ : sizes_[i]; }
    // The one size of a constant table, absent when the sizes are listed per sample.
    std::optional<std::uint32_t> constant_size() const {
        return constant_ ? std::optional<std::uint32_t>(constant_size_) : std::nullopt;
    }

    class const_iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = std::uint32_t;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::uint32_t;
        const_iterator() = default;
        const_iterator(const SampleSizes* owner, std::size_t i) : owner_(owner), i_(i) {}
        std::uint32_t operator*() const { return (*owner_)[i_]; }
        const_iterator& operator++() {
            ++i_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator old = *this;
            ++i_;
            return old;
        }
        bool operator==(const const_iterator& o) const { return i_ == o.i_; }

    private:
        const SampleSizes* owner_ = nullptr;
        std::size_t i_ = 0;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    // Equal when they hold the same sizes, however each is held.
    bool operator==(const SampleSizes& other) const;

private:
    std::vector<std::uint32_t> sizes_;  // the sizes of a table that lists them
    bool constant_ = false;             // every sample has constant_size_, count_ of them
    std::uint32_t constant_size_ = 0;
    std::size_t count_ = 0;
};

// One "stsc" run: chunks from `first_chunk` (1-based) hold `samples_per_chunk` samples each.
struct SampleToChunkEntry {
    std::uint32_t first_chunk = 0;
    std::uint32_t samples_per_chunk = 0;
    std::uint32_t sample_description_index = 0;
    bool operator==(const SampleToChunkEntry&) const = default;
};

// One "stts" run: `sample_count` samples of `sample_delta` time-scale units each.
struct TimeToSampleEntry {
    std::uint32_t sample_count = 0;
    std::uint32_t sample_delta = 0;
    bool operator==(const TimeToSampleEntry&) const = default;
};

// What "mdhd" gives.
struct MediaHeader {
    std::uint32_t timescale = 0;  // units per second
    std::uint64_t duration = 0;   // in timescale units
    bool operator==(const MediaHeader&) const = default;
};

SampleSizes parse_stsz(ByteView data, std::uint64_t offset = 0);
std::vector<std::uint64_t> parse_stco(ByteView data, std::uint64_t offset = 0);
std::vector<std::uint64_t> parse_co64(ByteView data, std::uint64_t offset = 0);
std::vector<SampleToChunkEntry> parse_stsc(ByteView data, std::uint64_t offset = 0);
std::vector<TimeToSampleEntry> parse_stts(ByteView data, std::uint64_t offset = 0);
// Version 0 layout, or the 64-bit layout for any other version; absent when too short.
std::optional<MediaHeader> parse_mdhd(ByteView data, std::uint64_t offset = 0);

// ---- Tracks and movies ---------------------------------------------------------------------------

inline constexpr const char* TRACK_TYPE_VIDEO = "video";
inline constexpr const char* TRACK_TYPE_AUDIO = "audio";
inline constexpr const char* TRACK_TYPE_TEXT = "text";  // handler "text", "sbtl" or "subt"
inline constexpr const char* TRACK_TYPE_DATA = "data";  // handler "meta" or "data": a camera's sensor records
inline constexpr const char* UNKNOWN_CODEC_ID = "unknown";

// Information about a single track from moov.
struct TrackInfo {
    std::string track_type;      // "video" (handler "vide") or "audio" (handler "soun")
    std::uint32_t track_id = 0;  // from "tkhd"
    std::string codec_id;        // format of the first sample entry ("avc1", ...), or "unknown"
    std::uint32_t timescale = 0;
    std::uint64_t duration = 0;
    std::optional<AVCCConfig> avcc_config;
    std::optional<HVCCConfig> hvcc_config;
    std::optional<AACConfig> aac_config;
    std::optional<OpusConfig> opus_config;
    std::optional<PcmConfig> pcm_config;
    SampleSizes sample_sizes;                           // "stsz"
    std::vector<std::uint64_t> chunk_offsets;           // "stco", or "co64" when there is no "stco"
    std::vector<SampleToChunkEntry> samples_per_chunk;  // "stsc" as stored
    std::vector<TimeToSampleEntry> sample_durations;    // "stts" as stored
    // Its "stsz" claimed more samples of its one size than the file holds bytes for (parse_moov
    // keeps as many as fit): the index is broken or hostile.
    bool claims_beyond_file = false;
    bool operator==(const TrackInfo&) const = default;
};

// The video and audio tracks of the first top-level "moov" of a whole file image, in trak order;
// empty without one. A sample-size table of one size for every sample counts at most as many
// samples as the image holds bytes for (and marks the track claims_beyond_file when it claimed more). Boxes whose declared size runs past their container are read as far as the
// bytes go. Throws Mp4RangeError when a field it needs lies past its buffer (a tkhd cut off inside
// the track, or a first sample entry whose declared size runs past its "stsd").
std::vector<TrackInfo> parse_moov(ByteView data);

// One track from the "moov" payload `data`, its "trak" payload at `trak_offset` (declared size
// `trak_size`); absent unless it is a complete video or audio track.
std::optional<TrackInfo> parse_track(ByteView data, std::uint64_t trak_offset, std::uint64_t trak_size);

// The text tracks (subtitles, and the GPS or speed text that action cameras write) of the first
// top-level "moov" of a whole file image, in trak order, read as parse_moov reads the others: their
// sample tables, with the codec id of their first sample entry and no configuration.
std::vector<TrackInfo> parse_moov_text_tracks(ByteView data);
// The timed-data tracks (an action camera's sensor records, handler "meta" or "data") read the same way.
std::vector<TrackInfo> parse_moov_data_tracks(ByteView data);

// The first sample entry of an "stsd" payload: its format code and configuration records.
struct StsdVideo {
    std::string codec_id = UNKNOWN_CODEC_ID;
    std::optional<AVCCConfig> avcc;
    std::optional<HVCCConfig> hvcc;
};
struct StsdAudio {
    std::string codec_id = UNKNOWN_CODEC_ID;
    std::optional<AACConfig> aac;
    std::optional<OpusConfig> opus;
    std::optional<PcmConfig> pcm;  // for the uncompressed formats, from the sound description's fields
};
StsdVideo parse_stsd_video(ByteView stsd_data);
StsdAudio parse_stsd_audio(ByteView stsd_data);

// ---- Chunk expansion -----------------------------------------------------------------------------

// Where one sample lies in the file.
struct SampleLocation {
    std::uint64_t sample_offset = 0;
    std::uint32_t sample_size = 0;
    bool operator==(const SampleLocation&) const = default;
};

// The most samples expand_chunk_samples builds a list of; a track whose tables promise more (which
// only a constant-size "stsz" can) makes it throw Mp4RecoveryError instead of allocating.
inline constexpr std::size_t MAX_EXPANDED_SAMPLES = std::size_t{1} << 25;

// Calls `visit` for every sample of the track in chunk order, as expand_chunk_samples lists them,
// without building the list; `visit` returns false to stop. The walk ends early, too, when a
// position would pass 2^64.
void for_each_chunk_sample(const TrackInfo& track, const std::function<bool(const SampleLocation&)>& visit);

// The number of samples the tables lay out (what for_each_chunk_sample visits unless a position
// would pass 2^64), counted run by run without walking the samples.
std::size_t count_chunk_samples(const TrackInfo& track);

// The file position and size of every sample of the track, in chunk order: as many as both the
// chunks call for and the sizes list; empty when a table is empty.
std::vector<SampleLocation> expand_chunk_samples(const TrackInfo& track);

// The file position and size of every chunk of an uncompressed sound track, in chunk order: its
// samples taken together. A table of one size per sample frame (size 1, as QuickTime counts them)
// counts `bytes_per_frame` bytes a sample.
std::vector<SampleLocation> expand_pcm_chunks(const TrackInfo& track, int bytes_per_frame);

}  // namespace vlr::media
