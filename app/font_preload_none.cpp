#include "font_preload.h"

// Qt finds Windows' fonts through the system's own font service, which needs no configuration read ahead.
FontPreload::FontPreload() = default;

void FontPreload::wait()
{
}
