// The game as app/main.cpp starts it, under a benchmark's stopwatch.
#include "start_game.h"
#include "subject.h"

#include <cstring>

int main(int argc, char* argv[])
{
    return startGame(argv[0], [argc, argv](PlayerGame& player) {
        if (argc >= 2 && std::strcmp(argv[1], "footprint") == 0)
            player.sound.waitUntilLoaded();
        return runSubject(player.parts.window, &player.parts.game, argc, argv);
    });
}
