#pragma once

#include <cstdlib>
#include <string>

// Why the game window cannot be opened, asked before Qt is: without a display
// Qt's X11 back end aborts the program with a core dump. Empty when a display
// may be there. Only the X11 case is answered here; any other platform chosen
// through QT_QPA_PLATFORM is left to Qt.
inline std::string missingDisplay()
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const bool x11 = !platform || !*platform || std::string(platform).rfind("xcb", 0) == 0;
    const auto isSet = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    if (x11 && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY"))
        return "no display (DISPLAY is not set)";
    return {};
}
