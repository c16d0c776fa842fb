#include "controller_watch.h"

#include "controller_map.h"
#include "sdl_setup.h"

#include <SDL.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>

namespace {

using namespace std::chrono_literals;

constexpr auto kReadInGameEvery = 1ms;
constexpr auto kReadOutsideGameEvery = 10ms;
constexpr auto kLookForNewEvery = 100ms;

// The controllers plugged in, by SDL's instance id, and what their events mean.
class PluggedControllers {
public:
    PluggedControllers(const ControllerPressHandler& onPress, std::ostream& log)
        : onPress_(onPress)
        , log_(log)
    {
    }
    ~PluggedControllers()
    {
        for (auto& [id, controller] : controllers_)
            close(controller);
    }
    PluggedControllers(const PluggedControllers&) = delete;
    PluggedControllers& operator=(const PluggedControllers&) = delete;

    bool any() const { return !controllers_.empty(); }

    void handle(const SDL_Event& event)
    {
        switch (event.type) {
        case SDL_JOYDEVICEADDED:
            plug(event.jdevice.which);
            break;
        case SDL_JOYDEVICEREMOVED:
            unplug(event.jdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
            if (isLaidOut(event.cbutton.which))
                press(pressOfControllerButton(event.cbutton.button));
            break;
        case SDL_JOYBUTTONDOWN:
            // A laid-out controller reports each button twice; its raw number means nothing here.
            if (isPlainJoystick(event.jbutton.which))
                press(pressOfJoystickButton(event.jbutton.button));
            break;
        case SDL_JOYHATMOTION:
            if (isPlainJoystick(event.jhat.which) && event.jhat.hat == 0) {
                Uint8& pointed = controllers_[event.jhat.which].hatPointed;
                for (ControllerPress lane : pressesOfHatMove(pointed, event.jhat.value))
                    onPress_(lane);
                pointed = event.jhat.value;
            }
            break;
        default:
            break; // sticks, triggers, batteries: nothing the game plays with
        }
    }

private:
    struct Controller {
        SDL_GameController* laidOut = nullptr; // one SDL knows the layout of
        SDL_Joystick* joystick = nullptr;      // the same device's raw side, or a plain joystick
        // As the events so far tell it: SDL's own state may be ahead of the events still queued.
        Uint8 hatPointed = SDL_HAT_CENTERED;
        std::string name;
    };

    void plug(int deviceIndex)
    {
        Controller controller;
        if (SDL_IsGameController(deviceIndex)) {
            controller.laidOut = SDL_GameControllerOpen(deviceIndex);
            controller.joystick = controller.laidOut ? SDL_GameControllerGetJoystick(controller.laidOut) : nullptr;
        } else {
            controller.joystick = SDL_JoystickOpen(deviceIndex);
        }
        if (!controller.joystick) {
            log_ << "Nolu: a controller was plugged in but cannot be opened (" << SDL_GetError() << ")\n";
            return;
        }
        const char* name = SDL_JoystickName(controller.joystick);
        controller.name = name ? name : "unnamed";
        log_ << "Nolu: controller \"" << controller.name << "\" connected: "
             << (controller.laidOut ? "its D-pad and face buttons play the lanes, Start starts a game"
                                    : "its first four buttons and its hat play the lanes")
             << '\n';
        controllers_[SDL_JoystickInstanceID(controller.joystick)] = std::move(controller);
    }

    void unplug(SDL_JoystickID id)
    {
        const auto found = controllers_.find(id);
        if (found == controllers_.end())
            return;
        log_ << "Nolu: controller \"" << found->second.name << "\" disconnected\n";
        close(found->second);
        controllers_.erase(found);
    }

    static void close(Controller& controller)
    {
        if (controller.laidOut)
            SDL_GameControllerClose(controller.laidOut);
        else
            SDL_JoystickClose(controller.joystick);
    }

    bool isLaidOut(SDL_JoystickID id) const
    {
        const auto found = controllers_.find(id);
        return found != controllers_.end() && found->second.laidOut;
    }

    bool isPlainJoystick(SDL_JoystickID id) const
    {
        const auto found = controllers_.find(id);
        return found != controllers_.end() && !found->second.laidOut;
    }

    void press(std::optional<ControllerPress> press)
    {
        if (press)
            onPress_(*press);
    }

    const ControllerPressHandler& onPress_;
    std::ostream& log_;
    std::map<SDL_JoystickID, Controller> controllers_;
};

bool startControllers(std::ostream& log)
{
    const auto setup = lockSdlSetup();
    // Face buttons by where they sit, also on pads that label them the other way round.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    // SDL has no window of its own here to lose focus; the game window decides.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (startSdlSubsystems(SDL_INIT_GAMECONTROLLER))
        return true;
    log << "Nolu: no controllers: " << SDL_GetError() << '\n';
    return false;
}

void stopControllers()
{
    const auto setup = lockSdlSetup();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    endSdlUseOnThisThread();
}

} // namespace

void watchControllers(std::stop_token stop, const ControllerPressHandler& onPress, const std::atomic<bool>& inGame,
                      std::ostream& log)
{
    if (!startControllers(log))
        return;
    {
        PluggedControllers plugged(onPress, log);
        std::mutex sleeping;
        std::condition_variable_any stopAsked;
        while (!stop.stop_requested()) {
            SDL_PumpEvents();
            SDL_Event events[16];
            int count;
            // The controllers' own events only: the sound thread reads the audio devices' from the same queue.
            while ((count = SDL_PeepEvents(events, 16, SDL_GETEVENT, SDL_JOYAXISMOTION, SDL_FINGERDOWN - 1)) > 0) {
                for (int event = 0; event < count; ++event)
                    plugged.handle(events[event]);
            }
            std::unique_lock lock(sleeping);
            const auto pause = !plugged.any() ? kLookForNewEvery : inGame ? kReadInGameEvery : kReadOutsideGameEvery;
            stopAsked.wait_for(lock, stop, pause, [] { return false; });
        }
    }
    stopControllers();
}
