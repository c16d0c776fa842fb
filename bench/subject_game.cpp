// The game as app/main.cpp builds it, under a benchmark's stopwatch.
#include "fonts.h"
#include "game_parts.h"
#include "subject.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    fonts::installSubstitutes();
    GameParts parts;
    return runSubject(parts.window, &parts.game, argc, argv);
}
