// The first picture of a file, decoded straight from the file's start while its index is still
// being read, so the preview can show it before the decode sessions exist.
//
// The picture is the one a decode session stores for local frame 0 once the file is indexed: the
// same decoder (software, frame threads as the preview's) and the same conversion to packed RGB,
// fed from the same first packet. It is only given when that can be told before the index exists:
// the file's first video packet is a keyframe, and no packet read up to the point where no later
// one can be shown earlier is to be shown before the decoded picture (pictures the decoder drops,
// such as the leading pictures of an open group at the start or those an edit list leaves out, make
// the session's frame 0 another picture or none). Once the index is there, is_frame_zero checks the
// picture against it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "vlr/core/workers.h"
#include "vlr/models/preview/frame_image_cache.h"
#include "vlr/models/preview/session_params.h"

namespace vlr::models {

struct FirstPicture {
    // The file it was decoded from.
    std::string path;
    FrameImagePtr image;
    // Its picture-type letters, as the cache keeps them.
    std::string frame_type;
    // Its presentation timestamp, and the decode timestamp of the packet decoding began at (ticks
    // of the video stream's time base; none when the demuxer gave none).
    std::int64_t pts = 0;
    std::optional<std::int64_t> start_dts;
};

// Decodes the first picture in display order of the file's first video stream. None for a file
// without video, one that does not open or decode, when cancelled, and whenever the picture could
// be another than the decode sessions' frame 0. The picture is made no larger than `bound` (width,
// height; 0 x 0 for the decoded size), as the decode sessions make theirs for the frame cache's
// picture bound. Never throws. Any thread.
std::optional<FirstPicture> decode_first_picture(const std::string& path, const CancelChecker& is_cancelled = {},
                                                 std::pair<int, int> bound = {0, 0});

// Whether the picture is the one a decode session of the indexed file stores as its local frame 0:
// decoding for frame 0 starts at the packet the picture was decoded from, and the picture's time is
// frame 0's.
bool is_frame_zero(const FirstPicture& picture, const SessionParams& params);

}  // namespace vlr::models
