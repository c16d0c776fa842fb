#pragma once

// Makes the faces the game carries with it known to Qt's font database, for
// the texts whose named faces the system lacks (ui/fonts.h). Call it once the
// application object exists and before any window is built.
void addCarriedFaces();
