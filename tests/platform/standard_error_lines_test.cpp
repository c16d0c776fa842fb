// What the game says on standard error comes from several threads at once
// (the sound's, the controllers'): each line must arrive whole.
#include "standard_error_lines.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {

// A pipe and a thread that reads all that comes through it.
class CaughtOutput {
public:
    CaughtOutput()
    {
        if (pipe(ends_) != 0)
            throw std::runtime_error("no pipe");
        // Reading must go on while the writers write: a pipe holds a limited amount, and the first
        // test sends over 600,000 bytes, so without a reader the writers would block for good.
        reader_ = std::thread([this] {
            char chunk[4096];
            // read() gives 0 once every write end is closed and -1 on an error; either ends the
            // thread.
            for (long got; (got = read(ends_[0], chunk, sizeof chunk)) > 0;)
                text_.append(chunk, static_cast<std::size_t>(got));
        });
    }
    ~CaughtOutput()
    {
        // The thread must be joined before the read end it uses is closed, and before reader_ is
        // destroyed, since destroying a joinable thread terminates the program.
        finish();
        close(ends_[0]);
    }
    CaughtOutput(const CaughtOutput&) = delete;
    CaughtOutput& operator=(const CaughtOutput&) = delete;

    // Still owned by this object; it is -1 once lines() has been called.
    int fd() const { return ends_[1]; }

    // Everything written, once every writer is done.
    std::vector<std::string> lines()
    {
        // After the join the reader no longer touches text_, so it needs no lock.
        finish();
        std::vector<std::string> lines;
        std::istringstream in(text_);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        // getline returns "b" for both "a\nb" and "a\nb\n"; the extra entry tells them apart.
        if (!text_.empty() && text_.back() != '\n')
            lines.push_back("(no newline at the end)");
        return lines;
    }

private:
    // Runs from lines() and again from the destructor, so both steps check whether they are
    // already done. Closing comes first: while the write end is open the reader sees no end and
    // the join would hang.
    void finish()
    {
        if (ends_[1] >= 0)
            close(std::exchange(ends_[1], -1));
        if (reader_.joinable())
            reader_.join();
    }

    int ends_[2] = {-1, -1};
    std::thread reader_;
    std::string text_;
};

std::string lineOf(int thread, int line)
{
    // Long enough that a stream writing piece by piece would be interrupted mid-line.
    return "Nolu: thread " + std::to_string(thread) + " says line " + std::to_string(line) + ": " +
        std::string(static_cast<std::size_t>(40 + (line * 7) % 200), static_cast<char>('a' + thread % 26));
}

TEST(StandardErrorLines, LinesFromManyThreadsAtOnceArriveWholeAndInTheirOrder)
{
    constexpr int kThreads = 12;
    constexpr int kLines = 400;
    CaughtOutput output;
    {
        // The jthreads join at the end of this block, so every writer is done before lines()
        // closes the pipe.
        std::vector<std::jthread> writers;
        for (int thread = 0; thread < kThreads; ++thread) {
            writers.emplace_back([thread, &output] {
                StandardErrorLines lines(output.fd());
                for (int line = 0; line < kLines; ++line) {
                    // In pieces, as the game's parts write their lines.
                    const std::string text = lineOf(thread, line);
                    // The first colon follows "Nolu", so the pieces are "Nolu:" and the rest.
                    const auto cut = text.find(':') + 1;
                    lines << text.substr(0, cut) << text.substr(cut) << '\n';
                }
            });
        }
    }
    std::map<int, int> nextOf; // thread -> the line it must say next
    const auto lines = output.lines();
    for (const std::string& line : lines) {
        const int thread = std::stoi(line.substr(line.find("thread ") + 7));
        // Threads may interleave freely, but each one's lines must count up from 0, the value a
        // new map entry starts with.
        ASSERT_EQ(line, lineOf(thread, nextOf[thread]++));
    }
    // Catches lines missing from a thread's end, which the loop cannot notice.
    EXPECT_EQ(lines.size(), std::size_t{kThreads * kLines});
}

TEST(StandardErrorLines, WhatIsWrittenBecomesWholeLines)
{
    struct Case {
        const char* what;
        void (*write)(std::ostream&);
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"one piece holding several lines",
         [](std::ostream& out) { out << "one\ntwo\nthree\n"; },
         {"one", "two", "three"}},
        {"a line character by character",
         [](std::ostream& out) {
             for (const char c : std::string("Nolu: x\n"))
                 out.put(c);
         },
         {"Nolu: x"}},
        {"a flush in mid-line", [](std::ostream& out) { out << "Nolu: " << std::flush << "late\n"; }, {"Nolu: late"}},
        {"an empty line", [](std::ostream& out) { out << "\n"; }, {""}},
        {"a last line without its newline",
         [](std::ostream& out) { out << "done\nunfinished"; },
         {"done", "unfinished"}},
        {"nothing", [](std::ostream&) {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CaughtOutput output;
        {
            // Destroyed before the output is read: the unfinished line is expected without the
            // missing-newline entry.
            StandardErrorLines lines(output.fd());
            c.write(lines);
        }
        EXPECT_EQ(output.lines(), c.lines);
    }
}

TEST(StandardErrorLines, AWholeLineWrittenDirectlyEndsInItsNewline)
{
    CaughtOutput output;
    writeWholeLine("nolu: cannot open the game window: no display", output.fd());
    EXPECT_EQ(output.lines(), std::vector<std::string>{"nolu: cannot open the game window: no display"});
}

} // namespace
