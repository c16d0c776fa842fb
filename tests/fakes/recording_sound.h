#pragma once

#include "game_sound.h"
#include "system_bell.h"

#include <string>
#include <vector>

// Remembers every sound the rules asked for, in order, as short words:
// "music on", "music off", "lane 2", "bell".
class RecordingSound : public GameSound, public SystemBell {
public:
    void startMusic() override { calls.push_back("music on"); }
    void stopMusic() override { calls.push_back("music off"); }
    void restartLane(int lane) override { calls.push_back("lane " + std::to_string(lane)); }
    void ring() override { calls.push_back("bell"); }

    std::vector<std::string> calls;
};
