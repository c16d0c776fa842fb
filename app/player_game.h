#pragma once

#include "background_game_sound.h"
#include "desktop_bell.h"
#include "engine_loader.h"
#include "game_parts.h"
#include "standard_error_lines.h"
#include "unit_random.h"
#include "window_thread_priority.h"

#include <QEvent>
#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>
#include <thread>
#include <utility>

// Calls `then` once, right after the watched widget's first frame.
class AfterFirstFrame : public QObject {
public:
    AfterFirstFrame(QObject* watched, std::function<void()> then)
        : QObject(watched)
        , then_(std::move(then))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued: runs once this paint is done.
            QTimer::singleShot(0, this, then_);
        }
        return false;
    }

private:
    std::function<void()> then_;
};

// The game as the player gets it: the sound first, since the rules hold on to
// it, on a thread of its own that loads the sound engine and its files right
// after the window's first frame and opens a stream only while a game runs;
// the desktop's bell; a fresh seed; and from the first frame on, the
// controllers, watched on a thread of their own, and a higher priority for
// the window's thread, asked of the desktop. The start-up benchmarks
// build the same, so they pay for what the player's start-up pays for.
// Each of the two threads says what the game goes without on standard
// error through a stream of its own, so their lines never run together.
struct PlayerGame {
    StandardErrorLines soundLines;
    StandardErrorLines controllerLines;
    BackgroundGameSound sound{[this](std::stop_token) { return loadSound(defaultSoundDirs(), soundLines); }, soundLines,
                              BackgroundGameSound::Loading::WhenAsked};
    DesktopBell bell;
    UnitRandom unit{UnitRandom::freshSeed()};
    GameParts parts{sound, bell, [this] { return unit(); }};
    std::jthread controllers; // stops before the window goes
    std::optional<WindowThreadPriority> windowThreadPriority;
    AfterFirstFrame afterFirstFrame{&parts.window, [this] { beginSoundAndControllers(); }};

    void beginSoundAndControllers()
    {
        sound.beginLoading();
        controllers = std::jthread([this](std::stop_token stop) {
            const auto toWindow = [this](ControllerPress press) { parts.window.takeControllerPress(press); };
            watchControllersWithEngine(stop, toWindow, parts.window.gameRunning(), controllerLines);
        });
        // On the window's thread, the one raised; after the controllers' thread
        // is made, which would otherwise inherit the raised level, or not.
        windowThreadPriority.emplace();
    }
};
