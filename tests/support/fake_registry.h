/*
 * An in-memory registry for tests. openKey() hands out a handle that leads to one of the given
 * keys, queryValue() reads through it and closeKey() forgets it. Handles count upwards and are not
 * reused, so a second close or a read after closing is told apart from a valid one. At the end of
 * a test, keysLeftOpen() and badCloses show whether opens and closes were paired.
 */
#pragma once

#include "registry.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct FakeValue {
    std::uint32_t type;
    // Handed out exactly as given: a terminating zero must be included here if the reader is to
    // see one.
    std::string bytes;
};

struct FakeKey {
    std::string path; // below HKEY_LOCAL_MACHINE
    std::map<std::string, FakeValue> values;
};

// The registry as an ordinary account sees it: every key may be read, none
// written. Remembers which keys are open so stray or missing closes show.
class FakeRegistry : public Registry {
public:
    explicit FakeRegistry(std::vector<FakeKey> keys)
        : keys_(std::move(keys))
    {
    }

    long openKey(std::uint32_t root, const std::string& path, std::uint32_t access, RegistryKey& key) override
    {
        // The path has to match exactly, letter case included.
        const auto found = std::find_if(keys_.begin(), keys_.end(), [&](const FakeKey& k) { return k.path == path; });
        if (root != kLocalMachine || found == keys_.end())
            return kRegNotFound;
        // A single bit beyond read access refuses the open. A missing key is reported as not found
        // before this is looked at.
        if ((access & ~kKeyRead) != 0)
            return kRegAccessDenied;
        key = nextHandle_++;
        // Points into keys_, which must therefore not change while handles are open.
        open_[key] = &*found;
        return kRegSuccess;
    }

    long queryValue(RegistryKey key, const std::string& valueName, std::uint32_t& type, std::span<char> buffer,
                    std::uint32_t& stored) override
    {
        const auto openKey = open_.find(key);
        if (openKey == open_.end())
            return kInvalidHandle;
        const auto value = openKey->second->values.find(valueName);
        if (value == openKey->second->values.end())
            return kRegNotFound;
        const std::string& bytes = value->second.bytes;
        // An exact fit is accepted. On a buffer too small, type and stored keep their old values.
        if (bytes.size() > buffer.size())
            return kRegMoreData;
        std::copy(bytes.begin(), bytes.end(), buffer.begin());
        type = value->second.type;
        stored = static_cast<std::uint32_t>(bytes.size());
        return kRegSuccess;
    }

    long closeKey(RegistryKey key) override
    {
        if (open_.erase(key) == 0) {
            ++badCloses;
            return kInvalidHandle;
        }
        return kRegSuccess;
    }

    std::size_t keysLeftOpen() const { return open_.size(); }
    int badCloses = 0; // closes of keys that were never opened or already closed

private:
    static constexpr long kInvalidHandle = 6;

    std::vector<FakeKey> keys_;
    std::map<RegistryKey, const FakeKey*> open_;
    RegistryKey nextHandle_ = 0x100;
};
