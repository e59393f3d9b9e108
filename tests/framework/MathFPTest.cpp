#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "framework/MathFP.h"

namespace {

constexpr int32_t ONE = 4096;

double real(int32_t q12) {
    return q12 / 4096.0;
}
int32_t q12(double value) {
    return static_cast<int32_t>(std::lround(value * 4096));
}

struct Row {
    int32_t in;
    int32_t out;
};

struct Pair {
    int32_t a, b;
    int32_t out;
};

}  // namespace

TEST(MathFP, ConstantsAndTablesHoldTheirValues) {
    EXPECT_EQ(MathFP::MAX_VALUE, INT32_MAX);
    EXPECT_EQ(MathFP::MIN_VALUE, 1 << 27);  // positive, not the most negative value
    EXPECT_EQ(MathFP::E, 11134);
    EXPECT_EQ(MathFP::PI, 12868);

    const std::pair<int, int32_t> sines[] = {{0, 0},     {1, 71},    {30, 2048}, {45, 2896},
                                             {60, 3547}, {89, 4095}, {90, 4096}};
    for (auto [degree, entry] : sines) EXPECT_EQ(MathFP::SIN_TABLE[degree], entry) << degree;
    for (int d = 0; d <= 90; ++d) {
        const double exact = 4096 * std::sin(d * M_PI / 180);
        EXPECT_LE(std::abs(MathFP::SIN_TABLE[d] - std::trunc(exact)), 1) << d;
        if (d > 0) {
            EXPECT_GT(MathFP::SIN_TABLE[d], MathFP::SIN_TABLE[d - 1]) << d;
        }
    }
    for (int k = 0; k <= 13; ++k) {
        const auto rounded = static_cast<int64_t>(std::llround(4096 * std::exp(k)));
        EXPECT_EQ(MathFP::EXP_TABLE[k], k == 12 ? rounded - 1 : rounded) << k;
    }
}

TEST(MathFP, ConversionsToAndFromWholeNumbers) {
    EXPECT_EQ(MathFP::toFP(3), 12288);
    EXPECT_EQ(MathFP::toFP(-1), -4096);
    EXPECT_EQ(MathFP::toFP(1 << 19), INT32_MIN);  // shifted past the top: wraps

    // Nearest whole number, halves away from zero; the sum wraps at the top.
    const Row toInt[] = {{6144, 2},  {-6144, -2}, {-4096, -1}, {2047, 0},           {2048, 1},
                         {-2047, 0}, {-2048, -1}, {0, 0},      {INT32_MAX, -524288}};
    for (const Row& r : toInt) EXPECT_EQ(MathFP::toInt(r.in), r.out) << r.in;
}

TEST(MathFP, DecimalTextsReadWithFourDecimalsAndAnAddedUnit) {
    // whole x 4096 + (four decimals + 1) x 4096 / 10000, truncated
    const std::pair<const char*, int32_t> cases[] = {
        {"1.5", 6144}, {"-1.5", -6144},  {"7", 28672}, {"-0.5", -2048},
        {"0.0", 0},    {"0.9999", 4096}, {"1.", 4096}, {"1.23456", 5056},
        {"0.0003", 1}, {"0.0012", 5},    {"abc", 0},   {"", 0},
        {"-", 0},      {"1.5x", 0},      {".5", 0},    {"--1", 0}};
    for (auto [text, value] : cases) EXPECT_EQ(MathFP::toFP1(text), value) << '"' << text << '"';
}

TEST(MathFP, TextsHaveFourDecimalsOrAsManyAsAsked) {
    const std::pair<int32_t, const char*> plain[] = {{-2048, "-0.5000"},
                                                     {6144, "1.5000"},
                                                     {0, "0.0000"},
                                                     {1, "0.0002"},
                                                     {4095, "0.9997"},
                                                     {INT32_MAX, "524287.9997"},
                                                     {INT32_MIN, "-524288.0000"}};
    for (auto [x, text] : plain) {
        EXPECT_EQ(MathFP::toString1(x), text) << x;
        EXPECT_EQ(MathFP::toString(x), text) << x;
    }
    struct Case {
        int32_t x;
        int places;
        const char* text;
    };
    const Case rounded[] = {{-6144, 2, "-1.50"}, {6144, 1, "1.5"},    {4095, 1, "1.0"},
                            {4095, 3, "1.000"},  {2048, 4, "0.5000"}, {2048, 7, "0.5000"},
                            {-4095, 1, "-1.0"},  {10240, 2, "2.50"},  {1, 2, "0.00"}};
    for (const Case& c : rounded) {
        EXPECT_EQ(MathFP::toString(c.x, c.places), c.text) << c.x << " to " << c.places;
    }
    // The nudges that make a cut round, by places; outside 0..4 as for 4.
    const int32_t nudges[] = {2048, 205, 20, 2, 0};
    for (int places = 0; places <= 4; ++places) {
        EXPECT_EQ(MathFP::round(ONE, places), ONE + nudges[places]);
        EXPECT_EQ(MathFP::round(-ONE, places), -ONE - nudges[places]);
    }
    EXPECT_EQ(MathFP::round(ONE, 9), ONE);
    EXPECT_EQ(MathFP::round(ONE, -1), ONE);
}

TEST(MathFP, MultiplyIsExactForWholeFactorsAndAnswersZeroOnOverflow) {
    for (int32_t y : {0, 1, 4095, -4097, 6144, -123456, 174762}) {
        EXPECT_EQ(MathFP::mul(12288, y), 3 * y) << y;
        EXPECT_EQ(MathFP::mul(y, 12288), 3 * y) << y;
    }
    const Pair cases[] = {
        {6144, 6144, 9216},  // 1.5 x 1.5 = 2.25
        {-6144, 6144, -9216},
        {-6144, -6144, 9216},
        {2048, 2048, 1024},                // 0.5 x 0.5
        {6144, 1, 1},                      // 1.5 of the smallest unit
        {12288, 1000000000, -1294967296},  // a whole factor wraps
        // Above about 101, 1001 and 10016 both factors drop 2, 4 or 6 low
        // bits after 2^s is added to each: a small factor gains weight.
        {615629, 1024, 154509},          // 150.3 x 0.25 reads 37.72
        {4508467, 1024, 1144732},        // 1100.7 x 0.25 reads 279.48
        {49153229, 5325, 64513688},      // 12000.3 x 1.3 reads 15750.41
        {2869248, 2869248, 2009913828},  // 700.5 squared, just inside the range
        // Beyond the range: 0, also where 32 bits would wrap back to a
        // positive number (4000.5 squared).
        {q12(1000.5), q12(1000.5), 0},
        {q12(-1000.5), q12(1000.5), 0},
        {q12(4000.5), q12(4000.5), 0},
        {q12(3000.75), q12(3000.75), 0},
    };
    for (const Pair& c : cases) EXPECT_EQ(MathFP::mul(c.a, c.b), c.out) << c.a << " x " << c.b;

    // Below about 101 no bits are dropped: within a unit of the real product.
    for (double a : {0.3, 1.7, 42.42, 99.9}) {
        for (double b : {0.25, 1.3, 3.7, -40.2}) {
            const double exact = real(q12(a)) * real(q12(b)) * 4096;
            EXPECT_NEAR(MathFP::mul(q12(a), q12(b)), exact, 1.0) << a << " x " << b;
        }
    }
}

TEST(MathFP, DivideByWholeDivisorsTruncatesAndByZeroAnswersZero) {
    const Pair cases[] = {
        {40960, 16384, 10240},  // 10.0 / 4.0 = 2.5
        {12345, ONE, 12345},
        {-10240, 8192, -5120},
        {-3, 8192, -1},  // truncated toward zero
        {6144, 0, 0},
        {-1, 0, 0},
        {INT32_MIN, -ONE, INT32_MIN},  // wraps instead of trapping
        {ONE, 6144, 2730},
        {-ONE, 6144, -2730},
        {ONE, -6144, -2730},
        {-ONE, -6144, 2730},
    };
    for (const Pair& c : cases) EXPECT_EQ(MathFP::div(c.a, c.b), c.out) << c.a << " / " << c.b;

    // Larger dividends drop 3 to 10 low bits of both, after 2^s is added to
    // each: the quotient reads low.
    const Pair shifted[] = {
        {4096819, 6144, 2727666},      // 1000.2 / 1.5 reads 665.93
        {6144000, 6144, 4085371},      // 1500 / 1.5 reads 997.41
        {8601600, 1229, 27525324},     // 2100 / 0.3 reads 6720.05
        {36864000, 6144, 23593123},    // 9000 / 1.5 reads 5760.04
        {163840000, 29696, 21845469},  // 40000 / 7.25 reads 5333.37
        // Above 131072.0 the dividend no longer fits 32 bits once shifted;
        // it is shifted in 64 and keeps its sign.
        {819200000, 6144, 468114870},  // 200000 / 1.5 reads 114285.86
        {-819200000, 6144, -468114870},
    };
    for (const Pair& c : shifted) EXPECT_EQ(MathFP::div(c.a, c.b), c.out) << c.a << " / " << c.b;
    // Below about 101 nothing is dropped: within a unit of the real quotient.
    for (double a : {0.7, 3.0, 99.0, -55.5}) {
        for (double b : {0.3, 1.5, -7.25, 0.01}) {
            const double exact = real(q12(a)) / real(q12(b)) * 4096;
            if (std::abs(exact) > INT32_MAX) continue;
            EXPECT_NEAR(MathFP::div(q12(a), q12(b)), exact, 1.0) << a << " / " << b;
        }
    }
}

TEST(MathFP, SumsWrapAndMagnitudeOfTheMostNegativeValueIsItself) {
    EXPECT_EQ(MathFP::add(INT32_MAX, 1), INT32_MIN);
    EXPECT_EQ(MathFP::sub(INT32_MIN, 1), INT32_MAX);
    EXPECT_EQ(MathFP::add(6144, -2048), 4096);
    EXPECT_EQ(MathFP::abs(-6144), 6144);
    EXPECT_EQ(MathFP::abs(INT32_MIN), INT32_MIN);
    EXPECT_EQ(MathFP::min(-5, 3), -5);
    EXPECT_EQ(MathFP::max(-5, 3), 3);
}

TEST(MathFP, SquareRoot) {
    EXPECT_EQ(MathFP::sqrt(0), 0);
    // One explicit step from the guess (x + 1) / 2: (10240 + 16384 / 10240) / 2.
    EXPECT_EQ(MathFP::sqrt(16384, 1), 8396);
    for (double x : {0.01, 0.5, 2.0, 4.0, 99.0, 100.5, 999.0, 1000.5, 250000.0}) {
        const double exact = std::sqrt(x);
        EXPECT_NEAR(real(MathFP::sqrt(q12(x))), exact, 0.002 * exact + 0.002) << x;
    }
    // A negative input is computed on and never answers a negative root.
    EXPECT_EQ(MathFP::sqrt(-ONE), 0);
    for (int32_t x : {-1, -8192, -409601, -4096001, INT32_MIN}) EXPECT_GE(MathFP::sqrt(x), 0) << x;
}

TEST(MathFP, SinesFromTheTableByDegreesAndTenths) {
    const Row sines[] = {
        {0, 0},
        {6434, 4096},
        {-6434, -4096},
        {2145, 2048},  // 30 degrees
        {12868, 14},   // π reads as 180.2 degrees: 2 tenths of the way to 1 degree
        {25736, -28},  // 2π stays, 360.4 degrees
        {25737, 0},    // above 2π: taken modulo 2π
        {-25736 * 3 + 6434, 4096},
        {72, 71},    // 1 degree
        {715, 711},  // 10 degrees
        {79, 78},    // 1.1 degrees: 71 + 72 / 10 x 1 = 78.2
    };
    for (const Row& r : sines) EXPECT_EQ(MathFP::sin(r.in), r.out) << r.in;
    EXPECT_EQ(MathFP::cos(0), 4096);
    EXPECT_EQ(MathFP::cos(-6435), 0);  // cos shifts by 6435, not 6434

    for (int32_t a = -2 * 25736; a <= 2 * 25736; a += 97) {
        EXPECT_NEAR(real(MathFP::sin(a)), std::sin(real(a)), 0.03) << a;
        EXPECT_NEAR(real(MathFP::cos(a)), std::cos(real(a)), 0.03) << a;
    }
    for (int32_t a : {INT32_MIN, INT32_MAX}) {
        EXPECT_LE(std::abs(MathFP::sin(a)), 4096) << a;
    }
    EXPECT_NEAR(real(MathFP::tan(3217)), 1.0, 0.01);  // π / 4
    EXPECT_NEAR(real(MathFP::cot(3217)), 1.0, 0.01);
    EXPECT_NEAR(real(MathFP::tan(-2145)), -0.577, 0.01);
}

TEST(MathFP, InverseSinesAnswerInWholeDegrees) {
    const Row asin[] = {
        {4096, 90 * 72},   {-4096, -90 * 72}, {0, 0}, {2048, 30 * 72},
        {-2896, -45 * 72}, {107, 1 * 72},  // 107 is as far from 71 as from 143: the first wins
        {4186, 90 * 72},                   // beyond one, but still nearer than 91 to an entry
        {4187, 0},                         // 91 or more beyond one: nothing is near enough
        {INT32_MIN, 0},
    };
    for (const Row& r : asin) EXPECT_EQ(MathFP::asin(r.in), r.out) << r.in;
    EXPECT_EQ(MathFP::acos(4096), 6434 - 6480);
    EXPECT_EQ(MathFP::acos(0), 6434);
    EXPECT_EQ(MathFP::atan(4096), 45 * 72);
    EXPECT_EQ(MathFP::atan(-4096), -45 * 72);
    EXPECT_EQ(MathFP::atan(0), 0);
}

TEST(MathFP, ExponentialFromTableAndSeries) {
    const Row exps[] = {
        {0, 4096},
        {4096, 11134},
        {2048, 6752},  // 4096 + 2048 + 512 + 85 + 10 + 1
        {13 * 4096, 1812125254},
        {14 * 4096, 0},  // beyond e^13: overflow
        {-4096, 1506},   // 1 / e
        {-14 * 4096, 0},
        {INT32_MIN, 0},
    };
    for (const Row& r : exps) EXPECT_EQ(MathFP::exp(r.in), r.out) << r.in;
    for (double x : {-3.0, -0.5, 0.1, 0.75, 2.5, 7.3, 12.9}) {
        const double exact = std::exp(x);
        EXPECT_NEAR(real(MathFP::exp(q12(x))), exact, 0.01 * exact + 0.001) << x;
    }
}

TEST(MathFP, LogarithmFromHalvingsAndASeries) {
    const Row logs[] = {
        {4096, 0},
        // ln 2 from ten terms of the series, the sum truncated after each
        // term: 2643 (truncating each term instead would give 2645).
        {8192, 2643},
        {16384, 2839 + 2643},
        // 0 and below are computed on: ten terms of -1 - 1/2 - 1/3 ...
        {0, -11995},
    };
    for (const Row& r : logs) EXPECT_EQ(MathFP::log(r.in), r.out) << r.in;
    for (double x : {0.5, 0.9, 1.1, 1.5, 2.7183, 10.0, 1000.0, 400000.0}) {
        EXPECT_NEAR(real(MathFP::log(q12(x))), std::log(x), 0.06) << x;
    }
    for (int32_t x : {-1, -ONE, INT32_MIN}) (void)MathFP::log(x);  // no trap
}

TEST(MathFP, PowerOfWholeAndFractionalExponents) {
    const Pair cases[] = {
        {8192, 12288, 32768},        // 2^3
        {8192, -4096, 2048},         // 2^-1
        {8192, 0, 4096},             // x^0
        {0, 8192, 0},                // 0^y
        {-8192, 8192, 16384},        // (-2)^2
        {-8192, 12288, 0},           // (-2)^3 is negative: reported as overflow
        {8192, 18 * 4096, 1 << 30},  // 2^18
        {8192, 19 * 4096, 0},        // 2^19 lies beyond the range
    };
    for (const Pair& c : cases) EXPECT_EQ(MathFP::pow(c.a, c.b), c.out) << c.a << " ^ " << c.b;
    struct Approx {
        double x, y;
    };
    const Approx approx[] = {{0.5, 4.0}, {0.8, 3.5}, {2.0, 1.5}, {9.0, 0.5}, {3.0, -2.5}};
    for (const Approx& c : approx) {
        const double exact = std::pow(c.x, c.y);
        EXPECT_NEAR(real(MathFP::pow(q12(c.x), q12(c.y))), exact, 0.05 * exact + 0.002)
            << c.x << " ^ " << c.y;
    }
}
