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
// below it, in pixels of the field, and down to the foot of a badge that
// replaced a bar there.
constexpr int kFirstRow = layout::pixels(kJudgeMinInPlay) - 12;
constexpr int kBarRows = layout::pixels(kJudgeMaxInPlay) - kFirstRow + 12;
constexpr int kRows = kBarRows + layout::pixels(layout::missBadge.height);
constexpr std::array<unsigned long, 4> kLaneKeys{XK_a, XK_s, XK_d, XK_f};

// The column looked at in each lane: inside the bar, clear of the lane's guide
// line, which the bar straddles.
int laneColumn(int lane)
{
    return layout::fieldInnerArea.x + layout::pixels(GameState{}.bars[lane].left) + 3;
}

// The column where a lane's badge shows its burst: the middle of a badge
// whose corner lies at the bar's.
int badgeColumn(int lane)
{
    return layout::fieldInnerArea.x + layout::pixels(GameState{}.bars[lane].left + layout::missBadge.width / 2);
}

bool isFreshBarColour(unsigned long pixel)
{
    return (pixel & 0xffffff) == 0x00ffff; // cyan, the fresh bar's only colour
}

// The Miss badge's blue burst; the HIT badge's is red, the guides are
// saturated red, yellow, magenta and green.
bool isMissBurstColour(unsigned long pixel)
{
    const unsigned long red = (pixel >> 16) & 0xff;
    const unsigned long green = (pixel >> 8) & 0xff;
    const unsigned long blue = pixel & 0xff;
    return blue >= 150 && red <= 140 && green <= 90;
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

std::array<XPlayer::Lane, 4> XPlayer::lanes()
{
    const int x = left_ + laneColumn(0);
    const int width = badgeColumn(3) - laneColumn(0) + 1;
    const int y = top_ + layout::fieldInnerArea.y + kFirstRow;
    XImage* image =
        XGetImage(display_, DefaultRootWindow(display_), x, y, unsigned(width), unsigned(kRows), AllPlanes, ZPixmap);
    std::array<Lane, 4> lanes;
    if (!image)
        return lanes;
    for (int lane = 0; lane < 4; ++lane) {
        const int barColumn = laneColumn(lane) - laneColumn(0);
        for (int row = 0; row < kBarRows && !lanes[lane].freshBarTop; ++row) {
            if (isFreshBarColour(XGetPixel(image, barColumn, row)))
                lanes[lane].freshBarTop = (kFirstRow + row) * layout::twipsPerPixel;
        }
        const int burstColumn = badgeColumn(lane) - laneColumn(0);
        for (int row = 0; row < kRows && !lanes[lane].missBadge; ++row)
            lanes[lane].missBadge = isMissBurstColour(XGetPixel(image, burstColumn, row));
    }
    XDestroyImage(image);
    return lanes;
}
