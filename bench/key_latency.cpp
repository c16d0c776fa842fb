// Hit latency inside the game: from a key-down event reaching the window to
// the rules asking the sound to restart the lane, and to the handler having
// also brought the window up to date. Every press lands while the bars stand
// inside the judgement window, so every press is a hit.
#include "offscreen_application.h"
#include "report.h"
#include "statistics.h"
#include "window_fixture.h"

#include <QApplication>
#include <QKeyEvent>

#include <chrono>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kPresses = 20000;
constexpr int kTicksToWindow = 132; // from START's lift to a top of 2920 with every height 0

double microseconds(Clock::duration span)
{
    return std::chrono::duration<double, std::micro>(span).count();
}

} // namespace

int main(int argc, char* argv[])
{
    const auto app = offscreenApplication(argc, argv);

    WindowFixture fixture(levelBarsDraw);
    fixture.window.show();
    fixture.start();
    for (int tick = 0; tick < kTicksToWindow; ++tick) {
        QTimerEvent event(fixture.timer()->timerId());
        QCoreApplication::sendEvent(fixture.timer(), &event);
    }

    std::vector<double> toRestart;
    std::vector<double> toHandled;
    for (int press = 0; press < kPresses; ++press) {
        const auto key = static_cast<Qt::Key>(kLaneKeyCodes[press % kLaneCount]);
        QWidget* receiver = QApplication::focusWidget() ? QApplication::focusWidget() : &fixture.window;
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
        const long before = fixture.sound.restarts;
        const auto sent = Clock::now();
        QCoreApplication::sendEvent(receiver, &down);
        const auto handled = Clock::now();
        if (fixture.sound.restarts == before)
            continue;
        toRestart.push_back(microseconds(fixture.sound.lastRestart - sent));
        toHandled.push_back(microseconds(handled - sent));
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
        QCoreApplication::sendEvent(receiver, &up);
    }
    if (toRestart.empty()) {
        reportRow("Key-down to restartLane", "not measured: no press was judged a hit");
        return 0;
    }
    const Summary restart = summarize(toRestart);
    const Summary handled = summarize(toHandled);
    const std::string hits = " (" + std::to_string(toRestart.size()) + " hits)";
    reportRow("Key-down to restartLane, median / p99" + hits,
              fixed(restart.median, 1) + " / " + fixed(restart.p99, 1) + " us", "microseconds",
              verdict(restart.p99 < 1000));
    reportRow("Key-down to window updated, median / p99",
              fixed(handled.median, 1) + " / " + fixed(handled.p99, 1) + " us");
    std::printf("key_to_restart_median_us=%.3f\n", restart.median);
    return 0;
}
