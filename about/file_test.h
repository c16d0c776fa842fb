#pragma once

#include <string>

class FileTest {
public:
    virtual ~FileTest() = default;
    // True for an existing normal file; folders, hidden and system files count as missing.
    // path is in the system code page.
    virtual bool isNormalFile(const std::string& path) = 0;
};
