/*
 * Passes FFmpeg error codes on to the shared check and converts exact fractions to AVRational.
 */
#include "splicora/cut_ffmpeg.h"

#include <limits>
#include <stdexcept>

namespace splicora::cut {

int check_av(int error, const std::string& what) { return check_av_error(error, {}, what); }

AVRational to_av_rational(const Fraction& f) {
    const std::int64_t n = f.numerator();
    const std::int64_t d = f.denominator();
    // Checked while still 64-bit: the casts below would silently change a numerator such as
    // 3000000000.
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max() ||
        d > std::numeric_limits<int>::max())
        throw std::overflow_error("time base does not fit: " + f.to_string());
    return AVRational{static_cast<int>(n), static_cast<int>(d)};
}

}  // namespace splicora::cut
