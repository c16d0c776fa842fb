#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>

// A file's bytes mapped read-only into memory for as long as this lives, read
// from disk as they are first touched. Throws Unreadable when the file
// cannot be opened or mapped.
class FileMapping {
public:
    // What was wrong with the file, in plain words: "<path> cannot be read".
    class Unreadable : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    explicit FileMapping(const std::filesystem::path& path);
    ~FileMapping();
    FileMapping(const FileMapping&) = delete;
    FileMapping& operator=(const FileMapping&) = delete;

    const unsigned char* bytes() const { return static_cast<const unsigned char*>(view_); }
    std::size_t size() const { return size_; }

private:
    void* view_ = nullptr;
    std::size_t size_ = 0;
};
