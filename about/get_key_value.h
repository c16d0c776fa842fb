#pragma once

#include "registry.h"

#include <cstdint>
#include <string>

// Reads the value SubKeyRef of the key KeyName below KeyRoot into KeyVal: a text
// value as its bytes without the terminating NUL, a 32-bit number as decimal text;
// a value of another type leaves KeyVal as it was. On failure KeyVal is emptied
// and false is returned.
bool GetKeyValue(Registry& registry, std::uint32_t KeyRoot, const std::string& KeyName, const std::string& SubKeyRef,
                 std::string& KeyVal);
