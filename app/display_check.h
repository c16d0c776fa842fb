#pragma once

#include <cstdlib>
#include <string>

// Why the game window cannot be opened, asked before Qt is: without a display
// Qt's X11 back end aborts the program with a core dump. Empty when a display
// may be there. Only the X11 case is answered here; any other platform chosen
// through QT_QPA_PLATFORM is left to Qt, and so is Windows, whose desktop is
// always there.
inline std::string missingDisplay()
{
#ifdef _WIN32
    constexpr bool x11ByDefault = false;
#else
    constexpr bool x11ByDefault = true;
#endif
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const bool x11 = !platform || !*platform ? x11ByDefault : std::string(platform).rfind("xcb", 0) == 0;
    const auto isSet = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    if (x11 && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY"))
        return "no display (DISPLAY is not set)";
    return {};
}
