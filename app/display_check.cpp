/*
 * Probes, before Qt starts, what Qt would need to open a window: a plugin file and a socket for
 * Wayland, a real connection for X11. missingDisplay lists the platforms to try, runs the matching
 * check for each and stops at the first that finds nothing missing. In every check an empty string
 * means no obstacle, and the environment is read afresh on each call.
 */
#include "display_check.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QStringList>
#include <QtGlobal>

#include <xcb/xcb.h>

#include <sys/stat.h>

namespace {

QString environment(const char* name)
{
    return qEnvironmentVariable(name);
}

bool isSocket(const QString& path)
{
    struct stat status { };
    // stat follows links, and a path that cannot be examined counts as no socket.
    return stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISSOCK(status.st_mode);
}

// What keeps Qt's Wayland platform from opening the window, or empty.
std::string waylandMissing()
{
    // The fallback name matters when only XDG_SESSION_TYPE or QT_QPA_PLATFORM asks for Wayland.
    const QString name =
        environment("WAYLAND_DISPLAY").isEmpty() ? QStringLiteral("wayland-0") : environment("WAYLAND_DISPLAY");
    if (!waylandPluginInstalled())
        return "Qt's Wayland plugin is not installed (package qt6-wayland) for WAYLAND_DISPLAY=" + name.toStdString();
    QString path = name;
    // An absolute name is the socket's path already; wayland-1 under /run/user/1000 becomes
    // /run/user/1000/wayland-1.
    if (!QDir::isAbsolutePath(name)) {
        const QString runtime = environment("XDG_RUNTIME_DIR");
        if (runtime.isEmpty())
            return "XDG_RUNTIME_DIR is not set, where the socket of WAYLAND_DISPLAY=" + name.toStdString() + " lies";
        path = runtime + QLatin1Char('/') + name;
    }
    if (!isSocket(path))
        return "no Wayland compositor at " + path.toStdString();
    return {};
}

// What keeps Qt's X11 platform from opening the window, or empty.
std::string x11Missing()
{
    const QString display = environment("DISPLAY");
    if (display.isEmpty())
        return "DISPLAY is not set";
    // A null name makes xcb read DISPLAY itself. xcb_connect returns an object even on failure, so
    // the error is asked for separately and the disconnect is needed either way.
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers ? std::string() : "no X display answers at DISPLAY=" + display.toStdString();
}

} // namespace

// Qt looks for platform plugins in QT_QPA_PLATFORM_PLUGIN_PATH alone when it
// is set, else in the platforms folder of each plugin folder.
bool waylandPluginInstalled()
{
    QStringList folders;
    if (const QString only = environment("QT_QPA_PLATFORM_PLUGIN_PATH"); !only.isEmpty()) {
        // These folders are searched as they stand, with no /platforms added.
        folders = only.split(QDir::listSeparator(), Qt::SkipEmptyParts);
    } else {
        for (const QString& folder : environment("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts))
            folders << folder + QStringLiteral("/platforms");
        folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
    }
    for (const QString& folder : folders)
        if (!QDir(folder).entryList({QStringLiteral("*qwayland*")}, QDir::Files).isEmpty())
            return true;
    return false;
}

std::string missingDisplay()
{
    QStringList platforms;
    if (const QString chosen = environment("QT_QPA_PLATFORM"); !chosen.isEmpty()) {
        // Drops a platform's options, so "wayland;xcb:opt" gives wayland and xcb.
        for (const QString& platform : chosen.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            platforms << platform.section(QLatin1Char(':'), 0, 0);
    } else {
        if (!environment("WAYLAND_DISPLAY").isEmpty() || environment("XDG_SESSION_TYPE") == u"wayland")
            platforms << QStringLiteral("wayland");
        platforms << QStringLiteral("xcb");
    }
    // With neither display named, the plain word the player knows.
    if (platforms == QStringList{QStringLiteral("xcb")} && environment("DISPLAY").isEmpty())
        return "no display (DISPLAY is not set)";
    std::string why;
    for (const QString& platform : platforms) {
        std::string missing;
        // The prefix also covers variants such as wayland-egl. A platform of neither kind ends the
        // check with no obstacle, even after earlier ones failed.
        if (platform.startsWith(u"wayland"))
            missing = waylandMissing();
        else if (platform == u"xcb")
            missing = x11Missing();
        else
            return {};
        if (missing.empty())
            return {};
        why += (why.empty() ? "" : "; ") + missing;
    }
    // Holds one reason per failed platform, or nothing if the list was empty.
    return why;
}
