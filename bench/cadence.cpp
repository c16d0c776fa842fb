// Tick cadence: the real game window plays for 30 s (a player who never
// misses keeps the game going) while every tick of Timer1 is timed. Its
// thread asks for the priority the game asks for (window_thread_priority.h).
//   --busy           keeps every other core spinning meanwhile
//   --keep-priority  leaves the thread as it is: the tick where nobody grants it,
//                    for information beside the game's
#include "autoplayer.h"
#include "cpu_hog.h"
#include "offscreen_application.h"
#include "report.h"
#include "statistics.h"
#include "window_fixture.h"
#include "window_thread_priority.h"

#include <QApplication>

#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kSeconds = 30;
constexpr double kTargetRate = 50.0;
constexpr double kP99LimitMs = 22.0;
constexpr double kWorstLimitMs = 30.0;

bool given(int argc, char* argv[], const char* flag)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], flag) == 0)
            return true;
    return false;
}

// Asks for the priority as the game does, and waits for the answer.
std::string raisePriority()
{
    std::string how;
    {
        const WindowThreadPriority asking([&how](const ThreadPriority& outcome) { how = outcome.how; });
    }
    return how;
}

} // namespace

int main(int argc, char* argv[])
{
    const auto app = offscreenApplication(argc, argv);
    const bool busy = given(argc, argv, "--busy");
    const bool keepPriority = given(argc, argv, "--keep-priority");

    WindowFixture fixture;
    fixture.window.show();
    std::vector<Clock::time_point> ticks;
    ticks.reserve(kSeconds * 60);
    QObject::connect(fixture.timer(), &QTimer::timeout, [&ticks] { ticks.push_back(Clock::now()); });
    auto* player = new Autoplayer(fixture.window, fixture.game);

    // The load first: its threads would otherwise inherit the raised priority.
    std::unique_ptr<CpuHog> hog = busy ? std::make_unique<CpuHog>() : nullptr;
    const int busyCores = hog ? hog->threads() : 0;
    const std::string priority = keepPriority ? "priority as it was" : raisePriority();
    fixture.start();
    const auto started = Clock::now();
    QTimer::singleShot(kSeconds * 1000, Qt::PreciseTimer, qApp, [] { QCoreApplication::exit(0); });
    QApplication::exec();
    const auto stopped = Clock::now();
    hog.reset();

    std::vector<double> intervals;
    for (size_t i = 1; i < ticks.size(); ++i)
        intervals.push_back(std::chrono::duration<double, std::milli>(ticks[i] - ticks[i - 1]).count());
    const Summary interval = summarize(intervals);
    const double elapsed = std::chrono::duration<double>(stopped - started).count();
    const double rate = ticks.size() > 1
        ? static_cast<double>(ticks.size() - 1) / std::chrono::duration<double>(ticks.back() - ticks.front()).count()
        : 0;
    const long behind = std::lround(elapsed * kTargetRate) - static_cast<long>(ticks.size());

    const std::string when = (busy ? std::to_string(busyCores) + " other core(s) busy" : "idle") + "; " + priority;
    const bool rateMet = std::abs(rate - kTargetRate) < 0.05;
    const bool intervalMet = interval.p99 <= kP99LimitMs && interval.max <= kWorstLimitMs;
    reportRow("Ticks per second, " + when,
              fixed(rate, 2) + " (" + std::to_string(ticks.size()) + " in " + fixed(elapsed, 1) + " s)", "50.0",
              verdict(rateMet));
    reportRow("Tick interval median / p99 / max, " + when,
              fixed(interval.median, 2) + " / " + fixed(interval.p99, 2) + " / " + fixed(interval.max, 2) + " ms",
              keepPriority ? "" : "p99 <= 22 ms, worst <= 30 ms", keepPriority ? "" : verdict(intervalMet));
    reportRow("Ticks behind 50/s after " + std::to_string(kSeconds) + " s, " + when,
              std::to_string(behind) + " (games lost and restarted: " + std::to_string(player->restarts()) + ")", "0",
              verdict(behind <= 0));
    return 0;
}
