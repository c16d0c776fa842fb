/*
 * Shows a text with a single OK button; exec() returns once the box is closed, so show() blocks
 * its caller.
 */
#include "sysinfo_message_box.h"

#include <QMessageBox>
#include <QString>

SysInfoMessageBox::SysInfoMessageBox(QWidget* parent)
    : parent_(parent)
{
}

void SysInfoMessageBox::show(const std::string& text, const std::string& title)
{
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), QString::fromStdString(text), QMessageBox::Ok,
                    parent_);
    box.exec();
}
