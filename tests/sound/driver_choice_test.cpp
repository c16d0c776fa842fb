// Which of SDL's audio drivers the game tries, for the desktops players have.
#include "driver_choice.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Answers as the test says and notes what was asked.
class FakeDesktop : public DesktopAudio {
public:
    FakeDesktop(std::optional<std::string> named, bool pulse)
        : named_(std::move(named))
        , pulse_(pulse)
    {
    }
    std::optional<std::string> driverFromEnvironment() override { return named_; }
    bool pulseAnswers() override
    {
        // Noted before answering, so a test can tell whether the server was asked at all, whatever
        // the answer.
        asked.push_back("pulse");
        return pulse_;
    }
    std::vector<std::string> asked;

private:
    std::optional<std::string> named_;
    bool pulse_;
};

struct ChoiceCase {
    const char* what;
    // Empty when the environment names no driver; the fake hands it back as it is.
    std::optional<std::string> named;
    bool pulseAnswers;
    std::vector<std::string> drivers;
};

TEST(DriverChoice, PulseAudioWhereItAnswersThenSdlsOwnOrder)
{
    // The last case has a server that would answer, so getting "dummy" alone shows that the name
    // decides, not a missing server.
    const std::vector<ChoiceCase> cases = {
        {"PulseAudio, or PipeWire's stand-in for it", std::nullopt, true, {"pulseaudio", ""}},
        {"no sound server", std::nullopt, false, {""}},
        {"the player's SDL_AUDIODRIVER wins", "dummy", true, {"dummy"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new desktop for each case, so `asked` holds nothing from the case before.
        FakeDesktop desktop(c.named, c.pulseAnswers);
        EXPECT_EQ(driversToTry(desktop), c.drivers);
        // The cases without a name leave open how often the server is asked.
        if (c.named) {
            EXPECT_TRUE(desktop.asked.empty()) << "a named driver needs no server asked";
        }
    }
}

TEST(DriverChoice, NamesTheServersAsPlayersKnowThem)
{
    EXPECT_EQ(serverName("pipewire"), "PipeWire");
    EXPECT_EQ(serverName("pulseaudio"), "PulseAudio");
    // A driver with no better-known name comes back unchanged.
    EXPECT_EQ(serverName("dummy"), "dummy");
}

} // namespace
