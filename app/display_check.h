#pragma once

#include <string>

// Why the game window cannot be opened, asked before Qt is: Qt aborts the
// program with a core dump when no platform it tries can open a window.
// Empty when a display may be there. Asked of the two desktops Qt tries on
// its own, X11 and Wayland, in the order it does: Wayland first where the
// session names one (WAYLAND_DISPLAY, or XDG_SESSION_TYPE=wayland), then X11;
// or those QT_QPA_PLATFORM names. A platform other than those two named there
// is left to Qt, and so is Windows, whose desktop is always there.
std::string missingDisplay();

// Whether Qt's Wayland platform plugin is installed where Qt looks for it.
bool waylandPluginInstalled();
