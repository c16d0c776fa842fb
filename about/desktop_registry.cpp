/*
 * Answers registry reads from the file system: opening the one known key yields a fixed handle,
 * and querying its value searches the candidate paths in order for the first installed program.
 * The search runs again on each query, so the answer follows what is installed at that moment. The
 * object changes nothing between calls, which leaves closing with nothing to release.
 */
#include "desktop_registry.h"

#include "sys_info_keys.h"

#include <algorithm>
#include <utility>

namespace {

constexpr RegistryKey kToolPathKeyHandle = 1;

} // namespace

const std::vector<std::string>& defaultSysInfoPrograms()
{
    static const std::vector<std::string> programs = {
        "/usr/bin/hardinfo",
        "/usr/bin/kinfocenter",
        "/usr/bin/lshw-gtk",
        "/usr/bin/cpu-x",
    };
    return programs;
}

DesktopRegistry::DesktopRegistry(std::vector<std::string> candidates, FileTest& files)
    : candidates_(std::move(candidates))
    , files_(files)
{
}

long DesktopRegistry::openKey(std::uint32_t root, const std::string& path, std::uint32_t access, RegistryKey& key)
{
    if (root != kLocalMachine || path != kToolPathKey)
        return kRegNotFound;
    // Any bit outside the read mask is refused: 0x20019 passes, while 0x2001B leaves bit 2 over
    // and is denied.
    if ((access & ~kKeyRead) != 0)
        return kRegAccessDenied; // nothing here can be written
    key = kToolPathKeyHandle;
    return kRegSuccess;
}

long DesktopRegistry::queryValue(RegistryKey key, const std::string& valueName, std::uint32_t& type,
                                 std::span<char> buffer, std::uint32_t& stored)
{
    if (key != kToolPathKeyHandle || valueName != kToolPathValue)
        return kRegNotFound;
    const auto installed = std::find_if(candidates_.begin(), candidates_.end(),
                                        [this](const std::string& p) { return files_.isNormalFile(p); });
    if (installed == candidates_.end())
        return kRegNotFound;

    // Stored like a Windows text value: with its terminating NUL.
    const std::string& path = *installed;
    // The NUL needs room too: "/usr/bin/hardinfo" has 17 characters, so it takes 18 bytes and
    // stored becomes 18. On failure type and stored stay untouched.
    if (path.size() + 1 > buffer.size())
        return kRegMoreData;
    std::copy(path.begin(), path.end(), buffer.begin());
    buffer[path.size()] = '\0';
    type = kRegText;
    stored = static_cast<std::uint32_t>(path.size() + 1);
    return kRegSuccess;
}

long DesktopRegistry::closeKey(RegistryKey)
{
    return kRegSuccess;
}
