// Tick cadence: the real game window plays for 30 s (a player who never
// misses keeps the game going) while every tick of Timer1 is timed. Run with
// --busy to keep the machine's other cores spinning meanwhile.
#include "autoplayer.h"
#include "cpu_hog.h"
#include "offscreen_application.h"
#include "report.h"
#include "statistics.h"
#include "window_fixture.h"

#include <QApplication>

#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kSeconds = 30;
constexpr double kTargetRate = 50.0;
constexpr double kIntervalMs = 20.0;
constexpr double kP99SlackMs = 2.0;

} // namespace

int main(int argc, char* argv[])
{
    const auto app = offscreenApplication(argc, argv);
    const bool busy = argc > 1 && std::strcmp(argv[1], "--busy") == 0;

    WindowFixture fixture;
    fixture.window.show();
    std::vector<Clock::time_point> ticks;
    // Room for 1800 ticks, above the 1500 expected in 30 s, so the vector does not reallocate
    // while ticks are being timed.
    ticks.reserve(kSeconds * 60);
    // Slots run in connection order: the time is taken before the autoplayer, connected next,
    // sends its keys.
    QObject::connect(fixture.timer(), &QTimer::timeout, [&ticks] { ticks.push_back(Clock::now()); });
    // The window is its QObject parent and deletes it.
    auto* player = new Autoplayer(fixture.window, fixture.game);

    std::unique_ptr<CpuHog> hog = busy ? std::make_unique<CpuHog>() : nullptr;
    fixture.start();
    const auto started = Clock::now();
    // A coarse timer may be off by 5 %, which is 1.5 s over this run.
    QTimer::singleShot(kSeconds * 1000, Qt::PreciseTimer, qApp, [] { QCoreApplication::exit(0); });
    QApplication::exec();
    const auto stopped = Clock::now();
    // The spinning threads end here, before the figures are worked out.
    hog.reset();

    std::vector<double> intervals;
    for (size_t i = 1; i < ticks.size(); ++i)
        intervals.push_back(std::chrono::duration<double, std::milli>(ticks[i] - ticks[i - 1]).count());
    const Summary interval = summarize(intervals);
    const double elapsed = std::chrono::duration<double>(stopped - started).count();
    // n ticks enclose n - 1 intervals, so the rate is taken from first to last tick: 1501 ticks
    // spanning 30 s give 1500 / 30 = 50. Fewer than two ticks have no span and count as 0.
    const double rate = ticks.size() > 1
        ? static_cast<double>(ticks.size() - 1) / std::chrono::duration<double>(ticks.back() - ticks.front()).count()
        : 0;
    // Measured against wall time rather than the nominal 30 s: 1498 ticks in 30.0 s are 2 behind.
    // A negative result means ahead, which also passes.
    const long behind = std::lround(elapsed * kTargetRate) - static_cast<long>(ticks.size());

    const std::string when = busy ? "other core(s) busy" : "idle";
    const bool rateMet = std::abs(rate - kTargetRate) < 0.05;
    // The slack works both ways: a p99 from 18 to 22 ms passes.
    const bool p99Met = std::abs(interval.p99 - kIntervalMs) <= kP99SlackMs;
    reportRow("Ticks per second, " + when,
              fixed(rate, 2) + " (" + std::to_string(ticks.size()) + " in " + fixed(elapsed, 1) + " s)", "50.0",
              verdict(rateMet));
    reportRow("Tick interval median / p99 / max, " + when,
              fixed(interval.median, 2) + " / " + fixed(interval.p99, 2) + " / " + fixed(interval.max, 2) + " ms",
              "p99 within 2 ms of 20 ms", verdict(p99Met));
    reportRow("Ticks behind 50/s after " + std::to_string(kSeconds) + " s, " + when,
              std::to_string(behind) + " (games lost and restarted: " + std::to_string(player->restarts()) + ")", "0",
              verdict(behind <= 0));
    return 0;
}
