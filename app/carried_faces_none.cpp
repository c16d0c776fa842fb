#include "carried_faces.h"

// The stand-in faces come from the system's font packages, which the game's
// package depends on.
void addCarriedFaces()
{
}
