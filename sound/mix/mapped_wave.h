#pragma once

#include "file_mapping.h"
#include "mixer.h"
#include "wave_layout.h"

#include <cstddef>
#include <filesystem>
#include <span>

// A WAVE file already in the mix format (the rendered tune), mapped from
// disk and played where it lies: its pages are read as the tune reaches
// them and are the page cache's to drop, so the tune costs the game no
// memory of its own. Throws SoundUnavailable, naming the file and what is
// wrong with it, if it cannot be mapped or is not a WAVE sound in the mix format.
class MappedWave {
public:
    explicit MappedWave(const std::filesystem::path& path);

    // The mapped samples, interleaved; valid while this lives.
    std::span<const Mixer::Sample> samples() const;
    // What the file says of itself: whether it is cut short, for one.
    const WaveLayout& layout() const { return layout_; }

    // Reads `frames` frames from `frame` on from disk and maps them now, so
    // that whoever plays them later never waits on the disk: a page the
    // stream's realtime thread touched first would stall the sound.
    void readIn(long frame, long frames) const;

private:
    FileMapping file_;
    WaveLayout layout_;
    const unsigned char* samples_ = nullptr;
    std::size_t sampleBytes_ = 0;
};
