#pragma once

#include <cstdint>
#include <random>

namespace platform::core {

// The one random source, injected where randomness is needed so that a seeded run
// (tests, headless scripts) repeats exactly.
class Random {
public:
    explicit Random(uint64_t seed = 5489u) : _engine(seed) {}

    void seed(uint64_t value) { _engine.seed(value); }
    // A real in [0, 1).
    double next();
    // An integer in [low, high], both included; low > high are swapped.
    int64_t range(int64_t low, int64_t high);

private:
    std::mt19937_64 _engine;
};

}  // namespace platform::core
