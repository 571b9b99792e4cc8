/*
 * Pins down, with GoogleTest, the exact text the JSON writer produces, what the reader accepts or
 * refuses, and how files are replaced on disk. Most writer and reader cases compare whole strings,
 * so one changed blank, escape or digit fails them; several load text and dump it again to tie
 * both directions together. The file cases each work in a scratch folder of their own, write
 * through write_file_atomic and then look at the content, the reason given or the folder's
 * entries. Some of them change state of the whole process (the write fault hook, the umask, the
 * file size limit, a signal handler), which has to be put back before the next ordinary write.
 */
#include "vlr/core/json_io.h"

#include "support/fixtures.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include <cmath>
#include <iterator>
#include <limits>
#include <string>

namespace vlr {
namespace {

// The keys go in as b, a, c, d, so insertion order and sorted order give different texts. The
// array holds one value of each scalar kind, and c and d are the two empty containers, which the
// indented form has to keep on one line.
Json sample_document() {
    Json doc = Json::object();
    doc["b"] = 1;
    doc["a"] = Json::array({1, 2.5, "x", nullptr, true});
    doc["c"] = Json::object();
    doc["d"] = Json::array();
    return doc;
}

// The separators are a comma with a blank and a colon with a blank, and empty containers have
// nothing between their brackets.
TEST(JsonDumps, OneLineKeepsInsertionOrderWithPythonSeparators) {
    EXPECT_EQ(json_dumps(sample_document()), R"({"b": 1, "a": [1, 2.5, "x", null, true], "c": {}, "d": []})");
}

// With an indent the line break takes the place of the blank after a comma, so no line ends in a
// blank; the blank after the colon stays.
TEST(JsonDumps, IndentedUsesCommaWithoutBlankAndKeepsEmptyContainersInline) {
    EXPECT_EQ(json_dumps_indented(sample_document(), 2),
              "{\n  \"b\": 1,\n  \"a\": [\n    1,\n    2.5,\n    \"x\",\n    null,\n    true\n  ],\n"
              "  \"c\": {},\n  \"d\": []\n}");
}

TEST(JsonDumps, IndentZeroBreaksLinesAndSortKeysOrdersByCodePoint) {
    // Indent 0 is not the same as no indent: every element still gets a line of its own, only with
    // no leading blanks. The third argument turns key sorting on.
    EXPECT_EQ(json_dumps_indented(sample_document(), 0, true),
              "{\n\"a\": [\n1,\n2.5,\n\"x\",\nnull,\ntrue\n],\n\"b\": 1,\n\"c\": {},\n\"d\": []\n}");
    // Sorting looks at the characters and not at their escaped form: Z is U+005A, z is U+007A and
    // é is U+00E9. Sorted by the written text, the key starting with a backslash (0x5C) would land
    // between Z and z.
    Json keys = Json::object();
    keys["\xc3\xa9"] = 1;  // é (U+00E9)
    keys["z"] = 2;
    keys["Z"] = 3;
    JsonDumpOptions options;
    options.sort_keys = true;
    EXPECT_EQ(json_dumps(keys, options), R"({"Z": 3, "z": 2, "\u00e9": 1})");
    // Code-point order, not UTF-16 order: U+1F600 sorts after U+FF21.
    Json wide = Json::object();
    // In UTF-16 the first key starts with the unit D83D, which is below FF21, so a sort by UTF-16
    // units would put it first. The UTF-8 bytes agree with code-point order, since F0 is above EF.
    wide["\xf0\x9f\x98\x80"] = 1;
    wide["\xef\xbc\xa1"] = 2;
    EXPECT_EQ(json_dumps(wide, options), R"({"\uff21": 2, "\ud83d\ude00": 1})");
}

TEST(JsonDumps, CustomSeparators) {
    JsonDumpOptions options;
    // The pair is the item separator followed by the key separator. Both are used exactly as
    // given, so no blank is added after either.
    options.separators = std::make_pair(std::string(","), std::string(":"));
    EXPECT_EQ(json_dumps(sample_document(), options), R"({"b":1,"a":[1,2.5,"x",null,true],"c":{},"d":[]})");
}

TEST(JsonDumps, StringEscapes) {
    // The strings cover a two-byte character, one beyond U+FFFF that needs a surrogate pair, DEL,
    // control characters without a short escape, those with one, and two characters in one string.
    // The slash is written without a backslash.
    const Json strings =
        Json::array({"\xc3\xa9", "\xf0\x9f\x98\x80", "\x7f", "\x01\x1f", "\n\t\"\\/\b\f\r", "\xc3\xbc\xe2\x82\xac"});
    EXPECT_EQ(json_dumps(strings),
              R"(["\u00e9", "\ud83d\ude00", "\u007f", "\u0001\u001f", "\n\t\"\\/\b\f\r", "\u00fc\u20ac"])");
    JsonDumpOptions raw;
    // Without ensure_ascii, DEL and everything beyond ASCII go out as their own bytes. Control
    // characters below 0x20, the quote and the backslash are still escaped, because JSON does not
    // allow them bare within a string.
    raw.ensure_ascii = false;
    EXPECT_EQ(json_dumps(strings, raw),
              "[\"\xc3\xa9\", \"\xf0\x9f\x98\x80\", \"\x7f\", \"\\u0001\\u001f\", \"\\n\\t\\\"\\\\/\\b\\f\\r\", "
              "\"\xc3\xbc\xe2\x82\xac\"]");
    // Keys go through the same escaping as string values.
    Json key = Json::object();
    key["\xd0\xba\xd0\xbb\xd1\x8e\xd1\x87"] = 1;
    EXPECT_EQ(json_dumps(key), R"({"\u043a\u043b\u044e\u0447": 1})");
}

TEST(JsonDumps, InvalidUtf8BytesBecomeReplacementCharacters) {
    // The literal is split after \xff because b is a hex digit and would otherwise be read as part
    // of the escape. The stray byte FF and the unfinished sequence C3 at the end become one U+FFFD
    // each, and the b between them is kept.
    EXPECT_EQ(json_dumps(Json("a\xff"
                              "b\xc3")),
              R"("a\ufffdb\ufffd")");
    // ED A0 80 would be U+D800, which is not valid in UTF-8, so each of the three bytes gets a
    // replacement character of its own.
    EXPECT_EQ(json_dumps(Json("\xed\xa0\x80")), R"("\ufffd\ufffd\ufffd")");  // an encoded surrogate
}

TEST(JsonDumps, FloatsAsPythonReprAndBareNonFinite) {
    // The expected texts are the shortest digits that read back as the same double. Fixed notation
    // runs from 0.0001 to just below 1e16: 9999999999999998.0 stays fixed while 1e16 becomes
    // 1e+16, and 1e-05 already has an exponent, of at least two digits. A whole number keeps its
    // .0 so that it reads back as a float. 9007199254740993 is 2^53 + 1, which no double holds,
    // hence the 2 at the end of its text.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {3.0, "3.0"},
        {0.1, "0.1"},
        {1e-05, "1e-05"},
        {1e16, "1e+16"},
        {1e15, "1000000000000000.0"},
        {0.0001, "0.0001"},
        {1.5e300, "1.5e+300"},
        {-0.0, "-0.0"},
        {123456789.123, "123456789.123"},
        {5e-324, "5e-324"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
        {0.1 + 0.2, "0.30000000000000004"},
        {2.5e-05, "2.5e-05"},
        {1e22, "1e+22"},
        {1.23e22, "1.23e+22"},
        {12345678901234567.0, "1.2345678901234568e+16"},
        {123456789012345678.0, "1.2345678901234568e+17"},
        {9999999999999998.0, "9999999999999998.0"},
        {9007199254740993.0, "9007199254740992.0"},
        {-1e-7, "-1e-07"},
        {100.0, "100.0"},
        {1234.5e-10, "1.2345e-07"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const auto& c : cases) EXPECT_EQ(json_dumps(Json(c.value)), c.text) << c.text;
    // float_repr uses Python's own spelling, nan and inf, whereas the JSON writer uses NaN and
    // Infinity. The two are not interchangeable, since the reader takes only the JSON spelling.
    EXPECT_EQ(float_repr(std::numeric_limits<double>::quiet_NaN()), "nan");
    EXPECT_EQ(float_repr(-std::numeric_limits<double>::infinity()), "-inf");
    // The largest unsigned 64-bit value must not pass through a signed integer or a double on its
    // way out; the first would print -1 and the second would round it.
    EXPECT_EQ(json_dumps(Json::array({1, -7, std::uint64_t{18446744073709551615ULL}})),
              "[1, -7, 18446744073709551615]");
}

TEST(JsonDumps, NonFiniteRejectedWhenNotAllowed) {
    JsonDumpOptions strict;
    strict.allow_nan = false;
    // The value sits inside an array, so the check has to reach nested values and not just the top
    // one.
    EXPECT_THROW(json_dumps(Json::array({std::nan("")}), strict), std::invalid_argument);
    EXPECT_EQ(json_dumps(Json::array({1.5}), strict), "[1.5]");
}

TEST(JsonLoads, AcceptsNonFiniteNumbersAndKeepsNumberKinds) {
    // Blanks around the text are accepted. The position in the list is the index used below, so a
    // new number belongs at the end or the indexes have to move with it.
    const Json v = json_loads(
        " [NaN, Infinity, -Infinity, 1, -0, 2.5, 1e3, 1E400, -1e400, 1e-400, -0.0,"
        " 18446744073709551615, 18446744073709551616, -9223372036854775809] ");
    ASSERT_EQ(v.size(), 14u);
    EXPECT_TRUE(std::isnan(v[0].get<double>()));
    EXPECT_EQ(v[1].get<double>(), std::numeric_limits<double>::infinity());
    EXPECT_EQ(v[2].get<double>(), -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(v[3].is_number_integer());
    EXPECT_EQ(v[3].get<std::int64_t>(), 1);
    // Without a fraction or exponent -0 is an integer, and integers have no negative zero, so its
    // sign is lost. The float -0.0 further on keeps its sign, which needs signbit because -0.0 ==
    // 0.0.
    EXPECT_TRUE(v[4].is_number_integer());
    EXPECT_TRUE(v[5].is_number_float());
    EXPECT_TRUE(v[6].is_number_float());
    EXPECT_EQ(v[6].get<double>(), 1000.0);
    // A number too large for a double becomes infinity with its sign instead of an error, and one
    // too small, such as 1e-400, becomes zero.
    EXPECT_EQ(v[7].get<double>(), std::numeric_limits<double>::infinity());
    EXPECT_EQ(v[8].get<double>(), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(v[9].get<double>(), 0.0);
    EXPECT_TRUE(std::signbit(v[10].get<double>()));
    EXPECT_TRUE(v[11].is_number_unsigned());
    EXPECT_EQ(v[11].get<std::uint64_t>(), 18446744073709551615ULL);
    // Integers beyond 64 bits stay exact.
    EXPECT_EQ(big_integer_digits(v[12]), "18446744073709551616");
    EXPECT_EQ(big_integer_digits(v[13]), "-9223372036854775809");
}

TEST(JsonLoads, StringsEscapesAndDuplicateKeys) {
    const Json v = json_loads(R"({"b": "\u00e9\ud83d\ude00\n\/", "a": 1, "b": 2, "lone": "\ud800x", "raw": "é"})");
    ASSERT_TRUE(v.is_object());
    // A repeated key keeps its first position and takes the last value.
    EXPECT_EQ(json_dumps(v), R"({"b": 2, "a": 1, "lone": "\ufffdx", "raw": "\u00e9"})");
    EXPECT_EQ(json_loads(R"("\u00e9\ud83d\ude00\n\/")").get<std::string>(), "\xc3\xa9\xf0\x9f\x98\x80\n/");
}

TEST(JsonLoads, LargeObjectsKeepFirstPositionAndLastValue) {
    // Enough members that the parser indexes the keys; every key appears twice, the second time
    // with another value, and a quarter of a million members must load promptly.
    constexpr int n = 250000;
    // The keys run from k249999 down to k0, so the expected order is neither sorted by number nor
    // that of a reversed index. A value is i * 2 + pass: k0 is 0 in the first pass and 1 in the
    // second, and the 1 must win.
    std::string text = "{";
    for (int pass = 0; pass < 2; ++pass)
        for (int i = n - 1; i >= 0; --i)
            text += "\"k" + std::to_string(i) + "\": " + std::to_string(i * 2 + pass) + ",";
    // The closing member has no comma after it, which makes the text valid after the loop's
    // trailing comma. It also gives k7 a third value, so the last one must win even after the key
    // was already replaced once.
    text += "\"k7\": -1}";
    const Json v = json_loads(text);
    ASSERT_EQ(v.size(), static_cast<std::size_t>(n));
    auto it = v.begin();
    EXPECT_EQ(it.key(), "k" + std::to_string(n - 1));
    // For the first key this is 249999 * 2 + 1 = 499999, the second pass's value at the first
    // pass's position.
    EXPECT_EQ(it.value(), (n - 1) * 2 + 1);
    EXPECT_EQ(v.at("k7"), -1);
    EXPECT_EQ(v.at("k0"), 1);
    EXPECT_EQ(std::prev(v.end()).key(), "k0");
}

// What parsed values may hold on the heap is bounded by the text's size: a text of many values
// in few bytes is refused, before anything is built when its values need more than the bound at
// the least, while it is read otherwise (long texts, growing containers).
TEST(JsonLoads, ValuesBeyondTheMemoryBoundOfTheTextAreRefused) {
    // The budget is the bound in bytes handed to json_loads in place of the one it derives from
    // the text's size; loads says whether the text has to fit within it.
    struct Case {
        const char* name;
        std::string text;
        std::size_t budget;
        bool loads;
    };
    // Gives 1001 empty arrays in 1 + 3000 + 3 = 3004 bytes. A bound of 20000 leaves less than 20
    // bytes for each of them.
    std::string empties = "[";
    for (int i = 0; i < 1000; ++i) empties += "[],";
    empties += "[]]";
    std::string texts = "[";
    for (int i = 0; i < 10; ++i) texts += "\"" + std::string(40, 'a') + "\",";
    texts += "\"\"]";
    std::string keys = "{";
    for (int i = 0; i < 100; ++i) keys += "\"key number " + std::to_string(i) + " of the object\": [],";
    keys += "\"last\": 0}";
    const std::vector<Case> cases = {
        {"empty arrays, ample bound", empties, std::size_t{1} << 20, true},
        {"empty arrays, small bound", empties, 20000, false},
        {"long texts, ample bound", texts, 4096, true},
        {"long texts, bound below their buffers", texts, 900, false},
        {"indexed object, ample bound", keys, std::size_t{1} << 20, true},
        {"indexed object, small bound", keys, 14000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.loads) {
            // A bound that is large enough must not alter the result, so the document is compared
            // with the one loaded under the default bound.
            EXPECT_EQ(json_dumps(json_loads(c.text, c.budget)), json_dumps(json_loads(c.text)));
            continue;
        }
        try {
            json_loads(c.text, c.budget);
            ADD_FAILURE() << "loaded";
        } catch (const JsonDecodeError& e) {
            const std::string expected = "Too many values for a text of " + std::to_string(c.text.size()) + " bytes: ";
            // rfind with position 0 can match only at the start, so this is a prefix test. The
            // rest of the message is left open; only the part up to the text's size is fixed, for
            // example "Too many values for a text of 3004 bytes: ".
            EXPECT_EQ(std::string(e.what()).rfind(expected, 0), 0u) << e.what();
        }
    }
    // The default bound: three times the text and a constant, so a text of millions of empty
    // arrays (16 times its size as values) is refused, and any small text loads.
    EXPECT_EQ(json_value_budget(1000), 3000 + JSON_VALUE_BYTES_CONSTANT);
    // The text is 9,000,004 bytes long, so its bound is 27,000,012 bytes plus the constant, or
    // about nine bytes for each array.
    std::string millions = "[";
    for (int i = 0; i < 3'000'000; ++i) millions += "[],";
    millions += "[]]";
    EXPECT_THROW(json_loads(millions), JsonDecodeError);
    EXPECT_EQ(json_loads(empties).size(), 1001u);
}

TEST(JsonLoads, ErrorMessagesNameTheProblemAndPlace) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"", "Expecting value: line 1 column 1 (char 0)"},
        {"[1,]", "Expecting value: line 1 column 4 (char 3)"},
        {R"({"a" 1})", "Expecting ':' delimiter: line 1 column 6 (char 5)"},
        {"[1] x", "Extra data: line 1 column 5 (char 4)"},
        {"\n\n  [1 2]", "Expecting ',' delimiter: line 3 column 6 (char 7)"},
        {"{\"\xc3\xa9\": x}", "Expecting value: line 1 column 7 (char 6)"},
        {"\"abc", "Unterminated string starting at: line 1 column 1 (char 0)"},
        {"\"a\x01\"", "Invalid control character at: line 1 column 3 (char 2)"},
        {R"("\q")", "Invalid \\escape: line 1 column 2 (char 1)"},
        {R"("\u12")", "Invalid \\uXXXX escape: line 1 column 3 (char 2)"},
        {R"({"a":1,})", "Expecting property name enclosed in double quotes: line 1 column 8 (char 7)"},
        {"[01]", "Expecting ',' delimiter: line 1 column 3 (char 2)"},
        {"-NaN", "Expecting value: line 1 column 1 (char 0)"},
        {"\xef\xbb\xbf[]", "Unexpected UTF-8 BOM (decode using utf-8-sig): line 1 column 1 (char 0)"},
        {"{1:2}", "Expecting property name enclosed in double quotes: line 1 column 2 (char 1)"},
    };
    for (const auto& c : cases) {
        try {
            json_loads(c.text);
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const JsonDecodeError& e) {
            // The whole message is compared, since it is the text a user sees and the position is
            // part of it.
            EXPECT_STREQ(e.what(), c.message) << c.text;
        }
    }
    EXPECT_FALSE(try_json_loads("[\"\xff\"]").has_value());              // not UTF-8
    // The brackets are never closed either, so the text is invalid in any case; the point is that
    // the call comes back with an empty optional instead of using up the stack. A hundred levels
    // still have to load.
    EXPECT_FALSE(try_json_loads(std::string(100000, '[')).has_value());  // nesting is bounded
    EXPECT_TRUE(try_json_loads(std::string(100, '[') + std::string(100, ']')).has_value());
}

TEST(JsonLoads, ReadsBackWhatTheWriterWrites) {
    Json doc = sample_document();
    doc["nested"] = Json::object({{"x", Json::array({0.1, -0.0, 1e-05, std::numeric_limits<double>::infinity()})},
                                  {"t", "\xe2\x82\xac \"q\" \\"}});
    // The three rounds combine the options: -1 leaves the indent unset and gives one line of
    // ASCII, 0 writes raw UTF-8 over several lines, and 4 sorts the keys.
    for (int indent : {-1, 0, 4}) {
        JsonDumpOptions options;
        if (indent >= 0) options.indent = indent;
        options.sort_keys = indent == 4;
        options.ensure_ascii = indent != 0;
        const std::string text = json_dumps(doc, options);
        // Texts are compared and not values, because -0.0 equals 0.0 as a value and a lost sign
        // would go unnoticed. It also shows a changed key order or an integer that came back as a
        // float.
        EXPECT_EQ(json_dumps(json_loads(text), options), text);
    }
}

// The order of choice is signed 64-bit, then unsigned 64-bit, then a binary value that carries the
// digits. So 9223372036854775808, one above the signed maximum, is unsigned, while
// -9223372036854775809, one below the minimum, has to be binary. Leading zeros and the sign of
// zero are dropped first, so equal numbers get equal forms.
TEST(JsonBigInteger, MakeChoosesTheSmallestExactForm) {
    const struct {
        const char* digits;
        Json::value_t type;
        const char* text;
    } cases[] = {
        {"0", Json::value_t::number_integer, "0"},
        {"-0", Json::value_t::number_integer, "0"},
        {"-000", Json::value_t::number_integer, "0"},
        {"007", Json::value_t::number_integer, "7"},
        {"-9223372036854775808", Json::value_t::number_integer, "-9223372036854775808"},
        {"9223372036854775808", Json::value_t::number_unsigned, "9223372036854775808"},
        {"18446744073709551615", Json::value_t::number_unsigned, "18446744073709551615"},
        {"18446744073709551616", Json::value_t::binary, "18446744073709551616"},
        {"-9223372036854775809", Json::value_t::binary, "-9223372036854775809"},
        {"-00018446744073709551616", Json::value_t::binary, "-18446744073709551616"},
    };
    for (const auto& c : cases) {
        const Json value = make_big_integer(c.digits);
        EXPECT_EQ(value.type(), c.type) << c.digits;
        EXPECT_EQ(is_big_integer(value), c.type == Json::value_t::binary) << c.digits;
        EXPECT_EQ(json_dumps(value), c.text) << c.digits;
        EXPECT_EQ(json_integer_digits(value), std::optional<std::string>(c.text)) << c.digits;
    }
    // The same number made directly and read from text must compare equal, which holds only when
    // both ways strip the zeros and store the digits alike.
    EXPECT_EQ(make_big_integer("-000123456789012345678901234567890"), json_loads("-123456789012345678901234567890"));
    // Only an optional minus and ASCII digits are accepted. The last entry is U+0663, a digit in
    // Unicode but not in ASCII.
    for (const char* bad : {"", "-", "+1", "1.0", " 1", "1 ", "1a", "--1", "0x10", "\xd9\xa3"})
        EXPECT_THROW(make_big_integer(bad), std::invalid_argument) << bad;
    // big_integer_digits throws on an ordinary integer, whereas json_integer_digits serves every
    // integer form and answers other values, 1.0 and true included, with an empty optional.
    EXPECT_THROW(big_integer_digits(Json(5)), std::invalid_argument);
    for (const Json& other : {Json(true), Json(1.0), Json("1"), Json(), Json::array({1})})
        EXPECT_FALSE(json_integer_digits(other).has_value()) << json_dumps(other);
    // Binary values other than big integers still cannot be written.
    EXPECT_THROW(json_dumps(Json::binary({'1', '2'})), std::invalid_argument);
    // Being binary with digits as its content is not enough: without the marking that
    // make_big_integer gives, or with a different subtype such as 7, the writer throws.
    EXPECT_THROW(json_dumps(Json::binary({'1', '2'}, 7)), std::invalid_argument);
    EXPECT_FALSE(is_big_integer(Json::binary({'1', '2'})));
}

TEST(JsonBigInteger, SurviveReadAndWriteUnchanged) {
    // This is -10^400, far beyond the largest double of about 1.8e308, so any detour through
    // floating point would show.
    const std::string huge = "-1" + std::string(400, '0');
    const std::string text = R"({"a": [18446744073709551616, -9223372036854775809, 5, 2.5], "b": )" + huge + "}";
    const Json doc = json_loads(text);
    EXPECT_TRUE(is_big_integer(doc["b"]));
    EXPECT_EQ(json_dumps(doc), text);
    EXPECT_EQ(
        json_dumps_indented(doc, 1, true),
        "{\n \"a\": [\n  18446744073709551616,\n  -9223372036854775809,\n  5,\n  2.5\n ],\n \"b\": " + huge + "\n}");
    EXPECT_EQ(json_loads(json_dumps(doc)), doc);
    // 18446744073709551616 is 2^64, a power of two that a double holds exactly, so the comparison
    // needs no tolerance.
    EXPECT_EQ(big_integer_to_double(doc["a"][0]), 18446744073709551616.0);
    // The result is empty and not infinity, unlike the reader's treatment of 1E400, so a caller
    // can tell that the number did not fit.
    EXPECT_FALSE(big_integer_to_double(doc["b"]).has_value());  // beyond the double range
    EXPECT_FALSE(big_integer_to_double(Json(5)).has_value());
}

TEST(JsonFiles, AtomicWriteReplacesTheWholeFileAndLeavesNothingElse) {
    const auto dir = test::scratch_dir("json_io_atomic");
    const auto file = dir / "out.json";
    ASSERT_TRUE(write_file_atomic(file, "first version, rather long"));
    // The second text is shorter than the first, so writing over the old bytes without cutting the
    // file would leave a visible tail.
    ASSERT_TRUE(write_file_atomic(file, "second"));
    EXPECT_EQ(read_file(file).value_or(""), "second");
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir)) ++entries;
    EXPECT_EQ(entries, 1);
    // A folder that does not exist is not created; the write reports failure.
    EXPECT_FALSE(write_file_atomic(dir / "missing" / "out.json", "x"));
    EXPECT_FALSE(read_file(dir / "missing.json").has_value());
}

// The files written through a temporary file (projects, settings, shortcut sets, timelines): a new
// file gets the mode of any new file under the umask; a replaced file keeps its mode.
TEST(JsonFiles, AtomicWriteGivesTheUmaskModeOrKeepsTheModeOfTheReplacedFile) {
    const auto dir = test::scratch_dir("json_io_modes");
    const auto file = dir / "out.json";
    struct Case {
        mode_t umask;
        bool replace;  // over an existing 0644 file
        unsigned expected;
    };
    // A new file asks for 0666 and loses the umask's bits: 0666 without 022 is 0644, and without
    // 077 it is 0600. The last case tells the two rules apart, since a replacement treated as a
    // new file would come out as 0600 instead of 0644.
    for (const Case c :
         {Case{022, false, 0644}, Case{077, false, 0600}, Case{022, true, 0644}, Case{077, true, 0644}}) {
        std::filesystem::remove(file);
        if (c.replace) {
            ASSERT_TRUE(write_file_atomic(file, "previous"));
            ::chmod(file.c_str(), 0644);
        }
        // The umask belongs to the whole process, so the old one is kept and set again right after
        // the write under test.
        const mode_t old = ::umask(c.umask);
        ASSERT_TRUE(write_file_atomic(file, "{}"));
        ::umask(old);
        // The word struct is needed because the function stat hides the type of the same name.
        struct stat st {};
        ASSERT_EQ(::stat(file.c_str(), &st), 0);
        // st_mode also holds the file type, so the mask leaves just the permission bits.
        EXPECT_EQ(st.st_mode & 0777, c.expected)
            << std::oct << "umask " << c.umask << (c.replace ? " replacing" : " new");
    }
}

// A write that fails at any step, for texts small and large (a buffered writer hides the failure of
// a small one until it is too late): the old file stays byte for byte, nothing is left beside it, and
// the reason is given.
TEST(JsonFiles, AFailedStepKeepsTheOldFileAndGivesTheReason) {
    const auto dir = test::scratch_dir("json_io_faults");
    const auto file = dir / "out.json";
    const std::string before = "the old content, which must survive";
    struct Case {
        AtomicWriteStep step;
        int error_number;
        std::string reason;
    };
    // Each case makes one step fail with an errno value. A full disk and an exceeded quota share
    // one message, and the other reasons are the system's own text for the error.
    for (const Case& c : {Case{AtomicWriteStep::OPEN, EACCES, "Permission denied"},
                          Case{AtomicWriteStep::WRITE, ENOSPC, DISK_FULL_MESSAGE},
                          Case{AtomicWriteStep::WRITE, EDQUOT, DISK_FULL_MESSAGE},
                          Case{AtomicWriteStep::SYNC, EIO, "Input/output error"},
                          Case{AtomicWriteStep::RENAME, EXDEV, "Invalid cross-device link"}}) {
        for (const std::size_t size : {std::size_t{1}, std::size_t{100}, std::size_t{16000}, std::size_t{300000}}) {
            ASSERT_TRUE(write_file_atomic(file, before));
            // The hook is asked at each step: 0 lets the step run, and any other number makes it
            // fail with that errno. It refers to c, so it must not outlive this round.
            set_atomic_write_fault([&](AtomicWriteStep step) { return step == c.step ? c.error_number : 0; });
            std::string error;
            const bool written = write_file_atomic(file, std::string(size, 'x'), &error);
            // Cleared before anything else is written, or the next round's write of the old
            // content would fail too.
            set_atomic_write_fault({});
            EXPECT_FALSE(written) << size;
            // The reason names the file the caller asked for and not the temporary one, whose name
            // would mean nothing to a user.
            EXPECT_EQ(error, file.string() + ": " + c.reason) << size;
            EXPECT_EQ(read_file(file).value_or(""), before) << size;
            int entries = 0;
            for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir)) ++entries;
            EXPECT_EQ(entries, 1) << "a temporary file stayed behind, size " << size;
        }
    }
}

// Once the new file is renamed into place the write is done: a folder that then fails to sync is no
// failure, since the old file is gone and the new one is complete.
TEST(JsonFiles, AFolderThatFailsToSyncAfterTheRenameStillCountsAsWritten) {
    const auto dir = test::scratch_dir("json_io_folder_sync");
    const auto file = dir / "out.json";
    ASSERT_TRUE(write_file_atomic(file, "the old content"));
    // Of all the steps only the folder's sync fails here, and it comes after the rename, so the
    // new content is already visible under the final name.
    set_atomic_write_fault([](AtomicWriteStep step) { return step == AtomicWriteStep::FOLDER_SYNC ? EIO : 0; });
    std::string error;
    const bool written = write_file_atomic(file, "the new content", &error);
    set_atomic_write_fault({});
    EXPECT_TRUE(written) << error;
    EXPECT_EQ(read_file(file).value_or(""), "the new content");
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir)) ++entries;
    EXPECT_EQ(entries, 1);
}

// The same with a real failing write: the file size limit makes the system refuse the bytes beyond
// it, as a full disk does.
TEST(JsonFiles, AWriteTheSystemRefusesKeepsTheOldFile) {
    const auto dir = test::scratch_dir("json_io_fsize");
    const auto file = dir / "settings.conf";
    const std::string before(4264, 'o');
    // The old content is 4264 bytes, so the sizes lie on both sides of it. All exceed the limit of
    // one byte; with 2 bytes the first still fits and the second is refused.
    for (const std::size_t size : {std::size_t{2}, std::size_t{700}, std::size_t{16384}, std::size_t{100000}}) {
        ASSERT_TRUE(write_file_atomic(file, before));
        rlimit old_limit{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
        // By default SIGXFSZ ends the process. Ignored, it lets the write return EFBIG, whose text
        // is "File too large". This has to happen before the limit is lowered, and the handler
        // comes back only after the limit is raised again.
        const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_limit;
        // Only the soft limit is lowered. The hard limit stays, because an unprivileged process
        // could not raise it again. The old content is written before this point, since it would
        // not fit either.
        limit.rlim_cur = 1;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
        std::string error;
        const bool written = write_file_atomic(file, std::string(size, 'n'), &error);
        setrlimit(RLIMIT_FSIZE, &old_limit);
        std::signal(SIGXFSZ, old_handler);
        EXPECT_FALSE(written) << size;
        EXPECT_EQ(error, file.string() + ": File too large") << size;
        EXPECT_EQ(read_file(file).value_or(""), before) << size;
    }
}

// The first write into a folder removes what a killed writer of such files left there, and only
// that; later writes into the same folder do not read the folder again.
TEST(JsonFiles, TheFirstWriteIntoAFolderRemovesAKilledWritersTemporaries) {
    const auto dir = test::scratch_dir("json_io_stale");
    // A child that has ended supplies a process number that belongs to no running writer. It
    // leaves with _exit so that it neither runs the test program's exit handlers nor flushes its
    // buffers a second time. The wait is needed because an ended child keeps its number until it
    // is collected.
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    const std::string dead = std::to_string(child);
    // The two names differ in the part after the process number: w3 marks a file of this kind of
    // writer, while the plain 0 belongs to an export. With process 4711 the first would be
    // .settings.conf.4711-w3.partial.
    const auto own = dir / (".settings.conf." + dead + "-w3.partial");
    const auto export_temp = dir / (".clip.mp4." + dead + "-0.partial");
    // Planted with the test helper, since a write_file_atomic here would already be the folder's
    // first write and use up its one clean-up.
    test::write_text(own, "x");
    test::write_text(export_temp, "x");
    ASSERT_TRUE(write_file_atomic(dir / "settings.conf", "a"));
    EXPECT_FALSE(std::filesystem::exists(own));
    EXPECT_TRUE(std::filesystem::exists(export_temp));  // an export's: its own clean-up decides
    // The same leftover is put back, and its survival of the second write shows that the folder
    // was not searched again.
    test::write_text(own, "x");
    ASSERT_TRUE(write_file_atomic(dir / "settings.conf", "b"));
    EXPECT_TRUE(std::filesystem::exists(own));
}

// A link is followed: the file it names gets the new content and the link stays a link.
TEST(JsonFiles, AtomicWriteThroughALinkReplacesTheFileItNames) {
    const auto dir = test::scratch_dir("json_io_link");
    ASSERT_TRUE(write_file_atomic(dir / "real.json", "old"));
    // The target is relative, so it is resolved from the link's own folder and not from the
    // working directory. A rename onto the link's path would turn the link into an ordinary file
    // and leave real.json with the old text.
    std::filesystem::create_symlink("real.json", dir / "link.json");
    ASSERT_TRUE(write_file_atomic(dir / "link.json", "new"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.json"));
    EXPECT_EQ(read_file(dir / "real.json").value_or(""), "new");
}

TEST(JsonFraction, FileForm) {
    // The fraction is reduced and the sign sits in the numerator: -6/4 is written as -3 and 2.
    EXPECT_EQ(json_dumps(fraction_to_json(splicora::Fraction(-6, 4))), R"({"_type": "Fraction", "num": -3, "den": 2})");
    // Assigning a fraction to a Json uses the implicit conversion, which has to give the same form
    // as fraction_to_json.
    const Json implicit = splicora::Fraction(1, 30000);
    EXPECT_EQ(json_dumps(implicit), R"({"_type": "Fraction", "num": 1, "den": 30000})");
    EXPECT_EQ(fraction_from_json(json_loads(R"({"_type": "Fraction", "num": 1001, "den": 30000})")),
              splicora::Fraction(1001, 30000));
    // The order of the members does not matter, and a fraction that is not in lowest terms is
    // accepted and reduced, here from 2/4 to 1/2.
    EXPECT_EQ(fraction_from_json(json_loads(R"({"den": 4, "num": 2, "_type": "Fraction"})")), splicora::Fraction(1, 2));
    EXPECT_EQ(fraction_from_json(json_loads(R"({"_type": "Fraction", "num": 18446744073709551615, "den": 1})")),
              splicora::Fraction::from_strings("18446744073709551615", "1"));
    // The denominator is 2^65, so the reader has to take a part that is held as a big integer; -2
    // over 2^65 reduces to -1 over 2^64.
    EXPECT_EQ(fraction_from_json(json_loads(R"({"_type": "Fraction", "num": -2, "den": 36893488147419103232})")),
              splicora::Fraction::from_strings("-1", "18446744073709551616"));
    // Each of these is valid JSON but no fraction: a zero denominator, a part that is no integer,
    // a missing part, a tag that is absent or in another case, or something other than an object.
    // The answer is an empty optional and not an exception.
    const char* not_fractions[] = {
        R"({"_type": "Fraction", "num": 1, "den": 0})",
        R"({"_type": "Fraction", "num": 1.5, "den": 2})",
        R"({"_type": "Fraction", "num": "1", "den": 2})",
        R"({"_type": "Fraction", "num": 1})",
        R"({"_type": "fraction", "num": 1, "den": 2})",
        R"({"num": 1, "den": 2})",
        R"([1, 2])",
        R"(0.5)",
        R"(null)",
    };
    for (const char* text : not_fractions) EXPECT_FALSE(fraction_from_json(json_loads(text)).has_value()) << text;
}

TEST(JsonFraction, PartsBeyondSixtyFourBitsAreExact) {
    // A double is an integer over a power of two, so 0.0004 becomes 7378697629483821 over 2^64,
    // its exact binary value and not 1/2500. The third case has a numerator of 100 digits over
    // 2^70 + 1, and the last is a whole number just past the unsigned 64-bit range.
    const struct {
        splicora::Fraction value;
        std::string text;
    } cases[] = {
        {splicora::Fraction::from_double(0.0004),
         R"({"_type": "Fraction", "num": 7378697629483821, "den": 18446744073709551616})"},
        {splicora::Fraction::from_double(1e-300),
         R"({"_type": "Fraction", "num": 6032057205060441, "den": 6032057205060440848842124543157735677050252251748)"
         R"(505781796615064961622344493727293370973578138265743708225425014400837164813540499979063179105919597766951)"
         R"(022193355091707896034850684039059079180396788349106095584290087446076413771468940477241550670753145517602)"
         R"(931224392424029547429993824129889235158145614364972941312})"},
        {splicora::Fraction::from_strings("-1" + std::string(98, '0') + "7", "1180591620717411303425"),
         R"({"_type": "Fraction", "num": -1)" + std::string(98, '0') + R"(7, "den": 1180591620717411303425})"},
        {splicora::Fraction::from_strings("18446744073709551616", "1"),
         R"({"_type": "Fraction", "num": 18446744073709551616, "den": 1})"},
    };
    for (const auto& c : cases) {
        const Json json = fraction_to_json(c.value);
        EXPECT_EQ(json_dumps(json), c.text);
        // Reading is checked twice, from the value as built and from its text loaded again, since
        // the parts of the two come from different code: fraction_to_json and the parser.
        EXPECT_EQ(fraction_from_json(json), c.value) << c.text;
        EXPECT_EQ(fraction_from_json(json_loads(c.text)), c.value) << c.text;
    }
}

}  // namespace
}  // namespace vlr
