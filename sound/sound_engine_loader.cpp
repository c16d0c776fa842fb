/*
 * Tries a list of paths in order and makes the sound output from the first module that opens and
 * has the entry symbol. A path without a regular file is passed over; one that fails later leaves
 * its reason in `why` and the search goes on, so the log names the last failure.
 */
#include "sound_engine_loader.h"

#include "sound_engine_module.h"

#include <dlfcn.h>

#include <string>
#include <system_error>
#include <vector>

namespace {

using Entry = SoundOutput* (*)(const SoundDirs*, std::ostream*);

std::vector<std::filesystem::path> moduleCandidates()
{
    std::vector<std::filesystem::path> candidates;
    std::error_code failed;
    // Linux links this to the running binary. If it cannot be read, the configured path alone is
    // tried.
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", failed);
    if (!failed) {
        candidates.push_back(executable.parent_path() / NOLU_SOUND_MODULE_FILE);
        // An installation moved elsewhere keeps its layout around bin/ (or games/).
        candidates.push_back(executable.parent_path().parent_path() / NOLU_SOUND_MODULE_DIR / NOLU_SOUND_MODULE_FILE);
    }
    candidates.emplace_back(NOLU_SOUND_MODULE_INSTALLED);
    return candidates;
}

} // namespace

std::unique_ptr<SoundOutput> loadSoundOutput(const SoundDirs& searchDirs, std::ostream& log)
{
    std::string why;
    for (const auto& candidate : moduleCandidates()) {
        std::error_code ignored;
        if (!std::filesystem::is_regular_file(candidate, ignored))
            continue;
        // Kept open for the rest of the program: SDL's threads run its code until the very end.
        void* module = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            why = dlerror();
            continue;
        }
        // dlsym gives an untyped pointer, so Entry must match the exported function's signature by
        // hand: the compiler cannot check it.
        if (auto entry = reinterpret_cast<Entry>(dlsym(module, NOLU_SOUND_ENGINE_ENTRY_NAME)))
            return std::unique_ptr<SoundOutput>(entry(&searchDirs, &log));
        why = candidate.string() + " is not the game's sound engine";
    }
    // An empty `why` means that no candidate was a file.
    log << "Nolu: no sound: the game's sound engine " NOLU_SOUND_MODULE_FILE " "
        << (why.empty() ? std::string("is missing (looked beside the game and in " NOLU_SOUND_MODULE_INSTALLED ")")
                        : "cannot be loaded (" + why + ")")
        << '\n';
    return nullptr;
}
