#include "platform_choice.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QtGlobal>

std::string platformToName()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qEnvironmentVariableIsEmpty("DISPLAY"))
        return "";
    const bool waylandAnnounced =
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland";
    if (waylandAnnounced && !platformPluginInstalled("wayland"))
        return "xcb";
#endif
    return "";
}

bool platformPluginInstalled(const std::string& key)
{
    // Where Qt looks for its plugins (QT_PLUGIN_PATH, then its own folder),
    // read from each plugin's metadata, as Qt does, without loading it.
    const QString wanted = QString::fromStdString(key);
    for (const QString& folder : QCoreApplication::libraryPaths()) {
        const QDir platforms(folder + "/platforms");
        for (const QString& file : platforms.entryList(QDir::Files)) {
            const QJsonObject about = QPluginLoader(platforms.filePath(file)).metaData().value("MetaData").toObject();
            if (about.value("Keys").toArray().contains(wanted))
                return true;
        }
    }
    return false;
}
