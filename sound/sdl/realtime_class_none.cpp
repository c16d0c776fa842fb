#include "realtime_class.h"

// Windows' audio drivers give their threads the audio class themselves (SDL's
// WASAPI driver asks the multimedia class scheduler for "Pro Audio").
void takeRealtimeClass()
{
}
