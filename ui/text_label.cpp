/*
 * Makes labels that their parent widget owns, and recolours a widget's text through its palette.
 */
#include "text_label.h"

#include <QLabel>

QLabel* makeTextLabel(const char* name, const QString& text, const QFont& font, QRect box, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setGeometry(box);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

void setTextColour(QWidget* widget, QColor colour)
{
    // A changed copy is set back whole, so the palette's other roles and its disabled colours stay
    // as they were.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Active, QPalette::WindowText, colour);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, colour);
    widget->setPalette(palette);
}
