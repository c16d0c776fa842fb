#pragma once

// The sounds the rules ask for. The real players live in sound/; tests use a
// recording fake.
class GameSound {
public:
    virtual ~GameSound() = default;
    virtual void startMusic() = 0;
    virtual void stopMusic() = 0;
    // Cuts the lane's hit sound if it is playing and plays it again from its start.
    virtual void restartLane(int lane) = 0;
};
