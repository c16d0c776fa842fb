// Nolu: builds the game's parts, wires them together and opens the game window.

#include "display_check.h"
#include "standard_error_lines.h"
#include "start_game.h"

#include <QApplication>

int main(int, char* argv[])
{
    if (const std::string why = missingDisplay(); !why.empty()) {
        writeWholeLine("nolu: cannot open the game window: " + why);
        return 1;
    }
    return startGame(argv[0], [](PlayerGame& player) {
        player.parts.window.show();
        return QApplication::exec();
    });
}
