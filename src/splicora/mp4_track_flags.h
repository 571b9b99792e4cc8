#pragma once

// Track header flags of a finished MP4/MOV file. The MP4 muxer turns on the first track of each
// kind when no track of that kind asks to be the default one, so a subtitle track written as not
// default would be shown at once by every player; this clears that flag again in place.

#include <string>
#include <vector>

namespace splicora {

// Clears the "enabled" flag in the track header of every track k (in file order) for which
// `hidden[k]` is true and whose handler is a text or subtitle one; other tracks are left alone.
// Only the flag byte of each such header is rewritten. Returns how many headers were changed.
// Throws std::runtime_error when the file cannot be read as boxes or the write fails; its message
// calls the file `shown_name` (a file written under a temporary name: the name it will have), or
// `path` when that is empty.
int clear_subtitle_track_enabled(const std::string& path, const std::vector<bool>& hidden,
                                 const std::string& shown_name = {});

}  // namespace splicora
