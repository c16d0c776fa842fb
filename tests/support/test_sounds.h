#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// A folder of stand-in sound files whose mixed output is easy to predict.
// Lane i's hit sound is a flat "head" level for 0.25 s, then half that level
// for 0.25 s, so a test can tell a fresh start from a sound well under way.
// The tune, as the build renders it (16-bit stereo), is one short note, a
// long rest and a last note. Everything is at the mix rate: what the tests
// read is what the files hold.
class TestSounds {
public:
    static constexpr int kRate = 48000;
    static constexpr int kHeadFrames = kRate / 4;
    static constexpr int kTailFrames = kRate / 4;
    static constexpr double kTuneRestStart = 0.5; // seconds: the first note has ended
    static constexpr double kTuneLastNote = 3.0;  // seconds: the last note starts
    static constexpr double kTuneLength = 3.2;

    static constexpr std::int16_t kNoteLevel = 3000;

    static std::int16_t headLevel(int lane) { return static_cast<std::int16_t>(2000 * (lane + 1)); }
    static std::int16_t tailLevel(int lane) { return static_cast<std::int16_t>(headLevel(lane) / 2); }
    // A hit's level as the game mixes it: at -4.8 dB.
    static int mixedLevel(int level);

    // A 16-bit PCM WAVE file's bytes; `samples` interleaved for `channels`.
    static std::vector<unsigned char> waveFile(int rate, int channels, const std::vector<std::int16_t>& samples);

    TestSounds();
    ~TestSounds();
    TestSounds(const TestSounds&) = delete;
    TestSounds& operator=(const TestSounds&) = delete;

    const std::filesystem::path& dir() const { return dir_; }
    void remove(const std::string& fileName) const;
    // Replaces a file with bytes no decoder accepts.
    void spoil(const std::string& fileName) const;
    std::vector<unsigned char> bytes(const std::string& fileName) const;
    void replace(const std::string& fileName, const std::vector<unsigned char>& bytes) const;
    // Keeps the file's first `bytes` bytes, as a copy that stopped early would.
    void cut(const std::string& fileName, std::size_t bytes) const;

private:
    std::filesystem::path dir_;
};
