// Plays the game on the X display with real key presses while recording the
// sound server's monitor, and reports, as key=value lines, how long each
// heard hit took from its key press to its onset in the recording.
//
//   sound_probe --left X --top Y --sounds DIR --seconds S [--record FILE]
//               [--calibrate] [--start] [--hammer MS]
//
// --left/--top  where the game window's client area lies on the screen
// --sounds      the folder of kou1.wav..kou4.wav, the hits to listen for
// --seconds     how long to play after START (or from now)
// --record      keeps the recording as a WAV file
// --calibrate   first plays 8 clicks through a stream of its own with a 10 ms
//               buffer: their write to onset (click_to_sound_ms) is what any
//               client pays on this server, and is never below 0 if the
//               recorder's stamps are right (monitor_recorder.h)
// --start       presses START (F2) first and reports START to the first sound,
//               and where START lies in the recording (start_at_s)
// --hammer MS   presses A, S, D, F in turn, each every MS ms, instead of
//               pressing each lane once as its bar enters the judgement
//               window; no latency is attributed then
//
// Each press is stamped on CLOCK_MONOTONIC once the X server has it; the
// recording is stamped on the same clock (monitor_recorder.h), and nothing is
// pressed before those stamps have settled: about 3.5 s on PulseAudio when
// the recording wakes its null sink, so a game to be played is started by the
// probe (--start).
#include "click_player.h"
#include "dropouts.h"
#include "hit_onset.h"
#include "monitor_recorder.h"
#include "x_player.h"

#include "game_state.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Options {
    int left = 0;
    int top = 0;
    std::string sounds;
    double seconds = 10;
    std::string record;
    bool calibrate = false;
    bool start = false;
    int hammerMs = 0;
};

Options parse(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc)
                throw std::runtime_error(flag + " needs a value");
            return argv[++i];
        };
        if (flag == "--left")
            options.left = std::stoi(value());
        else if (flag == "--top")
            options.top = std::stoi(value());
        else if (flag == "--sounds")
            options.sounds = value();
        else if (flag == "--seconds")
            options.seconds = std::stod(value());
        else if (flag == "--record")
            options.record = value();
        else if (flag == "--calibrate")
            options.calibrate = true;
        else if (flag == "--start")
            options.start = true;
        else if (flag == "--hammer")
            options.hammerMs = std::stoi(value());
        else
            throw std::runtime_error("unknown option " + flag);
    }
    if (options.sounds.empty())
        throw std::runtime_error("--sounds is needed");
    return options;
}

struct Press {
    double at = 0;
    int lane = 0;
    bool scored = true; // false once its bar was seen falling on, still fresh
};

// A lane's bar has just come into the judgement window: a press now is judged
// while it is still inside, even if a tick comes first.
bool justEntered(const std::optional<int>& top)
{
    return top && *top > kJudgeMinInPlay && *top <= kJudgeMinInPlay + 2 * kFallPerTick - 15;
}

// Presses each lane once per bar, as the bar enters the window.
std::vector<Press> playByTheBars(XPlayer& player, double until)
{
    std::vector<Press> presses;
    // Per lane, the press of the bar showing now and the top it was pressed at.
    std::array<std::optional<std::size_t>, 4> pressed;
    std::array<int, 4> pressedAt{};
    while (monotonicSeconds() < until) {
        const auto lanes = player.lanes();
        for (int lane = 0; lane < 4; ++lane) {
            const auto& top = lanes[lane].freshBarTop;
            if (!top) {
                // Judged (a badge now) or gone: the next bar is new. A Miss
                // badge means the press reached the game after the bar had passed.
                if (pressed[lane] && lanes[lane].missBadge)
                    presses[*pressed[lane]].scored = false;
                pressed[lane].reset();
            } else if (!pressed[lane] && justEntered(top)) {
                presses.push_back({player.pressLane(lane), lane});
                pressed[lane] = presses.size() - 1;
                pressedAt[lane] = *top;
            } else if (pressed[lane] && *top >= pressedAt[lane] + 2 * kFallPerTick) {
                // Two ticks on and still a fresh bar: the press came too late to count.
                presses[*pressed[lane]].scored = false;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return presses;
}

// Until the screen shows the game START began: for a frame or two it may
// still show the last one's bars, held in the judgement window by GAME OVER,
// and a press made on those would reach a game whose bars are far above.
void waitForTheNewGame(XPlayer& player)
{
    const double until = monotonicSeconds() + 2;
    while (monotonicSeconds() < until) {
        const auto lanes = player.lanes();
        if (std::none_of(lanes.begin(), lanes.end(), [](const XPlayer::Lane& lane) { return lane.freshBarTop; }))
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

std::vector<Press> hammer(XPlayer& player, double until, int everyMs)
{
    std::vector<Press> presses;
    const auto step = std::chrono::microseconds(everyMs * 1000 / 4);
    auto next = std::chrono::steady_clock::now();
    for (int lane = 0; monotonicSeconds() < until; lane = (lane + 1) % 4) {
        presses.push_back({player.pressLane(lane), lane});
        next += step;
        std::this_thread::sleep_until(next);
    }
    return presses;
}

// How long after its press a hit may come and still count as heard. Half a
// second: the recording's clock strays too, by more than 0.3 s seen on
// PulseAudio, and a lane is pressed again only a bar later.
constexpr std::size_t kListenFrames = MonitorRecorder::kRate / 2;
// How much sooner than its press a hit may be stamped: the recording's clock
// is the recorder's latency reports, a few milliseconds off either way, and a
// hit heard within a few milliseconds of its key can be placed before it.
constexpr std::size_t kStampSlackFrames = MonitorRecorder::kRate / 100;

// How long the recording may take to settle (MonitorRecorder::waitUntilSettled).
constexpr double kSettleSeconds = 10;

// The probe's own clicks (--calibrate), a quarter second apart.
constexpr double kClickEverySeconds = 0.25;
constexpr std::size_t kClickEveryFrames = std::size_t(MonitorRecorder::kRate * kClickEverySeconds);

double percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    const auto rank = std::size_t(std::ceil(fraction * double(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

void printSummary(const char* name, const std::vector<double>& ms)
{
    if (ms.empty())
        return;
    std::printf("%s_median_ms=%.2f\n%s_p90_ms=%.2f\n%s_max_ms=%.2f\n", name, percentile(ms, 0.5), name,
                percentile(ms, 0.9), name, percentile(ms, 1.0));
}

// Test clicks: from their write to their onset.
void reportClicks(const MonitorRecorder& recorder, const std::vector<float>& mono, const HitOnset& click,
                  const std::vector<double>& writes)
{
    std::vector<double> latencies;
    for (double at : writes) {
        // From its write to the next click's, so neither neighbour is taken for it.
        const std::size_t written = recorder.frameOf(at);
        const std::size_t from = written > kStampSlackFrames ? written - kStampSlackFrames : 0;
        if (auto found = click.find(mono, from, written + kClickEveryFrames))
            latencies.push_back(1000 * (recorder.secondsOf(*found) - at));
    }
    std::printf("clicks=%zu\nclicks_heard=%zu\n", writes.size(), latencies.size());
    printSummary("click_to_sound", latencies);
}

// Why a press was not heard, as words: how much its lane's sound resembled
// the recording at best where it was listened for, and where other lanes'
// hits start near it ("likeness=0.52 near=2@+3.1ms").
std::string whyUnheard(const MonitorRecorder& recorder, const std::vector<float>& mono,
                       const std::vector<HitOnset>& lanes, const Press& press, std::size_t from)
{
    const std::size_t to = recorder.frameOf(press.at) + kListenFrames;
    char likeness[32];
    std::snprintf(likeness, sizeof likeness, "likeness=%.2f", lanes[press.lane].bestLikeness(mono, from, to));
    std::string words = likeness;
    words += " near=";
    for (int lane = 0; lane < int(lanes.size()); ++lane) {
        if (lane == press.lane)
            continue;
        if (const auto found = lanes[lane].find(mono, from, to)) {
            char near[48];
            std::snprintf(near, sizeof near, "%d@%+.1fms,", lane + 1, 1000 * (recorder.secondsOf(*found) - press.at));
            words += near;
        }
    }
    return words;
}

std::string perLane(const std::array<long, 4>& counts)
{
    return std::to_string(counts[0]) + "," + std::to_string(counts[1]) + "," + std::to_string(counts[2]) + "," +
        std::to_string(counts[3]);
}

// The scoring presses: from each to its lane's hit in the recording.
void reportHits(const MonitorRecorder& recorder, const std::vector<float>& mono, const std::vector<HitOnset>& lanes,
                const std::vector<Press>& presses)
{
    std::array<long, 4> scoredByLane{};
    std::array<long, 4> heardByLane{};
    std::vector<double> latencies;
    std::size_t unrecorded = 0;
    std::string unheard; // lane@second of the recording, for each press not heard
    std::string unheardWhy;
    for (const Press& press : presses) {
        if (!press.scored)
            continue;
        ++scoredByLane[press.lane];
        const std::size_t pressed = recorder.frameOf(press.at);
        const std::size_t from = pressed > kStampSlackFrames ? pressed - kStampSlackFrames : 0;
        const auto found = findAmong(lanes, std::size_t(press.lane), mono, from, pressed + kListenFrames);
        if (!recorder.continuous(from, found ? *found : pressed + kListenFrames)) {
            ++unrecorded; // between the press and its hit, or where it would be heard, the recording skipped
            continue;
        }
        if (found) {
            latencies.push_back(1000 * (recorder.secondsOf(*found) - press.at));
            ++heardByLane[press.lane];
        } else {
            // Appended piecewise: GCC 12 warns falsely about a literal added to a temporary string.
            if (!unheard.empty()) {
                unheard += ',';
                unheardWhy += ';';
            }
            const std::string where =
                std::to_string(press.lane + 1) + "@" + std::to_string(double(pressed) / MonitorRecorder::kRate);
            unheard += where;
            unheardWhy += where;
            unheardWhy += ' ';
            unheardWhy += whyUnheard(recorder, mono, lanes, press, from);
        }
    }
    std::printf("presses_scored=%ld\npresses_scored_by_lane=%s\n",
                scoredByLane[0] + scoredByLane[1] + scoredByLane[2] + scoredByLane[3], perLane(scoredByLane).c_str());
    std::printf("presses_unrecorded=%zu\nhits_heard=%zu\nhits_heard_by_lane=%s\n", unrecorded, latencies.size(),
                perLane(heardByLane).c_str());
    if (!latencies.empty())
        std::printf("first_hit_ms=%.2f\n", latencies.front());
    printSummary("key_to_sound", latencies);
    // Each one, in the order of the presses: the evidence behind the summary.
    std::printf("key_to_sound_each_ms=");
    for (std::size_t i = 0; i < latencies.size(); ++i)
        std::printf(i ? ",%.1f" : "%.1f", latencies[i]);
    std::printf("\nunheard=%s\nunheard_why=%s\n", unheard.c_str(), unheardWhy.c_str());
}

int run(const Options& options)
{
    std::vector<HitOnset> lanes;
    for (int lane = 0; lane < 4; ++lane)
        lanes.emplace_back(options.sounds + "/kou" + std::to_string(lane + 1) + ".wav", MonitorRecorder::kRate);
    XPlayer player(options.left, options.top);
    MonitorRecorder recorder;
    // Nothing is pressed or played before the recording's clock can be trusted.
    const double recordingFrom = monotonicSeconds();
    if (recorder.waitUntilSettled(kSettleSeconds))
        std::printf("recorder_settled_s=%.2f\n", monotonicSeconds() - recordingFrom);
    else
        std::printf("recorder_settled=no\n");

    std::vector<double> clicks;
    if (options.calibrate) {
        clicks = playClicks(lanes[0].sound(), MonitorRecorder::kRate, 9, kClickEverySeconds);
        // The first also waits for the stream to start.
        clicks.erase(clicks.begin());
        // The last click rings out before START, whose sound is the first after it.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    const double startPressed = options.start ? player.pressStart() : 0;
    if (options.start)
        waitForTheNewGame(player);
    const double until = monotonicSeconds() + options.seconds;
    const std::vector<Press> presses =
        options.hammerMs ? hammer(player, until, options.hammerMs) : playByTheBars(player, until);
    // What the last presses played, still on its way through the server.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const Recording recording = recorder.stop();
    if (!options.record.empty())
        writeWave(options.record, recording);
    const std::vector<float> mono = monoOf(recording);

    std::printf("recorded_s=%.3f\nrecorder_latency_median_ms=%.2f\n", recording.seconds(recording.frames()),
                1000 * recorder.latencySeconds());
    if (options.calibrate)
        reportClicks(recorder, mono, lanes[0], clicks);
    if (options.start) {
        const std::size_t startFrame = recorder.frameOf(startPressed);
        std::printf("start_at_s=%.3f\n", recording.seconds(startFrame));
        const auto sound = firstSoundFrame(recording, startFrame);
        if (!sound)
            std::printf("start_to_sound=none\n");
        else if (*sound == startFrame && startFrame > 0)
            // Already sounding at the frame stamped for START: the stamps after
            // the monitor's pause placed the tune too early, and its onset is lost.
            std::printf("start_to_sound=unplaced\n");
        else
            std::printf("start_to_sound_ms=%.2f\n", 1000 * (recorder.secondsOf(*sound) - startPressed));
    }
    std::printf("presses=%zu\n", presses.size());
    if (!options.hammerMs)
        reportHits(recorder, mono, lanes, presses);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return run(parse(argc, argv));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sound_probe: %s\n", e.what());
        return 1;
    }
}
