/*
 * Runs one measurement on the window it is given, chosen by the first argument, and prints the
 * figures as key=value lines. The start-up run watches the native window until its first expose,
 * then leaves the event loop. The footprint run keeps the loop turning for a set time and divides
 * the CPU time spent by the wall time. Both need the QApplication to exist already and return the
 * loop's exit code.
 */
#include "subject.h"

#include "autoplayer.h"
#include "control_names.h"
#include "process_usage.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// startup.cpp subtracts the spawn time from this value, so both must be read from the same clock.
long long steadyNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Handling an expose paints the window synchronously, so the queued call runs once it is on screen.
class FirstExpose : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Later exposes are ignored, so the time is printed once.
        if (event->type() == QEvent::Expose && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, [] {
                std::printf("exposed_ns=%lld\n", steadyNanoseconds());
                QCoreApplication::exit(0);
            });
        }
        // False passes the event on; the window still has to paint.
        return false;
    }

private:
    bool seen_ = false;
};

int measureStartup(QMainWindow& window)
{
    window.winId(); // the native window must exist to watch its expose events
    // The window owns the filter as its child and deletes it.
    window.windowHandle()->installEventFilter(new FirstExpose(&window));
    window.show();
    return QApplication::exec();
}

int measureFootprint(QMainWindow& window, const Game* game, int seconds)
{
    window.show();
    // Without a game the window is just shown and left idle.
    if (game) {
        new Autoplayer(window, *game);
        window.findChild<QAction*>(controlNames::startCommand)->trigger();
    }
    // Read after show() and START, so their own CPU time stays out of the share: 0.3 s over 30 s
    // prints 0.01000.
    const double cpuBefore = processUsage::cpuSeconds();
    const auto wallBefore = std::chrono::steady_clock::now();
    QTimer::singleShot(seconds * 1000, Qt::PreciseTimer, qApp, [] { QCoreApplication::exit(0); });
    const int code = QApplication::exec();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
    std::printf("cpu_share=%.5f\nrss_kib=%ld\npeak_rss_kib=%ld\n", (processUsage::cpuSeconds() - cpuBefore) / wall,
                processUsage::residentKiB(), processUsage::peakResidentKiB());
    return code;
}

} // namespace

int runSubject(QMainWindow& window, const Game* game, int argc, char** argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "startup") == 0)
        return measureStartup(window);
    if (argc >= 3 && std::strcmp(argv[1], "footprint") == 0)
        return measureFootprint(window, game, std::stoi(argv[2]));
    std::fprintf(stderr, "usage: %s startup | footprint SECONDS\n", argv[0]);
    return 2;
}
