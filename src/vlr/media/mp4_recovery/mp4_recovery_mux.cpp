#include "vlr/media/mp4_recovery/mp4_recovery_mux.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "splicora/splicora.h"
#include "vlr/core/atomic_write.h"
#include "vlr/media/mp4_recovery/mp4_recovery_h264.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/mathematics.h>
#include <libavutil/opt.h>
#include <libavutil/timecode.h>
}

namespace vlr::media {

namespace fs = std::filesystem;

namespace {

constexpr int OPUS_TIMESCALE = 48000;
constexpr std::int64_t AAC_FRAME_SAMPLES = 1024;
// Packets written between two polls of the cancellation check.
constexpr std::int64_t CANCEL_POLL_PACKETS = 64;
// What the index of the repaired file takes about, per packet (its sizes, times and chunk offsets)
// and at most besides: the room set aside for it beyond the samples.
constexpr std::uint64_t INDEX_BYTES_PER_PACKET = 16;
constexpr std::uint64_t INDEX_BYTES = std::uint64_t{1} << 20;
// Packets of the reference read at most to learn where its streams start.
constexpr int REFERENCE_START_PACKETS = 1000;

// The bytes of a video unit as the output frames it (a length field of `length_size` bytes before
// each NAL unit), where the sample data already holds them so: its NAL units follow one another,
// each after a length field of that width that gives its size. Absent otherwise.
std::optional<ByteView> framed_in_place(const RecoveredVideoUnit& unit, int length_size) {
    const auto width = static_cast<std::size_t>(length_size);
    const std::uint8_t* expected = unit.nals.front().data() - width;
    for (const ByteView nal : unit.nals) {
        if (nal.data() != expected + width) return std::nullopt;
        std::uint64_t length = 0;
        for (std::size_t i = 0; i < width; ++i) length = (length << 8) | expected[i];
        if (length != nal.size()) return std::nullopt;
        expected = nal.data() + nal.size();
    }
    const std::uint8_t* start = unit.nals.front().data() - width;
    return ByteView(start, static_cast<std::size_t>(expected - start));
}

// Sets `packet` to the bytes of `data` without copying them: its buffer refers to them and frees
// nothing (they outlive the muxer, which holds packets at most until its trailer is written).
void refer_to(AVPacket& packet, ByteView data, const std::string& out_name) {
    if (data.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        throw std::runtime_error("A packet is too large");
    }
    static std::uint8_t empty = 0;
    auto* bytes = const_cast<std::uint8_t*>(data.empty() ? &empty : data.data());
    packet.buf = av_buffer_create(
        bytes, data.size(), [](void*, std::uint8_t*) {}, nullptr, AV_BUFFER_FLAG_READONLY);
    if (!packet.buf) splicora::check_av_error(AVERROR(ENOMEM), out_name);
    packet.data = bytes;
    packet.size = static_cast<int>(data.size());
}

std::int64_t ticks_per_frame(std::int64_t timescale, double fps) {
    if (!(fps > 0) || !std::isfinite(fps)) throw std::invalid_argument("The frame rate must be positive");
    const double d = std::round(static_cast<double>(timescale) / fps);
    if (!(d < 9.0e18)) throw std::invalid_argument("The frame rate is too low");
    return static_cast<std::int64_t>(d);
}

using file_sync::reason_of;

// Once this many bytes are written past the last such point, the file system is asked to start
// writing them to the disk, so that the flush that ends the file finds most of them written.
constexpr std::uint64_t WRITE_BACK_BYTES = std::uint64_t{16} << 20;

// A temporary file created exclusively beside the output (".<name>.repair-<pid>-XXXXXX", mode 0666
// less the umask, as any new file) and kept open for writing; removed by the owner unless
// committed. Creating it first clears the folder of the temporaries that killed runs left there.
class TemporaryOutput {
public:
    explicit TemporaryOutput(const fs::path& output) : output_(output) {
        const fs::path dir = output.has_parent_path() ? output.parent_path() : fs::path(".");
        splicora::remove_stale_partials(dir);
        const std::string prefix = (dir / splicora::recovery_temp_prefix(output)).string();
        static constexpr char LETTERS[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        std::random_device seed;
        std::mt19937 rng(seed());
        std::uniform_int_distribution<std::size_t> pick(0, sizeof(LETTERS) - 2);
        int error = EEXIST;
        for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
            std::string name = prefix;
            for (int i = 0; i < 6; ++i) name.push_back(LETTERS[pick(rng)]);
            fd_ = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ >= 0) {
                path_ = name;
                return;
            }
            error = errno;
        }
        throw std::runtime_error(std::string("Cannot create a file in the output folder: ") + std::strerror(error) +
                                 ": '" + dir.string() + "'");
    }
    ~TemporaryOutput() {
        if (fd_ >= 0) ::close(fd_);
        if (!path_.empty()) {
            std::error_code ignored;
            fs::remove(path_, ignored);
        }
    }
    TemporaryOutput(const TemporaryOutput&) = delete;
    TemporaryOutput& operator=(const TemporaryOutput&) = delete;

    const fs::path& path() const { return path_; }
    // Asks the file system to set aside `bytes` for the file before it is written, without
    // changing its size: blocks allocated at once, rather than page by page as the data comes,
    // make the writing cheaper. A file system that cannot is left to allocate as it writes.
    void reserve(std::uint64_t bytes) {
        reserved_ = bytes > 0 && bytes <= static_cast<std::uint64_t>(std::numeric_limits<off_t>::max()) &&
                    ::fallocate(fd_, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(bytes)) == 0;
    }
    // Writes all `size` bytes at `offset`; the errno of a failure, 0 when they were all written.
    int write_at(const std::uint8_t* data, std::size_t size, std::uint64_t offset) {
        while (size > 0) {
            const ssize_t n = ::pwrite(fd_, data, size, static_cast<off_t>(offset));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return errno;
            if (n == 0) return EIO;  // no progress and no reason: never taken for written
            data += n;
            size -= static_cast<std::size_t>(n);
            offset += static_cast<std::uint64_t>(n);
        }
        end_ = std::max(end_, offset);
        if (end_ >= written_back_ + WRITE_BACK_BYTES) {
            // Only a hint: whether it is taken changes what the final flush waits for, not the file.
            ::sync_file_range(fd_, static_cast<off_t>(written_back_), static_cast<off_t>(end_ - written_back_),
                              SYNC_FILE_RANGE_WRITE);
            written_back_ = end_;
        }
        return 0;
    }
    // The end of the bytes written so far.
    std::uint64_t end() const { return end_; }
    // Once the file is written: gives back the blocks set aside beyond its end, has its bytes
    // written to the disk and closes it. Throws std::runtime_error, saying why, when any fails.
    void finish() {
        if (reserved_ && ::ftruncate(fd_, static_cast<off_t>(end_)) != 0) fail("Cannot finish the output", errno);
        reserved_ = false;
        if (const int e = file_sync::sync_file(fd_)) fail("Cannot write the output to the disk", e);
        const int fd = std::exchange(fd_, -1);
        if (::close(fd) != 0 && errno != EINTR) fail("Cannot write the output to the disk", errno);
    }
    // Renames the finished file over `output`, which keeps its permissions when it exists (throws
    // std::runtime_error, saying why, when the rename fails: the old file stays), and has the
    // folder's new entry written to the disk. Returns why that failed, absent when it did not: the
    // repaired file is in place either way.
    std::optional<std::string> commit(const fs::path& output) {
        splicora::adopt_target_permissions(path_, output);
        std::error_code renamed;
        fs::rename(path_, output, renamed);
        if (renamed) fail("Cannot write the output", renamed.value());
        path_.clear();
        if (const int e = file_sync::sync_folder(output.parent_path())) return reason_of(e);
        return std::nullopt;
    }

private:
    [[noreturn]] void fail(const char* what, int error_number) const {
        throw std::runtime_error(std::string(what) + ": " + reason_of(error_number) + ": '" + output_.string() + "'");
    }

    fs::path output_;
    fs::path path_;
    int fd_ = -1;
    bool reserved_ = false;
    std::uint64_t end_ = 0;
    std::uint64_t written_back_ = 0;
};

const AVOutputFormat* output_format(const fs::path& output_path) {
    const AVOutputFormat* format = av_guess_format(nullptr, output_path.filename().c_str(), nullptr);
    if (!format) throw std::runtime_error("No container for the output name: '" + output_path.string() + "'");
    return format;
}

// The output's muxer, writing into a temporary file beside it (which it removes unless committed).
// Its messages name the output, never the temporary file.
class OutputFile {
public:
    explicit OutputFile(const fs::path& output) : output_(output), temp_(output), name_(output.string()) {
        const AVOutputFormat* format = output_format(output);
        AVFormatContext* raw = nullptr;
        const std::string temp_name = temp_.path().string();
        splicora::check_av_error(avformat_alloc_output_context2(&raw, format, nullptr, temp_name.c_str()), name_);
        out_.reset(raw);
    }
    AVFormatContext* get() const { return out_.get(); }
    // The output's path, as the messages name it.
    const std::string& name() const { return name_; }
    // Sets aside about `bytes` for the file (see TemporaryOutput::reserve); before write_header.
    void reserve(std::uint64_t bytes) { temp_.reserve(bytes); }
    void write_header() {
        auto* buffer = static_cast<std::uint8_t*>(av_malloc(WRITE_BUFFER_BYTES));
        if (buffer) {
            out_->pb = avio_alloc_context(buffer, WRITE_BUFFER_BYTES, 1, this, nullptr, &OutputFile::write_bytes,
                                          &OutputFile::seek);
        }
        if (!out_->pb) {
            av_free(buffer);
            throw std::bad_alloc();
        }
        out_->pb->seekable = AVIO_SEEKABLE_NORMAL;
        // The muxer marks a point to flush at after every packet; the writes wait for a full buffer.
        out_->pb->min_packet_size = WRITE_BUFFER_BYTES;
        out_->flags |= AVFMT_FLAG_CUSTOM_IO;
        const int header = avformat_write_header(out_.get(), nullptr);
        throw_if_write_failed();
        splicora::check_av_error(header, name_, "Cannot write the header");
    }
    // A packet in the muxer's own order of decoding times.
    void write(AVPacket* packet) {
        const int written = av_interleaved_write_frame(out_.get(), packet);
        throw_if_write_failed();
        splicora::check_av_error(written, name_, "Cannot write a packet");
    }
    // A packet that decodes no earlier than every packet written before it (ties in the order of
    // the streams): written at once, without the muxer's reordering queue. `packet` stays the caller's.
    void write_in_order(AVPacket* packet) {
        const int written = av_write_frame(out_.get(), packet);
        throw_if_write_failed();
        splicora::check_av_error(written, name_, "Cannot write a packet");
    }
    // Writes the trailer, and the whole file to the disk, and closes it, still under its temporary name.
    void finish() {
        const int trailer = av_write_trailer(out_.get());
        throw_if_write_failed();
        splicora::check_av_error(trailer, name_, "Cannot finish the output");
        close_io();
        out_.reset();
        temp_.finish();
    }
    // See TemporaryOutput::commit.
    std::optional<std::string> commit(const fs::path& output) { return temp_.commit(output); }

    ~OutputFile() { close_io(); }
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

private:
    // The muxer's writes, into the temporary file at the muxer's position.
    static int write_bytes(void* opaque, std::uint8_t* data, int size) {
        auto* self = static_cast<OutputFile*>(opaque);
        if (self->write_error_ == 0 && size > 0) {
            self->write_error_ = self->temp_.write_at(data, static_cast<std::size_t>(size), self->position_);
        }
        if (self->write_error_ != 0) return AVERROR(self->write_error_);
        self->position_ += static_cast<std::uint64_t>(size);
        return size;
    }
    static std::int64_t seek(void* opaque, std::int64_t offset, int whence) {
        auto* self = static_cast<OutputFile*>(opaque);
        const auto end = static_cast<std::int64_t>(self->temp_.end());
        std::int64_t target = 0;
        switch (whence & ~AVSEEK_FORCE) {
            case AVSEEK_SIZE: return end;
            case SEEK_SET: target = offset; break;
            case SEEK_CUR: target = static_cast<std::int64_t>(self->position_) + offset; break;
            case SEEK_END: target = end + offset; break;
            default: return AVERROR(EINVAL);
        }
        if (target < 0) return AVERROR(EINVAL);
        self->position_ = static_cast<std::uint64_t>(target);
        return target;
    }
    void throw_if_write_failed() const {
        if (write_error_ != 0) {
            throw std::runtime_error("Cannot write the output: " + reason_of(write_error_) + ": '" + output_.string() +
                                     "'");
        }
    }
    // Frees the muxer's writer (flushing nothing more into the file).
    void close_io() {
        if (!out_ || !out_->pb) return;
        av_freep(&out_->pb->buffer);
        avio_context_free(&out_->pb);
    }

    // Bytes the muxer hands over are written to the file in pieces of up to this size.
    static constexpr int WRITE_BUFFER_BYTES = 1 << 20;

    fs::path output_;
    TemporaryOutput temp_;
    std::string name_;
    splicora::OutputFormatContextPtr out_;
    std::uint64_t position_ = 0;
    int write_error_ = 0;
};

AVStream* add_stream_like(AVFormatContext* out, const AVStream* templ, AVRational time_base, const std::string& file) {
    AVStream* st = avformat_new_stream(out, nullptr);
    if (!st) throw std::runtime_error("Cannot add a stream to '" + file + "'");
    splicora::check_av_error(avcodec_parameters_copy(st->codecpar, templ->codecpar), file, "Cannot copy a stream");
    st->codecpar->codec_tag = 0;
    st->time_base = time_base;
    // How the pictures are shown (the display matrix of a phone held upright, stereo or spherical
    // layout, mastering display and light levels) is the device's, as in the template.
    st->sample_aspect_ratio = templ->sample_aspect_ratio;
    for (int i = 0; i < templ->nb_side_data; ++i) {
        const AVPacketSideData& side = templ->side_data[i];
        std::uint8_t* data = av_stream_new_side_data(st, side.type, side.size);
        if (!data) throw std::bad_alloc();
        if (side.size > 0) std::memcpy(data, side.data, side.size);
    }
    return st;
}

// The reference's tags that name the device (the same camera made the recording), not those of
// its own time or place.
void carry_device_tags(const AVFormatContext* reference, AVFormatContext* out) {
    static constexpr const char* DEVICE_TAGS[] = {"make",
                                                  "model",
                                                  "com.apple.quicktime.make",
                                                  "com.apple.quicktime.model",
                                                  "com.apple.quicktime.software",
                                                  "com.android.manufacturer",
                                                  "com.android.model"};
    for (const char* key : DEVICE_TAGS) {
        if (const AVDictionaryEntry* e = av_dict_get(reference->metadata, key, nullptr, AV_DICT_MATCH_CASE)) {
            av_dict_set(&out->metadata, key, e->value, 0);
        }
    }
}

// The recording's own timecode (`frame` frames since midnight, as its timecode sample holds them)
// on the output's video, counted at the rate and with the drop-frame flag of the reference's.
void carry_timecode(const AVStream* reference_video, AVStream* out_video, std::int64_t frame) {
    const AVDictionaryEntry* e = av_dict_get(reference_video->metadata, "timecode", nullptr, AV_DICT_MATCH_CASE);
    if (!e || frame < 0 || frame > std::numeric_limits<int>::max()) return;
    const AVRational rate =
        reference_video->avg_frame_rate.num > 0 ? reference_video->avg_frame_rate : reference_video->r_frame_rate;
    AVTimecode tc{};
    if (rate.num <= 0 || rate.den <= 0 || av_timecode_init_from_string(&tc, rate, e->value, nullptr) < 0) return;
    tc.start = 0;
    out_video->avg_frame_rate = rate;  // the muxer counts the timecode track's frames at it
    char text[AV_TIMECODE_STR_SIZE];
    av_dict_set(&out_video->metadata, "timecode", av_timecode_make_string(&tc, text, static_cast<int>(frame)), 0);
}

// One output stream's packets in order, produced one at a time.
struct PacketSource {
    AVStream* stream = nullptr;
    AVRational time_base{1, 1};  // of the timestamps below
    std::size_t next = 0;
    std::size_t count = 0;
    std::int64_t dts = 0;  // of packet `next`
};

}  // namespace

void check_output_writable(const fs::path& output_path) {
    output_format(output_path);
    const TemporaryOutput probe(output_path);
}

std::optional<std::string> output_cannot_hold(const fs::path& output_path, const fs::path& reference_path) {
    const AVOutputFormat* format = output_format(output_path);
    const std::string ref_name = reference_path.string();
    const splicora::FormatContextPtr in = splicora::open_input(
        ref_name.c_str(), {.open = {.file = ref_name, .what = "Cannot open the reference"}}, false);
    for (unsigned i = 0; i < in->nb_streams; ++i) {
        const AVCodecParameters* par = in->streams[i]->codecpar;
        if (par->codec_type != AVMEDIA_TYPE_VIDEO && par->codec_type != AVMEDIA_TYPE_AUDIO) continue;
        if (avformat_query_codec(format, par->codec_id, FF_COMPLIANCE_NORMAL) != 0) continue;
        const std::string extension = output_path.extension().string();
        const char* name = avcodec_get_name(par->codec_id);
        std::string what = par->codec_type == AVMEDIA_TYPE_AUDIO ? "sound" : "pictures";
        if (par->codec_type == AVMEDIA_TYPE_AUDIO && std::string_view(name).starts_with("pcm_")) {
            what = "uncompressed sound";
        }
        const bool mov_holds =
            avformat_query_codec(av_guess_format("mov", nullptr, nullptr), par->codec_id, FF_COMPLIANCE_NORMAL) == 1;
        return "a " + (extension.empty() ? std::string("file of this name") : "\"" + extension + "\" file") +
               " cannot hold the recording's " + what + " (" + name + ")" +
               (mov_holds ? ": save it under a name ending in \".mov\"" : "");
    }
    return std::nullopt;
}

bool is_fragmented_mp4(ByteView file) {
    // The fragments follow the movie box of a fragmented file at once.
    constexpr int TOP_LEVEL_BOXES = 64;
    std::uint64_t pos = 0;
    for (int i = 0; i < TOP_LEVEL_BOXES && remaining_bytes(file, pos) >= 8; ++i) {
        std::uint64_t size = read_u32(file, pos);
        const std::string_view type(reinterpret_cast<const char*>(file.data() + pos + 4), 4);
        if (type == "moof") return true;
        if (size == 1) {
            if (remaining_bytes(file, pos) < 16) return false;
            size = read_u64(file, pos + 8);
        }
        if (size < 8 || size > remaining_bytes(file, pos)) return false;
        pos += size;
    }
    return false;
}

RemuxCounts remux_fragmented(const fs::path& input_path, const fs::path& output_path, const CancelCheck& is_cancelled) {
    const std::string in_name = input_path.string();
    std::error_code ec;
    const std::uintmax_t file_size = fs::file_size(input_path, ec);
    if (ec) throw std::runtime_error("Cannot read the damaged file: " + ec.message() + ": '" + in_name + "'");
    const splicora::FormatContextPtr in =
        splicora::open_input(in_name.c_str(), {.open = {.file = in_name, .what = "Cannot open the damaged file"}});
    OutputFile out(output_path);
    const std::string& out_name = out.name();

    RemuxCounts counts;
    std::vector<AVStream*> mapped(in->nb_streams, nullptr);
    for (unsigned i = 0; i < in->nb_streams; ++i) {
        const AVStream* st = in->streams[i];
        const AVMediaType type = st->codecpar->codec_type;
        if (type != AVMEDIA_TYPE_VIDEO && type != AVMEDIA_TYPE_AUDIO) continue;
        if (type == AVMEDIA_TYPE_VIDEO && counts.video_codec == VideoCodec::UNKNOWN) {
            counts.video_codec = st->codecpar->codec_id == AV_CODEC_ID_H264   ? VideoCodec::H264
                                 : st->codecpar->codec_id == AV_CODEC_ID_HEVC ? VideoCodec::H265
                                                                              : VideoCodec::UNKNOWN;
        }
        mapped[i] = add_stream_like(out.get(), st, st->time_base, out_name);
    }
    if (std::none_of(mapped.begin(), mapped.end(),
                     [](const AVStream* s) { return s && s->codecpar->codec_type == AVMEDIA_TYPE_VIDEO; })) {
        throw Mp4RecoveryError("The recording holds no video: '" + in_name + "'");
    }
    out.write_header();
    const splicora::PacketPtr pkt = splicora::make_packet();
    std::int64_t read = 0;
    while (true) {
        if (++read % CANCEL_POLL_PACKETS == 0) throw_if_cancelled(is_cancelled);
        const int r = av_read_frame(in.get(), pkt.get());
        if (r == AVERROR_EOF) break;
        if (r < 0) break;  // what follows cannot be read: the fragment is cut there
        AVStream* target = pkt->stream_index >= 0 && static_cast<unsigned>(pkt->stream_index) < mapped.size()
                               ? mapped[static_cast<std::size_t>(pkt->stream_index)]
                               : nullptr;
        if (!target) {
            av_packet_unref(pkt.get());
            continue;
        }
        // A sample of the fragment the recorder never finished: its bytes are not all in the file.
        if (pkt->pos < 0 ||
            static_cast<std::uintmax_t>(pkt->pos) + static_cast<std::uintmax_t>(pkt->size) > file_size ||
            (pkt->flags & AV_PKT_FLAG_CORRUPT)) {
            ++counts.left_out;
            av_packet_unref(pkt.get());
            continue;
        }
        const bool video = target->codecpar->codec_type == AVMEDIA_TYPE_VIDEO;
        ++(video ? counts.written.video_frames : counts.written.audio_frames);
        av_packet_rescale_ts(pkt.get(), in->streams[pkt->stream_index]->time_base, target->time_base);
        pkt->stream_index = target->index;
        pkt->pos = -1;
        out.write(pkt.get());
    }
    throw_if_cancelled(is_cancelled);
    if (counts.written.video_frames == 0) throw Mp4RecoveryError("The recording holds no video: '" + in_name + "'");
    // The demuxer stops at the first sample it cannot read; the index of the fragment it read
    // lists the samples after it too, whose bytes the file does not hold.
    std::int64_t beyond = 0;
    for (unsigned i = 0; i < in->nb_streams; ++i) {
        if (!mapped[i]) continue;
        AVStream* st = in->streams[i];
        for (int e = 0; e < avformat_index_get_entries_count(st); ++e) {
            const AVIndexEntry* entry = avformat_index_get_entry(st, e);
            if (entry && entry->pos >= 0 &&
                static_cast<std::uintmax_t>(entry->pos) + static_cast<std::uintmax_t>(entry->size) > file_size) {
                ++beyond;
            }
        }
    }
    counts.left_out = std::max(counts.left_out, beyond);
    out.finish();
    counts.written.folder_not_synced = out.commit(output_path);
    return counts;
}

VideoTiming video_timing(const ReferenceInfo& reference, std::optional<double> fps) {
    VideoTiming timing;
    timing.timescale = reference.video_timescale > 0 ? reference.video_timescale : FALLBACK_VIDEO_TIMESCALE;
    const double rate = fps ? *fps : reference.frame_rate;
    if (fps) {
        // A clock on which the given rate's frames last whole ticks: a rounded duration would let
        // the video drift against the audio by the rounding at every frame.
        static constexpr std::int64_t EXACT_CLOCKS[] = {90000, 24000, 30000, 60000, 48000, 120000};
        const auto exact = [&](std::int64_t timescale) {
            const double ticks = static_cast<double>(timescale) / *fps;
            return std::abs(ticks - std::round(ticks)) <= 1e-6 * ticks && std::round(ticks) >= 1;
        };
        if (!exact(timing.timescale)) {
            for (const std::int64_t clock : EXACT_CLOCKS) {
                if (exact(clock)) {
                    timing.timescale = clock;
                    break;
                }
            }
        }
        timing.frame_duration = ticks_per_frame(timing.timescale, *fps);
    } else if (reference.video_timescale > 0 && reference.video_frame_duration > 0) {
        timing.frame_duration = reference.video_frame_duration;
    } else {
        timing.frame_duration = ticks_per_frame(timing.timescale, rate);
    }
    if (timing.frame_duration == 0) {
        timing.timescale = FALLBACK_VIDEO_TIMESCALE;
        timing.frame_duration = std::max<std::int64_t>(1, ticks_per_frame(timing.timescale, rate));
    }
    return timing;
}

MuxCounts mux_recovered_media(const std::vector<RecoveredVideoUnit>& video_nals,
                              const std::vector<RecoveredAudioTrack>& audio_track_frames,
                              const ReferenceInfo& reference, const AudioPatternInfo* pattern_info,
                              const fs::path& reference_path, const fs::path& output_path, std::optional<double> fps,
                              const CancelCheck& is_cancelled, const std::function<bool()>& source_intact,
                              std::optional<std::int64_t> timecode_frame) {
    if (reference.video_codec != VideoCodec::H264) throw Mp4RecoveryError(ONLY_H264_SUPPORTED);
    const VideoTiming timing = video_timing(reference, fps);
    if (timing.timescale > std::numeric_limits<int>::max())
        throw std::runtime_error("The video timescale is too large");
    const AVRational video_tb{1, static_cast<int>(timing.timescale)};
    const int length_size = reference.nal_length_size;

    // Presentation times from the picture order counts of the reference's SPS.
    std::optional<SPSPOCInfo> sps_info;
    if (reference.avcc_config && !reference.avcc_config->sps_list.empty()) {
        sps_info = parse_sps_for_poc(reference.avcc_config->sps_list.front());
    }
    std::vector<std::int64_t> pts_values(video_nals.size());
    if (sps_info) {
        std::vector<std::optional<SliceNal>> slices;
        slices.reserve(video_nals.size());
        for (const auto& unit : video_nals) {
            const ByteView s = unit.slice();
            slices.push_back(SliceNal{s, s[0] & 0x1F, (s[0] >> 5) & 3});
        }
        pts_values = compute_poc_based_pts(slices, *sps_info, timing.frame_duration);
    } else {
        for (std::size_t i = 0; i < video_nals.size(); ++i) {
            pts_values[i] = static_cast<std::int64_t>(i) * timing.frame_duration;
        }
    }

    // The reference: stream templates and the decoding time its video starts at.
    const std::string ref_name = reference_path.string();
    const splicora::FormatContextPtr in = splicora::open_input(
        ref_name.c_str(), {.open = {.file = ref_name, .what = "Cannot open the reference"}}, false);
    const AVStream* ref_video = nullptr;
    std::vector<const AVStream*> ref_audio;
    for (unsigned i = 0; i < in->nb_streams; ++i) {
        const AVStream* st = in->streams[i];
        if (st->codecpar->codec_type == AVMEDIA_TYPE_VIDEO && !ref_video) ref_video = st;
        if (st->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) ref_audio.push_back(st);
    }
    if (!ref_video) throw std::runtime_error("The reference has no video stream: '" + ref_name + "'");
    // Where the reference's streams start: its video's first decoding time, and the first time of
    // each audio stream, which an encoder's priming (hidden by an edit list) puts before 0.
    std::int64_t dts_offset = 0;
    std::vector<std::optional<std::int64_t>> audio_start(ref_audio.size());
    {
        const splicora::PacketPtr pkt = splicora::make_packet();
        bool video_found = false;
        std::size_t audio_found = 0;
        for (int read = 0; read < REFERENCE_START_PACKETS && (!video_found || audio_found < ref_audio.size()) &&
                           av_read_frame(in.get(), pkt.get()) >= 0;
             ++read) {
            if (pkt->stream_index == ref_video->index && pkt->dts != AV_NOPTS_VALUE && !video_found) {
                dts_offset = av_rescale_q(pkt->dts, ref_video->time_base, video_tb);
                video_found = true;
            }
            for (std::size_t i = 0; i < ref_audio.size(); ++i) {
                if (pkt->stream_index == ref_audio[i]->index && !audio_start[i] && pkt->pts != AV_NOPTS_VALUE) {
                    audio_start[i] = pkt->pts;
                    ++audio_found;
                }
            }
            av_packet_unref(pkt.get());
        }
    }

    // The output, written under a temporary name in the target folder.
    OutputFile out(output_path);
    const std::string& out_name = out.name();

    std::vector<PacketSource> sources;
    sources.push_back({add_stream_like(out.get(), ref_video, video_tb, out_name), video_tb, 0, video_nals.size(), 0});
    struct AudioOut {
        const std::vector<ByteView>* frames;
        std::int64_t frame_duration;       // 0: from each Opus packet's TOC byte, or its bytes
        std::int64_t bytes_per_frame = 0;  // uncompressed sound: a packet lasts its bytes over these
    };
    std::vector<AudioOut> audio_out;
    if (pattern_info && !ref_audio.empty()) {
        for (std::size_t idx = 0; idx < pattern_info->audio_tracks.size(); ++idx) {
            const AudioTrackInfo& track = pattern_info->audio_tracks[idx];
            const std::vector<ByteView>* frames = nullptr;
            for (const auto& t : audio_track_frames) {
                if (t.track_id == track.track_id) frames = &t.frames;
            }
            if (!frames || frames->empty() || idx >= ref_audio.size()) continue;
            int timescale = 0;
            std::int64_t frame_duration = 0;
            if (track.aac_config) {
                timescale = track.aac_config->sampling_frequency;
                frame_duration = AAC_FRAME_SAMPLES;
                if (timescale <= 0) {
                    throw std::runtime_error("AAC track " + std::to_string(track.track_id) + " has no sampling rate");
                }
            } else if (track.opus_config) {
                timescale = OPUS_TIMESCALE;
            } else if (track.pcm_config) {
                timescale = track.pcm_config->sample_rate;
            } else {
                continue;
            }
            const AVRational tb{1, timescale};
            AVStream* st = add_stream_like(out.get(), ref_audio[idx], tb, out_name);
            if (frame_duration != 0 && st->codecpar->frame_size == 0) st->codecpar->frame_size = AAC_FRAME_SAMPLES;
            const std::int64_t start =
                audio_start[idx]
                    ? std::min<std::int64_t>(0, av_rescale_q(*audio_start[idx], ref_audio[idx]->time_base, tb))
                    : 0;
            sources.push_back({st, tb, 0, frames->size(), start});
            audio_out.push_back({frames, frame_duration, track.pcm_config ? track.pcm_config->bytes_per_frame : 0});
        }
    }

    carry_device_tags(in.get(), out.get());
    // An MP4 writes only the tags of its own list unless told to keep every tag as a QuickTime key:
    // the device's make and model would be lost.
    if (out.get()->metadata && std::string_view(out.get()->oformat->name) == "mp4") {
        splicora::check_av_error(av_opt_set(out.get()->priv_data, "movflags", "+use_metadata_tags", 0), out_name,
                                 "Cannot keep the device's tags");
    }
    if (timecode_frame) carry_timecode(ref_video, sources[0].stream, *timecode_frame);
    // The samples, and room for the index after them.
    std::uint64_t payload = 0;
    std::uint64_t packets = video_nals.size();
    for (const RecoveredVideoUnit& unit : video_nals)
        payload += static_cast<std::uint64_t>(unit.size_with_lengths(length_size));
    for (const AudioOut& a : audio_out) {
        for (const ByteView frame : *a.frames) payload += frame.size();
        packets += a.frames->size();
    }
    out.reserve(payload + packets * INDEX_BYTES_PER_PACKET + INDEX_BYTES);
    out.write_header();

    // Video: skip the units left out, and give each written one the next decoding time.
    std::size_t video_next = 0;
    const auto skip_left_out = [&] {
        while (video_next < video_nals.size() && pts_values[video_next] < 0) ++video_next;
    };
    skip_left_out();
    sources[0].next = video_next;
    sources[0].dts = dts_offset;

    MuxCounts counts;
    std::int64_t written = 0;
    const splicora::PacketPtr pkt = splicora::make_packet();
    while (true) {
        // The source whose next packet decodes first; video first at equal times.
        PacketSource* pick = nullptr;
        std::size_t pick_index = 0;
        for (std::size_t i = 0; i < sources.size(); ++i) {
            PacketSource& s = sources[i];
            if (s.next >= s.count) continue;
            if (!pick || av_compare_ts(s.dts, s.time_base, pick->dts, pick->time_base) < 0) {
                pick = &s;
                pick_index = i;
            }
        }
        if (!pick) break;
        if (++written % CANCEL_POLL_PACKETS == 0) throw_if_cancelled(is_cancelled);

        av_packet_unref(pkt.get());
        if (pick_index == 0) {
            const RecoveredVideoUnit& unit = video_nals[pick->next];
            const std::int64_t size = unit.size_with_lengths(length_size);
            if (size > std::numeric_limits<int>::max()) throw std::runtime_error("A video frame is too large");
            if (const auto framed = framed_in_place(unit, length_size)) {
                refer_to(*pkt, *framed, out_name);
            } else {
                splicora::check_av_error(av_new_packet(pkt.get(), static_cast<int>(size)), out_name);
                unit.copy_to({pkt->data, static_cast<std::size_t>(size)}, length_size);
            }
            pkt->pts = pts_values[pick->next];
            pkt->dts = pick->dts;
            pkt->duration = timing.frame_duration;
            if (unit.is_keyframe()) pkt->flags |= AV_PKT_FLAG_KEY;
            pick->dts += timing.frame_duration;
            ++counts.video_frames;
            ++video_next;
            skip_left_out();
            pick->next = video_next;
        } else {
            const AudioOut& a = audio_out[pick_index - 1];
            const ByteView frame = (*a.frames)[pick->next];
            if (frame.empty() && a.frame_duration == 0 && a.bytes_per_frame == 0) {
                throw std::runtime_error("An Opus frame of zero bytes has no TOC byte");
            }
            refer_to(*pkt, frame, out_name);
            pkt->pts = pkt->dts = pick->dts;
            // Each packet carries its duration: without it the muxer gives the last sample none, and
            // the edit list it writes would leave that sample out.
            pkt->duration = a.frame_duration != 0    ? a.frame_duration
                            : a.bytes_per_frame != 0 ? static_cast<std::int64_t>(frame.size()) / a.bytes_per_frame
                                                     : opus_packet_samples(frame);
            pick->dts += pkt->duration;
            ++pick->next;
            ++counts.audio_frames;
        }
        pkt->stream_index = pick->stream->index;
        av_packet_rescale_ts(pkt.get(), pick->time_base, pick->stream->time_base);
        out.write_in_order(pkt.get());
    }
    av_packet_unref(pkt.get());
    throw_if_cancelled(is_cancelled);
    out.finish();
    if (source_intact && !source_intact()) throw SourceChanged(DAMAGED_FILE_CHANGED);
    counts.folder_not_synced = out.commit(output_path);
    return counts;
}

}  // namespace vlr::media
