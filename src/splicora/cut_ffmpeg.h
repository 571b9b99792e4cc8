// Small FFmpeg helpers of the cutting engine: error checks, exact rationals to and from AVRational.
#pragma once

#include "splicora/ffmpeg_raii.h"
#include "splicora/fraction.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/rational.h>
}

#include <cstdint>
#include <optional>
#include <string>

namespace splicora::cut {

using splicora::av_error_text;

// Throws AvError ("<what>: <FFmpeg text>") when `error` is negative; returns it otherwise.
int check_av(int error, const std::string& what);

inline bool has_time_base(AVRational tb) { return tb.num != 0 && tb.den != 0; }

inline Fraction to_fraction(AVRational r) { return Fraction(r.num, r.den); }

// The exact rational as an AVRational (throws when it does not fit in int).
AVRational to_av_rational(const Fraction& f);

}  // namespace splicora::cut
