#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

// Why sound files stay silent, one line per cause: files missing from the
// same folders share a line, so a missing folder costs one line, not five.
// A file cut short, which plays what it holds, has a line of its own.
class SilenceReport {
public:
    void add(const std::string& fileName, const std::string& why);
    void addCutShort(const std::string& fileName, const std::string& why);
    // "Nolu: no sound from kou1.wav, kou2.wav: not found in /a, /b", one line each,
    // then "Nolu: play1.wav stops early: /a/play1.wav is cut short after 5.3 of 98.4 seconds".
    void write(std::ostream& out) const;

private:
    std::vector<std::pair<std::string, std::string>> causes_;   // why, the files it silences
    std::vector<std::pair<std::string, std::string>> cutShort_; // the file, why
};
