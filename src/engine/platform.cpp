#include "engine/platform.h"

namespace advlib {

namespace {
Platform* thePlatform = nullptr;
}

void SetPlatform(Platform* platform) { thePlatform = platform; }

Platform& Window() { return *thePlatform; }

}  // namespace advlib
