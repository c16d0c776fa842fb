/*
 * Asks Windows for a path's attributes, or the standard file system library elsewhere.
 */
#include "normal_file_test.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <filesystem>
#include <system_error>
#endif

bool NormalFileTest::isNormalFile(const std::string& path)
{
#ifdef _WIN32
    const DWORD attributes = GetFileAttributesA(path.c_str());
    constexpr DWORD notNormal = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & notNormal) == 0;
#else
    // With an error_code, a path that cannot be examined gives false instead of an exception.
    // Symbolic links are followed to their target.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
#endif
}
