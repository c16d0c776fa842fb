#pragma once

// A sound cut off in mid-wave clicks. These fade what a mixer channel is
// playing down to silence in a few milliseconds instead, then let the channel
// go; the sound's next start plays on another channel meanwhile.

// Frames the fade lasts at `rate` frames per second: 3 ms, shorter than the
// ear can tell from a cut, long enough to take the click away.
int quickFadeFrames(int rate);

// Fades out what `channel` plays and halts it once the fade is over. A few
// instructions under the mixer's lock: safe on a tick or a key-down.
void fadeOutQuickly(int channel);
