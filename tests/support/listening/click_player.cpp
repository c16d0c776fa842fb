/*
 * Plays a sound repeatedly as 16-bit mono through PulseAudio's simple API. Each repetition is one
 * block, the sound followed by silence, and blocks are written back to back, so the block's length
 * sets the spacing. A write waits while the server's buffer is full, which paces the loop and
 * makes the time noted after a block's first piece meaningful.
 */
#include "click_player.h"

#include "monitor_recorder.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

std::vector<double> playClicks(const std::vector<float>& sound, int rate, int count, double everySeconds)
{
    const pa_sample_spec format{PA_SAMPLE_S16LE, std::uint32_t(rate), 1};
    // A short buffer, as a game would ask for.
    const auto target = std::uint32_t(rate / 100 * sizeof(std::int16_t));
    // Only the target length is set: 480 frames, or 960 bytes, at 48000 Hz.
    const pa_buffer_attr attributes{std::uint32_t(-1), target, std::uint32_t(-1), std::uint32_t(-1), std::uint32_t(-1)};
    int error = 0;
    // Frees the stream on the throwing paths too.
    const std::unique_ptr<pa_simple, decltype(&pa_simple_free)> stream(
        pa_simple_new(nullptr, "Nolu sound probe", PA_STREAM_PLAYBACK, nullptr, "test click", &format, nullptr,
                      &attributes, &error),
        pa_simple_free);
    if (!stream)
        throw std::runtime_error(std::string("cannot play the test clicks: ") + pa_strerror(error));

    const auto period = std::size_t(everySeconds * rate);
    // A sound longer than the period is not cut; it stretches the spacing to its own length
    // instead.
    std::vector<std::int16_t> block(std::max(period, sound.size()), 0);
    for (std::size_t i = 0; i < sound.size(); ++i)
        block[i] = std::int16_t(sound[i]);
    // Written in 5 ms pieces: the click's first piece is stamped once the stream has it.
    const std::size_t piece = std::size_t(rate / 200);
    std::vector<double> written;
    for (int click = 0; click < count; ++click) {
        for (std::size_t at = 0; at < block.size(); at += piece) {
            const std::size_t frames = std::min(piece, block.size() - at);
            if (pa_simple_write(stream.get(), block.data() + at, frames * sizeof(std::int16_t), &error) < 0)
                throw std::runtime_error(std::string("the test clicks stopped: ") + pa_strerror(error));
            if (at == 0)
                written.push_back(monotonicSeconds());
        }
    }
    // Waits until the last block has played, as freeing the stream would drop what is still
    // buffered.
    pa_simple_drain(stream.get(), &error);
    return written;
}
