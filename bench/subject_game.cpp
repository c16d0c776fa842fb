// The game as app/main.cpp builds it, under a benchmark's stopwatch.
#include "fonts.h"
#include "game_parts.h"
#include "subject.h"

#include <QApplication>

#include <cstring>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    fonts::installSubstitutes();
    GameParts parts;
    if (argc >= 2 && std::strcmp(argv[1], "footprint") == 0)
        parts.sound.waitUntilLoaded();
    return runSubject(parts.window, &parts.game, argc, argv);
}
