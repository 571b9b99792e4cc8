/*
 * Wraps FFmpeg calls so that negative codes become exceptions and objects are owned from the
 * moment they exist. Opening goes from the demuxer through its stream information to a decoder,
 * and each step reports with its own error text. Long codec calls can be moved to a background
 * thread and given up on cancel. For that, a registry under one lock records which contexts are
 * busy, and it decides whether the owner or the background thread frees a context.
 */
#include "splicora/ffmpeg_raii.h"

#include "splicora/background_threads.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <new>
#include <unordered_map>

namespace splicora {

namespace {

// With all parts present the text reads "what: error: 'file'"; empty parts vanish along with their
// punctuation.
std::string compose(int code, const std::string& file, const std::string& what) {
    std::string text = av_error_text(code);
    if (!file.empty()) text += ": '" + file + "'";
    if (!what.empty()) text = what + ": " + text;
    return text;
}

// A fixed message takes precedence and is thrown as a plain runtime_error, so a catcher of AvError
// does not see that failure and no code travels with it.
[[noreturn]] void fail(int code, const OpenErrorText& text) {
    if (!text.message.empty()) throw std::runtime_error(text.message);
    throw AvError(code, text.file, text.what);
}

void check(int error, const OpenErrorText& text) {
    if (error < 0) fail(error, text);
}

// The codec contexts with a call running on a thread of call_unless_cancelled, and whether the
// context is to be freed when the call returns. Never destroyed: a call given up may still end
// while the program exits.
struct ContextCalls {
    std::mutex lock;
    // An entry exists from before the thread starts until its call has returned. The key is the
    // context alone, so a context can have only one such call at a time.
    std::unordered_map<AVCodecContext*, bool> free_when_done;
};

ContextCalls& context_calls() {
    static ContextCalls* calls = new ContextCalls;
    return *calls;
}

// One call's result, shared by its thread and the caller waiting for it.
struct CallState {
    std::mutex lock;
    std::condition_variable done_signal;
    bool done = false;
    int result = 0;
};

// How often a caller waiting for a call looks at its cancel flag.
constexpr std::chrono::milliseconds CANCEL_LOOK_INTERVAL(5);

}  // namespace

void free_codec_context(AVCodecContext* ctx) noexcept {
    if (!ctx) return;
    {
        ContextCalls& calls = context_calls();
        const std::lock_guard guard(calls.lock);
        const auto it = calls.free_when_done.find(ctx);
        if (it != calls.free_when_done.end()) {
            // The running call still uses the context, so only the wish to free it is noted. The
            // thread reads this flag and erases the entry under the same lock, so exactly one side
            // frees.
            it->second = true;
            return;
        }
    }
    avcodec_free_context(&ctx);
}

std::optional<int> call_unless_cancelled(AVCodecContext* ctx, const std::atomic<bool>* cancel,
                                         std::function<int()> call) {
    if (!cancel) return call();
    if (cancel->load()) return std::nullopt;
    ContextCalls& calls = context_calls();
    {
        const std::lock_guard guard(calls.lock);
        // Registered before the thread starts, because the thread looks the entry up without
        // testing whether it was found.
        calls.free_when_done[ctx] = false;
    }
    auto state = std::make_shared<CallState>();
    // Shared rather than moved into the thread, so the call is still at hand to run here when no
    // thread starts.
    auto work = std::make_shared<std::function<int()>>(std::move(call));
    // Joined before the program exits, as all such work.
    const bool started = run_in_background([ctx, state, work]() {
        const int result = (*work)();
        bool free_now = false;
        {
            ContextCalls& registry = context_calls();
            const std::lock_guard guard(registry.lock);
            const auto it = registry.free_when_done.find(ctx);
            free_now = it->second;
            // Erased before the result is published, so a caller that receives the result and then
            // drops its context frees it directly.
            registry.free_when_done.erase(it);
        }
        if (free_now) {
            AVCodecContext* owned = ctx;
            avcodec_free_context(&owned);
        }
        // The state is shared, so this is valid even when the caller has already left on cancel.
        const std::lock_guard guard(state->lock);
        state->result = result;
        state->done = true;
        state->done_signal.notify_all();
    });
    if (!started) {
        {
            const std::lock_guard guard(calls.lock);
            calls.free_when_done.erase(ctx);
        }
        // Runs to its end on the caller's thread; the cancel flag is not looked at meanwhile.
        return (*work)();
    }
    std::unique_lock wait(state->lock);
    // A finished call is tested first, so its result is returned even if cancel was set at the
    // same moment. Setting cancel signals nothing here, hence the timed wait, which also releases
    // the lock so the thread can store its result.
    while (!state->done) {
        if (cancel->load()) return std::nullopt;
        state->done_signal.wait_for(wait, CANCEL_LOOK_INTERVAL);
    }
    return state->result;
}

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
    // If the reference fails, the exception leaves and the new packet is freed by its handle.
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
    // Zero and positive results pass through, so a call that returns a count or an index can be
    // wrapped directly.
    return error;
}

void require_regular_file(const std::string& path) {
    // O_NOCTTY keeps a terminal device from becoming the process's controlling terminal.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return;
    struct stat st {};
    // Asks about the opened descriptor, not the path again, so the answer concerns the very object
    // that was opened.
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

FormatContextPtr open_input(const char* url, const InputErrorTexts& texts, bool read_stream_info,
                            AVFormatContext* custom) {
    AVFormatContext* raw = custom;
    // FFmpeg may replace or free the pointer, so the handle takes it only after success; owning it
    // earlier would free it twice on failure.
    check(avformat_open_input(&raw, url, nullptr, nullptr), texts.open);  // frees `custom` on failure
    FormatContextPtr format(raw);
    // Qualified because the parameter of the same name hides the function. A throw here closes the
    // input through its handle.
    if (read_stream_info) splicora::read_stream_info(format.get(), texts.stream_info);
    return format;
}

void read_stream_info(AVFormatContext* format, const OpenErrorText& text) {
    check(avformat_find_stream_info(format, nullptr), text);
}

AVStream* first_stream(const AVFormatContext* format, AVMediaType type, bool skip_attached_pictures) {
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        AVStream* s = format->streams[i];
        if (s->codecpar->codec_type != type) continue;
        // Cover art is stored as a video stream, so without this test a music file's picture could
        // pass for its video.
        if (skip_attached_pictures && (s->disposition & AV_DISPOSITION_ATTACHED_PIC)) continue;
        return s;
    }
    return nullptr;
}

CodecContextPtr open_decoder(const AVCodecParameters* par, const DecoderErrorTexts& texts,
                             const std::function<void(AVCodecContext*, const AVCodec*)>& configure) {
    const AVCodec* codec = avcodec_find_decoder(par->codec_id);
    if (!codec) fail(AVERROR_DECODER_NOT_FOUND, texts.not_found);
    CodecContextPtr ctx(avcodec_alloc_context3(codec));
    if (!ctx) throw std::bad_alloc();
    // Comes before configure, since copying the parameters would overwrite fields that configure
    // had set.
    check(avcodec_parameters_to_context(ctx.get(), par), texts.configure);
    if (configure) configure(ctx.get(), codec);
    // Opening comes last because settings such as the thread count take effect only when made
    // before it.
    check(avcodec_open2(ctx.get(), codec, nullptr), texts.open);
    return ctx;
}

}  // namespace splicora
