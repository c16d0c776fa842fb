// Where the game looks for its sound files, and how it says what is missing.
#include "silence_report.h"
#include "sound_files.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

struct LookupCase {
    const char* what;
    const char* executable;
    const char* configured;
    SoundDirs expected;
};

TEST(SoundLookup, LooksBesideTheExecutableThenInItsInstallationThenInTheConfiguredFolder)
{
    // The Debian row expects two folders, not three: the one derived from /usr/games/nolu is
    // /usr/share/games/nolu, which is also the configured one, and it is listed once. The last row
    // expects the ".." resolved and the configured folder's trailing slash gone, so equal folders
    // compare equal however they were spelled.
    const std::vector<LookupCase> cases = {
        {"Debian's games layout", "/usr/games/nolu", "/usr/share/games/nolu", {"/usr/games", "/usr/share/games/nolu"}},
        {"installed under any prefix",
         "/home/p/opt/bin/nolu",
         "/usr/local/share/nolu",
         {"/home/p/opt/bin", "/home/p/opt/share/nolu", "/usr/local/share/nolu"}},
        {"games folder under a prefix",
         "/tmp/x/games/nolu",
         "/usr/share/games/nolu",
         {"/tmp/x/games", "/tmp/x/share/games/nolu", "/usr/share/games/nolu"}},
        {"build tree",
         "/src/nolu/build/app/nolu",
         "/usr/local/share/nolu",
         {"/src/nolu/build/app", "/src/nolu/build/share/nolu", "/usr/local/share/nolu"}},
        {"dotted path",
         "/usr/local/bin/../bin/nolu",
         "/usr/local/share/nolu/",
         {"/usr/local/bin", "/usr/local/share/nolu"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(soundDirsFor(c.executable, c.configured), c.expected);
    }
}

TEST(SilenceReport, OneLinePerCauseNamingEveryFileItSilences)
{
    // The other cause comes second on purpose: kou4.wav and play1.wav must still join kou1.wav's
    // line, so grouping cannot rest on equal causes being neighbours. Lines follow the order in
    // which causes first came up, and names the order in which they were added.
    SilenceReport report;
    report.add("kou1.wav", "not found in /a, /b");
    report.add("kou3.wav", "not a WAVE sound the game can play");
    report.add("kou4.wav", "not found in /a, /b");
    report.add("play1.wav", "not found in /a, /b");
    std::ostringstream out;
    report.write(out);
    EXPECT_EQ(out.str(),
              "Nolu: no sound from kou1.wav, kou4.wav, play1.wav: not found in /a, /b\n"
              "Nolu: no sound from kou3.wav: not a WAVE sound the game can play\n");
}

TEST(SilenceReport, SaysNothingWhenEverySoundIsThere)
{
    std::ostringstream out;
    // Without any add() not even the "Nolu:" prefix may be written.
    SilenceReport().write(out);
    EXPECT_EQ(out.str(), "");
}

} // namespace
