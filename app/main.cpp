// Nolu: builds the game's parts, wires them together and opens the game window.

#include "about_window.h"
#include "arming_heights.h"
#include "desktop_bell.h"
#include "fonts.h"
#include "game.h"
#include "game_window.h"
#include "machine_sys_info.h"
#include "sdl_game_sound.h"
#include "unit_random.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    fonts::installSubstitutes();

    SdlGameSound sound(defaultSoundDirs());
    DesktopBell bell;
    UnitRandom unit(UnitRandom::freshSeed());
    ArmingHeights heights([&unit] { return unit(); });
    Game game(sound, bell, heights);

    MachineSysInfo machine;
    const SysInfoServices sysInfo = machine.services();
    GameWindow window(game, [&sysInfo](QWidget* owner) { showAboutWindow(owner, sysInfo); });
    window.show();
    return app.exec();
}
