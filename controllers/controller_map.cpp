/*
 * Turns raw SDL button numbers and hat positions into lane or START presses; it keeps no state, so
 * the caller must remember the hat's last position.
 */
#include "controller_map.h"

#include "lane.h"

#include <array>

namespace {

ControllerPress lane(int index)
{
    return {ControllerPress::What::Lane, index};
}

constexpr std::array<Uint8, kLaneCount> kHatDirectionsByLane = {SDL_HAT_LEFT, SDL_HAT_DOWN, SDL_HAT_UP, SDL_HAT_RIGHT};

} // namespace

std::optional<ControllerPress> pressOfControllerButton(Uint8 button)
{
    // SDL names the face buttons after their places on its reference pad:
    // X west, A south, Y north, B east.
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
    case SDL_CONTROLLER_BUTTON_X:
        return lane(0);
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
    case SDL_CONTROLLER_BUTTON_A:
        return lane(1);
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
    case SDL_CONTROLLER_BUTTON_Y:
        return lane(2);
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
    case SDL_CONTROLLER_BUTTON_B:
        return lane(3);
    case SDL_CONTROLLER_BUTTON_START:
        return ControllerPress{ControllerPress::What::Start};
    default:
        return std::nullopt;
    }
}

std::optional<ControllerPress> pressOfJoystickButton(Uint8 button)
{
    // Buttons count from 0, so numbers 0 to 3 serve directly as the lane and higher ones press
    // nothing.
    if (button < kLaneCount)
        return lane(button);
    return std::nullopt;
}

std::vector<ControllerPress> pressesOfHatMove(Uint8 before, Uint8 now)
{
    std::vector<ControllerPress> presses;
    // From left (8) to left-up (9) only up (1) remains, so a direction still held does not press
    // its lane again, and a return to centre presses nothing.
    const Uint8 newlyPointed = now & ~before;
    for (int index = 0; index < kLaneCount; ++index) {
        if (newlyPointed & kHatDirectionsByLane[index])
            presses.push_back(lane(index));
    }
    return presses;
}
