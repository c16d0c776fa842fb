#pragma once

// The one format the game mixes in, whatever the server: SDL converts if a
// device wants another, so the decoded sounds stay valid from one stream to
// the next. 48 kHz is what PipeWire and most desktops run at: no resampling
// on the way out.
namespace mixFormat {
inline constexpr int kRate = 48000;
inline constexpr int kChannels = 2; // 16-bit samples, native byte order
inline constexpr int kBytesPerFrame = kChannels * 2;
// About 5 ms: a hit follows its key closely.
inline constexpr int kBufferFrames = 256;
} // namespace mixFormat
