#pragma once
// 32-bit integer arithmetic that wraps on overflow, as the fixed-point
// library and the box tests are defined to behave. Signed overflow is
// undefined in C++, so each operation works on the unsigned bits and converts
// back, a conversion that C++20 defines as modular.
#include <cstdint>

namespace wrap32 {

constexpr int32_t add(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
constexpr int32_t sub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
constexpr int32_t mul(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
constexpr int32_t neg(int32_t a) {
    return static_cast<int32_t>(0u - static_cast<uint32_t>(a));
}
// The most negative value is its own magnitude.
constexpr int32_t abs(int32_t a) {
    return a < 0 ? neg(a) : a;
}
// Shift left by 0..31 places; the bits pushed past the top are lost.
constexpr int32_t shl(int32_t a, int places) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) << places);
}

}  // namespace wrap32
