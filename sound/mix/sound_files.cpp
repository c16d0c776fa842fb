/*
 * Works out which folders may hold the sounds, finds a file in them and reads it whole. The folder
 * list is built once per call without touching the disk for the folders themselves;
 * findSoundFile() then takes the first match, so the order of the list decides which copy wins.
 */
#include "sound_files.h"

#include "executable_path.h"
#include "sound_unavailable.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

namespace {

// Debian keeps games in /usr/games and their data in /usr/share/games.
std::filesystem::path installedDataDir(const std::filesystem::path& binDir)
{
    // From /usr/bin this gives /usr/share/nolu, from /usr/games it gives /usr/share/games/nolu.
    const auto prefix = binDir.parent_path();
    return binDir.filename() == "games" ? prefix / "share" / "games" / "nolu" : prefix / "share" / "nolu";
}

// Without "..", "." or a trailing slash, so that one folder is one entry.
std::filesystem::path tidy(const std::filesystem::path& dir)
{
    // Normalising "/a/./b/" leaves "/a/b/", whose file name is empty; its parent path is "/a/b".
    const auto normal = dir.lexically_normal();
    return normal.has_filename() ? normal : normal.parent_path();
}

} // namespace

SoundDirs soundDirsFor(const std::filesystem::path& executable, const std::filesystem::path& configuredDir)
{
    const auto binDir = tidy(executable.parent_path());
    SoundDirs dirs;
    for (const auto& dir : {binDir, installedDataDir(binDir), tidy(configuredDir)}) {
        if (std::find(dirs.begin(), dirs.end(), dir) == dirs.end())
            dirs.push_back(dir);
    }
    return dirs;
}

SoundDirs defaultSoundDirs()
{
    const auto executable = executablePath();
    if (executable.empty())
        return {NOLU_SOUND_DATA_DIR};
    return soundDirsFor(executable, NOLU_SOUND_DATA_DIR);
}

std::filesystem::path findSoundFile(const std::string& fileName, const SoundDirs& dirs)
{
    std::string lookedIn;
    for (const auto& dir : dirs) {
        const auto path = dir / fileName;
        std::error_code ignored;
        // The error code keeps a folder that cannot be examined from throwing: it counts as a miss
        // and the search goes on.
        if (std::filesystem::is_regular_file(path, ignored))
            return path;
        lookedIn += (lookedIn.empty() ? "" : ", ") + dir.string();
    }
    throw SoundUnavailable("not found in " + (lookedIn.empty() ? "no folder" : lookedIn));
}

std::vector<unsigned char> readSoundFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes;
    if (in)
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    // A failed open sets the fail bit without end-of-file and throws; an empty file opens normally
    // and yields no bytes.
    if (!in && !in.eof())
        throw SoundUnavailable(path.string() + " cannot be read (" + std::strerror(errno) + ")");
    return bytes;
}
