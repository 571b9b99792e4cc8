// What a stream's metadata calls it, for track labels: the first of the tags asked for that holds
// a name, where the handler names muxers write for every track nobody named count as no name.
#pragma once

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
}

#include <initializer_list>
#include <string_view>

namespace vlr::media {

// The handler names muxers and recorders write when nobody named the track: FFmpeg's MP4 muxer
// ("SoundHandler", "VideoHandler") and Apple's recorders ("Core Media Audio").
inline bool is_default_handler_name(std::string_view name) {
    for (const std::string_view placeholder : {"SoundHandler", "VideoHandler", "Core Media Audio"})
        if (name == placeholder) return true;
    return false;
}

// The value of the first of `keys` in the stream's metadata that names the stream (not empty, not
// a muxer's default handler name); null when none does.
inline const char* stream_name(const AVStream* stream, std::initializer_list<const char*> keys) {
    if (!stream || !stream->metadata) return nullptr;
    for (const char* key : keys) {
        const AVDictionaryEntry* e = av_dict_get(stream->metadata, key, nullptr, 0);
        if (!e || !e->value || !e->value[0]) continue;
        if (std::string_view(key) == "handler_name" && is_default_handler_name(e->value)) continue;
        return e->value;
    }
    return nullptr;
}

}  // namespace vlr::media
