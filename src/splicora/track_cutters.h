// Stream generators that copy one source audio track or one subtitle track into the output
// without decoding: packets are selected from the source index by time and re-stamped onto the
// output timeline; and the one that carries a text subtitle track over into another text format.
#pragma once

#include "splicora/export_plan.h"
#include "splicora/fraction.h"
#include "splicora/media_container.h"
#include "splicora/stream_generator.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace splicora {

// Output streams copied from a source audio track / subtitle stream (codec parameters, metadata,
// disposition). The muxer chooses their time base when the header is written.
AVStream* create_audio_output_stream(const MediaContainer& media_container, OutputContainer& output, int track_index);
AVStream* create_subtitle_output_stream(const MediaContainer& media_container, OutputContainer& output,
                                        int track_index);

// Whether an AAC packet starts with an ADTS header (as MPEG-TS stores AAC; MP4 and Matroska store
// it raw, its configuration in the stream's extradata).
bool has_adts_header(const AVPacket* packet);

// Copied packets keep their whole duration and follow one another without gap or overlap; at a
// cut the sound goes on at the packet boundary nearest to the kept time, so that sound and picture
// stay within half a packet of each other however many cuts there are. A packet of a lapped codec
// (AAC, AC-3, E-AC-3, MP2) decodes together with the one before it, so the few packets on each side
// of a cut are encoded again, with the source's codec and settings, from the decoded sound the cut
// keeps: a player then plays the kept sound across the seam instead of a click.
class PassthruAudioCutter : public StreamGenerator {
public:
    PassthruAudioCutter(const MediaContainer& media_container, AVStream* out_stream, int track_index,
                        Fraction initial_position = Fraction(0), std::int64_t initial_prev_pts = -100000);
    PacketList segment(const CutSegment& cut_segment) override;
    // The packet that holds the end of the last segment, when it ends no more than a frame of the
    // picture (set_frame_duration) after that end.
    PacketList finish() override;
    // The video's frame duration in seconds; without one the sound's last packet is always kept.
    void set_frame_duration(Fraction seconds) { frame_duration_ = std::move(seconds); }
    // Whether the output tells decoders to drop samples at the end of a packet (Matroska's
    // discard padding), which Opus's seams then use to land to the sample.
    void set_packet_end_trims(bool trims) { trims_packet_ends_ = trims; }
    // Where the sound written so far ends on the output timeline and how long its last packet
    // is (seconds): the cutter of the next file of a join goes on from there (continue_after), at
    // the packet of its file nearest to that place, as after a cut.
    struct SoundEnd {
        Fraction time;
        Fraction last_packet;
    };
    std::optional<SoundEnd> sound_end() const;
    void continue_after(const SoundEnd& end);

    // A file that starts inside the track and holds the sound as Opus in Matroska, WebM or MP4:
    // called before the header is written with the file's first segment. In Matroska and WebM
    // (`delay_in_times`: the container stores the packets' times with the delay added) it makes
    // the file start with the packets that play the 80 ms before the segment's first packet, and
    // declares them the stream's codec delay (Matroska's CodecDelay, the Opus header's pre-skip),
    // which players decode and drop: their decoder has settled when the kept sound starts, which
    // then plays as in the source from its first sample. In MP4 the file declares no pre-skip: one
    // declared as the source's would drop as much of the first packet's kept sound. Does nothing
    // for other codecs or a segment that starts with the track's first packet.
    void start_with_pre_roll(const CutSegment& first_segment, bool delay_in_times = true);
    // Seconds the first packet written for `first_segment` plays before the segment's start on
    // the output's timeline (an encoder's priming that an MP4 edit list hides), 0 when none: once
    // the pre-roll is set (start_with_pre_roll), before the first segment.
    Fraction lead_before(const CutSegment& first_segment) const;

    Fraction segment_start_in_output;
    std::int64_t prev_pts;

    // The sound an Opus decoder needs before a packet to have settled.
    static constexpr int OPUS_PRE_ROLL_SAMPLES = 3840;  // 80 ms at 48 kHz
    // Packets encoded again on each side of a seam, at least.
    static constexpr std::size_t SEAM_PACKETS = 2;
    // Packets on each side that may be encoded again besides: where a lapped codec's packets
    // switch between long and short windows, a copied packet and one encoded again next to it
    // must agree on the window between them, else neither cancels what the other's transform
    // folds over (a click).
    static constexpr std::size_t SEAM_SPARE_PACKETS = 2;

private:
    // Where a segment's sound starts: the source packet, whether it goes on from the packets
    // written before, and the output ticks between where the packets go and where their times
    // put them.
    struct SegmentStart {
        std::size_t index = 0;
        bool goes_on = false;
        Fraction lag{0};
    };
    SegmentStart start_of(const CutSegment& cut_segment) const;

    // A packet written, with the index of the source packet it was copied from and where it was
    // placed on the output timeline (ticks, exact).
    struct Placed {
        PacketPtr packet;
        std::size_t index;
        Fraction at{0};
    };
    PacketPtr placed_copy(std::size_t index, const Fraction& placed);
    // The packets held back, in order.
    PacketList release_held();
    // The packet a segment starts with when no sound was written before it.
    std::size_t first_index_of(const CutSegment& cut_segment) const;
    // PCM and FLAC: the segment's sound cut to the sample (see sample_exact_).
    PacketList pcm_segment(const CutSegment& cut_segment);
    // Encodes the packets on both sides of a seam again with the sound the cut keeps; leaves them
    // as copied when it cannot. `kept_after_end`: samples of kept sound after the last packet
    // before the seam ends (negative: it plays past the kept sound); `cut_before_start`: samples of
    // the first packet after the seam before the kept sound starts. The last SEAM_PACKETS of
    // `before` and the first of `after` are encoded again, and as many of the others as the
    // windows of the packets copied next to them ask for.
    void smooth_seam(std::vector<Placed>& before, std::vector<Placed>& after, std::int64_t kept_after_end,
                     std::int64_t cut_before_start);
    // Opus, whose frames may be 2.5 to 20 ms long: at a seam the last SEAM_PACKETS held before it
    // and the first after it (from `start_index`) are encoded again as packets whose lengths put
    // the next copied packet where its picture is, within half of Opus's 2.5 ms step, instead of
    // half a packet off. Gives the packets made (stamped, to follow the held packets left) and
    // where the copied packets go on; takes the packets it replaces off the held ones. Absent
    // (nothing changed) where the seam cannot be encoded so.
    struct OpusSeamStart {
        PacketList packets;
        std::size_t index = 0;  // the first source packet copied after them
        Fraction lag{0};        // its lag, as SegmentStart's
        Fraction end{0};        // where they end on the output timeline (ticks)
    };
    std::optional<OpusSeamStart> opus_seam(const CutSegment& cut_segment, std::size_t start_index);

    const AudioTrack& track_;
    AVStream* out_stream_;
    // How long each packet of a track plays, in ticks of its time base. Where the codec gives
    // each packet's sample count and the track's first packets agree with it, that count holds
    // (exact): the packets' own ticks are rounded (to the millisecond in Matroska) and, in a
    // recording joined without encoding again, squeezed where the writer forced overlapping
    // stamps apart. Else the packets' ticks are their lengths. Both the choice and, for codecs
    // whose frames all hold the same number of samples (AAC, AC-3, MP2, ...), the length itself
    // are found once per track.
    class PacketLengths {
    public:
        explicit PacketLengths(const AudioTrack& track);
        bool exact() const { return exact_; }
        Fraction of(std::size_t i) const;

    private:
        // The samples packet `i` decodes to by its codec (0 where the codec does not say).
        std::int64_t codec_samples(std::size_t i) const;

        const AudioTrack& track_;
        Fraction ticks_per_sample_{0};
        // Every frame's sample count where the codec's frames all hold the same number.
        std::int64_t fixed_samples_ = 0;
        // That count in ticks, where it holds.
        std::optional<Fraction> fixed_length_;
        bool exact_ = false;
    };
    const PacketLengths lengths_;
    // Where the sound written so far ends on the output timeline (ticks of the source's time
    // base); absent before the first packet. Where the lengths are exact, it is where the last
    // segment's packets end when played one after another, as readers play them; else (and
    // until a segment has kept a packet) where the last packet's stamp and ticks put its end.
    std::optional<Fraction> written_end_;
    // The index of the source packet after the last one written.
    std::optional<std::size_t> next_index_;
    std::int64_t last_ticks_ = 0;  // of the last packet written
    Fraction last_length_{0};      // how long it plays
    // The packet left out at the end of the last segment although it starts before that end.
    struct Tail {
        std::size_t index;
        Fraction placed;
        Fraction output_end;
    };
    std::optional<Tail> tail_;
    // Where the last segment ends in the source (ticks).
    std::optional<Fraction> previous_end_;
    std::optional<Fraction> frame_duration_;
    // The last packets of the segment before, held back until it is known whether a seam follows
    // them (then they are encoded again with the first packets after it).
    std::vector<Placed> held_;
    // The samples of the packets to write before the first segment's first packet, which the
    // stream declares dropped (start_with_pre_roll).
    std::int64_t pre_roll_samples_ = 0;
    bool trims_packet_ends_ = false;
    // The bytes of one sample of every channel where the track is plain PCM, whose packets can be
    // cut at any sample: a segment's sound then starts and ends exactly where its pictures do
    // (to the sample), on a seam or across a join; 0 for other codecs.
    std::size_t pcm_frame_bytes_ = 0;
    // The track's packets can be cut at any sample: plain PCM by their bytes, FLAC (whose frames
    // decode alone) by encoding a cut frame again with the samples kept.
    bool sample_exact_ = false;
    // continue_after was called and no segment has been cut since.
    bool joined_ = false;
    // How far the sound written may end from a joined file's first picture for the file's sound
    // to go on from it (seconds).
    static inline const Fraction JOIN_REACH_SECONDS{1};
    // Matroska stores a packet's time with the codec delay added, which its readers take off: the
    // times written lie that far (source ticks) after where the packets play.
    std::int64_t written_ahead_ = 0;
};

// Cues are trimmed at the kept stretches: each kept stretch of a cue goes out once, at its place on
// the output timeline, and a cue wholly inside a removed range never does. A kept stretch is the
// run of cut segments that follow one another without a gap, as the plan given to
// set_cut_segments has them; without a plan every segment is a stretch of its own.
class SubtitleCutter : public StreamGenerator {
public:
    SubtitleCutter(const MediaContainer& media_container, AVStream* out_stream, int track_index,
                   Fraction initial_position = Fraction(0), std::int64_t initial_prev_pts = -100000);
    // The segments `segment` will be called with, in order (before the first call).
    void set_cut_segments(std::vector<CutSegment> cut_segments);
    PacketList segment(const CutSegment& cut_segment) override;
    PacketList finish() override { return {}; }

    Fraction segment_start_in_output;
    std::int64_t prev_pts;

private:
    // The source end of the gap-free run of planned segments that starts with `cut_segment`.
    Fraction run_end_of(const CutSegment& cut_segment);

    std::vector<CutSegment> plan_;
    std::size_t plan_i_ = 0;
    std::optional<Fraction> run_end_;
    Fraction previous_end_;
    std::set<std::size_t> shown_in_run_;
    int track_i_;
    const PacketStore& packets_;
    const AVStream* in_stream_;
    AVStream* out_stream_;
    std::size_t current_packet_i_ = 0;
};

// A text subtitle track written in another text format (SubRip as mov_text for MP4, as WebVTT for
// WebM): the cues are chosen and trimmed exactly as SubtitleCutter does, then each is decoded and
// encoded again with `encoder_name`. The new stream keeps the source's metadata and disposition.
class SubtitleConverter : public StreamGenerator {
public:
    SubtitleConverter(const MediaContainer& media_container, OutputContainer& output, int track_index,
                      const std::string& encoder_name);
    // Goes on writing a stream made by create_stream (from another file's track, as a join does),
    // where the previous converter of that stream stopped.
    SubtitleConverter(const MediaContainer& media_container, OutputContainer& output, AVStream* out_stream,
                      int track_index, Fraction initial_position, std::int64_t initial_prev_pts);
    ~SubtitleConverter() override;
    // The converted stream of the track (before the header is written), with the track's metadata,
    // disposition and text styles.
    static AVStream* create_stream(const MediaContainer& media_container, OutputContainer& output, int track_index,
                                   const std::string& encoder_name);
    void set_cut_segments(std::vector<CutSegment> cut_segments);
    PacketList segment(const CutSegment& cut_segment) override;
    PacketList finish() override { return {}; }

    AVStream* out_stream() const { return out_stream_; }
    // Where the next converter of the stream starts (as SubtitleCutter's fields).
    const Fraction& segment_start_in_output() const;
    std::int64_t prev_pts() const;

private:
    OutputContainer& output_;
    AVStream* out_stream_;
    CodecContextPtr decoder_;
    std::unique_ptr<SubtitleCutter> cutter_;
};

}  // namespace splicora
