#include "control_names.h"
#include "recorded_game.h"
#include "virtual_controller.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <memory>

// The real game window over a recording sound, with the controller watch
// handing its presses to the window as the player's game does. Every arming
// height is 0, so the four bars reach the judgement window together.
class ControllersInGameTest : public QObject {
    Q_OBJECT

    std::unique_ptr<RecordedGame> recorded;
    std::unique_ptr<WatchedControllers> watch;
    RecordingSound* sound = nullptr;
    GameWindow* window = nullptr;
    // Presses the watch has handed to the window since the test began.
    std::atomic<int> handedOver{0};

    // The bars stand still but for these ticks: the tests wait for another
    // thread, and the game's own clock would carry them out of the window.
    void tickToJudgementWindow()
    {
        window->findChild<QTimer*>(controlNames::tickTimer)->blockSignals(true);
        // From START the level bars reach 2920, inside the judgement window, after 132 ticks.
        for (int tick = 0; tick < 132; ++tick)
            recorded->parts.game.tick();
        sound->clearCalls();
    }
    void start() { window->findChild<QAction*>(controlNames::startCommand)->trigger(); }
    static void waitUntilLaidOut(const VirtualController& pad)
    {
        QTRY_VERIFY_WITH_TIMEOUT(pad.openedAsLaidOut(), 10000);
    }
    // The watch has handed the window PRESSES presses in all, and the window
    // has taken them (they reach it as events, posted before the count grows).
    void settle(int presses)
    {
        QTRY_VERIFY_WITH_TIMEOUT(handedOver >= presses, 10000);
        QCoreApplication::processEvents();
    }

private slots:
    void init()
    {
        handedOver = 0;
        recorded = std::make_unique<RecordedGame>(levelBarsDraw);
        sound = &recorded->sound;
        window = &recorded->parts.window;
        watch = std::make_unique<WatchedControllers>(
            [this](ControllerPress press) {
                window->takeControllerPress(press);
                ++handedOver;
            },
            &window->gameRunning());
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }
    void cleanup()
    {
        watch.reset();
        recorded.reset();
    }

    // Lanes follow the keys' gate: nothing before the first START; Start is START.
    void lanesPlayOnlyOnceTheControllersStartHasStartedAGame()
    {
        VirtualController pad(VirtualController::Kind::LaidOut);
        waitUntilLaidOut(pad);
        pad.click(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
        settle(1);
        QVERIFY(sound->calls().empty());

        pad.click(SDL_CONTROLLER_BUTTON_START);
        QTRY_COMPARE(sound->musicStarts, 1L);
        tickToJudgementWindow();
        pad.click(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
        pad.click(SDL_CONTROLLER_BUTTON_A);
        QTRY_COMPARE(sound->calls(), (std::vector<std::string>{"lane 3", "lane 1"}));
        QCOMPARE(recorded->parts.game.state().score, 200);
    }

    // Keys reach only the active window; so do controllers.
    void controllersAreIgnoredWhileAnotherWindowIsActive()
    {
        start();
        tickToJudgementWindow();
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        VirtualController mat(VirtualController::Kind::Mat);
        mat.click(0);
        settle(1);
        QVERIFY(sound->calls().empty());

        other.close();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        mat.click(0);
        QTRY_COMPARE(sound->calls(), (std::vector<std::string>{"lane 0"}));
    }

    // A controller pulled out mid-game leaves the keys playing, and one
    // plugged in mid-game plays at once.
    void controllersComeAndGoMidGameWhileTheKeysPlayOn()
    {
        auto pad = std::make_unique<VirtualController>(VirtualController::Kind::LaidOut);
        waitUntilLaidOut(*pad);
        start();
        tickToJudgementWindow();
        pad->click(SDL_CONTROLLER_BUTTON_X);
        QTRY_COMPARE(sound->calls().size(), size_t(1));
        pad.reset();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S);
        VirtualController mat(VirtualController::Kind::Mat);
        mat.pointHat(SDL_HAT_RIGHT);
        QTRY_COMPARE(sound->calls(), (std::vector<std::string>{"lane 0", "lane 1", "lane 3"}));
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ControllersInGameTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "controllers_in_game_test.moc"
