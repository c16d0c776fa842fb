/*
 * Runs a program from this executable's own folder and collects what it prints. The child's
 * standard output goes into a pipe, which is read to its end before the child is waited for; the
 * text is then split into key and value pairs. If the pipe or the spawn fails, the result has exit
 * code -1 and no values.
 */
#include "child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>

extern char** environ;

namespace {

std::filesystem::path ownFolder()
{
    // The link names the running executable, so siblings are found whatever the current directory
    // is.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::map<std::string, std::string> parseValues(const std::string& output)
{
    std::map<std::string, std::string> values;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        // Only the first '=' splits: "a=b=c" gives key "a" and value "b=c". Lines without one are
        // skipped, and a repeated key keeps its last value.
        const auto equals = line.find('=');
        if (equals != std::string::npos)
            values[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return values;
}

} // namespace

ChildRun runSibling(const std::string& program, const std::vector<std::string>& args)
{
    const std::string path = (ownFolder() / program).string();
    // argv only borrows the characters of path and args, so both must stay alive and unchanged
    // until the spawn.
    std::vector<char*> argv{const_cast<char*>(path.c_str())};
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    int out[2];
    if (pipe(out) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    ChildRun run;
    pid_t pid = 0;
    run.spawnedNs =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    const int failed = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process holds a write end open, the read loop never sees the end of the output.
    close(out[1]);
    std::string output;
    char buffer[4096];
    for (ssize_t got; !failed && (got = read(out[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<size_t>(got));
    close(out[0]);
    if (failed)
        return run;
    int status = 0;
    // Waiting comes after draining the pipe: a child blocked on a full pipe would never exit.
    waitpid(pid, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.values = parseValues(output);
    return run;
}

void useHeadlessDefaults()
{
    // The final 0 keeps a value that is already set.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The dummy driver still opens the mixer, loads every sound and mixes in real time.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}
