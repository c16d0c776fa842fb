#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

// A transparent label that wraps its text at word boundaries, draws it from
// the top-left of its box and cuts it at the box's edge.
QLabel* makeTextLabel(const char* name, const QString& text, const QFont& font, QRect box, QWidget* parent);

// Sets the text colour of an enabled widget; a disabled one keeps the platform's disabled look.
void setTextColour(QWidget* widget, QColor colour);
