/*
 * Builds the game's main window and joins its inputs to the rules. Timer ticks, key-downs, lane
 * clicks, drags over the F target, START and controller presses each become a call on the shared
 * Game inside runAndShow(), which then has showGame() copy the resulting GameState to the widgets.
 * showGame() also starts and stops the timer, so the rules decide when ticks come. The constructor
 * must make the timer, menus and controls before its first showGame(), which uses their pointers
 * unchecked. END skips this path: it ends the game, stops the timer and leaves the event loop.
 */
#include "game_window.h"

#include "control_names.h"
#include "disc.h"
#include "f_target.h"
#include "fonts.h"
#include "key_preview.h"
#include "keyboard_on_show.h"
#include "letter_without_altgr.h"
#include "picture_button.h"
#include "pictures.h"
#include "play_field.h"
#include "rules_key_code.h"
#include "taskbar.h"
#include "text_label.h"
#include "twips.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>

namespace {

// At 20 ms the rules get at most about 50 ticks a second.
constexpr int kTickMilliseconds = 20;
// The tip of the glove's pointing finger.
constexpr QPoint kCursorHotSpot(1, 1);

// The window's own surface: the background picture, drawn unscaled from the
// top-left corner, under the gloved-hand pointer. Both follow the screen's
// pixel ratio; a change of ratio repaints the whole window.
class Surface : public QWidget {
public:
    explicit Surface(QWidget* parent)
        : QWidget(parent)
        , background_(pictures::of(pictures::background, devicePixelRatioF()))
        , glove_(pictures::of(pictures::cursor, devicePixelRatioF()))
    {
        setFixedSize(pixelRect(layout::clientArea).size());
        // At a ratio other than 1 this waits for the glove's drawing thread, while the
        // background's may run on until the first paint.
        setCursor(glove(devicePixelRatioF()));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const qreal ratio = devicePixelRatioF();
        // The cursor holds a picture made for one ratio, so it must be set again when the ratio
        // changes. Going from 1 to 1.5, isFor(1.5) is false and glove() redraws; that makes
        // isFor(1.5) true, so later paints leave the cursor alone.
        if (!glove_.isFor(ratio))
            setCursor(glove(ratio));
        QPainter painter(this);
        painter.drawPixmap(0, 0, background_.at(ratio));
    }

private:
    // Not const, because at() may finish or redo the drawing.
    QCursor glove(qreal ratio) { return QCursor(glove_.at(ratio), kCursorHotSpot.x(), kCursorHotSpot.y()); }

    RatioPicture background_;
    RatioPicture glove_;
};

// A counter: right-aligned digits in the button-text colour on white, in a sunken border.
QLabel* makeCounter(const char* name, QRect box, QWidget* parent)
{
    QLabel* counter = makeTextLabel(name, QStringLiteral("0"), fonts::sized(fonts::reisho, 15.75), box, parent);
    counter->setAlignment(Qt::AlignRight | Qt::AlignTop);
    counter->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    // A framed label would indent its text by half an "x"; the digits sit right against the border.
    counter->setIndent(0);
    // A label leaves its background unpainted by default, and the surface's picture would show
    // through instead of the white.
    counter->setAutoFillBackground(true);
    QPalette palette = counter->palette();
    palette.setColor(QPalette::Window, Qt::white);
    // Without a colour group, setColor() sets the active, inactive and disabled colours alike, so
    // the digits look the same in each state.
    palette.setColor(QPalette::WindowText, palette.color(QPalette::ButtonText));
    counter->setPalette(palette);
    return counter;
}

} // namespace

GameWindow::GameWindow(Game& game, std::function<void(QWidget* owner)> showAbout)
    : game_(game)
    , showAbout_(std::move(showAbout))
{
    setObjectName(controlNames::gameWindow);
    setWindowTitle(QStringLiteral("Nolu"));
    setWindowIcon(pictures::windowIcon(devicePixelRatioF()));
    // A fixed frame with a close box and neither minimise nor maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    // Only made here, not started: showGame() starts it once the state says the game is ticking.
    timer_ = new QTimer(this);
    timer_->setObjectName(controlNames::tickTimer);
    timer_->setInterval(kTickMilliseconds);
    // The coarse default may round 20 ms to the platform's timer steps; the bars must not stutter.
    timer_->setTimerType(Qt::PreciseTimer);
    connect(timer_, &QTimer::timeout, this, [this] { runAndShow([this] { game_.tick(); }); });

    auto* surface = new Surface(this);
    setCentralWidget(surface);
    buildMenus();
    buildControls(surface);
    // The window keeps to its size hint, which follows from the surface's fixed size and the menu
    // bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // The preview belongs to the window and lets each event go on to its control. Space on an
    // enabled, focused lane button therefore reaches keyDown() first and still clicks the button
    // on release.
    new KeyPreview(this, [this](const QKeyEvent& keyDown) {
        // letterWithoutAltGr is handed over uncalled, so the keyboard map is read only if the
        // translation needs it.
        const int key = rulesKeyCode(keyDown, QGuiApplication::platformName(), letterWithoutAltGr);
        runAndShow([this, key] { game_.keyDown(key); });
    });

    showGame();
    // With the focus on the field, Space and Enter do not press a lane button at the start.
    field_->setFocus();
    keepOutOfTaskBar(this);
    // This makes the native window and puts a filter on it, so it comes after the window flags are
    // set: changing them later can replace the native window and lose the filter.
    takeKeyboardWhenShown(this);
}

void GameWindow::buildMenus()
{
    QMenu* gameMenu = menuBar()->addMenu(QStringLiteral("GAME(&G)"));
    gameMenu->setObjectName(controlNames::gameMenu);
    // Kept as a member because a controller's Start press triggers this same action.
    start_ = gameMenu->addAction(QStringLiteral("START"));
    start_->setObjectName(controlNames::startCommand);
    start_->setShortcut(Qt::Key_F2);
    connect(start_, &QAction::triggered, this, [this] { runAndShow([this] { game_.newGame(); }); });
    QAction* end = gameMenu->addAction(QStringLiteral("END"));
    end->setObjectName(controlNames::endCommand);
    end->setShortcut(Qt::Key_F3);
    connect(end, &QAction::triggered, this, &GameWindow::endProgram);

    QMenu* helpMenu = menuBar()->addMenu(QStringLiteral("HELP(&H)"));
    helpMenu->setObjectName(controlNames::helpMenu);
    QAction* version = helpMenu->addAction(QStringLiteral("VERSION"));
    version->setObjectName(controlNames::versionCommand);
    connect(version, &QAction::triggered, this, [this] {
        // The call has to last until the version window is closed; otherwise the activation below
        // would come too early.
        showAbout_(this);
        // openbox gives the keyboard back to the window that opened the
        // version window only if that window is in the task bar.
        activateWindow();
    });
}

void GameWindow::buildControls(QWidget* surface)
{
    // Made from the bottommost to the topmost: each covers those made before it.
    points_ = makeCounter(controlNames::pointsCounter, pixelRect(layout::pointsCounter), surface);
    misses_ = makeCounter(controlNames::missCounter, pixelRect(layout::missCounter), surface);
    QLabel* missCaption = makeTextLabel(controlNames::missCaption, QStringLiteral("MISS"),
                                        fonts::sized(fonts::reisho, 14.25), pixelRect(layout::missCaption), surface);
    setTextColour(missCaption, Qt::red);
    QLabel* pointsCaption =
        makeTextLabel(controlNames::pointsCaption, QStringLiteral("POINTS"),
                      fonts::sized(fonts::reishoProportional, 14.25), pixelRect(layout::pointsCaption), surface);
    setTextColour(pointsCaption, Qt::white);

    // The black disc is made before the red one and the F target after both, so the letter lies on
    // top.
    auto* outerDisc = new Disc(Qt::black, surface);
    outerDisc->setObjectName(controlNames::fTargetOuterDisc);
    outerDisc->setGeometry(pixelRect(layout::fTargetOuterDisc));
    auto* innerDisc = new Disc(Qt::red, surface);
    innerDisc->setObjectName(controlNames::fTargetInnerDisc);
    innerDisc->setGeometry(pixelRect(layout::fTargetInnerDisc));

    const QFont captionFont = fonts::sized(fonts::reisho, 21.75);
    fTarget_ = new FTarget(surface);
    fTarget_->setObjectName(controlNames::fTarget);
    fTarget_->setText(QStringLiteral(" F"));
    fTarget_->setFont(captionFont);
    fTarget_->setGeometry(pixelRect(layout::fTarget));
    fTarget_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextColour(fTarget_, fTarget_->palette().color(QPalette::ButtonText));
    // A disabled widget gets no mouse input, so drags count only while showGame() keeps the target
    // enabled.
    connect(fTarget_, &FTarget::draggedOver, this, [this] { runAndShow([this] { game_.dragOverFTarget(); }); });

    struct ButtonPlan {
        const char* name;
        const char* caption;
        pictures::Id picture;
        layout::Box box;
        // The number clickButton() expects, which is not the plan's place in the array.
        int lane;
    };
    // The order is A, D, S, for stacking as well as for Tab. D is plans[1] with lane 2, so
    // buttons_[1] is lane 2's button: never index buttons_ by lane.
    const ButtonPlan plans[] = {
        {controlNames::buttonA, "A", pictures::buttonRed, layout::buttonA, 0},
        {controlNames::buttonD, "D", pictures::buttonYellow, layout::buttonD, 2},
        {controlNames::buttonS, "S", pictures::buttonGreen, layout::buttonS, 1},
    };
    // buttons_ has room for exactly these three plans; a fourth needs a larger array.
    for (size_t i = 0; i < std::size(plans); ++i) {
        const ButtonPlan& plan = plans[i];
        auto* button = new PictureButton(QString::fromLatin1(plan.caption),
                                         pictures::of(plan.picture, surface->devicePixelRatioF()), surface);
        button->setObjectName(plan.name);
        button->setGeometry(pixelRect(plan.box));
        button->setFont(captionFont);
        // Without a cursor of its own the button would inherit the surface's glove.
        button->setCursor(Qt::ArrowCursor);
        // Copied into the lambda because the plans are gone by the time a click comes.
        const int lane = plan.lane;
        connect(button, &QPushButton::clicked, this,
                [this, lane] { runAndShow([this, lane] { game_.clickButton(lane); }); });
        buttons_[i] = button;
    }

    field_ = new PlayField(surface);
    field_->setGeometry(pixelRect(layout::playField));

    // Tab goes from the field to A, D and S, and back to the field.
    setTabOrder(field_, buttons_[0]);
    setTabOrder(buttons_[0], buttons_[1]);
    setTabOrder(buttons_[1], buttons_[2]);
}

void GameWindow::takeControllerPress(ControllerPress press)
{
    // Always queued, so the rules and widgets are touched on the window's thread only. The press
    // is captured by value, since the caller has moved on by then, and a call still waiting when
    // the window is destroyed is dropped.
    QMetaObject::invokeMethod(
        this,
        [this, press] {
            // Checked when the call is handled, not when the press was made.
            if (!isActiveWindow())
                return;
            // The action's own handler goes through runAndShow(), so this branch needs no
            // wrapping.
            if (press.what == ControllerPress::What::Start)
                start_->trigger();
            else
                runAndShow([this, press] { game_.controllerPress(press.lane); });
        },
        Qt::QueuedConnection);
}

void GameWindow::runAndShow(const std::function<void()>& rule)
{
    // The rule runs at once, before the state is shown, so lambdas passed here may safely refer to
    // the caller's locals.
    rule();
    showGame();
}

void GameWindow::showGame()
{
    const GameState& state = game_.state();
    field_->display(state);
    points_->setText(QString::number(state.pointsShown));
    misses_->setText(QString::number(state.missesShown));
    fTarget_->setEnabled(state.fTargetEnabled);
    // An atomic copy for other threads, which must not read the game's state themselves. It is
    // only as fresh as the last showGame().
    gameRunning_ = state.fTargetEnabled;
    // Disabling the button that has the focus makes Qt move the focus along the tab order.
    for (QPushButton* button : buttons_)
        button->setEnabled(state.buttonsEnabled);
    // Starting a running timer restarts its interval. As this runs after each key too, a key 15 ms
    // after a tick would put the next tick at 35 ms instead of 20, so the timer is touched only on
    // a change.
    if (state.ticking != timer_->isActive())
        state.ticking ? timer_->start() : timer_->stop();
}

void GameWindow::endProgram()
{
    game_.end();
    // showGame() is not called on this path, so the timer is stopped by hand.
    timer_->stop();
    // Leaves the event loop before any further event is handled.
    QCoreApplication::exit(0);
}
