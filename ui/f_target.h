#pragma once

#include <QLabel>

// The F lane's on-screen control: a label over two discs. It does not react to
// clicks; pressing on it starts a drag from itself, and every drag notification
// it receives during that drag counts as one press of lane F.
class FTarget : public QLabel {
    Q_OBJECT
public:
    // The format that marks a drag as one started on the F target.
    static const QString dragFormat;

    explicit FTarget(QWidget* parent);

signals:
    void draggedOver();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool dragInProgress_ = false;
};
