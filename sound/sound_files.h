#pragma once

#include <filesystem>
#include <string>
#include <vector>

using SoundDirs = std::vector<std::filesystem::path>;

// Where the game looks for its sound files: the executable's folder, then the
// installed data folder.
SoundDirs defaultSoundDirs();

// The bytes of the first file called `fileName` found in `dirs`. Throws
// SoundUnavailable naming the file and the places looked in.
std::vector<unsigned char> readSoundFile(const std::string& fileName, const SoundDirs& dirs);
