#include "control_names.h"
#include "f_target.h"
#include "fonts.h"
#include "layout.h"
#include "recorded_game.h"
#include "twips.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

// The real game window over a recording sound: every arming height is 0, so
// the four bars fall level and reach the judgement window together.
class GameWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<RecordedGame> recorded;
    RecordingSound* sound = nullptr;
    Game* game = nullptr;
    GameWindow* window = nullptr;

    template <typename T = QWidget>
    T* find(const std::string& name) const
    {
        T* found = window->findChild<T*>(QString::fromStdString(name));
        if (!found)
            qFatal("no control named %s", name.c_str());
        return found;
    }
    QTimer* timer() const { return find<QTimer>(controlNames::tickTimer); }
    QAction* action(const std::string& name) const { return find<QAction>(name); }
    QString caption(const std::string& name) const { return find<QLabel>(name)->text(); }

    // One tick of Timer1, as the event loop would deliver it.
    void tick(int count = 1)
    {
        for (int i = 0; i < count; ++i) {
            QTimerEvent event(timer()->timerId());
            QCoreApplication::sendEvent(timer(), &event);
        }
    }
    void start()
    {
        action(controlNames::startCommand)->trigger();
        // From -5000 the bars reach 2920, inside the judgement window, after 132 ticks.
    }
    void startAndReachWindow()
    {
        start();
        tick(132);
        sound->clearCalls();
    }
    void pressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    }
    void dragOverFTarget()
    {
        QMimeData data;
        data.setData(FTarget::dragFormat, {});
        QWidget* target = find(controlNames::fTarget);
        const QPoint middle = target->rect().center();
        QDragEnterEvent enter(middle, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        QDragMoveEvent move(middle, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &move);
        QDropEvent drop(middle, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &drop);
    }

private slots:
    void init()
    {
        recorded = std::make_unique<RecordedGame>(1);
        recorded->parts.heights = ArmingHeights([] { return 0.0; });
        sound = &recorded->sound;
        game = &recorded->parts.game;
        window = &recorded->parts.window;
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }
    void cleanup() { recorded.reset(); }

    void opensOnTheDesignState()
    {
        QCOMPARE(window->windowTitle(), QStringLiteral("Nolu"));
        QCOMPARE(window->centralWidget()->size(), pixelSize(layout::clientArea));
        QVERIFY(!timer()->isActive());
        QCOMPARE(timer()->interval(), 20);
        QCOMPARE(timer()->timerType(), Qt::PreciseTimer);
        QCOMPARE(caption(controlNames::pointsCounter), QStringLiteral("0"));
        QCOMPARE(caption(controlNames::missCounter), QStringLiteral("0"));
        QVERIFY(find(controlNames::title)->isVisible());
        QVERIFY(find(controlNames::credit)->isVisible());
        QVERIFY(find(controlNames::gameOver)->isHidden());
        for (const std::string& name : {controlNames::bar(0), controlNames::bar(1), controlNames::bar(2), controlNames::bar(3),
                                        controlNames::bar(4), controlNames::line(layout::guideLine(0)), controlNames::line(layout::guideLine(3)),
                                        std::string(controlNames::hitBadge), std::string(controlNames::missBadge)})
            QVERIFY2(find(name)->isHidden(), name.c_str());
        QVERIFY(!find(controlNames::fTarget)->isEnabled());
        for (const char* name : {controlNames::buttonA, controlNames::buttonD, controlNames::buttonS})
            QVERIFY2(find(name)->isEnabled(), name);
        QCOMPARE(QApplication::focusWidget(), find(controlNames::playField));
        QVERIFY(!window->windowIcon().isNull());
        QCOMPARE(window->centralWidget()->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(find(controlNames::fTarget)->cursor().shape(), Qt::BitmapCursor);
        for (const char* name : {controlNames::playField, controlNames::buttonA, controlNames::buttonD, controlNames::buttonS})
            QCOMPARE(find(name)->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(action(controlNames::startCommand)->shortcut(), QKeySequence(Qt::Key_F2));
        QCOMPARE(action(controlNames::endCommand)->shortcut(), QKeySequence(Qt::Key_F3));
    }

    // The faces the windows ask for are stood in for by installed ones that
    // hold every glyph of the game's texts, Japanese included.
    void everyTextHasItsGlyphs()
    {
        const QString gameTexts = QStringLiteral("POINTSMISS0123456789ASDF NoluGAMEOVER(C)");
        const QString japaneseTexts = QStringLiteral("のﾊﾞｰｼﾞｮﾝ情報ｼｽﾃﾑ(&S)...現時点ではを使用できません開発ﾁｰﾑ");
        const struct {
            QString face;
            QString standIn;
            QString texts;
        } uses[] = {
            {fonts::reisho, QStringLiteral("AoyagiKouzanFontT"), gameTexts},
            {fonts::reishoProportional, QStringLiteral("AoyagiKouzanFontT"), gameTexts},
            {fonts::gothicProportional, QStringLiteral("IPAPGothic"), gameTexts + japaneseTexts},
        };
        for (const auto& use : uses) {
            QCOMPARE(QFontInfo(QFont(use.face, 14)).family(), use.standIn);
            const QFontMetrics metrics(QFont(use.standIn, 14));
            for (QChar c : use.texts)
                QVERIFY2(metrics.inFont(c), qPrintable(use.standIn + QStringLiteral(" lacks ") + c));
        }
    }

    void startsFromTheMenuAndFromF2()
    {
        for (const std::function<void()>& begin : std::initializer_list<std::function<void()>>{
                 [this] { action(controlNames::startCommand)->trigger(); }, [this] { pressKey(Qt::Key_F2); }}) {
            init();
            begin();
            QVERIFY(timer()->isActive());
            QVERIFY(find(controlNames::line(layout::judgementLine))->isVisible());
            QVERIFY(find(controlNames::title)->isHidden());
            QVERIFY(find(controlNames::fTarget)->isEnabled());
            QVERIFY(find(controlNames::bar(0))->isVisible());
            QCOMPARE(sound->calls(), (std::vector<std::string>{"music on"}));
        }
    }

    void everyInputPathJudgesItsLane_data()
    {
        QTest::addColumn<int>("path");
        QTest::addColumn<int>("lane");
        QTest::newRow("key A") << 0 << 0;
        QTest::newRow("key S") << 1 << 1;
        QTest::newRow("key D") << 2 << 2;
        QTest::newRow("key F") << 3 << 3;
        QTest::newRow("button A") << 4 << 0;
        QTest::newRow("button S") << 5 << 1;
        QTest::newRow("button D") << 6 << 2;
        QTest::newRow("F target drag") << 7 << 3;
    }
    void everyInputPathJudgesItsLane()
    {
        QFETCH(int, path);
        QFETCH(int, lane);
        const std::function<void()> paths[] = {
            [this] { pressKey(Qt::Key_A); },
            [this] { pressKey(Qt::Key_S); },
            [this] { pressKey(Qt::Key_D); },
            [this] { pressKey(Qt::Key_F); },
            [this] { QTest::mouseClick(find(controlNames::buttonA), Qt::LeftButton); },
            [this] { QTest::mouseClick(find(controlNames::buttonS), Qt::LeftButton); },
            [this] { QTest::mouseClick(find(controlNames::buttonD), Qt::LeftButton); },
            [this] { dragOverFTarget(); },
        };
        const std::function<void()>& press = paths[path];

        // Before the first START nothing is in the window, so no path scores.
        press();
        QVERIFY(sound->calls().empty());

        startAndReachWindow();
        press();
        QVERIFY(!sound->calls().empty());
        for (const std::string& call : sound->calls())
            QCOMPARE(call, "lane " + std::to_string(lane));
        QCOMPARE(find(controlNames::bar(lane))->size(), pixelSize(layout::hitBadge));

        // After a lost game every path is inert until START.
        tick(400);
        QVERIFY(find(controlNames::gameOver)->isVisible());
        sound->clearCalls();
        press();
        QVERIFY(sound->calls().empty());
    }

    void keysReachTheGameWhateverHasTheFocus()
    {
        startAndReachWindow();
        find(controlNames::buttonD)->setFocus();
        pressKey(Qt::Key_A);
        pressKey(Qt::Key_A, Qt::ShiftModifier);
        pressKey(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(sound->calls(), (std::vector<std::string>{"lane 0", "lane 0", "lane 1"}));
        tick();
        QCOMPARE(caption(controlNames::pointsCounter), QStringLiteral("300"));
    }

    void focusedButtonsAnswerSpaceAndEnter()
    {
        startAndReachWindow();
        find(controlNames::buttonS)->setFocus();
        pressKey(Qt::Key_Space);
        pressKey(Qt::Key_Return);
        QCOMPARE(sound->calls(), (std::vector<std::string>{"lane 1", "lane 1"}));

        // With the field focused, Enter presses no button.
        find(controlNames::playField)->setFocus();
        sound->clearCalls();
        pressKey(Qt::Key_Return);
        QVERIFY(sound->calls().empty());
    }

    void tabGoesFromTheFieldToADAndS()
    {
        const char* order[] = {controlNames::buttonA, controlNames::buttonD, controlNames::buttonS, controlNames::playField};
        for (const char* next : order) {
            pressKey(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), next);
        }
    }

    void countersFollowOnTheNextTick()
    {
        startAndReachWindow();
        pressKey(Qt::Key_A);
        QCOMPARE(caption(controlNames::pointsCounter), QStringLiteral("0"));
        tick();
        QCOMPARE(caption(controlNames::pointsCounter), QStringLiteral("100"));
        tick(3); // 3040, 3100, then 3160: the three unjudged lanes are missed
        QCOMPARE(caption(controlNames::missCounter), QStringLiteral("3"));
    }

    void losingShowsGameOverAndClosesTheInputs()
    {
        start();
        tick(400);
        QVERIFY(find(controlNames::gameOver)->isVisible());
        QVERIFY(!timer()->isActive());
        QVERIFY(!find(controlNames::fTarget)->isEnabled());
        for (const char* name : {controlNames::buttonA, controlNames::buttonD, controlNames::buttonS})
            QVERIFY2(!find(name)->isEnabled(), name);
        QCOMPARE(caption(controlNames::missCounter), QStringLiteral("12"));
        QCOMPARE(sound->calls(), (std::vector<std::string>{"music on", "bell", "music off"}));
        QVERIFY(find(controlNames::title)->isHidden());
    }

    // The version window is modal, and the game keeps falling behind it.
    void gameRunsOnBehindTheVersionWindow()
    {
        start();
        const int topBefore = game->state().bars[0].top;
        bool sawAboutWindow = false;
        QTimer::singleShot(300, this, [&] {
            QWidget* about = QApplication::activeModalWidget();
            sawAboutWindow = about && about->objectName() == controlNames::about::window;
            if (about)
                about->close();
        });
        action(controlNames::versionCommand)->trigger();
        QVERIFY(sawAboutWindow);
        QVERIFY2(game->state().bars[0].top >= topBefore + 5 * 60, "the bars kept falling");
        QCOMPARE(sound->calls(), (std::vector<std::string>{"music on"}));
    }

    void endStopsTheMusicAndLeavesTheEventLoop()
    {
        start();
        sound->clearCalls();
        QEventLoop loop;
        QTimer::singleShot(0, action(controlNames::endCommand), &QAction::trigger);
        QTimer::singleShot(5000, &loop, [&loop] { loop.exit(99); });
        QCOMPARE(loop.exec(), 0);
        QCOMPARE(sound->calls(), (std::vector<std::string>{"music off"}));
        QVERIFY(!timer()->isActive());
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    fonts::installSubstitutes();
    GameWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "game_window_test.moc"
