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
    printBox("points_caption", layout::pointsCaption.inPixels());
    printBox("miss_caption", layout::missCaption.inPixels());
    printBox("points_counter", layout::pointsCounter.inPixels());
    printBox("miss_counter", layout::missCounter.inPixels());
    printBox("button_a", layout::buttonA.inPixels());
    printCentre("button_a", layout::buttonA.inPixels());
    printCentre("button_s", layout::buttonS.inPixels());
    printCentre("button_d", layout::buttonD.inPixels());
    printCentre("f_target", layout::fTarget.inPixels());
    printBox("f_disc", layout::fTargetInnerDisc.inPixels());
    // In the version window's client area.
    printCentre("about_ok_button", layout::about::okButton.inPixels());

    // The lines and the field's texts lie in the field: their client-area pixels start at its inner area.
    const auto inField = [](const layout::PixelBox& box) {
        return layout::PixelBox{box.x + layout::fieldInnerArea.x, box.y + layout::fieldInnerArea.y, box.width,
                                box.height};
    };
    std::printf("guide_x=(");
    for (int lane = 0; lane < 4; ++lane)
        std::printf(lane ? " %d" : "%d", inField(layout::lines[layout::guideLine(lane)].inPixels()).x);
    std::printf(")\njudgement_line_y=%d\n", inField(layout::lines[layout::judgementLine].inPixels()).y);

    // A bar keeps its lane's left edge whatever it shows; a HIT badge spans badge_width from there.
    std::printf("badge_x=(");
    for (int lane = 0; lane < kLaneCount; ++lane)
        std::printf(lane ? " %d" : "%d", layout::fieldInnerArea.x + layout::pixels(GameState{}.bars[lane].left));
    std::printf(")\nbadge_width=%d\n", layout::hitBadge.inPixels().width);
    printBox("game_over", inField(layout::gameOver.inPixels()));
    printBox("title", inField(layout::title.inPixels()));
    printBox("credit", inField(layout::credit.inPixels()));

    // The version window's, in its own client area.
    printBox("about_client", layout::about::clientArea.inPixels());
    printBox("about_title", layout::about::title.inPixels());
    printBox("about_version", layout::about::version.inPixels());
    printBox("about_credit", layout::about::credit.inPixels());
    return 0;
}
