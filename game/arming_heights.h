#pragma once

#include <functional>

// Where a bar re-enters above the field: round(r x 30) x (-60) twips for a
// uniform r in [0, 1), halves rounding to even. That gives the 31 heights
// 0, -60, ..., -1800, with 0 and -1800 half as likely as the others.
class ArmingHeights {
public:
    // unitDraw yields r in [0, 1); it is drawn from once per call of next().
    explicit ArmingHeights(std::function<double()> unitDraw);

    int next();

    static int heightFor(double r);

private:
    std::function<double()> unitDraw_;
};
