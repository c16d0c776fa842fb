#pragma once

#include "mix_source.h"
#include "sound_outlet.h"

#include <memory>

// The outlet that serves this system's sound with `mix`, which must outlive
// it: PipeWire or SDL's drivers on a Linux desktop (desktop_outlet.h), SDL on
// Windows, which mixes every program's sound itself.
std::unique_ptr<SoundOutlet> outletForDesktop(MixSource& mix);
