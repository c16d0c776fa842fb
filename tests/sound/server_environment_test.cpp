// What the sound servers read about the game from its environment, and that
// a player's own settings of it win.
#include "server_environment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include <unistd.h>

namespace {

struct Variable {
    const char* name;
    const char* gameSets; // in part, for the one that carries the process id
};

const Variable kVariables[] = {
    {"PULSE_PROP_application.icon_name", "nolu"},
    {"PIPEWIRE_PROPS", "application.icon-name = nolu"},
    {"PULSE_LATENCY_MSEC", "18"},
};

// Copies the value into a string, so the result outlives a later unsetenv(). An unset variable
// gives nullopt, while one set to an empty text gives an empty string, so the two stay apart.
std::optional<std::string> valueOf(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

} // namespace

TEST(ServerEnvironment, NamesTheGameWhereThePlayerSetNothingAndKeepsWhatThePlayerSet)
{
    for (const bool playerSetIt : {false, true}) {
        for (const auto& variable : kVariables) {
            // Both branches write the variable, so nothing inherited from the shell that runs the
            // tests decides the outcome. All variables are prepared before the single call below.
            if (playerSetIt)
                setenv(variable.name, "player's own", 1);
            else
                unsetenv(variable.name);
        }
        describeGameToSoundServers();
        for (const auto& variable : kVariables) {
            SCOPED_TRACE(std::string(variable.name) + (playerSetIt ? ", set by the player" : ""));
            const auto value = valueOf(variable.name);
            ASSERT_TRUE(value.has_value());
            if (playerSetIt)
                EXPECT_EQ(*value, "player's own");
            else
                EXPECT_NE(value->find(variable.gameSets), std::string::npos) << *value;
            // The environment belongs to the whole process, so a value left here would reach the
            // next test as if the player had set it.
            unsetenv(variable.name);
        }
    }
}

TEST(ServerEnvironment, PipeWireListsTheStreamUnderTheGamesProcess)
{
    // A value already present would win over the game's.
    unsetenv("PIPEWIRE_PROPS");
    describeGameToSoundServers();
    const auto props = valueOf("PIPEWIRE_PROPS");
    ASSERT_TRUE(props.has_value());
    // The space after the id closes the match: without it, process 123 would also be found in
    // 1234.
    EXPECT_NE(props->find("application.process.id = " + std::to_string(getpid()) + " "), std::string::npos) << *props;
}
