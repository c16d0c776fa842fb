#pragma once

class QWidget;

// Asks the desktop to leave WINDOW out of its task bar, without changing what
// kind of window it is. Call it before the window is first shown. Where the
// platform has no such request (Wayland, for one) it does nothing.
void keepOutOfTaskBar(QWidget* window);
