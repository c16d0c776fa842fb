#include "virtual_controller.h"

#include <gtest/gtest.h>

namespace {

ControllerPress lane(int index)
{
    return {ControllerPress::What::Lane, index};
}

const ControllerPress kStart{ControllerPress::What::Start};

} // namespace

// D-pad and face buttons play the lanes left to right, face buttons by where
// they sit; Start is START; no other button does anything, nor does a release.
TEST(ControllerWatch, LaidOutControllerPlaysWithDpadAndFaceButtonsByPosition)
{
    PressLog presses;
    WatchedControllers watch(presses.handler());
    VirtualController pad(VirtualController::Kind::LaidOut);
    pad.waitUntilOpenedAsLaidOut();

    const SDL_GameControllerButton buttons[] = {
        SDL_CONTROLLER_BUTTON_DPAD_LEFT,
        SDL_CONTROLLER_BUTTON_DPAD_DOWN,
        SDL_CONTROLLER_BUTTON_DPAD_UP,
        SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
        SDL_CONTROLLER_BUTTON_X,
        SDL_CONTROLLER_BUTTON_A,
        SDL_CONTROLLER_BUTTON_Y,
        SDL_CONTROLLER_BUTTON_B,
        SDL_CONTROLLER_BUTTON_BACK,
        SDL_CONTROLLER_BUTTON_GUIDE,
        SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
        SDL_CONTROLLER_BUTTON_RIGHTSTICK,
        SDL_CONTROLLER_BUTTON_START,
    };
    for (SDL_GameControllerButton button : buttons)
        pad.click(button);

    const std::vector<ControllerPress> expected = {lane(0), lane(1), lane(2), lane(3), // D-pad
                                                   lane(0), lane(1), lane(2), lane(3), // west, south, north, east
                                                   kStart};
    EXPECT_EQ(presses.waitFor(expected.size()), expected);
    const std::string said = watch.stop();
    EXPECT_NE(said.find("controller \"Virtual pad\" connected"), std::string::npos) << said;
}

// A mat SDL knows only as a joystick: its first four buttons are the lanes,
// and so is each direction its hat newly points to (left, down, up, right).
TEST(ControllerWatch, PlainMatPlaysWithItsFirstFourButtonsAndItsHat)
{
    PressLog presses;
    WatchedControllers watch(presses.handler());
    VirtualController mat(VirtualController::Kind::Mat);

    for (int button = 0; button < 6; ++button)
        mat.click(button);
    mat.pointHat(SDL_HAT_LEFT);
    mat.pointHat(SDL_HAT_LEFTUP); // up joins left: only up is new
    mat.pointHat(SDL_HAT_CENTERED);
    mat.pointHat(SDL_HAT_RIGHTDOWN);
    mat.pointHat(SDL_HAT_RIGHT); // a foot lifted presses nothing
    mat.click(0);

    const std::vector<ControllerPress> expected = {lane(0), lane(1), lane(2), lane(3), // buttons 1 to 4
                                                   lane(0), lane(2), lane(1), lane(3), // hat
                                                   lane(0)};
    EXPECT_EQ(presses.waitFor(expected.size()), expected);
}

// Controllers come and go while the watch runs; each is let go and the next
// one plays at once.
TEST(ControllerWatch, ControllersPluggedInAndPulledOutAtAnyTime)
{
    PressLog presses;
    WatchedControllers watch(presses.handler());
    {
        VirtualController mat(VirtualController::Kind::Mat);
        mat.click(1);
        presses.waitFor(1);
        mat.unplug();
        auto pad = std::make_unique<VirtualController>(VirtualController::Kind::LaidOut);
        pad->waitUntilOpenedAsLaidOut();
        pad->click(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
        presses.waitFor(2);
        pad.reset();
    }
    VirtualController again(VirtualController::Kind::Mat);
    again.click(2);

    EXPECT_EQ(presses.waitFor(3), (std::vector<ControllerPress>{lane(1), lane(3), lane(2)}));
    const std::string said = watch.stop();
    for (const char* line : {"controller \"Virtual mat\" connected", "controller \"Virtual mat\" disconnected",
                             "controller \"Virtual pad\" disconnected"})
        EXPECT_NE(said.find(line), std::string::npos) << line << " in:\n" << said;
}
