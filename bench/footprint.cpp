// Footprint: CPU share and resident memory over a game played for 30 s by a
// player who never misses, against an empty main window shown as long. The
// game is measured once its sound has loaded, so the one-off rendering of the
// tune at start-up is not part of the share. The CPU share is for
// information: its target is weighed on a real display and sound server,
// against the game without sound and the server's own player
// (bench/sound_servers.sh).
#include "child_process.h"
#include "report.h"

#include <string>

namespace {

constexpr int kSeconds = 30;
constexpr double kTargetRssRatio = 2.0;

struct Usage {
    double cpuPercent = -1;
    long rssKiB = 0;
    long peakKiB = 0;
};

Usage usageOf(const std::string& subject)
{
    const ChildRun run = runSibling(subject, {"footprint", std::to_string(kSeconds)});
    if (run.exitCode != 0 || !run.values.count("cpu_share"))
        return {};
    return {100 * std::stod(run.values.at("cpu_share")), std::stol(run.values.at("rss_kib")),
            std::stol(run.values.at("peak_rss_kib"))};
}

std::string mib(long kib)
{
    return fixed(static_cast<double>(kib) / 1024, 1) + " MiB";
}

} // namespace

int main()
{
    useHeadlessDefaults();
    const Usage game = usageOf("subject_game");
    const Usage empty = usageOf("subject_empty");
    if (game.cpuPercent < 0 || empty.cpuPercent < 0) {
        reportRow("Footprint", "not measured: a measured program failed");
        return 0;
    }
    const std::string during = " (" + std::to_string(kSeconds) + " s)";
    reportRow("CPU share, game with the tune, offscreen" + during, fixed(game.cpuPercent, 2) + " % of one core");
    reportRow("CPU share, empty QMainWindow" + during, fixed(empty.cpuPercent, 2) + " % of one core");
    reportRow("Resident memory, game (peak)", mib(game.rssKiB) + " (" + mib(game.peakKiB) + ")");
    reportRow("Resident memory, empty QMainWindow (peak)", mib(empty.rssKiB) + " (" + mib(empty.peakKiB) + ")");
    const double ratio = static_cast<double>(game.rssKiB) / empty.rssKiB;
    reportRow("Resident memory ratio game / empty", fixed(ratio, 2) + "x", "<= " + fixed(kTargetRssRatio, 1) + "x",
              verdict(ratio <= kTargetRssRatio));
    return 0;
}
