#pragma once

#include "controller_press.h"

#include <ostream>
#include <stop_token>

// Watches every controller plugged in, before or while this runs, until
// `stop` is asked, and hands each press to onPress on the calling thread.
// Says on `log`, in a line each, which controllers come and go, and why
// there are none if SDL's controllers cannot start.
//
// A press reaches onPress within a millisecond or so of SDL seeing it: the
// controllers are read every millisecond while any is plugged in, and new
// ones looked for every tenth of a second while none is.
void watchControllers(std::stop_token stop, const ControllerPressHandler& onPress, std::ostream& log);
