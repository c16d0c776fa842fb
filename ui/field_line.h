#pragma once

#include <QColor>
#include <QWidget>

// A lane guide or the judgement line: a strip of one colour. It paints itself
// instead of filling a background, so Qt does not count it among the opaque
// widgets it subtracts from every repaint: with five lines crossing the
// falling bars, that reckoning took more of a tick than the drawing.
class FieldLine : public QWidget {
public:
    FieldLine(QColor colour, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
};
