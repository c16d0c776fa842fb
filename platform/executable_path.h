#pragma once

#include <filesystem>

// The running program's own file, or an empty path where the system will not
// say. The game's sounds and engine are looked for beside it.
std::filesystem::path executablePath();
