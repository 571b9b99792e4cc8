/*
 * Turns a playback mode into its text value; a value other than SKIP_CUTS gives "play_all".
 */
#include "vlr/models/cuts/playback_mode.h"

namespace vlr::models {

namespace {
constexpr std::string_view PLAY_ALL_VALUE = "play_all";
constexpr std::string_view SKIP_CUTS_VALUE = "skip_cuts";
}  // namespace

std::string_view playback_mode_value(PlaybackMode mode) {
    return mode == PlaybackMode::SKIP_CUTS ? SKIP_CUTS_VALUE : PLAY_ALL_VALUE;
}

}  // namespace vlr::models
