#pragma once

#include <QLabel>

// The F lane's on-screen control: a label over two discs. It does not react to
// clicks: pressing the primary button on it starts a drag from itself that
// lasts until the button is released, and every time the drag passes over the
// target (it enters the target, moves over it or leaves it) lane F is pressed
// once. The drag is the target's own rather than the platform's: the target
// grabs the pointer and shows the drag cursor, and the event loop goes on
// handling keys, shortcuts and ticks while the button is held.
class FTarget : public QLabel {
    Q_OBJECT
public:
    explicit FTarget(QWidget* parent);

signals:
    void draggedOver();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void endDrag();

    bool dragging_ = false;
    bool pointerOver_ = false;
};
