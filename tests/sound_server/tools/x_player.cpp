#include "x_player.h"

#include "game_state.h"
#include "layout.h"
#include "monitor_recorder.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <stdexcept>

namespace {

// The rows looked at: from a little above the judgement window to a little
// below it, in pixels of the field.
constexpr int kFirstRow = layout::pixels(kJudgeMinInPlay) - 12;
constexpr int kRows = layout::pixels(kJudgeMaxInPlay) - kFirstRow + 12;
constexpr std::array<unsigned long, 4> kLaneKeys{XK_a, XK_s, XK_d, XK_f};

// The column looked at in each lane: inside the bar, clear of the lane's guide
// line, which the bar straddles.
int laneColumn(int lane)
{
    return layout::fieldInnerArea.x + layout::pixels(GameState{}.bars[lane].left) + 3;
}

bool isFreshBarColour(unsigned long pixel)
{
    return (pixel & 0xffffff) == 0x00ffff; // cyan, the fresh bar's only colour
}

} // namespace

XPlayer::XPlayer(int left, int top)
    : display_(XOpenDisplay(nullptr))
    , left_(left)
    , top_(top)
{
    if (!display_)
        throw std::runtime_error("cannot open the X display");
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display_, &event, &error, &major, &minor))
        throw std::runtime_error("the X server has no XTEST extension");
}

XPlayer::~XPlayer()
{
    XCloseDisplay(display_);
}

double XPlayer::press(unsigned long keysym)
{
    const KeyCode code = XKeysymToKeycode(display_, keysym);
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XSync(display_, False);
    const double pressed = monotonicSeconds();
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    XSync(display_, False);
    return pressed;
}

double XPlayer::pressLane(int lane)
{
    return press(kLaneKeys.at(lane));
}

double XPlayer::pressStart()
{
    return press(XK_F2);
}

std::array<std::optional<int>, 4> XPlayer::barTops()
{
    const int x = left_ + laneColumn(0);
    const int width = laneColumn(3) - laneColumn(0) + 1;
    const int y = top_ + layout::fieldInnerArea.y + kFirstRow;
    XImage* image =
        XGetImage(display_, DefaultRootWindow(display_), x, y, unsigned(width), unsigned(kRows), AllPlanes, ZPixmap);
    std::array<std::optional<int>, 4> tops;
    if (!image)
        return tops;
    for (int lane = 0; lane < 4; ++lane) {
        const int column = laneColumn(lane) - laneColumn(0);
        for (int row = 0; row < kRows; ++row) {
            if (isFreshBarColour(XGetPixel(image, column, row))) {
                tops[lane] = (kFirstRow + row) * layout::twipsPerPixel;
                break;
            }
        }
    }
    XDestroyImage(image);
    return tops;
}
