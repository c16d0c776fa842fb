// The game as app/main.cpp builds it, under a benchmark's stopwatch.
#include "fonts.h"
#include "real_game.h"
#include "subject.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    fonts::installSubstitutes();
    RealGame real;
    return runSubject(real.window, &real.game, argc, argv);
}
