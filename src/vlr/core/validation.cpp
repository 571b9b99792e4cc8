/*
 * Turns loosely typed JSON values into strings, integers, floats, booleans and string lists,
 * giving the caller's default or an empty result where a value does not fit. The numeric and
 * boolean coercions switch on the JSON type. Text is first decoded into code points that remember
 * their byte offsets, and the integer and float parsers then trim it and share one digit scanner.
 * Integers too large for 64 bits saturate instead of failing. No state is kept apart from one
 * locale object made on first use.
 */
#include "vlr/core/validation.h"

#include <QChar>

#include <locale.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace vlr {

namespace {

constexpr std::int64_t INT64_MAX_VALUE = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t INT64_MIN_VALUE = std::numeric_limits<std::int64_t>::min();

// One decoded character of a UTF-8 text and where it lies.
struct CodePoint {
    char32_t value;
    std::size_t begin;
    // One past the character's last byte, so neighbouring entries meet and the offsets can cut the
    // original text.
    std::size_t end;
};

// Decodes UTF-8; a byte that starts no valid sequence becomes U+FFFD (which is neither a digit nor
// white space, so such texts never convert).
std::vector<CodePoint> decode(std::string_view text) {
    std::vector<CodePoint> out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        std::size_t need = 0;
        char32_t cp = b0;
        char32_t min_cp = 0;
        // The lead byte gives the number of continuation bytes and the first bits of the value; C3
        // A9 starts with 3 and becomes (3 << 6) | 0x29 = 0xE9. C0 and C1 could only begin overlong
        // forms, so they fall through to the branch for stray bytes.
        if (b0 >= 0xC2 && b0 <= 0xDF) {
            need = 1, cp = b0 & 0x1F, min_cp = 0x80;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            need = 2, cp = b0 & 0x0F, min_cp = 0x800;
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            need = 3, cp = b0 & 0x07, min_cp = 0x10000;
        } else if (b0 >= 0x80) {
            out.push_back({0xFFFD, i, i + 1});
            ++i;
            continue;
        }
        // False for a sequence cut off by the end of the text, which keeps the loop below from
        // reading past it. For ASCII `need` is 0 and the check holds.
        bool ok = i + need < text.size();
        for (std::size_t k = 1; ok && k <= need; ++k) {
            const auto b = static_cast<unsigned char>(text[i + k]);
            if ((b & 0xC0) != 0x80)
                ok = false;
            else
                cp = (cp << 6) | (b & 0x3F);
        }
        // Rejects overlong forms, surrogates and values above U+10FFFF: E0 80 80 has the right
        // shape but decodes to 0, below its minimum of 0x800.
        if (ok && need > 0 && (cp < min_cp || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
        if (!ok) {
            // Only the lead byte is consumed, so decoding resumes at the very next byte and a
            // valid character behind a broken sequence is still found.
            out.push_back({0xFFFD, i, i + 1});
            ++i;
            continue;
        }
        out.push_back({cp, i, i + need + 1});
        i += need + 1;
    }
    return out;
}

// White space as Python's str.isspace() sees it.
bool is_space(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || (c >= 0x1C && c <= 0x20) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// The characters of `text` without white space at both ends.
std::vector<CodePoint> trimmed_code_points(std::string_view text) {
    std::vector<CodePoint> cps = decode(text);
    auto first = std::find_if(cps.begin(), cps.end(), [](const CodePoint& c) { return !is_space(c.value); });
    auto last = std::find_if(cps.rbegin(), cps.rend(), [](const CodePoint& c) { return !is_space(c.value); }).base();
    // For blank text `first` stands at the end and `last` at the beginning, which would be a
    // reversed range.
    if (first >= last) return {};
    return {first, last};
}

std::string trimmed(std::string_view text) {
    const auto cps = trimmed_code_points(text);
    if (cps.empty()) return {};
    // Cuts the original text by byte offsets, so bytes in the middle that did not decode stay
    // unchanged. Two spaces, "ab" and one space give the two bytes from offset 2.
    return std::string(text.substr(cps.front().begin, cps.back().end - cps.front().begin));
}

// The value of a decimal digit (any script's decimal digits count, as for Python's int()); -1 else.
int decimal_value(char32_t c) {
    if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
    if (c < 0x80 || c > 0x10FFFF) return -1;
    // The category decides, not the digit value alone: U+0663 (Arabic-Indic three) gives 3, while
    // a superscript two is another category and gives -1.
    if (QChar::category(c) != QChar::Number_DecimalDigit) return -1;
    return QChar::digitValue(c);
}

// Digits with single underscores between them, from cps[i]; appends the ASCII digits to `out` and
// returns the index behind them, or `i` when there is no digit at i.
std::size_t scan_digits(const std::vector<CodePoint>& cps, std::size_t i, std::string& out) {
    std::size_t k = i;
    // An underscore is stepped over only between two digits: "1_000" yields 1000, while "1__0" and
    // "1_" stop at the first underscore. The returned index then falls short of the end, which is
    // how the callers notice the bad text.
    while (k < cps.size()) {
        const int d = decimal_value(cps[k].value);
        if (d >= 0) {
            out += static_cast<char>('0' + d);
            ++k;
        } else if (cps[k].value == '_' && k > i && k + 1 < cps.size() && decimal_value(cps[k + 1].value) >= 0) {
            ++k;
        } else {
            break;
        }
    }
    return k;
}

// An optional sign and decimal digits (underscores between digits); saturates beyond 64 bits.
std::optional<std::int64_t> parse_int_text(std::string_view text) {
    const auto cps = trimmed_code_points(text);
    std::size_t i = 0;
    bool negative = false;
    if (i < cps.size() && (cps[i].value == '+' || cps[i].value == '-')) {
        negative = cps[i].value == '-';
        ++i;
    }
    std::string digits;
    const std::size_t end = scan_digits(cps, i, digits);
    // The digits must reach the end of the trimmed text; "1.5" and "12 px" give no value rather
    // than their leading digits.
    if (digits.empty() || end != cps.size()) return std::nullopt;
    // Accumulate as a negative number so INT64_MIN is reachable.
    std::int64_t value = 0;
    bool overflow = false;
    for (char c : digits) {
        const int d = c - '0';
        // Checked before multiplying, because signed overflow is undefined. The division truncates
        // toward zero and so gives the lowest value that can still take the digit d: behind
        // 922337203685477580 an 8 fits and a 9 does not.
        if (value < (INT64_MIN_VALUE + d) / 10) {
            overflow = true;
            break;
        }
        value = value * 10 - d;
    }
    if (overflow) return negative ? INT64_MIN_VALUE : INT64_MAX_VALUE;
    if (negative) return value;
    // 9223372036854775808 without a minus sign accumulates to INT64_MIN, which has no positive
    // counterpart, so it becomes the maximum.
    return value == INT64_MIN_VALUE ? INT64_MAX_VALUE : -value;
}

bool equals_ignoring_ascii_case(const std::vector<CodePoint>& cps, std::size_t from, std::string_view word) {
    // `from` must not exceed cps.size(), since the subtraction is unsigned. `word` must be in
    // lower case, as only the text's letters are folded.
    if (cps.size() - from != word.size()) return false;
    for (std::size_t k = 0; k < word.size(); ++k) {
        char32_t c = cps[from + k].value;
        if (c >= 'A' && c <= 'Z') c = c - 'A' + 'a';
        if (c != static_cast<char32_t>(word[k])) return false;
    }
    return true;
}

locale_t c_locale() {
    // strtod takes its decimal point from the current locale, and under one with a decimal comma
    // "1.5" would be read as 1. The object is created once and kept until the program ends.
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

// A decimal number (digits before or after an optional point, optional exponent, underscores
// between digits) or inf/infinity/nan, with an optional sign, after trimming.
std::optional<double> parse_float_text(std::string_view text) {
    const auto cps = trimmed_code_points(text);
    std::size_t i = 0;
    // The number rewritten in plain ASCII, without underscores and with other scripts' digits
    // replaced, so that strtod_l gets a form it can read.
    std::string ascii;
    if (i < cps.size() && (cps[i].value == '+' || cps[i].value == '-')) {
        ascii += static_cast<char>(cps[i].value);
        ++i;
    }
    const bool negative = !ascii.empty() && ascii[0] == '-';
    if (equals_ignoring_ascii_case(cps, i, "inf") || equals_ignoring_ascii_case(cps, i, "infinity"))
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    // The sign is ignored here; coerce_float replaces any NaN by its default.
    if (equals_ignoring_ascii_case(cps, i, "nan")) return std::numeric_limits<double>::quiet_NaN();

    std::size_t k = scan_digits(cps, i, ascii);
    bool have_digits = k > i;
    if (k < cps.size() && cps[k].value == '.') {
        ascii += '.';
        const std::size_t after_point = k + 1;
        k = scan_digits(cps, after_point, ascii);
        // Digits on one side of the point are enough: "5." and ".5" pass, "." alone does not.
        have_digits = have_digits || k > after_point;
    }
    if (!have_digits) return std::nullopt;
    if (k < cps.size() && (cps[k].value == 'e' || cps[k].value == 'E')) {
        ascii += 'e';
        ++k;
        if (k < cps.size() && (cps[k].value == '+' || cps[k].value == '-')) {
            ascii += static_cast<char>(cps[k].value);
            ++k;
        }
        const std::size_t exponent_start = k;
        k = scan_digits(cps, exponent_start, ascii);
        // "1e" and "1e+" are refused here; strtod_l would read the 1 and ignore the rest.
        if (k == exponent_start) return std::nullopt;
    }
    if (k != cps.size()) return std::nullopt;
    // Correctly rounded; beyond the double range an infinity.
    return strtod_l(ascii.c_str(), nullptr, c_locale());
}

// The upper limit is 2^63, as INT64_MAX itself has no exact double; a cast from outside the range
// would be undefined. -2^63 is exact and fits, hence the strict comparison below. Fractions are
// cut toward zero (-2.9 gives -2). NaN must be filtered out by the caller.
std::int64_t saturating_trunc(double d) {
    if (d >= 9223372036854775808.0) return INT64_MAX_VALUE;
    if (d < -9223372036854775808.0) return INT64_MIN_VALUE;
    return static_cast<std::int64_t>(d);
}

// An empty result means the value has no boolean reading; coerce_bool then uses its default, and
// coerce_bool_or_none hands the empty result on.
std::optional<bool> bool_from(const Json& value) {
    switch (value.type()) {
        case Json::value_t::boolean: return value.get<bool>();
        case Json::value_t::number_integer: return value.get<std::int64_t>() != 0;
        case Json::value_t::number_unsigned: return value.get<std::uint64_t>() != 0;
        case Json::value_t::number_float: return value.get<double>() != 0.0;  // NaN is true
        case Json::value_t::binary:
            // A big integer lies beyond 64 bits, so it is never zero.
            if (is_big_integer(value)) return true;
            return std::nullopt;
        case Json::value_t::string: {
            // Plain ASCII lower-casing decides the same as full Unicode lower-casing here: no
            // other character lower-cases to a text made of these words' letters.
            const auto cps = decode(value.get_ref<const std::string&>());
            // The whole text has to match and is not trimmed: "TRUE" is true, while "2" or a
            // "true" with a space before it stays undecided.
            for (const char* word : {"1", "true", "yes", "on"})
                if (equals_ignoring_ascii_case(cps, 0, word)) return true;
            for (const char* word : {"0", "false", "no", "off"})
                if (equals_ignoring_ascii_case(cps, 0, word)) return false;
            return std::nullopt;
        }
        default: return std::nullopt;
    }
}

}  // namespace

// Text made only of white space is not empty here and is returned as it is, unlike in
// coerce_string_or_none.
std::string coerce_string(const Json& value, const std::string& default_value) {
    if (value.is_string() && !value.get_ref<const std::string&>().empty()) return value.get<std::string>();
    return default_value;
}

// The default is returned directly from each failing case and so is not clamped to min_val and
// max_val.
std::int64_t coerce_int(const Json& value, std::int64_t default_value, std::optional<std::int64_t> min_val,
                        std::optional<std::int64_t> max_val) {
    std::int64_t result = 0;
    switch (value.type()) {
        case Json::value_t::boolean: result = value.get<bool>() ? 1 : 0; break;
        case Json::value_t::number_integer: result = value.get<std::int64_t>(); break;
        case Json::value_t::number_unsigned: {
            const auto u = value.get<std::uint64_t>();
            // The cast alone would turn values above INT64_MAX negative.
            result = u > static_cast<std::uint64_t>(INT64_MAX_VALUE) ? INT64_MAX_VALUE : static_cast<std::int64_t>(u);
            break;
        }
        case Json::value_t::number_float: {
            const double d = value.get<double>();
            if (!std::isfinite(d)) return default_value;
            result = saturating_trunc(d);
            break;
        }
        case Json::value_t::binary:
            if (!is_big_integer(value)) return default_value;
            // A big integer lies outside the 64-bit range, so its sign alone picks the limit.
            result = big_integer_digits(value).front() == '-' ? INT64_MIN_VALUE : INT64_MAX_VALUE;
            break;
        case Json::value_t::string: {
            const auto parsed = parse_int_text(value.get_ref<const std::string&>());
            if (!parsed) return default_value;
            result = *parsed;
            break;
        }
        default: return default_value;
    }
    // The upper bound is applied last and wins if min_val exceeds max_val. With bounds 0 and 10,
    // -3 gives 0 and 42 gives 10.
    if (min_val) result = std::max(*min_val, result);
    if (max_val) result = std::min(*max_val, result);
    return result;
}

bool coerce_bool(const Json& value, bool default_value) { return bool_from(value).value_or(default_value); }

double coerce_float(const Json& value, double default_value, std::optional<double> min_val,
                    std::optional<double> max_val) {
    double result = 0.0;
    switch (value.type()) {
        case Json::value_t::boolean: result = value.get<bool>() ? 1.0 : 0.0; break;
        case Json::value_t::number_integer: result = static_cast<double>(value.get<std::int64_t>()); break;
        case Json::value_t::number_unsigned: result = static_cast<double>(value.get<std::uint64_t>()); break;
        case Json::value_t::number_float: result = value.get<double>(); break;
        case Json::value_t::binary: {
            const auto converted = big_integer_to_double(value);  // absent beyond the double range
            if (!converted) return default_value;
            result = *converted;
            break;
        }
        case Json::value_t::string: {
            const auto parsed = parse_float_text(value.get_ref<const std::string&>());
            if (!parsed) return default_value;
            result = *parsed;
            break;
        }
        default: return default_value;
    }
    // Covers both NaN numbers and the text "nan", and has to come before the bounds, because
    // comparisons with NaN are false and would not clamp it predictably. Infinities pass and are
    // clamped when a bound is given.
    if (std::isnan(result)) return default_value;
    if (min_val) result = std::max(*min_val, result);
    if (max_val) result = std::min(*max_val, result);
    return result;
}

// A value that is not an array gives an empty list. Elements that are blank or not strings are
// dropped, so positions can shift; the kept ones retain their outer white space.
std::vector<std::string> coerce_string_list(const Json& value) {
    std::vector<std::string> out;
    if (!value.is_array()) return out;
    for (const auto& element : value) {
        if (element.is_string() && !trimmed_code_points(element.get_ref<const std::string&>()).empty())
            out.push_back(element.get<std::string>());
    }
    return out;
}

std::optional<bool> coerce_bool_or_none(const Json& value) { return bool_from(value); }

// Gives callers with plain text the same parser as coerce_int, without default or bounds; numbers
// beyond 64 bits still saturate.
std::optional<std::int64_t> parse_integer_text(std::string_view text) { return parse_int_text(text); }

std::optional<std::string> coerce_string_or_none(const Json& value) {
    if (!value.is_string()) return std::nullopt;
    // Trimming comes before the empty check, so blank text also counts as no value.
    std::string text = trimmed(value.get_ref<const std::string&>());
    if (text.empty()) return std::nullopt;
    return text;
}

}  // namespace vlr
