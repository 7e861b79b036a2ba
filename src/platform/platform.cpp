// The one platform the door runs on: main() installs the real one, tests
// install FakePlatform. Everything else reaches it through platform().
#include "platform/platform.h"

#include <cassert>

namespace jobix {

namespace {
Platform* installed = nullptr;
}  // namespace

Platform& platform() {
    assert(installed && "no platform installed");
    return *installed;
}

void install_platform(Platform* p) { installed = p; }

}  // namespace jobix
