// Nolu: builds the game's parts, wires them together and opens the game window.

#include "about_window.h"
#include "arming_heights.h"
#include "desktop_bell.h"
#include "display_check.h"
#include "fonts.h"
#include "game.h"
#include "game_window.h"
#include "machine_sys_info.h"
#include "sdl_game_sound.h"
#include "unit_random.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (const std::string why = missingDisplay(); !why.empty()) {
        std::fprintf(stderr, "nolu: cannot open the game window: %s\n", why.c_str());
        return 1;
    }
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
