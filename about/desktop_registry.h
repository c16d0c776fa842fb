#pragma once

#include "file_test.h"
#include "registry.h"

#include <string>
#include <vector>

// Graphical system-information programs of Linux desktops, in order of preference.
const std::vector<std::string>& defaultSysInfoPrograms();

// The registry of a machine without one: a read-only view that answers the
// launcher's two lookups. The tool path is the first installed program of the
// candidates; the shared tools folder does not exist.
class DesktopRegistry : public Registry {
public:
    DesktopRegistry(std::vector<std::string> candidates, FileTest& files);

    long openKey(std::uint32_t root, const std::string& path, std::uint32_t access, RegistryKey& key) override;
    long queryValue(RegistryKey key, const std::string& valueName, std::uint32_t& type, std::span<char> buffer,
                    std::uint32_t& stored) override;
    long closeKey(RegistryKey key) override;

private:
    std::vector<std::string> candidates_;
    FileTest& files_;
};
