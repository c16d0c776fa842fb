#include "executable_path.h"

#include <system_error>

#ifdef _WIN32
#include <windows.h>

#include <vector>

std::filesystem::path executablePath()
{
    // The name is cut to the buffer without saying so but for the length:
    // a name that fills the buffer is asked for again with a bigger one.
    for (DWORD size = MAX_PATH; size <= 32768; size *= 2) {
        std::vector<wchar_t> name(size);
        const DWORD length = GetModuleFileNameW(nullptr, name.data(), size);
        if (length == 0)
            return {};
        if (length < size)
            return std::filesystem::path(name.data(), name.data() + length);
    }
    return {};
}

#else

std::filesystem::path executablePath()
{
    std::error_code failed;
    auto path = std::filesystem::read_symlink("/proc/self/exe", failed);
    return failed ? std::filesystem::path() : path;
}

#endif
