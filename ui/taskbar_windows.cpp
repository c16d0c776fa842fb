#include "taskbar.h"

#include <QWidget>
#include <QWindow>

// Windows lists in its task bar the windows that have no owner. A window owned
// by another that is never shown stays off it and is otherwise the window it
// was: its frame, its caption and its place in Alt+Tab are unchanged. Qt sets
// a window's owner from its transient parent each time it is shown, so the
// owner is given as that.
void keepOutOfTaskBar(QWidget* window)
{
    window->winId(); // the window's native handle, made now rather than at show
    QWindow* handle = window->windowHandle();
    // A window Qt already gives an owner (a dialog of the game window) is off the task bar as it is.
    if (!handle || handle->transientParent())
        return;
    auto* owner = new QWindow;
    owner->create();
    handle->setTransientParent(owner);
    QObject::connect(window, &QObject::destroyed, [owner] { delete owner; });
}
