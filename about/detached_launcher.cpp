#include "detached_launcher.h"

#include <QProcess>
#include <QString>
#include <QStringList>

bool DetachedLauncher::start(const std::string& path)
{
    // The whole text is the program, spaces included; it gets no arguments.
    return QProcess::startDetached(QString::fromLocal8Bit(path), QStringList{});
}
