#pragma once

// What the desktop's sound servers read about the game from its environment:
// the name and icon mixers show beside its stream, and on PulseAudio the
// queue it asks for. A player's own settings of these variables win.
//
// Call it first thing, before the game starts any thread: setting a variable
// can move the environment while another thread is reading it, and SDL,
// fontconfig and the sound servers' libraries read it on threads of their own.
void describeGameToSoundServers();
