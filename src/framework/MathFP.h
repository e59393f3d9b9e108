#pragma once
// Fixed-point math in Q12: a signed 32-bit integer holds value x 4096, its
// low 12 bits (mask 4095) the fraction and the rest the whole part. Every
// sum, product and shift wraps at 32 bits; overflow and bad input are
// reported through Tools::sop (which logs nothing) and answered with 0 where
// said below. The results are exact and the same on every machine, odd edges
// included: they are part of what the library answers.
//
// The throws themselves fly in reals over whole-degree tables; the ball
// converts an angle with this library. It keeps no state and has no instances.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class MathFP {
  public:
    MathFP() = delete;

    // Largest Q12 value (just under 2^19).
    static constexpr int32_t MAX_VALUE = 2147483647;
    // 2^27: a positive number, kept as it has always been, not the most
    // negative value.
    static constexpr int32_t MIN_VALUE = 134217728;
    static constexpr int32_t E = 11134;
    static constexpr int32_t PI = 12868;

    // Sine of each whole degree 0..90, rounded, rising strictly to 4096.
    static constexpr std::array<int32_t, 91> SIN_TABLE = {
        0,    71,   143,  214,  286,  357,  428,  499,  570,  641,  711,  782,  852,
        921,  991,  1060, 1129, 1198, 1266, 1334, 1401, 1468, 1534, 1600, 1666, 1731,
        1796, 1860, 1923, 1986, 2048, 2110, 2171, 2231, 2290, 2349, 2408, 2465, 2522,
        2578, 2633, 2687, 2741, 2793, 2845, 2896, 2946, 2996, 3044, 3091, 3138, 3183,
        3228, 3271, 3314, 3355, 3396, 3435, 3474, 3511, 3547, 3582, 3617, 3650, 3681,
        3712, 3742, 3770, 3798, 3824, 3849, 3873, 3896, 3917, 3937, 3956, 3974, 3991,
        4006, 4021, 4034, 4046, 4056, 4065, 4074, 4080, 4086, 4090, 4094, 4095, 4096};
    // e^k for k = 0..13, rounded (e^12 is one below).
    static constexpr std::array<int32_t, 14> EXP_TABLE = {
        4096,    11134,    30266,    82270,    223634,    607900,    1652444,
        4491809, 12210004, 33190232, 90220404, 245244484, 666643625, 1812125254};

    // Conversions. toFP1 reads an optional "-", the whole part and up to four
    // decimals ("1.5", "-0.25", "7"); a text that is not such a number gives 0.
    static int32_t toFP(int32_t i);
    static int32_t toFP1(std::string_view text);
    // Always four decimals: "-0.5000" for -2048.
    static std::string toString1(int32_t x);
    // Rounded to `places` decimals (0 gives the four of toString1).
    static std::string toString(int32_t x, int places = 0);
    // x nudged so that cutting it after `places` decimals (0..4) rounds it.
    static int32_t round(int32_t x, int places);
    // Nearest whole number, halves away from zero.
    static int32_t toInt(int32_t x);

    // Arithmetic. A product beyond the Q12 range gives 0; so does a divisor of 0.
    static int32_t mul(int32_t a, int32_t b);
    static int32_t div(int32_t a, int32_t b);
    static int32_t add(int32_t a, int32_t b);
    static int32_t sub(int32_t a, int32_t b);
    static int32_t abs(int32_t x);
    // On a tie both answer the first argument.
    static int32_t min(int32_t a, int32_t b);
    static int32_t max(int32_t a, int32_t b);

    // Newton's method from (x + 1) / 2: `steps` rounds, or with 0 as many as
    // the size of x needs (sqrt1). A negative x is computed on regardless.
    static int32_t sqrt(int32_t x, int steps = 0);
    static int32_t sqrt1(int32_t x);

    // Trigonometry on Q12 radians, looked up by whole degrees and tenths;
    // the inverse functions answer in steps of whole degrees.
    static int32_t sin(int32_t angle);
    static int32_t cos(int32_t angle);
    static int32_t tan(int32_t angle);
    static int32_t cot(int32_t angle);
    static int32_t asin(int32_t x);
    static int32_t acos(int32_t x);
    static int32_t atan(int32_t x);

    // e^x from the table and a short series (0 beyond e^13), the natural
    // logarithm from a series about 1, and x^y from the two.
    static int32_t exp(int32_t x);
    static int32_t log(int32_t x);
    static int32_t pow(int32_t x, int32_t y);

  private:
    static int32_t sin_lookup(int degrees, int tenths);
    static int32_t pow_int(int32_t x, int32_t n);
};
