#include "mapped_wave.h"

#include "mix_format.h"
#include "sound_unavailable.h"

#include <algorithm>
#include <string>
#include <system_error>

namespace {

bool inMixFormat(const WaveLayout& layout)
{
    return layout.pcm && layout.channels == mixFormat::kChannels && layout.rate == mixFormat::kRate &&
        layout.bitsPerSample == 16;
}

// The file, mapped; a file that cannot be is a sound that cannot be heard.
// An empty file cannot be mapped: it is named for what it is.
FileMapping mapped(const std::filesystem::path& path)
{
    std::error_code unknown;
    if (std::filesystem::file_size(path, unknown) == 0)
        throw SoundUnavailable(path.string() + " is empty");
    try {
        return FileMapping(path);
    } catch (const FileMapping::Unreadable& why) {
        throw SoundUnavailable(why.what());
    }
}

} // namespace

MappedWave::MappedWave(const std::filesystem::path& path)
    : file_(mapped(path))
    , layout_(readWaveLayout({file_.bytes(), file_.size()}, path.string()))
{
    if (!inMixFormat(layout_))
        throw SoundUnavailable(path.string() + " is a WAVE sound of " + layout_.format() + ", not " +
                               std::to_string(mixFormat::kRate) + " Hz 16-bit stereo");
    samples_ = file_.bytes() + layout_.dataOffset;
    sampleBytes_ = layout_.dataBytes - layout_.dataBytes % mixFormat::kBytesPerFrame;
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
