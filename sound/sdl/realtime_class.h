#pragma once

// Puts the calling thread in the realtime class the sound servers run their
// own threads in, at the lowest realtime priority, where this process may take
// it by itself (a user allowed realtime priorities, as audio groups are, or
// root). Beside work on every core, a thread of the ordinary class waits now
// and then for longer than a buffer, whatever its nice level; a realtime one
// runs as soon as it wakes. Asks nobody, so it never waits; where the process
// may not, the thread stays as it was.
void takeRealtimeClass();
