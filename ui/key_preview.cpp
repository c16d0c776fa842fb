#include "key_preview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

KeyPreview::KeyPreview(QWidget* window, std::function<void(const QKeyEvent& keyDown)> onKeyDown)
    : QObject(window)
    , window_(window)
    , onKeyDown_(std::move(onKeyDown))
{
    qApp->installEventFilter(this);
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    // A key event first goes to the focused widget and may then travel up to
    // its parents; only its first stop counts, so each key-down counts once.
    QWidget* firstStop = QApplication::focusWidget() ? QApplication::focusWidget() : window_;
    if (watched != firstStop || firstStop->window() != window_)
        return false;
    onKeyDown_(*static_cast<QKeyEvent*>(event));
    return false;
}
