/*
 * Walks the chunks of a WAVE file to find its format and where its samples lie, without decoding
 * them. readWaveLayout() throws when there is nothing to play, but accepts a data chunk that is
 * cut short and records both the declared and the present length. format() and shortfall() turn
 * the result into words for messages.
 */
#include "wave_layout.h"

#include "sound_unavailable.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kPcmTag = 1;
constexpr int kFloatTag = 3;
constexpr int kExtensibleTag = 0xFFFE;
// A data chunk's length when its writer could not know it (a stream).
constexpr std::uint32_t kUnknownLength = 0xFFFFFFFF;

// Lowest byte first: 80 BB 00 00 reads as 0xBB80, which is 48000. At most 4 bytes fit the result.
std::uint32_t little(const unsigned char* at, int bytes)
{
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | at[i];
    return value;
}

bool isChunk(const unsigned char* at, const char* id)
{
    return std::memcmp(at, id, 4) == 0;
}

// Reads up to byte 16 of the body unchecked, so the caller must have made sure that many are
// there.
void readFormat(WaveLayout& layout, const unsigned char* body, std::uint32_t length)
{
    layout.formatTag = static_cast<int>(little(body, 2));
    layout.channels = static_cast<int>(little(body + 2, 2));
    layout.rate = little(body + 4, 4);
    layout.bytesPerSecond = little(body + 8, 4);
    layout.bitsPerSample = static_cast<int>(little(body + 14, 2));
    int tag = layout.formatTag;
    // The extension's sub-format begins with the tag it stands for.
    if (tag == kExtensibleTag && length >= 26)
        tag = static_cast<int>(little(body + 24, 2));
    // The tag kept is the resolved one, so an extensible file holding PCM counts as PCM and
    // format() names the real coding.
    layout.pcm = tag == kPcmTag;
    layout.formatTag = tag;
}

// Seconds as a player reads them: one decimal, more where one would make
// two different lengths look the same.
std::string secondsPair(double part, double whole)
{
    // 5.31 and 98.4 give "5.3 of 98.4"; 98.38 and 98.41 would both read 98.4, so they get a second
    // decimal. It stops at three even if they still match.
    char text[64];
    for (int decimals = 1;; ++decimals) {
        std::snprintf(text, sizeof text, "%.*f of %.*f", decimals, part, decimals, whole);
        const std::string said(text);
        const auto of = said.find(" of ");
        if (decimals == 3 || said.substr(0, of) != said.substr(of + 4))
            return said;
    }
}

} // namespace

std::string WaveLayout::format() const
{
    std::string kind = std::to_string(bitsPerSample) + "-bit";
    if (formatTag == kFloatTag)
        kind += " float";
    else if (!pcm) {
        char tag[16];
        std::snprintf(tag, sizeof tag, "0x%04X", static_cast<unsigned>(formatTag));
        kind += " (coding " + std::string(tag) + ")";
    }
    const std::string layout = channels == 1 ? "mono"
        : channels == 2                      ? "stereo"
                                             : std::to_string(channels) + "-channel";
    return std::to_string(rate) + " Hz " + kind + " " + layout;
}

std::string WaveLayout::shortfall() const
{
    // A rate of zero cannot be divided by, so the lengths are told in bytes.
    if (bytesPerSecond == 0)
        return std::to_string(dataBytes) + " of " + std::to_string(declaredDataBytes) + " bytes";
    const auto seconds = [this](std::size_t bytes) { return static_cast<double>(bytes) / bytesPerSecond; };
    return secondsPair(seconds(dataBytes), seconds(declaredDataBytes)) + " seconds";
}

WaveLayout readWaveLayout(std::span<const unsigned char> file, const std::string& name)
{
    const auto wrong = [&name](const char* what) { return SoundUnavailable(name + " " + what); };
    const unsigned char* bytes = file.data();
    const std::size_t size = file.size();
    if (size == 0)
        throw wrong("is empty");
    // The header is 12 bytes: "RIFF", a length that is not used here, and "WAVE".
    if (size < 12 || !isChunk(bytes, "RIFF") || !isChunk(bytes + 8, "WAVE"))
        throw wrong("is not a WAVE file");
    WaveLayout layout;
    bool formatRead = false;
    for (std::size_t at = 12; at < size;) {
        if (size - at < 8)
            throw wrong("is cut short before its sound begins");
        const std::uint32_t length = little(bytes + at + 4, 4);
        const unsigned char* body = bytes + at + 8;
        const std::size_t present = size - (at + 8);
        if (isChunk(bytes + at, "data")) {
            if (!formatRead)
                throw wrong("is a WAVE file without its sound's format");
            layout.dataOffset = at + 8;
            // With an unknown length all that is present counts as declared, so such a file is not
            // taken for cut short.
            layout.declaredDataBytes = length == kUnknownLength ? present : length;
            layout.dataBytes = std::min<std::size_t>(layout.declaredDataBytes, present);
            if (layout.declaredDataBytes == 0)
                break;
            return layout;
        }
        // Only the data chunk may run past the end of the file; passing this check also keeps
        // readFormat() within the bytes.
        if (length > present)
            throw wrong("is cut short before its sound begins");
        if (isChunk(bytes + at, "fmt ")) {
            if (length < 16)
                throw wrong("is a WAVE file without its sound's format");
            readFormat(layout, body, length);
            formatRead = true;
        }
        // Chunks are padded to even length: one of 17 bytes takes 8 + 17 + 1 = 26.
        at += 8 + length + (length & 1);
    }
    throw wrong("is a WAVE file with no sound in it");
}
