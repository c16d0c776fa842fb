// The real game window (offscreen) under a monkey: a fixed-seed stream of
// key-downs, clicks, drags held on the F target, START and VERSION, with ticks
// of Timer1 in between. Whatever it does, the window must keep showing what
// the rules hold, and END must never be reached by accident.
#include "control_names.h"
#include "recorded_game.h"
#include "twips.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <array>
#include <random>

namespace {

// About 20 s of monkey in an optimised build; the sanitizer build runs fewer.
#ifndef NOLU_MONKEY_ACTIONS
#define NOLU_MONKEY_ACTIONS 1'500'000
#endif
constexpr int kActions = NOLU_MONKEY_ACTIONS;

// Keys a player might hit. Alt is left out: it opens the menus, whose own
// keys could reach END and end the run.
const Qt::Key kKeys[] = {
    Qt::Key_A,      Qt::Key_S,     Qt::Key_D,   Qt::Key_F,       Qt::Key_A,       Qt::Key_S,  Qt::Key_D,
    Qt::Key_F,      Qt::Key_Q,     Qt::Key_J,   Qt::Key_Z,       Qt::Key_0,       Qt::Key_9,  Qt::Key_Space,
    Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Escape,  Qt::Key_Up, Qt::Key_Down,
    Qt::Key_F1,     Qt::Key_F4,    Qt::Key_F12, Qt::Key_Shift,   Qt::Key_Control,
};
const Qt::KeyboardModifiers kModifiers[] = {Qt::NoModifier,      Qt::NoModifier,
                                            Qt::NoModifier,      Qt::ShiftModifier,
                                            Qt::ControlModifier, Qt::ShiftModifier | Qt::ControlModifier};

// The offscreen platform cannot grab the pointer and says so at every drag on
// the F target; the grab itself is checked on a real X display. Other
// messages go on to the test's log.
QtMessageHandler testLog = nullptr;
void dropGrabWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message != QLatin1String("This plugin does not support grabbing the mouse"))
        testLog(type, context, message);
}

} // namespace

class WindowMonkeyTest : public QObject {
    Q_OBJECT

    std::mt19937 monkey{1234};
    RecordedGame recorded{99};
    RecordingSound& sound = recorded.sound;
    Game& game = recorded.parts.game;
    GameWindow& window = recorded.parts.window;
    int ends = 0;
    int aboutShown = 0;

    int pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(monkey); }
    template <typename T = QWidget> T* find(const QString& name) const
    {
        T* found = window.findChild<T*>(name);
        if (!found)
            qFatal("no control named %s", qPrintable(name));
        return found;
    }
    QTimer* timer() const { return find<QTimer>(controlNames::tickTimer); }
    QWidget* keyReceiver() { return QApplication::focusWidget() ? QApplication::focusWidget() : &window; }

    void tick()
    {
        if (!timer()->isActive())
            return;
        QTimerEvent event(timer()->timerId());
        QCoreApplication::sendEvent(timer(), &event);
    }
    void pressKey()
    {
        const Qt::Key key = kKeys[pick(std::size(kKeys))];
        const Qt::KeyboardModifiers modifiers = kModifiers[pick(std::size(kModifiers))];
        if (pick(5) == 0) { // a held key: auto-repeated key-downs
            for (int repeat = 0; repeat < 1 + pick(4); ++repeat) {
                QKeyEvent down(QEvent::KeyPress, key, modifiers, QString(), true);
                QCoreApplication::sendEvent(keyReceiver(), &down);
            }
        }
        QTest::keyClick(keyReceiver(), key, modifiers);
    }
    void click()
    {
        static const char* const targets[] = {
            controlNames::buttonA,       controlNames::buttonD,          controlNames::buttonS, controlNames::playField,
            controlNames::pointsCounter, controlNames::fTargetOuterDisc, controlNames::fTarget};
        QWidget* target = find(targets[pick(std::size(targets))]);
        const Qt::MouseButton button = pick(8) == 0 ? Qt::RightButton : Qt::LeftButton;
        QTest::mouseClick(target, button, Qt::NoModifier, QPoint(pick(target->width()), pick(target->height())));
    }
    // The pointer events the F target receives while it holds the pointer:
    // anywhere around it, on it or off it.
    void pointerOnFTarget(QEvent::Type type, Qt::MouseButtons held)
    {
        QWidget* target = find(controlNames::fTarget);
        const QPointF at(pick(3 * target->width()) - target->width(), pick(3 * target->height()) - target->height());
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &event);
    }
    // A drag held on the F target while moves, keys and ticks come.
    void dragOverFTarget()
    {
        pointerOnFTarget(QEvent::MouseButtonPress, Qt::LeftButton);
        for (int moves = pick(5); moves > 0; --moves) {
            pointerOnFTarget(QEvent::MouseMove, Qt::LeftButton);
            if (pick(3) == 0)
                tick();
            if (pick(3) == 0)
                pressKey();
        }
        pointerOnFTarget(QEvent::MouseButtonRelease, Qt::NoButton);
    }
    void openAndCloseVersionWindow()
    {
        // The version window is modal; a timer closes it from inside its own event loop.
        QTimer::singleShot(0, this, [this] {
            if (QWidget* about = QApplication::activeModalWidget()) {
                aboutShown += about->objectName() == controlNames::about::window;
                about->close();
            }
        });
        find<QAction>(controlNames::versionCommand)->trigger();
    }
    void start()
    {
        if (pick(2))
            find<QAction>(controlNames::startCommand)->trigger();
        else
            QTest::keyClick(keyReceiver(), Qt::Key_F2);
    }

    // What the window shows must be what the rules hold.
    void checkConsistent(int action)
    {
        const GameState& state = game.state();
        const QString when = QStringLiteral(" after action %1").arg(action);
        QVERIFY2(timer()->isActive() == state.ticking, qPrintable("the tick runs iff the game ticks" + when));
        QCOMPARE(find<QLabel>(controlNames::pointsCounter)->text(), QString::number(state.pointsShown));
        QCOMPARE(find<QLabel>(controlNames::missCounter)->text(), QString::number(state.missesShown));
        QVERIFY2(find(controlNames::fTarget)->isEnabled() == state.fTargetEnabled, qPrintable("F target" + when));
        for (const char* name : {controlNames::buttonA, controlNames::buttonD, controlNames::buttonS})
            QVERIFY2(find(name)->isEnabled() == state.buttonsEnabled, qPrintable(name + when));
        QVERIFY2(!find(controlNames::gameOver)->isHidden() == state.gameOverVisible, qPrintable("GAME OVER" + when));
        QVERIFY2(!state.gameOverVisible || (state.misses >= 10 && !state.ticking), qPrintable("game over" + when));
        QVERIFY2(!state.ticking || state.misses < 10, qPrintable("ten misses end the game" + when));
        for (int lane = 0; lane < kLaneCount; ++lane) {
            QWidget* bar = find(QString::fromStdString(controlNames::bar(lane)));
            QCOMPARE(!bar->isHidden(), state.bars[lane].visible);
            const QSize expected =
                state.bars[lane].look == Look::FreshBar ? pixelSize(layout::freshBar) : pixelSize(layout::hitBadge);
            QVERIFY2(bar->size() == expected, qPrintable(QStringLiteral("look of lane %1").arg(lane) + when));
        }
        QVERIFY2(state.score == 100 * sound.restartsThisGame, qPrintable("every hit replays its sound" + when));
    }

private slots:
    void initTestCase()
    {
        testLog = qInstallMessageHandler(dropGrabWarnings);
        connect(find<QAction>(controlNames::endCommand), &QAction::triggered, this, [this] { ++ends; });
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    void windowStaysConsistentUnderRandomInput()
    {
        long ticks = 0;
        for (int action = 0; action < kActions; ++action) {
            const int roll = pick(1000);
            if (roll < 300)
                pressKey();
            else if (roll < 450)
                click();
            else if (roll < 550)
                dragOverFTarget();
            else if (roll == 550)
                start();
            else if (roll == 551 && pick(20) == 0)
                openAndCloseVersionWindow();
            else {
                tick();
                ++ticks;
            }
            if (action % 25 == 0)
                QCoreApplication::sendPostedEvents(); // repaints, but no timer: ticks stay ours
            checkConsistent(action);
            if (QTest::currentTestFailed())
                return;
        }
        QCOMPARE(ends, 0);
        // The run must have been a real one: games started, won points, lost, and the version window came up.
        QVERIFY(sound.musicStarts > 50);
        QVERIFY(sound.bells > 10);
        QVERIFY(aboutShown > 0);
        qInfo("%ld ticks, %ld games, %ld lost, %d version windows", ticks, sound.musicStarts, sound.bells, aboutShown);
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    WindowMonkeyTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "window_monkey_test.moc"
