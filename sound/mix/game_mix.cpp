/*
 * Loads the lane hits and the tune into one mixer and turns the game's requests into starts and
 * stops there. A sound that cannot be loaded leaves its slot empty and is named in the log; later
 * requests for it play nothing. The tune is read in piece by piece, so readMusicAhead has to be
 * called again as the music moves on.
 */
#include "game_mix.h"

#include "mix_format.h"
#include "silence_report.h"
#include "sound_unavailable.h"
#include "wave_decoding.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <utility>

namespace {

constexpr double kLaneDecibels = -4.8;
// The music's -6 dB is in the rendered file: it plays as it is.
const std::string kTuneFile = "play1.wav";
// How far ahead of where it plays the tune is kept in memory: the sound
// thread reads ahead every tenth of a second, and may be late.
constexpr double kReadAheadSeconds = 2;

// Lanes count from 0 but the files from 1: lane 0 plays kou1.wav.
std::string laneFile(int lane)
{
    return "kou" + std::to_string(lane + 1) + ".wav";
}

// Turns decibels into an amplitude factor: -4.8 dB gives 10 to the power -0.24, about 0.575.
float gainOf(double decibels)
{
    return static_cast<float>(std::pow(10.0, decibels / 20.0));
}

} // namespace

GameMix::GameMix(const SoundDirs& searchDirs, std::ostream& log)
{
    SilenceReport silent;
    // A file cut short plays what it holds, and is named for it.
    const auto noteIfCutShort = [&silent](const std::string& fileName, const std::filesystem::path& path,
                                          const WaveLayout& layout) {
        if (layout.cutShort())
            silent.addCutShort(fileName, path.string() + " is cut short after " + layout.shortfall());
    };
    for (int lane = 0; lane < kLanes; ++lane) {
        // Caught lane by lane, so a bad file silences only its own lane and the rest still load.
        try {
            const auto path = findSoundFile(laneFile(lane), searchDirs);
            DecodedWave wave = decodeWaveFile(path);
            laneSamples_[lane] = std::move(wave.samples);
            lanes_[lane] = mixer_.addSound(laneSamples_[lane], gainOf(kLaneDecibels));
            noteIfCutShort(laneFile(lane), path, wave.layout);
        } catch (const SoundUnavailable& why) {
            silent.add(laneFile(lane), why.what());
        }
    }
    try {
        const auto path = findSoundFile(kTuneFile, searchDirs);
        tune_.emplace(path);
        music_ = mixer_.addSound(tune_->samples(), 1);
        readMusicAhead(0); // START plays at once
        noteIfCutShort(kTuneFile, path, tune_->layout());
    } catch (const SoundUnavailable& why) {
        silent.add(kTuneFile, why.what());
    }
    silent.write(log);
}

void GameMix::playMusicFrom(double seconds)
{
    if (!music_)
        return;
    // Read in before the restart, so the samples at the new position are in memory when the mixer
    // reaches for them.
    readMusicAhead(seconds);
    mixer_.restartFrom(*music_, std::lround(seconds * mixFormat::kRate));
}

void GameMix::stopMusic()
{
    if (music_)
        mixer_.stop(*music_);
}

void GameMix::readMusicAhead(double seconds)
{
    if (tune_)
        tune_->readIn(std::lround(seconds * mixFormat::kRate), std::lround(kReadAheadSeconds * mixFormat::kRate));
}

void GameMix::restartLane(int lane)
{
    // A hit on a lane without a sound is only counted, and mixedHits reports it as noSound.
    if (const auto& sound = lanes_.at(lane))
        mixer_.restartFrom(*sound, 0);
    else
        hitsWithoutSound_.fetch_add(1, std::memory_order_relaxed);
}

double GameMix::musicSeconds() const
{
    return music_ ? static_cast<double>(mixer_.frames(*music_)) / mixFormat::kRate : 0;
}

MixedHits GameMix::mixedHits() const
{
    MixedHits hits;
    // Relaxed order is enough, as no other data is published through this counter.
    hits.noSound = hitsWithoutSound_.load(std::memory_order_relaxed);
    for (int lane = 0; lane < kLanes; ++lane) {
        if (const auto& sound = lanes_[lane]) {
            const Mixer::Restarts restarts = mixer_.restarts(*sound);
            hits.started[lane] = restarts.started;
            // Summed over the lanes, while started is kept for each lane.
            hits.queueFull += restarts.queueFull;
        }
    }
    return hits;
}
