#include "window_thread_priority.h"

// Windows raises the foreground window's thread by itself, and has no
// RealtimeKit to ask.
WindowThreadPriority::WindowThreadPriority(std::function<void(const ThreadPriority&)> told)
{
    if (told)
        told({false, "left to Windows' foreground boost"});
}
