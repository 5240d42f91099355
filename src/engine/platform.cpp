/*
 * Keeps the pointer to the current window without owning it, so whoever sets a window must keep it
 * alive until another replaces it.
 */
#include "engine/platform.h"

#include <cstdio>
#include <cstdlib>

namespace advlib {

namespace {
Platform* thePlatform = nullptr;
}

void SetPlatform(Platform* platform) { thePlatform = platform; }

Platform& Window() {
    if (thePlatform == nullptr) {
        std::fputs(
            "divudovud: advlib::Window() was called with no window set: "
            "hand the game its window with advlib::SetPlatform first.\n",
            stderr);
        std::abort();
    }
    return *thePlatform;
}

}  // namespace advlib
