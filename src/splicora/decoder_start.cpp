/*
 * Lowers a known set of H.264 messages to verbose level for decoders whose current packets are
 * marked. Each DecoderStartMarks registers the address of its marked tag, and mark() points the
 * decoder's opaque field at that tag or at the plain one. The process-wide log callback looks the
 * field up in the registry, under a mutex because decoder threads may log while marks come and go.
 */
#include "splicora/decoder_start.h"

extern "C" {
#include <libavutil/log.h>
}

#include <cstdarg>
#include <cstring>
#include <mutex>
#include <unordered_set>

namespace splicora {

namespace {

// What the H.264 decoder reports of pictures that refer to pictures before its first keyframe.
constexpr const char* START_REPORTS[] = {
    "mmco: unref short failure\n",
    "Missing reference picture, default is %d\n",
    "reference picture missing during reorder\n",
    "co located POCs unavailable\n",
};

// Compares the unexpanded format string, so the text must match exactly, down to the %d and the
// newline.
bool is_start_report(const char* fmt) {
    for (const char* report : START_REPORTS)
        if (std::strcmp(fmt, report) == 0) return true;
    return false;
}

// The marked tags of the marks alive (compared by address only: a decoder's field is never read
// through unless it is one of them).
std::mutex marked_mutex;
std::unordered_set<const void*>& marked_tags() {
    static std::unordered_set<const void*> tags;
    return tags;
}

bool is_marked(const void* opaque) {
    if (!opaque) return false;
    std::lock_guard lock(marked_mutex);
    return marked_tags().count(opaque) != 0;
}

void log_with_start_reports_lowered(void* avcl, int level, const char* fmt, va_list vl) {
    if (level == AV_LOG_ERROR && avcl && fmt && is_start_report(fmt)) {
        // A logging context begins with a pointer to its AVClass; only the codec context's class
        // allows the cast below.
        const AVClass* cls = *static_cast<const AVClass* const*>(avcl);
        if (cls == avcodec_get_class() && is_marked(static_cast<const AVCodecContext*>(avcl)->opaque))
            level = AV_LOG_VERBOSE;
    }
    av_log_default_callback(avcl, level, fmt, vl);
}

std::once_flag log_routed;

}  // namespace

DecoderStartMarks::DecoderStartMarks(void* owner) : owner_(owner) {
    std::call_once(log_routed, [] { av_log_set_callback(log_with_start_reports_lowered); });
    std::lock_guard lock(marked_mutex);
    marked_tags().insert(&marked_);
}

DecoderStartMarks::~DecoderStartMarks() {
    std::lock_guard lock(marked_mutex);
    marked_tags().erase(&marked_);
}

void DecoderStartMarks::mark(AVCodecContext* decoder, bool first_group) {
    decoder->opaque = first_group ? &marked_ : &plain_;
}

void DecoderStartMarks::mark_packet(AVCodecContext* decoder, const AVPacket& packet) {
    // For packets K1, P, K2 with K1 and K2 keyframes, K1 sets keyframe_seen_ and stays marked, as
    // does P; K2 clears in_first_group_ and goes out unmarked.
    if (in_first_group_ && (packet.flags & AV_PKT_FLAG_KEY)) {
        if (keyframe_seen_) in_first_group_ = false;
        keyframe_seen_ = true;
    }
    mark(decoder, in_first_group_);
}

void* DecoderStartMarks::owner_of(const AVCodecContext* decoder) {
    return decoder->opaque ? static_cast<const Tag*>(decoder->opaque)->marks->owner_ : nullptr;
}

}  // namespace splicora
