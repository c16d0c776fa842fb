#include "engine_loader.h"

#include "executable_path.h"

#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

using Entries = const EngineEntries* (*)();

std::vector<std::filesystem::path> moduleCandidates()
{
    std::vector<std::filesystem::path> candidates;
    const auto executable = executablePath();
    if (!executable.empty()) {
        candidates.push_back(executable.parent_path() / NOLU_ENGINE_MODULE_FILE);
        // An installation moved elsewhere keeps its layout around bin/ (or games/).
        candidates.push_back(executable.parent_path().parent_path() / NOLU_ENGINE_MODULE_DIR / NOLU_ENGINE_MODULE_FILE);
    }
    candidates.emplace_back(NOLU_ENGINE_MODULE_INSTALLED);
    return candidates;
}

} // namespace

const EngineEntries* openEngine(std::ostream& log, const char* lacking)
{
    std::string why;
    for (const auto& candidate : moduleCandidates()) {
        std::error_code ignored;
        if (!std::filesystem::is_regular_file(candidate, ignored))
            continue;
        // Kept open for the rest of the program: SDL's threads run its code
        // until the very end. A second opening finds the first one.
        void* module = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            why = dlerror();
            continue;
        }
        if (auto entries = reinterpret_cast<Entries>(dlsym(module, NOLU_ENGINE_ENTRIES_NAME)))
            return entries();
        why = candidate.string() + " is not the game's engine";
    }
    log << "Nolu: " << lacking << ": the game's engine " NOLU_ENGINE_MODULE_FILE " "
        << (why.empty() ? std::string("is missing (looked beside the game and in " NOLU_ENGINE_MODULE_INSTALLED ")")
                        : "cannot be loaded (" + why + ")")
        << '\n';
    return nullptr;
}
