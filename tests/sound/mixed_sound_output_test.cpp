// The mix on an outlet whose server stops asking for sound: found out as a
// hang, and said with the server's name.
#include "mixed_sound_output.h"
#include "test_sounds.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <thread>

namespace {

// A stream that opens on a server which never asks for a mix.
class HungOutlet final : public SoundOutlet {
public:
    std::string findServer() override { return ""; }
    SoundOutput::Opened open() override { return {true, "PipeWire, 48000 Hz"}; }
    void close() override { }
    std::string lost() override { return ""; }
    std::string server() const override { return "PipeWire"; }
};

TEST(MixedSoundOutput, AServerThatTakesNoSoundForThreeSecondsIsLostInItsOwnName)
{
    TestSounds files;
    std::ostringstream log;
    MixedSoundOutput output({files.dir()}, log, [](Mixer&) { return std::make_unique<HungOutlet>(); });
    ASSERT_TRUE(output.open().ok);
    EXPECT_EQ(output.lost(), "") << "a stream just opened may take a while to be asked";
    std::this_thread::sleep_for(std::chrono::milliseconds(3100));
    EXPECT_EQ(output.lost(), "the PipeWire sound server took no sound for three seconds");
}

} // namespace
