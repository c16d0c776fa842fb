#pragma once

#include <algorithm>

// Where everything of the game window lies, in twips (1/1440 inch; 15 twips
// per pixel at 96 dpi), x to the right and y down from the top-left corner of
// the containing area. The window builds itself from this table, and the tests
// and scripts take their expectations from it.
namespace layout {

inline constexpr int twipsPerPixel = 15;

// Twips to pixels, rounded to the nearest pixel (halves away from zero).
constexpr int pixels(int twips)
{
    return twips >= 0 ? (2 * twips + twipsPerPixel) / (2 * twipsPerPixel)
                      : -((-2 * twips + twipsPerPixel) / (2 * twipsPerPixel));
}

// A box in pixels: top-left corner and size.
struct PixelBox {
    int x, y, width, height;

    // The middle pixel, rounded towards the top-left as Qt's QRect::center() is.
    constexpr int centreX() const { return x + (width - 1) / 2; }
    constexpr int centreY() const { return y + (height - 1) / 2; }
    constexpr PixelBox shrunk(int by) const { return {x + by, y + by, width - 2 * by, height - 2 * by}; }
};

// A box in twips: top-left corner and size.
struct Box {
    int x, y, width, height;

    constexpr PixelBox inPixels() const { return {pixels(x), pixels(y), pixels(width), pixels(height)}; }
};

// A straight line between two points, in twips, drawn 2 px wide across its middle.
struct Line {
    int x1, y1, x2, y2;

    constexpr PixelBox inPixels() const
    {
        constexpr int width = 2;
        const int left = pixels(std::min(x1, x2));
        const int top = pixels(std::min(y1, y2));
        if (x1 == x2)
            return {left - width / 2, top, width, pixels(std::max(y1, y2)) - top};
        return {left, top - width / 2, pixels(std::max(x1, x2)) - left, width};
    }
};

// The client area below the menu bar.
inline constexpr Box clientArea{0, 0, 3015, 5805};

// Controls of the window, in its client area.
inline constexpr Box pointsCaption{120, 0, 975, 255};
inline constexpr Box missCaption{2280, 0, 615, 255};
inline constexpr Box pointsCounter{120, 360, 1935, 375};
inline constexpr Box missCounter{2280, 360, 495, 375};
inline constexpr Box playField{120, 840, 2775, 3735};
inline constexpr int playFieldFramePixels = 2; // the sunken frame, on each side
inline constexpr Box buttonA{360, 4680, 855, 495};
inline constexpr Box buttonS{720, 5160, 975, 495};
inline constexpr Box buttonD{1200, 4680, 855, 495};
inline constexpr Box fTarget{2280, 4920, 615, 615};
inline constexpr Box fTargetOuterDisc{2160, 4680, 855, 855};
inline constexpr Box fTargetInnerDisc{2400, 4920, 375, 375};

// The field's inner area inside its frame, in the client area's pixels: the
// origin of everything the field holds.
inline constexpr PixelBox fieldInnerArea = playField.inPixels().shrunk(playFieldFramePixels);

// Controls of the play field, in its inner area.
inline constexpr Box title{360, 720, 2055, 1095};
inline constexpr Box credit{0, 2520, 2655, 495};
inline constexpr Box gameOver{720, 960, 1335, 975};
inline constexpr Box hitBadge{840, 2040, 510, 330};
inline constexpr Box missBadge{1320, 2040, 510, 330};
// A fresh bar's size; where it lies is the game's business.
inline constexpr Box freshBar{0, 0, 360, 60};

// Line 0..4: guides of lanes 0, 1 and 2, the judgement line, the guide of lane 3.
inline constexpr Line lines[] = {
    {480, 0, 480, 4920}, {1080, 0, 1080, 4920}, {1680, 0, 1680, 4920}, {3000, 3000, 0, 3000}, {2180, 0, 2180, 4920},
};
inline constexpr int judgementLine = 3;
constexpr int guideLine(int lane)
{
    return lane < judgementLine ? lane : judgementLine + 1;
}

// The version window, placed on the screen by its client area's top-left
// corner; its controls lie in that client area.
namespace about {
    inline constexpr Box clientArea{2340, 1935, 4470, 1875};
    inline constexpr Box icon{120, 120, 540, 540}; // the 32 px icon inside a 2 px sunken frame
    inline constexpr Box okButton{3000, 240, 1380, 345};
    inline constexpr Box sysInfoButton{3000, 840, 1380, 345};
    inline constexpr Box credit{120, 1320, 2415, 375};
    inline constexpr Box title{720, 120, 1125, 480};
    inline constexpr Box version{120, 840, 1725, 345};
} // namespace about

} // namespace layout
