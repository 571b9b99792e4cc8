// What the playback model drives of the video preview: where the playhead is and whether it plays, and
// frames worth decoding ahead (before a cut jump or a file boundary). Both calls are made on the GUI
// thread and return at once; the preview decodes on its own workers.
#pragma once

#include <cstdint>

namespace vlr::models {

class PreviewDriver {
public:
    virtual ~PreviewDriver() = default;

    // Centres the decode window on a global frame index; `playing` tells the decoder to run ahead.
    virtual void update_playback(int64_t center_index, bool playing) = 0;
    // Asks for one global frame to be decoded ahead of need; cheap when it is already cached.
    virtual void hint_prefetch(int64_t global_frame_index) = 0;
};

}  // namespace vlr::models
