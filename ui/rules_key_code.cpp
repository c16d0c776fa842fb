/*
 * Passes key codes through unchanged, except that a non-Latin letter gives way to the Latin one at
 * its place.
 */
#include "rules_key_code.h"

#include "qwerty_place.h"

#include <QChar>
#include <QKeyEvent>

namespace {

bool isNonLatinLetter(int key)
{
    // Qt's codes for keys without a character (F2, Shift...) lie above Unicode.
    if (key < 0 || key > static_cast<int>(QChar::LastValidCodePoint))
        return false;
    const auto character = static_cast<char32_t>(key);
    return QChar::isLetter(character) && QChar::script(character) != QChar::Script_Latin;
}

} // namespace

int rulesKeyCode(const QKeyEvent& event, const QString& platform)
{
    if (!isNonLatinLetter(event.key()))
        return event.key();
    // On X11 a Russian layout's Ф has keycode 38: 38 - 8 = 30 starts the "ASDFGHJKL" row, giving
    // A, 65.
    const int letterAtPlace = qwertyLetterAtPlace(platform, event.nativeScanCode(), event.nativeVirtualKey());
    return letterAtPlace != 0 ? letterAtPlace : event.key();
}
