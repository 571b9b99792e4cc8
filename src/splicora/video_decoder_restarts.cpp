// The video cutter's reading of the source and its decoders: the reader that follows the plan (and
// seeks to far ranges), the decoder that restarts at the keyframe of each re-encoded piece's group
// (and leaves out what no kept picture needs), and the decoders that decode the groups of coming
// pieces ahead.
#include "splicora/video_cutter.h"

#include "splicora/checked_math.h"
#include "splicora/codec_memory.h"
#include "splicora/nal_tools.h"
#include "splicora/video_cutter_internal.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <limits>
#include <stdexcept>
#include <utility>

namespace splicora {

using namespace video_cutting;

namespace {

constexpr std::int64_t NO_DTS_VALUE = -100000000;
// The reader goes on to the next packets it needs by reading where they lie at most
// CATCH_UP_SEEK_DISTANCE seconds past it; further on, it seeks to CATCH_UP_LEAD_IN seconds before
// them (and seek_reader a second more), over a group of pictures at least, so that the demuxer's
// guessed times have settled as they do for a reader that read on; a demuxer that takes every
// packet's times from the file's index (MP4's family) guesses none, and its reader skips that
// lead-in. Reading on through the file between two ranges far apart copies every packet in
// between out of the file: on a long recording most of what an export reads.
const Fraction CATCH_UP_SEEK_DISTANCE(10);
const Fraction CATCH_UP_LEAD_IN(2);
constexpr int BUFFERED_FRAMES_COUNT = 15;
constexpr const char* MP4_DEMUXER = "mov,mp4,m4a,3gp,3g2,mj2";
// MP4's family declares every stream, and every packet's times, in its index.
bool reads_times_from_index(const AVFormatContext* reader) {
    return reader->iformat && reader->iformat->name && std::strcmp(reader->iformat->name, MP4_DEMUXER) == 0;
}

std::optional<std::int64_t> opt_ts(std::int64_t ts) {
    if (ts == AV_NOPTS_VALUE) return std::nullopt;
    return ts;
}

// A paced call (see CallPacer) that waits for its codec's threads longer than this came too early.
constexpr std::chrono::microseconds PACED_WAIT_THRESHOLD{200};
constexpr std::chrono::milliseconds MAX_PACING_INTERVAL{50};

std::chrono::nanoseconds thread_cpu_time() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return std::chrono::seconds(ts.tv_sec) + std::chrono::nanoseconds(ts.tv_nsec);
}

}  // namespace

template <class Call>
auto VideoCutter::CallPacer::run(bool adjust, Call&& call) {
    const auto start = std::chrono::steady_clock::now();
    const auto cpu_start = thread_cpu_time();
    auto result = call();
    after(start, cpu_start, adjust);
    return result;
}

void VideoCutter::CallPacer::after(std::chrono::steady_clock::time_point start, std::chrono::nanoseconds cpu_start,
                                   bool adjust) {
    const auto end = std::chrono::steady_clock::now();
    if (adjust) {
        const auto waited = (end - start) - (thread_cpu_time() - cpu_start);
        if (waited > PACED_WAIT_THRESHOLD)
            interval_ = std::min<std::chrono::steady_clock::duration>(interval_ + waited / 2, MAX_PACING_INTERVAL);
        else
            interval_ = interval_ * 7 / 8;
    }
    next_at_ = end + interval_;
}
// The cutter's own demuxer, independent of the media container's read position. FLV and MPEG
// program streams make their streams while the first packets are read: the stream information is
// read as the media container did, so that stream numbers agree.
FormatContextPtr VideoCutter::open_reader() const {
    FormatContextPtr reader = open_input(media_container_.path.c_str(),
                                         {.open = {.what = "Cannot open '" + media_container_.path + "'"}}, false);
    // Where the index holds every stream and packet time, the stream information (which decodes
    // the first pictures) would change nothing this reader gives.
    if (!reads_times_from_index(reader.get()))
        read_stream_info(reader.get(), {.what = "Cannot read the streams of '" + media_container_.path + "'"});
    if (in_stream_->index >= static_cast<int>(reader->nb_streams) ||
        reader->streams[in_stream_->index]->codecpar->codec_type != AVMEDIA_TYPE_VIDEO)
        throw std::runtime_error("Video stream not found in '" + media_container_.path + "'");
    // The cutter reads only the video: the demuxer need not read the other streams' packets.
    for (unsigned i = 0; i < reader->nb_streams; ++i)
        if (static_cast<int>(i) != in_stream_->index) reader->streams[i]->discard = AVDISCARD_ALL;
    return reader;
}

CodecContextPtr VideoCutter::open_video_decoder(int threads) {
    return open_decoder(in_stream_->codecpar,
                        {.not_found = {.message = "No decoder for the video stream of '" + media_container_.path + "'"},
                         .configure = {.what = "Cannot configure decoder"},
                         .open = {.what = "Cannot open decoder"}},
                        [&](AVCodecContext* dec, const AVCodec* codec) {
                            in_codec_name_ = codec->name;
                            dec->pkt_timebase = in_stream_->time_base;
                            dec->thread_type = FF_THREAD_FRAME;
                            dec->thread_count = threads;
                        });
}

// ---- source reading ------------------------------------------------------------------------

PacketPtr VideoCutter::read_video_packet() {
    if (demux_exhausted_) return nullptr;
    int consecutive_errors = 0;
    while (true) {
        throw_if_cancelled(cancel_);
        step_finishing_encoder(false);
        feed_kept_encoder();
        step_decode_ahead(true);
        PacketPtr pkt(av_packet_alloc());
        const int r = av_read_frame(input_av_container_.get(), pkt.get());
        if (r == AVERROR_EOF) {
            demux_exhausted_ = true;
            return nullptr;
        }
        if (r < 0) {
            if (r == AVERROR(EAGAIN)) continue;
            // A damaged spot in the file: skip it, but stop at a file that keeps failing.
            ++damaged_input_skipped;
            diagnostic("Skipping unreadable video data: " + cut::av_error_text(r));
            if (++consecutive_errors > 100) {
                demux_exhausted_ = true;
                return nullptr;
            }
            continue;
        }
        if (pkt->stream_index != in_stream_->index) continue;
        complete_packet_times(pkt.get());
        if (const std::int64_t t = decoding_order_time(pkt.get()); t != NO_DTS_VALUE) last_read_dts_ = t;
        return pkt;
    }
}

std::int64_t VideoCutter::decoding_order_time(const AVPacket* pkt) {
    return pkt->dts != AV_NOPTS_VALUE ? pkt->dts : (pkt->pts != AV_NOPTS_VALUE ? pkt->pts : NO_DTS_VALUE);
}

bool VideoCutter::is_unneeded_picture(const AVPacket* pkt, const std::optional<std::int64_t>& skip_before_pts) const {
    if (!skip_before_pts || pkt->pts == AV_NOPTS_VALUE || pkt->pts >= *skip_before_pts) return false;
    const Bytes data(pkt->data, pkt->data ? static_cast<std::size_t>(pkt->size) : 0);
    if (h265_highest_temporal_id_)
        return is_h265_non_reference_picture(data, source_framing_, *h265_highest_temporal_id_);
    return is_h264_non_reference_picture(data, source_framing_);
}

void VideoCutter::complete_packet_times(AVPacket* pkt) const {
    pkt->time_base = in_stream_->time_base;
    if (pkt->pts == AV_NOPTS_VALUE && pkt->dts != AV_NOPTS_VALUE) {
        if (const auto pts = media_container_.video_dts_to_inferred_pts(pkt->dts)) pkt->pts = *pts;
    }
    if (pkt->dts == AV_NOPTS_VALUE && pkt->pts != AV_NOPTS_VALUE) {
        // Matroska stores no decoding times: after a seek the first pictures come without one.
        // The index inferred them in decoding order.
        if (const auto dts = media_container_.video_pts_to_dts(pkt->pts)) pkt->dts = *dts;
    }
    if (pkt->duration <= 0 && pkt->pts != AV_NOPTS_VALUE) {
        if (const auto known = media_container_.video_pts_to_duration(pkt->pts)) pkt->duration = *known;
    }
}

void VideoCutter::seek_source(std::int64_t dts) {
    seek_reader(input_av_container_.get(), dts);
    demux_exhausted_ = false;
    last_read_dts_.reset();
}

void VideoCutter::read_from(std::int64_t dts) {
    const bool passed = demux_saved_packet_ ? decoding_order_time(demux_saved_packet_.get()) > dts
                                            : last_read_dts_ && *last_read_dts_ >= dts;
    if (!passed) return;
    seek_source(dts);
    demux_saved_packet_.reset();
}

void VideoCutter::seek_reader(AVFormatContext* ctx, std::int64_t dts) const {
    // Demuxers that seek by searching the file (MPEG program streams) can land just past the
    // picture asked for: start a second early; the reader skips what comes before the target.
    // Demuxers that find no index entry before the earlier time (AVI, near the start) are asked
    // for the picture itself.
    const std::int64_t margin = (Fraction(1) / in_time_base_).ceil();
    int r = av_seek_frame(ctx, in_stream_->index, saturating_sub(dts, margin), AVSEEK_FLAG_BACKWARD);
    if (r < 0) r = av_seek_frame(ctx, in_stream_->index, dts, AVSEEK_FLAG_BACKWARD);
    cut::check_av(r, "Seek failed");
}

void VideoCutter::fetch_packet(std::int64_t target_dts, std::int64_t end_dts,
                               const std::function<bool(PacketPtr)>& consumer) {
    catch_up_seek_done_ = false;
    std::optional<std::int64_t> reached;  // the latest decoding time handed on
    if (demux_saved_packet_) {
        const std::int64_t saved_dts =
            demux_saved_packet_->dts != AV_NOPTS_VALUE ? demux_saved_packet_->dts : NO_DTS_VALUE;
        if (saved_dts >= target_dts) {
            if (saved_dts > end_dts) return;  // stays saved for a later request
            reached = saved_dts;
            if (!consumer(std::move(demux_saved_packet_))) return;
        } else {
            // The gap and the typical frame duration are compared on one time base.
            const bool close_enough = Fraction(saturating_sub(target_dts, saved_dts)) * in_time_base_ <=
                                      Fraction(2 * typical_frame_duration_) * out_time_base_;
            PacketPtr saved = std::move(demux_saved_packet_);
            if (close_enough && saved_dts <= end_dts) {
                reached = saved_dts;
                if (!consumer(std::move(saved))) return;
            }
        }
    }
    // Where the reader was before a catch-up seek, until the first packet after it is read.
    std::optional<std::int64_t> sought_from;
    while (true) {
        PacketPtr pkt = read_video_packet();
        if (!pkt) {
            // The index holds pictures up to end_dts: a file that ends (or cannot be read) before
            // them has shrunk or is damaged, and the output would silently lose pictures. (The
            // last of them may have been read for an earlier piece of the group, whose decoder
            // had to be given the packets after its last picture.)
            if (last_read_dts_ && (!reached || *last_read_dts_ > *reached)) reached = last_read_dts_;
            if (!reached || *reached < end_dts) {
                const std::int64_t at = reached ? *reached : target_dts;
                throw std::runtime_error("Cannot read '" + media_container_.path + "' at " +
                                         std::to_string((Fraction(at) * in_time_base_).to_double()) +
                                         " s: the file ends early or is damaged");
            }
            return;
        }
        const std::int64_t in_dts = decoding_order_time(pkt.get());
        if (sought_from && pkt->pts != AV_NOPTS_VALUE) {
            // A seek that landed past the packets asked for would lose them: back to where the
            // reader was, to read on to them.
            const std::int64_t from = *sought_from;
            sought_from.reset();
            if (in_dts > target_dts) {
                seek_source(from);
                demux_saved_packet_.reset();
                continue;
            }
        }
        if (pkt->pts == AV_NOPTS_VALUE || in_dts < target_dts) {
            if (in_dts > 0 && catch_up_seeks_allowed_ && !catch_up_seek_done_ &&
                Fraction(saturating_sub(target_dts, in_dts)) * in_time_base_ > CATCH_UP_SEEK_DISTANCE) {
                // Far behind: jump to a little before the target, once per request.
                catch_up_seek_done_ = true;
                ++catch_up_seeks;
                const std::int64_t seek_to = reads_times_from_index(input_av_container_.get())
                                                 ? target_dts
                                                 : trunc_of(Fraction(target_dts) - CATCH_UP_LEAD_IN / in_time_base_);
                sought_from = in_dts;
                seek_source(seek_to);
                demux_saved_packet_.reset();
            }
            continue;
        }
        if (in_dts > end_dts) {
            demux_saved_packet_ = std::move(pkt);
            return;
        }
        reached = in_dts;
        if (!consumer(std::move(pkt))) return;
    }
}

void VideoCutter::forget_decoded_group() {
    last_fetch_end_dts_.reset();
    frame_buffer_gop_dts_ = -1;
}

void VideoCutter::flush_decoder() {
    avcodec_flush_buffers(decoder_.get());
    decoding_pts_.clear();
}

void VideoCutter::start_decoding_at(std::int64_t dts) {
    marked_until_dts_.reset();
    const auto& starts = media_container_.gop_start_times_dts;
    const auto& gops = media_container_.gops;
    const auto at = std::lower_bound(starts.begin(), starts.end(), dts);
    if (at == starts.end() || *at != dts) return;
    const auto k = static_cast<std::size_t>(at - starts.begin());
    if (k >= gops.size() || !gops[k].needs_priming) return;
    marked_until_dts_ = k + 1 < starts.size() ? starts[k + 1] : std::numeric_limits<std::int64_t>::max();
}

void VideoCutter::note_sent_to_decoder(const AVPacket* packet) {
    ++packets_sent_;
    // A packet that gives no picture of its own (the second field of a pair, a damaged one)
    // stays in the decoder no longer than its frame threads and the longest reordering (16
    // pictures) hold a picture back: older entries are forgotten.
    const std::uint64_t longest_delay = static_cast<std::uint64_t>(std::max(decoder_->thread_count, 1)) + 17;
    if (packets_sent_ > longest_delay) {
        const std::uint64_t oldest = packets_sent_ - longest_delay;
        for (auto it = decoding_pts_.begin(); it != decoding_pts_.end();)
            it = it->second < oldest ? decoding_pts_.erase(it) : std::next(it);
    }
    if (packet && packet->pts != AV_NOPTS_VALUE) decoding_pts_.emplace(packet->pts, packets_sent_);
}

bool VideoCutter::is_next_picture_out(const FrameHeapItem& top) const {
    if (static_cast<int>(frame_buffer_.size()) > BUFFERED_FRAMES_COUNT) return true;
    return top.pts && (decoding_pts_.empty() || decoding_pts_.begin()->first > *top.pts);
}

void VideoCutter::push_decoded_frames() {
    while (true) {
        FramePtr frame(av_frame_alloc());
        const int r = avcodec_receive_frame(decoder_.get(), frame.get());
        if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return;
        if (r < 0) {
            ++damaged_input_skipped;
            diagnostic("Skipping undecodable video frame: " + cut::av_error_text(r));
            return;
        }
        if (frame->pts != AV_NOPTS_VALUE) {
            if (const auto it = decoding_pts_.find(frame->pts); it != decoding_pts_.end()) decoding_pts_.erase(it);
        }
        FrameHeapItem item{opt_ts(frame->pts), std::move(frame)};
        frame_buffer_.push(std::move(item));
    }
}

void VideoCutter::send_to_decoder(const AVPacket* packet) {
    feed_kept_encoder();
    ++packets_decoded;
    if (marked_until_dts_ && decoding_order_time(packet) >= *marked_until_dts_) marked_until_dts_.reset();
    start_marks_.mark(decoder_.get(), marked_until_dts_.has_value());
    note_sent_to_decoder(packet);
    int r = avcodec_send_packet(decoder_.get(), packet);
    if (r == AVERROR(EAGAIN)) {
        push_decoded_frames();
        r = avcodec_send_packet(decoder_.get(), packet);
    }
    if (r == AVERROR_EOF) {
        // The decoder was drained by an earlier request: start it again.
        flush_decoder();
        note_sent_to_decoder(packet);
        r = avcodec_send_packet(decoder_.get(), packet);
    }
    if (r < 0 && r != AVERROR(EAGAIN)) {
        // Damaged input is skipped, never fatal.
        ++damaged_input_skipped;
        diagnostic("Skipping corrupt video packet (dts " + std::to_string(packet->dts) + "): " + cut::av_error_text(r));
        return;
    }
    push_decoded_frames();
}

void VideoCutter::fetch_frame(std::int64_t gop_start_dts, std::int64_t gop_end_dts, const Fraction& end_time,
                              std::optional<std::int64_t> decoder_priming_dts, PacketList* collect_packets,
                              const std::function<bool(FramePtr)>& consumer) {
    const bool continuous =
        last_fetch_end_dts_ && (*last_fetch_end_dts_ == gop_start_dts || *last_fetch_end_dts_ == gop_end_dts);
    last_fetch_end_dts_ = gop_end_dts;
    const std::int64_t start_dts = (!continuous && decoder_priming_dts) ? *decoder_priming_dts : gop_start_dts;
    bool afresh = false;  // the decoder starts at the group's first packets
    if (!continuous && frame_buffer_gop_dts_ != gop_start_dts) {
        frame_buffer_ = {};
        frame_buffer_gop_dts_ = gop_start_dts;
        flush_decoder();
        afresh = true;
        ++decoder_restarts;
    }
    if (!continuous && start_dts < gop_start_dts) {
        flush_decoder();
        frame_buffer_ = {};
        try {
            seek_source(start_dts);
        } catch (const std::exception&) {
            // Reading goes on from wherever the reader is.
        }
        demux_saved_packet_.reset();
    } else if (afresh) {
        // The reader may have gone past the group's start (a piece of it decoded ahead, or read
        // up to a later cut): the decoder needs every packet from the keyframe on.
        read_from(start_dts);
    }
    if (afresh || (!continuous && start_dts < gop_start_dts)) start_decoding_at(start_dts);

    auto frame_time = [&](const FrameHeapItem& item, std::int64_t pts) {
        const AVRational tb = item.frame->time_base;
        return Fraction(pts) * (cut::has_time_base(tb) ? cut::to_fraction(tb) : in_time_base_);
    };

    std::int64_t current_dts = gop_start_dts;
    bool stopped = false;          // the sequence ended before the packets did
    bool all_needed_sent = false;  // the packet at stop_after_dts_ went to the decoder
    fetch_packet(start_dts, gop_end_dts, [&](PacketPtr pkt) {
        if (pkt->dts != AV_NOPTS_VALUE) current_dts = pkt->dts;
        if (collect_packets && collects_packet(pkt.get(), *collect_packets, gop_start_dts))
            collect_packets->push_back(copy_packet(pkt.get()));
        // A picture that is shown before the pictures asked for and that no other picture refers
        // to need not be decoded.
        const bool unneeded = is_unneeded_picture(pkt.get(), skip_unreferenced_before_pts_);
        const std::int64_t sent_dts = pkt->dts;
        if (unneeded)
            ++unreferenced_pictures_skipped;
        else
            send_to_decoder(pkt.get());
        // A picture goes on once no picture still in the decoder (nor one sent later) comes
        // before it on screen, or once the buffer is full.
        while (!frame_buffer_.empty() && is_next_picture_out(frame_buffer_.top())) {
            const FrameHeapItem& top = frame_buffer_.top();
            const std::int64_t frame_pts = top.key();
            if (frame_pts > current_dts) break;
            if (frame_time(top, frame_pts) < end_time) {
                FramePtr f = std::move(const_cast<FrameHeapItem&>(top).frame);
                frame_buffer_.pop();
                if (!consumer(std::move(f))) {
                    stopped = true;
                    return false;
                }
            } else {
                stopped = true;
                return false;
            }
        }
        if (stop_after_dts_ && sent_dts != AV_NOPTS_VALUE && sent_dts >= *stop_after_dts_) {
            all_needed_sent = true;
            return false;
        }
        return true;
    });
    if (stopped) return;
    if (all_needed_sent) {
        // The decoder is drained below: a later request starts it again at its group.
        forget_decoded_group();
    }

    // Drain; errors here (a decoder drained before) are ignored.
    if (avcodec_send_packet(decoder_.get(), nullptr) >= 0) push_decoded_frames();
    decoding_pts_.clear();

    while (!frame_buffer_.empty()) {
        const FrameHeapItem& top = frame_buffer_.top();
        if (!top.pts) return;
        if (frame_time(top, *top.pts) < end_time) {
            FramePtr f = std::move(const_cast<FrameHeapItem&>(top).frame);
            frame_buffer_.pop();
            if (!consumer(std::move(f))) return;
        } else {
            return;
        }
    }
}

bool VideoCutter::collects_packet(const AVPacket* pkt, const PacketList& collected, std::int64_t gop_start_dts) const {
    if (pkt->dts == AV_NOPTS_VALUE || pkt->dts < gop_start_dts) return false;
    // The group's leading pictures are not collected: H.265 names them, in other codecs they come
    // before the keyframe on screen.
    if (codec_name_ == "hevc")
        return !is_leading_picture_nal_type(get_h265_nal_unit_type(pkt->data, pkt->size, source_framing_));
    if (!collected.empty() && pkt->pts != AV_NOPTS_VALUE && collected.front()->pts != AV_NOPTS_VALUE)
        return pkt->pts >= collected.front()->pts;
    return true;
}

// ---- decoding ahead ------------------------------------------------------------------------

void VideoCutter::start_decode_ahead(const CutSegment& current) {
    if (!decode_ahead_allowed_ || ahead_decoder_threads_ == 0) return;
    const auto at = plan_piece_of(current);
    if (at == plan_.end()) return;
    // The range's last piece: the plan's next re-encoded piece.
    const auto next = std::find_if(at + 1, plan_.cend(), [](const CutSegment& c) { return c.require_recode; });
    if (next != plan_.cend() && next->gop_index != current.gop_index) {
        AheadDecoder& ahead = ahead_[LAST_PIECE];
        // Each copied group of a range asks again for the same piece.
        const auto index = static_cast<std::size_t>(next - plan_.cbegin());
        if (ahead.considered != index) {
            ahead.considered = index;
            ahead.job.reset();
            const auto prefix = should_hybrid_recode(*next) ? std::nullopt : copyable_prefix(*next);
            if (prefix && prefix->rest_re_encoded) {
                const CutSegment rest = re_encoded_rest(*next, *prefix);
                const auto stop = last_needed_dts(rest);
                if (stop && pictures_between(rest.start_time, rest.end_time) <= AHEAD_MOST_PICTURES) {
                    DecodeAhead job;
                    job.piece = *next;
                    job.rest = rest;
                    job.stop_after_dts = *stop;
                    begin_decode_ahead(ahead, std::move(job));
                }
            }
        }
    }
    // The next range's first piece: the plan's next re-encoded piece that copies nothing (not while
    // this decoder still decodes for the current one).
    AheadDecoder& ahead = ahead_[FIRST_PIECE];
    if (!first_pieces_ahead_ || (ahead.job && ahead.job->piece == current)) return;
    const auto first = std::find_if(at + 1, plan_.cend(),
                                    [&](const CutSegment& c) { return c.require_recode && !copyable_prefix(c); });
    if (first != plan_.cend() && first->gop_index != current.gop_index) {
        const auto index = static_cast<std::size_t>(first - plan_.cbegin());
        if (ahead.considered != index) {
            ahead.considered = index;
            ahead.job.reset();
            const auto& gops = media_container_.gops;
            const auto k = static_cast<std::size_t>(first->gop_index);
            // (first_pieces_ahead_: H.264 or H.265 copied in keyframe-aware mode) Not a piece with
            // another piece of its group after it: the cutter's decoder would decode the group
            // again for that one.
            const bool last_of_group = first + 1 == plan_.cend() || (first + 1)->gop_index != first->gop_index;
            if (first->gop_index >= 0 && k < gops.size() && !gops[k].needs_priming && !gops[k].has_leading &&
                last_of_group && !should_hybrid_recode(*first)) {
                DecodeAhead job;
                job.piece = *first;
                job.rest = *first;
                job.stop_after_dts = last_needed_dts(*first).value_or(first->gop_end_dts);
                job.first_piece = true;
                begin_decode_ahead(ahead, std::move(job));
            }
        }
    }
}

void VideoCutter::begin_decode_ahead(AheadDecoder& ahead, DecodeAhead job) {
    try {
        if (!ahead.reader) {
            ahead.reader = open_reader();
            ahead.decoder = open_video_decoder(ahead_decoder_threads_);
        }
        avcodec_flush_buffers(ahead.decoder.get());
        seek_reader(ahead.reader.get(), job.rest.gop_start_dts);
    } catch (const std::exception&) {
        // The piece is decoded as before, and so are the later ones.
        ahead.decoder.reset();
        ahead.reader.reset();
        if (&ahead == &ahead_[FIRST_PIECE])
            first_pieces_ahead_ = false;
        else
            ahead_decoder_threads_ = 0;
        return;
    }
    if (can_skip_unreferenced_pictures())
        job.skip_unreferenced_before_pts = (job.rest.start_time / in_time_base_).ceil();
    ahead.job = std::move(job);
}

void VideoCutter::step_decode_ahead(bool paced) {
    for (auto& ahead : ahead_) step_ahead(ahead, paced);
}

void VideoCutter::step_ahead(AheadDecoder& ahead, bool paced) {
    if (!ahead.job || ahead.job->all_sent || ahead.job->failed || (paced && !ahead.pacer.due())) return;
    DecodeAhead& a = *ahead.job;
    // A first piece's pictures wait as the kept encoder's do: ahead, it holds no more than the
    // room those leave (and the few pictures of its own budget).
    if (paced && a.first_piece) {
        const std::size_t room =
            AHEAD_MOST_PICTURES +
            (pending_frames_limit_ > kept_pictures_waiting() ? pending_frames_limit_ - kept_pictures_waiting() : 0);
        if (a.pictures.size() >= room) return;
    }
    // Any trouble ahead (a damaged packet, an undecodable picture) leaves the piece to the
    // cutter's own decoder, which reports it.
    while (true) {
        PacketPtr pkt(av_packet_alloc());
        if (!pkt) throw std::bad_alloc();
        if (av_read_frame(ahead.reader.get(), pkt.get()) < 0) {
            a.failed = true;
            return;
        }
        if (pkt->stream_index != in_stream_->index) continue;
        complete_packet_times(pkt.get());
        const std::int64_t in_dts = decoding_order_time(pkt.get());
        if (pkt->pts == AV_NOPTS_VALUE || in_dts < a.rest.gop_start_dts) continue;
        if (in_dts > a.rest.gop_end_dts) {
            a.failed = true;
            return;
        }
        if (!a.first_piece && collects_packet(pkt.get(), a.source, a.rest.gop_start_dts))
            a.source.push_back(copy_packet(pkt.get()));
        const bool unneeded = is_unneeded_picture(pkt.get(), a.skip_unreferenced_before_pts);
        if (pkt->dts != AV_NOPTS_VALUE && pkt->dts >= a.stop_after_dts) a.all_sent = true;
        if (unneeded) {
            ++unreferenced_pictures_skipped;
            if (a.all_sent) return;
            continue;
        }
        ++packets_decoded_ahead;
        const int r = ahead.pacer.run(paced, [&] {
            int sent = avcodec_send_packet(ahead.decoder.get(), pkt.get());
            if (sent == AVERROR(EAGAIN)) {
                receive_ahead_pictures(ahead);
                sent = avcodec_send_packet(ahead.decoder.get(), pkt.get());
            }
            return sent;
        });
        if (r < 0) {
            a.failed = true;
            return;
        }
        receive_ahead_pictures(ahead);
        return;
    }
}

void VideoCutter::step_ahead_now(AheadDecoder& ahead) {
    throw_if_cancelled(cancel_);
    feed_kept_encoder();
    for (auto& other : ahead_)
        if (&other != &ahead) step_ahead(other, true);
    step_ahead(ahead, false);
}

void VideoCutter::drain_ahead(AheadDecoder& ahead) {
    if (!ahead.job->failed && avcodec_send_packet(ahead.decoder.get(), nullptr) >= 0) receive_ahead_pictures(ahead);
}

void VideoCutter::receive_ahead_pictures(AheadDecoder& ahead) {
    DecodeAhead& a = *ahead.job;
    while (!a.failed) {
        FramePtr frame(av_frame_alloc());
        if (!frame) throw std::bad_alloc();
        const int r = avcodec_receive_frame(ahead.decoder.get(), frame.get());
        if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return;
        if (r < 0 || frame->pts == AV_NOPTS_VALUE) {
            a.failed = true;
            return;
        }
        const Fraction tb = cut::has_time_base(frame->time_base) ? cut::to_fraction(frame->time_base) : in_time_base_;
        const Fraction t = Fraction(frame->pts) * tb;
        if (t < a.rest.start_time || t >= a.rest.end_time) continue;
        const std::int64_t pts = frame->pts;
        if (!a.pictures.emplace(pts, std::move(frame)).second) a.failed = true;  // one time twice
    }
}

bool VideoCutter::take_decode_ahead(AheadDecoder& ahead, const CutSegment& s, PacketList& source,
                                    std::vector<FramePtr>& pictures) {
    if (!ahead.job) return false;
    if (!(ahead.job->piece == s)) {
        ahead.job.reset();
        return false;
    }
    while (!ahead.job->failed && !ahead.job->all_sent) step_ahead_now(ahead);
    drain_ahead(ahead);
    DecodeAhead a = std::move(*ahead.job);
    ahead.job.reset();
    if (a.failed) return false;
    pictures.clear();
    for (auto& [pts, picture] : a.pictures) pictures.push_back(std::move(picture));
    source = std::move(a.source);
    forget_decoded_group();  // the cutter's decoder did not decode this group
    ++groups_decoded_ahead;
    return true;
}

std::optional<PacketList> VideoCutter::encode_first_piece_ahead(const CutSegment& s) {
    AheadDecoder& ahead = ahead_[FIRST_PIECE];
    if (!ahead.job || !(ahead.job->piece == s)) return std::nullopt;  // it may decode for a later one
    if (ahead.job->failed) {
        ahead.job.reset();
        return std::nullopt;
    }
    if (!encoder_inited_) init_encoder();
    // The piece's pictures in display order, from the index: each is coded once it is decoded, the
    // ones after it wait for it. The decoder goes on meanwhile, without waiting for the room.
    const auto& ticks = media_container_.video_frame_times_pts;
    const auto first = std::lower_bound(ticks.begin(), ticks.end(), (s.start_time / in_time_base_).ceil());
    const auto last = std::lower_bound(first, ticks.end(), (s.end_time / in_time_base_).ceil());
    auto next = first;
    PacketList result;
    PieceProgress progress{piece_progress_ ? pictures_between(s.start_time, s.end_time) : 0};
    std::optional<std::int64_t> last_coded;
    bool past_end = false;
    auto code_ready = [&](bool all) {
        auto& pictures = ahead.job->pictures;
        while (!pictures.empty() && !past_end) {
            const auto it = pictures.begin();
            if (!all && (next == last || it->first > *next)) return;
            if (next != last && it->first >= *next) next = std::upper_bound(next, last, it->first);
            FramePtr picture = std::move(it->second);
            const std::int64_t pts = it->first;
            pictures.erase(it);
            if (!encode_piece_picture(s, std::move(picture), progress, result)) past_end = true;
            last_coded = pts;
        }
    };
    while (true) {
        code_ready(false);
        DecodeAhead& a = *ahead.job;
        if (a.failed || past_end) break;
        if (a.all_sent) {
            drain_ahead(ahead);
            if (!a.failed) code_ready(true);
            break;
        }
        step_ahead_now(ahead);
    }
    const bool failed = ahead.job->failed;
    ahead.job.reset();
    if (failed && !last_coded) return std::nullopt;  // the piece is decoded as before
    complete_piece_output(result);
    forget_decoded_group();  // the cutter's decoder did not decode this group
    if (failed) {
        // Trouble ahead after some pictures: the cutter's decoder codes the ones after them.
        CutSegment rest = s;
        rest.start_time = Fraction(*last_coded + 1) * in_time_base_;
        if (rest.start_time < rest.end_time) {
            const Fraction position = segment_start_in_output;
            segment_start_in_output += rest.start_time - s.start_time;
            for (auto& p : recode_segment(rest)) result.push_back(std::move(p));
            segment_start_in_output = position;
        }
        return result;
    }
    ++groups_decoded_ahead;
    return result;
}

// H.264 marks the pictures no other picture refers to (nal_ref_idc 0) in every slice, H.265 by
// the unit types of sub-layer non-reference pictures (of the highest sub-layer, which the
// sequence parameter sets of the extradata give). Length fields of other sizes than 4 bytes are
// not walked.
bool VideoCutter::can_skip_unreferenced_pictures() const {
    if (!skip_unreferenced_allowed_ || (in_codec_name_ != "h264" && !h265_highest_temporal_id_)) return false;
    if (source_framing_ == NalFraming::ANNEX_B) return true;
    const AVCodecParameters* par = in_stream_->codecpar;
    return declares_four_byte_lengths(
        Bytes(par->extradata,
              par->extradata && par->extradata_size > 0 ? static_cast<std::size_t>(par->extradata_size) : 0),
        in_codec_name_ == "hevc");
}

}  // namespace splicora
