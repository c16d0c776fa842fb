// Start-up: from the spawn of the process to its window's first expose, for
// the game (built as app/main.cpp builds it), for an empty main window and
// for one with a menu and a line of text, in turn so all see the same machine.
#include "child_process.h"
#include "report.h"
#include "statistics.h"

#include <string>
#include <vector>

namespace {

constexpr int kRuns = 10;
constexpr double kTargetRatio = 1.5;

// Milliseconds from spawn to first expose, or a negative number if the run failed.
double startupMs(const std::string& subject)
{
    const ChildRun run = runSibling(subject, {"startup"});
    const auto exposed = run.values.find("exposed_ns");
    if (run.exitCode != 0 || exposed == run.values.end())
        return -1;
    return static_cast<double>(std::stoll(exposed->second) - run.spawnedNs) / 1e6;
}

} // namespace

int main()
{
    useHeadlessDefaults();
    startupMs("subject_game"); // warms the disk cache for both
    startupMs("subject_empty");
    startupMs("subject_text");
    std::vector<double> game;
    std::vector<double> empty;
    std::vector<double> text;
    for (int run = 0; run < kRuns; ++run) {
        if (const double ms = startupMs("subject_game"); ms >= 0)
            game.push_back(ms);
        if (const double ms = startupMs("subject_empty"); ms >= 0)
            empty.push_back(ms);
        if (const double ms = startupMs("subject_text"); ms >= 0)
            text.push_back(ms);
    }
    if (game.empty() || empty.empty() || text.empty()) {
        reportRow("Start-up", "not measured: a measured program failed to start");
        return 0;
    }
    const Summary gameStart = summarize(game);
    const Summary emptyStart = summarize(empty);
    const double ratio = gameStart.median / emptyStart.median;
    const std::string runs = " (median of " + std::to_string(game.size()) + ")";
    reportRow("Start-up to first expose, game" + runs, fixed(gameStart.median, 1) + " ms");
    reportRow("Start-up to first expose, empty QMainWindow" + runs, fixed(emptyStart.median, 1) + " ms");
    reportRow("Start-up ratio game / empty", fixed(ratio, 2) + "x", "<= " + fixed(kTargetRatio, 1) + "x",
              verdict(ratio <= kTargetRatio));
    const Summary textStart = summarize(text);
    reportRow("Yardstick: start-up to first expose, QMainWindow with a menu and a line of text" + runs,
              fixed(textStart.median, 1) + " ms (" + fixed(textStart.median / emptyStart.median, 2) +
                  "x the empty one)");
    return 0;
}
