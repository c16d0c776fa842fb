#include "unit_random.h"

#include <chrono>

UnitRandom::UnitRandom(std::uint64_t seed)
    : engine_(seed)
{
}

std::uint64_t UnitRandom::freshSeed()
{
    std::random_device entropy;
    const auto clock = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return (static_cast<std::uint64_t>(entropy()) << 32 ^ entropy()) ^ clock;
}

double UnitRandom::operator()()
{
    // uniform_real_distribution may return its upper bound through rounding; r must stay below 1.
    double r = unit_(engine_);
    while (r >= 1.0)
        r = unit_(engine_);
    return r;
}
