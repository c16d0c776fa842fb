// Prints the game window's layout as shell assignments, in pixels of the
// client area, for the scripts that check the real game on a virtual display:
//   eval "$(window_layout_for_shell)"
#include "game_state.h"
#include "layout.h"

#include <cstdio>

namespace {

void printBox(const char* name, const layout::PixelBox& box)
{
    std::printf("%s_x=%d %s_y=%d %s_width=%d %s_height=%d\n", name, box.x, name, box.y, name, box.width, name,
                box.height);
}

void printCentre(const char* name, const layout::PixelBox& box)
{
    std::printf("%s_centre_x=%d %s_centre_y=%d\n", name, box.centreX(), name, box.centreY());
}

} // namespace

int main()
{
    const layout::PixelBox client = layout::clientArea.inPixels();
    std::printf("client_width=%d client_height=%d\n", client.width, client.height);
    printBox("field", layout::fieldInnerArea);
    printBox("points_counter", layout::pointsCounter.inPixels());
    printBox("miss_counter", layout::missCounter.inPixels());
    printBox("button_a", layout::buttonA.inPixels());
    printCentre("button_a", layout::buttonA.inPixels());
    printCentre("button_s", layout::buttonS.inPixels());
    printCentre("button_d", layout::buttonD.inPixels());
    printCentre("f_target", layout::fTarget.inPixels());
    // In the version window's client area.
    printCentre("about_ok_button", layout::about::okButton.inPixels());

    // The lines lie in the field: their client-area pixels start at its inner area.
    const auto inClient = [](const layout::Line& line) {
        const layout::PixelBox box = line.inPixels();
        return layout::PixelBox{box.x + layout::fieldInnerArea.x, box.y + layout::fieldInnerArea.y, box.width,
                                box.height};
    };
    std::printf("guide_x=(");
    for (int lane = 0; lane < 4; ++lane)
        std::printf(lane ? " %d" : "%d", inClient(layout::lines[layout::guideLine(lane)]).x);
    std::printf(")\njudgement_line_y=%d\n", inClient(layout::lines[layout::judgementLine]).y);

    // A bar keeps its lane's left edge whatever it shows; a HIT badge spans badge_width from there.
    std::printf("badge_x=(");
    for (int lane = 0; lane < kLaneCount; ++lane)
        std::printf(lane ? " %d" : "%d", layout::fieldInnerArea.x + layout::pixels(GameState{}.bars[lane].left));
    std::printf(")\nbadge_width=%d\n", layout::hitBadge.inPixels().width);
    const layout::PixelBox gameOver = layout::gameOver.inPixels();
    printBox("game_over",
             {gameOver.x + layout::fieldInnerArea.x, gameOver.y + layout::fieldInnerArea.y, gameOver.width,
              gameOver.height});
    return 0;
}
