/*
 * Hands out SDL's outlet directly, with no choice between servers.
 */
#include "outlet_for_desktop.h"

#include "sdl_outlet.h"

std::unique_ptr<SoundOutlet> outletForDesktop(MixSource& mix)
{
    return std::make_unique<SdlOutlet>(mix);
}
