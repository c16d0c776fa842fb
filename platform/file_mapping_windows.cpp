#include "file_mapping.h"

#include <windows.h>

FileMapping::FileMapping(const std::filesystem::path& path)
{
    // Played front to back: the system reads ahead.
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    LARGE_INTEGER length{};
    if (file == INVALID_HANDLE_VALUE || !GetFileSizeEx(file, &length) || length.QuadPart <= 0) {
        if (file != INVALID_HANDLE_VALUE)
            CloseHandle(file);
        throw Unreadable(path.string() + " cannot be read");
    }
    size_ = static_cast<std::size_t>(length.QuadPart);
    // The view keeps the mapping, and the mapping the file, open until it is unmapped.
    const HANDLE mapping = CreateFileMappingW(file, nullptr, PAGE_READONLY, 0, 0, nullptr);
    CloseHandle(file);
    if (mapping) {
        view_ = MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0);
        CloseHandle(mapping);
    }
    if (!view_)
        throw Unreadable(path.string() + " cannot be read");
}

FileMapping::~FileMapping()
{
    UnmapViewOfFile(view_);
}
