// Nolu: builds the game's parts, wires them together and opens the game window.

#include "display_check.h"
#include "font_preload.h"
#include "fonts.h"
#include "player_game.h"
#include "window_system_setup.h"

#include <QApplication>

#include <cstdio>

int main(int, char* argv[])
{
    if (const std::string why = missingDisplay(); !why.empty()) {
        std::fprintf(stderr, "nolu: cannot open the game window: %s\n", why.c_str());
        return 1;
    }
    FontPreload fontPreload;
    setUpWindowSystem();
    // The game reads no command line, and Qt would take options of its own
    // from it (-reverse mirrors the window, -style restyles it): Qt is given
    // the program's name alone. The platform is still chosen through the
    // environment (QT_QPA_PLATFORM), which Qt reads by itself.
    int qtArgumentCount = 1;
    char* qtArguments[] = {argv[0], nullptr};
    QApplication app(qtArgumentCount, qtArguments);
    fonts::installSubstitutes();

    PlayerGame player;
    fontPreload.wait();
    player.parts.window.show();
    return app.exec();
}
