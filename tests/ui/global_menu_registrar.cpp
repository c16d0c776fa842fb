// Stands in for a desktop's global menu bar: owns the session bus name under
// which such desktops take in the menus of application windows, and prints
// each window that hands its menus over. Qt moves a window's menus there
// whenever the name is owned, unless the window keeps them.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusObjectPath>
#include <QObject>

#include <cstdio>

class Registrar : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.canonical.AppMenu.Registrar")

public slots:
    void RegisterWindow(uint windowId, const QDBusObjectPath& menuObjectPath)
    {
        std::printf("window %u handed over its menus at %s\n", windowId, qPrintable(menuObjectPath.path()));
        std::fflush(stdout);
    }
    void UnregisterWindow(uint) { }
};

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QDBusConnection bus = QDBusConnection::sessionBus();
    Registrar registrar;
    if (!bus.registerObject(QStringLiteral("/com/canonical/AppMenu/Registrar"), &registrar,
                            QDBusConnection::ExportAllSlots) ||
        !bus.registerService(QStringLiteral("com.canonical.AppMenu.Registrar"))) {
        std::fprintf(stderr, "global_menu_registrar: %s\n", qPrintable(bus.lastError().message()));
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}

#include "global_menu_registrar.moc"
