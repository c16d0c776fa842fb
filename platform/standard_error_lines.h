#pragma once

#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

// Writes `line` and its newline to the file descriptor `fd`, standard error
// unless told, in one write: lines that threads write at the same moment
// never run into each other.
void writeWholeLine(std::string_view line, int fd = 2);

// A stream for the parts that say what the game goes without on a
// std::ostream: each line written to it goes out whole (writeWholeLine) once
// its newline comes. One per writing thread: the stream is not shared.
class StandardErrorLines final : public std::ostream {
public:
    explicit StandardErrorLines(int fd = 2);
    ~StandardErrorLines() override;
    StandardErrorLines(const StandardErrorLines&) = delete;
    StandardErrorLines& operator=(const StandardErrorLines&) = delete;

private:
    class LineBuffer final : public std::streambuf {
    public:
        explicit LineBuffer(int fd)
            : fd_(fd)
        {
        }
        // A line left without its newline, written as a line of its own.
        void finish();

    protected:
        int_type overflow(int_type character) override;
        std::streamsize xsputn(const char* text, std::streamsize count) override;

    private:
        void writeFinishedLines();

        int fd_;
        std::string pending_;
    };

    LineBuffer buffer_;
};
