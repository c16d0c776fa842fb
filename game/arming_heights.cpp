#include "arming_heights.h"

#include <cmath>
#include <utility>

ArmingHeights::ArmingHeights(std::function<double()> unitDraw)
    : unitDraw_(std::move(unitDraw))
{
}

int ArmingHeights::next()
{
    return heightFor(unitDraw_());
}

int ArmingHeights::heightFor(double r)
{
    // std::nearbyint follows the default rounding mode: to nearest, ties to even.
    const auto steps = static_cast<int>(std::nearbyint(r * 30.0));
    return steps * -60;
}
