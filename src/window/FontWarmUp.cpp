#include "window/FontWarmUp.h"

#include <fontconfig/fontconfig.h>

namespace sv {

// The library keeps one configuration for the process, set up by whichever thread asks first;
// Qt asking later finds it there. The thread is joined before Qt needs a font, so the two never
// read it at once (were they to, the library would keep one of the two readings).
FontWarmUp::FontWarmUp() : reader_([] { FcInit(); }) {}

void FontWarmUp::Join() {
    if (reader_.joinable()) reader_.join();
}

} // namespace sv
