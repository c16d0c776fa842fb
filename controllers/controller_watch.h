#pragma once

#include "controller_press.h"

#include <atomic>
#include <ostream>
#include <stop_token>

// Watches every controller plugged in, before or while this runs, until
// `stop` is asked, and hands each press to onPress on the calling thread.
// Says on `log`, in a line each, which controllers come and go, and why
// there are none if SDL's controllers cannot start.
//
// While `inGame` holds, a press reaches onPress within a millisecond or so
// of SDL seeing it: the controllers are read every millisecond. Outside a
// game only START counts, and they are read every 10 ms, which costs next to
// nothing. New ones are looked for every tenth of a second while none is
// plugged in.
void watchControllers(std::stop_token stop, const ControllerPressHandler& onPress, const std::atomic<bool>& inGame,
                      std::ostream& log);
