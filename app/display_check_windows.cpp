#include "display_check.h"

// The desktop is always there.
std::string missingDisplay()
{
    return {};
}
