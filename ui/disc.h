#pragma once

#include <QColor>
#include <QWidget>

// A filled circle drawn on the window's surface.
class Disc : public QWidget {
public:
    Disc(QColor fill, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_;
};
