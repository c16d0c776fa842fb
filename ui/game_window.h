#pragma once

#include "controller_press.h"
#include "game.h"

#include <QMainWindow>

#include <atomic>
#include <functional>

class FTarget;
class QAction;
class PlayField;
class QLabel;
class QPushButton;
class QTimer;

// The game window: counters at the top, the play field in the middle, the
// four lane controls at the bottom. It turns every input into a call on the
// rules and then shows the game as the rules left it.
class GameWindow : public QMainWindow {
public:
    // showAbout opens the version window modally over this window.
    GameWindow(Game& game, std::function<void(QWidget* owner)> showAbout);

    // A controller's press, from any thread. It is judged on the window's
    // thread, as a key would be, and only while this window is the active
    // one, as keys only reach the active window.
    void takeControllerPress(ControllerPress press);
    // Whether a game runs (the lanes count), for other threads.
    const std::atomic<bool>& gameRunning() const { return gameRunning_; }

private:
    void buildMenus();
    void buildControls(QWidget* surface);
    void runAndShow(const std::function<void()>& rule);
    void showGame();
    void endProgram();

    Game& game_;
    std::function<void(QWidget* owner)> showAbout_;
    QTimer* timer_ = nullptr;
    QAction* start_ = nullptr;
    PlayField* field_ = nullptr;
    QLabel* points_ = nullptr;
    QLabel* misses_ = nullptr;
    FTarget* fTarget_ = nullptr;
    std::array<QPushButton*, 3> buttons_{};
    std::atomic<bool> gameRunning_{false};
};
