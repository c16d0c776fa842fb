#include "detached_launcher.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// A program in a folder whose name has a space, which writes its environment
// to a file beside it once it runs.
QString writeEnvironmentDumper(const QTemporaryDir& dir)
{
    QDir(dir.path()).mkdir(QStringLiteral("system tools"));
    const QString program = dir.filePath(QStringLiteral("system tools/dump environment"));
    QFile file(program);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    const QString written = dir.filePath(QStringLiteral("environment.txt"));
    file.write(QStringLiteral("#!/bin/sh\nenv > '%1.part' && mv '%1.part' '%1'\n").arg(written).toLocal8Bit());
    file.close();
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    return program;
}

QStringList environmentOnceWritten(const QString& path)
{
    for (int tries = 0; tries < 200 && !QFile::exists(path); ++tries)
        QThread::msleep(50);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'));
}

} // namespace

TEST(DetachedLauncher, StartsTheProgramWithTheEnvironmentTheGameWasStartedWith)
{
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString program = writeEnvironmentDumper(dir);
    // What the game sets for itself once running, as its sound does.
    qputenv("NOLU_SET_BY_THE_GAME", "1");

    ASSERT_TRUE(DetachedLauncher().start(program.toStdString()));

    const QStringList environment = environmentOnceWritten(dir.filePath(QStringLiteral("environment.txt")));
    ASSERT_FALSE(environment.isEmpty()) << "the program did not run";
    EXPECT_TRUE(environment.contains(QStringLiteral("PATH=") + qEnvironmentVariable("PATH")));
    EXPECT_TRUE(environment.filter(QStringLiteral("NOLU_SET_BY_THE_GAME=")).isEmpty());
}
