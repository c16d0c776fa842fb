#pragma once

#include <cstdint>
#include <random>

// A uniform source of r in [0, 1). Seeded once when the game starts, then
// drawn from in turn, so draws in the same tick never repeat each other.
class UnitRandom {
public:
    explicit UnitRandom(std::uint64_t seed);

    // A seed from the system's entropy source mixed with the clock.
    static std::uint64_t freshSeed();

    double operator()();

private:
    std::mt19937_64 engine_;
    std::uniform_real_distribution<double> unit_{0.0, 1.0};
};
