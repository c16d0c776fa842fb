#pragma once

#include "player_game.h"

#include <functional>

// Builds the player's game in the order that shows its window soonest and
// hands it to `run` inside the application, once the desktop's font
// configuration, read meanwhile on a thread of its own, is there. The game
// and the start-up benchmark both start through here, so the benchmark pays
// what the player's start-up pays.
int startGame(char* programName, const std::function<int(PlayerGame&)>& run);

// How the game asks Qt to meet the desktop (startGame does it first): before
// the application object. The benchmarks' stand-ins for the game do it too.
void setUpWindowSystem();
