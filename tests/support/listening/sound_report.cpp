// Reports what a recording of the sink's monitor holds, as key=value lines for
// the test scripts:
//   sound_report FILE [FROM_SECONDS [TO_SECONDS]]
// prints where the sound starts and ends, then the dropouts between FROM and
// TO (by default the whole sound), one "dropout=" line each.
#include "dropouts.h"

#include <cstdio>
#include <exception>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 4) {
        std::fprintf(stderr, "usage: %s FILE [FROM_SECONDS [TO_SECONDS]]\n", argv[0]);
        return 2;
    }
    try {
        const Recording recording = readWave(argv[1]);
        const SoundSpan sound = soundSpan(recording);
        const double from = argc > 2 ? std::stod(argv[2]) : sound.fromSeconds;
        const double to = argc > 3 ? std::stod(argv[3]) : sound.toSeconds;
        std::printf("length_s=%.3f\n", recording.seconds(recording.frames()));
        if (sound.empty()) {
            std::printf("sound=none\n");
            return 0;
        }
        std::printf("sound_from_s=%.3f\nsound_to_s=%.3f\n", sound.fromSeconds, sound.toSeconds);
        const std::vector<Dropout> dropouts = findDropouts(recording, from, to);
        std::printf("longest_silence_ms=%.1f\n", longestSilenceMs(recording, from, to));
        std::printf("sounding_percent=%.1f\n", soundingPercent(recording, from, to));
        std::printf("dropouts=%zu\n", dropouts.size());
        for (const Dropout& d : dropouts)
            std::printf("dropout=%.3f s, %.1f ms, %s\n", d.atSeconds, d.lengthMs, d.silent ? "silence" : "dip");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
