#pragma once

// Whether a sound server listens on its socket in this session: a connect
// and nothing more, so asking costs nothing and never starts a server.
bool pulseServerListens();
bool pipewireServerListens();

// Whether this system's sound goes through a server the game has to find
// (PipeWire or PulseAudio on Linux desktops). Windows mixes every program's
// sound itself: there the system's audio is always there to ask.
bool soundGoesThroughServer();
