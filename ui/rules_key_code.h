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
// - Every other key keeps Qt's key code.
// platform is the Qt platform that made the event (QGuiApplication::platformName).
int rulesKeyCode(const QKeyEvent& event, const QString& platform);
