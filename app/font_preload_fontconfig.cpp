/*
 * Initialises fontconfig on a worker thread; wait() joins it, and calling it again returns at
 * once.
 */
#include "font_preload.h"

#include <fontconfig/fontconfig.h>

FontPreload::FontPreload()
    : loading_([] { FcInit(); })
{
}

void FontPreload::wait()
{
    if (loading_.joinable())
        loading_.join();
}
