#pragma once

#include <spa/param/audio/format-utils.h>

#include <cstdint>

// What the game's stream, and the tools that listen to it, offer PipeWire:
// interleaved 16-bit stereo at `rate`. The offer is built in `builder`'s memory.
inline const spa_pod* stereo16BitFormat(spa_pod_builder& builder, std::uint32_t rate)
{
    spa_audio_info_raw format{};
    format.format = SPA_AUDIO_FORMAT_S16;
    format.rate = rate;
    format.channels = 2;
    format.position[0] = SPA_AUDIO_CHANNEL_FL;
    format.position[1] = SPA_AUDIO_CHANNEL_FR;
    return spa_format_audio_raw_build(&builder, SPA_PARAM_EnumFormat, &format);
}
