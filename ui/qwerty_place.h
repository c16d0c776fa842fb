#pragma once

#include <QString>

// The Latin letter a key stands for by its place on the keyboard, as Qt's key
// code for it (Qt::Key_A to Qt::Key_Z), or 0 when there is none or the
// platform's key numbers are not known here. It is read from the platform's
// own number for the key, which names the key itself, not what the active
// layout prints on it:
// - X11 and Wayland give the XKB keycode, the kernel's evdev code plus 8; the
//   letter is the one a US QWERTY keyboard has at that place;
// - Windows gives the virtual-key code, which is the letter itself: the
//   layout's letter where it has Latin ones, the US QWERTY letter at the
//   key's place where it has none.
int qwertyLetterAtPlace(const QString& platform, quint32 nativeScanCode, quint32 nativeVirtualKey);
