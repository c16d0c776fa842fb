#pragma once

#include "controller_press.h"

#include <SDL.h>

#include <optional>
#include <vector>

// How controllers play, read left to right like the lanes.
//
// A controller SDL knows the layout of (a game controller): D-pad left,
// down, up and right are lanes 1 to 4, and so are the face buttons by where
// they sit (west, south, north, east), whatever their labels say. Its Start
// button is START.
std::optional<ControllerPress> pressOfControllerButton(Uint8 button);

// A mat or pad SDL knows only as a joystick: its first four buttons are
// lanes 1 to 4.
std::optional<ControllerPress> pressOfJoystickButton(Uint8 button);

// ...and so are its first hat's directions left, down, up and right. A hat
// reports where it points now; the lanes pressed are the directions it did
// not point to before.
std::vector<ControllerPress> pressesOfHatMove(Uint8 before, Uint8 now);
