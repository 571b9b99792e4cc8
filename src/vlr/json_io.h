// The program's one JSON layer: the value type used in every file section, a writer whose output
// matches Python's json.dumps byte for byte (separators, indent, sorted keys, \uXXXX escapes, float
// text, bare NaN/Infinity), so the files keep their established form, a
// reader that accepts what that writer produces (NaN, Infinity and -Infinity included), and the
// atomic file write used for every file the program saves.
#pragma once

#include "splicora/fraction.h"

#include <nlohmann/json.hpp>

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

// The text of `value`. Strings that are not valid UTF-8 have each bad byte replaced by U+FFFD.
// Throws std::invalid_argument for values JSON cannot hold (binary, discarded).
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
// and doubles beyond that. A repeated key keeps its first position and its last value. Lone
// surrogate escapes become U+FFFD. Throws JsonDecodeError.
Json json_loads(std::string_view text);
// As json_loads, but absent instead of throwing.
std::optional<Json> try_json_loads(std::string_view text);

// Writes `bytes` to `path` through a temporary file beside it and an atomic rename, so the target
// is either the old file or the complete new one. The folder must exist. Returns success.
bool write_file_atomic(const std::filesystem::path& path, std::string_view bytes);

// The whole content of a file; absent when it cannot be read.
std::optional<std::string> read_file(const std::filesystem::path& path);

// Exact rationals in files: {"_type": "Fraction", "num": n, "den": d}, lowest terms, den > 0.
inline constexpr char FRACTION_TYPE_KEY[] = "_type";
inline constexpr char FRACTION_TYPE_NAME[] = "Fraction";
inline constexpr char FRACTION_NUM_KEY[] = "num";
inline constexpr char FRACTION_DEN_KEY[] = "den";
// Throws std::overflow_error when a part does not fit a 64-bit JSON integer.
Json fraction_to_json(const splicora::Fraction& value);
// The fraction of an object in that form (integer parts, den not 0); absent for anything else.
std::optional<splicora::Fraction> fraction_from_json(const Json& value);

}  // namespace vlr

namespace splicora {
// Lets `vlr::Json j = fraction;` write the file form.
inline void to_json(vlr::Json& json, const Fraction& value) { json = vlr::fraction_to_json(value); }
}  // namespace splicora
