// Drives one PipewireStream for pipewire_stream.sh, a command a line on
// standard input, and answers each with key=value lines and a last "done":
//   (start)          builds the stream: built_ms, failure or connected=1
//   activate         plays the tone from its start: mixed_while_inactive (0
//                    or 1) since the start or the last deactivate, and
//                    first_mix_ms, from setActive(true) to the mixer's first
//                    mix (-1: none within 5 s)
//   deactivate
//   listen           records the sink's monitor while it activates the stream
//                    with the tone: sound_after_ms (from setActive(true) to the
//                    tone in the sink), peak
//   data_thread S    over S seconds of play, the data thread's wake-ups and CPU
//                    per quantum
//   await_lost       until lost() says something: lost, lost_at_epoch_s
//   close            destroys the stream: closed_ms
#include "mix_format.h"
#include "mixer.h"
#include "monitor_recorder.h"
#include "pipewire_stream.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Two seconds of 440 Hz at half scale: plain to find in a recording.
std::vector<Mixer::Sample> tone()
{
    std::vector<Mixer::Sample> samples;
    for (int frame = 0; frame < 2 * mixFormat::kRate; ++frame) {
        const auto sample = static_cast<Mixer::Sample>(16000 * std::sin(2 * M_PI * 440 * frame / mixFormat::kRate));
        samples.insert(samples.end(), mixFormat::kChannels, sample);
    }
    return samples;
}

// Waits for the mixer's first mix after `since`; how long it took, or -1.
double firstMixAfter(const Mixer& mixer, Clock::time_point since)
{
    while (msSince(since) < 5000) {
        const Clock::time_point lastMix = mixer.lastMixAt();
        if (lastMix >= since)
            return std::chrono::duration<double, std::milli>(lastMix - since).count();
        std::this_thread::sleep_for(100us);
    }
    return -1;
}

// The first frame of the recording louder than a quiet hiss.
std::size_t firstSound(const Recording& recording)
{
    for (std::size_t frame = 0; frame < recording.frames(); ++frame) {
        if (recording.peak(frame) > 1000)
            return frame;
    }
    return recording.frames();
}

// PipeWire's data thread: the one thread of the process that is neither the
// main thread nor the loop's, while no recording runs. PipeWire leaves it
// unnamed.
std::string dataThreadTask()
{
    std::vector<std::string> others;
    const std::string main = std::to_string(getpid());
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        if (task.path().filename() != main && name != "nolu-pipewire")
            others.push_back(task.path());
    }
    return others.size() == 1 ? others.front() : std::string();
}

struct ThreadUse {
    double cpuNs = 0;
    double wakeUps = 0;
};

ThreadUse threadUse(const std::string& task)
{
    ThreadUse use;
    std::ifstream(task + "/schedstat") >> use.cpuNs;
    std::ifstream status(task + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("voluntary_ctxt_switches:"))
            use.wakeUps = std::stod(line.substr(line.find(':') + 1));
    }
    return use;
}

class Probe {
public:
    Probe()
    {
        toneId_ = mixer_.addSound(tone_, 1);
        const Clock::time_point start = Clock::now();
        stream_ = std::make_unique<PipewireStream>(mixer_);
        inactiveSince_ = Clock::now();
        std::printf("built_ms=%.2f\n", msSince(start));
        if (stream_->isConnected())
            std::printf("connected=1\n");
        else
            std::printf("failure=%s\n", stream_->failure().c_str());
    }

    void run(const std::string& command, std::istream& arguments)
    {
        if (command == "activate") {
            std::printf("mixed_while_inactive=%d\n", mixer_.lastMixAt() > inactiveSince_);
            mixer_.restartFrom(toneId_, 0);
            const Clock::time_point start = Clock::now();
            stream_->setActive(true);
            std::printf("first_mix_ms=%.2f\n", firstMixAfter(mixer_, start));
        } else if (command == "deactivate") {
            stream_->setActive(false);
            // Quanta go on being mixed until the stop has reached the server.
            const Clock::time_point asked = Clock::now();
            while (stream_->isStreaming() && msSince(asked) < 10000)
                std::this_thread::sleep_for(200us);
            std::printf("stopped_ms=%.2f\n", msSince(asked));
            inactiveSince_ = Clock::now();
        } else if (command == "listen") {
            listen();
        } else if (command == "data_thread") {
            double seconds = 0;
            arguments >> seconds;
            measureDataThread(seconds);
        } else if (command == "await_lost") {
            awaitLost();
        } else if (command == "close") {
            const Clock::time_point start = Clock::now();
            stream_.reset();
            std::printf("closed_ms=%.2f\n", msSince(start));
        } else {
            std::printf("unknown=%s\n", command.c_str());
        }
    }

private:
    void listen()
    {
        MonitorRecorder recorder;
        // The recording runs and the sink with it before the stream starts.
        recorder.waitUntilSettled(5);
        mixer_.restartFrom(toneId_, 0);
        const double activated = monotonicSeconds();
        stream_->setActive(true);
        std::this_thread::sleep_for(1s);
        const Recording recording = recorder.stop();
        const std::size_t sound = firstSound(recording);
        if (sound == recording.frames()) {
            std::printf("peak=0\n");
            return;
        }
        // The tone's peak, 10 ms on, past its first rise.
        const std::size_t settled = std::min(sound + mixFormat::kRate / 100, recording.frames() - 1);
        std::printf("sound_after_ms=%.1f\npeak=%d\n", (recorder.secondsOf(sound) - activated) * 1000,
                    recording.peak(settled));
    }

    void measureDataThread(double seconds)
    {
        const std::string task = dataThreadTask();
        if (task.empty()) {
            std::printf("data_thread=none\n");
            return;
        }
        const ThreadUse before = threadUse(task);
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        const ThreadUse after = threadUse(task);
        const double quanta = seconds * mixFormat::kRate / mixFormat::kBufferFrames;
        std::printf("wake_ups_per_quantum=%.2f\ncpu_us_per_quantum=%.2f\n", (after.wakeUps - before.wakeUps) / quanta,
                    (after.cpuNs - before.cpuNs) / quanta / 1000);
    }

    void awaitLost()
    {
        const Clock::time_point start = Clock::now();
        std::string why;
        while (why.empty() && msSince(start) < 10000) {
            std::this_thread::sleep_for(200us);
            why = stream_->lost();
        }
        const double epoch = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
        std::printf("lost=%s\nlost_at_epoch_s=%.4f\n", why.c_str(), epoch);
    }

    std::vector<Mixer::Sample> tone_ = tone();
    Mixer mixer_;
    Mixer::SoundId toneId_ = 0;
    std::unique_ptr<PipewireStream> stream_;
    Clock::time_point inactiveSince_;
};

} // namespace

int main()
{
    try {
        Probe probe;
        std::printf("done\n");
        std::fflush(stdout);
        for (std::string line; std::getline(std::cin, line);) {
            std::istringstream words(line);
            std::string command;
            words >> command;
            probe.run(command, words);
            std::printf("done\n");
            std::fflush(stdout);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
