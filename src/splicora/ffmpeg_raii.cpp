#include "splicora/ffmpeg_raii.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <new>

namespace splicora {

namespace {

std::string compose(int code, const std::string& file, const std::string& what) {
    std::string text = av_error_text(code);
    if (!file.empty()) text += ": '" + file + "'";
    if (!what.empty()) text = what + ": " + text;
    return text;
}

}  // namespace

PacketPtr make_packet() {
    PacketPtr p(av_packet_alloc());
    if (!p) throw std::bad_alloc();
    return p;
}

FramePtr make_frame() {
    FramePtr f(av_frame_alloc());
    if (!f) throw std::bad_alloc();
    return f;
}

PacketPtr clone_packet(const AVPacket* packet) {
    PacketPtr p = make_packet();
    check_av_error(av_packet_ref(p.get(), packet), {}, "Cannot copy a packet");
    return p;
}

std::string av_error_text(int error) {
    char buf[AV_ERROR_MAX_STRING_SIZE] = {};
    if (av_strerror(error, buf, sizeof buf) < 0) {
        return "Error number " + std::to_string(error) + " occurred";
    }
    return buf;
}

AvError::AvError(int code, const std::string& file, const std::string& what)
    : std::runtime_error(compose(code, file, what)), code_(code), file_(file) {}

int check_av_error(int error, const std::string& file, const std::string& what) {
    if (error < 0) throw AvError(error, file, what);
    return error;
}

void require_regular_file(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return;
    struct stat st {};
    const int r = ::fstat(fd, &st);
    ::close(fd);
    if (r != 0 || S_ISREG(st.st_mode)) return;
    const char* kind = S_ISFIFO(st.st_mode)   ? "a named pipe"
                       : S_ISDIR(st.st_mode)  ? "a folder"
                       : S_ISCHR(st.st_mode)  ? "a character device"
                       : S_ISBLK(st.st_mode)  ? "a block device"
                       : S_ISSOCK(st.st_mode) ? "a socket"
                                              : "a special file";
    throw NotRegularFileError(std::string("Not a regular file but ") + kind + ": '" + path + "'");
}

}  // namespace splicora
