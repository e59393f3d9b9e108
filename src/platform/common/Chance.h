#pragma once
// The platform's random numbers: a 64-bit Mersenne twister turned into reals
// in [0, 1) by a fixed rule, so one seed gives the same sequence everywhere
// (the standard distributions may differ between library versions).
#include <cstdint>
#include <random>

namespace platform {

class Chance {
  public:
    explicit Chance(uint64_t seed) : engine_(seed) {}
    double next() {
        constexpr double kScale = 1.0 / static_cast<double>(uint64_t{1} << 53);
        return static_cast<double>(engine_() >> 11) * kScale;
    }

  private:
    std::mt19937_64 engine_;
};

}  // namespace platform
