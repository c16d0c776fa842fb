#include "qwerty_place.h"

#include <Qt>

#include <string_view>

namespace {

// The three letter rows of a US keyboard, each with the evdev code of its
// first key (KEY_Q, KEY_A and KEY_Z in linux/input-event-codes.h); along a
// row the codes count up by one.
struct LetterRow {
    quint32 firstCode;
    std::string_view letters;
};
constexpr LetterRow kLetterRows[] = {{16, "QWERTYUIOP"}, {30, "ASDFGHJKL"}, {44, "ZXCVBNM"}};

constexpr quint32 kXkbKeycodeOffset = 8;

int letterAtEvdevCode(quint32 code)
{
    for (const LetterRow& row : kLetterRows)
        if (code >= row.firstCode && code - row.firstCode < row.letters.size())
            return row.letters[code - row.firstCode];
    return 0;
}

} // namespace

int qwertyLetterAtPlace(const QString& platform, quint32 nativeScanCode, quint32 nativeVirtualKey)
{
    if (platform == u"xcb" || platform.startsWith(u"wayland"))
        return nativeScanCode >= kXkbKeycodeOffset ? letterAtEvdevCode(nativeScanCode - kXkbKeycodeOffset) : 0;
    if (platform == u"windows")
        return nativeVirtualKey >= Qt::Key_A && nativeVirtualKey <= Qt::Key_Z ? static_cast<int>(nativeVirtualKey) : 0;
    return 0;
}
