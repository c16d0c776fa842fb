#pragma once

#include <cstdint>
#include <span>
#include <string>

// The registry as the launcher sees it. Roots, access masks, status codes and
// value types keep their Windows numbers so the real registry takes them as they are.

// An open key; 0 means none.
using RegistryKey = std::uintptr_t;

inline constexpr std::uint32_t kLocalMachine = 0x80000002; // HKEY_LOCAL_MACHINE
inline constexpr std::uint32_t kKeyRead = 0x20019;         // KEY_READ

inline constexpr long kRegSuccess = 0;
inline constexpr long kRegNotFound = 2;
inline constexpr long kRegAccessDenied = 5;
inline constexpr long kRegMoreData = 234; // the value does not fit the buffer

inline constexpr std::uint32_t kRegText = 1;   // REG_SZ
inline constexpr std::uint32_t kRegNumber = 4; // REG_DWORD, little-endian

class Registry {
public:
    virtual ~Registry() = default;
    virtual long openKey(std::uint32_t root, const std::string& path, std::uint32_t access, RegistryKey& key) = 0;
    // Copies the value's bytes (text in the system code page) into buffer and
    // sets stored to their count.
    virtual long queryValue(RegistryKey key, const std::string& valueName, std::uint32_t& type, std::span<char> buffer,
                            std::uint32_t& stored) = 0;
    virtual long closeKey(RegistryKey key) = 0;
};
