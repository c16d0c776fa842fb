#pragma once

#include <QCoreApplication>
#include <QtGlobal>

// How the game asks Qt to meet the desktop; call before the application object.
inline void setUpWindowSystem()
{
    // The menus stay in the window: a desktop with a global menu bar would
    // otherwise take them out of it, and the window's fixed layout with them.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    // On X, a frame of the game is a few small strips. Sent through shared
    // memory, each frame also costs a round trip to learn that the X server
    // has read it; sent in the request itself, none: the window's share of a
    // core fell from 2.3 to 1.8 %. A player's own setting wins.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
}
