#include "get_key_value.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::uint32_t kBufferSize = 1024;

std::string numberText(const char* bytes, std::uint32_t size)
{
    std::uint32_t value = 0;
    for (std::uint32_t i = std::min<std::uint32_t>(size, 4); i-- > 0;)
        value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return std::to_string(value);
}

} // namespace

bool GetKeyValue(Registry& registry, std::uint32_t KeyRoot, const std::string& KeyName, const std::string& SubKeyRef,
                 std::string& KeyVal)
{
    // Read access is all we need; asking for more fails for ordinary accounts.
    RegistryKey key = 0;
    if (registry.openKey(KeyRoot, KeyName, kKeyRead, key) != kRegSuccess) {
        KeyVal.clear();
        return false;
    }

    std::array<char, kBufferSize> buffer{};
    std::uint32_t type = 0;
    std::uint32_t size = 0;
    if (registry.queryValue(key, SubKeyRef, type, buffer, size) != kRegSuccess) {
        registry.closeKey(key);
        KeyVal.clear();
        return false;
    }

    // A stored text may or may not carry its NUL. No Shift-JIS trail byte is 0,
    // so a final 0 byte is always a whole NUL character.
    std::string text(buffer.data(), std::min(size, kBufferSize));
    if (!text.empty() && text.back() == '\0')
        text.pop_back();

    if (type == kRegText)
        KeyVal = text;
    else if (type == kRegNumber)
        KeyVal = numberText(buffer.data(), size);

    registry.closeKey(key);
    return true;
}
