// The program's one JSON layer: the value type used in every file section, a writer whose output
// matches Python's json.dumps byte for byte (separators, indent, sorted keys, \uXXXX escapes, float
// text, bare NaN/Infinity), so the files keep their established form, a
// reader that accepts what that writer produces (NaN, Infinity and -Infinity included), and the
// text forms used by every file the program saves (which are written through atomic_write.h).
//
// Integers are exact at any size, as in the files' own language: one that fits a signed or
// unsigned 64-bit integer is an ordinary nlohmann integer; a larger one is held in the big-integer
// form, a binary value with the subtype BIG_INTEGER_SUBTYPE whose bytes are its decimal text
// (an optional '-' and digits without leading zeros). The writer prints that text bare and the
// reader produces the form for every integer literal beyond 64 bits, so such values pass through
// a load and a save unchanged. Use the helpers below rather than building the form by hand.
#pragma once

#include "splicora/splicora.h"
#include "vlr/core/atomic_write.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace vlr {

// Objects keep their keys in insertion order.
using Json = nlohmann::ordered_json;

struct JsonDumpOptions {
    // No value: everything on one line. N: a line break before every member and element, indented
    // by N spaces per level (0 gives line breaks without indentation).
    std::optional<int> indent;
    // Objects written with their keys in code-point order instead of insertion order.
    bool sort_keys = false;
    // Every character outside printable ASCII written as \uXXXX (surrogate pairs above U+FFFF).
    // When false, non-ASCII text is written as UTF-8.
    bool ensure_ascii = true;
    // Non-finite floats are written bare as NaN, Infinity and -Infinity; when false they make
    // json_dumps throw std::invalid_argument("Out of range float values are not JSON compliant").
    bool allow_nan = true;
    // (item separator, key separator). No value: (", ", ": ") on one line, (",", ": ") with indent.
    std::optional<std::pair<std::string, std::string>> separators;
};

// Subtype of the binary values that hold big integers ("BIGI").
inline constexpr std::uint64_t BIG_INTEGER_SUBTYPE = 0x42494749;

// The JSON integer whose decimal text is `digits` (an optional '-' and at least one ASCII digit;
// leading zeros allowed, "-0" is 0): an ordinary integer when it fits 64 bits (signed, or
// unsigned when only that fits), the big-integer form otherwise. Throws std::invalid_argument for
// any other text.
Json make_big_integer(std::string digits);
// Whether `value` is in the big-integer form (ordinary integers are not).
bool is_big_integer(const Json& value);
// The canonical decimal text of a value in the big-integer form; std::invalid_argument otherwise.
std::string big_integer_digits(const Json& value);
// The decimal text of any integer (ordinary or big); absent for every other value, booleans
// included.
std::optional<std::string> json_integer_digits(const Json& value);
// The double nearest to a big integer (ties to even), as float(int) gives it; absent when it lies
// beyond the double range (float(int) would overflow) or `value` is not in the big-integer form.
std::optional<double> big_integer_to_double(const Json& value);

// Truth of a value as the file's writer tests it: null, false, zero (NaN is true), the empty text,
// an empty array and an empty object are false; everything else (the text "false" and every big
// integer included) is true.
bool json_truth(const Json& value);

// The text of `value`. Strings that are not valid UTF-8 have each bad byte replaced by U+FFFD.
// Big integers are written as their bare digits. Throws std::invalid_argument for values JSON
// cannot hold (other binary values, discarded).
std::string json_dumps(const Json& value, const JsonDumpOptions& options = {});

// Shorthands for the two forms files use most.
inline std::string json_dumps_indented(const Json& value, int indent, bool sort_keys = false) {
    JsonDumpOptions options;
    options.indent = indent;
    options.sort_keys = sort_keys;
    return json_dumps(value, options);
}

// The shortest text that reads back as `value`, in the form of Python's repr(float): "3.0",
// "0.1", "1e-05", "1e+16", "1.5e+300", "-0.0", "nan", "inf", "-inf".
std::string float_repr(double value);
// As float_repr, but non-finite values as JSON writes them: "NaN", "Infinity", "-Infinity".
std::string json_float_text(double value);

// Thrown by json_loads; the message names the problem and where it is, like
// "Expecting value: line 1 column 1 (char 0)".
class JsonDecodeError : public std::runtime_error {
public:
    JsonDecodeError(const std::string& message, std::size_t position)
        : std::runtime_error(message), position_(position) {}
    // Offset of the problem in characters (code points) from the start of the text.
    std::size_t position() const { return position_; }

private:
    std::size_t position_;
};

// Parses one JSON document (UTF-8, surrounded by optional white space). Accepts NaN, Infinity and
// -Infinity as numbers. Integers become signed 64-bit integers, unsigned ones when only those fit,
// and big integers beyond that (exact at any size). A repeated key keeps its first position and
// its last value. Lone surrogate escapes become U+FFFD. Nesting is limited to 512 levels.
//
// What the parsed values may hold on the heap is bounded by json_value_budget(text.size()), so
// reading a text of N bytes needs at most about 4 N bytes with the text itself plus a constant,
// whatever the text holds; a text whose values would need more ("Too many values for a text of
// N bytes", for instance a file of millions of empty arrays) is refused, mostly before anything
// is built. Throws JsonDecodeError.
Json json_loads(std::string_view text);
// As json_loads, with the bound given in bytes.
Json json_loads(std::string_view text, std::size_t max_value_bytes);

inline constexpr std::size_t JSON_VALUE_BYTES_PER_TEXT_BYTE = 3;
inline constexpr std::size_t JSON_VALUE_BYTES_CONSTANT = std::size_t{64} << 20;
// JSON_VALUE_BYTES_PER_TEXT_BYTE * text_bytes + JSON_VALUE_BYTES_CONSTANT.
std::size_t json_value_budget(std::size_t text_bytes);
// "Too many values for a text of N bytes": why a text whose values would need more than its bound
// is refused.
std::string too_many_values_message(std::size_t text_bytes);
// As json_loads, but absent instead of throwing.
std::optional<Json> try_json_loads(std::string_view text);

// The whole content of a file; absent when it cannot be read.
std::optional<std::string> read_file(const std::filesystem::path& path);

// Exact rationals in files: {"_type": "Fraction", "num": n, "den": d}, lowest terms, den > 0.
inline constexpr char FRACTION_TYPE_KEY[] = "_type";
inline constexpr char FRACTION_TYPE_NAME[] = "Fraction";
inline constexpr char FRACTION_NUM_KEY[] = "num";
inline constexpr char FRACTION_DEN_KEY[] = "den";
// Exact at any size: parts beyond 64 bits are written as big integers.
Json fraction_to_json(const splicora::Fraction& value);
// The fraction of an object in that form (integer parts of any size, den not 0); absent for
// anything else.
std::optional<splicora::Fraction> fraction_from_json(const Json& value);

}  // namespace vlr

namespace splicora {
// Lets `vlr::Json j = fraction;` write the file form.
inline void to_json(vlr::Json& json, const Fraction& value) { json = vlr::fraction_to_json(value); }
}  // namespace splicora
