#pragma once

#include "controller_press.h"
#include "controller_watch.h"
#include "sdl_setup.h"

#include <SDL.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

// A controller made by SDL's virtual joystick driver: its buttons and hat go
// the whole way a real device's do, through SDL's updates and events.
class VirtualController {
public:
    enum class Kind {
        LaidOut, // a game controller SDL knows the layout of
        Mat,     // a dance mat SDL knows only as a joystick: six buttons and a hat
    };

    explicit VirtualController(Kind kind)
    {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        if (kind == Kind::LaidOut) {
            desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
            desc.naxes = SDL_CONTROLLER_AXIS_MAX;
            desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
            // Every button present, so that its number is SDL's button of that name.
            desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
            desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
            desc.name = "Virtual pad";
        } else {
            desc.type = SDL_JOYSTICK_TYPE_DANCE_PAD;
            desc.nbuttons = 6;
            desc.nhats = 1;
            desc.name = "Virtual mat";
        }
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        joystick_ = index < 0 ? nullptr : SDL_JoystickOpen(index);
        if (!joystick_)
            throw std::runtime_error(std::string("no virtual controller: ") + SDL_GetError());
        id_ = SDL_JoystickInstanceID(joystick_);
    }
    ~VirtualController() { unplug(); }
    VirtualController(const VirtualController&) = delete;
    VirtualController& operator=(const VirtualController&) = delete;

    // Each returns once SDL has read the new state in an update of the
    // watch's, and so has queued its events: a press and its release in
    // the same update would be seen as neither.
    void press(int button) { setButton(button, SDL_PRESSED); }
    void release(int button) { setButton(button, SDL_RELEASED); }
    // Sets the button and returns at once: for measuring how soon a press arrives.
    void pressWithoutWaiting(int button) { SDL_JoystickSetVirtualButton(joystick_, button, SDL_PRESSED); }
    void click(int button)
    {
        press(button);
        release(button);
    }
    void pointHat(Uint8 directions)
    {
        SDL_JoystickSetVirtualHat(joystick_, 0, directions);
        waitUntil([&] { return SDL_JoystickGetHat(joystick_, 0) == directions; },
                  "SDL never read the virtual controller's new state");
    }

    // Whether the watch has opened this pad as a game controller; only then
    // does SDL turn its buttons into game-controller events.
    bool openedAsLaidOut() const { return SDL_GameControllerFromInstanceID(id_) != nullptr; }
    // For a watch on a thread of its own; throws after ten seconds.
    void waitUntilOpenedAsLaidOut() const
    {
        waitUntil([this] { return openedAsLaidOut(); }, "the watch never opened the pad as a game controller");
    }

    void unplug()
    {
        if (!joystick_)
            return;
        for (int index = 0; index < SDL_NumJoysticks(); ++index) {
            if (SDL_JoystickGetDeviceInstanceID(index) == id_)
                SDL_JoystickDetachVirtual(index);
        }
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
    }

private:
    void setButton(int button, Uint8 state)
    {
        SDL_JoystickSetVirtualButton(joystick_, button, state);
        waitUntil([&] { return SDL_JoystickGetButton(joystick_, button) == state; },
                  "SDL never read the virtual controller's new state");
    }

    template <typename Condition> static void waitUntil(Condition done, const char* never)
    {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp)
                throw std::runtime_error(never);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    SDL_Joystick* joystick_ = nullptr;
    SDL_JoystickID id_ = -1;
};

// The controller watch on a thread of its own, as the game runs it, with
// SDL's joysticks held open by the test so that it can plug controllers in.
// It reads them as closely as in a game unless told whether one runs.
class WatchedControllers {
public:
    explicit WatchedControllers(ControllerPressHandler onPress, const std::atomic<bool>* inGame = nullptr)
        : onPress_(std::move(onPress))
        , inGame_(inGame ? *inGame : alwaysInGame_)
    {
        const auto setup = lockSdlSetup();
        startSdlSubsystems(SDL_INIT_JOYSTICK);
    }
    ~WatchedControllers()
    {
        stop();
        const auto setup = lockSdlSetup();
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
        endSdlUseOnThisThread();
    }
    WatchedControllers(const WatchedControllers&) = delete;
    WatchedControllers& operator=(const WatchedControllers&) = delete;

    // What the watch said, once it has stopped.
    std::string stop()
    {
        if (watch_.joinable()) {
            watch_.request_stop();
            watch_.join();
        }
        return log_.str();
    }

private:
    ControllerPressHandler onPress_;
    const std::atomic<bool> alwaysInGame_{true};
    const std::atomic<bool>& inGame_;
    std::ostringstream log_;
    std::jthread watch_{[this](std::stop_token stop) { watchControllers(stop, onPress_, inGame_, log_); }};
};

// The presses a watch handed over, from its thread, in order.
class PressLog {
public:
    ControllerPressHandler handler()
    {
        return [this](ControllerPress press) {
            const std::lock_guard lock(mutex_);
            presses_.push_back(press);
            grew_.notify_all();
        };
    }

    // The presses so far, once there are at least `count` (or 10 s have passed).
    std::vector<ControllerPress> waitFor(size_t count)
    {
        std::unique_lock lock(mutex_);
        grew_.wait_for(lock, std::chrono::seconds(10), [&] { return presses_.size() >= count; });
        return presses_;
    }

private:
    std::mutex mutex_;
    std::condition_variable grew_;
    std::vector<ControllerPress> presses_;
};
