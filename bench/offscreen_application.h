#pragma once

#include <QApplication>

#include <memory>

// The application object of the in-process benchmarks: Qt's offscreen
// platform unless the environment chose one, and the game's font stand-ins,
// as the game installs them.
std::unique_ptr<QApplication> offscreenApplication(int& argc, char** argv);
