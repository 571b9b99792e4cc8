/*
 * These tables fix how loosely typed JSON values become typed settings. The plain functions take a
 * default and return it when a value cannot be used, while the "or none" variants return an empty
 * optional instead. Numeric results are then clamped to optional bounds, but a default is passed
 * through unclamped. The last cases for numbers feed in integers wider than 64 bits, which come
 * from json_loads rather than from a Json constructor.
 */
#include "vlr/core/validation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace vlr {
namespace {

const double INF = std::numeric_limits<double>::infinity();
const double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr std::int64_t I64_MAX = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t I64_MIN = std::numeric_limits<std::int64_t>::min();

// Whitespace counts as text here and is neither trimmed nor rejected; an empty string or another
// type gives the default. coerce_string_or_none is the stricter counterpart.
TEST(CoerceString, NonEmptyTextOnly) {
    EXPECT_EQ(coerce_string(Json("  "), "x"), "  ");
    EXPECT_EQ(coerce_string(Json(""), "x"), "x");
    EXPECT_EQ(coerce_string(Json(5), "x"), "x");
    EXPECT_EQ(coerce_string(Json(true), "x"), "x");
    EXPECT_EQ(coerce_string(Json(), "x"), "x");
    EXPECT_EQ(coerce_string(Json::array({"a"}), "x"), "x");
    EXPECT_EQ(coerce_string(Json(" a b "), "x"), " a b ");
}

TEST(CoerceInt, Table) {
    using O = std::optional<std::int64_t>;
    // Fractions are cut towards zero, so -2.9 gives -2. Text may have surrounding whitespace, a
    // sign and single underscores between digits; a fraction, exponent or hex prefix makes it
    // unusable, so "1e3" gives the default 4. NaN and both infinities also give the default, even
    // with a bound set: -INF with a minimum of 0 yields 5, not 0. Finite values out of range are
    // clamped instead, first to the caller's bounds and otherwise to the 64-bit limits, so 1e300
    // gives 100 with a maximum of 100 and I64_MAX without one.
    const struct {
        Json value;
        std::int64_t default_value;
        O min_val, max_val;
        std::int64_t expected;
    } cases[] = {
        {Json(), 7, 10, {}, 7},  // the default is never clamped
        {Json(true), 0, {}, {}, 1},
        {Json(false), 9, {}, {}, 0},
        {Json(2.9), 0, {}, {}, 2},
        {Json(-2.9), 0, {}, {}, -2},
        {Json(0.9999), 5, {}, {}, 0},
        {Json(" 42 "), 0, {}, {}, 42},
        {Json("\t-17\n"), 0, {}, {}, -17},
        {Json("+8"), 0, {}, {}, 8},
        {Json("007"), 0, {}, {}, 7},
        {Json("1_000"), 0, {}, {}, 1000},
        {Json("1__000"), 3, {}, {}, 3},
        {Json("_1"), 3, {}, {}, 3},
        {Json("1_"), 3, {}, {}, 3},
        {Json("3.7"), 0, {}, {}, 0},
        {Json("1e3"), 4, {}, {}, 4},
        {Json("0x10"), 4, {}, {}, 4},
        {Json(""), 5, {}, {}, 5},
        {Json("   "), 5, {}, {}, 5},
        {Json("- 5"), 5, {}, {}, 5},
        {Json("\xd9\xa3"), 0, {}, {}, 3},  // ARABIC-INDIC DIGIT THREE
        {Json("\xe2\x80\x83"
              "12\xe3\x80\x80"),
         0,
         {},
         {},
         12},  // em space and ideographic space
        {Json(NaN), 5, {}, {}, 5},
        {Json(INF), 5, {}, {}, 5},
        {Json(-INF), 5, 0, {}, 5},
        {Json(-4), 0, 0, {}, 0},
        {Json(99), 0, {}, 10, 10},
        {Json(7), 0, 10, 5, 5},  // the lower bound first, then the upper
        {Json(3), 0, 1, 5, 3},
        {Json::array({1}), 3, {}, {}, 3},
        {Json::object({{"a", 1}}), 3, {}, {}, 3},
        {Json(1e300), 0, {}, 100, 100},
        {Json(-1e300), 0, -100, {}, -100},
        {Json(1e300), 0, {}, {}, I64_MAX},
        {Json(std::uint64_t{18446744073709551615ULL}), 0, {}, 50, 50},
        {Json("99999999999999999999999"), 0, {}, {}, I64_MAX},
        {Json("-99999999999999999999999"), 0, {}, {}, I64_MIN},
        {Json("-9223372036854775808"), 0, {}, {}, I64_MIN},
        {Json("9223372036854775807"), 0, {}, {}, I64_MAX},
    };
    // Printing the JSON value identifies the failing row, as the rows carry no names.
    for (const auto& c : cases)
        EXPECT_EQ(coerce_int(c.value, c.default_value, c.min_val, c.max_val), c.expected) << c.value.dump();
}

TEST(CoerceBool, Table) {
    // Words are matched without regard to case but are not trimmed, so " true" falls back to the
    // default. Numbers and numeric text differ: the number 2 is true because it is not zero, while
    // the text "2" is not a known word and gives the default. NaN and the infinities count as
    // true, both zeros as false. Null, arrays and objects give the default.
    const struct {
        Json value;
        bool default_value;
        bool expected;
    } cases[] = {
        {Json("TRUE"), false, true},    {Json("Off"), true, false}, {Json(" true"), false, false},
        {Json("2"), false, false},      {Json("yes"), false, true}, {Json("On"), false, true},
        {Json("1"), false, true},       {Json("0"), true, false},   {Json("No"), true, false},
        {Json("FALSE"), true, false},   {Json(""), true, true},     {Json(2), false, true},
        {Json(0.0), true, false},       {Json(-0.0), true, false},  {Json(0), true, false},
        {Json(NaN), false, true},       {Json(-INF), false, true},  {Json(), true, true},
        {Json(true), false, true},      {Json(false), true, false}, {Json::array(), true, true},
        {Json::object(), false, false},
    };
    for (const auto& c : cases) EXPECT_EQ(coerce_bool(c.value, c.default_value), c.expected) << c.value.dump();
}

TEST(CoerceFloat, Table) {
    using O = std::optional<double>;
    // Unlike coerce_int, infinity is a valid value here and is clamped like others: "-inf" with a
    // minimum of 0.0 gives 0.0. NaN gives the default, whether it comes as a number or as text.
    // Text that overflows, such as "1e999", becomes infinity and is then clamped to 10.0 if that
    // is the maximum. An underscore has to stand between two digits, so "1_.5" is refused. The
    // last row is 2^53 + 1, which a double cannot hold; it rounds to 2^53.
    const struct {
        Json value;
        double default_value;
        O min_val, max_val;
        double expected;
    } cases[] = {
        {Json("nan"), 1.0, {}, {}, 1.0},
        {Json("-NaN"), 1.0, {}, {}, 1.0},
        {Json(NaN), 1.0, {}, {}, 1.0},
        {Json("-inf"), 1.0, 0.0, {}, 0.0},
        {Json("inf"), 1.0, {}, {}, INF},
        {Json("-Infinity"), 1.0, {}, {}, -INF},
        {Json("+INF"), 1.0, {}, {}, INF},
        {Json("infin"), 1.0, {}, {}, 1.0},
        {Json(" 2.5 "), 0.0, {}, {}, 2.5},
        {Json(true), 0.0, {}, {}, 1.0},
        {Json(false), 3.0, {}, {}, 0.0},
        {Json(1.5), 0.0, 0.0, 1.0, 1.0},
        {Json(-0.5), 0.5, 0.0, 1.0, 0.0},
        {Json(5), 0.0, {}, {}, 5.0},
        {Json(".5"), 0.0, {}, {}, 0.5},
        {Json("5."), 0.0, {}, {}, 5.0},
        {Json("1e3"), 0.0, {}, {}, 1000.0},
        {Json("-1.5E-2"), 0.0, {}, {}, -0.015},
        {Json("1_000.000_1"), 0.0, {}, {}, 1000.0001},
        {Json("1e1_0"), 0.0, {}, {}, 1e10},
        {Json("1e999"), 0.0, {}, {}, INF},
        {Json("1e999"), 0.0, {}, 10.0, 10.0},
        {Json("."), 7.0, {}, {}, 7.0},
        {Json("e3"), 7.0, {}, {}, 7.0},
        {Json("1e"), 7.0, {}, {}, 7.0},
        {Json("1_.5"), 7.0, {}, {}, 7.0},
        {Json("0x10"), 7.0, {}, {}, 7.0},
        {Json(""), 7.0, {}, {}, 7.0},
        {Json(), 7.0, 10.0, {}, 7.0},
        {Json::array({1.0}), 7.0, {}, {}, 7.0},
        {Json(INF), 0.0, {}, {}, INF},
        {Json(INF), 0.0, {}, 2.0, 2.0},
        {Json(std::int64_t{9007199254740993}), 0.0, {}, {}, 9007199254740992.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(coerce_float(c.value, c.default_value, c.min_val, c.max_val), c.expected) << c.value.dump();
}

// Integers beyond 64 bits, as the reader gives them for a settings file.
TEST(CoerceBigInteger, ActsLikeAnExactInteger) {
    // 2^64 is one more than the largest unsigned 64-bit value, and the negative number is one less
    // than I64_MIN, so both are the nearest integers that no longer fit.
    const Json big = json_loads("18446744073709551616");
    const Json negative_big = json_loads("-9223372036854775809");
    // Without this the checks below could pass on an ordinary floating-point value and prove
    // nothing about big integers.
    ASSERT_TRUE(is_big_integer(big));
    ASSERT_TRUE(is_big_integer(negative_big));

    // The sign decides which 64-bit limit is used, and a bound on the other side changes nothing:
    // a minimum of 10 leaves I64_MAX, a maximum of 5 leaves I64_MIN. A bound on the same side
    // wins, as with 50 and -100.
    EXPECT_EQ(coerce_int(big, 0), I64_MAX);
    EXPECT_EQ(coerce_int(big, 0, {}, 50), 50);
    EXPECT_EQ(coerce_int(big, 0, 10), I64_MAX);
    EXPECT_EQ(coerce_int(negative_big, 0), I64_MIN);
    EXPECT_EQ(coerce_int(negative_big, 0, -100), -100);
    EXPECT_EQ(coerce_int(negative_big, 0, {}, 5), I64_MIN);

    EXPECT_TRUE(coerce_bool(big, false));
    EXPECT_TRUE(coerce_bool(negative_big, false));
    // Compared with an optional, so that an empty result would not pass as false.
    EXPECT_EQ(coerce_bool_or_none(big), std::optional<bool>(true));

    // Doubles just above 2^64 are 4096 apart. Adding 2048 lands exactly halfway and goes back to
    // 2^64; adding 2049 goes up to the next double, 2^64 + 4096. A conversion that first cut the
    // digits could miss that difference. Integers too large for a double give the default 7.0, not
    // infinity, which differs from the text "1e999" in the table above.
    const struct {
        std::string text;
        double default_value;
        std::optional<double> max_val;
        double expected;
    } floats[] = {
        {"18446744073709551616", 0.0, {}, 18446744073709551616.0},
        {"18446744073709553664", 0.0, {}, 18446744073709551616.0},  // a tie goes to the even neighbour
        {"18446744073709553665", 0.0, {}, 18446744073709555712.0},
        {"-9223372036854775809", 0.0, {}, -9223372036854775808.0},
        {"18446744073709551616", 0.0, 1.0, 1.0},
        {"1" + std::string(308, '0'), 0.0, {}, 1e308},
        // The last integer that rounds to the largest double, and the first that no longer does.
        {"17976931348623158079372897140530341507993413271003782693617377898044496829276475094664901797758720709633"
         "02864166928879109465555478519404026306574886715058206819089020007083836762738548458177115317644757302700"
         "69855571366959622842914819860834936475292719074168444365510704342711559699508093042880177904174497791",
         0.0,
         {},
         1.7976931348623157e308},
        {"17976931348623158079372897140530341507993413271003782693617377898044496829276475094664901797758720709633"
         "02864166928879109465555478519404026306574886715058206819089020007083836762738548458177115317644757302700"
         "69855571366959622842914819860834936475292719074168444365510704342711559699508093042880177904174497792",
         7.0,
         {},
         7.0},
        {"-1" + std::string(400, '0'), 7.0, {}, 7.0},
    };
    // The text goes through json_loads because a C++ literal could not hold these integers.
    for (const auto& c : floats)
        EXPECT_EQ(coerce_float(json_loads(c.text), c.default_value, {}, c.max_val), c.expected) << c.text;
}

TEST(CoerceStringList, KeepsNonBlankTextsUnchanged) {
    // Blank entries are dropped, and blank includes the ideographic space at the end of the array.
    // Kept entries are not trimmed, so " b " keeps its spaces. Numbers, nulls, booleans and nested
    // arrays are skipped without failing the whole list.
    EXPECT_EQ(
        coerce_string_list(Json::array({"a", " ", "", 3, " b ", nullptr, true, Json::array({"c"}), "\xe3\x80\x80"})),
        (std::vector<std::string>{"a", " b "}));
    // A single text is not wrapped into a one-element list; anything but an array gives an empty
    // one.
    EXPECT_TRUE(coerce_string_list(Json("a")).empty());
    EXPECT_TRUE(coerce_string_list(Json()).empty());
    EXPECT_TRUE(coerce_string_list(Json::object({{"a", "b"}})).empty());
}

TEST(CoerceBoolOrNone, Table) {
    // Null and unknown words give an empty optional, which lets a caller tell "not set" from an
    // explicit false. Recognised words and numbers follow the same rules as coerce_bool.
    EXPECT_EQ(coerce_bool_or_none(Json()), std::nullopt);
    EXPECT_EQ(coerce_bool_or_none(Json("maybe")), std::nullopt);
    EXPECT_EQ(coerce_bool_or_none(Json(false)), false);
    EXPECT_EQ(coerce_bool_or_none(Json(1)), true);
    EXPECT_EQ(coerce_bool_or_none(Json(0.0)), false);
    EXPECT_EQ(coerce_bool_or_none(Json("OFF")), false);
    EXPECT_EQ(coerce_bool_or_none(Json("Yes")), true);
    EXPECT_EQ(coerce_bool_or_none(Json::array({true})), std::nullopt);
}

TEST(CoerceStringOrNone, TrimmedNonEmptyText) {
    EXPECT_EQ(coerce_string_or_none(Json("  abc ")), "abc");
    // Trimming covers Unicode whitespace at both ends, but the space inside the text stays.
    EXPECT_EQ(coerce_string_or_none(Json("\xc2\xa0x y\xe2\x80\xa8")), "x y");  // no-break space, line separator
    // Text that is empty after trimming counts as missing, whereas coerce_string would return the
    // three spaces.
    EXPECT_EQ(coerce_string_or_none(Json("   ")), std::nullopt);
    EXPECT_EQ(coerce_string_or_none(Json(12)), std::nullopt);
    EXPECT_EQ(coerce_string_or_none(Json()), std::nullopt);
}

}  // namespace
}  // namespace vlr
