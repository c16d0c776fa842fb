/*
 * Calls keepAlsaQuiet before building the outlet that chooses between PipeWire and SDL.
 */
#include "outlet_for_desktop.h"

#include "desktop_outlet.h"
#include "quiet_alsa.h"

std::unique_ptr<SoundOutlet> outletForDesktop(MixSource& mix)
{
    keepAlsaQuiet();
    return std::make_unique<DesktopOutlet>(mix);
}
