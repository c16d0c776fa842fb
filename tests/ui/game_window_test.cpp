#include "about_window.h"
#include "f_target.h"
#include "fonts.h"
#include "game_window.h"
#include "machine_sys_info.h"
#include "recording_sound.h"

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

    std::unique_ptr<RecordingSound> sound;
    std::unique_ptr<ArmingHeights> heights;
    std::unique_ptr<Game> game;
    std::unique_ptr<GameWindow> window;
    std::function<void(QWidget*)> openAbout;

    template <typename T = QWidget>
    T* find(const char* name) const
    {
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control named %s", name);
        return found;
    }
    QTimer* timer() const { return find<QTimer>("Timer1"); }
    QAction* action(const char* name) const { return find<QAction>(name); }
    QString caption(const char* name) const { return find<QLabel>(name)->text(); }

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
        action("start")->trigger();
        // From -5000 the bars reach 2920, inside the judgement window, after 132 ticks.
    }
    void startAndReachWindow()
    {
        start();
        tick(132);
        sound->calls.clear();
    }
    void pressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    }
    void dragOverFTarget()
    {
        QMimeData data;
        data.setData(FTarget::dragFormat, {});
        QWidget* target = find("Label4");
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
        sound = std::make_unique<RecordingSound>();
        heights = std::make_unique<ArmingHeights>([] { return 0.0; });
        game = std::make_unique<Game>(*sound, *sound, *heights);
        openAbout = nullptr;
        window = std::make_unique<GameWindow>(*game, [this](QWidget* owner) { openAbout(owner); });
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    void cleanup() { window.reset(); }

    void opensOnTheDesignState()
    {
        QCOMPARE(window->windowTitle(), QStringLiteral("Nolu"));
        QCOMPARE(window->centralWidget()->size(), QSize(201, 387));
        QVERIFY(!timer()->isActive());
        QCOMPARE(timer()->interval(), 20);
        QCOMPARE(timer()->timerType(), Qt::PreciseTimer);
        QCOMPARE(caption("Label1(0)"), QStringLiteral("0"));
        QCOMPARE(caption("Label1(1)"), QStringLiteral("0"));
        QVERIFY(find("Label5")->isVisible());
        QVERIFY(find("Label3")->isVisible());
        QVERIFY(find("ll")->isHidden());
        for (const char* name : {"ber(0)", "ber(1)", "ber(2)", "ber(3)", "ber(4)", "Line1(0)", "Line1(4)", "hit", "miss"})
            QVERIFY2(find(name)->isHidden(), name);
        QVERIFY(!find("Label4")->isEnabled());
        for (const char* name : {"Command1", "Command2", "Command3"})
            QVERIFY2(find(name)->isEnabled(), name);
        QCOMPARE(QApplication::focusWidget(), find("Picture1"));
        QVERIFY(!window->windowIcon().isNull());
        QCOMPARE(window->centralWidget()->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(find("Label4")->cursor().shape(), Qt::BitmapCursor);
        for (const char* name : {"Picture1", "Command1", "Command2", "Command3"})
            QCOMPARE(find(name)->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(action("start")->shortcut(), QKeySequence(Qt::Key_F2));
        QCOMPARE(action("end")->shortcut(), QKeySequence(Qt::Key_F3));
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
                 [this] { action("start")->trigger(); }, [this] { pressKey(Qt::Key_F2); }}) {
            init();
            begin();
            QVERIFY(timer()->isActive());
            QVERIFY(find("Line1(3)")->isVisible());
            QVERIFY(find("Label5")->isHidden());
            QVERIFY(find("Label4")->isEnabled());
            QVERIFY(find("ber(0)")->isVisible());
            QCOMPARE(sound->calls, (std::vector<std::string>{"music on"}));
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
            [this] { QTest::mouseClick(find("Command1"), Qt::LeftButton); },
            [this] { QTest::mouseClick(find("Command3"), Qt::LeftButton); },
            [this] { QTest::mouseClick(find("Command2"), Qt::LeftButton); },
            [this] { dragOverFTarget(); },
        };
        const std::function<void()>& press = paths[path];

        // Before the first START nothing is in the window, so no path scores.
        press();
        QVERIFY(sound->calls.empty());

        startAndReachWindow();
        press();
        QVERIFY(!sound->calls.empty());
        for (const std::string& call : sound->calls)
            QCOMPARE(call, "lane " + std::to_string(lane));
        const QString lanePicture = QStringLiteral("ber(%1)").arg(lane);
        QCOMPARE(window->findChild<QWidget*>(lanePicture)->size(), QSize(34, 22)); // the HIT badge

        // After a lost game every path is inert until START.
        tick(400);
        QVERIFY(find("ll")->isVisible());
        sound->calls.clear();
        press();
        QVERIFY(sound->calls.empty());
    }

    void keysReachTheGameWhateverHasTheFocus()
    {
        startAndReachWindow();
        find("Command2")->setFocus();
        pressKey(Qt::Key_A);
        pressKey(Qt::Key_A, Qt::ShiftModifier);
        pressKey(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(sound->calls, (std::vector<std::string>{"lane 0", "lane 0", "lane 1"}));
        tick();
        QCOMPARE(caption("Label1(0)"), QStringLiteral("300"));
    }

    void focusedButtonsAnswerSpaceAndEnter()
    {
        startAndReachWindow();
        find("Command3")->setFocus();
        pressKey(Qt::Key_Space);
        pressKey(Qt::Key_Return);
        QCOMPARE(sound->calls, (std::vector<std::string>{"lane 1", "lane 1"}));

        // With the field focused, Enter presses no button.
        find("Picture1")->setFocus();
        sound->calls.clear();
        pressKey(Qt::Key_Return);
        QVERIFY(sound->calls.empty());
    }

    void tabGoesFromTheFieldToADAndS()
    {
        const char* order[] = {"Command1", "Command2", "Command3", "Picture1"};
        for (const char* next : order) {
            pressKey(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(next));
        }
    }

    void countersFollowOnTheNextTick()
    {
        startAndReachWindow();
        pressKey(Qt::Key_A);
        QCOMPARE(caption("Label1(0)"), QStringLiteral("0"));
        tick();
        QCOMPARE(caption("Label1(0)"), QStringLiteral("100"));
        tick(3); // 3040, 3100, then 3160: the three unjudged lanes are missed
        QCOMPARE(caption("Label1(1)"), QStringLiteral("3"));
    }

    void losingShowsGameOverAndClosesTheInputs()
    {
        start();
        tick(400);
        QVERIFY(find("ll")->isVisible());
        QVERIFY(!timer()->isActive());
        QVERIFY(!find("Label4")->isEnabled());
        for (const char* name : {"Command1", "Command2", "Command3"})
            QVERIFY2(!find(name)->isEnabled(), name);
        QCOMPARE(caption("Label1(1)"), QStringLiteral("12"));
        QCOMPARE(sound->calls, (std::vector<std::string>{"music on", "bell", "music off"}));
        QVERIFY(find("Label5")->isHidden());
    }

    // The version window is modal, and the game keeps falling behind it.
    void gameRunsOnBehindTheVersionWindow()
    {
        MachineSysInfo machine;
        openAbout = [&machine](QWidget* owner) { showAboutWindow(owner, machine.services()); };
        start();
        const int topBefore = game->state().bars[0].top;
        bool sawAboutWindow = false;
        QTimer::singleShot(300, this, [&] {
            QWidget* about = QApplication::activeModalWidget();
            sawAboutWindow = about && about->objectName() == QStringLiteral("frmAbout");
            if (about)
                about->close();
        });
        action("ver")->trigger();
        QVERIFY(sawAboutWindow);
        QVERIFY2(game->state().bars[0].top >= topBefore + 5 * 60, "the bars kept falling");
        QCOMPARE(sound->calls, (std::vector<std::string>{"music on"}));
    }

    void endStopsTheMusicAndLeavesTheEventLoop()
    {
        start();
        sound->calls.clear();
        QEventLoop loop;
        QTimer::singleShot(0, action("end"), &QAction::trigger);
        QTimer::singleShot(5000, &loop, [&loop] { loop.exit(99); });
        QCOMPARE(loop.exec(), 0);
        QCOMPARE(sound->calls, (std::vector<std::string>{"music off"}));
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
