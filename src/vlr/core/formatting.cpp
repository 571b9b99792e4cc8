/*
 * Turns seconds into time text in several styles and quotes text for messages. format_timestamp
 * rounds to whole milliseconds first and then divides integers, while the subtitle and display
 * styles split the double itself with float_floordiv and float_mod and write each field on its
 * own.
 */
#include "vlr/core/formatting.h"

#include <gmpxx.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace vlr {

namespace {

void require_finite(double value) {
    if (std::isnan(value)) throw std::invalid_argument("cannot convert float NaN to integer");
    if (std::isinf(value)) throw std::invalid_argument("cannot convert float infinity to integer");
}

// x mod d for doubles with the sign of the divisor (d > 0 here).
double float_mod(double x, double d) {
    double mod = std::fmod(x, d);
    if (mod != 0.0) {
        // fmod takes the sign of x; adding d brings the result into the divisor's range, so -0.5
        // mod 60 is 59.5.
        if ((d < 0) != (mod < 0)) mod += d;
    } else {
        mod = std::copysign(0.0, d);
    }
    return mod;
}

// x div d for doubles, floored, consistent with float_mod.
double float_floordiv(double x, double d) {
    double mod = std::fmod(x, d);
    double div = (x - mod) / d;
    // The quotient was cut toward zero, so a remainder of the wrong sign means one step down: -0.5
    // div 60 goes from 0 to -1.
    if (mod != 0.0 && (d < 0) != (mod < 0)) div -= 1.0;
    if (div == 0.0) return std::copysign(0.0, x / d);
    double floordiv = std::floor(div);
    // Division can round to just below a whole number, where floor would land one too low; this
    // steps back up.
    if (div - floordiv > 0.5) floordiv += 1.0;
    return floordiv;
}

// Pads a decimal integer text with zeros to `width` characters, the sign counting toward the width
// and the zeros going behind it.
std::string zero_padded(std::string digits, std::size_t width) {
    if (digits.size() >= width) return digits;
    const bool negative = !digits.empty() && digits[0] == '-';
    // The zeros go behind a minus sign: "-5" at width 3 becomes "-05".
    digits.insert(negative ? 1 : 0, width - digits.size(), '0');
    return digits;
}

std::string padded(std::int64_t value, std::size_t width) { return zero_padded(std::to_string(value), width); }

// The truncation of a finite double toward zero, written exactly (any magnitude).
std::string truncated_text(double value, std::size_t width) {
    require_finite(value);
    const double whole = std::trunc(value) + 0.0;  // -0.0 becomes 0
    // The largest double has 309 digits before the point, so any finite value fits with its sign.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, whole, std::chars_format::fixed, 0);
    return zero_padded(std::string(buffer, result.ptr), width);
}

std::string timestamp_text(const std::string& h, bool has_hours, std::int64_t m, std::int64_t s, std::int64_t ms) {
    std::string out;
    if (has_hours) out = h + ":";
    out += padded(m, 2) + ":" + padded(s, 2) + "." + padded(ms, 3);
    return out;
}

}  // namespace

std::string format_timestamp(double seconds) {
    const double product = seconds * 1000.0;
    // The product is checked and not the input, since a huge finite number of seconds can become
    // infinite when multiplied.
    require_finite(product);
    const double count = std::nearbyint(product);  // ties to even
    if (std::fabs(count) < 9.0e18) {
        // Integer division cuts toward zero; this floors, so -500 div 1000 is -1 and the remainder
        // is 500.
        const auto floor_div = [](std::int64_t n, std::int64_t d) {
            const std::int64_t q = n / d;
            return (n % d != 0 && n < 0) ? q - 1 : q;
        };
        const auto total_ms = static_cast<std::int64_t>(count);
        const std::int64_t total_s = floor_div(total_ms, 1000);
        const std::int64_t ms = total_ms - total_s * 1000;
        const std::int64_t total_min = floor_div(total_s, 60);
        const std::int64_t s = total_s - total_min * 60;
        const std::int64_t h = floor_div(total_min, 60);
        const std::int64_t m = total_min - h * 60;
        // Hours appear only above 0. For -0.5 the fields are h = -1, m = 59, s = 59 and ms = 500,
        // and h is left out of the text.
        return timestamp_text(std::to_string(h), h > 0, m, s, ms);
    }
    // Beyond 64 bits: the same arithmetic on exact integers.
    mpz_class total_ms(count);
    mpz_class total_s, ms, total_min, s, h, m;
    // The fdiv functions floor like floor_div above, so the remainders lie in 0 to 999 or 0 to 59
    // and fit get_si.
    mpz_fdiv_qr_ui(total_s.get_mpz_t(), ms.get_mpz_t(), total_ms.get_mpz_t(), 1000);
    mpz_fdiv_qr_ui(total_min.get_mpz_t(), s.get_mpz_t(), total_s.get_mpz_t(), 60);
    mpz_fdiv_qr_ui(h.get_mpz_t(), m.get_mpz_t(), total_min.get_mpz_t(), 60);
    return timestamp_text(h.get_str(), sgn(h) > 0, m.get_si(), s.get_si(), ms.get_si());
}

std::string format_duration(double seconds) {
    // The comparison is false for NaN, which therefore becomes 0 as well.
    const double clamped = seconds > 0.0 ? seconds : 0.0;
    return format_timestamp(clamped);
}

std::string format_subtitle_time(double seconds, bool vtt) {
    require_finite(seconds);
    // 3661.5 gives hours 1, minutes 1 from the remainder 61.5, seconds 1 and milliseconds 500:
    // "01:01:01,500".
    const std::string hours = truncated_text(float_floordiv(seconds, 3600.0), 2);
    const std::string minutes = truncated_text(float_floordiv(float_mod(seconds, 3600.0), 60.0), 2);
    const std::string secs = truncated_text(float_mod(seconds, 60.0), 2);
    const std::string millis = truncated_text(float_mod(seconds * 1000.0, 1000.0), 3);
    return hours + ":" + minutes + ":" + secs + (vtt ? "." : ",") + millis;
}

std::string format_display_time(double seconds, bool subsec) {
    require_finite(seconds);
    const double q = float_floordiv(seconds, 60.0);
    const double r = float_mod(seconds, 60.0);
    const std::string h = truncated_text(float_floordiv(q, 60.0), 2);
    const std::string m = truncated_text(float_mod(q, 60.0), 2);
    if (!subsec) return h + ":" + m + ":" + truncated_text(r, 2);
    // Fixed-point with three decimals, correctly rounded from the exact value (ties to even),
    // zero-padded to six characters.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, r, std::chars_format::fixed, 3);
    // Six characters are two digits, the point and three decimals: "5.250" becomes "05.250".
    return h + ":" + m + ":" + zero_padded(std::string(buffer, result.ptr), 6);
}

std::string quoted(const std::string& text) {
    const char quote = (text.find('\'') != std::string::npos && text.find('"') == std::string::npos) ? '"' : '\'';
    std::string out(1, quote);
    for (const char ch : text) {
        // As a signed char, a UTF-8 byte from 0x80 up would be negative and be taken for a control
        // character below.
        const auto c = static_cast<unsigned char>(ch);
        if (ch == '\\') {
            out += "\\\\";
        } else if (ch == quote) {
            out += '\\';
            out += ch;
        } else if (ch == '\n') {
            out += "\\n";
        } else if (ch == '\r') {
            out += "\\r";
        } else if (ch == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7f) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        } else {
            out += ch;
        }
    }
    out += quote;
    return out;
}

}  // namespace vlr
