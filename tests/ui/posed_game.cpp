// The real game window, posed for a screenshot: a game started over a recording
// sound with every bar level, its tick stopped where the bars cross the
// judgement line, key A pressed so lane A's bar shows the HIT badge across the
// magenta line while the other lanes' stay fresh bars. Prints where the bars lie
// in the client area, in pixels, as shell assignments (bar_x=(...) bar_y=(...)
// bar_width=(...) bar_height=(...)), then "posed" once the window has painted
// them, and stays until it is ended. Optional arguments: the ticks to run
// (default 132) and the keys to press (default "a").
#include "control_names.h"
#include "game_state.h"
#include "recorded_game.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QtTest>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

// From -5000 the level bars reach the judgement line's band after this many ticks.
constexpr int kTicksToTheLine = 132;

template <typename T> T* child(QWidget* window, const char* name)
{
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control named %s", name);
    return found;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int ticks = argc > 1 ? std::atoi(argv[1]) : kTicksToTheLine;
    const QString keys = argc > 2 ? QString::fromLatin1(argv[2]) : QStringLiteral("a");
    RecordedGame recorded(levelBarsDraw);
    GameWindow& window = recorded.parts.window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        qFatal("the game window was never exposed");

    child<QAction>(&window, controlNames::startCommand)->trigger();
    // The window restarts a stopped timer as it shows the game: a silenced one
    // ticks only when told to, and each tick is painted as in play, so what a
    // moved bar leaves behind shows.
    auto* timer = child<QTimer>(&window, controlNames::tickTimer);
    timer->blockSignals(true);
    for (int i = 0; i < ticks; ++i) {
        QTimerEvent tick(timer->timerId());
        timer->blockSignals(false);
        QCoreApplication::sendEvent(timer, &tick);
        timer->blockSignals(true);
        QCoreApplication::processEvents();
    }
    for (QChar key : keys)
        QTest::keyClick(window.focusWidget(), key.toLatin1());
    QCoreApplication::processEvents();

    QWidget* clientArea = window.centralWidget();
    QString assignments[4] = {"bar_x=(", "bar_y=(", "bar_width=(", "bar_height=("};
    for (int bar = 0; bar < kLaneCount; ++bar) {
        auto* image = child<QWidget>(&window, controlNames::bar(bar).c_str());
        const QRect box(image->mapTo(clientArea, QPoint(0, 0)), image->size());
        const char* gap = bar ? " " : "";
        for (auto [assignment, value] : {std::pair{&assignments[0], box.x()},
                                         {&assignments[1], box.y()},
                                         {&assignments[2], box.width()},
                                         {&assignments[3], box.height()}})
            *assignment += gap + QString::number(value);
    }
    for (const QString& assignment : assignments)
        std::printf("%s)\n", qPrintable(assignment));
    std::puts("posed");
    std::fflush(stdout);
    return QApplication::exec();
}
