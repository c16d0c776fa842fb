#include "rules_key_code.h"

#include "qwerty_place.h"

#include <QChar>
#include <QKeyEvent>

namespace {

bool isLetter(int key)
{
    // Qt's codes for keys without a character (F2, Shift...) lie above Unicode.
    return key >= 0 && key <= static_cast<int>(QChar::LastValidCodePoint) &&
        QChar::isLetter(static_cast<char32_t>(key));
}

bool isNonLatinLetter(int key)
{
    return isLetter(key) && QChar::script(static_cast<char32_t>(key)) != QChar::Script_Latin;
}

// Qt marks a key pressed with AltGr (ISO level 3) with the group switch.
bool isAltGrLetter(const QKeyEvent& event)
{
    const int key = event.key();
    return event.modifiers().testFlag(Qt::GroupSwitchModifier) && isLetter(key) &&
        !(key >= Qt::Key_A && key <= Qt::Key_Z);
}

} // namespace

int rulesKeyCode(const QKeyEvent& event, const QString& platform, LetterWithoutAltGr withoutAltGr)
{
    if (isAltGrLetter(event))
        if (const int letter = withoutAltGr(event); letter != 0)
            return letter;
    if (!isNonLatinLetter(event.key()))
        return event.key();
    const int letterAtPlace = qwertyLetterAtPlace(platform, event.nativeScanCode(), event.nativeVirtualKey());
    return letterAtPlace != 0 ? letterAtPlace : event.key();
}
