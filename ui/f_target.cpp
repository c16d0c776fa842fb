#include "f_target.h"

#include <QMouseEvent>

FTarget::FTarget(QWidget* parent)
    : QLabel(parent)
{
}

void FTarget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || dragging_) {
        QLabel::mousePressEvent(event);
        return;
    }
    dragging_ = true;
    pointerOver_ = true;
    // No drag picture: the pointer itself shows the drag, and while the grab
    // lasts every pointer event comes here, wherever the pointer is.
    grabMouse(QCursor(Qt::DragMoveCursor));
    // The drag starts on the target, so it enters the target at once.
    emit draggedOver();
}

void FTarget::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_) {
        QLabel::mouseMoveEvent(event);
        return;
    }
    // A release that went to another window (one opened while the button was
    // held) never reaches us; the first move without the button ends the drag.
    if (!(event->buttons() & Qt::LeftButton)) {
        endDrag();
        return;
    }
    // One notification per move that enters the target, stays over it or
    // leaves it; moves elsewhere pass the target by.
    const bool wasOver = pointerOver_;
    pointerOver_ = rect().contains(event->position().toPoint());
    if (wasOver || pointerOver_)
        emit draggedOver();
}

void FTarget::mouseReleaseEvent(QMouseEvent* event)
{
    // The drop: it ends the drag and does nothing else.
    if (dragging_ && event->button() == Qt::LeftButton)
        endDrag();
    else
        QLabel::mouseReleaseEvent(event);
}

void FTarget::changeEvent(QEvent* event)
{
    // A disabled widget receives no pointer events, so a grab it kept could never end.
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        endDrag();
    QLabel::changeEvent(event);
}

void FTarget::endDrag()
{
    if (!dragging_)
        return;
    dragging_ = false;
    pointerOver_ = false;
    releaseMouse();
}
