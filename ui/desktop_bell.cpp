/*
 * Passes the ring on to Qt's application-wide beep.
 */
#include "desktop_bell.h"

#include <QApplication>

void DesktopBell::ring()
{
    QApplication::beep();
}
