// Controller latency inside the game: from a button going down on one of
// SDL's virtual controllers to the rules asking the sound to restart the
// lane. The press goes the whole way a real pad's does: SDL's update on the
// controller watch's thread, the hand-over to the window's thread, the
// judgement. The window's thread waits in its event loop between presses,
// as the player's does; every press lands while the bars stand inside the
// judgement window, so every press is a hit.
//
// Then the cost of having a controller plugged in: the process's CPU share
// over a few idle seconds, in a game (the watch reads the controller every
// millisecond) and after it (every 10 ms).
#include "offscreen_application.h"
#include "report.h"
#include "statistics.h"
#include "virtual_controller.h"
#include "window_fixture.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <ctime>
#include <random>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
constexpr int kPresses = 2000;
constexpr int kTicksToWindow = 132; // from START's lift to a top of 2920 with every height 0
constexpr auto kIdleSpan = 5s;

double milliseconds(Clock::duration span)
{
    return std::chrono::duration<double, std::milli>(span).count();
}

double processCpuSeconds()
{
    timespec spent{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
    return static_cast<double>(spent.tv_sec) + static_cast<double>(spent.tv_nsec) / 1e9;
}

// Runs the window's event loop, sleeping while there is nothing to do, until
// `done` holds or `limit` has passed; says whether it held.
template <typename Condition> bool waitInEventLoop(Condition done, Clock::duration limit = 1s)
{
    const auto giveUp = Clock::now() + limit;
    while (!done()) {
        if (Clock::now() > giveUp)
            return false;
        // The tick timer wakes the loop every 20 ms at the latest.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// The process's CPU share while its window's event loop has nothing to do
// for a few seconds, as a table cell.
std::string idleCpuShare()
{
    const double cpuBefore = processCpuSeconds();
    const auto wallBefore = Clock::now();
    QEventLoop loop;
    QTimer::singleShot(kIdleSpan, &loop, &QEventLoop::quit);
    loop.exec();
    const double wall = std::chrono::duration<double>(Clock::now() - wallBefore).count();
    return fixed((processCpuSeconds() - cpuBefore) / wall * 100, 2) + " % of a core";
}

// Millisecond latencies of presses of `button`, one lane's worth on `pad`.
std::vector<double> measurePresses(WindowFixture& fixture, VirtualController& pad, int button)
{
    std::mt19937 seed(20240601);
    std::uniform_int_distribution<int> pauseUs(0, 3000);
    std::vector<double> latencies;
    // The first press, unmeasured, waits for the watch to have opened the controller.
    const long untouched = fixture.sound.restarts;
    pad.pressWithoutWaiting(button);
    waitInEventLoop([&] { return fixture.sound.restarts != untouched; });
    pad.release(button);
    for (int press = 0; press < kPresses; ++press) {
        const long before = fixture.sound.restarts;
        const auto pressed = Clock::now();
        pad.pressWithoutWaiting(button);
        if (waitInEventLoop([&] { return fixture.sound.restarts != before; }))
            latencies.push_back(milliseconds(fixture.sound.lastRestart - pressed));
        pad.release(button);
        // Presses fall anywhere in the watch's millisecond, as a player's do.
        std::this_thread::sleep_for(std::chrono::microseconds(pauseUs(seed)));
    }
    return latencies;
}

void reportLatencies(const std::string& what, const std::vector<double>& latencies)
{
    const std::string figure = "Controller press to restartLane, " + what + ", median / p99 / max";
    if (latencies.empty()) {
        reportRow(figure, "not measured: no press was judged a hit");
        return;
    }
    const Summary summary = summarize(latencies);
    reportRow(figure + " (" + std::to_string(latencies.size()) + " hits)",
              fixed(summary.median, 2) + " / " + fixed(summary.p99, 2) + " / " + fixed(summary.max, 2) + " ms",
              "median 1 ms, p99 2 ms", verdict(summary.median <= 1.0 && summary.p99 <= 2.0));
}

} // namespace

int main(int argc, char* argv[])
{
    const auto app = offscreenApplication(argc, argv);

    WindowFixture fixture(levelBarsDraw);
    WatchedControllers watch([&](ControllerPress press) { fixture.window.takeControllerPress(press); },
                             &fixture.window.gameRunning());
    fixture.window.show();
    fixture.window.activateWindow();
    if (!waitInEventLoop([&] { return fixture.window.isActiveWindow(); })) {
        reportRow("Controller press to restartLane", "not measured: the window never became active");
        return 0;
    }
    fixture.start();
    // The bars stand inside the judgement window: the timer still wakes the
    // loop every tick, but moves nothing.
    fixture.timer()->blockSignals(true);
    for (int tick = 0; tick < kTicksToWindow; ++tick)
        fixture.game.tick();

    reportRow("CPU, no controller, a game with the bars standing still (5 s)", idleCpuShare());
    {
        VirtualController pad(VirtualController::Kind::LaidOut);
        waitInEventLoop([&] { return pad.openedAsLaidOut(); });
        reportLatencies("game controller's D-pad", measurePresses(fixture, pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT));
    }
    VirtualController mat(VirtualController::Kind::Mat);
    reportLatencies("mat's button", measurePresses(fixture, mat, 0));

    reportRow("CPU, a mat plugged in, a game with the bars standing still (5 s)", idleCpuShare());
    fixture.timer()->blockSignals(false);
    if (!waitInEventLoop([&] { return !fixture.window.gameRunning(); }, 30s))
        reportRow("CPU, a mat plugged in, game over", "not measured: the game never ended");
    else
        reportRow("CPU, a mat plugged in, game over (5 s)", idleCpuShare());
    return 0;
}
