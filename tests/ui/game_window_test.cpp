#include "about_window.h"
#include "control_names.h"
#include "fonts.h"
#include "layout.h"
#include "recorded_game.h"
#include "twips.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

// One way of giving the game an input, for tables of input paths.
using Input = std::function<void()>;
Q_DECLARE_METATYPE(Input)

// The blank a digit "0" of the counters' face leaves on its right, at most.
constexpr int kMostDigitBearing = 2;

// The real game window over a recording sound: every arming height is 0, so
// the four bars fall level and reach the judgement window together.
class GameWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<RecordedGame> recorded;
    RecordingSound* sound = nullptr;
    Game* game = nullptr;
    GameWindow* window = nullptr;

    template <typename T = QWidget> T* find(const std::string& name) const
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
    // Pointer input goes to the window, which routes it as a real pointer's.
    QWindow* windowHandle() const { return window->windowHandle(); }
    QPoint inWindow(const char* name, QPoint at) const { return find(name)->mapTo(window, at); }
    QPoint fTargetMiddle() const
    {
        return inWindow(controlNames::fTarget, find(controlNames::fTarget)->rect().center());
    }
    void stillPressOnFTarget()
    {
        QTest::mousePress(windowHandle(), Qt::LeftButton, Qt::NoModifier, fTargetMiddle());
        QTest::mouseRelease(windowHandle(), Qt::LeftButton, Qt::NoModifier, fTargetMiddle());
    }
    // Plays GESTURES on the F target, one letter each: p/r press/release the
    // primary button, P/R the secondary; i moves the pointer over the target,
    // o onto the play field beside it. Presses go to the target, releases to
    // wherever the pointer is, and each move goes to another pixel.
    void gestureOnFTarget(const QString& gestures)
    {
        const QPoint over = fTargetMiddle();
        const QPoint off = inWindow(controlNames::playField, find(controlNames::playField)->rect().center());
        QPoint pointer = over;
        int moves = 0;
        const auto moveTo = [&](QPoint to) {
            pointer = to + QPoint(++moves % 2 * 3, 0);
            QTest::mouseMove(windowHandle(), pointer);
        };
        for (QChar gesture : gestures) {
            switch (gesture.toLatin1()) {
            case 'p':
                QTest::mousePress(windowHandle(), Qt::LeftButton, Qt::NoModifier, pointer = over);
                break;
            case 'r':
                QTest::mouseRelease(windowHandle(), Qt::LeftButton, Qt::NoModifier, pointer);
                break;
            case 'P':
                QTest::mousePress(windowHandle(), Qt::RightButton, Qt::NoModifier, pointer = over);
                break;
            case 'R':
                QTest::mouseRelease(windowHandle(), Qt::RightButton, Qt::NoModifier, pointer);
                break;
            case 'i':
                moveTo(over);
                break;
            case 'o':
                moveTo(off);
                break;
            default:
                QFAIL("unknown gesture");
            }
        }
    }
    QWidget* fTarget() const { return find(controlNames::fTarget); }
    Input clickOn(const char* name)
    {
        return [this, name] { QTest::mouseClick(find(name), Qt::LeftButton); };
    }

private slots:
    void init()
    {
        recorded = std::make_unique<RecordedGame>(levelBarsDraw);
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
        QCOMPARE(caption(controlNames::pointsCounter), QStringLiteral("0"));
        QCOMPARE(caption(controlNames::missCounter), QStringLiteral("0"));
        QVERIFY(find(controlNames::title)->isVisible());
        QVERIFY(find(controlNames::credit)->isVisible());
        QVERIFY(find(controlNames::gameOver)->isHidden());
        for (const std::string& name :
             {controlNames::bar(0), controlNames::bar(1), controlNames::bar(2), controlNames::bar(3),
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
        for (const char* name :
             {controlNames::playField, controlNames::buttonA, controlNames::buttonD, controlNames::buttonS})
            QCOMPARE(find(name)->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(action(controlNames::startCommand)->shortcut(), QKeySequence(Qt::Key_F2));
        QCOMPARE(action(controlNames::endCommand)->shortcut(), QKeySequence(Qt::Key_F3));
    }

    // The window carries its own menu bar, GAME then HELP, right above its
    // surface. (That it keeps it beside a desktop's global menu bar is
    // checked on a real X display: menus_stay_in_window.sh.)
    void menusStayInTheWindow()
    {
        QMenuBar* bar = window->menuBar();
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->mapTo(window, QPoint(0, 0)), QPoint(0, 0));
        QCOMPARE(window->centralWidget()->y(), bar->height());
        QCOMPARE(bar->actions().size(), 2);
        QCOMPARE(bar->actions()[0]->menu()->objectName(), controlNames::gameMenu);
        QCOMPARE(bar->actions()[1]->menu()->objectName(), controlNames::helpMenu);
    }

    // The faces the windows' texts are set in are installed, and each holds
    // every glyph of its texts by itself, Japanese included.
    void everyTextHasItsGlyphs()
    {
        const QString gameTexts = QStringLiteral("POINTSMISS0123456789ASDF NoluGAMEOVER(C)");
        const QString japaneseTexts = QStringLiteral("のﾊﾞｰｼﾞｮﾝ情報ｼｽﾃﾑ(&S)...現時点ではを使用できません開発ﾁｰﾑ");
        const struct {
            fonts::Face face;
            QString texts;
        } uses[] = {
            {fonts::reisho, gameTexts},
            {fonts::reishoProportional, gameTexts},
            {fonts::gothicProportional, gameTexts + japaneseTexts},
        };
        for (const auto& use : uses) {
            const QString family = fonts::family(use.face);
            QFont font(family, 14);
            font.setStyleStrategy(QFont::NoFontMerging); // no glyph borrowed from another face
            QCOMPARE(QFontInfo(font).family(), family);
            const QFontMetrics metrics(font);
            for (QChar c : use.texts)
                QVERIFY2(metrics.inFont(c), qPrintable(family + QStringLiteral(" lacks ") + c));
        }
    }

    // A text takes its named face where the font database has it, and the
    // stand-in only where it has not.
    void namedFacesComeFirst()
    {
        const QString installed = QStringLiteral("Ume Gothic");
        const QString missing = QStringLiteral("No Such Face Anywhere");
        const QString standIn = QStringLiteral("AoyagiKouzanFontT");
        QCOMPARE(fonts::family({installed, standIn}), installed);
        QCOMPARE(fonts::family({missing, standIn}), standIn);
        QCOMPARE(fonts::sized({installed, standIn}, 14.25).family(), installed);
        QCOMPARE(fonts::sized({missing, standIn}, 14.25).family(), standIn);
    }

    // Every text is set in its face, at a size of whole pixels on the
    // window's 96 dpi (so quarter points stay: 15.75 pt is 21 px, where a
    // whole-point size would land between pixels).
    void textsHaveTheirFacesAtWholePixelSizes()
    {
        frmAbout about(window, recorded->parts.sysInfo);
        const struct {
            QWidget* control;
            fonts::Face face;
        } uses[] = {
            {find(controlNames::pointsCounter), fonts::reisho},
            {find(controlNames::missCounter), fonts::reisho},
            {find(controlNames::missCaption), fonts::reisho},
            {find(controlNames::pointsCaption), fonts::reishoProportional},
            {find(controlNames::buttonA), fonts::reisho},
            {find(controlNames::buttonS), fonts::reisho},
            {find(controlNames::buttonD), fonts::reisho},
            {find(controlNames::fTarget), fonts::reisho},
            {find(controlNames::title), fonts::reisho},
            {find(controlNames::credit), fonts::reisho},
            {find(controlNames::gameOver), fonts::gothicProportional},
            {about.findChild<QLabel*>(controlNames::about::title), fonts::gothicProportional},
            {about.findChild<QLabel*>(controlNames::about::version), fonts::gothicProportional},
            {about.findChild<QLabel*>(controlNames::about::credit), fonts::gothicProportional},
        };
        for (const auto& use : uses) {
            QVERIFY(use.control);
            const QFont font = use.control->font();
            const qreal pixels = font.pointSizeF() * 96 / 72;
            QVERIFY2(font.family() == fonts::family(use.face) && pixels >= 1 && pixels == qRound(pixels),
                     qPrintable(QStringLiteral("%1: %2 %3 pt")
                                    .arg(use.control->objectName(), font.family())
                                    .arg(font.pointSizeF())));
        }
    }

    // The counters' digits end at the inner edge of their border, as far right
    // as the last digit's own shape allows.
    void countersSitFlushRight()
    {
        for (const char* name : {controlNames::pointsCounter, controlNames::missCounter}) {
            auto* counter = find<QLabel>(name);
            const QImage image = counter->grab().toImage();
            const int innerRight = counter->width() - counter->frameWidth() - 1;
            int inkRight = -1;
            for (int x = counter->frameWidth(); x <= innerRight; ++x)
                for (int y = counter->frameWidth(); y < counter->height() - counter->frameWidth(); ++y)
                    if (qGray(image.pixel(x, y)) < 128)
                        inkRight = x;
            QVERIFY2(inkRight >= 0, name);
            QVERIFY2(innerRight - inkRight <= kMostDigitBearing,
                     qPrintable(QStringLiteral("%1: the digits end %2 px in from the border")
                                    .arg(name)
                                    .arg(innerRight - inkRight)));
        }
    }

    // Every text lies whole inside its box, wrapped as its label wraps it:
    // the label would cut what does not. Below the last line's baseline
    // only the letters' own shapes count, not the face's whole descent.
    void everyTextFitsItsBox()
    {
        frmAbout about(window, recorded->parts.sysInfo);
        const QLabel* labels[] = {
            find<QLabel>(controlNames::pointsCaption),
            find<QLabel>(controlNames::missCaption),
            find<QLabel>(controlNames::title),
            find<QLabel>(controlNames::credit),
            find<QLabel>(controlNames::gameOver),
            about.findChild<QLabel*>(controlNames::about::title),
            about.findChild<QLabel*>(controlNames::about::version),
            about.findChild<QLabel*>(controlNames::about::credit),
        };
        for (const QLabel* label : labels) {
            QVERIFY(label);
            const QRect box = label->contentsRect();
            const QFontMetrics metrics(label->font());
            const QRect lines = metrics.boundingRect(box, int(label->alignment()) | Qt::TextWordWrap, label->text());
            const int inkBottom =
                lines.bottom() - metrics.descent() + std::max(0, metrics.tightBoundingRect(label->text()).bottom());
            QVERIFY2(lines.right() <= box.right() && inkBottom <= box.bottom(),
                     qPrintable(QStringLiteral("%1: \"%2\" takes %3 px of its box's %4 across and %5 of its %6 down")
                                    .arg(label->objectName(), label->text())
                                    .arg(lines.right() - box.left() + 1)
                                    .arg(box.width())
                                    .arg(inkBottom - box.top() + 1)
                                    .arg(box.height())));
        }
    }

    void startsFromTheMenuAndFromF2_data()
    {
        QTest::addColumn<Input>("begin");
        QTest::newRow("GAME > START") << Input([this] { action(controlNames::startCommand)->trigger(); });
        QTest::newRow("F2") << Input([this] { pressKey(Qt::Key_F2); });
    }
    void startsFromTheMenuAndFromF2()
    {
        QFETCH(Input, begin);
        begin();
        QVERIFY(timer()->isActive());
        QVERIFY(find(controlNames::line(layout::judgementLine))->isVisible());
        QVERIFY(find(controlNames::title)->isHidden());
        QVERIFY(find(controlNames::fTarget)->isEnabled());
        QVERIFY(find(controlNames::bar(0))->isVisible());
        QCOMPARE(sound->calls(), (std::vector<std::string>{"music on"}));
    }

    void everyInputPathJudgesItsLane_data()
    {
        QTest::addColumn<Input>("press");
        QTest::addColumn<int>("lane");
        QTest::newRow("key A") << Input([this] { pressKey(Qt::Key_A); }) << 0;
        QTest::newRow("key S") << Input([this] { pressKey(Qt::Key_S); }) << 1;
        QTest::newRow("key D") << Input([this] { pressKey(Qt::Key_D); }) << 2;
        QTest::newRow("key F") << Input([this] { pressKey(Qt::Key_F); }) << 3;
        QTest::newRow("button A (Command1)") << clickOn(controlNames::buttonA) << 0;
        QTest::newRow("button S (Command3)") << clickOn(controlNames::buttonS) << 1;
        QTest::newRow("button D (Command2)") << clickOn(controlNames::buttonD) << 2;
        QTest::newRow("F target, a still press") << Input([this] { stillPressOnFTarget(); }) << 3;
    }
    void everyInputPathJudgesItsLane()
    {
        QFETCH(Input, press);
        QFETCH(int, lane);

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

    // A press held on the F target is a drag from it: the drag entering the
    // target, each move over it and the drag leaving it press lane F once;
    // moves elsewhere and the release do nothing.
    void fTargetDragPressesOncePerPassOverIt_data()
    {
        QTest::addColumn<QString>("gestures");
        QTest::addColumn<int>("presses");
        QTest::newRow("a still press") << "pr" << 1;
        QTest::newRow("moves over the target") << "piiir" << 4;
        QTest::newRow("leaving") << "por" << 2;
        QTest::newRow("moves elsewhere") << "poooor" << 2;
        QTest::newRow("leaving and coming back") << "poiior" << 5;
        QTest::newRow("moves after the release") << "priii" << 1;
        QTest::newRow("the secondary button") << "PiiR" << 0;
    }
    void fTargetDragPressesOncePerPassOverIt()
    {
        QFETCH(QString, gestures);
        QFETCH(int, presses);
        startAndReachWindow();
        gestureOnFTarget(gestures);
        QCOMPARE(sound->calls(), std::vector<std::string>(presses, "lane 3"));
        tick();
        QCOMPARE(caption(controlNames::pointsCounter), QString::number(100 * presses));
        QCOMPARE(QWidget::mouseGrabber(), nullptr);
    }

    // Holding F does not hold up the game: keys, shortcuts and ticks go on,
    // and the pointer shows the drag until the release.
    void gameGoesOnWhileFIsHeld()
    {
        startAndReachWindow();
        gestureOnFTarget(QStringLiteral("p"));
        QCOMPARE(QWidget::mouseGrabber(), fTarget());
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::DragMoveCursor);
        pressKey(Qt::Key_A);
        pressKey(Qt::Key_D);
        tick();
        QCOMPARE(caption(controlNames::pointsCounter), QStringLiteral("300"));
        pressKey(Qt::Key_F2);
        QCOMPARE(sound->calls(), (std::vector<std::string>{"lane 3", "lane 0", "lane 2", "music on"}));
        gestureOnFTarget(QStringLiteral("r"));
        QCOMPARE(QWidget::mouseGrabber(), nullptr);
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    // The end of a game disables the target under a held drag: the drag ends
    // with it, and a disabled target starts none.
    void disabledFTargetHoldsNoDrag()
    {
        start();
        gestureOnFTarget(QStringLiteral("p"));
        tick(400);
        QVERIFY(!fTarget()->isEnabled());
        QCOMPARE(QWidget::mouseGrabber(), nullptr);
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        sound->clearCalls();
        gestureOnFTarget(QStringLiteral("rpir"));
        QCOMPARE(QWidget::mouseGrabber(), nullptr);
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
        const char* order[] = {controlNames::buttonA, controlNames::buttonD, controlNames::buttonS,
                               controlNames::playField};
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
    GameWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "game_window_test.moc"
