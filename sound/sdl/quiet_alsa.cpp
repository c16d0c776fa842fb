#include "quiet_alsa.h"

#include <dlfcn.h>

#include <mutex>

namespace {

// ALSA's error handler: where the error was raised (file, line, function),
// the error code, and a printf format with its arguments.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler handler);

void sayNothing(const char*, int, const char*, int, const char*, ...)
{
}

} // namespace

void keepAlsaQuiet()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // The library SDL opens for its ALSA driver, by the same name. Never
        // closed: SDL opens and closes it with each try, and while this keeps
        // it loaded, the handler set here stays set.
        void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!alsa)
            return;
        if (auto setHandler = reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
            setHandler(sayNothing);
    });
}
