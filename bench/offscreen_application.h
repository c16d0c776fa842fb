#pragma once

#include <QApplication>

#include <memory>

// The application object of the in-process benchmarks: Qt's offscreen
// platform unless the environment chose one.
std::unique_ptr<QApplication> offscreenApplication(int& argc, char** argv);
