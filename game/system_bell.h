#pragma once

// The desktop's alert sound, rung when a game is lost.
class SystemBell {
public:
    virtual ~SystemBell() = default;
    virtual void ring() = 0;
};
