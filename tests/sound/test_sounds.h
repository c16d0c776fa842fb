#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

// A folder of stand-in sound files whose mixed output is easy to predict.
// Lane i's hit sound is a flat "head" level for 0.25 s, then half that level
// for 0.25 s, so a test can tell a fresh start from a sound well under way.
// The tune is one short note, a long rest and a last note.
class TestSounds {
public:
    static constexpr int kRate = 44100;
    static constexpr int kHeadFrames = kRate / 4;
    static constexpr int kTailFrames = kRate / 4;
    static constexpr double kTuneRestStart = 0.5; // seconds: the first note has ended
    static constexpr double kTuneLastNote = 3.0;  // seconds: the last note starts
    static constexpr double kTuneLength = 3.2;

    static std::int16_t headLevel(int lane) { return static_cast<std::int16_t>(2000 * (lane + 1)); }
    static std::int16_t tailLevel(int lane) { return static_cast<std::int16_t>(headLevel(lane) / 2); }

    TestSounds();
    ~TestSounds();
    TestSounds(const TestSounds&) = delete;
    TestSounds& operator=(const TestSounds&) = delete;

    const std::filesystem::path& dir() const { return dir_; }
    void remove(const std::string& fileName) const;
    // Replaces a file with bytes no decoder accepts.
    void spoil(const std::string& fileName) const;

private:
    std::filesystem::path dir_;
};
