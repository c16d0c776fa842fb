// render_tune: plays the game's MIDI tune through FluidSynth once, at build
// time, into the WAVE file the game plays. The game then needs neither the
// synthesiser nor the SoundFont, and its tune is ready as soon as it is read.
// Usage: render_tune MIDI SOUNDFONT RATE GAIN_CENTIBELS OUT.wav
#include "tune_renderer.h"
#include "wave_writer.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char* argv[])
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s MIDI SOUNDFONT RATE GAIN_CENTIBELS OUT.wav\n", argv[0]);
        return 2;
    }
    try {
        std::ifstream in(argv[1], std::ios::binary);
        if (!in)
            throw std::runtime_error(std::string("cannot read ") + argv[1]);
        const std::vector<unsigned char> midi{std::istreambuf_iterator<char>(in), {}};
        // The game's music volume, as SDL_mixer's 0..128 steps would have played it.
        const double steps = std::lround(128 * std::pow(10.0, std::stoi(argv[4]) / 2000.0));
        writeWave(argv[5], renderTune(midi, argv[2], std::stoi(argv[3]), steps / 128));
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "render_tune: %s\n", failure.what());
        return 1;
    }
    return 0;
}
