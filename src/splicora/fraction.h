// Exact rational numbers for every time on the timeline.
//
// A Fraction is always normalised (lowest terms, denominator > 0, sign in the numerator) and exact
// like an unbounded rational: it is backed by GMP, so sums and products never overflow. Conversions
// to and from double are exact or correctly rounded; integer rounding follows the usual rules of
// the program (floor, ceil, round half to even).
#pragma once

#include <gmpxx.h>

#include <compare>
#include <concepts>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <type_traits>

static_assert(sizeof(long) == 8, "Fraction expects a 64-bit long");

namespace splicora {

class Fraction {
public:
    Fraction();  // 0
    // Implicit from any integer type, like a number.
    template <typename T>
    requires(std::integral<T> && !std::same_as<T, bool>) Fraction(T value) : q_(to_mpz(value)) {}  // NOLINT
    Fraction(std::int64_t numerator, std::int64_t denominator);  // throws std::domain_error on 0 denominator
    explicit Fraction(const mpq_class& value);
    // Numerator and denominator given as decimal text (arbitrary size).
    static Fraction from_strings(const std::string& numerator, const std::string& denominator);

    // The exact value of a finite double (0.1 gives 3602879701896397/36028797018963968).
    // Throws std::invalid_argument for NaN and infinities.
    static Fraction from_double(double value);

    // The closest fraction with a denominator of at most max_denominator (continued fractions;
    // when the best convergent and the best semiconvergent are equally close, the convergent).
    // Throws std::invalid_argument when max_denominator < 1.
    Fraction limit_denominator(std::int64_t max_denominator = 1000000) const;
    // from_double(value).limit_denominator(max_denominator): how floating-point seconds enter the
    // timeline.
    static Fraction from_seconds(double seconds, std::int64_t max_denominator = 1000000);

    // Numerator and denominator; they throw std::overflow_error when the value does not fit.
    std::int64_t numerator() const;
    std::int64_t denominator() const;
    std::string numerator_string() const;
    std::string denominator_string() const;
    const mpq_class& value() const { return q_; }

    double to_double() const;    // correctly rounded (nearest, ties to even); std::overflow_error
                                 // when the value lies beyond the double range
    std::int64_t floor() const;  // these three throw std::overflow_error beyond int64
    std::int64_t ceil() const;
    std::int64_t round() const;  // half to even
    std::int64_t trunc() const;  // toward zero

    bool is_integer() const;
    int sign() const;
    Fraction abs() const;

    Fraction operator-() const;
    Fraction& operator+=(const Fraction& o);
    Fraction& operator-=(const Fraction& o);
    Fraction& operator*=(const Fraction& o);
    Fraction& operator/=(const Fraction& o);  // throws std::domain_error on division by 0
    friend Fraction operator+(Fraction a, const Fraction& b) { return a += b; }
    friend Fraction operator-(Fraction a, const Fraction& b) { return a -= b; }
    friend Fraction operator*(Fraction a, const Fraction& b) { return a *= b; }
    friend Fraction operator/(Fraction a, const Fraction& b) { return a /= b; }

    friend bool operator==(const Fraction& a, const Fraction& b);
    friend std::strong_ordering operator<=>(const Fraction& a, const Fraction& b);
    // Exact comparison with a double (NaN compares unordered, infinities beyond every fraction).
    friend bool operator==(const Fraction& a, double b);
    friend std::partial_ordering operator<=>(const Fraction& a, double b);
    // Exact comparison with integers of any width (preferred over the double overloads).
    template <typename T>
    requires(std::integral<T> && !std::same_as<T, bool>) friend bool operator==(const Fraction& a, T b) {
        return a.q_.get_den() == 1 && a.q_.get_num() == to_mpz(b);
    }
    template <typename T>
    requires(std::integral<T> && !std::same_as<T, bool>) friend std::strong_ordering operator<=>(const Fraction& a,
                                                                                                 T b) {
        return a <=> Fraction(b);
    }

    // "n/d", or "n" when the denominator is 1.
    std::string to_string() const;
    std::size_t hash() const;

private:
    template <typename T>
    static mpz_class to_mpz(T v) {
        if constexpr (std::is_signed_v<T>) {
            return mpz_class(static_cast<long>(v));
        } else {
            return mpz_class(static_cast<unsigned long>(v));
        }
    }
    mpq_class q_;
};

std::ostream& operator<<(std::ostream& os, const Fraction& f);

// Seconds of many ticks of one time base from one origin: (Fraction(tick) * time_base -
// origin).to_double() for each tick, the same double, computed with integers and one division
// where every value is exact in a double (a division of two such values is correctly rounded),
// and with Fractions otherwise.
class TickSeconds {
public:
    TickSeconds(const Fraction& time_base, const Fraction& origin);
    double operator()(std::int64_t tick) const;

private:
    Fraction time_base_;
    Fraction origin_;
    bool small_ = false;
    // (tick × scale − offset) / divisor is the exact value, each of them at most 2^53 in size.
    std::int64_t scale_ = 0;
    std::int64_t offset_ = 0;
    std::int64_t divisor_ = 1;
};

// min/max helpers that keep exactness.
inline const Fraction& min(const Fraction& a, const Fraction& b) { return b < a ? b : a; }
inline const Fraction& max(const Fraction& a, const Fraction& b) { return a < b ? b : a; }

}  // namespace splicora

template <>
struct std::hash<splicora::Fraction> {
    std::size_t operator()(const splicora::Fraction& f) const noexcept { return f.hash(); }
};
