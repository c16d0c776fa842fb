#include "standard_error_lines.h"

#include <cerrno>
#include <utility>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

// What the system took of the bytes: all of them, or less on a full pipe.
long writeSome(int fd, const char* bytes, std::size_t count)
{
#ifdef _WIN32
    return _write(fd, bytes, static_cast<unsigned>(count));
#else
    return static_cast<long>(write(fd, bytes, count));
#endif
}

} // namespace

void writeWholeLine(std::string_view line, int fd)
{
    std::string whole;
    whole.reserve(line.size() + 1);
    whole.append(line).push_back('\n');
    // One write, which the system keeps whole (a pipe up to its atomic size
    // of some kilobytes); only what a signal cuts off goes out in another.
    for (std::size_t done = 0; done < whole.size();) {
        const long wrote = writeSome(fd, whole.data() + done, whole.size() - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return; // nowhere to say it: the game goes on
        done += static_cast<std::size_t>(wrote);
    }
}

StandardErrorLines::StandardErrorLines(int fd)
    : std::ostream(nullptr)
    , buffer_(fd)
{
    rdbuf(&buffer_);
}

StandardErrorLines::~StandardErrorLines()
{
    buffer_.finish();
}

void StandardErrorLines::LineBuffer::finish()
{
    if (!pending_.empty())
        writeWholeLine(std::exchange(pending_, {}), fd_);
}

StandardErrorLines::LineBuffer::int_type StandardErrorLines::LineBuffer::overflow(int_type character)
{
    if (traits_type::eq_int_type(character, traits_type::eof()))
        return traits_type::not_eof(character);
    pending_.push_back(traits_type::to_char_type(character));
    writeFinishedLines();
    return character;
}

std::streamsize StandardErrorLines::LineBuffer::xsputn(const char* text, std::streamsize count)
{
    pending_.append(text, static_cast<std::size_t>(count));
    writeFinishedLines();
    return count;
}

void StandardErrorLines::LineBuffer::writeFinishedLines()
{
    std::size_t from = 0;
    for (std::size_t end; (end = pending_.find('\n', from)) != std::string::npos; from = end + 1)
        writeWholeLine(std::string_view(pending_).substr(from, end - from), fd_);
    pending_.erase(0, from);
}
