#pragma once

#include <filesystem>
#include <string>
#include <vector>

using SoundDirs = std::vector<std::filesystem::path>;

// Where the game looks for its sound files, in order: beside the executable
// (a build tree), the data folder of an installation around it (../share/nolu
// beside bin/, ../share/games/nolu beside games/), then the folder the build
// was configured with. Each folder once.
SoundDirs soundDirsFor(const std::filesystem::path& executable, const std::filesystem::path& configuredDir);

// The same for this very program.
SoundDirs defaultSoundDirs();

// The first file called `fileName` found in `dirs`. Throws SoundUnavailable
// naming the places looked in.
std::filesystem::path findSoundFile(const std::string& fileName, const SoundDirs& dirs);

// The bytes of the file at `path`. Throws SoundUnavailable naming it and why it cannot be read.
std::vector<unsigned char> readSoundFile(const std::filesystem::path& path);
