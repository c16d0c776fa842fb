// Nolu: builds the game's parts, wires them together and opens the game window.

#include "display_check.h"
#include "fonts.h"
#include "player_game.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (const std::string why = missingDisplay(); !why.empty()) {
        std::fprintf(stderr, "nolu: cannot open the game window: %s\n", why.c_str());
        return 1;
    }
    QApplication app(argc, argv);
    fonts::installSubstitutes();

    PlayerGame player;
    player.parts.window.show();
    return app.exec();
}
