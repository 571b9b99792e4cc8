/*
 * Wraps one GMP rational, q_, and does arithmetic, rounding and comparison on it. The constructors
 * bring q_ to lowest terms and GMP's operators keep it there, so equality, is_integer, to_string
 * and hash can read numerator and denominator directly. Precision is given up in
 * limit_denominator, to_double and the integer roundings, where a result too large for its type
 * throws. TickSeconds is a quicker route to the doubles that Fraction arithmetic gives, with that
 * arithmetic as its fallback.
 */
#include "splicora/fraction.h"

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <stdexcept>

namespace splicora {

namespace {

std::int64_t to_int64(const mpz_class& z) {
    // get_si would silently return the low bits of a larger value, so the range is tested first.
    if (!z.fits_slong_p()) {
        throw std::overflow_error("integer too large for a 64-bit value: " + z.get_str());
    }
    return z.get_si();
}

mpz_class floor_quotient(const mpz_class& n, const mpz_class& d) {
    mpz_class q;
    mpz_fdiv_q(q.get_mpz_t(), n.get_mpz_t(), d.get_mpz_t());
    return q;
}

// Floor division leaves 0 <= r < d for negative values too, so comparing 2r with d settles both
// signs. 5/2 has floor 2, a tie and even: 2. -5/2 has floor -3, a tie and odd: -2.
mpz_class round_half_even(const mpq_class& q) {
    const mpz_class& n = q.get_num();
    const mpz_class& d = q.get_den();
    mpz_class fl;
    mpz_class r;
    mpz_fdiv_qr(fl.get_mpz_t(), r.get_mpz_t(), n.get_mpz_t(), d.get_mpz_t());
    mpz_class twice = r * 2;
    int c = cmp(twice, d);
    if (c > 0 || (c == 0 && mpz_odd_p(fl.get_mpz_t()))) {
        fl += 1;
    }
    return fl;
}

// Bit length of a positive integer.
long bit_length(const mpz_class& z) { return static_cast<long>(mpz_sizeinbase(z.get_mpz_t(), 2)); }

}  // namespace

Fraction::Fraction() : q_(0) {}

Fraction::Fraction(std::int64_t numerator, std::int64_t denominator) {
    if (denominator == 0) {
        throw std::domain_error("Fraction(" + std::to_string(numerator) + ", 0)");
    }
    q_ = mpq_class(mpz_class(static_cast<long>(numerator)), mpz_class(static_cast<long>(denominator)));
    // GMP expects operands in canonical form: without this, 2/4 and 1/2 would compare unequal.
    q_.canonicalize();
}

Fraction::Fraction(const mpq_class& value) : q_(value) { q_.canonicalize(); }

Fraction Fraction::from_strings(const std::string& numerator, const std::string& denominator) {
    mpz_class n;
    mpz_class d;
    if (n.set_str(numerator, 10) != 0 || d.set_str(denominator, 10) != 0) {
        throw std::invalid_argument("Invalid literal for Fraction: " + numerator + "/" + denominator);
    }
    // Tested before the constructor runs, since canonicalize would divide by zero.
    if (d == 0) {
        throw std::domain_error("Fraction(" + numerator + ", 0)");
    }
    return Fraction(mpq_class(n, d));
}

Fraction Fraction::from_double(double value) {
    if (std::isnan(value)) {
        throw std::invalid_argument("cannot convert NaN to integer ratio");
    }
    if (std::isinf(value)) {
        throw std::invalid_argument("cannot convert Infinity to integer ratio");
    }
    Fraction f;
    mpq_set_d(f.q_.get_mpq_t(), value);  // exact for finite doubles
    return f;
}

// Walks the continued fraction, with p1/q1 the latest convergent and p0/q0 the one before. For
// 31/10 and a limit of 5 the convergent is 3/1 and the next denominator would be 10, so k = 5
// gives the semiconvergent 16/5. Both lie 1/10 away, and the tie goes to 3/1.
Fraction Fraction::limit_denominator(std::int64_t max_denominator) const {
    if (max_denominator < 1) {
        throw std::invalid_argument("max_denominator should be at least 1");
    }
    const mpz_class max_den(static_cast<long>(max_denominator));
    if (q_.get_den() <= max_den) {
        return *this;
    }
    mpz_class p0 = 0, q0 = 1, p1 = 1, q1 = 0;
    mpz_class n = q_.get_num();
    mpz_class d = q_.get_den();
    // Ends by the break: q2 would at last reach the value's own denominator, which is above the
    // limit here, so d is not yet 0 at a division.
    while (true) {
        mpz_class a = floor_quotient(n, d);
        mpz_class q2 = q0 + a * q1;
        if (q2 > max_den) {
            break;
        }
        mpz_class p2 = p0 + a * p1;
        p0 = p1;
        q0 = q1;
        p1 = p2;
        q1 = q2;
        mpz_class r = n - a * d;
        n = d;
        d = r;
    }
    // q1 is at least 1, because the first pass gives q2 = 1, which no limit excludes. k is the
    // largest step that keeps q0 + k * q1 within the limit.
    mpz_class k = floor_quotient(max_den - q0, q1);
    mpq_class bound1(p0 + k * p1, q0 + k * q1);
    mpq_class bound2(p1, q1);
    bound1.canonicalize();
    bound2.canonicalize();
    mpq_class e1 = ::abs(mpq_class(bound1 - q_));
    mpq_class e2 = ::abs(mpq_class(bound2 - q_));
    return Fraction(e2 <= e1 ? bound2 : bound1);
}

Fraction Fraction::from_seconds(double seconds, std::int64_t max_denominator) {
    return from_double(seconds).limit_denominator(max_denominator);
}

std::int64_t Fraction::numerator() const { return to_int64(q_.get_num()); }
std::int64_t Fraction::denominator() const { return to_int64(q_.get_den()); }
std::string Fraction::numerator_string() const { return q_.get_num().get_str(); }
std::string Fraction::denominator_string() const { return q_.get_den().get_str(); }

// Rounds once, in integers: the magnitude is scaled by a power of two so that the quotient holds
// just the bits a double keeps, and the remainder decides the rounding. For 1/3, e starts at -1
// and is corrected to -2, lsb is -54, and 2^54 / 3 leaves remainder 1, so q stays.
double Fraction::to_double() const {
    const mpz_class& num = q_.get_num();
    if (num == 0) {
        return 0.0;
    }
    const bool negative = num < 0;
    mpz_class a = ::abs(num);
    const mpz_class& b = q_.get_den();
    // e = floor(log2(a / b))
    long e = bit_length(a) - bit_length(b);
    {
        mpz_class lhs = a;
        mpz_class rhs = b;
        if (e >= 0) {
            rhs <<= static_cast<mp_bitcnt_t>(e);
        } else {
            lhs <<= static_cast<mp_bitcnt_t>(-e);
        }
        // The difference of the bit lengths is the wanted exponent or one above it; a < b × 2^e
        // reveals the second case.
        if (lhs < rhs) {
            --e;
        }
    }
    if (e > 1023) {
        throw std::overflow_error("integer division result too large for a float");
    }
    // Exponent of the last kept bit: 53 significant bits, fewer for subnormal results.
    const long lsb = std::max(e - 52, -1074L);
    mpz_class dividend = a;
    mpz_class divisor = b;
    if (lsb < 0) {
        dividend <<= static_cast<mp_bitcnt_t>(-lsb);
    } else {
        divisor <<= static_cast<mp_bitcnt_t>(lsb);
    }
    mpz_class q;
    mpz_class r;
    mpz_fdiv_qr(q.get_mpz_t(), r.get_mpz_t(), dividend.get_mpz_t(), divisor.get_mpz_t());
    const int c = cmp(mpz_class(r * 2), divisor);
    if (c > 0 || (c == 0 && mpz_odd_p(q.get_mpz_t()))) {
        q += 1;
    }
    // q <= 2^53: exactly representable.
    double mant = static_cast<double>(q.get_ui());
    double result = std::ldexp(mant, static_cast<int>(lsb));
    // Rounding up can carry a value just below 2^1024 to infinity, which the test on e does not
    // see.
    if (std::isinf(result)) {
        throw std::overflow_error("integer division result too large for a float");
    }
    return negative ? -result : result;
}

std::int64_t Fraction::floor() const { return to_int64(floor_quotient(q_.get_num(), q_.get_den())); }

std::int64_t Fraction::ceil() const {
    mpz_class q;
    mpz_cdiv_q(q.get_mpz_t(), q_.get_num().get_mpz_t(), q_.get_den().get_mpz_t());
    return to_int64(q);
}

std::int64_t Fraction::round() const { return to_int64(round_half_even(q_)); }

std::int64_t Fraction::trunc() const {
    mpz_class q;
    mpz_tdiv_q(q.get_mpz_t(), q_.get_num().get_mpz_t(), q_.get_den().get_mpz_t());
    return to_int64(q);
}

bool Fraction::is_integer() const { return q_.get_den() == 1; }
int Fraction::sign() const { return sgn(q_); }
Fraction Fraction::abs() const { return Fraction(mpq_class(::abs(q_))); }

Fraction Fraction::operator-() const {
    Fraction f;
    f.q_ = -q_;
    return f;
}

Fraction& Fraction::operator+=(const Fraction& o) {
    q_ += o.q_;
    return *this;
}

Fraction& Fraction::operator-=(const Fraction& o) {
    q_ -= o.q_;
    return *this;
}

Fraction& Fraction::operator*=(const Fraction& o) {
    q_ *= o.q_;
    return *this;
}

Fraction& Fraction::operator/=(const Fraction& o) {
    if (o.q_ == 0) {
        throw std::domain_error("Fraction division by zero");
    }
    q_ /= o.q_;
    return *this;
}

bool operator==(const Fraction& a, const Fraction& b) { return a.q_ == b.q_; }

std::strong_ordering operator<=>(const Fraction& a, const Fraction& b) {
    const int c = cmp(a.q_, b.q_);
    if (c < 0) return std::strong_ordering::less;
    if (c > 0) return std::strong_ordering::greater;
    return std::strong_ordering::equal;
}

bool operator==(const Fraction& a, double b) { return (a <=> b) == std::partial_ordering::equivalent; }

std::partial_ordering operator<=>(const Fraction& a, double b) {
    if (std::isnan(b)) {
        return std::partial_ordering::unordered;
    }
    if (std::isinf(b)) {
        return b > 0 ? std::partial_ordering::less : std::partial_ordering::greater;
    }
    // The double becomes an exact rational instead of the fraction being rounded: 1/10 is less
    // than 0.1, whose binary value lies slightly above a tenth.
    mpq_class other;
    mpq_set_d(other.get_mpq_t(), b);
    const int c = cmp(a.q_, other);
    if (c < 0) return std::partial_ordering::less;
    if (c > 0) return std::partial_ordering::greater;
    return std::partial_ordering::equivalent;
}

std::string Fraction::to_string() const {
    if (q_.get_den() == 1) {
        return q_.get_num().get_str();
    }
    return q_.get_num().get_str() + "/" + q_.get_den().get_str();
}

std::size_t Fraction::hash() const {
    auto hash_mpz = [](const mpz_class& z) {
        // The limbs hold the magnitude alone, so the sign goes into the seed to tell 1/2 from
        // -1/2.
        std::size_t h = static_cast<std::size_t>(sgn(z)) * 0x9e3779b97f4a7c15ULL;
        const std::size_t limbs = mpz_size(z.get_mpz_t());
        for (std::size_t i = 0; i < limbs; ++i) {
            h ^= std::hash<mp_limb_t>{}(mpz_getlimbn(z.get_mpz_t(), static_cast<mp_size_t>(i))) +
                 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
        }
        return h;
    };
    std::size_t h = hash_mpz(q_.get_num());
    return h ^ (hash_mpz(q_.get_den()) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
}

std::ostream& operator<<(std::ostream& os, const Fraction& f) { return os << f.to_string(); }

// Reduces the formula to three integers. Time base 1/90000 and origin 1/2 give scale 2, offset
// 90000 and divisor 180000, so tick 90000 yields 90000 / 180000 = 0.5. An early return leaves
// small_ false, and operator() then works with Fractions.
TickSeconds::TickSeconds(const Fraction& time_base, const Fraction& origin) : time_base_(time_base), origin_(origin) {
    const mpz_class& tn = time_base.value().get_num();
    const mpz_class& td = time_base.value().get_den();
    const mpz_class& on = origin.value().get_num();
    const mpz_class& od = origin.value().get_den();
    if (!tn.fits_slong_p() || !td.fits_slong_p() || !on.fits_slong_p() || !od.fits_slong_p()) return;
    // tick × tn / td − on / od = (tick × tn × od − on × td) / (td × od)
    constexpr __int128 EXACT = __int128{1} << 53;
    const __int128 scale = static_cast<__int128>(tn.get_si()) * od.get_si();
    const __int128 offset = static_cast<__int128>(on.get_si()) * td.get_si();
    const __int128 divisor = static_cast<__int128>(td.get_si()) * od.get_si();
    // The divisor needs no lower bound: both denominators are positive.
    if (scale > EXACT || scale < -EXACT || offset > EXACT || offset < -EXACT || divisor > EXACT) return;
    scale_ = static_cast<std::int64_t>(scale);
    offset_ = static_cast<std::int64_t>(offset);
    divisor_ = static_cast<std::int64_t>(divisor);
    small_ = true;
}

double TickSeconds::operator()(std::int64_t tick) const {
    if (small_) {
        constexpr __int128 EXACT = __int128{1} << 53;
        // At most 2^63 × 2^53 + 2^53: no overflow in 128 bits.
        const __int128 numerator = static_cast<__int128>(tick) * scale_ - offset_;
        // A numerator beyond 2^53 could be rounded before the division rounds again, so such a
        // tick takes the Fraction route while smaller ones keep the quick one.
        if (numerator <= EXACT && numerator >= -EXACT)
            return static_cast<double>(static_cast<std::int64_t>(numerator)) / static_cast<double>(divisor_);
    }
    return (Fraction(tick) * time_base_ - origin_).to_double();
}

}  // namespace splicora
