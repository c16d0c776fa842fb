/*
 * Plays the game from its own timer: after each tick it reads the game's state, then either sends
 * key events for the bars that can be hit or triggers the start command when no game is running.
 * The window must already own its tick timer when this object is built.
 */
#include "autoplayer.h"

#include "control_names.h"
#include "game.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QTimer>

Autoplayer::Autoplayer(QMainWindow& window, const Game& game)
    : QObject(&window)
    , window_(window)
    , game_(game)
{
    // Connected after the window's own slot, so it runs once the tick is done and shown.
    auto* timer = window.findChild<QTimer*>(controlNames::tickTimer);
    connect(timer, &QTimer::timeout, this, &Autoplayer::afterTick);
}

void Autoplayer::afterTick()
{
    const GameState& state = game_.state();
    if (!state.ticking) {
        ++restarts_;
        window_.findChild<QAction*>(controlNames::startCommand)->trigger();
        return;
    }
    for (int lane = 0; lane < kLaneCount; ++lane) {
        // Both bounds are exclusive, so a bar exactly on judgeMin or judgeMax gets no key. The
        // badge check keeps a bar already hit from being pressed again.
        const Bar& bar = state.bars[lane];
        if (bar.look == Look::HitBadge || bar.top <= state.judgeMin || bar.top >= state.judgeMax)
            continue;
        QWidget* receiver = QApplication::focusWidget() ? QApplication::focusWidget() : &window_;
        const auto key = static_cast<Qt::Key>(kLaneKeyCodes[lane]);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        // sendEvent delivers before it returns, so the event can live on the stack.
        QCoreApplication::sendEvent(receiver, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QCoreApplication::sendEvent(receiver, &release);
    }
}
