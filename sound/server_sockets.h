#pragma once

// Whether a sound server listens on its socket in this session: a connect
// and nothing more, so asking costs nothing and never starts a server.
bool pulseServerListens();
bool pipewireServerListens();
