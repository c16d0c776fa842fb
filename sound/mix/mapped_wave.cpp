#include "mapped_wave.h"

#include "mix_format.h"
#include "sound_unavailable.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

std::uint32_t little(const unsigned char* at, int bytes)
{
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | at[i];
    return value;
}

// The file, mapped; a file that cannot be is a sound that cannot be heard.
FileMapping mapped(const std::filesystem::path& path)
{
    try {
        return FileMapping(path);
    } catch (const FileMapping::Unreadable& why) {
        throw SoundUnavailable(why.what());
    }
}

} // namespace

MappedWave::MappedWave(const std::filesystem::path& path)
    : file_(mapped(path))
{
    const unsigned char* bytes = file_.bytes();
    const std::size_t size = file_.size();
    bool inMixFormat = false;
    if (size >= 12 && std::memcmp(bytes, "RIFF", 4) == 0 && std::memcmp(bytes + 8, "WAVE", 4) == 0) {
        // Walks the chunks: "fmt " must say 16-bit PCM in the mix format, "data" holds the samples.
        for (std::size_t at = 12; at + 8 <= size;) {
            const std::uint32_t length = little(bytes + at + 4, 4);
            const unsigned char* body = bytes + at + 8;
            if (std::memcmp(bytes + at, "fmt ", 4) == 0 && length >= 16 && at + 8 + 16 <= size) {
                inMixFormat = little(body, 2) == 1 && little(body + 2, 2) == mixFormat::kChannels &&
                    little(body + 4, 4) == mixFormat::kRate && little(body + 14, 2) == 16;
            } else if (std::memcmp(bytes + at, "data", 4) == 0) {
                samples_ = body;
                sampleBytes_ = std::min<std::size_t>(length, size - (at + 8));
                sampleBytes_ -= sampleBytes_ % mixFormat::kBytesPerFrame;
                break;
            }
            at += 8 + length + (length & 1);
        }
    }
    if (!inMixFormat || !samples_)
        throw SoundUnavailable("not a WAVE sound the game can play (" + path.filename().string() + " is not " +
                               std::to_string(mixFormat::kRate) + " Hz 16-bit stereo)");
}

std::span<const Mixer::Sample> MappedWave::samples() const
{
    // RIFF keeps its chunks at even offsets, so the 16-bit samples are aligned.
    return {reinterpret_cast<const Mixer::Sample*>(samples_), sampleBytes_ / sizeof(Mixer::Sample)};
}

void MappedWave::readIn(long frame, long frames) const
{
    // One byte read per page maps the whole page; pages are 4 KiB or more.
    constexpr std::size_t kPageBytes = 4096;
    const auto byteAt = [this](long at) {
        return std::min(static_cast<std::size_t>(std::max(at, 0L)) * mixFormat::kBytesPerFrame, sampleBytes_);
    };
    const std::size_t end = byteAt(frame + frames);
    for (std::size_t at = byteAt(frame); at < end; at += kPageBytes)
        static_cast<void>(*static_cast<const volatile unsigned char*>(samples_ + at));
    if (end > byteAt(frame))
        static_cast<void>(*static_cast<const volatile unsigned char*>(samples_ + end - 1));
}
