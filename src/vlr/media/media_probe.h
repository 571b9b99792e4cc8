// A look at the first bytes of a file before it is opened as media: text subtitle files are read
// whole by their demuxers when they are opened, so one of a gigabyte would take many times that in
// memory only to be refused for holding no video or audio.
#pragma once

#include <string>

namespace vlr::media {

// The name of the text subtitle format the file is in ("srt", "ass", "webvtt", ...) as the demuxers
// tell it from at most its first megabyte and its name; empty for anything else (media, an unknown
// format, a file that cannot be read).
std::string text_subtitle_format(const std::string& path);

}  // namespace vlr::media
