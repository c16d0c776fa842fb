#pragma once

#include <functional>

// What a controller's button asks of the game: to judge a lane, as its lane
// key does, or START.
struct ControllerPress {
    enum class What { Lane, Start };
    What what = What::Lane;
    int lane = 0; // 0 to 3, left to right; for What::Lane only

    bool operator==(const ControllerPress&) const = default;
};

using ControllerPressHandler = std::function<void(ControllerPress)>;
