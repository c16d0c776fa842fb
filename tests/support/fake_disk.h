#pragma once

#include "file_test.h"
#include "program_launcher.h"

#include <set>
#include <string>
#include <vector>

// A disk of normal files; a program starts when its path names one of them.
class FakeDisk : public FileTest, public ProgramLauncher {
public:
    explicit FakeDisk(std::set<std::string> files)
        : files_(std::move(files))
    {
    }

    bool isNormalFile(const std::string& path) override { return files_.count(path) > 0; }

    bool start(const std::string& path) override
    {
        startAttempts.push_back(path);
        return isNormalFile(path);
    }

    std::vector<std::string> startAttempts;

private:
    std::set<std::string> files_;
};
