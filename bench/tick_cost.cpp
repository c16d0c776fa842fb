// Cost of one tick: the rules alone, and the whole tick of the real window
// (rules, widgets brought up to date, the field repainted offscreen).
//   bench_tick_cost [benchmark flags]      time per tick, Google Benchmark
//   bench_tick_cost --instructions rules|window TICKS
//                                          for callgrind --collect-atstart=no:
//                                          only the TICKS ticks are counted
#include "offscreen_application.h"
#include "window_fixture.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <cstring>
#include <functional>
#include <string>

namespace {

constexpr int kWarmUpTicks = 500;

// A lost game stops the clock; the next START keeps the ticks coming.
void tickRules(WindowFixture& fixture)
{
    fixture.game.tick();
    if (!fixture.game.state().ticking)
        fixture.game.newGame();
}

// The window's whole tick, as the event loop delivers it, then the repaint it asked for.
void tickWindow(WindowFixture& fixture)
{
    QTimerEvent event(fixture.timer()->timerId());
    QCoreApplication::sendEvent(fixture.timer(), &event);
    QCoreApplication::processEvents();
    if (!fixture.game.state().ticking)
        fixture.start();
}

std::function<void(WindowFixture&)> scenario(const std::string& name)
{
    return name == "rules" ? tickRules : tickWindow;
}

void runTicks(benchmark::State& state, const std::function<void(WindowFixture&)>& tick)
{
    WindowFixture fixture;
    fixture.window.show();
    fixture.start();
    for (auto _ : state)
        tick(fixture);
}

int countInstructions(const std::string& name, int ticks)
{
    WindowFixture fixture;
    fixture.window.show();
    fixture.start();
    const auto tick = scenario(name);
    for (int i = 0; i < kWarmUpTicks; ++i)
        tick(fixture);
    CALLGRIND_TOGGLE_COLLECT;
    for (int i = 0; i < ticks; ++i)
        tick(fixture);
    CALLGRIND_TOGGLE_COLLECT;
    return 0;
}

} // namespace

BENCHMARK_CAPTURE(runTicks, rules, tickRules);
BENCHMARK_CAPTURE(runTicks, window, tickWindow);

int main(int argc, char* argv[])
{
    const auto app = offscreenApplication(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "--instructions") == 0)
        return countInstructions(argv[2], std::stoi(argv[3]));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
