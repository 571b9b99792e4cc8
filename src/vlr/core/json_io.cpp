/*
 * Reads JSON text into Json values, writes them back as text, and converts fractions, integers of
 * any size and whole files on the way. Parsing goes through Parser, which first checks the whole
 * text for valid UTF-8 and for its least memory need, then descends recursively and charges the
 * heap memory of the values to a byte budget. Writing goes through Writer, which appends to one
 * string. Both share one convention: an integer beyond 64 bits is a binary value with
 * BIG_INTEGER_SUBTYPE whose bytes are its decimal digits, so it survives reading and writing
 * exactly.
 */
#include "vlr/core/json_io.h"

#include <locale.h>
#include <algorithm>
#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <vector>

namespace vlr {

namespace {

constexpr char HEX_DIGITS[] = "0123456789abcdef";
constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;
// Bounds the recursion of parse_value, and with it the stack a text can use. 512 open containers
// pass and the 513th is refused.
constexpr int MAX_NESTING_DEPTH = 512;
constexpr std::size_t INDEXED_OBJECT_SIZE = 32;  // members from which an object indexes its keys
constexpr char NOT_SERIALIZABLE[] = "Object of this type is not JSON serializable";

// Decodes one UTF-8 sequence at s[i]; returns the code point and sets `length` to the bytes used.
// A byte that does not start a valid sequence (overlong forms and surrogates included) gives
// U+FFFD with length 1, or nothing when `valid` is given (then *valid is set to false).
char32_t decode_utf8(std::string_view s, std::size_t i, std::size_t& length, bool* valid = nullptr) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = byte(i);
    if (valid) *valid = true;
    if (b0 < 0x80) {
        length = 1;
        return b0;
    }
    std::size_t need = 0;
    char32_t cp = 0;
    char32_t min_cp = 0;
    // C0 and C1 could only start overlong two-byte forms and bytes above F4 would pass U+10FFFF,
    // so the ranges leave them out. For those bytes, as for a stray continuation byte, need stays
    // 0 and the sequence counts as invalid.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        need = 1;
        cp = b0 & 0x1F;
        min_cp = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        need = 2;
        cp = b0 & 0x0F;
        min_cp = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        need = 3;
        cp = b0 & 0x07;
        min_cp = 0x10000;
    }
    // The last continuation byte sits at i + need, so the strict comparison keeps the reads inside
    // s, and a sequence cut off by the end counts as invalid.
    bool ok = need > 0 && i + need < s.size();
    if (ok) {
        // Each continuation byte adds six bits: E2 82 AC starts with 0x2, becomes 0x82 and ends as
        // 0x20AC.
        for (std::size_t k = 1; k <= need; ++k) {
            const unsigned char b = byte(i + k);
            if ((b & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (b & 0x3F);
        }
    }
    // The lead byte alone does not rule out every bad form: E0 80 80 decodes to 0, below min_cp,
    // and ED A0 80 decodes to the surrogate 0xD800.
    if (ok && (cp < min_cp || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
    if (!ok) {
        if (valid) *valid = false;
        // Only the one byte is consumed, so the caller resumes at the next one and valid text
        // after a broken sequence is kept.
        length = 1;
        return REPLACEMENT_CHARACTER;
    }
    length = need + 1;
    return cp;
}

// Does not check cp for surrogates or values above 0x10FFFF. append_string passes what decode_utf8
// accepted, and parse_string replaces lone surrogates before it calls.
void append_utf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

void append_u_escape(std::string& out, unsigned unit) {
    out += "\\u";
    out += HEX_DIGITS[(unit >> 12) & 0xF];
    out += HEX_DIGITS[(unit >> 8) & 0xF];
    out += HEX_DIGITS[(unit >> 4) & 0xF];
    out += HEX_DIGITS[unit & 0xF];
}

// Decodes s one code point at a time instead of copying bytes, so an invalid byte comes out as
// U+FFFD and the result is valid UTF-8 whatever s holds. With ensure_ascii the result is plain
// ASCII.
void append_string(std::string& out, std::string_view s, bool ensure_ascii) {
    out += '"';
    std::size_t i = 0;
    while (i < s.size()) {
        std::size_t length = 1;
        const char32_t cp = decode_utf8(s, i, length);
        switch (cp) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                if (cp < 0x20 || (ensure_ascii && cp == 0x7F)) {
                    append_u_escape(out, cp);
                } else if (cp < 0x80) {
                    out += static_cast<char>(cp);
                } else if (!ensure_ascii) {
                    append_utf8(out, cp);
                } else if (cp < 0x10000) {
                    append_u_escape(out, cp);
                } else {
                    // Beyond 16 bits a code point needs a surrogate pair. U+1F600 gives v =
                    // 0xF600, whose upper part 0x3D makes D83D and whose lower ten bits 0x200 make
                    // DE00.
                    const char32_t v = cp - 0x10000;
                    append_u_escape(out, 0xD800 | (v >> 10));
                    append_u_escape(out, 0xDC00 | (v & 0x3FF));
                }
        }
        i += length;
    }
    out += '"';
}

// Keeps a reference to the caller's options, so it must not outlive them. Both separators must be
// set before write is called, because the class has no defaults of its own.
struct Writer {
    const JsonDumpOptions& options;
    std::string item_separator;
    std::string key_separator;
    std::string out;

    void newline(int level) {
        // Reads options.indent without a check, so callers test it first. An indent of zero or
        // less still breaks the line but adds no spaces.
        out += '\n';
        out.append(static_cast<std::size_t>(std::max(0, *options.indent) * level), ' ');
    }

    void write(const Json& value, int level) {
        switch (value.type()) {
            case Json::value_t::null: out += "null"; break;
            case Json::value_t::boolean: out += value.get<bool>() ? "true" : "false"; break;
            case Json::value_t::number_integer: out += std::to_string(value.get<std::int64_t>()); break;
            case Json::value_t::number_unsigned: out += std::to_string(value.get<std::uint64_t>()); break;
            case Json::value_t::number_float: {
                const double d = value.get<double>();
                // NaN and the infinities have no standard JSON form. Without allow_nan the
                // exception ends the whole dump, and the text gathered so far is lost with the
                // Writer.
                if (!std::isfinite(d) && !options.allow_nan)
                    throw std::invalid_argument("Out of range float values are not JSON compliant");
                out += json_float_text(d);
                break;
            }
            case Json::value_t::string:
                append_string(out, value.get_ref<const std::string&>(), options.ensure_ascii);
                break;
            case Json::value_t::array: write_array(value, level); break;
            case Json::value_t::object: write_object(value, level); break;
            case Json::value_t::binary:
                // Big integers are the only binary values with a text form: their bytes already
                // are the decimal digits and go out bare, without quotes, like any other number.
                if (!is_big_integer(value)) throw std::invalid_argument(NOT_SERIALIZABLE);
                out.append(value.get_binary().begin(), value.get_binary().end());
                break;
            default: throw std::invalid_argument(NOT_SERIALIZABLE);
        }
    }

    void write_array(const Json& value, int level) {
        // An empty array returns before any line break is written, so it stays [] even when an
        // indent is set.
        if (value.empty()) {
            out += "[]";
            return;
        }
        out += '[';
        bool first = true;
        for (const auto& element : value) {
            if (!first) out += item_separator;
            first = false;
            if (options.indent) newline(level + 1);
            write(element, level + 1);
        }
        if (options.indent) newline(level);
        out += ']';
    }

    void write_object(const Json& value, int level) {
        if (value.empty()) {
            out += "{}";
            return;
        }
        // Collects pointers instead of copies, so sorting moves neither keys nor values. They stay
        // valid because value is not changed while it is written.
        std::vector<std::pair<const std::string*, const Json*>> members;
        members.reserve(value.size());
        for (auto it = value.begin(); it != value.end(); ++it) members.emplace_back(&it.key(), &it.value());
        if (options.sort_keys) {
            // Byte order of UTF-8 is code-point order.
            std::stable_sort(members.begin(), members.end(),
                             [](const auto& a, const auto& b) { return *a.first < *b.first; });
        }
        out += '{';
        bool first = true;
        for (const auto& [key, member] : members) {
            if (!first) out += item_separator;
            first = false;
            if (options.indent) newline(level + 1);
            append_string(out, *key, options.ensure_ascii);
            out += key_separator;
            write(*member, level + 1);
        }
        if (options.indent) newline(level);
        out += '}';
    }
};

// strtod_l with this locale reads a point as the decimal sign whatever locale the process has set;
// plain strtod could stop at the point of 1.5 under a locale with a decimal comma. It is created
// once and kept for the life of the program.
locale_t c_locale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

// Narrower than std::isspace, which also takes vertical tab and form feed: JSON allows just these
// four characters between tokens.
bool is_json_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// What the heap gives for a request of `bytes` (glibc on 64 bits: 8 bytes of header, 16-byte
// steps, 32 at least); 0 for no request.
std::size_t heap_cost(std::size_t bytes) {
    if (bytes == 0) return 0;
    // Adding 8 covers the header and adding 15 before the mask rounds up to a step of 16. A
    // request of 100 bytes gives 123, masked to 112, and one of 10 bytes is raised to the minimum
    // of 32.
    return std::max<std::size_t>(32, (bytes + 8 + 15) & ~std::size_t{15});
}

// Strings longer than this live on the heap (the standard library's short-string buffer).
constexpr std::size_t SHORT_STRING = 15;

// The keys of a large object being read: open addressing over member positions, so a lookup
// costs one hash and a few comparisons, and the index only a few bytes a member.
class KeyIndex {
public:
    bool empty() const { return slots_.empty(); }
    std::size_t bytes() const { return slots_.size() * sizeof(std::size_t); }

    std::optional<std::size_t> find(const Json::object_t& members, const std::string& key) const {
        // The mask replaces a modulo, which works only for a power-of-two table. The table must
        // not be empty, and at least one slot must be free, or the search for an absent key would
        // never end; keeping it at most half full ensures that.
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = hash(key) & mask;; at = (at + 1) & mask) {
            const std::size_t slot = slots_[at];
            if (slot == 0) return std::nullopt;
            if ((members.begin() + static_cast<std::ptrdiff_t>(slot - 1))->first == key) return slot - 1;
        }
    }

    // Rebuilds the index for `members` with room for `capacity` slots (a power of two).
    void rebuild(const Json::object_t& members, std::size_t capacity) {
        // Slots hold positions in members, not keys, so the index stays right only while members
        // are appended and never moved or removed. A replaced value keeps its position and needs
        // no update.
        slots_.assign(capacity, 0);
        for (std::size_t i = 0; i < members.size(); ++i) insert(members, i);
    }

    // Whether one more member keeps the table at most half full.
    bool has_room_for(std::size_t member_count) const { return (member_count + 1) * 2 <= slots_.size(); }

    // Expects a key that is not indexed yet and a table with a free slot; it neither looks for
    // duplicates nor grows.
    void insert(const Json::object_t& members, std::size_t position) {
        const std::size_t mask = slots_.size() - 1;
        std::size_t at = hash((members.begin() + static_cast<std::ptrdiff_t>(position))->first) & mask;
        while (slots_[at] != 0) at = (at + 1) & mask;
        slots_[at] = position + 1;
    }

private:
    static std::size_t hash(const std::string& key) { return std::hash<std::string_view>{}(key); }
    std::vector<std::size_t> slots_;  // member position + 1; 0 is free
};

class Parser {
public:
    Parser(std::string_view text, std::size_t budget) : text_(text), budget_(budget) {}

    Json parse_document() {
        // Comes before all else, because the later steps copy bytes unchecked and count characters
        // on the assumption that the text is valid UTF-8.
        validate_utf8();
        // A byte order mark is itself valid UTF-8, so it passes the check above and has to be
        // refused on its own.
        if (text_.substr(0, 3) == "\xEF\xBB\xBF") fail("Unexpected UTF-8 BOM (decode using utf-8-sig)", 0);
        check_lower_bound();
        skip_space();
        Json value = parse_value(0);
        skip_space();
        // Anything but white space after the first value is an error. This also catches what
        // parse_value leaves behind, such as the x in nullx or the second digit in 01.
        if (pos_ != text_.size()) fail("Extra data", pos_);
        return value;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    // What the values built so far hold on the heap, and how much they may.
    std::size_t budget_;
    std::size_t used_ = 0;

    [[noreturn]] void fail_budget(std::size_t byte_pos) const { fail(too_many_values_message(text_.size()), byte_pos); }

    void charge(std::size_t bytes) {
        // used_ never exceeds budget_, so the subtraction cannot wrap, whereas adding bytes to
        // used_ first could overflow. Callers charge before they allocate, so a refused text never
        // gets the memory.
        if (bytes > budget_ - used_) fail_budget(pos_);
        used_ += bytes;
    }

    void release(std::size_t bytes) { used_ -= std::min(bytes, used_); }

    // Refuses, before anything is built, a text whose values need more than the budget at the
    // least: every container its slot and its heap object, every text its string, every further
    // element its slot.
    void check_lower_bound() const {
        const std::size_t container = sizeof(Json) + heap_cost(sizeof(Json::array_t));
        const std::size_t text_value = sizeof(std::string);
        const std::size_t element = sizeof(Json);
        // Counts by single characters without checking the syntax. The text [1,"a"] adds one
        // container, one element and one string; digits and colons add nothing. A malformed text
        // can therefore fail here before its syntax error is found.
        std::size_t least = 0;
        for (std::size_t i = 0; i < text_.size(); ++i) {
            const char c = text_[i];
            if (c == '"') {
                // Skips to the closing quote so that brackets and commas inside a string are not
                // counted, stepping over the character after a backslash so that an escaped quote
                // does not end it. An unterminated string can push i past the end, hence the
                // std::min below.
                for (++i; i < text_.size() && text_[i] != '"'; ++i)
                    if (text_[i] == '\\') ++i;
                least += text_value;
            } else if (c == '[' || c == '{') {
                least += container;
            } else if (c == ',') {
                least += element;
            } else {
                continue;
            }
            if (least > budget_) fail_budget(std::min(i, text_.size()));
        }
    }

    // Builds the index of an object that has just reached INDEXED_OBJECT_SIZE members.
    void index_members(KeyIndex& index, const Json::object_t& members) {
        // At 32 members this gives 128 slots, a quarter full, so the object can double in size
        // before the table has to grow.
        const std::size_t capacity = std::bit_ceil(members.size() * 4);
        charge(heap_cost(capacity * sizeof(std::size_t)));
        index.rebuild(members, capacity);
    }

    // Indexes the member just added, doubling the table when it would be more than half full.
    void add_member(KeyIndex& index, const Json::object_t& members) {
        // The new member is already in members, hence the minus one. With 128 slots the 64th
        // member still fits, as 64 * 2 = 128, and the 65th doubles the table to 256.
        if (!index.has_room_for(members.size() - 1)) {
            const std::size_t old_bytes = index.bytes();
            charge(heap_cost(old_bytes * 2));
            // rebuild inserts every member including the new one, so the function returns without
            // calling insert, which would enter it twice. The old table is released only after the
            // new one is charged.
            index.rebuild(members, old_bytes * 2 / sizeof(std::size_t));
            release(heap_cost(old_bytes));
            return;
        }
        index.insert(members, members.size() - 1);
    }

    // Makes room for one more element in `items` (a vector of the nlohmann containers), charging
    // the grown buffer before it exists and releasing the old one after.
    template <typename Vector>
    void grow_for_one(Vector& items) {
        if (items.size() < items.capacity()) return;
        const std::size_t old_capacity = items.capacity();
        // The maximum covers an empty vector, where doubling 0 would give no room. The capacity
        // then runs 1, 2, 4, 8, so the cost of moving elements stays constant per element on
        // average.
        const std::size_t new_capacity = std::max<std::size_t>(1, old_capacity * 2);
        // Both buffers exist while reserve moves the elements, so the new one is charged in full
        // before the old one is given back. Growing from 4 to 8 elements briefly counts 12.
        charge(heap_cost(new_capacity * sizeof(typename Vector::value_type)));
        items.reserve(new_capacity);
        release(heap_cost(old_capacity * sizeof(typename Vector::value_type)));
    }

    [[noreturn]] void fail(const std::string& what, std::size_t byte_pos) const {
        std::size_t chars = 0;
        std::size_t lines = 1;
        std::size_t chars_since_newline = 0;
        for (std::size_t i = 0; i < byte_pos && i < text_.size(); ++i) {
            const auto b = static_cast<unsigned char>(text_[i]);
            if ((b & 0xC0) == 0x80) continue;
            ++chars;
            ++chars_since_newline;
            if (b == '\n') {
                ++lines;
                chars_since_newline = 0;
            }
        }
        const std::size_t column = chars_since_newline + 1;
        std::ostringstream message;
        message << what << ": line " << lines << " column " << column << " (char " << chars << ")";
        throw JsonDecodeError(message.str(), chars);
    }

    void validate_utf8() const {
        std::size_t i = 0;
        while (i < text_.size()) {
            std::size_t length = 1;
            bool valid = true;
            decode_utf8(text_, i, length, &valid);
            if (!valid) fail("Invalid UTF-8 data", i);
            i += length;
        }
    }

    void skip_space() {
        while (pos_ < text_.size() && is_json_space(text_[pos_])) ++pos_;
    }

    // pos_ may equal the text's size, where substr gives an empty view and nothing matches, but it
    // must not lie beyond it, or substr throws std::out_of_range.
    bool starts_with(std::string_view word) const { return text_.substr(pos_, word.size()) == word; }

    Json parse_value(int depth) {
        if (pos_ >= text_.size()) fail("Expecting value", pos_);
        const char c = text_[pos_];
        switch (c) {
            // Charges the string object that a Json value keeps on the heap. parse_string charges
            // only the characters, because a key's string object lies inside the member slot that
            // grow_for_one charges.
            case '"': charge(heap_cost(sizeof(std::string))); return Json(parse_string());
            case '{': return parse_object(depth + 1);
            case '[': return parse_array(depth + 1);
            default: break;
        }
        // The words are matched as prefixes, without a look at what follows; the caller finds a
        // wrong next character when it expects a delimiter or the end.
        if (starts_with("null")) {
            pos_ += 4;
            return Json(nullptr);
        }
        if (starts_with("true")) {
            pos_ += 4;
            return Json(true);
        }
        if (starts_with("false")) {
            pos_ += 5;
            return Json(false);
        }
        if (starts_with("NaN")) {
            pos_ += 3;
            return Json(std::numeric_limits<double>::quiet_NaN());
        }
        if (starts_with("Infinity")) {
            pos_ += 8;
            return Json(std::numeric_limits<double>::infinity());
        }
        // Must be tested before parse_number, which would take the minus sign and then fail for
        // want of a digit.
        if (starts_with("-Infinity")) {
            pos_ += 9;
            return Json(-std::numeric_limits<double>::infinity());
        }
        return parse_number();
    }

    Json parse_number() {
        const std::size_t start = pos_;
        std::size_t i = pos_;
        const auto digit_at = [&](std::size_t k) { return k < text_.size() && text_[k] >= '0' && text_[k] <= '9'; };
        if (i < text_.size() && text_[i] == '-') ++i;
        // A leading zero ends the integer part, so 01 is read as 0 and the 1 is left for the
        // caller to refuse.
        if (i < text_.size() && text_[i] == '0') {
            ++i;
        } else if (digit_at(i) && text_[i] != '0') {
            while (digit_at(i)) ++i;
        } else {
            fail("Expecting value", start);
        }
        bool is_float = false;
        // The point belongs to the number only when a digit follows. For 1. the integer 1 is
        // returned and the point is left over, which the caller reports.
        if (i < text_.size() && text_[i] == '.' && digit_at(i + 1)) {
            is_float = true;
            i += 1;
            while (digit_at(i)) ++i;
        }
        if (i < text_.size() && (text_[i] == 'e' || text_[i] == 'E')) {
            // Looks ahead with k and moves i only once a digit is found, so an e without digits is
            // not taken as part of the number.
            std::size_t k = i + 1;
            if (k < text_.size() && (text_[k] == '+' || text_[k] == '-')) ++k;
            if (digit_at(k)) {
                is_float = true;
                while (digit_at(k)) ++k;
                i = k;
            }
        }
        pos_ = i;
        const std::size_t length = i - start;
        // The literal's copy, and for an integer beyond 64 bits its big-integer form.
        const std::size_t copy_cost = length > SHORT_STRING ? heap_cost(length + 1) : 0;
        charge(copy_cost);
        const std::string number(text_.substr(start, length));
        if (!is_float) {
            // Up to 18 characters always fit a signed 64-bit integer, so only longer literals are
            // charged for the binary form. The test goes by length alone, so a 19-digit number
            // that does fit is charged as well.
            if (length > 18) charge(heap_cost(sizeof(Json::binary_t)) + heap_cost(length));
            release(copy_cost);
            return make_big_integer(number);  // exact at any size
        }
        release(copy_cost);
        // Correctly rounded; beyond the range an infinity, below it zero (with its sign).
        return Json(strtod_l(number.c_str(), nullptr, c_locale()));
    }

    unsigned read_hex4(std::size_t at) const {
        // at is the first hex digit, so at - 1 reports the position of the u. The length check
        // comes first and keeps the loop inside the text.
        if (at + 4 > text_.size()) fail("Invalid \\uXXXX escape", at - 1);
        unsigned value = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const int h = hex_value(text_[at + k]);
            if (h < 0) fail("Invalid \\uXXXX escape", at - 1);
            value = (value << 4) | static_cast<unsigned>(h);
        }
        return value;
    }

    // A text value or key; its heap buffer is charged (its string object is the caller's).
    std::string parse_string() {
        const std::size_t begin = pos_;
        ++pos_;  // opening quote
        std::string out;
        // Escapes only shorten the text, so its raw length bounds what it needs.
        std::size_t raw_end = pos_;
        while (raw_end < text_.size() && text_[raw_end] != '"') raw_end += text_[raw_end] == '\\' ? 2 : 1;
        // An unterminated text ending in a backslash moves raw_end one past the end, so it is
        // clamped before the length is taken.
        const std::size_t raw_length = std::min(raw_end, text_.size()) - pos_;
        // Short strings stay in the string object's own buffer and cost no heap. For longer ones a
        // single reserve covers the whole decoded text, so the appends below never reallocate
        // beyond what was charged.
        if (raw_length > SHORT_STRING) {
            charge(heap_cost(raw_length + 1));
            out.reserve(raw_length);
        }
        while (true) {
            if (pos_ >= text_.size()) fail("Unterminated string starting at", begin);
            const char c = text_[pos_];
            if (c == '"') {
                ++pos_;
                return out;
            }
            if (static_cast<unsigned char>(c) < 0x20) fail("Invalid control character at", pos_);
            // Bytes above 0x7F are copied as they are: validate_utf8 has accepted the text, and no
            // byte of a multi-byte character can equal a quote or a backslash.
            if (c != '\\') {
                out += c;
                ++pos_;
                continue;
            }
            if (pos_ + 1 >= text_.size()) fail("Unterminated string starting at", begin);
            const char e = text_[pos_ + 1];
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    char32_t cp = read_hex4(pos_ + 2);
                    pos_ += 6;
                    if (cp >= 0xD800 && cp <= 0xDBFF && starts_with("\\u")) {
                        const unsigned low = read_hex4(pos_ + 2);
                        if (low >= 0xDC00 && low <= 0xDFFF) {
                            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                            pos_ += 6;
                        }
                    }
                    // A surrogate still here has no partner and no valid UTF-8 form, so it becomes
                    // U+FFFD instead of failing the text.
                    if (cp >= 0xD800 && cp <= 0xDFFF) cp = REPLACEMENT_CHARACTER;
                    append_utf8(out, cp);
                    // pos_ has already moved past the whole escape, so the step of two characters
                    // below the switch must be skipped.
                    continue;
                }
                default: fail("Invalid \\escape", pos_);
            }
            pos_ += 2;
        }
    }

    Json parse_array(int depth) {
        if (depth > MAX_NESTING_DEPTH) fail("Maximum nesting depth exceeded", pos_);
        ++pos_;  // [
        charge(heap_cost(sizeof(Json::array_t)));
        Json array = Json::array();
        // Works on the underlying vector so that grow_for_one decides when the buffer grows.
        // push_back then always finds room and never allocates memory that was not charged.
        auto& items = array.get_ref<Json::array_t&>();
        skip_space();
        if (pos_ < text_.size() && text_[pos_] == ']') {
            ++pos_;
            return array;
        }
        while (true) {
            skip_space();
            Json value = parse_value(depth);
            grow_for_one(items);
            items.push_back(std::move(value));
            skip_space();
            if (pos_ < text_.size() && text_[pos_] == ']') {
                ++pos_;
                return array;
            }
            // After a comma the loop expects another value, so a trailing comma as in [1,] fails
            // in parse_value with "Expecting value".
            if (pos_ >= text_.size() || text_[pos_] != ',') fail("Expecting ',' delimiter", pos_);
            ++pos_;
        }
    }

    Json parse_object(int depth) {
        if (depth > MAX_NESTING_DEPTH) fail("Maximum nesting depth exceeded", pos_);
        ++pos_;  // {
        charge(heap_cost(sizeof(Json::object_t)));
        Json object = Json::object();
        skip_space();
        if (pos_ < text_.size() && text_[pos_] == '}') {
            ++pos_;
            return object;
        }
        // Members keep their first position and take the last value of a repeated key. The
        // object's own lookup is a linear scan, so large objects index their keys here instead:
        // a file with a million keys in one object loads in linear time.
        auto& members = object.get_ref<Json::object_t&>();
        KeyIndex index;
        while (true) {
            skip_space();
            if (pos_ >= text_.size() || text_[pos_] != '"')
                fail("Expecting property name enclosed in double quotes", pos_);
            std::string key = parse_string();
            skip_space();
            if (pos_ >= text_.size() || text_[pos_] != ':') fail("Expecting ':' delimiter", pos_);
            ++pos_;
            skip_space();
            Json value = parse_value(depth);
            std::optional<std::size_t> found;
            // Up to 32 members a scan over the keys is enough and no index is allocated. The
            // condition !found stops it at the first match, which is the only one since keys are
            // kept unique.
            if (members.size() < INDEXED_OBJECT_SIZE) {
                for (std::size_t i = 0; i < members.size() && !found; ++i)
                    if ((members.begin() + static_cast<std::ptrdiff_t>(i))->first == key) found = i;
            } else {
                // Built when the 33rd key is looked up, from the 32 members already there. From
                // then on the index must learn of each appended member, or a later repeat of its
                // key would be missed.
                if (index.empty()) index_members(index, members);
                found = index.find(members, key);
            }
            // A repeated key overwrites in place: {"a":1,"b":2,"a":3} gives a = 3 followed by b =
            // 2.
            if (found) {
                (members.begin() + static_cast<std::ptrdiff_t>(*found))->second = std::move(value);
            } else {
                grow_for_one(members);
                members.emplace_back(std::move(key), std::move(value));
                // Runs after emplace_back because the index hashes the key stored in members; the
                // local key has been moved from by then.
                if (!index.empty()) add_member(index, members);
            }
            skip_space();
            if (pos_ < text_.size() && text_[pos_] == '}') {
                ++pos_;
                return object;
            }
            if (pos_ >= text_.size() || text_[pos_] != ',') fail("Expecting ',' delimiter", pos_);
            ++pos_;
        }
    }
};

}  // namespace

// Returns the narrowest form that holds the number: 9223372036854775807 becomes a signed integer,
// 9223372036854775808 an unsigned one and 18446744073709551616 a binary value of digits. Ordinary
// numbers therefore never appear in the binary form.
Json make_big_integer(std::string digits) {
    const bool negative = !digits.empty() && digits.front() == '-';
    const std::size_t begin = negative ? 1 : 0;
    // Refuses an empty text, a lone minus sign, a plus sign and anything with a point or an
    // exponent. After this a failing from_chars can only mean that the number is out of range.
    if (begin == digits.size() || !std::all_of(digits.begin() + static_cast<std::ptrdiff_t>(begin), digits.end(),
                                               [](char c) { return c >= '0' && c <= '9'; }))
        throw std::invalid_argument("not a decimal integer: " + digits);
    const std::size_t first = digits.find_first_not_of('0', begin);
    // Nothing but zeros, with or without a sign, becomes plain 0, so -0 loses its sign and a big
    // integer is never zero.
    if (first == std::string::npos) return Json(std::int64_t{0});
    // Removes zeros after the sign, so -007 becomes -7. Each big integer thus has a single
    // spelling.
    if (first > begin) digits.erase(begin, first - begin);
    const char* const end = digits.data() + digits.size();
    std::int64_t signed_value = 0;
    if (const auto [p, ec] = std::from_chars(digits.data(), end, signed_value); ec == std::errc() && p == end)
        return Json(signed_value);
    if (!negative) {
        std::uint64_t unsigned_value = 0;
        if (const auto [p, ec] = std::from_chars(digits.data(), end, unsigned_value); ec == std::errc() && p == end)
            return Json(unsigned_value);
    }
    return Json::binary(Json::binary_t::container_type(digits.begin(), digits.end()), BIG_INTEGER_SUBTYPE);
}

bool is_big_integer(const Json& value) {
    // The subtype is what marks the bytes as digits; other binary data must not be read as a
    // number.
    if (!value.is_binary()) return false;
    const auto& bytes = value.get_binary();
    return bytes.has_subtype() && bytes.subtype() == BIG_INTEGER_SUBTYPE;
}

std::string big_integer_digits(const Json& value) {
    if (!is_big_integer(value)) throw std::invalid_argument("not a big integer");
    const auto& bytes = value.get_binary();
    return std::string(bytes.begin(), bytes.end());
}

std::optional<std::string> json_integer_digits(const Json& value) {
    // Must come before the signed test, because is_number_integer is also true for unsigned
    // values, and 18446744073709551615 read as signed would come out as -1. Floats give nothing,
    // even whole ones such as 1.0.
    if (value.is_number_unsigned()) return std::to_string(value.get<std::uint64_t>());
    if (value.is_number_integer()) return std::to_string(value.get<std::int64_t>());
    if (is_big_integer(value)) return big_integer_digits(value);
    return std::nullopt;
}

std::optional<double> big_integer_to_double(const Json& value) {
    // The result is empty both for a value that is no big integer, ordinary integers included, and
    // for one too large for a double, such as a 1 with 400 zeros.
    if (!is_big_integer(value)) return std::nullopt;
    // Decimal integer text converts correctly rounded; it overflows exactly when the rounded value
    // lies beyond the double range.
    const double d = strtod_l(big_integer_digits(value).c_str(), nullptr, c_locale());
    if (std::isinf(d)) return std::nullopt;
    return d;
}

// Takes the shortest round-trip digits from to_chars and lays them out again, in fixed notation
// for middling sizes and with an exponent otherwise. A whole number keeps a trailing .0, so it
// reads back as a float and not as an integer.
std::string float_repr(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    // text: [-]d[.ddd]e(+|-)XX, the shortest digits that read back as `value`.
    const bool negative = text.front() == '-';
    const std::size_t e_pos = text.find('e');
    std::string digits;
    for (char c : text.substr(negative ? 1 : 0, e_pos - (negative ? 1 : 0)))
        if (c != '.') digits += c;
    int exponent = 0;
    // from_chars accepts a minus sign but no plus sign, so a plus is stepped over: e+03 is read
    // from 03 and e-05 from -05.
    std::from_chars(text.data() + e_pos + (text[e_pos + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
    const int decpt = exponent + 1;  // digits before the decimal point in fixed notation
    const int ndigits = static_cast<int>(digits.size());

    std::string out = negative ? "-" : "";
    // Fixed notation covers 0.0001 (exponent -4, decpt -3) up to below 1e16. One step further on
    // either side gives 1e-05 and 1e+16.
    if (decpt > -4 && decpt <= 16) {
        // The three cases place the point before, after or among the digits: 0.05 has decpt -1 and
        // gets one zero after the point, 1500.0 has digits 15 and decpt 4 and gets two zeros
        // appended, and 1234.5 is split after its fourth digit.
        if (decpt <= 0) {
            out += "0.";
            out.append(static_cast<std::size_t>(-decpt), '0');
            out += digits;
        } else if (decpt >= ndigits) {
            out += digits;
            out.append(static_cast<std::size_t>(decpt - ndigits), '0');
            out += ".0";
        } else {
            out += digits.substr(0, static_cast<std::size_t>(decpt));
            out += '.';
            out += digits.substr(static_cast<std::size_t>(decpt));
        }
    } else {
        out += digits[0];
        if (ndigits > 1) {
            out += '.';
            out += digits.substr(1);
        }
        out += 'e';
        out += exponent < 0 ? '-' : '+';
        const int magnitude = std::abs(exponent);
        // The exponent has at least two digits, as in 1e-05, while 1e+100 keeps its three.
        if (magnitude < 10) out += '0';
        out += std::to_string(magnitude);
    }
    return out;
}

// Differs from float_repr only in the names for values that are not finite. They are the words
// parse_value accepts, so such values can be read back.
std::string json_float_text(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return float_repr(value);
}

std::string json_dumps(const Json& value, const JsonDumpOptions& options) {
    Writer writer{options, {}, {}, {}};
    if (options.separators) {
        writer.item_separator = options.separators->first;
        writer.key_separator = options.separators->second;
    } else {
        // With an indent a line break follows each comma, so the space is dropped to avoid
        // trailing blanks. Separators given by the caller are used unchanged in both layouts.
        writer.item_separator = options.indent ? "," : ", ";
        writer.key_separator = ": ";
    }
    writer.write(value, 0);
    // A member of a local object is not moved on return by itself; without std::move the whole
    // text would be copied.
    return std::move(writer.out);
}

std::size_t json_value_budget(std::size_t text_bytes) {
    // The product is capped at most, so adding the constant cannot wrap. A huge text gets the
    // largest std::size_t as its budget instead of a small wrapped one.
    const std::size_t most = std::numeric_limits<std::size_t>::max() - JSON_VALUE_BYTES_CONSTANT;
    const std::size_t scaled =
        text_bytes > most / JSON_VALUE_BYTES_PER_TEXT_BYTE ? most : text_bytes * JSON_VALUE_BYTES_PER_TEXT_BYTE;
    return scaled + JSON_VALUE_BYTES_CONSTANT;
}

std::string too_many_values_message(std::size_t text_bytes) {
    return "Too many values for a text of " + std::to_string(text_bytes) + " bytes";
}

Json json_loads(std::string_view text) { return json_loads(text, json_value_budget(text.size())); }

Json json_loads(std::string_view text, std::size_t max_value_bytes) {
    return Parser(text, max_value_bytes).parse_document();
}

std::optional<Json> try_json_loads(std::string_view text) {
    try {
        return json_loads(text);
    } catch (const JsonDecodeError&) {
        return std::nullopt;
    }
}

Json fraction_to_json(const splicora::Fraction& value) {
    Json out = Json::object();
    out[FRACTION_TYPE_KEY] = FRACTION_TYPE_NAME;
    // Goes through decimal text, so numerator and denominator keep their exact value at any size.
    out[FRACTION_NUM_KEY] = make_big_integer(value.numerator_string());
    out[FRACTION_DEN_KEY] = make_big_integer(value.denominator_string());
    return out;
}

std::optional<splicora::Fraction> fraction_from_json(const Json& value) {
    if (!value.is_object()) return std::nullopt;
    const auto type = value.find(FRACTION_TYPE_KEY);
    // Anything that does not carry the expected type name is taken for ordinary JSON and gives an
    // empty result, not an error, so this can be tried on any value.
    if (type == value.end() || !type->is_string() || type->get_ref<const std::string&>() != FRACTION_TYPE_NAME)
        return std::nullopt;
    const auto num = value.find(FRACTION_NUM_KEY);
    const auto den = value.find(FRACTION_DEN_KEY);
    if (num == value.end() || den == value.end()) return std::nullopt;
    const auto num_text = json_integer_digits(*num);
    const auto den_text = json_integer_digits(*den);
    // Refuses missing integers and a zero denominator before from_strings is called. Comparing
    // with "0" is enough for parsed values, since make_big_integer turns every spelling of zero
    // into plain 0.
    if (!num_text || !den_text || *den_text == "0") return std::nullopt;
    return splicora::Fraction::from_strings(*num_text, *den_text);
}

std::optional<std::string> read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // Read in place into room for the whole file: growing step by step, or through a copy of
    // the stream's content, would need two or three times its size.
    std::string content;
    std::error_code ec;
    // The overload with an error code does not throw. When the size cannot be told, the loop below
    // reads the whole file in blocks.
    const auto size = std::filesystem::file_size(path, ec);
    if (!ec && size < content.max_size()) {
        content.resize(static_cast<std::size_t>(size));
        in.read(content.data(), static_cast<std::streamsize>(content.size()));
        // Cuts the text to what was really read, so a file that shrank after its size was taken
        // leaves no zero bytes at the end.
        content.resize(static_cast<std::size_t>(in.gcount()));
        if (in.bad()) return std::nullopt;
        // A short read sets the end and fail flags, and with them set the loop below could not
        // read at all. Clearing them allows one more try.
        if (!in) in.clear();
    }
    // Whatever the size did not tell (a file that grew, or one without a size).
    char buffer[65536];
    // The last block is usually short: read then reports failure although bytes arrived, so gcount
    // decides whether to append them. The loop ends at a read that brings nothing.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
        content.append(buffer, static_cast<std::size_t>(in.gcount()));
    // Reaching the end does not set the bad flag, so this singles out a real read error and
    // returns nothing instead of a truncated text.
    if (in.bad()) return std::nullopt;
    return content;
}

// Zero, null, false and empty texts or containers count as false. The content of a text does not
// matter, so "0" and "false" are true.
bool json_truth(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
        case Json::value_t::discarded: return false;
        case Json::value_t::boolean: return value.get<bool>();
        case Json::value_t::number_integer: return value.get<std::int64_t>() != 0;
        case Json::value_t::number_unsigned: return value.get<std::uint64_t>() != 0;
        case Json::value_t::number_float: return value.get<double>() != 0.0;  // NaN is true
        case Json::value_t::string: return !value.get_ref<const std::string&>().empty();
        case Json::value_t::array:
        case Json::value_t::object: return !value.empty();
        case Json::value_t::binary: return true;  // only big integers, never zero
    }
    return false;
}

}  // namespace vlr
