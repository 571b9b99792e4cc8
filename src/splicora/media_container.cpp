#include "splicora/media_container.h"

#include "splicora/checked_math.h"
#include "splicora/huge_pages.h"
#include "splicora/logging.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <string_view>

namespace splicora {

namespace {

logging::Logger log("splicora.media_container");

enum class CodecRule { GENERIC, H264, H265 };

bool has_time_base(AVRational tb) { return tb.num != 0 && tb.den != 0; }

Fraction fraction_of(AVRational r) { return Fraction(r.num, r.den); }

// Position of the first element not less than `value`.
std::size_t lower_bound_index(const std::vector<std::int64_t>& v, std::int64_t value) {
    return static_cast<std::size_t>(std::lower_bound(v.begin(), v.end(), value) - v.begin());
}

// Number of elements not greater than `value`.
std::size_t upper_bound_index(const std::vector<std::int64_t>& v, std::int64_t value) {
    return static_cast<std::size_t>(std::upper_bound(v.begin(), v.end(), value) - v.begin());
}

// The tick nearest to an absolute time (exact halves go to the even tick), clamped to int64.
std::int64_t tick_of(const Fraction& absolute_time, const Fraction& time_base) {
    const Fraction q = absolute_time / time_base;
    const Fraction lo(std::numeric_limits<std::int64_t>::min());
    const Fraction hi(std::numeric_limits<std::int64_t>::max());
    if (q <= lo) return std::numeric_limits<std::int64_t>::min();
    if (q >= hi) return std::numeric_limits<std::int64_t>::max();
    return q.round();
}

// The text with every byte that is not part of a well-formed UTF-8 sequence dropped (for a broken
// sequence, its maximal invalid prefix), as a lenient UTF-8 decoder reads it.
std::string drop_invalid_utf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            out.push_back(text[i++]);
            continue;
        }
        std::size_t len = 0;
        unsigned char lo = 0x80;
        unsigned char hi = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) {
            len = 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            len = 3;
            if (b == 0xE0) lo = 0xA0;
            if (b == 0xED) hi = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            len = 4;
            if (b == 0xF0) lo = 0x90;
            if (b == 0xF4) hi = 0x8F;
        } else {
            ++i;  // a stray continuation byte or a byte that never starts a sequence
            continue;
        }
        std::size_t k = 1;
        while (k < len && i + k < n) {
            const auto c = static_cast<unsigned char>(text[i + k]);
            if (c < (k == 1 ? lo : 0x80) || c > (k == 1 ? hi : 0xBF)) break;
            ++k;
        }
        if (k == len) out.append(text.substr(i, len));
        i += k;  // a broken sequence is dropped up to the byte that broke it
    }
    return out;
}

// Rewrites a metadata dictionary so that every key and value is valid UTF-8.
void sanitize_metadata(AVDictionary** dict) {
    if (!*dict) return;
    bool clean = true;
    const AVDictionaryEntry* e = nullptr;
    while ((e = av_dict_get(*dict, "", e, AV_DICT_IGNORE_SUFFIX))) {
        if (drop_invalid_utf8(e->key) != e->key || drop_invalid_utf8(e->value) != e->value) {
            clean = false;
            break;
        }
    }
    if (clean) return;
    AVDictionary* fixed = nullptr;
    e = nullptr;
    while ((e = av_dict_get(*dict, "", e, AV_DICT_IGNORE_SUFFIX))) {
        av_dict_set(&fixed, drop_invalid_utf8(e->key).c_str(), drop_invalid_utf8(e->value).c_str(), AV_DICT_MULTIKEY);
    }
    av_dict_free(dict);
    *dict = fixed;
}

// One video packet as the index pass saw it, in file (decoding) order.
// Kept for every picture until the pass ends, so it is small.
struct VideoPacketInfo {
    std::int64_t pts = 0;
    std::int64_t dts = 0;       // when has_dts
    std::int8_t nal_type = -1;  // none: -1 (the types are 0 to 63)
    bool pts_stored = true;     // false: inferred from the decoding order
    bool has_dts = false;
    bool key = false;
    bool h264_has_inband_params = false;
    bool h264_intra = false;  // the first slice is an I slice
    // The container hides the picture (an MP4 edit list that starts after it): decoded as a
    // reference for the pictures after it, never shown.
    bool hidden = false;
};

std::int8_t small_nal_type(std::optional<int> type) {
    return type && *type >= 0 && *type <= 127 ? static_cast<std::int8_t>(*type) : std::int8_t{-1};
}

std::optional<int> nal_type_of(std::int8_t type) { return type >= 0 ? std::optional<int>(type) : std::nullopt; }

// Fills in the decoding timestamps a container did not store. Where the stored ones are the
// pictures' presentation times shifted by a fixed reordering delay (what FFmpeg computes for
// containers without decoding times), a missing one follows that rule; otherwise it is counted
// back (or on) from the nearest stored one by the typical frame duration. The result rises
// strictly and never passes the picture's presentation time, where that is possible.
void infer_missing_dts(std::vector<VideoPacketInfo>& packets) {
    const std::size_t n = packets.size();
    if (n == 0) return;
    std::vector<std::int64_t> sorted_pts(n);
    for (std::size_t i = 0; i < n; ++i) sorted_pts[i] = packets[i].pts;
    std::sort(sorted_pts.begin(), sorted_pts.end());
    std::int64_t step = 1;
    if (n >= 2) {
        std::vector<std::int64_t> diffs;
        diffs.reserve(n - 1);
        for (std::size_t i = 0; i + 1 < n; ++i) diffs.push_back(saturating_sub(sorted_pts[i + 1], sorted_pts[i]));
        std::nth_element(diffs.begin(), diffs.begin() + static_cast<std::ptrdiff_t>(diffs.size() / 2), diffs.end());
        step = std::max<std::int64_t>(1, diffs[diffs.size() / 2]);
    }
    std::optional<std::int64_t> previous;
    std::size_t i = 0;
    while (i < n) {
        if (packets[i].has_dts) {
            previous = packets[i].dts;
            ++i;
            continue;
        }
        std::size_t next = i;
        while (next < n && !packets[next].has_dts) ++next;
        // The reordering delay that the next stored value shows, if it shows one.
        std::optional<std::ptrdiff_t> delay;
        if (next < n) {
            const auto it = std::lower_bound(sorted_pts.begin(), sorted_pts.end(), packets[next].dts);
            if (it != sorted_pts.end() && *it == packets[next].dts)
                delay = static_cast<std::ptrdiff_t>(next) - (it - sorted_pts.begin());
        }
        for (std::size_t k = i; k < next; ++k) {
            std::int64_t d;
            if (delay && *delay >= 0) {
                const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(k) - *delay;
                d = at >= 0 ? sorted_pts[static_cast<std::size_t>(at)]
                            : saturating_sub(sorted_pts[0], saturating_mul(step, -at));
            } else if (next < n) {
                d = saturating_sub(packets[next].dts, saturating_mul(step, static_cast<std::int64_t>(next - k)));
            } else if (previous) {
                d = saturating_add(*previous, step);
            } else {
                d = packets[k].pts;
            }
            d = std::min(d, packets[k].pts);
            if (previous && d <= *previous) d = saturating_add(*previous, 1);
            packets[k].dts = d;
            packets[k].has_dts = true;
            previous = d;
        }
        i = next;
    }
}

// Fills in the presentation times a container did not store. AVI stores none for the reference
// pictures of a stream with B-frames (only the B-pictures, shown as they are decoded, carry one):
// a reference picture is shown when the next reference picture is decoded, the last one a frame
// after the last decoding time. A stream that stores no presentation time at all is taken as shown
// in decoding order.
void infer_missing_pts(std::vector<VideoPacketInfo>& packets) {
    const bool any_stored = std::any_of(packets.begin(), packets.end(), [](const auto& p) { return p.pts_stored; });
    std::vector<std::int64_t> steps;
    std::optional<std::int64_t> max_dts;
    for (const auto& p : packets) {
        if (!p.has_dts) continue;
        if (max_dts && p.dts > *max_dts) steps.push_back(saturating_sub(p.dts, *max_dts));
        max_dts = max_dts ? std::max(*max_dts, p.dts) : p.dts;
    }
    std::int64_t step = 1;
    if (!steps.empty()) {
        std::nth_element(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(steps.size() / 2), steps.end());
        step = std::max<std::int64_t>(1, steps[steps.size() / 2]);
    }
    std::optional<std::size_t> waiting;  // the reference picture whose time the next one gives
    for (std::size_t i = 0; i < packets.size(); ++i) {
        VideoPacketInfo& p = packets[i];
        if (p.pts_stored) continue;
        if (!any_stored) {
            p.pts = p.dts;
            continue;
        }
        if (waiting) packets[*waiting].pts = std::max(p.dts, packets[*waiting].dts);
        waiting = i;
    }
    if (waiting) packets[*waiting].pts = saturating_add(std::max(*max_dts, packets[*waiting].dts), step);
}

// Whether an H.264 stream's extradata holds a sequence and a picture parameter set (avcC, or
// Annex B units).
bool h264_extradata_has_parameter_sets(const AVCodecParameters* par) {
    if (!par->extradata || par->extradata_size <= 0) return false;
    const Bytes extradata(par->extradata, static_cast<std::size_t>(par->extradata_size));
    if (extradata[0] == 1) {
        // avcC: version, profile, compatibility, level, length size, SPS count, SPS..., PPS count
        if (extradata.size() < 7 || (extradata[5] & 0x1F) == 0) return false;
        std::size_t pos = 6;
        for (int i = 0; i < (extradata[5] & 0x1F); ++i) {
            if (pos + 2 > extradata.size()) return false;
            pos += 2 + ((static_cast<std::size_t>(extradata[pos]) << 8) | extradata[pos + 1]);
        }
        return pos < extradata.size() && extradata[pos] > 0;
    }
    const auto types = scan_h264_nal_units(extradata, NalFraming::ANNEX_B);
    return std::find(types.begin(), types.end(), 7) != types.end() &&
           std::find(types.begin(), types.end(), 8) != types.end();
}

// Whether the first slice of an H.264 access unit is an I slice (the slice type that follows
// first_mb_in_slice in the slice header); false when no slice is found.
bool h264_first_slice_is_intra(Bytes payload, NalFraming framing) {
    const std::size_t n = payload.size();
    auto slice_is_intra = [&](std::size_t at) {
        // The first bytes of the header without emulation prevention, read as Exp-Golomb codes.
        std::vector<std::uint8_t> bits;
        int zeros = 0;
        for (std::size_t i = at + 1; i < n && bits.size() < 8; ++i) {
            if (zeros >= 2 && payload[i] == 3) {
                zeros = 0;
                continue;
            }
            zeros = payload[i] == 0 ? zeros + 1 : 0;
            bits.push_back(payload[i]);
        }
        std::size_t pos = 0;
        auto bit = [&]() -> int {
            if (pos >= bits.size() * 8) return -1;
            const int b = (bits[pos / 8] >> (7 - pos % 8)) & 1;
            ++pos;
            return b;
        };
        auto ue = [&]() -> long long {
            int z = 0;
            for (int b = bit(); b == 0; b = bit())
                if (++z > 31) return -1;
            long long v = 0;
            for (int i = 0; i < z; ++i) {
                const int b = bit();
                if (b < 0) return -1;
                v = (v << 1) | b;
            }
            return (1LL << z) - 1 + v;
        };
        if (ue() < 0) return false;
        const long long type = ue();
        return type >= 0 && type % 5 == 2;
    };
    if (framing == NalFraming::LENGTH_PREFIXED) {
        std::size_t i = 0;
        while (i + 4 < n) {
            const std::size_t len = (static_cast<std::size_t>(payload[i]) << 24) | (payload[i + 1] << 16) |
                                    (payload[i + 2] << 8) | payload[i + 3];
            if (len == 0 || len > n - i - 4) return false;
            const int type = payload[i + 4] & 0x1F;
            if (type == 1 || type == 5) return slice_is_intra(i + 4);
            i += 4 + len;
        }
        return false;
    }
    for (std::size_t i = 0; i + 3 < n; ++i) {
        if (payload[i] != 0 || payload[i + 1] != 0 || payload[i + 2] != 1) continue;
        const int type = payload[i + 3] & 0x1F;
        if (type == 1 || type == 5) return slice_is_intra(i + 3);
        i += 2;
    }
    return false;
}

// The open group of pictures while the file is read.
struct PendingGop {
    std::int64_t start_dts = 0;
    std::int64_t keyframe_pts = 0;
    std::optional<int> nal_type;
    bool needs_priming = false;
};

enum class StreamKind : std::uint8_t { SKIP, VIDEO, AUDIO, SUBTITLE };

// What one read of the file keeps: the pictures' records in file order, the audio and subtitle
// packets, and how far each stream runs (for a file that states no duration).
struct PacketTables {
    std::vector<VideoPacketInfo> video;
    std::vector<PacketStore*> audio;        // per audio track
    std::vector<PacketStore*> subtitles;    // per subtitle track
    std::shared_ptr<PayloadSpill> spill;    // where the audio tracks' payloads may go
    std::vector<std::int64_t> max_end_pts;  // per stream, when has_end
    std::vector<bool> has_end;
};

// Where the packets of each stream go in the index.
struct PacketRouting {
    std::vector<StreamKind> kind;        // per stream
    std::vector<int> audio_track_of;     // per stream: its audio track, -1 for none
    std::vector<int> subtitle_track_of;  // per stream: its subtitle track, -1 for none
    CodecRule rule = CodecRule::GENERIC;
    NalFraming framing = NalFraming::ANNEX_B;
    bool manual_duration_calc = false;

    void take(const AVPacket& pkt, PacketTables& tables) const {
        const int si = pkt.stream_index;
        // Video pictures without a presentation time get one from the decoding order later.
        if (si < 0 || static_cast<unsigned>(si) >= kind.size() ||
            kind[static_cast<std::size_t>(si)] == StreamKind::SKIP ||
            (pkt.pts == AV_NOPTS_VALUE &&
             (kind[static_cast<std::size_t>(si)] != StreamKind::VIDEO || pkt.dts == AV_NOPTS_VALUE)))
            return;
        const std::size_t s = static_cast<std::size_t>(si);
        const bool pts_stored = pkt.pts != AV_NOPTS_VALUE;
        const std::int64_t pts = pts_stored ? pkt.pts : pkt.dts;
        if (manual_duration_calc && pkt.duration != 0 && pkt.duration != AV_NOPTS_VALUE) {
            const std::int64_t end = saturating_add(pts, pkt.duration);
            if (!tables.has_end[s] || end > tables.max_end_pts[s]) {
                tables.max_end_pts[s] = end;
                tables.has_end[s] = true;
            }
        }
        switch (kind[s]) {
            case StreamKind::VIDEO: {
                VideoPacketInfo info;
                info.pts = pts;
                info.pts_stored = pts_stored;
                if (pkt.dts != AV_NOPTS_VALUE) {
                    info.dts = pkt.dts;
                    info.has_dts = true;
                }
                info.key = (pkt.flags & AV_PKT_FLAG_KEY) != 0;
                info.hidden = (pkt.flags & AV_PKT_FLAG_DISCARD) != 0;
                const Bytes payload =
                    pkt.data && pkt.size > 0 ? Bytes(pkt.data, static_cast<std::size_t>(pkt.size)) : Bytes();
                if (rule == CodecRule::H265) {
                    info.nal_type = small_nal_type(get_h265_nal_unit_type(payload, framing));
                } else if (rule == CodecRule::H264) {
                    const auto k = get_h264_keyframe_info(payload, framing);
                    info.nal_type = small_nal_type(k.nal_type);
                    info.h264_has_inband_params = k.has_inband_params;
                    if (info.key && k.nal_type == 1) info.h264_intra = h264_first_slice_is_intra(payload, framing);
                }
                tables.video.push_back(info);
                break;
            }
            case StreamKind::AUDIO:
                if (const int t = audio_track_of[s]; t >= 0) tables.audio[static_cast<std::size_t>(t)]->append(pkt);
                break;
            case StreamKind::SUBTITLE:
                tables.subtitles[static_cast<std::size_t>(subtitle_track_of[s])]->append(pkt);
                break;
            case StreamKind::SKIP: break;
        }
    }
};

// A part of a long file read by a demuxer of its own: the packets from byte `begin` up to `end`
// (-1: the end of the file). Its demuxer starts earlier, at the keyframe `warm_up_ts` of the video
// stream, so that its timestamp guessing and parser have seen what they would have in one read
// from the start when the part's first packet comes.
struct IndexPart {
    std::int64_t warm_up_ts = 0;
    std::int64_t begin = 0;
    std::int64_t end = -1;
};

// A part that cannot stand in for the same stretch of one read from the start.
struct PartUnusable {};

// Where a packet lies and what it is, to match the packet where one part ends with the first of
// the next (a damaged file may lead two demuxers different ways).
struct PacketMark {
    std::int64_t pos = -1;
    int stream_index = -1;
    std::int64_t pts = AV_NOPTS_VALUE;
    int size = 0;
    bool operator==(const PacketMark&) const = default;
};

PacketMark mark_of(const AVPacket& pkt) { return {pkt.pos, pkt.stream_index, pkt.pts, pkt.size}; }

// Pictures a part's demuxer must pass before its first packet (FFmpeg reorders at most 16).
constexpr std::size_t WARM_UP_PICTURES = 24;
// How far before a part its demuxer starts at least (its seek drops the pictures shown before the
// keyframe it lands on, which leaves fewer pictures to warm up with than the stretch holds).
constexpr std::int64_t WARM_UP_SECONDS = 2;
constexpr std::size_t MAX_INDEX_PARTS = 16;
// An index of more pictures than this (half an hour at 30 fps) is a long file's.
constexpr std::size_t LONG_INDEX_PICTURES = 54'000;

// The parts of a Matroska file long enough to be read side by side, cut at the clusters its cues
// name; empty for one read. Part 0 starts at the file's start and is read by `ctx` itself. The
// demuxer reads the cues at its first seek: a demuxer of its own seeks once to find them.
std::vector<IndexPart> plan_index_parts(AVFormatContext* ctx, const std::string& path, const AVStream* video,
                                        std::int64_t part_bytes, std::size_t max_parts) {
    if (!video || !ctx->pb || !(ctx->pb->seekable & AVIO_SEEKABLE_NORMAL) || part_bytes <= 0) return {};
    if (std::string_view(ctx->iformat->name).substr(0, 8) != "matroska") return {};
    const std::int64_t size = avio_size(ctx->pb);
    const std::size_t count = static_cast<std::size_t>(std::clamp<std::int64_t>(
        size / part_bytes, 1, static_cast<std::int64_t>(std::clamp<std::size_t>(max_parts, 1, MAX_INDEX_PARTS))));
    if (count < 2) return {};
    FormatContextPtr probe;
    try {
        probe = open_input(path.c_str(), {.open = {.file = path}, .stream_info = {.file = path}}, false);
    } catch (const std::exception&) {
        return {};
    }
    if (probe->nb_streams != ctx->nb_streams) return {};
    AVStream* cued = probe->streams[video->index];
    if (av_seek_frame(probe.get(), video->index, cued->start_time == AV_NOPTS_VALUE ? 0 : cued->start_time,
                      AVSEEK_FLAG_BACKWARD) < 0)
        return {};
    const int entries = avformat_index_get_entries_count(cued);
    if (!has_time_base(cued->time_base)) return {};
    const std::int64_t warm_up_ticks = av_rescale_q(WARM_UP_SECONDS, AVRational{1, 1}, cued->time_base);
    std::vector<IndexPart> parts{IndexPart{}};
    int at = 1;
    for (std::size_t k = 1; k < count; ++k) {
        const std::int64_t target = size / static_cast<std::int64_t>(count) * static_cast<std::int64_t>(k);
        while (at < entries && avformat_index_get_entry(cued, at)->pos < target) ++at;
        if (at >= entries) break;
        const AVIndexEntry* start = avformat_index_get_entry(cued, at);
        // The demuxer starts WARM_UP_SECONDS or more before the part where the cues allow it.
        int warm = at - 1;
        while (warm > 0 && avformat_index_get_entry(cued, warm)->timestamp > start->timestamp - warm_up_ticks) --warm;
        const AVIndexEntry* before = avformat_index_get_entry(cued, warm);
        if (start->pos <= before->pos || start->pos <= parts.back().begin) return {};
        parts.push_back(IndexPart{before->timestamp, start->pos, -1});
        ++at;
    }
    for (std::size_t k = 0; k + 1 < parts.size(); ++k) parts[k].end = parts[k + 1].begin;
    return parts.size() >= 2 ? parts : std::vector<IndexPart>{};
}

// Reads packets into `tables` until the end of the file, or with `until` >= 0 until a packet that
// lies at or after byte `until`: that packet stays in `pkt` and true comes back. Packets before
// byte `from` only pass through the demuxer; the pictures among them are counted in `warm_up`.
// The first packet taken is noted in `first`, when given.
bool read_packets(AVFormatContext* ctx, const std::string& path, const PacketRouting& routing, PacketTables& tables,
                  AVPacket* pkt, std::int64_t from, std::int64_t until, std::size_t* warm_up = nullptr,
                  std::optional<PacketMark>* first = nullptr) {
    const bool in_parts = from > 0 || until >= 0;
    while (true) {
        const int r = av_read_frame(ctx, pkt);
        if (r == AVERROR_EOF) return false;
        check_av_error(r, path);
        if (in_parts && pkt->pos < 0) throw PartUnusable{};
        if (first && !*first && pkt->pos >= from) *first = mark_of(*pkt);
        if (until >= 0 && pkt->pos >= until) return true;
        if (in_parts && pkt->pos < from) {
            const int s = pkt->stream_index;
            if (warm_up && s >= 0 && static_cast<unsigned>(s) < routing.kind.size() &&
                routing.kind[static_cast<std::size_t>(s)] == StreamKind::VIDEO)
                ++*warm_up;
        } else {
            routing.take(*pkt, tables);
        }
        av_packet_unref(pkt);
    }
}

// Whether a second demuxer of the file sees the streams as the first one does.
bool same_streams(const AVFormatContext* a, const AVFormatContext* b) {
    if (a->nb_streams != b->nb_streams) return false;
    for (unsigned i = 0; i < a->nb_streams; ++i) {
        const AVStream* x = a->streams[i];
        const AVStream* y = b->streams[i];
        if (x->codecpar->codec_type != y->codecpar->codec_type || x->codecpar->codec_id != y->codecpar->codec_id ||
            av_cmp_q(x->time_base, y->time_base) != 0 || x->codecpar->video_delay != y->codecpar->video_delay ||
            x->disposition != y->disposition)
            return false;
    }
    return true;
}

// Reads one part (not the first) with a demuxer of its own into `tables`, whose stores it owns;
// notes its first packet and the packet it stopped at.
void read_index_part(const AVFormatContext* first, const std::string& path, const PacketRouting& routing,
                     const IndexPart& part, int video_index, PacketTables& tables, std::optional<PacketMark>& begun,
                     std::optional<PacketMark>& stopped_at) {
    FormatContextPtr own = open_input(path.c_str(), {.open = {.file = path}, .stream_info = {.file = path}});
    AVFormatContext* ctx = own.get();
    if (!same_streams(first, ctx)) throw PartUnusable{};
    for (unsigned i = 0; i < ctx->nb_streams; ++i) ctx->streams[i]->discard = first->streams[i]->discard;
    if (av_seek_frame(ctx, video_index, part.warm_up_ts, AVSEEK_FLAG_BACKWARD) < 0) throw PartUnusable{};
    PacketPtr pkt = make_packet();
    std::size_t warm_up = 0;
    const bool stopped = read_packets(ctx, path, routing, tables, pkt.get(), part.begin, part.end, &warm_up, &begun);
    if (warm_up < WARM_UP_PICTURES || stopped != (part.end >= 0)) throw PartUnusable{};
    if (stopped) stopped_at = mark_of(*pkt);
}

// Fills `tables` with every packet of the file that the index keeps, in file order: in one read,
// or, for a long Matroska file and a way to run parts side by side, in parts read at once (each
// by a demuxer of its own, starting a group of pictures early) whose results are put together.
// Where a part cannot stand in for one read, the first demuxer reads on to the end alone.
// Returns the number of parts read (1: one read).
std::size_t read_index_packets(AVFormatContext* ctx, const std::string& path, const PacketRouting& routing,
                               PacketTables& tables, AVStream* video, const IndexHelpers& helpers) {
    PacketPtr pkt = make_packet();
    const std::vector<IndexPart> parts = helpers.run_parts
                                             ? plan_index_parts(ctx, path, video, helpers.part_bytes, helpers.max_parts)
                                             : std::vector<IndexPart>{};
    if (parts.empty()) {
        read_packets(ctx, path, routing, tables, pkt.get(), 0, -1);
        return 1;
    }
    const std::size_t n = parts.size();
    std::vector<PacketTables> rest(n);
    std::vector<std::vector<PacketStore>> stores(n);
    for (std::size_t k = 1; k < n; ++k) {
        rest[k].max_end_pts.assign(ctx->nb_streams, std::numeric_limits<std::int64_t>::min());
        rest[k].has_end.assign(ctx->nb_streams, false);
        stores[k].resize(tables.audio.size() + tables.subtitles.size());
        for (std::size_t t = 0; t < stores[k].size(); ++t)
            (t < tables.audio.size() ? rest[k].audio : rest[k].subtitles).push_back(&stores[k][t]);
        for (std::size_t t = 0; t < tables.audio.size(); ++t) stores[k][t].spill_to(tables.spill);
    }
    std::vector<std::exception_ptr> errors(n);
    std::vector<bool> usable(n, true);
    std::vector<std::optional<PacketMark>> begun(n), stopped_at(n);
    bool stopped = false;
    helpers.run_parts(n, [&](std::size_t k) {
        try {
            if (k == 0) {
                stopped = read_packets(ctx, path, routing, tables, pkt.get(), 0, parts[0].end);
                if (stopped) stopped_at[0] = mark_of(*pkt);
            } else {
                read_index_part(ctx, path, routing, parts[k], video->index, rest[k], begun[k], stopped_at[k]);
            }
        } catch (const PartUnusable&) {
            usable[k] = false;
        } catch (...) {
            errors[k] = std::current_exception();
            usable[k] = false;
        }
    });
    if (errors[0]) std::rethrow_exception(errors[0]);
    // Each part must take up exactly where the one before stopped.
    bool all = stopped && std::all_of(usable.begin(), usable.end(), [](bool u) { return u; });
    for (std::size_t k = 1; all && k < n; ++k) all = stopped_at[k - 1] && begun[k] == stopped_at[k - 1];
    if (!all) {
        // The first demuxer goes on from the packet it stopped at, as one read would.
        if (stopped) {
            routing.take(*pkt, tables);
            av_packet_unref(pkt.get());
            read_packets(ctx, path, routing, tables, pkt.get(), 0, -1);
        }
        return 1;
    }
    av_packet_unref(pkt.get());
    for (std::size_t k = 1; k < n; ++k) {
        tables.video.insert(tables.video.end(), rest[k].video.begin(), rest[k].video.end());
        std::vector<VideoPacketInfo>().swap(rest[k].video);
        for (std::size_t t = 0; t < stores[k].size(); ++t) {
            PacketStore* into = t < tables.audio.size() ? tables.audio[t] : tables.subtitles[t - tables.audio.size()];
            into->append_store(std::move(stores[k][t]));
        }
        for (std::size_t s = 0; s < tables.has_end.size(); ++s) {
            if (!rest[k].has_end[s] || (tables.has_end[s] && rest[k].max_end_pts[s] <= tables.max_end_pts[s])) continue;
            tables.max_end_pts[s] = rest[k].max_end_pts[s];
            tables.has_end[s] = true;
        }
    }
    return n;
}

}  // namespace

// ---- LeadingPictureTracker -------------------------------------------------------------------

void LeadingPictureTracker::reset() {
    active = false;
    has_leading = false;
    has_rasl = false;
    leading_end_dts.reset();
}

void LeadingPictureTracker::start_cra_gop() {
    reset();
    active = true;
}

void LeadingPictureTracker::check_h265_packet(std::optional<int> nal_type, std::int64_t packet_dts) {
    if (!active) return;
    if (is_leading_picture_nal_type(nal_type)) {
        has_leading = true;
        if (is_rasl_nal_type(nal_type)) has_rasl = true;
        return;
    }
    if (has_leading) leading_end_dts = packet_dts;
    active = false;
}

LeadingPictureTracker::Result LeadingPictureTracker::finalize(std::optional<std::int64_t> last_dts) {
    if (active && has_leading && !leading_end_dts) leading_end_dts = last_dts;
    return {has_leading, has_rasl, leading_end_dts};
}

// ---- module functions --------------------------------------------------------------------------

Fraction ts_to_time(double ts) {
    const double scaled = std::nearbyint(ts * 1000.0);
    if (!std::isfinite(scaled)) throw std::invalid_argument("cannot convert a non-finite time");
    return Fraction::from_double(scaled) / 1000;
}

std::vector<Fraction> multiply_array_by_fraction(const std::vector<std::int64_t>& timestamps,
                                                 const Fraction& time_base) {
    std::vector<Fraction> out;
    out.reserve(timestamps.size());
    for (std::int64_t ts : timestamps) out.push_back(Fraction(ts) * time_base);
    return out;
}

// ---- MediaContainer ----------------------------------------------------------------------------

// What the constructor builds, before it becomes the container's const fields.
struct MediaContainer::Index {
    FormatContextPtr av_container;
    AVStream* video_stream = nullptr;
    std::string path;
    std::optional<FileFingerprint> fingerprint;
    std::vector<std::int64_t> video_frame_times_pts;
    std::vector<double> video_frame_seconds;
    std::vector<int> video_gop_indices;
    std::vector<int> video_keyframe_indices;
    std::vector<Fraction> gop_start_times_pts_s;
    std::vector<std::int64_t> gop_start_times_dts;
    std::vector<bool> gop_needs_priming;
    std::int64_t median_frame_duration_pts = 0;
    std::int64_t max_dts_offset = 0;
    std::vector<GOPMetadata> gops;
    std::vector<AudioTrack> audio_tracks;
    std::vector<PacketStore> subtitle_tracks;
    Fraction duration;
    Fraction start_time;
    std::vector<std::int8_t> frame_nal_types;
    std::vector<std::int32_t> video_dts_offsets;
    std::vector<std::pair<std::size_t, std::int64_t>> video_wide_dts;
    std::vector<std::pair<std::int64_t, std::int64_t>> video_inferred_pts;
    std::size_t index_parts = 1;
};

MediaContainer::MediaContainer(const std::string& path_, const IndexHelpers& helpers)
    : MediaContainer(index_file(path_, this, helpers)) {}

MediaContainer::MediaContainer(Index&& x)
    : av_container(std::move(x.av_container)),
      video_stream(x.video_stream),
      path(std::move(x.path)),
      video_frame_times_pts(std::move(x.video_frame_times_pts)),
      video_frame_seconds(std::move(x.video_frame_seconds)),
      video_gop_indices(std::move(x.video_gop_indices)),
      video_keyframe_indices(std::move(x.video_keyframe_indices)),
      gop_start_times_pts_s(std::move(x.gop_start_times_pts_s)),
      gop_start_times_dts(std::move(x.gop_start_times_dts)),
      gop_needs_priming(std::move(x.gop_needs_priming)),
      median_frame_duration_pts(x.median_frame_duration_pts),
      max_dts_offset(x.max_dts_offset),
      gops(std::move(x.gops)),
      audio_tracks(std::move(x.audio_tracks)),
      subtitle_tracks(std::move(x.subtitle_tracks)),
      duration(std::move(x.duration)),
      start_time(std::move(x.start_time)),
      opened_fingerprint(x.fingerprint),
      frame_nal_types_(std::move(x.frame_nal_types)),
      video_dts_offsets_(std::move(x.video_dts_offsets)),
      video_wide_dts_(std::move(x.video_wide_dts)),
      video_inferred_pts_(std::move(x.video_inferred_pts)),
      index_parts_(x.index_parts) {
    release_on_destruction_.wanted = video_frame_times_pts.size() > LONG_INDEX_PICTURES ||
                                     std::any_of(audio_tracks.begin(), audio_tracks.end(),
                                                 [](const AudioTrack& t) { return t.packets.spilled_bytes() > 0; });
}

MediaContainer::ReleaseFreedMemory::~ReleaseFreedMemory() {
    if (wanted) release_freed_memory();
}

MediaContainer::~MediaContainer() = default;

bool MediaContainer::source_changed() const {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return false;  // gone: not a change
    return fingerprint_file(path) != opened_fingerprint;
}

bool MediaContainer::source_status_changed() const {
    struct stat st {};
    if (!opened_fingerprint || ::stat(path.c_str(), &st) != 0) return false;
    const FileFingerprint& opened = *opened_fingerprint;
    const std::int64_t modified_ns = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    return static_cast<std::uint64_t>(st.st_dev) != opened.device ||
           static_cast<std::uint64_t>(st.st_ino) != opened.inode ||
           static_cast<std::int64_t>(st.st_size) != opened.size || modified_ns != opened.modified_ns;
}

void MediaContainer::close() {
    if (closed_) return;
    closed_ = true;
    AVFormatContext* ctx = av_container.get();
    if (!ctx) return;
    // Release the file; the stream descriptions stay valid until the container is destroyed.
    const bool own_io =
        ctx->pb && !(ctx->flags & AVFMT_FLAG_CUSTOM_IO) && ctx->iformat && !(ctx->iformat->flags & AVFMT_NOFILE);
    if (own_io) check_av_error(avio_closep(&ctx->pb), path);
}

std::optional<Fraction> MediaContainer::video_time_base() const {
    if (!video_stream || !has_time_base(video_stream->time_base)) return std::nullopt;
    return fraction_of(video_stream->time_base);
}

MediaContainer::Index MediaContainer::index_file(const std::string& path, MediaContainer* self,
                                                 const IndexHelpers& helpers) {
    require_regular_file(path);
    Index x;
    x.path = path;
    // Taken before the file is read, so that a change while it is indexed shows too.
    x.fingerprint = fingerprint_file(path);
    x.av_container = open_input(path.c_str(), {.open = {.file = path}, .stream_info = {.file = path}});
    AVFormatContext* ctx = x.av_container.get();
    // Metadata text is read as UTF-8 with undecodable bytes dropped, so bad tags never fail.
    sanitize_metadata(&ctx->metadata);
    for (unsigned i = 0; i < ctx->nb_streams; ++i) sanitize_metadata(&ctx->streams[i]->metadata);
    for (unsigned i = 0; i < ctx->nb_chapters; ++i) sanitize_metadata(&ctx->chapters[i]->metadata);

    auto& start_time = x.start_time;
    auto& duration = x.duration;
    auto& video_stream = x.video_stream;
    auto& audio_tracks = x.audio_tracks;
    auto& subtitle_tracks = x.subtitle_tracks;
    auto& gops = x.gops;
    auto& video_gop_indices = x.video_gop_indices;
    auto& max_dts_offset = x.max_dts_offset;
    auto& gop_start_times_dts = x.gop_start_times_dts;
    auto& gop_needs_priming = x.gop_needs_priming;
    auto& video_frame_times_pts = x.video_frame_times_pts;
    auto& video_keyframe_indices = x.video_keyframe_indices;
    auto& median_frame_duration_pts = x.median_frame_duration_pts;

    start_time = ctx->start_time != AV_NOPTS_VALUE ? Fraction(ctx->start_time, AV_TIME_BASE) : Fraction(0);
    if (ctx->start_time == AV_NOPTS_VALUE) {
        // FFmpeg leaves the file's start out when it does not fit in microseconds (timestamps
        // near the integer limit); the streams still give theirs in their own ticks.
        std::optional<Fraction> earliest;
        for (unsigned i = 0; i < ctx->nb_streams; ++i) {
            const AVStream* st = ctx->streams[i];
            const AVMediaType type = st->codecpar->codec_type;
            if ((type != AVMEDIA_TYPE_VIDEO && type != AVMEDIA_TYPE_AUDIO) || st->start_time == AV_NOPTS_VALUE ||
                !has_time_base(st->time_base))
                continue;
            const Fraction t = Fraction(st->start_time) * fraction_of(st->time_base);
            if (!earliest || t < *earliest) earliest = t;
        }
        if (earliest) start_time = *earliest;
    }
    // Durations found from the packets count from timestamp zero, or from the start found here.
    const Fraction duration_origin = ctx->start_time == AV_NOPTS_VALUE ? start_time : Fraction(0);
    const bool manual_duration_calc = ctx->duration == AV_NOPTS_VALUE;
    duration = manual_duration_calc ? Fraction(0) : Fraction(ctx->duration, AV_TIME_BASE);

    using Kind = StreamKind;
    PacketRouting routing;
    routing.manual_duration_calc = manual_duration_calc;
    auto& kind = routing.kind;
    auto& audio_track_of = routing.audio_track_of;
    auto& subtitle_track_of = routing.subtitle_track_of;
    kind.assign(ctx->nb_streams, Kind::SKIP);
    audio_track_of.assign(ctx->nb_streams, -1);
    subtitle_track_of.assign(ctx->nb_streams, -1);

    CodecRule& rule = routing.rule;
    NalFraming& framing = routing.framing;
    bool h264_extradata_params = false;
    for (unsigned i = 0; i < ctx->nb_streams; ++i) {
        AVStream* st = ctx->streams[i];
        // Cover art (an attached picture) is no video: a music file with a cover stays audio-only.
        if (st->codecpar->codec_type == AVMEDIA_TYPE_VIDEO && !(st->disposition & AV_DISPOSITION_ATTACHED_PIC)) {
            video_stream = st;
            kind[i] = Kind::VIDEO;
            const std::string codec_name = avcodec_get_name(st->codecpar->codec_id);
            rule = codec_name == "hevc" ? CodecRule::H265 : codec_name == "h264" ? CodecRule::H264 : CodecRule::GENERIC;
            framing = nal_framing_of(st->codecpar->extradata, st->codecpar->extradata_size);
            h264_extradata_params = rule == CodecRule::H264 && h264_extradata_has_parameter_sets(st->codecpar);
            break;
        }
    }
    int audio_number = 0;
    std::size_t audio_count = 0;
    for (unsigned i = 0; i < ctx->nb_streams; ++i) {
        if (ctx->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO && has_time_base(ctx->streams[i]->time_base))
            ++audio_count;
    }
    audio_tracks.reserve(audio_count);  // tracks are not moved once made
    int subtitle_number = 0;
    for (unsigned i = 0; i < ctx->nb_streams; ++i) {
        AVStream* st = ctx->streams[i];
        if (st->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) {
            kind[i] = Kind::AUDIO;
            const int number = audio_number++;
            if (!has_time_base(st->time_base)) continue;
            audio_track_of[i] = static_cast<int>(audio_tracks.size());
            AudioTrack track;
            track.media_container = self;
            track.av_stream = st;
            track.path = path;
            track.index = number;
            audio_tracks.push_back(std::move(track));
        } else if (st->codecpar->codec_type == AVMEDIA_TYPE_SUBTITLE) {
            kind[i] = Kind::SUBTITLE;
            subtitle_track_of[i] = subtitle_number++;
            subtitle_tracks.emplace_back();
        }
    }
    for (unsigned i = 0; i < ctx->nb_streams; ++i) {
        if (kind[i] == Kind::SKIP) ctx->streams[i]->discard = AVDISCARD_ALL;
    }

    // Working state of the single pass.
    bool first_keyframe = true;
    std::vector<std::int64_t> frame_pts;
    std::vector<std::int8_t> dts_order_nal_types;  // -1: none
    std::vector<std::int64_t> keyframe_pts_values;
    std::optional<std::int64_t> last_seen_video_dts;
    LeadingPictureTracker leading_tracker;
    std::optional<PendingGop> pending;
    // Per presentation-order frame (before sorting): its packet in video_packets. Pictures the
    // container hides are no frames: they count for the groups' decoding, not on the timeline.
    std::vector<std::uint32_t> frame_packet;
    bool pending_has_frame = false;  // the open group holds a shown picture
    bool pending_key_hidden = false;
    std::vector<bool> gop_key_hidden;  // per recorded group

    // Other codecs than H.265 name no leading pictures: those that follow the keyframe in decoding
    // order but come before it on screen are leading (the B-pictures of an open MPEG-2 or H.264
    // group, which refer to the previous group).
    struct OpenGopTracker {
        bool active = false;
        std::int64_t keyframe_pts = 0;
        bool has_leading = false;
        std::optional<std::int64_t> leading_end_dts;
    } open_gop;

    const auto close_pending_gop = [&]() {
        auto [has_leading, has_rasl, leading_end_dts] = leading_tracker.finalize(last_seen_video_dts);
        if (!pending_has_frame) {
            // A group the container hides whole is no group of the timeline.
            video_gop_indices.pop_back();
            pending.reset();
            return;
        }
        gop_key_hidden.push_back(pending_key_hidden);
        if (rule != CodecRule::H265) {
            has_leading = open_gop.has_leading;
            leading_end_dts = open_gop.leading_end_dts;
            if (open_gop.active && has_leading && !leading_end_dts) leading_end_dts = last_seen_video_dts;
        }
        GOPMetadata gop;
        gop.start_dts = pending->start_dts;
        gop.end_dts = std::max(last_seen_video_dts.value_or(pending->start_dts), pending->start_dts);
        gop.start_nal_type = pending->nal_type;
        gop.keyframe_pts = pending->keyframe_pts;
        gop.has_leading = has_leading;
        gop.leading_end_dts = leading_end_dts;
        gop.has_rasl = has_rasl;
        gop.needs_priming = has_rasl || pending->needs_priming || (rule != CodecRule::H265 && has_leading);
        gops.push_back(gop);
        pending.reset();
    };

    PacketTables tables;
    tables.max_end_pts.assign(ctx->nb_streams, std::numeric_limits<std::int64_t>::min());
    tables.has_end.assign(ctx->nb_streams, false);
    tables.spill = std::make_shared<PayloadSpill>(helpers.scratch_directory, helpers.keep_payload_bytes);
    for (AudioTrack& track : audio_tracks) {
        track.packets.spill_to(tables.spill);
        tables.audio.push_back(&track.packets);
    }
    for (PacketStore& store : subtitle_tracks) tables.subtitles.push_back(&store);
    x.index_parts = read_index_packets(ctx, path, routing, tables, video_stream, helpers);
    bool spilled = false;
    for (AudioTrack& track : audio_tracks) {
        track.packets.finish();
        spilled = spilled || track.packets.spilled_bytes() > 0;
    }
    // What the parts' threads freed (their own tables, in their allocator arenas) and the blocks
    // the payloads were gathered in before they went to the file go back to the system now, not
    // only once the process ends.
    if (x.index_parts > 1 || spilled) release_freed_memory();
    std::vector<VideoPacketInfo>& video_packets = tables.video;
    const std::vector<std::int64_t>& max_end_pts_by_stream = tables.max_end_pts;
    const std::vector<bool>& has_end = tables.has_end;

    // Decoding timestamps the file does not store (Matroska keeps none for the first pictures of
    // a stream with B-frames) are inferred before the groups of pictures are built from them.
    infer_missing_pts(video_packets);
    infer_missing_dts(video_packets);
    frame_packet.reserve(video_packets.size());
    for (std::size_t pi = 0; pi < video_packets.size(); ++pi) {
        const VideoPacketInfo& info = video_packets[pi];
        const std::int64_t pts = info.pts;
        const std::int64_t dts = info.dts;
        const auto add_frame = [&] {
            if (info.hidden) return;
            dts_order_nal_types.push_back(info.nal_type);
            frame_pts.push_back(pts);
            frame_packet.push_back(static_cast<std::uint32_t>(pi));
            pending_has_frame = true;
        };
        const std::optional<int> frame_nal_type = nal_type_of(info.nal_type);
        max_dts_offset = std::max(max_dts_offset, saturating_sub(pts, dts));
        if (info.key) {
            if (!info.hidden) keyframe_pts_values.push_back(pts);
            bool is_valid_cut_point = false;
            bool h264_non_idr_needs_priming = false;
            if (first_keyframe) {
                is_valid_cut_point = true;
                first_keyframe = false;
            } else if (rule == CodecRule::H265) {
                is_valid_cut_point = is_h265_cut_point_nal(frame_nal_type);
            } else if (rule == CodecRule::H264) {
                if (frame_nal_type == 5) {
                    is_valid_cut_point = true;
                } else if (frame_nal_type == 1 &&
                           (info.h264_has_inband_params || (h264_extradata_params && info.h264_intra))) {
                    // A non-IDR I picture marked as a random-access point (an open group): a cut
                    // point when its parameter sets are known, in band or from the extradata. Its
                    // leading B-pictures refer to the group before it.
                    is_valid_cut_point = true;
                    h264_non_idr_needs_priming = true;
                }
            } else {
                is_valid_cut_point = true;
            }
            if (is_valid_cut_point) {
                if (pending) close_pending_gop();
                video_gop_indices.push_back(static_cast<int>(frame_pts.size()));
                pending = PendingGop{dts, pts, frame_nal_type, h264_non_idr_needs_priming};
                pending_has_frame = false;
                pending_key_hidden = info.hidden;
                leading_tracker.reset();
                if (rule == CodecRule::H265 && frame_nal_type == 21) leading_tracker.start_cra_gop();
                open_gop = OpenGopTracker{rule != CodecRule::H265, pts, false, std::nullopt};
                if (!last_seen_video_dts || dts > *last_seen_video_dts) last_seen_video_dts = dts;
                add_frame();
                continue;
            }
        }
        if (info.key) {
            // a keyframe that opens no group
        } else if (leading_tracker.active && rule == CodecRule::H265) {
            leading_tracker.check_h265_packet(frame_nal_type, dts);
        } else if (open_gop.active) {
            if (pts < open_gop.keyframe_pts) {
                open_gop.has_leading = true;
            } else {
                if (open_gop.has_leading) open_gop.leading_end_dts = dts;
                open_gop.active = false;
            }
        }
        if (!last_seen_video_dts || dts > *last_seen_video_dts) last_seen_video_dts = dts;
        add_frame();
    }
    // Presentation times the file does not store, by decoding time (ascending; usually none).
    for (const VideoPacketInfo& info : video_packets)
        if (!info.pts_stored && !info.hidden) x.video_inferred_pts.emplace_back(info.dts, info.pts);
    std::sort(x.video_inferred_pts.begin(), x.video_inferred_pts.end());

    if (manual_duration_calc) {
        for (std::size_t s = 0; s < has_end.size(); ++s) {
            if (!has_end[s] || !has_time_base(ctx->streams[s]->time_base)) continue;
            const Fraction end = Fraction(max_end_pts_by_stream[s]) * fraction_of(ctx->streams[s]->time_base);
            if (end - duration_origin > duration) duration = end - duration_origin;
        }
    }

    if (video_stream) {
        if (pending) close_pending_gop();
        gop_start_times_dts.reserve(gops.size());
        gop_needs_priming.reserve(gops.size());
        for (const auto& g : gops) {
            gop_start_times_dts.push_back(g.start_dts);
            gop_needs_priming.push_back(g.needs_priming);
        }

        // Presentation order.
        const std::size_t n = frame_pts.size();
        bool sorted = std::is_sorted(frame_pts.begin(), frame_pts.end());
        std::vector<std::uint32_t> order;
        if (sorted) {
            video_frame_times_pts = frame_pts;
        } else {
            order.resize(n);
            std::iota(order.begin(), order.end(), 0u);
            std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
                return frame_pts[a] < frame_pts[b] || (frame_pts[a] == frame_pts[b] && a < b);
            });
            video_frame_times_pts.resize(n);
            for (std::size_t i = 0; i < n; ++i) video_frame_times_pts[i] = frame_pts[order[i]];
        }
        if (rule != CodecRule::GENERIC) {
            x.frame_nal_types.resize(n);
            for (std::size_t i = 0; i < n; ++i) x.frame_nal_types[i] = dts_order_nal_types[sorted ? i : order[i]];
        }
        std::vector<std::int8_t>().swap(dts_order_nal_types);
        x.video_dts_offsets.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            const std::int64_t dts = video_packets[frame_packet[sorted ? i : order[i]]].dts;
            const std::int64_t offset = saturating_sub(video_frame_times_pts[i], dts);
            // (a saturated difference is out of range as well)
            if (offset > WIDE_DTS_OFFSET && offset <= std::numeric_limits<std::int32_t>::max()) {
                x.video_dts_offsets[i] = static_cast<std::int32_t>(offset);
            } else {
                x.video_dts_offsets[i] = WIDE_DTS_OFFSET;
                x.video_wide_dts.emplace_back(i, dts);
            }
        }
        std::vector<VideoPacketInfo>().swap(video_packets);
        std::vector<std::int64_t>().swap(frame_pts);
        std::vector<std::uint32_t>().swap(frame_packet);
        std::vector<std::uint32_t>().swap(order);
        video_keyframe_indices.reserve(keyframe_pts_values.size());
        for (std::int64_t k : keyframe_pts_values) {
            video_keyframe_indices.push_back(static_cast<int>(lower_bound_index(video_frame_times_pts, k)));
        }

        // Frame durations.
        if (n >= 2) {
            std::vector<std::int64_t> diffs(n - 1);
            for (std::size_t i = 0; i + 1 < n; ++i) diffs[i] = video_frame_times_pts[i + 1] - video_frame_times_pts[i];
            std::vector<std::int64_t> sorted_diffs = diffs;
            const std::size_t m = sorted_diffs.size();
            std::nth_element(sorted_diffs.begin(), sorted_diffs.begin() + static_cast<std::ptrdiff_t>(m / 2),
                             sorted_diffs.end());
            const std::int64_t upper = sorted_diffs[m / 2];
            if (m % 2 == 1) {
                median_frame_duration_pts = upper;
            } else {
                const std::int64_t lower =
                    *std::max_element(sorted_diffs.begin(), sorted_diffs.begin() + static_cast<std::ptrdiff_t>(m / 2));
                // floor((lower + upper) / 2) without overflow; both are >= 0
                median_frame_duration_pts = lower + (upper - lower) / 2;
            }
        }
    }

    // Exact times are made from the ticks when they are asked for (an audio track's ticks are its
    // packets' own PTS); the doubles once, here.
    if (video_stream && has_time_base(video_stream->time_base)) {
        const Fraction tb = fraction_of(video_stream->time_base);
        x.gop_start_times_pts_s.reserve(video_gop_indices.size());
        for (std::size_t k = 0; k < video_gop_indices.size(); ++k) {
            // A GOP index equals the count of frames before its keyframe, always < frame count. A
            // group whose keyframe is hidden starts at that keyframe, before its first shown frame:
            // a range that keeps that frame starts inside the group.
            const auto i = static_cast<std::size_t>(video_gop_indices[k]);
            const std::int64_t start = k < gop_key_hidden.size() && gop_key_hidden[k]
                                           ? std::min(gops[k].keyframe_pts, video_frame_times_pts[i])
                                           : video_frame_times_pts[i];
            x.gop_start_times_pts_s.push_back(Fraction(start) * tb);
        }
        const TickSeconds seconds(tb, start_time);
        x.video_frame_seconds.reserve(video_frame_times_pts.size());
        for (std::int64_t t : video_frame_times_pts) x.video_frame_seconds.push_back(seconds(t));
    }
    log.debug("Indexed %s in %zu part(s): %zu video frames, %zu GOPs, %zu audio tracks", path.c_str(), x.index_parts,
              video_frame_times_pts.size(), gops.size(), audio_tracks.size());
    return x;
}

std::optional<std::int64_t> MediaContainer::video_pts_to_duration(std::int64_t pts) const {
    const auto& v = video_frame_times_pts;
    if (v.size() < 2) return std::nullopt;
    const std::size_t ub = upper_bound_index(v, pts);
    if (ub == 0 || v[ub - 1] != pts) return std::nullopt;
    if (ub == v.size()) return median_frame_duration_pts;
    return v[ub] - pts;
}

std::optional<std::int64_t> MediaContainer::video_pts_to_dts(std::int64_t pts) const {
    const auto& v = video_frame_times_pts;
    const std::size_t lb = lower_bound_index(v, pts);
    if (lb == v.size() || v[lb] != pts || (lb + 1 < v.size() && v[lb + 1] == pts)) return std::nullopt;
    const std::int32_t offset = video_dts_offsets_[lb];
    if (offset != WIDE_DTS_OFFSET) return v[lb] - offset;
    return std::lower_bound(video_wide_dts_.begin(), video_wide_dts_.end(), lb,
                            [](const auto& entry, std::size_t frame) { return entry.first < frame; })
        ->second;
}

std::optional<std::int64_t> MediaContainer::video_dts_to_inferred_pts(std::int64_t dts) const {
    const auto it = std::lower_bound(video_inferred_pts_.begin(), video_inferred_pts_.end(), dts,
                                     [](const auto& entry, std::int64_t d) { return entry.first < d; });
    if (it == video_inferred_pts_.end() || it->first != dts) return std::nullopt;
    return it->second;
}

TickTimes AudioTrack::frame_times() const {
    if (!av_stream || !has_time_base(av_stream->time_base)) return TickTimes(frame_times_pts, std::nullopt);
    return TickTimes(frame_times_pts, fraction_of(av_stream->time_base));
}

std::vector<Fraction> TickTimes::to_vector() const { return std::vector<Fraction>(begin(), end()); }

bool operator==(const TickTimes& a, const std::vector<Fraction>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < b.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

// ---- queries -----------------------------------------------------------------------------------

Fraction MediaContainer::get_next_frame_time(const Fraction& t) const {
    if (!video_stream) throw std::logic_error("");
    const auto tb = video_time_base();
    // Nothing to snap to: the time comes back unchanged, as for a file without streams.
    if (!tb || video_frame_times_pts.empty()) return t;
    const TickTimes times = video_frame_times();
    const Fraction absolute = t + start_time;
    const std::size_t i = lower_bound_index(video_frame_times_pts, tick_of(absolute, *tb));
    if (i == video_frame_times_pts.size()) return duration;
    if (i == 0) return times.front() - start_time;
    const Fraction prev = times[i - 1];
    const Fraction next = times[i];
    if (absolute - prev <= next - absolute) return prev - start_time;
    return next - start_time;
}

namespace {

// The frames snapping works on: their times (empty when there is nothing to snap to) and the time
// base of their ticks.
struct FrameChoice {
    TickTimes times;
    std::optional<Fraction> time_base;
};

}  // namespace

static FrameChoice choose_frames(const MediaContainer& mc) {
    FrameChoice c;
    if (mc.video_stream) {
        c.times = mc.video_frame_times();
        c.time_base = mc.video_time_base();
    } else if (!mc.audio_tracks.empty()) {
        const AudioTrack& a = mc.audio_tracks.front();
        c.times = a.frame_times();
        if (a.av_stream && has_time_base(a.av_stream->time_base)) c.time_base = fraction_of(a.av_stream->time_base);
    }
    // Without a time base there is nothing to snap to (and the times are empty).
    return c;
}

// Number of the frames whose tick is less than (lower bound) or not greater than `tick`.
static std::size_t tick_lower_bound(const TickTimes& times, std::int64_t tick) {
    std::size_t lo = 0, n = times.size();
    while (n > 0) {
        const std::size_t half = n / 2;
        if (times.tick(lo + half) < tick) {
            lo += half + 1;
            n -= half + 1;
        } else {
            n = half;
        }
    }
    return lo;
}
static std::size_t tick_upper_bound(const TickTimes& times, std::int64_t tick) {
    std::size_t lo = 0, n = times.size();
    while (n > 0) {
        const std::size_t half = n / 2;
        if (!(tick < times.tick(lo + half))) {
            lo += half + 1;
            n -= half + 1;
        } else {
            n = half;
        }
    }
    return lo;
}

Fraction MediaContainer::get_frame_time_at_or_before(const Fraction& t) const {
    const FrameChoice c = choose_frames(*this);
    if (c.times.empty()) return t;
    const std::size_t ub = tick_upper_bound(c.times, tick_of(t + start_time, *c.time_base));
    const std::size_t i = ub == 0 ? 0 : ub - 1;
    return c.times[i] - start_time;
}

Fraction MediaContainer::get_frame_time_at_or_after(const Fraction& t) const {
    const FrameChoice c = choose_frames(*this);
    if (c.times.empty()) return t;
    const std::size_t i = tick_lower_bound(c.times, tick_of(t + start_time, *c.time_base));
    if (i >= c.times.size()) return duration;
    return c.times[i] - start_time;
}

std::optional<int> MediaContainer::nal_type_at_index(long long frame_index) const {
    if (frame_index < 0 || static_cast<unsigned long long>(frame_index) >= frame_nal_types_.size()) return std::nullopt;
    const std::int8_t t = frame_nal_types_[static_cast<std::size_t>(frame_index)];
    if (t < 0) return std::nullopt;
    return t;
}
int MediaContainer::gop_index_at_frame(long long frame_index) const {
    if (video_gop_indices.empty()) return 0;
    const auto ub = std::upper_bound(video_gop_indices.begin(), video_gop_indices.end(), frame_index,
                                     [](long long v, int e) { return v < static_cast<long long>(e); });
    const long long g = static_cast<long long>(ub - video_gop_indices.begin()) - 1;
    return static_cast<int>(std::max(0LL, g));
}

}  // namespace splicora
