#include "window/StartWarmUp.h"

#include <fontconfig/fontconfig.h>

#include "window/PageWarmUp.h"

namespace sv {

// The font library keeps one configuration for the process, set up by whichever thread asks
// first; Qt asking later finds it there. The thread is joined before Qt needs a font, so the two
// never read it at once (were they to, the library would keep one of the two readings).
StartWarmUp::StartWarmUp(HeapWarmUp& heap)
    : helper_([&heap] {
          FcInit();
          heap.MakeReady();
      }) {}

void StartWarmUp::Join() {
    if (helper_.joinable()) helper_.join();
}

} // namespace sv
