#pragma once

#include "tune_renderer.h"

#include <filesystem>

// Writes `pcm` as a 16-bit stereo PCM WAVE file; throws std::runtime_error if it cannot.
void writeWave(const std::filesystem::path& path, const StereoPcm& pcm);
