#include "detached_launcher.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

namespace {

// The environment the game was started with, taken as the program loads:
// the game then sets variables of its own (its sound stream's name and
// buffer, how its window reaches X), which are no business of the program it
// starts.
const QProcessEnvironment startEnvironment = QProcessEnvironment::systemEnvironment();

} // namespace

bool DetachedLauncher::start(const std::string& path)
{
    // The whole text is the program, spaces included; it gets no arguments.
    QProcess process;
    process.setProgram(QString::fromLocal8Bit(path));
    process.setProcessEnvironment(startEnvironment);
    return process.startDetached();
}
