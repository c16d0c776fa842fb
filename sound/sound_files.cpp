/*
 * Lists the folders that may hold sound files and reads a file whole from the first that has it,
 * so the order of the list decides which copy wins.
 */
#include "sound_files.h"

#include "sound_unavailable.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

SoundDirs defaultSoundDirs()
{
    SoundDirs dirs;
    // Null when SDL cannot tell; the data folder is then the only one.
    if (char* base = SDL_GetBasePath()) {
        dirs.emplace_back(base);
        SDL_free(base);
    }
    dirs.emplace_back(NOLU_SOUND_DATA_DIR);
    return dirs;
}

std::vector<unsigned char> readSoundFile(const std::string& fileName, const SoundDirs& dirs)
{
    std::string lookedIn;
    for (const auto& dir : dirs) {
        const auto path = dir / fileName;
        // With an error code the check gives false instead of throwing, so the search goes on.
        std::error_code ignored;
        if (!std::filesystem::is_regular_file(path, ignored)) {
            lookedIn += (lookedIn.empty() ? "" : ", ") + dir.string();
            continue;
        }
        std::ifstream in(path, std::ios::binary);
        // A file found but not readable ends the search; later folders are not tried.
        if (!in)
            throw SoundUnavailable(path.string() + " cannot be read");
        return {std::istreambuf_iterator<char>(in), {}};
    }
    throw SoundUnavailable(fileName + " not found in " + (lookedIn.empty() ? "no folder" : lookedIn));
}
