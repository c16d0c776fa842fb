// Nolu: builds the game's parts, wires them together and opens the game window.

#include "display_check.h"
#include "start_game.h"

#include <QApplication>

#include <cstdio>

int main(int, char* argv[])
{
    if (const std::string why = missingDisplay(); !why.empty()) {
        std::fprintf(stderr, "nolu: cannot open the game window: %s\n", why.c_str());
        return 1;
    }
    return startGame(argv[0], [](PlayerGame& player) {
        player.parts.window.show();
        return QApplication::exec();
    });
}
