/*
 * Sets the headless defaults first, since QApplication picks its platform when constructed.
 */
#include "offscreen_application.h"

#include "child_process.h"

std::unique_ptr<QApplication> offscreenApplication(int& argc, char** argv)
{
    useHeadlessDefaults();
    return std::make_unique<QApplication>(argc, argv);
}
