// The game as app/main.cpp builds it, under a benchmark's stopwatch.
#include "font_preload.h"
#include "fonts.h"
#include "player_game.h"
#include "subject.h"
#include "window_system_setup.h"

#include <QApplication>

#include <cstring>

int main(int argc, char* argv[])
{
    FontPreload fontPreload;
    setUpWindowSystem();
    QApplication app(argc, argv);
    fonts::installSubstitutes();
    PlayerGame player;
    fontPreload.wait();
    if (argc >= 2 && std::strcmp(argv[1], "footprint") == 0)
        player.sound.waitUntilLoaded();
    return runSubject(player.parts.window, &player.parts.game, argc, argv);
}
