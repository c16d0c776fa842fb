/*
 * Maps a whole file read-only, needing its descriptor only until the mapping is made.
 */
#include "file_mapping.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

FileMapping::FileMapping(const std::filesystem::path& path)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info { };
    // An empty file is refused as well, since mmap fails on a length of zero.
    if (fd < 0 || fstat(fd, &info) != 0 || info.st_size <= 0) {
        if (fd >= 0)
            close(fd);
        throw Unreadable(path.string() + " cannot be read");
    }
    size_ = static_cast<std::size_t>(info.st_size);
    view_ = mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, fd, 0);
    // A mapping outlives its descriptor, so closing here serves both success and failure.
    close(fd);
    if (view_ == MAP_FAILED) {
        view_ = nullptr;
        throw Unreadable(path.string() + " cannot be read");
    }
    // Played front to back: the kernel reads ahead and drops what was played.
    madvise(view_, size_, MADV_SEQUENTIAL);
}

FileMapping::~FileMapping()
{
    munmap(view_, size_);
}
