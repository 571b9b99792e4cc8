/*
 * Pins down exact rational arithmetic and its borders with machine numbers. Values stay in lowest
 * terms with a positive denominator and may outgrow 64 bits; narrowing to an integer or a double
 * then either rounds by a fixed rule or throws. Several tests build on one another's operations:
 * from_double supplies exact inputs for limit_denominator and the round trips, and the plain
 * Fraction arithmetic is the reference that TickSeconds has to match.
 */
#include "splicora/fraction.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <unordered_set>
#include <utility>
#include <vector>

namespace splicora {
namespace {

TEST(Fraction, NormalisesSignAndLowestTerms) {
    // The common factor 2 is divided out and the sign moves to the numerator: 6/-4 becomes -3/2.
    Fraction f(6, -4);
    EXPECT_EQ(f.numerator(), -3);
    EXPECT_EQ(f.denominator(), 2);
    EXPECT_EQ(Fraction(0, -5).to_string(), "0");
    EXPECT_EQ(Fraction(10, 5).to_string(), "2");
    EXPECT_EQ(Fraction(-1, 3).to_string(), "-1/3");
    EXPECT_THROW(Fraction(1, 0), std::domain_error);
    EXPECT_THROW(Fraction(1) / Fraction(0), std::domain_error);
}

TEST(Fraction, ArithmeticIsExactBeyondInt64) {
    Fraction big = Fraction::from_strings("18446744073709551616", "3");  // 2^64 / 3
    Fraction sum = big + big + big;
    EXPECT_EQ(sum.to_string(), "18446744073709551616");
    // The sum is the whole number 2^64, which to_string can print but a signed 64-bit numerator
    // cannot hold, so the accessor throws instead of wrapping.
    EXPECT_THROW((void)sum.numerator(), std::overflow_error);
    EXPECT_EQ(Fraction(1, 3) + Fraction(1, 6), Fraction(1, 2));
    EXPECT_EQ(Fraction(2, 3) * 3, 2);
    EXPECT_EQ(Fraction(1, 2) - 1, Fraction(-1, 2));
    EXPECT_EQ(-Fraction(3, 4), Fraction(-3, 4));
    EXPECT_EQ(Fraction(-3, 4).abs(), Fraction(3, 4));
    EXPECT_THROW(Fraction::from_strings("1x", "2"), std::invalid_argument);
}

TEST(Fraction, FromDoubleIsExact) {
    // The double nearest 0.1 is not one tenth: the expected denominator is 2^55, and the fraction
    // keeps that binary value unchanged.
    EXPECT_EQ(Fraction::from_double(0.1).to_string(), "3602879701896397/36028797018963968");
    EXPECT_EQ(Fraction::from_double(-2.5), Fraction(-5, 2));
    EXPECT_EQ(Fraction::from_double(0.0), 0);
    // The smallest subnormal double is 2^-1074, so its denominator is 2^1074, far beyond any
    // built-in integer; hence the comparison as a string.
    EXPECT_EQ(Fraction::from_double(std::ldexp(1.0, -1074)).denominator_string(),
              "202402253307310618352495346718917307049556649764142118356901358027430339567995346891960383701437124"
              "495187077864316811911389808737385793476867013399940738509921517424276566361364466907742093216341239"
              "767678472745068562007483424692698618103355649159556340810056512358769552333414615230502532186327508"
              "646006263307707741093494784");
    EXPECT_THROW(Fraction::from_double(std::nan("")), std::invalid_argument);
    EXPECT_THROW(Fraction::from_double(INFINITY), std::invalid_argument);
}

// The limit is inclusive: 1/4 with max_den 3 may become 1/3.
struct LimitCase {
    Fraction value;
    std::int64_t max_den;
    Fraction expected;
};

TEST(Fraction, LimitDenominatorFollowsContinuedFractions) {
    // For 1/4 with limit 3, the convergents are 0 and 1/4, and 1/4 is over the limit. The
    // candidates left are 0, at distance 1/4, and 1/3, at distance 1/12, so 1/3 wins. In the ties
    // below, 3/4 with limit 2 lies 1/4 from both 1/2 and the convergent 1. The first convergent is
    // the floor, which is why -1/2 with limit 1 goes to -1 and not to 0.
    const LimitCase cases[] = {
        {Fraction::from_double(3.141592653589793), 1000, Fraction(355, 113)},
        {Fraction::from_double(3.141592653589793), 100, Fraction(311, 99)},
        {Fraction::from_double(3.141592653589793), 1000000, Fraction(3126535, 995207)},
        {Fraction::from_double(0.04), 1000000, Fraction(1, 25)},
        {Fraction::from_double(1.0 / 30.0), 1000000, Fraction(1, 30)},
        {Fraction::from_double(29.97), 1000000, Fraction(2997, 100)},
        {Fraction::from_double(-0.3), 10, Fraction(-3, 10)},
        {Fraction(1, 4), 3, Fraction(1, 3)},
        {Fraction(-1, 4), 3, Fraction(-1, 3)},
        {Fraction(5, 8), 3, Fraction(2, 3)},
        {Fraction(7, 3), 5, Fraction(7, 3)},  // already within the limit
        // Equally close candidates: the convergent wins.
        {Fraction(1, 2), 1, Fraction(0)},
        {Fraction(3, 2), 1, Fraction(1)},
        {Fraction(5, 2), 1, Fraction(2)},
        {Fraction(-1, 2), 1, Fraction(-1)},
        {Fraction(-3, 2), 1, Fraction(-2)},
        {Fraction(3, 4), 2, Fraction(1)},
        {Fraction(5, 6), 3, Fraction(1)},
        {Fraction(1, 6), 3, Fraction(0)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.limit_denominator(c.max_den), c.expected) << c.value << " limit " << c.max_den;
    }
    // Unlike from_double, from_seconds turns the double 0.1 into the simple fraction 1/10.
    EXPECT_EQ(Fraction::from_seconds(0.1), Fraction(1, 10));
    EXPECT_THROW(Fraction(1, 3).limit_denominator(0), std::invalid_argument);
}

TEST(Fraction, ToDoubleIsCorrectlyRounded) {
    EXPECT_EQ(Fraction(1, 3).to_double(), 0.3333333333333333);
    EXPECT_EQ(Fraction(-1, 10).to_double(), -0.1);
    // 2^53 + 1 lies halfway between two doubles: ties to even.
    EXPECT_EQ(Fraction::from_strings("9007199254740993", "1").to_double(), 9007199254740992.0);
    // This is 2^53 + 3, halfway between 2^53 + 2 and 2^53 + 4. The even significand belongs to the
    // upper one, so this tie goes up where the previous one went down.
    EXPECT_EQ(Fraction::from_strings("9007199254740995", "1").to_double(), 9007199254740996.0);
    // Values that need more than the 53 bits GMP's truncating conversion keeps.
    EXPECT_EQ(Fraction::from_strings("9007199254740993", "9007199254740992").to_double(), 1.0);
    // The value is 1 + 3/2^54. Doubles just above 1 are 4/2^54 apart, so it lies three quarters of
    // the way to the next one and rounds up; truncation would give 1.0.
    EXPECT_EQ(Fraction::from_strings("18014398509481987", "18014398509481984").to_double(), 1.0000000000000002);
    // 1 + 129/2^60 is barely past the halfway point of 128/2^60, so the lowest bits decide that it
    // rounds up.
    EXPECT_EQ(Fraction::from_strings("1152921504606847105", "1152921504606846976").to_double(), 1.0000000000000002);
    EXPECT_EQ(Fraction::from_strings("27021597764222979", "27021597764222976").to_double(), 1.0);  // tie: even
    // Subnormal results and underflow.
    const Fraction tiny = Fraction(1) / Fraction(mpq_class(mpz_class(1) << 1074));
    EXPECT_EQ(tiny.to_double(), std::ldexp(1.0, -1074));
    // Three quarters of the smallest subnormal is nearer to that subnormal than to 0, so it must
    // not be flushed to zero.
    EXPECT_EQ((tiny * Fraction(3, 4)).to_double(), std::ldexp(1.0, -1074));
    EXPECT_EQ((tiny / 2).to_double(), 0.0);  // a tie with 0: even
    EXPECT_EQ((tiny / 3).to_double(), 0.0);
    EXPECT_EQ(Fraction(0).to_double(), 0.0);
    // 2^1024 is just past the largest finite double; the conversion throws rather than returning
    // infinity.
    const Fraction huge(mpq_class(mpz_class(1) << 1024));
    EXPECT_THROW((void)huge.to_double(), std::overflow_error);
    // The list includes the smallest subnormal and the largest finite double, the two ends of the
    // range that must survive the round trip.
    const double round_trip[] = {0.1, 1e-300, 5e-324, 1.7976931348623157e308, -123.456, 29.97};
    for (double d : round_trip) {
        EXPECT_EQ(Fraction::from_double(d).to_double(), d);
    }
}

// Seconds of ticks made from integers must be the doubles the exact arithmetic gives, bit for
// bit, also where the integers no longer fit a double and the exact path takes over.
TEST(Fraction, TickSecondsAreTheExactSecondsRounded) {
    const Fraction big_origin(mpq_class(mpz_class(1) << 70, mpz_class(3)));
    const std::vector<std::pair<Fraction, Fraction>> bases_and_origins = {
        {Fraction(1, 1000), Fraction(0)},
        {Fraction(1, 1000), Fraction(123456789, 1000000)},
        {Fraction(1, 90000), Fraction(-7, 1000)},
        {Fraction(1001, 30000), Fraction(1, 3)},
        {Fraction(1, 48000), Fraction(5, 44100)},
        {Fraction(1, 1), Fraction(0)},
        {Fraction(1, std::int64_t{1} << 40), Fraction(1, std::int64_t{1} << 20)},  // divisor beyond 2^53
        {Fraction(std::int64_t{1} << 53, 1), Fraction(0)},                         // scale at 2^53
        {Fraction((std::int64_t{1} << 53) + 1, 3), Fraction(0)},                   // scale beyond 2^53
        {Fraction(1, 1000), big_origin},                                           // origin beyond 64 bits
        {Fraction(mpq_class(mpz_class(1), mpz_class(1) << 80)), Fraction(1, 7)},   // base beyond 64 bits
    };
    std::vector<std::int64_t> ticks = {0,
                                       1,
                                       -1,
                                       7'128'000,
                                       std::int64_t{1} << 40,
                                       std::int64_t{1} << 53,
                                       (std::int64_t{1} << 53) + 1,
                                       -(std::int64_t{1} << 53) - 1,
                                       std::int64_t{1} << 62,
                                       std::numeric_limits<std::int64_t>::max(),
                                       std::numeric_limits<std::int64_t>::min()};
    // The fixed start value makes the tick sequence the same on every run, and the unsigned
    // arithmetic wraps by definition.
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    for (int i = 0; i < 2000; ++i) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        // The shift keeps the sign and varies the magnitude: a shift of 0 uses all 64 bits, while
        // 59 leaves only -16 to 15.
        ticks.push_back(static_cast<std::int64_t>(state) >> (i % 60));
    }
    for (const auto& [base, origin] : bases_and_origins) {
        const TickSeconds seconds(base, origin);
        for (const std::int64_t tick : ticks) {
            const double exact = (Fraction(tick) * base - origin).to_double();
            // Comparing the bits also tells 0.0 from -0.0, which == would not.
            ASSERT_EQ(std::bit_cast<std::uint64_t>(seconds(tick)), std::bit_cast<std::uint64_t>(exact))
                << tick << " ticks of " << base << " from " << origin;
        }
    }
}

TEST(Fraction, IntegerRounding) {
    struct Case {
        Fraction v;
        std::int64_t floor, ceil, round, trunc;
    };
    // round() sends ties to the even neighbour: 5/2 gives 2, 7/2 gives 4 and -5/2 gives -2. The
    // negative rows also separate trunc, which goes towards zero, from floor, which goes down.
    const Case cases[] = {
        {Fraction(5, 2), 2, 3, 2, 2},      {Fraction(7, 2), 3, 4, 4, 3}, {Fraction(-5, 2), -3, -2, -2, -2},
        {Fraction(-7, 2), -4, -3, -4, -3}, {Fraction(7, 3), 2, 3, 2, 2}, {Fraction(-7, 3), -3, -2, -2, -2},
        {Fraction(8, 3), 2, 3, 3, 2},      {Fraction(4), 4, 4, 4, 4},    {Fraction(0), 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.v.floor(), c.floor) << c.v;
        EXPECT_EQ(c.v.ceil(), c.ceil) << c.v;
        EXPECT_EQ(c.v.round(), c.round) << c.v;
        EXPECT_EQ(c.v.trunc(), c.trunc) << c.v;
    }
    EXPECT_THROW((void)Fraction::from_strings("18446744073709551616", "1").floor(), std::overflow_error);
}

TEST(Fraction, ComparesExactlyWithIntegersAndDoubles) {
    const Fraction third(1, 3);
    EXPECT_TRUE(Fraction(3) == 3);
    EXPECT_TRUE(3 == Fraction(3));
    EXPECT_TRUE(Fraction(6, 2) == std::int64_t{3});
    EXPECT_TRUE(Fraction(6, 2) == 3u);
    EXPECT_TRUE(third < 1);
    EXPECT_TRUE(0 < third);
    // Exact at the edge of 64 bits, where a double comparison would round.
    const std::int64_t big = std::numeric_limits<std::int64_t>::max();
    EXPECT_FALSE(Fraction(big - 1) == big);
    EXPECT_TRUE(Fraction(big - 1) < big);
    // The unsigned maximum has to enter as 2^64 - 1; read as a signed value it would be -1 and
    // compare as smaller.
    EXPECT_TRUE(Fraction(std::numeric_limits<std::uint64_t>::max()) > big);
    // Doubles are compared by their exact value.
    EXPECT_FALSE(Fraction(1, 10) == 0.1);
    // The double 0.1 is slightly above one tenth, so the exact comparison finds 1/10 smaller, not
    // equal.
    EXPECT_TRUE(Fraction(1, 10) < 0.1);
    EXPECT_TRUE(Fraction(1, 4) == 0.25);
    EXPECT_TRUE(third > 0.3333333333333333);
    // Infinity and NaN have no Fraction, since from_double throws for them, yet comparing with
    // them must work: infinities order as usual, and these three comparisons with NaN are false.
    EXPECT_TRUE(third < INFINITY);
    EXPECT_TRUE(third > -INFINITY);
    EXPECT_FALSE(third == std::nan(""));
    EXPECT_FALSE(third < std::nan(""));
    EXPECT_FALSE(third > std::nan(""));
    EXPECT_EQ(min(Fraction(1, 2), third), third);
    EXPECT_EQ(max(Fraction(1, 2), third), Fraction(1, 2));
}

TEST(Fraction, HashAgreesWithEquality) {
    // 1/2 and 2/4 reduce to the same value and must hash alike, which leaves three entries from
    // four initialisers.
    std::unordered_set<Fraction> set{Fraction(1, 2), Fraction(2, 4), Fraction(-1, 2), Fraction(3)};
    EXPECT_EQ(set.size(), 3u);
    EXPECT_EQ(set.count(Fraction(6, 2)), 1u);
    EXPECT_EQ(set.count(Fraction::from_double(0.5)), 1u);
    std::ostringstream os;
    os << Fraction(-7, 14);
    EXPECT_EQ(os.str(), "-1/2");
}

}  // namespace
}  // namespace splicora
