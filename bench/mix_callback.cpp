// The mixing callback over a whole game: the tune from START to its end while
// a fast player hammers the four lanes, with the machine's other cores busy.
// Times every mix from a stream's asking to the mix handed back, against the
// period it must fit in.
#include "cpu_hog.h"
#include "mix_probe.h"
#include "report.h"
#include "statistics.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

constexpr auto kGame = std::chrono::seconds(57);
constexpr auto kBetweenHits = std::chrono::milliseconds(40); // 25 hits a second, every lane in turn

} // namespace

int main()
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    MixProbe probe(60 * 48000 / 64); // room for a minute of the shortest buffers
    const auto opened = openPlayersSound(probe);
    if (!opened) {
        reportRow("Mixing callback", "not measured: no stream opened");
        return 0;
    }
    BackgroundGameSound& sound = *opened;
    probe.startTiming();
    {
        CpuHog hog;
        sound.startMusic();
        const auto end = std::chrono::steady_clock::now() + kGame;
        for (int hit = 0; std::chrono::steady_clock::now() < end; ++hit) {
            sound.restartLane(hit % 4);
            std::this_thread::sleep_for(kBetweenHits);
        }
        sound.stopMusic();
    }
    const double period = probe.periodMs();
    const std::vector<double> callbacks = probe.finish();
    const Summary took = summarize(callbacks);
    const auto overruns = std::count_if(callbacks.begin(), callbacks.end(), [&](double ms) { return ms > period; });
    const std::string game =
        " (" + std::to_string(callbacks.size()) + " callbacks in a 57 s game, tune and hits, other core busy)";
    reportRow("Mixing callback p99 / max against its period" + game,
              fixed(took.p99 * 1000, 0) + " / " + fixed(took.max * 1000, 0) + " us of " + fixed(period * 1000, 0) +
                  " us",
              "p99 under a tenth of the period", verdict(took.p99 < period / 10));
    reportRow("Mixing callbacks over their period", std::to_string(overruns), "0", verdict(overruns == 0));
    return 0;
}
