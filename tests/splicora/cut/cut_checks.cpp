/*
 * Measures exported media files so that cut tests can compare an output with its source. Some
 * helpers run the ffmpeg and ffprobe tools and read their text; others open the file with FFmpeg's
 * libraries and walk its packets or decoded frames. They build on one another: hashes from
 * video_packets go through gops_of and contains_run to find pictures copied unchanged, while
 * decoded_pictures feeds compare_frames and min_psnr for pictures that were encoded again. A file
 * that cannot be opened or measured is reported in the returned value, so callers have to check
 * it. The last function differs in recording gtest failures itself.
 */
#include "cut_checks.h"

#include "support/fixtures.h"

#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/intreadwrite.h>
}

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

namespace splicora::cut_test {

namespace {

// Standard output and error are joined, so a caller looking for error messages sees them whichever
// stream the tool used.
std::string run_tool(const std::vector<std::string>& argv) {
    const auto r = vlr::test::run_process(argv);
    return r.out + r.err;
}

std::string hash_bytes(const std::uint8_t* data, std::size_t size) {
    // FNV-1a 64 plus the length: enough to tell pictures apart in a test.
    std::uint64_t h = 1469598103934665603ull;
    for (std::size_t i = 0; i < size; ++i) {
        h ^= data[i];
        h *= 1099511628211ull;
    }
    return std::to_string(h) + ":" + std::to_string(size);
}

// Concatenated picture NAL units of an H.264/H.265 packet in either framing.
std::string vcl_hash(const AVPacket* p, bool hevc) {
    const std::uint8_t* d = p->data;
    const std::size_t n = static_cast<std::size_t>(p->size);
    std::vector<std::pair<std::size_t, std::size_t>> nals;  // offset, length
    // Annex B data opens with a start code, 00 00 01 or 00 00 00 01. Other packets are read as
    // units that each follow a 4-byte big-endian length.
    const bool annexb = n >= 3 && d[0] == 0 && d[1] == 0 && (d[2] == 1 || (n >= 4 && d[2] == 0 && d[3] == 1));
    if (annexb) {
        std::vector<std::size_t> starts;
        for (std::size_t i = 0; i + 2 < n; ++i) {
            if (d[i] == 0 && d[i + 1] == 0 && d[i + 2] == 1) {
                starts.push_back(i + 3);
                // Together with the loop's own step this moves past the three bytes of the start
                // code.
                i += 2;
            }
        }
        for (std::size_t k = 0; k < starts.size(); ++k) {
            // A unit runs up to the next start code, or to the packet's end for the last one. With
            // units starting at 4 and 30, the first ends at 27; if the second start code has four
            // bytes, byte 26 is its leading zero and the end moves back to 26.
            std::size_t end = k + 1 < starts.size() ? starts[k + 1] - 3 : n;
            while (end > starts[k] && d[end - 1] == 0) --end;  // trailing zero of a 4-byte start code
            nals.emplace_back(starts[k], end - starts[k]);
        }
    } else {
        std::size_t i = 0;
        while (i + 4 <= n) {
            const std::size_t len =
                (std::size_t(d[i]) << 24) | (std::size_t(d[i + 1]) << 16) | (std::size_t(d[i + 2]) << 8) | d[i + 3];
            i += 4;
            // A length that runs past the packet ends the walk, and the units found before it are
            // kept.
            if (i + len > n) break;
            nals.emplace_back(i, len);
            i += len;
        }
    }
    std::string joined;
    for (const auto& [off, len] : nals) {
        if (len == 0) continue;
        // The type sits in the low five bits of the first byte in H.264, and in the six bits below
        // the top one in H.265. Picture slices are types 1 to 5 in H.264 and those under 32 in
        // H.265.
        const int type = hevc ? (d[off] >> 1) & 0x3f : d[off] & 0x1f;
        const bool vcl = hevc ? type < 32 : (type >= 1 && type <= 5);
        if (!vcl) continue;
        if (hevc && type >= 16 && type <= 21) {
            // A CRA picture copied after a cut is marked BLA (the same coded picture, a new
            // sequence): random-access pictures compare without their type.
            std::vector<std::uint8_t> unit(d + off, d + off + len);
            // The mask 0x81 keeps the two bits around the type, and the type becomes 21 for the
            // whole group. A first byte of 0x20 (type 16) and one of 0x2A (type 21) both end up as
            // 0x2A, so the two hashes agree if the rest does. The change is made on a copy; the
            // packet stays as it was.
            unit[0] = static_cast<std::uint8_t>((unit[0] & 0x81) | (21 << 1));
            joined += hash_bytes(unit.data(), unit.size()) + ";";
        } else {
            joined += hash_bytes(d + off, len) + ";";
        }
    }
    return joined;
}

}  // namespace

// The fixed key interval makes cut positions predictable: at 30 pictures a second with a key
// picture every 30, one falls on each whole second of the six. Turning scene cut detection off
// stops the encoder from adding others, and the two B-frames make decoding order differ from
// display order.
const std::vector<std::string>& h264_aac_mp4_args() {
    static const std::vector<std::string> args = {
        "-f",   "lavfi",   "-i",           "testsrc2=size=320x240:rate=30:duration=6",
        "-f",   "lavfi",   "-i",           "sine=frequency=440:sample_rate=48000:duration=6",
        "-c:v", "libx264", "-pix_fmt",     "yuv420p",
        "-bf",  "2",       "-x264-params", "keyint=30:min-keyint=30:scenecut=0",
        "-c:a", "aac",     "-b:a",         "96k"};
    return args;
}

std::filesystem::path h264_aac_mp4() { return vlr::test::ffmpeg_fixture("cut_h264_aac.mp4", h264_aac_mp4_args()); }

std::string mode_name(VideoExportMode m) {
    switch (m) {
        case VideoExportMode::SPLICORA: return "SPLICORA";
        case VideoExportMode::KEYFRAMES: return "KEYFRAMES";
        case VideoExportMode::RECODE: return "RECODE";
    }
    return "unknown";
}

// Decodes the whole file and throws the result away. Empty text means that ffmpeg reported nothing
// at its error level.
std::string decode_errors(const std::filesystem::path& file) {
    return run_tool({"ffmpeg", "-nostdin", "-v", "error", "-i", file.string(), "-f", "null", "-"});
}

std::string video_stream_entry(const std::filesystem::path& file, const std::string& entry) {
    // MPEG-TS lists the stream once more under its program: the first line that says something.
    std::istringstream lines(vlr::test::run_process({"ffprobe", "-v", "error", "-select_streams", "v:0",
                                                     "-show_entries", entry, "-of", "csv=p=0", file.string()})
                                 .out);
    std::string line;
    while (std::getline(lines, line)) {
        // The csv output can leave commas and carriage returns around the value. They are removed
        // first, so that a line holding nothing else counts as empty and is passed over.
        line.erase(std::remove_if(line.begin(), line.end(), [](char c) { return c == '\r' || c == ','; }), line.end());
        if (!line.empty()) return line;
    }
    return "";
}

// ffprobe decodes the stream to count, so this is the number of frames that came out, not a number
// stored in the container.
long long decoded_frame_count(const std::filesystem::path& file, const std::string& type) {
    const std::string out = run_tool({"ffprobe", "-v", "error", "-select_streams", type + ":0", "-count_frames",
                                      "-show_entries", "stream=nb_read_frames", "-of", "csv=p=0", file.string()});
    try {
        // The number is read from the start of the text and whatever follows it is ignored. Text
        // that does not begin with a number, such as an error message or no output, gives -1.
        return std::stoll(out);
    } catch (...) {
        return -1;
    }
}

// Measures how long the first stream of a type plays, from its earliest packet time to the latest
// packet end, less what an Opus decoder drops. It is a length, so a stream that starts late is not
// counted as longer. No value is returned when the file does not open or the stream has no timed
// packets.
std::optional<double> stream_span(const std::filesystem::path& file, const std::string& type) {
    AVFormatContext* ctx = nullptr;
    if (avformat_open_input(&ctx, file.c_str(), nullptr, nullptr) < 0) return std::nullopt;
    avformat_find_stream_info(ctx, nullptr);
    // Whatever is neither "v" nor "a" is taken as subtitles.
    const AVMediaType mt = type == "v" ? AVMEDIA_TYPE_VIDEO : type == "a" ? AVMEDIA_TYPE_AUDIO : AVMEDIA_TYPE_SUBTITLE;
    int index = -1;
    for (unsigned i = 0; i < ctx->nb_streams && index < 0; ++i)
        if (ctx->streams[i]->codecpar->codec_type == mt) index = static_cast<int>(i);
    std::vector<std::pair<double, double>> packets;  // pts, duration (seconds)
    // What an Opus decoder drops at the start (the codec delay, a pre-roll declared with it) plays not.
    double dropped = 0;
    if (index >= 0) {
        const double tb = av_q2d(ctx->streams[index]->time_base);
        if (ctx->streams[index]->codecpar->codec_id == AV_CODEC_ID_OPUS)
            dropped = ctx->streams[index]->codecpar->initial_padding / 48000.0;
        AVPacket* p = av_packet_alloc();
        while (av_read_frame(ctx, p) >= 0) {
            // AVI gives some packets a decoding time only.
            const std::int64_t t = p->pts != AV_NOPTS_VALUE ? p->pts : p->dts;
            if (p->stream_index == index && t != AV_NOPTS_VALUE) packets.emplace_back(t * tb, p->duration * tb);
            av_packet_unref(p);
        }
        av_packet_free(&p);
    }
    avformat_close_input(&ctx);
    if (packets.empty()) return std::nullopt;
    // Containers without packet durations (MPEG-TS): a packet lasts until the next one.
    std::vector<double> times;
    for (const auto& pk : packets) times.push_back(pk.first);
    // Packets arrive in decoding order, so with reordered pictures the times have to be sorted
    // before the gaps between them mean anything.
    std::sort(times.begin(), times.end());
    double step = 0;
    if (times.size() > 1) {
        std::vector<double> d;
        for (std::size_t i = 1; i < times.size(); ++i) d.push_back(times[i] - times[i - 1]);
        // The median gap stands in for a missing duration, because a single hole in the stream
        // would distort an average. Times of 0, 0.04 and 0.08 s without durations give a step of
        // 0.04, a last end of 0.12 and so a span of 0.12 s.
        std::nth_element(d.begin(), d.begin() + d.size() / 2, d.end());
        step = d[d.size() / 2];
    }
    double last_end = times.front();
    // The latest end is searched for over all packets, since the last packet read need not be the
    // last one shown.
    for (const auto& [pts, dur] : packets) last_end = std::max(last_end, pts + (dur > 0 ? dur : step));
    return last_end - times.front() - dropped;
}

int stream_count(const std::filesystem::path& file, const std::string& type) {
    const std::string out = run_tool({"ffprobe", "-v", "error", "-select_streams", type, "-show_entries",
                                      "stream=index", "-of", "csv=p=0", file.string()});
    int n = 0;
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line))
        if (!line.empty()) ++n;
    return n;
}

std::string format_tag(const std::filesystem::path& file, const std::string& key) {
    std::string out = run_tool(
        {"ffprobe", "-v", "error", "-show_entries", "format_tags=" + key, "-of", "default=nw=1:nk=1", file.string()});
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

// Lists the packets of the best video stream in the order the file stores them, which is decoding
// order. Times are the container's own, without its start time taken off, and a packet without a
// presentation time gets 0. A file that does not open gives an empty list, the same as one without
// video.
std::vector<VideoPacket> video_packets(const std::filesystem::path& file) {
    std::vector<VideoPacket> result;
    AVFormatContext* ctx = nullptr;
    if (avformat_open_input(&ctx, file.c_str(), nullptr, nullptr) < 0) return result;
    avformat_find_stream_info(ctx, nullptr);
    const int vi = av_find_best_stream(ctx, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (vi >= 0) {
        const AVStream* st = ctx->streams[vi];
        const AVCodecID id = st->codecpar->codec_id;
        const bool nal = id == AV_CODEC_ID_H264 || id == AV_CODEC_ID_HEVC;
        AVPacket* p = av_packet_alloc();
        while (av_read_frame(ctx, p) >= 0) {
            if (p->stream_index == vi) {
                VideoPacket vp;
                vp.key = (p->flags & AV_PKT_FLAG_KEY) != 0;
                vp.time = p->pts == AV_NOPTS_VALUE ? 0 : p->pts * av_q2d(st->time_base);
                // H.264 and H.265 are hashed by their picture units alone; for other codecs the
                // whole payload has to match byte for byte.
                vp.picture_hash = nal ? vcl_hash(p, id == AV_CODEC_ID_HEVC) : hash_bytes(p->data, p->size);
                result.push_back(vp);
            }
            av_packet_unref(p);
        }
        av_packet_free(&p);
    }
    avformat_close_input(&ctx);
    return result;
}

// Starts a new group at each key packet, so key, other, other, key, other becomes groups of three
// and two. Packets ahead of the first key packet form a group of their own instead of being lost.
std::vector<std::vector<VideoPacket>> gops_of(const std::vector<VideoPacket>& packets) {
    std::vector<std::vector<VideoPacket>> gops;
    for (const auto& p : packets) {
        if (p.key || gops.empty()) gops.emplace_back();
        gops.back().push_back(p);
    }
    return gops;
}

// Tells whether the group appears as an unbroken run, comparing hashes only; times and key flags
// may differ, as they do once a group has been moved by a cut. An empty group counts as found.
bool contains_run(const std::vector<VideoPacket>& packets, const std::vector<VideoPacket>& gop) {
    if (gop.empty()) return true;
    // Written as a sum because the sizes are unsigned: subtracting a longer group from a shorter
    // list would wrap around.
    for (std::size_t i = 0; i + gop.size() <= packets.size(); ++i) {
        bool all = true;
        for (std::size_t k = 0; k < gop.size() && all; ++k) all = packets[i + k].picture_hash == gop[k].picture_hash;
        if (all) return true;
    }
    return false;
}

// Differs from decode_errors in the encoder time base: -1 asks ffmpeg for the input stream's own.
// Picture times are then not rounded to a frame rate, which could make two of them equal and bring
// up messages about the output rather than the file.
std::string decoder_errors(const std::filesystem::path& file) {
    return run_tool(
        {"ffmpeg", "-nostdin", "-v", "error", "-i", file.string(), "-enc_time_base", "-1", "-f", "null", "-"});
}

using Picture = DecodedPicture;

// Decodes the best video stream into pictures in display order, with times counted from the
// container's start so that files with different offsets can be compared. Only 8-bit 4:2:0
// pictures are kept; a file in another pixel format gives an empty list, as does one that cannot
// be opened.
std::vector<DecodedPicture> decoded_pictures(const std::filesystem::path& file) {
    std::vector<Picture> out;
    AVFormatContext* ctx = nullptr;
    if (avformat_open_input(&ctx, file.c_str(), nullptr, nullptr) < 0) return out;
    avformat_find_stream_info(ctx, nullptr);
    const AVCodec* codec = nullptr;
    const int vi = av_find_best_stream(ctx, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (vi >= 0 && codec) {
        AVCodecContext* dec = avcodec_alloc_context3(codec);
        avcodec_parameters_to_context(dec, ctx->streams[vi]->codecpar);
        avcodec_open2(dec, codec, nullptr);
        const double tb = av_q2d(ctx->streams[vi]->time_base);
        const double start = ctx->start_time == AV_NOPTS_VALUE ? 0.0 : ctx->start_time / double(AV_TIME_BASE);
        AVPacket* p = av_packet_alloc();
        AVFrame* f = av_frame_alloc();
        // One packet may release no frame or several, so the decoder is emptied after each packet
        // it accepts.
        auto receive = [&]() {
            while (avcodec_receive_frame(dec, f) >= 0) {
                if (f->format == AV_PIX_FMT_YUV420P) {
                    Picture pic;
                    pic.time = f->best_effort_timestamp * tb - start;
                    for (int plane = 0; plane < 3; ++plane) {
                        // The two colour planes have half the width and height. A 320x240 picture
                        // stores 76800 + 2 x 19200 = 115200 bytes.
                        const int w = plane ? f->width / 2 : f->width;
                        const int h = plane ? f->height / 2 : f->height;
                        // Rows are copied one by one because the decoder may pad them: linesize is
                        // the distance between rows, not their width, and the padding must not
                        // enter the comparison.
                        for (int y = 0; y < h; ++y)
                            pic.planes.insert(pic.planes.end(), f->data[plane] + y * f->linesize[plane],
                                              f->data[plane] + y * f->linesize[plane] + w);
                    }
                    out.push_back(std::move(pic));
                }
                av_frame_unref(f);
            }
        };
        while (av_read_frame(ctx, p) >= 0) {
            if (p->stream_index == vi && avcodec_send_packet(dec, p) >= 0) receive();
            av_packet_unref(p);
        }
        // A null packet tells the decoder that the input has ended. Without it the pictures still
        // held back for reordering would be missing from the end.
        avcodec_send_packet(dec, nullptr);
        receive();
        av_frame_free(&f);
        av_packet_free(&p);
        avcodec_free_context(&dec);
    }
    avformat_close_input(&ctx);
    return out;
}

// Works out one figure over brightness and colour samples together. Identical pictures give
// infinity; pictures of different sizes, or empty ones, give 0. If every sample is off by one, the
// mean squared error is 1 and the result is about 48.1 dB.
double picture_psnr(const DecodedPicture& a, const DecodedPicture& b) {
    if (a.planes.size() != b.planes.size() || a.planes.empty()) return 0;
    double sse = 0;
    for (std::size_t k = 0; k < a.planes.size(); ++k) {
        const double d = double(a.planes[k]) - double(b.planes[k]);
        sse += d * d;
    }
    return sse == 0 ? std::numeric_limits<double>::infinity()
                    : 10.0 * std::log10(255.0 * 255.0 * double(a.planes.size()) / sse);
}

// Pairs the output's pictures with the source pictures the ranges should have kept, in the order
// the ranges are given. Pairing is by position, so a single missing or extra picture would shift
// every later pair; a differing count therefore gives no value instead of misleading figures. The
// time in each match is the source's.
std::optional<std::vector<FrameMatch>> compare_frames(const std::filesystem::path& output,
                                                      const std::filesystem::path& source,
                                                      const std::vector<std::pair<double, double>>& ranges) {
    const auto out = decoded_pictures(output);
    const auto src = decoded_pictures(source);
    // These point into src, which must not change while they are in use.
    std::vector<const Picture*> ref;
    // The start belongs to a range and the end does not, with a microsecond allowed for rounding.
    // At 30 pictures a second, the range 1.0 to 2.0 takes the picture at 1.0, leaves the one at
    // 2.0, and so holds 30.
    for (const auto& [s, e] : ranges)
        for (const auto& pic : src)
            if (pic.time >= s - 1e-6 && pic.time < e - 1e-6) ref.push_back(&pic);
    if (ref.size() != out.size() || out.empty()) return std::nullopt;
    std::vector<FrameMatch> matches;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (out[i].planes.size() != ref[i]->planes.size()) return std::nullopt;
        matches.push_back({ref[i]->time, picture_psnr(out[i], *ref[i])});
    }
    return matches;
}

std::optional<double> min_psnr(const std::filesystem::path& output, const std::filesystem::path& source,
                               const std::vector<std::pair<double, double>>& ranges) {
    const auto matches = compare_frames(output, source, ranges);
    if (!matches) return std::nullopt;
    // Identical pictures have an infinite value and are passed over, so an output whose pictures
    // all match exactly returns this 1000.
    double lowest = 1000.0;
    for (const auto& m : *matches)
        if (std::isfinite(m.psnr)) lowest = std::min(lowest, m.psnr);
    return lowest;
}

// Returns the faults as text for a test to print; empty text means none were found. Which checks
// apply depends on what the container really stores.
std::string video_timestamp_faults(const std::filesystem::path& file) {
    AVFormatContext* ctx = nullptr;
    if (avformat_open_input(&ctx, file.c_str(), nullptr, nullptr) < 0) return "cannot open";
    avformat_find_stream_info(ctx, nullptr);
    std::string faults;
    const int vi = av_find_best_stream(ctx, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    // AVI stores no presentation times; Matroska no decoding times (what FFmpeg guesses for them
    // is no property of the file), so there every picture must have a time of its own.
    const std::string format = ctx->iformat->name;
    const bool has_pts = format.find("avi") == std::string::npos;
    const bool has_dts = format.find("matroska") == std::string::npos;
    // Matroska stores a duration for every picture (its own or the track's default); MP4 gives
    // pictures with reordered times only what the demuxer guesses from the codec's timing.
    const bool has_durations = !has_dts;
    if (vi < 0) faults = "no video";
    AVPacket* p = av_packet_alloc();
    std::int64_t last_dts = AV_NOPTS_VALUE;
    std::set<std::int64_t> seen_pts;
    int n = 0;
    // Stops once the text reaches 400 characters, so a file with a fault in each packet does not
    // flood the test's message.
    while (vi >= 0 && av_read_frame(ctx, p) >= 0 && faults.size() < 400) {
        if (p->stream_index == vi) {
            const std::string at = " at packet " + std::to_string(n);
            // Decoding times must rise strictly from packet to packet in file order. Presentation
            // times may go back and forth with reordering, so for them only a repeat is a fault,
            // which the set catches.
            if (has_dts) {
                if (p->dts == AV_NOPTS_VALUE)
                    faults += "no dts" + at + "; ";
                else if (last_dts != AV_NOPTS_VALUE && p->dts <= last_dts)
                    faults += "dts not rising" + at + "; ";
            }
            if (has_pts && p->pts == AV_NOPTS_VALUE) faults += "no pts" + at + "; ";
            if (has_pts && p->pts != AV_NOPTS_VALUE && !seen_pts.insert(p->pts).second)
                faults += "pts repeated" + at + "; ";
            if (has_durations && p->duration <= 0) faults += "no duration" + at + "; ";
            // A packet without a decoding time leaves the last known one in place, so the next
            // packet is still checked against it.
            if (p->dts != AV_NOPTS_VALUE) last_dts = p->dts;
            ++n;
        }
        av_packet_unref(p);
    }
    av_packet_free(&p);
    avformat_close_input(&ctx);
    return faults;
}

namespace {

std::string probe_first_line(const std::vector<std::string>& argv) {
    std::istringstream lines(vlr::test::run_process(argv).out);
    std::string line;
    while (std::getline(lines, line)) {
        line.erase(std::remove_if(line.begin(), line.end(), [](char c) { return c == '\r' || c == ','; }), line.end());
        if (!line.empty()) return line;
    }
    return "";
}

}  // namespace

// The text is a fraction as ffprobe prints it, such as 30/1, and is empty when there is no video
// stream.
std::string container_frame_rate(const std::filesystem::path& file) {
    return probe_first_line({"ffprobe", "-v", "error", "-select_streams", "v:0", "-show_entries", "stream=r_frame_rate",
                             "-of", "csv=p=0", file.string()});
}

// Copies the video into a bare elementary stream and probes that. The container's timing is gone
// there, so the rate has to come from the coded stream itself. Other codecs and a failed copy give
// empty text.
std::string raw_stream_frame_rate(const std::filesystem::path& file) {
    const std::string codec = probe_first_line({"ffprobe", "-v", "error", "-select_streams", "v:0", "-show_entries",
                                                "stream=codec_name", "-of", "csv=p=0", file.string()});
    if (codec != "h264" && codec != "hevc") return "";
    // The codec's name also serves as the file extension and as ffmpeg's output format, which
    // works because both are called h264 and hevc.
    const std::filesystem::path raw = vlr::test::scratch_dir("raw_stream") / ("video." + codec);
    const auto r = vlr::test::run_process({"ffmpeg", "-nostdin", "-y", "-v", "error", "-i", file.string(), "-map",
                                           "0:v:0", "-c", "copy", "-f", codec, raw.string()});
    if (r.exit_code != 0) return "";
    return container_frame_rate(raw);
}

AudioPackets audio_packets(const std::filesystem::path& file) {
    AudioPackets out;
    AVFormatContext* ctx = nullptr;
    if (avformat_open_input(&ctx, file.c_str(), nullptr, nullptr) < 0) return out;
    avformat_find_stream_info(ctx, nullptr);
    const int index = av_find_best_stream(ctx, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (index < 0) {
        avformat_close_input(&ctx);
        return out;
    }
    const AVStream* st = ctx->streams[index];
    out.time_base = av_q2d(st->time_base);
    out.sample_rate = st->codecpar->sample_rate;
    const AVCodec* codec = avcodec_find_decoder(st->codecpar->codec_id);
    AVCodecContext* dec = codec ? avcodec_alloc_context3(codec) : nullptr;
    // Every frame whole, the samples a decoder drops at the start (a codec delay, a pre-roll) kept.
    if (dec) dec->flags2 |= AV_CODEC_FLAG2_SKIP_MANUAL;
    // Freeing also sets the pointer to null, so a decoder that cannot be opened is skipped below.
    // The packets are still listed, with 0 samples each.
    if (dec && (avcodec_parameters_to_context(dec, st->codecpar) < 0 || avcodec_open2(dec, codec, nullptr) < 0))
        avcodec_free_context(&dec);
    AVPacket* p = av_packet_alloc();
    AVFrame* f = av_frame_alloc();
    while (av_read_frame(ctx, p) >= 0) {
        if (p->stream_index == index) {
            AudioPacket a{p->pts != AV_NOPTS_VALUE ? p->pts : p->dts, p->duration, 0};
            // The frame a packet decodes to, whatever the decoder's delay: the frames come out
            // one per packet for these codecs once the first is in.
            if (dec && avcodec_send_packet(dec, p) >= 0) {
                // A packet for which the decoder gives nothing yet keeps 0 samples; if several
                // frames come out, the last one's count stands.
                while (avcodec_receive_frame(dec, f) >= 0) {
                    a.samples = f->nb_samples;
                    av_frame_unref(f);
                }
            }
            out.packets.push_back(a);
        }
        av_packet_unref(p);
    }
    av_frame_free(&f);
    av_packet_free(&p);
    avcodec_free_context(&dec);
    avformat_close_input(&ctx);
    return out;
}

// Decodes the first audio stream to mono floats at 48000 a second, whatever the source has, so
// that sample positions of two files can be compared directly. When ffmpeg fails, the samples stay
// empty and both start times keep their defaults.
DecodedAudio decoded_audio(const std::filesystem::path& file) {
    DecodedAudio out;
    // The parent folder's name is part of the file name, so outputs called the same in different
    // folders do not share a raw file.
    const std::filesystem::path raw =
        vlr::test::scratch_dir("decoded_audio") /
        (file.parent_path().filename().string() + "_" + file.filename().string() + ".f32");
    const auto r = vlr::test::run_process({"ffmpeg", "-nostdin", "-y", "-v", "error", "-i", file.string(), "-map",
                                           "0:a:0", "-ac", "1", "-ar", "48000", "-f", "f32le", raw.string()});
    if (r.exit_code != 0) return out;
    const std::string bytes = vlr::test::read_text(raw);
    // The division drops an incomplete sample at the end, and the copy below takes whole samples
    // only.
    out.samples.resize(bytes.size() / sizeof(float));
    std::memcpy(out.samples.data(), bytes.data(), out.samples.size() * sizeof(float));
    auto start_of = [&](const std::string& type) {
        const std::string text =
            vlr::test::run_process({"ffprobe", "-v", "error", "-select_streams", type + ":0", "-show_entries",
                                    "stream=start_time", "-of", "csv=p=0", file.string()})
                .out;
        // A stream that is absent, or has no start time that reads as a number, counts as starting
        // at 0.
        try {
            return std::stod(text);
        } catch (const std::exception&) {
            return 0.0;
        }
    };
    out.audio_start = start_of("a");
    out.video_start = start_of("v");
    // An Opus decoder drops the stream's pre-skip (its codec delay, and any pre-roll declared with
    // it) from the first packet it decodes: in Matroska, WebM and Ogg the first sample it plays
    // lies that far after the first packet's time. An MP4 player plays the first sample it decodes
    // at the stream's start time, which its edit list puts after the pre-skip it hides: a pre-skip
    // declared without an edit list that hides it only drops sound.
    AVFormatContext* ctx = nullptr;
    if (avformat_open_input(&ctx, file.c_str(), nullptr, nullptr) == 0) {
        const int index = av_find_best_stream(ctx, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
        const std::string format = ctx->iformat && ctx->iformat->name ? ctx->iformat->name : "";
        if (index >= 0 && ctx->streams[index]->codecpar->codec_id == AV_CODEC_ID_OPUS &&
            format.find("mp4") == std::string::npos) {
            AVPacket* p = av_packet_alloc();
            // Reads only as far as the first timed packet of the audio stream, whose time plus the
            // padding replaces the start ffprobe gave. With a padding of 312 samples at 48000 a
            // second, the sound starts 6.5 ms after that packet's time.
            while (p && av_read_frame(ctx, p) >= 0) {
                const bool first = p->stream_index == index && p->pts != AV_NOPTS_VALUE;
                if (first)
                    out.audio_start = double(p->pts) * av_q2d(ctx->streams[index]->time_base) +
                                      ctx->streams[index]->codecpar->initial_padding / 48000.0;
                av_packet_unref(p);
                if (first) break;
            }
            av_packet_free(&p);
        }
        avformat_close_input(&ctx);
    }
    return out;
}

// Finds how many samples late the output plays a stretch of the source's sound; a negative result
// means early. It slides a window over the source around the expected place and takes the shift
// with the highest normalised correlation, so a change in loudness does not matter. The work grows
// with window times reach.
std::optional<long> best_lag(const std::vector<float>& out, long out_at, const std::vector<float>& src, long src_at,
                             long window, long reach) {
    if (out_at < 0 || out_at + window > static_cast<long>(out.size())) return std::nullopt;
    // The window has to fit at both extreme shifts, so the search below needs no further bounds
    // checks.
    if (src_at - reach < 0 || src_at + reach + window > static_cast<long>(src.size())) return std::nullopt;
    double out_energy = 0;
    for (long i = 0; i < window; ++i) out_energy += double(out[out_at + i]) * out[out_at + i];
    double best = -2;
    long best_shift = 0;
    for (long shift = -reach; shift <= reach; ++shift) {
        double dot = 0;
        double energy = 0;
        for (long i = 0; i < window; ++i) {
            const double v = src[src_at + shift + i];
            dot += double(out[out_at + i]) * v;
            energy += v * v;
        }
        // Silence on either side cannot be scored and gets -1, which ends up below the limit and
        // returns no value.
        const double score = energy > 0 && out_energy > 0 ? dot / std::sqrt(energy * out_energy) : -1;
        if (score > best) {
            best = score;
            best_shift = shift;
        }
    }
    if (best < 0.5) return std::nullopt;  // no match: not the source's sound
    // The shift tells where in the source the sound was found, so the sign turns round: output
    // matching the source 5 samples before the expected place (shift -5) is playing 5 samples
    // late.
    return -best_shift;
}

// Describes the first overlap in each audio stream, or returns empty text when there is none. Gaps
// between packets are not reported.
std::string audio_packet_overlaps(const std::filesystem::path& file) {
    AVFormatContext* ctx = nullptr;
    if (avformat_open_input(&ctx, file.c_str(), nullptr, nullptr) < 0) return "cannot open " + file.string();
    std::map<int, std::vector<std::pair<std::int64_t, std::int64_t>>> packets;  // pts, duration
    AVPacket* p = av_packet_alloc();
    while (p && av_read_frame(ctx, p) >= 0) {
        const AVStream* st = ctx->streams[p->stream_index];
        const std::int64_t t = p->pts != AV_NOPTS_VALUE ? p->pts : p->dts;
        // A packet plays its duration less the samples a decoder is told to drop at its end
        // (Matroska's discard padding).
        std::int64_t duration = p->duration;
        std::size_t size = 0;
        const std::uint8_t* skip = av_packet_get_side_data(p, AV_PKT_DATA_SKIP_SAMPLES, &size);
        // The side data holds two 32-bit little-endian counts, samples to drop at the start and at
        // the end, then two more bytes, hence the 10. Offset 4 reads the end count, which is
        // converted from samples to the stream's time base before it is taken off.
        if (skip && size >= 10 && st->codecpar->sample_rate > 0)
            duration -= av_rescale_q(AV_RL32(skip + 4), AVRational{1, st->codecpar->sample_rate}, st->time_base);
        if (st->codecpar->codec_type == AVMEDIA_TYPE_AUDIO && t != AV_NOPTS_VALUE)
            packets[p->stream_index].emplace_back(t, duration);
        av_packet_unref(p);
    }
    av_packet_free(&p);
    std::ostringstream faults;
    for (auto& [index, list] : packets) {
        std::sort(list.begin(), list.end());
        const double tb = av_q2d(ctx->streams[index]->time_base);
        for (std::size_t i = 0; i + 1 < list.size(); ++i) {
            // A packet at 0 that lasts 1024 ticks with the next at 1000 runs over by 24, which is
            // 0.5 ms at 48000 ticks a second. A result of 0 means they meet exactly.
            const std::int64_t over = list[i].first + list[i].second - list[i + 1].first;
            if (over <= 0) continue;
            faults << "stream " << index << ": the packet at " << double(list[i].first) * tb << " s plays "
                   << double(over) * tb * 1000 << " ms into the next";
            break;
        }
    }
    avformat_close_input(&ctx);
    return faults.str();
}

// Checks that each audio packet starts where the one before it ends, going by decoded samples
// instead of the durations the container claims. Returns the largest sample count of a packet, or
// 0 when there are too few packets to judge. Failed expectations are recorded and the check goes
// on.
long long check_packets_follow_on(const std::filesystem::path& out) {
    const AudioPackets packets = audio_packets(out);
    EXPECT_GT(packets.packets.size(), 10u);
    long long packet_samples = 0;
    // The first and last packets are left out as the measured ones, since the ends of a stream may
    // hold fewer samples.
    for (std::size_t i = 1; i + 1 < packets.packets.size(); ++i) {
        const AudioPacket& p = packets.packets[i];
        packet_samples = std::max(packet_samples, p.samples);
        const double step = double(packets.packets[i + 1].pts - p.pts) * packets.time_base;
        // One tick of the time base is allowed for rounding, plus a hundredth for floating point.
        // With millisecond ticks, a packet of 960 samples at 48000 a second should last 20 ms, and
        // steps of 19 to 21 ms pass.
        EXPECT_NEAR(step, double(p.samples) / packets.sample_rate, packets.time_base * 1.01)
            << "audio packet " << i << " at " << double(p.pts) * packets.time_base << " s";
    }
    return packets.packets.size() > 10 ? packet_samples : 0;
}

}  // namespace splicora::cut_test
