/*
 * Reads the start of a file, has libavformat guess its format without opening a demuxer, and
 * returns the name only when the subtitle list holds it.
 */
#include "vlr/media/media_probe.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <string_view>
#include <vector>

namespace vlr::media {

namespace {

constexpr std::size_t PROBE_BYTES = 1 << 20;

// The demuxers of text subtitle formats, which read the whole file into memory when they open it.
constexpr std::array<std::string_view, 18> TEXT_SUBTITLE_DEMUXERS = {
    "srt",      "ass",  "webvtt", "subviewer", "subviewer1", "microdvd", "mpl2", "mpsub", "pjs",
    "realtext", "sami", "stl",    "jacosub",   "vplayer",    "aqtitle",  "lrc",  "scc",   "tedcaptions"};

}  // namespace

std::string text_subtitle_format(const std::string& path) {
    // O_NONBLOCK keeps the open from hanging on a FIFO that has no writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return {};
    // The zeroed tail is the padding that libavformat's probes may read past buf_size.
    std::vector<unsigned char> buffer(PROBE_BYTES + AVPROBE_PADDING_SIZE, 0);
    std::size_t size = 0;
    // A read may return less than asked; bytes got before an error are still probed.
    while (size < PROBE_BYTES) {
        const ssize_t n = ::read(fd, buffer.data() + size, PROBE_BYTES - size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        size += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (size == 0) return {};
    AVProbeData probe{};
    probe.filename = path.c_str();
    probe.buf = buffer.data();
    probe.buf_size = static_cast<int>(size);
    int score = 0;
    // The 1 leaves out demuxers that need no file; the score is ignored, so a weak guess counts
    // too.
    const AVInputFormat* format = av_probe_input_format3(&probe, 1, &score);
    if (!format || !format->name) return {};
    const std::string_view name(format->name);
    const bool subtitles =
        std::find(TEXT_SUBTITLE_DEMUXERS.begin(), TEXT_SUBTITLE_DEMUXERS.end(), name) != TEXT_SUBTITLE_DEMUXERS.end();
    return subtitles ? std::string(name) : std::string();
}

}  // namespace vlr::media
