// vlr/media: reading, decoding, resampling and mixing the audio of source files.
//
// Random-access decoding of any time range of one audio track into a planar float32 sample matrix
// at the track's own rate.
//
// Every read stands on its own: it goes back to the packet one second before the start, decodes
// the packets the media container keeps in memory (no file access) with the reader's own decoder,
// which starts every read in the same state (no decoder state passes from one read to the next,
// also none a flush would keep, such as AAC's noise generator),
// places each frame on an absolute sample grid and copies what overlaps the range into a result of
// exactly the requested length. A frame follows on from the one before it while its time stamp
// agrees with that within the stamps' rounding; otherwise it goes where its stamp says: a gap stays
// silent, and the part of a frame that overlaps audio placed already is dropped (each file of a
// join brings its own priming frame, stamped over the end of the file before). So the samples stay
// on the file's clock however many joins, lost packets or repeated stamps it has. Consecutive reads
// of one reader place shared frames identically, so chunked reads join without gaps or overlaps;
// where the stamps are coarser than the samples, the first frame of a read that starts later in the
// track goes where a read from the start would place it, so reads on either side of a skipped
// stretch keep one sample grid (the sound of an export stays continuous across its cuts). Samples that skip-samples side data marks as encoder
// delay are dropped by the decoder, which also moves the frame's time stamp to its first kept
// sample, so the frame is placed where that sample belongs; a codec delay that the demuxer took off
// the time stamps instead (Opus in Matroska) is not counted a second time. A reader is used by one thread at a
// time; readers on different threads may decode the same track at once (they only read its packets).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "splicora/splicora.h"
#include "vlr/media/audio_decoding.h"
#include "vlr/media/audio_utils.h"
#include "vlr/media/resample.h"

namespace vlr::media {

// The jump (seconds) between the end of one frame and the time stamp of the next above which the
// jump is reported as a gap in the time stamps.
inline constexpr double AUDIO_PTS_GAP_THRESHOLD = 0.04;

inline constexpr const char* AUDIO_PTS_GAP_TEXT = "Skipping a gap in audio pts track: ";

class DecodedMonoRange;

class AudioReader {
public:
    // The track (and its container) must outlive the reader. Throws splicora::AvError when the
    // decoder cannot be made.
    explicit AudioReader(const splicora::AudioTrack& track);
    AudioReader(const AudioReader&) = delete;
    AudioReader& operator=(const AudioReader&) = delete;

    // The samples of file-local seconds [start, end): [channels, round_half_even(rate * (end - start))]
    // (both times moved by the container start offset first); columns no decoded audio reaches are
    // 0.0. Throws std::invalid_argument when end lies before start or a time is not a number, and
    // std::out_of_range when the length is infinite.
    SampleMatrix read(double start, double end);
    // The same into `result`, reusing its storage (for callers that read many ranges).
    void read_into(SampleMatrix& result, double start, double end);
    // The values of fold_to_mono(read(start, end)) written into `out` (resized to the length),
    // reusing its storage; the channels are folded frame by frame as they are placed. Throws
    // UnsupportedChannelsError for a channel count fold_to_mono refuses.
    void read_mono_into(std::vector<float>& out, double start, double end);

    // read_mono_into in two steps, so that many ranges can be decoded at once on several threads
    // while their placement on the sample grid (which follows where the reads before placed their
    // frames) goes in order. decode_mono_range decodes [start, end) with the given reader's own
    // decoder (any thread; a reader of its own for each range, the reader then belongs to the
    // range) and places nothing; place_mono_into then writes into `out` exactly what
    // read_mono_into(out, start, end) would write at that point of this reader's reads, decoding
    // on with the range's decoder should the placement need more than was decoded ahead. The
    // decoded samples go into `storage` (its content dropped, its room reused: a buffer an earlier
    // range gave back with DecodedMonoRange::take_storage).
    // The number of samples a read of [start, end) gives.
    std::size_t range_length(double start, double end) const { return setup_range(start, end).n; }
    static DecodedMonoRange decode_mono_range(std::unique_ptr<AudioReader> reader, double start, double end,
                                              std::vector<float> storage = {});
    void place_mono_into(std::vector<float>& out, DecodedMonoRange& range);
    // place_mono_into in two steps, so that only the placement itself goes in order: plan_mono
    // places the range on the sample grid (in place_mono_into's order of ranges) and keeps in it
    // where its decoded samples go, copying none (its decoder is let go then); DecodedMonoRange::
    // write_placed then writes what place_mono_into would have written (any thread, once the range
    // is planned).
    void plan_mono(DecodedMonoRange& range);

    const splicora::AudioTrack& track;
    AVStream* const stream;
    const int rate;
    const splicora::Fraction time_base;

private:
    friend class DecodedMonoRange;
    // What a read of [start, end) needs to know before it decodes (times moved by the start offset).
    struct RangeSetup {
        double end = 0.0;
        std::size_t n = 0;
        std::int64_t start_in_samples = 0;
        std::int64_t end_in_samples = 0;
        std::size_t first_packet = 0;
    };
    // A decoded frame as the placement sees it: `planes` (planar float32) hold `available` samples;
    // absent when conversion failed (`failed`, with `failure`) or gave nothing.
    struct FrameIn {
        bool valid = false;
        std::int64_t pts = 0;
        std::int64_t count = 0;
        int rate = 1;
        const float* const* planes = nullptr;
        std::int64_t available = 0;
        bool failed = false;
        std::string failure;
    };
    template <typename Sink>
    struct Placement;

    RangeSetup setup_range(double start, double end) const;
    // Brings the decoder to the state every read starts from, whatever the reads before decoded:
    // as fresh from opening, with the first packet once through and flushed when the read starts
    // after it.
    void start_decoder(std::size_t first_packet);
    // The frame as the placement sees it; converted now when it is not planar float (valid until the
    // next call).
    FrameIn frame_in(const AVFrame* frame);
    bool is_frame_valid(const AVFrame* frame) const;
    // Decodes and places the frames of [start, end): `sink.begin(channels, length)` first, then
    // `sink.put(column, planes, skip, count)` for every placed piece (planes[c] + skip holds
    // `count` samples of channel c for the columns from `column` on).
    template <typename Sink>
    void read_range(double start, double end, Sink& sink);

    double time_base_seconds_;
    // How far (samples) a frame's time stamp may lie from the end of the frame before it while the
    // two still count as continuous: one tick of the time base, which the stamps are rounded to,
    // and a sample for the rounding of the first frame's place.
    double stamp_tolerance_samples_;
    // The frames lie where their stamps say, within the tolerance (all codecs but Vorbis).
    bool stamps_place_frames_;
    int expected_channels_;
    splicora::CodecContextPtr codec_;
    bool decoder_used_ = false;  // since it was opened
    FltpConverter resampler_;
    std::optional<SampleMatrix> converted_;
    std::vector<const float*> rows_;
    DecodedFrames frames_;
    // Where the reads placed each frame's first sample, by its time stamp, with the distance of the
    // stamps from the samples' places that the read went by, so that a later read starting at the
    // frame goes on as the earlier one did.
    struct PlacedFrame {
        std::int64_t at = 0;
        double stamp_offset = 0.0;
    };
    std::unordered_map<std::int64_t, PlacedFrame> pts_to_samples_;
    // Where a read from the start of the track places the first sample of packet `index`'s frame,
    // for tracks whose time stamps are coarser than their samples (Matroska's milliseconds): such a
    // stamp may lie up to half a tick from the sample it stands for, so a read that starts later on
    // goes by this place instead. Absent where the stamps are as fine as the samples, or where the
    // packets' sample counts cannot be known without decoding (Vorbis, an unknown frame size).
    std::optional<std::int64_t> grid_place(std::size_t index);
    // The places of packets [0, grid_.size()) and where the packet after them goes on.
    enum class GridState { UNTRIED, USABLE, UNUSABLE };
    GridState grid_state_ = GridState::UNTRIED;
    std::vector<std::int64_t> grid_;
    std::int64_t grid_running_ = 0;
    double grid_stamp_offset_ = 0.0;
    // The demuxer took a codec delay off the time stamps (see the constructor).
    bool delay_taken_off_pts_ = false;
    double delay_offset_seconds_ = 0.0;  // the delay, added to the start offset
};

// The frames of one range decoded ahead and folded to mono (AudioReader::decode_mono_range), with
// the decoder that made them. Moved between threads, used by one at a time.
class DecodedMonoRange {
public:
    DecodedMonoRange() = default;
    DecodedMonoRange(DecodedMonoRange&&) noexcept = default;
    DecodedMonoRange& operator=(DecodedMonoRange&&) noexcept = default;

    // The buffer that held the decoded samples, for a later range to decode into; the range is
    // spent then (placed already, or given up).
    std::size_t storage_capacity() const { return mono_.capacity(); }
    std::vector<float> take_storage() {
        std::vector<float> storage = std::move(mono_);
        mono_ = {};
        frames_ = {};
        packets_ = {};
        pieces_ = {};
        return storage;
    }
    // The placed samples into `out` (resized to the range's length, its room reused), after
    // AudioReader::plan_mono; samples no decoded audio reaches are 0.0.
    void write_placed(std::vector<float>& out) const;
    // What write_placed writes, as parts in the range's own storage (and silent parts between
    // them), without a copy, after AudioReader::plan_mono: one part unless the placement left a gap
    // or dropped an overlap; none where the placed pieces do not follow each other in order. Valid
    // until the storage is taken.
    std::optional<std::vector<SamplePart>> placed_parts() const;
    // The same in the range's own storage, moving its samples to their places, where every piece
    // lies at or after its place (as the second of decoding before a range has it), so that no piece
    // overwrites one still to move; false (nothing changed) otherwise. The storage, then holding
    // what write_placed writes, is taken with take_storage.
    bool place_in_storage();

private:
    friend class AudioReader;
    struct Packet {
        std::size_t index = 0;  // in the track; meaningless for the drain
        bool drain = false;     // the decoder's last frames after the last packet
        int error = 0;
        std::size_t first_frame = 0;
        std::size_t frame_count = 0;
    };
    struct Frame {
        bool valid = false;
        std::int64_t pts = 0;
        std::int64_t count = 0;
        int rate = 1;
        std::int64_t available = 0;
        bool failed = false;
        std::string failure;
        bool has_samples = false;
        std::size_t offset = 0;  // into mono_
    };
    // Decodes the next packet (or, after the last, drains the decoder) and keeps what came out;
    // false when the decoder is drained already.
    bool decode_next();

    double start_ = 0.0;
    double end_ = 0.0;
    std::unique_ptr<AudioReader> reader_;
    std::size_t next_packet_ = 0;
    bool drained_ = false;
    std::vector<Packet> packets_;
    std::vector<Frame> frames_;
    std::vector<float> mono_;
    // Where plan_mono put the decoded samples: `count` of them from `from` in mono_ at `column`.
    struct Piece {
        std::size_t column = 0;
        std::size_t from = 0;
        std::size_t count = 0;
    };
    std::size_t placed_length_ = 0;
    std::vector<Piece> pieces_;
};

}  // namespace vlr::media
