#pragma once

#include <string>

// The platform the game names to Qt, or "" to leave the choice to Qt (and to
// the player's QT_QPA_PLATFORM). Where a Wayland session is announced Qt
// tries its Wayland plugin first, and where that plugin is not installed it
// prints a line of its own on every start before it goes on to X11: there
// the game names X11 itself.
std::string platformToName();
