#pragma once

#include <QString>

class QKeyEvent;

// The key code the rules receive for a key-down: the letter keys' codes are
// the upper-case letters, so the lanes' keys are 65, 83, 68 and 70 (A, S, D,
// F), as Windows' virtual-key codes have them.
// - A layout with Latin letters keeps the letter printed on the key: AZERTY's
//   A is lane 1 wherever it lies.
// - A layout whose letters are not Latin (Russian, Greek, Hebrew, Arabic)
//   has no A to press, so its letter keys count as the US QWERTY letter at
//   their place: the lanes keep their keys' places, as Windows' virtual-key
//   codes do under such layouts.
// - AltGr with a letter key that then gives another letter (Polish AltGr+A
//   gives "ą", German AltGr+F "đ") counts as the key's letter without AltGr,
//   as Shift, Ctrl and Alt with it do; withoutAltGr says which that is (0
//   when it does not know, and then the rules above decide).
// - Every other key keeps Qt's key code.
// platform is the Qt platform that made the event (QGuiApplication::platformName).
using LetterWithoutAltGr = int (*)(const QKeyEvent& keyDown);
int rulesKeyCode(const QKeyEvent& event, const QString& platform, LetterWithoutAltGr withoutAltGr);
