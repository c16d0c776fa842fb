/*
 * Gathers what went wrong with the sound files and prints it only on write(), silenced files
 * first, then those cut short.
 */
#include "silence_report.h"

#include <algorithm>

void SilenceReport::add(const std::string& fileName, const std::string& why)
{
    // Causes are compared by their exact text, so a reason that names its own file shares no line.
    const auto same =
        std::find_if(causes_.begin(), causes_.end(), [&](const auto& cause) { return cause.first == why; });
    if (same == causes_.end())
        causes_.emplace_back(why, fileName);
    else
        same->second += ", " + fileName;
}

void SilenceReport::addCutShort(const std::string& fileName, const std::string& why)
{
    cutShort_.emplace_back(fileName, why);
}

void SilenceReport::write(std::ostream& out) const
{
    for (const auto& [why, files] : causes_)
        out << "Nolu: no sound from " << files << ": " << why << '\n';
    for (const auto& [file, why] : cutShort_)
        out << "Nolu: " << file << " stops early: " << why << '\n';
}
