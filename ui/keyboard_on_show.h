#pragma once

class QWidget;

// Asks the desktop, once WINDOW is first on the screen, to make it the active
// window, so that it has the keyboard without a click. Most window managers
// do that for a new window on their own; openbox does not for a normal window
// that skips the task bar, as the game window does, and leaves the keyboard
// where it was. Call it before the window is first shown.
void takeKeyboardWhenShown(QWidget* window);
