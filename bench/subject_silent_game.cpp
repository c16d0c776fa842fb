// The yardstick for the game's CPU in a game: the game's window and rules as
// the player gets them, over a sound that only records what the rules ask
// for: no sound module loaded, no stream, no server. Played on a display by
// bench/sound_servers.sh like the game itself.
#include "start_game.h"
#include "window_fixture.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    setUpWindowSystem();
    QApplication app(argc, argv);
    WindowFixture fixture;
    fixture.window.show();
    return QApplication::exec();
}
