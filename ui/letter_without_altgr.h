#pragma once

class QKeyEvent;

// The Latin letter the key of KEY_DOWN gives without AltGr under the active
// keyboard layout, as Qt's key code for it (Qt::Key_A to Qt::Key_Z), or 0
// when it gives none or the platform does not say. Asked of the window
// system's own keyboard map, so that it holds for any layout: under Polish
// AltGr+A gives "ą" and the key still gives A without it; under French the
// key that gives "æ" with AltGr gives A, at the place of US Q.
// Known on X11; elsewhere 0 (Wayland hands its keyboard map to Qt alone).
int letterWithoutAltGr(const QKeyEvent& keyDown);
