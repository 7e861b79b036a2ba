// The libFuzzer entry of `make fuzz`: one binary holds every target, and
// JOBIX_FUZZ_TARGET names the one this run explores.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "fuzz_target.h"

namespace {
const jobix::fuzz::Target* chosen = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* name = std::getenv("JOBIX_FUZZ_TARGET");
    chosen = name ? jobix::fuzz::find_target(name) : nullptr;
    if (!chosen) {
        std::fprintf(stderr, "JOBIX_FUZZ_TARGET must name a target:");
        for (const jobix::fuzz::Target& t : jobix::fuzz::targets()) std::fprintf(stderr, " %s", t.name);
        std::fprintf(stderr, "\n");
        std::exit(2);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    chosen->body(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
