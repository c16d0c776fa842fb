#pragma once

#include <stdexcept>

// Why one sound cannot be heard; the game goes on without it.
class SoundUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
