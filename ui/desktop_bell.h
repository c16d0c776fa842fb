#pragma once

#include "system_bell.h"

// The desktop's own alert sound.
class DesktopBell : public SystemBell {
public:
    void ring() override;
};
