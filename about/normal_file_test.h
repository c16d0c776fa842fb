#pragma once

#include "file_test.h"

// Asks the file system of this machine.
class NormalFileTest : public FileTest {
public:
    bool isNormalFile(const std::string& path) override;
};
