/*
 * Forwards each registry call to its ANSI Windows function, converting between the integer handle
 * and HKEY on the way. Status codes go back unchanged.
 */
#include "win32_registry.h"

#include <windows.h>

namespace {

HKEY toHkey(RegistryKey key)
{
    return reinterpret_cast<HKEY>(key);
}

// The predefined roots are 32-bit values that Windows sign-extends on 64-bit builds.
HKEY rootHkey(std::uint32_t root)
{
    // The cast through signed LONG does the sign extension: 0x80000002 becomes 0xFFFFFFFF80000002
    // on a 64-bit build.
    return toHkey(static_cast<RegistryKey>(static_cast<LONG_PTR>(static_cast<LONG>(root))));
}

} // namespace

long Win32Registry::openKey(std::uint32_t root, const std::string& path, std::uint32_t access, RegistryKey& key)
{
    HKEY opened = nullptr;
    const LONG status = RegOpenKeyExA(rootHkey(root), path.c_str(), 0, access, &opened);
    key = reinterpret_cast<RegistryKey>(opened);
    return status;
}

long Win32Registry::queryValue(RegistryKey key, const std::string& valueName, std::uint32_t& type,
                               std::span<char> buffer, std::uint32_t& stored)
{
    DWORD valueType = 0;
    DWORD size = static_cast<DWORD>(buffer.size());
    const LONG status = RegQueryValueExA(toHkey(key), valueName.c_str(), nullptr, &valueType,
                                         reinterpret_cast<BYTE*>(buffer.data()), &size);
    type = valueType;
    // Windows sets size to the bytes the value needs when the buffer is too small, so stored can
    // exceed buffer.size() alongside kRegMoreData.
    stored = size;
    return status;
}

long Win32Registry::closeKey(RegistryKey key)
{
    return RegCloseKey(toHkey(key));
}
