#include "start_game.h"

#include "font_preload.h"
#include "server_environment.h"

#include <QApplication>
#include <QtGlobal>

namespace {

// How the game asks Qt to meet the desktop; before the application object.
void setUpWindowSystem()
{
    // The menus stay in the window: a desktop with a global menu bar would
    // otherwise take them out of it, and the window's fixed layout with them.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    // On X, a frame of the game is a few small strips. Sent through shared
    // memory, each frame also costs a round trip to learn that the X server
    // has read it; sent in the request itself, none: the window's share of a
    // core fell from 2.3 to 1.8 %. A player's own setting wins.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
}

} // namespace

int startGame(char* programName, const std::function<int(PlayerGame&)>& run)
{
    // The environment first: once the font configuration is read on its own
    // thread, setting a variable could move it under that thread's reads.
    setUpWindowSystem();
    describeGameToSoundServers();
    FontPreload fontPreload;
    // The game reads no command line, and Qt would take options of its own
    // from it (-reverse mirrors the window, -style restyles it): Qt is given
    // the program's name alone. The platform is still chosen through the
    // environment (QT_QPA_PLATFORM), which Qt reads by itself.
    int qtArgumentCount = 1;
    char* qtArguments[] = {programName, nullptr};
    QApplication app(qtArgumentCount, qtArguments);

    PlayerGame player;
    fontPreload.wait();
    return run(player);
}
