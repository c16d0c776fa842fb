// Start-up: from the spawn of the process to its window's first expose, for
// the game (built as app/main.cpp builds it), for a main window with the
// game's menus and texts in its faces (the floor: any Qt program showing them
// pays that), and for an empty one, in turn so all see the same machine.
#include "child_process.h"
#include "report.h"
#include "statistics.h"

#include <string>
#include <vector>

namespace {

constexpr int kRuns = 10;
constexpr double kTargetRatio = 1.1;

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
    startupMs("subject_menus");
    std::vector<double> game;
    std::vector<double> empty;
    std::vector<double> menus;
    for (int run = 0; run < kRuns; ++run) {
        if (const double ms = startupMs("subject_game"); ms >= 0)
            game.push_back(ms);
        if (const double ms = startupMs("subject_empty"); ms >= 0)
            empty.push_back(ms);
        if (const double ms = startupMs("subject_menus"); ms >= 0)
            menus.push_back(ms);
    }
    if (game.empty() || empty.empty() || menus.empty()) {
        reportRow("Start-up", "not measured: a measured program failed to start");
        return 0;
    }
    const Summary gameStart = summarize(game);
    const Summary menusStart = summarize(menus);
    const Summary emptyStart = summarize(empty);
    const double ratio = gameStart.median / menusStart.median;
    const std::string runs = " (median of " + std::to_string(game.size()) + ")";
    reportRow("Start-up ratio game / a main window with its menus, texts and faces", fixed(ratio, 2) + "x",
              "<= " + fixed(kTargetRatio, 1) + "x", verdict(ratio <= kTargetRatio));
    reportRow("Start-up to first expose, game" + runs, fixed(gameStart.median, 1) + " ms");
    reportRow("Start-up to first expose, a main window with the game's menus, texts and faces" + runs,
              fixed(menusStart.median, 1) + " ms");
    reportRow("Start-up to first expose, empty main window" + runs,
              fixed(emptyStart.median, 1) + " ms (the game " + fixed(gameStart.median / emptyStart.median, 2) + "x)");
    return 0;
}
