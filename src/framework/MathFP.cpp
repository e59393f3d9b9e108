#include "framework/MathFP.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <limits>

#include "framework/Tools.h"
#include "framework/Wrap32.h"

namespace {

constexpr int32_t ONE = 4096;
constexpr int32_t HALF = 2048;
constexpr int32_t FRACTION_MASK = 4095;
constexpr int FRACTION_BITS = 12;
constexpr int32_t TWO_PI = 25736;
constexpr int32_t HALF_PI = 6434;
// cos(x) is sin(x + π/2) with π/2 taken one unit larger than elsewhere.
constexpr int32_t COS_SHIFT = 6435;
constexpr int32_t LN_2 = 2839;
// Q12 radians per degree, 71.49 rounded up: the step of asin's answers.
constexpr int32_t RADIANS_PER_DEGREE = 72;
// Ten times the Q12 radians per degree, 71.4. It is a little short of the
// true 71.49, so whole degrees and tenths drift ahead as the angle grows:
// π reads as 180 degrees and 2 tenths, whose sine is 14, not 0.
constexpr int32_t TEN_DEGREES = 714;

constexpr bool hasFraction(int32_t x) {
    return (x & FRACTION_MASK) != 0;
}

// Pre-shifts of multiply and divide: a magnitude above a band's bound drops
// that many low bits (the last band it passes counts).
struct Band {
    int64_t above;
    int shift;
};
constexpr Band MUL_BANDS[] = {{413695, 2}, {4100095, 4}, {41025535, 6}};
constexpr Band DIV_BANDS[] = {
    {413695, 3}, {4100095, 4}, {8257535, 6}, {32833535, 8}, {132120575, 10}};

template <size_t N>
int preShift(int64_t magnitude, const Band (&bands)[N]) {
    int shift = 0;
    for (const Band& band : bands) {
        if (magnitude > band.above) shift = band.shift;
    }
    return shift;
}

// A decimal field of digits only, in int range; nothing else parses.
bool parseDigits(std::string_view digits, int32_t& value) {
    if (digits.empty() || digits.front() < '0' || digits.front() > '9') return false;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    return error == std::errc() && stop == end;
}

// A real truncated toward zero into 32 bits, held at the ends of the range.
int32_t truncated(double value) {
    if (value >= static_cast<double>(std::numeric_limits<int32_t>::max())) {
        return std::numeric_limits<int32_t>::max();
    }
    if (value <= static_cast<double>(std::numeric_limits<int32_t>::min())) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(value);
}

}  // namespace

int32_t MathFP::toFP(int32_t i) {
    return wrap32::shl(i, FRACTION_BITS);
}

int32_t MathFP::toFP1(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    const size_t point = text.find('.');
    int32_t whole = 0;
    if (!parseDigits(text.substr(0, point), whole)) return 0;
    int32_t fraction = 0;
    if (point != std::string_view::npos) {
        // Four decimals, cut or padded with zeros.
        std::string decimals(text.substr(point + 1, 4));
        decimals.resize(4, '0');
        int32_t tenThousandths = 0;
        if (!parseDigits(decimals, tenThousandths)) return 0;
        fraction = (tenThousandths + 1) * ONE / 10000;
    }
    const int32_t value = wrap32::add(wrap32::mul(whole, ONE), fraction);
    return negative ? wrap32::neg(value) : value;
}

std::string MathFP::toString1(int32_t x) {
    // The magnitude in unsigned bits, so that the most negative value reads
    // as what it is.
    const uint32_t magnitude = x < 0 ? 0u - static_cast<uint32_t>(x) : static_cast<uint32_t>(x);
    std::string text = x < 0 ? "-" : "";
    text += std::to_string(magnitude >> FRACTION_BITS);
    text += '.';
    const std::string decimals = std::to_string((10000u * (magnitude & FRACTION_MASK)) >> 12);
    text.append(4 - decimals.size(), '0');
    text += decimals;
    return text;
}

std::string MathFP::toString(int32_t x, int places) {
    if (places == 0) return toString1(x);
    const std::string text = toString1(round(x, places));
    const long long keep = static_cast<long long>(text.size()) - 4 + places;
    if (keep <= 0) return {};
    return text.substr(0, static_cast<size_t>(keep));
}

int32_t MathFP::round(int32_t x, int places) {
    static constexpr int32_t NUDGE[] = {HALF, 205, 20, 2, 0};
    if (places < 0 || places > 4) places = 4;
    const int32_t nudge = NUDGE[places];
    return wrap32::add(x, x < 0 ? -nudge : nudge);
}

int32_t MathFP::toInt(int32_t x) {
    if (x >= 0) return wrap32::add(x, HALF) >> FRACTION_BITS;
    return wrap32::neg(wrap32::add(wrap32::neg(x), HALF) >> FRACTION_BITS);
}

int32_t MathFP::mul(int32_t a, int32_t b) {
    // A whole factor multiplies exactly (and wraps).
    if (!hasFraction(a)) return wrap32::mul(a >> FRACTION_BITS, b);
    if (!hasFraction(b)) return wrap32::mul(a, b >> FRACTION_BITS);

    const bool negative = (a < 0) != (b < 0);
    int64_t x = a < 0 ? -static_cast<int64_t>(a) : a;
    int64_t y = b < 0 ? -static_cast<int64_t>(b) : b;
    // Large factors lose low bits before the cross products; the added 2^s
    // makes up for part of what is dropped.
    const int s = preShift(std::max(x, y), MUL_BANDS);
    if (s > 0) {
        x += int64_t{1} << s;
        y += int64_t{1} << s;
    }
    // Worked in 64 bits, so that a product beyond the Q12 range is always
    // seen as one: in 32 bits a large enough one wraps back to a positive
    // number and would pass as a result.
    const int64_t xWhole = x & ~int64_t{FRACTION_MASK};
    const int64_t yWhole = y & ~int64_t{FRACTION_MASK};
    const int64_t xFraction = x & FRACTION_MASK;
    const int64_t yFraction = y & FRACTION_MASK;
    const int down = FRACTION_BITS - 2 * s;
    const int64_t part =
        ((xFraction * yFraction) >> FRACTION_BITS) + (((xWhole >> s) * (yFraction >> s)) >> down);
    const int64_t whole = (((x >> FRACTION_BITS) * (y >> FRACTION_BITS)) << FRACTION_BITS) + part +
                          (((xFraction >> s) * (yWhole >> s)) >> down);
    if (whole > std::numeric_limits<int32_t>::max()) {
        Tools::sop("Overflow");
        return 0;
    }
    const auto product = static_cast<int32_t>(whole);
    return negative ? -product : product;
}

int32_t MathFP::div(int32_t a, int32_t b) {
    if (b == ONE) return a;
    if (!hasFraction(b)) {
        const int32_t divisor = b >> FRACTION_BITS;
        if (divisor == 0) return 0;
        // In 64 bits, so that the most negative value over -1 wraps to itself.
        return static_cast<int32_t>(static_cast<int64_t>(a) / divisor);
    }
    const bool negative = (a < 0) != (b < 0);
    // The dividend is shifted up by 12 - s places, s chosen to keep it
    // inside 31 bits. That holds up to 131072.0; above it the top band's
    // two places would push it past 32 bits. So the magnitudes and the shift
    // are worked in 64 bits: the same result wherever 32 bits hold it, and a
    // quotient of the same precision where they would not.
    int64_t dividend = a < 0 ? -static_cast<int64_t>(a) : a;
    int64_t divisor = b < 0 ? -static_cast<int64_t>(b) : b;
    const int s = preShift(dividend, DIV_BANDS);
    if (s > 0) {
        dividend += int64_t{1} << s;
        divisor += int64_t{1} << s;
    }
    // The divisor has fraction bits, so it is at least 2^s + 1 here and
    // divisor >> s is never 0.
    const auto quotient = static_cast<int32_t>((dividend << (FRACTION_BITS - s)) / (divisor >> s));
    return negative ? wrap32::neg(quotient) : quotient;
}

int32_t MathFP::add(int32_t a, int32_t b) {
    return wrap32::add(a, b);
}
int32_t MathFP::sub(int32_t a, int32_t b) {
    return wrap32::sub(a, b);
}
int32_t MathFP::abs(int32_t x) {
    return wrap32::abs(x);
}
int32_t MathFP::min(int32_t a, int32_t b) {
    return b < a ? b : a;
}
int32_t MathFP::max(int32_t a, int32_t b) {
    return b > a ? b : a;
}

int32_t MathFP::sqrt(int32_t x, int steps) {
    if (steps == 0) return sqrt1(x);
    if (x < 0) Tools::sop("Input Error");
    if (x == 0) return 0;
    int32_t guess = wrap32::add(x, ONE) >> 1;
    for (int i = 0; i < steps; ++i) guess = wrap32::add(guess, div(x, guess)) >> 1;
    if (guess < 0) {
        Tools::sop("Overflow");
        return 0;
    }
    return guess;
}

int32_t MathFP::sqrt1(int32_t x) {
    if (x > 4096000) return sqrt(x, 16);
    if (x > 409600) return sqrt(x, 12);
    return sqrt(x, 8);
}

int32_t MathFP::sin(int32_t angle) {
    // Into 0 .. 2π: whole turns added while negative, the rest of a turn
    // above 2π (exactly 2π stays).
    int64_t a = angle;
    if (a < 0) a += (-a + TWO_PI - 1) / TWO_PI * TWO_PI;
    if (a > TWO_PI) a %= TWO_PI;
    const int degrees = static_cast<int>(a * 10 / TEN_DEGREES);
    const int tenths = static_cast<int>(a * 100 / TEN_DEGREES - 10 * degrees);
    if (degrees <= 90) return sin_lookup(degrees, tenths);
    if (degrees <= 180) return sin_lookup(180 - degrees, tenths);
    if (degrees <= 270) return -sin_lookup(degrees - 180, tenths);
    return -sin_lookup(360 - degrees, tenths);
}

int32_t MathFP::sin_lookup(int degrees, int tenths) {
    const int32_t entry = SIN_TABLE[static_cast<size_t>(degrees)];
    if (tenths <= 0 || tenths >= 10 || degrees >= 90) return entry;
    const int32_t step = SIN_TABLE[static_cast<size_t>(degrees) + 1] - entry;
    return static_cast<int32_t>(entry + step / 10.0 * tenths);
}

int32_t MathFP::cos(int32_t angle) {
    return sin(wrap32::add(angle, COS_SHIFT));
}
int32_t MathFP::tan(int32_t angle) {
    return div(sin(angle), cos(angle));
}
int32_t MathFP::cot(int32_t angle) {
    return div(ONE, tan(angle));
}

int32_t MathFP::asin(int32_t x) {
    const int64_t magnitude = x < 0 ? -static_cast<int64_t>(x) : x;
    if (magnitude > ONE) Tools::sop("Input error");
    // The nearest entry, the first on ties; nothing nearer than the table's
    // length counts, so a magnitude far above one answers 0.
    int64_t best = static_cast<int64_t>(SIN_TABLE.size());
    int32_t index = 0;
    for (size_t i = 0; i < SIN_TABLE.size(); ++i) {
        const int64_t distance = std::abs(SIN_TABLE[i] - magnitude);
        if (distance < best) {
            best = distance;
            index = static_cast<int32_t>(i);
        }
    }
    const int32_t angle = index * RADIANS_PER_DEGREE;
    return x < 0 ? -angle : angle;
}

int32_t MathFP::acos(int32_t x) {
    return wrap32::sub(HALF_PI, asin(x));
}

int32_t MathFP::atan(int32_t x) {
    return asin(div(x, sqrt(wrap32::add(ONE, mul(x, x)))));
}

int32_t MathFP::exp(int32_t x) {
    const int64_t magnitude = x < 0 ? -static_cast<int64_t>(x) : x;
    const int64_t whole = magnitude >> FRACTION_BITS;
    if (whole >= static_cast<int64_t>(EXP_TABLE.size())) {
        Tools::sop("Overflow");
        return 0;
    }
    int32_t value = EXP_TABLE[static_cast<size_t>(whole)];
    const int32_t fraction = static_cast<int32_t>(magnitude & FRACTION_MASK);
    if (fraction != 0) {
        // e^f = 1 + f + f^2/2! + ... + f^5/5!, each term truncated.
        int32_t sum = 0;
        int32_t power = ONE;
        int32_t factorial = 1;
        for (int i = 0; i <= 5; ++i) {
            if (i > 0) {
                power = mul(power, fraction);
                factorial *= i;
            }
            sum += power / factorial;
        }
        value = mul(value, sum);
    }
    return x < 0 ? div(ONE, value) : value;
}

int32_t MathFP::log(int32_t x) {
    if (x <= 0) Tools::sop("Input error");
    // ln x = k ln 2 + ln(x / 2^k), with x / 2^k at most 2 for the series.
    int32_t halvings = 0;
    while (x > 2 * ONE) {
        x >>= 1;
        ++halvings;
    }
    const int32_t y = wrap32::sub(x, ONE);
    int32_t sum = 0;
    int32_t power = y;
    for (int i = 1; i <= 10 && power != 0; ++i) {
        const double term = static_cast<double>(power) / i;
        sum = truncated(sum + (i % 2 == 1 ? term : -term));
        power = mul(power, y);
    }
    return wrap32::add(halvings * LN_2, sum);
}

int32_t MathFP::pow(int32_t x, int32_t y) {
    const bool invert = y < 0;
    if (invert) y = wrap32::neg(y);
    int32_t result = 0;
    if (abs(x) < ONE && y > 3 * ONE) {
        result = exp(mul(log(x), y));
    } else {
        result = pow_int(x, y >> FRACTION_BITS);
        if (hasFraction(y)) result = mul(result, exp(mul(log(x), y & FRACTION_MASK)));
    }
    return invert ? div(ONE, result) : result;
}

int32_t MathFP::pow_int(int32_t x, int32_t n) {
    if (x == 0) return 0;
    int32_t result = ONE;
    for (int32_t i = 0; i < n; ++i) result = mul(result, x);
    if (result < 0) {
        Tools::sop("overflow");
        return 0;
    }
    return result;
}
