#include "start_game.h"

#include "carried_faces.h"
#include "font_preload.h"
#include "pictures.h"
#include "platform_choice.h"
#include "server_environment.h"
#include "standard_error_lines.h"

#include <QApplication>
#include <QScreen>
#include <QtGlobal>

#include <string>
#include <vector>

void setUpWindowSystem()
{
    // The menus stay in the window: a desktop with a global menu bar would
    // otherwise take them out of it, and the window's fixed layout with them.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    // On X, a frame of the game is a few small strips: sent in the request
    // itself rather than through shared memory, it costs no round trip
    // (docs/architecture.md, Decisions). A player's own setting wins.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
}

int startGame(char* programName, const std::function<int(PlayerGame&)>& run)
{
    // The environment first: once the font configuration is read on its own
    // thread, setting a variable could move it under that thread's reads.
    setUpWindowSystem();
    describeGameToSoundServers();
    FontPreload fontPreload;
    // The game reads no command line, and Qt would take options of its own
    // from it (-reverse mirrors the window, -style restyles it): Qt is given
    // the program's name alone, and the platform when the game names it
    // (platform_choice.h). The player still chooses one through the
    // environment (QT_QPA_PLATFORM), which Qt reads by itself.
    std::string platform = platformToName();
    char platformOption[] = "-platform";
    std::vector<char*> qtArguments{programName};
    if (!platform.empty())
        qtArguments.insert(qtArguments.end(), {platformOption, platform.data()});
    int qtArgumentCount = static_cast<int>(qtArguments.size());
    qtArguments.push_back(nullptr);
    QApplication app(qtArgumentCount, qtArguments.data());
    // While the font configuration loads, the window's pictures are read:
    // the window's thread would otherwise only wait.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        pictures::readAhead(screen->devicePixelRatio());
    // The window's texts choose their faces from the font database as they
    // are built: from here on Qt reads the font configuration the thread has
    // loaded.
    fontPreload.wait();
    addCarriedFaces();

    PlayerGame player;
    const int status = run(player);
    // For the tests that listen to the game: what became of every hit.
    if (qEnvironmentVariableIsSet("NOLU_HIT_ACCOUNT"))
        writeWholeLine("Nolu: hits: " + describe(player.sound.account()));
    return status;
}
