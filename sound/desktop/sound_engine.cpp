#include "sound_engine.h"

#include "desktop_outlet.h"
#include "mixed_sound_output.h"
#include "quiet_alsa.h"

std::unique_ptr<SoundOutput> makeSoundOutput(const SoundDirs& searchDirs, std::ostream& log)
{
    keepAlsaQuiet();
    return std::make_unique<MixedSoundOutput>(searchDirs, log,
                                              [](Mixer& mixer) { return std::make_unique<DesktopOutlet>(mixer); });
}
