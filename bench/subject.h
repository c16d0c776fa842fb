#pragma once

class Game;
class QMainWindow;

// What a measured program does with its window, chosen by its arguments:
//   startup           prints "exposed_ns=N" (steady clock) once the window has
//                     been exposed and painted for the first time, and exits;
//   footprint SECONDS shows the window (and plays a game, if there is one) for
//                     SECONDS, then prints its CPU share and resident memory.
// Runs the event loop; returns the exit code.
int runSubject(QMainWindow& window, const Game* game, int argc, char** argv);
