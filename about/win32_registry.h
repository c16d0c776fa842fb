/*
 * Keeps no state of its own: the caller holds the handle from openKey and must give it back
 * through closeKey.
 */
#pragma once

#include "registry.h"

// The Windows registry through advapi32's ANSI functions.
class Win32Registry : public Registry {
public:
    long openKey(std::uint32_t root, const std::string& path, std::uint32_t access, RegistryKey& key) override;
    long queryValue(RegistryKey key, const std::string& valueName, std::uint32_t& type, std::span<char> buffer,
                    std::uint32_t& stored) override;
    long closeKey(RegistryKey key) override;
};
