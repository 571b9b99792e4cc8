// The video stream generator of the cutting engine: copies whole groups of pictures packet for
// packet, re-encodes the pictures next to a cut (or everything, in RECODE mode), and releases the
// packets with monotonic decoding timestamps.
// Its jobs have files of their own: video_cutter.cpp (the output stream, the plan's pieces and the
// output's decoding times), codec_memory.* (the codecs' memory budget and threads),
// video_piece_encoding.cpp (the re-encoding of pieces), video_decoder_restarts.cpp (reading, the
// decoder's restarts at keyframes and decoding ahead) and copied_group_restarts.cpp (the restarts
// of copied groups after a cut).
#pragma once

#include "splicora/codec_memory.h"
#include "splicora/cut_ffmpeg.h"
#include "splicora/decoder_start.h"
#include "splicora/encoder_feeder.h"
#include "splicora/export_formats.h"
#include "splicora/export_plan.h"
#include "splicora/fraction.h"
#include "splicora/h264_restart.h"
#include "splicora/huge_pages.h"
#include "splicora/media_container.h"
#include "splicora/stream_generator.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <queue>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace splicora {

// The result of creating the output video stream.
struct VideoStreamSetup {
    AVStream* out_stream;
    std::string codec_name;
    bool is_full_recode;
    // Bytes of other sources' indexes that the process holds beside this cutter's source (the
    // first file of a join, open while later files are cut): the codecs' memory leaves them room.
    std::size_t other_index_bytes = 0;
};

// A decoded frame ordered by its presentation timestamp (absent counts as -1).
struct FrameHeapItem {
    std::optional<std::int64_t> pts;
    FramePtr frame;

    std::int64_t key() const { return pts.value_or(-1); }
    friend bool operator<(const FrameHeapItem& a, const FrameHeapItem& b) { return a.key() < b.key(); }
    friend bool operator>(const FrameHeapItem& a, const FrameHeapItem& b) { return a.key() > b.key(); }
};

// The duration of one frame where every picture of the source lies on one frame rate's grid
// (pictures left out or not), else absent.
std::optional<Fraction> frame_grid_duration(const MediaContainer& mc);

// Creates the output video stream for the source's video: a copy of the source's codec
// parameters (SPLICORA, KEYFRAMES), or a stream of a named encoder (RECODE, and AV1 sources).
VideoStreamSetup create_video_output_stream(const MediaContainer& media_container, OutputContainer& output,
                                            const VideoSettings& video_settings);

// Gives H.264/H.265 output streams a codec tag that suits the output container.
void normalize_output_codec_tag(AVStream* out_stream, const OutputContainer& output, const AVStream* in_stream);
bool is_mpegts_h264_tag(std::uint32_t codec_tag);
bool is_mpegts_hevc_tag(std::uint32_t codec_tag);

// True when the bytes start with an Annex B start code (00 00 01 or 00 00 00 01).
bool is_annexb(const std::uint8_t* data, std::size_t size);
inline bool is_annexb(const std::vector<std::uint8_t>& bytes) { return is_annexb(bytes.data(), bytes.size()); }

// A detached copy of a packet: payload, pts, duration, time base, stream index, keyframe flag and
// side data; no dts.
PacketPtr copy_packet(const AVPacket* p);

// The x265 parameter items that may be taken over from a source's own encoder text: pure coding
// tool parameters only (no file names, thread or resource settings, no rate control).
bool is_allowed_x265_source_param(const std::string& key);

// The x265 parameter items ("key=value", values with ',' for ':') taken over from the options
// text x265 writes into its streams (found in the stream's extradata): the allowed ones only.
// Flags x265 writes as "no-KEY" pass as "no-KEY=1", which x265 reads as the flag turned off.
std::vector<std::string> x265_params_from_encoder_text(std::string_view extradata);

class VideoCutter : public StreamGenerator {
public:
    VideoCutter(const MediaContainer& media_container, VideoStreamSetup stream_setup, OutputContainer& output,
                VideoSettings video_settings, std::optional<std::string> log_level,
                Fraction initial_position = Fraction(0), std::int64_t initial_last_dts = -100000000);
    ~VideoCutter() override;

    PacketList segment(const CutSegment& cut_segment) override;
    PacketList finish() override;

    // Counters read by the driver.
    long long recoded_frames = 0;
    long long remuxed_packets = 0;
    long long hybrid_recode_leading_frames = 0;
    long long hybrid_recode_remuxed_packets = 0;
    long long piece_encoders_opened = 0;
    long long most_piece_encoder_threads = 0;  // the frame threads of the busiest piece encoder
    long long most_pictures_waiting = 0;       // for the kept piece encoder (see kept_feeder_)
    long long pending_picture_room = 0;        // the most that may wait for it (pending_frames_limit_)
    long long ahead_decoders = 0;              // that the codecs' memory holds (see ahead_)
    long long groups_decoded_ahead = 0;        // see ahead_
    long long packets_decoded = 0;             // packets given to the cutter's decoder
    long long packets_decoded_ahead = 0;       // and to the decoders that decode ahead
    long long decoder_restarts = 0;            // the cutter's decoder started at a group afresh
    // Pictures shown before a re-encoded piece that no picture refers to, read but not decoded.
    long long unreferenced_pictures_skipped = 0;
    long long catch_up_seeks = 0;  // seeks to packets that lay far past the reader (see fetch_packet)
    // Damaged source data passed over: unreadable stretches, packets the decoder or the copy
    // refused, pictures that could not be decoded.
    long long damaged_input_skipped = 0;

    // Read by the joined export to continue the output stream in the next file's cutter.
    Fraction segment_start_in_output;
    std::int64_t prev_dts() const { return prev_dts_; }
    const Fraction& out_time_base() const { return out_time_base_; }
    const std::string& codec_name() const { return codec_name_; }
    const std::map<std::string, std::string>& encoding_options() const { return encoding_options_; }
    std::int64_t typical_frame_duration() const { return typical_frame_duration_; }

    // The segments `segment` will be called with, in order (before the first call): the encoder of
    // re-encoded pieces is sized to the pictures it codes before it is drained, the piece it is
    // opened for and the re-encoded pieces that follow it directly. Without a plan, to its piece.
    // Where the codecs' memory budget holds them beside the kept encoder the plan needs, decoders
    // that decode ahead are sized here too (see ahead_).
    void set_cut_segments(std::vector<CutSegment> cut_segments);

    // The run's cancel flag, read for every packet read and every picture encoded (CutCancelled).
    void set_cancel_object(const CancelObject* cancel) { cancel_ = cancel; }

    // Told, after each picture handed to the encoder, the share (0 to 1) of the re-encoded piece's
    // pictures done so far: long re-encodes report progress inside a piece.
    void set_piece_progress(std::function<void(double)> report) { piece_progress_ = std::move(report); }

    // Full re-encode shared by several joined source files: FFmpeg encoders take no frames once
    // drained, so every cutter but the last one's leaves the output stream's encoder open at
    // finish(); its delayed packets come out of the next cutter.
    void set_keep_encoder_open_at_finish(bool keep) { keep_encoder_open_at_finish_ = keep; }

    // The most bytes of output that may wait behind a kept piece encoder (see parked_encoder_).
    void set_kept_encoder_output_limit(std::size_t bytes) { parked_output_limit_ = bytes; }

    // The most decoded pictures that may wait for a kept piece encoder (see kept_feeder_); by
    // default as many as the codecs' memory budget leaves room for.
    void set_pending_picture_limit(std::size_t pictures) { pending_limit_override_ = pictures; }

    // Whether the groups of a range's first and last pieces may be decoded ahead (see ahead_); on
    // by default where the codecs' memory budget holds the decoders.
    void set_decode_ahead(bool allowed) { decode_ahead_allowed_ = allowed; }

    // Whether reading may seek to packets that lie far past the reader instead of reading on to
    // them (on by default; see fetch_packet).
    void set_catch_up_seeks(bool allowed) { catch_up_seeks_allowed_ = allowed; }

    // Whether the H.264 and H.265 pictures before a re-encoded piece that no picture refers to may
    // be left undecoded (on by default).
    void set_skip_unreferenced_pictures(bool allowed) { skip_unreferenced_allowed_ = allowed; }

    // Encoder set-up; public so that the joined export and tests can drive them.
    void init_encoder();
    PacketList flush_encoder();
    void fix_encoded_packet_durations(PacketList& packets) const;
    void to_output_time_base(PacketList& packets) const;
    PacketList finalize_packets(PacketList packets, bool flush = false);

    // Source reading: each consumer returns false to stop the sequence early.
    void fetch_packet(std::int64_t target_dts, std::int64_t end_dts, const std::function<bool(PacketPtr)>& consumer);
    void fetch_frame(std::int64_t gop_start_dts, std::int64_t gop_end_dts, const Fraction& end_time,
                     std::optional<std::int64_t> decoder_priming_dts, PacketList* collect_packets,
                     const std::function<bool(FramePtr)>& consumer);

private:
    struct DecodeAhead;
    struct AheadDecoder;
    // Opens the encoder of re-encoded pieces when none is open, sized to `piece` and the pieces
    // the plan has it code next.
    void ensure_enc_codec(const CutSegment& piece);
    // The plan's piece that `piece` is (or is the rest of): the piece of its group with its end.
    std::vector<CutSegment>::const_iterator plan_piece_of(const CutSegment& piece) const;
    // The most source pictures of re-encoded pieces that follow each other in the plan from `from`.
    std::size_t longest_re_encoded_run(std::vector<CutSegment>::const_iterator from) const;
    // Source pictures shown in [start, end).
    std::size_t pictures_between(const Fraction& start, const Fraction& end) const;
    bool may_stop_inside_group(const CutSegment& piece) const;
    // The decoding time after which no picture of `piece` (nor one it refers to) comes, when
    // reading may stop there; see fetch_frame.
    std::optional<std::int64_t> last_needed_dts(const CutSegment& piece) const;
    // The pictures the encoder opened for `piece` codes before it is drained.
    std::size_t pictures_until_drained(const CutSegment& piece) const;
    void apply_quality_without_crf(AVCodecContext* ctx) const;
    // Leaves the piece encoder, given all its pictures, to finish them on its own threads while
    // the cutter reads on (see FinishingEncoder).
    void retire_encoder();
    // One step of the oldest finishing encoder: told the end, or one packet taken from it; once
    // it has given all, its packets and what was held behind them are released in order.
    void step_finishing_encoder(bool wait);
    void finish_encoders_in_flight();
    // Hands the piece encoder's packets to the kept pieces they belong to (in order); the rest
    // are the open piece's, appended to `current`.
    void route_piece_packets(PacketList received, PacketList& current);
    void release_front_finishing();
    void release_kept_pieces();  // the kept encoder's pieces at the front, with what waits behind them
    void close_parked_encoder();
    // The frame's picture type: a keyframe for the first picture of a piece in a kept encoder.
    AVPictureType next_picture_type();
    // Output of the pieces in order: behind the finishing encoders while there are any.
    void queue_output(PacketList packets);
    // Takes the encoder's packets that are ready (all of them when draining), with durations.
    void receive_encoded(AVCodecContext* encoder, std::unordered_map<std::int64_t, std::int64_t>& durations,
                         PacketList& out, bool only_one, bool* ended = nullptr);
    // avcodec_send_frame and avcodec_receive_packet, which a cancel does not wait for where one
    // call codes a whole picture (AV1, VP8, VP9).
    int send_frame(AVCodecContext* encoder, const AVFrame* frame);
    int receive_packet(AVCodecContext* encoder, AVPacket* packet);
    FramePtr scale_frame_if_needed(FramePtr frame);
    // Encodes with the open piece encoder; a kept encoder's pictures are queued for it.
    PacketList encode_frame(AVFrame* frame);
    bool queues_frames() const;            // the open piece encoder is a kept one
    AVCodecContext* kept_encoder() const;  // open or parked
    // Takes the kept encoder's packets made so far (see kept_feeder_) to the pieces they belong to.
    void feed_kept_encoder();
    void collect_kept_packets();
    PacketList take_kept_packets(std::vector<PacketPtr> made);
    void close_kept_feeder();  // stops its thread (before the encoder closes)
    std::size_t kept_pictures_waiting() const { return kept_feeder_ ? kept_feeder_->queued() : 0; }
    // An encoder's packet in the cutter's framing, with its time base and duration.
    void prepare_encoded(const AVCodecContext* encoder, std::unordered_map<std::int64_t, std::int64_t>& durations,
                         AVPacket& pkt) const;
    // Codes one decoded picture of piece `s` with the piece encoder (pictures shown before the
    // piece are passed over); false once the picture lies past the piece's end.
    struct PieceProgress {
        std::size_t pictures = 0;  // the source pictures the piece keeps (0: no progress reports)
        std::size_t done = 0;
    };
    bool encode_piece_picture(const CutSegment& s, FramePtr frame, PieceProgress& progress, PacketList& result);
    // Codes decoded pictures of piece `s` (in display order), as recode_segment codes those it
    // decodes.
    PacketList encode_piece_pictures(const CutSegment& s, std::vector<FramePtr> pictures);
    // The piece encoder's packets that came as the cutter read on, then all of them in the
    // output's time base.
    void complete_piece_output(PacketList& result);
    // Decoding ahead (see ahead_): starts it for the plan's next re-encoded pieces after `current`
    // (a range's last piece and the next range's first piece) when they can take it, steps each
    // decoder by one packet when its time has come, and hands a last piece the group's packets
    // and the pictures to re-encode (in display order; false when it holds nothing for `s`).
    void start_decode_ahead(const CutSegment& current);
    void begin_decode_ahead(AheadDecoder& ahead, DecodeAhead job);
    void step_decode_ahead(bool paced);
    void step_ahead(AheadDecoder& ahead, bool paced);
    bool take_decode_ahead(AheadDecoder& ahead, const CutSegment& s, PacketList& source,
                           std::vector<FramePtr>& pictures);
    // Codes a range's first piece from the pictures decoded ahead for it (nothing when none are).
    std::optional<PacketList> encode_first_piece_ahead(const CutSegment& s);
    // Steps `ahead` while the cutter waits for it (the others at their pace, the kept encoder fed).
    void step_ahead_now(AheadDecoder& ahead);
    void drain_ahead(AheadDecoder& ahead);  // told that no packet follows, its last pictures taken
    void receive_ahead_pictures(AheadDecoder& ahead);
    // Remembers the duration of the picture sent to the encoder at encoder_pts (from the source
    // picture at source_pts), for the packet the encoder makes of it.
    void note_encoded_frame_duration(std::int64_t source_pts, std::int64_t encoder_pts);
    void retime_copied_packet(AVPacket* pkt, std::int64_t segment_start_pts,
                              const Fraction& segment_start_offset) const;
    PacketList remux_segment(const CutSegment& s);
    // Re-encodes the piece's pictures; the source packets read on the way (those of the piece's
    // group in decoding order) go to `collect` when it is given.
    PacketList recode_segment(const CutSegment& s, PacketList* collect = nullptr);
    // The copyable start of a piece that opens its group and ends inside it (see segment()).
    struct CopyablePrefix {
        std::int64_t end_pts;  // the pictures shown before it (source ticks) are copied
        std::size_t packets;   // how many they are: the group's first packets in decoding order
        bool rest_re_encoded;  // pictures of the piece from end_pts on are re-encoded
    };
    std::optional<CopyablePrefix> copyable_prefix(const CutSegment& s) const;
    // The part of `s` re-encoded after its copyable prefix.
    CutSegment re_encoded_rest(const CutSegment& s, const CopyablePrefix& prefix) const;
    PacketList copy_prefix_segment(const CutSegment& s, const CopyablePrefix& prefix);
    bool should_hybrid_recode(const CutSegment& s) const;
    // True when the group's previous group is not what the output holds right before it.
    bool follows_other_pictures(const CutSegment& s) const;
    // Starts the restart of an H.264 run at its first copied group (`continuing` false), or goes
    // on with the run's restart over the next copied group of the source.
    void restart_copied_h264_group(PacketList& packets, std::size_t from, bool continuing);
    void restart_copied_h265_group(PacketList& packets, std::size_t from) const;
    bool is_mpeg12_video() const;
    void restart_copied_mpeg2_group(PacketList& packets, std::size_t from) const;
    PacketList hybrid_recode_segment(const CutSegment& s);
    void remux_through_filter(PacketPtr packet, PacketList& out);
    bool add_source_parameter_sets(AVPacket* p) const;
    void drain_filter(PacketList& out);
    void assign_monotonic_dts(std::size_t release_count);
    PacketPtr read_video_packet();  // next packet of the source video stream, nullptr at end
    void seek_source(std::int64_t dts);
    // Makes the next packets read start at or before decoding time `dts`: a reader that has
    // already read past it (another piece of the group, decoded elsewhere, or read to its end) is
    // sought back; one before it reads on.
    void read_from(std::int64_t dts);
    void seek_reader(AVFormatContext* ctx, std::int64_t dts) const;
    FormatContextPtr open_reader() const;
    CodecContextPtr open_video_decoder(int threads);
    // Whether a packet read for a piece of the group that starts at gop_start_dts belongs to the
    // group's packets collected so far (see fetch_frame).
    bool collects_packet(const AVPacket* pkt, const PacketList& collected, std::int64_t gop_start_dts) const;
    void push_decoded_frames();
    // The decoder's state is not that of the last group read: the next piece starts it afresh.
    void forget_decoded_group();
    void flush_decoder();
    // The decoder starts afresh at the keyframe decoded at `dts`: where that keyframe's group
    // refers to pictures before it (needs priming), the packets of the group are marked.
    void start_decoding_at(std::int64_t dts);
    void note_sent_to_decoder(const AVPacket* packet);
    // Completes a demuxed packet's time base and missing times from the index.
    void complete_packet_times(AVPacket* pkt) const;
    // The packet's place in decoding order: its decoding time, else its presentation time.
    static std::int64_t decoding_order_time(const AVPacket* pkt);
    // A picture shown before skip_before_pts that no picture refers to: a re-encode needs it not.
    bool is_unneeded_picture(const AVPacket* pkt, const std::optional<std::int64_t>& skip_before_pts) const;
    // Whether the buffer's first picture on screen may go to the consumer (see fetch_frame).
    bool is_next_picture_out(const FrameHeapItem& top) const;
    bool can_skip_unreferenced_pictures() const;
    void send_to_decoder(const AVPacket* packet);

    NoHugePages no_huge_pages_;  // for the encoders' pictures, see NoHugePages
    const MediaContainer& media_container_;
    VideoSettings video_settings_;
    std::optional<std::string> log_level_;
    const AVStream* in_stream_ = nullptr;
    Fraction in_time_base_;
    NalFraming source_framing_ = NalFraming::ANNEX_B;  // of the demuxed packets
    // Of the packets written: copied H.264 and H.265 packets stay length-prefixed where the source
    // and the output both store them so (MP4, Matroska), else they are made Annex B.
    NalFraming output_framing_ = NalFraming::ANNEX_B;
    // The source's parameter sets in the output's framing: a copied IDR or random-access picture
    // gets them in front (re-encoded pieces bring parameter sets of their own, under the same
    // numbers), and so does a restarted group.
    std::vector<std::uint8_t> source_parameter_sets_;
    // Of an H.265 source whose extradata holds its sequence parameter sets: the highest sub-layer.
    std::optional<int> h265_highest_temporal_id_;
    AVStream* out_stream_ = nullptr;
    OutputContainer& output_;
    Fraction out_time_base_;
    std::string codec_name_;
    std::string in_codec_name_;
    bool is_full_recode_ = false;

    FormatContextPtr input_av_container_;
    bool demux_exhausted_ = false;
    bool catch_up_seek_done_ = false;
    bool catch_up_seeks_allowed_ = true;
    PacketPtr demux_saved_packet_;
    // The decoding order time of the last packet read from the source (none after a seek, which
    // lands before the time asked for).
    std::optional<std::int64_t> last_read_dts_;
    // Declared before the decoder, which reports through them until it is freed.
    DecoderStartMarks start_marks_;
    CodecContextPtr decoder_;
    // While set, the packets given to the decoder before this decoding time are marked as those of
    // the first group it decodes, which may refer to pictures before its keyframe (see
    // DecoderStartMarks and start_decoding_at).
    std::optional<std::int64_t> marked_until_dts_;
    std::priority_queue<FrameHeapItem, std::vector<FrameHeapItem>, std::greater<>> frame_buffer_;
    std::int64_t frame_buffer_gop_dts_ = -1;
    // The presentation times of the packets in the decoder that have given no picture yet, with
    // the number of the packet: a decoded picture waits in frame_buffer_ only while one of them
    // may still come before it on screen.
    std::multimap<std::int64_t, std::uint64_t> decoding_pts_;
    std::uint64_t packets_sent_ = 0;
    std::optional<std::int64_t> last_fetch_end_dts_;
    // While set, pictures shown before this pts (source ticks) that no picture refers to are read
    // but not decoded: a re-encode needs neither.
    std::optional<std::int64_t> skip_unreferenced_before_pts_;
    // While set, reading stops once the packet of this decoding time is decoded, and the decoder
    // is drained (last_needed_dts).
    std::optional<std::int64_t> stop_after_dts_;

    bool encoder_inited_ = false;
    std::map<std::string, std::string> encoding_options_;
    AVCodecContext* enc_codec_ = nullptr;  // the segment encoder or the output stream's encoder
    CodecContextPtr segment_encoder_;      // owns enc_codec_ in the copy set-up
    std::int64_t enc_last_pts_ = -1;
    std::unordered_map<std::int64_t, std::int64_t> encoded_frame_durations_;  // encoder pts -> duration
    // A piece encoder that has all its pictures: libx264 codes the last of them on its frame
    // threads while the cutter copies the next groups and decodes towards the next cut. It is
    // drained a packet per packet read, and completely before another encoder opens (so that no
    // more than one piece encoder holds memory at a time). What the cutter produces meanwhile
    // waits behind it, so that the packets keep their order.
    // A piece coded by a kept libx264 encoder (see parked_encoder_) has no encoder of its own
    // here: its packets are those of times up to last_pts that the kept encoder gives next.
    struct FinishingEncoder {
        CodecContextPtr encoder;
        std::unordered_map<std::int64_t, std::int64_t> frame_durations;
        bool draining = false;        // told that no picture follows
        PacketList output;            // its packets taken so far
        PacketList after;             // the cutter's output after its own, in order
        std::int64_t last_pts = 0;    // without an encoder: the time of its last picture
        std::size_t after_bytes = 0;  // without an encoder: the payload held in `after`
    };
    std::deque<FinishingEncoder> finishing_;
    // libx264 cannot be reopened cheaply: each new encoder allocates (and the kernel clears) all
    // its pictures' memory again, and its frame threads fill and empty with every piece. A piece
    // encoder without B-frames is therefore kept for the next re-encoded piece, which begins with
    // a keyframe of its own in the same stream of packets; the pictures the encoder still holds
    // come out as the next piece is fed, and the copied groups in between wait behind them. Once
    // more than parked_output_limit_ bytes wait, the kept encoder is drained as any other.
    CodecContextPtr parked_encoder_;
    bool piece_encoder_kept_ = false;         // the open piece encoder is of that kind
    bool parked_draining_ = false;            // the kept encoder is being drained
    bool parked_told_end_ = false;            // ... and was told that no picture follows
    bool next_picture_starts_piece_ = false;  // the kept encoder's next picture is a keyframe
    std::int64_t enc_last_received_pts_ = -1;
    std::size_t parked_output_limit_ = std::size_t{16} << 20;
    std::size_t bytes_behind_kept_ = 0;  // output queued since the kept encoder was parked
    // libx264 takes a picture only once the oldest of its frame threads is free, and then codes
    // the picture's first steps on the calling thread: given every picture as it is decoded, the
    // cutter would wait for it, at its pace, through each re-encoded piece, and then decode the
    // pictures before the next cut and copy the groups in between while it has nothing to do.
    // A kept encoder is fed from a thread of its own instead (kept_feeder_): the cutter queues its
    // decoded pictures (at most pending_frames_limit_ wait, within the codecs' memory budget) and
    // reads and decodes on, and takes the packets as they come. Whatever their timing, the encoder
    // gets the same pictures in the same order, and the packets keep theirs.
    std::size_t pending_frames_limit_ = 0;
    std::unique_ptr<EncoderFeeder> kept_feeder_;  // declared after the encoders: it stops first
    std::optional<std::size_t> pending_limit_override_;
    // Calls into codec threads that may have to wait for them, spaced so that they seldom do: the
    // interval grows by half of the time a call waited beyond its own work on this thread, and
    // shrinks by an eighth after a call that did not wait.
    class CallPacer {
    public:
        bool due() const { return std::chrono::steady_clock::now() >= next_at_; }
        // Runs `call`; `adjust` lets its waiting change the interval.
        template <class Call>
        auto run(bool adjust, Call&& call);

    private:
        std::chrono::steady_clock::duration interval_{};
        std::chrono::steady_clock::time_point next_at_{};
        void after(std::chrono::steady_clock::time_point start, std::chrono::nanoseconds cpu_start, bool adjust);
    };
    PacketList open_piece_output_;  // the open piece's packets taken while feeding it
    // The last piece of a kept range opens its group and ends inside it (copyable_prefix): the
    // few pictures re-encoded after its copied ones need the group's references decoded from its
    // start, a chain that the decoder's frame threads work through one picture after the other
    // while the cutter waits. That group is decoded ahead instead, by a second decoder with a
    // reader of its own, a packet at a time while the cutter decodes and copies the range's
    // earlier pieces; the piece then takes the group's packets and its pictures from here. The
    // pictures and packets are those the cutter's own decoder would give (decoding is exact);
    // where anything goes wrong ahead, the piece is decoded as before. Only where the codecs'
    // memory budget holds the second decoder beside the kept encoder with the threads the plan
    // gives it and the pictures of the plan's longest run waiting for it (set_cut_segments).
    // The first piece of the next range (from a cut inside its group to the group's end) is
    // decoded ahead too, by a third decoder while the cutter codes and copies this range: it
    // decodes the group's pictures before the cut and holds those of the piece, as many as the
    // room of the pictures waiting for the kept encoder leaves (a range's first piece is most of
    // a group). The piece codes the held pictures and those the decoder goes on to give, in
    // display order; where trouble comes ahead after some of them, the cutter's own decoder codes
    // the rest. Only where the budget holds this decoder as well.
    struct DecodeAhead {
        CutSegment piece;  // the plan's piece it decodes for
        CutSegment rest;   // the piece's re-encoded part
        std::int64_t stop_after_dts = 0;
        std::optional<std::int64_t> skip_unreferenced_before_pts;
        bool first_piece = false;                   // a range's first piece (it copies none of the group's packets)
        PacketList source;                          // the group's packets read so far, in decoding order
        std::map<std::int64_t, FramePtr> pictures;  // decoded pictures shown within `rest`, by time
        bool all_sent = false;
        bool failed = false;
    };
    // A decoder that decodes ahead, with its reader and the piece it decodes for.
    struct AheadDecoder {
        FormatContextPtr reader;
        CodecContextPtr decoder;
        std::optional<DecodeAhead> job;
        std::optional<std::size_t> considered;  // the plan's piece last considered for it
        CallPacer pacer;
    };
    static constexpr std::size_t LAST_PIECE = 0;   // decodes for the range's last piece
    static constexpr std::size_t FIRST_PIECE = 1;  // decodes for the next range's first piece
    std::array<AheadDecoder, 2> ahead_;
    bool may_decode_ahead_ = false;    // H.264 or H.265 copied in keyframe-aware mode
    std::size_t codec_memory_ = 0;     // see codec_memory_budget
    int ahead_decoder_threads_ = 0;    // 0: the budget holds no second decoder
    bool first_pieces_ahead_ = false;  // the budget holds the one for first pieces too
    bool decode_ahead_allowed_ = true;
    bool skip_unreferenced_allowed_ = true;
    PacketList released_;  // output no longer held back, for the release step
    BsfContextPtr remux_bitstream_filter_;
    SwsContextPtr scaler_;

    std::int64_t typical_frame_duration_ = 1;
    Fraction frame_seconds_{1};  // one frame at the stream's frame rate, exact
    std::int64_t prev_dts_;
    bool dts_generation_initialized_ = false;
    std::int64_t prev_duration_ = 0;
    PacketList packet_buffer_;
    static constexpr std::size_t BUFFER_SIZE = 8;
    // The times shown of the pictures given to finalize_packets that have no decoding time yet,
    // smallest first (see assign_monotonic_dts), and the decoding delay taken off them.
    std::priority_queue<std::int64_t, std::vector<std::int64_t>, std::greater<>> display_slots_;
    std::int64_t dts_offset_ = 0;
    // Decoding times counted a frame at a time from an anchor (see assign_monotonic_dts).
    std::int64_t dts_anchor_ = 0;
    std::int64_t frames_since_anchor_ = 0;
    std::pair<std::int64_t, std::int64_t> frame_ticks_{1, 1};  // one frame in output ticks, exact
    double source_tick_in_output_ = 1.0;
    bool is_one_frame(std::int64_t duration) const;  // a frame, as the source's ticks round it
    std::int64_t frames_in_ticks(std::int64_t frames) const;

    std::optional<int> last_remuxed_segment_gop_index_;
    // The restart of the current run of copied H.264 groups: every group of the run is renumbered
    // alike, so that the groups after the restarted one continue its frame numbers.
    std::unique_ptr<H264GroupRestart> h264_restart_;
    bool is_first_remuxed_segment_ = true;
    bool keep_encoder_open_at_finish_ = false;
    const CancelObject* cancel_ = nullptr;
    std::vector<CutSegment> plan_;
    std::function<void(double)> piece_progress_;
};

}  // namespace splicora
