#include "f_target.h"

#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>

const QString FTarget::dragFormat = QStringLiteral("application/x-nolu-f-target");

FTarget::FTarget(QWidget* parent) : QLabel(parent)
{
    setAcceptDrops(true);
}

void FTarget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    auto* data = new QMimeData;
    data->setData(dragFormat, {});
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    // exec() runs until the button is released; the game clock keeps ticking meanwhile.
    drag->exec(Qt::MoveAction);
}

// Enter, move and leave are all notifications of the drag passing over the target.
void FTarget::dragEnterEvent(QDragEnterEvent* event)
{
    if (!event->mimeData()->hasFormat(dragFormat))
        return;
    event->acceptProposedAction();
    dragInProgress_ = true;
    emit draggedOver();
}

void FTarget::dragMoveEvent(QDragMoveEvent* event)
{
    if (!event->mimeData()->hasFormat(dragFormat))
        return;
    event->acceptProposedAction();
    emit draggedOver();
}

void FTarget::dragLeaveEvent(QDragLeaveEvent*)
{
    if (!dragInProgress_)
        return;
    dragInProgress_ = false;
    emit draggedOver();
}

void FTarget::dropEvent(QDropEvent* event)
{
    // Dropping ends the drag and does nothing else.
    dragInProgress_ = false;
    event->acceptProposedAction();
}
