// The tune is played where it lies on disk: what is read in ahead of the
// stream must be mapped by then, or the stream's realtime thread would be
// the one to wait for the disk.
#include "mapped_wave.h"
#include "mix_format.h"
#include "test_sounds.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Whether the page holding `address` is in this process's page tables now
// (/proc/self/pagemap: bit 63 of each page's entry).
bool mapped(const void* address)
{
    const auto pageBytes = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    // Read whole entries: the kernel refuses reads of any other size.
    const int pagemap = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    std::uint64_t entry = 0;
    const auto at = static_cast<off_t>(reinterpret_cast<std::uintptr_t>(address) / pageBytes * sizeof entry);
    const bool read = pread(pagemap, &entry, sizeof entry, at) == sizeof entry;
    close(pagemap);
    return read && (entry >> 63) != 0;
}

TEST(MappedWave, WhatIsReadInIsMappedFromItsFirstFrameToItsLast)
{
    TestSounds files;
    const MappedWave tune(files.dir() / "play1.wav");
    const auto samples = tune.samples();
    constexpr long kFrom = mixFormat::kRate;   // one second in
    constexpr long kFrames = mixFormat::kRate; // for a second
    tune.readIn(kFrom, kFrames);
    for (long frame = kFrom; frame < kFrom + kFrames; frame += 256)
        ASSERT_TRUE(mapped(&samples[frame * mixFormat::kChannels])) << "frame " << frame;
    EXPECT_TRUE(mapped(&samples[(kFrom + kFrames) * mixFormat::kChannels - 1])) << "the last frame";
}

// A stretch that runs past either end reads in only what there is.
TEST(MappedWave, ReadingInPastTheEndsStopsAtTheFirstAndLastFrames)
{
    TestSounds files;
    const MappedWave tune(files.dir() / "play1.wav");
    const auto samples = tune.samples();
    const long all = static_cast<long>(samples.size() / mixFormat::kChannels);
    const auto* last = &samples[samples.size() - 1];
    ASSERT_FALSE(mapped(last)) << "nothing has read the end yet";

    tune.readIn(-5, 0);
    EXPECT_FALSE(mapped(last)) << "an empty stretch before the start reads in nothing";
    tune.readIn(all - 10, 1000);
    EXPECT_TRUE(mapped(last)) << "the last frame";
}

} // namespace
