// The two strategies of the preview player: play the whole timeline, cut ranges included, or play
// only what remains after the cuts, jumping over every cut range. A plain enumeration; the
// playback model holds the current mode (starting with PLAY_ALL) and acts on it.
#pragma once

#include <string_view>

namespace vlr::models {

enum class PlaybackMode {
    PLAY_ALL,   // every frame of the global timeline, cut ranges played like the rest
    SKIP_CUTS,  // only what remains after the cuts; reaching a cut continues at its end
};

// The member's text value: "play_all" or "skip_cuts".
std::string_view playback_mode_value(PlaybackMode mode);

}  // namespace vlr::models
