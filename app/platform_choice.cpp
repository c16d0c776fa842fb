/*
 * Names xcb only when QT_QPA_PLATFORM is empty, DISPLAY is set and Wayland is announced without
 * its plugin; otherwise, as on Windows, returns empty.
 */
#include "platform_choice.h"

#include "display_check.h"

#include <QByteArray>
#include <QtGlobal>

std::string platformToName()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qEnvironmentVariableIsEmpty("DISPLAY"))
        return "";
    const bool waylandAnnounced =
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland";
    if (waylandAnnounced && !waylandPluginInstalled())
        return "xcb";
#endif
    return "";
}
